// Rows and swatches of the theme manager's pages.
#include "themes/ui/ThemeItemRows.h"

#include <wx/colordlg.h>
#include <wx/dcclient.h>
#include <wx/fontdata.h>
#include <wx/fontdlg.h>
#include <wx/settings.h>
#include <wx/sizer.h>

#include "themes/ThemeManagerRules.h"
#include "themes/ui/ToolkitThemeValues.h"

// Builds the rows of the theme manager's pages: a label followed by colour swatches, or by a
// font's description and its two buttons. A click on a swatch or on the font's change button opens
// a modal dialog; an accepted answer goes into color_ or font_, the row shows it, and
// THEME_CHANGED is queued to the containing dialog so that the manager can re-apply the theme.
// Swatches refer to the colours they were given, so the edited theme must outlive its rows.
wxDEFINE_EVENT(THEME_CHANGED, wxCommandEvent);

namespace {
// What a placeholder swatch refers to; never changed.
kortaThemes::Color DUMMY_BLACK(0, 0, 0);
} // namespace

// A null receiver is ignored. The event handler takes ownership of the queued event, so it is not
// deleted here.
void PostThemeChanged(wxWindow* receiver)
{
    if (!receiver)
        return;
    // Queued, so the manager re-applies the theme after the dialog closed and the click handler returned.
    receiver->GetEventHandler()->QueueEvent(new wxCommandEvent(THEME_CHANGED, 0));
}

// Shared by all swatches, so custom colours defined in the colour dialog for one swatch are
// offered again for the next.
wxColourData wxPanelWithText::colorData;

// The plain form has no text and no paint handler; it fills the place of a swatch at the same
// minimum width, so the columns of different rows line up.
wxPanelWithText::wxPanelWithText(wxWindow* parent)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, "panel")
{
    SetMinSize(ClientToWindowSize(wxSize(width, 5)));
}

wxPanelWithText::wxPanelWithText(wxWindow* parent, const wxString& text, bool hasBorder)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, "panel"), text_(text),
      hasBorder_(hasBorder)
{
    // The small height is just a minimum: the rows add their swatches with wxEXPAND, which
    // stretches them to the row's height.
    SetMinSize(ClientToWindowSize(wxSize(width, 5)));
    // Its text colour follows its background: without one of its own it shows its row's, while the toolkit
    // would answer with its own ground, dark in a dark theme, and the text would go white on the light row.
    SetBackgroundColour(parent->GetBackgroundColour());
    Bind(wxEVT_PAINT, &wxPanelWithText::OnPaint, this);
}

void wxPanelWithText::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    dc.SetFont(*wxSMALL_FONT);
    const wxSize size = GetClientSize();
    const wxPoint origin = GetClientAreaOrigin();
    // The edges are inclusive pixel positions. In a client area 40 wide at origin 0, left is 0 and
    // right is 39; a text 17 wide then starts at (0 + 39 - 17) / 2 = 11, with 11 pixels free
    // before it and 12 after.
    const int left = origin.x;
    const int right = origin.x + size.x - 1;
    const int top = origin.y;
    const int bottom = origin.y + size.y - 1;
    const wxSize extent = dc.GetTextExtent(text_);
    dc.SetTextBackground(wxColour(0, 0, 0, wxALPHA_TRANSPARENT));
    const wxColour bg = GetBackgroundColour();
    dc.SetTextForeground(kortaThemes::WhiteTextOnSwatch(bg.Red(), bg.Green(), bg.Blue()) ? *wxWHITE : *wxBLACK);
    dc.DrawText(text_, (left + right - extent.x) / 2, (top + bottom - extent.y) / 2);
    if (hasBorder_) {
        dc.SetPen(*wxLIGHT_GREY_PEN);
        dc.DrawLine(left, top, right, top);
        dc.DrawLine(left, top, left, bottom);
        dc.DrawLine(right, top, right, bottom);
        dc.DrawLine(left, bottom, right, bottom);
    }
}

// Refers to the shared dummy colour and binds no click handler, so a click on it opens nothing.
wxColorPanelWithText::wxColorPanelWithText(wxWindow* parent) : wxPanelWithText(parent), color_(DUMMY_BLACK) {}

wxColorPanelWithText::wxColorPanelWithText(wxWindow* parent, wxWindow* containingDialog, const wxString& text,
                                           kortaThemes::Color& color)
    : wxPanelWithText(parent, text, false), containingDialog_(containingDialog), color_(color)
{
    SetCursor(wxCursor(wxCURSOR_HAND));
    // Replaces the row's colour set by the base constructor: the background is the swatch, and the
    // text colour is worked out from it at each paint.
    SetBackgroundColour(kortaThemes::wxCol(color_));
    Bind(wxEVT_LEFT_UP, &wxColorPanelWithText::OnLeftButtonPressed, this);
}

void wxColorPanelWithText::OnLeftButtonPressed(wxMouseEvent&)
{
    EditColor();
}

void wxColorPanelWithText::EditColor()
{
    // A placeholder must not get further, since the code below would write into the dummy colour
    // that placeholders share.
    if (IsPlaceholder())
        return;
    colorData.SetColour(kortaThemes::wxCol(color_));
    containingDialog_->Disable();
    wxColourDialog dialog(containingDialog_, &colorData);
    const int answer = dialog.ShowModal();
    // Enabled again before the answer is looked at, so that cancelling does not leave the manager
    // disabled.
    containingDialog_->Enable();
    if (answer != wxID_OK)
        return;
    // Keeps the dialog's custom colours along with the chosen one; a cancelled dialog's data is
    // dropped.
    colorData = dialog.GetColourData();
    color_ = kortaThemes::FromWxCol(colorData.GetColour());
    PostThemeChanged(containingDialog_);
    // The background is what the swatch shows, so it must follow color_; the repaint also picks
    // black or white text anew.
    SetBackgroundColour(kortaThemes::wxCol(color_));
    Refresh(false);
}

bool ManageThemeApplicationItem::alternator = false;
const wxColour ManageThemeApplicationItem::bg1(255, 255, 255);
const wxColour ManageThemeApplicationItem::bg2(242, 242, 242);

ManageThemeApplicationItem::ManageThemeApplicationItem(wxWindow* parent, wxWindow*, const wxString& title)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, "panel"), title_(title)
{
    // The flag is static and flips with each row made, so the stripes follow the order of
    // construction: starting from false, the first row gets bg1, the second bg2 and the third bg1
    // again.
    const bool second = alternator;
    alternator = !alternator;
    SetBackgroundColour(second ? bg2 : bg1);
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    SetSizer(sizer);
    auto* label = new wxStaticText(this, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, 0, "staticText");
    // The rows stay light in every theme: their labels keep dark text.
    label->SetForegroundColour(*wxBLACK);
    // The label takes all the spare width, which pushes whatever a derived row adds later to the
    // right edge.
    sizer->Add(label, 1, wxALIGN_CENTER_VERTICAL | wxALL, 2);
}

ManageThemeApplicationColorItem::ManageThemeApplicationColorItem(wxWindow* parent, wxWindow* containingDialog,
                                                                 const wxString& title, kortaThemes::Color& color)
    : ManageThemeApplicationItem(parent, containingDialog, title)
{
    // A null second colour makes Constructor add a placeholder in its place.
    Constructor(containingDialog, wxString(), &color, wxString(), nullptr);
}

ManageThemeApplicationColorItem::ManageThemeApplicationColorItem(wxWindow* parent, wxWindow* containingDialog,
                                                                 const wxString& title,
                                                                 kortaThemes::Gradient& gradient)
    : ManageThemeApplicationItem(parent, containingDialog, title)
{
    Constructor(containingDialog, wxString(), &gradient.from_, wxString(), &gradient.to_);
}

ManageThemeApplicationColorItem::ManageThemeApplicationColorItem(wxWindow* parent, wxWindow* containingDialog,
                                                                 const wxString& title,
                                                                 kortaThemes::ColorBgFg& pair)
    : ManageThemeApplicationItem(parent, containingDialog, title)
{
    // The foreground comes first in the row, then the background.
    Constructor(containingDialog, _("Fg"), &pair.fg_, _("Bg"), &pair.bg_);
}

// Shared by the three constructors and run after the base has made the sizer with the label. The
// pointers only tell whether a colour is there; the swatch is given the object itself, so a change
// by the user lands in the caller's colour.
void ManageThemeApplicationColorItem::Constructor(wxWindow* containingDialog, const wxString& text1,
                                                  kortaThemes::Color* color1, const wxString& text2,
                                                  kortaThemes::Color* color2)
{
    wxSizer* sizer = GetSizer();
    if (color1) {
        first_ = new wxColorPanelWithText(this, containingDialog, text1, *color1);
        sizer->Add(first_, 0, wxEXPAND | wxALL, 2);
    }
    second_ = color2 ? new wxColorPanelWithText(this, containingDialog, text2, *color2) : new wxColorPanelWithText(this);
    sizer->Add(second_, 0, wxEXPAND | wxALL, 2);
}

ManageThemeApplicationFontItem::ManageThemeApplicationFontItem(wxWindow* parent, wxWindow* containingDialog,
                                                               const wxString& title, kortaThemes::Font& font)
    : ManageThemeApplicationItem(parent, containingDialog, title), containingDialog_(containingDialog), font_(font)
{
    wxSizer* sizer = GetSizer();
    fontText_ = new wxStaticText(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0, "staticText");
    fontText_->SetFont(*wxSMALL_FONT);
    fontText_->SetForegroundColour(*wxBLACK);
    sizer->Add(fontText_, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    auto* change = new wxPanelWithText(this, "...", true);
    change->SetCursor(wxCursor(wxCURSOR_HAND));
    change->Bind(wxEVT_LEFT_UP, &ManageThemeApplicationFontItem::OnButtonChangeFontPressed, this);
    sizer->Add(change, 0, wxEXPAND | wxALL, 2);
    auto* remove = new wxPanelWithText(this, "X", true);
    remove->SetCursor(wxCursor(wxCURSOR_HAND));
    remove->Bind(wxEVT_LEFT_UP, &ManageThemeApplicationFontItem::OnButtonDeleteFontPressed, this);
    sizer->Add(remove, 0, wxEXPAND | wxALL, 2);
    // Comes last because it fills the label that was created empty above.
    UpdateFontText();
}

void ManageThemeApplicationFontItem::UpdateFontText()
{
    fontText_->SetLabel(kortaThemes::FontRowText(font_));
    // The new text may be wider or narrower than the old, so the label and the buttons beside it
    // are placed again.
    Layout();
}

void ManageThemeApplicationFontItem::OnButtonChangeFontPressed(wxMouseEvent&)
{
    ChangeFont();
}

void ManageThemeApplicationFontItem::OnButtonDeleteFontPressed(wxMouseEvent&)
{
    DeleteFont();
}

void ManageThemeApplicationFontItem::ChangeFont()
{
    wxFontData data;
    data.SetInitialFont(kortaThemes::GetWxFont(font_));
    data.SetAllowSymbols(false);
    wxFontDialog dialog(containingDialog_, data);
    // Cancelling leaves font_ as it was and posts no change.
    if (dialog.ShowModal() != wxID_OK)
        return;
    const wxFont chosen = dialog.GetFontData().GetChosenFont();
    font_.faceName_ = chosen.GetFaceName().utf8_string();
    // The size passes through StorableSize, so what is kept can differ from the size picked in the
    // dialog.
    font_.fontSize_ = kortaThemes::Font::StorableSize(chosen.GetPointSize());
    // Just the exact bold weight, 700, counts: a face of weight 600 or 800 is stored as not bold.
    // The italic test is as strict, so a slanted style is stored as upright.
    font_.bold_ = chosen.GetNumericWeight() == wxFONTWEIGHT_BOLD;
    font_.italic_ = chosen.GetStyle() == wxFONTSTYLE_ITALIC;
    font_.underline_ = chosen.GetUnderlined();
    UpdateFontText();
    PostThemeChanged(containingDialog_);
}

// Puts a default-constructed Font in place of the user's choice without asking, then updates the
// row and tells the manager just as ChangeFont does.
void ManageThemeApplicationFontItem::DeleteFont()
{
    font_ = kortaThemes::Font();
    UpdateFontText();
    PostThemeChanged(containingDialog_);
}
