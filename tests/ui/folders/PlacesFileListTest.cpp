// The places file list: its context menu fits the selected entries and the session, deleting asks once, new
// entries take free names and are named by typing, renames stay in the folder, a double click loads a file.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "folders/ui/PlaceListCtrl.h"
#include "folders/ui/PlacesLoadMenu.h"
#include "folders/ui/PlacesPanel.h"
#include "support/ConfigHome.h"
#include "support/RecordingPrompt.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// Handling one event can queue another, so several rounds are run: each delivers the queued events
// first, then lets the toolkit handle what has come from the display.
void PumpList()
{
    for (int i = 0; i < 5; ++i) {
        wxTheApp->ProcessPendingEvents();
        wxYield();
    }
}

// Pumps events until the condition holds or ten seconds have passed, for results such as simulated
// keys that arrive at no fixed time. The condition is asked once more at the end, so one that
// comes true in the last round still counts.
template <class Done>
bool PumpListUntil(Done done)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < until)
        PumpList();
    return done();
}

// Gives each test its own folder with one subfolder and two files, listed in a live panel. The
// panel asks for the session mode and the empty panes through callbacks that read the members
// below, so a test changes the session just by assigning to them.
class PlacesFileList : public vdtest::ConfigHome {
protected:
    void SetUp() override
    {
        // Split: the list shows below the tree, as the user sees it.
        config->SetPlacesSplitMode(true);
        config->SetPlacesSplitColumnWidth("");
        fs::create_directories(Root() / "inner");
        std::ofstream(Root() / "a.txt") << "abc";
        std::ofstream(Root() / "b.txt") << "b";
        frame = new wxFrame(nullptr, wxID_ANY, "places", wxDefaultPosition, wxSize(500, 500));
        panel = new vdPlacesPanel(frame, wxID_ANY);
        panel->SetActiveModeQuery([this] { return mode; });
        // Panes are counted from 1 and the vector from 0: a question about pane 2 reads empty[1].
        panel->SetEmptyPaneQuery([this](int pane) { return empty[static_cast<std::size_t>(pane - 1)]; });
        frame->Show();
        panel->EnsureTree();
        panel->Split();
        panel->SetSize(frame->GetClientSize());
        list = panel->GetPlacesListCtrl();
        // Load requests travel up from the panel to the frame, where they are recorded as target
        // and path instead of opening anything.
        frame->Bind(vdEVT_PLACES_LOAD, [this](wxCommandEvent& e) { sent.emplace_back(e.GetInt(), e.GetString()); });
        Relist();
    }
    void TearDown() override
    {
        // Destroy only schedules the frame's deletion. Pumping afterwards lets it happen while the
        // members that its callbacks and handler captured are still alive.
        frame->Destroy();
        PumpList();
        config->SetPlacesSplitMode(false);
    }
    fs::path Root() const { return dir.path() / "projects"; }
    wxString Projects() const { return wxString::FromUTF8(Root().string()); }
    void Relist()
    {
        // Entries that a test makes straight on disk get their rows through this fresh listing.
        wxString folder = Projects();
        list->ListingDirectory(folder, "", true);
    }
    // Gives -1 for a name that is not listed, which the tests also use to check that an entry has
    // left the list.
    long RowOf(const wxString& name) const
    {
        for (long row = 0; row < list->GetItemCount(); ++row)
            if (list->GetItemText(row) == name)
                return row;
        return -1;
    }
    // Replaces the whole selection. The order of the names does not matter, since selection is a
    // state of each row. A name that is not listed records a failure and ends this helper, but not
    // the test that called it.
    void Select(const std::vector<const char*>& names)
    {
        for (long row = 0; row < list->GetItemCount(); ++row)
            list->SetItemState(row, 0, wxLIST_STATE_SELECTED);
        for (const char* name : names) {
            const long row = RowOf(name);
            ASSERT_GE(row, 0) << name;
            list->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        }
    }
    // Sends the command straight to the list, as a pick from its menu would, without opening a
    // popup that would wait for the user. The pumping lets any work the handler has put off finish
    // before the test looks.
    void Command(int id)
    {
        wxCommandEvent pick(wxEVT_MENU, id);
        list->GetEventHandler()->ProcessEvent(pick);
        PumpList();
    }

    vdConfig* config = vdConfig::Instance();
    vdtest::TempDir dir;
    wxFrame* frame = nullptr;
    vdPlacesPanel* panel = nullptr;
    placeListCtrl* list = nullptr;
    int mode = 0;
    std::vector<bool> empty{true, true, true};
    std::vector<std::pair<int, wxString>> sent;
};

TEST_F(PlacesFileList, TheMenuFitsTheSelectedEntriesAndTheSession)
{
    const char* L1 = "Load into the First Frame";
    const char* L2 = "Load into the Second Frame";
    const char* L3 = "Load into the Third Frame";
    const char* N = "Load in new Session";
    const char* N3 = "Load in new 3-way Session";
    // A file gets two or three frame items by the mode: 4 adds the third, 0 and 3 do not. A folder
    // gets them in modes 1 and 2 but not in 3, where only the new-session items are left. Files
    // and folders selected together also lose the frame items, and the open item too.
    const struct {
        int mode;
        std::vector<const char*> selected;
        std::vector<const char*> menu; // "-" a separator
    } cases[] = {
        {3, {"a.txt", "b.txt"}, {L1, L2, "-", N, N3, "-", "Open Files in Default Application", "-", "Delete Files"}},
        {0, {"a.txt"}, {L1, L2, "-", N, N3, "-", "Open File in Default Application", "-", "Delete File"}},
        {4, {"a.txt"}, {L1, L2, L3, "-", N, N3, "-", "Open File in Default Application", "-", "Delete File"}},
        {1, {"inner"}, {L1, L2, "-", N, N3, "-", "Refresh", "-", "Delete Directory"}},
        {2, {"inner"}, {L1, L2, L3, "-", N, N3, "-", "Refresh", "-", "Delete Directory"}},
        {3, {"inner"}, {N, N3, "-", "Refresh", "-", "Delete Directory"}},
        {1, {"a.txt", "inner"}, {N, N3, "-", "Delete Files/Directories"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + ", " + std::to_string(c.selected.size()) + " selected");
        mode = c.mode;
        Select(c.selected);
        // The caller owns the menu. A null result means that there is nothing to show, as the
        // checks after this loop expect.
        std::unique_ptr<wxMenu> menu(list->BuildContextMenu());
        ASSERT_NE(menu, nullptr);
        std::vector<std::string> shown;
        // GetItemLabelText gives the label without mnemonic marks and accelerators, so the plain
        // texts of the table match.
        for (wxMenuItem* item : menu->GetMenuItems())
            shown.push_back(item->IsSeparator() ? "-" : item->GetItemLabelText().ToStdString());
        EXPECT_EQ(shown, std::vector<std::string>(c.menu.begin(), c.menu.end()));
        EXPECT_EQ(list->SelectedPaths().size(), c.selected.size());
    }
    // The ".." row among the selection, or nothing selected: no menu, and no entries for its commands.
    Select({"..", "a.txt"});
    EXPECT_EQ(std::unique_ptr<wxMenu>(list->BuildContextMenu()), nullptr);
    EXPECT_TRUE(list->SelectedPaths().IsEmpty());
    Select({});
    EXPECT_EQ(std::unique_ptr<wxMenu>(list->BuildContextMenu()), nullptr);

    // Its load items hand the first entry of the menu on, not what is selected later.
    Select({"b.txt", "a.txt"});
    // The menu is built while both files are selected and its command runs after the selection has
    // moved to the folder. Offset 1 from the first load id means the second pane, and a.txt is
    // sent although b.txt was named first in Select.
    std::unique_ptr<wxMenu> menu(list->BuildContextMenu());
    Select({"inner"});
    Command(placeListCtrl::kLoadMenuFirstId + 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first, static_cast<int>(PlacesLoadTarget::Pane2));
    EXPECT_EQ(sent[0].second, Projects() + "/a.txt");
}

TEST_F(PlacesFileList, DeletingAsksOnceAndTakesTheEntriesFromDiskAndList)
{
    Select({"a.txt"});
    // The menu is built after each selection even though it is not shown, because building it is
    // what gathers the entries its commands work on.
    std::unique_ptr<wxMenu> menu(list->BuildContextMenu());
    {
        // The braces end this recorder, which answers No, before the next one that answers Yes is
        // made.
        vdtest::RecordingPrompt no(wxID_NO);
        Command(placeListCtrl::ID_DELETE);
        EXPECT_EQ(no.asked, 1);
        EXPECT_EQ(no.caption, L"Confirm deleting file");
        EXPECT_EQ(no.message, L"Do you really want to delete the file \"a.txt\" ?");
    }
    EXPECT_TRUE(fs::exists(Root() / "a.txt"));
    // A folder with something nested inside can only go if the deletion works recursively.
    fs::create_directories(Root() / "full" / "deep");
    std::ofstream(Root() / "full" / "deep" / "x") << "x";
    Relist();
    // Three entries, a folder among them, share one question that gives their number instead of
    // their names.
    Select({"a.txt", "b.txt", "full"});
    menu.reset(list->BuildContextMenu());
    {
        vdtest::RecordingPrompt yes(wxID_YES);
        Command(placeListCtrl::ID_DELETE);
        EXPECT_EQ(yes.asked, 1) << "one question, and no error";
        EXPECT_EQ(yes.message, L"Do you really want to delete these (3) items?");
        EXPECT_EQ(yes.caption, L"Confirm deleting more files");
    }
    EXPECT_FALSE(fs::exists(Root() / "a.txt"));
    EXPECT_FALSE(fs::exists(Root() / "full"));
    EXPECT_TRUE(fs::exists(Root() / "inner"));
    EXPECT_EQ(RowOf("b.txt"), -1);
    EXPECT_GE(RowOf("inner"), 0);
    // A folder: the question names it and what it holds.
    Select({"inner"});
    menu.reset(list->BuildContextMenu());
    vdtest::RecordingPrompt no(wxID_NO);
    Command(placeListCtrl::ID_DELETE);
    EXPECT_EQ(no.message, L"Do you really want to delete the folder \"inner\" and everything that it contains?");
    EXPECT_EQ(no.caption, L"Confirm deleting folder");
}

// A link is deleted as itself: one that points nowhere goes too, and one to a folder leaves the folder whole.
TEST_F(PlacesFileList, DeletingALinkTakesTheLinkAndLeavesItsTarget)
{
    // Both links have relative targets, which resolve from the folder that holds the link:
    // gone.txt does not exist, and inner does.
    fs::create_symlink("gone.txt", Root() / "dangling");
    std::ofstream(Root() / "inner" / "kept.txt") << "kept";
    fs::create_directory_symlink("inner", Root() / "to-inner");
    Relist();
    for (const char* link : {"dangling", "to-inner"}) {
        SCOPED_TRACE(link);
        Select({link});
        std::unique_ptr<wxMenu> menu(list->BuildContextMenu());
        vdtest::RecordingPrompt yes(wxID_YES);
        Command(placeListCtrl::ID_DELETE);
        EXPECT_EQ(yes.asked, 1) << "one question, and no error";
        // Even the link to a folder is announced as a file, since the link is what goes.
        EXPECT_EQ(yes.caption, L"Confirm deleting file");
        // fs::exists follows links and would be false for the dangling one even if it were still
        // there, so the link itself is examined.
        EXPECT_FALSE(fs::is_symlink(fs::symlink_status(Root() / link)));
        EXPECT_EQ(RowOf(link), -1);
    }
    EXPECT_TRUE(fs::exists(Root() / "inner" / "kept.txt"));
}

TEST_F(PlacesFileList, NewEntriesTakeFreeNamesAndAreNamedByTyping)
{
    // With the plain name and the one ending in 0 taken, the next free folder name ends in 1. For
    // files a folder of the same name does not count as taken, so the plain New File is still
    // proposed, and making it fails further down.
    fs::create_directories(Root() / "New Folder");
    fs::create_directories(Root() / "New Folder0");
    fs::create_directories(Root() / "New File"); // a folder: no file of that name
    // The name is an output: it receives the chosen name, and stays as it was when the folder
    // passed in is empty.
    wxString name = "unchanged";
    EXPECT_EQ(list->CheckDuplicateDir(Projects(), name), Projects() + "/New Folder1");
    EXPECT_EQ(name, "New Folder1");
    EXPECT_EQ(list->CheckDuplicateFile(Projects(), name), Projects() + "/New File");
    EXPECT_EQ(name, "New File");
    name = "unchanged";
    EXPECT_EQ(list->CheckDuplicateDir("", name), "");
    EXPECT_EQ(name, "unchanged");

    // A new folder is made and its name cell opens; what is typed and Enter name it on disk.
    Relist();
    Command(placeListCtrl::ID_NEW_FOLDER);
    ASSERT_TRUE(fs::is_directory(Root() / "New Folder1"));
    wxTextCtrl* edit = list->GetEditControl();
    ASSERT_NE(edit, nullptr) << "the new folder's name is being edited";
    EXPECT_EQ(edit->GetValue(), "New Folder1");
    // With no window manager the keys go to the window under the pointer.
    ASSERT_TRUE(PumpListUntil([&] { return edit->IsShownOnScreen(); }));
    // These are real key strokes sent through the display, so the edit field must be on screen
    // before they are typed.
    wxUIActionSimulator keys;
    keys.MouseMove(edit->GetScreenRect().GetLeftTop() + wxPoint(4, 4));
    PumpList();
    edit->SetFocus();
    // With the proposed name selected, the typed text replaces it instead of being added to it.
    edit->SelectAll();
    keys.Text("made");
    // The keys arrive one by one. Enter must wait for the whole word, or a half-typed name would
    // be given to the folder.
    ASSERT_TRUE(PumpListUntil([&] { return edit->GetValue() == "made"; })) << edit->GetValue();
    keys.Char(WXK_RETURN);
    // Closing the field and renaming on disk are both awaited, as the checks below need both.
    PumpListUntil([&] { return !list->GetEditControl() && fs::exists(Root() / "made"); });
    EXPECT_TRUE(fs::is_directory(Root() / "made"));
    EXPECT_FALSE(fs::exists(Root() / "New Folder1"));
    const long row = RowOf("made");
    ASSERT_GE(row, 0);
    wxString path;
    // The stored full path must follow the rename, or later commands on this row would use a path
    // that is gone.
    list->GetCellContentsString(row, placeListCtrl::kFullPath, path);
    EXPECT_EQ(path, Projects() + "/made") << "the row answers for the renamed folder";

    // The folder named like the new file makes its creation fail: nothing is made, nothing edited.
    Command(placeListCtrl::ID_NEW_FILE);
    EXPECT_TRUE(fs::is_directory(Root() / "New File"));
    EXPECT_EQ(list->GetEditControl(), nullptr);
    // A new file the same way; Escape keeps the name it was made with.
    fs::remove(Root() / "New File");
    Command(placeListCtrl::ID_NEW_FILE);
    EXPECT_TRUE(fs::is_regular_file(Root() / "New File"));
    ASSERT_NE(list->GetEditControl(), nullptr);
    // The field is fetched anew on each try: edit still points at the control of the first edit,
    // which has ended.
    ASSERT_TRUE(PumpListUntil([&] { return list->GetEditControl() && list->GetEditControl()->IsShownOnScreen(); }));
    keys.MouseMove(list->GetEditControl()->GetScreenRect().GetLeftTop() + wxPoint(4, 4));
    PumpList();
    list->GetEditControl()->SetFocus();
    keys.Char(WXK_ESCAPE);
    PumpListUntil([&] { return !list->GetEditControl(); });
    EXPECT_EQ(list->GetEditControl(), nullptr);
    EXPECT_TRUE(fs::is_regular_file(Root() / "New File"));
}

TEST_F(PlacesFileList, ARenameStaysInTheFolderAndTakesNoNameInUse)
{
    // The refused names come first because each of them needs a.txt still in place; the one
    // allowed rename takes it away and so must be last. Refused are names in use by a folder or a
    // file, a name with a slash, the parent folder and an empty name.
    const struct {
        const char* to;
        bool allowed;
    } cases[] = {{"inner", false}, {"b.txt", false}, {"x/y", false}, {"..", false}, {"", false},
                 {"renamed.txt", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.to);
        Relist();
        const long row = RowOf(fs::exists(Root() / "a.txt") ? "a.txt" : "renamed.txt");
        ASSERT_GE(row, 0);
        // The end of an edit is imitated by its event, which carries the row and the new text, so
        // no typing is needed. The handler refuses a name by vetoing the event.
        wxListEvent edit(wxEVT_LIST_END_LABEL_EDIT, list->GetId());
        edit.SetEventObject(list);
        edit.m_itemIndex = row;
        edit.m_item.m_itemId = row;
        edit.m_item.SetText(c.to);
        list->GetEventHandler()->ProcessEvent(edit);
        EXPECT_EQ(edit.IsAllowed(), c.allowed);
        EXPECT_EQ(fs::exists(Root() / "a.txt"), !c.allowed);
    }
    // The first letter of the original content shows that the file itself was moved and not made
    // anew.
    EXPECT_EQ(std::ifstream(Root() / "renamed.txt").get(), 'a');
    EXPECT_TRUE(fs::is_directory(Root() / "inner"));
}

TEST_F(PlacesFileList, ADoubleClickLoadsAFileIntoTheFirstEmptyPaneOrWalksIntoAFolder)
{
    const wxString file = Projects() + "/a.txt";
    // The first empty pane that the session has is taken. With panes 1 and 2 full, mode 3 loads
    // nothing although the third is marked empty, while mode 4 loads into pane 3. Modes 0, 1 and 9
    // load no file even with all three marked empty.
    const struct {
        int mode;
        std::vector<bool> empty;
        int pane; // 0: nothing is loaded
    } cases[] = {
        {3, {false, true, true}, 2}, {3, {false, false, true}, 0}, {4, {false, false, true}, 3},
        {5, {true, true, true}, 1},  {8, {false, true, true}, 2},  {1, {true, true, true}, 0},
        {9, {true, true, true}, 0},  {0, {true, true, true}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode));
        mode = c.mode;
        empty = c.empty;
        // Requests from the case before must not count in this one.
        sent.clear();
        Select({"a.txt"});
        wxListEvent activate(wxEVT_LIST_ITEM_ACTIVATED, list->GetId());
        activate.SetEventObject(list);
        activate.m_itemIndex = RowOf("a.txt");
        list->GetEventHandler()->ProcessEvent(activate);
        PumpList();
        if (c.pane) {
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0].first, c.pane);
            EXPECT_EQ(sent[0].second, file);
        } else {
            EXPECT_TRUE(sent.empty());
        }
        // Activating a file leaves the listed folder as it was, whether or not the file was
        // loaded.
        EXPECT_EQ(list->GetListPath(), Projects());
    }
    mode = 3;
    sent.clear();
    Select({"inner"});
    // The answer is false for a folder, although the list has moved into it.
    EXPECT_FALSE(list->OpenSelected());
    EXPECT_EQ(list->GetListPath(), Projects() + "/inner");
    EXPECT_TRUE(sent.empty()) << "a folder is walked into, not loaded";
}

} // namespace
