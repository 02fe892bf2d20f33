// The View and Window commands sent to the main frame reach the active text session: orientation, line numbers,
// highlighting kind, relational lines, the row and column filters, and the binary offset base.
#include <gtest/gtest.h>

#include "EditCommandsFixture.h"
#include "app/ui/MainFrameViewCommands.h"
#include "commands/CommandIds.h"
#include "foundation/services/AppServices.h"
#include "session/SessionDetails.h"

namespace vdtest {
namespace {

// Sends View and Window commands to a main frame that has a two-way text session or none, then
// reads the outcome back. Results land in two places: the session frame and its details hold what
// the open session shows, while vdConfig and the text view settings hold the shared defaults.
// Switches are checked against the value read just before the command, so the tests do not depend
// on the starting defaults. Commands that start a new comparison go through CommandAndRecompare,
// and their result is read only when that succeeds.
const char* kLeft = "1\n2 the same words\n3\n4\n";
const char* kRight = "1\n2 the other words\n3\n4\nnew\n";

using MainFrameViewCommands = MainFrameEditCommands;

TEST_F(MainFrameViewCommands, LayoutCommandsTurnThePanesAndKeepAMaximizedPaneInItsOrientation)
{
    vdMDIChildFrame* s = Open({kLeft, kRight});
    ASSERT_NE(s, nullptr);
    Command(ID_WINDOW_HORIZONTAL_LAYOUT);
    EXPECT_FALSE(s->GetVerticalMode());
    Command(ID_WINDOW_VERTICAL_LAYOUT);
    EXPECT_TRUE(s->GetVerticalMode());

    // Vertical again while pane 1 is maximized in a vertical session leaves the maximized pane alone.
    Command(ID_WINDOW_MAXIMIZE_FIRST_PANE);
    ASSERT_EQ(s->TextView().m_bPane1, 1);
    Command(ID_WINDOW_VERTICAL_LAYOUT);
    EXPECT_EQ(s->TextView().m_bPane1, 1);
    EXPECT_TRUE(s->GetVerticalMode());
    // Horizontal still switches.
    Command(ID_WINDOW_HORIZONTAL_LAYOUT);
    EXPECT_FALSE(s->GetVerticalMode());
}

// The command has two effects that can disagree: the default takes the mark sent with it, while an
// open session flips its own value.
TEST_F(MainFrameViewCommands, LineNumbersFollowTheSessionAndTheMarkBecomesTheDefault)
{
    // No session: only the default changes.
    StartFrame();
    Command(ID_VIEW_LINE_NUMBERS, 0);
    EXPECT_FALSE(vdConfig::Instance()->ShowLineNumbers());
    Command(ID_VIEW_LINE_NUMBERS, 1);
    EXPECT_TRUE(vdConfig::Instance()->ShowLineNumbers());

    vdMDIChildFrame* s = Open({kLeft, kRight});
    ASSERT_NE(s, nullptr);
    vdSessionDetails* d = s->GetSessionDetails();
    const int before = d->m_bShowLineNumTXT;
    // The session's own value turns, whatever the mark says.
    Command(ID_VIEW_LINE_NUMBERS, 1);
    // Comparing with !before needs a stored value of 0 or 1: a session starting at 1 must read 0
    // here and 1 again after the next command.
    EXPECT_EQ(d->m_bShowLineNumTXT, !before);
    Command(ID_VIEW_LINE_NUMBERS, 0);
    EXPECT_EQ(d->m_bShowLineNumTXT, before);
    EXPECT_FALSE(vdConfig::Instance()->ShowLineNumbers());
}

TEST_F(MainFrameViewCommands, HighlightingKindIsSetAndTheSessionComparesAgain)
{
    vdMDIChildFrame* s = Open({kLeft, kRight});
    ASSERT_NE(s, nullptr);
    struct Case {
        int command;
        int mode;
    };
    // Each kind differs from the one before it (2, then 0, then 1), so a command that did nothing
    // would leave the previous mode and fail.
    const Case cases[] = {{KORTA_LINE_HLM, 2}, {KORTA_CHAR_HLM, 0}, {KORTA_WORD_HLM, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        ASSERT_TRUE(CommandAndRecompare(s, c.command));
        EXPECT_EQ(s->GetSessionDetails()->m_iHighlightingMode, c.mode);
    }
}

TEST_F(MainFrameViewCommands, RowFiltersAreForTablesAndColumnFiltersActAsPlainFilters)
{
    vdMDIChildFrame* s = Open({kLeft, kRight});
    ASSERT_NE(s, nullptr);
    Command(ID_SHOW_DIFF_ROW);
    EXPECT_EQ(s->GetShowMode(), 0) << "different rows is a table filter";
    Command(ID_SHOW_DIFF_COLUMN);
    EXPECT_EQ(s->GetShowMode(), 1);
    // The two row commands differ in a text session: the different-rows one above left the mode at
    // 0, this one sets 2.
    Command(ID_SHOW_MATCH_ROW);
    EXPECT_EQ(s->GetShowMode(), 2);
    Command(ID_VIEW_ALL);
    EXPECT_EQ(s->GetShowMode(), 0);
}

TEST_F(MainFrameViewCommands, RelationalLinesTurnAndTheOffsetBaseIsHexOutsideBinarySessions)
{
    vdMDIChildFrame* s = Open({kLeft, kRight});
    ASSERT_NE(s, nullptr);
    const bool before = s->GetSessionDetails()->m_bRelationLinesMode;
    ASSERT_TRUE(CommandAndRecompare(s, ID_VIEW_RELATIONAL_LINES_MODE_TB));
    EXPECT_EQ(s->GetSessionDetails()->m_bRelationLinesMode, !before);

    // The decimal default is for binary sessions; a text session keeps hexadecimal offsets.
    Command(ID_OPTIONS_DECIMAL_OFFSET, 1);
    EXPECT_TRUE(vdConfig::Instance()->DecimalOffset());
    // The getter returns the number base, not a flag, so 16 means hexadecimal even though the
    // default has just been set to decimal.
    EXPECT_EQ(frame_->ViewCommands().GetDecimalOffset(), 16);
    EXPECT_FALSE(s->GetSessionDetails()->m_bDecimalOffset);
}

TEST_F(MainFrameViewCommands, SynchronisedScrollSwitchesTurnAndTheirMarksFollow)
{
    StartFrame();
    struct Case {
        int command;
        // A pointer to member lets one loop read whichever switch belongs to the command.
        bool vd::stTextViewSettings::*setting;
    };
    const Case cases[] = {
        {ID_WINDOW_SYNCHORNIZED_VERTICAL_SCROLL, &vd::stTextViewSettings::m_bUseVSyncScroll},
        {ID_WINDOW_SYNCHORNIZED_HORIZONTAL_SCROLL, &vd::stTextViewSettings::m_bUseHSyncScroll},
        {ID_WINDOW_SYNCHORNIZED_BOTTOM_SCROLL, &vd::stTextViewSettings::m_bUseBSyncScroll},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // Two rounds turn each switch there and back, for instance false, true, false, which
        // checks both directions and leaves the shared setting as it was found.
        for (int round = 0; round < 2; ++round) {
            const bool before = vd::TextViewSettings().*c.setting;
            Command(c.command);
            EXPECT_EQ(vd::TextViewSettings().*c.setting, !before);
            // A fresh update event carries no check state. GetSetChecked proves that a handler
            // gave one, so an unchecked result cannot be just the event's initial value.
            wxUpdateUIEvent update(c.command);
            frame_->GetEventHandler()->ProcessEvent(update);
            EXPECT_TRUE(update.GetSetChecked());
            EXPECT_EQ(update.GetChecked(), !before);
        }
    }
}

} // namespace
} // namespace vdtest
