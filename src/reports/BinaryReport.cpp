// Binary rows on the page: a byte differs by the two files' bytes in a fast compare and by the compare's marks
// in a smart one; the hex texts' separators are marked only between two differing bytes, so that a run of
// them is one span and a lone byte's span holds its two digits.
#include "reports/BinaryReport.h"

#include <algorithm>
#include <vector>

#include <wx/string.h>

#include "engines/BinaryFile.h"
#include "engines/BinaryResultWrapper.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/compare/PaneNumbers.h"
#include "reports/HtmlEscape.h"
#include "reports/HtmlReport.h"
#include "reports/ReportFile.h"
#include "reports/ReportProgress.h"
#include "session/CompareSession.h"
#include "session/SessionDetails.h"

namespace {

// Turns a binary compare session into an HTML table in two stages. BinaryReportOf copies the
// session's settings, names and row counts into a plain struct, and CreateBinResult walks the rows
// from it. For each row and side, SideCells gets one flag per byte from DifferingBytes, stretches
// the flags to fit the hex text, and lets Marked wrap the flagged runs. The struct only borrows
// the session and wrapper pointers, so both must outlive the writing.
constexpr int kHexCharsPerByte = 3;
constexpr std::size_t kMaxTextChars = 250;
constexpr int kDecimal = 10, kHexadecimal = 16;
constexpr const char* kSepar = "        <td class=\"separ\"></td>\r\n";
// Holds the same five cells in the same order as SideCells writes, so that the other side's
// columns stay in line once this side has run out of rows.
constexpr const char* kEmptySide = "        <td class=\"ln\"></td>\r\n        <td class=\"data\"></td>\r\n"
                                   "        <td class=\"separ\"></td>\r\n        <td class=\"data\"></td>\r\n"
                                   "        <td class=\"separ\"></td>\r\n";

// Whether each byte of row `row` of `side` differs.
std::vector<bool> DifferingBytes(const stBinaryReport& r, std::int64_t row, int side)
{
    std::vector<bool> out;
    vdxBinaryResultWrapper& w = *r.wrapper;
    // One flag per mark character. Null marks give an empty list, which Marked reads as no
    // difference at all.
    if (r.smart) {
        const wchar_t* marks = w.GetFieldString(row, static_cast<unsigned char>(side));
        for (const wchar_t* m = marks; m && *m; ++m)
            out.push_back(r.bothLoaded && *m == L'!');
        return out;
    }
    const unsigned char* own = nullptr;
    const std::size_t n = w.GetRowBytes(row, static_cast<unsigned char>(side), own);
    // Copied before the second GetRowBytes call, so the comparison does not rely on the first
    // pointer outliving that call.
    const std::vector<unsigned char> mine(own, own + n);
    const unsigned char* theirs = nullptr;
    const std::size_t m = w.GetRowBytes(row, static_cast<unsigned char>(1 - side), theirs);
    // With 16 bytes here and 10 opposite, bytes 0 to 9 are compared and 10 to 15 take bothLoaded,
    // which BinaryReportOf has already cleared for an always-matching result.
    for (std::size_t i = 0; i < n; ++i)
        out.push_back(i >= m ? r.bothLoaded : !r.alwaysMatching && mine[i] != theirs[i]);
    return out;
}

// The text in runs, the differing ones in spans.
std::string Marked(const std::wstring& text, const std::vector<bool>& differs, bool characters)
{
    std::string out;
    out.reserve(text.size() + 16);
    const HtmlPlainBytes& plain = PlainHtmlBytes();
    bool open = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Text beyond the end of the flags counts as unchanged, so the two lengths need not agree.
        const bool changed = i < differs.size() && differs[i];
        if (changed != open) {
            out += changed ? "<span class=\"text_diff diff_bin\">" : "</span>";
            open = changed;
        }
        const wchar_t c = text[i];
        if (characters && (c == 0 || c == L'\t' || c == L'\n' || c == L'\r' || c == L' '))
            out += "&nbsp;";
        else if (c > 0 && c < 0x80 && plain[static_cast<std::size_t>(c)])
            // Hex digits and most characters: as they are, with no string of their own per byte.
            out += static_cast<char>(c);
        else
            out += HtmlEscapeUtf8(ReportUtf8(wxString(c)));
    }
    // A run that reaches the end of the text has no later change to close its span.
    if (open)
        out += "</span>";
    return out;
}

std::string SideCells(const stBinaryReport& r, std::int64_t row, int side)
{
    vdxBinaryResultWrapper& w = *r.wrapper;
    const unsigned char s = static_cast<unsigned char>(side);
    std::string out = "        <td class=\"ln\">";
    if (const wchar_t* addr = w.GetAddr(row, s, r.decimal ? kDecimal : kHexadecimal))
        out += HtmlEscapeUtf8(ReportUtf8(addr));
    out += "</td>\r\n";
    const std::vector<bool> bytes = DifferingBytes(r, row, side);
    // Each byte's two digits and separator; a separator differs between two differing bytes only.
    std::vector<bool> hex;
    // Flags 1,1,0 become 111 110 000: one span over the first five characters, both digit pairs
    // and the separator between them.
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        hex.push_back(bytes[i]);
        hex.push_back(bytes[i]);
        hex.push_back(bytes[i] && i + 1 < bytes.size() && bytes[i + 1]);
    }
    const wchar_t* hexText = w.GetHexString(row, s);
    out += "        <td class=\"data\">" + Marked(hexText ? hexText : L"", hex, false) + "</td>\r\n" + kSepar;
    const wchar_t* chars = w.GetAsciiString(row, s);
    std::wstring text = chars ? chars : L"";
    text.resize(std::min(text.size(), kMaxTextChars));
    out += "        <td class=\"data\">" + Marked(text, bytes, true) + "</td>\r\n" + kSepar;
    return out;
}

} // namespace

stBinaryReport BinaryReportOf(const vdCompareSession& session)
{
    stBinaryReport r;
    const vdSessionDetails* d = session.Details();
    // The early return leaves the wrapper null, which CreateBinResult answers with false.
    if (!d || !korta_util::IsBSModes(d->GetCompareMode()) || !d->GetBinaryResultWrapper())
        return r;
    r.session = &session;
    r.wrapper = d->GetBinaryResultWrapper();
    r.smart = d->GetCompareMode() == VD_MODE_BINARY_SMART;
    r.decimal = d->m_bDecimalOffset;
    r.alwaysMatching = r.wrapper->GetAlwaysMatching();
    bool loaded = true;
    for (int side = 0; side < 2; ++side) {
        const vdxBinaryFile* file = d->GetBinaryFile(vd::OneBasedOf(side));
        const bool named = d->IsFileNameSet(vd::OneBasedOf(side)) != 0;
        loaded = loaded && named && file;
        if (named)
            r.names[static_cast<std::size_t>(side)] =
                ReportNameUtf8(d->SelectFileName(static_cast<unsigned char>(vd::OneBasedOf(side)), 0));
        const std::int64_t size = file ? static_cast<std::int64_t>(file->OpenSize()) : 0;
        // Rounds up so a partial last row counts: at 16 bytes a row, 17 bytes give 2 rows and an
        // empty file gives 0.
        r.rows[static_cast<std::size_t>(side)] =
            (size + vdxBinaryResultWrapper::kBytesPerRow - 1) / vdxBinaryResultWrapper::kBytesPerRow;
    }
    r.bothLoaded = loaded && !r.alwaysMatching;
    return r;
}

bool CreateBinResult(const stBinaryReport& r, vdReportFile& file, bool* stopped)
{
    if (!r.wrapper)
        return false;
    std::string head = "    <table class=\"vd table\" cellspacing=0 cellpadding=0>\r\n      <tr>\r\n";
    int names = 0;
    // Each name's header cell is left open, to be closed by the next name or after the loop. With
    // two names, the four blank cells between them cover the first side's remaining three columns
    // and the second side's address.
    for (const std::string& name : r.names) {
        if (name.empty())
            continue;
        head += std::string(names++ ? "</th>\r\n        <th></th>\r\n        <th></th>\r\n        <th></th>\r\n"
                                      "        <th></th>\r\n"
                                    : "        <th></th>\r\n") +
                "        <th class=\"filename\">" + HtmlEscapeUtf8(name);
    }
    if (names)
        head += "</th>\r\n";
    file.Write(head + "        <th></th>\r\n        <th></th>\r\n        <th></th>\r\n"
               "      </tr>\r\n");
    const std::int64_t rows = std::max(r.rows[0], r.rows[1]);
    vdReportProgress progress(r.session, static_cast<std::uint64_t>(std::max<std::int64_t>(rows, 0)));
    // A failed write or a stop by the user ends the loop between rows, never inside one.
    for (std::int64_t row = 0; row < rows && !file.Failed() && progress.Next(); ++row) {
        std::string out = "      <tr>\r\n";
        for (int side = 0; side < 2; ++side)
            out += row < r.rows[static_cast<std::size_t>(side)] ? SideCells(r, row, side) : std::string(kEmptySide);
        file.Write(out + "      </tr>\r\n");
    }
    // Written after an early stop too, so the table is still closed.
    WriteResFile(&file, "    </table>\r\n");
    if (stopped)
        *stopped = progress.Stopped();
    return true;
}
