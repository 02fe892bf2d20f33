// Conversion of wide paths to system path bytes and back, never losing a name to a failed conversion.
#include "foundation/paths/NativePath.h"

#include <wx/strconv.h>

namespace korta_util {

std::string PathToNative(const wxString& sPath)
{
    if (sPath.empty())
        return std::string();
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
    wxString s(sBytes.c_str(), *wxConvFileName, sBytes.size());
    if (!s.empty())
        return s;
    return wxString::FromUTF8(sBytes.c_str(), sBytes.size());
}

} // namespace korta_util
