// The move to the pane to load: the focus goes to the pane that was to be loaded (the first unless another was
// named), which a click makes the active one, or to its path box when asked; a delayed request moves it only
// once its time has passed; a two-sided session never reports a third active pane.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include <wx/combobox.h>
#include <wx/window.h>

#include "SessionFrameFixture.h"
#include "config/Config.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/services/MessageParams.h"
#include "foundation/services/ProgramEvents.h"
#include "sessionframe/ui/TextCompareFrm.h"
#include "text/TextModes.h"
#include "textview/ui/ListCtrlText3Ex.h"
#include "widgets/ui/VdxComboBox.h"

namespace {

class PaneFocus : public SessionFrame {
protected:
    static bool HasFocus(const wxWindow* w)
    {
        const wxWindow* focus = wxWindow::FindFocus();
        return w && focus && (focus == w || focus->GetParent() == w);
    }
    static wxWindow* PathBox(vdMDIChildFrame& f, int pane)
    {
        vdxTextCompareFrm* frm = pane == 1   ? f.TextView().m_pTxtCompareFrm1
                                 : pane == 2 ? f.TextView().m_pTxtCompareFrm2
                                             : f.TextView().m_pTxtCompareFrm3;
        return frm ? frm->GetFileCombo() : nullptr;
    }
    // A session whose compare runs with `toLoad` as the pane to load, to its end.
    vdMDIChildFrame* ComparedLoading(int mode, int toLoad)
    {
        std::vector<std::wstring> files{File("a.txt", "one\ntwo\nthree\n"), File("b.txt", "one\nTWO\nthree\n")};
        if (mode == VD_MODE_TEXT_3WAY)
            files.push_back(File("c.txt", "one\ntwo\nTHREE\n"));
        vdMDIChildFrame* f = Open(mode, files);
        book_->SetSelection(static_cast<size_t>(book_->FindPage(f)));
        f->m_nFrameToLoad = toLoad;
        f->Compare(0);
        EXPECT_TRUE(WaitForResult(*f));
        Pump(std::chrono::milliseconds(50));
        return f;
    }
};

TEST_F(PaneFocus, ThePaneToLoadTakesTheFocusAndTheClickMakesItActive)
{
    struct Case {
        int mode;
        int toLoad;
        int pane;
    };
    for (const Case c : {Case{VD_MODE_TEXT, -1, 1}, Case{VD_MODE_TEXT, 2, 2}, Case{VD_MODE_TEXT_3WAY, 3, 3},
                         Case{VD_MODE_TEXT_3WAY, 2, 2}}) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + ", pane to load " + std::to_string(c.toLoad));
        vdMDIChildFrame* f = ComparedLoading(c.mode, c.toLoad);
        // Another pane has the focus and is the active one.
        const int other = c.pane == 1 ? 2 : 1;
        f->TextView().GetPaneList(other)->SetFocus();
        f->GetTextModes()->m_nActiveView = other;
        f->PaneJump().JumpToFrame(-1, true, true, false);
        Pump();
        EXPECT_TRUE(HasFocus(f->TextView().GetPaneList(c.pane)));
        EXPECT_EQ(f->GetActiveFrame(), c.pane);
        book_->DeletePage(static_cast<size_t>(book_->FindPage(f)));
        Pump(std::chrono::milliseconds(20));
    }
}

TEST_F(PaneFocus, AFinishedCompareMovesToThePaneToLoad)
{
    struct Case {
        int mode;
        int toLoad;
        int pane;
    };
    for (const Case c : {Case{VD_MODE_TEXT, -1, 1}, Case{VD_MODE_TEXT, 2, 2}, Case{VD_MODE_TEXT_3WAY, 3, 3}}) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + ", pane to load " + std::to_string(c.toLoad));
        vdMDIChildFrame* f = ComparedLoading(c.mode, c.toLoad);
        // Another pane has the focus and is the active one when the compare is run again.
        const int other = c.pane == 1 ? 2 : 1;
        f->TextView().GetPaneList(other)->SetFocus();
        f->GetTextModes()->m_nActiveView = other;
        Pump();
        ASSERT_TRUE(HasFocus(f->TextView().GetPaneList(other)));
        f->m_nFrameToLoad = c.toLoad;
        f->Compare(0);
        ASSERT_TRUE(WaitForResult(*f));
        Pump(std::chrono::milliseconds(50));
        EXPECT_TRUE(HasFocus(f->TextView().GetPaneList(c.pane)));
        EXPECT_EQ(f->GetActiveFrame(), c.pane);
        book_->DeletePage(static_cast<size_t>(book_->FindPage(f)));
        Pump(std::chrono::milliseconds(20));
    }
}

// A pane loaded by itself before the compare is the session's pane to load: the result moves there.
TEST_F(PaneFocus, APaneLoadedBeforeTheCompareIsWhereTheResultLeavesTheUser)
{
    vdMDIChildFrame* f = ComparedLoading(VD_MODE_TEXT, -1);
    vdConfig::Instance()->SetLoadFileBeforeCompare(true);
    f->TextView().GetPaneList(1)->SetFocus();
    f->m_bComparisonCompleted = false;
    std::wstring name = File("c.txt", "one\nthree\n");
    f->GetTextModes()->LoadFileText(2, &name, true, false, false, false, true, false, false, false);
    EXPECT_EQ(f->m_nFrameToLoad, 2);
    ASSERT_TRUE(WaitForResult(*f));
    Pump(std::chrono::milliseconds(50));
    EXPECT_TRUE(HasFocus(f->TextView().GetPaneList(2)));
    EXPECT_EQ(f->GetActiveFrame(), 2);
    vdConfig::Instance()->SetLoadFileBeforeCompare(false);
}

TEST_F(PaneFocus, WithoutAClickTheFocusCanEndInThePathBox)
{
    vdMDIChildFrame* f = ComparedLoading(VD_MODE_TEXT, 2);
    f->TextView().GetPaneList(1)->SetFocus();
    f->GetTextModes()->m_nActiveView = 1;
    f->PaneJump().JumpToFrame(-1, false, true, true);
    Pump();
    EXPECT_TRUE(HasFocus(PathBox(*f, 2)));
    // No click: the active pane stays the one it was.
    EXPECT_EQ(f->GetActiveFrame(), 1);

    f->PaneJump().JumpToFrame(-1, false, true, false);
    Pump();
    EXPECT_TRUE(HasFocus(f->TextView().GetPaneList(2)));
}

TEST_F(PaneFocus, ADelayedRequestMovesTheFocusOnlyWhenItsTimeHasCome)
{
    vdMDIChildFrame* f = ComparedLoading(VD_MODE_TEXT, 2);
    f->TextView().GetPaneList(1)->SetFocus();
    Pump();
    ASSERT_TRUE(HasFocus(f->TextView().GetPaneList(1)));
    wxCommandEvent request(vdxEVT_JUMP_TO_FRAME, -1);
    auto* params = new stKORTASendMessageParams();
    params->iAux1 = 300;
    params->iAux2 = 2;
    params->bAux1 = true;
    request.SetClientData(params);
    f->GetEventHandler()->AddPendingEvent(request);
    Pump(std::chrono::milliseconds(100));
    EXPECT_TRUE(HasFocus(f->TextView().GetPaneList(1)));
    Pump(std::chrono::milliseconds(600));
    // The click was made, so the focus ends in the path box the request asks for at the end.
    EXPECT_TRUE(HasFocus(PathBox(*f, 2)));
    EXPECT_EQ(f->GetActiveFrame(), 2);
}

TEST_F(PaneFocus, ATwoSidedSessionsActivePaneIsNeverTheThird)
{
    struct Case {
        int mode;
        int view;
        int reported;
        int stored;
    };
    for (const Case c : {Case{VD_MODE_TEXT, 3, 2, 2}, Case{VD_MODE_TEXT_3WAY, 3, 3, 3}, Case{VD_MODE_TEXT, 0, 0, 0},
                         Case{VD_MODE_TEXT_3WAY, 4, 0, 4}}) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + ", view " + std::to_string(c.view));
        vdMDIChildFrame* f = ComparedLoading(c.mode, -1);
        f->GetTextModes()->m_nActiveView = c.view;
        EXPECT_EQ(f->GetActiveFrame(), c.reported);
        EXPECT_EQ(f->GetTextModes()->m_nActiveView, c.stored);
        book_->DeletePage(static_cast<size_t>(book_->FindPage(f)));
        Pump(std::chrono::milliseconds(20));
    }
}

} // namespace
