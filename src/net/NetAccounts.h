// The remote-file manager's accounts: the store they come from, the list held in memory, its saving, the switch
// to another store, and the lookups that find the account a URL or an account name means.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include <wx/string.h>

#include "net/accounts/AccountEventData.h"
#include "net/accounts/AccountList.h"

namespace korta {

enum class StoreSwitchAnswer { Yes, No, Cancel };

// The manager composes one and forwards its account operations to it; the windows fill the two seams.
class NetAccounts {
public:
    // The question of a store switch (Yes, No and Cancel, question icon): the manager shows a message box.
    using Question = std::function<StoreSwitchAnswer(const wxString& caption, const wxString& message)>;
    // Takes an accounts-changed event's data, for delivery to the registered windows.
    using EventSink = std::function<void(std::unique_ptr<AccountEventData> data)>;
    using AccountPairs = std::vector<std::pair<wxString, wxString>>;

    explicit NetAccounts(const wxString& descriptor);

    void SetQuestion(Question question) { question_ = std::move(question); }
    void SetEventSink(EventSink sink) { sink_ = std::move(sink); }
    // The manager's re-entrant lock: every reader of the list holds it, so a replaced list is never seen half
    // done.
    std::recursive_mutex& Mutex() { return mutex_; }

    wxString GetAccountStoreDescriptor() const;
    // Replaces the list by the store's accounts; false, keeping the list, when the descriptor names no store.
    bool LoadAccounts();
    // Writes the list when it holds changes; false when there is none, nothing changed or the store fails. A
    // store that fails gives "path: the system's reason" in *failure, when given.
    bool SaveAccounts(wxString* failure = nullptr);
    // SaveAccounts for a window's applied edit. The first time in a run that a saved password could not be kept
    // by the credential store, what the user is to be told: which password and the store's reason; empty
    // otherwise, and at every later time.
    wxString SaveAppliedAccounts();
    // That warning in a box; nothing for an empty one.
    static void TellSaveWarning(const wxString& warning);
    // SaveAppliedAccounts, its warning told at once.
    void RequestSaveAccounts();
    bool HasAccountList() const;
    AccountList GetAccountList() const;
    // Takes a copy of the list, marks included, and sends the accounts-changed event under the lock.
    void SetAccountList(const AccountList& list);
    // The same without the event: for a list whose change is told by its own event.
    void SetAccountListQuietly(const AccountList& list);
    // One setting of one known account changed by a window: stored, and the account marked as changed.
    void ApplySettingChange(const wxString& accountId, const wxString& key, const wxString& value);
    bool CheckAccountStoreForAccounts(const wxString& descriptor) const;
    // Copies the source store's accounts whose ids the target lacks into the target store.
    void MergeAccountStores(const wxString& source, const wxString& target) const;
    // Moves to the new store, asking first whether to copy or merge the current accounts into it. Always false.
    bool ChangeAccountStore(const wxString& descriptor);

    // The accounts a URL may mean: its scheme's kind, its exact host (letter case aside) and port, and its user
    // name when it names one; appended in account id order.
    void GetAccountsMatchingURL(const wxString& url, AccountPairs& matches) const;
    // The first account of the URL's kind, host, port and exact user name (none for a URL without one).
    AccountUID GetAccountIdFromURL(const wxString& url) const;
    bool GetMatchingAccountID(const wxString& accountName, wxString& accountId) const;
    // The URL of the folder or file of the named account.
    bool BuildURLForAccountName(const wxString& accountName, const wxString& folder, wxString fileName,
                                wxString& url) const;
    // The URL of the remote path of an FTP-family account; empty for any other id.
    wxString BuildURL(const wxString& accountId, const wxString& remotePath, bool isFolder) const;
    // The account's "Account Name"; empty for an unknown id.
    wxString GetAccountName(const wxString& accountId) const;
    // A new account object for an FTP-family account, owned by the caller; null otherwise.
    AccountFTP* GetFTPAccount(const wxString& accountId) const;
    // A new object for any known account, null for an unknown id: no copy of the list is made for it.
    std::unique_ptr<Account> GetAccount(const wxString& accountId) const;

private:
    bool UrlMatches(const wxString& url, bool anyUser, const wxString& id, const AccountData& settings) const;

    mutable std::recursive_mutex mutex_;
    wxString descriptor_;
    std::unique_ptr<AccountList> accountList_;
    Question question_;
    EventSink sink_;
    wxString unkeptSecret_; // by the last save: the key of a secret the store did not keep, and why
    wxString unkeptReason_;
    bool toldPasswordsUnkept_ = false;
};

} // namespace korta
