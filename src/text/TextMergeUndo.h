// CTextMergeUndo: the merge undo of a text session's controller, which the controller owns: the records of the
// undo store, the per-pair counters of the merges to undo, the undo command, and the undo of all merges of the
// active pair. The store and the counters stay on the controller, which the rest of it reads.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

class CTextModes;
struct stUndoRedoData;

class CTextMergeUndo {
public:
    explicit CTextMergeUndo(CTextModes& tm) : m_tm(tm) {}
    CTextMergeUndo(const CTextMergeUndo&) = delete;
    CTextMergeUndo& operator=(const CTextMergeUndo&) = delete;

    // A new, empty undo store; the pairs count as unmerged.
    void InitUndoRedo();
    int GetMergeUndoNextBlockID();
    int SetUndoRedo(stUndoRedoData& stUndoData, std::vector<std::string>& lstLines, int iSpecialBlockID);
    int GetUndoRedo(stUndoRedoData& UndoData);
    int ReadFromUndoRedoFile(unsigned long long dwBlockBegin, unsigned long dwBlockLength, unsigned char* lpbtBuffer);
    unsigned char GetUndoRedoFrame() const;
    void SetLRUndo(int nLR_Undo, int nViewMode);
    void SetRLUndo(int nRL_Undo, int nViewMode);
    int GetLRUndo(int nViewMode) const;
    int GetRLUndo(int nViewMode) const;
    int TestUndoEnable() const;
    void EditMergeUndoRedo(unsigned char ucFrame, bool bUndo, bool bRemove);
    // Undo of all merges of the active pair after a confirmation.
    void ToOriginal();
    // Counts the store's records from index `from` on into the per-pair undo counters.
    void CountUndoRecords(std::size_t from);

private:
    int& UndoCounter(unsigned char code);
    void RestorePairFromDisk();

    // The controller owns the component, so it outlives it.
    CTextModes& m_tm;
};
