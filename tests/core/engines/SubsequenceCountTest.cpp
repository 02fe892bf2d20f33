// The subsequence count from the sweep alone must be the count the whole comparer gives (sweep, read-back and
// correction), with and without the trimming of common ends, across alphabets and lengths.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engines/CompareDovrelText.h"
#include "engines/LcsSweep.h"
#include "foundation/compare/CompareMode.h"
#include "support/StubSession.h"

namespace {

const DataTypeText* U(const std::string& s) { return reinterpret_cast<const DataTypeText*>(s.data()); }

// Random texts, and copies with a few units changed, dropped or put in (texts that share most of their units,
// as the rows of a changed block do).
class Texts {
public:
    explicit Texts(unsigned seed) : m_rng(seed) {}
    std::string Random(int length, int alphabet)
    {
        std::string s(static_cast<std::size_t>(length), ' ');
        for (char& c : s)
            c = static_cast<char>(alphabet == 256 ? m_rng() % 256 : 'A' + static_cast<int>(m_rng() % alphabet));
        return s;
    }
    std::string Edited(std::string s, int alphabet)
    {
        for (int e = 1 + static_cast<int>(m_rng() % 6); e > 0 && !s.empty(); --e) {
            const std::size_t at = m_rng() % s.size();
            switch (m_rng() % 3) {
            case 0: s[at] = Random(1, alphabet)[0]; break;
            case 1: s.erase(at, 1); break;
            default: s.insert(at, Random(1, alphabet)); break;
            }
        }
        return s;
    }

private:
    std::mt19937 m_rng;
};

TEST(SubsequenceCount, TheSweepAloneCountsWhatTheComparerCounts)
{
    Texts texts(20261229);
    const int lengths[] = {0, 1, 2, 31, 63, 64, 65, 129, 300, 511, 512};
    const int alphabets[] = {2, 4, 26, 256};
    // Table and folder-text modes trim common ends first; the plain text mode does not.
    for (const int mode : {VD_MODE_TABLE, VD_MODE_TEXT}) {
        StubSession session(mode);
        CCompareDovrelText whole(&session, false), counter(&session, false);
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

// The sweep is not a longest common subsequence: "AABBAABAAAABAAAAABBAABAAABAABBB" and
// "BBAAAABBBBAABABABAAABABABAABABA" share 23 units in order, the sweep finds 22. The count keeps to the sweep.
TEST(SubsequenceCount, TheCountIsTheSweepsNotTheLongestPossible)
{
    const std::string a = "AABBAABAAAABAAAAABBAABAAABAABBB", b = "BBAAAABBBBAABABABAAABABABAABABA";
    std::vector<vd::lcs::Run> runs;
    const auto* x = reinterpret_cast<const std::uint8_t*>(a.data());
    const auto* y = reinterpret_cast<const std::uint8_t*>(b.data());
    ASSERT_EQ(vd::lcs::Subsequence(x, 31, y, 31, 256, runs, nullptr, nullptr), vd::lcs::Outcome::Done);
    EXPECT_EQ(vd::lcs::Length(runs), 22u);
    EXPECT_EQ(vd::lcs::SubsequenceLength(x, 31, y, 31, 256), 22);
    StubSession session(VD_MODE_TABLE);
    CCompareDovrelText counter(&session, false);
    EXPECT_EQ(counter.CountLinesLCSA(U(a), 31, U(b), 31), 22);
}

} // namespace
