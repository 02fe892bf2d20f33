// Writing blocks to and reading them from temporary files (disk-backed line stores, table loading).
#pragma once

#include <cstdio>

class wxFile;

namespace korta_util {

bool WriteToTempFile(FILE* pFile, const unsigned char* lpBuffer, unsigned long dwBufLen);
bool WriteToTempFile(wxFile* pTempFile, const unsigned char* lpBuffer, unsigned long dwBufLen);
// False for length 0: a binary block is never empty.
bool WriteToTempFileBinary(wxFile* pTempFile, const unsigned char* lpBuffer, unsigned long dwBufLen);
bool ReadFromTempFile(FILE* pFile, unsigned char* lpBuffer, unsigned long& dwBufLen, int bReset);
// With bReset the block is read from the start and the file is left at the start.
bool ReadFromTempFile(wxFile* pTempFile, unsigned char* lpBuffer, unsigned long& dwBufLen, bool bReset);
bool ReadFromTempFileBinary(wxFile* pTempFile, unsigned char* lpBuffer, unsigned long dwBufLen, bool bReset);

} // namespace korta_util
