// The modal prompt for a password or key pass phrase that is neither saved nor cached.
#pragma once

#include <wx/string.h>

#include "net/NetEvents.h"

class wxWindow;

namespace korta {

// The typed text, or the empty text when the user cancels (the connection attempt then ends). Main thread only.
wxString PasswordOrPassphrasePrompt(wxWindow* parent, bool passphrase);

// The password or pass phrase of the request's account cached for this run, else the one the user types, which
// is then cached; empty when the user cancelled.
wxString CachedOrPromptedSecret(wxWindow* parent, const PasswordEventData& request);

} // namespace korta
