// The main frame's menu bar and main toolbar, built from the command table.
#pragma once

#include <vector>

#include <wx/accel.h>
#include <wx/aui/auibar.h>
#include <wx/menu.h>

#include "foundation/ui/ResImgLists.h"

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
// How the tools of a toolbar show: pictures only, labels only, or both.
enum ToolbarButtonsState { TOOLBAR_ICONONLY = 1, TOOLBAR_TEXTONLY = 2, TOOLBAR_ICONANDTEXT = 3 };
// The toolbar of the new-session, navigation, merge, undo and save commands, labelled from the command table,
// with pictures at the size of the UI scale (or of sizeType) and labels as iButtonsState says (any value other
// than TOOLBAR_ICONONLY and TOOLBAR_TEXTONLY shows both).
wxAuiToolBar* CreateMainToolBar(wxWindow* parent);
wxAuiToolBar* CreateMainToolBar(wxWindow* parent, ImageSizeType sizeType, int iButtonsState);
// Empties a main toolbar and fills it again as CreateMainToolBar does.
void FillMainToolBar(wxAuiToolBar* bar, ImageSizeType sizeType, int iButtonsState);
// A key text of the command table ("Ctrl+Add") as the toolkit names the key ("Ctrl+KP_Add"): the table calls the
// keypad's plus and minus "Add" and "Subtract", names GTK has no accelerator for.
wxString ToolkitKeyText(const wxString& shortcut);
// The label of a command with its shortcut after a tab, as menus show it; empty for an unknown id.
wxString CommandMenuLabel(int iCommandId, int iKeyScheme);
