// The hex view's rows: row lengths and refusals, addresses in both bases, hexadecimal and character texts,
// difference marks from blocks and from a real smart compare, the last blocks, and files that go away.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engines/BinaryComparator.h"
#include "engines/BinaryFile.h"
#include "engines/BinaryResultWrapper.h"
#include "foundation/compare/CompareMode.h"
#include "model/Result.h"
#include "support/ByteBlocks.h"
#include "support/StubSession.h"
#include "support/TempDir.h"

namespace {

using W = vdxBinaryResultWrapper;

// Two opened files of a session and a wrapper over them and a result.
struct Rows {
    // Both files are opened with one flag, so windowed = 1 brings even small files into windowed
    // access. What Open returns is not checked here, which lets a test pass a missing file.
    Rows(int mode, const std::filesystem::path& one, const std::filesystem::path& two, int windowed = 0)
        : session(mode), result(&session), wrapper(mode, false)
    {
        file0 = std::make_unique<vdxBinaryFile>(&session, 1, one.wstring().c_str(), 1);
        file1 = std::make_unique<vdxBinaryFile>(&session, 2, two.wstring().c_str(), 1);
        int large = windowed;
        file0->Open(&large);
        file1->Open(&large);
    }
    // Ranges count bytes from 1 and include both ends; 0 to 0 means no bytes on that side.
    // Block('d', 33, 40, 0, 0) is the last eight bytes of a 40 byte first file, with nothing
    // against them in the second.
    void Block(char kind, std::int64_t f0, std::int64_t t0, std::int64_t f1, std::int64_t t1)
    {
        stChangeInfoTemp b;
        b.chr = kind;
        b.From0 = f0;
        b.To0 = t0;
        b.From1 = f1;
        b.To1 = t1;
        ASSERT_TRUE(result.AddNodeToCurrent(b, nullptr));
    }
    // Adds a default block after those given to Block, then hands the result and files to the
    // wrapper. Call it once, after the last Block. Tests that fill the result with CompareBin call
    // wrapper.Init themselves.
    bool Init()
    {
        stChangeInfoTemp closing;
        result.AddNodeToCurrent(closing, nullptr);
        return wrapper.Init(&result, file0.get(), file1.get(), false);
    }
    // A refused row is a null pointer, from which no std::wstring may be built; the placeholder
    // also makes the refusal readable in a failure message.
    std::wstring Text(const wchar_t* t) const { return t ? t : L"<null>"; }

    // Declared first because the result and the files take its address: members are destroyed in
    // reverse order, so it outlives them.
    StubSession session;
    CResult result;
    W wrapper;
    // Declared after the wrapper so that the files are destroyed before it, while it can still be
    // told that they are gone.
    std::unique_ptr<vdxBinaryFile> file0, file1;
};

// Both opened files of the rows as a compare takes them.
void CompareSides(Rows& rows, stBinaryCompareSide (&sides)[2])
{
    for (int s = 0; s < 2; ++s) {
        vdxBinaryFile& file = s ? *rows.file1 : *rows.file0;
        std::uint64_t n = 0;
        sides[s].name = file.GetFilePath();
        // With no item asked for, this is taken as the start of the file, so the files must be
        // mapped whole; the callers open theirs without the windowed flag.
        sides[s].buffer = file.GetBuffer(&n, nullptr, nullptr, 0, 0);
        sides[s].size = static_cast<std::int64_t>(n);
        sides[s].mapped = sides[s].named = true;
    }
}

// The marks of every row of one side, one character a byte.
std::wstring SideMarks(Rows& rows, unsigned char side, std::size_t bytes)
{
    std::wstring marks;
    // Runs to the last, partly filled row: 100 bytes take rows 0 to 6, the last giving four marks.
    // A refused row would add its placeholder and so fail the comparison.
    for (std::int64_t r = 0; r * 16 < static_cast<std::int64_t>(bytes); ++r)
        marks += rows.Text(rows.wrapper.GetFieldString(r, side));
    return marks;
}

// The letters a to z over and over, so byte 26 is 'a' again. Neither '#' nor '+' occurs, which
// leaves both free to stand for changed bytes.
std::string Counting(std::size_t n)
{
    std::string s(n, '\0');
    for (std::size_t k = 0; k < n; ++k)
        s[k] = static_cast<char>('a' + k % 26);
    return s;
}

} // namespace

TEST(BinaryResultWrapper, RowsHoldSixteenBytesAndRowsBeyondTheEndAreRefused)
{
    vdtest::TempDir dir;
    // The literal is split because a hexadecimal escape would swallow the digits after FF, and the
    // length is given because the first byte is zero and would end the string.
    std::string row0("\x00\x41\x0A\xFF" "0123456789ab", 16);
    const auto twenty = dir.write("twenty.bin", row0 + "WXYZ");
    const auto sixteen = dir.write("sixteen.bin", row0);
    for (const int windowed : {0, 1}) {
        Rows rows(VD_MODE_BINARY_FAST, twenty, sixteen, windowed);
        // No result: the rows are served all the same, unmarked.
        EXPECT_FALSE(rows.wrapper.Init(nullptr, rows.file0.get(), rows.file1.get(), false));
        EXPECT_EQ(rows.wrapper.LastError, W::kNoResult);
        EXPECT_EQ(rows.Text(rows.wrapper.GetHexString(0, 0)),
                  L"00 41 0A FF 30 31 32 33 34 35 36 37 38 39 61 62 ");
        // The zero byte shows as a space, while the line feed and FF come through as the
        // characters of those values.
        EXPECT_EQ(rows.Text(rows.wrapper.GetAsciiString(0, 0)), std::wstring(L" A\n\u00FF") + L"0123456789ab");
        // Each byte gives two digits and a space, the last one included.
        EXPECT_EQ(rows.Text(rows.wrapper.GetHexString(1, 0)), L"57 58 59 5A ");
        EXPECT_EQ(rows.Text(rows.wrapper.GetAsciiString(1, 0)), L"WXYZ");
        EXPECT_EQ(rows.Text(rows.wrapper.GetFieldString(1, 0)), L"====");
        // Twenty bytes fill row 0 and part of row 1, so row 2 is the first refused. The sixteen
        // byte file ends exactly with row 0, and its row 1 is refused rather than served empty.
        EXPECT_EQ(rows.wrapper.GetHexString(2, 0), nullptr);
        EXPECT_EQ(rows.wrapper.LastError, W::kBeyondEnd);
        EXPECT_EQ(rows.wrapper.GetHexString(1, 1), nullptr);
        EXPECT_EQ(rows.wrapper.LastError, W::kBeyondEnd);
        // Sides are 0 and 1; any other is refused for having no buffer, not for lying past the
        // end.
        EXPECT_EQ(rows.wrapper.GetHexString(0, 2), nullptr);
        EXPECT_EQ(rows.wrapper.LastError, W::kNoBuffer);
    }
    // File size, row and row length: 20 bytes less one row of 16 leave 4, a full row is capped at
    // 16, and a file that ends on a row's edge leaves 0 for the next.
    EXPECT_EQ(W::AdjustBytesToRead(20, 1, 16), 4);
    EXPECT_EQ(W::AdjustBytesToRead(20, 0, 16), 16);
    EXPECT_EQ(W::AdjustBytesToRead(16, 1, 16), 0);
}

TEST(BinaryResultWrapper, AddressesArePaddedToEightDigitsInEitherBase)
{
    vdtest::TempDir dir;
    const auto path = dir / "huge.bin";
    std::ofstream(path).close();
    // 5 GiB is enough for addresses of nine digits in both bases.
    std::filesystem::resize_file(path, (5ull << 30));
    Rows rows(VD_MODE_BINARY_FAST, path, path);
    rows.Init();
    ASSERT_FALSE(rows.file0->IsEntirelyMapped());
    struct Case {
        std::int64_t row;
        int base;
        const wchar_t* text;
    } const cases[] = {
        {1, 16, L"00000010"},        {1, 10, L"00000016"},           {10, 16, L"000000a0"},
        {10, 10, L"00000160"},       {6'250'000, 10, L"100000000"}, {268'435'456, 16, L"100000000"},
        {0, 16, L"00000000"},
    };
    // Eight digits are a minimum, not a limit: row 6250000 starts at byte 100000000 and row
    // 268435456 at 2^32, which is 100000000 in hexadecimal. Letters in addresses are lower case,
    // unlike those in the hexadecimal text of a row.
    for (const Case& c : cases)
        EXPECT_EQ(rows.Text(rows.wrapper.GetAddr(c.row, 0, c.base)), c.text) << c.row << " base " << c.base;
    EXPECT_EQ(rows.wrapper.GetAddr((5ll << 30) / 16, 0, 16), nullptr);
    EXPECT_EQ(rows.wrapper.LastError, W::kBeyondEnd);
}

TEST(BinaryResultWrapper, SmartBlocksMarkTheirBytesAndTheLastBlockOfEachSideIsKept)
{
    vdtest::TempDir dir;
    const auto one = dir.write("one.bin", Counting(40));
    const auto two = dir.write("two.bin", Counting(40));
    Rows rows(VD_MODE_BINARY_SMART, one, two);
    // Neither value is 0, so the check below shows that a failed call still resets from.
    unsigned long from = 9, to = 9;
    EXPECT_FALSE(rows.wrapper.GetLastBlockRange(0, from, to));
    EXPECT_EQ(from, 0u);
    rows.Block('c', 3, 18, 5, 5);
    rows.Block('d', 33, 40, 0, 0);
    ASSERT_TRUE(rows.Init());
    // 3 to 18 counted from 1 are the indexes 2 to 17: fourteen bytes in this row and two in the
    // next.
    EXPECT_EQ(rows.Text(rows.wrapper.GetFieldString(0, 0)), L"==!!!!!!!!!!!!!!");
    EXPECT_EQ(rows.Text(rows.wrapper.GetFieldString(1, 0)), L"!!==============");
    EXPECT_EQ(rows.Text(rows.wrapper.GetFieldString(2, 0)), L"!!!!!!!!");
    EXPECT_EQ(rows.Text(rows.wrapper.GetFieldString(0, 1)), L"====!===========");
    EXPECT_TRUE(rows.wrapper.GetLastBlockRange(0, from, to));
    EXPECT_EQ(from, 33u);
    EXPECT_EQ(to, 40u);
    // The second block has no bytes on this side, so the first one remains its last.
    EXPECT_TRUE(rows.wrapper.GetLastBlockRange(1, from, to));
    EXPECT_EQ(from, 5u);
    EXPECT_EQ(to, 5u);
    // 3..18 and 33..40 count a row each for their remainders above one byte; 5..5 counts none.
    EXPECT_EQ(rows.wrapper.m_nDiffLinesCount1, 2);
    EXPECT_EQ(rows.wrapper.m_nDiffLinesCount2, 0);
}

TEST(BinaryResultWrapper, ASmartCompareMarksExactlyTheChangedBytes)
{
    vdtest::TempDir dir;
    std::string a = Counting(100), b = a;
    b[37] = '#';
    // Everything after index 70 moves by two. A compare by position would mark that whole tail as
    // well; the smart one has to mark only the two added bytes.
    b.insert(70, "++");
    const auto one = dir.write("one.bin", a);
    const auto two = dir.write("two.bin", b);
    Rows rows(VD_MODE_BINARY_SMART, one, two);
    stBinaryCompareSide sides[2];
    CompareSides(rows, sides);
    CBinaryComparator comparer(&rows.session, vd::LineCompareOptionsOf(&rows.session), false);
    ASSERT_TRUE(comparer.CompareBin(sides[0], sides[1], &rows.result, false).compared);
    // Called directly and not through Rows::Init, which would add another block to those
    // CompareBin left.
    ASSERT_TRUE(rows.wrapper.Init(&rows.result, rows.file0.get(), rows.file1.get(), false));
    std::wstring expect0(a.size(), L'='), expect1(b.size(), L'=');
    // The changed byte has the same index on both sides because the insertion comes after it.
    expect0[37] = expect1[37] = L'!';
    expect1[70] = expect1[71] = L'!';
    EXPECT_EQ(SideMarks(rows, 0, a.size()), expect0);
    EXPECT_EQ(SideMarks(rows, 1, b.size()), expect1);
}

TEST(BinaryResultWrapper, AModeSwitchedWhileACompareRunsReachesNeitherTheCompareNorItsRows)
{
    vdtest::TempDir dir;
    std::string a = Counting(100), b = a;
    b[37] = '#';
    b.insert(70, "++");
    const auto one = dir.write("one.bin", a);
    const auto two = dir.write("two.bin", b);
    // Holds copies, since the rows and their result are gone once a run returns.
    struct Outcome {
        std::vector<stChangeInfoTemp> blocks;
        std::int64_t equal = 0;
        std::wstring marks0, marks1;
    };
    // The comparator and the rows are made in one mode; the session may switch before the compare runs.
    auto run = [&](int made, int switched) {
        Rows rows(made, one, two);
        stBinaryCompareSide sides[2];
        CompareSides(rows, sides);
        CBinaryComparator comparer(&rows.session, vd::LineCompareOptionsOf(&rows.session), false);
        // The switch comes after the comparator and the wrapper are built and before either is
        // used, so whichever asked the session again would pick up the new mode.
        rows.session.mode_ = switched;
        Outcome o;
        // EXPECT and not ASSERT, as a failing ASSERT returns without a value and this lambda must
        // return an Outcome.
        EXPECT_TRUE(comparer.CompareBin(sides[0], sides[1], &rows.result, false).compared);
        EXPECT_TRUE(rows.wrapper.Init(&rows.result, rows.file0.get(), rows.file1.get(), false));
        o.blocks = vdtest::ByteBlocks(rows.result);
        o.equal = comparer.GetEqualBytesCount();
        o.marks0 = SideMarks(rows, 0, a.size());
        o.marks1 = SideMarks(rows, 1, b.size());
        return o;
    };
    for (const auto& [made, switched] : {std::pair{VD_MODE_BINARY_SMART, VD_MODE_BINARY_FAST},
                                         std::pair{VD_MODE_BINARY_FAST, VD_MODE_BINARY_SMART}}) {
        const Outcome kept = run(made, made);
        const Outcome seen = run(made, switched);
        // Asserted before the loop, which indexes both lists with the same k.
        ASSERT_EQ(seen.blocks.size(), kept.blocks.size()) << made;
        for (std::size_t k = 0; k < kept.blocks.size(); ++k) {
            const stChangeInfoTemp &x = seen.blocks[k], &y = kept.blocks[k];
            EXPECT_EQ(std::tie(x.chr, x.From0, x.To0, x.From1, x.To1), std::tie(y.chr, y.From0, y.To0, y.From1, y.To1))
                << made << " block " << k;
        }
        EXPECT_EQ(seen.equal, kept.equal) << made;
        EXPECT_EQ(seen.marks0, kept.marks0) << made;
        EXPECT_EQ(seen.marks1, kept.marks1) << made;
    }
    // The two modes do give different answers here, so a switch that got through would show above.
    EXPECT_NE(run(VD_MODE_BINARY_SMART, VD_MODE_BINARY_SMART).marks1, run(VD_MODE_BINARY_FAST, VD_MODE_BINARY_FAST).marks1);
}

TEST(BinaryResultWrapper, FilesThatGoAwayOrChangeAreRefusedNotRead)
{
    vdtest::TempDir dir;
    const auto one = dir.write("one.bin", Counting(64));
    const auto two = dir.write("two.bin", Counting(64));
    const auto empty = dir.write("empty.bin", "");
    {
        Rows rows(VD_MODE_BINARY_SMART, one, two);
        rows.Init();
        // CloseFile counts panes from 1 while the row calls count sides from 0, so this closes
        // side 0 and leaves side 1 served.
        rows.wrapper.CloseFile(1);
        EXPECT_EQ(rows.wrapper.GetHexString(0, 0), nullptr);
        EXPECT_EQ(rows.wrapper.LastError, W::kNoBuffer);
        EXPECT_NE(rows.wrapper.GetHexString(0, 1), nullptr);
        rows.file1.reset(); // a destroyed file tells the wrapper itself
        EXPECT_EQ(rows.wrapper.GetAsciiString(0, 1), nullptr);
        EXPECT_EQ(rows.wrapper.LastError, W::kNoBuffer);
    }
    {
        Rows rows(VD_MODE_BINARY_FAST, empty, dir / "missing.bin");
        rows.Init();
        EXPECT_EQ(rows.wrapper.GetHexString(0, 0), nullptr);
        EXPECT_EQ(rows.wrapper.GetAddr(0, 0, 16), nullptr);
        EXPECT_EQ(rows.wrapper.GetFieldString(0, 1), nullptr);
        // LastError belongs to the latest refusal, here that of the missing file on side 1.
        EXPECT_EQ(rows.wrapper.LastError, W::kNoBuffer);
    }
    for (const int windowed : {0, 1}) {
        // Written anew for each round, as the round before leaves it at 100 bytes.
        const auto moving = dir.write("moving.bin", Counting(8192));
        Rows rows(VD_MODE_BINARY_FAST, moving, two, windowed);
        rows.Init();
        // Row 300 starts at byte 4800 of 8192. Serving it once first shows that the refusal below
        // comes from the resize.
        ASSERT_NE(rows.wrapper.GetHexString(300, 0), nullptr);
        std::filesystem::resize_file(moving, 100);
        EXPECT_EQ(rows.wrapper.GetHexString(300, 0), nullptr);
        EXPECT_EQ(rows.wrapper.LastError, W::kChangedOnDisk);
        // Row 0 still lies within the 100 bytes left, yet it is refused too: a change of size
        // stops the whole file, addresses included, and not just the rows that were cut off.
        EXPECT_EQ(rows.wrapper.GetAddr(0, 0, 16), nullptr);
        EXPECT_EQ(rows.wrapper.LastError, W::kChangedOnDisk);
    }
}

// Closing either file ends the compare: the kept file's bytes are marked as differing no more, no last block is
// left to walk to, no differing row is counted, and the closed side serves nothing.
TEST(BinaryResultWrapper, ClosingAFileEndsTheCompareOnBothSides)
{
    vdtest::TempDir dir;
    const auto one = dir.write("one.bin", Counting(40));
    const auto two = dir.write("two.bin", Counting(40));
    for (const unsigned char pane : {1, 2}) {
        // Cast because an unsigned char would be printed as a control character.
        SCOPED_TRACE(static_cast<int>(pane));
        // Pane 1 is side 0, so closing it keeps side 1, and the other way round.
        const unsigned char kept = pane == 1 ? 1 : 0, gone = 1 - kept;
        Rows rows(VD_MODE_BINARY_SMART, one, two);
        // The same range on both sides, so one expected row of marks serves whichever side is
        // kept.
        rows.Block('c', 3, 18, 3, 18);
        ASSERT_TRUE(rows.Init());
        ASSERT_EQ(rows.Text(rows.wrapper.GetFieldString(0, kept)), L"==!!!!!!!!!!!!!!");
        rows.wrapper.CloseFile(pane);
        EXPECT_EQ(SideMarks(rows, kept, 40), std::wstring(40, L'='));
        unsigned long from = 9, to = 9;
        EXPECT_FALSE(rows.wrapper.GetLastBlockRange(0, from, to));
        EXPECT_FALSE(rows.wrapper.GetLastBlockRange(1, from, to));
        EXPECT_EQ(rows.wrapper.m_nDiffLinesCount1, 0);
        EXPECT_EQ(rows.wrapper.m_nDiffLinesCount2, 0);
        const unsigned char* bytes = nullptr;
        // The count is returned and the bytes come back through the reference.
        EXPECT_EQ(rows.wrapper.GetRowBytes(0, gone, bytes), 0u);
        EXPECT_EQ(bytes, nullptr);
        EXPECT_EQ(rows.Text(rows.wrapper.GetAsciiString(0, kept)), L"abcdefghijklmnop") << "the kept file still shows";
    }
}

TEST(BinaryResultWrapper, APaneShowingNoFileNameGivesNoAddress)
{
    // Pane 1 shows no name and pane 2 does, so one side can be refused while the other is served.
    struct Panes : vdxBinaryPanes {
        int FrameToLoad() const override { return -1; }
        std::wstring PaneFileName(int pane) const override { return pane == 1 ? L"" : L"two.bin"; }
    } panes;
    vdtest::TempDir dir;
    const auto one = dir.write("one.bin", Counting(32));
    StubSession session(VD_MODE_BINARY_FAST);
    // Both sides read the same file, so only the name shown sets them apart.
    vdxBinaryFile file0(&session, 1, one.wstring().c_str(), 1), file1(&session, 2, one.wstring().c_str(), 1);
    file0.Open(nullptr);
    file1.Open(nullptr);
    // The wrapper is given a pointer to panes, which is declared earlier and so outlives it.
    W wrapper(session.GetCompareMode(), true, &panes);
    wrapper.Init(nullptr, &file0, &file1, true);
    EXPECT_TRUE(wrapper.GetAlwaysMatching());
    // Side 0 belongs to pane 1. The refusal lasts: the hexadecimal text asked for next is refused
    // as well, although after a fresh Init, with no address asked for, the same row is served.
    EXPECT_EQ(wrapper.GetAddr(0, 0, 16), nullptr);
    EXPECT_EQ(wrapper.GetHexString(0, 0), nullptr); // until the next Init
    // Row 1 starts at byte 16 of 32, and the refusal on side 0 does not reach this side.
    EXPECT_NE(wrapper.GetAddr(1, 1, 16), nullptr);
    wrapper.Init(nullptr, &file0, &file1, true);
    EXPECT_NE(wrapper.GetHexString(0, 0), nullptr);
}
