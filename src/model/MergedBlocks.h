// The line ranges a session has merged, kept in step with later merges, so that the views can paint merged
// lines in their own colour.
#pragma once

#include <cstdint>
#include <list>

#include "model/CellCoord.h"
#include "model/MergedBlockMark.h"

// One merged block: the two ranges of a pair as they stand after the merge. Bounds are exclusive (the block
// covers the lines strictly between nFrom and nTo of a side); a bound of -2 is never renumbered.
struct stMergedBlock {
    int nFrom0 = 0, nTo0 = 0; // side 0: the pair's left file
    int nFrom1 = 0, nTo1 = 0; // side 1: its right file
    unsigned char btPair = 0; // 1 panes 1 and 2, 2 panes 2 and 3
    unsigned char ucSrcFile = 0, ucDstFile = 0;
    bool bDirection = false;  // true: side 0 was copied into side 1
    int nUWhithLine = 0;      // the destination's first bound
    int nUCorrection = 0;     // how many lines the destination gained (negative: lost)
    unsigned char btSpecialModeNew = 0; // 0 a text merge, 1 a table accept-all, 2 a table cell merge
    CELLCOORD ccMergedCell;
    bool bGitMergeMode_ = false;
    int iGitResultNum_ = 0;
    bool bGitMerged_ = false;
    std::uint64_t ullTimeId_ = 0;
};

class CMergedBlocks {
public:
    // Records one merge of `mark` and moves the blocks already recorded by the lines it added or removed.
    void SetMergedBlock(const stMergedBlockMark& mark, unsigned char btSpecialMode = 0,
                        const CELLCOORD* pccMergedCell = nullptr);
    // Takes back the newest run of table accept-all and cell blocks of a pair, and their renumbering.
    void ChopMergedBlock(unsigned char btPair);
    // Whether real line `nLineNum` of pane `btFrame` lies in a merged block of pair `btPair` (ucFileNum 3 also
    // finds the matches of a Git merge). Nothing is marked while marking is off. After an undo the first query
    // with marking on drops the newest block instead and answers false.
    bool GetMergedBlock(bool markingOn, unsigned char btPair, unsigned char btFrame, int nLineNum,
                        unsigned char ucFileNum);
    void ResetMergedBlocks() { m_blocks.clear(); }
    // The blocks merged into pane `pane` (1 to 3) go, once its merges are saved or given up; the other panes'
    // stay marked. A Git merge's blocks go as well: they belong to the merged file.
    void ResetMergedBlocksInto(int pane);
    // A merge is about to be taken back: its block goes at the next query.
    void SetUndoOperation(bool undo) { m_bIsUndoOperation = undo; }
    bool IsUndoOperation() const { return m_bIsUndoOperation; }

    const std::list<stMergedBlock>& Blocks() const { return m_blocks; }

private:
    std::list<stMergedBlock> m_blocks; // the newest at the back
    bool m_bIsUndoOperation = false;
};
