// The one-line edit control's text model: caret and selection rules, edits with their undo records, keys
// and the mapping between characters and pixels within the visible part of the line.
#include "widgets/EditCtrlText.h"
#include "foundation/text/Graphemes.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include <wx/defs.h>

namespace vd {

namespace {

// Edit kinds of ChangeWindowText: where the caret goes after the change.
constexpr int kEditDelete = 1;
constexpr int kEditBackspace = 2;
constexpr int kEditInsert = 3;

// Caret move codes of CalcSetSameBoth.
constexpr int kMoveLeft = 0;
constexpr int kMoveRight = 1;
constexpr int kMoveHome = 6;
constexpr int kMoveEnd = 7;

bool IsLineBreak(wchar_t c) { return c == L'\r' || c == L'\n'; }

} // namespace

EditCtrlText::EditCtrlText(EditCtrlMetrics* metrics) : m_pMetrics(metrics)
{
    korta_util::ResetWordSelection(m_stWordSelection, 1);
}

void EditCtrlText::SetWindowText(const std::wstring& text)
{
    KeepWholeTextForUndo();
    m_wsText = text;
}

void EditCtrlText::KeepWholeTextForUndo()
{
    if (m_lstUndo.empty() || m_lstUndo.back().nInsertedLength < 0)
        return;
    stEditCtrlUndo& newest = m_lstUndo.back();
    std::wstring before = m_wsText;
    before.replace(static_cast<std::size_t>(newest.nStart), static_cast<std::size_t>(newest.nInsertedLength),
                   newest.wsUndoText);
    newest.wsUndoText = std::move(before);
    newest.nStart = 0;
    newest.nInsertedLength = -1;
}

std::wstring EditCtrlText::ShownText(int nFirst, int nCount)
{
    const bool marks = m_pMetrics && m_pMetrics->ShowWhitespace();
    std::wstring shown;
    const int end = std::min(nFirst + nCount, GetEditWindowTextLength());
    for (int i = std::max(nFirst, 0); i < end; ++i) {
        const wchar_t c = m_wsText[static_cast<std::size_t>(i)];
        if (IsLineBreak(c))
            continue;
        if (c == L' ')
            shown.push_back(marks ? wchar_t(0x00B7) : L' ');
        else if (c == 0)
            shown.push_back(marks ? wchar_t(0x00A4) : L' ');
        else if (c == L'\t')
            shown.push_back(L' ');
        else
            shown.push_back(c);
    }
    return shown;
}

int EditCtrlText::WidthOf(int nFirst, int nCount)
{
    if (!m_pMetrics || nCount <= 0)
        return 0;
    const std::wstring shown = ShownText(nFirst, nCount);
    return shown.empty() ? 0 : m_pMetrics->TextWidth(shown);
}

bool EditCtrlText::GetSel(int& start, int& end) const
{
    if (!m_stWordSelection.bStarted)
        return false;
    start = m_stWordSelection.nStartPos;
    end = m_stWordSelection.nEndPos;
    return true;
}

bool EditCtrlText::HasSelection() const
{
    const auto& s = m_stWordSelection;
    return s.nStartPos >= 0 && s.nEndPos > s.nStartPos;
}

void EditCtrlText::MeasureSymbolWidth()
{
    double w = m_pMetrics ? m_pMetrics->AverageCharWidth() : 0;
    m_stWordSelection.dbSymbolWidth = w > 0 ? w : 1;
}

bool EditCtrlText::GetNearestPosition(int nPixel, int& nIndex, int& nCaretPixel)
{
    const int length = GetEditWindowTextLength();
    if (!m_pMetrics || length == 0)
        return false;
    if (m_nScrollPos >= length) {
        nIndex = m_nScrollPos;
        nCaretPixel = 0;
        return true;
    }
    nIndex = CharacterAtPixel(m_nScrollPos, nPixel);
    nCaretPixel = WidthOf(m_nScrollPos, nIndex - m_nScrollPos);
    return true;
}

int EditCtrlText::CharacterAtPixel(int nFirst, int nPixel)
{
    const int length = GetEditWindowTextLength();
    const int first = std::clamp(nFirst, 0, length);
    // A character ends where the text up to it ends when drawn together, as it is painted; those ends only grow,
    // so the first one right of the pixel is searched by halves, up to the first line break or the end. A point
    // anywhere on a character selects the gap to its left. The range searched grows from the first character by
    // doubling until it holds the pixel, so that a click measures about as much of the line as lies left of it.
    int low = first, high = first, scanned = first;
    for (long long step = 64;; step *= 2) {
        const int reach = static_cast<int>(std::min<long long>(first + step, length));
        while (scanned < reach && !IsLineBreak(m_wsText[static_cast<std::size_t>(scanned)]))
            ++scanned;
        if (scanned < reach || reach == length) {
            high = scanned;
            break;
        }
        if (WidthOf(first, reach - first) > nPixel) {
            high = reach - 1;
            break;
        }
        low = reach;
    }
    while (low < high) {
        const int mid = low + (high - low) / 2;
        if (WidthOf(first, mid + 1 - first) > nPixel)
            high = mid;
        else
            low = mid + 1;
    }
    return low;
}

int EditCtrlText::NearestPixelFirst() const
{
    return m_nScrollPos > GetEditWindowTextLength() ? 0 : m_nScrollPos;
}

int EditCtrlText::ReachableIndex(int nIndex) const
{
    const int length = GetEditWindowTextLength();
    const int first = NearestPixelFirst();
    if (nIndex < first)
        return first;
    int i = first;
    while (i < length && i < nIndex && !IsLineBreak(m_wsText[static_cast<std::size_t>(i)]))
        ++i;
    return i;
}

bool EditCtrlText::GetNearestPixel(int nIndex, int& nReachable, int& nPixel)
{
    if (!m_pMetrics || m_wsText.empty())
        return false;
    const int first = NearestPixelFirst();
    nReachable = ReachableIndex(nIndex);
    nPixel = WidthOf(first, nReachable - first);
    return true;
}

void EditCtrlText::CheckScroll()
{
    if (!m_pMetrics)
        return;
    const double w = m_stWordSelection.dbSymbolWidth;
    if (w <= 0)
        return;
    if (m_wsText.empty())
        return;
    const int left = 0, right = m_pMetrics->ClientWidth() - 1;
    const int wi = static_cast<int>(w);
    // The caret is placed by the average width, which is close enough to keep it in view.
    const int caretX = static_cast<int>(m_stWordSelection.nCursorPos * w) - static_cast<int>(w * m_nScrollPos);
    const int border = right - m_pMetrics->ScrollArrowWidth();
    int first = m_nScrollPos;
    if (caretX >= border) {
        int over = caretX - border;
        if (over == 0)
            over = wi;
        // Rounded up: rounding down could leave the caret on the border it must stay left of.
        const int n = static_cast<int>(std::ceil(over / w)) + m_nScrollPos;
        if (n >= m_nScrollPos)
            first = n;
    } else if (caretX - wi < left) {
        const int n = static_cast<int>(m_nScrollPos - (left - (caretX - wi)) / w);
        if (n <= m_nScrollPos && n >= 0)
            first = n;
    } else {
        return;
    }
    m_nScrollPos = first;
}

int EditCtrlText::CalcSelection(bool bByPixel, int nPointX, bool bUpdateSelBorders, bool bForceScrolling,
                                bool bResetScrolling, int btSelMode)
{
    auto& s = m_stWordSelection;
    if (btSelMode == 1) {
        korta_util::ResetWordSelection(s, 0);
        s.bStarted = true;
        if (s.dbSymbolWidth <= 0)
            MeasureSymbolWidth();
        s.nStartLine = s.nEndLine = s.nFirstClickedLine = s.nCursorLine = 0;
        s.bPressed = true;
    } else if (btSelMode == 0 && bResetScrolling) {
        m_nScrollPos = 0;
    }
    s.nClickOffsetInChars = m_nScrollPos;
    if (btSelMode == 0 && s.nFirstClickedPos < 0)
        return 0;
    const int length = GetEditWindowTextLength();
    s.nLineLength = length;
    const int x = std::max(nPointX, 0);
    int index = bByPixel ? m_nScrollPos : std::min(x, length), pixel = 0;
    if (bByPixel)
        GetNearestPosition(x, index, pixel);
    else if (btSelMode == 1 || (btSelMode == 2 && s.bDragAndDrop))
        GetNearestPixel(x, index, pixel);
    else if (m_pMetrics && length > 0)
        // A key moves the caret by index: the pixel there is kept by none, and measuring it would measure the
        // line from the first visible character to the caret.
        index = ReachableIndex(x);
    // The caret stands between graphemes only: a press or a drag inside one stands before it.
    index = GraphemeFrom(index, 0);
    const int caretBefore = s.nCursorPos;
    if (btSelMode == 1) {
        s.nCursorPos = s.nFirstClickedPos = index;
        s.nCursorPixel = pixel;
    } else if (btSelMode == 2) {
        if (s.bDragAndDrop) {
            s.nCursorPos = index;
            s.nCursorPixel = pixel;
        }
        return index;
    } else {
        if (!(s.bDragAndDrop && !bByPixel))
            s.nCursorPos = index;
        if (bByPixel)
            s.nCursorPixel = pixel;
    }
    if (bUpdateSelBorders) {
        s.nStartPos = std::min(s.nFirstClickedPos, index);
        s.nEndPos = std::min(std::max(s.nFirstClickedPos, index), length);
    } else {
        s.sSelected.clear();
        s.wsSelectedPart.clear();
    }
    if (btSelMode == 1)
        m_bCaretShown = true;
    if (s.dbSymbolWidth > 0 && (s.nCursorPos != caretBefore || bForceScrolling))
        CheckScroll();
    return 0;
}

void EditCtrlText::SetSel(int nStartChar, int nEndChar)
{
    korta_util::ResetWordSelection(m_stWordSelection, 1);
    m_nScrollPos = 0;
    if (nStartChar < 0 && nEndChar < 0)
        return;
    const int length = GetEditWindowTextLength();
    if (nEndChar < 0 || nEndChar > length)
        nEndChar = length;
    CalcSelection(false, nStartChar, false, false, false, 1);
    CalcSelection(false, nEndChar, true, false, false, 0);
}

int EditCtrlText::GraphemeFrom(int pos, int step) const
{
    return GraphemePos(std::u32string(m_wsText.begin(), m_wsText.end()), pos, step);
}

void EditCtrlText::CollapseTo(int index)
{
    auto& s = m_stWordSelection;
    s.nStartPos = s.nEndPos = s.nFirstClickedPos = s.nCursorPos = index;
}

void EditCtrlText::CalcSetSameBoth(int nCode)
{
    auto& s = m_stWordSelection;
    int target = 0;
    switch (nCode) {
    case kMoveLeft: target = GraphemeFrom(s.nCursorPos, -1); break;
    case kMoveRight: target = GraphemeFrom(s.nCursorPos, 1); break;
    case kMoveHome: target = 0; break;
    case kMoveEnd: target = GetEditWindowTextLength(); break;
    default: return;
    }
    // Without a caret only Home and End can place one.
    if (s.nCursorPos < 0 && nCode != kMoveHome && nCode != kMoveEnd)
        return;
    const bool reset = nCode == kMoveHome || nCode == kMoveEnd;
    s.nCursorPos = target;
    s.sSelected.clear();
    s.wsSelectedPart.clear();
    if (s.nFirstClickedPos < 0)
        s.nFirstClickedPos = target; // the caret now exists: it anchors the next stretch
    CalcSelection(false, target, false, true, reset, 0);
    CollapseTo(s.nCursorPos);
}

void EditCtrlText::CalcSelShiftLeft()
{
    CalcSelection(false, GraphemeFrom(m_stWordSelection.nCursorPos, -1), true, true, false, 0);
}

void EditCtrlText::CalcSelShiftRight()
{
    CalcSelection(false, GraphemeFrom(m_stWordSelection.nCursorPos, 1), true, false, false, 0);
}

void EditCtrlText::CalcSelShiftHome() { CalcSelection(false, 0, true, false, true, 0); }

void EditCtrlText::CalcSelShiftEnd() { CalcSelection(false, GetEditWindowTextLength(), true, false, true, 0); }

void EditCtrlText::ChangeWindowText(int nStart, int nCount, const std::wstring& text, int btEditType, bool bAddToUndo)
{
    auto& s = m_stWordSelection;
    const auto start = static_cast<std::size_t>(nStart), count = static_cast<std::size_t>(nCount);
    if (bAddToUndo) {
        stEditCtrlUndo record;
        record.nStart = nStart;
        record.nInsertedLength = static_cast<int>(text.size());
        record.wsUndoText = m_wsText.substr(start, count);
        const int oldStart = s.nStartPos, oldEnd = s.nEndPos;
        if (btEditType == kEditDelete || btEditType == kEditBackspace) {
            record.nCursorPos = oldEnd;
            CollapseTo(oldStart);
        } else if (btEditType == kEditInsert) {
            record.nCursorPos = oldEnd;
            CollapseTo(oldStart + static_cast<int>(text.size()));
        }
        m_lstUndo.push_back(std::move(record));
    } else {
        KeepWholeTextForUndo();
    }
    m_wsText.replace(start, count, text);
    // Without an undo step the positions stay, but not past the text a shorter replacement leaves: keys and
    // copies would work on characters that are gone.
    if (!bAddToUndo)
        for (int* position : {&s.nStartPos, &s.nEndPos, &s.nFirstClickedPos, &s.nCursorPos})
            *position = std::min(*position, GetEditWindowTextLength());
    if (s.dbSymbolWidth > 0)
        CheckScroll();
    m_bCaretShown = true;
}

void EditCtrlText::InsertCharToText(wchar_t ch)
{
    const auto& s = m_stWordSelection;
    if (s.nFirstClickedPos < 0 || s.nStartPos < 0 || s.nEndPos < 0 || ch == 0 || ch == L'\r')
        return;
    PasteFunc(std::wstring(1, ch), true);
}

void EditCtrlText::PasteFunc(const std::wstring& text, bool bAddToUndo)
{
    auto& s = m_stWordSelection;
    if (s.nStartPos < 0 || s.nEndPos < 0 || text.empty())
        return;
    const int length = GetEditWindowTextLength();
    s.nEndPos = std::min(s.nEndPos, length);
    const int start = std::min(s.nStartPos, s.nEndPos);
    const int end = s.nEndPos;
    s.nStartPos = start;
    ChangeWindowText(start, end - start, text, kEditInsert, bAddToUndo);
}

void EditCtrlText::DeleteFunc(bool bBackSpace)
{
    auto& s = m_stWordSelection;
    if (m_wsText.empty() || s.nStartPos < 0 || s.nStartPos >= s.nEndPos)
        return;
    const int length = GetEditWindowTextLength();
    s.nEndPos = std::min(s.nEndPos, length);
    if (s.nStartPos >= s.nEndPos)
        return;
    ChangeWindowText(s.nStartPos, s.nEndPos - s.nStartPos, std::wstring(), bBackSpace ? kEditBackspace : kEditDelete,
                     true);
}

void EditCtrlText::RemoveFromText(bool bBack, int btType)
{
    const auto& s = m_stWordSelection;
    if (s.nStartPos == s.nEndPos) {
        if (btType == 1) {
            if (bBack)
                CalcSelShiftLeft();
            else
                CalcSelShiftRight();
        } else if (btType == 0 && !bBack) {
            return;
        }
    }
    DeleteFunc(bBack);
}

std::wstring EditCtrlText::CopyFunc()
{
    auto& s = m_stWordSelection;
    if (m_wsText.empty() || s.nStartPos < 0)
        return {};
    s.nEndPos = std::min(s.nEndPos, GetEditWindowTextLength());
    if (s.nStartPos >= s.nEndPos)
        return {};
    return m_wsText.substr(static_cast<std::size_t>(s.nStartPos), static_cast<std::size_t>(s.nEndPos - s.nStartPos));
}

bool EditCtrlText::UndoFunc()
{
    const bool had = !m_lstUndo.empty();
    if (had) {
        stEditCtrlUndo record = std::move(m_lstUndo.back());
        m_lstUndo.pop_back();
        if (record.nInsertedLength < 0)
            m_wsText = std::move(record.wsUndoText);
        else
            m_wsText.replace(static_cast<std::size_t>(record.nStart),
                             static_cast<std::size_t>(record.nInsertedLength), record.wsUndoText);
        if (record.nCursorPos >= 0)
            CollapseTo(record.nCursorPos);
    }
    if (m_stWordSelection.dbSymbolWidth > 0)
        CheckScroll();
    m_bCaretShown = true;
    return had;
}

EditKeyAction EditCtrlText::HandleKey(int keyCode, wchar_t typed, bool ctrl, bool shift)
{
    m_stWordSelection.bPressed = false;
    switch (keyCode) {
    case WXK_SHIFT:
        return EditKeyAction::PassOn;
    case WXK_ALT:
    case WXK_CONTROL:
        return EditKeyAction::None;
    case WXK_BACK:
        RemoveFromText(true, 1);
        break;
    case WXK_DELETE:
    case WXK_NUMPAD_DELETE:
        RemoveFromText(false, 1);
        break;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
        return EditKeyAction::Enter;
    case WXK_LEFT:
    case WXK_NUMPAD_LEFT:
        shift ? CalcSelShiftLeft() : CalcSetSameBoth(kMoveLeft);
        break;
    case WXK_RIGHT:
    case WXK_NUMPAD_RIGHT:
        shift ? CalcSelShiftRight() : CalcSetSameBoth(kMoveRight);
        break;
    case WXK_HOME:
    case WXK_NUMPAD_HOME:
        shift ? CalcSelShiftHome() : CalcSetSameBoth(kMoveHome);
        break;
    case WXK_END:
    case WXK_NUMPAD_END:
        shift ? CalcSelShiftEnd() : CalcSetSameBoth(kMoveEnd);
        break;
    default:
        if (ctrl) {
            switch (keyCode) {
            case 'A':
                SetSel(0, -1);
                m_stWordSelection.bStarted = true;
                m_bCaretShown = true;
                return EditKeyAction::None;
            case 'C': return EditKeyAction::Copy;
            case 'V': return EditKeyAction::Paste;
            case 'X': return EditKeyAction::Cut;
            case 'Y': return EditKeyAction::None;
            case 'Z': UndoFunc(); return EditKeyAction::None;
            default: break;
            }
        }
        InsertCharToText(typed);
        break;
    }
    m_bCaretShown = true;
    return EditKeyAction::None;
}

} // namespace vd
