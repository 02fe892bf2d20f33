// File and folder tests, the find-first / find-next search, sizes, times and attribute flags.
#pragma once

#include <sys/types.h>
#include <wx/datetime.h>
#include <wx/dir.h>
#include <wx/string.h>

namespace korta_util {

// Attribute bits understood by the attribute helpers.
constexpr unsigned long VD_FILE_ATTRIBUTE_READONLY = 0x01;
constexpr unsigned long VD_FILE_ATTRIBUTE_DIRECTORY = 0x10;
constexpr unsigned long VD_FILE_ATTRIBUTE_NORMAL = 0x80;
// Error codes of the tests.
constexpr int VD_ERROR_NOT_FOUND = -3;
constexpr int VD_ERROR_NO_MATCH = -4;

constexpr int VD_MAX_PATH = 260;

// The record the search fills; every fill zeroes it first.
struct _WIN32_FIND_DATA_VDX {
    unsigned long long dwFileAttributes = 0;
    wxDateTime ftCreationTime;
    wxDateTime ftLastAccessTime;
    wxDateTime ftLastWriteTime;
    unsigned long long nFileSizeHigh = 0;
    unsigned long long nFileSizeLow = 0;
    unsigned long long dwReserved0 = 0;
    unsigned long long dwReserved1 = 0;
    wchar_t cFileName[VD_MAX_PATH] = {0};
    wchar_t cAlternateFileName[14] = {0};
};
using WIN32_FIND_DATA_VDX = _WIN32_FIND_DATA_VDX;
using LPWIN32_FIND_DATA_VDX = _WIN32_FIND_DATA_VDX*;

// Existence and kind.
int PathExists(const wchar_t* pwcsPath);
int PathExistsExW(const wchar_t* pwcsPath, int& iResult, bool* pbFolder);
int FileExists(const wchar_t* pwcsPath, int* piError);
// As file: a file exists at the path (trailing "/" ignored). As folder: a folder exists, or a zip,
// RAR, JAR or tar file exists on disk at the path.
bool IsFileExistW(const wxChar* pwcsPath, bool bAsFile);
bool IsFileFolderExists(const wxChar* pwcsPath);
bool IsReadOnlyFile(const wchar_t* pwcsPath);
bool IsDir(const wchar_t* pwcsPath, bool& bArchive);
bool VD_IsFolder(const wxChar* pwcsPath, bool* pbHasFiles, bool* pbHasFolders);
void SetIconType(unsigned char& btIconType, unsigned char btPrevIconType, const wxChar* pwcsPath);
bool VD_IsDrive(const wchar_t* pwcsPath);
bool IsNetworkPath(const wchar_t* pwcsPath);
int ConnectToShare(const wchar_t* pwcsPath);

// Size, search and icon kind.
unsigned long long VD_GetFileSize(const wchar_t* pwcsPath);
int VD_FindFile(const wxChar* pwcsPattern);
bool VD_FindFirstFile(const wchar_t* pwcsPath, wxString& sHandle, wxDir& dir, LPWIN32_FIND_DATA_VDX pData);
bool VD_FindNextFile(wxString& sHandle, wxDir& dir, LPWIN32_FIND_DATA_VDX pData);
int VD_GetFileIcon(const wchar_t* pwcsName, int iType, wxString& sIconExt, bool bExtOnly);

// Times and attributes.
void CopyFileTime(const wxString& sFrom, const wxString& sTo);
bool KORTA_SetFileAttributes(const wchar_t* pwcsPath, unsigned long ulAttributes, mode_t mode);
// With bStat the stat mode bits. Without it 0x01 for a file the process cannot write, 0x10 for a
// folder, else 0: a writable file reports nothing to restore, so passing the value back to
// KORTA_SetFileAttributes never widens a private file's permissions.
unsigned long KORTA_GetFileAttributes(const wchar_t* pwcsPath, bool bStat);

// Windows leftovers.
wxString GetErrorString(unsigned long* pulCode);
unsigned long KORTA_GetLastError();
void KORTA_SetLastError(unsigned long ulCode);

} // namespace korta_util
