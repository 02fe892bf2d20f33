// The name patterns of find duplicates ("*", "?", "#" for one optional digit, case ignored) and the folder and
// file filters built on them.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

class vdxDuplicateCriteria;

// True when the pattern matches the whole text.
bool CompareStrings(const wxString& sPattern, const wxString& sText);
// True when some pattern of the list matches; folder patterns (bDir) holding a "/" are widened to a path prefix.
bool CompareList(const wxArrayString& patterns, const wxString& sText, bool bDir);
// True when the path passes the excluded folders: a folder is judged by its last component, a file by its path.
bool EnumerateDir(const vdxDuplicateCriteria& criteria, const wxString& sPath, bool bIsFolder);
// True when the file name passes the exclude and include patterns.
bool EnumerateFile(const vdxDuplicateCriteria& criteria, const wxString& sName);
