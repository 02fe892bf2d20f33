// One text ignore rule (begins with, contains, ends with, all text between) and its list type.
#pragma once

#include <string>
#include <vector>

// Rule types (iType) as stored in settings and session strings.
enum IgnoreRuleType : int {
    VD_IGNORE_RULE_BEGINS_WITH = 0,
    VD_IGNORE_RULE_CONTAINS = 1,
    VD_IGNORE_RULE_ENDS_WITH = 2,
    VD_IGNORE_RULE_BETWEEN = 3,
};

// How the line hashing asks whether one whole-line rule takes a line. This numbering is the
// matcher's own, one above the stored type; between rules are handled apart and have no kind here.
enum WholeLineRuleKind : unsigned char {
    VD_WHOLE_LINE_BEGINS_WITH = 1,
    VD_WHOLE_LINE_CONTAINS = 2,
    VD_WHOLE_LINE_ENDS_WITH = 3,
};

struct stTxtIgnoreRule {
    int iType = -1;          // -1 while a rule is being read
    std::wstring wsFrom;     // the text, or the start marker of a between rule
    std::wstring wsTo;       // the end marker of a between rule; empty otherwise
    std::wstring wsGUID;     // the rule's identity
    std::string sFrom;       // UTF-8 form of wsFrom
    std::string sTo;         // UTF-8 form of wsTo
    int iLengthFrom = 0;     // bytes in sFrom
    int iLengthTo = 0;       // bytes in sTo
};

using vIgnoreRules = std::vector<stTxtIgnoreRule>;
