// The manager's account list: loading, saving, switching stores, and finding the account a URL means.
#include "net/NetAccounts.h"

#include <cerrno>

#include <wx/intl.h>
#include <wx/uri.h>

#include "foundation/paths/RemotePath.h"
#include "foundation/services/Prompt.h"
#include "net/RemotePathHelpers.h"
#include "net/accounts/AccountStore.h"
#include "foundation/text/SystemError.h"

namespace korta {

namespace {

// Gives the factory's raw pointer an owner. It can be null, so callers test the result before use.
std::unique_ptr<AccountStore> MakeStore(const wxString& descriptor)
{
    return std::unique_ptr<AccountStore>(AccountStoreFactory(descriptor));
}

// Uses find, so a missing key reads as an empty string and adds nothing to the settings.
wxString Setting(const AccountData& settings, const wchar_t* key)
{
    const auto it = settings.find(key);
    return it == settings.end() ? wxString() : it->second;
}

bool IsFtpFamily(AccountType type)
{
    return type == AccountTypeFTP || type == AccountTypeFTPS || type == AccountTypeSFTP;
}

} // namespace

NetAccounts::NetAccounts(const wxString& descriptor) : descriptor_(descriptor) {}

wxString NetAccounts::GetAccountStoreDescriptor() const
{
    const std::lock_guard<std::recursive_mutex> lock(mutex_);
    return descriptor_;
}

// The lock covers only the swap, so a slow read holds up no other thread unless the caller already
// has the lock, as ChangeAccountStore does. Without a store the old list stays and the result is
// false.
bool NetAccounts::LoadAccounts()
{
    const std::unique_ptr<AccountStore> store = MakeStore(GetAccountStoreDescriptor());
    if (!store)
        return false;
    // Read aside and swapped in whole: a reader on another thread sees the old list or the new one.
    auto loaded = std::make_unique<AccountList>();
    const bool read = store->Load(*loaded);
    const std::lock_guard<std::recursive_mutex> lock(mutex_);
    accountList_ = std::move(loaded);
    return read;
}

// False means no list or no change to save, no store for the descriptor, or a failed write; only
// the failed write fills `failure`. The lock is held through the write, so the list cannot change
// halfway.
bool NetAccounts::SaveAccounts(wxString* failure)
{
    const std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (!accountList_ || !accountList_->IsModified())
        return false;
    const std::unique_ptr<AccountStore> store = MakeStore(descriptor_);
    if (!store)
        return false;
    // Cleared so an error left by an earlier call is not reported as this save's; a failure that
    // sets no errno is reported as EIO.
    errno = 0;
    const bool saved = store->Save(*accountList_);
    unkeptSecret_ = saved ? store->UnkeptSecret() : wxString();
    unkeptReason_ = saved ? store->UnkeptReason() : wxString();
    if (saved)
        return true;
    if (failure)
        *failure = AccountStoreFile(descriptor_) + ": " + korta_util::SystemErrorText(errno ? errno : EIO);
    return false;
}

// Gives the warning once per manager: later saves return an empty text, as does a call that saved
// nothing. The mutex is recursive, so SaveAccounts can lock it again, and the unkept fields read
// here belong to that very save.
wxString NetAccounts::SaveAppliedAccounts()
{
    const std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (!SaveAccounts() || unkeptSecret_.empty() || toldPasswordsUnkept_)
        return {};
    toldPasswordsUnkept_ = true;
    const wxString which = unkeptSecret_ == keys::kProxyPassword ? _("The proxy password") : _("The password");
    return wxString::Format(_("%s could not be saved in the keyring (Secret Service): %s. It is kept until the "
                              "program ends and asked for again at its next start."),
                            which, unkeptReason_);
}

void NetAccounts::TellSaveWarning(const wxString& warning)
{
    if (!warning.empty())
        vd::GetPrompt().MessageBox(warning.ToStdWstring(), _("Password not saved").ToStdWstring(),
                                   wxOK | wxICON_WARNING);
}

// The box outside the lock: it waits for the user, and other threads read the list meanwhile.
void NetAccounts::RequestSaveAccounts() { TellSaveWarning(SaveAppliedAccounts()); }

// A loaded or set list counts even when it holds no accounts.
bool NetAccounts::HasAccountList() const
{
    const std::lock_guard<std::recursive_mutex> lock(mutex_);
    return accountList_ != nullptr;
}

// Returns a copy, so the caller can walk it without the lock.
AccountList NetAccounts::GetAccountList() const
{
    const std::lock_guard<std::recursive_mutex> lock(mutex_);
    return accountList_ ? *accountList_ : AccountList();
}

void NetAccounts::SetAccountList(const AccountList& list)
{
    const std::lock_guard<std::recursive_mutex> lock(mutex_);
    SetAccountListQuietly(list);
    // Built after the replacement, so the event carries the new list; the sink then owns the
    // event.
    auto data = std::make_unique<AccountEventData>(AccountEventData::kListReplaced);
    data->SetAccountList(*accountList_);
    // Delivered while the lock is held: the registrants never see the list change under them.
    if (sink_)
        sink_(std::move(data));
}

void NetAccounts::SetAccountListQuietly(const AccountList& list)
{
    const std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (accountList_)
        *accountList_ = list;
    else
        accountList_ = std::make_unique<AccountList>(list);
}

// Edits a copy and hands it to Update. The id is written into the settings because Update receives
// nothing else to tell the account by. An unknown id changes nothing, and no event is sent.
void NetAccounts::ApplySettingChange(const wxString& accountId, const wxString& key, const wxString& value)
{
    const std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (!accountList_)
        return;
    AccountData* settings = accountList_->GetAccountDataPtr(accountId);
    if (!settings)
        return;
    AccountData changed = *settings;
    changed[key] = value;
    changed[keys::kAccountId] = accountId;
    accountList_->Update(changed);
}

// Reads into a temporary list, so the manager's own list is untouched. A store that cannot be made
// or read counts as having no accounts.
bool NetAccounts::CheckAccountStoreForAccounts(const wxString& descriptor) const
{
    const std::unique_ptr<AccountStore> store = MakeStore(descriptor);
    if (!store)
        return false;
    AccountList list;
    return store->Load(list) && !list.Empty();
}

// Works from store to store, not on the list in memory. On an id both have, the target's settings
// win: source A, B and target B, C give A, B, C with the target's B.
void NetAccounts::MergeAccountStores(const wxString& source, const wxString& target) const
{
    AccountList from;
    AccountList into;
    if (const std::unique_ptr<AccountStore> store = MakeStore(source))
        store->Load(from);
    if (const std::unique_ptr<AccountStore> store = MakeStore(target))
        store->Load(into);
    if (from.Empty())
        return;
    for (auto it = from.Begin(); it != from.End(); ++it)
        if (!into.Find(it->first)) {
            AccountData settings = it->second;
            settings[keys::kAccountId] = it->first;
            into.Insert(settings);
        }
    if (const std::unique_ptr<AccountStore> store = MakeStore(target))
        store->Save(into);
}

// Yes copies the accounts across and switches, No switches without copying, and Cancel leaves
// everything as it was. With no question handler set, a current store that has accounts counts as
// Cancel; one without accounts is left without asking.
bool NetAccounts::ChangeAccountStore(const wxString& descriptor)
{
    if (descriptor == GetAccountStoreDescriptor())
        return false;
    {
        const std::lock_guard<std::recursive_mutex> lock(mutex_);
        // Pending changes go out first, because the check and the merge below read the current
        // store and not the list in memory.
        SaveAccounts();
    }
    const wxString current = GetAccountStoreDescriptor();
    const bool currentHas = CheckAccountStoreForAccounts(current);
    const bool newHas = CheckAccountStoreForAccounts(descriptor);
    if (currentHas) {
        const wxString message =
            newHas ? wxString(_("You are changing the accounts file to an existing file.")) + "\n\n" +
                         _("Do you want to merge accounts?")
                   : wxString(_("You are changing the accounts file to an empty file.")) + "\n\n" +
                         _("Do you want to copy accounts to the empty file?");
        // Asked without the lock: the question runs a modal loop.
        const StoreSwitchAnswer answer =
            question_ ? question_(_("Changing accounts location"), message) : StoreSwitchAnswer::Cancel;
        if (answer == StoreSwitchAnswer::Cancel)
            return false;
        if (answer == StoreSwitchAnswer::Yes)
            MergeAccountStores(current, descriptor);
    }
    // One lock spans both steps, so no other thread sees the new descriptor with the old list.
    const std::lock_guard<std::recursive_mutex> lock(mutex_);
    descriptor_ = descriptor;
    LoadAccounts();
    return false;
}

// Compares protocol, host, port and user in turn; `anyUser` relaxes only the user test, and only
// for a URL that names none.
bool NetAccounts::UrlMatches(const wxString& url, bool anyUser, const wxString& id,
                             const AccountData& settings) const
{
    const bool sftpUrl = url.StartsWith("sftp://");
    const bool sftpAccount = Setting(settings, keys::kAccountType) == "AccountTypeSFTP";
    if (sftpUrl != sftpAccount)
        return false;
    const wxURI uri(korta_util::WithUserInfoSlashesEscaped(url));
    // Exact host and port: a part of another server's name, or another port of the same one, is another server.
    const wxString host = uri.GetServer();
    if (host.empty() || !Setting(settings, keys::kServerAddress).IsSameAs(host, false))
        return false;
    int port = sftpUrl ? 22 : 21;
    if (uri.HasPort())
        ReadLeadingInt(uri.GetPort(), port);
    if (AccountFTP(id, settings).GetPort() != port)
        return false;
    // User names travel escaped, so one holding "@" or ":" cannot be read as part of the host.
    const wxString userInfo = uri.GetUserInfo();
    // Split at the first ":" before unescaping, so "a%3Ab:pw" gives the user "a:b" and not "a".
    const wxString user = UnescapeURL(userInfo.BeforeFirst(':'));
    if (anyUser && user.empty())
        return true;
    // With `anyUser` false, a URL without a user matches only an account whose user name is empty
    // or not set.
    return Setting(settings, keys::kUserName) == user;
}

// Appends to `matches` without clearing it, and takes accounts of every user when the URL names
// none.
void NetAccounts::GetAccountsMatchingURL(const wxString& url, AccountPairs& matches) const
{
    const std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (!accountList_)
        return;
    for (auto it = accountList_->Begin(); it != accountList_->End(); ++it)
        if (UrlMatches(url, true, it->first, it->second))
            matches.emplace_back(it->first, Setting(it->second, keys::kAccountName));
}

// The user must match here; when several accounts fit, the first in the list's order is returned.
AccountUID NetAccounts::GetAccountIdFromURL(const wxString& url) const
{
    const std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (!accountList_)
        return {};
    for (auto it = accountList_->Begin(); it != accountList_->End(); ++it)
        if (UrlMatches(url, false, it->first, it->second))
            return it->first;
    return {};
}

// The name must match exactly, case included. Of accounts sharing a name, the first in the sorted
// order wins; `accountId` is left alone when none is found.
bool NetAccounts::GetMatchingAccountID(const wxString& accountName, wxString& accountId) const
{
    const std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (!accountList_)
        return false;
    AccountNameMap names;
    accountList_->GetAccountNameMap(names);
    for (const AccountNamePair& pair : AccountList::GetSortedVector(names))
        if (pair.second == accountName) {
            accountId = pair.first;
            return true;
        }
    return false;
}

bool NetAccounts::BuildURLForAccountName(const wxString& accountName, const wxString& folder, wxString fileName,
                                         wxString& url) const
{
    wxString id;
    if (!GetMatchingAccountID(accountName, id))
        return false;
    wxString path = folder;
    // Adds a slash only where one is missing: "/a" and "/a/" with "b.txt" both give "/a/b.txt".
    if (!folder.empty() && !fileName.empty() && !folder.EndsWith("/"))
        path += '/';
    path += fileName;
    // The path is a folder only when a folder was given and no file name.
    url = BuildURL(id, path, fileName.empty() && !folder.empty());
    return true;
}

wxString NetAccounts::GetAccountName(const wxString& accountId) const
{
    const std::lock_guard<std::recursive_mutex> lock(mutex_);
    const AccountData* settings = accountList_ ? accountList_->GetAccountDataPtr(accountId) : nullptr;
    return settings ? Setting(*settings, keys::kAccountName) : wxString();
}

// The caller owns the result; null when no list is loaded.
std::unique_ptr<Account> NetAccounts::GetAccount(const wxString& accountId) const
{
    const std::lock_guard<std::recursive_mutex> lock(mutex_);
    return std::unique_ptr<Account>(accountList_ ? accountList_->GetAccount(accountId) : nullptr);
}

// The caller must delete the returned pointer, as BuildURL does by wrapping it. Null when the
// account is not found or is of another type.
AccountFTP* NetAccounts::GetFTPAccount(const wxString& accountId) const
{
    std::unique_ptr<Account> account = GetAccount(accountId);
    auto* ftp = dynamic_cast<AccountFTP*>(account.get());
    if (!ftp || !IsFtpFamily(ftp->GetAccountType()))
        return nullptr;
    // Ownership is given up only after the type checks, so a rejected account is freed on the
    // early return.
    account.release();
    return ftp;
}

wxString NetAccounts::BuildURL(const wxString& accountId, const wxString& remotePath, bool isFolder) const
{
    const std::unique_ptr<AccountFTP> account(GetFTPAccount(accountId));
    if (!account)
        return {};
    // Qualified because the member of the same name would otherwise hide the free function.
    return korta::BuildURL(*account, account->GetHostName(), account->GetPort(), remotePath, isFolder);
}

} // namespace korta
