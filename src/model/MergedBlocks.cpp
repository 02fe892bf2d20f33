// The session's merged blocks: recording a merge, renumbering the blocks behind it, the painters' lookup.
#include "model/MergedBlocks.h"

#include <algorithm>

namespace {

constexpr int kFixedBound = -2; // a bound no renumbering moves

void Move(int& bound, int by)
{
    if (bound != kFixedBound)
        bound += by;
}

// Moves an earlier block by the lines the new block `n` added (delta) to its destination.
void Renumber(stMergedBlock& b, const stMergedBlock& n, int delta)
{
    if (b.btPair == n.btPair) {
        if (b.nFrom0 > n.nFrom0 && b.nFrom1 > n.nFrom1) {
            // The block lies after the new one: its destination side moves as a whole.
            if (n.bDirection) {
                Move(b.nFrom1, delta);
                Move(b.nTo1, delta);
            } else {
                Move(b.nFrom0, delta);
                Move(b.nTo0, delta);
            }
        } else if (n.bDirection) {
            if (b.nTo0 > n.nTo0)
                Move(b.nTo1, delta);
        } else if (b.nTo1 > n.nTo1) {
            Move(b.nTo0, delta);
        }
        return;
    }
    // The middle file is side 1 of pair 1-2 and side 0 of pair 2-3.
    if (n.btPair == 1 && n.bDirection && b.btPair == 2) {
        if (n.nFrom1 < b.nFrom0) {
            Move(b.nFrom0, delta);
            Move(b.nTo0, delta);
        } else if (b.nTo0 > n.nTo1) {
            Move(b.nTo0, delta);
        }
    } else if (n.btPair == 2 && !n.bDirection && b.btPair == 1) {
        if (n.nFrom0 < b.nFrom1) {
            Move(b.nFrom1, delta);
            Move(b.nTo1, delta);
        } else if (b.nTo1 > n.nTo0) {
            Move(b.nTo1, delta);
        }
    }
}

} // namespace

void CMergedBlocks::SetMergedBlock(const stMergedBlockMark& mark, unsigned char btSpecialMode,
                                   const CELLCOORD* pccMergedCell)
{
    stMergedBlock n;
    n.nFrom0 = mark.nFrom0;
    n.nFrom1 = mark.nFrom1;
    n.nTo0 = std::max(mark.nTo0, mark.nFrom0);
    n.nTo1 = std::max(mark.nTo1, mark.nFrom1);
    int len0 = n.nTo0 - n.nFrom0, len1 = n.nTo1 - n.nFrom1;
    // A side given without its end takes the other side's length.
    if (n.nTo0 == 0 && len1 > 0) {
        n.nTo0 = n.nFrom0 + len1;
        len0 = len1;
    } else if (n.nTo1 == 0 && len0 > 0) {
        n.nTo1 = n.nFrom1 + len0;
        len1 = len0;
    }
    const int givenTo1 = n.nTo1;
    n.btPair = mark.btPair;
    n.ucSrcFile = mark.btSource;
    n.ucDstFile = mark.btDestination;
    n.bDirection = mark.bDirection;
    n.btSpecialModeNew = btSpecialMode;
    if (btSpecialMode == 2 && pccMergedCell)
        n.ccMergedCell = *pccMergedCell;
    n.bGitMergeMode_ = mark.bGitMergeMode;
    n.iGitResultNum_ = mark.iGitResultNum;
    n.bGitMerged_ = mark.bGitMerged;
    n.ullTimeId_ = mark.ullTimeId;
    // After the merge the destination range is as long as the source.
    int delta;
    if (n.bDirection) {
        n.nUWhithLine = n.nFrom1;
        delta = len0 - len1;
        n.nTo1 += delta;
    } else {
        n.nUWhithLine = n.nFrom0;
        delta = len1 - len0;
        n.nTo0 += delta;
    }
    n.nUCorrection = delta;

    if (n.bGitMergeMode_) {
        // A Git merge that is merged again replaces its earlier block, and the blocks below move by the change.
        int shift = 0, start = 0;
        auto earlier = std::find_if(m_blocks.begin(), m_blocks.end(), [&](const stMergedBlock& b) {
            return b.bGitMergeMode_ && b.ullTimeId_ == n.ullTimeId_ && b.ucSrcFile == n.ucSrcFile;
        });
        if (earlier != m_blocks.end()) {
            shift = 1 - (earlier->nTo1 - earlier->nFrom1);
            start = earlier->nTo1 - 1;
            m_blocks.erase(earlier);
        }
        if (shift == 0) {
            shift = len1 - 1;
            start = givenTo1 - 1;
        }
        if (shift != 0)
            for (stMergedBlock& b : m_blocks)
                if (b.nFrom1 >= start) {
                    b.nFrom1 += shift;
                    b.nTo1 += shift;
                }
    }

    m_blocks.push_back(n);
    if (delta != 0)
        for (stMergedBlock& b : m_blocks)
            if (&b != &m_blocks.back())
                Renumber(b, n, delta);
}

void CMergedBlocks::ChopMergedBlock(unsigned char btPair)
{
    bool corrected = false;
    int correction = 0, line = 0;
    bool direction = false;
    while (!m_blocks.empty() && m_blocks.back().btPair == btPair && m_blocks.back().btSpecialModeNew != 0) {
        const stMergedBlock& b = m_blocks.back();
        if (b.nUCorrection != 0) {
            corrected = true;
            correction = b.nUCorrection;
            direction = b.bDirection;
            line = b.nUWhithLine;
        }
        m_blocks.pop_back();
    }
    if (!corrected)
        return;
    auto back = [&](int& bound) {
        if (bound > line && bound != kFixedBound)
            bound -= correction;
    };
    for (stMergedBlock& b : m_blocks) {
        if (b.btPair != btPair)
            continue;
        back(direction ? b.nFrom1 : b.nFrom0);
        back(direction ? b.nTo1 : b.nTo0);
    }
}

bool CMergedBlocks::GetMergedBlock(bool markingOn, unsigned char btPair, unsigned char btFrame, int nLineNum,
                                   unsigned char ucFileNum)
{
    if (!markingOn)
        return false;
    if (m_bIsUndoOperation) {
        // The merge just taken back was the newest.
        if (!m_blocks.empty())
            m_blocks.pop_back();
        m_bIsUndoOperation = false;
        return false;
    }
    const bool leftSide = (btPair == 1 && btFrame == 1) || (btPair == 2 && btFrame == 2);
    const bool rightSide = (btPair == 1 && btFrame == 2) || (btPair == 2 && btFrame == 3);
    for (const stMergedBlock& b : m_blocks) {
        // A Git merge's block marks the merged file's lines that matched.
        const bool gitMatch = b.bGitMergeMode_ && ucFileNum == 3 && !b.bGitMerged_;
        if (!gitMatch && (b.bGitMergeMode_ || b.btPair != btPair))
            continue;
        if (leftSide) {
            if (b.btPair == btPair && b.nFrom0 < nLineNum && nLineNum < b.nTo0)
                return true;
        } else if ((rightSide || gitMatch) && b.nFrom1 < nLineNum && nLineNum < b.nTo1) {
            return true;
        }
    }
    return false;
}

void CMergedBlocks::ResetMergedBlocksInto(int pane)
{
    m_blocks.remove_if([pane](const stMergedBlock& b) {
        // The pair's left pane is 1 (pair 1-2) or 2 (pair 2-3); a block copied left to right went into the
        // right one.
        const int destination = b.btPair + (b.bDirection ? 1 : 0);
        return b.bGitMergeMode_ || destination == pane;
    });
}
