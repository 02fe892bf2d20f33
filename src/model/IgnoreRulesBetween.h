// Where ignore-between rules open and close on the lines of a file, keyed by real line number.
#pragma once

#include <map>
#include <string>

struct stWrapperIgnoreRuleBetween {
    std::wstring wsRuleIdFrom;
    std::wstring wsRuleIdTo;
    std::string sFrom;
    std::string sTo;
    int iRealLineFrom = 0;
    int iRealLineTo = 0;
    int iStartA = -1;    // byte position where the region starts in its line
    int iStopA = -1;     // byte position where it ends
    int iStartW = -1;    // the same in characters
    int iStopW = -1;
    int iRuleType = 0;
    bool bFound = false;
};

using mpIgnoreRulesBetween = std::map<int, stWrapperIgnoreRuleBetween>;
