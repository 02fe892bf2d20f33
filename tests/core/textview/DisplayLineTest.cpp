// Shown lines: tab stops, whitespace and terminator marks, UTF-8, the limit, and the source-to-shown mapping
// with the pixel positions measured from it.
#include <gtest/gtest.h>

#include <string>

#include "textview/CharPositions.h"
#include "textview/DisplayLine.h"

using vd::CDisplayLine;
using vd::stDisplayOptions;

// Turns raw line bytes into shown text and follows positions between the two. The counts on each
// side differ, since tabs widen and a CR LF pair shrinks to one mark or to nothing. Pixel lookups
// build on that mapping: a line is formatted, then measured, and the same line is handed back with
// each query.
TEST(DisplayLine, Formats)
{
    struct Case {
        const char* name;
        std::string bytes;
        stDisplayOptions options;
        std::wstring shown;
        // Counts characters, not bytes: the six bytes of the UTF-8 case make three, and CR LF is
        // one even when hidden.
        int sources;
    } cases[] = {
        {"tab at column 0, marks on", "\tx", {4, true, false, 0}, L"\u00BB   x", 2},
        {"tab at column 0, marks off", "\tx", {4, false, false, 0}, L"    x", 2},
        {"tab to the next stop", "ab\tc", {4, false, false, 0}, L"ab  c", 4},
        {"space and nul marks", std::string("a b\0c", 5), {4, true, false, 0}, L"a\u00B7b\u00A4c", 5},
        {"CR LF shown as one mark", "ab\r\n", {4, false, true, 0}, L"ab\u00B6", 3},
        {"lone CR of a CR file", "ab\r", {4, false, true, 1}, L"ab\u00B1", 3},
        {"lone LF", "ab\n", {4, false, true, 0}, L"ab\u00AC", 3},
        {"terminators hidden", "ab\r\n", {4, false, false, 0}, L"ab", 3},
        {"UTF-8", "\xC3\xA9t\xE2\x82\xAC", {4, false, false, 0}, L"\u00E9t\u20AC", 3},
        {"a broken sequence is one character", "a\xC3", {4, false, false, 0}, L"a\uFFFD", 2},
    };
    for (const Case& c : cases) {
        CDisplayLine line;
        line.Format(c.bytes.data(), static_cast<int>(c.bytes.size()), c.options);
        EXPECT_EQ(line.Text(), c.shown) << c.name;
        EXPECT_EQ(line.SourceCount(), c.sources) << c.name;
    }
}

TEST(DisplayLine, MapsSourceToShownAndPixels)
{
    CDisplayLine line;
    std::string bytes = "a\tbc\te";
    line.Format(bytes.data(), static_cast<int>(bytes.size()), {4, false, false, 0});
    ASSERT_EQ(line.Text(), L"a   bc  e");
    // The tab at column 1 runs to stop 4 and the one at column 6 to stop 8. The seventh entry is
    // the end of the line, one past the last of six source characters.
    const int starts[] = {0, 1, 4, 5, 6, 8, 9};
    for (int s = 0; s <= 6; ++s)
        EXPECT_EQ(line.DisplayStart(s), starts[s]) << s;
    EXPECT_EQ(line.SourceAt(2), 1) << "inside the first tab";
    EXPECT_EQ(line.SourceAt(7), 4);
    // The first tab fills three columns and adds two, the second fills two and adds one.
    EXPECT_EQ(line.AddedTabSpaces(5), 3);

    // Every shown character 10 pixels wide except 'b' at 4.
    vd::CCharPositions positions;
    positions.Measure(line, [](wchar_t c) { return c == L'b' ? 4.0 : 10.0; });
    EXPECT_EQ(positions.PixelOfSource(line, 2), 40);
    EXPECT_EQ(positions.PixelOfSource(line, 3), 44);
    EXPECT_EQ(positions.Width(), 84);
    // The nearer edge of a character wins. The tab covers pixels 10 to 40, so 24 falls before its
    // middle at 25 and 26 after it. Pixels outside the line go to its first or last position.
    struct Hit {
        double pixel;
        int source;
    } hits[] = {{-5, 0}, {4, 0}, {6, 1}, {24, 1}, {26, 2}, {43, 3}, {83, 6}, {500, 6}};
    for (const Hit& h : hits)
        EXPECT_EQ(positions.NearestSource(line, h.pixel), h.source) << h.pixel;
}

TEST(DisplayLine, StopsAtTheLimit)
{
    CDisplayLine line;
    std::string bytes(5000, 'x');
    line.Format(bytes.data(), static_cast<int>(bytes.size()), {}, 120);
    EXPECT_EQ(line.Text().size(), 120u);
    EXPECT_EQ(line.SourceCount(), 120);
}
