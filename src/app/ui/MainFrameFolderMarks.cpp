// MainFrameFolderCommands: the folder show filters and the mark, reset-marks, hide-marked and show-hidden commands,
// handed to the active folder session.
#include "app/ui/MainFrameFolderCommands.h"
#include "app/ui/VeldaneXFrame.h"

#include "foundation/compare/CompareMode.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "sessionframe/ui/folder/FolderView.h"

// Each filter command passes one bit of a mask (1, 2, 8, 16, 32, 64, 128 or 256) to the frame's
// ChangeFMSFiltering and keeps no state here. The mark commands skip the frame's filtering and
// call the active session's folder view directly, doing nothing when no session is active.
// GetFMSFilteringState goes the other way: it reads a bit back from the session's details and also
// tells whether the filter may be changed now.
void MainFrameFolderCommands::OnFilterDMSameFiles(wxCommandEvent&) { m_frame.ChangeFMSFiltering(1, true, true); }
void MainFrameFolderCommands::OnFilterDMDifferentFiles(wxCommandEvent&) { m_frame.ChangeFMSFiltering(2, true, true); }
void MainFrameFolderCommands::OnFilterDMCommonFiles(wxCommandEvent&) { m_frame.ChangeFMSFiltering(8, true, true); }
void MainFrameFolderCommands::OnFilterDMUniqueFiles(wxCommandEvent&) { m_frame.ChangeFMSFiltering(16, true, true); }
void MainFrameFolderCommands::OnFilterDMSameFolders(wxCommandEvent&) { m_frame.ChangeFMSFiltering(32, true, true); }
void MainFrameFolderCommands::OnFilterDMDifferentFolders(wxCommandEvent&) { m_frame.ChangeFMSFiltering(64, true, true); }
void MainFrameFolderCommands::OnFilterDMCommonFolders(wxCommandEvent&) { m_frame.ChangeFMSFiltering(128, true, true); }
void MainFrameFolderCommands::OnFilterDMUniqueFolders(wxCommandEvent&) { m_frame.ChangeFMSFiltering(256, true, true); }

void MainFrameFolderCommands::OnFilterDMMarkFiles(wxCommandEvent&)
{
    if (vdMDIChildFrame* session = m_frame.GetActiveSessionFrame())
        session->View<vdFolderView>().MarkFolderRows(true);
}

void MainFrameFolderCommands::OnFilterDMResetMarkFiles(wxCommandEvent&)
{
    if (vdMDIChildFrame* session = m_frame.GetActiveSessionFrame())
        session->View<vdFolderView>().ResetMarkedFolderRows();
}

void MainFrameFolderCommands::OnFilterDMHideMarkedFiles(wxCommandEvent&)
{
    if (vdMDIChildFrame* session = m_frame.GetActiveSessionFrame())
        session->View<vdFolderView>().HideMarkedFolderRows();
}

void MainFrameFolderCommands::OnFilterDMShowHiddenFiles(wxCommandEvent&)
{
    if (vdMDIChildFrame* session = m_frame.GetActiveSessionFrame())
        session->View<vdFolderView>().RemoveHiddenFiles();
}

// The return value says whether the filter is available; bChecked is written only when it is true,
// so a caller must set its own default for the false case.
bool MainFrameFolderCommands::GetFMSFilteringState(int iFilterBit, bool& bChecked) const
{
    vdMDIChildFrame* session = m_frame.GetActiveSessionFrame();
    vdSessionDetails* d = session ? session->GetSessionDetails() : nullptr;
    if (!d || session->m_bSessionClosed)
        return false;
    const int mode = session->GetCompareMode();
    CDirModes* dm = korta_util::IsDSModes(mode) ? d->GetDirModes() : nullptr;
    // Synchronisation sessions keep their own view of what they show.
    if (!dm || mode == VD_MODE_FOLDER_SYNC || session->View<vdFolderView>().FolderComparing() ||
        session->m_nFMSThreadsCounter > 0 || !CanChangeIgnore())
        return false;
    // Comparing with the whole iFilterBit, not with zero, demands every bit asked for: a stored 9
    // gives 9 & 8 = 8, checked, while 9 & 2 = 0 is not.
    bChecked = (d->GetFilterDirHide(-1) & iFilterBit) == iFilterBit;
    return true;
}
