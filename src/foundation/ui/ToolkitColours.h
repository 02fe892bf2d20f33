// The colour calculations on toolkit colours, the Windows system colours by index, folder-compare text colours.
#pragma once

#include <wx/colour.h>

#include "foundation/display/ColourMath.h"

namespace vd {

wxColour ToWxColour(const Rgb& colour);
Rgb ToRgb(const wxColour& colour);

// What the theme library gives the folder-compare rows. Until the theme library installs its own
// source, every theme gets the default light colours.
using FolderCompareColourSource = const FolderCompareColours* (*)(const void* theme);
void InstallFolderCompareColourSource(FolderCompareColourSource source);

} // namespace vd

namespace korta_util {

wxColour GetDarkerColor(const wxColour& colour);
wxColour GetBrighterColor(const wxColour& colour);
wxColour GetContrastingShade(const wxColour& colour);
bool IsLightColor(const wxColour& colour);
bool IsLightTheme(const wxColour& textColour);
void VD_DimColor(wxColour& colour, bool lightTheme, double factor);

// The desktop's colour of a Windows colour index at the moment of the call; 25 and every index
// from 31 up give the window colour.
wxColour GetSysColor(unsigned int index);
// Text colour of a folder-compare entry of that per-side status; the window-text colour without a theme.
wxColour GetFMSTextColor(unsigned char status, bool dim, const void* theme);

} // namespace korta_util
