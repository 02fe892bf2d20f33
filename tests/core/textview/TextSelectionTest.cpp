// The caret and character selection of a text pane: word and line spans, presses and drags over rows, the
// cursor keys with the remembered column, wrapped rows, the selected text, and the rows of a real compare.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "support/ComparedTextPair.h"
#include "textview/RowStates.h"
#include "textview/TextRow.h"
#include "textview/TextSelection.h"

using namespace vd;

namespace {

// Rows given by hand: each names its line and the part of the line it shows.
class TableRows : public SelectionRows {
public:
    struct Shown {
        int line;
        const char* text;      // the whole line; nullptr for a filler row
        int rowStart = 0;
        int rowEnd = -1;       // -1: the line's end
        bool lastRow = true;
    };
    explicit TableRows(std::vector<Shown> rows, int page = 3) : m_rows(std::move(rows)), m_page(page) {}
    int RowCount() const override { return static_cast<int>(m_rows.size()); }
    int PageRows() const override { return m_page; }
    int TabLength() const override { return 4; }
    bool Row(int row, stSelectionRow& out) const override
    {
        if (row < 0 || row >= RowCount())
            return false;
        const Shown& r = m_rows[static_cast<std::size_t>(row)];
        out = stSelectionRow{};
        out.line = r.line;
        if (!r.text)
            return true;
        out.realLine = static_cast<unsigned>(r.line + 1);
        out.text = r.text;
        out.terminator = "\r\n";
        out.rowStart = r.rowStart;
        out.rowEnd = r.rowEnd < 0 ? CharCount(out.text) : r.rowEnd;
        out.lastRow = r.lastRow;
        return true;
    }

private:
    std::vector<Shown> m_rows;
    int m_page;
};

struct Caret {
    int row, pos;
    bool operator==(const Caret&) const = default;
};

Caret CaretOf(const korta_util::CWordSelection& ws) { return {ws.nCursorLine, ws.nCursorPos}; }

std::ostream& operator<<(std::ostream& o, const Caret& c) { return o << "(" << c.row << "," << c.pos << ")"; }

} // namespace

TEST(TextSelection, WordAndLineSpans)
{
    struct Case {
        const char* name;
        const char* line;
        int pos, mode, first, last;
    } cases[] = {
        {"a word holding _ and = between a space and a semicolon", "int a_b=c; x", 6, SPAN_WORD, 4, 9},
        {"a word at the very start", "word rest", 2, SPAN_WORD, 0, 4},
        {"a space between words selects nothing", "ab cd", 2, SPAN_WORD, 2, 2},
        {"the line's last word keeps its last character", "ab cd", 4, SPAN_WORD, 3, 5},
        {"past the end takes the last word", "ab cd", 9, SPAN_WORD, 3, 5},
        {"characters of several bytes count once", "gr\xC3\xB6\xC3\x9F" "e x", 1, SPAN_WORD, 0, 5},
        {"brackets and quotes end words", "f(\"arg\")", 4, SPAN_WORD, 3, 6},
        {"an empty line", "", 0, SPAN_WORD, 0, 0},
        {"the whole line", "abc def", 5, SPAN_LINE, 0, 7},
        {"no span is the point itself", "abc", 2, SPAN_NONE, 2, 2},
    };
    for (const Case& c : cases) {
        int first = -1, last = -1;
        SpanAt(c.line, c.pos, c.mode, first, last);
        EXPECT_EQ(first, c.first) << c.name;
        EXPECT_EQ(last, c.last) << c.name;
    }
}

TEST(TextSelection, DragsOverRowsAndTheSelectedText)
{
    TableRows rows({{0, "alpha beta"}, {1, nullptr}, {2, "gamma"}, {3, "delta epsilon"}});
    korta_util::CWordSelection ws;
    CTextSelection sel(ws, rows);

    sel.Press(3, 5);
    EXPECT_EQ(sel.SelectedText(), "") << "a press selects nothing";
    EXPECT_FALSE(sel.Contains(3, 5)) << "an empty selection holds no character";
    // Dragging upwards: the anchor stays at the press, the caret follows the pointer.
    sel.Extend(0, 6);
    EXPECT_EQ(CaretOf(ws), (Caret{0, 6}));
    EXPECT_EQ(ws.nStartLine, 0);
    EXPECT_EQ(ws.nStartPos, 6);
    EXPECT_EQ(ws.nEndLine, 3);
    EXPECT_EQ(ws.nEndPos, 5);
    EXPECT_EQ(sel.SelectedText(), "beta\r\ngamma\r\ndelta") << "the filler row adds nothing";
    EXPECT_TRUE(ws.sSelected.empty()) << "the one-line text is kept only for a selection within a line";
    EXPECT_TRUE(sel.Contains(2, 0));
    EXPECT_TRUE(sel.Contains(3, 5));
    EXPECT_FALSE(sel.Contains(3, 6));
    EXPECT_FALSE(sel.Contains(0, 5));

    // A drag past the end of a line stops at its end; a drag to the next line's start takes the terminator.
    sel.Press(0, 6);
    sel.Extend(0, 40);
    EXPECT_EQ(CaretOf(ws), (Caret{0, 10}));
    EXPECT_EQ(ws.sSelected, "beta");
    EXPECT_EQ(ws.nSelectedLength, 4);
    sel.Extend(2, 0);
    EXPECT_EQ(sel.SelectedText(), "beta\r\n");

    // A press with a span selects the word; extending keeps the word's start as the anchor.
    sel.Press(3, 8, SPAN_WORD);
    EXPECT_EQ(sel.SelectedText(), "epsilon");
    EXPECT_EQ(CaretOf(ws), (Caret{3, 13}));
    sel.SelectAll();
    EXPECT_EQ(sel.SelectedText(), "alpha beta\r\ngamma\r\ndelta epsilon");
    EXPECT_EQ(CaretOf(ws), (Caret{3, 13}));
}

TEST(TextSelection, CursorKeys)
{
    // A tab widens to the next stop of 4: "\tx" shows x in column 4.
    TableRows rows({{0, "abcdefgh"}, {1, "ab"}, {2, "\tx yz"}, {3, "0123456789"}, {4, ""}, {5, "last line"}}, 2);
    struct Case {
        const char* name;
        Caret from;
        std::vector<std::pair<bool, unsigned>> keys; // (horizontal, code)
        bool shift;
        Caret caret;
        Caret start, end;
    } cases[] = {
        {"right", {0, 2}, {{true, ROW_DOWN}}, false, {0, 3}, {0, 3}, {0, 3}},
        {"shift+right at the end keeps the end at the line's length", {1, 2}, {{true, ROW_DOWN}}, true, {1, 2}, {1, 2}, {1, 2}},
        {"left at the start stays", {0, 0}, {{true, ROW_UP}}, false, {0, 0}, {0, 0}, {0, 0}},
        {"shift+home selects to the line's start", {0, 5}, {{true, ROW_HOME}}, true, {0, 0}, {0, 0}, {0, 5}},
        {"shift+end selects to the line's end", {3, 4}, {{true, ROW_END}}, true, {3, 10}, {3, 4}, {3, 10}},
        {"down through a short line comes back to the column", {0, 6}, {{false, ROW_DOWN}, {false, ROW_DOWN}, {false, ROW_DOWN}}, false, {3, 6}, {3, 6}, {3, 6}},
        {"shift+down keeps the anchor", {0, 6}, {{false, ROW_DOWN}}, true, {1, 2}, {0, 6}, {1, 2}},
        {"a tab takes its columns", {3, 5}, {{false, ROW_UP}}, false, {2, 2}, {2, 2}, {2, 2}},
        {"shift+up from the top row stays on it", {0, 3}, {{false, ROW_UP}}, true, {0, 3}, {0, 3}, {0, 3}},
        {"page down from the last page stays on the last row", {4, 0}, {{false, ROW_PAGE_DOWN}}, false, {5, 0}, {5, 0}, {5, 0}},
        {"shift+page up", {5, 4}, {{false, ROW_PAGE_UP}}, true, {3, 4}, {3, 4}, {5, 4}},
        {"control+end: the end of the last line", {1, 1}, {{false, ROW_END}}, true, {5, 9}, {1, 1}, {5, 9}},
        {"control+home: the first row", {3, 2}, {{false, ROW_HOME}}, false, {0, 2}, {0, 2}, {0, 2}},
        {"control+end without shift: the start of the last row", {3, 6}, {{false, ROW_END}}, false, {5, 0}, {5, 0}, {5, 0}},
        {"up after control+end comes back to the column", {3, 6}, {{false, ROW_END}, {false, ROW_UP}, {false, ROW_UP}}, false, {3, 6}, {3, 6}, {3, 6}},
        {"codes 4 and 5 move nothing either way", {3, 4}, {{true, 4}, {true, 5}, {false, 4}, {false, 5}}, false, {3, 4}, {3, 4}, {3, 4}},
        {"a key without shift collapses a selection", {0, 1}, {{true, ROW_END}, {false, ROW_DOWN}}, false, {1, 2}, {1, 2}, {1, 2}},
    };
    for (const Case& c : cases) {
        korta_util::CWordSelection ws;
        CTextSelection sel(ws, rows);
        sel.Press(c.from.row, c.from.pos);
        for (const auto& [horizontal, code] : c.keys)
            sel.Move(horizontal, code, c.shift);
        EXPECT_EQ(CaretOf(ws), c.caret) << c.name;
        EXPECT_EQ((Caret{ws.nStartLine, ws.nStartPos}), c.start) << c.name;
        EXPECT_EQ((Caret{ws.nEndLine, ws.nEndPos}), c.end) << c.name;
    }
}

// Letters with combining marks, emoji with a skin tone or joined into one, and flags are each one grapheme of
// several code points: the caret steps over them whole, and a press or a column inside one puts it before.
TEST(TextSelection, TheCaretStandsBetweenGraphemesOnly)
{
    // x, e + acute accent, thumbs up + skin tone, man ZWJ woman, a French flag, y: graphemes start at code
    // points 0, 1, 3, 5, 8, 10, 11 (the end).
    const char* line = "x" "e\xCC\x81" "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD" "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9"
                       "\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7" "y";
    TableRows rows({{0, line}, {1, "ab\xCC\x81" "c"}});
    const std::vector<int> starts = {0, 1, 3, 5, 8, 10, 11};
    korta_util::CWordSelection ws;
    CTextSelection sel(ws, rows);
    sel.Press(0, 0);
    for (std::size_t g = 1; g < starts.size(); ++g) {
        sel.Move(true, ROW_DOWN, false);
        EXPECT_EQ(CaretOf(ws), (Caret{0, starts[g]})) << "right to grapheme " << g;
    }
    for (std::size_t g = starts.size() - 1; g-- > 0;) {
        sel.Move(true, ROW_UP, false);
        EXPECT_EQ(CaretOf(ws), (Caret{0, starts[g]})) << "left to grapheme " << g;
    }
    for (const auto& [press, caret] : std::vector<std::pair<int, int>>{{2, 1}, {4, 3}, {6, 5}, {7, 5}, {9, 8}}) {
        sel.Press(0, press);
        EXPECT_EQ(CaretOf(ws), (Caret{0, caret})) << "a press at " << press;
    }
    // Shift+Right from inside a grapheme selects it whole.
    sel.Press(0, 6);
    sel.Move(true, ROW_DOWN, true);
    EXPECT_EQ((Caret{ws.nStartLine, ws.nStartPos}), (Caret{0, 5}));
    EXPECT_EQ((Caret{ws.nEndLine, ws.nEndPos}), (Caret{0, 8}));
    // Down from after the accented letter keeps the column, which falls after b's accent in the next line.
    sel.Press(0, 3);
    sel.Move(false, ROW_DOWN, false);
    EXPECT_EQ(CaretOf(ws), (Caret{1, 3}));
}

TEST(TextSelection, WrappedRowsShareTheirLinesPositions)
{
    // "one two three four" wrapped after "one tw" and "o three ".
    const char* line = "one two three four";
    TableRows rows({{0, "first"},
                    {1, line, 0, 6, false},
                    {1, line, 6, 14, false},
                    {1, line, 14, -1, true},
                    {2, "after"}});
    korta_util::CWordSelection ws;
    CTextSelection sel(ws, rows);

    // The caret steps from a row's end into the next row of the line.
    sel.Press(1, 5);
    sel.Move(true, ROW_DOWN, false);
    EXPECT_EQ(CaretOf(ws), (Caret{2, 6}));
    sel.Move(true, ROW_UP, true);
    EXPECT_EQ(CaretOf(ws), (Caret{1, 5}));
    EXPECT_EQ(sel.SelectedText(), "w");
    // Home goes to the line's start, on the line's first row.
    sel.Press(3, 16);
    sel.Move(true, ROW_HOME, true);
    EXPECT_EQ(CaretOf(ws), (Caret{1, 0}));
    EXPECT_EQ(sel.SelectedText(), "one two three fo");

    // A word cut by the wrap spreads over both rows.
    int before = 0, after = 0;
    GetLinesBeforeAfter(rows, 2, SPAN_WORD, 4, 7, before, after);
    EXPECT_EQ(before, 1);
    EXPECT_EQ(after, 0);
    sel.Press(2, 6, SPAN_WORD);
    EXPECT_EQ(sel.SelectedText(), "two");
    EXPECT_EQ(ws.nStartLine, 1);
    EXPECT_EQ(ws.nStartPos, 4);
    EXPECT_EQ(ws.nEndLine, 2);
    EXPECT_EQ(ws.nEndPos, 7);
    // A line press on a middle row takes every row of the line.
    before = after = 0;
    GetLinesBeforeAfter(rows, 2, SPAN_LINE, 0, 18, before, after);
    EXPECT_EQ(before, 1);
    EXPECT_EQ(after, 1);
    sel.Press(2, 9, SPAN_LINE);
    EXPECT_EQ(sel.SelectedText(), line);
    EXPECT_EQ(ws.nStartLine, 1);
    EXPECT_EQ(ws.nEndLine, 3);
    // Down keeps the column within the row: from column 2 of the first row to column 2 of the second.
    sel.Press(1, 2);
    sel.Move(false, ROW_DOWN, false);
    EXPECT_EQ(CaretOf(ws), (Caret{2, 8}));
}

TEST(TextSelection, RowsOfARealCompare)
{
    ComparedTextPair pair("alpha\r\nbravo\r\ncharlie\r\n", "alpha\r\nnew\r\nbravo\r\ncharlie\r\n");
    ASSERT_TRUE(pair.compared);
    stTextPaneState s;
    s.mtw = &pair.session.front;
    s.file1 = s.file2 = true;
    CPaneSelectionRows left(s, 1, 4, 10);
    stSelectionRow r;
    ASSERT_TRUE(left.Row(0, r));
    EXPECT_EQ(r.text, "alpha");
    EXPECT_EQ(r.terminator, "\r\n");
    EXPECT_EQ(r.rowEnd, 5);
    ASSERT_TRUE(left.Row(1, r)) << "the filler row opposite the new line";
    EXPECT_EQ(r.realLine, 0u);
    EXPECT_TRUE(r.text.empty());
    EXPECT_FALSE(left.Row(4, r)) << "past the rows";

    korta_util::CWordSelection ws;
    CTextSelection sel(ws, left);
    sel.Press(0, 2);
    sel.Extend(3, 4);
    EXPECT_EQ(sel.SelectedText(), "pha\r\nbravo\r\nchar");
    EXPECT_EQ(ws.nRealLineNum, 3) << "the caret's line in the file";
    EXPECT_EQ(ws.nLineLength, 7);
}
