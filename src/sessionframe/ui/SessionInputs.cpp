// vdSessionInputs: a path confirmed in a pane's path box becomes that pane's input. It is checked first, so a
// typing slip leaves the pane with the file it had; then it is loaded, and the session compares once every pane
// has its file. Paths typed but not confirmed are taken the same way before a compare.
#include "foundation/compare/PaneNumbers.h"
#include "sessionframe/ui/SessionInputs.h"

#include <wx/combobox.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/weakref.h>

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
#include "session/SessionHost.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "table/TableMode.h"
#include "sessionframe/ui/TextCompareFrm.h"
#include "sessionframe/ui/table/TableView.h"
#include "sessionframe/ui/folder/FolderView.h"
#include "table/ui/TableCompareFrm.h"
#include "text/TextModes.h"
#include "widgets/ui/VdxComboBox.h"
#include "widgets/ui/FileErrorDialog.h"

void vdSessionInputs::ForgetRemoteInput(int pane)
{
    vdSessionDetails* details = m_frame.GetSessionDetails();
    const std::size_t slot = static_cast<std::size_t>(vd::ZeroBasedOf(pane));
    details->m_stFTPData[slot]._sRemoteFTPFile.clear();
    details->m_bFTPFile[slot] = 0;
}

wxString vdSessionInputs::CompletedInput(const wxString& typed)
{
    wxString completed = typed;
    // Completion only proposes a name: a path that names nothing would only be refused with a stranger name.
    return CompleteFilename(completed, typed) && wxFileName::Exists(completed) ? completed : typed;
}

int vdSessionInputs::OnEnterPress(bool bIgnoreExisting, bool bCombo, bool bIgnoreAbsent, bool /*bResetAliasData*/,
                                  bool bStartUp, bool bDisableAutoCompare)
{
    if (!m_frame.GetSessionDetails())
        return 0;
    const int mode = m_frame.GetCompareMode();
    const int pane = m_frame.m_btComboFocus;
    if (korta_util::IsDSModes(mode))
        return m_frame.View<vdFolderView>().OnEnterPath(pane, bIgnoreExisting, bCombo, bIgnoreAbsent);
    if (korta_util::IsTableMode(mode))
        return m_frame.View<vdTableView>().OnEnterPath(pane, bIgnoreExisting, bCombo, bIgnoreAbsent);
    if (korta_util::IsBSModes(mode)) {
        vdSessionView* view = m_frame.ActiveView();
        return view ? view->OnEnterPath(pane, bIgnoreExisting, bCombo, bIgnoreAbsent) : 0;
    }
    return m_frame.TextView().EnterTextPath(pane, bIgnoreExisting, bCombo, bIgnoreAbsent, bStartUp,
                                            bDisableAutoCompare);
}

bool vdSessionInputs::KeepsMissingTextInput() const
{
    const vdSessionDetails* d = m_frame.GetSessionDetails();
    const int mode = m_frame.GetCompareMode();
    if (!d || !korta_util::IsTSModes(mode, 0))
        return false;
    for (int pane = 1; pane <= (mode == VD_MODE_TEXT_3WAY ? 3 : 2); ++pane) {
        const auto slot = static_cast<std::size_t>(vd::ZeroBasedOf(pane));
        if (!d->IsFileNameSet(pane) && !d->GetFileName(pane).empty() && !d->m_bFTPFile[slot] && !d->m_bPagePath[slot])
            return true;
    }
    return false;
}

int vdSessionInputs::GetFilePahts()
{
    // A name kept for a file found missing is taken again as a typed one is: the user is told which file is
    // missing rather than given a compare of nothing.
    if (!m_bGetFilePaths && !KeepsMissingTextInput())
        return 1;
    // Cleared first: a load may start a compare, which asks again.
    m_bGetFilePaths = 0;
    int result = 0;
    const int mode = m_frame.GetCompareMode();
    const bool hasDetails = m_frame.GetSessionDetails() != nullptr;
    if (hasDetails && (m_frame.IsTSOrGitMode(0) || korta_util::IsDSModes(mode) || korta_util::IsBSModes(mode))) {
        const int panes = mode == VD_MODE_TEXT_3WAY || mode == VD_MODE_FOLDER_3WAY ? 3 : 2;
        result = 1;
        for (int pane = 1; pane <= panes && result; ++pane) {
            m_frame.m_btComboFocus = pane;
            result = OnEnterPress(false, false, false, false, false, true);
        }
    } else if (hasDetails && korta_util::IsTableMode(mode)) {
        m_frame.m_btComboFocus = 1;
        result = OnEnterPress(false, false, false, false, false, true);
        if (result) {
            m_frame.m_btComboFocus = 2;
            result = OnEnterPress(false, false, false, false, false, false);
        }
    }
    return result;
}

void vdSessionInputs::FileNotExist(const wxString& strFileName, const wxString& sReason)
{
    ShowFileNotice({strFileName.ToStdWstring()},
                   sReason.empty() ? korta_util::WhyUnreadable(strFileName) : sReason);
}

void vdSessionInputs::FileNotExist(const std::vector<std::wstring>& names)
{
    wxString reason;
    for (const std::wstring& name : names)
        if (reason.empty())
            reason = korta_util::WhyUnreadable(name);
    ShowFileNotice(names, reason);
}

void vdSessionInputs::ShowFileNotice(const std::vector<std::wstring>& names, const wxString& sReason, bool bLeftOut)
{
    // An input left out is no input that failed to open: silencing one notice leaves the other.
    const vdConfig* config = vdConfig::Instance();
    if (!(bLeftOut ? config->ShowLeftOutInputMsg() : config->AddressBarFileNotExist()))
        return;
    // One name a line: a name may itself hold any text a separator could be made of.
    wxString lines;
    for (const std::wstring& name : names)
        lines += (lines.empty() ? "" : "\n") + wxString(name);
    vdxFileErrorDialog notice(&m_frame, wxID_ANY, bLeftOut ? kFileErrorLeftOut : kFileErrorFile, _("Veldane Error!"),
                              wxDefaultPosition, wxSize(500, 300),
                              wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
    notice.SetReason(sReason);
    notice.SetFileName(lines);
    notice.ShowModal();
    m_frame.SetGoBtnState(VD_GO_READY, false);
}

void vdSessionInputs::ShowFileErrorNow(const std::wstring& wsPath, const std::wstring& wsReason, bool bLeftOut)
{
    if (bLeftOut)
        ShowFileNotice({wsPath}, wsReason, true);
    else
        FileNotExist(wsPath, wsReason);
}

void vdSessionInputs::ShowFileError(const std::wstring& wsPath, const std::wstring& wsReason, bool bLeftOut)
{
    wxWindow* top = wxGetTopLevelParent(&m_frame);
    if (!top || top->IsShown()) {
        ShowFileErrorNow(wsPath, wsReason, bLeftOut);
        return;
    }
    // A session made from the command line exists before its window is on screen; the notices wait until the
    // session is first painted, where the user sees them over the session they speak of. Shown earlier, a notice
    // would lie under the main window as it maps, or over nothing.
    const bool first = m_lstPendingFileErrors.empty();
    m_lstPendingFileErrors.push_back({wsPath, wsReason, bLeftOut});
    if (first)
        m_frame.Bind(wxEVT_PAINT, &vdSessionInputs::OnFirstPaintFileErrors, this);
}

void vdSessionInputs::OnFirstPaintFileErrors(wxPaintEvent& event)
{
    event.Skip();
    m_frame.Unbind(wxEVT_PAINT, &vdSessionInputs::OnFirstPaintFileErrors, this);
    m_frame.CallAfter([session = wxWeakRef<vdMDIChildFrame>(&m_frame)] {
        if (!session)
            return;
        std::vector<PendingFileError> pending;
        pending.swap(session->Inputs().m_lstPendingFileErrors);
        for (const PendingFileError& e : pending)
            if (session && !session->m_bSessionClosed)
                session->Inputs().ShowFileErrorNow(e.path, e.reason, e.leftOut);
    });
}

void vdSessionInputs::WarnFolderInFilePane()
{
    vd::GetPrompt().MessageBox(
        _("Warning: You are trying to load a folder into a non-Folder mode session. \nPlease change session's mode "
          "first.")
            .ToStdWstring(),
        _("Veldane").ToStdWstring(), wxOK | wxICON_ERROR);
}

void vdSessionInputs::OpenRemoteInput(int pane, int paneMode)
{
    vdSessionHost* host = GetSessionHost();
    // A locked remote access is refused by the bar's tool itself, the one way here.
    if (!host || !m_frame.GetSessionDetails() || m_frame.m_bSessionClosed)
        return;
    // The answer goes to the session, not to the pane: the session loads a remote input the same way for every
    // kind of pane. The dialog offers files or folders by the pane's kind: a Git session's mode names neither.
    host->OpenRemoteInput(m_frame.GetId(), pane, paneMode);
}
