// The paint sections of hex-view rows: runs by compare state in both modes, the navigated difference, the gap
// that keeps the character column in place, the selected row, file preview, and where a difference lies in
// a row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "themes/BuiltinThemes.h"
#include "themes/Theme.h"
#include "textview/BinaryModePainter.h"

namespace {

using namespace vd;
using kortaThemes::Color;

class BinaryModePainterTest : public ::testing::Test {
protected:
    BinaryModePainterTest()
    {
        const kortaThemes::BuiltinThemeText text = kortaThemes::FindBuiltinThemeText("Titanium");
        EXPECT_TRUE(theme.Load(std::string(reinterpret_cast<const char*>(text.data), text.length)));
    }

    // One row: the address, then the hex row of the bytes `mine` against `other` (16 at most), their characters
    // shown as the row source shows them: a zero byte as a space.
    std::vector<PaintSection> Row(int mode, const std::string& mine, const std::string& other,
                                  const std::wstring& marks = L"", int first = -1, int last = -1,
                                  bool selected = false, bool preview = false, bool noCompare = false) const
    {
        CBinaryModePainter painter(mode, preview, tagRECTVDX{0, 0, 100, 10});
        TextLineInfo address;
        address.currentFrameText = L"00000010";
        address.selectedLine = selected;
        painter.AddText(&theme, address);
        TextLineInfo row;
        row.columnType = TEXT_HEXCHARLINE;
        static const wchar_t digits[] = L"0123456789ABCDEF";
        for (const unsigned char c : mine) {
            row.currentFrameText += c == 0 ? L' ' : static_cast<wchar_t>(c);
            row.hexString += {digits[c >> 4], digits[c & 0xF], L' '};
        }
        row.bytes = mine;
        row.otherBytes = other;
        row.smartModeCompareString = marks;
        row.selectedLine = selected;
        row.diffBlockStart = first;
        row.diffBlockEnd = last;
        row.bNoCompareLoad = noCompare;
        painter.AddText(&theme, row);
        return painter.Sections();
    }

    // "kind:length:colours" per section; colours named after the theme pair they come from.
    std::string Show(const std::vector<PaintSection>& sections) const
    {
        const auto& binary = theme.compare_.binaryCompare;
        const auto& active = theme.compare_.textCompare.activeLine;
        auto name = [&](const PaintSection& s) -> std::string {
            auto is = [&s](const kortaThemes::ColorBgFg& p) { return s.m_foregroundColor == p.fg_ && s.m_backgroundColor == p.bg_; };
            if (s.columnType == LINE_HEXADDRESS)
                return s.m_backgroundColor == binary.activeLineBackground ? "number/active" : is(binary.lineNumberPair) ? "number" : "?";
            if (is(active))
                return "active";
            if (is(binary.differenceText))
                return "diff";
            if (is(binary.mergeBlock))
                return "nav";
            if (is(binary.matchText))
                return "match";
            if (s.m_foregroundColor == Color(0, 0, 0) && s.m_backgroundColor == Color(255, 255, 255))
                return "plain";
            return "?";
        };
        static const char* kinds[] = {"addr", "hex", "text", "gap"};
        std::string out;
        for (const PaintSection& s : sections)
            out += std::string(kinds[s.columnType]) + ":" + std::to_string(s.m_paintText.size()) + ":" + name(s) + " ";
        return out;
    }

    kortaThemes::Theme theme;
};

TEST_F(BinaryModePainterTest, RunsFollowTheCompareStateOfEachByte)
{
    ASSERT_NE(theme.compare_.binaryCompare.matchText, theme.compare_.binaryCompare.differenceText);
    const std::string row = "0123456789abcdef";
    std::string changed = row;
    changed.replace(4, 4, "XXXX");
    struct Case {
        const char* name;
        std::vector<PaintSection> sections;
        const char* expected;
    } const cases[] = {
        {"fast, bytes 4 to 7 differ", Row(5, row, changed),
         "addr:8:number gap:1:match hex:12:match hex:12:diff hex:24:match gap:3:match "
         "text:4:match text:4:diff text:8:match "},
        {"a last row of 10 bytes", Row(5, row.substr(0, 10), row.substr(0, 10)),
         "addr:8:number gap:1:match hex:30:match gap:21:match text:10:match "},
        {"the other row is shorter", Row(5, "abcd", "ab"),
         "addr:8:number gap:1:match hex:6:match hex:6:diff gap:39:match text:2:match text:2:diff "},
        {"smart marks", Row(6, "abcd", "wxyz", L"==!!"),
         "addr:8:number gap:1:match hex:6:match hex:6:diff gap:39:match text:2:match text:2:diff "},
        {"navigated bytes 14 and 15 even where they match", Row(5, row, row, L"", 14, 15),
         "addr:8:number gap:1:match hex:42:match hex:6:nav gap:3:match text:14:match text:2:nav "},
        {"loaded without comparing", Row(5, row, changed, L"", -1, -1, false, false, true),
         "addr:8:number gap:1:match hex:48:match gap:3:match text:16:match "},
        {"a selected row", Row(5, row, changed, L"", -1, -1, true),
         "addr:8:number/active gap:1:match hex:12:active hex:12:active hex:24:active gap:3:match "
         "text:4:active text:4:active text:8:active "},
        {"file preview", Row(5, row, changed, L"", -1, -1, false, true),
         "addr:8:number gap:1:match hex:48:plain text:16:plain "},
        {"no characters", Row(5, "", "abc"), "addr:8:number gap:1:match "},
        // Both rows show "a  b"; the bytes tell the zero from the space.
        {"a zero byte against a space", Row(5, std::string("a\0 b", 4), std::string("a \0b", 4)),
         "addr:8:number gap:1:match hex:3:match hex:6:diff hex:3:match gap:39:match "
         "text:1:match text:2:diff text:1:match "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Show(c.sections), c.expected) << c.name;
}

// A row whose bytes stop short of its characters paints what it has; a character without a byte matches nothing.
TEST_F(BinaryModePainterTest, ARowWithFewerBytesThanCharactersStillPaints)
{
    CBinaryModePainter painter(5, false, tagRECTVDX{0, 0, 100, 10});
    TextLineInfo row;
    row.columnType = TEXT_HEXCHARLINE;
    row.currentFrameText = L"abcd";
    row.hexString = L"61 62 ";
    row.bytes = "ab";
    row.otherBytes = "abcd";
    EXPECT_NO_THROW(painter.AddText(&theme, row));
    std::wstring painted;
    for (const PaintSection& s : painter.Sections())
        if (s.columnType == ACTUAL_FILE_TEXT)
            painted += s.m_paintText;
    EXPECT_EQ(painted, L"abcd");
    const std::string shown = Show(painter.Sections());
    EXPECT_NE(shown.find("text:2:match text:2:diff"), std::string::npos) << shown;
}

TEST_F(BinaryModePainterTest, ControlCharactersShowAsSpacesButKeepTheirDigits)
{
    const std::vector<PaintSection> sections = Row(5, "a\tb\nc\r", "a\tb\nc\r");
    ASSERT_EQ(sections.size(), 5u);
    EXPECT_EQ(sections[2].m_paintText, L"61 09 62 0A 63 0D ");
    EXPECT_EQ(sections[4].m_paintText, L"a b c ");
}

TEST(BinaryModePainterRows, TheNavigatedDifferenceIsCutToTheRow)
{
    struct Case {
        long long pos, end, rowStart, length;
        int first, last;
    } const cases[] = {
        {20, 40, 16, 16, 4, 16},   // starts inside the row and goes on past it
        {5, 20, 16, 16, 0, 4},     // began in an earlier row
        {40, 50, 16, 16, -1, -1},  // starts after the row
        {-1, 20, 16, 16, -1, -1},  // no difference on this side
        {20, 21, 16, 10, 4, 5},    // the last row of the shorter file
    };
    for (const Case& c : cases) {
        int first = 0, last = 0;
        CBinaryModePainter::RowDiffBlock(c.pos, c.end, c.rowStart, c.length, first, last);
        EXPECT_EQ(first, c.first) << c.pos << ".." << c.end << " in row at " << c.rowStart;
        EXPECT_EQ(last, c.last) << c.pos << ".." << c.end << " in row at " << c.rowStart;
    }
}

} // namespace
