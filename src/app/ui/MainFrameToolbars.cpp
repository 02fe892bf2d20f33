// MainFrameMenus: the docked toolbars' picture size, labels, and showing all of them at once.
#include <wx/aui/auibar.h>
#include <wx/menu.h>

#include <memory>

#include "app/ui/MainFrameMenus.h"
#include "app/ui/SessionsPaneLayout.h"
#include "app/ui/VeldaneXFrame.h"
#include "commands/CommandIds.h"
#include "commands/ToolbarCfgFile.h"
#include "commands/ui/MainMenus.h"
#include "config/Config.h"
#include "foundation/services/UiScale.h"

void MainFrameMenus::CreateToolbarManager()
{
    m_frame.m_toolbarManager = std::make_unique<CToolbarManager>();
    m_frame.m_toolbarManager->SetToolbarDataFilePath(korta_util::GetToolConfigXmlPath());
    m_frame.m_toolbarManager->SetAuiManager(m_frame.m_auiManager);
    m_frame.m_toolbarManager->SetParentWindow(&m_frame);
    m_frame.m_toolbarManager->SetToolCommands(&m_frame.m_mapMenuCommandObject);
    m_frame.m_toolbarManager->SetScale(korta_util::GetScale());
    m_frame.m_toolbarManager->SetDisplayMode(vdConfig::Instance()->ToolbarMode() == kLargeToolbarMode ? LARGE_MODE
                                                                                              : SMALL_MODE);
    m_frame.m_toolbarManager->LoadToolbars();
    // The bars hidden at the first paint wait for it; what the saved layout has for them is kept till then.
    m_frame.m_toolbarManager->CreateStartToolbars(m_frame.m_auiManager->SavedPanes(vdConfig::Instance()->framesPerNew()));
    const std::vector<wxString> notices = m_frame.m_toolbarManager->TakeNotices();
    m_pendingNotices.insert(m_pendingNotices.end(), notices.begin(), notices.end());
}

void MainFrameMenus::ApplySavedToolbarLayout()
{
    if (!m_frame.m_toolbarManager)
        return;
    // The saved layout replaced every pane's flags and decides which toolbars show.
    m_frame.m_toolbarManager->FixToolbarProperties();
    for (const wxString& name : m_frame.m_toolbarManager->GetToolbarNames()) {
        const wxAuiPaneInfo& pane = m_frame.m_auiManager->GetPane(name);
        m_frame.m_toolbarManager->SetToolBarState(name, !(pane.IsOk() && pane.window && pane.IsShown()));
    }
    m_frame.m_toolbarManager->DisplayToolbars();
    if (m_frame.m_toolbarManager->GetRefreshAfterLoad())
        m_frame.m_toolbarManager->ChangeDisplayImageSize(
            ToolbarImageSize(m_frame.m_toolbarManager->GetDisplayMode(), korta_util::GetScale()), true);
    m_frame.m_toolbarManager->SetToolbarsBestSize();
}

void MainFrameMenus::MakeWaitingToolbarsAfterFirstPaint()
{
    if (!m_frame.m_toolbarManager || !m_frame.m_toolbarManager->HasWaitingToolbars())
        return;
    m_toolbarsPainted = true;
    for (const auto& [index, bar] : m_frame.m_toolbarManager->GetMadeToolbarWindows())
        if (m_frame.m_auiManager->GetPane(bar).IsShown()) {
            bar->Bind(wxEVT_PAINT, &MainFrameMenus::OnToolbarFirstPaint, this);
            m_toolbarsPainted = false;
        }
    m_frame.Bind(wxEVT_IDLE, &MainFrameMenus::OnIdleMakeWaitingToolbars, this);
}

void MainFrameMenus::OnToolbarFirstPaint(wxPaintEvent& event)
{
    event.Skip();
    m_toolbarsPainted = true;
    if (!m_frame.m_toolbarManager)
        return;
    for (const auto& [index, bar] : m_frame.m_toolbarManager->GetMadeToolbarWindows())
        bar->Unbind(wxEVT_PAINT, &MainFrameMenus::OnToolbarFirstPaint, this);
}

void MainFrameMenus::OnIdleMakeWaitingToolbars(wxIdleEvent& event)
{
    event.Skip();
    // Waits for the paint unless something made the bars meanwhile (a rebuild of them all, say), and for the
    // start's compares: a result arriving meanwhile would wait for the window thread, and the pictures' decoding
    // would take cores from the compare.
    const bool waiting = m_frame.m_toolbarManager && m_frame.m_toolbarManager->HasWaitingToolbars();
    if (waiting && (!m_toolbarsPainted || m_frame.AnyResultPending()))
        return;
    m_frame.Unbind(wxEVT_IDLE, &MainFrameMenus::OnIdleMakeWaitingToolbars, this);
    // A result just taken is painted at the display's next frame, and the window is idle until then: the bars
    // wait past it, their pictures decoded meanwhile.
    if (waiting) {
        m_frame.m_toolbarManager->PrefetchWaitingPictures();
        m_frame.m_waitingToolbarsTimer.StartOnce(kWaitingToolbarsDelayMs);
    }
}

void MainFrameMenus::OnWaitingToolbarsTimer(wxTimerEvent&)
{
    if (m_frame.AnyResultPending())
        m_frame.Bind(wxEVT_IDLE, &MainFrameMenus::OnIdleMakeWaitingToolbars, this);
    else if (m_frame.m_toolbarManager) {
        // The View menu's toolbar items, asked for before, take the toolbars as they were when asked.
        MenuBarWithItems();
        m_frame.m_toolbarManager->MakeWaitingToolbars();
    }
}

wxString MainFrameMenus::SavedLayout()
{
    if (m_frame.m_toolbarManager)
        m_frame.m_toolbarManager->MakeWaitingToolbars();
    return m_frame.m_auiManager ? vd::LayoutWithSessionsShown(*m_frame.m_auiManager) : wxString();
}

ImageSizeType MainFrameMenus::ToolbarImageSize(int iDisplayMode, unsigned uiScale)
{
    return CToolbarManager::ImageSizeOf(iDisplayMode, uiScale);
}

bool MainFrameMenus::AllToolbarsShown() const
{
    const std::vector<wxString> names = GetToolbarNames();
    if (names.empty() || !m_frame.m_auiManager)
        return false;
    // A toolbar not made yet has no pane, and the toolkit's stand-in for none answers shown.
    for (const wxString& name : names)
        if (const wxAuiPaneInfo& pane = m_frame.m_auiManager->GetPane(name); !pane.IsOk() || !pane.IsShown())
            return false;
    return true;
}

void MainFrameMenus::ShowAllToolbars(bool bShow)
{
    if (m_frame.m_toolbarManager)
        m_frame.m_toolbarManager->ShowAllToolbars(bShow);
}

void MainFrameMenus::OnShowAllToolbars(wxCommandEvent&) { ShowAllToolbars(!AllToolbarsShown()); }

void MainFrameMenus::OnUpdateShowAllToolBars(wxUpdateUIEvent& event)
{
    event.Enable(!GetToolbarNames().empty());
    event.Check(AllToolbarsShown());
}

void MainFrameMenus::SetToolbarDisplayMode(int iDisplayMode)
{
    if (m_frame.m_toolbarManager)
        m_frame.m_toolbarManager->ChangeDisplayImageSize(ToolbarImageSize(iDisplayMode, korta_util::GetScale()), false);
    else
        vdConfig::Instance()->SetToolbarMode(iDisplayMode);
    UpdateLargeSmallButtonsMenu(iDisplayMode);
}

void MainFrameMenus::SetToolbarButtonsState(int iButtonsState)
{
    vdConfig::Instance()->SetMainTBButtonsState(iButtonsState);
    // Every toolbar is made again in the new style, where it stood.
    if (m_frame.m_toolbarManager)
        m_frame.m_toolbarManager->ChangeDisplayImageSize(
            ToolbarImageSize(m_frame.m_toolbarManager->GetDisplayMode(), korta_util::GetScale()), false);
    UpdateIconsTextMenu(iButtonsState);
}

void MainFrameMenus::UpdateLargeSmallButtonsMenu(int iDisplayMode)
{
    wxMenu* menu = FindToolbarsMenu();
    if (!menu)
        return;
    if (wxMenuItem* small = menu->FindChildItem(ID_VIEW_TOOLBAR_SMALL_SIZE))
        small->Check(iDisplayMode == kSmallToolbarMode);
    if (wxMenuItem* large = menu->FindChildItem(ID_VIEW_TOOLBAR_LARGE_SIZE))
        large->Check(iDisplayMode == kLargeToolbarMode);
}

void MainFrameMenus::UpdateIconsTextMenu(int iButtonsState)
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

wxMenu* MainFrameMenus::MakeToolbarContextMenu(const wxString& toolbarName) const
{
    if (!m_frame.m_toolbarManager)
        return nullptr;
    auto* menu = new wxMenu;
    menu->AppendSeparator();
    menu->Append(kCustomizeToolbarId, _("Customize Toolbar..."), toolbarName);
    menu->AppendSeparator();
    menu->AppendCheckItem(ID_TOOLBAR_SMALL_SIZE, _("Small Icons"));
    menu->AppendCheckItem(ID_TOOLBAR_LARGE_SIZE, _("Large Icons"));
    menu->Check(m_frame.m_toolbarManager->GetDisplayMode() == LARGE_MODE ? ID_TOOLBAR_LARGE_SIZE : ID_TOOLBAR_SMALL_SIZE, true);
    menu->AppendSeparator();
    // The help text names the toolbar: it is how the hide command learns which one to hide.
    menu->Append(ID_HIDETB, _("Hide Toolbar - ") + toolbarName, toolbarName);
    // Checked while every toolbar shows, as its twin in the View menu.
    menu->AppendCheckItem(ID_CFGMENU_SHOWALL, _("Show All"));
    return menu;
}

void MainFrameMenus::OnToolRightClick(wxAuiToolBarEvent& event)
{
    auto* toolbar = dynamic_cast<wxAuiToolBar*>(event.GetEventObject());
    if (!toolbar)
        return;
    std::unique_ptr<wxMenu> menu(MakeToolbarContextMenu(toolbar->GetName()));
    if (menu)
        m_frame.PopupMenu(menu.get(), m_frame.ScreenToClient(wxGetMousePosition()));
}

void MainFrameMenus::OnHideToolbar(wxCommandEvent& event)
{
    auto* menu = dynamic_cast<wxMenu*>(event.GetEventObject());
    if (!m_frame.m_toolbarManager || !menu)
        return;
    m_frame.m_toolbarManager->ShowToolbar(menu->GetHelpString(event.GetId()), false);
}

void MainFrameMenus::OnToolbarSize(wxCommandEvent& event)
{
    const int id = event.GetId();
    const bool small = id == ID_TOOLBAR_SMALL_SIZE || id == ID_VIEW_TOOLBAR_SMALL_SIZE;
    SetToolbarDisplayMode(small ? kSmallToolbarMode : kLargeToolbarMode);
}

void MainFrameMenus::OnToolbarButtons(wxCommandEvent& event)
{
    const int id = event.GetId();
    SetToolbarButtonsState(id == ID_VIEW_TBB_ICON_TEXT   ? TOOLBAR_ICONANDTEXT
                           : id == ID_VIEW_TBB_ICON_ONLY ? TOOLBAR_ICONONLY
                                                         : TOOLBAR_TEXTONLY);
}

void MainFrameMenus::BindToolbarCommands()
{
    m_frame.Bind(wxEVT_AUITOOLBAR_RIGHT_CLICK, &MainFrameMenus::OnToolRightClick, this);
}
