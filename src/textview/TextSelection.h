// The caret and the character selection of a text pane: a press places the caret, a drag or Shift moves it while
// the anchor stays, the cursor keys step it, a double or triple click takes a word or the line, and the selected
// text is read back from the file's lines. Rows are list rows; positions count the characters of the row's line,
// so the rows of a wrapped line share that line's positions.
#pragma once

#include <string>
#include <string_view>

#include "model/LineGraphemes.h"
#include "model/LineHelpers.h"

namespace vd {

struct stTextPaneState;
class CDisplayLine;

// A list row as the selection reads it.
struct stSelectionRow {
    int line = -1;                // 0-based line the row shows, -1 for a row that stands for no line of the file
    unsigned realLine = 0;        // 1-based line in the file
    std::string_view text;        // the whole line's UTF-8 text, terminator excluded
    std::string_view terminator;  // the line's terminator as the file has it
    int rowStart = 0, rowEnd = 0; // the line's characters the row shows, [rowStart, rowEnd)
    bool lastRow = true;          // the row shows the end of its line
};

class SelectionRows {
public:
    virtual ~SelectionRows() = default;
    virtual int RowCount() const = 0;
    virtual int PageRows() const = 0;
    virtual int TabLength() const = 0;
    // Row `row`, 0 .. RowCount() - 1; false outside.
    virtual bool Row(int row, stSelectionRow& out) const = 0;
};

// The rows of a pane as its list shows them from the session's compare data, wrapped rows included.
class CPaneSelectionRows : public SelectionRows {
public:
    CPaneSelectionRows(const stTextPaneState& state, int pane, int rowCount, int pageRows)
        : m_state(state), m_pane(pane), m_rowCount(rowCount), m_pageRows(pageRows)
    {
    }
    int RowCount() const override { return m_rowCount; }
    int PageRows() const override { return m_pageRows; }
    int TabLength() const override;
    bool Row(int row, stSelectionRow& out) const override;

private:
    const stTextPaneState& m_state;
    int m_pane;
    int m_rowCount;
    int m_pageRows;
};

// Filler rows stand for no line of the file: a selection from row `first` at `start` to row `last` at `end` that
// ends on one ends on the nearest line inside it (from its start, or to its end). False when no line is left.
bool ClampSelectionToLines(const SelectionRows& rows, int& first, int& last, int& start, int& end);

// Characters of UTF-8 text as the panes count them: one per code point, one per byte that starts no valid sequence.
int CharCount(std::string_view utf8);
// The byte where character `index` starts; the text's size for an index at or past its end.
std::size_t ByteOfChar(std::string_view utf8, int index);

// What a press selects besides placing the caret: nothing, the whole line (triple click), the word (double click).
enum SelectionSpan { SPAN_NONE = 0, SPAN_LINE = 1, SPAN_WORD = 2 };
// Tab, space and the punctuation that ends a word; '=', '_' and '`' belong to words.
bool IsWordSeparator(unsigned codePoint);
// The characters [first, last) that a word or line press at `pos` selects in a line (terminator excluded). A press
// on a separator selects nothing there; a press past the end takes the word the line ends with.
void SpanAt(std::string_view line, int pos, int spanMode, int& first, int& last);

// The rows before and after `row` that show the same line; in word mode only those holding part of the word
// [firstPos, lastPos). Added to the counters.
void GetLinesBeforeAfter(const SelectionRows& rows, int row, int spanMode, int firstPos, int lastPos, int& before,
                      int& after);

// Moves of the cursor keys, the list's row move codes: 0 left or up, 1 right or down, 2 page up, 3 page down,
// 6 line start or first row, 7 line end or last row.
class CTextSelection {
public:
    CTextSelection(korta_util::CWordSelection& ws, const SelectionRows& rows) : m_ws(ws), m_rows(rows) {}

    // A press at (row, pos): a new caret and anchor, or with a span mode the word or line there selected.
    void Press(int row, int pos, int spanMode = SPAN_NONE);
    // The caret goes to (row, pos) and the selection runs from the anchor to it; a press when there is no anchor.
    void Extend(int row, int pos);
    // A cursor key. Horizontal moves step characters, vertical ones rows, keeping the column the caret had;
    // with `extend` the anchor stays, otherwise the selection collapses onto the caret.
    void Move(bool horizontal, unsigned code, bool extend);
    // From the start of the first row to the end of the last.
    void SelectAll();
    // Whether (row, pos) lies inside a selection that is not empty.
    bool Contains(int row, int pos) const;
    // The selected characters with the file's own terminators between lines; rows without a line add nothing.
    std::string SelectedText() const;
    // The caret's display column within its row (tabs widened); -1 without a caret row.
    int CaretColumn() const;

private:
    // Places the caret on the row that shows `pos` of its line; the anchor follows unless kept.
    void SetCaret(int row, int pos, bool keepAnchor);
    void UpdateBorders();
    // The row among `row`'s line rows that shows `pos`.
    int RowShowing(int row, int pos) const;
    // The row's part of its line as shown; the display column of `pos` within its row (tabs widened), and the
    // position at a column of a row.
    void FormatRow(const stSelectionRow& r, CDisplayLine& shown) const;
    int ColumnInRow(const stSelectionRow& r, int pos) const;
    int PosAtColumn(const stSelectionRow& r, int column) const;
    int ClampRow(int row) const;

    korta_util::CWordSelection& m_ws;
    const SelectionRows& m_rows;
};

} // namespace vd
