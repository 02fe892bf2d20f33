// The three written forms of a remote file: "FTP::" legacy paths naming an account by its name, "RIZOREVO::"
// library paths carrying an account id and a URL in hex, and "ftp://" or "sftp://" URLs; recognising, parsing,
// building and converting them, and the account-bound path operations the remote tree and the product call.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

namespace korta {

class NetAccounts;

enum RemotePathFormat : int { PathFormatKORTALegacy = 0, PathFormatNetLibrary = 1, PathFormatURL = 2 };

// Parsers write only the members their rules name; after a false result the record is not to be used.
struct RemotePathComponents {
    RemotePathFormat formatType_ = PathFormatURL;
    wxString accountName_;
    wxString accountID_;
    wxString userName_;
    wxString scheme_;
    wxString serveraddress_;
    wxString port_;
    wxString serverPath_; // without one leading separator
    wxString fileName_;   // legacy form only
    wxString localPath_;  // library form only

    void Clear() { *this = RemotePathComponents(); }
};

// Reads the accounts through the manager's account holder, under its lock.
class RemotePathFormats {
public:
    explicit RemotePathFormats(const NetAccounts& accounts) : accounts_(accounts) {}

    static bool DetectPathFormat(const wxString& text, RemotePathFormat& format);
    bool ParseRemotePathFormat(const wxString& text, RemotePathComponents& components) const;
    static bool ParseKORTAFTPPath(const wxString& text, RemotePathComponents& components);
    // The account is the stored one the URL means, not the id written in the text.
    bool ParseNetLibaryFormat(const wxString& text, RemotePathComponents& components) const;
    bool ParseURLFormat(const wxString& url, RemotePathComponents& components) const;
    static void BuildKORTAFTPPath(const wxString& accountName, const wxString& folder, const wxString& fileName,
                                  wxString& out);
    static bool HexEncodeRIZOREvoPath(const wxString& accountId, const wxString& url, const wxString& localPath,
                                      wxString& out);
    static bool HexDecodeRIZOREvoPath(const wxString& text, wxString& out);
    // The plain library form for drag data, the account's user name (escaped) before the host.
    wxString BuildRIZOREvoPath(const wxString& accountId, const wxString& url) const;
    bool ConvertFTPPathFormat(const wxString& text, RemotePathFormat target, const wxString& localPath,
                              wxString& out) const;
    void SplitFTPPath(const wxString& accountId, const wxString& fullPath, wxString& folder, wxString& name) const;
    // The folder names down to the path, for expanding the remote tree; false where the syntax has none.
    bool ParsePathToDirs(const wxString& accountId, const wxString& remotePath, wxArrayString& dirs) const;

private:
    const NetAccounts& accounts_;
};

} // namespace korta
