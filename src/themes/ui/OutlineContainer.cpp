// Lays out an outline container around its hosted control.
#include "themes/ui/OutlineContainer.h"

#include <wx/sizer.h>

#include "themes/ui/ToolkitThemeValues.h"

namespace kortaThemes {

void FitHostedControl(wxPanel* container, wxWindow* hosted)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(hosted, 0, wxEXPAND | wxALL, 0);
    container->SetSizer(sizer, true);
    container->SetBackgroundColour(wxGetParentPanelBgColor(container));
}

} // namespace kortaThemes
