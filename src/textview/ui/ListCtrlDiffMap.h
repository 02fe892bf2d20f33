// The scrollable difference map: a narrow owner-drawn list beside the panes with one row per pane row, each
// showing the row's state in the two files of the map's pair, and a frame around the rows the panes show.
#pragma once

#include "textview/ui/ListCtrlWnd.h"
#include "textview/ui/UniDraw.h"

class TextSideViewSession;

class CListCtrlDiffMap : public CListCtrlWnd {
public:
    // `id` is kLeftMapId (pair 1-2, frame id 3) or kRightMapId (pair 2-3, frame id 4).
    CListCtrlDiffMap(TextSideViewSession* session, wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                     const wxSize& size = wxDefaultSize);

    int DrawItemNew(vdxtagDRAWITEMSTRUCT* dis) override;
    void InvalidateItem(int row) override;
    void SelectSingleLine(unsigned nLine, unsigned column, bool bCalcSelection, bool bKeepColumnPos) override;
    // A press at `point`: the pane under it becomes active and the panes of the pair move to the row there;
    // false when the map has no session or data to act on.
    bool ProcessClickInDiffMap(const wxPoint& point) override;
    // The panes of the map's pair (and, scrolling together, the third pane) show and select row nLine.
    bool ScrollableMap_MoveToLine(unsigned nLine);
    // The pane a press at client x activates.
    int GetActiveViewOnAddFrames(long x);
    bool IsRightMap() const { return GetId() == kRightMapId; }
    // The full paint: the theme's background, the rows on the page, then the page frames.
    void PaintMap(wxDC& dc);

private:
    void OnPaint(wxPaintEvent& event);
    void OnResize(wxSizeEvent& event);
    void OnLButtonDown(wxMouseEvent& event);
    void OnVScroll(wxScrollWinEvent& event);
    void OnMouseWheel(wxMouseEvent& event);
    // The context menu switches the session to the scaled maps.
    void OnRMouseDown(wxMouseEvent& event);
    void OnMenuCommand(wxCommandEvent& event);
    // The frames of the panes' page over the rows.
    void DrawPageFrames(wxDC& dc);

    TextSideViewSession* m_pSession = nullptr;
    stRowPaintBuffers m_paintBuffers;
    float m_mouseWheelScrollLines = 0;
};
