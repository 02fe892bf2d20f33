// Body lines of the text report taken apart by their markers, and text made safe for the HTML page.
#include <gtest/gtest.h>

#include "reports/HtmlReport.h"
#include "reports/ResultLines.h"

namespace {

TEST(ResultLines, EachMarkerTellsItsKindAndSplitsNumberFromText)
{
    struct Case {
        const char* line;
        ResultLineKind kind;
        const char* number;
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

TEST(ResultLines, HtmlTextEscapesMarkupAndKeepsTheRest)
{
    EXPECT_EQ(HtmlEscape("a < b && c > \"d\""), "a &lt; b &amp;&amp; c &gt; &quot;d&quot;");
    EXPECT_EQ(HtmlEscape(wxString::FromUTF8("Größe ✓ 'x'")), wxString::FromUTF8("Größe ✓ 'x'"));
    EXPECT_EQ(HtmlEscape(""), "");
}

} // namespace
