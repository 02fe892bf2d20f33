// Body lines of the text report taken apart by their markers, and compared text made safe for the HTML page.
#include <gtest/gtest.h>

#include "reports/HtmlEscape.h"
#include "reports/HtmlReport.h"
#include "reports/ResultLines.h"

namespace {

TEST(ResultLines, EachMarkerTellsItsKindAndSplitsNumberFromText)
{
    // The line is cut at its first marker, a two-character code between tabs. "3\t* \tleft side"
    // gives Changed, number "3" and text "left side".
    struct Case {
        const char* line;
        ResultLineKind kind;
        // Expected without padding: a column holding just spaces comes out empty. In the three-way
        // row the tab before the pair label comes out as one space.
        const char* number;
        // What follows the marker's closing tab. A line without a marker is returned whole here as
        // Plain, while the row of equals signs leaves both strings empty.
        const char* text;
    };
    const Case cases[] = {
        {"12\t  \tsame text", ResultLineKind::Same, "12", "same text"},
        {"3\t* \tleft side", ResultLineKind::Changed, "3", "left side"},
        {" \t* \tright side", ResultLineKind::Changed, "", "right side"},
        {"7\t<!\tonly left", ResultLineKind::LeftOnly, "7", "only left"},
        {"  \t!>\tonly right", ResultLineKind::RightOnly, "", "only right"},
        {"4\t!!\trelated", ResultLineKind::Related, "4", "related"},
        // Three-way lines carry the pair label in the number column.
        {"9\t[ 2 - 3 ]\t* \tx", ResultLineKind::Changed, "9 [ 2 - 3 ]", "x"},
        // A text holding marker-like tabs keeps them: only the first marker counts.
        {"5\t  \ta\t* \tb", ResultLineKind::Same, "5", "a\t* \tb"},
        {"=======", ResultLineKind::Separator, "", ""},
        {"no marker here", ResultLineKind::Plain, "", "no marker here"},
        {"", ResultLineKind::Plain, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const stResultLineParts parts = SplitResultLine(wxString::FromUTF8(c.line));
        EXPECT_EQ(parts.kind, c.kind);
        EXPECT_EQ(parts.number, wxString::FromUTF8(c.number));
        EXPECT_EQ(parts.text, wxString::FromUTF8(c.text));
    }
}

// Whatever bytes the compared files hold, the page gets valid UTF-8 in which no byte is markup.
TEST(HtmlEscape, MarkupBecomesEntitiesAndBadBytesBecomeValidText)
{
    struct Case {
        const char* name;
        // A std::string rather than a char pointer, so that the NUL cases can give their length
        // and keep the bytes after the NUL.
        std::string in;
        std::string out;
        // The first flag shows white space, the second line feeds; empty braces leave both off.
        stHtmlShow show;
    };
    // Malformed input is replaced byte by byte, not as one sequence. For ED A0 80 the lead byte
    // becomes U+FFFD, A0 is read as the Latin-1 no-break space and 80, a C1 code, becomes U+FFFD
    // again. A well-formed but unwanted character such as C2 85 gives a single U+FFFD.
    const Case cases[] = {
        {"markup and spaces", "a<b & c", "a&lt;b&nbsp;&amp;&nbsp;c", {}},
        {"quotes and bar", "\"x'|", "&quot;x&apos;&vert;", {}},
        {"accented letter passes", "\xC3\xA9", "\xC3\xA9", {}},
        {"stray continuation byte", "\xA9", "&copy;", {}},
        {"stray C1 continuation byte", "\x85", "\xEF\xBF\xBD", {}},
        {"NUL", std::string("a\0b", 3), "a&nbsp;b", {}},
        {"NUL with white space shown", std::string("a\0b", 3), "a&curren;b", {true, false}},
        {"control bytes get pictures", "\x01\x1B\x7F", "\xE2\x90\x81\xE2\x90\x9B\xE2\x90\xA1", {}},
        {"tab", "\t", "&emsp;", {}},
        {"LF as it is, or shown", "\n", "\n", {}},
        {"LF shown", "\n", "&not;", {false, true}},
        {"truncated sequence", "\xE2\x9C", "\xEF\xBF\xBD\xEF\xBF\xBD", {}},
        {"lead byte before markup", "\xC3<", "\xEF\xBF\xBD&lt;", {}},
        {"overlong slash", "\xC0\xAF", "\xEF\xBF\xBD&macr;", {}},
        {"surrogate", "\xED\xA0\x80", "\xEF\xBF\xBD&nbsp;\xEF\xBF\xBD", {}},
        {"past U+10FFFF", "\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD", {}},
        {"well-formed C1 control", "\xC2\x85", "\xEF\xBF\xBD", {}},
        {"noncharacter", "\xEF\xBF\xBE", "\xEF\xBF\xBD", {}},
        {"four-byte character passes", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HtmlEscapeUtf8(c.in, c.show), c.out) << c.name;
    // The wxString form must keep non-ASCII letters and still turn the space into an entity.
    EXPECT_EQ(HtmlEscape(wxString::FromUTF8("Größe ✓")), wxString::FromUTF8("Größe&nbsp;✓"));
}

} // namespace
