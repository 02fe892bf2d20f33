// vdMDIChildFrame: a path confirmed in a pane's path box becomes that pane's input. It is checked first, so a
// typing slip leaves the pane with the file it had; then it is loaded, and the session compares once every pane
// has its file. Paths typed but not confirmed are taken the same way before a compare.
#include "foundation/compare/PaneNumbers.h"
#include "sessionframe/ui/MDIChildFrame.h"

#include <wx/combobox.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>

#include "config/Config.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/files/FileTests.h"
#include "foundation/files/OpenForReading.h"
#include "foundation/paths/ArchiveKind.h"
#include "foundation/paths/PathHelpers.h"
#include "foundation/paths/RemotePath.h"
#include "foundation/services/AppServices.h"
#include "foundation/services/MessageBoxButtons.h"
#include "foundation/services/Prompt.h"
#include "model/CompareModes.h"
#include "session/PaneHistory.h"
#include "session/SessionDetails.h"
#include "table/TableMode.h"
#include "sessionframe/ui/TextCompareFrm.h"
#include "sessionframe/ui/table/TableView.h"
#include "sessionframe/ui/folder/FolderView.h"
#include "table/ui/TableCompareFrm.h"
#include "text/TextModes.h"
#include "widgets/ui/VdxComboBox.h"
#include "widgets/ui/FileErrorDialog.h"

void vdMDIChildFrame::ForgetRemoteInput(int pane)
{
    const std::size_t slot = static_cast<std::size_t>(vd::ZeroBasedOf(pane));
    m_pSessionDetails->m_stFTPData[slot]._sRemoteFTPFile.clear();
    m_pSessionDetails->m_bFTPFile[slot] = 0;
}

wxString vdMDIChildFrame::CompletedInput(const wxString& typed)
{
    wxString completed = typed;
    // Completion only proposes a name: a path that names nothing would only be refused with a stranger name.
    return CompleteFilename(completed, typed) && wxFileName::Exists(completed) ? completed : typed;
}

int vdMDIChildFrame::OnEnterPress(bool bIgnoreExisting, bool bCombo, bool bIgnoreAbsent, bool /*bResetAliasData*/,
                                  bool bStartUp, bool bDisableAutoCompare)
{
    if (!m_pSessionDetails)
        return 0;
    if (korta_util::IsDSModes(GetCompareMode()))
        return View<vdFolderView>().OnEnterPath(m_btComboFocus, bIgnoreExisting, bCombo, bIgnoreAbsent);
    if (korta_util::IsTableMode(GetCompareMode()))
        return View<vdTableView>().OnEnterPath(m_btComboFocus, bIgnoreExisting, bCombo, bIgnoreAbsent);
    if (korta_util::IsBSModes(GetCompareMode()))
        return ActiveView() ? ActiveView()->OnEnterPath(m_btComboFocus, bIgnoreExisting, bCombo, bIgnoreAbsent) : 0;
    return TextView().EnterTextPath(m_btComboFocus, bIgnoreExisting, bCombo, bIgnoreAbsent, bStartUp,
                                    bDisableAutoCompare);
}

int vdMDIChildFrame::GetFilePahts()
{
    if (!m_bGetFilePaths)
        return 1;
    // Cleared first: a load may start a compare, which asks again.
    m_bGetFilePaths = 0;
    int result = 0;
    const int mode = GetCompareMode();
    if (m_pSessionDetails && (IsTSOrGitMode(0) || korta_util::IsDSModes(mode) || korta_util::IsBSModes(mode))) {
        const int panes = mode == VD_MODE_TEXT_3WAY || mode == VD_MODE_FOLDER_3WAY ? 3 : 2;
        result = 1;
        for (int pane = 1; pane <= panes && result; ++pane) {
            m_btComboFocus = pane;
            result = OnEnterPress(false, false, false, false, false, true);
        }
    } else if (m_pSessionDetails && korta_util::IsTableMode(mode)) {
        m_btComboFocus = 1;
        result = OnEnterPress(false, false, false, false, false, true);
        if (result) {
            m_btComboFocus = 2;
            result = OnEnterPress(false, false, false, false, false, false);
        }
    }
    return result;
}

void vdMDIChildFrame::FileNotExist(const wxString& strFileName, const wxString& sReason)
{
    if (!vdConfig::Instance()->AddressBarFileNotExist())
        return;
    wxString name = strFileName;
    name.Replace(" , ", "\n");
    vdxFileErrorDialog notice(this, wxID_ANY, kFileErrorFile, _("Veldane Error!"), wxDefaultPosition, wxSize(500, 300),
                              wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
    notice.SetReason(sReason.empty() ? korta_util::WhyUnreadable(strFileName) : sReason);
    notice.SetFileName(name);
    notice.ShowModal();
    SetGoBtnState(VD_GO_READY, false);
}

void vdMDIChildFrame::WarnFolderInFilePane()
{
    vd::GetPrompt().MessageBox(
        _("Warning: You are trying to load a folder into a non-Folder mode session. \nPlease change session's mode "
          "first.")
            .ToStdWstring(),
        _("Veldane").ToStdWstring(), wxOK | wxICON_ERROR);
}
