// What a text's measure on a window depends on, and vdTextExtentMemo: the extents of texts on one window, each
// measured once for the window's font.
#pragma once

#include <map>
#include <tuple>

#include <wx/gdicmn.h>
#include <wx/string.h>

class wxFont;
class wxWindow;

// Laying a text out is the dear part of measuring it. Its extent in a font on a window is decided by the font's
// description (what the text is laid out in; comparing fonts measures them), the screen's text resolution (the
// desktop's text scaling changes it, and a point font's pixels with it), the window's scale and, for a drawing
// context made on the window, whether the window is realized (an unrealized one's context measures without its
// screen's). An empty font description is no font, and matches nothing.
struct vdMeasuredTextKey {
    wxString font;
    double resolution = 0;
    double scale = 0;
    bool realized = false;

    auto Tied() const { return std::tie(font, resolution, scale, realized); }
    bool operator==(const vdMeasuredTextKey& other) const { return !font.empty() && Tied() == other.Tied(); }
    bool operator<(const vdMeasuredTextKey& other) const { return Tied() < other.Tied(); }
};

vdMeasuredTextKey MeasuredTextKey(const wxWindow& window, const wxFont& font);

class vdTextExtentMemo {
public:
    // Forgets what was measured unless the window's font, resolution and scale are those it was measured in (the
    // window's own measure takes its widget's context, realized or not).
    void KeepFor(const wxWindow& window);
    // The window's GetTextExtent of the text, measured once between the changes KeepFor sees.
    wxSize Of(const wxWindow& window, const wxString& text);

private:
    vdMeasuredTextKey m_measuredIn;
    std::map<wxString, wxSize> m_extents;
};
