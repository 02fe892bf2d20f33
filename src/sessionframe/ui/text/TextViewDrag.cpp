// vdTextView: a selection dragged within its pane. The drop caret follows the pointer, and the drop moves
// the selected characters there, line breaks and all, written like a typed key so that one undo step takes it back.
#include "sessionframe/ui/text/TextView.h"
#include "sessionframe/ui/MDIChildFrame.h"

#include <algorithm>
#include <climits>

#include "textview/LineTyping.h"
#include "textview/TextSelection.h"
#include "textview/ui/ListCtrlText3Ex.h"

bool vdTextView::BeginTextDrag(int pane, int row, int pos)
{
    if (m_frame.IsInProgress() || !IsOnSelectedPressed(pane, row, pos))
        return false;
    korta_util::CWordSelection& ws = m_frame.TextState().m_stWordSelection;
    ws.bDragAndDrop = true;
    ws.bDragAndDropDone = false;
    m_dropCaret = {pane, row, pos};
    return true;
}

void vdTextView::DragTextTo(int pane, int row, int pos)
{
    const korta_util::CWordSelection& ws = m_frame.TextState().m_stWordSelection;
    if (!ws.bDragAndDrop || m_dropCaret.pane != pane)
        return;
    m_dropCaret.row = row;
    m_dropCaret.pos = pos;
    if (CListCtrlText3Ex* list = GetPaneList(pane))
        list->Refresh(false);
}

void vdTextView::EndTextDrag()
{
    korta_util::CWordSelection& ws = m_frame.TextState().m_stWordSelection;
    ws.bDragAndDrop = false;
    ws.bDragAndDropDone = true;
    if (CListCtrlText3Ex* list = GetPaneList(m_dropCaret.pane))
        list->Refresh(false);
    m_dropCaret = stDropCaret();
}

bool vdTextView::DropText(int pane, int row, int pos)
{
    const bool dragging = m_frame.TextState().m_stWordSelection.bDragAndDrop && m_dropCaret.pane == pane;
    EndTextDrag();
    const unsigned char file = dragging ? m_pTyping->TypingFile(pane) : 255;
    if (file > 3)
        return false;
    const vd::stTextPaneState* state = GetPaneState();
    CListCtrlText3Ex* list = GetPaneList(pane);
    const korta_util::CWordSelection& ws = m_frame.TextState().m_stWordSelection;
    const vd::CPaneSelectionRows rows(*state, pane, list->RowCount(), list->GetCountPerPage());
    vd::stSelectionRow r;
    auto isLine = [&](int x) { return rows.Row(x, r) && r.line >= 0 && r.realLine > 0; };
    // A row that stands for no line of the file takes no text.
    if (ws.nStartPos < 0 || ws.nEndPos < 0 || !isLine(row))
        return false;
    int first = ws.nStartLine, last = ws.nEndLine, start = ws.nStartPos, end = ws.nEndPos;
    if (!vd::ClampSelectionToLines(rows, first, last, start, end))
        return false;
    // Every line from the selection to the drop point, each once: a wrapped line shows on several rows, and
    // its rows share the line's positions. Copied: a row's text may live in a buffer the next row read reuses.
    std::vector<int> lineRows, shownLines;
    std::vector<unsigned> realLines;
    std::vector<std::pair<std::string, std::string>> texts;
    int startLine = -1, endLine = -1, dropLine = -1;
    for (int x = std::min(first, row); x <= std::max(last, row); ++x) {
        if (!isLine(x))
            continue;
        if (realLines.empty() || realLines.back() != r.realLine) {
            lineRows.push_back(x);
            shownLines.push_back(r.line);
            realLines.push_back(r.realLine);
            texts.emplace_back(r.text, r.terminator);
        }
        const int index = static_cast<int>(texts.size()) - 1;
        if (x == first)
            startLine = index;
        if (x == last)
            endLine = index;
        if (x == row)
            dropLine = index;
    }
    std::vector<vd::stTypedLine> lines;
    for (const auto& [text, terminator] : texts)
        lines.push_back({text, terminator});
    vd::stLinesTyping moved;
    if (!vd::MoveTextInLines(lines, startLine, start, endLine, end, dropLine, pos, moved))
        return false;
    const auto firstTaken = static_cast<std::size_t>(moved.first), lastTaken = static_cast<std::size_t>(moved.last);
    const int firstRow = lineRows[firstTaken];
    return m_pTyping->WriteTyping(pane, file, firstRow, firstRow + shownLines[lastTaken] - shownLines[firstTaken],
                                  static_cast<int>(realLines[firstTaken]), static_cast<int>(realLines[lastTaken]),
                                  moved.lines, static_cast<int>(realLines[firstTaken]) + moved.caretLine, moved.caret);
}
