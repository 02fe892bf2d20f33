// The View menu's show filters of a folder session: hide bits of the session's folder filter.
#include "app/ui/FolderShowFilter.h"

#include "foundation/services/AppServices.h"
#include "app/ui/MainFrameDockedPanes.h"
#include "app/ui/VeldaneXFrame.h"
#include "foundation/compare/CompareMode.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "sessionframe/ui/folder/FolderView.h"

bool ShowFolderRows(VeldaneXFrame& frame, vdMDIChildFrame& session, int iShowMode)
{
    // All rows; equal files and folders hidden; differing, newer, older and one-sided ones hidden.
    static constexpr int kFilters[3] = {0, 33, 342};
    vdSessionDetails* d = session.GetSessionDetails();
    if (!d || !korta_util::IsDSModes(session.GetCompareMode()) || iShowMode < 0 || iShowMode > 2 ||
        session.IsInProgress() || session.View<vdFolderView>().FolderComparing())
        return false;
    d->SetFilterDirHide(kFilters[iShowMode], -1);
    if (vd::AppServices* app = vd::GetAppServices())
        app->m_giFilterDirHide = kFilters[iShowMode];
    session.View<vdFolderView>().UpdateTreeItems();
    frame.DockedPanes().UpdateFolderLegend();
    return true;
}
