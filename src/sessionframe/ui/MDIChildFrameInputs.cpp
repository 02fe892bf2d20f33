// vdMDIChildFrame: a path confirmed in a pane's path box becomes that pane's input. It is checked first, so a
// typing slip leaves the pane with the file it had; then it is loaded, and the session compares once every pane
// has its file. Paths typed but not confirmed are taken the same way before a compare.
#include "foundation/compare/PaneNumbers.h"
#include "sessionframe/ui/BinarySessionSide.h"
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
#include "table/ui/TableCompareFrm.h"
#include "text/TextModes.h"
#include "widgets/ui/VdxComboBox.h"
#include "widgets/ui/FileErrorDialog.h"

namespace {

// The placeholder that names an empty file rather than a path.
constexpr const wchar_t* kEmptyFilePlaceholder = L"%EMPTY_FILE%";

} // namespace

void vdMDIChildFrame::BindInputs()
{
    Bind(wxEVT_TEXT, &vdMDIChildFrame::OnPathTyped, this);
}

void vdMDIChildFrame::OnPathTyped(wxCommandEvent& event)
{
    event.Skip();
    // Reached when a path box found no session to tell (it tells its own session itself).
    if (const int pane = PaneOfPathBox(event.GetEventObject()))
        PathComboTextChanged(pane, event.GetString());
}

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
        return OnEnterFolderPath(bIgnoreExisting, bCombo, bIgnoreAbsent);
    if (korta_util::IsTableMode(GetCompareMode()))
        return OnEnterTablePath(bIgnoreExisting, bIgnoreAbsent);
    if (korta_util::IsBSModes(GetCompareMode()))
        return m_pBinarySide ? m_pBinarySide->OnEnterPath(m_btComboFocus, bIgnoreExisting) : 0;
    vdSessionDetails& d = *m_pSessionDetails;
    CTextModes* tm = IsTSOrGitMode(0) ? GetTextModes() : nullptr;
    const int pane = m_btComboFocus;
    const int mode = GetCompareMode();
    if (!tm || pane < 1 || pane > 3 || (pane == 3 && mode != VD_MODE_TEXT_3WAY && mode != VD_MODE_GIT))
        return 0;
    const auto box = static_cast<unsigned char>(pane);
    std::wstring text;
    tm->GetWindowTextC(box, text);
    if (bCombo && text == vd::ClearHistoryEntry().ToStdWstring()) {
        TestClearHistory(pane);
        return 1;
    }
    const std::wstring current = d.SelectFileName(box, 0);
    // The box shows a titled pane's title, or the path itself: either names the file the pane has.
    if (d.IsFileNameSet(pane) && !bIgnoreExisting &&
        (wxString(text).IsSameAs(current, false) || wxString(text).IsSameAs(d.GetFileName(pane), false)))
        return 1;
    if (text.empty())
        return 1;
    const wxString input = CompletedInput(text);
    std::wstring path = korta_util::AddRemoveSlashes(input, 0, 0).ToStdWstring();
    if (path.empty())
        path = input.ToStdWstring(); // the root folder

    // Refused before anything is touched: the loader would empty the pane of the file it shows. The box then
    // shows what the pane holds again.
    const bool remote = korta_util::IsFTPFile(path.c_str(), nullptr) || korta_util::IsHTMLFileW(path.c_str());
    const bool absent = !remote && path != kEmptyFilePlaceholder && !korta_util::IsFileExistW(path.c_str(), true);
    const bool folder = absent && wxDirExists(path);
    // Cut to what a slot holds, a longer name would load some other file or page.
    const bool tooLong = path.size() > kSessionFileNameChars;
    if (folder || tooLong || (absent && !bStartUp)) {
        if (folder)
            WarnFolderInFilePane();
        else if (!bIgnoreAbsent)
            FileNotExist(path);
        tm->SetWindowTextC(box, d.IsFileNameSet(pane) ? current : std::wstring());
        return 0;
    }
    ForgetRemoteInput(pane);
    SetGoBtnState(VD_GO_READY, false);
    std::wstring buffer = path;
    const bool compare = !vd::TextViewSettings().m_bRescanOnRefresh;
    // The loader puts the name in the box and at the head of the pane's history.
    if (tm->LoadFileText(box, &buffer, true, bCombo, false, compare, false, bStartUp, false, bDisableAutoCompare)) {
        UpdateTabCaption(false);
        return 1;
    }
    return d.IsFileNameSet(pane) ? 1 : 0;
}

int vdMDIChildFrame::OnEnterFolderPath(bool bIgnoreExisting, bool bCombo, bool bIgnoreAbsent)
{
    vdSessionDetails& d = *m_pSessionDetails;
    const int pane = m_btComboFocus;
    if (pane < 1 || pane > 3 || (pane == 3 && GetCompareMode() != VD_MODE_FOLDER_3WAY))
        return 0;
    vdxComboBox* box = PathBox(pane);
    if (!box)
        return 0;
    const wxString text = box->GetWindowText();
    if (bCombo && text == vd::ClearHistoryEntry() && TestClearHistory(pane))
        return 1;
    const auto slot = static_cast<unsigned char>(pane);
    const wxString current = d.SelectFileName(slot, 0);
    if (d.IsFileNameSet(pane) && !bIgnoreExisting && text.IsSameAs(current, false))
        return 1;
    ForgetRemoteInput(pane);
    SetGoBtnState(VD_GO_READY, false);
    // A folder pane takes the folder as typed, its trailing '/' included.
    const wxString folder = text.empty() ? text : CompletedInput(text);
    // A plain file is no folder: the user may switch to a session for it; the pane keeps what it had.
    if (!folder.empty() && wxFileExists(folder) && !korta_util::IsArchive(korta_util::IsArchiveOrFolderOrFile(folder, 1))) {
        const bool switched = LoadFileFromDMW(folder, slot);
        const wxString kept = d.IsFileNameSet(pane) ? d.SelectFileName(slot, 0) : wxString();
        box->SetWindowText(kept, kept, true);
        return switched || d.IsFileNameSet(pane) ? 1 : 0;
    }
    if (!folder.empty() && LoadDroppedFolder(pane, folder)) {
        InsertString(pane, 0, folder.ToStdWstring());
        box->SetWindowText(folder, folder, true);
        UpdateTabCaption(false);
        return 1;
    }
    // The pane keeps the folder it had; one it cannot open is dropped from its history as the settings say.
    if (!folder.empty() && !bIgnoreAbsent)
        ClearHistory(pane, folder.ToStdWstring());
    if (d.IsFileNameSet(pane)) {
        const wxString kept = d.SelectFileName(slot, 0);
        box->SetWindowText(kept, kept, true);
        return 1;
    }
    return folder.empty() ? 1 : 0;
}

int vdMDIChildFrame::OnEnterTablePath(bool bIgnoreExisting, bool bIgnoreAbsent)
{
    vdSessionDetails& d = *m_pSessionDetails;
    const int pane = m_btComboFocus;
    vdxTableCompareFrm* side = TablePane(pane);
    if (!side)
        return 0;
    const wxString text = side->GetFileName();
    const auto slot = static_cast<unsigned char>(pane);
    if (d.IsFileNameSet(pane) && !bIgnoreExisting && text.IsSameAs(d.SelectFileName(slot, 0), false))
        return 1;
    if (text.empty())
        return 1;
    wxString path = korta_util::AddRemoveSlashes(CompletedInput(text), 0, 0);
    if (path.empty())
        path = text;
    ForgetRemoteInput(pane);
    SetGoBtnState(VD_GO_READY, false);
    // The box shows the table the side keeps: a compare takes the boxes' names as the inputs.
    const bool named = d.IsFileNameSet(pane);
    const std::wstring kept = named ? d.SelectFileName(slot, 0) : std::wstring();
    const auto keepSide = [&] {
        side->SetFileName(wxString(kept), false);
        return named ? 1 : 0;
    };
    // The table is read when the sides are compared; here the side only takes a file that is there.
    if (!korta_util::IsFileExistW(path.wc_str(), true) || wxDirExists(path)) {
        if (!bIgnoreAbsent && wxDirExists(path)) {
            WarnFolderInFilePane();
        } else if (!bIgnoreAbsent && vd::FindInPaneHistory(*HistoryOf(pane), path, false).index >= 0) {
            // A path of the side's history that is gone is offered for removal from it; the side keeps its table.
            ClearHistory(pane, path.ToStdWstring());
            d.SetFileName(pane, kept);
            d.SetFileNameSet(pane, named);
        } else if (!bIgnoreAbsent) {
            FileNotExist(path);
        }
        return keepSide();
    }
    // The side's merges and edits go with the table it shows: they are offered for saving first, and Cancel
    // keeps that table.
    if (CTableMode* tm = GetTableGridMode(); tm && !(named && path.IsSameAs(kept, false))) {
        int answer = -1;
        tm->SaveMerging(slot, true, &answer, false, false);
        // Nothing taken: Enter goes no further, so no compare reads the side's file over its changes.
        if (answer == kMsgResultCancel) {
            keepSide();
            return 0;
        }
    }
    d.SetFileName(pane, path.ToStdWstring());
    InsertString(pane, 0, path.ToStdWstring());
    side->SetFileName(path, false);
    UpdateTabCaption(false);
    return 1;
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
