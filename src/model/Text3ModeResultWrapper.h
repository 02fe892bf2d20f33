// The in-memory text line tables of two- and three-way text compares: line lists, row index,
// virtual rows and their index maps, edits, cloning and loading a file as its UTF-8 working copy.
#pragma once

#include <vector>

#include "model/LinePool.h"
#include "model/RowRank.h"
#include "model/TextResultWrapper.h"
#include "model/Utf8WorkingCopy.h"

class progressData;
namespace korta_util {
class CVD_CPData;
}
namespace vd {
class TextSessionContext;
}

// One virtual row of a table.
struct stNewVirtToRealMap {
    int nRealLineNum = 0;               // above 0 the real line; 0 none; below 0 a packed placeholder row
    unsigned char btVirtualLineType = 0;
    LineTableItem* pLineTableData = nullptr;
};

class CText3ModeResultWrapper : public CTextResultWrapper {
public:
    CText3ModeResultWrapper(vd::SessionContext* pParentSession, int b3Mode);
    ~CText3ModeResultWrapper() override;

    void ClearMaps(unsigned char, int) override {}
    void CloseFileData(unsigned char table, bool bCleanLineTable) override;
    unsigned int GetMatchNumByVirtLineNum(unsigned char table, int virt) override;
    unsigned int GetDiffAndFakeNumByVirtLineNum(unsigned char table, int virt) override;
    unsigned int GetVirtLineNumByMatchNum(unsigned char table, int n) override;
    unsigned int GetVirtLineNumByDiffAndFakeNum(unsigned char table, int n) override;
    void ResetAuxTable(unsigned char table, bool bUpdateRealLineCount) override;
    LineTableItem* GetLineDataOnly(unsigned char table, int index, int in_original, int bInTable,
                                   unsigned char* pbtDiff, unsigned char* pbtGitFlags,
                                   unsigned char* pbtLineDataFlags, unsigned int* pnRealLine,
                                   int* pbLastLine) override;
    // The first virtual line from `from` walking by `step` (1 or -1), within 1 to `last`, whose Git marks (as
    // GetLineDataOnly gives them) hold a bit of `mask`; 0 for none.
    unsigned int FindGitMark(unsigned char table, int from, int last, int step, unsigned char mask) const;
    LineTableItem* GetLineDataNew(unsigned char, int, int, int, unsigned char*, unsigned int*, int*, int,
                                  int*) override { return nullptr; }
    bool GetLineData(unsigned char table, int index, int in_original, LineTableItem& item,
                     unsigned int* pnRealLine) override;
    int GetRealLineNum(unsigned char table, int virt) override;
    void SetEditedLine(unsigned char table, int index, int in_original, unsigned char btEdited,
                       char* psEditedLine, int nLineLength) override;
    int IsEditedLine(unsigned char table, int index, int in_original, const char*& psEditedLine,
                     int* pnLineLength) override;
    void CountLineData(unsigned char table, std::uint64_t& counter) override;
    LineTableItem* InsertItemToLineTable(unsigned char table, LineTableItem* data, LineTableItem* after,
                                         LineTableItem*& pair, bool bStickCursor) override;
    LineTableItem* DeleteItemFromTable(unsigned char table, unsigned int realLine, LineTableItem* itemDeleteAfter,
                                       bool bStickCursor) override;
    int Init(CResult* r12, CResult* r23, CTextFile* pFile1, CTextFile* pFile2, CTextFile* pFile3, bool bGitMode,
             bool bGitMergeUpdate) override;
    int CreateMainTable(unsigned char, unsigned int) override { return 1; }
    int CreateConvertedFile(unsigned char, const wxString&) override { return 0; }
    void FlushWindowBlock(unsigned char, int, int, int) override {}
    void AddItemToLineTableNew(unsigned char, LineTableItem&, unsigned int&, unsigned int&) override {}
    void AddItemToLineTable(unsigned char table, LineTableItem* item, LineTableItem*& last) override;
    int SaveAndValidateChanges(unsigned char table) override;
    LineTableItem* GetLineTableNew(unsigned char table, unsigned char) override;
    void CloneData(unsigned char from, unsigned char to, int bAcceptAll, std::vector<std::string>& lst) override;
    void UpdateRealLineCount(unsigned char table) override;
    LineTableItem* GetLineDataUsingIndex(unsigned char, unsigned long, int) override { return nullptr; }
    void ResetMaps(int table, int bRemoveAll, int bResetUndo) override;
    void ResetVirtualCounters(int table) override;
    void DeleteLineTable(unsigned char table, int bUsingThread, LineTableItem* pStartItem) override;
    int CreateMapsNew(unsigned char table, int rows, int size, unsigned char** types, int, int) override;
    int CreateMaps(unsigned char table, int rows, int iShowProgress) override;
    void SetVTRArrayItem(unsigned char table, unsigned int& row, unsigned int realLine, unsigned char type,
                         unsigned char gitFlags, unsigned char lineDataFlags, unsigned char prevEdited,
                         unsigned char* types, unsigned int size) override;
    const char* GetLine(unsigned char table, int index, int in_original, unsigned int& length) override;
    int CreateVirtToRealTable(unsigned char table, unsigned char** types, int size) override;
    void UpdateMaps(unsigned int added) override { FillLineTableNewLite(added); }
    // Rebuilds the rows of every table from the line tables as they stand after an edit: 1 when done, 0
    // without a session. Lines an edit added past a table's end (added) still get their rows.
    int FillLineTableNewLite(unsigned int added);
    // Fills table 3 with the rows of the Git result file, each marked with the borders of the Git changes of
    // both sides: 0 when done or nothing to fill, -39 without a session, text file or change list, -1 stopped.
    int FillLineTableGit(CResult* pResult, CTextFile* pTextData);
    LineTableItem* GetNextItemNew(unsigned char, LineTableItem* item, unsigned int&, unsigned int&, int) override
    {
        return item ? item->pNext : nullptr;
    }
    void ReleaseText(char* p) override;
    // Applies the table's edits to its lines first.
    bool WalkCurrentLines(unsigned char table, const std::function<bool(const LineTableItem&)>& line) override;
    bool HasUtf8Mark(unsigned char table) const override { return table < 4 && m_btUTF8StartByte[table == 2 ? 1 : table]; }

    bool IsValidRealLine(unsigned char table, unsigned int uiRealLine) const
    {
        return table < 4 && uiRealLine <= m_aRealLineCount[table];
    }
    // The virtual row v (1-based) of a table, or null.
    const stNewVirtToRealMap* VirtualRow(unsigned char table, unsigned int v) const;

    // Loads a file's bytes into a table as its UTF-8 working copy (see Utf8WorkingCopy.h): 0 on success,
    // -1 on failure or stop. The table's old lines are freed first. pBytesLost tells whether some bytes had
    // no character in the code page (shown as replacement characters, so the text would not save back).
    int LoadWorkingCopy(unsigned char table, ByteSource& source, const stSourceEncoding& encoding,
                        bool bRemoveFormFeeds, stLineEndCounts* pCounts, bool* pBytesLost = nullptr);
    // A compared file into its table as the UTF-8 working copy, for the session: detection into the session's
    // code-page descriptor, progress and stop, a reading that keeps every byte when the detected page cannot
    // hold them all, and the mixed-terminator question. pLocalSession (a vd::SessionContext) stands in when
    // the wrapper has no session. 0 on success, -1 on failure or stop.
    int UTF8_Convertor(unsigned char ucFileNum, CTextFile* pFile, bool bSecondTime, bool bOutputMode,
                       bool bRemoveFormFeeds, bool bFMS, bool bGitBaseFile, void* pLocalSession,
                       bool bUTF8PositionsMode);

private:
    void FreeItem(unsigned char table, LineTableItem* item);
    LineTableItem* NewItem(unsigned char table) { return m_pools[table].New(); }
    void FreeMaps(unsigned char table);

    std::vector<LineTableItem*> m_aLineTableAux[4];
    stNewVirtToRealMap* m_aVirtToRealMap[4] = {};
    // The difference rows and the matching rows of each table, as CreateMaps found them.
    RowRank m_diffRows[4];
    RowRank m_matchRows[4];
    LineTableItem* m_aLineTable[4] = {};
    LineItemPool m_pools[4];
    TextArena m_arenas[4];
};
