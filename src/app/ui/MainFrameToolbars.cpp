// VeldaneXFrame: the docked toolbars' picture size, labels, and showing all of them at once.
#include <wx/aui/auibar.h>
#include <wx/menu.h>

#include <memory>

#include "app/ui/SessionsPaneLayout.h"
#include "app/ui/VeldaneXFrame.h"
#include "commands/CommandIds.h"
#include "commands/ToolbarCfgFile.h"
#include "commands/ui/MainMenus.h"
#include "config/Config.h"
#include "foundation/services/UiScale.h"

void VeldaneXFrame::CreateToolbarManager()
{
    m_toolbarManager = std::make_unique<CToolbarManager>();
    m_toolbarManager->SetToolbarDataFilePath(korta_util::GetToolConfigXmlPath());
    m_toolbarManager->SetAuiManager(m_auiManager);
    m_toolbarManager->SetParentWindow(this);
    m_toolbarManager->SetToolCommands(&m_mapToolCommandObject);
    m_toolbarManager->SetScale(korta_util::GetScale());
    m_toolbarManager->SetDisplayMode(vdConfig::Instance()->ToolbarMode() == kLargeToolbarMode ? LARGE_MODE
                                                                                              : SMALL_MODE);
    m_toolbarManager->LoadToolbars();
    // The bars hidden at the first paint wait for it; what the saved layout has for them is kept till then.
    m_toolbarManager->CreateStartToolbars(m_auiManager->SavedPanes(vdConfig::Instance()->framesPerNew()));
    const std::vector<wxString> notices = m_toolbarManager->TakeNotices();
    m_pendingNotices.insert(m_pendingNotices.end(), notices.begin(), notices.end());
}

void VeldaneXFrame::ApplySavedToolbarLayout()
{
    if (!m_toolbarManager)
        return;
    // The saved layout replaced every pane's flags and decides which toolbars show.
    m_toolbarManager->FixToolbarProperties();
    for (const wxString& name : m_toolbarManager->GetToolbarNames()) {
        const wxAuiPaneInfo& pane = m_auiManager->GetPane(name);
        m_toolbarManager->SetToolBarState(name, !(pane.IsOk() && pane.window && pane.IsShown()));
    }
    m_toolbarManager->DisplayToolbars();
    if (m_toolbarManager->GetRefreshAfterLoad())
        m_toolbarManager->ChangeDisplayImageSize(
            ToolbarImageSize(m_toolbarManager->GetDisplayMode(), korta_util::GetScale()), true);
    m_toolbarManager->SetToolbarsBestSize();
}

void VeldaneXFrame::MakeWaitingToolbarsAfterFirstPaint()
{
    if (!m_toolbarManager || !m_toolbarManager->HasWaitingToolbars())
        return;
    m_toolbarsPainted = true;
    for (const auto& [index, bar] : m_toolbarManager->GetMadeToolbarWindows())
        if (m_auiManager->GetPane(bar).IsShown()) {
            bar->Bind(wxEVT_PAINT, &VeldaneXFrame::OnToolbarFirstPaint, this);
            m_toolbarsPainted = false;
        }
    Bind(wxEVT_IDLE, &VeldaneXFrame::OnIdleMakeWaitingToolbars, this);
}

void VeldaneXFrame::OnToolbarFirstPaint(wxPaintEvent& event)
{
    event.Skip();
    m_toolbarsPainted = true;
    if (!m_toolbarManager)
        return;
    for (const auto& [index, bar] : m_toolbarManager->GetMadeToolbarWindows())
        bar->Unbind(wxEVT_PAINT, &VeldaneXFrame::OnToolbarFirstPaint, this);
}

void VeldaneXFrame::OnIdleMakeWaitingToolbars(wxIdleEvent& event)
{
    event.Skip();
    // Waits for the paint unless something made the bars meanwhile (a rebuild of them all, say), and for the
    // start's compares: a result arriving meanwhile would wait for the window thread, and the pictures' decoding
    // would take cores from the compare.
    const bool waiting = m_toolbarManager && m_toolbarManager->HasWaitingToolbars();
    if (waiting && (!m_toolbarsPainted || AnyResultPending()))
        return;
    Unbind(wxEVT_IDLE, &VeldaneXFrame::OnIdleMakeWaitingToolbars, this);
    // A result just taken is painted at the display's next frame, and the window is idle until then: the bars
    // wait past it, their pictures decoded meanwhile.
    if (waiting) {
        m_toolbarManager->PrefetchWaitingPictures();
        m_waitingToolbarsTimer.StartOnce(kWaitingToolbarsDelayMs);
    }
}

void VeldaneXFrame::OnWaitingToolbarsTimer(wxTimerEvent&)
{
    if (AnyResultPending())
        Bind(wxEVT_IDLE, &VeldaneXFrame::OnIdleMakeWaitingToolbars, this);
    else if (m_toolbarManager) {
        // The View menu's toolbar items, asked for before, take the toolbars as they were when asked.
        MenuBarWithItems();
        m_toolbarManager->MakeWaitingToolbars();
    }
}

wxString VeldaneXFrame::SavedLayout()
{
    if (m_toolbarManager)
        m_toolbarManager->MakeWaitingToolbars();
    return m_auiManager ? vd::LayoutWithSessionsShown(*m_auiManager) : wxString();
}

ImageSizeType VeldaneXFrame::ToolbarImageSize(int iDisplayMode, unsigned uiScale)
{
    return CToolbarManager::ImageSizeOf(iDisplayMode, uiScale);
}

bool VeldaneXFrame::AllToolbarsShown() const
{
    const std::vector<wxString> names = GetToolbarNames();
    if (names.empty() || !m_auiManager)
        return false;
    // A toolbar not made yet has no pane, and the toolkit's stand-in for none answers shown.
    for (const wxString& name : names)
        if (const wxAuiPaneInfo& pane = m_auiManager->GetPane(name); !pane.IsOk() || !pane.IsShown())
            return false;
    return true;
}

void VeldaneXFrame::ShowAllToolbars(bool bShow)
{
    if (m_toolbarManager)
        m_toolbarManager->ShowAllToolbars(bShow);
}

void VeldaneXFrame::OnShowAllToolbars(wxCommandEvent&) { ShowAllToolbars(!AllToolbarsShown()); }

void VeldaneXFrame::OnUpdateShowAllToolBars(wxUpdateUIEvent& event)
{
    event.Enable(!GetToolbarNames().empty());
    event.Check(AllToolbarsShown());
}

void VeldaneXFrame::SetToolbarDisplayMode(int iDisplayMode)
{
    if (m_toolbarManager)
        m_toolbarManager->ChangeDisplayImageSize(ToolbarImageSize(iDisplayMode, korta_util::GetScale()), false);
    else
        vdConfig::Instance()->SetToolbarMode(iDisplayMode);
    UpdateLargeSmallButtonsMenu(iDisplayMode);
}

void VeldaneXFrame::SetToolbarButtonsState(int iButtonsState)
{
    vdConfig::Instance()->SetMainTBButtonsState(iButtonsState);
    // Every toolbar is made again in the new style, where it stood.
    if (m_toolbarManager)
        m_toolbarManager->ChangeDisplayImageSize(
            ToolbarImageSize(m_toolbarManager->GetDisplayMode(), korta_util::GetScale()), false);
    UpdateIconsTextMenu(iButtonsState);
}

void VeldaneXFrame::UpdateLargeSmallButtonsMenu(int iDisplayMode)
{
    wxMenu* menu = FindToolbarsMenu();
    if (!menu)
        return;
    if (wxMenuItem* small = menu->FindChildItem(ID_VIEW_TOOLBAR_SMALL_SIZE))
        small->Check(iDisplayMode == kSmallToolbarMode);
    if (wxMenuItem* large = menu->FindChildItem(ID_VIEW_TOOLBAR_LARGE_SIZE))
        large->Check(iDisplayMode == kLargeToolbarMode);
}

void VeldaneXFrame::UpdateIconsTextMenu(int iButtonsState)
{
    wxMenu* menu = FindToolbarsMenu();
    if (!menu)
        return;
    const std::pair<int, int> items[] = {{ID_VIEW_TBB_ICON_TEXT, TOOLBAR_ICONANDTEXT},
                                         {ID_VIEW_TBB_ICON_ONLY, TOOLBAR_ICONONLY},
                                         {ID_VIEW_TBB_TEXT_ONLY, TOOLBAR_TEXTONLY}};
    for (const auto& [id, state] : items)
        if (wxMenuItem* item = menu->FindChildItem(id))
            item->Check(iButtonsState == state);
}

wxMenu* VeldaneXFrame::MakeToolbarContextMenu(const wxString& toolbarName) const
{
    if (!m_toolbarManager)
        return nullptr;
    auto* menu = new wxMenu;
    menu->AppendSeparator();
    menu->Append(kCustomizeToolbarId, _("Customize Toolbar..."), toolbarName);
    menu->AppendSeparator();
    menu->AppendCheckItem(ID_TOOLBAR_SMALL_SIZE, _("Small Icons"));
    menu->AppendCheckItem(ID_TOOLBAR_LARGE_SIZE, _("Large Icons"));
    menu->Check(m_toolbarManager->GetDisplayMode() == LARGE_MODE ? ID_TOOLBAR_LARGE_SIZE : ID_TOOLBAR_SMALL_SIZE, true);
    menu->AppendSeparator();
    // The help text names the toolbar: it is how the hide command learns which one to hide.
    menu->Append(ID_HIDETB, _("Hide Toolbar - ") + toolbarName, toolbarName);
    // Checked while every toolbar shows, as its twin in the View menu.
    menu->AppendCheckItem(ID_CFGMENU_SHOWALL, _("Show All"));
    return menu;
}

void VeldaneXFrame::OnToolRightClick(wxAuiToolBarEvent& event)
{
    auto* toolbar = dynamic_cast<wxAuiToolBar*>(event.GetEventObject());
    if (!toolbar)
        return;
    std::unique_ptr<wxMenu> menu(MakeToolbarContextMenu(toolbar->GetName()));
    if (menu)
        PopupMenu(menu.get(), ScreenToClient(wxGetMousePosition()));
}

void VeldaneXFrame::OnHideToolbar(wxCommandEvent& event)
{
    auto* menu = dynamic_cast<wxMenu*>(event.GetEventObject());
    if (!m_toolbarManager || !menu)
        return;
    m_toolbarManager->ShowToolbar(menu->GetHelpString(event.GetId()), false);
}

void VeldaneXFrame::OnToolbarSize(wxCommandEvent& event)
{
    const int id = event.GetId();
    const bool small = id == ID_TOOLBAR_SMALL_SIZE || id == ID_VIEW_TOOLBAR_SMALL_SIZE;
    SetToolbarDisplayMode(small ? kSmallToolbarMode : kLargeToolbarMode);
}

void VeldaneXFrame::OnToolbarButtons(wxCommandEvent& event)
{
    const int id = event.GetId();
    SetToolbarButtonsState(id == ID_VIEW_TBB_ICON_TEXT   ? TOOLBAR_ICONANDTEXT
                           : id == ID_VIEW_TBB_ICON_ONLY ? TOOLBAR_ICONONLY
                                                         : TOOLBAR_TEXTONLY);
}

void VeldaneXFrame::BindToolbarCommands()
{
    Bind(wxEVT_AUITOOLBAR_RIGHT_CLICK, &VeldaneXFrame::OnToolRightClick, this);
}
