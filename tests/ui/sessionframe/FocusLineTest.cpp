// The line the user works on stays the focused line when the session compares its files again after a reload,
// also where rows above it came or went.
#include <gtest/gtest.h>

#include <string>

#include "SessionFrameFixture.h"
#include "foundation/compare/CompareMode.h"
#include "model/Merge3Mode.h"
#include "support/RecordingPrompt.h"
#include "text/TextModes.h"
#include "textview/ListRecords.h"
#include "textview/ui/ListCtrlText3Ex.h"

namespace {

class FocusLine : public SessionFrame {
protected:
    vdtest::RecordingPrompt yes_{wxID_YES}; // merges are confirmed
};

// Three hundred numbered lines; the second file has one line more after line 10.
std::string Numbered(bool inserted)
{
    std::string text;
    for (int i = 1; i <= 300; ++i) {
        if (inserted && i == 10)
            text += "inserted\n";
        text += "line " + std::to_string(i) + "\n";
    }
    return text;
}

TEST_F(FocusLine, TakingBackAMergeAboveTheFocusedLineKeepsItsLineNotItsRow)
{
    vdMDIChildFrame* f = Compared(VD_MODE_TEXT, {Numbered(false), Numbered(true)});
    CTextModes& tm = *f->GetTextModes();
    tm.SwitchPanes(1);
    tm.OnGoNext(false, false, false);
    tm.MergeLeftToRight(VD_MERGE_REPLACE, 0, {}, 0, 0, 0);
    ASSERT_TRUE(WaitForResult(*f));
    ASSERT_EQ(RowText(*f, 2, 9), "line 10") << "the merge took the inserted line out";
    // The user reads on further down, then takes the merge back: the inserted line and its filler row return.
    ASSERT_TRUE(f->GoToLine(250, 1));
    ASSERT_EQ(tm.m_nActiveLine12, 249);
    f->EditMergeUndo();
    ASSERT_TRUE(WaitForResult(*f));
    Pump(std::chrono::milliseconds(50));
    ASSERT_EQ(RowText(*f, 2, 9), "inserted");
    EXPECT_EQ(tm.m_nActiveLine12, 250) << "line 250 moved down a row";
    EXPECT_EQ(f->TextView().GetPaneList(1)->GetItemState(250, 3), LVIS_FOCUSED | LVIS_SELECTED);
}

TEST_F(FocusLine, TheActivePaneReportsItsPairTableAndLine)
{
    vdMDIChildFrame* f = Compared(VD_MODE_TEXT_3WAY, {Numbered(false), Numbered(true), Numbered(false)});
    struct Case {
        int pane, pair;
        unsigned char table;
        int realLine;
    } cases[] = {{1, 1, 0, 40}, {2, 1, 1, 40}, {2, 2, 2, 40}, {3, 2, 3, 40}};
    for (const Case& c : cases) {
        f->TextView().SwitchPanes(c.pane, c.pair);
        ASSERT_TRUE(f->GoToLine(static_cast<unsigned>(c.realLine), 1));
        unsigned char table = 255;
        int realLine = -1, pane = -1, viewMode = -1;
        EXPECT_EQ(f->ResetFlipFocus(false, &table, &realLine, &pane, &viewMode), 1);
        EXPECT_EQ(table, c.table) << "pane " << c.pane << ", pair " << c.pair;
        EXPECT_EQ(realLine, c.realLine) << "pane " << c.pane;
        EXPECT_EQ(pane, c.pane);
        EXPECT_EQ(viewMode, c.pair);
        // Asked to set, or without somewhere to write, it leaves everything alone.
        table = 255;
        EXPECT_EQ(f->ResetFlipFocus(true, &table, &realLine, &pane, &viewMode), 1);
        EXPECT_EQ(table, 255);
        EXPECT_EQ(f->ResetFlipFocus(false, &table, nullptr, &pane, &viewMode), 1);
        EXPECT_EQ(table, 255);
    }
}

} // namespace
