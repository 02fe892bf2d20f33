// CTableCtrl: the owner-drawn virtual grid of one side of a table session: only the rows on the page are
// painted, each cell from the compare's aligned rows and columns; two column headers ride on its top band.
#pragma once

#include <map>
#include <vector>

#include <wx/region.h>

#include "foundation/ui/PaintBuffer.h"
#include "model/CellCoord.h"
#include "table/TableCellLook.h"
#include "table/TableContextMenus.h"
#include "table/TableGridGeometry.h"
#include "table/TableShownItems.h"
#include "textview/ui/ListCtrlWnd.h"

class CTableHeaderCtrl;
struct stTableRowPaint;
class CTableMode;
class CTableWrapper;
class vdTableGridSession;
class wxTextCtrl;

// The window ids of the two side grids.
constexpr int kTableGrid1Id = 11023;
constexpr int kTableGrid2Id = 11024;
// The window ids of the one-row grids under the sides, which show the active row of side 1 and side 2.
constexpr int kTableBottom1Id = 11026;
constexpr int kTableBottom2Id = 11027;

class CTableCtrl : public CListCtrlWnd {
public:
    // ucFrameId 7 for side 1, 8 for side 2, 9 and 10 for their bottom grids.
    CTableCtrl(vdTableGridSession* pSession, unsigned char ucFrameId, wxWindow* parent, int id);

    void ZeroVariables() override;
    void UpdateCountPerPage() override;
    // The page under the column header: a thumb of the whole height would stop the bar a row before the end.
    int VerticalThumb() const override;
    int DrawItemNew(vdxtagDRAWITEMSTRUCT* lpDrawItemStruct) override;
    void InvalidateItem(int nItemNum) override;
    // A refresh of the whole grid leaves out its headers: they lie over its top band, redrawing them cost as
    // much as the rows, and they refresh themselves when their columns, widths, place or theme change.
    void Refresh(bool eraseBackground = true, const wxRect* rect = nullptr) override;

    // After a compare, while its worker waits for the grids to take the result: both sides' row counts, the
    // headers' columns and the shared widths, the pages back at the top.
    static void TakeResult(CTableCtrl* pGrid1, CTableCtrl* pGrid2, bool bAutoResize);
    // The session's table, ready to be read; null while none is or a compare runs.
    const CTableWrapper* Wrapper() const;
    // Repaints the grid when its last paint had no tables to read and they can be read now: a paint that came
    // while a compare's worker still held them (after the result was taken, before the compare ended) kept a
    // blank page that nothing else asks to repaint.
    void RepaintIfPaintedWithoutTables();
    // The aligned rows and columns this grid shows; every row and column while no compare is shown.
    const vd::TableShownItems& Shown() const;
    // Shows the rows and columns a new show filter lets through on both sides, the active cell kept on its
    // aligned row and column where they still show.
    static void ApplyShowFilter(CTableCtrl* pGrid1, CTableCtrl* pGrid2, int filter, bool bAutoResize);
    // 0 for side 1, 1 for side 2.
    int Side() const { return m_ucActiveFileNum; }
    // This side's changed cells, as taken with the compare the grid shows.
    const vd::CChangedCellIndex& ChangedCells() const { return m_changed; }

    // Places both headers for a horizontal position (negative: the kept one) and returns the columns' width.
    int UpdateHeaderPos(int iNewScrollPos, bool bUpdateScrollPosMax);
    int GetScrolledColumnOffsetInPixels() const { return m_iScrolledColumnOffsetInPixels; }
    int GetColumnsWidthBeforeCell(unsigned long ulCell) const;
    // The table area's width right of the number column.
    int TableAreaWidth() const;
    vd::stTableGridGeometry GridGeometry() const;
    // The rectangle of cell (item, column) in client coordinates; empty when it is not on the page.
    wxRect CellRect(int item, int column) const;
    // Paints the page into a DC as a paint event does; without kept layouts every text is laid out afresh (the
    // reference the kept ones are held to).
    void PaintGrid(wxDC& dc, bool keptLayouts = true);
    // The same within `part` only (the context clipped to it), every other pixel left as it was.
    void PaintGridPart(wxDC& dc, const wxRegion& part);
    // The page as the window shows it since its last paint, and whether that paint painted only what a sideways
    // move brought into view.
    const wxBitmap& PagePicture() const { return m_paintBuffer.Picture(); }
    bool LastPaintWasPart() const { return m_bLastPaintPart; }
    CTableHeaderCtrl* GetHeaderND() const { return m_pHeaderND; }
    CTableHeaderCtrl* GetHeaderT() const { return m_pHeaderT; }

    // This side's active cell (each side keeps its own); -1 for none.
    int GetActiveRow() const;
    int GetActiveColumn() const;
    // Makes a cell this side's active one and this side the active side, scrolls it into view (the other side
    // follows) and repaints.
    void SetActiveCell(int row, int column);
    // Moves this side's active cell without making the side active or scrolling.
    void PlaceActiveCell(int row, int column);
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
    // This side becomes the active one, unless the session keeps the other (side 1 without a file).
    void BecomeActiveSide();
    // Scrolls (the other side with it) so that grid row `row` is on the page: in its middle with bCenter,
    // otherwise only as far as it takes.
    void ShowRowOnPage(int row, bool bCenter);

    // What the user picks (TableCtrlChoice.cpp). Grid columns picked in a header, sorted; both sides pick
    // the same, as they stand column against column.
    const std::vector<int>& PickedColumns() const { return m_pickedColumns; }
    // A click on a header column picks it on both sides (Control adds or takes away, Shift a range from the
    // last one picked); the row picks go.
    void OnHeaderColumnClick(int column, bool control, bool shift);
    // Hands the active cell and both kinds of picks to the controller's selection.
    void TellChoice();
    // The row menu of the grid and the column menu of its header, as the controller allows them now.
    std::vector<stTableMenuItem> RowMenuItems() const;
    std::vector<stTableMenuItem> ColumnMenuItems(int column) const;
    // Runs a row or column menu item on this side; false for an item it does not know.
    bool RunMenuItem(int id);
    // Pops a menu up at the mouse; its choice comes back as a menu event to this grid.
    void PopUpMenu(const std::vector<stTableMenuItem>& items);
    // Columns hidden from both sides by the column menu, with the width each had.
    bool IsColumnHidden(int column) const { return m_hiddenColumns.count(column) != 0; }

    // The in-place editor (TableCtrlEditor.cpp): opens over grid cell (item, column) of this side with its
    // text; false on a placeholder or while one is open. Ending it with bCommit puts a changed text into the
    // table as an edit and compares again.
    bool StartEdit(int item, int column);
    void EndEdit(bool bCommit);
    wxTextCtrl* GetEditor() const { return m_pEditor; }

    // The bottom grids (TableCtrlBottom.cpp): one row, the active one, laid out as the side grid above lays
    // out its columns, with a sideways position of their own.
    bool IsBottomGrid() const { return OneRowList(); }
    // Scrolls a bottom grid's columns to a pixel offset, kept within the columns' width.
    void ScrollBottomTo(int offset);
    // The side grids changed their active row, columns or sideways position: both bottom grids show it,
    // repainted where what they show changed. `contentChanged` (a new compare, filter or rows shown, a table
    // closed) repaints them whatever.
    void UpdateBottomGrids(bool contentChanged = true) const;

    CTableHiddenPixels m_HiddenColumnsPixels;
    CTableHiddenPixels m_HiddenRowsPixels;
    // The marker entries under the last right click (0 none).
    int m_iHiddenColumnsClicked = 0;
    int m_iHiddenRowsClicked = 0;
    // Shows again, on both sides, the run of rows hidden by hand that holds aligned row iRowNum.
    void UnhideRow(int iRowNum);
    // Shows again, on both sides and with their widths, the run of hidden grid columns that holds iColumnNum.
    void UnhideColumn(int iColumnNum);
    // An item of the hidden-marker menu with the marker entry it was opened on; 0 when it did nothing.
    int OnTableShowHideItem(int iMessageId, int iHiddenItem);

protected:
    // The grid takes the room its panel gives: its headers, moved wide to the right by sideways scrolling,
    // must not make the panel ask for more.
    wxSize DoGetBestSize() const override;

private:
    static constexpr int kMinGridSide = 40;
    void OnPaint(wxPaintEvent& event);
    void OnVScroll(wxScrollWinEvent& event);
    void OnMouseWheel(wxMouseEvent& event);
    void OnLButtonDown(wxMouseEvent& event);
    void OnMouseMove(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnRightUp(wxMouseEvent& event);
    // A right click on a hidden-row or hidden-column marker: its menu; false where no marker is.
    bool ShowHiddenMarkerMenu(const wxPoint& point);
    // A right click on a cell makes it the active cell and asks for the session's context menu: a context-menu
    // event the grid sends up to the main frame on the button's release (the toolkit's own, sent at the press,
    // goes no further).
    void ShowCellMenu(int row, int column, const wxPoint& point);
    // The row's double lines where rows hidden by hand lie next to it, and their pixels in the marker map.
    void MarkHiddenNeighbours(stTableRowPaint& p, int aligned);
    void OnContextMenu(wxContextMenuEvent& event);
    void OnLeftDClick(wxMouseEvent& event);
    void OnMenuItem(wxCommandEvent& event);
    // Hides the picked columns on both sides (width 0, the width kept), or shows every hidden one again.
    void HidePickedColumns();
    void UnhideAllColumns();
    // Hides the rows picked by their numbers on both sides, or shows every hand-hidden row again.
    void HidePickedRows();
    void UnhideAllRows();
    // The grids show the rows the controller's filter and hidden rows let through, the active row kept where
    // it still shows; the columns stay as they are.
    static void RebuildShownRows(CTableCtrl* pGrid1, CTableCtrl* pGrid2);
    // The controller's side number of this grid, made the active one.
    CTableMode* ActiveMode();
    // This side's active cell set to (row, column) kept inside the grid; null without a compare shown.
    CELLCOORD* ClampedActiveCell(int row, int column);
    void OnResize(wxSizeEvent& event);
    CTableCtrl* OtherGrid() const;
    // The widths every column's measure adds: one letter of the header's font, and the placeholder's text.
    struct stFixedWidths {
        int letter = 0;
        int placeholder = 0;
    };
    stFixedWidths FixedWidths() const;
    // The content width grid column `item` needs on this side (0 when it has no text there); `fixed` is this
    // grid's FixedWidths(), measured once for all the columns.
    int ContentWidth(int item, int& captionWidth, bool& headerRow, const stFixedWidths& fixed) const;
    // The same with the column's caption, built already.
    int ContentWidth(int item, const wxString& caption, int& captionWidth, bool& headerRow,
                     const stFixedWidths& fixed) const;
    wxString Caption(int item) const;
    // The row numbers' and indicator's width this side shows.
    int NumberWidth() const;
    void ApplyScroll(int top, int offset);
    // After a sideways move of `moved` pixels: the page picture's cells moved with it, and only what came into
    // view (and rows holding hatched cells) left to paint; false when the page must be painted whole.
    bool ShiftPage(int moved);
    // The row painter's record of grid row `item` in the band `rc`, the grid laid out as `g` (GridGeometry(),
    // taken once for a page's rows: it copies the column widths).
    stTableRowPaint RowPaint(int item, const tagRECTVDX& rc, const vd::stTableGridGeometry& g);
    // The row count and the changed cells of this side; the tables stay readable until TakeResult ends.
    void ShowCompare();
    // The side grid whose row a bottom grid shows; null for the side grids themselves.
    CTableCtrl* SideGrid() const;
    void PaintBottom(wxDC& dc);
    // The row painter's record of the row a bottom grid shows; false when it shows none.
    bool BottomRowPaint(stTableRowPaint& p);
    vd::stTableGridGeometry BottomGeometry() const;
    // A bottom grid to a sideways place; repainted whole with `contentChanged` or when it shows another row,
    // cell or columns, else only what a move brought into view.
    void MoveBottom(int offset, bool contentChanged);
    // What a bottom grid shows besides its cells' contents and its sideways place.
    struct stBottomShown {
        int row = -1, column = -1, numberWidth = 0;
        wxSize client;
        std::vector<int> widths;
        bool operator==(const stBottomShown& o) const
        {
            return row == o.row && column == o.column && numberWidth == o.numberWidth && client == o.client &&
                   widths == o.widths;
        }
    };
    stBottomShown BottomShown() const;
    stBottomShown m_bottomShown;
    // What the rows were last counted for: the rows, the page, the bar.
    struct stCountedPage {
        long long count = -1;
        int perPage = 0, itemHeight = 0, height = 0, pos = 0, range = 0, thumb = 0;
        bool operator==(const stCountedPage& o) const
        {
            return count == o.count && perPage == o.perPage && itemHeight == o.itemHeight && height == o.height &&
                   pos == o.pos && range == o.range && thumb == o.thumb;
        }
    };
    stCountedPage CountedPage();
    stCountedPage m_countedPage;
    // While a part is painted: limits a row's painting to the part; false when the row's band misses it.
    bool LimitToPaintPart(stTableRowPaint& p) const;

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
    bool m_bCellMenuAsked = false;
    std::vector<int> m_pickedColumns;
    // What the last press chose: rows by their numbers, columns in a header, or a cell; both sides alike.
    int m_choiceKind = -1;
    int m_lastPickedColumn = -1;
    std::map<int, int> m_hiddenColumns; // grid column -> its width before it was hidden
    wxTextCtrl* m_pEditor = nullptr;
    int m_editRow = -1, m_editColumn = -1; // the real cell being edited
    wxString m_editBefore;
    bool m_bEnding = false;
    bool m_bPaintKeptLayouts = true;
    vd::CPaintBuffer m_paintBuffer; // the page as last painted
    // What the next paint must paint of the kept picture after a sideways move; empty: the whole page. A refresh
    // asked for since the last paint makes it paint the whole page.
    wxRegion m_pendingPart;
    bool m_bWholePending = true;
    const wxRect* m_pPaintPart = nullptr; // the rectangle painted while a part is painted
    bool m_bLastPaintPart = false;
    bool m_bPaintedWithoutTables = false; // the kept page holds a paint that found no tables to read
    wxSize m_lastResizeClient{-1, -1}; // the client size the last size event laid the page out for
};
