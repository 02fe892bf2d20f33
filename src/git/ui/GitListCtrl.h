// The owner-drawn base of the Git panes' lists: rows of stGitListItem, one selected row that grows into an area of
// link buttons, vertical scrolling in rows that counts that area, horizontal scrolling that the pane's header
// follows, hit tests and the painting of an ordinary row. The derived lists paint and handle the mouse.
#pragma once

#include <list>
#include <string>
#include <vector>

#include "git/ui/GitListSelectedItem.h"
#include "textview/ui/ListCtrlWnd.h"

class CVDGitListCtrl : public CListCtrlWnd {
public:
    CVDGitListCtrl(bool bRepositoresList, wxWindow* parentWindow, int id, const wxPoint& pos = wxDefaultPosition,
                   const wxSize& size = wxDefaultSize, long style = 0);
    ~CVDGitListCtrl() override;

    void ApplyTheme() override;
    // Asks for one repaint when the event loop comes back: several changes in one handler paint once.
    bool RedrawWindow(const wxRect* lprcUpdate, void* prgnUpdate, unsigned flags) override;

    virtual void UpdateVerticallHeight() {}
    virtual void SelectRow(const wxPoint&, bool, bool, bool) {}
    virtual void ProcessMouseClick(wxPoint, bool, bool) {}
    virtual bool TryToStartCompare(int) { return false; }
    virtual void CreateSelectedButtons() {}
    virtual int GetSelectedLineNew(int& iSelectedRowsCount);

    // ---- rows and selection ----
    bool GetItem(int iPos, stGitListItem& item) const;
    int RowsCount() const { return static_cast<int>(m_vGitListItems.size()); }
    bool SelectLine(long long nItem, bool* pbSelectionTheSame = nullptr);
    void UpdateSelectedLine(long long nItem) { m_nSelectedLine = static_cast<int>(nItem); }
    int GetSelectedItemRow() const { return m_nSelectedLine; }
    static int GetStateFromIcons(int iRepositoryIconNum);

    // ---- row count and scroll range ----
    bool SetItemCountEx(bool bReset, long long iCount);
    void UpdateCountPerPage(long long i64ItemsCount, bool bForceToSetItemCount);
    // A new font changes the rows a page holds; the range follows in rows of this list.
    void UpdateCountPerPage() override { UpdateCountPerPage(0, false); }
    void UpdateHorizontalWidth();
    // The width the selected area's buttons wrap at, for columns of that total width.
    int ButtonsWidth(int iColumnsWidth) const;

    // ---- selected area and theme ----
    void UpdateButtonsWidths();
    void UpdateSelectedAreaOnFontChange();
    CVDGitListSelectedItem& SelectedArea() { return m_GitSelectedItem; }
    const CVDGitListSelectedItem& SelectedArea() const { return m_GitSelectedItem; }

    // Paints one ordinary row into `rect` (its left edge moves past the icon).
    void DrawLine(wxDC& MemDC, int iIconNum, bool bFolder, const wchar_t* pwcszExt, tagRECTVDX& rect,
                  const wxColour& clrFieldCommon, int iWidthIcon, const std::vector<int>& vColumns,
                  const std::wstring& wsName, const std::wstring& wsPath, bool bAddOvrl,
                  const wxColour& clrFieldDisabled, bool bSelectedLine);

    // The row under the point, the selected area's extra height undone; -1 below the last row.
    long SubItemHitTest(vdxtagLVHITTESTINFO* phInfo);

    void OnVScroll(unsigned nSBCode, unsigned nPos) { OnVScrollAux(nSBCode, nPos, 0, false); }
    void OnHScroll(unsigned nSBCode, unsigned nPos);
    void OnVScrollAux(unsigned nSBCode, unsigned nPos, unsigned char btSpecialMode, bool bUpdateActiveLine);

    // The widths of the pane's header columns (asked of the pane).
    std::vector<int> ColumnWidths() const;
    int VerticalPos() { return GetScrollPos(wxVERTICAL); }

    // Windows-style scroll codes of the scroll operations.
    static constexpr unsigned kLineUp = 0, kLineDown = 1, kPageUp = 2, kPageDown = 3, kThumbPosition = 4,
                              kThumbTrack = 5, kTop = 6, kBottom = 7, kEndScroll = 8;
    // Rows a scroll may go past the last full page.
    static constexpr int kOvershootRows = 2;

protected:
    void OnKeyDown(wxKeyEvent& event);
    void OnMouseWheel(wxMouseEvent& event);
    void OnScroll(wxScrollWinEvent& event);
    // The vertical bar as the Windows-style record: nMax the range, nPage the thumb.
    bool ReadScroll(int nBar, tagSCROLLINFO& info);
    void WriteScroll(int nBar, const tagSCROLLINFO& info);
    // Where the rows of the page are painted: the first row and its top, and the selected area when it shows.
    // The scroll range counts the area as rows of its own, so a position inside it starts with the selected row
    // partly above the window.
    struct stPaintedRows {
        int first = 0;
        int firstTop = 0;
        int sel = -1;       // the selected row when its area is painted, else -1
        int areaTop = 0;    // the area from its row's top to the next row's top
        int areaBottom = 0;
    };
    stPaintedRows PaintedRows();
    // A row as the paint loop hands it to the derived list: where its line goes once the selected area took its
    // share, and the colours of its field and path.
    struct stPaintedRow {
        int index = 0;
        tagRECTVDX rect{};
        wxColour field;
        wxColour path;
        bool selected = false;
    };
    // Paints the ground and the rows of the page (GitListCtrlPaint.cpp): the selected row's area first, then each
    // row's line by PaintRowLine. Both lists paint through it.
    void PaintRows(wxDC& dc);
    // The selected row's area was drawn; areaText is the text colour it left.
    virtual void SelectedRowPainted(wxDC& /*dc*/, stPaintedRow& /*row*/, const wxColour& /*areaText*/) {}
    // One row's line, in `columns` of the header.
    virtual void PaintRowLine(wxDC& /*dc*/, const stGitListItem& /*item*/, stPaintedRow& /*row*/,
                              const std::vector<int>& /*columns*/)
    {
    }
    // The margin around the rows.
    static int Margin();
    // The selected row grows into its area only with the Git integration on.
    static bool AreaShown();

    int m_aiColumns[2] = {0, 0};
    wxWindow* m_hWndParent = nullptr;
    stGitPaneSelItem m_gitSelectedItemRepository;
    stGitPaneSelItem m_gitSelectedItemBranch;
    std::vector<stGitListItem> m_vGitListItems;
    std::list<std::wstring> m_vsOpenedFiles;
    CVDGitListSelectedItem m_GitSelectedItem;
    bool m_bOldScrollBarsDisabled = false;
    bool m_bAddItemsState = false;
    int m_iItemSelectedOnLBDown = -1;

public:
    void SetAddItemsState(bool bRunning) { m_bAddItemsState = bRunning; }
    bool GetAddItemsState() const { return m_bAddItemsState; }

private:
    void CreateControls();
    wxDECLARE_EVENT_TABLE();
};
