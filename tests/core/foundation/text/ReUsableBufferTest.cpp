// Reusable buffers, cell values, cell measuring and temporary-file blocks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <wx/file.h>

#include "foundation/compare/CellData.h"
#include "foundation/encoding/LineTerminators.h"
#include "foundation/text/ReUsableBuffer.h"
#include "foundation/files/TempFileBlocks.h"
#include "support/TempDir.h"

using namespace korta_util;

namespace {
// Follows text through the storage helpers: growing buffers that are filled, appended to and
// trimmed, cells that own a copy of their text, and blocks written to temporary files and read
// back. The narrow and wide buffers go through similar steps because their lengths count different
// units, bytes and wide characters. Capacity and used length are separate values, and most buffer
// checks concern how one limits the other. The last test joins both sides by reading a file block
// straight into a buffer.
const unsigned char* Bytes(const char* s) { return reinterpret_cast<const unsigned char*>(s); }
}

TEST(ReUsableBuffer, GrowsByATenthAndNeverShrinks)
{
    CReUsableBufferA a;
    a.AllocateBuffer(100);
    EXPECT_EQ(a.GetAllocatedBufferLength(), 100u);
    a.CopyDataToBuffer(Bytes("abc"), 3);
    a.AllocateBuffer(200);
    // The first allocation is exact; growing adds a tenth to the request, so 200 gives 220.
    EXPECT_EQ(a.GetAllocatedBufferLength(), 220u);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(a.GetBuffer()), 3), "abc"); // contents kept
    a.CopyDataToBuffer(Bytes("abcdefghij"), 10);
    // A smaller request keeps the 220 but resets the used length from 10 to 0, so it also starts a
    // new fill.
    a.AllocateBuffer(50);
    EXPECT_EQ(a.GetAllocatedBufferLength(), 220u);
    EXPECT_EQ(a.GetBufferLength(), 0u);
    // Sets the used length outright, here raising it from 0 to 150. The capacity is the limit, so
    // the later 300 is ignored because it exceeds 220.
    a.DecreaseBufferLength(150);
    EXPECT_EQ(a.GetBufferLength(), 150u);
    a.DecreaseBufferLength(300);
    EXPECT_EQ(a.GetBufferLength(), 150u);
    // An index past the end is pulled back to 220, the capacity itself, one beyond the last
    // counted element.
    EXPECT_EQ(a.GetChar(5000), a.GetBuffer()[220]);
    // Ownership passes to the caller, who must release the memory with free; the buffer object is
    // left empty.
    unsigned char* taken = a.ReleaseBuffer();
    EXPECT_EQ(a.GetBuffer(), nullptr);
    EXPECT_EQ(a.GetAllocatedBufferLength(), 0u);
    std::free(taken);

    CReUsableBufferW w;
    w.AllocateBuffer(100);
    w.AllocateBuffer(200);
    w.CopyDataToBuffer(L"x\0y", 3, true);
    EXPECT_EQ(w.GetBufferC()[2], L'y'); // zeros copied verbatim
    EXPECT_EQ(w.GetBufferLength(), 3u);
}

TEST(ReUsableBuffer, AppendsStopShortOfTheCapacity)
{
    CReUsableBufferA a;
    a.AllocateBuffer(6, true);
    EXPECT_TRUE(a.AddDataToBuffer(Bytes("abc"), 3, true));
    // Three used plus three new makes 6, the whole capacity, which would leave no room for a
    // terminator. Two more make 5 and fit.
    EXPECT_FALSE(a.AddDataToBuffer(Bytes("def"), 3)); // would reach the capacity exactly
    EXPECT_TRUE(a.AddDataToBuffer(Bytes("de"), 2, true));
    EXPECT_EQ(std::string(reinterpret_cast<char*>(a.GetBuffer())), "abcde");
    CReUsableBufferW w;
    w.AllocateBuffer(8, true);
    EXPECT_TRUE(w.AddDataToBufferA(Bytes("gr\xc3\xbc"), 4, true));
    EXPECT_EQ(std::wstring(w.GetBufferC()), L"gr\u00fc");
    // Four UTF-8 bytes became three wide characters, and the length counts the characters.
    EXPECT_EQ(w.GetBufferLength(), 3u);
    EXPECT_FALSE(w.AddDataToBufferA(Bytes("\xff"), 0));
}

TEST(ReUsableBuffer, RemoveLineTerminators)
{
    // The explicit length in the last row keeps the zero and the CR behind it; a plain literal
    // would end at the zero.
    struct Row { const char* name; std::string text; unsigned left; };
    const Row rows[] = {{"CR LF", "ab\r\n", 2}, {"none", "ab", 2}, {"only CR LF", "\r\n", 0},
                        {"zero between", std::string("ab\n\0\r", 5), 3}};
    for (const Row& r : rows) {
        CReUsableBufferA a;
        a.AllocateBuffer(16, true);
        a.CopyDataToBuffer(Bytes(r.text.data()), static_cast<unsigned>(r.text.size()), true, true);
        EXPECT_EQ(a.RemoveLT(), r.left) << r.name;
        CReUsableBufferW w;
        w.AllocateBuffer(16, true);
        // Widening byte by byte is enough, since the rows hold nothing beyond ASCII.
        std::wstring wide(r.text.begin(), r.text.end());
        w.CopyDataToBuffer(wide.data(), static_cast<unsigned>(wide.size()), true);
        EXPECT_EQ(w.RemoveLT(), r.left) << r.name;
    }
}

TEST(CellData, CopiesOwnTheirText)
{
    // At length 0 the wide cell holds a null pointer but the narrow one an empty string, so code
    // reading a wide cell must check the pointer first.
    CellDataW none(L"abc", 0);
    EXPECT_EQ(none.cellData_, nullptr);
    CellDataA empty("abc", 0);
    ASSERT_NE(empty.cellData_, nullptr);
    EXPECT_EQ(*empty.cellData_, 0);
    CellDataW w(L"ab\0cd", 4); // a copy stopping at an earlier zero is padded
    CellDataW copy = w;
    EXPECT_NE(copy.cellData_, w.cellData_);
    EXPECT_EQ(std::wstring(copy.cellData_), L"ab");
    // The length stays as given, 4, although the readable text ends after two characters.
    EXPECT_EQ(copy.cellDataLength_, 4);
    CellDataW fromUtf8;
    fromUtf8.InitWithAString("\xc3\xa9t\xc3\xa9", 5);
    EXPECT_EQ(std::wstring(fromUtf8.cellData_), L"\u00e9t\u00e9");
    // Here the length is that of the UTF-8 source, five bytes, not the three characters stored.
    EXPECT_EQ(fromUtf8.cellDataLength_, 5);
}

TEST(CellData, CellLengthInARow)
{
    // a ; b CR LF: offsets 0 and 2, the first cell ends with one delimiter.
    CellItem cells[2] = {{(0ULL << 16) | 1}, {2ULL << 16}};
    // The offset sits above bit 16 and the delimiter width below it. Cell 1 starts at 2 in a row
    // of 5 with a two-character line end: 5 - 2 - 2 = 1. Cell 0 runs to the next offset, 2, less
    // its delimiter unless that is asked for.
    TableRow row{kLineTermCRLF, 2, 5, cells};
    EXPECT_EQ(GetCellLength(row, 1, false), 1);
    EXPECT_EQ(GetCellLength(row, 0, false), 1);
    EXPECT_EQ(GetCellLength(row, 0, true), 2);
    EXPECT_EQ(GetCellLength(row, 2, true), 0);
    // 0xFFFF stands for an unknown row length, and the last cell has no next offset to measure by,
    // so the result is 0.
    TableRow unknown{0, 2, 0xFFFF, cells};
    EXPECT_EQ(GetCellLength(unknown, 1, true), 0);
    // The same mark as the next cell's offset leaves cell 0 without an end.
    CellItem noNext[2] = {{0}, {0xFFFFULL << 16}};
    TableRow gap{0, 2, 5, noNext};
    EXPECT_EQ(GetCellLength(gap, 0, true), 0);
    TableRow empty{0, 2, 5, nullptr};
    EXPECT_EQ(GetCellLength(empty, 0, true), 0);
}

TEST(TempFileBlocks, WriteAndReadBackWholeBlocks)
{
    vdtest::TempDir dir;
    wxFile file(dir.write("block.tmp", "").string(), wxFile::read_write);
    ASSERT_TRUE(file.IsOpened());
    EXPECT_TRUE(WriteToTempFile(&file, Bytes("hello"), 5));
    EXPECT_TRUE(WriteToTempFile(&file, nullptr, 0));
    // The binary form refuses a length of zero, while the plain form above accepts it even with a
    // null pointer.
    EXPECT_FALSE(WriteToTempFileBinary(&file, Bytes("x"), 0));
    EXPECT_FALSE(WriteToTempFile(static_cast<wxFile*>(nullptr), Bytes("x"), 1));
    unsigned char buf[8] = {};
    unsigned long five = 5;
    // Writing left the position at 5, and no seek is made here: the last argument makes the read
    // begin at the start.
    EXPECT_TRUE(ReadFromTempFile(&file, buf, five, true));
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buf), 5), "hello");
    EXPECT_EQ(file.Tell(), 0); // left at the start
    unsigned long six = 6;
    EXPECT_FALSE(ReadFromTempFile(&file, buf, six, true)); // short read
    EXPECT_FALSE(ReadFromTempFileBinary(nullptr, buf, 1, false));

    CReUsableBufferA a;
    a.AllocateBuffer(3);
    // Asking for 10 bytes succeeds although the file has five, because the request is first cut to
    // the capacity of 3.
    EXPECT_TRUE(a.ReadFromTempFile(&file, 10, true)); // cut to the capacity
    EXPECT_EQ(std::string(reinterpret_cast<char*>(a.GetBuffer()), 3), "hel");
    EXPECT_EQ(a.GetBufferLength(), 3u);

    FILE* f = std::fopen((dir / "stdio.tmp").c_str(), "w+b");
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(WriteToTempFile(f, Bytes("abc"), 3));
    // With 0 as the last argument the read does not rewind, so the caller has to do it before each
    // one.
    std::rewind(f);
    unsigned long three = 3, four = 4;
    EXPECT_TRUE(ReadFromTempFile(f, buf, three, 0));
    std::rewind(f);
    EXPECT_FALSE(ReadFromTempFile(f, buf, four, 0));
    std::fclose(f);
}
