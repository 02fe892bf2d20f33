// The view switches of a text session and copying a whole pane: what the main frame's commands ask of the session
// of the selected tab.
#pragma once

class vdMDIChildFrame;

namespace vd {

// The column ruler of the panes: 0 or below flips it and keeps the choice as the default, 1 shows it and any
// other value hides it without storing.
void OnDisplayColumnRuler(vdMDIChildFrame& f, int iRulerModeSet);
// Whitespace symbols and line-terminator marks shown or not, for this session.
void OnShowTabs(vdMDIChildFrame& f);
void OnShowLineTerminators(vdMDIChildFrame& f);
// The theme's compare font changed: the panes take it and measure again.
void OnCompareFontChanged(vdMDIChildFrame& f);
// Copies the text of the active pane, each line once with its own terminator; false when there is nothing to copy
// now (busy, no compare data, no active pane) or the clipboard refused it.
bool CopyFrameToClipBoardText(vdMDIChildFrame& f);

} // namespace vd
