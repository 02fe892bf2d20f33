// Painting of the themed choice and its button, and the choice's outline container.
#include "themes/ui/KortaChoice.h"

#include "themes/ui/ChopText.h"

#include "themes/DisabledColours.h"
#include "themes/ThemeLibrary.h"
#include "themes/ui/OutlineContainer.h"
#include "themes/ui/ThemedPaintHook.h"
#include "themes/ui/ToolkitThemeValues.h"

namespace kortaThemes {

namespace {

// The width of the drop-down button at the right end.
constexpr int kButtonWidth = 24;

// The middle column of a rectangle of odd width; an even width loses its last column first.
struct TriangleBox {
    int left, top, right, bottom;
    int Middle() const { return (left + right) / 2; }
};

TriangleBox MakeBox(int x0, int y0, int x1, int y1)
{
    if ((x1 - x0 + 1) % 2 == 0)
        --x1;
    return {x0, y0, x1, y1};
}

} // namespace

bool GetFocusRectangleColour(Color& colour)
{
    const ThemeLibrary* library = ThemeLibrary::GetPtr();
    const Theme* current = library ? library->GetCurrent(false) : nullptr;
    if (!current)
        return false;
    colour = current->windowLayout_.focusRectangle.GetColor();
    return true;
}

wxIMPLEMENT_DYNAMIC_CLASS(kortaChoice, wxChoice);
wxBEGIN_EVENT_TABLE(kortaChoice, wxChoice)
    EVT_WINDOW_DESTROY(kortaChoice::OnWindowDestroy)
wxEND_EVENT_TABLE()

kortaChoice::kortaChoice() : ThemableControl(0), theme_(0) {}

kortaChoice::kortaChoice(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, int n,
                         const wxString choices[], long style)
    : kortaChoice(0, parent, id, pos, size, n, choices, style)
{
}

kortaChoice::kortaChoice(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                         const wxArrayString& choices, long style)
    : kortaChoice(0, parent, id, pos, size, choices, style)
{
}

kortaChoice::kortaChoice(int theme_index, wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                         int n, const wxString choices[], long style)
    : vdDefaultLookCache<wxChoice>(parent, id, pos, size, n, choices, style, wxDefaultValidator, "choice"), ThemableControl(theme_index),
      theme_(theme_index)
{
    EnableThemes();
}

kortaChoice::kortaChoice(int theme_index, wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                         const wxArrayString& choices, long style)
    : vdDefaultLookCache<wxChoice>(parent, id, pos, size, choices, style, wxDefaultValidator, "choice"), ThemableControl(theme_index),
      theme_(theme_index)
{
    EnableThemes();
}

void kortaChoice::EnableThemes()
{
    HookThemedPaint(this, PaintStage::replace, [this](wxDC& dc) { ThemedPaint(dc); });
}

void kortaChoice::Paint(wxDC& dc, const ThemePropertyComboBox& theme, wxChoice* control, bool includeBorder)
{
    const int selection = control->GetSelection();
    const wxString selStr = selection >= 0 && static_cast<unsigned>(selection) < control->GetCount()
                                ? control->GetString(static_cast<unsigned>(selection))
                                : wxString();
    const wxRect rect(control->GetClientAreaOrigin(), control->GetClientSize());
    const Color bgColor = GetParentPanelBgColor(control);
    const bool enabled = control->IsEnabled();
    auto dim = [&](const Color& c) { return enabled ? c : GetDisabledColor(bgColor, c); };

    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(wxCol(dim(theme.color.background))));
    dc.DrawRectangle(rect);

    const int spaceWidth = dc.GetTextExtent(" ").x;
    const wxRect buttonRect(rect.x + rect.width - (includeBorder ? kButtonWidth + 1 : kButtonWidth), rect.y,
                            kButtonWidth, rect.height);
    const Gradient gradient = enabled ? theme.gradient.button.background
                                      : GetDisabledGradient(bgColor, theme.gradient.button.background);
    PaintButton(dc, buttonRect, gradient, dim(theme.color.button.icon));

    dc.SetTextBackground(wxColour(0, 0, 0, wxALPHA_TRANSPARENT));
    dc.SetTextForeground(wxCol(dim(theme.color.text)));
    const wxSize textSize = dc.GetTextExtent(selStr);
    const wxString chopped = ChopText(dc, selStr, rect.width - 3 * spaceWidth - kButtonWidth);
    dc.DrawText(chopped, rect.x + 3 * spaceWidth, (2 * rect.y + rect.height - 1) / 2 - textSize.y / 2);

    if (!includeBorder)
        return;
    Color border = dim(theme.color.border);
    Color focus;
    if (control->HasFocus() && GetFocusRectangleColour(focus))
        border = focus;
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(wxPen(wxCol(border), 1, wxPENSTYLE_SOLID));
    dc.DrawRectangle(rect);
}

void kortaChoice::PaintButton(wxDC& dcDest, const wxRect& rect, const Gradient& buttonBackgroundGradient,
                              const Color& iconColor)
{
    dcDest.GradientFillLinear(rect, wxCol(buttonBackgroundGradient.from_), wxCol(buttonBackgroundGradient.to_),
                              wxUP);
    dcDest.SetPen(wxPen(wxCol(iconColor), 1, wxPENSTYLE_SOLID));
    dcDest.SetBrush(wxBrush(wxCol(iconColor)));
    const int w = rect.width, h = rect.height, ox = rect.x, oy = rect.y;
    const TriangleBox top = MakeBox(8, 5, w - 9, h / 2 - 2);
    const TriangleBox bottom = MakeBox(8, h / 2 + 2, w - 9, h - 6);
    const wxPoint up[] = {{top.right, top.bottom}, {top.Middle(), top.top}, {top.left, top.bottom}};
    const wxPoint down[] = {{bottom.right, bottom.top}, {bottom.Middle(), bottom.bottom}, {bottom.left, bottom.top}};
    dcDest.DrawPolygon(3, up, ox, oy, wxODDEVEN_RULE);
    dcDest.DrawPolygon(3, down, ox, oy, wxODDEVEN_RULE);
}

void kortaChoice::OnWindowDestroy(wxWindowDestroyEvent& event)
{
    NotifyDestroyOf(this, event);
}

kortaChoiceOutlineContainer::kortaChoiceOutlineContainer(wxWindow* parent, wxWindowID containerId,
                                                         const wxSize& size)
    : wxPanel(parent, containerId, wxDefaultPosition, size, wxTAB_TRAVERSAL | wxBORDER_NONE | wxCLIP_CHILDREN,
              "panel")
{
}

kortaChoiceOutlineContainer::kortaChoiceOutlineContainer(int theme_index, wxWindow* parent, wxWindowID idForChoice,
                                                         const wxPoint& pos, const wxSize& size,
                                                         const wxArrayString& choices, long style)
    : wxPanel(parent, wxID_ANY, pos, size, wxTAB_TRAVERSAL | wxBORDER_NONE | wxCLIP_CHILDREN, "panel")
{
    comboBox_ = new kortaChoice(theme_index, this, idForChoice, pos, size, choices, style);
    Init();
}

void kortaChoiceOutlineContainer::Init(kortaChoice* choice)
{
    comboBox_ = choice;
    Init();
}

void kortaChoiceOutlineContainer::Init()
{
    comboBox_->container_ = this;
    FitHostedControl(this, comboBox_);
}

} // namespace kortaThemes
