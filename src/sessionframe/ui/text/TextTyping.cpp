// vdTextTyping: keys typed in a text pane edit the file where the caret stands: a character replaces the
// selected text, Backspace and Delete remove it or the character beside the caret (joining lines at a line's
// edge), Enter splits the line. Each key is written into the lines it reaches as one edit step, so one undo
// step takes it back. Large-file tables take it as a merge: the caret comes back once the compare the write starts
// has shown the panes again; keys typed meanwhile wait for that and then act in the order they came; those after a
// key that opened the line editor are typed into it.
#include "sessionframe/ui/text/TextTyping.h"
#include "sessionframe/ui/text/TextView.h"
#include "sessionframe/ui/MDIChildFrame.h"

#include <climits>

#include "foundation/compare/CompareMode.h"
#include "foundation/ui/Clipboard.h"
#include "model/MainTextWrapper.h"
#include "session/SessionDetails.h"
#include "text/TextModes.h"
#include "textview/LineTyping.h"
#include "textview/TextSelection.h"
#include "textview/ui/InPlaceEdit.h"
#include "textview/ui/ListCtrlText3Ex.h"

vdSessionDetails* vdTextTyping::Record() const { return m_frame.GetSessionDetails(); }

unsigned char vdTextTyping::TypingFile(int pane)
{
    CTextModes* tm = m_frame.GetTextModes();
    vdSessionDetails* d = Record();
    const korta_util::CWordSelection& ws = m_frame.TextState().m_stWordSelection;
    // Only a whole view (every line shown) is edited in place, from a caret the user placed here.
    if (!tm || !d || !m_view.GetPaneState() || !m_view.GetPaneList(pane) || m_frame.IsInProgress() ||
        m_frame.IsCompareRunning() || m_frame.TextState().m_bEditing || !korta_util::IsTSModes(d->GetCompareMode(), 0) ||
        d->GetTextShowMode() != 0 || !ws.bStarted || ws.btCursorFrame != pane || ws.nCursorLine < 0 || ws.nStartLine < 0 ||
        ws.nStartLine > ws.nEndLine)
        return 255;
    const unsigned char file = tm->Editing().EditFileOfPane(pane);
    return file <= 3 && tm->Editing().IsEditAllowed(file) ? file : 255;
}

bool vdTextTyping::WriteTyping(int pane, unsigned char file, int firstRow, int lastRow, int firstReal, int lastReal,
                             const std::vector<std::string>& lines, int caretLine, int caretPos)
{
    CTextModes* tm = m_frame.GetTextModes();
    if (!tm)
        return false;
    // Tables in memory take the lines as they are: the caret goes there at once. Large-file tables take them
    // as a merge, shown once compared again.
    if (!tm->GetMTW()->IsLargeFile()) {
        stEditCaret before = m_view.EditCaret();
        if (before.file != file)
            before = {file, firstReal, 0};
        if (!tm->Editing().ReplaceLines(file, firstReal, lastReal, lines, before))
            return false;
        m_typedCaret = {pane, file, caretLine, caretPos};
        PlaceTypedCaret();
        m_view.RefreshPaneLists(false);
        return true;
    }
    if (!tm->Editing().WriteEditedLines(file, firstRow, lastRow, lines))
        return false;
    m_typedCaret = {pane, file, caretLine, caretPos};
    if (!m_frame.IsCompareRunning())
        tm->CompareAll();
    m_bTypingCompared = m_frame.IsCompareRunning();
    return true;
}

bool vdTextTyping::TypeInPane(int pane, int key, const std::string& typed)
{
    const unsigned char file = TypingFile(pane);
    if (file > 3)
        return false;
    const vd::stTextPaneState* state = m_view.GetPaneState();
    CListCtrlText3Ex* list = m_view.GetPaneList(pane);
    korta_util::CWordSelection& ws = m_frame.TextState().m_stWordSelection;
    const vd::CPaneSelectionRows rows(*state, pane, list->RowCount(), list->GetCountPerPage());
    const bool selected =
        ws.nStartPos >= 0 && ws.nEndPos >= 0 && (ws.nStartLine != ws.nEndLine || ws.nStartPos != ws.nEndPos);
    int first = selected ? ws.nStartLine : ws.nCursorLine, last = selected ? ws.nEndLine : ws.nCursorLine;
    int start = selected ? ws.nStartPos : ws.nCursorPos, end = selected ? ws.nEndPos : ws.nCursorPos;
    if (!vd::ClampSelectionToLines(rows, first, last, start, end))
        return false;
    vd::stSelectionRow row;
    auto isLine = [&](int r) { return rows.Row(r, row) && row.line >= 0 && row.realLine > 0; };
    // The lines the key reaches, with the line above and the line below for the keys that join lines. A wrapped
    // line shows on several rows: each line is taken once, by its shown (virtual) line.
    // Copied: a row's text may live in a buffer the next row read reuses.
    std::vector<int> lineRows, shownLines;
    std::vector<std::pair<std::string, std::string>> texts;
    std::vector<unsigned> realLines;
    auto take = [&](int r) {
        isLine(r);
        lineRows.push_back(r);
        shownLines.push_back(row.line);
        texts.emplace_back(row.text, row.terminator);
        realLines.push_back(row.realLine);
    };
    auto realLineOf = [&](int r) { return isLine(r) ? row.realLine : 0u; };
    const unsigned firstReal = realLineOf(first), lastReal = realLineOf(last);
    int above = first - 1;
    while (above >= 0 && (!isLine(above) || row.realLine == firstReal))
        --above;
    if (above >= 0)
        take(above);
    const int startLine = static_cast<int>(texts.size());
    take(first);
    if (lastReal != firstReal)
        take(last);
    const int endLine = static_cast<int>(texts.size()) - 1;
    int below = last + 1;
    while (below < rows.RowCount() && (!isLine(below) || row.realLine == lastReal))
        ++below;
    if (below < rows.RowCount())
        take(below);
    std::vector<vd::stTypedLine> lines;
    for (const auto& [text, terminator] : texts)
        lines.push_back({text, terminator});
    vd::stLinesTyping edited;
    if (!vd::TypeIntoLines(lines, startLine, start, endLine, end, static_cast<vd::LineTypingKey>(key), typed, edited))
        return false;
    // The write counts the shown lines from the first row on; a row of a wrapped line stands for its line.
    const auto firstTaken = static_cast<std::size_t>(edited.first), lastTaken = static_cast<std::size_t>(edited.last);
    const int firstRow = lineRows[firstTaken];
    const int caretLine = static_cast<int>(realLines[firstTaken]) + edited.caretLine;
    return WriteTyping(pane, file, firstRow, firstRow + shownLines[lastTaken] - shownLines[firstTaken],
                       static_cast<int>(realLines[firstTaken]), static_cast<int>(realLines[lastTaken]), edited.lines,
                       caretLine, edited.caret);
}

bool vdTextTyping::InsertCharToText(int pane, wchar_t ch)
{
    if (ch == '\r')
        return TypeInPane(pane, vd::TYPE_ENTER, std::string());
    if (ch < 32 && ch != '\t')
        return false;
    const std::string typed = wxString(ch).ToStdString(wxConvUTF8);
    return TypeInPane(pane, vd::TYPE_CHAR, typed);
}

bool vdTextTyping::RemoveFromFile(int pane, bool bBack)
{
    return TypeInPane(pane, bBack ? vd::TYPE_BACKSPACE : vd::TYPE_DELETE, std::string());
}

bool vdTextTyping::HoldKey(int pane, const ProcessKeyData& key, wchar_t typed)
{
    // Keys that reach a pane while its line editor is open were typed for the editor.
    if (HandHeldKeyToEditor({pane, key, typed}))
        return true;
    // Until the compare a typed key started has shown the panes again there is no caret to type at.
    if (!m_bTypingCompared && m_heldKeys.empty())
        return false;
    m_heldKeys.push_back({pane, key, typed});
    return true;
}

void vdTextTyping::ReplayHeldKeys()
{
    m_bTypingCompared = false;
    if (m_typedCaret.pane != 0)
        PlaceTypedCaret();
    while (!m_heldKeys.empty() && !m_frame.IsInProgress() && !m_frame.IsCompareRunning()) {
        stHeldKey held = m_heldKeys.front();
        m_heldKeys.pop_front();
        if (HandHeldKeyToEditor(held))
            continue;
        if (held.typed != 0)
            InsertCharToText(held.pane, held.typed);
        else if (CListCtrlText3Ex* list = m_view.GetPaneList(held.pane))
            list->ProcessKeyEvent(held.key);
    }
}

bool vdTextTyping::HandHeldKeyToEditor(const stHeldKey& held)
{
    // A held F2 (or Enter where no caret is) opened the line editor: the keys typed after it were meant for it.
    if (!m_frame.TextState().m_bEditing || !m_view.m_pInPlaceEdit || !m_view.m_pInPlaceEdit->IsShown())
        return false;
    // An editor the changed-character marking opened was not asked for by a key: the pane keeps its keys.
    if (m_view.m_bEditorOpenedByMark)
        return false;
    wxKeyEvent event(held.typed != 0 ? wxEVT_CHAR : wxEVT_KEY_DOWN);
    event.m_keyCode = held.typed != 0 ? static_cast<int>(held.typed) : held.key.m_keyCode;
    event.m_uniChar = held.typed != 0 ? held.typed : static_cast<wxChar>(held.key.m_rawKeyCode);
    event.m_controlDown = held.key.m_ctrlPressed;
    event.m_shiftDown = held.key.m_shiftPressed;
    event.m_altDown = held.key.m_altPressed;
    event.SetEventObject(m_view.m_pInPlaceEdit);
    m_view.m_pInPlaceEdit->GetEventHandler()->ProcessEvent(event);
    return true;
}

void vdTextTyping::RestoreTypedCaret()
{
    // The compare still holds the session busy here: the caret is placed once it has let go.
    if (m_typedCaret.pane != 0)
        m_frame.CallAfter([this] { PlaceTypedCaret(); });
}

void vdTextTyping::PlaceTypedCaret()
{
    CTextModes* tm = m_frame.GetTextModes();
    const stTypedCaret caret = m_typedCaret;
    // Still busy: the next shown compare places it.
    if (caret.pane == 0 || !tm || !m_view.GetPaneState())
        return;
    m_typedCaret = stTypedCaret();
    const int virtualLine = tm->GetMTW()->GetVirtualLineNum(caret.file, caret.realLine, nullptr, 0);
    CListCtrlText3Ex* list = m_view.GetPaneList(caret.pane);
    if (!list || virtualLine < 1)
        return;
    // The caret stands on the row of its line that shows its character; at a wrap it starts the next row.
    int row = m_view.RowOfLine(caret.pane, virtualLine - 1);
    if (const vd::stTextPaneState* state = m_view.GetPaneState(); state && m_view.WrapsLongLines()) {
        const vd::CPaneSelectionRows rows(*state, caret.pane, list->RowCount(), list->GetCountPerPage());
        vd::stSelectionRow next;
        while (rows.Row(row + 1, next) && next.line == virtualLine - 1 && next.rowStart <= caret.pos &&
               next.realLine > 0)
            ++row;
    }
    if (row < 0)
        return;
    tm->m_nActiveView = caret.pane;
    list->SelectSingleLine(static_cast<unsigned>(row), 0, false, false);
    m_view.SetActiveLine(row, caret.file < 2 ? 1 : 2);
    m_view.CalcSelection(caret.pane, row, caret.pos, 1, vd::SPAN_NONE);
}

bool vdTextTyping::SelectedRange(int pane, unsigned char& file, int& startReal, int& startPos, int& endReal,
                                 int& endPos)
{
    file = TypingFile(pane);
    if (file > 3)
        return false;
    const korta_util::CWordSelection& ws = m_frame.TextState().m_stWordSelection;
    if (ws.nStartPos < 0 || ws.nEndPos < 0 || (ws.nStartLine == ws.nEndLine && ws.nStartPos == ws.nEndPos))
        return false;
    CListCtrlText3Ex* list = m_view.GetPaneList(pane);
    const vd::CPaneSelectionRows rows(*m_view.GetPaneState(), pane, list->RowCount(), list->GetCountPerPage());
    int first = ws.nStartLine, last = ws.nEndLine;
    startPos = ws.nStartPos;
    endPos = ws.nEndPos;
    if (!vd::ClampSelectionToLines(rows, first, last, startPos, endPos))
        return false;
    vd::stSelectionRow row;
    if (!rows.Row(first, row) || row.realLine == 0)
        return false;
    startReal = static_cast<int>(row.realLine);
    if (!rows.Row(last, row) || row.realLine == 0)
        return false;
    endReal = static_cast<int>(row.realLine);
    return endReal >= startReal;
}

bool vdTextTyping::ReplaceAtCaret(int pane, const std::string& text, bool takeSelection)
{
    CTextModes* tm = m_frame.GetTextModes();
    unsigned char file = 255;
    int startReal = 0, startPos = 0, endReal = 0, endPos = 0;
    if (!tm || !SelectedRange(pane, file, startReal, startPos, endReal, endPos)) {
        // Nothing selected: the text goes in at the caret.
        const stEditCaret at = m_view.EditCaret();
        file = TypingFile(pane);
        if (!tm || file > 3 || takeSelection || at.file != file || at.realLine <= 0)
            return false;
        startReal = endReal = at.realLine;
        startPos = endPos = at.pos;
    }
    if (takeSelection && !korta_util::CopyFunctionS(
                             wxString::FromUTF8(tm->Editing().TextOfRange(file, startReal, startPos, endReal, endPos))))
        return false;
    stEditCaret caret;
    if (!tm->Editing().ReplaceText(
            file, startReal, startPos, endReal, endPos,
            takeSelection ? std::string() : tm->Editing().WithFileLineBreaks(file, startReal, text), caret))
        return false;
    m_view.PlaceEditCaret(caret);
    return true;
}

bool vdTextTyping::CutFromPane(int pane) { return ReplaceAtCaret(pane, std::string(), true); }

bool vdTextTyping::PasteIntoPane(int pane)
{
    // A pane without a file takes the text as its file; one with a file at its caret.
    if (CTextModes* tm = m_frame.GetTextModes(); tm && m_frame.PasteIntoFile(pane, tm->m_nViewMode))
        return true;
    std::string text;
    return korta_util::PasteFunction(text) && !text.empty() && ReplaceAtCaret(pane, text, false);
}

bool vdTextTyping::RedoEditInPane(int)
{
    CTextModes* tm = m_frame.GetTextModes();
    return tm && TypingFile(tm->m_nActiveView) <= 3 && tm->Editing().RedoEditStep();
}
