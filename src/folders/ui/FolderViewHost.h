// vdFolderViewHost: what a folder result pane asks of the session window that fills it and keeps the panes'
// rows aligned.
#pragma once

#include <string>

#include <wx/treebase.h>

struct directory_result_file_data;

class vdFolderViewHost {
public:
    virtual ~vdFolderViewHost() = default;
    // The result row a pane's tree row shows, or null.
    virtual directory_result_file_data* GetFolderRow(int pane, const wxTreeItemId& item) const = 0;
    // A row of one pane was expanded or collapsed: the other panes follow.
    virtual void FolderRowExpanded(int pane, const wxTreeItemId& item, bool bExpanded) = 0;
    // A row of one pane was selected: the other panes select the same result row.
    virtual void FolderRowSelected(int pane, const wxTreeItemId& item) = 0;
    // A double click on a row: opens it as a compare of its own; true when it was taken.
    virtual bool OpenFolderRow(int pane, const wxTreeItemId& item, bool bShift) = 0;
    // A right click on a row: its sides are offered for a later open.
    virtual void FolderRowRightClicked(int /*pane*/, const wxTreeItemId& /*item*/) {}
    // The user clicked a pane's rows (bUserAction) or moved its selection with the keys: the selected row's file
    // on that side is previewed.
    virtual void PreviewFolderRow(int /*pane*/, bool /*bUserAction*/) {}
    // A pane scrolled: the others take its vertical position.
    virtual void FolderPaneScrolled(int pane, int iPosition) = 0;
    // The header of a pane was clicked on a column.
    virtual void SortFolderRows(int pane, unsigned int uiColumnID) = 0;
    // The user dragged a column of one pane to a new width: the other panes may take it too.
    virtual void FolderColumnResized(int /*pane*/, unsigned int /*uiColumnID*/, int /*iWidth*/) {}
    // The user changed a row's sync actions in its action cell: the session records them in its current rules.
    virtual void FolderRowActionChanged(int /*pane*/, directory_result_file_data* /*row*/) {}
    // A click on a row that tells the states of both its pairs: the session shows them in the status bar.
    virtual void ShowFolderRowState(const std::wstring& /*text*/) {}
    // A pane shows its type column: the rows' type texts, made only for a shown type column, are wanted.
    virtual void FolderTypesWanted() {}
    // A pane shows its status column, sized by the texts of every row: rows the session has still to show are
    // wanted first.
    virtual void FolderTextsWanted() {}
    // The Delete key in a pane: the session's delete command for the selected rows.
    virtual void FolderDeleteKey(int /*pane*/) {}
    // A checksum was asked for and confirmed, so the CRC cells are filled.
    virtual bool GetCRCConfirmed() const { return false; }
};
