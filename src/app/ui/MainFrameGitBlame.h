// The worker that blames a Git session's file after its compare (thread kind 21).
#pragma once

// Gives the blame worker its body; text sessions start no blame worker before.
void InstallGitBlameWorker();
