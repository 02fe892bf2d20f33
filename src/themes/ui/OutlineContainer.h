// The layout both outline containers give the one control they host.
#pragma once

#include <wx/panel.h>

namespace kortaThemes {

// The hosted control at the container's full width and its own height at the top; the container takes the
// colour around it.
void FitHostedControl(wxPanel* container, wxWindow* hosted);

} // namespace kortaThemes
