// The password and pass-phrase prompt over the toolkit's password entry, and the host-key question.
#include "net/ui/PasswordPrompt.h"

#include <wx/intl.h>
#include <wx/textdlg.h>

#include "foundation/services/Prompt.h"
#include "foundation/ui/MessageBox.h"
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

wxString AnswerRemoteQuestion(wxWindow* parent, const PasswordEventData& request)
{
    if (request.hostKeyFingerprint.empty())
        return CachedOrPromptedSecret(parent, request);
    wxString message = _("The server %server% is not known yet. Its host key has the fingerprint\n\n%fingerprint%\n\n"
                         "Trust this key and connect? It is then remembered for this server.");
    message.Replace("%server%", wxString::Format("%s:%d", request.host, request.port));
    message.Replace("%fingerprint%", request.hostKeyFingerprint);
    // Over the window that asked, as its password question is: a modal remote dialog would hide it otherwise.
    const vd::PromptOwner owner(parent);
    const int answer = vd::GetPrompt().MessageBox(message.ToStdWstring(), _("Unknown host key").ToStdWstring(),
                                                  wxYES_NO | wxNO_DEFAULT | wxICON_WARNING);
    return answer == wxID_YES ? request.hostKeyFingerprint : wxString();
}

} // namespace korta
