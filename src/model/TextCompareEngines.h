// What the text data front asks of the comparison engines, which sit above the model: the line compare
// of two line tables. The text controller hands the front the engines' implementation.
#pragma once

class CResult;
struct stUpdateTextResult;
struct LineTableItem;

namespace vd {

class TextSessionContext;

// One line compare of two tables of a text session.
struct stLineCompareJob {
    TextSessionContext* session = nullptr;
    unsigned char btLeftFile = 0;
    unsigned char btRightFile = 1;
    CResult* pResultRow = nullptr;
    bool bLargeFile = false;
    bool bNoMemoryForLarge = false;     // large-file tables go to temporary files
    stUpdateTextResult* pUpdate = nullptr;
    bool bAddDefaultGitData = false;
    int iGitBaseCompare = 0;            // 1 or 2: the right table is the Git base file
    LineTableItem* pFirstLineLeft = nullptr;
    LineTableItem* pFirstLineRight = nullptr;
};

class TextCompareEngines {
public:
    virtual ~TextCompareEngines() = default;
    // Runs the line diff of the job; 0 done, otherwise the engine's error code (88 out of memory, -1 stopped or failed).
    virtual int CompareTables(const stLineCompareJob& job) = 0;
};

} // namespace vd
