// The status bar's compare-state text and icon, from what a session's controller reports.
#pragma once

#include <wx/string.h>

// The result flags of a binary or folder session.
struct stCompareOutcome {
    bool bCannotOpen = false;
    bool bCompareNothing = false;
    bool bSame = false;
    bool bAborted = false; // the session's progress was aborted
    bool bNotAllCompared = false; // part of a folder result was listed, not compared
};

// Text, Git and table sessions (iMode 3, 4, 8, 9): the state bits of the controller's result (bit 0 and 1: the
// first and second part cannot be opened, 2 and 3: they match, 4 and 5: nothing compared); without all the
// data (bAllIsHere false) the state is "nothing". Sets the text ("Different", "Match / Cannot Open"...) and
// returns the status icon index (1 to 4, and 7 to 22 for three-way text).
int CompareStateFromSet(int iMode, unsigned btSet, bool bAllIsHere, bool bAborted, wxString& sText);
// Binary and folder sessions: "Cannot Open File(s)" (1), "Matching" (3), "Different" (2), or nothing compared (4).
int CompareStateFromOutcome(const stCompareOutcome& outcome, wxString& sText);
