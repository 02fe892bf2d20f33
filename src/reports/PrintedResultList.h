// The result-list layout of a printed text result: the pairs walked together line by line, each shown line a row
// the pane's painter draws, dividers where the lines pass between matching and differing runs.
#pragma once

#include <vector>

#include "reports/DiffInContext.h"

// A divider's text.
inline constexpr const char* kResultListDivider = "==========";

// The rows of the whole document as differences-in-context rows: dividers as Caption rows, lines as Line rows
// (pane, pair, table and 1-based virtual line; no prefix). Empty without compare data or a pair with both files.
std::vector<stDicRow> ResultListRows(CMainTextWrapper& mtw, const stDicInput& in);
