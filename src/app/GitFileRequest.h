// What a Git pane's request for a file session becomes: the words of the command line that describe the session,
// the special mode handed to its set-up, and, for a request to keep one side, the take-one-side worker.
#pragma once

#include <vector>

#include <wx/event.h>
#include <wx/string.h>

struct stGitFileRequest {
    // The command line as the program's own arguments, one word each (the file is one word, never quoted).
    std::vector<wxString> args;
    // The special mode of the new session's set-up.
    int iSpecialMode = 0;
    // The file of a versions or review request, which its command line leaves out: the set-up takes it.
    wxString sVersionsFile;
};

// The Git creation flags a session made for a special mode starts with: 1 diff (0x10), 2 versions (0x20 or
// 0x40), 4 asked for from a Git pane (0x80), 8 review (0x100).
unsigned GitCreationFlagsOf(int iSpecialMode);

// Composes the Git session (mode 9) a pane asks for on sFileName: the switch ("-gitdiff" for a diff, "-gitcng"
// for a request to keep one side, else "-gitc"), the file (left empty by the diff variants that drop it), and the
// LOCAL and REMOTE titles; the file the diff variants drop goes to the set-up instead.
stGitFileRequest ComposeGitFileRequest(const wxString& sFileName, int iGitSpecialCompareMode);

// A request to keep one side of a conflicted file: starts the take-one-side worker on the composed words with a
// new id, the conflicts pane to tell when the file is resolved. False when no worker started (no side asked for,
// an empty name, or the worker could not start).
bool StartGitKeepSide(const wxString& sFileName, int iGitSpecialCompareMode, wxEvtHandler* pConflictsPane);
