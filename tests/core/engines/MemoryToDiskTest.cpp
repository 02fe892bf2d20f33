// Disk-backed arrays: the slot file format, append-only growth, pre-sizing, the block cache and disk failures.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engines/MemoryToDisk.h"
#include "support/FileSizeLimit.h"
#include "support/TempDir.h"
#include "support/TempFolderSession.h"

namespace {

// Flushing first matters because values that were put may still sit in the block cache; the bytes
// read back are then the whole file.
std::string FileOf(CMemoryToDisk& array)
{
    EXPECT_TRUE(array.Flush());
    return vdtest::readBytes(std::filesystem::path(array.FileName()));
}

} // namespace

TEST(MemoryToDisk, IntArrayGrowsOnlyByAppending)
{
    vdtest::TempDir dir;
    TempFolderSession session(dir.path());
    CMemoryToDiskINT array(&session);
    ASSERT_TRUE(array.HasFile());
    int v = 7;
    // Slot 0 of an empty array is already past the end: Get returns 0 and still overwrites the
    // caller's value, so the 7 becomes 0.
    EXPECT_EQ(array.Get(0, &v), 0);
    EXPECT_EQ(v, 0);
    const int one = 1, two = -2;
    // Slots can only be appended at the current end. With nothing stored yet the end is slot 0, so
    // this Put to slot 1 is lost, and the same slot is accepted below once slot 0 exists.
    array.Put(&one, 1);
    EXPECT_EQ(array.FileSize(), 0u) << "a slot past the end is dropped";
    array.Put(&one, 0);
    array.Put(&two, 1);
    EXPECT_EQ(array.Get(1, &v), 1);
    EXPECT_EQ(v, -2);
    EXPECT_EQ(array.Get(2, &v), 0);
    // Each slot is four bytes, low byte first: 1 gives 01 00 00 00 and -2 gives FE FF FF FF. The
    // explicit length 8 is needed because the literal contains zero bytes, at which a plain C
    // string would end.
    EXPECT_EQ(FileOf(array), std::string("\x01\0\0\0\xFE\xFF\xFF\xFF", 8));
}

TEST(MemoryToDisk, CharArrayStoresBytesSignExtended)
{
    vdtest::TempDir dir;
    TempFolderSession session(dir.path());
    CMemoryToDiskCHAR array(&session);
    EXPECT_EQ(FileOf(array), std::string(4, '\0')) << "slot 0 is written at construction";
    char c = 5;
    EXPECT_EQ(array.Get(0, &c), 1);
    EXPECT_EQ(c, 0);
    EXPECT_EQ(array.Get(1, &c), 0) << "past the end";
    const char high = static_cast<char>(0x80), two = 2;
    // Slot 0 exists from construction, so appending starts at slot 1 here, unlike in the int
    // array.
    array.Put(&high, 1);
    array.Put(&two, 2);
    EXPECT_EQ(array.Get(1, &c), 1);
    EXPECT_EQ(static_cast<unsigned char>(c), 0x80);
    // The byte 0x80 is -128 as a signed char, so its slot holds 80 FF FF FF, while 2 is padded
    // with zeros. Three slots make 12 bytes.
    EXPECT_EQ(FileOf(array), std::string("\0\0\0\0\x80\xFF\xFF\xFF\x02\0\0\0", 12));
}

TEST(MemoryToDisk, ResetToZeroAllowsWritesInAnyOrderAfterTheFirstPut)
{
    vdtest::TempDir dir;
    TempFolderSession session(dir.path());
    CMemoryToDiskINT array(&session);
    // The argument counts bytes, not slots: 4000 bytes are the 1000 slots 0 to 999.
    array.ResetToZero(4000);
    int v = 1;
    EXPECT_EQ(array.Get(5, &v), 0) << "the recorded length waits for a Put";
    const int zero = 0;
    array.Put(&zero, 0);
    EXPECT_EQ(array.FileSize(), 4000u);
    // The last slot goes first, which an array that was not pre-sized would drop.
    for (int slot : {999, 3, 500}) {
        array.Put(&slot, static_cast<std::uint64_t>(slot));
        ASSERT_EQ(array.Get(static_cast<std::uint64_t>(slot), &v), 1);
        EXPECT_EQ(v, slot);
    }
    // Slot 1000 would begin at byte 4000, which is the file's size.
    EXPECT_EQ(array.Get(1000, &v), 0);
    EXPECT_EQ(FileOf(array).size(), 4000u);

    // Zeroing again overwrites what was written, and a longer file is not shortened.
    array.ResetToZero(2000);
    // 2000 bytes cover slots 0 to 499, so slot 3 is zeroed and slot 999 keeps its value.
    EXPECT_EQ(array.Get(3, &v), 1);
    EXPECT_EQ(v, 0);
    EXPECT_EQ(array.Get(999, &v), 1);
    EXPECT_EQ(v, 999);
    EXPECT_EQ(FileOf(array).size(), 4000u);
}

TEST(MemoryToDisk, ValuesSurviveTheBlockCacheAcrossManyBlocks)
{
    vdtest::TempDir dir;
    TempFolderSession session(dir.path());
    CMemoryToDiskINT ints(&session);
    CMemoryToDiskCHAR chars(&session);
    constexpr int kCount = 300000; // many more slots than the cache holds
    std::mt19937 rng(17);
    std::vector<int> expected(kCount);
    std::vector<char> expectedChars(kCount, 0);
    for (int i = 0; i < kCount; ++i) {
        expected[i] = static_cast<int>(rng());
        ints.Put(&expected[i], static_cast<std::uint64_t>(i));
        // The char array already wrote its slot 0 as zero, so that slot is left alone and its
        // expected value stays 0.
        if (i > 0) {
            expectedChars[i] = static_cast<char>(expected[i]);
            chars.Put(&expectedChars[i], static_cast<std::uint64_t>(i));
        }
    }
    // Random slots keep moving the access between distant blocks, so a changed block has to reach
    // the file before its place is reused. The expected value is updated with each write, so a
    // slot drawn twice must return its latest value.
    for (int k = 0; k < 20000; ++k) {
        const int i = static_cast<int>(rng() % kCount);
        int v = 0;
        char c = 0;
        ASSERT_EQ(ints.Get(static_cast<std::uint64_t>(i), &v), 1);
        ASSERT_EQ(v, expected[i]) << "slot " << i;
        ASSERT_EQ(chars.Get(static_cast<std::uint64_t>(i), &c), 1);
        ASSERT_EQ(c, expectedChars[i]) << "slot " << i;
        const int changed = -i;
        ints.Put(&changed, static_cast<std::uint64_t>(i));
        expected[i] = changed;
    }
    EXPECT_FALSE(ints.Failed());
    // Overwriting existing slots must not lengthen the file: 300000 slots of four bytes are
    // 1200000 bytes.
    EXPECT_EQ(FileOf(ints).size(), static_cast<std::size_t>(kCount) * 4);
}

TEST(MemoryToDisk, FullDiskMarksTheArrayFailed)
{
    vdtest::TempDir dir;
    TempFolderSession session(dir.path());
    CMemoryToDiskINT array(&session);
    {
        // 102400 bytes hold 25600 slots, far fewer than the 200000 written. The limit ends with
        // this scope, so the check after it shows that the failed state outlasts the full disk.
        vdtest::FileSizeLimit limit(100 * 1024);
        for (int i = 0; i < 200000; ++i)
            array.Put(&i, static_cast<std::uint64_t>(i));
        EXPECT_FALSE(array.Flush());
    }
    EXPECT_TRUE(array.Failed());

    CMemoryToDiskCHAR presized(&session);
    {
        vdtest::FileSizeLimit limit(4096);
        // No Put follows, so pre-sizing alone has to bring out the failure.
        presized.ResetToZero(1 << 20);
    }
    EXPECT_TRUE(presized.Failed());
}

TEST(MemoryToDisk, FilesGoAwayAndNoSessionMeansNoFile)
{
    vdtest::TempDir dir;
    TempFolderSession session(dir.path());
    {
        // The inner scope destroys both arrays while the session and directory still exist, so the
        // empty directory below is the work of their destructors.
        CMemoryToDiskINT ints(&session);
        CMemoryToDiskCHAR chars(&session);
        EXPECT_EQ(vdtest::Tree(dir.path()).size(), 2u);
    }
    EXPECT_TRUE(vdtest::Tree(dir.path()).empty());

    CMemoryToDiskCHAR none(nullptr);
    EXPECT_FALSE(none.HasFile());
    EXPECT_TRUE(none.Failed());
    const char one = 1;
    // The value put here is lost without a crash: slot 0 still reads 0, not 1. Starting c at 9
    // proves that Get stored that 0.
    none.Put(&one, 0);
    char c = 9;
    EXPECT_EQ(none.Get(0, &c), 1) << "slot 0 reads 0 without a file";
    EXPECT_EQ(c, 0);
    EXPECT_EQ(none.Get(1, &c), 0);
}
