// The places panel: the tree made after start-up keeps the path set before it and lists only top folders that
// exist, the split mode shows the file list of the selected folder below the tree, and the list walks folders.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/choice.h>
#include <wx/dirctrl.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/stdpaths.h>
#include <wx/treectrl.h>

#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>

#include "folders/ui/DlgSetFilters.h"
#include "folders/ui/PlaceListCtrl.h"
#include "folders/ui/PlacesDrag.h"
#include "folders/ui/PlacesLoadMenu.h"
#include "folders/ui/PlacesPanel.h"
#include "folders/ui/VdSplitterWindow.h"
#include "folders/ui/VdxDirCtrl.h"
#include "support/ConfigHome.h"
#include "support/ModalScript.h"
#include "support/RecordingPrompt.h"
#include "support/TempDir.h"
#include "themes/ThemeLibrary.h"
#include "themes/ui/KortaChoice.h"
#include "themes/ui/KortaTextCtrl.h"
#include "themes/ui/ToolkitThemeValues.h"
#include "widgets/ui/CodePageControls.h"
#include "widgets/ui/VDStatic.h"

namespace {

// Reads the first column from top to bottom, so a comparison with the result checks the order of
// the rows as well as their names. The ".." row counts like the others.
std::vector<wxString> Names(const placeListCtrl& list)
{
    std::vector<wxString> names;
    for (long i = 0; i < list.GetItemCount(); ++i)
        names.push_back(list.GetItemText(i));
    return names;
}

// Handling one event may queue another, such as a size event that leads to a layout, so several
// rounds are made before a test looks at the windows.
void Pump()
{
    for (int i = 0; i < 5; ++i) {
        wxTheApp->ProcessPendingEvents();
        wxYield();
    }
}

// The store gets a home of its own: without one it would read and write a file with no name.
class PlacesPanelSplit : public vdtest::ConfigHome {
protected:
    // The settings are put in place before the panel is constructed, so nothing an earlier test
    // stored decides how it starts. The tree is not made here; tests that need one call EnsureTree
    // themselves.
    void SetUp() override
    {
        config->SetPlacesSplitMode(false);
        config->SetExpFilter("");
        config->SetPlacesSplitColumnWidth("");
        // The tests count on this content: one empty folder and one file of three bytes. In the
        // list it gives three rows, "..", "inner" and "a.txt", and the size "3 bytes".
        std::filesystem::create_directories(dir.path() / "projects" / "inner");
        std::ofstream(dir.path() / "projects" / "a.txt") << "abc";
        frame = new wxFrame(nullptr, wxID_ANY, "places", wxDefaultPosition, wxSize(400, 600));
        // The frame is the parent and so owns the panel, which is why the fixture keeps plain
        // pointers and deletes neither of them.
        panel = new vdPlacesPanel(frame, wxID_ANY);
        frame->Show();
    }
    void TearDown() override
    {
        // Destroying a top-level window just queues its deletion. The Pump that follows lets it
        // happen, together with that of the child windows, before the next test starts.
        frame->Destroy();
        Pump();
        config->SetPlacesSplitMode(false);
    }
    wxString Projects() const { return wxString::FromUTF8((dir.path() / "projects").string()); }

    vdConfig* config = vdConfig::Instance();
    // As a member it is destroyed after TearDown has run, so the folders are still there while the
    // windows that show them are closed.
    vdtest::TempDir dir;
    wxFrame* frame = nullptr;
    vdPlacesPanel* panel = nullptr;
};

TEST_F(PlacesPanelSplit, ThePathSetBeforeTheTreeIsKeptAndShownOnceItIsMade)
{
    // Until EnsureTree is called the panel has to answer for the path, the filter and the filter
    // index by itself. These checks cover that state, then the handing over of the path to the
    // tree.
    EXPECT_FALSE(panel->HasTree());
    panel->SetPath("/no/such/folder");
    // A folder that does not exist is not kept: the panel answers with the user's home directory
    // instead.
    EXPECT_EQ(panel->GetPath(), wxFileName::GetHomeDir());
    panel->SetPath(Projects());
    EXPECT_EQ(panel->GetPath(), Projects()); // a close before the tree exists stores this
    EXPECT_EQ(panel->GetFilter(), wxString());
    EXPECT_EQ(panel->GetFilterIndex(), 0);

    panel->EnsureTree();
    ASSERT_TRUE(panel->HasTree());
    EXPECT_EQ(panel->GetPath(), Projects());
}

// The panel's file lists, wherever they are among its windows.
int ListsIn(const wxWindow& window)
{
    // Counts the window itself and then adds the counts of its children at any depth. The list
    // sits inside a holder inside the splitter, so a look at the direct children would miss it.
    int lists = dynamic_cast<const placeListCtrl*>(&window) ? 1 : 0;
    for (const wxWindow* child : window.GetChildren())
        lists += ListsIn(*child);
    return lists;
}

TEST_F(PlacesPanelSplit, TheFileListIsMadeWithTheTreeAndTakesTheStoredColumns)
{
    // The widths are separated by bars and belong to the columns from left to right. Four are
    // stored for five columns; the last one, "FullPath", is expected to have width 0, which keeps
    // it out of sight.
    config->SetPlacesSplitColumnWidth("150|90|60|70");
    config->SetPlacesSplitMode(true);
    // A second panel, made after both settings are stored, so that it finds them whether it reads
    // them on construction or together with the tree.
    auto* other = new vdPlacesPanel(frame, wxID_ANY);
    EXPECT_EQ(ListsIn(*other), 0) << "the list waits for the tree";
    other->EnsureTree();
    ASSERT_EQ(ListsIn(*other), 1);
    placeListCtrl* list = other->GetPlacesListCtrl();
    // The splitter's lower pane is the window that holds the list, not the list itself, hence the
    // comparison with the parent.
    EXPECT_EQ(other->GetSplitter()->GetWindow2(), list->GetParent());
    const std::vector<std::pair<wxString, int>> columns = {
        {"Name", 150}, {"Date Modified", 90}, {"Type", 60}, {"Size", 70}, {"FullPath", 0}};
    ASSERT_EQ(list->GetColumnCount(), static_cast<int>(columns.size()));
    for (int i = 0; i < list->GetColumnCount(); ++i) {
        wxListItem column;
        // GetColumn fills in just the fields named in the mask, so without this the text would
        // come back empty.
        column.SetMask(wxLIST_MASK_TEXT);
        list->GetColumn(i, column);
        EXPECT_EQ(column.GetText(), columns[i].first);
        EXPECT_EQ(list->GetColumnWidth(i), columns[i].second) << columns[i].first;
    }
    other->SetPath(Projects());
    // The expected order is the way up first, then folders, then files.
    EXPECT_EQ(Names(*list), (std::vector<wxString>{"..", "inner", "a.txt"}));

    // Asked for before the tree (the close stores its widths), the list is made once and the tree takes it.
    auto* early = new vdPlacesPanel(frame, wxID_ANY);
    placeListCtrl* first = early->GetPlacesListCtrl();
    early->EnsureTree();
    EXPECT_EQ(ListsIn(*early), 1);
    // The same pointer shows that the tree took over the list made earlier instead of replacing
    // it, so a caller that already holds the list may go on using it.
    EXPECT_EQ(early->GetPlacesListCtrl(), first);
    early->SetPath(Projects());
    EXPECT_EQ(Names(*first), (std::vector<wxString>{"..", "inner", "a.txt"}));
}

// The top folders of the tree as "label=path".
std::vector<std::string> TopFolders(vdxDirCtrl& dirs)
{
    // Walks the direct children of the root item, since the root is not itself one of the folders
    // offered. The result keeps the order of the tree, so two results can be compared as a whole.
    std::vector<std::string> top;
    wxTreeCtrl* tree = dirs.GetTreeCtrl();
    // The cookie holds the state of the walk between GetFirstChild and GetNextChild, so the same
    // one must be passed to both.
    wxTreeItemIdValue cookie;
    for (wxTreeItemId item = tree->GetFirstChild(dirs.GetRootId(), cookie); item.IsOk();
         item = tree->GetNextChild(dirs.GetRootId(), cookie)) {
        // The label and the path differ, as in "Home directory" and the folder it stands for. An
        // item without data gives an empty path, for example "Label=".
        const auto* data = static_cast<const wxDirItemData*>(tree->GetItemData(item));
        top.push_back(tree->GetItemText(item).utf8_string() + "=" + (data ? data->m_path.utf8_string() : ""));
    }
    return top;
}

TEST_F(PlacesPanelSplit, TheTreeListsTheDesktopFolderOnlyWhereTheUserHasOne)
{
    const std::string home = home_.path().string();
    panel->EnsureTree();
    ASSERT_TRUE(panel->HasTree());
    // The state before the Desktop folder exists, kept as the measure for both later comparisons:
    // the tree made again and the tree of a home that has the folder.
    const std::vector<std::string> without = TopFolders(*panel->GetDirCtrl());
    EXPECT_NE(std::find(without.begin(), without.end(), "Home directory=" + home), without.end());
    for (const std::string& top : without)
        EXPECT_EQ(top.find("Desktop"), std::string::npos) << top << ": the home holds no Desktop folder";
    // Showing hidden files makes the tree again: the missing folder stays away.
    panel->GetDirCtrl()->ShowHidden(true);
    // Compares labels, paths and order together, so making the tree again may neither bring an
    // entry back nor lose or move one.
    EXPECT_EQ(TopFolders(*panel->GetDirCtrl()), without);

    // The folder is created before the second panel makes its tree, because the first tree has
    // already been filled without it.
    std::filesystem::create_directory(home_.path() / "Desktop");
    auto* other = new vdPlacesPanel(frame, wxID_ANY);
    other->EnsureTree();
    ASSERT_TRUE(other->HasTree());
    std::vector<std::string> with = TopFolders(*other->GetDirCtrl());
    EXPECT_NE(std::find(with.begin(), with.end(), "Desktop=" + home + "/Desktop"), with.end());
    // Exactly one entry more: the Desktop folder is added to the others and takes the place of
    // none.
    EXPECT_EQ(with.size(), without.size() + 1);
}

TEST_F(PlacesPanelSplit, AStoredFilterThatIsNoFilterStringIsReplacedByAllFiles)
{
    // A filter string is made of pairs, description|pattern. The empty string has no pair, and
    // "*.txt" has a pattern with no description in front of it, so both are replaced.
    for (const char* stored : {"", "*.txt"}) {
        SCOPED_TRACE(stored);
        config->SetExpFilter(stored);
        auto* other = new vdPlacesPanel(frame, wxID_ANY);
        other->EnsureTree();
        // The replacement is written back to the settings as well as used by the panel, so the two
        // agree afterwards.
        EXPECT_EQ(config->ExpFilter(), "All files (*)|*");
        EXPECT_EQ(other->GetFilter(), "All files (*)|*");
        other->Destroy();
    }
    // Two complete pairs form a valid string, which must stay exactly as it was stored.
    config->SetExpFilter("Text (*.txt)|*.txt|All files (*)|*");
    auto* kept = new vdPlacesPanel(frame, wxID_ANY);
    EXPECT_EQ(config->ExpFilter(), "Text (*.txt)|*.txt|All files (*)|*");
    kept->Destroy();
}

TEST_F(PlacesPanelSplit, SplitShowsTheListOfTheFolderAtHalfTheHeightAndUnsplitHidesIt)
{
    panel->EnsureTree();
    panel->SetPath(Projects());
    // Makes the frame lay out its child, so the splitter has its real height before half of it is
    // worked out further down.
    frame->SendSizeEvent();
    Pump();
    vdSplitterWindow* splitter = panel->GetSplitter();
    EXPECT_FALSE(splitter->IsSplit()) << "split mode is off: the tree fills the panel";
    EXPECT_EQ(panel->GetPlacesListCtrl()->GetItemCount(), 0) << "no listing outside split mode";

    // Two separate steps: the setting records the mode, while Split() divides the window. The path
    // is then set again because the first SetPath, made outside split mode, left the list empty.
    config->SetPlacesSplitMode(true);
    panel->Split();
    panel->SetPath(Projects());
    Pump();
    ASSERT_TRUE(splitter->IsSplit());
    EXPECT_EQ(splitter->GetWindow1(), panel->GetDirCtrl());
    // The sash has a thickness and halves are rounded, so a few pixels of difference are allowed.
    // With a client height of 570 the middle is 285, and positions from 277 to 293 pass.
    EXPECT_NEAR(splitter->GetSashPosition(), splitter->GetClientSize().y / 2, 8);
    EXPECT_EQ(splitter->GetMinimumPaneSize(), 60);
    EXPECT_EQ(Names(*panel->GetPlacesListCtrl()), (std::vector<wxString>{"..", "inner", "a.txt"}));
    EXPECT_EQ(panel->GetPlacesListCtrl()->GetListPath(), Projects());

    // Neither a missing folder nor a file changes what the list shows.
    panel->SetPath(Projects() + "/gone");
    panel->SetPath(Projects() + "/a.txt");
    EXPECT_EQ(Names(*panel->GetPlacesListCtrl()), (std::vector<wxString>{"..", "inner", "a.txt"}));

    panel->UnSplit();
    EXPECT_FALSE(splitter->IsSplit());
}

TEST_F(PlacesPanelSplit, WithSplitModeOnTheTreeIsMadeAboveTheListAtHalfTheHeight)
{
    // Here the mode is on before the tree is made, so EnsureTree has to produce the split itself;
    // the test never calls Split().
    config->SetPlacesSplitMode(true);
    // The frame's only child fills it.
    panel->Destroy();
    // A child window is deleted at once by Destroy, so the pointer is cleared. TearDown works on
    // the frame alone and does not need it.
    panel = nullptr;
    auto* other = new vdPlacesPanel(frame, wxID_ANY);
    // The new panel must get its full size before EnsureTree runs, because the sash position is
    // taken from the height the splitter has by then.
    frame->SendSizeEvent();
    Pump();
    other->EnsureTree();
    other->SetPath(Projects());
    Pump();
    vdSplitterWindow* splitter = other->GetSplitter();
    ASSERT_TRUE(splitter->IsSplit());
    EXPECT_EQ(splitter->GetWindow1(), other->GetDirCtrl());
    EXPECT_EQ(splitter->GetWindow2(), other->GetPlacesListCtrl()->GetParent());
    // IsShownOnScreen also looks at the parents, so it would fail if the holder were hidden even
    // though the list itself is marked as shown.
    EXPECT_TRUE(other->GetPlacesListCtrl()->IsShownOnScreen());
    EXPECT_NEAR(splitter->GetSashPosition(), splitter->GetClientSize().y / 2, 8);
    EXPECT_EQ(splitter->GetMinimumPaneSize(), 60) << "the larger minimum holds only for the first split";
    EXPECT_EQ(Names(*other->GetPlacesListCtrl()), (std::vector<wxString>{"..", "inner", "a.txt"}));
}

// Follows the whole round trip of one button: a click stores the mode, splits the window, drops
// files from the tree and fills the list with the current folder, and a second click takes the
// split back.
TEST_F(PlacesPanelSplit, TheSplitButtonTurnsTheModeOverAndTheTreeFeedsTheList)
{
    panel->EnsureTree();
    panel->SetPath(Projects());
    Pump();
    vdxDirCtrl* tree = panel->GetDirCtrl();
    // The button is found among the children of the tree control by its tooltip, so the text
    // compared here has to stay equal to the one the control sets.
    wxWindow* button = nullptr;
    for (wxWindow* child : tree->GetChildren())
        if (child->GetToolTipText() == "Split Window")
            button = child;
    ASSERT_NE(button, nullptr);

    // A click made by hand: it carries the id and the source object of the button, and
    // ProcessEvent handles it before returning. The same event serves again for the second click.
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
    Pump();
    EXPECT_TRUE(config->PlacesSplitMode());
    EXPECT_TRUE(panel->GetSplitter()->IsSplit());
    EXPECT_TRUE(tree->HasFlag(wxDIRCTRL_DIR_ONLY)) << "files show in the list, not in the tree";
    EXPECT_EQ(panel->GetPlacesListCtrl()->GetListPath(), Projects());

    // Selecting another folder in the tree lists that one.
    tree->SetPath(Projects() + "/inner");
    Pump();
    EXPECT_EQ(panel->GetPlacesListCtrl()->GetListPath(), Projects() + "/inner");
    // "inner" is empty, which leaves just the row that leads up.
    EXPECT_EQ(Names(*panel->GetPlacesListCtrl()), (std::vector<wxString>{".."}));

    button->GetEventHandler()->ProcessEvent(click);
    Pump();
    EXPECT_FALSE(config->PlacesSplitMode());
    EXPECT_FALSE(panel->GetSplitter()->IsSplit());
    EXPECT_FALSE(tree->HasFlag(wxDIRCTRL_DIR_ONLY));
}

TEST_F(PlacesPanelSplit, TheFilterEditorEditsTheNamedFiltersAndTheTreeTakesThem)
{
    // Blanks inside the second pair of parentheses are deliberate: the patterns taken from there
    // must come out as "*.log;*.old", without them.
    config->SetExpFilter("Text (*.txt)|*.txt|Logs ( *.log;*.old )|*.log;*.old");
    panel->EnsureTree();
    Pump();
    vdxDirCtrl* tree = panel->GetDirCtrl();
    // The choice's entry gives the patterns in its parentheses, blanks around them dropped.
    const struct {
        int index;
        const char* patterns;
    } picked[] = {{0, "*.txt"}, {1, "*.log;*.old"}};
    for (const auto& p : picked) {
        tree->SetFilterIndex(p.index);
        // A value that no filter yields, so a GetFilters that wrote nothing would be noticed.
        wxString patterns = "unchanged";
        tree->GetFilters(patterns);
        EXPECT_EQ(patterns, p.patterns);
    }
    tree->SetFilterIndex(0);
    wxWindow* button = nullptr;
    for (wxWindow* child : tree->GetChildren())
        if (child->GetToolTipText() == "Set Filters...")
            button = child;
    ASSERT_NE(button, nullptr);
    // Sends a click straight to a button. It serves the toolbar button of the tree as well as the
    // buttons inside the dialog.
    const auto press = [](wxWindow* b) {
        wxCommandEvent click(wxEVT_BUTTON, b->GetId());
        click.SetEventObject(b);
        b->GetEventHandler()->ProcessEvent(click);
    };
    // Reads the text of any column. The row, the column and the text mask must be set first, since
    // GetItem uses them to decide what to fetch.
    const auto cell = [](wxListCtrl* list, long row, int column) {
        wxListItem item;
        item.SetId(row);
        item.SetColumn(column);
        item.SetMask(wxLIST_MASK_TEXT);
        list->GetItem(item);
        return item.GetText();
    };

    // Cancel keeps everything as it was, whatever was edited.
    {
        // The script handles the dialog that press(button) opens, so it has to exist before the
        // press, and the block ends it before the next script is made. This callback returns
        // without pressing OK, which is the cancelled case.
        vdtest::ModalScript cancel([&](wxDialog* d) {
            auto* editor = dynamic_cast<dlgSetFilters*>(d);
            // Inside a callback a failed ASSERT leaves the callback, not the test, so the checks
            // after the block still run.
            ASSERT_NE(editor, nullptr);
            // A row is picked before the field is changed, so the edit reaches the dialog's list.
            // Without a picked row there would be nothing for Cancel to discard.
            editor->List()->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
            editor->DescriptionField()->SetValue("changed");
        });
        press(button);
        EXPECT_EQ(cancel.shown, 1);
    }
    // The stored string is unchanged to the last character, blanks in the parentheses included, so
    // cancelling does not even rewrite it in a tidier form.
    EXPECT_EQ(config->ExpFilter(), "Text (*.txt)|*.txt|Logs ( *.log;*.old )|*.log;*.old");

    // A row typed before any is picked, an edit of a row, a deletion, then OK.
    {
        vdtest::ModalScript edit([&](wxDialog* d) {
            auto* editor = dynamic_cast<dlgSetFilters*>(d);
            ASSERT_NE(editor, nullptr);
            wxListCtrl* list = editor->List();
            ASSERT_EQ(list->GetItemCount(), 2);
            // The editor shows the description without its parentheses: "Logs ( *.log;*.old )"
            // becomes "Logs". They are built again from the filter column when the list is stored.
            EXPECT_EQ(cell(list, 1, 0), "Logs");
            EXPECT_EQ(cell(list, 1, 1), "*.log;*.old") << "the filter is the piece after the description";
            // With no row picked, typing changes none of the rows. ID_NEW then appends one with
            // the text of the two fields, at index 2 after the two stored ones.
            editor->DescriptionField()->SetValue("C sources");
            editor->FilterField()->SetValue("*.c;*.h");
            press(editor->FindWindow(dlgSetFilters::ID_NEW));
            ASSERT_EQ(list->GetItemCount(), 3);
            EXPECT_EQ(cell(list, 2, 0), "C sources");
            EXPECT_EQ(cell(list, 2, 1), "*.c;*.h");
            list->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
            EXPECT_EQ(editor->DescriptionField()->GetValue(), "Text") << "a picked row fills the fields";
            // SetValue raises a text event as typing does, and the picked row takes the new text
            // at once, without any button.
            editor->DescriptionField()->SetValue("Plain text");
            EXPECT_EQ(cell(list, 0, 0), "Plain text");
            // The rows are now "Plain text", "Logs" and "C sources". Deleting index 1 moves "C
            // sources" up to index 1, and the fields must show that row rather than the deleted
            // one.
            list->SetItemState(1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
            press(editor->FindWindow(dlgSetFilters::ID_DELETE));
            ASSERT_EQ(list->GetItemCount(), 2);
            EXPECT_EQ(editor->DescriptionField()->GetValue(), "C sources") << "the row now in its place is picked";
            // A row left without a filter is not stored.
            list->SetItemState(1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
            press(editor->FindWindow(dlgSetFilters::ID_NEW));
            // This text has to land in the new row. The stored result still holds "C sources",
            // which shows that the row picked before was not overwritten.
            editor->DescriptionField()->SetValue("no patterns");
            press(editor->FindWindow(wxID_OK));
        });
        press(button);
        EXPECT_EQ(edit.shown, 1);
    }
    // Each stored entry is the description, the filter in parentheses, a bar and the filter again:
    // "Plain text" with "*.txt" gives "Plain text (*.txt)|*.txt".
    EXPECT_EQ(config->ExpFilter(), "Plain text (*.txt)|*.txt|C sources (*.c;*.h)|*.c;*.h");
    wxDirFilterListCtrl* choice = tree->GetFilterListCtrl();
    ASSERT_NE(choice, nullptr);
    // The tree's choice is refilled as soon as the dialog closes with OK. It shows the
    // descriptions, and the picked index decides which patterns GetFilters gives.
    ASSERT_EQ(choice->GetCount(), 2u);
    EXPECT_EQ(choice->GetString(1), "C sources (*.c;*.h)");
    tree->SetFilterIndex(1);
    wxString patterns;
    tree->GetFilters(patterns);
    EXPECT_EQ(patterns, "*.c;*.h");

    // Emptying the list stores an empty string.
    {
        vdtest::ModalScript empty([&](wxDialog* d) {
            auto* editor = dynamic_cast<dlgSetFilters*>(d);
            ASSERT_NE(editor, nullptr);
            while (editor->List()->GetItemCount() > 0) {
                // Row 0 is picked anew on each turn, because the remaining rows move up after a
                // deletion.
                editor->List()->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
                press(editor->FindWindow(dlgSetFilters::ID_DELETE));
            }
            press(editor->FindWindow(wxID_OK));
        });
        press(button);
    }
    EXPECT_EQ(config->ExpFilter(), "");
    // The choice does not wait for the next start to offer every file.
    ASSERT_EQ(choice->GetCount(), 1u);
    EXPECT_EQ(choice->GetString(0), "All files (*)");
    // The setting is empty, yet the tree works with the pattern "*", so an empty stored filter
    // shows files instead of hiding them.
    tree->GetFilters(patterns);
    EXPECT_EQ(patterns, "*");
}

TEST_F(PlacesPanelSplit, TheTreeMenuFitsTheItemAndTheSessionAndItsCommandsWork)
{
    // Written before the tree is made, so that it is listed from the start; the deletion part
    // below uses it up and leaves "a.txt" alone.
    std::ofstream(dir.path() / "projects" / "gone.txt") << "x";
    // The panel asks for the mode through the callback, which captures this variable by reference.
    // Changing the variable is therefore enough to change the session the next menu is built for.
    int mode = 0;
    panel->SetActiveModeQuery([&mode] { return mode; });
    panel->EnsureTree();
    Pump();
    vdxDirCtrl* tree = panel->GetDirCtrl();
    wxTreeCtrl* items = tree->GetTreeCtrl();
    // Selecting a path and reading the selection back turns it into a tree item. Such an item is
    // good only until the tree is made again, so it is looked up afresh for each menu.
    const auto itemOf = [&](const wxString& path) {
        tree->SetPath(path);
        Pump();
        return items->GetSelection();
    };
    // Takes the labels without accelerators and mnemonics, and leaves out separators, which have
    // no label to compare.
    const auto labels = [](wxMenu* menu) {
        std::vector<wxString> texts;
        for (wxMenuItem* item : menu->GetMenuItems())
            if (!item->IsSeparator())
                texts.push_back(item->GetItemLabelText());
        return texts;
    };
    const auto has = [](const std::vector<wxString>& texts, const char* label) {
        return std::find(texts.begin(), texts.end(), wxString(label)) != texts.end();
    };
    EXPECT_EQ(tree->BuildContextMenu(wxTreeItemId()), nullptr) << "empty space shows no menu";

    // In this table 0 is no session, 4 compares files in three panes, 1 compares folders in two
    // and 2 folders in three. A pane is offered when the session has it and takes the kind of
    // item: mode 1 offers the first two frames for "inner" and none for "a.txt".
    const struct {
        int mode;
        const char* item;
        std::vector<const char*> offered, absent;
    } cases[] = {
        {0, "a.txt", {"Load into the First Frame", "Load into the Second Frame", "Open File in Default Application",
                      "Delete File", "Load in new Session", "Set Filters...", "Home"},
         {"Load into the Third Frame", "Set Directory as Root", "Refresh"}},
        {0, "inner", {"Set Directory as Root", "Load in new Session", "Load in new 3-way Session", "Refresh",
                      "Delete Directory"},
         {"Load into the First Frame", "Delete File"}},
        {4, "a.txt", {"Load into the First Frame", "Load into the Third Frame"}, {}},
        {1, "a.txt", {"Load in new Session"}, {"Load into the First Frame", "Load into the Third Frame"}},
        {1, "inner", {"Load into the First Frame", "Load into the Second Frame"}, {"Load into the Third Frame"}},
        {2, "inner", {"Load into the Third Frame"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " in mode " + std::to_string(c.mode));
        mode = c.mode;
        // The caller owns the menu it gets, hence the unique_ptr. The item has to be looked up
        // after the mode is set, as the menu is built from both.
        std::unique_ptr<wxMenu> menu(tree->BuildContextMenu(itemOf(Projects() + "/" + c.item)));
        ASSERT_NE(menu, nullptr);
        const std::vector<wxString> texts = labels(menu.get());
        for (const char* label : c.offered)
            EXPECT_TRUE(has(texts, label)) << label;
        for (const char* label : c.absent)
            EXPECT_FALSE(has(texts, label)) << label;
    }
    mode = 0;
    // Sends the menu command to the tree control without showing a menu. Before most commands
    // below a menu is built for the item meant, as a user's right click would do.
    const auto command = [&](int id) {
        wxCommandEvent pick(wxEVT_MENU, id);
        tree->GetEventHandler()->ProcessEvent(pick);
        Pump();
    };

    // A folder as the only top item, and back to the usual ones.
    std::unique_ptr<wxMenu> menu(tree->BuildContextMenu(itemOf(Projects())));
    command(vdxDirCtrl::ID_SET_ROOT);
    EXPECT_TRUE(tree->HasChosenRoot());
    // The false argument counts direct children alone, so the folders below the chosen root do not
    // disturb the count.
    EXPECT_EQ(items->GetChildrenCount(tree->GetRootId(), false), 1u);
    wxTreeItemIdValue cookie;
    const wxTreeItemId top = items->GetFirstChild(tree->GetRootId(), cookie);
    EXPECT_EQ(items->GetItemText(top), Projects());
    // The children are looked at only after the item is expanded, since the directory control
    // reads a folder when it is opened.
    items->Expand(top);
    EXPECT_GT(items->GetChildrenCount(top, false), 0u) << "the chosen folder opens";
    menu.reset(tree->BuildContextMenu(top));
    EXPECT_TRUE(has(labels(menu.get()), "Restore Default Root"));
    EXPECT_FALSE(has(labels(menu.get()), "Set Directory as Root"));
    command(vdxDirCtrl::ID_RESTORE_ROOT);
    EXPECT_FALSE(tree->HasChosenRoot());
    EXPECT_GT(items->GetChildrenCount(tree->GetRootId(), false), 1u);

    // "Home" shows the documents folder even from a chosen root that does not hold it.
    const wxString documents = wxStandardPaths::Get().GetDocumentsDir();
    // If the documents folder lay inside the projects folder, "Home" would have no reason to drop
    // the chosen root and the check after it would mean nothing.
    ASSERT_FALSE(documents.StartsWith(Projects()));
    menu.reset(tree->BuildContextMenu(itemOf(Projects())));
    command(vdxDirCtrl::ID_SET_ROOT);
    ASSERT_TRUE(tree->HasChosenRoot());
    // After ID_SET_ROOT the tree holds new items, so the menu is built for the top item as it is
    // now, not for one found earlier.
    menu.reset(tree->BuildContextMenu(items->GetFirstChild(tree->GetRootId(), cookie)));
    command(vdxDirCtrl::ID_HOME);
    EXPECT_FALSE(tree->HasChosenRoot());
    // Both sides go through DirName and GetPath so that a trailing separator on one of them makes
    // no difference.
    EXPECT_EQ(wxFileName::DirName(tree->GetPath()).GetPath().ToStdString(),
              wxFileName::DirName(documents).GetPath().ToStdString());
    // A chosen root that holds the documents folder stays.
    const wxString aboveDocuments = wxFileName(documents).GetPath();
    menu.reset(tree->BuildContextMenu(itemOf(aboveDocuments)));
    command(vdxDirCtrl::ID_SET_ROOT);
    ASSERT_TRUE(tree->HasChosenRoot());
    menu.reset(tree->BuildContextMenu(items->GetFirstChild(tree->GetRootId(), cookie)));
    command(vdxDirCtrl::ID_HOME);
    EXPECT_TRUE(tree->HasChosenRoot()) << "the root holds the documents folder";
    EXPECT_EQ(items->GetItemText(items->GetFirstChild(tree->GetRootId(), cookie)), aboveDocuments);
    EXPECT_EQ(wxFileName::DirName(tree->GetPath()).GetPath().ToStdString(),
              wxFileName::DirName(documents).GetPath().ToStdString());
    // Back to the usual top folders, because the projects folder used next need not lie below the
    // root chosen here.
    command(vdxDirCtrl::ID_RESTORE_ROOT);
    EXPECT_FALSE(tree->HasChosenRoot());

    // Deleting asks first; No keeps the file, Yes takes it from disk and from the tree.
    const std::filesystem::path gone = dir.path() / "projects" / "gone.txt";
    menu.reset(tree->BuildContextMenu(itemOf(Projects() + "/gone.txt")));
    {
        // The prompt object answers the question while it is in scope and counts how often it was
        // asked. Its block ends before the one that answers Yes begins.
        vdtest::RecordingPrompt no(wxID_NO);
        command(vdxDirCtrl::ID_DELETE);
        EXPECT_EQ(no.asked, 1);
        EXPECT_EQ(no.caption, L"Confirm deleting file");
    }
    EXPECT_TRUE(std::filesystem::exists(gone));
    {
        vdtest::RecordingPrompt yes(wxID_YES);
        // No menu is built in between: after the No, the command still applies to the same file.
        command(vdxDirCtrl::ID_DELETE);
    }
    EXPECT_FALSE(std::filesystem::exists(gone));
    EXPECT_NE(tree->GetPath(), wxString::FromUTF8(gone.string()));
    // The tree may be left with no selection after the deletion, and the text of an invalid item
    // must not be asked for, so IsOk comes first.
    EXPECT_FALSE(tree->GetTreeCtrl()->GetSelection().IsOk() &&
                 items->GetItemText(tree->GetTreeCtrl()->GetSelection()) == "gone.txt");

    // Hidden files follow the setting both ways.
    const bool hidden = config->ExpShowHidden();
    command(vdxDirCtrl::ID_SHOW_HIDDEN);
    EXPECT_NE(config->ExpShowHidden(), hidden);
    command(vdxDirCtrl::ID_SHOW_HIDDEN);
    EXPECT_EQ(config->ExpShowHidden(), hidden);
}

TEST_F(PlacesPanelSplit, ADoubleClickLoadsIntoTheFirstEmptyPaneThatTakesTheItem)
{
    // A folder with something in it, so that it can open.
    std::filesystem::create_directories(dir.path() / "projects" / "full");
    std::ofstream(dir.path() / "projects" / "full" / "x.txt") << "x";
    int mode = 0;
    std::vector<bool> empty{true, true, true};
    panel->SetActiveModeQuery([&mode] { return mode; });
    // Panes are counted from 1 and the vector from 0, so pane 3 reads empty[2].
    panel->SetEmptyPaneQuery([&empty](int pane) { return empty[static_cast<std::size_t>(pane - 1)]; });
    panel->EnsureTree();
    Pump();
    vdxDirCtrl* tree = panel->GetDirCtrl();
    wxTreeCtrl* items = tree->GetTreeCtrl();
    std::vector<std::pair<int, wxString>> sent;
    // The load event is a command event and so travels up the parents to the frame. Its integer is
    // the pane and its string the path.
    frame->Bind(vdEVT_PLACES_LOAD, [&sent](wxCommandEvent& e) { sent.emplace_back(e.GetInt(), e.GetString()); });
    const auto itemOf = [&](const wxString& path) {
        tree->SetPath(path);
        Pump();
        return items->GetSelection();
    };
    const wxString file = Projects() + "/a.txt", folder = Projects() + "/full";
    // Each row gives the session, the empty panes and the item, then what must follow. In mode 3
    // with {false, true, true} a file goes to pane 2. A folder that is not loaded opens or closes,
    // except in mode 7, where neither happens.
    const struct {
        int mode;
        std::vector<bool> empty;
        wxString path;
        int pane; // 0: nothing is loaded
        bool toggles;
    } cases[] = {
        {3, {false, true, true}, file, 2, false},   // text: the first empty pane
        {3, {false, false, true}, file, 0, false},  // a two-way session has no third pane
        {4, {false, false, true}, file, 3, false},
        {3, {true, true, true}, folder, 0, true},   // a folder opens or closes in a file session
        {8, {true, true, true}, file, 1, false},
        {1, {true, true, true}, file, 0, false},    // a folder session takes folders only
        {2, {false, false, true}, folder, 3, false},
        {2, {false, false, false}, folder, 0, true}, // every pane taken: the folder opens or closes
        {7, {false, false, false}, folder, 0, false},
        {0, {true, true, true}, folder, 0, true},   // no session
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.ToStdString() + " in mode " + std::to_string(c.mode));
        mode = c.mode;
        empty = c.empty;
        sent.clear();
        const wxTreeItemId item = itemOf(c.path);
        // Cases before may have left the folder open. Starting closed means that IsExpanded
        // afterwards tells whether this double click toggled it.
        items->Collapse(item);
        tree->LoadOnDoubleClick(item);
        Pump();
        if (c.pane) {
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0].first, c.pane);
            EXPECT_EQ(sent[0].second, c.path);
        } else {
            // Checked apart from the folder's state, since a double click that loads nothing may
            // still open a folder.
            EXPECT_TRUE(sent.empty());
        }
        EXPECT_EQ(items->IsExpanded(item), c.toggles);
    }
    // A real double click on the row goes the same way.
    mode = 3;
    empty = {true, true, true};
    sent.clear();
    const wxTreeItemId row = itemOf(file);
    wxRect rect;
    // The last argument asks for the rectangle of the label instead of the whole row. The call
    // fails for a row that is not visible, so the position is used only after this check.
    ASSERT_TRUE(items->GetBoundingRect(row, rect, true));
    wxMouseEvent click(wxEVT_LEFT_DCLICK);
    // The middle of the label, so the tree finds this row under the pointer.
    click.SetPosition(wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2));
    click.SetEventObject(items);
    items->GetEventHandler()->ProcessEvent(click);
    Pump();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first, 1);
}

TEST_F(PlacesPanelSplit, ADragTakesWhatTheSessionComparesAndWithoutOneOnlyGoesToFindDuplicates)
{
    // Names that end like archives, one with a double extension and one in capitals. In the folder
    // modes 1 and 2 they may be dragged like a folder, while "a.txt" may not.
    std::ofstream(dir.path() / "projects" / "b.tar.gz") << "x";
    std::ofstream(dir.path() / "projects" / "c.ZIP") << "x";
    using vd::PlacesDragFrom;
    // The answer depends on the start of the drag too: in mode 3 the folder "inner" may be dragged
    // from the tree but not from the list. Mode 9 takes a file and a folder alike, and in mode 1 a
    // path that does not exist is let through.
    const struct {
        const char* name;
        int mode;
        PlacesDragFrom from;
        bool findDuplicates;
        bool may;
    } cases[] = {
        {"a.txt", 1, PlacesDragFrom::Tree, false, false},  {"a.txt", 7, PlacesDragFrom::List, false, false},
        {"b.tar.gz", 1, PlacesDragFrom::Tree, false, true}, {"c.ZIP", 2, PlacesDragFrom::List, false, true},
        {"inner", 1, PlacesDragFrom::List, false, true},    {"missing", 1, PlacesDragFrom::Tree, false, true},
        {"a.txt", 3, PlacesDragFrom::List, false, true},    {"inner", 3, PlacesDragFrom::Tree, false, true},
        {"inner", 3, PlacesDragFrom::List, false, false},   {"inner", 8, PlacesDragFrom::List, false, false},
        {"inner", 9, PlacesDragFrom::List, false, true},    {"a.txt", 9, PlacesDragFrom::Tree, false, true},
        // No session: the tree drags only while the find-duplicates window shows, the list never.
        {"inner", 0, PlacesDragFrom::Tree, false, false},   {"inner", 0, PlacesDragFrom::Tree, true, true},
        {"a.txt", 0, PlacesDragFrom::Tree, true, true},     {"inner", 0, PlacesDragFrom::List, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " in mode " + std::to_string(c.mode) +
                     (c.from == PlacesDragFrom::List ? " from the list" : " from the tree") +
                     (c.findDuplicates ? " with find duplicates" : ""));
        // Asks the rule itself with a path, so neither a tree nor a real drag is needed for these
        // cases.
        EXPECT_EQ(vd::MayDragPlacesPath(Projects() + "/" + c.name, c.mode, c.from, c.findDuplicates), c.may);
    }
}

TEST_F(PlacesPanelSplit, TheListWalksIntoFoldersAndUpToTheRoot)
{
    // The list is made on request, so this test works on it without a tree or a split.
    placeListCtrl* list = panel->GetPlacesListCtrl();
    wxString folder = Projects();
    list->ListingDirectory(folder, "", true);
    ASSERT_EQ(list->GetItemCount(), 3);
    wxString cell;
    // Row 2 is "a.txt", column 2 its type and column 3 its size. Column 4 below is the hidden full
    // path, read from row 1, "inner".
    list->GetCellContentsString(2, 2, cell);
    EXPECT_EQ(cell, "File");
    list->GetCellContentsString(2, 3, cell);
    EXPECT_EQ(cell, "3 bytes");
    list->GetCellContentsString(1, 4, cell);
    EXPECT_EQ(cell, Projects() + "/inner");
    // Row 9 does not exist. The text passed in must then stay as it is, so a value is put there
    // that no cell holds.
    cell = "kept";
    list->GetCellContentsString(9, 0, cell);
    EXPECT_EQ(cell, "kept");

    // Each path ends in "..", as when the first row is opened, and the list must show the resolved
    // folder: "inner/.." gives the projects folder and "/tmp/.." gives "/". The root has no
    // parent, so "/.." stays at "/".
    struct Case {
        wxString from;
        wxString listed;
    };
    const wxString parent = wxString::FromUTF8(dir.path().string());
    for (const Case& c : {Case{Projects() + "/inner/..", Projects()}, Case{Projects() + "/..", parent},
                          Case{"/tmp/..", "/"}, Case{"/..", "/"}}) {
        SCOPED_TRACE(c.from);
        wxString path = c.from;
        list->OpenDir(path);
        EXPECT_EQ(list->GetListPath(), c.listed);
    }
}

TEST_F(PlacesPanelSplit, ColumnWidthsAreStoredAndComeBack)
{
    placeListCtrl* list = panel->GetPlacesListCtrl();
    ASSERT_EQ(list->GetColumnCount(), 5);
    EXPECT_EQ(list->GetColumnWidth(4), 0);
    list->SetColumnWidth(0, 150);
    list->SetColumnWidth(1, 90);
    list->SaveColumnWidth();
    // Compares just the two widths set here; the others keep whatever the list gave them.
    EXPECT_TRUE(config->PlacesSplitColumnWidth().StartsWith("150|90|"));

    // Fewer widths than columns: the first two are taken, and the columns without a stored value,
    // such as 2 and 4, get width 0 instead of a default.
    config->SetPlacesSplitColumnWidth("300|100");
    auto* other = new vdPlacesPanel(frame, wxID_ANY);
    placeListCtrl* again = other->GetPlacesListCtrl();
    EXPECT_EQ(again->GetColumnWidth(0), 300);
    EXPECT_EQ(again->GetColumnWidth(1), 100);
    EXPECT_EQ(again->GetColumnWidth(2), 0);
    EXPECT_EQ(again->GetColumnWidth(4), 0);
    other->Destroy();
}

TEST_F(PlacesPanelSplit, TheLoadMenusOfTreeAndListHandTheSelectedPathToTheOwner)
{
    struct Sent {
        int target;
        wxString path;
    };
    std::vector<Sent> sent;
    // The frame plays the owner: events sent from the tree or from the list reach it through the
    // chain of parents.
    frame->Bind(vdEVT_PLACES_LOAD, [&sent](wxCommandEvent& e) { sent.push_back({e.GetInt(), e.GetString()}); });
    // Delivers a menu id to a control as if the item had been picked, and returns once it has been
    // handled.
    const auto choose = [](wxWindow* from, int id) {
        wxCommandEvent command(wxEVT_MENU, id);
        from->GetEventHandler()->ProcessEvent(command);
    };

    // The menu both controls show: five items in the order of their targets.
    std::unique_ptr<wxMenu> menu(CreatePlacesLoadMenu(vdxDirCtrl::kLoadMenuFirstId));
    const char* const labels[] = {"Load into the First Frame", "Load into the Second Frame",
                                  "Load into the Third Frame", "Load in new Session", "Load in new 3-way Session"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(menu->GetLabel(vdxDirCtrl::kLoadMenuFirstId + i), labels[i]);

    // The tree's items (1006 to 1010) send the tree's selected path with each target.
    panel->EnsureTree();
    const wxString file = Projects() + "/a.txt";
    panel->SetPath(file);
    Pump();
    ASSERT_EQ(panel->GetDirCtrl()->GetPath(), file);
    // The target is the distance from the first id plus one: 1006 gives 1 and 1010 gives 5.
    for (int i = 0; i < 5; ++i)
        choose(panel->GetDirCtrl(), 1006 + i);
    ASSERT_EQ(sent.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(sent[i].target, i + 1);
        EXPECT_EQ(sent[i].path, file);
    }

    // The list's items (1004 to 1008) send the selected row's full path; the ".." row and no row send nothing.
    sent.clear();
    placeListCtrl* list = panel->GetPlacesListCtrl();
    wxString folder = Projects();
    list->ListingDirectory(folder, "", true);
    ASSERT_EQ(list->GetItemCount(), 3);
    // Builds the menu before each choice, as a right click does, and keeps it alive until the
    // command has been handled.
    const auto menuThenChoose = [&](int id) {
        std::unique_ptr<wxMenu> shown(list->BuildContextMenu());
        choose(list, id);
    };
    // Nothing is selected at this point, so this is the case without a row; the next choice is
    // made on the ".." row.
    menuThenChoose(1004);
    list->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    menuThenChoose(1004);
    EXPECT_TRUE(sent.empty());
    // The selection of ".." is cleared first, so that "inner" is the one selected row when the
    // menu is built.
    list->SetItemState(0, 0, wxLIST_STATE_SELECTED);
    list->SetItemState(1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    menuThenChoose(1008);
    menuThenChoose(1013); // outside the menu
    // One event from two choices: 1008 is the fifth id from 1004 and stands for the 3-way session,
    // while 1013 adds nothing.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].target, static_cast<int>(PlacesLoadTarget::New3WaySession));
    EXPECT_EQ(sent[0].path, Projects() + "/inner");
}

// A shown panel that nothing changes goes quiet: the refresh its splitter's repaint asks for must not bring
// the splitter's repaint back, or the idle program repaints the tree for ever.
TEST_F(PlacesPanelSplit, AnIdlePanelStopsRepainting)
{
    panel->EnsureTree();
    ASSERT_TRUE(panel->HasTree());
    config->SetPlacesSplitMode(true);
    panel->Split();
    panel->SetSize(frame->GetClientSize());
    int paints = 0;
    // Counts the paint events of the tree inside the directory control. Skip() passes each one on,
    // so the tree still paints itself as it would without the counter.
    panel->GetDirCtrl()->GetTreeCtrl()->Bind(wxEVT_PAINT, [&paints](wxPaintEvent& e) {
        ++paints;
        e.Skip();
    });
    // Runs the event loop for 0.8 seconds. The short sleep keeps the loop from using the processor
    // fully, while still leaving time for well over a hundred rounds in which a repeating repaint
    // would show.
    const auto idle = [] {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(800);
        while (std::chrono::steady_clock::now() < end) {
            wxTheApp->ProcessPendingEvents();
            wxYield();
            wxMilliSleep(5);
        }
    };
    idle(); // the first show paints
    // The paints of the first show and of the split are expected, so counting starts again once
    // they are over.
    paints = 0;
    idle();
    // A stray repaint or two is allowed for; a refresh that causes the next one would go far
    // beyond that in the same time.
    EXPECT_LE(paints, 2) << "repaints of an unchanged tree in 0.8 s";
}

// The panel, its splitter and the list's holder stand on the theme's panel colour, and follow a switch.
TEST_F(PlacesPanelSplit, ThePanelAndItsSplitterTakeTheThemeColoursWhenTheThemeChanges)
{
    using kortaThemes::ThemeLibrary;
    // The theme library is shared by the whole program, so it is closed and started again to begin
    // from a known state.
    ThemeLibrary::Done();
    ThemeLibrary::Init(kortaThemes::Theme::MODE_VDX);
    // Each step below is a real switch.
    ThemeLibrary::Get().LoadDefaultThemes(ThemeLibrary::MODERN_LIGHT);
    config->SetPlacesSplitMode(true);
    panel->EnsureTree();
    panel->Split();
    Pump();
    vdSplitterWindow* splitter = panel->GetSplitter();
    ASSERT_TRUE(splitter->IsSplit());
    // The window that holds the list in the lower pane. It has a background of its own, so it is
    // checked separately from the panel.
    wxWindow* holder = splitter->GetWindow2();
    for (const char* name : {ThemeLibrary::MIDNIGHT, ThemeLibrary::MODERN_LIGHT}) {
        SCOPED_TRACE(name);
        // Choosing the theme and handing it to the controls are two steps. The colours are
        // compared after ApplyThemes, when the windows have taken them.
        ASSERT_TRUE(ThemeLibrary::Get().SetCurrent(name));
        kortaThemes::ThemableControl::ApplyThemes();
        const kortaThemes::WindowLayout& w = ThemeLibrary::Get().GetCurrent(false)->windowLayout_;
        const wxColour ground = kortaThemes::wxCol(w.dockablePanelBackground.color_);
        EXPECT_EQ(panel->GetBackgroundColour(), ground);
        EXPECT_EQ(holder->GetBackgroundColour(), ground);
        // The sash as the splitter paints it: the panel colour with the theme's divider line.
        const wxSize size = splitter->GetClientSize();
        // The sash is drawn into a bitmap of the splitter's client size, so its rows are at the
        // same coordinates as in the window.
        wxBitmap bitmap(size, 24);
        {
            wxMemoryDC dc(bitmap);
            // Red is the marker: a row that DrawSash leaves out keeps it, and the last check of
            // the loop finds it.
            dc.SetBackground(*wxRED_BRUSH);
            dc.Clear();
            // Drawn within the block, because the memory DC must let go of the bitmap before it is
            // turned into an image.
            splitter->DrawSash(dc);
        }
        const wxImage image = bitmap.ConvertToImage();
        const int sash = splitter->GetSashPosition();
        const int thick = splitter->GetSashSize();
        ASSERT_GT(thick, 0);
        // One pixel per row across the sash, taken at half the width. With the sash at 280 and a
        // thickness of 5 these are the rows 280 to 284.
        std::vector<wxColour> across;
        for (int y = sash; y < sash + thick; ++y)
            across.emplace_back(image.GetRed(size.x / 2, y), image.GetGreen(size.x / 2, y),
                                image.GetBlue(size.x / 2, y));
        EXPECT_NE(std::find(across.begin(), across.end(), ground), across.end());
        EXPECT_NE(std::find(across.begin(), across.end(), kortaThemes::wxCol(w.splitterWindowDivider.color_)),
                  across.end());
        EXPECT_EQ(std::find(across.begin(), across.end(), *wxRED), across.end()) << "every sash row painted";
    }
    // Closes the library again, so the themes loaded here are not left behind for the tests that
    // follow.
    ThemeLibrary::Done();
}

// The widget classes that are made by name, each of its own class and a kind of its themed base.
TEST(WidgetClassRecords, EachIsMadeByItsNameAsAKindOfItsThemedBase)
{
    struct Case {
        const char* name;
        const wxClassInfo* self;
        const wxClassInfo* base;
    };
    // The name is the text under which the toolkit finds the class at run time, so it must match
    // the class record exactly, and renaming a class means changing its row here too.
    const Case cases[] = {
        {"CVDChoice", wxCLASSINFO(CVDChoice), wxCLASSINFO(kortaThemes::kortaChoice)},
        {"CVDCPEdit", wxCLASSINFO(CVDCPEdit), wxCLASSINFO(kortaThemes::kortaTextCtrl)},
        {"vdPlacesPanel", wxCLASSINFO(vdPlacesPanel), wxCLASSINFO(kortaThemes::kortaPanel)},
        {"vdSplitterWindow", wxCLASSINFO(vdSplitterWindow), wxCLASSINFO(kortaThemes::kortaSplitterWindow)},
        {"CVDStatic", wxCLASSINFO(CVDStatic), wxCLASSINFO(kortaThemes::kortaStaticText)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wxObject* object = wxCreateDynamicObject(c.name);
        ASSERT_NE(object, nullptr);
        // Compares the record itself. A class without one of its own would report that of its
        // base, which the IsKindOf check alone would let pass.
        EXPECT_EQ(object->GetClassInfo(), c.self);
        EXPECT_TRUE(object->IsKindOf(c.base));
        EXPECT_FALSE(static_cast<wxWindow*>(object)->GetHandle()) << "default-constructed: no window";
        // The toolkit's choice cannot be destroyed before it has a window.
        if (auto* choice = dynamic_cast<wxChoice*>(object)) {
            wxFrame frame(nullptr, wxID_ANY, "choice");
            ASSERT_TRUE(choice->Create(&frame, wxID_ANY));
            choice->Destroy();
            continue;
        }
        // The other objects never got a window or a parent, so nothing else owns them and they are
        // deleted directly.
        delete object;
    }
}

} // namespace
