// The remote side of find duplicates that needs no window: the remembered remote search paths with the accounts
// that serve them (kept and looked up by vdxFDUtils), how a path's account is found by its server's address,
// and the paths and records of remote files.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include <wx/arrstr.h>
#include <wx/string.h>

#include "duplicates/DupFileData.h"
#include "net/RemotePathAccount.h"

class vdxDuplicateCriteria;

namespace korta {
class NetAccounts;
}

using VD_FTP_ACCOUNTS_LIST = stFTPAccountsList;
// Newest at the front; one path may be held more than once.
using FTPAccountsList = std::deque<stFTPAccountsList>;

// An account as far as finding it by server address goes.
struct RemoteAccountAddress {
    wxString id;
    wxString name;
    wxString baseAddress; // "ftp://server:port" or "sftp://server:port"; empty for accounts of other kinds
};

namespace vdxRemoteSearch {

// Stored items beyond this many are not read back.
constexpr std::size_t kMostStoredPaths = 50;

// The FTP, FTPS and SFTP accounts among the given ones, each with the address of its server.
std::vector<RemoteAccountAddress> AccountAddresses(const korta::NetAccounts& accounts);

// The list as stored items ("path<TAB>account id"), head first.
wxArrayString StoredFTPAccountsList(const FTPAccountsList& list);

// The first account, by ascending id, whose base address holds the path (korta::RemoteAddressWithin); the pair
// (path as given, id) then goes to the head of the list. Empty for an empty path or when none fits.
wxString GetFTPAccountByPath(FTPAccountsList& list, const wxString& sPath,
                             std::vector<RemoteAccountAddress> accounts);
// The account of a path (from the list, else by server address) and, in sDisplayPath, its name followed by the
// path's folder part; empty when there is none.
wxString GetFTPAccountName(FTPAccountsList& list, const wxString& sPath, wxString& sDisplayPath, bool bPrefix,
                           const std::vector<RemoteAccountAddress>& accounts);

// What follows the scheme, the host and the next "/" of an address: ftp://host:21/data/ gives data/.
wxString GetRemotePath(const wxString& sAddress);
// A listed remote file as a found file: its folder's address (ending in "/") joined with its name.
stDupFileData RemoteFoundFile(const wxString& sFolderAddress, const wxString& sName, std::uint64_t ullSize,
                              const wxDateTime& modified, std::uint32_t uiPermissions);
// The address requests about a found remote file go by: its own (stDupFileData::sFileAddress) when its listing
// gave one, since two paths can read alike; else its path.
wxString AddressOfFound(const stDupFileData& f);
// The address a compare of a found remote file opens, which also names its session: its shown path, text that
// names it alone, when that text read as an address is still itself; else (an escape, or a name's own "%" that
// would read as one) its own address, which names its bytes.
wxString ComparedAddress(const stDupFileData& f);
// The first index whose record has exactly that path; -1 when none.
int FindRemoteItemByName(const std::vector<stDupFileData>& rows, const wxString& sPath);

// Where a remote search folder is downloaded for comparing contents, below the window's temporary folder
// (ending in "/"); and where a found remote file is downloaded to be opened.
wxString LocalCopyOfFolder(const wxString& sTempFolder, const wxString& sAccountName);
wxString LocalCopyOfFile(const wxString& sTempFolder, const wxString& sAccountName, const wxString& sRemoteFolder,
                         const wxString& sFileName);

} // namespace vdxRemoteSearch
