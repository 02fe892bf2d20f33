// The blame workers: the one that blames a Git session's file after its compare (thread kind 21), and the one that
// reads the blame log a Git pane asks for and hands it to the main frame's blame dialog (thread kind 31).
#pragma once

#include <string>

// Gives both workers their bodies; text sessions and Git panes start no blame worker before.
void InstallGitBlameWorker();
// Reads the blame of the file (at the branch, when one is named) on a worker; the main frame shows it when git gave
// one and shows nothing when it gave none. A worker that cannot start is reported.
void StartGitBlameLogThread(const std::wstring& path, const std::wstring& branch);
