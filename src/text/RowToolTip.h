// The tool tip of a row of the line-number area: what each file of the pair has on that row.
#pragma once

#include <string>

namespace vd {

// The text for side index 0 or 1 (pair 1-2) or 2 or 3 (pair 2-3), from the row's states on the pair's two
// sides (0 match, 1 different, 2 to 4 filler) and, in relation-lines mode, the relation symbol and state of
// the row on the pane's own side. Empty when the states say nothing, e.g. "First - Different, Second - Different".
std::wstring RowToolTipText(int sideIndex, int stateA, int stateB, bool relationLines, char symbol, int ownState);

} // namespace vd
