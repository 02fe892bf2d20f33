// Conversion of wide paths to system path bytes and back, never losing a name to a failed conversion.
#include "foundation/paths/NativePath.h"

#include <langinfo.h>
#include <strings.h>

#include <cstring>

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

void UseBytewiseFileNames()
{
    const char* codeset = nl_langinfo(CODESET);
    const bool utf8OrAscii = !codeset || !*codeset || strcasecmp(codeset, "UTF-8") == 0 ||
                             strcasecmp(codeset, "utf8") == 0 || std::strcmp(codeset, "ANSI_X3.4-1968") == 0 ||
                             strcasecmp(codeset, "ASCII") == 0;
    if (!utf8OrAscii)
        return;
    static wxMBConvUTF8 bytewise(wxMBConvUTF8::MAP_INVALID_UTF8_TO_PUA);
    wxConvFileName = &bytewise;
}

} // namespace korta_util
