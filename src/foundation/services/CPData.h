// The code-page descriptor: how one compared file is encoded, its line terminators and its text form.
#pragma once

#include <cstddef>
#include <string>

namespace korta_util {

// Conversion types.
inline constexpr int kCTAnsi = 1;
inline constexpr int kCTUtf8 = 2;
inline constexpr int kCTUtf16LE = 3;
inline constexpr int kCTUtf16BE = 4;
inline constexpr int kCTOem = 5;
inline constexpr int kCTEbcdic = 6;

// Line-terminator types a file is detected with, as the record stores them (0: not detected); any other value
// reads as DOS (CR/LF). The kinds the mixed-terminator question and the normalisation use are LineEndingKind.
inline constexpr int kLTWindows = 1;
inline constexpr int kLTMac = 2;
inline constexpr int kLTUnix = 3;
// The bytes that end lines, in one-byte encodings and in UTF-8.
inline constexpr unsigned char kCR = 0x0D;
inline constexpr unsigned char kLF = 0x0A;

class CVD_CPData {
public:
    // With bReset the record takes the defaults; otherwise the given values with Unix line ends.
    explicit CVD_CPData(bool bReset = true, unsigned uiCodePage = 0, int iConversionType = 0,
                        int iAutodetectEnabled = 1, const std::wstring& wsCodePageName = {},
                        const std::wstring& wsCategory = {}, int iUnused = 0);
    CVD_CPData(const CVD_CPData& src);
    CVD_CPData& operator=(const CVD_CPData& src);
    virtual ~CVD_CPData() = default;

    void CopySrcData(const CVD_CPData& src);
    // The defaults, read from the configuration settings at the time of the call.
    void ResetData();

    void SetCT(int iConversionType) { iConversionType_ = iConversionType; }
    // Only while detection is enabled; with bCheckCP the code page follows the type.
    void SetConversionType(int iConversionType, bool bCheckCP);
    // As above, and for ANSI text whose sample holds bytes of 0x80 and above, the code page becomes
    // one that reads and writes those bytes back unchanged (the detected one when it does, else
    // ISO-8859-1) instead of US-ASCII. Detection passes the sample it looked at.
    void SetConversionType(int iConversionType, bool bCheckCP, const unsigned char* pSample,
                           std::size_t nSampleLength);
    // With bTestCT the conversion type follows the code page and the names come from the
    // application's encodings list.
    void SetCodePage(unsigned uiCodePage, bool bTestCT);

    bool IsUnicodeCT() const { return iConversionType_ == kCTUtf16LE || iConversionType_ == kCTUtf16BE; }
    bool IsUTF8CT() const { return iConversionType_ == kCTUtf8; }
    std::wstring GetLTType() const;

    // "code page|conversion type|auto-detect|line terminator".
    std::wstring GetAsString() const;
    void GetFromString(const wchar_t* pwszData);

    unsigned int uiCodePage_ = 0;
    int iConversionType_ = 0;
    int iAutodetectEnabled_ = 1;
    std::wstring wsCodePageName_;
    std::wstring wsCategory_;
    int iLTType_ = 0;
    unsigned int uiCommandId_ = 0;
};

// The code page for ANSI text: US-ASCII when every byte of the sample is below 0x80; else the
// detected encoding (single- or multi-byte, not EBCDIC) when it reads and writes the sample back
// unchanged; else ISO-8859-1, which keeps every byte.
unsigned GetAnsiCodePageForSample(const unsigned char* pSample, std::size_t nSampleLength);

// How a whole text is read when the page chosen from its first bytes could not hold all of it:
// UTF-8 when the whole text is valid UTF-8, else ANSI with GetAnsiCodePageForSample over all of it.
// Either way every byte reads back unchanged.
void ChooseEncodingForWholeText(const unsigned char* pText, std::size_t nLength, int& iConversionType,
                                unsigned& uiCodePage);

} // namespace korta_util
