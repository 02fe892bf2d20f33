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

private:
    void OnListDblClick(wxListEvent& event);

    wxString listPath_;
    bool expandedTree_ = false;
    wxString setFilter_;
};
