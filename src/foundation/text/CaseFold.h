// Comparing wide texts ignoring case by Unicode's rules, whatever the process's locale.
#pragma once

#include <string>

#include <unicode/uchar.h>

namespace vd {

inline wchar_t LowerChar(wchar_t c) { return static_cast<wchar_t>(u_tolower(static_cast<UChar32>(c))); }
inline wchar_t UpperChar(wchar_t c) { return static_cast<wchar_t>(u_toupper(static_cast<UChar32>(c))); }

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

inline std::wstring UpperCase(std::wstring text)
{
    for (wchar_t& c : text)
        c = UpperChar(c);
    return text;
}

} // namespace vd
