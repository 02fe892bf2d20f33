// The stored text form of every setting value type: FromString reads it, ToString writes it.
#include "config/ConfigHandlers.h"

#include "config/IniSyntax.h"

#include <string>

#include "foundation/text/HexCodec.h"
#include "foundation/compare/StoredValueForms.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cwchar>

namespace {

// The leading decimal number after optional blanks and sign; 0 when there is none or it overflows 64 bits.
long long ReadNumber(const wxString& text)
{
    const wchar_t* start = text.wc_str();
    wchar_t* end = nullptr;
    errno = 0;
    const long long value = std::wcstoll(start, &end, 10);
    if (end == start || errno == ERANGE)
        return 0;
    return value;
}

// Keeps the low 32 bits, as a 32-bit field holds them.
int LowBits32(long long value)
{
    return static_cast<int>(static_cast<std::uint32_t>(static_cast<unsigned long long>(value)));
}

// An extra text "N|M" with M not 0 widens a one-item list to N copies of its item.
void WidenByExtra(wxArrayString& list, const wxString& extraInfo)
{
    if (list.size() != 1)
        return;
    const int bar = extraInfo.Find('|');
    if (bar == wxNOT_FOUND || static_cast<std::size_t>(bar) + 1 >= extraInfo.length())
        return;
    if (LowBits32(ReadNumber(extraInfo.Mid(bar + 1))) == 0)
        return;
    const long long wanted = ReadNumber(extraInfo.Left(bar));
    const wxString item = list[0];
    while (static_cast<long long>(list.size()) < wanted)
        list.Add(item);
}

} // namespace

void FromString(wxString& var, const wxString& varString, const wxString&, const wxString&)
{
    var = korta_util::FromHexString(varString);
}

void ToString(const wxString& var, wxString& varString, const wxString&, const wxString&)
{
    varString = korta_util::ToHexString(var);
}

void FromString(int& var, const wxString& varString, const wxString&, const wxString&)
{
    var = LowBits32(ReadNumber(varString));
}

void ToString(const int& var, wxString& varString, const wxString&, const wxString&)
{
    varString = std::to_wstring(var); // the same digits as "%d", without formatting through the locale
}

namespace {

bool IsAscii(std::string_view text)
{
    return vdconfig::AsciiRunEnd(text, 0) == text.size();
}

} // namespace

bool FromAsciiText(bool& var, std::string_view text)
{
    if (!IsAscii(text))
        return false;
    // As the wide reading compares without case: only a capital I lowers otherwise in some locales, and
    // "false" holds none.
    constexpr std::string_view kFalse = "false";
    bool isFalse = text.size() == kFalse.size();
    for (std::size_t i = 0; isFalse && i < text.size(); ++i)
        isFalse = (text[i] >= 'A' && text[i] <= 'Z' ? text[i] - 'A' + 'a' : text[i]) == kFalse[i];
    var = !isFalse;
    return true;
}

bool FromAsciiText(int& var, std::string_view text)
{
    if (!IsAscii(text))
        return false;
    // The narrow reader takes the same blanks, sign and digits from ASCII text as the wide one.
    const std::string bytes(text);
    char* end = nullptr;
    errno = 0;
    const long long value = std::strtoll(bytes.c_str(), &end, 10);
    var = LowBits32(end == bytes.c_str() || errno == ERANGE ? 0 : value);
    return true;
}

bool FromAsciiText(wxString& var, std::string_view text)
{
    if (!IsAscii(text))
        return false;
    var = korta::FromHexAscii(text);
    return true;
}

void FromString(wxInt64& var, const wxString& varString, const wxString&, const wxString&)
{
    const wchar_t* start = varString.wc_str();
    wchar_t* end = nullptr;
    const long long value = std::wcstoll(start, &end, 10);
    var = end == start ? 0 : value; // out of range: wcstoll already gives the nearest limit
}

void ToString(const wxInt64& var, wxString& varString, const wxString&, const wxString&)
{
    varString = wxString::Format("%lld", static_cast<long long>(var));
}

void FromString(unsigned char& var, const wxString& varString, const wxString&, const wxString&)
{
    var = 0;
    if (varString.empty())
        return;
    const wchar_t* start = varString.wc_str();
    wchar_t* end = nullptr;
    const unsigned long long value = std::wcstoull(start, &end, 16);
    if (end != start)
        var = static_cast<unsigned char>(value & 0xFF);
}

void ToString(const unsigned char& var, wxString& varString, const wxString&, const wxString&)
{
    varString = wxString::Format("0x%02x", static_cast<unsigned>(var));
}

void FromString(bool& var, const wxString& varString, const wxString&, const wxString&)
{
    var = !varString.IsSameAs(L"false", false); // wide: no conversion of the literal on every read
}

void ToString(const bool& var, wxString& varString, const wxString&, const wxString&)
{
    varString = var ? L"true" : L"false";
}

void FromString(wxArrayString& var, const wxString& varString, const wxString& extraInfo, const wxString&)
{
    korta_util::FromString(var, varString);
    WidenByExtra(var, extraInfo);
}

void ToString(const wxArrayString& var, wxString& varString, const wxString&, const wxString&)
{
    varString = korta_util::ToString(var);
}

void FromString(wxRect& var, const wxString& varString, const wxString&, const wxString&)
{
    korta_util::FromString(var, varString);
}

void ToString(const wxRect& var, wxString& varString, const wxString&, const wxString&)
{
    varString = korta_util::ToString(var);
}

void FromString(vdFileEncoding& var, const wxString& varString, const wxString&, const wxString&)
{
    const int number = LowBits32(ReadNumber(varString));
    var = number == ENC_NONE ? GetSystemEncoding() : static_cast<vdFileEncoding>(number);
}

void ToString(const vdFileEncoding& var, wxString& varString, const wxString&, const wxString&)
{
    varString = wxString::Format("%d", static_cast<int>(var));
}
