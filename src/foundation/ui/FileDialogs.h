// The open, save and folder dialogs of a compare session, shown under the activation guard.
#pragma once

#include <wx/string.h>

class wxWindow;

namespace korta_util {

// Open dialog for file 1, 2 or 3 of a session; the chosen path goes into the 4096-character buffer
// and the remembered path becomes the dialog's folder. A cancel sets *pbCancelled (when given).
int KORTA_GetOpenFileNameW(unsigned char fileNumber, wxString& sRememberedPath, wxChar* pwcsFileName,
                           bool* pbCancelled);
// Save dialog for file 1, 2 or 3; offers the extension of the name in the buffer and appends it in
// capitals to a chosen name without one. No overwrite question: callers ask when they need to.
int KORTA_GetSaveFileNameW(unsigned char fileNumber, wxString& sRememberedPath, wxChar* pwcsFileName);
// Folder chooser with the title as its message, opened at the initial folder; the chosen folder is
// emptied first and receives the dialog's path when the user confirms.
int KORTA_GetOpenFilePathW(const wxWindow* parent, const wxString& sTitle, const wxString& sInitialPath,
                           wxString& sChosenPath, bool bCompressed, bool* pbCancelled, bool bOldDialog,
                           int iFindInFiles);

} // namespace korta_util
