// Guessing a sample's encoding (ICU's charset detector), the binary test and line-terminator tests.
#pragma once

#include <wx/string.h>

namespace korta_util {

int DetectICU(const unsigned char* lpSrc, int len);
int GetEncodingAndCP(const unsigned char* lpSrc, long bufSize, int& ConversionType, unsigned& codepage_by_font,
                     int iConversionType);
int DetectEncodingType(const unsigned char* lpSrc, int len);
int DetectBinary(const unsigned char* lpSrc, int len);
int DetectUTF16(const unsigned char* lpSrc, int len);
wxString GetAutodetectTypeDesc(unsigned short ushType);

// Line-terminator flags of GetLEType.
inline constexpr unsigned char kLEFlagLF = 0x40;
inline constexpr unsigned char kLEFlagCR = 0x80;

bool IsCRCRLFSequence(const char* pcszTestBuffer, unsigned long ulBufferLength, int iUnicodeType);
unsigned char GetLEType(const char* psLine, unsigned uiLineLength);
bool IsCROnly(unsigned char btLineData);
long VD_GetLinesCountA(const char* psLines, long lLength, long lFrom, long lTo, bool bMacType);
long VD_GetLinesCountW(const wchar_t* psLines, long lLength, long lFrom, long lTo, bool bMacType);

} // namespace korta_util
