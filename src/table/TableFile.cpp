// A side's table read from delimited text (encoding, lines with their own terminators, cells at the delimiter)
// and written back in its own encoding, through a file beside the destination renamed over it.
#include "table/TableData.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <new>
#include <system_error>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <sys/stat.h>
#include <unistd.h>

#include <wx/filefn.h>
#include <wx/filename.h>

#include "foundation/encoding/EncodingTable.h"
#include "foundation/encoding/UnicodeConverter.h"
#include "foundation/files/AtomicFile.h"
#include "foundation/files/TextFormatDetector.h"
#include "foundation/services/CPData.h"
#include "foundation/encoding/Utf8Codec.h"
#include "foundation/files/TextFile.h"
#include "foundation/paths/NativePath.h"

namespace korta {

namespace {

// The line feeds among n bytes, sixteen bytes at a time.
std::size_t CountLineFeeds(const char* p, std::size_t n)
{
    std::size_t count = 0, i = 0;
#if defined(__SSE2__)
    // Each byte lane counts its own line feeds (a match is -1) for up to 255 blocks, then the lanes are summed:
    // no bit count per block, which without a popcount instruction is a library call.
    const __m128i lf = _mm_set1_epi8('\n');
    while (i + 16 <= n) {
        __m128i lanes = _mm_setzero_si128();
        for (int blocks = 0; blocks < 255 && i + 16 <= n; ++blocks, i += 16)
            lanes = _mm_sub_epi8(lanes,
                                 _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i)), lf));
        const __m128i sums = _mm_sad_epu8(lanes, _mm_setzero_si128());
        count += static_cast<std::size_t>(_mm_cvtsi128_si32(sums)) +
                 static_cast<std::size_t>(_mm_cvtsi128_si32(_mm_srli_si128(sums, 8)));
    }
#endif
    for (; i < n; ++i)
        count += p[i] == '\n' ? 1 : 0;
    return count;
}

// Bytes at the start of the text that decide the delimiter.
constexpr std::size_t kSniffWindow = 65535;
const char kUtf8Bom[] = "\xEF\xBB\xBF";

bool IsUtf16(unsigned cp) { return cp == ENC_UTF16LE || cp == ENC_UTF16BE; }

std::string Utf8Of(wchar_t c)
{
    std::string out;
    if (c && !vd::EncodeUtf8Strict(std::wstring(1, c), out))
        out.clear();
    return out;
}

// UTF-16 bytes from `from` on to UTF-8. Every character is kept: a U+FEFF past the byte-order mark is a cell's
// data and must save back.
bool Utf16ToUtf8(const std::string& bytes, std::size_t from, bool bigEndian, std::string& out)
{
    std::wstring wide;
    wide.reserve((bytes.size() - from) / 2);
    for (std::size_t i = from; i + 1 < bytes.size(); i += 2) {
        const auto lo = static_cast<unsigned char>(bytes[i + (bigEndian ? 1 : 0)]);
        const auto hi = static_cast<unsigned char>(bytes[i + (bigEndian ? 0 : 1)]);
        unsigned u = static_cast<unsigned>(hi) << 8 | lo;
        if (u >= 0xD800 && u < 0xDC00 && i + 3 < bytes.size()) {
            const auto lo2 = static_cast<unsigned char>(bytes[i + 2 + (bigEndian ? 1 : 0)]);
            const auto hi2 = static_cast<unsigned char>(bytes[i + 2 + (bigEndian ? 0 : 1)]);
            const unsigned u2 = static_cast<unsigned>(hi2) << 8 | lo2;
            if (u2 >= 0xDC00 && u2 < 0xE000) {
                u = 0x10000 + ((u - 0xD800) << 10) + (u2 - 0xDC00);
                i += 2;
            }
        }
        wide.push_back(static_cast<wchar_t>(u));
    }
    return vd::EncodeUtf8Strict(wide, out);
}

void AppendUtf16(std::string& out, const std::wstring& wide, bool bigEndian)
{
    auto unit = [&](unsigned u) {
        const char a = static_cast<char>(u & 0xFF), b = static_cast<char>(u >> 8);
        out.push_back(bigEndian ? b : a);
        out.push_back(bigEndian ? a : b);
    };
    for (wchar_t c : wide) {
        const auto u = static_cast<unsigned>(c);
        if (u >= 0x10000) {
            unit(0xD800 + ((u - 0x10000) >> 10));
            unit(0xDC00 + ((u - 0x10000) & 0x3FF));
        } else {
            unit(u);
        }
    }
}

// A code page's bytes to UTF-8; false when a byte sequence cannot be converted. hadMark tells whether the text
// began with a byte-order mark, which is not kept in out.
bool CodePageToUtf8(const std::string& bytes, unsigned cp, std::string& out, bool& hadMark)
{
    hadMark = false;
    if (bytes.empty()) {
        out.clear();
        return true;
    }
    std::wstring wide(bytes.size() + 1, L'\0');
    const int n = korta_util::vdMultiByteToWideChar(cp, 0, bytes.data(), static_cast<int>(bytes.size()), wide.data(),
                                                    static_cast<int>(wide.size()));
    if (n <= 0)
        return false;
    wide.resize(static_cast<std::size_t>(n));
    // A code page that carries a mark (UTF-32, GB18030) gives it as a leading U+FEFF; later ones are data.
    if (wide.front() == 0xFEFF) {
        wide.erase(wide.begin());
        hadMark = true;
    }
    return vd::EncodeUtf8Strict(wide, out);
}

// UTF-8 text to a code page; false when a character has no place in it (it would come back otherwise).
bool Utf8ToCodePage(const std::string& utf8, unsigned cp, std::string& out)
{
    std::wstring wide;
    if (!vd::DecodeUtf8Strict(utf8, wide))
        return false;
    if (wide.empty())
        return true;
    std::string bytes(wide.size() * 4 + 4, '\0');
    const int n = korta_util::vdWideCharToMultiByte(cp, 0, wide.data(), static_cast<int>(wide.size()), bytes.data(),
                                                    static_cast<int>(bytes.size()));
    if (n <= 0)
        return false;
    bytes.resize(static_cast<std::size_t>(n));
    std::wstring back(bytes.size() + 1, L'\0');
    const int m = korta_util::vdMultiByteToWideChar(cp, 0, bytes.data(), n, back.data(), static_cast<int>(back.size()));
    back.resize(static_cast<std::size_t>(std::max(m, 0)));
    if (back != wide)
        return false;
    out += bytes;
    return true;
}

// The end of the line that starts at `start`: the first CR or LF, or the end of the text.
std::size_t LineEnd(const std::string& t, std::size_t start)
{
    const char* p = t.data();
    const std::size_t n = t.size();
    // Two searches a window beat a byte walk even on short lines; windows keep a text with one kind of line
    // break from being searched to its end for the other at every line.
    for (std::size_t from = start; from < n;) {
        const std::size_t len = std::min<std::size_t>(n - from, 256);
        const void* lf = std::memchr(p + from, '\n', len);
        const std::size_t upTo = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - p) - from : len;
        if (const void* cr = std::memchr(p + from, '\r', upTo))
            return static_cast<std::size_t>(static_cast<const char*>(cr) - p);
        if (lf)
            return from + upTo;
        from += len;
    }
    return n;
}

// Where the row that starts at `start` ends: at its first line break outside a quoted cell. A quote opens a
// quoted cell only as the cell's first byte (a quote inside a plain cell, an inch mark say, is a character);
// inside, a doubled quote is one quote character and a single one closes the cell. A line break inside belongs
// to the cell. Quotes still open at the end of the text, or past the longest row, were no cell's: the row ends at
// its first line break then, as without quotes, so one stray quote cannot swallow the rest of the file.
std::size_t RowEnd(const std::string& t, std::size_t start, char quote, const std::string& delimiter,
                   std::size_t limit = kMaxRowLength)
{
    const char* p = t.data();
    const std::size_t n = t.size();
    // Most lines hold no quote at all: they end at their first line break.
    const std::size_t lineEnd = LineEnd(t, start);
    if (!std::memchr(p + start, quote, lineEnd - start))
        return lineEnd;
    // A row too long with the line breaks it reached over is its first line alone after all.
    const auto within = [&](std::size_t end) { return end - start + 2 > limit ? lineEnd : end; };
    bool cellStart = true;
    for (std::size_t i = start; i < n;) {
        const char c = p[i];
        if (c == '\r' || c == '\n')
            return within(i);
        if (cellStart && c == quote) {
            // The closing quote is looked for only as far as a row can reach.
            const std::size_t reach = n - start > limit ? start + limit : n;
            std::size_t j = i + 1;
            for (;;) {
                const void* hit = j < reach ? std::memchr(p + j, quote, reach - j) : nullptr;
                if (!hit)
                    return lineEnd;
                j = static_cast<std::size_t>(static_cast<const char*>(hit) - p);
                if (j + 1 < n && p[j + 1] == quote) {
                    j += 2;
                    continue;
                }
                break;
            }
            i = j + 1;
            cellStart = false;
            continue;
        }
        if (c == delimiter[0] && t.compare(i, delimiter.size(), delimiter) == 0) {
            i += delimiter.size();
            cellStart = true;
            continue;
        }
        cellStart = false;
        ++i;
    }
    return within(n);
}

} // namespace

std::vector<std::string> TableData::SplitLines(const std::string& text, bool bRows) const
{
    const bool quoted = m_quote.size() == 1 && m_comment.empty() && !m_delimiter.empty() &&
                        text.find(m_quote[0]) != std::string::npos;
    const std::size_t limit = bRows ? kMaxRowLength : text.size() + 2;
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = quoted ? RowEnd(text, start, m_quote[0], m_delimiter, limit) : LineEnd(text, start);
        if (end < text.size())
            end += text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1;
        lines.push_back(text.substr(start, end - start));
        start = end;
    }
    return lines;
}

const char* TableData::LoadErrorText(int code)
{
    switch (code) {
    case kLoadOk: return "";
    case kLoadNoConverter: return "The file's encoding cannot be converted.";
    case kLoadNoFile: return "The file cannot be read.";
    case kLoadOddUtf16: return "The Unicode file is badly formatted: it has an odd number of bytes.";
    case kLoadNoDelimiter: return "No field separator was given or found.";
    case kLoadBadSymbol: return "A character of the file cannot be converted to UTF-8.";
    case kLoadLineTooLong: return "A line of the file is longer than 65,535 bytes.";
    default: return "The file cannot be loaded.";
    }
}

int TableData::LoadTableDataFromFile(const CTextFile* pFile, stLoadTableParams& tlp)
{
    if (!pFile || tlp.wsOriginalName.empty())
        return kLoadNoFile;
    const std::wstring path = tlp.wsRealName.empty() ? pFile->GetFilePathNew(-1) : tlp.wsRealName;
    // The name's bytes by the program's own conversion, never the toolkit's (a start-up compare reads its files
    // while the toolkit's start installs a converter of its own) nor the locale's, in which the library converts a
    // wide path.
    const std::string native = korta_util::PathToNative(wxString(path));
    // A folder opens as a stream on this system and fails only when read.
    struct stat status {};
    if (::stat(native.c_str(), &status) != 0 || !S_ISREG(status.st_mode) || ::access(native.c_str(), R_OK) != 0)
        return kLoadNoFile;
    std::string bytes;
    try {
        std::ifstream in(native, std::ios::binary);
        if (!in)
            return kLoadNoFile;
        // The size the file tells is read straight into the text; whatever follows it (a file still growing, a
        // pipe that tells no size) in blocks to the end. No large block is taken and given back on the way: the
        // allocator would then keep later blocks of that size on its heap, where they leave holes.
        std::error_code sized;
        std::size_t have = 0;
        if (const auto size = std::filesystem::file_size(native, sized); !sized) {
            bytes.resize(static_cast<std::size_t>(size));
            for (std::streamsize got; have < bytes.size() &&
                                      (got = in.rdbuf()->sgetn(bytes.data() + have,
                                                               static_cast<std::streamsize>(bytes.size() - have))) > 0;)
                have += static_cast<std::size_t>(got);
        }
        bytes.resize(have);
        char block[64 * 1024];
        for (std::streamsize got; (got = in.rdbuf()->sgetn(block, sizeof block)) > 0;)
            bytes.append(block, static_cast<std::size_t>(got));
        if (in.bad())
            return kLoadNoFile;
    } catch (const std::exception&) {
        return kLoadNoFile;
    }
    if (tlp.wsRealName.empty())
        tlp.wsRealName = path;
    return LoadTableDataFromBytes(std::move(bytes), tlp);
}

int TableData::LoadTableDataFromBytes(const std::string& bytes, stLoadTableParams& tlp)
{
    return LoadTableDataFromBytes(std::string(bytes), tlp);
}

int TableData::LoadTableDataFromBytes(std::string&& bytes, stLoadTableParams& tlp)
{
    if (tlp.wsOriginalName.empty())
        return kLoadNoFile;
    // The encoding: a given one, else a byte-order mark, else UTF-16 as the text compare tells it without a
    // mark, else UTF-8 when the bytes are UTF-8, else the Western code page.
    unsigned cp = tlp.uiCodePage;
    std::size_t skip = 0;
    bool bom = false;
    if (bytes.compare(0, 3, kUtf8Bom) == 0 && (cp == 0 || cp == ENC_UTF8)) {
        cp = ENC_UTF8;
        skip = 3;
        bom = true;
    } else if (cp == 0 && bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
               static_cast<unsigned char>(bytes[1]) == 0xFE) {
        cp = ENC_UTF16LE;
    } else if (cp == 0 && bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFE &&
               static_cast<unsigned char>(bytes[1]) == 0xFF) {
        cp = ENC_UTF16BE;
    } else if (cp == 0) {
        const int utf16 = std::memchr(bytes.data(), 0, bytes.size())
                              ? CTextFormatDetector::DetectUTF16WithoutMark(
                                    reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size())
                              : 0;
        cp = utf16 == korta_util::kCTUtf16LE   ? ENC_UTF16LE
             : utf16 == korta_util::kCTUtf16BE ? ENC_UTF16BE
             : vd::IsStrictUtf8(bytes)         ? ENC_UTF8
                                               : ENC_WIN_1252;
    }
    if (IsUtf16(cp) && bytes.size() % 2 != 0)
        return kLoadOddUtf16;
    // Saved back in its own form: with a byte-order mark only when it had one.
    if (IsUtf16(cp))
        bom = bytes.compare(0, 2, cp == ENC_UTF16BE ? "\xFE\xFF" : "\xFF\xFE") == 0;

    std::string converted;
    std::string* text = &bytes;
    try {
        if (IsUtf16(cp)) {
            if (!Utf16ToUtf8(bytes, bom ? 2 : 0, cp == ENC_UTF16BE, converted))
                return kLoadBadSymbol;
            text = &converted;
        } else if (cp != ENC_UTF8) {
            if (!CodePageToUtf8(bytes, cp, converted, bom))
                return kLoadBadSymbol;
            text = &converted;
        }
    } catch (const std::bad_alloc&) {
        return -2;
    }
    tlp.uiCodePage = cp;
    tlp.iEncodingType = cp == ENC_UTF8 ? kEncUtf8 : cp == ENC_UTF16LE ? kEncUtf16LE
                                                  : cp == ENC_UTF16BE ? kEncUtf16BE : kEncAnsi;

    // The delimiter: given, TAB for a spreadsheet's text, else the most frequent candidate.
    std::string delimiter;
    if (tlp.wcDelimiterSymbol)
        delimiter = Utf8Of(tlp.wcDelimiterSymbol);
    else if (tlp.iNonTXTFile & 0x02)
        delimiter = "\t";
    else {
        const std::size_t window = std::min(text->size() - std::min(text->size(), skip), kSniffWindow);
        const unsigned char guess = korta_util::GetPossibleDelimiter(
            reinterpret_cast<const unsigned char*>(text->data() + skip), static_cast<int>(window), false);
        if (guess)
            delimiter.assign(1, static_cast<char>(guess));
    }
    if (delimiter.empty())
        return kLoadNoDelimiter;

    Clear();
    m_delimiter = delimiter;
    m_quote = Utf8Of(tlp.wcQuoteSymbol);
    m_comment = Utf8Of(tlp.wcCommentSymbol);
    m_wsTempName = tlp.wsOriginalName;
    m_wsRealName = tlp.wsRealName;
    m_iFirstRowMode = tlp.iFirstRowMode;
    m_ucByteOrderMark = bom ? 1 : 0;
    m_uiCodePage = cp;
    m_iEncodingType = tlp.iEncodingType;
    int result = kLoadOk;
    const std::uint64_t totalLength = bytes.size();
    try {
        // The rows show stretches of this text rather than keeping copies of their lines.
        auto loaded = std::make_shared<const std::string>(std::move(*text));
        m_loadedText = loaded;
        m_cellArena = std::make_shared<CellArena>();
        CellArena* arena = m_cellArena.get();
        if (text != &bytes)
            std::string().swap(bytes);
        if (!HasHeaderRow()) {
            TableRow slot;
            slot.ucDiff = 2;
            slot.ucReserved = kRowZeroSlot;
            m_Rows.push_back(std::move(slot));
        }
        const std::string& t = *loaded;
        // Rows reach over line breaks only inside quoted cells; a text without a quote is cut at every break.
        // Comments end the cutting of a line, so with a comment symbol every line break ends its row.
        const bool quoteCut = !m_quote.empty() && t.find(m_quote[0], std::min(skip, t.size())) != std::string::npos;
        const bool quoted = quoteCut && m_quote.size() == 1 && m_comment.empty();
        // One row a line: counting the line feeds first spares the rows' moves while the list grows.
        const std::size_t from = std::min(skip, t.size());
        const std::size_t lines = CountLineFeeds(t.data() + from, t.size() - from);
        m_Rows.reserve(m_Rows.size() + lines + 1);
        std::size_t start = skip;
        long long lineNumber = 0;
        while (start < t.size()) {
            std::size_t end = quoted ? RowEnd(t, start, m_quote[0], m_delimiter) : LineEnd(t, start);
            std::uint8_t terminator = 0;
            std::size_t next;
            if (end == t.size()) {
                end = next = t.size();
            } else if (t[end] == '\r' && end + 1 < t.size() && t[end + 1] == '\n') {
                terminator = kRowEndsCR | kRowEndsLF;
                next = end + 2;
            } else {
                terminator = t[end] == '\r' ? kRowEndsCR : kRowEndsLF;
                next = end + 1;
            }
            ++lineNumber;
            TableRow row;
            row.text.Refer(std::string_view(t).substr(start, next - start));
            // Only a row holding a quote needs the quote-aware cut.
            const bool rowQuoted = quoteCut && std::memchr(t.data() + start, m_quote[0], end - start) != nullptr;
            if (!CutLine(row, terminator, lineNumber, rowQuoted, arena)) {
                tlp.iLongLine = lineNumber;
                result = kLoadLineTooLong;
                break;
            }
            if (lineNumber == 1 && HasHeaderRow()) {
                row.ucDiff = 2;
                row.ucReserved = kRowZeroSlot;
            }
            m_Rows.push_back(std::move(row));
            start = next;
        }
        // A header row is row 0 even of a text without a line: an empty line, one empty cell.
        if (HasHeaderRow() && m_Rows.empty() && result == kLoadOk) {
            TableRow row;
            CutLine(row, 0, 1, false, arena);
            row.ucDiff = 2;
            row.ucReserved = kRowZeroSlot;
            m_Rows.push_back(std::move(row));
        }
    } catch (const std::bad_alloc&) {
        result = 88;
    }
    m_ucConvertToUTF8 = 0;
    m_ui64TotalLength = totalLength;
    return result;
}

// Every cell of a load passes here: the column's record is there already but for the first row's cells.
inline void TableData::AddColumnStats(std::size_t index, std::uint64_t length, long long rowNumber)
{
    if (index >= m_Columns.size()) {
        AddColumn(index, length, rowNumber);
        return;
    }
    TableColumn& col = m_Columns[index];
    if (length > col.ulMaxLength) {
        col.ulMaxLength = length;
        col.ulMaxRowNum = static_cast<std::uint64_t>(rowNumber);
    }
    col.ulTotalColLength += length;
}

bool TableData::CutLine(TableRow& row, std::uint8_t terminator, long long rowNumber, bool quoteAware,
                       CellArena* arena)
{
    const std::string_view t = row.text.View();
    if (t.size() > kMaxRowLength)
        return false;
    row.ucRowDataNew = terminator;
    const std::size_t body = t.size() - row.TerminatorLength();
    const std::string& d = m_delimiter;
    bool inQuotes = false, inComment = false;
    std::size_t cellStart = 0;
    std::vector<std::uint16_t>& cells = m_cutCells;
    cells.clear();
    auto record = [&](std::size_t endWithDelimiter) {
        cells.push_back(static_cast<std::uint16_t>(cellStart));
        AddColumnStats(cells.size() - 1, endWithDelimiter - cellStart, rowNumber);
        cellStart = endWithDelimiter;
    };
    row.ucDelimiterLength = static_cast<std::uint8_t>(d.size() & 0x7);
    const bool quotes = quoteAware && !m_quote.empty();
    if (!quotes && m_comment.empty()) {
        // Only the delimiter matters. Cells are short: a scan of the row, not a search call a cell.
        if (d.size() == 1) {
            const char* p = t.data();
            const char delimiter = d[0];
            std::size_t i = 0;
            bool full = false;
#if defined(__SSE2__)
            // Sixteen bytes at a time: a mask of the delimiters among them, taken in order.
            const __m128i wanted = _mm_set1_epi8(delimiter);
            for (; !full && i + 16 <= body; i += 16) {
                auto found = static_cast<unsigned>(_mm_movemask_epi8(
                    _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i)), wanted)));
                for (; found != 0; found &= found - 1) {
                    if (cells.size() + 1 >= kMaxCells) {
                        full = true;
                        break;
                    }
                    record(i + static_cast<std::size_t>(__builtin_ctz(found)) + 1);
                }
            }
#endif
            for (; !full && i < body; ++i) {
                if (p[i] != delimiter)
                    continue;
                if (cells.size() + 1 >= kMaxCells)
                    break;
                record(i + 1);
            }
            record(body);
            row.cells.Assign(cells, arena);
            return true;
        }
        for (std::size_t i = 0; i < body;) {
            const void* hit = std::memchr(t.data() + i, d[0], body - i);
            if (!hit || cells.size() + 1 >= kMaxCells)
                break;
            i = static_cast<std::size_t>(static_cast<const char*>(hit) - t.data());
            if (t.compare(i, d.size(), d) != 0) {
                ++i;
                continue;
            }
            record(i + d.size());
            i += d.size();
        }
        record(body);
        row.cells.Assign(cells, arena);
        return true;
    }
    // Only bytes that start a delimiter, a quote or a comment change anything: the others are passed over in
    // runs (the cell limit can only be reached at a delimiter).
    const std::array<bool, 256>& special = CutBytes(quotes);
    const auto* bytes = reinterpret_cast<const unsigned char*>(t.data());
    for (std::size_t i = 0; i < body; ++i) {
        while (i < body && !special[bytes[i]])
            ++i;
        if (i >= body || cells.size() + 1 >= kMaxCells)
            break;
        const char c = t[i];
        if (!m_comment.empty() && c == m_comment[0]) {
            inComment = true;
            continue;
        }
        if (inComment)
            continue;
        // As the loader finds a row's end: a quote opens a quoted cell only as its first byte, a doubled one
        // inside stays in it, a single one closes it.
        if (inQuotes) {
            if (c == m_quote[0]) {
                if (i + 1 < body && t[i + 1] == m_quote[0])
                    ++i;
                else
                    inQuotes = false;
            }
            continue;
        }
        if (quotes && c == m_quote[0] && i == cellStart) {
            inQuotes = true;
            continue;
        }
        if (c != d[0] || t.compare(i, d.size(), d) != 0)
            continue;
        record(i + d.size());
        i += d.size() - 1;
    }
    record(body);
    row.cells.Assign(cells, arena);
    return true;
}

const std::array<bool, 256>& TableData::CutBytes(bool quotes)
{
    const std::string* symbols[3] = {&m_delimiter, quotes ? &m_quote : nullptr, &m_comment};
    std::uint32_t key = 0;
    for (int k = 0; k < 3; ++k)
        if (symbols[k] && !symbols[k]->empty())
            key |= (0x100u | static_cast<unsigned char>((*symbols[k])[0])) << (9 * k);
    if (key != m_cutBytesKey) {
        m_cutBytes.fill(false);
        for (const std::string* s : symbols)
            if (s && !s->empty())
                m_cutBytes[static_cast<unsigned char>((*s)[0])] = true;
        m_cutBytesKey = key;
    }
    return m_cutBytes;
}

void TableData::AddColumn(std::size_t index, std::uint64_t length, long long rowNumber)
{
    TableColumn col;
    col.ulMaxLength = col.ulTotalColLength = length;
    col.ulMaxRowNum = static_cast<std::uint64_t>(rowNumber);
    col.iColRealNum = static_cast<std::int32_t>(index);
    col.ulVirtualNum = index;
    m_Columns.push_back(col);
}

bool TableData::SaveToBytes(std::string& out) const
{
    out.clear();
    const bool utf16 = IsUtf16(m_uiCodePage);
    const bool bigEndian = m_uiCodePage == ENC_UTF16BE;
    if (m_ucByteOrderMark && utf16)
        out += bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    else if (m_ucByteOrderMark && (m_uiCodePage == ENC_UTF8 || m_uiCodePage == 0))
        out += kUtf8Bom;
    else if (m_ucByteOrderMark && !Utf8ToCodePage(kUtf8Bom, m_uiCodePage, out))
        return false;
    std::string line;
    for (int r = HasHeaderRow() ? 0 : 1; r <= GetRowCount(); ++r) {
        const TableRow& row = m_Rows[static_cast<std::size_t>(r)];
        line.clear();
        const std::vector<std::string> cells = CellsOf(row);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (i)
                line += m_delimiter;
            line += cells[i];
        }
        if (row.ucRowDataNew & kRowEndsCR)
            line += '\r';
        if (row.ucRowDataNew & kRowEndsLF)
            line += '\n';
        if (utf16) {
            std::wstring wide;
            if (!vd::DecodeUtf8Strict(line, wide))
                return false;
            AppendUtf16(out, wide, bigEndian);
        } else if (m_uiCodePage == ENC_UTF8 || m_uiCodePage == 0) {
            out += line;
        } else if (!Utf8ToCodePage(line, m_uiCodePage, out)) {
            return false;
        }
    }
    return true;
}

bool TableData::SaveTableDataToFile(const stSaveTableParams& tsp, std::wstring* pError)
{
    auto fail = [pError](const wxString& why) {
        if (pError)
            *pError = why.ToStdWstring();
        return false;
    };
    const wxString dest(tsp.wsDestinationName);
    if (dest.empty())
        return fail("No file to save to.");
    // Marked read-only by its mode bits, which even a user allowed to write anywhere respects here.
    std::error_code ec;
    const auto perms = std::filesystem::status(dest.ToStdString(wxConvFile), ec).permissions();
    const auto writable = std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                          std::filesystem::perms::others_write;
    if (wxFileName::FileExists(dest) && (!wxFileName::IsFileWritable(dest) || (!ec && (perms & writable) == std::filesystem::perms::none))) {
        wxString m = "The file %FILENAME% is read only.\nPlease enter another name or check file locking.";
        m.Replace("%FILENAME%", dest);
        return fail(m);
    }
    SaveAndValidateChanges();
    if (GetRowCount() == 0)
        return fail("The table has no rows to save.");
    std::string bytes;
    if (!SaveToBytes(bytes))
        return fail("FromUTF8_Convertor \nCannot convert a symbol !");
    // The new text goes beside the old file and replaces it in one rename: a write cut short (a full disk)
    // leaves the old file whole, where writing over it would leave half of each.
    korta_util::AtomicFile out(dest.Left(4095), true);
    if (!out.Open()) {
        wxFileName::Mkdir(wxFileName(dest).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        if (!out.Open())
            return fail("Cannot save file! It may be locked by another application. Please close file and try again.");
    }
    if (!out.Write(bytes.data(), bytes.size()) || !out.Commit(-1, false))
        return fail("FromUTF8_Convertor \nCannot write to destination file !");
    return true;
}

} // namespace korta
