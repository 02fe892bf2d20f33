// vdTextView: editing a line of a text pane in place: opening the editor over the active row, writing
// what the user typed back into the compared file, and the caret of edit steps.
#include "foundation/compare/ViewMode.h"
#include "sessionframe/ui/text/TextView.h"
#include "sessionframe/ui/MDIChildFrame.h"

#include <wx/intl.h>

#include "foundation/compare/CompareMode.h"
#include "foundation/services/Prompt.h"
#include "model/MainTextWrapper.h"
#include "model/UndoRedo.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/table/TableView.h"
#include "table/TableMode.h"
#include "text/TextModes.h"
#include "textview/EditedLine.h"
#include "textview/ui/ListCtrlText3Ex.h"

namespace {

// Room between the gutter columns and the text, as the row painter leaves it.
constexpr int kTextIndent = 5;

int TabLength(const vdSessionDetails* d) { return d && d->m_nTabLength > 0 ? d->m_nTabLength : 4; }

} // namespace

void vdTextView::OnIdleCheckComparedRows(wxIdleEvent& event)
{
    event.Skip();
    // Idle time comes after the paint of the result: the start is not held up by the check, and the first
    // keystroke finds it made. Nothing may be at work on the tables meanwhile: a running compare replaces them,
    // so they are not even looked at before it is known that none runs.
    CTextModes* tm = m_frame.GetTextModes();
    CMainTextWrapper* w = tm ? tm->GetMTW() : nullptr;
    if (!w || m_frame.m_bSessionClosed || !m_frame.m_bComparisonCompleted || m_frame.IsCompareRunning() ||
        m_frame.IsInProgress() || !w->FillCheckWaits())
        return;
    w->RunWaitingFillCheck();
}

int vdTextView::OnEditString(int)
{
    m_bEditorOpenedByMark = false;
    CTextModes* tm = m_frame.GetTextModes();
    CListCtrlText3Ex* list = tm ? GetPaneList(tm->m_nActiveView) : nullptr;
    if (!list)
        return 0;
    int row = static_cast<int>(list->GetFirstSelectedItem());
    if (row < 0)
        row = tm->m_nViewMode == VD_VIEW_PAIR23 ? tm->m_nActiveLine23 : tm->m_nActiveLine12;
    return OpenLineEditor(tm->m_nActiveView, row, nullptr);
}

CListCtrlText3Ex* vdTextView::ActiveLineRowOfPane(int pane) const
{
    // The upper row holds the outer panes' line (1, or 3 beside pane 2), the lower one pane 2's.
    CListCtrlText3Ex* row = pane == 2 ? m_pList_BB : m_pList_BT;
    return row && row->IsShown() ? row : nullptr;
}

int vdTextView::EditMarkedLine(int pane)
{
    if (CListCtrlText3Ex* row = ActiveLineRowOfPane(pane))
        return EditLineDetail(pane != 2, row);
    return OnEditString(1);
}

int vdTextView::EditLineDetail(bool bTop, CListCtrlText3Ex* view, int clickX)
{
    CTextModes* tm = m_frame.GetTextModes();
    vd::stLineDetail detail;
    if (!tm || !view || !GetLineDetail(bTop, detail))
        return 0;
    // Pair 1-2 shows file 1 above file 2, pair 2-3 file 3 above file 2; the row shows a real line of it.
    const int pane = detail.side == 0 ? 1 : detail.side == 3 ? 3 : 2;
    const int virtualLine = tm->GetMTW()->GetVirtualLineNum(detail.side, detail.line, nullptr, 0);
    if (detail.line < 1 || virtualLine < 1)
        return 0;
    tm->m_nActiveView = pane;
    return OpenLineEditor(pane, RowOfLine(pane, virtualLine - 1), view, clickX);
}

int vdTextView::OpenLineEditor(int pane, int row, CListCtrlText3Ex* over, int clickX)
{
    CTextModes* tm = m_frame.GetTextModes();
    vdSessionDetails* d = Record();
    if (!tm || !d || m_frame.IsInProgress() || !korta_util::IsTSModes(d->GetCompareMode(), 0) ||
        d->GetTextShowMode() != 0)
        return 0;
    CListCtrlText3Ex* list = GetPaneList(pane);
    if (!list)
        return 0;
    // A wrapped line shows on several rows: the editor takes the whole line, over its first row.
    const int line = LineOfRow(pane, row);
    row = RowOfLine(pane, line);
    const unsigned char file = tm->Editing().EditFileOfPane(pane);
    int realLine = 0;
    std::string stored;
    if (row < 0 || line < 0 || file > 3 || !tm->Editing().GetEditLineData(file, line, realLine, stored))
        return 0;
    // Refused before anything is typed, so that no typing is lost.
    if (!tm->Editing().IsEditAllowed(file)) {
        vd::GetPrompt().MessageBox(
            wxGetTranslation("The file of this pane is kept read-only for merging: its lines cannot be edited.")
                .ToStdWstring(),
            wxGetTranslation("Veldane").ToStdWstring(), wxOK | wxICON_INFORMATION);
        return 0;
    }
    if (!over)
        list->EnsureVisible(row, 0, 0);

    stEditLine& e = m_stEditLine;
    e = stEditLine();
    e.btFile = file;
    e.nActiveLine = row;
    e.pParent = over ? over : list;
    e.sRealLine = stored;
    e.pwsFormattedLine = vd::EditableLine(stored, TabLength(d));
    e.nUndoRealLine = realLine;
    // Over the row's text cell: right of the line numbers and difference marks, as the painter lays it out.
    const vd::stTextPaneState* state = GetPaneState();
    const int gutter = (state && state->showLineNumbers ? list->GetColumnWidth(0) : 0) +
                       (state && state->diffIndicator ? list->GetColumnWidth(1) : 0);
    wxRect rowRect;
    list->GetItemRect(row, &rowRect, 0);
    const int left = gutter + (gutter > 0 ? kTextIndent : 0);
    e.rect = wxRect(left, rowRect.y, std::max(rowRect.width - left, 1), rowRect.height);
    // Over a line-detail row: right of its line number, across the whole row.
    if (over) {
        const int number = over->GetColumnWidth(0);
        e.rect = wxRect(number, 0, std::max(over->GetClientSize().GetWidth() - number, 1), over->GetItemHeight());
    }

    m_frame.TextState().m_bEditing = true;
    ShowInPlaceEdit(&e, static_cast<unsigned char>(pane), 0, 0, (over ? over : list)->GetFont());
    if (!m_pInPlaceEdit || !m_pInPlaceEdit->IsShown()) {
        m_frame.TextState().m_bEditing = false;
        return 0;
    }
    // The editor starts scrolled as the row is, so its characters stand over the row's.
    vd::EditCtrlText& model = m_pInPlaceEdit->TextModel();
    model.m_nScrollPos = std::min(GetScrollColumns(pane), model.GetEditWindowTextLength());
    // A click that opened the editor puts its caret before the character under the pointer.
    if (clickX >= 0) {
        const int caret = model.CharacterAtPixel(0, clickX - e.rect.x + model.ScrollPixels());
        m_pInPlaceEdit->SetSel(caret, caret);
    }
    m_pInPlaceEdit->Refresh(false);
    return 1;
}

void vdTextView::ShowInPlaceEdit(stEditLine* pEditData, unsigned char, int bForTabControl, unsigned int nTabSessionID,
                                 const wxFont& font)
{
    if (m_pInPlaceEdit) {
        m_pInPlaceEdit->Destroy();
        m_pInPlaceEdit = nullptr;
    }
    m_pInPlaceEdit = new CInPlaceEdit(this);
    m_pInPlaceEdit->ShowEditCtrl(kInPlaceEditStyle, pEditData, m_stEditLine.pParent, kInPlaceEditId, bForTabControl,
                                 nTabSessionID, font);
}

std::string vdTextView::FormatEditStringW(const std::wstring& text) const
{
    return vd::StoredEditedLine(m_stEditLine.sRealLine, text, TabLength(Record()));
}

int vdTextView::GetPositionCursorInEditControl(const std::wstring& line)
{
    // The caret of the pane's own text cursor when it stands on the edited row, else none.
    const korta_util::CWordSelection& s = m_frame.TextState().m_stWordSelection;
    // On a wrapped line the caret may stand on any of its rows; its position counts from the line's start.
    const int pane = m_frame.GetTextModes() ? m_frame.GetTextModes()->m_nActiveView : 0;
    if (!s.bStarted || s.nCursorPos < 0 || s.btCursorFrame != pane ||
        LineOfRow(pane, s.nControlLine) != LineOfRow(pane, m_stEditLine.nActiveLine))
        return -1;
    return std::min(s.nCursorPos, static_cast<int>(line.size())) + 1;
}

bool vdTextView::MarkedCharacterDifference(int& start, int& end)
{
    const korta_util::CWordSelection& s = m_frame.TextState().m_stWordSelection;
    if (!s.bOnActDeffChar || s.nControlLine != m_stEditLine.nActiveLine)
        return false;
    start = s.nStartPos;
    end = s.nEndPos;
    return true;
}

bool vdTextView::ShowWhitespace() { return Record() && Record()->m_bShowTabs; }

void vdTextView::WriteBackEdit(const std::wstring& text)
{
    CTextModes* tm = m_frame.GetTextModes();
    m_frame.TextState().m_bEditing = false;
    if (!tm || !Record())
        return;
    const stEditLine& e = m_stEditLine;
    const std::string stored = FormatEditStringW(text);
    // Large-file tables take the line as a merge, which the panes show once compared again.
    if (tm->GetMTW()->IsLargeFile()) {
        if (tm->Editing().WriteEditedLine(e.btFile, LineOfRow(tm->m_nActiveView, e.nActiveLine), stored) &&
            !m_frame.IsCompareRunning())
            tm->CompareAll();
        return;
    }
    stEditCaret before{e.btFile, e.nUndoRealLine, 0};
    tm->Editing().ReplaceLines(e.btFile, e.nUndoRealLine, e.nUndoRealLine, {stored}, before);
    RefreshPaneLists(false);
}

void vdTextView::InPlaceEditClosed()
{
    m_frame.TextState().m_bEditing = false;
    RefreshPaneLists(false);
}

stEditCaret vdTextView::EditCaret()
{
    CTextModes* tm = m_frame.GetTextModes();
    const korta_util::CWordSelection& ws = m_frame.TextState().m_stWordSelection;
    if (!tm || !ws.bStarted || ws.nCursorLine < 0)
        return {};
    const int pane = ws.btCursorFrame;
    const unsigned char file = tm->Editing().EditFileOfPane(pane);
    const int line = LineOfRow(pane, ws.nCursorLine);
    if (file > 3 || line < 0)
        return {};
    return {file, tm->GetMTW()->GetRealLineNum(file, line + 1, false, true), std::max(ws.nCursorPos, 0)};
}

void vdTextView::PlaceEditCaret(const stEditCaret& caret)
{
    if (caret.file > 3 || caret.realLine <= 0)
        return;
    m_pTyping->m_typedCaret = {caret.file == 0 ? 1 : caret.file == 3 ? 3 : 2, caret.file, caret.realLine, caret.pos};
    m_pTyping->PlaceTypedCaret();
    RefreshPaneLists(false);
}
