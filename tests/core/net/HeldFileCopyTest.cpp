// A held copy keeps a file's bytes after the file is removed or replaced, and leaves nothing behind once let go.
#include <gtest/gtest.h>

#include <filesystem>

#include "net/HeldFileCopy.h"
#include "support/TempDir.h"

namespace vdtest {
namespace {

namespace fs = std::filesystem;

TEST(HeldFileCopy, KeepsTheBytesTakenUntilLetGoAndThenLeavesNothing)
{
    TempDir dir;
    const fs::path held = dir / "held";
    fs::create_directories(held);
    const wxString within = wxString::FromUTF8(held.string());
    const fs::path original = dir.write("copy.txt", "as chosen");
    {
        korta::HeldFileCopy copy;
        ASSERT_TRUE(copy.Take(wxString::FromUTF8(original.string()), within));
        const fs::path kept(copy.Path().utf8_string());
        EXPECT_EQ(kept.filename(), "copy.txt") << "the name is the file's own";
        // The owner reads the file anew: the old one goes, a new one takes its name.
        fs::remove(original);
        dir.write("copy.txt", "read again");
        EXPECT_EQ(readBytes(kept), "as chosen");
        // Taken anew, the one before goes.
        ASSERT_TRUE(copy.Take(wxString::FromUTF8(original.string()), within));
        EXPECT_EQ(readBytes(fs::path(copy.Path().utf8_string())), "read again");
        EXPECT_EQ(Tree(held).size(), 2u) << "one folder and its file";
        copy.Release();
        EXPECT_TRUE(copy.Path().empty());
        EXPECT_TRUE(Tree(held).empty());
        // Nothing to hold: nothing made.
        EXPECT_FALSE(copy.Take(wxString::FromUTF8((dir / "missing.txt").string()), within));
        EXPECT_TRUE(copy.Path().empty());
        ASSERT_TRUE(copy.Take(wxString::FromUTF8(original.string()), within));
    }
    EXPECT_TRUE(Tree(held).empty()) << "left behind by its end";
}

} // namespace
} // namespace vdtest
