// The places panel of the workspace: the folder tree the user picks files and folders from, and below it, in split
// mode ("PlacesSplit"), the file list of the folder selected in the tree.
#pragma once

#include <functional>

#include "themes/ui/KortaPanel.h"

class placeListCtrl;
class vdSplitterWindow;
class vdxDirCtrl;

class vdPlacesPanel : public kortaThemes::kortaPanel {
public:
    // For creation by class name: no window.
    vdPlacesPanel() = default;
    vdPlacesPanel(wxWindow* parent, int id, const wxPoint& pos = wxDefaultPosition,
                  const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL | wxBORDER_NONE);

    // Selects the folder (or file) when it exists; a missing one leaves the tree as it is, or makes a tree not made
    // yet start at the home folder. In split mode a folder's files are listed below.
    void SetPath(const wxString& sPath);
    wxString GetPath() const;
    wxString GetFilter() const;
    int GetFilterIndex() const;
    // Filling the tree looks up an icon for every file type it lists, about a tenth of a second: the owner makes
    // it when the window thread can spare that, not while a first compare waits to be shown.
    void EnsureTree();
    bool HasTree() const;

    // Shows the file list below the tree at half the height, or lets the tree fill the panel.
    void Split();
    void UnSplit();
    vdxDirCtrl* GetDirCtrl() const { return m_pDirWnd; }
    // The file list, made on the first call (the tree makes it too).
    placeListCtrl* GetPlacesListCtrl();
    vdSplitterWindow* GetSplitter() const { return m_pSplitWnd; }
    // Asked for the compare mode of the session on top (0 without one) when the tree's menu is built.
    void SetActiveModeQuery(std::function<int()> query);
    // Asked whether pane 1..3 of that session is empty when the tree or the list loads on a double click.
    void SetEmptyPaneQuery(std::function<bool(int)> query);
    // Asked whether the find-duplicates window is shown when a drag starts with no session open.
    void SetFindDuplicatesQuery(std::function<bool()> query);

private:
    void OnPlacesSplit(wxCommandEvent& event);
    void OnUpdatePlaceCtrl(wxCommandEvent& event);
    // Hands the owner's questions to the tree and the list, whichever exist.
    void ShareQueries();

    vdSplitterWindow* m_pSplitWnd = nullptr;
    vdxDirCtrl* m_pDirWnd = nullptr;
    wxPanel* listTreeBoxContainer_ = nullptr;
    placeListCtrl* m_pPlaceList = nullptr;
    wxString m_sPath;
    std::function<int()> m_activeMode;
    std::function<bool(int)> m_paneEmpty;
    std::function<bool()> m_findDuplicatesShown;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(vdPlacesPanel);
};
