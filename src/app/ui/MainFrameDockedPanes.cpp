// The View menu's docked-pane switches (a pane the user closed comes back from here, and each item is checked while
// its pane is on screen), and the file preview pane coming out for a file.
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

void VeldaneXFrame::BindDockedPaneCommands()
{
    // The pane commands and the prolonged show are rows of the event table.
    Bind(wxEVT_AUI_PANE_CLOSE, &VeldaneXFrame::OnPaneClose, this);
}

bool VeldaneXFrame::IsVDDockWndVisible(const wxString& wsPaneName) const
{
    if (!m_auiManager)
        return false;
    const wxAuiPaneInfo& pane = m_auiManager->GetPane(wsPaneName);
    return pane.IsOk() && pane.window && pane.IsShown();
}

bool VeldaneXFrame::EditMainOnBarCheck(const wxString& wsPaneName, bool bAutoHideProlonged, bool bChecked)
{
    if (wsPaneName.empty())
        return false;
    wxAuiPaneInfo& pane = m_auiManager->GetPane(wsPaneName);
    if (pane.IsOk() && pane.window) {
        if (vdxAuiManager::IsAutoHide(pane)) {
            if (bAutoHideProlonged) {
                ShowAutoHideProlonged(wsPaneName, kProlongedShowMs);
                return true;
            }
            // Docked again, at the size it had when it was hidden into its side bar.
            m_auiManager->SetAutoHide(wsPaneName, false);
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
        m_auiManager->Update();
        if (GetSessionsCount() == 0)
            RelayoutEmptyFrame();
    }
    Layout();
    return true;
}

void VeldaneXFrame::ShowAutoHideProlonged(const wxString& sPaneName, int iMilliSec)
{
    m_auiManager->StartProlongedShow(sPaneName, iMilliSec);
}

void VeldaneXFrame::SetPreviewText(const wchar_t* pwsFilePath, bool bForceShow)
{
    const wxString name = _("File Preview");
    wxAuiPaneInfo& pane = m_auiManager->GetPane(name);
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
            m_auiManager->ShowAutoHidePane(name);
    }
    if (show || (window->IsShown() && window->GetSize().x > 0))
        if (FilePreviewNB* preview = GetFilePreviewPane())
            preview->SetPreviewFileText(pwsFilePath);
    if (GetSessionsCount() == 0)
        RelayoutEmptyFrame();
}

void VeldaneXFrame::SetFilePreviewAutoHide(bool bChecked)
{
    m_bAutoShowPreview = bChecked;
    vdConfig::Instance()->SetShowPreviewFile(bChecked);
}

void VeldaneXFrame::HideFilePreviewPane()
{
    // The pane slides out later at the size it has now.
    m_auiManager->SetAutoHide(_("File Preview"), true);
    Layout();
}

void VeldaneXFrame::SetFilePreviewMinWidth(int iMinWidth)
{
    wxAuiPaneInfo& pane = m_auiManager->GetPane(_("File Preview"));
    if (!pane.IsOk() || pane.min_size.x >= iMinWidth)
        return;
    pane.MinSize(iMinWidth, pane.min_size.y);
    if (pane.best_size.x < iMinWidth)
        pane.BestSize(iMinWidth, pane.best_size.y);
    m_auiManager->Update();
}

void VeldaneXFrame::OnProlongShowAutoHidePane(wxCommandEvent&)
{
    if (m_auiManager && !IsVDxClosed())
        m_auiManager->ProlongShowAutoHidePane(true);
}

void VeldaneXFrame::RelayoutEmptyFrame()
{
    // Without a session the empty frame lays its panes out again only on a size change.
    const wxSize size = GetSize();
    SetSize(size.GetWidth() + 1, size.GetHeight() + 1);
    SetSize(size);
}

void VeldaneXFrame::OnDockedPaneCommand(wxCommandEvent& event)
{
    const PaneCommand* c = PaneCommandOf(event.GetId());
    if (!c) {
        event.Skip();
        return;
    }
    EditMainOnBarCheck(wxGetTranslation(c->name), c->autoHideProlonged, event.IsChecked());
}

void VeldaneXFrame::OnUpdateDockedPaneCommand(wxUpdateUIEvent& event)
{
    const PaneCommand* c = PaneCommandOf(event.GetId());
    if (!c) {
        event.Skip();
        return;
    }
    event.Enable(true);
    event.Check(IsVDDockWndVisible(wxGetTranslation(c->name)));
}

void VeldaneXFrame::OnPaneClose(wxAuiManagerEvent& event)
{
    if (GetSessionsCount() == 0)
        CallAfter([this] { RelayoutEmptyFrame(); });
    event.Skip();
}
