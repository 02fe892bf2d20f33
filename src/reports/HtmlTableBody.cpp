// The table body of the HTML page: each cell is shaded as the grids shade it (from the row and column kinds
// and the changed-cell list), so the page shows what the session shows.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include <wx/string.h>

#include "reports/HtmlEscape.h"
#include "reports/HtmlReport.h"
#include "reports/ReportFile.h"
#include "reports/ReportProgress.h"
#include "reports/TableReport.h"
#include "reports/TextReportLines.h"
#include "session/CompareSession.h"
#include "session/SessionDetails.h"
#include "table/TableCellLook.h"
#include "table/TableIgnoreOptions.h"
#include "table/TableShownItems.h"
#include "table/TableWrapper.h"

namespace {

constexpr const char* kSeparCell = "        <td class=\"separ\"></td>\r\n";
constexpr const char* kFillerCell = "        <td class=\"data missing_line\"></td>\r\n";
// The file-name cells span a side's number, symbol and data columns.
constexpr const char* kFirstName = "        <th class=\"filename\" colspan=\"8\">";
constexpr const char* kLaterName = "</th>\r\n        <th></th>\r\n        <th></th>\r\n"
                                   "        <th class=\"filename\" colspan=\"8\">";
constexpr unsigned kBothDifferingOnly = vd::kTableShowDiffRows | vd::kTableShowDiffColumns;
constexpr unsigned kBothMatchingOnly = vd::kTableShowMatchRows | vd::kTableShowMatchColumns;

bool FilterHas(int filter, unsigned bits) { return (static_cast<unsigned>(filter) & bits) == bits; }

std::string_view CellBytes(const CTableWrapper& w, int side, int realRow, int realColumn)
{
    const korta::TableData* data = w.GetTableData(side);
    std::string_view cell;
    if (!data || realRow < 0 || realColumn < 0 || !data->GetCellView(realRow, realColumn, cell))
        return {};
    return cell;
}

// A side's caption of an aligned column: its header cell (the other side's when empty) in first-row mode, else
// the column's letters; empty where the side lacks the column. The difference mark is markup already.
std::string Caption(const CTableWrapper& w, int side, int column)
{
    const int real = w.GetRealColumnNum(side, column);
    if (real < 0)
        return {};
    const korta::TableData* data = w.GetTableData(side);
    std::string text;
    if (data && data->HasHeaderRow()) {
        text = std::string(CellBytes(w, side, 0, real));
        if (text.empty())
            text = std::string(CellBytes(w, 1 - side, 0, w.GetRealColumnNum(1 - side, column)));
    } else {
        wxString name;
        korta_util::GetTableColumnName(real + 1, name);
        text = ReportUtf8(name);
    }
    const int other = w.GetRealColumnNum(1 - side, column) < 0 ? 2 : w.GetColumnDiff(1 - side, column);
    wxString mark;
    korta_util::GetColumnDiffIndicator(mark, side == 0, static_cast<unsigned char>(w.GetColumnDiff(side, column)),
                                       static_cast<unsigned char>(other), true);
    return HtmlEscapeUtf8(text) + ReportUtf8(mark);
}

} // namespace

void CHTMLSaver::CreateTableResult(vdReportFile& out, int filter)
{
    const CTableWrapper* table = ReportTable(m_session);
    const vdSessionDetails& d = *m_session.Details();
    if (!table)
        return;
    const CTableWrapper& w = *table;
    std::string head = "    <table class=\"vd table\" cellspacing=0 cellpadding=0>\r\n      <tr>\r\n";
    int names = 0;
    for (int slot = 1; slot <= 2; ++slot) {
        if (!d.IsFileNameSet(slot))
            continue;
        const std::string name = ReportNameUtf8(d.SelectFileName(static_cast<unsigned char>(slot), 0));
        if (name.empty())
            continue;
        head += (names++ ? kLaterName : kFirstName) + HtmlEscapeUtf8(name);
    }
    if (names)
        head += "</th>\r\n";
    head += "      </tr>\r\n";
    // The caption row: over side 1's number and symbol cells, and over side 2's number cell, empty cells.
    const vd::TableShownItems shown(w, filter);
    std::string captions[2] = {"        <td class=\"table_header\"></td>\r\n", ""};
    for (int side = 0; side < 2; ++side) {
        captions[side] += "        <td class=\"table_header\"></td>\r\n";
        for (int item = 0; item < shown.ColumnCount(); ++item)
            captions[side] += "        <td class=\"table_header\">" + Caption(w, side, shown.AlignedColumn(item)) +
                              "</td>\r\n";
    }
    out.Write(head + "      <tr>\r\n" + captions[0] + kSeparCell + captions[1] +
              "      </tr>\r\n");
    vd::CChangedCellIndex changed[2];
    changed[0].Build(w.GetChangedCells(), 0);
    changed[1].Build(w.GetChangedCells(), 1);
    const stHtmlShow show{d.m_bShowTabs == 1, d.m_bShowLT != 0};
    const bool marks = !d.m_bTMLargeFile;
    // One side's cells of a row: its number, (left side) the pair's symbol, and each shown column's cell.
    const auto sideCells = [&](int side, int row, int cls) {
        const int kind = w.GetDiff(side, row), real = w.GetRealRowNum(side, row);
        std::string cells = "        <td class=\"ln\">";
        if (real > 0 && (kind <= 1 || kind > 6))
            cells += std::to_string(real);
        cells += "</td>\r\n";
        if (side == 0)
            cells += std::string("        <td class=\"symbol\">") + HtmlPairMarker(cls) + "</td>\r\n";
        if (real <= 0) {
            // A filler row: hatched cells where the other side has a row of its own.
            if (cls >= 2)
                for (int item = 0; item < shown.ColumnCount(); ++item)
                    cells += kFillerCell;
            return cells;
        }
        for (int item = 0; item < shown.ColumnCount(); ++item) {
            const int column = shown.AlignedColumn(item);
            const vd::TableCellShade shade =
                vd::ChooseTableCellShade(vd::CellKindsAt(w, changed[side], side, row, column));
            if (shade == vd::CELL_PLACEHOLDER) {
                cells += kFillerCell;
                continue;
            }
            const bool differs = shade == vd::CELL_CHANGED || shade == vd::CELL_ONE_SIDED;
            cells += differs ? "        <td class=\"data diff\">" : "        <td class=\"data\">";
            const std::string_view text = CellBytes(w, side, real, w.GetRealColumnNum(side, column));
            // A changed cell marks the characters between the texts' common start and end; a one-sided one
            // all of them.
            vd::stCharSpan span{0, differs ? static_cast<std::size_t>(-1) : 0};
            if (shade == vd::CELL_CHANGED && marks) {
                const std::string_view other = CellBytes(w, 1 - side, w.GetRealRowNum(1 - side, row),
                                                         w.GetRealColumnNum(1 - side, column));
                span = vd::ChangedCharacters(wxString::FromUTF8(text.data(), text.size()).ToStdWstring(),
                                             wxString::FromUTF8(other.data(), other.size()).ToStdWstring());
                if (span.begin == span.end)
                    span = {0, static_cast<std::size_t>(-1)};
            }
            const auto changedAt = [&span](int c) {
                const auto at = static_cast<std::size_t>(c);
                return at >= span.begin && at < span.end;
            };
            AppendMarkedHtml(cells, text, changedAt, show, d.m_nTabLength);
            cells += "</td>\r\n";
        }
        return cells;
    };
    vdReportProgress progress(&m_session, static_cast<std::uint64_t>(std::max(w.GetVirtualRowCount(), 0)));
    for (int row = 1; row <= w.GetVirtualRowCount() && !out.Failed() && progress.Next(); ++row) {
        const int dL = w.GetDiff(0, row), dR = w.GetDiff(1, row);
        const stPairClass c = ClassifyLinePair(static_cast<unsigned char>(dL), static_cast<unsigned char>(dR), 0, 0,
                                               false, false);
        // Matching pairs go under the differences filter, differing ones under the matches filter.
        if (c.cls == kNoPairClass || (c.cls == 0 && FilterHas(filter, kBothDifferingOnly)) ||
            (c.cls > 0 && FilterHas(filter, kBothMatchingOnly)))
            continue;
        out.Write("      <tr>\r\n" + sideCells(0, row, c.cls) + kSeparCell +
                  sideCells(1, row, c.cls) + "      </tr>\r\n");
    }
    WriteResFile(&out, "    </table>\r\n");
    m_bStopped = m_bStopped || progress.Stopped();
}
