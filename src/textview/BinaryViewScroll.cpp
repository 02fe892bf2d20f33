// Scroll arithmetic of the hex view, in rows of 64-bit index.
#include "textview/BinaryViewScroll.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace vd {

void BinaryViewScroll::Layout(int fontWidth, int fontHeight, int clientHeight)
{
    ResetVars();
    m_fontWidth = fontWidth;
    m_fontHeight = fontHeight;
    m_clientHeight = clientHeight;
    m_itemsPerPage = RowsFit();
}

void BinaryViewScroll::SetClientHeight(int clientHeight)
{
    m_clientHeight = clientHeight;
    m_itemsPerPage = RowsFit();
    // A fresh layout's page waits for its first paint (SettlePage).
    if (m_last != 0)
        FitPage();
}

void BinaryViewScroll::ResetVars()
{
    m_first = m_last = 0;
    m_lastX = m_horzStep = 0;
}

bool BinaryViewScroll::ScrollVert(BinaryScroll type, std::int64_t thumb)
{
    if (m_fontHeight <= 0)
        return false;
    const std::int64_t g = RowsFit();
    switch (type) {
    case BinaryScroll::LineUp:
        if (m_first <= 0)
            return false;
        --m_first, --m_last;
        return true;
    case BinaryScroll::Top:
        m_first = 0, m_last = g;
        return true;
    case BinaryScroll::Bottom:
        if (m_count <= 0)
            return false;
        // The last page as the thumb at the end shows it: the last row whole at the foot, not in the partial
        // slot below it.
        m_first = std::max<std::int64_t>(m_count - g, 0);
        m_last = m_count;
        return true;
    case BinaryScroll::LineDown:
        if (m_last >= m_count)
            return false;
        ++m_first, ++m_last;
        return true;
    case BinaryScroll::PageUp:
        if (m_first - g < 0) {
            m_first = 0, m_last = g;
        } else {
            m_last = m_first;
            m_first -= g;
        }
        return true;
    case BinaryScroll::PageDown:
        m_last = std::min(m_last + g, m_count);
        m_first = m_last - g;
        return true;
    case BinaryScroll::ThumbTrack:
    case BinaryScroll::ThumbRelease:
        if (m_last > m_count)
            return false;
        if (thumb < m_count - g) {
            m_last += thumb - m_first;
            m_first = thumb;
        } else {
            m_first = std::max<std::int64_t>(m_count - g, 0);
            m_last = m_count;
        }
        return true;
    default:
        return true;
    }
}

void BinaryViewScroll::StepHorz(bool left, int barRange)
{
    // A step goes from where the rows are shown, not from a place beyond their end that the room hides.
    m_lastX = LastX();
    if (left) {
        // A dragged bar can leave the rows between two characters: the last step back stops at the row's start.
        m_lastX = std::min(m_lastX + m_fontWidth, 0);
        m_horzStep = std::max(m_horzStep - 1, 0);
    } else {
        m_lastX -= m_fontWidth;
        ++m_horzStep;
    }
    if (m_fontWidth > 0)
        m_horzStep = std::min(m_horzStep, barRange / m_fontWidth);
}

bool BinaryViewScroll::ScrollHorz(BinaryScroll type, int thumbPos, int barPos, int barThumb, int barRange)
{
    switch (type) {
    case BinaryScroll::LineUp:
        if (barPos <= 0)
            return false;
        StepHorz(true, barRange);
        return true;
    case BinaryScroll::LineDown:
        if (barPos + barThumb >= barRange)
            return false;
        StepHorz(false, barRange);
        return true;
    case BinaryScroll::ThumbTrack:
    case BinaryScroll::ThumbRelease:
        m_lastX = -thumbPos;
        if (m_fontWidth > 0)
            m_horzStep = std::clamp(thumbPos / m_fontWidth + 1, 0, std::max(barRange / m_fontWidth, 0));
        return true;
    default:
        return false;
    }
}

bool BinaryViewScroll::SetHorzEnd(int end)
{
    const int before = LastX();
    m_horzEnd = std::max(end, 0);
    if (LastX() == before)
        return false;
    // The bar after the next step counts characters from where the rows now stand, held back by the end or
    // back at a kept place.
    if (m_fontWidth > 0)
        m_horzStep = (-LastX() + m_fontWidth - 1) / m_fontWidth;
    return true;
}

bool BinaryViewScroll::ShowHorzFrom(int x)
{
    const int before = LastX();
    m_lastX = -std::max(x, 0);
    if (m_fontWidth > 0)
        m_horzStep = (-LastX() + m_fontWidth - 1) / m_fontWidth;
    return LastX() != before;
}

bool BinaryViewScroll::WheelScrolls() const { return m_fontHeight > 0 && RowsFit() <= m_count; }

bool BinaryViewScroll::WheelVertical(int rotation, int wheelDelta, int linesPerAction)
{
    if (!WheelScrolls() || rotation == 0 || wheelDelta == 0)
        return false;
    const std::int64_t rows = RowsFit();
    std::int64_t n = linesPerAction == -1 ? rows : linesPerAction;
    n = std::max<std::int64_t>(std::min<std::int64_t>(n, rows - 1), 1);
    const float x = static_cast<float>(rotation) / static_cast<float>(wheelDelta) * static_cast<float>(n) +
                    m_wheelRemainder;
    std::int64_t lines = kMinWheelRows;
    if (std::isnan(x)) {
        m_wheelRemainder = x;
    } else {
        const float k = std::round(x);
        m_wheelRemainder = x - k;
        lines = std::max<std::int64_t>(std::llabs(static_cast<long long>(k)), kMinWheelRows);
    }
    if (rotation < 0) {
        if (m_last + lines <= m_count) {
            m_first += lines, m_last += lines;
        } else {
            // The last page as End shows it: the last row whole at the foot, the page as long as any other.
            m_first = m_count - rows;
            m_last = m_count;
        }
    } else if (m_first - lines < 0) {
        m_first = 0, m_last = rows;
    } else {
        m_first -= lines, m_last -= lines;
    }
    return true;
}

std::int64_t BinaryViewScroll::PaintLast()
{
    FitPage();
    return m_last;
}

void BinaryViewScroll::FitPage()
{
    const std::int64_t rows = RowsFit();
    if (m_first > m_last)
        m_first = 0;
    if (m_first > 0 && (m_last == m_count || m_count - m_first < rows)) {
        // A page at the file's end keeps its last row at the foot: grown taller, it takes in the rows above
        // rather than leaving a blank strip below the last row; shorter, the rows at its top go.
        m_first = std::max<std::int64_t>(m_count - rows, 0);
        m_last = m_count;
    } else {
        // Elsewhere the page keeps its top row and spans the room, as the scroll moves do, whatever room an
        // earlier size gave it: shorter, rows would hide below the foot and Down and centring would measure a
        // page that is not shown; its length the same whichever way the room changed.
        m_last = std::min(m_count, m_first + rows);
    }
}

void BinaryViewScroll::SettlePage()
{
    // A fresh layout's page is empty (top and bottom row 0) until its first paint: moves that keep a page's
    // height, or centre in it, would find a page of none.
    if (m_last == 0 && m_fontHeight > 0)
        PaintLast();
}

void BinaryViewScroll::ShowFrom(std::int64_t top)
{
    SettlePage();
    ScrollVert(BinaryScroll::ThumbRelease, top);
}

void BinaryViewScroll::KeyUp()
{
    if (m_selected > 0)
        --m_selected;
    if (m_selected == m_first)
        ScrollVert(BinaryScroll::LineUp, 0);
}

bool BinaryViewScroll::KeyDown()
{
    if (m_selected + 1 == m_count)
        return false;
    ++m_selected;
    if (m_selected == m_last)
        ScrollVert(BinaryScroll::LineDown, 0);
    return true;
}

std::int64_t BinaryViewScroll::RowAt(int y) const
{
    if (m_last == 0 || m_fontHeight <= 0)
        return -1;
    return m_first + y / m_fontHeight;
}

bool BinaryViewScroll::EnsureVisibleCenter(std::int64_t item, std::int64_t& scrolledBy)
{
    scrolledBy = 0;
    if (item < 0)
        return false;
    const std::int64_t half = (m_last - m_first) / 2;
    if (half == 0)
        return false;
    std::int64_t target = 0;
    if (item < m_first + half)
        target = std::max<std::int64_t>(item - half, 0);
    else
        target = std::max<std::int64_t>(std::min(item + half, m_count - 1), 0);
    return EnsureBinCtrlVisible(target, scrolledBy);
}

bool BinaryViewScroll::EnsureBinCtrlVisible(std::int64_t target, std::int64_t& scrolledBy)
{
    scrolledBy = 0;
    if (target <= m_first) {
        if (m_first == 0)
            return false;
        const std::int64_t d = m_first - target;
        m_first = target;
        m_last -= d;
        scrolledBy = d;
    }
    if (target >= m_last) {
        if (m_last == m_count)
            return false;
        const std::int64_t d = target - m_last;
        m_first += d;
        m_last = target;
        scrolledBy -= d;
    }
    return true;
}

} // namespace vd
