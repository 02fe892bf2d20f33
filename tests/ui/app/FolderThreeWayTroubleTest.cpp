// A three-way folder row with one side in trouble (a pipe in a file's place) shows the readable pair judged and
// only the troubled side, and its pairs, without a verdict; in the dark and the light theme alike.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "FolderSessionPageFixture.h"
#include "folders/DirModes.h"
#include "folders/FolderRecords.h"
#include "folders/FolderResult.h"
#include "folders/FolderRowSides.h"
#include "session/SessionDetails.h"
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

// The folders above the pipe hold a side never compared: they read identical on the two judged sides only, so
// hiding identical rows keeps them and the compare does not read identical.
TEST_F(FolderThreeWayTrouble, TheFoldersAboveAPipeAreNotIdenticalOnItsSide)
{
    const std::string a = Tree("a", {{"d/t.txt", "same\n"}});
    const std::string b = Tree("b", {{"d/t.txt", "same\n"}});
    const std::string c = Tree("c", {});
    std::filesystem::create_directories(std::filesystem::path(c) / "d");
    ASSERT_EQ(::mkfifo((std::filesystem::path(c) / "d/t.txt").c_str(), 0644), 0);
    vdMDIChildFrame* f = OpenTrees({"-r", a, b, c});
    ASSERT_NE(f, nullptr);
    vdFolderView& view = f->View<vdFolderView>();
    CDirModes* dm = f->GetSessionDetails()->GetDirModes();
    ASSERT_NE(dm, nullptr);
    const directory_result_file_data* d = view.GetFolderRow(2, Row(view.FolderTree(2), "d"));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(std::vector<int>({d->btSt1, d->btSt2, d->btSt3}), std::vector<int>({2, 2, 13}));
    EXPECT_EQ(dm->IsIdentical(d->dwStatus), 0);
    EXPECT_NE(d->btAuxFlags & vd::folderstatus::kSummary, vd::folderstatus::kSummaryIdentical);
    const directory_result_file_data* root = dm->GetDirResult()->GetRootItem();
    ASSERT_NE(root, nullptr);
    const std::uint64_t verdicts = std::uint64_t(0777) << vd::folderstatus::kIdentical;
    EXPECT_EQ(root->dwStatus & (verdicts | std::uint64_t(07) << vd::folderstatus::kNoVerdict),
              std::uint64_t(03) << vd::folderstatus::kIdentical | std::uint64_t(04) << vd::folderstatus::kNoVerdict);
    EXPECT_EQ(dm->IsIdentical(root->dwStatus), 0);
    // Hiding identical files and folders keeps the folder and what it holds.
    f->GetSessionDetails()->SetFilterDirHide(1 | 32, -1);
    view.UpdateTreeItems();
    Pump();
    for (int pane = 1; pane <= 3; ++pane)
        EXPECT_TRUE(Row(view.FolderTree(pane), "d").IsOk()) << "pane " << pane;
    f->GetSessionDetails()->SetFilterDirHide(0, -1);
    view.UpdateTreeItems();
}

} // namespace
} // namespace vdtest
