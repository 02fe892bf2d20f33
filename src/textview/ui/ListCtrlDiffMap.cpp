// The scrollable difference map list: its rows painted by the map row painter.
#include "textview/ui/ListCtrlDiffMap.h"

#include <wx/dcbuffer.h>

#include "textview/ui/TextSideViewSession.h"

CListCtrlDiffMap::CListCtrlDiffMap(TextSideViewSession* session, wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                   const wxSize& size)
    : CListCtrlWnd(2, parent, id, pos, size, 0), m_pSession(session)
{
    SetFrameID(id == kRightMapId ? 4 : 3);
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CListCtrlDiffMap::OnPaint, this);
    Bind(wxEVT_ERASE_BACKGROUND, [](wxEraseEvent&) {});
    Bind(wxEVT_SIZE, &CListCtrlDiffMap::OnResize, this);
    // The row height of a map is its own, whatever the font.
    SetFontNew(GetFont(), 0);
    UpdateCountPerPage();
}

int CListCtrlDiffMap::DrawItemNew(vdxtagDRAWITEMSTRUCT* dis)
{
    const vd::stTextPaneState* state = m_pSession ? m_pSession->GetPaneState() : nullptr;
    if (!state || !dis)
        return 0;
    CVDUniDraw painter(state, m_paintBuffers);
    painter.drawitem_Maps(0, dis, this, m_pSession);
    return 1;
}

void CListCtrlDiffMap::InvalidateItem(int row)
{
    wxRect r;
    if (GetItemRect(row, &r, 0))
        RefreshRect(r, false);
}

void CListCtrlDiffMap::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(*wxTheBrushList->FindOrCreateBrush(GetBackgroundColour()));
    dc.Clear();
    PaintRows(dc);
}

void CListCtrlDiffMap::OnResize(wxSizeEvent& event)
{
    UpdateCountPerPage();
    Refresh(false);
    event.Skip();
}
