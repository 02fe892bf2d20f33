// Closing a session while the pointer rests on its panes: the panes go after the session's data (the notebook
// deletes a closed page when the program is next idle), and the pointer events they take in between (the leave
// of the page hidden under it, a motion, a tip) must find nothing of the freed result.
#include <gtest/gtest.h>

#include <algorithm>

#include <wx/uiaction.h>
#include <wx/weakref.h>

#include "FolderSessionPageFixture.h"
#include "binary/ui/BinaryCompareFrm.h"
#include "binary/ui/BinaryCtrl.h"
#include "commands/CommandIds.h"
#include "sessionframe/ui/binary/BinaryView.h"
#include "sessionframe/ui/table/TableView.h"
#include "sessionframe/ui/text/TextView.h"
#include "table/ui/TableCtrl.h"
#include "textview/ui/ListCtrlText3Ex.h"

namespace vdtest {
namespace {

class SessionCloseUnderPointer : public FolderSessionPage {
protected:
    enum How { kCloseCommand, kCloseKey, kOutputMenuItem, kTabButton };

    // The output pane's context menu sends its own small ids to the frame's last menu row.
    static constexpr int kOutputMenuCloseActive = 2;

    void Close(How how)
    {
        switch (how) {
        // Sent without a pump after them: the closed page is still there for the events that follow.
        case kCloseCommand: Send(ID_SESSION_CLOSE_ACTIVE_SESSION); break;
        case kOutputMenuItem: Send(kOutputMenuCloseActive); break;
        case kTabButton: PressTabCloseButton(frame_->GetNotebook()->GetSelection()); break;
        case kCloseKey: {
            wxUIActionSimulator keys;
            keys.Char(WXK_F4, wxMOD_CONTROL);
            break;
        }
        }
    }
    void Send(int id)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        frame_->GetEventHandler()->ProcessEvent(event);
    }
    // The pointer rests on `at` (in window's coordinates) through the display, then the session goes the given way;
    // the window, while it is still there, takes more pointer events at the same place, as a pane under a resting
    // pointer does (its tip timer's motion, the leave of the hidden page).
    void CloseUnderPointer(wxWindow* window, const wxPoint& at, How how)
    {
        const int before = frame_->GetSessionsCount();
        wxUIActionSimulator mouse;
        mouse.MouseMove(window->ClientToScreen(at));
        ASSERT_TRUE(PumpUntil([&] { return window->GetScreenRect().Contains(wxGetMousePosition()); }));
        if (how == kCloseKey)
            window->SetFocus();
        Pump();
        wxWeakRef<wxWindow> alive(window);
        Close(how);
        ASSERT_TRUE(PumpUntil([&] { return frame_->GetSessionsCount() == before - 1; })) << "the session closed";
        // A command closes the session while it is handled; a key or the tab's button close it later, in the pump
        // that also lets the page go, so their page takes only the display's own pointer events.
        if (how == kCloseCommand || how == kOutputMenuItem) {
            ASSERT_TRUE(alive) << "the closed session's page waits for the program to be idle";
        }
        for (wxEventType type : {wxEVT_MOTION, wxEVT_ENTER_WINDOW, wxEVT_MOTION, wxEVT_LEAVE_WINDOW}) {
            if (!alive)
                break;
            wxMouseEvent event(type);
            event.SetPosition(at);
            event.SetEventObject(alive.get());
            alive->GetEventHandler()->ProcessEvent(event);
        }
        mouse.MouseMove(alive ? alive->ClientToScreen(at + wxPoint(3, 1)) : wxPoint(2, 2));
        Pump();
        Pump();
        EXPECT_FALSE(alive) << "the closed session's panes are gone once the program was idle";
    }
    // A point on the middle of a folder pane's row.
    static wxPoint OnRow(CVDTreeCtrlEx* tree, const std::string& name)
    {
        wxRect rect;
        EXPECT_TRUE(tree->GetBoundingRect(Row(tree, name), rect)) << name;
        return {rect.x + std::min(40, rect.width / 2), rect.y + rect.height / 2};
    }
};

TEST_F(SessionCloseUnderPointer, AFolderSessionClosedEachWayWithThePointerOnARow)
{
    const std::string a = Tree("a", {{"same.txt", "s\n"}, {"changed.txt", "one\n"}, {"dir/deep.txt", "d\n"}});
    const std::string b = Tree("b", {{"same.txt", "s\n"}, {"changed.txt", "two\n"}, {"only-b.txt", "b\n"}});
    const struct {
        const char* name;
        How how;
        int pane;
    } cases[] = {
        {"Close Active Session", kCloseCommand, 1},
        {"its key", kCloseKey, 2},
        {"the output pane's menu item", kOutputMenuItem, 1},
        {"the tab's close button", kTabButton, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        vdMDIChildFrame* f = OpenTrees({a + "/", b + "/"});
        ASSERT_NE(f, nullptr);
        CVDTreeCtrlEx* tree = f->View<vdFolderView>().FolderTree(c.pane);
        ASSERT_TRUE(PumpUntil([&] { return Row(tree, "changed.txt").IsOk(); }));
        CloseUnderPointer(tree->GetMainWindow(), OnRow(tree, "changed.txt"), c.how);
    }
}

// The other modes' panes read their session's result as they are pointed at too.
TEST_F(SessionCloseUnderPointer, TextTableAndBinarySessionsClosedWithThePointerOnAPane)
{
    const std::string t1 = Write("one.txt", "alpha\nbeta\ngamma\n");
    const std::string t2 = Write("two.txt", "alpha\nBETA\ngamma\n");
    const std::string c1 = Write("one.csv", "id,v\n1,a\n2,b\n");
    const std::string c2 = Write("two.csv", "id,v\n1,a\n2,x\n");
    const std::string b1 = Write("one.bin", std::string(4096, '\x11'));
    const std::string b2 = Write("two.bin", std::string(2048, '\x11') + std::string(2048, '\x22'));
    const struct {
        const char* name;
        std::vector<std::string> args;
        int mode;
    } cases[] = {
        {"text", {t1, t2}, VD_MODE_TEXT},
        {"table", {"-tb", c1, c2}, VD_MODE_TABLE},
        {"binary", {"-p", b1, b2}, VD_MODE_BINARY_FAST},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (How how : {kCloseCommand, kTabButton}) {
            StartFrame();
            ASSERT_TRUE(RunCommandLine(c.args));
            VeldaneXApp::StartStartupSession(frame_);
            vdSessionPage* page = Page(static_cast<int>(frame_->GetNotebook()->GetPageCount()) - 1);
            ASSERT_NE(page, nullptr);
            vdMDIChildFrame* f = page->GetSessionFrame();
            ASSERT_EQ(f->GetCompareMode(), c.mode);
            wxWindow* pane = nullptr;
            ASSERT_TRUE(PumpUntil([&] {
                if (!f->m_bComparisonCompleted || f->IsCompareRunning())
                    return false;
                if (c.mode == VD_MODE_TEXT)
                    pane = f->TextView().m_pList1;
                else if (c.mode == VD_MODE_TABLE)
                    pane = f->View<vdTableView>().m_pTable1;
                else if (auto* view = f->GetView<vdBinaryView>(); view && view->Pane(1) &&
                                                                  view->Pane(1)->m_lItemCount > 0)
                    pane = view->Pane(1)->GetBinaryListCtrl();
                return pane && pane->IsShownOnScreen();
            }));
            Pump();
            CloseUnderPointer(pane, wxPoint(pane->GetClientSize().x / 3, pane->GetClientSize().y / 4), how);
        }
    }
}

} // namespace
} // namespace vdtest
