// Reading a stored ignore-rule list back into rules, and the rules' UTF-8 forms.
#pragma once

#include <wx/string.h>

#include "foundation/compare/TxtIgnoreRule.h"

namespace korta_util {

// Reads the list form that GetIgnoreRulesAsString writes. Without bAppendMode the list is emptied
// first. A text without any rule terminator that does not start with a field separator is an old
// single-text setting: one rule of type iLegacyIgnoreMode with a new id (none for mode 3).
void GetIgnoreRulesFromString(vIgnoreRules& vDstIgnoreRules, const wxString& sString, int iLegacyIgnoreMode,
                              bool bAppendMode);
// Refills every rule's UTF-8 texts and their byte lengths; true when any text was converted.
bool SetsIgnoreRuleAsUTF8(vIgnoreRules& vRules);

} // namespace korta_util
