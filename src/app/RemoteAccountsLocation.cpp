// The account-store descriptor from the remote settings.
#include "app/RemoteAccountsLocation.h"

#include "config/Config.h"
#include "net/NetAccounts.h"
#include "net/accounts/AccountStore.h"

namespace {

constexpr const wchar_t* kAccountsFileName = L"netaccounts";
constexpr const wchar_t* kSharedAccountsFolder = L"FTP Accounts";

} // namespace

wxString CreateAccountStoreDescriptor(const vdConfig& config)
{
    if (config.ShareFTPAccounts())
        return wxString(korta::DESC_SHARED) + korta::DESC_FILE + config.CommonConfigPath(true) +
               kSharedAccountsFolder + "/" + kAccountsFileName;
    if (config.UseExternalFTPAccounts() && !config.FTPAccountsFile().empty())
        return wxString(korta::DESC_FILE) + config.FTPAccountsFile();
    return wxString(korta::DESC_FILE) + config.ConfigPath(true) + kAccountsFileName;
}

bool ChangeAccountStore(const vdConfig& config, korta::NetAccounts& accounts)
{
    const wxString descriptor = CreateAccountStoreDescriptor(config);
    if (descriptor == accounts.GetAccountStoreDescriptor())
        return false;
    return accounts.ChangeAccountStore(descriptor);
}
