// Temporary files and unique temporary folders.
#pragma once

#include <string>
#include <wx/string.h>

namespace vd {
class SessionContext;
}

namespace korta_util {

// The program's temporary folder with a trailing "/", cut to the capacity; always true.
bool GetTmpFileName(wchar_t* pwcsBuffer, int iCapacity);
// Creates an empty file exclusively (0600, never through an existing name or link): inside pwcsFolder
// (ending with "/") when given, else the system temporary folder with the prefix "VDX-", followed by six
// random characters. With a session id of 0 or more it is handed to the application for deletion when
// that session closes. Returns the new name (new[] buffer the caller frees), or null.
wchar_t* CreateEmptyTempFile(wchar_t*& pwcsName, int nSessionId, const wchar_t* pwcsFolder);
bool CreateEmptyTempFile(std::wstring& wsName, int nSessionId, const wchar_t* pwcsFolder);
// The same, registered with the given session (none when null).
bool CreateEmptyTempFile(std::wstring& wsName, vd::SessionContext* pSession, const wchar_t* pwcsFolder);
// An empty file made as above (after the prefix pwcsPrefix when given), its name ending in the extension (".txt", or
// nothing): a copy that keeps its original's extension is made under the very name it reserved, with no second
// name to clear away or open without the reservation. Not registered.
bool CreateEmptyTempFileWithExtension(std::wstring& wsName, const std::wstring& wsExtension,
                                      const wchar_t* pwcsPrefix = nullptr);
// Writes a temporary file whole (no byte-order mark); with bNoUnicode the bytes at odd positions that
// are 0x00 or 0xFF are left out. Nothing partly written stays behind.
bool CreateTempFileWithContent(const wchar_t* pwcsName, const void* pData, unsigned long ulSize, bool bNoUnicode);
// A new empty folder (0700) under the base named from the name and a number 0..999, or empty.
wxString GetUniqueTempFolder(const wchar_t* pwcsBase, const wchar_t* pwcsName, wxString* psPathToClear);

} // namespace korta_util
