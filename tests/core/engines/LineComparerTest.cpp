// The line comparer: trimmed and whole lines, ranges that never cross the common subsequence, wide lines by
// whole code points, counts, and the word correction and continuity score of narrow lines.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engines/CompareDovrelText.h"
#include "engines/LcsWords.h"
#include "model/HighlightResult.h"
#include "support/StubSession.h"

namespace {

using V = std::vector<std::string>;

// Flattens the result list into one string per range so that cases can be compared as plain text.
// "d 1-1 0-0" reads as the letter from getChr, then from-to on side 0, then from-to on side 1.
// Positions are 1-based and inclusive, and 0-0 means the range takes nothing on that side.
V Ranges(CHighlightResult& r, bool* closed = nullptr)
{
    V out;
    for (change_info_hl* p = r.GetList(); p; p = p->next) {
        // An empty entry carries no range: it is left out of the output and only raises the flag.
        // The flag is never lowered here, so the caller has to start it at false.
        if (hl::IsEmpty(*p)) {
            if (closed)
                *closed = true;
            continue;
        }
        out.push_back(std::string(1, hl::getChr(*p)) + " " + std::to_string(p->From0) + "-" +
                      std::to_string(p->To0) + " " + std::to_string(p->From1) + "-" + std::to_string(p->To1));
    }
    return out;
}

// Views the string's bytes without copying them, so the pointer is good only while the string
// lives. A temporary passed here lasts until the end of the full expression, which covers a call
// made in that same expression.
const DataTypeText* U(const std::string& s) { return reinterpret_cast<const DataTypeText*>(s.data()); }

struct Narrow {
    bool ok = false;
    V ranges;
    bool closed = false;
    std::int64_t equal = 0;
};

// Runs one narrow compare on a fresh session, result and comparer, so nothing carries over between
// cases. The result is attached before the compare because the ranges are read from it afterwards,
// and they are copied out as text before Clear.
Narrow CompareA(int mode, const std::string& a, const std::string& b, int byteToByte)
{
    StubSession session(mode);
    CHighlightResult result(mode, 0);
    CCompareDovrelText cmp(&session, vd::LineCompareOptionsOf(&session), true);
    cmp.ResetLinesData();
    cmp.SetResult(&result);
    Narrow n;
    n.ok = cmp.CompareLinesA(U(a), static_cast<LenTypeText>(a.size()), U(b), static_cast<LenTypeText>(b.size()),
                             byteToByte);
    n.ranges = Ranges(result, &n.closed);
    n.equal = cmp.GetEqualBytesCount(false);
    result.Clear();
    return n;
}

// Packs each code point as four bytes in the machine's own order. The string is only a byte buffer
// here: the units contain zero bytes, so its length must come from size() and not from a
// terminator.
std::string Wide(const std::vector<std::uint32_t>& units)
{
    return std::string(reinterpret_cast<const char*>(units.data()), units.size() * 4);
}

} // namespace

TEST(LineComparer, NarrowLines)
{
    struct Case {
        int mode;
        const char* a;
        const char* b;
        int byteToByte;
        V ranges;
        std::int64_t equal;
    };
    // For "xab" against "abz" the common part is "ab": x goes as "d 1-1 0-0", z comes as "a 0-0
    // 3-3", and 2 units are equal. "abc" against "xyz" shares nothing and gives one "c" range, not
    // a "d" and an "a". With byteToByte set, lines are matched by position and the longer line's
    // tail becomes a single range, as 4-5 for "abcde".
    const Case cases[] = {
        {3, "abc", "abc", 0, {}, 3},
        {3, "abc", "abXc", 0, {"a 0-0 3-3"}, 3},
        {3, "xab", "abz", 0, {"d 1-1 0-0", "a 0-0 3-3"}, 2},
        {3, "abc", "xyz", 0, {"c 1-3 1-3"}, 0},
        {3, "abXc", "abc", 0, {"d 3-3 0-0"}, 3},
        {3, "one two three", "one too three", 0, {"c 6-6 6-6"}, 12},
        {9, "abcXdef", "abcYdef", 0, {"c 4-4 4-4"}, 6},  // Git sessions trim and shift back alike
        {8, "abcXdef", "abcYdef", 0, {"c 4-4 4-4"}, 6},
        {5, "xab", "abz", 0, {"d 1-1 0-0", "a 0-0 3-3"}, 2}, // whole lines, no trimming
        {3, "abc", "aXc", 1, {"c 2-2 2-2"}, 2},
        {3, "abc", "abcde", 1, {"a 0-0 4-5"}, 3},
        {3, "abcde", "abc", 1, {"d 4-5 0-0"}, 3},
    };
    for (const Case& c : cases) {
        const Narrow n = CompareA(c.mode, c.a, c.b, c.byteToByte);
        EXPECT_TRUE(n.ok) << c.a << "/" << c.b;
        EXPECT_EQ(n.ranges, c.ranges) << c.a << "/" << c.b << " mode " << c.mode;
        // Even an identical pair, which has no ranges, must leave an empty entry in the list.
        EXPECT_TRUE(n.closed) << c.a << "/" << c.b;
        EXPECT_EQ(n.equal, c.equal) << c.a << "/" << c.b << " mode " << c.mode;
    }
    // An empty line on either side makes the compare return false, with byteToByte off or on.
    EXPECT_FALSE(CompareA(3, "", "abc", 0).ok);
    EXPECT_FALSE(CompareA(3, "abc", "", 1).ok);
}

TEST(LineComparer, RangesCoverExactlyTheUnmatchedUnits)
{
    // The fixed seed gives the same 200 pairs on every run, so a failure can be repeated.
    std::mt19937 rng(77);
    for (int round = 0; round < 200; ++round) {
        auto random = [&](std::size_t len) {
            std::string s;
            for (std::size_t k = 0; k < len; ++k)
                s += "ab c"[rng() % 4];
            return s;
        };
        // Lengths run from 1 to 30; zero is kept out because the compare refuses an empty line.
        const std::string a = random(1 + rng() % 30), b = random(1 + rng() % 30);
        StubSession session(5);
        CHighlightResult result(5, 0);
        CCompareDovrelText cmp(&session, vd::LineCompareOptionsOf(&session), false);
        cmp.SetResult(&result);
        ASSERT_TRUE(cmp.CompareLinesA(U(a), static_cast<LenTypeText>(a.size()), U(b),
                                      static_cast<LenTypeText>(b.size()), 0));
        // What the ranges leave uncovered is the same text on both sides, in order.
        std::string keptA, keptB;
        // One slot more than the text, so the 1-based range positions index directly; slot 0 is
        // never read back.
        std::vector<bool> inA(a.size() + 1), inB(b.size() + 1);
        std::int64_t lastTo0 = 0, lastTo1 = 0;
        for (change_info_hl* p = result.GetList(); p; p = p->next) {
            // A From of 0 ends the loop at once, since that side has nothing to mark.
            for (int k = p->From0; k && k <= p->To0; ++k)
                inA[static_cast<std::size_t>(k)] = true;
            for (int k = p->From1; k && k <= p->To1; ++k)
                inB[static_cast<std::size_t>(k)] = true;
            if (p->From0) {
                // Each range must start after the end of the previous one on its side, so overlaps
                // fail as well as wrong order.
                EXPECT_GT(p->From0, lastTo0) << "ranges in order";
                lastTo0 = p->To0;
            }
            if (p->From1) {
                EXPECT_GT(p->From1, lastTo1);
                lastTo1 = p->To1;
            }
        }
        for (std::size_t k = 1; k <= a.size(); ++k)
            if (!inA[k])
                keptA += a[k - 1];
        for (std::size_t k = 1; k <= b.size(); ++k)
            if (!inB[k])
                keptB += b[k - 1];
        // With "xab" and "abz", position 1 of the first and 3 of the second are marked, which
        // leaves "ab" on both sides and an equal count of 2.
        EXPECT_EQ(keptA, keptB) << a << " / " << b;
        EXPECT_EQ(static_cast<std::int64_t>(keptA.size()), cmp.GetEqualBytesCount(false)) << a << " / " << b;
        result.Clear();
    }
}

TEST(LineComparer, WideLinesCompareWholeCodePoints)
{
    struct Case {
        std::vector<std::uint32_t> a, b;
        V ranges;
        int common;
        bool positionalAlike; // the position-by-position compare gives the same ranges
    };
    // The first two pairs differ only in high bits: 0x1F600 and 0x2F600 share 0xF600, 0x0141 and
    // 0x0241 share 0x41. A compare that narrowed the units would find no change in them.
    const Case cases[] = {
        {{'a', 0x1F600, 'b'}, {'a', 0x2F600, 'b'}, {"c 2-2 2-2"}, 2, true}, // equal below bit 16
        {{'a', 0x0141, 'b'}, {'a', 0x0241, 'b'}, {"c 2-2 2-2"}, 2, true},   // equal lowest byte
        {{'x', 'a', 'b'}, {'a', 'b', 'z'}, {"d 1-1 0-0", "a 0-0 3-3"}, 2, false},
        {{0x4E2D, 0x6587}, {0x4E2D, 0x6587}, {}, 2, true},
    };
    for (const Case& c : cases) {
        const std::string a = Wide(c.a), b = Wide(c.b);
        for (const int byteToByte : {0, 1}) {
            StubSession session(3);
            CHighlightResult result(3, 0);
            CCompareDovrelText cmp(&session, vd::LineCompareOptionsOf(&session), false);
            cmp.SetResult(&result);
            ASSERT_TRUE(cmp.CompareLinesW2(U(a), static_cast<LenTypeText>(a.size()), U(b),
                                           static_cast<LenTypeText>(b.size()), byteToByte));
            // For "xab" and "abz" all three positions differ, so the positional run is only
            // required to succeed there.
            if (!byteToByte || c.positionalAlike) {
                EXPECT_EQ(Ranges(result), c.ranges) << c.a[1] << " b2b " << byteToByte;
            }
            result.Clear();
        }
        StubSession session(3);
        CCompareDovrelText cmp(&session, vd::LineCompareOptionsOf(&session), false);
        // Lengths go in as bytes but the count comes back in code points: 12 bytes a side, 2 in
        // common. No result is attached for counting.
        EXPECT_EQ(cmp.CompareLinesLCSW(U(a), static_cast<LenTypeText>(a.size()), U(b),
                                       static_cast<LenTypeText>(b.size())),
                  c.common);
    }
    StubSession session(3);
    CHighlightResult result(3, 0);
    CCompareDovrelText cmp(&session, vd::LineCompareOptionsOf(&session), false);
    cmp.SetResult(&result);
    const std::string one = Wide({'a'});
    EXPECT_FALSE(cmp.CompareLinesW2(U(one), 3, U(one), 4, 0)) << "under 4 bytes is no character";
}

TEST(LineComparer, CommonUnitCounts)
{
    struct Case {
        int mode;
        const char* a;
        const char* b;
        int common;
    };
    // "abcdef" and "abXdef" share "ab" and "def", hence 5. An empty side counts as 0.
    const Case cases[] = {
        {3, "abcdef", "abXdef", 5}, {3, "same", "same", 4}, {5, "abcdef", "abXdef", 5},
        {3, "abc", "xyz", 0},       {3, "", "abc", 0},
    };
    for (const Case& c : cases) {
        StubSession session(c.mode);
        CCompareDovrelText cmp(&session, vd::LineCompareOptionsOf(&session), false);
        const std::string a(c.a), b(c.b);
        EXPECT_EQ(cmp.CompareLinesLCSA(U(a), static_cast<LenTypeText>(a.size()), U(b),
                                       static_cast<LenTypeText>(b.size())),
                  c.common)
            << c.a << "/" << c.b;
    }
    CCompareDovrelText lonely(nullptr, {}, false);
    EXPECT_EQ(lonely.CompareLinesLCSA(U("abc"), 3, U("abc"), 3), 0) << "no session, no count";
}

TEST(LcsWords, WordCorrection)
{
    struct Case {
        const char* a;
        const char* b;
        std::vector<std::int32_t> lcs0, lcs1, want0, want1;
    };
    const Case cases[] = {
        // "ab" is contiguous in b and scattered in a: its pairs move onto the "ab" at 5 in a.
        {"a-b ab", "ab", {1, 3}, {1, 2}, {5, 6}, {1, 2}},
        // No contiguous occurrence between the neighbouring matches: nothing moves.
        {"a-b", "ab", {1, 3}, {1, 2}, {1, 3}, {1, 2}},
        // The same with the sides exchanged.
        {"ab", "a-b ab", {1, 2}, {1, 3}, {1, 2}, {5, 6}},
        // Equal runs on both sides are left alone.
        {"xab", "ab", {2, 3}, {1, 2}, {2, 3}, {1, 2}},
    };
    for (const Case& c : cases) {
        // CorrectLCS rewrites both lists in place, so it works on copies. Entries with the same
        // index form a pair: l0[i] in a is matched with l1[i] in b.
        std::vector<std::int32_t> l0 = c.lcs0, l1 = c.lcs1;
        // The leading space fills index 0, and the lengths passed leave it out.
        const std::string a = std::string(" ") + c.a, b = std::string(" ") + c.b; // 1-based
        vd::lcs::CorrectLCS(l0, l1, U(a), static_cast<std::int32_t>(a.size() - 1), U(b),
                            static_cast<std::int32_t>(b.size() - 1));
        EXPECT_EQ(l0, c.want0) << c.a << "/" << c.b;
        EXPECT_EQ(l1, c.want1) << c.a << "/" << c.b;
    }
}

TEST(LcsWords, ContinuityScoreAndBreakSymbols)
{
    struct Case {
        const char* text;
        std::vector<std::int32_t> lcs;
        std::int32_t score;
    };
    // Unbroken matches score their length here, the gap in {1, 3} brings -1, and a lone match
    // scores 0.
    const Case cases[] = {
        {"abc", {1, 2, 3}, 3}, {"ab cd", {1, 2, 3, 4, 5}, 5}, {"abc", {1, 3}, -1}, {"abc", {2}, 0},
    };
    for (const Case& c : cases) {
        const std::string s = std::string(" ") + c.text;
        EXPECT_EQ(vd::lcs::ContinuityCoefficient(c.lcs, U(s)), c.score) << c.text;
    }
    for (const char c : std::string(" .,:;!?_-+=*/\\`~@#$%^&()[]{}\"'<>|"))
        EXPECT_TRUE(vd::lcs::IsBreakSymbol(static_cast<std::uint8_t>(c))) << c;
    // Zero needs its own check, because the string above stops before its terminator.
    EXPECT_TRUE(vd::lcs::IsBreakSymbol(0));
    // Tab, line feed and carriage return do not break words, although the space does.
    for (const char c : std::string("\t\naZ09\r"))
        EXPECT_FALSE(vd::lcs::IsBreakSymbol(static_cast<std::uint8_t>(c))) << int(c);
}
