// Account resolution of session URLs: the exact-server match, the chooser and the run's remembered picks.
#include "net/RemoteAccountChoice.h"

#include <wx/uri.h>

#include "foundation/paths/RemotePath.h"
#include "net/NetAccounts.h"

namespace vd {

wxString RemoteServerKey(const wxString& url)
{
    const wxURI uri(korta_util::WithUserInfoSlashesEscaped(url));
    if (!uri.HasScheme() || !uri.HasServer() || uri.GetServer().empty())
        return {};
    wxString key = uri.GetScheme() + "://" + uri.GetServer();
    if (uri.HasPort() && !uri.GetPort().empty())
        key += ":" + uri.GetPort();
    return key;
}

wxString TryToGetRemoteAccount(const korta::NetAccounts& accounts, const wxString& url)
{
    if (url.empty())
        return {};
    korta::NetAccounts::AccountPairs matches;
    accounts.GetAccountsMatchingURL(url, matches);
    return matches.empty() ? wxString() : matches.front().first;
}

bool FindRemoteAccount(const korta::NetAccounts& accounts, const wxString& path, wxString& account,
                       RemoteAccountChoices& choices, const RemoteAccountChooser& chooser, bool& cancelled)
{
    if (!account.empty())
        return true;
    const wxString key = RemoteServerKey(path);
    if (key.empty())
        return false;
    for (const auto& [server, id] : choices)
        if (server.IsSameAs(key, false)) {
            account = id;
            return true;
        }
    korta::NetAccounts::AccountPairs matches;
    accounts.GetAccountsMatchingURL(key, matches);
    if (matches.empty())
        return false;
    if (matches.size() == 1) {
        account = matches.front().first;
        choices.emplace_back(key, account);
        return true;
    }
    wxString picked;
    if (!chooser || !chooser(key, matches, picked)) {
        cancelled = true;
        return false;
    }
    if (picked.empty())
        return false;
    account = picked;
    choices.emplace_back(key, account);
    return true;
}

bool FindRemoteAccounts(const korta::NetAccounts& accounts, const wxString (&paths)[3], wxString (&ids)[3],
                        const RemoteAccountChooser& chooser)
{
    RemoteAccountChoices choices;
    bool any = false;
    for (int i = 0; i < 3; ++i) {
        if (paths[i].empty())
            continue;
        any = true;
        bool cancelled = false;
        FindRemoteAccount(accounts, paths[i], ids[i], choices, chooser, cancelled);
        if (cancelled)
            return false;
    }
    return any;
}

} // namespace vd
