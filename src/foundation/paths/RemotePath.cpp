// Remote path helpers: recognising, splitting and cleaning remote paths and mapping them into a local mirror.
#include "foundation/paths/RemotePath.h"

#include <algorithm>
#include <cwchar>
#include <filesystem>

#include "foundation/services/AppServices.h"
#include "foundation/paths/NativePath.h"
#include "foundation/paths/PathHelpers.h"

namespace korta_util {

namespace {

wxString WithTrailingSlash(const wxString& s) { return s.EndsWith("/") ? s : s + "/"; }

wxString WithoutLeadingSlash(const wxString& s) { return s.StartsWith("/") ? s.Mid(1) : s; }

// Copies at most nLength - 1 characters after clearing the whole buffer.
void CopyCleared(const wxString& sPart, wchar_t* pBuffer, int nLength)
{
    if (!pBuffer || nLength <= 0)
        return;
    std::wmemset(pBuffer, 0, static_cast<std::size_t>(nLength));
    const std::size_t n = std::min<std::size_t>(sPart.length(), static_cast<std::size_t>(nLength - 1));
    for (std::size_t i = 0; i < n; ++i)
        pBuffer[i] = static_cast<wchar_t>(sPart[i].GetValue());
}

// The path's last element is a symbolic link (dangling or not): writing there would follow it, and
// a dangling one escapes the check of resolved parents.
bool EndsInLink(const wxString& sPath)
{
    wxString path = sPath;
    while (path.length() > 1 && path.EndsWith("/"))
        path.RemoveLast();
    std::error_code ec;
    return std::filesystem::is_symlink(std::filesystem::symlink_status(PathToNative(path), ec));
}

} // namespace

bool IsFTPFile(const wchar_t* pwsFileName, bool* /*pbUNCPath*/)
{
    if (!pwsFileName || !*pwsFileName)
        return false;
    return std::wcsstr(pwsFileName, L"ftp://") != nullptr || std::wcsstr(pwsFileName, L"sftp://") != nullptr;
}

bool IsFTPServerOnlyPath(const wxString& sPath) { return sPath.EndsWith("//"); }

int KORTA_FTPSplitPath(const wchar_t* ptcszPathToSplit, wchar_t* ptszFTPDrive, int nFTPDriveLength,
                       wchar_t* ptszFTPPath, int nFTPPAthLength)
{
    if (!ptcszPathToSplit || (!ptszFTPDrive && !ptszFTPPath))
        return 0;
    const wxString text(ptcszPathToSplit);
    const int slash = text.Find('/');
    if (slash <= 0)
        return 0;
    CopyCleared(text.Left(static_cast<std::size_t>(slash)), ptszFTPDrive, nFTPDriveLength);
    CopyCleared(text.Mid(static_cast<std::size_t>(slash)), ptszFTPPath, nFTPPAthLength);
    return 0;
}

wxString GetFTPParent(const wchar_t* ptcszRemote, int& bUpdated, int& bRootCase)
{
    bUpdated = 0;
    bRootCase = 0;
    if (!ptcszRemote)
        return wxString();
    wxString text(ptcszRemote);
    if (text.length() <= 2 || text.Last() == '/')
        return text;
    const std::size_t slash = text.rfind('/', text.length() - 2);
    if (slash == wxString::npos || slash == 0)
        return text;
    bUpdated = 1;
    if (text[slash - 1] == '\\') {
        bRootCase = 1;
        return text;
    }
    text[slash] = '|';
    return text;
}

bool IsFTPStringDaD(const wchar_t* ptcszStringToTest, wxString& sFTPPath, unsigned char& btFTPMode)
{
    if (!ptcszStringToTest)
        return false;
    sFTPPath = ptcszStringToTest;
    if (!sFTPPath.StartsWith("FTP::"))
        return false;
    btFTPMode = 0;
    const int q = sFTPPath.Find('?');
    if (q > 0) {
        long mode = 0;
        sFTPPath.Mid(static_cast<std::size_t>(q) + 1).ToLong(&mode);
        btFTPMode = static_cast<unsigned char>(mode);
        sFTPPath.Truncate(static_cast<std::size_t>(q));
    }
    return true;
}

void RemoveFTPTrashFromPath(wxString& sPFTPPath)
{
    int idx = sPFTPPath.Find("::sftp://");
    if (idx < 2)
        idx = sPFTPPath.Find("::ftp://");
    if (idx <= 2)
        return;
    sPFTPPath = sPFTPPath.Mid(static_cast<std::size_t>(idx) + 2);
    const int dslash = sPFTPPath.Find("//");
    const int at = sPFTPPath.Find('@');
    if (dslash > 0 && at >= dslash + 2 && static_cast<std::size_t>(at) + 1 < sPFTPPath.length())
        sPFTPPath.Remove(static_cast<std::size_t>(dslash) + 2, static_cast<std::size_t>(at - dslash - 1));
}

wxString UpdateFTPPath(const wchar_t* ptcszExistingPath, wxString* psLocalPath, wxString sRelativePath,
                       bool bFromFTP, bool bFolder, const wxString& /*sFTPSepChar*/)
{
    if (!ptcszExistingPath)
        return wxString();
    const wxString original(ptcszExistingPath);
    wxString path = original;
    if (path.EndsWith("/"))
        path.RemoveLast();
    const int lastSlash = path.Find('/', true);
    if (lastSlash == wxNOT_FOUND)
        return original;
    const wxString name = path.Mid(static_cast<std::size_t>(lastSlash) + 1);
    const wxString rest = path.Left(static_cast<std::size_t>(lastSlash));
    const std::size_t dslash = rest.rfind("//");
    if (dslash == wxString::npos)
        return original;
    const wxString scheme = rest.Left(dslash);
    wxString remoteFolder = rest.Mid(dslash + 1);

    if (psLocalPath) {
        const wxString base = *psLocalPath;
        wxString mirror = WithTrailingSlash(base);
        // Names from a server decide where files land: nothing may lead out of the mirror's base.
        bool safe = true;
        if (!sRelativePath.empty()) {
            const wxString rel = WithoutLeadingSlash(sRelativePath);
            safe = IsSafeRelativeName(rel);
            mirror += rel;
        } else {
            wxString folder = WithoutLeadingSlash(remoteFolder);
            if (bFromFTP)
                folder.Replace("\\", "/");
            folder = WithTrailingSlash(folder);
            safe = IsSafeRelativeName(folder) && (bFolder || IsSafeRelativeName(name));
            mirror += folder;
            safe = safe && IsPathUnder(base, mirror);
            if (safe && !bFromFTP)
                make_redir(mirror.wc_str()); // a folder that cannot be made shows up when the file is written
            if (!bFolder)
                mirror += name;
        }
        *psLocalPath = (safe && IsPathUnder(base, mirror) && !EndsInLink(mirror)) ? mirror : wxString();
    }

    remoteFolder.Replace("\\", "/");
    if (!remoteFolder.StartsWith("/"))
        remoteFolder.Prepend("/");
    wxString result = scheme + "/" + remoteFolder + "/" + name;
    result.Replace("\\", "/");
    return result;
}

bool GetPathAndNameFromFTPLocal(wxString& csLong, wxString& csShort, wxString& sPath, wxString& sName, bool bUseFTP)
{
    if (bUseFTP && IsFTPFile(csLong.wc_str(), nullptr)) {
        wxString whole = csLong;
        if (whole.EndsWith("/"))
            whole.RemoveLast();
        if (whole.empty())
            return false;
        const std::size_t dslash = whole.rfind("//");
        if (dslash == wxString::npos)
            return false;
        sPath = whole.Left(dslash);
        sName = whole.Mid(dslash + 1);
        return true;
    }
    if (csShort.EndsWith("/"))
        csShort.RemoveLast();
    sPath.clear();
    sName.clear();
    if (csShort.length() >= csLong.length())
        return false;
    wxString head = csLong.Left(csShort.length());
    if (head.EndsWith("/"))
        head.RemoveLast();
    if (head != csShort)
        return false;
    wxString rest = csLong;
    if (rest.EndsWith("/"))
        rest.RemoveLast();
    rest = rest.Mid(csShort.length());
    const int slash = rest.Find('/', true);
    // "/base2/x" does not lie below "/base".
    if (rest.empty() || slash == wxNOT_FOUND || !rest.StartsWith("/"))
        return false;
    sPath = rest.Left(static_cast<std::size_t>(slash));
    sName = rest.Mid(static_cast<std::size_t>(slash) + 1);
    return true;
}

void GetLatestLocalFTPDir(const wxString& sSrc, wxString& sDst)
{
    if (sSrc.empty())
        return;
    sDst = sSrc;
    sDst.Replace("/\\", "/");
    if (sDst.EndsWith("/"))
        sDst.RemoveLast();
    const int slash = sDst.Find('/', true);
    if (slash > 0 && static_cast<std::size_t>(slash) + 1 < sDst.length())
        sDst = sDst.Mid(static_cast<std::size_t>(slash) + 1);
}

bool IsAvoidFTPDownload(const wxString& /*acc_id*/)
{
    const vd::AppServices* app = vd::GetAppServices();
    return app && app->m_bAvoidDownload;
}

void AddToFTPLog(const wchar_t*) {}

} // namespace korta_util

namespace korta_util {

std::size_t RemoteAuthorityEnd(const wxString& sAddress, std::size_t hostStart)
{
    const std::size_t firstSlash = std::min(sAddress.find('/', hostStart), sAddress.length());
    const wxString head = sAddress.Mid(hostStart, firstSlash - hostStart);
    // "[v6]:port" holds colons of its own.
    if (firstSlash == sAddress.length() || head.Contains("@") || head.StartsWith("["))
        return firstSlash;
    const std::size_t colon = head.rfind(':');
    if (colon == wxString::npos)
        return firstSlash;
    // Empty text is a password that begins with "/", not a port: the program never writes "host:" without a port
    // number, and a password kept as path would be stored and sent in the clear.
    const wxString port = head.Mid(colon + 1);
    if (!port.empty() && port.find_first_not_of("0123456789") == wxString::npos)
        return firstSlash;
    const std::size_t at = sAddress.find('@', firstSlash);
    if (at == wxString::npos)
        return firstSlash;
    return std::min(sAddress.find('/', at), sAddress.length());
}

wxString WithUserInfoSlashesEscaped(const wxString& sAddress)
{
    const std::size_t scheme = sAddress.find("://");
    if (scheme == wxString::npos)
        return sAddress;
    const std::size_t hostStart = scheme + 3, end = RemoteAuthorityEnd(sAddress, hostStart);
    wxString authority = sAddress.Mid(hostStart, end - hostStart);
    const std::size_t at = authority.rfind('@');
    if (at == wxString::npos)
        return sAddress;
    wxString userInfo = authority.Left(at);
    userInfo.Replace("/", "%2F");
    return sAddress.Left(hostStart) + userInfo + authority.Mid(at) + sAddress.Mid(end);
}

wxString RemovePasswordFromRemotePath(const wxString& sPath)
{
    // Only an address the program opens as remote has a password in it: a local path may hold "://", ":"
    // and "@" anywhere, and is kept as it is.
    std::size_t hostStart = wxString::npos;
    if (IsHTMLFileW(sPath.wc_str())) {
        if (const std::size_t scheme = sPath.find("://"); scheme != wxString::npos)
            hostStart = scheme + 3;
    } else if (IsFTPFile(sPath.wc_str(), nullptr)) {
        hostStart = sPath.find("ftp://") + 6; // "sftp://" ends the same way
    }
    if (hostStart == wxString::npos)
        return sPath;
    const std::size_t hostEnd = RemoteAuthorityEnd(sPath, hostStart);
    const std::size_t at = sPath.rfind('@', hostEnd);
    if (at == wxString::npos || at < hostStart)
        return sPath;
    const std::size_t colon = sPath.find(':', hostStart);
    if (colon == wxString::npos || colon > at)
        return sPath;
    return sPath.Left(colon) + sPath.Mid(at);
}

} // namespace korta_util
