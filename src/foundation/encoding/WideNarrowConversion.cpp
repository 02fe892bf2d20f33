// String-level wrappers over the code-page conversion: UTF-8, "ANSI" and the locale's multibyte form.
#include "foundation/encoding/WideNarrowConversion.h"

#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <vector>

#include "foundation/encoding/EncodingTable.h"
#include "foundation/encoding/UnicodeConverter.h"

namespace korta_util {

namespace {

// Bytes per wide character that the locale's multibyte form may need.
constexpr std::size_t kLocaleBytesPerChar = 4;
// Bytes per wide character in UTF-8.
constexpr std::size_t kUtf8BytesPerChar = 4;

// Decodes bytes to a wxString, ending at the first NUL character produced; empty on failure.
wxString Decode(const char* source, int length, unsigned codePage)
{
    if (!source || length <= 0)
        return wxString();
    std::vector<wchar_t> wide(static_cast<std::size_t>(length) + 1);
    int count = vdUnicodeConverter::vdMultiByteToWideCharConv(codePage, 0, source, length, wide.data(), length);
    wide[static_cast<std::size_t>(count)] = 0;
    return wxString(wide.data());
}

std::string EncodeWide(const wchar_t* source, std::size_t length, bool utf8)
{
    if (!source || length == 0)
        return {};
    if (utf8) {
        std::string out(length * kUtf8BytesPerChar, '\0');
        int bytes = vdUnicodeConverter::vdWideCharToMultiByteConv(ENC_UTF8, 0, source, static_cast<int>(length),
                                                                  out.data(), static_cast<int>(out.size()));
        out.resize(static_cast<std::size_t>(bytes));
        return out;
    }
    std::string out(length * kLocaleBytesPerChar + 1, '\0');
    std::size_t bytes = std::wcstombs(out.data(), source, out.size());
    if (bytes == static_cast<std::size_t>(-1))
        return {};
    out.resize(bytes);
    return out;
}

// The intermediate wide buffer of the UTF-8/"ANSI" family: the caller's reusable one when both
// pointers are given, else one of this call.
class WideScratch {
public:
    WideScratch(int length, wchar_t** ppBuffer, int* piBufferSize)
    {
        if (ppBuffer && piBufferSize) {
            Grow(length, ppBuffer, piBufferSize);
            data_ = *ppBuffer;
        } else {
            local_.assign(static_cast<std::size_t>(length) + 1, 0);
            data_ = local_.data();
        }
    }
    wchar_t* data() const { return data_; }

private:
    static void Grow(int length, wchar_t** ppBuffer, int* piBufferSize)
    {
        int wanted = length + 2;
        if (!*ppBuffer) {
            *ppBuffer = static_cast<wchar_t*>(std::calloc(static_cast<std::size_t>(wanted), sizeof(wchar_t)));
            *piBufferSize = *ppBuffer ? wanted : 0;
            return;
        }
        if (length + 1 < *piBufferSize)
            return;
        auto* grown = static_cast<wchar_t*>(std::realloc(*ppBuffer, static_cast<std::size_t>(wanted) * sizeof(wchar_t)));
        if (!grown)
            return;
        std::fill(grown + *piBufferSize, grown + wanted, 0);
        *ppBuffer = grown;
        *piBufferSize = wanted;
    }

    std::vector<wchar_t> local_;
    wchar_t* data_ = nullptr;
};

int Transcode(const char* source, int length, unsigned from, char* dest, int destCapacity, unsigned to,
              int& outLength, wchar_t** ppBuffer, int* piBufferSize)
{
    if (!source || length <= 0 || !dest)
        return 0;
    WideScratch scratch(length, ppBuffer, piBufferSize);
    if (!scratch.data())
        return 0;
    int chars = vdUnicodeConverter::vdMultiByteToWideCharConv(from, 0, source, length, scratch.data(), length);
    if (chars == 0)
        return 0;
    outLength = vdUnicodeConverter::vdWideCharToMultiByteConv(to, 0, scratch.data(), chars, dest, destCapacity);
    return 1;
}

} // namespace

unsigned AnsiCodePage() { return ENC_ISO_8859_1; }

bool vdUTF8ToUnicode(const char* pszSource, wxString& sResult)
{
    if (!pszSource)
        return false;
    int length = static_cast<int>(std::strlen(pszSource));
    if (length == 0) {
        sResult.clear();
        return true;
    }
    std::vector<wchar_t> wide(static_cast<std::size_t>(length) + 1);
    int count = vdUnicodeConverter::vdMultiByteToWideCharConv(ENC_UTF8, 0, pszSource, length, wide.data(), length);
    if (count == 0)
        return false;
    sResult = wxString(wide.data(), static_cast<std::size_t>(count));
    return true;
}

std::string uni_to_cstr_New_STL_W(const wchar_t* pwszSource, bool bForceToUseUTF8)
{
    return pwszSource ? EncodeWide(pwszSource, std::wcslen(pwszSource), bForceToUseUTF8) : std::string();
}

std::string uni_to_cstr_New_STL_S(const wxString& sSource, bool bForceToUseUTF8)
{
    // Through a NUL-terminated copy, so text after an embedded NUL is dropped.
    return uni_to_cstr_New_STL_W(sSource.wc_str(), bForceToUseUTF8);
}

wxString cstr_to_uni_s_to_s(const char* pszSource, int iLength, bool bUTF8)
{
    if (!pszSource || !*pszSource)
        return wxString();
    int length = iLength < 0 ? static_cast<int>(std::strlen(pszSource)) : iLength;
    return Decode(pszSource, length, bUTF8 ? unsigned(ENC_UTF8) : AnsiCodePage());
}

wxString cstr_to_uni_s_to_s(const std::string& sSource)
{
    return Decode(sSource.data(), static_cast<int>(sSource.size()), AnsiCodePage());
}

wxString cstr_to_uni_s_to_S(const std::string& sSource, int iLength, bool bUTF8)
{
    int size = static_cast<int>(sSource.size());
    int length = (iLength <= 0 || iLength > size) ? size : iLength;
    return Decode(sSource.data(), length, bUTF8 ? unsigned(ENC_UTF8) : AnsiCodePage());
}

int cstr_to_uni(const char* pszSource, wchar_t* pwszDest, int iDestLength, bool bForceToUseUTF8)
{
    if (!pszSource)
        return -1;
    if (!pwszDest || iDestLength <= 0)
        return 0;
    int count = vdUnicodeConverter::vdMultiByteToWideCharConv(bForceToUseUTF8 ? unsigned(ENC_UTF8) : AnsiCodePage(), 0, pszSource,
                                                              static_cast<int>(std::strlen(pszSource)), pwszDest,
                                                              iDestLength - 1);
    pwszDest[count] = 0;
    return 0;
}

wchar_t* VD_WstringToWchar(const wxString& sSource, wchar_t* pwszDest, int iDestLength)
{
    if (!pwszDest || iDestLength <= 0)
        return nullptr;
    std::fill(pwszDest, pwszDest + iDestLength, 0);
    std::size_t n = std::min(sSource.length(), static_cast<std::size_t>(iDestLength - 1));
    const wchar_t* src = sSource.wc_str();
    std::copy(src, src + n, pwszDest);
    return pwszDest;
}

bool Utf8ToUnicode(const char* pszSource, int iSourceLength, wchar_t* pwszDest, int& iResultLength)
{
    iResultLength =
        vdUnicodeConverter::vdMultiByteToWideCharConv(ENC_UTF8, 0, pszSource, iSourceLength, pwszDest, iSourceLength);
    return iResultLength != 0;
}

bool UTF8toUNICODE(const char* pszSource, int iSourceLength, wchar_t* pwszDest, int& iResultLength)
{
    return Utf8ToUnicode(pszSource, iSourceLength, pwszDest, iResultLength);
}

bool UnicodeToUtf8(const wchar_t* pwszSource, int iSourceLength, char* pszDest, int& iResultLength)
{
    iResultLength =
        vdUnicodeConverter::vdWideCharToMultiByteConv(ENC_UTF8, 0, pwszSource, iSourceLength, pszDest, iResultLength);
    return iResultLength >= 0;
}

int UTF8toANSI(char* pszSource, int iLength, char* pszDest, int& iOutLength, wchar_t** ppBuffer, int* piBufferSize)
{
    return Utf8ToAnsi(pszSource, iLength, pszDest, iOutLength, ppBuffer, piBufferSize);
}

int Utf8ToAnsi(const char* pszSource, int iLength, char* pszDest, int& iOutLength, wchar_t** ppBuffer,
               int* piBufferSize)
{
    return Transcode(pszSource, iLength, ENC_UTF8, pszDest, iLength, AnsiCodePage(), iOutLength, ppBuffer,
                     piBufferSize);
}

int AnsiToUtf8(const char* pszSource, int iLength, char* pszDest, int& iOutLength, wchar_t** ppBuffer,
               int* piBufferSize)
{
    return Transcode(pszSource, iLength, AnsiCodePage(), pszDest, iOutLength, ENC_UTF8, iOutLength, ppBuffer,
                     piBufferSize);
}

} // namespace korta_util
