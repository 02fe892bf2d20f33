// vdTableGridSession: what a table grid asks of the session that shows it: the controller, whether a compare
// runs, and the other side's grid, which scrolls and sizes its columns with it.
#pragma once

class CTableCtrl;
class wxString;
class CTableMode;

class vdTableGridSession {
public:
    virtual ~vdTableGridSession() = default;
    // The session's table controller; null before it has one.
    virtual CTableMode* GetTableGridMode() const = 0;
    // While a compare runs the tables are rebuilt: the grids must not read them.
    virtual bool IsTableGridBusy() const = 0;
    // The main grid of side 1 or 2; null when it is not made.
    virtual CTableCtrl* GetTableGrid(int side) const = 0;
    // The one-row grid under side 1 or 2; null when the session has none.
    virtual CTableCtrl* GetTableBottomGrid(int /*side*/) const { return nullptr; }
    // Whether real row realRow of side 1 or 2's file carries a bookmark.
    virtual bool IsTableRowBookmarked(int /*side*/, int /*realRow*/) const { return false; }
    // Whether side 1 or 2 may become the active side: side 1 only while it has a file.
    virtual bool CanTableSideBeActive(int /*side*/) const { return true; }
    // The grids show other rows (some hidden or shown again): the map follows.
    virtual void OnTableRowsShown() {}
    // A grid's page moved (scrolled or resized) or the other side became the active one: the map's frame of
    // the page follows.
    virtual void OnTablePageMoved() {}
    // A grid's command changed a table (a cut, paste or deletion): the grids show the new compare.
    virtual void OnTableGridChanged() = 0;
    // The user chose another sheet of side 1 or 2's spreadsheet: the sides are compared with it.
    virtual void OnTableSheetChosen(int side, const wxString& sheet) = 0;
    // A tool of side 1 or 2's address bar was clicked (Open, Close, Toggle browser view), and whether it may be
    // used now.
    virtual void OnTableSideTool(int /*side*/, int /*toolId*/) {}
    virtual bool IsTableSideToolEnabled(int /*side*/, int /*toolId*/) { return false; }
};
