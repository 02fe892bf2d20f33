// CVDXEditCtrlEx: the program's own one-line edit field, which draws its text, selection and blinking caret
// itself and takes keys, the mouse and the clipboard; its text rules live in the display-free EditCtrlText.
#pragma once

#include <string>

#include <wx/control.h>
#include <wx/timer.h>

#include "widgets/EditCtrlText.h"

// What the field takes from the compare session it is bound to.
class EditCtrlSession {
public:
    virtual ~EditCtrlSession() = default;
    // The session shows spaces and NULs as visible marks.
    virtual bool ShowWhitespace() = 0;
    // Average character width of the session's text views, used when the field's own font measures nothing.
    virtual double SessionSymbolWidth() = 0;
};

// Kinds of field: a plain field, the line editor over a view, a combo field.
constexpr unsigned char kEditCtrlPlain = 0;
constexpr unsigned char kEditCtrlLineEditor = 1;
constexpr unsigned char kEditCtrlCombo = 2;

class CVDXEditCtrlEx : public wxControl, private vd::EditCtrlMetrics {
public:
    CVDXEditCtrlEx();
    ~CVDXEditCtrlEx() override;

    // Binds the session; called before CreateEdit. Without one the field paints nothing and passes input on.
    void SetParentSession(EditCtrlSession* session) { m_pParentSession = session; }
    // Creates the window over rect (5 pixels taller); 1 when it was created.
    int CreateEdit(long style, const wxRect& rect, wxWindow* parent, unsigned int id, unsigned char kind,
                   unsigned char frame);
    void SetFontNew(const wxFont& font, bool redraw);
    int GetItemHeight() const { return m_nItemHeight; }

    // Text, without undo records.
    void SetWindowText(const std::wstring& text);
    int SetEditWindowText(const wchar_t* text);
    std::wstring GetEditWindowText() const { return m_text.GetEditWindowText(); }
    int GetEditWindowTextLength() const { return m_text.GetEditWindowTextLength(); }

    void GetSel(int& start, int& end) const { m_text.GetSel(start, end); }
    void SetSel(int start, int end, bool bNoScroll = false);
    // The clipboard operations of keys and the context menu.
    void Clear();
    void Cut();
    void Copy();
    void Paste();
    void Undo();

    // Kind 2 only: after every edit, and when Enter is pressed.
    virtual void EditChange() {}
    virtual void EnterPressedTest() {}

    vd::EditCtrlText& TextModel() { return m_text; }
    bool CaretShown() const { return m_bHighlightCursor; }
    // Draws the field's text, selection and caret into dc, as its paint handler does.
    void PaintField(wxDC& dc);

protected:
    // Handlers a derived editor extends; each runs the base behaviour when called.
    virtual void OnKeyDown(wxKeyEvent& event);
    virtual void OnChar(wxKeyEvent& event);
    virtual void OnKillFocus(wxFocusEvent& event);
    virtual void OnSetFocus(wxFocusEvent& event);

    EditCtrlSession* m_pParentSession = nullptr;
    unsigned char m_btEditCtrlType = kEditCtrlPlain;
    unsigned char m_btFrame = 0;

private:
    // vd::EditCtrlMetrics
    int TextWidth(const std::wstring& shown) override;
    int ClientWidth() override { return GetClientSize().GetWidth(); }
    double AverageCharWidth() override { return GetControlCharWidth(); }
    bool ShowWhitespace() override { return m_pParentSession && m_pParentSession->ShowWhitespace(); }

    double GetControlCharWidth();
    void SetCursorTimer();
    // Shows the caret again after a change of the model and repaints.
    void AfterChange(bool edited);
    bool IsOnSelectedPressed(int pixel);
    void ProcessMouseMove(const wxPoint& point, bool forceScroll);
    void ShowContextMenu();
    // Width of shown text in dc, measured as one piece as the toolkit lays it out; painting and the mapping of
    // clicks both measure with it, so the caret lands where the text is drawn. Without a DC that can measure,
    // the session's average width per character.
    int ShownTextWidth(wxDC* dc, const std::wstring& shown);

    void OnPaint(wxPaintEvent& event);
    void OnSetCursorTimer(wxTimerEvent& event);
    void OnLButtonDown(wxMouseEvent& event);
    void OnLButtonUp(wxMouseEvent& event);
    void OnLButtonDblClk(wxMouseEvent& event);
    void OnRButtonDown(wxMouseEvent& event);
    void OnMouseMove(wxMouseEvent& event);
    void OnMenuCommand(wxCommandEvent& event);
    void KeyDownEvent(wxKeyEvent& event) { OnKeyDown(event); }
    void CharEvent(wxKeyEvent& event) { OnChar(event); }
    void KillFocusEvent(wxFocusEvent& event) { OnKillFocus(event); }
    void SetFocusEvent(wxFocusEvent& event) { OnSetFocus(event); }

    vd::EditCtrlText m_text{this};
    wxTimer m_EditCursorTimer;
    wxFont m_Font;
    wxColour m_bkColor, m_frgColor;
    double m_dbSymbolWidth = 0;
    int m_nItemHeight = 0;
    int m_nControlID = 0;
    bool m_bCaptured = false;
    bool m_bHasFocus = false;
    bool m_bPressed = false;
    bool m_bMoving = false;
    bool m_bHighlightCursor = false;
};
