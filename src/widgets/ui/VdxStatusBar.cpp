#include "widgets/ui/VdxStatusBar.h"

vdxStatusBar::vdxStatusBar(wxWindow* parent, wxWindowID id, long style) : kortaThemes::kortaStatusBar(0, parent, id, style)
{
}

void vdxStatusBar::DoUpdateStatusText(int number)
{
    wxRect field;
    if (!GetFieldRect(number, field) || field.width < 0 || field.height < 0)
        return;
    // Only the field is marked for the next paint. The toolkit's bar also paints at once, which a compare's
    // progress reports paid for dozens of times before its result could be shown; the window thread is free
    // while workers report, so the text still shows straight away.
    Refresh(true, &field);
}
