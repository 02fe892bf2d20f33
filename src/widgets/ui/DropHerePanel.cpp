// The drop-here panel of an empty file pane: a heading that invites a drop and a hint at the path box.
#include "widgets/ui/DropHerePanel.h"

#include <wx/intl.h>
#include <wx/sizer.h>

#include <algorithm>

#include "themes/ui/KortaPanel.h"
#include "themes/ui/KortaStaticText.h"

namespace {

// Room between the drop-here texts and the pane's edges.
constexpr int kDropHereMargin = 8;

} // namespace

namespace vd {

wxPanel* MakeDropHerePanel(wxWindow* parent, int pane)
{
    // In the text compare colours of the theme, as the text it stands in for, and re-coloured with it.
    auto* panel = new kortaThemes::kortaPanel(kortaThemes::ThemePropertyPanel::VD_TEXT_COMPARE, parent, wxID_ANY,
                                              wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    panel->SetName("DropHere");
    const wxString heading = pane == 1   ? _("Drop the first file here")
                             : pane == 2 ? _("Drop the second file here")
                                         : _("Drop the third file here");
    auto* title = new kortaThemes::kortaStaticText(panel, wxID_ANY, heading, wxDefaultPosition, wxDefaultSize,
                                                   wxALIGN_CENTRE_HORIZONTAL);
    title->SetFont(title->GetFont().Scaled(1.6f));
    auto* hint = new kortaThemes::kortaStaticText(panel, wxID_ANY, _("or type its path in the box above"),
                                                  wxDefaultPosition, wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->AddStretchSpacer(2);
    sizer->Add(title, 0, wxALIGN_CENTRE_HORIZONTAL | wxLEFT | wxRIGHT, kDropHereMargin);
    sizer->Add(hint, 0, wxALIGN_CENTRE_HORIZONTAL | wxALL, kDropHereMargin);
    sizer->AddStretchSpacer(3);
    panel->SetSizer(sizer);
    // Narrow panes (three side by side beside the docked panes) wrap the texts rather than cut them.
    panel->Bind(wxEVT_SIZE, [panel, title, hint, heading](wxSizeEvent& event) {
        event.Skip();
        const int room = std::max(event.GetSize().x - 2 * kDropHereMargin, 1);
        title->SetLabel(heading);
        title->Wrap(room);
        hint->SetLabel(_("or type its path in the box above"));
        hint->Wrap(room);
        panel->Layout();
    });
    return panel;
}

} // namespace vd
