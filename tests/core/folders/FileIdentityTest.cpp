// File identity tests of the folder compare: the byte compare, and the order of checksum, size and time and
// content tests by method.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "FolderTrees.h"
#include "folders/FilePairBytes.h"
#include "folders/FilePairText.h"
#include "folders/FolderResultList.h"
#include "folders/FolderRowSides.h"
#include "folders/FolderScan.h"

namespace {

namespace fs = vd::folderstatus;
using namespace vd::folderrow;

// The cast makes the shift run in 64 bits, as wide as the masks CompareFiles returns, so b may go
// from 0 to 63; Bit(18) is 0x40000.
std::uint64_t Bit(int b) { return std::uint64_t(1) << b; }

TEST(FileIdentity, ByteCompareStopsAtTheFirstDifferenceAndTellsWhy)
{
    vdtest::TempDir dir;
    // One MiB is 16 blocks of 64 KiB, and the two files differ in the last byte alone, so the
    // compare has to get through the first 15 blocks as equal before it can answer 10.
    std::string mib(1 << 20, 'm');
    dir.write("a", mib);
    mib.back() = 'n';
    dir.write("b", mib);
    dir.write("short", "abc");
    std::vector<unsigned char> buffer;
    wxFile a((dir / "a").string()), b((dir / "b").string());
    int special = 0;
    EXPECT_EQ(vd::CompareOpenFiles(a, b, 1 << 20, 1 << 20, buffer, nullptr, &special), 10);
    EXPECT_EQ(special, -1);
    // One block for each file: 2 * 65536 = 131072 bytes, however large the files are.
    EXPECT_EQ(buffer.size(), 2u * 65536) << "read in blocks of 64 KiB";
    // The compare above read a and b up to their last block, which moves a wxFile's position, so
    // each further call gets newly opened files.
    wxFile a2((dir / "a").string()), a3((dir / "a").string());
    EXPECT_EQ(vd::CompareOpenFiles(a2, a3, 1 << 20, 1 << 20, buffer, nullptr, nullptr), 0);
    wxFile closed, s((dir / "short").string());
    EXPECT_EQ(vd::CompareOpenFiles(closed, s, 3, 3, buffer, nullptr, nullptr), 5);
    wxFile s1((dir / "short").string()), s2((dir / "short").string());
    // Both handles are on the same 3-byte file; the sizes passed in, 3 against 4, are what give 6.
    EXPECT_EQ(vd::CompareOpenFiles(s1, s2, 3, 4, buffer, nullptr, &special), 6);
    EXPECT_EQ(special, -1);
    wxFile s3((dir / "short").string()), s4((dir / "short").string());
    EXPECT_EQ(vd::CompareOpenFiles(s3, s4, 5, 5, buffer, nullptr, nullptr), 3) << "the file ends before its size";
    // Set before the call, so the answer is 11 for stopped, although the files differ and would
    // give 10.
    std::atomic<bool> stop{true};
    wxFile a4((dir / "a").string()), b4((dir / "b").string());
    EXPECT_EQ(vd::CompareOpenFiles(a4, b4, 1 << 20, 1 << 20, buffer, &stop, nullptr), 11);
}

// A two-way list with a folder row whose side paths are two folders of the test.
struct IdentityFixture : ::testing::Test {
    vdtest::TempDir dir;
    // Declared before the list, which keeps a pointer to it: members are built in this order and
    // destroyed in reverse, so the session outlives the list.
    vdFolderSession session{1};
    CDirResultNewList list{&session};
    directory_result_file_data folder{};
    directory_result_file_data row{};

    void SetUp() override
    {
        session.SetFileNameSet(1, true);
        session.SetFileNameSet(2, true);
        std::filesystem::create_directories(dir / "1");
        std::filesystem::create_directories(dir / "2");
        // The fixture owns these copies and TearDown releases them with std::free, so a test that
        // puts another text in the slot must free the old one.
        DirSlot(&folder, 1) = DupWideText(wxString((dir / "1").string() + "/").wc_str());
        DirSlot(&folder, 2) = DupWideText(wxString((dir / "2").string() + "/").wc_str());
    }
    void TearDown() override
    {
        std::free(DirSlot(&folder, 1));
        std::free(DirSlot(&folder, 2));
        // A test that never called Pair has null names here, which std::free accepts.
        for (wchar_t* p : {row.ptsFileName1, row.ptsFileName2})
            std::free(p);
        if (row.pExtras)
            for (wchar_t* p : row.pExtras->ptszCRC)
                std::free(p);
    }
    // Writes the pair and fills the row as the scan would.
    void Pair(const std::string& bytes1, const std::string& bytes2, int mtime1 = 0, int mtime2 = 0)
    {
        // The mtimes are seconds after kTreeTimeBase, given to the files on disk and, further
        // down, to the row, so that both agree until a test changes one of them.
        vdtest::WriteTree(dir / "1", {{"f", bytes1, mtime1}});
        vdtest::WriteTree(dir / "2", {{"f", bytes2, mtime2}});
        // The old pointers are overwritten, so a test that calls Pair again frees the names and
        // clears the row first.
        row.ptsFileName1 = DupWideText(L"f");
        row.ptsFileName2 = DupWideText(L"f");
        row.dwStatus = 0x3;
        // Sizes and times come from the arguments and not from the disk; a test can therefore
        // alter the row alone, or the file alone, to set them at odds.
        row.file1_filesize = bytes1.size();
        row.file2_filesize = bytes2.size();
        // wxDateTime takes milliseconds from a wxLongLong, hence the factor 1000.
        row.file1_modified = wxDateTime(wxLongLong(vdtest::kTreeTimeBase + mtime1) * 1000);
        row.file2_modified = wxDateTime(wxLongLong(vdtest::kTreeTimeBase + mtime2) * 1000);
    }
    int Identical(unsigned char crc = 0)
    {
        // Preset to a value the list does not give back, so that the 0 checked below proves the
        // call wrote it.
        unsigned char excluded = 7;
        const int answer = list.Identical(&folder, &row, excluded, 1, 2, crc, nullptr);
        EXPECT_EQ(excluded, 0);
        return answer;
    }
};

TEST_F(IdentityFixture, MethodsDecideInTheirOrder)
{
    // Basic: sizes and exact times; 1 ms apart is not the same unless time stamps are ignored. A whole second
    // against a part of it is (a copy that kept whole seconds); two times of no coarser step are not.
    session.View().SetFMSCompareMode(kFMSBasic);
    // Same size and same second but other bytes: Basic answers 1 because it does not go by the
    // content.
    Pair("abc", "xyz", 5, 5);
    EXPECT_EQ(Identical(), 1);
    row.file2_modified = wxDateTime(row.file1_modified.GetValue() + 1);
    EXPECT_EQ(Identical(), 1);
    // Side 1 now stands at 503 ms and side 2 at 504 ms past the second; neither is a whole second,
    // so the 1 ms counts.
    row.file1_modified = wxDateTime(row.file1_modified.GetValue() + 503);
    row.file2_modified = wxDateTime(row.file1_modified.GetValue() + 1);
    EXPECT_EQ(Identical(), 0);
    session.View().SetIgnoreTimestampDifferences(1);
    EXPECT_EQ(Identical(), 1);
    // Full: the bytes decide; sizes that differ are not read at all.
    row.file2_modified = row.file1_modified;
    session.View().SetFMSCompareMode(kFMSFull);
    EXPECT_EQ(Identical(), 0);
    // The row now claims 4 bytes for a file of 3. Had side 2 been opened and checked against the
    // row, its error would be set; that it stays 0 shows the sizes ended the compare first.
    row.file2_filesize = 4;
    EXPECT_EQ(Identical(), 0);
    EXPECT_EQ(row.btError2, 0);
    // Checksum texts, when both sides have one, decide whatever the sizes and times.
    vd::folderrow::CrcSlot(&row, 1) = DupWideText(L"AB12");
    vd::folderrow::CrcSlot(&row, 2) = DupWideText(L"AB12");
    // The sizes are still 3 and 4 and the bytes differ, yet equal texts give 1.
    EXPECT_EQ(Identical(1), 1);
    EXPECT_EQ(Identical(0), 0) << "without the checksum mode the texts are not looked at";
}

TEST_F(IdentityFixture, EmptyFilesAreTheSameWithoutBeingOpened)
{
    session.View().SetFMSCompareMode(kFMSFull);
    Pair("", "");
    // With the files gone, any attempt to open them would end in an error and 0; the answer 1 can
    // come from the two zero sizes alone.
    std::filesystem::remove(dir / "1/f");
    std::filesystem::remove(dir / "2/f");
    EXPECT_EQ(Identical(), 1);
}

TEST_F(IdentityFixture, FileThatChangedSinceTheScanGetsNoVerdict)
{
    session.View().SetFMSCompareMode(kFMSFull);
    Pair("same", "same");
    EXPECT_EQ(Identical(), 1);
    // The row keeps the old time, 30 seconds earlier, which is the one sign of the change, as both
    // contents are 4 bytes long.
    vdtest::WriteTree(dir / "2", {{"f", "diff", 30}}); // same size, rewritten after the scan
    EXPECT_EQ(Identical(), 0);
    EXPECT_EQ(row.btError2, fs::kScanChanged);
    // Starts as true so that the false expected below must have been written by CompareFiles.
    bool identicalOut = true;
    const std::uint64_t bits = list.CompareFiles(&folder, &row, true, true, false, 0, identicalOut, false, nullptr);
    EXPECT_FALSE(identicalOut);
    EXPECT_TRUE(bits & Bit(18)) << "shown as present, not compared";
    EXPECT_FALSE(bits & (Bit(9) | Bit(12) | Bit(27)));
}

// A side that cannot be opened at the compare says why: gone since the scan, or there but no file to read (a pipe
// put in its place is not waited on).
TEST_F(IdentityFixture, ASideThatCannotBeOpenedSaysWhetherItIsGone)
{
    session.View().SetFMSCompareMode(kFMSFull);
    const struct {
        const char* name;
        void (*spoil)(const std::filesystem::path& file);
        unsigned char error;
    } cases[] = {{"deleted", [](const std::filesystem::path& f) { std::filesystem::remove(f); }, fs::kScanVanished},
                 {"a pipe in its place",
                  [](const std::filesystem::path& f) {
                      std::filesystem::remove(f);
                      // ASSERT_EQ returns from the lambda, not from the test; if mkfifo fails, the
                      // loop goes on and the failure is still recorded.
                      ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0);
                  },
                  fs::kScanUnreadable}};
    for (const auto& c : cases) {
        for (int side : {1, 2}) {
            SCOPED_TRACE(std::string(c.name) + " on side " + std::to_string(side));
            for (wchar_t* p : {row.ptsFileName1, row.ptsFileName2})
                std::free(p);
            // Clears the errors of the round before as well, which the check of the untouched side
            // relies on. The names are freed first, as their pointers are lost here.
            row = {};
            for (const char* d : {"1/f", "2/f"})
                std::filesystem::remove(dir / d); // a pipe left by the case before would hold the writing
            Pair("same", "same");
            c.spoil(dir / std::to_string(side) / "f");
            EXPECT_EQ(Identical(), 0);
            EXPECT_EQ(Error(&row, side), c.error);
            // 3 - side is the other side: 2 for 1, and 1 for 2.
            EXPECT_EQ(Error(&row, 3 - side), 0);
            bool identicalOut = true;
            const std::uint64_t bits = list.CompareFiles(&folder, &row, true, true, false, 0, identicalOut, false, nullptr);
            EXPECT_FALSE(identicalOut);
            EXPECT_TRUE(bits & Bit(18)) << "shown as present, not compared";
        }
    }
}

TEST_F(IdentityFixture, PresenceAndPairBits)
{
    session.View().SetFMSCompareMode(kFMSBasic);
    Pair("abc", "abc", 10, 20);
    bool identical = false;
    // The three flags after the row say which sides are present, giving bits 0, 1 and 2. Bit 25
    // joins them here and for sides 1 and 2, but not for a side on its own, as the next check
    // shows.
    EXPECT_EQ(list.CompareFiles(&folder, &row, true, false, true, 0, identical, false, nullptr),
              Bit(0) | Bit(2) | Bit(25)) << "sides 1 and 3 without 2 are not compared";
    EXPECT_EQ(list.CompareFiles(&folder, &row, false, true, false, 0, identical, false, nullptr), Bit(1));
    const std::uint64_t newer2 = list.CompareFiles(&folder, &row, true, true, false, 0, identical, false, nullptr);
    EXPECT_EQ(newer2, Bit(0) | Bit(1) | Bit(25) | Bit(4) | Bit(6)) << "side 2 newer, side 1 older";
    EXPECT_FALSE(identical);
    EXPECT_EQ(list.CompareFiles(&folder, &row, true, true, false, 0, identical, true, nullptr),
              Bit(0) | Bit(1) | Bit(25)) << "listed without a compare";
    session.View().SetIgnoreTimestampDifferences(1);
    // The times still differ by 10 seconds but are ignored now, so sizes 3 and 4 decide, and the
    // newer and older bits 4 and 6 give way to 27 and 28.
    row.file2_filesize = 4;
    EXPECT_EQ(list.CompareFiles(&folder, &row, true, true, false, 0, identical, false, nullptr),
              Bit(0) | Bit(1) | Bit(25) | Bit(27) | Bit(28)) << "content different, times ignored";
}

TEST(FilePairText, IgnoreOptionsDecideAndUnreadableFilesAreNotCompared)
{
    vdtest::TempDir dir;
    dir.write("a", "one\ntwo\n");
    dir.write("b", "one\n  two\n");
    dir.write("e1", "");
    dir.write("e2", "");
    // The explicit length 3 keeps the zero byte and what follows; from the literal alone the
    // string would end after its first byte.
    dir.write("bin", std::string("\x01\x00\x02", 3));
    const wxString a = (dir / "a").string(), b = (dir / "b").string();
    stTMSIgnoreOptions strict, spaces;
    spaces.m_bIgnoreWSpace = 1;
    // The answers are 3 for the same, 0 for different and -1 for not compared, so a caller must
    // not take every non-zero value for a match.
    EXPECT_EQ(vd::CompareTextFilePair(a, b, strict, nullptr), 0);
    EXPECT_EQ(vd::CompareTextFilePair(a, b, spaces, nullptr), 3);
    EXPECT_EQ(vd::CompareTextFilePair((dir / "e1").string(), (dir / "e2").string(), strict, nullptr), 3);
    EXPECT_EQ(vd::CompareTextFilePair((dir / "e1").string(), a, strict, nullptr), 0);
    EXPECT_EQ(vd::CompareTextFilePair(a, (dir / "e2").string(), strict, nullptr), 0);
    EXPECT_EQ(vd::CompareTextFilePair(a, (dir / "missing").string(), strict, nullptr), -1);
    std::atomic<bool> stop{true};
    // The same pair and options gave 3 above; the stop flag turns that into -1, not into a
    // difference.
    EXPECT_EQ(vd::CompareTextFilePair(a, b, spaces, &stop), -1);
    EXPECT_EQ(vd::DetectPlainTextFile(a), 1);
    EXPECT_EQ(vd::DetectPlainTextFile((dir / "bin").string()), 2);
    EXPECT_EQ(vd::DetectPlainTextFile((dir / "missing").string()), -1);
}

} // namespace
