// The merge buttons between the panes of a text session in the real main frame: a click through the window
// system merges the current block in the button's direction and undo takes it back; the buttons follow the
// current block and the active pair, the orientation of the panes and the merge mode.
#include <gtest/gtest.h>

#include <iterator>

#include <wx/uiaction.h>

#include "SessionPageFixture.h"
#include "commands/CommandIds.h"
#include "support/Screenshot.h"
#include "textview/ui/ListCtrlText3Ex.h"
#include "textview/ui/RelPane.h"
#include "textview/ui/VDButtonEx.h"

namespace vdtest {
namespace {

class SplitButtons : public SessionPageTest {
protected:
    vdMDIChildFrame* OpenTexts(const std::vector<std::string>& texts)
    {
        std::vector<std::string> files;
        for (std::size_t i = 0; i < texts.size(); ++i)
            files.push_back(Write("input" + std::to_string(i + 1) + ".txt", texts[i]));
        // The panes ask for the width of their path boxes: a wide window keeps the strip beside pane 1 in view.
        StartFrame();
        frame_->SetSize(0, 0, 1280, 1000);
        Pump();
        vdSessionPage* page = nullptr;
        if (!OpenCompared(files, page))
            return nullptr;
        Settle();
        return page->GetSessionFrame();
    }
    // Idle time passes: the merge commands' states reach the buttons.
    static void Settle()
    {
        for (int i = 0; i < 10; ++i) {
            wxMilliSleep(10);
            Pump();
        }
    }
    // A press in the middle of the button, through the window system as a user makes it.
    static void Click(CVDButtonEx* button)
    {
        const wxRect r = button->GetScreenRect();
        wxUIActionSimulator mouse;
        mouse.MouseMove(r.x + r.width / 2, r.y + r.height / 2);
        Settle();
        mouse.MouseDown();
        Settle();
        mouse.MouseUp();
        Settle();
    }
    // Clicks and waits for the compare that shows the merge; false when the click merged nothing.
    bool ClickAndRecompare(vdMDIChildFrame* s, CVDButtonEx* button)
    {
        const int asked = yes_.asked;
        s->m_bComparisonCompleted = false;
        Click(button);
        if (yes_.asked == asked)
            return false;
        return Recompared(s);
    }
    bool CommandAndRecompare(vdMDIChildFrame* s, int id)
    {
        s->m_bComparisonCompleted = false;
        Command(id);
        return Recompared(s);
    }
    // The compare after a change starts once the frame has all its views; until then the test starts it, as
    // a refresh would.
    static bool Recompared(vdMDIChildFrame* s)
    {
        if (!s->m_bComparisonCompleted && !s->IsCompareRunning())
            s->GetTextModes()->CompareAll();
        const bool done = PumpUntil([s] { return s->m_bComparisonCompleted && !s->IsCompareRunning(); });
        Settle();
        return done;
    }
    static bool Inside(wxWindow* strip, CVDButtonEx* button)
    {
        return strip->GetScreenRect().Contains(button->GetScreenRect());
    }

    RecordingPrompt yes_{wxID_YES}; // merges are confirmed
};

TEST_F(SplitButtons, APressMergesTheCurrentBlockInItsDirectionAndUndoTakesItBack)
{
    vdMDIChildFrame* s = OpenTexts({"1\n2\n3\n4\n5\n6\n7\n8\n", "1\nX\n3\n4\n5\nY\nZ\n7\n8\nnew\n"});
    ASSERT_NE(s, nullptr);
    Command(ID_EDIT_NEXT_DIFFERENCE);
    Settle();
    CVDButtonEx* toRight = s->TextView().SplitButtons().m_pSplitButtonLTRD_Left;
    CVDButtonEx* toLeft = s->TextView().SplitButtons().m_pSplitButtonRTLD_Left;
    ASSERT_TRUE(toRight && toLeft);
    ASSERT_TRUE(toRight->IsShownOnScreen() && toLeft->IsShownOnScreen());
    EXPECT_FALSE(s->TextView().SplitButtons().m_pSplitButtonLTRB_Left->IsShown())
        << "before and after merges belong to line merging";
    EXPECT_FALSE(s->TextView().SplitButtons().m_pSplitButtonRTLD_Right->IsShown()) << "a two-way session has one strip";
    // Side by side: the arrows point right and left, the first above the strip's middle, the second below.
    EXPECT_EQ(toRight->GetIconId(), 0);
    EXPECT_EQ(toLeft->GetIconId(), 1);
    EXPECT_TRUE(Inside(s->TextView().m_pRelPane12, toRight));
    EXPECT_TRUE(Inside(s->TextView().m_pRelPane12, toLeft));
    const wxRect strip = s->TextView().m_pRelPane12->GetScreenRect();
    EXPECT_LT(toRight->GetScreenRect().GetBottom(), strip.y + strip.height / 2);
    EXPECT_GT(toLeft->GetScreenRect().GetTop(), strip.y + strip.height / 2);
    ASSERT_TRUE(toRight->IsEnabled());
    ASSERT_TRUE(toLeft->IsEnabled());
    TakeScreenshot("split-buttons-two-way");

    ASSERT_TRUE(ClickAndRecompare(s, toRight));
    EXPECT_EQ(Held(s, 2, 1), "2") << "pane 2 took the left line";
    EXPECT_EQ(Held(s, 1, 1), "2");
    ASSERT_TRUE(CommandAndRecompare(s, ID_MERGE_UNDO));
    EXPECT_EQ(Held(s, 2, 1), "X") << "undo gives pane 2 its line back";

    Command(ID_EDIT_PREVIOUS_DIFFERENCE);
    Settle();
    ASSERT_TRUE(toLeft->IsEnabled());
    ASSERT_TRUE(ClickAndRecompare(s, toLeft));
    EXPECT_EQ(Held(s, 1, 1), "X") << "pane 1 took the right line";
    EXPECT_EQ(Held(s, 2, 1), "X");
    ASSERT_TRUE(CommandAndRecompare(s, ID_MERGE_UNDO));
    EXPECT_EQ(Held(s, 1, 1), "2");
}

TEST_F(SplitButtons, WithNoBlockLeftTheButtonsAreOffAndAPressMergesNothing)
{
    vdMDIChildFrame* s = OpenTexts({"a\nb\nc\n", "a\nX\nc\n"});
    ASSERT_NE(s, nullptr);
    Command(ID_EDIT_NEXT_DIFFERENCE);
    Settle();
    CVDButtonEx* toRight = s->TextView().SplitButtons().m_pSplitButtonLTRD_Left;
    ASSERT_TRUE(toRight->IsEnabled());
    ASSERT_TRUE(ClickAndRecompare(s, toRight));
    ASSERT_EQ(Held(s, 2, 1), "b");

    // The files match now: no block to merge, in either direction.
    EXPECT_FALSE(toRight->IsEnabled());
    EXPECT_FALSE(s->TextView().SplitButtons().m_pSplitButtonRTLD_Left->IsEnabled());
    const int asked = yes_.asked;
    Click(s->TextView().SplitButtons().m_pSplitButtonRTLD_Left);
    EXPECT_EQ(yes_.asked, asked) << "a disabled button merges nothing";
    EXPECT_EQ(Held(s, 1, 1), "b");
    EXPECT_EQ(Held(s, 2, 1), "b");
}

TEST_F(SplitButtons, InAThreeWaySessionOnlyTheActivePairsStripMerges)
{
    vdMDIChildFrame* s = OpenTexts({"a\nleft\nc\n", "a\nmiddle\nc\n", "a\nright\nc\n"});
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->GetCompareMode(), 4);
    CTextModes& tm = *s->GetTextModes();
    // One pane above the other, both strips lie within the window however wide the panes' path boxes are.
    s->ChangeViewMode(true);
    Command(ID_EDIT_NEXT_DIFFERENCE);
    Settle();
    ASSERT_EQ(tm.m_nViewMode, 1);
    CVDButtonEx* left12 = s->TextView().SplitButtons().m_pSplitButtonLTRD_Left;
    CVDButtonEx* left23 = s->TextView().SplitButtons().m_pSplitButtonLTRD_Right;
    CVDButtonEx* right23 = s->TextView().SplitButtons().m_pSplitButtonRTLD_Right;
    ASSERT_TRUE(right23->IsShownOnScreen()) << "the second strip carries its own buttons";
    EXPECT_TRUE(Inside(s->TextView().m_pRelPane23, right23));
    EXPECT_TRUE(left12->IsEnabled());
    EXPECT_FALSE(left23->IsEnabled()) << "the pair 2-3 is not the active one";
    EXPECT_FALSE(right23->IsEnabled());
    TakeScreenshot("split-buttons-three-way");

    // A press on the other pair's strip would merge the active pair: it merges nothing.
    const int asked = yes_.asked;
    Click(right23);
    EXPECT_EQ(yes_.asked, asked);
    EXPECT_EQ(Held(s, 2, 1), "middle");

    ASSERT_TRUE(ClickAndRecompare(s, left12));
    EXPECT_EQ(Held(s, 2, 1), "left");
    EXPECT_EQ(Held(s, 3, 1), "right");
    ASSERT_TRUE(CommandAndRecompare(s, ID_MERGE_UNDO));
    EXPECT_EQ(Held(s, 2, 1), "middle");

    // The user makes the pair 2-3 active: its strip takes over.
    tm.SwitchPanes(3);
    s->TextView().m_pList3->SelectSingleLine(0, 0, true, false);
    tm.m_bClick23 = 1;
    Command(ID_EDIT_NEXT_DIFFERENCE);
    Settle();
    ASSERT_EQ(tm.m_nViewMode, 2);
    EXPECT_TRUE(right23->IsEnabled());
    EXPECT_FALSE(left12->IsEnabled());
    EXPECT_FALSE(s->TextView().SplitButtons().m_pSplitButtonRTLD_Left->IsEnabled());
    ASSERT_TRUE(ClickAndRecompare(s, right23));
    EXPECT_EQ(Held(s, 2, 1), "right") << "pane 2 took the right pane's line";
    EXPECT_EQ(Held(s, 1, 1), "left") << "pane 1 is outside the pair";
    ASSERT_TRUE(CommandAndRecompare(s, ID_MERGE_UNDO));
    EXPECT_EQ(Held(s, 2, 1), "middle");
}

TEST_F(SplitButtons, TheButtonsFollowTheOrientationTheMergeModeAndTheSetting)
{
    vdMDIChildFrame* s = OpenTexts({"a\nb\n", "a\nB\n"});
    ASSERT_NE(s, nullptr);
    CVDButtonEx* toRight = s->TextView().SplitButtons().m_pSplitButtonLTRD_Left;
    CVDButtonEx* toLeft = s->TextView().SplitButtons().m_pSplitButtonRTLD_Left;

    // One pane above the other: the arrows point down and up, side by side along the lying strip.
    s->ChangeViewMode(true);
    Settle();
    EXPECT_EQ(toRight->GetIconId(), 2);
    EXPECT_EQ(toLeft->GetIconId(), 3);
    EXPECT_TRUE(Inside(s->TextView().m_pRelPane12, toRight));
    EXPECT_LT(toRight->GetScreenRect().GetRight(), toLeft->GetScreenRect().GetLeft());
    TakeScreenshot("split-buttons-one-above-the-other");

    // Line merging adds the before and after buttons, in their order along the strip.
    s->ChangeViewMode(false);
    Command(ID_MERGE_LINE_MODE_MERGE, 1); // a check item sends its new state
    Settle();
    ASSERT_TRUE(s->GetSessionDetails()->m_bMergeLineMode);
    CVDButtonEx* order[] = {s->TextView().SplitButtons().m_pSplitButtonLTRB_Left,
                            toRight,
                            s->TextView().SplitButtons().m_pSplitButtonLTRA_Left,
                            s->TextView().SplitButtons().m_pSplitButtonRTLB_Left,
                            toLeft,
                            s->TextView().SplitButtons().m_pSplitButtonRTLA_Left};
    for (std::size_t i = 0; i < std::size(order); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(order[i]->IsShownOnScreen());
        EXPECT_TRUE(Inside(s->TextView().m_pRelPane12, order[i]));
        if (i > 0) {
            EXPECT_LE(order[i - 1]->GetScreenRect().GetBottom(), order[i]->GetScreenRect().GetTop());
        }
    }
    EXPECT_EQ(s->TextView().SplitButtons().m_pSplitButtonLTRB_Left->GetIconId(), 4);
    EXPECT_EQ(s->TextView().SplitButtons().m_pSplitButtonRTLA_Left->GetIconId(), 7);
    TakeScreenshot("split-buttons-line-merging");

    // Without merge buttons wanted none shows, and the merge commands' states leave them alone.
    services_.m_textView.m_bShowSplitButtons = false;
    s->TextView().SplitButtons().SetSplitButtonIcons(false, false);
    const bool enabled = toRight->IsEnabled();
    s->EnableSplitButtons(!enabled, true, false);
    EXPECT_EQ(toRight->IsEnabled(), enabled);
    for (CVDButtonEx* button : order)
        EXPECT_FALSE(button->IsShown());
}

} // namespace
} // namespace vdtest
