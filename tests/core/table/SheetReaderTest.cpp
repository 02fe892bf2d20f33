// The spreadsheet readers on workbooks the real libraries wrote: cells as TAB-separated rows, stored values as
// shown, sheet files for table and text compares, and sheets that cannot be read.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/DocumentFixtures.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"
#include "table/OODocumentProcessor.h"
#include "table/TableData.h"

namespace {

const std::string kRule(54, '-');

// Python for the document library: cell(texts..., repeat=, attributes...) with a paragraph for each text given as
// text, row(cells..., repeat=).
const std::string kOdsRowsAndCells =
    "def cell(*texts, repeat=None, **kw):\n"
    "    c = TableCell(numbercolumnsrepeated=repeat, **kw) if repeat else TableCell(**kw)\n"
    "    for t in texts:\n"
    "        c.addElement(t if not isinstance(t, str) else P(text=t))\n"
    "    return c\n"
    "def row(*cells, repeat=None):\n"
    "    r = TableRow(numberrowsrepeated=repeat) if repeat else TableRow()\n"
    "    for c in cells:\n"
    "        r.addElement(c)\n"
    "    return r\n";

std::string Divider(const std::string& name) { return kRule + "\n====== " + name + "\n" + kRule + "\n"; }

class SheetReader : public testing::Test {
protected:
    SheetReader() { std::filesystem::create_directories(temp_); }

    // The workbook's sheets as the converter records them; false when none was recorded.
    bool Read(const std::string& name, bool ods, bool text)
    {
        sheets_.clear();
        wxString folder;
        COODocumentProcessor reader;
        const bool ok = reader.GetSheetFromOOFile(ods, (dir_ / name).string(), ods ? "content.xml" : "xl/workbook.xml",
                                                  "", sheets_, folder, text);
        folder_ = folder.ToStdString();
        return ok;
    }
    std::string Sheet(const std::wstring& name) const
    {
        const auto found = sheets_.find(name);
        return found == sheets_.end() ? "<missing>" : vdtest::readBytes(found->second.sPath);
    }

    vdtest::TempDir dir_;
    std::filesystem::path temp_ = dir_ / "tmp";
    vdtest::ScopedEnv tmpEnv_{"TMPDIR", temp_.string()};
    XlsSheetMap sheets_;
    std::string folder_;
};

TEST_F(SheetReader, WorkbookCellsStandInTheirColumnsAndRowsFollowOneAnother)
{
    // Sheet1 is stored as sheet1.xml and found through its lower-case name; Data, second, through its position.
    ASSERT_TRUE(vdtest::MakeXlsxWith(dir_ / "book.xlsx", "ws = wb.create_sheet('Sheet1')\n"
                                                        "ws['A1'] = 'a'\nws['C1'] = 'c'\nws['A3'] = 42\n"
                                                        "ws = wb.create_sheet('Data')\n"
                                                        "ws.append(['x', True, 1.5])\nws.append(['y', False, -3])\n"
                                                        "wb.create_sheet('Empty')\n"));
    ASSERT_TRUE(Read("book.xlsx", false, false));
    ASSERT_EQ(sheets_.size(), 3u);
    // A1 and C1 with two TABs between; row 2, which has no cell and is not stored, an empty row where it stands;
    // every row as wide as the sheet's columns A to C.
    EXPECT_EQ(Sheet(L"Sheet1"), "a\t\tc\n\t\t\n42\t\t\n");
    EXPECT_EQ(Sheet(L"Data"), "x\t1\t1.5\ny\t0\t-3\n");
    EXPECT_EQ(Sheet(L"Empty"), "\n");
    EXPECT_EQ(vdtest::Tree(folder_), (std::vector<std::string>{"Data.tmp", "Empty.tmp", "Sheet1.tmp"}));
    for (const auto& [name, sheet] : sheets_)
        EXPECT_FALSE(sheet.bActive);

    // A text compare: all sheets behind their dividers in the first sheet's file, which alone is recorded.
    ASSERT_TRUE(Read("book.xlsx", false, true));
    ASSERT_EQ(sheets_.size(), 1u);
    EXPECT_EQ(Sheet(L"Sheet1"), Divider("Sheet1") + "a\t\tc\n\t\t\n42\t\t\n" + Divider("Data") + "x\t1\t1.5\ny\t0\t-3\n" +
                                    Divider("Empty") + "\n");
    EXPECT_EQ(vdtest::Tree(folder_), (std::vector<std::string>{"Sheet1.tmp"}));
}

TEST_F(SheetReader, WorkbookCellsWithFormattingOnlyAddNoRowsOrColumns)
{
    // Formatting stores a cell without a value: far below the text and right of it, and in a row between rows
    // with text, which stays an empty row there.
    ASSERT_TRUE(vdtest::MakeXlsxWith(dir_ / "styled.xlsx", "from openpyxl.styles import Font\n"
                                                          "ws = wb.create_sheet('S')\n"
                                                          "ws['A1'] = 'x'\nws['B1'] = 'y'\nws['A3'] = 'z'\n"
                                                          "for ref in ('B2', 'A1000', 'F1000', 'H3'):\n"
                                                          "    ws[ref].font = Font(bold=True)\n"));
    ASSERT_TRUE(Read("styled.xlsx", false, false));
    EXPECT_EQ(Sheet(L"S"), "x\ty\n\t\nz\t\n");
    ASSERT_TRUE(Read("styled.xlsx", false, true));
    EXPECT_EQ(Sheet(L"S"), Divider("S") + "x\ty\n\t\nz\t\n");
}

TEST_F(SheetReader, StoredValuesShowWithoutFloatNoiseAndSharedStringsByIndex)
{
    ASSERT_TRUE(vdtest::MakeXlsx(dir_ / "values.xlsx", {{"V", {{"1"}}}}));
    const std::string ns = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"";
    ASSERT_TRUE(vdtest::ReplaceZipParts(
        dir_ / "values.xlsx",
        {{"xl/worksheets/sheet1.xml",
          "<worksheet " + ns + "><sheetData><row r=\"1\">"
          "<c r=\"A1\"><v>0.30000000000000004</v></c><c r=\"B1\"><v>1.2999999999999998</v></c>"
          "<c r=\"C1\"><v>-1.2999999999999998</v></c><c r=\"D1\"><v>42</v></c><c r=\"E1\"><v>1.5</v></c></row>"
          "<row r=\"2\"><c r=\"A2\" t=\"n\"><v>0</v></c><c r=\"B2\" t=\"s\"><v>0</v></c><c r=\"C2\" t=\"S\"><v>1</v></c>"
          "<c r=\"D2\" t=\"s\"><v>2</v></c><c r=\"E2\" t=\"s\"><v>9</v></c></row>"
          // Text results of formulas are shown as they are, numbers in them too.
          "<row r=\"3\"><c r=\"A3\" t=\"str\"><v>1.29999999999 pieces</v></c>"
          "<c r=\"B3\" t=\"str\"><v>0.30000000000000004</v></c></row></sheetData></worksheet>"},
         // A rich-text item first: it shows the text of its runs, and every later index still finds its own item.
         {"xl/sharedStrings.xml", "<sst " + ns + "><si><r><t>rich</t></r></si><si><t>one</t></si><si><t>two</t></si>"
                                  "</sst>"}}));
    ASSERT_TRUE(Read("values.xlsx", false, false));
    EXPECT_EQ(Sheet(L"V"), "0.3\t1.3\t-1.3\t42\t1.5\n0\trich\tone\ttwo\t9\n"
                           "1.29999999999 pieces\t0.30000000000000004\t\t\t\n");

    // Without shared strings, shared-string cells show their index numbers.
    ASSERT_TRUE(vdtest::MakeXlsx(dir_ / "bare.xlsx", {{"V", {{"1"}}}}));
    ASSERT_TRUE(vdtest::ReplaceZipParts(
        dir_ / "bare.xlsx", {{"xl/worksheets/sheet1.xml", "<worksheet " + ns + "><sheetData><row r=\"1\">"
                                                          "<c r=\"A1\" t=\"s\"><v>3</v></c></row></sheetData>"
                                                          "</worksheet>"}}));
    ASSERT_TRUE(Read("bare.xlsx", false, false));
    EXPECT_EQ(Sheet(L"V"), "3\n");
}

TEST_F(SheetReader, OpenDocumentCellsRepeatAndRowsAreFilledToTheWidestBefore)
{
    ASSERT_TRUE(vdtest::MakeOdsWith(
        dir_ / "calc.ods",
        kOdsRowsAndCells + "from odf.table import TableColumn\nfrom odf.text import Span\n"
        "t = Table(name='Calc')\nt.addElement(TableColumn(numbercolumnsrepeated=5))\n"
        "t.addElement(row(cell('x', repeat=3)))\n"
        "t.addElement(row(cell('a'), cell(), cell('c'), cell(repeat=1000)))\n"
        "t.addElement(row(cell('n')))\n"
        "t.addElement(row(cell('r'), repeat=3))\n"
        "p = P(text='ab')\np.addElement(Span(text='cd'))\n"
        "s = P()\ns.addElement(Span(text='in span'))\n"
        "t.addElement(row(cell(p), cell(s), cell('first', 'second'), cell('w'), cell('z')))\n"
        "t.addElement(row(cell('q')))\n"
        // Empty rows between rows with text stand where they are, as often as they are repeated; those after the
        // last row with text are the sheet's filling.
        "t.addElement(row(cell()))\n"
        "t.addElement(row(cell(repeat=2), repeat=2))\n"
        "t.addElement(row(cell('e')))\n"
        "t.addElement(row(cell(repeat=3), repeat=100))\n"
        "doc.spreadsheet.addElement(t)\n"
        "e = Table(name='Blank')\ne.addElement(row(cell(repeat=4)))\ndoc.spreadsheet.addElement(e)\n"));
    ASSERT_TRUE(Read("calc.ods", true, false));
    // Repeated text, an empty cell between, empty cells after the last text adding nothing, a repeated row as
    // often as it stands in the sheet, all of a cell's text (its spans, its paragraphs on lines of their own),
    // and the last row without its line end.
    EXPECT_EQ(Sheet(L"Calc"), "x\tx\tx\na\t\tc\nn\t\t\nr\t\t\nr\t\t\nr\t\t\nabcd\tin span\t\"first\nsecond\"\tw\tz\n"
                              "q\t\t\t\t\n\t\t\t\t\n\t\t\t\t\n\t\t\t\t\ne\t\t\t\t");
    EXPECT_EQ(Sheet(L"Blank"), "\n");
    // A text compare ends each sheet's last row, so that the next sheet's divider starts a line of its own.
    ASSERT_TRUE(Read("calc.ods", true, true));
    EXPECT_EQ(Sheet(L"Calc"), Divider("Calc") + "x\tx\tx\na\t\tc\nn\t\t\nr\t\t\nr\t\t\nr\t\t\nabcd\tin span\tfirst\n"
                                                "second\tw\tz\nq\t\t\t\t\n\t\t\t\t\n\t\t\t\t\n\t\t\t\t\ne\t\t\t\t\n" +
                                  Divider("Blank") + "\n");

    // Header rows (repeated on printed pages) and grouped rows are rows of the sheet like the others.
    ASSERT_TRUE(vdtest::MakeOdsWith(dir_ / "groups.ods",
                                    "from odf.table import TableHeaderRows, TableRowGroup\n"
                                    "def row(text):\n"
                                    "    r = TableRow()\n    c = TableCell()\n    c.addElement(P(text=text))\n"
                                    "    r.addElement(c)\n    return r\n"
                                    "t = Table(name='G')\nh = TableHeaderRows()\nh.addElement(row('head'))\n"
                                    "t.addElement(h)\nt.addElement(row('one'))\ng = TableRowGroup()\n"
                                    "g.addElement(row('two'))\ng.addElement(row('three'))\nt.addElement(g)\n"
                                    "t.addElement(row('four'))\ndoc.spreadsheet.addElement(t)\n"));
    ASSERT_TRUE(Read("groups.ods", true, false));
    EXPECT_EQ(Sheet(L"G"), "head\none\ntwo\nthree\nfour");
}

TEST_F(SheetReader, CraftedRepeatsEndAtTheSheetsSizeAndCoveredCellsKeepTheirColumn)
{
    constexpr std::size_t kRows = 1048576, kColumns = 16384;
    ASSERT_TRUE(vdtest::MakeOdsWith(
        dir_ / "crafted.ods",
        kOdsRowsAndCells + "from odf.table import CoveredTableCell\n"
        "def table(name, *rows):\n"
        "    t = Table(name=name)\n"
        "    for r in rows:\n"
        "        t.addElement(r)\n"
        "    doc.spreadsheet.addElement(t)\n"
        // Empty paragraphs in every cell of a million rows: no text, so no rows.
        "table('Tall', row(cell('a')), row(cell('', repeat=1024), repeat=1048575))\n"
        // Two rows each repeated as often as a sheet has rows: together they still fill one sheet only.
        "table('Rows', row(cell('x')), row(cell('y', repeat=3), repeat=1048576), row(cell('z'), repeat=1048576))\n"
        "table('Wide', row(cell('w', repeat=20000), cell('past')))\n"
        "table('Merged', row(cell('a', numberrowsspanned=2), cell('b')), row(CoveredTableCell(), cell('d')))\n"));
    ASSERT_TRUE(Read("crafted.ods", true, false));
    EXPECT_EQ(Sheet(L"Tall"), "a");
    EXPECT_EQ(Sheet(L"Merged"), "a\tb\n\td");

    const std::string rows = Sheet(L"Rows");
    ASSERT_EQ(rows.size(), 1 + (kRows - 1) * 6) << "rows past the sheet's last were written";
    EXPECT_EQ(rows.substr(0, 8), "x\ny\ty\ty\n");
    EXPECT_EQ(rows.substr(rows.size() - 5), "y\ty\ty");
    EXPECT_EQ(rows.find('z'), std::string::npos);

    const std::string wide = Sheet(L"Wide");
    EXPECT_EQ(wide.size(), 2 * kColumns - 1);
    EXPECT_EQ(wide.find_first_not_of("w\t"), std::string::npos) << "a cell past the widest row was kept";
}

TEST_F(SheetReader, CellsHoldingTabsLineBreaksOrALeadingQuoteStayOneCellOfTheirRow)
{
    ASSERT_TRUE(vdtest::MakeXlsxWith(dir_ / "odd.xlsx", "ws = wb.create_sheet('S')\n"
                                                       "ws.append(['tab\\there', 'two\\nlines', 'end'])\n"
                                                       "ws.append(['\"q\" x', 'in \"mid\"', 'last'])\n"));
    ASSERT_TRUE(vdtest::MakeOdsWith(dir_ / "odd.ods", "t = Table(name='S')\nr = TableRow()\n"
                                                     "for text in ['\"q\" x', 'b']:\n"
                                                     "    c = TableCell()\n    c.addElement(P(text=text))\n"
                                                     "    r.addElement(c)\n"
                                                     "t.addElement(r)\n"
                                                     "from odf.text import S, Tab, LineBreak\n"
                                                     "from odf.office import Annotation\n"
                                                     "p = P(text='a')\np.addElement(S(c=2))\np.addText('b')\n"
                                                     "p.addElement(Tab())\np.addText('c')\n"
                                                     "p.addElement(LineBreak())\np.addText('d')\n"
                                                     "c = TableCell()\nn = Annotation()\n"
                                                     "n.addElement(P(text='note'))\nc.addElement(n)\n"
                                                     "c.addElement(p)\nr = TableRow()\nr.addElement(c)\n"
                                                     "t.addElement(r)\ndoc.spreadsheet.addElement(t)\n"));
    struct Case {
        const char* book;
        bool ods;
        std::vector<std::vector<std::string>> cells; // as the table compare reads the sheet
    };
    const Case cases[] = {
        {"odd.xlsx", false, {{"\"tab\there\"", "\"two\nlines\"", "end"}, {"\"\"\"q\"\" x\"", "in \"mid\"", "last"}}},
        {"odd.ods", true, {{"\"\"\"q\"\" x\"", "b"}, {"\"a  b\tc\nd\"", ""}}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Read(c.book, c.ods, false)) << c.book;
        korta::stLoadTableParams p;
        p.wsOriginalName = L"sheet";
        p.iNonTXTFile = 0x02;
        p.wcQuoteSymbol = korta::kDelimitedTextQuote;
        korta::TableData table;
        ASSERT_EQ(table.LoadTableDataFromBytes(Sheet(L"S"), p), korta::kLoadOk) << c.book;
        std::vector<std::vector<std::string>> cells;
        for (int r = 1; r <= table.GetRowCount(); ++r) {
            cells.emplace_back();
            for (int k = 0; k < table.GetRow(r)->CellsCount(); ++k)
                table.GetCellTextA(r, k, cells.back().emplace_back());
        }
        EXPECT_EQ(cells, c.cells) << c.book;
    }
    // A text compare shows the values as they are.
    ASSERT_TRUE(Read("odd.xlsx", false, true));
    EXPECT_EQ(Sheet(L"S"), Divider("S") + "tab\there\ttwo\nlines\tend\n\"q\" x\tin \"mid\"\tlast\n");
}

TEST_F(SheetReader, UnreadableSheetsAreLeftOutAndHostileNamesStayInTheFolder)
{
    ASSERT_TRUE(vdtest::MakeXlsx(dir_ / "half.xlsx", {{"Good", {{"'g'"}}}, {"Bad", {{"'b'"}}}}));
    ASSERT_TRUE(vdtest::ReplaceZipParts(dir_ / "half.xlsx", {{"xl/worksheets/sheet2.xml", "<worksheet><sheetData>"}}));
    ASSERT_TRUE(Read("half.xlsx", false, false));
    EXPECT_EQ(Sheet(L"Good"), "g\n");
    EXPECT_EQ(sheets_.count(L"Bad"), 0u);
    // The sheet files are the session's to delete; here the test does.
    std::filesystem::remove_all(folder_);

    ASSERT_TRUE(vdtest::ReplaceZipParts(dir_ / "half.xlsx", {{"xl/worksheets/sheet1.xml", "no xml"}}));
    EXPECT_FALSE(Read("half.xlsx", false, false));
    EXPECT_TRUE(vdtest::Tree(temp_).empty()) << "a workbook without a readable sheet leaves nothing";

    // Sheet names are the file's to choose: one that looks like a path still names a file inside the folder.
    ASSERT_TRUE(vdtest::MakeOds(dir_ / "names.ods", {{"../../escaped", {{"e"}}}}));
    ASSERT_TRUE(Read("names.ods", true, false));
    EXPECT_EQ(Sheet(L"../../escaped"), "e");
    EXPECT_EQ(vdtest::Tree(temp_), (std::vector<std::string>{"names.ods", "names.ods/.._.._escaped.tmp"}));
    EXPECT_FALSE(std::filesystem::exists(dir_ / "escaped.tmp"));

    // A spreadsheet body without tables, and a workbook without sheets, record nothing.
    ASSERT_TRUE(vdtest::MakeOdsWith(dir_ / "none.ods", ""));
    EXPECT_FALSE(Read("none.ods", true, false));
    ASSERT_TRUE(vdtest::ReplaceZipParts(dir_ / "half.xlsx", {{"xl/workbook.xml", "<workbook><sheets/></workbook>"}}));
    EXPECT_FALSE(Read("half.xlsx", false, false));
}

} // namespace
