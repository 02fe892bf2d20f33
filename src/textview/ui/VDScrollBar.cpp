// The pane scroll bar: Windows-style scroll info over the toolkit bar and the scrolled-out offsets of a line.
#include "textview/ui/VDScrollBar.h"

#include <algorithm>

#include "foundation/services/MessageParams.h"
#include "foundation/services/ProgramEvents.h"
#include "textview/ui/InvalidateRequest.h"
#include "textview/ui/ListCtrlWnd.h"

namespace {

// The compare colour context of the theme library: the track follows the matching-text colours.
constexpr int kCompareThemeIndex = kortaThemes::ThemePropertyScrollBar::VD_TEXT_COMPARE;

} // namespace

VDScrollBar::VDScrollBar(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size, long style)
    // The bar keeps the toolkit's look and carries the compare context's track and knob colours for those who
    // paint beside it.
    : kortaThemes::kortaScrollBar(kCompareThemeIndex, parent, id, pos, size, style)
{
    Bind(wxEventTypeTag<wxCommandEvent>(vdxWM_INVALIDATE_ITEM), [this](wxCommandEvent& e) { OnInvalidateItem(e); });
}

// Clears the offsets of both the wrapped and the unwrapped mode, but leaves the thumb where it is.
void VDScrollBar::ResetOffsets()
{
    m_nOffsetInPixels = m_nOffsetInChars = m_nAddedTabSpaces = 0;
    m_nWrapOffsetInPixels = m_nWrapOffsetInChars = 0;
    m_nUTF8Offset = vd::stUTF8OffsetData{};
}

// While long lines wrap, a request to show the bar hides it instead, so callers need not check the
// mode.
bool VDScrollBar::Show(bool show) { return wxScrollBar::Show(show && !m_bWrapLongLines); }

// The result is 1 when the wrap mode or the need to scroll changed, not a sign of success; a null
// argument also gives 0.
int VDScrollBar::SetScrollInfo(tagSCROLLINFO* lpScrollInfo, bool bWrapLongLines)
{
    if (!lpScrollInfo)
        return 0;
    const bool oldWrap = m_bWrapLongLines, oldNeed = m_bNeedScroll;
    // Must be set before Show below, which reads it.
    m_bWrapLongLines = bWrapLongLines;
    m_scrlInfo = *lpScrollInfo;
    // The page serves as both thumb size and page step. With nMax 200 and nPage 80 the thumb
    // travels from 0 to 120, and m_bNeedScroll becomes true; with nMax 80 it would be false.
    SetScrollbar(lpScrollInfo->nPos, static_cast<int>(lpScrollInfo->nPage), lpScrollInfo->nMax,
                 static_cast<int>(lpScrollInfo->nPage), true);
    SetThumbPosition(lpScrollInfo->nPos);
    m_bNeedScroll = static_cast<int>(lpScrollInfo->nPage) < lpScrollInfo->nMax;
    Show(!m_bWrapLongLines);
    return oldWrap != m_bWrapLongLines || oldNeed != m_bNeedScroll ? 1 : 0;
}

// Reads the live toolkit bar rather than the stored m_scrlInfo, so a thumb the user dragged is
// reported where it now stands. The mask is ignored, and the three fields are filled on each call
// with a non-null argument.
int VDScrollBar::GetScrollInfo(tagSCROLLINFO* lpScrollInfo, unsigned)
{
    if (!lpScrollInfo)
        return 0;
    lpScrollInfo->nPos = GetThumbPosition();
    lpScrollInfo->nMax = GetRange();
    lpScrollInfo->nPage = static_cast<unsigned>(std::max(GetPageSize(), 0));
    return 1;
}

int VDScrollBar::GetScrollRangePage(int& iMax, int& iMin)
{
    iMax = GetRange();
    iMin = 0;
    return GetPageSize();
}

// Wrap mode wins over bJustControlScrollPos. Otherwise that flag takes the characters from the
// thumb, while the pixels still come from the last measured line. Tab spaces and the UTF-8 offset
// come from the last walk in every mode.
void VDScrollBar::GetOffset(int& nOffsetInChars, int& nOffsetInPixels, int bJustControlScrollPos, int* pAddedTabSpaces,
                            vd::stUTF8OffsetData* pnUTF8Offset)
{
    if (m_bWrapLongLines) {
        nOffsetInChars = static_cast<int>(m_nWrapOffsetInChars);
        nOffsetInPixels = static_cast<int>(m_nWrapOffsetInPixels);
    } else if (bJustControlScrollPos) {
        nOffsetInChars = std::max(GetThumbPosition(), 0);
        nOffsetInPixels = static_cast<int>(m_nOffsetInPixels);
    } else {
        nOffsetInChars = static_cast<int>(m_nOffsetInChars);
        nOffsetInPixels = static_cast<int>(m_nOffsetInPixels);
    }
    if (pAddedTabSpaces)
        *pAddedTabSpaces = static_cast<int>(m_nAddedTabSpaces);
    if (pnUTF8Offset)
        *pnUTF8Offset = m_nUTF8Offset;
}

// One call either moves the thumb (bSetScrollOffset 0, result 1) or works out the line's offsets
// (nonzero, result 0), so doing both takes two calls. A position of 0 or less also clears the
// offsets, whichever was asked.
int VDScrollBar::SetScrollPosForLine(int nNewScrollPos, int bSetScrollOffset, const char* line, int length,
                                     int tabLength, bool showTabs, CListCtrlWnd* list)
{
    if (nNewScrollPos <= 0) {
        ResetOffsets();
        if (!bSetScrollOffset) {
            SetThumbPosition(nNewScrollPos);
            return 1;
        }
        return 0;
    }
    if (!bSetScrollOffset) {
        SetThumbPosition(nNewScrollPos);
        return 1;
    }
    if (!line || length <= 0 || !list)
        return 0;
    vd::stScrollOffsets offsets;
    bool reached = vd::WalkScrollOffset(line, length, nNewScrollPos, tabLength, showTabs, m_prefix, offsets);
    // These two are stored even when the line ends before the position.
    m_nUTF8Offset = offsets.utf8;
    m_nAddedTabSpaces = offsets.addedTabSpaces;
    // A line shorter than the position keeps the previous column and pixel offsets.
    if (!reached)
        return 0;
    m_nOffsetInChars = offsets.offsetInChars;
    // The pixel offset is the measured width of m_prefix, the text the walk gathered. Wrapped
    // lines skip the measuring and store 0.
    int width = m_bWrapLongLines ? 0 : list->GetStringWidthW(m_prefix.c_str(), m_prefix.size());
    m_nOffsetInPixels = static_cast<unsigned>(std::max(width, 0));
    return 0;
}

void VDScrollBar::OnInvalidateItem(wxCommandEvent& event)
{
    if (const auto flags = vd::TakeInvalidateFlags(event))
        vd::ApplyInvalidateAndShowFlags(*this, *flags);
}
