// The HTML page of compared files that hold whatever bytes: three HTML parsers accept it and none of the
// compared text becomes markup.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "ComparedFiles.h"
#include "reports/HtmlReport.h"
#include "reports/ResultLines.h"

namespace vdtest {
namespace {

// What the three parsers say of the page; empty when all accept it.
std::string ParserComplaints(const std::string& page, const TempDir& dir)
{
    const auto out = dir / "complaints.txt";
    const std::string command = std::string(VD_TEST_SOURCE_DIR) + "/tests/scripts/check_html.py '" + page +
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
        const std::string html = readBytes(page);
        for (const char* markup : {"<script", "<b>", "<i>", "</b>"})
            EXPECT_EQ(html.find(markup), std::string::npos) << markup;
        EXPECT_EQ(html.find('\0'), std::string::npos);
    }
}

// The page is written as the body comes, in chunks: every line of the body becomes its row, in order, also
// where a chunk ends inside a line or just after a separator.
TEST_F(HtmlReportPage, ALongResultGivesOneRowPerBodyLineInOrder)
{
    std::string left, right;
    for (int i = 0; i < 30000; ++i) {
        left += "line " + std::to_string(i) + "\n";
        right += (i % 5 ? "line " : "LINE ") + std::to_string(i) + "\n";
    }
    ASSERT_TRUE(Compare({left, right}));
    const std::string page = CHTMLSaver(*session_).BuildPage(false, 0).utf8_string();
    std::vector<std::string> rows;
    for (std::size_t at = page.find("<tr class=\""); at != std::string::npos; at = page.find("<tr class=\"", at + 1))
        rows.push_back(page.substr(at + 11, page.find('"', at + 11) - at - 11));
    std::vector<std::string> want;
    for (const wxString& line : TextResultLines(*session_, 0)) {
        switch (SplitResultLine(line).kind) {
        case ResultLineKind::Same: want.push_back("same"); break;
        case ResultLineKind::Changed: want.push_back("changed"); break;
        case ResultLineKind::Separator: want.push_back("sep"); break;
        default: want.push_back("other"); break;
        }
    }
    ASSERT_GT(want.size(), 40000u);
    EXPECT_TRUE(rows == want) << rows.size() << " rows for " << want.size() << " lines";
    EXPECT_NE(page.find("<td class=\"text\">line&nbsp;29999</td>"), std::string::npos);
}

} // namespace
} // namespace vdtest
