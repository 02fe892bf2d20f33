// A three-way folder row with one side in trouble (a pipe in a file's place) shows the readable pair judged and
// only the troubled side, and its pairs, without a verdict; in the dark and the light theme alike.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "FolderSessionPageFixture.h"
#include "folders/FolderRowSides.h"
#include "support/Screenshot.h"
#include "themes/ThemeLibrary.h"
#include "themes/ui/ThemableControl.h"

namespace vdtest {
namespace {

class FolderThreeWayTrouble : public FolderSessionPage {};

TEST_F(FolderThreeWayTrouble, TheReadablePairIsJudgedBesideAPipe)
{
    const std::string a = Tree("a", {{"t.txt", "same\n"}});
    const std::string b = Tree("b", {{"t.txt", "same\n"}});
    const std::string c = Tree("c", {});
    ASSERT_EQ(::mkfifo((std::filesystem::path(c) / "t.txt").c_str(), 0644), 0);
    vdMDIChildFrame* f = OpenTrees({a, b, c});
    ASSERT_NE(f, nullptr);
    ASSERT_NE(f->View<vdFolderView>().FolderTree(3), nullptr);
    CVDTreeCtrlEx* tree = f->View<vdFolderView>().FolderTree(2);
    const wxTreeItemId item = Row(tree, "t.txt");
    ASSERT_TRUE(item.IsOk());
    const directory_result_file_data* row = f->View<vdFolderView>().GetFolderRow(2, item);
    ASSERT_NE(row, nullptr);
    // Identical on the first two sides; the pipe's side is present, not compared.
    EXPECT_EQ(std::vector<int>({row->btSt1, row->btSt2, row->btSt3}), std::vector<int>({1, 1, 14}));
    EXPECT_EQ(wxString(vd::folderrow::StatusText(row, 12)), "First -File-Identical, Second -File-Identical");
    for (const char* theme : {kortaThemes::ThemeLibrary::MIDNIGHT, kortaThemes::ThemeLibrary::MODERN_LIGHT}) {
        kortaThemes::ThemeLibrary::Get().SetCurrent(theme);
        kortaThemes::ThemableControl::ApplyThemes();
        Pump();
        TakeScreenshot(std::string("folder-three-way-pipe-") + theme);
    }
}

} // namespace
} // namespace vdtest
