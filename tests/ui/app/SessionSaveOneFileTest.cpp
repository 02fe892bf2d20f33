// Saving a text session left with one file (the other closed): the edits and merges its pane still holds are
// written by the save command, as a save of that pane is in a session of two files, and once written the
// session closes without asking.
#include <gtest/gtest.h>

#include <wx/uiaction.h>

#include "SessionPageFixture.h"
#include "TextRowClick.h"
#include "commands/CommandIds.h"
#include "support/ModalAnswers.h"
#include "support/RecordingPrompt.h"
#include "text/TextModes.h"
#include "textview/ui/ListCtrlText3Ex.h"

namespace vdtest {
namespace {

class SessionSaveOneFile : public SessionPageTest {
protected:
    bool Idle()
    {
        return PumpUntil([this] { return !page_->IsInProgress() && !page_->IsCompareRunning(false, false); });
    }
    // File > Close Active File on a pane that holds nothing to save: nothing is asked.
    void CloseFileOf(CTextModes& tm, int pane)
    {
        tm.SwitchPanes(pane);
        RecordingPrompt prompt(wxID_NO);
        Command(ID_FILE_CLOSE_ACTIVE_FILE);
        ASSERT_TRUE(Idle());
        EXPECT_EQ(prompt.asked, 0);
        ASSERT_TRUE(page_->GetSessionFrame()->GetSessionDetails()->GetFileName(pane).empty());
    }

    vdSessionPage* page_ = nullptr;
};

TEST_F(SessionSaveOneFile, TheChangesOfTheOnePaneLeftAreSaved)
{
    struct Case {
        const char* name;
        int kept; // the pane whose file stays open
        bool typed; // else the other file's line was merged in before the other file was closed
        const char* left;
        const char* right; // both files afterwards
    };
    const Case cases[] = {
        {"left merged, then the right file closed", 1, false, "1\nX\n", "1\nX\n"},
        {"right merged, then the left file closed", 2, false, "1\n2\n", "1\n2\n"},
        {"typed into the left after the right file was closed", 1, true, "1\n2q\n", "1\nX\n"},
        {"typed into the right after the left file was closed", 2, true, "1\n2\n", "1\nXq\n"},
    };
    int n = 0;
    for (const Case& c : cases) {
        ++n;
        const std::string left = Write("l" + std::to_string(n) + ".txt", "1\n2\n");
        const std::string right = Write("r" + std::to_string(n) + ".txt", "1\nX\n");
        CTextModes* tm = OpenCompared({left, right}, page_);
        ASSERT_NE(tm, nullptr) << c.name;
        vdMDIChildFrame* session = page_->GetSessionFrame();
        if (!c.typed)
            MergeFirst(*tm, 1, c.kept == 2);
        CloseFileOf(*tm, c.kept == 1 ? 2 : 1);
        if (c.typed) {
            const std::string typed = c.kept == 1 ? "2q" : "Xq";
            wxUIActionSimulator input;
            ClickIntoRow(input, session->TextView().GetPaneList(c.kept), 1);
            ASSERT_TRUE(PumpUntil([&] {
                const korta_util::CWordSelection& ws = session->TextState().m_stWordSelection;
                return ws.bStarted && ws.btCursorFrame == c.kept && ws.nCursorLine == 1 && ws.nCursorPos == 1;
            })) << c.name << ": the caret stands after the second line's first character";
            input.Char('q');
            ASSERT_TRUE(PumpUntil([&] { return Held(session, c.kept, 1) == typed; })) << c.name;
            ASSERT_TRUE(Idle());
        }
        const size_t pages = frame_->GetNotebook()->GetPageCount();
        {
            RecordingPrompt cancel(wxID_CANCEL);
            Command(ID_SESSION_CLOSE_ACTIVE_SESSION);
            Pump();
            EXPECT_EQ(cancel.asked, 1) << c.name << ": the change is not dropped unasked";
            ASSERT_EQ(frame_->GetNotebook()->GetPageCount(), pages) << c.name;
        }

        ASSERT_TRUE(Enabled(ID_FILE_SAVE_CHANGES)) << c.name;
        {
            ModalAnswers ok(wxID_OK);
            Command(ID_FILE_SAVE_CHANGES);
            EXPECT_EQ(ok.shown, 1) << c.name << ": the Save files dialog was shown";
        }
        ASSERT_TRUE(Idle());
        EXPECT_EQ(readBytes(left), c.left) << c.name;
        EXPECT_EQ(readBytes(right), c.right) << c.name;
        EXPECT_FALSE(Enabled(ID_FILE_SAVE_CHANGES)) << c.name << ": nothing is left to save";

        RecordingPrompt none(wxID_CANCEL);
        Command(ID_SESSION_CLOSE_ACTIVE_SESSION);
        Pump();
        EXPECT_EQ(none.asked, 0) << c.name << ": " << none.message;
        EXPECT_EQ(frame_->GetNotebook()->GetPageCount(), pages - 1) << c.name << ": the saved session closes";
    }
}

} // namespace
} // namespace vdtest
