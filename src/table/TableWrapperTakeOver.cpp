// A compare made by another wrapper taken over: its tables move in, and what its Compare derived from the ignore
// options is derived again from this wrapper's own options.
#include "table/TableWrapper.h"

#include <utility>

void CTableWrapper::TakeComparedTables(CTableWrapper& from, stTableIgnoreOptions* options)
{
    std::swap(m_tables, from.m_tables);
    m_bInited = false;
    m_changedCells.clear();
    if (options) {
        GetAvailableColumns(0, options->m_vwsColumnsNamesLeft);
        GetAvailableColumns(1, options->m_vwsColumnsNamesRight);
    }
    SetIgnoreOptions(options);
    // As Compare leaves them: the options' sets, the user's own columns set aside again.
    PrepareIgnore();
    RefreshColumnMasks();
    m_userIgnoreColumns = m_ignoreColumns;
}
