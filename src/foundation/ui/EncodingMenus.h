// The encodings menus: one submenu per encoding group, from the application's array or the table.
#pragma once

#include <vector>
#include <wx/menu.h>

#include "foundation/encoding/EncodingList.h"

// One submenu of check items per run of entries with the same group (compared ignoring case).
void CreateEncodingsMenu(wxMenu* menu, std::vector<stEncodingData>& encodings);
// One submenu of plain items per group with encodings, item ids startMenuId + the encoding id.
void CreateEncodingsMenu(wxMenu* menu, int startMenuId);
