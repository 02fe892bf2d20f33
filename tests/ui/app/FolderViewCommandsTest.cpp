// The folder view's commands sent to the main frame: a pane's columns shown and hidden, sorting the rows and
// turning the order round, opening a pane's folder in the desktop's file manager, and ignoring time stamps.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <atomic>

#include <wx/checkbox.h>
#include <wx/tooltip.h>
#include <wx/uiaction.h>

#include "FolderSessionPageFixture.h"
#include "app/FolderPairReportWriter.h"
#include "ThemedScreenshots.h"
#include "commands/SessionContextMenu.h"
#include "folders/FolderRecords.h"
#include "commands/CommandIds.h"
#include "commands/FolderMenuIds.h"
#include "folders/DirModes.h"
#include "folders/FolderColumns.h"
#include "folders/FolderRowSides.h"
#include "folders/FolderRowToolTip.h"
#include "reports/FolderPairReports.h"
#include "folders/FolderResult.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/SessionPage.h"
#include "support/HeldFolder.h"
#include "support/RecordingPrompt.h"
#include "support/Screenshot.h"
#include "support/TempDir.h"
#include "themes/Compare.h"
#include "themes/CompareColours.h"
#include "themes/ThemeLibrary.h"
#include "widgets/TreeListGeometry.h"
#include "sessionframe/ui/folder/FolderView.h"

namespace vdtest {
namespace {

class FolderViewCommands : public FolderSessionPage {
protected:
    vdMDIChildFrame* OpenPair()
    {
        left_ = Tree("left", {{"a.txt", "12345"}, {"b.txt", std::string(100, 'b')}, {"c.txt", std::string(50, 'c')}});
        right_ = Tree("right", {{"a.txt", "12345"}, {"b.txt", std::string(100, 'b')}, {"c.txt", std::string(50, 'x')}});
        return OpenTrees({left_, right_});
    }
    static std::vector<std::string> Names(CVDTreeCtrlEx* tree)
    {
        std::vector<std::string> names;
        for (wxTreeItemId item = tree->GetNext(tree->GetRootItem()); item.IsOk(); item = tree->GetNext(item))
            if (!tree->GetItemText(item).StartsWith("..")) // the row up to the parent folder stays first
                names.push_back(tree->GetItemText(item).ToStdString());
        return names;
    }
    // Where the row's picture lies across the row, found as the pane finds it; -1 when it has none.
    static int IconX(CVDTreeCtrlEx* tree, const wxTreeItemId& item)
    {
        wxRect bounds;
        if (!tree->GetBoundingRect(item, bounds))
            return -1;
        const int y = bounds.y + bounds.height / 2;
        for (int x = 0; x < bounds.GetRight(); ++x) {
            int flags = 0, column = -1;
            if (tree->HitTest(wxPoint(x, y), flags, column) == item && (flags & vd::treelist::kHitOnIcon))
                return x + 2;
        }
        return -1;
    }
    std::string left_, right_;
};

TEST_F(FolderViewCommands, AColumnItemShowsOrHidesThatColumnOfItsPaneOnly)
{
    vdMDIChildFrame* f = OpenPair();
    ASSERT_NE(f, nullptr);
    struct Case {
        int id, pane;
        unsigned column;
    };
    const Case cases[] = {{ID_FOLDER_HIDE_SECOND_SIZE, 2, 2}, {ID_FOLDER_HIDE_FIRST_DATE, 1, 3},
                          {ID_FOLDER_HIDE_FIRST_TYPE, 1, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const bool shown = f->View<vdFolderView>().FolderTree(c.pane)->IsColOn(c.column);
        const bool otherShown = f->View<vdFolderView>().FolderTree(3 - c.pane)->IsColOn(c.column);
        Command(c.id, shown ? 0 : 1);
        EXPECT_EQ(f->View<vdFolderView>().FolderTree(c.pane)->IsColOn(c.column), !shown);
        EXPECT_EQ(f->View<vdFolderView>().FolderTree(3 - c.pane)->IsColOn(c.column), otherShown)
            << "the other pane keeps its own";
        Command(c.id, shown ? 1 : 0);
        EXPECT_EQ(f->View<vdFolderView>().FolderTree(c.pane)->IsColOn(c.column), shown);
    }
}

// The save commands write the report of the rows with the columns the panes show: a column hidden in one pane
// is left out of that pane's part of the table, and of the page.
TEST_F(FolderViewCommands, SavedReportsShowTheColumnsThePanesShow)
{
    vdMDIChildFrame* f = OpenPair();
    ASSERT_NE(f, nullptr);
    Command(ID_FOLDER_HIDE_FIRST_DATE, 0);
    ASSERT_FALSE(f->View<vdFolderView>().FolderTree(1)->IsColOn(3));
    RecordingPrompt noted(wxID_OK);
    struct Save {
        int command;
        const char* extension;
        std::string columns;
    };
    const Save saves[] = {
        {ID_FILE_SAVE_RESULT, ".txt", "\n| File/Folder | Size | File/Folder | Size | Date "},
        {ID_FILE_SAVE_HTML_RESULT, ".html",
         "<tr class=\"col_header\">\r\n        <td>File/Folder</td>\r\n        <td>Size</td>\r\n        <td></td>\r\n"
         "        <td>File/Folder</td>\r\n        <td>Size</td>\r\n        <td>Date</td>\r\n"},
    };
    for (const Save& save : saves) {
        const std::string report = SaveThroughChooser(save.command, "report", save.extension);
        EXPECT_TRUE(noted.messages.empty());
        EXPECT_NE(report.find(save.columns), std::string::npos) << report;
        EXPECT_NE(report.find("c.txt"), std::string::npos) << report;
    }
}

// A smart compare keeps the text results of its text files: the saved plain-text report, written on the session's
// worker, is followed by the text report of the file that differs, and by none for the identical ones.
TEST_F(FolderViewCommands, ASmartCompareSavesTheTextReportOfTheFileThatDiffersAfterItsTable)
{
    left_ = Tree("left", {{"a.txt", "12345"}, {"c.txt", std::string(50, 'c')}});
    right_ = Tree("right", {{"a.txt", "12345"}, {"c.txt", std::string(50, 'x')}});
    // As the program does at its start.
    InstallFolderPairReportWriter();
    struct Uninstall {
        ~Uninstall() { vd::SetFolderPairReportWriter({}); }
    } uninstall;
    ASSERT_NE(OpenTrees({"-dms", left_, right_}), nullptr);
    RecordingPrompt noted(wxID_OK);
    const std::string report = SaveThroughChooser(ID_FILE_SAVE_RESULT, "report", ".txt");
    EXPECT_TRUE(noted.messages.empty());
    const std::size_t table = report.find("| File/Folder");
    const std::size_t pair = report.find("\n[ 1 ] " + left_ + "/c.txt ");
    ASSERT_NE(table, std::string::npos) << report;
    ASSERT_NE(pair, std::string::npos) << report;
    EXPECT_LT(table, pair) << "the pair's report follows the table";
    EXPECT_NE(report.find("\n[ 2 ] " + right_ + "/c.txt ", pair), std::string::npos) << report;
    EXPECT_NE(report.find("1\t* \t" + std::string(50, 'c') + "\n \t* \t" + std::string(50, 'x') + "\n", pair),
              std::string::npos)
        << report;
    EXPECT_EQ(report.find("/a.txt "), std::string::npos) << "an identical file has no report of its own";
}

TEST_F(FolderViewCommands, SortingByAColumnOrdersTheRowsAndTheSameSortAgainTurnsThemRound)
{
    vdMDIChildFrame* f = OpenPair();
    ASSERT_NE(f, nullptr);
    f->View<vdFolderView>().m_nCurrentFrame = 2; // the pane clicked last
    Command(ID_FOLDER_SORT_BY_SIZE);
    EXPECT_EQ(f->GetSessionDetails()->GetDirModes()->m_uiSortColumn, 2u);
    EXPECT_EQ(Names(f->View<vdFolderView>().FolderTree(2)), (std::vector<std::string>{"a.txt", "c.txt", "b.txt"}));
    Command(ID_FOLDER_SORT_BY_SIZE);
    EXPECT_EQ(Names(f->View<vdFolderView>().FolderTree(2)), (std::vector<std::string>{"b.txt", "c.txt", "a.txt"}));
    Command(ID_FOLDER_SORT_BY_NAME);
    EXPECT_EQ(Names(f->View<vdFolderView>().FolderTree(1)), (std::vector<std::string>{"a.txt", "b.txt", "c.txt"}));
}

// The desktop's opener is a stand-in on the path that notes the argument it was given.
// A pane scrolled to its end by its scroll bar (dragged there, or its End) takes the other pane along to the same
// rows: both show the last row, and row for row the same names.
TEST_F(FolderViewCommands, APaneScrolledToItsEndByItsScrollBarKeepsTheOtherPaneOnTheSameRows)
{
    std::vector<std::pair<std::string, std::string>> files;
    for (int i = 0; i < 150; ++i)
        files.push_back({"file-" + std::to_string(100 + i) + ".txt", "x"});
    const std::string a = Tree("a", files);
    files[7].second = "y";
    const std::string b = Tree("b", files);
    vdMDIChildFrame* f = OpenTrees({a, b});
    ASSERT_NE(f, nullptr);
    Pump();
    CVDTreeCtrlEx* panes[2] = {f->View<vdFolderView>().FolderTree(1), f->View<vdFolderView>().FolderTree(2)};
    ASSERT_TRUE(panes[0] && panes[1]);
    const auto viewStart = [](CVDTreeCtrlEx* pane) {
        int y = 0;
        pane->GetMainWindow()->GetViewStart(nullptr, &y);
        return y;
    };
    for (int scrolled : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "pane " << scrolled + 1 << " scrolled");
        CVDTreeCtrlEx* pane = panes[scrolled];
        CVDTreeCtrlEx* other = panes[1 - scrolled];
        wxScrollWinEvent end(wxEVT_SCROLLWIN_BOTTOM, 0, wxVERTICAL);
        end.SetEventObject(pane->GetMainWindow());
        pane->GetMainWindow()->GetEventHandler()->ProcessEvent(end);
        ASSERT_TRUE(PumpUntil([&] { return viewStart(pane) > 0 && viewStart(other) == viewStart(pane); }))
            << "scrolled to " << viewStart(pane) << ", the other pane at " << viewStart(other);
        for (CVDTreeCtrlEx* tree : panes) {
            wxTreeItemId last = tree->GetRootItem();
            for (wxTreeItemId next = tree->GetNext(last); next.IsOk(); next = tree->GetNext(next))
                last = next;
            wxRect bounds;
            ASSERT_TRUE(tree->GetBoundingRect(last, bounds));
            EXPECT_LE(bounds.GetBottom(), tree->GetMainWindow()->GetClientSize().y) << "the last row shows whole";
            EXPECT_GE(bounds.y + bounds.height, tree->GetMainWindow()->GetClientSize().y - bounds.height)
                << "no empty row below the last";
        }
        EXPECT_EQ(panes[0]->GetItemText(panes[0]->GetFirstVisibleItem()),
                  panes[1]->GetItemText(panes[1]->GetFirstVisibleItem()));
        panes[0]->SetVerticalScrollPosition(0);
        f->View<vdFolderView>().FolderPaneScrolled(1, 0);
        Pump();
    }
}

TEST_F(FolderViewCommands, ExploreOpensThePanesFolderOnTheDesktopAndAFolderGoneOpensNothing)
{
    vdMDIChildFrame* f = OpenPair();
    ASSERT_NE(f, nullptr);
    TempDir bin;
    const std::string noted = (bin.path() / "noted").string();
    const std::string opener = bin.write("xdg-open", "#!/bin/sh\nprintf '%s' \"$1\" > '" + noted + "'\n").string();
    ::chmod(opener.c_str(), 0755);
    const wxString path = wxGetenv("PATH");
    wxSetEnv("PATH", wxString::FromUTF8(bin.path().string()) + ":" + path);
    Command(ID_FOLDER_EXPLORE_SECOND);
    const bool opened = PumpUntil([&] { return std::filesystem::exists(noted) && std::filesystem::file_size(noted) > 0; });
    EXPECT_TRUE(opened) << "the opener was not started";
    if (opened) {
        EXPECT_EQ(std::filesystem::path(Bytes(noted)), std::filesystem::path(right_));
    }
    std::filesystem::remove(noted);
    std::filesystem::remove_all(left_);
    Command(ID_FOLDER_EXPLORE_FIRST);
    wxMilliSleep(300);
    Pump();
    EXPECT_FALSE(std::filesystem::exists(noted)) << "nothing opens a folder that is gone";
    wxSetEnv("PATH", path);
}

TEST_F(FolderViewCommands, IgnoringTimeStampsIsStoredAndAsksForAFreshCompare)
{
    vdMDIChildFrame* f = OpenPair();
    ASSERT_NE(f, nullptr);
    vdSessionDetails& d = *f->GetSessionDetails();
    f->SetGoBtnState(VD_GO_READY, false);
    Command(ID_OPTIONS_IGNORE_TIMESTAMP_DIFFERENCE, 1);
    EXPECT_EQ(d.GetIgnoreTimestampDifferences(-1), 1);
    EXPECT_EQ(f->m_iGoButtonState, VD_GO_REFRESH);
    Command(ID_OPTIONS_IGNORE_TIMESTAMP_DIFFERENCE, 0);
    EXPECT_EQ(d.GetIgnoreTimestampDifferences(-1), 0);
}

TEST_F(FolderViewCommands, ASyncRowTakesTheActionOnTheSideOfThePanePickedInAndACopyOnlyAwayFromThatSide)
{
    left_ = Tree("left", {{"common.txt", "left"}, {"left-only.txt", "L"}});
    right_ = Tree("right", {{"common.txt", "right side"}});
    vdMDIChildFrame* f = OpenTrees({left_, right_});
    ASSERT_NE(f, nullptr);
    wxCheckBox* sync = f->View<vdFolderView>().SyncFolderCheck();
    ASSERT_NE(sync, nullptr);
    sync->SetValue(true);
    wxCommandEvent click(wxEVT_CHECKBOX, sync->GetId());
    click.SetInt(1);
    click.SetEventObject(sync);
    sync->GetEventHandler()->ProcessEvent(click);
    ASSERT_EQ(f->GetCompareMode(), VD_MODE_FOLDER_SYNC);
    ASSERT_TRUE(WaitShown(*f));
    struct Case {
        const char* name;
        int pane;
        int command;
        bool changes;   // the action of that side becomes the command's
        int action;
    };
    const Case cases[] = {
        {"common.txt", 1, vd::kMenuSyncActDelete, true, 3},
        {"common.txt", 1, vd::kMenuSyncActCopyRL, false, 0}, // the left side never takes "<-Copy"
        {"common.txt", 2, vd::kMenuSyncActNone, true, 4},
        {"common.txt", 2, vd::kMenuSyncActCopyLR, false, 0}, // nor the right side "Copy->"
        {"common.txt", 2, vd::kMenuSyncActCopyRL, true, 2},
        {"left-only.txt", 2, vd::kMenuSyncActDelete, false, 0}, // absent on the right
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " in pane " + std::to_string(c.pane) + ", command " +
                     std::to_string(c.command));
        Select(*f, {c.name}, 1);
        ASSERT_FALSE(f->View<vdFolderView>().GetFolderSelection().Items().empty());
        directory_result_file_data* row = f->View<vdFolderView>().GetFolderSelection().Items().front().pItem;
        ASSERT_NE(row, nullptr);
        f->View<vdFolderView>().m_nCurrentFrame = c.pane;
        unsigned char& side = c.pane == 1 ? row->btActionLeft : row->btActionRight;
        const unsigned char other = c.pane == 1 ? row->btActionRight : row->btActionLeft;
        const unsigned char before = side;
        Command(c.command);
        EXPECT_EQ(side, c.changes ? c.action : before);
        EXPECT_EQ(c.pane == 1 ? row->btActionRight : row->btActionLeft, other) << "the other side keeps its action";
    }
}

// Next Difference (F3) in a compare that was not recursive walks into the folders it left for their opening:
// from a folder clicked, the key compares it, and the deeper folder met on the way, opens both in every pane and
// steps to the first difference inside; the next keys go on through the rest, the alike file passed over.
TEST_F(FolderViewCommands, NextDifferenceGoesIntoFoldersNotComparedYet)
{
    const std::string a = Tree("a", {{"same.txt", "s"}, {"sub/inner.txt", "1"}, {"sub/deeper/leaf.txt", "1"},
                                     {"sub/alike.txt", "a"}, {"z.txt", "1"}});
    const std::string b = Tree("b", {{"same.txt", "s"}, {"sub/inner.txt", "22"}, {"sub/deeper/leaf.txt", "22"},
                                     {"sub/alike.txt", "a"}, {"z.txt", "22"}});
    vdMDIChildFrame* f = OpenTrees({a, b});
    ASSERT_NE(f, nullptr);
    CVDTreeCtrlEx* trees[2] = {f->View<vdFolderView>().FolderTree(1), f->View<vdFolderView>().FolderTree(2)};
    ASSERT_FALSE(Row(trees[0], "inner.txt").IsOk()) << "the sub-folder is not compared yet";
    const std::size_t step = kortaThemes::GetCompare(kortaThemes::ThemeLibrary::Get().GetCurrent(false))
                                 .folderCompare.mergeBlock.fg_.dataIndex_;
    // The rows each pane shows the step on, by name.
    const auto stepped = [&](CVDTreeCtrlEx* tree) {
        std::string name;
        for (wxTreeItemId item = tree->GetNext(tree->GetRootItem()); item.IsOk(); item = tree->GetNext(item))
            if (tree->GetItemBackgroundColorIndex(item) == step)
                name += (name.empty() ? "" : ",") + tree->GetItemText(item).utf8_string();
        return name;
    };
    frame_->Raise();
    Select(*f, {"sub"});
    wxWindow* rows = trees[0]->GetMainWindow();
    rows->SetFocus();
    // Without a window manager the keys go to the window under the pointer.
    wxUIActionSimulator input;
    input.MouseMove(rows->ClientToScreen(wxPoint(rows->GetClientSize().x / 2, rows->GetClientSize().y - 4)));
    for (const char* expected : {"leaf.txt", "inner.txt", "z.txt"}) {
        input.Char(WXK_F3);
        EXPECT_TRUE(PumpUntil([&] { return stepped(trees[0]) == expected && !f->IsInProgress(); }))
            << expected << ", not " << stepped(trees[0]);
        EXPECT_EQ(stepped(trees[1]), expected);
    }
    for (CVDTreeCtrlEx* tree : trees)
        for (const char* name : {"sub", "deeper"})
            EXPECT_TRUE(Row(tree, name).IsOk() && tree->IsExpanded(Row(tree, name))) << name;
}

TEST_F(FolderViewCommands, CollapseAllClosesEveryFolderRowInEveryPane)
{
    left_ = Tree("left", {{"sub/deeper/a.txt", "1"}, {"top.txt", "t"}});
    right_ = Tree("right", {{"sub/deeper/a.txt", "2"}, {"top.txt", "t"}});
    vdMDIChildFrame* f = OpenTrees({left_, right_});
    ASSERT_NE(f, nullptr);
    CVDTreeCtrlEx* trees[] = {f->View<vdFolderView>().FolderTree(1), f->View<vdFolderView>().FolderTree(2)};
    // A folder not compared yet is compared when it opens: its rows come with that compare's end.
    for (const char* name : {"sub", "deeper"}) {
        ASSERT_TRUE(PumpUntil([&] { return Row(trees[0], name).IsOk(); })) << name;
        trees[0]->Expand(Row(trees[0], name));
        ASSERT_TRUE(PumpUntil([&] { return Row(trees[1], name).IsOk() && trees[1]->IsExpanded(Row(trees[1], name)); }))
            << name << " opens in the other pane too";
    }
    // The last folder's compare has ended once its file shows: the command then finds no compare running.
    CDirModes* dm = f->GetSessionDetails()->GetDirModes();
    ASSERT_TRUE(PumpUntil([&] { return !dm->IsInProgress() && Row(trees[1], "a.txt").IsOk(); }));
    Command(vd::kMenuCollapseAll);
    for (CVDTreeCtrlEx* tree : trees)
        for (const char* name : {"sub", "deeper"}) {
            const wxTreeItemId row = Row(tree, name);
            EXPECT_TRUE(!row.IsOk() || !tree->IsExpanded(row)) << name;
        }
    // Nothing opens them again when the trees are filled anew.
    f->View<vdFolderView>().FillTree(nullptr);
    Pump();
    const wxTreeItemId sub = Row(trees[0], "sub");
    ASSERT_TRUE(sub.IsOk());
    EXPECT_FALSE(trees[0]->IsExpanded(sub));
}

// Every row closed while folders are compared on demand: the panes close at once and stay closed when filled anew,
// the compare's rows still come under their folders, and the folders stay closed, the expand-all command's compare
// included.
TEST_F(FolderViewCommands, CollapseAllWhileAFolderIsComparedKeepsItsRowsAndClosesThem)
{
    for (const bool expandAll : {true, false}) {
        SCOPED_TRACE(expandAll ? "expand all" : "one folder opened");
        std::vector<std::pair<std::string, std::string>> left = {
            {"sub/a.txt", "1"}, {"sub/deeper/b.txt", "b"}, {"top.txt", "t"}};
        std::vector<std::pair<std::string, std::string>> right = {
            {"sub/a.txt", "22"}, {"sub/deeper/b.txt", "b"}, {"top.txt", "t"}};
        for (int i = 0; i < 2000; ++i) {
            left.push_back({"sub/f" + std::to_string(i) + ".txt", "same"});
            right.push_back({"sub/f" + std::to_string(i) + ".txt", "same"});
        }
        const std::string tag = expandAll ? "-all" : "-one";
        const std::string leftRoot = Tree("left" + tag, left);
        vdMDIChildFrame* f = OpenTrees({leftRoot, Tree("right" + tag, right)});
        ASSERT_NE(f, nullptr);
        CDirModes* dm = f->GetSessionDetails()->GetDirModes();
        CVDTreeCtrlEx* trees[] = {f->View<vdFolderView>().FolderTree(1), f->View<vdFolderView>().FolderTree(2)};
        ASSERT_TRUE(Row(trees[0], "sub").IsOk());
        // The compare waits in the left folder's listing until both commands have come, however busy the machine.
        HeldFolder held(std::filesystem::path(leftRoot) / "sub");
        if (expandAll)
            Command(vd::kMenuExpandAll);
        else
            trees[0]->Expand(Row(trees[0], "sub"));
        ASSERT_TRUE(held.WaitReached()) << "the compare lists the folder";
        ASSERT_TRUE(dm->IsInProgress()) << "the compare ended before the command came";
        Command(vd::kMenuCollapseAll);
        for (CVDTreeCtrlEx* tree : trees)
            EXPECT_FALSE(tree->IsExpanded(Row(tree, "sub"))) << "closed at once";
        // The panes filled anew while the compare still runs (as a column menu or a mark does) keep them closed.
        f->View<vdFolderView>().FillTree(nullptr);
        for (CVDTreeCtrlEx* tree : trees)
            EXPECT_FALSE(tree->IsExpanded(Row(tree, "sub"))) << "closed after a refill";
        ASSERT_TRUE(dm->IsInProgress()) << "the refill came while the compare ran";
        held.Release();
        ASSERT_TRUE(PumpUntil([&] { return !dm->IsInProgress() && Row(trees[0], "deeper").IsOk(); }));
        Pump();
        for (CVDTreeCtrlEx* tree : trees) {
            EXPECT_FALSE(tree->IsExpanded(Row(tree, "sub")));
            EXPECT_TRUE(Row(tree, "f1999.txt").IsOk()) << "the compared rows are there";
        }
        const directory_result_file_data* sub = f->View<vdFolderView>().GetFolderRow(1, Row(trees[0], "sub"));
        ASSERT_NE(sub, nullptr);
        EXPECT_FALSE(sub->btItemState & 0x02) << "the result keeps it closed";
        EXPECT_TRUE(dm->IsNotIdenticalOrName(1, sub->dwStatus, false)) << "the folder holds what its compare found";
        // Opened later, the rows are shown without another compare.
        trees[0]->Expand(Row(trees[0], "sub"));
        EXPECT_FALSE(dm->IsInProgress());
        EXPECT_TRUE(trees[1]->IsExpanded(Row(trees[1], "sub")));
    }
}

TEST_F(FolderViewCommands, ARefillWhileTheFoldersAreComparedKeepsToTheRowsTheCompareHasHandedOver)
{
    const std::string leftRoot =
        Tree("left-refill", {{"top.txt", "t"}, {"sub/a.txt", "1"}, {"sub/deeper/b.txt", "b"}});
    const std::string rightRoot =
        Tree("right-refill", {{"top.txt", "T"}, {"sub/a.txt", "2"}, {"sub/deeper/b.txt", "b"}});
    vdMDIChildFrame* f = OpenTrees({"-r", leftRoot, rightRoot});
    ASSERT_NE(f, nullptr);
    CDirModes* dm = f->GetSessionDetails()->GetDirModes();
    CVDTreeCtrlEx* trees[] = {f->View<vdFolderView>().FolderTree(1), f->View<vdFolderView>().FolderTree(2)};
    // Every row of both panes with whether it is open and how many rows it holds.
    auto shown = [&] {
        std::vector<std::string> rows;
        for (CVDTreeCtrlEx* tree : trees)
            for (wxTreeItemId item = tree->GetNext(tree->GetRootItem()); item.IsOk(); item = tree->GetNext(item))
                rows.push_back(tree->GetItemText(item).utf8_string() + (tree->IsExpanded(item) ? "+" : " ") +
                               std::to_string(tree->GetChildrenCount(item, false)));
        return rows;
    };
    const std::vector<std::string> before = shown();
    ASSERT_TRUE(Row(trees[0], "b.txt").IsOk());
    {
        // The compare of the folders afresh waits in the deepest folder's listing; the rows above it are built
        // meanwhile, the compared root's own files first.
        HeldFolder held(std::filesystem::path(leftRoot) / "sub" / "deeper");
        dm->GetDirResult()->SetReCompare(1);
        f->Compare(0);
        ASSERT_TRUE(held.WaitReached()) << "the compare lists the folder";
        ASSERT_TRUE(PumpUntil([&] {
            directory_result_file_data* root = dm->GetDirResult()->GetRootItem();
            return root && std::atomic_ref<directory_result_file_data*>(root->pFirstFile).load() != nullptr;
        })) << "the root takes its first file";
        ASSERT_TRUE(dm->IsInProgress());
        // Filled anew meanwhile (as a column menu does), the panes show no row of the rows still being built: no
        // row stands open over rows it does not show.
        f->View<vdFolderView>().FillTree(nullptr);
        for (CVDTreeCtrlEx* tree : trees)
            for (wxTreeItemId item = tree->GetNext(tree->GetRootItem()); item.IsOk(); item = tree->GetNext(item))
                EXPECT_FALSE(tree->IsExpanded(item) && tree->GetChildrenCount(item, false) == 0)
                    << tree->GetItemText(item) << " is open over nothing";
        ASSERT_TRUE(dm->IsInProgress()) << "the refill came while the compare ran";
    }
    ASSERT_TRUE(PumpUntil([&] { return f->m_bComparisonCompleted && Row(trees[1], "b.txt").IsOk(); }));
    Pump();
    EXPECT_EQ(shown(), before) << "the compare's end shows the whole result as before";
}

TEST_F(FolderViewCommands, ExpandAllOpensEveryFolderRowInEveryPaneAndMarkedRowsKeepTheirColour)
{
    const auto& colours = kortaThemes::GetCompare(kortaThemes::ThemeLibrary::Get().GetCurrent(false)).folderCompare;
    // Compared recursively the rows are all there; otherwise the folders are compared first, recursively now.
    for (const bool recursive : {true, false}) {
        SCOPED_TRACE(recursive ? "recursive compare" : "folders not compared yet");
        left_ = Tree("left", {{"sub/deeper/a.txt", "1"}, {"sub/b.txt", "b"}, {"top.txt", "t"}});
        right_ = Tree("right", {{"sub/deeper/a.txt", "2"}, {"sub/b.txt", "b"}, {"top.txt", "T"}});
        vdMDIChildFrame* f = recursive ? OpenTrees({"-r", left_, right_}) : OpenTrees({left_, right_});
        ASSERT_NE(f, nullptr);
        CVDTreeCtrlEx* trees[] = {f->View<vdFolderView>().FolderTree(1), f->View<vdFolderView>().FolderTree(2)};
        Command(vd::kMenuCollapseAll);
        ASSERT_TRUE(Row(trees[0], "sub").IsOk());
        ASSERT_FALSE(trees[0]->IsExpanded(Row(trees[0], "sub")));
        trees[0]->SelectItem(Row(trees[0], "top.txt"));
        Command(ID_OPTIONS_MARK);

        Command(vd::kMenuExpandAll);
        for (CVDTreeCtrlEx* tree : trees)
            ASSERT_TRUE(PumpUntil([&] {
                return f->m_bComparisonCompleted && Row(tree, "a.txt").IsOk() && tree->IsExpanded(Row(tree, "sub")) &&
                       tree->IsExpanded(Row(tree, "deeper"));
            }));
        Pump();
        for (CVDTreeCtrlEx* tree : trees) {
            EXPECT_TRUE(tree->IsExpanded(Row(tree, "sub")) && tree->IsExpanded(Row(tree, "deeper")));
            EXPECT_EQ(tree->GetItemBackgroundColorIndex(Row(tree, "top.txt")), colours.markedColor.dataIndex_);
            EXPECT_EQ(tree->GetItemBackgroundColorIndex(Row(tree, "a.txt")), colours.matchText.bg_.dataIndex_);
        }
        // The rows stay open through the next fill.
        f->View<vdFolderView>().FillTree(nullptr);
        Pump();
        EXPECT_TRUE(trees[1]->IsExpanded(Row(trees[1], "deeper")));
        TakeScreenshot(recursive ? "expand-all-recursive" : "expand-all-compared-again");
        DestroyFrame();
        std::filesystem::remove_all(left_);
        std::filesystem::remove_all(right_);
    }
}

TEST_F(FolderViewCommands, FolderThreadsOfAnotherSessionHoldTheShowFiltersOfTheSessionOnTop)
{
    vdMDIChildFrame* f = OpenPair();
    ASSERT_NE(f, nullptr);
    vdOpenSession* other = nullptr;
    frame_->NewSessionMode(VD_MODE_FOLDER, -1, 0, &other, -1);
    auto* otherPage = dynamic_cast<vdSessionPage*>(other);
    ASSERT_NE(otherPage, nullptr);
    frame_->GetNotebook()->SetSelection(0);
    Pump();
    ASSERT_EQ(frame_->GetActiveSessionFrame(), f);
    vdSessionDetails& d = *f->GetSessionDetails();
    const int mask = d.GetFilterDirHide(-1);
    // A folder thread of the session behind: its result must not be cut across.
    otherPage->GetSessionFrame()->m_nFMSThreadsCounter = 1;
    EXPECT_FALSE(Enabled(ID_OPTIONS_HIDE_SAME_FILE));
    Command(ID_OPTIONS_HIDE_SAME_FILE);
    EXPECT_EQ(d.GetFilterDirHide(-1), mask) << "the filter waits for the other session";
    otherPage->GetSessionFrame()->m_nFMSThreadsCounter = 0;
    EXPECT_TRUE(Enabled(ID_OPTIONS_HIDE_SAME_FILE));
    Command(ID_OPTIONS_HIDE_SAME_FILE);
    EXPECT_EQ(d.GetFilterDirHide(-1), mask ^ 1);
}

TEST_F(FolderViewCommands, ExpandAllComparesEverySubFolderOnceAndOpensEveryRowInEveryPane)
{
    left_ = Tree("left", {{"sub/deeper/a.txt", "1"}, {"sub/b.txt", "b"}, {"other/c.txt", "c"}, {"top.txt", "t"}});
    right_ = Tree("right", {{"sub/deeper/a.txt", "22"}, {"sub/b.txt", "b"}, {"other/c.txt", "cc"}, {"top.txt", "t"}});
    struct Case {
        const char* name;
        bool recursive; // the session's option before the command
    };
    for (const Case c : {Case{"a session that lists the top level only", false}, Case{"a recursive session", true}}) {
        SCOPED_TRACE(c.name);
        vdMDIChildFrame* f = OpenTrees(c.recursive ? std::vector<std::string>{"-r", left_, right_}
                                                   : std::vector<std::string>{left_, right_});
        ASSERT_NE(f, nullptr);
        CVDTreeCtrlEx* trees[] = {f->View<vdFolderView>().FolderTree(1), f->View<vdFolderView>().FolderTree(2)};
        CDirModes* dm = f->GetSessionDetails()->GetDirModes();
        ASSERT_EQ(Row(trees[0], "a.txt").IsOk(), c.recursive);
        if (c.recursive) {
            // A folder the user closed opens again too.
            trees[1]->Collapse(Row(trees[1], "sub"));
            ASSERT_FALSE(trees[0]->IsExpanded(Row(trees[0], "sub")));
        }
        Command(ID_FOLDER_EXPAND_ALL);
        ASSERT_TRUE(PumpUntil([&] { return !dm->IsInProgress() && Row(trees[1], "a.txt").IsOk(); }))
            << "the deepest file is compared and shown";
        wxMilliSleep(20);
        Pump();
        for (CVDTreeCtrlEx* tree : trees)
            for (const char* folder : {"sub", "deeper", "other"}) {
                const wxTreeItemId row = Row(tree, folder);
                ASSERT_TRUE(row.IsOk()) << folder;
                EXPECT_TRUE(tree->IsExpanded(row)) << folder << " is open";
            }
        const wxTreeItemId a = Row(trees[0], "a.txt");
        EXPECT_EQ(trees[0]->GetItemTextColorIndex(a),
                  kortaThemes::GetCompare(kortaThemes::ThemeLibrary::Get().GetCurrent(false))
                      .folderCompare.differenceText.dataIndex_)
            << "the files below are compared, not only listed";
        EXPECT_EQ(f->GetSessionDetails()->GetRecursy(-1), c.recursive ? 1 : 0)
            << "the session's recursion is as it was before the command";
        EXPECT_FALSE(f->View<vdFolderView>().m_bExpandAll);
        if (!c.recursive)
            ThemedScreenshots(frame_, "folder-expand-all");
        frame_->GetNotebook()->DeletePage(frame_->GetNotebook()->GetPageIndex(frame_->GetNotebook()->GetCurrentPage()));
        Pump();
    }
}

TEST_F(FolderViewCommands, TheRecursiveCommandTurnsTheOptionRoundAndTheNextCompareTakesIt)
{
    left_ = Tree("left", {{"sub/a.txt", "1"}, {"top.txt", "t"}});
    right_ = Tree("right", {{"sub/a.txt", "22"}, {"top.txt", "t"}});
    vdMDIChildFrame* f = OpenTrees({left_, right_});
    ASSERT_NE(f, nullptr);
    vdSessionDetails& d = *f->GetSessionDetails();
    auto checked = [&] {
        wxUpdateUIEvent update(ID_NOGRP_RECURSIVE_FOLDER_COMPARE);
        update.SetEventObject(frame_);
        frame_->GetEventHandler()->ProcessEvent(update);
        return update.GetSetChecked() && update.GetChecked();
    };
    ASSERT_EQ(d.GetRecursy(-1), 0);
    EXPECT_TRUE(Enabled(ID_NOGRP_RECURSIVE_FOLDER_COMPARE));
    EXPECT_FALSE(checked());
    f->SetGoBtnState(VD_GO_READY, false);

    Command(ID_NOGRP_RECURSIVE_FOLDER_COMPARE);
    EXPECT_EQ(d.GetRecursy(-1), 1);
    EXPECT_TRUE(checked());
    EXPECT_EQ(f->m_iGoButtonState, VD_GO_REFRESH) << "the go tool asks for the compare";
    EXPECT_FALSE(Row(f->View<vdFolderView>().FolderTree(1), "a.txt").IsOk())
        << "the command starts no compare by itself";
    f->Compare(0);
    ASSERT_TRUE(PumpUntil([&] {
        return f->m_bComparisonCompleted && Row(f->View<vdFolderView>().FolderTree(2), "a.txt").IsOk();
    })) << "the next compare takes the sub-folders";

    Command(ID_NOGRP_RECURSIVE_FOLDER_COMPARE);
    EXPECT_EQ(d.GetRecursy(-1), 0);
    EXPECT_FALSE(checked());
    f->Compare(0);
    ASSERT_TRUE(PumpUntil([&] {
        return f->m_bComparisonCompleted && !Row(f->View<vdFolderView>().FolderTree(1), "a.txt").IsOk();
    })) << "and a compare after the second turn lists the top level only";
    EXPECT_TRUE(Row(f->View<vdFolderView>().FolderTree(1), "sub").IsOk());

    // A folder session with no side named turns round too, and its go tool stays as it was.
    vdOpenSession* opened = nullptr;
    frame_->NewSessionMode(VD_MODE_FOLDER, -1, 0, &opened, -1);
    auto* empty = dynamic_cast<vdSessionPage*>(opened);
    ASSERT_NE(empty, nullptr);
    vdMDIChildFrame* g = empty->GetSessionFrame();
    const int go = g->m_iGoButtonState;
    const int recursion = g->GetSessionDetails()->GetRecursy(-1);
    Command(ID_NOGRP_RECURSIVE_FOLDER_COMPARE);
    EXPECT_EQ(g->GetSessionDetails()->GetRecursy(-1), recursion ? 0 : 1);
    EXPECT_EQ(g->m_iGoButtonState, go);
}

TEST_F(FolderViewCommands, TheRecursiveCommandIsOffOutsideFolderSessions)
{
    vdMDIChildFrame* f = NewSession(ID_SESSION_NEW_SESSION_TEXT_MODE);
    ASSERT_NE(f, nullptr);
    const int before = f->GetSessionDetails()->GetRecursy(-1);
    EXPECT_FALSE(Enabled(ID_NOGRP_RECURSIVE_FOLDER_COMPARE));
    Command(ID_NOGRP_RECURSIVE_FOLDER_COMPARE);
    EXPECT_EQ(f->GetSessionDetails()->GetRecursy(-1), before);
}

// A stored session keeps the items the user hid and the columns a pane shows; the session opened from it hides
// them in its first compare, can show the items again, and shows the columns as they were.
TEST_F(FolderViewCommands, AStoredSessionKeepsItsHiddenItemsAndColumns)
{
    vdMDIChildFrame* f = OpenPair();
    ASSERT_NE(f, nullptr);
    Select(*f, {"c.txt"}, 1);
    Command(ID_OPTIONS_MARK);
    Command(ID_OPTIONS_HIDE_MARKED);
    ASSERT_FALSE(Row(f->View<vdFolderView>().FolderTree(1), "c.txt").IsOk());
    Command(ID_FOLDER_HIDE_FIRST_SIZE, 0);
    ASSERT_FALSE(f->View<vdFolderView>().FolderTree(1)->IsColOn(kColSize));
    auto* page = dynamic_cast<vdSessionPage*>(frame_->GetNotebook()->GetCurrentPage());
    ASSERT_NE(page, nullptr);
    const wxString settings = page->GetSettings(false);

    // The stored session read into a new session, as the session list opens one.
    vdOpenSession* opened = nullptr;
    frame_->NewSessionMode(VD_MODE_FOLDER, -1, 0, &opened, -1);
    auto* again = dynamic_cast<vdSessionPage*>(opened);
    ASSERT_NE(again, nullptr);
    vdMDIChildFrame* g = again->GetSessionFrame();
    g->GetSessionDetails()->StringToSession(settings.ToStdWstring(), VD_MODE_FOLDER);
    EXPECT_NE(g->GetSessionDetails()->m_sHide[0].find(L"c.txt"), std::wstring::npos);
    g->SetAddressText(1, wxString::FromUTF8(left_).ToStdWstring());
    g->SetAddressText(2, wxString::FromUTF8(right_).ToStdWstring());
    g->Compare(0);
    ASSERT_TRUE(WaitShown(*g));
    EXPECT_TRUE(Row(g->View<vdFolderView>().FolderTree(1), "a.txt").IsOk());
    EXPECT_FALSE(Row(g->View<vdFolderView>().FolderTree(1), "c.txt").IsOk()) << "hidden in the first compare";
    EXPECT_FALSE(g->View<vdFolderView>().FolderTree(1)->IsColOn(kColSize))
        << "the first pane's size column stays hidden";
    EXPECT_TRUE(g->View<vdFolderView>().FolderTree(2)->IsColOn(kColSize));
    EXPECT_EQ(g->View<vdFolderView>().FolderTree(1)->GetColumnWidth(
                  g->View<vdFolderView>().FolderTree(1)->Columns().Find(kColSize)->iNum),
              0);
    // Stored again before anything changed, the session keeps what it hides and shows (its own UUID aside).
    const auto afterUuid = [](const wxString& text) { return text.AfterFirst(';').AfterFirst(';'); };
    EXPECT_EQ(afterUuid(again->GetSettings(false)), afterUuid(settings));

    Command(ID_OPTIONS_SHOW_HIDDEN);
    EXPECT_TRUE(Row(g->View<vdFolderView>().FolderTree(1), "c.txt").IsOk()) << "and shows it again";
    g->Compare(0);
    ASSERT_TRUE(PumpUntil(
        [&] { return g->m_bComparisonCompleted && Row(g->View<vdFolderView>().FolderTree(1), "a.txt").IsOk(); }));
    EXPECT_TRUE(Row(g->View<vdFolderView>().FolderTree(1), "c.txt").IsOk()) << "a later compare does not hide it again";
}

// The pointer resting on a row's picture shows the row's state as a tip: the middle pane of a three-way session
// names both of its pairs, the third pane its own; over the name there is no tip, and a click there tells both.
TEST_F(FolderViewCommands, ARowTellsItsStateAsATipOverItsPictureAndInTheStatusBarWhenClicked)
{
    const std::string a = Tree("a", {{"mid.txt", "one"}});
    const std::string b = Tree("b", {{"mid.txt", "two"}});
    const std::string c = Tree("c", {{"mid.txt", "three"}});
    vdMDIChildFrame* f = OpenTrees({a, b, c});
    ASSERT_NE(f->View<vdFolderView>().FolderTree(3), nullptr);
    wxUIActionSimulator mouse;
    for (const int pane : {2, 3}) {
        SCOPED_TRACE(pane);
        CVDTreeCtrlEx* tree = f->View<vdFolderView>().FolderTree(pane);
        wxWindow* rows = tree->GetMainWindow();
        const wxTreeItemId item = Row(tree, "mid.txt");
        ASSERT_TRUE(item.IsOk());
        const directory_result_file_data* row = f->View<vdFolderView>().GetFolderRow(pane, item);
        ASSERT_NE(row, nullptr);
        const wchar_t* pair12 = vd::folderrow::StatusText(row, 12);
        const wchar_t* pair23 = vd::folderrow::StatusText(row, 23);
        ASSERT_TRUE(pair12 && *pair12 && pair23 && *pair23) << "a three-way row tells both pairs";
        wxRect bounds;
        ASSERT_TRUE(tree->GetBoundingRect(item, bounds));
        const int y = bounds.y + bounds.height / 2;
        const int iconX = IconX(tree, item);
        ASSERT_GE(iconX, 0);
        mouse.MouseMove(rows->ClientToScreen(wxPoint(iconX, y)));
        ASSERT_TRUE(vdtest::PumpUntil([&] { return rows->GetToolTip() != nullptr; }, std::chrono::seconds(5)));
        const wxString expected = pane == 2 ? wxString(pair12) + " " + pair23 : wxString(pair23);
        EXPECT_EQ(rows->GetToolTipText(), expected);
        mouse.MouseMove(rows->ClientToScreen(wxPoint(bounds.GetRight() - 4, y)));
        EXPECT_TRUE(vdtest::PumpUntil([&] { return rows->GetToolTip() == nullptr; }, std::chrono::seconds(5)));
        // A click on the row tells both pairs' states in the status bar.
        frame_->GetStatusBar()->SetStatusText(wxString(), 0);
        mouse.MouseClick();
        EXPECT_TRUE(vdtest::PumpUntil([&] { return !frame_->GetStatusBar()->GetStatusText(0).empty(); },
                                      std::chrono::seconds(5)));
        EXPECT_EQ(frame_->GetStatusBar()->GetStatusText(0), wxString(pair12) + " " + pair23);
    }
}

// The tip follows the row it rests on as the row is now: a folder compared on demand tells its new state under a
// pointer that stayed on it, although the row is the same.
TEST_F(FolderViewCommands, TheTipOfARowTellsTheStateItHasAfterItsFolderWasCompared)
{
    left_ = Tree("left", {{"sub/a.txt", "1"}, {"top.txt", "t"}});
    right_ = Tree("right", {{"sub/a.txt", "2"}, {"top.txt", "t"}});
    vdMDIChildFrame* f = OpenTrees({left_, right_});
    ASSERT_NE(f, nullptr);
    CVDTreeCtrlEx* tree = f->View<vdFolderView>().FolderTree(1);
    wxWindow* rows = tree->GetMainWindow();
    ASSERT_TRUE(PumpUntil([&] { return Row(tree, "sub").IsOk(); }));
    const directory_result_file_data* sub = f->View<vdFolderView>().GetFolderRow(1, Row(tree, "sub"));
    ASSERT_NE(sub, nullptr);
    const std::wstring before = vd::folderrow::ToolTipText(sub, 1);
    ASSERT_FALSE(before.empty());

    wxUIActionSimulator mouse;
    const auto restOnPicture = [&](int nudge) {
        const wxTreeItemId item = Row(tree, "sub");
        wxRect bounds;
        const int x = IconX(tree, item);
        ASSERT_TRUE(x >= 0 && tree->GetBoundingRect(item, bounds));
        mouse.MouseMove(rows->ClientToScreen(wxPoint(x + nudge, bounds.y + bounds.height / 2)));
    };
    restOnPicture(0);
    ASSERT_TRUE(vdtest::PumpUntil([&] { return rows->GetToolTip() != nullptr; }, std::chrono::seconds(5)));
    EXPECT_EQ(rows->GetToolTipText(), wxString(before));

    // Opened, the folder is compared now; the pointer stays on its picture.
    tree->Expand(Row(tree, "sub"));
    ASSERT_TRUE(PumpUntil([&] { return f->m_bComparisonCompleted && Row(tree, "a.txt").IsOk(); }));
    ASSERT_EQ(f->View<vdFolderView>().GetFolderRow(1, Row(tree, "sub")), sub) << "the same row, told anew";
    const std::wstring after = vd::folderrow::ToolTipText(sub, 1);
    ASSERT_NE(after, before) << "the compare gave the folder its state";
    restOnPicture(1);
    EXPECT_TRUE(vdtest::PumpUntil([&] { return rows->GetToolTipText() == wxString(after); }, std::chrono::seconds(5)))
        << rows->GetToolTipText().utf8_string();
}

} // namespace
} // namespace vdtest
