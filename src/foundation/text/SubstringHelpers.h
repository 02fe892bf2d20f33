// Small text operations: prefix and suffix tests, substrings, trimming by sets, line reading, digit filters, ids.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>

#include <wx/string.h>

namespace korta_util {

// A-Z to a-z (or back) in place; other bytes untouched.
void MakeLower(std::string& stringdata);
void MakeUpper(std::string& stringdata);

// Truth values as int: the string is non-empty and ends with the character.
int EndWith(const char* lpszString, char nChar);
int EndWith(const wchar_t* lpszString, wchar_t nChar);
// The chunk is non-empty, not longer than the string and equals its end (case matters).
int EndWith(const wxString& szString, const wchar_t* lpszChunk);
// True when the last occurrence of `sub` ends `s`; that occurrence's position (or npos) goes to *spos.
int EndWith(const std::wstring& s, const std::wstring& sub, size_t* spos);
// The last character; 0 for a null or empty string.
wchar_t EndWith(const wchar_t* pwcszString);
char EndWith(const char* pcszString);

int StartWith(const wchar_t* lpszString, wchar_t nChar);
int StartWith(const char* lpszString, const char* lpszSubString);
int StartWith(const wchar_t* lpszString, const wchar_t* lpszSubString);
// The first character; 0 for null.
char StartWith(const char* lpszString);
wchar_t StartWith(const wchar_t* lpszString);
// As StartWith, with A-Z folded to a-z.
int StartWithNoCase(const wchar_t* lpszString, const wchar_t* lpszSubString);

// printf-style formatting. The format must be a literal of the program: outside text is passed
// as an argument ("%s"), never as the format.
template <std::size_t N, typename... Args>
wxString FormatStringW(const wchar_t (&lpszFormat)[N], Args... args)
{
    return wxString::Format(wxString(lpszFormat), args...);
}
// A writable buffer may hold outside text: it is never taken as a format.
template <std::size_t N, typename... Args>
wxString FormatStringW(wchar_t (&lpszFormat)[N], Args... args) = delete;

// Substring from szFirstPos; a negative count or one past the end takes the rest; empty when
// szFirstPos is negative or at or beyond the end.
std::wstring Mid(const std::wstring& wcsToExtractFrom, ssize_t szFirstPos, ssize_t szCount);
std::string Mid(const std::string& csToExtractFrom, ssize_t szFirstPos, ssize_t szCount);

// Without its double quotes; a text of quotes only comes back unchanged.
wxString RemoveQuotes(const wxString& sPathToTest);
void RemoveNonDigitCharsFromString(wxString& sString);
bool FindNonDigitInString(const wxString& sString);
// Replaces every non-digit by the symbol; in table mode column letters are collected upper-cased.
int ChangeAllNonDigit(wxChar*& pwcszStringToChange, wxChar wcszSymbol, std::wstring& wsColumn, bool bTableMode);
// 2 to the power nExp in 64 bits; 0 for -1, 1 for other negatives, 0 from 64 up.
std::uint64_t Pow2(int nExp);
// A fresh UUID text.
std::wstring VD_CreateId();

// Trimming in place. Without bRemovePatternOnly white space and the set's characters go; with it
// only the set's characters. A null set means white space only.
void kortaTrimLeft(wxString& wsToUpdate, const wchar_t* pwcsToTrim, bool bRemovePatternOnly = false);
void kortaTrimRight(wxString& wsToUpdate, const wchar_t* pwcsToTrim, bool bRemovePatternOnly = false);
void kortaTrimBoth(wxString& wsToUpdate, const wchar_t* pwcsToTrim, bool bRemovePatternOnly = false);
void kortaTrimLeft(std::wstring& wsToUpdate, const wchar_t* pwcsToTrim, bool bRemovePatternOnly = false);
void kortaTrimRight(std::wstring& wsToUpdate, const wchar_t* pwcsToTrim, bool bRemovePatternOnly = false);
void kortaTrimLeft(std::string& sToUpdate, const char* pcsToTrim, bool bRemovePatternOnly = false);
void kortaTrimRight(std::string& sToUpdate, const char* pcsToTrim, bool bRemovePatternOnly = false);

// Reads the next line of a buffer, skipping line ends before it; the pointer is left on the line's
// end. The narrow form appends to sLine (the caller clears it); the wide form clears it first.
int ReadString(const char*& lpszDat, std::string& sLine);
int ReadString(const wchar_t*& lpszDat, wxString& sLine);

// Upper-cases the character in place; 1 when it is one of the table column letters A to Z.
int CheckTableColumnNameLetter(wchar_t& wcLetter);

} // namespace korta_util

namespace korta {
// The same as korta_util::VD_CreateId.
std::wstring CreateId();
} // namespace korta
