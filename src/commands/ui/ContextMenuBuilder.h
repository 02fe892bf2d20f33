// Right-click menus made from their entries: labels translated, command pictures in the normal or disabled
// state, check items, and submenus.
#pragma once

#include <memory>
#include <vector>

#include <wx/menu.h>

#include "commands/SessionContextMenu.h"

namespace vd {

std::unique_ptr<wxMenu> MakeContextMenu(const std::vector<stMenuEntry>& entries);

} // namespace vd
