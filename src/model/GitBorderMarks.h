// Git block borders and conflict marks of the rows of the first pair, worked out as a fill walks its rows.
#pragma once

#include "model/ChangeInfo.h"
#include "model/LineTableItem.h"
#include "model/TextResultWrapper.h"

namespace vd {

// A row's border bits are the Git marks of model/LineTableItem.h (GitMarkBits).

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
