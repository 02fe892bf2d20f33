// Reading a stored ignore-rule list back into rules, the rules' UTF-8 forms, and the list of each rule type.
#pragma once

#include <wx/string.h>

#include "foundation/compare/TextIgnoreOptions.h"
#include "foundation/compare/TxtIgnoreRule.h"

namespace korta_util {

// Reads the list form that GetIgnoreRulesAsString writes, its texts unescaped. Without bAppendMode the list
// is emptied first. A text that does not start with a field separator and either holds no rule terminator
// or does not open (after empty records) with a type and a separator is an old single-text setting: one rule
// of type iLegacyIgnoreMode with a new id (none for mode 3).
void GetIgnoreRulesFromString(vIgnoreRules& vDstIgnoreRules, const wxString& sString, int iLegacyIgnoreMode,
                              bool bAppendMode);
// Refills every rule's UTF-8 texts and their byte lengths; true when any text was converted.
bool SetsIgnoreRuleAsUTF8(vIgnoreRules& vRules);

// The list of the options that keeps rules of one type: 0 begins-with, 1 contains, 2 ends-with, any other
// between.
template <typename Options> // stTMSIgnoreOptions, const or not
auto& IgnoreRulesOfType(Options& o, int iType)
{
    switch (iType) {
    case VD_IGNORE_RULE_BEGINS_WITH: return o.m_vsIgnoreBeginsWith;
    case VD_IGNORE_RULE_CONTAINS: return o.m_vsIgnoreContains;
    case VD_IGNORE_RULE_ENDS_WITH: return o.m_vsIgnoreEndsWith;
    default: return o.m_vsIgnoreBetween;
    }
}

} // namespace korta_util
