// stHystoryParams: a session's request to the program-wide path history behind its panes' path boxes.
#pragma once

#include <wx/string.h>

#include "foundation/text/StringList.h"

struct stHystoryParams {
    // 0 the session's list goes into the history, 1 the history fills the session's list, 2 a path (or, with
    // bClearAll, everything) leaves the history.
    unsigned char btOperationType = 0;
    unsigned char btFrameNum = 0; // pane 1 to 3
    int bDir = 0;                 // the folder history instead of the file history
    int bResetCombo = 0;          // operation 0: only the archive path of sArcFiles is kept
    wxString sArcFiles;
    wxString sPathToDelete;
    wxString sFTPAccountID;
    // The session's list of the pane, newest first.
    vdxStringList* pListToUse = nullptr;
    bool bClearAll = false;
};
