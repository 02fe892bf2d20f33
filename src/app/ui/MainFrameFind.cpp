// MainFrameEditCommands: the Find command and its modeless dialog, which searches the session on top at each press; a
// binary session has a modal dialog of its own, searching the pane last clicked.
#include "app/ui/MainFrameEditCommands.h"
#include "app/ui/VeldaneXFrame.h"

#include "binary/BinModes.h"
#include "binary/ui/BinModeFindDlg.h"
#include "commands/CommandIds.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/services/AppServices.h"
#include "foundation/services/ProgramEvents.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/binary/BinaryView.h"
#include "sessionframe/ui/FindDlg.h"
#include "sessionframe/ui/MDIChildFrame.h"

namespace {

// The binary controller the Find command searches with: a binary session's that has compared or loaded its
// files, not while its worker runs.
CBinModes* BinaryFindModes(vdMDIChildFrame* session)
{
    if (!session || session->m_bSessionClosed || !session->GetSessionDetails() ||
        !korta_util::IsBSModes(session->GetCompareMode()))
        return nullptr;
    const vdBinaryView* side = session->GetView<vdBinaryView>();
    if (!side || side->IsRunning())
        return nullptr;
    return session->GetSessionDetails()->GetBinModes();
}

} // namespace

vdMDIChildFrame* MainFrameEditCommands::FindTargetSession() const
{
    vdMDIChildFrame* session = m_frame.GetActiveSessionFrame();
    if (!session || session->m_bSessionClosed || !session->GetSessionDetails())
        return nullptr;
    return session->IsTSOrGitMode(0) || korta_util::IsTableMode(session->GetCompareMode()) ? session : nullptr;
}

void MainFrameEditCommands::OnEditFind(wxCommandEvent&)
{
    if (CBinModes* modes = BinaryFindModes(m_frame.GetActiveSessionFrame())) {
        vdMDIChildFrame* frame = m_frame.GetActiveSessionFrame();
        modes->m_stBinFindData.btFrameNum = static_cast<unsigned char>(frame->GetView<vdBinaryView>()->GetActiveView());
        vdxBinModeFindDlg dialog(modes, frame);
        dialog.ShowModal();
        return;
    }
    vdMDIChildFrame* session = FindTargetSession();
    if (!session || m_pFindDlg)
        return;
    const vd::AppServices* app = vd::GetAppServices();
    m_pFindDlg = new vdxFindDlg(&m_frame, app ? wxString(app->m_strFindHistory) : wxString());
    m_pFindDlg->SetSessionSource([this] { return FindTargetSession(); });
    m_pFindDlg->Show();
    session->TextView().ResetWordSelection();
}

void MainFrameEditCommands::OnUpdateEditFind(wxUpdateUIEvent& event)
{
    event.Enable(FindTargetSession() != nullptr || BinaryFindModes(m_frame.GetActiveSessionFrame()) != nullptr);
}

void MainFrameEditCommands::OnFindClose(wxCommandEvent&)
{
    if (m_pFindDlg) {
        m_pFindDlg->Destroy();
        m_pFindDlg = nullptr;
    }
}
