// The main frame's Git menu commands on repositories and files: adding a repository, refreshing the active one,
// and the file commands that work on a Git pane's selected file.
#pragma once

class VeldaneXFrame;

// Binds the commands and their enabled states to the main frame, the conflict commands too.
void BindGitMenuCommands(VeldaneXFrame& frame);
// Next and previous conflict and take all from local or remote, for the active Git session
// (MainFrameGitConflictCommands.cpp).
void BindGitConflictCommands(VeldaneXFrame& frame);
