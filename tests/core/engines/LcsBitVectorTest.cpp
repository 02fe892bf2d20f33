// The bit-vector count of a longest common subsequence against the plain table of lengths, and the sweep's
// count of shared units against it.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "engines/DiffChunked.h"
#include "engines/LcsBitVector.h"
#include "engines/LcsSweep.h"
#include "support/EditedTexts.h"

namespace {

const unsigned char* UnitsOf(const std::string& s) { return reinterpret_cast<const unsigned char*>(s.data()); }

int Reference(const unsigned char* a, int m, const unsigned char* b, int n)
{
    std::vector<int> row(static_cast<std::size_t>(n) + 1, 0);
    for (int i = 1; i <= m; ++i) {
        int diagonal = 0;
        for (int j = 1; j <= n; ++j) {
            const int above = row[static_cast<std::size_t>(j)];
            row[static_cast<std::size_t>(j)] =
                a[i - 1] == b[j - 1] ? diagonal + 1 : std::max(above, row[static_cast<std::size_t>(j) - 1]);
            diagonal = above;
        }
    }
    return row[static_cast<std::size_t>(n)];
}

// One pattern serves every case in turn, so masks left from a longer or different text would show.
TEST(ByteLcs, CountsTheLongestCommonSubsequence)
{
    vdtest::EditedTexts texts(54, 'a', 8);
    vd::lcs::ByteLcsPattern pattern;
    const int lengths[] = {0, 1, 2, 63, 64, 65, 127, 128, 129, 300, 513};
    for (const int alphabet : {2, 4, 36, 256})
        for (const int la : lengths)
            for (const int lb : lengths)
                for (int round = 0; round < 2; ++round) {
                    const std::string a = texts.Random(la, alphabet);
                    const std::string b = round == 0 ? texts.Random(lb, alphabet) : texts.Edited(a, alphabet);
                    pattern.Assign(UnitsOf(a), la);
                    const int n = static_cast<int>(b.size());
                    ASSERT_EQ(pattern.With(UnitsOf(b), n), Reference(UnitsOf(a), la, UnitsOf(b), n))
                        << "alphabet " << alphabet << ": " << a << " / " << b;
                }
}

// The sweep's count is the longest: these texts share 23 units in order, which a sweep that let its start
// cursors run ahead of the step counted as 22; so on random and edited texts of every size.
TEST(ByteLcs, TheSweepsCountIsTheLongest)
{
    const std::string x = "AABBAABAAAABAAAAABBAABAAABAABBB", y = "BBAAAABBBBAABABABAAABABABAABABA";
    vd::lcs::ByteLcsPattern pattern;
    pattern.Assign(UnitsOf(x), 31);
    EXPECT_EQ(pattern.With(UnitsOf(y), 31), 23);
    EXPECT_EQ(vd::lcs::SubsequenceLength(UnitsOf(x), 31, UnitsOf(y), 31, 256), 23);
    vdtest::EditedTexts texts(1229, 'a', 8);
    for (int round = 0; round < 3000; ++round) {
        const int alphabet = std::vector<int>{2, 3, 4, 10, 36, 256}[static_cast<std::size_t>(round % 6)];
        std::string a = texts.Random(1 + round % 140, alphabet);
        std::string b = round % 2 ? texts.Random(1 + (round * 7) % 150, alphabet) : texts.Edited(a, alphabet);
        // The sweep takes the shorter text first, as the comparer hands them over.
        if (a.size() > b.size())
            std::swap(a, b);
        const int m = static_cast<int>(a.size()), n = static_cast<int>(b.size());
        if (m == 0)
            continue;
        pattern.Assign(UnitsOf(a), m);
        ASSERT_EQ(vd::lcs::SubsequenceLength(UnitsOf(a), m, UnitsOf(b), n, 256), pattern.With(UnitsOf(b), n)) << a << " / " << b;
    }
}

// Summed over parts as vd::Chunked cuts both texts, the first text's parts made once for many others.
TEST(ByteLcs, PartsAreSummedAsTheChunkedWalkCutsThem)
{
    vdtest::EditedTexts texts(7, 'a', 8);
    vd::lcs::ChunkedByteLcs chunked;
    for (const int part : {0, 1, 2, 40, 512})
        for (const int la : {1, 39, 40, 41, 200, 1100}) {
            const std::string a = texts.Random(la, 36);
            chunked.Assign(UnitsOf(a), la, part);
            for (const int lb : {1, 40, 79, 200, 1300}) {
                const std::string b = lb % 2 ? texts.Random(lb, 36) : texts.Edited(a, 36);
                const int n = static_cast<int>(b.size());
                const long expected = vd::Chunked(UnitsOf(a), la, UnitsOf(b), n, part, Reference);
                EXPECT_EQ(chunked.With(UnitsOf(b), n), expected) << "part " << part << ", " << la << " against " << n;
            }
        }
}

} // namespace
