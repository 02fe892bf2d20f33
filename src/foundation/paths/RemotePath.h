// Remote path helpers: recognising, splitting and cleaning remote paths and mapping them into a local mirror.
#pragma once

#include <wx/string.h>

namespace korta_util {

bool IsFTPFile(const wchar_t* pwsFileName, bool* pbUNCPath);
bool IsFTPServerOnlyPath(const wxString& sPath);
int KORTA_FTPSplitPath(const wchar_t* ptcszPathToSplit, wchar_t* ptszFTPDrive, int nFTPDriveLength,
                       wchar_t* ptszFTPPath, int nFTPPAthLength);
wxString GetFTPParent(const wchar_t* ptcszRemote, int& bUpdated, int& bRootCase);
bool IsFTPStringDaD(const wchar_t* ptcszStringToTest, wxString& sFTPPath, unsigned char& btFTPMode);
void RemoveFTPTrashFromPath(wxString& sPFTPPath);
// A remote address (IsFTPFile) or web address (IsHTMLFileW) "scheme://user:password@host/..." as
// "scheme://user@host/...": remembered paths never keep a password. Every other text, local paths holding
// "://", ":" and "@" among them, comes back unchanged.
wxString RemovePasswordFromRemotePath(const wxString& sPath);
// Where the authority ("user:password@host:port") of an address beginning at hostStart ends: at the first "/"
// (or the end). A password typed as it is may hold "/": when the text before that "/" reads as "user:password"
// (no "@", and what follows its last ":" is empty or holds other than digits, which make a port) and an "@" comes
// later, the authority ends at the first "/" after that "@", so the rest of the password is neither read as the
// path nor kept. A password of digits before its "/" reads as a port, so "bob:2024/secret@host" names host bob.
std::size_t RemoteAuthorityEnd(const wxString& sAddress, std::size_t hostStart);
// The address with any "/" its user information holds (RemoteAuthorityEnd) escaped as "%2F", so that a URI
// parser finds the same host, port and path.
wxString WithUserInfoSlashesEscaped(const wxString& sAddress);
// The remote path normalised; with psLocalPath (holding the mirror's base folder) also its place in the
// mirror. Remote names are outside input: a name or relative path that would leave the base ("..",
// ".", absolute) gives an empty *psLocalPath and creates nothing.
wxString UpdateFTPPath(const wchar_t* ptcszExistingPath, wxString* psLocalPath, wxString sRelativePath,
                       bool bFromFTP, bool bFolder, const wxString& sFTPSepChar);
bool GetPathAndNameFromFTPLocal(wxString& csLong, wxString& csShort, wxString& sPath, wxString& sName,
                                bool bUseFTP);
void GetLatestLocalFTPDir(const wxString& sSrc, wxString& sDst);
bool IsAvoidFTPDownload(const wxString& acc_id);
void AddToFTPLog(const wchar_t* msg);

} // namespace korta_util
