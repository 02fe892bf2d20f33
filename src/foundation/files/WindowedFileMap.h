// vdxMapFileNew: a file read through small read-only windows, so files of any size need little memory.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <memory>
#include <string>

// Where one window of the file lies: its start offset, the requested byte within it, its size.
struct vdxMapWindow {
    std::uint64_t start = 0;
    std::uint64_t item = 0;
    std::uint64_t size = 0;
    bool split = false; // a pair window moved one page back so the item's page pair starts even
};

class vdxMapFileNew {
public:
    // Bytes a buffer window copies at most on a 4 KiB-page system; readers rely on a full 64 KiB.
    static constexpr std::uint64_t kMinWindowBuffer = 65'536;
    // Zero bytes kept after the window copy, so a full window still ends with a 16-bit terminator.
    static constexpr std::uint64_t kBufferTail = 2;
    // Granularity of the byte-reading window; it spans two such steps around the offset read.
    static constexpr std::uint64_t kByteWindowStep = 65'536;

    vdxMapFileNew();
    virtual ~vdxMapFileNew();
    vdxMapFileNew(const vdxMapFileNew&) = delete;
    vdxMapFileNew& operator=(const vdxMapFileNew&) = delete;

    // 1 open (or already open), 0 failure. Opens only; windows are mapped when first read.
    int Init(const wchar_t* lpFilename, bool bAutoReadWrite);
    // 1 closed, 0 when unmapping a window failed (nothing changes then).
    int Close();
    // The private buffer holding the window that contains the item (see GetStartAndItem).
    unsigned char* GetBuffer(std::uint64_t* pLength, std::uint64_t* pdwItem, std::uint64_t* pdwRead, int bBinModes,
                             int bPair, int bSplit, std::int64_t* plAvailableOffset);
    // Window size for the item; pdwTop gets the window start and pdwItem the byte's place in it.
    std::uint64_t GetStartAndItem(int bBinModes, int& bChanged, std::uint64_t* pdwTop, std::uint64_t* pdwItem,
                                  int bPair, int bSplit) const;
    // One byte at an absolute offset; false at or beyond the end of the file or when mapping fails.
    bool ReadByte(unsigned char& Byte, std::uint64_t offset);
    // The byte-reading window's base minus its offset, so it can be indexed by absolute offsets.
    const unsigned char* get_adjusted_ptr(std::uint64_t offset);

    const wchar_t* GetFileName() const { return m_pwszFileName; }
    bool is_mapped() const { return m_bAlreadyMapped != 0; }
    std::uint64_t GetSize() const { return m_dwFileSize64; }
    int SizeAsInt() const { return static_cast<int>(m_dwFileSize64 & 0x7FFF'FFFFu); }
    std::int64_t SizeAsInt64() const { return static_cast<std::int64_t>(m_dwFileSize64 & 0x7FFF'FFFF'FFFF'FFFFull); }
    // Capacity of the private buffer before its zero tail.
    std::uint64_t BufferCapacity() const { return m_uiBufferCapacity; }

    static bool GetFileAttributesW_VDX(const std::wstring& strPath, struct stat& fileStat);
    static void GetErrorMessage(int nErr);

    // Window placement for an item on a system with the given page size.
    static vdxMapWindow WindowFor(std::uint64_t item, std::uint64_t pageSize, int bBinModes, int bPair, int bSplit);
    // Private buffer capacity for a page size: a whole pair window must fit, and never less than 64 KiB.
    static std::uint64_t BufferCapacityFor(std::uint64_t pageSize);
    // Start of the byte-reading window that serves an offset, for a given window step.
    static std::uint64_t ByteWindowStart(std::uint64_t offset, std::uint64_t step);

    std::uint64_t m_dwRead = 0;
    std::uint64_t m_dwStartOld = 0;
    // 2 not known yet, 1 the file is empty, 0 it has content.
    int m_ZeroSize = 2;
    std::uint64_t m_dwFileSize64 = 0;
    wchar_t m_pwszFileName[4096] = {};
    int m_bAlreadyMapped = 0;
    int fileFD = -1;
    std::uint64_t filebufferlength = 0;
    const unsigned char* filebuffer = nullptr;
    const unsigned char* adjustedptr = nullptr;
    std::uint64_t mappedoffset = 0;
    std::uint64_t mappedlength = 0;
    const unsigned char* m_lpContent = nullptr; // the current window, inside the chunk
    bool m_bAutoReadWrite = true;
    bool m_bAutoReadWrite1 = true;
    std::uint64_t dwLengthNew = 0;

private:
    // Windows are served from one larger read-only mapping, moved only when a window leaves it: a
    // sequential read then maps once per chunk instead of once per window, and what is mapped stays bounded.
    static constexpr std::uint64_t kChunkBytes = 16ull << 20;

    void ZeroBuffer();
    // Makes the chunk cover the window [start, start + length); false when it cannot be mapped.
    bool MapChunkFor(std::uint64_t start, std::uint64_t length);
    bool UnmapBufferWindow();
    bool UnmapByteWindow();
    std::uint64_t ByteWindowStep() const;

    std::uint64_t m_uiBufferCapacity;
    std::unique_ptr<unsigned char[]> m_lpCurrent;
    std::uint64_t m_filledLength = 0; // bytes of the buffer the last window wrote
    const unsigned char* m_chunk = nullptr;
    std::uint64_t m_chunkStart = 0;
    std::uint64_t m_chunkLength = 0;
};
