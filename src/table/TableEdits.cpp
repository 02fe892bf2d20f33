// Edits of one side's table: whole rows and columns appended, inserted, replaced and removed, single cells
// replaced, raw lines and column texts split in, and in-place row edits kept pending until committed.
#include <algorithm>

#include "table/TableData.h"

namespace korta {

namespace {

// Cuts raw text at a delimiter, CR and LF passed over; the last part is a cell only when it holds a byte other
// than CR and LF, so a text ending in a delimiter gets no empty last cell. A cell that starts with the quote runs
// to its closing quote (a doubled one stays inside), its delimiters and line breaks kept, as the loader cuts.
std::vector<std::string> SplitRaw(const std::string& text, const std::string& delim, const std::string& quote)
{
    // No fallback exists for a quote that never closes: the rest of the text then becomes one
    // cell. With "," as delimiter, the text a,"x,y", gives the cells a and "x,y" with its quotes,
    // and nothing for the end.
    std::vector<std::string> cells;
    std::string cell;
    bool content = false, inQuotes = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inQuotes) {
            cell += c;
            if (c == quote[0]) {
                // Both bytes of a doubled quote go into the cell and the index steps over the
                // second, so it cannot be taken for the closing one.
                if (i + 1 < text.size() && text[i + 1] == quote[0])
                    cell += text[++i];
                else
                    inQuotes = false;
            }
            continue;
        }
        if (c == '\r' || c == '\n')
            continue;
        if (!delim.empty() && text.compare(i, delim.size(), delim) == 0) {
            cells.push_back(std::move(cell));
            // A moved-from string has no promised value, so the cell is emptied before the next
            // one is gathered.
            cell.clear();
            content = false;
            // The loop adds one more itself, so a delimiter of several bytes is passed over
            // exactly.
            i += delim.size() - 1;
            continue;
        }
        // inQuotes is set only for a quote of exactly one byte, which is what makes quote[0] above
        // valid. Passed-over line breaks leave the cell empty, so a quote right after them still
        // opens a quoted cell.
        if (quote.size() == 1 && c == quote[0] && cell.empty())
            inQuotes = true;
        cell += c;
        content = true;
    }
    if (content)
        cells.push_back(std::move(cell));
    return cells;
}

// Tests CR LF before the single bytes; the other way round, a line ending in both would be
// reported as ending in LF alone.
std::uint8_t TerminatorOf(const std::string& line)
{
    const std::size_t n = line.size();
    if (n >= 2 && line[n - 2] == '\r' && line[n - 1] == '\n')
        return kRowEndsCR | kRowEndsLF;
    if (n >= 1 && line[n - 1] == '\n')
        return kRowEndsLF;
    if (n >= 1 && line[n - 1] == '\r')
        return kRowEndsCR;
    return 0;
}

} // namespace

// Gives a new row the line end of row 1, because row 0 may be a mere slot that was never a line of
// the text. Row 0 is asked only when it is the sole row, and an empty table leaves the bits at
// their default.
TableRow TableData::NewRow() const
{
    TableRow row;
    if (m_Rows.size() > 1)
        row.ucRowDataNew = static_cast<std::uint8_t>(m_Rows[1].ucRowDataNew & (kRowEndsCR | kRowEndsLF));
    else if (!m_Rows.empty())
        row.ucRowDataNew = static_cast<std::uint8_t>(m_Rows[0].ucRowDataNew & (kRowEndsCR | kRowEndsLF));
    return row;
}

// Joins the cells with the table's delimiter and notes where each one starts, then adds the line
// end that the row's bits ask for. Cells "ab", "c" and "" with ";" and LF give the text "ab;c;"
// plus LF and the offsets 0, 3 and 5. The caller must set the line end bits first, and an existing
// row's edited marks are the caller's to keep.
bool TableData::FormRow(TableRow& row, const std::vector<std::string>& cells, std::uint32_t virtualNumber)
{
    std::string text;
    std::vector<std::uint16_t> items;
    items.reserve(cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // Capped so that the cast to sixteen bits cannot wrap; a row that really gets this long is
        // refused below.
        items.push_back(static_cast<std::uint16_t>(std::min<std::size_t>(text.size(), kMaxRowLength)));
        text += cells[i];
        if (i + 1 < cells.size())
            text += m_delimiter;
    }
    // A row without cells gets no line end in its text even when its bits name one, so code that
    // strips a line end has to check the text's size as well.
    if (!cells.empty()) {
        if (row.ucRowDataNew & kRowEndsCR)
            text += '\r';
        if (row.ucRowDataNew & kRowEndsLF)
            text += '\n';
    }
    // Both limits are checked before the row is touched, so a refusal leaves its text and cells as
    // they were.
    if (text.size() > kMaxRowLength || cells.size() > kMaxCells)
        return false;
    // A row with a pending edit takes the new text into that edit, and its stored text stays until
    // the edit is committed.
    if (row.HasEdit())
        row.text.SetEdit(std::move(text));
    else
        row.text.Assign(std::move(text));
    row.cells.Assign(items);
    row.ucDelimiterLength = static_cast<std::uint8_t>(m_delimiter.size() & 0x7);
    // A width includes the delimiter after the cell, except for the row's last cell, which is how
    // CutLine measures a loaded line. The maximum only grows here: a shorter cell does not lower
    // it, and cells past the last column record are not counted.
    for (std::size_t i = 0; i < cells.size() && i < m_Columns.size(); ++i) {
        TableColumn& col = m_Columns[i];
        const std::uint64_t len = cells[i].size() + (i + 1 < cells.size() ? m_delimiter.size() : 0);
        if (len > col.ulMaxLength) {
            col.ulMaxLength = len;
            col.ulMaxRowNum = virtualNumber;
        }
    }
    return true;
}

bool TableData::AppendRow(const RowColDataA& cells)
{
    // Row 0 is reserved for the header or an empty slot, so an empty list gets the slot first and
    // the new row lands at index 1.
    if (m_Rows.empty()) {
        TableRow slot;
        slot.ucDiff = 2;
        slot.ucReserved = kRowZeroSlot;
        m_Rows.push_back(std::move(slot));
    }
    TableRow row = NewRow();
    // Virtual numbers start at zero, so the count before the addition is the new row's number.
    const auto virt = static_cast<std::uint32_t>(m_rowMap.VirtualCount());
    std::vector<std::string> list = cells.cellList_;
    // Cells past the last column are dropped; a table with no columns yet takes them all.
    if (list.size() > m_Columns.size() && !m_Columns.empty())
        list.resize(m_Columns.size());
    FormRow(row, list, virt);
    m_Rows.push_back(std::move(row));
    SetRowVirtual(m_Rows.size() - 1, virt);
    m_rowMap.SetVirtualCount(m_rowMap.VirtualCount() + 1);
    // The row that was last until now may have no line end, and would run into the new one when
    // saved.
    KeepRowsApart();
    return true;
}

bool TableData::InsertRow(const CELLCOORD& coord, const RowColDataA& cells)
{
    // A real coordinate is used as it stands; any other is looked up first. A negative result
    // means no such row, and the cells are appended instead.
    const int r = coord.bReal ? coord.nRow : GetRealRowNumber(coord);
    if (r < 0)
        return AppendRow(cells);
    // A place past the last row, or row 0, changes nothing and still returns true, so a caller
    // that must know whether a row came in has to compare row counts, as InsertRowToTable does.
    if (r > GetRowCount() || r == 0)
        return true;
    TableRow row = NewRow();
    std::vector<std::string> list = cells.cellList_;
    if (list.size() > m_Columns.size() && !m_Columns.empty())
        list.resize(m_Columns.size());
    // Read before the insertion, while index r still means the row about to be pushed down: the
    // new row takes over its number. If that is 5, the new row is given 5 and the old one moves on
    // to 6.
    const std::uint32_t virt = RowVirtual(static_cast<std::size_t>(r));
    FormRow(row, list, virt);
    m_Rows.insert(m_Rows.begin() + r, std::move(row));
    RowVirtualInserted(static_cast<std::size_t>(r), virt);
    // Every later row's number moves on, those never numbered too.
    m_rowVirtual.resize(m_Rows.size(), 0);
    for (std::size_t i = static_cast<std::size_t>(r) + 1; i < m_rowVirtual.size(); ++i)
        ++m_rowVirtual[i];
    m_rowMap.SetVirtualCount(m_rowMap.VirtualCount() + 1);
    KeepRowsApart();
    return true;
}

// Puts a line in with its bytes as they are, where InsertRow joins cells anew. CutLine only finds
// the cells and updates the column records, adding columns if the line has more cells than the
// table. realRow may be one past the last row, which appends.
bool TableData::InsertRowText(int realRow, const std::string& text)
{
    if (realRow < 1 || realRow > GetRowCount() + 1 || text.empty())
        return false;
    if (m_Rows.empty()) {
        TableRow slot;
        slot.ucDiff = 2;
        slot.ucReserved = kRowZeroSlot;
        m_Rows.push_back(std::move(slot));
    }
    TableRow row;
    row.text.Assign(text);
    // CutLine refuses a line that is too long, and it runs before the insertion so that no such
    // row enters the list.
    if (!CutLine(row, TerminatorOf(text), realRow, !m_quote.empty()))
        return false;
    m_Rows.insert(m_Rows.begin() + realRow, std::move(row));
    // Unlike InsertRow, this passes 0 as the virtual number and does not move the later rows'
    // numbers on.
    RowVirtualInserted(static_cast<std::size_t>(realRow), 0);
    m_rowMap.SetVirtualCount(m_rowMap.VirtualCount() + 1);
    KeepRowsApart();
    return true;
}

// The first row that has a line end decides, not the most frequent kind: in a table whose rows end
// in LF, CR LF and CR LF the answer is LF. The result is empty when no row has one.
std::string TableData::UsualLineEnd() const
{
    for (int r = FirstColumnRow(); r <= GetRowCount(); ++r) {
        const std::uint8_t t = m_Rows[static_cast<std::size_t>(r)].ucRowDataNew;
        if (t & (kRowEndsCR | kRowEndsLF))
            return std::string((t & kRowEndsCR) ? "\r" : "") + ((t & kRowEndsLF) ? "\n" : "");
    }
    return {};
}

// Keeps two rules after rows were added or removed: a row with text that is not the last has a
// line end, and a text that ended without one still does. Take "a" with LF and "b" without:
// appending "c" with LF lends LF to "b" and strips it from "c". Removing "c" again makes "b" last,
// and it gives the lent LF back.
void TableData::KeepRowsApart()
{
    const int N = GetRowCount();
    const std::string end = UsualLineEnd();
    // With no line end anywhere in the table, LF is used.
    const std::uint8_t common = end.empty() ? kRowEndsLF : TerminatorOf(end);
    // A row above was lent its line end: the file's last row had none, and a row added after it keeps that.
    bool lastEndless = false;
    for (int r = FirstColumnRow(); r <= N; ++r) {
        TableRow& row = m_Rows[static_cast<std::size_t>(r)];
        // Rows without text are left alone. Changing only the tail of a text does not disturb the
        // cell offsets, which count from its start, so no row is cut again here.
        if (r < N && row.TerminatorLength() == 0 && !row.Current().empty()) {
            std::string& text = row.CurrentToChange();
            row.ucRowDataNew |= common;
            if (common & kRowEndsCR)
                text += '\r';
            if (common & kRowEndsLF)
                text += '\n';
            row.ucReserved |= kTerminatorLent;
        }
        if (r < N) {
            // The mark stays on the row above, so rows appended in later calls are stripped too
            // while they stand last.
            lastEndless = lastEndless || (row.ucReserved & kTerminatorLent);
        } else if (row.ucReserved & kTerminatorLent) {
            std::string& text = row.CurrentToChange();
            // The smaller of the two sizes, since a row formed without cells has line end bits but
            // no bytes for them.
            const auto lent = static_cast<std::ptrdiff_t>(std::min<std::size_t>(row.TerminatorLength(), text.size()));
            text.erase(text.end() - lent, text.end());
            row.ucRowDataNew &= static_cast<std::uint8_t>(~(kRowEndsCR | kRowEndsLF));
            row.ucReserved &= static_cast<std::uint8_t>(~kTerminatorLent);
        } else if (lastEndless && row.TerminatorLength() > 0) {
            std::string& text = row.CurrentToChange();
            const auto own = static_cast<std::ptrdiff_t>(std::min<std::size_t>(row.TerminatorLength(), text.size()));
            text.erase(text.end() - own, text.end());
            row.ucRowDataNew &= static_cast<std::uint8_t>(~(kRowEndsCR | kRowEndsLF));
        }
    }
}

// Takes a raw line cut at the source's delimiter; the cells are joined again with this table's own
// delimiter when the row is formed.
bool TableData::InsertRowToTable(int uiRealRowNum, bool bReal, const std::string& line, const std::string& srcDelim)
{
    if (line.empty())
        return false;
    RowColDataA cells;
    cells.cellList_ = SplitRaw(line, srcDelim.empty() ? m_delimiter : srcDelim, m_quote);
    // Columns this side has and the other has not get an empty cell, so the row lines up with its neighbours.
    std::size_t at = 0;
    // With columns A, B and C of which only B has no counterpart, a line with the cells 1 and 3
    // becomes 1, empty, 3. The loop ends once the row is as wide as the table, so a line that is
    // already full is left alone.
    for (std::size_t c = 0; c < m_Columns.size() && cells.cellList_.size() < m_Columns.size(); ++c) {
        if (m_Columns[c].ucReserved & kHasCounterpart) {
            ++at;
            continue;
        }
        // The place is held within the list, as the line may have fewer cells than there are
        // paired columns before this one.
        cells.cellList_.insert(cells.cellList_.begin() + static_cast<long>(std::min(at, cells.cellList_.size())),
                               std::string());
        ++at;
    }
    const int before = GetRowCount();
    const CELLCOORD coord{0, uiRealRowNum, bReal};
    const int r = GetRealRowNumber(coord);
    // InsertRow does nothing for a place past the last row, so the one directly after it is sent
    // to AppendRow here.
    if (r == before + 1 || (r < 0 && bReal)) {
        AppendRow(cells);
    } else if (!InsertRow(coord, cells)) {
        return false;
    }
    // A line that brings its own terminator keeps it.
    if (const std::uint8_t own = TerminatorOf(line); own && GetRowCount() > before) {
        // Where the row went: at r when that was an existing row, otherwise at the end.
        const int placed = r >= 1 && r <= before ? r : GetRowCount();
        TableRow& row = m_Rows[static_cast<std::size_t>(placed)];
        // The cells are taken while the line end bits still match the text; only then are the bits
        // changed and the text formed again.
        const std::vector<std::string> list = CellsOf(row);
        row.ucRowDataNew = static_cast<std::uint8_t>((row.ucRowDataNew & ~(kRowEndsCR | kRowEndsLF)) | own);
        FormRow(row, list, RowVirtual(static_cast<std::size_t>(placed)));
        // Needed once more because the line's own terminator may have come back on a last row that
        // has to stay without one.
        KeepRowsApart();
    }
    return true;
}

bool TableData::ReplaceRow(const CELLCOORD& coord, const RowColDataA& cells)
{
    const int r = coord.bReal ? coord.nRow : GetRealRowNumber(coord);
    if (r < 0)
        return false;
    // Nothing to replace past the last row or in the empty slot at row 0; this counts as success.
    if (r > GetRowCount() || (r == 0 && !HasHeaderRow()))
        return true;
    TableRow& old = m_Rows[static_cast<std::size_t>(r)];
    // The new row is built aside and moved over the old one only when FormRow accepts it, so a
    // refusal keeps the old row whole. Only the line end bits carry over; a pending edit goes with
    // the old row. The cells are not cut to the number of columns, as AppendRow does.
    TableRow row;
    row.ucRowDataNew = static_cast<std::uint8_t>(old.ucRowDataNew & (kRowEndsCR | kRowEndsLF));
    if (r == 0) {
        row.ucDiff = 2;
        row.ucReserved = kRowZeroSlot;
    }
    if (!FormRow(row, cells.cellList_, RowVirtual(static_cast<std::size_t>(r))))
        return false;
    old = std::move(row);
    return true;
}

bool TableData::RemoveRow(const CELLCOORD& coord, bool bStickCursor)
{
    const int r = coord.bReal ? coord.nRow : GetRealRowNumber(coord);
    if (r < 0)
        return false;
    const int N = GetRowCount();
    if (r > N || (r == 0 && !HasHeaderRow()))
        return true;
    m_Rows.erase(m_Rows.begin() + r);
    RowVirtualErased(static_cast<std::size_t>(r));
    m_rowMap.SetVirtualCount(std::max(m_rowMap.VirtualCount() - 1, 0));
    // The row above may have become the last one and then gives back a line end it was lent. This
    // has to run before the early return for a removed last row.
    KeepRowsApart();
    if (r == N) {
        if (bStickCursor && !m_Rows.empty())
            m_Rows.back().ucReserved |= kKeepCursor;
        return true;
    }
    // The mark goes to the row above the gap; row 0 has none above it.
    if (bStickCursor && r >= 1)
        m_Rows[static_cast<std::size_t>(r - 1)].ucReserved |= kKeepCursor;
    // After the erasure index r is the row that followed, so numbers step down from there. A
    // number of zero stays zero instead of passing below it.
    for (std::size_t i = static_cast<std::size_t>(r); i < m_rowVirtual.size(); ++i)
        if (m_rowVirtual[i])
            --m_rowVirtual[i];
    return true;
}

// Makes each column's real number equal its index again, which an insertion or removal in the
// middle upsets.
void TableData::RenumberColumns()
{
    for (std::size_t i = 0; i < m_Columns.size(); ++i)
        m_Columns[i].iColRealNum = static_cast<std::int32_t>(i);
}

// Puts one cell into a row at column c, moving the later cells right. False means the row did not
// take it, and the callers then leave that cell out of the new column's figures.
bool TableData::PutColumnCell(int r, std::size_t c, const std::string& cell)
{
    TableRow& row = m_Rows[static_cast<std::size_t>(r)];
    const std::size_t had = row.cells.size();
    // Only a row that lost its cells to column removals is a column row without any: the loader gives every
    // line one at least.
    if (!(had == 0 ? IsFileRow(row, r) : IsColumnRow(row, r)))
        return false;
    // A short row is not widened for an empty cell. In a table of four columns, a row with the
    // cells a and b stays as it is for an empty cell at 3, while "x" there gives a, b, empty, x.
    const bool reaches = had > c || had >= m_Columns.size();
    if (!reaches && cell.empty())
        return false;
    std::vector<std::string> list = CellsOf(row);
    // Pads up to c and never shortens the list, so the insertion place exists.
    list.resize(std::max(list.size(), c));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(c), cell);
    return FormRow(row, list, RowVirtual(static_cast<std::size_t>(r)));
}

bool TableData::AppendColumn(const RowColDataA& cells)
{
    std::size_t next = 0;
    bool changed = false;
    TableColumn col;
    const std::size_t at = m_Columns.size();
    // Each row uses up one cell of the list whether it takes it or not, which keeps the list in
    // step with the rows. Rows past the end of the list are not touched.
    for (int r = FirstColumnRow(); r <= GetRowCount() && next < cells.cellList_.size(); ++r) {
        const std::string& cell = cells.cellList_[next++];
        if (!PutColumnCell(r, at, cell))
            continue;
        changed = true;
        if (cell.size() > col.ulMaxLength) {
            col.ulMaxLength = cell.size();
            col.ulMaxRowNum = static_cast<std::uint64_t>(r);
        }
        col.ulTotalColLength += cell.size();
    }
    // The column gets a record only if at least one row took its cell; otherwise the table keeps
    // its width.
    if (changed) {
        col.ulVirtualNum = static_cast<std::uint64_t>(m_colMap.VirtualCount());
        col.iColRealNum = static_cast<std::int32_t>(m_Columns.size());
        m_Columns.push_back(col);
        m_colMap.SetVirtualCount(m_colMap.VirtualCount() + 1);
    }
    return true;
}

bool TableData::InsertColumn(const CELLCOORD& coord, const RowColDataA& cells)
{
    const int c = GetRealColNumber(coord);
    if (c < 0)
        return AppendColumn(cells);
    if (c >= GetColumnCount())
        return true;
    std::size_t next = 0;
    TableColumn col;
    for (int r = FirstColumnRow(); r <= GetRowCount() && next < cells.cellList_.size(); ++r) {
        const std::string& cell = cells.cellList_[next++];
        if (!PutColumnCell(r, static_cast<std::size_t>(c), cell))
            continue;
        // An inserted column stands before another one, so its width includes the delimiter; in
        // AppendColumn it is last and has none.
        const std::uint64_t len = cell.size() + m_delimiter.size();
        if (len > col.ulMaxLength) {
            col.ulMaxLength = len;
            col.ulMaxRowNum = static_cast<std::uint64_t>(r);
        }
        col.ulTotalColLength += len;
    }
    // Unlike in AppendColumn, the column is added here even if no row took a cell.
    m_colMap.SetVirtualCount(m_colMap.VirtualCount() + 1);
    // The new column takes the number of the one it pushes right, and that one and all after it
    // move on by one. The record goes in after this loop, so its own number is not raised.
    col.ulVirtualNum = m_Columns[static_cast<std::size_t>(c)].ulVirtualNum;
    for (std::size_t i = static_cast<std::size_t>(c); i < m_Columns.size(); ++i)
        ++m_Columns[i].ulVirtualNum;
    m_Columns.insert(m_Columns.begin() + c, col);
    RenumberColumns();
    return true;
}

bool TableData::InsertColumnToTableAsString(int uiRealColNum, bool bReal, const std::string& column,
                                            const std::string& inDelim)
{
    if (column.empty())
        return false;
    RowColDataA cells;
    cells.bRow_ = false;
    cells.cellList_ = SplitRaw(column, inDelim.empty() ? m_delimiter : inDelim, m_quote);
    // One cell for each row, the header's included when there is one. A shorter list is filled up
    // at rows without a counterpart: rows 1 to 3 with only row 2 unpaired turn x, z into x, empty,
    // z.
    const std::size_t wanted = static_cast<std::size_t>(GetRowCount()) + (HasHeaderRow() ? 1 : 0);
    // The header's cell comes first in the list and is skipped, since the loop starts at row 1.
    std::size_t at = HasHeaderRow() ? 1 : 0;
    for (int r = 1; r <= GetRowCount() && cells.cellList_.size() < wanted; ++r) {
        if (m_Rows[static_cast<std::size_t>(r)].ucReserved & kHasCounterpart) {
            ++at;
            continue;
        }
        cells.cellList_.insert(cells.cellList_.begin() + static_cast<long>(std::min(at, cells.cellList_.size())),
                               std::string());
        ++at;
    }
    const CELLCOORD coord{uiRealColNum, 0, bReal};
    if (GetRealColNumber(coord) < 0 && bReal && uiRealColNum >= GetColumnCount())
        return AppendColumn(cells);
    return InsertColumn(coord, cells);
}

bool TableData::ReplaceColumn(const CELLCOORD& coord, const RowColDataA& cells)
{
    const int c = GetRealColNumber(coord);
    if (c < 0)
        return false;
    if (c >= GetColumnCount())
        return true;
    std::size_t next = 0;
    for (int r = FirstColumnRow(); r <= GetRowCount() && next < cells.cellList_.size(); ++r) {
        TableRow& row = m_Rows[static_cast<std::size_t>(r)];
        const std::string& cell = cells.cellList_[next++];
        // A row too short to have this column is not padded, but its cell in the list is used up
        // all the same.
        if (!IsColumnRow(row, r) || row.cells.size() <= static_cast<std::size_t>(c))
            continue;
        std::vector<std::string> list = CellsOf(row);
        list[static_cast<std::size_t>(c)] = cell;
        FormRow(row, list, RowVirtual(static_cast<std::size_t>(r)));
    }
    return true;
}

// Takes the cell out of every column row that reaches c and joins the rest again, so removing the
// last cell of "a;b;c" leaves "a;b" without a trailing delimiter. Rows that end before c stay as
// they are.
bool TableData::RemoveColumn(const CELLCOORD& coord, bool bStickCursor)
{
    const int c = GetRealColNumber(coord);
    if (c < 0 || c >= GetColumnCount())
        return false;
    bool changed = false;
    for (int r = FirstColumnRow(); r <= GetRowCount(); ++r) {
        TableRow& row = m_Rows[static_cast<std::size_t>(r)];
        if (row.cells.size() <= static_cast<std::size_t>(c) || !IsColumnRow(row, r))
            continue;
        std::vector<std::string> list = CellsOf(row);
        list.erase(list.begin() + c);
        if (list.empty()) {
            // The only cell goes: the row keeps its terminator and no cells.
            std::string& text = row.CurrentToChange();
            // The line end is the tail of the text, so keeping that many bytes from the end drops
            // the cell alone. PutColumnCell accepts such a row again when a column is added.
            text = text.substr(text.size() - row.TerminatorLength());
            row.cells.clear();
        } else {
            FormRow(row, list, RowVirtual(static_cast<std::size_t>(r)));
        }
        changed = true;
    }
    // If no row had a cell there, the column record and the numbers stay.
    if (changed) {
        m_colMap.SetVirtualCount(std::max(m_colMap.VirtualCount() - 1, 0));
        for (std::size_t i = static_cast<std::size_t>(c) + 1; i < m_Columns.size(); ++i)
            if (m_Columns[i].ulVirtualNum)
                --m_Columns[i].ulVirtualNum;
        m_Columns.erase(m_Columns.begin() + c);
        if (bStickCursor && c >= 1)
            m_Columns[static_cast<std::size_t>(c - 1)].ucReserved |= kKeepCursor;
        RenumberColumns();
    }
    return true;
}

// Reads the coordinate as real row and column whatever its bReal says, and does not accept row 0,
// so a header cell cannot be replaced this way.
bool TableData::ReplaceCell(const CELLCOORD& coord, const std::string& cell, int iSetEditedState)
{
    const int c = coord.nCol, r = coord.nRow;
    if (c < 0 || c >= GetColumnCount() || r < 1 || r > GetRowCount())
        return false;
    TableRow& row = m_Rows[static_cast<std::size_t>(r)];
    if (row.cells.empty())
        return false;
    // A row shorter than the table gets empty cells up to the one given, so that the cell stands in its column.
    std::vector<std::string> list = CellsOf(row);
    // FormRow assigns the cells anew, so the edited marks are read out first and put back by index
    // afterwards. Two cells and c = 4 give five marks, the added ones unset.
    std::vector<bool> edited(std::max(row.cells.size(), static_cast<std::size_t>(c) + 1));
    for (std::size_t i = 0; i < row.cells.size(); ++i)
        edited[i] = row.cells.Edited(i);
    list.resize(edited.size());
    list[static_cast<std::size_t>(c)] = cell;
    if (!FormRow(row, list, RowVirtual(static_cast<std::size_t>(r))))
        return false;
    for (std::size_t i = 0; i < row.cells.size(); ++i)
        row.cells.SetEdited(i, edited[i]);
    // Bit 1 marks the cell as edited, bit 2 clears the mark, and bit 1 wins when both are given.
    // With neither, the cell keeps the mark it had.
    if (iSetEditedState & 1)
        row.cells.SetEdited(static_cast<std::size_t>(c), true);
    else if (iSetEditedState & 2)
        row.cells.SetEdited(static_cast<std::size_t>(c), false);
    TableColumn& col = m_Columns[static_cast<std::size_t>(c)];
    if (cell.size() > col.ulMaxLength) {
        col.ulMaxLength = cell.size();
        col.ulMaxRowNum = static_cast<std::uint64_t>(r);
    }
    return true;
}

// Cuts a row down to its first count cells, with their edited marks kept. A row that is already
// short enough is left alone and counts as success; a count of zero is refused.
bool TableData::KeepCells(int r, std::size_t count)
{
    if (r < 1 || r > GetRowCount() || count == 0)
        return false;
    TableRow& row = m_Rows[static_cast<std::size_t>(r)];
    if (row.cells.size() <= count)
        return true;
    std::vector<std::string> list = CellsOf(row);
    std::vector<bool> edited(count);
    for (std::size_t i = 0; i < count; ++i)
        edited[i] = row.cells.Edited(i);
    list.resize(count);
    if (!FormRow(row, list, RowVirtual(static_cast<std::size_t>(r))))
        return false;
    for (std::size_t i = 0; i < count; ++i)
        row.cells.SetEdited(i, edited[i]);
    return true;
}

// Replaces all cells of a row, from the first column row on, and keeps its line end bits. False
// also when the joined text or the number of cells passes the limits, and the row is then
// unchanged.
bool TableData::SetCells(int r, const std::vector<std::string>& cells)
{
    if (r < FirstColumnRow() || r > GetRowCount())
        return false;
    return FormRow(m_Rows[static_cast<std::size_t>(r)], cells, RowVirtual(static_cast<std::size_t>(r)));
}

void TableData::SetEditedRow(const stSetGetEditedData& data)
{
    if (data.index < 0 || data.index > GetRowCount())
        return;
    TableRow& row = m_Rows[static_cast<std::size_t>(data.index)];
    // The old edit and its flag go first in both cases. With btEdited 0 the text then becomes the
    // stored text at once; otherwise it waits beside the stored text until SaveAndValidateChanges.
    // Neither way touches the row's cell offsets.
    row.ucRowDataNew &= static_cast<std::uint8_t>(~kRowEdited);
    row.text.DropEdit();
    if (data.btEdited == 0) {
        row.text.Assign(data.pStr);
        return;
    }
    row.ucRowDataNew |= kRowEdited;
    row.text.SetEdit(data.pStr);
}

// Turns pending edits into stored text. SaveTableDataToFile calls this before it writes the rows
// out.
void TableData::SaveAndValidateChanges()
{
    for (int r = HasHeaderRow() ? 0 : 1; r <= GetRowCount(); ++r) {
        TableRow& row = m_Rows[static_cast<std::size_t>(r)];
        // Both the flag and an edit are required: an edit without the flag stays pending.
        if (!(row.ucRowDataNew & kRowEdited) || !row.HasEdit())
            continue;
        // The edit is moved out before DropEdit, which discards the place it was held in.
        std::string edit = std::move(*row.text.Edit());
        row.text.DropEdit();
        row.text.Assign(std::move(edit));
        row.ucRowDataNew &= static_cast<std::uint8_t>(~kRowEdited);
    }
}

} // namespace korta
