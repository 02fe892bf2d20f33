// Text between the program (wide strings) and git and the file system (UTF-8 bytes).
#pragma once

#include <string>

#include "foundation/encoding/Utf8Codec.h"
#include "foundation/text/CaseFold.h"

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

// Case folding by Unicode's rules, whatever the process's locale.
using vd::EqualNoCase;
using vd::LowerCase;
using vd::LowerChar;

} // namespace vdgit
