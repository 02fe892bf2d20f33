// The label of the Git panes: a themed label that can be made by class name.
#pragma once

#include "themes/ui/KortaStaticText.h"

class CVDStatic : public kortaThemes::kortaStaticText {
public:
    CVDStatic() = default;
    CVDStatic(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos = wxDefaultPosition,
              const wxSize& size = wxDefaultSize, long style = 0);

private:
    void OnWindowDestroy(wxWindowDestroyEvent& event);
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(CVDStatic);
    wxDECLARE_EVENT_TABLE();
};
