// The program's string list types and the helpers that split texts into them and copy between them.
#pragma once

#include <string>
#include <vector>

#include <wx/arrstr.h>
#include <wx/string.h>

using CStringListW = std::vector<std::wstring>;
using vdxStringList = std::vector<wxString>;
using CStringListA = std::vector<std::string>;

namespace korta_util {

// Splits at every occurrence of the whole delimiter; n delimiters always give n + 1 items, each
// trimmed (white space and the set's characters) when a trim set is given. Returns the item count;
// 0 with the list untouched for a null or empty delimiter.
int StringToListW(const std::wstring& wsItems, CStringListW& lstItems, const wchar_t* lpwszTrimLeft,
                  const wchar_t* lpwszTrimRight, const wchar_t* pwcszDelimiter);
int StringToListA(const std::string& sItems, CStringListA& lstItems, const char* lpszTrimLeft,
                  const char* lpszTrimRight, const char* pcszDelimiter);
int StringToArray(const std::wstring& wsText, CStringListW& vwsLines, const wchar_t* lpwszTrimLeft,
                  const wchar_t* lpwszTrimRight, const wchar_t* pwcszDelimiter);
int StringToArray(const std::wstring& wsText, CStringListW& vwsLines, const wchar_t* lpwszTrimLeft,
                  const wchar_t* lpwszTrimRight, wchar_t wcDelimiter);
int StringToArray(const std::string& sText, CStringListA& vsLines, const char* lpszTrimLeft,
                  const char* lpszTrimRight, const char* pcszDelimiter);
int StringToArray(const std::string& sText, CStringListA& vsLines, const char* lpszTrimLeft,
                  const char* lpszTrimRight, char cDelimiter);
// The same split on wxString pieces.
int StringToArray(const wxString& wsText, std::vector<wxString>& vwsLines, const wchar_t* lpwszTrimLeft,
                  const wchar_t* lpwszTrimRight, const wchar_t* pwcszDelimiter);
int StringToArray(const wxString& wsText, std::vector<wxString>& vwsLines, const wchar_t* lpwszTrimLeft,
                  const wchar_t* lpwszTrimRight, wchar_t wcDelimiter);

// Appends the non-empty lines of a child's ASCII output (text ends at the first zero byte; a CR
// before LF stays on its line). Returns the list's count.
int AStringToListW(const std::vector<char>& vasFile, CStringListW& lstItems);
// Appends the items between delimiter bytes (inner empty items kept, a final empty one not).
int ListAToListW(const std::vector<char>& vasFile, CStringListW& lstItems, const char& cDelimiter);
// Appends the UTF-8 items between delimiter bytes, as ListAToListW does.
int Utf8ListToListW(const char* data, std::size_t size, char delimiter, CStringListW& lstItems);

// Copies items (each up to a first U+0000) in order; with bReset the destination is emptied first.
void CopyStringListW(wxArrayString& dst, const wxArrayString& src, bool bReset);
void CopyStringListW(wxArrayString& dst, const CStringListW& src, bool bReset);
void CopyStringListW(CStringListW& dst, const CStringListW& src, bool bReset);
void CopyStringListW(CStringListW& dst, const wxArrayString& src, bool bReset);
void CopyVDxStringListW(vdxStringList& dst, const vdxStringList& src, bool bReset);

} // namespace korta_util
