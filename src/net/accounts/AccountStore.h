// Where the account list lives between runs: the INI accounts file "netaccounts", one group per account id,
// written whole and atomically, readable by the user alone, with every password in the credential store.
#pragma once

#include <wx/string.h>

#include "net/accounts/AccountList.h"

class wxFileConfig;

namespace korta {

class CredentialStore;

// Descriptor texts: "shared+" marks a store all users share; the text after "file://" is the file's path.
inline constexpr const wchar_t* DESC_SHARED = L"shared+";
inline constexpr const wchar_t* DESC_FILE = L"file://";

class AccountStore {
public:
    explicit AccountStore(bool shared) : shared_(shared) {}
    virtual ~AccountStore() = default;
    // Replaces the list with the stored accounts.
    virtual bool Load(AccountList& list) = 0;
    // Stores the list's accounts, replacing what was stored.
    virtual bool Save(AccountList& list) = 0;
    bool Shared() const { return shared_; }
    // The first secret the last Save was asked to keep and the credential store did not take (the run keeps it,
    // and it is asked for again after a restart): its setting key, empty when all were kept, and the store's
    // reason.
    const wxString& UnkeptSecret() const { return unkeptSecret_; }
    const wxString& UnkeptReason() const { return unkeptReason_; }

protected:
    bool shared_;
    wxString unkeptSecret_;
    wxString unkeptReason_;
};

class AccountStoreConfig : public AccountStore {
public:
    // Touches no file. credentials: where passwords go (null: the system's Secret Service).
    AccountStoreConfig(const wxString& file, bool shared, CredentialStore* credentials = nullptr);

    // True with the list unchanged when there is no file; false, list unchanged, when it cannot be read. A
    // damaged file gives the accounts of its readable lines; a damaged group header, or one naming a nested
    // group, drops the lines up to the next account header, so they never join the account before it.
    bool Load(AccountList& list) override;
    // True once the new file, mode 0600, has replaced the old one in one step; on any failure, and when the old
    // file is there but cannot be read, the old file stays whole. The sections Load drops are kept, as they
    // were, at the end of the new file. Passwords go to the credential store, never into the file; those of
    // removed accounts and of accounts that do not save their password are taken out of it.
    bool Save(AccountList& list) override;

    void GetAccounts(AccountMap& accounts, wxFileConfig* document);
    void SetAccounts(const AccountMap& accounts, wxFileConfig* document);

    const wxString& File() const { return file_; }

private:
    CredentialStore& Credentials() const;

    wxString file_;
    CredentialStore* credentials_;
};

// A new store for the descriptor, owned by the caller; null when it names no file.
AccountStore* AccountStoreFactory(const wxString& descriptor);
// The file the descriptor names; empty when it names none.
wxString AccountStoreFile(const wxString& descriptor);

// The accounts file's text decoded as the store reads it: a byte-order mark chooses UTF-8, UTF-16 or UTF-32;
// without one each line is UTF-8, or ISO-8859-1 when it is not valid UTF-8; zero bytes are dropped.
wxString DecodeAccountsText(const std::string& bytes);

} // namespace korta
