// The locations list of the find-duplicates window and its columns.
#include "duplicates/ui/FDListCtrlEx.h"

#include <algorithm>

#include <wx/menu.h>
#include <wx/scrolwin.h>

#include "config/Config.h"
#include "duplicates/ui/FindDuplicatesDlg.h"

namespace {

// Columns are measured in these units of the horizontal scroll position.
constexpr int kPixelsPerScrollUnit = 15;
// The check image's room at the start of a report row: its margin and its 16 pixels.
constexpr int kCheckImageHitWidth = 24;
// A hidden path column keeps this much room, so the check images stay visible.
constexpr int kHiddenPathWidth = 20;
// Each column's share of the list's width, in hundredths: the path's wins the most room, the dates and names of
// permissions their usual text; together they are wider than the list, which then scrolls.
constexpr int kWidthShares[] = {45, 10, 25, 25, 20, 20};
// Room beside a cell's text: the list's margins on either side of it.
constexpr int kCellTextRoom = 16;
// Room beside a header's title: its indent and the letter's width the header keeps free at its end.
constexpr int kHeaderTextRoom = 24;

struct ColumnSpec {
    const char* header;
    int width;
    bool (vdConfig::*visible)() const;
    void (vdConfig::*store)(const bool&);
};

const ColumnSpec kColumns[vdxFDListCtrlEx::kColumnCount] = {
    {"Path", 100, &vdConfig::FDHeaderPath, &vdConfig::SetFDHeaderPath},
    {"Size", 100, &vdConfig::FDHeaderSize, &vdConfig::SetFDHeaderSize},
    {"Date Created", 100, &vdConfig::FDHeaderDateCreated, &vdConfig::SetFDHeaderDateCreated},
    {"Date Modified", 50, &vdConfig::FDHeaderDateModified, &vdConfig::SetFDHeaderDateModified},
    {"Attributes", 100, &vdConfig::FDHeaderPermission, &vdConfig::SetFDHeaderPermission},
    {"Version", 100, &vdConfig::FDHeaderVersion, &vdConfig::SetFDHeaderVersion},
};

} // namespace

wxWindow* ListRowsWindow(wxListCtrl* list)
{
    for (wxWindow* child : list->GetChildren())
        if (dynamic_cast<wxScrollHelperBase*>(child))
            return child;
    return list;
}

long CheckImageRowAt(wxListCtrl* list, const wxPoint& at)
{
    int flags = 0;
    const long row = list->HitTest(at, flags);
    if (row < 0)
        return -1;
    if (flags & wxLIST_HITTEST_ONITEMICON)
        return row;
    const int x = at.x + kPixelsPerScrollUnit * list->GetScrollPos(wxHORIZONTAL);
    return x >= 0 && x < kCheckImageHitWidth ? row : -1;
}

vdxFDListCtrlEx::vdxFDListCtrlEx(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
    : kortaThemes::kortaListCtrl(parent, id, pos, size, style)
{
    Bind(wxEVT_LIST_COL_CLICK, &vdxFDListCtrlEx::OnColumnClick, this);
    Bind(wxEVT_LIST_COL_BEGIN_DRAG, &vdxFDListCtrlEx::OnBeginDrag, this);
    Bind(wxEVT_LIST_COL_RIGHT_CLICK, &vdxFDListCtrlEx::OnHeaderRightClick, this);
    Bind(wxEVT_MENU, &vdxFDListCtrlEx::OnHeaderMenu, this, kHeaderMenuFirstId, kLockColumnWidthId);
}

void vdxFDListCtrlEx::ShowColumn(int col, bool show)
{
    if (col < 0 || col >= kColumnCount || GetColumnCount() != kColumnCount)
        return;
    m_visible[col] = show;
    const auto store = kColumns[col].store;
    (vdConfig::Instance()->*store)(show);
    if (show)
        SetColumnWidth(col, FittedWidth(col));
    else
        SetColumnWidth(col, col == kPath && IsAnyColumnVisible() ? kHiddenPathWidth : 0);
    if (!m_visible[kPath])
        SetColumnWidth(kPath, IsAnyColumnVisible() ? kHiddenPathWidth : 0);
    if (m_pFindDuplicate)
        m_pFindDuplicate->OnAnyColumnVisible(IsAnyColumnVisible());
}

void vdxFDListCtrlEx::OnHeaderRightClick(wxListEvent&)
{
    wxMenu menu;
    for (int col = 0; col < kColumnCount; ++col)
        menu.AppendCheckItem(kHeaderMenuFirstId + col, wxGetTranslation(kColumns[col].header))->Check(m_visible[col]);
    menu.AppendCheckItem(kLockColumnWidthId, _("Lock Column Width"))->Check(m_bLockColWidth);
    PopupMenu(&menu);
}

void vdxFDListCtrlEx::OnHeaderMenu(wxCommandEvent& event)
{
    if (event.GetId() == kLockColumnWidthId) {
        m_bLockColWidth = !m_bLockColWidth;
        return;
    }
    const int col = event.GetId() - kHeaderMenuFirstId;
    ShowColumn(col, !IsColumnVisible(col));
}

void vdxFDListCtrlEx::CreateColumns()
{
    const vdConfig* cfg = vdConfig::Instance();
    for (int col = 0; col < kColumnCount; ++col) {
        m_visible[col] = (cfg->*kColumns[col].visible)();
        // The check image stands in the path column, ahead of its text.
        const wxString header = col == kPath ? "    " + wxGetTranslation(kColumns[col].header)
                                             : wxGetTranslation(kColumns[col].header);
        InsertColumn(col, header, wxLIST_FORMAT_LEFT, m_visible[col] ? kColumns[col].width : 0);
    }
}

void vdxFDListCtrlEx::ResizeListcolumnsWidth()
{
    if (GetColumnCount() != kColumnCount)
        return;
    for (int col = 0; col < kColumnCount; ++col)
        SetColumnWidth(col, m_visible[col] ? FittedWidth(col) : 0);
    if (!m_visible[kPath] && IsAnyColumnVisible())
        SetColumnWidth(kPath, kHiddenPathWidth);
}

int vdxFDListCtrlEx::FittedWidth(int col) const
{
    const int share = GetSize().x * kWidthShares[col] / 100;
    // Paths are shortened to their column instead.
    return col == kPath ? share : std::max(share, ContentWidth(col));
}

int vdxFDListCtrlEx::ContentWidth(int col) const
{
    wxListItem header;
    header.SetMask(wxLIST_MASK_TEXT);
    GetColumn(col, header);
    int width = GetTextExtent(header.GetText()).x + kHeaderTextRoom;
    for (long row = 0; row < GetItemCount(); ++row)
        width = std::max(width, GetTextExtent(GetItemText(row, col)).x + kCellTextRoom);
    return width;
}

void vdxFDListCtrlEx::WidenColumnsToContents()
{
    if (GetColumnCount() != kColumnCount)
        return;
    for (int col = kPath + 1; col < kColumnCount; ++col) {
        if (!m_visible[col])
            continue;
        // Measured once: every row's text is read for it.
        const int content = ContentWidth(col);
        if (GetColumnWidth(col) < content)
            SetColumnWidth(col, content);
    }
}

void vdxFDListCtrlEx::ApplyTheme()
{
    kortaThemes::kortaListCtrl::ApplyTheme();
    // The theme's font measures the texts anew.
    if (m_pFindDuplicate)
        m_pFindDuplicate->FitLocationColumns();
}

bool vdxFDListCtrlEx::IsAnyColumnVisible() const
{
    for (bool v : m_visible)
        if (v)
            return true;
    return false;
}

int vdxFDListCtrlEx::GetColumnIndex(int x) const
{
    const int target = x + kPixelsPerScrollUnit * GetScrollPos(wxHORIZONTAL);
    int sum = 0;
    for (int col = 0; col < GetColumnCount(); ++col) {
        sum += GetColumnWidth(col);
        if (sum > target)
            return col;
    }
    return -1;
}

void vdxFDListCtrlEx::OnColumnClick(wxListEvent& event)
{
    if (IsColumnVisible(event.GetColumn()))
        event.Skip();
}

void vdxFDListCtrlEx::OnBeginDrag(wxListEvent& event)
{
    if (IsColumnVisible(event.GetColumn()) && !m_bLockColWidth)
        event.Skip();
    else
        event.Veto();
}
