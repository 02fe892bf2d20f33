// vdTextView: the caret and the character selection of the text panes. Presses, drags and keys in a pane
// place and move them, the row painter reads them row by row, the caret blinks, and copy reads the selected text.
#include "sessionframe/ui/text/TextView.h"
#include "sessionframe/ui/MDIChildFrame.h"

#include <algorithm>
#include <climits>

#include <wx/settings.h>

#include "model/LineHelpers.h"
#include "session/SessionHost.h"
#include "text/TextModes.h"
#include "textview/TextSelection.h"
#include "textview/ui/ListCtrlText3Ex.h"
#include "textview/ui/RowFill.h"
#include "themes/CompareColours.h"
#include "themes/ui/ToolkitThemeValues.h"

namespace {

// The caret at the start of a selection.
const wxColour kCaretAtStart(255, 128, 64);

// The caret at the end of a selection takes the theme's text colour: a fixed black would vanish on a dark ground.
wxColour CaretAtEnd()
{
    return kortaThemes::wxCol(kortaThemes::GetCompare(vd::CurrentPaintTheme()).textCompare.matchText.fg_);
}

} // namespace

// Builds a CTextSelection over the frame's shared word selection and the pane's rows and hands it
// to act, so the presses, moves and select-all below change the session's one selection. Returns
// false without calling act when the pane has no state, list or line table.
bool vdTextView::WithPaneSelection(int pane, bool bPress, const std::function<void(vd::CTextSelection&)>& act)
{
    const vd::stTextPaneState* state = GetPaneState();
    CListCtrlText3Ex* list = GetPaneList(pane);
    const int table = state ? vd::PaneTable(*state, pane) : -1;
    if (!state || !list || table < 0)
        return false;
    korta_util::CWordSelection& ws = m_frame.TextState().m_stWordSelection;
    const vd::CPaneSelectionRows rows(*state, pane, list->RowCount(), list->GetCountPerPage());
    vd::CTextSelection selection(ws, rows);
    // The caret lives in one pane: a key in another pane starts from that pane's current row.
    if (!bPress && (!ws.bStarted || ws.btCursorFrame != pane || ws.nCursorLine < 0 || ws.nCursorPos < 0)) {
        const long long row = list->GetLastSelectedItem();
        // Without a selected row the caret starts at the top visible row, in column 0. The press
        // also gives a following extend its anchor in this pane.
        selection.Press(row >= 0 ? static_cast<int>(row) : list->GetTopIndex(), 0);
    }
    act(selection);
    // Stamped after act, because the test above needs the previous pane. The readers below compare
    // btCursorFrame with their own pane, so the old pane stops showing the selection from here on.
    ws.btCursorFrame = ws.btFrameNum = static_cast<unsigned char>(pane);
    ws.btCursorFile = ws.btFileNum = static_cast<unsigned char>(table);
    ShowCaret(pane, selection.CaretColumn());
    return true;
}

std::string vdTextView::OneLineSelection()
{
    const korta_util::CWordSelection& ws = m_frame.TextState().m_stWordSelection;
    // The rows of one wrapped line are few; a selection over more rows holds more than one line anyway, and
    // its text is not read on every caret step.
    constexpr int kRowsOfOneLine = 64;
    // Rows 10 to 74 differ by 64 and are still read; rows 10 to 75 give an empty string without
    // reading any text.
    if (!ws.bStarted || ws.nEndLine - ws.nStartLine > kRowsOfOneLine)
        return std::string();
    const std::string text = GetSelectedCharacters();
    return text.find_first_of("\r\n") == std::string::npos ? text : std::string();
}

void vdTextView::ShowSelectionInStatusBar(const std::string& text)
{
    // A selection made behind another tab (a compare restoring it) leaves the bar to the session on top.
    if (!m_frame.IsOnTop())
        return;
    if (vdSessionHost* host = GetSessionHost())
        host->ShowSelectedText(wxString::FromUTF8(text).ToStdWstring());
}

void vdTextView::ResetWordSelection()
{
    // The status text is cleared and the lists repainted here because resetting the shared
    // structure alone would leave the old selection on screen.
    korta_util::ResetWordSelection(m_frame.TextState().m_stWordSelection, 1);
    ShowSelectionInStatusBar(std::string());
    RefreshPaneLists(false);
}

void vdTextView::ShowCaret(int pane, int column)
{
    // A caret that moved is shown at once and blinks from there.
    m_bHighlightCursor = 1;
    if (vdSessionHost* host = GetSessionHost())
        host->RestartCaretTimer();
    // A caret placed while the session is busy leaves the status bar as it is.
    if (!m_frame.IsInProgress())
        ShowSelectionInStatusBar(OneLineSelection());
    if (CTextModes* tm = m_frame.GetTextModes())
        tm->SetRestoreSelection();
    KeepColumnInView(pane, column);
    // KeepColumnInView repaints only when it scrolls, so the pane is refreshed here for a caret
    // that moved within the visible columns.
    if (CListCtrlText3Ex* list = GetPaneList(pane))
        list->Refresh(false);
}

// Scrolls the pane sideways just far enough to show the column. Wrapped lines are excluded, since
// their rows are split to the pane's width.
void vdTextView::KeepColumnInView(int pane, int column)
{
    CTextModes* tm = m_frame.GetTextModes();
    CListCtrlText3Ex* list = GetPaneList(pane);
    vd::TextScrollBarView* bar = GetScrollBar(pane);
    if (!tm || !list || !bar || column < 0 || WrapsLongLines())
        return;
    // The lower bounds here and on the next line keep the division defined and count at least one
    // column even in a pane narrower than its gutter.
    const double width = std::max(list->GetCtrlCharWidth(), 1.0);
    const int shown = std::max(static_cast<int>((list->GetClientSize().GetWidth() - list->TextLeft()) / width), 1);
    const int first = GetScrollColumns(pane);
    int target = first;
    // With first 20 and 80 columns shown, column 10 scrolls to 10 and column 98 changes nothing.
    // Column 99 scrolls to 99 - 80 + 2 = 21, which leaves one column of room to its right.
    if (column < first)
        target = column;
    else if (column >= first + shown - 1)
        target = column - shown + 2;
    if (target == first)
        return;
    tm->OnHScroll(kHScrollThumbTrack, static_cast<unsigned>(std::max(target, 0)), bar, 0, false);
    RefreshPaneLists(false);
}

// A nonzero btSelMode presses at the position and starts a new selection; zero extends the
// existing one. Extending in a pane that does not hold the caret first gets an anchor from
// WithPaneSelection.
void vdTextView::CalcSelection(int pane, int row, int pos, unsigned char btSelMode, unsigned char btSelectionMode)
{
    WithPaneSelection(pane, btSelMode != 0, [&](vd::CTextSelection& s) {
        if (btSelMode != 0)
            s.Press(row, pos, btSelectionMode);
        else
            s.Extend(row, pos);
    });
}

void vdTextView::CalcSetSameBoth(int pane, bool bHorizontal, unsigned nCode)
{
    WithPaneSelection(pane, false, [&](vd::CTextSelection& s) { s.Move(bHorizontal, nCode, false); });
}

void vdTextView::CalcSelShift(int pane, bool bHorizontal, unsigned nCode)
{
    WithPaneSelection(pane, false, [&](vd::CTextSelection& s) { s.Move(bHorizontal, nCode, true); });
}

void vdTextView::CalcSelAll(int pane)
{
    // Passed as a press because selecting everything does not depend on where the caret was, so no
    // starting caret has to be placed first.
    WithPaneSelection(pane, true, [](vd::CTextSelection& s) { s.SelectAll(); });
}

bool vdTextView::IsOnSelectedPressed(int pane, int row, int pos)
{
    const vd::stTextPaneState* state = GetPaneState();
    CListCtrlText3Ex* list = GetPaneList(pane);
    korta_util::CWordSelection& ws = m_frame.TextState().m_stWordSelection;
    if (!state || !list || ws.btCursorFrame != pane)
        return false;
    const vd::CPaneSelectionRows rows(*state, pane, list->RowCount(), list->GetCountPerPage());
    return vd::CTextSelection(ws, rows).Contains(row, pos);
}

// The two rows are not sorted: the anchor lies below the caret when the selection was extended
// upwards. Both outputs stay untouched when the result is false.
bool vdTextView::GetSelectionRows(int pane, int& anchorRow, int& caretRow)
{
    const korta_util::CWordSelection& ws = m_frame.TextState().m_stWordSelection;
    if (!ws.bStarted || ws.btCursorFrame != pane || ws.nCursorLine < 0 || ws.nFirstClickedLine < 0)
        return false;
    anchorRow = ws.nFirstClickedLine;
    caretRow = ws.nCursorLine;
    return true;
}

bool vdTextView::GetCaret(int pane, int& row, int& column)
{
    const korta_util::CWordSelection& ws = m_frame.TextState().m_stWordSelection;
    if (!ws.bStarted || ws.btCursorFrame != pane || ws.nCursorLine < 0 || ws.nCursorPos < 0)
        return false;
    row = ws.nCursorLine;
    column = ws.nCursorPos;
    return true;
}

bool vdTextView::DoubleClickSelectsWord() { return Record() && Record()->m_bTMSDblclkWord; }

bool vdTextView::TripleClickSelectsLine() { return Record() && Record()->m_bTMSTripleLine; }

void vdTextView::BlinkCaret()
{
    const korta_util::CWordSelection& ws = m_frame.TextState().m_stWordSelection;
    CListCtrlText3Ex* list = GetPaneList(ws.btCursorFrame);
    if (!list || !ws.bStarted || ws.nCursorLine < 0)
        return;
    // Flips the phase that GetRowSelection reads and repaints just the caret's row. ShowCaret sets
    // the phase back to 1 on each move, so a moving caret stays visible.
    m_bHighlightCursor = m_bHighlightCursor ? 0 : 1;
    list->InvalidateItem(ws.nCursorLine);
}

// Returns null when the row has neither selection nor caret to paint. Otherwise the result points
// to one member that the next call overwrites, so it must be used before another row is asked for.
const stSelDrawParams* vdTextView::GetRowSelection(int pane, int row)
{
    const korta_util::CWordSelection& ws = m_frame.TextState().m_stWordSelection;
    if (!ws.bStarted || ws.btCursorFrame != pane)
        return nullptr;
    const bool selected = row >= ws.nStartLine && row <= ws.nEndLine;
    // While the selection is dragged the only caret is where it would be dropped, shown steadily.
    const bool dragging = ws.bDragAndDrop && m_dropCaret.pane == pane;
    const bool dropCaret = dragging && row == m_dropCaret.row;
    const bool caret = !dragging && row == ws.nCursorLine && ws.nCursorPos >= 0 && ws.nCursorPixel >= 0;
    if (!selected && !caret && !dropCaret)
        return nullptr;
    m_rowSelection = stSelDrawParams();
    // For a selection from row 3, position 4 to row 5, position 7, row 3 gets 4 to INT_MAX, row 4
    // gets 0 to INT_MAX and row 5 gets 0 to 7. A row with only a caret gets the empty range 0 to
    // 0.
    m_rowSelection.nStartPos = !selected ? 0 : row == ws.nStartLine ? ws.nStartPos : 0;
    m_rowSelection.nEndPos = !selected ? 0 : row == ws.nEndLine ? ws.nEndPos : INT_MAX;
    if (dropCaret) {
        m_rowSelection.bDrawCursor = true;
        m_rowSelection.btDrawCursorState = 4;
        m_rowSelection.nCursorPos = m_dropCaret.pos;
        m_rowSelection.clrCursor = CaretAtEnd();
        return &m_rowSelection;
    }
    if (!caret)
        return &m_rowSelection;
    // Only the caret follows the blink phase; the ruler is switched on in all three cases below
    // and stays steady.
    m_rowSelection.bDrawCursor = m_bHighlightCursor == 1;
    m_rowSelection.btDrawCursorState = 1;
    m_rowSelection.clrCursor = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
    // An empty selection has its start and end in the same place, so it is told apart first;
    // otherwise its caret would take the colour meant for the start of a selection.
    const bool empty = ws.nStartLine == ws.nEndLine && ws.nStartPos == ws.nEndPos;
    const bool atStart = row == ws.nStartLine && ws.nCursorPos == ws.nStartPos;
    if (empty)
        m_rowSelection.bDrawRuler = true;
    else if (atStart) {
        m_rowSelection.clrCursor = kCaretAtStart;
        m_rowSelection.bDrawRuler = true;
    } else {
        m_rowSelection.clrCursor = CaretAtEnd();
        m_rowSelection.btDrawCursorState = 2;
        m_rowSelection.bDrawRuler = true;
    }
    return &m_rowSelection;
}

std::string vdTextView::GetSelectedCharacters()
{
    const korta_util::CWordSelection& ws = m_frame.TextState().m_stWordSelection;
    const vd::stTextPaneState* state = GetPaneState();
    CListCtrlText3Ex* list = GetPaneList(ws.btCursorFrame);
    if (!state || !list || !ws.bStarted)
        return std::string();
    // CTextSelection works on a modifiable selection, so reading the text goes through a copy and
    // leaves the session's own selection unchanged.
    korta_util::CWordSelection copy = ws;
    const vd::CPaneSelectionRows rows(*state, ws.btCursorFrame, list->RowCount(), list->GetCountPerPage());
    return vd::CTextSelection(copy, rows).SelectedText();
}

bool vdTextView::HasSelection()
{
    const korta_util::CWordSelection& ws = m_frame.TextState().m_stWordSelection;
    CTextModes* tm = m_frame.GetTextModes();
    const int pane = tm ? tm->m_nActiveView : 0;
    // Comparing positions answers without reading any text. A bare caret, such as start and end
    // both at row 3, position 2, falls through to GetSelectedText, which can still find whole
    // selected rows.
    if (ws.bStarted && ws.btCursorFrame == pane && ws.nStartPos >= 0 &&
        (ws.nStartLine != ws.nEndLine || ws.nStartPos != ws.nEndPos))
        return true;
    return !GetSelectedText().empty();
}
