// The Merge menu's pair labels, the label styles of the toolbars, and the key names the toolkit takes.
#pragma once

#include <wx/menu.h>
#include <wx/string.h>

// The Merge menu's merge items name the pane pair worked in: the first and second panes, or (bSecondThirdPair)
// the second and third; each item keeps its key.
void RelabelMergeMenu(wxMenuBar* bar, bool bSecondThirdPair);
// How the tools of a toolbar show: pictures only, labels only, or both.
enum ToolbarButtonsState { TOOLBAR_ICONONLY = 1, TOOLBAR_TEXTONLY = 2, TOOLBAR_ICONANDTEXT = 3 };
// A key text of the command table ("Ctrl+Add") as the toolkit names the key ("Ctrl+KP_Add"): the table calls the
// keypad's plus and minus "Add" and "Subtract", names GTK has no accelerator for.
wxString ToolkitKeyText(const wxString& shortcut);
