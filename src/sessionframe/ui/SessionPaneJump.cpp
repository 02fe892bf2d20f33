// vdSessionPaneJump: the focus (and a click) moved to the pane a session loads next, at once or after a wait
// that runs on a timer, so the window stays responsive.
#include "sessionframe/ui/SessionPaneJump.h"

#include <wx/combobox.h>
#include <wx/timer.h>

#include "folders/ui/DirAddressBar.h"
#include "folders/ui/DirTreeFrame.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/services/MessageParams.h"
#include "foundation/services/ProgramEvents.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "sessionframe/ui/TextCompareFrm.h"
#include "sessionframe/ui/folder/FolderView.h"
#include "sessionframe/ui/table/TableView.h"
#include "table/ui/TableCompareFrm.h"
#include "table/ui/TableCtrl.h"
#include "textview/ui/ListCtrlText3Ex.h"
#include "widgets/ui/VdxComboBox.h"

wxBEGIN_EVENT_TABLE(vdSessionPaneJump, wxEvtHandler)
    EVT_COMMAND(wxID_ANY, vdxEVT_JUMP_TO_FRAME, vdSessionPaneJump::OnJumpToFrame)
    EVT_TIMER(wxID_ANY, vdSessionPaneJump::OnJumpTimer)
wxEND_EVENT_TABLE()

vdSessionPaneJump::vdSessionPaneJump(vdMDIChildFrame& frame) : m_frame(frame) {}

vdSessionPaneJump::~vdSessionPaneJump() = default;

vdSessionPaneJump::stJumpTarget vdSessionPaneJump::GetJumpTarget()
{
    stJumpTarget target;
    if (!m_frame.GetSessionDetails())
        return target;
    const int mode = m_frame.GetCompareMode();
    const int toLoad = m_frame.FrameToLoad();
    const int pane = toLoad == 2 || toLoad == 3 ? toLoad : 1;
    if (korta_util::IsTextOrGitMode(mode)) {
        target.list = m_frame.TextView().GetPaneList(pane);
        target.window = target.list;
        vdxTextCompareFrm* frm = m_frame.TextPane(pane);
        target.combo = frm ? frm->GetFileCombo() : nullptr;
        target.keepsText = true;
    } else if (korta_util::IsTableMode(mode)) {
        // A table session has two sides: a third pane to load means the first.
        vdxTableCompareFrm* frm = m_frame.View<vdTableView>().TablePane(pane == 2 ? 2 : 1);
        target.window = frm ? frm->GetTable() : nullptr;
        target.combo = frm ? frm->GetFileCombo() : nullptr;
        target.keepsText = true;
    } else if (korta_util::IsDSModes(mode)) {
        const vdFolderView& folders = m_frame.View<vdFolderView>();
        DirTreeFrame* frm = pane == 2                                  ? folders.GetDirFrm2()
                            : pane == 3 && mode == VD_MODE_FOLDER_3WAY ? folders.GetDirFrm3()
                                                                       : folders.GetDirFrm1();
        vdxDirAddressBar* bar = folders.GetFMSSMSAddressBar(pane == 3 && mode != VD_MODE_FOLDER_3WAY ? 1 : pane);
        target.window = frm;
        target.combo = bar ? bar->GetCombo() : nullptr;
    }
    return target;
}

void vdSessionPaneJump::JumpToFrame(int /*iNewFrame*/, bool bJumpToFrame, bool bUdpateCombo,
                                    bool bSetComboFocusAtTheEnd)
{
    if (!m_frame.GetSessionDetails())
        return;
    // A delayed request still waiting was asked for before this move: it is overtaken, not made after it.
    if (m_pJumpTimer)
        m_pJumpTimer->Stop();
    m_frame.PostUpdateSize();
    const stJumpTarget target = GetJumpTarget();
    if (!target.window && !target.combo)
        return;
    // A session behind another tab gets its caret and active pane now, the focus once it is in front: the focus
    // moved into it would bring its tab over the one the user works in.
    const bool covered = !m_frame.IsShownOnScreen();
    if (bUdpateCombo && target.combo) {
        // Setting the text again drops a half-done edit's caret and selection without telling the listeners.
        if (target.keepsText)
            target.combo->ChangeValue(target.combo->GetValue());
        else
            target.combo->SelectAll();
        if (!bJumpToFrame && !covered)
            target.combo->SetFocus();
    }
    if (bJumpToFrame && target.window) {
        // A click into the pane makes it the active one, with the caret on its first shown row.
        if (target.list)
            target.list->SetDisableCaptureMouse(true);
        wxMouseEvent down(wxEVT_LEFT_DOWN);
        down.SetEventObject(target.window);
        down.SetPosition(wxPoint(0, 0));
        target.window->GetEventHandler()->ProcessEvent(down);
        wxMouseEvent up(wxEVT_LEFT_UP);
        up.SetEventObject(target.window);
        up.SetPosition(wxPoint(0, 0));
        target.window->GetEventHandler()->ProcessEvent(up);
        if (target.list) {
            target.list->SetDisableCaptureMouse(false);
            // The user's next press is a single click, not the second of a double click with this one.
            target.list->ResetClickSeries();
        }
    }
    const bool toPathBox = bSetComboFocusAtTheEnd && target.combo;
    if (covered) {
        OweFocus(toPathBox);
        return;
    }
    DropOwedFocus();
    if (toPathBox)
        target.combo->SetFocus();
    else if (target.window)
        target.window->SetFocus();
}

void vdSessionPaneJump::OweFocus(bool toPathBox)
{
    m_bOwedToPathBox = toPathBox;
    if (m_bFocusOwed)
        return;
    m_bFocusOwed = true;
    m_frame.Bind(wxEVT_IDLE, &vdSessionPaneJump::OnIdleWithFocusOwed, this);
}

void vdSessionPaneJump::DropOwedFocus()
{
    if (!m_bFocusOwed)
        return;
    m_bFocusOwed = false;
    m_frame.Unbind(wxEVT_IDLE, &vdSessionPaneJump::OnIdleWithFocusOwed, this);
}

void vdSessionPaneJump::OnIdleWithFocusOwed(wxIdleEvent& event)
{
    event.Skip();
    // Idle comes after the tab change is done, so the notebook's own focus on the page goes first.
    if (!m_frame.IsShownOnScreen())
        return;
    DropOwedFocus();
    const stJumpTarget target = GetJumpTarget();
    if (m_bOwedToPathBox && target.combo)
        target.combo->SetFocus();
    else if (target.window)
        target.window->SetFocus();
}

void vdSessionPaneJump::QueueJumpToFrame(int delayMs, int pane, bool click)
{
    auto params = std::make_unique<stKORTASendMessageParams>();
    params->iAux1 = delayMs;
    params->iAux2 = pane;
    params->bAux1 = click;
    wxCommandEvent request(vdxEVT_JUMP_TO_FRAME, -1);
    request.SetClientData(params.release());
    m_frame.GetEventHandler()->AddPendingEvent(request);
}

void vdSessionPaneJump::OnJumpToFrame(wxCommandEvent& event)
{
    std::unique_ptr<stKORTASendMessageParams> params(static_cast<stKORTASendMessageParams*>(event.GetClientData()));
    if (!params)
        return;
    const int pane = params->iAux2;
    const bool click = params->bAux1;
    // The wait runs on a timer rather than asleep on the window thread, so the frame stays responsive.
    if (params->iAux1 <= 0) {
        JumpToFrame(pane, click, true, true);
        return;
    }
    m_bJumpClick = click;
    if (!m_pJumpTimer)
        m_pJumpTimer = std::make_unique<wxTimer>(this);
    m_pJumpTimer->StartOnce(params->iAux1);
}

void vdSessionPaneJump::OnJumpTimer(wxTimerEvent&) { JumpToFrame(-1, m_bJumpClick, true, true); }
