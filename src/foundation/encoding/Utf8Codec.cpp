// Strict UTF-8 codec used where a malformed text must give an empty result instead of a guess.
#include "foundation/encoding/Utf8Codec.h"

#include <algorithm>

#include <cstdint>
#include <cstring>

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

std::size_t StrictUtf8SequenceLength(const char* bytes, std::size_t size, std::size_t pos)
{
    const auto b = [bytes](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = b(pos);
    if (lead < 0x80)
        return 1;
    // The second byte's range rules out overlong forms (after E0, F0), surrogates (after ED) and values past
    // U+10FFFF (after F4); C0, C1 and F5 on start nothing.
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else
        return 0;
    if (pos + length > size || b(pos + 1) < low || b(pos + 1) > high)
        return 0;
    for (std::size_t k = 2; k < length; ++k)
        if ((b(pos + k) & 0xC0) != 0x80)
            return 0;
    return length;
}

bool IsStrictUtf8(std::string_view bytes)
{
    const char* p = bytes.data();
    const std::size_t n = bytes.size();
    for (std::size_t i = 0; i < n;) {
        // Mostly ASCII: eight bytes at a time while no high bit is set.
        while (i + 8 <= n) {
            std::uint64_t word;
            std::memcpy(&word, p + i, 8);
            if (word & 0x8080808080808080ull)
                break;
            i += 8;
        }
        if (i >= n)
            break;
        const std::size_t len = StrictUtf8SequenceLength(p, n, i);
        if (len == 0)
            return false;
        i += len;
    }
    return true;
}

namespace {

// Decodes one sequence at bytes[i]; returns its length, or 0 when it is malformed.
std::size_t DecodeOne(const char* bytes, std::size_t n, std::size_t i, std::uint32_t& cpOut)
{
    const std::size_t len = StrictUtf8SequenceLength(bytes, n, i);
    if (len == 0)
        return 0;
    const auto b0 = static_cast<unsigned char>(bytes[i]);
    std::uint32_t cp = len == 1 ? b0 : len == 2 ? (b0 & 0x1Fu) : len == 3 ? (b0 & 0x0Fu) : (b0 & 0x07u);
    for (std::size_t k = 1; k < len; ++k)
        cp = (cp << 6) | (static_cast<unsigned char>(bytes[i + k]) & 0x3Fu);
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

bool EncodeUtf8EscapedBytes(const std::wstring& text, std::string& out)
{
    out.clear();
    out.reserve(text.size());
    std::string one;
    for (wchar_t wc : text) {
        const auto cp = static_cast<std::uint32_t>(wc);
        if (cp >= 0xDC80 && cp <= 0xDCFF)
            out.push_back(static_cast<char>(cp - 0xDC00));
        else if (EncodeUtf8Strict(std::wstring(1, wc), one))
            out += one;
        else
            return false;
    }
    return true;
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
