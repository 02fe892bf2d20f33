// UTF-8 encoding and decoding of wide (UTF-32) text: a strict pair that fails rather than substitutes, and a lenient reader.
#pragma once

#include <string>
#include <string_view>

namespace vd {

// Encodes every code point; false (and `out` unspecified) for a surrogate or a value above U+10FFFF.
bool EncodeUtf8Strict(const std::wstring& text, std::string& out);
// Decodes well-formed UTF-8 only; false for overlong forms, surrogates, stray or truncated sequences.
bool DecodeUtf8Strict(const std::string& bytes, std::wstring& out);
// Whether DecodeUtf8Strict would take the bytes, without the wide text: for a test of a line or a name alone.
bool IsStrictUtf8(std::string_view bytes);
// The length of the well-formed sequence at bytes[pos] (1 for ASCII), 0 when it is malformed or cut short.
std::size_t StrictUtf8SequenceLength(const char* bytes, std::size_t size, std::size_t pos);
// Decodes with every malformed byte replaced by U+FFFD; never fails.
std::wstring DecodeUtf8Lenient(const char* bytes, std::size_t size);
// Appends the bytes to `out` as well-formed UTF-8, each malformed byte as U+FFFD: what encoding the lenient
// reading gives, without the wide text in between.
void AppendUtf8Lenient(const char* bytes, std::size_t size, std::string& out);

// A name's bytes as the folder scan and the file-name converter keep them: each well-formed character as itself,
// each byte that is not part of one as U+DC00 + byte (U+DC80 to U+DCFF, which no well-formed sequence decodes to,
// encoded surrogates included), so that every name goes back to its own bytes and two names never meet.
std::wstring DecodeUtf8EscapingBadBytes(const char* bytes, std::size_t size);
// Its inverse: each U+DC80 to U+DCFF as the byte it stands for, every other character as UTF-8. False (and `out`
// unspecified) for a character that has no bytes: another surrogate, or a value above U+10FFFF.
bool EncodeUtf8EscapedBytes(const std::wstring& text, std::string& out);
// File names are bytes that need not be UTF-8. Read bytewise, each byte of a malformed sequence becomes
// kRawByteBase plus the byte (the code points the toolkit's file-name converter uses, so its file calls reach the
// same file), and written bytewise it turns back into that byte: every name survives the round trip. A well-formed
// character in that range reads as its bytes, so it too comes back as it was.
inline constexpr wchar_t kRawByteBase = 0x100000;
std::wstring DecodeUtf8Bytewise(const char* bytes, std::size_t size);
// Bytes kept in either form (U+DC80 to U+DCFF, or kRawByteBase plus the byte) are written as that byte; other
// characters that cannot be encoded (surrogates, values above U+10FFFF) are left out.
std::string EncodeUtf8Bytewise(const std::wstring& text);
// The name as a user reads it: a byte that is not UTF-8 as \xNN, a line feed, tab or carriage return as \n, \t,
// \r, another control character as \xNN.
std::wstring EscapeNameForDisplay(const std::wstring& name);
// Whether EscapeNameForDisplay changes the text: it holds a kept byte or a control character. Most names do not,
// and are shown without a copy.
bool ShowsEscaped(const wchar_t* text, std::size_t size);
// Text bound for a terminal, where a name or a line read from outside could otherwise steer it (colours, the
// window title, a carriage return over what was printed): every control character (C0, DEL, C1) as \xNN but the
// line feeds and tabs the program's own texts hold.
std::wstring EscapeControlsForTerminal(const std::wstring& text);

} // namespace vd
