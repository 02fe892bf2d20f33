// The file-spilling byte and line comparers: the 16-byte records of their spill files, the counts of very long
// lines, and spill files that cannot be made or written (an error, no blocks or count, no file left).
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engines/BinaryComparator.h"
#include "engines/CompareDovrel.h"
#include "engines/CompareDovrelNew.h"
#include "engines/CompareDovrelText.h"
#include "engines/CompareDovrelTextNew.h"
#include "engines/LcsSpillFiles.h"
#include "model/Result.h"
#include "support/FileSizeLimit.h"
#include "support/SpillSession.h"
#include "support/StubSession.h"
#include "support/TempDir.h"

namespace {

constexpr int kSmart = 6;

// What one compare left behind, copied into strings so that it outlives the result and the
// comparer. An empty block list means that not even the closing block was written, which differs
// from a compare that found no change.
struct Outcome {
    int answer = 0;
    std::vector<std::string> blocks; // closing block included as "0"
    std::wstring error;
};

// Runs one byte comparer on the two strings with a fresh result. The blocks and the error text are
// collected before returning, because result and comparer are both local.
template <class Comparer>
Outcome Compare(vd::SessionContext& session, const std::string& a, const std::string& b)
{
    CResult result(&session);
    Comparer cmp(&session, session.GetCompareMode());
    cmp.SetResult(&result);
    Outcome run;
    run.answer = cmp.Compare(reinterpret_cast<const DataType*>(a.data()), static_cast<std::int64_t>(a.size()),
                             reinterpret_cast<const DataType*>(b.data()), static_cast<std::int64_t>(b.size()), 0);
    // The closing block is the one whose Chr() is zero. Any other is spelled as its letter
    // followed by the first and last positions on each side.
    for (ChangeInfoInterface* p = result.GetList(); p; p = p->Next())
        run.blocks.push_back(p->Chr() ? std::string(1, static_cast<char>(p->Chr())) + " " +
                                            std::to_string(p->From0()) + "-" + std::to_string(p->To0()) + " " +
                                            std::to_string(p->From1()) + "-" + std::to_string(p->To1())
                                      : "0");
    run.error = cmp.FileError();
    return run;
}

std::vector<std::uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

// Reads one 32-bit field of a spill record, low byte first. Records count from 1 and fields from
// 0, so field 3 of record 2 starts at byte 16 * 1 + 4 * 3 = 28.
std::int32_t Field(const std::string& file, std::size_t record, std::size_t field)
{
    const auto* at = reinterpret_cast<const unsigned char*>(file.data()) + 16 * (record - 1) + 4 * field;
    // The top byte is made unsigned before the shift, since moving a value of 0x80 or more up by
    // 24 bits does not fit a signed int.
    return static_cast<std::int32_t>(at[0] | at[1] << 8 | at[2] << 16 | static_cast<std::uint32_t>(at[3]) << 24);
}

} // namespace

TEST(SpillingComparer, RecordsChainEachLevelThroughItsFile)
{
    // acccc against ccaaacc: row links (1,3) at level 1, (2,6) and (3,7)... as the sweep records them.
    vdtest::TempDir dir;
    SpillSession session(dir, true, kSmart);
    vd::lcs::SpillFiles files;
    ASSERT_TRUE(files.Open(session));
    const auto a = Bytes("acccc"), b = Bytes("ccaaacc");
    std::vector<vd::lcs::Run> runs;
    ASSERT_EQ(vd::lcs::Subsequence(a.data(), 5, b.data(), 7, 256, runs, {.stretchLinks = 2, .spill = &files}),
              vd::lcs::Outcome::Done);
    // Both files have to be read before Close, after which the directory is empty.
    const std::string row = vdtest::readBytes(files.RowPath()), col = vdtest::readBytes(files.ColumnPath());
    ASSERT_EQ(row.size() % 16, 0u);
    ASSERT_EQ(col.size() % 16, 0u);
    ASSERT_GE(row.size() / 16, 3u);
    // Every record names a real link; a next field points forward to a record of the same level.
    for (const std::string* file : {&row, &col}) {
        for (std::size_t r = 1; r <= file->size() / 16; ++r) {
            // The fields are the position in a, the position in b, the level and the number of the
            // next record. Positions count from 1, so they are bounded by the lengths 5 and 7 and
            // reduced by one to index the strings.
            const std::int32_t i = Field(*file, r, 0), j = Field(*file, r, 1), k = Field(*file, r, 2);
            EXPECT_GE(i, 1);
            EXPECT_LE(i, 5);
            EXPECT_GE(j, 1);
            EXPECT_LE(j, 7);
            EXPECT_EQ(a[static_cast<std::size_t>(i - 1)], b[static_cast<std::size_t>(j - 1)]);
            EXPECT_GE(k, 1);
            const std::int32_t next = Field(*file, r, 3);
            // Zero ends a chain. Requiring the next number to be greater than the current one
            // rules out a loop when a chain is followed.
            if (next != 0) {
                EXPECT_GT(static_cast<std::size_t>(next), r);
                EXPECT_EQ(Field(*file, static_cast<std::size_t>(next), 2), k);
            }
        }
    }
    // The first record of a run starts at byte 0: row 1 of "acccc" meets the first 'a' of "ccaaacc".
    EXPECT_EQ(Field(row, 1, 0), 1);
    EXPECT_EQ(Field(row, 1, 1), 3);
    EXPECT_EQ(Field(row, 1, 2), 1);
    files.Close();
    EXPECT_TRUE(vdtest::Tree(dir.path()).empty());
}

TEST(SpillingComparer, SpillsThatCannotBeMadeOrWrittenEndTheCompare)
{
    std::string a(4000, 'x'), b;
    std::mt19937 rng(5);
    // Four different letters over 4000 positions give a great many matching pairs, so the sweep
    // has plenty of links to spill.
    for (char& c : a)
        c = static_cast<char>('a' + rng() % 4);
    b = a;
    b.insert(1000, "inserted");
    // The position counts in b after the insertion. The two edits leave b at 4000 + 8 - 7 = 4001
    // bytes, with changes well inside the text, so equal ends alone cannot settle the compare.
    b.erase(3000, 7);
    // The first round has a session that cannot create the files; in the second they are created
    // but writing fails.
    for (const bool canCreate : {false, true}) {
        vdtest::TempDir dir;
        SpillSession session(dir, canCreate, kSmart);
        Outcome run;
        {
            // Room for a few records only: the first block written fails as a full disk would.
            vdtest::FileSizeLimit limit(canCreate ? 64 : RLIM_INFINITY);
            run = Compare<CCompareDovrelNew>(session, a, b);
        }
        EXPECT_EQ(run.answer, 0) << canCreate;
        EXPECT_TRUE(run.blocks.empty()) << canCreate << ": no blocks, not even the closing one";
        EXPECT_NE(run.error.find(L"Cannot write the temporary file"), std::wstring::npos) << canCreate;
        // Only a file that was created has a name to report, so the name is checked in the second
        // round alone.
        if (canCreate) {
            EXPECT_NE(run.error.find(L"VDX-"), std::wstring::npos) << "names the file that failed";
        }
        EXPECT_TRUE(vdtest::Tree(dir.path()).empty()) << canCreate << ": no spill file is left behind";
    }
}

TEST(SpillingComparer, VeryLongLinesCountTheCommonUnitsOfTheInMemoryComparer)
{
    // One unit past the limit is the shortest line that the driver hands to the spilling comparer.
    const std::size_t length = static_cast<std::size_t>(CBinaryComparator::kSpillingLineLimit) + 1;
    std::mt19937 rng(17);
    std::string a(length, ' ');
    for (char& c : a)
        c = static_cast<char>(rng() % 256);
    std::string b = a;
    b.insert(20000, "inserted");
    // This position and the next already include the eight inserted bytes.
    b.erase(50000, 9);
    b[70000] = static_cast<char>(b[70000] + 1);
    std::wstring wa(length, L' ');
    // The values run from 0x400 to 0x52B, so none fits in one byte and a comparer that dropped the
    // high bytes would confuse different characters.
    for (wchar_t& c : wa)
        c = static_cast<wchar_t>(0x400 + rng() % 300);
    // Two characters beyond 16 bits go in after the first 30000, and the text stops after at most
    // 90000 characters of wa, so wb differs both inside and at the end.
    std::wstring wb = wa.substr(0, 30000) + L"\x1F600\x1F601" + wa.substr(30000, 60000);
    vdtest::TempDir dir;
    SpillSession session(dir, true, 3);

    // The in-memory comparer is called directly, past the driver's choice by length, to supply the
    // counts that the spilling one must reproduce.
    CCompareDovrelText memory(&session, vd::LineCompareOptionsOf(&session), false);
    const LenTypeText narrow = memory.CompareLinesLCSA(reinterpret_cast<const DataTypeText*>(a.data()),
                                                       static_cast<LenTypeText>(a.size()),
                                                       reinterpret_cast<const DataTypeText*>(b.data()),
                                                       static_cast<LenTypeText>(b.size()));
    // This comparer takes wide lengths in bytes, hence the factor 4 for a four-byte wchar_t; the
    // driver's wide call below takes them in characters.
    const LenTypeText wide = memory.CompareLinesLCSW(reinterpret_cast<const DataTypeText*>(wa.data()),
                                                     static_cast<LenTypeText>(wa.size() * 4),
                                                     reinterpret_cast<const DataTypeText*>(wb.data()),
                                                     static_cast<LenTypeText>(wb.size() * 4));
    // These lower bounds keep the equality checks below from passing on two counts that are both
    // zero or far too small.
    ASSERT_GT(narrow, 80000);
    ASSERT_GT(wide, 80000);

    CBinaryComparator driver(&session, vd::LineCompareOptionsOf(&session), true);
    // The driver fills in the slot of the comparer it picks, so the pointers show which one ran.
    // Both calls share these slots, and the caller deletes what was created.
    CCompareDovrelText* slot = nullptr;
    CCompareDovrelTextNew* spillSlot = nullptr;
    EXPECT_EQ(driver.CompareLinesLCSA(reinterpret_cast<const unsigned char*>(a.data()), a.size(),
                                      reinterpret_cast<const unsigned char*>(b.data()), b.size(), slot, spillSlot,
                                      false),
              narrow);
    ASSERT_NE(spillSlot, nullptr) << "lines this long go to the spilling comparer";
    EXPECT_EQ(slot, nullptr);
    EXPECT_EQ(driver.CompareLinesLCSW(wa.data(), wa.size(), wb.data(), wb.size(), slot, spillSlot, false), wide);
    // Two counts, narrow and wide, with two files each make four.
    EXPECT_EQ(session.Made(), 4) << "each count ran with its row and column file";
    EXPECT_TRUE(vdtest::Tree(dir.path()).empty()) << "no spill file is left behind";

    // This session cannot create files. A count of 0 could also mean lines with nothing in common,
    // so only FileError tells the two apart.
    SpillSession broken(dir, false, 3);
    CCompareDovrelTextNew unspilled(&broken, vd::LineCompareOptionsOf(&broken), false);
    EXPECT_EQ(unspilled.CompareLinesLCSA(reinterpret_cast<const DataTypeText*>(a.data()),
                                         static_cast<LenTypeText>(a.size()),
                                         reinterpret_cast<const DataTypeText*>(b.data()),
                                         static_cast<LenTypeText>(b.size())),
              0)
        << "no spill files, no count";
    EXPECT_NE(unspilled.FileError().find(L"Cannot write the temporary file"), std::wstring::npos);
    delete spillSlot;
}
