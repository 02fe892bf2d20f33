// Layout, scrolling in step and current lines of a compared two-way session.
#include <gtest/gtest.h>

#include <string>

#include "TextFrameFixture.h"
#include "model/Result.h"
#include "support/TempDir.h"
#include "support/ConfigHome.h"

// Compares two real files and checks what the controller then does with fake lists and scroll
// bars: row counts and column widths, panes scrolling in step, and the current line of each pane.
// Most tests start from Compared, whose constructor sets the session up, loads both files and runs
// the compare to its end; the one for a filter chosen before any compare builds its own session.
// The tests then change switches in the record or positions in the fakes, call the controller and
// read the fakes back. List rows count from 0 and file lines from 1, which explains many of the
// differences by one.
class TextModesLayout : public vdtest::ConfigHome {};
class TextModesScroll : public vdtest::ConfigHome {};
class TextModesBottomLines : public vdtest::ConfigHome {};

namespace {

// Both ends are included and every line ends in a newline, so Lines(100, 102, "changed ") gives
// three lines; a `from` above `to` gives an empty text.
std::string Lines(int from, int to, const std::string& prefix = "line ")
{
    std::string text;
    for (int i = from; i <= to; ++i)
        text += prefix + std::to_string(i) + "\n";
    return text;
}

// File 1 has 300 lines; file 2 changes lines 100-102 and has 4 lines of its own after line 200.
struct Compared {
    explicit Compared(bool relationLines = false) : frame(VD_MODE_TEXT), tm(&frame, 0)
    {
        vdtest::InstallTestCompareBody();
        frame.controller = &tm;
        // The mode is chosen before set-up and compare, so both already run with the layout under
        // test.
        frame.record.m_bRelationLinesMode = relationLines;
        tm.OnInitialUpdateTM(true, false, false, true);
        std::wstring a = dir.write("a.txt", Lines(1, 300)).wstring();
        // That makes 99 + 3 + 98 + 4 + 100 = 304 lines, four more than file 1.
        std::wstring b =
            dir.write("b.txt", Lines(1, 99) + Lines(100, 102, "changed ") + Lines(103, 200) + Lines(1, 4, "extra ") +
                                   Lines(201, 300))
                .wstring();
        EXPECT_EQ(tm.LoadFileText(1, &a, true, false, false, false, false, false, false, true), 1u);
        EXPECT_EQ(tm.LoadFileText(2, &b, true, false, false, false, false, false, false, true), 1u);
        tm.CompareAll();
        // A constructor cannot use gtest's ASSERT macros, because they return from the function. A
        // failed load or compare is therefore reported here but does not stop the test that uses
        // the object.
        EXPECT_TRUE(frame.RunUntilCompared());
    }
    vdtest::FakeList& L1() { return frame.L(vd::TextList::Pane1); }
    vdtest::FakeList& L2() { return frame.L(vd::TextList::Pane2); }
    // The order of these members matters: tm is built with the address of frame, so frame must be
    // declared before it. Destruction runs backwards, so the controller goes first and the folder
    // with the files last.
    vdtest::TempDir dir;
    vdtest::FakeTextFrame frame;
    CTextModes tm;
};

} // namespace

TEST_F(TextModesLayout, RowCountsFollowTheModeAndTheLoadedPanes)
{
    Compared s;
    int n1 = 0, n2 = 0, n3 = 0;
    ASSERT_EQ(s.tm.GetLinesCountForShows(n1, n2, n3, 0, nullptr), 1);
    // The three changed lines share rows with their counterparts; only the four extra lines of
    // file 2 put filler rows into pane 1.
    EXPECT_EQ(n1, 305) << "aligned rows: every line of both files";
    EXPECT_EQ(n2, 305);
    EXPECT_EQ(n3, 0);

    // Only the name flag is switched off; the compared text stays loaded. It is set again below,
    // because the later counts need both panes.
    s.frame.record.SetFileNameSet(1, false);
    s.tm.GetLinesCountForShows(n1, n2, n3, 0, nullptr);
    EXPECT_EQ(n1, 0) << "an empty pane 1 gets no rows";
    EXPECT_EQ(n2, 305);
    s.frame.record.SetFileNameSet(1, true);

    s.frame.record.m_bRelationLinesMode = true;
    s.tm.GetLinesCountForShows(n1, n2, n3, 0, nullptr);
    EXPECT_EQ(n1, static_cast<int>(s.tm.GetMTW()->GetVirtCount(0))) << "each pane keeps its own count";
    EXPECT_EQ(n2, static_cast<int>(s.tm.GetMTW()->GetVirtCount(1)));

    s.frame.record.m_bRelationLinesMode = false;
    s.tm.OnShowDiff();
    EXPECT_EQ(s.frame.record.GetTextShowMode(), 1);
    // The filtered count includes filler rows, so that both panes keep their rows level.
    EXPECT_EQ(s.L1().count, static_cast<int>(s.tm.GetMTW()->GetDiffAndFakeCount(0)));
    EXPECT_LT(s.L1().count, 305);
    EXPECT_EQ(s.tm.GetDiffMapWidth(1), 0) << "no maps under a filter";
    s.tm.UpdateControls(1, 0, 0, 0, false);
    EXPECT_EQ(s.frame.L(vd::TextList::MapLeft).posted.back(), vd::kInvalidateHide);
    // Row 0 under the differences filter is the first changed line (virtual line 100).
    EXPECT_EQ(s.tm.GetTextModeLineByControlItem(0, 0, 1, 0), 99);
    s.tm.OnShowAll();
    EXPECT_EQ(s.L1().count, 305);
    EXPECT_EQ(s.frame.L(vd::TextList::MapLeft).posted.back(), vd::kInvalidateShow | vd::kInvalidateDrawNow);
}

TEST_F(TextModesLayout, MapWidthMakesRoomForItsScrollBarOnlyWhenNeeded)
{
    Compared s;
    vdtest::FakeList& map = s.frame.L(vd::TextList::MapLeft);
    // A page of 400 rows holds all 305, so the map needs no scroll bar. A page of 100 does not,
    // and the bar adds 15 to the width of 28.
    map.perPage = 400;
    EXPECT_EQ(s.tm.GetDiffMapWidth(1), 28);
    map.perPage = 100;
    EXPECT_EQ(s.tm.GetDiffMapWidth(1), 28 + 15);
    // The page is still 100 rows, yet the extra 15 is gone: a scaled map gets no room for a scroll
    // bar.
    s.frame.record.m_bShowScaledMap = true;
    EXPECT_EQ(s.tm.GetDiffMapWidth(1), 28);
}

TEST_F(TextModesLayout, AFilterBeforeTheTextDataRefreshesTheSession)
{
    vdtest::TempDir dir;
    vdtest::InstallTestCompareBody();
    vdtest::FakeTextFrame frame(VD_MODE_TEXT);
    CTextModes tm(&frame, 0);
    frame.controller = &tm;
    tm.OnInitialUpdateTM(true, false, false, true);
    std::wstring a = dir.write("a.txt", "1\n").wstring(), b = dir.write("b.txt", "2\n").wstring();
    tm.LoadFileText(1, &a, true, false, false, false, false, false, false, true);
    tm.LoadFileText(2, &b, true, false, false, false, false, false, false, true);
    // CompareAll has not been called, so there are no difference rows to show yet.
    // RunUntilCompared can succeed only if this call started a compare itself, and the show mode
    // read afterwards tells that the chosen filter outlived it.
    tm.OnShowDiff();
    EXPECT_TRUE(frame.RunUntilCompared()) << "the filter turned into a compare";
    EXPECT_EQ(frame.record.GetTextShowMode(), 1);
}

TEST_F(TextModesLayout, ColumnWidthsFollowLineNumbersAndIndicator)
{
    Compared s;
    // A character is 7 wide here, so three digits take 21 and the margin brings the column to 27,
    // which the text column below has to give up.
    EXPECT_EQ(s.L1().widths[0], 3 * 7 + 6) << "\"300\" and the margin";
    EXPECT_EQ(s.L1().widths[1], 3 * 7) << "\"<> \"";
    EXPECT_EQ(s.L1().widths[2], 400 - 27 - 21);
    EXPECT_EQ(s.frame.L(vd::TextList::BottomTop).widths[1], 400 - 27 - 10);
    // The text column is 400 - 27 - 21 = 352 wide; 352 / 7.0 is about 50.3, cut to 50, and the 5
    // on top gives 55.
    EXPECT_EQ(s.tm.ColsWidthInChars().nWidth1, static_cast<int>((400 - 27 - 21) / 7.0) + 5);
    s.frame.record.m_bShowLineNumTXT = 0;
    s.tm.SetColumnWidthForAll();
    EXPECT_EQ(s.L1().widths[0], 0);
    EXPECT_EQ(s.frame.L(vd::TextList::BottomBottom).widths[0], 0);
}

TEST_F(TextModesScroll, AlignedPanesShareTheirTopRow)
{
    Compared s;
    s.L1().top = 120;
    s.tm.OnSync(1, -1);
    EXPECT_EQ(s.L2().top, 120);
    // Pane 1 still stands at row 120, so the result 7 can only have come from pane 2.
    s.tm.SwitchPanes(2);
    s.L2().top = 7;
    s.tm.OnSync(1, -1);
    EXPECT_EQ(s.L1().top, 7) << "pane 2 leads when it is active";
}

TEST_F(TextModesScroll, RelationLinesFollowThroughTheBlocks)
{
    Compared s(true);
    CResult* r = s.tm.GetResult12();
    ASSERT_NE(r, nullptr);
    r->Reset();
    const ChangeInfoInterface* changed = r->GetCurrent();
    ASSERT_NE(changed, nullptr);
    ASSERT_EQ(changed->Chr(), 'c');
    const ChangeInfoInterface* added = changed->Next();
    ASSERT_NE(added, nullptr);

    // Inside the changed block: both panes show the block's first lines.
    s.tm.m_nBottomLine1 = static_cast<int>(changed->From0()) + 1;
    s.tm.OnSync(0, -1);
    EXPECT_EQ(s.L1().lastEnsured, changed->From0());
    EXPECT_EQ(s.L2().lastEnsured, changed->From1());

    // Five lines below the block's end, before the next block: each pane five below its own end.
    s.tm.m_nBottomLine1 = static_cast<int>(changed->To0()) + 5;
    s.tm.OnSync(0, -1);
    EXPECT_EQ(s.L1().lastEnsured, changed->To0() + 5);
    EXPECT_EQ(s.L2().lastEnsured, changed->To1() + 5);

    // Before the first block the sides run equal: the other pane shows the same line.
    ASSERT_GT(changed->From0(), 3);
    // The values of the step before are wiped, so a call that moves neither pane cannot pass.
    s.L1().lastEnsured = s.L2().lastEnsured = -1;
    s.tm.m_nBottomLine1 = 3;
    s.tm.OnSync(0, -1);
    EXPECT_EQ(s.L1().lastEnsured, 3);
    EXPECT_EQ(s.L2().lastEnsured, 3);
}

TEST_F(TextModesScroll, HorizontalBarsMoveInProportion)
{
    Compared s;
    vdtest::FakeBar& b1 = s.frame.Bar(1);
    vdtest::FakeBar& b2 = s.frame.Bar(2);
    vdtest::FakeBar& bb = s.frame.Bar(4);
    b1.range = 200;
    b2.range = 100;
    bb.range = 400;
    // With a page of 0 the whole range can be scrolled. Position 100 of 200 is then one half,
    // which means 50 of 100 for pane 2 and 200 of 400 for the bottom bar.
    b1.page = b2.page = bb.page = 0;
    s.tm.SwitchPanes(1);
    s.tm.OnHScroll(kHScrollThumbTrack, 100, &b1, 0, false);
    EXPECT_EQ(b1.pos, 100);
    EXPECT_EQ(b2.pos, 50) << "half of its own range";
    EXPECT_EQ(bb.pos, 200);
    EXPECT_EQ(s.tm.m_nActiveView, 1) << "a coupled step does not switch the pane";

    // A page step moves by the bar's own page: 100 + 10 = 110, and back to 100.
    b1.page = 10;
    s.tm.OnHScroll(kHScrollPageDown, 0, &b1, 0, false);
    EXPECT_EQ(b1.pos, 110);
    s.tm.OnHScroll(kHScrollPageUp, 0, &b1, 0, false);
    EXPECT_EQ(b1.pos, 100);

    // The user scrolling pane 2's bar makes pane 2 active.
    s.tm.OnHScroll(kHScrollLineDown, 0, &b2, 0, false);
    EXPECT_EQ(s.tm.m_nActiveView, 2);

    // The end code runs the coupling but repaints no list.
    const int repaints = s.L1().repaints;
    s.tm.OnHScroll(kHScrollEnd, 0, &b1, 1, false);
    EXPECT_EQ(s.L1().repaints, repaints);
}

TEST_F(TextModesScroll, PositionsSurviveARecompare)
{
    Compared s;
    s.L1().top = 50;
    s.L2().top = 50;
    s.tm.CompareAll(); // records the positions, then the set-up restores them
    ASSERT_TRUE(s.frame.RunUntilCompared());
    EXPECT_EQ(s.L1().top, 50);
    EXPECT_EQ(s.L2().top, 50);
    // The request to scroll is used up once the positions are back.
    EXPECT_FALSE(s.tm.m_stNeedScroll.bNeedScroll);
}

TEST_F(TextModesScroll, EmptyBarsHideWhileLinesWrap)
{
    Compared s;
    s.frame.record.m_bWrapLongLines = true;
    s.tm.ResetScrollBars();
    EXPECT_TRUE(s.frame.Bar(1).hidden);
    // Wrapped lines leave nothing to scroll sideways, so the bar keeps the smallest range and
    // stands at 0.
    EXPECT_EQ(s.frame.Bar(1).range, 1);
    EXPECT_EQ(s.frame.Bar(1).pos, 0);
}

TEST_F(TextModesBottomLines, CurrentLinesKeepTheLastRealLine)
{
    Compared s;
    // Row 150 of pane 1 is a real line; in aligned mode its real line is found through the table.
    s.tm.BottomLines().SetBottomLine(1, 150, 0, 0, 1, 0);
    const int real = s.tm.m_nBottomLine1;
    EXPECT_GT(real, 0);
    EXPECT_EQ(s.tm.m_nSelected1, 150);

    // A filler row of pane 1 (opposite file 2's own lines) keeps the previous real line.
    int filler = -1;
    // GetRealLineNum takes a line counted from 1, hence row + 1, and answers with a negative
    // number where the pane has no line of its own. The search stops at the first such row.
    for (int row = 0; row < 305 && filler < 0; ++row)
        if (s.tm.GetMTW()->GetRealLineNum(0, row + 1, false, true) < 0)
            filler = row;
    ASSERT_GE(filler, 0);
    s.tm.BottomLines().SetBottomLine(1, filler, 0, 0, 1, 0);
    EXPECT_EQ(s.tm.m_nBottomLine1, real);
    EXPECT_EQ(s.tm.m_nSelected1, filler);
    // A filler row belongs to a difference, so the current difference is set although the real
    // line did not move.
    EXPECT_NE(s.tm.m_nBottomDiff1, 0);

    // A negative row from navigation only changes the any-line record.
    s.tm.BottomLines().SetBottomLine(1, -4, 0, 1, 1, 0);
    EXPECT_EQ(s.tm.m_nSelected1, filler);
    EXPECT_EQ(s.tm.BottomLines().GetBottomAnyLine(1), -4);
    int line = 0;
    bool faked = false;
    // The flag tells the caller that the line returned is the last real one and not what the
    // current row stands for.
    s.tm.BottomLines().GetBottomLine(1, line, &faked);
    EXPECT_TRUE(faked);
    EXPECT_EQ(line, real);
}

TEST_F(TextModesBottomLines, UnderTheDifferencesFilterARowStandsForItsLine)
{
    Compared s;
    s.tm.OnShowDiff();
    s.tm.BottomLines().SetBottomLine(1, 0, 1, 0, 1, 0);
    EXPECT_EQ(s.tm.m_nSelected1, 99) << "difference row 0 is row 99 under all lines";
    EXPECT_EQ(s.tm.m_nBottomLine1, 100);
}

TEST_F(TextModesBottomLines, PageFramesOfTheMap)
{
    Compared s;
    vdtest::FakeList& map = s.frame.L(vd::TextList::MapLeft);
    s.frame.state.m_iDiffMapRowHeight = 2;
    s.L1().top = 30;
    s.L1().perPage = 20;
    map.top = 10;
    s.tm.BottomLines().Set_list3_page_bounds3Mode(1, nullptr, nullptr);
    // This is a reference into the frame's state, so it has to be read before the next call writes
    // the rectangle anew.
    const tagRECTVDX& r = s.frame.state.list3_page_bounds_rect3ModeLeft;
    EXPECT_EQ(r.left, 1);
    EXPECT_EQ(r.right, 26);
    // With rows 2 high and the map starting at row 10, the frame runs from (30 - 10) * 2 = 40 to
    // (30 + 20 - 10) * 2 = 80.
    EXPECT_EQ(r.top, (30 - 10) * 2);
    EXPECT_EQ(r.bottom, (30 + 20 - 10) * 2);

    s.frame.record.m_bRelationLinesMode = true;
    s.L2().top = 40;
    s.tm.BottomLines().Set_list3_page_bounds3Mode(1, nullptr, nullptr);
    const tagRECTVDX& l = s.frame.state.list3_page_bounds_rect3ModeLeft;
    const tagRECTVDX& rr = s.frame.state.list3_page_bounds_rect3ModeLeft_L;
    // With relation lines each pane may stand at another row, so the map is split into two frames.
    // Whole-number division gives 27 / 2 - 1 = 12, so the left one ends at 12 and the right one
    // runs from 13 to 26.
    EXPECT_EQ(l.right, 27 / 2 - 1);
    EXPECT_EQ(rr.left, l.right + 1);
    EXPECT_EQ(rr.right, 26);
    EXPECT_EQ(rr.top, (40 - 10) * 2);

    s.frame.record.m_bShowScaledMap = true;
    // Rectangles recorded by the calls above would hide the result: a scaled map takes the redraw
    // as a region recalculation, and the plain map must get none.
    map.refreshedRects.clear();
    s.tm.BottomLines().Redraw_list3_page_bounds3Mode(1, 1);
    EXPECT_EQ(s.frame.scaleLeft->regionRecalcs, 1);
    EXPECT_TRUE(map.refreshedRects.empty());
}

TEST_F(TextModesBottomLines, MapsMoveThePanesPassiveFirst)
{
    Compared s;
    s.tm.SwitchPanes(2);
    s.tm.BottomLines().SetDiffMapsActiveLine(40, 41);
    ASSERT_EQ(s.L1().scaleMoves.size(), 1u);
    EXPECT_EQ(s.L1().scaleMoves[0], std::make_pair(40, false));
    // The flag is true for the active pane only, here pane 2.
    EXPECT_EQ(s.L2().scaleMoves[0], std::make_pair(41, true));
    int left = 0, right = 0;
    // The two rows differ so that the answer shows which pane it was taken from.
    s.tm.m_nSelected1 = 5;
    s.tm.m_nSelected2 = 6;
    s.tm.BottomLines().GetDiffMapsActiveLines(left, right);
    EXPECT_EQ(left, 6) << "aligned mode: both from the active pane";
    EXPECT_EQ(right, 6);
}
