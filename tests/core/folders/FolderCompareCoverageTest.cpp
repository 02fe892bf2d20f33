// Whether a folder compare's rows were compared all through, on real trees compared with and without
// sub-folders, asked by a walk of the rows and by a renumbering that notes it on its way.
#include <gtest/gtest.h>

#include "FolderTrees.h"
#include "folders/FolderCompareCoverage.h"
#include "folders/FolderExpansion.h"
#include "folders/FolderResultList.h"
#include "folders/FolderRowResult.h"

namespace {

struct CoverageCase {
    const char* name;
    bool recursive;
    std::vector<vdtest::TreeEntry> side1, side2;
    bool notCompared;
    // Listed without a compare, as a session that compares nothing on load lists them.
    bool listedOnly = false;
};

struct Answers {
    bool walked = false;
    bool renumbered = false;
};

// Compares two trees as a session would and asks of the rows it left: once by the walk, once by a renumbering
// with the compared folders' row hidden and closed, which leaves no row below it visible.
Answers NotCompared(const std::filesystem::path& a, const std::filesystem::path& b, bool recursive, bool listedOnly)
{
    vdFolderSession session(1);
    session.SetFileNameSet(1, true);
    session.SetFileNameSet(2, true);
    session.View().SetRecursy(recursive ? 1 : 0);
    session.View().SetFMSCompareMode(kFMSFull);
    CDirResultNew builder(&session);
    bool started = false;
    builder.GetDirResult({.paths = {wxString::FromUTF8(a.string() + "/"), wxString::FromUTF8(b.string() + "/")},
                          .noCompareOnLoad = listedOnly},
                         started);
    EXPECT_TRUE(started);
    EXPECT_EQ(builder.WaitForCompare(), 1);
    const std::array<bool, 3> loaded = LoadedSides(session);
    Answers answers;
    directory_result_file_data* root = builder.GetRootItem();
    answers.walked = vd::AnyRowNotCompared(root, loaded.data());
    if (!root)
        return answers;
    root->btItemState &= static_cast<unsigned char>(~(vd::folderstatus::kRowVisible | vd::folderstatus::kRowExpanded));
    vd::RenumberTally tally;
    std::copy(loaded.begin(), loaded.end(), tally.loaded);
    std::uint32_t counter = 1;
    bool hidden = false;
    builder.GetList()->ReNumber(root, counter, hidden, false, root, 0, &tally);
    answers.renumbered = tally.notCompared;
    return answers;
}

} // namespace

TEST(FolderCompareCoverage, SubFoldersLeftUncomparedKeepTheVerdictOpen)
{
    // Sub-folders on both sides whose contents differ: one changed file, one on the left only.
    const std::vector<vdtest::TreeEntry> left = {{"top.txt", "same"}, {"sub/a.txt", "one"}, {"sub/only.txt", "x"}};
    const std::vector<vdtest::TreeEntry> right = {{"top.txt", "same"}, {"sub/a.txt", "two"}};
    const std::vector<vdtest::TreeEntry> deep = {{"top.txt", "t"}, {"d/e/f.txt", "x"}, {"d/e/g/h.txt", "y"}};
    const std::vector<CoverageCase> cases = {
        {"not recursive, folders on both sides", false, left, right, true},
        {"recursive, the same trees", true, left, right, false},
        {"not recursive, files only", false, {{"a.txt", "1"}, {"b.txt", "2"}}, {{"a.txt", "1"}, {"b.txt", "3"}},
         false},
        {"not recursive, a folder on one side only", false, {{"a.txt", "1"}, {"lone/x.txt", "1"}}, {{"a.txt", "1"}},
         false},
        {"recursive, identical trees", true, {{"d/e/f.txt", "x"}}, {{"d/e/f.txt", "x"}}, false},
        // Every row listed, none compared: the rows deep below closed folders are not compared either.
        {"recursive, listed only", true, deep, deep, true, true},
    };
    for (const CoverageCase& c : cases) {
        vdtest::TempDir dir;
        vdtest::WriteTree(dir / "1", c.side1);
        vdtest::WriteTree(dir / "2", c.side2);
        const Answers answers = NotCompared(dir / "1", dir / "2", c.recursive, c.listedOnly);
        EXPECT_EQ(answers.walked, c.notCompared) << c.name;
        EXPECT_EQ(answers.renumbered, answers.walked) << c.name;
    }
}
