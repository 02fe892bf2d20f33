// Table merges of rows, columns, cells and accept all, with the undo records they leave and their undo.
#include "table/TableMerge.h"

#include <algorithm>
#include <set>

#include "model/UndoRedo.h"
#include "table/Delimiters.h"
#include "table/TableWrapper.h"

namespace {

constexpr unsigned char kMergeTypes[] = {VD_MERGE_REPLACE, VD_MERGE_INSERT_BEFORE, VD_MERGE_INSERT_AFTER};

bool IsRowOperation(unsigned char op)
{
    return op == kTableUndoAcceptAll || op == kTableUndoRowBlock || op == kTableUndoRowLines;
}

bool IsColumnOperation(unsigned char op) { return op == kTableUndoColumnBlock || op == kTableUndoColumnLines; }

// Whether the cell is one quoted field: it opens and closes with the quote, and every quote inside is doubled.
bool IsQuotedField(const std::string& cell, const std::string& quote)
{
    const std::size_t q = quote.size();
    if (q == 0 || cell.size() < 2 * q || cell.compare(0, q, quote) != 0 ||
        cell.compare(cell.size() - q, q, quote) != 0)
        return false;
    for (std::size_t i = q; i + q < cell.size();) {
        if (cell.compare(i, q, quote) != 0) {
            ++i;
            continue;
        }
        if (i + 2 * q > cell.size() - q || cell.compare(i + q, q, quote) != 0)
            return false;
        i += 2 * q;
    }
    return true;
}

// Whether the cell opens a quote that never closes: the loader gave such a cell the rest of its row, and in the
// middle of another row it would take the cells after it. A doubled quote inside is a character.
bool OpensUnclosedQuote(const std::string& cell, const std::string& quote)
{
    const std::size_t q = quote.size();
    if (q == 0 || cell.compare(0, q, quote) != 0)
        return false;
    for (std::size_t i = q; i + q <= cell.size();) {
        if (cell.compare(i, q, quote) != 0) {
            ++i;
            continue;
        }
        if (i + 2 * q <= cell.size() && cell.compare(i + q, q, quote) == 0) {
            i += 2 * q;
            continue;
        }
        return false; // closed here
    }
    return true;
}

// Whether the destination's loader reads the text back as this one cell where it stands in a row: a quote
// opening it closes again (what follows the closing one is plain), and no separator or line break stands outside
// the quotes.
bool ReadsBackAsOneCell(const std::string& cell, const korta::TableData& dst)
{
    const std::string& quote = dst.Quote();
    const std::string& delimiter = dst.Delimiter();
    std::size_t plain = 0;
    if (!quote.empty() && cell.compare(0, quote.size(), quote) == 0) {
        if (OpensUnclosedQuote(cell, quote))
            return false;
        // The closing quote: the first single one after the opening.
        const std::size_t q = quote.size();
        for (std::size_t i = q;;) {
            const std::size_t at = cell.find(quote, i);
            if (cell.compare(at + q, q, quote) == 0) {
                i = at + 2 * q;
                continue;
            }
            plain = at + q;
            break;
        }
    }
    const std::string rest = cell.substr(plain);
    return (delimiter.empty() || rest.find(delimiter) == std::string::npos) &&
           rest.find_first_of("\r\n") == std::string::npos;
}

// The value of a cell quoted as one field: its quotes taken off and the doubled ones inside made single.
std::string Unquoted(const std::string& cell, const std::string& quote)
{
    std::string value;
    const std::size_t q = quote.size();
    for (std::size_t i = q; i + q < cell.size();) {
        const bool doubled = cell.compare(i, q, quote) == 0;
        value.append(cell, i, doubled ? q : 1);
        i += doubled ? 2 * q : 1;
    }
    return value;
}

// A value as the destination's text must hold it: one that would be cut there (it holds the destination's
// separator or a line break, or starts with its quote: a quote further in is a character of a plain cell) is
// quoted.
std::string ValueForDestination(const std::string& value, const korta::TableData& dst)
{
    const std::string& quote = dst.Quote();
    const std::string& delimiter = dst.Delimiter();
    const bool cuts = (!delimiter.empty() && value.find(delimiter) != std::string::npos) ||
                      value.compare(0, quote.size(), quote) == 0 || value.find_first_of("\r\n") != std::string::npos;
    return quote.empty() || !cuts ? value : korta_util::QuoteField(value, quote);
}

// Typed or pasted text is in the destination's own form: it stays as it is wherever the destination reads it back
// as this one cell (a quoted field, or a quoted part with text after it), so a cell copied from the other side
// and pasted holds what that side holds.
std::string TypedForDestination(const std::string& text, const korta::TableData& dst)
{
    return ReadsBackAsOneCell(text, dst) ? text : ValueForDestination(text, dst);
}

// A source cell as the destination's text must hold it. Under the same quote it is as the destination's own
// text; a cell quoted as one field under another quote gives its value to be quoted anew.
std::string CellForDestination(const std::string& cell, const korta::TableData& src, const korta::TableData& dst)
{
    const std::string& quote = src.Quote();
    if (quote == dst.Quote())
        return TypedForDestination(cell, dst);
    return ValueForDestination(IsQuotedField(cell, quote) ? Unquoted(cell, quote) : cell, dst);
}

} // namespace

CTableMerge::CTableMerge(CTableWrapper& wrapper, CUndoRedo& undo) : m_wrapper(wrapper), m_undo(undo) {}

void CTableMerge::AddMergeRows(unsigned char btMergeType, int b, int e, int f, int t, int iActiveLineLeft,
                               int iActiveLineRight)
{
    merge_item item;
    item.btMergeType = btMergeType;
    item.begin = b;
    item.end = e;
    item.from = f;
    item.to = t;
    item.iActiveLineLeft = iActiveLineLeft;
    item.iActiveLineRight = iActiveLineRight;
    m_rows.push_back(item);
}

void CTableMerge::AddMergeColumns(unsigned char btMergeType, int b, int e, int f, int t, int iActiveLineLeft,
                                  int iActiveLineRight)
{
    AddMergeRows(btMergeType, b, e, f, t, iActiveLineLeft, iActiveLineRight);
    m_columns.push_back(m_rows.back());
    m_rows.pop_back();
}

void CTableMerge::AddMergeCells(const CELLCOORD& ccCellSrc, const CELLCOORD& ccCellDst, bool bFromEdit,
                                const std::string& sFromEdit)
{
    merge_item item;
    item.ccCellSrc = ccCellSrc;
    item.ccCellDst = ccCellDst;
    item.bFromEdit = bFromEdit ? 1 : 0;
    item.sFromEdit = sFromEdit;
    m_cells.push_back(item);
}

void CTableMerge::sortRows() { SortByDestination(m_rows); }

void CTableMerge::sortColumns() { SortByDestination(m_columns); }

void CTableMerge::SortByDestination(std::vector<merge_item>& items) const
{
    // The merge places each item past what the items before it changed: they go top to bottom in the
    // destination. The source's bound says nothing of that order (0 where a block has no source rows).
    std::stable_sort(items.begin(), items.end(), [this](const merge_item& a, const merge_item& b) {
        return BoundsOf(a).lower < BoundsOf(b).lower;
    });
}

bool CTableMerge::ConvertToRealRow(int merge_mode) { return Convert(m_rows, true, merge_mode); }

bool CTableMerge::ConvertToRealColumn(int merge_mode) { return Convert(m_columns, false, merge_mode); }

// Rows keep their real numbers; columns are numbered from 1 here (real column + 1), so that 0 means none on
// both kinds and the exclusive bounds work alike.
bool CTableMerge::Convert(std::vector<merge_item>& items, bool bRows, int merge_mode)
{
    const int first = bRows ? 1 : 0;
    const int last = (bRows ? m_wrapper.GetVirtualRowCount() : m_wrapper.GetVirtualColumnCount()) - (bRows ? 0 : 1);
    auto kind = [&](int side, int v) { return bRows ? m_wrapper.GetDiff(side, v) : m_wrapper.GetColumnDiff(side, v); };
    auto real = [&](int side, int v) {
        const int r = bRows ? m_wrapper.GetRealRowNum(side, v) : m_wrapper.GetRealColumnNum(side, v) + 1;
        return std::max(r, 0);
    };
    auto count = [&](int side) {
        return bRows ? static_cast<int>(m_wrapper.GetRealRowCount(side)) : m_wrapper.GetRealColumnCount(side);
    };
    for (merge_item& it : items) {
        if (it.btMergeType == VD_MERGE_DELETE) {
            it.from = real(0, it.from);
            it.to = real(0, it.to);
            it.begin = real(1, it.begin);
            it.end = real(1, it.end);
        } else {
            int* ranges[2][2] = {{&it.from, &it.to}, {&it.begin, &it.end}};
            for (int side = 0; side < 2; ++side) {
                int& a = *ranges[side][0];
                int& b = *ranges[side][1];
                while (a < last && kind(side, a) >= 2)
                    ++a;
                a = real(side, a);
                while (b > first && kind(side, b) >= 2)
                    --b;
                b = real(side, b);
                // No real item at the start: the block's place on this side is after its last real item.
                if (a == 0)
                    a = count(side) + 1;
            }
        }
        // The destination's range becomes exclusive bounds.
        int& srcFirst = m_bLeftToRight12 ? it.from : it.begin;
        int& srcLast = m_bLeftToRight12 ? it.to : it.end;
        int& dstLow = m_bLeftToRight12 ? it.begin : it.from;
        int& dstHigh = m_bLeftToRight12 ? it.end : it.to;
        const int F = dstLow, Lr = dstHigh;
        if (srcFirst > srcLast)
            srcFirst = 0;
        dstLow = F - 1;
        dstHigh = Lr + 1;
        if (it.btMergeType == VD_MERGE_INSERT_AFTER)
            dstLow = Lr;
        else if (it.btMergeType == VD_MERGE_INSERT_BEFORE)
            dstHigh = F;
        else if (it.btMergeType == VD_MERGE_DELETE) {
            srcFirst = 0;
            srcLast = 1;
            dstHigh = F + 1;
            continue;
        }
        if (dstLow > dstHigh)
            dstLow = 0;
        if (srcFirst > srcLast)
            srcLast = 0;
        (void)merge_mode;
    }
    return true;
}

CTableMerge::Bounds CTableMerge::BoundsOf(const merge_item& item) const
{
    Bounds b;
    b.first = m_bLeftToRight12 ? item.from : item.begin;
    b.last = m_bLeftToRight12 ? item.to : item.end;
    b.lower = m_bLeftToRight12 ? item.begin : item.from;
    b.upper = m_bLeftToRight12 ? item.end : item.to;
    return b;
}

std::vector<int> CTableMerge::SourceColumnsOfDestination() const
{
    const korta::TableData* src = m_wrapper.GetTableData(Source());
    const korta::TableData* dst = m_wrapper.GetTableData(Destination());
    std::vector<int> pairs;
    bool same = src->GetColumnCount() == dst->GetColumnCount() && src->Delimiter() == dst->Delimiter() &&
                src->Quote() == dst->Quote();
    for (int c = 0; c < dst->GetColumnCount(); ++c) {
        // Before a compare there is no pairing: columns stand opposite by their numbers.
        const int v = m_wrapper.IsInited() ? dst->GetVirtualColNumber(CELLCOORD{c, 0, true}) : c;
        const int s = !m_wrapper.IsInited() ? (c < src->GetColumnCount() ? c : -1)
                      : v >= 0                ? m_wrapper.GetRealColumnNum(Source(), v)
                                              : -1;
        pairs.push_back(s);
        same = same && s == c;
    }
    if (same)
        pairs.clear();
    return pairs;
}

int CTableMerge::SourceRowOpposite(int destinationRow) const
{
    const korta::TableData& src = *m_wrapper.GetTableData(Source());
    const korta::TableData& dst = *m_wrapper.GetTableData(Destination());
    if (destinationRow == 0)
        return src.HasHeaderRow() ? 0 : -1;
    // Before a compare there is no pairing: rows stand opposite by their numbers.
    if (!m_wrapper.IsInited())
        return destinationRow <= src.GetRowCount() ? destinationRow : -1;
    // A placeholder opposite has real number 0, which in first-row mode is the header row: none.
    const int real = src.RowMap().RealOf(dst.GetVirtualRowNumber(CELLCOORD{0, destinationRow, true}));
    return real > 0 ? real : -1;
}

std::string CTableMerge::PairedRowText(int sourceRow, const std::vector<int>& pairs) const
{
    const korta::TableData& src = *m_wrapper.GetTableData(Source());
    const korta::TableData& dst = *m_wrapper.GetTableData(Destination());
    korta::RowColDataA cells;
    src.GetRowA(CELLCOORD{0, sourceRow, true}, cells);
    // A row shorter than its table stays as short: the columns after its last cell get nothing, not even their
    // separators, those only the destination has too. A column only the destination has still gets its empty
    // cell before that, so that the cells after it keep their places.
    const std::size_t had = cells.cellList_.size();
    std::size_t end = pairs.size();
    if (had < static_cast<std::size_t>(src.GetColumnCount()))
        while (end > 0 && (pairs[end - 1] < 0 || static_cast<std::size_t>(pairs[end - 1]) >= had))
            --end;
    std::string text;
    for (std::size_t c = 0; c < end; ++c) {
        if (c > 0)
            text += dst.Delimiter();
        const int s = pairs[c];
        if (s >= 0 && static_cast<std::size_t>(s) < cells.cellList_.size())
            text += CellForDestination(cells.cellList_[static_cast<std::size_t>(s)], src, dst);
    }
    // The line end it came with, which WriteRows turns into the destination's.
    const std::string_view line = src.GetRow(sourceRow)->Current();
    const std::size_t body = line.find_last_not_of("\r\n");
    text += line.substr(body == std::string_view::npos ? 0 : body + 1);
    return text;
}

int CTableMerge::WriteRows(const Bounds& b, std::vector<std::string>& removed, const std::vector<std::string>* texts)
{
    korta::TableData* src = m_wrapper.GetTableData(Source());
    korta::TableData* dst = m_wrapper.GetTableData(Destination());
    // A file whose last row had no line end keeps ending without one when rows are put at its end.
    const korta::TableRow* last = dst->GetRowCount() > 0 ? dst->GetRow(dst->GetRowCount()) : nullptr;
    const bool endless = last && last->TerminatorLength() == 0;
    for (int n = b.upper - b.lower - 1; n > 0; --n) {
        const korta::TableRow* row = dst->GetRow(b.lower + 1);
        if (!row || b.lower + 1 > dst->GetRowCount())
            break;
        removed.emplace_back(row->Current());
        if (!dst->RemoveRow(CELLCOORD{0, b.lower + 1, true}, false))
            break;
    }
    int at = std::max(b.lower, 0) + 1;
    int inserted = 0;
    auto insert = [&](const std::string& line) {
        if (!dst->InsertRowText(at, line))
            return false;
        ++at;
        ++inserted;
        return true;
    };
    if (texts) {
        for (const std::string& line : *texts)
            if (!insert(line))
                break;
        return inserted;
    }
    if (b.first <= 0)
        return 0;
    const std::vector<int> pairs = SourceColumnsOfDestination();
    for (int r = b.first; r <= b.last; ++r) {
        const korta::TableRow* row = src->GetRow(r);
        if (!row)
            continue;
        std::string line = pairs.empty() ? std::string(row->Current()) : PairedRowText(r, pairs);
        // A file keeps the line ends it was read with: a row from the other side takes this side's, the other
        // side's last row (which may have none) too.
        const std::size_t body = line.find_last_not_of("\r\n");
        if (const std::string end = dst->UsualLineEnd(); !end.empty())
            line.replace(body + 1, std::string::npos, end);
        if (endless && at > dst->GetRowCount() && body != std::string::npos)
            line.erase(body + 1);
        if (!insert(line))
            break;
    }
    return inserted;
}

int CTableMerge::WriteColumns(const Bounds& b, std::vector<std::string>& removed,
                              const std::vector<std::string>* texts)
{
    korta::TableData* dst = m_wrapper.GetTableData(Destination());
    const int firstRow = dst->HasHeaderRow() ? 0 : 1;
    // A column's line cannot tell a cell a short row lacked from an empty one: undo puts such rows back whole.
    m_shortRowsWritten.clear();
    for (int r = firstRow; r <= dst->GetRowCount(); ++r) {
        const korta::TableRow* row = dst->GetRow(r);
        korta::RowColDataA cells;
        if (row && row->CellsCount() < dst->GetColumnCount() && dst->GetRowA(CELLCOORD{0, r, true}, cells))
            m_shortRowsWritten.push_back({r, std::move(cells.cellList_)});
    }
    // The replaced columns' lines are kept first; the columns go once the new ones are in, so that a row that
    // stops before them takes no empty cell there: it stays as short as it was.
    int replaced = 0;
    for (int n = b.upper - b.lower - 1; n > 0; --n, ++replaced) {
        const int c = b.lower + replaced; // from 0
        if (b.lower < 0 || c >= dst->GetColumnCount())
            break;
        // One cell for every row, an empty one where a short row has none: undo hands the cells out by rows.
        std::string line;
        for (int r = firstRow; r <= dst->GetRowCount(); ++r) {
            std::string cell;
            dst->GetCellTextA(r, c, cell);
            line += cell + dst->Delimiter();
        }
        if (!line.empty())
            removed.push_back(line + "\n");
    }
    const int inserted = InsertColumns(b, texts);
    for (const int at = std::max(b.lower, 0) + inserted; replaced > 0; --replaced)
        if (!dst->RemoveColumn(CELLCOORD{at, 0, true}, false))
            break;
    return inserted;
}

int CTableMerge::InsertColumns(const Bounds& b, const std::vector<std::string>* texts)
{
    korta::TableData* src = m_wrapper.GetTableData(Source());
    korta::TableData* dst = m_wrapper.GetTableData(Destination());
    const int firstRow = dst->HasHeaderRow() ? 0 : 1;
    int at = std::max(b.lower, 0);
    int inserted = 0;
    auto insert = [&](const korta::RowColDataA& cells) {
        const bool ok = at >= dst->GetColumnCount() ? dst->AppendColumn(cells)
                                                    : dst->InsertColumn(CELLCOORD{at, 0, true}, cells);
        if (ok) {
            ++at;
            ++inserted;
        }
        return ok;
    };
    if (texts) {
        for (const std::string& text : *texts)
            if (!dst->InsertColumnToTableAsString(at, true, text, dst->Delimiter()))
                break;
            else {
                ++at;
                ++inserted;
            }
        return inserted;
    }
    if (b.first <= 0)
        return 0;
    for (int column = b.first; column <= b.last; ++column) {
        // The source's cells go to the destination rows they stand opposite in the compared view.
        korta::RowColDataA cells;
        cells.bRow_ = false;
        for (int r = firstRow; r <= dst->GetRowCount(); ++r) {
            const int sr = SourceRowOpposite(r);
            std::string cell;
            if (sr >= 0)
                src->GetCellTextA(sr, column - 1, cell);
            cells.cellList_.push_back(CellForDestination(cell, *src, *dst));
        }
        if (!insert(cells))
            break;
    }
    return inserted;
}

bool CTableMerge::Record(unsigned char operation, const Bounds& b, int inserted, const merge_item& item,
                         std::vector<std::string>& removed, unsigned blockId)
{
    stUndoRedoData record;
    record.st_btOperation = operation;
    record.st_btFrame = static_cast<unsigned char>(Destination());
    record.uiBlockID = blockId;
    record.st_nActiveLineLeft = item.iActiveLineLeft;
    record.st_nActiveLineRight = item.iActiveLineRight;
    record.st_iRestoreFrom = std::max(b.lower, 0);
    record.st_iRestoreTo = std::max(b.lower, 0) + inserted;
    record.st_i64InsertFrom = std::max(b.lower, 0);
    record.st_i64InsertTo = b.upper > 0 ? b.upper - 1 : 0;
    const bool ok = m_undo.AddElement(record, removed, static_cast<int>(blockId), true);
    // A change that could not be undone is no merge: the table goes back as its undo would put it.
    if (!ok) {
        std::string block;
        for (const std::string& text : removed)
            block += text;
        Restore(record, std::move(block), m_shortRowsWritten);
    }
    removed.clear();
    // Without its record the list would be taken by the next column undo of a block under this id.
    if (ok && IsColumnOperation(operation))
        m_shortRows[blockId].push_back(std::move(m_shortRowsWritten));
    m_shortRowsWritten.clear();
    return ok;
}

bool CTableMerge::MergeBlocks(std::vector<merge_item>& items, bool bRows, unsigned char btMergeType)
{
    if (items.empty())
        return true;
    const unsigned blockId = m_undo.GetMergeUndoNextBlockID();
    std::vector<std::string> removed;
    int previousUpper = -1;
    // Every item names the destination as it was before the merge: the rows (columns) the items before it put
    // in, less those they took out, move where it lands, as in a line-mode merge.
    int offset = 0;
    const korta::TableData* dst = m_wrapper.GetTableData(Destination());
    const auto count = [&] { return bRows ? dst->GetRowCount() : dst->GetColumnCount(); };
    bool ok = true;
    for (const merge_item& item : items) {
        Bounds b = BoundsOf(item);
        // Items overlapping one merged already were merged with it.
        if (b.lower < previousUpper - 1 && btMergeType != VD_MERGE_DELETE)
            continue;
        previousUpper = b.upper;
        b.lower += offset;
        b.upper += offset;
        const int before = count();
        const int inserted = bRows ? WriteRows(b, removed, nullptr) : WriteColumns(b, removed, nullptr);
        ok = Record(bRows ? kTableUndoRowBlock : kTableUndoColumnBlock, b, inserted, item, removed, blockId) && ok;
        // Counted after the record: a change whose record failed has been taken back.
        offset += count() - before;
    }
    return ok;
}

bool CTableMerge::MergeRows(unsigned char btMergeType) { return MergeBlocks(m_rows, true, btMergeType); }

bool CTableMerge::MergeColumns(unsigned char btMergeType) { return MergeBlocks(m_columns, false, btMergeType); }

bool CTableMerge::MergeLines(std::vector<merge_item>& items, bool bRows, bool bFromEdit,
                             const std::vector<std::string>& texts)
{
    if (items.empty())
        return true;
    const unsigned blockId = m_undo.GetMergeUndoNextBlockID();
    std::vector<std::string> removed;
    bool ok = true;
    // Every item names the destination as it was before the merge: the rows (columns) the items before it
    // put in, less those they took out, move where it lands. The list runs top to bottom, so one running
    // offset places each; items aiming at one place go in one after the other.
    int offset = 0;
    for (const merge_item& item : items) {
        if (std::find(std::begin(kMergeTypes), std::end(kMergeTypes), item.btMergeType) == std::end(kMergeTypes))
            return false;
        // Real numbers here: the destination's rows from..to, the source's begin..end.
        Bounds b;
        b.first = item.begin;
        b.last = item.end;
        switch (item.btMergeType) {
        case VD_MERGE_INSERT_BEFORE:
            b.lower = item.from - 1;
            b.upper = item.from;
            break;
        case VD_MERGE_INSERT_AFTER:
            b.lower = item.to;
            b.upper = item.to + 1;
            break;
        default:
            b.lower = item.from - 1;
            b.upper = item.to + 1;
            break;
        }
        if (!bRows) {
            // Line-mode column items name real columns from 0 (a negative begin: no source); here they count
            // from 1.
            b.first = item.begin >= 0 ? item.begin + 1 : 0;
            b.last = item.end + 1;
            b.lower += 1;
            b.upper += 1;
        }
        b.lower += offset;
        b.upper += offset;
        const korta::TableData* dst = m_wrapper.GetTableData(Destination());
        const auto count = [&] { return bRows ? dst->GetRowCount() : dst->GetColumnCount(); };
        const int before = count();
        const int inserted = bRows ? WriteRows(b, removed, bFromEdit ? &texts : nullptr)
                                   : WriteColumns(b, removed, bFromEdit ? &texts : nullptr);
        ok = Record(bRows ? kTableUndoRowLines : kTableUndoColumnLines, b, inserted, item, removed, blockId) && ok;
        // Counted after the record: a change whose record failed has been taken back.
        offset += count() - before;
        if (bFromEdit)
            break;
    }
    return ok;
}

bool CTableMerge::MergeRows_LineMode(bool bFromEdit, const std::vector<std::string>& lstFromEdit)
{
    return MergeLines(m_rows, true, bFromEdit, lstFromEdit);
}

bool CTableMerge::MergeColumns_LineMode(bool bFromEdit, const std::vector<std::string>& lstFromEdit)
{
    return MergeLines(m_columns, false, bFromEdit, lstFromEdit);
}

bool CTableMerge::MergeCells()
{
    if (m_cells.empty())
        return true;
    korta::TableData* src = m_wrapper.GetTableData(Source());
    korta::TableData* dst = m_wrapper.GetTableData(Destination());
    const unsigned blockId = m_undo.GetMergeUndoNextBlockID();
    bool ok = true;
    for (const merge_item& item : m_cells) {
        const int sr = src->GetRealRowNumber(item.ccCellSrc), sc = src->GetRealColNumber(item.ccCellSrc);
        const int dr = dst->GetRealRowNumber(item.ccCellDst), dc = dst->GetRealColNumber(item.ccCellDst);
        std::string old, text = item.sFromEdit;
        // A row shorter than its table shows empty cells after its end: they can be merged like any other.
        if (dr < 1 || dc < 0 || dc >= dst->GetColumnCount() || !dst->GetRow(dr))
            continue;
        dst->GetCellTextA(dr, dc, old);
        if (!item.bFromEdit) {
            if (sr < 1 || sc < 0 || sc >= src->GetColumnCount() || !src->GetRow(sr))
                continue;
            text.clear();
            src->GetCellTextA(sr, sc, text);
        }
        // Either way a separator or line break in it must not cut the cell when the file is read again.
        text = item.bFromEdit ? TypedForDestination(text, *dst) : CellForDestination(text, *src, *dst);
        const int had = dst->GetRow(dr)->CellsCount();
        if (!dst->ReplaceCell(CELLCOORD{dc, dr, true}, text, 1))
            continue;
        // The old text always goes to the record, an empty one too: undo must be able to empty the cell again.
        stUndoRedoData record;
        record.st_btOperation = kTableUndoCell;
        record.st_btFrame = static_cast<unsigned char>(Destination());
        record.uiBlockID = blockId;
        record.ccRestoreTo = CELLCOORD{dc, dr, true};
        // A row the cell lengthened is cut back to the cells it had.
        record.st_iRestoreFrom = had <= dc ? had : 0;
        if (!m_undo.AddElement(record, {old + "\n"}, static_cast<int>(blockId), true)) {
            // Without its record the cell could not be undone: it goes back as its undo would put it.
            Restore(record, old + "\n", {});
            ok = false;
        }
    }
    return ok;
}

bool CTableMerge::MergeAcceptAll(unsigned char btSrcFile, unsigned char btDstFile)
{
    if (btSrcFile > 1 || btDstFile > 1 || btSrcFile == btDstFile)
        return false;
    m_bLeftToRight12 = btSrcFile == 0;
    korta::TableData* src = m_wrapper.GetTableData(btSrcFile);
    korta::TableData* dst = m_wrapper.GetTableData(btDstFile);
    const unsigned blockId = m_undo.GetMergeUndoNextBlockID();
    SideSettings& kept = m_acceptAllSettings[blockId];
    dst->GetDelimiterData(kept.delimiter, 0, nullptr);
    kept.byteOrderMark = dst->GetByteOrderMark();
    stDelimComment symbol;
    for (int kind = 0; kind < 3; ++kind)
        if (src->GetDelimiterData(symbol, kind, nullptr))
            dst->SetDelimiterData(symbol, kind);
    dst->SetByteOrderMark(src->GetByteOrderMark());
    const int had = dst->GetRowCount();
    Bounds b;
    b.first = src->GetRowCount() > 0 ? 1 : 0;
    b.last = src->GetRowCount();
    b.lower = 0;
    b.upper = had + 1;
    std::vector<std::string> removed;
    std::vector<std::string> lines;
    for (int r = 1; r <= src->GetRowCount(); ++r)
        lines.emplace_back(src->GetRow(r)->Current());
    const int inserted = WriteRows(b, removed, &lines);
    merge_item item;
    item.iActiveLineLeft = item.iActiveLineRight = 1;
    return Record(kTableUndoAcceptAll, b, inserted, item, removed, blockId);
}

bool CTableMerge::MakeUndoRedo(int& iActiveLineLeft, int& iActiveLineRight, unsigned char& btFrame,
                               unsigned char& btOperation)
{
    stUndoRedoData record;
    if (!m_undo.ExtractLastElement(record))
        return false;
    iActiveLineLeft = record.st_nActiveLineLeft;
    iActiveLineRight = record.st_nActiveLineRight;
    btFrame = record.st_btFrame;
    btOperation = record.st_btOperation;
    std::vector<ShortRow> shortRows;
    if (const auto kept = m_shortRows.find(record.uiBlockID);
        IsColumnOperation(record.st_btOperation) && kept != m_shortRows.end()) {
        shortRows = std::move(kept->second.back());
        kept->second.pop_back();
        if (kept->second.empty())
            m_shortRows.erase(kept);
    }
    if (!m_wrapper.GetTableData(record.st_btFrame))
        return false;
    if (record.st_i64InsertFrom < 0 || record.st_i64InsertTo < record.st_i64InsertFrom)
        return true;
    std::string block(static_cast<std::size_t>(record.st_i64InsertTo - record.st_i64InsertFrom), '\0');
    if (!block.empty() &&
        !m_undo.ReadFromUndoFile(static_cast<long>(record.st_i64InsertFrom), static_cast<unsigned long>(block.size()),
                                 reinterpret_cast<unsigned char*>(block.data())))
        return false;
    return Restore(record, std::move(block), shortRows);
}

bool CTableMerge::Restore(const stUndoRedoData& record, std::string block, const std::vector<ShortRow>& shortRows)
{
    korta::TableData* t = m_wrapper.GetTableData(record.st_btFrame);
    if (!t)
        return false;
    const int p = record.st_iRestoreFrom + 1;
    if (record.st_btOperation == kTableUndoAcceptAll) {
        const auto kept = m_acceptAllSettings.find(record.uiBlockID);
        if (kept != m_acceptAllSettings.end()) {
            t->SetDelimiterData(kept->second.delimiter, 0);
            t->SetByteOrderMark(kept->second.byteOrderMark);
            m_acceptAllSettings.erase(kept);
        }
    }
    if (IsRowOperation(record.st_btOperation)) {
        for (int n = record.st_iRestoreTo - record.st_iRestoreFrom; n > 0; --n)
            if (!t->RemoveRow(CELLCOORD{0, p, true}, false))
                break;
        int at = p;
        for (const std::string& line : t->SplitLines(block))
            if (t->InsertRowText(at, line))
                ++at;
        return true;
    }
    if (IsColumnOperation(record.st_btOperation)) {
        // Column numbers of the record count from 1.
        for (int n = record.st_iRestoreTo - record.st_iRestoreFrom; n > 0; --n)
            if (!t->RemoveColumn(CELLCOORD{p - 1, 0, true}, false))
                break;
        int at = p - 1;
        for (const std::string& line : t->SplitLines(block, false))
            if (t->InsertColumnToTableAsString(at, true, line, t->Delimiter()))
                ++at;
        for (const ShortRow& row : shortRows)
            t->SetCells(row.row, row.cells);
        return true;
    }
    if (record.st_btOperation == kTableUndoCell) {
        // The old text and the one line feed its record ends with: the text may hold line breaks of its own.
        if (!block.empty() && block.back() == '\n')
            block.pop_back();
        t->ReplaceCell(record.ccRestoreTo, block, 2);
        if (record.st_iRestoreFrom > 0)
            t->KeepCells(record.ccRestoreTo.nRow, static_cast<std::size_t>(record.st_iRestoreFrom));
    }
    return true;
}

void CTableMerge::ForgetUndo()
{
    // Block ids are given again once no record holds them: what a dropped block kept must go with it.
    std::set<unsigned> kept;
    for (const stUndoRedoData& record : m_undo.Records())
        kept.insert(record.uiBlockID);
    const auto dropped = [&](const auto& entry) { return kept.count(entry.first) == 0; };
    std::erase_if(m_acceptAllSettings, dropped);
    std::erase_if(m_shortRows, dropped);
}

bool CTableMerge::is_thereRow(int line_num, bool be) const
{
    return std::any_of(m_rows.begin(), m_rows.end(), [&](const merge_item& it) {
        return be ? it.begin <= line_num && line_num <= it.end : it.from <= line_num && line_num <= it.to;
    });
}
