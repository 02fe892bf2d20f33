// Splitting texts into string lists, lines of child-process output, and copies between list types.
#include "foundation/text/StringList.h"

#include <cstdio>
#include <cstring>
#include <cwchar>

#include <wx/tokenzr.h>

#include "foundation/encoding/WideNarrowConversion.h"
#include "foundation/text/SubstringHelpers.h"

namespace korta_util {
namespace {

template <typename Str, typename Ch>
int SplitImpl(const Str& text, std::vector<Str>& out, const Ch* trimLeft, const Ch* trimRight, const Ch* delimiter)
{
    if (!delimiter || !*delimiter)
        return 0;
    out.clear();
    const Str delim(delimiter);
    std::size_t pos = 0;
    for (;;) {
        const std::size_t hit = text.find(delim, pos);
        Str piece = text.substr(pos, hit == Str::npos ? Str::npos : hit - pos);
        if (trimLeft)
            kortaTrimLeft(piece, trimLeft, false);
        if (trimRight)
            kortaTrimRight(piece, trimRight, false);
        out.push_back(std::move(piece));
        if (hit == Str::npos)
            break;
        pos = hit + delim.size();
    }
    return static_cast<int>(out.size());
}

// Child output through the program's narrow-to-wide conversion (ANSI, or UTF-8); text ends at a zero byte.
std::wstring NarrowToWide(const char* bytes, std::size_t size, bool utf8)
{
    return cstr_to_uni_s_to_s(bytes, static_cast<int>(size), utf8).ToStdWstring();
}

// Calls add(begin, size) for every item between delimiter bytes; a final empty item is not reported.
template <typename Add>
void ForEachDelimited(const char* data, std::size_t size, char delimiter, Add add)
{
    std::size_t start = 0;
    while (start < size) {
        const void* hit = std::memchr(data + start, delimiter, size - start);
        const std::size_t end = hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - data) : size;
        add(data + start, end - start);
        start = end + 1;
    }
}

const wchar_t* ZeroTerminated(const std::wstring& s) { return s.c_str(); }
const wchar_t* ZeroTerminated(const wxString& s) { return s.wc_str(); }

// Copies each item up to a first U+0000; items are gathered first so a list may be copied into itself.
template <typename Dst, typename Src>
void CopyItems(Dst& dst, const Src& src, bool reset)
{
    std::vector<typename Dst::value_type> items;
    items.reserve(src.size());
    for (const auto& s : src)
        items.emplace_back(ZeroTerminated(s));
    if (reset)
        dst.clear();
    for (auto& item : items)
        dst.push_back(std::move(item));
}

} // namespace

int StringToListW(const std::wstring& wsItems, CStringListW& lstItems, const wchar_t* lpwszTrimLeft,
                  const wchar_t* lpwszTrimRight, const wchar_t* pwcszDelimiter)
{
    return SplitImpl(wsItems, lstItems, lpwszTrimLeft, lpwszTrimRight, pwcszDelimiter);
}

int StringToListA(const std::string& sItems, CStringListA& lstItems, const char* lpszTrimLeft,
                  const char* lpszTrimRight, const char* pcszDelimiter)
{
    return SplitImpl(sItems, lstItems, lpszTrimLeft, lpszTrimRight, pcszDelimiter);
}

int StringToArray(const std::wstring& wsText, CStringListW& vwsLines, const wchar_t* lpwszTrimLeft,
                  const wchar_t* lpwszTrimRight, const wchar_t* pwcszDelimiter)
{
    return StringToListW(wsText, vwsLines, lpwszTrimLeft, lpwszTrimRight, pwcszDelimiter);
}

int StringToArray(const std::wstring& wsText, CStringListW& vwsLines, const wchar_t* lpwszTrimLeft,
                  const wchar_t* lpwszTrimRight, wchar_t wcDelimiter)
{
    const wchar_t delimiter[2] = {wcDelimiter, 0};
    return StringToListW(wsText, vwsLines, lpwszTrimLeft, lpwszTrimRight, delimiter);
}

int StringToArray(const std::string& sText, CStringListA& vsLines, const char* lpszTrimLeft,
                  const char* lpszTrimRight, const char* pcszDelimiter)
{
    return StringToListA(sText, vsLines, lpszTrimLeft, lpszTrimRight, pcszDelimiter);
}

int StringToArray(const std::string& sText, CStringListA& vsLines, const char* lpszTrimLeft,
                  const char* lpszTrimRight, char cDelimiter)
{
    const char delimiter[2] = {cDelimiter, 0};
    return StringToListA(sText, vsLines, lpszTrimLeft, lpszTrimRight, delimiter);
}

int StringToArray(const wxString& wsText, std::vector<wxString>& vwsLines, const wchar_t* lpwszTrimLeft,
                  const wchar_t* lpwszTrimRight, const wchar_t* pwcszDelimiter)
{
    CStringListW pieces;
    const int n = StringToListW(wsText.ToStdWstring(), pieces, lpwszTrimLeft, lpwszTrimRight, pwcszDelimiter);
    if (!pwcszDelimiter || !*pwcszDelimiter)
        return n;
    vwsLines.assign(pieces.begin(), pieces.end());
    return n;
}

int StringToArray(const wxString& wsText, std::vector<wxString>& vwsLines, const wchar_t* lpwszTrimLeft,
                  const wchar_t* lpwszTrimRight, wchar_t wcDelimiter)
{
    const wchar_t delimiter[2] = {wcDelimiter, 0};
    return StringToArray(wsText, vwsLines, lpwszTrimLeft, lpwszTrimRight, delimiter);
}

int AStringToListW(const std::vector<char>& vasFile, CStringListW& lstItems)
{
    if (vasFile.empty())
        return static_cast<int>(lstItems.size());
    const wxString text(NarrowToWide(vasFile.data(), vasFile.size(), false));
    // The tokenizer's white-space mode: empty lines are skipped.
    wxStringTokenizer tok(text, wxS("\n"), wxTOKEN_STRTOK);
    while (tok.HasMoreTokens())
        lstItems.push_back(tok.GetNextToken().ToStdWstring());
    return static_cast<int>(lstItems.size());
}

int ListAToListW(const std::vector<char>& vasFile, CStringListW& lstItems, const char& cDelimiter)
{
    ForEachDelimited(vasFile.data(), vasFile.size(), cDelimiter, [&](const char* item, std::size_t size) {
        lstItems.push_back(NarrowToWide(item, size, false));
    });
    return static_cast<int>(lstItems.size());
}

int Utf8ListToListW(const char* data, std::size_t size, char delimiter, CStringListW& lstItems)
{
    ForEachDelimited(data, size, delimiter, [&](const char* item, std::size_t itemSize) {
        lstItems.push_back(NarrowToWide(item, itemSize, true));
    });
    return static_cast<int>(lstItems.size());
}

void CopyStringListW(wxArrayString& dst, const wxArrayString& src, bool bReset)
{
    CopyItems(dst, src, bReset);
}

void CopyStringListW(wxArrayString& dst, const CStringListW& src, bool bReset)
{
    CopyItems(dst, src, bReset);
}

void CopyStringListW(CStringListW& dst, const CStringListW& src, bool bReset)
{
    CopyItems(dst, src, bReset);
}

void CopyStringListW(CStringListW& dst, const wxArrayString& src, bool bReset)
{
    CopyItems(dst, src, bReset);
}

void CopyVDxStringListW(vdxStringList& dst, const vdxStringList& src, bool bReset)
{
    CopyItems(dst, src, bReset);
}

} // namespace korta_util
