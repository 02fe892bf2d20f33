// MainFrameEditCommands: the Find command and its modeless dialog, which searches the session on top at each press.
#include "app/ui/MainFrameEditCommands.h"
#include "app/ui/VeldaneXFrame.h"

#include "commands/CommandIds.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/services/AppServices.h"
#include "foundation/services/ProgramEvents.h"
#include "sessionframe/ui/FindDlg.h"
#include "sessionframe/ui/MDIChildFrame.h"

vdMDIChildFrame* MainFrameEditCommands::FindTargetSession() const
{
    vdMDIChildFrame* session = m_frame.GetActiveSessionFrame();
    if (!session || session->m_bSessionClosed || !session->GetSessionDetails())
        return nullptr;
    return session->IsTSOrGitMode(0) || korta_util::IsTableMode(session->GetCompareMode()) ? session : nullptr;
}

void MainFrameEditCommands::OnEditFind(wxCommandEvent&)
{
    vdMDIChildFrame* session = FindTargetSession();
    if (!session || m_pFindDlg)
        return;
    const vd::AppServices* app = vd::GetAppServices();
    m_pFindDlg = new vdxFindDlg(&m_frame, app ? wxString(app->m_strFindHistory) : wxString());
    m_pFindDlg->SetSessionSource([this] { return FindTargetSession(); });
    m_pFindDlg->Show();
    session->ResetWordSelection();
}

void MainFrameEditCommands::OnUpdateEditFind(wxUpdateUIEvent& event)
{
    event.Enable(FindTargetSession() != nullptr);
}

void MainFrameEditCommands::OnFindClose(wxCommandEvent&)
{
    if (m_pFindDlg) {
        m_pFindDlg->Destroy();
        m_pFindDlg = nullptr;
    }
}
