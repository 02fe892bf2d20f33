// The text report of a table compare: row lines and caption lines cut to their columns, and the four layouts
// with their markers, separators, hunks and show filters.
#include <gtest/gtest.h>

#include <string>

#include "ComparedFiles.h"
#include "reports/HtmlReport.h"
#include "reports/ReportFile.h"
#include "reports/TableReport.h"
#include "reports/TextReport.h"
#include "support/GoldenFile.h"

namespace vdtest {
namespace {

// Saves the report of a compared pair of small tables to a file, reads the bytes back and checks
// them against exact text, so a changed space, tab or rule fails a test. A test compares two
// tables first, then either calls the row formatters on the resulting wrapper or has the whole
// report written in one layout and cut down to its body. Session, configuration and active view
// are shared state: a layout, filter flag or view set for one report holds until it is set again.
// Settings that shape the compare itself go into `prepare_` before it. The HTML tests take the
// same path through their own saver and look at the page from its caption row on.
class TableReport : public ComparedFiles {
protected:
    TableReport()
    {
        // With header and footer off, a body begins at its caption row or file lines, which the
        // exact comparisons rely on. The one-side test switches both back on for its last part.
        Config().SetDisableHeader(true);
        Config().SetDisableFooter(true);
    }
    // The report in an output format (0 side by side, 1 in context, 2 one side, 3 classic) without the header
    // and footer, up to the result information.
    std::string Body(int format, int show = 0)
    {
        // The format stays in the configuration after the call, and each call reuses the same
        // report.txt, so the text is read back before the next report is written.
        Config().SetOutputFormat(format);
        std::wstring error;
        // EXPECT and not ASSERT, because a fatal assertion needs a function returning void. After
        // a failed save the function still goes on to read the file.
        EXPECT_TRUE(SaveResToFile(*session_, wxString::FromUTF8(Path("report.txt")), show, 1, &error))
            << wxString(error).ToStdString();
        const std::string report = ReadGoldenBytes(Path("report.txt"));
        // Without the marker `find` gives npos and `substr` keeps the whole report. A table cell
        // holding "Report type:" would cut the body short, so test data must not contain it.
        return report.substr(0, report.find("Report type:"));
    }
    // What follows the files' lines of the in-context layout.
    std::string AfterFileLines(const std::string& body)
    {
        // The rule is eleven dashes and a line feed, hence the 12 skipped below. If it is missing,
        // the body is returned inside the message, so the failing comparison prints it.
        const std::size_t rule = body.find("-----------\n");
        return rule == std::string::npos ? "(no rule in: " + body + ")" : body.substr(rule + 12);
    }
    const CTableWrapper& Wrapper() { return TableMode()->m_TableWrapper; }
};

// The converter is named because the default one follows the locale, while the expected strings
// with ß, · or » are UTF-8.
std::string Utf8(const std::wstring& text) { return wxString(text).ToStdString(wxConvUTF8); }

// Both ends are included: Rows("r", 1, 3) gives "r1\nr2\nr3\n". There is no comma, so each line is
// a table row of one column; `from` above `to` gives an empty text.
std::string Rows(const char* prefix, int from, int to)
{
    std::string out;
    for (int i = from; i <= to; ++i)
        out += prefix + std::to_string(i) + "\n";
    return out;
}

TEST_F(TableReport, RowLinesAndCaptionsKeepTheirBarsInPlace)
{
    ASSERT_TRUE(CompareTables("ab,xyz\nlonger than six,q\na b\t,z\n", "ab,xyz\nlonger than six,q\na b\t,z\n"));
    // A column's width includes its closing bar: 6 leaves five characters for the cell, so "ab"
    // becomes "ab   |" and "longer than six" is cut to "longe|".
    const std::vector<stTableOuputColData> plain = {{6, false, false}, {4, false, false}};
    // The last flag marks the column as lacking on side 1. Its five blanks and bar are still
    // written, so "xyz" stays under its caption.
    const std::vector<stTableOuputColData> rightLacksFirst = {{6, false, true}, {4, false, false}};
    const std::vector<stTableOuputColData> wide = {{9, false, false}, {3, false, false}};
    struct Case {
        const char* name;
        unsigned char side;
        int row;
        std::vector<stTableOuputColData> columns;
        stTableLineLook look;
        std::string line;
    };
    const Case cases[] = {
        {"cells padded to their columns", 0, 1, plain, {2, false}, "|ab   |xyz|"},
        {"a longer cell cut at its column's end", 0, 2, plain, {2, false}, "|longe|q  |"},
        {"a column the side lacks is blank, the next cell in place", 1, 1, rightLacksFirst, {2, false},
         "|     |xyz|"},
        {"spaces and tabs shown, the tab to its stop", 0, 3, wide, {4, true},
         "|a\u00B7b\u00BB       |z |"},
        {"spaces and tabs as blanks", 0, 3, wide, {4, false}, "|a b        |z |"},
    };
    for (const Case& c : cases) {
        std::wstring line;
        EXPECT_TRUE(FormatStrTableResult(Wrapper(), c.look, c.side, c.row, c.columns, line)) << c.name;
        EXPECT_EQ(Utf8(line), c.line) << c.name;
    }
    // Filled beforehand to show that a failed call empties the output and does not leave an
    // earlier row in it.
    std::wstring line = L"left over";
    EXPECT_FALSE(FormatStrTableResult(Wrapper(), {}, 0, 1, {}, line)) << "no columns";
    EXPECT_EQ(line, L"");
    EXPECT_FALSE(FormatStrTableResult(Wrapper(), {}, 0, 99, plain, line)) << "no such row";

    // Captions are centred: "Name" in five characters leaves one space over, which goes to the
    // right.
    ASSERT_TRUE(GetAlignedHeadersForResult(line, {L"Name", L"Id"}, plain, 0, L""));
    EXPECT_EQ(Utf8(line), "|Name |Id |");
    // The 3 asks for three leading blanks, and the last argument follows them before the first
    // bar. "Identifier" is cut to the three characters a width of 4 leaves, and "x" gets one space
    // on each side.
    ASSERT_TRUE(GetAlignedHeadersForResult(line, {L"Identifier", L"x"}, {{4, false, false}, {4, false, false}}, 3,
                                           L"\t  \t"));
    EXPECT_EQ(Utf8(line), "   \t  \t|Ide| x |") << "cut to the column, the odd space to the right";
    EXPECT_FALSE(GetAlignedHeadersForResult(line, {}, plain, 0, L""));
}

TEST_F(TableReport, ColumnsAreAsWideAsTheirLongestCellInCharacters)
{
    // The longest cell of the first column is in the left table and that of the second in the
    // right, so a width taken from one table alone would fail. "Größe" has five characters but
    // seven UTF-8 bytes; with the bar its column is 6 wide, not 8.
    ASSERT_TRUE(CompareTables("Größe,1\n", "Gr,12345\nä,2\n"));
    int total = 0;
    const std::vector<stTableOuputColData> columns = GetMaxCellCharLength(Wrapper(), total);
    ASSERT_EQ(columns.size(), 2u);
    EXPECT_EQ(columns[0].iMaxCharWidth, 6);
    EXPECT_EQ(columns[1].iMaxCharWidth, 6);
    EXPECT_EQ(total, 12);
    std::wstring line;
    ASSERT_TRUE(FormatStrTableResult(Wrapper(), {}, 0, 1, columns, line));
    EXPECT_EQ(Utf8(line), "|Größe|1    |");
}

TEST_F(TableReport, ClassicLayoutMarksPairsAndSeparatesRunsUnderTheFilter)
{
    ASSERT_TRUE(CompareTables("a,1\nb,2\nc,3\n", "a,1\nB,2\nc,3\n"));
    const std::string caption = "  \t  \t|A|B|\n";
    struct Case {
        int show;
        std::string body;
    };
    // Filter 3 leaves the differing rows and 12 the matching ones. The separators are written
    // where a run starts or ends even if its rows are filtered out, so under 12 two of them stand
    // together where row 2 was. A changed pair takes two rows, the second without a number.
    const Case cases[] = {
        {0, caption + "1 \t  \t|a|1|\n=======\n2 \t* \t|b|2|\n \t* \t|B|2|\n=======\n3 \t  \t|c|3|\n"},
        {3, caption + "=======\n2 \t* \t|b|2|\n \t* \t|B|2|\n=======\n"},
        {12, caption + "1 \t  \t|a|1|\n=======\n=======\n3 \t  \t|c|3|\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Body(3, c.show), c.body) << c.show;

    ASSERT_TRUE(CompareTables("a,1\nb,2\n", "a,1\nb,2\n"));
    EXPECT_EQ(Body(3), caption + "1 \t  \t|a|1|\n2 \t  \t|b|2|\n") << "equal tables have no separator";
    // Set after the compare, as it affects just the writing. The number goes but its tab stays, so
    // the marker remains in the second tab field.
    session_->GetSessionDetails()->m_bShowLineNumTXT = 0;
    EXPECT_EQ(Body(3), "\t  \t|A|B|\n\t  \t|a|1|\n\t  \t|b|2|\n") << "no number column";
}

TEST_F(TableReport, SideBySideLayoutPairsTheRowsInFixedColumns)
{
    ASSERT_TRUE(CompareTables("a,1\nb,2\n", "a,1\nb,X\nc,3\n"));
    // The left side fills 60 characters and five more separate it from the right: "|b|2|" has 5,
    // so 55 blanks pad it. A row missing on the left is 60 blanks and the same gap.
    const std::string pad = std::string(55, ' ') + "     ";
    const std::string rows = "2   \t* \t|b|2|" + pad + "|b|X|\n"
                             "    \t!>\t" + std::string(60, ' ') + "     |c|3|\n";
    EXPECT_EQ(Body(0), "    \t  \t|A|B|" + pad + "|A|B|\n1   \t  \t|a|1|" + pad + "|a|1|\n" + rows);
    // Under the differences filter only the differing rows are paired.
    const std::string differences = Body(0, 3);
    // The caption line is dropped before comparing, as `rows` starts at the first differing row.
    EXPECT_EQ(differences.substr(differences.find('\n') + 1), rows);

    std::string many = Rows("", 1, 10000), other = many;
    // The text "10000" occurs just in the last row, and its replacement is as long, so one row
    // differs and the column widths stay the same.
    other.replace(other.rfind("10000"), 5, "XXXXX");
    ASSERT_TRUE(CompareTables(many, other));
    const std::string body = Body(0);
    EXPECT_NE(body.find("\n9999\t  \t|9999 |"), std::string::npos) << "a short number is padded to four";
    EXPECT_NE(body.find("\n10000\t* \t|10000|"), std::string::npos) << "a longer one takes its own width";
}

TEST_F(TableReport, InContextLayoutWritesHunksWithThreeRowsOfContext)
{
    const std::string twenty = Rows("r", 1, 20);
    // The line feed in the search keeps "r1" from matching "r10". A row outside 1 to 20, or one
    // named twice, is not found, and `replace` then throws.
    const auto changed = [&twenty](std::initializer_list<int> rows) {
        std::string text = twenty;
        for (int r : rows)
            text.replace(text.find("r" + std::to_string(r) + "\n"), 1, "X");
        return text;
    };
    ASSERT_TRUE(CompareTables(twenty, changed({10})));
    const std::string body = Body(1);
    // `rfind` at position 0 tests how the body starts. The match ends at the space after the path,
    // since the date behind it changes from run to run.
    EXPECT_EQ(body.rfind("+++ " + Path("first.csv") + " ", 0), 0u) << body;
    EXPECT_NE(body.find("\n--- " + Path("second.csv") + " "), std::string::npos) << body;
    // Row 10 with three rows on each side runs from 7 to 13, so both ranges read 7,7. The context
    // rows have no sign.
    EXPECT_EQ(AfterFileLines(body), "  | A |\n@@ +7,7 -7,7 @@\n|r7 |\n|r8 |\n|r9 |\n+ |r10|\n- |X10|\n"
                                    "|r11|\n|r12|\n|r13|\n");
    struct Case {
        std::initializer_list<int> rows;
        std::size_t hunks;
    };
    // Rows 5 and 11 have five equal rows between them and give two hunks, though their contexts, 2
    // to 8 and 8 to 14, meet at row 8. Rows 5 and 8 have two between them and share one hunk.
    for (const Case& c : {Case{{5, 11}, 2}, Case{{5, 8}, 1}}) {
        ASSERT_TRUE(CompareTables(twenty, changed(c.rows)));
        const std::string text = AfterFileLines(Body(1));
        std::size_t hunks = 0;
        for (std::size_t at = text.find("@@ +"); at != std::string::npos; at = text.find("@@ +", at + 1))
            ++hunks;
        EXPECT_EQ(hunks, c.hunks) << text;
    }
    ASSERT_TRUE(CompareTables(twenty, twenty));
    EXPECT_EQ(AfterFileLines(Body(1)), "  | A |\n") << "equal tables have no hunk";

    // A file gone from the disk is named without a date.
    ASSERT_TRUE(CompareTables("a\n", "b\n"));
    // The file has to exist for the compare and be gone before Body writes the report, so the
    // order of these steps matters.
    std::filesystem::remove(home_ / "first.csv");
    EXPECT_EQ(Body(1).rfind("+++ " + Path("first.csv") + "\n", 0), 0u);
}

TEST_F(TableReport, OneSideLayoutWritesTheActiveTableAndItsOwnHeader)
{
    ASSERT_TRUE(CompareTables("a,1\nb,2\nc,3\n", "a,1\nb,X\n"));
    // Views count from 1, so 2 writes the right table. It stays set for the following reports
    // until it is changed.
    TableMode()->m_nActiveView = 2;
    EXPECT_EQ(Body(2), "  \t  \t|A|B|\n1 \t  \t|a|1|\n-------\n2 \t* \t|b|X|\n-------\n")
        << "the filler row the right table has for c is not written; the run's rule closes the report";
    EXPECT_EQ(Body(2, 3), "  \t  \t|A|B|\n2 \t* \t|b|X|\n");
    TableMode()->m_nActiveView = 1;
    EXPECT_EQ(Body(2), "  \t  \t|A|B|\n1 \t  \t|a|1|\n-------\n2 \t* \t|b|2|\n3 \t<!\t|c|3|\n-------\n");

    // The header names the written file only; the footer every file.
    Config().SetDisableHeader(false);
    Config().SetDisableFooter(false);
    // As the checks below show, &f gives the full path and &n the bare name. That tells header
    // from footer: "[ 1 ] " followed by a path could come just from the header, where the left
    // file must not appear.
    Config().SetPageHeader(L"&f");
    Config().SetPageFooter(L"&n");
    TableMode()->m_nActiveView = 2;
    const std::string body = Body(2);
    EXPECT_EQ(body.find("[ 1 ] " + Path("first.csv")), std::string::npos) << body;
    EXPECT_NE(body.find("[ 2 ] " + Path("second.csv")), std::string::npos) << body;
    EXPECT_NE(body.find("[ 1 ] first.csv"), std::string::npos) << body;
    EXPECT_NE(body.find("[ 2 ] second.csv"), std::string::npos) << body;
}

// The rows of the page's result table, from its caption row on.
std::string ResultRows(const std::string& page)
{
    // Each search starts where the last one ended: the table, the end of its first row, then the
    // next row. A miss is passed on as npos, so the result is the message with the page in it.
    const std::size_t table = page.find("<table class=\"vd table\"");
    const std::size_t names = table == std::string::npos ? table : page.find("</tr>", table);
    const std::size_t captions = names == std::string::npos ? names : page.find("      <tr>\r\n", names);
    return captions == std::string::npos ? "(no result table in: " + page + ")" : page.substr(captions);
}

// Indentation and CRLF belong to each cell, so a joined run matches just cells that follow one
// another directly in the page.
std::string Cells(std::initializer_list<const char*> cells)
{
    std::string out;
    for (const char* c : cells)
        out += std::string("        ") + c + "\r\n";
    return out;
}

TEST_F(TableReport, HtmlRowsShadeTheirCellsAsTheGridsDo)
{
    // The session is looked up at each call, so the lambda reports on the latest compare. It
    // rewrites the same t.html each time.
    const auto page = [this](int show = 0) {
        std::wstring error;
        EXPECT_TRUE(CHTMLSaver(*session_).SaveResToFile(wxString::FromUTF8(Path("t.html")), true, show, &error))
            << wxString(error).ToStdString();
        return ReadGoldenBytes(Path("t.html"));
    };
    ASSERT_TRUE(CompareTables("1,ab\n", "1,ab\n"));
    const std::string equal = page();
    EXPECT_EQ(equal.find("spacestabs"), std::string::npos) << "the switch is the text pages'";
    // The left table has a number and a symbol cell before its data, the right one a number cell
    // alone. The comparison runs to the end of the page, so nothing may follow the table but the
    // closing tags.
    EXPECT_EQ(ResultRows(equal),
              "      <tr>\r\n" +
                  Cells({"<td class=\"table_header\"></td>", "<td class=\"table_header\"></td>",
                         "<td class=\"table_header\">A</td>", "<td class=\"table_header\">B</td>",
                         "<td class=\"separ\"></td>", "<td class=\"table_header\"></td>",
                         "<td class=\"table_header\">A</td>", "<td class=\"table_header\">B</td>"}) +
                  "      </tr>\r\n      <tr>\r\n" +
                  Cells({"<td class=\"ln\">1</td>", "<td class=\"symbol\"></td>", "<td class=\"data\">1</td>",
                         "<td class=\"data\">ab</td>", "<td class=\"separ\"></td>", "<td class=\"ln\">1</td>",
                         "<td class=\"data\">1</td>", "<td class=\"data\">ab</td>"}) +
                  "      </tr>\r\n    </table>\r\n  </body>\r\n</html>");

    ASSERT_TRUE(CompareTables("1,ab,x<y\n2,cd,z\n", "1,ab,x<Y&\n2,cd,z\n3,ef,w\n"));
    const std::string rows = ResultRows(page());
    // A changed cell marks its differing characters; the row's unchanged cells stay plain.
    EXPECT_NE(rows.find(Cells({"<td class=\"ln\">1</td>", "<td class=\"symbol\">*</td>", "<td class=\"data\">1</td>",
                               "<td class=\"data\">ab</td>",
                               "<td class=\"data diff\">x&lt;<span class=\"text_diff\">y</span></td>"})),
              std::string::npos)
        << rows;
    // The marked part follows the raw characters and is escaped inside its span: "x<" is common to
    // both cells, and "Y&" becomes "Y&amp;".
    EXPECT_NE(rows.find("<td class=\"data diff\">x&lt;<span class=\"text_diff\">Y&amp;</span></td>"),
              std::string::npos);
    // A row only the right table has: no number, the symbol and hatched cells on the left.
    EXPECT_NE(rows.find(Cells({"<td class=\"ln\"></td>", "<td class=\"symbol\">!&gt;</td>",
                               "<td class=\"data missing_line\"></td>", "<td class=\"data missing_line\"></td>",
                               "<td class=\"data missing_line\"></td>", "<td class=\"separ\"></td>",
                               "<td class=\"ln\">3</td>",
                               "<td class=\"data diff\"><span class=\"text_diff\">3</span></td>"})),
              std::string::npos)
        << rows;
    struct Filter {
        int show;
        std::size_t rows;
    };
    // Rows 1 and 3 differ and row 2 matches. With the caption row that makes 4 unfiltered, 3 for
    // the differences and 2 for the matches.
    for (const Filter f : {Filter{0, 4}, Filter{3, 3}, Filter{12, 2}}) {
        const std::string shown = ResultRows(page(f.show));
        std::size_t count = 0;
        for (std::size_t at = shown.find("<tr>"); at != std::string::npos; at = shown.find("<tr>", at + 1))
            ++count;
        EXPECT_EQ(count, f.rows) << "the caption row and the pairs the filter " << f.show << " keeps";
    }
}

TEST_F(TableReport, HtmlCaptionsAreTheFirstRowsOrTheColumnNames)
{
    // Has to be set before the compare, which is when the details are prepared. Here it gives the
    // first table a header row and leaves the second without one, so the same text yields
    // different captions on the two sides.
    prepare_ = [](vdSessionDetails& d) { d.SetFirstRowMode(1, 1); };
    ASSERT_TRUE(CompareTables("<id>,name\n1,ab\n", "<id>,name\n1,ab\n"));
    std::wstring error;
    ASSERT_TRUE(CHTMLSaver(*session_).SaveResToFile(wxString::FromUTF8(Path("t.html")), true, 0, &error));
    const std::string page = ReadGoldenBytes(Path("t.html"));
    const std::string captions = ResultRows(page).substr(0, ResultRows(page).find("</tr>"));
    // The separator cell at the end of the pattern ties these captions to the left table.
    EXPECT_NE(captions.find("<td class=\"table_header\">&lt;id&gt;</td>\r\n        <td class=\"table_header\">name</td>"
                            "\r\n        <td class=\"separ\"></td>"),
              std::string::npos)
        << captions;
    EXPECT_NE(captions.find("<td class=\"table_header\">A</td>\r\n        <td class=\"table_header\">B</td>\r\n"),
              std::string::npos)
        << "the right table has no header row: " << captions;
    // Searched in the whole page, since the right table shows the same first row as data and must
    // escape it there too; a raw "<id>" would be read as a tag.
    EXPECT_EQ(page.find("<id>"), std::string::npos);
}

} // namespace
} // namespace vdtest
