// vdxBinaryResultWrapper: the hex view's rows of a binary session: address, hexadecimal, character and
// difference-mark texts of 16-byte rows of either file, and the last difference block of each side.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/ChangeInfo.h"

class CResult;
class vdxBinaryFile;

// What the wrapper asks of the session frame: which panes a load refreshes and what each pane shows.
class vdxBinaryPanes {
public:
    virtual ~vdxBinaryPanes() = default;
    // -1 both panes, 1 or 2 that pane alone, anything else neither.
    virtual int FrameToLoad() const = 0;
    // The file name pane 1 or 2 shows; empty when the pane shows none.
    virtual std::wstring PaneFileName(int pane) const = 0;
};

class vdxBinaryResultWrapper {
public:
    // Outcomes of the last operation (LastError).
    enum : int {
        kOk = 0,
        kNoBytes = 1,
        kNoBuffer = 2,
        kBeyondEnd = 3,
        kNoResult = 4,
        kNoMarks = 7,
        kChangedOnDisk = 8, // the file changed size since it was opened: its bytes are not read
    };
    static constexpr std::int64_t kBytesPerRow = 16;
    // Offsets are zero-padded to at least this many digits.
    static constexpr std::size_t kAddressDigits = 8;

    // The session's compare mode: only a smart binary compare marks its rows. Without panes both panes
    // load and each shows its file's own path.
    vdxBinaryResultWrapper(int iCompareMode, bool bAlwaysMatching,
                           const vdxBinaryPanes* pPanes = nullptr);
    virtual ~vdxBinaryResultWrapper();
    vdxBinaryResultWrapper(const vdxBinaryResultWrapper&) = delete;
    vdxBinaryResultWrapper& operator=(const vdxBinaryResultWrapper&) = delete;

    // Takes the files and marks the bytes of every difference block; false (kNoResult) without blocks,
    // the rows still served unmarked.
    bool Init(CResult* pResult, vdxBinaryFile* pFile0, vdxBinaryFile* pFile1, bool bAlwaysMatching);

    // Row texts of side 0 or 1, in the wrapper's buffers (overwritten by the next call of the kind); null
    // when the row cannot be shown (LastError says why).
    const wchar_t* GetAddr(std::int64_t str_num, unsigned char filenum, int base);
    const wchar_t* GetHexString(std::int64_t str_num, unsigned char filenum);
    const wchar_t* GetAsciiString(std::int64_t str_num, unsigned char filenum);
    const wchar_t* GetFieldString(std::int64_t str_num, unsigned char filenum);
    // The row's bytes of side 0 or 1 (0 to 16), valid until that side's next row is asked for; 0 with
    // `bytes` null when the row cannot be read (LastError says why).
    std::size_t GetRowBytes(std::int64_t str_num, unsigned char filenum, const unsigned char*& bytes);

    bool GetLastBlockRange(unsigned char filenum, unsigned long& From, unsigned long& To) const;
    // Pane 1 forgets side 0's file, any other number side 1's; the compare's marks and last blocks go too.
    void CloseFile(unsigned char btFileNum);
    bool GetAlwaysMatching() const { return m_bAlwaysMatching; }
    static unsigned char AdjustBytesToRead(std::uint64_t dwBytesCount, std::int64_t dwStart,
                                           unsigned char btBytesToRead);

    int LastError = kOk;
    int m_nDiffLinesCount1 = 0;
    int m_nDiffLinesCount2 = 0;

private:
    struct Side {
        vdxBinaryFile* file = nullptr;
        const unsigned char* buffer = nullptr;
        std::uint64_t size = 0;
        std::unique_ptr<unsigned char[]> marks; // one bit per byte, most significant first
        std::uint64_t markBytes = 0;
        stChangeInfoTemp last;
    };

    void TakeFile(Side& side, vdxBinaryFile* file);
    // The row's first byte; false with LastError set when the row cannot be shown.
    bool Addr(std::int64_t str_num, unsigned char filenum, const unsigned char*& ret_addr);
    // Bytes of the row that exist (0 to 16).
    std::uint64_t RowBytes(const Side& side, std::int64_t str_num) const;
    void FillTable(Side& side, std::int64_t From, std::int64_t To);
    std::uint16_t RowMarks(const Side& side, std::int64_t str_num) const;
    Side* SideFor(unsigned char filenum);

    const vdxBinaryPanes* m_pPanes = nullptr;
    // The rows follow the mode of the compare they were made for, not a mode switched since.
    bool m_bSmart = false;
    bool m_bAlwaysMatching = false;
    Side m_side[2];
    std::wstring szAddr, s_hex, s_ascii, s_field;
};
