// Reader of the stored ignore-rule list form, with the old single-text setting, and the rules' UTF-8 forms.
#include "model/IgnoreRuleString.h"

#include <vector>

#include "foundation/text/NumberFormat.h"
#include "foundation/compare/StoredValueForms.h"
#include "foundation/text/SubstringHelpers.h"
#include "foundation/encoding/Utf8Codec.h"

namespace korta_util {
namespace {

// The non-empty pieces of a text cut at a separator, in order.
std::vector<std::wstring> NonEmptyPieces(const std::wstring& text, wchar_t separator)
{
    std::vector<std::wstring> pieces;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(separator, start);
        if (end == std::wstring::npos)
            end = text.size();
        if (end > start)
            pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

// A record's fields: type, id, text, and for between rules the closing text. Empty fields do not
// count, so they shift the ones after them; a record short of its last field gives no rule.
bool ReadRule(const std::wstring& record, stTxtIgnoreRule& rule)
{
    const std::vector<std::wstring> fields = NonEmptyPieces(record, kIgnoreRuleFieldSep);
    if (fields.size() < 3)
        return false;
    rule.iType = KORTA_Str2Int(fields[0]);
    rule.wsGUID = UnescapeIgnoreRuleText(fields[1]);
    rule.wsFrom = UnescapeIgnoreRuleText(fields[2]);
    if (rule.iType != VD_IGNORE_RULE_BETWEEN)
        return true;
    if (fields.size() < 4)
        return false;
    rule.wsTo = UnescapeIgnoreRuleText(fields[3]);
    return true;
}

// The list form rather than an old single-text setting. An old text may hold the separator and the
// terminator too, so a terminator alone does not decide: the first record must open as every written one
// does, with its type and a separator (or with a separator, the mark of a list whose type field is empty).
bool IsListForm(const std::wstring& text)
{
    if (text[0] == kIgnoreRuleFieldSep)
        return true;
    if (text.find(kIgnoreRuleEnd) == std::wstring::npos)
        return false;
    std::size_t at = text.find_first_not_of(kIgnoreRuleEnd);
    if (at == std::wstring::npos || text[at] == kIgnoreRuleFieldSep)
        return true;
    if (text[at] == L'-')
        ++at;
    const std::size_t digits = at;
    while (at < text.size() && text[at] >= L'0' && text[at] <= L'9')
        ++at;
    return at > digits && at < text.size() && text[at] == kIgnoreRuleFieldSep;
}

// UTF-8 form of a rule text; empty when the text is empty or not encodable.
void SetUtf8(const std::wstring& text, std::string& utf8, int& length)
{
    utf8.clear();
    length = 0;
    if (text.empty() || !vd::EncodeUtf8Strict(text, utf8)) {
        utf8.clear();
        return;
    }
    length = static_cast<int>(utf8.size());
}

} // namespace

void GetIgnoreRulesFromString(vIgnoreRules& vDstIgnoreRules, const wxString& sString, int iLegacyIgnoreMode,
                              bool bAppendMode)
{
    if (!bAppendMode)
        vDstIgnoreRules.clear();
    if (sString.empty())
        return;
    const std::wstring text = sString.ToStdWstring();
    if (!IsListForm(text)) {
        if (iLegacyIgnoreMode == VD_IGNORE_RULE_BETWEEN)
            return; // an old setting cannot say where a between rule closes
        stTxtIgnoreRule rule;
        rule.iType = iLegacyIgnoreMode;
        rule.wsFrom = text;
        rule.wsGUID = VD_CreateId();
        vDstIgnoreRules.push_back(std::move(rule));
        SetsIgnoreRuleAsUTF8(vDstIgnoreRules);
        return;
    }
    bool added = false;
    for (const std::wstring& record : NonEmptyPieces(text, kIgnoreRuleEnd)) {
        stTxtIgnoreRule rule;
        if (!ReadRule(record, rule))
            continue;
        vDstIgnoreRules.push_back(std::move(rule));
        added = true;
    }
    if (added)
        SetsIgnoreRuleAsUTF8(vDstIgnoreRules);
}

bool SetsIgnoreRuleAsUTF8(vIgnoreRules& vRules)
{
    bool converted = false;
    for (stTxtIgnoreRule& rule : vRules) {
        SetUtf8(rule.wsFrom, rule.sFrom, rule.iLengthFrom);
        SetUtf8(rule.wsTo, rule.sTo, rule.iLengthTo);
        converted = converted || rule.iLengthFrom > 0 || rule.iLengthTo > 0;
    }
    return converted;
}

} // namespace korta_util
