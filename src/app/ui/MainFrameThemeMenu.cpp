// VeldaneXFrame: the View menu's "Themes" submenu, one check item per theme of the library, and choosing a theme
// from it.
#include <iterator>

#include <wx/menu.h>

#include "app/ui/VeldaneXFrame.h"
#include "config/Config.h"
#include "themes/ThemeLibrary.h"

namespace {

// Item kFirstThemeId + i stands for the library's theme i; the ids end the list at 21 themes.
constexpr int kFirstThemeId = 30287;
constexpr int kLastThemeId = 30307;

// The "Themes" submenu of the View menu; null when the bar, the menu or the submenu is missing.
wxMenu* ThemesSubMenu(wxMenuBar* bar)
{
    if (!bar)
        return nullptr;
    const int viewIndex = bar->FindMenu(_("&View"));
    wxMenu* view = viewIndex == wxNOT_FOUND ? nullptr : bar->GetMenu(static_cast<size_t>(viewIndex));
    if (!view)
        return nullptr;
    const int themesId = view->FindItem(_("Themes"));
    if (themesId == wxNOT_FOUND)
        return nullptr;
    wxMenu* owner = nullptr;
    wxMenuItem* item = bar->FindItem(themesId, &owner);
    return item && owner ? item->GetSubMenu() : nullptr;
}

} // namespace

void VeldaneXFrame::AddThemesToMenuBar()
{
    wxMenu* themes = ThemesSubMenu(GetMenuBar());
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

bool VeldaneXFrame::GetThemeMenuItemState(bool& bChecked, int iMenuId)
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

void VeldaneXFrame::OnUpdateUITheme(wxUpdateUIEvent& event)
{
    bool checked = false;
    GetThemeMenuItemState(checked, event.GetId());
    event.Enable(true);
    event.Check(checked);
}

void VeldaneXFrame::OnChooseTheme(wxCommandEvent& event)
{
    if (!kortaThemes::ThemeLibrary::GetPtr())
        return;
    kortaThemes::ThemeLibrary& library = kortaThemes::ThemeLibrary::Get();
    const int index = event.GetId() - kFirstThemeId;
    if (index < 0 || index >= static_cast<int>(std::distance(library.begin(), library.end())))
        return;
    const auto chosen = std::next(library.begin(), index);
    library.SetCurrentIterator(chosen);
    ApplyNewTheme();
    // The next start makes the same theme current.
    vdConfig::Instance()->SetSelectedTheme(wxString::FromUTF8((*chosen)->name_));
    AddThemesToMenuBar();
}

void VeldaneXFrame::BindThemeMenu()
{
    Bind(wxEVT_MENU, &VeldaneXFrame::OnChooseTheme, this, kFirstThemeId, kLastThemeId);
    Bind(wxEVT_UPDATE_UI, &VeldaneXFrame::OnUpdateUITheme, this, kFirstThemeId, kLastThemeId);
}
