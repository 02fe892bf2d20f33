// Closing files of a text session from the main frame's File menu: a changed pane is asked about first (Yes
// saves, No discards, Cancel keeps everything), the session stays open, and the files left are compared again.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>


#include "SessionPageFixture.h"
#include "support/TempDir.h"
#include "commands/CommandIds.h"
#include "sessionframe/ui/TextCompareFrm.h"
#include "widgets/ui/VdxComboBox.h"
#include "support/ModalAnswers.h"
#include "textview/ui/ListCtrlText3Ex.h"

namespace vdtest {
namespace {

class SessionCloseFiles : public SessionPageTest {
protected:
    const vdSessionDetails& Record() const { return *page_->GetSessionFrame()->GetSessionDetails(); }

    vdSessionPage* page_ = nullptr;
};

TEST_F(SessionCloseFiles, CloseAsksAboutTheChangedPaneAndClosesOnlyIt)
{
    struct Case {
        const char* name;
        int answer;
        bool closed;
        const char* onDisk; // the right file afterwards
    };
    const Case cases[] = {
        {"cancel", wxID_CANCEL, false, "1\nX\n"},
        {"no", wxID_NO, true, "1\nX\n"},
        // Yes opens the save-as dialog, answered here without a name: nothing is written, nothing closes.
        {"yes, no name given", wxID_YES, false, "1\nX\n"},
    };
    int n = 0;
    for (const Case& c : cases) {
        ++n;
        const std::string left = Write("l" + std::to_string(n) + ".txt", "1\n2\n");
        const std::string right = Write("r" + std::to_string(n) + ".txt", "1\nX\n");
        CTextModes* tm = OpenCompared({left, right}, page_);
        ASSERT_NE(tm, nullptr) << c.name;
        MergeFirst(*tm, 1, true);
        ASSERT_TRUE(WaitForCompare(page_)) << c.name;
        tm->SwitchPanes(2);
        const size_t pages = frame_->GetNotebook()->GetPageCount();
        EXPECT_TRUE(Enabled(ID_FILE_CLOSE_ACTIVE_FILE)) << c.name;

        RecordingPrompt prompt(c.answer);
        {
            ModalAnswers dialog(wxID_OK);
            Command(ID_FILE_CLOSE_ACTIVE_FILE);
        }
        EXPECT_EQ(prompt.asked, 1) << c.name;
        EXPECT_EQ(prompt.message, L"File '" + wxString::FromUTF8(right).ToStdWstring() +
                                      L"' has been changed. Do you want to save these changes?")
            << c.name;
        EXPECT_EQ(Record().GetFileName(2).empty(), c.closed) << c.name;
        EXPECT_EQ(Record().GetFileName(1), wxString::FromUTF8(left).ToStdWstring()) << c.name << ": pane 1 stays";
        EXPECT_EQ(frame_->GetNotebook()->GetPageCount(), pages) << c.name << ": the session stays open";
        EXPECT_EQ(readBytes(right), c.onDisk) << c.name;
        EXPECT_EQ(tm->MergeUndo().GetLRUndo(1), c.closed ? 0 : 1) << c.name;
        auto* combo = page_->GetSessionFrame()->TextView().m_pTxtCompareFrm2->GetFileCombo();
        EXPECT_EQ(combo->GetWindowText().empty(), c.closed) << c.name << ": the path box follows";
    }
}

TEST_F(SessionCloseFiles, CloseAllFilesAsksEveryChangedPaneBeforeClosingAny)
{
    const std::string left = Write("left.txt", "1\n2\n3\n4\n5\n");
    const std::string right = Write("right.txt", "1\nX\n3\nY\n5\n");
    CTextModes* tm = OpenCompared({left, right}, page_);
    ASSERT_NE(tm, nullptr);
    // The first difference goes right, the second comes left: both panes are changed.
    MergeFirst(*tm, 1, true);
    ASSERT_TRUE(WaitForCompare(page_));
    {
        RecordingPrompt yes(wxID_YES);
        tm->OnGoNext(false, false, false);
        tm->MergeRightToLeft(VD_MERGE_REPLACE, 0, {}, 0, 0, 0);
    }
    ASSERT_TRUE(WaitForCompare(page_));
    ASSERT_EQ(tm->MergeUndo().GetLRUndo(1), 1);
    ASSERT_EQ(tm->MergeUndo().GetRLUndo(1), 1);

    // No for the left file, then Cancel for the right one: nothing closes and nothing is dropped.
    {
        RecordingPrompt prompt({wxID_NO, wxID_CANCEL}, wxID_CANCEL);
        Command(ID_FILE_CLOSE_ALL_FILES);
        EXPECT_EQ(prompt.asked, 2);
    }
    EXPECT_EQ(Record().GetFileName(1), wxString::FromUTF8(left).ToStdWstring());
    EXPECT_EQ(Record().GetFileName(2), wxString::FromUTF8(right).ToStdWstring());
    EXPECT_EQ(tm->MergeUndo().GetRLUndo(1), 1);
    EXPECT_EQ(tm->MergeUndo().GetLRUndo(1), 1);

    // No for both discards the merges; both close, nothing is written, the session stays.
    const size_t pages = frame_->GetNotebook()->GetPageCount();
    {
        RecordingPrompt prompt(wxID_NO);
        Command(ID_FILE_CLOSE_ALL_FILES);
        EXPECT_EQ(prompt.asked, 2);
    }
    EXPECT_EQ(readBytes(left), "1\n2\n3\n4\n5\n");
    EXPECT_EQ(readBytes(right), "1\nX\n3\nY\n5\n");
    EXPECT_TRUE(Record().GetFileName(1).empty());
    EXPECT_TRUE(Record().GetFileName(2).empty());
    EXPECT_EQ(frame_->GetNotebook()->GetPageCount(), pages);
    EXPECT_FALSE(Enabled(ID_FILE_CLOSE_ALL_FILES)) << "nothing is left to close";
}

TEST_F(SessionCloseFiles, TheFilesLeftAreComparedAgain)
{
    const std::string first = Write("first.txt", "a\nb\nc\n");
    const std::string middle = Write("middle.txt", "a\nB\nc\n");
    const std::string third = Write("third.txt", "a\nB\nC\n");
    CTextModes* tm = OpenCompared({first, middle, third}, page_);
    ASSERT_NE(tm, nullptr);
    vdMDIChildFrame* session = page_->GetSessionFrame();
    auto idle = [&] { return !page_->IsInProgress() && !page_->IsCompareRunning(false, false); };

    // A three-way session that loses pane 1 goes on as the compare of panes 2 and 3.
    session->TextView().SetActivePane(1);
    Command(ID_FILE_CLOSE_ACTIVE_FILE);
    ASSERT_TRUE(PumpUntil(idle));
    EXPECT_TRUE(Record().GetFileName(1).empty());
    EXPECT_EQ(tm->m_nViewMode, 2);
    EXPECT_EQ(StoredLine(*tm, 2, 1), "B");
    EXPECT_EQ(StoredLine(*tm, 3, 2), "C");
    EXPECT_EQ(Record().m_nNumBlocks, 1) << "the one difference of panes 2 and 3";
    EXPECT_GT(session->TextView().m_pList2->GetItemCount(false), 0);
    EXPECT_GT(session->TextView().m_pList3->GetItemCount(false), 0);

    // With a single file left nothing is compared, and nothing is reported as failed.
    session->TextView().SetActivePane(3);
    Command(ID_FILE_CLOSE_ACTIVE_FILE);
    ASSERT_TRUE(PumpUntil(idle));
    EXPECT_TRUE(Record().GetFileName(3).empty());
    EXPECT_EQ(session->TextView().m_pList3->GetItemCount(false), 0);
    EXPECT_TRUE(session->GetErrorNotice().empty()) << session->GetErrorNotice();
}

} // namespace
} // namespace vdtest
