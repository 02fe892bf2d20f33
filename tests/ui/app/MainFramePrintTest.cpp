// Printing, preview and page set-up from the main frame: pages cut from a session's result and drawn into a
// memory context, a whole print written by the toolkit's PostScript printer into a file, the page set-up's
// records and settings, and the HTML report of the save command.
#include <gtest/gtest.h>

#include <wx/modalhook.h>
#include <wx/generic/prntdlgg.h>
#include <wx/printdlg.h>

#include "EditCommandsFixture.h"
#include "app/ui/MainFramePrint.h"
#include "PrintedPageFixture.h"
#include "PrintToFileFixture.h"
#include "commands/CommandIds.h"
#include "reports/HtmlReport.h"
#include "reports/ResultLines.h"
#include "binary/ui/BinaryCompareFrm.h"
#include "sessionframe/ui/Printout.h"
#include "sessionframe/ui/binary/BinaryView.h"
#include "session/SessionDetails.h"
#include "support/Screenshot.h"
#include "support/TypeIntoFileChooser.h"
#include "reports/DiffInContext.h"
#include "textview/ui/ListCtrlText3Ex.h"

#include <fstream>
#include <iterator>
#include <sstream>

namespace vdtest {
namespace {

std::string Numbered(int from, int to, const std::string& changedAt = {}, int changed = -1)
{
    std::string text;
    for (int i = from; i <= to; ++i)
        text += (i == changed ? changedAt : "line " + std::to_string(i)) + "\n";
    return text;
}

using PrintedPages = PrintingToFile<MainFrameEditCommands>;

TEST_F(PrintedPages, ATextResultIsCutIntoPagesOfWholeRowsWithItsChangesMarked)
{
    vdMDIChildFrame* s = Open({Numbered(1, 200), Numbered(1, 200, "CHANGED 150", 150)});
    ASSERT_NE(s, nullptr);
    vdxPrintout printout(s, 0, "Printing");
    MemoryPage page(printout);
    printout.OnPreparePrinting();

    // Margins of 0 still keep 5 mm at the sides and the bottom and 15 mm at the top (96 / 25.4 units a mm).
    const float unitsPerMM = 96.0f / 25.4f;
    EXPECT_NEAR(printout.LeftMargin(), 5 * unitsPerMM, 0.01);
    EXPECT_NEAR(printout.TopMargin(), 15 * unitsPerMM, 0.01);
    EXPECT_NEAR(printout.RightMargin(), 205 * unitsPerMM, 0.01);
    EXPECT_NEAR(printout.BottomMargin(), 292 * unitsPerMM, 0.01);

    // The pairs' lines in order, the changed pair between dividers, each line once: the left pane's where the files
    // agree, both panes' for the changed pair.
    ASSERT_EQ(printout.GetLayout(), vdxPrintout::Layout::ResultList);
    const std::vector<stDicRow>& rows = printout.DicRows();
    std::vector<std::string> shown;
    for (const stDicRow& r : rows)
        shown.push_back(r.kind == stDicRow::Caption ? r.text.ToStdString()
                                                    : std::to_string(r.pane) + ":" + std::to_string(r.line));
    ASSERT_GE(shown.size(), 204u);
    EXPECT_EQ(shown[0], "1:1");
    EXPECT_EQ(shown[148], "1:149");
    EXPECT_EQ((std::vector<std::string>(shown.begin() + 149, shown.begin() + 153)),
              (std::vector<std::string>{"==========", "1:150", "2:150", "=========="}));
    EXPECT_EQ(shown[153], "1:151");
    EXPECT_EQ(shown.back(), "==========") << "the last matching run is closed too";
    const int h = printout.RowHeight();
    const int perPage = printout.RowsPerPage();
    // Whole painted rows between the header and the footer's rule, three fewer for the result list.
    EXPECT_EQ(perPage, (static_cast<int>(printout.BottomMargin()) + 1 - printout.ContentTop()) / h - 3);
    ASSERT_GT(perPage, 10);
    EXPECT_EQ(printout.PageCount(), static_cast<int>((rows.size() + perPage - 1) / perPage));
    int first = 0, last = 0, from = 0, to = 0;
    printout.GetPageInfo(&first, &last, &from, &to);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(last, printout.PageCount());
    EXPECT_EQ(to, 32000) << "the print dialog offers every page";
    EXPECT_TRUE(printout.HasPage(last));
    EXPECT_FALSE(printout.HasPage(last + 1));

    // The changed pair's rows mark their changed characters on the difference background and are one colour from
    // the text to the right margin, as a pane paints them; a matching row is on the match background.
    const int changed = 150;
    const int onPage = changed / perPage + 1;
    ASSERT_TRUE(printout.OnPrintPage(onPage));
    const auto& colours = PageColours().textCompare;
    const int right = static_cast<int>(printout.RightMargin()) - 3;
    const int changedY = printout.ContentTop() + changed % perPage * h + h / 2;
    const std::uint32_t differenceBg = Rgb(kortaThemes::wxCol(colours.differenceText.bg_));
    bool marked = false;
    for (int x = static_cast<int>(printout.LeftMargin()); x < right && !marked; ++x)
        marked = Rgb(page.At(x, changedY)) == differenceBg;
    EXPECT_TRUE(marked);
    const int middle = (static_cast<int>(printout.LeftMargin()) + right) / 2;
    EXPECT_EQ(Rgb(page.At(right, changedY)), Rgb(page.At(middle, changedY)));
    const int sameY = printout.ContentTop() + (changed % perPage + 6) * h + h / 2;
    ASSERT_LT(sameY, printout.BottomMargin());
    EXPECT_EQ(Rgb(page.At(right, sameY)), Rgb(kortaThemes::wxCol(colours.matchText.bg_)));
    // The header names the files above the content and the footer numbers the page below the rule.
    EXPECT_GT(page.Inked(static_cast<int>(printout.TopMargin()) - h, static_cast<int>(printout.TopMargin()) + h), 0);
    EXPECT_GT(page.Inked(static_cast<int>(printout.BottomMargin()) + 1, kPagePx[1]), 0);

    // Just the differences: the changed pair alone; just the matches: every other line, no divider.
    struct Show {
        int mode;
        std::size_t rows;
        std::string first;
    };
    for (const Show& show : {Show{1, 2, "1:150"}, Show{2, rows.size() - 5, "1:1"}}) {
        SCOPED_TRACE(show.mode);
        s->GetSessionDetails()->SetTextShowMode(show.mode);
        vdxPrintout filtered(s, 0, "Printing");
        MemoryPage filteredPage(filtered);
        filtered.OnPreparePrinting();
        ASSERT_FALSE(filtered.DicRows().empty());
        EXPECT_EQ(filtered.DicRows().size(), show.rows);
        EXPECT_EQ(std::to_string(filtered.DicRows()[0].pane) + ":" + std::to_string(filtered.DicRows()[0].line),
                  show.first);
        for (const stDicRow& r : filtered.DicRows())
            EXPECT_EQ(r.kind, stDicRow::Line);
    }
    s->GetSessionDetails()->SetTextShowMode(0);
}

TEST_F(PrintedPages, APaneOfATextSessionPrintsItsOwnRowsAsThePanePaintsThem)
{
    vdMDIChildFrame* s = Open({"alpha\nbeta\ngamma\n", "alpha\ninserted\nbeta\ngamma\nlast\n"}, {}, true);
    ASSERT_NE(s, nullptr);
    // Whatever the output format: the pane's file alone, over the page's width.
    const OutputFormat sideBySide(0);
    struct Case {
        int pane;
        int lines;      // the file's lines, each a row of the pane
        std::set<int> changedRows; // the pane's rows on the difference background
    };
    const Case cases[] = {
        {1, 3, {}},
        {2, 5, {1, 4}}, // "inserted" and "last" only file 2 has
        {3, 0, {}},     // no third pane in a two-way session
    };
    const auto& colours = PageColours().textCompare;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pane);
        vdxPrintout printout(s, c.pane, "Printing");
        MemoryPage page(printout);
        printout.OnPreparePrinting();
        if (!c.lines) {
            EXPECT_EQ(printout.DocumentRows(), 0);
            EXPECT_EQ(printout.PageCount(), 0);
            continue;
        }
        // The pane's rows as it shows them: its file's lines and the row after the last line end.
        const int rows = s->TextView().GetPaneList(c.pane)->GetItemCount(false);
        ASSERT_GE(rows, c.lines);
        EXPECT_EQ(printout.DocumentRows(), rows);
        EXPECT_EQ(printout.PageCount(), 1);
        ASSERT_EQ(printout.GetLayout(), vdxPrintout::Layout::OneFrame);
        EXPECT_EQ(printout.OneFramePane(), c.pane);
        const int h = printout.RowHeight(), top = printout.ContentTop();
        EXPECT_EQ(printout.RowsPerPage(), (static_cast<int>(printout.BottomMargin()) + 1 - top) / h)
            << "a pane's pages keep every row";
        ASSERT_TRUE(printout.OnPrintPage(1));
        const int left = static_cast<int>(printout.LeftMargin()), right = static_cast<int>(printout.RightMargin());
        for (int row = 0; row < c.lines; ++row) {
            SCOPED_TRACE(row);
            const wxRect band(left, top + row * h, right - left, h);
            // The painter's row: gutter, number and text on the background of the row's kind.
            EXPECT_GT(Colours(page, band).size(), 2u);
            const wxColour bg = kortaThemes::wxCol(c.changedRows.count(row) ? colours.differenceText.bg_
                                                                             : colours.matchText.bg_);
            EXPECT_EQ(Rgb(page.At(right - 2, band.y + h / 2)), Rgb(bg));
        }
        EXPECT_EQ(page.Inked(top + rows * h + 1, static_cast<int>(printout.BottomMargin()) - 1), 0)
            << "nothing below the pane's last row";
    }
}

TEST_F(PrintedPages, ABinaryResultPrintsARowOfEachFileAndABlankRowPerItem)
{
    std::string one(1000, 'a'), two(1000, 'a');
    two[500] = 'b';
    const std::string a = Write("one.bin", one), b = Write("two.bin", two);
    StartFrame();
    ASSERT_TRUE(RunCommandLine({"-p", a, b}));
    vdMDIChildFrame* s = Page(0)->GetSessionFrame();
    vdBinaryView* side = s->GetView<vdBinaryView>();
    ASSERT_NE(side, nullptr);
    ASSERT_TRUE(PumpUntil([side] { return !side->IsRunning() && side->Pane(1)->m_lItemCount > 0; }));
    const long long items = (1000 + 15) / 16;
    struct Case {
        int part;
        long long rows;
    };
    // The whole result prints both files' rows and a blank one; one pane its own row and a blank one.
    const Case cases[] = {{0, items * 3}, {1, items * 2}, {2, items * 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part);
        vdxPrintout printout(s, c.part, "Printing");
        MemoryPage page(printout);
        printout.OnPreparePrinting();
        EXPECT_EQ(printout.DocumentRows(), c.rows);
        ASSERT_GT(printout.RowsPerPage(), 0);
        EXPECT_EQ(printout.RowsPerPage() % (c.part == 0 ? 3 : 2), 0) << "a page holds whole items";
        EXPECT_EQ(printout.PageCount(), (c.rows + printout.RowsPerPage() - 1) / printout.RowsPerPage());
        ASSERT_TRUE(printout.OnPrintPage(1));
        const int h = printout.CharHeight();
        EXPECT_GT(page.Inked(printout.ContentTop(), printout.ContentTop() + h), 0) << "the first file's first row";
        if (c.part == 0) {
            EXPECT_GT(page.Inked(printout.ContentTop() + h, printout.ContentTop() + 2 * h), 0) << "the second's";
        }
        const int blank = printout.ContentTop() + (c.part == 0 ? 2 : 1) * h;
        EXPECT_EQ(page.Inked(blank + 1, blank + h - 1), 0) << "the blank row between items";
    }
}

TEST_F(PrintedPages, SideBySidePagesPaintThePanesRowsNextToEachOtherAndFillWhatAPaneLacks)
{
    // Relation lines: each pane holds its own file's lines, so the first pane is the shorter one.
    vdMDIChildFrame* s = Open({"alpha\nbeta\n", "alpha\nbeta\ngamma\ndelta\nepsilon\n"}, {}, true);
    ASSERT_NE(s, nullptr);
    const OutputFormat sideBySide(0);
    vdxPrintout printout(s, 0, "Printing");
    MemoryPage page(printout);
    printout.OnPreparePrinting();
    ASSERT_EQ(printout.GetLayout(), vdxPrintout::Layout::SideBySide);
    const int rows1 = s->TextView().GetPaneList(1)->GetItemCount(false),
              rows2 = s->TextView().GetPaneList(2)->GetItemCount(false);
    ASSERT_LT(rows1, rows2);
    EXPECT_EQ(printout.DocumentRows(), rows2) << "the longest pane sets the document's length";
    const int h = printout.RowHeight();
    EXPECT_EQ(printout.RowsPerPage(), (static_cast<int>(printout.BottomMargin()) + 1 - printout.ContentTop()) / h)
        << "side by side keeps every row of the page, each a painted row's height";
    EXPECT_EQ(printout.PageCount(), 1);
    ASSERT_TRUE(printout.OnPrintPage(1));

    const auto& colours = PageColours().textCompare;
    const std::uint32_t matchBg = Rgb(kortaThemes::wxCol(colours.matchText.bg_));
    const int left = static_cast<int>(printout.LeftMargin());
    const int width = static_cast<int>(printout.RightMargin()) - left + 1;
    // Find the gap: the band between the panes in the splitter colour.
    const std::uint32_t gapColour = Rgb(kortaThemes::wxCol(colours.activeSplitter3Way));
    const int top = printout.ContentTop();
    int gapX = -1;
    for (int x = left + width / 3; x < left + 2 * width / 3 && gapX < 0; ++x)
        if (Rgb(page.At(x, top + h / 2)) == gapColour && Rgb(page.At(x, top + h + h / 2)) == gapColour)
            gapX = x;
    ASSERT_GT(gapX, 0) << "a gap in the splitter colour stands between the panes";
    const int paneWidth = gapX - left;
    for (int row = 0; row < rows2; ++row) {
        SCOPED_TRACE(row);
        const wxRect pane1(left, top + row * h, paneWidth - 2, h);
        // A painted row shows more than its background (gutter, numbers, text); a missing one is plain.
        if (row < rows1)
            EXPECT_GT(Colours(page, pane1).size(), 2u);
        else
            EXPECT_EQ(Colours(page, pane1), std::set<std::uint32_t>{matchBg}) << "the row pane 1 lacks is filled";
        EXPECT_GT(Colours(page, wxRect(gapX + 2, top + row * h, paneWidth - 4, h)).size(), 2u);
    }
    EXPECT_EQ(page.Inked(top + rows2 * h + 1, static_cast<int>(printout.BottomMargin()) - 1), 0)
        << "nothing below the document's last row";

    // The block of the three lines only file 2 has is linked across the gap, from the end of pane 1's rows to
    // pane 2's rows 3 to 5, in the relation lines' colour; the rows where the files agree are not.
    const std::uint32_t lineColour = Rgb(kortaThemes::wxCol(colours.relationalLines));
    ASSERT_NE(lineColour, gapColour);
    int gapWidth = 0;
    while (Rgb(page.At(gapX + gapWidth, top + h / 2)) == gapColour)
        ++gapWidth;
    const auto linked = [&](int fromRow, int toRow) {
        return Colours(page, wxRect(gapX, top + fromRow * h, gapWidth, (toRow - fromRow) * h)).count(lineColour) > 0;
    };
    EXPECT_FALSE(linked(0, 1));
    EXPECT_TRUE(linked(2, 5));
}

TEST_F(PrintedPages, OneFramePagesPrintOnlyTheActivePaneOverTheWholeWidth)
{
    vdMDIChildFrame* s = Open({"alpha\nbeta one\n", "alpha\nbeta two\ngamma\ndelta\n"}, {}, true);
    ASSERT_NE(s, nullptr);
    const OutputFormat oneFrame(2);
    for (int active : {1, 2}) {
        SCOPED_TRACE(active);
        s->GetTextModes()->m_nActiveView = active;
        vdxPrintout printout(s, 0, "Printing");
        MemoryPage page(printout);
        printout.OnPreparePrinting();
        ASSERT_EQ(printout.GetLayout(), vdxPrintout::Layout::OneFrame);
        EXPECT_EQ(printout.OneFramePane(), active);
        EXPECT_EQ(printout.DocumentRows(), s->TextView().GetPaneList(active)->GetItemCount(false));
        EXPECT_EQ(printout.RowsPerPage(),
                  (static_cast<int>(printout.BottomMargin()) + 1 - printout.ContentTop()) / printout.RowHeight() - 3);
        ASSERT_TRUE(printout.OnPrintPage(1));
        // No gap: the pane's row background runs on to the right margin.
        const int y = printout.ContentTop() + printout.RowHeight() / 2;
        const std::uint32_t matchBg = Rgb(kortaThemes::wxCol(PageColours().textCompare.matchText.bg_));
        EXPECT_EQ(Rgb(page.At(static_cast<int>(printout.RightMargin()) - 2, y)), matchBg);
        EXPECT_EQ(Rgb(page.At(static_cast<int>(printout.LeftMargin() + printout.RightMargin()) / 2, y)), matchBg);
        // The changed line is one colour from past its text to the right margin, as the pane paints it.
        const int changedY = printout.ContentTop() + printout.RowHeight() + printout.RowHeight() / 2;
        const int middle = static_cast<int>(printout.LeftMargin() + printout.RightMargin()) / 2;
        EXPECT_NE(Rgb(page.At(middle, changedY)), matchBg);
        EXPECT_EQ(Rgb(page.At(static_cast<int>(printout.RightMargin()) - 2, changedY)), Rgb(page.At(middle, changedY)));
        const int end = printout.ContentTop() + static_cast<int>(printout.DocumentRows()) * printout.RowHeight();
        EXPECT_EQ(page.Inked(end + 1, static_cast<int>(printout.BottomMargin()) - 1), 0);
    }
}

TEST_F(PrintedPages, DifferencesInContextPagesShowEachHunkUnderItsHeaderAndThreeWayCaptions)
{
    std::string first, second, third;
    for (int i = 1; i <= 120; ++i) {
        first += "line " + std::to_string(i) + "\n";
        second += (i == 20 || i == 90 ? "CHANGED " : "line ") + std::to_string(i) + "\n";
        third += (i == 90 ? "OTHER " : i == 20 ? "CHANGED " : "line ") + std::to_string(i) + "\n";
    }
    vdMDIChildFrame* s = Open({first, second, third});
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->GetCompareMode(), VD_MODE_TEXT_3WAY);
    const OutputFormat inContext(1);
    vdxPrintout printout(s, 0, "Printing");
    MemoryPage page(printout);
    printout.OnPreparePrinting();
    ASSERT_EQ(printout.GetLayout(), vdxPrintout::Layout::DiffInContext);
    std::vector<std::string> texts;
    for (const stDicRow& r : printout.DicRows())
        if (r.kind == stDicRow::Caption || r.kind == stDicRow::Header)
            texts.push_back(r.text.ToStdString());
    // Pair 1-2 differs at lines 20 and 90, pair 2-3 only at line 90.
    const std::vector<std::string> expected = {"++++++ [ 1 ] - [ 2 ] ++++++", "@@ +17,7 -17,7 @@", "@@ +87,7 -87,7 @@",
                                               "------ [ 1 ] - [ 2 ] ------", "++++++ [ 2 ] - [ 3 ] ++++++",
                                               "@@ -87,7 ~87,7 @@", "------ [ 2 ] - [ 3 ] ------"};
    EXPECT_EQ(texts, expected);
    EXPECT_EQ(printout.DocumentRows(), static_cast<long long>(printout.DicRows().size()));
    const int h = printout.RowHeight();
    const int rows = printout.RowsPerPage();
    EXPECT_EQ(rows, (static_cast<int>(printout.BottomMargin()) + 1 - printout.ContentTop()) / h - 3);
    ASSERT_GT(rows, 0);
    EXPECT_EQ(printout.PageCount(), static_cast<int>((printout.DicRows().size() + rows - 1) / rows));
    ASSERT_TRUE(printout.OnPrintPage(1));
    // Each row stands where its place in the document puts it: the caption and header in black on the page,
    // the changed line of file 1 after its sign and painted in the pane's colours from the indent on.
    const int top = printout.ContentTop(), left = static_cast<int>(printout.LeftMargin());
    EXPECT_GT(page.Inked(top, top + h), 0) << "the caption";
    std::size_t plus = 0;
    while (plus < printout.DicRows().size() && printout.DicRows()[plus].text != "+ ")
        ++plus;
    ASSERT_LT(plus, static_cast<std::size_t>(rows));
    EXPECT_EQ(printout.DicRows()[plus].line, 20);
    const int y = top + static_cast<int>(plus) * h;
    const wxSize tab = page.dc.GetTextExtent("\t");
    EXPECT_TRUE(BlackText(Colours(page, wxRect(left, y, tab.GetWidth() * 2 - 1, h)))) << "the sign in black";
    EXPECT_GT(Colours(page, wxRect(left + 2 * tab.GetWidth(), y, 200, h)).size(), 2u) << "the painted line";
    // The blank row above a header holds no ink.
    std::size_t header = 1;
    while (printout.DicRows()[header].kind != stDicRow::Header)
        ++header;
    EXPECT_EQ(printout.DicRows()[header - 1].kind, stDicRow::Blank);
    EXPECT_EQ(page.Inked(top + static_cast<int>(header - 1) * h + 1, top + static_cast<int>(header) * h - 1), 0);
}

TEST_F(PrintedPages, WithoutAFileAPrintoutCountsNoPageAndWithoutAContextDrawsNone)
{
    vdxPrintout none(nullptr, 0, "Printing");
    MemoryPage page(none);
    none.OnPreparePrinting();
    EXPECT_EQ(none.PageCount(), 0);
    EXPECT_FALSE(none.HasPage(1));
    vdxPrintout noContext(nullptr, 0, "Printing");
    EXPECT_FALSE(noContext.OnPrintPage(1));
}

TEST_F(PrintedPages, PrintingTheResultWritesEveryPageThroughThePrinter)
{
    vdMDIChildFrame* s = Open({Numbered(1, 300), Numbered(1, 300, "CHANGED 10", 10)});
    ASSERT_NE(s, nullptr);
    vdConfig::Instance()->SetRestorePrinterSettings(false);
    const auto [ps, shown] = PrintToFile("result.ps");
    EXPECT_EQ(shown, 1) << "the print dialog was asked";
    EXPECT_TRUE(yes_.messages.empty()) << wxString(yes_.messages.empty() ? L"" : yes_.messages[0]);
    ASSERT_FALSE(ps.empty());
    // Every page the printer asked for was drawn: the first and last lines, the change and each page's number.
    std::size_t pages = 0;
    for (std::size_t at = ps.find("%%Page:"); at != std::string::npos; at = ps.find("%%Page:", at + 1))
        ++pages;
    ASSERT_GE(pages, 2u);
    // A changed line is painted in runs, its changed characters apart.
    for (const std::string text : {"line 1)", "line 300)", "CHANGED", "Page: 1)"})
        EXPECT_NE(ps.find(text), std::string::npos) << text;
    EXPECT_NE(ps.find("Page: " + std::to_string(pages) + ")"), std::string::npos);
    EXPECT_EQ(ps.find("Page: " + std::to_string(pages + 1) + ")"), std::string::npos);
}

// Whether every text a PostScript page shows has a font in force, the font being part of the graphics state
// that "gsave" saves and "grestore" brings back. A font set within a clip and lost with it left the later texts
// of the page without glyphs.
bool EveryTextHasItsFont(const std::string& ps, std::string& where)
{
    std::vector<bool> saved;
    bool font = false;
    std::istringstream in(ps);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        if (line.find("setfont") != std::string::npos)
            font = true;
        if (line == "gsave")
            saved.push_back(font);
        if (line == "grestore" && !saved.empty()) {
            font = saved.back();
            saved.pop_back();
        }
        if (line.find("show") != std::string::npos && line.find("showpage") == std::string::npos && !font) {
            where = "line " + std::to_string(number);
            return false;
        }
    }
    return true;
}

// Each layout printed to a PostScript file draws its texts in a font: the side-by-side rows are drawn clipped to
// their panes, which once dropped the font after the first cell.
TEST_F(PrintedPages, EveryLayoutPrintedToAFileDrawsItsTextsInAFont)
{
    vdMDIChildFrame* s = Open({Numbered(1, 80), Numbered(1, 80, "CHANGED 10", 10)});
    ASSERT_NE(s, nullptr);
    vdConfig::Instance()->SetRestorePrinterSettings(false);
    // 3 the result list, 0 side by side, 1 differences in context, 2 one pane.
    for (const int format : {3, 0, 1, 2}) {
        SCOPED_TRACE(format);
        OutputFormat layout(format);
        const std::string ps = PrintToFile("layout" + std::to_string(format) + ".ps").first;
        ASSERT_NE(ps.find("line 9)"), std::string::npos);
        std::string where;
        EXPECT_TRUE(EveryTextHasItsFont(ps, where)) << "a text without a font at " << where;
    }
}

// Printed without the dialog and without a range, every page comes out, as the dialog's "All" gives them, and no
// range is questioned.
TEST_F(PrintedPages, APrintWithoutItsDialogPrintsEveryPage)
{
    ASSERT_NE(Open({Numbered(1, 300), Numbered(1, 300, "CHANGED 150", 150)}), nullptr);
    vdConfig::Instance()->SetRestorePrinterSettings(false);
    const auto pages = [](const std::string& ps) {
        int n = 0;
        for (std::size_t at = ps.find("\n%%Page: "); at != std::string::npos; at = ps.find("\n%%Page: ", at + 1))
            ++n;
        return n;
    };
    const int all = pages(PrintToFile("with-dialog.ps").first);
    ASSERT_GT(all, 1);
    const std::string out = Write("without-dialog.ps", "");
    std::filesystem::remove(out);
    frame_->Print().GetPrintData()->SetFilename(out);
    AnswerPrintDialogs ok(wxID_OK);
    const long updateInterval = wxUpdateUIEvent::GetUpdateInterval();
    EXPECT_TRUE(frame_->Print().PrintFile(0, false));
    // The windows' command states are held back while the pages print, and only then.
    EXPECT_EQ(wxUpdateUIEvent::GetUpdateInterval(), updateInterval);
    EXPECT_TRUE(wxUpdateUIEvent::CanUpdate(frame_));
    EXPECT_EQ(ok.shown, 0);
    EXPECT_TRUE(yes_.messages.empty()) << wxString(yes_.messages.empty() ? L"" : yes_.messages[0]).ToStdString();
    const std::string ps = ReadAll(out);
    EXPECT_EQ(pages(ps), all);
    EXPECT_NE(ps.find("(line 300)"), std::string::npos) << "the last page";
}

TEST_F(PrintedPages, ACancelledPrintSaysNothingAndAPrinterThatFailsIsTold)
{
    ASSERT_NE(Open({"a\nb\n", "a\nc\n"}), nullptr);
    vdConfig::Instance()->SetRestorePrinterSettings(false);
    frame_->Print().ApplyPageSetup(wxPageSetupDialogData());
    frame_->Print().GetPrintData()->SetPrintMode(wxPRINT_MODE_FILE);
    {
        frame_->Print().GetPrintData()->SetFilename(Write("cancelled.ps", ""));
        std::filesystem::remove(frame_->Print().GetPrintData()->GetFilename().ToStdString());
        AnswerPrintDialogs cancel(wxID_CANCEL);
        Command(ID_FILE_PRINT_FIRST);
        EXPECT_EQ(cancel.shown, 1);
        EXPECT_TRUE(yes_.messages.empty());
        EXPECT_FALSE(std::filesystem::exists(frame_->Print().GetPrintData()->GetFilename().ToStdString()));
    }
    {
        // A file the printer cannot create is a printer error.
        frame_->Print().GetPrintData()->SetFilename(Write("x", "") + "/no/such/folder/out.ps");
        AnswerPrintDialogs ok(wxID_OK);
        ok.edit = AllPages;
        Command(ID_FILE_PRINT_SECOND);
        ASSERT_EQ(yes_.messages.size(), 1u);
        EXPECT_EQ(yes_.messages[0], L"There was a problem printing.\nPerhaps your current printer is not set correctly?");
        EXPECT_EQ(yes_.caption, L"Printing");
    }
}

TEST_F(PrintedPages, ThePrintDialogsRangeAndCopiesAreChecked)
{
    StartFrame();
    struct Case {
        int from, to, copies;
        const wchar_t* message;
    };
    const Case cases[] = {
        {5, 3, 1, L"The 'From' value cannot be greater than the 'To' value."},
        {1, 100000, 1, L"Either 'From' or 'To' value contains more than 5 digits."},
        {100000, 3, 0, L"Either 'From' or 'To' value contains more than 5 digits."},
        {1, 2, 0, L"The 'Copies' value cannot be empty and must be a positive value."},
        {1, 99999, 1, nullptr},
        {3, 3, 2, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        yes_.messages.clear();
        EXPECT_EQ(frame_->Print().ValidatePrintResult(c.from, c.to, c.copies), c.message ? 0 : 1);
        if (!c.message) {
            EXPECT_TRUE(yes_.messages.empty());
            continue;
        }
        ASSERT_EQ(yes_.messages.size(), 1u);
        EXPECT_EQ(yes_.messages[0], c.message);
        EXPECT_EQ(yes_.caption, L"Print");
    }
}

TEST_F(PrintedPages, ThePageSetUpKeepsWhatItsOkChoseAndACancelKeepsNothing)
{
    StartFrame();
    vdConfig& c = *vdConfig::Instance();
    c.SetRestorePrinterSettings(true);
    {
        AnswerPrintDialogs cancel(wxID_CANCEL);
        cancel.edit = [](wxDialog* d) {
            if (auto* setup = dynamic_cast<wxPageSetupDialogBase*>(d))
                setup->GetPageSetupDialogData().SetMarginTopLeft(wxPoint(40, 40));
        };
        Command(ID_FILE_PRINT_SETUP_CONFIG);
        EXPECT_EQ(cancel.shown, 1);
        EXPECT_EQ(c.LeftMargin(), 1) << "the first start's margins stay";
        ASSERT_NE(frame_->Print().GetPageSetupData(), nullptr);
        EXPECT_EQ(frame_->Print().GetPageSetupData()->GetMarginTopLeft(), wxPoint(1, 1));
        EXPECT_FALSE(frame_->Print().GetPageSetupData()->GetEnablePrinter()) << "no printer button in the page set-up";
    }
    {
        AnswerPrintDialogs ok(wxID_OK);
        ok.edit = [](wxDialog* d) {
            auto* setup = dynamic_cast<wxPageSetupDialogBase*>(d);
            ASSERT_NE(setup, nullptr);
            wxPageSetupDialogData& data = setup->GetPageSetupDialogData();
            data.SetMarginTopLeft(wxPoint(7, 8));
            data.SetMarginBottomRight(wxPoint(9, 10));
            data.SetPaperSize(wxSize(216, 279));
            data.GetPrintData().SetPaperId(static_cast<wxPaperSize>(21)); // Note paper
            data.GetPrintData().SetOrientation(wxLANDSCAPE);
        };
        Command(ID_FILE_PRINT_SETUP_CONFIG);
        EXPECT_EQ(ok.shown, 1);
    }
    EXPECT_EQ(c.PrinterPaper(), 1) << "Note paper is kept as Letter";
    EXPECT_EQ(c.PrinterOrientation(), static_cast<int>(wxLANDSCAPE));
    EXPECT_EQ(c.LeftMargin(), 7);
    EXPECT_EQ(c.TopMargin(), 8);
    EXPECT_EQ(c.RightMargin(), 9);
    EXPECT_EQ(c.BottomMargin(), 10);
    EXPECT_EQ(c.PageWidth(), 216);
    EXPECT_EQ(c.PageHeight(), 279);
    ASSERT_NE(frame_->Print().GetPrintData(), nullptr);
    EXPECT_EQ(static_cast<int>(frame_->Print().GetPrintData()->GetPaperId()), 1);
    EXPECT_EQ(static_cast<int>(frame_->Print().GetPageSetupData()->GetPrintData().GetPaperId()), 1);

    // The next print starts from what was stored.
    frame_->Print().RestorePrintSettings();
    EXPECT_EQ(frame_->Print().GetPageSetupData()->GetMarginTopLeft(), wxPoint(7, 8));
    EXPECT_EQ(frame_->Print().GetPageSetupData()->GetMarginBottomRight(), wxPoint(9, 10));
    EXPECT_EQ(frame_->Print().GetPrintData()->GetOrientation(), wxLANDSCAPE);

    // The desktop's page set-up tells the paper chosen by its id and leaves the size it was opened with: A4
    // chosen over Letter was stored as Letter's 215 by 279 millimetres.
    {
        AnswerPrintDialogs ok(wxID_OK);
        ok.edit = [](wxDialog* d) {
            auto* setup = dynamic_cast<wxPageSetupDialogBase*>(d);
            ASSERT_NE(setup, nullptr);
            setup->GetPageSetupDialogData().GetPrintData().SetPaperId(wxPAPER_A4);
        };
        Command(ID_FILE_PRINT_SETUP_CONFIG);
        EXPECT_EQ(ok.shown, 1);
    }
    EXPECT_EQ(c.PrinterPaper(), static_cast<int>(wxPAPER_A4));
    EXPECT_EQ(c.PageWidth(), 210);
    EXPECT_EQ(c.PageHeight(), 297);
    EXPECT_EQ(frame_->Print().GetPageSetupData()->GetPaperSize(), wxSize(210, 297));
    EXPECT_EQ(frame_->Print().GetPrintData()->GetPaperSize(), wxSize(210, 297));
    EXPECT_EQ(static_cast<int>(frame_->Print().GetPrintData()->GetPaperId()), static_cast<int>(wxPAPER_A4));

    // A paper of another's size keeps its own id: a size set looks the id up again and finds the first paper
    // of that size, Letter for Letter Small.
    {
        AnswerPrintDialogs ok(wxID_OK);
        ok.edit = [](wxDialog* d) {
            auto* setup = dynamic_cast<wxPageSetupDialogBase*>(d);
            ASSERT_NE(setup, nullptr);
            setup->GetPageSetupDialogData().GetPrintData().SetPaperId(wxPAPER_LETTERSMALL);
        };
        Command(ID_FILE_PRINT_SETUP_CONFIG);
        EXPECT_EQ(ok.shown, 1);
    }
    EXPECT_EQ(c.PrinterPaper(), static_cast<int>(wxPAPER_LETTERSMALL));
    EXPECT_EQ(c.PageWidth(), 215);
    EXPECT_EQ(c.PageHeight(), 279);

    // Settings stored with the old wrong size come back with the paper's own.
    c.SetPrinterPaper(static_cast<int>(wxPAPER_A4));
    c.SetPageWidth(215);
    c.SetPageHeight(279);
    frame_->Print().RestorePrintSettings();
    EXPECT_EQ(frame_->Print().GetPageSetupData()->GetPaperSize(), wxSize(210, 297));
    EXPECT_EQ(static_cast<int>(frame_->Print().GetPageSetupData()->GetPrintData().GetPaperId()),
              static_cast<int>(wxPAPER_A4));
}

TEST_F(PrintedPages, WithoutASessionPrintAndPreviewDoNothing)
{
    StartFrame();
    ASSERT_EQ(frame_->GetNotebook()->GetPageCount(), 0u);
    AnswerPrintDialogs ok(wxID_OK);
    const std::size_t windows = wxTopLevelWindows.size();
    for (int id : {ID_FILE_PRINT_PREVIEW, ID_FILE_PREVIEW_FIRST, ID_FILE_PRINT_RESULT, ID_FILE_PRINT_FIRST,
                   ID_FILE_PRINT_THIRD}) {
        SCOPED_TRACE(id);
        Command(id);
        EXPECT_FALSE(Enabled(id));
    }
    EXPECT_EQ(ok.shown, 0);
    EXPECT_TRUE(yes_.messages.empty());
    EXPECT_EQ(wxTopLevelWindows.size(), windows);
}

// A result without rows (as a compare stopped before any leaves it) has no page: the previews and the prints say
// so, and open no preview window, no print dialog and no print job.
TEST_F(PrintedPages, AResultWithoutRowsSaysThereIsNothingToPrint)
{
    vdMDIChildFrame* s = Open({"", ""});
    ASSERT_NE(s, nullptr);
    {
        vdxPrintout printout(s, 0, "Printing");
        MemoryPage page(printout);
        printout.OnPreparePrinting();
        ASSERT_EQ(printout.PageCount(), 0) << "the result has no rows";
    }
    vdConfig::Instance()->SetRestorePrinterSettings(false);
    frame_->Print().ApplyPageSetup(wxPageSetupDialogData());
    frame_->Print().GetPrintData()->SetPrintMode(wxPRINT_MODE_FILE);
    const std::string out = Write("empty.ps", "");
    std::filesystem::remove(out);
    frame_->Print().GetPrintData()->SetFilename(out);
    AnswerPrintDialogs ok(wxID_OK);
    ok.edit = AllPages;
    const std::size_t windows = wxTopLevelWindows.size();
    struct Case {
        int id;
        const wchar_t* caption;
    };
    for (const Case& c : {Case{ID_FILE_PRINT_PREVIEW, L"Previewing"}, Case{ID_FILE_PREVIEW_SECOND, L"Previewing"},
                          Case{ID_FILE_PRINT_RESULT, L"Printing"}, Case{ID_FILE_PRINT_FIRST, L"Printing"}}) {
        SCOPED_TRACE(c.id);
        yes_.messages.clear();
        Command(c.id);
        Pump();
        ASSERT_EQ(yes_.messages.size(), 1u);
        EXPECT_EQ(yes_.messages[0], L"There is nothing to print.");
        EXPECT_EQ(yes_.caption, c.caption);
        EXPECT_EQ(wxTopLevelWindows.size(), windows) << "no preview window";
        EXPECT_TRUE(frame_->IsEnabled());
    }
    EXPECT_EQ(ok.shown, 0) << "no print dialog";
    EXPECT_FALSE(std::filesystem::exists(out)) << "no print job";
}

// Whether a print or preview has anything to show is told from the document's rows alone, with no context and
// nothing measured, and agrees with the pages a measured printout counts.
TEST_F(PrintedPages, WhetherThereIsAPageIsToldFromTheRowsWithoutMeasuringThem)
{
    struct Case {
        const char* name;
        std::vector<std::string> texts;
        bool hasRows;
    };
    const Case cases[] = {
        {"a result with rows", {Numbered(1, 40), Numbered(1, 40, "CHANGED 7", 7)}, true},
        {"a result without rows", {"", ""}, false},
    };
    for (const Case& c : cases) {
        vdMDIChildFrame* s = Open(c.texts);
        ASSERT_NE(s, nullptr);
        for (int part = 0; part <= 2; ++part) {
            SCOPED_TRACE(std::string(c.name) + ", part " + std::to_string(part));
            vdxPrintout probe(s, part, "Printing");
            EXPECT_EQ(probe.HasRows(), c.hasRows);
            EXPECT_EQ(probe.GetDC(), nullptr);
            EXPECT_EQ(probe.RowHeight(), 0) << "the rows were measured";
            EXPECT_EQ(probe.PageCount(), 0) << "pages were counted";
            vdxPrintout measured(s, part, "Printing");
            MemoryPage page(measured);
            measured.OnPreparePrinting();
            EXPECT_EQ(measured.PageCount() > 0, c.hasRows);
        }
        Command(ID_SESSION_CLOSE_ALL_SESSIONS);
        Pump();
    }
}

TEST_F(PrintedPages, ThePreviewOpensOverTheFrameWithTheSessionsPages)
{
    vdMDIChildFrame* s = Open({Numbered(1, 200), Numbered(1, 200, "CHANGED 5", 5)});
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(Enabled(ID_FILE_PRINT_PREVIEW));
    EXPECT_TRUE(Enabled(ID_FILE_PRINT_RESULT));
    EXPECT_TRUE(Enabled(ID_FILE_PRINT_FIRST));
    // The preview in the dark theme the program starts with and, for the screenshots, a light one.
    const std::vector<std::string> themes = std::getenv("VD_SCREENSHOT_DIR")
                                                ? std::vector<std::string>{"Midnight", "Modern Light"}
                                                : std::vector<std::string>{"Midnight"};
    for (const std::string& theme : themes) {
        SCOPED_TRACE(theme);
        SwitchTheme(theme);
        Command(ID_FILE_PRINT_PREVIEW);
        wxPreviewFrame* preview = nullptr;
        ASSERT_TRUE(PumpUntil([&preview] {
            for (wxWindow* w : wxTopLevelWindows)
                if (auto* p = dynamic_cast<wxPreviewFrame*>(w); p && p->IsShown())
                    preview = p;
            return preview != nullptr;
        }));
        EXPECT_EQ(preview->GetTitle(), "Veldane - Print Preview");
        if (std::getenv("VD_SCREENSHOT_DIR")) {
            for (int i = 0; i < 50; ++i) { // the page is drawn once the window has settled
                wxMilliSleep(20);
                Pump();
            }
            TakeScreenshot("print-preview-" + theme);
        }
        EXPECT_FALSE(frame_->IsEnabled()) << "the preview holds the other windows off";
        EXPECT_TRUE(yes_.messages.empty());
        preview->Close(true);
        Pump();
        EXPECT_TRUE(PumpUntil([this] { return frame_->IsEnabled(); }));
    }
}

using HtmlReport = MainFrameEditCommands;

// The page without the marks of changed characters.
std::string Unmarked(std::string html)
{
    for (const std::string tag : {"<span class=\"text_diff\">", "</span>"})
        for (std::size_t at = html.find(tag); at != std::string::npos; at = html.find(tag, at))
            html.erase(at, tag.size());
    return html;
}

// The page with its no-break spaces, the form every space of the compared text takes, read as spaces.
std::string Spaced(std::string html)
{
    const std::string nbsp = "&nbsp;";
    for (std::size_t at = html.find(nbsp); at != std::string::npos; at = html.find(nbsp, at))
        html.replace(at, nbsp.size(), " ");
    return html;
}

// The text cells of the page's changed lines, in order.
std::vector<std::string> ChangedCells(const std::string& page)
{
    const std::string html = Spaced(page);
    std::vector<std::string> cells;
    const std::string cell = "<td class=\"data diff\">";
    for (std::size_t at = html.find(cell); at != std::string::npos; at = html.find(cell, at + 1)) {
        const std::size_t from = at + cell.size();
        cells.push_back(html.substr(from, html.find("</td>", from) - from));
    }
    return cells;
}

TEST_F(HtmlReport, ChangedLinesMarkTheCharactersThePanesMarkAndNothingElse)
{
    struct Case {
        const char* name;
        std::vector<std::string> texts;
        int highlighting; // the session's highlighting mode, 2 marks a changed line whole
        std::vector<std::string> cells;
    };
    const Case cases[] = {
        {"a word", {"keep\nalpha beta gamma\n", "keep\nalpha BETA gamma\n"}, 0,
         {"alpha <span class=\"text_diff\">beta</span> gamma", "alpha <span class=\"text_diff\">BETA</span> gamma"}},
        // A tab is its tab length in em spaces; the marks stay on the characters they belong to.
        {"after a tab", {"keep\n\tx = 1 & 2\n", "keep\n\tx = 7 & 2\n"}, 0,
         {"&emsp;&emsp;x = <span class=\"text_diff\">1</span> &amp; 2",
          "&emsp;&emsp;x = <span class=\"text_diff\">7</span> &amp; 2"}},
        {"highlighting off", {"keep\nalpha beta\n", "keep\nalpha BETA\n"}, 2,
         {"<span class=\"text_diff\">alpha beta</span>", "<span class=\"text_diff\">alpha BETA</span>"}},
        // The middle pane shows pair 1-2 (the active pair), the third pane takes pair 2-3's marks.
        {"three files", {"keep\none two\n", "keep\none TWO\n", "keep\nONE TWO\n"}, 0,
         {"one <span class=\"text_diff\">two</span>", "one <span class=\"text_diff\">TWO</span>",
          "<span class=\"text_diff\">ONE</span> TWO"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vdMDIChildFrame* s = Open(c.texts);
        ASSERT_NE(s, nullptr);
        s->GetSessionDetails()->m_iHighlightingMode = c.highlighting;
        s->GetSessionDetails()->m_nTabLength = 2;
        CHTMLSaver saver(*s);
        const wxString page = saver.BuildPage(false, 0);
        EXPECT_EQ(ChangedCells(page.ToStdString(wxConvUTF8)), c.cells) << page;
        ASSERT_TRUE(frame_->CloseAllSessionsForLoad());
        Pump();
    }
}

TEST_F(HtmlReport, SaveHtmlResultWritesThePageOfTheResultWithEachLineMarkedByKind)
{
    vdMDIChildFrame* s = Open({"same\nif (a < b && c)\nend\nleft tail\n", "same\nif (a > b)\nend\n"});
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(Enabled(ID_FILE_SAVE_HTML_RESULT));
    const std::string report = Write("report.html", "");
    std::filesystem::remove(report);
    {
        TypeIntoFileChooser chooser(wxString::FromUTF8(report.substr(0, report.size() - 5)));
        Command(ID_FILE_SAVE_HTML_RESULT);
        ASSERT_EQ(chooser.shown, 1);
        EXPECT_EQ(chooser.title, "Save As");
    }
    ASSERT_TRUE(WaitForReport());
    ASSERT_TRUE(yes_.messages.empty()) << wxString(yes_.messages.front()).ToStdString();
    const std::string html = Spaced(ReadAll(report));
    ASSERT_FALSE(html.empty()) << report;
    EXPECT_EQ(html.rfind("<!DOCTYPE html>", 0), 0u);
    EXPECT_NE(html.find("<meta charset=\"utf-8\" />"), std::string::npos);
    EXPECT_NE(html.find("        <td class=\"ln\">1</td>\r\n        <td class=\"symbol\"></td>\r\n"
                        "        <td class=\"data\">same</td>"),
              std::string::npos)
        << html;
    EXPECT_NE(Unmarked(html).find("<td class=\"data diff\">if (a &lt; b &amp;&amp; c)</td>"), std::string::npos) << html;
    EXPECT_NE(Unmarked(html).find("<td class=\"data diff\">if (a &gt; b)</td>"), std::string::npos) << html;
    EXPECT_EQ(html.find("a < b"), std::string::npos) << "no text reaches the page unescaped";
    EXPECT_NE(html.find("        <td class=\"ln\">4</td>\r\n        <td class=\"symbol\">&lt;!</td>\r\n"
                        "        <td class=\"data diff\"><span class=\"text_diff\">left tail</span></td>"),
              std::string::npos)
        << html;
    EXPECT_NE(html.find("<td class=\"data missing_line\"></td>"), std::string::npos) << "the right file lacks it";
    EXPECT_NE(html.find("input1.txt"), std::string::npos) << "the header names the files";
    EXPECT_NE(html.find("<td class=\"summary_label\">Summary:</td>"), std::string::npos);
    EXPECT_NE(html.find("</html>"), std::string::npos);
}

} // namespace
} // namespace vdtest
