// CInPlaceEdit: the one-line editor the session frame lays over a row of a text pane; Enter keeps the
// typed text, Escape drops it, and losing the focus ends the edit either way.
#pragma once

#include <string>

#include <wx/gdicmn.h>

#include "widgets/ui/VDXEditCtrlEx.h"

class wxWindow;

// The edit the session frame prepares before the editor opens, and which the editor reports to.
struct stEditLine {
    int bStarted = 0;                 // the user changed something
    unsigned char btFile = 0;         // line-table file of the edited line
    int nActiveLine = -1;             // its row in the pane
    wxRect rect;                      // where the row's text stands in the pane window
    wxWindow* pParent = nullptr;      // the pane window the editor lies in
    std::wstring pwsFormattedLine;    // the line as shown, tabs expanded
    int nUndoRealLine = 0;            // real line of the edited line
    std::string sRealLine;            // the stored line, terminator included
};

// What the editor needs of its session frame.
class InPlaceEditSession : public EditCtrlSession {
public:
    virtual stEditLine& EditLineRecord() = 0;
    // Caret position p + 1 for the opening text, or negative for none.
    virtual int GetPositionCursorInEditControl(const std::wstring& line) = 0;
    // The marked character difference of the line, if any.
    virtual bool MarkedCharacterDifference(int& start, int& end) = 0;
    // Writes the edited text of the line back; the editor closes afterwards.
    virtual void WriteBackEdit(const std::wstring& text) = 0;
    // The edit has ended, written or not.
    virtual void InPlaceEditClosed() = 0;
};

// Style bit the session frame shows its editor with.
constexpr long kInPlaceEditStyle = 8192;
// Window id of the editor.
constexpr unsigned int kInPlaceEditId = 1281;

class CInPlaceEdit : public CVDXEditCtrlEx {
public:
    explicit CInPlaceEdit(InPlaceEditSession* pParentSession);

    // Creates and fills the editor over the edit record's rectangle in pParentWnd; nonzero when created.
    int ShowEditCtrl(long dwStyle, stEditLine* pEditData, wxWindow* pParentWnd, unsigned int uiResourceID,
                     int bForTabControl, unsigned int nTabSessionID, const wxFont& font);
    // An editor is shown and set up.
    static int TestWindow() { return m_pWndShow; }
    // Ends the edit: writes a changed text back (unless Escape restored it) and hides the editor.
    void EndEdit();
    const std::wstring& InitialText() const { return m_pwsInitialText; }

protected:
    void OnKeyDown(wxKeyEvent& event) override;
    void OnChar(wxKeyEvent& event) override;
    void OnKillFocus(wxFocusEvent& event) override;

private:
    void OnCreate();

    InPlaceEditSession* m_pParentSession = nullptr;
    wxWindow* m_pParentWnd = nullptr;
    int m_bForTabcontrol = 0;
    unsigned int m_nTabSessionID = 0;
    std::wstring m_pwsWindowText;
    std::wstring m_pwsInitialText;
    wxRect m_rctInitPos;
    bool m_bClosed = false;
    static int m_pWndShow;
};
