// The main frame's Git menu commands on repositories and files: adding a repository, refreshing the active one,
// and the file commands that work on a Git pane's selected file.
#pragma once

class VeldaneXFrame;

// Binds the commands and their enabled states to the main frame.
void BindGitMenuCommands(VeldaneXFrame& frame);
