// The vertical and horizontal scroll state of a hex view: top and bottom rows, the highlighted row, line,
// page, thumb and wheel moves, bringing a row to the middle, and the rows a paint covers. Display-free: the
// control feeds it client sizes and events and sets its scroll bars from it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace vd {

enum class BinaryScroll { Top, Bottom, LineUp, LineDown, PageUp, PageDown, ThumbTrack, ThumbRelease, Other };

class BinaryViewScroll {
public:
    // A wheel event moves at least this many rows.
    static constexpr std::int64_t kMinWheelRows = 20;

    // Row geometry from the font and the client size (what a layout measures).
    void Layout(int fontWidth, int fontHeight, int clientHeight);
    // A resize: the page and the bar's page follow the room the view has now.
    void SetClientHeight(int clientHeight);
    void SetItemCount(std::int64_t count) { m_count = count; }
    // Back to the top with nothing scrolled; the count and the highlight stay.
    void ResetVars();

    // One vertical scroll event; false when the move was refused (nothing changes).
    bool ScrollVert(BinaryScroll type, std::int64_t thumb);
    // A horizontal step or thumb move; range and thumb of the horizontal scroll bar in pixels.
    bool ScrollHorz(BinaryScroll type, int thumbPos, int barPos, int barThumb, int barRange);
    // How far right the rows may stand now, in pixels (their width less the room): rows scrolled further stand at
    // it, with no blank strip after their end. Their own place is kept, and comes back once the room or the rows
    // allow it again: a bar shown or hidden in passing gives a room the view does not keep. True when the rows
    // moved.
    bool SetHorzEnd(int end);
    // The rows put x pixels scrolled right, held at the end as a dragged thumb's place is (a partner's place
    // further on is kept for a wider room); true when the rows moved.
    bool ShowHorzFrom(int x);
    // Whether a wheel event of either axis moves the view: not before the first layout, nor while every row fits.
    bool WheelScrolls() const;
    // One wheel event; false when nothing moved.
    bool WheelVertical(int rotation, int wheelDelta, int linesPerAction);
    // The rows a paint draws (top to `last`, inclusive), fitting the page to the room the paint has.
    std::int64_t PaintLast();
    // Gives a fresh layout the page its first paint would.
    void SettlePage();
    // The page from row `top` on, or the last page when fewer rows follow it (a view laid out again).
    void ShowFrom(std::int64_t top);
    // Up and Down move the highlight, scrolling at the page edge; false when Down is refused.
    void KeyUp();
    bool KeyDown();
    // The row under client y; -1 before the first layout.
    std::int64_t RowAt(int y) const;
    // Brings the row to about the middle; false when nothing moved. `scrolledBy` gets the rows the content
    // moved (positive: down).
    bool EnsureVisibleCenter(std::int64_t item, std::int64_t& scrolledBy);
    bool EnsureBinCtrlVisible(std::int64_t target, std::int64_t& scrolledBy);

    // The toolkit's bars count in int: past kBarUnits rows (files above 16 GiB) one unit of the vertical bar
    // stands for several rows. The bar's position, page and range, and the row a thumb position means.
    static constexpr std::int64_t kBarUnits = std::int64_t{1} << 30;
    std::int64_t RowsPerBarUnit() const { return m_count / kBarUnits + 1; }
    int BarOf(std::int64_t rows) const { return static_cast<int>(rows / RowsPerBarUnit()); }
    // The toolkit tells a trough click from an arrow click only by the step's size in units: where a unit stands
    // for several rows, the page spans at least two, or a click in the trough would move one row.
    int BarPage() const { return std::max(BarOf(m_itemsPerPage), RowsPerBarUnit() > 1 ? 2 : 1); }
    // The bar's furthest position (its range less a page, both rounded down) means the end, which a rounded
    // position would fall short of by up to a unit.
    std::int64_t RowOfBar(std::int64_t position) const
    {
        return position + BarPage() >= BarOf(m_count) ? m_count : position * RowsPerBarUnit();
    }

    std::int64_t First() const { return m_first; }
    std::int64_t Last() const { return m_last; }
    std::int64_t Count() const { return m_count; }
    int ItemsPerPage() const { return m_itemsPerPage; }
    int FontHeight() const { return m_fontHeight; }
    std::int64_t Selected() const { return m_selected; }
    void SetSelected(std::int64_t row) { m_selected = row; }
    // Where the rows are drawn from: 0, or less once scrolled right, never past their end.
    int LastX() const { return std::max(m_lastX, -m_horzEnd); }
    int HorzStep() const { return m_horzStep; }

private:
    int RowsFit() const { return m_fontHeight > 0 ? m_clientHeight / m_fontHeight : 0; }
    void FitPage();
    void StepHorz(bool left, int barRange);

    std::int64_t m_first = 0, m_last = 0, m_count = 0, m_selected = -1;
    int m_itemsPerPage = 0, m_fontWidth = 0, m_fontHeight = 0, m_clientHeight = 0;
    int m_lastX = 0, m_horzStep = 0;
    // No end until the view measures one: a view not yet laid out keeps where it was put.
    int m_horzEnd = std::numeric_limits<int>::max();
    float m_wheelRemainder = 0;
};

} // namespace vd
