// The difference-navigation tools of a pane's address toolbar: each added once with its pictures and hint,
// and taken away again.
#pragma once

class wxAuiToolBar;
class wxString;

// Adds a tool with the command picture of uiImageId (normal and disabled, at the application's scale) and the
// hint, unless the bar holds it already. With bSetProportion the tool gets proportion 0 and the caller lays
// the bar out later; otherwise the bar is laid out at once.
void AddAddressBarTool(wxAuiToolBar* pAddressBar, unsigned uiToolId, unsigned uiImageId, const wxString& sHint,
                       bool bSetProportion);
// Removes the tool and lays the bar out; false when there is no bar or no such tool.
bool DeleteAddressBarTool(wxAuiToolBar* pAddressBar, unsigned uiToolId);
// Next and previous difference, go, and the two changed-character tools: a Git conflicts bar (creation
// flags with the conflicts bit) gets the conflict stepping tools in place of the character ones.
void AddPGBarTools(wxAuiToolBar* pAddressBar, bool bSetProportion, unsigned uiGitCreationFlags);
// Removes the difference, go and changed-character tools (the conflict tools stay); the answer of the last
// removal, false without a bar.
bool DeletePGBarTools(wxAuiToolBar* pAddressBar);
