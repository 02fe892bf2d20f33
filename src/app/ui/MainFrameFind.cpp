// VeldaneXFrame: the Find command and its modeless dialog, which searches the session on top at each press.
#include "app/ui/VeldaneXFrame.h"

#include "commands/CommandIds.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/services/AppServices.h"
#include "foundation/services/ProgramEvents.h"
#include "sessionframe/ui/FindDlg.h"
#include "sessionframe/ui/MDIChildFrame.h"

vdMDIChildFrame* VeldaneXFrame::FindTargetSession() const
{
    vdMDIChildFrame* session = GetActiveSessionFrame();
    if (!session || session->m_bSessionClosed || !session->GetSessionDetails())
        return nullptr;
    return session->IsTSOrGitMode(0) || korta_util::IsTableMode(session->GetCompareMode()) ? session : nullptr;
}

void VeldaneXFrame::OnEditFind(wxCommandEvent&)
{
    vdMDIChildFrame* session = FindTargetSession();
    if (!session || m_pFindDlg)
        return;
    const vd::AppServices* app = vd::GetAppServices();
    m_pFindDlg = new vdxFindDlg(this, app ? wxString(app->m_strFindHistory) : wxString());
    m_pFindDlg->SetSessionSource([this] { return FindTargetSession(); });
    m_pFindDlg->Show();
    session->ResetWordSelection();
}

void VeldaneXFrame::OnUpdateEditFind(wxUpdateUIEvent& event)
{
    event.Enable(FindTargetSession() != nullptr);
}

void VeldaneXFrame::OnFindClose(wxCommandEvent&)
{
    if (m_pFindDlg) {
        m_pFindDlg->Destroy();
        m_pFindDlg = nullptr;
    }
}
