// The excluded-folders dialog: a list of folders with buttons to add one, remove the selected one and add the
// defaults; OK applies a changed list to the running program.
#include "git/ui/GitExcludeFoldersDlg.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/listbox.h>
#include <wx/sizer.h>

#include "foundation/services/AppServices.h"
#include "foundation/services/Prompt.h"
#include "foundation/text/CaseFold.h"
#include "foundation/ui/FileDialogs.h"
#include "foundation/ui/FittedDialog.h"
#include "git/GitWrapper.h"

// Keeps the edited folders twice: in m_vwsExcludedFolders, which OK hands over, and in the list
// box, which shows them. AddExcludedPath and DeleteSelectedPath change both together, while
// LoadExcludedFolders fills the list box alone. An edit goes on to SetChanged, which enables OK.
// The Git core hears of the edits when OK passes it a copy of the folders; Cancel ends the dialog
// without a call to it.
wxIMPLEMENT_DYNAMIC_CLASS(CVDGitExcludeFoldersDlg, wxDialog);

wxBEGIN_EVENT_TABLE(CVDGitExcludeFoldersDlg, wxDialog)
    EVT_LISTBOX(CVDGitExcludeFoldersDlg::kListId, CVDGitExcludeFoldersDlg::OnLbnSelChange)
    EVT_BUTTON(CVDGitExcludeFoldersDlg::kAddFolderId, CVDGitExcludeFoldersDlg::OnGitAddFolderBtnClicked)
    EVT_BUTTON(CVDGitExcludeFoldersDlg::kRemoveFolderId, CVDGitExcludeFoldersDlg::OnGitRemoveFolderBtnClicked)
    EVT_BUTTON(CVDGitExcludeFoldersDlg::kAddDefaultId, CVDGitExcludeFoldersDlg::OnGitEFDAddDefaultlBtnClicked)
    EVT_BUTTON(CVDGitExcludeFoldersDlg::kOkId, CVDGitExcludeFoldersDlg::OnGitEFDOkBtnClicked)
    EVT_BUTTON(CVDGitExcludeFoldersDlg::kCancelId, CVDGitExcludeFoldersDlg::OnGitEFDCancelBtnClicked)
wxEND_EVENT_TABLE()

CVDGitExcludeFoldersDlg::CVDGitExcludeFoldersDlg(const vdxStringList* pvwsExcludedFolders, CGitWrapper* pGit,
                                                 wxWindow* parent, wxWindowID id, const wxString& caption,
                                                 const wxPoint& pos, const wxSize& size, long style)
    : m_pGit(pGit)
{
    Init();
    // The folders are copied, so the caller's list is left as it was whatever the user does.
    // Without a list the dialog starts empty.
    if (pvwsExcludedFolders)
        for (const wxString& folder : *pvwsExcludedFolders)
            m_vwsExcludedFolders.push_back(folder.ToStdWstring());
    if (const vd::AppServices* app = vd::GetAppServices())
        m_sInitDir = app->m_szAppDir;
    // Comes last because Create fills the list box from the folders gathered above.
    Create(parent, id, caption, pos, size, style);
}

void CVDGitExcludeFoldersDlg::Init()
{
    m_pExcludedFoldersList = nullptr;
    m_pAddFolderBtn = m_pRemoveFolderBtn = m_pAddDefaultBtn = m_pOkBtn = nullptr;
}

bool CVDGitExcludeFoldersDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                     const wxSize& size, long style)
{
    vd::CreateFittedDialog(*this, parent, id, caption, pos, size, style, [this] { CreateControls(); }, true);
    // Nothing is selected or changed yet, so both buttons start disabled. A selected row enables
    // Remove, SetChanged enables OK. The buttons exist only after CreateControls has run.
    EnableBtn(m_pRemoveFolderBtn, false);
    EnableBtn(m_pOkBtn, false);
    LoadExcludedFolders(m_vwsExcludedFolders);
    return true;
}

void CVDGitExcludeFoldersDlg::CreateControls()
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    SetSizer(column);
    m_pExcludedFoldersList =
        new wxListBox(this, kListId, wxDefaultPosition, wxSize(-1, 250), 0, nullptr, wxLB_SINGLE);
    column->Add(m_pExcludedFoldersList, 0, wxGROW | wxALL, 3);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    column->Add(row, 0, wxGROW, 0);
    // Each call appends to the row, so the order of the calls is the order on screen, left to
    // right.
    const auto button = [&](int id, const char* label) {
        auto* b = new wxButton(this, id, wxGetTranslation(label));
        row->Add(b, 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
        return b;
    };
    m_pAddFolderBtn = button(kAddFolderId, "&Add folder...");
    m_pRemoveFolderBtn = button(kRemoveFolderId, "&Remove folder");
    m_pAddDefaultBtn = button(kAddDefaultId, "Add &default");
    row->Add(20, 5, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_pOkBtn = button(kOkId, "&OK");
    // The button's pointer is not kept because its state never changes here.
    button(kCancelId, "&Cancel");
}

// Replaces the shown rows and leaves m_vwsExcludedFolders alone. Before CreateControls there is no
// list box and the call does nothing.
void CVDGitExcludeFoldersDlg::LoadExcludedFolders(const CStringListW& vwsExcludedFolders)
{
    if (!m_pExcludedFoldersList)
        return;
    m_pExcludedFoldersList->Clear();
    for (const std::wstring& folder : vwsExcludedFolders)
        m_pExcludedFoldersList->Append(folder);
}

// The target is emptied first, so it ends up equal to the edited folders instead of being extended
// by them.
void CVDGitExcludeFoldersDlg::GetExcludedFolders(vdxStringList* pList) const
{
    if (!pList)
        return;
    pList->clear();
    for (const std::wstring& folder : m_vwsExcludedFolders)
        pList->push_back(folder);
}

bool CVDGitExcludeFoldersDlg::AddExcludedPath(const wchar_t* pwcszPath, bool bShowDuplicateMessage)
{
    // Nothing to add is no addition: the callers take true for a changed list.
    if (!pwcszPath || !*pwcszPath)
        return false;
    const std::wstring path = pwcszPath;
    for (const std::wstring& folder : m_vwsExcludedFolders)
        if (vd::EqualNoCase(folder, path)) {
            // Adding the defaults passes false here, so folders already listed are passed over
            // without a message for each.
            if (bShowDuplicateMessage)
                vd::GetPrompt().MessageBox(wxGetTranslation("Duplicate folder path. Please add another path")
                                               .ToStdWstring(),
                                           wxGetTranslation("Veldane").ToStdWstring(),
                                           wxOK | wxICON_WARNING | wxCENTRE);
            return false;
        }
    m_vwsExcludedFolders.push_back(path);
    if (m_pExcludedFoldersList)
        m_pExcludedFoldersList->Append(path);
    return true;
}

bool CVDGitExcludeFoldersDlg::HasSelection() const
{
    if (!m_pExcludedFoldersList)
        return false;
    const int selected = m_pExcludedFoldersList->GetSelection();
    const int count = static_cast<int>(m_pExcludedFoldersList->GetCount());
    return selected != wxNOT_FOUND && count > 0 && selected < count;
}

// Rows are matched to m_vwsExcludedFolders by exact text, not by index. The constructor does not
// look for duplicates: of two equal entries the first is erased while the selected row goes, and
// both sides still hold the same folders.
void CVDGitExcludeFoldersDlg::DeleteSelectedPath()
{
    if (!HasSelection())
        return;
    const int selected = m_pExcludedFoldersList->GetSelection();
    const std::wstring text = m_pExcludedFoldersList->GetString(static_cast<unsigned>(selected)).ToStdWstring();
    if (text.empty())
        return;
    for (auto it = m_vwsExcludedFolders.begin(); it != m_vwsExcludedFolders.end(); ++it)
        if (*it == text) {
            m_vwsExcludedFolders.erase(it);
            m_pExcludedFoldersList->Delete(static_cast<unsigned>(selected));
            SetChanged(true);
            break;
        }
    // The row before the deleted one, or from the first row the last one left.
    const int count = static_cast<int>(m_pExcludedFoldersList->GetCount());
    // With rows 0 to 2, deleting row 2 selects row 1, and deleting row 0 selects row 1, the last
    // of the two left. When the only row goes, next is -1 and nothing is selected.
    const int next = selected > 0 ? selected - 1 : count - 1;
    if (next >= 0 && next < count)
        m_pExcludedFoldersList->SetSelection(next);
    // SetSelection sends no selection event, so the button has to be brought into line here.
    EnableBtn(m_pRemoveFolderBtn, HasSelection());
}

void CVDGitExcludeFoldersDlg::EnableBtn(wxButton* pBtn, bool bEnable)
{
    if (pBtn)
        pBtn->Enable(bEnable);
}

// The flag is not worked out by comparing lists: a folder added and then removed again still
// counts as a change.
void CVDGitExcludeFoldersDlg::SetChanged(bool bSet)
{
    m_bChanged = bSet;
    EnableBtn(m_pOkBtn, bSet);
}

void CVDGitExcludeFoldersDlg::OnLbnSelChange(wxCommandEvent&) { EnableBtn(m_pRemoveFolderBtn, HasSelection()); }

void CVDGitExcludeFoldersDlg::OnGitAddFolderBtnClicked(wxCommandEvent&)
{
    wxString chosen;
    bool cancelled = false;
    korta_util::KORTA_GetOpenFilePathW(this, wxGetTranslation("Open folder with conflict files"), m_sInitDir, chosen,
                                       false, &cancelled, false, 0);
    if (cancelled || chosen.empty())
        return;
    // The next choice starts in the parent of this one.
    m_sInitDir = chosen;
    // Searches from the end: "/home/u/build" has its last slash at 7 and gives "/home/u". With the
    // slash at 0, as in "/build", or at the very end, the chosen folder itself is kept.
    const int slash = chosen.Find('/', true);
    if (slash > 0 && slash < static_cast<int>(chosen.length()) - 1)
        m_sInitDir = chosen.Left(static_cast<size_t>(slash));
    if (AddExcludedPath(chosen.wc_str(), true))
        SetChanged(true);
}

void CVDGitExcludeFoldersDlg::OnGitRemoveFolderBtnClicked(wxCommandEvent&) { DeleteSelectedPath(); }

void CVDGitExcludeFoldersDlg::OnGitEFDAddDefaultlBtnClicked(wxCommandEvent&)
{
    CStringListW defaults;
    CGitWrapper::AddDefaultGitExcludeFolders(defaults);
    bool added = false;
    // The call stands left of the ||, so it runs for each default. The other way round, the first
    // folder added would keep the rest from being tried.
    for (const std::wstring& folder : defaults)
        added = AddExcludedPath(folder.c_str(), false) || added;
    if (added)
        SetChanged(true);
}

void CVDGitExcludeFoldersDlg::OnGitEFDOkBtnClicked(wxCommandEvent&)
{
    // An unchanged list is not applied. A list the user has emptied counts as changed and is
    // applied as an empty one.
    if (m_bChanged && m_pGit) {
        vdxStringList folders;
        GetExcludedFolders(&folders);
        m_pGit->ApplyExludedChanges(folders);
    }
    EndModal(kResultOk);
}

void CVDGitExcludeFoldersDlg::OnGitEFDCancelBtnClicked(wxCommandEvent&) { EndModal(kResultCancel); }
