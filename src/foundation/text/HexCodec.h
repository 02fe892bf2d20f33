// Reversible hex text form of any text (upper-case hex of its UTF-8 bytes) and fresh UUID texts.
#pragma once

#include <string>
#include <string_view>

#include <wx/string.h>

namespace korta {

// Upper-case hex of the text's UTF-8 bytes, up to its first U+0000; empty when the text is not encodable.
std::wstring ToHexString(const std::wstring& text);
// Lenient decoder: non-digits count as 0, an odd last digit is dropped, invalid UTF-8 gives "".
std::wstring FromHexString(const std::wstring& hex);
// FromHexString of an ASCII text given as its bytes, without widening it first.
std::wstring FromHexAscii(std::string_view hex);
// A fresh upper-case version-4 UUID text (36 characters), never empty.
std::wstring GenerateUUID();

namespace detail {
// GenerateUUID reading its UUID from the given kernel source; falls back to a locally made
// random UUID when the source is missing or gives nothing.
std::wstring GenerateUUIDFrom(const char* sourcePath);
// A random version-4 UUID made with the C++ library's random engine, upper case.
std::wstring RandomUUID();
} // namespace detail

} // namespace korta

namespace korta_util {

// The same form as korta::ToHexString / korta::FromHexString, on wxString.
wxString ToHexString(const wxString& str);
wxString FromHexString(const wxString& hex);

} // namespace korta_util
