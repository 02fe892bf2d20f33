// Terminator differences shown in the last range of a pair, and a row cut into match and difference stretches.
#include <gtest/gtest.h>

#include <string>

#include "model/HighlightRangeHelpers.h"

namespace {

// A range followed by the closing (empty) node, as the line comparer leaves a pair's chain.
struct Chain {
    change_info_hl range;
    change_info_hl closing;
    Chain(char kind, int f0, int t0, int f1, int t1)
    {
        range.From0 = f0;
        range.To0 = t0;
        range.From1 = f1;
        range.To1 = t1;
        range.chrResNumber = (1u << 8) | static_cast<unsigned char>(kind);
        range.next = &closing;
        closing.prev = &range;
    }
    std::string Shown() const
    {
        return std::string(1, static_cast<char>(range.chrResNumber & 0xFF)) + " " + std::to_string(range.From0) + "-" +
               std::to_string(range.To0) + " " + std::to_string(range.From1) + "-" + std::to_string(range.To1);
    }
};

} // namespace

TEST(HighlightRangeHelpers, TerminatorDifferenceShowsInTheLastRange)
{
    struct Case {
        const char* left;
        const char* right;
        char kind;
        int f0, t0, f1, t1;
        std::string want;
    };
    const Case cases[] = {
        {"ab\r\n", "ab\n", 'c', 1, 2, 1, 2, "c 1-2 1-3"},
        {"ab\n", "ab\r\n", 'c', 1, 2, 1, 2, "c 1-3 1-2"},
        {"ab\r\n", "ab\r\n", 'c', 1, 2, 1, 2, "c 1-2 1-2"}, // the same terminators change nothing
        {"ab\r\n", "a\r", 'd', 2, 2, 0, 0, "c 2-2 2-2"},
        {"a\n", "ab\r\n", 'a', 0, 0, 2, 2, "c 2-2 2-2"},
        {"\r\n", "\n", 'c', 5, 6, 5, 6, "c 5-6 5-6"},        // only terminators: nothing before the line read
        {"ab\r\n", "ab", 'c', 1, 2, 1, 2, "c 1-2 1-2"},     // a line without terminator changes nothing
    };
    for (const Case& c : cases) {
        Chain chain(c.kind, c.f0, c.t0, c.f1, c.t1);
        const std::string l = c.left, r = c.right;
        korta_util::UpdateHL_LT(&chain.range, false, l.data(), r.data(), nullptr, nullptr, static_cast<int>(l.size()),
                                static_cast<int>(r.size()));
        EXPECT_EQ(chain.Shown(), c.want) << c.left << "|" << c.right;
        EXPECT_EQ(chain.range.chrResNumber >> 8, 1u) << "the number stays";
    }
    // Wide texts are read when asked for.
    Chain wide('c', 1, 2, 1, 2);
    const std::wstring l = L"ab\r\n", r = L"ab\n";
    korta_util::UpdateHL_LT(&wide.range, true, nullptr, nullptr, l.data(), r.data(), 4, 3);
    EXPECT_EQ(wide.Shown(), "c 1-2 1-3");
    Chain lone('c', 1, 2, 1, 2);
    lone.range.next = nullptr; // no closing node: the range has no predecessor to work on
    korta_util::UpdateHL_LT(&lone.range, false, "ab\r\n", "ab\n", nullptr, nullptr, 4, 3);
    EXPECT_EQ(lone.Shown(), "c 1-2 1-2");
}

TEST(HighlightRangeHelpers, RowCutIntoStretches)
{
    struct Case {
        const char* name;
        char kind;
        int from, to; // of the side asked for
        bool left;
        int read;
        unsigned char type;
        int mFrom, mTo, dFrom, dTo;
    };
    const Case cases[] = {
        {"match then difference", 'c', 3, 5, true, 0, 0, 0, 2, 3, 5},
        {"inside the difference", 'c', 3, 5, true, 3, 1, -1, -1, 3, 5},
        {"right side", 'a', 3, 5, false, 4, 2, -1, -1, 4, 5},
        {"other side's range only", 'a', 3, 5, true, 0, 0, 0, 10, 10, 10},
        {"past the range", 'd', 3, 5, true, 6, 0, 6, 10, 10, 10},
        {"capped at the row", 'c', 3, 50, true, 0, 0, 0, 2, 3, 10},
    };
    for (const Case& c : cases) {
        change_info_hl r;
        r.chrResNumber = (1u << 8) | static_cast<unsigned char>(c.kind);
        (c.left ? r.From0 : r.From1) = c.from;
        (c.left ? r.To0 : r.To1) = c.to;
        change_info_hl* cursor = &r;
        unsigned char type = 9;
        int mFrom = 0, mTo = 0, dFrom = 0, dTo = 0;
        korta_util::GetNextDrawBorders(cursor, c.left ? 0 : 1, 0, c.read, 10, c.left, type, mFrom, mTo, dFrom, dTo, -1);
        EXPECT_EQ(type, c.type) << c.name;
        EXPECT_EQ(mFrom, c.mFrom) << c.name;
        EXPECT_EQ(mTo, c.mTo) << c.name;
        EXPECT_EQ(dFrom, c.dFrom) << c.name;
        EXPECT_EQ(dTo, c.dTo) << c.name;
    }
    change_info_hl* none = nullptr;
    unsigned char type = 9;
    int mFrom = 0, mTo = 0, dFrom = 0, dTo = 0;
    korta_util::GetNextDrawBorders(none, 0, 4, 2, 12, true, type, mFrom, mTo, dFrom, dTo, -1);
    EXPECT_EQ(mFrom, 2);
    EXPECT_EQ(mTo, 12);
    EXPECT_EQ(dFrom, 12);
    EXPECT_EQ(dTo, 12);
}
