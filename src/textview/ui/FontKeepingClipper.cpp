// A clip on a device context that keeps the context's font in force on both of its ends.
#include "textview/ui/FontKeepingClipper.h"

#include <wx/dcps.h>
#include <wx/gdicmn.h>
#include <wx/graphics.h>

namespace {

// Another font first: a DC that skips a font equal to its own still writes this one with its next text. The other
// font is the same one a size larger, which its size tells apart at once: fonts of one size are told apart by
// their measures on the screen, which cost far more than the row they are set for. A DC drawing through a
// graphics context keeps its font apart from its clips and is left as it is.
void SetFontAgain(wxDC& dc)
{
    const wxFont font = dc.GetFont();
    if (!font.IsOk() || dc.GetGraphicsContext())
        return;
    wxFont larger(font);
    larger.SetFractionalPointSize(font.GetFractionalPointSize() + 2);
    dc.SetFont(larger);
    dc.SetFont(font);
}

} // namespace

vdFontKeepingClipper::vdFontKeepingClipper(wxDC& dc, const wxRect& rect)
    : m_dc(dc), m_postScript(dc.IsKindOf(wxCLASSINFO(wxPostScriptDC)))
{
    if (m_postScript)
        dc.SetClippingRegion(rect);
    else
        m_clip.emplace(dc, rect);
    SetFontAgain(dc);
}

vdFontKeepingClipper::~vdFontKeepingClipper()
{
    if (m_postScript)
        m_dc.DestroyClippingRegion();
    else
        m_clip.reset();
    SetFontAgain(m_dc);
}
