// A Git review handed to an open text session: the two versions' files take the panes' places, are compared at
// once, the review bar names the reviewed file, and the versions are removed with the session; a review without
// both versions is refused and the session kept as it was.
#include <gtest/gtest.h>

#include <filesystem>

#include <wx/gbsizer.h>

#include "SessionPageFixture.h"
#include "commands/CommandIds.h"
#include "session/GitPathKind.h"
#include "sessionframe/ui/git/GitReviewBar.h"
#include "support/PumpUntil.h"
#include "support/RecordingPrompt.h"

namespace vdtest {
namespace {

class GitReviewSession : public SessionPageTest {
protected:
    // A text session of two of the user's files, compared.
    vdMDIChildFrame* OpenPair()
    {
        left_ = Write("left.txt", "a\nb\n");
        right_ = Write("right.txt", "a\nc\n");
        return OpenCompared({left_, right_}, page_) ? page_->GetSessionFrame() : nullptr;
    }
    void PostReview(const std::string& one, const std::string& two) { PostGitReview(one, two, L"src/reviewed.txt"); }

    std::string left_, right_;
    vdSessionPage* page_ = nullptr;
};

TEST_F(GitReviewSession, TheVersionsTakeThePanesAreComparedAndGoWithTheSession)
{
    vdMDIChildFrame* s = OpenPair();
    ASSERT_NE(s, nullptr);
    // The versions as the Git core writes them: temporary files of the session's.
    const std::string base = Write("reviewed-base.txt", "one\ntwo\nthree\n");
    const std::string mine = Write("reviewed-mine.txt", "one\nTWO\nthree\nfour\n");
    PostReview(base, mine);
    ASSERT_TRUE(PumpUntil([&] {
        return s->GetSessionDetails()->GetFileName(1) == wxString::FromUTF8(base).ToStdWstring() &&
               s->GetSessionDetails()->GetFileName(2) == wxString::FromUTF8(mine).ToStdWstring();
    }));
    ASSERT_TRUE(WaitForCompare(page_));
    EXPECT_EQ(Held(s, 1, 1), "two");
    EXPECT_EQ(Held(s, 2, 1), "TWO");
    EXPECT_EQ(Held(s, 2, 3), "four");
    EXPECT_TRUE(std::filesystem::exists(left_)) << "the files shown before are the user's and stay";
    // The review bar names the reviewed file, and the record keeps it.
    vdGitReviewBar* bar = s->TextView().m_pAddressBarReviewTMS;
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetReviewFile(), L"src/reviewed.txt");
    // Made for the review of a session that was none, the bar takes its cell in the bars' row, and stands there
    // as the layout has it: where the panes' path bars show, it does not.
    wxGBSizerItem* cell = s->TextView().m_pTMSViewAddressBarsSizer->FindItem(bar);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->GetPos(), wxGBPosition(0, 1));
    EXPECT_NE(bar->IsShown(), s->TextView().m_pTxtCompareFrm1->GetAddressBar()->IsShown());
    EXPECT_EQ(s->GetSessionDetails()->Git().GetGitFilePath(vd::GitPathKind::Review), L"src/reviewed.txt");

    Command(ID_SESSION_CLOSE_ACTIVE_SESSION);
    ASSERT_TRUE(PumpUntil([&] { return frame_->GetSessionsCount() == 0; }));
    EXPECT_FALSE(std::filesystem::exists(base));
    EXPECT_FALSE(std::filesystem::exists(mine));
    EXPECT_TRUE(std::filesystem::exists(left_));
}

TEST_F(GitReviewSession, AReviewWithoutBothVersionsIsRefusedAndChangesNothing)
{
    vdMDIChildFrame* s = OpenPair();
    ASSERT_NE(s, nullptr);
    const std::string only = Write("only.txt", "x\n");
    RecordingPrompt prompt;
    PostReview(only, "");
    ASSERT_TRUE(PumpUntil([&] { return prompt.asked == 1; }));
    EXPECT_EQ(prompt.message, L"Veldane cannot start review session!");
    EXPECT_EQ(s->GetSessionDetails()->GetFileName(1), wxString::FromUTF8(left_).ToStdWstring());
    EXPECT_EQ(s->GetSessionDetails()->GetFileName(2), wxString::FromUTF8(right_).ToStdWstring());
    EXPECT_TRUE(std::filesystem::exists(only)) << "nothing was taken over";
}

} // namespace
} // namespace vdtest
