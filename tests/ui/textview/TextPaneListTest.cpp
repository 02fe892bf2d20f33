// Two text pane lists of a real compare: they paint the session's rows, and scrolling one by keys, wheel and
// thumb moves the other with it; a released thumb stays where it was dragged.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>

#include "StatePaneSession.h"
#include "ThemedFrameTest.h"
#include "config/Config.h"
#include "support/ComparedTextPair.h"
#include "support/NumberedLines.h"
#include "textview/VScrollStep.h"
#include "textview/ui/ListCtrlDiffMap.h"
#include "textview/ui/ListCtrlText3Ex.h"
#include "textview/ui/TextPaneSession.h"
#include "themes/ThemeLibrary.h"

using kortaThemes::ThemeLibrary;

namespace {

// A two-way session as the panes see it.
class TwoPaneSession : public StatePaneSession {
public:
    // The session keeps scripted answers in public fields and records each notification it gets,
    // so a test sets what the lists will be told and then reads back what they reported. The pair
    // comes from the test.
    explicit TwoPaneSession(ComparedTextPair& pair) : StatePaneSession(pair) {}
    const vd::stTextPaneState* GetPaneState() override { return &state; }
    // Panes are numbered from 1, so element 0 of the array stays unread, and a number outside 1 to
    // 3 reports an offset of 0.
    int GetScrollColumns(int pane) override { return pane >= 1 && pane <= 3 ? scrollColumns[pane] : 0; }
    const stSelDrawParams* GetRowSelection(int, int) override { return nullptr; }
    // Pane 3 has no list here, even in the tests that set state.threeWay, so a list that looks up
    // its third neighbour gets null.
    CListCtrlText3Ex* GetPaneList(int pane) override { return pane == 1 ? left : pane == 2 ? right : nullptr; }
    bool SyncVerticalScroll() override { return sync; }
    void SetActivePane(int pane) override { active = pane; }
    // The row and pair are appended rather than overwritten. Tests look at back() for the latest
    // report and clear the vector where they must prove that a step reported at all.
    void SetActiveLine(int row, int pair) override { activeLines.emplace_back(row, pair); }
    void SetBottomLine(int pane, int row) override { bottomLines.emplace_back(pane, row); }
    // The last argument is dropped, so the tests check the pane and direction of a horizontal
    // wheel turn but not its size.
    void WheelScrollPane(int pane, bool bRight, int) override { wheelSteps.emplace_back(pane, bRight); }
    int OnEditString(int) override
    {
        ++edits;
        return 1;
    }
    bool DoubleClickSelectsWord() override { return word; }
    void OnDoubleClickOpen(int pane, bool bOnRow) override { opens.emplace_back(pane, bOnRow); }
    void ResetWordSelection() override { ++resets; }
    bool VerticalScrollCoupled() override { return coupled; }
    int GetActiveView() override { return controllerPane; }
    ShownMaps GetShownMaps() override { return shownMaps; }
    CListCtrlWnd* GetMapList(bool bRight) override { return maps[bRight ? 1 : 0]; }
    void RefreshScaledMaps() override { ++scaledRefreshes; }
    bool LoadDroppedFile(int pane, const wxString& path) override
    {
        drops.emplace_back(pane, path.ToStdString());
        return true;
    }

    int scrollColumns[4] = {0, 0, 0, 0};
    CListCtrlText3Ex* left = nullptr;
    CListCtrlText3Ex* right = nullptr;
    // With sync on, both lists are expected to share top row and selection. With it off, each list
    // moves alone.
    bool sync = true;
    // 0 means that no pane has been activated since the test last reset the field, as real panes
    // start at 1.
    int active = 0;
    std::vector<std::pair<int, int>> activeLines, bottomLines;
    std::vector<std::pair<int, bool>> wheelSteps;
    int edits = 0;
    // This decides what a plain double click does. When false it opens the files, when true it
    // selects a word and opening needs Control.
    bool word = false;
    std::vector<std::pair<int, bool>> opens;
    int resets = 0;
    // This is separate from sync: it decides whether a chosen line is shown in both maps or just
    // in the maps of the pairs its pane belongs to.
    bool coupled = true;
    // GetActiveView returns this value. It is set apart from active, which records what the lists
    // ask for, so calling SetActivePane does not change the answer.
    int controllerPane = 1;
    ShownMaps shownMaps = ShownMaps::None;
    // Index 0 is the left map and 1 the right. Both stay null until a test creates them.
    CListCtrlWnd* maps[2] = {nullptr, nullptr};
    int scaledRefreshes = 0;
    std::vector<std::pair<int, std::string>> drops;
};

class TextPanes : public vdtest::ThemedFrameTest {
protected:
    TextPanes() : ThemedFrameTest("panes", wxSize(900, 500)) {}
    // Builds both panes as children of frame_, which destroys them with itself, so the tests do
    // not delete them. The row count is set on the lists independently of the compared text, which
    // lets a test show an empty list over a pair that has lines.
    void MakePanes(TwoPaneSession& session, int rows)
    {
        session.left = new CListCtrlText3Ex(&session, frame_, kPaneList1Id, wxPoint(0, 0), wxSize(440, 460));
        session.right = new CListCtrlText3Ex(&session, frame_, kPaneList2Id, wxPoint(450, 0), wxSize(440, 460));
        // Frame ids count from 0 while the session counts panes from 1, so the left list has id 0
        // and reports as pane 1, and the right has id 1 and reports as pane 2.
        unsigned char id = 0;
        for (CListCtrlText3Ex* list : {session.left, session.right}) {
            list->SetFrameID(id++);
            list->SetFontNew(wxFont(wxFontInfo(10).Family(wxFONTFAMILY_TELETYPE)), 0);
            list->SetDisplayColumnRuler(false);
            // The widths add up to 430 and so fit in the 440 pixel list. The first two take 70
            // pixels, which puts the x of 200 used by the click helpers inside the third column.
            list->SetColumnWidth(0, 50);
            list->SetColumnWidth(1, 20);
            list->SetColumnWidth(2, 360);
            // The page size is counted after the font and ruler are settled. Tests read it back
            // with GetCountPerPage instead of assuming a number, since it varies with the font.
            list->UpdateCountPerPage();
            list->SetItemCount(rows, false);
        }
        frame_->Show();
        wxTheApp->ProcessIdle();
    }
};

TEST_F(TextPanes, ScrollingOnePaneMovesTheOther)
{
    ComparedTextPair pair(NumberedLines(300, 7, ""), NumberedLines(300, 7, " changed"));
    // A failed compare ends the test here, before any list is built on the pair.
    ASSERT_TRUE(pair.compared);
    TwoPaneSession session(pair);
    MakePanes(session, 301);
    CListCtrlText3Ex* left = session.left;
    CListCtrlText3Ex* right = session.right;
    const int page = left->GetCountPerPage();
    // A page of more than five rows keeps the page step distinct from the one-row and three-row
    // steps in the table.
    ASSERT_GT(page, 5);

    // The steps run in order on the same two lists, so each expected top builds on the last: 0 + 1
    // = 1, 1 + 3 = 4, 4 + page, then the thumb jumps to 120, release keeps 120, 120 - 1 = 119, and
    // finally 0. Reordering or removing a row changes the expectations after it.
    struct Step {
        const char* name;
        CListCtrlText3Ex* scrolled;
        int code;
        // The meaning depends on the code: the wheel step passes the number of rows, 3, and the
        // thumb step passes the target row, 120. The other codes ignore it here and pass 0.
        int pos;
        unsigned char special;
        int top;
    } steps[] = {
        {"line down on the left", left, vd::VSCROLL_LINE_DOWN, 0, 0, 1},
        {"wheel three lines on the right", right, vd::VSCROLL_STEP_DOWN, 3, 1, 4},
        {"page down on the left", left, vd::VSCROLL_PAGE_DOWN, 0, 0, 4 + page},
        {"thumb dragged on the right", right, vd::VSCROLL_THUMB_TRACK, 120, 0, 120},
        {"thumb released", right, vd::VSCROLL_THUMB_RELEASE, 0, 0, 120},
        {"line up on the right", right, vd::VSCROLL_LINE_UP, 0, 0, 119},
        {"top", left, vd::VSCROLL_TOP, 0, 0, 0},
    };
    for (const Step& s : steps) {
        // The scroll goes to one list alone, yet both tops are checked, so a step passes only if
        // the other list was moved as well.
        s.scrolled->OnVScrollAux(static_cast<unsigned>(s.code), static_cast<unsigned>(s.pos), nullptr, s.special);
        EXPECT_EQ(left->GetTopIndex(), s.top) << s.name;
        EXPECT_EQ(right->GetTopIndex(), s.top) << s.name;
        const bool released = s.code == vd::VSCROLL_THUMB_RELEASE; // the top did not change: no pane activated
        EXPECT_EQ(session.active, released ? 0 : s.scrolled == left ? 1 : 2) << s.name;
        // Cleared so that the next step has to activate its pane itself and cannot pass on the
        // value left by this one.
        session.active = 0;
    }

    // The toolkit's own scroll events take the same road.
    wxScrollWinEvent event(wxEVT_SCROLLWIN_LINEDOWN, 0, wxVERTICAL);
    // The table ended at row 0, so one line down brings both panes to row 1. That is the starting
    // point for the unsynchronised page step below.
    left->ProcessWindowEvent(event);
    EXPECT_EQ(right->GetTopIndex(), 1);

    session.sync = false;
    left->OnVScrollAux(vd::VSCROLL_PAGE_DOWN, 0, nullptr, 0);
    EXPECT_EQ(left->GetTopIndex(), 1 + page);
    EXPECT_EQ(right->GetTopIndex(), 1) << "without synchronised scrolling the other pane stays";
}

TEST_F(TextPanes, PaintsTheSessionRowsAndSelectsLines)
{
    ComparedTextPair pair(NumberedLines(40, 5, ""), NumberedLines(40, 5, " changed"));
    ASSERT_TRUE(pair.compared);
    TwoPaneSession session(pair);
    MakePanes(session, 41);
    for (CListCtrlText3Ex* list : {session.left, session.right}) {
        // Painting into a bitmap of the client size gives a row count without waiting for the
        // window system to send a paint event. If the client area holds 20 and a half rows, for
        // instance, 20 or 21 drawn rows are accepted.
        wxBitmap bitmap(list->GetClientSize());
        wxMemoryDC dc(bitmap);
        const int drawn = list->PaintRows(dc);
        EXPECT_GE(drawn, list->GetCountPerPage()) << "the page";
        EXPECT_LE(drawn, list->GetCountPerPage() + 1) << "and at most the partly shown row";
    }
    // The mask 3 covers the focused and selected flags together, so 3 means that the row has both.
    // Choosing row 6 afterwards must clear both from row 4, which then reads 0.
    session.left->SelectSingleLine(4, 0, false, false);
    EXPECT_EQ(session.left->GetItemState(4, 3), 3u);
    session.left->SelectSingleLine(6, 0, false, false);
    EXPECT_EQ(session.left->GetItemState(4, 3), 0u);
    EXPECT_EQ(session.left->GetLastSelectedItem(), 6);
}

// Sends a key straight to the list's handlers. The call returns after they have run, so the result
// can be checked at once, and the list does not need the keyboard focus.
void PressKey(CListCtrlText3Ex* list, int code, bool control = false, bool shift = false)
{
    wxKeyEvent key(wxEVT_KEY_DOWN);
    key.m_keyCode = code;
    key.m_controlDown = control;
    key.m_shiftDown = shift;
    key.SetEventObject(list);
    list->ProcessWindowEvent(key);
}

// Presses the left button on the vertical middle of a row. The top index is read on each call, so
// it works after scrolling: with no ruler, rows 16 high and row 10 on top, row 12 gives y = 2 * 16
// + 8 = 40. The event bypasses the window system, so the row may also lie outside the visible
// part, as row 150 does in the map test.
void ClickRow(CListCtrlText3Ex* list, int row, bool shift = false, bool control = false)
{
    wxMouseEvent press(wxEVT_LEFT_DOWN);
    press.m_x = 200;
    press.m_y = list->GetRulerHeight() + (row - list->GetTopIndex()) * list->GetItemHeight() + list->GetItemHeight() / 2;
    press.m_shiftDown = shift;
    press.m_controlDown = control;
    press.SetEventObject(list);
    list->ProcessWindowEvent(press);
}

// Returns the selected rows as a vector, which the tests compare whole. The expected vectors are
// ascending, so the comparison also depends on the order in which the list delivers them.
std::vector<unsigned> Selected(CListCtrlText3Ex* list)
{
    std::vector<unsigned> rows;
    list->GetSelectedRows(rows);
    return rows;
}

TEST_F(TextPanes, KeysMoveTheFocusedRowAndTheOtherPaneFollows)
{
    ComparedTextPair pair(NumberedLines(300, 7, ""), NumberedLines(300, 7, " changed"));
    ASSERT_TRUE(pair.compared);
    TwoPaneSession session(pair);
    MakePanes(session, 300);
    CListCtrlText3Ex* left = session.left;
    CListCtrlText3Ex* right = session.right;
    const int page = left->GetCountPerPage();
    // Row 3 is the start that the key table counts from.
    ClickRow(left, 3);
    ASSERT_EQ(Selected(left), std::vector<unsigned>{3});

    // Each row follows from the one before, across panes: 3, 4, 5, 5 + page, then Up in the right
    // pane gives 4 + page and Page Up returns to 4. This works because the right pane has taken
    // over the row chosen in the left one.
    struct Step {
        const char* name;
        CListCtrlText3Ex* pane;
        int key;
        bool control;
        int row;
    } steps[] = {
        {"down", left, WXK_DOWN, false, 4},
        {"down on the keypad", left, WXK_NUMPAD_DOWN, false, 5},
        {"page down", left, WXK_PAGEDOWN, false, 5 + page},
        {"up in the other pane", right, WXK_UP, false, 4 + page},
        {"page up", right, WXK_PAGEUP, false, 4},
        {"control+end", left, WXK_END, true, 299},
        {"down on the last row stays", left, WXK_DOWN, false, 299},
        {"control+home", right, WXK_HOME, true, 0},
        {"up on the first row stays", right, WXK_UP, false, 0},
    };
    for (const Step& s : steps) {
        // Emptied for each key so that the check below proves a new report, including for Down on
        // row 299 and Up on row 0, where the row itself does not change.
        session.activeLines.clear();
        PressKey(s.pane, s.key, s.control);
        for (CListCtrlText3Ex* list : {left, right}) {
            EXPECT_EQ(Selected(list), std::vector<unsigned>{static_cast<unsigned>(s.row)}) << s.name;
            EXPECT_EQ(list->GetItemState(s.row, 3), LVIS_FOCUSED | LVIS_SELECTED) << s.name;
            int onScreen = s.row;
            EXPECT_TRUE(list->IsItemVisible(onScreen)) << s.name;
        }
        ASSERT_FALSE(session.activeLines.empty()) << s.name;
        // The pair is 1 whichever pane took the key, since a two-way compare has just one pair.
        // The pane shows in bottomLines and active instead.
        EXPECT_EQ(session.activeLines.back(), std::make_pair(s.row, 1)) << s.name;
        EXPECT_EQ(session.bottomLines.back(), std::make_pair(s.pane == left ? 1 : 2, s.row)) << s.name;
        EXPECT_EQ(session.active, s.pane == left ? 1 : 2) << s.name;
    }

    // Keys that move the text cursor or type leave the rows alone.
    for (int key : {int{WXK_LEFT}, int{WXK_HOME}, int{'a'}})
        PressKey(left, key);
    EXPECT_EQ(Selected(left), std::vector<unsigned>{0});

    // In relation-lines mode each pane keeps its own rows.
    session.sync = false;
    // Both panes stand on row 0 here, so Down moves the left one to 1 and leaves the right one at
    // 0.
    PressKey(left, WXK_DOWN);
    EXPECT_EQ(Selected(left), std::vector<unsigned>{1});
    EXPECT_EQ(Selected(right), std::vector<unsigned>{0});
}

TEST_F(TextPanes, ClicksChooseRowsAndShiftClickSelectsTheRange)
{
    ComparedTextPair pair(NumberedLines(40, 5, ""), NumberedLines(40, 5, " changed"));
    ASSERT_TRUE(pair.compared);
    TwoPaneSession session(pair);
    MakePanes(session, 40);
    CListCtrlText3Ex* left = session.left;
    CListCtrlText3Ex* right = session.right;

    // The click is made in the right pane so that the pane number 2 in the reports cannot be
    // confused with the session's pair number 1.
    ClickRow(right, 3);
    EXPECT_EQ(Selected(right), std::vector<unsigned>{3});
    EXPECT_EQ(session.active, 2);
    EXPECT_EQ(session.activeLines.back(), std::make_pair(3, 1));
    EXPECT_EQ(session.bottomLines.back(), std::make_pair(2, 3));

    // Shift extends from the anchor in either direction; only the clicked row has the focus.
    ClickRow(right, 7, true);
    const std::vector<unsigned> range{3, 4, 5, 6, 7};
    EXPECT_EQ(Selected(right), range);
    EXPECT_EQ(Selected(left), range) << "the other pane shows the same rows";
    EXPECT_EQ(right->GetItemState(7, 3), LVIS_FOCUSED | LVIS_SELECTED);
    EXPECT_EQ(right->GetItemState(5, 3), LVIS_SELECTED);
    // The selection becomes rows 1 to 7, not just 1 to 3: the rows chosen by the earlier Shift
    // click stay selected when the range is extended upwards.
    ClickRow(right, 1, true);
    EXPECT_EQ((std::vector<unsigned>{1, 2, 3, 4, 5, 6, 7}), Selected(right));

    // Control adds one row; a plain click starts again.
    ClickRow(left, 12, false, true);
    EXPECT_EQ(left->GetItemState(12, 3), LVIS_FOCUSED | LVIS_SELECTED);
    // The seven rows selected through the right pane are mirrored in the left one, and the Control
    // click on row 12 adds the eighth.
    EXPECT_EQ(Selected(left).size(), 8u);
    // A click without modifiers drops all eight rows, in both panes, and leaves row 9 alone.
    ClickRow(left, 9);
    EXPECT_EQ(Selected(left), std::vector<unsigned>{9});
    EXPECT_EQ(Selected(right), std::vector<unsigned>{9});
    // The keys go on from the chosen row.
    PressKey(left, WXK_DOWN);
    EXPECT_EQ(Selected(right), std::vector<unsigned>{10});

    // With neither selecting setting on, a double click chooses the row and opens the files; Enter and F2 open the
    // line editor on the chosen row.
    auto doubleClick = [](CListCtrlText3Ex* list, int row, bool control) {
        // The x is left at its default of 0, so the double click lands at the list's left edge.
        // The y is two pixels into the row.
        wxMouseEvent twice(wxEVT_LEFT_DCLICK);
        twice.m_y = list->GetRulerHeight() + (row - list->GetTopIndex()) * list->GetItemHeight() + 2;
        twice.m_controlDown = control;
        list->ProcessWindowEvent(twice);
    };
    doubleClick(left, 14, false);
    EXPECT_EQ(Selected(left), std::vector<unsigned>{14});
    EXPECT_EQ(session.activeLines.back(), std::make_pair(14, 1));
    EXPECT_EQ(session.opens, (std::vector<std::pair<int, bool>>{{1, true}}));
    EXPECT_EQ(session.edits, 0);
    // When a double click selects words, only Control makes it open.
    session.word = true;
    doubleClick(right, 16, false);
    // Still one entry, the one from row 14: the plain double click on row 16 did not open
    // anything.
    EXPECT_EQ(session.opens.size(), 1u);
    doubleClick(right, 16, true);
    EXPECT_EQ(session.opens.back(), std::make_pair(2, true));
    PressKey(right, WXK_RETURN);
    PressKey(right, WXK_F2);
    EXPECT_EQ(session.edits, 2);
    // The count stays at the 2 reached by Enter and F2, so Shift has to be checked before Enter is
    // taken as the edit key.
    PressKey(right, WXK_RETURN, false, true);
    EXPECT_EQ(session.edits, 2) << "Shift+Enter opens nothing";
}

TEST_F(TextPanes, EachViewChoosesItsPairAndReadsItsOwnPanesScrollOffset)
{
    ComparedTextPair pair(NumberedLines(10, 5, ""), NumberedLines(10, 5, " changed"));
    ASSERT_TRUE(pair.compared);
    TwoPaneSession session(pair);
    MakePanes(session, 10);
    // The extra lists overlap the left pane, which does no harm because the events in this test
    // are handed directly to a list. The id 2 makes this one pane 3.
    auto* third = new CListCtrlText3Ex(&session, frame_, kPaneList3Id, wxPoint(0, 0), wxSize(200, 100));
    third->SetFrameID(2);
    auto* detail = new CListCtrlText3Ex(&session, frame_, kBottomViewTopId, wxPoint(0, 0), wxSize(200, 30));
    // Id 5 lies outside the three panes, so this list acts as a line-detail row, with no pair and
    // no scroll bar of its own.
    detail->SetFrameID(5);

    // Pane 2 and the line-detail rows belong to both pairs and keep the pair worked in.
    struct Case {
        const char* name;
        CListCtrlText3Ex* view;
        bool threeWay;
        // Pair 1 joins panes 1 and 2, pair 2 joins panes 2 and 3. A list in one pair picks that
        // pair whatever was current. A list in both returns the current one, so 2 stays 2 and 1
        // stays 1.
        int current, chosen;
    } cases[] = {
        {"pane 1", session.left, true, 2, 1},
        {"pane 2 keeps pair 2-3", session.right, true, 2, 2},
        {"pane 2 keeps pair 1-2", session.right, true, 1, 1},
        {"pane 3", third, true, 1, 2},
        {"a third list without a third file", third, false, 2, 1},
        {"the line-detail row keeps pair 2-3", detail, true, 2, 2},
        {"the line-detail row keeps pair 1-2", detail, true, 1, 1},
    };
    for (const Case& c : cases) {
        session.state.threeWay = c.threeWay;
        session.state.viewMode = c.current;
        // Cleared for each case because the comparison below expects exactly one recorded choice.
        session.chosenViewModes.clear();
        EXPECT_EQ(c.view->GetViewModeOnAddFrames(), c.chosen) << c.name;
        EXPECT_EQ(session.chosenViewModes, std::vector<int>{c.chosen}) << c.name << ": the controller keeps it";
    }
    // With no mode to keep, pair 1 is still returned, but nothing is passed on to the session.
    session.state.viewMode = 0; // no controller
    session.chosenViewModes.clear();
    EXPECT_EQ(third->GetViewModeOnAddFrames(), 1);
    EXPECT_TRUE(session.chosenViewModes.empty());

    // A click chooses the pair before the pane becomes active.
    session.state.threeWay = true;
    session.state.viewMode = 2;
    // The session starts in pair 2, to which pane 1 does not belong, so the click has to switch it
    // to pair 1.
    ClickRow(session.left, 2);
    EXPECT_EQ(session.state.viewMode, 1);
    EXPECT_EQ(session.active, 1);

    // Each pane reads its own bar; other views have none.
    session.scrollColumns[1] = 3;
    session.scrollColumns[2] = 5;
    session.scrollColumns[3] = 8;
    EXPECT_EQ(session.left->GetTrackScrollOffset(), 3);
    EXPECT_EQ(session.right->GetTrackScrollOffset(), 5);
    EXPECT_EQ(third->GetTrackScrollOffset(), 8);
    EXPECT_EQ(detail->GetTrackScrollOffset(), 0);
    // A point at the text's left edge lies on the first character scrolled into view.
    EXPECT_EQ(session.right->PositionAt(1, session.right->TextLeft() + 1), 5);
}

TEST_F(TextPanes, APressThatHitsNoRowDropsTheCaretOnlyFromAnEmptyList)
{
    ComparedTextPair pair(NumberedLines(5, 5, ""), NumberedLines(5, 5, ""));
    ASSERT_TRUE(pair.compared);
    TwoPaneSession session(pair);
    MakePanes(session, 0);
    auto pressBelowRows = [&session](wxEventType type) {
        wxMouseEvent press(type);
        press.m_x = 200;
        // Twelve rows down is below the last row both for the empty list and for the five rows set
        // later, so the same press serves both halves of the test.
        press.m_y = session.left->GetRulerHeight() + 12 * session.left->GetItemHeight();
        session.left->ProcessWindowEvent(press);
    };
    pressBelowRows(wxEVT_LEFT_DOWN);
    EXPECT_EQ(session.resets, 1) << "no rows at all";
    session.word = true;
    pressBelowRows(wxEVT_LEFT_DCLICK);
    EXPECT_EQ(session.resets, 2) << "a selecting double click with no rows";
    // From here on the press still misses every row, but the list is no longer empty, and that
    // alone must keep the count at 2.
    session.left->SetItemCount(5, false);
    pressBelowRows(wxEVT_LEFT_DOWN);
    pressBelowRows(wxEVT_LEFT_DCLICK);
    EXPECT_EQ(session.resets, 2) << "below the last of some rows the caret stays";
    EXPECT_TRUE(session.opens.empty());
}

TEST_F(TextPanes, WheelScrollsAndCarriesPartsOfALine)
{
    ComparedTextPair pair(NumberedLines(300, 7, ""), NumberedLines(300, 7, " changed"));
    ASSERT_TRUE(pair.compared);
    TwoPaneSession session(pair);
    MakePanes(session, 300);
    CListCtrlText3Ex* left = session.left;

    // A rotation of 120 is one notch, so the lines asked for are rotation / 120 * linesPerAction:
    // -120 gives three lines down and -10 gives a quarter of a line.
    auto wheel = [&](int rotation, wxMouseWheelAxis axis, int linesPerAction) {
        wxMouseEvent event(wxEVT_MOUSEWHEEL);
        event.m_wheelRotation = rotation;
        event.m_wheelDelta = 120;
        event.m_linesPerAction = linesPerAction;
        event.m_wheelAxis = axis;
        event.SetEventObject(left);
        left->ProcessWindowEvent(event);
    };
    wheel(-120, wxMOUSE_WHEEL_VERTICAL, 3);
    EXPECT_EQ(left->GetTopIndex(), 3);
    EXPECT_EQ(session.right->GetTopIndex(), 3);
    // A fine wheel's small notches add up: a sixth of a notch is half a line.
    wheel(-10, wxMOUSE_WHEEL_VERTICAL, 3);
    EXPECT_EQ(left->GetTopIndex(), 3) << "a quarter of a line";
    // Two quarters make half a line, which rounds to a whole one, so the top goes from 3 to 4. The
    // list has now moved half a line too far and keeps that half for the next turn.
    wheel(-10, wxMOUSE_WHEEL_VERTICAL, 3);
    EXPECT_EQ(left->GetTopIndex(), 4) << "half a line makes one";
    // Three lines up plus the half carried over make 3.5, which rounds to 4 and takes the top from
    // 4 to 0. Without the carry it would stop at 1.
    wheel(120, wxMOUSE_WHEEL_VERTICAL, 3);
    EXPECT_EQ(left->GetTopIndex(), 0) << "three lines and the half line carried over";

    wheel(120, wxMOUSE_WHEEL_HORIZONTAL, 3);
    wheel(-120, wxMOUSE_WHEEL_HORIZONTAL, 3);
    // A positive horizontal rotation counts as right and a negative one as left. Each notch makes
    // one call, although three lines per action are set.
    const std::vector<std::pair<int, bool>> steps{{1, true}, {1, false}};
    EXPECT_EQ(session.wheelSteps, steps);
    EXPECT_EQ(left->GetTopIndex(), 0) << "the horizontal wheel does not scroll vertically";
}

TEST_F(TextPanes, AChosenLineShowsInTheMapsOfThePanesPairs)
{
    ComparedTextPair pair(NumberedLines(200, 7, ""), NumberedLines(200, 7, " changed"));
    ASSERT_TRUE(pair.compared);
    TwoPaneSession session(pair);
    MakePanes(session, 200);
    for (int i = 0; i < 2; ++i) {
        // A map 60 pixels high cannot hold all 200 rows, so a row such as 150 comes into view only
        // if the map scrolls to it.
        auto* map = new CListCtrlDiffMap(nullptr, frame_, i ? kRightMapId : kLeftMapId, wxPoint(890, 0), wxSize(10, 60));
        map->UpdateCountPerPage();
        map->SetItemCount(200, false);
        session.maps[i] = map;
    }
    auto mapRow = [&session](int i) { return static_cast<int>(session.maps[i]->GetLastSelectedItem()); };
    struct Case {
        const char* name;
        // This selects the kind of reaction: scrollable maps select the row, scaled maps are asked
        // to refresh, and with none shown nothing happens.
        TextPaneSession::ShownMaps shown;
        bool coupled, threeWay;
        CListCtrlText3Ex* TwoPaneSession::*pane;
        int row;
        int left, right; // the rows the maps select then; -1 unchanged
        int scaledRefreshes;
    } cases[] = {
        {"panes scrolling together: both maps", TextPaneSession::ShownMaps::Scrollable, true, false,
         &TwoPaneSession::left, 150, 150, 150, 0},
        {"pane 1 alone: its map only", TextPaneSession::ShownMaps::Scrollable, false, false, &TwoPaneSession::left, 20,
         20, -1, 0},
        {"pane 2 of a two-way compare alone: no map", TextPaneSession::ShownMaps::Scrollable, false, false,
         &TwoPaneSession::right, 30, -1, -1, 0},
        {"pane 2 of a three-way compare is in both pairs", TextPaneSession::ShownMaps::Scrollable, false, true,
         &TwoPaneSession::right, 40, 40, 40, 0},
        {"scaled maps repaint instead", TextPaneSession::ShownMaps::Scaled, true, false, &TwoPaneSession::left, 50,
         -1, -1, 1},
        {"no maps shown", TextPaneSession::ShownMaps::None, true, false, &TwoPaneSession::left, 60, -1, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        session.shownMaps = c.shown;
        session.coupled = c.coupled;
        session.state.threeWay = c.threeWay;
        session.scaledRefreshes = 0;
        // The maps keep their selection from case to case, so unchanged is measured against the
        // state just before the click. After the first case both are at 150. The second moves the
        // left one to 20 and leaves the right at 150, and the third changes neither.
        const int before[2] = {mapRow(0), mapRow(1)};
        ClickRow(session.*c.pane, c.row);
        EXPECT_EQ(mapRow(0), c.left >= 0 ? c.left : before[0]);
        EXPECT_EQ(mapRow(1), c.right >= 0 ? c.right : before[1]);
        EXPECT_EQ(session.scaledRefreshes, c.scaledRefreshes);
        for (int i = 0; i < 2; ++i)
            if ((i ? c.right : c.left) >= 0) {
                int onScreen = i ? c.right : c.left;
                EXPECT_TRUE(session.maps[i]->IsItemVisible(onScreen)) << "the map brings the line in view";
            }
    }
    // The keys that move the chosen row take the maps along.
    session.state.threeWay = false;
    session.shownMaps = TextPaneSession::ShownMaps::Scrollable;
    session.coupled = true;
    PressKey(session.left, WXK_DOWN);
    // The last click chose row 60 with no maps shown, so the maps still stand at 40. Down must
    // take them to the pane's new row, 60 + 1 = 61, and not one step on from their own.
    EXPECT_EQ(mapRow(0), 61);
    EXPECT_EQ(mapRow(1), 61);
    EXPECT_EQ(session.bottomLines.back(), std::make_pair(1, 61)) << "and the pane's current line";
}

TEST_F(TextPanes, AThreeWayPaneThatScrollsOrTakesAKeyMakesItsPairActive)
{
    ComparedTextPair pair(NumberedLines(20, 5, ""), NumberedLines(20, 5, " changed"));
    ASSERT_TRUE(pair.compared);
    TwoPaneSession session(pair);
    MakePanes(session, 20);
    // In a three-way compare the pane is activated if its pair is not the current one or if
    // another pane is the active one. Pane 1 with pair 1 current is thus still activated while
    // pane 2 is active. In a two-way compare neither difference counts.
    struct Case {
        const char* name;
        bool threeWay;
        CListCtrlText3Ex* TwoPaneSession::*pane;
        int viewMode, controllerPane;
        // This is the number that ResetViewMode passes to SetActivePane.
        int switchedTo; // 0 none
    } cases[] = {
        {"pane 1 while pair 2-3 is active", true, &TwoPaneSession::left, 2, 3, 1},
        {"pane 1 of its own active pair", true, &TwoPaneSession::left, 1, 1, 0},
        {"pane 1 active, other pane chosen", true, &TwoPaneSession::left, 1, 2, 1},
        {"pane 2 keeps the pair worked in", true, &TwoPaneSession::right, 2, 2, 0},
        {"pane 2 not the active pane", true, &TwoPaneSession::right, 2, 3, 2},
        {"two-way compares have one pair", false, &TwoPaneSession::left, 2, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        session.state.threeWay = c.threeWay;
        session.state.viewMode = c.viewMode;
        session.controllerPane = c.controllerPane;
        // Reset so that 0 after the call means that this case activated nothing.
        session.active = 0;
        (session.*c.pane)->ResetViewMode();
        EXPECT_EQ(session.active, c.switchedTo);
    }
}

TEST_F(TextPanes, AFileDroppedOnAPanesListGoesToThatPane)
{
    ComparedTextPair pair(NumberedLines(5, 5, ""), NumberedLines(5, 5, ""));
    ASSERT_TRUE(pair.compared);
    TwoPaneSession session(pair);
    MakePanes(session, 5);
    // The right pane goes first, so the recorded order of 2 then 1 follows the calls and not the
    // pane numbers.
    session.right->LoadDroppedFile("/tmp/b.txt");
    session.left->LoadDroppedFile("/tmp/a.txt");
    const std::vector<std::pair<int, std::string>> drops{{2, "/tmp/b.txt"}, {1, "/tmp/a.txt"}};
    EXPECT_EQ(session.drops, drops);
}

} // namespace
