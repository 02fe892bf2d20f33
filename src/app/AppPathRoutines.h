// Small path, text and report routines the application offers every area.
#pragma once

#include <cstdint>

#include <wx/file.h>
#include <wx/string.h>

#include "foundation/compare/BinFindParams.h"

// Opens an existing file with the desktop's default application (xdg-open, the path as its one
// argument, no shell); false without inDefApp, for a missing file or when the launch failed.
bool OpenFile(const wxString& filename, bool inDefApp);
// Replaces the path by its folder (an archive path loses one trailing "/" first); whether that folder exists.
bool get_folder_path(wxString& sFilePath);
// A folder typed into a path box: runs of "/" collapsed and one "/" at the end; remote paths unchanged.
wxString ValidateComboFilePath(const wxString& fileName, wxChar Seperator);
// The common leading folder of two paths.
wxString GetLCSPath(const wxString& sPath, const wxString& sShortestPath);
// The checksum of a local file: 1 CRC-32, 2 MD5, 4 SHA-1, 8 SHA-256, as upper-case hexadecimal; empty for a file
// that cannot be read or another kind.
wxString GetLocalCRC(const wxString& sLocalFile, int iIntegrity);
// Whether an XML file of the program is of this version; a file that does not parse is removed.
bool CheckXMLStatus(const wxString& strFileName);
// Reads "from to" (space separated) into the two numbers; a lone number gives both. False for null text.
bool SetValueDataFromTextCompIgnor(const wxChar* ptsData, int& nFrom, int& nTo);
// Part iSelectedOS (0 to 4) of the last complete group of five ":"-separated parts; "" otherwise.
wxString GetAssosiatedShortcutKey(int iSelectedOS, const wxString& strCompositeShortcut);

