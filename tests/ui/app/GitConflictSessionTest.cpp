// A file a real git merge left with conflict markers, opened from the command line as git's merge tool
// would open it: the session compares at once and shows the two sides with one block per conflict.
#include <gtest/gtest.h>

#include "SessionPageFixture.h"
#include "foundation/compare/CompareMode.h"
#include "model/ChangeInfo.h"
#include "model/MainTextWrapper.h"
#include "model/Result.h"
#include "support/FileSizeLimit.h"
#include "support/GitRepo.h"
#include "support/RecordingPrompt.h"
#include "support/Screenshot.h"
#include "textview/GitCheckBox.h"
#include "textview/ui/ListCtrlText3Ex.h"

namespace vdtest {
namespace {

class GitConflictSession : public SessionPageTest {
protected:
    // Two changes far enough apart to stay two conflicts.
    GitConflict Conflict()
    {
        return MakeGitConflict(repo_, "one\ntwo\nthree\nfour\nfive\nsix\nseven\n",
                               "one\ntwo main\nthree\nfour\nfive\nsix\nseven main\n",
                               "one\nTWO side\nthree\nfour\nfive\nsix\nSEVEN side\nEIGHT side\n");
    }
    // The rows a pane shows, read as the painter reads them.
    static std::vector<std::string> Rows(vdMDIChildFrame* s, int pane)
    {
        std::vector<std::string> rows;
        const int count = s->GetPaneList(pane) ? s->GetPaneList(pane)->GetItemCount(false) : 0;
        for (int row = 0; row < count; ++row)
            rows.push_back(Held(s, pane, row));
        return rows;
    }
    // Opens the conflicted file as start-up does and waits for its compare; null when it did not end.
    vdSessionPage* OpenConflicted(const std::string& path)
    {
        StartFrame();
        if (!RunCommandLine({"-gitc", path}))
            return nullptr;
        VeldaneXApp::StartStartupSession(frame_);
        vdSessionPage* page = frame_->GetNotebook()->GetPageCount() == 1 ? Page(0) : nullptr;
        return page && WaitForCompare(page) ? page : nullptr;
    }

    // The result numbers of the session's blocks, in file order.
    static std::vector<unsigned> BlockNumbers(CTextModes& tm)
    {
        std::vector<unsigned> numbers;
        for (const ChangeInfoInterface* b = tm.GetResult12() ? tm.GetResult12()->GetList() : nullptr; b; b = b->Next())
            numbers.push_back(static_cast<unsigned>(b->ResultNumber()));
        return numbers;
    }
    // Ticks (or clears) the box of a block's side, as a click on it does, and waits for the update to end.
    bool Take(vdSessionPage* page, unsigned block, bool sideA)
    {
        CTextModes& tm = *page->GetSessionFrame()->GetTextModes();
        stGitCheckBoxData box;
        box.uiResultNum_ = block;
        box.bMerged_ = tm.IsGitSideMerged(block, sideA);
        if (sideA)
            tm.MergeLeftToRightGit(box, 0);
        else
            tm.MergeRightToLeftGit(box, 0);
        return WaitForCompare(page);
    }

    TempDir repo_;
};

TEST_F(GitConflictSession, ACommandLineConflictComparesAtOnceWithTheSidesSideBySide)
{
    const GitConflict c = Conflict();
    const std::string path = (repo_ / "f.txt").string();
    vdSessionPage* page = OpenConflicted(path);
    ASSERT_NE(page, nullptr);
    vdMDIChildFrame* s = page->GetSessionFrame();
    const vdSessionDetails& d = *s->GetSessionDetails();
    EXPECT_EQ(d.GetCompareMode(), VD_MODE_GIT);
    EXPECT_TRUE(s->m_sCompareError.empty()) << wxString(s->m_sCompareError).utf8_str();
    EXPECT_EQ(d.m_nNumBlocks, 2);
    EXPECT_FALSE(d.m_bSame);
    // Each pane holds git's own version of its side, aligned row by row against the other.
    EXPECT_EQ(readBytes(d.GetFileName(1)), c.ours);
    EXPECT_EQ(readBytes(d.GetFileName(2)), c.theirs);
    const std::vector<std::string> left = Rows(s, 1), right = Rows(s, 2);
    ASSERT_GE(left.size(), 8u);
    EXPECT_EQ(left[1], "two main");
    EXPECT_EQ(right[1], "TWO side");
    EXPECT_EQ(left[2], "three");
    EXPECT_EQ(right[2], "three");
    EXPECT_EQ(left[6], "seven main");
    EXPECT_EQ(right[6], "SEVEN side");
    EXPECT_EQ(right[7], "EIGHT side");
    // The merged pane starts from the lines both sides keep (and the empty row after the last line); no side
    // is in it until the user takes one.
    EXPECT_EQ(Rows(s, 3), (std::vector<std::string>{"one", "three", "four", "five", "six", ""}));
    // No drop invitation covers a pane the conflict fills.
    EXPECT_FALSE(ShowsText(s, _("Drop the first file here")));
    // Opening the file changes nothing on disk.
    EXPECT_EQ(readBytes(repo_ / "f.txt"), c.file);
    TakeScreenshot("git-conflict-session");
}

TEST_F(GitConflictSession, TakenSidesAreWhatTheSaveWritesOverTheConflictedFile)
{
    struct Case {
        const char* name;
        bool first, second; // the side taken in each conflict: true ours (pane 1), false theirs
    };
    for (const Case& c : {Case{"ours everywhere", true, true}, Case{"theirs everywhere", false, false},
                          Case{"ours, then theirs", true, false}}) {
        SCOPED_TRACE(c.name);
        TempDir repo;
        const GitConflict conflict = MakeGitConflict(repo, "one\ntwo\nthree\nfour\nfive\nsix\nseven\n",
                                                     "one\ntwo main\nthree\nfour\nfive\nsix\nseven main\n",
                                                     "one\nTWO side\nthree\nfour\nfive\nsix\nSEVEN side\nEIGHT side\n");
        vdSessionPage* page = OpenConflicted((repo / "f.txt").string());
        ASSERT_NE(page, nullptr);
        CTextModes& tm = *page->GetSessionFrame()->GetTextModes();
        const std::vector<unsigned> blocks = BlockNumbers(tm);
        ASSERT_EQ(blocks.size(), 2u);
        ASSERT_TRUE(Take(page, blocks[0], c.first));
        EXPECT_TRUE(tm.IsGitSideMerged(blocks[0], c.first));
        EXPECT_FALSE(tm.IsGitSideMerged(blocks[0], !c.first));
        ASSERT_TRUE(Take(page, blocks[1], c.second));
        // Nothing is written before the save.
        EXPECT_EQ(readBytes(repo / "f.txt"), conflict.file);
        {
            RecordingPrompt yes(wxID_YES);
            tm.OnMSave(0);
            EXPECT_EQ(yes.asked, 1);
            EXPECT_EQ(yes.message.find(L"unresolved"), std::wstring::npos) << "every conflict has a side taken";
        }
        std::string expected = "one\n";
        expected += c.first ? "two main\n" : "TWO side\n";
        expected += "three\nfour\nfive\nsix\n";
        expected += c.second ? "seven main\n" : "SEVEN side\nEIGHT side\n";
        EXPECT_EQ(readBytes(repo / "f.txt"), expected);
        // One side everywhere is what git gives when it resolves every conflict to that side.
        if (c.first == c.second) {
            EXPECT_EQ(readBytes(repo / "f.txt"), GitMergeFile(repo, conflict.ours, conflict.base, conflict.theirs,
                                                             c.first ? "--ours" : "--theirs"));
        }
        if (c.first != c.second)
            TakeScreenshot("git-conflict-taken");
        DestroyFrame();
    }
}

TEST_F(GitConflictSession, ASideTakenAndTakenBackLeavesTheMergedTextAsItWasAndADeclinedSaveWritesNothing)
{
    const GitConflict c = Conflict();
    vdSessionPage* page = OpenConflicted((repo_ / "f.txt").string());
    ASSERT_NE(page, nullptr);
    vdMDIChildFrame* s = page->GetSessionFrame();
    CTextModes& tm = *s->GetTextModes();
    const std::vector<std::string> before = Rows(s, 3);
    const unsigned block = BlockNumbers(tm).at(1);
    ASSERT_TRUE(Take(page, block, false));
    EXPECT_NE(Rows(s, 3), before);
    ASSERT_TRUE(Take(page, block, false));
    EXPECT_FALSE(tm.IsGitSideMerged(block, false));
    EXPECT_EQ(Rows(s, 3), before);
    {
        RecordingPrompt no(wxID_NO);
        tm.OnMSave(0);
    }
    EXPECT_EQ(readBytes(repo_ / "f.txt"), c.file);
}

// A save the disk refuses is told, and the conflicted file stays as git left it: the conflict is not resolved.
TEST_F(GitConflictSession, ASaveThatCannotBeWrittenIsToldAndLeavesTheConflictedFile)
{
    const GitConflict c = Conflict();
    vdSessionPage* page = OpenConflicted((repo_ / "f.txt").string());
    ASSERT_NE(page, nullptr);
    CTextModes& tm = *page->GetSessionFrame()->GetTextModes();
    ASSERT_TRUE(Take(page, BlockNumbers(tm).at(0), true));
    RecordingPrompt yes(wxID_YES);
    bool saved = true;
    {
        FileSizeLimit full(8);
        saved = tm.SaveGitResult(true);
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(yes.asked, 2) << "the question, then the failure";
    EXPECT_NE(yes.message.find(L"Cannot write to destination file"), std::wstring::npos) << yes.message;
    EXPECT_EQ(readBytes(repo_ / "f.txt"), c.file);
}

// The save question's buttons say what each answer does to the conflict, and Cancel, which changes nothing, is the
// default; no answer is remembered, so the do-not-show-again box is not offered.
TEST_F(GitConflictSession, TheSaveQuestionsButtonsSayWhatEachAnswerDoes)
{
    const GitConflict c = Conflict();
    vdSessionPage* page = OpenConflicted((repo_ / "f.txt").string());
    ASSERT_NE(page, nullptr);
    CTextModes& tm = *page->GetSessionFrame()->GetTextModes();
    ASSERT_TRUE(Take(page, BlockNumbers(tm).at(0), true));
    const struct {
        bool loadedFromKorta;
        const wchar_t *yes, *no;
    } cases[] = {
        {false, L"Yes, save and close", L"   No   "},
        {true, L"Yes, mark resolved", L"No, leave file unresolved"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.loadedFromKorta ? "opened from the program" : "opened from git's command line");
        page->GetSessionFrame()->GetSessionDetails()->SetLoadedFromKorta(k.loadedFromKorta);
        RecordingPrompt cancel(wxID_CANCEL);
        EXPECT_FALSE(tm.SaveGitResult(true));
        ASSERT_EQ(cancel.asked, 1);
        auto record = [&](unsigned id) {
            for (const stMessageBoxBtnData& b : cancel.buttons)
                if (b.uiBtnId_ == id)
                    return b;
            return stMessageBoxBtnData();
        };
        EXPECT_TRUE(record(kMsgIdYncYes).bShow_);
        EXPECT_EQ(record(kMsgIdYncYes).pwcszBtnTextId_, k.yes);
        EXPECT_EQ(record(kMsgIdYncNo).pwcszBtnTextId_, k.no);
        EXPECT_TRUE(record(kMsgIdYncCancel).bShow_);
        EXPECT_TRUE(record(kMsgIdYncCancel).pwcszBtnTextId_.empty()) << "Cancel keeps its own label";
        EXPECT_TRUE(record(kMsgIdYncCancel).bDefPushButton_);
        EXPECT_FALSE(record(kMsgIdYncYes).bDefPushButton_);
        EXPECT_EQ(record(kMsgIdDoNotShowAgain).uiBtnId_, static_cast<unsigned>(kMsgIdDoNotShowAgain));
        EXPECT_FALSE(record(kMsgIdDoNotShowAgain).bShow_);
    }
    EXPECT_EQ(readBytes(repo_ / "f.txt"), c.file) << "Cancel wrote nothing";
}

// Closing the window with a side taken but not saved asks first: Cancel keeps everything open, Yes saves the merged
// text and closes. Nothing taken, nothing is asked.
TEST_F(GitConflictSession, ClosingWithTakenSidesAsksAndSavesOnYes)
{
    const GitConflict c = Conflict();
    vdSessionPage* page = OpenConflicted((repo_ / "f.txt").string());
    ASSERT_NE(page, nullptr);
    CTextModes& tm = *page->GetSessionFrame()->GetTextModes();
    {
        RecordingPrompt none(wxID_CANCEL);
        EXPECT_TRUE(page->TryToSaveFiles(false));
        EXPECT_EQ(none.asked, 0);
    }
    ASSERT_TRUE(Take(page, BlockNumbers(tm).at(0), true));
    {
        RecordingPrompt cancel(wxID_CANCEL);
        frame_->Close(false);
        Pump();
        EXPECT_EQ(cancel.asked, 1);
        EXPECT_NE(cancel.message.find(L"There are still unresolved conflicts in this file!"), std::wstring::npos)
            << "the second conflict has no side taken";
        ASSERT_NE(VeldaneXFrame::Existing(), nullptr) << "a cancelled close keeps the window";
        EXPECT_EQ(readBytes(repo_ / "f.txt"), c.file);
    }
    {
        RecordingPrompt yes(wxID_YES);
        frame_->Close(false);
        EXPECT_TRUE(PumpUntil([] { return VeldaneXFrame::Existing() == nullptr; }));
        EXPECT_EQ(yes.asked, 1);
    }
    if (!VeldaneXFrame::Existing())
        frame_ = nullptr;
    EXPECT_EQ(readBytes(repo_ / "f.txt"), "one\ntwo main\nthree\nfour\nfive\nsix\n");
}

} // namespace
} // namespace vdtest
