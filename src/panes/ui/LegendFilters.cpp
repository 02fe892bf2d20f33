// The legend pane's show filters: following the active session's compare mode and filters on every poll, and
// turning clicks on the check boxes and radio buttons into the main frame's filter toggles and menu commands.
#include <wx/checkbox.h>
#include <wx/intl.h>
#include <wx/radiobut.h>

#include "foundation/compare/CompareMode.h"
#include "foundation/services/Prompt.h"
#include "panes/ui/LegendAndFiltersNB.h"

#include "panes/ui/GitLegendStatic.h"

namespace {

// Table show-filter commands of the command table, by show id.
constexpr int ID_VIEW_ALL = 30032;
constexpr int ID_SHOW_DIFF_COLUMN = 30823;
constexpr int ID_SHOW_DIFF_ROW = 30824;
constexpr int ID_SHOW_MATCH_COLUMN = 30825;
constexpr int ID_SHOW_MATCH_ROW = 30826;

int TableShowCommand(int iShowId)
{
    switch (iShowId) {
    case 1: return ID_SHOW_DIFF_ROW;
    case 2: return ID_SHOW_DIFF_COLUMN;
    case 4: return ID_SHOW_MATCH_ROW;
    case 8: return ID_SHOW_MATCH_COLUMN;
    default: return ID_VIEW_ALL;
    }
}

// The legend page of a compare mode; -1 for a mode without one.
int PageOfMode(int iMode)
{
    if (korta_util::IsTSModes(iMode, 0) || korta_util::IsBSModes(iMode))
        return LegendAndFiltersNB::kPageTextAndBinary;
    if (korta_util::IsDSModes(iMode))
        return LegendAndFiltersNB::kPageFolder;
    if (korta_util::IsTableMode(iMode))
        return LegendAndFiltersNB::kPageTable;
    if (korta_util::IsGitMode(iMode))
        return LegendAndFiltersNB::kPageMergeTools;
    return -1;
}

} // namespace

LegendSessionState LegendAndFiltersNB::SessionState() const
{
    return m_host ? m_host->GetLegendSessionState() : LegendSessionState();
}

bool LegendAndFiltersNB::ChangePageToMode(int iMode, bool bGitDiffMode)
{
    if (iMode < VD_MODE_NONE) {
        const LegendSessionState state = SessionState();
        if (state.bSession) {
            iMode = state.iMode;
            m_bGitDiffMode = state.bGitDiffMode;
        }
    }
    const int page = PageOfMode(iMode);
    if (page < 0 || GetSelection() == page)
        return false;
    m_bGitDiffMode = bGitDiffMode;
    // The change sends no page-changed notification: the new page is brought up to date here.
    ChangeSelection(static_cast<size_t>(page));
    UpdatePanes();
    Refresh();
    return true;
}

void LegendAndFiltersNB::OnPoll(wxTimerEvent&)
{
    // The toolkit hands the keyboard focus to a notebook page it shows; the poll is no reason for the session the
    // user works in to lose it.
    wxWindow* focus = wxWindow::FindFocus();
    if (!ChangePageToMode(-1, false))
        UpdatePanes();
    wxWindow* now = wxWindow::FindFocus();
    if (focus && now != focus && now && IsDescendant(now))
        focus->SetFocus();
}

void LegendAndFiltersNB::OnPageChanged(wxAuiNotebookEvent& event)
{
    event.Skip();
    if (event.GetEventObject() == this)
        UpdatePanes();
}

void LegendAndFiltersNB::UpdatePanes()
{
    FillShownPage();
    UpdatePage(GetSelection());
}

void LegendAndFiltersNB::UpdatePage(int page)
{
    // The Git legend is on screen and enabled only while its page is chosen.
    if (m_pGitSttc) {
        const bool git = page == kPageMergeTools;
        m_pGitSttc->Enable(git);
        m_pGitSttc->Show(git);
        if (git)
            m_pGitSttc->Refresh();
    }
    if (!IsPageFilled(page))
        return;
    switch (page) {
    case kPageFolder: UpdateFMSPane(); break;
    case kPageTable: UpdateTablePane(-1); break;
    case kPageMergeTools: UpdateGitPane(); break;
    default: UpdateTMSPane(); break;
    }
}

int LegendAndFiltersNB::GetHideFilter() const { return m_host ? m_host->GetHideFilter() : 0; }

void LegendAndFiltersNB::UpdateFMSPane()
{
    if (m_folderBoxes.empty())
        return;
    const LegendSessionState state = SessionState();
    const bool enabled = state.bSession && state.bFolderFiltersEnabled;
    const int filter = GetHideFilter();
    if (m_iLastDirHideFilter >= 0 && filter == m_iLastDirHideFilter && enabled == m_bLastEnabled)
        return;
    m_iLastDirHideFilter = filter;
    m_bLastEnabled = enabled;
    for (const FolderBox& f : m_folderBoxes) {
        f.box->SetValue((filter & f.bit) == 0);
        f.box->Enable(enabled);
    }
}

void LegendAndFiltersNB::CheckShowButton(const std::vector<ShowButton>& buttons, int value)
{
    if (buttons.empty())
        return;
    for (const ShowButton& b : buttons)
        if (b.value == value) {
            if (!b.button->GetValue())
                b.button->SetValue(true);
            return;
        }
    if (wxRadioButton* none = m_noShowButton[buttons.front().button->GetParent()])
        none->SetValue(true);
}

namespace {

// The command of a text or Git show mode (0 all, 1 differences, 2 matching); 0 for none.
int ShowModeCommand(int iShowMode) { return iShowMode >= 0 && iShowMode <= 2 ? ID_VIEW_ALL + iShowMode : 0; }

} // namespace

void LegendAndFiltersNB::UpdateTMSPane()
{
    const int mode = SessionState().iShowMode;
    CheckShowButton(m_textBinButtons, ShowModeCommand(mode));
    for (const ShowButton& b : m_textBinButtons)
        b.button->Enable(mode >= 0);
}

void LegendAndFiltersNB::UpdateGitPane()
{
    const int mode = SessionState().iShowMode;
    CheckShowButton(m_gitButtons, ShowModeCommand(mode));
    for (const ShowButton& b : m_gitButtons)
        b.button->Enable(mode >= 0);
    bool relayout = false;
    for (wxWindow* swatch : m_gitMergeOnlySwatches) {
        relayout = relayout || swatch->IsShown() == m_bGitDiffMode;
        swatch->Enable(!m_bGitDiffMode);
        swatch->Show(!m_bGitDiffMode);
    }
    if (relayout)
        GetPage(kPageMergeTools)->Layout();
}

void LegendAndFiltersNB::UpdateTablePane(int iShowMode)
{
    const LegendSessionState state = SessionState();
    if (!state.bSession)
        return;
    if (iShowMode < 0)
        iShowMode = state.iTableShowMode;
    CheckShowButton(m_tableButtons, iShowMode < 0 ? -1 : iShowMode);
    for (const ShowButton& b : m_tableButtons)
        b.button->Enable(iShowMode >= 0);
}

bool LegendAndFiltersNB::Toggle(int id)
{
    if (!m_host)
        return true;
    if (SessionState().bBusy) {
        vd::GetPrompt().MessageBox(_("You  cannot change filter options while compare is running").ToStdWstring(),
                                   _("Veldane").ToStdWstring(), wxOK | wxICON_INFORMATION);
        return false;
    }
    m_host->ToggleFolderShowItemState(id);
    return true;
}

void LegendAndFiltersNB::OnFolderBox(wxCommandEvent& event)
{
    event.Skip();
    for (const FolderBox& f : m_folderBoxes)
        if (f.box == event.GetEventObject() && !Toggle(f.bit))
            f.box->SetValue((GetHideFilter() & f.bit) == 0);
}

void LegendAndFiltersNB::QueueCommand(int id)
{
    Refresh();
    if (wxEvtHandler* target = m_host ? m_host->GetCommandTarget() : nullptr)
        target->QueueEvent(new wxCommandEvent(wxEVT_MENU, id));
}

void LegendAndFiltersNB::ChangeShowState(int iShowId)
{
    CheckShowButton(m_textBinButtons, iShowId);
    CheckShowButton(m_gitButtons, iShowId);
    QueueCommand(iShowId);
}

void LegendAndFiltersNB::ChangeTableShowState(int iShowId)
{
    UpdateTablePane(iShowId);
    QueueCommand(TableShowCommand(iShowId));
}

void LegendAndFiltersNB::ChooseShowButton(wxRadioButton* button)
{
    for (const ShowButton& b : m_tableButtons)
        if (b.button == button)
            return ChangeTableShowState(b.value);
    for (const auto* buttons : {&m_textBinButtons, &m_gitButtons})
        for (const ShowButton& b : *buttons)
            if (b.button == button)
                return ChangeShowState(b.value);
}

// The toolkit reports every click on a radio button, on the one already chosen too, so the selection event alone
// acts on the click.
void LegendAndFiltersNB::OnShowButton(wxCommandEvent& event)
{
    event.Skip();
    ChooseShowButton(dynamic_cast<wxRadioButton*>(event.GetEventObject()));
}
