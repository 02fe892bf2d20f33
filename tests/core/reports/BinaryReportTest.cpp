// The HTML page of a binary compare: a row per 16 bytes with each side's address, hex and character texts,
// the differing bytes in spans, and empty cells where one file has ended.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <string>

#include "ComparedFiles.h"
#include "engines/BinaryComparator.h"
#include "engines/BinaryFile.h"
#include "reports/HtmlReport.h"
#include "session/DiffInfo.h"
#include "support/GoldenFile.h"
#include "support/TestDirs.h"

namespace vdtest {
namespace {

// Writes two byte strings to files, compares them in a windowless session of a binary mode and
// checks the saved HTML page, or the summary text, for exact markup. CompareBinary comes first in
// every test: it puts the two open files, the comparator and the result into session_, which the
// later steps read. Page saves the report anew on each call, so a setting changed on the session
// shows in the next page without another compare. Rows is that page cut down to start at its
// result table.
class BinaryReport : public ComparedFiles {
protected:
    // Compares two files byte for byte (mode 5) or by their common run (mode 6) as a binary session does.
    void CompareBinary(int mode, const std::string& one, const std::string& two,
                       const std::array<std::string, 2>& names = {"first.bin", "second.bin"})
    {
        // Each call replaces the session, so a test can loop over cases, but references into the
        // previous session end here.
        session_ = std::make_unique<vdWindowlessSession>(mode);
        vdSessionDetails& d = *session_->GetSessionDetails();
        d.ResetBinary();
        stBinaryCompareSide sides[2];
        const std::string texts[2] = {one, two};
        for (int side = 0; side < 2; ++side) {
            const std::wstring path = home_.write(names[static_cast<std::size_t>(side)], texts[side]).wstring();
            d.SetFileName(side + 1, path);
            auto file = std::make_unique<vdxBinaryFile>(session_->GetSessionContext(), side + 1, path.c_str(), 1);
            int large = 0;
            // ASSERT_TRUE returns from the enclosing function, so this helper has to return void;
            // a failure ends the helper, not the test that called it.
            ASSERT_TRUE(file->Open(&large));
            std::uint64_t size = 0;
            sides[side].name = path;
            sides[side].buffer = file->GetBuffer(&size, nullptr, nullptr, 0, 0);
            sides[side].size = static_cast<std::int64_t>(size);
            sides[side].mapped = sides[side].named = true;
            // The session owns the file from here. Moving the unique_ptr leaves the file object in
            // place, so the buffer taken from it above is not disturbed.
            d.SetBinaryFile(side + 1, std::move(file));
        }
        d.SetBinaryComparator(std::make_unique<CBinaryComparator>(
            session_->GetSessionContext(), vd::LineCompareOptionsOf(session_->GetSessionContext()), false));
        // Compares through the comparator just stored in the session and writes into the session's
        // own result, so both are there when the report is made.
        ASSERT_TRUE(d.GetBinaryComparator()->CompareBin(sides[0], sides[1], d.GetResult(), false).compared);
        d.InitBinaryResultWrapper(false);
    }
    std::string Rows()
    {
        const std::string& page = Page();
        // Without the table, find gives npos, on which substr would throw; min turns that into the
        // page's length and the result is an empty string. The text runs to the end of the page,
        // past the table's own end.
        return page.substr(std::min(page.size(), page.find("<table class=\"vd table\"")));
    }
    // The whole page, which the three parsers have passed.
    const std::string& Page()
    {
        std::wstring error;
        // EXPECT and not ASSERT, since a function that returns a value cannot use ASSERT.
        EXPECT_TRUE(CHTMLSaver(*session_).SaveResToFile(wxString::FromUTF8(Path("report.html")), true, 0, &error))
            << wxString(error).ToStdString();
        const std::string page = ReadGoldenBytes(Path("report.html"));
        const std::string check =
            vdtest::SourceDir() + "/tests/scripts/check_html.py '" + Path("report.html") + "'";
        EXPECT_EQ(std::system(check.c_str()), 0) << "the parsers' complaints are above";
        EXPECT_NE(page.find("<table class=\"vd table\""), std::string::npos) << "no table in: " << page;
        page_ = page;
        return page_;
    }
    // Holds the text that Page returns by reference: the next call to Page or Rows overwrites it,
    // so a text needed for longer must be copied.
    std::string page_;
};

std::size_t Count(const std::string& text, const std::string& part)
{
    // The search moves on by one character, so overlapping finds count too: "aa" is found twice in
    // "aaa".
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

const std::string kSpan = "<span class=\"text_diff diff_bin\">";

// Hex text as the page writes it: its separators are no-break spaces.
std::string Hex(std::string text)
{
    // The search resumes where the replacement starts; "&nbsp;" holds no space, so the loop ends.
    // "61 62" becomes "61&nbsp;62".
    for (std::size_t at = text.find(' '); at != std::string::npos; at = text.find(' ', at))
        text.replace(at, 1, "&nbsp;");
    return text;
}

TEST_F(BinaryReport, EqualFilesHaveRowsOfSixteenBytesAndNoMark)
{
    const std::string forty(40, 'a');
    CompareBinary(VD_MODE_BINARY_FAST, forty, forty);
    const std::string rows = Rows();
    // Forty bytes make rows of 16, 16 and 8. The pattern takes in the row's opening tag, so a row
    // counts once though both sides have an address cell.
    EXPECT_EQ(Count(rows, "      <tr>\r\n        <td class=\"ln\">"), 3u) << rows;
    EXPECT_EQ(Count(rows, kSpan), 0u);
    EXPECT_NE(rows.find("<td class=\"ln\">00000010</td>"), std::string::npos) << rows;
    session_->GetSessionDetails()->m_bDecimalOffset = true;
    const std::string decimal = Rows();
    // The rows start at 0, 16 and 32, in hex 00, 10 and 20, so an address reading 16 can only be
    // decimal.
    EXPECT_NE(decimal.find("<td class=\"ln\">00000016</td>"), std::string::npos) << decimal;
}

TEST_F(BinaryReport, DifferingBytesAreMarkedInBothTexts)
{
    std::string one = "0123456789abcdef< &\tz", two = one;
    // Offset 5 is a lone difference (35 against 58), while 10 and 11 are neighbours (61 62 against
    // 59 5A) that share one span.
    two[5] = 'X';
    two[10] = 'Y';
    two[11] = 'Z';
    CompareBinary(VD_MODE_BINARY_FAST, one, two);
    const std::string rows = Rows();
    // A lone byte's two digits, and two neighbours with the separator between them.
    EXPECT_NE(rows.find(Hex("34 ") + kSpan + "35</span>" + Hex(" 36")), std::string::npos) << rows;
    EXPECT_NE(rows.find(Hex("39 ") + kSpan + Hex("61 62") + "</span>" + Hex(" 63")), std::string::npos) << rows;
    EXPECT_NE(rows.find(Hex("34 ") + kSpan + "58</span>" + Hex(" 36")), std::string::npos) << rows;
    EXPECT_NE(rows.find("01234" + kSpan + "5</span>6789" + kSpan + "ab</span>cdef"), std::string::npos) << rows;
    // Markup and white space in the character text.
    EXPECT_NE(rows.find("&lt;&nbsp;&amp;&nbsp;z"), std::string::npos) << rows;
}

TEST_F(BinaryReport, BytesPastTheShorterFileDifferAndItsMissingRowsAreEmpty)
{
    const std::string twenty(20, 'q'), forty(40, 'q');
    CompareBinary(VD_MODE_BINARY_FAST, twenty, forty);
    const std::string rows = Rows();
    const std::size_t second = rows.find("<td class=\"ln\">00000010</td>");
    ASSERT_NE(second, std::string::npos) << rows;
    // The left side's address comes first in the row, so the second find of the same address is
    // the right side's.
    const std::size_t right = rows.find("<td class=\"ln\">00000010</td>", second + 1);
    ASSERT_NE(right, std::string::npos) << rows;
    // Offsets 16 to 19 are in both files and match; 20 to 31 are past the shorter one, so twelve
    // bytes of this row are marked.
    EXPECT_NE(rows.find(Hex("71 71 71 71 ") + kSpan + Hex("71 71 71 71 71 71 71 71 71 71 71 71") + "</span>", right),
              std::string::npos)
        << rows.substr(right, 400);
    // The third row starts at offset 32, beyond the left file's 20 bytes.
    EXPECT_NE(rows.find("      <tr>\r\n        <td class=\"ln\"></td>\r\n        <td class=\"data\"></td>"),
              std::string::npos)
        << "the third row has no left side: " << rows;
}

TEST_F(BinaryReport, ASmartCompareMarksTheBytesItFoundChanged)
{
    CompareBinary(VD_MODE_BINARY_SMART, "abcdefgh", "abcXefgh");
    const std::string rows = Rows();
    EXPECT_NE(rows.find("abc" + kSpan + "d</span>efgh"), std::string::npos) << rows;
    EXPECT_NE(rows.find("abc" + kSpan + "X</span>efgh"), std::string::npos) << rows;
}

TEST_F(BinaryReport, TheSummaryCountsDifferingEqualAndAllBytes)
{
    const std::string forty(40, 'a');
    std::string other = forty + "tail";
    // Offset 3 differs and four bytes are added: 1 differing byte on the left, 5 on the right.
    // With the 39 matching ones these give the totals 40 and 44.
    other[3] = 'b';
    struct Case {
        const char* name;
        std::string one, two;
        std::wstring summary;
    };
    const Case cases[] = {
        {"identical", forty, forty, L"\nThe files are identical\n\n"},
        {"one byte changed and four added", forty, other,
         L"\n1 : 5 Byte(s) diff   \n39 Byte(s) match   \n40 : 44 Byte(s) total   \n"},
    };
    for (const Case& c : cases) {
        CompareBinary(VD_MODE_BINARY_FAST, c.one, c.two);
        EXPECT_EQ(GetDiffInfoString(*session_, false), c.summary) << c.name;
    }
    // The session is still the last case's, so its 39 and 40 stay, while both differing counts and
    // the second total become N/A.
    session_->GetSessionDetails()->SetBinaryFile(2, nullptr);
    EXPECT_EQ(GetDiffInfoString(*session_, false),
              L"\nN/A : N/A Byte(s) diff   \n39 Byte(s) match   \n40 : N/A Byte(s) total   \n")
        << "a side without its file";
}

TEST_F(BinaryReport, ThePageSummaryIsARowOfCountsLabelledWithTheCompareKind)
{
    const std::string forty(40, 'a');
    std::string other = forty + "tail";
    other[3] = 'b';
    const std::string row = "      <tr>\r\n        <td class=\"summary_label\">";
    const std::string cell = "</td>\r\n        <td class=\"summary_value\">";
    struct Case {
        const char* name;
        int mode;
        std::string one, two, cells;
    };
    const Case cases[] = {
        {"fast, differing", VD_MODE_BINARY_FAST, forty, other,
         "Binary <strong>fast</strong>" + cell + "Summary:" + cell + "1 : 5 Byte(s) diff   " + cell +
             "39 Byte(s) match   " + cell + "40 : 44 Byte(s) total   </td>\r\n      </tr>\r\n    </table>\r\n"},
        {"smart, identical", VD_MODE_BINARY_SMART, forty, forty,
         "Binary <strong>smart</strong>" + cell + "The files are identical\n</td>\r\n      </tr>\r\n"},
    };
    for (const Case& c : cases) {
        CompareBinary(c.mode, c.one, c.two);
        const std::string& page = Page();
        EXPECT_NE(page.find(row + c.cells), std::string::npos) << c.name << ": " << page;
        // The first and the last find are at the same place only when the label does not appear
        // twice.
        EXPECT_EQ(page.find("Report type:"), page.rfind("Report type:")) << c.name;
    }
}

TEST_F(BinaryReport, HostileNamesAndBytesStayText)
{
    // The slash in the second name splits it into a folder "x<" and a file "td><script>.bin"; the
    // page shows the whole path.
    CompareBinary(VD_MODE_BINARY_FAST, "<b>&amp;</b>", "<i>&lt;</i>", {"a<b>&\"'.bin", "x</td><script>.bin"});
    const std::string& page = Page();
    // The page's own emphasis is <strong>, as in its summary label, so a <b> would come from a
    // file's name or bytes.
    EXPECT_EQ(page.find("<b>"), std::string::npos) << page;
    EXPECT_EQ(page.find("<script>"), std::string::npos) << page;
    EXPECT_EQ(page.find("</td><script>"), std::string::npos);
    // Each in the names table and above the body's columns.
    for (const std::string name : {"a&lt;b&gt;&amp;&quot;&apos;.bin", "x&lt;/td&gt;&lt;script&gt;.bin"}) {
        // Only the name is given in escaped form, so the home folder's path must hold no character
        // that the page escapes.
        const std::string path = home_.path().string() + "/" + name;
        EXPECT_NE(page.find("<td class=\"summary_value\">" + path + "</td>"), std::string::npos) << name;
        EXPECT_NE(page.find("<th class=\"filename\">" + path + "</th>"), std::string::npos) << name;
    }
}

} // namespace
} // namespace vdtest
