// A real text session with long lines wrapped: a long line takes several rows of its pane, the other pane stands
// level with padding rows, navigation and merges work on the whole line, a narrower pane wraps again, and go-to
// and bookmarks find their line's row under the differences-only and matching-only filters.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PaintedRows.h"
#include "SessionFrameFixture.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/services/AppServices.h"
#include "model/Merge3Mode.h"
#include "session/SessionDetails.h"
#include "support/RecordingPrompt.h"
#include "text/TextModes.h"
#include "textview/BlockBorders.h"
#include "textview/ListRecords.h"
#include "textview/ui/ListCtrlText3Ex.h"
#include "textview/ui/VDScrollBar.h"

namespace {

using Rows = std::vector<std::string>;

// Tests open two texts through Compared or Wrapped, then read the panes back row by row. A row is
// an item of a pane's list, while a line is a 0-based line of the text. With wrapping on, one line
// can own several rows, so LineOfRow and RowOfLine convert between the two. Pane numbers start at
// 1.
class WrappedRowsSession : public SessionFrame {
protected:
    // The installed pointer refers to a member of this fixture. The destructor body runs before
    // members are destroyed, so the pointer is cleared while services_ still exists.
    WrappedRowsSession() { vd::InstallAppServices(&services_); }
    ~WrappedRowsSession() override { vd::InstallAppServices(nullptr); }

    // OnToggleWordWrap flips the state instead of setting it, so this relies on wrapping being off
    // after the compare. The check on WrapsLongLines reports a flip the wrong way. The pump lets
    // the event loop run before a test counts rows.
    vdMDIChildFrame* Wrapped(const std::string& left, const std::string& right)
    {
        vdMDIChildFrame* f = Compared(VD_MODE_TEXT, {left, right});
        f->TextView().OnToggleWordWrap();
        Pump(std::chrono::milliseconds(100));
        EXPECT_TRUE(f->TextView().WrapsLongLines());
        return f;
    }
    // Gives each row's text from the top, including padding rows and the empty line after a final
    // line end, so expected lists must name those too.
    Rows PaneRows(vdMDIChildFrame& f, int pane)
    {
        Rows rows;
        for (int row = 0; row < f.TextView().GetPaneList(pane)->GetItemCount(false); ++row)
            rows.push_back(RowText(f, pane, row));
        return rows;
    }
    // The rows of a pane that show 0-based line `line`, their texts joined.
    std::string JoinedLine(vdMDIChildFrame& f, int pane, int line, int& rows)
    {
        // A padding row reports the line it pads, and its empty text adds nothing. The joined text
        // is therefore the line alone, while the count is the full height the line takes in this
        // pane, padding included.
        std::string text;
        rows = 0;
        for (int row = 0; row < f.TextView().GetPaneList(pane)->GetItemCount(false); ++row)
            if (f.TextView().LineOfRow(pane, row) == line) {
                text += RowText(f, pane, row);
                ++rows;
            }
        return text;
    }
    vd::AppServices services_;
    vdtest::RecordingPrompt yes_{wxID_YES}; // merges are confirmed
};

// LongLine("left", 2) gives "left0 left1 ", with a blank after the last word as well. The running
// number makes each word different, so a row that is lost, repeated or out of order shows in the
// joined text.
std::string LongLine(const char* word, int words)
{
    std::string text;
    for (int i = 0; i < words; ++i)
        text += word + std::to_string(i) + " ";
    return text;
}

TEST_F(WrappedRowsSession, ARowsLineNumberIsTheLineAboveItsFillerRows)
{
    std::string longLine;
    for (int i = 0; i < 40; ++i)
        longLine += "word" + std::to_string(i) + " ";
    // Both texts end in a line end, which adds an empty last line. The right side has six lines:
    // a, the long one, x, y, b and the empty one. The left has four, and two fillers bring it
    // level at six rows.
    const std::string left = "a\n" + longLine + "\nb\n", right = "a\n" + longLine + "\nx\ny\nb\n";
    for (const bool wrap : {false, true}) {
        SCOPED_TRACE(wrap ? "wrapped" : "not wrapped");
        vdMDIChildFrame* f = wrap ? Wrapped(left, right) : Compared(VD_MODE_TEXT, {left, right});
        // The lines stand level: the left pane shows filler rows opposite x and y, which give line 2.
        for (int pane = 1; pane <= 2; ++pane) {
            CListCtrlText3Ex* list = f->TextView().GetPaneList(pane);
            const int rows = list->GetItemCount(false);
            if (wrap)
                EXPECT_GT(rows, 6) << "the long line takes several rows";
            else
                EXPECT_EQ(rows, 6);
            for (int row = 0; row < rows; ++row) {
                // The expected number depends on the row's text and not on the pane, so b gives 5
                // on the left too, where it is the third line of its text. The final 2 covers the
                // long line's rows as well as the fillers below them.
                const std::string text = RowText(*f, pane, row);
                // The last row is the empty line after the last line end.
                const int expected = row == rows - 1 ? 6
                                     : text == "a"   ? 1
                                     : text == "x"   ? 3
                                     : text == "y"   ? 4
                                     : text == "b"   ? 5
                                                     : 2;
                // The variable goes in as the row and comes back as the line number. The pane
                // argument is 0-based here, unlike in GetPaneList and RowText.
                int number = row;
                list->CorrectLineNumber3Mode(static_cast<unsigned char>(pane - 1), number);
                EXPECT_EQ(number, expected) << "pane " << pane << ", row " << row << " \"" << text << "\"";
            }
        }
    }
}

TEST_F(WrappedRowsSession, ALongLineTakesSeveralRowsAndThePanesStayLevel)
{
    // Sixty words against six make the two sides differ in height, so the right pane needs padding
    // to stay level.
    const std::string longLeft = LongLine("left", 60), longRight = LongLine("right", 6);
    vdMDIChildFrame* f = Wrapped("first\n" + longLeft + "\nsame\n", "first\n" + longRight + "\nsame\n");
    Screenshot("wrapped-rows");
    CListCtrlText3Ex* left = f->TextView().GetPaneList(1);
    CListCtrlText3Ex* right = f->TextView().GetPaneList(2);
    ASSERT_EQ(left->GetItemCount(false), right->GetItemCount(false));

    int leftRows = 0, rightRows = 0;
    EXPECT_EQ(JoinedLine(*f, 1, 1, leftRows), longLeft) << "the rows of the line give the line back whole";
    EXPECT_EQ(JoinedLine(*f, 2, 1, rightRows), longRight);
    EXPECT_GE(leftRows, 3);
    EXPECT_EQ(rightRows, leftRows) << "padding rows keep the short side as tall as the long one";

    // No row is wider than the pane's text column.
    const int column = left->GetColumnWidth(2);
    // The line "first" takes row 0, so the long line's rows begin at row 1 in this pane.
    for (int row = 0; row < leftRows; ++row) {
        const std::string text = RowText(*f, 1, 1 + row);
        const std::wstring wide = wxString::FromUTF8(text).ToStdWstring();
        EXPECT_LE(left->GetStringWidth(wide.c_str()), column) << "row " << row + 1;
    }

    // The line after the long one stands on the same row in both panes, numbered as its line.
    const int after = f->TextView().RowOfLine(1, 2);
    // If the long line takes 5 rows, it fills rows 1 to 5 and "same" stands on row 6, which is 1 +
    // 5.
    EXPECT_EQ(after, 1 + leftRows);
    EXPECT_EQ(f->TextView().RowOfLine(2, 2), after);
    EXPECT_EQ(RowText(*f, 1, after), "same");
    EXPECT_EQ(RowText(*f, 2, after), "same");

    // Switching wrapping off gives one row per line again, and on again the same rows.
    f->TextView().OnToggleWordWrap();
    Pump(std::chrono::milliseconds(50));
    // Without wrapping neither side needs padding, so four lines give four rows. The last one is
    // the empty line after the final line end.
    EXPECT_EQ(PaneRows(*f, 1), (Rows{"first", longLeft, "same", ""}));
    f->TextView().OnToggleWordWrap();
    Pump(std::chrono::milliseconds(50));
    // Below the row of "same" there is one more, for the empty last line. With "same" on row 6 the
    // rows run from 0 to 7, which makes 8 items, or 6 + 2.
    EXPECT_EQ(left->GetItemCount(false), after + 2);
}

TEST_F(WrappedRowsSession, EveryRowOfASelectedLinePaintsAsTheActiveLine)
{
    const std::string longLine = LongLine("same", 50);
    vdMDIChildFrame* f = Wrapped("a\n" + longLine + "\nz\n", "a\n" + longLine + "\nz\n");
    CListCtrlText3Ex* list = f->TextView().GetPaneList(1);
    // The long line owns the rows from first up to, but not including, after. The loops below use
    // the same half-open range.
    const int first = f->TextView().RowOfLine(1, 1), after = f->TextView().RowOfLine(1, 2);
    ASSERT_GE(after - first, 3) << "the long line takes three rows at least";
    const auto& t = painted::Colours().textCompare;
    const wxColour active = kortaThemes::wxCol(t.activeLine.bg_), match = kortaThemes::wxCol(t.matchText.bg_);
    // If the theme gave both grounds one colour, unselected matching rows would count as lit and
    // the comparisons below would tell nothing.
    ASSERT_NE(active, match);
    // The ground of each row, right of any text, above the glyphs.
    auto grounds = [&](int selected) {
        // Selections add up in a list, so the one left by the previous call has to go before the
        // next row is selected.
        list->deselect_and_unfocus_all_items();
        list->SetItemState(selected, LVIS_SELECTED, LVIS_SELECTED, 0);
        // The sample point is worked out from the row number alone, which holds while the list
        // stands at its top. With rows 16 high and a ruler of 20, row 3 is sampled at y = 3 * 16 +
        // 20 + 1 = 69.
        const wxImage image = painted::Paint(list);
        std::vector<bool> lit;
        for (int row = 0; row <= after; ++row)
            lit.push_back(painted::Pixel(image, list->GetClientSize().GetWidth() - 4,
                                         row * list->GetItemHeight() + list->GetRulerHeight() + 1) == active);
        return lit;
    };
    // The vector covers the rows from 0 to after, both included, so the neighbours above and below
    // the long line are checked to stay unlit.
    std::vector<bool> wholeLine(static_cast<std::size_t>(after + 1), false);
    for (int row = first; row < after; ++row)
        wholeLine[static_cast<std::size_t>(row)] = true;
    EXPECT_EQ(grounds(first), wholeLine) << "the line's first row selected";
    std::vector<bool> onlyRowZero(static_cast<std::size_t>(after + 1), false);
    onlyRowZero[0] = true;
    EXPECT_EQ(grounds(0), onlyRowZero) << "another line selected";
    // Spreading the selection over the line happens from its first row. Selecting a later row
    // lights that row and leaves the rest of the line alone.
    std::vector<bool> secondRowAlone(static_cast<std::size_t>(after + 1), false);
    secondRowAlone[static_cast<std::size_t>(first + 1)] = true;
    EXPECT_EQ(grounds(first + 1), secondRowAlone) << "a continuation row selected alone";
}

TEST_F(WrappedRowsSession, NavigationAndMergeWorkOnTheWholeLine)
{
    const std::string longLeft = LongLine("merged", 50);
    vdMDIChildFrame* f = Wrapped("a\n" + longLeft + "\nz\n", "a\nshort\nz\n");
    CTextModes& tm = *f->GetTextModes();
    tm.SwitchPanes(1);
    tm.OnGoNext(false, false, false);
    EXPECT_EQ(f->TextView().LineOfRow(1, static_cast<int>(f->TextView().GetPaneList(1)->GetFirstSelectedItem())), 1)
        << "the next difference selects the long line's first row";

    EXPECT_TRUE(f->IsMergeEnabled(true, 0));
    tm.MergeLeftToRight(VD_MERGE_REPLACE, 0, {}, 0, 0, 0);
    // The merge changes the right text and a new result follows. Rows read before that result is
    // in would still describe the old text.
    ASSERT_TRUE(WaitForResult(*f));

    Pump(std::chrono::milliseconds(50));
    int leftRows = 0, rightRows = 0;
    EXPECT_EQ(JoinedLine(*f, 2, 1, rightRows), longLeft) << "the whole line was merged, not one row of it";
    EXPECT_EQ(JoinedLine(*f, 1, 1, leftRows), longLeft);
    // Both sides now hold the same long text, so they wrap to the same height with no padding
    // needed.
    EXPECT_EQ(rightRows, leftRows);
    // The row of "z" is looked up again because its place depends on how many rows the merged line
    // takes.
    EXPECT_EQ(RowText(*f, 2, f->TextView().RowOfLine(2, 2)), "z");
}

TEST_F(WrappedRowsSession, ANarrowerPaneWrapsAgain)
{
    const std::string longLeft = LongLine("wide", 40);
    vdMDIChildFrame* f = Wrapped("x\n" + longLeft + "\n", "x\n" + longLeft + "\n");
    int before = 0;
    // The joined text is not needed here; the call serves to count the line's rows at the first
    // width.
    JoinedLine(*f, 1, 1, before);
    // The pump after the resize lets the size events be handled and the lines be split again for
    // the new width before rows are counted.
    top_->SetSize(wxSize(600, 700));
    Pump(std::chrono::milliseconds(300));
    int after = 0;
    EXPECT_EQ(JoinedLine(*f, 1, 1, after), longLeft);
    EXPECT_GT(after, before);
    EXPECT_EQ(f->TextView().GetPaneList(1)->GetItemCount(false), f->TextView().GetPaneList(2)->GetItemCount(false));
}

// Counting starts at 1, so NumberedRun("c", 2) gives "c1\nc2\n". The names are distinct, which
// keeps each line matched to its own partner.
std::string NumberedRun(const char* prefix, int count)
{
    std::string text;
    for (int i = 1; i <= count; ++i)
        text += prefix + std::to_string(i) + "\n";
    return text;
}

TEST_F(WrappedRowsSession, InRelationLinesModeTheBlockFrameAndTheWheelFollowTheRows)
{
    // Ten long lines on the left stand for two short ones on the right; each side lists only its own rows.
    std::string block;
    // The line's number goes into each of its words, as in "left3-7 ", so no two lines of the
    // block are alike.
    for (int i = 0; i < 10; ++i)
        block += LongLine(("left" + std::to_string(i) + "-").c_str(), 30) + "\n";
    vdMDIChildFrame* f = Compared(VD_MODE_TEXT,
                                  {NumberedRun("c", 40) + block + NumberedRun("d", 80),
                                   NumberedRun("c", 40) + "right 1\nright 2\n" + NumberedRun("d", 80)},
                                  true);
    f->TextView().OnToggleWordWrap();
    Pump(std::chrono::milliseconds(100));
    ASSERT_TRUE(f->TextView().WrapsLongLines());
    Screenshot("wrapped-relation-lines");
    CListCtrlText3Ex* left = f->TextView().GetPaneList(1);
    CListCtrlText3Ex* right = f->TextView().GetPaneList(2);
    const int blockTop = f->TextView().RowOfLine(1, 40), afterBlock = f->TextView().RowOfLine(1, 50);
    ASSERT_GT(afterBlock - blockTop, 20) << "the ten long lines wrap";
    ASSERT_EQ(f->TextView().RowOfLine(2, 42), 42) << "the short lines take a row each";

    // The block's frame spans the long lines' rows on the left and the two rows on the right.
    const vd::stTextPaneState* state = f->TextView().GetPaneState();
    ASSERT_NE(state, nullptr);
    // The row height is handed in by the test, so the borders come back in multiples of 16
    // whatever height the list itself uses.
    const int h = 16;
    int number = 1;
    stChangeInfoTemp ci;
    ASSERT_TRUE(vd::GetBlocksBorders(*state, state->result12, 0, number, ci, 0, 0, h));
    // The top edge is the first pixel of the block's first row, and the bottom edge is the last
    // pixel before the next row. On the right that is 40 * 16 = 640 to 42 * 16 - 1 = 671.
    EXPECT_EQ(ci.From0, blockTop * h);
    EXPECT_EQ(ci.To0, afterBlock * h - 1);
    EXPECT_EQ(ci.From1, 40 * h);
    EXPECT_EQ(ci.To1, 42 * h - 1);

    // The wheel walks pane 1 down through the block: pane 2 never moves up, and once past the block the
    // first lines after it stand level.
    for (int step = 0; step < 60 && left->GetTopIndex() < afterBlock + 20; ++step) {
        const int before = right->GetTopIndex();
        Wheel(left, -1);
        Pump();
        ASSERT_GE(right->GetTopIndex(), before) << "step " << step;
    }
    // The loop also stops after 60 steps, so a wheel that no longer moves the pane fails here
    // instead of running on without end.
    ASSERT_GE(left->GetTopIndex(), afterBlock + 20);
    // The left block is taller than the right one by afterBlock - 42 rows. If afterBlock is 90, a
    // left top row of 110 has to face row 62 on the right, since both are 20 rows past the block.
    EXPECT_EQ(left->GetTopIndex() - right->GetTopIndex(), afterBlock - 42)
        << "the rows after the block stand level";
}

TEST_F(WrappedRowsSession, GoToAndBookmarksFindTheirLinesRowUnderAFilter)
{
    const std::string alpha = LongLine("alpha", 30), gamma = LongLine("gamma", 30);
    vdMDIChildFrame* f = Wrapped("same one\n" + alpha + "\nsame three\nchanged four\n" + gamma + "\nsame six\n",
                                 "same one\nALPHA\nsame three\nCHANGED four\nGAMMA\nsame six\n");
    CTextModes& tm = *f->GetTextModes();
    CListCtrlText3Ex* left = f->TextView().GetPaneList(1);
    struct Case {
        int filter; // 1 differences only, 2 matching lines only
        // Lines count from 1 here, as go-to and bookmarks take them, unlike the 0-based lines of
        // RowOfLine.
        unsigned line;
        bool bookmark; // reached through a bookmark, else through go-to
        // An empty text stands for a long line. Its first row depends on the pane's width, so the
        // expected text is cut from the whole line to the length of the row found.
        std::string row; // the text of the row selected
    } cases[] = {
        {1, 2, false, ""}, {1, 4, false, "changed four"}, {1, 5, true, ""}, {1, 4, true, "changed four"},
        {2, 3, false, "same three"}, {2, 6, true, "same six"}, {2, 1, false, "same one"},
    };
    for (const Case& c : cases) {
        // A change of filter brings a new result, and the rows have to be rebuilt from it before a
        // line can be looked up.
        f->ShowTextLines(c.filter);
        ASSERT_TRUE(WaitForResult(*f));
        Pump(std::chrono::milliseconds(50));
        ASSERT_EQ(f->GetSessionDetails()->GetTextShowMode(), c.filter);
        tm.SwitchPanes(1);
        if (c.bookmark)
            EXPECT_EQ(tm.ShowBookmark(f->GetSessionDetails()->GetFileName(1), c.line, 1, 1), CTextModes::kBookmarkShown);
        else
            EXPECT_TRUE(f->GoToLine(c.line, 1));
        Pump(std::chrono::milliseconds(30));
        const int row = static_cast<int>(left->GetFirstSelectedItem());
        // This has to hold before the row is used to read a text, so a lookup that selected
        // nothing stops the test here.
        ASSERT_GE(row, 0) << "line " << c.line;
        // A long line is found on its first row: the only one that starts as the line does.
        const std::string expected = !c.row.empty() ? c.row : (c.line == 2 ? alpha : gamma).substr(0, RowText(*f, 1, row).size());
        EXPECT_EQ(RowText(*f, 1, row), expected) << "filter " << c.filter << ", line " << c.line;
    }
}

TEST_F(WrappedRowsSession, WithoutTheMemoryForItsRowsWrappingTurnsOffWithTheNoticeWhoeverAskedTheSplit)
{
    const std::string notice = "Out of virtual memory!\n Veldane is not able to split this file into wrapped blocks.";
    vdMDIChildFrame* f = Wrapped("first\n" + LongLine("left", 60) + "\n", "first\n" + LongLine("right", 6) + "\n");
    // The check is replaced after Wrapped has returned, so the first split goes through and later
    // ones are refused, whatever size they ask for.
    f->TextView().SetWrapMemoryCheck([](long long) { return false; });
    // The compare splits while wrapping is on; then, wrapping off, the user turns it on again.
    struct Case {
        const char* name;
        std::function<void()> split;
    } cases[] = {
        {"the compare shows its result",
         [&] {
             f->Compare(0);
             EXPECT_TRUE(WaitForResult(*f));
         }},
        {"the user turns wrapping on", [&] { f->TextView().OnToggleWordWrap(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so the count of one below belongs to this split alone.
        yes_.messages.clear();
        c.split();
        Pump(std::chrono::milliseconds(100));
        ASSERT_EQ(yes_.messages.size(), 1u) << "one notice";
        EXPECT_EQ(wxString(yes_.messages[0]), wxString(notice));
        EXPECT_FALSE(f->TextView().WrapsLongLines());
        // The view and the session details each hold the setting, and both have to be off after a
        // refusal.
        EXPECT_FALSE(f->GetSessionDetails()->m_bWrapLongLines);
        // The three rows are "first", the long line and the empty line after the last line end.
        EXPECT_EQ(f->TextView().GetPaneList(1)->GetItemCount(false), 3) << "one row per line again";
    }
}

TEST_F(WrappedRowsSession, APressWhileLinesWrapPutsTheLineDetailBarBackToItsStart)
{
    vdMDIChildFrame* f = Compared(VD_MODE_TEXT, {"first\n" + LongLine("left", 60) + "\n", "first\n" + LongLine("right", 60) + "\n"});
    VDScrollBar* bar = f->TextView().m_pScrollB;
    ASSERT_NE(bar, nullptr);
    // The bar must reach beyond 20, or the position set next could be cut down and the later
    // comparison with 20 would fail.
    ASSERT_GT(bar->GetRange(), 20);
    bar->SetThumbPosition(20);
    // Two toggles bring the view back to unwrapped, and the given step runs between them, while
    // lines are wrapped.
    auto toggleTwice = [f](const std::function<void()>& between) {
        f->TextView().OnToggleWordWrap();
        Pump(std::chrono::milliseconds(50));
        between();
        f->TextView().OnToggleWordWrap();
        Pump(std::chrono::milliseconds(50));
    };
    toggleTwice([] {});
    EXPECT_EQ(bar->GetThumbPosition(), 20) << "wrapping alone leaves the bar where the user put it";
    toggleTwice([f] {
        CListCtrlText3Ex* list = f->TextView().GetPaneList(1);
        // Both halves of the click are handled at once by the list itself. The point lies two
        // pixels under the ruler, which is on the top row shown.
        for (wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP}) {
            wxMouseEvent press(type);
            press.m_x = 120;
            press.m_y = list->GetRulerHeight() + 2;
            list->ProcessWindowEvent(press);
        }
    });
    EXPECT_EQ(bar->GetThumbPosition(), 0);
}

} // namespace
