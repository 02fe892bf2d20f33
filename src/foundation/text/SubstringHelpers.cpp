// Small text operations of the program: prefixes, suffixes, substrings, trimming, lines, digits, ids.
#include "foundation/text/SubstringHelpers.h"

#include <cctype>
#include <cstring>
#include <cwchar>
#include <cwctype>

#include "foundation/text/HexCodec.h"

namespace korta_util {
namespace {

bool IsBlank(wchar_t c) { return std::iswspace(static_cast<wint_t>(c)) != 0; }
bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

template <typename Ch>
bool InSet(Ch c, const Ch* set)
{
    if (!set)
        return false;
    for (; *set; ++set)
        if (*set == c)
            return true;
    return false;
}

template <typename Ch>
bool Qualifies(Ch c, const Ch* set, bool patternOnly)
{
    if (patternOnly)
        return InSet(c, set);
    return IsBlank(c) || InSet(c, set);
}

template <typename Str, typename Ch>
void TrimLeftImpl(Str& s, const Ch* set, bool patternOnly)
{
    if (s.empty())
        return;
    if (!set)
        patternOnly = false;
    std::size_t i = 0;
    while (i < s.size() && Qualifies<Ch>(s[i], set, patternOnly))
        ++i;
    s.erase(0, i);
}

template <typename Str, typename Ch>
void TrimRightImpl(Str& s, const Ch* set, bool patternOnly)
{
    if (s.empty())
        return;
    if (!set)
        patternOnly = false;
    std::size_t n = s.size();
    while (n > 0 && Qualifies<Ch>(s[n - 1], set, patternOnly))
        --n;
    s.erase(n);
}

template <typename Str>
Str MidImpl(const Str& s, ssize_t first, ssize_t count)
{
    const auto len = static_cast<ssize_t>(s.size());
    if (first < 0 || first >= len || count == 0)
        return Str();
    if (count < 0 || count > len - first)
        return s.substr(static_cast<std::size_t>(first));
    return s.substr(static_cast<std::size_t>(first), static_cast<std::size_t>(count));
}

template <typename Ch>
bool IsLineEnd(Ch c)
{
    return c == Ch('\r') || c == Ch('\n');
}

bool IsAsciiDigit(wxUniChar c)
{
    return c >= wxT('0') && c <= wxT('9');
}

} // namespace

void MakeLower(std::string& stringdata)
{
    for (char& c : stringdata)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
}

void MakeUpper(std::string& stringdata)
{
    for (char& c : stringdata)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
}

int EndWith(const char* lpszString, char nChar)
{
    if (!lpszString || !*lpszString)
        return 0;
    return lpszString[std::strlen(lpszString) - 1] == nChar;
}

int EndWith(const wchar_t* lpszString, wchar_t nChar)
{
    if (!lpszString || !*lpszString)
        return 0;
    return lpszString[std::wcslen(lpszString) - 1] == nChar;
}

int EndWith(const wxString& szString, const wchar_t* lpszChunk)
{
    if (!lpszChunk || !*lpszChunk)
        return 0;
    const std::size_t chunk = std::wcslen(lpszChunk);
    if (chunk > szString.length())
        return 0;
    return szString.compare(szString.length() - chunk, chunk, lpszChunk) == 0;
}

int EndWith(const std::wstring& s, const std::wstring& sub, size_t* spos)
{
    if (sub.empty() || sub.size() > s.size())
        return 0;
    const std::size_t pos = s.rfind(sub);
    if (spos)
        *spos = pos;
    return pos == s.size() - sub.size();
}

wchar_t EndWith(const wchar_t* pwcszString)
{
    if (!pwcszString || !*pwcszString)
        return 0;
    return pwcszString[std::wcslen(pwcszString) - 1];
}

char EndWith(const char* pcszString)
{
    if (!pcszString || !*pcszString)
        return 0;
    return pcszString[std::strlen(pcszString) - 1];
}

int StartWith(const wchar_t* lpszString, wchar_t nChar)
{
    return lpszString && lpszString[0] == nChar;
}

int StartWith(const char* lpszString, const char* lpszSubString)
{
    if (!lpszString || !lpszSubString)
        return 0;
    return std::strncmp(lpszString, lpszSubString, std::strlen(lpszSubString)) == 0;
}

int StartWith(const wchar_t* lpszString, const wchar_t* lpszSubString)
{
    if (!lpszString || !lpszSubString)
        return 0;
    return std::wcsncmp(lpszString, lpszSubString, std::wcslen(lpszSubString)) == 0;
}

char StartWith(const char* lpszString)
{
    return lpszString ? lpszString[0] : 0;
}

wchar_t StartWith(const wchar_t* lpszString)
{
    return lpszString ? lpszString[0] : 0;
}

int StartWithNoCase(const wchar_t* lpszString, const wchar_t* lpszSubString)
{
    if (!lpszString || !lpszSubString)
        return 0;
    // Only A-Z fold: the narrow tolower of the C locale, applied to code points that fit a byte.
    auto fold = [](wchar_t c) { return (c >= L'A' && c <= L'Z') ? static_cast<wchar_t>(c - L'A' + L'a') : c; };
    for (; *lpszSubString; ++lpszString, ++lpszSubString) {
        if (!*lpszString || fold(*lpszString) != fold(*lpszSubString))
            return 0;
    }
    return 1;
}

std::wstring Mid(const std::wstring& wcsToExtractFrom, ssize_t szFirstPos, ssize_t szCount)
{
    return MidImpl(wcsToExtractFrom, szFirstPos, szCount);
}

std::string Mid(const std::string& csToExtractFrom, ssize_t szFirstPos, ssize_t szCount)
{
    return MidImpl(csToExtractFrom, szFirstPos, szCount);
}

wxString RemoveQuotes(const wxString& sPathToTest)
{
    wxString out;
    for (wxUniChar c : sPathToTest)
        if (c != wxT('"'))
            out += c;
    return out.empty() ? sPathToTest : out;
}

void RemoveNonDigitCharsFromString(wxString& sString)
{
    wxString out;
    for (wxUniChar c : sString)
        if (IsAsciiDigit(c))
            out += c;
    sString = out;
}

bool FindNonDigitInString(const wxString& sString)
{
    for (wxUniChar c : sString)
        if (!IsAsciiDigit(c))
            return true;
    return false;
}

int ChangeAllNonDigit(wxChar*& pwcszStringToChange, wxChar wcszSymbol, std::wstring& wsColumn, bool bTableMode)
{
    if (!pwcszStringToChange || !*pwcszStringToChange)
        return 0;
    for (wxChar* p = pwcszStringToChange; *p; ++p) {
        if (*p >= L'0' && *p <= L'9')
            continue;
        if (bTableMode) {
            wchar_t letter = *p;
            if (CheckTableColumnNameLetter(letter))
                wsColumn.push_back(letter);
        }
        *p = wcszSymbol;
    }
    return 1;
}

std::uint64_t Pow2(int nExp)
{
    if (nExp == -1)
        return 0;
    std::uint64_t v = 1;
    for (int i = 0; i < nExp; ++i) {
        v <<= 1;
        if (v == 0)
            break; // every further doubling stays 0
    }
    return v;
}

std::wstring VD_CreateId()
{
    return korta::GenerateUUID();
}

void kortaTrimLeft(wxString& wsToUpdate, const wchar_t* pwcsToTrim, bool bRemovePatternOnly)
{
    std::wstring s = wsToUpdate.ToStdWstring();
    TrimLeftImpl<std::wstring, wchar_t>(s, pwcsToTrim, bRemovePatternOnly);
    wsToUpdate = s;
}

void kortaTrimRight(wxString& wsToUpdate, const wchar_t* pwcsToTrim, bool bRemovePatternOnly)
{
    std::wstring s = wsToUpdate.ToStdWstring();
    TrimRightImpl<std::wstring, wchar_t>(s, pwcsToTrim, bRemovePatternOnly);
    wsToUpdate = s;
}

void kortaTrimBoth(wxString& wsToUpdate, const wchar_t* pwcsToTrim, bool bRemovePatternOnly)
{
    kortaTrimLeft(wsToUpdate, pwcsToTrim, bRemovePatternOnly);
    kortaTrimRight(wsToUpdate, pwcsToTrim, bRemovePatternOnly);
}

void kortaTrimLeft(std::wstring& wsToUpdate, const wchar_t* pwcsToTrim, bool bRemovePatternOnly)
{
    TrimLeftImpl<std::wstring, wchar_t>(wsToUpdate, pwcsToTrim, bRemovePatternOnly);
}

void kortaTrimRight(std::wstring& wsToUpdate, const wchar_t* pwcsToTrim, bool bRemovePatternOnly)
{
    TrimRightImpl<std::wstring, wchar_t>(wsToUpdate, pwcsToTrim, bRemovePatternOnly);
}

void kortaTrimLeft(std::string& sToUpdate, const char* pcsToTrim, bool bRemovePatternOnly)
{
    TrimLeftImpl<std::string, char>(sToUpdate, pcsToTrim, bRemovePatternOnly);
}

void kortaTrimRight(std::string& sToUpdate, const char* pcsToTrim, bool bRemovePatternOnly)
{
    TrimRightImpl<std::string, char>(sToUpdate, pcsToTrim, bRemovePatternOnly);
}

int ReadString(const char*& lpszDat, std::string& sLine)
{
    if (!lpszDat)
        return 0;
    while (IsLineEnd(*lpszDat))
        ++lpszDat;
    const char* start = lpszDat;
    while (*lpszDat && !IsLineEnd(*lpszDat))
        ++lpszDat;
    sLine.append(start, static_cast<std::size_t>(lpszDat - start));
    return !sLine.empty();
}

int ReadString(const wchar_t*& lpszDat, wxString& sLine)
{
    if (!lpszDat)
        return 0;
    sLine.clear();
    while (IsLineEnd(*lpszDat))
        ++lpszDat;
    const wchar_t* start = lpszDat;
    while (*lpszDat && !IsLineEnd(*lpszDat))
        ++lpszDat;
    sLine.assign(start, static_cast<std::size_t>(lpszDat - start));
    return !sLine.empty();
}

int CheckTableColumnNameLetter(wchar_t& wcLetter)
{
    // The C library's toupper: only code points that fit a byte are mapped.
    if (wcLetter >= 0 && wcLetter <= 0xFF)
        wcLetter = static_cast<wchar_t>(std::toupper(static_cast<int>(wcLetter)));
    return wcLetter >= L'A' && wcLetter <= L'Z';
}

} // namespace korta_util

namespace korta {

std::wstring CreateId()
{
    return korta_util::VD_CreateId();
}

} // namespace korta
