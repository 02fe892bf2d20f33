// The encodings menus: one submenu per encoding group, from the application's array or the table.
#pragma once

#include <vector>
#include <wx/menu.h>

#include "foundation/encoding/EncodingList.h"
#include "foundation/services/CPData.h"

class wxWindow;

// One submenu of check items per run of entries with the same group (compared ignoring case).
void CreateEncodingsMenu(wxMenu* menu, std::vector<stEncodingData>& encodings);
// One submenu of plain items per group with encodings, item ids startMenuId + the encoding id.
void CreateEncodingsMenu(wxMenu* menu, int startMenuId);
// The application's encodings as a popup menu of `owner` at `at` (its client point), `current` checked; the
// command of the one picked, or wxID_NONE.
int PickEncodingCommand(wxWindow* owner, const wxPoint& at, korta_util::CVD_CPData current);
