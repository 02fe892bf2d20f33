// Temporary files (created exclusively) and unique private temporary folders.
#include "foundation/files/TempFiles.h"

#include <cerrno>
#include <cstdlib>
#include <cwchar>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <wx/filename.h>

#include "foundation/services/AppServices.h"
#include "foundation/files/FileOps.h"
#include "foundation/files/FileTests.h"
#include "foundation/paths/NativePath.h"
#include "foundation/paths/PathHelpers.h"
#include "foundation/paths/ProgramPaths.h"
#include "foundation/services/SessionContext.h"
#include "foundation/files/WholeFile.h"

namespace korta_util {

namespace {

// Numbers tried for a unique folder before giving up.
constexpr int kUniqueFolderTries = 1000;
// Size of the folder buffer the unique-folder search asks for.
constexpr int kTempPathBuffer = 4096;

// Creates the file exclusively (mkstemp: O_EXCL, mode 0600), so neither an existing name nor a
// planted link is ever opened; the random part comes between the prefix and the suffix.
bool CreateExclusive(const wxString& sPrefix, wxString& sName, const std::string& suffix = {})
{
    // The prefix "/tmp/VDX-" with the suffix ".txt" gives "/tmp/VDX-XXXXXX.txt". mkostemps writes
    // the chosen characters over the six X in place, so afterwards pattern is the name of the
    // created file.
    std::string pattern = PathToNative(sPrefix) + "XXXXXX" + suffix;
    const int fd = ::mkostemps(pattern.data(), static_cast<int>(suffix.size()), O_CLOEXEC);
    if (fd < 0)
        return false;
    ::close(fd);
    sName = NativeToPath(pattern);
    return true;
}

// A given folder is used as the whole prefix and no slash is added: "/a/b/" puts the file inside
// b, while "/a/b" puts it in /a with a name that starts with b.
wxString TempFilePrefix(const wchar_t* pwcsFolder)
{
    if (pwcsFolder && *pwcsFolder)
        return pwcsFolder;
    return wxFileName::GetTempDir() + "/VDX-";
}

// Drops 00 and FF at odd offsets only: 41 00 42 00 becomes 41 42, while 41 04 keeps both bytes.
std::string WithoutOddNullBytes(const void* pData, unsigned long ulSize)
{
    const auto* bytes = static_cast<const unsigned char*>(pData);
    std::string out;
    out.reserve(ulSize);
    for (unsigned long i = 0; i < ulSize; ++i) {
        const bool odd = (i % 2) == 1;
        if (odd && (bytes[i] == 0x00 || bytes[i] == 0xFF))
            continue;
        out += static_cast<char>(bytes[i]);
    }
    return out;
}

// With the slash replaced too, the name stays one path component: "a/b:c" becomes "a_b_c". Null
// gives an empty name.
wxString SafeFolderName(const wchar_t* pwcsName)
{
    wxString name = pwcsName ? pwcsName : L"";
    for (const char* bad : {"?", "|", "<", ">", ":", "\\", "/"})
        name.Replace(bad, "_");
    return name;
}

// lstat does not follow links, so a link whose target is gone still counts as taken.
bool ExistsAtAll(const wxString& sPath)
{
    struct stat st {};
    return ::lstat(PathToNative(sPath).c_str(), &st) == 0;
}

} // namespace

bool GetTmpFileName(wchar_t* pwcsBuffer, int iCapacity)
{
    // The result is true on every path, so a caller learns that there is no folder only from an
    // empty buffer, which it has to clear beforehand.
    if (!pwcsBuffer || iCapacity <= 0)
        return true;
    // No temporary folder gives no prefix, never the disk's root.
    const wxString folder = vd::GetProgramPaths().TempPath(true);
    // One place is kept for the terminator, and a longer path is cut: a capacity of 4 takes at
    // most three characters.
    const std::size_t n = std::min<std::size_t>(folder.length(), static_cast<std::size_t>(iCapacity - 1));
    for (std::size_t i = 0; i < n; ++i)
        pwcsBuffer[i] = static_cast<wchar_t>(folder[i].GetValue());
    pwcsBuffer[n] = 0;
    return true;
}

// The caller owns the array and frees it with delete[]; the returned pointer is the same one as
// pwcsName, and both are null on failure. A negative nSessionId leaves the name unannounced, so
// removing the file is then up to the caller.
wchar_t* CreateEmptyTempFile(wchar_t*& pwcsName, int nSessionId, const wchar_t* pwcsFolder)
{
    pwcsName = nullptr;
    wxString name;
    if (!CreateExclusive(TempFilePrefix(pwcsFolder), name))
        return nullptr;
    const std::wstring wide = name.ToStdWstring();
    pwcsName = new wchar_t[wide.size() + 1];
    std::wmemcpy(pwcsName, wide.c_str(), wide.size() + 1);
    if (nSessionId >= 0) {
        if (vd::AppServices* app = vd::GetAppServices())
            app->SendFileNameToDelete(pwcsName, nSessionId);
    }
    return pwcsName;
}

bool CreateEmptyTempFile(std::wstring& wsName, int nSessionId, const wchar_t* pwcsFolder)
{
    wchar_t* name = nullptr;
    // On failure no array was allocated and wsName keeps its old value.
    if (!CreateEmptyTempFile(name, nSessionId, pwcsFolder))
        return false;
    wsName = name;
    delete[] name;
    return true;
}

bool CreateEmptyTempFileWithExtension(std::wstring& wsName, const std::wstring& wsExtension, const wchar_t* pwcsPrefix)
{
    wxString name;
    // The extension is appended as it stands, so it has to bring its own dot.
    if (!CreateExclusive(TempFilePrefix(pwcsPrefix), name, PathToNative(wsExtension)))
        return false;
    wsName = name.ToStdWstring();
    return true;
}

bool CreateEmptyTempFile(std::wstring& wsName, vd::SessionContext* pSession, const wchar_t* pwcsFolder)
{
    std::wstring name;
    // The -1 keeps the inner call from sending the name to the application services; here the
    // session, when there is one, is told instead.
    if (!CreateEmptyTempFile(name, -1, pwcsFolder))
        return false;
    if (pSession)
        pSession->RegisterTempFile(name);
    wsName = name;
    return true;
}

bool CreateTempFileWithContent(const wchar_t* pwcsName, const void* pData, unsigned long ulSize, bool bNoUnicode)
{
    if (!pwcsName || !*pwcsName)
        return false;
    std::string bytes;
    // Null data or size 0 leaves bytes empty, and an empty file is written.
    if (pData && ulSize > 0)
        bytes = bNoUnicode ? WithoutOddNullBytes(pData, ulSize)
                           : std::string(static_cast<const char*>(pData), ulSize);
    if (WriteWholeFileAtomic(pwcsName, std::string(), bytes.data(), bytes.size()))
        return true;
    VD_RemoveFile(pwcsName);
    return false;
}

// Tries the stem with 0, 1, 2 and so on appended: base "/tmp/x/" and name "a:b" give "/tmp/x/a_b0"
// first. A base passed in is used as given, so it needs its own trailing slash. An empty result
// means failure.
wxString GetUniqueTempFolder(const wchar_t* pwcsBase, const wchar_t* pwcsName, wxString* psPathToClear)
{
    wxString base = pwcsBase ? pwcsBase : L"";
    if (base.empty()) {
        wchar_t buffer[kTempPathBuffer] = {0};
        GetTmpFileName(buffer, kTempPathBuffer);
        base = AddRemoveSlashes(buffer, true, false);
        if (base.empty())
            return wxString();
    }
    wxString stem = base + SafeFolderName(pwcsName);
    stem.Trim(true);
    for (int n = 0; n < kUniqueFolderTries; ++n) {
        const wxString candidate = stem + wxString::Format("%d", n);
        // Set before the folder is made, so after a failure it may name a candidate that was never
        // created.
        if (psPathToClear)
            *psPathToClear = candidate;
        if (make_redir(candidate.wc_str()) != 0 || ExistsAtAll(candidate))
            continue;
        // Private: other users on the machine must not read a compared file's copy.
        if (::mkdir(PathToNative(candidate).c_str(), 0700) != 0) {
            // The check above only saves a call; mkdir is what claims the name. If the name was
            // taken in between, the next number is tried, while another error, such as a missing
            // parent, would come back for each number and ends the search.
            if (errno == EEXIST)
                continue;
            return wxString();
        }
        return IsFileExistW(candidate.wc_str(), false) ? candidate : wxString();
    }
    return wxString();
}

} // namespace korta_util
