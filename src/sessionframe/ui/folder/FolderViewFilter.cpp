// vdFolderView: the show-only filter of a folder session, edited in its dialog, and its recursion option; a
// changed filter or recursion readies the next compare, which takes it.
#include "sessionframe/ui/folder/FolderView.h"

#include "sessionframe/ui/MDIChildFrame.h"

#include <wx/intl.h>

#include "folders/DirModes.h"
#include "folders/FolderSettings.h"
#include "folders/FolderResult.h"
#include "folders/ui/SetFolderFiltersDlg.h"
#include "foundation/compare/CompareMode.h"
#include "session/CompareSession.h"
#include "session/SessionDetails.h"

bool vdFolderView::IsShowFilterEnabled(int iFilterId, bool& bChecked)
{
    const vdSessionDetails* d = Record();
    if (!d || m_frame.m_bSessionClosed)
        return false;
    bool nameSet[3];
    wxString names[3];
    for (int side = 0; side < 3; ++side) {
        nameSet[side] = d->IsFileNameSet(side + 1);
        names[side] = d->GetFileName(side + 1);
    }
    return IsFolderShowFilterEnabled(iFilterId, bChecked, d->GetFolderSettings(), nameSet, names,
                                     m_frame.IsToolbarEnabledOnCompare(), m_frame.m_nFMSThreadsCounter);
}

bool vdFolderView::OnFileFilter(wxWindow* parent)
{
    if (!Record() || m_frame.m_bSessionClosed || !korta_util::IsDSModes(m_frame.GetCompareMode()))
        return false;
    const wxString old = Record()->GetDirCompMatchFilter(-1);
    CSetFolderFiltersDlg dialog(parent, old, CSetFolderFiltersDlg::ID_FILE_FILTER_DIALOG, _("File Filter"),
                                wxDefaultPosition, wxSize(400, 300),
                                wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
    if (dialog.ShowModal() == wxID_CANCEL || dialog.GetNewFilterValue() == old)
        return false;
    Record()->SetDirCompMatchFilter(dialog.GetNewFilterValue().ToStdWstring(), -1);
    // The rows were read under the old filter: the next run scans again instead of reusing them.
    if (CDirModes* dm = Record()->GetDirModes(); dm && dm->GetDirResult())
        dm->GetDirResult()->SetReCompare(1);
    m_frame.SetGoBtnState(VD_GO_REFRESH, false);
    return true;
}

bool vdFolderView::OnRecurse()
{
    if (!Record() || m_frame.m_bSessionClosed || !korta_util::IsDSModes(m_frame.GetCompareMode()) ||
        m_frame.m_nFMSThreadsCounter > 0)
        return false;
    CDirModes* dm = Record()->GetDirModes();
    if (!dm || dm->IsInProgress())
        return false;
    m_frame.SetRecursy(Record()->GetRecursy(-1) == 0);
    // The rows were compared to the old depth: the next run compares again instead of reusing them.
    if (dm->GetDirResult())
        dm->GetDirResult()->SetReCompare(1);
    if (Record()->IsFileNameSet(1) || Record()->IsFileNameSet(2))
        m_frame.SetGoBtnState(VD_GO_REFRESH, false);
    return true;
}
