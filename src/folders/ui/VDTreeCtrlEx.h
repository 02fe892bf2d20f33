// CVDTreeCtrlEx: the tree list of one folder pane: its columns, the cells of a result row, the row colours and
// status pictures, and mouse, key and scroll input handed to the session window.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "folders/FolderColumns.h"
#include "folders/FolderRecords.h"
#include <wx/listbase.h>

#include "foundation/ui/TextExtentMemo.h"
#include "widgets/ui/TreeListCtrl.h"

namespace kortaThemes {
class Theme;
}
class vdFolderViewHost;
class CVD_TreeCombo;

// Colour classes of a row's text.
enum : int {
    kRowColourPlaceholder = -1,
    kRowColourNone = 0,
    kRowColourMatch = 1,
    kRowColourDifference = 2,
    kRowColourNewer = 3,
    kRowColourOlder = 4,
    kRowColourExisting = 5,
    kRowColourSameTime = 6,
};

// The colour class of a side's status code (0 for a root row).
int FolderStatusColourClass(int iStatus, bool bRootItem);

class CVDTreeCtrlEx : public kortaTreeListCtrl {
public:
    CVDTreeCtrlEx(int iInitialSize, wxWindow* parent, vdFolderViewHost* pHost, int iCompareMode, int id, int iPane,
                  const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                  long style = kDefaultStyle);
    ~CVDTreeCtrlEx() override;

    // Buttons, lines at root, multiple selection, row lines, hidden root, full-row highlight, no border.
    static constexpr long kDefaultStyle = 0x202c29;

    int GetPane() const { return m_TreeClassIndex; }
    // The side of the result rows this pane shows.
    int PaneSide() const { return m_TreeClassIndex == 2 || m_TreeClassIndex == 3 ? m_TreeClassIndex : 1; }
    CFolderColumns& Columns() { return m_columns; }
    const CFolderColumns& Columns() const { return m_columns; }
    bool IsColOn(std::uint32_t uiID) const { return m_columns.IsColOn(uiID); }

    // Appends a row of the result below parent (the hidden root when parent is not ok); null when no row. The
    // row's cells are made from the result row whenever they are painted or asked for.
    wxTreeItemId AppendTreeListItem(const kortaThemes::Theme* theme, const wxTreeItemId& parent,
                                    directory_result_file_data* pItem, const wchar_t* pName, int image,
                                    int statusType);
    // Shows in this pane the row that the pane whose rows it shows has just appended for pItem
    // (kortaTreeListMainWindow::ShareRows), as AppendTreeListItem makes a row of its own.
    wxTreeItemId ShowSharedTreeListItem(const kortaThemes::Theme* theme, const wxTreeItemId& item,
                                        directory_result_file_data* pItem, const wchar_t* pName, int image,
                                        int statusType);
    wxString OnGetSourceText(const kortaTreeListItem& item, int column) const override;
    // Sets the colour, the action mark and the children mark of an existing row.
    void SetItemFields(const kortaThemes::Theme* theme, const wxTreeItemId& item, directory_result_file_data* pItem,
                       bool bEmptyRow, int statusType, int image, bool bSetImage);
    // The picture of a side's status codes in the pane's status list (second -1 for one picture).
    int StatusImage(int iStatus, int iSecond, bool bRoot, bool bContainsHidden);
    void LoadImageList();
    // Sizes right, dates by the "Date Time Alignment" setting given (VDTreeCtrlExAlignment.cpp).
    void ApplyValueAlignments(int iDateTimeAlignment);
    void DeleteChildrenItem();
    // Lets go of the rows and takes the columns and pictures of iCompareMode, when they differ from the ones it has.
    void UseColumnsOf(int iCompareMode);

    void ShowHideColumn(std::uint32_t uiColID, bool bShow);
    // A stored column layout ("|"-separated id, state and width per column): the columns it hides are hidden,
    // the others take its widths. An empty text changes nothing.
    void RestoreColumns(const wxString& sLayout);
    // Lays the column widths out over the pane's width (-1: the width it has).
    void FMSSetColumnWidthForAll(int nFrameWidth);
    // Stores and shows a column's width; false when the column is locked and keeps the width it has.
    bool SetColumnWidthNew(int nPos, int nWidth, bool bResetLocked);

    // The drop-down laid over a clicked action cell; hidden while no cell is being edited.
    CVD_TreeCombo* ActionCombo() const { return m_pCombo; }
    // The cell of a row in a column, in the rows' window; false when the row or the column is not shown.
    bool GetCellRect(const wxTreeItemId& item, int iColumn, wxRect& rect);

    // Raises the widest type and status texts with a row's, as appending it does: a fill that appends the row
    // later sizes the columns by it now.
    void NoteRowTexts(const directory_result_file_data* pItem);
    // Raises the widest type text with one of a row's.
    void NoteTypeText(const wchar_t* text) { RaiseMax(m_nMaxTypeColWidth, text); }
    // The widest name the pane shows, in pixels.
    int MaxNameColWidth();
    int m_nMaxStatusColWidth = 0;
    int m_nMaxTypeColWidth = 0;
    bool m_bNoCompareOnLoad = false;
    bool m_bColumnsInited = false;

private:
    void CreateColumns();
    // The cells, colours and marks of a row just appended or shown for pItem.
    wxTreeItemId DressRow(const kortaThemes::Theme* theme, const wxTreeItemId& item, directory_result_file_data* pItem,
                          const wchar_t* pName, int image, int statusType, bool topLevel);
    void RaiseMax(int& maximum, const wchar_t* text);
    void OnItemActivated(wxTreeEvent& event);
    // Enter activates a row as a double click does, but only toggles it: the key is noted before the base
    // handles it.
    void OnMainChar(wxKeyEvent& event);
    void OnItemMenu(wxTreeEvent& event);
    void OnItemExpanded(wxTreeEvent& event);
    void OnItemCollapsed(wxTreeEvent& event);
    void OnSelChanged(wxTreeEvent& event);
    void OnColumnClick(wxListEvent& event);
    void OnColEndDrag(wxListEvent& event);
    void OnMainScrolled(wxScrollWinEvent& event);
    void OnMainWheel(wxMouseEvent& event);
    // Tells the session where this pane scrolled to, so that the other panes follow.
    void QueueScrollReport();
    void OnSize(wxSizeEvent& event);
    void OnMainLeftDown(wxMouseEvent& event);
    void OnMainLeftUp(wxMouseEvent& event);
    void OnMainKeyUp(wxKeyEvent& event);
    // Over a row's picture the pane tells the row's state as a tip (VDTreeCtrlExToolTip.cpp).
    void OnMainMotion(wxMouseEvent& event);
    void OnUpdateAfterCombo(wxCommandEvent& event);

    vdFolderViewHost* m_pHost;
    int m_TreeClassIndex;
    int m_iCompareMode;
    bool m_bDir3Mode;
    int m_iInitialSize;
    CFolderColumns m_columns;
    bool m_bRestoreColumns = true;
    bool m_bLeftBtnClickOnColHeader = false;
    CVD_TreeCombo* m_pCombo = nullptr;
    bool m_bEnterActivates = false;
    // -1 once rows were added since the last measure.
    int m_nMaxNameColWidth = 0;
    std::deque<std::wstring> m_measuredTexts;
    std::unordered_map<std::wstring_view, int> m_textWidths; // views into m_measuredTexts
    // The last two texts measured, by address: a row's type and its status.
    std::array<std::pair<const wchar_t*, int>, 2> m_lastMeasured{};
    // What the last row noted raised the widest texts with (NoteRowTexts).
    struct LastNotedTexts {
        const wchar_t* type;
        std::uint32_t statusTexts;
        bool threeWay;
        bool operator==(const LastNotedTexts&) const = default;
    };
    std::optional<LastNotedTexts> m_lastNotedTexts;
    int m_nextMeasured = 0;
    // The last two pictures asked for, by their picture set and status key: rows in a run mostly share one, and
    // the shared lists answer a key the same once they made its picture.
    struct LastStatusImage {
        const void* pictures = nullptr;
        int key = -1;
        int image = -1;
    };
    std::array<LastStatusImage, 2> m_lastStatusImages{};
    int m_nextStatusImage = 0;
    std::wstring m_wsPrevTooltipText;
    // The widths of the texts the columns are sized by: every resize of the window asked for them again.
    vdTextExtentMemo m_fixedWidths;
};
