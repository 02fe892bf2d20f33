// Text forms that carry a string list, a rectangle or an ignore-rule list inside one settings line.
#pragma once

#include <wx/arrstr.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include "foundation/text/HexCodec.h"
#include "foundation/compare/TxtIgnoreRule.h"

namespace korta_util {

// Every item in hex form, joined by "|".
wxString ToString(const wxArrayString& var);
// Empties `var`, then reads the items back (trailing empty items are not kept, also those of pieces that
// decode to nothing, unless the text is separators only: that gives one empty item).
void FromString(wxArrayString& var, const wxString& varString);

// "x|y|width|height" in decimal.
wxString ToString(const wxRect& var);
// Reads up to four numbers; unreadable or missing ones become 0.
void FromString(wxRect& var, const wxString& varString);

// Field separator and rule terminator of the ignore-rule list form.
inline constexpr wchar_t kIgnoreRuleFieldSep = L'\x0007';
inline constexpr wchar_t kIgnoreRuleEnd = L'\x0008';

// Starts an escaped character in a rule's texts, so they may hold the separator and the terminator.
inline constexpr wchar_t kIgnoreRuleEscape = L'\x0006';

// Replaces `sString` by the list form: type, id, from-text (and for type 3 the to-text), each rule closed by U+0008.
// The texts are escaped (EscapeIgnoreRuleText).
void GetIgnoreRulesAsString(const vIgnoreRules& vSrcIgnoreRules, wxString& sString);
// A text of a rule as the list form holds it: U+0007, U+0008 and the escape U+0006 itself become U+0006
// followed by the last digit of their code ("7", "8", "6").
std::wstring EscapeIgnoreRuleText(const std::wstring& text);
// The text itself again; an escape before any other character stays as it is, as lists written before
// texts were escaped hold it.
std::wstring UnescapeIgnoreRuleText(const std::wstring& text);

} // namespace korta_util
