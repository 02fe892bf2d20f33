// The text ignore options of a compare session, as plain values the engines read.
#pragma once

#include "foundation/compare/TxtIgnoreRule.h"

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
