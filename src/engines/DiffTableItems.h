// What the row and column passes of a table compare and their pairing read from the tables they compare.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A UTF-8 text with every letter lowered, beyond ASCII too: how a case-blind table compare sees cells.
std::string LowerUtf8(const std::string& text);

// The hash the column pass keys a column's text by: a byte-wise hash with CR and LF left out, so a text hashed
// piece by piece (cell by cell) hashes as it does whole.
constexpr std::uint64_t kTableTextHashStart = 14695981039346656037ull;
inline std::uint64_t TableTextHash(std::uint64_t h, std::string_view piece)
{
    for (const char c : piece)
        if (c != '\r' && c != '\n')
            h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return h;
}

// An item's text is its cells one after the other, each with its backslashes doubled and followed by "\|":
// cells that only join alike ("a" "bc" and "ab" "c") make different texts.
inline void AppendTableItemPart(std::string& text, std::string_view cell)
{
    // Cells are short: a byte walk, not a search call a cell.
    std::size_t from = 0;
    for (std::size_t i = 0; i < cell.size(); ++i)
        if (cell[i] == '\\') {
            text.append(cell.data() + from, i + 1 - from);
            text += '\\';
            from = i + 1;
        }
    text.append(cell.data() + from, cell.size() - from);
    text += "\\|";
}
// TableTextHash of the bytes AppendTableItemPart appends for the cell.
inline std::uint64_t TableItemPartHash(std::uint64_t h, std::string_view cell)
{
    for (const char c : cell) {
        if (c == '\r' || c == '\n')
            continue;
        h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        if (c == '\\')
            h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    }
    return TableTextHash(h, "\\|");
}

// An item's text, or its hash, built cell by cell: empty cells are held back until a cell with text follows, so
// an item that ends early (a short row of a ragged file, a column the last rows do not reach) and one that ends in
// empty cells read alike, as the grid shows them both.
struct TableItemParts {
    int heldEmpty = 0;

    void Add(std::string& text, std::string_view cell)
    {
        if (cell.empty()) {
            ++heldEmpty;
            return;
        }
        for (; heldEmpty > 0; --heldEmpty)
            AppendTableItemPart(text, {});
        AppendTableItemPart(text, cell);
    }
    std::uint64_t AddToHash(std::uint64_t h, std::string_view cell)
    {
        if (cell.empty()) {
            ++heldEmpty;
            return h;
        }
        for (; heldEmpty > 0; --heldEmpty)
            h = TableItemPartHash(h, {});
        return TableItemPartHash(h, cell);
    }
};

class DiffTableItems {
public:
    virtual ~DiffTableItems() = default;
    // The row's current text, real numbering: the edited text when the row was edited in place, else the
    // text as loaded. False when the side has no such row.
    virtual bool GetRowData(unsigned char side, int row, std::string& text) const = 0;
    // The same text where the tables keep it, for reads that only look while the tables stay as they are; false
    // when they hand out no such view (the reader then copies the text through GetRowData).
    virtual bool GetRowView(unsigned char /*side*/, int /*row*/, std::string_view& /*text*/) const { return false; }
    // The column's cells of rows iStartRow to iEndRow, each with its delimiter, real column numbers. A start
    // below 1 means row 0 when the side is in first-row mode, else row 1; an end below 1 or beyond the row
    // count means the last row, but an end of 0 in first-row mode means the header row alone.
    virtual bool GetColumnTextA(unsigned char side, int column, int iStartRow, int iEndRow,
                                std::string& text) const = 0;
    // The side's row 0 is a header row.
    virtual bool GetFirstRowMode(unsigned char side) const = 0;
    // The table compare ignores case: texts are measured with their letters lowered.
    virtual bool IgnoreCase() const = 0;
    // Items of a pass: rows 1 to the count, or columns 0 to the count less one.
    virtual int GetItemCount(unsigned char side, bool bColumns) const = 0;
    // The text a pass hashes: a row's cells left to right or a column's cells top to bottom, each as
    // TableItemParts adds it, with ignored columns or rows and cells holding the ignore-cells text left out. False
    // when the item cannot be read (the side's items end there).
    virtual bool GetItemText(unsigned char side, bool bColumns, int item, std::string& text) const = 0;
    // Every column's item text hashed by TableTextHash in one walk over the side's rows, for a pass that needs
    // no text but on a hash match. False when the options call for each text to be built (lowered letters,
    // ignored rows or cells) or the side has no rows: the pass then builds them.
    virtual bool GetColumnHashes(unsigned char /*side*/, std::vector<std::uint64_t>& /*hashes*/) const { return false; }
    // Every row's item text hashed by TableTextHash straight from its cells, rows 1 to the count. False when the
    // options call for each text to be built (lowered letters): the pass then builds them.
    virtual bool GetRowHashes(unsigned char /*side*/, std::vector<std::uint64_t>& /*hashes*/) const { return false; }
    // True when item itemA of sideA and item itemB of sideB are known to have the same text without building
    // either (false tells nothing: the pass then builds and compares both).
    virtual bool ItemsKnownAlike(unsigned char /*sideA*/, bool /*bColumns*/, int /*itemA*/, unsigned char /*sideB*/,
                                 int /*itemB*/) const
    {
        return false;
    }
    // The item is listed whole in the ignore-rows or ignore-columns option.
    virtual bool IsItemIgnored(unsigned char side, bool bColumns, int item) const = 0;
};
