// Text between the program (wide strings) and git and the file system (UTF-8 bytes).
#pragma once

#include <string>

#include <unicode/uchar.h>

#include "foundation/encoding/Utf8Codec.h"

namespace vdgit {

// UTF-8 bytes of a wide text; characters that cannot be encoded are left out.
inline std::string ToBytes(const std::wstring& text)
{
    std::string out;
    if (vd::EncodeUtf8Strict(text, out))
        return out;
    out.clear();
    for (wchar_t c : text) {
        std::string one;
        if (vd::EncodeUtf8Strict(std::wstring(1, c), one))
            out += one;
    }
    return out;
}

// Wide text of bytes git printed; malformed bytes become U+FFFD.
inline std::wstring FromBytes(const std::string& bytes)
{
    return vd::DecodeUtf8Lenient(bytes.data(), bytes.size());
}

// A character in lower case by Unicode's rules, whatever the process's locale.
inline wchar_t LowerChar(wchar_t c)
{
    return static_cast<wchar_t>(u_tolower(static_cast<UChar32>(c)));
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

} // namespace vdgit
