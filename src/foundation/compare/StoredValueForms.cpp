// Writers and readers of the string-list, rectangle and ignore-rule list text forms.
#include "foundation/compare/StoredValueForms.h"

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

// The characters the list form escapes, each with the digit that stands for it after the escape.
constexpr struct {
    wchar_t mark;
    wchar_t digit;
} kEscaped[] = {{kIgnoreRuleFieldSep, L'7'}, {kIgnoreRuleEnd, L'8'}, {kIgnoreRuleEscape, L'6'}};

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
    // Nor are trailing items that decode to nothing (malformed digits): written, such a list would end in
    // "|", which reads back without them. A text of separators only keeps its one empty item.
    while (var.size() > 1 && var.back().empty())
        var.pop_back();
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

std::wstring EscapeIgnoreRuleText(const std::wstring& text)
{
    std::wstring out;
    out.reserve(text.size());
    for (const wchar_t c : text) {
        bool escaped = false;
        for (const auto& e : kEscaped)
            if (c == e.mark) {
                out += kIgnoreRuleEscape;
                out += e.digit;
                escaped = true;
            }
        if (!escaped)
            out += c;
    }
    return out;
}

std::wstring UnescapeIgnoreRuleText(const std::wstring& text)
{
    std::wstring out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        wchar_t c = text[i];
        if (c == kIgnoreRuleEscape && i + 1 < text.size())
            for (const auto& e : kEscaped)
                if (text[i + 1] == e.digit) {
                    c = e.mark;
                    ++i;
                    break;
                }
        out += c;
    }
    return out;
}

void GetIgnoreRulesAsString(const vIgnoreRules& vSrcIgnoreRules, wxString& sString)
{
    sString.clear();
    for (const stTxtIgnoreRule& rule : vSrcIgnoreRules) {
        sString += KORTA_Int2Str(rule.iType, 10);
        sString += kIgnoreRuleFieldSep;
        sString += EscapeIgnoreRuleText(rule.wsGUID);
        sString += kIgnoreRuleFieldSep;
        sString += EscapeIgnoreRuleText(rule.wsFrom);
        if (rule.iType == VD_IGNORE_RULE_BETWEEN) {
            sString += kIgnoreRuleFieldSep;
            sString += EscapeIgnoreRuleText(rule.wsTo);
        }
        sString += kIgnoreRuleEnd;
    }
}

} // namespace korta_util
