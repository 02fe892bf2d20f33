// vdTableView: the view of a table session: the two table sides with their path boxes and grids, the map and the
// bottom grids, what the grids read through, and what a user does in the tables. The frame makes it when the
// session first serves tables.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <wx/string.h>

#include "sessionframe/ui/SessionView.h"
#include "table/ui/TableGridSession.h"

class vdMDIChildFrame;
class vdSessionDetails;
class vdxTableCompareFrm;
class vdGitReviewBar;
namespace vd {
class GitReviewBar;
}
class vdTableReviewSide;
class vdTableReviewFrame;
class CTableCtrl;
class CTableMapCtrl;
class CRelPane;
class wxBoxSizer;
class wxGridBagSizer;
struct stTableAlignAnchors;
namespace vd {
struct stSessionMenuState;
struct stTableCharMark;
struct TableSettingsChange;
} // namespace vd

class vdTableView final : public vdSessionView, public vdTableGridSession {
public:
    explicit vdTableView(vdMDIChildFrame& frame);
    ~vdTableView() override;
    vdTableView(const vdTableView&) = delete;
    vdTableView& operator=(const vdTableView&) = delete;

    // ---- vdSessionView ----
    bool ServesMode(int iMode) const override;
    // The sides in place of the other layouts, their path boxes showing the record's names.
    void ShowLayout() override;
    wxSizer* Sizer() const override;
    std::vector<wxAuiToolBar*> GoToolBars() const override;
    vdxComboBox* PathBox(int pane) const override;
    // An existing file becomes the side's table, read at the next compare.
    int OnEnterPath(int pane, bool bIgnoreExisting, bool bCombo, bool bIgnoreAbsent) override;
    void TabInPathCombo(int pane) override;
    bool SetAddressText(int pane, const std::wstring& text) override;
    bool LoadRemoteInput(int pane, const std::wstring& url) override;
    void ShowRemoteSaveAs(int pane, const std::wstring& url) override;
    bool CloseFiles(std::wstring names[3]) override;
    void DisplayResult() override { DisplayTableResult(); }
    // The grid of the active side steps to the next or previous difference; offered while every row is shown.
    void GoNext() override;
    void GoPrev() override;
    bool CanGoNext() const override;
    bool CanGoPrev() const override;
    // The commands every mode is asked, on the grids' choice and the active side.
    void Merge(bool bLeftToRight, int nPosition) override { MergeTable(bLeftToRight, nPosition); }
    bool AcceptAll(bool bLeftToRight) override { return AcceptAllTables(bLeftToRight); }
    void Undo(bool bAll) override { UndoTableChange(bAll); }
    // A table session's merges and edits are all steps of its merge undo.
    bool CanUndo() override;
    void AddBookmark(int /*pane*/) override { AddTableBookmark(); }
    void DeleteBookmark(int /*pane*/) override { DeleteTableBookmark(); }
    void GoToBookmark(bool bNext) override { GoToTableBookmark(bNext); }
    bool MarkDiffChars(bool bNext) override { return MarkTableDiffChar(bNext); }
    bool CanMarkDiffChars(bool bNext) override;
    // The other side becomes the active one (TableViewActiveSide.cpp).
    void SwitchActivePane() override;
    int ActivePane() override;
    void ClosePane(int pane) override;
    bool GoToLineColumn(unsigned line, int column, const std::wstring& columnName) override
    {
        return GoToTableRow(line, column, columnName);
    }
    bool FindNext(const std::wstring& text, bool matchCase, bool wholeWord, bool down) override
    {
        return FindInTables(text, matchCase, wholeWord, down);
    }
    void MSave(int /*bSaveAsFTP*/) override { SaveTables(); }
    // The table sides' save, clipboard, pane-command, show-filter and close states (TableViewCommands.cpp).
    bool CanSaveChanges() override;
    bool IsShowFilterEnabled(int iFilterId, bool& bChecked) override;
    bool IsEditCutEnabled() override;
    bool IsEditPasteEnabled() override;
    bool CanUsePaneCommands() override;
    void CloseAll(bool bAllowGitClosing) override;
    // The File menu's Close (the active side) and Close All Files: a changed side is asked about first, and
    // the session stays open with the sides emptied (TableViewSideTools.cpp).
    void CloseActiveFile() override;
    bool CloseAllFiles() override;
    bool CanCloseFiles() override;

    // ---- table sessions' panes (TableViewPanes.cpp) ----
    // Builds, or shows again, the two table sides with their path boxes and grids under the go tool. The
    // proportions share the width between the sides.
    void CreateTableCompareFrm(int iNewMode, int iProp1, int iProp2, int iPrevMode);
    // Sides left and right (bVertical) or one above the other, growing by iProp1 : iProp2; the orientation is
    // stored unless bForceToResetVHMode (iOldVertical < 0: compared with the stored one).
    void ChangeTableViewMode(bool bInitalUpdate, bool bVertical, bool bForbidCRChange, bool bForceToResetVHMode,
                             int iProp1, int iProp2, int iOldVertical);
    // The strip between the sides: as thick as it should be across the sides side by side (bVertical) or one
    // above the other.
    void SetTableRelPanesSizes(bool bVertical);
    // Each side keeps a small share of the frame's client size and takes at most 90 % of it, so that neither a
    // maximised side nor a long path pushes the other out; an address bar of a usual height keeps that height.
    void LimitTableSideSizes();
    // The table sides and their files; null or empty outside table sessions.
    vdxTableCompareFrm* GetTableFrm1() const;
    vdxTableCompareFrm* GetTableFrm2() const;
    // Table pane 1 or 2 of a table session; null for any other number, mode or a pane not made.
    vdxTableCompareFrm* TablePane(int pane) const;
    wxString GetTableFile1() const;
    wxString GetTableFile2() const;
    // After a table compare: the grids show both tables with their changed rows and cells.
    void ShowTableResult();
    // Once a compare no longer holds the tables: the grids and the map painted meanwhile, without them, paint
    // them.
    void RepaintPaintedWhileBusy() override;
    // What the table grids read through (vdTableGridSession).
    CTableMode* GetTableGridMode() const override;
    bool IsTableGridBusy() const override;
    CTableCtrl* GetTableGrid(int side) const override;
    CTableCtrl* GetTableBottomGrid(int side) const override;
    void OnTableRowsShown() override;
    void OnTablePageMoved() override;
    bool CanTableSideBeActive(int side) const override;
    // The session's choice of map: the scaled one, or the map grid (the settings' default).
    bool IsTableMapScaled() const;
    // The map of that choice; null before the maps are made.
    CTableMapCtrl* TableMap() const;
    // The scaled/scrollable command: the other map, kept as the setting for new sessions.
    void ToggleTableMap();
    // The bottom grids show while the settings ask for the active line's window.
    void ShowTableBottomGrids();
    // The map of the session's choice shows, the other's host hidden, while every row is shown and both sides
    // hold a table: under a filter the grid rows are not the map's rows, and one table alone has nothing to map.
    void ShowHideMaps();
    // The column and number headers of both grids show (bShow) where they hold a column: a header without one
    // is an empty bar over a grid without columns.
    void ShowHideHeaders(bool bShow);
    // The path boxes show the record's table names; the go tool is usable once both sides are named.
    void ShowTableNames();
    // A file dropped on table side 1 or 2 becomes its input, as if typed into its path box; the sides are
    // compared once both have one. False when the side did not take it.
    bool LoadDroppedTable(int pane, const wxString& path);
    // Names typed into the table path boxes become the inputs.
    void TakeTypedTableNames();
    // The end of a table compare: the summary to the Output pane, the error line, the path boxes usable again.
    void DisplayTableResult();
    // What the table controller's review works through; made on first use.
    vdTableReviewFrame* TableReviewFrame();
    // The review bar in a review session, the path boxes otherwise.
    void ShowTableReviewBar();
    // The review bar, null until a review made it.
    vd::GitReviewBar* GetReviewBar() const;

    // ---- inputs, focus and the show filter (TableView.cpp) ----
    // Tab in pane's path box: pane 2's path box, then the go tool.
    void SetTableFocus(int pane);
    // A table session shows the rows and columns of a show filter (different or matching rows, columns or
    // both; 0 all) and keeps it for the next compare.
    void ShowTableItems(int iTableShowMode);
    // The record was edited in place (session properties, TableViewEditedSettings.cpp): files named anew go to
    // the address bars, the show filter is applied, and sides read with other settings are read again next time.
    void ApplyEditedSettings(const vd::TableSettingsChange& change);
    // The grid of the table side that has the focus, while its tables can be read; null otherwise.
    CTableCtrl* ActiveTableGrid() const;
    // Whether the difference walk of a table session has a next (bForward) or previous stop.
    bool TableHasDifference(bool bForward) const;
    // Whether the table controller had nothing to compare (a side missing or unread); true without one.
    bool IsTableCompareNothing() const;
    // The changed cell after (before) the active cell of the active table side, with its changed characters;
    // false under a show filter or without one. Marking makes it the active cell, its run the selected text.
    bool TableCharDifference(bool bNext, vd::stTableCharMark& mark) const;
    bool MarkTableDiffChar(bool bNext);

    // ---- the active side and centring (TableViewActiveSide.cpp) ----
    // Side nFrame (1 or 2) becomes the active one, side 1 only while it has a file; its grid takes the focus.
    // With bResetShows and coupled scrolling the grids show the control line: on the page when the user picked
    // it (bList marks such a change), centred otherwise.
    void SwitchTablePanes(int nFrame, bool bList, bool bResetShows);
    // The grid row the active side works from: its own active cell's, else the row the pair was last on; -1.
    int TableControlLine() const;
    // Center On Difference: both grids scroll to show the control line in their middle.
    void CenterTableDifference();

    // ---- bookmarks on the sides' rows (TableViewBookmarks.cpp) ----
    // The bookmark of the active side's active row (a real row of its file, not a placeholder).
    bool TableBookmarkRow(int& side, int& realRow) const;
    bool IsTableBookmarkCommandEnabled(bool bDelete) const;
    bool IsTableRowBookmarked(int side, int realRow) const override;
    void AddTableBookmark();
    void DeleteTableBookmark();
    void GoToTableBookmark(bool bNext);
    // Repaints the four table grids.
    void RefreshTableGrids();

    // ---- what a user does in a table session (TableViewWork.cpp) ----
    // The table controller ready for a user's change, told the grids' choice and the session's switches;
    // null outside a compared table session or while a compare runs.
    CTableMode* WorkingTableMode();
    // After a change: the grids show the new compare with the active cell and the page kept.
    void ShowChangedTables(CTableMode& tm);
    // A merge of what the grids have chosen (rows, columns or the active cell): mode 0 replaces, 1 goes
    // before, 2 after.
    void MergeTable(bool bLeftToRight, int mergeMode);
    // The other side becomes a copy of side 1 (bLeftToRight) or side 2; false when nothing was taken.
    bool AcceptAllTables(bool bLeftToRight);
    // Takes back the newest change, or every change (bAll, after asking).
    void UndoTableChange(bool bAll);
    // The save command: the changed sides, after the "Save files" dialog, each under the name chosen.
    void SaveTables();
    // Save As of the active side: written under a name the user chooses, which the side then shows; false when
    // nothing was written.
    bool SaveActiveSideAs();
    // The save dialog a save question of side 1 or 2 asks with, starting at name: true with the chosen path.
    static bool ChooseSideSaveName(vdMDIChildFrame& frame, int side, std::wstring& name);
    // A side just written (by a save command or a save question) goes on as the file written: the record and
    // the box name it, the next compare reads it, its time is that file's. A sheet or a converted document is
    // never rewritten, so it is no longer what the side holds.
    void TakeSavedSide(CTableMode& tm, int side, const std::wstring& written);
    // The sheet side's part of TakeSavedSide: the record keeps the separator the file was written with.
    void TakeSavedSheetFile(CTableMode& tm, int side, const std::wstring& written);
    // A grid's cut, paste or deletion changed a table.
    void OnTableGridChanged() override;
    void OnTableSheetChosen(int side, const wxString& sheet) override;
    // Find and go to a row in the active side; the grids then show the cell found or gone to as the active one.
    bool FindInTables(const std::wstring& text, bool matchCase, bool wholeWord, bool down);
    // The column by number (from 1) or, when nColumn < 1, by its spreadsheet-style name.
    bool GoToTableRow(unsigned nRow, int nColumn, const std::wstring& sColumn = std::wstring());
    // The Edit menu's clipboard commands in a table session, on the rows, columns or cell chosen last on the
    // active side; cuts, deletions and pastes are merges into that side, undone as merges are.
    enum class TableEdit { Copy, Cut, Paste, Delete };
    bool CanEditTables(TableEdit what);
    bool EditTables(TableEdit what);
    void PasteIntoTables(CTableMode& tm);
    // Closes a table session's tables before the session turns into another mode, after the save questions,
    // and hands back the names its sides showed; false when the user cancelled a save. The record keeps the
    // names for the new mode; its remote, page and alias marks and document data go.
    bool CloseTableSession(wxString* psFileName1, wxString* psFileName2);

    // ---- the tools of a side's address bar (TableViewSideTools.cpp) ----
    // Open asks for a file and takes it as the side's input, Close closes the side's file (after offering to
    // save its changes) and shows the other side alone, Toggle browser view follows the View menu's rule.
    void OnTableSideTool(int side, int toolId) override;
    bool IsTableSideToolEnabled(int side, int toolId) override;

    // ---- a side's encoding tool (TableViewEncoding.cpp) ----
    // The encodings offered below it, and the side read again in the one chosen, after asking what becomes of the
    // merges; false when nothing was read again.
    void ShowTableEncodingsMenu(int side);
    bool ChangeTableCodePage(int side, unsigned uiEncodingCommand);

    // ---- manual alignment of rows (TableViewAlignment.cpp) ----
    // The active cell's row becomes its side's anchor and, once both sides have one, the tables are compared
    // again with the anchors opposite each other; the reset clears them and compares again. The context menu's
    // two items follow them.
    stTableAlignAnchors TableAnchors() const;
    void AlignTableManually();
    void ResetTableAlignment();
    void TableAlignmentMenuState(vd::stSessionMenuState& s);
    // After the compare an alignment asked for: the anchor row of the side aligned last is the active one.
    void ShowTableAnchors();

    wxBoxSizer* m_pTableSizer = nullptr;
    // The hosts of the two difference maps left of the sides, one shown at a time, and their maps.
    vdxTableCompareFrm* m_pLeftScrollMapTable = nullptr;
    vdxTableCompareFrm* m_pLeftScaleMapTable = nullptr;
    CTableMapCtrl* m_pTableMapL = nullptr;     // the map grid
    CTableMapCtrl* m_pScaleMap_Left = nullptr; // the scaled map
    // The address row above the sides and the row of the sides, in one column.
    wxGridBagSizer* m_pTableViewSizerMain = nullptr;
    wxGridBagSizer* m_pTableViewSizerTop = nullptr;
    wxGridBagSizer* m_pTableViewSizerBottom = nullptr;
    // The navigation and go tools at the end of each side's address bar, shown one above the other.
    wxAuiToolBar* m_pTablePaneTools[2] = {nullptr, nullptr};
    vdxTableCompareFrm* m_pTableCompareFrm1 = nullptr;
    vdxTableCompareFrm* m_pTableCompareFrm2 = nullptr;
    CTableCtrl* m_pTable1 = nullptr;
    CTableCtrl* m_pTable2 = nullptr;
    CRelPane* m_pRelPaneTable = nullptr; // the strip between the sides
    // The host of the bottom grids under the sides and its grids of side 1 and 2.
    vdxTableCompareFrm* m_pTableALFrm = nullptr;
    CTableCtrl* m_pTableBT = nullptr;
    CTableCtrl* m_pTableBB = nullptr;
    wxAuiToolBar* m_toolbarGoButtonTable = nullptr;
    // A table session's Git review: the bar shown in place of the sides' path boxes.
    vdGitReviewBar* m_pAddressBarReviewTable = nullptr;

private:
    vdSessionDetails* Record() const;
    // One side let go of after its save question (false: cancelled, or a compare runs), and then the sides
    // left compared again, or the grids emptied when none is.
    bool CloseTableSide(int side);
    void ShowSidesLeft();

    vdMDIChildFrame& m_frame;
    unsigned char m_ucTableSideToRestore = 0; // 0 side 1, 1 side 2
    std::unique_ptr<vdTableReviewSide> m_pTableReview;
};
