// Whether a folder compare's rows were compared all through, on real trees compared with and without
// sub-folders.
#include <gtest/gtest.h>

#include "FolderTrees.h"
#include "folders/FolderCompareCoverage.h"
#include "folders/FolderRowResult.h"

namespace {

struct CoverageCase {
    const char* name;
    bool recursive;
    std::vector<vdtest::TreeEntry> side1, side2;
    bool notCompared;
};

// Compares two trees as a session would and asks of the rows it left.
bool NotCompared(const std::filesystem::path& a, const std::filesystem::path& b, bool recursive)
{
    vdFolderSession session(1);
    session.SetFileNameSet(1, true);
    session.SetFileNameSet(2, true);
    session.View().SetRecursy(recursive ? 1 : 0);
    session.View().SetFMSCompareMode(kFMSFull);
    CDirResultNew builder(&session);
    bool started = false;
    builder.GetDirResult({.paths = {wxString::FromUTF8(a.string() + "/"), wxString::FromUTF8(b.string() + "/")}},
                         started);
    EXPECT_TRUE(started);
    EXPECT_EQ(builder.WaitForCompare(), 1);
    const std::array<bool, 3> loaded = LoadedSides(session);
    return vd::AnyRowNotCompared(builder.GetRootItem(), loaded.data());
}

} // namespace

TEST(FolderCompareCoverage, SubFoldersLeftUncomparedKeepTheVerdictOpen)
{
    // Sub-folders on both sides whose contents differ: one changed file, one on the left only.
    const std::vector<vdtest::TreeEntry> left = {{"top.txt", "same"}, {"sub/a.txt", "one"}, {"sub/only.txt", "x"}};
    const std::vector<vdtest::TreeEntry> right = {{"top.txt", "same"}, {"sub/a.txt", "two"}};
    const std::vector<CoverageCase> cases = {
        {"not recursive, folders on both sides", false, left, right, true},
        {"recursive, the same trees", true, left, right, false},
        {"not recursive, files only", false, {{"a.txt", "1"}, {"b.txt", "2"}}, {{"a.txt", "1"}, {"b.txt", "3"}},
         false},
        {"not recursive, a folder on one side only", false, {{"a.txt", "1"}, {"lone/x.txt", "1"}}, {{"a.txt", "1"}},
         false},
        {"recursive, identical trees", true, {{"d/e/f.txt", "x"}}, {{"d/e/f.txt", "x"}}, false},
    };
    for (const CoverageCase& c : cases) {
        vdtest::TempDir dir;
        vdtest::WriteTree(dir / "1", c.side1);
        vdtest::WriteTree(dir / "2", c.side2);
        EXPECT_EQ(NotCompared(dir / "1", dir / "2", c.recursive), c.notCompared) << c.name;
    }
}
