// The binary compare driver: the comparer chosen by size, smart compares around the size thresholds that
// rebuild the second file, unmapped and unreadable sides, and the summary texts.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engines/BinaryComparator.h"
#include "engines/BinaryFile.h"
#include "engines/CompareDovrelText.h"
#include "engines/CompareDovrelTextNew.h"
#include "model/HighlightResult.h"
#include "model/Result.h"
#include "support/ByteBlocks.h"
#include "support/RandomBytes.h"
#include "support/SpillSession.h"
#include "support/StubSession.h"
#include "support/TestFrontSession.h"
#include "support/TempDir.h"

namespace {

// Describes a file as a pane hands it to the driver. The buffer points into bytes without copying,
// so that string must outlive the side. With wholeMap false, or for an empty string, the buffer is
// null while the size is still filled in; the driver then has only the name to read the file by.
stBinaryCompareSide Side(const std::filesystem::path& file, const std::string& bytes, bool wholeMap = true)
{
    stBinaryCompareSide s;
    s.name = file.wstring();
    s.buffer = wholeMap && !bytes.empty() ? reinterpret_cast<const unsigned char*>(bytes.data()) : nullptr;
    s.size = static_cast<std::int64_t>(bytes.size());
    s.mapped = true;
    s.named = true;
    return s;
}

// Scattered edits: replaced, inserted and deleted bytes every few kilobytes.
std::string Edit(std::mt19937& rng, std::string s)
{
    // The steps are 3000 to 6999 bytes, and the size is read anew on each round because the edits
    // change it. The margin of 10 leaves room for the 5 bytes an erase takes. A string shorter
    // than 1011 bytes comes back unchanged.
    for (std::size_t at = 1000; at + 10 < s.size(); at += 3000 + rng() % 4000) {
        switch (rng() % 3) {
        case 0: s[at] = static_cast<char>(s[at] + 1); break;
        case 1: s.insert(at, "inserted"); break;
        default: s.erase(at, 5); break;
        }
    }
    return s;
}

} // namespace

TEST(BinaryComparator, ComparerClassBySize)
{
    constexpr std::uint64_t GiB = 1ull << 30, MiB = 1ull << 20;
    // A smart compare of 87041 + 87041 bytes is expected to take 176 MiB + 6 bytes per input byte in memory.
    constexpr std::uint64_t justEnough = 4 * ((176ull << 20) + 6 * 174082);
    // The limit worked out: 176 MiB is 184549376 bytes and 6 * 174082 is 1044492, together
    // 185593868. Four times that, 742375472, is the smallest memory whose quarter still holds the
    // compare, so one byte less must change the class.
    struct Case {
        std::int64_t a, b;
        int mode;
        std::uint64_t memory;
        int cls;
    };
    // The longer side is held against the size limits, not the sum: 76800 + 76800 still gives 0,
    // and 87040 + 87040 still gives 3. A side of 2 GiB gives 1 whatever the memory: with 64 GiB
    // the expected 12.2 GiB would fit in a quarter, yet the class is not 0. For two sides of 16
    // MiB the need is 176 + 192 = 368 MiB, within the 512 MiB that a quarter of 2 GiB allows.
    const Case cases[] = {
        // Up to 85 KiB the sizes alone decide.
        {76800, 76800, 6, 8 * GiB, 0},
        {76801, 10, 6, 8 * GiB, 3},
        {87040, 87040, 6, 8 * GiB, 3},
        {76801, 10, 6, 1, 3},
        // Above, the compare runs in memory while it takes at most a quarter of the machine's memory.
        {87041, 0, 6, 8 * GiB, 0},
        {0, 87041, 6, 8 * GiB, 0},
        {1 << 20, 1 << 20, 6, 8 * GiB, 0},
        {1 << 20, 1 << 20, 6, 512 * MiB, 1},
        {87041, 87041, 6, justEnough, 0},
        {87041, 87041, 6, justEnough - 1, 1},
        {1LL << 31, 10, 6, 64 * GiB, 1},
        {10, 1LL << 31, 6, 1024 * GiB, 1},
        {16 << 20, 16 << 20, 6, 2 * GiB, 0},
        // Fast compares always read the files position by position.
        {10, 10, 5, 8 * GiB, 3},
        {1LL << 40, 5, 5, 1, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CBinaryComparator::ComparerClass(c.a, c.b, c.mode, c.memory), c.cls)
            << c.a << " " << c.b << " " << c.mode << " " << c.memory;
}

TEST(BinaryComparator, SmartCompareAroundTheThresholdsRebuildsTheSecondFile)
{
    std::mt19937 rng(42);
    vdtest::TempDir dir;
    struct Case {
        std::size_t size;
        std::uint64_t memory;
        int cls;
    };
    // One generator runs through all rows, so a row put in front changes the data of those after
    // it. In the last row a quarter of 64 MiB is far below the 176 MiB base need, which forces
    // class 1 on a small file.
    const Case cases[] = {{76800, 8ull << 30, 0}, {76801, 8ull << 30, 3}, {87040, 8ull << 30, 3},
                          {87041, 8ull << 30, 0}, {87041, 64ull << 20, 1}};
    for (const Case& c : cases) {
        const std::size_t size = c.size;
        const std::string a = vdtest::RandomBytes(rng, size);
        std::string b = Edit(rng, a);
        b.resize(size, 'x'); // the second file has the threshold size too
        StubSession session(6);
        CResult result(&session);
        CBinaryComparator driver(&session, vd::LineCompareOptionsOf(&session), false);
        // Replaces the machine's own memory figure, so that the class does not depend on where the
        // test runs. It has to be set before the compare, which chooses the class.
        driver.SetMemoryFigure(c.memory);
        const stBinaryCompareOutcome o =
            driver.CompareBin(Side(dir.write("a", a), a), Side(dir.write("b", b), b), &result, false);
        ASSERT_TRUE(o.compared) << size;
        EXPECT_FALSE(o.same);
        EXPECT_EQ(driver.GetCompVersion(), c.cls) << size;
        // Applying the blocks to the first file must give the second exactly. This holds for any
        // correct set of blocks, so the test does not depend on which alignment a comparer picks.
        EXPECT_EQ(vdtest::ApplyByteBlocks(a, b, vdtest::ByteBlocks(result)), b) << size;
        // Counts the bytes of the first file that lie in blocks. Positions start at 1 and include
        // both ends, so 11 to 13 is 3 bytes, and a From0 of 0 marks a block with nothing on this
        // side. Every byte of the first file is either equal or in a block, so the two counts add
        // up to its size.
        std::int64_t differing = 0;
        for (ChangeInfoInterface* p = result.GetList(); p && p->Chr(); p = p->Next())
            differing += p->From0() ? p->To0() - p->From0() + 1 : 0;
        EXPECT_EQ(driver.GetEqualBytesCount() + differing, static_cast<std::int64_t>(size)) << size;
    }
}

TEST(BinaryComparator, SidesNotMappedWholeAreReadOrRefused)
{
    vdtest::TempDir dir;
    // The strings differ in one byte, the c at index 12.
    const std::string a = "0123456789abcdef", b = "0123456789abXdef";
    StubSession session(6);
    CResult result(&session);
    CBinaryComparator driver(&session, vd::LineCompareOptionsOf(&session), false);
    // The left pane maps its file in windows only: the smart compare reads it itself.
    stBinaryCompareOutcome o =
        driver.CompareBin(Side(dir.write("a", a), a, false), Side(dir.write("b", b), b), &result, false);
    ASSERT_TRUE(o.compared);
    EXPECT_EQ(vdtest::ApplyByteBlocks(a, b, vdtest::ByteBlocks(result)), b);
    EXPECT_EQ(o.rows1, 1);

    // A side that cannot be read is an error, never a verdict.
    stBinaryCompareSide gone = Side(dir / "gone", a, false);
    // Nothing was written under the name gone, but the side claims 16 mapped bytes and has no
    // buffer, so the failure shows only when the compare tries to read the file.
    o = driver.CompareBin(gone, Side(dir / "b", b), &result, false);
    EXPECT_FALSE(o.compared);
    EXPECT_TRUE(o.aborted);
    EXPECT_NE(o.error.find(L"gone"), std::wstring::npos);

    // Positions of the smart comparers are 32-bit: a side of 2 GiB is refused with a message, never compared.
    stBinaryCompareSide huge = Side(dir / "a", a);
    // Only the size is raised, to 2147483648, one more than a signed 32-bit number holds. The
    // buffer still has 16 bytes, so the refusal must come from the size before a byte is read.
    huge.size = std::int64_t{1} << 31;
    o = driver.CompareBin(huge, Side(dir / "b", b), &result, false);
    EXPECT_TRUE(o.aborted);
    EXPECT_FALSE(o.same);
    EXPECT_NE(o.error.find(L"too large for a smart compare"), std::wstring::npos);

    // The same missing file in the fast mode, which has to end in the same way: aborted, not the
    // same, and with the file's name in the text.
    StubSession fastSession(5);
    CResult fastResult(&fastSession);
    CBinaryComparator fast(&fastSession, vd::LineCompareOptionsOf(&fastSession), false);
    o = fast.CompareBin(gone, Side(dir / "b", b), &fastResult, false);
    EXPECT_TRUE(o.aborted);
    EXPECT_FALSE(o.same);
    EXPECT_NE(o.error.find(L"gone"), std::wstring::npos);
}

TEST(BinaryComparator, AFileCutWhileASmartCompareReadsItIsAnErrorNotAFault)
{
    vdtest::TempDir dir;
    std::mt19937 rng(11);
    // 65536 bytes stay under the first size limit, so the sizes alone choose class 0.
    const std::string a = vdtest::RandomBytes(rng, 65536), b = Edit(rng, a);
    const std::filesystem::path cut = dir.write("cut", a);
    StubSession session(6);
    // Maps the file as a pane does. The compare below reads through this mapping, so the object
    // has to live until the compare is over.
    vdxBinaryFile mapped(&session, 1, cut.wstring().c_str(), 1);
    int large = 0;
    ASSERT_TRUE(mapped.Open(&large));
    std::uint64_t length = 0;
    const unsigned char* bytes = mapped.GetBuffer(&length, nullptr, nullptr, 0, 0);
    ASSERT_NE(bytes, nullptr);
    ASSERT_EQ(length, a.size());
    // The pane mapped the file whole; it is cut while the compare runs, after any check before it.
    std::filesystem::resize_file(cut, 100);
    // The size comes from the string and is still 65536, while the file now has 100 bytes. Reading
    // a mapped page that lies wholly past the end of its file raises SIGBUS, so the driver has to
    // turn that into an error instead of letting the process die.
    stBinaryCompareSide left = Side(cut, a);
    left.buffer = bytes;
    CResult result(&session);
    CBinaryComparator driver(&session, vd::LineCompareOptionsOf(&session), false);
    const stBinaryCompareOutcome o = driver.CompareBin(left, Side(dir.write("b", b), b), &result, false);
    EXPECT_FALSE(o.compared);
    EXPECT_TRUE(o.aborted);
    EXPECT_FALSE(o.same);
    // "cut" is the name of the file, so the message tells which side failed.
    EXPECT_NE(o.error.find(L"cut"), std::wstring::npos);
}

TEST(BinaryComparator, SummaryTexts)
{
    vdtest::TempDir dir;
    const std::string a(123, 'a');
    std::string b = a;
    // Three bytes are replaced in place and two are added at the end. The left side thus has 3
    // differing bytes of 123, the right 3 + 2 = 5 of 125, and 120 match.
    b.replace(10, 3, "xyz");
    b += "zz";
    const stBinaryCompareSide left = Side(dir.write("left.bin", a), a), right = Side(dir.write("right.bin", b), b);
    const std::wstring names = L"First file name: " + left.name + L"\nSecond file name: " + right.name + L"\n";

    StubSession session(5);
    CResult result(&session);
    CBinaryComparator driver(&session, vd::LineCompareOptionsOf(&session), false);
    ASSERT_TRUE(driver.CompareBin(left, right, &result, false).compared);
    std::wstring text, stats;
    EXPECT_TRUE(driver.WriteOutputString(&result, false, false, false, left, right, text, stats));
    EXPECT_EQ(text, names + L"3 : 5 Byte(s) diff\n120 Byte(s) match\n123 : 125 Byte(s) total");
    // The same three figures as in the text, joined by two blanks into one line and without the
    // file names.
    EXPECT_EQ(stats, L"3 : 5 Byte(s) diff  120 Byte(s) match  123 : 125 Byte(s) total");

    struct Case {
        bool declined, aborted, stopped, answer;
        std::wstring tail;
    };
    // An abort reads as interrupted when the user stopped it and as nothing to compare when not.
    // Each of these answers false.
    const Case cases[] = {
        {true, false, false, false, L"Compare cancelled"},
        {false, true, true, false, L"Comparison interrupted"},
        {false, true, false, false, L"Nothing to compare"},
    };
    // The result still holds the blocks of the finished compare, so the flags alone must decide
    // the text, and no figures may slip into the statistics.
    for (const Case& c : cases) {
        std::wstring t, s;
        EXPECT_EQ(driver.WriteOutputString(&result, c.declined, c.aborted, c.stopped, left, right, t, s), c.answer);
        EXPECT_EQ(t, names + c.tail);
        EXPECT_TRUE(s.empty());
    }

    // A result of its own, because the first one already holds differences.
    CResult same(&session);
    const stBinaryCompareSide copy = Side(dir.write("copy.bin", a), a);
    const stBinaryCompareOutcome o = driver.CompareBin(left, copy, &same, false);
    EXPECT_TRUE(o.same);
    std::wstring t, s;
    EXPECT_TRUE(driver.WriteOutputString(&same, false, false, false, left, copy, t, s));
    // The blank before the last line break is part of the expected text.
    EXPECT_EQ(t, L"First file name: " + left.name + L"\nSecond file name: " + copy.name +
                     L"\nThe files are identical \n");
    EXPECT_TRUE(s.empty());
}

TEST(BinaryComparator, TwoEmptyFilesAreIdenticalInEitherMode)
{
    // Nothing to align is no failure: a smart compare of two empty files says what a fast one says.
    vdtest::TempDir dir;
    const std::string none;
    // For an empty string Side leaves the buffer null and the size 0, though the side counts as
    // mapped. A null buffer must therefore not be taken for a failed read when there is nothing to
    // read.
    const stBinaryCompareSide left = Side(dir.write("left.bin", none), none),
                              right = Side(dir.write("right.bin", none), none);
    for (const int mode : {5, 6}) {
        StubSession session(mode);
        CResult result(&session);
        CBinaryComparator driver(&session, vd::LineCompareOptionsOf(&session), false);
        const stBinaryCompareOutcome o = driver.CompareBin(left, right, &result, false);
        EXPECT_TRUE(o.compared) << mode;
        EXPECT_FALSE(o.aborted) << mode;
        EXPECT_TRUE(o.error.empty()) << mode;
        std::wstring text, stats;
        // The outcome's own aborted flag is passed on, so a compare that wrongly gave up would
        // show here as a different text and a false answer.
        EXPECT_TRUE(driver.WriteOutputString(&result, false, o.aborted, false, left, right, text, stats)) << mode;
        EXPECT_NE(text.find(L"The files are identical"), std::wstring::npos) << mode;
    }
}

TEST(BinaryComparator, LineEntryPointsReuseTheCallersComparer)
{
    StubSession session(3);
    CBinaryComparator driver(&session, vd::LineCompareOptionsOf(&session), true);
    // The caller keeps the comparers between lines: the first call fills an empty slot, later
    // calls use what is in it, and the caller deletes it at the end.
    CCompareDovrelText* slot = nullptr;
    CCompareDovrelTextNew* spillSlot = nullptr;
    CHighlightResult result(3, 0);
    const std::string a = "int value = 1;", b = "int value = 2;";
    ASSERT_TRUE(driver.CompareLinesA(reinterpret_cast<const unsigned char*>(a.data()), a.size(),
                                     reinterpret_cast<const unsigned char*>(b.data()), b.size(), &result, 0, slot,
                                     spillSlot, false));
    ASSERT_NE(slot, nullptr);
    CCompareDovrelText* first = slot;
    // "int value = 1;" has 14 characters and only the digit at position 13 differs, so 13 are
    // equal.
    EXPECT_EQ(driver.GetEqualBytesCount(), 13);
    ASSERT_NE(result.GetList(), nullptr);
    EXPECT_EQ(result.GetList()->From0, 13);
    // The checks below read the list from its head, so the block of the first pair must be gone.
    result.Clear();
    // Above the limit lines are compared position by position: one inserted byte shifts everything after it.
    const std::size_t longLine = CBinaryComparator::kLcsLineLimit + 1;
    std::string longA(longLine, 'a'), longB = "b" + std::string(longLine - 1, 'a');
    // Both lines get their c at the same index, so by position only the first character differs.
    // That gives one block from 1 to 1, and all but one of the characters are equal.
    longA[longLine / 2] = 'c';
    longB[longLine / 2] = 'c';
    ASSERT_TRUE(driver.CompareLinesA(reinterpret_cast<const unsigned char*>(longA.data()), longA.size(),
                                     reinterpret_cast<const unsigned char*>(longB.data()), longB.size(), &result, 0,
                                     slot, spillSlot, false));
    EXPECT_EQ(slot, first) << "the slot's comparer serves the next line";
    ASSERT_NE(result.GetList(), nullptr);
    EXPECT_EQ(result.GetList()->From0, 1);
    EXPECT_EQ(result.GetList()->To0, 1);
    EXPECT_EQ(driver.GetEqualBytesCount(), static_cast<std::int64_t>(longLine) - 1);
    result.Clear();
    // This entry point takes no result and returns only the number of equal characters. It runs on
    // the slot that has just served the long lines, so nothing of them may leak into the count.
    EXPECT_EQ(driver.CompareLinesLCSA(reinterpret_cast<const unsigned char*>(a.data()), a.size(),
                                      reinterpret_cast<const unsigned char*>(b.data()), b.size(), slot, spillSlot,
                                      false),
              13);
    delete slot;
}

TEST(BinaryComparator, ASessionHighlightingByPositionComparesLinesInMemoryByPosition)
{
    TestFrontSession session;
    // This setting makes even short lines compare by position; in the test above, without it, only
    // long ones did.
    session.byteToByte = true;
    CBinaryComparator driver(&session, vd::LineCompareOptionsOf(&session), true);
    CCompareDovrelText* slot = nullptr;
    CCompareDovrelTextNew* spillSlot = nullptr;
    CHighlightResult result(3, 0);
    // Gives the blocks as "from-to from-to", left side first, and skips empty entries. It clears
    // the result as well, so each call shows just the compare before it.
    auto ranges = [&result] {
        std::vector<std::string> out;
        for (change_info_hl* p = result.GetList(); p; p = p->next)
            if (!hl::IsEmpty(*p))
                out.push_back(std::to_string(p->From0) + "-" + std::to_string(p->To0) + " " +
                              std::to_string(p->From1) + "-" + std::to_string(p->To1));
        result.Clear();
        return out;
    };
    // One inserted character: by position every later one differs too.
    const std::string a = "abc", b = "Xabc";
    // By position a meets X, b meets a and c meets b, and the right side has a fourth character
    // left over: 1-3 against 1-4. An alignment would have reported only the inserted X.
    ASSERT_TRUE(driver.CompareLinesA(reinterpret_cast<const unsigned char*>(a.data()), a.size(),
                                     reinterpret_cast<const unsigned char*>(b.data()), b.size(), &result, 0, slot,
                                     spillSlot, false));
    EXPECT_EQ(ranges(), (std::vector<std::string>{"1-3 1-4"}));
    const std::wstring wa = L"abc", wb = L"Xabc";
    // The wide-character entry point shares the slot the narrow one has filled and must give the
    // same ranges.
    ASSERT_TRUE(driver.CompareLinesW2(wa.data(), wa.size(), wb.data(), wb.size(), &result, 0, slot, spillSlot, false));
    EXPECT_EQ(ranges(), (std::vector<std::string>{"1-3 1-4"}));

    // Lines long enough for the spilling comparer stay with the in-memory one.
    const std::string longA(100000, 'a'), longB = "b" + longA.substr(1);
    ASSERT_TRUE(driver.CompareLinesA(reinterpret_cast<const unsigned char*>(longA.data()), longA.size(),
                                     reinterpret_cast<const unsigned char*>(longB.data()), longB.size(), &result, 0,
                                     slot, spillSlot, false));
    EXPECT_EQ(ranges(), (std::vector<std::string>{"1-1 1-1"}));
    EXPECT_NE(slot, nullptr);
    // An empty slot shows that the spilling comparer was never made for this driver, although
    // 100000 characters are above the length from which lines otherwise spill.
    EXPECT_EQ(spillSlot, nullptr);
    delete slot;
}

TEST(BinaryComparator, LinesAbove87039CharactersGoToTheSpillingComparer)
{
    vdtest::TempDir dir;
    SpillSession session(dir, true, 3);
    struct Case {
        std::size_t length;
        bool spills;
    };
    // The two lengths lie on either side of the limit. The second line has just 5 characters, so
    // one long side is enough to spill. Driver and slots are new in each round, so the slot that
    // is filled tells which comparer did the work.
    for (const Case& c : {Case{87039, false}, Case{87040, true}}) {
        CBinaryComparator driver(&session, vd::LineCompareOptionsOf(&session), true);
        CCompareDovrelText* slot = nullptr;
        CCompareDovrelTextNew* spillSlot = nullptr;
        // Only the three a in the middle of the short line find a partner; x and y do not occur in
        // the long one. Both comparers must therefore return 3.
        const std::string longLine(c.length, 'a'), shortLine = "xaaay";
        EXPECT_EQ(driver.CompareLinesLCSA(reinterpret_cast<const unsigned char*>(longLine.data()), longLine.size(),
                                          reinterpret_cast<const unsigned char*>(shortLine.data()), shortLine.size(),
                                          slot, spillSlot, false),
                  3)
            << c.length;
        EXPECT_EQ(spillSlot != nullptr, c.spills) << c.length;
        EXPECT_EQ(slot != nullptr, !c.spills) << c.length;
        // One of the two is null in each round, and deleting a null pointer does nothing.
        delete slot;
        delete spillSlot;
    }
    // Counted over both rounds: the 87040-character line accounts for both files and the
    // 87039-character line for none.
    EXPECT_EQ(session.Made(), 2) << "only the longer line made spill files";
}

// The smart compare's blocks of a few fixed pairs, pinned as the engine found them: a faster sweep must give
// the same blocks byte for byte. Each pair is rebuilt from a seed, so the pins hold on any machine.
TEST(BinaryComparator, SmartBlocksOfFixedPairsStayAsPinned)
{
    // what picks the way the pair is built, while seed and size fix its bytes. blocks and digest
    // are the expected outcome.
    struct Case {
        const char* what;
        std::uint32_t seed;
        std::size_t size;
        std::size_t blocks;
        std::uint64_t digest; // FNV-1a of the block lines "<kind> f0 t0 f1 t1\n"
    };
    // Inputs: random bytes, then the second side edited.
    auto make = [](const Case& c, std::string& a, std::string& b) {
        // Each row has its own generator, so rows can be added or moved without changing the
        // others' data. Within a row the number and order of draws matter: one draw more or less
        // changes the pair, and with it the pins.
        std::mt19937 rng(c.seed);
        a = vdtest::RandomBytes(rng, c.size);
        // Made a std::string so that the comparisons below look at the text; two const char
        // pointers would be compared by address.
        const std::string what = c.what;
        if (what == "sparse") {
            b = Edit(rng, a);
        } else if (what == "dense") { // about one edit every hundred bytes
            b = a;
            for (std::size_t at = 10; at + 10 < b.size(); at += 50 + rng() % 100) {
                switch (rng() % 3) {
                case 0: b[at] = static_cast<char>(b[at] + 1); break;
                case 1: b.insert(at, "inserted"); break;
                default: b.erase(at, 5); break;
                }
            }
        } else if (what == "moved") { // a stretch taken out and put back further on
            b = a;
            // With 20000 bytes the piece is bytes 4000 to 4899. After the erase it goes in at
            // 10000 of the shortened string, which was 10900 before, so it moves past 6000 bytes
            // that stay in order. The length of b does not change.
            const std::string piece = b.substr(c.size / 5, 900);
            b.erase(c.size / 5, 900);
            b.insert(c.size / 2, piece);
        } else { // "text": few symbols, long runs of equal ones and repeats
            // The array also holds the closing zero as a fifth element, but the draws below reach
            // index 3 at most. Six times out of seven only a or b can come up, which makes the
            // long runs and repeats.
            const char alphabet[] = "ab \n";
            // The two draws in their own statements: their order within one expression is the compiler's.
            for (char& ch : a) {
                const bool anyOfFour = rng() % 7 == 0;
                ch = alphabet[rng() % (anyOfFour ? 4 : 2)];
            }
            b = Edit(rng, a);
        }
    };
    // These values depend on the inputs as much as on the engine. A change to Edit, to the random
    // bytes or to the building above shifts them even when the compare is untouched.
    const Case cases[] = {
        {"sparse", 11, 40000, 8, 14736180094363409067ull},
        {"dense", 12, 12000, 121, 3274495554578915370ull},
        {"moved", 13, 20000, 4, 4850673569157510882ull},
        {"text", 14, 16000, 7, 7445142885922618769ull},
    };
    vdtest::TempDir dir;
    for (const Case& c : cases) {
        std::string a, b;
        make(c, a, b);
        StubSession session(6);
        CResult result(&session);
        CBinaryComparator driver(&session, vd::LineCompareOptionsOf(&session), false);
        const stBinaryCompareOutcome o =
            driver.CompareBin(Side(dir.write("a", a), a), Side(dir.write("b", b), b), &result, false);
        ASSERT_TRUE(o.compared) << c.what;
        const std::vector<stChangeInfoTemp> blocks = vdtest::ByteBlocks(result);
        // Checked apart from the pins: if this holds and a pin fails, the blocks are still correct
        // but no longer the same ones.
        EXPECT_EQ(vdtest::ApplyByteBlocks(a, b, blocks), b) << c.what;
        std::uint64_t digest = 1469598103934665603ull;
        for (const stChangeInfoTemp& k : blocks) {
            // The kind and all four positions go into the digest, so a block that moves by a
            // single byte on one side changes it. The line break keeps the numbers of neighbouring
            // blocks apart.
            const std::string line = std::string(1, k.chr) + " " + std::to_string(k.From0) + " " +
                                     std::to_string(k.To0) + " " + std::to_string(k.From1) + " " +
                                     std::to_string(k.To1) + "\n";
            // The characters are taken as unsigned so that none is sign-extended in the exclusive
            // or. The product wraps at 64 bits, which is well defined for unsigned numbers and the
            // same on every machine.
            for (const unsigned char ch : line)
                digest = (digest ^ ch) * 1099511628211ull;
        }
        // The count says at once whether blocks were split or joined, which the digest alone
        // cannot tell.
        EXPECT_EQ(blocks.size(), c.blocks) << c.what;
        EXPECT_EQ(digest, c.digest) << c.what;
    }
}
