// Walking a compared pair of tables from difference to difference: a difference is a run of aligned rows
// that differ on either side; its first row is where the walk stops.
#pragma once

class CTableWrapper;

namespace vd {

// Whether aligned row `item` (from 0) differs on either side.
bool IsTableRowDifferent(const CTableWrapper& w, int item);
// The first row of the next (bForward) or previous difference seen from row `item`; -1 when there is none.
// From inside a difference, the next is the one after it and the previous the one before it.
int FindTableDifference(const CTableWrapper& w, int item, bool bForward);
// The rows of the difference that holds row `item`: [first, last], or -1, -1 outside one.
void TableDifferenceAt(const CTableWrapper& w, int item, int& first, int& last);

} // namespace vd
