// vdxBinaryFile: one compared file of a binary session, mapped whole or read through page windows.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/files/WholeFileMap.h"
#include "foundation/files/WindowedFileMap.h"

namespace vd {
class SessionContext;
}
class vdxBinaryResultWrapper;
struct stBinFindParams;

class vdxBinaryFile {
public:
    // Paths longer than this many characters are cut.
    static constexpr std::size_t kMaxPathChars = 4095;

    vdxBinaryFile(vd::SessionContext* pParentSession, unsigned char btFileNum, const wchar_t* lpFilePath,
                  int bMapFileEntirely);
    virtual ~vdxBinaryFile();
    vdxBinaryFile(const vdxBinaryFile&) = delete;
    vdxBinaryFile& operator=(const vdxBinaryFile&) = delete;

    // Non-zero when open. A set large-file flag (or a whole map refused for size) opens windowed and sets it.
    virtual int Open(int* pbLargeFile);
    // Releases the mapping in use; the object may be opened again.
    virtual void Close(int bResetWrapper);

    std::wstring GetFilePath() const;
    // Whole mode: the mapped file. Windowed: the copy of the page holding row *pdwItem, with *pdwItem its
    // offset inside the copy and *pdwRead the copy's length. Null when not open (length 0 for a known empty
    // file, all ones otherwise), and null with length all ones once the file changed size on disk.
    const unsigned char* GetBuffer(std::uint64_t* pLength, std::uint64_t* pdwItem, std::uint64_t* pdwRead, int bPair,
                                   int bSplit);
    int IsEntirelyMapped() const { return m_bMapFileEntirely; }
    bool is_mapped() const;
    // Through the windowed mapping only.
    int ReadByte(unsigned char& Byte, std::uint64_t offset);
    // The size in windowed mode, 0 in whole mode.
    std::uint64_t Size() const { return FileMappingNew.GetSize(); }
    // The size the file was opened with, in either mode; 0 when not open.
    std::uint64_t OpenSize() const { return OpenedSize(); }
    // The open file no longer has the size it was opened with (rewritten, cut or grown on disk): its bytes
    // are not read any more, since a map beyond a file's new end faults.
    bool HasChangedSize() const;
    // Finds the record's bytes from offset uiSearchFrom in its direction through a mapping of its own; 1 with
    // the match written into the record, 0 without a record, bytes or match, or when the file cannot be read.
    int FindSubString(std::uint64_t uiSearchFrom, stBinFindParams* pBinFindData);
    unsigned char FileNum() const { return m_btFileNum; }

    // The wrapper that builds rows from this file; told when the file goes away.
    void SetReader(vdxBinaryResultWrapper* pReader) { m_pReader = pReader; }

private:
    // The descriptor and size of the mapping in use, or -1.
    int OpenDescriptor() const;
    std::uint64_t OpenedSize() const;

    vdxMapFile FileMapping;
    vdxMapFileNew FileMappingNew;
    wchar_t m_pwszFilePath[kMaxPathChars + 1] = {};
    int m_bMapFileEntirely = 1;
    vd::SessionContext* m_pParentSession = nullptr;
    unsigned char m_btFileNum = 0;
    vdxBinaryResultWrapper* m_pReader = nullptr;
};
