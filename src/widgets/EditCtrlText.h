// The one-line edit control's text, caret, selection, scrolling within the line and its own typing undo,
// kept apart from the window so that every edit and caret rule runs without a display.
#pragma once

#include <string>
#include <vector>

#include "model/LineHelpers.h"

namespace vd {

// What the control's window tells its text model: the pixel width of shown text, the control's width and the
// average character width of its font.
class EditCtrlMetrics {
public:
    virtual ~EditCtrlMetrics() = default;
    // Width in pixels of shown characters (ShownText) drawn as one piece: joiners and combining marks add
    // nothing there, though each measured alone gets a width.
    virtual int TextWidth(const std::wstring& shown) = 0;
    // Inner width of the control in pixels.
    virtual int ClientWidth() = 0;
    // Average character width of the font; 0 or less when it cannot be measured.
    virtual double AverageCharWidth() = 0;
    // Width of the scroll arrows, kept free at the right edge so the caret never hides under them.
    virtual int ScrollArrowWidth() { return 0; }
    // The bound session shows spaces, NULs and tabs as visible marks.
    virtual bool ShowWhitespace() { return false; }
};

// One undo step: the caret to put back (-1 keeps the positions) and the text the change replaced, at nStart
// where nInsertedLength characters now stand (-1: wsUndoText is the whole text to put back). Only the changed
// part is kept: a whole long line per key would make each key's cost and the history's size grow with the line.
struct stEditCtrlUndo {
    int nCursorPos = -1;
    int nStart = 0;
    int nInsertedLength = 0;
    std::wstring wsUndoText;
};

// What a key asks of the window beyond the text model: the clipboard lives with the window.
enum class EditKeyAction { None, PassOn, Copy, Cut, Paste, Enter };

class EditCtrlText {
public:
    explicit EditCtrlText(EditCtrlMetrics* metrics);

    // ---- text (no undo record, selection untouched) ----
    void SetWindowText(const std::wstring& text);
    const std::wstring& GetEditWindowText() const { return m_wsText; }
    int GetEditWindowTextLength() const { return static_cast<int>(m_wsText.size()); }

    // ---- selection ----
    // The selection once one has been started; false (outputs untouched) before.
    bool GetSel(int& start, int& end) const;
    // (0, -1) selects everything, (n, n) places the caret at n, (-1, -1) leaves no selection and no caret.
    void SetSel(int nStartChar, int nEndChar);
    bool HasSelection() const;
    // btSelMode 0 moves the caret (stretching from the anchor with bUpdateSelBorders), 1 starts a new
    // selection at x, 2 only answers the index at x. x is a pixel from the first visible character when
    // bByPixel is set, else a character index.
    int CalcSelection(bool bByPixel, int nPointX, bool bUpdateSelBorders, bool bForceScrolling, bool bResetScrolling,
                      int btSelMode);
    // Caret moves without Shift: 0 left, 1 right, 6 start, 7 end; the selection collapses.
    void CalcSetSameBoth(int nCode);
    void CalcSelShiftLeft();
    void CalcSelShiftRight();
    void CalcSelShiftHome();
    void CalcSelShiftEnd();

    // ---- editing ----
    // Types one character at the caret, replacing the selection; NUL and CR type nothing.
    void InsertCharToText(wchar_t ch);
    // Inserts text at the selection (line breaks and tabs unchanged); nothing for an empty text.
    void PasteFunc(const std::wstring& text, bool bAddToUndo = true);
    // Deletes the selection (Backspace when bBackSpace).
    void DeleteFunc(bool bBackSpace);
    // Backspace (bBack) or Delete: with nothing selected, btType 1 first takes one character to the left
    // or right; btType 2 deletes only a selection.
    void RemoveFromText(bool bBack, int btType);
    // The selected characters, empty when nothing is selected.
    std::wstring CopyFunc();
    // Takes the newest change back; false when there was none.
    bool UndoFunc();
    bool CanUndo() const { return !m_lstUndo.empty(); }
    std::size_t UndoCount() const { return m_lstUndo.size(); }

    // ---- keys ----
    // A key down with its key code (WXK_ codes or the letter), the character it types (0 for none) and
    // the modifiers. Answers what the window must still do.
    EditKeyAction HandleKey(int keyCode, wchar_t typed, bool ctrl, bool shift);

    // ---- pixels and scrolling ----
    // Index under a pixel counted from the first visible character, and the caret pixel there.
    bool GetNearestPosition(int nPixel, int& nIndex, int& nCaretPixel);
    // The character under a pixel counted from the left edge of character nFirst: the one whose drawn span holds
    // it, else the first line break or the end of the text.
    int CharacterAtPixel(int nFirst, int nPixel);
    // The caret index reachable for a character index, and its pixel from the first visible character.
    bool GetNearestPixel(int nIndex, int& nReachable, int& nPixel);
    // Keeps the caret inside the visible part of the line.
    void CheckScroll();
    // Pixel width of the characters before the first visible one, measured when asked: no key needs it, and
    // measuring it at each scroll cost a measure of the line up to there.
    int ScrollPixels() { return WidthOf(0, m_nScrollPos); }
    // Width of the characters nFirst..nFirst+nCount as shown, measured together.
    int WidthOf(int nFirst, int nCount);
    // Those characters as drawn: no line breaks, a tab as one space, spaces and NULs as marks when the
    // session shows whitespace.
    std::wstring ShownText(int nFirst, int nCount);

    korta_util::CWordSelection m_stWordSelection;
    int m_nScrollPos = 0;  // first visible character
    bool m_bCaretShown = false; // set by every change: the window shows the caret and restarts its blink

private:
    // Puts text in place of nCount characters at nStart, the caret and undo step as btEditType has them.
    void ChangeWindowText(int nStart, int nCount, const std::wstring& text, int btEditType, bool bAddToUndo);
    // A text put in without an undo step of its own: the newest step then keeps the whole text it restores.
    void KeepWholeTextForUndo();
    // The first visible character GetNearestPixel walks from, and the caret index it reaches for nIndex.
    int NearestPixelFirst() const;
    int ReachableIndex(int nIndex) const;
    void MeasureSymbolWidth();
    void CollapseTo(int index);
    // A caret position of the text between graphemes: `pos` moved by `step` graphemes, or with 0 to the start
    // of the grapheme it falls in.
    int GraphemeFrom(int pos, int step) const;

    EditCtrlMetrics* m_pMetrics;
    std::wstring m_wsText;
    std::vector<stEditCtrlUndo> m_lstUndo;
};

} // namespace vd
