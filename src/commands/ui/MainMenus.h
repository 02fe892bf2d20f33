// The main frame's menu bar and main toolbar, built from the command table.
#pragma once

#include <wx/aui/auibar.h>
#include <wx/menu.h>

// The menu bar of the main frame: File and Session menus with the command table's labels and shortcuts
// in the key scheme (KeyMapMode).
wxMenuBar* CreateMainMenuBar(int iKeyScheme);
// The toolbar of the new-session commands, labelled from the command table.
wxAuiToolBar* CreateMainToolBar(wxWindow* parent);
// The label of a command with its shortcut after a tab, as menus show it; empty for an unknown id.
wxString CommandMenuLabel(int iCommandId, int iKeyScheme);
