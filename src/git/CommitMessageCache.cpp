// The commit-message cache: messages as 4-byte units in the machine's order, one line feed between them.
#include "git/CommitMessageCache.h"

#include <cstring>
#include <filesystem>

#include "foundation/files/WholeFile.h"
#include "foundation/files/UserFolders.h"
#include "git/GitText.h"

namespace fs = std::filesystem;

namespace vdgit {

std::wstring CommitMessageCachePath()
{
    return korta_util::GetVdxUserDirectoryPath(true).ToStdWstring() + L"Veldane.gcm";
}

std::wstring SingleLineCommitMessage(const std::wstring& message)
{
    std::wstring out = message;
    for (wchar_t& c : out) {
        if (c == L'"')
            c = L'\'';
        else if (c == L'\t' || c == L'\n' || c == L'\r')
            c = L' ';
    }
    return out;
}

CStringListW ReadCommitMessages(const std::wstring& path)
{
    std::string bytes;
    if (!korta_util::ReadFileBytes(wxString(path), bytes, 0))
        return {};
    // Only whole 4-byte units count.
    std::wstring text(bytes.size() / sizeof(char32_t), L'\0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t unit = 0;
        std::memcpy(&unit, bytes.data() + i * sizeof(char32_t), sizeof(char32_t));
        text[i] = static_cast<wchar_t>(unit);
    }
    CStringListW messages;
    std::wstring line;
    for (wchar_t c : text) {
        if (c == L'\n' || c == L'\r' || c == 0) {
            if (!line.empty())
                messages.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    if (!line.empty())
        messages.push_back(line);
    return messages;
}

bool AppendCommitMessage(const std::wstring& path, const std::wstring& message, const CStringListW& listed)
{
    const std::wstring single = SingleLineCommitMessage(message);
    if (single.empty())
        return false;
    for (const std::wstring& m : listed)
        if (EqualNoCase(m, single))
            return false;
    std::error_code ec;
    const bool exists = fs::exists(ToBytes(path), ec);
    const std::wstring text = (exists ? L"\n" : L"") + single;
    std::string units(text.size() * sizeof(char32_t), '\0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t unit = static_cast<char32_t>(text[i]);
        std::memcpy(units.data() + i * sizeof(char32_t), &unit, sizeof(char32_t));
    }
    return korta_util::WriteToFile(path.c_str(), units.data(), static_cast<unsigned long>(units.size()), 1, 1) == 1;
}

bool ClearCommitMessages(const std::wstring& path)
{
    std::error_code ec;
    return fs::remove(ToBytes(path), ec);
}

} // namespace vdgit
