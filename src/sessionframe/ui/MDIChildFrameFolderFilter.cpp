// vdMDIChildFrame: the show-only filter of a folder session, edited in its dialog, and its recursion option; a
// changed filter or recursion readies the next compare, which takes it.
#include "sessionframe/ui/MDIChildFrame.h"

#include <wx/intl.h>

#include "folders/DirModes.h"
#include "folders/FolderResult.h"
#include "folders/ui/SetFolderFiltersDlg.h"
#include "foundation/compare/CompareMode.h"
#include "session/CompareSession.h"
#include "session/SessionDetails.h"

bool vdMDIChildFrame::OnFileFilter(wxWindow* parent)
{
    if (!m_pSessionDetails || m_bSessionClosed || !korta_util::IsDSModes(GetCompareMode()))
        return false;
    const wxString old = m_pSessionDetails->GetDirCompMatchFilter(-1);
    CSetFolderFiltersDlg dialog(parent, old, CSetFolderFiltersDlg::ID_FILE_FILTER_DIALOG, _("File Filter"),
                                wxDefaultPosition, wxSize(400, 300),
                                wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
    if (dialog.ShowModal() == wxID_CANCEL || dialog.GetNewFilterValue() == old)
        return false;
    m_pSessionDetails->SetDirCompMatchFilter(dialog.GetNewFilterValue().ToStdWstring(), -1);
    // The rows were read under the old filter: the next run scans again instead of reusing them.
    if (CDirModes* dm = m_pSessionDetails->GetDirModes(); dm && dm->GetDirResult())
        dm->GetDirResult()->SetReCompare(1);
    SetGoBtnState(VD_GO_REFRESH, false);
    return true;
}

bool vdMDIChildFrame::OnRecurse()
{
    if (!m_pSessionDetails || m_bSessionClosed || !korta_util::IsDSModes(GetCompareMode()) || m_nFMSThreadsCounter > 0)
        return false;
    CDirModes* dm = m_pSessionDetails->GetDirModes();
    if (!dm || dm->IsInProgress())
        return false;
    SetRecursy(m_pSessionDetails->GetRecursy(-1) == 0);
    // The rows were compared to the old depth: the next run compares again instead of reusing them.
    if (dm->GetDirResult())
        dm->GetDirResult()->SetReCompare(1);
    if (m_pSessionDetails->IsFileNameSet(1) || m_pSessionDetails->IsFileNameSet(2))
        SetGoBtnState(VD_GO_REFRESH, false);
    return true;
}
