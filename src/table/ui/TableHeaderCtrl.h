// CTableHeaderCtrl: a column header above a table grid: the row-number header or the header of the table's
// columns; a column border dragged in one side's header gives the other side's column the same width.
#pragma once

#include <string>
#include <vector>

#include "textview/ui/HeaderCtrlEx.h"

class CTableCtrl;
class wxHeaderCtrlEvent;

class CTableHeaderCtrl : public CHeaderCtrlEx {
public:
    // Frame numbers: 11 and 12 the row-number and column headers of side 1, 13 and 14 of side 2.
    CTableHeaderCtrl(unsigned uiFrameNumber, CTableCtrl* pParentControl);
    ~CTableHeaderCtrl() override;

    bool AddRemColumns(unsigned char, int, bool) override { return false; }

    // 2 for the headers of side 2, else 1.
    int GetActiveFrame() const { return m_uiFrameNumber == 13 || m_uiFrameNumber == 14 ? 2 : 1; }
    bool IsColumnHeader() const { return m_uiFrameNumber == 12 || m_uiFrameNumber == 14; }
    // The column under a point in the header's own coordinates, -1 for none.
    int ItemHitTest(const wxPoint& pt) const;
    // Sum of the widths of the columns before ulCell; the column's own width in *pulCellWidth when asked.
    int GetColumnsWidthBeforeCell(unsigned long ulCell, unsigned long* pulCellWidth = nullptr) const;
    // The header's column widths in column order.
    std::vector<int> Widths() const;
    // The title of every column in column order, as the header holds them.
    std::vector<std::wstring> Titles() const;
    // Rebuilds the header with the given captions and widths (one column each).
    void SetColumns(const std::vector<wxString>& captions, const std::vector<int>& widths);
    void ClearColumns();

    // Written by the grid when it places the header.
    int m_iOffsetInPixels = 0;
    int m_iNDWidth = 0;

private:
    void OnBeginTrack(wxHeaderCtrlEvent& event);
    void OnTrack(wxHeaderCtrlEvent& event);
    void OnEndTrack(wxHeaderCtrlEvent& event);
    // A double click on a column border fits the column to its content on both sides.
    void OnSeparatorDClick(wxHeaderCtrlEvent& event);
    // A click picks the column on both sides; a right click opens the column menu.
    void OnColumnClick(wxHeaderCtrlEvent& event);
    void OnColumnRightClick(wxHeaderCtrlEvent& event);

    unsigned m_uiFrameNumber;
    CTableCtrl* m_pParentControl;
    bool m_bTrackProcessing = false;
};
