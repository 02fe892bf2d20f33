// Toolkit-colour forms of the colour calculations, and the desktop's system colours.
#include "foundation/ui/ToolkitColours.h"

#include <array>
#include <atomic>
#include <wx/settings.h>

namespace vd {

// Lets the colour calculations, which work on plain Rgb values, be called with toolkit colours:
// the wrappers convert in, calculate and convert any colour result back. Only red, green and blue
// are carried over, so a resulting colour is opaque whatever alpha went in. Folder-compare colours
// come through a replaceable function pointer, which GetFMSTextColor reads when it is given a
// theme.
wxColour ToWxColour(const Rgb& c) { return wxColour(c.r, c.g, c.b, wxALPHA_OPAQUE); }

Rgb ToRgb(const wxColour& c) { return Rgb{c.Red(), c.Green(), c.Blue()}; }

namespace {

const FolderCompareColours* DefaultSource(const void*) { return &DefaultFolderCompareColours(); }

// Holds a callable function from the start, and installing null puts the default back, so callers
// load and call it without a null test. Being atomic, it can be replaced while another thread
// reads it.
std::atomic<FolderCompareColourSource> g_source{&DefaultSource};

} // namespace

void InstallFolderCompareColourSource(FolderCompareColourSource source)
{
    g_source.store(source ? source : &DefaultSource);
}

} // namespace vd

namespace korta_util {

wxColour GetDarkerColor(const wxColour& c) { return vd::ToWxColour(GetDarkerColor(vd::ToRgb(c))); }
wxColour GetBrighterColor(const wxColour& c) { return vd::ToWxColour(GetBrighterColor(vd::ToRgb(c))); }
wxColour GetContrastingShade(const wxColour& c) { return vd::ToWxColour(GetContrastingShade(vd::ToRgb(c))); }
bool IsLightColor(const wxColour& c) { return IsLightColor(vd::ToRgb(c)); }
bool IsLightTheme(const wxColour& c) { return IsLightTheme(vd::ToRgb(c)); }

void VD_DimColor(wxColour& colour, bool lightTheme, double factor)
{
    // Worked out on a copy and then written back over the caller's colour.
    vd::Rgb rgb = vd::ToRgb(colour);
    VD_DimColor(rgb, lightTheme, factor);
    colour = vd::ToWxColour(rgb);
}

wxColour GetSysColor(unsigned int index)
{
    // Indexed by the Windows colour number; 25 is the window colour here, not the list-box colour.
    static const std::array<wxSystemColour, 31> kColours{
        wxSYS_COLOUR_SCROLLBAR, wxSYS_COLOUR_DESKTOP, wxSYS_COLOUR_ACTIVECAPTION, wxSYS_COLOUR_INACTIVECAPTION,
        wxSYS_COLOUR_MENU, wxSYS_COLOUR_WINDOW, wxSYS_COLOUR_WINDOWFRAME, wxSYS_COLOUR_MENUTEXT,
        wxSYS_COLOUR_WINDOWTEXT, wxSYS_COLOUR_CAPTIONTEXT, wxSYS_COLOUR_ACTIVEBORDER, wxSYS_COLOUR_INACTIVEBORDER,
        wxSYS_COLOUR_APPWORKSPACE, wxSYS_COLOUR_HIGHLIGHT, wxSYS_COLOUR_HIGHLIGHTTEXT, wxSYS_COLOUR_BTNFACE,
        wxSYS_COLOUR_BTNSHADOW, wxSYS_COLOUR_GRAYTEXT, wxSYS_COLOUR_BTNTEXT, wxSYS_COLOUR_INACTIVECAPTIONTEXT,
        wxSYS_COLOUR_BTNHIGHLIGHT, wxSYS_COLOUR_3DDKSHADOW, wxSYS_COLOUR_3DLIGHT, wxSYS_COLOUR_INFOTEXT,
        wxSYS_COLOUR_INFOBK, wxSYS_COLOUR_WINDOW, wxSYS_COLOUR_HOTLIGHT, wxSYS_COLOUR_GRADIENTACTIVECAPTION,
        wxSYS_COLOUR_GRADIENTINACTIVECAPTION, wxSYS_COLOUR_MENUHILIGHT, wxSYS_COLOUR_MENUBAR,
    };
    // The table covers 0 to 30; 31 and above give the window colour, as 5 and 25 do.
    wxSystemColour which = index < kColours.size() ? kColours[index] : wxSYS_COLOUR_WINDOW;
    return wxSystemSettings::GetColour(which);
}

wxColour GetFMSTextColor(unsigned char status, bool dim, const void* theme)
{
    vd::Rgb windowText = vd::ToRgb(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
    // Without a theme the source is not asked and FmsTextRgb gets null colours, with the desktop's
    // window text colour beside them.
    const vd::FolderCompareColours* colours = theme ? vd::g_source.load()(theme) : nullptr;
    return vd::ToWxColour(vd::FmsTextRgb(status, dim, colours, windowText));
}

} // namespace korta_util
