// Finding git's conflict marker in a merged file.
#include "foundation/files/GitConflictMarkers.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "support/ProcessMemory.h"
#include "support/TempDir.h"

namespace {

// The marker counts only at a line's start, in full with its blank, wherever the file is read in blocks.
TEST(GitConflictMarkers, TheMarkerCountsAtALinesStartOnly)
{
    vdtest::TempDir dir;
    const std::string block(64 * 1024, 'x');
    const struct {
        const char* name;
        std::string text;
        bool marked;
    } rows[] = {
        {"at the start", "<<<<<<< HEAD\na\n=======\nb\n>>>>>>> b\n", true},
        {"after a line", "a\n<<<<<<< HEAD\n", true},
        {"after a CRLF line", "a\r\n<<<<<<< HEAD\r\n", true},
        {"the file's last bytes", "a\n<<<<<<< ", true},
        {"inside a line", "a <<<<<<< HEAD\n", false},
        {"without its blank", "<<<<<<<HEAD\n", false},
        {"cut short at the end", "a\n<<<<<<<", false},
        {"one angle short", "<<<<<< HEAD\n", false},
        {"empty", "", false},
        {"across a block's edge", block.substr(0, block.size() - 4) + "\n<<<<<<< HEAD\n", true},
        {"a newline ending a block", block.substr(0, block.size() - 1) + "\n<<<<<<< HEAD\n", true},
        {"a line from one block into the next",
         block.substr(0, block.size() - 4) + "a<<<<<<< HEAD\n" + block + "<<<<<<< \n", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto file = dir.write("merged", row.text);
        EXPECT_EQ(vd::HoldsGitConflictMarkers(file.wstring()), row.marked);
    }
    EXPECT_FALSE(vd::HoldsGitConflictMarkers((dir / "missing").wstring()));
}

// Git writes a conflict in a file's working-tree encoding: after a UTF-16 or UTF-32 mark the marker is read in
// that encoding's units, in the order the mark names, and its bytes read one by one are no marker there.
TEST(GitConflictMarkers, AfterAWideByteOrderMarkTheMarkerIsReadInItsUnits)
{
    using namespace std::string_literals;
    const auto wide = [](const std::string& text, std::size_t width, bool bigEndian) {
        std::string out;
        for (const char c : text) {
            std::string unit(width, '\0');
            unit[bigEndian ? width - 1 : 0] = c;
            out += unit;
        }
        return out;
    };
    vdtest::TempDir dir;
    const std::string conflict = "a\n<<<<<<< ours\nb\n=======\nc\n>>>>>>> theirs\n";
    const std::string block(64 * 1024 + 1, 'x');
    const struct {
        const char* name;
        std::string bytes;
        bool marked;
        bool wide;
    } rows[] = {
        {"UTF-16LE", "\xFF\xFE"s + wide(conflict, 2, false), true, true},
        {"UTF-16BE", "\xFE\xFF"s + wide(conflict, 2, true), true, true},
        {"UTF-32LE", "\xFF\xFE\0\0"s + wide(conflict, 4, false), true, true},
        {"UTF-32BE", "\0\0\xFE\xFF"s + wide(conflict, 4, true), true, true},
        {"UTF-16 units cut by a block's edge", "\xFF\xFE"s + wide(block + conflict, 2, false), true, true},
        {"UTF-16LE read in the wrong order", "\xFE\xFF"s + wide(conflict, 2, false), false, false},
        {"bytes after a UTF-16 mark", "\xFF\xFEh\0\0\0\n<<<<<<< ours\n"s, false, false},
        {"after a UTF-8 mark", "\xEF\xBB\xBF"s + conflict, true, false},
        {"a UTF-8 mark before a first-line marker", "\xEF\xBB\xBF<<<<<<< ours\nb\n=======\n>>>>>>> theirs\n"s, true,
         false},
        {"a UTF-8 mark before a first line that is no marker", "\xEF\xBB\xBF<<<<<<<ours\n"s, false, false},
        {"no mark", conflict, true, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto file = dir.write("merged", row.bytes);
        const vd::GitConflictMarkers found = vd::FindGitConflictMarkers(file.wstring());
        EXPECT_EQ(found.marked, row.marked);
        EXPECT_EQ(found.wide, row.wide);
    }
}

// A binary merged file may hold no newline at all: it is read in blocks, never as one line the size of the file.
TEST(GitConflictMarkers, AFileWithoutNewlinesIsReadInSmallMemory)
{
    vdtest::TempDir dir;
    const auto file = dir / "merged.bin";
    constexpr std::uintmax_t kSize = 256u << 20;
    const std::string tail = "\n<<<<<<< HEAD\n";
    std::ofstream(file, std::ios::binary).close();
    std::filesystem::resize_file(file, kSize - tail.size()); // a hole of NULs: no disk
    std::ofstream(file, std::ios::binary | std::ios::app) << tail;

    const long before = vdtest::StatusKiB("VmRSS:");
    vdtest::ResetMemoryPeak();
    EXPECT_TRUE(vd::HoldsGitConflictMarkers(file.wstring()));
    EXPECT_LT(vdtest::StatusKiB("VmHWM:") - before, 32 * 1024);
}

} // namespace
