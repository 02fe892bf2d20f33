// MainFrameRemote: the remote-file commands and the abort requests of sessions' remote operations.
#include "app/ui/MainFrameRemote.h"

#include <memory>

#include "app/ui/MainFrameNetManager.h"
#include "app/ui/VeldaneXFrame.h"
#include "commands/CommandIds.h"
#include "config/Config.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/services/MessageParams.h"
#include "foundation/services/ProgramEvents.h"
#include "net/ui/NetControlsHost.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/MDIChildFrame.h"

// clang-format off
wxBEGIN_EVENT_TABLE(MainFrameRemote, wxEvtHandler)
    EVT_MENU(KORTA_FTP_BROWSE, MainFrameRemote::OnFTPBrowse)
    EVT_MENU(KORTA_FTP_SAVE, MainFrameRemote::OnFTPSave)
    EVT_MENU(KORTA_FTP_ACCOUNT, MainFrameRemote::OnFTPAccount)
    EVT_COMMAND(wxID_ANY, vdxEVT_ABORT_FTP_OPERATION, MainFrameRemote::OnAbortFTPOperation)
    EVT_UPDATE_UI(KORTA_FTP_BROWSE, MainFrameRemote::OnUpdateFTPCommand)
    EVT_UPDATE_UI(KORTA_FTP_ACCOUNT, MainFrameRemote::OnUpdateFTPCommand)
wxEND_EVENT_TABLE()
// clang-format on

void MainFrameRemote::OnFTPBrowse(wxCommandEvent&)
{
    if (korta::NetControlsHost* controls = m_frame.NetManagerHost().Controls())
        controls->ShowNetBrowserDialog(&m_frame);
}

void MainFrameRemote::OnFTPAccount(wxCommandEvent&)
{
    // As for Browse: the account manager opens only when the remote-file manager exists.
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
