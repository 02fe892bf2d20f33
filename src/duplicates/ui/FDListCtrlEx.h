// The locations list of the find-duplicates window: a report list of six columns, each shown or hidden as the
// settings say.
#pragma once

#include <vector>

#include <wx/listctrl.h>

#include "themes/ui/KortaListCtrl.h"

class vdxFindDuplicatesDlg;

// The window of a list that shows its rows and gets the mouse over them: the toolkit's list draws its rows in a
// scrolled child of its own, below the header.
wxWindow* ListRowsWindow(wxListCtrl* list);
// The row whose check image is at a point of the rows' window, or -1: the toolkit's list tells image hits only
// outside report view, so the image's place at the start of the first column is measured here.
long CheckImageRowAt(wxListCtrl* list, const wxPoint& at);

// Themed like the window's other lists, so its header and rows follow the chosen theme.
class vdxFDListCtrlEx : public kortaThemes::kortaListCtrl {
public:
    enum Column { kPath, kSize, kDateCreated, kDateModified, kAttributes, kVersion, kColumnCount };

    vdxFDListCtrlEx(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style);

    // The header menu's items: one a column, then the width lock.
    static constexpr int kHeaderMenuFirstId = 10420;
    static constexpr int kLockColumnWidthId = kHeaderMenuFirstId + kColumnCount;

    // Makes the six columns, hidden ones at width 0, from the stored visibility.
    void CreateColumns();
    // Shows or hides a column and stores its visibility; a hidden path column keeps room for the check images.
    void ShowColumn(int col, bool show);
    bool IsColumnWidthLocked() const { return m_bLockColWidth; }
    bool IsColumnVisible(int col) const { return col >= 0 && col < kColumnCount && m_visible[col]; }
    bool IsAnyColumnVisible() const;
    // The column under window coordinate x; -1 past the last one.
    int GetColumnIndex(int x) const;
    void SetFindDuplicate(vdxFindDuplicatesDlg* pWindow) { m_pFindDuplicate = pWindow; }
    // Every visible column takes its share of the list's width (the path most of it), or the width of its
    // widest text when that is more; hidden ones stay at 0.
    void ResizeListcolumnsWidth();
    // New rows: a visible column narrower than its widest text (the path's aside) is widened to it.
    void WidenColumnsToContents();
    void ApplyTheme() override;

private:
    // A visible column's width by the rule above.
    int FittedWidth(int col) const;
    // The width the column's header and its widest cell need.
    int ContentWidth(int col) const;
    // A hidden column is neither sorted by nor widened, nor any column while widths are locked.
    void OnColumnClick(wxListEvent& event);
    void OnBeginDrag(wxListEvent& event);
    void OnHeaderRightClick(wxListEvent& event);
    void OnHeaderMenu(wxCommandEvent& event);

    std::vector<bool> m_visible = std::vector<bool>(kColumnCount, true);
    bool m_bLockColWidth = false;
    vdxFindDuplicatesDlg* m_pFindDuplicate = nullptr;
};
