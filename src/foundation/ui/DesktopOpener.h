// Opening a file or an address with the desktop's default handler for it, which is given the user's environment
// and not the variables the program set for itself.
#pragma once

#include <wx/string.h>

class wxWindow;

namespace vd {

// Opens the file with the desktop's default application for its type. False when no handler could be started.
bool OpenWithDefaultApplication(const wxString& path);
// Opens the address in the desktop's default handler for its scheme (the browser for a web address); text without
// a scheme is a local file, opened as a file address. False when no handler could be started.
bool OpenInDefaultBrowser(const wxString& address);
// The links clicked in the window or any window in it open through OpenInDefaultBrowser, not through the
// toolkit's own launch, which would give the handler the program's own variables.
void OpenLinksInDefaultBrowser(wxWindow& holder);

} // namespace vd
