// MainFrameRemote: the remote-file commands and the abort requests of sessions' remote operations.
#include "app/ui/MainFrameRemote.h"

#include <memory>

#include "app/ui/MainFrameNetManager.h"
#include "app/ui/VeldaneXApp.h"
#include "app/ui/VeldaneXFrame.h"
#include "commands/CommandIds.h"
#include "config/Config.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/services/MessageParams.h"
#include "foundation/services/ProgramEvents.h"
#include "foundation/services/RemoteAnswer.h"
#include "net/NetEvents.h"
#include "net/NetFileDialogParams.h"
#include "net/NetManager.h"
#include "net/ui/NetControlsHost.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/MDIChildFrame.h"

// clang-format off
wxBEGIN_EVENT_TABLE(MainFrameRemote, wxEvtHandler)
    EVT_MENU(KORTA_FTP_OPEN, MainFrameRemote::OnFTPOpen)
    EVT_UPDATE_UI(KORTA_FTP_OPEN, MainFrameRemote::OnUpdateFTPOpen)
    EVT_MENU(KORTA_FTP_BROWSE, MainFrameRemote::OnFTPBrowse)
    EVT_MENU(KORTA_FTP_SAVE, MainFrameRemote::OnFTPSave)
    EVT_UPDATE_UI(KORTA_FTP_SAVE, MainFrameRemote::OnUpdateFTPSaveAs)
    EVT_MENU(KORTA_FTP_ACCOUNT, MainFrameRemote::OnFTPAccount)
    EVT_COMMAND(wxID_ANY, vdxEVT_ABORT_FTP_OPERATION, MainFrameRemote::OnAbortFTPOperation)
    EVT_UPDATE_UI(KORTA_FTP_BROWSE, MainFrameRemote::OnUpdateFTPCommand)
    EVT_UPDATE_UI(KORTA_FTP_ACCOUNT, MainFrameRemote::OnUpdateFTPCommand)
wxEND_EVENT_TABLE()
// clang-format on

wxString MainFrameRemote::VD_FTPOpenFunc(long VDX_Window, unsigned char btFrame, int iSessionMode,
                                         unsigned int /*uiFlags*/, bool bForceModal)
{
    korta::NetManager* manager = m_frame.NetManagerHost().Manager();
    bool activeSession = VDX_Window == 0 || btFrame == 0 || iSessionMode < 0;
    long window = VDX_Window;
    int pane = btFrame;
    int mode = iSessionMode;
    if (!activeSession) {
        if (!manager)
            return {};
    } else if (vdMDIChildFrame* session = m_frame.GetActiveSessionFrame()) {
        window = session->GetId();
        mode = session->GetCompareMode();
        pane = session->GetActiveFrame();
    } else {
        activeSession = false;
    }
    if (mode < 0 || !manager || (pane == 0 && !activeSession))
        return {};

    korta::NET_SHOW_FILEDLG_PARAMS params;
    using namespace korta;
    if (pane == 1 || activeSession)
        params.buttonStyles = NET_BTN_STYLE_SHOW_FIRST_ALT_BUTTON | NET_BTN_STYLE_ENABLE_FIRST_ALT_BUTTON |
                              NET_BTN_STYLE_SHOW_SECOND_ALT_BUTTON | NET_BTN_STYLE_SHOW_THIRD_ALT_BUTTON;
    else
        params.buttonStyles = NET_BTN_STYLE_SHOW_FIRST_ALT_BUTTON | NET_BTN_STYLE_SHOW_SECOND_ALT_BUTTON |
                              NET_BTN_STYLE_SHOW_THIRD_ALT_BUTTON;
    if (pane == 2 || activeSession)
        params.buttonStyles |= NET_BTN_STYLE_SHOW_SECOND_ALT_BUTTON | NET_BTN_STYLE_ENABLE_SECOND_ALT_BUTTON;
    const bool threeWay = mode == VD_MODE_FOLDER_3WAY || mode == VD_MODE_TEXT_3WAY;
    if ((threeWay || pane == 3) && (activeSession || pane == 3))
        params.buttonStyles |= NET_BTN_STYLE_SHOW_THIRD_ALT_BUTTON | NET_BTN_STYLE_ENABLE_THIRD_ALT_BUTTON;
    if (bForceModal)
        params.styles |= NET_STYLE_MODAL;
    if (korta_util::IsDSModes(mode))
        params.styles |= NET_STYLE_RETURN_FOLDER_NAME;
    else if (mode >= VD_MODE_TEXT && mode <= VD_MODE_TABLE)
        params.styles |= NET_STYLE_RETURN_FILE_NAME;
    params.altButton1Text = _("Open First");
    params.altButton2Text = _("Open Second");
    params.altButton3Text = _("Open Third");
    params.userData.Id = static_cast<wxUint64>(window);
    params.userData.Int = static_cast<wxUint64>(pane);
    manager->ShowNetOpenDialog(&m_frame, params);
    if (!bForceModal)
        return {};
    const wxString chosen = manager->GetModalRemotePath();
    const wxString account = manager->GetModalAccountID();
    if (!chosen.empty() && !account.empty())
        VeldaneXApp::AddFTPAccontToList(chosen, account);
    return chosen;
}

void MainFrameRemote::OnFTPOpen(wxCommandEvent&) { VD_FTPOpenFunc(0, 0, -1, 0, false); }

void MainFrameRemote::OnUpdateFTPOpen(wxUpdateUIEvent& event)
{
    vdMDIChildFrame* session = m_frame.GetActiveSessionFrame();
    event.Enable(!vdConfig::Instance()->LockFTP() && session && session->GetSessionDetails());
}

void MainFrameRemote::OnUpdateFTPSaveAs(wxUpdateUIEvent& event)
{
    vdMDIChildFrame* session = m_frame.GetActiveSessionFrame();
    const vdSessionDetails* d = session ? session->GetSessionDetails() : nullptr;
    const int mode = session ? session->GetCompareMode() : -1;
    event.Enable(!vdConfig::Instance()->LockFTP() && d && !session->m_bSessionClosed &&
                 session->IsToolbarEnabledOnCompare() &&
                 (korta_util::IsTSModes(mode, 0) || korta_util::IsTableMode(mode)) &&
                 (d->m_bFTPFile[0] || d->m_bFTPFile[2]));
}

void MainFrameRemote::OnRetrieveURL(const korta::NetEventData& data) { PostRemoteAnswer(vdxEVT_SET_FTP_NAME, data); }

void MainFrameRemote::OnNetFileSaveResponse(const korta::NetEventData& data)
{
    // Only the remote Save As dialog's sends name a window; what failed it tells in its own status line.
    if (data.success_ && data.saveAs_ && data.userData_.Id != 0)
        PostRemoteAnswer(vdxEVT_FTP_SAVE_RESPONSE, data);
}

void MainFrameRemote::PostRemoteAnswer(wxEventType type, const korta::NetEventData& data)
{
    if (data.url_.empty())
        return;
    if (!data.accountId_.empty())
        VeldaneXApp::AddFTPAccontToList(data.url_, data.accountId_);
    const int pane = static_cast<int>(data.userData_.Int);
    wxWindow* asker = wxWindow::FindWindowById(static_cast<long>(data.userData_.Id));
    if (!asker)
        return;
    // The session, a pane or a dialog that asked takes the answer as its own event, in front or not.
    auto* answer = new stFTPResponse;
    answer->sRemotePath = data.url_;
    answer->sAccountID = data.accountId_;
    answer->btFrameNum = static_cast<unsigned char>(pane);
    answer->sLocalPath = data.localFilePath_;
    wxCommandEvent event(type);
    event.SetClientData(answer);
    wxQueueEvent(asker->GetEventHandler(), event.Clone());
}

void MainFrameRemote::OnFTPBrowse(wxCommandEvent&)
{
    if (korta::NetControlsHost* controls = m_frame.NetManagerHost().Controls())
        controls->ShowNetBrowserDialog(&m_frame);
}

void MainFrameRemote::OnFTPAccount(wxCommandEvent&)
{
    if (korta::NetManager* manager = m_frame.NetManagerHost().Manager())
        manager->ShowNetAccountManager(&m_frame, wxString(), false);
}

void MainFrameRemote::OnFTPSave(wxCommandEvent&)
{
    vdMDIChildFrame* s = m_frame.GetActiveSessionFrame();
    if (!s || !s->GetSessionDetails())
        return;
    const int mode = s->GetCompareMode();
    vdSessionView* view = s->CommandView();
    if (view && (korta_util::IsTSModes(mode, 0) || korta_util::IsTableMode(mode)))
        view->MSave(1);
}

void MainFrameRemote::OnAbortFTPOperation(wxCommandEvent& event)
{
    std::unique_ptr<stKORTASendMessageParams> record(static_cast<stKORTASendMessageParams*>(event.GetClientData()));
    event.SetClientData(nullptr);
    if (!record)
        return;
    // Without the remote-file manager no operation runs that could be aborted: the id is only released.
    delete[] record->pwsAux1;
    record->pwsAux1 = nullptr;
}

void MainFrameRemote::OnUpdateFTPCommand(wxUpdateUIEvent& event) { event.Enable(!vdConfig::Instance()->LockFTP()); }
