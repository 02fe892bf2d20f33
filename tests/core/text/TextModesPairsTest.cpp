// The active pane and pair of a text session, the switch-panes command, and flipping two panes: the files
// change places with what describes them and are compared again; changes are asked about first.
#include <gtest/gtest.h>

#include "TextSessionFixture.h"
#include "foundation/encoding/EncodingTable.h"
#include "textview/Navigation.h"
#include "model/Merge3Mode.h"
#include "config/Config.h"
#include "support/ConfigHome.h"

class TextModesPairs : public vdtest::ConfigHome {};

TEST_F(TextModesPairs, APaneBecomesActiveWithItsPairWhenItHoldsAFile)
{
    vdtest::TextSession s(VD_MODE_TEXT_3WAY);
    ASSERT_TRUE(s.Open("a\nb\n", "a\nB\n", "a\nB\nc\n"));
    s.tm.SwitchPanes(1);
    ASSERT_EQ(s.tm.m_nViewMode, 1);

    s.tm.SwitchPanes(3, 1);
    EXPECT_EQ(s.tm.m_nViewMode, 2);
    EXPECT_EQ(s.tm.m_nActiveView, 3);
    EXPECT_EQ(s.tm.m_nPrevSelectedTextFrame, 1);
    EXPECT_EQ(s.frame.focusedPane, 3);
    EXPECT_EQ(s.frame.relPanes[1]->switchedOn, 0) << "the pair 1-2 is no longer the active one";
    EXPECT_EQ(s.frame.relPanes[2]->switchedOn, 1);
    EXPECT_EQ(s.tm.GetMerge3Mode(2)->GetViewMode(), 2);
    EXPECT_EQ(s.tm.GetNavigator()->GetViewMode(), 2);
    EXPECT_EQ(s.tm.GetStatusStatistics().rfind(L"Pair [ 2 - 3 ] - 1 Block(s) diff", 0), 0u)
        << "the statistics are those of the pair now active";

    // Pane 2 belongs to both pairs: the pair stays.
    s.tm.SwitchPanes(2, 1);
    EXPECT_EQ(s.tm.m_nViewMode, 2);
    EXPECT_EQ(s.tm.m_nActiveView, 2);

    // A pane without a file does not become active; the remaining pair does.
    s.frame.record.SetFileNameSet(1, false);
    s.tm.SwitchPanes(1, 1);
    EXPECT_EQ(s.tm.m_nActiveView, 2);
    EXPECT_EQ(s.tm.m_nViewMode, 2);
}

TEST_F(TextModesPairs, ANewPairBringsItsStatisticsAndRepaintsThePanesThatMarkOnlyIt)
{
    struct Case {
        const char* name;
        bool activeOnly, wrapped;
        // How the pair changes: a click in the third pane, a bookmark there, or a map or relation pane that
        // chooses the pair itself and names the one it left (the middle pane stays active).
        enum { Click, Bookmark, Chosen } how;
        int active;
    } cases[] = {
        {"active pair only", true, false, Case::Click, 3},
        {"every pair marked", false, false, Case::Click, 3},
        {"active pair only, wrapped rows", true, true, Case::Click, 3},
        {"a bookmark in the third pane, wrapped rows", true, true, Case::Bookmark, 3},
        {"a pair chosen from a map", true, false, Case::Chosen, 2},
    };
    for (const Case& c : cases) {
        vdtest::TextSession s(VD_MODE_TEXT_3WAY);
        ASSERT_TRUE(s.Open("a\nb\n", "a\nB\n", "a\nB\nc\n")) << c.name;
        vdConfig::Instance()->SetHighlightActiveframes(c.activeOnly);
        s.frame.record.m_bWrapLongLines = c.wrapped;
        s.tm.SwitchPanes(1, 1, 0, 0, 1, false, 0);
        ASSERT_EQ(s.tm.m_nViewMode, 1) << c.name;
        s.tm.GetStatusStatistics();
        for (int pane = 1; pane <= 3; ++pane)
            s.L(pane).repaints = 0;
        if (c.how == Case::Bookmark)
            EXPECT_EQ(s.tm.ShowBookmark(s.frame.record.GetFileName(3), 3, 3, 2), CTextModes::kBookmarkShown) << c.name;
        else if (c.how == Case::Chosen) {
            s.tm.m_nViewMode = 2;
            s.tm.SwitchPanes(2, 0, 0, 0, 0, false, 1);
        } else
            s.tm.SwitchPanes(3, 1, 0, 0, 1, false, 0);
        EXPECT_EQ(s.tm.m_nViewMode, 2) << c.name;
        EXPECT_EQ(s.tm.m_nActiveView, c.active) << c.name;
        EXPECT_EQ(s.tm.GetStatusStatistics().rfind(L"Pair [ 2 - 3 ] - 1 Block(s) diff", 0), 0u) << c.name;
        EXPECT_EQ(s.frame.relPanes[2]->switchedOn, 1) << c.name;
        for (int pane = 1; pane <= 3; ++pane) {
            EXPECT_EQ(s.L(pane).repaints > 0, c.activeOnly) << c.name << ", pane " << pane;
        }
        // Within the pair nothing is counted again.
        s.tm.SwitchPanes(2, 1, 0, 0, 1, false, 0);
        EXPECT_EQ(s.tm.GetStatusStatistics(), L"") << c.name;
    }
}

TEST_F(TextModesPairs, TheSwitchCommandGoesToTheOtherPaneOfThePair)
{
    struct Case {
        int mode, viewMode, active, next;
    };
    const Case cases[] = {
        {VD_MODE_TEXT, 1, 1, 2},      {VD_MODE_TEXT, 1, 2, 1},      {VD_MODE_TEXT_3WAY, 1, 2, 1},
        {VD_MODE_TEXT_3WAY, 2, 2, 3}, {VD_MODE_TEXT_3WAY, 2, 3, 2}, {VD_MODE_TEXT_3WAY, 2, 1, 2},
    };
    for (const Case& c : cases) {
        vdtest::TextSession s(c.mode);
        ASSERT_TRUE(s.Open("a\n", "b\n", "c\n"));
        s.tm.m_nViewMode = c.viewMode;
        s.tm.m_nActiveView = c.active;
        s.tm.ChangeActivePane(c.mode);
        EXPECT_EQ(s.tm.m_nActiveView, c.next) << c.mode << " " << c.viewMode << " " << c.active;
    }
}

TEST_F(TextModesPairs, TheMaximiseCommandOfAPane)
{
    vdtest::TextSession two;
    two.tm.m_bPane2 = 1;
    int enabled = -1, checked = -1;
    two.tm.GetMaximizeUpdateState(2, enabled, checked);
    EXPECT_EQ(enabled, 1);
    EXPECT_EQ(checked, 1);
    two.tm.GetMaximizeUpdateState(1, enabled, checked);
    EXPECT_EQ(enabled, 1);
    EXPECT_EQ(checked, 0);
    two.tm.GetMaximizeUpdateState(3, enabled, checked);
    EXPECT_EQ(enabled, 0) << "a two-way session has no third pane";
}

TEST_F(TextModesPairs, FlippingExchangesTheFilesAndComparesAgain)
{
    vdtest::TextSession s;
    ASSERT_TRUE(s.Open("left\nsame\n", "right\nsame\n"));
    vdSessionDetails& d = s.frame.record;
    d.SetAlias(1, L"Mine");
    d.m_cpData[0].uiCodePage_ = ENC_WIN_1252;
    d.m_cpData[0].iAutodetectEnabled_ = 0;

    EXPECT_EQ(s.tm.FlipFrames(1, 2), 1);
    ASSERT_TRUE(s.frame.RunUntilCompared());
    EXPECT_EQ(d.GetFileName(1), s.paths[1]);
    EXPECT_EQ(d.GetFileName(2), s.paths[0]) << "the titled pane passes on its file, not its title";
    EXPECT_FALSE(d.IsAliasSet(1));
    EXPECT_TRUE(d.IsAliasSet(2));
    EXPECT_EQ(d.GetAlias(2), L"Mine");
    EXPECT_EQ(d.m_cpData[1].uiCodePage_, static_cast<unsigned>(ENC_WIN_1252)) << "the encoding goes with its file";
    EXPECT_EQ(d.m_cpData[1].iAutodetectEnabled_, 0);
    EXPECT_EQ(vdtest::Table(s.tm, 0), "right\nsame\n");
    EXPECT_EQ(vdtest::Table(s.tm, 1), "left\nsame\n");
    EXPECT_EQ(s.frame.paneFrames[1]->value, s.paths[1]);
    EXPECT_EQ(s.frame.paneFrames[2]->shownText, L"Mine");

    // A flip while a compare runs does nothing.
    s.frame.inProgress = true;
    EXPECT_EQ(s.tm.FlipFrames(1, 2), 0);
    EXPECT_EQ(d.GetFileName(1), s.paths[1]);
}

TEST_F(TextModesPairs, AFlipAsksAboutChangesFirstAndCancelKeepsEverything)
{
    vdtest::TextSession s;
    ASSERT_TRUE(s.Open("1\n2\n", "1\nX\n"));
    {
        vdtest::RecordingPrompt yes(wxID_YES);
        s.tm.SwitchPanes(1);
        s.tm.OnGoNext(false, false, false);
        s.tm.MergeLeftToRight(VD_MERGE_REPLACE, 0, {}, 0, 0, 0);
    }
    ASSERT_TRUE(s.frame.RunUntilCompared());
    ASSERT_EQ(s.tm.MergeUndo().GetLRUndo(1), 1);

    vdtest::RecordingPrompt cancel(wxID_CANCEL);
    EXPECT_EQ(s.tm.FlipFrames(1, 2), 0);
    EXPECT_EQ(cancel.asked, 1);
    EXPECT_EQ(s.frame.record.GetFileName(1), s.paths[0]);
    EXPECT_EQ(s.tm.MergeUndo().GetLRUndo(1), 1);
    EXPECT_EQ(vdtest::Table(s.tm, 1), "1\n2\n") << "the merge is still in its pane";

    // No gives the merge up; the panes exchange the files as they are on disk.
    cancel.answer = wxID_NO;
    EXPECT_EQ(s.tm.FlipFrames(1, 2), 1);
    ASSERT_TRUE(s.frame.RunUntilCompared());
    EXPECT_EQ(vdtest::Table(s.tm, 0), "1\nX\n");
    EXPECT_EQ(vdtest::Table(s.tm, 1), "1\n2\n");
    EXPECT_EQ(s.tm.MergeUndo().GetLRUndo(1), 0);
}

TEST_F(TextModesPairs, FlippingTheOuterPanesOfAThreeWaySession)
{
    vdtest::TextSession s(VD_MODE_TEXT_3WAY);
    ASSERT_TRUE(s.Open("one\n", "two\n", "three\n"));
    EXPECT_EQ(s.tm.FlipFrames(1, 3), 1);
    ASSERT_TRUE(s.frame.RunUntilCompared());
    EXPECT_EQ(s.frame.record.GetFileName(1), s.paths[2]);
    EXPECT_EQ(s.frame.record.GetFileName(2), s.paths[1]);
    EXPECT_EQ(s.frame.record.GetFileName(3), s.paths[0]);
    EXPECT_EQ(vdtest::Table(s.tm, 0), "three\n");
    EXPECT_EQ(vdtest::Table(s.tm, 3), "one\n");
    // Panes that are not a pair of the session are not flipped.
    EXPECT_EQ(s.tm.FlipFrames(2, 1), 0);
    EXPECT_EQ(s.frame.record.GetFileName(1), s.paths[2]);
}
