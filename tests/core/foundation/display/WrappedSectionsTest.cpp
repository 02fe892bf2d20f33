// Wrapped label sections: where sections end, which row they land on and the height the label needs.
#include <gtest/gtest.h>

#include <climits>

#include "foundation/display/WrappedSections.h"

namespace {
constexpr int kCharWidth = 10;
constexpr int kLineHeight = 12;
vd::TextExtent FixedWidth(const wxString& s) { return {static_cast<int>(s.length()) * kCharWidth, kLineHeight}; }
} // namespace

TEST(WrappedSections, EachBlankOrPunctuationStartsTheNextSection)
{
    std::vector<stWrappedLabelItem> sections;
    EXPECT_EQ(vd::WrapLabelSections("one two", 1000, FixedWidth, sections), kLineHeight);
    ASSERT_EQ(sections.size(), 2u);
    EXPECT_EQ(sections[0].wsText_, "one");
    EXPECT_EQ(sections[1].wsText_, " two"); // the final character is included
    EXPECT_EQ(sections[1].iStartPos_, 3);
    EXPECT_EQ(sections[1].iPixLength_, 40);
    for (const auto& s : sections) {
        EXPECT_EQ(s.iRow_, 0);
        EXPECT_EQ(s.iItemHeight_, kLineHeight);
    }

    sections.clear();
    vd::WrapLabelSections("a,b$c_d.", 1000, FixedWidth, sections);
    std::vector<wxString> texts;
    for (const auto& s : sections) texts.push_back(s.wsText_);
    EXPECT_EQ(texts, (std::vector<wxString>{"a", ",b$c_d."}));
}

TEST(WrappedSections, RowChangesAddOneLineMore)
{
    // Five words of 40 pixels in rows 60 wide: sections move down at most one row each.
    std::vector<stWrappedLabelItem> sections;
    int height = vd::WrapLabelSections("aaaa bbb ccc ddd eee", 60, FixedWidth, sections);
    ASSERT_EQ(sections.size(), 5u);
    std::vector<int> rows;
    for (const auto& s : sections) rows.push_back(s.iRow_);
    EXPECT_EQ(rows, (std::vector<int>{0, 1, 1, 2, 3}));
    EXPECT_EQ(height, kLineHeight * 5); // three row changes
    EXPECT_EQ(sections[1].iStartPos_, 4);
    EXPECT_EQ(sections[2].iStartPos_, 0); // follows a section that moved down
}

TEST(WrappedSections, DegenerateTexts)
{
    std::vector<stWrappedLabelItem> sections;
    EXPECT_EQ(vd::WrapLabelSections("", 100, FixedWidth, sections), 0);
    EXPECT_EQ(vd::WrapLabelSections("x", 100, FixedWidth, sections), -1);
    EXPECT_TRUE(sections.empty());
    stWrappedLabelItem fresh;
    EXPECT_EQ(fresh.iRow_, -1);
}

TEST(WrappedSections, RowsAreNarrowedUntilEachFitsTheRoom)
{
    // In rows 60 wide, " bb ccc" lands on one row 70 wide: the section that crossed the first line's end starts
    // it. Within a room of 60 the line narrows to 50, and every row fits.
    struct Case {
        const char* text;
        int line;
        int room;
        std::vector<wxString> rows;
        int height;
    };
    const Case cases[] = {
        {"aaaaa bb ccc", 60, INT_MAX, {"aaaaa", " bb ccc"}, kLineHeight * 3},
        {"aaaaa bb ccc", 60, 70, {"aaaaa", " bb ccc"}, kLineHeight * 3},
        {"aaaaa bb ccc", 60, 60, {"aaaaa", " bb", " ccc"}, kLineHeight * 4},
        // One section wider than the room can never fit: the cut with the narrowest widest row stays.
        {"aaaaaaaa bb", 100, 50, {"aaaaaaaa", " bb"}, kLineHeight * 3},
        // A name a little wider than the room crosses the line's end and its row overhangs by the line's width:
        // the line still narrows, to one row per section.
        {"aaaaaaaa bbbbb ccccccc", 70, 70, {"aaaaaaaa", " bbbbb", " ccccccc"}, kLineHeight * 5},
        {"", 60, 10, {}, 0},
    };
    for (const Case& c : cases) {
        std::vector<stWrappedLabelItem> sections;
        EXPECT_EQ(vd::WrapLabelSectionsWithin(c.text, c.line, c.room, FixedWidth, sections), c.height) << c.text;
        std::vector<wxString> rows;
        for (std::size_t i = 0; i < sections.size(); ++i) {
            if (i == 0 || sections[i].iRow_ != sections[i - 1].iRow_)
                rows.emplace_back();
            rows.back() += sections[i].wsText_;
        }
        EXPECT_EQ(rows, c.rows) << c.text << " in " << c.room;
    }
}
