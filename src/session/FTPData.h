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
};
using VD_FTP_DATA = stVDFTPData;
