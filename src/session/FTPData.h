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
    // When the last fetch found the file shown as _sFetchedFor only by the bytes a listing told (the address's own
    // bytes name nothing there), the address of those bytes; both empty otherwise. Saves and fetches of that
    // address go there, whatever the slot was named meanwhile.
    std::wstring _sFetchedFor;
    std::wstring _sFetchedFTPFile;

    // The address a request about the server file shown as url goes to.
    std::wstring ServerAddress(const std::wstring& url) const
    {
        return !_sFetchedFTPFile.empty() && url == _sFetchedFor ? _sFetchedFTPFile : url;
    }
    // The fetch of url found the file at the address fetched.
    void NoteFetch(const std::wstring& url, const std::wstring& fetched)
    {
        const bool elsewhere = !fetched.empty() && fetched != url;
        _sFetchedFor = elsewhere ? url : std::wstring();
        _sFetchedFTPFile = elsewhere ? fetched : std::wstring();
    }
};
using VD_FTP_DATA = stVDFTPData;
