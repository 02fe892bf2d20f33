// Naming, reading and atomically writing theme files.
#include "themes/ThemeFile.h"

#include <fstream>
#include <iterator>

#include <wx/filename.h>

#include "foundation/encoding/Utf8Codec.h"
#include "foundation/files/AtomicFile.h"
#include "themes/XmlHelpers.h"

namespace kortaThemes {

namespace {

// Builds theme file names, reads theme files as text for the XML reader and saves them through an
// atomic file. Loading passes on bytes that are marked, declare an encoding or decode as UTF-8,
// and converts the rest.
bool HasUtf16Mark(const std::string& bytes)
{
    return bytes.size() >= 2 && ((bytes[0] == '\xFF' && bytes[1] == '\xFE') || (bytes[0] == '\xFE' && bytes[1] == '\xFF'));
}

// libxml2 honours an encoding the document declares; only undeclared text needs a guess.
bool DeclaresEncoding(const std::string& bytes)
{
    if (bytes.compare(0, 5, "<?xml") != 0)
        return false;
    const std::size_t end = bytes.find("?>");
    // Searches only the declaration, so the word further down in the theme does not count.
    return end != std::string::npos && bytes.substr(0, end).find("encoding") != std::string::npos;
}

std::string Latin1ToUtf8(const std::string& bytes)
{
    std::string text;
    text.reserve(bytes.size() * 2);
    for (unsigned char c : bytes) {
        if (c < 0x80) {
            text += static_cast<char>(c);
        } else {
            // Two bytes carry the eight bits: 0xE9 becomes 0xC3 0xA9.
            text += static_cast<char>(0xC0 | (c >> 6));
            text += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return text;
}

} // namespace

std::optional<wxString> ThemeFileName(const std::string& themeName)
{
    if (themeName.empty() || themeName.find("..") != std::string::npos)
        return std::nullopt;
    // Unsigned, because UTF-8 bytes from 0x80 up could otherwise be negative and count as control
    // characters.
    for (unsigned char c : themeName)
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7F)
            return std::nullopt;
    const wxString name = wxString::FromUTF8(themeName.data(), themeName.size());
    // FromUTF8 gives an empty string for invalid UTF-8.
    if (name.empty())
        return std::nullopt;
    return name + "." + kThemeFileExtension;
}

std::string LoadThemeFileText(const wxString& path)
{
    std::ifstream in(path.fn_str(), std::ios::binary);
    if (!in)
        return {};
    std::string bytes;
    char buffer[64 * 1024];
    // The last, short read fails but still delivers bytes: 70000 bytes come as 65536 and then
    // 4464.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
        // Checked per chunk, so an oversized file is never read whole.
        if (bytes.size() > kMaxThemeTextBytes)
            return {};
    }
    if (bytes.empty() || HasUtf16Mark(bytes) || DeclaresEncoding(bytes))
        return bytes;
    const bool utf8Mark = bytes.compare(0, 3, "\xEF\xBB\xBF") == 0;
    // Only whether decoding succeeds matters; the decoded text is dropped.
    std::wstring decoded;
    if (utf8Mark || vd::DecodeUtf8Strict(bytes, decoded))
        return bytes;
    return Latin1ToUtf8(bytes);
}

ThemeSaveResult SaveThemeFile(const wxString& folder, const std::string& themeName, const std::string& text)
{
    const std::optional<wxString> fileName = ThemeFileName(themeName);
    if (!fileName)
        return ThemeSaveResult::BadName;
    // The user's own file: a link to it is followed, so the file it points at gets the new text.
    korta_util::AtomicFile file(wxFileName(folder, *fileName).GetFullPath(), true);
    // The commit is reached only after the whole text was written.
    if (!file.Open() || !file.Write(text.data(), text.size()) || !file.Commit(-1, false))
        return ThemeSaveResult::WriteFailed;
    return ThemeSaveResult::Saved;
}

} // namespace kortaThemes
