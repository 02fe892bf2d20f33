// CScaleDiffMap: the scaled difference map beside the panes of a text compare. Each pixel row stands for a group
// of lines and shows the class of the group; a red frame marks the page the panes show; a click jumps there.
#pragma once

#include <wx/window.h>

#include "foundation/display/RectVdx.h"

class TextSideViewSession;
class wxDC;

// Window ids of the left and right maps.
constexpr int kLeftScaleMapId = 10029;
constexpr int kRightScaleMapId = 10030;

class CScaleDiffMap : public wxWindow {
public:
    CScaleDiffMap(TextSideViewSession* pParentSession, wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                  const wxSize& size = wxDefaultSize, long style = 0);

    int Create(const wxRect& rect);
    bool Show(bool show = true) override;
    int ShowWindow(int nCmdShow);

    void SetIsLeftMap(bool b) { m_IsLeftScalableMap = b; }
    void SetIsRightMap(bool b) { m_IsRightScalableMap = b; }
    bool IsLeftMap() const { return m_IsLeftScalableMap; }
    bool IsRightMap() const { return m_IsRightScalableMap; }

    // The lines the map of a pair (1 or 2) stands for.
    int GetVirtCount(unsigned char pair);
    // The class of the pixel row covering positions [start, end) of the map of frame number 1 or 3, in both
    // nLeft and nRight; 0 without a session.
    int GetDiffInfo(double start, double end, int frameNumber, int& nLeft, int& nRight);
    // Draws every pixel row of the map of `lines` lines into `rect` (inclusive right and bottom).
    void DrawScaleMap(double lines, wxDC* pDC, const tagRECTVDX& rect, unsigned char frameNumber);
    // Moves the frame of the panes' page: repaints the rows of the old frame, draws the new one. A null DC
    // draws through a client DC of its own.
    void setViewRgnText(wxDC* pDC);
    // Recomputes the frame from the pane lists (what the text controller calls after the panes moved).
    void RecalcViewRegion() { setViewRgnText(nullptr); }
    // Queues a show, hide, layout and repaint request (the flags of the invalidate message).
    void PostInvalidate(int flags);
    void OnScalescroll();
    // The full paint: every pixel row, then the frame.
    void PaintMap(wxDC& dc);

    // The frame last drawn, pixel rows of the left and the right half.
    double from_line = 0, to_line = 0, from_line_P = 0, to_line_P = 0;

private:
    struct stMapSide {
        int frameNumber = 1; // 1 left map, 3 right map
        int pair = 1;
        int ownPane = 1;     // the list whose page the frame marks
    };
    // Which map this is, when its session shows it: false for a map that is neither.
    bool Side(stMapSide& side) const;
    // The colours of the row classes.
    wxColour ClassColour(int rowClass, bool pastEndGrey) const;
    // Fills `rows` pixel rows from row y in the colour of their class: the whole width (half 0), the left half (1)
    // or the right half (2).
    void FillRows(wxDC& dc, const tagRECTVDX& rect, int y, int rows, int rowClass, int half, bool pastEndGrey) const;

    void OnPaint(wxPaintEvent& event);
    void OnLButtonDown(wxMouseEvent& event);
    void OnRMouseDown(wxMouseEvent& event);
    void OnMenuCommand(wxCommandEvent& event);
    void OnResize(wxSizeEvent& event);
    void OnInvalidateItem(wxCommandEvent& event);

    TextSideViewSession* m_pParentSession = nullptr;
    bool m_IsLeftScalableMap = false;
    bool m_IsRightScalableMap = false;
};
