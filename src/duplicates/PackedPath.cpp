// Found files' paths in few bytes.
#include "duplicates/PackedPath.h"

#include <cstdint>

namespace {

constexpr unsigned kGroupBits = 7;
constexpr std::uint32_t kGroupMask = 0x7F;
constexpr unsigned char kMore = 0x80;

} // namespace

PackedPath::PackedPath(const wxString& path)
{
    const std::wstring& wide = path.ToStdWstring();
    m_bytes.reserve(wide.size());
    for (const wchar_t ch : wide) {
        const auto c = static_cast<std::uint32_t>(ch);
        if (c <= kGroupMask) {
            m_bytes.push_back(static_cast<char>(c));
            continue;
        }
        unsigned shift = 0;
        // Finds the highest group in use: U+20AC needs two, so shift stops at 7 and the bytes are
        // C1 2C. The bound keeps the shift count below the 32 bits of the type, which leaves at
        // most five groups.
        while (shift + kGroupBits < 32 && (c >> (shift + kGroupBits)) != 0)
            shift += kGroupBits;
        for (; shift > 0; shift -= kGroupBits)
            m_bytes.push_back(static_cast<char>(kMore | ((c >> shift) & kGroupMask)));
        m_bytes.push_back(static_cast<char>(c & kGroupMask));
    }
    m_bytes.shrink_to_fit();
}

wxString PackedPath::Unpack() const
{
    // With no top bit set, each byte is a whole character, which is what FromAscii needs; one
    // longer code point sends the text through the loop below.
    bool ascii = true;
    for (const char b : m_bytes)
        if (static_cast<unsigned char>(b) & kMore) {
            ascii = false;
            break;
        }
    if (ascii)
        return wxString::FromAscii(m_bytes.data(), m_bytes.size());
    std::wstring wide;
    wide.reserve(m_bytes.size());
    std::uint32_t c = 0;
    for (const char b : m_bytes) {
        const auto byte = static_cast<unsigned char>(b);
        c = (c << kGroupBits) | (byte & kGroupMask);
        // A clear top bit ends the code point: C1 leaves 41 hex, and 2C then makes it 20AC.
        if (!(byte & kMore)) {
            wide.push_back(static_cast<wchar_t>(c));
            c = 0;
        }
    }
    return wxString(wide);
}
