// Preparing one changed line for intra-line comparing: the string that is compared (case, column ranges,
// white space, line ends and ignore-between regions applied) and the way back to positions of the full line.
#pragma once

#include <string>
#include <vector>

#include "foundation/compare/LineCompareOptions.h"
#include "model/IgnoreRulesBetween.h"

namespace vd {
class CompareSettings;
}
class CHighlightResult;

// One prepared line. Narrow strings are only used for lines of plain ASCII, where a character is a byte.
struct stHLPreparedLine {
    bool bUnicode = false;
    std::string sA;                 // the compared string, narrow form
    std::wstring sW;                // the compared string, wide form
    int icLength = 0;               // characters compared
    bool bKeep = false;             // characters were removed: the full text and the way back are kept
    int iKeptLength = 0;            // characters of the full line
    std::string keptA;
    std::wstring keptW;
    std::vector<int> origPos;       // compared index -> index in the full line (when bKeep)
    std::vector<unsigned char> inRegion; // per full-line index: dropped as ignore-between text
    std::vector<int> wordsPos;      // compared indexes that follow removed white space
    bool bColumnsBlanked = false;   // column-range positions were blanked out

    const char* A() const { return sA.c_str(); }
    const wchar_t* W() const { return sW.c_str(); }
    // The full line (the compared one when nothing was removed).
    const char* FullA() const { return bKeep ? keptA.c_str() : sA.c_str(); }
    const wchar_t* FullW() const { return bKeep ? keptW.c_str() : sW.c_str(); }
    int FullLength() const { return bKeep ? iKeptLength : icLength; }
};

namespace korta_util {

// True when every byte is below 128.
bool IsAsciiText(const char* text, int length);

// Prepares the UTF-8 text of one line (terminator included). With bForHighlighting, column-range positions
// become zero characters in place (the positions stay aligned); without it they are removed. False when
// there is nothing to compare (no session options, no text).
bool PrepareHLLine(const vd::CompareSettings& settings, bool bUnicode, const char* text, int length, int iRealLineNum,
                   const mpIgnoreRulesBetween& ignoreBetween, bool bForHighlighting, stHLPreparedLine& out);
// The same from options a compare took of its session.
bool PrepareHLLine(const stLineCompareOptions& options, bool bUnicode, const char* text, int length,
                   int iRealLineNum, const mpIgnoreRulesBetween& ignoreBetween, bool bForHighlighting,
                   stHLPreparedLine& out);

// Carries the ranges of a compare of two prepared lines back to positions of the full lines: white space
// and line ends removed inside a range widen it, an ignore-between region inside a range splits it.
void MapHLResultToFullLines(CHighlightResult& cRes, const stHLPreparedLine& left, const stHLPreparedLine& right);

} // namespace korta_util
