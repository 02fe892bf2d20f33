// Comparing wide texts ignoring case by Unicode's rules, whatever the process's locale.
#pragma once

#include <string>
#include <string_view>

#include <unicode/uchar.h>

namespace vd {

inline wchar_t LowerChar(wchar_t c) { return static_cast<wchar_t>(u_tolower(static_cast<UChar32>(c))); }
inline wchar_t UpperChar(wchar_t c) { return static_cast<wchar_t>(u_toupper(static_cast<UChar32>(c))); }
// Upper-cased, then folded by Unicode's simple folding, the same in every locale: one character for one, so a
// position in the folded text is the position in the text. Folding alone joins a sharp s and its capital, or the
// Kelvin sign and k, which upper-casing leaves apart; upper-casing first keeps the pairs only it joins, a dotless i
// with I and i. A capital I with a dot stays apart from i, as no Turkic rule applies.
inline wchar_t FoldChar(wchar_t c)
{
    return static_cast<wchar_t>(u_foldCase(u_toupper(static_cast<UChar32>(c)), U_FOLD_CASE_DEFAULT));
}

// Equal when equal after lower-casing each character.
inline bool EqualNoCase(const std::wstring& a, const std::wstring& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (LowerChar(a[i]) != LowerChar(b[i]))
            return false;
    return true;
}

inline std::wstring LowerCase(std::wstring text)
{
    for (wchar_t& c : text)
        c = LowerChar(c);
    return text;
}

inline std::wstring FoldCase(std::wstring text)
{
    for (wchar_t& c : text)
        c = FoldChar(c);
    return text;
}

inline std::wstring UpperCase(std::wstring text)
{
    for (wchar_t& c : text)
        c = UpperChar(c);
    return text;
}

// UTF-8 text case-folded in full by Unicode's default rules, for comparing texts that differ only in case: a
// final sigma folds as the other sigma, a capital I with a dot as i and a combining dot, a sharp s as "ss". Bytes that are
// no well-formed UTF-8 stay as they are. The length can change: positions in it are not the text's.
std::string FoldCaseUtf8(std::string_view text);

// The same folding done in the text itself: text all in ASCII, the usual case, is folded without a copy.
void FoldCaseUtf8InPlace(std::string& text);

} // namespace vd
