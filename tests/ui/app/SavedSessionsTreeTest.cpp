// The saved-sessions tree in the main frame: loading by double click, group and selection (with the offer to
// close what is open), the context menu and its commands, label editing and deleting; after each change the
// configuration file, read by a new store, holds it.
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "app/ui/MainFrameDockedPanes.h"
#include "app/ui/MainFrameSessionNotebook.h"
#include "MainFrameFixture.h"
#include "PropertiesDriver.h"
#include "ThemedScreenshots.h"
#include "commands/CommandIds.h"
#include "session/SessionDetails.h"
#include "session/SessionProp.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "sessionframe/ui/SessionPage.h"
#include "sessionframe/ui/SessionProperties.h"
#include "sessionframe/ui/SessionTreeCtrl.h"
#include "sessionframe/ui/TextIgnoreOptions.h"
#include "text/ui/AddModifyIgnoreRuleDlg.h"
#include "text/ui/IgnoreRulesListCtrl.h"
#include "support/DefaultThemes.h"
#include "support/ModalAnswers.h"
#include "support/TempDir.h"

namespace vdtest {
namespace {

using Tree = vdxSessionTreeCtrl;

// Drives the tree through its own event handler instead of a real mouse or popup. A test stores
// node strings with StartWith(), right-clicks to set the selection and build the menu, sends a
// command with Choose(), and reads the result from the open sessions, the nodes and OnDisk(). A
// stored session is a line of fields split by semicolons: in "u1;One;3;/t/a;/t/b" field 1 is the
// UUID, 2 the name, 3 the mode, 4 and 5 the two paths. A group is its name followed by its
// sessions, each after a caret; a bare name is an empty group.
class SavedSessionsTreeTest : public MainFrameTest {
protected:
    // Call it once per frame. A test that loops over rows has to destroy the frame before it calls
    // this again.
    void StartWith(const std::vector<wxString>& nodes)
    {
        wxArrayString stored;
        for (const wxString& node : nodes)
            stored.push_back(node);
        // The nodes go into the configuration before the frame exists, because the tree fills
        // itself from there as the frame starts.
        vdConfig::Instance()->SetSessionProperty(stored);
        StartFrame();
        tree_ = frame_->DockedPanes().GetSessionTree();
        // The tree's page is shown, so that its nodes have places to click on.
        auto* side = dynamic_cast<wxAuiNotebook*>(tree_->GetParent());
        side->SetSelection(side->GetPageIndex(tree_));
        Pump();
    }
    // Searches both levels in display order, a group before its own sessions, and returns the
    // first node with that label, so labels in a test should be distinct. Without a match the
    // returned id is not IsOk(), which tests use to show that a node is gone.
    wxTreeItemId Node(const wxString& label) const
    {
        wxTreeItemIdValue cookie;
        for (wxTreeItemId top = tree_->GetFirstChild(tree_->GetRootItem(), cookie); top.IsOk();
             top = tree_->GetNextChild(tree_->GetRootItem(), cookie)) {
            if (tree_->GetItemText(top) == label)
                return top;
            // The inner walk has a cookie of its own; sharing the outer one would lose the place
            // among the top-level nodes.
            wxTreeItemIdValue inner;
            for (wxTreeItemId s = tree_->GetFirstChild(top, inner); s.IsOk(); s = tree_->GetNextChild(top, inner))
                if (tree_->GetItemText(s) == label)
                    return s;
        }
        return wxTreeItemId();
    }
    wxPoint At(const wxString& label) const
    {
        const wxTreeItemId id = Node(label);
        // A bounding rectangle exists only for an item in view, so the node is scrolled to, and
        // its group opened, first.
        tree_->EnsureVisible(id);
        wxRect rect;
        // Passing true limits the rectangle to the label text, so its middle hits the label and
        // not the empty rest of the row. A rectangle at (20, 40) of 30 by 16 gives (35, 48).
        EXPECT_TRUE(tree_->GetBoundingRect(id, rect, true)) << label;
        return rect.GetPosition() + wxSize(rect.width / 2, rect.height / 2);
    }
    void DoubleClick(const wxString& label)
    {
        // A hand-made event does not move the selection as a real first click would, so the node
        // is selected here before the event is sent.
        tree_->UnselectAll();
        tree_->SelectItem(Node(label));
        wxMouseEvent click(wxEVT_LEFT_DCLICK);
        click.SetPosition(At(label));
        click.SetEventObject(tree_);
        tree_->GetEventHandler()->ProcessEvent(click);
        Pump();
    }
    // A right click on the node (or on empty space for an empty label) and the menu it shows.
    std::unique_ptr<wxMenu> RightClick(const wxString& label = {})
    {
        // The point for empty space is 5 pixels in from the left and bottom edges, which is below
        // the last node only while the nodes do not fill the tree's height.
        const wxPoint pt = label.empty() ? wxPoint(5, tree_->GetClientSize().y - 5) : At(label);
        // The menu is built but not popped up, so no modal loop starts. Building it also updates
        // the selection, which the command sent later works on; that is why many tests call this
        // and drop the menu. The result is null where the tree offers no menu.
        return std::unique_ptr<wxMenu>(tree_->BuildContextMenu(pt));
    }
    void Choose(int id)
    {
        // The command goes straight to the tree by id, so the menu it came from need not be alive.
        // The target is whatever the last RightClick() or SelectItem() left selected.
        wxCommandEvent command(wxEVT_MENU, id);
        command.SetEventObject(tree_);
        tree_->GetEventHandler()->ProcessEvent(command);
        Pump();
    }
    // A submenu counts as one entry with its own id. Since separators are left out, an index here
    // can be lower than the position FindItemByPosition() takes for the same item.
    static std::vector<int> Ids(const wxMenu& menu)
    {
        std::vector<int> ids;
        for (const wxMenuItem* item : menu.GetMenuItems())
            if (!item->IsSeparator())
                ids.push_back(item->GetId());
        return ids;
    }
    static wxArrayString OnDisk()
    {
        // Dropping the store makes the next Instance() load the file, so a change that lives only
        // in memory does not show. Fetch vdConfig::Instance() again after this call; do not keep
        // an earlier pointer.
        vdConfig::Cleanup();
        return vdConfig::Instance()->SessionProperty();
    }
    std::vector<wxString> Titles() const
    {
        std::vector<wxString> titles;
        for (int i = 0; i < frame_->GetSessionsCount(); ++i)
            titles.push_back(Session(i)->GetTitle());
        return titles;
    }

    // Belongs to the frame's windows, so it is stale after DestroyFrame() until StartWith() sets
    // it again.
    Tree* tree_ = nullptr;
};

TEST_F(SavedSessionsTreeTest, DoubleClickOpensASessionAndTheNodeFollowsItsNewUuid)
{
    StartWith({"u1;One;3;/t/a;/t/b", "G^u2;Two;3;/t/c;/t/d"});
    DoubleClick("G");
    EXPECT_EQ(frame_->GetSessionsCount(), 0); // groups open from the menu only
    DoubleClick("One");
    ASSERT_EQ(frame_->GetSessionsCount(), 1);
    EXPECT_EQ(Session(0)->GetTitle(), "One");
    // No open session holds "u1" yet, so the first load keeps the saved UUID.
    EXPECT_EQ(Session(0)->m_uuid, "u1");
    // Opened again, the copy is a session of its own and the saved node takes its UUID, on disk too.
    DoubleClick("One");
    ASSERT_EQ(frame_->GetSessionsCount(), 2);
    const wxString copy = Session(1)->m_uuid;
    EXPECT_NE(copy, "u1");
    EXPECT_EQ(SessionStringField(tree_->GetNodeProp(Node("One")), 1), copy);
    EXPECT_EQ(SessionStringField(OnDisk()[0], 1), copy);

    // "Two" has to meet a full notebook, so the remaining places are filled with plain text
    // sessions first.
    while (frame_->GetSessionsCount() < kMaxLoadedSessions)
        Open(3);
    // The message is modal and appears inside the double click, so the object that answers it has
    // to exist before that.
    ModalAnswers ok(wxID_OK);
    DoubleClick("Two");
    EXPECT_EQ(ok.shown, 1); // the limit message
    EXPECT_EQ(frame_->GetSessionsCount(), kMaxLoadedSessions);
}

// A session opened from its node, by a double click or the menu's load, compares at once, as one opened from the
// command line does, unless the settings launch that kind of compare by hand; a group's sessions wait for Go.
TEST_F(SavedSessionsTreeTest, ASessionOpenedFromItsNodeComparesAtOnceUnlessComparesAreManual)
{
    // refreshes is the number of compares expected right after opening: 1 when it starts by
    // itself, 0 when it waits. The third row sets only the file flag on a folder session and still
    // expects 1, which shows that each flag governs its own kind.
    struct Row {
        const char* name;
        const char* node; // the node opened: "Text" (mode 3) or "Folders" (mode 1)
        bool manualFiles, manualFolders, byMenu;
        int refreshes;
    };
    const Row rows[] = {
        {"text", "Text", false, false, false, 1},
        {"text, files compared by hand", "Text", true, false, false, 0},
        {"folders, only files by hand", "Folders", true, false, false, 1},
        {"folders compared by hand", "Folders", false, true, false, 0},
        {"text from the menu", "Text", false, false, true, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        StartWith({"u1;Text;3;/t/a;/t/b", "u2;Folders;1;/t/c;/t/d", "G^u3;Three;3;/t/e;/t/f"});
        // Set after StartWith() and before the node is opened, since the load reads them. Both
        // flags are written for each row, so none carries over from the row before.
        vdConfig::Instance()->SetManualFileCompare(row.manualFiles);
        vdConfig::Instance()->SetManualFolderCompare(row.manualFolders);
        if (row.byMenu) {
            // The right click adds to a selection that exists, so it is cleared first; otherwise
            // the menu could become the one for several nodes.
            tree_->UnselectAll();
            tree_->SelectItem(Node(row.node));
            ASSERT_TRUE(RightClick(row.node));
            Choose(Tree::kLoadSession);
        } else {
            DoubleClick(row.node);
        }
        ASSERT_EQ(frame_->GetSessionsCount(), 1);
        EXPECT_EQ(Session(0)->m_refreshes, row.refreshes);
        ASSERT_TRUE(RightClick("G"));
        {
            // With a session open, loading a group asks whether to close it. Answering No keeps it
            // as Session(0) and makes the group's session Session(1).
            ModalAnswers keep(wxID_NO); // the open session stays
            Choose(Tree::kLoadGroup);
        }
        ASSERT_EQ(frame_->GetSessionsCount(), 2);
        EXPECT_EQ(Session(1)->m_refreshes, 0) << "a group's session waits for Go";
        // The next row starts a frame and a store of its own, so both are torn down here.
        DestroyFrame();
        vdConfig::Cleanup();
    }
}

// The tree with the program's own session pages in place of the stand-ins.
class SavedRealSessionsTreeTest : public SavedSessionsTreeTest {
protected:
    // Both steps come before StartWith(): the maker has to be in place when the first session is
    // created, and the real pages draw with the themes.
    SavedRealSessionsTreeTest()
    {
        VeldaneXFrame::SetSessionMaker(&MainFrameSessionNotebook::MakeSessionPage);
        StartDefaultThemes();
    }
    ~SavedRealSessionsTreeTest() override
    {
        // The base destructor runs only after this body, so the frame is destroyed here by hand.
        // Left to the base, the pages would outlive the theme library that the next line shuts
        // down.
        DestroyFrame();
        kortaThemes::ThemeLibrary::Done();
    }
};

// A saved text pair double-clicked in the tree is compared there and then: its difference shows without Go.
TEST_F(SavedRealSessionsTreeTest, ADoubleClickedTextPairComparesAndShowsItsDifference)
{
    // The two files share their first line and differ in the second, so a finished compare has to
    // report them as readable, not empty and not the same.
    TempDir dir("saved-pair");
    const std::string a = dir.write("a.txt", "same\nleft\n").string();
    const std::string b = dir.write("b.txt", "same\nright\n").string();
    StartWith({wxString::FromUTF8("u1;Pair;3;" + a + ";" + b)});
    DoubleClick("Pair");
    ASSERT_EQ(frame_->GetSessionsCount(), 1);
    auto* page = dynamic_cast<vdSessionPage*>(frame_->GetNotebook()->GetPage(0));
    ASSERT_NE(page, nullptr);
    vdMDIChildFrame* session = page->GetSessionFrame();
    // The compare runs on while events are handled, so the test pumps until it ends. A session
    // that has not started is neither in progress nor running either, so the completed flag is
    // what tells finished from not yet begun.
    ASSERT_TRUE(PumpUntil([session] {
        return !session->IsInProgress() && !session->IsCompareRunning() && session->m_bComparisonCompleted;
    })) << "no compare ran";
    // All three start as the value the checks reject, so an outcome that is not filled in fails
    // the test.
    bool cannotOpen = true, nothing = true, same = true;
    page->GetCompareOutcome(cannotOpen, nothing, same);
    EXPECT_FALSE(cannotOpen);
    EXPECT_FALSE(nothing);
    EXPECT_FALSE(same) << "the pair differs in its second line";
}

// A session opened from the tree carries its mode's picture on its tab, the one a new session of that mode has.
TEST_F(SavedSessionsTreeTest, ASessionOpenedFromTheTreeShowsItsModesPictureOnItsTab)
{
    StartWith({"u1;Text;3;/t/a;/t/b", "u2;Folders;1;/t/c;/t/d", "u3;Bytes;5;/t/e;/t/f", "u4;Rows;8;/t/g;/t/h"});
    wxAuiNotebook* tabs = frame_->GetNotebook();
    // Two tabs can hold separate bitmap objects with the same picture, so the colour bytes are
    // compared. wxImage keeps three bytes per pixel, so a 16 by 16 picture gives 768; the length
    // is passed because the data may contain zero bytes.
    const auto pixels = [](const wxBitmap& picture) {
        const wxImage image = picture.ConvertToImage();
        return std::string(reinterpret_cast<const char*>(image.GetData()),
                           static_cast<std::size_t>(image.GetWidth()) * image.GetHeight() * 3);
    };
    const std::pair<const char*, int> cases[] = {{"Text", 3}, {"Folders", 1}, {"Bytes", 5}, {"Rows", 8}};
    for (const auto& [label, mode] : cases) {
        SCOPED_TRACE(label);
        // A new session of the mode is opened as the model. It and the loaded one each land on the
        // last tab in turn, which is why both pictures are read from the last page.
        ASSERT_NE(Open(mode), nullptr);
        const wxBitmap made = tabs->GetPageBitmap(tabs->GetPageCount() - 1);
        ASSERT_TRUE(made.IsOk());
        DoubleClick(label);
        const wxBitmap loaded = tabs->GetPageBitmap(tabs->GetPageCount() - 1);
        // Makes sure the last tab is now the loaded one; if nothing had opened, the new session's
        // picture would be compared with itself.
        ASSERT_EQ(Session(static_cast<int>(tabs->GetPageCount()) - 1)->GetTitle(), label);
        ASSERT_TRUE(loaded.IsOk()) << "the loaded tab has no picture";
        EXPECT_EQ(pixels(loaded), pixels(made));
    }
}

TEST_F(SavedSessionsTreeTest, LoadingAGroupOffersToCloseTheOpenSessionsThroughTheirCloseCommand)
{
    // answer is the reply to the offer to close what is open, titles the sessions expected
    // afterwards in order, and savePrompts how often the open session should have asked to be
    // saved. Only Yes leads to a save prompt; No adds the group behind the open session, and
    // Cancel loads nothing.
    struct Row {
        int answer;
        bool saveAnswer; // what the open session's save prompt answers
        std::vector<wxString> titles;
        int savePrompts;
    };
    const Row rows[] = {
        {wxID_YES, true, {"Two", "Three"}, 1},
        {wxID_YES, false, {"Open"}, 1}, // the user kept the session: nothing loads
        {wxID_NO, true, {"Open", "Two", "Three"}, 0},
        {wxID_CANCEL, true, {"Open"}, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.answer);
        StartWith({"G^u2;Two;3;/t/c;/t/d^u3;Three;3;/t/e;/t/f"});
        TestSessionFrame* open = Open(3, "/t/x", "/t/y");
        open->SetTitle("Open");
        open->m_saveAnswer = row.saveAnswer;
        const auto menu = RightClick("G");
        ASSERT_TRUE(menu);
        {
            // Its scope ends before the frame is destroyed, so it counts only the question raised
            // by the load.
            ModalAnswers answer(row.answer);
            Choose(Tree::kLoadGroup);
            EXPECT_EQ(answer.shown, 1);
        }
        // Closing and loading may need several rounds of events. The result of the wait is ignored
        // on purpose: the comparison after it fails with both lists printed.
        PumpUntil([&] { return Titles() == row.titles; });
        EXPECT_EQ(Titles(), row.titles);
        // After Yes with the save accepted the session has been closed and the pointer is no
        // longer valid, so its counter is read only in the other rows.
        if (row.answer != wxID_YES || !row.saveAnswer) {
            EXPECT_EQ(open->m_savePrompts, row.savePrompts);
        }
        DestroyFrame();
        vdConfig::Cleanup();
    }
}

TEST_F(SavedSessionsTreeTest, LoadingTheSelectionStopsAtTheLimitWithOneMessage)
{
    StartWith({"u1;One;3;/t/a;/t/b", "G^u2;Two;3;/t/c;/t/d^u3;Three;3;/t/e;/t/f"});
    // Leaves exactly two free places. "One" and "Two" take them, and the next session of the
    // selection meets the limit.
    for (int i = 0; i < kMaxLoadedSessions - 2; ++i)
        Open(3);
    tree_->UnselectAll();
    tree_->SelectItem(Node("One"));
    tree_->SelectItem(Node("G"));
    const auto menu = RightClick("Two"); // joins the selection of two
    ASSERT_TRUE(menu);
    EXPECT_EQ(Ids(*menu), (std::vector<int>{Tree::kLoadSelected, Tree::kDeleteSelected}));
    // The same answer serves both boxes: No to the offer keeps the open sessions, and the limit
    // message is merely dismissed.
    ModalAnswers answers(wxID_NO);
    Choose(Tree::kLoadSelected);
    EXPECT_EQ(answers.shown, 2); // the offer to close, then the limit once
    EXPECT_EQ(frame_->GetSessionsCount(), kMaxLoadedSessions);
    // The last two indexes are the places that were free, so this also proves the order: the
    // top-level session first, then the group's first one.
    EXPECT_EQ(Session(kMaxLoadedSessions - 2)->GetTitle(), "One");
    EXPECT_EQ(Session(kMaxLoadedSessions - 1)->GetTitle(), "Two");
}

TEST_F(SavedSessionsTreeTest, TheMenuOffersWhatTheNodeUnderThePointerAllows)
{
    StartWith({"u1;One;3;/t/a;/t/b", "G^u2;Two;3;/t/c;/t/d", "H^u3;Three;3;/t/e;/t/f"});
    using V = std::vector<int>;
    // The kinds in the order the submenu lists them; the same submenu is expected with and without
    // an open session.
    const V kinds{Tree::kNewTextSession, Tree::kNewBinaryFastSession, Tree::kNewBinarySmartSession,
                  Tree::kNewFolderSession, Tree::kNewTableSession};
    const auto onEmptySpace = RightClick();
    V ids = Ids(*onEmptySpace);
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_EQ(ids[0], Tree::kAddNewGroup);
    // The second entry is the submenu of new session kinds. Without an open session there is
    // nothing to add to a group or to save, so only two entries appear.
    ASSERT_TRUE(onEmptySpace->FindItemByPosition(1)->IsSubMenu());
    EXPECT_EQ(Ids(*onEmptySpace->FindItemByPosition(1)->GetSubMenu()), kinds);
    Open(3, "/t/x", "/t/y");
    const auto withSession = RightClick();
    ids = Ids(*withSession);
    ASSERT_EQ(ids.size(), 5u);
    // Index 3 is the submenu and is left out here; the next line checks its contents. It sits at
    // position 4 in the menu, because a separator before it takes a position but has no place in
    // Ids().
    EXPECT_EQ((V{ids[0], ids[1], ids[2], ids[4]}),
              (V{Tree::kAddNewGroup, Tree::kAddActiveToNewGroup, Tree::kAddAllToNewGroup, Tree::kSaveActive}));
    EXPECT_EQ(Ids(*withSession->FindItemByPosition(4)->GetSubMenu()), kinds);
    EXPECT_EQ(Ids(*RightClick("G")), (V{Tree::kLoadGroup, Tree::kRenameGroup, Tree::kAddActiveToGroup,
                                        Tree::kAddAllToGroup, Tree::kDeleteGroup}));
    // A session inside G may be copied into the other group only.
    const auto menu = RightClick("Two");
    // wxID_NONE marks the place of the submenu of groups. The list gives the expected number of
    // entries.
    const V sessionIds{Tree::kLoadSession, Tree::kRenameSession, wxID_NONE, Tree::kAddToNewGroup,
                       Tree::kSessionProperties, Tree::kDeleteSession};
    ids = Ids(*menu);
    ASSERT_EQ(ids.size(), sessionIds.size());
    // Position 3 is the entry at index 2 of Ids(), one further on because of the separator before
    // it.
    const wxMenuItem* sub = menu->FindItemByPosition(3);
    ASSERT_TRUE(sub->IsSubMenu());
    ASSERT_EQ(sub->GetSubMenu()->GetMenuItemCount(), 1u);
    EXPECT_EQ(sub->GetSubMenu()->FindItemByPosition(0)->GetItemLabelText(), "H");
    // The right click itself selected the node, which is what the commands of the menu then act
    // on.
    EXPECT_TRUE(tree_->IsSelected(Node("Two")));
    // A top-level session may be copied into either group.
    EXPECT_EQ(Ids(*RightClick("One")).size(), 6u);
}

TEST_F(SavedSessionsTreeTest, CopyingIntoAGroupWorksBeyondAHundredGroups)
{
    std::vector<wxString> nodes{"u1;One;3;/t/a;/t/b"};
    // Bare names make empty groups. With 120 of them the submenu needs more ids than a block of a
    // hundred would hold.
    for (int g = 0; g < 120; ++g)
        nodes.push_back(wxString::Format("Group %d", g));
    StartWith(nodes);
    const auto menu = RightClick("One");
    ASSERT_TRUE(menu);
    const wxMenu* groups = menu->FindItemByPosition(3)->GetSubMenu();
    ASSERT_TRUE(groups);
    ASSERT_EQ(groups->GetMenuItemCount(), 120u);
    // Every entry's id lies apart from the fixed commands.
    for (const wxMenuItem* item : groups->GetMenuItems())
        EXPECT_TRUE(menu->FindItem(item->GetId()) == item) << item->GetId();
    // "One" is in no group, so all groups are offered in tree order and entry 115 is "Group 115".
    Choose(groups->FindItemByPosition(115)->GetId());
    const std::list<stSessionProp_Instances> copied = tree_->GroupSessions(Node("Group 115"));
    ASSERT_EQ(copied.size(), 1u);
    const wxString uuid = SessionStringField(copied.front().strSessionProp, 1);
    // The copy gets a UUID of its own, so two saved nodes do not answer to the same session.
    EXPECT_NE(uuid, "u1");
    EXPECT_EQ(SessionStringField(copied.front().strSessionProp, 2), "One");
    EXPECT_EQ(tree_->GetNodeProp(Node("One")), "u1;One;3;/t/a;/t/b"); // the source stays
    // "One" is stored at index 0, so group g is at g + 1 and group 115 at 116. Now that it holds a
    // session, its entry is no longer a bare name.
    EXPECT_EQ(OnDisk()[116], "Group 115^" + copied.front().strSessionProp);
}

TEST_F(SavedSessionsTreeTest, LabelEditsRenameSessionsAndGroupsAndRefuseEmptyNames)
{
    StartWith({"G^u2;Two;3;/t/c;/t/d^u3;Three;3;/t/e;/t/f"});
    TestSessionFrame* open = Open(3);
    // Sharing the UUID ties this open session to the saved "Three", so the rename has to reach its
    // title as well.
    open->m_uuid = "u3";
    // Sends the event the control raises when an in-place edit ends. Such an event is allowed
    // unless a handler vetoes it, so a false result means the tree refused the new label.
    const auto endEdit = [&](const wxString& label, const wxString& text, bool cancelled) {
        wxTreeEvent edit(wxEVT_TREE_END_LABEL_EDIT, tree_, Node(label));
        edit.SetLabel(text);
        edit.SetEditCanceled(cancelled);
        tree_->GetEventHandler()->ProcessEvent(edit);
        return edit.IsAllowed();
    };
    EXPECT_FALSE(endEdit("Three", "", true));
    EXPECT_FALSE(endEdit("Three", "", false));
    EXPECT_EQ(OnDisk()[0], "G^u2;Two;3;/t/c;/t/d^u3;Three;3;/t/e;/t/f");
    // The name holds both separators of the stored form. It can be read back whole only if they
    // are escaped on writing.
    EXPECT_TRUE(endEdit("Three", "Third; ^new", false));
    EXPECT_EQ(open->GetTitle(), "Third; ^new");
    EXPECT_TRUE(endEdit("G", "Group^;renamed", false));
    const stSavedListItem group = ReadSavedListItem(OnDisk()[0]);
    EXPECT_EQ(group.sName, "Group^;renamed");
    ASSERT_EQ(group.sessions.size(), 2u);
    EXPECT_EQ(SessionStringField(group.sessions[1], 2), "Third; ^new");
    // Field 4 is the first path. Finding it there shows that the semicolon in the name did not
    // push the later fields along.
    EXPECT_EQ(SessionStringField(group.sessions[1], 4), "/t/e");
}

TEST_F(SavedSessionsTreeTest, DeletingTheSelectionTakesGroupsWithTheirSessions)
{
    StartWith({"u1;One;3;/t/a;/t/b", "G^u2;Two;3;/t/c;/t/d^u3;Three;3;/t/e;/t/f", "H^u4;Four;3;/t/g;/t/h"});
    // A session and its own group selected together, in either order, go once.
    tree_->UnselectAll();
    tree_->SelectItem(Node("Two"));
    tree_->SelectItem(Node("G"));
    // Right-clicking "One" adds it to the two nodes selected already, so three nodes are deleted
    // and only "H" is left.
    RightClick("One");
    Choose(Tree::kDeleteSelected);
    // This wxArrayString constructor copies from a plain array. The temporary vector lives until
    // the whole expression ends, long enough for the copy.
    EXPECT_EQ(OnDisk(), wxArrayString(1, std::vector<wxString>{"H^u4;Four;3;/t/g;/t/h"}.data()));
    // The last session of a group leaves the group, empty, in place.
    RightClick("Four");
    Choose(Tree::kDeleteSession);
    EXPECT_EQ(OnDisk(), wxArrayString(1, std::vector<wxString>{"H"}.data()));
    EXPECT_FALSE(tree_->ItemHasChildren(Node("H")));
    RightClick("H");
    Choose(Tree::kDeleteGroup);
    EXPECT_TRUE(OnDisk().empty());
    // A tree with nothing saved shows one placeholder node instead. It is found by its translated
    // text and, as the next line shows, has no menu.
    EXPECT_EQ(tree_->GetNodeType(Node(_("No saved sessions"))), Tree::kPlaceholder);
    EXPECT_FALSE(RightClick(_("No saved sessions")));
}

TEST_F(SavedSessionsTreeTest, NewGroupsGoBeforeLastSessionsAndTakeAFreshUuidWhenSavedAlready)
{
    // "Last Sessions" is an ordinary group in the stored form, yet it has to remain the last node
    // when new groups are added.
    StartWith({"u1;One;3;/t/a;/t/b", "Last Sessions^u9;Nine;3;/t/c;/t/d"});
    TestSessionFrame* open = Open(3, "/t/x", "/t/y");
    open->m_uuid = "u1"; // opened from the saved "One"
    open->SetTitle("Again");
    // A right click on empty space, where the commands for a new group are offered.
    RightClick();
    Choose(Tree::kAddActiveToNewGroup);
    // Expected order: "One" at 0, the new group at 1, "Last Sessions" at 2.
    const wxArrayString disk = OnDisk();
    ASSERT_EQ(disk.size(), 3u);
    EXPECT_TRUE(disk[2].StartsWith("Last Sessions^"));
    const stSavedListItem group = ReadSavedListItem(disk[1]);
    ASSERT_EQ(group.sessions.size(), 1u);
    // "One" already holds "u1" in the tree, so the open session changes its own UUID and the new
    // entry carries the same one. The saved "One" is not touched, as the last check shows.
    EXPECT_NE(open->m_uuid, "u1");
    EXPECT_EQ(SessionStringField(group.sessions[0], 1), open->m_uuid);
    EXPECT_EQ(SessionStringField(group.sessions[0], 2), "Again");
    EXPECT_EQ(disk[0], "u1;One;3;/t/a;/t/b");

    // Saving the active session puts it after the last top-level session, before the groups.
    Open(3, "/t/p", "/t/q")->SetTitle("Saved");
    RightClick();
    Choose(Tree::kSaveActive);
    // "One" stays at index 0, so index 1 is the place right behind the last top-level session and
    // ahead of both groups.
    EXPECT_EQ(SessionStringField(OnDisk()[1], 2), "Saved");
}

TEST_F(SavedSessionsTreeTest, NewSessionsAreDefinedInTheDialogSavedAfterTheLastSessionAndOpened)
{
    StartWith({});
    {
        // The driver runs its script on the properties dialog when that opens. The dialog is modal
        // and runs inside Choose(), so the driver has to be created first and stay in scope.
        PropertiesDriver cancel([](Props& dlg) {
            dlg.SetSessionName("Dropped");
            PropertiesDriver::Click(dlg, Props::kIdCancel);
        });
        Choose(Tree::kNewTextSession);
        EXPECT_EQ(cancel.dialogs, 1);
        EXPECT_TRUE(OnDisk().empty());
        EXPECT_EQ(tree_->GetNodeType(Node(_("No saved sessions"))), Tree::kPlaceholder);
    }
    // image is the index of the node's picture in the tree. It equals the mode for the first four
    // kinds, while a table session has mode 8 and picture 9.
    struct Row {
        int command;
        int mode;
        int image;
    };
    const Row rows[] = {{Tree::kNewTextSession, 3, 3},        {Tree::kNewBinaryFastSession, 5, 5},
                        {Tree::kNewBinarySmartSession, 6, 6}, {Tree::kNewFolderSession, 1, 1},
                        {Tree::kNewTableSession, 8, 9}};
    for (int i = 0; i < static_cast<int>(std::size(rows)); ++i) {
        const Row& row = rows[i];
        const wxString name = wxString::Format("New %d", i);
        SCOPED_TRACE(name);
        PropertiesDriver ok([&](Props& dlg) {
            dlg.SetSessionName(name);
            PropertiesDriver::Click(dlg, Props::kIdOk);
        });
        Choose(row.command);
        const wxTreeItemId node = Node(name);
        ASSERT_TRUE(node.IsOk());
        EXPECT_EQ(tree_->GetItemImage(node), row.image);
        const wxString stored = tree_->GetNodeProp(node);
        // The mode is read from the stored string itself, so it is what a later load would see.
        EXPECT_EQ(vdSessionDetails::GetSessionType(stored.ToStdWstring(), nullptr), row.mode);
        // The session opened from it carries its UUID, so either finds the other.
        ASSERT_EQ(frame_->GetSessionsCount(), i + 1);
        EXPECT_EQ(Session(i)->m_uuid, SessionStringField(stored, 1));
        EXPECT_EQ(Session(i)->GetTitle(), name);
        // Sessions are appended behind each other and ahead of the group, so session i is entry i
        // of the file even after "G" has been added.
        EXPECT_EQ(OnDisk()[static_cast<size_t>(i)], stored);
        if (i == 0)
            tree_->AddGroup("G"); // later sessions still go after the last session, before the group
    }
    EXPECT_EQ(tree_->GetItemText(tree_->GetLastChild(tree_->GetRootItem())), "G");

    // The fast binary kind becomes smart when the user picks it; a sync session is a kind of its own.
    {
        // The command opens the page for the fast kind, mode 5; picking the other radio button has
        // to store mode 6.
        PropertiesDriver smart([](Props& dlg) {
            dlg.SetSessionName("Picked");
            dlg.m_radioSmartBinCompare->SetValue(true);
            PropertiesDriver::Click(dlg, Props::kIdOk);
        });
        Command(ID_SESSION_DEFINE_SESSION_BINARY_MODE);
        EXPECT_EQ(vdSessionDetails::GetSessionType(tree_->GetNodeProp(Node("Picked")).ToStdWstring(), nullptr), 6);
    }
    {
        // The script sets no name, so the session is saved under the one the dialog proposes. It
        // is stored as mode 7 but shares picture 1 with the folder sessions.
        PropertiesDriver sync([](Props& dlg) { PropertiesDriver::Click(dlg, Props::kIdOk); });
        Command(ID_SESSION_DEFINE_SESSION_FOLDER_SYNC);
        ASSERT_EQ(sync.dialogs, 1);
        const wxTreeItemId node = Node("Folder Sync Compare");
        ASSERT_TRUE(node.IsOk());
        EXPECT_EQ(vdSessionDetails::GetSessionType(tree_->GetNodeProp(node).ToStdWstring(), nullptr), 7);
        EXPECT_EQ(tree_->GetItemImage(node), 1);
    }

    // With the notebook full the new session is saved but not opened, quietly.
    while (frame_->GetSessionsCount() < kMaxLoadedSessions)
        Open(3);
    // This driver also collects the message boxes, so an empty list at the end proves that the
    // limit was not reported.
    PropertiesDriver full([](Props& dlg) {
        dlg.SetSessionName("Unopened");
        PropertiesDriver::Click(dlg, Props::kIdOk);
    });
    Command(ID_SESSION_DEFINE_SESSION_TABLE_MODE);
    EXPECT_TRUE(Node("Unopened").IsOk());
    EXPECT_EQ(frame_->GetSessionsCount(), kMaxLoadedSessions);
    EXPECT_TRUE(full.messages.empty());
}

TEST_F(SavedSessionsTreeTest, PropertiesOfASavedSessionRewriteItsNodeAndItsGroupsEntry)
{
    StartWith({"u1;One;3;/t/a;/t/b", "G^u2;Two;3;/t/c;/t/d^u3;Three;3;/t/e;/t/f"});
    {
        PropertiesDriver none([](Props& dlg) { PropertiesDriver::Click(dlg, Props::kIdOk); });
        RightClick("Three");
        Choose(Tree::kSessionProperties);
        EXPECT_EQ(none.dialogs, 0); // only while a session is open
    }
    Open(3, "/t/x", "/t/y");
    wxString groupShown;
    wxString fileShown;
    std::vector<wxString> messages;
    {
        // Presses OK three times in one run of the dialog. Tab stop 0 is refused first; then, with
        // the tab stop valid, a name of blanks is refused; the third press is accepted. The group
        // and file are read before anything is changed, so they show what the dialog was filled
        // with.
        PropertiesDriver edit([&](Props& dlg) {
            groupShown = dlg.m_txtGroupNameTMode->GetValue();
            fileShown = dlg.m_txtFileTMode[0]->GetValue();
            dlg.SetSessionName("Third");
            dlg.m_txtTabStopValue->SetValue("0");
            PropertiesDriver::Click(dlg, Props::kIdOk);
            dlg.m_txtTabStopValue->SetValue("4");
            dlg.SetSessionName("  ");
            PropertiesDriver::Click(dlg, Props::kIdOk);
            // A refused OK has to leave the dialog running, or the corrections below would go to a
            // closed one.
            EXPECT_TRUE(dlg.IsModal());
            dlg.SetSessionName("Third");
            dlg.m_txtFileTMode[1]->SetValue("/t/g");
            dlg.m_chkIgnoreCase->SetValue(true);
            PropertiesDriver::Click(dlg, Props::kIdOk);
        });
        RightClick("Three");
        Choose(Tree::kSessionProperties);
        EXPECT_EQ(edit.dialogs, 1);
        // Copied out because the driver and its list end with this block.
        messages = edit.messages;
    }
    EXPECT_EQ(groupShown, "G");
    EXPECT_EQ(fileShown, "/t/e");
    EXPECT_EQ(messages,
              (std::vector<wxString>{"Tab stop value should be greater than 0.", "Session name must not be blank."}));
    EXPECT_FALSE(Node("Three").IsOk());
    ASSERT_TRUE(Node("Third").IsOk());
    const wxArrayString disk = OnDisk();
    EXPECT_EQ(disk[0], "u1;One;3;/t/a;/t/b");
    const stSavedListItem group = ReadSavedListItem(disk[1]);
    ASSERT_EQ(group.sessions.size(), 2u);
    // The whole string is compared, so rewriting one session must leave its neighbour in the group
    // exactly as it was.
    EXPECT_EQ(group.sessions[0], "u2;Two;3;/t/c;/t/d");
    const wxString third = group.sessions[1];
    // The UUID stays the same through the edit; only what the user changed may differ.
    EXPECT_EQ(SessionStringField(third, 1), "u3");
    EXPECT_EQ(SessionStringField(third, 2), "Third");
    vdSessionDetails read(3, nullptr);
    read.StringToSession(third.ToStdWstring(), 3);
    EXPECT_EQ(read.GetFirstObject(), L"/t/e");
    EXPECT_EQ(read.GetSecondObject(), L"/t/g");
    EXPECT_EQ(read.m_nTabLength, 4);
    EXPECT_EQ(read.m_stTMSIgnoreOptions.m_bIgnoreCase, 1);

    // Cancel leaves the saved session as it was.
    PropertiesDriver cancel([](Props& dlg) {
        dlg.SetSessionName("Other");
        PropertiesDriver::Click(dlg, Props::kIdCancel);
    });
    RightClick("Third");
    Choose(Tree::kSessionProperties);
    EXPECT_EQ(cancel.dialogs, 1);
    // Compared with the entry read before the dialog was cancelled, so any rewrite of the group
    // would show.
    EXPECT_EQ(OnDisk()[1], disk[1]);
    EXPECT_TRUE(Node("Third").IsOk());
}

TEST_F(SavedSessionsTreeTest, PropertiesOfTheActiveSessionReachItsRecordTitleAndSavedNode)
{
    // OK and Run runs only a session whose files are there.
    TempDir files;
    const wxString c = wxString::FromUTF8(files.write("c.txt", "c").string());
    const wxString d = wxString::FromUTF8(files.write("d.txt", "d").string());
    StartWith({"G^u2;Two;3;" + c + ";" + d});
    RightClick("Two");
    Choose(Tree::kLoadSession);
    ASSERT_EQ(frame_->GetSessionsCount(), 1);
    TestSessionFrame* open = Session(0);
    // Later checks compare with this count, so they see only the refreshes the dialog causes.
    const int loaded = open->m_refreshes; // the compare its load starts
    wxString groupShown;
    // Builds a driver in the caller's own variable, so it lives until that block ends. The script
    // runs after this function has returned, which is why name and button are captured by copy;
    // groupShown belongs to the test and can be captured by reference.
    const auto rename = [&](const wxString& name, int button) {
        return PropertiesDriver([&groupShown, name, button](Props& dlg) {
            groupShown = dlg.m_txtGroupNameTMode->GetValue();
            dlg.SetSessionName(name);
            dlg.m_txtTabStopValue->SetValue("3");
            PropertiesDriver::Click(dlg, button);
        });
    };
    {
        PropertiesDriver ok = rename("Edited", Props::kIdOk);
        Command(ID_SESSION_PROPERTIES);
        EXPECT_EQ(ok.dialogs, 1);
    }
    EXPECT_EQ(groupShown, "G");
    EXPECT_EQ(open->GetTitle(), "Edited");
    EXPECT_EQ(open->GetSessionDetails()->m_nTabLength, 3);
    EXPECT_EQ(open->m_refreshes, loaded); // OK alone does not load the panes again
    EXPECT_TRUE(Node("Edited").IsOk());
    EXPECT_EQ(SessionStringField(ReadSavedListItem(OnDisk()[0]).sessions.at(0), 2), "Edited");
    {
        PropertiesDriver run = rename("Run", Props::kIdOkAndRun);
        Command(ID_SESSION_PROPERTIES);
    }
    // OK and Run has to start exactly one compare beyond the one from loading.
    EXPECT_EQ(open->m_refreshes, loaded + 1);
    EXPECT_TRUE(Node("Run").IsOk());

    // A session that is not saved shows no group, and no saved node changes.
    TestSessionFrame* unsaved = Open(3, "/t/x", "/t/y");
    // No saved node has this UUID, so the dialog finds neither a group to show nor a node to
    // rewrite.
    unsaved->m_uuid = "u9";
    const wxArrayString before = OnDisk();
    // A marker the dialog would not show: if the script did not run, this text would remain and
    // the check for an empty group would fail.
    groupShown = "not read";
    {
        PropertiesDriver ok = rename("Unsaved", Props::kIdOk);
        Command(ID_SESSION_PROPERTIES);
    }
    EXPECT_EQ(groupShown, "");
    EXPECT_EQ(unsaved->GetTitle(), "Unsaved");
    EXPECT_EQ(OnDisk(), before);
}

// The rules a saved session ignores are edited in its properties, written to the configuration file and read
// back whole by a new store, every kind of rule, texts holding the stored form's separators among them.
TEST_F(SavedSessionsTreeTest, IgnoreRulesEditedInTheDialogReachTheConfigurationWhole)
{
    StartWith({"u1;One;3;/t/a;/t/b", "G^u2;Two;3;/t/c;/t/d^u3;Three;3;/t/e;/t/f"});
    Open(3, "/t/x", "/t/y");
    // kind is the index in the rule dialog's choice: 0 starts with, 1 contains, 2 ends with, 3
    // between. Only the last uses to, so it is empty for the others.
    struct Entry {
        int kind;
        const wchar_t* from;
        const wchar_t* to;
    };
    // The second text holds the stored form's separators and a literal "%3B", which a careless
    // percent decoding would turn into a semicolon. The last has a leading space and a letter
    // outside ASCII, so trimming or a narrow conversion would show.
    const Entry entries[] = {{0, L"#", L""}, {1, L"a;b^c|d %3B", L""}, {2, L"\\", L""}, {3, L"/*", L"*/"},
                             {0, L" lead \u00e9", L""}};
    const auto addAll = [&](PropertiesDriver& driver, Props& dlg) {
        for (const Entry& e : entries) {
            // Set anew before each press of the add button, as that press opens the rule dialog
            // and runs the script. The entry is captured by copy.
            driver.ruleScript = [e](CAddModifyIgnoreRuleDlg& rule) {
                rule.m_IgnoreRulesCmbbx->SetSelection(e.kind);
                // Setting the selection in code raises no event, so the one a user's choice would
                // cause is sent by hand for the dialog to react to the kind.
                wxCommandEvent changed(wxEVT_CHOICE, CAddModifyIgnoreRuleDlg::kIdKind);
                changed.SetInt(e.kind);
                rule.m_IgnoreRulesCmbbx->GetEventHandler()->ProcessEvent(changed);
                rule.m_IgnoreFromEdit->SetValue(e.from);
                rule.m_IgnoreToEdit->SetValue(e.to);
                wxCommandEvent ok(wxEVT_BUTTON, CAddModifyIgnoreRuleDlg::kIdOk);
                rule.m_OKBtn->GetEventHandler()->ProcessEvent(ok);
            };
            PropertiesDriver::Click(dlg, dlg.m_btnAddRule->GetId());
        }
        // The old-form strings hold no tab width: the page offers the default one, so OK takes the page.
        EXPECT_EQ(dlg.m_txtTabStopValue->GetValue(), wxString::Format("%d", vdConfig::Instance()->TabStopValue()));
        PropertiesDriver::Click(dlg, Props::kIdOk);
        EXPECT_TRUE(driver.messages.empty());
    };
    for (const wxString label : {"One", "Three"}) {
        SCOPED_TRACE(label);
        // The script needs the driver it belongs to, which does not exist yet when the script is
        // written. The pointer is filled in right after construction, before Choose() opens the
        // dialog and runs the script.
        PropertiesDriver* self = nullptr;
        PropertiesDriver edit([&](Props& dlg) { addAll(*self, dlg); });
        self = &edit;
        RightClick(label);
        Choose(Tree::kSessionProperties);
        ASSERT_EQ(edit.dialogs, 1);
    }
    const wxArrayString disk = OnDisk();
    ASSERT_EQ(disk.size(), 2u);
    const stSavedListItem group = ReadSavedListItem(disk[1]);
    ASSERT_EQ(group.sessions.size(), 2u);
    EXPECT_EQ(group.sessions[0], "u2;Two;3;/t/c;/t/d");
    // One entry is a top-level session and the other sits inside a group, where the caret also
    // separates sessions, so both ways of storing are checked.
    for (const wxString& stored : {disk[0], group.sessions[1]}) {
        SCOPED_TRACE(stored);
        vdSessionDetails read(3, nullptr);
        read.StringToSession(stored.ToStdWstring(), 3);
        const stTMSIgnoreOptions& o = read.m_stTMSIgnoreOptions;
        // The first and the last entry are of the same kind and come back together, in the order
        // they were added.
        ASSERT_EQ(o.m_vsIgnoreBeginsWith.size(), 2u);
        EXPECT_EQ(o.m_vsIgnoreBeginsWith[0].wsFrom, L"#");
        EXPECT_EQ(o.m_vsIgnoreBeginsWith[1].wsFrom, L" lead \u00e9");
        ASSERT_EQ(o.m_vsIgnoreContains.size(), 1u);
        EXPECT_EQ(o.m_vsIgnoreContains[0].wsFrom, L"a;b^c|d %3B");
        ASSERT_EQ(o.m_vsIgnoreEndsWith.size(), 1u);
        EXPECT_EQ(o.m_vsIgnoreEndsWith[0].wsFrom, L"\\");
        ASSERT_EQ(o.m_vsIgnoreBetween.size(), 1u);
        EXPECT_EQ(o.m_vsIgnoreBetween[0].wsFrom, L"/*");
        EXPECT_EQ(o.m_vsIgnoreBetween[0].wsTo, L"*/");
        // The path still starts with a slash, so the rules did not disturb the fields holding the
        // paths.
        EXPECT_EQ(read.GetFirstObject().front(), L'/');
    }

    // Opened again, the list shows the stored rules by kind; the last one deleted stays deleted on disk.
    std::vector<wxString> rows;
    PropertiesDriver remove([&](Props& dlg) {
        for (unsigned i = 0; i < dlg.m_lstIgnoreRules->GetCount(); ++i)
            rows.push_back(dlg.m_lstIgnoreRules->GetString(i));
        // The list holds five rows, counted from 0, so 4 is the last: the rule for text between
        // two marks.
        dlg.m_lstIgnoreRules->SetSelection(4);
        PropertiesDriver::Click(dlg, dlg.m_btnDeleteRule->GetId());
        PropertiesDriver::Click(dlg, Props::kIdOk);
    });
    RightClick("One");
    Choose(Tree::kSessionProperties);
    // The rules are listed by kind and not in the order added. The two spaces in the second row
    // are the one of the sentence and the one the rule's own text starts with.
    EXPECT_EQ(rows, (std::vector<wxString>{"Ignore lines that start with #",
                                           wxString(L"Ignore lines that start with  lead \u00e9"),
                                           "Ignore lines that contain a;b^c|d %3B", "Ignore lines that end with \\",
                                           "Ignore text between /* and */"}));
    vdSessionDetails read(3, nullptr);
    read.StringToSession(OnDisk()[0].ToStdWstring(), 3);
    EXPECT_TRUE(read.m_stTMSIgnoreOptions.m_vsIgnoreBetween.empty());
    EXPECT_EQ(read.m_stTMSIgnoreOptions.m_vsIgnoreBeginsWith.size(), 2u);
}

// A folder session's page edits the text ignore options of its smart compare in their own dialog; accepted,
// they reach the configuration file; cancelled, nothing changes.
TEST_F(SavedSessionsTreeTest, FolderSessionsTakeTheirTextIgnoreOptionsFromTheirDialog)
{
    StartWith({"u5;Fold;1;/f/a;/f/b"});
    Open(3, "/t/x", "/t/y");
    // Runs three dialogs inside each other: the session's properties, its text ignore options and
    // the rule dialog. The rule and the properties are accepted both times, so accept decides only
    // how the options dialog is closed.
    const auto edit = [&](bool accept) {
        PropertiesDriver* self = nullptr;
        PropertiesDriver driver([&](Props& dlg) {
            // Both inner scripts have to be in place before the button further down is pressed,
            // because each dialog opens modally from the one before it.
            self->ruleScript = [this, accept](CAddModifyIgnoreRuleDlg& rule) {
                rule.m_IgnoreFromEdit->SetValue("//");
                if (accept)
                    ThemedScreenshots(frame_, "add-ignore-rule-dialog");
                wxCommandEvent ok(wxEVT_BUTTON, CAddModifyIgnoreRuleDlg::kIdOk);
                rule.m_OKBtn->GetEventHandler()->ProcessEvent(ok);
            };
            self->optionsScript = [this, accept](TextIgnoreOptions& options) {
                options.m_chkIgnoreCase->SetValue(true);
                // SetValue() raises no event, so the click's event is sent by hand to let the
                // dialog take the new state.
                wxCommandEvent checked(wxEVT_CHECKBOX, TextIgnoreOptions::kIdIgnoreCase);
                checked.SetInt(1);
                options.m_chkIgnoreCase->GetEventHandler()->ProcessEvent(checked);
                PropertiesDriver::Click(options, TextIgnoreOptions::kIdAddRule);
                if (accept)
                    ThemedScreenshots(frame_, "text-ignore-options-dialog");
                PropertiesDriver::Click(options, accept ? wxID_OK : wxID_CANCEL);
            };
            PropertiesDriver::Click(dlg, dlg.m_btnTextIgnoreOptions->GetId());
            // The properties are confirmed even when the options were cancelled, so the checks
            // show that the cancelled rule was dropped and not saved along with the page.
            PropertiesDriver::Click(dlg, Props::kIdOk);
        });
        self = &driver;
        RightClick("Fold");
        Choose(Tree::kSessionProperties);
        EXPECT_EQ(driver.dialogs, 1);
    };
    edit(false);
    vdSessionDetails read(1, nullptr);
    read.StringToSession(OnDisk()[0].ToStdWstring(), 1);
    EXPECT_EQ(read.m_stTMSIgnoreOptions.m_bIgnoreCase, 0);
    EXPECT_TRUE(read.m_stTMSIgnoreOptions.m_vsIgnoreBeginsWith.empty());

    edit(true);
    // The same object is read again, now from the entry written by the accepted run; the checks
    // before this one saw it without any rule.
    read.StringToSession(OnDisk()[0].ToStdWstring(), 1);
    EXPECT_EQ(read.GetCompareMode(), 1);
    EXPECT_EQ(read.m_stTMSIgnoreOptions.m_bIgnoreCase, 1);
    ASSERT_EQ(read.m_stTMSIgnoreOptions.m_vsIgnoreBeginsWith.size(), 1u);
    EXPECT_EQ(read.m_stTMSIgnoreOptions.m_vsIgnoreBeginsWith[0].wsFrom, L"//");
}

// The hide-same boxes of a table session show its stored show filter and, once clicked, store theirs; the
// matching-only filters the page has no box for stay unless a box that contradicts them is ticked.
TEST_F(SavedSessionsTreeTest, TableHideBoxesReachTheStoredShowFilter)
{
    StartWith({"u6;Tab;8;/t/a.csv;/t/b.csv;0;;;;8;;;;;0;0;0;2;true;-1;-1;1"});
    Open(3, "/t/x", "/t/y");
    // The steps run on one saved session, each starting from the filter the one before it stored:
    // 8, 8, 9, 3, 0. In these values 1 hides same rows, 2 hides same columns and 8 shows only
    // matching columns. Ticking rows turns 8 into 9; ticking columns then drops the 8 and gives 2
    // + 1 = 3. Their order therefore matters.
    struct Step {
        const char* name;
        int clickColumns, clickRows; // -1 not clicked, else the state the click leaves
        bool shownColumns, shownRows; // what the boxes show when the dialog opens
        int stored;
    } steps[] = {
        {"nothing clicked keeps the filter", -1, -1, false, false, 8},
        {"rows hidden beside matching columns", -1, 1, false, false, 9},
        {"columns hidden replace matching columns", 1, -1, false, true, 3},
        {"both cleared", 0, 0, true, true, 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        bool shownColumns = false, shownRows = false;
        PropertiesDriver edit([&](Props& dlg) {
            // Read before the clicks, so these are the states the dialog derived from the stored
            // filter.
            shownColumns = dlg.m_pHideSameColumnsCheck->GetValue();
            shownRows = dlg.m_pHideSameRowsCheck->GetValue();
            // A negative state leaves the box alone, which differs from clicking it to off: an
            // untouched box must not alter the filter. SetValue() raises no event, so the click's
            // own is sent after it.
            const auto click = [](wxCheckBox* box, int state) {
                if (state < 0)
                    return;
                box->SetValue(state != 0);
                wxCommandEvent clicked(wxEVT_CHECKBOX, box->GetId());
                clicked.SetInt(state);
                clicked.SetEventObject(box);
                box->GetEventHandler()->ProcessEvent(clicked);
            };
            click(dlg.m_pHideSameColumnsCheck, step.clickColumns);
            click(dlg.m_pHideSameRowsCheck, step.clickRows);
            PropertiesDriver::Click(dlg, Props::kIdOk);
        });
        RightClick("Tab");
        Choose(Tree::kSessionProperties);
        ASSERT_EQ(edit.dialogs, 1);
        EXPECT_EQ(shownColumns, step.shownColumns);
        EXPECT_EQ(shownRows, step.shownRows);
        vdSessionDetails read(8, nullptr);
        // Read back from the file after each step, so the next dialog starts from a value known to
        // be stored.
        read.StringToSession(OnDisk()[0].ToStdWstring(), 8);
        EXPECT_EQ(read.GetTableShowMode(-1), step.stored);
        EXPECT_EQ(read.GetFirstObject(), L"/t/a.csv");
    }
}

} // namespace
} // namespace vdtest
