// The byte comparers: subsequence and positional blocks, common ends of smart compares, the fast compare of
// files, and blocks that turn the first input into the second on random inputs.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engines/CompareDovrel.h"
#include "engines/CompareDovrel3.h"
#include "model/Result.h"
#include "support/ByteBlocks.h"
#include "support/StubSession.h"
#include "support/TempDir.h"

namespace {

// Handed to StubSession and read back by each comparer through GetCompareMode(), so the session's
// mode decides how a comparer here runs.
constexpr int kFast = 5;
constexpr int kSmart = 6;

// What one compare leaves behind, copied out so that it outlives the comparer and the result. The
// closing block only sets closed, so blocks and raw hold real differences and an empty list means
// equal inputs.
struct Outcome {
    int answer = 0;
    std::vector<std::string> blocks; // "<kind> <from0>-<to0> <from1>-<to1>"
    // The same blocks in the same order as the text, kept as numbers so that ApplyByteBlocks can
    // replay them.
    std::vector<stChangeInfoTemp> raw;
    bool closed = false;
    std::int64_t equal = 0;
};

// Walks the result's linked list and appends to out without clearing it, so each read needs a
// fresh Outcome.
void Read(CResult& result, Outcome& out)
{
    for (ChangeInfoInterface* p = result.GetList(); p; p = p->Next()) {
        stChangeInfoTemp b;
        p->SetDataToChi(b);
        // A block with chr 0 is the closing mark and carries no range. The walk goes on after it,
        // so a difference stored behind the mark would still be listed and fail the expectation.
        if (b.chr == 0) {
            out.closed = true;
            continue;
        }
        out.raw.push_back(b);
        out.blocks.push_back(std::string(1, b.chr) + " " + std::to_string(b.From0) + "-" + std::to_string(b.To0) +
                             " " + std::to_string(b.From1) + "-" + std::to_string(b.To1));
    }
}

const DataType* Bytes(const std::string& s)
{
    // An empty input goes in as a null pointer with length 0, although data() of an empty string
    // is not null. The empty cases below therefore also cover null input.
    return s.empty() ? nullptr : reinterpret_cast<const DataType*>(s.data());
}

template <class Comparer = CCompareDovrel>
Outcome CompareBytes(int mode, const std::string& a, const std::string& b, int byteToByte)
{
    // Session and result are declared before the comparer, which keeps pointers to them, so they
    // are destroyed after it.
    StubSession session(mode);
    CResult result(&session);
    Comparer cmp(&session, session.GetCompareMode());
    cmp.SetResult(&result);
    Outcome out;
    out.answer = cmp.Compare(Bytes(a), static_cast<std::int64_t>(a.size()), Bytes(b),
                             static_cast<std::int64_t>(b.size()), byteToByte);
    out.equal = cmp.GetEqualBytesCount();
    Read(result, out);
    return out;
}

using V = std::vector<std::string>;

} // namespace

TEST(ByteComparer, SmartCompareBlocks)
{
    // Positions count from 1 and include both ends; 0-0 stands for the side that has no bytes in
    // the block. For "abcd" against "abc" the fourth byte is deleted, giving "d 4-4 0-0" and three
    // equal bytes. In the two-change case below, positions 3 and 6 differ, so 8 of the 10 bytes
    // are equal.
    struct Case {
        const char* a;
        const char* b;
        V blocks;
        std::int64_t equal;
    };
    const Case cases[] = {
        {"abcdef", "abcdef", {}, 6},
        {"abc", "abXc", {"a 0-0 3-3"}, 3},       // one byte of the prefix given back, stored shifted
        {"abcd", "abc", {"d 4-4 0-0"}, 3},
        {"", "abc", {"a 0-0 1-3"}, 0},
        {"abc", "", {"d 1-3 0-0"}, 0},
        {"xab", "abz", {"d 1-1 0-0", "a 0-0 3-3"}, 2}, // never one block across the common "ab"
        {"abc", "xyz", {"c 1-3 1-3"}, 0},
        {"aXbYc", "abc", {"d 2-2 0-0", "d 4-4 0-0"}, 3},
        {"0123456789", "01x34y6789", {"c 3-3 3-3", "c 6-6 6-6"}, 8},
        {"", "", {}, 0}, // nothing to align: equal
    };
    for (const Case& c : cases) {
        const Outcome o = CompareBytes(kSmart, c.a, c.b, 0);
        EXPECT_EQ(o.answer, 1) << c.a << "/" << c.b;
        EXPECT_EQ(o.blocks, c.blocks) << c.a << "/" << c.b;
        EXPECT_TRUE(o.closed) << c.a << "/" << c.b;
        EXPECT_EQ(o.equal, c.equal) << c.a << "/" << c.b;
    }
}

// A smart comparer and result used again for two empty inputs: the earlier compare's blocks and common ends go, and
// the result is closed as equal.
TEST(ByteComparer, TwoEmptyInputsClearAReusedResult)
{
    // The first pair shares no byte and leaves a change block behind. The second shares "ab" in
    // front and "cd" behind, so its equal count is above zero before the empty compare and a
    // leftover common end would show up in it.
    const struct {
        const char* a;
        const char* b;
    } cases[] = {{"abc", "xyz"}, {"abXYcd", "abcd"}};
    for (const auto& c : cases) {
        StubSession session(kSmart);
        CResult result(&session);
        CCompareDovrel cmp(&session, session.GetCompareMode());
        cmp.SetResult(&result);
        const std::string a = c.a, b = c.b;
        ASSERT_EQ(cmp.Compare(Bytes(a), static_cast<std::int64_t>(a.size()), Bytes(b),
                              static_cast<std::int64_t>(b.size()), 0),
                  1)
            << c.a << "/" << c.b;
        Outcome before;
        Read(result, before);
        // Without a block from the first compare, the empty list expected below would prove
        // nothing about clearing.
        ASSERT_FALSE(before.blocks.empty()) << c.a << "/" << c.b;
        Outcome empty;
        // Runs on the same comparer and result with no SetResult in between, so Compare itself has
        // to drop the old state and write a new closing block.
        empty.answer = cmp.Compare(nullptr, 0, nullptr, 0, 0);
        empty.equal = cmp.GetEqualBytesCount();
        Read(result, empty);
        EXPECT_EQ(empty.answer, 1) << c.a << "/" << c.b;
        EXPECT_EQ(empty.blocks, V{}) << c.a << "/" << c.b;
        EXPECT_TRUE(empty.closed) << c.a << "/" << c.b;
        EXPECT_EQ(empty.equal, 0) << c.a << "/" << c.b;
    }
}

TEST(ByteComparer, SubsequenceFollowsTheStripSweep)
{
    // Row 3 retires level 1 and starts beyond its threshold, 6; the start cursor of 'c' in the second input
    // must stay at 3 all the same, so that row 4 still finds the 'c' at 6 and "cccc" is found whole.
    StubSession session(kFast);
    // No result is attached here: the test reads the matched pairs straight from the comparer.
    CCompareDovrel cmp(&session, session.GetCompareMode());
    const std::string a = "acccc", b = "ccaaacc";
    ASSERT_EQ(cmp.Compare(Bytes(a), 5, Bytes(b), 7, 0), 1);
    std::vector<std::pair<int, int>> pairs;
    for (const vd::lcs::Pair& p : vd::lcs::Pairs(cmp.Subsequence()))
        pairs.emplace_back(p.i, p.j);
    // Pairs are positions from 1 in the first and second input. The leading 'a' stays unmatched:
    // pairing it with an 'a' at 3 to 5 would leave only the 'c's at 6 and 7, three matches instead
    // of four.
    EXPECT_EQ(pairs, (std::vector<std::pair<int, int>>{{2, 1}, {3, 2}, {4, 6}, {5, 7}}));
    EXPECT_EQ(cmp.GetEqualBytesCount(), 4);
}

TEST(ByteComparer, PositionalBlocksInMemoryAndFromFiles)
{
    struct Case {
        const char* a;
        const char* b;
        V blocks;
        std::int64_t equal;
    };
    // Byte k is compared only with byte k. Extra bytes of the longer input get their own block
    // when the last shared position is equal, as in "abXd" against "abYdef". When that position
    // differs they join its run, so "abX" against "abYZ" gives the single block "c 3-3 3-4".
    const Case cases[] = {
        {"abc", "aXc", {"c 2-2 2-2"}, 2},      {"abc", "abcde", {"a 0-0 4-5"}, 3},
        {"abcde", "abc", {"d 4-5 0-0"}, 3},    {"abc", "aXY", {"c 2-3 2-3"}, 1},
        {"abcd", "abXY", {"c 3-4 3-4"}, 2},    {"abc", "abc", {}, 3},
        {"abXd", "abYdef", {"c 3-3 3-3", "a 0-0 5-6"}, 3},
        {"abXdef", "abYd", {"c 3-3 3-3", "d 5-6 0-0"}, 3},
        {"abX", "abYZ", {"c 3-3 3-4"}, 2},     {"abYZ", "abX", {"c 3-4 3-3"}, 2},
    };
    vdtest::TempDir dir;
    for (const Case& c : cases) {
        const Outcome memory = CompareBytes(kFast, c.a, c.b, 1);
        EXPECT_EQ(memory.answer, 1) << c.a << "/" << c.b;
        EXPECT_EQ(memory.blocks, c.blocks) << c.a << "/" << c.b;
        EXPECT_EQ(memory.equal, c.equal) << c.a << "/" << c.b;

        StubSession session(kFast);
        CResult result(&session);
        CCompareDovrel3 cmp(&session, session.GetCompareMode());
        cmp.SetResult(&result);
        // The comparer gets both file names and memory buffers. The names must be set before
        // Compare, because the positional compare takes its bytes from the files, as the
        // unreadable-file test below relies on.
        cmp.lpFilename0_New = dir.write("a", c.a).wstring();
        cmp.lpFilename1_New = dir.write("b", c.b).wstring();
        Outcome file;
        const std::string a(c.a), b(c.b);
        file.answer = cmp.Compare(Bytes(a), static_cast<std::int64_t>(a.size()), Bytes(b),
                                  static_cast<std::int64_t>(b.size()), 1);
        Read(result, file);
        EXPECT_EQ(file.answer, 1) << c.a << "/" << c.b;
        EXPECT_EQ(file.blocks, c.blocks) << c.a << "/" << c.b;
        EXPECT_TRUE(file.closed);
        EXPECT_EQ(cmp.GetEqualBytesCount(), c.equal) << c.a << "/" << c.b;
    }
}

TEST(ByteComparer, FileBlocksReadInPiecesGiveTheRunsOfTheWholeArrays)
{
    // Differences around the places where the file compare's reads end: runs across a read, runs that end
    // or begin at one, and the longer file's extra bytes after a run.
    std::string a(300 * 1024 + 7, 'q');
    // Neighbouring bytes differ and the pattern repeats only every 251 bytes. As 251 is an odd
    // prime, a piece read at an offset wrong by a power of two holds other bytes and produces
    // false differences.
    for (std::size_t k = 0; k < a.size(); ++k)
        a[k] = static_cast<char>(k * 131 % 251);
    std::string b = a;
    // These indexes count from 0 and form five runs: 16383-16384, 65535-65536, 131071,
    // 262143-262145 and the last byte. Inverting all bits guarantees that each chosen byte
    // differs. Nine bytes change in total.
    for (const std::size_t at : {std::size_t{16383}, std::size_t{16384}, std::size_t{65535}, std::size_t{65536},
                                 std::size_t{131071}, std::size_t{262143}, std::size_t{262144}, std::size_t{262145},
                                 a.size() - 1})
        b[at] = static_cast<char>(~b[at]);
    // The byte before the tail already differs, so the four extra bytes lengthen that run. With
    // 307207 bytes in the first input, the last block is "c 307207-307207 307207-307211".
    b += "tail";
    // The in-memory compare of the same bytes supplies the expected blocks and equal count for the
    // file compare.
    const Outcome memory = CompareBytes(kFast, a, b, 1);
    ASSERT_EQ(memory.answer, 1);
    vdtest::TempDir dir;
    StubSession session(kFast);
    CResult result(&session);
    CCompareDovrel3 cmp(&session, session.GetCompareMode());
    cmp.SetResult(&result);
    cmp.lpFilename0_New = dir.write("a", a).wstring();
    cmp.lpFilename1_New = dir.write("b", b).wstring();
    Outcome file;
    file.answer = cmp.Compare(Bytes(a), static_cast<std::int64_t>(a.size()), Bytes(b),
                              static_cast<std::int64_t>(b.size()), 1);
    Read(result, file);
    EXPECT_EQ(file.answer, 1);
    EXPECT_EQ(file.blocks, memory.blocks);
    EXPECT_EQ(memory.blocks.size(), 5u); // the last run takes the longer file's tail
    EXPECT_EQ(cmp.GetEqualBytesCount(), memory.equal);
}

TEST(ByteComparer, FastCompareOfAnUnreadableFileIsAnError)
{
    vdtest::TempDir dir;
    const std::string bytes = "same bytes";
    const std::wstring present = dir.write("present", bytes).wstring();
    const std::wstring missing = (dir / "missing").wstring();
    // Each side is missing once, so failure to open the first file and failure to open the second
    // are both covered.
    for (const bool missingFirst : {true, false}) {
        StubSession session(kFast);
        CResult result(&session);
        CCompareDovrel3 cmp(&session, session.GetCompareMode());
        cmp.SetResult(&result);
        cmp.lpFilename0_New = missingFirst ? missing : present;
        cmp.lpFilename1_New = missingFirst ? present : missing;
        // Both buffers are valid and identical, so a compare that fell back on memory would answer
        // 1. The expected 0 shows that the files decide.
        EXPECT_EQ(cmp.Compare(Bytes(bytes), 10, Bytes(bytes), 10, 1), 0) << missingFirst;
        EXPECT_NE(cmp.FileError().find(L"missing"), std::wstring::npos);
        EXPECT_EQ(result.GetList(), nullptr) << "no verdict, not even the closing block";
    }
}

TEST(ByteComparer, RandomInputsRebuildTheSecond)
{
    // A fixed seed gives the same numbers on each run, so a failing round can be repeated.
    std::mt19937 rng(1234);
    // One comparer per kind serves every round, as a session's comparer serves one compare after another.
    StubSession fast(kFast), smart(kSmart);
    // State left by one round meets the next round's inputs here, so a comparer that fails to
    // reset itself breaks a later round. The first and third share a session and differ only in
    // the byteToByte argument.
    CCompareDovrel plain(&fast, fast.GetCompareMode()), trimming(&smart, smart.GetCompareMode()),
        positional(&fast, fast.GetCompareMode());
    struct Kind {
        CCompareDovrel* cmp;
        vd::SessionContext* session;
        int byteToByte;
        const char* name;
    };
    const Kind kinds[] = {{&plain, &fast, 0, "subsequence"},
                          {&trimming, &smart, 0, "smart"},
                          {&positional, &fast, 1, "positional"}};
    for (int round = 0; round < 300; ++round) {
        // Two to seven letters make bytes repeat often, which gives many competing alignments.
        const int alphabet = 2 + static_cast<int>(rng() % 6);
        auto random = [&](std::size_t len) {
            std::string s;
            for (std::size_t k = 0; k < len; ++k)
                s += static_cast<char>('a' + rng() % alphabet);
            return s;
        };
        const std::string a = random(rng() % 40), b = random(rng() % 40);
        // Only the pair of two empty inputs is skipped. One empty side still occurs, since lengths
        // run from 0 to 39, and reaches the comparer as a null pointer.
        if (a.empty() && b.empty())
            continue;
        for (const Kind& k : kinds) {
            CResult result(k.session);
            k.cmp->SetResult(&result);
            ASSERT_EQ(k.cmp->Compare(Bytes(a), static_cast<std::int64_t>(a.size()), Bytes(b),
                                     static_cast<std::int64_t>(b.size()), k.byteToByte),
                      1);
            Outcome o;
            Read(result, o);
            EXPECT_TRUE(o.closed);
            // Several block lists can be valid for one pair, so the check replays the blocks on
            // the first input instead of expecting a fixed list.
            EXPECT_EQ(vdtest::ApplyByteBlocks(a, b, o.raw), b) << a << " / " << b << " " << k.name;
            // Each byte of the first input is either matched or inside a block, so the two counts
            // must add up to its length. Added blocks have From0 0 and count nothing. For "xab"
            // against "abz" the deleted 'x' counts 1 and the equal bytes 2, together 3.
            std::int64_t differing = 0;
            for (const stChangeInfoTemp& blk : o.raw)
                differing += blk.From0 ? blk.To0 - blk.From0 + 1 : 0;
            EXPECT_EQ(k.cmp->GetEqualBytesCount() + differing, static_cast<std::int64_t>(a.size()))
                    << a << " / " << b << " " << k.name;
            // The result dies at the end of this pass while the comparer lives on, so it is
            // detached to leave no dangling pointer.
            k.cmp->SetResult(nullptr);
        }
    }
}
