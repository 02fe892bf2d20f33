// The tree list's column titles: the column descriptions, painting in the theme's header colours, resizing
// by a border drag or double click, and the list-column events.
#include "widgets/ui/TreeListHeaderWindow.h"

#include <wx/control.h>
#include <wx/dcbuffer.h>
#include <wx/dcscreen.h>
#include <wx/listctrl.h>

#include "foundation/ui/ShownName.h"
#include "foundation/ui/TextLayoutCache.h"
#include "themes/Theme.h"
#include "themes/ui/ToolkitThemeValues.h"
#include "widgets/ui/TreeListCtrl.h"

using namespace vd::treelist;

wxIMPLEMENT_DYNAMIC_CLASS(kortaTreeListHeaderWindow, wxWindow);

// clang-format off
wxBEGIN_EVENT_TABLE(kortaTreeListHeaderWindow, wxWindow)
    EVT_PAINT(kortaTreeListHeaderWindow::OnPaint)
    EVT_ERASE_BACKGROUND(kortaTreeListHeaderWindow::OnEraseBackground)
    EVT_MOUSE_EVENTS(kortaTreeListHeaderWindow::OnMouse)
    EVT_SET_FOCUS(kortaTreeListHeaderWindow::OnSetFocus)
wxEND_EVENT_TABLE()
// clang-format on

namespace {
// The guide line is not drawn this close to the right edge of the item area.
constexpr int kGuideMargin = 6;
// Titles start this far into their column.
constexpr int kTitleIndent = 5;
} // namespace

kortaTreeListHeaderWindow::kortaTreeListHeaderWindow(wxWindow* win, wxWindowID id, kortaTreeListMainWindow* owner,
                                                     const wxPoint& pos, const wxSize& size, long style,
                                                     const wxString& name)
    : m_owner(owner), m_resizeCursor(std::make_unique<wxCursor>(wxCURSOR_SIZEWE))
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Create(win, id, pos, size, style, name);
}

kortaTreeListHeaderWindow::~kortaTreeListHeaderWindow() = default;

kortaTreeListColumnInfo& kortaTreeListHeaderWindow::GetColumn(int column)
{
    return IsValid(column) ? m_columns[column] : wxInvalidTreeListColumnInfo;
}

const kortaTreeListColumnInfo& kortaTreeListHeaderWindow::GetColumn(int column) const
{
    return IsValid(column) ? m_columns[column] : wxInvalidTreeListColumnInfo;
}

std::vector<ColumnSpan> kortaTreeListHeaderWindow::Spans() const
{
    std::vector<ColumnSpan> spans;
    spans.reserve(m_columns.size());
    for (const kortaTreeListColumnInfo& c : m_columns)
        spans.push_back({c.GetWidth(), c.IsShown()});
    return spans;
}

void kortaTreeListHeaderWindow::ColumnsChanged(bool resetScrollbars)
{
    if (!m_owner)
        return;
    if (resetScrollbars)
        m_owner->AdjustMyScrollbars();
    m_owner->MarkDirty();
}

void kortaTreeListHeaderWindow::AddColumn(const kortaTreeListColumnInfo& info)
{
    m_columns.push_back(info);
    m_total_col_width += info.GetWidth();
    ColumnsChanged(true);
}

void kortaTreeListHeaderWindow::InsertColumn(int before, const kortaTreeListColumnInfo& info)
{
    if (!IsValid(before))
        return;
    m_columns.insert(m_columns.begin() + before, info);
    m_total_col_width += info.GetWidth();
    ColumnsChanged(true);
}

void kortaTreeListHeaderWindow::RemoveColumn(int column)
{
    if (!IsValid(column))
        return;
    m_total_col_width -= m_columns[column].GetWidth();
    m_columns.erase(m_columns.begin() + column);
    ColumnsChanged(true);
}

void kortaTreeListHeaderWindow::SetColumn(int column, const kortaTreeListColumnInfo& info)
{
    if (!IsValid(column))
        return;
    const int oldWidth = m_columns[column].GetWidth();
    m_columns[column] = info;
    if (info.GetWidth() != oldWidth)
        m_total_col_width += info.GetWidth() - oldWidth;
    ColumnsChanged(info.GetWidth() != oldWidth);
}

void kortaTreeListHeaderWindow::SetColumnWidth(int column, int width)
{
    // The panes set every column's width again whenever they are sized: a width that stays leaves the rows as
    // they are laid out, and only a column before the tree column moves them.
    if (!IsValid(column) || m_columns[column].GetWidth() == width)
        return;
    m_total_col_width += width - m_columns[column].GetWidth();
    m_columns[column].SetWidth(width);
    if (!m_owner)
        return;
    if (column < m_owner->GetMainColumn())
        m_owner->MarkDirty();
    else
        m_owner->MarkRepaintDue();
}

int kortaTreeListHeaderWindow::XToCol(int x) const
{
    return ColumnAtX(Spans(), x);
}

void kortaTreeListHeaderWindow::RefreshColLabel(int column)
{
    if (column < 0 || column >= GetColumnCount())
        return;
    int x = ColumnLeft(Spans(), column);
    int y = 0;
    if (m_owner)
        m_owner->CalcScrolledPosition(x, 0, &x, &y);
    RefreshRect(wxRect(x, 0, GetColumnWidth(column), GetSize().y));
}

void kortaTreeListHeaderWindow::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    if (!m_owner || !m_owner->Owner())
        return;
    const wxRect rect(wxPoint(0, 0), GetClientSize());
    if (const kortaThemes::Theme* theme = TreeListTheme()) {
        const auto& layout = theme->windowLayout_;
        const kortaThemes::Gradient& g = layout.listCtrlHeaderBackground.gradient_;
        dc.GradientFillLinear(rect, kortaThemes::wxCol(g.from_), kortaThemes::wxCol(g.to_), wxUP);
        dc.SetPen(wxPen(kortaThemes::wxCol(layout.listCtrlHeaderBorder.color_), 1, wxPENSTYLE_SOLID));
        dc.SetTextBackground(wxColour(0, 0, 0, 0));
        dc.SetTextForeground(kortaThemes::wxCol(layout.listCtrlHeaderText.color_));
    } else {
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
    }
    const wxFont font = GetFont();
    dc.SetFont(font);
    // Widths dragged through one by one would grow the kept titles without end.
    if (!m_titles.font.IsOk() || !(font == m_titles.font) || m_titles.fitted.size() > 256) {
        m_titles.font = font;
        m_titles.lineHeight = dc.GetTextExtent("Ay").y;
        m_titles.xWidth = dc.GetTextExtent("X").x;
        m_titles.fitted.clear();
    }
    const int h = m_titles.lineHeight;
    const int textY = (2 * rect.y + rect.height - 1) / 2 - h / 2;
    int x = -(m_szScrollOffsetData.x * m_szScrollOffsetData.y);
    const int xWidth = m_titles.xWidth;
    for (const kortaTreeListColumnInfo& column : m_columns) {
        const int width = column.GetWidth();
        if (!column.IsShown() || width <= 0)
            continue;
        dc.DrawLine(x + width, rect.y, x + width, rect.GetBottom());
        auto fitted = m_titles.fitted.find({column.GetText(), width});
        if (fitted == m_titles.fitted.end())
            fitted = m_titles.fitted
                         .emplace(std::make_pair(column.GetText(), width),
                                  wxControl::Ellipsize(vd::ShownName(column.GetText()), dc, wxELLIPSIZE_END,
                                                       width - xWidth))
                         .first;
        const wxString& title = fitted->second;
        dc.SetClippingRegion(x, rect.y, width - 2, rect.height);
        // From a kept layout: the device context lays a title out twice a draw, once more to measure it.
        vd::DrawKeptText(dc, font, title, x + kTitleIndent, textY);
        dc.DestroyClippingRegion();
        x += width;
    }
}

void kortaTreeListHeaderWindow::AdjustDC(wxDC& dc)
{
    int xpix = 0, x = 0;
    m_owner->GetScrollPixelsPerUnit(&xpix, nullptr);
    m_owner->GetViewStart(&x, nullptr);
    dc.SetDeviceOrigin(-x * xpix, 0);
}

void kortaTreeListHeaderWindow::DrawCurrent()
{
    int x1 = m_currentX, y1 = 0;
    ClientToScreen(&x1, &y1);
    int x2 = m_currentX - 1, y2 = 0;
    m_owner->GetClientSize(nullptr, &y2);
    m_owner->ClientToScreen(&x2, &y2);
    wxScreenDC dc;
    dc.SetLogicalFunction(wxINVERT);
    dc.SetPen(wxPen(*wxBLACK, 2, wxPENSTYLE_SOLID));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    AdjustDC(dc);
    dc.DrawLine(x1, y1, x2, y2);
    dc.SetLogicalFunction(wxCOPY);
}

void kortaTreeListHeaderWindow::SendListEvent(wxEventType type, wxPoint pos)
{
    wxWindow* control = GetParent();
    wxListEvent event(type, control->GetId());
    event.SetEventObject(control);
    event.m_pointDrag = pos;
    event.m_pointDrag.y -= GetSize().y;
    event.m_col = m_column;
    control->GetEventHandler()->ProcessEvent(event);
}

void kortaTreeListHeaderWindow::OnSetFocus(wxFocusEvent&)
{
    if (m_owner)
        m_owner->SetFocus();
}

void kortaTreeListHeaderWindow::OnMouse(wxMouseEvent& event)
{
    if (!m_owner)
        return;
    int x = 0;
    m_owner->CalcUnscrolledPosition(event.GetX(), 0, &x, nullptr);

    if (event.Moving()) {
        const int column = XToCol(x);
        if (column != m_hotTrackCol) {
            RefreshColLabel(column);
            RefreshColLabel(m_hotTrackCol);
            m_hotTrackCol = column;
        }
    } else if (event.Leaving() && m_hotTrackCol >= 0) {
        RefreshColLabel(m_hotTrackCol);
        m_hotTrackCol = -1;
    }

    if (m_isDragging) {
        SendListEvent(wxEVT_LIST_COL_DRAGGING, event.GetPosition());
        int limit = 0;
        m_owner->GetClientSize(&limit, nullptr);
        m_owner->CalcUnscrolledPosition(limit, 0, &limit, nullptr);
        limit -= kGuideMargin;
        if (m_currentX < limit)
            DrawCurrent();
        if (!event.ButtonUp()) {
            m_currentX = DraggedBorderX(x, m_minX);
            if (m_currentX < limit)
                DrawCurrent();
            return;
        }
        m_isDragging = false;
        if (HasCapture())
            ReleaseMouse();
        m_dirty = true;
        SetColumnWidth(m_column, m_currentX - m_minX);
        Refresh();
        SendListEvent(wxEVT_LIST_COL_END_DRAG, event.GetPosition());
        return;
    }

    const BorderHit hit = HeaderBorderAt(Spans(), x);
    if (hit.column >= 0) {
        m_column = hit.column;
        m_minX = hit.minX;
    }
    if (hit.onBorder && event.LeftDown()) {
        m_isDragging = true;
        CaptureMouse();
        m_currentX = x;
        DrawCurrent();
        SendListEvent(wxEVT_LIST_COL_BEGIN_DRAG, event.GetPosition());
        return;
    }
    if (event.LeftDown() && !hit.onBorder) {
        SendListEvent(wxEVT_LIST_COL_CLICK, event.GetPosition());
    } else if (event.RightUp()) {
        SendListEvent(wxEVT_LIST_COL_RIGHT_CLICK, event.GetPosition());
    } else if (event.LeftDClick() && hit.onBorder) {
        SetColumnWidth(m_column, m_owner->GetBestColumnWidth(m_column));
        Refresh();
    } else if (event.Moving()) {
        const wxCursor* wanted = hit.onBorder ? m_resizeCursor.get() : wxSTANDARD_CURSOR;
        if (wanted != m_currentCursor) {
            m_currentCursor = wanted;
            SetCursor(*wanted);
        }
    }
}
