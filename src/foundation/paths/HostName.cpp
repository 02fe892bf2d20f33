// Host names as they are compared: ASCII letter case, international names through the UTS #46 mapping.
#include "foundation/paths/HostName.h"

#include <unicode/uidna.h>

#include <algorithm>
#include <memory>

namespace vd {

namespace {

std::string AsciiLower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return text;
}

bool IsAscii(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The internationalised ASCII form of a name; empty when the mapping refuses it.
std::string IdnaAscii(const std::string& utf8)
{
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UIDNA, decltype(&uidna_close)> idna(
        uidna_openUTS46(UIDNA_NONTRANSITIONAL_TO_ASCII | UIDNA_NONTRANSITIONAL_TO_UNICODE, &status), &uidna_close);
    if (U_FAILURE(status) || !idna)
        return {};
    UIDNAInfo info = UIDNA_INFO_INITIALIZER;
    // A host name has at most 253 characters; its ASCII form is never longer than this.
    char out[1024];
    const int32_t length = uidna_nameToASCII_UTF8(idna.get(), utf8.data(), static_cast<int32_t>(utf8.size()), out,
                                                  sizeof out, &info, &status);
    if (U_FAILURE(status) || info.errors != 0 || length <= 0)
        return {};
    return std::string(out, static_cast<std::size_t>(length));
}

} // namespace

std::string ComparableHostName(const wxString& host)
{
    const std::string bytes = host.utf8_string();
    if (!bytes.empty() && bytes.front() == '[') {
        // The address part has hex letters; the zone id after "%" is the system's interface name.
        const std::size_t zone = bytes.find('%');
        if (zone == std::string::npos)
            return AsciiLower(bytes);
        return AsciiLower(bytes.substr(0, zone)) + bytes.substr(zone);
    }
    if (IsAscii(bytes))
        return AsciiLower(bytes);
    const std::string ascii = IdnaAscii(bytes);
    return ascii.empty() ? bytes : AsciiLower(ascii);
}

} // namespace vd
