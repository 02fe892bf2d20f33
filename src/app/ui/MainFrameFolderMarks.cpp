// VeldaneXFrame: the folder show filters and the mark, reset-marks, hide-marked and show-hidden commands,
// handed to the active folder session.
#include "app/ui/VeldaneXFrame.h"

#include "foundation/compare/CompareMode.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "sessionframe/ui/folder/FolderView.h"

void VeldaneXFrame::OnFilterDMSameFiles(wxCommandEvent&) { ChangeFMSFiltering(1, true, true); }
void VeldaneXFrame::OnFilterDMDifferentFiles(wxCommandEvent&) { ChangeFMSFiltering(2, true, true); }
void VeldaneXFrame::OnFilterDMCommonFiles(wxCommandEvent&) { ChangeFMSFiltering(8, true, true); }
void VeldaneXFrame::OnFilterDMUniqueFiles(wxCommandEvent&) { ChangeFMSFiltering(16, true, true); }
void VeldaneXFrame::OnFilterDMSameFolders(wxCommandEvent&) { ChangeFMSFiltering(32, true, true); }
void VeldaneXFrame::OnFilterDMDifferentFolders(wxCommandEvent&) { ChangeFMSFiltering(64, true, true); }
void VeldaneXFrame::OnFilterDMCommonFolders(wxCommandEvent&) { ChangeFMSFiltering(128, true, true); }
void VeldaneXFrame::OnFilterDMUniqueFolders(wxCommandEvent&) { ChangeFMSFiltering(256, true, true); }

void VeldaneXFrame::OnFilterDMMarkFiles(wxCommandEvent&)
{
    if (vdMDIChildFrame* session = GetActiveSessionFrame())
        session->View<vdFolderView>().MarkFolderRows(true);
}

void VeldaneXFrame::OnFilterDMResetMarkFiles(wxCommandEvent&)
{
    if (vdMDIChildFrame* session = GetActiveSessionFrame())
        session->View<vdFolderView>().ResetMarkedFolderRows();
}

void VeldaneXFrame::OnFilterDMHideMarkedFiles(wxCommandEvent&)
{
    if (vdMDIChildFrame* session = GetActiveSessionFrame())
        session->View<vdFolderView>().HideMarkedFolderRows();
}

void VeldaneXFrame::OnFilterDMShowHiddenFiles(wxCommandEvent&)
{
    if (vdMDIChildFrame* session = GetActiveSessionFrame())
        session->View<vdFolderView>().RemoveHiddenFiles();
}

bool VeldaneXFrame::GetFMSFilteringState(int iFilterBit, bool& bChecked) const
{
    vdMDIChildFrame* session = GetActiveSessionFrame();
    vdSessionDetails* d = session ? session->GetSessionDetails() : nullptr;
    if (!d || session->m_bSessionClosed)
        return false;
    const int mode = session->GetCompareMode();
    CDirModes* dm = korta_util::IsDSModes(mode) ? d->GetDirModes() : nullptr;
    // Synchronisation sessions keep their own view of what they show.
    if (!dm || mode == VD_MODE_FOLDER_SYNC || session->View<vdFolderView>().FolderComparing() ||
        session->m_nFMSThreadsCounter > 0 || !CanChangeIgnore())
        return false;
    bChecked = (d->GetFilterDirHide(-1) & iFilterBit) == iFilterBit;
    return true;
}
