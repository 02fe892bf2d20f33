// What a folder session does once a compare's workers have ended: the order the user sorted by survives a
// refresh, a stopped compare leaves no outcome and is compared afresh, the checksum column follows the
// session's confirmation, the row the user had selected is found again after a refresh, and the rows left
// numbered are the rows shown.
#include <filesystem>

#include "FolderSessionFixture.h"
#include "folders/DirModes.h"
#include "folders/FolderColumns.h"
#include "folders/FolderResult.h"
#include "folders/FolderResultList.h"
#include "folders/FolderSettings.h"
#include "folders/ui/VDTreeCtrlEx.h"
#include "foundation/compare/CompareMode.h"
#include "session/SessionDetails.h"
#include "support/PumpUntil.h"
#include "sessionframe/ui/folder/FolderView.h"

namespace {

class FolderValidation : public FolderSessionFrame {
protected:
    // The names of pane `pane`'s rows one level below the compared folders, in the order shown.
    static std::vector<std::string> TopNames(vdMDIChildFrame& f, int pane)
    {
        std::vector<std::string> names;
        CVDTreeCtrlEx* tree = f.View<vdFolderView>().FolderTree(pane);
        const wxTreeItemId root = tree->GetRootItem();
        for (wxTreeItemId item = tree->GetNext(root); item.IsOk(); item = tree->GetNext(item))
            if (tree->GetItemParent(item).IsOk() && tree->GetItemParent(tree->GetItemParent(item)) == root)
                names.push_back(tree->GetItemText(item).ToStdString());
        return names;
    }
    static void ClickHeader(vdMDIChildFrame& f, std::uint32_t column)
    {
        CVDTreeCtrlEx* tree = f.View<vdFolderView>().FolderTree(1);
        wxListEvent event(wxEVT_LIST_COL_CLICK, tree->GetId());
        event.SetEventObject(tree);
        event.m_col = tree->Columns().Find(column)->iNum;
        tree->GetEventHandler()->ProcessEvent(event);
        Pump();
    }
    static void Refresh(vdMDIChildFrame& f)
    {
        f.Compare(0);
        ASSERT_TRUE(WaitForResult(f));
        Pump(std::chrono::milliseconds(20));
    }
    static wxTreeItemId RowNamed(CVDTreeCtrlEx* tree, const std::string& name)
    {
        for (wxTreeItemId item = tree->GetNext(tree->GetRootItem()); item.IsOk(); item = tree->GetNext(item))
            if (tree->GetItemText(item) == name)
                return item;
        return wxTreeItemId();
    }
};

TEST_F(FolderValidation, ARefreshKeepsTheOrderTheUserSortedBy)
{
    const std::vector<std::pair<std::string, std::string>> files = {{"b.txt", "1"}, {"a.txt", "333"}, {"c.txt", "22"}};
    const std::wstring left = Folder("l", files), right = Folder("r", files);
    vdMDIChildFrame* f = CompareFolders(VD_MODE_FOLDER, {left, right});
    using Names = std::vector<std::string>;
    ClickHeader(*f, kColSize);
    ASSERT_EQ(TopNames(*f, 1), (Names{"b.txt", "c.txt", "a.txt"}));
    // A file that came meanwhile is placed by its name; the refresh puts it where its size belongs.
    for (const std::wstring& side : {left, right})
        dir_.write(std::filesystem::path(side).filename().string() + "/0.txt", "4444");
    Refresh(*f);
    EXPECT_EQ(TopNames(*f, 1), (Names{"b.txt", "c.txt", "a.txt", "0.txt"})) << "by size still, not by name";
    EXPECT_EQ(TopNames(*f, 2), (Names{"b.txt", "c.txt", "a.txt", "0.txt"}));
    ClickHeader(*f, kColSize);
    Refresh(*f);
    EXPECT_EQ(TopNames(*f, 1), (Names{"0.txt", "a.txt", "c.txt", "b.txt"})) << "and in the direction chosen last";
}

TEST_F(FolderValidation, ARefreshOpensTheFirstLevelOrEveryLevelAsTheSessionRecurses)
{
    const std::vector<std::pair<std::string, std::string>> left = {{"sub/deep/x.txt", "1"}, {"sub/y.txt", "2"}};
    const std::vector<std::pair<std::string, std::string>> right = {{"sub/deep/x.txt", "11"}, {"sub/y.txt", "2"}};
    vdMDIChildFrame* f = CompareFolders(VD_MODE_FOLDER, {Folder("l", left), Folder("r", right)});
    CDirModes* dm = f->GetSessionDetails()->GetDirModes();
    ASSERT_EQ(dm->Session().View().GetRecursy(-1), 0);
    // Opened one after the other, each folder compared as it opens.
    for (const auto& [name, inside] : {std::pair{"sub", "deep"}, std::pair{"deep", "x.txt"}}) {
        ASSERT_TRUE(RowNamed(f->View<vdFolderView>().FolderTree(1), name).IsOk()) << name;
        f->View<vdFolderView>().FolderTree(1)->Expand(RowNamed(f->View<vdFolderView>().FolderTree(1), name));
        ASSERT_TRUE(vdtest::PumpUntil([&] {
            const wxTreeItemId row = RowNamed(f->View<vdFolderView>().FolderTree(2), name);
            return !dm->IsInProgress() && RowNamed(f->View<vdFolderView>().FolderTree(2), inside).IsOk() &&
                   row.IsOk() && f->View<vdFolderView>().FolderTree(2)->IsExpanded(row);
        })) << name;
    }
    Refresh(*f);
    for (int pane = 1; pane <= 2; ++pane) {
        CVDTreeCtrlEx* tree = f->View<vdFolderView>().FolderTree(pane);
        EXPECT_TRUE(tree->IsExpanded(RowNamed(tree, "sub"))) << "the first level keeps what the user opened";
        EXPECT_FALSE(tree->IsExpanded(RowNamed(tree, "deep"))) << "deeper folders close";
    }
    // Compared with its sub-folders, every folder opens again, one the user closed too.
    f->GetSessionDetails()->SetRecursy(1, -1);
    Refresh(*f);
    f->View<vdFolderView>().FolderTree(1)->Collapse(RowNamed(f->View<vdFolderView>().FolderTree(1), "sub"));
    Refresh(*f);
    for (int pane = 1; pane <= 2; ++pane)
        for (const char* name : {"sub", "deep"})
            EXPECT_TRUE(f->View<vdFolderView>().FolderTree(pane)->IsExpanded(
                RowNamed(f->View<vdFolderView>().FolderTree(pane), name)))
                << pane << name;
}

TEST_F(FolderValidation, AStoppedCompareTellsNoOutcomeAndTheNextOneStartsAfresh)
{
    std::vector<std::pair<std::string, std::string>> files;
    for (int folder = 0; folder < 40; ++folder)
        for (int file = 0; file < 40; ++file)
            files.push_back({"d" + std::to_string(folder) + "/f" + std::to_string(file), "x"});
    const std::wstring left = Folder("l", files), right = Folder("r", files);
    vdMDIChildFrame* f = Open(VD_MODE_FOLDER, {left, right});
    book_->SetSelection(static_cast<size_t>(book_->FindPage(f)));
    CDirModes* dm = f->GetSessionDetails()->GetDirModes();
    const std::size_t written = host_.lines.size();
    f->Compare(0);
    // The stop is asked before the window hears of the compare's end, however far the workers came.
    f->GoTool().StopClicked();
    ASSERT_TRUE(vdtest::PumpUntil([&] { return !dm->IsInProgress() && f->m_iGoButtonState == VD_GO_READY; }))
        << "the go tool offers the compare again";
    Pump(std::chrono::milliseconds(50));
    EXPECT_EQ(f->m_iGoButtonState, VD_GO_READY) << "not a refresh of a result that is not there";
    EXPECT_FALSE(f->m_bComparisonCompleted);
    EXPECT_EQ(f->View<vdFolderView>().m_nValidateResultCount, 0);
    EXPECT_EQ(dm->GetDirResult()->GetReCompare(), 1) << "the next compare does not build on half-compared rows";
    EXPECT_EQ(host_.lines.size(), written) << "no summary of a stopped compare";

    f->Compare(0);
    ASSERT_TRUE(WaitForResult(*f));
    EXPECT_EQ(f->m_iGoButtonState, VD_GO_REFRESH);
    EXPECT_EQ(dm->GetDirResult()->GetReCompare(), 0);
    EXPECT_EQ(TopNames(*f, 1).size(), 40u) << "every folder of the tree";
    EXPECT_GT(host_.lines.size(), written);
}

TEST_F(FolderValidation, TheChecksumColumnFollowsTheSessionsConfirmation)
{
    const std::vector<std::pair<std::string, std::string>> files = {{"a.txt", "1"}};
    vdMDIChildFrame* f = CompareFolders(VD_MODE_FOLDER, {Folder("l", files), Folder("r", files)});
    vdSessionDetails& d = *f->GetSessionDetails();
    for (const int confirmed : {1, 0}) {
        d.SetCRCConfirmed(confirmed, -1);
        Refresh(*f);
        for (int pane = 1; pane <= 2; ++pane)
            EXPECT_EQ(f->View<vdFolderView>().FolderTree(pane)->Columns().IsColOn(kColCRC), confirmed == 1)
                << "pane " << pane << ", confirmed " << confirmed;
    }
}

TEST_F(FolderValidation, TheRowSelectedBeforeARefreshIsSelectedAgainOrTheOneAtItsLine)
{
    const std::vector<std::pair<std::string, std::string>> files = {
        {"a.txt", "1"}, {"b.txt", "22"}, {"c.txt", "333"}, {"d.txt", "4444"}};
    const std::wstring left = Folder("l", files), right = Folder("r", files);
    vdMDIChildFrame* f = CompareFolders(VD_MODE_FOLDER, {left, right});
    CVDTreeCtrlEx* two = f->View<vdFolderView>().FolderTree(2);
    // Picked in pane 2: the row stays selected in every pane through a refresh.
    two->SelectItem(RowNamed(two, "c.txt"));
    Pump();
    Refresh(*f);
    for (int pane = 1; pane <= 2; ++pane)
        EXPECT_EQ(f->View<vdFolderView>().FolderTree(pane)->GetItemText(
                      f->View<vdFolderView>().FolderTree(pane)->GetSelection()),
                  "c.txt")
            << pane;
    // The row goes from disk on both sides: the row that takes its line is selected.
    std::filesystem::remove(std::filesystem::path(left) / "c.txt");
    std::filesystem::remove(std::filesystem::path(right) / "c.txt");
    Refresh(*f);
    ASSERT_FALSE(RowNamed(two, "c.txt").IsOk());
    for (int pane = 1; pane <= 2; ++pane)
        EXPECT_EQ(f->View<vdFolderView>().FolderTree(pane)->GetItemText(
                      f->View<vdFolderView>().FolderTree(pane)->GetSelection()),
                  "d.txt")
            << pane;
    EXPECT_EQ(f->View<vdFolderView>().m_nCurrentFrame, 2) << "the pane the user worked in";
    // The last row gone too: the selection stays on the last line.
    for (const std::wstring& side : {left, right})
        std::filesystem::remove(std::filesystem::path(side) / "d.txt");
    Refresh(*f);
    EXPECT_EQ(two->GetItemText(two->GetSelection()), "b.txt");
}

// The rows a compare's end leaves numbered are the rows the panes show, in their order, and a renumbering finds
// nothing left to change, whether the expand-all pass opened every level or the first and whether a show filter
// narrowed them.
TEST_F(FolderValidation, TheRowsNumberedAtACompareEndAreTheRowsShownAndStaySo)
{
    const std::vector<std::pair<std::string, std::string>> left = {
        {"same.txt", "1"}, {"sub/deep/x.txt", "1"}, {"sub/y.txt", "2"}, {"sub/only-left.txt", "3"}, {"z/q.txt", "4"}};
    const std::vector<std::pair<std::string, std::string>> right = {
        {"same.txt", "1"}, {"sub/deep/x.txt", "11"}, {"sub/y.txt", "2"}, {"z/q.txt", "4"}};
    const std::wstring l = Folder("l", left), r = Folder("r", right);
    struct Case {
        int recursive;
        int hide;
    };
    const Case kCases[] = {{1, 0}, {0, 0}, {1, 8}, {0, 8}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "recursive " << c.recursive << " hide " << c.hide);
        vdMDIChildFrame* f = Open(VD_MODE_FOLDER, {l, r});
        book_->SetSelection(static_cast<size_t>(book_->FindPage(f)));
        book_->Layout();
        f->GetSessionDetails()->SetRecursy(c.recursive, -1);
        f->GetSessionDetails()->SetFilterDirHide(c.hide, -1);
        Refresh(*f);
        CDirModes* dm = f->GetSessionDetails()->GetDirModes();
        const directory_result_file_data* root = dm->GetDirResult()->GetRootItem();
        ASSERT_NE(root, nullptr);
        auto chain = [&] {
            std::vector<std::pair<const directory_result_file_data*, int>> rows;
            for (const directory_result_file_data* row = root; row; row = row->pNextVisibleItem)
                rows.emplace_back(row, row->nItemNum);
            return rows;
        };
        const auto numbered = chain();
        std::vector<const directory_result_file_data*> shown;
        for (const stDirTreeListIndex& entry : f->View<vdFolderView>().m_lTreeListIndex)
            shown.push_back(entry.Row());
        ASSERT_EQ(numbered.size(), shown.size());
        for (std::size_t i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(numbered[i].first, shown[i]) << i;
            EXPECT_EQ(numbered[i].second, static_cast<int>(i)) << i;
        }
        EXPECT_EQ(f->View<vdFolderView>().ReNumber(0), static_cast<int>(numbered.size()));
        EXPECT_EQ(chain(), numbered) << "a renumbering of the settled rows changes none";
        book_->DeletePage(static_cast<size_t>(book_->FindPage(f)));
        Pump(std::chrono::milliseconds(20));
    }
}

// The status bar asks the session for its count of the rows shown once a result is in, as the main frame's does;
// beside it, the count a walk of the result's rows makes then.
class CountAskingHost : public RecordingHost {
public:
    vdMDIChildFrame* frame = nullptr;
    std::vector<std::pair<std::string, std::string>> told;
    void UpdateStatusBarOnResult(int /*iMode*/) override
    {
        if (!frame)
            return;
        const CDirResultNew* result = frame->GetSessionDetails()->GetDirModes()->GetDirResult();
        std::uint64_t below = 0;
        result->GetList()->GetVisibleCount(result->GetRootItem(), below);
        told.emplace_back(frame->View<vdFolderView>().GetVisibleCount(1).ToStdString(),
                          "Number of lines = " + std::to_string(1 + below));
    }
};

// A compare's end tells the status bar how many rows it shows: of two trees and of three, every level or the
// first, with a show filter or a sort that renumbers again, on a second compare of the session that finds more
// rows, and when a folder is compared as it is opened.
TEST_F(FolderValidation, ACompareEndTellsTheStatusBarTheRowsItShows)
{
    const std::vector<std::pair<std::string, std::string>> left = {
        {"same.txt", "1"}, {"diff.txt", "1"}, {"left.txt", "L"}, {"sub/x.txt", "x"}, {"sub/deep/y.txt", "y"}};
    const std::vector<std::pair<std::string, std::string>> right = {
        {"same.txt", "1"}, {"diff.txt", "22"}, {"sub/x.txt", "xx"}, {"sub/deep/y.txt", "y"}};
    const std::wstring l = Folder("l", left), r = Folder("r", right), m = Folder("m", right);
    struct Case {
        int mode;
        int recursive;
        int hide;
        std::uint32_t sortColumn;
    };
    const Case kCases[] = {{VD_MODE_FOLDER, 1, 0, 0},
                           {VD_MODE_FOLDER, 0, 0, 0},
                           {VD_MODE_FOLDER, 1, kShowDifferencesFilter, 0},
                           {VD_MODE_FOLDER, 1, 8, kColSize},
                           {VD_MODE_FOLDER_3WAY, 1, 0, 0},
                           {VD_MODE_FOLDER_3WAY, 0, kShowDifferencesFilter, 0}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " recursive " << c.recursive << " hide " << c.hide
                                        << " sorted by " << c.sortColumn);
        const bool threeWay = c.mode == VD_MODE_FOLDER_3WAY;
        vdMDIChildFrame* f = Open(c.mode, threeWay ? std::vector<std::wstring>{l, m, r} : std::vector{l, r});
        book_->SetSelection(static_cast<size_t>(book_->FindPage(f)));
        book_->Layout();
        f->GetSessionDetails()->SetRecursy(c.recursive, -1);
        f->GetSessionDetails()->SetFilterDirHide(c.hide, -1);
        f->GetSessionDetails()->GetDirModes()->m_uiSortColumn = c.sortColumn;
        CountAskingHost host;
        host.frame = f;
        InstallSessionHost(&host);
        Refresh(*f);
        // A second compare finds a row more on every side.
        for (const std::wstring& side : {l, m, r})
            dir_.write(std::filesystem::path(side).filename().string() + "/sub/z.txt", "z");
        Refresh(*f);
        std::size_t results = 2;
        if (!c.recursive) {
            CVDTreeCtrlEx* tree = f->View<vdFolderView>().FolderTree(1);
            tree->Expand(RowNamed(tree, "sub"));
            ASSERT_TRUE(vdtest::PumpUntil([&] { return host.told.size() > results; })) << "sub is compared";
            ++results;
        }
        InstallSessionHost(&host_);
        ASSERT_EQ(host.told.size(), results);
        for (const auto& [shown, walked] : host.told)
            EXPECT_EQ(shown, walked);
        for (const std::wstring& side : {l, m, r})
            std::filesystem::remove(std::filesystem::path(side) / "sub" / "z.txt");
        book_->DeletePage(static_cast<size_t>(book_->FindPage(f)));
        Pump(std::chrono::milliseconds(20));
    }
}

} // namespace
