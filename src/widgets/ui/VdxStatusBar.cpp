#include "widgets/ui/VdxStatusBar.h"

vdxStatusBar::vdxStatusBar(wxWindow* parent, wxWindowID id, long style) : wxStatusBar(parent, id, style)
{
}

void vdxStatusBar::DoUpdateStatusText(int number)
{
    wxRect field;
    if (GetFieldRect(number, field) && (field.width < 0 || field.height < 0))
        return;
    wxStatusBar::DoUpdateStatusText(number);
}
