// What the row and column passes of a table compare and their pairing read from the tables they compare.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Whether a text holds no CR, LF or backslash: its bytes are hashed as they stand.
inline bool TableTextPlain(std::string_view text)
{
    const char* p = text.data();
    const std::size_t n = text.size();
    std::size_t i = 0;
#if defined(__SSE2__)
    const __m128i cr = _mm_set1_epi8('\r'), lf = _mm_set1_epi8('\n'), backslash = _mm_set1_epi8('\\');
    for (; i + 16 <= n; i += 16) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        const __m128i hit = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(x, cr), _mm_cmpeq_epi8(x, lf)),
                                         _mm_cmpeq_epi8(x, backslash));
        if (_mm_movemask_epi8(hit) != 0)
            return false;
    }
#endif
    for (; i < n; ++i)
        if (p[i] == '\r' || p[i] == '\n' || p[i] == '\\')
            return false;
    return true;
}

// The hash the passes key an item's comparable text by, fed piece by piece: a text hashed in pieces (cell by
// cell) hashes as it does whole, and CR and LF are left out. Bytes go in eight at a time, a word a multiply:
// a byte a multiply bound the passes by the multiplies' latency.
class TableTextHasher {
public:
    // Bytes holding no CR or LF.
    void AddPlain(std::string_view bytes) { AddPlain(bytes.data(), bytes.size(), bytes.data() + bytes.size()); }
    // The same, where the bytes from `bytes` up to `readable` may be read (past the piece's end too): most
    // pieces are then read in one load.
    [[gnu::always_inline]] void AddPlain(const char* bytes, std::size_t n, const char* readable)
    {
        for (; n > 8; n -= 8, bytes += 8)
            TakeWord(Load8(bytes));
        if (n == 0)
            return;
        if (readable - bytes >= 8)
            Take(Load8(bytes) & (~std::uint64_t{0} >> (8 * (8 - n))), static_cast<unsigned>(n));
        else
            Take(LoadShort(bytes, n), static_cast<unsigned>(n));
    }
    // Any bytes: CR and LF are left out.
    void Add(std::string_view bytes)
    {
        std::size_t from = 0;
        for (std::size_t i = 0; i < bytes.size(); ++i)
            if (bytes[i] == '\r' || bytes[i] == '\n') {
                AddPlain(bytes.substr(from, i - from));
                from = i + 1;
            }
        AddPlain(bytes.substr(from));
    }
    // The two bytes "\|".
    [[gnu::always_inline]] void AddCellEnd()
    {
        Take(static_cast<std::uint64_t>('\\') | static_cast<std::uint64_t>('|') << 8, 2);
    }
    std::uint64_t Value() const { return Fold(m_h ^ m_pending, kFinal ^ m_fill); }

private:
    static constexpr std::uint64_t kStart = 0x243F6A8885A308D3ull, kMultiplier = 0x9E3779B97F4A7C15ull,
                                   kFinal = 0xC2B2AE3D27D4EB4Full;
    static std::uint64_t Fold(std::uint64_t a, std::uint64_t b)
    {
        const unsigned __int128 p = static_cast<unsigned __int128>(a) * b;
        return static_cast<std::uint64_t>(p) ^ static_cast<std::uint64_t>(p >> 64);
    }
    static std::uint64_t Load8(const char* p)
    {
        std::uint64_t v;
        std::memcpy(&v, p, 8);
        return v;
    }
    static std::uint32_t Load4(const char* p)
    {
        std::uint32_t v;
        std::memcpy(&v, p, 4);
        return v;
    }
    // n (1 to 7) bytes, the first lowest, reading none past them.
    static std::uint64_t LoadShort(const char* p, std::size_t n)
    {
        const auto* u = reinterpret_cast<const unsigned char*>(p);
        if (n >= 4)
            return Load4(p) | (static_cast<std::uint64_t>(Load4(p + n - 4)) >> (8 * (8 - n)) << 32);
        return u[0] | static_cast<std::uint64_t>(u[n / 2]) << (8 * (n / 2)) |
               static_cast<std::uint64_t>(u[n - 1]) << (8 * (n - 1));
    }
    // n (1 to 8) bytes packed in v, the first lowest. Without branches: whether a word fills up depends on every
    // piece before, which no predictor foresees.
    [[gnu::always_inline]] void Take(std::uint64_t v, unsigned n)
    {
        const std::uint64_t pending = m_pending | v << (8 * m_fill);
        const unsigned total = m_fill + n;
        const std::uint64_t full = std::uint64_t{0} - static_cast<std::uint64_t>(total >= 8);
        const std::uint64_t mixed = Fold(m_h ^ pending, kMultiplier);
        // The bytes of v that did not fit the word (none when it was empty before).
        const std::uint64_t rest = v >> 1 >> (8 * (8 - m_fill) - 1);
        m_h ^= (m_h ^ mixed) & full;
        m_pending = pending ^ ((pending ^ rest) & full);
        m_fill = total & 7;
    }

    // Eight bytes: the word fills up whatever it held.
    [[gnu::always_inline]] void TakeWord(std::uint64_t v)
    {
        m_h = Fold(m_h ^ (m_pending | v << (8 * m_fill)), kMultiplier);
        m_pending = v >> 1 >> (8 * (8 - m_fill) - 1);
    }

    std::uint64_t m_h = kStart;
    std::uint64_t m_pending = 0; // m_fill bytes waiting for a whole word
    unsigned m_fill = 0;
};

// The hash of a whole text, CR and LF left out.
inline std::uint64_t TableTextHash(std::string_view text)
{
    TableTextHasher h;
    h.Add(text);
    return h.Value();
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
// The bytes AppendTableItemPart appends for the cell into the hash.
inline void AddTableItemPart(TableTextHasher& h, std::string_view cell)
{
    std::size_t from = 0;
    for (std::size_t i = 0; i < cell.size(); ++i)
        if (cell[i] == '\\') {
            h.Add(cell.substr(from, i + 1 - from));
            h.AddPlain("\\");
            from = i + 1;
        }
    h.Add(cell.substr(from));
    h.AddCellEnd();
}

// An item's text, or its hash, built cell by cell: empty cells are held back until a cell with text follows, so
// an item that ends early (a short row of a ragged file, a column the last rows do not reach) and one that ends in
// empty cells read alike, as the grid shows them both.
struct TableItemParts {
    int heldEmpty = 0;
    TableTextHasher hash;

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
    void AddToHash(std::string_view cell)
    {
        if (Hold(cell))
            AddTableItemPart(hash, cell);
    }
    // A cell holding no CR, LF or backslash (TableTextPlain), whose bytes up to `readable` may be read.
    void AddPlainToHash(std::string_view cell, const char* readable)
    {
        if (Hold(cell)) {
            hash.AddPlain(cell.data(), cell.size(), readable);
            hash.AddCellEnd();
        }
    }
    // The bytes AddPlainToHash would hash for the cell, appended at `out` instead (which has room for them and
    // 16 bytes more: AppendRoom), where the cell's bytes up to `readable` may be read; answers the new end. Bytes
    // so joined are hashed in one piece, most of them a word at a time.
    std::size_t AppendRoom(std::string_view cell) const
    {
        return cell.empty() ? 0 : 2 * static_cast<std::size_t>(heldEmpty) + cell.size() + 18;
    }
    char* AppendPlain(char* out, std::string_view cell, const char* readable)
    {
        if (cell.empty()) {
            ++heldEmpty;
            return out;
        }
        for (; heldEmpty > 0; --heldEmpty, out += 2)
            std::memcpy(out, "\\|", 2);
        // Whole words copied: the room beyond takes what they carry past the cell.
        if (cell.size() <= 16 && readable - cell.data() >= 16) {
            std::memcpy(out, cell.data(), 16);
        } else {
            std::memcpy(out, cell.data(), cell.size());
        }
        out += cell.size();
        std::memcpy(out, "\\|", 2);
        return out + 2;
    }

private:
    // False for an empty cell, held back; before a cell with text the held ones go into the hash.
    bool Hold(std::string_view cell)
    {
        if (cell.empty()) {
            ++heldEmpty;
            return false;
        }
        for (; heldEmpty > 0; --heldEmpty)
            hash.AddCellEnd();
        return true;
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
