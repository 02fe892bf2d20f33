// The Git side of version sessions: the answers to their selectors' questions and the worker that writes the
// versions they choose.
#pragma once

// Installs both; the main frame calls it once it exists.
void InstallGitVersionWorkers();
