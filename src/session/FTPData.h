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
    // The address of the bytes the last fetch of _sRemoteFTPFile found the file by: the address itself, or the
    // bytes a listing told where the server has the name only in those. Saves and fetches of it go there.
    std::wstring _sFetchedFTPFile;

    // Names the slot's server file: the bytes fetched for another name are not this one's.
    void NameRemoteFile(const std::wstring& url)
    {
        if (url != _sRemoteFTPFile)
            _sFetchedFTPFile.clear();
        _sRemoteFTPFile = url;
    }
};
using VD_FTP_DATA = stVDFTPData;
