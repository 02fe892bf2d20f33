// Stand-ins for foundation helpers the store needs before the foundation area provides them.
#include "config/FoundationStandIns.h"

#include <wx/strconv.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

namespace vdconfig_provisional {

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";
// The longest link target read from /proc/self/exe.
constexpr std::size_t kMaxLinkBytes = 4096;

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return 0;
}

} // namespace

wxString ToHexString(const wxString& text)
{
    if (text.empty())
        return {};
    // Strict: code points that have no UTF-8 form make the whole text unconvertible.
    for (const wxUniChar c : text) {
        const wxUint32 v = c.GetValue();
        if ((v >= 0xD800 && v <= 0xDFFF) || v > 0x10FFFF)
            return {};
    }
    const wxCharBuffer utf8 = wxConvUTF8.cWC2MB(text.wc_str());
    if (!utf8.data())
        return {};
    wxString out;
    for (const char* p = utf8.data(); *p; ++p) {
        const auto byte = static_cast<unsigned char>(*p);
        out += kHexDigits[byte >> 4];
        out += kHexDigits[byte & 0x0F];
    }
    return out;
}

wxString FromHexString(const wxString& hex)
{
    std::string bytes;
    const std::size_t pairs = hex.length() / 2;
    bytes.reserve(pairs);
    for (std::size_t i = 0; i < pairs; ++i) {
        const wxUniChar hi = hex[2 * i];
        const wxUniChar lo = hex[2 * i + 1];
        const char h = hi.IsAscii() ? static_cast<char>(hi.GetValue()) : '_';
        const char l = lo.IsAscii() ? static_cast<char>(lo.GetValue()) : '_';
        const char byte = static_cast<char>(HexValue(h) * 16 + HexValue(l));
        if (byte == 0)
            break;
        bytes += byte;
    }
    return wxString::FromUTF8(bytes.data(), bytes.size());
}

wxString GenerateUUID()
{
    std::ifstream in("/proc/sys/kernel/random/uuid");
    std::string line;
    if (!in || !std::getline(in, line))
        return {};
    return wxString::FromAscii(line.c_str()).Upper();
}

wxString GetAppPath(bool withSep)
{
    char buf[kMaxLinkBytes + 1];
    const ssize_t n = readlink("/proc/self/exe", buf, kMaxLinkBytes);
    if (n <= 0)
        return {};
    buf[n] = '\0';
    wxString path(buf, wxConvLocal);
    path = path.BeforeLast('/');
    if (withSep)
        path += '/';
    return path;
}

wxString GetVdxUserDirectoryPath(bool withSep)
{
    const char* home = std::getenv("HOME");
    wxString path = wxString(home ? home : "", wxConvLocal) + "/.korta/vdx";
    if (withSep)
        path += '/';
    return path;
}

void LogLine(const char* source, int line, const wxString& message)
{
    std::cout << source << ":" << line << " - " << message.utf8_string() << std::endl;
}

} // namespace vdconfig_provisional
