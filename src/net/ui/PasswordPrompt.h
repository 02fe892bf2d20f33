// The modal prompt for a password or key pass phrase that is neither saved nor cached.
#pragma once

#include <wx/string.h>

class wxWindow;

namespace korta {

// The typed text, or the empty text when the user cancels (the connection attempt then ends). Main thread only.
wxString PasswordOrPassphrasePrompt(wxWindow* parent, bool passphrase);

} // namespace korta
