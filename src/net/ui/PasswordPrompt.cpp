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
    const std::wstring id = request.accountId.ToStdWstring();
    const std::wstring known = request.passphrase ? GetFTPCachedKeyPhrase(id) : GetFTPCachedPassword(id);
    if (!known.empty())
        return wxString(known);
    const wxString typed = PasswordOrPassphrasePrompt(parent, request.passphrase);
    if (!typed.empty()) {
        if (request.passphrase)
            SetFTPCachedKeyPhrase(id, typed.ToStdWstring());
        else
            SetFTPCachedPassword(id, typed.ToStdWstring());
    }
    return typed;
}

} // namespace korta
