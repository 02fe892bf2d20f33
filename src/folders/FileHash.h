// The checksum of a local file that folder compares and remote transfers check files by.
#pragma once

#include <wx/string.h>

// The integrity kinds a checksum is asked for with, numbered as the remote checksum commands (XCRC, XMD5,
// XSHA1, XSHA256) number them, so a local and a server's checksum of one kind agree.
inline constexpr int kHashCRC32 = 1;
inline constexpr int kHashMD5 = 2;
inline constexpr int kHashSHA1 = 4;
inline constexpr int kHashSHA256 = 8;

class CVD_CRC {
public:
    CVD_CRC(const wxString& sLocalFile, int iIntegrity) : m_sFile(sLocalFile), m_iIntegrity(iIntegrity) {}

    // The file's checksum of the kind as upper-case hexadecimal digits; empty without a file, for a file that
    // cannot be read to its end, or for another kind.
    wxString GetFileHash() const;

private:
    wxString m_sFile;
    int m_iIntegrity;
};
