// A compare made by another wrapper taken over: its tables move in with the aligned rows and columns and the
// changed cells built from them, and what its Compare derived from the ignore options is derived again from this
// wrapper's own options.
#include "table/TableWrapper.h"

#include <utility>

void CTableWrapper::TakeComparedTables(CTableWrapper& from, stTableIgnoreOptions* options)
{
    std::swap(m_tables, from.m_tables);
    std::swap(m_changedCells, from.m_changedCells);
    m_bInited = std::exchange(from.m_bInited, false);
    from.m_changedCells.clear();
    if (options)
        SetIgnoreOptions(*options);
    else
        SetIgnoreOptions(nullptr);
    // As Compare leaves them: the options' sets, the user's own columns set aside again.
    PrepareIgnore();
    RefreshColumnMasks();
    m_userIgnoreColumns = m_ignoreColumns;
}
