// The password and pass-phrase prompt over the toolkit's password entry.
#include "net/ui/PasswordPrompt.h"

#include <wx/intl.h>
#include <wx/textdlg.h>

#include "net/CredentialCache.h"

namespace korta {

wxString PasswordOrPassphrasePrompt(wxWindow* parent, bool passphrase)
{
    const wxString message = passphrase ? _("Passphrase:") : _("Password:");
    const wxString caption = passphrase ? _("Passphrase") : _("Password");
    return wxGetPasswordFromUser(message, caption, wxEmptyString, parent, wxDefaultCoord, wxDefaultCoord, true);
}

wxString CachedOrPromptedSecret(wxWindow* parent, const PasswordEventData& request)
{
    return wxString(CachedOrAskedSecret(request.accountId.ToStdWstring(), request.passphrase, [&] {
        return PasswordOrPassphrasePrompt(parent, request.passphrase).ToStdWstring();
    }));
}

} // namespace korta
