// The caret and character selection of a text pane over its rows.
#include "textview/TextSelection.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "model/WrappedBlocks.h"
#include "textview/DisplayLine.h"
#include "textview/RowStates.h"
#include "textview/TextRow.h"

namespace vd {

namespace {

// Gives one element per decoded character, so an index into the result is the same position that
// CharCount and ByteOfChar use; SpanAt relies on this.
std::wstring Decode(std::string_view utf8)
{
    std::wstring chars;
    const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
    const int size = static_cast<int>(utf8.size());
    for (int i = 0; i < size;) {
        int used = 1;
        chars.push_back(static_cast<wchar_t>(DecodeUtf8Char(p + i, size - i, used)));
        i += used;
    }
    return chars;
}

// Rows compare first, positions within a row's line after.
bool Before(int rowA, int posA, int rowB, int posB) { return rowA < rowB || (rowA == rowB && posA < posB); }

} // namespace

int CharCount(std::string_view utf8) { return Utf8CharCount(utf8.data(), static_cast<int>(utf8.size())); }

// Steps over whole sequences from the start, so the cost grows with the index. In "aéb" (1, 2 and
// 1 bytes) index 2 gives byte 3, and index 9 stops at 4, the size. A negative index gives 0.
std::size_t ByteOfChar(std::string_view utf8, int index)
{
    const int size = static_cast<int>(utf8.size());
    int i = 0;
    for (int k = 0; k < index && i < size; ++k)
        i += Utf8SequenceBytes(utf8.data() + i, size - i);
    return static_cast<std::size_t>(i);
}

// The ranges leave out digits, letters and code 61, and nothing from 127 up is listed, so accented
// and CJK letters count as parts of a word.
bool IsWordSeparator(unsigned c)
{
    return c == 9 || c == 32 || (c >= 33 && c <= 47) || (c >= 58 && c <= 60) || (c >= 62 && c <= 64) ||
           (c >= 91 && c <= 94) || (c >= 123 && c <= 126);
}

// In "foo bar" a word press at 5 gives [4, 7), one at 7 (past the end) also gives [4, 7), and one
// at 3, the space, gives the empty span [3, 3).
void SpanAt(std::string_view line, int pos, int spanMode, int& first, int& last)
{
    const std::wstring chars = Decode(line);
    const int n = static_cast<int>(chars.size());
    first = last = std::clamp(pos, 0, n);
    if (spanMode == SPAN_LINE) {
        first = 0;
        last = n;
        return;
    }
    // An empty line leaves here too, which keeps the n - 1 below from becoming a negative index.
    if (spanMode != SPAN_WORD || n == 0)
        return;
    // Past the end the press takes the word the line ends with.
    const int p = std::min(first, n - 1);
    if (IsWordSeparator(static_cast<unsigned>(chars[static_cast<std::size_t>(p)]))) {
        first = last = p;
        return;
    }
    // The left scan tests the character before `first` and the right scan the one at `last`, so
    // the result is half-open and holds at least the pressed character.
    first = last = p;
    while (first > 0 && !IsWordSeparator(static_cast<unsigned>(chars[static_cast<std::size_t>(first - 1)])))
        --first;
    while (last < n && !IsWordSeparator(static_cast<unsigned>(chars[static_cast<std::size_t>(last)])))
        ++last;
}

// Walks outward from `row` until the line changes or, in word mode, the word's end is covered.
// With rows [0,10), [10,20) and [20,30) and the word [8,23) pressed in the middle row, both
// counters grow by 1. They are not zeroed here, so the caller sets them first.
void GetLinesBeforeAfter(const SelectionRows& rows, int row, int spanMode, int firstPos, int lastPos, int& before,
                      int& after)
{
    stSelectionRow r;
    if (!rows.Row(row, r) || r.line < 0)
        return;
    const bool word = spanMode == SPAN_WORD;
    if (!word || firstPos < r.rowStart) {
        stSelectionRow k;
        for (int i = row - 1; rows.Row(i, k) && k.line == r.line; --i) {
            // This row ends before the word starts, so it is not counted; the test below instead
            // stops after counting the row that holds the word's first character.
            if (word && k.rowEnd <= firstPos)
                break;
            ++before;
            if (word && k.rowStart <= firstPos)
                break;
        }
    }
    if (!r.lastRow && (!word || lastPos > r.rowEnd)) {
        stSelectionRow k;
        for (int i = row + 1; rows.Row(i, k) && k.line == r.line; ++i) {
            if (word && k.rowStart >= lastPos)
                break;
            ++after;
            if (k.lastRow)
                break;
        }
    }
}

// Works inward from both ends. If rows 2 and 3 are fillers and row 4 is a line, a selection from
// row 2 starts at row 4, position 0. The arguments may already be changed when the result is
// false.
bool ClampSelectionToLines(const SelectionRows& rows, int& first, int& last, int& start, int& end)
{
    stSelectionRow row;
    auto isLine = [&](int r) { return rows.Row(r, row) && row.line >= 0 && row.realLine > 0; };
    for (; first <= last && !isLine(first); ++first)
        start = 0;
    // INT_MAX stands for the end of whichever line is reached; ByteOfChar turns such a position
    // into the text's size.
    for (; last >= first && !isLine(last); --last)
        end = INT_MAX;
    return first <= last;
}

int CPaneSelectionRows::TabLength() const { return m_state.display.tabLength; }

// True means the row exists, not that it shows a line: callers must also look at `line` and
// `realLine`. The text and terminator are views into the line's own memory, not copies, so they
// last no longer than it does.
bool CPaneSelectionRows::Row(int row, stSelectionRow& out) const
{
    if (row < 0 || row >= m_rowCount)
        return false;
    out = stSelectionRow{};
    stTextRowData d;
    // A row without a record or a padding row of a wrapped line stands for no line.
    if (!ReadTextRow(m_state, m_pane, row, d) || d.wrapPadding)
        return true;
    out.line = d.line;
    out.realLine = d.realLine;
    if (!d.text || d.realLine == 0)
        return true;
    // A wrapped row's text begins inside the line; stepping back by its byte offset reaches the
    // line's start, since positions count from there.
    const char* start = d.text - d.wrapStartByte;
    int content = d.lineLength;
    // Strips CR and LF alike: "ab\r\n" has lineLength 4 and content 2, leaving "ab" as text and
    // both end bytes as terminator.
    while (content > 0 && (start[content - 1] == '\n' || start[content - 1] == '\r'))
        --content;
    out.text = std::string_view(start, static_cast<std::size_t>(content));
    out.terminator = std::string_view(start + content, static_cast<std::size_t>(d.lineLength - content));
    // While lines wrap, even a line's first row may show only part of it.
    if (!m_state.wrapped) {
        // The reset above already set rowStart to 0 and lastRow to true, as fits a row that shows
        // its whole line.
        out.rowEnd = CharCount(out.text);
        return true;
    }
    // The row's length may include the terminator, so it is cut at the content. With 10 content
    // bytes and 2 terminator bytes, a row of 6 bytes from byte 6 ends at 10, not 12, and is the
    // last row. The limits below keep substr from a start past the text or a negative length.
    const int rowEndByte = std::min(d.wrapStartByte + d.length, content);
    out.rowStart = d.wrapStartChar;
    out.rowEnd = out.rowStart + CharCount(out.text.substr(static_cast<std::size_t>(std::min(d.wrapStartByte, content)),
                                                          static_cast<std::size_t>(std::max(rowEndByte - d.wrapStartByte, 0))));
    out.lastRow = rowEndByte >= content;
    return true;
}

// The inner max keeps the upper bound from falling below 0, which std::clamp does not allow. An
// empty pane gives 0 although it has no such row, so Press, Move and SelectAll check the row count
// first.
int CTextSelection::ClampRow(int row) const { return std::clamp(row, 0, std::max(m_rows.RowCount() - 1, 0)); }

// A position on the border of two rows belongs to the later one: with rows [0,10) and [10,18),
// position 10 is on the second. Position 18, the line's end, stays there because no row follows.
int CTextSelection::RowShowing(int row, int pos) const
{
    stSelectionRow r;
    if (!m_rows.Row(row, r) || r.line < 0)
        return row;
    stSelectionRow k;
    while (pos < r.rowStart && m_rows.Row(row - 1, k) && k.line == r.line) {
        --row;
        r = k;
    }
    while (pos >= r.rowEnd && !r.lastRow && m_rows.Row(row + 1, k) && k.line == r.line) {
        ++row;
        r = k;
    }
    return row;
}

void CTextSelection::FormatRow(const stSelectionRow& r, CDisplayLine& shown) const
{
    // The row is formatted on its own, as the painter shows it: tab stops count from the row's start.
    stDisplayOptions options;
    options.tabLength = m_rows.TabLength();
    // The text runs to the end of the line, not of the row, so a caller that looks up a column has
    // to apply the row's end itself, as PosAtColumn does.
    const std::string_view rest = r.text.substr(ByteOfChar(r.text, r.rowStart));
    shown.Format(rest.data(), static_cast<int>(rest.size()), options);
}

int CTextSelection::ColumnInRow(const stSelectionRow& r, int pos) const
{
    CDisplayLine shown;
    FormatRow(r, shown);
    return shown.DisplayStart(pos - r.rowStart);
}

// For a row [10,20) that does not end its line the result is at most 19, since RowShowing would
// put 20 on the next row and a vertical move would slip one row too far.
int CTextSelection::PosAtColumn(const stSelectionRow& r, int column) const
{
    CDisplayLine shown;
    FormatRow(r, shown);
    const int pos = r.rowStart + shown.SourceAt(std::max(column, 0));
    // A row that does not end its line gives its last position to the next row.
    return std::min(pos, r.lastRow ? r.rowEnd : std::max(r.rowStart, r.rowEnd - 1));
}

void CTextSelection::SetCaret(int row, int pos, bool keepAnchor)
{
    row = ClampRow(row);
    stSelectionRow r;
    m_rows.Row(row, r);
    // A press or a column that falls inside a grapheme puts the caret before it.
    pos = GraphemePos(r.text, pos, 0);
    // Looked up only after the position is settled, because the wrapped row that shows it depends
    // on its final value.
    row = RowShowing(row, pos);
    m_ws.bStarted = true;
    m_ws.nCursorLine = m_ws.nControlLine = row;
    m_ws.nCursorPos = pos;
    // A caller that asks to keep the anchor still gets a new one here when none has been set.
    if (!keepAnchor || m_ws.nFirstClickedLine < 0 || m_ws.nFirstClickedPos < 0) {
        m_ws.nFirstClickedLine = row;
        m_ws.nFirstClickedPos = pos;
    }
    UpdateBorders();
}

// Derives the ordered selection from anchor and caret, either of which may come first: anchor (5,
// 3) and caret (2, 7) give start (2, 7) and end (5, 3). Run it after each change to those fields,
// since Contains and SelectedText read the borders.
void CTextSelection::UpdateBorders()
{
    int sRow = m_ws.nFirstClickedLine, sPos = m_ws.nFirstClickedPos;
    int eRow = m_ws.nCursorLine, ePos = m_ws.nCursorPos;
    if (Before(eRow, ePos, sRow, sPos)) {
        std::swap(sRow, eRow);
        std::swap(sPos, ePos);
    }
    m_ws.nStartLine = sRow;
    m_ws.nStartPos = sPos;
    m_ws.nEndLine = eRow;
    m_ws.nEndPos = ePos;
    m_ws.nTotalLineCount = m_rows.RowCount();
    m_ws.nPageLineCount = m_rows.PageRows();
    if (m_ws.nCursorPixel < 0)
        m_ws.nCursorPixel = 0;

    stSelectionRow caret;
    m_rows.Row(m_ws.nCursorLine, caret);
    m_ws.nLineLength = CharCount(caret.text);
    m_ws.nVirtLineNum = caret.line >= 0 ? caret.line + 1 : -1;
    m_ws.nRealLineNum = static_cast<int>(caret.realLine);

    // The text of a selection within one line is kept for the commands that show or reuse it.
    m_ws.sSelected.clear();
    m_ws.wsSelectedPart.clear();
    m_ws.nSelectedLength = 0;
    stSelectionRow first, end;
    // Compares lines rather than rows, so a word that wraps onto a second row is kept as well. A
    // selection over several lines leaves the cleared fields empty.
    if (sPos < ePos && m_rows.Row(sRow, first) && m_rows.Row(eRow, end) && first.line >= 0 && first.line == end.line) {
        const std::size_t from = ByteOfChar(first.text, sPos), to = ByteOfChar(first.text, ePos);
        m_ws.sSelected.assign(first.text.substr(from, to - from));
        m_ws.wsSelectedPart = Decode(m_ws.sSelected);
        // Counts characters, not bytes: a selected "é" has length 1 but takes two bytes in
        // sSelected.
        m_ws.nSelectedLength = static_cast<int>(m_ws.wsSelectedPart.size());
    }
}

void CTextSelection::Press(int row, int pos, int spanMode)
{
    korta_util::ResetWordSelection(m_ws, 1);
    if (m_rows.RowCount() <= 0)
        return;
    row = ClampRow(row);
    if (spanMode == SPAN_NONE) {
        SetCaret(row, pos, false);
        m_ws.iPrevColPos = 0;
        stSelectionRow r;
        if (m_rows.Row(m_ws.nCursorLine, r))
            m_ws.iPrevColPos = ColumnInRow(r, m_ws.nCursorPos);
        return;
    }
    stSelectionRow r;
    m_rows.Row(row, r);
    int first = 0, last = 0;
    SpanAt(r.text, pos, spanMode, first, last);
    // A word or line of a wrapped line spreads over the rows that show it.
    int before = 0, after = 0;
    GetLinesBeforeAfter(m_rows, row, spanMode, first, last, before, after);
    // The fields are set directly because SetCaret would place anchor and caret together. The
    // anchor takes the span's start and the caret its end, so a later Extend grows the selection
    // from the start of the word or line.
    m_ws.bStarted = true;
    m_ws.nFirstClickedLine = std::max(row - before, 0);
    m_ws.nFirstClickedPos = first;
    m_ws.nCursorLine = m_ws.nControlLine = row + after;
    m_ws.nCursorPos = last;
    UpdateBorders();
    stSelectionRow caret;
    if (m_rows.Row(m_ws.nCursorLine, caret))
        m_ws.iPrevColPos = ColumnInRow(caret, last);
}

void CTextSelection::Extend(int row, int pos)
{
    if (!m_ws.bStarted || m_ws.nFirstClickedLine < 0) {
        Press(row, pos);
        return;
    }
    SetCaret(row, pos, true);
    stSelectionRow r;
    if (m_rows.Row(m_ws.nCursorLine, r))
        m_ws.iPrevColPos = ColumnInRow(r, m_ws.nCursorPos);
}

void CTextSelection::Move(bool horizontal, unsigned code, bool extend)
{
    if (m_rows.RowCount() <= 0)
        return;
    // Without a caret the key first places one at the top and then acts from there, so a first
    // Down goes on to the second row.
    if (!m_ws.bStarted || m_ws.nCursorLine < 0 || m_ws.nCursorPos < 0)
        Press(0, 0);
    const int row = ClampRow(m_ws.nCursorLine);
    stSelectionRow r;
    m_rows.Row(row, r);
    const int length = CharCount(r.text);
    // Horizontal moves stay within the caret's line. Home and End use the whole line's positions,
    // and SetCaret then finds the wrapped row that shows them.
    if (horizontal) {
        int pos = m_ws.nCursorPos;
        switch (code) {
        case ROW_UP: pos = GraphemePos(r.text, pos, -1); break;
        case ROW_DOWN: pos = GraphemePos(r.text, pos, 1); break;
        case ROW_HOME: pos = 0; break;
        case ROW_END: pos = length; break;
        default: return;
        }
        SetCaret(row, pos, extend);
        stSelectionRow now;
        if (m_rows.Row(m_ws.nCursorLine, now))
            m_ws.iPrevColPos = ColumnInRow(now, m_ws.nCursorPos);
        return;
    }
    std::int64_t next = 0;
    if (!RowAfterMove(static_cast<int>(code), row, m_rows.RowCount(), std::max(m_rows.PageRows(), 1), next))
        return;
    const int target = ClampRow(static_cast<int>(next));
    stSelectionRow t;
    m_rows.Row(target, t);
    // The other moves keep the column the caret had. A plain jump to the last row lands at its start and still
    // remembers the column for the moves after it; a selection grown to the last row takes the whole line.
    const int column = m_ws.iPrevColPos;
    const bool toEnd = code == ROW_END && extend;
    const int pos = toEnd ? CharCount(t.text) : code == ROW_END ? 0 : PosAtColumn(t, column);
    SetCaret(target, pos, extend);
    // Writes back the wanted column, not the one the caret landed on: from column 20 through a row
    // of 5 plain characters the caret stands at 5, and on a long row after it returns to 20.
    m_ws.iPrevColPos = toEnd ? ColumnInRow(t, pos) : column;
}

void CTextSelection::SelectAll()
{
    const int rows = m_rows.RowCount();
    korta_util::ResetWordSelection(m_ws, 1);
    if (rows <= 0)
        return;
    // The first call sets the anchor at the top and the second keeps it, so their order matters;
    // the caret ends up at the bottom.
    SetCaret(0, 0, false);
    SetCaret(rows - 1, INT_MAX, true);
}

bool CTextSelection::Contains(int row, int pos) const
{
    if (!m_ws.bStarted || m_ws.nStartLine < 0 || m_ws.nStartPos < 0 ||
        (m_ws.nStartLine == m_ws.nEndLine && m_ws.nStartPos >= m_ws.nEndPos))
        return false;
    // Both borders count as inside: a selection from 2 to 5 in one row contains positions 2 and 5
    // but not 6.
    return !Before(row, pos, m_ws.nStartLine, m_ws.nStartPos) && !Before(m_ws.nEndLine, m_ws.nEndPos, row, pos);
}

int CTextSelection::CaretColumn() const
{
    stSelectionRow r;
    if (m_ws.nCursorLine < 0 || !m_rows.Row(m_ws.nCursorLine, r))
        return -1;
    return ColumnInRow(r, m_ws.nCursorPos);
}

// Goes line by line, although the borders are rows. With "ab\r\n" and "cd", a selection from (0,
// 1) to (1, 1) gives "b\r\nc".
std::string CTextSelection::SelectedText() const
{
    std::string text;
    if (!m_ws.bStarted || m_ws.nStartLine < 0 || m_ws.nStartPos < 0 ||
        !Before(m_ws.nStartLine, m_ws.nStartPos, m_ws.nEndLine, m_ws.nEndPos))
        return text;
    stSelectionRow startRow, endRow;
    m_rows.Row(m_ws.nStartLine, startRow);
    m_rows.Row(m_ws.nEndLine, endRow);
    int previous = -1;
    for (int row = m_ws.nStartLine; row <= m_ws.nEndLine; ++row) {
        stSelectionRow r;
        // Rows that stand for no line of the file, and further rows of a wrapped line, add nothing.
        if (!m_rows.Row(row, r) || r.line < 0 || r.realLine == 0 || r.line == previous)
            continue;
        previous = r.line;
        // Matching by line lets the first row met supply the whole part: "abcdef" in rows [0,3)
        // and [3,6), selected from 1 to 5, gives "bcde" at the first row, and the second is
        // skipped.
        const int from = r.line == startRow.line ? m_ws.nStartPos : 0;
        const bool lastLine = r.line == endRow.line;
        const std::size_t a = ByteOfChar(r.text, from);
        const std::size_t b = lastLine ? ByteOfChar(r.text, m_ws.nEndPos) : r.text.size();
        if (b > a)
            text.append(r.text.substr(a, b - a));
        // The last line's terminator is left out even when the selection reaches that line's end.
        if (!lastLine)
            text.append(r.terminator);
    }
    return text;
}

} // namespace vd
