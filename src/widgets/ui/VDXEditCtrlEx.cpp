// CVDXEditCtrlEx: painting of the line, selection and caret, the blink timer, keys, mouse selection and
// dragging, the clipboard and the context menu.
#include "widgets/ui/VDXEditCtrlEx.h"

#include <algorithm>

#include <wx/clipbrd.h>
#include <wx/dcbuffer.h>
#include <wx/menu.h>
#include <wx/settings.h>

#include "foundation/services/UiScale.h"
#include "foundation/ui/CommandImages.h"
#include "foundation/ui/DefaultFont.h"

namespace {

constexpr int kCursorTimerId = 3333;
// PaintField shows the caret on one tick and hides it on the next, so a whole blink takes two
// ticks, 1000 ms.
constexpr int kBlinkMs = 500;
// The field is made this much taller than the row so descenders are not cut.
constexpr int kExtraHeight = 5;
// Measured to find the font's average character width.
const wchar_t kWidthSample[] = L"AaBbCcDdEeFfGgHhIiJjKkLlMmNnOoPpQqRrSsTtUuVvWwXxYyZz0123456789~!@#$%^&*()_+|/<>{}[] ";
// Stands in while there is no window to measure in, or when the measured width comes out as 0, so
// callers never get a zero character width.
constexpr double kFallbackCharWidth = 7.0;
// Caret at the start of a selection, and the drag marker.
const wxColour kOrange(255, 128, 64);
// Text inset of kinds 0 and 2.
constexpr int kInsetX = 4, kInsetY = 2;

// Context menu: local ids, and the command pictures shown beside them.
enum MenuId { kMenuUndo = 12688, kMenuCut, kMenuCopy, kMenuPaste, kMenuDelete, kMenuSelectAll };
constexpr int kImageUndo = 30123, kImageCut = 30023, kImageCopy = 30024, kImagePaste = 30026, kImageDelete = 30225,
              kImageSelectAll = 30226;

// Leaves `text` as it was and answers false when the clipboard cannot be opened, holds no Unicode
// text or gives none. The locker closes the clipboard on every way out.
bool ClipboardText(wxString& text)
{
    wxClipboardLocker lock;
    if (!lock || !wxTheClipboard->IsSupported(wxDF_UNICODETEXT))
        return false;
    wxTextDataObject data;
    if (!wxTheClipboard->GetData(data))
        return false;
    text = data.GetText();
    return true;
}

} // namespace

// The system's colours and fixed font hold until CreateEdit puts the program's default font in
// place.
CVDXEditCtrlEx::CVDXEditCtrlEx() : m_EditCursorTimer(this, kCursorTimerId)
{
    m_bkColor = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
    m_frgColor = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT);
    m_Font = wxSystemSettings::GetFont(wxSYS_ANSI_FIXED_FONT);
}

// A tick after this point would reach an object that is being taken apart.
CVDXEditCtrlEx::~CVDXEditCtrlEx() { m_EditCursorTimer.Stop(); }

// Answers 1, or 0 when the window could not be made. The handlers are bound and the font measured
// only after Create succeeds, because SetFontNew measures nothing without a window.
int CVDXEditCtrlEx::CreateEdit(long style, const wxRect& rect, wxWindow* parent, unsigned int id, unsigned char kind,
                               unsigned char frame)
{
    m_btEditCtrlType = kind;
    m_btFrame = frame;
    // wxAutoBufferedPaintDC in OnPaint relies on this style: the field then draws all of its
    // background itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    if (!Create(parent, static_cast<wxWindowID>(id), rect.GetPosition(), wxSize(rect.width, rect.height + kExtraHeight),
                style, wxDefaultValidator, "control"))
        return 0;
    m_nControlID = GetId();
    Bind(wxEVT_PAINT, &CVDXEditCtrlEx::OnPaint, this);
    // Does nothing on purpose: PaintField fills the whole client area, and erasing first would
    // make each blink flicker.
    Bind(wxEVT_ERASE_BACKGROUND, [](wxEraseEvent&) {});
    Bind(wxEVT_CHAR, &CVDXEditCtrlEx::CharEvent, this);
    Bind(wxEVT_LEFT_DCLICK, &CVDXEditCtrlEx::OnLButtonDblClk, this);
    Bind(wxEVT_LEFT_DOWN, &CVDXEditCtrlEx::OnLButtonDown, this);
    Bind(wxEVT_LEFT_UP, &CVDXEditCtrlEx::OnLButtonUp, this);
    Bind(wxEVT_RIGHT_DOWN, &CVDXEditCtrlEx::OnRButtonDown, this);
    Bind(wxEVT_MOTION, &CVDXEditCtrlEx::OnMouseMove, this);
    Bind(wxEVT_KEY_DOWN, &CVDXEditCtrlEx::KeyDownEvent, this);
    Bind(wxEVT_SET_FOCUS, &CVDXEditCtrlEx::SetFocusEvent, this);
    Bind(wxEVT_KILL_FOCUS, &CVDXEditCtrlEx::KillFocusEvent, this);
    Bind(wxEVT_MENU, &CVDXEditCtrlEx::OnMenuCommand, this);
    Bind(wxEVT_TIMER, &CVDXEditCtrlEx::OnSetCursorTimer, this, kCursorTimerId);
    wxFont font;
    vd::GetDefaultFont(font);
    SetFontNew(font, true);
    return 1;
}

// Before the window exists only the font is remembered. With a window, the row height and average
// character width are measured again, so they always belong to the font in use.
void CVDXEditCtrlEx::SetFontNew(const wxFont& font, bool)
{
    m_Font = font;
    if (!GetHandle())
        return;
    SetFont(font);
    wxClientDC dc(this);
    dc.SetFont(font);
    m_nItemHeight = std::abs(dc.GetTextExtent("A").GetHeight());
    m_dbSymbolWidth = GetControlCharWidth();
}

double CVDXEditCtrlEx::GetControlCharWidth()
{
    if (!GetHandle())
        return kFallbackCharWidth;
    wxClientDC dc(this);
    dc.SetFont(m_Font);
    // The sample has 84 characters (52 letters, 10 digits, 22 signs counting the space), so a
    // sample 588 pixels wide gives 7.0 a character. A changed sample needs a changed divisor.
    const double width = dc.GetTextExtent(kWidthSample).GetWidth() / 84.0;
    return width > 0 ? width : kFallbackCharWidth;
}

// Without a window there is no DC to measure with, and ShownTextWidth estimates from the session's
// character width instead.
int CVDXEditCtrlEx::TextWidth(const std::wstring& shown)
{
    if (!GetHandle())
        return ShownTextWidth(nullptr, shown);
    wxClientDC dc(this);
    dc.SetFont(m_Font);
    return ShownTextWidth(&dc, shown);
}

// Goes round AfterChange, so text set by the program does not raise EditChange in a combo field as
// typing does.
void CVDXEditCtrlEx::SetWindowText(const std::wstring& text)
{
    m_text.SetWindowText(text);
    Refresh(false);
}

// A null pointer keeps the present text and answers 0; an empty string is a valid text and answers
// 1.
int CVDXEditCtrlEx::SetEditWindowText(const wchar_t* text)
{
    if (!text)
        return 0;
    SetWindowText(text);
    return 1;
}

void CVDXEditCtrlEx::SetSel(int start, int end, bool)
{
    m_text.SetSel(start, end);
    AfterChange(false);
}

// Starting a running timer begins its interval anew, so the caret stays lit for a full 500 ms
// after each key or click instead of vanishing in mid-movement.
void CVDXEditCtrlEx::SetCursorTimer()
{
    m_bHighlightCursor = true;
    m_EditCursorTimer.Start(kBlinkMs);
}

// Common end of the editing and selection commands. m_bCaretShown is a request set by whoever
// moved the caret: it is used up here to restart the blink. `edited` must be true only for a
// changed text, since it makes a combo field call EditChange.
void CVDXEditCtrlEx::AfterChange(bool edited)
{
    if (m_text.m_bCaretShown) {
        m_text.m_bCaretShown = false;
        SetCursorTimer();
    }
    if (edited && m_btEditCtrlType == kEditCtrlCombo)
        EditChange();
    Refresh(false);
}

void CVDXEditCtrlEx::Clear()
{
    // The undo count tells whether anything was deleted: a deletion that recorded no undo step is
    // not reported as an edit.
    const std::size_t before = m_text.UndoCount();
    m_text.DeleteFunc(false);
    AfterChange(m_text.UndoCount() != before);
}

void CVDXEditCtrlEx::Copy()
{
    // An empty selection returns before the clipboard is opened, so what it held before stays
    // there.
    const std::wstring selected = m_text.CopyFunc();
    if (selected.empty())
        return;
    wxClipboardLocker lock;
    if (!lock)
        return;
    // The clipboard takes ownership of the data object, which must not be deleted here.
    wxTheClipboard->SetData(new wxTextDataObject(selected));
    // The text stays available after the program ends.
    wxTheClipboard->Flush();
}

void CVDXEditCtrlEx::Cut()
{
    // The copy has to come first: Clear removes the very text that Copy reads.
    Copy();
    Clear();
}

void CVDXEditCtrlEx::Paste()
{
    wxString text;
    if (!ClipboardText(text))
        return;
    const std::size_t before = m_text.UndoCount();
    m_text.PasteFunc(text.ToStdWstring());
    AfterChange(m_text.UndoCount() != before);
}

void CVDXEditCtrlEx::Undo()
{
    m_text.UndoFunc();
    AfterChange(false);
}

// Runs the editing keys and Ctrl with a letter through HandleKey, then carries out the clipboard
// or Enter action it answers with. A key used up here is not skipped, so no character event
// follows to type it a second time.
void CVDXEditCtrlEx::OnKeyDown(wxKeyEvent& event)
{
    if (!m_pParentSession) {
        event.Skip();
        return;
    }
    // A key ends a mouse selection in progress: later mouse moves change nothing until the next
    // press.
    m_bPressed = false;
    const int code = event.GetKeyCode();
    const bool ctrl = event.ControlDown();
    // Characters arrive as character events, with the keyboard layout applied; Ctrl with a letter that
    // has no command of its own types that letter.
    const bool commandKey = code == WXK_BACK || code == WXK_DELETE || code == WXK_NUMPAD_DELETE ||
                            code == WXK_RETURN || code == WXK_NUMPAD_ENTER || code == WXK_LEFT ||
                            code == WXK_NUMPAD_LEFT || code == WXK_RIGHT || code == WXK_NUMPAD_RIGHT ||
                            code == WXK_HOME || code == WXK_NUMPAD_HOME || code == WXK_END || code == WXK_NUMPAD_END ||
                            code == WXK_SHIFT || code == WXK_ALT || code == WXK_CONTROL;
    wchar_t typed = 0;
    // Key events name letters by their capitals. Ctrl+D arrives as 68 and becomes 68 - 65 + 97 =
    // 100, "d"; with Shift it stays "D".
    if (!commandKey && ctrl && code >= 'A' && code <= 'Z')
        typed = static_cast<wchar_t>(event.ShiftDown() ? code : code - 'A' + 'a');
    else if (!commandKey) {
        event.Skip();
        return;
    }
    const std::size_t before = m_text.UndoCount();
    switch (m_text.HandleKey(code, typed, ctrl, event.ShiftDown())) {
    case vd::EditKeyAction::PassOn: event.Skip(); return;
    case vd::EditKeyAction::Copy: Copy(); break;
    case vd::EditKeyAction::Cut: Cut(); break;
    case vd::EditKeyAction::Paste: Paste(); break;
    case vd::EditKeyAction::Enter:
        if (m_btEditCtrlType == kEditCtrlCombo)
            EnterPressedTest();
        break;
    case vd::EditKeyAction::None: break;
    }
    // Alt or Ctrl pressed alone neither moves the caret nor restarts its blink.
    if (code == WXK_ALT || code == WXK_CONTROL) {
        SetFocus();
        return;
    }
    m_text.m_bCaretShown = true;
    AfterChange(m_text.UndoCount() > before);
    SetFocus();
}

void CVDXEditCtrlEx::OnChar(wxKeyEvent& event)
{
    const wxChar c = event.GetUnicodeKey();
    // Codes below 32 are control characters, such as Tab (9), and are passed on rather than typed.
    // Ctrl with a letter has already been dealt with in OnKeyDown.
    if (!m_pParentSession || c == WXK_NONE || c < 32 || event.ControlDown() || event.AltDown()) {
        event.Skip();
        return;
    }
    const std::size_t before = m_text.UndoCount();
    m_text.InsertCharToText(static_cast<wchar_t>(c));
    m_text.m_bCaretShown = true;
    AfterChange(m_text.UndoCount() > before);
}

void CVDXEditCtrlEx::OnSetFocus(wxFocusEvent& event)
{
    m_bHasFocus = true;
    // Tabbing into a plain field selects its whole text. The mouse handlers set bStarted before
    // they call SetFocus, so a click that brings the focus keeps its own caret and selection.
    if (!m_text.m_stWordSelection.bStarted && m_btEditCtrlType == kEditCtrlPlain)
        m_text.SetSel(0, -1);
    SetCursorTimer();
    event.Skip();
    Refresh(false);
}

// Asks for no repaint: the caret goes at the next one, since without the focus PaintField draws it
// only for the line editor.
void CVDXEditCtrlEx::OnKillFocus(wxFocusEvent& event)
{
    m_bHasFocus = false;
    m_bCaptured = false;
    event.Skip();
}

void CVDXEditCtrlEx::OnSetCursorTimer(wxTimerEvent&)
{
    m_bHighlightCursor = !m_bHighlightCursor;
    Refresh(false);
}

// Measures with the DC's own font, so callers set the font first. The estimate rounds up: 10
// characters of 7.25 pixels give 73, not 72.
int CVDXEditCtrlEx::ShownTextWidth(wxDC* dc, const std::wstring& shown)
{
    if (shown.empty())
        return 0;
    // A width of 0 is true of zero-width characters: only a DC that cannot measure falls back.
    if (dc && dc->IsOk() && dc->GetFont().IsOk())
        return dc->GetTextExtent(shown).GetWidth();
    if (!m_pParentSession)
        return 0;
    return static_cast<int>(std::ceil(static_cast<double>(shown.size()) * m_pParentSession->SessionSymbolWidth()));
}

void CVDXEditCtrlEx::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    PaintField(dc);
}

// Fills the background, then draws the text in up to three pieces (before, inside and after the
// selection) and the caret last, over them. Each piece starts where the measured width of the one
// before ends.
void CVDXEditCtrlEx::PaintField(wxDC& dc)
{
    if (!m_pParentSession)
        return;
    const wxSize size = GetClientSize();
    const bool enabled = IsEnabled();
    const wxColour back = enabled ? m_bkColor : wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    const wxColour fore = enabled ? m_frgColor : wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT);
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(back));
    dc.DrawRectangle(0, 0, size.x, size.y);
    dc.SetFont(m_Font);
    dc.SetTextForeground(fore);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);

    const bool lineEditor = m_btEditCtrlType == kEditCtrlLineEditor;
    const int x0 = lineEditor ? 0 : kInsetX;
    const int band = lineEditor ? size.y - kExtraHeight : size.y - 2;
    // Over a row the text stands where the row drew it: at the top of the band.
    const int y0 = lineEditor ? 0 : kInsetY;
    const int length = m_text.GetEditWindowTextLength();
    // An empty field is done once its background is filled, unless the caret is due in its lit
    // phase.
    if (length == 0 && !(m_bHighlightCursor && (m_bHasFocus || lineEditor)))
        return;

    // A scroll position beyond the text is held to the last character: with 5 characters and
    // position 9, `first` is 4.
    const int first = std::min(m_text.m_nScrollPos, std::max(length - 1, 0));
    // The width in pixels caps the number of characters, so a very long line is not measured
    // whole: 1000 characters scrolled to 30 in a field 200 pixels wide give min(970, 200) = 200.
    const int visible = std::min(length - first, std::max(size.x, 0));
    const auto& s = m_text.m_stWordSelection;
    const bool caretShown = s.nCursorPos >= 0 && (m_bHasFocus || lineEditor);
    // Without a caret the selection is not marked either; the text is drawn in one piece.
    if (!caretShown) {
        dc.DrawText(m_text.ShownText(first, visible), x0, y0);
        return;
    }
    // Text positions become positions in the visible part. A selection from 3 to 12 scrolled to 5,
    // with 20 characters visible, gives 0 to 7; one wholly out of view shrinks to nothing.
    int selStart = std::clamp(s.nStartPos - first, 0, visible);
    int selEnd = std::clamp(s.nEndPos - first, selStart, visible);
    // The line-end mark shown at the end is never part of the selection.
    if (selEnd == visible && selEnd > selStart && ShowWhitespace()) {
        const wchar_t last = m_text.GetEditWindowText()[static_cast<std::size_t>(first + selEnd - 1)];
        if (last == 0x00B6 || last == 0x00AC)
            --selEnd;
    }
    const int xs = x0 + ShownTextWidth(&dc, m_text.ShownText(first, selStart));
    const int ws = ShownTextWidth(&dc, m_text.ShownText(first + selStart, selEnd - selStart));
    dc.DrawText(m_text.ShownText(first, selStart), x0, y0);
    if (ws > 0) {
        dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT)));
        dc.DrawRectangle(xs, 0, ws, band);
        dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT));
        dc.DrawText(m_text.ShownText(first + selStart, selEnd - selStart), xs, y0);
        dc.SetTextForeground(fore);
    }
    dc.DrawText(m_text.ShownText(first + selEnd, visible - selEnd), xs + ws, y0);

    // The caret: a bar before the caret character, orange at the start of a selection, black at its end,
    // and a wider orange marker where a dragged selection would go.
    if (!(m_bHighlightCursor || s.bDragAndDrop) || s.nCursorPos < first)
        return;
    // The drop marker is two pixels wide around the drop position and ignores the blink: with an
    // inset of 4 and a caret pixel of 50 it covers columns 53 and 54.
    if (s.bDragAndDrop && !s.bDragAndDropDone) {
        dc.SetBrush(wxBrush(kOrange));
        dc.DrawRectangle(x0 + s.nCursorPixel - 1, 0, 2, band);
        return;
    }
    const int caretX = x0 + ShownTextWidth(&dc, m_text.ShownText(first, s.nCursorPos - first));
    wxColour caret = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
    if (ws > 0)
        caret = s.nCursorPos == s.nStartPos ? kOrange : *wxBLACK;
    // Over the window colour the highlight must stand out; the text colour always does.
    if (ws == 0 && caret == back)
        caret = fore;
    dc.SetBrush(wxBrush(caret));
    // At the end of a selection the bar moves one pixel left, onto the highlight: for a selection
    // drawn from 20 to 60 it stands at 59, and at the start it stands at 20.
    dc.DrawRectangle(ws > 0 && s.nCursorPos != s.nStartPos ? caretX - 1 : caretX, 0, 1, band);
}

// Both ends count as inside: for a selection from 3 to 7, a press nearest to 7 is on it and one
// nearest to 8 is not.
bool CVDXEditCtrlEx::IsOnSelectedPressed(int pixel)
{
    if (!m_text.HasSelection())
        return false;
    int index = -1, caretPixel = 0;
    if (!m_text.GetNearestPosition(pixel, index, caretPixel))
        return false;
    const auto& s = m_text.m_stWordSelection;
    return index >= s.nStartPos && index <= s.nEndPos;
}

// A press does one of three things: with Shift it works on the present selection, on selected text
// it begins a drag, and elsewhere it sets the caret anew. The selection test must come before
// CalcSelection, which changes the selection.
void CVDXEditCtrlEx::OnLButtonDown(wxMouseEvent& event)
{
    if (!m_pParentSession) {
        event.Skip();
        return;
    }
    auto& s = m_text.m_stWordSelection;
    m_bCaptured = true;
    // Set before SetFocus, or OnSetFocus would select all of a plain field and the press would
    // seem to land on selected text.
    s.bStarted = true;
    SetFocus();
    m_bMoving = false;
    m_bPressed = true;
    const int x = event.GetX();
    if (event.ShiftDown()) {
        s.bPressed = true;
        m_text.CalcSelection(true, x, true, false, false, 0);
    } else if (IsOnSelectedPressed(x)) {
        s.bDragAndDrop = true;
        m_bMoving = true;
        s.bDragAndDropDone = false;
        s.nCursorLine = 0;
        s.btCursorFile = s.btCursorFrame = 0;
        // Only the caret moves to the pressed place; the selection's ends stay, as they mark the
        // text being dragged.
        int index = s.nCursorPos, pixel = s.nCursorPixel;
        m_text.GetNearestPosition(x, index, pixel);
        s.nCursorPos = index;
        s.nCursorPixel = pixel;
    } else {
        m_text.CalcSelection(true, x, false, false, false, 1);
    }
    AfterChange(false);
}

void CVDXEditCtrlEx::ProcessMouseMove(const wxPoint& point, bool forceScroll)
{
    if (!m_bPressed)
        return;
    auto& s = m_text.m_stWordSelection;
    if (!s.bDragAndDrop) {
        m_text.CalcSelection(true, point.x, true, forceScroll, false, 0);
        m_bMoving = true;
        return;
    }
    // The blinking caret is off during a drag; PaintField still draws the marker because
    // bDragAndDrop passes its blink test.
    m_bHighlightCursor = false;
    m_text.CalcSelection(true, point.x, false, true, false, 0);
}

void CVDXEditCtrlEx::OnMouseMove(wxMouseEvent& event)
{
    event.Skip();
    if (!m_pParentSession)
        return;
    ProcessMouseMove(event.GetPosition(), false);
    // A button let go outside the window may send no release here, so the first move with the
    // button up ends the press.
    if (!event.LeftIsDown()) {
        m_bPressed = false;
        m_text.m_stWordSelection.bPressed = false;
    }
    Refresh(false);
}

void CVDXEditCtrlEx::OnLButtonUp(wxMouseEvent& event)
{
    m_bCaptured = false;
    auto& s = m_text.m_stWordSelection;
    if (m_pParentSession && m_bPressed) {
        const int x = event.GetX();
        if (s.bDragAndDrop && IsOnSelectedPressed(x)) {
            // Released where it started: a plain click there.
            s.bDragAndDrop = false;
            s.bDragAndDropDone = true;
            m_bMoving = false;
            m_text.CalcSelection(true, x, false, false, false, 1);
            m_text.CalcSelection(true, x, true, false, false, 0);
            s.bPressed = false;
        } else if (!s.bDragAndDrop) {
            m_text.CalcSelection(true, x, true, false, false, 0);
            s.bPressed = false;
            m_bMoving = false;
        }
    }
    AfterChange(false);
    // Cleared after the selection is settled, because the block above works only for a press that
    // began in this field.
    m_bPressed = false;
    event.Skip();
}

void CVDXEditCtrlEx::OnLButtonDblClk(wxMouseEvent& event)
{
    if (!m_pParentSession) {
        event.Skip();
        return;
    }
    m_text.m_stWordSelection.bStarted = true;
    SetFocus();
    // The release that follows a double click then finds no press and leaves the selection alone.
    m_bPressed = false;
}

void CVDXEditCtrlEx::OnRButtonDown(wxMouseEvent& event)
{
    if (!m_pParentSession) {
        event.Skip();
        return;
    }
    auto& s = m_text.m_stWordSelection;
    // Read before SetFocus, which may select the whole text of a plain field and make any click
    // seem to be inside a selection.
    const bool hadSelection = s.bStarted && m_text.HasSelection();
    const int x = event.GetX();
    const bool inside = hadSelection && IsOnSelectedPressed(x);
    korta_util::CWordSelection kept;
    korta_util::CopySelection(s, kept, false);
    s.bStarted = true;
    SetFocus();
    m_bPressed = false;
    s.bPressed = false;
    // Borrows the left button's handling to place the caret. That may also begin a drag, so the
    // saved selection is put back for a click inside it, and the drag is called off for a click
    // elsewhere.
    OnLButtonDown(event);
    if (inside) {
        korta_util::CopySelection(kept, s, false);
    } else {
        s.bDragAndDrop = false;
        m_text.CalcSelection(true, x, true, false, false, 0);
    }
    // OnLButtonDown set this again; left on, moving the mouse after the menu closes would change
    // the selection.
    m_bPressed = false;
    Refresh(false);
    ShowContextMenu();
}

void CVDXEditCtrlEx::ShowContextMenu()
{
    wxMenu menu;
    auto add = [&](int id, const char* label, int image, bool enabled) {
        auto* item = new wxMenuItem(&menu, id, wxGetTranslation(label));
        const wxBitmap bitmap = vd::GetCommandImage(image, korta_util::GetScale(), imagesNormal);
        // wxWidgets wants an item's picture set before the item joins a menu. From Append on, the
        // menu owns the item.
        if (bitmap.IsOk())
            item->SetBitmap(bitmap);
        menu.Append(item);
        item->Enable(enabled);
    };
    const bool selected = m_text.HasSelection();
    bool paste = true;
    {
        // The block closes the clipboard before the menu opens: the chosen command runs inside
        // PopupMenu and has to open the clipboard itself.
        wxClipboardLocker lock;
        if (!!lock && wxTheClipboard->IsSupported(wxDF_UNICODETEXT)) {
            wxTextDataObject data;
            // Paste is greyed only when the clipboard offers Unicode text that is empty or cannot
            // be read. Otherwise it stays enabled, and Paste does nothing if it finds no text.
            paste = wxTheClipboard->GetData(data) && !data.GetText().empty();
        }
    }
    add(kMenuUndo, "Undo", kImageUndo, m_text.CanUndo());
    menu.AppendSeparator();
    add(kMenuCut, "Cut", kImageCut, selected);
    add(kMenuCopy, "Copy", kImageCopy, selected);
    add(kMenuPaste, "Paste", kImagePaste, paste);
    add(kMenuDelete, "Delete", kImageDelete, selected);
    menu.AppendSeparator();
    add(kMenuSelectAll, "Select All", kImageSelectAll, true);
    // Returns once the menu is closed, so the menu can live on the stack; the choice arrives in
    // OnMenuCommand.
    PopupMenu(&menu);
}

void CVDXEditCtrlEx::OnMenuCommand(wxCommandEvent& event)
{
    switch (event.GetId()) {
    case kMenuUndo: Undo(); break;
    case kMenuCut: Cut(); break;
    case kMenuCopy: Copy(); break;
    case kMenuPaste: Paste(); break;
    case kMenuDelete: Clear(); break;
    case kMenuSelectAll: SetSel(0, -1); break;
    default: event.Skip(); break;
    }
}
