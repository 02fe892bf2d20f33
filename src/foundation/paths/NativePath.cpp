// Conversion of wide paths to system path bytes and back, never losing a name to a failed conversion.
#include "foundation/paths/NativePath.h"

#include <langinfo.h>
#include <strings.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <cwchar>

#include <wx/strconv.h>

#include "foundation/encoding/Utf8Codec.h"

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

// A character UTF-8 cannot hold, other than a byte the folder scan kept (U+DC80 to U+DCFF).
bool IsUnencodable(wchar_t c)
{
    const auto cp = static_cast<std::uint32_t>(c);
    return cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF && !(cp >= 0xDC80 && cp <= 0xDCFF));
}

// Names read as the folder scan reads them, so that a row's name reaches its own file. Written, both forms of a
// kept byte go back as that byte: U+DC80 to U+DCFF, and kRawByteBase plus 0x80 to 0xFF, which names stored by
// older runs and git's bytewise reading still carry. Only for their sake: a real name holding a character of that
// narrow range (F4 80 82 80 to F4 80 83 BF) is the one case still written as other bytes.
class BytewiseConv : public wxMBConvUTF8 {
public:
    size_t FromWChar(char* dst, size_t dstLen, const wchar_t* src, size_t srcLen = wxNO_LEN) const override
    {
        if (srcLen == wxNO_LEN)
            srcLen = std::wcslen(src) + 1;
        if (std::any_of(src, src + srcLen, IsUnencodable))
            return wxCONV_FAILED;
        const std::string out = vd::EncodeUtf8Bytewise(std::wstring(src, srcLen));
        if (dst && out.size() > dstLen)
            return wxCONV_FAILED;
        if (dst)
            std::memcpy(dst, out.data(), out.size());
        return out.size();
    }
    // Never the toolkit's reading: it takes encoded surrogates for characters and turns F4 80 80..83 xx into its
    // private-use bytes, either of which reads one name as another.
    size_t ToWChar(wchar_t* dst, size_t dstLen, const char* src, size_t srcLen = wxNO_LEN) const override
    {
        if (srcLen == wxNO_LEN)
            srcLen = std::strlen(src) + 1;
        const std::wstring out = vd::DecodeUtf8EscapingBadBytes(src, srcLen);
        if (dst && out.size() > dstLen)
            return wxCONV_FAILED;
        if (dst)
            std::wmemcpy(dst, out.data(), out.size());
        return out.size();
    }
    wxMBConv* Clone() const override { return new BytewiseConv; }
};

// Stateless, and lives until the process ends: threads still converting at exit keep a valid object.
wxMBConv& Bytewise()
{
    static BytewiseConv bytewise;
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

wxMBConv& BytewiseNameConverter() { return Bytewise(); }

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

bool IsRegularFileAt(const wxString& sPath)
{
    struct stat st {};
    return !sPath.empty() && ::stat(PathToNative(sPath).c_str(), &st) == 0 && S_ISREG(st.st_mode);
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
