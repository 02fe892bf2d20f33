// Remote search folders reached through the program's remote operations. A folder's account is the one the
// window remembers for it, else the one whose server address starts it (then remembered too), else whichever
// the operations themselves find for the address. Runs on the search's thread: the window leaves its list of
// remembered paths alone while a search runs.
#pragma once

#include <vector>

#include "duplicates/FDRemotePaths.h"
#include "duplicates/RemoteFolderSource.h"

class FDRemoteSource final : public RemoteFolderSource {
public:
    // Downloads go below tempFolder (ending in "/").
    FDRemoteSource(FTPAccountsList& remembered, std::vector<RemoteAccountAddress> accounts, wxString tempFolder);

    bool List(const wxString& folderAddress, std::vector<Entry>& entries) override;
    bool Download(const wxString& folderAddress, bool subfolders, wxString& localFolder) override;
    bool FetchFile(const wxString& fileAddress, wxString& localFile) override;
    // Why the last request failed.
    const wxString& LastError() const { return m_sError; }

private:
    wxString AccountOf(const wxString& address);
    // A new folder below the temporary one, its name led by a count; false (with the error) when not made.
    bool MakeCopyFolder(const wxString& name, wxString& localFolder);

    FTPAccountsList& m_remembered;
    const std::vector<RemoteAccountAddress> m_accounts;
    const wxString m_sTempFolder;
    unsigned m_uiDownloads = 0;
    wxString m_sError;
};
