// The conflicts pane's folder row: the folder combo box with the folders scanned before (the program's Git
// history) and "<clear history>", and the browse button. A folder chosen in either is scanned.
#include "git/ui/GitConflictsPane.h"

#include <algorithm>

#include <wx/app.h>
#include <wx/intl.h>
#include <wx/sizer.h>

#include "config/Config.h"
#include "foundation/paths/PathHelpers.h"
#include "foundation/services/AppServices.h"
#include "foundation/services/Prompt.h"
#include "foundation/services/UiScale.h"
#include "foundation/ui/FileDialogs.h"
#include "git/ui/GitCombobox.h"
#include "themes/XmlHelpers.h"
#include "themes/ui/KortaButton.h"
#include "widgets/ui/BmpProvider.h"
#include "widgets/ui/VDStatic.h"

namespace {

constexpr int kMinComboWidth = 40;

// A combo box a seventh taller than the theme's, as the pane's rows are.
int FolderComboHeight()
{
    // A theme height of 28 gives 28 + 4 = 32, and one of 10 gives 11, which is raised to 16.
    // Scaling comes last, so the minimum of 16 is scaled too.
    const int height = kortaThemes::GetComboBoxHeight();
    return korta_util::Scale(std::max(height + height / 7, 16));
}

} // namespace

void CVD_WS_GitConflictsPane::CreateFolderRow(wxSizer* sizer)
{
    // Set before SetFolderHistory runs at the end of this method, which appends this text to the
    // combo box. OnGitMngComboBtn later recognises the entry by the same translated text.
    m_sClearHistory = _("<clear history>");
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(row, 0, wxEXPAND | wxALL, 0);
    const int flags = wxALIGN_CENTER_VERTICAL | wxALL;
    m_pSttcFolfer = new CVDStatic(this, kFolderLabelId, _("Folder:"));
    row->Add(m_pSttcFolfer, 0, flags, 3);
    // The outline container is the combo box's parent, so it is made first and told of its child
    // afterwards. The row's sizer holds the container, not the combo box.
    auto* container =
        new kortaThemes::kortaComboBoxOutlineContainer(this, kFolderComboContainerId, wxSize(-1, FolderComboHeight()));
    m_pCmbbxFolder = new gitCombobox(container, kFolderComboId, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                                     nullptr, wxCB_DROPDOWN);
    container->Init(m_pCmbbxFolder);
    m_pCmbbxFolder->ApplyTheme();
    // A narrow pane narrows the combo box, never the other way round.
    m_pCmbbxFolder->SetMinSize(wxSize(korta_util::Scale(kMinComboWidth), -1));
    container->SetMinSize(wxSize(korta_util::Scale(kMinComboWidth), FolderComboHeight()));
    row->Add(container, 1, flags, 3);
    m_pOpenBtn = new kortaThemes::kortaBitmapButton(
        0, this, kOpenButtonId, wxPoint(0, 0),
        vdBmpProvider::GetScaledBmp(VDBMP_MISC_BROWSE, korta_util::GetScale(), imagesNormal), wxDefaultPosition,
        wxDefaultSize, wxBU_AUTODRAW);
    m_pOpenBtn->SetToolTip(_("Open folder with conflict files"));
    row->Add(m_pOpenBtn, 0, flags, 3);
    for (wxWindow* control : std::initializer_list<wxWindow*>{m_pSttcFolfer, container, m_pOpenBtn})
        m_wndToolBar.push_back(control);
    // Until a history is handed over, the combo box offers only the clearing entry.
    SetFolderHistory(nullptr);
    Bind(wxEVT_COMBOBOX, &CVD_WS_GitConflictsPane::OnGitMngComboBtn, this, kFolderComboId);
    Bind(wxEVT_BUTTON, &CVD_WS_GitConflictsPane::OnGitMngOpenBtn, this, kOpenButtonId);
    Bind(wxEVT_UPDATE_UI, &CVD_WS_GitConflictsPane::OnUpdateGitMngOpenBtn, this, kOpenButtonId);
}

void CVD_WS_GitConflictsPane::SetFolderHistory(vdxStringList* pHistory)
{
    // The list is not copied: the pane reads and changes the caller's history through this
    // pointer, so it has to outlive its use here. Null is allowed and means no history.
    m_pHistory = pHistory;
    if (!m_pCmbbxFolder)
        return;
    m_pCmbbxFolder->Clear();
    if (m_pHistory)
        for (const wxString& folder : *m_pHistory)
            if (!folder.empty())
                m_pCmbbxFolder->Append(folder);
    m_pCmbbxFolder->Append(m_sClearHistory);
    // Leaves the edit field blank, so that filling the list does not look like a choice of folder.
    m_pCmbbxFolder->SetValue(wxEmptyString);
}

bool CVD_WS_GitConflictsPane::AddCFPathToCombobox(const wxString& sPath, bool bAddToCombobox, bool bSelectIfExist)
{
    // The result tells whether the scan may go on. When nothing is to be added, any path but an
    // empty one will do.
    if (!bAddToCombobox || !m_pCmbbxFolder)
        return !sPath.empty();
    const int found = m_pCmbbxFolder->FindString(sPath, false);
    if (found != wxNOT_FOUND) {
        // A folder listed already is either selected without a word, as for a folder the scan
        // reports, or refused with a warning, as for one picked with the browse button.
        if (bSelectIfExist) {
            m_pCmbbxFolder->SetSelection(found);
            // The search ignores case, so the found entry may be spelt differently; the field
            // shows the path as it was given.
            m_pCmbbxFolder->SetValue(sPath);
            return true;
        }
        wxString text = _("The path %FILE_NAME% is already added. Please enter a different path.");
        text.Replace("%FILE_NAME%", sPath);
        vd::GetPrompt().MessageBox(text.ToStdWstring(), _("Veldane").ToStdWstring(), wxOK | wxICON_WARNING);
        return false;
    }
    // The combo always holds "<clear history>" below the folders.
    if (m_pCmbbxFolder->GetCount() == 0 || m_pCmbbxFolder->Insert(sPath, 0) == wxNOT_FOUND)
        return false;
    m_pCmbbxFolder->SetSelection(0);
    m_pCmbbxFolder->SetValue(sPath);
    // Reached only for a folder that was not listed, so adding through this method does not repeat
    // one in the history.
    if (m_pHistory)
        m_pHistory->push_back(sPath);
    return true;
}

bool CVD_WS_GitConflictsPane::StartGitConflictsScan(const wxString& sPath, bool bAddToCombobox, bool bSelectIfExist)
{
    if (sPath.empty() || !AddCFPathToCombobox(sPath, bAddToCombobox, bSelectIfExist))
        return false;
    // With a scan request set, the path is passed on and the answer is true whatever becomes of
    // the scan. Without one the pane scans by itself, and the answer tells whether its thread
    // started.
    if (!m_scanRequest)
        return StartSearchConflictsThread(sPath.ToStdWstring(), 0);
    m_scanRequest(sPath.ToStdWstring());
    return true;
}

void CVD_WS_GitConflictsPane::OnGitMngComboBtn(wxCommandEvent& event)
{
    event.Skip();
    if (!vdConfig::Instance()->Git() || !m_pCmbbxFolder)
        return;
    const wxString text = m_pCmbbxFolder->GetValue();
    // Swapping with an empty list empties the caller's history itself. Filling the combo box again
    // then leaves the clearing entry alone in it.
    if (text.IsSameAs(m_sClearHistory, false)) {
        // No question first: choosing the entry is the ask.
        if (m_pHistory)
            vdxStringList().swap(*m_pHistory);
        SetFolderHistory(m_pHistory);
        return;
    }
    // A folder of the list is there already: it is scanned again.
    if (!text.empty())
        StartGitConflictsScan(text, false, false);
}

void CVD_WS_GitConflictsPane::OnGitMngOpenBtn(wxCommandEvent& event)
{
    event.Skip();
    if (!vdConfig::Instance()->Git())
        return;
    // The dialog opens in the folder chosen last, or in the program's folder when none is stored.
    wxString start = vdConfig::Instance()->InitPathGitManager();
    if (start.empty())
        if (const vd::AppServices* app = vd::GetAppServices())
            start = app->m_szAppDir;
    start = korta_util::AddRemoveSlashes(start, 1, 0);
    wxString chosen;
    if (!korta_util::KORTA_GetOpenFilePathW(wxTheApp ? wxTheApp->GetTopWindow() : nullptr,
                                            _("Open folder with conflict files"), start, chosen, false, nullptr,
                                            false, 0) ||
        chosen.empty())
        return;
    // Stored before the scan is asked for, so the dialog starts here next time even when the
    // folder is refused as already listed.
    vdConfig::Instance()->SetInitPathGitManager(chosen);
    StartGitConflictsScan(chosen, true, false);
}

// The browse button follows the Git setting; its handler tests the setting again by itself.
void CVD_WS_GitConflictsPane::OnUpdateGitMngOpenBtn(wxUpdateUIEvent& event) { event.Enable(vdConfig::Instance()->Git()); }
