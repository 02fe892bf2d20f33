// The main frame's menu bar and main toolbar, built from the command table.
#pragma once

#include <vector>

#include <wx/accel.h>
#include <wx/aui/auibar.h>
#include <wx/menu.h>

// The menu bar of the main frame: File, Edit, View, Merge, Layout, Session, Mode and Help menus with the command
// table's labels and shortcuts in the key scheme (KeyMapMode); the shortcuts are the menu items' accelerators.
// The View menu ends with a "&Toolbars" submenu holding a placeholder and an empty "Themes" submenu, for
// the frame to fill.
wxMenuBar* CreateMainMenuBar(int iKeyScheme);
// The Merge menu's merge items name the pane pair worked in: the first and second panes, or (bSecondThirdPair)
// the second and third; each item keeps its key.
void RelabelMergeMenu(wxMenuBar* bar, bool bSecondThirdPair);
// The keys of commands that no menu item carries, in the key scheme; a command without a shortcut is left out.
std::vector<wxAcceleratorEntry> CommandAccelerators(const std::vector<int>& ids, int iKeyScheme);
// The toolbar of the new-session, navigation, merge, undo and save commands, labelled from the command table.
wxAuiToolBar* CreateMainToolBar(wxWindow* parent);
// The label of a command with its shortcut after a tab, as menus show it; empty for an unknown id.
wxString CommandMenuLabel(int iCommandId, int iKeyScheme);
