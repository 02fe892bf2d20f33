// Integer and floating-point conversions to and from text, and hex forms of byte and wide strings.
#pragma once

#include <string>

#include <wx/string.h>

namespace korta_util {

// Radix 16 gives lower-case two's complement hex (8 digits for int, 16 for 64-bit negatives);
// every other radix gives signed decimal. No prefix, padding or grouping.
void KORTA_itot_S(int src, wxString& dest, int base);
// Writes the text and its terminator into dest (buffLen characters). Returns 0, or -1 when the
// buffer is too short, in which case dest holds the empty text (when buffLen is at least 1).
int KORTA_itot_s(int src, wxChar* dest, int buffLen, int base);
int KORTA_i64tot_s(wxInt64 src, wxChar* dest, int buffLen, int base);
void ToString_S(int nNum, wxString& sRes);
wxString ToString_S(int nNum);
bool KORTA_Int2Str(long long iVal64, wxString& sBuffer, int iRadix = 10);
wxString KORTA_Int2Str(long long iVal64, int iRadix = 10);
bool KORTA_Int2StrA(long long iVal64, std::string& sBuffer, int iRadix = 10);
std::string KORTA_Int2StrA(long long iVal64, int iRadix = 10);
// Characters needed to show every number from 1 up to ll64Num (a sign counted for negatives).
int GetNumCharWidth(long long ll64Num);

// Leading decimal integer as strtol reads it; 0 when there is none.
int KORTA_Str2Int(const wxString& sNum);
// The whole text must be a decimal 64-bit integer; otherwise 0.
long long KORTA_Str2Int64(const wxString& sNum);
// Leading number in the process's numeric locale. *pbAsInteger: the value equals KORTA_Str2Int's.
float KORTA_Str2Float(const wxString& sNum, bool* pbAsInteger = nullptr);
// Leading number with "." as decimal separator whatever the locale; 0 when none or out of range.
double KORTA_Str2Dbl(const wxString& sNum, bool* pbAsInteger = nullptr);
// Hex digits only (no prefix); 0 at the first other character, for null and for the empty text.
long long HextStrToInt64(const wchar_t* pwcszHex);

// Two upper-case digits per byte (zero bytes too); the reader takes non-digits as 0 and drops an odd last digit.
std::string StrToHex(const std::string& str);
std::string HexToStr(const std::string& hex);
// The same per wide character, from its low 8 bits only.
std::wstring StrToHex_T(const std::wstring& str);
std::wstring HexToStr_T(const std::wstring& hex);

} // namespace korta_util
