// What the text data front asks of the comparison engines, which sit above the model: the line compare
// of two line tables. The text controller hands the front the engines' implementation.
#pragma once

#include <string>

#include <memory>

#include "model/TextCompareRequest.h"

class CResult;
class CHighlightResult;
struct stUpdateTextResult;
struct LineTableItem;
struct stHLWords;

namespace vd {

class SessionContext;

// The engines' result when the disk refused a temporary file of the compare (full disk, unwritable
// temporary folder, a working copy that lost its bytes): told apart from a stop, which is -1.
constexpr int kEngineDiskFailure = 89;

// One line compare of two tables of a text session.
struct stLineCompareJob {
    SessionContext* session = nullptr; // asked for progress, stop and temporary files only
    stTextCompareRequest request;      // the options and line tables, taken when the job was made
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

// The compares of one intra-line highlight fill; one object serves every line pair of the fill and keeps
// its comparers until it goes.
class IntraLineCompare {
public:
    virtual ~IntraLineCompare() = default;
    // The word-level diff of two lines' items (their UTF-8 texts and item lists) into blocks over item
    // numbers: 0 done, 88 out of memory, -1 failed.
    virtual int CompareWords(const std::string& utf8L, const std::string& utf8R, unsigned char ucFileNumL,
                             unsigned char ucFileNumR, stHLWords& wordsL, stHLWords& wordsR, CResult& result) = 0;
    // Character ranges of two narrow (plain ASCII) or two wide strings; false when the compare failed.
    virtual bool CompareCharsA(const char* l, int lenL, const char* r, int lenR, CHighlightResult& result,
                               bool bUseBallast) = 0;
    virtual bool CompareCharsW(const wchar_t* l, int lenL, const wchar_t* r, int lenR, CHighlightResult& result,
                               bool bUseBallast) = 0;
};

class TextCompareEngines {
public:
    virtual ~TextCompareEngines() = default;
    // Runs the line diff of the job; 0 done, otherwise the engine's error code (88 out of memory, kEngineDiskFailure,
    // -1 stopped).
    virtual int CompareTables(const stLineCompareJob& job) = 0;
    // The intra-line compares for one highlight fill of the session; null when there are none.
    virtual std::unique_ptr<IntraLineCompare> StartIntraLine(SessionContext* /*session*/,
                                                             const stTextCompareRequest& /*request*/)
    {
        return nullptr;
    }
};

} // namespace vd
