// The legend and filters pane: what the compare colours and marks of the active session mean.
#pragma once

#include <wx/aui/auibook.h>

class wxListCtrl;

class LegendAndFiltersNB : public wxAuiNotebook {
public:
    LegendAndFiltersNB(wxWindow* parent, int id, const wxPoint& pos = wxDefaultPosition,
                       const wxSize& size = wxDefaultSize, long style = 0);

private:
    wxListCtrl* m_pLegend = nullptr;
};
