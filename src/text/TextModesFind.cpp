// CTextModes: finding text in the active pane, going to a line and column, and the real line of the active
// row that bookmarks are set on.
#include "foundation/compare/ViewMode.h"
#include "text/TextModes.h"

#include <algorithm>

#include <wx/string.h>

#include "model/MainTextWrapper.h"
#include "model/WrappedBlocks.h"
#include "session/SessionDetails.h"
#include "text/TextFind.h"
#include "textview/TextSelection.h"

namespace {

// Filler and alignment rows (states above 1) hold no text of the file.
constexpr int kLastTextState = 1;

std::wstring WideLine(const char* utf8, unsigned length)
{
    while (length > 0 && (utf8[length - 1] == '\n' || utf8[length - 1] == '\r'))
        --length;
    // Text that is not valid UTF-8 converts to nothing, and the line is passed over.
    return wxString::FromUTF8(utf8, length).ToStdWstring();
}

} // namespace

int CTextModes::FindNext(const std::wstring& text, int i_case, int whole_word, int down)
{
    vd::stTextFrameState* st = State();
    if (!Details() || !st || !m_pMTW->GetInited() || !PaneList(1) || !PaneList(2) || (ThreeWayOrGit() && !PaneList(3)))
        return 0;
    const int pane = m_nActiveView;
    if (pane < 1 || pane > 3 || (pane == 3 && !ThreeWayOrGit()))
        return 0;
    vd::TextListView* list = PaneList(pane);
    const unsigned char side = SideOfPane(pane);
    const int count = list->GetItemCount(ShowFilter() == 0);
    const int startRow = static_cast<int>(std::clamp<long long>(list->GetFirstSelectedItem(), 0, count));
    korta_util::CWordSelection& ws = st->m_stWordSelection;
    // The rows of a wrapped line share the line's positions: each line is searched once, the starting line from
    // the start column on all its rows.
    const bool wrappedRows = WrapLongLines();
    auto lineOfRow = [&](int row) {
        return wrappedRows ? WrappedLineOfRow(pane, row, nullptr) : GetTextModeLineByControlItem(side, row, pane, 0);
    };
    const int startLine = lineOfRow(startRow);
    // The search goes on from the selection or the caret when its end (down) or start (up) lies on the start
    // line of this pane, else from the start of the start row: down the whole row is searched, up none of it.
    // A match may end on the row after the one selected, so rows would not do.
    const int selectedRow = down ? ws.nEndLine : ws.nStartLine;
    const bool fromSelection =
        ws.bStarted && ws.btCursorFrame == pane && selectedRow >= 0 && lineOfRow(selectedRow) == startLine;
    int startCol = fromSelection ? (down ? ws.nEndPos : ws.nStartPos) : (down ? -1 : 0);
    // A later row of a wrapped line starts past the line's first character; padding under it shows none.
    vd::stWrappedBlock startBlock;
    if (!fromSelection && wrappedRows)
        WrappedLineOfRow(pane, startRow, &startBlock);
    const bool fromRowStart = startBlock.nStartPos > 0 || startBlock.bFaked;
    korta_util::ResetWordSelection(ws, 1);
    int searched = -1;
    for (int row = startRow; down ? row < count : row >= 0; row += down ? 1 : -1) {
        const int line = lineOfRow(row);
        if (line < 0 || line == searched || m_pMTW->GetDiff(side, line + 1, 0, 0) > kLastTextState)
            continue;
        searched = line;
        unsigned length = 0;
        const char* utf8 = m_pMTW->GetLine(side, line + 1, 0, &length);
        if (!utf8)
            continue;
        if (line == startLine && fromRowStart) {
            const int bytes = static_cast<int>(length);
            startCol = vd::Utf8CharCount(utf8, startBlock.bFaked ? bytes : std::min(startBlock.nStartPos, bytes));
        }
        vd::stFindMatch match;
        if (!vd::FindInLine(WideLine(utf8, length), text, i_case != 0, whole_word != 0, down != 0,
                            line == startLine ? startCol : -1, match))
            continue;
        // With wrapping, the match is selected on the rows that show its first and last characters.
        int endRow = row;
        if (wrappedRows) {
            row = WrappedRowOfChar(pane, row, line, match.first);
            endRow = WrappedRowOfChar(pane, row, line, match.last);
        }
        // The found text is selected with the caret at its end, so that Shift and the keys go on from there.
        ws.bStarted = true;
        ws.nStartLine = ws.nControlLine = ws.nFirstClickedLine = row;
        ws.nEndLine = ws.nCursorLine = endRow;
        ws.nStartPos = ws.nFirstClickedPos = match.first;
        ws.nEndPos = ws.nCursorPos = match.last + 1;
        ws.nCursorPixel = 0;
        ws.btCursorFrame = static_cast<unsigned char>(pane);
        ws.btCursorFile = ws.btFileNum = side;
        ws.nVirtLineNum = line + 1;
        ShowRowInPane(pane, row);
        return 1;
    }
    return 0;
}

int CTextModes::SetPosLineCol(unsigned nLine, int nCol, int bEnableScrolling, int iVirtualLine)
{
    vd::stTextFrameState* st = State();
    if (!Details() || !st)
        return 0;
    const int pane = m_nActiveView;
    if (pane == 3 && !ThreeWayOrGit())
        return 0;
    const unsigned char side = SideOfPane(pane);
    const int last = m_pMTW->GetInited() ? m_pMTW->GetRealCount(side, false) : 0;
    const int line = static_cast<int>(std::min<unsigned>(nLine, static_cast<unsigned>(std::max(last, 0))));
    // The row the line has under the current show filter.
    int row = line != 0 || iVirtualLine <= 0 ? GetVirtLineByRealOnShow(side, static_cast<unsigned char>(pane), line, 0) - 1
                                             : iVirtualLine;
    row = std::max(row, 0);
    // With wrapping the column stays the column in the whole line, shown on the row that holds it.
    if (pane >= 1 && pane <= 3 && WrapLongLines() && nCol > 1)
        row = WrappedRowOfChar(pane, row, WrappedLineOfRow(pane, row, nullptr), nCol - 1);
    korta_util::CWordSelection& ws = st->m_stWordSelection;
    korta_util::ResetWordSelection(ws, 1);
    // The caret stands at the column.
    ws.bStarted = true;
    ws.nCursorLine = ws.nControlLine = ws.nStartLine = ws.nEndLine = ws.nFirstClickedLine = row;
    ws.nCursorPos = ws.nStartPos = ws.nEndPos = ws.nFirstClickedPos = std::max(nCol - 1, 0);
    ws.nCursorPixel = 0;
    ws.btCursorFrame = static_cast<unsigned char>(pane);
    ws.btCursorFile = ws.btFileNum = side;
    if (pane < 1 || pane > 3)
        return 1;
    if (!bEnableScrolling) {
        SetActiveLine(row, pane == 1 ? 1 : pane == 3 ? 2 : m_nViewMode);
        return 1;
    }
    ShowRowInPane(pane, row);
    return 1;
}

int CTextModes::WrappedLineOfRow(int pane, int row, vd::stWrappedBlock* pBlock)
{
    if (pBlock)
        *pBlock = vd::stWrappedBlock();
    if (row < 0 || pane < 1 || pane > 3)
        return -1;
    // Under a show filter the list's rows are some of the rows of the "All" view, in their order.
    const int all = ShowFilter() == 0 ? row : GetTextModeLineByControlItem(SideOfPane(pane), row, pane, 0);
    return all < 0 ? -1 : m_pParentSession->GetWrappedBlockBorder(all, static_cast<unsigned char>(pane), 0, pBlock);
}

int CTextModes::WrappedRowOfChar(int pane, int row, int line, int chars)
{
    if (!WrapLongLines() || line < 0 || !m_pMTW->GetInited())
        return row;
    const int side = SideOfPane(pane);
    unsigned length = 0;
    const char* utf8 = m_pMTW->GetLine(static_cast<unsigned char>(side), line + 1, 0, &length);
    if (!utf8)
        return row;
    const std::size_t byte = vd::ByteOfChar(std::string_view(utf8, length), chars);
    // A line's rows stand together under every show filter: the walk steps over list rows.
    vd::stWrappedBlock block, next;
    if (WrappedLineOfRow(pane, row, &block) != line)
        return row;
    for (;;) {
        const int step = byte < static_cast<std::size_t>(block.nStartPos)  ? -1
                         : byte >= static_cast<std::size_t>(block.nEndPos) ? 1
                                                                           : 0;
        if (step == 0 || WrappedLineOfRow(pane, row + step, &next) != line)
            return row;
        row += step;
        block = next;
    }
}

void CTextModes::ShowRowInPane(int pane, int row, bool bCentre)
{
    vd::TextListView* list = PaneList(pane);
    if (!list)
        return;
    SetRestoreSelection();
    SelectRowInPanes(pane, row);
    list->EnsureVisible(row, bCentre ? 1 : 0, 0);
    SetActiveLine(row, pane == 1 ? 1 : pane == 3 ? 2 : m_nViewMode);
    BottomLines().SetBottomLine(static_cast<unsigned char>(pane), row, 1, 0, 1, 0);
    // The other panes, the third of a three-way session too, come to the line; in relation-lines mode they
    // follow through the blocks, which may put the start of a long block in view: the row stays on the page.
    OnSync(1, -1);
    if (RelationLines())
        list->EnsureVisible(row, 0, 0);
    UpdateRelPanes(0);
    list->Refresh(false);
}

void CTextModes::SelectRowInPanes(int pane, int row)
{
    const bool aligned = !RelationLines();
    for (int p = 1; p <= 3; ++p) {
        vd::TextListView* other = PaneList(p);
        if (!other || (p != pane && !aligned))
            continue;
        other->DeselectAll();
        other->SetItemState(row, 3, 3, 1);
    }
}

int CTextModes::GetBookmarkRealLine(int iViewMode, int iFrameNum)
{
    if (!Details() || !m_pMTW->GetInited())
        return 0;
    const int viewMode = iViewMode < VD_VIEW_NONE ? m_nViewMode : iViewMode;
    const int pane = iFrameNum < 0 ? m_nActiveView : iFrameNum;
    unsigned char file = 0;
    int row = -1;
    if (viewMode == VD_VIEW_PAIR12) {
        row = m_nActiveLine12;
        if (pane == 1 && FileSet(1))
            file = 0;
        else if (FileSet(2))
            file = 1;
        else
            return 0;
    } else if (viewMode == VD_VIEW_PAIR23) {
        row = m_nActiveLine23;
        if (pane == 3 && FileSet(3))
            file = 3;
        else if (FileSet(2))
            file = 2;
        else
            return 0;
    } else {
        return 0;
    }
    if (row < 0)
        return 0;
    const int shownPane = file == 0 ? 1 : file == 3 ? 3 : 2;
    const int line = GetTextModeLineByControlItem(file, row, shownPane, 0);
    const int real = line >= 0 ? m_pMTW->GetRealLineNum(file, line + 1, false, true) : 0;
    return std::max(real, 0);
}
