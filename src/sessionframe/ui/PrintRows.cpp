// The painters draw from the left edge of their list: the page's logical origin is moved to the row's left for
// the call, and the row is clipped to its rectangle.
#include "sessionframe/ui/PrintRows.h"

#include "sessionframe/ui/MDIChildFrame.h"
#include "textview/ui/ListCtrlText3Ex.h"
#include "textview/ui/ListCtrlWnd.h"
#include "textview/ui/ListCtrlRecords.h"
#include "textview/ui/UniDraw.h"
#include "themes/CompareColours.h"
#include "themes/ThemeLibrary.h"

namespace {

// The page's logical origin moved by dx for one painter call.
class ShiftedOrigin {
public:
    ShiftedOrigin(wxDC& dc, int dx) : m_dc(dc), m_old(dc.GetLogicalOrigin()) { dc.SetLogicalOrigin(m_old.x - dx, m_old.y); }
    ~ShiftedOrigin() { m_dc.SetLogicalOrigin(m_old.x, m_old.y); }
    ShiftedOrigin(const ShiftedOrigin&) = delete;
    ShiftedOrigin& operator=(const ShiftedOrigin&) = delete;

private:
    wxDC& m_dc;
    wxPoint m_old;
};

} // namespace

const kortaThemes::Compare& PrintColours()
{
    const kortaThemes::ThemeLibrary* library = kortaThemes::ThemeLibrary::GetPtr();
    return kortaThemes::GetCompare(library ? library->GetCurrent(true) : nullptr);
}

bool PrintPaneState(vdMDIChildFrame* session, vd::stTextPaneState& state)
{
    const vd::stTextPaneState* live = session ? session->TextView().GetPaneState() : nullptr;
    if (!live || !live->mtw)
        return false;
    state = *live;
    state.diffPos1_12 = state.diffPos2_12 = state.diffPos1_23 = state.diffPos2_23 = -1;
    return true;
}

namespace {

// Runs a painter on a row record whose rectangle starts at the list's left edge, moved to `rect` on the page.
template <typename Painter>
bool PaintRowAt(wxDC& dc, int item, const wxRect& rect, Painter paint)
{
    if (item < 0 || rect.width <= 0)
        return false;
    const ShiftedOrigin origin(dc, rect.x);
    const vdFontKeepingClipper clip(dc, wxRect(0, rect.y, rect.width, rect.height));
    vdxtagDRAWITEMSTRUCT dis;
    dis.itemID = static_cast<unsigned>(item);
    dis.hDC = &dc;
    dis.rcItem = {0, rect.y, rect.width - 1, rect.y + rect.height - 1};
    return paint(dis);
}

} // namespace

bool PaintTextRow(wxDC& dc, vdMDIChildFrame* session, const vd::stTextPaneState& state, int pane, int item,
                  const wxRect& rect, stRowPaintBuffers& buffers)
{
    CListCtrlText3Ex* list = session ? session->TextView().GetPaneList(pane) : nullptr;
    // Mode 1: a page, not the screen (no selection, caret or focus).
    return list && PaintRowAt(dc, item, rect, [&](vdxtagDRAWITEMSTRUCT& dis) {
               return CVDUniDraw(&state, buffers).drawitem_Frame(1, &dis, list, nullptr, 0);
           });
}

bool PaintListRow(wxDC& dc, CListCtrlWnd* list, int item, const wxRect& rect)
{
    return list && PaintRowAt(dc, item, rect, [list](vdxtagDRAWITEMSTRUCT& dis) { return list->DrawItemNew(&dis) != 0; });
}

void FillPrintRect(wxDC& dc, const wxRect& rect, const wxColour& colour)
{
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(colour));
    dc.DrawRectangle(rect);
}
