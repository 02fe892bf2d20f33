// Where saved account passwords live instead of the accounts file: the desktop's Secret Service keyring.
#pragma once

#include <wx/string.h>

namespace korta {

// Entries are named by account id and setting key ("Password", "Proxy Password").
class CredentialStore {
public:
    virtual ~CredentialStore() = default;
    // True when the secret is now kept by the store; otherwise whyNot says why, in the store's own words when
    // it gave any.
    virtual bool Store(const wxString& accountId, const wxString& key, const wxString& secret, wxString& whyNot) = 0;
    // True, with the secret, when the store holds one for the pair.
    virtual bool Lookup(const wxString& accountId, const wxString& key, wxString& secret) = 0;
    virtual void Remove(const wxString& accountId, const wxString& key) = 0;
};

// The Secret Service of the user's session bus. Without one every call fails quietly: saved passwords then stay
// in memory for the run only and are asked for again after a restart.
CredentialStore& SystemCredentialStore();

} // namespace korta
