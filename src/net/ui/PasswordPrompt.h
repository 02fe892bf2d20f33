// The modal prompts a remote connection needs answered: a password or key pass phrase that is neither saved nor
// cached, and whether to trust a server's unknown host key.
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

// The answer to a worker's request: for a host key, its fingerprint when the user trusts it (else empty), asked
// every time; otherwise the secret as CachedOrPromptedSecret gives it. Main thread only.
wxString AnswerRemoteQuestion(wxWindow* parent, const PasswordEventData& request);

} // namespace korta
