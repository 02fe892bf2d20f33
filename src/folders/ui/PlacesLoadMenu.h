// The places panel's "Load ..." context menu, shared by its folder tree and its file list, and the event that
// hands the chosen path to whoever owns the panel (the main frame loads it into a session).
#pragma once

#include <wx/event.h>
#include <wx/string.h>

class wxMenu;
class wxWindow;

// Where a chosen path goes: a pane of the session on top, or a new session.
enum class PlacesLoadTarget { Pane1 = 1, Pane2, Pane3, NewSession, New3WaySession };

// Sent upwards from the tree or the list; GetInt() is the PlacesLoadTarget, GetString() the path.
wxDECLARE_EVENT(vdEVT_PLACES_LOAD, wxCommandEvent);

// The menu's five items, with ids firstId to firstId + 4 in the order of PlacesLoadTarget.
wxMenu* CreatePlacesLoadMenu(int firstId);
// The item of that menu a command id stands for; false for an id outside it.
bool PlacesLoadTargetOf(int commandId, int firstId, PlacesLoadTarget& target);
// Hands the path to the owner of the window; false when the path is empty or nobody took it.
bool SendPlacesLoad(wxWindow* from, PlacesLoadTarget target, const wxString& path);
// A menu command of the control that shows the menu: sends the path for the item chosen, or passes on a command
// outside the menu.
void OnPlacesLoadCommand(wxWindow* from, wxCommandEvent& event, int firstId, const wxString& path);
