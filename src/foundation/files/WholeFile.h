// Reading a file whole, replacing a file's contents safely, appending, and converting narrow text to UTF-16.
#pragma once

#include <cstddef>
#include <string>
#include <wx/string.h>

namespace korta_util {

// Reads the file (at most nMax bytes when nMax is not 0) up to its first zero byte. 0 when it cannot be
// opened (output untouched), else 1.
int GetFileContent(const wxString& sPath, std::string& sOut, size_t nMax);
int GetFileContent(const std::string& sPath, std::string& sOut, size_t nMax);
// Reads the file's bytes as they are, zero bytes included (at most nMax when nMax is not 0); false, with the
// output untouched, when it cannot be opened or read or is a folder.
bool ReadFileBytes(const wxString& sPath, std::string& sOut, size_t nMax);
// Replaces the file's contents: the data goes to a temporary file beside it that is flushed and renamed
// over the file only when every byte was written, keeping the file's permissions. The old contents stay
// whole on any failure. Empty data is refused. 1 on success, 0 on failure; *pnWritten gets the count.
int SetFileContent(const wxString& sPath, const std::string& sData, size_t* pnWritten, int bFlush);
// Appends to the file (created when missing); 1 when every byte was written.
int WriteToFile(const wchar_t* pwcsPath, const void* pData, unsigned long ulSize, int bFlush, int bAppend);
// Writes a complete new file (created or replaced, through a temporary file and a rename) holding the
// mark followed by the data; true when every byte reached the disk and the file took its place.
bool WriteWholeFileAtomic(const wxString& sPath, const std::string& sMark, const void* pData, std::size_t nSize);
int ConvertFileToUni(const wchar_t* pwcsSource, const wchar_t* pwcsTarget, unsigned int uiCodePage, int bDetected);
int ConvertFileToUni(const char* pcsSource, const char* pcsTarget, unsigned int uiCodePage, int bDetected);

} // namespace korta_util
