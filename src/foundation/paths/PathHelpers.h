// Path-string helpers: separators, folders and elements, splitting and joining, relative paths, folder chains.
#pragma once

#include <sys/types.h>

#include <wx/string.h>

#include "foundation/text/StringList.h"

namespace korta_util {

// Separators at the ends of a path ("/" only).
wxString AddRemoveSlashes(wxString szToProcess, int bAdd, int bToBegin);
wxString AddRemoveBackSlashes(wxString szToProcess, bool bAdd, bool bToBegin);
// Removes at most two trailing "/" or "\".
void RemoveBothSlashes(wxString& sPath);

// Folders and elements.
void RemoveNameFromPath(wxString& wsPath);
void VD_GetParentDir(wxString& sPathToUpdate, wxString* psName);
wxString TrimLastPathElement(const wxString& sPath);
wxString LastPathElement(const wxString& sPath);
int GetPrevSlash(const wchar_t* ptcszPath, int iStartPos);

// Splitting and joining (buffers are filled within their sizes).
int KORTA_SplitPath(const wxChar* pwsFullpath, wxChar* pwsDrive, int iDrive, wxChar* pwsPath, int iPath,
                    wxChar* pwsName, int iName, wxChar* pwsExt, int iExt);
int KORTA_SplitPath(const wxChar* pwsFullpath, wxChar* pwsDrive, wxChar* pwsPath, wxChar* pwsName, wxChar* pwsExt);
bool KORTA_MakePath(wxChar* pwsResultPath, int iPathLength, const wxChar* pwsDrive, const wxChar* pwsPath,
                    const wxChar* pwsName, const wxChar* pwsExt);
bool KORTA_MakePath(wxChar* pwsResultPath, const wxChar* pwsDrive, const wxChar* pwsPath, const wxChar* pwsName,
                    const wxChar* pwsExt);
wxString GetFileName(const wxChar* pwcszFullpath);
bool GetFileSPathAndName(const wchar_t* pwcszFilePath, wxString* psPath, wxString* psName, int bAddSlash);

// Other operations.
void GetRelativePath(const wxString& sFramePath, const wxString& sFilePath, wxString& sRelativePath);
void RemoveExtraSlases(wxString& strInput);
// Replaces n path elements by "..."; the heap text is replaced (new[] / delete[]).
bool AbbreviatePathW(wchar_t*& pwszPath, int n, int nStartPos);
// 0 when equal; a null path equals only another null path and sorts before any text.
int TestPaths(const wchar_t* pwcszPath1, const wchar_t* pwcszPath2, bool bTestLength);
int TestPaths(const char* pcszPath1, const char* pcszPath2, bool bTestLength);
bool IsHTMLFileW(const wxChar* pwsFileName);
// Creates every missing folder up to the last "/", with the given mode less the umask; 0 on success, -1 on
// failure.
int make_redir(const wchar_t* path, mode_t mode = 0777);
void RemoveAsteriskQuestion(wxString& sUpdateString);
wxString RemoveSpaces(wxString sLine);
bool VD_GetSpecialFolderName(wchar_t* pszFolder, int ai_nFolder);

// True when joining the relative name under a base cannot leave it: no "..", ".", empty-but-leading
// or absolute elements. Outside names (archive entries, remote listings) pass through this.
bool IsSafeRelativeName(const wxString& sRelative);
// True when the path, made absolute and lexically normalised, lies at or below the base folder.
bool IsPathUnder(const wxString& sBase, const wxString& sPath);
// The path below its folder's real path (every link of the folder resolved), its own name kept as it is, so that a
// link itself stays the link; the path unchanged when its folder cannot be resolved. Tools that resolve links (git
// names its work tree so) then meet the path under the same spelling.
wxString InRealFolder(const wxString& sPath);

// Lookups in a list of paths.
// True when some item equals sItem character for character (case matters); with bPaths the
// items are compared as paths, which is the same exact comparison.
bool Find(const CStringListW& lst, const wxString& sItem, bool bPaths);
// Appends sItem unless an equal item is already in the list.
void AddUniquePatlsthToList(CStringListW& lst, const wxString& sItem, bool bPaths);

} // namespace korta_util
