// Creating folders, copying and moving files, removing files and folder trees.
#pragma once

#include <string>
#include <wx/string.h>

#include "foundation/paths/PathHelpers.h"

// Optional progress record of a copy; the copy helpers accept it and leave it alone.
struct stExtendedCopyData {
    void* pProgress = nullptr;
    unsigned long long ullDone = 0;
    unsigned long long ullPrevTransferred = 0;
    int bCopyAborted = 0;
};
using PVD_EXCOPY_DATA = stExtendedCopyData*;

namespace korta_util {

// Creates one folder (0777 less the umask). Returns false whatever happened: callers test the folder.
bool VD_CreateDirectory(const wchar_t* pwcsPath);
// Creates the folder part of the path (everything before its last "/") with its parents, 0755 less umask.
void AddIntermediateFoldersNew(wxString sPath);
// Creates every component of a relative path (an outside name such as an archive entry) under the start
// folder. Refuses, creating nothing, a relative path with "..", "." or absolute elements or one that
// would lead out of the start folder through an existing link; false then or when a folder could not be
// made.
bool AddIntermediateFolders(std::wstring wsStartFolder, std::wstring wsRelativePath);

// Copies the source's bytes and permissions to the target through a temporary file beside it that
// replaces the target only once every byte is written and flushed: a failed copy leaves the old target
// whole. 1 on success, 0 on failure.
int CopyFileTo(const wchar_t* pwcsSource, const wchar_t* pwcsTarget, bool bFailIfExists);
// The same with overwriting allowed; the flag and the record do not change it.
int VD_CopyFile(const wxChar* pwcsSource, const wxChar* pwcsTarget, bool bFailIfExists, PVD_EXCOPY_DATA pData);
int vdw_copy_file(const wxChar* pwcsSource, const wxChar* pwcsTarget, int bFailIfExists, PVD_EXCOPY_DATA pData);

// Moves the contents of old root + relative path to the same place under the new root.
void VD_MoveDir(const wxString& sOldRoot, const wxString& sNewRoot, const wxString* psRelative);

// Removes an existing file (never a folder).
bool VD_RemoveFile(const wxChar* pwcsPath);
// Removes a folder, recursively when asked, keeping the listed files (compared without regard to case)
// and the folders above them. Links are removed themselves, never followed; a filesystem mounted below stays.
bool VD_RemoveDirectory(const wxString& sFolder, bool bRecursive, CStringListW* plstKeep, bool* pbKeepParent);
// The first entry a tree removal could not remove, and the system's reason (0 when none failed).
struct RemoveFailure {
    std::string path;
    int error = 0;
};
// Removes a folder and everything below it (a link in its place goes itself, trailing slashes or not); another
// filesystem mounted below it is left whole. False when the folder stays, with the entry that kept it: the inner
// cause (a mounted folder's is EBUSY), not the "not empty" of the folders above it.
bool RemoveFolderTree(const std::string& sNative, RemoveFailure& failure);
// Removes a file or a whole tree; links are never followed. -1 for an empty path, else 0.
int vdw_delete_dir(const wxChar* pwcsPath);

} // namespace korta_util
