// The locations list of the find-duplicates window: a report list of six columns, each shown or hidden as the
// settings say.
#pragma once

#include <vector>

#include <wx/listctrl.h>

class vdxFindDuplicatesDlg;

class vdxFDListCtrlEx : public wxListCtrl {
public:
    enum Column { kPath, kSize, kDateCreated, kDateModified, kAttributes, kVersion, kColumnCount };

    vdxFDListCtrlEx(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style);

    // Makes the six columns, hidden ones at width 0, from the stored visibility.
    void CreateColumns();
    bool IsColumnVisible(int col) const { return col >= 0 && col < kColumnCount && m_visible[col]; }
    bool IsAnyColumnVisible() const;
    // The column under window coordinate x; -1 past the last one.
    int GetColumnIndex(int x) const;
    void SetFindDuplicate(vdxFindDuplicatesDlg* pWindow) { m_pFindDuplicate = pWindow; }
    // Every visible column takes its share of the list's width (the path most of it); hidden ones stay at 0.
    void ResizeListcolumnsWidth();

private:
    // A hidden column is neither sorted by nor widened.
    void OnColumnClick(wxListEvent& event);
    void OnBeginDrag(wxListEvent& event);

    std::vector<bool> m_visible = std::vector<bool>(kColumnCount, true);
    vdxFindDuplicatesDlg* m_pFindDuplicate = nullptr;
};
