// Commands that reach the application object rather than the main frame: new and define session, preferences, and
// the delayed step of start-up.
#pragma once

class VeldaneXFrame;
class wxCommandEvent;

// Hands the command to the main frame, which becomes the top window, and shows the frame when it is hidden. False,
// with nothing done, while there is no main frame: the caller keeps the command for later.
bool ForwardSessionCommand(VeldaneXFrame* main, wxCommandEvent& event);

// Opens the options dialog from the main frame, which becomes the top window. False, with nothing done, while there
// is no main frame: the caller keeps the command for later.
bool ForwardPreferences(VeldaneXFrame* main);

// The step posted at the end of start-up, once the main window shows: takes and frees the posted record; with a
// record and a main frame, offers the new-session choice when no session is open and starts the Git panes, then,
// with a first parameter of 0, the open Git sessions.
void HandleGitDelayedInit(VeldaneXFrame* main, wxCommandEvent& event);
