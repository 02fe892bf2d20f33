// The HTML page of compared files that hold whatever bytes: three HTML parsers accept it and none of the
// compared text becomes markup.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "ComparedFiles.h"
#include "SweptTexts.h"
#include "reports/HtmlReport.h"
#include "reports/HtmlEscape.h"
#include "support/TestDirs.h"

namespace vdtest {
namespace {

// What the three parsers say of the page; empty when all accept it.
std::string ParserComplaints(const std::string& page, const TempDir& dir)
{
    const auto out = dir / "complaints.txt";
    const std::string command = vdtest::SourceDir() + "/tests/scripts/check_html.py '" + page +
                                "' > '" + out.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    const std::string said = readBytes(out);
    return status == 0 ? said : "status " + std::to_string(status) + ": " + said;
}

using HtmlReportPage = ComparedFiles;

TEST_F(HtmlReportPage, HostileNamesAndLinesGiveAValidPageWithoutTheirMarkup)
{
    const std::string longLine(1024 * 1024, 'w');
    struct Case {
        const char* name;
        std::vector<std::string> texts;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"markup in lines and names",
         {"same\n<script>alert(1)</script>\na & b \"q\" 'x' |\n", "same\n<b>bold</b>\na & c \"q\" 'x' |\n"},
         {"<i>a&b\".txt", "it's <b>.txt"}},
        {"NUL and control bytes",
         {std::string("a\0b\n\x01\x1b[31m\x7f\nend\n", 15), std::string("a\0c\n\x02\nend\n", 11)},
         {}},
        {"invalid UTF-8", {"\xff\xfe bad\n\xc3(\n\xed\xa0\x80\nok\n", "\xc0\xaf\n\xe2\x82\nok\n"}, {}},
        // The same on both sides: a changed pair of such lines is the intra-line highlighting's to make fast.
        {"a megabyte line", {longLine + "<\nx\n", longLine + "<\ny\n"}, {}},
        {"a line break in a name", {"a\n", "b\n"}, {"two\nlines<.txt", "cr\rname.txt"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Compare(c.texts, c.names));
        const std::string page = Path("report.html");
        CHTMLSaver saver(*session_);
        std::wstring error;
        ASSERT_TRUE(saver.SaveResToFile(wxString::FromUTF8(page), true, 0, &error)) << wxString(error).ToStdString();
        EXPECT_EQ(ParserComplaints(page, home_), "");
        const std::string whole = readBytes(page);
        // The page's own script stands in its head; the body holds the compared text.
        const std::string html = whole.substr(whole.find("</head>"));
        for (const char* markup : {"<script", "<b>", "<i>", "</b>"})
            EXPECT_EQ(html.find(markup), std::string::npos) << markup;
        EXPECT_EQ(html.find('\0'), std::string::npos);
    }
}

// A cell's text without the marks of its changed characters.
std::string WithoutMarks(std::string cell)
{
    for (const std::string tag : {"<span class=\"text_diff\">", "</span>"})
        for (std::size_t t = cell.find(tag); t != std::string::npos; t = cell.find(tag, t))
            cell.erase(t, tag.size());
    return cell;
}

// The text cells of a page in order, their marks of changed characters taken out.
std::vector<std::string> DataCells(const std::string& page)
{
    std::vector<std::string> cells;
    for (std::size_t at = page.find("<td class=\"data"); at != std::string::npos; at = page.find("<td class=\"data", at + 1)) {
        const std::size_t from = page.find('>', at) + 1;
        cells.push_back(WithoutMarks(page.substr(from, page.find("</td>", from) - from)));
    }
    return cells;
}

// The page is written as the rows come: every line of both files stands in its cell, in order, the changed
// characters of changed lines marked.
TEST_F(HtmlReportPage, ALongResultHasEachLineInItsCellInOrder)
{
    std::string left, right;
    std::vector<std::string> want;
    for (int i = 0; i < 10000; ++i) {
        const std::string a = "line " + std::to_string(i), b = (i % 5 ? "line " : "LINE ") + std::to_string(i);
        left += a + "\n";
        right += b + "\n";
        want.push_back(HtmlEscapeUtf8(a));
        want.push_back(HtmlEscapeUtf8(b));
    }
    want.push_back("");
    want.push_back(""); // the empty row after the last line break
    ASSERT_TRUE(Compare({left, right}));
    const std::string page = CHTMLSaver(*session_).BuildPage(true, 0).utf8_string();
    const std::vector<std::string> cells = DataCells(page);
    EXPECT_TRUE(cells == want) << cells.size() << " cells for " << want.size() << " lines";
    EXPECT_NE(page.find("<td class=\"data diff\"><span class=\"text_diff\">LINE</span>&nbsp;9995</td>"),
              std::string::npos);
    std::ofstream(home_ / "long.html", std::ios::binary) << page;
    EXPECT_EQ(ParserComplaints((home_ / "long.html").string(), home_), "");
}

// The rows of the text table: each pane's number, marker and text cell as the row's kinds make them.
TEST_F(HtmlReportPage, TextCellsShowEachLineByItsKind)
{
    struct Case {
        const char* name;
        std::vector<std::string> texts;
        bool relation;
        int show;
        std::vector<std::string> present; // cells the page holds
        std::vector<std::string> absent;
    };
    const Case cases[] = {
        {"a changed word", {"ab c\n", "ab d\n"}, true, 0,
         {"        <td class=\"ln\">1</td>\r\n        <td class=\"symbol\">*</td>\r\n"
          "        <td class=\"data diff\">ab&nbsp;<span class=\"text_diff\">c</span></td>\r\n"},
         {}},
        {"markup in a matching line", {"a<b\n", "a<b\n"}, true, 0, {"        <td class=\"data\">a&lt;b</td>\r\n"}, {}},
        {"a tab", {"\tx\n", "\tx\n"}, true, 0, {"<td class=\"data\">&emsp;&emsp;x</td>"}, {}},
        {"a line only on the right", {"a\nb\n", "a\nnew\nb\n"}, false, 0,
         {"        <td class=\"ln\"></td>\r\n        <td class=\"symbol\">!&gt;</td>\r\n"
          "        <td class=\"data missing_line\"></td>\r\n        <td class=\"separ\"></td>\r\n"
          "        <td class=\"ln\">2</td>\r\n        <td class=\"data diff\"><span class=\"text_diff\">new</span></td>"},
         {}},
        {"differences only of equal files", {"a\n", "a\n"}, true, 1, {"      </tr>\r\n    </table>"},
         {"<td class=\"data"}},
        {"matching only", {"a\nb\n", "a\nc\n"}, true, 2, {"<td class=\"data\">a</td>"}, {"data diff"}},
        // Related lines: the side without the line shows a filler and waits, its line written in the next row.
        {"a line only on the right, related", {"a\nb\n", "a\nx\nb\n"}, true, 0,
         {"        <td class=\"ln\"></td>\r\n        <td class=\"symbol\">!&gt;</td>\r\n"
          "        <td class=\"data missing_line\"></td>\r\n        <td class=\"separ\"></td>\r\n"
          "        <td class=\"ln\">2</td>\r\n        <td class=\"data diff\"><span class=\"text_diff\">x</span></td>\r\n"
          "      </tr>\r\n      <tr>\r\n"
          "        <td class=\"ln\">2</td>\r\n        <td class=\"symbol\"></td>\r\n        <td class=\"data\">b</td>\r\n"
          "        <td class=\"separ\"></td>\r\n        <td class=\"ln\">3</td>\r\n        <td class=\"data\">b</td>\r\n"},
         {}},
        {"a line only on the left, related", {"a\nx\nb\n", "a\nb\n"}, true, 0,
         {"        <td class=\"ln\">2</td>\r\n        <td class=\"symbol\">&lt;!</td>\r\n"
          "        <td class=\"data diff\"><span class=\"text_diff\">x</span></td>\r\n        <td class=\"separ\"></td>\r\n"
          "        <td class=\"ln\"></td>\r\n        <td class=\"data missing_line\"></td>\r\n"
          "      </tr>\r\n      <tr>\r\n"
          "        <td class=\"ln\">3</td>\r\n        <td class=\"symbol\"></td>\r\n        <td class=\"data\">b</td>\r\n"
          "        <td class=\"separ\"></td>\r\n        <td class=\"ln\">2</td>\r\n        <td class=\"data\">b</td>\r\n"},
         {}},
        // Three-way: the first pair waits with the middle file while the third file's own line is written.
        {"a line only in the third file, related", {"a\nb\n", "a\nb\n", "a\nx\nb\n"}, true, 0,
         {"        <td class=\"ln\"></td>\r\n        <td class=\"symbol\"></td>\r\n        <td class=\"data\"></td>\r\n"
          "        <td class=\"separ\"></td>\r\n        <td class=\"ln\"></td>\r\n        <td class=\"data\"></td>\r\n"
          "        <td class=\"separ\"></td>\r\n        <td class=\"ln\">2</td>\r\n        <td class=\"symbol\">!&gt;</td>\r\n"
          "        <td class=\"data diff\"><span class=\"text_diff\">x</span></td>\r\n      </tr>\r\n      <tr>\r\n"
          "        <td class=\"ln\">2</td>\r\n        <td class=\"symbol\"></td>\r\n        <td class=\"data\">b</td>\r\n"
          "        <td class=\"separ\"></td>\r\n        <td class=\"ln\">2</td>\r\n        <td class=\"data\">b</td>\r\n"
          "        <td class=\"separ\"></td>\r\n        <td class=\"ln\">3</td>\r\n        <td class=\"symbol\"></td>\r\n"
          "        <td class=\"data\">b</td>\r\n"},
         {}},
        // The related row is left out, and the waiting side still meets its partner.
        {"matching only, related", {"a\nx\nb\n", "a\nb\n"}, true, 2,
         {"        <td class=\"ln\">3</td>\r\n        <td class=\"symbol\"></td>\r\n        <td class=\"data\">b</td>\r\n"
          "        <td class=\"separ\"></td>\r\n        <td class=\"ln\">2</td>\r\n        <td class=\"data\">b</td>\r\n"},
         {">x<", "class=\"data missing_line\""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        relation_ = c.relation;
        ASSERT_TRUE(Compare(c.texts));
        session_->GetSessionDetails()->m_nTabLength = 2;
        const std::string page = CHTMLSaver(*session_).BuildPage(false, c.show).utf8_string();
        for (const std::string& cell : c.present)
            EXPECT_NE(page.find(cell), std::string::npos) << cell << "\n" << page.substr(page.find("<table"));
        for (const std::string& cell : c.absent)
            EXPECT_EQ(page.find(cell), std::string::npos) << cell;
    }
}

TEST_F(HtmlReportPage, TheHeaderRowHasACellOverEachCellOfARow)
{
    for (const std::vector<std::string>& texts :
         {std::vector<std::string>{"a\n", "b\n"}, std::vector<std::string>{"a\n", "b\n", "c\n"}}) {
        SCOPED_TRACE(texts.size());
        ASSERT_TRUE(Compare(texts));
        const std::string page = CHTMLSaver(*session_).BuildPage(true, 0).utf8_string();
        const std::size_t table = page.find("<table class=\"vd\"");
        ASSERT_NE(table, std::string::npos);
        const std::size_t header = page.find("      <tr>", table), first = page.find("      <tr>", header + 1);
        const auto count = [&page](const char* tag, std::size_t from, std::size_t to) {
            int n = 0;
            for (std::size_t at = page.find(tag, from); at < to; at = page.find(tag, at + 1))
                ++n;
            return n;
        };
        const int cells = texts.size() == 3 ? 10 : 6;
        EXPECT_EQ(count("<th", header, first), cells);
        EXPECT_EQ(count("<td", first, page.find("</tr>", first)), cells);
        EXPECT_EQ(page.substr(page.size() - 18), "  </body>\r\n</html>") << "no line end after the last line";
    }
}

// Each pane's numbered lines of a page's text table in order, as "<number>|<text cell>", the marks of changed
// characters taken out. A row's cells are the number, marker (outer panes) and text of each pane.
std::vector<std::vector<std::string>> PaneLines(const std::string& page, int panes)
{
    std::vector<std::vector<std::string>> lines(static_cast<std::size_t>(panes));
    const std::size_t table = page.find("<table class=\"vd\"");
    for (std::size_t row = page.find("<tr>", table); row != std::string::npos; row = page.find("<tr>", row + 1)) {
        const std::size_t end = page.find("</tr>", row);
        std::vector<std::string> cells;
        for (std::size_t at = page.find("<td", row); at < end; at = page.find("<td", at + 1)) {
            const std::size_t from = page.find('>', at) + 1;
            cells.push_back(WithoutMarks(page.substr(from, page.find("</td>", from) - from)));
        }
        // ln, symbol, data | separ | ln, data [| separ | ln, symbol, data]
        const std::size_t numbers[] = {0, 4, 7}, texts[] = {2, 5, 9};
        if (cells.size() != (panes == 3 ? 10u : 6u))
            continue;
        for (std::size_t p = 0; p < lines.size(); ++p)
            if (!cells[numbers[p]].empty())
                lines[p].push_back(cells[numbers[p]] + "|" + cells[texts[p]]);
    }
    return lines;
}

// Seeded pairs and triples, aligned and related: every pane shows each line of its file once, in order, with its
// number; a line only the third file has stands in its pane too.
TEST_F(HtmlReportPage, EveryPaneShowsEachLineOfItsFileInOrder)
{
    prepare_ = [](vdSessionDetails& d) { d.m_stTMSIgnoreOptions = stTMSIgnoreOptions{}; };
    RandomTexts random(5);
    for (int k = 0; k < 120; ++k) {
        const auto inserted = [](int n) { return "new <" + std::to_string(n) + "> & \"x\""; };
        const std::vector<std::string> files = random.Around(random.Lines(20, 3), false, inserted, k % 4 < 2);
        relation_ = k % 2 == 0;
        SCOPED_TRACE(testing::PrintToString(files) + (relation_ ? ", related lines" : ", aligned"));
        ASSERT_TRUE(Compare(files));
        const std::string page = CHTMLSaver(*session_).BuildPage(false, 0).utf8_string();
        const std::vector<std::vector<std::string>> shown = PaneLines(page, static_cast<int>(files.size()));
        for (std::size_t f = 0; f < files.size(); ++f) {
            std::vector<std::string> want;
            for (const std::string& line : ShownLines(files[f]))
                want.push_back(std::to_string(want.size() + 1) + "|" + HtmlEscapeUtf8(line));
            EXPECT_EQ(shown[f], want) << "file " << f + 1;
        }
    }
}

// A cell's text is written a run of characters at a time: whatever the bytes, the way white space is shown and
// where the changed characters start and end, each character comes out as its own escape does, and a span
// opens and closes exactly where the changed state turns.
TEST(HtmlMarkedText, EachCharacterAsItsEscapeWithSpansWhereTheStateTurns)
{
    // One character each: plain, space, markup, NUL, a control byte, two- and three-byte UTF-8, a stray byte.
    const std::vector<std::string> chars = {"a", " ", "<", "&", std::string(1, '\0'), "\x01", "\xC3\xA9",
                                            "\xE2\x9C\x93", "\xA9", "b", "|", "\"", "z"};
    std::string text;
    for (const std::string& c : chars)
        text += c;
    const int n = static_cast<int>(chars.size());
    struct Marks {
        const char* name;
        std::function<bool(int)> changed;
    };
    const Marks marks[] = {
        {"none", [](int) { return false; }},
        {"all", [](int) { return true; }},
        {"every other", [](int c) { return c % 2 == 1; }},
        {"a range in the middle", [](int c) { return c >= 3 && c < 9; }},
        {"the first and the last", [n](int c) { return c == 0 || c == n - 1; }},
    };
    for (const stHtmlShow show : {stHtmlShow{}, stHtmlShow{true, false}, stHtmlShow{false, true}, stHtmlShow{true, true}}) {
        for (const Marks& m : marks) {
            SCOPED_TRACE(std::string(m.name) + (show.whiteSpace ? ", white space shown" : "") +
                         (show.terminators ? ", terminators shown" : ""));
            std::string expected;
            bool open = false;
            for (int c = 0; c < n; ++c) {
                if (m.changed(c) != open)
                    expected += (open = m.changed(c)) ? "<span class=\"text_diff\">" : "</span>";
                expected += HtmlEscapeUtf8(chars[static_cast<std::size_t>(c)], show);
            }
            if (open)
                expected += "</span>";
            std::string got = "<td>";
            AppendMarkedHtml(got, text, m.changed, show, 4);
            EXPECT_EQ(got, "<td>" + expected);
        }
    }
}

} // namespace
} // namespace vdtest
