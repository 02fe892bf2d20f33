// Refresh (F5) and Go from the main frame: the active text session reads its files from disk again, takes the
// names typed into its path boxes, and asks before merges not yet saved would be lost.
#include <gtest/gtest.h>

#include <wx/menu.h>

#include "app/ui/MainFrameDockedPanes.h"
#include "SessionPageFixture.h"
#include "app/ui/MainFrameMenus.h"
#include "commands/CommandIds.h"
#include "config/Config.h"
#include "foundation/services/MessageParams.h"
#include "foundation/services/MessageSink.h"
#include "foundation/services/ProgramEvents.h"
#include "foundation/threads/Thread.h"
#include "sessionframe/ui/SessionTreeCtrl.h"
#include "sessionframe/ui/TextCompareFrm.h"
#include "widgets/ui/VdxComboBox.h"
#include "support/Screenshot.h"

namespace vdtest {
namespace {

class SessionRefresh : public SessionPageTest {
protected:
    vdxComboBox* PathBox(int pane) const
    {
        vdMDIChildFrame* f = page_->GetSessionFrame();
        return (pane == 1 ? f->TextView().m_pTxtCompareFrm1 : f->TextView().m_pTxtCompareFrm2)->GetFileCombo();
    }
    static std::wstring W(const std::string& s) { return wxString::FromUTF8(s).ToStdWstring(); }

    vdSessionPage* page_ = nullptr;
};

TEST_F(SessionRefresh, TheViewMenuOffersRefreshOnF5AndGo)
{
    StartFrame();
    wxMenuBar* bar = frame_->Menus().MenuBarWithItems();
    ASSERT_NE(bar, nullptr);
    wxMenuItem* refresh = bar->FindItem(ID_VIEW_REFRESH);
    ASSERT_NE(refresh, nullptr);
    EXPECT_TRUE(refresh->GetItemLabel().EndsWith("\tF5")) << refresh->GetItemLabel();
    EXPECT_NE(bar->FindItem(ID_VIEW_GO), nullptr);
}

TEST_F(SessionRefresh, RefreshAndGoReadTheFilesAndThePathBoxesAgain)
{
    for (int command : {ID_VIEW_REFRESH, ID_VIEW_GO}) {
        SCOPED_TRACE(command);
        const std::string n = std::to_string(command);
        const std::string left = Write("left" + n + ".txt", "one\nleft\nthree\n");
        const std::string right = Write("right" + n + ".txt", "one\nright\nthree\n");
        const std::string other = Write("other" + n + ".txt", "one\nother\nthree\n");
        CTextModes* tm = OpenCompared({left, right}, page_);
        ASSERT_NE(tm, nullptr);
        EXPECT_TRUE(page_->GetSessionFrame()->GoTool().CanRefresh());

        // A file rewritten on disk is compared as it is now.
        Write("left" + n + ".txt", "one\nrewritten\nthree\n");
        Command(command);
        ASSERT_TRUE(WaitForCompare(page_));
        EXPECT_EQ(StoredLine(*tm, 0, 1), "rewritten");
        EXPECT_EQ(StoredLine(*tm, 1, 1), "right");
        if (command == ID_VIEW_REFRESH)
            TakeScreenshot("refreshed-session");

        // A path typed into a path box replaces the pane's file, not only its name.
        PathBox(2)->SetValue(wxString::FromUTF8(other));
        Command(command);
        ASSERT_TRUE(WaitForCompare(page_));
        EXPECT_EQ(page_->GetSessionFrame()->GetSessionDetails()->GetFileName(2), W(other));
        EXPECT_EQ(StoredLine(*tm, 1, 1), "other");
        EXPECT_EQ(StoredLine(*tm, 0, 1), "rewritten") << "the other pane keeps its file";
        EXPECT_EQ(PathBox(2)->GetWindowText(), wxString::FromUTF8(other));
        EXPECT_NE(page_->GetSessionFrame()->GetSessionDetails()->m_nNumBlocks, 0);
    }
}

// A saved session opened from the sessions pane waits for Go with its files named. Refresh (F5) and Go start its
// compare then, as the go tool does, while the sessions pane still holds the focus; a session with nothing to
// compare offers neither.
TEST_F(SessionRefresh, RefreshAndGoStartASavedSessionThatWaitsForGo)
{
    const std::string left = Write("saved-left.txt", "one\nleft\n");
    const std::string right = Write("saved-right.txt", "one\nright\n");
    wxArrayString stored;
    stored.push_back(wxString::FromUTF8("u1;Saved;3;" + left + ";" + right));
    vdConfig::Instance()->SetSessionProperty(stored);
    StartFrame();
    EXPECT_FALSE(Enabled(ID_VIEW_REFRESH)) << "no session";
    vdxSessionTreeCtrl* tree = frame_->DockedPanes().GetSessionTree();
    ASSERT_NE(tree, nullptr);
    tree->SetFocus();
    ASSERT_TRUE(tree->LoadSession(stored[0]));
    Pump();
    vdMDIChildFrame* f = frame_->GetActiveSessionFrame();
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->m_iGoButtonState, VD_GO_READY) << "the loaded session waits for Go";
    EXPECT_EQ(f->GetSessionDetails()->m_nNumBlocks, 0);
    tree->SetFocus();
    Pump();
    for (int command : {ID_VIEW_REFRESH, ID_VIEW_GO})
        EXPECT_TRUE(Enabled(command)) << command;
    Command(ID_VIEW_REFRESH);
    page_ = dynamic_cast<vdSessionPage*>(frame_->GetNotebook()->GetCurrentPage());
    ASSERT_NE(page_, nullptr);
    ASSERT_TRUE(WaitForCompare(page_));
    EXPECT_EQ(f->GetSessionDetails()->m_nNumBlocks, 1);
    EXPECT_TRUE(Enabled(ID_VIEW_REFRESH)) << "compared: Refresh reads the files again";

    // Both names gone from the boxes: nothing to start.
    f->SetGoBtnState(VD_GO_NOT_USABLE, false);
    for (int command : {ID_VIEW_REFRESH, ID_VIEW_GO})
        EXPECT_FALSE(Enabled(command)) << command;
}

TEST_F(SessionRefresh, MergesNotSavedAreAskedAboutFirst)
{
    struct Case {
        const char* name;
        int answer;
        int mergesLeft;
        const char* right; // the right pane's first line afterwards
    };
    const Case cases[] = {
        {"cancel keeps the merge and the old view", wxID_CANCEL, 1, "left"},
        {"no gives the merge up for the file on disk", wxID_NO, 0, "right on disk"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ++n;
        const std::string left = Write("ml" + std::to_string(n) + ".txt", "left\nsame\n");
        const std::string right = Write("mr" + std::to_string(n) + ".txt", "right\nsame\n");
        CTextModes* tm = OpenCompared({left, right}, page_);
        ASSERT_NE(tm, nullptr);
        MergeFirst(*tm, 1, true);
        ASSERT_TRUE(WaitForCompare(page_));
        ASSERT_EQ(StoredLine(*tm, 1, 0), "left");
        Write("mr" + std::to_string(n) + ".txt", "right on disk\nsame\n");

        RecordingPrompt prompt(c.answer);
        Command(ID_VIEW_REFRESH);
        ASSERT_TRUE(WaitForCompare(page_));
        EXPECT_EQ(prompt.asked, 1);
        EXPECT_NE(prompt.message.find(L"If you answer 'NO', all merges will be lost!"), std::wstring::npos);
        EXPECT_EQ(tm->MergeUndo().GetLRUndo(1), c.mergesLeft);
        EXPECT_EQ(StoredLine(*tm, 1, 0), c.right);
    }
}

TEST_F(SessionRefresh, ALateReportOfAnEndedCompareLeavesTheRunningOneToFinish)
{
    // A compare that ended just before a newer one started reports after the newer one has begun; acting on
    // that report joined the running worker, which waited for the window thread in turn: the window hung.
    const std::string left = Write("left.txt", "one\nleft\nthree\n");
    const std::string right = Write("right.txt", "one\nright\nthree\n");
    CTextModes* tm = OpenCompared({left, right}, page_);
    ASSERT_NE(tm, nullptr);
    vdMDIChildFrame* f = page_->GetSessionFrame();
    Write("left.txt", "one\nrewritten\nthree\n");
    f->GoTool().PlayToolBar(true); // Refresh: the files are read again
    ASSERT_TRUE(f->IsCompareRunning());
    auto* late = new stKORTASendMessageParams;
    late->iAux2 = vdxThread(wxTHREAD_JOINABLE, nullptr, 0).GetSerial(); // any worker but the running one
    ASSERT_TRUE(vd::PostToHandler(f, vdxEVT_THREAD_COMPLETED_EVENT, -1, vd::PostedRecord::Data(late)));
    ASSERT_TRUE(WaitForCompare(page_));
    EXPECT_EQ(StoredLine(*tm, 0, 1), "rewritten");
}

TEST_F(SessionRefresh, ACompareStartedWhileTheLastOneHandsItsEndOverHoldsTheSessionTillItEnds)
{
    // A compare that has done its work but still hands its end to the window leaves the session idle for a
    // moment, and a merge may compare again then. The first worker's last steps told the session it was idle
    // while the newer compare still ran, and the newer one ran on a worker nobody waited for.
    std::string lines;
    for (int i = 0; i < 100000; ++i)
        lines += "line " + std::to_string(i) + "\n";
    const std::string left = Write("left.txt", lines + "left\n");
    const std::string right = Write("right.txt", lines + "right\n");
    CTextModes* tm = OpenCompared({left, right}, page_);
    ASSERT_NE(tm, nullptr);
    vdMDIChildFrame* f = page_->GetSessionFrame();
    bool started = false, firstEndTaken = false, busyAtFirstEnd = false, runningAtFirstEnd = false;
    // The window's part of the first compare's end: the second compare starts there, as a merge's would.
    f->Bind(wxEventTypeTag<wxCommandEvent>(vdxEVT_TEXT_REFRESH), [&](wxCommandEvent& event) {
        event.Skip();
        if (started || f->IsInProgress())
            return;
        started = true;
        tm->CompareAll();
        EXPECT_TRUE(f->IsInProgress());
    });
    // The first compare's own report, which comes before the second compare is through its long files.
    f->Bind(wxEventTypeTag<wxCommandEvent>(vdxEVT_THREAD_COMPLETED_EVENT), [&](wxCommandEvent& event) {
        event.Skip();
        if (started && !firstEndTaken) {
            firstEndTaken = true;
            busyAtFirstEnd = f->IsInProgress();
            runningAtFirstEnd = f->IsCompareRunning();
        }
    });
    Write("left.txt", lines + "rewritten\n");
    f->GoTool().PlayToolBar(true); // Refresh: the files are read again
    ASSERT_TRUE(PumpUntil([&] { return firstEndTaken; }));
    EXPECT_TRUE(busyAtFirstEnd) << "the second compare still runs";
    // Read at the first end: the pump that saw it may already have handled the second compare's end.
    EXPECT_TRUE(runningAtFirstEnd);
    ASSERT_TRUE(WaitForCompare(page_));
    EXPECT_TRUE(PumpUntil([&] { return Held(f, 1, 100000) == "rewritten"; })) << Held(f, 1, 100000);
}

} // namespace
} // namespace vdtest
