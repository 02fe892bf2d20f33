// A file clicked in the branch browser in review mode, in a real main frame on a real repository: its version at the
// branch and its working copy are compared in a review session, which the next click reuses in the mode that file asks
// for (Git text, table or binary) and whose versions go with it; a file never committed is refused with a word, an
// untracked one and a click with review mode off open nothing.
#include "TableSessionFixture.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include "app/ui/MainFrameGitPanes.h"
#include "app/ui/ProgramGit.h"
#include "binary/BinModes.h"
#include "binary/ui/BinaryCompareFrm.h"
#include "commands/CommandIds.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/services/UiScale.h"
#include "git/GitWrapper.h"
#include "git/ui/GitPanes.h"
#include "git/ui/GitRepositoriesListCtrl.h"
#include "git/ui/GitRepositoriesPane.h"
#include "git/ui/GitTreeCtrl.h"
#include "model/CompareModes.h"
#include "session/GitPathKind.h"
#include "sessionframe/ui/binary/BinaryView.h"
#include "sessionframe/ui/git/GitReviewBar.h"
#include "sessionframe/ui/git/GitView.h"
#include "sessionframe/ui/table/TableView.h"
#include "widgets/ui/BmpProvider.h"
#include "support/DocumentFixtures.h"
#include "support/GitRepo.h"
#include "support/RecordingPrompt.h"
#include "support/Screenshot.h"
#include "widgets/ui/VdxComboBox.h"

namespace vdtest {
namespace {

// The Git overlay of a file changed in the working tree; a repository's clean and changed states.
constexpr int kOverlayChanged = 3;
constexpr int kRepositoryClean = 6;
constexpr int kRepositoryChanged = 7;

const std::string kBinaryBase("\x89PNG\0\0\x01\x02\x03", 9);
const std::string kBinaryWork("\x89PNG\0\0\x01\xFF\x03\x04", 10);

class GitBranchReview : public TableSessionFixture {
protected:
    // A repository on branch main with a text file, a workbook and a binary file each changed in the working tree, a
    // text file left as committed, a file only added to the index and an untracked one; the branch browser shows it.
    void ShowRepository()
    {
        services_.m_bHasMainWindow = true;
        vdBmpProvider::Init(100); // the Git overlays, as the program's start loads them
        vdConfig::Instance()->SetGit(true);
        StartFrame();
        ASSERT_EQ(Git(repo_, {"init", "-q", "-b", "main"}), 0);
        repo_.write("notes.txt", "one\ntwo\nthree\n");
        ASSERT_TRUE(
            MakeXlsx(repo_ / "data.xlsx", {{"Fruit", {{"'fruit'", "'count'"}, {"'pear'", "1"}, {"'fig'", "2"}}}}));
        repo_.write("logo.bin", kBinaryBase);
        repo_.write("same.txt", "unchanged\n");
        ASSERT_EQ(Git(repo_, {"add", "-A"}), 0);
        ASSERT_EQ(Git(repo_, {"commit", "-qm", "files"}), 0);
        repo_.write("notes.txt", "one\nTWO\nthree\nfour\n");
        ASSERT_TRUE(
            MakeXlsx(repo_ / "data.xlsx", {{"Fruit", {{"'fruit'", "'count'"}, {"'plum'", "1"}, {"'fig'", "9"}}}}));
        repo_.write("logo.bin", kBinaryWork);
        repo_.write("staged.txt", "added\n");
        ASSERT_EQ(Git(repo_, {"add", "staged.txt"}), 0);
        repo_.write("loose.txt", "untracked\n");
        ProgramGit().m_bGit = true;
        ProgramGit().m_bGitReviewMode = true;
        Command(ID_GIT_SHOW_BRANCHES);
        browser_ = dynamic_cast<CVD_BranchBrowserPane*>(frame_->GitPanes().GetGitBranchBrowserPane());
        ASSERT_NE(browser_, nullptr);
        tree_ = browser_->GetBranchTree();
        browser_->StartGitBranchesScan1(CGitWrapper::gitpath(repo_.path().wstring()), 0, L"main", L"", true, L"");
        ASSERT_TRUE(PumpUntil([&] { return !browser_->IsScanningRunning() && Row("notes.txt") >= 0; }));
        Pump();
    }
    void TearDown() override
    {
        ProgramGit().m_bGit = false;
        vdConfig::Instance()->SetGit(false);
        TableSessionFixture::TearDown();
        vdBmpProvider::DeInit();
    }
    int Row(const std::string& name) const { return tree_->FindItem(Wide(name).c_str(), false); }
    // A click on the middle of the file's row, as the mouse gives it.
    void Click(const std::string& name)
    {
        const int row = Row(name);
        ASSERT_GE(row, 2) << name;
        const int top = tree_->GetScrollPos(wxVERTICAL);
        const int height = static_cast<int>(tree_->RowHeight());
        wxMouseEvent press(wxEVT_LEFT_DOWN);
        press.SetPosition({80, (row - top) * height + height / 2});
        press.SetEventObject(tree_);
        tree_->ProcessWindowEvent(press);
    }
    // The one review session once it shows the file's versions compared, in the mode given; null otherwise.
    vdMDIChildFrame* Reviewing(const std::string& name, int mode)
    {
        const std::wstring path = Wide((repo_.path() / name).string());
        vdMDIChildFrame* shown = nullptr;
        PumpUntil([&] {
            vdSessionPage* page = frame_->GetSessionsCount() == 1 ? Page(0) : nullptr;
            vdMDIChildFrame* s = page ? page->GetSessionFrame() : nullptr;
            const vdSessionDetails* d = s ? s->GetSessionDetails() : nullptr;
            if (!d || s->GetCompareMode() != mode || d->Git().GetGitFilePath(vd::GitPathKind::Review) != path ||
                d->GetFileName(1).empty() || d->GetFileName(2).empty() || s->IsCompareRunning() || page->IsInProgress())
                return false;
            if (!s->m_bComparisonCompleted)
                return false;
            shown = s;
            return true;
        });
        Pump();
        if (!shown && frame_->GetSessionsCount() >= 1) {
            vdMDIChildFrame* s = Page(0)->GetSessionFrame();
            const vdSessionDetails* d = s->GetSessionDetails();
            ADD_FAILURE() << "sessions " << frame_->GetSessionsCount() << " mode " << s->GetCompareMode() << " review "
                          << Utf8(d->Git().GetGitFilePath(vd::GitPathKind::Review)) << " names " << Utf8(d->GetFileName(1))
                          << " / " << Utf8(d->GetFileName(2)) << " done " << s->m_bComparisonCompleted << " running "
                          << s->IsCompareRunning();
        }
        return shown;
    }
    // The picture of a mode's tab without any overlay.
    static wxBitmap ModeBitmap(int mode)
    {
        int image = 0;
        korta_util::GetSessionModeTitleAndBitmap(mode, &image);
        return vdBmpProvider::GetScaledBmp(image, korta_util::GetScale(), imagesNormal);
    }
    static bool SameBitmap(const wxBitmap& a, const wxBitmap& b)
    {
        if (!a.IsOk() || !b.IsOk() || a.GetSize() != b.GetSize())
            return false;
        const wxImage x = a.ConvertToImage(), y = b.ConvertToImage();
        return std::equal(x.GetData(), x.GetData() + x.GetWidth() * x.GetHeight() * 3, y.GetData());
    }
    static std::string Utf8(const std::wstring& s) { return wxString(s).utf8_string(); }
    static std::wstring Wide(const std::string& s) { return wxString::FromUTF8(s).ToStdWstring(); }

    TempDir repo_;
    CVD_BranchBrowserPane* browser_ = nullptr;
    CVD_GitTreeCtrl* tree_ = nullptr;
};

TEST_F(GitBranchReview, EachClickedFileIsReviewedInTheOneSessionInTheModeItAsksFor)
{
    ShowRepository();
    std::vector<std::string> versions;
    const auto keep = [&](vdMDIChildFrame* s) {
        for (int side = 1; side <= 2; ++side)
            versions.push_back(Utf8(s->GetSessionDetails()->GetFileName(side)));
    };

    Click("notes.txt");
    vdMDIChildFrame* s = Reviewing("notes.txt", VD_MODE_GIT);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->GetSessionDetails()->Git().GetGitReviewMode());
    EXPECT_EQ(Held(s, 1, 1), "two") << "the branch's version";
    EXPECT_EQ(Held(s, 2, 1), "TWO") << "the working copy";
    EXPECT_EQ(Held(s, 2, 3), "four");
    EXPECT_EQ(Page(0)->GetTitle(), "Git review | notes.txt");
    // The tab shows the file's Git state: changed, over the mode's picture.
    EXPECT_TRUE(PumpUntil([&] { return s->View<vdGitView>().GetGitSessionIcon() == kOverlayChanged; }))
        << s->View<vdGitView>().GetGitSessionIcon();
    EXPECT_FALSE(SameBitmap(frame_->GetNotebook()->GetPageBitmap(0), ModeBitmap(VD_MODE_GIT)));
    keep(s);
    TakeScreenshot("git-branch-review-text");

    Click("data.xlsx");
    s = Reviewing("data.xlsx", VD_MODE_TABLE);
    ASSERT_NE(s, nullptr) << "the text review turned into a table review";
    EXPECT_EQ(Cell(s, 1, 1, 0), "pear");
    EXPECT_EQ(Cell(s, 2, 1, 0), "plum");
    EXPECT_EQ(Cell(s, 2, 2, 1), "9");
    keep(s);
    TakeScreenshot("git-branch-review-table");

    Click("logo.bin");
    s = Reviewing("logo.bin", VD_MODE_BINARY_FAST);
    ASSERT_NE(s, nullptr) << "and into a binary review";
    EXPECT_EQ(Bytes(Utf8(s->GetSessionDetails()->GetFileName(1))), kBinaryBase);
    EXPECT_EQ(Bytes(Utf8(s->GetSessionDetails()->GetFileName(2))), kBinaryWork);
    EXPECT_FALSE(s->GetView<vdBinaryView>()->Pane(1)->GetFileCombo()->IsShownOnScreen())
        << "the review bar stands in for the path boxes";
    EXPECT_EQ(Page(0)->GetTitle(), "Binary(fast) Compare | logo.bin");
    keep(s);
    TakeScreenshot("git-branch-review-binary");
    SwitchTheme(kortaThemes::ThemeLibrary::MODERN_LIGHT);
    Pump();
    TakeScreenshot("git-branch-review-binary-light");

    Click("notes.txt");
    s = Reviewing("notes.txt", VD_MODE_GIT);
    ASSERT_NE(s, nullptr) << "and back into a text review";
    EXPECT_EQ(Held(s, 1, 1), "two");
    EXPECT_EQ(Held(s, 2, 1), "TWO");
    const auto* bytesBar = dynamic_cast<wxWindow*>(s->GetView<vdBinaryView>()->GetReviewBar());
    EXPECT_FALSE(bytesBar && bytesBar->IsShownOnScreen()) << "the binary review's bar went with its layout";
    keep(s);
    TakeScreenshot("git-branch-review-text-light");

    // A click on the file shown is no new review.
    const std::wstring shown = s->GetSessionDetails()->GetFileName(1);
    Click("notes.txt");
    Pump();
    EXPECT_EQ(s->GetSessionDetails()->GetFileName(1), shown);

    Command(ID_SESSION_CLOSE_ACTIVE_SESSION);
    ASSERT_TRUE(PumpUntil([&] { return frame_->GetSessionsCount() == 0; }));
    for (const std::string& version : versions)
        EXPECT_FALSE(std::filesystem::exists(version)) << version << " went with the session";
    std::string status;
    ASSERT_EQ(Git(repo_, {"status", "--porcelain"}, &status), 0);
    EXPECT_EQ(status, " M data.xlsx\n M logo.bin\n M notes.txt\nA  staged.txt\n?? loose.txt\n")
        << "the reviews wrote nothing into the repository";
}

// The review bar's picture is the state of the file the session compares now, also after the session was reused
// for a file in another state, and in each mode's bar.
TEST_F(GitBranchReview, TheReusedSessionsReviewBarShowsTheStateOfTheFileItComparesNow)
{
    constexpr int kUncommittedImage = 30867, kNoChangesImage = 30868;
    ShowRepository();
    const auto picture = [](vd::GitReviewBar* bar) {
        const auto* shown = dynamic_cast<vdGitReviewBar*>(bar);
        return shown ? shown->GetStatusImage() : -1;
    };
    Click("same.txt");
    vdMDIChildFrame* s = Reviewing("same.txt", VD_MODE_GIT);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(picture(s->TextView().GetReviewBar()), kNoChangesImage);
    Click("notes.txt");
    ASSERT_EQ(Reviewing("notes.txt", VD_MODE_GIT), s);
    EXPECT_EQ(picture(s->TextView().GetReviewBar()), kUncommittedImage) << "reused for a changed file";
    Click("data.xlsx");
    ASSERT_EQ(Reviewing("data.xlsx", VD_MODE_TABLE), s);
    EXPECT_EQ(picture(s->View<vdTableView>().GetReviewBar()), kUncommittedImage);
    Click("same.txt");
    ASSERT_EQ(Reviewing("same.txt", VD_MODE_GIT), s);
    EXPECT_EQ(picture(s->TextView().GetReviewBar()), kNoChangesImage);
    EXPECT_EQ(picture(s->View<vdTableView>().GetReviewBar()), kNoChangesImage) << "the hidden table bar follows too";
}

TEST_F(GitBranchReview, AFileNeverCommittedIsRefusedAndAnUntrackedOneOrReviewModeOffOpensNothing)
{
    ShowRepository();
    {
        RecordingPrompt prompt;
        Click("staged.txt");
        ASSERT_TRUE(PumpUntil([&] { return prompt.asked == 1; }));
        EXPECT_EQ(prompt.message, L"Files must be committed to the repository "
                                  L"before they can be compared in review mode.");
        // Neither that click nor one on an untracked file opens anything, whatever came first.
        Click("loose.txt");
        ProgramGit().m_bGitReviewMode = false;
        Click("notes.txt");
        ProgramGit().m_bGitReviewMode = true;
        ASSERT_TRUE(PumpUntil([] { return !IsGitReviewLoadRunning(); }));
        Pump();
        EXPECT_EQ(frame_->GetSessionsCount(), 0);
        EXPECT_EQ(prompt.asked, 1);
    }
    // Review mode on again: the same click reviews.
    Click("notes.txt");
    EXPECT_NE(Reviewing("notes.txt", VD_MODE_GIT), nullptr);
}

// A refreshed branch tells its repository's state to the repositories pane: changed while the working tree differs,
// clean once everything is committed.
TEST_F(GitBranchReview, ARefreshedBranchGivesTheRepositoriesPaneItsRowsState)
{
    ShowRepository();
    auto* repositories = dynamic_cast<CVD_WS_GitRepositoriesPane*>(frame_->GitPanes().GetGitRepositoriesPane());
    ASSERT_NE(repositories, nullptr);
    const std::wstring root = CGitWrapper::gitpath(repo_.path().wstring());
    const auto stateOfRow = [&] {
        stGitListItem row;
        for (int i = 0; repositories->GetRepositoriesList()->GetItem(i, row); ++i)
            if (row.wsFullPath_ == root)
                return row.iRepositoryIconNum_;
        return -1;
    };
    ASSERT_EQ(stateOfRow(), -1) << "no search listed it";
    const auto refresh = [&] {
        browser_->OnSetBranchBrowserPath(CVD_BranchBrowserPane::kActiveBranch | CVD_BranchBrowserPane::kRefresh,
                                         {root, L"main"});
    };
    refresh();
    EXPECT_TRUE(PumpUntil([&] { return stateOfRow() == kRepositoryChanged; })) << stateOfRow();
    ASSERT_EQ(Git(repo_, {"add", "-A"}), 0);
    ASSERT_EQ(Git(repo_, {"commit", "-qm", "all"}), 0);
    refresh();
    EXPECT_TRUE(PumpUntil([&] { return stateOfRow() == kRepositoryClean; })) << stateOfRow();
    EXPECT_TRUE(PumpUntil([&] { return !browser_->IsScanningRunning(); }));
}

} // namespace
} // namespace vdtest
