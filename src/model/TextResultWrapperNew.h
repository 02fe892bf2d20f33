// The large-file text line tables: a fixed record per line in a swap file, a window of 512 line items per
// table in memory, the texts read from the UTF-8 working copy of each pane.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/LargeEditedLines.h"
#include "model/TextResultWrapper.h"
#include "model/Utf8WorkingCopy.h"

// One row of the aligned view: its real line (0 for a placeholder or gap) and the swap record it was built from.
struct stNewVirtToRealMapNew {
    std::uint64_t ullLine = 0;
    std::uint64_t ullItem = 0;
};

// One window of a table: 512 consecutive line items, block k holding real lines k x 512 to k x 512 + 511.
struct stWindowBlockData {
    int iCounter = 0;
    int iLastLineGet = 0;
    int iLastLineFlush = 0;
    std::vector<char> buffer; // the texts of the window's lines, read in one go
};

class CTextResultWrapperNew : public CTextResultWrapper {
public:
    // Line items per window.
    static constexpr unsigned kWindowLines = 512;
    // Bytes per swap record: flags, tab count, result number and 64-bit length and start offset, so
    // working copies of 4 GiB and more keep their lines.
    static constexpr unsigned kRecordBytes = 32;
    // Type-byte bits of a row beyond its line type: its line is edited, or inserted (both in the edited list).
    static constexpr unsigned char kRowEdited = 0x08;
    static constexpr unsigned char kRowInserted = 0x10;

    CTextResultWrapperNew(vd::SessionContext* pParentSession, int b3Mode);
    // The tables of a compare without a window.
    CTextResultWrapperNew(vd::CompareSettings& settings, int b3Mode);
    ~CTextResultWrapperNew() override;

    // Deletes what the wrapper holds and makes an empty swap file per table; 1 done, 0 without a session
    // or when a temporary file cannot be made.
    int CreateWrapper(int b3Mode, int bLargeFile);
    void DeleteWrapper();

    // Converts a compared file into a new UTF-8 working copy of the table's pane, one swap record per line
    // (as the in-memory tables split lines); 0 done, -1 when the source cannot be read or a temporary file
    // cannot be made or written (disk full). Tables 0, 1 and 3.
    int LoadWorkingCopy(unsigned char table, ByteSource& source, const stSourceEncoding& encoding,
                        bool bRemoveFormFeeds, stLineEndCounts* pCounts, bool* pBytesLost = nullptr);
    // A compared file into its table for the session, as the in-memory tables load it (the session's code
    // page, progress and stop); 0 done, -1 failed or stopped.
    int UTF8_Convertor(unsigned char table, CTextFile* pFile, bool bOutputMode, bool bRemoveFormFeeds, bool bFMS);
    // A swap or working-copy transfer of the table failed since it was built.
    bool IOFailed(unsigned char table) const { return table < 4 && m_bIOFailed[table]; }
    // The path of a pane's working copy; empty when it has none.
    std::wstring WorkingCopyPath(unsigned char pane) const { return pane < 3 ? m_text[pane].name : std::wstring(); }
    // UTF-8 characters in n bytes.
    static std::uint64_t Utf8Chars(const char* s, std::uint64_t n);
    // Reads n bytes of the pane's working copy at an offset; false when they cannot all be read.
    bool ReadWorkingCopy(unsigned char pane, std::uint64_t offset, char* out, std::size_t n);
    // Reads up to n bytes of the pane's working copy at an offset; the count read.
    std::size_t ReadWorkingCopyUpTo(unsigned char pane, std::uint64_t offset, char* out, std::size_t n);
    // Lines of the table were edited, inserted or deleted since it was built or saved.
    bool LinesEdited(unsigned char table) const { return table < 4 && m_bLinesEdited[table]; }

    // ---- building and windows ----
    int CreateMainTable(unsigned char table, unsigned int lines) override;
    int CreateConvertedFile(unsigned char table, const wxString& path) override;
    // Appends a line's record to the table being built: its fields and the offset of its text in the
    // pane's working copy.
    void AddItemToLineTableNew(unsigned char table, const LineTableItem& item, std::uint64_t offset,
                               unsigned int& nLine, unsigned int& nTotalLines);
    // The working-copy offset of a line of the table's window; 0 for an item outside it.
    std::uint64_t LineOffset(unsigned char table, const LineTableItem* item) const;
    void FlushWindowBlock(unsigned char table, int bResetCounter, int bTestFilled, int bIgnoreTop) override;
    LineTableItem* GetLineTableNew(unsigned char table, unsigned char btGetNext) override;
    // Loads the window as GetLineTableNew does; 1 loaded, 0 failed.
    int GetWindowBlock(unsigned char table, unsigned char btGetNext);
    LineTableItem* GetLineDataUsingIndex(unsigned char table, unsigned long index, int bSaveData) override;
    LineTableItem* GetNextItemNew(unsigned char table, LineTableItem* item, unsigned int& nLine,
                                  unsigned int& nTotalLines, int bSaveWindowData) override;
    void CloseFileData(unsigned char table, bool bCleanLineTable) override;
    void ClearLineTable(unsigned char table, int bCreate);

    // ---- rows and maps ----
    // Fills the rows of every taking part table from the blocks; 1 done, 0 failed (a swap or map file that
    // cannot be written included).
    int Init(CResult* pResult12, CResult* pResult23, CTextFile* pFile1, CTextFile* pFile2, CTextFile* pFile3,
             bool bGitMode, bool bGitMergeUpdate) override;
    int CreateVirtToRealTable(unsigned char table, unsigned char** ppbtTypes, int nSize) override;
    void SetVTRArrayItem(unsigned char table, unsigned int& nVirtLineNum, unsigned int nRealLineNum,
                         unsigned char btVirtualLineType, unsigned char ucGitFlags, unsigned char ucLineDataFlags,
                         unsigned char btPrevEdited, unsigned char* pbtTypes, unsigned int nSize) override;
    int CreateMapsNew(unsigned char table, int nVirtualLineNum, int iTotalVirtCount, unsigned char** ppbtTypes,
                      int iVirtNumAdded, int iShowProgress) override;
    int CreateMaps(unsigned char table, int nVirtualLineNum, int iShowProgress) override;
    void ClearMaps(unsigned char table, int bCreate) override;
    void ClearVirtToReal(unsigned char table);
    unsigned int GetMatchNumByVirtLineNum(unsigned char table, int v) override;
    unsigned int GetDiffAndFakeNumByVirtLineNum(unsigned char table, int v) override;
    unsigned int GetVirtLineNumByMatchNum(unsigned char table, int n) override;
    unsigned int GetVirtLineNumByDiffAndFakeNum(unsigned char table, int n) override;
    LineTableItem* GetLineDataNew(unsigned char table, int index, int in_original, int bSaveData,
                                  unsigned char* pbtType, unsigned int* pnRealLine, int* pnLastFoundItem,
                                  int bUseDrawData, int* pbLastLine) override;
    int GetRealLineNum(unsigned char table, int virt) override;
    // The row of a real line; 0 for line 0 or a line without row; the line itself before the rows exist.
    unsigned int GetVirtualLineNum(unsigned char table, unsigned int real);
    const char* GetLine(unsigned char table, int index, int in_original, unsigned int& length) override;

    // ---- edits: edited and inserted lines live in a list per pane, found by their real line ----
    // Gives a line new text; it keeps its row, type and letter.
    void E_SetEditedLine(unsigned char table, int index, int in_original, unsigned char btEdited,
                         char* psEditedLine, int nLineLength);
    // True when the line carries edited text; then its text and length.
    bool E_IsEditedLine(unsigned char table, int index, int in_original, const char*& psEditedLine,
                        int* pnLineLength);
    // Inserts n lines (an array of n items with their texts) after real line nInsertAfter (0: at the top);
    // 1 done, 0 for a point outside the table.
    int E_InsertItemToLineTable(unsigned char table, LineTableItem* pItemData, int nInsertAfter,
                                unsigned int nInsertedCount, bool bStickCursor);
    // Removes the real lines nRealFrom + 1 to nRealTo - 1, their texts appended to plstLines when given;
    // 1 done, 0 when there is nothing between the bounds.
    int E_DeleteItemFromTable(unsigned char table, unsigned int nRealFrom, unsigned int nRealTo,
                              std::vector<std::string>* plstLines, bool bStickCursor);
    // Writes the table's current lines over its pane's working copy and makes them the table's lines;
    // 0 done, -1 failed with the working copy and the edits as they were.
    int SaveAndValidateChanges(unsigned char table) override;
    void CloneData(unsigned char btSrcFile, unsigned char btDstFile, int bAcceptAll,
                   std::vector<std::string>& lstBuffer) override;
    // Rebuilds table 2 from table 1 in a three-way session.
    void CloneCentralData();
    // Reads every line through the windows; edited and inserted lines come from their pane's list.
    bool WalkCurrentLines(unsigned char table, const std::function<bool(const LineTableItem&)>& line) override;
    bool HasUtf8Mark(unsigned char table) const override { return table < 4 && m_btUTF8StartByte[Pane(table)]; }
    unsigned char ReadingOf(unsigned char table) const override { return Pane(table); }
    void SetUtf8Mark(unsigned char table, bool mark) override
    {
        if (table < 4)
            m_btUTF8StartByte[Pane(table)] = mark ? 1 : 0;
    }
    // Bytes of a pane's working copy, or with btInsEdited the text of the edited line foStartPos; 1 read.
    int GetLineFromFile(unsigned char pane, char* psLine, std::uint64_t foStartPos, unsigned long dwLineLength,
                        unsigned char btInsEdited);

    // The base's in-memory edit forms do nothing here: edits go through the E_ operations.
    void ResetAuxTable(unsigned char, bool) override {}
    LineTableItem* GetLineDataOnly(unsigned char, int, int, int, unsigned char*, unsigned char*, unsigned char*,
                                   unsigned int*, int*) override
    {
        return nullptr;
    }
    bool GetLineData(unsigned char, int, int, LineTableItem&, unsigned int*) override { return false; }
    void SetEditedLine(unsigned char, int, int, unsigned char, char*, int) override {}
    int IsEditedLine(unsigned char, int, int, const char*&, int*) override { return 0; }
    void CountLineData(unsigned char, std::uint64_t&) override {}
    LineTableItem* InsertItemToLineTable(unsigned char, LineTableItem*, LineTableItem*, LineTableItem*&, bool) override
    {
        return nullptr;
    }
    LineTableItem* DeleteItemFromTable(unsigned char, unsigned int, LineTableItem*, bool) override { return nullptr; }
    void AddItemToLineTable(unsigned char, LineTableItem*, LineTableItem*&) override {}
    void UpdateRealLineCount(unsigned char) override {}
    void ResetVirtualCounters(int) override {}
    void DeleteLineTable(unsigned char, int, LineTableItem*) override {}
    void UpdateMaps() override {}

private:
    CTextResultWrapperNew(vd::CompareSettings* settings, int b3Mode, vd::SessionContext* session);
    struct SwapFile {
        int fd = -1;
        std::wstring name;
        std::uint64_t length = 0; // highest length reached by block writes
    };
    struct WorkingCopy {
        int fd = -1;
        std::wstring name;
    };
    // A map file of a table: 32-bit values, value n at byte 4 x n.
    struct MapFile {
        int fd = -1;
        std::wstring name;
        std::uint64_t length = 0;
    };
    enum MapKind { kDiffToVirt, kVirtToDiff, kMatchToVirt, kVirtToMatch, kMapKinds };
    class MapWriter;

    // Where the text and fields of a real line come from: its edited-list entry, or a swap record.
    struct LineSource {
        bool edited = false;
        std::uint64_t record = 0;
    };
    LineSource SourceOf(unsigned char table, std::uint64_t real) const;
    // Records to and from window items and the offsets beside them.
    bool ReadRecords(unsigned char table, std::uint64_t first, unsigned count, LineTableItem* out,
                     std::uint64_t* offsets);
    bool WriteRecords(unsigned char table, std::uint64_t first, unsigned count, const LineTableItem* items,
                      const std::uint64_t* offsets);
    void FillFromEntry(LineTableItem& slot, CLargeEditedLines::Entry& entry, std::uint64_t real,
                       bool inserted);
    // The middle table that mirrors the table's row edits in a three-way compare, or 4 for none.
    unsigned char MirrorTable(unsigned char table) const;
    void RebuildRealToVirt(unsigned char table);
    // A line's text with its terminator set to destType (UpdateLineEndings); bits follow the text.
    std::string EditedText(const char* text, std::uint64_t length, unsigned char& bits, int destType,
                           bool forceTerminator);
    // Row edits of one table: rows for new lines after real line `after`, or the rows of the real lines
    // from + 1 to last removed; later real lines renumbered.
    void InsertRows(unsigned char table, std::uint64_t after, unsigned count);
    void RemoveRows(unsigned char table, std::uint64_t from, std::uint64_t last);
    // Where a line's text lies in a working copy.
    struct LineSpan {
        std::uint64_t offset = 0;
        std::uint64_t length = 0;
    };
    // Writes the table's current lines in order: their records, with offsets running as in a working copy
    // of just these lines, into a new swap file and, with a text file, their texts; row fields (type,
    // letter, block, Git marks) only when asked. The longest line's place when asked. False when a read
    // or write fails.
    bool WriteTableCopy(unsigned char table, int textFd, bool keepRowFields, SwapFile& newSwap,
                        std::uint64_t& textBytes, LineSpan* pLongest);
    // Makes a table copy's swap file the table's own; every line is its own record again.
    void InstallTableCopy(unsigned char table, SwapFile& newSwap);
    // Moves a written text file into the place of the pane's working copy and reopens it.
    bool ReplaceWorkingCopy(unsigned char pane, std::wstring& newText);
    // Writes the table's current lines over its pane's working copy and rebuilds its records (and those of
    // the mirror table) to match; 0 done, -1 failed with everything as it was.
    int CommitEdits(unsigned char table, bool withMirror);
    static void EncodeRecord(const LineTableItem& item, std::uint64_t offset, unsigned char* record);
    static void DecodeRecord(const unsigned char* record, LineTableItem& item, std::uint64_t& offset);
    bool CreateAuxTable(unsigned char table, unsigned rows);
    unsigned int ReadMapValue(unsigned char table, int map, std::uint64_t index);

    bool MakeTempFile(std::wstring& name, int& fd);
    static void CloseAndRemove(int& fd, std::wstring& name);
    bool LoadBlock(unsigned char table);
    void ReadWindowTexts(unsigned char table, unsigned filled);
    bool WriteBlock(unsigned char table, unsigned count, std::uint64_t block);
    // Empties the table's window: its items and their offsets.
    void ClearWindow(unsigned char table);

    SwapFile m_swap[4];
    WorkingCopy m_text[3];
    std::unique_ptr<LineTableItem[]> m_pWindowBlock[4];
    // The working-copy offset of each window item's text, slot by slot: kept apart so that the item, of
    // which an in-memory table holds one per line, needs no 64-bit field for it.
    std::unique_ptr<std::uint64_t[]> m_pWindowOffsets[4];
    stWindowBlockData m_WndBlockData[4];
    bool m_bIOFailed[4] = {};
    std::vector<unsigned char> m_aTypesMap[4];               // a type byte per row, row 0 first
    std::vector<stNewVirtToRealMapNew> m_aAuxLineTable[4];   // a real line per row
    std::vector<std::uint32_t> m_realToVirt[4];               // the row of each real line
    MapFile m_maps[4][kMapKinds];
    CLargeEditedLines m_lstEdited[3];
    // Lines were edited, inserted or deleted since the table was built: records are found through the rows.
    bool m_bLinesEdited[4] = {};
};
