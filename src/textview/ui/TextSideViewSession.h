// What the views beside the text panes (the difference maps and the relation panes between the panes) need of
// their compare session: the compare data, the pane lists they follow, and the controller steps a click on them
// takes. The session frame implements it over its text controller; the views never reach into either.
#pragma once

#include "foundation/display/RectVdx.h"
#include "textview/SplitButtonLayout.h"

class CListCtrlText3Ex;
class CRelPane;

namespace vd {
struct stTextPaneState;
}

class TextSideViewSession {
public:
    virtual ~TextSideViewSession() = default;
    // The state the maps paint from; null while the session is busy or has no compare data.
    virtual const vd::stTextPaneState* GetPaneState() = 0;
    // The list of a pane (1 to 3), null when the session has none.
    virtual CListCtrlText3Ex* GetPaneList(int pane) = 0;
    // Whether the panes scroll together vertically.
    virtual bool SyncVerticalScroll() = 0;
    // The pane that has the focus (1 to 3).
    virtual int GetActiveView() = 0;
    // Makes `pane` the active pane of `pair` (1 pair 1-2, 2 pair 2-3), switching pairs when needed.
    virtual void SwitchPanes(int pane, int pair) = 0;
    // Makes row `row` the current line of a pane and of the lines shown under the panes.
    virtual void SetBottomLine(int pane, int row) = 0;
    // Records the row the user works on in a pair (1 panes 1-2, 2 panes 2-3).
    virtual void SetActiveLine(int row, int pair) = 0;
    // A pane's top row moved: the maps show its page and the relation panes link what is now in view.
    virtual void PaneScrolled(int /*pane*/) {}
    // The page frames the scrollable map of a pair (false 1-2, true 2-3) draws, in its pixels: one in aligned
    // mode, one per pane in relation-lines mode; returns how many.
    virtual int GetMapPageFrames(bool /*rightMap*/, tagRECTVDX /*frames*/[2]) { return 0; }
    // Repaints the relation panes between the panes.
    virtual void UpdateRelPanes() = 0;
    // Whether real line `realLine` of a pair's pane lies in a block merged in this session.
    virtual bool IsMergedLine(int /*pair*/, int /*pane*/, int /*realLine*/) { return false; }
    // Replaces the maps by the other kind (scaled or scrollable) and remembers the choice.
    virtual void ToggleScaledMap() = 0;

    // ---- the relation panes ----
    // The session has its record (the relation panes paint their background only then).
    virtual bool HasSessionRecord() = 0;
    // The panes lie side by side (true) or one above the other.
    virtual bool PanesSideBySide() = 0;
    // The height of a pane's horizontal scroll bar; 0 while long lines are wrapped.
    virtual int GetHScrollBarHeight() = 0;
    // Moves the split so that the relation pane's centre comes to the mouse.
    virtual void MoveRelPane(CRelPane* pane, bool bGitPane) = 0;
    // How the merge buttons stand on a relation pane (the pane between panes 2 and 3 with `rightStrip`).
    virtual vd::SplitButtonStyle GetSplitButtonStyle(bool /*rightStrip*/) { return vd::SplitButtonStyle::None; }
};
