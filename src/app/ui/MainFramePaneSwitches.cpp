// MainFrameDockedPanes: the View menu's docked-pane switches (a pane the user closed comes back from here, and each
// item is checked while its pane is on screen), and the file preview pane coming out for a file.
#include "app/ui/MainFrameDockedPanes.h"
#include "app/ui/VeldaneXFrame.h"
#include "commands/CommandIds.h"
#include "config/Config.h"
#include "foundation/services/ProgramEvents.h"
#include "git/ui/GitPanes.h"
#include "panes/ui/FilePreviewNB.h"

namespace {

struct PaneCommand {
    int id;
    const char* name;
    // The toolbar's legend switch slides an auto-hidden pane out for a while instead of docking it.
    bool autoHideProlonged;
};

const PaneCommand kPaneCommands[] = {
    {ID_VIEW_OUTPUT_WINDOW, "Output Window", false},
    {ID_VIEW_WORKSPACE_MANAGER, "Places & Sessions", false},
    {ID_VIEW_PREVIEW_FILE, "File Preview", false},
    {ID_VIEW_LEGEND_AND_FILTERS, "Legend & Filters", true},
    {ID_VIEW_LEGEND_AND_FILTERS_TB, "Legend & Filters", true},
};

const PaneCommand* PaneCommandOf(int id)
{
    for (const PaneCommand& c : kPaneCommands)
        if (c.id == id)
            return &c;
    return nullptr;
}

// How long the legend switch keeps an auto-hidden pane out.
constexpr int kProlongedShowMs = 2500;

} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(MainFrameDockedPanes, wxEvtHandler)
    EVT_COMMAND(wxID_ANY, vdEVT_PROLONG_AUTO_HIDE, MainFrameDockedPanes::OnProlongShowAutoHidePane)
    EVT_COMMAND(wxID_ANY, vdxWM_SET_OUTPUT_DATA, MainFrameDockedPanes::OnSetOutputData)
    EVT_MENU(ID_VIEW_OUTPUT_WINDOW, MainFrameDockedPanes::OnDockedPaneCommand)
    EVT_UPDATE_UI(ID_VIEW_OUTPUT_WINDOW, MainFrameDockedPanes::OnUpdateDockedPaneCommand)
    EVT_MENU(ID_VIEW_WORKSPACE_MANAGER, MainFrameDockedPanes::OnDockedPaneCommand)
    EVT_UPDATE_UI(ID_VIEW_WORKSPACE_MANAGER, MainFrameDockedPanes::OnUpdateDockedPaneCommand)
    EVT_MENU(ID_VIEW_PREVIEW_FILE, MainFrameDockedPanes::OnDockedPaneCommand)
    EVT_UPDATE_UI(ID_VIEW_PREVIEW_FILE, MainFrameDockedPanes::OnUpdateDockedPaneCommand)
    EVT_MENU(ID_VIEW_LEGEND_AND_FILTERS, MainFrameDockedPanes::OnDockedPaneCommand)
    EVT_UPDATE_UI(ID_VIEW_LEGEND_AND_FILTERS, MainFrameDockedPanes::OnUpdateDockedPaneCommand)
    EVT_MENU(ID_VIEW_LEGEND_AND_FILTERS_TB, MainFrameDockedPanes::OnDockedPaneCommand)
    EVT_UPDATE_UI(ID_VIEW_LEGEND_AND_FILTERS_TB, MainFrameDockedPanes::OnUpdateDockedPaneCommand)
wxEND_EVENT_TABLE()
// clang-format on

bool MainFrameDockedPanes::IsVDDockWndVisible(const wxString& wsPaneName) const
{
    if (!m_frame.GetAuiManager())
        return false;
    const wxAuiPaneInfo& pane = m_frame.GetAuiManager()->GetPane(wsPaneName);
    return pane.IsOk() && pane.window && pane.IsShown();
}

bool MainFrameDockedPanes::EditMainOnBarCheck(const wxString& wsPaneName, bool bAutoHideProlonged, bool bChecked)
{
    if (wsPaneName.empty())
        return false;
    wxAuiPaneInfo& pane = m_frame.GetAuiManager()->GetPane(wsPaneName);
    if (pane.IsOk() && pane.window) {
        if (vdxAuiManager::IsAutoHide(pane)) {
            if (bAutoHideProlonged) {
                ShowAutoHideProlonged(wsPaneName, kProlongedShowMs);
                return true;
            }
            // Docked again, at the size it had when it was hidden into its side bar.
            m_frame.GetAuiManager()->SetAutoHide(wsPaneName, false);
        } else {
            // The pane comes back at the size it had.
            pane.BestSize(pane.window->GetSize());
        }
        if (bAutoHideProlonged)
            pane.Show(!pane.IsShown());
        else if (bChecked)
            pane.Dock().Show();
        else
            pane.Hide();
        if (wsPaneName == _("Output Window"))
            vdConfig::Instance()->SetAlwaysDisplayOutputWindow(bChecked);
        m_frame.GetAuiManager()->Update();
        if (m_frame.GetSessionsCount() == 0)
            RelayoutEmptyFrame();
    }
    m_frame.Layout();
    return true;
}

void MainFrameDockedPanes::ShowAutoHideProlonged(const wxString& sPaneName, int iMilliSec)
{
    m_frame.GetAuiManager()->StartProlongedShow(sPaneName, iMilliSec);
}

void MainFrameDockedPanes::SetPreviewText(const wchar_t* pwsFilePath, bool bForceShow)
{
    const wxString name = _("File Preview");
    wxAuiPaneInfo& pane = m_frame.GetAuiManager()->GetPane(name);
    if (!pane.IsOk() || !pane.window)
        return;
    wxWindow* window = pane.window;
    const bool autoHidden = vdxAuiManager::IsAutoHide(pane);
    // A docked pane comes back at the size it has now; an auto-hidden one keeps the size it slides out at.
    if (!autoHidden && pane.IsShown() && window->GetSize().x > 0)
        pane.BestSize(window->GetSize());
    bool show = false;
    if (bForceShow || autoHidden) {
        show = m_bAutoShowPreview;
        if (show && autoHidden)
            m_frame.GetAuiManager()->ShowAutoHidePane(name);
    }
    if (show || (window->IsShown() && window->GetSize().x > 0))
        if (FilePreviewNB* preview = GetFilePreviewPane())
            preview->SetPreviewFileText(pwsFilePath);
    if (m_frame.GetSessionsCount() == 0)
        RelayoutEmptyFrame();
}

void MainFrameDockedPanes::SetFilePreviewAutoHide(bool bChecked)
{
    m_bAutoShowPreview = bChecked;
    vdConfig::Instance()->SetShowPreviewFile(bChecked);
}

void MainFrameDockedPanes::HideFilePreviewPane()
{
    // The pane slides out later at the size it has now.
    m_frame.GetAuiManager()->SetAutoHide(_("File Preview"), true);
    m_frame.Layout();
}

void MainFrameDockedPanes::SetFilePreviewMinWidth(int iMinWidth)
{
    wxAuiPaneInfo& pane = m_frame.GetAuiManager()->GetPane(_("File Preview"));
    if (!pane.IsOk() || pane.min_size.x >= iMinWidth)
        return;
    pane.MinSize(iMinWidth, pane.min_size.y);
    if (pane.best_size.x < iMinWidth)
        pane.BestSize(iMinWidth, pane.best_size.y);
    m_frame.GetAuiManager()->Update();
}

void MainFrameDockedPanes::OnProlongShowAutoHidePane(wxCommandEvent&)
{
    if (m_frame.GetAuiManager() && !VeldaneXFrame::IsVDxClosed())
        m_frame.GetAuiManager()->ProlongShowAutoHidePane(true);
}

void MainFrameDockedPanes::RelayoutEmptyFrame()
{
    const wxSize size = m_frame.GetSize();
    m_frame.SetSize(size.GetWidth() + 1, size.GetHeight() + 1);
    m_frame.SetSize(size);
}

void MainFrameDockedPanes::OnDockedPaneCommand(wxCommandEvent& event)
{
    const PaneCommand* c = PaneCommandOf(event.GetId());
    if (!c) {
        event.Skip();
        return;
    }
    EditMainOnBarCheck(wxGetTranslation(c->name), c->autoHideProlonged, event.IsChecked());
}

void MainFrameDockedPanes::OnUpdateDockedPaneCommand(wxUpdateUIEvent& event)
{
    const PaneCommand* c = PaneCommandOf(event.GetId());
    if (!c) {
        event.Skip();
        return;
    }
    event.Enable(true);
    event.Check(IsVDDockWndVisible(wxGetTranslation(c->name)));
}

void MainFrameDockedPanes::OnPaneClose(wxAuiManagerEvent& event)
{
    if (m_frame.GetSessionsCount() == 0)
        m_frame.CallAfter([this] { RelayoutEmptyFrame(); });
    event.Skip();
}
