// VeldaneXFrame: the frame's side of the sessions a command line opens, at start-up and from other invocations.
#include <wx/combobox.h>

#include "app/ui/MainFrameSessionHost.h"
#include "app/ui/MainFrameSessionNotebook.h"
#include "app/ui/VeldaneXApp.h"
#include "app/ui/VeldaneXFrame.h"
#include "config/Config.h"
#include "folders/ui/DirTreeFrame.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/compare/PaneNumbers.h"
#include "foundation/services/AppServices.h"
#include "session/OpenSession.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "sessionframe/ui/SessionPage.h"
#include "sessionframe/ui/table/TableView.h"
#include "sessionframe/ui/TextCompareFrm.h"
#include "table/ui/TableCompareFrm.h"
#include "widgets/ui/VdxComboBox.h"
#include "sessionframe/ui/folder/FolderView.h"

namespace {

// The path box of the session's first pane, of whichever kind its mode shows; null without one.
wxComboBox* FirstPathBox(vdMDIChildFrame& session)
{
    const int mode = session.GetCompareMode();
    if (korta_util::IsTSModes(mode, 0) || korta_util::IsGitMode(mode))
        return session.TextView().m_pTxtCompareFrm1 ? session.TextView().m_pTxtCompareFrm1->GetFileCombo() : nullptr;
    if (korta_util::IsTableMode(mode)) {
        vdxTableCompareFrm* side = session.View<vdTableView>().GetTableFrm1();
        return side ? side->GetFileCombo() : nullptr;
    }
    if (korta_util::IsDSModes(mode))
        return session.View<vdFolderView>().GetDirFrm1() ? session.View<vdFolderView>().GetDirFrm1()->GetCombo()
                                                         : nullptr;
    return nullptr;
}

// Folder sessions that list their folders before comparing show the folders the command line named.
void ShowCommandLineFolders(vdMDIChildFrame& session)
{
    const vdSessionDetails* d = session.GetSessionDetails();
    if (!d || !korta_util::IsDSModes(session.GetCompareMode()) || !vdConfig::Instance()->LoadFileBeforeCompare())
        return;
    const int panes = session.GetCompareMode() == VD_MODE_FOLDER_3WAY ? 3 : 2;
    for (int pane = 1; pane <= panes; ++pane)
        session.View<vdFolderView>().ShowFolderName(pane, d->GetFileName(pane));
}

} // namespace

vdSessionSetup* VeldaneXFrame::KeepFirstSessionFor(int iMode)
{
    for (int page = GetSessionsCount() - 1; page >= 1; --page)
        if (vdOpenSession* session = GetSessionAt(page))
            m_sessionNotebook->ReleaseSession(session);
    vdOpenSession* first = GetSessionAt(0);
    if (!first)
        return nullptr;
    GetNotebook()->SetSelection(0);
    SyncActiveSession();
    // Only the kind of session the command line asks for takes it: the panes of another kind are not built.
    if (first->GetCompareMode() == iMode && first->GetSessionSetup())
        return first->GetSessionSetup();
    m_sessionNotebook->ReleaseSession(first);
    return nullptr;
}

void VeldaneXFrame::StartupSessionDone(vdSessionSetup* target)
{
    if (m_sessionHost)
        m_sessionHost->RestartCaretTimer();
    if (vd::AppServices* app = vd::GetAppServices())
        app->m_bRestorColWidth = false;
    auto* session = dynamic_cast<vdMDIChildFrame*>(target);
    if (!session)
        return;
    // The first path box shows its text as the command line left it, ready for typing.
    if (wxComboBox* box = FirstPathBox(*session)) {
        box->ChangeValue(box->GetValue());
        box->SetFocus();
    }
    ShowCommandLineFolders(*session);
}

void VeldaneXFrame::StartHandedOverCompare(vdSessionSetup* target)
{
    for (int i = 0; i < GetSessionsCount(); ++i)
        if (auto* page = dynamic_cast<vdSessionPage*>(GetSessionAt(i)); page && page->GetSessionFrame() == target) {
            VeldaneXApp::StartSessionCompare(page);
            return;
        }
}

void VeldaneXFrame::StartHandedOverTopCompare() { VeldaneXApp::StartSessionCompare(GetActiveSession()); }
