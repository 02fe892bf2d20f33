// The menu bar built from the menu definition entries, and the accelerator table entries of the commands file.
#pragma once

#include <list>
#include <vector>

#include <wx/accel.h>
#include <wx/menu.h>

#include "commands/MenuDefinition.h"
#include "commands/ShortcutKeys.h"

// One menu per top-level entry, with its submenus, separators and command items (label with the key after a tab,
// help text, kind, and the command picture of normal items that name one).
wxMenuBar* CreateMenuBarFromDefinition(const MenuBarDefinition& definition);
// The same bar in two steps: its top-level menus, empty, under their titles; then, the bar on a window or not,
// each menu's items.
wxMenuBar* CreateMenuBarTitles(const MenuBarDefinition& definition);
void FillMenuBarItems(wxMenuBar& bar, const MenuBarDefinition& definition);
// The entries as the toolkit takes them, in list order.
std::vector<wxAcceleratorEntry> ToAcceleratorEntries(const std::list<AccelKey>& keys);
