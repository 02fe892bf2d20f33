// Conversion of wide paths to system path bytes and back, never losing a name to a failed conversion.
#include "foundation/paths/NativePath.h"

#include <wx/strconv.h>

namespace korta_util {

std::string PathToNative(const wxString& sPath)
{
    if (sPath.empty())
        return std::string();
    // ASCII is the same bytes in every file-name encoding; a folder compare converts a path per file.
    std::string ascii;
    ascii.reserve(sPath.length());
    for (wxUniChar c : sPath) {
        if (c.GetValue() >= 0x80)
            break;
        ascii += static_cast<char>(c.GetValue());
    }
    if (ascii.size() == sPath.length())
        return ascii;
    wxCharBuffer buf = sPath.mb_str(*wxConvFileName);
    if (buf.data() && buf.length() > 0)
        return std::string(buf.data(), buf.length());
    wxCharBuffer utf8 = sPath.utf8_str();
    return std::string(utf8.data(), utf8.length());
}

wxString NativeToPath(const std::string& sBytes)
{
    if (sBytes.empty())
        return wxString();
    bool ascii = true;
    for (char c : sBytes)
        ascii &= static_cast<unsigned char>(c) < 0x80;
    if (ascii)
        return wxString::FromAscii(sBytes.c_str(), sBytes.size());
    wxString s(sBytes.c_str(), *wxConvFileName, sBytes.size());
    if (!s.empty())
        return s;
    return wxString::FromUTF8(sBytes.c_str(), sBytes.size());
}

} // namespace korta_util
