// Strict UTF-8 codec used where a malformed text must give an empty result instead of a guess.
#include "foundation/encoding/Utf8Codec.h"

#include <algorithm>

#include <cstdint>

namespace vd {
namespace {

constexpr std::uint32_t kMaxCodePoint = 0x10FFFF;

bool IsSurrogate(std::uint32_t cp)
{
    return cp >= 0xD800 && cp <= 0xDFFF;
}

} // namespace

bool EncodeUtf8Strict(const std::wstring& text, std::string& out)
{
    out.clear();
    out.reserve(text.size());
    for (wchar_t wc : text) {
        const auto cp = static_cast<std::uint32_t>(wc);
        if (cp > kMaxCodePoint || IsSurrogate(cp))
            return false;
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return true;
}

namespace {

// Decodes one sequence at bytes[i]; returns its length, or 0 when it is malformed.
std::size_t DecodeOne(const char* bytes, std::size_t n, std::size_t i, std::uint32_t& cpOut)
{
    const auto b0 = static_cast<unsigned char>(bytes[i]);
    if (b0 < 0x80) {
        cpOut = b0;
        return 1;
    }
    std::size_t len = 0;
    std::uint32_t cp = 0;
    std::uint32_t minimum = 0;
    if ((b0 & 0xE0) == 0xC0) {
        len = 2; cp = b0 & 0x1F; minimum = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3; cp = b0 & 0x0F; minimum = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4; cp = b0 & 0x07; minimum = 0x10000;
    } else {
        return 0; // continuation byte or 0xF8..0xFF in lead position
    }
    if (i + len > n)
        return 0;
    for (std::size_t k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(bytes[i + k]);
        if ((b & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < minimum || cp > kMaxCodePoint || IsSurrogate(cp))
        return 0;
    cpOut = cp;
    return len;
}

// Valid sequences decode as they are; each byte that starts none stands for what `replace` makes of it.
template <class Replace>
std::wstring DecodeReplacingBadBytes(const char* bytes, std::size_t size, Replace replace)
{
    std::wstring out;
    out.reserve(size);
    for (std::size_t i = 0; i < size;) {
        std::uint32_t cp = 0;
        const std::size_t len = DecodeOne(bytes, size, i, cp);
        out.push_back(len ? static_cast<wchar_t>(cp) : replace(static_cast<unsigned char>(bytes[i])));
        i += len ? len : 1;
    }
    return out;
}

} // namespace

std::wstring DecodeUtf8Lenient(const char* bytes, std::size_t size)
{
    return DecodeReplacingBadBytes(bytes, size, [](unsigned char) { return L'\xFFFD'; });
}

std::wstring DecodeUtf8EscapingBadBytes(const char* bytes, std::size_t size)
{
    return DecodeReplacingBadBytes(bytes, size, [](unsigned char b) { return static_cast<wchar_t>(0xDC00 + b); });
}

void AppendUtf8Lenient(const char* bytes, std::size_t size, std::string& out)
{
    static constexpr char kReplacement[] = "\xEF\xBF\xBD";
    std::size_t run = 0; // start of the well-formed bytes not yet appended
    for (std::size_t i = 0; i < size;) {
        if (static_cast<unsigned char>(bytes[i]) < 0x80) {
            ++i;
            continue;
        }
        std::uint32_t cp = 0;
        const std::size_t len = DecodeOne(bytes, size, i, cp);
        if (len) {
            i += len;
            continue;
        }
        out.append(bytes + run, i - run);
        out.append(kReplacement, sizeof kReplacement - 1);
        run = ++i;
    }
    out.append(bytes + run, size - run);
}

namespace {

bool IsRawByte(std::uint32_t cp)
{
    return cp >= static_cast<std::uint32_t>(kRawByteBase) + 0x80 && cp <= static_cast<std::uint32_t>(kRawByteBase) + 0xFF;
}

// A byte the folder scan and the file-name converter kept from a name that is no UTF-8.
bool IsEscapedByte(std::uint32_t cp) { return cp >= 0xDC80 && cp <= 0xDCFF; }

// The byte a kept-byte character stands for, in either form; -1 for any other character.
int KeptByte(std::uint32_t cp)
{
    if (IsEscapedByte(cp))
        return static_cast<int>(cp - 0xDC00);
    if (IsRawByte(cp))
        return static_cast<int>(cp - static_cast<std::uint32_t>(kRawByteBase));
    return -1;
}

} // namespace

std::wstring DecodeUtf8Bytewise(const char* bytes, std::size_t size)
{
    std::wstring out;
    out.reserve(size);
    for (std::size_t i = 0; i < size;) {
        std::uint32_t cp = 0;
        std::size_t len = DecodeOne(bytes, size, i, cp);
        if (len && !IsRawByte(cp)) {
            out.push_back(static_cast<wchar_t>(cp));
            i += len;
            continue;
        }
        for (std::size_t k = 0; k < (len ? len : 1); ++k)
            out.push_back(static_cast<wchar_t>(kRawByteBase + static_cast<unsigned char>(bytes[i + k])));
        i += len ? len : 1;
    }
    return out;
}

std::string EncodeUtf8Bytewise(const std::wstring& text)
{
    std::string out;
    out.reserve(text.size());
    std::string one;
    for (wchar_t wc : text) {
        const auto cp = static_cast<std::uint32_t>(wc);
        if (cp < 0x80)
            out.push_back(static_cast<char>(cp));
        else if (const int byte = KeptByte(cp); byte >= 0)
            out.push_back(static_cast<char>(byte));
        else if (EncodeUtf8Strict(std::wstring(1, wc), one))
            out += one;
    }
    return out;
}

namespace {

void AppendHexByte(std::uint32_t byte, std::wstring& out)
{
    static constexpr wchar_t kHex[] = L"0123456789ABCDEF";
    out += L"\\x";
    out.push_back(kHex[(byte >> 4) & 0xF]);
    out.push_back(kHex[byte & 0xF]);
}

} // namespace

std::wstring EscapeControlsForTerminal(const std::wstring& text)
{
    std::wstring out;
    out.reserve(text.size());
    for (wchar_t wc : text) {
        const auto cp = static_cast<std::uint32_t>(wc);
        const bool control = (cp < 0x20 && cp != L'\n' && cp != L'\t') || (cp >= 0x7F && cp <= 0x9F);
        if (control)
            AppendHexByte(cp, out);
        else
            out.push_back(wc);
    }
    return out;
}

namespace {

// A character a name shows as an escape: a kept byte has no glyph, and a control character would break the line
// or vanish.
bool ShownAsEscape(std::uint32_t cp)
{
    return cp < 0x20 || cp == 0x7F || KeptByte(cp) >= 0;
}

} // namespace

bool ShowsEscaped(const wchar_t* text, std::size_t size)
{
    return std::any_of(text, text + size, [](wchar_t wc) { return ShownAsEscape(static_cast<std::uint32_t>(wc)); });
}

std::wstring EscapeNameForDisplay(const std::wstring& name)
{
    std::wstring out;
    out.reserve(name.size());
    for (wchar_t wc : name) {
        const auto cp = static_cast<std::uint32_t>(wc);
        if (cp == L'\n') {
            out += L"\\n";
        } else if (cp == L'\t') {
            out += L"\\t";
        } else if (cp == L'\r') {
            out += L"\\r";
        } else if (ShownAsEscape(cp)) {
            const int kept = KeptByte(cp);
            AppendHexByte(kept >= 0 ? static_cast<std::uint32_t>(kept) : cp, out);
        } else {
            out.push_back(wc);
        }
    }
    return out;
}

bool DecodeUtf8Strict(const std::string& bytes, std::wstring& out)
{
    out.clear();
    out.reserve(bytes.size());
    const std::size_t n = bytes.size();
    for (std::size_t i = 0; i < n;) {
        std::uint32_t cp = 0;
        const std::size_t len = DecodeOne(bytes.data(), n, i, cp);
        if (len == 0)
            return false;
        out.push_back(static_cast<wchar_t>(cp));
        i += len;
    }
    return true;
}

} // namespace vd
