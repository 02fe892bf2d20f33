// One side's table: construction, counts, the reads of rows, columns and cells, and the view map glue.
#include "table/TableData.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include <wx/string.h>

namespace korta {

// Lists are cut one after another from the current piece and are never given back singly; their
// memory goes when the arena does. The bytes come uninitialised, so the caller must write all of
// them.
unsigned char* CellArena::Take(std::size_t bytes)
{
    constexpr std::size_t kPiece = 64 * 1024;
    // An odd size is rounded up, 5 to 6, so that each list starts at an even address. CellList
    // keeps its in-arena flag inside the address and needs that low bit clear.
    bytes += bytes & 1u;
    if (bytes > m_left) {
        // A list larger than a quarter piece gets a piece of its own; the current one stays open.
        if (bytes > kPiece / 4) {
            // m_next and m_left are not touched here, so small lists go on filling the current
            // piece after a large one.
            m_pieces.push_back(std::make_unique_for_overwrite<unsigned char[]>(bytes));
            return m_pieces.back().get();
        }
        // What was left of the old piece is given up. That is less than 16 KB, as the request is
        // at most a quarter piece and did not fit.
        m_pieces.push_back(std::make_unique_for_overwrite<unsigned char[]>(kPiece));
        m_next = m_pieces.back().get();
        m_left = kPiece;
    }
    unsigned char* taken = m_next;
    m_next += bytes;
    m_left -= bytes;
    return taken;
}

void CellList::Release()
{
    // A block inside an arena belongs to the arena and must not be deleted here; only a block from
    // new[] is.
    if (m_bits && !(m_bits & kInArena))
        delete[] Block();
    Forget();
}

// The block changes hands without a copy, and the source forgets it so that it is not freed twice.
// A list moved onto itself has to be left alone, since Release would drop its block first.
CellList& CellList::operator=(CellList&& o) noexcept
{
    if (this != &o) {
        Release();
        m_bits = o.m_bits;
        m_count = o.m_count;
        m_form = o.m_form;
        o.Forget();
    }
    return *this;
}

// The copy gets a heap block of its own even when the source lies in an arena: the new address
// carries no arena flag, so the copy may outlive that arena and frees its block itself.
CellList& CellList::operator=(const CellList& o)
{
    if (this == &o)
        return *this;
    Release();
    if (o.m_bits) {
        const std::size_t bytes = o.BlockBytes();
        auto* block = new unsigned char[bytes];
        std::memcpy(block, o.Block(), bytes);
        m_bits = reinterpret_cast<std::uintptr_t>(block);
        m_count = o.m_count;
        m_form = o.m_form;
    }
    return *this;
}

// Replaces the list, edit marks included, with the given cell positions. They take one byte each
// while all fit in a byte and two bytes each as soon as one does not: {0, 5, 200} takes 3 bytes,
// {0, 5, 300} takes 6. Positions past kMaxCells are dropped, and no positions at all leave the
// list without a block.
void CellList::Assign(const std::vector<std::uint16_t>& positions, CellArena* arena)
{
    Release();
    const std::size_t n = std::min(positions.size(), kMaxCells);
    if (n == 0)
        return;
    const bool wide = std::any_of(positions.begin(), positions.begin() + static_cast<std::ptrdiff_t>(n),
                                  [](std::uint16_t p) { return p > 0xFF; });
    const std::size_t bytes = n * (wide ? 2u : 1u);
    unsigned char* d = arena ? arena->Take(bytes) : new unsigned char[bytes];
    for (std::size_t i = 0; i < n; ++i) {
        if (wide) {
            // Low byte first, written byte by byte so the block needs no alignment for 16-bit
            // reads: 300 is stored as 0x2C, 0x01.
            d[2 * i] = static_cast<unsigned char>(positions[i] & 0xFF);
            d[2 * i + 1] = static_cast<unsigned char>(positions[i] >> 8);
        } else {
            d[i] = static_cast<unsigned char>(positions[i]);
        }
    }
    m_bits = reinterpret_cast<std::uintptr_t>(d) | (arena ? kInArena : 0);
    m_count = static_cast<std::uint16_t>(n);
    m_form = wide ? kWide : 0;
}

// The marks are a bitmap behind the offsets, one bit a cell, and exist only once a cell has been
// marked.
void CellList::SetEdited(std::size_t i, bool edited)
{
    // Clearing a mark in a list that has none changes nothing, so it must not cost an allocation.
    if (!m_bits || i >= m_count || (!(m_form & kMarks) && !edited))
        return;
    if (!(m_form & kMarks)) {
        // The first mark: the list moves into a block of its own with room for the marks, all clear.
        const std::size_t offsets = OffsetBytes(), marks = (m_count + 7u) / 8u;
        auto* grown = new unsigned char[offsets + marks];
        std::memcpy(grown, Block(), offsets);
        std::memset(grown + offsets, 0, marks);
        // Count and form are saved because Release forgets them, and the offsets are copied before
        // it because it may free the old block. The new address is stored without the arena flag,
        // so a later Release deletes it.
        const std::uint16_t count = m_count;
        const std::uint8_t form = static_cast<std::uint8_t>(m_form | kMarks);
        Release();
        m_bits = reinterpret_cast<std::uintptr_t>(grown);
        m_count = count;
        m_form = form;
    }
    // Cell 10 has its mark in byte 1, bit 2, of the bitmap.
    unsigned char& byte = Block()[OffsetBytes() + i / 8];
    const auto bit = static_cast<unsigned char>(1u << (i % 8));
    byte = static_cast<unsigned char>(edited ? (byte | bit) : (byte & ~bit));
}

TableData::TableData() = default;

// The rows and the cell arena go together, since a row's cell list may point into the arena and
// must not outlive it. The delimiter, quote and comment strings are kept for the next load.
void TableData::Clear()
{
    m_Rows.clear();
    m_rowVirtual.clear();
    m_cellArena.reset();
    m_loadedText.reset();
    m_Columns.clear();
    m_rowMap.Reset();
    m_colMap.Reset();
    m_rowMap.ResetCounters();
    m_colMap.ResetCounters();
    m_wsTempName.clear();
    m_wsRealName.clear();
    m_ucConvertToUTF8 = 1;
    m_ui64TotalLength = 0;
    m_ucByteOrderMark = 0;
}

// Bit 1 of iResetMode stands for the row map and bit 2 for the column map, so 3 resets both and
// leaves the cells alone. bRemoveAll empties the table as well, whatever the mode.
void TableData::ResetMaps(bool bRemoveAll, int iResetMode)
{
    if (bRemoveAll)
        Clear();
    if (bRemoveAll || (iResetMode & 1)) {
        m_rowMap.Reset();
        m_rowMap.ResetCounters();
    }
    if (bRemoveAll || (iResetMode & 2)) {
        m_colMap.Reset();
        m_colMap.ResetCounters();
    }
}

// Type 1 is the comment string, 2 the quote and any other value the delimiter. A file name, when
// given, must match this table's real name regardless of case; on a mismatch delimData keeps what
// it held.
bool TableData::GetDelimiterData(stDelimComment& delimData, int iType, const wchar_t* pwsFileName) const
{
    if (pwsFileName && wxString(pwsFileName).CmpNoCase(wxString(m_wsRealName)) != 0)
        return false;
    const std::string& s = iType == 1 ? m_comment : iType == 2 ? m_quote : m_delimiter;
    delimData = stDelimComment();
    // ucSymbol takes at most four bytes and they are not terminated, so readers must go by
    // ucLength.
    std::memcpy(delimData.ucSymbol, s.data(), std::min<std::size_t>(s.size(), 4));
    delimData.ucLength = static_cast<unsigned char>(std::min<std::size_t>(s.size(), 4));
    return true;
}

// Types are chosen as in GetDelimiterData, and a length above 4 is cut to 4, so a string set here
// reads back unchanged there.
bool TableData::SetDelimiterData(const stDelimComment& delimData, int iType)
{
    std::string& s = iType == 1 ? m_comment : iType == 2 ? m_quote : m_delimiter;
    s.assign(reinterpret_cast<const char*>(delimData.ucSymbol), std::min<std::size_t>(delimData.ucLength, 4));
    return true;
}

// Index 0 is the header's place and data rows start at 1. The pointer leads into m_Rows, so it
// must not be kept across an insertion or removal of rows.
const TableRow* TableData::GetRow(int r) const
{
    return r >= 0 && static_cast<std::size_t>(r) < m_Rows.size() ? &m_Rows[static_cast<std::size_t>(r)] : nullptr;
}

TableRow* TableData::RowRecord(int r)
{
    return r >= 0 && static_cast<std::size_t>(r) < m_Rows.size() ? &m_Rows[static_cast<std::size_t>(r)] : nullptr;
}

const TableColumn* TableData::GetColumn(int c) const
{
    return c >= 0 && static_cast<std::size_t>(c) < m_Columns.size() ? &m_Columns[static_cast<std::size_t>(c)]
                                                                     : nullptr;
}

TableColumn* TableData::ColumnRecord(int c)
{
    return c >= 0 && static_cast<std::size_t>(c) < m_Columns.size() ? &m_Columns[static_cast<std::size_t>(c)]
                                                                     : nullptr;
}

// Turns a grid position into a real row: visible to virtual to real through the row map, or only a
// range check when the coordinate is real already. A result below 0 means no such row. The
// neighbour answer stays 0 for real coordinates, as hidden rows are known only to the map.
int TableData::GetRealRowNumber(const CELLCOORD& coord, int* piNeighborHidden) const
{
    const int r = coord.nRow;
    if (piNeighborHidden)
        *piNeighborHidden = 0;
    if (r < 0)
        return -1;
    // The count itself is a valid row because rows run from 1 with the header at 0; columns run
    // from 0, so their check excludes the count.
    if (coord.bReal)
        return r <= GetRowCount() ? r : -1;
    if (!m_rowMap.Exists() || r > m_rowMap.VirtualCount())
        return -1;
    const int v = m_rowMap.VirtualFromVisible(r);
    if (v < 0)
        return -1;
    if (piNeighborHidden) {
        // Virtual rows start at 1, so the first has no neighbour before it. With virtual rows 4
        // and 6 hidden around row 5, the answer is 1 | 2 = 3.
        if (v >= 2 && m_rowMap.GetHidden(v - 1))
            *piNeighborHidden |= 1;
        if (v < m_rowMap.VirtualCount() && m_rowMap.GetHidden(v + 1))
            *piNeighborHidden |= 2;
    }
    return m_rowMap.RealOf(v);
}

int TableData::GetRealColNumber(const CELLCOORD& coord, int* piNeighborHidden) const
{
    const int c = coord.nCol;
    if (piNeighborHidden)
        *piNeighborHidden = 0;
    if (c < 0)
        return -1;
    if (coord.bReal)
        return c < GetColumnCount() ? c : -1;
    if (!m_colMap.Exists() || c >= m_colMap.VirtualCount())
        return -1;
    const int v = m_colMap.VirtualFromVisible(c);
    if (v < 0)
        return -1;
    // The same bits as for rows, but virtual columns start at 0 and end at the count less one, so
    // both limits differ by one from the row version.
    if (piNeighborHidden) {
        if (v > 0 && m_colMap.GetHidden(v - 1))
            *piNeighborHidden |= 1;
        if (v + 1 < m_colMap.VirtualCount() && m_colMap.GetHidden(v + 1))
            *piNeighborHidden |= 2;
    }
    return m_colMap.RealOf(v);
}

int TableData::GetVirtualRowNumber(const CELLCOORD& coord) const
{
    const int r = coord.nRow;
    if (r < 0)
        return -1;
    // A real row's virtual number is the one CreateRowMaps recorded, so it is current only once
    // the map has been built for the present rows.
    if (r <= GetRowCount() && coord.bReal)
        return static_cast<int>(RowVirtual(static_cast<std::size_t>(r)));
    return !coord.bReal && r < m_rowMap.VirtualCount() ? r : -1;
}

int TableData::GetVirtualColNumber(const CELLCOORD& coord) const
{
    const int c = coord.nCol;
    if (c < 0)
        return -1;
    // ulVirtualNum is written by CreateColumnMaps; a number that is virtual already is only
    // checked against the map's size.
    if (coord.bReal)
        return c < GetColumnCount() ? static_cast<int>(m_Columns[static_cast<std::size_t>(c)].ulVirtualNum) : -1;
    return c < m_colMap.VirtualCount() ? c : -1;
}

// Gives the cell without its delimiter as a view into the row's text, so it must not be used after
// that text changes. On false `text` is left as it was: a caller that wants a missing cell to read
// as empty has to clear it first, as ScanChangedCells does.
bool TableData::GetCellView(int ulRow, int ushCell, std::string_view& text) const
{
    const TableRow* row = GetRow(ulRow);
    if (!row || row->cells.empty() || ushCell < 0 || static_cast<std::size_t>(ushCell) >= row->cells.size())
        return false;
    const std::string_view line = row->Current();
    const unsigned pos = row->cells.Pos(static_cast<std::size_t>(ushCell));
    const unsigned len = CellLength(*row, static_cast<std::size_t>(ushCell), false);
    // The positions are stored apart from the text, so a cell reaching past the end of the line is
    // refused rather than cut short.
    if (pos + len > line.size())
        return false;
    text = line.substr(pos, len);
    return true;
}

bool TableData::GetCellTextA(int ulRow, int ushCell, std::string& sText) const
{
    std::string_view cell;
    if (!GetCellView(ulRow, ushCell, cell))
        return false;
    sText.assign(cell);
    return true;
}

// A cell that does not fit the text becomes an empty string instead of being left out, so the
// index in the result stays the column number.
std::vector<std::string> TableData::CellsOf(const TableRow& row) const
{
    std::vector<std::string> cells;
    cells.reserve(row.cells.size());
    const std::string_view text = row.Current();
    for (std::size_t i = 0; i < row.cells.size(); ++i) {
        const unsigned pos = row.cells.Pos(i);
        const unsigned len = CellLength(row, i, false);
        cells.push_back(pos + len <= text.size() ? std::string(text.substr(pos, len)) : std::string());
    }
    return cells;
}

// The cells are added behind whatever out.cellList_ already holds; the list is not cleared.
bool TableData::GetRowA(const CELLCOORD& coord, RowColDataA& out) const
{
    const int r = GetRealRowNumber(coord);
    const TableRow* row = GetRow(r);
    if (!row)
        return false;
    out.bRow_ = true;
    for (std::string& cell : CellsOf(*row))
        out.cellList_.push_back(std::move(cell));
    return true;
}

namespace {

// A row or column the ignore list names as ignored; one missing from it takes part and is listed as not ignored.
bool IsIgnoredItem(TableIgnoreItems* items, int index)
{
    // One call both looks up and records: emplace leaves an existing entry as it is and adds a
    // missing index with false.
    return items && items->emplace(index, false).first->second;
}

} // namespace

// Cells are taken from iStartCell up to, but not including, iEndCell, so 1 and 3 give cells 1 and
// 2. A negative start means the first cell; an end that is negative or past the columns means the
// last one. False is returned only when there is no such row, not when every cell was left out.
bool TableData::GetRowTextA(const CELLCOORD& coord, std::string* psText, int iStartCell, int iEndCell,
                            RowColDataA* pRowData, bool bAddCrLfAsDelimiter, TableIgnoreItems* pIgnoreItems,
                            const stIgnoreCellData* pIgnoredCell, bool bAddCellDelimiter) const
{
    const int r = GetRealRowNumber(coord);
    const TableRow* row = GetRow(r);
    if (!row)
        return false;
    const bool whole = iStartCell < 0 && iEndCell < 0;
    // With no range and nothing to ignore, the row's text is copied in one piece. On this path the
    // whole row also goes to cellList_ as a single entry, not cell by cell, and the two delimiter
    // flags play no part.
    const bool plain = whole && !pIgnoreItems && !pIgnoredCell && psText;
    const int first = std::max(iStartCell, 0);
    const int last = iEndCell >= 0 && iEndCell < GetColumnCount() ? iEndCell : GetColumnCount();
    const std::string_view text = row->Current();
    if (plain) {
        *psText = text;
        if (pRowData)
            pRowData->cellList_.emplace_back(text);
        return true;
    }
    if (psText)
        psText->clear();
    // A row may hold fewer cells than the table has columns; the missing ones add nothing.
    const int end = std::min(last, static_cast<int>(row->cells.size()));
    for (int i = first; i < end; ++i) {
        if (IsIgnoredItem(pIgnoreItems, i))
            continue;
        AppendCell(*row, static_cast<std::size_t>(i), psText, pRowData, bAddCrLfAsDelimiter, pIgnoredCell,
                   bAddCellDelimiter);
    }
    return true;
}

// The shared step of the row and column reads: adds one cell to the text, the list or both. The
// text gets the cell with its delimiter if asked, the list always without. False means that
// nothing was added.
bool TableData::AppendCell(const TableRow& row, std::size_t at, std::string* psText, RowColDataA* pCells,
                           bool bAddCrLfAsDelimiter, const stIgnoreCellData* pIgnoredCell, bool bAddCellDelimiter) const
{
    if (at >= row.cells.size())
        return false;
    const std::string_view text = row.Current();
    const unsigned pos = row.cells.Pos(at);
    const unsigned withDelimiter = CellLength(row, at, true);
    // The bare length as CellLength gives it, without a second walk to the cell's end.
    const unsigned d = row.DelimiterLength(at);
    // The lengths are unsigned, so the subtraction is made only when it cannot wrap: 4 bytes with
    // a 1-byte delimiter leave 3.
    const unsigned bare = withDelimiter < d ? withDelimiter : withDelimiter - d;
    const unsigned len = bAddCellDelimiter ? withDelimiter : bare;
    if (pos + len > text.size())
        return false;
    // Only the bare cell is searched, so the delimiter's bytes cannot make a match. A match leaves
    // the cell out of the list too, and the cells after it move up one place.
    if (pIgnoredCell && pIgnoredCell->iLength() > 0 &&
        std::string_view(text.data() + pos, bare).find(pIgnoredCell->psData) != std::string_view::npos)
        return false;
    if (psText) {
        psText->append(text.data() + pos, len);
        // The last cell of a row ends in the line's terminator, not in a delimiter, so a delimiter
        // is added here to keep it apart from what is appended next.
        if (bAddCrLfAsDelimiter && at + 1 == row.cells.size() && row.TerminatorLength())
            psText->append(m_delimiter);
    }
    if (pCells)
        pCells->cellList_.emplace_back(text, pos, bare);
    return true;
}

bool TableData::GetColumnTextA(const CELLCOORD& coord, std::string* psText, int iStartRow, int iEndRow,
                               RowColDataA* pCollData, bool bAddCrLfAsDelimiter, TableIgnoreItems* pIgnoreItems,
                               const stIgnoreCellData* pIgnoredCell, bool bAddCellDelimiter) const
{
    const int c = GetRealColNumber(coord);
    if (c < 0 || c >= GetColumnCount())
        return false;
    const int N = GetRowCount();
    // Unlike the cell range of GetRowTextA, the last row is included. A start below 1 means the
    // column's first row and an end outside 1..N means the last row, except that an end of 0 in a
    // table with a header stops at the header.
    const int first = iStartRow < 1 ? FirstColumnRow() : iStartRow;
    int last = iEndRow >= 1 && iEndRow <= N ? iEndRow : N;
    if (iEndRow == 0 && HasHeaderRow())
        last = 0;
    if (psText) {
        psText->clear();
        // Room for the whole column only when it is asked for whole: the pairing reads a few rows of each.
        if (first <= FirstColumnRow() && last >= N)
            psText->reserve(static_cast<std::size_t>(m_Columns[static_cast<std::size_t>(c)].ulTotalColLength) + 1);
    }
    if (pCollData)
        pCollData->bRow_ = false;
    bool any = false;
    for (int r = first; r <= last; ++r) {
        if (IsIgnoredItem(pIgnoreItems, r))
            continue;
        const TableRow& row = m_Rows[static_cast<std::size_t>(r)];
        if (r == 0 && !HasHeaderRow())
            continue;
        // A row counts as soon as it is looked at, even if its cell is then left out or missing.
        // So with psText given, false means that no row of the range took part.
        any = true;
        // A row too short to reach the column has an empty cell there, as the grid shows it.
        if (pCollData && static_cast<std::size_t>(c) >= row.cells.size()) {
            pCollData->cellList_.emplace_back();
            continue;
        }
        AppendCell(row, static_cast<std::size_t>(c), psText, pCollData, bAddCrLfAsDelimiter, pIgnoredCell,
                   bAddCellDelimiter);
    }
    return !psText || any;
}

// Compares two columns cell by cell without building either list and stops at the first
// difference. Each cursor stays on its own table, so the two may have different row counts.
bool TableData::SameColumnCells(int c, const TableData& other, int oc) const
{
    if (c < 0 || c >= GetColumnCount() || oc < 0 || oc >= other.GetColumnCount() || GetRowCount() < 1 ||
        other.GetRowCount() < 1)
        return false;
    // One column's cells, one at a time, as GetColumnTextA's cell list holds them.
    struct Cursor {
        const TableData& t;
        std::size_t column;
        int r;
        bool Next(std::string_view& cell)
        {
            while (r <= t.GetRowCount()) {
                const int at = r++;
                if (at == 0 && !t.HasHeaderRow())
                    continue;
                const TableRow& row = t.m_Rows[static_cast<std::size_t>(at)];
                if (column >= row.cells.size()) {
                    cell = {};
                    return true;
                }
                const std::string_view text = row.Current();
                const unsigned pos = row.cells.Pos(column), bare = CellLength(row, column, false);
                // Such a cell is passed over without a turn of its own, just as AppendCell adds
                // nothing for it.
                if (pos + bare > text.size())
                    continue;
                cell = text.substr(pos, bare);
                return true;
            }
            return false;
        }
    };
    Cursor a{*this, static_cast<std::size_t>(c), FirstColumnRow()};
    Cursor b{other, static_cast<std::size_t>(oc), other.FirstColumnRow()};
    for (std::string_view x, y;;) {
        // Both cursors have to move on every turn, so neither call may be skipped on the other's
        // answer. The shorter column then reads as empty cells: "a", "" equals "a" alone, while
        // "a", "b" does not.
        const bool moreA = a.Next(x), moreB = b.Next(y);
        if (!moreA && !moreB)
            return true;
        if (!moreA)
            x = {};
        if (!moreB)
            y = {};
        if (x != y)
            return false;
    }
}

// Rows that are empty or too short for the column are skipped instead of giving an empty entry, so
// a place in this list does not tell the row number, unlike in GetColumnTextA's list.
bool TableData::GetColumnA(const CELLCOORD& coord, RowColDataA& out) const
{
    const int c = GetRealColNumber(coord);
    if (c < 0)
        return false;
    out.bRow_ = false;
    for (int r = FirstColumnRow(); r <= GetRowCount(); ++r) {
        const TableRow& row = m_Rows[static_cast<std::size_t>(r)];
        if (!IsColumnRow(row, r) || static_cast<std::size_t>(c) >= row.cells.size())
            continue;
        std::string cell;
        if (GetCellTextA(r, c, cell))
            out.cellList_.push_back(std::move(cell));
    }
    return true;
}

bool TableData::IsFileRow(const TableRow& row, int r) const
{
    // The header row counts whatever its ucDiff is; other rows only while it is below 2.
    return row.ucDiff < 2 || (r == 0 && HasHeaderRow());
}

bool TableData::IsColumnRow(const TableRow& row, int r) const
{
    return IsFileRow(row, r) && !row.Current().empty() && !row.cells.empty();
}

// Takes one line of the laid-out result. A real row with type 0 or 1 gets its kind and symbol
// recorded and is entered in the map; anything else becomes a placeholder entry with real row 0,
// which no data row has.
void TableData::AddVirtRowItem(int& nVirtRowNum, const stAddVirtTableItem& item)
{
    const int n = item.nRealNum;
    const int N = GetRowCount();
    if (n >= 1 && n <= N && item.btVirtualType <= 1) {
        TableRow& row = m_Rows[static_cast<std::size_t>(n)];
        row.ucDiff = item.btVirtualType;
        row.cSymb = item.cType;
        row.ucRowDataNew &= static_cast<std::uint8_t>(~0x02);
        // The flag is cleared as well as set, so a row laid out a second time does not keep an old
        // counterpart.
        row.ucReserved = static_cast<std::uint8_t>(item.bPairExists ? (row.ucReserved | kHasCounterpart)
                                                                    : (row.ucReserved & ~kHasCounterpart));
        m_rowMap.SetEntry(nVirtRowNum, n, item.btVirtualType);
        return;
    }
    // With 10 rows and nAddedCount 2, number 12 still gets a placeholder but 13 gets no entry at
    // all.
    if (item.bForLite && n > N + static_cast<int>(item.nAddedCount))
        return;
    m_rowMap.SetEntry(nVirtRowNum, 0, item.btVirtualType);
}

// The same steps as for a row, except that real columns start at 0, so a placeholder has to be -1.
void TableData::AddVirtColumnItem(int& nVirtColNum, const stAddVirtTableItem& item)
{
    const int n = item.nRealNum;
    if (n >= 0 && n < GetColumnCount() && item.btVirtualType <= 1) {
        TableColumn& col = m_Columns[static_cast<std::size_t>(n)];
        col.ucDiff = item.btVirtualType;
        col.cSymb = item.cType;
        col.ucColumnData &= static_cast<std::uint8_t>(~0x02);
        col.iColRealNum = n;
        col.ucReserved = static_cast<std::uint8_t>(item.bPairExists ? (col.ucReserved | kHasCounterpart)
                                                                    : (col.ucReserved & ~kHasCounterpart));
        // Without the request the column keeps the result number it had.
        if (item.bSetResultNumber)
            col.ulResultNumber = static_cast<std::uint64_t>(item.nResultNumber);
        m_colMap.SetEntry(nVirtColNum, n, item.btVirtualType);
        return;
    }
    if (item.bForLite && n > GetColumnCount() + static_cast<int>(item.nAddedCount))
        return;
    m_colMap.SetEntry(nVirtColNum, -1, item.btVirtualType);
}

void TableData::SetRowVirtual(std::size_t r, std::uint32_t v)
{
    // The list is made only when the first non-zero number comes, and then for all rows at once,
    // so that numbering row after row does not grow it each time.
    if (r >= m_rowVirtual.size()) {
        if (v == 0)
            return;
        m_rowVirtual.resize(std::max(r + 1, m_Rows.size()), 0);
    }
    m_rowVirtual[r] = v;
}

void TableData::RowVirtualInserted(std::size_t r, std::uint32_t v)
{
    // Numbers of later rows have to shift along with their rows. Past the list's end there is
    // nothing to shift, and SetRowVirtual stores the number or, for 0, nothing.
    if (r < m_rowVirtual.size())
        m_rowVirtual.insert(m_rowVirtual.begin() + static_cast<std::ptrdiff_t>(r), v);
    else
        SetRowVirtual(r, v);
}

void TableData::RowVirtualErased(std::size_t r)
{
    if (r < m_rowVirtual.size())
        m_rowVirtual.erase(m_rowVirtual.begin() + static_cast<std::ptrdiff_t>(r));
}

// Builds the row map and writes each real row's virtual number back, the reverse of the map's own
// lookup. The result is the virtual number of the row flagged kKeepCursor, or -1 if none was; with
// several, the last one counts. The flag is used up, so a second build answers -1 unless it is set
// again.
int TableData::CreateRowMaps()
{
    m_rowMap.Build(GetRowCount());
    int cursor = -1;
    const int rows = GetRowCount();
    m_rowMap.ForEachRealOf(1, m_rowMap.VirtualCount(), [&](int v, int r) {
        if (r < 1 || r > rows)
            return;
        TableRow& row = m_Rows[static_cast<std::size_t>(r)];
        SetRowVirtual(static_cast<std::size_t>(r), static_cast<std::uint32_t>(v));
        if (row.ucReserved & kKeepCursor) {
            cursor = v;
            row.ucReserved &= static_cast<std::uint8_t>(~kKeepCursor);
        }
    });
    return cursor;
}

int TableData::CreateColumnMaps()
{
    // A table with rows but no columns still gets a map of one column, while a wholly empty one
    // gets none. The range check in the loop below skips a map entry that has no column record
    // behind it.
    m_colMap.Build(GetRowCount() > 0 || GetColumnCount() > 0 ? std::max(GetColumnCount(), 1) : 0);
    int cursor = -1;
    for (int v = 0; v < m_colMap.VirtualCount(); ++v) {
        const int c = m_colMap.RealOf(v);
        if (c < 0 || c >= GetColumnCount())
            continue;
        TableColumn& col = m_Columns[static_cast<std::size_t>(c)];
        col.ulVirtualNum = static_cast<std::uint64_t>(v);
        if (col.ucReserved & kKeepCursor) {
            cursor = v;
            col.ucReserved &= static_cast<std::uint8_t>(~kKeepCursor);
        }
    }
    return cursor;
}

} // namespace korta
// At 40 bytes a million lines take 40 MB for the row records alone; a new field that pushes the
// record past that stops the build here.
static_assert(sizeof(korta::TableRow) <= 40, "a loaded table holds one row record a line");
