// Theme values as the toolkit draws them: colours, fonts, the background around a control, outlines.
#pragma once

#include <wx/colour.h>
#include <wx/dc.h>
#include <wx/font.h>
#include <wx/pen.h>
#include <wx/window.h>

#include "themes/Font.h"
#include "themes/Gradient.h"

namespace kortaThemes {

wxColour wxCol(const Color& color);
// The toolkit colour's red, green and blue; alpha is dropped.
Color FromWxCol(const wxColour& colour);
// The theme font; a font without face or size gives the 10-point "Monospace" fallback.
wxFont GetWxFont(const Font& font);
void SetWxFont(const wxFont& wxfont, Font& font);

// The background of the panel the window sits on: its parent, looking through the outline containers
// and static boxes that only frame a control. Black without a window or parent.
wxColour wxGetParentPanelBgColor(wxWindow* window);
Color GetParentPanelBgColor(wxWindow* window);
Color GetDisabledColor(wxWindow* window, const Color& color);
Gradient GetDisabledGradient(wxWindow* window, const Gradient& gradient);
// A control's text colour: the theme's own while the control is enabled, moved toward the panel around it while
// disabled, as the toolkit dims a disabled control's label; a colour set by hand would otherwise hide that.
void SetTextColour(wxWindow* window, const Color& text);
// An entry field's background and text: the theme's own while the field is enabled, moved toward the panel
// around it while disabled, so that a field the user cannot type in does not look like one he can.
void SetFieldColours(wxWindow* field, const Color& background, const Color& text);

// A solid pen of the theme colour.
wxPen SolidPen(const Color& colour, int width = 1);

// Fills the rectangle with the gradient: its first colour at the bottom edge, the second at the top.
void FillGradientUp(wxDC& dc, const wxRect& rect, const Gradient& gradient);

// A one-pixel outline of the rectangle in the colour; the pen stays selected.
void DrawRectangleOutline(wxDC& dc, const wxRect& rect, const wxColour& colour);

} // namespace kortaThemes
