// The account list's changes and lookups.
#include "net/accounts/AccountList.h"

#include <algorithm>

namespace korta {

AccountList::AccountList(const AccountMap& accounts) : account_map_(accounts) {}

AccountList& AccountList::operator=(const AccountList& other)
{
    AccountList copy(other);
    Swap(copy);
    return *this;
}

void AccountList::Swap(AccountList& other) noexcept
{
    account_map_.swap(other.account_map_);
    erase_list_.swap(other.erase_list_);
    modified_list_.swap(other.modified_list_);
}

void AccountList::Insert(const AccountData& settings)
{
    const auto id = settings.find(keys::kAccountId);
    if (id == settings.end())
        return;
    account_map_[id->second] = settings;
    modified_list_.insert(id->second);
}

void AccountList::Insert(const Account* account)
{
    if (!account)
        return;
    AccountData settings;
    account->GetConfig(settings);
    Insert(settings);
}

bool AccountList::Remove(const wxString& id)
{
    if (account_map_.erase(id) == 0)
        return false;
    erase_list_.insert(id);
    return true;
}

bool AccountList::Remove(const Account* account) { return account && Remove(account->GetAccountId()); }

Account* AccountList::GetAccount(const wxString& id) const
{
    const AccountData* settings = GetAccountDataPtr(id);
    if (!settings)
        return nullptr;
    // A stored group that lost its "Account Id" line is still the account of its id, not a new one.
    const auto own = settings->find(keys::kAccountId);
    if (own == settings->end() || own->second.empty())
        return new AccountFTP(id, *settings);
    return AccountFactory(*settings);
}

AccountData* AccountList::GetAccountDataPtr(const wxString& id)
{
    const auto it = account_map_.find(id);
    return it == account_map_.end() ? nullptr : &it->second;
}

const AccountData* AccountList::GetAccountDataPtr(const wxString& id) const
{
    const auto it = account_map_.find(id);
    return it == account_map_.end() ? nullptr : &it->second;
}

void AccountList::GetAccountNameMap(AccountNameMap& names) const
{
    for (const auto& [id, settings] : account_map_) {
        const auto name = settings.find(keys::kAccountName);
        names[id] = name == settings.end() ? wxString() : name->second;
    }
}

AccountNameVec AccountList::GetSortedVector(const AccountNameMap& names)
{
    AccountNameVec pairs(names.begin(), names.end());
    // wxString's own comparison is by character code, which is the order the lists show.
    std::stable_sort(pairs.begin(), pairs.end(),
                     [](const AccountNamePair& a, const AccountNamePair& b) { return a.second < b.second; });
    return pairs;
}

} // namespace korta
