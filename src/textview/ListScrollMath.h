// The arithmetic of an owner-drawn list's vertical scrolling: ranges, pages, row hits and the top row
// that brings a row into view. Rows are always found by arithmetic, never by search.
#pragma once

#include <cstdint>

#include "textview/ListRecords.h"

namespace vd {

// What a list's geometry says about its rows.
struct stListGeometry {
    int itemHeight = 0;     // 0 until a font is set
    int countPerPage = 0;
    int rulerHeight = 0;    // the column ruler band at the top, 0 when not shown
    bool oneRowList = false; // the bottom line views: one row per page, the count as range
};

// Whole rows that fit in the client height; 0 while the row height is 0; 1 for a one-row list.
int CountPerPage(const stListGeometry& g, int clientHeight);
// The vertical range and page for a row count: the ruler adds one row when it is shown, asked for and the
// rows do not fit a page; the page is rows per page + 1 once the rows overflow it.
void ItemCountRange(const stListGeometry& g, std::int64_t count, bool bAddRuler, tagSCROLLINFO& info);
// The row count as the list reports it from its range, one less for the ruler row when asked.
int ItemCountFromRange(const stListGeometry& g, const tagSCROLLINFO& info, std::int64_t totalCount, bool bAddRuler);
// The row under a y position (client coordinates) for a top row; the last row for a point below the rows.
int HitTestRow(const stListGeometry& g, int y, int top, std::int64_t totalCount);
// The new top row that shows nItem (centred, or on top with bit 4 of iCenterFlag); -1 when nothing moves.
int EnsureVisibleTop(const stListGeometry& g, const tagSCROLLINFO& info, int top, int nItem, int bCenter, int iCenterFlag);
// The top row nearest to `top` whose page of countPerPage rows holds rows first to last; when they cannot all
// fit, the one that puts `first` on top.
int TopShowingRows(int top, int countPerPage, int first, int last);
// Whether a row is on the page from the top row (both ends inclusive, so the partly shown row counts).
bool IsRowVisible(const stListGeometry& g, int top, int row);

} // namespace vd
