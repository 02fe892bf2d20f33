// A folder session compared afresh keeps the row the user picked, in front and behind another session's tab:
// the compare makes its rows anew, and a new row may take the address of the freed one picked; nothing else
// (the selection, an open action combo) may keep a freed row either.
#include <gtest/gtest.h>

#include "DeletePromptAnswers.h"
#include "FolderSessionPageFixture.h"
#include "commands/CommandIds.h"
#include "commands/FolderMenuIds.h"
#include "folders/FolderColumns.h"
#include "folders/DirModes.h"
#include "folders/FolderResult.h"
#include "folders/ui/FolderDeletePrompt.h"
#include "folders/ui/VDTreeCombo.h"
#include "folders/ui/VDTreeCtrlEx.h"
#include "session/SessionDetails.h"

namespace vdtest {
namespace {

class FolderCoveredRecompare : public FolderSessionPage {
protected:
    std::string Picked(vdMDIChildFrame& f, int pane = 1)
    {
        CVDTreeCtrlEx* tree = f.View<vdFolderView>().FolderTree(pane);
        const wxTreeItemId item = tree->GetSelection();
        return item.IsOk() ? tree->GetItemText(item).utf8_string() : std::string("<none>");
    }
    // gone.txt between two rows, and a sub-folder whose rows an expand-all opens above it.
    vdMDIChildFrame* OpenWithAFileToLose()
    {
        const std::string a = Tree("a", {{"changed.txt", "left"}, {"gone.txt", "1"}, {"sub/in.txt", "1"}, {"zz.txt", "z"}});
        const std::string b = Tree("b", {{"changed.txt", "right!"}, {"gone.txt", "11"}, {"sub/in.txt", "2"}, {"zz.txt", "z"}});
        return OpenTrees({a, b});
    }
};

TEST_F(FolderCoveredRecompare, ThePickedRowStaysPickedInFrontAndBehindAnotherTab)
{
    const std::string a = Tree("a", {{"aaa.txt", "1"}, {"changed.txt", "left"}, {"same.txt", "s"}, {"zz.txt", "z"}});
    const std::string b = Tree("b", {{"aaa.txt", "1"}, {"changed.txt", "right!"}, {"same.txt", "s"}, {"zz.txt", "z"}});
    vdMDIChildFrame* folder = OpenTrees({a, b});
    ASSERT_NE(folder, nullptr);
    const std::string c = Tree("c", {{"x.txt", "1"}}), d = Tree("d", {{"x.txt", "2"}});
    ASSERT_TRUE(RunCommandLine({c, d}));
    vdMDIChildFrame* other = frame_->GetActiveSessionFrame();
    ASSERT_NE(other, folder);
    ASSERT_TRUE(WaitShown(*other));

    for (const bool behind : {false, true}) {
        SCOPED_TRACE(behind ? "behind another tab" : "in front");
        ShowTab(folder);
        Select(*folder, {"changed.txt"});
        Pump();
        ASSERT_EQ(Picked(*folder), "changed.txt");
        if (behind) {
            ShowTab(other);
            Write("a/bbb.txt", "new"); // a row comes above the picked one: its line is not its row any more
        }
        // Judged afresh, every row is made anew.
        folder->GetSessionDetails()->GetDirModes()->GetDirResult()->SetReCompare(1);
        folder->Compare(0);
        ASSERT_TRUE(WaitForCompare(folder));
        ASSERT_TRUE(WaitShown(*folder));
        Pump();
        EXPECT_EQ(frame_->GetActiveSessionFrame(), behind ? other : folder);
        ShowTab(folder);
        for (int pane = 1; pane <= 2; ++pane)
            EXPECT_EQ(Picked(*folder, pane), "changed.txt") << "pane " << pane;
    }
}

// The expand-all's compare of the root, not a re-compare, still drops the rows whose files left the disk since
// the last compare: nothing shown, selected or picked may keep the freed row (the merge tools' state reads the
// selection). The row now at the gone row's line is picked in its place: the opened sub-folder's row above it
// moved changed.txt down to that line.
TEST_F(FolderCoveredRecompare, ExpandAllLetsGoOfAPickedRowWhoseFilesLeftTheDisk)
{
    vdMDIChildFrame* f = OpenWithAFileToLose();
    ASSERT_NE(f, nullptr);
    CDirModes* dm = f->GetSessionDetails()->GetDirModes();
    Select(*f, {"gone.txt"});
    Pump();
    std::filesystem::remove(dir_.path() / "a" / "gone.txt");
    std::filesystem::remove(dir_.path() / "b" / "gone.txt");
    ASSERT_FALSE(dm->GetDirResult()->GetReCompare());
    Command(ID_FOLDER_EXPAND_ALL);
    ASSERT_TRUE(PumpUntil([&] { return !dm->IsInProgress() && Row(f->View<vdFolderView>().FolderTree(2), "in.txt").IsOk(); }));
    for (int i = 0; i < 5; ++i)
        Pump();
    vdFolderView& view = f->View<vdFolderView>();
    ASSERT_FALSE(Row(view.FolderTree(1), "gone.txt").IsOk());
    for (int pane = 1; pane <= 2; ++pane)
        EXPECT_EQ(Picked(*f, pane), "changed.txt") << "pane " << pane;
    // A refill finds the picked row again by its names, not the freed one.
    view.FillTree(nullptr);
    Pump();
    EXPECT_EQ(Picked(*f), "changed.txt") << "after a refill";
}

// Rows freed without a compare of the whole tree: the refill after them finds the picked row by its names, and
// a row gone leaves the pick to the row at its line (the next compare reads what was picked, so no freed row's
// names may linger).
TEST_F(FolderCoveredRecompare, ThePickedRowIsFoundByItsNamesAfterANestedCompareOrADeleteFreedTheRows)
{
    vdMDIChildFrame* f = OpenWithAFileToLose();
    ASSERT_NE(f, nullptr);
    CDirModes* dm = f->GetSessionDetails()->GetDirModes();

    // A stopped compare leaves its rows to be judged afresh: the expand-all's compare of the root then frees
    // every row under it and makes them anew.
    Select(*f, {"changed.txt"});
    Pump();
    dm->GetDirResult()->SetReCompare(1);
    Command(ID_FOLDER_EXPAND_ALL);
    ASSERT_TRUE(PumpUntil([&] { return !dm->IsInProgress() && Row(f->View<vdFolderView>().FolderTree(2), "in.txt").IsOk(); }));
    Pump();
    for (int pane = 1; pane <= 2; ++pane)
        EXPECT_EQ(Picked(*f, pane), "changed.txt") << "after the nested compare, pane " << pane;
    f->Compare(0);
    ASSERT_TRUE(WaitForCompare(f));
    Pump();
    EXPECT_EQ(Picked(*f), "changed.txt") << "and after the next compare";

    // The picked row deleted: the row that moved up to its line is picked in its place, and stays picked
    // through the next compare.
    Select(*f, {"gone.txt"});
    Pump();
    {
        DeletePromptAnswers answers({{CPromptDeleteFileFolder::ID_DEL_ALL, kDeletePromptYes}});
        ASSERT_TRUE(RunCommand(*f, ID_EDIT_DELETE_FILE_FOLDER_SELECTED));
        ASSERT_EQ(answers.shown, 1);
    }
    ASSERT_TRUE(PumpUntil([&] { return f->m_bComparisonCompleted.load() && !dm->IsInProgress(); }));
    Pump();
    ASSERT_FALSE(Row(f->View<vdFolderView>().FolderTree(1), "gone.txt").IsOk());
    EXPECT_EQ(Picked(*f), "zz.txt") << "after the delete";
    f->Compare(0);
    ASSERT_TRUE(WaitForCompare(f));
    Pump();
    EXPECT_EQ(Picked(*f), "zz.txt") << "and after the next compare";
}

// A sync pane's action combo left open over a row: the compare afresh frees that row, so the combo hides and a
// choice made in it afterwards changes nothing (it wrote into the freed row).
TEST_F(FolderCoveredRecompare, AnOpenActionComboLetsGoOfItsRowWhenTheCompareMakesTheRowsAnew)
{
    const std::string a = Tree("a", {{"changed.txt", "newer on the left"}, {"left-only.txt", "L"}, {"m.txt", "1"}});
    const std::string b = Tree("b", {{"changed.txt", "older"}, {"right-only.txt", "R"}, {"m.txt", "1"}});
    vdMDIChildFrame* f = Open({"-s", a, b});
    ASSERT_NE(f, nullptr);
    CVDTreeCtrlEx* tree = f->View<vdFolderView>().FolderTree(1);
    const wxTreeItemId item = Row(tree, "left-only.txt");
    ASSERT_TRUE(item.IsOk());
    wxRect cell;
    ASSERT_TRUE(tree->GetCellRect(item, tree->Columns().Find(kColAction)->iNum, cell));
    const int shown = std::min(cell.GetRight(), tree->GetMainWindow()->GetClientSize().x - 1) - cell.x;
    ASSERT_GT(shown, 0);
    wxMouseEvent press(wxEVT_LEFT_DOWN);
    press.SetPosition(cell.GetPosition() + wxPoint(shown / 2, cell.height / 2));
    press.SetEventObject(tree->GetMainWindow());
    tree->GetMainWindow()->GetEventHandler()->ProcessEvent(press);
    CVD_TreeCombo* combo = tree->ActionCombo();
    ASSERT_TRUE(combo && combo->IsShown() && combo->EditedRow());

    Write("a/aaa.txt", "new");
    f->GetSessionDetails()->GetDirModes()->GetDirResult()->SetReCompare(1);
    f->Compare(0);
    ASSERT_TRUE(WaitForCompare(f));
    Pump();
    EXPECT_FALSE(combo->IsShown());
    EXPECT_EQ(combo->EditedRow(), nullptr);
    ASSERT_TRUE(combo->SetStringSelection("None"));
    wxCommandEvent chosen(wxEVT_CHOICE, combo->GetId());
    chosen.SetEventObject(combo);
    chosen.SetInt(combo->GetSelection());
    combo->GetEventHandler()->ProcessEvent(chosen);
    Pump();
    EXPECT_EQ(combo->TakeChangedRow(), nullptr);
    EXPECT_TRUE(Row(tree, "aaa.txt").IsOk()) << "the rows made anew are shown";
}

} // namespace
} // namespace vdtest
