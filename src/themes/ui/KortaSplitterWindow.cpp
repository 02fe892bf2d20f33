// The flat themed sashes of the splitter and the sash layout window.
#include "themes/ui/KortaSplitterWindow.h"

#include <wx/dcclient.h>
#include <wx/renderer.h>

#include "themes/ui/ToolkitThemeValues.h"

namespace kortaThemes {

// Draws flat sashes in theme colours for two toolkit windows. The splitter replaces only the
// drawing of its sash, taking place and width from the toolkit. The sash layout window handles its
// own paint and size events: a resize first fits the children into the room the sashes leave, then
// asks for a repaint, which fills the sash margins.
wxIMPLEMENT_DYNAMIC_CLASS(kortaSplitterWindow, wxSplitterWindow);
wxBEGIN_EVENT_TABLE(kortaSplitterWindow, wxSplitterWindow)
    EVT_WINDOW_DESTROY(kortaSplitterWindow::OnWindowDestroy)
wxEND_EVENT_TABLE()

kortaSplitterWindow::kortaSplitterWindow() : ThemableControl(0), theme_(0) {}

kortaSplitterWindow::kortaSplitterWindow(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                         long style)
    : kortaSplitterWindow(0, parent, id, pos, size, style)
{
}

kortaSplitterWindow::kortaSplitterWindow(int theme_index, wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                         const wxSize& size, long style)
    : ThemableControl(theme_index), theme_(theme_index)
{
    // The base was default-constructed, so the window is made here, when theme_ already holds the
    // colours its sash painting needs.
    wxSplitterWindow::Create(parent, id, pos, size, style, "splitter");
}

bool kortaSplitterWindow::Create(int theme_index, wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                 const wxSize& size, long style)
{
    SetThemeIndex(theme_index);
    theme_.Load(theme_index);
    const bool created = wxSplitterWindow::Create(parent, id, pos, size, style, "splitter");
    ApplyTheme();
    return created;
}

void kortaSplitterWindow::DrawSash(wxDC& dc)
{
    if (!IsSplit())
        return;
    // The native renderer's sash width is used, so the painted strip matches the width the toolkit
    // reserves.
    const int t = wxRendererNative::Get().GetSplitterParams(this).widthSash;
    const wxSize client = GetClientSize();
    const int p = GetSashPosition();
    const bool vertical = GetSplitMode() == wxSPLIT_VERTICAL;
    const wxColour background = wxCol(theme_.color.background);
    // The pen has the brush's colour, so the rectangle shows no outline.
    dc.SetPen(wxPen(background, 1));
    dc.SetBrush(wxBrush(background));
    if (vertical)
        dc.DrawRectangle(p, 0, t, client.y);
    else
        dc.DrawRectangle(0, p, client.x, t);
    // The line lies a quarter into the sash, rounded down: a sash 7 wide at position 100 has it at
    // 101.
    dc.SetPen(wxPen(wxCol(theme_.color.sashLine), 1));
    if (vertical)
        dc.DrawLine(p + t / 4, 0, p + t / 4, client.y);
    else
        dc.DrawLine(0, p + t / 4, client.x, p + t / 4);
}

void kortaSplitterWindow::OnWindowDestroy(wxWindowDestroyEvent& event)
{
    NotifyDestroyOf(this, event);
}

wxIMPLEMENT_DYNAMIC_CLASS(kortaSashLayoutWindow, wxSashLayoutWindow);
wxBEGIN_EVENT_TABLE(kortaSashLayoutWindow, wxSashLayoutWindow)
    EVT_PAINT(kortaSashLayoutWindow::OnPaint)
    EVT_SIZE(kortaSashLayoutWindow::OnSize)
    EVT_WINDOW_DESTROY(kortaSashLayoutWindow::OnWindowDestroy)
wxEND_EVENT_TABLE()

kortaSashLayoutWindow::kortaSashLayoutWindow() : ThemableControl(0), theme_(0) {}

kortaSashLayoutWindow::kortaSashLayoutWindow(int, wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                             const wxSize& size, long style)
    : wxSashLayoutWindow(parent, id, pos, size, style, "layoutWindow"), ThemableControl(0), theme_(0)
{
    ApplyTheme();
}

void kortaSashLayoutWindow::ApplyTheme()
{
    SetBackgroundColour(wxCol(theme_.color.background));
    Refresh(false);
}

void kortaSashLayoutWindow::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    PaintSashes(dc);
}

// The event is not skipped, so the base class's own size handling does not run and the children
// are placed here alone.
void kortaSashLayoutWindow::OnSize(wxSizeEvent&)
{
    FitChildren();
    Refresh(false);
}

void kortaSashLayoutWindow::FitChildren()
{
    const wxWindowList& children = GetChildren();
    if (children.GetCount() > 1) {
        // Several children share the room by the toolkit's layout algorithm, which asks each
        // through events what it wants.
        wxLayoutAlgorithm().LayoutWindow(this);
        return;
    }
    if (children.IsEmpty())
        return;
    // One child fills the window, less the border of each shown sash and the extra border all round.
    const int border = GetDefaultBorderSize();
    // With a client area of 200 by 100, a left sash, a border of 3 and an extra border of 2, the
    // child gets x 5, y 2, width 193 and height 96.
    wxRect room(GetClientSize());
    if (GetSashVisible(wxSASH_TOP)) {
        room.y += border;
        room.height -= border;
    }
    if (GetSashVisible(wxSASH_LEFT)) {
        room.x += border;
        room.width -= border;
    }
    if (GetSashVisible(wxSASH_RIGHT))
        room.width -= border;
    if (GetSashVisible(wxSASH_BOTTOM))
        room.height -= border;
    room.Deflate(GetExtraBorderSize());
    children.GetFirst()->GetData()->SetSize(room);
}

void kortaSashLayoutWindow::PaintSashes(wxDC& dc)
{
    // The toolkit's borders come first, so the flat fill covers them where they meet the sash
    // margins.
    DrawBorders(dc);
    const wxSize client = GetClientSize();
    const int w = client.x, h = client.y;
    // Without a pen each rectangle is exactly the margin wide. The strips overlap in the corners,
    // but in one colour, so their order does not matter.
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(wxCol(theme_.color.background)));
    for (const wxSashEdgePosition edge : {wxSASH_TOP, wxSASH_RIGHT, wxSASH_BOTTOM, wxSASH_LEFT}) {
        if (!GetSashVisible(edge))
            continue;
        const int m = GetEdgeMargin(edge);
        switch (edge) {
        case wxSASH_TOP: dc.DrawRectangle(0, 0, w, m); break;
        case wxSASH_RIGHT: dc.DrawRectangle(w - m, 0, m, h); break;
        case wxSASH_BOTTOM: dc.DrawRectangle(0, h - m, w, m); break;
        default: dc.DrawRectangle(0, 0, m, h); break;
        }
    }
    // Takes the local brush and the pen out of the DC again, so the caller's DC does not keep them
    // selected.
    dc.SetPen(wxNullPen);
    dc.SetBrush(wxNullBrush);
}

void kortaSashLayoutWindow::OnWindowDestroy(wxWindowDestroyEvent& event)
{
    NotifyDestroyOf(this, event);
}

} // namespace kortaThemes
