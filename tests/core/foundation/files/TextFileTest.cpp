// The compared text file on real files: opening whole or windowed, line counting, paths, the line index.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>

#include "support/StubSession.h"
#include "foundation/services/AppServices.h"
#include "foundation/files/LineCountScanner.h"
#include "foundation/threads/ProgressData.h"
#include "foundation/files/TextFile.h"
#include "support/FileOpens.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

constexpr std::uint64_t kOneMiB = 1024 * 1024;

// Counts through the whole path a compare uses: a CTextFile without a session opens the file and
// feeds its bytes to the scanner.
std::uint64_t CountLines(const fs::path& file)
{
    CTextFile text(nullptr, 0, 1, file.wstring().c_str(), 1);
    return text.GetReadLinesCount(nullptr, nullptr, nullptr);
}

std::uint64_t ScanInOneGo(const std::string& bytes)
{
    vdLineCountScanner scanner;
    scanner.Feed(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    return scanner.Total();
}

// The hardest split for the scanner: whatever it must remember about a CR or a zero byte has to
// survive from one Feed to the next.
std::uint64_t ScanByteByByte(const std::string& bytes)
{
    vdLineCountScanner scanner;
    for (const char c : bytes)
        scanner.Feed(reinterpret_cast<const unsigned char*>(&c), 1);
    return scanner.Total();
}

} // namespace

TEST(TextFileLines, CountsEveryTerminatorKind)
{
    struct Row {
        const char* name;
        std::string bytes;
        std::uint64_t lines;
    };
    // A run of CRs, with or without an LF behind it, ends one line, and a zero byte between CR and
    // LF does not part them. Bytes after the last terminator count as one more line, even a single
    // zero: "a 0 LF 0" is 2.
    const Row rows[] = {
        {"empty", "", 0},
        {"unix, last line open", "a\nb", 2},
        {"unix, closed", "a\nb\n", 2},
        {"windows", "a\r\nb\r\n", 2},
        {"mac", "a\rb\r", 2},
        {"consecutive CRs end one line", "a\r\rb", 2},
        {"CR CR LF ends one line", "a\r\r\nb\n", 2},
        {"mixed terminators", "a\r\nb\nc\rd", 4},
        {"only terminators", "\n\n\r\n\r", 4},
        {"UTF-16LE CR LF", std::string("a\0\r\0\n\0b\0", 8), 2},
        {"UTF-16LE ending in a zero byte", std::string("a\0\n\0", 4), 2},
        {"UTF-16BE CR LF", std::string("\0a\0\r\0\n\0b", 8), 2},
        {"zeros only", std::string(5, '\0'), 1},
        {"single line without terminator", "abc", 1},
        {"CRs on the edges of 16-byte blocks",
         std::string(15, 'a') + "\r" + std::string(16, 'b') + "\r\r\n" + std::string(29, 'c') + "\n", 3},
        {"lone CR ending a 64-byte step", std::string(63, 'a') + "\r" + "b\n" + std::string(70, 'c'), 3},
        {"CR LF across a 64-byte step", std::string(63, 'a') + "\r\n" + std::string(70, 'c'), 2},
        {"a long run of text between terminators", std::string(100, 'x') + "\n" + std::string(70, 'y') + "\r\n", 2},
    };
    vdtest::TempDir dir;
    // Gives each row a file of its own.
    int n = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const fs::path file = dir.write("f" + std::to_string(n++), row.bytes);
        EXPECT_EQ(CountLines(file), row.lines);
        // However the bytes are split into chunks, the count is the same.
        EXPECT_EQ(ScanInOneGo(row.bytes), row.lines);
        EXPECT_EQ(ScanByteByByte(row.bytes), row.lines);
    }
}

// Long runs go through a fast path that only counts LFs; whatever mix of CR, LF, zero bytes and text
// surrounds its 64-byte steps, it must agree with the byte-wise rules, also when fed in odd pieces.
TEST(TextFileLines, FastPathAgreesWithByteWiseCounting)
{
    // The fixed seed makes every run check the same 400 inputs, so a failing round can be repeated
    // by its number.
    std::mt19937 random(20261216);
    // Text is listed four times among seven entries, so that terminators and zeros stay mixed with
    // short runs of text.
    const char alphabet[] = {'a', 'a', 'a', 'a', '\r', '\n', '\0'};
    for (int round = 0; round < 400; ++round) {
        std::string bytes(random() % 400, 'a');
        const bool windowsLike = round % 4 == 0; // mostly CR LF, with a few lone CRs
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            bytes[i] = alphabet[random() % sizeof alphabet];
            // Seven times out of eight a CR gets an LF right behind it. The ++i steps over that
            // LF, so the loop does not overwrite it.
            if (windowsLike && bytes[i] == '\r' && i + 1 < bytes.size() && random() % 8 != 0)
                bytes[++i] = '\n';
        }
        SCOPED_TRACE(round);
        // One-byte feeds can never fill a 64-byte step, so this result comes from the byte-wise
        // rules alone and serves as the reference.
        const std::uint64_t expected = ScanByteByByte(bytes);
        EXPECT_EQ(ScanInOneGo(bytes), expected);
        vdLineCountScanner pieces;
        for (std::size_t at = 0; at < bytes.size();) {
            // Pieces of 1 to 130 bytes fall on both sides of 64 and can hold up to two whole
            // steps. The last piece is cut to what is left.
            const std::size_t n = std::min<std::size_t>(bytes.size() - at, 1 + random() % 130);
            pieces.Feed(reinterpret_cast<const unsigned char*>(bytes.data()) + at, n);
            at += n;
        }
        EXPECT_EQ(pieces.Total(), expected);
    }
}

// The counter reads 16 MiB at a time; terminators split across that edge must count as they would inside.
TEST(TextFileLines, TerminatorsAcrossTheChunkEdge)
{
    struct Row {
        const char* name;
        std::string head; // ends exactly at the chunk edge
        std::string tail; // starts the second chunk
        std::uint64_t lines; // lines ended around the edge, plus the tail's own
    };
    // The state carried over the edge decides each row. For "a CR | LF b" the LF must join the CR
    // already seen, giving 2 and not 3. For "CR zero | zero LF" both zeros are skipped and one
    // line ends.
    const Row rows[] = {
        {"CR | LF", "a\r", "\nb", 2},
        {"CR | CR LF", "a\r", "\r\nb", 2},
        {"CR | text", "a\r", "b", 2},
        {"LF | text", "a\n", "b", 2},
        {"LF | nothing", "a\n", "", 1},
        {"CR | nothing", "a\r", "", 1},
        {"UTF-16 CR | zero LF", std::string("a\0\r", 3), std::string("\0\n\0b\0", 5), 2},
        {"CR zero | zero LF", std::string("a\r\0", 3), std::string("\0\n", 2), 1},
    };
    vdtest::TempDir dir;
    int n = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Filler lines of 64 bytes, then the row's head so that it ends on the edge.
        const std::uint64_t fillerBytes = CTextFile::kCountChunk - row.head.size();
        std::string bytes(fillerBytes, 'z');
        std::uint64_t fillerLines = 0;
        // The LFs stand at offsets 63, 127 and so on, each closing a line of 64 bytes.
        for (std::uint64_t i = 63; i < fillerBytes; i += 64, ++fillerLines)
            bytes[i] = '\n';
        // The head takes two or three bytes, so the filler stops short of a 64-byte line. That
        // rest gets its own LF, or else it would run into the head and the sum below would be off
        // by one.
        if (bytes.back() != '\n') {
            bytes.back() = '\n';
            ++fillerLines;
        }
        bytes += row.head + row.tail;
        const fs::path file = dir.write("edge" + std::to_string(n++), bytes);
        EXPECT_EQ(CountLines(file), fillerLines + row.lines);
    }
}

TEST(TextFileLines, CountDoesNotWrapAboveFourGiLines)
{
    vdLineCountScanner scanner;
    // Starting at 2^32 - 1, the three lines of the sample lead to 2^32 + 2. A 32-bit counter would
    // show 2.
    scanner.StartFrom((std::uint64_t{1} << 32) - 1);
    const std::string bytes = "a\nb\r\nc";
    scanner.Feed(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    EXPECT_EQ(scanner.Total(), (std::uint64_t{1} << 32) + 2);
}

TEST(TextFileLines, CountIsKeptUntilTheFileIsRetargeted)
{
    vdtest::TempDir dir;
    const fs::path file = dir.write("a.txt", "1\n2\n3\n");
    // The count is made once and kept: rewriting the file on disk does not change the answer, only
    // ResetFileData does.
    CTextFile text(nullptr, 0, 1, file.wstring().c_str(), 1);
    EXPECT_FALSE(text.HasCountBuffer()) << "the 16 MiB buffer is made on first need";
    EXPECT_EQ(text.GetReadLinesCount(nullptr, nullptr, nullptr), 3u);
    EXPECT_TRUE(text.HasCountBuffer());
    EXPECT_EQ(text.m_bFileChanged, 0);
    dir.write("a.txt", "1\n");
    EXPECT_EQ(text.GetReadLinesCount(nullptr, nullptr, nullptr), 3u);
    text.ResetFileData(0, file.wstring().c_str());
    EXPECT_EQ(text.GetReadLinesCount(nullptr, nullptr, nullptr), 1u);

    // The file now holds the two bytes "1\n", so the running total goes from 10 to 12.
    std::int64_t total = 10;
    std::uint64_t count = 0;
    wxFile open(wxString(file.wstring()), wxFile::read);
    EXPECT_EQ(text.GetLinesCount(&open, count, nullptr, nullptr, &total), 1);
    EXPECT_EQ(total, 12) << "the running total grows by the bytes read";
    // A wxFile that was never opened gives 0 as the result.
    wxFile closed;
    EXPECT_EQ(text.GetLinesCount(&closed, count, nullptr, nullptr, nullptr), 0);

    // A web address is no local file: the count is 0 and the buffer is not even made.
    CTextFile web(nullptr, 0, 1, L"http://example.invalid/a.txt", 1);
    EXPECT_EQ(web.GetReadLinesCount(nullptr, nullptr, nullptr), 0u);
    EXPECT_FALSE(web.HasCountBuffer());
    CTextFile missing(nullptr, 0, 1, (dir / "missing").wstring().c_str(), 1);
    EXPECT_EQ(missing.GetReadLinesCount(nullptr, nullptr, nullptr), 0u);
    // A missing file also gives 0 lines, but it is told apart by being marked as changed.
    EXPECT_EQ(missing.m_bFileChanged, 1);
}

TEST(TextFileLines, CountingStopsWhenTheSessionIsStopped)
{
    vdtest::TempDir dir;
    const fs::path file = dir.write("a.txt", "1\n2\n3\n");
    vd::AppServices app;
    vd::InstallAppServices(&app);
    StubSession session; // id 7
    CTextFile text(&session, 0, 1, file.wstring().c_str(), 1);
    progressData progress(session.GetSessionId(), session.SessionAbortState());
    std::int64_t total = 0;
    int aborted = 0;
    EXPECT_EQ(text.GetReadLinesCount(&progress, &aborted, &total), 3u); // not stopped: counts
    EXPECT_EQ(aborted, 0);

    // The stop is set in both places, in the services under the session's id and in the session's
    // own abort state.
    app.SetProgressStopData(session.GetSessionId(), 1);
    session.abortState_ = 1;
    // A new object is needed, because the first one keeps its count of 3 and would not read the
    // file again.
    CTextFile again(&session, 0, 1, file.wstring().c_str(), 1);
    EXPECT_EQ(again.GetReadLinesCount(&progress, &aborted, &total), 0u);
    EXPECT_EQ(aborted, 1);
    // The services are a local of this test, so the global pointer must not outlive them.
    vd::InstallAppServices(nullptr);
}

TEST(TextFile, OpensWholeOrWindowedAsTheSessionAllows)
{
    vdtest::TempDir dir;
    const fs::path big = dir.write("big", "");
    // Growing the file by resizing gives it its 150 MiB without writing any data.
    fs::resize_file(big, 150 * kOneMiB);
    const fs::path small = dir.write("small", "one\ntwo\n");
    const fs::path empty = dir.write("empty", "");

    StubSession text(VD_MODE_TEXT);
    {
        CTextFile file(&text, 0, 1, big.wstring().c_str(), 1);
        // The flag goes both ways: a 1 passed in asks for windows, and Open sets it to 1 when it
        // decides on windows itself.
        int large = 0;
        EXPECT_EQ(file.Open(&large, false), 0);
        EXPECT_EQ(large, 1);
        EXPECT_FALSE(file.IsEntirelyMapped());
        EXPECT_TRUE(file.is_mapped());
        EXPECT_EQ(file.GetFileSize(), 150 * kOneMiB);
        EXPECT_EQ(file.GetFilePath(), big.wstring());
        file.Close();
        EXPECT_FALSE(file.is_mapped());
    }
    // The same file is mapped whole here: the session's mode decides, not the size alone.
    StubSession smartBinary(VD_MODE_BINARY_SMART);
    {
        CTextFile file(&smartBinary, 0, 1, big.wstring().c_str(), 1);
        int large = 0;
        EXPECT_EQ(file.Open(&large, false), 0);
        EXPECT_EQ(large, 0);
        EXPECT_TRUE(file.IsEntirelyMapped());
    }
    {
        CTextFile file(&text, 0, 1, small.wstring().c_str(), 1);
        int large = 1; // a large-file session asks for windows whatever the size
        EXPECT_EQ(file.Open(&large, false), 0);
        EXPECT_FALSE(file.IsEntirelyMapped());
        // The item goes in as the file offset 4 and is used afterwards as an index into the window
        // returned. It points behind "one\n", at the start of the second line.
        std::uint64_t length = 0, item = 4, read = 0;
        const unsigned char* window = file.GetBuffer(&length, &item, &read, 1, 0, nullptr);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(window) + item), "two\n");
        unsigned char byte = 0;
        // Offsets count from 0: o, n, e, LF, t, w, so 5 is the 'w'.
        EXPECT_EQ(file.ReadByte(byte, 5), 1);
        EXPECT_EQ(byte, 'w');
    }
    // An empty file has nothing to map, yet it must open in both ways. The length starts at 7 to
    // show that GetBuffer sets it to 0.
    for (const int large : {0, 1}) {
        SCOPED_TRACE(large);
        CTextFile file(&text, 0, 1, empty.wstring().c_str(), 1);
        int flag = large;
        EXPECT_EQ(file.Open(&flag, false), 0);
        std::uint64_t length = 7;
        file.GetBuffer(&length, nullptr, nullptr, 0, 0, nullptr);
        EXPECT_EQ(length, 0u);
    }
    {
        CTextFile file(&text, 0, 1, (dir / "missing").wstring().c_str(), 1);
        int large = 0;
        EXPECT_EQ(file.Open(&large, false), -1);
        EXPECT_EQ(large, 0);
        // The flag pointer may be null.
        EXPECT_EQ(file.Open(nullptr, false), -1);
        // The last constructor argument 0 asks for windows from the start, while the 1 used above
        // asks for the whole file.
        CTextFile windowed(&text, 0, 1, (dir / "missing").wstring().c_str(), 0);
        EXPECT_EQ(windowed.Open(&large, false), -1);
        EXPECT_EQ(large, 1) << "a windowed open marks the file large even when it fails";
    }
}

TEST(TextFile, OpeningRecordsTheSessionDatesUnlessForbidden)
{
    vdtest::TempDir dir;
    const fs::path small = dir.write("small", "x");
    StubSession session;
    vd::AppServices app;
    vd::InstallAppServices(&app);
    CTextFile file(&session, 0, 1, small.wstring().c_str(), 1);
    ASSERT_EQ(file.Open(nullptr, false), 0);
    // The file opened is the one recorded, no other input.
    EXPECT_EQ(session.recordedInputs, std::vector<std::wstring>{small.wstring()});
    // Closed first, so that the second Open is a real one and would record again if it were
    // allowed to.
    file.Close();
    app.m_bForbidDetectFileOnChage = 1;
    ASSERT_EQ(file.Open(nullptr, false), 0);
    // Still the one entry from the first Open.
    EXPECT_EQ(session.recordedInputs.size(), 1u);
    vd::InstallAppServices(nullptr);
}

TEST(TextFile, WritableCopyAndPaths)
{
    vdtest::TempDir dir;
    const fs::path original = dir.write("orig.txt", "old content");
    const fs::path utf8 = dir.write("work.txt", "working copy");
    CTextFile file(nullptr, 0, 1, original.wstring().c_str(), 1);

    // Refused, since nothing has been opened for writing yet.
    EXPECT_FALSE(file.WriteToFile(reinterpret_cast<const unsigned char*>("x"), 1));
    // True opens the file for writing and drops its old content at once, before the first write.
    ASSERT_EQ(file.Open(nullptr, true), 0);
    EXPECT_EQ(vdtest::readBytes(original), "") << "the copy is truncated on open";
    EXPECT_TRUE(file.WriteToFile(reinterpret_cast<const unsigned char*>("new"), 3));
    // Closed before the bytes are read back, so the check sees the finished file.
    file.Close();
    EXPECT_EQ(vdtest::readBytes(original), "new");

    // Sets the working copy beside the original. With -1, GetFilePathNew picks one of them by
    // m_bUseUTF8File, while 0 always gives the original, 1 the working copy, and 2 an empty path.
    file.SetFilePathNew(utf8.wstring(), 1, false);
    EXPECT_EQ(file.GetFilePathNew(-1), original.wstring());
    file.m_bUseUTF8File = true;
    EXPECT_EQ(file.GetFilePathNew(-1), utf8.wstring());
    EXPECT_EQ(file.GetFilePathNew(0), original.wstring());
    EXPECT_EQ(file.GetFilePathNew(1), utf8.wstring());
    EXPECT_EQ(file.GetFilePathNew(2), L"");
    // The 12 bytes of "working copy", not the 3 now in the original: size and line count both
    // follow m_bUseUTF8File.
    EXPECT_EQ(file.GetUndetectedFileSize(), 12);
    EXPECT_EQ(file.GetReadLinesCount(nullptr, nullptr, nullptr), 1u) << "counts the working copy";

    file.SetConvertData(L"/tmp/copy");
    // Moved away from 1 on purpose, so that the check below shows ResetFileData putting it back.
    file.m_bMapFileEntirely = 0;
    file.ResetFileData(3, original.wstring().c_str());
    EXPECT_EQ(file.m_btFileNum, 3);
    EXPECT_EQ(file.m_bMapFileEntirely, 1);
    EXPECT_EQ(file.m_sCopyFilePath, L"");
    EXPECT_EQ(file.m_bFileChanged, 1);
    EXPECT_EQ(file.GetFilePathNew(1), original.wstring()) << "with the working copy in use, it is retargeted";
    // The mapping object keeps a name of its own, which has to follow the new path too.
    EXPECT_EQ(std::wstring(file.FileMapping.GetFileName()), original.wstring());

    // Without a path the size is 0 and opening fails with -1, even for writing.
    CTextFile none(nullptr, 0, 1, nullptr, 1);
    EXPECT_EQ(none.GetUndetectedFileSize(), 0);
    EXPECT_EQ(none.Open(nullptr, true), -1);
}

// The size the line count's progress starts from is the size of a file the compare could read, 0 for anything
// else, and taking it opens nothing: it is on the start of every text compare, which opens its inputs enough.
TEST(TextFile, UndetectedSizeLooksAtTheFileWithoutOpeningIt)
{
    vdtest::TempDir dir;
    dir.write("twelve.txt", "twelve bytes");
    fs::create_directory(dir / "folder");
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    // The watch starts once the entries are in place, so making them is not counted.
    vdtest::FileOpens opens(dir.path());
    ASSERT_TRUE(opens.ok());
    const struct {
        const char* name;
        std::int64_t size;
    } cases[] = {{"twelve.txt", 12}, {"folder", 0}, {"fifo", 0}, {"missing", 0}};
    for (const auto& c : cases) {
        CTextFile file(nullptr, 0, 1, (dir / c.name).wstring().c_str(), 1);
        // Only the regular file has a size here. A folder, a pipe and a missing name all give 0.
        EXPECT_EQ(file.GetUndetectedFileSize(), c.size) << c.name;
        EXPECT_EQ(opens.Since(c.name), 0) << c.name;
    }
}

TEST(TextFileLineIndex, RecordsKeepOffsetsBeyondFourGiB)
{
    StubSession session;
    // The line index depends on the session alone, so this file needs no path.
    CTextFile file(&session, 0, 1, nullptr, 1);
    line_info item;
    // The calls have an order: first CreateLineInfoFileName, then ResetLineInfoFile, then the
    // records. Each step returns 0 when the one before it is missing.
    EXPECT_EQ(file.WriteToLineInfoFile(1, item), 0) << "no index yet";
    EXPECT_EQ(file.ResetLineInfoFile(), 0) << "no name yet";
    ASSERT_EQ(file.CreateLineInfoFileName(), 1);
    ASSERT_EQ(session.tempFiles.size(), 1u);
    EXPECT_EQ(session.tempFiles[0], file.m_LineInfoFileName);
    // A search from the back that starts at position 0 can only match there, so this asks whether
    // the name begins with "VDX-".
    EXPECT_NE(fs::path(file.m_LineInfoFileName).filename().string().rfind("VDX-", 0), std::string::npos);
    ASSERT_EQ(file.ResetLineInfoFile(), 1);
    // After a reset the index already holds one record, number 0, so the first line can be written
    // as record 1.
    EXPECT_EQ(fs::file_size(file.m_LineInfoFileName), std::uint64_t(CTextFile::kLineRecordBytes));

    item.bSplit = 1;
    // The length and offsets need more than 32 bits. Cut to 32, the offset of 5 GiB + 3 would come
    // back as 1 GiB + 3.
    item.dwLength = (std::uint64_t{1} << 32) + 17;
    item.dwOffset = (std::uint64_t{5} << 30) + 3;
    item.dwStart = (std::uint64_t{5} << 30);
    item.dwStartNext = (std::uint64_t{6} << 30) + 21;
    item.dwTabCount = 9;
    item.btEndLineType = 3;
    // Only record 0 exists, so the first call for record 5 grows the file to six records, 0 to 5,
    // and returns 0 without storing the item. The same call again finds the place and returns 1.
    // Writing the records in order avoids this.
    EXPECT_EQ(file.WriteToLineInfoFile(5, item), 0) << "the gap is filled first";
    EXPECT_EQ(fs::file_size(file.m_LineInfoFileName), 6u * CTextFile::kLineRecordBytes);
    EXPECT_EQ(file.WriteToLineInfoFile(5, item), 1);
    EXPECT_EQ(fs::file_size(file.m_LineInfoFileName), 6u * CTextFile::kLineRecordBytes);

    line_info back;
    // Record 3 belongs to the filled gap and reads as zeros.
    EXPECT_EQ(file.ReadFromLineInfoFile(3, back), 1);
    EXPECT_EQ(back.dwOffset, 0u);
    ASSERT_EQ(file.ReadFromLineInfoFile(5, back), 1);
    EXPECT_EQ(back.bSplit, 1);
    EXPECT_EQ(back.dwLength, item.dwLength);
    EXPECT_EQ(back.dwOffset, item.dwOffset);
    EXPECT_EQ(back.dwStart, item.dwStart);
    EXPECT_EQ(back.dwStartNext, item.dwStartNext);
    EXPECT_EQ(back.dwTabCount, 9u);
    EXPECT_EQ(back.btEndLineType, 3u);
    // With records 0 to 5 present, 6 is just past the end.
    EXPECT_EQ(file.ReadFromLineInfoFile(6, back), 0);

    // Copied first, because deleting the index also empties the name.
    const std::wstring name = file.m_LineInfoFileName;
    file.DeleteLineInfoFile();
    EXPECT_FALSE(fs::exists(name));
    EXPECT_EQ(file.m_LineInfoFileName, L"");
}

// The index lives in the shared temporary folder: a link planted at its name must not be followed.
TEST(TextFileLineIndex, ResetDoesNotFollowALinkAtItsName)
{
    vdtest::TempDir dir;
    const fs::path victim = dir.write("victim", "keep me");
    StubSession session;
    CTextFile file(&session, 0, 1, nullptr, 1);
    ASSERT_EQ(file.CreateLineInfoFileName(), 1);
    // The name is already fixed, so the link can be put exactly where the reset will look.
    fs::remove(file.m_LineInfoFileName);
    fs::create_symlink(victim, file.m_LineInfoFileName);
    EXPECT_EQ(file.ResetLineInfoFile(), 0);
    EXPECT_EQ(vdtest::readBytes(victim), "keep me");
    // Removes the link itself and not the file it leads to.
    fs::remove(file.m_LineInfoFileName);
}

TEST(TextFileLineIndex, LinesOfAWindowedFileComeFromTheirWindow)
{
    vdtest::TempDir dir;
    // Asked of the system, because page sizes differ between machines.
    const std::uint64_t page = static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
    // A line that starts just before a page edge and runs into the next page.
    std::string bytes(page - 3, 'a');
    // The LF at offset page - 4 ends a first line of page - 3 bytes. With 4096-byte pages,
    // "crossing\n" then covers offsets 4093 to 4101, and "last" starts at 4102, which is page + 6.
    bytes[page - 4] = '\n';
    bytes += "crossing\nlast";
    const fs::path path = dir.write("lines.txt", bytes);
    StubSession session;
    CTextFile file(&session, 0, 1, path.wstring().c_str(), 0);
    ASSERT_EQ(file.Open(nullptr, false), 0);
    ASSERT_EQ(file.CreateLineInfoFileName(), 1);
    ASSERT_EQ(file.ResetLineInfoFile(), 1);

    line_info first;
    first.dwOffset = 0;
    first.dwLength = page - 3;
    line_info second;
    second.dwOffset = page - 3;
    // dwStart is where the window for the line begins, at a page edge at or before dwOffset. The
    // second line starts in the first page and so uses 0 although it ends in the next one; the
    // third uses page.
    second.dwStart = 0;
    second.dwLength = 9;
    line_info third;
    third.dwOffset = page + 6;
    third.dwStart = page;
    third.dwLength = 4;
    // Written in order from 1, each record lands right behind the last, so every call returns 1 at
    // once.
    ASSERT_EQ(file.WriteToLineInfoFile(1, first), 1);
    ASSERT_EQ(file.WriteToLineInfoFile(2, second), 1);
    ASSERT_EQ(file.WriteToLineInfoFile(3, third), 1);

    line_info l;
    EXPECT_EQ(file.GetLine(1, &l), 0) << "no lines until the index says so";
    file.dwLineCount = 3;
    EXPECT_EQ(file.GetLine(0, &l), 0);
    EXPECT_EQ(file.GetLine(4, &l), 0);
    ASSERT_EQ(file.GetLine(2, &l), 1);
    // The text is taken by length, since the line is not zero-ended in the window.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(l.lpLine), l.dwLength), "crossing\n");
    ASSERT_EQ(file.GetLine(3, &l), 1);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(l.lpLine), l.dwLength), "last");

    CTextFile whole(&session, 0, 1, path.wstring().c_str(), 1);
    ASSERT_EQ(whole.Open(nullptr, false), 0);
    whole.dwLineCount = 3;
    line_info untouched;
    // A marker value: for a file mapped whole, GetLine returns 1 but leaves the item as it was, so
    // a caller must not expect it to be filled.
    untouched.dwLength = 77;
    EXPECT_EQ(whole.GetLine(2, &untouched), 1);
    EXPECT_EQ(untouched.dwLength, 77u);
}
