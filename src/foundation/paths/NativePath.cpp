// Conversion of wide paths to system path bytes and back, never losing a name to a failed conversion.
#include "foundation/paths/NativePath.h"

#include <langinfo.h>
#include <strings.h>

#include <algorithm>
#include <atomic>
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

// A byte the folder scan kept from a name that is no UTF-8 (U+DC80 to U+DCFF, which no UTF-8 name decodes to).
bool IsEscapedByte(wchar_t c) { return c >= 0xDC80 && c <= 0xDCFF; }

// UTF-8 whose bytes that are no UTF-8 come and go as the folder scan keeps them (private-use characters written
// before are still given back as their bytes).
class BytewiseConv : public wxMBConvUTF8 {
public:
    BytewiseConv() : wxMBConvUTF8(MAP_INVALID_UTF8_TO_PUA) {}
    size_t FromWChar(char* dst, size_t dstLen, const wchar_t* src, size_t srcLen = wxNO_LEN) const override
    {
        if (srcLen == wxNO_LEN)
            srcLen = std::wcslen(src) + 1;
        if (std::none_of(src, src + srcLen, IsEscapedByte))
            return wxMBConvUTF8::FromWChar(dst, dstLen, src, srcLen);
        std::string out;
        for (std::size_t i = 0; i < srcLen;) {
            if (IsEscapedByte(src[i])) {
                out += static_cast<char>(src[i++] - 0xDC00);
                continue;
            }
            const std::size_t end = std::find_if(src + i, src + srcLen, IsEscapedByte) - src;
            const std::size_t n = wxMBConvUTF8::FromWChar(nullptr, 0, src + i, end - i);
            if (n == wxCONV_FAILED)
                return wxCONV_FAILED;
            const std::size_t at = out.size();
            out.resize(at + n);
            wxMBConvUTF8::FromWChar(out.data() + at, n, src + i, end - i);
            i = end;
        }
        if (dst && out.size() > dstLen)
            return wxCONV_FAILED;
        if (dst)
            std::memcpy(dst, out.data(), out.size());
        return out.size();
    }
    // The toolkit's reading takes encoded surrogates (ED A0..BF xx) for characters: such a name would read as a byte
    // the scan kept and go back as another name. Anything that is not strict UTF-8 reads as the scan reads it.
    size_t ToWChar(wchar_t* dst, size_t dstLen, const char* src, size_t srcLen = wxNO_LEN) const override
    {
        if (srcLen == wxNO_LEN)
            srcLen = std::strlen(src) + 1;
        std::wstring strict;
        if (vd::DecodeUtf8Strict(std::string(src, srcLen), strict))
            return wxMBConvUTF8::ToWChar(dst, dstLen, src, srcLen);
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
