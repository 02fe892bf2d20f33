// Splitting and joining the stored form of a session.
#include "session/SessionString.h"

#include <climits>
#include <cwctype>

namespace vd::session_string {

namespace {

std::vector<std::wstring> SplitAtSemicolons(const std::wstring& text)
{
    std::vector<std::wstring> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t sep = text.find(L';', start);
        fields.push_back(text.substr(start, sep == std::wstring::npos ? std::wstring::npos : sep - start));
        if (sep == std::wstring::npos)
            return fields;
        start = sep + 1;
    }
}

int HexDigit(wchar_t c)
{
    if (c >= L'0' && c <= L'9')
        return c - L'0';
    if (c >= L'A' && c <= L'F')
        return c - L'A' + 10;
    if (c >= L'a' && c <= L'f')
        return c - L'a' + 10;
    return -1;
}

} // namespace

std::wstring UnescapeField(const std::wstring& field)
{
    std::wstring out;
    out.reserve(field.size());
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] == L'%' && i + 2 < field.size()) {
            const int hi = HexDigit(field[i + 1]), lo = HexDigit(field[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out += static_cast<wchar_t>(hi * 16 + lo);
                i += 2;
                continue;
            }
        }
        out += field[i];
    }
    return out;
}

std::wstring EscapeField(const std::wstring& field)
{
    std::wstring out;
    out.reserve(field.size());
    for (wchar_t c : field) {
        switch (c) {
        case L'%': out += L"%25"; break;
        case L';': out += L"%3B"; break;
        case L'^': out += L"%5E"; break;
        case L'|': out += L"%7C"; break;
        default: out += c;
        }
    }
    return out;
}

std::vector<std::wstring> Split(const std::wstring& text)
{
    if (text.empty())
        return {};
    std::vector<std::wstring> fields = SplitAtSemicolons(text);
    if (!IsEscaped(text))
        return fields;
    fields.erase(fields.begin());
    for (std::wstring& f : fields)
        f = UnescapeField(f);
    return fields;
}

bool IsEscaped(const std::wstring& text)
{
    const std::wstring marker = kVersionField;
    return text.compare(0, marker.size(), marker) == 0 && (text.size() == marker.size() || text[marker.size()] == L';');
}

std::wstring Join(const std::vector<std::wstring>& fields)
{
    std::wstring out = kVersionField;
    for (const std::wstring& f : fields)
        out += L";" + EscapeField(f);
    return out;
}

std::wstring WithField(const std::wstring& text, std::size_t n, const std::wstring& value)
{
    if (text.empty() || n == 0)
        return text;
    std::vector<std::wstring> fields = Split(text);
    if (fields.size() < n)
        fields.resize(n);
    fields[n - 1] = value;
    return Join(fields);
}

std::wstring FieldReader::Text()
{
    const std::size_t i = m_next++;
    return i < m_fields.size() ? m_fields[i] : std::wstring();
}

bool FieldReader::SkipPast(const std::wstring& tag)
{
    for (std::size_t i = m_next; i < m_fields.size(); ++i)
        if (m_fields[i] == tag) {
            m_next = i + 1;
            return true;
        }
    return false;
}

long long FieldReader::Integer()
{
    const std::wstring f = Text();
    std::size_t i = 0;
    while (i < f.size() && std::iswspace(f[i]))
        ++i;
    bool negative = false;
    if (i < f.size() && (f[i] == L'-' || f[i] == L'+'))
        negative = f[i++] == L'-';
    long long value = 0;
    // Digits past what 64 bits hold are dropped rather than overflowing.
    for (; i < f.size() && f[i] >= L'0' && f[i] <= L'9' && value <= (LLONG_MAX - 9) / 10; ++i)
        value = value * 10 + (f[i] - L'0');
    return negative ? -value : value;
}

namespace {
bool EqualsNoCase(const std::wstring& a, const wchar_t* b)
{
    std::size_t i = 0;
    for (; i < a.size() && b[i]; ++i)
        if (std::towlower(a[i]) != std::towlower(b[i]))
            return false;
    return i == a.size() && !b[i];
}
} // namespace

bool FieldReader::TrueTest()
{
    return EqualsNoCase(Text(), L"true");
}

bool FieldReader::FalseTest()
{
    return !EqualsNoCase(Text(), L"false");
}

} // namespace vd::session_string
