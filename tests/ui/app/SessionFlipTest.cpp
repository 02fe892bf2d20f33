// Switching the active pane and flipping panes of a text session from the main frame's commands: the files
// change places with their path boxes and are compared again; a three-way session goes through its pairs;
// switching back to a pane gives it back the selection last made in it.
#include <gtest/gtest.h>

#include <wx/accel.h>
#include <wx/menu.h>

#include "SessionPageFixture.h"
#include "app/ui/MainFrameMenus.h"
#include "app/ui/MainFrameEditCommands.h"
#include "commands/CommandIds.h"
#include "sessionframe/ui/TextCompareFrm.h"
#include "sessionframe/ui/FindDlg.h"
#include "support/ControlInput.h"
#include "textview/ui/ListCtrlText3Ex.h"
#include "widgets/ui/VdxComboBox.h"

namespace vdtest {
namespace {

class SessionFlip : public SessionPageTest {
protected:
    std::wstring Name(int pane) const
    {
        return page_->GetSessionFrame()->GetSessionDetails()->GetFileName(pane);
    }
    std::wstring PathBox(int pane) const
    {
        vdMDIChildFrame* f = page_->GetSessionFrame();
        vdxTextCompareFrm* frm = pane == 1   ? f->TextView().m_pTxtCompareFrm1
                                 : pane == 2 ? f->TextView().m_pTxtCompareFrm2
                                             : f->TextView().m_pTxtCompareFrm3;
        return frm->GetFileCombo()->GetWindowText().ToStdWstring();
    }
    static std::wstring W(const std::string& s) { return wxString::FromUTF8(s).ToStdWstring(); }

    vdSessionPage* page_ = nullptr;
};

TEST_F(SessionFlip, FlipSwapsThePathsAndTheCompare)
{
    const std::string left = Write("left.txt", "alpha\nshared\nonly left\n");
    const std::string right = Write("right.txt", "beta\nshared\n");
    CTextModes* tm = OpenCompared({left, right}, page_);
    ASSERT_NE(tm, nullptr);
    ASSERT_EQ(StoredLine(*tm, 0, 0), "alpha");

    Command(ID_WINDOW_FLIP_FRAMES);
    ASSERT_TRUE(WaitForCompare(page_));
    EXPECT_EQ(Name(1), W(right));
    EXPECT_EQ(Name(2), W(left));
    EXPECT_EQ(PathBox(1), W(right));
    EXPECT_EQ(PathBox(2), W(left));
    EXPECT_EQ(StoredLine(*tm, 0, 0), "beta");
    EXPECT_EQ(StoredLine(*tm, 1, 0), "alpha");
    // The line only the left file had is now on the right, facing a filler row.
    EXPECT_EQ(StoredLine(*tm, 1, 2), "only left");
    EXPECT_EQ(StoredLine(*tm, 0, 2), "<none>");

    // Flipping again puts everything back.
    Command(ID_WINDOW_FLIP_FRAMES);
    ASSERT_TRUE(WaitForCompare(page_));
    EXPECT_EQ(Name(1), W(left));
    EXPECT_EQ(StoredLine(*tm, 0, 0), "alpha");
}

TEST_F(SessionFlip, AThreeWaySessionSwitchesAndFlipsPairsAndMergesIntoTheMiddle)
{
    const std::string first = Write("first.txt", "a\nb\nc\n");
    const std::string middle = Write("middle.txt", "a\nB\nc\n");
    const std::string third = Write("third.txt", "a\nB\nC\n");
    CTextModes* tm = OpenCompared({first, middle, third}, page_);
    ASSERT_NE(tm, nullptr);
    tm->SwitchPanes(1);

    // The switch command stays within the active pair.
    Command(KORTA_SWITCH_PANES);
    EXPECT_EQ(tm->m_nActiveView, 2);
    EXPECT_EQ(tm->m_nViewMode, 1);
    Command(KORTA_SWITCH_PANES);
    EXPECT_EQ(tm->m_nActiveView, 1);

    // A click in pane 3 makes the pair 2-3 active; the switch then goes to the middle pane.
    page_->GetSessionFrame()->TextView().SetActivePane(3);
    EXPECT_EQ(tm->m_nViewMode, 2);
    Command(KORTA_SWITCH_PANES);
    EXPECT_EQ(tm->m_nActiveView, 2);
    EXPECT_EQ(tm->m_nViewMode, 2);

    // The flip takes the pair gone through last: panes 3 and 2.
    Command(ID_WINDOW_FLIP_FRAMES);
    ASSERT_TRUE(WaitForCompare(page_));
    EXPECT_EQ(Name(1), W(first));
    EXPECT_EQ(Name(2), W(third));
    EXPECT_EQ(Name(3), W(middle));
    EXPECT_EQ(PathBox(2), W(third));
    EXPECT_EQ(PathBox(3), W(middle));

    // Pane 3's line goes into the middle pane.
    page_->GetSessionFrame()->TextView().SetActivePane(3);
    ASSERT_EQ(tm->m_nViewMode, 2);
    MergeFirst(*tm, 3, false);
    ASSERT_TRUE(WaitForCompare(page_));
    EXPECT_EQ(tm->MergeUndo().GetRLUndo(2), 1);
    EXPECT_EQ(StoredLine(*tm, 2, 2), "c") << "the middle pane took pane 3's line";
}

TEST_F(SessionFlip, FlipIsInTheLayoutMenuAndSwitchHasItsKey)
{
    StartFrame();
    wxMenuBar* bar = frame_->Menus().MenuBarWithItems();
    const int layout = bar->FindMenu(_("&Layout"));
    ASSERT_NE(layout, wxNOT_FOUND);
    EXPECT_NE(bar->GetMenu(static_cast<size_t>(layout))->FindItem(ID_WINDOW_FLIP_FRAMES), nullptr);
    EXPECT_EQ(bar->FindItem(KORTA_SWITCH_PANES), nullptr) << "switching panes is reached by its key only";

    wxKeyEvent key(wxEVT_KEY_DOWN);
    key.m_keyCode = 'P';
    key.m_controlDown = key.m_altDown = true;
    ASSERT_NE(frame_->GetAcceleratorTable(), nullptr);
    EXPECT_EQ(frame_->GetAcceleratorTable()->GetCommand(key), KORTA_SWITCH_PANES);
}

TEST_F(SessionFlip, FlipKeepsTheActivePaneOnTheSameLineNumber)
{
    const std::string lines = "1\n2\n3\n4\n5\n6\n7\n8\n9\n";
    const std::string left = Write("left.txt", "first\n" + lines);
    const std::string right = Write("right.txt", lines + "last\n");
    CTextModes* tm = OpenCompared({left, right}, page_);
    ASSERT_NE(tm, nullptr);
    struct Case {
        int pane;
        unsigned line;
    };
    for (const Case c : {Case{2, 7}, Case{1, 3}}) {
        SCOPED_TRACE(c.pane);
        page_->GetSessionFrame()->TextView().SetActivePane(c.pane);
        ASSERT_TRUE(page_->GetSessionFrame()->GoToLine(c.line, 1));
        ASSERT_EQ(tm->GetBookmarkRealLine(-1, -1), static_cast<int>(c.line));

        Command(ID_WINDOW_FLIP_FRAMES);
        ASSERT_TRUE(WaitForCompare(page_));
        Pump();
        EXPECT_EQ(tm->m_nActiveView, c.pane);
        EXPECT_EQ(tm->GetBookmarkRealLine(-1, -1), static_cast<int>(c.line)) << "the same line number of the other file";
    }
}

TEST_F(SessionFlip, SwitchingBackToAPaneGivesItItsLastSelection)
{
    std::string left, right;
    for (int i = 1; i <= 80; ++i) {
        left += "entry " + std::to_string(i) + "\n";
        right += (i == 30 ? "changed " : "entry ") + std::to_string(i) + "\n";
    }
    CTextModes* tm = OpenCompared({Write("left.txt", left), Write("right.txt", right)}, page_);
    ASSERT_NE(tm, nullptr);
    vdMDIChildFrame* s = page_->GetSessionFrame();
    const korta_util::CWordSelection& ws = s->TextState().m_stWordSelection;

    // A found word in pane 1, then a line gone to in pane 2, far from it.
    page_->GetSessionFrame()->TextView().SetActivePane(1);
    Command(ID_EDIT_FIND);
    ASSERT_NE(frame_->EditCommands().m_pFindDlg, nullptr);
    frame_->EditCommands().m_pFindDlg->m_textFind->SetValue("entry 72");
    ClickButton(frame_->EditCommands().m_pFindDlg, wxID_OK);
    ASSERT_EQ(ws.nStartLine, 71) << "found";
    ClickButton(frame_->EditCommands().m_pFindDlg, ID_VDX_FIND_CLOSE);
    ASSERT_TRUE(PumpUntil([this] { return frame_->EditCommands().m_pFindDlg == nullptr; }));
    Command(KORTA_SWITCH_PANES);
    ASSERT_EQ(tm->m_nActiveView, 2);
    EXPECT_EQ(ws.btCursorFrame, 1) << "pane 2 had no selection of its own to take back";
    ASSERT_TRUE(s->GoToLine(5, 3));
    ASSERT_EQ(ws.btCursorFrame, 2);

    struct Step {
        int pane, row, start, end;
        bool marked;
    };
    // The line gone to holds the caret at its column: an empty selection.
    for (const Step& step : {Step{1, 71, 0, 8, true}, Step{2, 4, 2, 2, true}, Step{1, 71, 0, 8, true}}) {
        SCOPED_TRACE(step.pane);
        Command(KORTA_SWITCH_PANES);
        ASSERT_EQ(tm->m_nActiveView, step.pane);
        EXPECT_EQ(ws.btCursorFrame, step.pane);
        EXPECT_EQ(ws.bStarted, step.marked);
        EXPECT_EQ(ws.nStartLine, step.row);
        EXPECT_EQ(ws.nStartPos, step.start);
        EXPECT_EQ(ws.nEndPos, step.end);
        CListCtrlText3Ex* list = s->TextView().GetPaneList(step.pane);
        EXPECT_EQ(list->GetFirstSelectedItem(), step.row);
        const int top = list->GetTopIndex();
        EXPECT_TRUE(step.row >= top && step.row < top + list->GetCountPerPage()) << "row shown, top " << top;
    }

    // After a new compare the rows kept may name other lines: a switch then leaves the view alone.
    Command(ID_VIEW_REFRESH);
    ASSERT_TRUE(WaitForCompare(page_));
    ASSERT_TRUE(s->GoToLine(3, 1));
    Command(KORTA_SWITCH_PANES);
    EXPECT_EQ(ws.btCursorFrame, 1);
    EXPECT_EQ(ws.nStartLine, 2);
}

} // namespace
} // namespace vdtest
