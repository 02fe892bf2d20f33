// A clip on a device context that keeps the context's font in force on both of its ends.
#pragma once

#include <optional>

#include <wx/dc.h>

// Clips the DC to a rectangle for its lifetime. A DC that writes PostScript keeps each clip in a saved graphics
// state: a new clip or the end of one brings back the state from before it and drops a font set within it,
// while the DC still takes that font as set, so the texts drawn after showed no glyphs. Such a DC (one without a
// graphics context) has its font set anew on both ends.
// The PostScript DC never reports a clip in force, so a clip there ends as it began, with no old clip to bring
// back; asking it for one costs a lookup of its paper by name on every row of a page, and is skipped.
class vdFontKeepingClipper {
public:
    vdFontKeepingClipper(wxDC& dc, const wxRect& rect);
    ~vdFontKeepingClipper();
    vdFontKeepingClipper(const vdFontKeepingClipper&) = delete;
    vdFontKeepingClipper& operator=(const vdFontKeepingClipper&) = delete;

private:
    wxDC& m_dc;
    std::optional<wxDCClipper> m_clip;
    bool m_postScript = false;
};
