// CInPlaceEdit: placing the editor over a row, its opening text and caret, the keys that end the edit, and
// the write-back when it ends.
#include "textview/ui/InPlaceEdit.h"

#include <wx/window.h>

int CInPlaceEdit::m_pWndShow = 0;

CInPlaceEdit::CInPlaceEdit(InPlaceEditSession* pParentSession) : m_pParentSession(pParentSession) {}

int CInPlaceEdit::ShowEditCtrl(long dwStyle, stEditLine* pEditData, wxWindow* pParentWnd, unsigned int uiResourceID,
                               int bForTabControl, unsigned int nTabSessionID, const wxFont& font)
{
    m_pwsWindowText.clear();
    m_pwsInitialText.clear();
    wxRect rect;
    if (pEditData) {
        rect = pEditData->rect;
        m_pwsWindowText = pEditData->pwsFormattedLine;
        m_rctInitPos = rect;
    }
    m_pwsInitialText = m_pwsWindowText;
    m_bForTabcontrol = bForTabControl;
    m_nTabSessionID = nTabSessionID;
    m_pParentWnd = pParentWnd;
    m_bClosed = false;
    SetParentSession(m_pParentSession);
    if (!pParentWnd || !CreateEdit(dwStyle | wxBORDER_NONE, rect, pParentWnd, uiResourceID, kEditCtrlLineEditor, 0))
        return 0;
    SetFontNew(font, true);
    OnCreate();
    return 1;
}

void CInPlaceEdit::OnCreate()
{
    Show();
    SetEditWindowText(m_pwsWindowText.c_str());
    m_pwsInitialText = m_pwsWindowText;
    int start = -1, end = -1;
    if (m_bForTabcontrol) {
        SetSel(0, -1);
    } else if (!m_pParentSession) {
        SetSel(-1, -1);
    } else if (m_pParentSession->MarkedCharacterDifference(start, end)) {
        SetSel(start, end);
    } else if (m_pwsWindowText.empty()) {
        // Nothing to select, but a caret to type at.
        SetSel(0, 0);
    } else {
        // Without a caret position from the row the caret goes to the end, where typing usually starts.
        const int p = m_pParentSession->GetPositionCursorInEditControl(m_pwsWindowText);
        const int caret = p >= 0 ? p - 1 : static_cast<int>(m_pwsWindowText.size());
        SetSel(caret, caret);
    }
    SetFocus();
    m_pWndShow = 1;
}

void CInPlaceEdit::OnChar(wxKeyEvent& event)
{
    // Ctrl+C copies and changes nothing.
    if (m_pParentSession && event.GetKeyCode() != 3)
        m_pParentSession->EditLineRecord().bStarted = 1;
    CVDXEditCtrlEx::OnChar(event);
}

void CInPlaceEdit::OnKeyDown(wxKeyEvent& event)
{
    const int code = event.GetKeyCode();
    if (code == WXK_ESCAPE || code == WXK_RETURN || code == WXK_NUMPAD_ENTER) {
        if (code == WXK_ESCAPE)
            SetWindowText(m_pwsInitialText);
        EndEdit();
        if (m_pParentWnd)
            m_pParentWnd->SetFocus();
        return;
    }
    const bool copy = event.ControlDown() && code == 'C';
    if (m_pParentSession && !copy && code != WXK_SHIFT && code != WXK_CONTROL && code != WXK_ALT)
        m_pParentSession->EditLineRecord().bStarted = 1;
    CVDXEditCtrlEx::OnKeyDown(event);
}

void CInPlaceEdit::OnKillFocus(wxFocusEvent& event)
{
    m_pWndShow = 0;
    CVDXEditCtrlEx::OnKillFocus(event);
    // The focus may go to a window that is about to act on the rows: the write-back waits until this
    // event is done.
    if (!m_bClosed)
        CallAfter([this] { EndEdit(); });
}

void CInPlaceEdit::EndEdit()
{
    if (m_bClosed)
        return;
    m_bClosed = true;
    m_pWndShow = 0;
    if (!m_pParentSession)
        return;
    stEditLine& record = m_pParentSession->EditLineRecord();
    const std::wstring text = GetEditWindowText();
    // Whatever the user made of the line is kept, an emptied line too; only an unchanged text is not written.
    const bool write = record.bStarted && !m_bForTabcontrol && text != m_pwsInitialText;
    record.bStarted = 0;
    Hide();
    if (write)
        m_pParentSession->WriteBackEdit(text);
    m_pParentSession->InPlaceEditClosed();
}
