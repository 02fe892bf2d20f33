// A compare run after a merge or its undo compares the panes as they now stand, not the files on disk;
// a refresh reads the files again.
#include <gtest/gtest.h>

#include "SessionFrameFixture.h"
#include "foundation/compare/CompareMode.h"
#include "model/Merge3Mode.h"
#include "support/RecordingPrompt.h"
#include "text/TextModes.h"

namespace {

class MergedSessionRecompare : public SessionFrame {
protected:
    // Runs the event loop until the compare the controller started has been shown.
    bool Recompared(vdMDIChildFrame& f)
    {
        const bool done = WaitForResult(f);
        Pump(std::chrono::milliseconds(50));
        return done;
    }
    // The text a pane holds in a row, merged or read from its file.
    static std::string Held(vdMDIChildFrame& f, int pane, int row)
    {
        vd::stTextRowData data;
        if (!f.GetPaneState() || !vd::ReadTextRow(*f.GetPaneState(), pane, row, data) || !data.text)
            return "<none>";
        std::string text(data.text, static_cast<std::size_t>(data.length));
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == '\0'))
            text.pop_back();
        return text;
    }
    vdtest::RecordingPrompt yes_{wxID_YES}; // merges and undo are confirmed
};

TEST_F(MergedSessionRecompare, TheMergedLineStaysUntilUndoneOrRefreshed)
{
    vdMDIChildFrame* f = Compared(VD_MODE_TEXT, {"one\nleft two\nthree\n", "one\nright two\nthree\n"});
    CTextModes& tm = *f->GetTextModes();
    ASSERT_EQ(Held(*f, 2, 1), "right two");

    // Each step is followed by a compare of its own, as the commands that change the panes end.
    tm.SwitchPanes(1);
    tm.OnGoNext(false, false, false);
    tm.MergeLeftToRight(VD_MERGE_REPLACE, 0, {}, 0, 0, 0);
    ASSERT_EQ(tm.GetLRUndo(1), 1);
    EXPECT_EQ(f->GetMergeUndoStore(), tm.GetUndoRedo());
    for (int round = 1; round <= 2; ++round) {
        tm.CompareAll();
        ASSERT_TRUE(Recompared(*f));
        EXPECT_EQ(Held(*f, 2, 1), "left two") << "compare " << round << " after the merge";
    }

    tm.EditMergeUndoRedo(0, true, false);
    ASSERT_EQ(tm.GetLRUndo(1), 0);
    for (int round = 1; round <= 2; ++round) {
        tm.CompareAll();
        ASSERT_TRUE(Recompared(*f));
        EXPECT_EQ(Held(*f, 2, 1), "right two") << "compare " << round << " after the undo";
    }

    // A refresh reads the files: a merge not saved is gone, a file changed on disk is shown as it now is.
    tm.OnGoNext(false, false, false);
    tm.MergeLeftToRight(VD_MERGE_REPLACE, 0, {}, 0, 0, 0);
    tm.CompareAll();
    ASSERT_TRUE(Recompared(*f));
    ASSERT_EQ(Held(*f, 2, 1), "left two");
    File("input1.txt", "one\nchanged on disk\nthree\n");
    tm.OnRefreshTMS();
    ASSERT_TRUE(Recompared(*f));
    EXPECT_EQ(Held(*f, 1, 1), "changed on disk");
    EXPECT_EQ(Held(*f, 2, 1), "right two");
}

} // namespace
