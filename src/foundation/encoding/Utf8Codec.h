// UTF-8 encoding and decoding of wide (UTF-32) text: a strict pair that fails rather than substitutes, and a lenient reader.
#pragma once

#include <string>

namespace vd {

// Encodes every code point; false (and `out` unspecified) for a surrogate or a value above U+10FFFF.
bool EncodeUtf8Strict(const std::wstring& text, std::string& out);
// Decodes well-formed UTF-8 only; false for overlong forms, surrogates, stray or truncated sequences.
bool DecodeUtf8Strict(const std::string& bytes, std::wstring& out);
// Decodes with every malformed byte replaced by U+FFFD; never fails.
std::wstring DecodeUtf8Lenient(const char* bytes, std::size_t size);
// Appends the bytes to `out` as well-formed UTF-8, each malformed byte as U+FFFD: what encoding the lenient
// reading gives, without the wide text in between.
void AppendUtf8Lenient(const char* bytes, std::size_t size, std::string& out);

} // namespace vd
