// Whole-file and windowed maps on real files: size limits per session mode, empty files, windows, read-only access.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <wx/defs.h>

#include "support/RecordingPrompt.h"
#include "support/StubSession.h"
#include "foundation/files/WholeFileMap.h"
#include "foundation/files/WindowedFileMap.h"
#include "foundation/services/Prompt.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

constexpr std::uint64_t MiB = 1024 * 1024;

// A file of the given size whose blocks are never written (a hole), so huge sizes cost no disk.
fs::path SparseFile(const vdtest::TempDir& dir, const std::string& name, std::uint64_t size)
{
    // Growing an empty file leaves a hole that reads as zeros but counts in full towards the file
    // size, which is what the limits and the tests on large files need.
    const fs::path p = dir.write(name, "");
    fs::resize_file(p, size);
    return p;
}

// Byte i of the patterned test files: not periodic in 4 KiB or 64 KiB, so a wrong window shows.
unsigned char PatternByte(std::uint64_t i) { return static_cast<unsigned char>((i * 7 + i / 251) & 0xFF); }

// The whole pattern is built in memory first, so this is for files of moderate size only.
fs::path PatternFile(const vdtest::TempDir& dir, const std::string& name, std::uint64_t size)
{
    std::string bytes(size, '\0');
    for (std::uint64_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(PatternByte(i));
    return dir.write(name, bytes);
}

// The permission letters ("r--s") of the mapping that holds an address, from the process's own map list.
std::string MappingPermissions(const void* address)
{
    // A line of the list starts with a range and its permissions, such as 7f00-7f10 r--s, with
    // both addresses in hex and without a prefix.
    const auto where = reinterpret_cast<std::uintptr_t>(address);
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        std::istringstream in(line);
        std::string range, perms;
        in >> range >> perms;
        const auto dash = range.find('-');
        const auto from = std::stoull(range.substr(0, dash), nullptr, 16);
        const auto to = std::stoull(range.substr(dash + 1), nullptr, 16);
        // The end of a range is not part of it: an address equal to it belongs to the next
        // mapping.
        if (where >= from && where < to)
            return perms;
    }
    // An address in no mapping gives an empty text, which never equals the permissions a test
    // expects.
    return "";
}

// O_RDONLY is zero on Linux, so it can't be tested as a bit: the access bits are cut out and
// compared as a whole. A closed descriptor makes fcntl return -1, which doesn't pass for read-only
// either.
int AccessMode(int fd) { return ::fcntl(fd, F_GETFL) & O_ACCMODE; }

} // namespace

TEST(MapFile, SizeLimitsFollowTheSessionMode)
{
    vdtest::TempDir dir;
    const fs::path f150 = SparseFile(dir, "150", 150 * MiB);
    const fs::path f250 = SparseFile(dir, "250", 250 * MiB);
    const fs::path f100 = SparseFile(dir, "100", 100 * MiB);
    const fs::path f100p = SparseFile(dir, "100p", 100 * MiB + 1);
    const fs::path f200 = SparseFile(dir, "200", 200 * MiB);
    struct Row {
        const char* name;
        int mode;
        bool textLite;
        fs::path file;
        int expected;
    };
    // The limits include their own value: text and table sessions take 100 MiB but not one byte
    // more, and fast binary takes 200 MiB. Light text brings the 100 MiB limit to a folder
    // session, yet leaves fast binary at its own. The folder session takes even the 250 MiB file.
    const Row rows[] = {
        {"text refuses 150 MiB", VD_MODE_TEXT, false, f150, vdxMapFile::kTooLargeToMap},
        {"three-way text refuses 150 MiB", VD_MODE_TEXT_3WAY, false, f150, vdxMapFile::kTooLargeToMap},
        {"table refuses 150 MiB", VD_MODE_TABLE, false, f150, vdxMapFile::kTooLargeToMap},
        {"text maps exactly 100 MiB", VD_MODE_TEXT, false, f100, 1},
        {"text refuses one byte over 100 MiB", VD_MODE_TEXT, false, f100p, vdxMapFile::kTooLargeToMap},
        {"smart binary maps 150 MiB", VD_MODE_BINARY_SMART, false, f150, 1},
        {"folder session maps 250 MiB", VD_MODE_FOLDER, false, f250, 1},
        {"light text refuses 150 MiB in any mode", VD_MODE_FOLDER, true, f150, vdxMapFile::kTooLargeToMap},
        {"fast binary maps 150 MiB", VD_MODE_BINARY_FAST, false, f150, 1},
        {"fast binary maps exactly 200 MiB", VD_MODE_BINARY_FAST, false, f200, 1},
        {"fast binary refuses 250 MiB", VD_MODE_BINARY_FAST, false, f250, vdxMapFile::kTooLargeToMap},
        {"light text does not tighten fast binary", VD_MODE_BINARY_FAST, true, f150, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        StubSession session(row.mode, row.textLite);
        vdxMapFile map(&session, row.file.wstring().c_str());
        EXPECT_EQ(map.Map(true), row.expected);
        if (row.expected == 1) {
            EXPECT_TRUE(map.is_mapped());
            std::uint64_t length = 0, read = 0;
            // The file is mapped as a whole, so the bytes available equal the file length; only
            // the windowed map returns less.
            EXPECT_NE(map.GetBuffer(&length, nullptr, &read, 0), nullptr);
            EXPECT_EQ(length, fs::file_size(row.file));
            EXPECT_EQ(read, length);
        } else {
            EXPECT_FALSE(map.is_mapped());
            EXPECT_EQ(map.m_hFile, -1) << "a refused file keeps no descriptor";
        }
    }
}

TEST(MapFile, EmptyFileOpensWithoutMapping)
{
    vdtest::TempDir dir;
    const fs::path empty = dir.write("empty", "");
    StubSession session;

    vdxMapFile map(&session, empty.wstring().c_str());
    std::uint64_t length = 0;
    EXPECT_EQ(map.GetBuffer(&length, nullptr, nullptr, 0), nullptr);
    EXPECT_EQ(length, ~std::uint64_t{0}) << "not known yet";
    EXPECT_EQ(map.Map(true), 1);
    // A mapping of zero bytes is refused by the system, so an empty file counts as a success
    // without a mapping. m_ZeroSize tells this apart from a file not opened yet.
    EXPECT_FALSE(map.is_mapped());
    EXPECT_EQ(map.m_ZeroSize, 1);
    EXPECT_EQ(map.GetBuffer(&length, nullptr, nullptr, 0), nullptr);
    EXPECT_EQ(length, 0u);
    map.Unmap();
    EXPECT_EQ(map.m_hFile, -1);
    // After unmapping, the value is 2 and not 1, so an empty file that was let go differs from one
    // that is open.
    EXPECT_EQ(map.m_ZeroSize, 2);

    vdxMapFileNew windowed;
    ASSERT_EQ(windowed.Init(empty.wstring().c_str(), true), 1);
    // Unlike the whole-file map, the windowed one reports an empty file as mapped, and it hands
    // out a buffer of zeros where the other gives null.
    EXPECT_TRUE(windowed.is_mapped());
    std::uint64_t item = 0, read = 99;
    // The 99 here and in read shows that the zeros expected below were really written by the call.
    length = 99;
    const unsigned char* buffer = windowed.GetBuffer(&length, &item, &read, 0, 1, 0, nullptr);
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(length, 0u);
    EXPECT_EQ(read, 0u);
    EXPECT_EQ(buffer[0], 0);
    // A failed read must leave the caller's byte as it was.
    unsigned char byte = 0x55;
    EXPECT_FALSE(windowed.ReadByte(byte, 0));
    EXPECT_EQ(byte, 0x55);
}

TEST(MapFile, FailuresAreResults)
{
    vdtest::TempDir dir;
    const fs::path file = dir.write("a.txt", "abc");
    StubSession session;

    // A missing session, a missing file and a folder all come back as 0, so a caller has to look
    // at the result before it asks for the buffer.
    vdxMapFile noSession(nullptr, file.wstring().c_str());
    EXPECT_EQ(noSession.Map(true), 0);
    vdxMapFile missing(&session, (dir / "missing").wstring().c_str());
    EXPECT_EQ(missing.Map(true), 0);
    vdxMapFile folder(&session, dir.path().wstring().c_str());
    EXPECT_EQ(folder.Map(true), 0);
    // A FIFO must be refused, not opened: opening it for reading would wait for a writer forever.
    const fs::path fifo = dir / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    vdxMapFile pipe(&session, fifo.wstring().c_str());
    EXPECT_EQ(pipe.Map(true), 0);
    vdxMapFileNew windowedPipe;
    EXPECT_EQ(windowedPipe.Init(fifo.wstring().c_str(), true), 0);
    EXPECT_EQ(windowedPipe.Init(nullptr, true), 0);

    vdxMapFileNew closed;
    std::uint64_t length = 0;
    // A map that was never opened gives null and a length with all bits set, so its length can't
    // be mistaken for that of an empty file.
    EXPECT_EQ(closed.GetBuffer(&length, nullptr, nullptr, 0, 0, 0, nullptr), nullptr);
    EXPECT_EQ(length, ~std::uint64_t{0});
}

TEST(MapFile, LongPathIsCutAndRetargetingMapsTheNewFile)
{
    StubSession session;
    const std::wstring longPath(5000, L'x');
    vdxMapFile map(&session, longPath.c_str());
    // Names are cut to 4095 characters, and the cut name leads to no file, so mapping fails.
    EXPECT_EQ(std::wstring(map.GetFileName()).size(), 4095u);
    EXPECT_EQ(map.Map(true), 0);

    vdtest::TempDir dir;
    const fs::path a = dir.write("a", "first");
    const fs::path b = dir.write("b", "second file");
    // The object can be used again after a failed attempt: setting a new name is enough, followed
    // by a new call to Map.
    map.ResetMapData(a.wstring().c_str());
    ASSERT_EQ(map.Map(true), 1);
    std::uint64_t length = 0;
    const unsigned char* content = map.GetBuffer(&length, nullptr, nullptr, 0);
    // The text is built with its length because mapped file content has no closing zero.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(content), length), "first");
    // Setting the name releases the old mapping, so the content pointer from the first file must
    // not be read after this line and is fetched again below.
    map.ResetMapData(b.wstring().c_str());
    EXPECT_FALSE(map.is_mapped());
    ASSERT_EQ(map.Map(true), 1);
    content = map.GetBuffer(&length, nullptr, nullptr, 0);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(content), length), "second file");

    vdxMapFileNew windowed;
    ASSERT_EQ(windowed.Init(longPath.c_str(), true), 0);
    EXPECT_EQ(std::wstring(windowed.GetFileName()).size(), 4095u);
}

// Whatever the caller wishes, a compared file must never be reachable for writing through its map.
TEST(MapFile, MapsAreReadOnlyWhateverTheWish)
{
    vdtest::TempDir dir;
    // The file is long enough for the window read at 70,000 and for the byte read at 200,000
    // below.
    const fs::path writable = PatternFile(dir, "w.bin", 300'000);
    StubSession session;
    for (const mode_t mode : {mode_t{0600}, mode_t{0200}, mode_t{0644}}) {
        SCOPED_TRACE(mode);
        if (mode == 0200 && ::geteuid() != 0)
            continue; // only the superuser can read a file that grants no read permission
        fs::permissions(writable, static_cast<fs::perms>(mode));

        vdxMapFile map(&session, writable.wstring().c_str());
        ASSERT_EQ(map.Map(true), 1);
        EXPECT_EQ(AccessMode(map.m_hFile), O_RDONLY);
        EXPECT_FALSE(map.m_bAutoReadWrite);
        // The letters mean readable, not writable, not executable and shared, which is checked on
        // the live mapping and not on what the object says of itself.
        EXPECT_EQ(MappingPermissions(map.m_lpContent), "r--s");

        vdxMapFileNew windowed;
        ASSERT_EQ(windowed.Init(writable.wstring().c_str(), true), 1);
        EXPECT_EQ(AccessMode(windowed.fileFD), O_RDONLY);
        std::uint64_t item = 70'000;
        // Nothing is mapped until a window is read, so this call has to come before the
        // permissions are looked up.
        ASSERT_NE(windowed.GetBuffer(nullptr, &item, nullptr, 0, 1, 0, nullptr), nullptr);
        EXPECT_EQ(MappingPermissions(windowed.m_lpContent), "r--s");
        unsigned char byte = 0;
        ASSERT_TRUE(windowed.ReadByte(byte, 200'000));
        // Single bytes are read through a mapping of their own, apart from the one behind
        // GetBuffer, so each needs its own check.
        EXPECT_EQ(MappingPermissions(windowed.filebuffer), "r--s");
    }
}

TEST(MapFileNew, WindowArithmetic)
{
    struct Row {
        const char* name;
        std::uint64_t item, page;
        int bin, pair, split;
        std::uint64_t start, inWindow, size;
        bool moved;
    };
    // The start is the offset rounded down to a page, and the item is what remains: 5000 gives
    // 4096 and 904. A pair doubles the size. A binary item is a row of 16 bytes, so row 300 is
    // offset 4800. With split set, a pair must start on an even page: 5000 lies on page 1, so the
    // window moves back to 0 and the item stays 5000, while 9000 lies on page 2 and doesn't move.
    const Row rows[] = {
        {"text pair read at 5000", 5000, 4096, 0, 1, 0, 4096, 904, 8192, false},
        {"binary row 300 is offset 4800", 300, 4096, 1, 0, 0, 4096, 704, 4096, false},
        {"split pair on an odd page moves one page back", 5000, 4096, 0, 1, 1, 0, 5000, 8192, true},
        {"split pair on an even page stays", 9000, 4096, 0, 1, 1, 8192, 808, 8192, false},
        {"single window at a page boundary", 8192, 4096, 0, 0, 0, 8192, 0, 4096, false},
        {"offset 0", 0, 4096, 0, 1, 0, 0, 0, 8192, false},
        {"64 KiB pages, pair", 200'000, 65'536, 0, 1, 0, 196'608, 3392, 131'072, false},
        {"64 KiB pages, binary row", 5000, 65'536, 1, 0, 0, 65'536, 14'464, 65'536, false},
        {"offset beyond 4 GiB", (std::uint64_t{5} << 32) + 10, 4096, 0, 1, 0, std::uint64_t{5} << 32, 10, 8192,
         false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const vdxMapWindow w = vdxMapFileNew::WindowFor(row.item, row.page, row.bin, row.pair, row.split);
        EXPECT_EQ(w.start, row.start);
        EXPECT_EQ(w.item, row.inWindow);
        EXPECT_EQ(w.size, row.size);
        EXPECT_EQ(w.split, row.moved);
        // Every byte of the window must fit the private buffer, whatever the page size.
        EXPECT_GE(vdxMapFileNew::BufferCapacityFor(row.page), w.size);
    }
    // With small pages the capacity is well above the 8192 bytes a pair needs.
    EXPECT_EQ(vdxMapFileNew::BufferCapacityFor(4096), 65'536u);

    vdxMapFileNew map;
    std::uint64_t top = 0, item = 5000;
    int changed = 0;
    // With either pointer null, the result is 0.
    EXPECT_EQ(map.GetStartAndItem(0, changed, nullptr, &item, 1, 0), 0u);
    EXPECT_EQ(map.GetStartAndItem(0, changed, &top, nullptr, 1, 0), 0u);
    EXPECT_GE(map.BufferCapacity(), 2 * static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE)));
}

TEST(MapFileNew, BufferHoldsTheRequestedWindow)
{
    const std::uint64_t page = static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
    vdtest::TempDir dir;
    // Three and a half pages make the last page a short one. With 4096-byte pages the size is
    // 14,336, and the pair read at 2 * page + 5 starts at 8192 and gets 6144 bytes.
    const std::uint64_t size = 3 * page + page / 2;
    const fs::path file = PatternFile(dir, "p.bin", size);
    vdxMapFileNew map;
    ASSERT_EQ(map.Init(file.wstring().c_str(), true), 1);
    EXPECT_EQ(map.m_lpContent, nullptr) << "nothing is mapped until read";

    // A pair window over the last page and a half: cut at the end of the file, zeros after it.
    std::uint64_t item = 2 * page + 5, length = 0, read = 0;
    const unsigned char* buffer = map.GetBuffer(&length, &item, &read, 0, 1, 0, nullptr);
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(length, size);
    EXPECT_EQ(item, 5u);
    EXPECT_EQ(read, page + page / 2);
    for (std::uint64_t i = 0; i < read; ++i)
        ASSERT_EQ(buffer[i], PatternByte(2 * page + i)) << i;
    // The zeros must reach through the extra tail behind the capacity, so code that reads a little
    // past the window finds no old bytes.
    for (std::uint64_t i = read; i < map.BufferCapacity() + vdxMapFileNew::kBufferTail; ++i)
        ASSERT_EQ(buffer[i], 0) << i;

    // A single window whose page lies beyond the end keeps the current window; the item is still
    // measured from the page asked for.
    item = 0;
    map.GetBuffer(nullptr, &item, &read, 0, 0, 0, nullptr);
    // The old pointer is used on purpose: all windows share one private buffer, so each call
    // overwrites what an earlier call returned.
    EXPECT_EQ(buffer[1], PatternByte(1));
    item = 5 * page + 808;
    const unsigned char* same = map.GetBuffer(&length, &item, &read, 0, 0, 0, nullptr);
    EXPECT_EQ(same, buffer);
    EXPECT_EQ(item, 808u);
    // The window was not replaced, so the count is still that of the page read before.
    EXPECT_EQ(read, page);
    EXPECT_EQ(buffer[1], PatternByte(1));

    // Binary rows: row r is at offset 16 r.
    item = (page + 32) / 16;
    map.GetBuffer(nullptr, &item, &read, 1, 0, 0, nullptr);
    EXPECT_EQ(item, 32u);
    EXPECT_EQ(buffer[32], PatternByte(page + 32));

    std::int64_t available = 99;
    map.GetBuffer(nullptr, nullptr, nullptr, 0, 0, 0, &available);
    EXPECT_EQ(available, 0);
    EXPECT_EQ(buffer[7], PatternByte(7)) << "no item means offset 0";

    // Closing puts the object back to the state before Init: no mapping, no buffer and a length
    // that is not known.
    ASSERT_EQ(map.Close(), 1);
    EXPECT_FALSE(map.is_mapped());
    EXPECT_EQ(map.m_lpContent, nullptr);
    EXPECT_EQ(map.GetBuffer(&length, nullptr, nullptr, 0, 0, 0, nullptr), nullptr);
    EXPECT_EQ(length, ~std::uint64_t{0});
}

// Windows come out of a larger mapping that moves as reads go on; whichever way the reads jump, each
// window holds its own bytes and zeros after them, never bytes of an earlier, longer window.
TEST(MapFileNew, WindowsAcrossMappedChunksHoldTheirOwnBytes)
{
    const std::uint64_t page = static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
    const std::uint64_t chunk = 16ull << 20;
    vdtest::TempDir dir;
    // The file goes a little over three pages beyond the first 16 MiB and ends in a piece of 100
    // bytes, so windows can end at the chunk border, cross it and be cut short.
    const std::uint64_t size = chunk + 3 * page + 100;
    const fs::path file = PatternFile(dir, "chunks.bin", size);
    vdxMapFileNew map;
    ASSERT_EQ(map.Init(file.wstring().c_str(), true), 1);
    struct Row {
        const char* name;
        std::uint64_t offset;
        // The order of the rows matters. The short window, with only 100 bytes, comes after full
        // pairs and leaves much to clear, and the next row jumps back to a full page in the middle
        // of the first chunk.
        int pair;
    } rows[] = {
        {"start", 5, 1},
        {"last pair inside the first chunk", chunk - 2 * page + 1, 1},
        {"pair across the chunk end", chunk - page + 7, 1},
        {"past the chunk", chunk + page, 1},
        {"back to the start", 0, 1},
        {"short last window", size - 10, 1},
        {"single page after a short window", chunk / 2, 0},
        {"single page at the very end", size - 1, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::uint64_t item = row.offset, read = 0;
        const unsigned char* buffer = map.GetBuffer(nullptr, &item, &read, 0, row.pair, 0, nullptr);
        ASSERT_NE(buffer, nullptr);
        // The call has turned the item into an index within the window, so the difference is the
        // offset at which the window starts.
        const std::uint64_t start = row.offset - item;
        ASSERT_EQ(read, std::min((row.pair ? 2 : 1) * page, size - start));
        for (std::uint64_t i = 0; i < read; ++i)
            ASSERT_EQ(buffer[i], PatternByte(start + i)) << i;
        // Bytes left over from a longer window before this one would show here.
        for (std::uint64_t i = read; i < map.BufferCapacity() + vdxMapFileNew::kBufferTail; ++i)
            ASSERT_EQ(buffer[i], 0) << i;
        EXPECT_EQ(MappingPermissions(map.m_lpContent), "r--s");
    }
}

TEST(MapFileNew, ByteWindowMovesOncePer64KiB)
{
    vdtest::TempDir dir;
    const std::uint64_t size = 200'000;
    const fs::path file = PatternFile(dir, "b.bin", size);
    vdxMapFileNew map;
    ASSERT_EQ(map.Init(file.wstring().c_str(), true), 1);
    EXPECT_EQ(map.GetSize(), size);

    unsigned char byte = 0;
    ASSERT_TRUE(map.ReadByte(byte, 98'304));
    EXPECT_EQ(byte, PatternByte(98'304));
    // The window starts on a multiple of 64 KiB and covers 128 KiB, here 65,536 up to 196,608. A
    // read at 98,304 lies 32 KiB inside it.
    EXPECT_EQ(map.mappedoffset, 65'536u);
    EXPECT_EQ(map.mappedlength, 131'072u);
    const unsigned char* window = map.filebuffer;
    for (std::uint64_t offset = 98'304; offset <= 163'839; offset += 4099) {
        ASSERT_TRUE(map.ReadByte(byte, offset));
        ASSERT_EQ(byte, PatternByte(offset));
    }
    // The steps of 4099 end at 159,789, so the last offset that keeps the window is read by
    // itself.
    ASSERT_TRUE(map.ReadByte(byte, 163'839));
    EXPECT_EQ(map.filebuffer, window) << "reads in the middle part keep the window";

    // One byte further, 32 KiB before the end of the window, the window moves on by 64 KiB.
    ASSERT_TRUE(map.ReadByte(byte, 163'840));
    EXPECT_EQ(map.mappedoffset, 131'072u);
    // 200,000 less 131,072 leaves 68,928 bytes, so the window is shorter than its usual 128 KiB.
    EXPECT_EQ(map.mappedlength, size - 131'072) << "cut at the end of the file";
    // The pointer is shifted so that it takes offsets in the file as its index. It may be read
    // only at offsets the current window covers.
    const unsigned char* adjusted = map.get_adjusted_ptr(199'999);
    ASSERT_NE(adjusted, nullptr);
    EXPECT_EQ(adjusted[199'999], PatternByte(199'999));

    // Every byte, read in order, is the file's.
    for (std::uint64_t offset = 0; offset < size; ++offset) {
        ASSERT_TRUE(map.ReadByte(byte, offset));
        ASSERT_EQ(byte, PatternByte(offset)) << offset;
    }
    byte = 0x5A;
    // The size itself is the first offset past the end; the read fails and the byte keeps its
    // value.
    EXPECT_FALSE(map.ReadByte(byte, size));
    EXPECT_EQ(byte, 0x5A);

    // The move comes half a step late: 65,536 still belongs to the window at 0, and 98,304 is the
    // first offset served by the next one.
    EXPECT_EQ(vdxMapFileNew::ByteWindowStart(65'535, 65'536), 0u);
    EXPECT_EQ(vdxMapFileNew::ByteWindowStart(65'536, 65'536), 0u);
    EXPECT_EQ(vdxMapFileNew::ByteWindowStart(98'304, 65'536), 65'536u);
}

TEST(MapFileNew, SizeReportsAndWindowsAboveFourGiB)
{
    vdtest::TempDir dir;
    const std::uint64_t size = (std::uint64_t{5} << 30) + 3;
    const fs::path file = SparseFile(dir, "big", size);
    vdxMapFileNew map;
    ASSERT_EQ(map.Init(file.wstring().c_str(), true), 1);
    EXPECT_EQ(map.GetSize(), size);
    EXPECT_EQ(map.SizeAsInt64(), static_cast<std::int64_t>(size));
    // The int form keeps only the low 31 bits, so it is never negative but is wrong for large
    // files: 5 GiB + 3 gives 1,073,741,827.
    EXPECT_EQ(map.SizeAsInt(), static_cast<int>(size & 0x7FFFFFFF));
    // Windows far into the file map at their real offset.
    std::uint64_t item = size - 2, read = 0;
    const unsigned char* buffer = map.GetBuffer(nullptr, &item, &read, 0, 1, 0, nullptr);
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(buffer[item], 0);
    // The byte starts as 1 so that the zero read from the hole is seen to be written.
    unsigned char byte = 1;
    ASSERT_TRUE(map.ReadByte(byte, size - 1));
    EXPECT_EQ(byte, 0);
    EXPECT_EQ(map.mappedoffset % 65'536, 0u);
}

using vdtest::RecordingPrompt;

TEST(MapFile, ErrorMessagesNameTheSystemError)
{
    // The recorder takes the place of the message box and keeps the text, caption and style of the
    // last message, so each check below has to follow its own call.
    RecordingPrompt prompt;
    vdxMapFile::GetErrorMessage(75);
    EXPECT_EQ(prompt.caption, L"Veldane File Error!");
    EXPECT_EQ(prompt.style, wxOK | wxICON_ERROR);
    // The run of 42 blanks is part of the stored text and must stay as it is.
    EXPECT_EQ(prompt.message, L"The file size, in bytes or the number of blocks allocated to the file," +
                                  std::wstring(42, L' ') +
                                  L"or the file serial number cannot be represented correctly in the structure "
                                  L"pointed to by buf.");
    vdxMapFileNew::GetErrorMessage(13);
    EXPECT_NE(prompt.message.find(L"reading. \t\t\t\t\t\t  Or MAP_SHARED  was"), std::wstring::npos);
    vdxMapFileNew::GetErrorMessage(2);
    EXPECT_EQ(prompt.message, L"pathname points to an empty string or to the name of a file that does not exist.");
    // A number without a text of its own still brings up a message, with the usual caption and an
    // empty body.
    vdxMapFile::GetErrorMessage(999);
    EXPECT_EQ(prompt.message, L"");
    EXPECT_EQ(prompt.caption, L"Veldane File Error!");
    // The recorder is local to this test, so it is taken out of use before it goes away.
    vd::InstallPrompt(nullptr);
}
