// The text ignore options of a compare session, as plain values the engines read.
#pragma once

#include <string>
#include <vector>

// One ignore rule of a text session: a line that begins with, contains or ends with a pattern,
// or the text between an opening and a closing marker.
struct stTxtIgnoreRule {
    int iType = 0;          // 1 begins with, 2 contains, 3 between (opening and closing marker), 4 ends with
    std::wstring wsId;      // the rule's identity in the rule list
    std::string sFrom;      // the pattern (UTF-8); for between rules the opening marker
    int iLengthFrom = 0;    // its length in bytes
    std::string sTo;        // the closing marker of a between rule
    int iLengthTo = 0;
};

using vIgnoreRules = std::vector<stTxtIgnoreRule>;

// What a text session ignores while comparing lines.
struct stTMSIgnoreOptions {
    int m_nIgnoreFromBegin = 0;   // lines at the start counted as equal without comparing
    int m_nIgnoreTillEnd = 0;     // lines at the end left out of the compare
    vIgnoreRules m_vsIgnoreBeginsWith;
    vIgnoreRules m_vsIgnoreEndsWith;
    vIgnoreRules m_vsIgnoreContains;
    vIgnoreRules m_vsIgnoreBetween;
    int m_bIgnoreBlankLines = 0;
    int m_bIgnoreWSpace = 0;
    int m_bIgnoreCase = 0;
    int m_bIgnoreLineTermDiffs = 0;
};
