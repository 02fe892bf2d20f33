// Guessing a sample's encoding (ICU's charset detector), the binary test and line-terminator tests.
#pragma once

#include <wx/string.h>

#include "foundation/encoding/LineTerminators.h"

namespace korta_util {

// The detection functions return table ids as int; ENC_NONE here means no confident answer.
int DetectICU(const unsigned char* lpSrc, int len);
int GetEncodingAndCP(const unsigned char* lpSrc, long bufSize, int& ConversionType, unsigned& codepage_by_font,
                     int iConversionType);
// Falls back to ISO-8859-1 and so does not report a failed detection.
int DetectEncodingType(const unsigned char* lpSrc, int len);
int DetectBinary(const unsigned char* lpSrc, int len);
int DetectUTF16(const unsigned char* lpSrc, int len);
wxString GetAutodetectTypeDesc(unsigned short ushType);

bool IsCRCRLFSequence(const char* pcszTestBuffer, unsigned long ulBufferLength, int iUnicodeType);
// Returns a combination of kLineTermLF and kLineTermCR, 0 without a terminator.
unsigned char GetLEType(const char* psLine, unsigned uiLineLength);
// Positions are in characters, and lTo is excluded.
long VD_GetLinesCountA(const char* psLines, long lLength, long lFrom, long lTo, bool bMacType);
long VD_GetLinesCountW(const wchar_t* psLines, long lLength, long lFrom, long lTo, bool bMacType);

} // namespace korta_util
