// Remote search paths, their accounts, and remote files as found files.
#include "duplicates/FDRemotePaths.h"

#include <algorithm>
#include <memory>

#include "config/Config.h"
#include "duplicates/DuplicateCriteria.h"
#include "duplicates/FDUtils.h"
#include "foundation/paths/PathHelpers.h"
#include "foundation/paths/RemotePath.h"
#include "net/NetAccounts.h"
#include "net/RemotePathHelpers.h"
#include "net/accounts/Account.h"

namespace {

// Both AddFTPAccontToList and FindAccountByPath pass their path through this, so the two sides
// compare the same form; GetFTPAccountByPath stores its path without it.
wxString WithSlash(const wxString& sPath) { return korta_util::AddRemoveSlashes(sPath, 1, 0); }

// The folder part of an address: what follows its third "/".
wxString FolderPart(const wxString& sPath)
{
    std::size_t pos = 0;
    for (int slash = 0; slash < 3; ++slash) {
        pos = sPath.find('/', pos);
        if (pos == wxString::npos)
            return wxString();
        ++pos;
    }
    return sPath.Mid(pos);
}

} // namespace

namespace vdxRemoteSearch {

std::vector<RemoteAccountAddress> AccountAddresses(const korta::NetAccounts& accounts)
{
    std::vector<RemoteAccountAddress> addresses;
    const korta::AccountList list = accounts.GetAccountList();
    for (auto it = list.Begin(); it != list.End(); ++it) {
        // The returned object is owned here and freed at the end of each turn. It serves only as a
        // test: an id that yields no object is left out of the result.
        const std::unique_ptr<korta::AccountFTP> account(accounts.GetFTPAccount(it->first));
        if (account)
            addresses.push_back({it->first, accounts.GetAccountName(it->first), accounts.BuildURL(it->first, "", false)});
    }
    return addresses;
}

wxArrayString StoredFTPAccountsList(const FTPAccountsList& list)
{
    wxArrayString items;
    for (const stFTPAccountsList& entry : list)
        items.Add(entry.sFTPPath + "\t" + entry.sFTPAccountId);
    return items;
}



wxString GetFTPAccountByPath(FTPAccountsList& list, const wxString& sPath,
                             std::vector<RemoteAccountAddress> accounts)
{
    if (sPath.empty())
        return wxString();
    // The vector is taken by value, so sorting leaves the caller's order alone. Ids compare as
    // text ("10" comes before "9"), and the order decides which account wins when several base
    // addresses hold the path.
    std::sort(accounts.begin(), accounts.end(),
              [](const RemoteAccountAddress& a, const RemoteAccountAddress& b) { return a.id < b.id; });
    for (const RemoteAccountAddress& account : accounts) {
        if (account.baseAddress.empty() || !korta::RemoteAddressWithin(sPath, account.baseAddress))
            continue;
        // Added without looking for an entry of the same path, unlike in AddFTPAccontToList, so
        // calling this directly can hold a path twice.
        list.push_front(stFTPAccountsList{sPath, account.id});
        return account.id;
    }
    return wxString();
}

wxString GetFTPAccountName(FTPAccountsList& list, const wxString& sPath, wxString& sDisplayPath, bool bPrefix,
                           const std::vector<RemoteAccountAddress>& accounts)
{
    if (sPath.empty() || accounts.empty())
        return wxString();
    wxString id;
    // The remembered list is asked first; servers are compared only when it knows no account, and
    // a match found that way is remembered for the next call.
    vdxFDUtils::FindAccountByPath(list, sPath, id, bPrefix);
    if (id.empty())
        id = GetFTPAccountByPath(list, sPath, accounts);
    for (const RemoteAccountAddress& account : accounts) {
        // A remembered id that is not among the given accounts matches nothing here; the result is
        // then empty and sDisplayPath keeps the caller's value.
        if (account.id != id || id.empty())
            continue;
        sDisplayPath = account.name + FolderPart(sPath);
        return account.name;
    }
    return wxString();
}

wxString GetRemotePath(const wxString& sAddress)
{
    std::size_t pos = 0;
    for (int part = 0; part < 3; ++part) {
        const std::size_t slash = sAddress.find('/', pos);
        if (slash == wxString::npos)
            break;
        pos = slash + 1;
    }
    return sAddress.Mid(pos);
}


stDupFileData RemoteFoundFile(const wxString& sFolderAddress, const wxString& sName, std::uint64_t ullSize,
                              const wxDateTime& modified, std::uint32_t uiPermissions)
{
    stDupFileData f;
    // Plain joining, so the folder address must already end in "/". sFileAddress is not set here;
    // while it is empty, AddressOfFound falls back to this path.
    f.sFilePath = sFolderAddress + sName;
    f.sFileName = sName;
    f.ullFileSize = ullSize;
    // No creation time is passed in, so every remote file gets the same fixed one, time zero.
    f.dtDateCreationTime = wxDateTime(static_cast<time_t>(0));
    f.dtDateModificationTime = modified;
    f.sFileAttributes = "---------";
    f.uiFilePermissions = uiPermissions;
    return f;
}

wxString AddressOfFound(const stDupFileData& f) { return f.sFileAddress.empty() ? f.sFilePath : f.sFileAddress; }

wxString ComparedAddress(const stDupFileData& f)
{
    // The session reads its address's escapes: the shown text names the file only when reading it so changes
    // nothing ("100%.txt" holds no escape, while "a%41.txt" would read as "aA.txt").
    const std::size_t scheme = f.sFilePath.find("://");
    if (scheme == wxString::npos)
        return AddressOfFound(f);
    // Only the part from the end of the authority on is tested, so a "%" before it has no say in
    // the choice.
    const wxString path = f.sFilePath.Mid(korta_util::RemoteAuthorityEnd(f.sFilePath, scheme + 3));
    return korta::UnescapeRemotePath(path) == path ? f.sFilePath : AddressOfFound(f);
}

// Compares the exact text, with no evening out of slashes, escapes or capitals as in the account
// lookups.
int FindRemoteItemByName(const std::vector<stDupFileData>& rows, const wxString& sPath)
{
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].sFilePath == sPath)
            return static_cast<int>(i);
    return -1;
}

wxString LocalCopyOfFolder(const wxString& sTempFolder, const wxString& sAccountName)
{
    wxString name = sAccountName;
    // A "/" in the name would otherwise start a further folder level: "Work/NAS" becomes
    // "Work_NAS".
    name.Replace("/", "_");
    return sTempFolder + name;
}

wxString LocalCopyOfFile(const wxString& sTempFolder, const wxString& sAccountName, const wxString& sRemoteFolder,
                         const wxString& sFileName)
{
    // The folder's first part: between its second character and the next "/".
    const wxString rest = sRemoteFolder.Mid(1);
    const std::size_t slash = rest.find('/');
    // With account "Work", folder "/data/photos" and file "a.txt", the copy lies at
    // "Work_data//data/photos/a.txt" below the temporary folder; the doubled slash counts as one
    // in a POSIX path.
    wxString account = sAccountName + "/" + (slash == wxString::npos ? rest : rest.Left(slash));
    account.Replace("/", "_");
    return sTempFolder + account + "/" + sRemoteFolder + "/" + sFileName;
}

} // namespace vdxRemoteSearch

void vdxFDUtils::LoadFTPAccountsList(FTPAccountsList& list, const wxArrayString& items)
{
    list.clear();
    // The limit counts items read, so malformed ones skipped below use it up too.
    const std::size_t count = std::min<std::size_t>(items.size(), vdxRemoteSearch::kMostStoredPaths);
    for (std::size_t i = 0; i < count; ++i) {
        const wxString& item = items[i];
        const std::size_t tab = item.find('\t');
        // Drops an item without a tab, with an empty path or with an empty id. The split is at the
        // first tab, so a stored path must not contain one.
        if (tab == wxString::npos || tab == 0 || tab + 1 >= item.length())
            continue;
        AddFTPAccontToList(list, item.Left(tab), item.Mid(tab + 1));
    }
}

void vdxFDUtils::LoadFTPAccountsList(FTPAccountsList& list)
{
    LoadFTPAccountsList(list, vdConfig::Instance()->FDFTPAccountsList());
}

void vdxFDUtils::SaveFTPAccountsList(const FTPAccountsList& list)
{
    // An empty list leaves the stored one as it was, so emptying the list in memory does not clear
    // the setting.
    if (list.empty())
        return;
    vdConfig* cfg = vdConfig::Instance();
    cfg->SetFDFTPAccountsList(vdxRemoteSearch::StoredFTPAccountsList(list));
    cfg->Flush();
}

void vdxFDUtils::AddFTPAccontToList(FTPAccountsList& list, const wxString& sPath, const wxString& sAccountId)
{
    if (sPath.empty() || sAccountId.empty())
        return;
    const wxString path = WithSlash(sPath);
    // Searched from the tail, so this meets the same entry that FindAccountByPath returns for an
    // exact match.
    const auto it = std::find_if(list.rbegin(), list.rend(), [&](const stFTPAccountsList& e) {
        return korta::SameRemoteAddress(e.sFTPPath, path);
    });
    if (it != list.rend()) {
        // The same pair again changes nothing, not even the entry's place in the list.
        if (it->sFTPAccountId == sAccountId)
            return;
        // A reverse iterator's base() lies one element past the one it refers to; stepping once
        // more first gives the forward iterator of the entry itself.
        list.erase(std::next(it).base());
    }
    list.push_front(stFTPAccountsList{path, sAccountId});
}

// The result points into the list: a push to the front leaves it valid, an erase such as the one
// in AddFTPAccontToList may not. When nothing matches it is null and sAccountId is untouched.
const stFTPAccountsList* vdxFDUtils::FindAccountByPath(const FTPAccountsList& list, const wxString& sPath,
                                                      wxString& sAccountId, bool bPrefix)
{
    // Compared as the places they name: one path may come typed as text and another escaped ("caf%C3%A9"), and
    // a host typed in capitals is the same host.
    const wxString path = WithSlash(sPath);
    const stFTPAccountsList* found = nullptr;
    for (const stFTPAccountsList& entry : list)
        if (bPrefix ? korta::RemoteAddressWithin(path, entry.sFTPPath) : korta::SameRemoteAddress(path, entry.sFTPPath))
            found = &entry;
    if (found)
        sAccountId = found->sFTPAccountId;
    return found;
}

// True means the file is kept. Only the name given is looked at for a leading dot, so a hidden
// parent folder does not count here.
bool vdxFDUtils::ApplyIgnoreOptionsForFTP(const vdxDuplicateCriteria& criteria, const wxString& sName,
                                          std::uint64_t ullSize)
{
    if (criteria.m_bIgnoreZeroByte && ullSize == 0)
        return false;
    return !(criteria.m_bIgnoreHiddenFiles && sName.StartsWith("."));
}
