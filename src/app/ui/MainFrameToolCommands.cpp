// VeldaneXFrame: the commands that reach beyond the compare session: remote files, the Git switches, the
// find-duplicates window, opening a pane's file in the web browser and the sibling products.
#include "app/ui/VeldaneXFrame.h"

#include <memory>

#include <wx/menu.h>
#include <wx/utils.h>

#include "app/SiblingHandOff.h"
#include "app/ui/VeldaneXApp.h"
#include "commands/CommandIds.h"
#include "config/Config.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/services/MessageParams.h"
#include "foundation/services/MessageSink.h"
#include "foundation/services/ProgramEvents.h"
#include "git/GitWrapper.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/MDIChildFrame.h"

namespace {

VeldaneXApp* TheApp() { return dynamic_cast<VeldaneXApp*>(wxTheApp); }

// The path of a pane of the session on top when that pane's input is set, else empty.
wxString PaneFilePath(const VeldaneXFrame& frame, int pane)
{
    vdMDIChildFrame* s = frame.GetActiveSessionFrame();
    const vdSessionDetails* d = s ? s->GetSessionDetails() : nullptr;
    if (!d || !d->IsFileNameSet(pane))
        return {};
    return d->GetFileName(pane);
}

} // namespace

bool VeldaneXFrame::OpenFileInWebBrowser(const wxString& filePath)
{
    return !filePath.empty() && wxLaunchDefaultBrowser(filePath);
}

// ---- remote files

void VeldaneXFrame::OnFTPBrowse(wxCommandEvent&)
{
    // The remote browser belongs to the remote-file manager, which this frame does not hold yet: nothing opens.
}

void VeldaneXFrame::OnFTPAccount(wxCommandEvent&)
{
    // As for Browse: the account manager opens only when the remote-file manager exists.
}

void VeldaneXFrame::OnFTPSave(wxCommandEvent&)
{
    vdMDIChildFrame* s = GetActiveSessionFrame();
    if (!s || !s->GetSessionDetails())
        return;
    const int mode = s->GetCompareMode();
    if (korta_util::IsTSModes(mode, 0) || korta_util::IsTableMode(mode))
        s->MSave(1);
}

void VeldaneXFrame::OnAbortFTPOperation(wxCommandEvent& event)
{
    std::unique_ptr<stKORTASendMessageParams> record(static_cast<stKORTASendMessageParams*>(event.GetClientData()));
    event.SetClientData(nullptr);
    if (!record)
        return;
    // Without the remote-file manager no operation runs that could be aborted: the id is only released.
    delete[] record->pwsAux1;
    record->pwsAux1 = nullptr;
}

// ---- Git switches

void VeldaneXFrame::OnGitRepositoryRefresh(wxCommandEvent&) {}

void VeldaneXFrame::OnGitGitEnable(wxCommandEvent&)
{
    // Queued rather than called: the options dialog opens after the menu has closed.
    vd::PostToHandler(GetEventHandler(), vdxWM_GIT_SHOW_GIT_SETTINGS, -1,
                      vd::PostedRecord::Data(new stPostMessageParams{}));
}

void VeldaneXFrame::OnGitBranchReviewMode(wxCommandEvent&)
{
    CGitWrapper git;
    git.m_bGitReviewMode = vdConfig::Instance()->GitReviewMode();
    git.ChangeGitReviewMode();
}

// ---- find duplicates

void VeldaneXFrame::OnFindDuplicates(wxCommandEvent&)
{
    const int available = CVDx_KortaIntegration::IsPFXAvailable(true);
    if (available == 1) {
        if (VeldaneXApp* app = TheApp())
            app->OpenPFX(0);
        return;
    }
    // The program's own find-duplicates window is not part of the program yet: nothing opens here.
}

void VeldaneXFrame::OnContextFindDuplicates(wxCommandEvent& event)
{
    OnFindDuplicates(event);
}

// ---- pages and the web browser

void VeldaneXFrame::OnOpenFileInBrowser(wxCommandEvent&)
{
    wxMenu menu;
    menu.Append(ID_VIEW_SHOW_FILE_IN_BROWSER1, _("Open frame 1"), wxString());
    menu.Append(ID_VIEW_SHOW_FILE_IN_BROWSER2, _("Open frame 2"), wxString());
    menu.Append(ID_VIEW_SHOW_FILE_IN_BROWSER3, _("Open frame 3"), wxString());
    PopupMenu(&menu, ScreenToClient(wxGetMousePosition()));
}

void VeldaneXFrame::OnShowFileInBrowser1(wxCommandEvent&) { OpenFileInWebBrowser(PaneFilePath(*this, 1)); }
void VeldaneXFrame::OnShowFileInBrowser2(wxCommandEvent&) { OpenFileInWebBrowser(PaneFilePath(*this, 2)); }
void VeldaneXFrame::OnShowFileInBrowser3(wxCommandEvent&) { OpenFileInWebBrowser(PaneFilePath(*this, 3)); }

// ---- the sibling products

void VeldaneXFrame::OnMGx(wxCommandEvent&) {}
void VeldaneXFrame::OnPFx(wxCommandEvent&) {}
void VeldaneXFrame::OnPFX_FF(wxCommandEvent&) {}

void VeldaneXFrame::OnPFX_FD(wxCommandEvent&)
{
    if (VeldaneXApp* app = TheApp())
        app->OpenPFX(0);
}

void VeldaneXFrame::OpenSecureDelete(int iMode)
{
    if (VeldaneXApp* app = TheApp())
        app->OpenMGX(iMode);
}

void VeldaneXFrame::OnMGX_MoveToFS(wxCommandEvent&) { OpenSecureDelete(0); }
void VeldaneXFrame::OnMGX_Encrypt(wxCommandEvent&) { OpenSecureDelete(1); }
void VeldaneXFrame::OnMGX_MoveToDL(wxCommandEvent&) { OpenSecureDelete(2); }
void VeldaneXFrame::OnMGX_RunFS(wxCommandEvent&) { OpenSecureDelete(3); }
void VeldaneXFrame::OnMGX_OpenDL(wxCommandEvent&) { OpenSecureDelete(4); }
