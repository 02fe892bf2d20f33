// The settings files' texts as INI documents.
#include "config/IniText.h"

#include "config/IniSyntax.h"
#include "foundation/encoding/Utf8Codec.h"

#include <wx/convauto.h>
#include <wx/translation.h>

#include <cstring>
#include <vector>

namespace vdconfig {

namespace {

// Well-formed UTF-8 with no zero byte and no byte that could begin a byte-order mark: such a text is
// taken as it is. Anything else is decoded the way the files have always been.
bool IsPlainUtf8(const std::string& bytes)
{
    if (!bytes.empty()) {
        const unsigned char first = static_cast<unsigned char>(bytes[0]);
        if (first == 0xEF || first == 0xFE || first == 0xFF)
            return false;
    }
    return std::memchr(bytes.data(), 0, bytes.size()) == nullptr && vd::IsStrictUtf8(bytes);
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
