// vdMDIChildFrame: keys typed in a text pane edit the caret's line where it stands: a character replaces the
// selected characters, Backspace and Delete remove them or the character beside the caret. Each key is written
// like an in-place edit of the line, so the undo command takes it back, and the caret comes back on the line
// once the compare the write starts has shown the panes again.
#include "session/ui/MDIChildFrame.h"

#include "foundation/compare/CompareMode.h"
#include "model/MainTextWrapper.h"
#include "session/SessionDetails.h"
#include "text/TextModes.h"
#include "textview/LineTyping.h"
#include "textview/TextSelection.h"
#include "textview/ui/ListCtrlText3Ex.h"

bool vdMDIChildFrame::TypeInPane(int pane, int key, const std::string& typed)
{
    CTextModes* tm = GetTextModes();
    vdSessionDetails* d = m_pSessionDetails.get();
    const vd::stTextPaneState* state = GetPaneState();
    CListCtrlText3Ex* list = GetPaneList(pane);
    korta_util::CWordSelection& ws = TextState().m_stWordSelection;
    // Only a whole, unwrapped view is edited in place, one line at a time, from a caret the user placed here.
    if (!tm || !d || !state || !list || IsInProgress() || IsCompareRunning() || TextState().m_bEditing ||
        !korta_util::IsTSModes(d->GetCompareMode(), 0) || d->GetTextShowMode() != 0 || d->m_bWrapLongLines ||
        !ws.bStarted || ws.btCursorFrame != pane || ws.nCursorLine < 0 || ws.nStartLine != ws.nEndLine ||
        ws.nStartLine != ws.nCursorLine)
        return false;
    const unsigned char file = tm->EditFileOfPane(pane);
    const int row = ws.nCursorLine;
    const vd::CPaneSelectionRows rows(*state, pane, list->GetItemCount(true), list->GetCountPerPage());
    vd::stSelectionRow shown;
    // Filler rows stand for no line of the file.
    if (file > 3 || !tm->IsEditAllowed(file) || !rows.Row(row, shown) || shown.line < 0 || shown.realLine == 0)
        return false;
    const bool selected = ws.nStartPos >= 0 && ws.nEndPos >= 0 && ws.nStartPos != ws.nEndPos;
    const int start = selected ? ws.nStartPos : ws.nCursorPos, end = selected ? ws.nEndPos : ws.nCursorPos;
    vd::stLineTyping edited;
    if (!vd::TypeIntoLine(shown.text, start, end, static_cast<vd::LineTypingKey>(key), typed, edited))
        return false;
    const std::string stored = edited.text + std::string(shown.terminator);
    if (!tm->WriteEditedLine(file, row, stored))
        return false;
    m_typedCaret = {pane, file, static_cast<int>(shown.realLine), edited.caret};
    if (!IsCompareRunning())
        tm->CompareAll();
    return true;
}

bool vdMDIChildFrame::InsertCharToText(int pane, wchar_t ch)
{
    if (ch < 32 && ch != '\t')
        return false;
    const std::string typed = wxString(ch).ToStdString(wxConvUTF8);
    return TypeInPane(pane, vd::TYPE_CHAR, typed);
}

bool vdMDIChildFrame::RemoveFromFile(int pane, bool bBack)
{
    return TypeInPane(pane, bBack ? vd::TYPE_BACKSPACE : vd::TYPE_DELETE, std::string());
}

void vdMDIChildFrame::RestoreTypedCaret()
{
    // The compare still holds the session busy here: the caret is placed once it has let go.
    if (m_typedCaret.pane != 0)
        CallAfter([this] { PlaceTypedCaret(); });
}

void vdMDIChildFrame::PlaceTypedCaret()
{
    CTextModes* tm = GetTextModes();
    const stTypedCaret caret = m_typedCaret;
    // Still busy: the next shown compare places it.
    if (caret.pane == 0 || !tm || !GetPaneState())
        return;
    m_typedCaret = stTypedCaret();
    const int virtualLine = tm->GetMTW()->GetVirtualLineNum(caret.file, caret.realLine, nullptr, 0);
    CListCtrlText3Ex* list = GetPaneList(caret.pane);
    if (!list || virtualLine < 1)
        return;
    const int row = virtualLine - 1;
    tm->m_nActiveView = caret.pane;
    list->SelectSingleLine(static_cast<unsigned>(row), 0, false, false);
    SetActiveLine(row, caret.file < 2 ? 1 : 2);
    CalcSelection(caret.pane, row, caret.pos, 1, vd::SPAN_NONE);
}
