// String-level conversions: wide text to narrow strings, narrow text to wide strings, UTF-8 and "ANSI".
#pragma once

#include <string>

#include <wx/string.h>

namespace korta_util {

// The encoding "ANSI" text is read and written with by the wrappers below: ISO-8859-1, which is
// US-ASCII for bytes below 0x80 and keeps every other byte, so 8-bit text survives a round trip.
unsigned AnsiCodePage();

// UTF-8 (NUL-terminated) to wide text. False for a null source, or when the bytes cannot be
// converted (the string is then left as it was).
bool vdUTF8ToUnicode(const char* pszSource, wxString& sResult);

std::string uni_to_cstr_New_STL_W(const wchar_t* pwszSource, bool bForceToUseUTF8);
std::string uni_to_cstr_New_STL_S(const wxString& sSource, bool bForceToUseUTF8);

wxString cstr_to_uni_s_to_s(const char* pszSource, int iLength, bool bUTF8);
wxString cstr_to_uni_s_to_s(const std::string& sSource);
wxString cstr_to_uni_s_to_S(const std::string& sSource, int iLength, bool bUTF8);
int cstr_to_uni(const char* pszSource, wchar_t* pwszDest, int iDestLength, bool bForceToUseUTF8);

wchar_t* VD_WstringToWchar(const wxString& sSource, wchar_t* pwszDest, int iDestLength);

bool Utf8ToUnicode(const char* pszSource, int iSourceLength, wchar_t* pwszDest, int& iResultLength);
bool UTF8toUNICODE(const char* pszSource, int iSourceLength, wchar_t* pwszDest, int& iResultLength);
bool UnicodeToUtf8(const wchar_t* pwszSource, int iSourceLength, char* pszDest, int& iResultLength);

// Through a wide intermediate buffer; pBuffer/pBufferSize (both or neither) keep that buffer
// between calls (C allocator, freed by the caller). 1 with the byte count in iOutLength, else 0.
int UTF8toANSI(char* pszSource, int iLength, char* pszDest, int& iOutLength, wchar_t** ppBuffer = nullptr,
               int* piBufferSize = nullptr);
int Utf8ToAnsi(const char* pszSource, int iLength, char* pszDest, int& iOutLength, wchar_t** ppBuffer = nullptr,
               int* piBufferSize = nullptr);
// iOutLength holds the destination capacity on entry.
int AnsiToUtf8(const char* pszSource, int iLength, char* pszDest, int& iOutLength, wchar_t** ppBuffer = nullptr,
               int* piBufferSize = nullptr);

} // namespace korta_util
