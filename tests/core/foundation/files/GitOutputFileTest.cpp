// Reading the file a git child writes its zero-separated output into.
#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/files/GitOutputFile.h"
#include "support/TempDir.h"

namespace {

TEST(GitOutputFile, GitOutputFileIsReadAsUtf8AndDeleted)
{
    vdtest::TempDir dir;
    // Each field ends in a zero byte, and the two zeros in a row make an empty field between them.
    static const char kOutput[] = "M\0src/\xc3\xa9t\xc3\xa9.txt\0\0?? new\0";
    // The length is given because the text holds zeros. The -1 drops only the zero the compiler
    // adds and keeps the written one that ends the last field.
    const auto file = dir.write("status.out", std::string(kOutput, sizeof kOutput - 1));
    CStringListW out{L"old"};
    // True empties the list first, so "old" is gone.
    korta_util::ReadLinesFromGitFile(file.wstring().c_str(), out, true);
    EXPECT_EQ(out, (CStringListW{L"M", L"src/\u00e9t\u00e9.txt", L"", L"?? new"}));
    EXPECT_FALSE(std::filesystem::exists(file));

    // An empty file is deleted too, and adds nothing.
    const auto empty = dir.write("empty.out", "");
    korta_util::ReadLinesFromGitFile(empty.wstring().c_str(), out, false);
    EXPECT_EQ(out.size(), 4u);
    EXPECT_FALSE(std::filesystem::exists(empty));
}

TEST(GitOutputFile, GitOutputFileMissing)
{
    vdtest::TempDir dir;
    CStringListW out{L"old"};
    korta_util::ReadLinesFromGitFile((dir / "missing").wstring().c_str(), out, false);
    EXPECT_EQ(out, CStringListW{L"old"});
    // The list is cleared even when there is no file to read.
    korta_util::ReadLinesFromGitFile((dir / "missing").wstring().c_str(), out, true);
    EXPECT_TRUE(out.empty());
    korta_util::ReadLinesFromGitFile(nullptr, out, false);
    EXPECT_TRUE(out.empty());
}

} // namespace
