// Colours, font and scroll bars of the themed lists, and the list control's header painting.
#include "themes/ui/KortaListCtrl.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>

#include "themes/ui/ChopText.h"
#include "themes/ui/ToolkitThemeValues.h"

namespace kortaThemes {

namespace {
// A column title starts this far from the column's left edge.
constexpr int kTitleIndent = 5;
} // namespace

// Puts theme colours, font and scroll bars on the toolkit's list box and list control, and takes
// over the painting of the list control's column header. In both classes the native window has to
// exist first; FinishCreation then hooks the scroll bars and calls ApplyTheme, which can be
// repeated later to show changed colours. Header painting runs from OnPaintHeader through
// PaintHeader to PaintHeaderColumn, and reads theme_ anew each time.
wxBEGIN_EVENT_TABLE(kortaListBox, wxListBox)
    EVT_WINDOW_DESTROY(kortaListBox::OnWindowDestroy)
wxEND_EVENT_TABLE()

kortaListBox::kortaListBox() : ThemableControl(0), theme_(0) {}

kortaListBox::kortaListBox(int theme_index, wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                           int n, const wxString choices[], long style, const wxValidator& validator,
                           const wxString& name)
    : wxListBox(parent, id, pos, size, n, choices, style, validator, name), ThemableControl(theme_index),
      theme_(theme_index)
{
    // The base constructor has already created the window and theme_ is loaded, so both can be
    // used here.
    FinishCreation();
}

kortaListBox::kortaListBox(int theme_index, wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                           const wxArrayString& choices, long style, const wxValidator& validator,
                           const wxString& name)
    : wxListBox(parent, id, pos, size, choices, style, validator, name), ThemableControl(theme_index),
      theme_(theme_index)
{
    FinishCreation();
}

void kortaListBox::FinishCreation()
{
    scrollbars_.Enable(this);
    // Called from a constructor, this runs the version of this class, not an override in a class
    // derived from it.
    ApplyTheme();
}

void kortaListBox::ApplyTheme()
{
    SetBackgroundColour(wxCol(theme_.color.background));
    SetForegroundColour(wxCol(theme_.color.text));
    SetFont(GetWxFont(theme_.font));
    scrollbars_.SetColours(theme_.color.background, theme_.scrollBar);
    Refresh(false);
}

// Destroy events propagate from child windows to their parents, so this can run for a child too;
// passing this along tells which window the handler belongs to.
void kortaListBox::OnWindowDestroy(wxWindowDestroyEvent& event)
{
    NotifyDestroyOf(this, event);
}

wxIMPLEMENT_DYNAMIC_CLASS(kortaListCtrl, wxListCtrl);
wxBEGIN_EVENT_TABLE(kortaListCtrl, wxListCtrl)
    EVT_WINDOW_DESTROY(kortaListCtrl::OnWindowDestroy)
wxEND_EVENT_TABLE()

kortaListCtrl::kortaListCtrl() : ThemableControl(0), theme_(0) {}

kortaListCtrl::kortaListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
    : kortaListCtrl(0, parent, id, pos, size, style)
{
}

kortaListCtrl::kortaListCtrl(int theme_index, wxWindow* parent, wxWindowID id, const wxPoint& pos,
                             const wxSize& size, long style)
    : wxListCtrl(parent, id, pos, size, style), ThemableControl(theme_index), theme_(theme_index)
{
    FinishCreation();
}

bool kortaListCtrl::Create(int theme_index, wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                           long style)
{
    SetThemeIndex(theme_index);
    // The colours for the new index must be loaded before FinishCreation applies them.
    theme_.Load(theme_index);
    const bool created = wxListCtrl::Create(parent, id, pos, size, style);
    if (created)
        FinishCreation();
    return created;
}

void kortaListCtrl::FinishCreation()
{
    // The toolkit declares no type for its header window: it is found among the children by address.
    const void* header = m_headerWin;
    // Comparing addresses works as long as the wxWindow part lies at the very start of the header
    // object. A list without a header window leaves headerWnd_ null, and no paint handler is
    // bound.
    for (wxWindow* child : GetChildren())
        if (header && static_cast<const void*>(child) == header)
            headerWnd_ = child;
    // A handler bound at run time is tried before the header's own event table, and OnPaintHeader
    // does not skip the event, so the toolkit's header painting does not run.
    if (headerWnd_)
        headerWnd_->Bind(wxEVT_PAINT, &kortaListCtrl::OnPaintHeader, this);
    scrollbars_.Enable(this);
    ApplyTheme();
}

void kortaListCtrl::ApplyTheme()
{
    SetBackgroundColour(wxCol(theme_.color.background.normal));
    SetTextColour(wxCol(theme_.color.text.normal));
    SetFont(GetWxFont(theme_.font));
    scrollbars_.SetColours(theme_.color.background.normal, theme_.scrollBar);
    Refresh(false);
}

void kortaListCtrl::OnPaintHeader(wxPaintEvent&)
{
    // A paint handler must create a wxPaintDC, even if it were to draw nothing.
    wxPaintDC dc(headerWnd_);
    PaintHeader(dc, wxRect(headerWnd_->GetClientAreaOrigin(), headerWnd_->GetClientSize()));
}

void kortaListCtrl::PaintHeader(wxDC& dc, const wxRect& rect)
{
    int x = 0;
    for (int i = 0; i < GetColumnCount(); ++i) {
        const int w = GetColumnWidth(i);
        wxListItem column;
        column.SetMask(wxLIST_MASK_TEXT);
        // A column of width 0 is not painted, and one whose text cannot be read is left out but
        // still moves x on, so the columns after it keep their places.
        if (w > 0 && GetColumn(i, column))
            PaintHeaderColumn(dc, wxRect(x, rect.y, w, rect.height), column.GetText());
        x += w;
    }
    // The corners are inclusive: columns totalling 150 in a header 200 wide leave 150 to 199, a
    // rest of 50.
    const wxRect rest(wxPoint(x, rect.y), wxPoint(rect.x + rect.width - 1, rect.y + rect.height - 1));
    if (rest.width > 0)
        FillGradientUp(dc, rest, theme_.header.gradient.background);
}

void kortaListCtrl::PaintHeaderColumn(wxDC& dc, const wxRect& rect, const wxString& title)
{
    // A bitmap needs a positive width and height.
    if (rect.width <= 0 || rect.height <= 0)
        return;
    // Composed off-screen, so a column's title never draws over its neighbour.
    wxBitmap bitmap(rect.width, rect.height);
    {
        wxMemoryDC memory(bitmap);
        const wxRect r(0, 0, rect.width, rect.height);
        memory.SetFont(GetWxFont(theme_.font));
        memory.SetPen(wxPen(wxCol(theme_.header.color.border), 1));
        memory.SetTextBackground(wxColour(0, 0, 0, wxALPHA_TRANSPARENT));
        memory.SetTextForeground(wxCol(theme_.header.color.text));
        const int t = memory.GetTextExtent("Ay").y;
        // Centres the text by the height of a capital and a descender: a height of 24 and text 16
        // high give 11 - 8 = 3.
        const int top = (r.height - 1) / 2 - t / 2;
        FillGradientUp(memory, r, theme_.header.gradient.background);
        memory.DrawLine(0, 0, 0, r.height);
        memory.DrawLine(r.width - 2, 0, r.width - 2, r.height);
        // One X of room is held back: a column 100 wide with an X of 8 gives the title 92.
        const wxString shown = ChopText(memory, title, r.width - memory.GetTextExtent("X").x);
        SetFont(GetWxFont(theme_.font));
        memory.DrawText(shown, kTitleIndent, top);
    }
    dc.DrawBitmap(bitmap, rect.x, rect.y, false);
}

void kortaListCtrl::OnWindowDestroy(wxWindowDestroyEvent& event)
{
    NotifyDestroyOf(this, event);
}

} // namespace kortaThemes
