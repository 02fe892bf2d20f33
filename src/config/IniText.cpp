// The settings files' texts as INI documents.
#include "config/IniText.h"

#include "config/IniSyntax.h"

#include <wx/convauto.h>
#include <wx/translation.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace vdconfig {

namespace {

// Well-formed UTF-8 with no zero byte and no byte that could begin a byte-order mark: such a text is
// taken as it is. Anything else is decoded the way the files have always been.
bool IsPlainUtf8(const std::string& bytes)
{
    const auto* s = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t n = bytes.size();
    if (n > 0 && (s[0] == 0xEF || s[0] == 0xFE || s[0] == 0xFF))
        return false;
    constexpr std::uint64_t kLowBits = 0x0101010101010101ULL, kHighBits = 0x8080808080808080ULL;
    for (std::size_t i = 0; i < n;) {
        // Eight ASCII bytes at a time, when none of them is zero.
        if (std::uint64_t word; i + sizeof word <= n) {
            std::memcpy(&word, s + i, sizeof word);
            if (!(word & kHighBits) && !((word - kLowBits) & ~word & kHighBits)) {
                i += sizeof word;
                continue;
            }
        }
        const unsigned char c = s[i];
        if (c == 0)
            return false;
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t len;
        unsigned char lo = 0x80, hi = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            len = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            len = 3;
            if (c == 0xE0)
                lo = 0xA0;
            else if (c == 0xED)
                hi = 0x9F; // no surrogates
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 4;
            if (c == 0xF0)
                lo = 0x90;
            else if (c == 0xF4)
                hi = 0x8F;
        } else {
            return false;
        }
        if (i + len > n || s[i + 1] < lo || s[i + 1] > hi)
            return false;
        for (std::size_t k = 2; k < len; ++k)
            if (s[i + k] < 0x80 || s[i + k] > 0xBF)
                return false;
        i += len;
    }
    return true;
}

// The text as the toolkit's converter decodes a whole file (with its closing zero), kept as UTF-8; code
// points UTF-8 cannot write are kept in the long forms.
std::string DecodedText(const std::string& bytes, std::vector<wxString>* problems)
{
    size_t length = 0;
    const wxWCharBuffer wide = wxConvAuto().cMB2WC(bytes.c_str(), bytes.size() + 1, &length);
    std::string text;
    if (!wide) {
        if (problems)
            problems->push_back(_("Failed to read config options."));
        return text;
    }
    text.reserve(length);
    for (const wchar_t* c = wide.data(); *c; ++c) {
        AppendCodePoint(text, static_cast<char32_t>(*c));
    }
    return text;
}

} // namespace

wxString WideOf(std::string_view text)
{
    if (AsciiRunEnd(text, 0) == text.size())
        return wxString::FromAscii(text.data(), text.size());
    std::wstring wide;
    wide.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        std::size_t n = 1;
        wide += static_cast<wchar_t>(CodePointAt(text, i, &n));
        i += n;
    }
    return wxString(wide);
}

std::string BytesOf(const wxString& text)
{
    std::string bytes;
    bytes.reserve(text.length());
    for (const wxUniChar c : text)
        AppendCodePoint(bytes, static_cast<char32_t>(c.GetValue()));
    return bytes;
}

std::unique_ptr<IniDocument> IniFromText(const std::string& bytes, std::vector<wxString>* problems,
                                         const wxString& source)
{
    std::vector<std::string> passedBy;
    std::unique_ptr<IniDocument> doc;
    if (IsPlainUtf8(bytes)) {
        doc = IniDocument::FromUtf8(bytes, &passedBy);
    } else {
        doc = IniDocument::FromUtf8(DecodedText(bytes, problems), &passedBy);
    }
    if (doc && problems)
        for (const std::string& line : passedBy)
            problems->push_back(wxString::Format("%s, %s", source, wxString::FromUTF8(line)));
    return doc;
}

} // namespace vdconfig
