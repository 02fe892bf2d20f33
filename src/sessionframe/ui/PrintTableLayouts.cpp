// A table session's pages: the result list of its aligned rows and the grids side by side, each row painted by
// its grid, as on screen.
#include <algorithm>

#include <wx/dc.h>

#include "foundation/compare/CompareMode.h"
#include "foundation/services/AppServices.h"
#include "sessionframe/ui/PrintRows.h"
#include "sessionframe/ui/Printout.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "sessionframe/ui/table/TableView.h"
#include "table/TableMode.h"
#include "table/TableShownItems.h"
#include "table/TableWrapper.h"
#include "table/ui/TableCtrl.h"
#include "themes/Compare.h"
#include "themes/ui/ToolkitThemeValues.h"

namespace {

// Added to the height of a tab in the page font to give m_nRowHeight, so a tab 15 units high makes
// rows of 20.
constexpr int kRowPadding = 5;
constexpr const char* kDivider = "==========";

// States 2 to 4 count as a row held by one side; state 1, a row that differs, is tested apart from
// them below.
bool OneSided(int state) { return state >= 2 && state <= 4; }

// The show filter read as the result list reads it: 1 differing rows only, 2 matching rows only, else 0.
int ListShowMode(int filter)
{
    // A mode other than 0 needs exactly one of the two flags; both set, or neither, restrict
    // nothing.
    const bool diffs = filter & vd::kTableShowDiffRows, matches = filter & vd::kTableShowMatchRows;
    return diffs && !matches ? 1 : matches && !diffs ? 2 : 0;
}

// Walks the aligned rows from 1 and lists what the pages print. With `show` 0, dividers enclose
// each run of plain rows: plain, changed, plain gives seven entries, the three rows with a divider
// before, between and after them. A list that opens with a changed row has no divider above it.
// With `show` 1 or 2 no dividers are added.
std::vector<vdxPrintout::TableListRow> TableListRows(const CTableWrapper& w, int show)
{
    std::vector<vdxPrintout::TableListRow> rows;
    int last = -1; // the kind of the last printed row: 0 plain, 1 differing
    const int count = w.GetVirtualRowCount();
    for (int r = 1; r <= count; ++r) {
        const int a = w.GetDiff(0, r), b = w.GetDiff(1, r);
        // `show` 1 sends plain rows in here too, where they get no kind and are dropped.
        if (show == 1 || a == 1 || b == 1 || OneSided(a) || OneSided(b)) {
            // States 1 and 1 give kind 1, 3 and 1 give 2, 1 and 3 give 3, 3 and 3 give 4; only
            // kind 2 is painted from pane 2.
            const int kind = a == 1 && b == 1               ? 1
                             : OneSided(a) && b == 1        ? 2
                             : a == 1 && OneSided(b)        ? 3
                             : OneSided(a) && OneSided(b)   ? 4
                                                            : -1;
            if (kind < 0 || show == 2)
                continue;
            if (show == 0 && last == 0)
                rows.push_back({true});
            // A changed row prints once, from the left; a row only the right side has from the right.
            rows.push_back({false, kind == 2 ? 2 : 1, r});
            last = 1;
            continue;
        }
        if (show == 0 && last != 0)
            rows.push_back({true});
        rows.push_back({false, 1, r});
        last = 0;
    }
    // The loop adds a divider just where the kind changes, so a plain run that reaches the last
    // row is closed here.
    if (show == 0 && last == 0)
        rows.push_back({true});
    return rows;
}

} // namespace

// Picks the table layout, gathers its rows and sets m_nPrintCountAllLine, from which the pages are
// counted. On false m_layout is untouched and GatherRows goes on to the folder and text layouts.
bool vdxPrintout::PrepareTableLayout(wxDC* dc)
{
    if (!m_pParentSession || m_pParentSession->GetCompareMode() != VD_MODE_TABLE)
        return false;
    CTableCtrl* grid1 = m_pParentSession->View<vdTableView>().GetTableGrid(1);
    CTableCtrl* grid2 = m_pParentSession->View<vdTableView>().GetTableGrid(2);
    const CTableWrapper* w = grid1 ? grid1->Wrapper() : nullptr;
    if (!w || !grid2)
        return false;
    // HasRows passes no dc, since it needs just the number of rows; the row height is then left as
    // it was. The font is set first because the tab is measured in it.
    if (dc) {
        dc->SetFont(printFont);
        m_nRowHeight = dc->GetTextExtent("\t").GetHeight() + kRowPadding;
    }
    const vd::AppServices* app = vd::GetAppServices();
    const bool sbs = app && app->m_bSBSResult, ofo = app && app->m_bOFOResult, dic = app && app->m_bDICResult;
    // Not tested for null: OnPreparePrinting and HasRows both return before gathering rows when
    // the session has no details.
    const vdSessionDetails* d = m_pParentSession->GetSessionDetails();
    if (m_nPrintLR == 0 && dic && !sbs && !ofo) {
        // Differences are left out when the filter shows only matching rows and columns, matches when it shows
        // only differing ones.
        const int filter = m_pParentSession->GetShowMode();
        stDicInput in;
        in.file1 = d->IsFileNameSet(1);
        in.file2 = d->IsFileNameSet(2);
        // Both bits of a pair must be set: 12 gives 2, 3 gives 1, 4 gives 0, and 15 gives 2
        // because the upper pair is tested first.
        in.showMode = (filter & 12) == 12 ? 2 : (filter & 3) == 3 ? 1 : 0;
        m_layout = Layout::TableDiffInContext;
        m_dicRows = TableDiffInContextRows(*w, in, in.file1 ? wxString(d->GetFileName(1)) : wxString(),
                                           in.file2 ? wxString(d->GetFileName(2)) : wxString());
        m_nPrintCountAllLine = static_cast<long long>(m_dicRows.size());
        return true;
    }
    if (m_nPrintLR == 0 && !sbs && !ofo) {
        m_layout = Layout::TableList;
        m_tableRows = TableListRows(*w, ListShowMode(m_pParentSession->GetShowMode()));
        m_nPrintCountAllLine = static_cast<long long>(m_tableRows.size());
        return true;
    }
    m_layout = Layout::TableSideBySide;
    // GatherRows empties the row lists but not this one, so preparing twice would otherwise print
    // the panes twice.
    m_tablePanes.clear();
    const CTableMode* tm = d->GetTableMode();
    // A requested side comes first, then the active view of the one-frame format, where anything
    // but 2 means pane 1. 0 stands for no single pane: the panes that have a file name are
    // printed.
    const int one = m_nPrintLR != 0 ? m_nPrintLR : ofo ? (tm && tm->m_nActiveView == 2 ? 2 : 1) : 0;
    for (int pane = 1; pane <= 2; ++pane)
        if (one ? pane == one : d->IsFileNameSet(pane))
            m_tablePanes.push_back(pane);
    long long rows = 0;
    // The longest grid sets the number of rows. With 120 and 100 rows the pages count 120, and
    // OnPrintTableSBS fills the shorter pane's last 20.
    for (int pane : m_tablePanes)
        rows = std::max<long long>(rows, m_pParentSession->View<vdTableView>().GetTableGrid(pane)->RowCount());
    m_nPrintCountAllLine = rows;
    return true;
}

void vdxPrintout::OnPrintTableList(wxDC& dc, int page)
{
    // The count can be zero or less: two fitting rows less the three spare ones of a result list
    // give -1, which the casts below would turn into a huge index.
    if (m_nPrintCountLineOnPage < 1)
        return;
    const auto& colours = PrintColours().tableCompare;
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    const int x = static_cast<int>(leftMarginLogical);
    const int width = static_cast<int>(rightMarginLogical) - x + 1;
    // Pages count from 1 and entries from 0: with 40 rows a page, page 3 takes entries 80 to 119,
    // or fewer where the list ends.
    const std::size_t first = static_cast<std::size_t>(page - 1) * static_cast<std::size_t>(m_nPrintCountLineOnPage);
    const std::size_t end = std::min(m_tableRows.size(), first + static_cast<std::size_t>(m_nPrintCountLineOnPage));
    int y = ContentTop();
    for (std::size_t i = first; i < end; ++i, y += m_nRowHeight) {
        const TableListRow& row = m_tableRows[i];
        if (row.divider) {
            dc.SetTextForeground(*wxBLACK); // on the white page whatever the theme
            dc.DrawText(kDivider, x, y);
            continue;
        }
        // The grid paints its items: the aligned row's item, which it shows under any filter the list keeps.
        CTableCtrl* grid = m_pParentSession->View<vdTableView>().GetTableGrid(row.pane);
        // The list counts rows from 1, the grid from 0. The item is mapped back and must name the
        // same row; if it does not, the line stays blank but keeps its height.
        const int item = grid->Shown().ItemOfRow(row.row - 1);
        if (item >= 0 && grid->Shown().AlignedRow(item) == row.row - 1)
            PaintListRow(dc, grid, item, wxRect(x, y, width, m_nRowHeight));
        dc.SetTextForeground(kortaThemes::wxCol(colours.matchText.fg_));
    }
}

void vdxPrintout::OnPrintTableSBS(wxDC& dc, int page)
{
    if (m_nPrintCountLineOnPage < 1 || m_tablePanes.empty())
        return;
    const auto& colours = PrintColours().tableCompare;
    const wxColour matchBg = kortaThemes::wxCol(colours.matchText.bg_);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    const int x0 = static_cast<int>(leftMarginLogical);
    const int width = static_cast<int>(rightMarginLogical) - x0 + 1;
    const int panes = static_cast<int>(m_tablePanes.size());
    const int gap = panes > 1 ? 2 * dc.GetTextExtent("\t").GetWidth() : 0;
    // Whole units only: a width of 1001 with a gap of 40 gives two panes of 480, and the odd unit
    // stays empty at the right margin.
    const int paneWidth = (width - gap * (panes - 1)) / panes;
    // Rows count from 1 here, so 40 rows a page put 41 to 80 on page 2; the grid's item is one
    // less.
    const long long first = static_cast<long long>(page - 1) * m_nPrintCountLineOnPage + 1;
    const long long last = std::min(m_nPrintCountAllLine, static_cast<long long>(page) * m_nPrintCountLineOnPage);
    int y = ContentTop();
    for (long long n = first; n <= last; ++n, y += m_nRowHeight) {
        int x = x0;
        for (int i = 0; i < panes; ++i) {
            CTableCtrl* grid =
                m_pParentSession->View<vdTableView>().GetTableGrid(m_tablePanes[static_cast<std::size_t>(i)]);
            const wxRect rect(x, y, paneWidth, m_nRowHeight);
            // A row past the end of the shorter grid, or one its painter did not draw, gets the
            // matching background, so the columns stay level.
            if (n > grid->RowCount() || !PaintListRow(dc, grid, static_cast<int>(n - 1), rect))
                FillPrintRect(dc, rect, matchBg);
            dc.SetTextForeground(kortaThemes::wxCol(colours.matchText.fg_));
            x += paneWidth;
            if (i + 1 < panes) {
                FillPrintRect(dc, wxRect(x, y, gap, m_nRowHeight), kortaThemes::wxCol(colours.lineNumberPair.bg_));
                x += gap;
            }
        }
    }
}

void vdxPrintout::OnPrintDICTable(wxDC& dc, int page)
{
    // DrawDicPage draws captions and signs itself and calls back just for the rows that are lines
    // of a file.
    DrawDicPage(dc, page, [&](const stDicRow& row, const wxRect& rect) {
        // The grid paints the aligned row's item, where it shows it.
        CTableCtrl* grid = m_pParentSession->View<vdTableView>().GetTableGrid(row.pane);
        // -1 covers a missing grid, so the test below stops before using it.
        const int item = grid ? grid->Shown().ItemOfRow(row.line - 1) : -1;
        if (item >= 0 && grid->Shown().AlignedRow(item) == row.line - 1)
            PaintListRow(dc, grid, item, rect);
    });
}
