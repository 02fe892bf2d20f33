// The code-page descriptor: defaults from the settings, the type/code-page rules and the text form.
#include "foundation/services/CPData.h"

#include <algorithm>
#include <cwchar>
#include <cwctype>
#include <vector>

#include <unicode/utf8.h>

#include <wx/tokenzr.h>

#include "foundation/services/AppServices.h"
#include "foundation/encoding/CodePageSettings.h"
#include "foundation/encoding/EncodingSniffing.h"
#include "foundation/encoding/EncodingTable.h"
#include "foundation/encoding/UnicodeConverter.h"

namespace korta_util {

namespace {

bool IsNoneOrUnicode(int codePage)
{
    return codePage == ENC_NONE || codePage == ENC_UTF8 || codePage == ENC_UTF16LE || codePage == ENC_UTF16BE;
}

// strtol-like: leading white space, optional sign, digits; anything else gives 0.
int ParseInt(const wxString& token)
{
    return static_cast<int>(std::wcstol(token.wc_str(), nullptr, 10));
}

} // namespace

CVD_CPData::CVD_CPData(bool bReset, unsigned uiCodePage, int iConversionType, int iAutodetectEnabled,
                       const std::wstring& wsCodePageName, const std::wstring& wsCategory, int /*iUnused*/)
{
    if (bReset) {
        ResetData();
        return;
    }
    uiCodePage_ = uiCodePage;
    iConversionType_ = iConversionType;
    iAutodetectEnabled_ = iAutodetectEnabled;
    wsCodePageName_ = wsCodePageName;
    wsCategory_ = wsCategory;
    iLTType_ = kLTUnix;
    uiCommandId_ = 0;
}

CVD_CPData::CVD_CPData(const CVD_CPData& src)
{
    ResetData();
    CopySrcData(src);
}

CVD_CPData& CVD_CPData::operator=(const CVD_CPData& src)
{
    if (this != &src)
        CopySrcData(src);
    return *this;
}

void CVD_CPData::CopySrcData(const CVD_CPData& src)
{
    uiCodePage_ = src.uiCodePage_;
    iConversionType_ = src.iConversionType_;
    iAutodetectEnabled_ = src.iAutodetectEnabled_;
    wsCodePageName_ = src.wsCodePageName_;
    wsCategory_ = src.wsCategory_;
    iLTType_ = src.iLTType_;
    uiCommandId_ = src.uiCommandId_;
}

void CVD_CPData::ResetData()
{
    CodePageSettings settings = GetCodePageSettings();
    switch (settings.m_DefaultEncoding) {
    case 1:
    case 3:
        uiCodePage_ = ENC_UTF8;
        iConversionType_ = kCTUtf8;
        break;
    case 2:
    case 4:
        uiCodePage_ = ENC_UTF16LE;
        iConversionType_ = kCTUtf16LE;
        break;
    default:
        uiCodePage_ = settings.m_DefaultCodePage != 0 ? static_cast<unsigned>(settings.m_DefaultCodePage) : unsigned(ENC_ASCII);
        iConversionType_ = kCTAnsi;
        break;
    }
    iAutodetectEnabled_ = 1;
    wsCodePageName_.clear();
    wsCategory_.clear();
    iLTType_ = 0;
    uiCommandId_ = 0;
}

void CVD_CPData::SetConversionType(int iConversionType, bool bCheckCP)
{
    if (iAutodetectEnabled_ != 1)
        return;
    iConversionType_ = iConversionType;
    if (!bCheckCP)
        return;
    if (iConversionType == kCTUtf8) {
        uiCodePage_ = ENC_UTF8;
    } else if (iConversionType == kCTAnsi) {
        int defaultCodePage = GetCodePageSettings().m_DefaultCodePage;
        uiCodePage_ = IsNoneOrUnicode(defaultCodePage) ? unsigned(ENC_ASCII) : static_cast<unsigned>(defaultCodePage);
    }
}

void CVD_CPData::SetConversionType(int iConversionType, bool bCheckCP, const unsigned char* pSample,
                                   std::size_t nSampleLength)
{
    SetConversionType(iConversionType, bCheckCP);
    if (iAutodetectEnabled_ != 1 || !bCheckCP || iConversionType != kCTAnsi || uiCodePage_ != ENC_ASCII)
        return;
    uiCodePage_ = GetAnsiCodePageForSample(pSample, nSampleLength);
}

void CVD_CPData::SetCodePage(unsigned uiCodePage, bool bTestCT)
{
    uiCodePage_ = uiCodePage;
    if (!bTestCT)
        return;
    if (uiCodePage == ENC_UTF8)
        iConversionType_ = kCTUtf8;
    else if (uiCodePage == ENC_UTF16BE)
        iConversionType_ = kCTUtf16BE;
    else if (uiCodePage == ENC_UTF16LE)
        iConversionType_ = kCTUtf16LE;
    else if (iConversionType_ == kCTUtf8)
        iConversionType_ = kCTAnsi;

    vd::AppServices* app = vd::GetAppServices();
    if (!app || !app->GetCodePageName(*this))
        return;
    std::wstring label = wsCodePageName_;
    std::transform(label.begin(), label.end(), label.begin(), [](wchar_t c) { return std::towupper(c); });
    if (label.find(L"OEM") != std::wstring::npos)
        iConversionType_ = kCTOem;
    else if (label.find(L"EBCDIC") != std::wstring::npos || label.find(L"EBDIC") != std::wstring::npos)
        iConversionType_ = kCTEbcdic;
}

std::wstring CVD_CPData::GetLTType() const
{
    if (iLTType_ == kLTMac)
        return L"Mac (CR)";
    if (iLTType_ == kLTUnix)
        return L"Unix(LF)";
    return L"DOS (CR/LF)";
}

std::wstring CVD_CPData::GetAsString() const
{
    return std::to_wstring(uiCodePage_) + L"|" + std::to_wstring(iConversionType_) + L"|" +
           std::to_wstring(iAutodetectEnabled_) + L"|" + std::to_wstring(iLTType_);
}

void CVD_CPData::GetFromString(const wchar_t* pwszData)
{
    if (!pwszData || !*pwszData)
        return;
    wxStringTokenizer tokens(pwszData, wxT("|"));
    // A code page no converter reads would fail the text's loading as if the file were locked: such a record
    // (an edited session's) is not taken, and the text is detected as a new one is.
    if (!IsConvertibleCodePage(ParseInt(wxStringTokenizer(pwszData, wxT("|")).GetNextToken())))
        return;
    for (int index = 0; tokens.HasMoreTokens() && index < 4; ++index) {
        int value = ParseInt(tokens.GetNextToken());
        switch (index) {
        case 0: uiCodePage_ = static_cast<unsigned>(value); break;
        case 1: iConversionType_ = value; break;
        case 2: iAutodetectEnabled_ = value; break;
        default: iLTType_ = value; break;
        }
    }
}

namespace {

// EBCDIC pages may happen to round-trip 8-bit text, but would show it as something else entirely.
bool IsEbcdic(unsigned codePage)
{
    wxString description = GetEncodingDescription(static_cast<vdFileEncoding>(codePage)).Upper();
    return description.Contains(wxT("EBCDIC")) || description.Contains(wxT("EBDIC"));
}

// The bytes up to the last line terminator: a sample cut from a longer file may end inside a
// multi-byte character, which would not read back; a terminator byte is never part of one.
std::size_t WholeLinesLength(const unsigned char* p, std::size_t n)
{
    for (std::size_t i = n; i-- > 0;)
        if (p[i] == '\n' || p[i] == '\r')
            return i + 1;
    return n;
}

// A page is kept only when it reads the sample into text and writes that text back to the same bytes.
bool RoundTrips(unsigned codePage, const unsigned char* p, std::size_t n)
{
    if (IsEbcdic(codePage))
        return false;
    if (GetMaxCharSize(static_cast<vdFileEncoding>(codePage)) != 1)
        n = WholeLinesLength(p, n);
    if (n == 0)
        return false;
    int count = static_cast<int>(n);
    std::vector<wchar_t> wide(n + 1);
    int chars = vdUnicodeConverter::vdMultiByteToWideCharConv(codePage, 0, reinterpret_cast<const char*>(p), count,
                                                             wide.data(), count);
    if (chars <= 0 || std::find(wide.begin(), wide.begin() + chars, wchar_t{0xFFFD}) != wide.begin() + chars)
        return false;
    std::vector<char> back(n + 1);
    int bytes = vdUnicodeConverter::vdWideCharToMultiByteConv(codePage, 0, wide.data(), chars, back.data(), count + 1);
    return bytes == count && std::equal(p, p + n, reinterpret_cast<const unsigned char*>(back.data()));
}

} // namespace

unsigned GetAnsiCodePageForSample(const unsigned char* pSample, std::size_t nSampleLength)
{
    const unsigned char* firstHigh =
        pSample ? std::find_if(pSample, pSample + nSampleLength, [](unsigned char b) { return b >= 0x80; }) : nullptr;
    if (!pSample || firstHigh == pSample + nSampleLength)
        return ENC_ASCII;
    // The detector looks at 64 KiB; it is shown the text from a little before the first byte that tells
    // pages apart, so a long ASCII head does not hide what follows. The page must then hold the whole sample.
    constexpr std::size_t kMaxDetectorSample = 65535;
    constexpr std::ptrdiff_t kContextBefore = 4096;
    const unsigned char* from = firstHigh - std::min(kContextBefore, firstHigh - pSample);
    const std::size_t n = std::min<std::size_t>(kMaxDetectorSample, pSample + nSampleLength - from);
    int detected = DetectEncodingType(from, static_cast<int>(n));
    if (detected != ENC_ISO_8859_1 && detected > ENC_UTF32BE &&
        RoundTrips(static_cast<unsigned>(detected), pSample, nSampleLength))
        return static_cast<unsigned>(detected);
    return ENC_ISO_8859_1;
}

void ChooseEncodingForWholeText(const unsigned char* pText, std::size_t nLength, int& iConversionType,
                                unsigned& uiCodePage)
{
    bool valid = pText != nullptr;
    for (std::size_t i = 0; valid && i < nLength;) {
        if (pText[i] < 0x80) {
            ++i;
            continue;
        }
        // U8_NEXT takes 32-bit offsets: look at one character at a time.
        int32_t at = 0;
        const auto left = static_cast<int32_t>(std::min<std::size_t>(nLength - i, 4));
        UChar32 c = 0;
        U8_NEXT(pText + i, at, left, c);
        valid = c >= 0;
        i += static_cast<std::size_t>(at);
    }
    if (valid) {
        iConversionType = kCTUtf8;
        uiCodePage = ENC_UTF8;
        return;
    }
    iConversionType = kCTAnsi;
    uiCodePage = GetAnsiCodePageForSample(pText, nLength);
}

} // namespace korta_util
