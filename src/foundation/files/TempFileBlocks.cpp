// Temporary-file blocks: whole blocks or failure, for both stdio and toolkit files.
#include "foundation/files/TempFileBlocks.h"

#include <wx/file.h>

namespace korta_util {

bool WriteToTempFile(FILE* pFile, const unsigned char* lpBuffer, unsigned long dwBufLen)
{
    if (!pFile)
        return false;
    // Tested before the buffer, so length 0 succeeds even with a null buffer.
    if (dwBufLen == 0)
        return true;
    return lpBuffer && std::fwrite(lpBuffer, 1, dwBufLen, pFile) == dwBufLen;
}

bool WriteToTempFile(wxFile* pTempFile, const unsigned char* lpBuffer, unsigned long dwBufLen)
{
    if (!pTempFile)
        return false;
    if (dwBufLen == 0)
        return true;
    return lpBuffer && pTempFile->Write(lpBuffer, dwBufLen) == dwBufLen;
}

bool WriteToTempFileBinary(wxFile* pTempFile, const unsigned char* lpBuffer, unsigned long dwBufLen)
{
    if (!pTempFile || !lpBuffer || dwBufLen == 0)
        return false;
    return pTempFile->Write(lpBuffer, dwBufLen) == dwBufLen;
}

bool ReadFromTempFile(FILE* pFile, unsigned char* lpBuffer, unsigned long& dwBufLen, int /*bReset*/)
{
    if (!pFile || !lpBuffer)
        return false;
    // A short read fails, yet the bytes that did arrive are already in the buffer; dwBufLen keeps
    // the size asked for, so it does not tell how many came.
    return std::fread(lpBuffer, 1, dwBufLen, pFile) == dwBufLen;
}

bool ReadFromTempFileBinary(wxFile* pTempFile, unsigned char* lpBuffer, unsigned long dwBufLen, bool bReset)
{
    if (!pTempFile || !lpBuffer)
        return false;
    if (bReset && pTempFile->Seek(0) == wxInvalidOffset)
        return false;
    ssize_t got = pTempFile->Read(lpBuffer, dwBufLen);
    // Rewound before the result is judged, so a short read also leaves the file at its start.
    if (bReset && pTempFile->Seek(0) == wxInvalidOffset)
        return false;
    // The failure value is tested before the cast, which would turn -1 into the largest unsigned
    // long.
    return got != wxInvalidOffset && static_cast<unsigned long>(got) == dwBufLen;
}

bool ReadFromTempFile(wxFile* pTempFile, unsigned char* lpBuffer, unsigned long& dwBufLen, bool bReset)
{
    // The length goes on by value, so the caller's dwBufLen is never changed.
    return ReadFromTempFileBinary(pTempFile, lpBuffer, dwBufLen, bReset);
}

} // namespace korta_util
