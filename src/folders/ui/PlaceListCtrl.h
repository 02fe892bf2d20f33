// The places file list: the files and sub-folders of one folder, below the places tree.
#pragma once

#include <wx/listctrl.h>

class placeListCtrl : public wxListCtrl {
public:
    placeListCtrl(int theme_index, wxWindow* parent, int id, const wxPoint& pos, const wxSize& size, long style);

    // Name, date modified, type, size and the hidden full path, at the stored widths or at ones derived from the
    // list's width.
    void SetColumn();
    // Stores the five current column widths ("PlacesSplitColumnWidth").
    void SaveColumnWidth();
    // Lists the folder's entries matching the filter; a folder that cannot be read leaves the list empty and the
    // listed folder as it was.
    void ListingDirectory(wxString& sPath, wxString sFileFilter, bool bExpand);
    void GetCellContentsString(long row_number, int column, wxString& cell_contents_string) const;
    // Lists a folder; a path ending in ".." walks up to the parent of the folder that row belongs to.
    void OpenDir(wxString& sOpenDir);

    const wxString& GetListPath() const { return listPath_; }

    // The "Load ..." items of the list's context menu (ids kLoadMenuFirstId to kLoadMenuFirstId + 4): the
    // selected row's file or folder goes to the owner of the panel.
    static constexpr int kLoadMenuFirstId = 1004;
    void OnMenuCommand(wxCommandEvent& event);
    // The full path of the first selected row; empty without a selection or for the ".." row.
    wxString GetSelectedPath() const;

private:
    void OnListDblClick(wxListEvent& event);
    void OnItemRightClick(wxListEvent& event);
    // A row dragged out of the list goes to the pane it is dropped on.
    void OnBeginDrag(wxListEvent& event);

    wxString listPath_;
    bool expandedTree_ = false;
    wxString setFilter_;
};
