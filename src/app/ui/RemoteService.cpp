// The remote service: accounts from their store, connection settings and passwords for the bridge's workers.
#include "app/ui/RemoteService.h"

#include <wx/app.h>
#include <wx/utils.h>

#include "app/RemoteAccountsLocation.h"
#include "net/CredentialCache.h"
#include "net/NetAccounts.h"
#include "net/RemoteAccountChoice.h"
#include "net/RemoteBridge.h"
#include "net/accounts/Account.h"
#include "net/accounts/AccountConnection.h"
#include "net/ui/PasswordPrompt.h"

namespace vd {

namespace {

constexpr unsigned long kWaitStepMs = 5;

} // namespace

RemoteService::RemoteService(const vdConfig& config)
    : accounts_(std::make_unique<korta::NetAccounts>(CreateAccountStoreDescriptor(config)))
{
    accounts_->LoadAccounts();
    korta::NetAccounts& accounts = *accounts_;
    bridge_ = std::make_unique<RemoteBridge>(
        [&accounts](const wxString& id, korta::ConnectionSettings& settings) {
            std::unique_ptr<korta::AccountFTP> account(accounts.GetFTPAccount(id));
            if (!account)
                return false;
            settings = korta::ConnectionSettingsFor(*account);
            return true;
        },
        [&accounts](const wxString& url) { return TryToGetRemoteAccount(accounts, url); });
    bridge_->SetPasswordAsker([](const korta::PasswordEventData& request) {
        const std::wstring id = request.accountId.ToStdWstring();
        std::wstring known = request.passphrase ? korta::GetFTPCachedKeyPhrase(id) : korta::GetFTPCachedPassword(id);
        if (!known.empty())
            return wxString(known);
        const wxString typed = korta::PasswordOrPassphrasePrompt(wxTheApp->GetTopWindow(), request.passphrase);
        if (!typed.empty()) {
            if (request.passphrase)
                korta::SetFTPCachedKeyPhrase(id, typed.ToStdWstring());
            else
                korta::SetFTPCachedPassword(id, typed.ToStdWstring());
        }
        return typed;
    });
    bridge_->SetWindowWait(&WaitInWindowLoop);
    InstallRemoteBridge(bridge_.get());
}

RemoteService::~RemoteService()
{
    InstallRemoteBridge(nullptr);
    bridge_.reset();
}

void WaitInWindowLoop(const std::function<bool()>& done)
{
    if (!wxTheApp)
        return;
    const wxWindowDisabler noInput;
    const wxBusyCursor busy;
    while (!done()) {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->Yield(true);
        if (!done())
            wxMilliSleep(kWaitStepMs);
    }
}

} // namespace vd
