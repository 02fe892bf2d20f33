// The places panel's "Load ..." context menu and its event.
#include "folders/ui/PlacesLoadMenu.h"

#include <wx/menu.h>
#include <wx/window.h>

wxDEFINE_EVENT(vdEVT_PLACES_LOAD, wxCommandEvent);

wxMenu* CreatePlacesLoadMenu(int firstId)
{
    auto* menu = new wxMenu;
    menu->Append(firstId, _("Load into the First Frame"));
    menu->Append(firstId + 1, _("Load into the Second Frame"));
    menu->Append(firstId + 2, _("Load into the Third Frame"));
    menu->AppendSeparator();
    menu->Append(firstId + 3, _("Load in new Session"));
    menu->Append(firstId + 4, _("Load in new 3-way Session"));
    return menu;
}

bool PlacesLoadTargetOf(int commandId, int firstId, PlacesLoadTarget& target)
{
    // With firstId 1004, command 1006 gives item 2, which becomes Pane3 (value 3), since the
    // targets count from 1. For an id outside the range, target stays unwritten.
    const int item = commandId - firstId;
    if (item < 0 || item > 4)
        return false;
    target = static_cast<PlacesLoadTarget>(item + 1);
    return true;
}

bool SendPlacesLoad(wxWindow* from, PlacesLoadTarget target, const wxString& path)
{
    if (!from || path.empty())
        return false;
    // Carries the sender's window id and object, so a handler can tell the tree from the list.
    wxCommandEvent event(vdEVT_PLACES_LOAD, from->GetId());
    event.SetEventObject(from);
    event.SetInt(static_cast<int>(target));
    event.SetString(path);
    // A command event climbs the parents up to the frame that owns the panel.
    return from->GetEventHandler()->ProcessEvent(event);
}

void OnPlacesLoadCommand(wxWindow* from, wxCommandEvent& event, int firstId, const wxString& path)
{
    // Left uninitialised on purpose of the call below: it is read only after PlacesLoadTargetOf
    // returned true. A menu command counts as handled even when the load finds no taker.
    PlacesLoadTarget target;
    if (PlacesLoadTargetOf(event.GetId(), firstId, target))
        SendPlacesLoad(from, target, path);
    else
        event.Skip();
}
