// Where the Open dialog of a text or table pane starts.
#include "session/OpenStartFolder.h"

namespace vd {

namespace {

// The folder of a file, with its closing "/"; home when the path names no folder.
std::wstring FolderOf(const std::wstring& file, const std::wstring& home)
{
    const std::size_t slash = file.find_last_of(L'/');
    return slash == std::wstring::npos ? home : file.substr(0, slash + 1);
}

} // namespace

std::wstring OpenStartFolder(int pane, bool atPanePath, const std::wstring& shown, const std::wstring& pane1Start,
                             const std::wstring& lastUsed, const std::wstring& home, const std::wstring& besideFile)
{
    if (pane < 1 || pane > 3)
        return std::wstring();
    const std::wstring fallback = besideFile.empty() ? home : FolderOf(besideFile, home);
    if (atPanePath) {
        if (!shown.empty())
            return shown;
        return pane == 2 && !pane1Start.empty() ? pane1Start : fallback;
    }
    if (!lastUsed.empty())
        return lastUsed;
    return !shown.empty() ? shown : fallback;
}

} // namespace vd
