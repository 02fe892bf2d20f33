// The stored form of a session: fields joined by ";" and read back by position.
//
// Strings this program writes start with a version field and carry every field
// escaped ("%" ";" "^" "|" as
// "%25" "%3B" "%5E" "%7C"), so a file name or rule text holding a separator
// cannot shift or add fields. Strings without the version field are read as
// they stand: split at every ";", no escapes.
#pragma once

#include <string>
#include <vector>

namespace vd::session_string {

// The first field of an escaped string. A session UUID is never this text.
inline constexpr const wchar_t* kVersionField = L"VDS2";
// The field that opens the titles of a session's inputs. It starts with ";", which no field of an unescaped
// string can hold, so the spare fields of an older string, kept when it is renamed, never read as titles.
inline constexpr const wchar_t* kTitlesTag = L";titles";

// The fields of a stored string, unescaped, without the version field; an empty
// string has no fields.
std::vector<std::wstring> Split(const std::wstring& text);
// Whether the string starts with the version field of the escaped form.
bool IsEscaped(const std::wstring& text);
// The escaped form of the fields, version field first.
std::wstring Join(const std::vector<std::wstring>& fields);
// One field's escaped text, and back; an unescaped "%" not followed by two hex digits stays as it is.
std::wstring EscapeField(const std::wstring& field);
std::wstring UnescapeField(const std::wstring& field);
// The string with field n (from 1) set to value, in the escaped form; fields missing before n are added
// empty. An empty string stays empty.
std::wstring WithField(const std::wstring& text, std::size_t n, const std::wstring& value);

// Reads fields one after another; a field past the end reads as empty.
class FieldReader {
public:
    explicit FieldReader(const std::wstring& text) : m_fields(Split(text)), m_escaped(IsEscaped(text)) {}
    bool Empty() const { return m_fields.empty(); }
    // Whether the string was in the escaped form.
    bool Escaped() const { return m_escaped; }
    std::wstring Text();
    // The leading decimal integer of the field; 0 for an empty or non-numeric
    // field.
    long long Integer();
    // "true" in any case gives true, anything else false.
    bool TrueTest();
    // "false" in any case gives false, anything else (an empty field too) true.
    bool FalseTest();
    // Moves past the next field equal to tag and says whether there was one; without one, nothing is read.
    bool SkipPast(const std::wstring& tag);

private:
    std::vector<std::wstring> m_fields;
    bool m_escaped;
    std::size_t m_next = 0;
};

} // namespace vd::session_string
