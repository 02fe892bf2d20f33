// vdSessionPathBoxes: the path histories behind the panes' path boxes: each pane's list of the paths opened in
// it, newest first, exchanged with the program-wide history; a path picked from the list loads and compares;
// and where a pane's Open dialog starts.
#include "foundation/compare/PaneNumbers.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "sessionframe/ui/SessionPathBoxes.h"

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

vdxStringList* vdSessionPathBoxes::HistoryOf(int pane)
{
    switch (pane) {
    case 1: return &m_slHistory1;
    case 2: return &m_slHistory2;
    case 3: return &m_slHistory3;
    default: return nullptr;
    }
}

void vdSessionPathBoxes::FillPathBoxList(int pane)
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

int vdSessionPathBoxes::InsertString(int pane, int, const std::wstring& text)
{
    vdxStringList* list = HistoryOf(pane);
    if (!Details() || !list)
        return -1;
    const vdSessionDetails& d = *Details();
    // Titles and pasted snippets name no file a user would open again.
    if (d.IsAliasSet(pane) ||
        (m_frame.IsSnippetsTempFile(pane) && wxString(d.GetFileName(pane)).IsSameAs(text, false)))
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

void vdSessionPathBoxes::InsertStringTail(int pane, const std::wstring& text)
{
    InsertString(pane, 0, text);
}

void vdSessionPathBoxes::ResetHistory(int pane)
{
    if (vdxTextCompareFrm* frm = m_frame.TextPane(pane); frm && frm->GetFileCombo()) {
        const wxString shown = frm->GetFileCombo()->GetValue();
        frm->GetFileCombo()->Clear();
        frm->GetFileCombo()->ChangeValue(shown);
    }
}

void vdSessionPathBoxes::ReadHistory()
{
    if (!Details())
        return;
    for (int pane = 1; pane <= 3; ++pane) {
        vdxStringList& list = *HistoryOf(pane);
        stHystoryParams params;
        params.btOperationType = 1;
        params.btFrameNum = static_cast<unsigned char>(pane);
        params.bDir = Details()->IsDSModes();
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

void vdSessionPathBoxes::WriteHistory()
{
    if (!Details() || m_frame.IsGitMode(0))
        return;
    for (int pane = 1; pane <= 3; ++pane) {
        stHystoryParams params;
        params.btOperationType = 0;
        params.btFrameNum = static_cast<unsigned char>(pane);
        params.bDir = Details()->IsDSModes();
        params.pListToUse = HistoryOf(pane);
        params.sArcFiles = Details()->m_sArcPath[static_cast<std::size_t>(vd::ZeroBasedOf(pane))];
        AskHost(params);
    }
}

bool vdSessionPathBoxes::ClearHistory(int pane, const std::wstring& path)
{
    return ClearHistory(pane, path, true, false) != 0;
}

int vdSessionPathBoxes::ClearHistory(int pane, const std::wstring& sName, bool bConfirm, bool bClearAll)
{
    vdxStringList* list = HistoryOf(pane);
    vdxComboBox* box = PathBox(pane);
    CTextModes* tm = m_frame.GetTextModes();
    const bool bDir = Details() && Details()->IsDSModes();
    const int mode = m_frame.GetCompareMode();
    // Folder and table panes are this frame's own; text and binary panes need their controller.
    const bool controller = bDir || korta_util::IsTableMode(mode) ||
                            (korta_util::IsBSModes(mode) ? Details() && Details()->GetBinModes() : tm != nullptr);
    if (!Details() || !list || !box || !controller)
        return 0;
    m_frame.SetGoBtnState(VD_GO_READY, false);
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
    Details()->SetFileName(pane, std::wstring());
    Details()->SetFileNameSet(pane, false);
    // A title stood for the input the pane just let go of.
    Details()->ResetAliasData(pane);
    return 1;
}

bool vdSessionPathBoxes::TestClearHistory(int pane)
{
    vdxComboBox* box = PathBox(pane);
    if (!Details() || !HistoryOf(pane) || !box)
        return false;
    const int answer =
        vd::GetPrompt().MessageBox(_("Do you wish to clear history?").ToStdWstring(),
                                   _("Veldane").ToStdWstring(), wxYES_NO | wxICON_QUESTION);
    if (answer != wxID_YES) {
        // The path box goes back to the file the pane holds; a folder pane's title stays in place of its folder.
        if (Details()->IsDSModes()) {
            m_frame.View<vdFolderView>().ShowKeptFolder(pane);
            return true;
        }
        const wxString held = Details()->IsFileNameSet(pane)
                                  ? wxString(Details()->SelectFileName(static_cast<unsigned char>(pane), 0))
                                  : wxString();
        box->SetWindowText(held, held, true);
        return true;
    }
    if (!ClearHistory(pane, std::wstring(), true, true))
        return false;
    // The pane's input goes with its history: the slot and what the record kept about it are emptied.
    Details()->ResetNamesData(static_cast<unsigned char>(pane));
    m_frame.ResetNames(static_cast<unsigned char>(pane), 1);
    m_frame.UpdateTabCaption(false);
    return true;
}

void vdSessionPathBoxes::SaveLastUsedFileOrFolder()
{
    const int mode = m_frame.GetCompareMode();
    if (!Details() || vdConfig::Instance()->BrowseFolderPathToUse() != 0)
        return;
    wxString shown[3];
    if (mode == VD_MODE_TEXT || mode == VD_MODE_TEXT_3WAY) {
        for (int pane = 1; pane <= (mode == VD_MODE_TEXT_3WAY ? 3 : 2); ++pane)
            if (vdxTextCompareFrm* frm = m_frame.TextPane(pane); frm && frm->GetFileCombo())
                shown[vd::ZeroBasedOf(pane)] = frm->GetFileCombo()->GetWindowText();
    } else if (korta_util::IsTableMode(mode)) {
        shown[0] = m_frame.View<vdTableView>().GetTableFile1();
        shown[1] = m_frame.View<vdTableView>().GetTableFile2();
    } else if (korta_util::IsDSModes(mode)) {
        shown[0] = m_frame.View<vdFolderView>().GetFolder1();
        shown[1] = m_frame.View<vdFolderView>().GetFolder2();
        if (mode == VD_MODE_FOLDER_3WAY)
            shown[2] = m_frame.View<vdFolderView>().GetFolder3();
    } else if (const vdBinaryView* binary = korta_util::IsBSModes(mode) ? m_frame.GetView<vdBinaryView>() : nullptr) {
        shown[0] = binary->GetPaneFileName(1);
        shown[1] = binary->GetPaneFileName(2);
    } else {
        // Git sessions record nothing.
        return;
    }
    m_frame.SetLastUsedPaths(shown[0], shown[1], shown[2], mode);
}

// ---- the path boxes' focus and contents ----

int vdSessionPathBoxes::PathBoxPanes(int mode)
{
    switch (mode) {
    case VD_MODE_TEXT: return 2;
    case VD_MODE_TEXT_3WAY: return 3;
    default: return 0;
    }
}

bool vdSessionPathBoxes::IsComboEmpty(int nFrame) const
{
    if (!Details() || nFrame < 1 || nFrame > PathBoxPanes(m_frame.GetCompareMode()))
        return false;
    vdxTextCompareFrm* frm = m_frame.TextPane(nFrame);
    return frm && frm->GetFileCombo() && frm->GetFileCombo()->GetValue().empty();
}

bool vdSessionPathBoxes::IsComboFocused(vdxComboBox** ppFoundComboBox) const
{
    const wxWindow* focus = wxWindow::FindFocus();
    if (!Details() || !focus)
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

void vdSessionPathBoxes::SetComboFocus(int iFrame)
{
    if (CTextModes* tm = m_frame.GetTextModes(); tm && PathBoxPanes(m_frame.GetCompareMode()) > 0)
        tm->SetComboFocus(iFrame);
}

// ---- the path boxes' own events ----

void vdSessionPathBoxes::BindPathBoxes()
{
    m_frame.Bind(wxEVT_COMBOBOX, &vdSessionPathBoxes::OnPathPicked, this);
    m_frame.Bind(wxEVT_TEXT_ENTER, &vdSessionPathBoxes::OnPathEnter, this);
    m_frame.Bind(wxEVT_TEXT, &vdSessionPathBoxes::OnPathTyped, this);
}

void vdSessionPathBoxes::OnPathTyped(wxCommandEvent& event)
{
    event.Skip();
    // Reached when a path box found no session to tell (it tells its own session itself).
    if (const int pane = PaneOfPathBox(event.GetEventObject()))
        PathComboTextChanged(pane, event.GetString());
}

int vdSessionPathBoxes::PaneOfPathBox(const wxObject* box) const
{
    for (int pane = 1; pane <= 3; ++pane)
        if (box && PathBox(pane) == box)
            return pane;
    return 0;
}

void vdSessionPathBoxes::OnPathPicked(wxCommandEvent& event)
{
    const int pane = PaneOfPathBox(event.GetEventObject());
    CTextModes* tm = m_frame.GetTextModes();
    const bool folders = korta_util::IsDSModes(m_frame.GetCompareMode());
    const bool tables = korta_util::IsTableMode(m_frame.GetCompareMode());
    if (!pane || (!tm && !folders && !tables) || !Details()) {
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
    if (m_frame.IsInProgress() || picked.empty())
        return;
    if (tables) {
        // As if dropped: the side takes the file, and the sides are compared once both have one.
        m_frame.View<vdTableView>().LoadDroppedTable(pane, picked);
        return;
    }
    static_cast<vdxComboBox*>(event.GetEventObject())->SetWindowText(picked, picked, true);
    if (folders) {
        m_frame.m_btComboFocus = pane;
        m_frame.Inputs().OnEnterPress(false, true, false, true, false, false);
        return;
    }
    std::wstring path = picked.ToStdWstring();
    tm->LoadFileText(static_cast<unsigned char>(pane), &path, true, true, false, true, true, false, false, false);
    m_frame.UpdateTabCaption(false);
}

void vdSessionPathBoxes::OnPathEnter(wxCommandEvent& event)
{
    int pane = PaneOfPathBox(event.GetEventObject());
    // The table sides' boxes are plain ones.
    if (const vdTableView* table = m_frame.GetView<vdTableView>())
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

wxString vdSessionPathBoxes::PaneOpenStartFolder(int pane, const wxString& shown)
{
    vdSessionDetails& d = *Details();
    const vdConfig* config = vdConfig::Instance();
    // The very first run starts at the toolkit's home folder, later runs at the one HOME names.
    const wxString home = korta_util::AddRemoveSlashes(
        config->IsVDXRunningVeryFirstTime() ? wxGetHomeDir() : korta_util::GetHomeDirectory(-1), 1, 0);
    wxString lastUsed[3];
    m_frame.GetLastUsedPaths(lastUsed[0], lastUsed[1], lastUsed[2], m_frame.GetCompareMode());
    // With nothing else to go on, the file is looked for beside the one another pane holds on this machine.
    std::wstring beside;
    for (int other = 1; other <= 3 && beside.empty(); ++other)
        if (other != pane && d.IsFileNameSet(other) && !korta_util::IsFTPFile(d.GetFileName(other).c_str(), nullptr))
            beside = d.GetFileName(other);
    const std::wstring start = vd::OpenStartFolder(
        pane, config->BrowseFolderPathToUse() != 0, shown.ToStdWstring(), d.m_sInitDir[0],
        pane >= 1 && pane <= 3 ? lastUsed[vd::ZeroBasedOf(pane)].ToStdWstring() : std::wstring(),
        home.ToStdWstring(), beside);
    if (pane >= 1 && pane <= 3)
        d.m_sInitDir[static_cast<std::size_t>(vd::ZeroBasedOf(pane))] = start;
    return start;
}

void vdMDIChildFrame::ShowEditedInput(int slot)
{
    if (!m_pSessionDetails)
        return;
    vdSessionDetails& d = *m_pSessionDetails;
    const std::wstring& name = slot == 1 ? d.GetFirstObject() : slot == 2 ? d.GetSecondObject() : d.GetThirdObject();
    // The edit gave the pane another folder (the record already names it): a folder pane drops the title of
    // the one it had, before its box shows the name.
    if (korta_util::IsDSModes(GetCompareMode()))
        View<vdFolderView>().TakeFolder(slot, name, true);
    vdSessionView* view = ActiveView();
    if (view && view->SetAddressText(slot, name) && !name.empty())
        InsertString(slot, 0, name);
    // The next compare takes the names the path boxes show; the record names them too, for what asks it first.
    const auto at = static_cast<unsigned char>(slot);
    d.CopyStringToFileName(at, name);
    d.SetFileNameSet(slot, !name.empty());
}
