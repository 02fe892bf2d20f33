// Bounded copies and appends of byte and wide arrays that may hold zero units, a bounded substring
// search and clamping conversions.
#pragma once

#include <wx/string.h>

namespace korta_util {

// A counted wide line.
struct stZeroLineW {
    wchar_t* psLine = nullptr;  // write position
    wchar_t* psFirst = nullptr; // start of the memory (array new)
    int nInitialSize = 0;       // usable size in characters
    int nLastAddedPos = 0;      // characters added so far
};

// Frees the line's memory and allocates nNewLength plus 2 zeroed characters; nothing for null.
void InitZeroLineW(stZeroLineW* pLine, int nNewLength);
// Frees the line's memory.
void FreeZeroLineW(stZeroLineW* pLine);

// All return 0 on success and -1, writing nothing, on invalid arguments. With bIgnoreZero the
// copy goes past zero units and stops only at a zero run that follows a line terminator.
int VD_strncpy_s(char* dest, int numberOfElements, const char* src, int count, int bIgnoreZero = 0,
                 int* pnLastAdded = nullptr, bool bJustCopyAll = false);
int VD_strncpy_us(unsigned char* dest, int numberOfElements, const unsigned char* src, int count, int bIgnoreZero = 0,
                  int* pnLastAdded = nullptr, bool bJustCopyAll = false);
int VD_strncat_s(char* dest, int numberOfElements, unsigned iDestStartPos, const char* src, int count,
                 bool bIgnoreZero = false, int* pnLastAdded = nullptr);
int VD_strncat_us(unsigned char* dest, int numberOfElements, unsigned iDestStartPos, const unsigned char* src,
                  int count, bool bIgnoreZero = false, int* pnLastAdded = nullptr);
int VD_wcsncpy_s(wchar_t* dest, int numberOfElements, const wchar_t* src, int count, int bIgnoreZero = 0,
                 int* pnLastAdded = nullptr);
int VD_wstrncat_us(wchar_t* pwstrDest, int numberOfElements, unsigned iDestStartPos, const wchar_t* pwstrSource,
                   int count, bool bIgnoreZero = false, int* pnLastAdded = nullptr);
int VD_wcsncpy_s(stZeroLineW* pLine, const wchar_t* src, int count);
int VD_wcsncat_s(stZeroLineW* pLine, const wchar_t* src, int count);

// Pointer to the LAST byte of the first occurrence, its first byte's index in *piStartPos; null when none.
const char* VD_strnstr_s(const char* psPattern, const char* psSubStr, int iLength, int iSubStrLength,
                         int* piStartPos, int iStartPosForIdenticalItems = 0);

void VD_DeleteStringPart(wxString& s, int iStart, int iCount);
int VD_Int64ToInt(const long long& value);
unsigned VD_Int64ToUInt(const long long& value);

// Writes one character into a fixed buffer and returns the next position.
int AddCharToStr(wchar_t* pwsDstString, int iPosition, int nCur, wchar_t wcChar, int nStartPos, int nEndPos,
                 int iLength, bool& bExit);

} // namespace korta_util
