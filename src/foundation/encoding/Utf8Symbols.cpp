// UTF-8 sequence lengths, character counts, one-character lower-casing and HTML entity lookup.
#include "foundation/encoding/Utf8Symbols.h"

#include <cstring>

#include <unicode/uchar.h>
#include <unicode/ucnv.h>

#include "foundation/encoding/EncodingTable.h"
#include "foundation/encoding/UnicodeConverter.h"

namespace korta_util {

namespace {

// A symbol holds at most this many bytes with a zero after them, and this many wide characters.
constexpr int kSymbolBytes = 8;
constexpr int kSymbolChars = 7;

bool IsContinuation(int b) { return b >= 0 && (b & 0xC0) == 0x80; }

} // namespace

int GetSizeCharUTF8(unsigned char btFirst, int& bExt)
{
    if (btFirst < 0x80)
        return 1;
    bExt = 1;
    if ((btFirst & 0xC0) == 0x80)
        return 0;
    return GetUTF8CharCount(btFirst) - 1;
}

bool IsUTF8Symbol(unsigned char btFirst, int nSecond, int nThird, int /*nForth*/)
{
    if ((btFirst & 0xE0) == 0xC0)
        return IsContinuation(nSecond);
    if ((btFirst & 0xF0) == 0xE0)
        return IsContinuation(nSecond) && IsContinuation(nThird);
    return false;
}

int GetUTF8StringLength(const char* psLine, int nLineLength)
{
    if (!psLine || nLineLength <= 0)
        return 0;
    int extra = 0;
    for (int i = 0; i < nLineLength; ++i)
        extra += GetUTF8CharCount(static_cast<unsigned char>(psLine[i])) - 1;
    return extra;
}

int GetUTFLength(const char* psLine, int nLineLength) { return GetUTF8StringLength(psLine, nLineLength); }

int GetUTF8CharUnicodeLength(const char* psUTF8String, int iWholeLength, int iDetectLength)
{
    if (!psUTF8String || iWholeLength <= 0 || iDetectLength <= 0 || iDetectLength > iWholeLength)
        return iDetectLength;
    int chars = 0;
    for (int pos = 0; pos < iDetectLength; pos += GetUTF8CharCount(static_cast<unsigned char>(psUTF8String[pos])))
        ++chars;
    return chars;
}

int GetUnicodeCharUTF8Length(wchar_t wcChar)
{
    char bytes[kSymbolBytes] = {};
    int count = vdUnicodeConverter::vdWideCharToMultiByteConv(ENC_UTF8, 0, &wcChar, 1, bytes, kSymbolBytes);
    return count > 0 ? GetUTF8CharCount(static_cast<unsigned char>(bytes[0])) : 1;
}

void VD_UTF8ToLower(stUTF8Symbol& CurrentUTF8Symbol, UConverter** ppICUConverter)
{
    if (CurrentUTF8Symbol.iLength <= 0 || CurrentUTF8Symbol.iLength > kSymbolBytes)
        return;
    // A symbol is a whole character: a sequence cut short in an earlier symbol must not prefix this one.
    if (ppICUConverter && *ppICUConverter)
        ucnv_resetToUnicode(*ppICUConverter);
    wchar_t wide[kSymbolChars + 1] = {};
    int chars = vdUnicodeConverter::vdMultiByteToWideCharConv(ENC_UTF8, 0, CurrentUTF8Symbol.cSymbol,
                                                              CurrentUTF8Symbol.iLength, wide, kSymbolChars,
                                                              ppICUConverter);
    if (chars < 1 || chars > kSymbolChars)
        return;
    std::memset(CurrentUTF8Symbol.cSymbol, 0, sizeof(CurrentUTF8Symbol.cSymbol));
    CurrentUTF8Symbol.iLength = 0;
    // Unicode's simple lower-case mapping, as the compare engines fold case: the C library's mapping
    // would leave every letter beyond ASCII alone under the C locale.
    for (int i = 0; i < chars; ++i)
        wide[i] = static_cast<wchar_t>(u_tolower(static_cast<UChar32>(wide[i])));
    vdUnicodeConverter::vdWideCharToMultiByteConv(ENC_UTF8, 0, wide, chars, CurrentUTF8Symbol.cSymbol, kSymbolBytes,
                                                  nullptr, nullptr, false, ppICUConverter);
    CurrentUTF8Symbol.iLength = static_cast<int>(strnlen(CurrentUTF8Symbol.cSymbol, kSymbolBytes));
}

int GetUTF8ToHTMLSymbol(const UTF8ToHTMLMap& mapUTF8ToHTML, std::string* psOut, const char* psSymbol,
                        unsigned* puiSymbolCount, bool bGetShow, bool bGetShowLT, bool bCRNLCase)
{
    auto countOne = [puiSymbolCount] {
        if (puiSymbolCount)
            ++*puiSymbolCount;
    };
    // The character's own bytes, when the caller takes both the text and the count.
    auto copySymbol = [&]() -> int {
        if (!psOut || !puiSymbolCount) {
            countOne();
            return 0;
        }
        const int bytes = GetUTF8CharCount(static_cast<unsigned char>(psSymbol[0]));
        for (int i = 0; i < bytes; ++i) {
            psOut->push_back(psSymbol[i]);
            ++*puiSymbolCount;
        }
        return bytes;
    };

    if ((!psSymbol && !bCRNLCase) || (!psSymbol && mapUTF8ToHTML.empty())) {
        countOne();
        return 0;
    }
    int key = kUTF8ToHTMLLineEndKey;
    if (!bCRNLCase) {
        if (GetUTF8CharCount(static_cast<unsigned char>(psSymbol[0])) != 1)
            return copySymbol();
        key = static_cast<unsigned char>(psSymbol[0]);
    }
    auto found = mapUTF8ToHTML.find(key);
    if (found == mapUTF8ToHTML.end()) {
        if (psSymbol)
            return copySymbol();
        countOne();
        return 0;
    }
    const stUTF8ToHTML& entry = found->second;
    const bool show = entry._iShowLength > 0 && ((bGetShow && (!entry._bLT || bGetShowLT)) ||
                                                 (!bGetShow && bGetShowLT && entry._bLT));
    const int length = show ? entry._iShowLength : entry._iLength;
    if (length == 0 && psSymbol)
        return copySymbol();
    if (psOut)
        *psOut = show ? entry._sHTMLShowSymbol : entry._sHTMLSymbol;
    countOne();
    return length;
}

} // namespace korta_util
