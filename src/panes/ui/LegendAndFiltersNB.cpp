// The legend and filters pane: one page listing the line states a compare shows.
#include "panes/ui/LegendAndFiltersNB.h"

#include <wx/listctrl.h>

LegendAndFiltersNB::LegendAndFiltersNB(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size, long style)
    : wxAuiNotebook(parent, id, pos, size, style)
{
    m_pLegend = new wxListCtrl(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                               wxLC_REPORT | wxLC_NO_HEADER | wxBORDER_NONE);
    m_pLegend->InsertColumn(0, " ", wxLIST_FORMAT_LEFT, 220);
    const wxString states[] = {_("Matching lines"), _("Changed lines"), _("Added lines"), _("Deleted lines")};
    long row = 0;
    for (const wxString& s : states)
        m_pLegend->InsertItem(row++, s);
    AddPage(m_pLegend, _("Legend"), true);
}
