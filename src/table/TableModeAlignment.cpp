// CTableMode: manual alignment. The user picks a row on each side; the next compare keeps those two rows
// opposite each other (CTableWrapper::CompareRowsAroundAnchors).
#include "table/TableMode.h"

bool CTableMode::AlignManually(stTableAlignAnchors& anchors) const
{
    if (m_mergeState.editing || !m_TableWrapper.IsInited() || (m_nActiveView != 1 && m_nActiveView != 2))
        return false;
    const int side = m_nActiveView - 1;
    const int item = ActiveCell().nRow;
    const int aligned = item >= 0 ? m_shown.AlignedRow(item) : -1;
    if (aligned < 0)
        return false;
    // A placeholder row stands opposite a row of the other side only: the nearest real row above it is taken.
    int row = aligned + 1;
    while (row > 1 && m_TableWrapper.GetDiff(side, row) > 1)
        --row;
    const int real = m_TableWrapper.GetRealRowNum(side, row);
    (side == 0 ? anchors.left : anchors.central) = real >= 1 ? real : 1;
    return anchors.central >= 1 && (anchors.left >= 1 || anchors.right >= 1);
}

bool CTableMode::ResetAlignment(stTableAlignAnchors& anchors) const
{
    if (m_mergeState.editing || (anchors.left < 0 && anchors.central < 0 && anchors.right < 0))
        return false;
    anchors = stTableAlignAnchors();
    return true;
}
