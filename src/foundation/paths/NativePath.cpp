// Conversion of wide paths to system path bytes and back, never losing a name to a failed conversion.
#include "foundation/paths/NativePath.h"

#include <langinfo.h>
#include <strings.h>

#include <algorithm>
#include <atomic>
#include <cstring>

#include <wx/strconv.h>

namespace korta_util {

namespace {

// Decided once for the process, so that the early and the late installation cannot differ.
bool LocaleTakesBytewiseNames()
{
    static const bool bytewise = [] {
        const char* codeset = nl_langinfo(CODESET);
        return !codeset || !*codeset || strcasecmp(codeset, "UTF-8") == 0 || strcasecmp(codeset, "utf8") == 0 ||
               std::strcmp(codeset, "ANSI_X3.4-1968") == 0 || strcasecmp(codeset, "ASCII") == 0;
    }();
    return bytewise;
}

// Stateless, and lives until the process ends: threads still converting at exit keep a valid object.
wxMBConv& Bytewise()
{
    static wxMBConvUTF8 bytewise(wxMBConvUTF8::MAP_INVALID_UTF8_TO_PUA);
    return bytewise;
}

// Null until a bytewise choice is made: the toolkit's converter then.
std::atomic<const wxMBConv*> g_own{nullptr};

// Apart, so that a conversion with the program's own converter reads nothing of the toolkit's, not even a load
// whose value goes unused.
[[gnu::noinline]] const wxMBConv& ToolkitConverter() { return *wxConvFileName; }

const wxMBConv& FileNameConverter()
{
    if (const wxMBConv* own = g_own.load(std::memory_order_acquire))
        return *own;
    return ToolkitConverter();
}

} // namespace

namespace {

// A byte the folder scan kept from a name that is no UTF-8 (U+DC80 to U+DCFF); 0 for any other character.
unsigned char EscapedByte(wxUniChar c)
{
    const auto v = c.GetValue();
    return v >= 0xDC80 && v <= 0xDCFF ? static_cast<unsigned char>(v - 0xDC00) : 0;
}

} // namespace

std::string PathToNative(const wxString& sPath)
{
    if (sPath.empty())
        return std::string();
    // Such bytes go back as they were, the characters between them converted as any path's.
    if (std::any_of(sPath.begin(), sPath.end(), [](wxUniChar c) { return EscapedByte(c) != 0; })) {
        std::string out;
        wxString run;
        for (wxUniChar c : sPath) {
            if (const unsigned char b = EscapedByte(c)) {
                out += PathToNative(run) + static_cast<char>(b);
                run.clear();
            } else {
                run += c;
            }
        }
        return out + PathToNative(run);
    }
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
    wxCharBuffer buf = sPath.mb_str(FileNameConverter());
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
    wxString s(sBytes.c_str(), FileNameConverter(), sBytes.size());
    if (!s.empty())
        return s;
    return wxString::FromUTF8(sBytes.c_str(), sBytes.size());
}

bool TakeBytewiseFileNamesEarly()
{
    if (!LocaleTakesBytewiseNames())
        return false;
    g_own.store(&Bytewise(), std::memory_order_release);
    return true;
}

void UseBytewiseFileNames()
{
    if (!TakeBytewiseFileNamesEarly())
        return;
    // The same object as the program's own conversions: a name converts alike whichever way it goes.
    wxConvFileName = &Bytewise();
}

} // namespace korta_util
