// The places file list: the files and sub-folders of one folder, below the places tree.
#pragma once

#include <functional>

#include <wx/arrstr.h>
#include <wx/listctrl.h>

class wxMenu;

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
    // The columns by index; rows are read by them.
    enum Column { kName, kDate, kType, kSize, kFullPath, kColumns };

    // The context menu's commands, by their ids; the three last ones are reached by command only.
    enum {
        ID_REFRESH = 1001,
        ID_OPEN_DEFAULT = 1009,
        ID_DELETE = 1012,
        ID_RENAME = 1014,
        ID_NEW_FOLDER = 1017,
        ID_NEW_FILE = 1018
    };
    // The "Load ..." items of the list's context menu (ids kLoadMenuFirstId to kLoadMenuFirstId + 4): the
    // first selected row's file or folder goes to the owner of the panel.
    static constexpr int kLoadMenuFirstId = 1004;
    void OnMenuCommand(wxCommandEvent& event);
    // Takes the selected rows as the commands' entries and builds the menu that fits them and the active
    // session; null without a selection or with the ".." row among it. The caller owns the menu.
    wxMenu* BuildContextMenu();
    // The entries the last menu was built for, in row order.
    const wxArrayString& SelectedPaths() const { return selectedFullPath_; }
    // The full path of the first selected row; empty without a selection or for the ".." row.
    wxString GetSelectedPath() const;
    // A free name for a new file or folder in the folder ("New File", "New File0", ...): its path, and the name
    // alone in strOutPut; an empty path (strOutPut unchanged) for an empty folder path.
    wxString CheckDuplicateFile(wxString strInput, wxString& strOutPut) const;
    wxString CheckDuplicateDir(wxString strInput, wxString& strOutPut) const;
    // A double click on the first selected row: a folder is walked into; a file goes to the first empty pane of
    // a text, binary or table session. True when a file was handed on.
    bool OpenSelected();

    // The compare mode of the session the panel loads into (0 without one), whether pane 1..3 of it shows
    // nothing yet, and how to have the tree read a folder anew; set by the places panel.
    std::function<int()> m_activeCompareMode;
    std::function<bool(int)> m_paneEmpty;
    std::function<void(const wxString&)> m_refreshTreeFolder;

private:
    void OnListDblClick(wxListEvent& event);
    void OnItemRightClick(wxListEvent& event);
    void OnListctrlEndLabelEdit(wxListEvent& event);
    // A row dragged out of the list goes to the pane it is dropped on.
    void OnBeginDrag(wxListEvent& event);
    void Relist();
    void RefreshTreeFolder();
    // Deletes the menu's entries after one question; says which could not be deleted.
    void DeleteSelected();
    // Makes a new folder or empty file under a free name and lets the user name it.
    void CreateAndEdit(bool folder);

    wxArrayString selectedFullPath_;
    wxArrayString indexSelected_;
    wxString listPath_;
    bool expandedTree_ = false;
    wxString setFilter_;
};
