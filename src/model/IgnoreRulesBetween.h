// Where ignore-between rules open and close on the lines of a file, keyed by real line number, and
// reading those regions line by line.
#pragma once

#include <map>
#include <string>

struct stTMSIgnoreOptions;

// Bits of stWrapperIgnoreRuleBetween::iType.
enum : int {
    VD_IGNORE_BETWEEN_START = 1, // a start marker is on the line
    VD_IGNORE_BETWEEN_END = 2,   // an end marker is on the line
};

struct stWrapperIgnoreRuleBetween {
    std::wstring wsRuleGUIDFrom; // identity of the rule whose start marker is on this line
    std::wstring wsRuleGUIDTo;   // identity of the rule whose end marker is on this line
    std::string sRuleFrom;       // the markers found (UTF-8)
    std::string sRuleTo;
    int iRealLineFrom = -1;
    int iRealLineTo = -1;
    int iStartPosFromA = -1;     // byte offset where the start marker begins
    int iStartPosToA = -1;       // byte offset just after the end marker
    int iStartPosFromW = -1;     // the same in characters
    int iStartPosToW = -1;
    int iType = 0;
    bool bFound = false;         // belongs to a matched start-end pair
};

using mpIgnoreRulesBetween = std::map<int, stWrapperIgnoreRuleBetween>;

// Per-line states of GetIgnoreBetweenStateAndPos.
enum : int {
    VD_IGNORE_BETWEEN_OUTSIDE = 0,
    VD_IGNORE_BETWEEN_STARTS = 1,       // a region starts on the line
    VD_IGNORE_BETWEEN_INSIDE = 2,       // the line lies wholly inside a region
    VD_IGNORE_BETWEEN_ENDS = 4,         // a region ends on the line
    VD_IGNORE_BETWEEN_STARTS_ENDS = 5,  // a region starts and ends on the line
};

namespace korta_util {

// Reads the regions of one line. The caller keeps iIgnoreBetweenState from line to line (0 before the
// first); the offsets are set only on lines where a region starts or ends, and a line after an end
// is outside again. False for an empty map.
bool GetIgnoreBetweenStateAndPos(const mpIgnoreRulesBetween& map, int iRealLineNum, int& iIgnoreBetweenState,
                                 int& iIgnoreBetweenStartA, int& iIgnoreBetweenStopA, int& iIgnoreBetweenStartW,
                                 int& iIgnoreBetweenStopW);
// Copies the options, rule lists included; true when one of the scalar options differed.
bool CopyIgnoreOptions(stTMSIgnoreOptions& dst, const stTMSIgnoreOptions& src);

} // namespace korta_util
