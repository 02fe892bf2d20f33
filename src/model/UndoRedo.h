// The merge undo store of a session: records of replaced line ranges and their bytes in an undo file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <wx/string.h>

#include "model/CellCoord.h"

namespace vd {
class SessionContext;
}

// Merge-step kinds of a record, as the merge engine records them.
enum : unsigned char {
    VD_UNDO_ACCEPT_ALL = 1,
    VD_UNDO_BLOCK_MERGE = 2,
    VD_UNDO_LINE_MERGE = 4,
};

// One replaced range. The merge engine hands the first and last replaced line in the 64-bit insert
// fields; the store moves them to the line fields and keeps the byte range of the saved text there.
struct stUndoRedoData {
    unsigned char st_btOperation = 0;
    unsigned char st_btFrame = 0;        // table the step changed: 0 and 1 the first pair, 2 and 3 the second
    unsigned int uiBlockID = 0;          // merge step the record belongs to
    int st_nActiveLineLeft = 0;
    int st_nActiveLineRight = 0;
    bool st_bNLWasPresent = false;
    int st_iRestoreFrom = 0;             // the step inserted lines st_iRestoreFrom + 1 .. st_iRestoreTo
    int st_iRestoreTo = 0;
    std::int64_t st_i64InsertFrom = 0;   // stored: first byte of the record in the undo file
    std::int64_t st_i64InsertTo = 0;     // stored: one past its last byte
    int st_iLineInsertFrom = 0;
    int st_iLineInsertTo = 0;
    CELLCOORD ccRestoreTo;
    bool bInUndoLines = false;           // the record opened a step that the session's general undo lists
    bool st_bUtf8Mark = false;           // accept-all: the replaced table's file began with a UTF-8 mark
};
using VD_TMS_UNDOREDO = stUndoRedoData;

class CUndoRedo {
public:
    explicit CUndoRedo(vd::SessionContext* pParentSession);
    virtual ~CUndoRedo();
    CUndoRedo(const CUndoRedo&) = delete;
    CUndoRedo& operator=(const CUndoRedo&) = delete;

    void InitVariables();
    // Appends the lines' bytes to the undo file and stores one record; a negative iSpecialBlockID
    // takes the newest record's id + 1 (0 on an empty store). With bAddToUndoLines the record opens a merge
    // step, which the session's general undo lists once. False, storing nothing, when the bytes could not be
    // written.
    bool AddElement(stUndoRedoData& UndoData, const std::vector<std::string>& lstLines, int iSpecialBlockID,
                    bool bAddToUndoLines);
    // Moves the newest record into UndoData; false on an empty store.
    bool ExtractLastElement(stUndoRedoData& UndoData);
    // Copies the newest record without taking it out; false on an empty store.
    bool PeekLastElement(stUndoRedoData& UndoData) const;
    // Closes and deletes the undo file once no record needs it.
    void DeleteUndoFileWhenEmpty();
    // Reads a record's bytes into the caller's buffer. Once the store is empty the undo file is deleted,
    // so the next merge starts a new one.
    bool ReadFromUndoFile(long const& foBlockBegin, unsigned long dwBlockLength, unsigned char* lpbtBuffer);
    unsigned int GetMergeUndoNextBlockID() const;
    int GetLastBlockIDCount() const;
    unsigned char GetFrame() const;
    bool IsMerged(unsigned char btPair) const;
    void DeleteUndoRedoPair(unsigned char btPair);
    // Forgets the records of one frame: what a save has written is no longer there to take back.
    void DeleteUndoRedoFrame(unsigned char btFrame);
    bool DeleteUndoRedo();
    bool GetPathForUndoFile();
    bool CreateTempFile();
    void CloseTempFile();
    int GetCurNum() const { return m_nCounter; }
    void SetEnableSetting(int i) { m_bEnableSetting = i; }
    int GetEnableSetting() const { return m_bEnableSetting; }
    void ErrorMsg(const wxString& text) const;

    // The records, oldest first.
    const std::vector<stUndoRedoData>& Records() const { return m_records; }
    const std::wstring& UndoFilePath() const { return m_sWriteFilePath; }

private:
    bool WriteToUndoFile(unsigned long long* pdw64Length, unsigned long long& dw64OldSize,
                         const std::vector<std::string>& lstLines);
    bool OpenForAppend();
    static bool InPair(unsigned char btFrame, unsigned char btPair);

    std::vector<stUndoRedoData> m_records; // oldest first; the newest is taken back first
    vd::SessionContext* m_pParentSession = nullptr;
    std::wstring m_sWriteFileExt = L"tmp";
    std::wstring m_sWriteFilePath;
    int m_bEnableSetting = 1;
    int m_nCounter = 0;
    int m_fd = -1; // the undo file, open for appending
};
