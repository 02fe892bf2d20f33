// Remote search folders through the remote operations.
#include "duplicates/FDRemoteSource.h"

#include <wx/filename.h>

#include "duplicates/FDUtils.h"
#include "foundation/paths/RemotePath.h"
#include "net/RemoteOperations.h"

// The remembered list is held by reference, so it must outlive this object; the accounts and the
// folder name become members of its own.
FDRemoteSource::FDRemoteSource(FTPAccountsList& remembered, std::vector<RemoteAccountAddress> accounts,
                               wxString tempFolder)
    : m_remembered(remembered), m_accounts(std::move(accounts)), m_sTempFolder(std::move(tempFolder))
{
}

wxString FDRemoteSource::AccountOf(const wxString& address)
{
    wxString id;
    // Prefix mode lets one remembered folder answer for the files and subfolders below it, not
    // just for its own address.
    if (vdxFDUtils::FindAccountByPath(m_remembered, address, id, true))
        return id;
    return vdxRemoteSearch::GetFTPAccountByPath(m_remembered, address, m_accounts);
}

// Entries are appended, so whatever the caller's vector already holds stays; a failed request adds
// nothing.
bool FDRemoteSource::List(const wxString& folderAddress, std::vector<Entry>& entries)
{
    vd::RemoteFolderRequest request;
    request.recursive = false;
    FileItemList items;
    if (!vd::GetRemoteOperations().FetchFolder(0, AccountOf(folderAddress), folderAddress, request, items, m_sError))
        return false;
    // The scheme and server the listed entries' own paths go after.
    const std::size_t scheme = folderAddress.find("://");
    const wxString server = scheme == wxString::npos
                                ? wxString()
                                : folderAddress.Left(korta_util::RemoteAuthorityEnd(folderAddress, scheme + 3));
    for (const korta::FileItem& item : items) {
        const bool folder = item.type == korta::FileItemType::Directory;
        if (!folder && item.type != korta::FileItemType::File)
            continue; // links and the like are never followed
        Entry e;
        e.name = item.name;
        e.folder = folder;
        // A negative size becomes 0; cast directly, -1 would turn into the largest 64-bit number.
        e.size = item.size > 0 ? static_cast<std::uint64_t>(item.size) : 0;
        e.modified = item.dateTime;
        e.permissions = item.permissions > 0 ? static_cast<std::uint32_t>(item.permissions) : 0;
        if (!server.empty() && !item.address.empty())
            e.address = server + item.address;
        entries.push_back(std::move(e));
    }
    return true;
}

// The count goes up even when the folder can't be made, so a number is not used again. The name is
// appended after formatting, because a "%" in it would otherwise be read as a format code.
bool FDRemoteSource::MakeCopyFolder(const wxString& name, wxString& localFolder)
{
    // One folder per download, so that two downloads never share a copy.
    localFolder = vdxRemoteSearch::LocalCopyOfFolder(m_sTempFolder, wxString::Format("%u_", m_uiDownloads++) + name);
    if (!wxFileName::Mkdir(localFolder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL)) {
        m_sError = _("The folder for the remote copies could not be made.");
        return false;
    }
    return true;
}

bool FDRemoteSource::FetchFile(const wxString& fileAddress, wxString& localFile)
{
    wxString folder;
    if (!MakeCopyFolder("file", folder))
        return false;
    wxString fetched;
    if (!vd::GetRemoteOperations().FileOpen(AccountOf(fileAddress), fileAddress, vd::RemoteOperations::kFetchFile,
                                            folder + "/copy", wxString(), wxString(), fetched)) {
        // FileOpen takes no error argument, unlike FetchFolder, so the reason is picked up
        // separately.
        m_sError = vd::FailedRequestReason();
        return false;
    }
    localFile = fetched;
    return true;
}

bool FDRemoteSource::Download(const wxString& folderAddress, bool subfolders, wxString& localFolder)
{
    // Named after the address without any password it holds: the name stands on disk.
    wxString name = korta_util::RemovePasswordFromRemotePath(folderAddress);
    for (const wxChar c : {wxChar('/'), wxChar(':'), wxChar('@')})
        name.Replace(wxString(c), "_");
    if (!MakeCopyFolder(name, localFolder))
        return false;
    vd::RemoteFolderRequest request;
    request.localFolder = localFolder;
    request.recursive = subfolders;
    FileItemList items;
    // The request uses the full address, not the cleaned name; the listed items are dropped, as
    // the caller gets only the folder.
    return vd::GetRemoteOperations().FetchFolder(0, AccountOf(folderAddress), folderAddress, request, items,
                                                 m_sError);
}
