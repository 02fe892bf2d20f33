// The item hashes of a table pass taken straight from the cells: every column's in one walk over the rows, and
// every row's. Cells without CR, LF or backslashes, the usual kind, go into the hash as they stand.
#include <algorithm>
#include <string_view>
#include <vector>

#include "table/TableWrapper.h"

bool CTableWrapper::GetColumnHashes(unsigned char side, std::vector<std::uint64_t>& hashes) const
{
    const korta::TableData* t = GetTableData(side);
    // Lowered letters, ignored rows and ignored cells change what a column's text holds: those are built.
    if (!t || IgnoreCase() || !m_ignoreCell.psData.empty() || !m_ignoreRows[side].empty())
        return false;
    const std::size_t columns = static_cast<std::size_t>(std::max(t->GetColumnCount(), 0));
    std::vector<TableItemParts> parts(columns);
    // Each column's bytes are joined in a piece of its own and hashed a piece at a time; a cell too long for its
    // piece goes into the hash as it is.
    const std::size_t room = std::clamp<std::size_t>(columns ? (std::size_t{1} << 16) / columns : 0, 64, 512);
    std::vector<char> pieces(columns * room);
    std::vector<std::size_t> filled(columns, 0);
    const auto flush = [&](std::size_t c) {
        char* piece = pieces.data() + c * room;
        parts[c].hash.AddPlain(piece, filled[c], piece + room);
        filled[c] = 0;
    };
    const bool any = t->ForEachColumnRow(
        [&](const std::string_view* cells, const char* adds, std::string_view text, const char* readable) {
            const bool plain = TableTextPlain(text);
            for (std::size_t c = 0; c < columns; ++c) {
                if (!adds[c])
                    continue;
                const std::size_t need = parts[c].AppendRoom(cells[c]);
                if (!plain || filled[c] + need > room)
                    flush(c);
                if (!plain) {
                    parts[c].AddToHash(cells[c]);
                } else if (need > room) {
                    parts[c].AddPlainToHash(cells[c], readable);
                } else {
                    char* piece = pieces.data() + c * room;
                    filled[c] =
                        static_cast<std::size_t>(parts[c].AppendPlain(piece + filled[c], cells[c], readable) - piece);
                }
            }
        });
    for (std::size_t c = 0; c < columns; ++c)
        flush(c);
    hashes.resize(columns);
    std::transform(parts.begin(), parts.end(), hashes.begin(), [](const TableItemParts& p) { return p.hash.Value(); });
    return any;
}

bool CTableWrapper::GetRowHashes(unsigned char side, std::vector<std::uint64_t>& hashes) const
{
    const korta::TableData* t = GetTableData(side);
    // Lowered letters change what is hashed: those texts are built.
    if (!t || IgnoreCase())
        return false;
    const korta::stIgnoreCellData* cell = m_ignoreCell.psData.empty() ? nullptr : &m_ignoreCell;
    const int rows = t->GetRowCount();
    hashes.assign(static_cast<std::size_t>(std::max(rows, 0)), 0);
    std::vector<char> joined;
    for (int r = 1; r <= rows; ++r) {
        const korta::TableRow* row = t->GetRow(r);
        const std::string_view text = row ? row->Current() : std::string_view();
        const char* readable = text.data() + text.size();
        // A row without CR, LF or backslashes (its terminator aside) has its cells joined as they stand and
        // hashed in one piece; any other is hashed cell by cell.
        const bool plain = row && TableTextPlain(text.substr(0, text.size() - std::min<std::size_t>(
                                                                             row->TerminatorLength(), text.size())));
        TableItemParts parts;
        bool read = false;
        if (plain) {
            joined.resize(std::max(joined.size(), 3 * text.size() + 32));
            char* end = joined.data();
            read = t->GetRowCells(r, m_skipColumns[side], cell,
                                  [&](std::string_view c) { end = parts.AppendPlain(end, c, readable); });
            parts.hash.AddPlain(joined.data(), static_cast<std::size_t>(end - joined.data()),
                                joined.data() + joined.size());
        } else {
            read = t->GetRowCells(r, m_skipColumns[side], cell, [&](std::string_view c) { parts.AddToHash(c); });
        }
        if (!read)
            return false;
        hashes[static_cast<std::size_t>(r - 1)] = parts.hash.Value();
    }
    return true;
}
