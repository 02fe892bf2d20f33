// Pages of table and folder sessions drawn into a memory context: a table's result list with its dividers, its
// grids side by side or one alone, and a folder session's shown rows, the children of collapsed folders left out.
#include <gtest/gtest.h>

#include "FolderSessionPageFixture.h"
#include "PrintedPageFixture.h"
#include "TableSessionFixture.h"
#include "table/TableShownItems.h"
#include "table/TableWrapper.h"
#include "reports/DiffInContext.h"
#include "table/ui/TableCtrl.h"
#include "folders/FolderColumns.h"
#include "config/Config.h"
#include "sessionframe/ui/table/TableView.h"
#include "sessionframe/ui/folder/FolderView.h"

namespace vdtest {
namespace {

using PrintedTables = TableSessionFixture;

// The whole result's pages of a session, counted on a memory page.
struct CountedPages {
    explicit CountedPages(vdMDIChildFrame* s) : printout(s, 0, "Printing"), page(printout) { printout.OnPreparePrinting(); }
    vdxPrintout printout;
    MemoryPage page;
};

// A result-list row as text: "=" for a divider, else the grid that paints it and the aligned row.
std::vector<std::string> Listed(const vdxPrintout& printout)
{
    std::vector<std::string> out;
    for (const vdxPrintout::TableListRow& r : printout.TableRows())
        out.push_back(r.divider ? "=" : std::to_string(r.pane) + ":" + std::to_string(r.row));
    return out;
}

TEST_F(PrintedTables, TheResultListPrintsEachRowOnceWithDividersAroundTheMatchingRuns)
{
    // Rows: the header and "1" match, "2" changed, "3" matches, "4" only on the right.
    vdMDIChildFrame* s = Tables("id,name\n1,apple\n2,pear\n3,fig\n", "id,name\n1,apple\n2,plum\n3,fig\n4,kiwi\n");
    ASSERT_NE(s, nullptr);
    const CTableWrapper* w = s->View<vdTableView>().GetTableGrid(1)->Wrapper();
    ASSERT_EQ(w->GetVirtualRowCount(), 5);
    ASSERT_EQ(w->GetDiff(0, 3), 1);
    ASSERT_EQ(w->GetDiff(1, 3), 1);
    struct Case {
        int filter;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        // A changed row prints once, from the left grid; the row only the right side has from the right grid.
        {0, {"=", "1:1", "1:2", "=", "1:3", "=", "1:4", "=", "2:5"}},
        {vd::kTableShowDiffRows, {"1:3", "2:5"}},
        {vd::kTableShowMatchRows, {"1:1", "1:2", "1:4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter);
        s->View<vdTableView>().ShowTableItems(c.filter);
        Pump();
        CountedPages pages(s);
        vdxPrintout& printout = pages.printout;
        MemoryPage& page = pages.page;
        ASSERT_EQ(printout.GetLayout(), vdxPrintout::Layout::TableList);
        EXPECT_EQ(Listed(printout), c.rows);
        EXPECT_EQ(printout.DocumentRows(), static_cast<long long>(c.rows.size()));
        const int h = printout.RowHeight();
        EXPECT_EQ(printout.RowsPerPage(),
                  (static_cast<int>(printout.BottomMargin()) + 1 - printout.ContentTop()) / h - 3);
        ASSERT_TRUE(printout.OnPrintPage(1));
        const int left = static_cast<int>(printout.LeftMargin()), top = printout.ContentTop();
        const int width = static_cast<int>(printout.RightMargin()) - left;
        for (std::size_t i = 0; i < c.rows.size(); ++i) {
            SCOPED_TRACE(i);
            const std::set<std::uint32_t> colours = Colours(page, wxRect(left, top + static_cast<int>(i) * h, width, h));
            if (c.rows[i] == "=")
                EXPECT_TRUE(BlackText(colours) && colours.count(0xffffff)) << "the divider, black on the page";
            else
                EXPECT_GT(colours.size(), 2u) << "the grid painted the row";
        }
        const int end = top + static_cast<int>(c.rows.size()) * h;
        EXPECT_EQ(page.Inked(end + 1, static_cast<int>(printout.BottomMargin()) - 1), 0);
    }
    s->View<vdTableView>().ShowTableItems(0);
}

TEST_F(PrintedTables, SideBySideShowsBothGridsAndOnePanePrintsOnlyItsGrid)
{
    vdMDIChildFrame* s = Tables("id,name\n1,apple\n", "id,name\n1,apple\n2,plum\n3,fig\n");
    ASSERT_NE(s, nullptr);
    const OutputFormat sideBySide(0);
    const std::uint32_t matchBg = Rgb(kortaThemes::wxCol(PageColours().tableCompare.matchText.bg_));
    struct Case {
        int part;
        std::vector<int> panes;
    };
    for (const Case& c : {Case{0, {1, 2}}, Case{2, {2}}, Case{1, {1}}}) {
        SCOPED_TRACE(c.part);
        vdxPrintout printout(s, c.part, "Printing");
        MemoryPage page(printout);
        printout.OnPreparePrinting();
        ASSERT_EQ(printout.GetLayout(), vdxPrintout::Layout::TableSideBySide);
        long long rows = 0;
        for (int pane : c.panes)
            rows = std::max<long long>(rows, s->View<vdTableView>().GetTableGrid(pane)->RowCount());
        EXPECT_EQ(printout.DocumentRows(), rows);
        ASSERT_TRUE(printout.OnPrintPage(1));
        const int h = printout.RowHeight(), top = printout.ContentTop();
        const int left = static_cast<int>(printout.LeftMargin());
        const int width = static_cast<int>(printout.RightMargin()) - left + 1;
        const int paneWidth = c.panes.size() == 1 ? width : width / 2 - 20;
        for (long long row = 0; row < rows; ++row) {
            SCOPED_TRACE(row);
            const wxRect first(left, top + static_cast<int>(row) * h, paneWidth, h);
            const bool short1 = c.panes.front() == 1 && row >= s->View<vdTableView>().GetTableGrid(1)->RowCount();
            if (short1)
                EXPECT_EQ(Colours(page, first), std::set<std::uint32_t>{matchBg}) << "the row grid 1 lacks is filled";
            else
                EXPECT_GT(Colours(page, first).size(), 2u);
        }
        if (c.panes.size() == 1) {
            // One grid over the whole width: nothing of a gap in the middle of a painted row.
            EXPECT_NE(Rgb(page.At(left + width / 2, top + h / 2)),
                      Rgb(kortaThemes::wxCol(PageColours().tableCompare.lineNumberPair.bg_)));
        }
    }
}

TEST_F(PrintedTables, DifferencesInContextPrintEveryLeftRowTheHunksHeaderAndTheChangedRowsSigned)
{
    vdMDIChildFrame* s = Tables("id,name\n1,apple\n2,pear\n3,fig\n", "id,name\n1,apple\n2,plum\n3,fig\n4,kiwi\n");
    ASSERT_NE(s, nullptr);
    const OutputFormat inContext(1);
    const std::string files = "+++ " + leftPath_ + "|--- " + rightPath_ + "|-----------|";
    struct Case {
        int filter;
        std::string rows;
    };
    const Case cases[] = {
        // Row 3 changed on both sides, row 5 only on the right; the left grid's rows all show, row 5's as its filler.
        {0, files + "|@@ +1,4 -1,5 @@||1|1||1|2||1|3|+ |1|3|- |2|3||1|4||1|5|- |2|5|"},
        // Only differing rows and columns: the header stands above the first row still shown.
        {vd::kTableShowDiffRows | vd::kTableShowDiffColumns, files + "|@@ +1,4 -1,5 @@||1|3|+ |1|3|- |2|3||1|5|- |2|5|"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter);
        s->View<vdTableView>().ShowTableItems(c.filter);
        Pump();
        CountedPages pages(s);
        vdxPrintout& printout = pages.printout;
        MemoryPage& page = pages.page;
        ASSERT_EQ(printout.GetLayout(), vdxPrintout::Layout::TableDiffInContext);
        std::string rows;
        for (const stDicRow& r : printout.DicRows())
            rows += r.kind == stDicRow::Line ? r.text.ToStdString() + "|" + std::to_string(r.pane) + "|" +
                                                   std::to_string(r.line) + "|"
                                             : r.text.ToStdString() + "|";
        EXPECT_EQ(rows, c.rows);
        ASSERT_TRUE(printout.OnPrintPage(1));
        const int h = printout.RowHeight(), top = printout.ContentTop(), left = static_cast<int>(printout.LeftMargin());
        EXPECT_TRUE(BlackText(Colours(page, wxRect(left, top, 200, h)))) << "the first file's row in black";
        const int last = top + static_cast<int>(printout.DicRows().size() - 1) * h;
        EXPECT_GT(Colours(page, wxRect(left + 40, last, 200, h)).size(), 2u) << "the last row painted by its grid";
    }
    s->View<vdTableView>().ShowTableItems(0);
}

using PrintedFolders = FolderSessionPage;

TEST_F(PrintedFolders, APrintoutShowsEachPanesShownRowsAndLeavesCollapsedChildrenOut)
{
    const std::string a = Tree("a", {{"same.txt", "s"}, {"sub/inner.txt", "x"}, {"sub/deeper.txt", "d"}});
    const std::string b = Tree("b", {{"same.txt", "s"}, {"sub/inner.txt", "y"}, {"sub/deeper.txt", "d"}, {"new.txt", "n"}});
    vdMDIChildFrame* f = OpenTrees({"-d", a, b});
    ASSERT_NE(f, nullptr);
    CVDTreeCtrlEx* tree = f->View<vdFolderView>().FolderTree(1);
    const wxTreeItemId sub = Row(tree, "sub");
    ASSERT_TRUE(sub.IsOk());
    struct Case {
        bool expanded;
        std::vector<std::string> names;
    };
    for (const Case& c : {Case{false, {}}, Case{true, {"inner.txt", "deeper.txt"}}}) {
        SCOPED_TRACE(c.expanded);
        for (int pane = 1; pane <= 2; ++pane) {
            const wxTreeItemId item = Row(f->View<vdFolderView>().FolderTree(pane), "sub");
            c.expanded ? f->View<vdFolderView>().FolderTree(pane)->Expand(item)
                       : f->View<vdFolderView>().FolderTree(pane)->Collapse(item);
        }
        // A folder opened for the first time is compared then, on workers: its rows come with that compare's end.
        if (c.expanded) {
            ASSERT_TRUE(PumpUntil([f] {
                return Row(f->View<vdFolderView>().FolderTree(1), "deeper.txt").IsOk() &&
                       Row(f->View<vdFolderView>().FolderTree(2), "deeper.txt").IsOk() && f->m_bComparisonCompleted;
            }));
        }
        Pump();
        vdxPrintout pages(f, 0, "Printing");
        MemoryPage page(pages);
        pages.OnPreparePrinting();
        ASSERT_EQ(pages.GetLayout(), vdxPrintout::Layout::Folder);
        ASSERT_EQ(pages.FolderRows().size(), 2u) << "a row list per pane";
        std::vector<std::string> names;
        for (const wxTreeItemId& item : pages.FolderRows()[0])
            names.push_back(tree->GetItemText(item).ToStdString());
        for (const std::string& child : {std::string("inner.txt"), std::string("deeper.txt")}) {
            const bool listed = std::find(names.begin(), names.end(), child) != names.end();
            EXPECT_EQ(listed, c.expanded) << child;
        }
        EXPECT_NE(std::find(names.begin(), names.end(), "sub"), names.end());
        EXPECT_EQ(pages.FolderRows()[1].size(), pages.FolderRows()[0].size()) << "the panes' rows stand level";
        EXPECT_EQ(pages.DocumentRows(), static_cast<long long>(names.size()));
        EXPECT_EQ(pages.RowsPerPage(), (static_cast<int>(pages.BottomMargin()) + 1 - pages.ContentTop()) /
                                           pages.RowHeight())
            << "folder pages keep every row";
        ASSERT_TRUE(pages.OnPrintPage(1));
        const int h = pages.RowHeight(), top = pages.ContentTop();
        const int left = static_cast<int>(pages.LeftMargin());
        const int half = (static_cast<int>(pages.RightMargin()) - left + 1) / 2;
        // Each pane's row shows its own text; a row a pane lacks (the file only the second folder has) is blank.
        for (std::size_t i = 0; i < names.size(); ++i) {
            SCOPED_TRACE(names[i]);
            const int y = top + static_cast<int>(i) * h;
            const std::string second =
                f->View<vdFolderView>().FolderTree(2)->GetItemText(pages.FolderRows()[1][i]).ToStdString();
            EXPECT_EQ(Colours(page, wxRect(left, y, half, h)).size() > 1, !names[i].empty()) << "pane 1's row";
            EXPECT_EQ(Colours(page, wxRect(left + half, y, half, h)).size() > 1, !second.empty()) << second;
        }
        EXPECT_NE(std::find(names.begin(), names.end(), ""), names.end()) << "new.txt has no row in pane 1";
        const int end = top + static_cast<int>(names.size()) * h;
        EXPECT_EQ(page.Inked(end + 1, static_cast<int>(pages.BottomMargin()) - 1), 0);
    }
}

// The page's x range of column uiID in pane 1's part of a folder page, as the printout scales the panes' columns.
std::pair<int, int> FolderCell(vdxPrintout& printout, CVDTreeCtrlEx& tree, std::uint32_t uiID, int panes)
{
    const int left = static_cast<int>(printout.LeftMargin());
    const int width = static_cast<int>(printout.RightMargin()) - left + 1;
    const double scale = static_cast<double>(width) / (tree.GetClientSize().GetWidth() * panes);
    double x = left;
    const int wanted = tree.Columns().Find(uiID)->iNum;
    for (int column = 0; column < tree.GetColumnCount(); ++column) {
        if (!tree.IsColumnShown(column))
            continue;
        const double w = tree.GetColumnWidth(column) * scale;
        if (column == wanted)
            return {static_cast<int>(x), static_cast<int>(x + w)};
        x += w;
    }
    return {0, 0};
}

// The first and last inked x of a band of the page; {-1, -1} when it is blank.
std::pair<int, int> InkedSpan(MemoryPage& page, int left, int right, int top, int height)
{
    const wxImage image = page.bitmap.ConvertToImage();
    const wxColour blank = page.At(left, top);
    std::pair<int, int> span{-1, -1};
    for (int x = left; x < right; ++x)
        for (int y = top; y < top + height; ++y)
            if (image.GetRed(x, y) != blank.Red() || image.GetGreen(x, y) != blank.Green() ||
                image.GetBlue(x, y) != blank.Blue()) {
                span = {span.first < 0 ? x : span.first, x};
                break;
            }
    return span;
}

TEST_F(PrintedFolders, RowsAreStripedAndTheirValuesStandAsTheColumnsAlignThem)
{
    const std::string a = Tree("a", {{"one.txt", "1"}, {"two.txt", "22"}, {"three.txt", "333"}});
    const std::string b = Tree("b", {{"one.txt", "1"}, {"two.txt", "2"}, {"three.txt", "333"}});
    vdMDIChildFrame* f = OpenTrees({"-d", a, b});
    ASSERT_NE(f, nullptr);
    CVDTreeCtrlEx* tree = f->View<vdFolderView>().FolderTree(1);
    vdConfig::Instance()->SetEnableStripes(true);
    const kortaThemes::Compare& colours = PageColours();
    // The date column made wider than its text at the name's cost, so that where the text stands shows.
    constexpr int kWider = 80;
    for (int pane = 1; pane <= 2; ++pane) {
        CVDTreeCtrlEx* t = f->View<vdFolderView>().FolderTree(pane);
        const int column = t->Columns().Find(kColDate)->iNum, name = t->GetMainColumn();
        t->SetColumnWidth(column, t->GetColumnWidth(column) + kWider);
        t->SetColumnWidth(name, t->GetColumnWidth(name) - kWider);
    }
    struct Case {
        int dateAlignment; // 0 left, 1 centred, 2 right
        bool dateAtRight;
    };
    for (const Case c : {Case{0, false}, Case{2, true}}) {
        SCOPED_TRACE(c.dateAlignment);
        for (int pane = 1; pane <= 2; ++pane)
            f->View<vdFolderView>().FolderTree(pane)->ApplyValueAlignments(c.dateAlignment);
        vdxPrintout pages(f, 0, "Printing");
        MemoryPage page(pages);
        pages.OnPreparePrinting();
        ASSERT_EQ(pages.GetLayout(), vdxPrintout::Layout::Folder);
        ASSERT_TRUE(pages.OnPrintPage(1));
        const int h = pages.RowHeight(), top = pages.ContentTop();
        const auto size = FolderCell(pages, *tree, kColSize, 2), date = FolderCell(pages, *tree, kColDate, 2);
        ASSERT_GT(size.second - size.first, 20);
        ASSERT_GT(date.second - date.first, 40);
        for (std::size_t i = 0; i < pages.FolderRows()[0].size(); ++i) {
            const std::string name = tree->GetItemText(pages.FolderRows()[0][i]).ToStdString();
            SCOPED_TRACE(name);
            const int y = top + static_cast<int>(i) * h;
            // Every other line of the page is striped; the cell's blank end shows the line's background.
            const wxColour want = kortaThemes::wxCol(i % 2 ? colours.folderCompare.stripeColor
                                                           : colours.folderCompare.matchText.bg_);
            EXPECT_EQ(Rgb(page.At(size.first + 1, y + h / 2)), Rgb(want)) << "line " << i;
            if (name.find(".txt") == std::string::npos)
                continue; // the compared folders' own row
            const auto sizeInk = InkedSpan(page, size.first, size.second, y, h);
            ASSERT_GE(sizeInk.first, 0) << "the size is printed";
            EXPECT_GT(sizeInk.first - size.first, size.second - sizeInk.second) << "a size stands at the right";
            const auto dateInk = InkedSpan(page, date.first, date.second, y, h);
            ASSERT_GE(dateInk.first, 0) << "the date is printed";
            EXPECT_EQ(dateInk.first - date.first > date.second - dateInk.second, c.dateAtRight)
                << date.first << "-" << date.second << " inked " << dateInk.first << "-" << dateInk.second;
        }
    }
}

// The columns shrink from the screen's width to the page's: the text must shrink with them, so a date or size
// that fits its column on screen is printed whole in each pane, not cut at the column's edge. The header and the
// footer keep the page's font.
TEST_F(PrintedFolders, EveryColumnsTextFitsItsScaledColumn)
{
    const std::string a = Tree("a", {{"one.txt", "1"}, {"two.txt", "22"}});
    const std::string b = Tree("b", {{"one.txt", "1"}, {"two.txt", "2"}});
    vdMDIChildFrame* f = OpenTrees({"-d", a, b});
    ASSERT_NE(f, nullptr);
    CVDTreeCtrlEx* trees[] = {f->View<vdFolderView>().FolderTree(1), f->View<vdFolderView>().FolderTree(2)};
    const int dateColumn = trees[0]->Columns().Find(kColDate)->iNum;
    const int screenWidths[] = {trees[0]->GetColumnWidth(dateColumn), trees[1]->GetColumnWidth(dateColumn)};
    vdxPrintout pages(f, 0, "Printing");
    MemoryPage page(pages);
    pages.OnPreparePrinting();
    ASSERT_EQ(pages.GetLayout(), vdxPrintout::Layout::Folder);
    ASSERT_TRUE(pages.OnPrintPage(1));
    const int top = pages.ContentTop(), h = pages.RowHeight();
    for (int pane = 1; pane <= 2; ++pane) {
        SCOPED_TRACE(pane);
        CVDTreeCtrlEx* tree = trees[pane - 1];
        EXPECT_EQ(tree->GetColumnWidth(dateColumn), screenWidths[pane - 1]) << "the screen's columns stay";
        const int paneShift = (pane - 1) * ((static_cast<int>(pages.RightMargin()) - static_cast<int>(pages.LeftMargin()) + 1) / 2);
        int measured = 0;
        for (const std::uint32_t id : {kColDate, kColSize}) {
            const auto cell = FolderCell(pages, *tree, id, 2);
            ASSERT_GT(cell.second - cell.first, 10);
            const int column = tree->Columns().Find(id)->iNum;
            const std::vector<wxTreeItemId>& rows = pages.FolderRows()[pane - 1];
            for (std::size_t i = 0; i < rows.size(); ++i) {
                const wxString text = tree->GetItemText(rows[i], column);
                if (text.empty() || !tree->GetItemText(rows[i]).EndsWith(".txt"))
                    continue;
                // Text cut at the column's edge inks up to its last pixel; whole text leaves blank before it.
                const auto ink = InkedSpan(page, cell.first + paneShift, cell.second + paneShift,
                                           top + static_cast<int>(i) * h, h);
                ASSERT_GE(ink.first, 0) << text << " is printed";
                EXPECT_LT(ink.second, cell.second + paneShift - 1) << text << " is cut at its column's edge";
                ++measured;
            }
        }
        EXPECT_EQ(measured, 4) << "a date and a size for each file";
    }
    // The header's names and its rule, where the rows begin and the footer's page number are in the page's font
    // (the panes' own), not in the rows' smaller one.
    page.dc.SetFont(trees[0]->GetFont());
    const int lineHeight = page.dc.GetCharHeight(), charWidth = page.dc.GetCharWidth();
    const int left = static_cast<int>(pages.LeftMargin()), right = static_cast<int>(pages.RightMargin());
    const int rule = static_cast<int>(pages.TopMargin() - static_cast<float>(lineHeight)) + 2 * lineHeight + 2;
    EXPECT_EQ(Rgb(page.At(right - 1, rule)), Rgb(*wxBLACK)) << "the rule under two names";
    EXPECT_EQ(top, static_cast<int>(static_cast<float>(lineHeight) + pages.TopMargin() + 20));
    const int bottom = static_cast<int>(pages.BottomMargin());
    const auto number = InkedSpan(page, left, right, bottom + 1, lineHeight);
    const int numberAt = right - charWidth - 10 * charWidth;
    EXPECT_GE(number.first, numberAt) << "Page: 1";
    EXPECT_LT(number.first, numberAt + charWidth) << "Page: 1";
    // The rows are as tall as the smaller letters need, and the page takes as many as fit.
    page.dc.SetFont(pages.FolderFont());
    EXPECT_LT(pages.FolderFont().GetFractionalPointSize(), trees[0]->GetFont().GetFractionalPointSize());
    EXPECT_EQ(pages.RowHeight(), page.dc.GetTextExtent("A").GetHeight());
}
} // namespace
} // namespace vdtest
