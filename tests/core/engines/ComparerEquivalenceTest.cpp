// The comparers of one family give one result: the in-memory, 64-bit and file-spilling byte comparers the same
// blocks, the in-memory and file-spilling line comparers the same ranges and counts. Each runs with a small link
// stretch, so the in-memory comparers sweep stretches again and the spilling ones read their files back.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engines/CompareDovrel.h"
#include "engines/CompareDovrel3.h"
#include "engines/CompareDovrelNew.h"
#include "engines/CompareDovrelText.h"
#include "engines/CompareDovrelTextNew.h"
#include "model/HighlightResult.h"
#include "model/Result.h"
#include "support/ByteBlocks.h"
#include "support/SpillSession.h"
#include "support/TempDir.h"

namespace {

constexpr int kSmart = 6;
constexpr int kText = 3;
// Links held at once: a few dozen stretches for most inputs below, about a hundred at the threshold sizes.
constexpr std::size_t kSmallStretch = 64;
constexpr std::size_t kThresholdStretch = 4096;

using Pair = std::pair<std::string, std::string>;

// Draws bytes from first up to first + alphabet - 1. With first 0 and alphabet 256, all byte
// values occur, including zero bytes. The alphabet must be above zero because it is the divisor.
std::string Random(std::mt19937& rng, std::size_t len, int alphabet, char first = 'a')
{
    std::string s(len, '\0');
    for (char& c : s)
        c = static_cast<char>(first + static_cast<int>(rng() % static_cast<unsigned>(alphabet)));
    return s;
}

// s with a few replaced, inserted and deleted stretches.
std::string Edited(std::mt19937& rng, std::string s, int edits, int alphabet, char first = 'a')
{
    // Stops once the erasures have emptied the string, because a position modulo size 0 is
    // undefined.
    for (int e = 0; e < edits && !s.empty(); ++e) {
        const std::size_t at = rng() % s.size();
        // A replacement can draw the byte already there and change nothing. An insertion goes in
        // front of an existing byte, so it never extends the end. An erasure that reaches past the
        // end is cut off there by std::string.
        switch (rng() % 3) {
        case 0: s[at] = static_cast<char>(first + static_cast<int>(rng() % static_cast<unsigned>(alphabet))); break;
        case 1: s.insert(at, Random(rng, 1 + rng() % 9, alphabet, first)); break;
        default: s.erase(at, 1 + rng() % 9); break;
        }
    }
    return s;
}

// Joins 1 to 20 runs of 1 to 200 equal bytes over three letters. Neighbouring runs can draw the
// same letter and merge. Long runs give a great many equally long alignments, so comparers that
// break ties differently would part here.
std::string Runs(std::mt19937& rng)
{
    std::string s;
    for (int r = 1 + static_cast<int>(rng() % 20); r > 0; --r)
        s += std::string(1 + rng() % 200, static_cast<char>('a' + rng() % 3));
    return s;
}

// The text includes the closing block as "0", so comparing two lists also compares whether and
// where each result was closed.
struct Blocks {
    int answer = 0;
    std::vector<std::string> text; // "<kind> <from0>-<to0> <from1>-<to1>", the closing block as "0"
    std::int64_t equal = 0;
    std::wstring error;
};

// Runs one comparer type on a new result and copies out all that the test compares. An empty side
// goes in as a non-null pointer with length 0. The session is the caller's, so its count of spill
// files carries on across calls.
template <class Comparer>
Blocks CompareBytes(vd::SessionContext& session, const std::string& a, const std::string& b, std::size_t stretch,
                    std::vector<stChangeInfoTemp>* raw = nullptr)
{
    CResult result(&session);
    Comparer cmp(&session, session.GetCompareMode());
    // Must be set before Compare, whose sweep depends on it; a small value makes even short inputs
    // span several stretches.
    cmp.m_stretchLinks = stretch;
    cmp.SetResult(&result);
    Blocks out;
    out.answer = cmp.Compare(reinterpret_cast<const DataType*>(a.data()), static_cast<std::int64_t>(a.size()),
                             reinterpret_cast<const DataType*>(b.data()), static_cast<std::int64_t>(b.size()), 0);
    for (ChangeInfoInterface* p = result.GetList(); p; p = p->Next())
        out.text.push_back(p->Chr() ? std::string(1, static_cast<char>(p->Chr())) + " " + std::to_string(p->From0()) +
                                          "-" + std::to_string(p->To0()) + " " + std::to_string(p->From1()) + "-" +
                                          std::to_string(p->To1())
                                    : "0");
    out.equal = cmp.GetEqualBytesCount();
    out.error = cmp.FileError();
    // Only the reference run asks for the raw blocks, which must be taken while the result still
    // exists.
    if (raw)
        *raw = vdtest::ByteBlocks(result);
    return out;
}

} // namespace

TEST(ComparerEquivalence, ByteComparersGiveIdenticalBlocks)
{
    // One family of inputs. The round number goes to make so that a kind can step through fixed
    // shapes or sizes; the purely random kinds ignore it.
    struct Kind {
        const char* name;
        int rounds;
        std::function<Pair(std::mt19937&, int)> make;
        std::size_t stretch = kSmallStretch;
    };
    const Kind kinds[] = {
        {"small alphabets", 60,
         [](std::mt19937& rng, int) {
             const int alphabet = 2 + static_cast<int>(rng() % 6);
             const std::string a = Random(rng, rng() % 2000, alphabet);
             return Pair{a, Edited(rng, a, 1 + static_cast<int>(rng() % 12), alphabet)};
         }},
        {"all byte values", 15,
         [](std::mt19937& rng, int) {
             const std::string a = Random(rng, rng() % 3000, 256, 0);
             return Pair{a, Edited(rng, a, 12, 256, 0)};
         }},
        {"unrelated inputs", 10,
         [](std::mt19937& rng, int) { return Pair{Random(rng, rng() % 1500, 4), Random(rng, rng() % 1500, 4)}; }},
        {"runs", 30, [](std::mt19937& rng, int) { return Pair{Runs(rng), Runs(rng)}; }},
        {"an empty side", 10,
         [](std::mt19937& rng, int round) {
             // Odd rounds empty the second input and even rounds the first, so whole-input
             // deletions and additions both occur five times.
             const std::string s = Random(rng, 1 + rng() % 500, 3);
             return round % 2 ? Pair{s, ""} : Pair{"", s};
         }},
        {"prefixes and suffixes", 24,
         [](std::mt19937& rng, int round) {
             const std::string s = Random(rng, 1 + rng() % 800, 3);
             const std::string extra = Random(rng, 1 + rng() % 40, 3);
             // Twenty-four rounds run each shape four times. In s + s against s, the common prefix
             // and the common suffix can each cover all of s: for "abab" against "ab" they would
             // claim four bytes where the second input has two, so the trimmed ends must not
             // overlap.
             switch (round % 6) {
             case 0: return Pair{s, s + extra};
             case 1: return Pair{s + extra, s};
             case 2: return Pair{s, extra + s};
             case 3: return Pair{s + s, s};
             case 4: return Pair{s + extra + s, s + s};
             default: return Pair{s, s};
             }
         }},
        {"threshold sizes", 4,
         [](std::mt19937& rng, int round) {
             // Indexed by the round number, so the kind's round count must not exceed the four
             // entries. The sizes come in pairs one byte apart, to run both sides of each limit.
             const std::size_t sizes[] = {76800, 76801, 87040, 87041};
             const std::size_t size = sizes[round];
             const std::string a = Random(rng, size, 256, 0);
             std::string b = Edited(rng, a, 25, 256, 0);
             // The edits change the length, so the second input is cut or padded back, leaving
             // both inputs at exactly the chosen size.
             b.resize(size, 'x');
             return Pair{a, b};
         },
         kThresholdStretch},
    };
    vdtest::TempDir dir;
    SpillSession session(dir, true, kSmart);
    // One generator feeds all kinds in turn, so changing a kind's rounds or its draws also changes
    // the inputs of the kinds after it.
    std::mt19937 rng(2718);
    for (const Kind& kind : kinds) {
        for (int round = 0; round < kind.rounds; ++round) {
            const auto [a, b] = kind.make(rng, round);
            if (a.empty() && b.empty())
                continue;
            const std::string at = std::string(kind.name) + " round " + std::to_string(round);
            std::vector<stChangeInfoTemp> raw;
            // The in-memory comparer is the reference. Its blocks are also replayed on the first
            // input below, so the three comparers cannot pass by agreeing on a wrong result.
            const Blocks memory = CompareBytes<CCompareDovrel>(session, a, b, kind.stretch, &raw);
            ASSERT_EQ(memory.answer, 1) << at;
            // This has to stop the test, because back() on an empty vector is undefined.
            ASSERT_FALSE(memory.text.empty()) << at;
            EXPECT_EQ(memory.text.back(), "0") << at << ": the result is closed";
            EXPECT_EQ(vdtest::ApplyByteBlocks(a, b, raw), b) << at;
            // Both other comparers have run and been destroyed before the loop body starts, so the
            // directory check after the loop covers files of either one.
            for (const Blocks& other : {CompareBytes<CCompareDovrel3>(session, a, b, kind.stretch),
                                        CompareBytes<CCompareDovrelNew>(session, a, b, kind.stretch)}) {
                EXPECT_EQ(other.answer, memory.answer) << at;
                EXPECT_EQ(other.text, memory.text) << at;
                EXPECT_EQ(other.equal, memory.equal) << at;
                EXPECT_TRUE(other.error.empty()) << at;
            }
            ASSERT_TRUE(vdtest::Tree(dir.path()).empty()) << at << ": the spill files are gone";
        }
    }
    // Without this, the empty directory after each round would also pass if no file had ever been
    // written.
    EXPECT_GT(session.Made(), 0) << "the spilling comparer made its files";
}

namespace {

// Gathers two separate runs of a line comparer: ranges, equal count and coefficient come from the
// compare with a result attached, count from the later run that only returns a number.
struct Ranges {
    bool ok = false;
    std::vector<std::string> text; // the closing entry left out: only one of the comparers writes it
    std::int64_t equal = 0;
    int contCoef = 0;
    int count = 0;
};

const DataTypeText* U(const std::string& s) { return reinterpret_cast<const DataTypeText*>(s.data()); }

// Narrow lines are bytes; wide lines 4-byte code points (lengths in bytes).
template <class Comparer>
Ranges CompareLines(vd::SessionContext& session, const std::string& a, const std::string& b, bool wide)
{
    // One comparer serves both runs, so its line data is reset before each. The narrow or wide
    // entry point is chosen to match how the caller encoded the strings.
    Comparer cmp(&session, vd::LineCompareOptionsOf(&session), false);
    cmp.m_stretchLinks = kSmallStretch;
    CHighlightResult result(kText, 0);
    cmp.ResetLinesData();
    cmp.SetResult(&result);
    const auto la = static_cast<LenTypeText>(a.size()), lb = static_cast<LenTypeText>(b.size());
    Ranges out;
    out.ok = wide ? cmp.CompareLinesW2(U(a), la, U(b), lb, 0) : cmp.CompareLinesA(U(a), la, U(b), lb, 0);
    // The ranges are copied to text here because the result is cleared before the second run.
    for (change_info_hl* p = result.GetList(); p; p = p->next)
        if (!hl::IsEmpty(*p))
            out.text.push_back(std::string(1, hl::getChr(*p)) + " " + std::to_string(p->From0) + "-" +
                               std::to_string(p->To0) + " " + std::to_string(p->From1) + "-" + std::to_string(p->To1));
    // Both figures are read now, since the reset and the second run below reuse the same comparer.
    out.equal = cmp.GetEqualBytesCount(false);
    out.contCoef = cmp.GetContCoef();
    result.Clear();
    cmp.ResetLinesData();
    // Detached so that the counting run works without a result to write to.
    cmp.SetResult(nullptr);
    out.count = wide ? cmp.CompareLinesLCSW(U(a), la, U(b), lb) : cmp.CompareLinesLCSA(U(a), la, U(b), lb);
    return out;
}

// Copies the code points' memory as it lies, four bytes each in the machine's byte order, so the
// length is always a multiple of 4, as the wide compare needs.
std::string Wide(const std::u32string& s) { return std::string(reinterpret_cast<const char*>(s.data()), s.size() * 4); }

} // namespace

TEST(ComparerEquivalence, LineComparersGiveIdenticalRangesAndCounts)
{
    struct Kind {
        const char* name;
        bool wide;
        int rounds;
        std::function<Pair(std::mt19937&)> make;
    };
    // Static, so the lambda below can use it without capturing it. The blank entry, followed by
    // the separator, puts at least three blanks in a row, and the few words repeat often, so many
    // alignments tie.
    static const char* const words[] = {"int", "value", "=", "1;", "return", "x", "  ", "(a,", "b)"};
    const Kind kinds[] = {
        {"small alphabets", false, 40,
         [](std::mt19937& rng) {
             const std::string a = Random(rng, 1 + rng() % 600, 4);
             return Pair{a, Edited(rng, a, 1 + static_cast<int>(rng() % 8), 4)};
         }},
        {"words and blanks", false, 40,
         [](std::mt19937& rng) {
             auto line = [&rng] {
                 // One to thirty words, each followed by a blank, so a line is never empty and
                 // ends in a blank.
                 std::string s;
                 for (int w = 1 + static_cast<int>(rng() % 30); w > 0; --w)
                     s += std::string(words[rng() % 9]) + " ";
                 return s;
             };
             return Pair{line(), line()};
         }},
        {"all byte values", false, 10,
         [](std::mt19937& rng) {
             const std::string a = Random(rng, 1 + rng() % 2000, 256, 0);
             return Pair{a, Edited(rng, a, 10, 256, 0)};
         }},
        {"wide code points", true, 30,
         [](std::mt19937& rng) {
             // Code points that share their low 16 bits stand for different characters.
             static const char32_t points[] = {U'a', U'b', U'\x4E2D', U'\x1F600', U'\x2F600', U'\x10041', U'A'};
             auto line = [&rng](std::size_t len) {
                 std::u32string s(len, U' ');
                 // All seven entries can be drawn. 0x10041 and 'A' (0x41) agree in their low 16
                 // bits, as do 0x1F600 and 0x2F600, so a comparer that kept only 16 bits would
                 // count false matches.
                 for (char32_t& c : s)
                     c = points[rng() % 7];
                 return s;
             };
             std::u32string a = line(1 + rng() % 400), b = a;
             // Six insertions of one to five characters. The modulus is size + 1, so an insertion
             // can also land behind the last character.
             for (int e = 0; e < 6; ++e)
                 b.insert(rng() % (b.size() + 1), line(1 + rng() % 5));
             // The insertions leave at least seven characters, so the modulus is not zero; near
             // the end fewer than three are removed.
             b.erase(rng() % b.size(), 3);
             if (b.empty())
                 b = U"a";
             return Pair{Wide(a), Wide(b)};
         }},
    };
    vdtest::TempDir dir;
    SpillSession session(dir, true, kText);
    std::mt19937 rng(31415);
    for (const Kind& kind : kinds) {
        for (int round = 0; round < kind.rounds; ++round) {
            const auto [a, b] = kind.make(rng);
            const std::string at = std::string(kind.name) + " round " + std::to_string(round);
            // Both comparers get the same session and stretch size, so a difference below comes
            // from the comparers themselves.
            const Ranges memory = CompareLines<CCompareDovrelText>(session, a, b, kind.wide);
            const Ranges spilled = CompareLines<CCompareDovrelTextNew>(session, a, b, kind.wide);
            ASSERT_TRUE(memory.ok) << at;
            EXPECT_EQ(spilled.ok, memory.ok) << at;
            EXPECT_EQ(spilled.text, memory.text) << at;
            EXPECT_EQ(spilled.equal, memory.equal) << at;
            EXPECT_EQ(spilled.contCoef, memory.contCoef) << at;
            EXPECT_EQ(spilled.count, memory.count) << at;
            // Checked in each round and fatal, so leftover files are reported for the input that
            // caused them and do not carry into the next round.
            ASSERT_TRUE(vdtest::Tree(dir.path()).empty()) << at << ": the spill files are gone";
        }
    }
    // Shows that the line comparer really spilled during the rounds; otherwise the match would say
    // nothing about reading links back from files.
    EXPECT_GT(session.Made(), 0) << "the spilling comparer made its files";
}
