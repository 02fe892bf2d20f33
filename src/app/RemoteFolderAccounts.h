// The remote folders opened so far and the account each was opened with, remembered across runs.
#pragma once

#include <vector>

#include <wx/string.h>

#include "net/RemotePathAccount.h"

class vdConfig;


class CRemoteFolderAccounts {
public:
    // Stored pairs read back at start-up, at most this many.
    static constexpr std::size_t kStoredLimit = 50;

    explicit CRemoteFolderAccounts(vdConfig& config);

    void LoadFTPAccountsList();
    void SaveFTPAccountsList();
    void AddFTPAccontToList(const wxString& sFTPPath, const wxString& sFTPAccountId);
    // The position of the pair naming the folder's place (korta::SameRemoteAddress: host letter case aside), or
    // -1; the id is written only when found.
    int FindAccountByPath(const wxString& sFTPPath, wxString& sFTPAccountId) const;

    // Newest first; each path ends with '/' and never holds a password.
    std::vector<stFTPAccountsList> m_lstFTPAccounts;

private:
    vdConfig& m_config;
};
