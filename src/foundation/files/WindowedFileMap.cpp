// vdxMapFileNew: a file read through small read-only windows, so files of any size need little memory.
#include "foundation/files/WindowedFileMap.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <cwchar>

#include "foundation/files/FileMapCommon.h"

namespace {
// Bytes per row of the hex view: a binary read asks for rows, not offsets.
constexpr std::uint64_t kBinaryRowBytes = 16;

// Joins the halves of the longer error texts of this class.
const std::wstring kErrorJoint = L" \t\t\t\t\t\t  ";

// A null region counts as done. The pointer is cleared only after munmap() succeeded, so the
// callers' start and length fields still match it after a failure.
bool UnmapRegion(const unsigned char*& region, std::uint64_t length)
{
    if (!region)
        return true;
    if (::munmap(const_cast<unsigned char*>(region), length) != 0)
        return false;
    region = nullptr;
    return true;
}
} // namespace

// With 4096-byte pages, binary row 300 is offset 4800. A single window then starts at 4096 with
// item 704. A pair window without bSplit has the same start but 8192 bytes; with bSplit, page 1 is
// odd, so the window moves back to 0 and the item is 4800.
vdxMapWindow vdxMapFileNew::WindowFor(std::uint64_t item, std::uint64_t pageSize, int bBinModes, int bPair,
                                      int bSplit)
{
    const std::uint64_t offset = bBinModes ? item * kBinaryRowBytes : item;
    vdxMapWindow window;
    if (!bPair) {
        window.start = offset - offset % pageSize;
        window.size = pageSize;
    } else {
        const std::uint64_t page = offset / pageSize;
        window.split = (page % 2 == 1) && bSplit;
        window.start = (window.split ? page - 1 : page) * pageSize;
        window.size = 2 * pageSize;
    }
    window.item = offset - window.start;
    return window;
}

// Pages of 4096 bytes give 65,536, pages of 65,536 bytes give 131,072.
std::uint64_t vdxMapFileNew::BufferCapacityFor(std::uint64_t pageSize)
{
    return std::max(kMinWindowBuffer, 2 * pageSize);
}

std::uint64_t vdxMapFileNew::ByteWindowStart(std::uint64_t offset, std::uint64_t step)
{
    // Without this case an offset below half a step would round to 0, and taking a step away would
    // wrap around to a huge number.
    if (offset < step)
        return 0;
    // Rounds to the nearest step and goes one step back, so the offset lies between half a step
    // and one and a half steps into a window of two, with room for reads either way. For step
    // 65,536, offset 100,000 rounds to 131,072 and the window starts at 65,536.
    return (offset + step / 2) / step * step - step;
}

// The capacity must stay declared before the buffer in the class, because members are initialised
// in that order and the allocation uses it.
vdxMapFileNew::vdxMapFileNew()
    : m_uiBufferCapacity(BufferCapacityFor(vd::mapfile::SystemPageSize())),
      m_lpCurrent(new unsigned char[m_uiBufferCapacity + kBufferTail]())
{
}

vdxMapFileNew::~vdxMapFileNew() { Close(); }

// Clears the tail as well, and resets m_filledLength because no window bytes are left to wipe.
void vdxMapFileNew::ZeroBuffer()
{
    std::memset(m_lpCurrent.get(), 0, m_uiBufferCapacity + kBufferTail);
    m_filledLength = 0;
}

bool vdxMapFileNew::UnmapBufferWindow()
{
    // m_lpContent points into the chunk, so it is dropped together with it; after a failed unmap
    // both stay valid.
    if (!UnmapRegion(m_chunk, m_chunkLength))
        return false;
    m_chunkStart = 0;
    m_chunkLength = 0;
    m_lpContent = nullptr;
    return true;
}

// `start` must be a page multiple below the file size: mmap() needs the first, and the subtraction
// below would wrap without the second. In a 20 MiB file the window at 0 maps 16 MiB, and the one
// at 16 MiB maps the remaining 4. A pair window that crosses the chunk's end gets a new chunk
// beginning at its own start.
bool vdxMapFileNew::MapChunkFor(std::uint64_t start, std::uint64_t length)
{
    if (m_chunk && start >= m_chunkStart && start + length <= m_chunkStart + m_chunkLength)
        return true;
    if (!UnmapBufferWindow())
        return false;
    // The window starts on a page, so the chunk can start with it and run on as far as the file does.
    const std::uint64_t chunkLength = std::min(m_dwFileSize64 - start, std::max(kChunkBytes, length));
    void* mapping = ::mmap(nullptr, chunkLength, PROT_READ, MAP_SHARED, fileFD, static_cast<off_t>(start));
    if (mapping == MAP_FAILED)
        return false;
    ::madvise(mapping, chunkLength, MADV_SEQUENTIAL);
    m_chunk = static_cast<const unsigned char*>(mapping);
    m_chunkStart = start;
    m_chunkLength = chunkLength;
    return true;
}

bool vdxMapFileNew::UnmapByteWindow()
{
    // adjustedptr is computed from filebuffer and means nothing once that mapping is gone.
    if (!UnmapRegion(filebuffer, mappedlength))
        return false;
    adjustedptr = nullptr;
    mappedoffset = 0;
    mappedlength = 0;
    return true;
}

std::uint64_t vdxMapFileNew::ByteWindowStep() const
{
    // Mapping offsets must be whole pages, so on systems with larger pages the window grows with them.
    return std::max(kByteWindowStep, vd::mapfile::SystemPageSize());
}

int vdxMapFileNew::Init(const wchar_t* lpFilename, bool bAutoReadWrite)
{
    // The name is not looked at while a file is open, so changing files needs Close() first.
    if (m_bAlreadyMapped)
        return 1;
    if (!lpFilename)
        return 0;
    if (!UnmapBufferWindow() || !UnmapByteWindow())
        return 0;
    m_dwStartOld = 0;
    m_ZeroSize = 2;
    m_dwFileSize64 = 0;
    filebufferlength = 0;
    m_dwRead = 0;
    dwLengthNew = 0;
    ZeroBuffer();
    std::fill(std::begin(m_pwszFileName), std::end(m_pwszFileName), L'\0');
    std::wcsncpy(m_pwszFileName, lpFilename, vd::mapfile::kMaxPathChars);
    m_bAutoReadWrite = bAutoReadWrite;
    m_bAutoReadWrite1 = bAutoReadWrite;

    struct stat fileStat {};
    const int fd = vd::mapfile::OpenForReading(m_pwszFileName, fileStat);
    if (fd < 0)
        return 0;
    m_bAutoReadWrite = false;
    m_bAutoReadWrite1 = false;
    if (fileFD >= 0)
        ::close(fileFD);
    fileFD = fd;
    m_dwFileSize64 = static_cast<std::uint64_t>(fileStat.st_size);
    filebufferlength = m_dwFileSize64;
    // An empty file counts as open here too; GetBuffer() then returns the zeroed buffer with 0
    // bytes read, and no mapping is tried.
    m_ZeroSize = m_dwFileSize64 == 0 ? 1 : 0;
    m_bAlreadyMapped = 1;
    return 1;
}

int vdxMapFileNew::Close()
{
    if (!UnmapByteWindow() || !UnmapBufferWindow())
        return 0;
    if (fileFD >= 0)
        ::close(fileFD);
    fileFD = -1;
    m_dwFileSize64 = 0;
    filebufferlength = 0;
    dwLengthNew = 0;
    m_dwRead = 0;
    m_dwStartOld = 0;
    m_ZeroSize = 2;
    m_bAutoReadWrite = true;
    m_bAlreadyMapped = 0;
    ZeroBuffer();
    return 1;
}

// *pdwItem is both input and output: a row or offset goes in, a place inside the window comes out,
// so it must be set anew before each call. bChanged is only ever set to 1, and the caller has to
// clear it.
std::uint64_t vdxMapFileNew::GetStartAndItem(int bBinModes, int& bChanged, std::uint64_t* pdwTop,
                                             std::uint64_t* pdwItem, int bPair, int bSplit) const
{
    if (!pdwTop || !pdwItem)
        return 0;
    const vdxMapWindow window = WindowFor(*pdwItem, vd::mapfile::SystemPageSize(), bBinModes, bPair, bSplit);
    if (window.split)
        bChanged = 1;
    *pdwTop = window.start;
    *pdwItem = window.item;
    return window.size;
}

unsigned char* vdxMapFileNew::GetBuffer(std::uint64_t* pLength, std::uint64_t* pdwItem, std::uint64_t* pdwRead,
                                        int bBinModes, int bPair, int bSplit, std::int64_t* plAvailableOffset)
{
    if (plAvailableOffset)
        *plAvailableOffset = 0;
    if (!m_bAlreadyMapped) {
        if (pLength)
            *pLength = m_ZeroSize == 1 ? 0 : ~std::uint64_t{0};
        return nullptr;
    }
    if (pLength)
        *pLength = m_dwFileSize64;

    std::uint64_t item = pdwItem ? *pdwItem : 0;
    std::uint64_t start = 0;
    int changed = 0;
    std::uint64_t length = GetStartAndItem(bBinModes, changed, &start, &item, bPair, bSplit);
    if (pdwItem)
        *pdwItem = item;
    // A window starting past the end is replaced by the last one served.
    if (start > m_dwFileSize64)
        start = m_dwStartOld;
    // The last window is cut at the end of the file: for 10,000 bytes and item 9000, the page at
    // 8192 yields 1808 bytes.
    length = start < m_dwFileSize64 ? std::min(length, m_dwFileSize64 - start) : 0;

    unsigned char* buffer = m_lpCurrent.get();
    const auto unchanged = [&]() {
        if (pdwRead)
            *pdwRead = m_dwRead;
        return buffer;
    };
    // A repeated single window is answered from the buffer without copying. The m_lpContent test
    // matters for the first read: its start 0 equals the initial m_dwStartOld although nothing has
    // been copied yet. Pair windows are always copied again, since one with the same start is
    // longer than a single window.
    if (!bPair && start == m_dwStartOld && (m_lpContent || start >= m_dwFileSize64))
        return unchanged();
    m_dwStartOld = start;
    if (start >= m_dwFileSize64)
        return unchanged();

    // Cleared before mapping, so that after a failure the next call for the same start tries again
    // instead of taking it for a repeat.
    m_dwRead = 0;
    dwLengthNew = 0;
    m_lpContent = nullptr;
    if (!MapChunkFor(start, length)) {
        ZeroBuffer();
        return nullptr;
    }
    m_lpContent = m_chunk + (start - m_chunkStart);
    m_dwRead = length;
    dwLengthNew = length;
    // Callers get a private copy at an address that stays the same, so the next window overwrites
    // the bytes of this one. When 1808 bytes follow a window of 4096, the 2288 left over are
    // zeroed.
    const std::uint64_t copied = std::min(length, m_uiBufferCapacity);
    std::memcpy(buffer, m_lpContent, copied);
    // Only what the last window left behind needs clearing: the buffer always ends in zeros.
    if (copied < m_filledLength)
        std::memset(buffer + copied, 0, m_filledLength - copied);
    m_filledLength = copied;
    return unchanged();
}

// This window has its own mapping, so byte reads do not disturb the one GetBuffer() uses. The
// returned pointer holds until an offset needs another window or the file is closed.
const unsigned char* vdxMapFileNew::get_adjusted_ptr(std::uint64_t offset)
{
    if (!m_bAlreadyMapped || offset >= m_dwFileSize64)
        return nullptr;
    const std::uint64_t step = ByteWindowStep();
    const std::uint64_t start = ByteWindowStart(offset, step);
    if (filebuffer && mappedoffset == start)
        return adjustedptr;
    if (!UnmapByteWindow())
        return nullptr;
    // Near the end the window is shorter: in a file of 150,000 bytes, offset 140,000 gives start
    // 65,536 and length 84,464.
    const std::uint64_t length = std::min(m_dwFileSize64 - start, 2 * step);
    void* mapping = ::mmap(nullptr, length, PROT_READ, MAP_SHARED, fileFD, static_cast<off_t>(start));
    if (mapping == MAP_FAILED)
        return nullptr;
    filebuffer = static_cast<const unsigned char*>(mapping);
    mappedoffset = start;
    mappedlength = length;
    // Indexed only with offsets inside the window, so the shifted base is never dereferenced outside it.
    adjustedptr = reinterpret_cast<const unsigned char*>(reinterpret_cast<std::uintptr_t>(filebuffer) - start);
    return adjustedptr;
}

bool vdxMapFileNew::ReadByte(unsigned char& Byte, std::uint64_t offset)
{
    if (!get_adjusted_ptr(offset))
        return false;
    // The call above has placed the window around the offset, so the difference is below
    // mappedlength. On failure Byte is left unchanged.
    Byte = filebuffer[offset - mappedoffset];
    return true;
}

bool vdxMapFileNew::GetFileAttributesW_VDX(const std::wstring& strPath, struct stat& fileStat)
{
    return vd::mapfile::StatPath(strPath.c_str(), fileStat);
}

void vdxMapFileNew::GetErrorMessage(int nErr) { vd::mapfile::ShowErrorMessage(nErr, kErrorJoint); }
