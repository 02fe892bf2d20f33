// Disk-backed arrays: slots in a temporary file, reached through a small cache of blocks.
#include "engines/MemoryToDisk.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "foundation/files/FdWrite.h"
#include "foundation/paths/NativePath.h"
#include "foundation/services/EngineServices.h"

namespace {

// Keeps an array of 4-byte slots in a temporary file and serves reads and writes from a handful of
// 64 KB blocks in memory. The slot methods turn a position into a byte offset and get its block
// from BlockOf, which loads it on a miss and first writes out the least recently used block if
// that was changed. Two lengths steer this: the recorded one, raised by PutSlot, and the one on
// disk, raised by WriteBlock and ResetToZero. Disk errors set a flag that stays set, so callers
// can check Failed or Flush once at the end of their work.
constexpr std::uint64_t kSlotBytes = 4;
// Cached blocks: large enough that a pass over an array is a few hundred transfers per hundred
// megabytes, few enough that an array costs well under a megabyte of memory.
constexpr std::size_t kBlockBytes = 64 * 1024;
constexpr std::size_t kCachedBlocks = 4;
// ResetToZero writes its zeros in chunks of this size.
constexpr std::size_t kZeroChunk = 1024 * 1024;

void WriteLE(unsigned char* p, std::uint32_t v)
{
    p[0] = static_cast<unsigned char>(v);
    p[1] = static_cast<unsigned char>(v >> 8);
    p[2] = static_cast<unsigned char>(v >> 16);
    p[3] = static_cast<unsigned char>(v >> 24);
}

} // namespace

// Construction does not report a missing file; Failed() answers true while there is none.
CMemoryToDisk::CMemoryToDisk(vd::ScratchFileMaker* scratch) : m_scratch(scratch)
{
    Create();
}

CMemoryToDisk::~CMemoryToDisk() { Delete(); }

void CMemoryToDisk::Create()
{
    if (!m_scratch)
        return;
    Delete();
    std::wstring name;
    if (!m_scratch->MakeScratchFile(name))
        return;
    m_fd = ::open(korta_util::PathToNative(name).c_str(), O_RDWR | O_CLOEXEC);
    if (m_fd < 0) {
        ::unlink(korta_util::PathToNative(name).c_str());
        return;
    }
    // The name is kept only once the file is open, so the failed open above has to unlink the file
    // itself.
    m_sFileName = name;
    m_pRecent = nullptr;
    // The vector keeps this size until Delete, which is what keeps the Block pointers valid.
    m_blocks.resize(kCachedBlocks);
}

// Changed blocks are dropped without being written. A second call finds no descriptor and no name
// and leaves the disk alone.
void CMemoryToDisk::Delete()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    if (!m_sFileName.empty())
        ::unlink(korta_util::PathToNative(m_sFileName).c_str());
    m_sFileName.clear();
    m_pRecent = nullptr;
    m_blocks.clear();
    m_ui64DiskLength = 0;
}

bool CMemoryToDisk::WriteBlock(Block& b)
{
    if (!b.dirty)
        return true;
    b.dirty = false;
    const std::uint64_t start = b.index * kBlockBytes;
    // Only the array's extent is written, so the file never looks longer than the array.
    const std::uint64_t end = std::max(m_ui64FileSize, m_ui64DiskLength);
    if (end <= start)
        return true;
    // With a recorded length of 65540, block 1 starts at 65536 and only 4 bytes of it are written.
    const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(kBlockBytes, end - start));
    if (!korta_util::PWriteAllToFd(m_fd, b.bytes.data(), n, start)) {
        m_bFailed = true;
        return false;
    }
    // Blocks may go out of order: block 1 written before block 0 makes this 131072, while block 0
    // waits in the cache as dirty and is served from there.
    m_ui64DiskLength = std::max(m_ui64DiskLength, start + n);
    return true;
}

CMemoryToDisk::Block* CMemoryToDisk::BlockOf(std::uint64_t ui64Byte)
{
    const std::uint64_t index = ui64Byte / kBlockBytes;
    // Passes run through one block at a time: the block used last is asked first.
    if (m_pRecent && m_pRecent->index == index) {
        m_pRecent->lastUse = ++m_useClock;
        return m_pRecent;
    }
    Block* victim = &m_blocks[0];
    for (Block& b : m_blocks) {
        if (b.index == index) {
            b.lastUse = ++m_useClock;
            m_pRecent = &b;
            return &b;
        }
        // Blocks not used yet have lastUse 0 and so are taken before a block in use.
        if (b.lastUse < victim->lastUse)
            victim = &b;
    }
    // Must come before the buffer is reused, and before m_ui64DiskLength is read below, since this
    // write can raise it.
    WriteBlock(*victim);
    victim->bytes.resize(kBlockBytes);
    victim->index = index;
    victim->lastUse = ++m_useClock;
    m_pRecent = nullptr;
    const std::uint64_t start = index * kBlockBytes;
    std::size_t n = 0;
    if (start < m_ui64DiskLength) {
        n = static_cast<std::size_t>(std::min<std::uint64_t>(kBlockBytes, m_ui64DiskLength - start));
        if (korta_util::PReadFullFromFd(m_fd, victim->bytes.data(), n, start) != static_cast<long long>(n)) {
            m_bFailed = true;
            // No byte offset divides down to this index, so the partly read block is not found by
            // a later lookup.
            victim->index = ~std::uint64_t{0};
            return nullptr;
        }
    }
    // What the file does not hold yet reads as zeros.
    std::fill(victim->bytes.begin() + static_cast<std::ptrdiff_t>(n), victim->bytes.end(), 0);
    m_pRecent = victim;
    return victim;
}

bool CMemoryToDisk::Flush()
{
    for (Block& b : m_blocks)
        WriteBlock(b);
    return !Failed();
}

void CMemoryToDisk::ResetToZero(std::uint64_t nSizeInBytes)
{
    if (m_fd < 0)
        return;
    // Changes past nSizeInBytes must reach the file, because the blocks are dropped next.
    Flush();
    for (Block& b : m_blocks)
        b = Block();
    // What the file already holds is overwritten; beyond that, extending the file gives the zeros.
    const std::uint64_t overwrite = std::min(nSizeInBytes, m_ui64DiskLength);
    const std::vector<unsigned char> zeros(static_cast<std::size_t>(std::min<std::uint64_t>(kZeroChunk, overwrite)));
    for (std::uint64_t at = 0; at < overwrite; at += kZeroChunk) {
        // For 2.5 MB the chunks are 1 MB, 1 MB and 0.5 MB.
        const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(kZeroChunk, overwrite - at));
        if (!korta_util::PWriteAllToFd(m_fd, zeros.data(), n, at)) {
            m_bFailed = true;
            return;
        }
    }
    if (nSizeInBytes > m_ui64DiskLength) {
        if (::ftruncate(m_fd, static_cast<off_t>(nSizeInBytes)) != 0) {
            m_bFailed = true;
            return;
        }
        m_ui64DiskLength = nSizeInBytes;
    }
}

bool CMemoryToDisk::GetSlot(std::uint64_t ui64Pos, std::uint32_t& value, bool bBoundByLength)
{
    value = 0;
    // The limit keeps byte + kSlotBytes from wrapping around 64 bits.
    if (m_fd < 0 || ui64Pos > ~std::uint64_t{0} / kSlotBytes - 1)
        return false;
    const std::uint64_t byte = ui64Pos * kSlotBytes;
    // After ResetToZero the disk length can exceed the recorded one; an unbounded read sees those
    // zeros, a bounded one is refused.
    const std::uint64_t end = bBoundByLength ? m_ui64FileSize : std::max(m_ui64FileSize, m_ui64DiskLength);
    if (byte + kSlotBytes > end)
        return false;
    Block* b = BlockOf(byte);
    if (!b)
        return false;
    value = SlotValue(b->bytes.data() + byte % kBlockBytes);
    return true;
}

const unsigned char* CMemoryToDisk::SlotView(std::uint64_t ui64Pos, std::uint64_t& ui64First, std::uint64_t& ui64Count)
{
    ui64First = ui64Pos;
    ui64Count = 0;
    if (m_fd < 0 || ui64Pos > ~std::uint64_t{0} / kSlotBytes - 1)
        return nullptr;
    const std::uint64_t byte = ui64Pos * kSlotBytes;
    if (byte + kSlotBytes > m_ui64FileSize)
        return nullptr;
    Block* b = BlockOf(byte);
    if (!b)
        return nullptr;
    // Slot 20000 is byte 80000, in the block starting at 65536. With a recorded length of 100000
    // the view begins at slot 16384 and holds 8616 slots.
    const std::uint64_t start = byte / kBlockBytes * kBlockBytes;
    const std::uint64_t end = std::min<std::uint64_t>(start + kBlockBytes, m_ui64FileSize);
    ui64First = start / kSlotBytes;
    ui64Count = (end - start) / kSlotBytes;
    return b->bytes.data();
}

void CMemoryToDisk::PutSlot(std::uint32_t value, std::uint64_t ui64Pos)
{
    if (m_fd < 0 || ui64Pos > ~std::uint64_t{0} / kSlotBytes - 1)
        return;
    const std::uint64_t byte = ui64Pos * kSlotBytes;
    // In place or exactly at the end: an array grows only by appending in order.
    if (byte > m_ui64FileSize)
        return;
    Block* b = BlockOf(byte);
    if (!b)
        return;
    WriteLE(b->bytes.data() + byte % kBlockBytes, value);
    b->dirty = true;
    // Takes over the length ResetToZero gave the file: with 4 bytes recorded and 4000 on disk, a
    // Put to slot 1 records 4000.
    m_ui64FileSize = std::max({m_ui64FileSize, byte + kSlotBytes, m_ui64DiskLength});
}

CMemoryToDiskINT::CMemoryToDiskINT(vd::ScratchFileMaker* scratch) : CMemoryToDisk(scratch) {}

int CMemoryToDiskINT::Get(std::uint64_t ui64Pos, int* pData)
{
    if (!pData)
        return 0;
    std::uint32_t v = 0;
    const bool ok = GetSlot(ui64Pos, v, true);
    *pData = static_cast<int>(v);
    return ok ? 1 : 0;
}

void CMemoryToDiskINT::Put(const int* pData, std::uint64_t ui64Pos)
{
    if (pData)
        PutSlot(static_cast<std::uint32_t>(*pData), ui64Pos);
}

const unsigned char* CMemoryToDiskINT::View(std::uint64_t ui64Pos, std::uint64_t& ui64First, std::uint64_t& ui64Count)
{
    return SlotView(ui64Pos, ui64First, ui64Count);
}

CMemoryToDiskCHAR::CMemoryToDiskCHAR(vd::ScratchFileMaker* scratch) : CMemoryToDisk(scratch)
{
    const char zero = 0;
    // Fills slot 0, so that appending can go on at slot 1.
    Put(&zero, 0);
}

int CMemoryToDiskCHAR::Get(std::uint64_t ui64Pos, char* pData)
{
    if (!pData)
        return 0;
    *pData = 0;
    // Answered without the file, so it succeeds even when there is none.
    if (ui64Pos == 0)
        return 1;
    std::uint32_t v = 0;
    if (!GetSlot(ui64Pos, v, false))
        return 0;
    *pData = static_cast<char>(v & 0xFF);
    return 1;
}

void CMemoryToDiskCHAR::Put(const char* pData, std::uint64_t ui64Pos)
{
    // Going through signed char gives the same slot whether or not plain char is signed: 0xE9 is
    // stored as 0xFFFFFFE9, and Get masks it back to 0xE9.
    if (pData)
        PutSlot(static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<signed char>(*pData))), ui64Pos);
}
