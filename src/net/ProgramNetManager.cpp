// The program's manager behind one lock: look-ups are short, so holding it while one runs costs nothing next to
// the account list's own lock, and the manager's shutdown waits only for them.
#include "net/ProgramNetManager.h"

#include <memory>
#include <mutex>

#include "net/NetAccounts.h"
#include "net/NetManager.h"
#include "net/RemoteAccountChoice.h"
#include "net/accounts/Account.h"
#include "net/accounts/AccountConnection.h"

namespace vd {

namespace {

std::mutex g_managerLock;
korta::NetManager* g_manager = nullptr;

} // namespace

void SetProgramNetManager(korta::NetManager* manager)
{
    const std::lock_guard<std::mutex> lock(g_managerLock);
    g_manager = manager;
}

bool WithProgramNetManager(const std::function<void(korta::NetManager&)>& use)
{
    const std::lock_guard<std::mutex> lock(g_managerLock);
    if (!g_manager)
        return false;
    use(*g_manager);
    return true;
}

bool ProgramAccountSettings(const wxString& accountId, korta::ConnectionSettings& settings)
{
    std::unique_ptr<korta::AccountFTP> account;
    WithProgramNetManager(
        [&](korta::NetManager& manager) { account.reset(manager.Accounts().GetFTPAccount(accountId)); });
    if (!account)
        return false;
    settings = korta::ConnectionSettingsFor(*account);
    return true;
}

wxString ProgramAccountFor(const wxString& url)
{
    wxString id;
    WithProgramNetManager([&](korta::NetManager& manager) { id = TryToGetRemoteAccount(manager.Accounts(), url); });
    return id;
}

} // namespace vd
