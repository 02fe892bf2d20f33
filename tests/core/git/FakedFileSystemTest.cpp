// The faked branch tree: names from a real repository become empty files; hostile names create nothing.
#include "git/FakedFileSystem.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "support/TempDir.h"

using namespace korta_util;
namespace stdfs = std::filesystem;

namespace {

class FakedTree : public testing::Test {
protected:
    FakedTree() { faked_.m_sMainPath = wxString::FromUTF8((work_.path() / "root").string()) + "/"; }
    void SetUp() override { stdfs::create_directory(work_.path() / "root"); }
    vdtest::TempDir work_;
    CFakedFileSystem faked_;
};

TEST_F(FakedTree, PathsBecomeFoldersAndEmptyFiles)
{
    EXPECT_EQ(faked_.AddFile("a/b/c.txt"), 1);
    EXPECT_EQ(faked_.AddFile("a/b/"), 1);
    EXPECT_EQ(faked_.AddFile("d/e/"), 1);
    EXPECT_EQ(faked_.AddFile("name with 'quotes' and spaces"), 1);
    EXPECT_EQ(faked_.AddFile(""), 0);
    EXPECT_EQ(vdtest::Tree(work_.path() / "root"),
              (std::vector<std::string>{"a", "a/b", "a/b/c.txt", "d", "name with 'quotes' and spaces"}));
    EXPECT_EQ(stdfs::file_size(work_.path() / "root/a/b/c.txt"), 0u);

    work_.write("root/a/b/c.txt", "old");
    EXPECT_EQ(faked_.AddFile("a/b/c.txt"), 1); // an existing file is replaced by an empty one
    EXPECT_EQ(stdfs::file_size(work_.path() / "root/a/b/c.txt"), 0u);
}

TEST_F(FakedTree, HostileNamesWriteNothingOutside)
{
    const char* hostile[] = {"../x", "a/../../x", "/etc/x", "./x", "a/./x", "a//..//x", ".."};
    for (const char* name : hostile)
        EXPECT_EQ(faked_.AddFile(name), 0) << name;
    const wxString absolute = wxString::FromUTF8((work_.path() / "outside.txt").string());
    EXPECT_EQ(faked_.AddFile(absolute), 0);

    // A link planted in the tree is neither followed as a folder nor written through as a file.
    stdfs::create_directory(work_.path() / "elsewhere");
    stdfs::create_directory_symlink(work_.path() / "elsewhere", work_.path() / "root/link");
    stdfs::create_symlink(work_.path() / "target.txt", work_.path() / "root/file-link");
    EXPECT_EQ(faked_.AddFile("link/x.txt"), 0);
    EXPECT_EQ(faked_.AddFile("file-link"), 0);

    EXPECT_EQ(vdtest::Tree(work_.path()),
              (std::vector<std::string>{"elsewhere", "root", "root/file-link", "root/link"}));
}

} // namespace
