// The difference-navigation tools of a pane's address toolbar: their ids, each added once with its pictures
// and hint, and taken away again.
#pragma once

class wxAuiToolBar;
class wxString;

// The tools' ids, shared by every bar that carries them and by the commands they send.
inline constexpr int kToolGoNextDiff = 11303;
inline constexpr int kGoToolId = 11304;
inline constexpr int kToolGoPrevDiff = 11305;
inline constexpr int kToolGoPrevChars = 11306;
inline constexpr int kToolGoNextChars = 11307;
// In a Git conflicts bar the conflict stepping tools stand where the character ones would.
inline constexpr int kToolGoNextGitConflict = 11036;
inline constexpr int kToolGoPrevGitConflict = 11037;

// Adds a tool with the command picture of uiImageId (normal and disabled, at the application's scale) and the
// hint, unless the bar holds it already. With bSetProportion the tool gets proportion 0 and the caller lays
// the bar out later; otherwise the bar is laid out at once.
void AddAddressBarTool(wxAuiToolBar* pAddressBar, unsigned uiToolId, unsigned uiImageId, const wxString& sHint,
                       bool bSetProportion);
// Removes the tool and lays the bar out; false when there is no bar or no such tool.
bool DeleteAddressBarTool(wxAuiToolBar* pAddressBar, unsigned uiToolId);
// Next and previous difference and go; with Git creation flags also the two changed-character tools, or, in a
// Git conflicts bar (the conflicts bit), the conflict stepping tools in their place.
void AddPGBarTools(wxAuiToolBar* pAddressBar, bool bSetProportion, unsigned uiGitCreationFlags);
// Removes the difference, go and changed-character tools (the conflict tools stay); the answer of the last
// removal, false without a bar.
bool DeletePGBarTools(wxAuiToolBar* pAddressBar);
