// File and folder tests, the find-first / find-next search, sizes, times and attribute flags.
#include "foundation/files/FileTests.h"

#include <algorithm>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>
#include <wx/filefn.h>
#include <wx/log.h>

#include "foundation/paths/ArchiveKind.h"
#include "foundation/files/AtomicFile.h"
#include "foundation/files/ProcessUmask.h"
#include "foundation/paths/NativePath.h"
#include "foundation/paths/PathHelpers.h"

namespace korta_util {

namespace {

bool StatPath(const wxString& sPath, struct stat& st)
{
    if (sPath.empty())
        return false;
    return ::stat(PathToNative(sPath).c_str(), &st) == 0;
}

bool IsFolderPath(const wxString& sPath)
{
    struct stat st {};
    return StatPath(sPath, st) && S_ISDIR(st.st_mode);
}

// A "file" is anything that exists and is not a folder.
bool IsFilePath(const wxString& sPath)
{
    struct stat st {};
    return StatPath(sPath, st) && !S_ISDIR(st.st_mode);
}

wxDateTime StatTime(const struct timespec& ts)
{
    return wxDateTime(wxLongLong(static_cast<wxLongLong_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000));
}

void CopyName(const wxString& sName, wchar_t (&field)[VD_MAX_PATH])
{
    const std::size_t n = std::min<std::size_t>(sName.length(), VD_MAX_PATH - 1);
    for (std::size_t i = 0; i < n; ++i)
        field[i] = static_cast<wchar_t>(sName[i].GetValue());
    field[n] = 0;
}

// Fills the record for one path; false when it is neither a folder nor a file.
bool FillRecord(const wxString& sPath, const wxString& sName, LPWIN32_FIND_DATA_VDX pData)
{
    *pData = _WIN32_FIND_DATA_VDX();
    pData->ftCreationTime = wxDateTime(wxLongLong(0));
    pData->ftLastAccessTime = wxDateTime(wxLongLong(0));
    CopyName(sName, pData->cFileName);
    struct stat st {};
    const bool exists = StatPath(sPath, st);
    if (exists && S_ISDIR(st.st_mode)) {
        pData->dwFileAttributes = VD_FILE_ATTRIBUTE_DIRECTORY;
        pData->ftLastWriteTime = StatTime(st.st_mtim);
        return true;
    }
    pData->dwFileAttributes = VD_FILE_ATTRIBUTE_NORMAL;
    if (!exists)
        return false;
    pData->nFileSizeLow = static_cast<unsigned long long>(st.st_size);
    pData->ftLastWriteTime = StatTime(st.st_mtim);
    return true;
}

wxString JoinEntry(const wxDir& dir, const wxString& sName)
{
    wxString folder = dir.GetName();
    if (!folder.EndsWith("/"))
        folder += "/";
    return folder + sName;
}

constexpr int kAllEntries = wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN | wxDIR_DOTDOT;

// Counts the entries of a folder other than "." and "..", hidden ones included.
void ScanFolder(const wxString& sFolder, bool* pbHasFiles, bool* pbHasFolders)
{
    if (pbHasFiles)
        *pbHasFiles = false;
    if (pbHasFolders)
        *pbHasFolders = false;
    const std::string native = PathToNative(sFolder);
    DIR* dir = ::opendir(native.c_str());
    if (!dir)
        return;
    while (dirent* e = ::readdir(dir)) {
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0)
            continue;
        struct stat st {};
        const std::string child = native + "/" + e->d_name;
        const bool isDir = ::stat(child.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
        if (isDir && pbHasFolders)
            *pbHasFolders = true;
        if (!isDir && pbHasFiles)
            *pbHasFiles = true;
    }
    ::closedir(dir);
}

} // namespace

int PathExists(const wchar_t* pwcsPath)
{
    if (!pwcsPath)
        return 0;
    wxString path(pwcsPath);
    path.Trim(true);
    if (path.length() == 2 && path[1] == ':')
        path += "\\";
    if (IsFolderPath(path))
        return 1;
    if (path.length() > 2 && path.StartsWith("\\\\"))
        return IsFolderPath(path + "\\") ? 1 : 0;
    return 0;
}

int PathExistsExW(const wchar_t* pwcsPath, int& iResult, bool* pbFolder)
{
    iResult = 0;
    const wxString path = pwcsPath ? pwcsPath : L"";
    if (IsFilePath(path)) {
        if (pbFolder)
            *pbFolder = false;
        return 1;
    }
    const bool folder = IsFolderPath(path);
    if (pbFolder)
        *pbFolder = folder;
    if (!folder)
        iResult = VD_ERROR_NOT_FOUND;
    return folder ? 1 : 0;
}

int FileExists(const wchar_t* pwcsPath, int* piError)
{
    const wxString path = pwcsPath ? pwcsPath : L"";
    if (IsFilePath(path))
        return 1;
    if (!IsFolderPath(path) && piError)
        *piError = VD_ERROR_NOT_FOUND;
    return 0;
}

bool IsFileExistW(const wxChar* pwcsPath, bool bAsFile)
{
    if (!pwcsPath || !*pwcsPath)
        return false;
    const wxString bare = AddRemoveSlashes(pwcsPath, false, false);
    if (bAsFile)
        return IsFilePath(bare);
    if (IsFolderPath(AddRemoveSlashes(pwcsPath, true, false)))
        return true;
    // An archive stands in for a folder, but only when it is really there on disk.
    switch (IsArchiveOrFolderOrFile(bare, 0)) {
    case VD_PATH_FOLDER:
    case VD_ARCHIVE_ZIP:
    case VD_ARCHIVE_RAR:
    case VD_ARCHIVE_JAR:
    case VD_ARCHIVE_TAR:
        return IsFilePath(bare) || IsFolderPath(bare);
    default:
        return false;
    }
}

bool IsFileFolderExists(const wxChar* pwcsPath)
{
    struct stat st {};
    return pwcsPath && StatPath(pwcsPath, st);
}

bool IsReadOnlyFile(const wchar_t* pwcsPath)
{
    if (!IsFileExistW(pwcsPath, true))
        return false;
    return ::access(PathToNative(pwcsPath).c_str(), W_OK) != 0;
}

bool IsDir(const wchar_t* pwcsPath, bool& bArchive)
{
    wxString handle;
    wxDir dir;
    _WIN32_FIND_DATA_VDX data;
    if (!VD_FindFirstFile(pwcsPath, handle, dir, &data))
        return false;
    if (data.dwFileAttributes & VD_FILE_ATTRIBUTE_DIRECTORY)
        return true;
    wxString ext;
    wxFileName::SplitPath(pwcsPath, nullptr, nullptr, nullptr, &ext);
    if (ext.IsSameAs("zip", false) || ext.IsSameAs("rar", false) || ext.IsSameAs("jar", false))
        bArchive = true;
    return false;
}

bool VD_IsFolder(const wxChar* pwcsPath, bool* pbHasFiles, bool* pbHasFolders)
{
    if (!pwcsPath || !IsFolderPath(pwcsPath))
        return false;
    if (pbHasFiles || pbHasFolders)
        ScanFolder(pwcsPath, pbHasFiles, pbHasFolders);
    return true;
}

void SetIconType(unsigned char& btIconType, unsigned char btPrevIconType, const wxChar* pwcsPath)
{
    bool hasFiles = false, hasFolders = false;
    if (!VD_IsFolder(pwcsPath, &hasFiles, &hasFolders))
        return;
    btIconType = (hasFiles || hasFolders) ? btPrevIconType : 0;
}

bool VD_IsDrive(const wchar_t*) { return false; }
bool IsNetworkPath(const wchar_t*) { return false; }
int ConnectToShare(const wchar_t*) { return -1; }

// Read from the file's entry: a file without read right has its size, and a pipe is not opened (which would
// wait for a writer).
unsigned long long VD_GetFileSize(const wchar_t* pwcsPath)
{
    if (!pwcsPath || !*pwcsPath)
        return 0;
    struct stat st {};
    if (::stat(PathToNative(pwcsPath).c_str(), &st) != 0 || S_ISDIR(st.st_mode))
        return 0;
    return static_cast<unsigned long long>(st.st_size);
}

int VD_FindFile(const wxChar* pwcsPattern)
{
    if (!pwcsPattern)
        return -1;
    wxLogNull quiet;
    return wxFindFirstFile(pwcsPattern, wxFILE).empty() ? VD_ERROR_NO_MATCH : 0;
}

bool VD_FindFirstFile(const wchar_t* pwcsPath, wxString& sHandle, wxDir& dir, LPWIN32_FIND_DATA_VDX pData)
{
    if (!pwcsPath || !*pwcsPath || !pData)
        return false;
    wxString path(pwcsPath);
    bool enumerate = false;
    // A wildcard in the last element (/a/b/* or /a/b/x*.txt) lists the whole folder; the pattern
    // itself does not filter.
    const int lastSlash = path.Find('/', true);
    if (path.Mid(lastSlash == wxNOT_FOUND ? 0 : static_cast<std::size_t>(lastSlash)).Find('*') != wxNOT_FOUND) {
        const int slash = lastSlash;
        if (slash != wxNOT_FOUND) {
            path.Truncate(static_cast<std::size_t>(slash));
            enumerate = true;
        }
    }
    sHandle.clear();
    if (path.empty() && enumerate)
        path = "/";
    bool isFolder = IsFolderPath(path);
    if (!isFolder && !IsFilePath(path))
        return false;
    sHandle = path;
    sHandle.Trim(true);
    if (isFolder) {
        wxLogNull quiet;
        dir.Open(sHandle);
    }
    if (enumerate && isFolder) {
        wxString name;
        if (!dir.IsOpened() || !dir.GetFirst(&name, wxEmptyString, kAllEntries))
            return false;
        sHandle = name;
        path = JoinEntry(dir, name);
        FillRecord(path, name, pData);
        return true;
    }
    return FillRecord(path, GetFileName(path.wc_str()), pData);
}

bool VD_FindNextFile(wxString& sHandle, wxDir& dir, LPWIN32_FIND_DATA_VDX pData)
{
    if (!pData || !dir.IsOpened())
        return false;
    const bool found = dir.GetNext(&sHandle);
    *pData = _WIN32_FIND_DATA_VDX();
    if (!found)
        return false;
    CopyName(sHandle, pData->cFileName);
    if (sHandle == "." || sHandle == "..")
        return true;
    FillRecord(JoinEntry(dir, sHandle), sHandle, pData);
    return true;
}

int VD_GetFileIcon(const wchar_t* pwcsName, int iType, wxString& sIconExt, bool bExtOnly)
{
    sIconExt.clear();
    if (!pwcsName || !*pwcsName)
        return -1;
    if (iType == 1 || iType == 2)
        return iType;
    if (bExtOnly)
        sIconExt = pwcsName;
    else
        wxFileName::SplitPath(pwcsName, nullptr, nullptr, nullptr, &sIconExt);
    return sIconExt.empty() ? 4 : 3;
}

void CopyFileTime(const wxString& sFrom, const wxString& sTo)
{
    if (!IsFilePath(sFrom) || !IsFilePath(sTo))
        return;
    struct stat st {};
    if (!StatPath(sFrom, st))
        return;
    const struct timespec times[2] = {st.st_atim, st.st_mtim};
    ::utimensat(AT_FDCWD, PathToNative(sTo).c_str(), times, 0);
}

bool KORTA_SetFileAttributes(const wchar_t* pwcsPath, unsigned long ulAttributes, mode_t mode)
{
    if (!pwcsPath || !*pwcsPath)
        return false;
    const std::string native = PathToNative(pwcsPath);
    const mode_t mask = vd::ProcessUmask();
    if (mode != 0)
        ::chmod(native.c_str(), mode);
    else if (ulAttributes & VD_FILE_ATTRIBUTE_NORMAL)
        ::chmod(native.c_str(), 0666 & ~mask);
    else if (ulAttributes & VD_FILE_ATTRIBUTE_READONLY)
        ::chmod(native.c_str(), 0444 & ~mask);
    return true;
}

unsigned long KORTA_GetFileAttributes(const wchar_t* pwcsPath, bool bStat)
{
    if (!pwcsPath || !*pwcsPath)
        return 0;
    struct stat st {};
    if (!StatPath(pwcsPath, st))
        return 0;
    if (bStat)
        return st.st_mode;
    if (S_ISDIR(st.st_mode))
        return VD_FILE_ATTRIBUTE_DIRECTORY;
    return ::access(PathToNative(pwcsPath).c_str(), W_OK) != 0 ? VD_FILE_ATTRIBUTE_READONLY : 0;
}

wxString GetErrorString(unsigned long*) { return wxString(); }
unsigned long KORTA_GetLastError() { return 0; }
void KORTA_SetLastError(unsigned long) {}

} // namespace korta_util
