// The settings files' INI syntax for names and values, and the character classes it is read with.
#include "config/IniSyntax.h"

#include <cstring>
#include <cwctype>

namespace vdconfig {

std::size_t CodePointLength(unsigned char lead)
{
    if (lead < 0xC0)
        return 1;
    if (lead < 0xE0)
        return 2;
    if (lead < 0xF0)
        return 3;
    if (lead < 0xF8)
        return 4;
    if (lead < 0xFC)
        return 5;
    if (lead < 0xFE)
        return 6;
    return 7;
}

char32_t CodePointAt(std::string_view text, std::size_t at, std::size_t* length)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t n = CodePointLength(lead);
    if (at + n > text.size())
        n = text.size() - at; // never happens with texts this code made
    if (length)
        *length = n;
    if (n == 1)
        return lead;
    // The lead byte keeps 7 - n bits of the value (none for the seven-byte form).
    char32_t c = n >= 7 ? 0 : lead & (0x7F >> n);
    for (std::size_t i = 1; i < n; ++i)
        c = (c << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
    return c;
}

void AppendCodePoint(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
        return;
    }
    std::size_t n = 2;
    // Each longer form holds five bits more.
    for (char32_t limit = 0x800; n < 7 && c >= limit; limit <<= 5)
        ++n;
    static const unsigned char kLeads[] = {0, 0, 0xC0, 0xE0, 0xF0, 0xF8, 0xFC, 0xFE};
    char bytes[7];
    for (std::size_t i = n - 1; i > 0; --i) {
        bytes[i] = static_cast<char>(0x80 | (c & 0x3F));
        c >>= 6;
    }
    bytes[0] = static_cast<char>(kLeads[n] | c);
    out.append(bytes, n);
}

bool IsSpace(char32_t c)
{
    if (c < 0x80)
        return c == ' ' || (c >= '\t' && c <= '\r');
    return std::iswspace(static_cast<wint_t>(c)) != 0;
}

bool IsAlnum(char32_t c)
{
    if (c < 0x80)
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    return std::iswalnum(static_cast<wint_t>(c)) != 0;
}

namespace {

char32_t Lower(char32_t c)
{
    // Asked of the locale for every character: in some locales even a Latin capital lowers to another letter.
    return static_cast<char32_t>(std::towlower(static_cast<wint_t>(c)));
}

} // namespace

int CompareNoCase(std::string_view a, std::string_view b)
{
    // The difference of the first lowered characters that differ, the end of a text counting as a zero
    // character, taken as a signed number: for the few code points above 0x7FFFFFFF that order is not
    // the plain one, and the order names were always sorted in is kept.
    std::size_t i = 0, j = 0;
    for (;;) {
        if (i < a.size() && j < b.size()) {
            const auto ca = static_cast<unsigned char>(a[i]);
            const auto cb = static_cast<unsigned char>(b[j]);
            if (ca < 0x80 && cb < 0x80 && ca == cb) {
                ++i;
                ++j;
                continue;
            }
        }
        std::size_t na = 0, nb = 0;
        const std::uint32_t la = i < a.size() ? Lower(CodePointAt(a, i, &na)) : 0;
        const std::uint32_t lb = j < b.size() ? Lower(CodePointAt(b, j, &nb)) : 0;
        if (la != lb || la == 0)
            return static_cast<int>(la - lb);
        i += na;
        j += nb;
    }
}

std::string NameFromFile(std::string_view written)
{
    std::string name;
    name.reserve(written.size());
    for (std::size_t i = 0; i < written.size(); ++i) {
        // A backslash keeps the character after it, whatever it is; a last one is dropped.
        if (written[i] == '\\' && ++i == written.size())
            break;
        name += written[i];
    }
    return name;
}

std::string NameForFile(std::string_view name)
{
    std::string written;
    written.reserve(name.size() + 2);
    for (std::size_t i = 0; i < name.size();) {
        std::size_t n = 1;
        const char32_t c = CodePointAt(name, i, &n);
        // A few "safe" punctuation characters, among them the path separator, stay as they are.
        if (!IsAlnum(c) && (c >= 0x80 || !std::strchr("@_/-!.*%()", static_cast<int>(c))))
            written += '\\';
        written.append(name.substr(i, n));
        i += n;
    }
    return written;
}

std::string ValueFromFile(std::string_view written)
{
    std::string value;
    if (written.empty())
        return value;
    value.reserve(written.size());
    const bool quoted = written.front() == '"';
    for (std::size_t i = quoted ? 1 : 0; i < written.size(); ++i) {
        const char c = written[i];
        if (c == '\\') {
            if (++i == written.size())
                break; // a trailing backslash is dropped
            switch (written[i]) {
            case 'n':
                value += '\n';
                break;
            case 'r':
                value += '\r';
                break;
            case 't':
                value += '\t';
                break;
            case '\\':
                value += '\\';
                break;
            case '"':
                value += '"';
                break;
            default:
                // Any other escaped character is dropped, all of it.
                i += CodePointLength(static_cast<unsigned char>(written[i])) - 1;
                break;
            }
        } else if (c != '"' || !quoted) {
            value += c;
        }
        // A quote inside a quoted value is dropped, as is the closing one.
    }
    return value;
}

std::string ValueForFile(std::string_view value)
{
    if (value.empty())
        return {};
    std::string written;
    written.reserve(value.size() + 2);
    // Quotes keep a value's leading blanks and a leading quote.
    const bool quote = value.front() == '"' || IsSpace(CodePointAt(value, 0));
    if (quote)
        written += '"';
    for (const char c : value) {
        char escaped = 0;
        switch (c) {
        case '\n':
            escaped = 'n';
            break;
        case '\r':
            escaped = 'r';
            break;
        case '\t':
            escaped = 't';
            break;
        case '\\':
            escaped = '\\';
            break;
        case '"':
            escaped = quote ? '"' : 0;
            break;
        default:
            break;
        }
        if (escaped) {
            written += '\\';
            written += escaped;
        } else {
            written += c;
        }
    }
    if (quote)
        written += '"';
    return written;
}

} // namespace vdconfig
