// Writers and readers of the string-list, rectangle and ignore-rule list text forms.
#include "foundation/text/StoredValueForms.h"

#include <cerrno>
#include <cstdlib>

#include <wx/tokenzr.h>

#include "foundation/text/NumberFormat.h"

namespace korta_util {
namespace {

constexpr wchar_t kItemSeparator[] = L"|";
constexpr std::size_t kRectFields = 4; // x, y, width, height

// Leading decimal number as the toolkit's ToLong reads it; 0 when none or out of 64-bit range.
long long LeadingNumber(const wxString& piece)
{
    const wchar_t* start = piece.wc_str();
    wchar_t* end = nullptr;
    errno = 0;
    const long long v = std::wcstoll(start, &end, 10);
    if (end == start || errno == ERANGE)
        return 0;
    return v;
}

} // namespace

wxString ToString(const wxArrayString& var)
{
    wxString out;
    for (std::size_t i = 0; i < var.size(); ++i) {
        if (i)
            out += kItemSeparator;
        out += ToHexString(var[i]);
    }
    return out;
}

void FromString(wxArrayString& var, const wxString& varString)
{
    var.clear();
    // The tokenizer's empty-token mode: inner empty items count, trailing ones do not.
    wxStringTokenizer tok(varString, kItemSeparator, wxTOKEN_RET_EMPTY);
    while (tok.HasMoreTokens())
        var.push_back(FromHexString(tok.GetNextToken()));
}

wxString ToString(const wxRect& var)
{
    return wxString::Format(wxS("%d|%d|%d|%d"), var.x, var.y, var.width, var.height);
}

void FromString(wxRect& var, const wxString& varString)
{
    long long values[kRectFields] = {0, 0, 0, 0};
    wxStringTokenizer tok(varString, kItemSeparator, wxTOKEN_RET_EMPTY);
    for (std::size_t i = 0; i < kRectFields && tok.HasMoreTokens(); ++i)
        values[i] = LeadingNumber(tok.GetNextToken());
    var.x = static_cast<int>(values[0]);
    var.y = static_cast<int>(values[1]);
    var.width = static_cast<int>(values[2]);
    var.height = static_cast<int>(values[3]);
}

void GetIgnoreRulesAsString(const vIgnoreRules& vSrcIgnoreRules, wxString& sString)
{
    sString.clear();
    for (const stTxtIgnoreRule& rule : vSrcIgnoreRules) {
        sString += KORTA_Int2Str(rule.iType, 10);
        sString += kIgnoreRuleFieldSep;
        sString += rule.wsGUID;
        sString += kIgnoreRuleFieldSep;
        sString += rule.wsFrom;
        if (rule.iType == VD_IGNORE_RULE_BETWEEN) {
            sString += kIgnoreRuleFieldSep;
            sString += rule.wsTo;
        }
        sString += kIgnoreRuleEnd;
    }
}

} // namespace korta_util
