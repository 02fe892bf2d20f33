// Text between the program (wide strings) and git and the file system (UTF-8 bytes).
#pragma once

#include <string>

#include "foundation/encoding/Utf8Codec.h"
#include "foundation/text/CaseFold.h"

namespace vdgit {

// The bytes of a wide text, names that are not UTF-8 included (their bytes come back as they were read);
// characters that cannot be encoded are left out.
inline std::string ToBytes(const std::wstring& text)
{
    return vd::EncodeUtf8Bytewise(text);
}

// Wide text of bytes git printed or the file system gave: bytes that are not UTF-8 are kept bytewise, so a name
// read here reaches the same file again.
inline std::wstring FromBytes(const std::string& bytes)
{
    return vd::DecodeUtf8Bytewise(bytes.data(), bytes.size());
}

// Case folding by Unicode's rules, whatever the process's locale.
using vd::EqualNoCase;
using vd::LowerCase;
using vd::LowerChar;

} // namespace vdgit
