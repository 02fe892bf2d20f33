// The places folder tree: the toolkit's folder control with a filter choice and a split button that shows or hides
// the file list below it; in split mode the tree shows folders only and the selected one is listed in the list.
#pragma once

#include <functional>

#include <wx/dirctrl.h>

class placeListCtrl;
class wxBitmapButton;
class wxMenu;

class vdxDirCtrl : public wxGenericDirCtrl {
public:
    vdxDirCtrl() = default;
    bool Create(wxWindow* parent, int id, const wxString& dir, const wxString& filter, const bool& showHidden,
                int defaultFilter, const wxPoint& pos, const wxSize& size, long style);

    // The patterns of the chosen filter, ';'-separated ("*" for everything): the text in the parentheses of the
    // choice's entry, or the whole entry when it has none. Unchanged without a filter choice.
    void GetFilters(wxString& sFilter) const;
    // Opens the filter editor on the stored list; after OK the tree and its choice take the new list.
    void EditFilters();
    void DoResize() override;
    // The toolkit's top folders (home, its Desktop, the root), without those that do not exist here.
    void SetupSections() override;
    // Shows the split mode: folders only while the file list shows the files; re-reads the selected folder.
    void ApplySplitMode();

    // The context menu's commands, by their ids.
    enum {
        ID_SET_FILTERS = 1001,
        ID_SHOW_HIDDEN = 1002,
        ID_REFRESH = 1003,
        ID_SET_ROOT = 1004,
        ID_RESTORE_ROOT = 1005,
        ID_OPEN_DEFAULT = 1011,
        ID_DELETE = 1014,
        ID_HOME = 1015
    };
    // The "Load ..." items of the tree's context menu (ids kLoadMenuFirstId to kLoadMenuFirstId + 4): the
    // selected file or folder goes to the owner of the panel.
    static constexpr int kLoadMenuFirstId = 1006;
    void OnMenuCommand(wxCommandEvent& event);
    // The context menu for the clicked item (selected first) in the active session's compare mode; null for no
    // item. The caller owns it.
    wxMenu* BuildContextMenu(const wxTreeItemId& clicked);
    // The compare mode of the session the panel loads into; 0 without one. Set by the owner of the panel.
    std::function<int()> m_activeCompareMode;
    // Whether pane 1..3 of that session shows nothing yet; set by the owner of the panel.
    std::function<bool(int)> m_paneEmpty;
    // A double click on the item: the selected file or folder goes to the session's first empty pane that takes
    // it; a folder the session cannot take opens or closes. True when the path was handed on.
    bool LoadOnDoubleClick(const wxTreeItemId& item);
    // Whether the find-duplicates window is shown, which alone takes a drag while no session is open; set by the
    // owner of the panel.
    std::function<bool()> m_findDuplicatesShown;
    // Reads the folder's content anew when the tree shows it selected (a change made from the file list).
    void RefreshFolder(const wxString& path);
    // True while the tree shows one chosen folder as its only top item.
    bool HasChosenRoot() const { return m_iDefaultRoot == 1; }

    placeListCtrl* placeListCtrl_ = nullptr;

private:
    void OnTreeSelected(wxTreeEvent& event);
    void OnTreeItemExpanded(wxTreeEvent& event);
    void OnButtonClicked(wxCommandEvent& event);
    void OnBrowseBtnClick(wxCommandEvent& event);
    void OnTreeItemMenu(wxTreeEvent& event);
    void OnMouseLeftDblClick(wxMouseEvent& event);
    // A file or folder dragged out of the tree goes to the pane it is dropped on.
    void OnTreeBeginDrag(wxTreeEvent& event);
    void ListFolder(const wxString& path, bool expanded);
    // The chosen folder as the tree's only top item, expandable.
    void AddItemsAtRoot(const wxString& strPath);
    // The chosen top folder; empty while the tree shows the usual top items.
    wxString ChosenRoot();
    // Whether `path` is `folder` or lies inside it.
    static bool HoldsPath(const wxString& folder, const wxString& path);
    // The usual top items again in place of a chosen folder.
    void RestoreDefaultRoot();
    void RefreshItem(const wxTreeItemId& item);
    // Deletes the selected file or folder after the question; what is gone leaves the tree.
    void DeleteSelected();

    wxBitmapButton* m_pSplitBtn = nullptr;
    wxBitmapButton* m_browseFilterBtn = nullptr;
    wxString lastDir_;
    wxTreeItemId m_RClickItemId;
    int m_iDefaultRoot = 0;
};
