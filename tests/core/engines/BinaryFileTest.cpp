// Binary file access: whole or windowed by size and mode, huge sparse files in bounded memory, and files
// that are missing, empty, not files, or change size while open.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engines/BinaryFile.h"
#include "foundation/compare/CompareMode.h"
#include "support/StubSession.h"
#include "support/TempDir.h"

namespace {

// Drives vdxBinaryFile over real files in a temporary directory, with a stub session supplying the
// compare mode. Open takes a flag that goes both ways: set, it asks for windowed access, and
// afterwards it tells whether that was chosen. Reading then goes through GetBuffer, which gives a
// pointer and the file's length. Where there is no pointer, the length tells the cases apart: 0
// for an empty file, this all-ones value for one that could not be opened or has changed size.
constexpr std::uint64_t kAllOnes = ~std::uint64_t{0};

// A file of `size` bytes that takes no disk: a hole, with `tail` written at its end.
std::filesystem::path Sparse(const vdtest::TempDir& dir, const std::string& name, std::uint64_t size,
                             const std::string& tail = "")
{
    const auto path = dir / name;
    // resize_file needs an existing file, so an empty one is created first.
    std::ofstream(path, std::ios::binary).close();
    // The hole stops short by the tail's length, so that appending the tail ends at exactly
    // `size`. The subtraction is unsigned, so `size` must be at least as long as the tail.
    std::filesystem::resize_file(path, size - tail.size());
    // Append mode keeps the hole; opening for plain output would cut the file back to nothing.
    std::ofstream(path, std::ios::binary | std::ios::app) << tail;
    return path;
}

// The peak of the whole process so far. It never falls, so a caller can only bound its growth
// between two calls. Linux reports ru_maxrss in KiB.
long PeakKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

TEST(BinaryFile, SizeAndModeChooseWholeOrWindowedAccess)
{
    vdtest::TempDir dir;
    const auto big = Sparse(dir, "big.bin", 314'572'800, "END");
    struct Case {
        int mode;
        int flagBefore;
        bool whole;
        int flagAfter;
    } const cases[] = {
        {VD_MODE_BINARY_FAST, 0, false, 1},  // beyond the fast session's whole-file limit
        {VD_MODE_BINARY_SMART, 0, true, 0},  // a smart compare always maps whole
        {VD_MODE_BINARY_SMART, 1, false, 1}, // unless the session already went windowed
    };
    for (const Case& c : cases) {
        StubSession session(c.mode);
        vdxBinaryFile file(&session, 1, big.wstring().c_str(), 1);
        // Open writes to the flag, so each case works on its own copy.
        int flag = c.flagBefore;
        ASSERT_TRUE(file.Open(&flag)) << c.mode;
        EXPECT_EQ(file.IsEntirelyMapped() != 0, c.whole) << c.mode;
        EXPECT_EQ(flag, c.flagAfter) << c.mode;
        EXPECT_TRUE(file.is_mapped());
        std::uint64_t length = 0;
        EXPECT_NE(file.GetBuffer(&length, nullptr, nullptr, 0, 0), nullptr);
        // The length is that of the whole file even when only a window of it is mapped.
        EXPECT_EQ(length, 314'572'800u) << c.mode;
        EXPECT_EQ(file.GetFilePath(), big.wstring());
    }
}

TEST(BinaryFile, WindowedRowsComeFromTheirPageAndReopeningWithTheFlagGoesWindowed)
{
    vdtest::TempDir dir;
    // 12388 bytes: three pages of 4 KiB and a fourth that is only partly filled.
    std::string bytes(3 * 4096 + 100, '\0');
    // The pattern repeats only after 256 bytes, so a row taken from a neighbouring place would not
    // match.
    for (std::size_t k = 0; k < bytes.size(); ++k)
        bytes[k] = static_cast<char>(k * 7);
    const auto path = dir.write("rows.bin", bytes);
    StubSession session(VD_MODE_BINARY_SMART);
    vdxBinaryFile file(&session, 2, path.wstring().c_str(), 1);
    int flag = 0;
    ASSERT_TRUE(file.Open(&flag));
    ASSERT_TRUE(file.IsEntirelyMapped());
    file.Close(0);
    EXPECT_FALSE(file.is_mapped());
    flag = 1;
    ASSERT_TRUE(file.Open(&flag));
    ASSERT_FALSE(file.IsEntirelyMapped());
    EXPECT_EQ(file.Size(), bytes.size());

    const auto page = static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
    // item goes in as a row number and comes back as that row's offset inside the returned window.
    std::uint64_t length = 0, item = 300, read = 0;
    const unsigned char* window = file.GetBuffer(&length, &item, &read, 0, 0);
    ASSERT_NE(window, nullptr);
    const std::uint64_t offset = 300 * 16;
    EXPECT_EQ(item, offset % page); // 704 with 4 KiB pages
    // With 4 KiB pages the row's page starts at 4096 and 8292 bytes follow, so a full 4096 are
    // read. With 16 KiB pages it would start at 0 and give the file's 12388.
    EXPECT_EQ(read, std::min<std::uint64_t>(page, bytes.size() - offset / page * page));
    EXPECT_EQ(length, bytes.size());
    for (int k = 0; k < 16; ++k)
        EXPECT_EQ(window[item + k], static_cast<unsigned char>(bytes[offset + k])) << k;
    unsigned char b = 0;
    file.ReadByte(b, bytes.size() - 1);
    EXPECT_EQ(b, static_cast<unsigned char>(bytes.back()));
}

TEST(BinaryFile, AFourGibibytePairJumpsToItsEndInBoundedMemory)
{
    vdtest::TempDir dir;
    // One more than 32 bits can hold, so a length or offset cut to 32 bits would show.
    const std::uint64_t size = 4ull << 30;
    const auto one = Sparse(dir, "one.bin", size, "last row of one");
    const auto two = Sparse(dir, "two.bin", size + 16, "last row of two!");
    StubSession session(VD_MODE_BINARY_FAST);
    const long before = PeakKiB();
    vdxBinaryFile file1(&session, 1, one.wstring().c_str(), 1), file2(&session, 2, two.wstring().c_str(), 1);
    int large = 0;
    ASSERT_TRUE(file1.Open(&large));
    ASSERT_TRUE(file2.Open(&large));
    EXPECT_FALSE(file1.IsEntirelyMapped());
    EXPECT_FALSE(file2.IsEntirelyMapped());
    for (auto [file, fileSize, tail] : {std::tuple{&file1, size, std::string("last row of one")},
                                        std::tuple{&file2, size + 16, std::string("last row of two!")}}) {
        // Both sizes are multiples of 16, so fileSize / 16 would name the row past the end; taking
        // one off first gives the last row.
        std::uint64_t length = 0, item = (fileSize - 1) / 16, read = 0;
        const unsigned char* window = file->GetBuffer(&length, &item, &read, 0, 0);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(length, fileSize);
        const std::uint64_t rowStart = (fileSize - 1) / 16 * 16;
        const std::string row(reinterpret_cast<const char*>(window) + item, fileSize - rowStart);
        // The first tail has 15 bytes and follows one zero byte of the hole, so only the end of
        // the row is compared.
        EXPECT_EQ(row.substr(row.size() - tail.size()), tail);
    }
    // Two windows and their chunks, not the files.
    EXPECT_LT(PeakKiB() - before, 64 * 1024);
}

TEST(BinaryFile, MissingEmptyAndNonFileInputsGiveAClearState)
{
    vdtest::TempDir dir;
    const auto empty = dir.write("empty.bin", "");
    std::filesystem::create_directory(dir / "folder");
    StubSession session(VD_MODE_BINARY_SMART);
    struct Case {
        std::filesystem::path path;
        bool opens;
        std::uint64_t length;
    } const cases[] = {
        {empty, true, 0},
        {dir / "missing.bin", false, kAllOnes},
        {dir / "folder", false, kAllOnes},
    };
    for (const Case& c : cases) {
        for (const int windowed : {0, 1}) {
            vdxBinaryFile file(&session, 1, c.path.wstring().c_str(), 1);
            int flag = windowed;
            EXPECT_EQ(file.Open(&flag) != 0, c.opens) << c.path << " windowed " << windowed;
            if (!windowed) {
                EXPECT_FALSE(file.is_mapped()) << c.path;
            }
            // A value no case expects, so a length that GetBuffer leaves untouched fails the
            // check.
            std::uint64_t length = 12345;
            EXPECT_EQ(file.GetBuffer(&length, nullptr, nullptr, 0, 0), nullptr) << c.path;
            EXPECT_EQ(length, c.length) << c.path << " windowed " << windowed;
            EXPECT_FALSE(file.HasChangedSize());
        }
    }
}

TEST(BinaryFile, AFileThatChangesSizeWhileOpenIsNoLongerRead)
{
    vdtest::TempDir dir;
    StubSession session(VD_MODE_BINARY_SMART);
    for (const int windowed : {0, 1}) {
        // Cut to nothing, cut short, and grown from 64 KiB to 1 MiB: growing counts as a change
        // too.
        for (const std::uint64_t newSize : {std::uint64_t{0}, std::uint64_t{100}, std::uint64_t{1} << 20}) {
            const auto path = dir.write("moving.bin", std::string(64 * 1024, 'x'));
            vdxBinaryFile file(&session, 1, path.wstring().c_str(), 1);
            int flag = windowed;
            ASSERT_TRUE(file.Open(&flag));
            std::uint64_t length = 0;
            ASSERT_NE(file.GetBuffer(&length, nullptr, nullptr, 0, 0), nullptr);
            std::filesystem::resize_file(path, newSize);
            EXPECT_TRUE(file.HasChangedSize()) << newSize;
            // Row 4000 starts at byte 64000, inside the original 65536 but past the end once the
            // file has shrunk. Touching a mapped page there would raise SIGBUS, so the call has to
            // refuse.
            std::uint64_t item = 4000;
            EXPECT_EQ(file.GetBuffer(&length, &item, nullptr, 0, 0), nullptr) << newSize;
            EXPECT_EQ(length, kAllOnes);
            // Opened again, the file is read at its new size.
            file.Close(0);
            flag = windowed;
            ASSERT_TRUE(file.Open(&flag));
            EXPECT_FALSE(file.HasChangedSize());
            // The pointer is not checked, since a new size of 0 gives none; the length holds for
            // all three sizes.
            file.GetBuffer(&length, nullptr, nullptr, 0, 0);
            EXPECT_EQ(length, newSize);
        }
    }
}
