/*
 * Turns a path into an absolute one, takes its system bytes and writes each either as it is or as
 * a percent escape.
 */
#include "foundation/paths/FileUrl.h"

#include <wx/filename.h>

#include "foundation/paths/NativePath.h"

namespace korta_util {

namespace {

bool KeptAsIs(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~' || c == '/';
}

} // namespace

wxString FileUrlFromPath(const wxString& sPath)
{
    if (sPath.empty())
        return wxString();
    wxFileName name(sPath);
    name.MakeAbsolute();
    static const char kHex[] = "0123456789ABCDEF";
    std::string url = "file://";
    for (const char ch : PathToNative(name.GetFullPath())) {
        // Unsigned, so that the shift gives 0 to 15 for bytes above 0x7F as well: "é" in UTF-8, C3
        // A9, becomes "%C3%A9".
        const auto c = static_cast<unsigned char>(ch);
        if (KeptAsIs(c)) {
            url += ch;
        } else {
            url += '%';
            url += kHex[c >> 4];
            url += kHex[c & 15];
        }
    }
    return wxString::FromAscii(url.c_str());
}

} // namespace korta_util
