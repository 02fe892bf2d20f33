// Folder compares started from the command line: `vdx DIR1 DIR2` opens a folder session that compares at once
// and shows each row's size, date and status texts; -r compares the sub-folders too; a double click on a file
// row opens the pair in a new tab of the kind the files ask for; F5 after a file changed on disk shows the
// change.
#include <gtest/gtest.h>

#include <filesystem>

#include <wx/filename.h>

#include "FolderSessionPageFixture.h"
#include "app/FolderRowTextMaker.h"
#include "commands/CommandIds.h"
#include "folders/FolderColumns.h"
#include "folders/FolderRecords.h"
#include "folders/FolderRowTexts.h"
#include "folders/ui/VDTreeCtrlEx.h"
#include "foundation/compare/CompareMode.h"
#include "session/SessionDetails.h"
#include "support/Screenshot.h"
#include "themes/Compare.h"
#include "themes/CompareColours.h"

namespace vdtest {
namespace {

class FolderCompareCommandLine : public FolderSessionPage {
protected:
    // The texts of a pane's row named `name`, by column id; empty when no row has that name.
    static std::map<std::uint32_t, std::string> Cells(vdMDIChildFrame& f, int pane, const std::string& name)
    {
        std::map<std::uint32_t, std::string> cells;
        CVDTreeCtrlEx* tree = f.FolderTree(pane);
        for (wxTreeItemId item = tree->GetNext(tree->GetRootItem()); item.IsOk(); item = tree->GetNext(item)) {
            if (tree->GetItemText(item) != wxString::FromUTF8(name))
                continue;
            for (std::uint32_t id = kColName; id <= kColStatus; ++id)
                if (const stDirTreeColumnData* c = tree->Columns().Find(id); c && c->iNum >= 0)
                    cells[id] = tree->GetItemText(item, c->iNum).ToStdString();
        }
        return cells;
    }
    // What a double click or Enter on a row sends.
    static void Activate(CVDTreeCtrlEx* tree, const wxTreeItemId& item)
    {
        ASSERT_TRUE(item.IsOk());
        wxTreeEvent event(wxEVT_TREE_ITEM_ACTIVATED, tree->GetId());
        event.SetItem(item);
        event.SetEventObject(tree);
        tree->GetEventHandler()->ProcessEvent(event);
    }
};

TEST_F(FolderCompareCommandLine, TwoFoldersCompareAtOnceAndRowsShowTheirTexts)
{
    const std::string a = Tree("a", {{"same.txt", "12345"}, {"changed.txt", "one"}, {"sub/deep.txt", "d"}});
    const std::string b = Tree("b", {{"same.txt", "12345"}, {"changed.txt", "three"}, {"sub/deep.txt", "dd"}});
    vdMDIChildFrame* f = Open({a, b});
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->GetCompareMode(), VD_MODE_FOLDER);
    EXPECT_EQ(f->GetFolder1(), wxString::FromUTF8(a));
    const auto same = Cells(*f, 1, "same.txt");
    ASSERT_FALSE(same.empty());
    EXPECT_EQ(same.at(kColSize), "5");
    EXPECT_FALSE(same.at(kColDate).empty()) << "the date in the program's format";
    EXPECT_EQ(Cells(*f, 2, "changed.txt").at(kColSize), "5");
    EXPECT_TRUE(Cells(*f, 1, "deep.txt").empty()) << "without -r the sub-folder waits to be opened";
    TakeScreenshot("folder-command-line");

    const auto& matching = kortaThemes::GetCompare(kortaThemes::ThemeLibrary::Get().GetCurrent(false)).folderCompare;
    EXPECT_EQ(f->FolderTree(1)->GetItemTextColorIndex(Row(f->FolderTree(1), "same.txt")), matching.matchText.fg_.dataIndex_);
    // A file changed on disk shows as changed after F5.
    Write("b/same.txt", "1234567");
    Command(ID_VIEW_REFRESH);
    ASSERT_TRUE(PumpUntil([&] { return f->m_bComparisonCompleted && Cells(*f, 2, "same.txt")[kColSize] == "7"; }));
    const auto& colours = matching;
    CVDTreeCtrlEx* tree = f->FolderTree(1);
    EXPECT_NE(tree->GetItemTextColorIndex(Row(tree, "same.txt")), colours.matchText.fg_.dataIndex_)
        << "the row no longer shows as identical";
}

TEST_F(FolderCompareCommandLine, RecursiveSwitchComparesSubFoldersToo)
{
    const std::string a = Tree("a", {{"sub/deep/x.txt", "1"}});
    const std::string b = Tree("b", {{"sub/deep/x.txt", "22"}});
    vdMDIChildFrame* f = Open({"-r", a, b});
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->GetSessionDetails()->GetRecursy(-1), 1);
    EXPECT_EQ(Cells(*f, 1, "x.txt").at(kColSize), "1");
    EXPECT_EQ(Cells(*f, 2, "x.txt").at(kColSize), "2");
}

TEST_F(FolderCompareCommandLine, ThreeFoldersOpenAThreeWaySession)
{
    const std::string a = Tree("a", {{"f.txt", "1"}}), b = Tree("b", {{"f.txt", "1"}}), c = Tree("c", {{"f.txt", "22"}});
    vdMDIChildFrame* f = Open({a, b, c});
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->GetCompareMode(), VD_MODE_FOLDER_3WAY);
    ASSERT_NE(f->FolderTree(3), nullptr);
    EXPECT_EQ(Cells(*f, 3, "f.txt").at(kColSize), "2");
    EXPECT_TRUE(Cells(*f, 2, "f.txt").at(kColStatus).empty()) << "the status column starts hidden";
    for (int pane : {1, 2})
        f->FolderTree(pane)->ShowHideColumn(kColStatus, true);
    f->FillTree(nullptr);
    EXPECT_FALSE(Cells(*f, 2, "f.txt").at(kColStatus).empty()) << "the middle pane tells its status against side 3";
    EXPECT_FALSE(Cells(*f, 1, "f.txt").at(kColStatus).empty()) << "pane 1 tells its status against side 2";
}

TEST_F(FolderCompareCommandLine, ModeAndMethodSwitchesReachTheCompare)
{
    // Equal sizes and times, other bytes: only a byte compare tells them apart.
    const std::string a = Tree("a", {{"f.txt", "abc"}}), b = Tree("b", {{"f.txt", "abd"}});
    const auto& colours = kortaThemes::GetCompare(kortaThemes::ThemeLibrary::Get().GetCurrent(false)).folderCompare;
    const struct {
        std::vector<std::string> args;
        int mode;
        bool different;
    } cases[] = {
        {{"-d", a, b}, VD_MODE_FOLDER, false},
        {{"-dmf", a, b}, VD_MODE_FOLDER, true},
        {{"-w", a, b, b}, VD_MODE_FOLDER_3WAY, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.front());
        // Each command line as a fresh start of the program.
        std::filesystem::last_write_time(dir_.path() / "b/f.txt", std::filesystem::last_write_time(dir_.path() / "a/f.txt"));
        vdMDIChildFrame* f = Open(c.args);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->GetCompareMode(), c.mode);
        CVDTreeCtrlEx* tree = f->FolderTree(1);
        const std::size_t colour = tree->GetItemTextColorIndex(Row(tree, "f.txt"));
        EXPECT_EQ(colour == colours.differenceText.dataIndex_, c.different);
        DestroyFrame();
    }
}

TEST_F(FolderCompareCommandLine, DoubleClickOnAFileRowOpensThePairInANewTab)
{
    const std::string a = Tree("a", {{"notes.txt", "alpha\nbeta\n"}, {"only.txt", "x"}});
    const std::string b = Tree("b", {{"notes.txt", "alpha\ngamma\n"}});
    vdMDIChildFrame* f = Open({a, b});
    ASSERT_NE(f, nullptr);
    const std::size_t before = frame_->GetNotebook()->GetPageCount();
    CVDTreeCtrlEx* tree = f->FolderTree(1);

    // A file on one side alone has nothing to be compared with.
    Activate(tree, Row(tree, "only.txt"));
    Pump();
    EXPECT_EQ(frame_->GetNotebook()->GetPageCount(), before);

    Activate(tree, Row(tree, "notes.txt"));
    ASSERT_TRUE(PumpUntil([&] { return frame_->GetNotebook()->GetPageCount() == before + 1; }));
    vdMDIChildFrame* opened = frame_->GetActiveSessionFrame();
    ASSERT_NE(opened, nullptr);
    ASSERT_NE(opened, f);
    EXPECT_EQ(opened->GetCompareMode(), VD_MODE_TEXT);
    EXPECT_EQ(wxString(opened->GetSessionDetails()->GetFileName(1)), wxString::FromUTF8(a + "/notes.txt"));
    EXPECT_EQ(wxString(opened->GetSessionDetails()->GetFileName(2)), wxString::FromUTF8(b + "/notes.txt"));
}

} // namespace
} // namespace vdtest

namespace vdtest {
namespace {

class FolderRowCommands : public FolderCompareCommandLine {
protected:
    // The enabled and checked state the main frame gives a command now: -1 when it is not set.
    std::pair<int, int> State(int id)
    {
        wxUpdateUIEvent update(id);
        update.SetEventObject(frame_);
        frame_->GetEventHandler()->ProcessEvent(update);
        return {update.GetSetEnabled() ? int(update.GetEnabled()) : -1,
                update.GetSetChecked() ? int(update.GetChecked()) : -1};
    }
    static std::vector<std::string> Names(CVDTreeCtrlEx* tree)
    {
        std::vector<std::string> names;
        for (wxTreeItemId item = tree->GetNext(tree->GetRootItem()); item.IsOk(); item = tree->GetNext(item))
            names.push_back(tree->GetItemText(item).ToStdString());
        return names;
    }
};

TEST_F(FolderRowCommands, TheMainFrameMarksHidesAndFiltersTheRowsOfTheActiveFolderSession)
{
    const std::string a = Tree("a", {{"same.txt", "1"}, {"changed.txt", "one"}, {"only.txt", "x"}});
    const std::string b = Tree("b", {{"same.txt", "1"}, {"changed.txt", "three"}});
    vdMDIChildFrame* f = Open({a, b});
    ASSERT_NE(f, nullptr);
    CVDTreeCtrlEx* tree = f->FolderTree(1);
    const std::vector<std::string> all = Names(tree);
    EXPECT_EQ(State(ID_OPTIONS_MARK).first, 0) << "nothing selected yet";
    EXPECT_EQ(State(ID_OPTIONS_HIDE_SAME_FILE), std::make_pair(1, 0));

    tree->SelectItem(Row(tree, "only.txt"));
    EXPECT_EQ(State(ID_OPTIONS_MARK).first, 1);
    Command(ID_OPTIONS_MARK);
    EXPECT_EQ(State(ID_OPTIONS_HIDE_MARKED).first, 1);
    EXPECT_EQ(State(ID_OPTIONS_RESET_MARKED).first, 1);
    EXPECT_EQ(State(ID_OPTIONS_SHOW_HIDDEN).first, 0);
    Command(ID_OPTIONS_HIDE_MARKED);
    std::vector<std::string> rest = all;
    std::erase(rest, "only.txt");
    EXPECT_EQ(Names(tree), rest);
    EXPECT_EQ(Names(f->FolderTree(2)).size(), rest.size());
    EXPECT_EQ(State(ID_OPTIONS_SHOW_HIDDEN).first, 1);
    Command(ID_OPTIONS_SHOW_HIDDEN);
    EXPECT_EQ(Names(tree), all);

    // Hide same files: checked, the identical row leaves, and a second time brings it back.
    Command(ID_OPTIONS_HIDE_SAME_FILE);
    EXPECT_EQ(State(ID_OPTIONS_HIDE_SAME_FILE), std::make_pair(1, 1));
    std::vector<std::string> differing = all;
    std::erase(differing, "same.txt");
    EXPECT_EQ(Names(tree), differing);
    Command(ID_OPTIONS_HIDE_SAME_FILE);
    EXPECT_EQ(State(ID_OPTIONS_HIDE_SAME_FILE), std::make_pair(1, 0));
    EXPECT_EQ(Names(tree), all);
}

} // namespace
} // namespace vdtest
