// The settings files' INI syntax for names and values, and the character classes it is read with.
#include "config/IniSyntax.h"

#include <algorithm>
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

std::size_t AsciiRunEnd(std::string_view text, std::size_t at)
{
    constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
    for (std::uint64_t word; at + sizeof word <= text.size(); at += sizeof word) {
        std::memcpy(&word, text.data() + at, sizeof word);
        if (word & kHighBits)
            break;
    }
    while (at < text.size() && static_cast<unsigned char>(text[at]) < 0x80)
        ++at;
    return at;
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
    // Equal ASCII runs are passed by eight bytes at a time: a name found compares equal over its length.
    constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
    for (std::uint64_t wa, wb; i + sizeof wa <= a.size() && i + sizeof wb <= b.size(); i += sizeof wa) {
        std::memcpy(&wa, a.data() + i, sizeof wa);
        std::memcpy(&wb, b.data() + i, sizeof wb);
        if (wa != wb || (wa & kHighBits))
            break;
    }
    j = i;
    for (;;) {
        if (i < a.size() && j < b.size()) {
            const auto ca = static_cast<unsigned char>(a[i]);
            const auto cb = static_cast<unsigned char>(b[j]);
            if (ca < 0x80 && cb < 0x80) {
                if (ca == cb) {
                    ++i;
                    ++j;
                    continue;
                }
                // Only a capital's lowering is the locale's choice; every other ASCII character lowers to
                // itself, so two such characters that differ decide the order without asking it.
                if ((ca < 'A' || ca > 'Z') && (cb < 'A' || cb > 'Z'))
                    return static_cast<int>(ca) - static_cast<int>(cb);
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
    for (std::size_t i = 0; i < written.size();) {
        const std::size_t slash = std::min(written.find('\\', i), written.size());
        name.append(written, i, slash - i);
        // A backslash keeps the character after it, whatever it is; a last one is dropped.
        if (slash + 1 < written.size())
            name += written[slash + 1];
        i = slash + 2;
    }
    return name;
}

namespace {

// The ASCII characters a name keeps unescaped: letters, digits and a few "safe" punctuation characters, among
// them the path separator (and a zero byte, which the writer always let through).
struct NameSafeTable {
    bool safe[0x80] = {};
    NameSafeTable()
    {
        for (char32_t c = 0; c < 0x80; ++c)
            safe[c] = IsAlnum(c) || std::strchr("@_/-!.*%()", static_cast<int>(c)) != nullptr;
    }
};

} // namespace

std::string NameForFile(std::string_view name)
{
    static const NameSafeTable table;
    std::string written;
    written.reserve(name.size() + 2);
    for (std::size_t i = 0; i < name.size();) {
        std::size_t run = i;
        while (run < name.size() && static_cast<unsigned char>(name[run]) < 0x80 &&
               table.safe[static_cast<unsigned char>(name[run])])
            ++run;
        written.append(name, i, run - i);
        if ((i = run) == name.size())
            break;
        std::size_t n = 1;
        const char32_t c = CodePointAt(name, i, &n);
        if (c < 0x80 || !IsAlnum(c))
            written += '\\';
        written.append(name, i, n);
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
    const std::size_t size = written.size();
    // The next backslash and (in a quoted value) the next quote from where the copy stands; runs between
    // them are copied whole.
    std::size_t i = quoted ? 1 : 0;
    std::size_t slash = std::min(written.find('\\', i), size);
    std::size_t quote = quoted ? std::min(written.find('"', i), size) : size;
    while (i < size) {
        if (slash < i)
            slash = std::min(written.find('\\', i), size);
        if (quote < i)
            quote = std::min(written.find('"', i), size);
        const std::size_t stop = std::min(slash, quote);
        value.append(written, i, stop - i);
        if (stop == size)
            break;
        i = stop + 1;
        if (stop == quote)
            continue; // a quote inside a quoted value is dropped, as is the closing one
        if (i == size)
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
        ++i;
    }
    return value;
}

namespace {

// The letter each character a value escapes is written with after its backslash; 0 for the others.
struct ValueEscapeTable {
    char letter[0x100] = {};
    ValueEscapeTable()
    {
        letter[static_cast<unsigned char>('\n')] = 'n';
        letter[static_cast<unsigned char>('\r')] = 'r';
        letter[static_cast<unsigned char>('\t')] = 't';
        letter[static_cast<unsigned char>('\\')] = '\\';
        letter[static_cast<unsigned char>('"')] = '"';
    }
};

} // namespace

std::string ValueForFile(std::string_view value)
{
    if (value.empty())
        return {};
    static const ValueEscapeTable table;
    std::string written;
    written.reserve(value.size() + 2);
    // Quotes keep a value's leading blanks and a leading quote; only a quoted value escapes its quotes.
    const bool quote = value.front() == '"' || IsSpace(CodePointAt(value, 0));
    if (quote)
        written += '"';
    for (std::size_t i = 0; i < value.size();) {
        std::size_t run = i;
        char letter = 0;
        while (run < value.size() &&
               !((letter = table.letter[static_cast<unsigned char>(value[run])]) && (quote || letter != '"')))
            ++run;
        written.append(value, i, run - i);
        if (run == value.size())
            break;
        written += '\\';
        written += letter;
        i = run + 1;
    }
    if (quote)
        written += '"';
    return written;
}

} // namespace vdconfig
