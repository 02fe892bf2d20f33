// vdMDIChildFrame: Save As of the active pane or table side, a server's file saved as another of a server's, and
// the open-file, "Save files" and save-as dialogs that the text controller asks for.
#include "sessionframe/ui/MDIChildFrame.h"

#include <vector>

#include <wx/filename.h>
#include <wx/intl.h>

#include "config/Config.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/compare/PaneNumbers.h"
#include "foundation/paths/FileDialogPlan.h"
#include "foundation/ui/FileDialogs.h"
#include "net/NetFileDialogParams.h"
#include "net/NetManager.h"
#include "net/ProgramNetManager.h"
#include "net/RemoteBridge.h"
#include "session/RemoteInputs.h"
#include "sessionframe/ui/SessionView.h"
#include "widgets/ui/VdxComboBox.h"
#include "sessionframe/ui/TextCompareFrm.h"
#include "text/SaveFilesChoice.h"
#include "text/TextModes.h"
#include "sessionframe/ui/SaveMerge.h"
#include "sessionframe/ui/binary/BinaryView.h"
#include "sessionframe/ui/table/TableView.h"

void vdMDIChildFrame::OnFileSaveAs()
{
    // A running compare reads the file a Save As would copy or write.
    if (!m_pSessionDetails || m_bSessionClosed || IsInProgress() || IsCompareRunning())
        return;
    // A table session writes its active side from its own tables, a binary session copies its active pane's
    // file; neither goes through the text controller.
    if (korta_util::IsTableMode(GetCompareMode())) {
        View<vdTableView>().SaveActiveSideAs();
        return;
    }
    if (korta_util::IsBSModes(GetCompareMode())) {
        View<vdBinaryView>().SaveActivePaneAs();
        return;
    }
    CTextModes* tm = GetTextModes();
    if (!tm)
        return;
    if (!tm->Saving().SaveActivePaneAs())
        return;
    UpdateTabCaption(false);
    tm->CompareAll();
}

bool vdMDIChildFrame::ChooseFile(int pane, std::wstring& folder, std::wstring& path)
{
    // The settings say where the dialog opens: at the pane's last used file, or at the path its box shows.
    wxString start;
    if (IsGitVersionMode() || IsGitConflictMode()) {
        // Where the caller says: a version session in the repository (at the root without one), a conflict
        // session where the last conflicted file was picked. Their panes hold versions and sides of one file, and
        // their last paths are no place to pick a file of the repository from.
        start = folder;
    } else if (vdConfig::Instance()->BrowseFolderPathToUse() == 0) {
        wxString lastUsed[3];
        GetLastUsedPaths(lastUsed[0], lastUsed[1], lastUsed[2], GetCompareMode());
        if (pane >= 1 && pane <= 3)
            start = lastUsed[vd::ZeroBasedOf(pane)];
    } else if (vdxTextCompareFrm* frm = TextPane(pane); frm && frm->GetFileCombo()) {
        start = frm->GetFileCombo()->GetWindowText();
    }
    if (start.empty())
        start = folder;
    std::vector<wxChar> buffer(vd::kFileNameBufferChars, 0);
    if (!korta_util::KORTA_GetOpenFileNameW(static_cast<unsigned char>(pane), start, buffer.data(), nullptr))
        return false;
    folder = start.ToStdWstring();
    path = buffer.data();
    return !path.empty();
}

bool vdMDIChildFrame::ChooseFilesToSave(vd::stSaveFilesChoice& choice)
{
    CSaveMerge dialog(this, choice);
    return dialog.ShowModal() == wxID_OK;
}

bool vdMDIChildFrame::ChooseSaveName(int pane, std::wstring& path)
{
    std::vector<wxChar> buffer(vd::kFileNameBufferChars, 0);
    path.copy(buffer.data(), std::min(path.size(), vd::kFileNameBufferChars - 1));
    wxString remembered(path);
    if (!korta_util::KORTA_GetSaveFileNameW(static_cast<unsigned char>(pane), remembered, buffer.data()))
        return false;
    // Only a full path names the file meant; anything else would land wherever the program runs.
    const wxFileName chosen(buffer.data());
    if (!chosen.IsAbsolute() || !chosen.HasName())
        return false;
    path = chosen.GetFullPath().ToStdWstring();
    return true;
}

bool vdMDIChildFrame::SaveRemoteFileAs(int pane)
{
    vdSessionDetails* d = m_pSessionDetails.get();
    if (!d || pane < 1 || pane > 3 || !vd::HasRemoteCopy(*d, pane))
        return false;
    const stVDFTPData& remote = d->m_stFTPData[static_cast<std::size_t>(vd::ZeroBasedOf(pane))];
    const wxString url(remote._sRemoteFTPFile.empty() ? d->GetFileName(pane) : remote._sRemoteFTPFile);
    wxString path = vd::RemoteBridge::RemotePathOf(url);
    while (path.size() > 1 && path.EndsWith("/"))
        path.RemoveLast();
    // The dialog proposes the file's own name in its folder, the top folder's "/" too: a login's home is often
    // the top of what the server shows.
    const int slash = path.Find('/', true);
    if (slash < 0 || static_cast<std::size_t>(slash) + 1 >= path.size())
        return false;
    const wxString account =
        remote._sAccountIDFTP.empty() ? vd::ProgramAccountFor(url) : wxString(remote._sAccountIDFTP);
    korta::NET_SHOW_FILEDLG_PARAMS params;
    params.styles = korta::NET_STYLE_RETURN_FILE_NAME;
    // Only the pane's own button saves; its answer names the pane and this window.
    static constexpr std::uint32_t kPaneButton[] = {korta::NET_BTN_STYLE_ENABLE_FIRST_ALT_BUTTON,
                                                    korta::NET_BTN_STYLE_ENABLE_SECOND_ALT_BUTTON,
                                                    korta::NET_BTN_STYLE_ENABLE_THIRD_ALT_BUTTON};
    params.buttonStyles = kPaneButton[vd::ZeroBasedOf(pane)];
    params.altButton1Text = _("Save First");
    params.altButton2Text = _("Save Second");
    params.altButton3Text = _("Save Third");
    params.userData.Id = static_cast<wxUint64>(GetId());
    params.userData.Int = static_cast<wxUint64>(pane);
    bool shown = false;
    vd::WithProgramNetManager([&](korta::NetManager& manager) {
        shown = manager.ShowNetSaveAsDialog(wxGetTopLevelParent(this), wxString(remote._sLocalFTPDir), path,
                                            path.Mid(static_cast<std::size_t>(slash) + 1), account, params);
    });
    return shown;
}

void vdMDIChildFrame::TakeRemoteSaveAs(int pane, const std::wstring& url, const std::wstring& account,
                                       const std::wstring& sent)
{
    vdSessionDetails* d = m_pSessionDetails.get();
    vdSessionView* view = ActiveView();
    // A pane that stopped showing a server's file meanwhile has no local copy the upload could have been; an
    // upload of another pane's copy is not this pane's save.
    if (!d || !view || m_bSessionClosed || url.empty() || !vd::HasRemoteCopy(*d, pane) || sent.empty() ||
        sent != d->m_stFTPData[static_cast<std::size_t>(vd::ZeroBasedOf(pane))]._sLocalFTPDir)
        return;
    vd::MoveRemoteFile(*d, pane, url, account);
    view->ShowRemoteSaveAs(pane, url);
}
