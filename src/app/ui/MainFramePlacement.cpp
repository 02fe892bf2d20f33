// VeldaneXFrame: where the main window opens and how large, and keeping that placement while the user moves
// and resizes it, so that the next start opens it the same way.
#include "app/ui/VeldaneXFrame.h"

#include <vector>

#include <wx/display.h>

#include "app/WindowPlacement.h"
#include "config/Config.h"

namespace {

// The least size of the main window where the screen has room for it.
const wxSize kLeastFrameSize(1000, 700);

std::vector<DisplayArea> Displays()
{
    std::vector<DisplayArea> out;
    for (unsigned i = 0; i < wxDisplay::GetCount(); ++i) {
        wxDisplay d(i);
        out.push_back(DisplayArea{d.GetClientArea(), d.IsPrimary()});
    }
    return out;
}

} // namespace

void VeldaneXFrame::PlaceWindow()
{
    vdConfig* config = vdConfig::Instance();
    const std::vector<DisplayArea> displays = Displays();
    // Nothing stored yet (-1 sizes) gets a placement of its own from the same correction.
    wxRect placed = GetProperMainWindowPlacement(config->winRc(), displays);
    if (!displays.empty()) {
        // The least size never exceeds the screen: a larger one would put the last pane and the docked panes
        // out of reach on a small display.
        const wxRect area = displays[DisplayOfPlacement(placed, displays)].workArea;
        const wxSize least = FrameMinimumOnArea(kLeastFrameSize, area);
        placed = GrowPlacementOntoArea(placed, least, area);
        SetMinSize(least);
    } else {
        SetMinSize(kLeastFrameSize);
    }
    config->SetwinRc(placed);
    SetSize(placed);
}

void VeldaneXFrame::BindPlacementHandlers()
{
    Bind(wxEVT_SIZE, &VeldaneXFrame::OnPlacementChanged, this);
    Bind(wxEVT_MOVE, &VeldaneXFrame::OnPlacementChanged, this);
}

void VeldaneXFrame::OnPlacementChanged(wxEvent& event)
{
    event.Skip();
    // A maximised or minimised window keeps the normal placement it came from; while the frame is built its
    // own placement is not the user's.
    if (m_bAppStartsFirstTime || IsMaximized() || IsIconized())
        return;
    vdConfig::Instance()->SetwinRc(GetScreenRect());
}
