// Remembered remote folders: which account each was opened with, stored as "path<TAB>account id".
#include "app/RemoteFolderAccounts.h"

#include <algorithm>

#include "config/Config.h"
#include "foundation/paths/PathHelpers.h"
#include "foundation/paths/RemotePath.h"
#include "net/RemotePathHelpers.h"

namespace {

// The key of a remote folder: a trailing '/' and no password.
wxString FolderKey(const wxString& sFTPPath)
{
    return korta_util::AddRemoveSlashes(korta_util::RemovePasswordFromRemotePath(sFTPPath), 1, 0);
}

} // namespace

CRemoteFolderAccounts::CRemoteFolderAccounts(vdConfig& config) : m_config(config) {}

int CRemoteFolderAccounts::FindAccountByPath(const wxString& sFTPPath, wxString& sFTPAccountId) const
{
    const wxString key = FolderKey(sFTPPath);
    int found = -1;
    for (std::size_t i = 0; i < m_lstFTPAccounts.size(); ++i)
        if (korta::SameRemoteAddress(m_lstFTPAccounts[i].sFTPPath, key))
            found = static_cast<int>(i);
    if (found >= 0)
        sFTPAccountId = m_lstFTPAccounts[found].sFTPAccountId;
    return found;
}

void CRemoteFolderAccounts::AddFTPAccontToList(const wxString& sFTPPath, const wxString& sFTPAccountId)
{
    if (sFTPPath.empty() || sFTPAccountId.empty())
        return;
    const wxString key = FolderKey(sFTPPath);
    const auto sameAddress = [&](const stFTPAccountsList& pair) {
        return korta::SameRemoteAddress(pair.sFTPPath, key);
    };
    const auto held = std::find_if(m_lstFTPAccounts.begin(), m_lstFTPAccounts.end(), sameAddress);
    if (held != m_lstFTPAccounts.end()) {
        if (held->sFTPAccountId == sFTPAccountId)
            return;
        m_lstFTPAccounts.erase(held);
    }
    m_lstFTPAccounts.insert(m_lstFTPAccounts.begin(), {key, sFTPAccountId});
}

void CRemoteFolderAccounts::LoadFTPAccountsList()
{
    m_lstFTPAccounts.clear();
    const wxArrayString stored = m_config.FTPAccountsList();
    const std::size_t count = std::min<std::size_t>(stored.size(), kStoredLimit);
    // Each pair goes to the head, so the stored list is read from its oldest kept item: the list keeps its
    // newest-first order across runs and the limit always drops the oldest pairs.
    for (std::size_t i = count; i-- > 0;) {
        const wxString& item = stored[i];
        const int tab = item.Find('\t');
        if (tab <= 0 || tab == static_cast<int>(item.length()) - 1)
            continue;
        AddFTPAccontToList(item.Left(tab), item.Mid(tab + 1));
    }
}

void CRemoteFolderAccounts::SaveFTPAccountsList()
{
    if (m_lstFTPAccounts.empty())
        return;
    wxArrayString items;
    for (const stFTPAccountsList& pair : m_lstFTPAccounts)
        items.Add(pair.sFTPPath + "\t" + pair.sFTPAccountId);
    m_config.SetFTPAccountsList(items);
    m_config.Flush();
}
