// The intra-line range list: numbering, the shift out of trimmed line ends, cursor walks over empty entries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/HighlightResult.h"

namespace {

change_info_hl Range(char kind, int f0, int t0, int f1, int t1)
{
    change_info_hl r;
    r.From0 = f0;
    r.To0 = t0;
    r.From1 = f1;
    r.To1 = t1;
    hl::setChr(r, kind);
    hl::setResNum(r, 77); // whatever number a record carries, the list numbers its own
    return r;
}

// Fills a list with kinds/positions; '0' adds an empty separator.
void Fill(CHighlightResult& list, const std::string& kinds)
{
    int pos = 1;
    for (const char k : kinds) {
        const change_info_hl r = k == '0' ? change_info_hl() : Range(k, pos, pos, pos, pos);
        ASSERT_TRUE(list.AddNodeToCurrent(&r, nullptr));
        ++pos;
    }
}

} // namespace

TEST(HighlightResult, NumbersAndShiftsByMode)
{
    struct Case {
        int mode;
        int lite;
        int shifted; // the stored From0 of a range 1..3 after a trimmed beginning of 10
    };
    const Case cases[] = {{3, 0, 11}, {4, 0, 11}, {6, 0, 11}, {8, 0, 11}, {9, 0, 11},
                          {5, 0, 1},  {1, 0, 1},  {5, 1, 11}};
    for (const Case& c : cases) {
        CHighlightResult list(c.mode, c.lite);
        list.m_i64CommonBeginLen = 10;
        const change_info_hl a = Range('c', 1, 3, 0, 0), b = Range('a', 0, 0, 2, 2);
        ASSERT_TRUE(list.AddNodeToCurrent(&a, nullptr));
        ASSERT_TRUE(list.AddNodeToCurrent(&b, nullptr));
        change_info_hl* first = list.GetList();
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->From0, c.shifted) << c.mode;
        EXPECT_EQ(first->To0, c.shifted + 2) << c.mode;
        EXPECT_EQ(first->From1, 0) << "a zero position stays zero";
        EXPECT_EQ(hl::getResNum(*first), 1u);
        EXPECT_EQ(hl::getResNum(*first->next), 2u);
        EXPECT_EQ(hl::getChr(*first->next), 'a');
        EXPECT_EQ(first->next->prev, first);
        EXPECT_EQ(list.GetCounter(), 2u);
        list.Clear();
        EXPECT_EQ(list.GetList(), nullptr);
        EXPECT_EQ(list.GetCounter(), 0u);
    }
}

TEST(HighlightResult, WalksSkipEmptyEntries)
{
    CHighlightResult list(3, 0);
    Fill(list, "c00d0");
    change_info_hl chi;
    ASSERT_TRUE(list.Reset());
    ASSERT_TRUE(list.GetCurrentResult(chi, true));
    EXPECT_EQ(hl::getChr(chi), 'c');
    ASSERT_TRUE(list.GetNextResult(chi, true));
    EXPECT_EQ(hl::getChr(chi), 'd');
    EXPECT_EQ(hl::getResNum(chi), 4u);
    EXPECT_FALSE(list.GetNextResult(chi, true));
    EXPECT_EQ(chi.From0, 0);
    EXPECT_EQ(list.GetCurrent(), nullptr);
    EXPECT_FALSE(list.GetLastResult(chi, false)) << "the cursor ran off the end";
    list.Reset();
    ASSERT_TRUE(list.GetLastResult(chi, true));
    EXPECT_EQ(hl::getChr(chi), 'd');

    // By number: an empty entry is passed over in the asked direction.
    struct Case {
        int number, direction;
        char kind;
        std::uint32_t found;
    };
    const Case cases[] = {{2, 1, 'd', 4}, {3, 2, 'c', 1}, {2, 0, 0, 2}, {5, 1, 0, 5}, {9, 1, 0, 0}, {1, 1, 'c', 1}};
    for (const Case& c : cases) {
        list.GetResultByNum(chi, c.number, c.direction);
        EXPECT_EQ(hl::getChr(chi), c.kind) << c.number << "/" << c.direction;
        EXPECT_EQ(hl::getResNum(chi), c.found) << c.number << "/" << c.direction;
    }
    list.Clear();
}

TEST(HighlightResult, ChainsAreHandedOverNotCopied)
{
    CHighlightResult list(3, 0);
    EXPECT_FALSE(list.AddNodesToCurrent(nullptr));
    auto* a = new change_info_hl(Range('c', 1, 1, 1, 1));
    auto* b = new change_info_hl(Range('d', 2, 2, 0, 0));
    a->next = b;
    b->prev = a;
    ASSERT_TRUE(list.AddNodesToCurrent(a));
    EXPECT_EQ(list.GetCounter(), 2u);
    EXPECT_EQ(list.GetCurrent(), b);
    change_info_hl* head = nullptr;
    change_info_hl* end = nullptr;
    list.ExportListAndForget(head, end);
    EXPECT_EQ(head, a);
    EXPECT_EQ(end, b);
    EXPECT_EQ(list.GetList(), nullptr);
    {
        CHighlightResult reader(3, 0);
        reader.ImportList(head, nullptr);
        reader.SetEnd(nullptr);
        change_info_hl chi;
        ASSERT_TRUE(reader.GetLastResult(chi, false));
        EXPECT_EQ(hl::getChr(chi), 'd');
    } // the reader frees nothing
    EXPECT_EQ(head->next, b);
    korta_util::CVDHLData::ClearHLItem(head);
}
