// Menus made from the menu definition entries; accelerator entries from the commands file's keys.
#include "commands/ui/MenuBarBuilder.h"

#include <algorithm>

#include "commands/ui/MainMenus.h"
#include "foundation/services/UiScale.h"
#include "foundation/ui/MenuItems.h"

namespace {

wxItemKind KindOf(MenuEntry::ItemKind kind)
{
    return kind == MenuEntry::kCheck ? wxITEM_CHECK : kind == MenuEntry::kRadio ? wxITEM_RADIO : wxITEM_NORMAL;
}

// The label with its key named as the toolkit names it; a label ending in a bare tab loses the tab.
wxString ToolkitLabel(const wxString& label)
{
    const int tab = label.Find('\t');
    if (tab == wxNOT_FOUND)
        return label;
    const wxString key = label.Mid(static_cast<std::size_t>(tab) + 1);
    const wxString text = label.Left(static_cast<std::size_t>(tab));
    return key.empty() ? text : text + "\t" + ToolkitKeyText(key);
}

void Fill(wxMenu* menu, const std::vector<MenuEntry>& entries)
{
    const int scale = static_cast<int>(korta_util::GetScale());
    for (const MenuEntry& entry : entries) {
        switch (entry.kind) {
        case MenuEntry::kSeparator:
            menu->AppendSeparator();
            break;
        case MenuEntry::kSubmenu: {
            auto* sub = new wxMenu;
            Fill(sub, entry.children);
            menu->Append(wxID_ANY, entry.label, sub);
            break;
        }
        case MenuEntry::kCommand: {
            const wxString label = ToolkitLabel(entry.label);
            if (entry.imageNumber != 0) {
                korta_util::AppendBitmapMenu(*menu, static_cast<unsigned int>(entry.commandId), label.wc_str(), scale,
                                             KindOf(entry.itemKind), entry.imageNumber, entry.help);
            } else {
                menu->Append(new wxMenuItem(menu, entry.commandId, label, entry.help, KindOf(entry.itemKind)));
            }
            break;
        }
        }
    }
}

} // namespace

wxMenuBar* CreateMenuBarTitles(const MenuBarDefinition& definition)
{
    auto* bar = new wxMenuBar;
    for (const MenuEntry& top : definition.menus)
        bar->Append(new wxMenu, top.label);
    return bar;
}

void FillMenuBarItems(wxMenuBar& bar, const MenuBarDefinition& definition)
{
    // The items go into the menus the bar holds, so that a menu being opened keeps its title widget.
    const std::size_t count = std::min(bar.GetMenuCount(), definition.menus.size());
    for (std::size_t i = 0; i < count; ++i)
        Fill(bar.GetMenu(i), definition.menus[i].children);
}

wxMenuBar* CreateMenuBarFromDefinition(const MenuBarDefinition& definition)
{
    wxMenuBar* bar = CreateMenuBarTitles(definition);
    FillMenuBarItems(*bar, definition);
    return bar;
}

std::vector<wxAcceleratorEntry> ToAcceleratorEntries(const std::list<AccelKey>& keys)
{
    std::vector<wxAcceleratorEntry> entries;
    entries.reserve(keys.size());
    for (const AccelKey& key : keys)
        entries.emplace_back(key.flags, key.keyCode, key.command);
    return entries;
}
