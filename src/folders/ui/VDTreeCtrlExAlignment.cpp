// CVDTreeCtrlEx: how the values of its size and date columns align.
#include "folders/ui/VDTreeCtrlEx.h"

void CVDTreeCtrlEx::ApplyValueAlignments(int iDateTimeAlignment)
{
    for (std::uint32_t id : {kColSize, kColDate}) {
        stDirTreeColumnData* column = m_columns.Find(id);
        if (!column)
            continue;
        const int alignment = CFolderColumns::Alignment(id, iDateTimeAlignment);
        // Kept for columns made again later (a column shown after it was hidden).
        column->iAlignment = alignment;
        if (column->iNum >= 0 && column->iNum < GetColumnCount() && GetColumnAlignment(column->iNum) != alignment)
            SetColumnAlignment(column->iNum, alignment);
    }
}
