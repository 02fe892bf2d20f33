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
