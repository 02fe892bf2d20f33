#include "foundation/files/GitConflictMarkers.h"

#include <cstring>
#include <fstream>
#include <string_view>
#include <vector>

#include <wx/string.h>

namespace vd {

bool HoldsGitConflictMarkers(const std::wstring& path)
{
    // Read in blocks, never by lines: a binary may have no newline, and its one line would be the whole file.
    constexpr std::string_view kMarker = "<<<<<<< ";
    constexpr std::size_t kBlock = 64 * 1024;
    std::ifstream in(std::string(wxString(path).fn_str()), std::ios::binary);
    std::vector<char> block(kBlock);
    // How much of the marker the current line has begun with; npos once the line can no longer be one.
    std::size_t matched = 0;
    while (in) {
        in.read(block.data(), static_cast<std::streamsize>(block.size()));
        const char* p = block.data();
        const char* const end = p + in.gcount();
        while (p < end) {
            if (matched == std::string_view::npos) {
                p = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
                if (!p)
                    break;
                ++p;
                matched = 0;
                continue;
            }
            if (*p == kMarker[matched]) {
                if (++matched == kMarker.size())
                    return true;
            } else {
                matched = *p == '\n' ? 0 : std::string_view::npos;
            }
            ++p;
        }
    }
    return false;
}

} // namespace vd
