// Block line numbers that follow their lines while a file is edited: ranges, missing-line lists and single line
// numbers, one move at a time and in the runs an editor makes.
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "model/BlockLineMoves.h"
#include "model/Result.h"
#include "model/RowKinds.h"

namespace {

int* Array(std::initializer_list<int> values)
{
    int* a = new int[values.size()];
    std::copy(values.begin(), values.end(), a);
    return a;
}

// Three blocks: a changed block whose side 0 has a line without partner (4) and whose side 1 has one (5), an
// added block, and a changed block at the end.
void Fill(CResult& r)
{
    stChangeInfoTemp b1 = stChangeInfoTemp::Block(VD_KIND_CHANGED, 3, 5, 3, 6);
    b1.piMissingRightLine = Array({4});
    b1.iMissingRightLine = 1;
    b1.piMissingLeftLine = Array({5});
    b1.iMissingLeftLine = 1;
    stChangeInfoTemp b2 = stChangeInfoTemp::Block(VD_KIND_ADDED, 8, 8, 9, 11);
    stChangeInfoTemp b3 = stChangeInfoTemp::Block(VD_KIND_CHANGED, 12, 14, 14, 15);
    b3.piMissingRightLine = Array({13, 14});
    b3.iMissingRightLine = 2;
    ASSERT_TRUE(r.AddNodeToCurrent(b1, nullptr));
    ASSERT_TRUE(r.AddNodeToCurrent(b2, nullptr));
    ASSERT_TRUE(r.AddNodeToCurrent(b3, nullptr));
}

// Each block as "from-to [lists]" for both sides.
std::string Blocks(const CResult& r)
{
    std::ostringstream out;
    for (const ChangeInfoInterface* b = r.GetList(); b; b = b->Next()) {
        out << b->From0() << '-' << b->To0() << " {";
        for (int i = 0; i < b->MissingRightLine(); ++i)
            out << (i ? "," : "") << b->ArrMissingRightLine(i);
        out << "} " << b->From1() << '-' << b->To1() << " {";
        for (int i = 0; i < b->MissingLeftLine(); ++i)
            out << (i ? "," : "") << b->ArrMissingLeftLine(i);
        out << "}; ";
    }
    return out.str();
}

} // namespace

TEST(BlockLineMoves, RangesAndListsKeepTheirLines)
{
    struct Case {
        const char* what;
        int side;
        vd::stLineMove move;
        const char* expected;
    };
    const Case cases[] = {
        {"a line put in before every block", 0, {1, 1},
         "4-6 {5} 3-6 {5}; 9-9 {} 9-11 {}; 13-15 {14,15} 14-15 {}; "},
        {"two lines put in at a block's first line: the block moves", 0, {3, 2},
         "5-7 {6} 3-6 {5}; 10-10 {} 9-11 {}; 14-16 {15,16} 14-15 {}; "},
        {"a line put in inside a block: the block grows", 0, {4, 1},
         "3-6 {5} 3-6 {5}; 9-9 {} 9-11 {}; 13-15 {14,15} 14-15 {}; "},
        {"a line put in right after a block's last line: the block stays", 0, {6, 1},
         "3-5 {4} 3-6 {5}; 9-9 {} 9-11 {}; 13-15 {14,15} 14-15 {}; "},
        {"the listed line taken out", 0, {4, -1},
         "3-4 {} 3-6 {5}; 7-7 {} 9-11 {}; 11-13 {12,13} 14-15 {}; "},
        {"a block's first line taken out", 0, {3, -1},
         "3-4 {3} 3-6 {5}; 7-7 {} 9-11 {}; 11-13 {12,13} 14-15 {}; "},
        {"a block's last line taken out", 0, {5, -1},
         "3-4 {4} 3-6 {5}; 7-7 {} 9-11 {}; 11-13 {12,13} 14-15 {}; "},
        {"a whole block taken out: it stands empty where it was", 0, {3, -3},
         "3-2 {} 3-6 {5}; 5-5 {} 9-11 {}; 9-11 {10,11} 14-15 {}; "},
        {"lines taken out across a block's end", 0, {5, -3},
         "3-4 {4} 3-6 {5}; 5-5 {} 9-11 {}; 9-11 {10,11} 14-15 {}; "},
        {"the last line taken out", 0, {14, -1},
         "3-5 {4} 3-6 {5}; 8-8 {} 9-11 {}; 12-13 {13} 14-15 {}; "},
        {"side 1: a line put in inside the first block", 1, {5, 1},
         "3-5 {4} 3-7 {6}; 8-8 {} 10-12 {}; 12-14 {13,14} 15-16 {}; "},
        {"side 1: its listed line taken out", 1, {5, -1},
         "3-5 {4} 3-5 {}; 8-8 {} 8-10 {}; 12-14 {13,14} 13-14 {}; "},
    };
    for (const Case& c : cases) {
        CResult r(nullptr);
        Fill(r);
        vd::MoveBlockLines(&r, c.side, c.move);
        EXPECT_EQ(Blocks(r), c.expected) << c.what;
    }
}

TEST(BlockLineMoves, ALineNumberTakesTheLineThatTookItsPlace)
{
    const struct {
        int n;
        vd::stLineMove move;
        int expected;
    } cases[] = {
        {5, {5, 2}, 7}, {4, {5, 2}, 4}, {5, {3, -2}, 3}, {4, {3, -2}, 3}, {6, {3, -2}, 4}, {2, {3, -2}, 2}, {-1, {1, 4}, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vd::MovedLine(c.n, c.move), c.expected) << c.n << " after " << c.move.line << "/" << c.move.count;
}

// An editor puts lines in one after the other and takes them out from the bottom up (or again and again at
// the same place); the run it adds them to renumbers as the single moves do one by one.
TEST(BlockLineMoves, ARunRenumbersAsItsSingleMovesDo)
{
    std::mt19937 rng(5);
    for (int trial = 0; trial < 300; ++trial) {
        const bool inserted = rng() % 2 != 0;
        const int start = 1 + static_cast<int>(rng() % 16);
        const int length = 1 + static_cast<int>(rng() % 5);
        const bool topDown = rng() % 2 != 0;
        CResult one(nullptr), run(nullptr);
        Fill(one);
        Fill(run);
        vd::stLineMove joined;
        for (int k = 0; k < length; ++k) {
            const int at = inserted ? start + k : topDown ? start : start - k;
            if (at < 1)
                break;
            vd::MoveBlockLines(&one, 0, {at, inserted ? 1 : -1});
            if (joined.count == 0)
                joined = {at, inserted ? 1 : -1};
            else
                ASSERT_TRUE(joined.Extend(at, inserted)) << trial;
        }
        vd::MoveBlockLines(&run, 0, joined);
        EXPECT_EQ(Blocks(run), Blocks(one)) << "trial " << trial << ": " << (inserted ? "put in" : "taken out")
                                            << " from " << start << ", " << length;
        for (int n = 1; n <= 20; ++n) {
            int single = n;
            // A single number moves with the run as with each of its lines.
            for (int k = 0; k < length; ++k) {
                const int at = inserted ? start + k : topDown ? start : start - k;
                if (at < 1)
                    break;
                single = vd::MovedLine(single, {at, inserted ? 1 : -1});
            }
            EXPECT_EQ(vd::MovedLine(n, joined), single) << "trial " << trial << ", line " << n;
        }
    }
    vd::stLineMove m{4, 1};
    EXPECT_FALSE(m.Extend(4, true)) << "a line put in before the run is another run";
    EXPECT_FALSE(m.Extend(5, false)) << "a line taken out is another run";
}
