// The column test over a session's compare and ignore lists.
#include "foundation/compare/CompareIgnoreRanges.h"

namespace korta_util {

namespace {

// The column's mark; a column equal to the size reads the closing zero byte.
bool IsMarked(const stTextCompIgnor& list, int column)
{
    return list.pbtPositionsList && column >= 0 && static_cast<std::uint64_t>(column) <= list.dwPositionsListSize &&
           list.pbtPositionsList[column] == 1;
}

} // namespace

bool GetTextCompareIgnoreLite(stCompareIgnoreRanges& compareIgnoreData, int nDetectForHASH)
{
    if (compareIgnoreData.nSwitchTextCompareIgnore & kCompareOnlyListedColumns)
        return !IsMarked(compareIgnoreData.TC_Compare, nDetectForHASH);
    if (compareIgnoreData.nSwitchTextCompareIgnore & kIgnoreListedColumns)
        return IsMarked(compareIgnoreData.TC_Ignore, nDetectForHASH);
    return false;
}

} // namespace korta_util
