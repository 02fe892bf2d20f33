// vdSessionFrameEvents: the go tool's press and state, a compare's end, and the requests a session's workers post
// to its frame (view set-up, go state, cursor, output, names, progress), each run on the window thread.
#include "sessionframe/ui/SessionFrameEvents.h"

#include <memory>

#include <wx/intl.h>
#include <wx/gbsizer.h>
#include <wx/sizer.h>

#include "foundation/compare/CompareMode.h"
#include "foundation/services/MessageParams.h"
#include "foundation/services/ProgramEvents.h"
#include "foundation/services/RemoteAnswer.h"
#include "session/SessionDetails.h"
#include "session/SessionHost.h"
#include "sessionframe/ui/GoButton.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "sessionframe/ui/TextCompareFrm.h"
#include "sessionframe/ui/table/TableView.h"
#include "text/TextModes.h"
#include "widgets/ui/VdxComboBox.h"

namespace {

// What a pane's name slot holds, less its terminator.
constexpr std::size_t kMaxRemoteAddress = 4095;

// The records of session-state events belong to their handler.
stKORTASendMessageParams* TakeParams(wxCommandEvent& event)
{
    return static_cast<stKORTASendMessageParams*>(event.GetClientData());
}

} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(vdSessionFrameEvents, wxEvtHandler)
    EVT_MENU(kGoToolId, vdSessionFrameEvents::OnGoClicked)
    EVT_UPDATE_UI(kGoToolId, vdSessionFrameEvents::OnUpdatePGGo)
    EVT_COMMAND(wxID_ANY, vdxEVT_THREAD_COMPLETED_EVENT, vdSessionFrameEvents::DisplayResult)
    EVT_COMMAND(wxID_ANY, vdxEVT_ENABLE_BUT, vdSessionFrameEvents::OnEvtEnableBut)
    EVT_COMMAND(wxID_ANY, vdxEVT_WRITE_TO_OUTPUT, vdSessionFrameEvents::OnEvtWriteToOutput)
    EVT_COMMAND(wxID_ANY, vdxEVT_CURSOR_STATE, vdSessionFrameEvents::OnEvtCursorState)
    EVT_COMMAND(wxID_ANY, vdxEVT_INIT_ALL, vdSessionFrameEvents::OnEvtInitAll)
    EVT_COMMAND(wxID_ANY, vdxWM_TMS_INIT_ALL, vdSessionFrameEvents::OnWMTMSInitAll)
    EVT_COMMAND(wxID_ANY, vdxEVT_TEXT_REFRESH, vdSessionFrameEvents::OnEvtTextRefresh)
    EVT_COMMAND(wxID_ANY, vdxEVT_SET_WINDOW_TEXT_C, vdSessionFrameEvents::OnEvtSetWindowText)
    EVT_COMMAND(wxID_ANY, vdxEVT_SET_CODE_ICON, vdSessionFrameEvents::OnEvtSetCodeIcon)
    EVT_COMMAND(wxID_ANY, vdxEVT_SET_FILE_NAME, vdSessionFrameEvents::OnEvtSetFileName)
    EVT_COMMAND(wxID_ANY, vdxEVT_SET_FTP_NAME, vdSessionFrameEvents::OnSetFTPName)
    EVT_COMMAND(wxID_ANY, vdxEVT_FTP_SAVE_RESPONSE, vdSessionFrameEvents::OnFTPSaveResponse)
    EVT_COMMAND(wxID_ANY, vdxEVT_ENABLE_GO_BUTTON, vdSessionFrameEvents::OnSetGoButtonState)
    EVT_COMMAND(wxID_ANY, vdxEVT_RUNCMDSILENT_CLOSE, vdSessionFrameEvents::OnRunCmdSilentClose)
    EVT_COMMAND(wxID_ANY, vdxEVT_UPDATE_FRAME, vdSessionFrameEvents::OnUpdateFrame)
    EVT_COMMAND(wxID_ANY, vdxEVT_UPDATE_FRAME_STARTUP, vdSessionFrameEvents::OnUpdateFrameStartup)
    EVT_COMMAND(wxID_ANY, vdxWM_TMS_COMPARE_EVT, vdSessionFrameEvents::OnTMSCompareEvent)
    EVT_COMMAND(wxID_ANY, vdxWM_SET_PROGRESS_MARQUEE_ON, vdSessionFrameEvents::OnSetProgressMarqueeOn)
    EVT_COMMAND(wxID_ANY, vdxWM_SET_PROGRESS_MARQUEE_OFF, vdSessionFrameEvents::OnSetProgressMarqueeOff)
    EVT_COMMAND(wxID_ANY, vdxEVT_SET_GO_BTN_STATE, vdSessionFrameEvents::OnSetGoBtnState)
wxEND_EVENT_TABLE()
// clang-format on

void vdSessionFrameEvents::OnGoClicked(wxCommandEvent&)
{
    // A path put in the box without Enter is taken all the same.
    vdxComboBox* box = nullptr;
    if (m_frame.PathBoxes().IsComboFocused(&box))
        box->KillFocusWrapper(true);
    m_frame.GoTool().PlayToolBar(true);
}

void vdSessionFrameEvents::OnUpdatePGGo(wxUpdateUIEvent& event)
{
    int image = 0;
    event.Enable(m_frame.GetPlayGoImageAndToolTip(image, nullptr, nullptr));
}

void vdSessionFrameEvents::OnUpdateFrame(wxCommandEvent&) { m_frame.UpdateFrame(false); }

void vdSessionFrameEvents::OnUpdateFrameStartup(wxCommandEvent&) { m_frame.UpdateFrame(true); }

void vdSessionFrameEvents::OnEvtEnableBut(wxCommandEvent&) { m_frame.enable_but(1, true); }

void vdSessionFrameEvents::OnEvtCursorState(wxCommandEvent& event)
{
    std::unique_ptr<stKORTASendMessageParams> params(TakeParams(event));
    if (params)
        m_frame.SetCursorState(params->iAux1);
}

void vdSessionFrameEvents::OnSetGoButtonState(wxCommandEvent& event)
{
    std::unique_ptr<stKORTASendMessageParams> params(TakeParams(event));
    if (params)
        m_frame.SetGoBtnState(params->iAux1, params->bAux1);
}

void vdSessionFrameEvents::OnSetGoBtnState(wxCommandEvent& event)
{
    std::unique_ptr<stKORTASendMessageParams> params(TakeParams(event));
    if (!params)
        return;
    if (params->bAux2)
        m_frame.SetGoBtnState(VD_GO_READY, false);
    else
        m_frame.SetGoBtnState(params->bAux3 ? VD_GO_ABORT : VD_GO_REFRESH, false);
    if (params->bAux1)
        m_frame.SetGoStateOnClose();
    // The compare's or the report's end: a pane painted while the session still counted as running shows
    // nothing until it paints again.
    if (!params->bAux3)
        m_frame.RepaintViewsPaintedWhileBusy();
    // A table compare's result paints now rather than at the display's next frame, up to a frame later: its
    // grids could not paint it before, while the compare still counted as running.
    if (!params->bAux2 && !params->bAux3 && korta_util::IsTableMode(m_frame.GetCompareMode()))
        m_frame.Update();
}

void vdSessionFrameEvents::OnEvtInitAll(wxCommandEvent&)
{
    // The worker waits for this on every path; a closing session only releases it.
    if (m_frame.GetSessionDetails() && !m_frame.m_bSessionClosed) {
        m_frame.InitAllAfterCompare();
        // The panes show the code pages their files were read in.
        if (CTextModes* tm = m_frame.GetTextModes())
            for (int pane = 1; pane <= 3; ++pane)
                tm->SetCodeIcon(pane);
        if (korta_util::IsTableMode(m_frame.GetCompareMode())) {
            m_frame.View<vdTableView>().ShowTableResult();
            m_frame.View<vdTableView>().ShowTableAnchors();
        }
        vdTextView& text = m_frame.TextView();
        for (wxSizer* sizer : {static_cast<wxSizer*>(text.m_pTMSViewAddressBarsSizer),
                               static_cast<wxSizer*>(text.m_pTMSViewTextControlsSizer),
                               static_cast<wxSizer*>(text.m_pTMSViewSizerMain)})
            if (sizer)
                sizer->Layout();
        m_frame.Layout();
    }
}

void vdSessionFrameEvents::OnWMTMSInitAll(wxCommandEvent& event) { m_frame.TextView().OnWMTMSInitAll(event); }

void vdSessionFrameEvents::OnEvtTextRefresh(wxCommandEvent&)
{
    for (int n = 1; n <= 3; ++n)
        if (vdxTextCompareFrm* pane = m_frame.TextPane(n))
            pane->Refresh(true);
    m_frame.TextView().RefreshPaneLists(true);
}

void vdSessionFrameEvents::OnEvtWriteToOutput(wxCommandEvent& event)
{
    std::unique_ptr<stKORTASendMessageParams> params(TakeParams(event));
    if (params && params->pwsAux1) {
        if (vdSessionHost* host = GetSessionHost())
            host->WriteToOutput(params->pwsAux1);
        delete[] params->pwsAux1;
        params->pwsAux1 = nullptr;
    }
}

void vdSessionFrameEvents::OnEvtSetWindowText(wxCommandEvent& event)
{
    const vdSessionDetails* d = m_frame.GetSessionDetails();
    const int* selector = static_cast<const int*>(event.GetClientData());
    vdxTextCompareFrm* pane = d && selector && *selector >= 1 && *selector <= 3 ? m_frame.TextPane(*selector)
                                                                                : nullptr;
    if (pane && pane->GetFileCombo()) {
        const wxString name = d->GetFileName(*selector);
        pane->GetFileCombo()->SetWindowText(name, name, true);
    }
}

void vdSessionFrameEvents::OnEvtSetCodeIcon(wxCommandEvent&)
{
    // The panes show no code-page box yet; the waiting worker is released all the same.
}

void vdSessionFrameEvents::OnSetFTPName(wxCommandEvent& event)
{
    std::unique_ptr<stFTPResponse> answer(static_cast<stFTPResponse*>(event.GetClientData()));
    event.SetClientData(nullptr);
    vdSessionView* view = m_frame.ActiveView();
    const int pane = answer ? answer->btFrameNum : 0;
    const int mode = m_frame.GetCompareMode();
    if (!answer || !m_frame.GetSessionDetails() || !view || pane < 1 ||
        (pane > 2 && !korta_util::Is3WayMode(mode) && mode != VD_MODE_GIT))
        return;
    // The dialog is not modal: an answer that comes while the session compares or closes would change the inputs
    // the running compare reads, so it is dropped; the user asks again once the compare is over.
    if (m_frame.m_bSessionClosed || m_frame.IsCompareRunning())
        return;
    m_frame.SetGoBtnState(VD_GO_READY, false);
    view->LoadRemoteInput(pane, answer->sRemotePath.Left(kMaxRemoteAddress).ToStdWstring());
}

void vdSessionFrameEvents::OnFTPSaveResponse(wxCommandEvent& event)
{
    std::unique_ptr<stFTPResponse> answer(static_cast<stFTPResponse*>(event.GetClientData()));
    event.SetClientData(nullptr);
    if (answer && answer->btFrameNum != 0)
        m_frame.TakeRemoteSaveAs(answer->btFrameNum, answer->sRemotePath.Left(kMaxRemoteAddress).ToStdWstring(),
                                 answer->sAccountID.ToStdWstring(), answer->sLocalPath.ToStdWstring());
}

void vdSessionFrameEvents::OnEvtSetFileName(wxCommandEvent& event)
{
    // The record is the handler's, whatever the session makes of it.
    std::unique_ptr<ST_EvtSetFileName> name(static_cast<ST_EvtSetFileName*>(event.GetClientData()));
    event.SetClientData(nullptr);
    // Only binary sessions take a name this way, and their panes are not part of this window yet; the worker
    // that waits is answered in every case.
}

void vdSessionFrameEvents::OnSetProgressMarqueeOn(wxCommandEvent&) { m_frame.SetProgressMarquee(true); }

void vdSessionFrameEvents::OnSetProgressMarqueeOff(wxCommandEvent&) { m_frame.SetProgressMarquee(false); }

void vdSessionFrameEvents::OnTMSCompareEvent(wxCommandEvent& event)
{
    std::unique_ptr<stKORTASendMessageParams> params(TakeParams(event));
    CTextModes* tm = m_frame.GetTextModes();
    if (!params || !tm || !m_frame.GetSessionDetails() || m_frame.m_bSessionClosed)
        return;
    tm->Compare(params->bAux1 ? 1 : 0, params->bAux2 ? 1 : 0, params->bAux3 ? 1 : 0, kCompareFull, -1, -1, 255, 0,
                false, false, true);
}

void vdSessionFrameEvents::OnRunCmdSilentClose(wxCommandEvent&) { m_frame.CloseSession(); }

void vdSessionFrameEvents::DisplayResult(wxCommandEvent& event)
{
    std::unique_ptr<stKORTASendMessageParams> params(TakeParams(event));
    vdMDIChildFrame& f = m_frame;
    // Joining a newer compare from a late report would wait for a worker that waits for this thread.
    if (!f.IsReportOfCurrentCompare(params ? params->iAux2 : 0))
        return;
    f.JoinCompareThread();
    vdSessionHost* host = GetSessionHost();
    if (!f.GetSessionDetails()) {
        if (host)
            host->ResetLoaingSession();
        return;
    }
    const int mode = f.GetCompareMode();
    if (korta_util::IsTableMode(mode)) {
        f.View<vdTableView>().DisplayResult();
        return;
    }
    if (korta_util::IsBSModes(mode)) {
        if (vdSessionView* view = f.ActiveView())
            view->DisplayResult();
        return;
    }
    if (!korta_util::IsTSModes(mode, 0) && mode != VD_MODE_GIT)
        return;
    const vdSessionDetails& d = *f.GetSessionDetails();
    const int named = (d.IsFileNameSet(1) ? 1 : 0) + (d.IsFileNameSet(2) ? 1 : 0) + (d.IsFileNameSet(3) ? 1 : 0);
    const bool writeSummary = mode == VD_MODE_TEXT_3WAY ? named >= 2 : d.IsFileNameSet(1) && d.IsFileNameSet(2);
    f.MarkResultShown(writeSummary);
    for (int n = 1; n <= 3; ++n)
        if (vdxTextCompareFrm* pane = f.TextPane(n))
            pane->SetAddressBarState(true);
    f.ShowNotice(f.GetErrorNotice());
    // The inputs the compare could not read are told by name and why, as an open that fails tells its file; once.
    std::vector<std::pair<std::wstring, std::wstring>> unreadable;
    unreadable.swap(f.m_lstUnreadableInputs);
    for (const auto& [name, why] : unreadable)
        f.ShowFileError(name, why);
    f.Layout();
    f.Refresh(true);
    // A failed compare emptied the panes: the status bar must not go on telling the result before.
    if (CTextModes* tm = f.GetTextModes(); tm && f.m_bCompareAborted)
        tm->ForgetShownOutcome(!d.m_bCannotOpen ? 0 : d.m_nUnloadedInputs != 0 ? d.m_nUnloadedInputs : 7);
    if (host)
        host->UpdateStatusBarOnResult(mode);
    if (f.m_bCompareAborted) {
        // The pane whose load was stopped shows its newest path again.
        if (CTextModes* tm = f.GetTextModes(); tm && f.m_nFrameToLoad > 0)
            tm->SetCurSelC(static_cast<unsigned char>(f.m_nFrameToLoad), 0);
    } else {
        // A finished compare leaves the user in the pane to load; after a merge the pane is not clicked,
        // so the caret stays where the merge left it.
        f.PaneJump().JumpToFrame(-1, !f.TextState().m_bNavigateAfterMergeOnCompare, true, false);
        // A flip puts the caret back on the line it was on only now: the click above would move it again.
        if (CTextModes* tm = f.GetTextModes())
            tm->RestoreFlipFocus();
        f.TestOnNavigate(f.TextState().m_bNavigateAfterStartOnCompare, f.TextState().m_bNavigateAfterMergeOnCompare);
    }
    // Only now has the worker let go of the session, so keys typed during the compare can act.
    f.TextView().Typing().ReplayHeldKeys();
    if (mode == VD_MODE_GIT)
        f.View<vdGitView>().DisplayResult();
}
