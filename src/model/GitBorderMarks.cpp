/*
 * Works out, as a fill walks the rows of a block, which Git border and conflict bits each side of
 * a row carries. Row is asked before the lines advance, LinesMoved after, and NextBlock re-arms
 * the flags once the block changes. Those flags are the only state that changes between rows:
 * m_first lets a side mark its beginning, m_lastSet stops it from marking its bottom twice.
 */
#include "model/GitBorderMarks.h"

#include "model/LineTableItem.h"
#include "model/RowKinds.h"
#include "model/RowStepping.h"

namespace vd {

namespace {

constexpr unsigned char kOneRowBlockA = 0x13;        // top, bottom and inside on side A
constexpr unsigned char kOneRowBlockB = 0x1C;
constexpr unsigned char kEmptyRowA = 0x23;           // an empty side A drawn as one bordered row
constexpr unsigned char kEmptyRowB = 0x4C;

} // namespace

stGitRowMarks GitBorderWalk::Row(const stChangeInfoTemp& b, bool lastBlock, const stVirtualRowPair& p, int L, int R,
                                 bool RL)
{
    stGitRowMarks m;
    if (!b.gitChange.bInited_)
        return m;
    if (p.addGitBorders) {
        m.gitFlags[0] = kOneRowBlockA;
        m.gitFlags[1] = kOneRowBlockB;
    }
    const bool conflict = (b.gitChange.uiFlags_ & kGitConflictBlock) != 0;
    // Both sides must have reached their last line: with To0 5 and To1 8, a row at L 5, R 6 gets
    // no bottom border yet.
    const bool ends = L >= b.To0 && R >= b.To1 && lastBlock;
    if (!p.stayL && MovesOn(0, p.typeL, p.kindL)) {
        if (conflict && L >= b.From0 && L <= b.To0 && b.chr != VD_KIND_ADDED)
            m.lineData[0] |= kDiffConflict;
        // Assigned, not ORed, so a start mark replaces the one-row border bits set above; the bits
        // added below join it.
        if (L == b.From0 && !m_singleFileGit && m_first[0])
            m.gitFlags[0] = kGitChangeStart;
        if (RL && p.kindL == VD_KIND_ADDED_OPPOSITE && p.typeL == VD_ROW_MATCH && b.From0 == L && b.To0 == L)
            m.gitFlags[0] |= kEmptyRowA;
        if (ends && !m_lastSet[0]) {
            m_lastSet[0] = true;
            m.gitFlags[0] |= kGitBottomA;
        }
    }
    if (!p.stayR && MovesOn(1, p.typeR, p.kindR)) {
        if (conflict && R >= b.From1 && R <= b.To1 && b.chr != VD_KIND_DELETED)
            m.lineData[1] |= kDiffConflict;
        if (R == b.From1 && !m_singleFileGit && m_first[1])
            m.gitFlags[1] = kGitChangeStart;
        if (RL && p.kindR == VD_KIND_DELETED_OPPOSITE && p.typeR == VD_ROW_MATCH && b.From1 == R && b.To1 == R)
            m.gitFlags[1] |= kEmptyRowB;
        if (ends && !m_lastSet[1]) {
            m_lastSet[1] = true;
            m.gitFlags[1] |= kGitBottomB;
        }
    }
    return m;
}

void GitBorderWalk::LinesMoved(const stChangeInfoTemp& b, int L, int R)
{
    if (L == b.From0)
        m_first[0] = false;
    if (R == b.From1)
        m_first[1] = false;
}

void GitBorderWalk::NextBlock()
{
    m_first[0] = m_first[1] = true;
    m_lastSet[0] = m_lastSet[1] = false;
}

} // namespace vd
