// Table rows as report lines: a row is laid out cell by cell into its columns first and its tabs expanded
// after, so a caption line and a row line have their bars in the same places.
#include "reports/TableReport.h"

#include <algorithm>
#include <string_view>

#include <wx/string.h>

#include "config/Config.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/compare/PaneNumbers.h"
#include "foundation/encoding/Utf8Codec.h"
#include "foundation/text/NumberFormat.h"
#include "reports/DiffInContext.h"
#include "reports/DiffInContextReport.h"
#include "reports/ReportFile.h"
#include "reports/ReportHeader.h"
#include "reports/ReportProgress.h"
#include "reports/TextReport.h"
#include "reports/TextReportLines.h"
#include "session/CompareSession.h"
#include "session/SessionDetails.h"
#include "table/TableIgnoreOptions.h"
#include "table/TableMode.h"
#include "table/TableShownItems.h"
#include "table/TableWrapper.h"

namespace {

// Tab, two characters, tab: the differing markers have the same shape, so a caption line built
// with this one starts its first bar where the row lines start theirs.
constexpr const wchar_t* kPlainMarker = L"\t  \t";
// The least width of the side-by-side number field; a number with more digits widens its own line,
// since Spaces adds nothing for a negative count.
constexpr int kSideBySideNumberWidth = 4;
constexpr const wchar_t* kGapFive = L"     ";
constexpr const char* kClassicRule = "=======\n";
constexpr const char* kOneSideRule = "-------\n";
// Both sides' filter bits of one kind: differing rows and columns, matching rows and columns.
constexpr unsigned kDifferingOnly = vd::kTableShowDiffRows | vd::kTableShowDiffColumns;
constexpr unsigned kMatchingOnly = vd::kTableShowMatchRows | vd::kTableShowMatchColumns;
// Each mark is one character wide, so switching visible white space on changes what a position
// shows but not where the next one falls.
constexpr wchar_t kShownSpace = 0x00B7, kShownTab = 0x00BB, kShownNul = 0x00A4;

// Kinds 1 to 4 count as differing, while 0 and 5 to 7 pass as matching; the rules between blocks
// and the one-side filter rest on this split.
bool Differs(int kind) { return kind >= 1 && kind <= 4; }
bool Filler(int kind) { return kind >= 2 && kind <= 4; }
// True only when every asked bit is set. With the filter's bits 1, 2, 4 and 8, a filter of 3
// satisfies kDifferingOnly, but 1 alone does not and so leaves no rows out.
bool Shows(unsigned filter, unsigned bits) { return (filter & bits) == bits; }

// A zero or negative count gives an empty string, so callers can pass "width minus length" without
// checking whether the text already overflows its field.
std::wstring Spaces(int n) { return n > 0 ? std::wstring(static_cast<std::size_t>(n), L' ') : std::wstring(); }

// A cell's characters; the line breaks a quoted cell may hold take no place on the report's line.
std::wstring CellText(const korta::TableData& data, int realRow, int realColumn)
{
    std::string_view cell;
    // A column the side lacks comes in as a negative index and is answered with empty text before
    // the table is asked.
    if (realColumn < 0 || !data.GetCellView(realRow, realColumn, cell))
        return {};
    std::wstring text = vd::DecodeUtf8Lenient(cell.data(), cell.size());
    std::erase_if(text, [](wchar_t c) { return c == L'\r' || c == L'\n'; });
    return text;
}

// The caption of a real column of one table.
std::wstring ColumnCaption(const korta::TableData& data, int realColumn)
{
    // Row 0 is the header row here, which is why the data rows elsewhere start at 1. Without a
    // header the name is made from the column's position, counted from 1, hence the + 1.
    if (data.HasHeaderRow())
        return CellText(data, 0, realColumn);
    wxString name;
    korta_util::GetTableColumnName(realColumn + 1, name);
    return name.ToStdWstring();
}

// The row's symbol, or 0 when the side has no data row there. Callers treat that 0 as a value of
// its own: SideBySideResultTable accepts it beside 'e' on the right and beside 'b' on the left
// when it decides to hold a side.
char RowSymbol(const CTableWrapper& w, int side, int virtRow)
{
    const int real = w.GetRealRowNum(side, virtRow);
    const korta::TableData* data = w.GetTableData(side);
    const korta::TableRow* row = data && real > 0 ? data->GetRow(real) : nullptr;
    return row ? row->cSymb : char(0);
}

// What every layout needs: the tables, the columns, their captions and the look of a line.
struct TableLines {
    // Prepares what the layouts share, once per report. Measuring the columns decodes every cell
    // of both tables, so this is costly on a large result. Without a table result it stops early
    // and leaves the other members at their defaults.
    explicit TableLines(const vdCompareSession& session)
        : w(ReportTable(session)), d(session.Details())
    {
        if (!w)
            return;
        columns = GetMaxCellCharLength(*w, width);
        width += 2;
        captions = TableColumnCaptions(*w);
        // Dereferencing d is sound here because ReportTable gives a table only for a session that
        // has details.
        look = TableLineLook(*d);
        rows = w->GetVirtualRowCount();
        // The number field is sized for the highest aligned row, so it keeps one width through the
        // whole report.
        numberWidth = std::max(1, korta_util::GetNumCharWidth(rows));
    }
    // The answer of FormatStrTableResult can be dropped because a filler leaves the line empty,
    // and callers go by the text.
    std::wstring Row(int side, int virtRow) const
    {
        std::wstring line;
        FormatStrTableResult(*w, look, static_cast<unsigned char>(side), virtRow, columns, line);
        return line;
    }
    std::wstring Captions(int numberColumn, const wchar_t* marker) const
    {
        std::wstring line;
        GetAlignedHeadersForResult(line, captions, columns, numberColumn, marker);
        return line;
    }

    // Null when there is no result to report; each layout tests it before using anything else. It
    // points into the session, which must outlive this object.
    const CTableWrapper* w;
    const vdSessionDetails* d;
    std::vector<stTableOuputColData> columns;
    std::vector<std::wstring> captions;
    stTableLineLook look;
    int width = 0, rows = 0, numberWidth = 1;
};

// One side-by-side line; the answer's bit 1 keeps the left side where it is, bit 2 the right side.
int SideBySideResultTable(const TableLines& t, vdReportFile* hFile, int nAddLine, int nL12, int nR12,
                          const std::wstring* pStrL12, const std::wstring* pStrR12, int nStringWhithToRes,
                          unsigned filter)
{
    const CTableWrapper& w = *t.w;
    // The left row's own number is preferred, then the right's. Where that side has no real row,
    // the number falls back to nAddLine, the running line of the report.
    int number = nAddLine;
    bool fromLeft = false, fromRight = false;
    if (pStrL12 && nL12 > 0) {
        const int real = w.GetRealRowNum(0, nL12);
        number = real < 0 ? nAddLine : real;
        fromLeft = true;
    } else if (pStrR12 && nR12 > 0) {
        const int real = w.GetRealRowNum(1, nR12);
        number = real < 0 ? nAddLine : real;
        fromRight = true;
    }
    // A negative row means "no row", as in the caption call; it must not reach the table, so it
    // reads as kind 0 with symbol 0.
    const int dL = nL12 < 0 ? 0 : w.GetDiff(0, nL12), dR = nR12 < 0 ? 0 : w.GetDiff(1, nR12);
    const char sL = nL12 < 0 ? 0 : RowSymbol(w, 0, nL12), sR = nR12 < 0 ? 0 : RowSymbol(w, 1, nR12);
    const bool blanks = Shows(filter, kDifferingOnly);
    const wchar_t* marker = L"";
    int bits = 0;
    bool blankLeft = false, blankRight = false;
    // Kind 5 is plain only on the left and 6 only on the right. A left 0 beside a right 1 is not
    // settled here, because rightPlain is false, and goes on to the last branch, which may hold
    // the left side.
    const bool leftPlain = dL == 0 || dL == 5 || dL == 7, rightPlain = dR == 0 || dR == 6 || dR == 7;
    if (nL12 < 0 && nR12 < 0) {
        marker = kPlainMarker;
    } else if (leftPlain && (nR12 < 0 || rightPlain)) {
        marker = kPlainMarker;
    } else if (dL == 1 && dR == 1) {
        marker = L"\t* \t";
    } else if ((dL == 2 || dL == 4) && dR == 1) {
        marker = L"\t!>\t";
        blankLeft = true;
    } else if (dL == 1 && (dR == 3 || dR == 4)) {
        marker = L"\t<!\t";
        blankRight = true;
    } else if ((dL == 2 || dL == 4) && (dR == 3 || dR == 4)) {
        marker = L"\t!!\t";
        // The left row is changed while the right one matches: the symbols tell that the right row
        // belongs to a later line. Bit 2 leaves the right text out now, and the caller offers the
        // same right row again.
        blankLeft = true;
    } else if (dL == 1 && dR == 0 && (sL == 'c' || sL == 'd') && (sR == 'e' || sR == 0)) {
        marker = L"\t<!\t";
        bits = 2;
        blankRight = true;
    } else if (dL == 0 && dR == 1 && (sL == 'b' || sL == 0) && (sR == 'a' || sR == 'c')) {
        marker = L"\t!>\t";
        bits = 1;
        blankLeft = true;
    }
    // With differing rows only, a line whose numbering side is blank gets no number. For kinds 2
    // and 1 the left text pointer is given, so the number came from the left, and it is cleared
    // rather than showing the running line.
    if (blanks && ((blankLeft && fromLeft) || (blankRight && fromRight)))
        number = 0;
    std::wstring out = number > 0 ? std::to_wstring(number) : std::wstring();
    // The caption takes blanks of the same length as the number: for 120 rows that is three, which
    // the next step pads to four.
    if (nL12 < 0 && nR12 < 0)
        out = Spaces(static_cast<int>(out.size()));
    out += Spaces(kSideBySideNumberWidth - static_cast<int>(out.size()));
    if (pStrL12) {
        out += marker;
        // A held left side counts as length 0, so the padding below fills the whole column. A text
        // longer than the column is written uncut and pushes the right text along.
        const std::size_t left = (bits & 1) ? 0 : pStrL12->size();
        if (left)
            out += *pStrL12;
        out += Spaces(nStringWhithToRes - static_cast<int>(left));
    } else {
        out += Spaces(nStringWhithToRes) + kGapFive;
    }
    if (pStrR12) {
        out += kGapFive;
        if (!(bits & 2))
            out += *pStrR12;
    }
    WriteResFile(hFile, out + L"\n");
    return bits;
}

} // namespace

const CTableWrapper* ReportTable(const vdCompareSession& session)
{
    // The mode is checked before the table mode is fetched, and the wrapper must be initialised.
    // The pointer belongs to the session's table mode; callers must not delete it.
    const vdSessionDetails* d = session.Details();
    const CTableMode* tm = d && d->GetCompareMode() == VD_MODE_TABLE ? d->GetTableMode() : nullptr;
    return tm && tm->m_TableWrapper.IsInited() ? &tm->m_TableWrapper : nullptr;
}

stTableLineLook TableLineLook(const vdSessionDetails& d)
{
    // The tab length is kept at 1 or more because FormatStrTableResult divides by it.
    return {std::max(1, d.m_nTabLength), d.m_bShowTabs == 1};
}

std::vector<stTableOuputColData> GetMaxCellCharLength(const CTableWrapper& w, int& total)
{
    // The longest cell of every real column of each side, in characters.
    std::vector<std::size_t> longest[2];
    for (int side = 0; side < 2; ++side) {
        const korta::TableData* data = w.GetTableData(side);
        if (!data)
            continue;
        // Sized by the table's column count; a row may hold fewer or more cells, so the loop below
        // stops at whichever ends first. Row 0 is not looped over, so a header does not widen its
        // column as such.
        longest[side].assign(static_cast<std::size_t>(std::max(0, data->GetColumnCount())), 0);
        for (int r = 1; r <= data->GetRowCount(); ++r) {
            const korta::TableRow* row = data->GetRow(r);
            for (std::size_t c = 0; row && c < row->cells.size() && c < longest[side].size(); ++c)
                longest[side][c] = std::max(longest[side][c], CellText(*data, r, static_cast<int>(c)).size());
        }
    }
    std::vector<stTableOuputColData> columns;
    total = 0;
    for (int v = 0; v < w.GetVirtualColumnCount(); ++v) {
        stTableOuputColData col;
        std::size_t widest = 0;
        for (int side = 0; side < 2; ++side) {
            const int real = w.GetRealColumnNum(side, v);
            // A side without data has an empty list here, so each of its columns counts as
            // lacking, just like a column with no real number on that side.
            const bool lacks = real < 0 || static_cast<std::size_t>(real) >= longest[side].size();
            (side == 0 ? col.bFaked1 : col.bFaked2) = lacks;
            if (!lacks)
                widest = std::max(widest, longest[side][static_cast<std::size_t>(real)]);
        }
        // The extra position is the column's leading bar. Cells "ab" on the left and "abcd" on the
        // right give 4 + 1 = 5. A column with only empty cells still takes 1.
        col.iMaxCharWidth = static_cast<int>(widest) + 1;
        total += col.iMaxCharWidth;
        columns.push_back(col);
    }
    return columns;
}

bool FormatStrTableResult(const CTableWrapper& w, const stTableLineLook& look, unsigned char side, int virtRow,
                          const std::vector<stTableOuputColData>& columns, std::wstring& line)
{
    line.clear();
    const korta::TableData* data = w.GetTableData(side);
    const int real = w.GetRealRowNum(side, virtRow);
    const korta::TableRow* row = data && real > 0 ? data->GetRow(real) : nullptr;
    if (!row || columns.empty())
        return false;
    const std::size_t cells = row->cells.size();
    // A row that exists but has no cells is written as a single bar, so it stays distinct from a
    // filler, which returns false with an empty line.
    if (cells == 0) {
        line = L"|";
        return true;
    }
    // The layout first: each position a character of a cell, or a blank that pads a column.
    std::wstring laid;
    // Runs parallel to laid and must grow with it. It tells padding from a cell's own spaces: in a
    // room of 4 the cell "ab" gives false, false, true, true, and only the false positions can
    // later turn into visible marks.
    std::vector<bool> blank;
    std::size_t used = 0;
    for (std::size_t v = 0; v < columns.size(); ++v) {
        laid += L'|';
        blank.push_back(false);
        const std::size_t room = static_cast<std::size_t>(std::max(0, columns[v].iMaxCharWidth - 1));
        std::wstring cell;
        if (!(side == 0 ? columns[v].bFaked1 : columns[v].bFaked2)) {
            cell = CellText(*data, real, w.GetRealColumnNum(side, static_cast<int>(v)));
            // Counts the cells this side has placed; columns it lacks are drawn blank but not
            // counted.
            ++used;
        }
        // Cuts a cell that is too long and never lengthens it, so room - cell.size() below cannot
        // wrap round.
        cell.resize(std::min(cell.size(), room));
        laid += cell;
        blank.resize(laid.size(), false);
        laid.append(room - cell.size(), L' ');
        blank.resize(laid.size(), true);
        // The line closes after the row's last cell instead of running through the remaining
        // columns. A row of two cells in a table of four columns, all present on this side, ends
        // with the third bar.
        if (used >= cells || v + 1 == columns.size()) {
            laid += L'|';
            blank.push_back(false);
            break;
        }
    }
    // Then white space as the session shows it, tabs to their stops.
    const std::size_t tab = static_cast<std::size_t>(look.tabLength);
    for (std::size_t i = 0; i < laid.size(); ++i) {
        const wchar_t c = laid[i];
        if (blank[i]) {
            line += L' ';
        } else if (c == L'\t') {
            // The next stop is counted from the start of the row text, not of the cell. With a tab
            // length of 4 and 6 characters written the stop is 8: one mark or space, then one more
            // space. At position 4 a tab takes the full four.
            const std::size_t stop = (line.size() / tab + 1) * tab;
            line += look.showTabs ? kShownTab : L' ';
            line.append(stop - line.size(), L' ');
        } else if (c == L' ') {
            line += look.showTabs ? kShownSpace : L' ';
        } else if (c == 0) {
            // No character of the file ends the report's text.
            line += look.showTabs ? kShownNul : L' ';
        } else {
            line += c;
        }
    }
    return true;
}

std::vector<std::wstring> TableColumnCaptions(const CTableWrapper& w)
{
    std::vector<std::wstring> captions;
    for (int v = 0; v < w.GetVirtualColumnCount(); ++v) {
        const int left = w.GetRealColumnNum(0, v);
        // A column present on both sides takes its caption from the left table, even when the
        // right table's differs.
        const int side = left >= 0 ? 0 : 1;
        const korta::TableData* data = w.GetTableData(side);
        captions.push_back(data ? ColumnCaption(*data, side == 0 ? left : w.GetRealColumnNum(1, v)) : std::wstring());
    }
    return captions;
}

bool GetAlignedHeadersForResult(std::wstring& line, const std::vector<std::wstring>& headers,
                                const std::vector<stTableOuputColData>& columns, int numberWidth,
                                const wchar_t* diffColumn)
{
    line.clear();
    if (headers.empty() || columns.empty())
        return false;
    line = Spaces(numberWidth) + (diffColumn ? diffColumn : L"");
    // Captions beyond the columns, or columns beyond the captions, are left out.
    const std::size_t n = std::min(headers.size(), columns.size());
    for (std::size_t i = 0; i < n; ++i) {
        const int room = columns[i].iMaxCharWidth - 1;
        if (room < 0)
            return false;
        // The caption is centred, an odd spare space going to the right, and a longer one cut.
        const std::wstring caption = headers[i].substr(0, static_cast<std::size_t>(room));
        // In a room of 7 the caption "Name" leaves 3 spare: one space before it and two after.
        const int spare = room - static_cast<int>(caption.size());
        line += L'|' + Spaces(spare / 2) + caption + Spaces(spare - spare / 2);
    }
    line += L'|';
    return true;
}

void SaveResToFile_OldTable(const vdCompareSession& session, vdReportFile* h_file, unsigned int showFilter,
                            vdReportProgress* progress)
{
    const TableLines t(session);
    if (!t.w)
        return;
    const CTableWrapper& w = *t.w;
    // The caption is indented by the number field plus one space only when numbers are shown;
    // otherwise it starts at the marker.
    const bool numbers = t.d->m_bShowLineNumTXT != 0;
    WriteResFile(h_file, t.Captions(numbers ? t.numberWidth + 1 : 0, kPlainMarker) + L"\n");
    stTextReportTables out;
    out.file = h_file;
    out.bShowNumbers = numbers;
    // The clamp gives a row without a real number 0 instead of a negative value.
    out.realNumber = [&w](unsigned char side, int row) { return std::max(0, w.GetRealRowNum(side, row)); };
    int numberLength = 0;
    int previous = -1; // whether the last pair differed
    // L and R walk the two sides separately, since ClassifyLinePair may hold one of them for the
    // next turn; K moves together with L. The walk relies on at most one side being held, for
    // otherwise neither index would advance.
    for (int L = 1, R = 1, K = 1;
         K <= t.rows && L <= t.rows && R <= t.rows && !h_file->Failed() && vdReportProgress::Next(progress);) {
        const int dL = w.GetDiff(0, L), dR = w.GetDiff(1, R);
        // The pair differs if either side does. With previous starting at -1, the first pair draws
        // no rule above itself.
        const int differs = Differs(dL) || Differs(dR) ? 1 : 0;
        // The rule stands where the rows pass between matching and differing, shown or not.
        if (previous >= 0 && previous != differs)
            WriteResFile(h_file, kClassicRule);
        previous = differs;
        const stPairClass c = ClassifyLinePair(static_cast<unsigned char>(dL), static_cast<unsigned char>(dR),
                                               RowSymbol(w, 0, L), RowSymbol(w, 1, R), true, false);
        // Class 0 is dropped only when both differing bits are set, a positive class only when
        // both matching bits are. A negative class is not written under any filter, but its held
        // sides still steer the walk.
        const bool written = c.cls == 0 ? !Shows(showFilter, kDifferingOnly)
                                        : c.cls > 0 && !Shows(showFilter, kMatchingOnly);
        if (written) {
            std::string left, right;
            vd::EncodeUtf8Strict(t.Row(0, L), left);
            vd::EncodeUtf8Strict(t.Row(1, R), right);
            PutDownBlock_Old(out, static_cast<unsigned char>(c.cls), 1, 1, 0, 1, &left, &right,
                             static_cast<unsigned int>(L), numberLength, c.cls == 4 ? -1 : t.numberWidth);
        }
        // This runs for filtered pairs too; otherwise the walk would stay on a row that was left
        // out.
        if (!c.holdLeft) {
            ++L;
            ++K;
        }
        if (!c.holdRight)
            ++R;
    }
}

void SaveResToFile_NewTable(const vdCompareSession& session, vdReportFile* h_file, unsigned int showFilter,
                            unsigned int nStringWhithToRes, vdReportProgress* progress)
{
    const TableLines t(session);
    if (!t.w)
        return;
    const int width = static_cast<int>(nStringWhithToRes);
    const std::wstring caption = t.Captions(0, L"");
    // The caption goes through the same line writer as the rows, with -1 for both rows to get the
    // plain marker and a blank number, so its two halves stand over the two text columns.
    SideBySideResultTable(t, h_file, t.rows, -1, -1, &caption, &caption, width, showFilter);
    // Both grids show the same aligned rows under the filter.
    const vd::TableShownItems shown(*t.w, static_cast<int>(showFilter));
    const bool named = t.d->IsFileNameSet(1) && t.d->IsFileNameSet(2);
    // With either file name unset only the caption is written: a count of 0 ends the loop on its
    // first turn.
    const int count = named ? shown.RowCount() : 0;
    bool holdRight = false;
    for (int iL = 0, iR = 0, line = 1; !h_file->Failed() && vdReportProgress::Next(progress); ++line) {
        // iL counts from 0 and iR from 1, so the first turn reads item 0 on both sides. After a
        // held right side iR stays: from iL 3 and iR 4 the next turn has iL 4 and iR 4, pairing
        // left item 4 with right item 3.
        iR = holdRight ? std::max(iR, 1) : iR + 1;
        if (iL + 1 > count && iR > count)
            break;
        // AlignedRow answers are shifted by one to the row numbers from 1 that the table uses; an
        // answer below 0 ends the rows.
        const int left = shown.AlignedRow(iL) + 1, right = shown.AlignedRow(iR - 1) + 1;
        if (left <= 0 || right <= 0)
            break;
        const std::wstring textL = t.Row(0, left), textR = t.Row(1, right);
        const int bits = SideBySideResultTable(t, h_file, line, left, right, &textL, &textR, width, showFilter);
        if (!(bits & 1))
            ++iL;
        holdRight = (bits & 2) != 0;
    }
}

void DifferencesInContextTable(const vdCompareSession& session, vdReportFile* h_file, unsigned int showFilter,
                               vdReportProgress* progress)
{
    const TableLines t(session);
    if (!t.w)
        return;
    // Written before the names are checked, so these lines appear even when one file is unset and
    // no rows follow.
    WriteContextFileLines(*t.d, h_file);
    if (!t.d->IsFileNameSet(1) || !t.d->IsFileNameSet(2))
        return;
    WriteResFile(h_file, t.Captions(0, L"  ") + L"\n");
    // Differing is tested first, so a filter with all four bits set gives mode 1.
    const int showMode = Shows(showFilter, kDifferingOnly) ? 1 : Shows(showFilter, kMatchingOnly) ? 2 : 0;
    // Written as the hunks are cut: a long table's rows are never held all at once.
    ForEachTableContextRow(
        *t.w, showMode,
        [&](const stDicRow& row) {
            if (row.kind == stDicRow::Header)
                WriteResFile(h_file, row.text + "\n");
            else if (row.kind == stDicRow::Line)
                WriteResFile(h_file, row.text + t.Row(row.table, row.line) + L"\n");
        },
        [h_file, progress] { return !h_file->Failed() && vdReportProgress::Next(progress); });
}

bool OnlyForOneFrameResultTable(const vdCompareSession& session, vdReportFile* h_file, unsigned int showFilter,
                                int activeSide, vdReportProgress* progress)
{
    const TableLines t(session);
    if (!t.w)
        return false;
    const CTableWrapper& w = *t.w;
    const vdSessionDetails& d = *t.d;
    // Any value other than 2 falls to the left side.
    const int side = activeSide == 2 ? 1 : 0;
    const vdConfig& config = *vdConfig::Instance();
    if (!config.DisableHeader()) {
        // The header speaks of the written file only.
        WriteHeaderOrFooter(d, *h_file, kReportHeader, vd::OneBasedOf(side));
        if (!config.DisableHeaderSparator())
            AddLineToResFile(h_file, kReportLineWidth);
    }
    const bool numbers = d.m_bShowLineNumTXT != 0;
    WriteResFile(h_file, t.Captions(numbers ? t.numberWidth + 1 : 0, kPlainMarker) + L"\n");
    const bool named = d.IsFileNameSet(1) && d.IsFileNameSet(2);
    bool previous = false;
    for (int i = 1; i <= t.rows && !h_file->Failed() && vdReportProgress::Next(progress); ++i) {
        const int kind = w.GetDiff(side, i);
        // This copy may be changed below, and it decides which marker a row of kind 1 gets; for
        // the other kinds the kind alone decides.
        char symbol = RowSymbol(w, side, i);
        // A changed row opposite a filler is a row the other table lacks.
        if (symbol == 'c' && named) {
            if (side == 0 && Filler(w.GetDiff(1, i)))
                symbol = 'd';
            else if (side == 1 && Filler(w.GetDiff(0, i)))
                symbol = 'a';
        }
        if (showFilter == 0 && Differs(kind) != previous)
            WriteResFile(h_file, kOneSideRule);
        // Starting from false, a first row that differs has a rule above it, unlike in the classic
        // layout. Rules appear only with filter 0.
        previous = Differs(kind);
        const std::wstring text = t.Row(side, i);
        const bool last = i == t.rows;
        const wchar_t* marker = nullptr;
        bool numbered = true;
        // A kind of 2 is numbered on the right side only, 3 on the left only and 4 on neither. A
        // kind outside 0 to 7 leaves the marker null, which drops the row.
        switch (kind) {
        case 1: marker = symbol == 'a' ? L"\t!>\t" : symbol == 'd' ? L"\t<!\t" : L"\t* \t"; break;
        case 2:
            marker = L"\t!>\t";
            numbered = side == 1;
            break;
        case 3:
            marker = L"\t<!\t";
            numbered = side == 0;
            break;
        case 4:
            marker = L"\t!!\t";
            numbered = false;
            break;
        case 0:
        case 5:
        case 6:
        case 7: marker = kPlainMarker; break;
        default: break;
        }
        const bool leftOut =
            !marker || (Differs(kind) ? Shows(showFilter, kMatchingOnly) : Shows(showFilter, kDifferingOnly));
        // Fillers have empty text and are skipped here, so a filler shows only through the rules
        // around it.
        if (!text.empty() && !leftOut) {
            std::wstring out;
            if (numbers) {
                const std::wstring number = std::to_wstring(std::max(0, w.GetRealRowNum(side, i)));
                // One space always follows the number: for a number width of 3 the field is 4, so
                // 12 gets two spaces. An unnumbered row takes the same field blank, keeping the
                // marker in place.
                const int field = std::max(t.numberWidth + 1, static_cast<int>(number.size()) + 1);
                out = numbered ? number + Spaces(field - static_cast<int>(number.size())) : Spaces(field);
            }
            WriteResFile(h_file, out + marker + text + L"\n");
        }
        // No later row is there to close a differing block, so the last row draws the rule itself,
        // even when it is a filler without text.
        if (showFilter == 0 && kind != 0 && last)
            WriteResFile(h_file, kOneSideRule);
    }
    if (!config.DisableFooter()) {
        if (!config.DisableFooterSparator())
            AddLineToResFile(h_file, kReportLineWidth);
        WriteHeaderOrFooter(d, *h_file, kReportFooter);
    }
    return true;
}
