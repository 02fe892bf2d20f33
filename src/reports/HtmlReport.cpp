// The page's text table walks the aligned rows as the side-by-side report does; every compared byte reaches
// the page through the report's character map.
#include "reports/HtmlReport.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <cstring>
#include <limits>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include <wx/intl.h>

#include "foundation/compare/CompareMode.h"
#include "model/HighlightResult.h"
#include "model/MainTextWrapper.h"
#include "reports/BatchHandOff.h"
#include "reports/BinaryReport.h"
#include "reports/FolderReport.h"
#include "reports/HtmlEscape.h"
#include "reports/ReportFile.h"
#include "reports/ReportProgress.h"
#include "reports/ReportStyleSheet.h"
#include "reports/TableReport.h"
#include "reports/TextReportLines.h"
#include "session/CompareSession.h"
#include "session/DiffInfo.h"
#include "session/SessionDetails.h"
#include "session/TabCaption.h"
#include "textview/RowSegments.h"

namespace {

constexpr const char* kCrLf = "\r\n";
constexpr unsigned char kHtmlStateMask = 7;
constexpr int kMarkEverything = 2; // the highlighting mode that marks a changed line whole
constexpr const char* kSummaryTable = "    <table class=\"summary\" cellspacing=0 cellpadding=0>\r\n";
constexpr const char* kValueCell = "        <td class=\"summary_value\">";
constexpr const char* kNextValue = "</td>\r\n        <td class=\"summary_value\">";

enum CellKind { kPlainCell = 0, kDiffCell = 1, kMissingCell = 2 };

std::string Escaped(const std::wstring& text) { return HtmlEscapeUtf8(ReportUtf8(wxString(text))); }
std::string EscapedName(const std::wstring& name) { return HtmlEscapeUtf8(ReportNameUtf8(name)); }

std::wstring EscapedW(const std::wstring& text) { return wxString::FromUTF8(Escaped(text)).ToStdWstring(); }

bool IsTextSession(const vdCompareSession& s)
{
    const int mode = s.Details() ? s.Details()->GetCompareMode() : 0;
    return mode == VD_MODE_TEXT || mode == VD_MODE_TEXT_3WAY || mode == VD_MODE_GIT;
}

// Whether the session has a result its page can show: compared texts, tables, folders or binary files.
bool HasPageResult(const vdCompareSession& s)
{
    if (ReportTable(s) || FolderReportOf(s).modes || BinaryReportOf(s).wrapper)
        return true;
    const vdTextCompareTarget* text = s.GetTextMode();
    return IsTextSession(s) && text && text->GetMTW() && text->GetMTW()->GetInited();
}

// One label/value row of a header table; the value is markup already.
std::string SummaryRow(const std::string& label, const std::string& value)
{
    return std::string("      <tr>\r\n        <td class=\"summary_label\">") + label + "</td>\r\n" + kValueCell + value +
           "</td>\r\n      </tr>\r\n";
}

// The list frame that shows a line table: pane 2 shows file 2 of both pairs.
int FrameOfTable(int table) { return table == 0 ? 0 : table == 3 ? 2 : 1; }

// Each item not empty a value cell of its own.
std::string ValueCells(const std::vector<std::wstring>& items)
{
    std::string values;
    for (const std::wstring& item : items)
        if (!item.empty())
            values += (values.empty() ? "" : kNextValue) + Escaped(item);
    return values;
}

// A table compare's summary row: its cells without the blanks and line end that part them in the plain text.
std::string TableSummaryRow(std::vector<std::wstring> cells)
{
    for (std::wstring& cell : cells)
        cell.erase(cell.find_last_not_of(L" \n") + 1); // all blank: npos + 1 erases it whole
    return SummaryRow(ReportUtf8(_("Summary:")), ValueCells(cells));
}

// The summary as label/value tables: each group of the plain text under its heading, each count in a cell.
std::string SummaryTables(const std::wstring& plain)
{
    std::vector<std::vector<std::wstring>> groups(1);
    std::size_t start = 0;
    while (start <= plain.size()) {
        const std::size_t end = std::min(plain.find(L'\n', start), plain.size());
        const std::wstring line = plain.substr(start, end - start);
        if (line.empty()) {
            if (!groups.back().empty())
                groups.emplace_back();
        } else if (line.rfind(L"Report type:", 0) != 0) {
            groups.back().push_back(line);
        }
        start = end + 1;
    }
    std::string out;
    for (const std::vector<std::wstring>& g : groups) {
        if (g.empty())
            continue;
        std::vector<std::wstring> items;
        for (std::size_t i = 1; i < g.size(); ++i) {
            // The counts of a line stand three blanks apart.
            std::wstring rest = g[i];
            for (std::size_t cut = rest.find(L"   "); !rest.empty(); cut = rest.find(L"   ")) {
                items.push_back(rest.substr(0, cut));
                rest = cut == std::wstring::npos ? std::wstring() : rest.substr(cut + 3);
            }
        }
        out += kSummaryTable + SummaryRow(Escaped(g[0]), ValueCells(items)) + "    </table>\r\n";
    }
    return out;
}

} // namespace

std::string ReportUtf8(const wxString& text)
{
    const wxScopedCharBuffer utf8 = text.utf8_str();
    return std::string(utf8.data(), utf8.length());
}

std::string ReportNameUtf8(const wxString& name) { return ReportUtf8(ReportName(name.ToStdWstring())); }

const char* HtmlPairMarker(int kind)
{
    switch (kind) {
    case 1: return "*";
    case 2:
    case 5: return "!&gt;";
    case 3:
    case 6: return "&lt;!";
    case 4: return "!!";
    default: return "";
    }
}

wxString HtmlEscape(const wxString& text) { return wxString::FromUTF8(HtmlEscapeUtf8(ReportUtf8(text))); }

namespace {

// The HTML form of each ASCII byte under one way of showing white space and terminators, as AppendHtmlSymbol
// writes it, in a slot of fixed size: a stretch of a line is written a slot a byte, each advancing by its form's
// length. Spaces and markup characters are most of a page's bytes that are not written as they are.
constexpr std::size_t kFormSlot = 8;
struct AsciiForms {
    struct Form {
        std::array<char, kFormSlot> bytes{};
        std::size_t length = 0;
    };
    std::array<Form, 0x80> form;
};
const AsciiForms& FormsFor(const stHtmlShow& show)
{
    static const std::array<AsciiForms, 4> ways = [] {
        std::array<AsciiForms, 4> all;
        for (std::size_t way = 0; way < all.size(); ++way)
            for (std::size_t b = 0; b < 0x80; ++b) {
                const char one = static_cast<char>(b);
                std::string text;
                AppendHtmlSymbol(text, std::string_view(&one, 1), 0, {(way & 1) != 0, (way & 2) != 0});
                if (text.size() > kFormSlot)
                    throw std::logic_error("an HTML form longer than its slot");
                AsciiForms::Form& form = all[way].form[b];
                std::copy(text.begin(), text.end(), form.bytes.begin());
                form.length = text.size();
            }
        return all;
    }();
    return ways[(show.whiteSpace ? 1u : 0u) | (show.terminators ? 2u : 0u)];
}

// The marked state of a line from character c on: whether c is changed, and the first character after c where the
// state may change (kRunToEnd when it cannot).
struct MarkedRun {
    bool changed = false;
    int end = 0;
};
constexpr int kRunToEnd = std::numeric_limits<int>::max();

// AppendMarkedHtml asking the state once a run of characters: a page writes every character of a million lines
// through it, most of them plain ASCII in runs of one state, copied as they are.
template <typename RunAt>
void AppendMarked(std::string& out, std::string_view text, RunAt&& runAt, const stHtmlShow& show, int tabLength)
{
    const int tab = std::max(1, tabLength);
    bool open = false;
    int c = 0;
    std::string piece;
    out.reserve(out.size() + text.size() + 16);
    const AsciiForms& forms = FormsFor(show);
    const auto mark = [&out, &open](bool changed) {
        if (changed != open) {
            out += changed ? "<span class=\"text_diff\">" : "</span>";
            open = changed;
        }
    };
    // Tabs and line ends take their neighbours into account; every other ASCII byte has one form.
    const auto isSingle = [](unsigned char byte) {
        return byte < 0x80 && byte != '\t' && byte != '\r' && byte != '\n';
    };
    for (std::size_t pos = 0; pos < text.size();) {
        const auto b = static_cast<unsigned char>(text[pos]);
        if (isSingle(b)) {
            // A character that writes nothing does not open a run.
            if (forms.form[b].length == 0) {
                ++pos, ++c;
                continue;
            }
            // One byte is one character: the run goes on to the state's end or the first other byte, each byte
            // by its form's slot, written straight into room made for a slot a byte.
            const MarkedRun run = runAt(c);
            mark(run.changed);
            const std::size_t start = pos;
            const std::size_t limit = std::min(text.size(), pos + static_cast<std::size_t>(run.end - c));
            std::size_t end = pos + 1;
            while (end < limit && isSingle(static_cast<unsigned char>(text[end])))
                ++end;
            const std::size_t written = out.size();
            out.resize(written + (end - pos) * kFormSlot);
            char* to = out.data() + written;
            for (; pos < end; ++pos) {
                const AsciiForms::Form& form = forms.form[static_cast<unsigned char>(text[pos])];
                std::memcpy(to, form.bytes.data(), kFormSlot);
                to += form.length;
            }
            out.resize(static_cast<std::size_t>(to - out.data()));
            c += static_cast<int>(pos - start);
            continue;
        }
        piece.clear();
        std::size_t taken = 1;
        if (b == '\t') {
            for (int k = 0; k < tab; ++k)
                piece += "&emsp;";
        } else if (b == '\r' || b == '\n') {
            // A CR LF pair is one terminator, shown once at its LF.
            const bool pair = b == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n';
            if (show.terminators && !pair)
                AppendHtmlSymbol(piece, text, pos, show, b == '\r' || (pos > 0 && text[pos - 1] == '\r'));
        } else {
            taken = AppendHtmlSymbol(piece, text, pos, show);
        }
        pos += taken;
        const int at = c++;
        if (piece.empty())
            continue;
        mark(runAt(at).changed);
        out += piece;
    }
    if (open)
        out += "</span>";
}

} // namespace

void AppendMarkedHtml(std::string& out, std::string_view text, const std::function<bool(int)>& changedAt,
                      const stHtmlShow& show, int tabLength)
{
    // The state is asked ahead for as long as it holds (a character is at least a byte), each character once.
    const int last = static_cast<int>(std::min<std::size_t>(text.size(), kRunToEnd));
    MarkedRun known{false, 0};
    const auto runAt = [&](int c) {
        if (c < known.end)
            return known;
        known = {changedAt(c), c + 1};
        while (known.end < last && changedAt(known.end) == known.changed)
            ++known.end;
        return known;
    };
    AppendMarked(out, text, runAt, show, tabLength);
}

bool CHTMLSaver::WriteHeaderTables(vdReportFile& out)
{
    const vdSessionDetails& d = *m_session.Details();
    const int mode = d.GetCompareMode();
    std::vector<const char*> labels = {"Left file:", "Right file:"};
    if (mode == VD_MODE_TEXT_3WAY)
        labels = {"Left file:", "Central file:", "Right file:"};
    else if (mode == VD_MODE_FOLDER_3WAY)
        labels = {"Left folder:", "Central folder:", "Right folder:"};
    else if (d.IsDSModes())
        labels = {"Left folder:", "Right folder:"};
    std::string names = kSummaryTable;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const int slot = static_cast<int>(i + 1);
        const std::string value =
            d.IsFileNameSet(slot) ? EscapedName(d.SelectFileName(static_cast<unsigned char>(slot), 0)) : std::string();
        names += SummaryRow(ReportUtf8(wxGetTranslation(labels[i])), value);
    }
    out.Write(names + "    </table>\r\n");
    std::wstring type;
    if (!GetDiffInfoReportTypeSection(m_session, type, ReportShowMode(m_session), wxString(kNextValue).ToStdWstring()))
        return false;
    out.Write(kSummaryTable + SummaryRow(ReportUtf8(_("Report type:")), ReportUtf8(type)) + "    </table>\r\n");
    std::wstring binary;
    if (GetBinarySummarySection(m_session, binary, L"</td>\r\n", wxString(kValueCell).ToStdWstring())) {
        // The compare's kind labels the row whose cells hold the counts.
        const char* kind =
            mode == VD_MODE_BINARY_SMART ? "Binary <strong>smart</strong>" : "Binary <strong>fast</strong>";
        std::string table = kSummaryTable;
        table.append("      <tr>\r\n        <td class=\"summary_label\">").append(kind).append("</td>\r\n");
        table.append(kValueCell).append(ReportUtf8(binary)).append("      </tr>\r\n    </table>\r\n");
        out.Write(table);
    } else if (std::vector<std::wstring> cells; GetTableSummaryCells(m_session, cells)) {
        out.Write(kSummaryTable + TableSummaryRow(std::move(cells)) + "    </table>\r\n");
    } else {
        const std::wstring summary = GetDiffInfoString(m_session, false);
        if (summary.empty())
            return false;
        out.Write(SummaryTables(summary));
    }
    std::wstring filters;
    if (GetDiffInfoFiltersSection(m_session, filters, wxString(kNextValue).ToStdWstring(), EscapedW) && !filters.empty())
        out.Write(kSummaryTable + SummaryRow(ReportUtf8(_("Ignore options:")), ReportUtf8(filters)) +
                  "    </table>\r\n");
    return true;
}

// One pane's cells of a row as the model gives them: the page's writer thread makes their markup from this alone.
struct stHtmlPaneCells {
    int pairKind = -1; // below 0: a pair the filter leaves out, its columns empty
    bool outer = false;
    int cellKind = kPlainCell;
    int lineKind = 0;
    int real = 0; // the line's number; 0 for none
    std::size_t textAt = 0, textLength = 0;
    std::size_t segmentsAt = 0, segmentsCount = 0;
};

// The rows of a stretch of the text table: each row's panes and separators in order, with the texts and
// ranges they name.
struct stHtmlTextRows {
    enum Piece : unsigned char { kPane, kSepar, kRowEnd };
    std::vector<Piece> pieces;
    std::vector<stHtmlPaneCells> panes; // one per kPane piece
    std::string texts;
    std::vector<vd::stRowSegment> segments;
    std::size_t rows = 0;
    void clear()
    {
        pieces.clear();
        panes.clear();
        texts.clear();
        segments.clear();
        rows = 0;
    }
    friend void swap(stHtmlTextRows& a, stHtmlTextRows& b) noexcept
    {
        a.pieces.swap(b.pieces);
        a.panes.swap(b.panes);
        a.texts.swap(b.texts);
        a.segments.swap(b.segments);
        std::swap(a.rows, b.rows);
    }
};

void CHTMLSaver::GatherPane(stHtmlTextRows& rows, int table, const stSideBySideLine& line, int pairKind)
{
    const vdSessionDetails& d = *m_session.Details();
    CMainTextWrapper& mtw = *m_session.GetTextMode()->GetMTW();
    const auto t = static_cast<unsigned char>(table);
    stHtmlPaneCells p;
    p.outer = table == 0 || table == 3;
    p.pairKind = pairKind;
    rows.pieces.push_back(stHtmlTextRows::kPane);
    if (pairKind < 0) {
        rows.panes.push_back(p);
        return;
    }
    // The walk has read most lines' states already.
    p.lineKind = line.index <= 0 || line.held ? 2
                 : line.state >= 0            ? line.state & kHtmlStateMask
                                              : mtw.GetDiff(t, line.index, 0, 0) & kHtmlStateMask;
    p.cellKind = p.lineKind == 1 ? kDiffCell : p.lineKind >= 2 && p.lineKind <= 6 ? kMissingCell : kPlainCell;
    if (p.cellKind != kMissingCell) {
        p.real = mtw.GetRealLineNum(t, line.index, false, false);
        unsigned length = 0;
        // Copied: a large file's line is read into a buffer the next line reuses.
        const char* bytes = mtw.GetLine(t, line.index, 0, &length);
        if (bytes && length) {
            p.textAt = rows.texts.size();
            p.textLength = length;
            rows.texts.append(bytes, length);
            // Which characters differ: only a changed line has intra-line ranges (kept by its number).
            const bool markEverything = pairKind >= 1 && pairKind <= 4 && d.m_iHighlightingMode == kMarkEverything;
            if (p.cellKind == kDiffCell && !markEverything && !d.m_bTMLargeFile && p.real > 0) {
                CHighlightResult result(d.GetCompareMode(), 0);
                int skip12 = 0, skip23 = 0, blocks = 0;
                const int chars = static_cast<int>(wxString::FromUTF8(bytes, length).length());
                std::vector<vd::stRowSegment> segments;
                if (GetCharHighlightingStart(line.index - 1, FrameOfTable(table), 0, chars, 0, 0, t,
                                             static_cast<unsigned>(p.real), result, skip12, skip23, blocks))
                    vd::CutRowSegments(result.GetList(), table == 0 || table == 2, chars, false, segments);
                result.ForgetList(); // the chain stays the highlight table's
                p.segmentsAt = rows.segments.size();
                p.segmentsCount = segments.size();
                rows.segments.insert(rows.segments.end(), segments.begin(), segments.end());
            }
        }
    }
    rows.panes.push_back(p);
}

namespace {

// What every cell of a page shows the same way.
struct stHtmlCellLook {
    stHtmlShow show;
    int tabLength = 0;
    int highlightingMode = 0;
};

// Appends the text cell of a line, its changed characters in spans.
void AppendDataCell(std::string& cell, const stHtmlTextRows& rows, const stHtmlPaneCells& p, const stHtmlCellLook& look)
{
    cell += p.cellKind == kDiffCell      ? "        <td class=\"data diff\">"
            : p.cellKind == kMissingCell ? "        <td class=\"data missing_line\">"
                                         : "        <td class=\"data\">";
    const auto close = [&cell] { (cell += "</td>") += kCrLf; };
    if (p.cellKind == kMissingCell || p.textLength == 0)
        return close();
    const std::string_view text(rows.texts.data() + p.textAt, p.textLength);
    const vd::stRowSegment* segments = rows.segments.data() + p.segmentsAt;
    const std::size_t count = p.segmentsCount;
    const int pairKind = p.pairKind, lineKind = p.lineKind;
    const bool markEverything = pairKind >= 1 && pairKind <= 4 && look.highlightingMode == kMarkEverything;
    // Without ranges the row's kinds say how the whole line is drawn: a one-sided row's own line as changed, a
    // held side's line (related lines) as it is, a filler not at all.
    const bool oneSided = pairKind == 2 || pairKind == 3 || pairKind == 5 || pairKind == 6;
    const bool wholeChanged = markEverything || pairKind == 1 || (oneSided && lineKind == 1);
    const bool drawn = count != 0 || pairKind == 0 || pairKind == 1 || (oneSided && lineKind == 1) ||
                       ((pairKind == 5 || pairKind == 6) && lineKind == 0);
    if (!drawn)
        return close();
    if (count == 0 || markEverything) {
        const bool changed = markEverything || wholeChanged;
        AppendMarked(cell, text, [changed](int) { return MarkedRun{changed, kRunToEnd}; }, look.show, look.tabLength);
        return close();
    }
    // The ranges in order: the state holds to the start of the next range or the end of the one c is in.
    std::size_t segment = 0;
    const auto runAt = [&](int c) {
        while (segment < count && segments[segment].to <= c)
            ++segment;
        if (segment == count)
            return MarkedRun{false, kRunToEnd};
        const vd::stRowSegment& s = segments[segment];
        return s.from <= c ? MarkedRun{s.kind == vd::SEGMENT_DIFF, s.to} : MarkedRun{false, s.from};
    };
    AppendMarked(cell, text, runAt, look.show, look.tabLength);
    close();
}

// Appends the cells of one pane of a row: its number, its marker (outer panes) and its text.
void AppendPaneCells(std::string& out, const stHtmlTextRows& rows, const stHtmlPaneCells& p,
                     const stHtmlCellLook& look)
{
    if (p.pairKind < 0) {
        // A pair the filter leaves out of this row keeps its columns, empty.
        out += "        <td class=\"ln\"></td>\r\n";
        if (p.outer)
            out += "        <td class=\"symbol\"></td>\r\n";
        out += "        <td class=\"data\"></td>\r\n";
        return;
    }
    out += "        <td class=\"ln\">";
    if (p.cellKind != kMissingCell && p.real > 0) {
        char digits[16];
        out.append(digits, std::to_chars(digits, digits + sizeof digits, p.real).ptr);
    }
    (out += "</td>") += kCrLf;
    if (p.outer)
        ((out += "        <td class=\"symbol\">") += HtmlPairMarker(p.pairKind)) += "</td>\r\n";
    AppendDataCell(out, rows, p, look);
}

// The markup of a stretch of rows.
void AppendTextRows(std::string& out, const stHtmlTextRows& rows, const stHtmlCellLook& look)
{
    std::size_t pane = 0;
    bool open = false;
    for (const stHtmlTextRows::Piece piece : rows.pieces) {
        if (!open)
            out += "      <tr>\r\n";
        open = piece != stHtmlTextRows::kRowEnd;
        switch (piece) {
        case stHtmlTextRows::kPane: AppendPaneCells(out, rows, rows.panes[pane++], look); break;
        case stHtmlTextRows::kSepar: out += "        <td class=\"separ\"></td>\r\n"; break;
        case stHtmlTextRows::kRowEnd: out += "      </tr>\r\n"; break;
        }
    }
}

// Rows gathered before they go to the page's writer thread: enough that a hand-over costs nothing beside them.
constexpr std::size_t kRowsABatch = 2048;

} // namespace

void CHTMLSaver::WriteTextTable(vdReportFile& out, int nShowID)
{
    const vdSessionDetails& d = *m_session.Details();
    const bool threeWay = d.GetCompareMode() == VD_MODE_TEXT_3WAY;
    // The header row: each file's name over its text column.
    std::string head = "    <table class=\"vd\" cellspacing=0 cellpadding=0>\r\n      <tr>\r\n";
    int names = 0;
    for (int slot = 1; slot <= (threeWay ? 3 : 2); ++slot) {
        const std::string name =
            d.IsFileNameSet(slot) ? EscapedName(d.SelectFileName(static_cast<unsigned char>(slot), 0)) : std::string();
        if (name.empty())
            continue;
        if (names)
            head += std::string("</th>") + kCrLf + (slot == 3 ? "        <th></th>\r\n" : "");
        head += std::string("        <th></th>\r\n        <th></th>\r\n        <th class=\"filename\">") + name;
        ++names;
    }
    if (names)
        head += std::string("</th>") + kCrLf;
    out.Write(head + "      </tr>\r\n");
    const bool pair23View = TextViewMode() == VD_VIEW_PAIR23;
    const auto filtered = [nShowID](int kind) {
        if (kind < 0)
            return -1;
        return (nShowID == 1 && kind == 0) || (nShowID == 2 && kind != 0) ? -1 : kind;
    };
    CMainTextWrapper& mtw = *m_session.GetTextMode()->GetMTW();
    vdReportProgress progress(&m_session, TextReportRowCount(mtw, threeWay));
    // The model is read here, on the job's thread; the rows' markup is made and written on another meanwhile.
    const stHtmlCellLook look{{d.m_bShowTabs == 1, d.m_bShowLT != 0}, d.m_nTabLength, d.m_iHighlightingMode};
    std::string markup;
    std::atomic<bool> failed{false};
    vdBatchHandOff<stHtmlTextRows> writer([&](const stHtmlTextRows& rows) {
        markup.clear();
        AppendTextRows(markup, rows, look);
        out.Write(markup);
        failed = out.Failed();
        return !failed;
    });
    stHtmlTextRows rows;
    WalkSideBySideRows(d, mtw, [&](const stSideBySideRow& r) {
        if (!progress.Next())
            return false;
        const int k12 = filtered(r.kind12), k23 = filtered(r.kind23);
        if (k12 < 0 && k23 < 0)
            return true;
        const bool pair12 = r.line[0].given, pair23 = r.line[2].given;
        const auto separ = [&rows] { rows.pieces.push_back(stHtmlTextRows::kSepar); };
        if (pair12)
            GatherPane(rows, 0, r.line[0], k12), separ();
        if (!threeWay) {
            GatherPane(rows, 1, r.line[1], k12);
        } else if (pair23View && pair23) {
            GatherPane(rows, 2, r.line[2], k23), separ();
        } else if (pair12) {
            GatherPane(rows, 1, r.line[1], k12);
            if (pair23)
                separ();
        }
        if (threeWay && pair23)
            GatherPane(rows, 3, r.line[3], k23);
        rows.pieces.push_back(stHtmlTextRows::kRowEnd);
        if (++rows.rows == kRowsABatch && !writer.Hand(rows))
            return false;
        return !failed.load();
    });
    if (rows.rows)
        writer.Hand(rows);
    writer.Finish();
    WriteResFile(&out, "    </table>\r\n");
    m_bStopped = m_bStopped || progress.Stopped();
}

bool CHTMLSaver::WritePage(vdReportFile& out, bool bHeader, int nShowID)
{
    const vdSessionDetails* d = m_session.Details();
    m_bStopped = false;
    if (!d || !HasPageResult(m_session))
        return false;
    // The title: the inputs' caption, else the session's name.
    std::wstring title = GetTabCaptionName(m_session);
    if (title.empty())
        title = d->GetSessionName();
    std::string head;
    if (title.empty() || !GetCSSSection(head, d->GetCompareMode()))
        return false;
    std::string start = "<!DOCTYPE html>\r\n<html lang=\"en\">\r\n  <head>\r\n    <meta charset=\"utf-8\" />\r\n"
                        "    <meta http-equiv=\"X-UA-Compatible\" content=\"IE=9\" />\r\n";
    start.append("    <title>Report: ").append(EscapedName(title)).append("</title>\r\n");
    start.append(head).append("  </head>\r\n  <body>\r\n");
    out.Write(start);
    // Only text pages have the script the switch calls.
    if (IsTextSession(m_session))
        out.Write("    <div id=\"spacestabs_toggle\">\r\n"
                  "      <input type=\"checkbox\" id=\"spacestabs\" name=\"spacestabs\" "
                  "onclick=\"toggle_spaces_tabs(" + std::to_string(d->m_nTabLength) + ");\"/>\r\n"
                  "      <label for=\"spacestabs\">Show spaces / tabs</label>\r\n"
                  "    </div>\r\n");
    if (bHeader && !WriteHeaderTables(out))
        return false;
    if (IsTextSession(m_session)) {
        WriteTextTable(out, nShowID < 0 ? d->GetTextShowMode() : nShowID);
    } else if (korta_util::IsBSModes(d->GetCompareMode())) {
        if (!CreateBinResult(BinaryReportOf(m_session), out, &m_bStopped))
            return false;
    } else if (d->IsDSModes()) {
        stFolderReport rows = FolderReportOf(m_session);
        if (nShowID >= 0)
            rows.filter = nShowID;
        if (!CreateDirResult(rows, out))
            return false;
    } else {
        CreateTableResult(out, nShowID < 0 ? d->GetTableShowMode(-1) : nShowID);
    }
    WriteResFile(&out, "  </body>\r\n</html>");
    return true;
}

wxString CHTMLSaver::BuildPage(bool bHeader, int nShowID)
{
    std::string bytes;
    vdReportFile memory(bytes);
    if (!WritePage(memory, bHeader, nShowID))
        return wxString();
    return wxString::FromUTF8(bytes);
}

bool CHTMLSaver::SaveResToFile(const wxString& sResName, bool bHeader, int nShowID, std::wstring* psError)
{
    const auto fail = [psError](const wxString& why) {
        if (psError)
            *psError = why.ToStdWstring();
        return false;
    };
    if (!HasPageResult(m_session))
        return fail(_("Nothing to compare"));
    vdReportFile file;
    if (!file.Open(sResName, false))
        return fail(_("Cannot open temp file") + " (" + file.Error() + ")");
    if (!WritePage(file, bHeader, nShowID))
        return fail(_("Cannot close temp file") + (file.Failed() ? " (" + file.Error() + ")" : wxString()));
    if (!file.Commit())
        return fail(_("Cannot close temp file") + " (" + file.Error() + ")");
    return true;
}
