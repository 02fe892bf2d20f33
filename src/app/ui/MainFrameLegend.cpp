// VeldaneXFrame as the legend's and the file preview's host: the legend pane's view of the active session, the folder
// show filters it toggles, and the preview's requests, which the docked panes answer.
#include "foundation/services/AppServices.h"
#include "app/ui/MainFrameDockedPanes.h"
#include "app/ui/MainFrameFolderCommands.h"
#include "app/ui/VeldaneXFrame.h"
#include "foundation/compare/CompareMode.h"
#include "session/OpenSession.h"
#include "session/SessionDetails.h"
#include "session/SessionSetup.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "sessionframe/ui/folder/FolderView.h"

namespace {

// The record of a session that has one set up.
vdSessionDetails* DetailsOf(vdOpenSession* session)
{
    // A null session gives null, so callers can pass the active session without testing it first.
    vdSessionSetup* setup = session && session->HasSessionDetails() ? session->GetSessionSetup() : nullptr;
    return setup ? setup->GetSessionDetails() : nullptr;
}

} // namespace

LegendSessionState VeldaneXFrame::GetLegendSessionState() const
{
    // Without an active session the legend gets this state with its defaults untouched.
    LegendSessionState state;
    vdOpenSession* session = GetActiveSession();
    if (!session)
        return state;
    state.bSession = true;
    state.iMode = session->GetCompareMode();
    state.bBusy = session->IsInProgress();
    // Mode and progress are known for any session, but the show mode needs a setup and the fields
    // below need a record, so a session not yet set up is described only in part.
    if (vdSessionSetup* setup = session->HasSessionDetails() ? session->GetSessionSetup() : nullptr)
        state.iShowMode = setup->GetShowMode();
    if (const vdSessionDetails* d = DetailsOf(session)) {
        state.bGitDiffMode = d->Git().GetGitDiffMode(false) || d->Git().GetGitVersionMode();
        state.iTableShowMode = d->GetTableShowMode(-1);
        state.bFolderFiltersEnabled = korta_util::IsDSModes(state.iMode);
    }
    return state;
}

// A folder session answers with its own filter; any other case falls back to the program-wide one,
// or 0 when there are no services.
int VeldaneXFrame::GetHideFilter() const
{
    vdOpenSession* session = GetActiveSession();
    const vdSessionDetails* d = DetailsOf(session);
    if (d && korta_util::IsDSModes(session->GetCompareMode()))
        return d->GetFilterDirHide(-1);
    const vd::AppServices* app = vd::GetAppServices();
    return app ? app->m_giFilterDirHide : 0;
}

void VeldaneXFrame::ChangeFMSFiltering(int iFilterIdToChange, bool bRenumberTreeItems, bool bUpdateFolderLegend)
{
    // Clears the bits when all of them are set, otherwise sets them all. With id 4, filter 5
    // becomes 1 and 1 becomes 5; with id 6, filter 4 becomes 6 and only the next toggle clears
    // both bits.
    const auto toggled = [iFilterIdToChange](int filter) {
        return (filter & iFilterIdToChange) == iFilterIdToChange ? filter & ~iFilterIdToChange
                                                                 : filter | iFilterIdToChange;
    };
    if (vdOpenSession* session = GetActiveSession()) {
        vdSessionDetails* d = DetailsOf(session);
        vdMDIChildFrame* frame = GetActiveSessionFrame();
        // An active session that is no folder session, or is busy, blocks the change entirely: the
        // program-wide filter stays as it was too.
        if (!d || !korta_util::IsDSModes(session->GetCompareMode()) || session->IsInProgress() ||
            (frame && frame->View<vdFolderView>().FolderComparing()) || !m_folderCommands->CanChangeIgnore())
            return;
        // The new value starts from the session's filter and then overwrites the program-wide one.
        // With 1 in the session and 8 in the program, toggling 4 leaves 5 in both.
        const int filter = toggled(d->GetFilterDirHide(-1));
        d->SetFilterDirHide(filter, -1);
        if (vd::AppServices* app = vd::GetAppServices())
            app->m_giFilterDirHide = filter;
        // Both refreshes follow the store, so whatever they read is the new filter.
        if (bUpdateFolderLegend)
            m_dockedPanes->UpdateFolderLegend();
        if (bRenumberTreeItems && frame)
            frame->View<vdFolderView>().UpdateTreeItems();
        return;
    } else if (vd::AppServices* app = vd::GetAppServices()) {
        app->m_giFilterDirHide = toggled(app->m_giFilterDirHide);
    }
    // Reached only when no session is active, since the branch above returns after its own
    // refresh.
    if (bUpdateFolderLegend)
        m_dockedPanes->UpdateFolderLegend();
}

void VeldaneXFrame::SetFilePreviewAutoHide(bool bChecked) { m_dockedPanes->SetFilePreviewAutoHide(bChecked); }

void VeldaneXFrame::HideFilePreviewPane() { m_dockedPanes->HideFilePreviewPane(); }

void VeldaneXFrame::SetFilePreviewMinWidth(int iMinWidth) { m_dockedPanes->SetFilePreviewMinWidth(iMinWidth); }
