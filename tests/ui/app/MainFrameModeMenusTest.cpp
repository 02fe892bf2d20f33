// The menu bar and the "Merge" toolbar follow the session on top, as sessions open and tabs switch: the Mode
// menu's mark, the File menu's print items, the Session menu's Sync Folders, the Merge menu, and the toolbar's
// merge commands for table sessions.
#include <gtest/gtest.h>

#include <memory>

#include <wx/aui/auibar.h>
#include <wx/menu.h>

#include "SessionPageFixture.h"
#include "app/ui/MainFrameMenus.h"
#include "app/ui/ToolbarManager.h"
#include "commands/CommandIds.h"
#include "foundation/compare/CompareMode.h"

namespace vdtest {
namespace {

// Drives a main window through its menu commands and tab switches, then reads back what the menu
// bar and the "Merge" toolbar offer. The helpers fetch the bar, a menu or the toolbar's model anew
// on each call and keep no pointer, so a test can ask the same question before and after a session
// opens, changes its mode or comes to the front. Sessions open as tabs in the order they are made,
// so a page number also tells which session is meant.
class MainFrameModeMenus : public SessionPageTest {
protected:
    wxMenuBar* Bar() const { return frame_->Menus().MenuBarWithItems(); }
    // Null when the bar has no menu of that title. The callers here use the result unchecked, so
    // they ask only for "Session" and "View", which have to be there in each mode tested.
    wxMenu* Menu(const char* title) const
    {
        const int index = Bar()->FindMenu(title);
        return index == wxNOT_FOUND ? nullptr : Bar()->GetMenu(static_cast<size_t>(index));
    }
    // Walks the ids from text mode to table mode, which relies on the mode commands being numbered
    // between those two. Ids without a menu item are skipped, the first checked one wins, and 0
    // means no mode is marked.
    int CheckedMode() const
    {
        for (int id = ID_MODE_TEXT_MODE; id <= ID_MODE_TABLE; ++id)
            if (wxMenuItem* item = Bar()->FindItem(id); item && item->IsChecked())
                return id;
        return 0;
    }
    bool HasSyncFolders() const { return Menu("Session")->FindItem("Sync Folders...") != wxNOT_FOUND; }
    // The commands of the "Merge" toolbar's model, in order (0 for a separator).
    std::vector<int> MergeTools() const
    {
        std::vector<int> ids;
        CToolbar* merge = frame_->GetToolbarManager()->FindToolbarByGUID(CToolbarManager::kMergeToolbarId);
        // A missing toolbar gives an empty list, so the size checks in the tests fail cleanly.
        if (merge)
            for (const CToolbarItem& item : merge->m_toolbarItems)
                ids.push_back(item.m_commandId);
        return ids;
    }
    void Select(int page)
    {
        frame_->GetNotebook()->SetSelection(static_cast<size_t>(page));
        Pump();
    }
};

TEST_F(MainFrameModeMenus, MenusChangeWithTheModeOfTheSessionOnTop)
{
    struct Row {
        int command;
        int mode;
        int checked;
        bool merge, print, syncFolders, browserView, webBrowser;
    };
    // The order matters: a row's index is also the page number of the session it opens, which is
    // how the second loop finds the row for a tab.
    const Row rows[] = {
        {ID_SESSION_NEW_SESSION_TEXT_MODE, VD_MODE_TEXT, ID_MODE_TEXT_MODE, true, true, false, true, true},
        {ID_SESSION_NEW_SESSION_FOLDER, VD_MODE_FOLDER, ID_MODE_FOLDER, true, false, true, false, false},
        {ID_SESSION_NEW_SESSION_BINARY_FAST, VD_MODE_BINARY_FAST, ID_MODE_BINARY_FAST, false, true, false, false, true},
        {ID_SESSION_NEW_SESSION_TABLE, VD_MODE_TABLE, ID_MODE_TABLE, true, true, false, true, true},
    };
    // Looking up a label yields an id, and a second lookup turns that id into the item whose state
    // is read.
    const auto enabled = [&](const char* label) {
        wxMenu* view = Menu("View");
        return view->FindItem(view->FindItem(label))->IsEnabled();
    };
    const auto expect = [&](const Row& row) {
        EXPECT_EQ(CheckedMode(), row.checked);
        EXPECT_EQ(Bar()->FindMenu("Merge") != wxNOT_FOUND, row.merge);
        EXPECT_EQ(Bar()->FindItem(ID_FILE_PREVIEW_FIRST) != nullptr, row.print);
        EXPECT_EQ(HasSyncFolders(), row.syncFolders);
        EXPECT_EQ(enabled("Toggle Browser View"), row.browserView);
        EXPECT_EQ(enabled("Open File in Web Browser"), row.webBrowser);
    };
    for (const Row& row : rows) {
        // The checks sit in one shared lambda, so the trace is what tells which mode a failure
        // belongs to.
        SCOPED_TRACE(row.mode);
        vdMDIChildFrame* session = NewSession(row.command);
        ASSERT_NE(session, nullptr);
        ASSERT_EQ(session->GetCompareMode(), row.mode);
        expect(row);
    }
    // Tab switches bring each session's menus back, in any order.
    for (const int page : {1, 0, 2, 3, 1}) {
        SCOPED_TRACE(page);
        Select(page);
        // The table session is on top when this loop starts, so page 1 is reached from page 3 both
        // at the start and at the end.
        expect(rows[page]);
    }
}

TEST_F(MainFrameModeMenus, ASessionThatSwitchesModeTakesItsMenusAlong)
{
    vdMDIChildFrame* session = NewSession(ID_SESSION_NEW_SESSION_TEXT_MODE);
    ASSERT_NE(session, nullptr);
    // Makes sure the menu is there first, so that its absence below is a result of the mode
    // change.
    ASSERT_NE(Bar()->FindMenu("Merge"), wxNOT_FOUND);
    Command(ID_MODE_BINARY_FAST);
    ASSERT_EQ(session->GetCompareMode(), VD_MODE_BINARY_FAST);
    EXPECT_EQ(Bar()->FindMenu("Merge"), wxNOT_FOUND);
    EXPECT_EQ(CheckedMode(), ID_MODE_BINARY_FAST);
    Command(ID_MODE_TEXT_MODE_THREE_WAY);
    ASSERT_EQ(session->GetCompareMode(), VD_MODE_TEXT_3WAY);
    EXPECT_NE(Bar()->FindMenu("Merge"), wxNOT_FOUND);
    EXPECT_NE(Bar()->FindItem(ID_FILE_PRINT_THIRD), nullptr) << "three panes: the third pane's print items too";
    EXPECT_EQ(CheckedMode(), ID_MODE_TEXT_MODE_THREE_WAY);
}

TEST_F(MainFrameModeMenus, TheMergeToolbarTakesTheTableMergeCommandsForATableSession)
{
    NewSession(ID_SESSION_NEW_SESSION_TEXT_MODE);
    const std::vector<int> text = MergeTools();
    ASSERT_EQ(text.size(), 15u);
    // The end is exclusive: these are slots 5 to 10 of the 15, the six that differ between text
    // and table sessions.
    EXPECT_EQ(std::vector<int>(text.begin() + 5, text.begin() + 11),
              (std::vector<int>{30111, 30116, 30115, 30112, 30118, 30117}));
    NewSession(ID_SESSION_NEW_SESSION_TABLE);
    const std::vector<int> table = MergeTools();
    ASSERT_EQ(table.size(), 15u);
    EXPECT_EQ(std::vector<int>(table.begin() + 5, table.begin() + 11),
              (std::vector<int>{30821, 30822, 30829, 30830, 30831, 30832}));
    // The toolbar window shows what the model holds.
    wxAuiToolBar* window = nullptr;
    for (const auto& [key, bar] : frame_->GetToolbarManager()->GetToolbarWindows())
        if (bar->GetName() == "Merge")
            window = bar;
    ASSERT_NE(window, nullptr);
    EXPECT_NE(window->FindTool(30821), nullptr);
    EXPECT_EQ(window->FindTool(30111), nullptr);
    Select(0);
    // Compares all 15 entries, so a change outside the six swapped slots would show as well.
    EXPECT_EQ(MergeTools(), text) << "back to a text session, back to the text merge commands";
}

TEST_F(MainFrameModeMenus, ThePopupsOfTheToolbarsOfferTheModesAndTheirPicksAreHeard)
{
    std::unique_ptr<wxMenu> fresh(MainFrameMenus::MakeSessionPopup(MainFrameMenus::SessionPopup::kNewSession));
    const int newSession[] = {30055, 30056, 30057, 30058, 30059, 30060, 30082, 30850, 30848};
    // Stops here on a wrong count, because the loop uses each item without a null check.
    ASSERT_EQ(fresh->GetMenuItemCount(), std::size(newSession));
    for (size_t i = 0; i < std::size(newSession); ++i) {
        wxMenuItem* item = fresh->FindItemByPosition(i);
        EXPECT_EQ(item->GetId(), newSession[i]);
        EXPECT_EQ(item->GetKind(), wxITEM_NORMAL);
        EXPECT_TRUE(item->GetBitmap().IsOk()) << item->GetItemLabelText();
    }
    EXPECT_EQ(fresh->FindItemByPosition(2)->GetItemLabelText(), "Binary (fast)");

    // A pick from the new-session popup opens that session; one from the binary modes' popup turns the session
    // on top into that mode.
    StartFrame();
    Command(30055);
    ASSERT_EQ(frame_->GetSessionsCount(), 1);
    vdMDIChildFrame* session = Page(0)->GetSessionFrame();
    ASSERT_EQ(session->GetCompareMode(), VD_MODE_TEXT);
    std::unique_ptr<wxMenu> binary(MainFrameMenus::MakeSessionPopup(MainFrameMenus::SessionPopup::kBinaryModes));
    ASSERT_EQ(binary->GetMenuItemCount(), 2u);
    // The id comes from the popup itself, which ties what the menu offers to what the window
    // handles.
    Command(binary->FindItemByPosition(1)->GetId());
    EXPECT_EQ(session->GetCompareMode(), VD_MODE_BINARY_SMART);
    std::unique_ptr<wxMenu> text(MainFrameMenus::MakeSessionPopup(MainFrameMenus::SessionPopup::kTextModes));
    Command(text->FindItemByPosition(0)->GetId());
    EXPECT_EQ(session->GetCompareMode(), VD_MODE_TEXT);
}

} // namespace
} // namespace vdtest
