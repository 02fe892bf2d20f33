// Which remote account a session's URL means: silently the first that serves the URL's exact server, or, for
// paths the user typed, the user's pick among several, remembered per server for the rest of one run.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include <wx/string.h>

namespace korta {
class NetAccounts;
}

namespace vd {

// (server key, account id) choices of one resolution run.
using RemoteAccountChoices = std::vector<std::pair<wxString, wxString>>;
// Shows the chooser for a server key and its (id, name) candidates: true with the picked id (empty when
// confirmed without a pick), false when cancelled.
using RemoteAccountChooser =
    std::function<bool(const wxString& serverKey, const std::vector<std::pair<wxString, wxString>>& candidates,
                       wxString& picked)>;

// The scheme, "://", the server and, when the URL names one, ":" and the port; empty without scheme or server.
wxString RemoteServerKey(const wxString& url);

// The first account, in id order, of the URL's kind that serves its exact host and port; empty when none does
// or the URL names no server.
wxString TryToGetRemoteAccount(const korta::NetAccounts& accounts, const wxString& url);

// Resolves one path into account (left alone when it already holds an id). A server chosen earlier in
// choices is taken again; several candidates ask chooser. False without an account or when cancelled (then
// cancelled is set).
bool FindRemoteAccount(const korta::NetAccounts& accounts, const wxString& path, wxString& account,
                       RemoteAccountChoices& choices, const RemoteAccountChooser& chooser, bool& cancelled);

// Up to three paths (empty ones skipped) with one set of choices, so that a server is asked about once. False
// when no path was given or the user cancelled; a path without an account keeps an empty id.
bool FindRemoteAccounts(const korta::NetAccounts& accounts, const wxString (&paths)[3], wxString (&ids)[3],
                        const RemoteAccountChooser& chooser);

} // namespace vd
