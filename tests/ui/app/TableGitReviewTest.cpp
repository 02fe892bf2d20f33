// A Git review handed to a table session through the main frame: the two versions of a file of a real repository
// take the sides and are compared, the review bar stands in for the path boxes and tells what is reviewed, and the
// versions go with the session; a review without both versions, or one the user's kept changes stand against,
// changes nothing.
#include <gtest/gtest.h>

#include <filesystem>

#include "TableSessionFixture.h"
#include "app/ui/MainFrameGitPanes.h"
#include "git/ui/GitPanes.h"
#include "sessionframe/ui/git/GitReviewBar.h"
#include "support/GitRepo.h"
#include "support/Screenshot.h"
#include "table/ui/TableCompareFrm.h"
#include "widgets/ui/VdxComboBox.h"
#include "sessionframe/ui/table/TableView.h"

namespace vdtest {
namespace {

class TableGitReview : public TableSessionFixture {
protected:
    // A repository whose data.csv has kLeft committed and kRight in the working tree; the two versions written
    // out as the Git core writes them for a review.
    void MakeRepository()
    {
        ASSERT_EQ(Git(repo_, {"init", "-q"}), 0);
        repo_.write("data.csv", kLeft);
        ASSERT_EQ(Git(repo_, {"add", "data.csv"}), 0);
        ASSERT_EQ(Git(repo_, {"commit", "-qm", "data"}), 0);
        repo_.write("data.csv", kRight);
        std::string head;
        ASSERT_EQ(Git(repo_, {"show", "HEAD:data.csv"}, &head), 0);
        base_ = Write("review-base.csv", head);
        work_ = Write("review-work.csv", readBytes(repo_ / "data.csv"));
    }
    void PostReview(const std::string& one, const std::string& two) { PostGitReview(one, two, L"data.csv"); }
    static std::wstring Name(vdMDIChildFrame* f, int n) { return f->GetSessionDetails()->GetFileName(n); }
    static std::wstring Wide(const std::string& s) { return wxString::FromUTF8(s).ToStdWstring(); }

    TempDir repo_;
    std::string base_, work_;
};

TEST_F(TableGitReview, TheVersionsTakeTheSidesTheBarTellsWhatIsReviewedAndTheyGoWithTheSession)
{
    vdMDIChildFrame* f = Tables(kLeft, kLeft);
    ASSERT_NE(f, nullptr);
    MakeRepository();
    vdGitReviewBar* bar = f->View<vdTableView>().m_pAddressBarReviewTable;
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->IsShown()) << "a plain table session shows its path boxes";
    EXPECT_TRUE(f->View<vdTableView>().m_pTableCompareFrm1->GetFileCombo()->IsShownOnScreen());

    // The branch browser shows the repository's branch, and the session is a review session, as the Git review
    // loader makes them.
    auto* browser = dynamic_cast<CVD_BranchBrowserPane*>(frame_->GitPanes().GetGitBranchBrowserPane());
    ASSERT_NE(browser, nullptr);
    browser->OnSetBranchBrowserPath(CVD_BranchBrowserPane::kActiveBranch, {Wide(repo_.path().string()), L"main"});
    f->GetSessionDetails()->Git().SetGitReviewMode(true);
    PostReview(base_, work_);
    ASSERT_TRUE(PumpUntil([&] { return Name(f, 1) == Wide(base_) && Name(f, 2) == Wide(work_); }));
    ASSERT_TRUE(PumpUntil([f] { return f->m_bComparisonCompleted && !f->IsCompareRunning(); }));
    Pump();
    EXPECT_EQ(Cell(f, 1, 2, 1), "pear");
    EXPECT_EQ(Cell(f, 2, 2, 1), "plum");
    EXPECT_EQ(Cell(f, 2, 3, 2), "9");
    EXPECT_FALSE(Mode(f).m_bSame);

    EXPECT_TRUE(bar->IsShownOnScreen());
    EXPECT_FALSE(f->View<vdTableView>().m_pTableCompareFrm1->GetFileCombo()->IsShownOnScreen());
    EXPECT_FALSE(f->View<vdTableView>().m_pTableCompareFrm2->GetFileCombo()->IsShownOnScreen());
    EXPECT_EQ(bar->GetReviewFile(), L"data.csv");
    EXPECT_EQ(bar->GetIndexVsWorkingPath(), L"(main vs. working version)");
    TakeScreenshot("table-git-review");

    Command(ID_SESSION_CLOSE_ACTIVE_SESSION);
    ASSERT_TRUE(PumpUntil([&] { return frame_->GetSessionsCount() == 0; }));
    EXPECT_FALSE(std::filesystem::exists(base_));
    EXPECT_FALSE(std::filesystem::exists(work_));
    EXPECT_TRUE(std::filesystem::exists(leftPath_)) << "the files shown before are the user's and stay";
    std::string status;
    ASSERT_EQ(Git(repo_, {"status", "--porcelain"}, &status), 0);
    EXPECT_EQ(status, " M data.csv\n") << "the review wrote nothing into the repository";
}

TEST_F(TableGitReview, AReviewWithoutBothVersionsOrAgainstKeptChangesChangesNothing)
{
    vdMDIChildFrame* f = Tables(kLeft, kRight);
    ASSERT_NE(f, nullptr);
    MakeRepository();
    f->GetSessionDetails()->Git().SetGitReviewMode(true);
    {
        RecordingPrompt prompt;
        PostReview(base_, "");
        ASSERT_TRUE(PumpUntil([&] { return prompt.asked == 1; }));
        EXPECT_EQ(prompt.message, L"Veldane cannot start review session!");
    }
    EXPECT_EQ(Name(f, 1), Wide(leftPath_));
    EXPECT_EQ(Name(f, 2), Wide(rightPath_));

    // An edit not saved: the user cancels the question, and the session keeps the edit and its files.
    ASSERT_TRUE(Mode(f).EditCell(2, 2, 1, "fig"));
    {
        RecordingPrompt cancel(wxID_CANCEL);
        PostReview(base_, work_);
        ASSERT_TRUE(PumpUntil([&] { return cancel.asked == 1; }));
        Pump();
    }
    EXPECT_EQ(Name(f, 1), Wide(leftPath_));
    EXPECT_EQ(Name(f, 2), Wide(rightPath_));
    EXPECT_EQ(Cell(f, 2, 1, 1), "fig");
    EXPECT_FALSE(f->View<vdTableView>().m_pAddressBarReviewTable->IsShown());
    EXPECT_EQ(Bytes(rightPath_), kRight) << "nothing was saved either";
}

} // namespace
} // namespace vdtest
