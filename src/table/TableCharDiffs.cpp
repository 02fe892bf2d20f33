// Walking the changed cells of a table pair cell by cell, as the changed-characters commands do.
#include "table/TableCharDiffs.h"

#include <string>

#include <wx/string.h>

#include "table/TableCellLook.h"
#include "table/TableData.h"
#include "table/TableShownItems.h"
#include "table/TableViewMap.h"
#include "table/TableWrapper.h"

namespace vd {
namespace {

// Aligned rows count from 0 while the wrapper's virtual rows count from 1, hence row + 1; columns
// count from 0 in both. A place where this side has no real row or column reads as empty text. The
// bytes are decoded as UTF-8, so a mark's run counts wide characters, not bytes.
std::wstring CellText(const CTableWrapper& w, int side, int row, int column)
{
    const korta::TableData* data = w.GetTableData(side);
    std::string bytes;
    const int realRow = w.GetRealRowNum(side, row + 1), realColumn = w.GetRealColumnNum(side, column);
    if (!data || realRow < 1 || realColumn < 0 || !data->GetCellTextA(realRow, realColumn, bytes))
        return {};
    return wxString::FromUTF8(bytes.data(), bytes.size()).ToStdWstring();
}

} // namespace

bool FindTableCharDifference(const CTableWrapper& w, const TableShownItems& shown, int side, int row, int column,
                             bool forward, stTableCharMark& mark, const CChangedCellIndex* given)
{
    if (!w.IsInited() || (side != 0 && side != 1))
        return false;
    CChangedCellIndex built;
    if (!given)
        built.Build(w.GetChangedCells(), side);
    const CChangedCellIndex& changed = given ? *given : built;
    if (changed.Size() == 0)
        return false;
    const int rows = shown.RowCount(), columns = shown.ColumnCount();
    if (rows <= 0 || columns <= 0)
        return false;
    const int step = forward ? 1 : -1;
    const int noColumn = forward ? -1 : columns; // the whole row is walked from its first (last) column
    // The grid row to start in and the grid column the walk goes on from there.
    int item = 0, from = noColumn;
    if (row < 0) {
        if (!forward)
            return false;
    } else if (row >= w.GetVirtualRowCount()) {
        if (forward)
            return false;
        item = rows - 1;
    } else {
        item = shown.ItemOfRow(row);
        // A row the grids do not show makes ItemOfRow answer a neighbour. Landing after `row`, a
        // forward walk takes that whole row and a backward one steps back an item first, possibly
        // to -1, which ends the loop.
        const int at = shown.AlignedRow(item);
        if (at == row)
            from = column < 0 ? noColumn : shown.ItemOfColumn(column);
        else if (at < row && forward)
            return false; // no shown row after it
        else if (at > row && !forward)
            --item;
    }
    for (; item >= 0 && item < rows; item += step, from = noColumn) {
        const int aligned = shown.AlignedRow(item);
        if (w.GetDiff(side, aligned + 1) != static_cast<int>(kVirtDiff))
            continue;
        // The step is taken before the first look, so the starting cell itself is passed over and
        // repeated calls move on. With 5 columns and no start column, forward begins at -1 + 1 = 0
        // and backward at 5 - 1 = 4.
        for (int c = from + step; c >= 0 && c < columns; c += step) {
            const int alignedColumn = shown.AlignedColumn(c);
            if (!CellKindsAt(w, changed, side, aligned + 1, alignedColumn).cellChanged)
                continue;
            const std::wstring own = CellText(w, side, aligned, alignedColumn);
            const stCharSpan span = ChangedCharacters(own, CellText(w, 1 - side, aligned, alignedColumn));
            mark.row = aligned;
            mark.column = alignedColumn;
            // An empty span means nothing of this side's text is left to mark, so the mark covers
            // the whole of it: "abc" against "abcd" would give 0 to 3.
            mark.begin = span.begin < span.end ? span.begin : 0;
            mark.end = span.begin < span.end ? span.end : own.size();
            return true;
        }
    }
    return false;
}

} // namespace vd
