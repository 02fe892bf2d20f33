// The view mode of a text session: the pair of panes that merging, navigation and the bottom lines work on.
#pragma once

// Unscoped, as the compare modes: the controllers, views and navigator keep and pass the plain number.
enum ViewMode : int {
    VD_VIEW_NONE = 0,   // no pair named: where a call takes it, the session's current pair
    VD_VIEW_PAIR12 = 1, // panes 1 and 2 (line tables 0 and 1)
    VD_VIEW_PAIR23 = 2, // panes 2 and 3 (line tables 2 and 3); three-way and Git sessions only
    VD_VIEW_PAIR13 = 3, // panes 1 and 3: only the navigator keeps positions for it
};

// The pane (1-3) a merge within the pair writes into: the pair's right pane when taking from its left.
inline int MergeTargetPane(int viewMode, bool leftToRight)
{
    return viewMode == VD_VIEW_PAIR23 ? (leftToRight ? 3 : 2) : (leftToRight ? 2 : 1);
}
