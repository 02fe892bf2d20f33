// Git block borders and conflict marks of the rows of the first pair, worked out as a fill walks its rows.
#pragma once

#include "model/ChangeInfo.h"
#include "model/TextResultWrapper.h"

namespace vd {

// Border bits of a row (a line item's ucGitFlags, or packed into a placeholder row).
enum : unsigned char {
    VD_GIT_BORDER_TOP_A = 0x01,
    VD_GIT_BORDER_BOTTOM_A = 0x02,
    VD_GIT_BORDER_TOP_B = 0x04,
    VD_GIT_BORDER_BOTTOM_B = 0x08,
    VD_GIT_BORDER_INSIDE = 0x10, // with both borders: a block shown as one row
    VD_GIT_BORDER_EMPTY_A = 0x20,
    VD_GIT_BORDER_EMPTY_B = 0x40,
    VD_GIT_BORDER_BEGIN = 0x80, // a Git change begins on the row
};

struct stGitRowMarks {
    unsigned char gitFlags[2] = {};
    unsigned char lineData[2] = {}; // the conflict bit of each side's line
};

class GitBorderWalk {
public:
    explicit GitBorderWalk(bool singleFileGit) : m_singleFileGit(singleFileGit) {}

    // The marks of the row about to be added for block b at real lines L and R; lastBlock: the result
    // has no block after b.
    stGitRowMarks Row(const stChangeInfoTemp& b, bool lastBlock, const stVirtualRowPair& p, int L, int R, bool RL);
    // After the row's lines moved on: a side that only now reached the block's first line does not mark a
    // beginning there (the block does not follow the previous one directly).
    void LinesMoved(const stChangeInfoTemp& b, int L, int R);
    void NextBlock();

private:
    bool m_singleFileGit;
    bool m_first[2] = {true, true};
    bool m_lastSet[2] = {false, false};
};

} // namespace vd
