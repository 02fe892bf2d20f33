// MainFrameMenus: the View menu's submenus that follow the running program: "Themes", one check item per theme of
// the library, and "&Toolbars", one check item per docked toolbar followed by the image size, label and "Show All"
// items; choosing a theme or a toolbar from them.
#include <iterator>

#include <wx/aui/framemanager.h>
#include <wx/menu.h>

#include "app/ui/MainFrameMenus.h"
#include "app/ui/MainFrameSettings.h"
#include "app/ui/ManageThemesFrameVDX.h"
#include "app/ui/VeldaneXFrame.h"
#include "commands/CommandIds.h"
#include "commands/ui/MainMenus.h"
#include "config/Config.h"
#include "foundation/compare/CompareMode.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "themes/ThemeLibrary.h"
#include "widgets/ui/VdxAuiManager.h"

namespace {

// The item of the View menu with the label and the menu that holds it; null (and no menu) when the bar, the
// View menu or the item is missing.
wxMenuItem* ViewMenuItem(wxMenuBar* bar, const wxString& label, wxMenu** owner)
{
    *owner = nullptr;
    if (!bar)
        return nullptr;
    const int viewIndex = bar->FindMenu(_("&View"));
    wxMenu* view = viewIndex == wxNOT_FOUND ? nullptr : bar->GetMenu(static_cast<size_t>(viewIndex));
    if (!view)
        return nullptr;
    const int id = view->FindItem(label);
    return id == wxNOT_FOUND ? nullptr : bar->FindItem(id, owner);
}

// The submenu of a View menu item; null when there is none.
wxMenu* ViewSubMenu(wxMenuBar* bar, const wxString& label)
{
    wxMenu* owner = nullptr;
    wxMenuItem* item = ViewMenuItem(bar, label, &owner);
    return item && owner ? item->GetSubMenu() : nullptr;
}

wxMenu* ThemesSubMenu(wxMenuBar* bar) { return ViewSubMenu(bar, _("Themes")); }

} // namespace

void MainFrameMenus::AddThemesToMenuBar()
{
    m_frame.m_lateMenuItems.WhenMade([this] { FillThemesMenu(); });
}

void MainFrameMenus::FillThemesMenu()
{
    wxMenu* themes = ThemesSubMenu(m_frame.GetMenuBar());
    if (!themes)
        return;
    for (int id = kFirstThemeId; id <= kLastThemeId; ++id)
        while (wxMenuItem* old = themes->FindChildItem(id))
            themes->Delete(old);
    if (!kortaThemes::ThemeLibrary::GetPtr())
        return;
    kortaThemes::ThemeLibrary& library = kortaThemes::ThemeLibrary::Get();
    const auto current = library.GetCurrentIterator();
    int id = kFirstThemeId;
    for (auto it = library.begin(); it != library.end() && id <= kLastThemeId; ++it, ++id) {
        // Theme names are the user's own words: shown as they stand, not translated.
        wxMenuItem* item = themes->AppendCheckItem(id, wxString::FromUTF8((*it)->name_));
        item->Check(it == current);
    }
}

bool MainFrameMenus::GetThemeMenuItemState(bool& bChecked, int iMenuId)
{
    bChecked = false;
    if (kortaThemes::ThemeLibrary::GetPtr()) {
        kortaThemes::ThemeLibrary& library = kortaThemes::ThemeLibrary::Get();
        const auto current = library.GetCurrentIterator();
        if (current != library.end())
            bChecked = iMenuId == kFirstThemeId + static_cast<int>(std::distance(library.begin(), current));
    }
    return true;
}

void MainFrameMenus::OnUpdateUITheme(wxUpdateUIEvent& event)
{
    bool checked = false;
    GetThemeMenuItemState(checked, event.GetId());
    event.Enable(true);
    event.Check(checked);
}

void MainFrameMenus::OnChooseTheme(wxCommandEvent& event)
{
    if (!kortaThemes::ThemeLibrary::GetPtr())
        return;
    kortaThemes::ThemeLibrary& library = kortaThemes::ThemeLibrary::Get();
    const int index = event.GetId() - kFirstThemeId;
    if (index < 0 || index >= static_cast<int>(std::distance(library.begin(), library.end())))
        return;
    const auto chosen = std::next(library.begin(), index);
    library.SetCurrentIterator(chosen);
    // An open manager would go back to the theme it started from when it closes.
    if (hvManageThemesFrameVDX* manager = m_frame.Settings().GetThemeManager(); manager && manager->IsShown())
        manager->TakeAppliedTheme(chosen);
    m_frame.Settings().ApplyNewTheme();
    // The next start makes the same theme current.
    vdConfig::Instance()->SetSelectedTheme(wxString::FromUTF8((*chosen)->name_));
    AddThemesToMenuBar();
}

std::vector<wxString> MainFrameMenus::GetToolbarNames() const
{
    return m_frame.m_toolbarManager ? m_frame.m_toolbarManager->GetToolbarNames() : std::vector<wxString>();
}

void MainFrameMenus::AddToolbarMenu(wxMenu* menu)
{
    if (!menu || !m_frame.m_auiManager)
        return;
    while (menu->GetMenuItemCount() > 0)
        menu->Destroy(menu->FindItemByPosition(0));
    int id = kFirstToolbarId;
    for (const wxString& name : GetToolbarNames()) {
        if (id > kLastToolbarId)
            break;
        wxMenuItem* item = menu->AppendCheckItem(id++, name);
        const wxAuiPaneInfo& pane = m_frame.m_auiManager->GetPane(name);
        item->Check(pane.IsOk() && pane.IsShown());
    }
    menu->AppendSeparator();
    menu->AppendCheckItem(ID_VIEW_TOOLBAR_SMALL_SIZE, _("Small Icons"));
    menu->AppendCheckItem(ID_VIEW_TOOLBAR_LARGE_SIZE, _("Large Icons"));
    menu->AppendSeparator();
    menu->AppendCheckItem(ID_VIEW_TBB_ICON_TEXT, _("Icons and Text"));
    menu->AppendCheckItem(ID_VIEW_TBB_ICON_ONLY, _("Icons only"));
    menu->AppendCheckItem(ID_VIEW_TBB_TEXT_ONLY, _("Text only"));
    menu->AppendSeparator();
    menu->AppendCheckItem(ID_VIEW_TOOLBAR_SHOWALLTOOLBARS, _("Show All"));
    const vdConfig* config = vdConfig::Instance();
    menu->Check(config->ToolbarMode() == kLargeToolbarMode ? ID_VIEW_TOOLBAR_LARGE_SIZE : ID_VIEW_TOOLBAR_SMALL_SIZE,
                true);
    const int state = config->MainTBButtonsState();
    menu->Check(state == TOOLBAR_ICONONLY   ? ID_VIEW_TBB_ICON_ONLY
                : state == TOOLBAR_TEXTONLY ? ID_VIEW_TBB_TEXT_ONLY
                                            : ID_VIEW_TBB_ICON_TEXT,
                true);
}

wxMenu* MainFrameMenus::FindToolbarsMenu() { return ViewSubMenu(MenuBarWithItems(), _("&Toolbars")); }

void MainFrameMenus::LoadViewMenu()
{
    m_frame.m_lateMenuItems.WhenMade([this] { FillViewMenu(); });
}

void MainFrameMenus::FillViewMenu()
{
    wxMenu* owner = nullptr;
    wxMenuItem* toolbars = ViewMenuItem(m_frame.GetMenuBar(), _("&Toolbars"), &owner);
    if (!toolbars)
        return;
    if (GetToolbarNames().empty()) {
        toolbars->Enable(false);
        return;
    }
    toolbars->Enable(true);
    if (wxMenu* submenu = toolbars->GetSubMenu())
        AddToolbarMenu(submenu);
    // The browser view shows files: not for folders, nor for the bytes of a binary session.
    const vdMDIChildFrame* session = m_frame.GetActiveSessionFrame();
    if (!session)
        return;
    const int mode = session->GetCompareMode();
    wxMenu* holder = nullptr;
    if (wxMenuItem* browser = ViewMenuItem(m_frame.GetMenuBar(), _("Toggle Browser View"), &holder))
        browser->Enable(!korta_util::IsDSModes(mode) && !korta_util::IsBSModes(mode));
    if (wxMenuItem* web = ViewMenuItem(m_frame.GetMenuBar(), _("Open File in Web Browser"), &holder))
        web->Enable(!korta_util::IsDSModes(mode));
}

void MainFrameMenus::OnShowHideToolbar(wxCommandEvent& event)
{
    wxMenu* toolbars = FindToolbarsMenu();
    wxMenuItem* item = toolbars ? toolbars->FindChildItem(event.GetId()) : nullptr;
    if (!item || !m_frame.m_auiManager)
        return;
    if (m_frame.m_toolbarManager)
        m_frame.m_toolbarManager->ToggleHideShowToolbar(item->GetItemLabelText());
}

void MainFrameMenus::OnUpdateToolbarsMenu(wxUpdateUIEvent& event)
{
    wxMenu* toolbars = FindToolbarsMenu();
    wxMenuItem* item = toolbars ? toolbars->FindChildItem(event.GetId()) : nullptr;
    const wxAuiPaneInfo* pane = item && m_frame.m_auiManager ? &m_frame.m_auiManager->GetPane(item->GetItemLabelText()) : nullptr;
    // A toolbar still waiting to be made is there to show all the same.
    event.Enable(pane && (pane->IsOk() || (m_frame.m_toolbarManager && m_frame.m_toolbarManager->IsWaiting(item->GetItemLabelText()))));
    event.Check(pane && pane->IsOk() && pane->IsShown());
}

