#include "foundation/files/GitConflictMarkers.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <string_view>
#include <vector>

#include <wx/string.h>

namespace vd {

namespace {

// How the file's characters are stored: bytes, or wide units in one byte order.
struct Units {
    std::size_t width = 1;
    bool bigEndian = false;
    std::size_t markBytes = 0; // the byte-order mark, skipped
};

Units FromByteOrderMark(const unsigned char* p, std::size_t n)
{
    const auto starts = [&](std::string_view mark) {
        return n >= mark.size() && std::memcmp(p, mark.data(), mark.size()) == 0;
    };
    using namespace std::string_view_literals;
    if (starts("\xFF\xFE\0\0"sv))
        return {4, false, 4};
    if (starts("\0\0\xFE\xFF"sv))
        return {4, true, 4};
    if (starts("\xFF\xFE"sv))
        return {2, false, 2};
    if (starts("\xFE\xFF"sv))
        return {2, true, 2};
    // Read with the file, not as its first line's bytes: older saves put it before a first-line marker.
    if (starts("\xEF\xBB\xBF"sv))
        return {1, false, 3};
    return {};
}

std::uint32_t UnitAt(const unsigned char* p, const Units& units)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < units.width; ++i)
        value |= std::uint32_t{p[units.bigEndian ? units.width - 1 - i : i]} << (8 * i);
    return value;
}

// Whether a line starts with the marker; sets the width of the file's characters.
bool ScanForMarker(const std::wstring& path, std::size_t& width)
{
    // Read in blocks, never by lines: a binary may have no newline, and its one line would be the whole file.
    constexpr std::string_view kMarker = "<<<<<<< ";
    constexpr std::size_t kBlock = 64 * 1024;
    std::ifstream in(std::string(wxString(path).fn_str()), std::ios::binary);
    std::vector<unsigned char> block(kBlock);
    in.read(reinterpret_cast<char*>(block.data()), static_cast<std::streamsize>(block.size()));
    std::size_t filled = static_cast<std::size_t>(in.gcount());
    const Units units = FromByteOrderMark(block.data(), filled);
    width = units.width;
    std::size_t start = units.markBytes;
    // How much of the marker the current line has begun with; npos once the line can no longer be one.
    std::size_t matched = 0;
    for (;;) {
        const unsigned char* p = block.data() + start;
        // A unit cut by the block's edge is kept for the next block.
        const unsigned char* const end = p + (filled - start) / units.width * units.width;
        while (p < end) {
            if (matched == std::string_view::npos && units.width == 1) {
                p = static_cast<const unsigned char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
                if (!p)
                    break;
                ++p;
                matched = 0;
                continue;
            }
            const std::uint32_t c = UnitAt(p, units);
            p += units.width;
            if (matched != std::string_view::npos && c == static_cast<unsigned char>(kMarker[matched])) {
                if (++matched == kMarker.size())
                    return true;
            } else {
                matched = c == '\n' ? 0 : std::string_view::npos;
            }
        }
        if (!in)
            return false;
        const std::size_t kept = static_cast<std::size_t>(block.data() + filled - end);
        std::memmove(block.data(), end, kept);
        in.read(reinterpret_cast<char*>(block.data() + kept), static_cast<std::streamsize>(block.size() - kept));
        filled = kept + static_cast<std::size_t>(in.gcount());
        start = 0;
    }
}

} // namespace

bool HoldsGitConflictMarkers(const std::wstring& path) { return FindGitConflictMarkers(path).marked; }

GitConflictMarkers FindGitConflictMarkers(const std::wstring& path)
{
    std::size_t width = 1;
    const bool marked = ScanForMarker(path, width);
    return {marked, marked && width > 1};
}

} // namespace vd
