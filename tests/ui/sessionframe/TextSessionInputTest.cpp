// The user's hands on a real text session: keys and clicks choose rows in every pane at once and tell the
// controller, the horizontal wheel scrolls the pane under it (the third pane included), the context menu,
// go to a line and bookmarks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SessionFrameFixture.h"
#include "foundation/compare/CompareMode.h"
#include "commands/CommandIds.h"
#include "foundation/services/Prompt.h"
#include "support/ModalAnswers.h"
#include "text/TextModes.h"
#include "textview/ui/ListCtrlText3Ex.h"
#include "textview/ui/VDScrollBar.h"

#include <wx/checkbox.h>
#include <wx/dcmemory.h>
#include <wx/combobox.h>
#include <wx/menu.h>
#include <wx/textdlg.h>
#include <wx/timer.h>
#include <wx/tooltip.h>
#include <wx/uiaction.h>

namespace {

std::string Lines(int count, const char* tag)
{
    std::string text;
    for (int i = 1; i <= count; ++i)
        text += "line " + std::to_string(i) + (i % 9 == 0 ? tag : "") +
                " with enough words to reach past the right edge of a pane in this window\n";
    return text;
}

// Tests compare the whole vector, so a row selected too many fails them just as a missing one
// does.
std::vector<unsigned> Selected(CListCtrlText3Ex* list)
{
    std::vector<unsigned> rows;
    list->GetSelectedRows(rows);
    return rows;
}

class TextSessionInput : public SessionFrame {
protected:
    // The event goes straight to the given pane, whichever window has the keyboard focus. Pump
    // then lets work queued by the handler finish before the caller checks anything.
    static void Key(CListCtrlText3Ex* list, int code, bool control = false)
    {
        wxKeyEvent key(wxEVT_KEY_DOWN);
        key.m_keyCode = code;
        key.m_controlDown = control;
        key.SetEventObject(list);
        list->ProcessWindowEvent(key);
        Pump();
    }
    // The y position is counted from the row now at the top: with top index 40, row 42 lies two
    // item heights below the ruler. The extra 2 pixels put the point inside the row and not on its
    // edge.
    static void Click(CListCtrlText3Ex* list, int row, bool shift = false)
    {
        wxMouseEvent press(wxEVT_LEFT_DOWN);
        press.m_x = 120;
        press.m_y = list->GetRulerHeight() + (row - list->GetTopIndex()) * list->GetItemHeight() + 2;
        press.m_shiftDown = shift;
        press.SetEventObject(list);
        list->ProcessWindowEvent(press);
        Pump();
    }
};

TEST_F(TextSessionInput, KeysMoveTheFocusedRowAndEveryPaneFollows)
{
    // The right file has changed lines but no added ones, so row n is line n + 1 in both panes and
    // no filler rows shift the numbers below.
    vdMDIChildFrame* f = Compared(VD_MODE_TEXT, {Lines(200, ""), Lines(200, " changed")});
    CListCtrlText3Ex* left = f->TextView().GetPaneList(1);
    CListCtrlText3Ex* right = f->TextView().GetPaneList(2);
    ASSERT_TRUE(left && right);
    CTextModes* tm = f->GetTextModes();
    ASSERT_NE(tm, nullptr);

    Click(right, 5);
    EXPECT_EQ(tm->m_nActiveView, 2);
    EXPECT_EQ(tm->m_nActiveLine12, 5);
    // Two steps from row 5 lead to row 7. The keys go to the right pane alone, so the same
    // selection in the left one shows that it was carried over.
    Key(right, WXK_DOWN);
    Key(right, WXK_DOWN);
    for (CListCtrlText3Ex* list : {left, right}) {
        EXPECT_EQ(Selected(list), std::vector<unsigned>{7});
        // The mask 3 asks for both flags in one call, so a row that is selected but not focused
        // would fail here.
        EXPECT_EQ(list->GetItemState(7, 3), LVIS_FOCUSED | LVIS_SELECTED);
    }
    EXPECT_EQ(tm->m_nActiveLine12, 7);
    EXPECT_EQ(tm->m_nBottomLine2, 8) << "the current line is the row's line";

    Key(left, WXK_PAGEDOWN);
    // Page Down moves the chosen row by one full page from row 7. It is sent to the left pane this
    // time, which is why the active view is expected to turn from 2 to 1 below.
    const int row = 7 + left->GetCountPerPage();
    EXPECT_EQ(Selected(right), std::vector<unsigned>{static_cast<unsigned>(row)});
    EXPECT_EQ(tm->m_nActiveView, 1);
    EXPECT_EQ(left->GetTopIndex(), right->GetTopIndex()) << "the panes stay aligned";
    int onScreen = row;
    EXPECT_TRUE(right->IsItemVisible(onScreen));
    Key(left, WXK_END, true);
    EXPECT_EQ(Selected(right), std::vector<unsigned>{static_cast<unsigned>(left->GetTotalCount() - 1)});
    EXPECT_EQ(left->GetTopIndex(), right->GetTopIndex());
    Screenshot("keys-moved-row");

    // Shift-click selects the rows in between, in both panes.
    Click(left, left->GetTopIndex() + 2);
    // The list was scrolled to its end above, so both clicks are placed relative to the present
    // top row. The plain click fixes one end of the range and the shift-click the other; both ends
    // belong to it, which makes five rows, top + 2 to top + 6.
    Click(left, left->GetTopIndex() + 6, true);
    const unsigned top = static_cast<unsigned>(left->GetTopIndex());
    const std::vector<unsigned> range{top + 2, top + 3, top + 4, top + 5, top + 6};
    EXPECT_EQ(Selected(left), range);
    EXPECT_EQ(Selected(right), range);
}

TEST_F(TextSessionInput, HorizontalWheelScrollsThePaneUnderIt)
{
    vdMDIChildFrame* f =
        Compared(VD_MODE_TEXT_3WAY, {Lines(60, ""), Lines(60, " changed"), Lines(60, " changed again")});
    for (int pane = 1; pane <= 3; ++pane) {
        CListCtrlText3Ex* list = f->TextView().GetPaneList(pane);
        ASSERT_NE(list, nullptr) << pane;
        // The pane shows 20 of 200 columns.
        VDScrollBar* bar = pane == 1   ? f->TextView().m_pScroll1
                           : pane == 2 ? f->TextView().m_pScroll2
                                       : f->TextView().m_pScroll3;
        tagSCROLLINFO columns;
        columns.nMax = 200;
        columns.nPage = 20;
        bar->SetScrollInfo(&columns, false);
        // Read after the bar got its range, so the checks are on the distance moved and not on an
        // absolute column.
        const int before = f->TextView().GetScrollColumns(pane);
        wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
        wheel.m_wheelAxis = wxMOUSE_WHEEL_HORIZONTAL;
        // A rotation equal to the delta is one notch. The pane is expected to move ten columns for
        // it, regardless of the three lines per action set in the event.
        wheel.m_wheelRotation = 120;
        wheel.m_wheelDelta = 120;
        wheel.m_linesPerAction = 3;
        wheel.SetEventObject(list);
        list->ProcessWindowEvent(wheel);
        Pump();
        EXPECT_EQ(f->TextView().GetScrollColumns(pane), before + 10) << "pane " << pane;
        // The same event is sent again with the opposite sign; coming back to the first column
        // shows that both directions step by the same amount.
        wheel.m_wheelRotation = -120;
        list->ProcessWindowEvent(wheel);
        Pump();
        EXPECT_EQ(f->TextView().GetScrollColumns(pane), before) << "pane " << pane << " back";
    }
}

TEST_F(TextSessionInput, EachPaneReadsItsOwnBarsOffsetAndTheCharacterWidthIsMadeKnown)
{
    vdMDIChildFrame* f =
        Compared(VD_MODE_TEXT_3WAY, {Lines(60, ""), Lines(60, " changed"), Lines(60, " changed again")});
    for (int pane = 1; pane <= 3; ++pane) {
        VDScrollBar* bar = pane == 1   ? f->TextView().m_pScroll1
                           : pane == 2 ? f->TextView().m_pScroll2
                                       : f->TextView().m_pScroll3;
        tagSCROLLINFO columns;
        columns.nMax = 200;
        columns.nPage = 20;
        // The positions are 10, 20 and 30, all different, so a pane that read a neighbour's bar
        // would be noticed.
        columns.nPos = 10 * pane;
        bar->SetScrollInfo(&columns, false);
    }
    // Cleared first, so that a width left over from the compare cannot satisfy the check at the
    // end.
    f->TextState().m_stWordSelection.dbSymbolWidth = 0;
    for (int pane = 1; pane <= 3; ++pane)
        EXPECT_EQ(f->TextView().GetPaneList(pane)->GetTrackScrollOffset(), 10 * pane) << "pane " << pane;
    EXPECT_EQ(f->TextState().m_stWordSelection.dbSymbolWidth, f->GetControlCharWidth());
}

TEST_F(TextSessionInput, GoToLineShowsAndFocusesItsRow)
{
    std::string left, right;
    for (int i = 1; i <= 300; ++i) {
        left += "line " + std::to_string(i) + "\n";
        if (i == 10)
            right += "inserted\n";
        right += "line " + std::to_string(i) + "\n";
    }
    vdMDIChildFrame* f = Compared(VD_MODE_TEXT, {left, right});
    CTextModes* tm = f->GetTextModes();
    CListCtrlText3Ex* list1 = f->TextView().GetPaneList(1);
    CListCtrlText3Ex* list2 = f->TextView().GetPaneList(2);
    ASSERT_TRUE(tm && list1 && list2);
    struct Case {
        int pane;
        unsigned line;
        int row;
    } cases[] = {
        {1, 250, 250},  // after the filler row opposite the inserted line
        {2, 250, 249},
        {1, 5, 4},
        {1, 100000, 301}, // beyond the end: the last line, the empty one after the last line end
    };
    for (const Case& c : cases) {
        // The click makes the case's pane the active one, and the line number is counted in that
        // pane: 250 leads to row 250 from pane 1 but to row 249 from pane 2.
        Click(c.pane == 1 ? list1 : list2, 0);
        ASSERT_TRUE(f->GoToLine(c.line, 1)) << c.line;
        for (CListCtrlText3Ex* list : {list1, list2}) {
            EXPECT_EQ(Selected(list), std::vector<unsigned>{static_cast<unsigned>(c.row)}) << c.line;
            int onScreen = c.row;
            EXPECT_TRUE(list->IsItemVisible(onScreen)) << c.line;
        }
        // The selection is checked in both panes, the focus just in the pane the jump was made
        // from.
        CListCtrlText3Ex* active = c.pane == 1 ? list1 : list2;
        EXPECT_EQ(active->GetItemState(c.row, 3), LVIS_FOCUSED | LVIS_SELECTED);
        EXPECT_EQ(tm->m_nActiveLine12, c.row);
    }
}

TEST_F(TextSessionInput, NextDifferenceStartsFromTheRowClicked)
{
    // Three one-line changes, at lines 10, 50 and 90, in files that stay aligned row for row.
    std::string left, right;
    for (int i = 1; i <= 120; ++i) {
        left += "line " + std::to_string(i) + "\n";
        right += (i % 40 == 10 ? "changed " : "line ") + std::to_string(i) + "\n";
    }
    struct Case {
        int mode, pane;
    } cases[] = {{VD_MODE_TEXT, 1}, {VD_MODE_TEXT, 2}, {VD_MODE_TEXT_3WAY, 1}, {VD_MODE_TEXT_3WAY, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + ", pane " + std::to_string(c.pane));
        // In three-way mode the changed text stands on both outer sides of the plain one, so each
        // pair has its differences on the same rows and the expected rows hold for either active
        // pair.
        std::vector<std::string> texts{left, right};
        if (c.mode == VD_MODE_TEXT_3WAY)
            texts = {right, left, right};
        vdMDIChildFrame* f = Compared(c.mode, texts);
        CTextModes& tm = *f->GetTextModes();
        CListCtrlText3Ex* list = f->TextView().GetPaneList(c.pane);
        Click(list, 0);
        tm.OnGoNext(false, false, false);
        Pump();
        ASSERT_EQ(list->GetFirstSelectedItem(), 9);
        // A click past the second change: the next difference is the one after the row clicked, not the one
        // after the difference shown before.
        list->EnsureVisible(69, 0, 0);
        Pump();
        // Row 69 lies between the changes on rows 49 and 89, so the next step must give 89.
        // Counting on from row 9, the difference shown before, would give 49.
        Click(list, 69);
        tm.OnGoNext(false, false, false);
        Pump();
        EXPECT_EQ(list->GetFirstSelectedItem(), 89);
        // The expected text depends on which file the pane holds: pane 1 of the two-way session
        // shows the plain text, the other panes tested show the changed one.
        EXPECT_EQ(RowText(*f, c.pane, 89), texts[static_cast<std::size_t>(c.pane - 1)] == right ? "changed 90" : "line 90");
    }
}

TEST_F(TextSessionInput, GoToLineInAThreeWaySessionBringsEveryPaneToTheLine)
{
    // The same numbered lines in all three files; the second has one line more near the top, the third three.
    std::string first, second, third;
    for (int i = 1; i <= 300; ++i) {
        const std::string line = "line " + std::to_string(i) + "\n";
        first += line;
        second += (i == 10 ? "inserted\n" : "") + line;
        third += (i == 10 ? "inserted\n" : "") + std::string(i == 20 ? "more\nmore\n" : "") + line;
    }
    // The line "line 250" is numbered 250, 251 and 253 in the three files.
    const unsigned numberIn[4] = {0, 250, 251, 253};
    // The whole round is run once with aligned rows and once with relation lines, each time in a
    // session of its own.
    for (const bool relationLines : {false, true}) {
        vdMDIChildFrame* f = Compared(VD_MODE_TEXT_3WAY, {first, second, third}, relationLines);
        for (int active = 1; active <= 3; ++active) {
            SCOPED_TRACE(std::string(relationLines ? "relation lines" : "aligned") + ", pane " +
                         std::to_string(active));
            Click(f->TextView().GetPaneList(active), 0);
            // Through the command and its dialog, as the user goes to a line.
            {
                vdtest::ModalAnswers answer(wxID_OK, [&](wxDialog* d) {
                    auto* dlg = dynamic_cast<wxTextEntryDialog*>(d);
                    ASSERT_NE(dlg, nullptr);
                    dlg->SetValue(std::to_string(numberIn[active]));
                });
                wxCommandEvent goTo(wxEVT_MENU, ID_EDIT_GO_TO_LINE_COLUMN);
                f->ProcessWindowEvent(goTo);
                Pump();
                EXPECT_EQ(answer.shown, 1);
            }
            for (int pane = 1; pane <= 3; ++pane) {
                CListCtrlText3Ex* list = f->TextView().GetPaneList(pane);
                // The row is found by its text in each pane separately, since the panes need not
                // hold the line on the same row. If the text is missing, the loop ends at the
                // total count and the assertion after it reports the pane.
                int row = 0;
                while (row < list->GetTotalCount() && RowText(*f, pane, row) != "line 250")
                    ++row;
                ASSERT_LT(row, list->GetTotalCount()) << "pane " << pane;
                // The pane's first visible row is far from the top, with the line on its page.
                const int top = list->GetTopIndex();
                EXPECT_LE(top, row) << "pane " << pane;
                EXPECT_LT(row, top + list->GetCountPerPage()) << "pane " << pane << " shows rows from " << top;
            }
            if (active == 3 && relationLines)
                Screenshot("three-way-go-to-line");
        }
    }
}

TEST_F(TextSessionInput, AClickChoosesThePairOfThePaneClicked)
{
    // The second line is different in all three files, so row 1 is a difference for either pair,
    // and the clicks below can stay on that row.
    vdMDIChildFrame* f = Compared(VD_MODE_TEXT_3WAY, {"a\nleft\nc\n", "a\nmiddle\nc\n", "a\nright\nc\nd\n"});
    CTextModes* tm = f->GetTextModes();
    ASSERT_NE(tm, nullptr);
    // Pane 2 belongs to both pairs: a click there keeps the pair the user came from.
    struct Case {
        int pane, pair;
        const wchar_t* statistics;
    } cases[] = {{3, 2, L"Pair [ 2 - 3 ]"}, {2, 2, L"Pair [ 2 - 3 ]"}, {1, 1, L"Pair [ 1 - 2 ]"},
                 {2, 1, L"Pair [ 1 - 2 ]"}, {3, 2, L"Pair [ 2 - 3 ]"}};
    // The cases share one session and depend on their order. Pane 2 is clicked once after pane 3
    // and once after pane 1, and is expected to keep pair 2 the first time and pair 1 the second.
    for (const Case& c : cases) {
        SCOPED_TRACE("pane " + std::to_string(c.pane));
        Click(f->TextView().GetPaneList(c.pane), 1);
        EXPECT_EQ(tm->m_nViewMode, c.pair);
        EXPECT_EQ(tm->m_nActiveView, c.pane);
        EXPECT_EQ(tm->m_bNeedToBeUpdated, 0) << "the switch took the change of pair in";
        // Searching backwards from position 0 can match at the very start alone, so a result of 0
        // means that the statistics begin with the pair's name.
        EXPECT_EQ(f->TextState().m_sStatistics.rfind(c.statistics, 0), 0u) << f->TextState().m_sStatistics;
        // Of the two relation panes, the one between the panes of the active pair is on and the
        // other is off, so the two values always change together.
        EXPECT_EQ(f->TextView().m_pRelPane12->GetSwitchOn(), c.pair == 1 ? 1 : 0);
        EXPECT_EQ(f->TextView().m_pRelPane23->GetSwitchOn(), c.pair == 2 ? 1 : 0);
    }
}

TEST_F(TextSessionInput, BookmarksAddNextAndRemove)
{
    std::string text;
    for (int i = 1; i <= 120; ++i)
        text += "entry " + std::to_string(i) + "\n";
    vdMDIChildFrame* f = Compared(VD_MODE_TEXT, {text, text});
    CListCtrlText3Ex* list = f->TextView().GetPaneList(2);
    ASSERT_NE(list, nullptr);
    // Bookmarks are looked up by file name and line, so the name of the second file is kept for
    // the checks below.
    const std::wstring file = f->GetSessionDetails()->GetFileName(2);
    auto command = [f](int id) {
        wxCommandEvent event(wxEVT_MENU, id);
        f->ProcessWindowEvent(event);
        Pump();
    };
    Click(list, 0);
    for (int line : {90, 20, 60}) {
        ASSERT_TRUE(f->GoToLine(static_cast<unsigned>(line), 1));
        list->OnAddBookmark();
    }
    ASSERT_EQ(f->m_BookmarksList.count(), 3);
    EXPECT_EQ(f->m_BookmarksList.items()[0].begin_of_line, "entry 90");
    EXPECT_EQ(f->m_BookmarksList.items()[0].nPane, 2);
    EXPECT_TRUE(f->m_BookmarksList.is_there(file, 60, -1, -1));

    // The bookmarked lines show their numbers on a light label, in their own pane only.
    const vd::stTextPaneState* state = f->TextView().GetPaneState();
    ASSERT_TRUE(state && state->isBookmarked);
    EXPECT_TRUE(state->isBookmarked(2, 60));
    EXPECT_FALSE(state->isBookmarked(2, 61));
    EXPECT_FALSE(state->isBookmarked(1, 60));
    ASSERT_TRUE(f->GoToLine(60, 1));
    wxBitmap bitmap(list->GetClientSize());
    wxMemoryDC dc(bitmap);
    dc.SetFont(list->GetFont());
    list->PaintRows(dc);
    // The bitmap must be released from the device context before it is converted to an image.
    dc.SelectObject(wxNullBitmap);
    const wxImage image = bitmap.ConvertToImage();
    auto labelled = [&](int row) {
        const int h = list->GetItemHeight();
        const int y = list->GetRulerHeight() + (row - list->GetTopIndex()) * h + h / 2;
        return image.GetRed(1, y) == 255 && image.GetGreen(1, y) == 255 && image.GetBlue(1, y) == 188;
    };
    EXPECT_TRUE(labelled(59)) << "line 60";
    EXPECT_FALSE(labelled(60)) << "line 61";

    // Next from line 1 walks 20, 60, 90 and round again; previous goes back.
    ASSERT_TRUE(f->GoToLine(1, 1));
    for (int expected : {20, 60, 90, 20}) {
        command(30810);
        EXPECT_EQ(Selected(list), std::vector<unsigned>{static_cast<unsigned>(expected - 1)});
    }
    command(30811);
    EXPECT_EQ(Selected(list), std::vector<unsigned>{89});

    // The delete command removes the bookmark of the current line only.
    command(30030);
    EXPECT_FALSE(f->m_BookmarksList.is_there(file, 90, -1, -1));
    EXPECT_EQ(f->m_BookmarksList.count(), 2);
    command(30810);
    EXPECT_EQ(Selected(list), std::vector<unsigned>{19}) << "the next one is now 20";
}

// The enabled state of a menu's item, searched through its submenus; -1 when the menu has no such item.
int ItemState(wxMenu& menu, int id)
{
    wxMenuItem* item = menu.FindItem(id);
    return item ? item->IsEnabled() : -1;
}

TEST_F(TextSessionInput, ABookmarkKeepsTheStartOfItsLineAndAFillerRowTakesNone)
{
    // 50 letters, then a two-byte letter across the 51-byte limit.
    const std::string longLine = std::string(50, 'a') + "\xC3\xA9 and the rest of the line";
    vdMDIChildFrame* f = Compared(VD_MODE_TEXT, {"one\n" + longLine + "\n", "one\ninserted\n" + longLine + "\n"});
    CListCtrlText3Ex* left = f->TextView().GetPaneList(1);
    ASSERT_NE(left, nullptr);
    Click(left, 2);
    left->OnAddBookmark();
    ASSERT_EQ(f->m_BookmarksList.count(), 1);
    EXPECT_EQ(f->m_BookmarksList.items()[0].begin_of_line.ToStdWstring(), std::wstring(50, L'a')) << "cut before the split letter";
    EXPECT_EQ(f->m_BookmarksList.items()[0].linenum, 2);

    // The row that stands for the line only the right file has cannot get a bookmark.
    Click(left, 1);
    std::unique_ptr<wxMenu> menu = f->TextView().MakeContextMenu(1);
    ASSERT_TRUE(menu);
    EXPECT_EQ(ItemState(*menu, 30029), 0) << "filler row";
    Click(left, 0);
    // The menu is made again after the click, because its entries describe the row chosen when it
    // was built.
    menu = f->TextView().MakeContextMenu(1);
    EXPECT_EQ(ItemState(*menu, 30029), 1) << "a line of the file";
}

TEST_F(TextSessionInput, ContextMenuOffersMergeCopyAndBookmarkCommands)
{
    vdMDIChildFrame* f = Compared(VD_MODE_TEXT, {"alpha\nbeta\ngamma\n", "alpha\nBETA\ngamma\n"});
    CListCtrlText3Ex* left = f->TextView().GetPaneList(1);
    ASSERT_NE(left, nullptr);
    wxWindow* top = wxGetTopLevelParent(f);
    std::vector<int> reachedTop;
    // Records the commands that travel up from the pane as far as the top window. The handler does
    // not skip them, so a merge ends here and the files stay as they are for the checks that
    // follow.
    top->Bind(wxEVT_MENU, [&reachedTop](wxCommandEvent& e) { reachedTop.push_back(e.GetId()); });

    // On the changed line both merges are offered, and the line may get a bookmark.
    Click(left, 1);
    std::unique_ptr<wxMenu> menu = f->TextView().MakeContextMenu(1);
    ASSERT_TRUE(menu);
    EXPECT_EQ(ItemState(*menu, 30111), 1) << "Merge First To Second";
    EXPECT_EQ(ItemState(*menu, 30112), 1) << "Merge Second to First";
    EXPECT_EQ(ItemState(*menu, 30029), 1) << "Add line to bookmarks";
    // A result of -1 means that the entry is absent, not merely disabled. Add and delete take each
    // other's place: before the bookmark exists just add is there, afterwards just delete.
    EXPECT_EQ(ItemState(*menu, 30030), -1);
    EXPECT_EQ(ItemState(*menu, 30024), 1) << "Copy";

    // The entries send their commands from the pane: merges go on to the main frame, the pane's own are
    // handled by the session.
    auto choose = [left](int id) {
        wxCommandEvent chosen(wxEVT_MENU, id);
        chosen.SetEventObject(left);
        // Command events pass from a window to its parents until one handles them. Starting at the
        // pane therefore shows which commands the session keeps and which reach the top window.
        left->GetEventHandler()->ProcessEvent(chosen);
        Pump();
    };
    choose(30111);
    EXPECT_EQ(reachedTop, std::vector<int>{30111});
    choose(30029);
    EXPECT_TRUE(f->m_BookmarksList.is_there(f->GetSessionDetails()->GetFileName(1), 2, -1, -1));
    menu = f->TextView().MakeContextMenu(1);
    EXPECT_EQ(ItemState(*menu, 30030), 1) << "Delete Bookmark once the line has one";
    EXPECT_EQ(ItemState(*menu, 30029), -1);
    choose(30024);
    EXPECT_EQ(f->TextView().GetSelectedText(), "beta\n");
    EXPECT_EQ(reachedTop, std::vector<int>{30111}) << "bookmark and copy stayed in the session";

    // On an equal line there is nothing to merge.
    Click(left, 0);
    menu = f->TextView().MakeContextMenu(1);
    EXPECT_EQ(ItemState(*menu, 30111), 0);

    // The menu itself, popped up by a right click, and closed again.
    wxUIActionSimulator keys;
    wxTimer close;
    close.Bind(wxEVT_TIMER, [&keys](wxTimerEvent&) {
        Screenshot("context-menu");
        keys.Char(WXK_ESCAPE);
    });
    // The popup menu runs a loop of its own and the right click returns only once it is closed.
    // The timer must be started before the click, so that it fires inside that loop and sends
    // Escape.
    close.StartOnce(400);
    wxMouseEvent right(wxEVT_RIGHT_DOWN);
    right.m_x = 150;
    // One item height below the ruler is row 1. Row 0 was chosen before, so the selection checked
    // at the end can only come from the right click.
    right.m_y = left->GetRulerHeight() + left->GetItemHeight() + 2;
    right.SetEventObject(left);
    left->ProcessWindowEvent(right);
    EXPECT_EQ(Selected(left), std::vector<unsigned>{1}) << "the right click chose the row under it";
}

TEST_F(TextSessionInput, LineNumberToolTipsInEveryPane)
{
    // The panes line up in five rows: row 2 has the line that is in the second file alone,
    // opposite a filler, and row 4 has the changed last line. The tip for a row is the same
    // whichever of the two panes the pointer is over.
    vdMDIChildFrame* f = Compared(VD_MODE_TEXT, {"alpha\nbeta\ngamma\ndelta\n", "alpha\nbeta\nnew\ngamma\ndelta changed\n"});
    struct Case {
        int pane, row;
        const char* tip;
    } cases[] = {
        {1, 0, "First - Identical, Second - Identical"},
        {1, 4, "First - Different, Second - Different"},
        {2, 4, "First - Different, Second - Different"},
        {2, 2, "First - Absent, Second - Present"},
        {1, 2, "First - Absent, Second - Present"},
    };
    for (const Case& c : cases) {
        CListCtrlText3Ex* list = f->TextView().GetPaneList(c.pane);
        wxMouseEvent move(wxEVT_MOTION);
        // Two pixels from the left edge is over the line numbers, where the tip is offered.
        move.m_x = 2;
        move.m_y = list->GetRulerHeight() + (c.row - list->GetTopIndex()) * list->GetItemHeight() + 2;
        move.SetEventObject(list);
        list->ProcessWindowEvent(move);
        ASSERT_NE(list->GetToolTip(), nullptr) << c.pane << ":" << c.row;
        EXPECT_EQ(list->GetToolTip()->GetTip().ToStdString(), c.tip) << c.pane << ":" << c.row;
    }
    // In a three-way session the middle pane answers for the pair the user works in.
    vdMDIChildFrame* three = Compared(VD_MODE_TEXT_3WAY, {"same\nold\n", "same\nmid\n", "same\nmid\nextra\n"});
    // Gives "none" when the pane has no tip, so a missing tip shows up as a plain text mismatch
    // and not as a null pointer.
    auto middleTip = [three](int row) {
        CListCtrlText3Ex* middle = three->TextView().GetPaneList(2);
        wxMouseEvent move(wxEVT_MOTION);
        move.m_x = 2;
        move.m_y = middle->GetRulerHeight() + (row - middle->GetTopIndex()) * middle->GetItemHeight() + 2;
        middle->ProcessWindowEvent(move);
        return middle->GetToolTip() ? middle->GetToolTip()->GetTip().ToStdString() : std::string("none");
    };
    // Row 1 reads old, mid, mid. After a click in pane 1 the middle pane compares itself with the
    // first file and differs; after a click in pane 3 it compares itself with the third and is
    // identical.
    Click(three->TextView().GetPaneList(1), 0);
    EXPECT_EQ(middleTip(1), "First - Different, Second - Different");
    Click(three->TextView().GetPaneList(3), 0);
    EXPECT_EQ(middleTip(1), "Second - Identical, Third - Identical");
    // The line "extra" is in the third file alone, so the middle pane has a filler on row 2.
    EXPECT_EQ(middleTip(2), "Second - Absent, Third - Present");

    // Over the text itself there is no tip.
    CListCtrlText3Ex* list = f->TextView().GetPaneList(2);
    wxMouseEvent move(wxEVT_MOTION);
    // The widths of the first two columns and 40 pixels more bring the pointer over the text. This
    // pane was given tips in the cases above, so the null expected below means that the old tip
    // was taken away.
    move.m_x = list->GetColumnWidth(0) + list->GetColumnWidth(1) + 40;
    move.m_y = list->GetRulerHeight() + 2;
    list->ProcessWindowEvent(move);
    EXPECT_EQ(list->GetToolTip(), nullptr);
}

} // namespace
