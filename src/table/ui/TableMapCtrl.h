// CTableMapCtrl: the narrow difference map beside a table session's grids, each half coloured by its side's
// state, a frame around the rows the active side's grid shows, and a click that takes both grids to the row
// clicked. A map is of one form for its life: scaled, it spreads every aligned row over its height; as the map
// grid it gives each row a few pixels of its own and scrolls to keep the page in view. A table session holds one
// of each and shows the one its setting names.
#pragma once

#include <wx/window.h>

#include "foundation/ui/PaintBuffer.h"
#include "table/TableMapBands.h"

class vdTableGridSession;

// The window ids of the map grid and of the scaled map.
constexpr int kTableMapId = 11028;
constexpr int kTableScaleMapId = 10029;

class CTableMapCtrl : public wxWindow {
public:
    CTableMapCtrl(vdTableGridSession* pSession, wxWindow* parent, bool bScaled);

    // Paints the map into a DC as a paint event does; `bandByBand` draws each band's rectangle through the DC
    // instead, the reference the joined boxes written into the picture are held to.
    void PaintMap(wxDC& dc, bool bandByBand = false);
    // Repaints the map when its last paint showed no rows and it can show them now (as the grids do).
    void RepaintIfPaintedWithoutRows();
    // Repaints the map when the active side's page moved off the frame last painted (a scroll, a resize, the
    // other side made active).
    void FollowPage();
    // The pixel rows of the frame around the active side's page; empty while the map shows no rows.
    vd::stTableMapPage Page() const;
    // What the map shows: its last paint.
    const wxBitmap& ShownPicture() const { return m_paintBuffer.Picture(); }
    // The map's own width, before scaling; the map grid's scroll bar adds to it.
    static constexpr unsigned kWidth = 28;
    // The map's width: its own, and the scroll bar's while the map grid has more rows than it shows.
    int MapWidth() const;
    // The map grid's first row on its first pixel row.
    int GridTop() const { return m_gridTop; }
    // The height of a row of the map grid.
    static int GridRowHeight();

protected:
    wxSize DoGetBestSize() const override { return wxSize(MapWidth(), MapWidth()); }

private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    // Whether the map shows rows: a compare is shown and every row and column with it.
    bool ShowsRows() const;
    bool Scaled() const { return m_bScaled; }
    // The aligned rows of the active side's page and of the table; false while the map shows none.
    bool PageRows(int& rows, int& first, int& last) const;
    // The map grid's top row moves to keep the page in view, unless its scroll bar moved it off the page;
    // true when it moved.
    bool FollowWithGridTop();
    // The scroll bar shows the map grid's rows while it has more than it shows, and the map widens by it.
    void UpdateScrollBar();
    // The scroll bar moved the map grid alone; the grids stay where they are.
    void OnScroll(wxScrollWinEvent& event);
    // The map grid's rows and how many of them it shows; false for the scaled map or without rows.
    bool GridRows(int& rows, int& visible) const;
    bool m_bScrolledOffPage = false;
    // A map grid row's height before scaling.
    static constexpr unsigned kGridRowHeight = 4;
    int m_gridTop = 0;

    vdTableGridSession* m_pParentSession;
    const bool m_bScaled;
    bool m_bPaintedWithoutRows = false;
    vd::stTableMapPage m_paintedPage; // the frame of the last paint
    vd::CPaintBuffer m_paintBuffer;
};
