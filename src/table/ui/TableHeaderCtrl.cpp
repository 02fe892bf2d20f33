// A table grid's column header: its columns from the shared widths, hit tests, and border drags that the
// other side's header follows.
#include "table/ui/TableHeaderCtrl.h"

#include <algorithm>

#include <wx/utils.h>

#include "table/TableGridGeometry.h"
#include "table/ui/TableCtrl.h"

CTableHeaderCtrl::CTableHeaderCtrl(unsigned uiFrameNumber, CTableCtrl* pParentControl)
    : CHeaderCtrlEx(0, pParentControl, uiFrameNumber, wxDefaultPosition, wxDefaultSize, wxHD_ALLOW_REORDER),
      m_uiFrameNumber(uiFrameNumber), m_pParentControl(pParentControl)
{
    Bind(wxEVT_HEADER_BEGIN_RESIZE, &CTableHeaderCtrl::OnBeginTrack, this);
    Bind(wxEVT_HEADER_RESIZING, &CTableHeaderCtrl::OnTrack, this);
    Bind(wxEVT_HEADER_END_RESIZE, &CTableHeaderCtrl::OnEndTrack, this);
    Bind(wxEVT_HEADER_SEPARATOR_DCLICK, &CTableHeaderCtrl::OnSeparatorDClick, this);
    Bind(wxEVT_HEADER_CLICK, &CTableHeaderCtrl::OnColumnClick, this);
    Bind(wxEVT_HEADER_RIGHT_CLICK, &CTableHeaderCtrl::OnColumnRightClick, this);
    // Columns stay in their table order: the two sides must line up.
    Bind(wxEVT_HEADER_BEGIN_REORDER, [](wxHeaderCtrlEvent& e) { e.Veto(); });
}

CTableHeaderCtrl::~CTableHeaderCtrl() = default;

int CTableHeaderCtrl::ItemHitTest(const wxPoint& pt) const
{
    const wxSize client = GetClientSize();
    if (pt.x < 0 || pt.y < 0 || pt.x >= client.GetWidth() || pt.y >= client.GetHeight())
        return -1;
    return vd::HeaderItemHitTest(Widths(), pt.x);
}

std::vector<int> CTableHeaderCtrl::Widths() const
{
    std::vector<int> widths;
    widths.reserve(GetColumnCount());
    for (unsigned c = 0; c < GetColumnCount(); ++c)
        widths.push_back(GetColumnWidth(static_cast<int>(c)));
    return widths;
}

std::vector<std::wstring> CTableHeaderCtrl::Titles() const
{
    std::vector<std::wstring> titles;
    vd::stHeaderData data;
    for (unsigned position = 0; position < GetColumnCount(); ++position)
        if (GetColumnData(0, data, static_cast<int>(position)))
            titles.push_back(data.wsName);
    return titles;
}

int CTableHeaderCtrl::GetColumnsWidthBeforeCell(unsigned long ulCell, unsigned long* pulCellWidth) const
{
    const std::vector<int> widths = Widths();
    if (pulCellWidth && ulCell < widths.size())
        *pulCellWidth = static_cast<unsigned long>(widths[ulCell]);
    return vd::ColumnsWidthBefore(widths, ulCell);
}

void CTableHeaderCtrl::SetColumns(const std::vector<wxString>& captions, const std::vector<int>& widths)
{
    RemoveColumns(false);
    for (std::size_t k = 0; k < widths.size(); ++k)
        AddDataToList(k < captions.size() ? captions[k] : wxString(), static_cast<unsigned>(std::max(0, widths[k])), 0,
                      static_cast<int>(k), 0, true);
    ResetFramesWidths();
    Refresh(false);
}

void CTableHeaderCtrl::ClearColumns() { RemoveColumns(false); }

void CTableHeaderCtrl::OnBeginTrack(wxHeaderCtrlEvent& event) { event.Skip(); }

void CTableHeaderCtrl::OnTrack(wxHeaderCtrlEvent& event)
{
    if (m_bTrackProcessing || !m_pParentControl)
        return;
    m_bTrackProcessing = true;
    const int width = event.GetWidth();
    const int column = event.GetColumn();
    if (width > 0 && column >= 0) {
        SetColumnWidth(column, width, false, true, false);
        m_pParentControl->OnHeaderColumnResized(this, column, width);
    }
    m_bTrackProcessing = false;
}

void CTableHeaderCtrl::OnEndTrack(wxHeaderCtrlEvent& event)
{
    if (m_pParentControl && event.GetWidth() > 0 && event.GetColumn() >= 0 &&
        GetColumnWidth(event.GetColumn()) != event.GetWidth()) {
        SetColumnWidth(event.GetColumn(), event.GetWidth(), false, true, false);
        m_pParentControl->OnHeaderColumnResized(this, event.GetColumn(), event.GetWidth());
    }
}

void CTableHeaderCtrl::OnSeparatorDClick(wxHeaderCtrlEvent& event)
{
    if (m_pParentControl && IsColumnHeader())
        m_pParentControl->FitColumn(event.GetColumn());
}

void CTableHeaderCtrl::OnColumnClick(wxHeaderCtrlEvent& event)
{
    if (!m_pParentControl || !IsColumnHeader())
        return;
    m_pParentControl->OnHeaderColumnClick(event.GetColumn(), wxGetKeyState(WXK_CONTROL), wxGetKeyState(WXK_SHIFT));
}

void CTableHeaderCtrl::OnColumnRightClick(wxHeaderCtrlEvent& event)
{
    if (!m_pParentControl || !IsColumnHeader() || event.GetColumn() < 0)
        return;
    // A column not picked yet is picked alone, so the menu acts on what it was opened on.
    const std::vector<int>& picked = m_pParentControl->PickedColumns();
    if (std::find(picked.begin(), picked.end(), event.GetColumn()) == picked.end())
        m_pParentControl->OnHeaderColumnClick(event.GetColumn(), false, false);
    m_pParentControl->PopUpMenu(m_pParentControl->ColumnMenuItems(event.GetColumn()));
}
