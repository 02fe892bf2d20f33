// The menu bar built from the default menu file follows the compare mode of the session on top: items taken
// out come back where they belong, in the order the sessions came, and nothing is lost or freed twice.
#include <gtest/gtest.h>
#include <wx/frame.h>

#include <memory>
#include <string>

#include "commands/CommandIds.h"
#include "commands/CommandObject.h"
#include "commands/MenuConfigFile.h"
#include "commands/MenuDefinition.h"
#include "commands/ui/MenuBarBuilder.h"
#include "commands/ui/ModeMenus.h"
#include "foundation/compare/CompareMode.h"

namespace {

// A menu as one line: a command item by its id, a submenu by its label, "-" for a separator.
std::string Shape(const wxMenu* menu)
{
    // A missing menu reads "(none)" while an empty one reads "", so a comparison tells the two
    // apart instead of crashing on null.
    if (!menu)
        return "(none)";
    std::string out;
    for (const wxMenuItem* item : menu->GetMenuItems()) {
        if (!out.empty())
            out += ", ";
        // Separators and submenus are sorted out first and only the rest show their id. An item
        // 30091, a separator and a submenu give "30091, -, File Ignore Options".
        if (item->IsSeparator())
            out += "-";
        else if (item->IsSubMenu())
            out += item->GetItemLabelText().ToStdString();
        else
            out += std::to_string(item->GetId());
    }
    return out;
}

class ModeMenusTest : public ::testing::Test {
protected:
    // Each test starts with the default menus attached but no session shown, so the first Show
    // works on the menu file's own order.
    void SetUp() override { Build(korta_util::DefaultMenuConfigText()); }
    void TearDown() override
    {
        // The ModeMenus object goes first, while the bar it was attached to still exists; the
        // frame then takes the bar down with it.
        menus_.reset();
        frame_->Destroy();
    }

    // The same text is used twice: parsed into the definition the bar is made from, and cut into
    // the blocks Attach gets. Both must come from one text, or the bar and the menu order would
    // disagree.
    void Build(const wxString& text)
    {
        const MenuBarDefinition definition = korta_util::ReadMenuBarDefinition(
            text.ToStdString(wxConvUTF8), korta_util::CommandObjectsFromTable(), 0, "MenuConfig.xml");
        menus_ = std::make_unique<ModeMenus>();
        frame_ = new wxFrame(nullptr, wxID_ANY, "menus");
        bar_ = CreateMenuBarFromDefinition(definition);
        // From here on the frame owns the bar; bar_ only borrows it.
        frame_->SetMenuBar(bar_);
        menus_->Attach(bar_, korta_util::MenuBlocks(text));
    }

    wxMenu* Menu(const char* title) const
    {
        // The index is tested before the cast, because wxNOT_FOUND is negative and would become a
        // huge position.
        const int index = bar_->FindMenu(title);
        return index == wxNOT_FOUND ? nullptr : bar_->GetMenu(static_cast<size_t>(index));
    }
    wxMenu* Sub(wxMenu* menu, const char* label) const
    {
        // The label is looked up as an id and the id as an item. A null menu, an unknown label or
        // an item without a submenu all end in null, so calls can be nested, as in
        // Sub(Menu("Options"), ...).
        const int id = menu ? menu->FindItem(label) : wxNOT_FOUND;
        wxMenuItem* item = id == wxNOT_FOUND ? nullptr : menu->FindItem(id);
        return item ? item->GetSubMenu() : nullptr;
    }
    // The flag tells a three-way text session that the second and third panes are the pair worked
    // in.
    void Show(int mode, bool secondThird = false) { menus_->Update({mode, secondThird}); }

    std::unique_ptr<ModeMenus> menus_;
    wxFrame* frame_ = nullptr;
    wxMenuBar* bar_ = nullptr;
};

TEST_F(ModeMenusTest, OptionsMenuFollowsEachSessionInTurn)
{
    struct Step {
        int mode;
        const char* options;
    };
    // The rows share one bar and build on each other, so their order matters. Both text rows hold
    // the same entries, but 30092 and 30093 stand before 30094 in the first and after it in the
    // second, because the folder session in between took them out and they came back at another
    // place.
    const Step steps[] = {
        {VD_MODE_TEXT, "30091, 30092, 30093, 30094, 30099, -, File Ignore Options"},
        {VD_MODE_FOLDER, "30091, 30094, 30099, File Ignore Options, -, Folder Mode Filters, Folder Ignore Options"},
        {VD_MODE_TABLE, "30091, 30094, 30099, -, Table Ignore Options"},
        {VD_MODE_BINARY_FAST, "30091, 30094, 30099"},
        {VD_MODE_TEXT, "30091, 30094, 30092, 30093, 30099, -, File Ignore Options"},
        // A Git session leaves the menu as the session before it shaped it.
        {VD_MODE_GIT, "30091, 30094, 30092, 30093, 30099, -, File Ignore Options"},
    };
    for (const Step& step : steps) {
        Show(step.mode);
        EXPECT_EQ(Shape(Menu("Options")), step.options) << "mode " << step.mode;
    }
    // The folder session's pass also took the separator out of the folder filters.
    Show(VD_MODE_FOLDER);
    EXPECT_EQ(Shape(Sub(Menu("Options"), "Folder Mode Filters")).find('-'), std::string::npos);
}

TEST_F(ModeMenusTest, AFirstFolderSessionKeepsTheMenuFilesOrder)
{
    // Taken before Show, for the failure message only.
    const std::string before = Shape(Menu("Options"));
    Show(VD_MODE_FOLDER);
    // The same mode gives another result in the test above, where a text session came first: there
    // Table Ignore Options is gone and no separator stands before 30099. This case therefore needs
    // a bar that no session has shaped yet.
    EXPECT_EQ(Shape(Menu("Options")), "30091, 30094, -, 30099, -, Folder Mode Filters, File Ignore Options, "
                                      "Folder Ignore Options, Table Ignore Options")
        << "only the column ranges leave; before: " << before;
}

TEST_F(ModeMenusTest, OptionsSubmenusAreEnabledForTheirModes)
{
    struct Row {
        int mode;
        bool active;
        bool folderFilters, fileIgnore, folderIgnore;
    };
    // The last row repeats a folder mode with active false: all three submenus must then be off,
    // whatever the mode.
    const Row rows[] = {{VD_MODE_FOLDER_SYNC, true, true, false, true}, {VD_MODE_TABLE, true, false, true, false},
                        {VD_MODE_TEXT_3WAY, true, false, true, false},   {VD_MODE_BINARY_SMART, true, false, false, false},
                        {VD_MODE_FOLDER, false, false, false, false}};
    wxMenu* options = Menu("Options");
    // The inner FindItem turns the label into an id, the outer one the id into the item. The
    // result is used unchecked, which holds because this test never calls Show and so no submenu
    // has left the menu.
    const auto enabled = [&](const char* label) { return options->FindItem(options->FindItem(label))->IsEnabled(); };
    for (const Row& row : rows) {
        menus_->EnableOptionMenuItems(row.mode, row.active);
        EXPECT_EQ(enabled("Folder Mode Filters"), row.folderFilters) << row.mode;
        EXPECT_EQ(enabled("File Ignore Options"), row.fileIgnore) << row.mode;
        EXPECT_EQ(enabled("Folder Ignore Options"), row.folderIgnore) << row.mode;
    }
    // The last row left this submenu disabled, so it must still be disabled now.
    menus_->EnableOptionMenuItems(VD_MODE_GIT, true);
    EXPECT_FALSE(enabled("Folder Mode Filters")) << "a Git session changes nothing";
}

TEST_F(ModeMenusTest, FileMenuShowsThePrintItemsOfThePanesTheSessionHas)
{
    // The tail of the File menu from "Print Result" on.
    const auto tail = [&] {
        // The menu is read anew on each call, since every Show may change it.
        const std::string all = Shape(Menu("File"));
        const std::size_t at = all.find(std::to_string(ID_FILE_PRINT_RESULT));
        // If the print item is missing, the whole menu is returned, so the failure message shows
        // what is there.
        return at == std::string::npos ? all : all.substr(at);
    };
    struct Step {
        int mode;
        const char* tail;
    };
    // Each row starts from the menu the row before it left. Three-way text adds 30157 behind 30013
    // and 30158 behind 30015; the folder row then drops all six entries between 30011 and the
    // separator; binary brings back the four of a two-way session, and Git keeps those.
    const Step steps[] = {
        {VD_MODE_TEXT, "30011, 30012, 30013, 30014, 30015, -, 30016"},
        {VD_MODE_TEXT_3WAY, "30011, 30012, 30013, 30157, 30014, 30015, 30158, -, 30016"},
        {VD_MODE_FOLDER, "30011, -, 30016"},
        {VD_MODE_BINARY_FAST, "30011, 30012, 30013, 30014, 30015, -, 30016"},
        {VD_MODE_GIT, "30011, 30012, 30013, 30014, 30015, -, 30016"},
    };
    for (const Step& step : steps) {
        Show(step.mode);
        EXPECT_EQ(tail(), step.tail) << "mode " << step.mode;
    }
}

TEST_F(ModeMenusTest, MergeMenuLeavesTheBarForBinaryAndComesBackAtItsPlace)
{
    // The place is noted before any session is shown, so the later comparison catches a menu that
    // returns at another position.
    const int home = bar_->FindMenu("Merge");
    ASSERT_NE(home, wxNOT_FOUND);
    Show(VD_MODE_BINARY_FAST);
    EXPECT_EQ(bar_->FindMenu("Merge"), wxNOT_FOUND);
    // Git leaves the bar as the binary session shaped it, so the menu stays away until the text
    // session.
    Show(VD_MODE_GIT);
    EXPECT_EQ(bar_->FindMenu("Merge"), wxNOT_FOUND);
    Show(VD_MODE_TEXT);
    EXPECT_EQ(bar_->FindMenu("Merge"), home);
    // Fetched only now, because Menu gives null while the menu is out of the bar.
    wxMenu* merge = Menu("Merge");
    EXPECT_EQ(Shape(merge), "30110, 30111, 30112, Advanced Merge, Accept All, -, 30123, 30124, -, 30125, 30126, 30127")
        << "the second and third pane pairs are gone";
    EXPECT_EQ(Shape(Sub(merge, "Accept All")), "30128, 30129");
    // The bar's FindItem also searches submenus, so the item inside Accept All is found by its id
    // alone.
    EXPECT_EQ(bar_->FindItem(ID_MERGE_ACCEPT_ALL_FROM_LEFT_FRAME)->GetItemLabelText(), "Accept from Left Frame");
    EXPECT_TRUE(merge->FindItem(merge->FindItem("Advanced Merge"))->IsEnabled());
}

TEST_F(ModeMenusTest, MergeMenuOfFolderSessionsOffersThePairsOfTheirFolders)
{
    Show(VD_MODE_FOLDER_3WAY);
    // This pointer is used through all the sessions below, which relies on Merge staying the same
    // menu object while folder and text modes alternate.
    wxMenu* merge = Menu("Merge");
    EXPECT_EQ(Shape(merge), "30110, 30111, 30112, 30113, 30114, 30168, 30169, Advanced Merge, Accept All, -, 30123, "
                            "30124, -, 30125, 30126, 30127");
    EXPECT_EQ(Shape(Sub(merge, "Accept All")), "30170, 30171, 30172, 30173, 30174, 30175");
    EXPECT_FALSE(merge->FindItem(merge->FindItem("Advanced Merge"))->IsEnabled());

    Show(VD_MODE_FOLDER);
    EXPECT_EQ(Shape(merge), "30110, 30111, 30112, Advanced Merge, Accept All, -, 30123, 30124, -, 30125, 30126, 30127");
    // Of the six accept items of three folders, 30170 and 30172 remain for two.
    EXPECT_EQ(Shape(Sub(merge, "Accept All")), "30170, 30172");

    // Back again: the deleted items are made anew at their places, with the labels of their pairs.
    Show(VD_MODE_FOLDER_3WAY);
    EXPECT_EQ(Shape(Sub(merge, "Accept All")), "30170, 30171, 30172, 30173, 30174, 30175");
    EXPECT_EQ(bar_->FindItem(ID_MERGE_FIRST_TO_THIRD)->GetItemLabelText(), "Merge First To Third");

    // A text session after a folder one offers both accept items again.
    Show(VD_MODE_TEXT);
    // Text sessions use other commands here: 30128 and 30129 replace the whole 30170 to 30175
    // range.
    EXPECT_EQ(Shape(Sub(merge, "Accept All")), "30128, 30129");
    EXPECT_TRUE(merge->FindItem(merge->FindItem("Advanced Merge"))->IsEnabled());
}

TEST_F(ModeMenusTest, ThreeWayTextNamesThePairWorkedInAndKeepsTheKeys)
{
    Show(VD_MODE_TEXT_3WAY, true);
    // The id stays the same while the label names another pair. GetItemLabel, unlike
    // GetItemLabelText, keeps the part after the tab, so this also shows that the key survives the
    // renaming.
    EXPECT_EQ(bar_->FindItem(ID_MERGE_FIRST_TO_SECOND)->GetItemLabel(), "Merge Second To Third\tAlt+Right");
    Show(VD_MODE_TEXT_3WAY, false);
    EXPECT_EQ(bar_->FindItem(ID_MERGE_FIRST_TO_SECOND)->GetItemLabel(), "Merge First To Second\tAlt+Right");
    // A two-way session has one pair only, whatever it is told.
    Show(VD_MODE_TEXT, true);
    EXPECT_EQ(bar_->FindItem(ID_MERGE_SECOND_TO_FIRST)->GetItemLabel(), "Merge Second To First\tAlt+Left");
}

TEST_F(ModeMenusTest, AMenuFileWithoutMergeMenuGetsNone)
{
    wxString text = korta_util::DefaultMenuConfigText();
    // The Merge menu's block out of the text, so that neither the bar nor the menu order knows it.
    const int start = text.Find("<Menu Label=\"&#38;Merge\"");
    // The cut runs up to the next menu, so it relies on Layout following Merge in the default
    // text. The ampersand is searched for in its escaped form, as the raw text has it.
    const int end = text.Find("<Menu Label=\"&#38;Layout\"");
    // With start found, end > start also rules out a missing end, because wxNOT_FOUND is -1.
    ASSERT_TRUE(start != wxNOT_FOUND && end > start);
    text.erase(static_cast<size_t>(start), static_cast<size_t>(end - start));
    // SetUp has already made a frame, and Build overwrites frame_, so the first one must be given
    // up before.
    frame_->Destroy();
    Build(text);
    ASSERT_EQ(bar_->FindMenu("Merge"), wxNOT_FOUND);
    const size_t count = bar_->GetMenuCount();
    Show(VD_MODE_TEXT);
    EXPECT_EQ(bar_->FindMenu("Merge"), wxNOT_FOUND);
    // The count also catches a menu added under another title.
    EXPECT_EQ(bar_->GetMenuCount(), count);
}

TEST_F(ModeMenusTest, SyncFoldersStandsInTheSessionMenuForFolderSessions)
{
    wxMenu* session = Menu("Session");
    Show(VD_MODE_TEXT);
    EXPECT_EQ(Sub(session, "Sync Folders..."), nullptr);
    Show(VD_MODE_FOLDER);
    // Must stop here on failure: the position check below needs the submenu to be in the menu.
    // Positions count from 0, so 2 is the third entry.
    ASSERT_NE(Sub(session, "Sync Folders..."), nullptr);
    EXPECT_EQ(session->FindItemByPosition(2)->GetItemLabelText(), "Sync Folders...");
    EXPECT_EQ(Shape(Sub(session, "Sync Folders...")), "30784, 30785, -, 30786, 30787, -, 30788, 30789");
    Show(VD_MODE_TABLE);
    EXPECT_EQ(Sub(session, "Sync Folders..."), nullptr);
}

TEST_F(ModeMenusTest, ModeMenuMarksTheSessionsMode)
{
    struct Row {
        int mode;
        int checked; // 0: none
    };
    // Folder sync has no item of its own and marks the folder item. A checked value of 0 matches
    // no id in the loop below, so for Git and for mode 0 every item must be unmarked.
    const Row rows[] = {{VD_MODE_TEXT, ID_MODE_TEXT_MODE},           {VD_MODE_FOLDER_SYNC, ID_MODE_FOLDER},
                        {VD_MODE_TEXT_3WAY, ID_MODE_TEXT_MODE_THREE_WAY}, {VD_MODE_TABLE, ID_MODE_TABLE},
                        {VD_MODE_BINARY_SMART, ID_MODE_BINARY_SMART}, {VD_MODE_GIT, 0},
                        {VD_MODE_FOLDER_3WAY, ID_MODE_FOLDER_THREE_WAY}, {0, 0}};
    for (const Row& row : rows) {
        ModeMenus::CheckCompareMode(bar_, row.mode);
        // The loop relies on the mode ids being consecutive from text to table and on each being
        // in the bar. As all rows use one bar, it also shows that the mark of the row before is
        // cleared.
        for (int id = ID_MODE_TEXT_MODE; id <= ID_MODE_TABLE; ++id)
            EXPECT_EQ(bar_->FindItem(id)->IsChecked(), id == row.checked) << "mode " << row.mode << " item " << id;
    }
}

TEST_F(ModeMenusTest, ANewBarFreesWhatTheOldOneHadOut)
{
    // Items and the Merge menu are out of the bar: a rebuilt bar must neither keep nor free them twice (the
    // sanitizers tell).
    Show(VD_MODE_TEXT);
    // The text session takes single items out, the binary session then the whole Merge menu, so
    // both kinds are out when the bar is replaced.
    Show(VD_MODE_BINARY_FAST);
    const MenuBarDefinition definition = korta_util::ReadMenuBarDefinition(
        korta_util::DefaultMenuConfigText().ToStdString(wxConvUTF8), korta_util::CommandObjectsFromTable(), 0, "x");
    wxMenuBar* fresh = CreateMenuBarFromDefinition(definition);
    wxMenuBar* old = frame_->GetMenuBar();
    // The frame lets go of its old bar without deleting it, which leaves that to the test.
    frame_->SetMenuBar(fresh);
    // Attach moves over to the new bar while the old one still exists; only after that is the old
    // one deleted.
    menus_->Attach(fresh, korta_util::MenuBlocks(korta_util::DefaultMenuConfigText()));
    delete old;
    // The fixture's helpers look menus up through bar_, which would otherwise point to the deleted
    // bar.
    bar_ = fresh;
    // Three-way text needs both the third pane's print item and the Merge menu, so it shows that
    // nothing the old bar had out is still counted as missing from the new one.
    Show(VD_MODE_TEXT_3WAY);
    EXPECT_NE(bar_->FindItem(ID_FILE_PRINT_THIRD), nullptr);
    EXPECT_NE(bar_->FindMenu("Merge"), wxNOT_FOUND);
}

} // namespace
