// The rows whose names may be empty texts: the folder windows read no other row's names to tell an unnamed side,
// so every other row a compare makes must name its sides or leave them without a name.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "FolderTrees.h"
#include "folders/FolderResult.h"
#include "folders/FolderRowSides.h"
#include "folders/FolderSettings.h"
#include "foundation/compare/CompareMode.h"

namespace {

struct NamesCase {
    const char* name;
    int mode;
    // The sides as the builder takes them, from the case's folder.
    std::function<std::vector<wxString>(const std::filesystem::path&)> sides;
    bool rootDirectories = false;
};

wxString Folder(const std::filesystem::path& p) { return wxString::FromUTF8(p.string() + "/"); }

// Counts the rows with an empty name on some side; fails for any of them the windows would not read.
int RowsWithAnEmptyName(const directory_result_file_data* row, const char* name)
{
    int empty = 0;
    for (; row; row = row->pNextItem) {
        bool unnamed = false;
        for (int side = 1; side <= 3; ++side)
            if (const wchar_t* text = vd::folderrow::Name(row, side); text && !*text)
                unnamed = true;
        if (unnamed) {
            ++empty;
            EXPECT_TRUE(vd::folderrow::NameMayBeEmpty(row))
                << name << ": a row below the compared folders has an empty name";
        }
        empty += RowsWithAnEmptyName(row->pFirstFolder, name) + RowsWithAnEmptyName(row->pFirstFile, name);
    }
    return empty;
}

} // namespace

TEST(FolderRowNames, OnlyTheComparedFoldersAndThePathToThemMayBeUnnamed)
{
    vdtest::TempDir dir;
    // Files and folders on one side only, on both, and a name that is not UTF-8.
    vdtest::WriteTree(dir / "x/a", {{"same.txt", "1"}, {"left.txt", "l"}, {"d/e/deep.txt", "x"}, {"only/f", "1"}});
    vdtest::WriteTree(dir / "x/b", {{"same.txt", "1"}, {"right.txt", "r"}, {"d/e/deep.txt", "y"}});
    vdtest::WriteTree(dir / "x/c", {{"same.txt", "1"}, {"d/third.txt", "3"}});
    {
        std::FILE* odd = std::fopen((dir / "x/a" / "caf\xe9.txt").c_str(), "w");
        ASSERT_NE(odd, nullptr);
        std::fclose(odd);
    }
    // An archive side lists its members through the listed-tree path.
    ASSERT_EQ(std::system(("tar -C '" + (dir / "x/b").string() + "' -cf '" + (dir / "b.tar").string() + "' .").c_str()),
              0);
    const std::vector<NamesCase> cases = {
        {"two folders", VD_MODE_FOLDER, [](const auto& d) { return std::vector{Folder(d / "x/a"), Folder(d / "x/b")}; }},
        {"two folders with the root directories shown", VD_MODE_FOLDER,
         [](const auto& d) { return std::vector{Folder(d / "x/a"), Folder(d / "x/b")}; }, true},
        {"three folders", VD_MODE_FOLDER_3WAY,
         [](const auto& d) { return std::vector{Folder(d / "x/a"), Folder(d / "x/b"), Folder(d / "x/c")}; }},
        {"a folder and an archive", VD_MODE_FOLDER,
         [](const auto& d) { return std::vector{Folder(d / "x/a"), wxString::FromUTF8((d / "b.tar").string())}; }},
    };
    for (const NamesCase& c : cases) {
        const std::vector<wxString> paths = c.sides(dir.path());
        vdFolderSession session(c.mode == VD_MODE_FOLDER_3WAY ? 2 : 1);
        for (std::size_t i = 0; i < paths.size(); ++i)
            session.SetFileNameSet(static_cast<int>(i + 1), true);
        session.View().SetRecursy(1);
        session.View().SetFMSCompareMode(kFMSFull);
        session.Settings().m_bFMS_DisplayRootDir = c.rootDirectories;
        CDirResultNew builder(&session);
        wxString p[3];
        for (std::size_t i = 0; i < paths.size(); ++i)
            p[i] = paths[i];
        bool started = false;
        builder.GetDirResult({.paths = {p[0], p[1], p[2]}}, started);
        ASSERT_TRUE(started) << c.name;
        EXPECT_EQ(builder.WaitForCompare(), 1) << c.name;
        const directory_result_file_data* root = builder.GetRootItem();
        ASSERT_NE(root, nullptr) << c.name;
        // The compare's own row names a side it does not compare by an empty text: the rule must let it be.
        const int empty = RowsWithAnEmptyName(root, c.name);
        if (c.mode != VD_MODE_FOLDER_3WAY && !c.rootDirectories) {
            EXPECT_GT(empty, 0) << c.name << ": the compared folders' row leaves its third side unnamed";
        }
    }
}
