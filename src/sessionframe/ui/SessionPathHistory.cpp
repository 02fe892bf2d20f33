// vdMDIChildFrame: the path histories behind the panes' path boxes: each pane's list of the paths opened in
// it, newest first, exchanged with the program-wide history; a path picked from the list loads and compares;
// and where a pane's Open dialog starts.
#include "foundation/compare/PaneNumbers.h"
#include "sessionframe/ui/MDIChildFrame.h"

#include <algorithm>

#include <wx/intl.h>
#include <wx/utils.h>

#include "config/Config.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/services/Prompt.h"
#include "foundation/files/UserFolders.h"
#include "foundation/paths/PathHelpers.h"
#include "foundation/paths/RemotePath.h"
#include "session/HistoryParams.h"
#include "session/OpenStartFolder.h"
#include "session/PaneHistory.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/binary/BinaryView.h"
#include "session/SessionHost.h"
#include "sessionframe/ui/TextCompareFrm.h"
#include "sessionframe/ui/table/TableView.h"
#include "sessionframe/ui/folder/FolderView.h"
#include "table/ui/TableCompareFrm.h"
#include "text/TextModes.h"
#include "widgets/ui/VdxComboBox.h"

namespace {

void AskHost(stHystoryParams& params)
{
    if (vdSessionHost* host = GetSessionHost())
        host->OnUseHistoryData(params);
}

} // namespace

vdxStringList* vdMDIChildFrame::HistoryOf(int pane)
{
    switch (pane) {
    case 1: return &m_slHistory1;
    case 2: return &m_slHistory2;
    case 3: return &m_slHistory3;
    default: return nullptr;
    }
}

void vdMDIChildFrame::FillPathBoxList(int pane)
{
    vdxComboBox* box = PathBox(pane);
    const vdxStringList* list = HistoryOf(pane);
    if (!box || !list)
        return;
    // The list changes under the text: what the box shows stays. The entries show shortened to the box, each
    // keeping its full path.
    const wxString shown = box->GetValue();
    box->Clear();
    for (const wxString& entry : *list)
        box->InsertStringNew(-1, entry, true);
    box->ChangeValue(shown);
}

int vdMDIChildFrame::InsertString(int pane, int, const std::wstring& text)
{
    vdxStringList* list = HistoryOf(pane);
    if (!m_pSessionDetails || !list)
        return -1;
    const vdSessionDetails& d = *m_pSessionDetails;
    // Titles and pasted snippets name no file a user would open again.
    if (d.IsAliasSet(pane) || (IsSnippetsTempFile(pane) && wxString(d.GetFileName(pane)).IsSameAs(text, false)))
        return -1;
    std::wstring resolved;
    int remote = d.m_bFTPFile[static_cast<std::size_t>(vd::ZeroBasedOf(pane))] ? 1 : 0;
    const wxString stored = d.SelectFileName(text, resolved, remote, static_cast<unsigned char>(pane)) && !resolved.empty()
                                ? wxString(resolved)
                                : wxString(text);
    if (!vd::AddToPaneHistory(*list, text, stored))
        return -1;
    FillPathBoxList(pane);
    WriteHistory();
    return 0;
}

void vdMDIChildFrame::InsertStringTail(int pane, const std::wstring& text)
{
    InsertString(pane, 0, text);
}

void vdMDIChildFrame::ResetHistory(int pane)
{
    if (vdxTextCompareFrm* frm = TextPane(pane); frm && frm->GetFileCombo()) {
        const wxString shown = frm->GetFileCombo()->GetValue();
        frm->GetFileCombo()->Clear();
        frm->GetFileCombo()->ChangeValue(shown);
    }
}

void vdMDIChildFrame::ReadHistory()
{
    if (!m_pSessionDetails)
        return;
    for (int pane = 1; pane <= 3; ++pane) {
        vdxStringList& list = *HistoryOf(pane);
        stHystoryParams params;
        params.btOperationType = 1;
        params.btFrameNum = static_cast<unsigned char>(pane);
        params.bDir = m_pSessionDetails->IsDSModes();
        params.bResetCombo = 1;
        params.pListToUse = &list;
        AskHost(params);
        if (!list.empty()) {
            if (list.size() >= vd::kPaneHistoryLimit)
                list.resize(vd::kPaneHistoryLimit - 1);
            list.push_back(vd::ClearHistoryEntry());
        }
        FillPathBoxList(pane);
    }
}

void vdMDIChildFrame::WriteHistory()
{
    if (!m_pSessionDetails || IsGitMode(0))
        return;
    for (int pane = 1; pane <= 3; ++pane) {
        stHystoryParams params;
        params.btOperationType = 0;
        params.btFrameNum = static_cast<unsigned char>(pane);
        params.bDir = m_pSessionDetails->IsDSModes();
        params.pListToUse = HistoryOf(pane);
        params.sArcFiles = m_pSessionDetails->m_sArcPath[static_cast<std::size_t>(vd::ZeroBasedOf(pane))];
        AskHost(params);
    }
}

bool vdMDIChildFrame::ClearHistory(int pane, const std::wstring& path)
{
    return ClearHistory(pane, path, true, false) != 0;
}

int vdMDIChildFrame::ClearHistory(int pane, const std::wstring& sName, bool bConfirm, bool bClearAll)
{
    vdxStringList* list = HistoryOf(pane);
    vdxComboBox* box = PathBox(pane);
    CTextModes* tm = GetTextModes();
    const bool bDir = m_pSessionDetails && m_pSessionDetails->IsDSModes();
    // Folder and table panes are this frame's own; text panes need their controller.
    if (!m_pSessionDetails || !list || !box || (!tm && !bDir && !korta_util::IsTableMode(GetCompareMode())))
        return 0;
    SetGoBtnState(VD_GO_READY, false);
    if (tm)
        tm->InvalidateControls();
    const vd::stHistoryMatch match = vd::FindInPaneHistory(*list, sName, bDir);
    const bool found = match.index >= 0;
    vdConfig* config = vdConfig::Instance();
    if (bConfirm && !bClearAll && !sName.empty()) {
        bool keep = false;
        if (!found && config->AddressBarFileNotExist()) {
            wxString notice = bDir ? _("Cannot open folder: %foldername%\nIt may not exist or it \nmay be locked by "
                                       "another program.")
                                   : _("Cannot open file: %filename%\nIt may not exist or it \nmay be locked by "
                                       "another program.");
            notice.Replace(bDir ? "%foldername%" : "%filename%", match.name);
            vd::GetPrompt().MessageBoxWithCheck(notice.ToStdWstring(), _("Veldane").ToStdWstring(),
                                                wxOK | wxICON_WARNING, keep);
            config->SetAddressBarFileNotExist(!keep);
        } else if (found && config->HistoryDoesNotContain()) {
            wxString question =
                bDir ? _("Cannot find the specified folder.\n\n%filename%\n\nDo you wish to remove this filepath "
                         "from the history?")
                     : _("Cannot open file.\n\n%filename%\n\nIt may not exist or it may be locked by another "
                         "program.\nDo you wish to remove this filepath from the history?");
            question.Replace("%filename%", match.name);
            const int answer = vd::GetPrompt().MessageBoxWithCheck(
                question.ToStdWstring(), _("Veldane").ToStdWstring(), wxYES_NO | wxICON_QUESTION, keep);
            config->SetHistoryDoesNotContain(!keep);
            if (answer != wxID_YES)
                return 0;
        }
    }
    if (!found && !bClearAll) {
        if (!match.name.empty())
            box->SetWindowText(wxString(), wxString(), false);
        return 0;
    }
    if (found)
        list->erase(list->begin() + match.index);
    stHystoryParams params;
    params.btOperationType = 2;
    params.btFrameNum = static_cast<unsigned char>(pane);
    params.bDir = bDir;
    params.bResetCombo = 1;
    params.sPathToDelete = match.name;
    params.bClearAll = bClearAll;
    AskHost(params);
    if (bClearAll)
        list->clear();
    else
        list->erase(std::remove(list->begin(), list->end(), match.name), list->end());
    if (list->size() == 1)
        list->clear(); // only "<clear history>" was left
    FillPathBoxList(pane);
    box->SetWindowText(wxString(), wxString(), false);
    m_pSessionDetails->SetFileName(pane, std::wstring());
    m_pSessionDetails->SetFileNameSet(pane, false);
    return 1;
}

bool vdMDIChildFrame::TestClearHistory(int pane)
{
    vdxComboBox* box = PathBox(pane);
    if (!m_pSessionDetails || !HistoryOf(pane) || !box)
        return false;
    const int answer =
        vd::GetPrompt().MessageBox(_("Do you wish to clear history?").ToStdWstring(),
                                   _("Veldane").ToStdWstring(), wxYES_NO | wxICON_QUESTION);
    if (answer != wxID_YES) {
        // The path box goes back to the file the pane holds.
        const wxString held = m_pSessionDetails->IsFileNameSet(pane)
                                  ? wxString(m_pSessionDetails->SelectFileName(static_cast<unsigned char>(pane), 0))
                                  : wxString();
        box->SetWindowText(held, held, true);
        return true;
    }
    if (!ClearHistory(pane, std::wstring(), true, true))
        return false;
    // The pane's input goes with its history: the slot and what the record kept about it are emptied.
    m_pSessionDetails->ResetNamesData(static_cast<unsigned char>(pane));
    ResetNames(static_cast<unsigned char>(pane), 1);
    UpdateTabCaption(false);
    return true;
}

void vdMDIChildFrame::SaveLastUsedFileOrFolder()
{
    const int mode = GetCompareMode();
    if (!m_pSessionDetails || vdConfig::Instance()->BrowseFolderPathToUse() != 0)
        return;
    wxString shown[3];
    if (mode == VD_MODE_TEXT || mode == VD_MODE_TEXT_3WAY) {
        for (int pane = 1; pane <= (mode == VD_MODE_TEXT_3WAY ? 3 : 2); ++pane)
            if (vdxTextCompareFrm* frm = TextPane(pane); frm && frm->GetFileCombo())
                shown[vd::ZeroBasedOf(pane)] = frm->GetFileCombo()->GetWindowText();
    } else if (korta_util::IsTableMode(mode)) {
        shown[0] = View<vdTableView>().GetTableFile1();
        shown[1] = View<vdTableView>().GetTableFile2();
    } else if (korta_util::IsDSModes(mode)) {
        shown[0] = View<vdFolderView>().GetFolder1();
        shown[1] = View<vdFolderView>().GetFolder2();
        if (mode == VD_MODE_FOLDER_3WAY)
            shown[2] = View<vdFolderView>().GetFolder3();
    } else if (const vdBinaryView* binary = korta_util::IsBSModes(mode) ? GetView<vdBinaryView>() : nullptr) {
        shown[0] = binary->GetPaneFileName(1);
        shown[1] = binary->GetPaneFileName(2);
    } else {
        // Git sessions record nothing.
        return;
    }
    SetLastUsedPaths(shown[0], shown[1], shown[2], mode);
}

// ---- the path boxes' focus and contents ----

int vdMDIChildFrame::PathBoxPanes(int mode)
{
    switch (mode) {
    case VD_MODE_TEXT: return 2;
    case VD_MODE_TEXT_3WAY: return 3;
    default: return 0;
    }
}

bool vdMDIChildFrame::IsComboEmpty(int nFrame) const
{
    if (!m_pSessionDetails || nFrame < 1 || nFrame > PathBoxPanes(GetCompareMode()))
        return false;
    vdxTextCompareFrm* frm = TextPane(nFrame);
    return frm && frm->GetFileCombo() && frm->GetFileCombo()->GetValue().empty();
}

bool vdMDIChildFrame::IsComboFocused(vdxComboBox** ppFoundComboBox) const
{
    const wxWindow* focus = wxWindow::FindFocus();
    if (!m_pSessionDetails || !focus)
        return false;
    for (int pane = 1; pane <= PathComboPanes(); ++pane) {
        vdxComboBox* box = PathBox(pane);
        // The toolkit may give the focus to the box's own text field, a child of the box.
        if (box && (focus == box || focus->GetParent() == box)) {
            if (ppFoundComboBox)
                *ppFoundComboBox = box;
            return true;
        }
    }
    return false;
}

void vdMDIChildFrame::SetComboFocus(int iFrame)
{
    if (CTextModes* tm = GetTextModes(); tm && PathBoxPanes(GetCompareMode()) > 0)
        tm->SetComboFocus(iFrame);
}

// ---- the path boxes' own events ----

void vdMDIChildFrame::BindPathBoxes()
{
    Bind(wxEVT_COMBOBOX, &vdMDIChildFrame::OnPathPicked, this);
    Bind(wxEVT_TEXT_ENTER, &vdMDIChildFrame::OnPathEnter, this);
}

int vdMDIChildFrame::PaneOfPathBox(const wxObject* box) const
{
    for (int pane = 1; pane <= 3; ++pane)
        if (box && PathBox(pane) == box)
            return pane;
    return 0;
}

void vdMDIChildFrame::OnPathPicked(wxCommandEvent& event)
{
    const int pane = PaneOfPathBox(event.GetEventObject());
    CTextModes* tm = GetTextModes();
    const bool folders = korta_util::IsDSModes(GetCompareMode());
    const bool tables = korta_util::IsTableMode(GetCompareMode());
    if (!pane || (!tm && !folders && !tables) || !m_pSessionDetails) {
        event.Skip();
        return;
    }
    // The entry's label may be shortened: the path is the one the entry keeps.
    wxString picked;
    static_cast<vdxComboBox*>(event.GetEventObject())->VDxGetLBtext(event.GetSelection(), picked);
    if (picked == vd::ClearHistoryEntry()) {
        TestClearHistory(pane);
        return;
    }
    if (IsInProgress() || picked.empty())
        return;
    if (tables) {
        // As if dropped: the side takes the file, and the sides are compared once both have one.
        View<vdTableView>().LoadDroppedTable(pane, picked);
        return;
    }
    static_cast<vdxComboBox*>(event.GetEventObject())->SetWindowText(picked, picked, true);
    if (folders) {
        m_btComboFocus = pane;
        OnEnterPress(false, true, false, true, false, false);
        return;
    }
    std::wstring path = picked.ToStdWstring();
    tm->LoadFileText(static_cast<unsigned char>(pane), &path, true, true, false, true, true, false, false, false);
    UpdateTabCaption(false);
}

void vdMDIChildFrame::OnPathEnter(wxCommandEvent& event)
{
    int pane = PaneOfPathBox(event.GetEventObject());
    // The table sides' boxes are plain ones.
    if (const vdTableView* table = GetView<vdTableView>())
        for (int side = 1; side <= 2 && !pane; ++side)
            if (table->TablePane(side) && table->TablePane(side)->GetFileCombo() == event.GetEventObject())
                pane = side;
    if (!pane) {
        event.Skip();
        return;
    }
    wxKeyEvent enter(wxEVT_KEY_DOWN);
    enter.m_keyCode = WXK_RETURN;
    EnterInPathCombo(pane, enter);
}

wxString vdMDIChildFrame::PaneOpenStartFolder(int pane, const wxString& shown)
{
    vdSessionDetails& d = *m_pSessionDetails;
    const vdConfig* config = vdConfig::Instance();
    // The very first run starts at the toolkit's home folder, later runs at the one HOME names.
    const wxString home = korta_util::AddRemoveSlashes(
        config->IsVDXRunningVeryFirstTime() ? wxGetHomeDir() : korta_util::GetHomeDirectory(-1), 1, 0);
    wxString lastUsed[3];
    GetLastUsedPaths(lastUsed[0], lastUsed[1], lastUsed[2], GetCompareMode());
    // With nothing else to go on, the file is looked for beside the one another pane holds on this machine.
    std::wstring beside;
    for (int other = 1; other <= 3 && beside.empty(); ++other)
        if (other != pane && d.IsFileNameSet(other) && !korta_util::IsFTPFile(d.GetFileName(other).c_str(), nullptr))
            beside = d.GetFileName(other);
    const std::wstring start = vd::OpenStartFolder(
        pane, config->BrowseFolderPathToUse() != 0, shown.ToStdWstring(), d.m_sInitDir[0],
        pane >= 1 && pane <= 3 ? lastUsed[pane - 1].ToStdWstring() : std::wstring(), home.ToStdWstring(), beside);
    if (pane >= 1 && pane <= 3)
        d.m_sInitDir[static_cast<std::size_t>(pane - 1)] = start;
    return start;
}
