// Stand-ins for foundation helpers the store needs before the foundation area provides them.
#include "config/FoundationStandIns.h"

#include <unistd.h>

#include <cstdlib>
#include <string>

namespace vdconfig_provisional {

namespace {

// The longest link target read from /proc/self/exe.
constexpr std::size_t kMaxLinkBytes = 4096;

} // namespace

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

} // namespace vdconfig_provisional
