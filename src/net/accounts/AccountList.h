// Every remote account's settings by account id, with the ids removed and changed since the list was built.
#pragma once

#include <map>
#include <set>
#include <utility>
#include <vector>

#include <wx/string.h>

#include "net/accounts/Account.h"

namespace korta {

using AccountUID = wxString;
using AccountMap = std::map<wxString, AccountData>;
using AccountMapIterator = AccountMap::iterator;
using AccountNameMap = std::map<wxString, wxString>;
using AccountNamePair = std::pair<wxString, wxString>;
using AccountNameVec = std::vector<AccountNamePair>;
using AccountIdSet = std::set<wxString>;

// A value: copies carry the accounts and both change sets, so a list handed on tells what changed since it
// was loaded.
class AccountList {
public:
    AccountList() = default;
    // The accounts of the map; no changes recorded.
    explicit AccountList(const AccountMap& accounts);
    AccountList(const AccountList& other) = default;
    AccountList& operator=(const AccountList& other);
    void Swap(AccountList& other) noexcept;

    // The account under the settings' own "Account Id" becomes a copy of them, whole; settings without that
    // key are ignored.
    void Insert(const AccountData& settings);
    void Insert(const Account* account);
    void Update(const AccountData& settings) { Insert(settings); }
    void Update(const Account* account) { Insert(account); }
    // True, and the id recorded as removed, only when an account went away.
    bool Remove(const wxString& id);
    bool Remove(const Account* account);
    // Empties the accounts; the change sets stay.
    void Clear() { account_map_.clear(); }

    AccountMap::const_iterator Begin() const { return account_map_.begin(); }
    AccountMap::const_iterator End() const { return account_map_.end(); }
    bool Empty() const { return account_map_.empty(); }
    std::size_t GetCount() const { return account_map_.size(); }
    bool Find(const wxString& id) const { return account_map_.count(id) != 0; }

    // A new account object over a copy of the settings, owned by the caller; null for an unknown id.
    Account* GetAccount(const wxString& id) const;
    // An unknown id gets an empty entry.
    AccountData& GetAccountData(const wxString& id) { return account_map_[id]; }
    AccountData* GetAccountDataPtr(const wxString& id);
    const AccountData* GetAccountDataPtr(const wxString& id) const;
    void GetAccountMap(AccountMap& out) const { out = account_map_; }

    const AccountIdSet& GetErasedList() const { return erase_list_; }
    const AccountIdSet& GetModifiedList() const { return modified_list_; }
    bool IsModified() const { return !erase_list_.empty() || !modified_list_.empty(); }

    // names[id] = the account's "Account Name" (empty when it has none) for every account; other entries stay.
    void GetAccountNameMap(AccountNameMap& names) const;
    // The pairs ordered by name, by plain character codes (upper case before lower case).
    static AccountNameVec GetSortedVector(const AccountNameMap& names);

private:
    AccountMap account_map_;
    AccountIdSet erase_list_;
    AccountIdSet modified_list_;
};

} // namespace korta
