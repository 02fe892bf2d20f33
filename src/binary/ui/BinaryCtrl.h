// vdxBinaryCtrl: the hex view of one binary pane, a virtual list of 16-byte rows (address, hexadecimal and
// character columns) over a 64-bit row count, painted row by row from the session's rows.
#pragma once

#include <wx/font.h>

#include <algorithm>
#include <cstdint>

#include "textview/BinaryViewScroll.h"
#include "themes/ui/KortaControl.h"

class vdBinaryViewHost;
class wxDC;

// Where one printed row goes: the x the line starts at, the top of every piece, the printable right edge.
struct stBinaryPrintPlace {
    int x = 0;
    int top = 0;
    int right = 0;
};

// Themed as the binary compare's views: its ground and scroll bars follow the theme.
class vdxBinaryCtrl : public kortaThemes::kortaControl {
public:
    vdxBinaryCtrl(wxWindow* parent, wxWindowID id, int nFrameID, const wxPoint& pos, const wxSize& size, long style,
                  vdBinaryViewHost* parentSession);

    void SetItemCount(const std::int64_t& i64Count) { m_scroll.SetItemCount(i64Count); }
    std::int64_t GetItemCount() const { return m_scroll.Count(); }
    void SetFontNew(const wxFont& refFont, bool bRedraw);
    // Lays the view out for side 0 or 1 (pane 1 or 2).
    void DrawItem(unsigned char btMode);
    void ResetVars();
    void ScrollVert(vd::BinaryScroll type, std::int64_t thumb);
    // The rows from `top` on after a layout (or the last page, when fewer follow it), with the bar.
    void ShowRowsFrom(std::int64_t top);
    // A horizontal step (line up or down) or a thumb move to thumbPos pixels; false when nothing moved.
    bool ScrollHorz(vd::BinaryScroll type, int thumbPos);
    bool EnsureVisibleCenter(std::int64_t i64Item, bool bPartialOK);
    void SelectLine(std::int64_t nSelLine);
    std::int64_t GetSelectedItem() const { return m_selNode; }
    std::int64_t GetBinCtrlTopIndex() const { return m_scroll.First(); }
    std::int64_t GetBinCtrlCountPerPage() const { return m_scroll.Last() - m_scroll.First(); }
    std::int64_t GetHighlightedRow() const { return m_scroll.Selected(); }
    bool IsSymbolFound(std::uint64_t nPos) const;
    // The width of a row of the file's widest offset, offset to last character, measured as one string.
    int RowWidth() const;
    // The widest row of the last paint, from its first piece to the right edge of its last character as drawn.
    int PaintedRowWidth() const { return m_paintedWidth; }
    // What the rows scroll sideways over: the layout's measure, or the painted rows where they came out wider (an
    // offset form or font changed since, glyphs wider than the measure's).
    int HorzRange() const { return std::max(RowWidth(), m_paintedWidth); }
    // The other pane's view, which follows this one's scrolling when the session asks.
    void SetPartner(vdxBinaryCtrl* partner) { m_pPartner = partner; }
    int FontHeight() const { return m_scroll.FontHeight(); }
    // The x the rows are painted from: 0, less once the view is scrolled right.
    int RowLeft() const { return m_scroll.LastX(); }
    // Prints row `row` of this pane into dc (btMode 1, printing): address, file marker, hex and character
    // fields, each byte in the match or difference colours. False without rows or beyond the row count.
    bool DrawItemBM_Print(unsigned char btMode, const stBinaryPrintPlace& place, std::int64_t row, wxDC& dc);

private:
    void OnPaint(wxPaintEvent& event);
    void OnEraseBackGround(wxEraseEvent&) {}
    void OnResize(wxSizeEvent& event);
    void OnLeftClick(wxMouseEvent& event);
    void OnMouseWheel(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnScroll(wxScrollWinEvent& event);
    // One row from the session's rows: the width painted, 0 when the row has no texts.
    int DrawRow(wxDC& dc, std::int64_t row, int y, int width, bool selected);
    void UpdateVertBar() { SetVertBar(m_scroll.First()); }
    // The vertical bar at row `top` with this view's page, or hidden while every row fits.
    void SetVertBar(std::int64_t top);
    // UpdateVertBar once the events in hand have run: a paint or a size event must not lay the view out again.
    void QueueVertBar();
    // The horizontal bar at `position` pixels over the rows' range, set only when it changes.
    void UpdateHorzBar(int position);
    // How far right the rows may stand: to their end in this view's room (0 while they fit).
    int HorzEnd() const;
    // The rows kept from standing past that end, and the bar where they stand.
    void FitHorz();
    // ScrollHorz here and, while the panes scroll sideways together, on the other pane's view.
    void ScrollHorzWithPartner(vd::BinaryScroll type, int thumbPos);
    // After a step of both panes: each shows the place of the one further right, held at its own end.
    void AlignHorzWithPartner();
    // The rows x pixels scrolled right (or at their end), with the bar where they stand.
    void ShowHorzFrom(int x);
    void Follow(vd::BinaryScroll type, std::int64_t thumbRow);
    // One wheel event on this view alone, of either axis.
    void WheelStep(const wxMouseEvent& event);

    int m_nWndNum = -1;
    wxFont m_Font;
    int m_nFrameID = 0;
    std::int64_t m_selNode = -1;
    vdBinaryViewHost* m_pParentSession = nullptr;
    vdxBinaryCtrl* m_pPartner = nullptr;
    vd::BinaryViewScroll m_scroll;
    int m_FontWidth = 0;
    int m_paintedWidth = 0;
    bool m_horzBarDue = false;
    bool m_vertBarDue = false;

    wxDECLARE_EVENT_TABLE();
};
