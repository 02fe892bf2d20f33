// Arrays whose elements live in a temporary file: 32-bit integers and bytes, one 4-byte slot each.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vd {
class ScratchFileMaker;
}

// The value of a slot as the files hold it: little-endian.
inline std::uint32_t SlotValue(const unsigned char* p)
{
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

// The file is a flat array of little-endian 4-byte slots, slot i at byte 4 x i, no header. Slots are
// reached through a few cached blocks, so sequential passes cost one transfer per block, not per slot.
// An array grows by appending in order: a slot beyond the current end is refused, unless ResetToZero
// has given the file its length first. A write or read the disk refuses marks the array failed, and the
// owner ends its work with an error instead of going on with missing values.
class CMemoryToDisk {
public:
    explicit CMemoryToDisk(vd::ScratchFileMaker* scratch);
    virtual ~CMemoryToDisk();
    CMemoryToDisk(const CMemoryToDisk&) = delete;
    CMemoryToDisk& operator=(const CMemoryToDisk&) = delete;

    // Makes a new empty temporary file through the session; without a session there is none.
    void Create();
    // Writes nSizeInBytes zero bytes from the start; the recorded length stays until the next Put.
    void ResetToZero(std::uint64_t nSizeInBytes);
    // Closes and removes the file.
    void Delete();
    // Writes every changed block to the file; false when the disk refused a write.
    bool Flush();

    bool HasFile() const { return m_fd >= 0; }
    // A transfer failed (disk full, unwritable folder) or there is no file at all.
    bool Failed() const { return m_bFailed || m_fd < 0; }
    const std::wstring& FileName() const { return m_sFileName; }
    // The recorded length in bytes: it bounds writes (and the reads of integer arrays).
    std::uint64_t FileSize() const { return m_ui64FileSize; }

protected:
    bool GetSlot(std::uint64_t ui64Pos, std::uint32_t& value, bool bBoundByLength);
    const unsigned char* SlotView(std::uint64_t ui64Pos, std::uint64_t& ui64First, std::uint64_t& ui64Count);
    void PutSlot(std::uint32_t value, std::uint64_t ui64Pos);

private:
    struct Block {
        std::uint64_t index = ~std::uint64_t{0};
        std::vector<unsigned char> bytes;
        bool dirty = false;
        std::uint64_t lastUse = 0;
    };
    Block* BlockOf(std::uint64_t ui64Byte);
    bool WriteBlock(Block& b);

    vd::ScratchFileMaker* m_scratch = nullptr; // none: the array holds nothing
    int m_fd = -1;
    std::wstring m_sFileName;
    std::uint64_t m_ui64FileSize = 0;    // recorded length
    std::uint64_t m_ui64DiskLength = 0;  // bytes the file holds on disk, cached blocks not counted
    std::vector<Block> m_blocks;
    Block* m_pRecent = nullptr; // the block reached last
    std::uint64_t m_useClock = 0;
    bool m_bFailed = false;
};

// An array of 32-bit integers.
class CMemoryToDiskINT : public CMemoryToDisk {
public:
    explicit CMemoryToDiskINT(vd::ScratchFileMaker* scratch);
    // 1 with *pData the slot's value; 0 with *pData = 0 when the slot lies beyond the array or cannot be read.
    int Get(std::uint64_t ui64Pos, int* pData);
    // Writes the slot; dropped beyond the end of the array.
    void Put(const int* pData, std::uint64_t ui64Pos);
    // The cached bytes of the slots around ui64Pos, for passes that read many neighbouring slots: slot
    // ui64First at the pointer, ui64Count slots in all. Valid until the array is next reached; null, with
    // no slots, when the slot lies beyond the array or cannot be read.
    const unsigned char* View(std::uint64_t ui64Pos, std::uint64_t& ui64First, std::uint64_t& ui64Count);
};

// An array of bytes, each stored sign-extended in a 4-byte slot. Slot 0 always reads 0.
class CMemoryToDiskCHAR : public CMemoryToDisk {
public:
    explicit CMemoryToDiskCHAR(vd::ScratchFileMaker* scratch);
    int Get(std::uint64_t ui64Pos, char* pData);
    void Put(const char* pData, std::uint64_t ui64Pos);
};
