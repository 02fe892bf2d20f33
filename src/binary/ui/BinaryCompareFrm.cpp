// One pane of a binary session: its address bar and hex view, loads, drops, closing and names from the worker.
#include "binary/ui/BinaryCompareFrm.h"

#include <wx/aui/auibar.h>
#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/intl.h>
#include <wx/filename.h>
#include <wx/menu.h>
#include <wx/sizer.h>

#include <sys/stat.h>

#include <cerrno>
#include <vector>

#include "binary/BinModes.h"
#include "binary/BinarySessionFrame.h"
#include "binary/BinaryViewHost.h"
#include "binary/ui/BinaryCtrl.h"
#include "engines/BinaryFile.h"
#include "foundation/compare/PaneNumbers.h"
#include "foundation/files/FileOps.h"
#include "foundation/paths/NativePath.h"
#include "foundation/paths/PathHelpers.h"
#include "foundation/paths/RemotePath.h"
#include "foundation/files/UserFolders.h"
#include "foundation/services/Prompt.h"
#include "foundation/system/ProcessLaunch.h"
#include "foundation/system/SystemLookup.h"
#include "foundation/text/SystemError.h"
#include "foundation/threads/MainThreadCalls.h"
#include "foundation/ui/CommandImages.h"
#include "foundation/ui/FileDialogs.h"
#include "session/SessionDetails.h"
#include "session/SessionFrameLink.h"
#include "themes/CompareColours.h"
#include "themes/ui/KortaPanel.h"
#include "themes/ui/ToolkitThemeValues.h"
#include "widgets/ui/DropHerePanel.h"
#include "widgets/ui/DropTarget.h"
#include "widgets/ui/VdxComboBox.h"

namespace {

constexpr int kHexViewId = 12022;
// The pictures of the hex view's context menu, by command id.
constexpr int kDeleteImage = 30200;
constexpr int kOpenFirstImage = 30001;
constexpr int kOpenSecondImage = 30002;
constexpr int kRefreshImage = 30045;
// The hex view's size before the first layout.
constexpr int kHexViewInitialWidth = 10;
constexpr int kHexViewInitialHeight = 15;
// A name buffer of the session record holds this many characters.
constexpr std::size_t kNameChars = 4096;

// The pane's path box as the controller sees it.
class PathCombo final : public vdBinaryPathCombo {
public:
    explicit PathCombo(vdxComboBox* box) : m_box(box) {}

    std::wstring GetWindowText() const override { return m_box->GetWindowText().ToStdWstring(); }
    void SetWindowText(const std::wstring& text) override { m_box->SetWindowText(text, text, true); }
    std::wstring GetLBText(int nIndex) const override
    {
        if (nIndex < 0 || nIndex >= static_cast<int>(m_box->GetCount()))
            return std::wstring();
        wxString full;
        m_box->VDxGetLBtext(nIndex, full);
        return full.ToStdWstring();
    }
    int GetCurSel() const override { return m_box->GetSelection(); }
    int SetCurSel(int nSelect) override
    {
        if (nSelect < 0 || nSelect >= static_cast<int>(m_box->GetCount()))
            return -1;
        m_box->SetSelection(nSelect);
        return nSelect;
    }
    bool SetEditSel(int nStartChar, int nEndChar) override
    {
        static_cast<wxTextEntry*>(m_box)->SetSelection(nStartChar, nEndChar);
        return true;
    }
    void ResetContent() override
    {
        m_box->Clear();
        m_box->SetWindowText(wxString(), wxString(), false);
    }
    void SetFocus() override { m_box->SetFocus(); }

private:
    vdxComboBox* m_box;
};

// The pane's hex view as find moves it.
class HexView final : public vdBinaryHexView {
public:
    explicit HexView(vdxBinaryCtrl* view) : m_view(view) {}
    void SelectLine(std::int64_t nLine) override { m_view->SelectLine(nLine); }
    void EnsureVisibleCenter(std::int64_t nLine) override { m_view->EnsureVisibleCenter(nLine, true); }
    void RefreshRows() override { m_view->Refresh(false); }

private:
    vdxBinaryCtrl* m_view;
};

} // namespace

vdxBinaryCompareFrm::vdxBinaryCompareFrm(wxWindow* parent, vdSessionFrameLink* link, vdBinarySessionFrame* frame,
                                         vdBinaryViewHost* viewHost, int nFrameNum, int iSessionId)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE),
      m_nFrameNum(nFrameNum), m_pLink(link), m_pFrame(frame), m_pViewHost(viewHost)
{
    CreateControls(iSessionId);
}

vdxBinaryCompareFrm::~vdxBinaryCompareFrm() = default;

void vdxBinaryCompareFrm::CreateControls(int iSessionId)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(sizer);
    m_pAddressBarCtrl = new vdxAddressToolBar(iSessionId, m_nFrameNum, this, vd::addressbar::kBinaryPaneBar, this);
    m_pFileCombo = m_pAddressBarCtrl->GetFileNameCombo();
    m_pTools = m_pAddressBarCtrl->GetTools();
    sizer->Add(m_pAddressBarCtrl, 0, wxEXPAND);

    m_binCtrl = new vdxBinaryCtrl(this, kHexViewId, m_nFrameNum, wxDefaultPosition,
                                  wxSize(kHexViewInitialWidth, kHexViewInitialHeight),
                                  wxVSCROLL | wxHSCROLL | wxBORDER_NONE, m_pViewHost);
    sizer->Add(m_binCtrl, 1, wxEXPAND);
    m_pPathCombo = std::make_unique<PathCombo>(m_pFileCombo);
    m_pHexView = std::make_unique<HexView>(m_binCtrl);

    auto* target = new vdxDropTarget(m_nFrameNum, korta_util::BINARY);
    SetDropTarget(target);
    // The hex view covers the pane: a drop lands on it, so it takes the pane's drops too.
    m_binCtrl->SetDropTarget(new vdxDropTarget(m_nFrameNum, korta_util::BINARY));

    m_pFileCombo->Bind(wxEVT_COMBOBOX, &vdxBinaryCompareFrm::OnComboFileNameListSelect, this);
    m_binCtrl->Bind(wxEVT_CONTEXT_MENU, &vdxBinaryCompareFrm::OnContextMenu, this);
    Bind(wxEVT_MENU, &vdxBinaryCompareFrm::OnDeleteFile, this, kDeleteFileCommand);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { ExploreFolder(1); }, kExploreFirstFolderCommand);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { ExploreFolder(2); }, kExploreSecondFolderCommand);
    Bind(wxEVT_MENU, &vdxBinaryCompareFrm::OnRefresh, this, kRefreshCommand);
}

void vdxBinaryCompareFrm::TakeLoadResult(int result)
{
    m_bFileLoaded = result != CBinModes::kNotLoaded;
    SetButtonsStatus(m_bFileLoaded);
    if (!m_bFileLoaded)
        return;
    m_pFrame->SetGoBtnState(result == CBinModes::kLoadedAndCompared ? 4 : 2);
    m_bFileOpened = true;
}

void vdxBinaryCompareFrm::TryToLoadFileBin(const wxString& sFileName)
{
    m_strFileName = sFileName;
    if (m_strFileName.empty())
        return;
    m_pFileCombo->SetValue(m_strFileName);
    m_pFrame->SetGoBtnState(2);
    ClearBinaryCtrl();
    // The next layout enables it again.
    m_binCtrl->Disable();
    vdSessionDetails* record = m_pLink->GetSessionDetails();
    CBinModes* modes = record ? record->GetBinModes() : nullptr;
    if (!modes)
        return;
    TakeLoadResult(modes->LoadFileName(m_strFileName.ToStdWstring(), m_nFrameNum, false, true, false));
}

bool vdxBinaryCompareFrm::LoadDroppedFile(const wxString& strFile)
{
    vdSessionDetails* record = m_pLink->GetSessionDetails();
    CBinModes* modes = record ? record->GetBinModes() : nullptr;
    if (!modes)
        return false;
    wxString path = korta_util::AddRemoveSlashes(strFile, 0, 0);
    path.Trim(true).Trim(false);
    if (!wxFile::Exists(path) && !korta_util::IsFTPFile(path.wc_str(), nullptr)) {
        m_pFrame->WarnFolderInFilePane();
        return false;
    }
    const int result = modes->LoadFileName(path.ToStdWstring(), m_nFrameNum, false, true, false);
    TakeLoadResult(result);
    if (result == CBinModes::kNotLoaded)
        return false;
    // A drop that started a compare keeps the rows the compare sets; otherwise the pane waits for one.
    if (result != CBinModes::kLoadedAndCompared) {
        ClearBinaryCtrl();
        SetItemCountBin(-1);
    }
    return true;
}

void vdxBinaryCompareFrm::OpenFileDialog()
{
    if (!m_pLink->GetSessionDetails())
        return;
    m_strFileName.clear();
    wxString initial = m_pFrame->OpenStartFolder(m_nFrameNum, GetFileName().ToStdWstring());
    std::vector<wxChar> buffer(kNameChars + 1, 0);
    bool cancelled = false;
    if (!korta_util::KORTA_GetOpenFileNameW(static_cast<unsigned char>(m_nFrameNum), initial, buffer.data(),
                                            &cancelled) ||
        cancelled || !buffer[0])
        return;
    vdSessionDetails* record = m_pLink->GetSessionDetails();
    record->ForgetFileDate(0);
    record->ForgetFileDate(1);
    TryToLoadFileBin(wxString(buffer.data()));
    m_pFrame->RememberOpenedPaths();
}

void vdxBinaryCompareFrm::SetFileName(bool bFromThread, const wxString& strFileName)
{
    if (bFromThread) {
        // A worker touches no window: the name is shown when the main thread comes to it. The pane's own queue
        // carries it, so it is dropped with the pane.
        vd::CallOnMainThread(*this, [this, name = strFileName] { SetFileName(false, name); });
        return;
    }
    if (strFileName.empty())
        return;
    // What the box shows is decided as it is filled: a compare that opened the file may name it after the
    // session's titles were given, and a title stays.
    vdSessionDetails* record = m_pLink->GetSessionDetails();
    const CBinModes* modes = record ? record->GetBinModes() : nullptr;
    ShowName(modes ? wxString(modes->ShownName(m_nFrameNum, strFileName.ToStdWstring())) : strFileName, strFileName);
}

void vdxBinaryCompareFrm::ShowSavedAs(const wxString& place)
{
    if (!place.empty())
        ShowName(place, place);
}

void vdxBinaryCompareFrm::ShowName(const wxString& shown, const wxString& path)
{
    m_pFileCombo->SetWindowText(shown, shown, true);
    m_strFileName = path;
    m_bFileLoaded = true;
    ShowDropHere(false);
    SetButtonsStatus(true);
}

wxString vdxBinaryCompareFrm::GetFileName() const
{
    return m_pFileCombo->GetValue().empty() ? wxString() : m_pFileCombo->GetWindowText();
}

void vdxBinaryCompareFrm::CloseFile()
{
    vdSessionDetails* record = m_pLink->GetSessionDetails();
    // A compare or a report may be reading the file (the context menu's Delete reaches here at any time).
    if (!record || m_pFrame->FilesInUse())
        return;
    m_strFileName.clear();
    record->m_bCompareNothing = true;
    m_pFileCombo->ChangeValue(wxString());
    m_pFileCombo->SetWindowText(wxString(), wxString(), false);
    m_pFrame->SetGoBtnState(2);
    ClearBinaryCtrl();
    m_bFileOpened = m_bFileLoaded = false;
    SetButtonsStatus(false);
    // The rows forget the file: a paint after this must not read a closed file, but the other pane's still shows.
    if (std::unique_ptr<vdxBinaryFile> file = record->ReleaseBinaryFile(m_nFrameNum))
        file->Close(1);
    record->ForgetFileDate(static_cast<std::size_t>(vd::ZeroBasedOf(m_nFrameNum)));
    record->SetFileNameSet(m_nFrameNum, false);
    record->CopyBufferToFileName(static_cast<unsigned char>(m_nFrameNum), nullptr);
    SetItemCountBin(0);
    m_binCtrl->Refresh();
    m_pFrame->PaneClosed(m_nFrameNum);
    m_pFrame->UpdateTabCaption(false);
}

void vdxBinaryCompareFrm::ShowDropHere(bool bShow)
{
    if (bShow == IsDropHereShown())
        return;
    if (bShow && !m_pDropHere) {
        m_pDropHere = vd::MakeDropHerePanel(this, m_nFrameNum);
        // A file dropped on the invitation loads as one dropped on the hex view.
        m_pDropHere->SetDropTarget(new vdxDropTarget(m_nFrameNum, korta_util::BINARY));
        GetSizer()->Add(m_pDropHere, 1, wxEXPAND);
    }
    if (m_pDropHere)
        m_pDropHere->Show(bShow);
    m_binCtrl->Show(!bShow);
    Layout();
}

bool vdxBinaryCompareFrm::IsDropHereShown() const { return m_pDropHere && m_pDropHere->IsShown(); }

void vdxBinaryCompareFrm::ClearBinaryCtrl()
{
    m_binCtrl->ResetVars();
    m_binCtrl->Refresh();
}

void vdxBinaryCompareFrm::SetButtonsStatus(bool bEnable)
{
    m_bCloseEnabled = bEnable;
    m_pTools->EnableTool(kCloseTool, bEnable && m_bBarEnabled);
    m_pTools->Refresh(false);
}

void vdxBinaryCompareFrm::ShowPathBar(bool bShow)
{
    if (!m_pAddressBarCtrl || m_pAddressBarCtrl->IsShown() == bShow)
        return;
    m_pAddressBarCtrl->Show(bShow);
    Layout();
}

void vdxBinaryCompareFrm::SetAddressBarState(bool bEnable)
{
    m_bBarEnabled = bEnable;
    m_pFileCombo->Enable(bEnable);
    m_pTools->EnableTool(kOpenTool, bEnable);
    m_pTools->EnableTool(kRemoteOpenTool, bEnable && !vd::addressbar::RemoteOpenLocked());
    m_pTools->EnableTool(kCloseTool, bEnable && m_bCloseEnabled);
    m_pTools->Refresh(false);
}

void vdxBinaryCompareFrm::OnAddressTool(int iToolId)
{
    if (iToolId == kOpenTool)
        OpenFileDialog();
    else if (iToolId == kCloseTool)
        CloseFile();
    else if (iToolId == kRemoteOpenTool)
        m_pFrame->OpenRemoteFile(m_nFrameNum);
}

bool vdxBinaryCompareFrm::IsAddressToolEnabled(int iToolId) const
{
    return m_bBarEnabled && (iToolId != kCloseTool || m_bCloseEnabled);
}

void vdxBinaryCompareFrm::SetItemCountBin(std::int64_t lCount)
{
    m_binCtrl->SetItemCount(lCount);
    m_lItemCount = lCount;
}

void vdxBinaryCompareFrm::DrawList(unsigned char btMode)
{
    const kortaThemes::Theme* theme = m_pViewHost ? m_pViewHost->CurrentTheme() : nullptr;
    m_binCtrl->SetFontNew(kortaThemes::GetWxFont(kortaThemes::GetCompare(theme).binaryCompare.font), true);
    m_binCtrl->Enable();
    m_binCtrl->DrawItem(btMode);
    m_binCtrl->Refresh();
}

void vdxBinaryCompareFrm::OnComboFileNameListSelect(wxCommandEvent&)
{
    const int selected = m_pFileCombo->GetSelection();
    if (selected == wxNOT_FOUND)
        return;
    wxString full;
    m_pFileCombo->VDxGetLBtext(selected, full);
    m_pFileCombo->SetWindowText(full, full, true);
    ClearBinaryCtrl();
    TryToLoadFileBin(full);
    SetButtonsStatus(true);
}

void vdxBinaryCompareFrm::OnContextMenu(wxContextMenuEvent&)
{
    struct Item {
        int id;
        const char* label;
        int image;
    };
    // Zero ids stand for separators.
    static const Item items[] = {{kDeleteFileCommand, "Delete", kDeleteImage},
                                 {0, nullptr, 0},
                                 {kExploreFirstFolderCommand, "Explore First Folder", kOpenFirstImage},
                                 {kExploreSecondFolderCommand, "Explore Second Folder", kOpenSecondImage},
                                 {0, nullptr, 0},
                                 {kRefreshCommand, "Refresh", kRefreshImage}};
    m_binCtrl->SetFocus();
    wxMenu menu;
    for (const Item& item : items) {
        if (!item.id) {
            menu.AppendSeparator();
            continue;
        }
        auto* entry = new wxMenuItem(&menu, item.id, wxGetTranslation(item.label));
        entry->SetBitmap(vd::GetCommandImage(item.image, 100, imagesNormal));
        menu.Append(entry);
    }
    // The choice comes back as a menu event that rises from the view to this pane.
    m_binCtrl->PopupMenu(&menu);
}

void vdxBinaryCompareFrm::OnDeleteFile(wxCommandEvent&)
{
    const wxString path = GetFileName();
    if (path.empty() || m_pFrame->FilesInUse())
        return;
    // Deleted, the other pane's view of the same file would show what no longer exists: refused, as Save As
    // refuses to write over the other pane's file.
    const vdSessionDetails* record = m_pLink->GetSessionDetails();
    const int other = 3 - m_nFrameNum;
    if (record && record->IsFileNameSet(other) &&
        (wxString(record->GetFileName(other)) == path || korta::IsSameFile(record->GetFileName(other), path))) {
        vd::GetPrompt().MessageBox(
            (path + _(" is open in the other pane of this session too.\nClose it there before deleting it.")).ToStdWstring(),
            _("Veldane").ToStdWstring(), wxOK | wxICON_ERROR);
        return;
    }
    const std::wstring question = (_("Are you sure you want to delete '") + path + "'").ToStdWstring();
    if (vd::GetPrompt().MessageBox(question, _("Veldane").ToStdWstring(), wxYES_NO | wxICON_WARNING) != wxYES)
        return;
    // Removed while still open (the system lets a mapped file go), so that a file the system keeps is still
    // shown, and the user is told why, rather than an empty pane that looks as if the file had gone.
    errno = 0;
    if (!korta_util::VD_RemoveFile(path.wc_str())) {
        const int error = errno ? errno : EIO;
        // Gone while the question was open (another program deleted it): what the user asked for is done.
        struct stat left {};
        const bool gone = ::lstat(korta_util::PathToNative(path).c_str(), &left) != 0 && errno == ENOENT;
        if (!gone) {
            vd::GetPrompt().MessageBox(
                wxString::Format(_("Cannot delete file %s: %s"), path, korta_util::SystemErrorText(error)).ToStdWstring(),
                _("Veldane").ToStdWstring(), wxOK | wxICON_ERROR);
            return;
        }
    }
    CloseFile();
    m_pFileCombo->ChangeValue(wxString());
    ClearBinaryCtrl();
    m_binCtrl->Disable();
}

void vdxBinaryCompareFrm::ExploreFolder(int pane)
{
    vdBinaryPathCombo* combo = m_pFrame->GetPathCombo(pane);
    const wxString path = combo ? wxString(combo->GetWindowText()) : wxString();
    if (path.empty())
        return;
    const wxString folder = wxFileName(path).GetPath();
    if (wxDirExists(folder))
        korta_util::ShellExecute(this, L"open", folder.wc_str(), nullptr, nullptr, 0);
}

void vdxBinaryCompareFrm::OnRefresh(wxCommandEvent& event)
{
    vdBinaryPathCombo* combos[2] = {m_pFrame->GetPathCombo(1), m_pFrame->GetPathCombo(2)};
    const bool named1 = combos[0] && !combos[0]->GetWindowText().empty();
    const bool named2 = combos[1] && !combos[1]->GetWindowText().empty();
    if (named1 || named2)
        m_pFrame->OnBinaryRefresh(named1 && named2 ? -1 : named1 ? 1 : 2, false);
    event.Skip();
}
