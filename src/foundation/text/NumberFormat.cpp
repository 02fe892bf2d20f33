// Number formatting and parsing without grouping, prefixes or padding.
#include "foundation/text/NumberFormat.h"

#include <cerrno>
#include <climits>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <locale.h>

namespace korta_util {
namespace {

constexpr char kUpperHex[] = "0123456789ABCDEF";

wxString Format32(int v, int radix)
{
    char buf[16];
    if (radix == 16)
        std::snprintf(buf, sizeof buf, "%x", static_cast<unsigned>(v));
    else
        std::snprintf(buf, sizeof buf, "%i", v);
    return wxString::FromAscii(buf);
}

wxString Format64(long long v, int radix)
{
    char buf[32];
    if (radix == 16)
        std::snprintf(buf, sizeof buf, "%llx", static_cast<unsigned long long>(v));
    else
        std::snprintf(buf, sizeof buf, "%lld", v);
    return wxString::FromAscii(buf);
}

int CopyToBuffer(const wxString& text, wxChar* dest, int buffLen)
{
    if (!dest || buffLen <= 0)
        return -1;
    if (text.length() + 1 > static_cast<std::size_t>(buffLen)) {
        dest[0] = 0; // too short: leave an empty text rather than a cut number
        return -1;
    }
    std::wmemcpy(dest, text.wc_str(), text.length());
    dest[text.length()] = 0;
    return 0;
}

int HexValue(unsigned c)
{
    if (c >= '0' && c <= '9')
        return static_cast<int>(c - '0');
    if (c >= 'A' && c <= 'F')
        return static_cast<int>(c - 'A' + 10);
    if (c >= 'a' && c <= 'f')
        return static_cast<int>(c - 'a' + 10);
    return -1;
}

template <typename Str>
Str EncodeHex(const Str& in)
{
    Str out;
    out.reserve(in.size() * 2);
    for (auto c : in) {
        const auto b = static_cast<unsigned>(c) & 0xFFu;
        out.push_back(static_cast<typename Str::value_type>(kUpperHex[b >> 4]));
        out.push_back(static_cast<typename Str::value_type>(kUpperHex[b & 0x0F]));
    }
    return out;
}

template <typename Str>
Str DecodeHex(const Str& hex)
{
    Str out;
    out.reserve(hex.size() / 2);
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        const int hi = HexValue(static_cast<unsigned>(hex[i]));
        const int lo = HexValue(static_cast<unsigned>(hex[i + 1]));
        out.push_back(static_cast<typename Str::value_type>(((hi < 0 ? 0 : hi) << 4) | (lo < 0 ? 0 : lo)));
    }
    return out;
}

// A C numeric locale made once, so "." parsing never depends on the process locale.
locale_t CNumericLocale()
{
    static locale_t loc = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
    return loc;
}

} // namespace

void KORTA_itot_S(int src, wxString& dest, int base)
{
    dest = Format32(src, base);
}

int KORTA_itot_s(int src, wxChar* dest, int buffLen, int base)
{
    return CopyToBuffer(Format32(src, base), dest, buffLen);
}

int KORTA_i64tot_s(wxInt64 src, wxChar* dest, int buffLen, int base)
{
    return CopyToBuffer(Format64(src, base), dest, buffLen);
}

void ToString_S(int nNum, wxString& sRes)
{
    // Formatted through the buffer form, as every caller of the buffer form sees it.
    constexpr int kBufferLength = 65; // fits every value in every radix
    wxChar buf[kBufferLength];
    KORTA_itot_s(nNum, buf, kBufferLength, 10);
    sRes = buf;
}

wxString ToString_S(int nNum)
{
    wxString s;
    ToString_S(nNum, s);
    return s;
}

bool KORTA_Int2Str(long long iVal64, wxString& sBuffer, int iRadix)
{
    sBuffer = Format64(iVal64, iRadix);
    return true;
}

wxString KORTA_Int2Str(long long iVal64, int iRadix)
{
    return Format64(iVal64, iRadix);
}

bool KORTA_Int2StrA(long long iVal64, std::string& sBuffer, int iRadix)
{
    // Digits and "-" only: the narrow text is the same characters.
    sBuffer = Format64(iVal64, iRadix).ToStdString();
    return true;
}

std::string KORTA_Int2StrA(long long iVal64, int iRadix)
{
    std::string s;
    KORTA_Int2StrA(iVal64, s, iRadix);
    return s;
}

int GetNumCharWidth(long long ll64Num)
{
    int width = ll64Num < 0 ? 1 : 0;
    // Work on the negative side so the smallest value needs no special case.
    long long v = ll64Num > 0 ? -ll64Num : ll64Num;
    do {
        ++width;
        v /= 10;
    } while (v != 0);
    return width;
}

int KORTA_Str2Int(const wxString& sNum)
{
    const long v = std::wcstol(sNum.wc_str(), nullptr, 10);
    return static_cast<int>(v);
}

long long KORTA_Str2Int64(const wxString& sNum)
{
    wxLongLong_t v = 0;
    if (!sNum.ToLongLong(&v, 10))
        return 0;
    return v;
}

float KORTA_Str2Float(const wxString& sNum, bool* pbAsInteger)
{
    const float v = static_cast<float>(std::wcstod(sNum.wc_str(), nullptr));
    if (pbAsInteger)
        *pbAsInteger = v == static_cast<float>(KORTA_Str2Int(sNum));
    return v;
}

double KORTA_Str2Dbl(const wxString& sNum, bool* pbAsInteger)
{
    const wchar_t* start = sNum.wc_str();
    wchar_t* end = nullptr;
    errno = 0;
    double v = wcstod_l(start, &end, CNumericLocale());
    if (end == start || errno == ERANGE)
        v = 0;
    if (pbAsInteger)
        *pbAsInteger = v == static_cast<double>(KORTA_Str2Int(sNum));
    return v;
}

long long HextStrToInt64(const wchar_t* pwcszHex)
{
    if (!pwcszHex || !*pwcszHex)
        return 0;
    const std::size_t n = std::wcslen(pwcszHex);
    for (std::size_t i = 0; i < n; ++i)
        if (HexValue(static_cast<unsigned>(pwcszHex[i])) < 0)
            return 0;
    // Summed in double steps: exact to 13 digits; 2^63 and above saturate to the most negative value.
    constexpr double kTwoPow63 = 9223372036854775808.0;
    long long sum = 0;
    double place = 1.0;
    for (std::size_t k = 0; k < n; ++k) {
        const double d = static_cast<double>(sum) + HexValue(static_cast<unsigned>(pwcszHex[n - 1 - k])) * place;
        sum = (d >= kTwoPow63 || sum == LLONG_MIN) ? LLONG_MIN : static_cast<long long>(d);
        place *= 16.0;
    }
    return sum;
}

std::string StrToHex(const std::string& str)
{
    return EncodeHex(str);
}

std::string HexToStr(const std::string& hex)
{
    return DecodeHex(hex);
}

std::wstring StrToHex_T(const std::wstring& str)
{
    return EncodeHex(str);
}

std::wstring HexToStr_T(const std::wstring& hex)
{
    return DecodeHex(hex);
}

} // namespace korta_util
