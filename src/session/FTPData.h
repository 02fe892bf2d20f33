// stVDFTPData: the remote side of one file slot of a session (account, folders, remote and local file).
#pragma once

#include <string>

struct stVDFTPData {
    stVDFTPData() = default;
    // Copies another record's fields; given itself (or null) the record stays empty.
    explicit stVDFTPData(const stVDFTPData* pSrc)
    {
        if (pSrc && pSrc != this)
            *this = *pSrc;
    }

    void ResetFTPData() { *this = stVDFTPData(); }

    std::wstring _sAccountIDFTP;
    std::wstring _sLocalFTPDir;        // local folder holding the downloaded copy
    std::wstring _sRemoteFTPDir;
    std::wstring _sFTPDirNameRemote;
    std::wstring _sFTPDirNameLocal;
    std::wstring _sRemoteFTPFile;      // the remote file as shown and stored for the slot
    std::wstring _sFTPLocalRemoteFile; // its local copy
    std::wstring _sFTPSepChar;
    // When the last fetch of the address _sFetchedFor found the file only in other bytes than that address gives
    // (a listing told them), the address of those bytes: saves and fetches of _sFetchedFor go there.
    std::wstring _sFetchedFor;
    std::wstring _sFetchedFTPFile;
};
using VD_FTP_DATA = stVDFTPData;
