// The menu customisation opened from the options dialog and driven as a user does: menus added, renamed,
// moved and deleted, commands put into a menu, reordered, taken out and relabelled, the defaults restored; the
// menu bar shows the edit after OK and after the frame is started again, and the files stay byte for byte after
// Cancel or an OK without a change.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/menu.h>
#include <wx/treectrl.h>

#include "OptionsDialogFixture.h"
#include "ThemedScreenshots.h"
#include "app/ui/MainFrameMenus.h"
#include "app/ui/MenuBarCfg.h"
#include "app/ui/ResDefMenubars.h"
#include "app/CommandLineRun.h"
#include "commands/CommandsXMLWriter.h"
#include "commands/MenuConfigFile.h"
#include "foundation/files/UserFolders.h"
#include "support/ModalScript.h"
#include "widgets/ui/BmpProvider.h"
#include "support/RecordingPrompt.h"
#include "support/DefaultThemes.h"

namespace vdtest {
namespace {

// Drives the menu customisation through its own controls and compares three views of the same
// menus: the dialog's tree and lists, the bytes of the two configuration files, and the frame's
// real menu bar flattened to text lines. Set-up writes fresh files and rebuilds the bar, so each
// test starts with the three in step. Customize opens the dialog from the options page and runs
// the test's script while the dialog is modal. What the script needs later must be copied out
// before it ends; files and bar are compared after Customize returns.
std::string Bytes(const wxString& path)
{
    std::ifstream in(path.ToStdString(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The menus of a bar, one line per item: "[title]" for a menu, its items indented, "-" a separator.
void Outline(const wxMenu* menu, int depth, std::vector<std::string>& out)
{
    for (const wxMenuItem* item : menu->GetMenuItems()) {
        const std::string pad(static_cast<std::size_t>(depth), ' ');
        if (item->IsSeparator()) {
            out.push_back(pad + "-");
        } else if (item->GetSubMenu()) {
            // GetItemLabelText drops the mnemonic mark and the accelerator, so outlines compare
            // the words the user reads.
            out.push_back(pad + "[" + item->GetItemLabelText().ToStdString(wxConvUTF8) + "]");
            Outline(item->GetSubMenu(), depth + 1, out);
        } else {
            out.push_back(pad + item->GetItemLabelText().ToStdString(wxConvUTF8));
        }
    }
}

// Items start at depth 1, so a line with '[' in its first column is a menu of the bar itself,
// while a submenu reads " [Remote]". The tests pick out the titles by that first character.
std::vector<std::string> BarOutline(VeldaneXFrame* frame)
{
    std::vector<std::string> out;
    wxMenuBar* bar = frame->Menus().MenuBarWithItems();
    for (size_t i = 0; i < bar->GetMenuCount(); ++i) {
        out.push_back("[" + wxMenuItem::GetLabelText(bar->GetMenuLabel(i)).ToStdString(wxConvUTF8) + "]");
        Outline(bar->GetMenu(i), 1, out);
    }
    return out;
}

// Walks the root's direct children only, in display order; submenus are left out.
std::vector<wxString> TopLevel(wxTreeCtrl* tree)
{
    std::vector<wxString> labels;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId item = tree->GetFirstChild(tree->GetRootItem(), cookie); item.IsOk();
         item = tree->GetNextChild(tree->GetRootItem(), cookie))
        labels.push_back(tree->GetItemText(item));
    return labels;
}

// Looks one level deep and returns the first item with exactly this text. Without a match the
// returned id is not IsOk, which Select turns into a test failure.
wxTreeItemId Child(wxTreeCtrl* tree, const wxTreeItemId& parent, const wxString& text)
{
    wxTreeItemIdValue cookie;
    for (wxTreeItemId item = tree->GetFirstChild(parent, cookie); item.IsOk(); item = tree->GetNextChild(parent, cookie))
        if (tree->GetItemText(item) == text)
            return item;
    return {};
}

std::vector<wxString> EntryRows(wxListCtrl* list)
{
    std::vector<wxString> rows;
    for (long i = 0; i < list->GetItemCount(); ++i)
        rows.push_back(list->GetItemText(i));
    return rows;
}

// Replaces the whole selection: the old one is cleared first, so an empty list of rows just
// deselects everything.
void SelectRows(wxListCtrl* list, const std::vector<long>& rows)
{
    for (long i = 0; i < list->GetItemCount(); ++i)
        list->SetItemState(i, 0, wxLIST_STATE_SELECTED);
    for (long r : rows)
        list->SetItemState(r, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
}

// Fixture that holds the paths of both files and the helpers that act on an open dialog. The
// helpers pump events after each action, so the next line of a script sees its effect.
class MenuCustomize : public OptionsDialogTest {
protected:
    // The program's pictures and default theme, as at start-up, so that the dialog is seen as the user sees it.
    MenuCustomize()
    {
        // gtest runs the constructor before SetUp, so pictures and theme are there by the time
        // SetUp works with the frame.
        vdBmpProvider::Init(100);
        vdtest::StartDefaultThemes();
    }
    ~MenuCustomize() override
    {
        // The frame goes before the theme library, so its windows do not outlive the themes they
        // were made with.
        DestroyFrame();
        kortaThemes::ThemeLibrary::Done();
    }
    void SetUp() override
    {
        // The base set-up comes first because the last step here already uses the frame.
        OptionsDialogTest::SetUp();
        menuFile_ = korta_util::GetMenuConfigXmlPath();
        commandsFile_ = korta_util::GetCommandsXmlPath();
        // The files as the start-up check leaves them in a user's folder.
        ASSERT_TRUE(korta_util::WriteMenuConfigXml());
        ASSERT_TRUE(vdxCommandsXMLWriter::WriteXMLFromStructs(kVdxVersion, commandsFile_));
        // The frame existed before these files were written, so its bar is built again; later
        // outlines are compared with this state.
        frame_->Menus().ResetMenuBar();
    }
    // Opens the menu customisation from the options page and runs the script in it, and in the defaults
    // question when it comes up; false when the dialog did not open.
    bool Customize(const std::function<void(MenuBarCfg*)>& script,
                   const std::function<void(ResDefMenubars*)>& question = {})
    {
        // The script runs inside the click on the page's button, which returns only when the
        // customisation has closed. The options dialog is still open then and is closed last.
        Configuration& options = Open(Configuration::kPageToolbarsMenus);
        int customizations = 0;
        ModalScript modal([&](wxDialog* d) {
            // The defaults question opens on top of the customisation, so this handler is entered
            // a second time while the script is still inside its Press. The question must be
            // recognised first, as the assertion below accepts only the customisation dialog.
            if (auto* q = dynamic_cast<ResDefMenubars*>(d)) {
                if (question)
                    question(q);
                return;
            }
            auto* dialog = dynamic_cast<MenuBarCfg*>(d);
            ASSERT_NE(dialog, nullptr);
            ++customizations;
            script(dialog);
        });
        ClickButton(&options, 11135);
        Pump();
        // The options dialog itself is cancelled, so whatever a test finds changed afterwards was
        // put in place by the customisation's own OK.
        Click(wxID_CANCEL);
        // Exactly one opening counts as success; none and a second one both return false.
        return customizations == 1;
    }
    static void Press(MenuBarCfg* d, int id)
    {
        ClickButton(d, id);
        Pump();
    }
    static void Select(MenuBarCfg* d, const wxTreeItemId& item)
    {
        // A failed ASSERT leaves only this helper, not the calling script, which goes on with the
        // old selection.
        ASSERT_TRUE(item.IsOk());
        d->m_menuTreeCtrl->SelectItem(item);
        Pump();
    }
    // The label edit the dialog started ended with the text typed.
    static void TypeTreeLabel(MenuBarCfg* d, const wxString& text)
    {
        wxTextCtrl* edit = d->m_menuTreeCtrl->GetEditControl();
        ASSERT_NE(edit, nullptr);
        edit->SetValue(text);
        // The edited item is taken to be the selected one, so select it before starting the edit.
        // The false argument means the change is not discarded.
        d->m_menuTreeCtrl->EndEditLabel(d->m_menuTreeCtrl->GetSelection(), false);
        Pump();
    }
    static void Add(MenuBarCfg* d, const wxString& command)
    {
        d->m_findCommTxt->SetValue(command);
        // The row is looked up after the search text is set, because an index taken earlier may no
        // longer fit the list.
        const long row = RowOf(d->m_commandListCtrl, command);
        ASSERT_GE(row, 0) << command;
        SelectRows(d->m_commandListCtrl, {row});
        Press(d, MenuBarCfg::kAddEntryId);
    }
    wxString menuFile_;
    wxString commandsFile_;
    RecordingPrompt prompt_{wxID_YES};
};

// Three visits in a row must leave no trace: an added menu then Cancel, the defaults then Cancel,
// and a plain OK. The comparison at the end covers all three.
TEST_F(MenuCustomize, CancelAndAnOkWithoutAChangeLeaveTheFilesByteForByte)
{
    const std::string menus = Bytes(menuFile_);
    const std::string commands = Bytes(commandsFile_);
    // Bytes returns an empty string for a file it cannot open, so without this check two missing
    // files would count as equal.
    ASSERT_FALSE(menus.empty());
    const std::vector<std::string> bar = BarOutline(frame_);
    ASSERT_TRUE(Customize([](MenuBarCfg* d) {
        EXPECT_EQ(d->GetTitle(), "Menu Configuration");
        EXPECT_EQ(d->m_commandListCtrl->GetColumnWidth(2), 0) << "the text form column stays hidden";
        EXPECT_EQ(d->m_catChoice->GetString(0), "All Commands");
        for (wxBitmapButton* b : {d->m_upMenuBmpBtn, d->m_addMenuBmpBtn, d->m_renMenuBmpBtn, d->m_delMenuBmpBtn,
                                  d->m_downMenuBmpBtn, d->m_upMenuCommBmpBtn, d->m_leftMenuCommBmpBtn,
                                  d->m_renMenuCommBmpBtn, d->m_rightMenuCommBmpBtn, d->m_downMenuCommBmpBtn})
            EXPECT_TRUE(b->GetBitmapLabel().IsOk()) << "button " << b->GetId() << " shows no picture";
        Select(d, d->m_menuTreeCtrl->GetFirstVisibleItem());
        Press(d, MenuBarCfg::kAddMenuId);
        TypeTreeLabel(d, "Mine");
        Press(d, MenuBarCfg::kCancelId);
    }));
    ASSERT_TRUE(Customize(
        [](MenuBarCfg* d) {
            Press(d, MenuBarCfg::kDefaultsId);
            // One ticked box in the question is enough to mark the dialog modified, so the Cancel
            // that follows really has an edit to throw away.
            EXPECT_TRUE(d->IsModified());
            Press(d, MenuBarCfg::kCancelId);
        },
        [](ResDefMenubars* q) {
            q->itemRemoveUser->SetValue(true);
            ClickButton(q, wxID_OK);
        }));
    ASSERT_TRUE(Customize([](MenuBarCfg* d) {
        Press(d, MenuBarCfg::kOkId);
        // Equal bytes alone could also come from writing the same text again; this shows that
        // nothing was written.
        EXPECT_FALSE(d->Wrote());
    }));
    EXPECT_EQ(Bytes(menuFile_), menus);
    EXPECT_EQ(Bytes(commandsFile_), commands);
    // A real write leaves a .bak copy beside the menu file, as the next test checks, so its
    // absence is further proof that no write took place.
    EXPECT_FALSE(std::filesystem::exists((menuFile_ + ".bak").ToStdString()));
    EXPECT_EQ(BarOutline(frame_), bar);
}

// Makes one edit of each kind in a single visit, then follows the result through the written
// files, the rebuilt bar and a second start of the frame.
TEST_F(MenuCustomize, TheEditedTreeIsTheMenuBarAfterOkAndAfterTheFrameStartsAgain)
{
    const std::string before = Bytes(menuFile_);
    std::vector<wxString> topLevel;
    ASSERT_TRUE(Customize([&](MenuBarCfg* d) {
        wxTreeCtrl* tree = d->m_menuTreeCtrl;
        const wxTreeItemId root = tree->GetRootItem();
        ASSERT_TRUE(root.IsOk());
        EXPECT_EQ(tree->GetItemText(root), "Menu");
        const std::vector<wxString> shown = TopLevel(tree);
        // The third label, shown[2], is used further down to pick the menu that is moved.
        ASSERT_GE(shown.size(), 3u);
        EXPECT_EQ(shown[0], "File") << "the mnemonic mark is not shown";

        // A new top-level menu holding two commands around a separator, the second relabelled.
        Select(d, root);
        Press(d, MenuBarCfg::kAddMenuId);
        TypeTreeLabel(d, "&Mine");
        // The new menu is selected as soon as it is added, which is also how TypeTreeLabel found
        // it.
        EXPECT_TRUE(tree->IsBold(tree->GetSelection()));
        Add(d, "Open Second");
        // With no entry selected in the menu, the separator lands after "Open Second", as the
        // expected order shows.
        SelectRows(d->m_menuCommandListCtrl, {});
        // The command is asked for with a trailing space, while the entry it makes in the menu
        // reads "Separator" without one.
        Add(d, "Separator ");
        Add(d, "Open First");
        EXPECT_EQ(EntryRows(d->m_menuCommandListCtrl), (std::vector<wxString>{"Open Second", "Separator", "Open First"}));
        EXPECT_EQ(RowOf(d->m_commandListCtrl, "Open First"), -1) << "a command in the menu leaves the list";
        // Row 2, "Open First", changes places with the separator in row 1.
        SelectRows(d->m_menuCommandListCtrl, {2});
        Press(d, MenuBarCfg::kUpEntryId);
        EXPECT_EQ(EntryRows(d->m_menuCommandListCtrl), (std::vector<wxString>{"Open Second", "Open First", "Separator"}));
        ThemedScreenshots(frame_, "menu-customisation");
        SelectRows(d->m_menuCommandListCtrl, {0});
        Press(d, MenuBarCfg::kRenameEntryId);
        wxTextCtrl* edit = d->m_menuCommandListCtrl->GetEditControl();
        ASSERT_NE(edit, nullptr);
        edit->SetValue("Second, my way");
        d->m_menuCommandListCtrl->EndEditLabel(false);
        Pump();
        EXPECT_EQ(EntryRows(d->m_menuCommandListCtrl),
                  (std::vector<wxString>{"Second, my way", "Open First", "Separator"}));

        // File's FTP submenu renamed, its Save As taken out; the third menu moved to the front; Help deleted.
        const wxTreeItemId file = Child(tree, root, "File");
        Select(d, Child(tree, file, "FTP"));
        Press(d, MenuBarCfg::kRenameMenuId);
        TypeTreeLabel(d, "Remote");
        Select(d, file);
        const long saveAs = RowOf(d->m_menuCommandListCtrl, "Save As...");
        ASSERT_GE(saveAs, 0);
        SelectRows(d->m_menuCommandListCtrl, {saveAs});
        Press(d, MenuBarCfg::kRemoveEntryId);
        EXPECT_EQ(RowOf(d->m_menuCommandListCtrl, "Save As..."), -1);
        // The menu is found by the label noted at the start, so the edits made since do not
        // matter.
        Select(d, Child(tree, root, shown[2]));
        // Two presses take it from index 2 to 1 and then to 0; the third has nowhere to go.
        Press(d, MenuBarCfg::kUpMenuId);
        Press(d, MenuBarCfg::kUpMenuId);
        Press(d, MenuBarCfg::kUpMenuId) ; // the first child stays first
        Select(d, Child(tree, root, "Help"));
        Press(d, MenuBarCfg::kDeleteMenuId);
        // Taken before OK, since the tree can be read only while the dialog is there. It is the
        // order the real bar must show.
        topLevel = TopLevel(tree);
        Press(d, MenuBarCfg::kOkId);
        EXPECT_TRUE(d->Wrote());
    }));
    ASSERT_FALSE(topLevel.empty());
    EXPECT_EQ(Bytes((menuFile_ + ".bak")), before) << "the file as it was is kept aside";
    // Needs xmllint on the path. It exits with 0 only if both files are well-formed, and the
    // quotes keep a path with spaces in one piece.
    EXPECT_EQ(std::system(("xmllint --noout '" + menuFile_.ToStdString() + "' '" + commandsFile_.ToStdString() + "'").c_str()), 0);

    const std::vector<std::string> bar = BarOutline(frame_);
    std::vector<std::string> titles;
    for (const std::string& line : bar)
        if (line.front() == '[')
            titles.push_back(line);
    std::vector<std::string> expected;
    // The tree label may still hold a mnemonic mark, as in the typed "&Mine"; GetLabelText removes
    // it to match the outline.
    for (const wxString& label : topLevel)
        expected.push_back("[" + wxMenuItem::GetLabelText(label).ToStdString() + "]");
    EXPECT_EQ(titles, expected);
    const auto mine = std::find(bar.begin(), bar.end(), "[Mine]");
    ASSERT_NE(mine, bar.end());
    // The title and its three items must all be there before the range from mine + 1 to mine + 4
    // is formed.
    ASSERT_GE(bar.end() - mine, 4);
    EXPECT_EQ(std::vector<std::string>(mine + 1, mine + 4), (std::vector<std::string>{" Second, my way", " Open First", " -"}));
    EXPECT_NE(std::find(bar.begin(), bar.end(), " [Remote]"), bar.end());
    EXPECT_EQ(std::find(bar.begin(), bar.end(), " [FTP]"), bar.end());
    EXPECT_EQ(std::find(bar.begin(), bar.end(), " Save As..."), bar.end());

    // The outline is a copy of the texts, so it outlives the frame and can be compared with that
    // of the new one.
    DestroyFrame();
    StartFrame();
    EXPECT_EQ(BarOutline(frame_), bar) << "the next start builds the same menu bar from the files";
}

// The steps build on each other: each visit starts from the files and the bar the previous one
// left, so their order matters.
TEST_F(MenuCustomize, DefaultsBringBackTheBuiltInMenusWithOrWithoutTheUsersOwn)
{
    const std::vector<std::string> builtIn = BarOutline(frame_);
    ASSERT_TRUE(Customize([](MenuBarCfg* d) {
        Select(d, d->m_menuTreeCtrl->GetRootItem());
        Press(d, MenuBarCfg::kAddMenuId);
        TypeTreeLabel(d, "Mine");
        Select(d, Child(d->m_menuTreeCtrl, d->m_menuTreeCtrl->GetRootItem(), "Edit"));
        Press(d, MenuBarCfg::kDeleteMenuId);
        Press(d, MenuBarCfg::kOkId);
    }));
    std::vector<std::string> edited = BarOutline(frame_);
    // Both halves of the edit must have reached the bar, or restoring the defaults later would
    // prove nothing.
    ASSERT_NE(std::find(edited.begin(), edited.end(), "[Mine]"), edited.end());
    ASSERT_EQ(std::find(edited.begin(), edited.end(), "[Edit]"), edited.end());

    // The question cancelled, or answered with no box ticked, changes nothing.
    for (const bool cancel : {true, false})
        ASSERT_TRUE(Customize(
            [](MenuBarCfg* d) {
                Press(d, MenuBarCfg::kDefaultsId);
                // An unanswered or empty question leaves the dialog unmodified, so the OK after it
                // has nothing to apply.
                EXPECT_FALSE(d->IsModified());
                Press(d, MenuBarCfg::kOkId);
            },
            [cancel](ResDefMenubars* q) {
                EXPECT_FALSE(q->itemRestoreDefaults->GetValue());
                EXPECT_FALSE(q->itemRemoveUser->GetValue());
                // OK is the default button, so pressing Enter at once, with both boxes clear,
                // changes nothing.
                EXPECT_EQ(q->GetDefaultItem(), q->FindWindow(wxID_OK));
                ClickButton(q, cancel ? wxID_CANCEL : wxID_OK);
            }));
    EXPECT_EQ(BarOutline(frame_), edited);

    // Restoring the defaults alone keeps the user's own menu after them.
    ASSERT_TRUE(Customize([](MenuBarCfg* d) {
        Press(d, MenuBarCfg::kDefaultsId);
        Press(d, MenuBarCfg::kOkId);
    }, [](ResDefMenubars* q) {
        q->itemRestoreDefaults->SetValue(true);
        ClickButton(q, wxID_OK);
    }));
    std::vector<std::string> expected = builtIn;
    // "Mine" was added without commands, so it gives a single title line with no items under it.
    // The deleted Edit menu is expected back in its old place through builtIn.
    expected.push_back("[Mine]");
    EXPECT_EQ(BarOutline(frame_), expected);

    // Deleting the user's menus gives the built-in ones alone.
    ASSERT_TRUE(Customize([](MenuBarCfg* d) {
        Press(d, MenuBarCfg::kDefaultsId);
        Press(d, MenuBarCfg::kOkId);
    }, [](ResDefMenubars* q) {
        q->itemRestoreDefaults->SetValue(true);
        // Both boxes are needed here: the first brings back the built-in menus, the second drops
        // "Mine".
        q->itemRemoveUser->SetValue(true);
        ClickButton(q, wxID_OK);
    }));
    EXPECT_EQ(BarOutline(frame_), builtIn);
}

// The dialog must start from the menus the bar really shows, even when the file breaks off in the
// middle.
TEST_F(MenuCustomize, ADamagedMenuFileIsEditedAsTheMenuBarShowsIt)
{
    const std::string text = korta_util::DefaultMenuConfigText().ToStdString(wxConvUTF8);
    {
        std::ofstream out(menuFile_.ToStdString(), std::ios::binary | std::ios::trunc);
        // Cuts the default text just before the first ID_EDIT_UNDO. The id has to occur in it:
        // otherwise find returns npos and substr keeps the whole text. The closing brace ends the
        // stream, so the file is complete on disk before the bar is rebuilt.
        out << text.substr(0, text.find("ID_EDIT_UNDO"));
    }
    frame_->Menus().ResetMenuBar();
    const std::vector<std::string> bar = BarOutline(frame_);
    std::vector<std::string> titles;
    for (const std::string& line : bar)
        if (line.front() == '[')
            titles.push_back(line.substr(1, line.size() - 2));
    ASSERT_TRUE(Customize([&](MenuBarCfg* d) {
        std::vector<std::string> shown;
        for (const wxString& label : TopLevel(d->m_menuTreeCtrl))
            shown.push_back(label.ToStdString());
        EXPECT_EQ(shown, titles);
        // The root cannot be renamed or deleted; its context menu only adds.
        Select(d, d->m_menuTreeCtrl->GetRootItem());
        // Pressing delete with the root selected must be ignored, which the unchanged number of
        // top-level menus confirms.
        Press(d, MenuBarCfg::kDeleteMenuId);
        EXPECT_EQ(TopLevel(d->m_menuTreeCtrl).size(), titles.size());
        // The caller owns the returned menu, which is never attached to a window here, so the
        // unique_ptr frees it.
        std::unique_ptr<wxMenu> menu(d->MakeTreeMenu(d->m_menuTreeCtrl->GetRootItem()));
        EXPECT_EQ(menu->GetMenuItemCount(), 1u);
        Press(d, MenuBarCfg::kOkId);
    }));
    // Nothing was edited, so OK must leave the bar as the damaged file produced it.
    EXPECT_EQ(BarOutline(frame_), bar);
}

} // namespace
} // namespace vdtest
