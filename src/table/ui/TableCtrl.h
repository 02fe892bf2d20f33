// CTableCtrl: the owner-drawn virtual grid of one side of a table session: only the rows on the page are
// painted, each cell from the compare's aligned rows and columns; two column headers ride on its top band.
#pragma once

#include "table/TableCellLook.h"
#include "table/TableGridGeometry.h"
#include "table/TableShownItems.h"
#include "textview/ui/ListCtrlWnd.h"

class CTableHeaderCtrl;
class CTableWrapper;
class vdTableGridSession;

// The window ids of the two side grids.
constexpr int kTableGrid1Id = 11023;
constexpr int kTableGrid2Id = 11024;

class CTableCtrl : public CListCtrlWnd {
public:
    // ucFrameId 7 for side 1, 8 for side 2.
    CTableCtrl(vdTableGridSession* pSession, unsigned char ucFrameId, wxWindow* parent, int id);

    void ZeroVariables() override;
    void UpdateCountPerPage() override;
    int DrawItemNew(vdxtagDRAWITEMSTRUCT* lpDrawItemStruct) override;
    void InvalidateItem(int nItemNum) override;

    // After a compare, while its worker waits for the grids to take the result: both sides' row counts, the
    // headers' columns and the shared widths, the pages back at the top.
    static void TakeResult(CTableCtrl* pGrid1, CTableCtrl* pGrid2, bool bAutoResize);
    // The session's table, ready to be read; null while none is or a compare runs.
    const CTableWrapper* Wrapper() const;
    // The aligned rows and columns this grid shows; every row and column while no compare is shown.
    const vd::TableShownItems& Shown() const;
    // Shows the rows and columns a new show filter lets through on both sides, the active cell kept on its
    // aligned row and column where they still show.
    static void ApplyShowFilter(CTableCtrl* pGrid1, CTableCtrl* pGrid2, int filter, bool bAutoResize);
    // 0 for side 1, 1 for side 2.
    int Side() const { return m_ucActiveFileNum; }

    // Places both headers for a horizontal position (negative: the kept one) and returns the columns' width.
    int UpdateHeaderPos(int iNewScrollPos, bool bUpdateScrollPosMax);
    int GetScrolledColumnOffsetInPixels() const { return m_iScrolledColumnOffsetInPixels; }
    int GetColumnsWidthBeforeCell(unsigned long ulCell) const;
    // The table area's width right of the number column.
    int TableAreaWidth() const;
    vd::stTableGridGeometry GridGeometry() const;
    // The rectangle of cell (item, column) in client coordinates; empty when it is not on the page.
    wxRect CellRect(int item, int column) const;
    // Paints the page into a DC as a paint event does.
    void PaintGrid(wxDC& dc);
    CTableHeaderCtrl* GetHeaderND() const { return m_pHeaderND; }
    CTableHeaderCtrl* GetHeaderT() const { return m_pHeaderT; }

    // The active cell, shared by both sides (their rows and columns are aligned); -1 for none.
    int GetActiveRow() const;
    int GetActiveColumn() const;
    // Makes a cell active, scrolls it into view on both sides and repaints them.
    void SetActiveCell(int row, int column);
    // Moves to the next or previous difference; false when there is none.
    bool GoToDifference(bool bForward);

    // A border dragged in a header of this grid: the other side's column follows and both repaint.
    void OnHeaderColumnResized(const CTableHeaderCtrl* pHeader, int column, int width);
    // Fits one column to its content on both sides.
    void FitColumn(int column);
    // The shared column widths of both sides from their contents (automatic sizing), or the fixed share.
    static void SetTextColumnWidthsForAll(CTableCtrl* pGrid1, CTableCtrl* pGrid2, bool bAutoResize);

    // Scrolls the columns to a pixel offset, the other side with it.
    void ScrollColumnsTo(int offset);
    // The vertical position, the other side with it.
    void ScrollRowsTo(int top);

    CTableHiddenPixels m_HiddenColumnsPixels;
    CTableHiddenPixels m_HiddenRowsPixels;

protected:
    // The grid takes the room its panel gives: its headers, moved wide to the right by sideways scrolling,
    // must not make the panel ask for more.
    wxSize DoGetBestSize() const override { return wxSize(kMinGridSide, kMinGridSide); }

private:
    static constexpr int kMinGridSide = 40;
    void OnPaint(wxPaintEvent& event);
    void OnVScroll(wxScrollWinEvent& event);
    void OnMouseWheel(wxMouseEvent& event);
    void OnLButtonDown(wxMouseEvent& event);
    void OnMouseMove(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnResize(wxSizeEvent& event);
    CTableCtrl* OtherGrid() const;
    // The content width grid column `item` needs on this side (0 when it has no text there).
    int ContentWidth(int item, int& captionWidth, bool& headerRow) const;
    wxString Caption(int item) const;
    // The row numbers' and indicator's width this side shows.
    int NumberWidth() const;
    void ApplyScroll(int top, int offset);
    // The row count and the changed cells of this side; the tables stay readable until TakeResult ends.
    void ShowCompare();

    vdTableGridSession* m_pParentSession;
    unsigned char m_ucActiveFileNum = 0;
    CTableHeaderCtrl* m_pHeaderND = nullptr;
    CTableHeaderCtrl* m_pHeaderT = nullptr;
    int m_iHeaderScrollPos = 0;
    int m_iScrolledColumnOffsetInPixels = 0;
    float m_mouseWheelScrollLines = 0;
    vd::CChangedCellIndex m_changed;
    // The compare still counts as running while its result is handed over: the grids may read it then.
    bool m_bTakingResult = false;
};
