// Scrolling the panes of a pair in relation-lines mode, where each pane shows only its own lines: how far the
// other pane moves when one pane scrolls, so that the difference block in view stays linked across the panes.
#pragma once

#include "textview/TextRow.h"

namespace vd {

// The difference block in view in the pane of a table (0 to 3) whose top row is `top` (0-based) and that shows
// `page` rows: the last block of the upper half, the middle row included, else the first block below it.
// -1 when none, or outside relation-lines mode.
int VisibleResult(const stTextPaneState& s, int table, int top, int page);

// One pane of a pair scrolled by `up` rows (negative up). `table` is the scrolled pane's table (0 and 2 the left
// pane of their pair, 1 and 3 the right one); `topLeft` and `topRight` are the pair's top rows (0-based) with the
// scrolled pane's already at its new place; `page` is the rows per page. True with the rows the other pane moves
// by in `shift`; false when the block in view cannot tell, in which case the other pane takes the same top row.
bool ScrollFrames(const stTextPaneState& s, int table, int topLeft, int topRight, int page, int up, int& shift);

} // namespace vd
