// The subsequence count from the sweep alone must be the count the whole comparer gives (sweep, read-back and
// correction), with and without the trimming of common ends, across alphabets and lengths.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engines/CompareDovrelText.h"
#include "engines/LcsSweep.h"
#include "foundation/compare/CompareMode.h"
#include "support/EditedTexts.h"
#include "support/StubSession.h"

namespace {

const DataTypeText* U(const std::string& s) { return reinterpret_cast<const DataTypeText*>(s.data()); }

TEST(SubsequenceCount, TheSweepAloneCountsWhatTheComparerCounts)
{
    vdtest::EditedTexts texts(20261229, 'A', 6);
    const int lengths[] = {0, 1, 2, 31, 63, 64, 65, 129, 300, 511, 512};
    const int alphabets[] = {2, 4, 26, 256};
    // Table and folder-text modes trim common ends first; the plain text mode does not.
    for (const int mode : {VD_MODE_TABLE, VD_MODE_TEXT}) {
        StubSession session(mode);
        CCompareDovrelText whole(&session, vd::LineCompareOptionsOf(&session), false),
            counter(&session, vd::LineCompareOptionsOf(&session), false);
        for (int la : lengths)
            for (int lb : lengths)
                for (int alphabet : alphabets)
                    for (int round = 0; round < 2; ++round) {
                        const std::string a = texts.Random(la, alphabet);
                        const std::string b = round == 0 ? texts.Random(lb, alphabet) : texts.Edited(a, alphabet);
                        const auto na = static_cast<LenTypeText>(a.size()), nb = static_cast<LenTypeText>(b.size());
                        ASSERT_EQ(counter.CountLinesLCSA(U(a), na, U(b), nb), whole.CompareLinesLCSA(U(a), na, U(b), nb))
                            << "mode " << mode << ": " << a << " / " << b;
                    }
    }
}

// A thread counts many pairs in turn with one sweep it keeps: whatever came before (longer or shorter texts, other
// alphabets, lists long enough for their block index), each count is the count of a sweep made for that pair alone.
TEST(SubsequenceCount, ACountAfterOtherPairsIsThePairsOwn)
{
    vdtest::EditedTexts texts(541, 'a', 12);
    const int lengths[] = {3000, 7, 2100, 1, 140, 5000, 64, 2049, 300, 2, 4097, 65, 20};
    for (int round = 0; round < 3; ++round)
        for (const int length : lengths)
            for (const int alphabet : {2, 5, 40, 256}) {
                const std::string a = texts.Random(length, alphabet);
                const std::string b = round == 1 ? texts.Random(length + 11, alphabet) : texts.Edited(a, alphabet);
                const std::string& first = a.size() <= b.size() ? a : b;
                const std::string& second = a.size() <= b.size() ? b : a;
                const auto* x = reinterpret_cast<const std::uint8_t*>(first.data());
                const auto* y = reinterpret_cast<const std::uint8_t*>(second.data());
                const auto m = static_cast<std::int32_t>(first.size()), n = static_cast<std::int32_t>(second.size());
                std::vector<vd::lcs::Run> runs;
                ASSERT_EQ(vd::lcs::Subsequence(x, m, y, n, 256, runs), vd::lcs::Outcome::Done);
                ASSERT_EQ(vd::lcs::SubsequenceLength(x, m, y, n, 256), static_cast<std::int32_t>(vd::lcs::Length(runs)))
                    << "round " << round << ", " << m << " against " << n << " over " << alphabet;
            }
}

// "AABBAABAAAABAAAAABBAABAAABAABBB" and "BBAAAABBBBAABABABAAABABABAABABA" share 23 units in order; a sweep
// whose start cursors ran ahead of the step found 22. The subsequence, its count alone and the line count agree.
TEST(SubsequenceCount, TheCountIsTheLongestPossible)
{
    const std::string a = "AABBAABAAAABAAAAABBAABAAABAABBB", b = "BBAAAABBBBAABABABAAABABABAABABA";
    std::vector<vd::lcs::Run> runs;
    const auto* x = reinterpret_cast<const std::uint8_t*>(a.data());
    const auto* y = reinterpret_cast<const std::uint8_t*>(b.data());
    ASSERT_EQ(vd::lcs::Subsequence(x, 31, y, 31, 256, runs), vd::lcs::Outcome::Done);
    EXPECT_EQ(vd::lcs::Length(runs), 23u);
    EXPECT_EQ(vd::lcs::SubsequenceLength(x, 31, y, 31, 256), 23);
    StubSession session(VD_MODE_TABLE);
    CCompareDovrelText counter(&session, vd::LineCompareOptionsOf(&session), false);
    EXPECT_EQ(counter.CountLinesLCSA(U(a), 31, U(b), 31), 23);
}

} // namespace
