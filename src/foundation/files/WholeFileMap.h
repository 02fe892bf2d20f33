// vdxMapFile: a compared file mapped whole, read-only, within the size its session allows.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <string>

namespace vd {
class SessionContext;
}

class vdxMapFile {
public:
    // Answer of Map() when the file is larger than this session maps whole; the caller reads it windowed.
    static constexpr int kTooLargeToMap = 88;
    // A fast binary session keeps two files whole in memory; beyond this it reads them windowed.
    static constexpr std::uint64_t kFastBinaryMapLimit = 209'715'200;
    // Text and table sessions hold a converted copy beside the map; beyond this they read windowed.
    static constexpr std::uint64_t kTextMapLimit = 104'857'600;

    vdxMapFile(vd::SessionContext* pParentSession, const wchar_t* pwszFileName);
    virtual ~vdxMapFile();
    vdxMapFile(const vdxMapFile&) = delete;
    vdxMapFile& operator=(const vdxMapFile&) = delete;

    // 1 mapped (or empty: open, nothing mapped), 0 failure, 88 too large for this session.
    // The read-write wish is accepted for callers' sake; compared files are always mapped read-only.
    int Map(bool bAutoReadWrite);
    void Unmap();
    void ResetMapData(const wchar_t* pwsFileName);
    // Reads nothing: readers use GetBuffer.
    std::uint64_t Read(void* lpBuffer, std::uint64_t lSize);
    // The mapping and its size; null with length 0 for a known empty file, all ones when not mapped.
    const unsigned char* GetBuffer(std::uint64_t* pLength, std::uint64_t* pdwItem, std::uint64_t* pdwRead,
                                   int bPair);

    bool is_mapped() const { return m_bAlreadyMaped != 0; }
    std::uint64_t GetFilesize() const { return m_dwSizeContent; }
    const wchar_t* GetFileName() const { return m_pwszFileName; }

    static bool GetFileAttributesW_VDX(const std::wstring& strPath, struct stat& fileStat);
    static void GetErrorMessage(int nErr);

    int m_bAlreadyMaped = 0;
    wchar_t m_pwszFileName[4096] = {};
    int m_hFile = -1;
    std::uint64_t m_dwSizeContent = 0;
    const unsigned char* m_lpContent = nullptr;
    const unsigned char* m_lpCurrent = nullptr;
    // 2 not known yet, 1 the file is empty, 0 it has content.
    int m_ZeroSize = 2;
    bool m_bAutoReadWrite = true;
    vd::SessionContext* m_pParentSession = nullptr;

private:
    void StorePath(const wchar_t* path);
    bool RefusesSize(std::uint64_t size) const;
    void CloseDescriptor();
};
