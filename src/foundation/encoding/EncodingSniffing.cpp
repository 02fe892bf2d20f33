// Encoding guesses from a sample (ICU's charset detector), the binary test and line-terminator tests.
#include "foundation/encoding/EncodingSniffing.h"

#include <wx/intl.h>

#include <unicode/ucnv.h>
#include <unicode/ucsdet.h>

#include "foundation/encoding/EncodingTable.h"

namespace korta_util {

namespace {

// Confidence (ICU's 0 to 100 scale) below which the detector's answer is not trusted.
constexpr int kMinDetectConfidence = 30;
// Samples this short are never handed to the detector.
constexpr int kMinDetectSample = 4;
// Zero bytes from which a sample is binary.
constexpr int kBinaryZeroCount = 4;

// Runs at each way out of DetectICU, exceptions included. The match objects and their names belong
// to the detector, so they may be read only while this object lives.
struct DetectorCloser {
    UCharsetDetector* d;
    ~DetectorCloser() { ucsdet_close(d); }
};

// ICU converters the detector can name that no row of the table holds, and the row that reads the same text.
struct stConverterAlias {
    // Compared through ucnv_compareNames, which ignores case, hyphens and underscores, so the
    // spelling here need not be exact.
    const char* icuName;
    vdFileEncoding encoding;
};
constexpr stConverterAlias kConverterAliases[] = {
    {"euc-jp-2007", ENC_CP51932},
};

// The detector answers with charset names, while the table holds ICU's canonical converter names.
// Opening a converter lets ICU resolve the one into the other: "ISO-8859-2" opens as
// "ibm-912_P100-1995", which is the row of ENC_ISO_8859_2.
int CanonicalTableId(const char* charset)
{
    UErrorCode err = U_ZERO_ERROR;
    UConverter* conv = ucnv_open(charset, &err);
    if (U_FAILURE(err) || !conv) {
        if (conv)
            ucnv_close(conv);
        return ENC_NONE;
    }
    const char* canonical = ucnv_getName(conv, &err);
    int id = U_SUCCESS(err) && canonical ? GetEncodingIdFromConverter(wxString::FromUTF8(canonical)) : ENC_NONE;
    // The aliases are consulted only after the exact lookup has found no row, so a table row takes
    // precedence.
    for (const stConverterAlias& alias : kConverterAliases)
        if (id == ENC_NONE && canonical && ucnv_compareNames(canonical, alias.icuName) == 0)
            id = alias.encoding;
    // The canonical name belongs to the converter, so this close has to follow its last use.
    ucnv_close(conv);
    return id;
}

// Gives a usable id in every case: a short sample, a failed detection or a low confidence all end
// in ISO-8859-1, which has a character for each byte value.
int GuessOrLatin1(const unsigned char* lpSrc, long len)
{
    if (static_cast<int>(len) > kMinDetectSample) {
        int id = DetectICU(lpSrc, static_cast<int>(len));
        if (id != ENC_NONE)
            return id;
    }
    return ENC_ISO_8859_1;
}

} // namespace

// Only the first match counts, because ICU sorts the matches by descending confidence. A
// confidence of 30 is accepted, 29 gives ENC_NONE.
int DetectICU(const unsigned char* lpSrc, int len)
{
    if (!lpSrc || len <= 0)
        return ENC_NONE;
    try {
        UErrorCode err = U_ZERO_ERROR;
        DetectorCloser detector{ucsdet_open(&err)};
        if (U_FAILURE(err) || !detector.d)
            return ENC_NONE;
        // ICU keeps a pointer to the sample instead of copying it, so the buffer must stay
        // unchanged until the matches are read.
        ucsdet_setText(detector.d, reinterpret_cast<const char*>(lpSrc), len, &err);
        if (U_FAILURE(err))
            return ENC_NONE;
        int32_t matches = 0;
        const UCharsetMatch** all = ucsdet_detectAll(detector.d, &matches, &err);
        if (U_FAILURE(err) || !all || matches <= 0)
            return ENC_NONE;
        int32_t confidence = ucsdet_getConfidence(all[0], &err);
        const char* name = ucsdet_getName(all[0], &err);
        if (U_FAILURE(err) || !name || confidence < kMinDetectConfidence)
            return ENC_NONE;
        return CanonicalTableId(name);
    } catch (...) {
        return ENC_NONE;
    }
}

// The result goes out through codepage_by_font and is an encoding id of the table. The return
// value is 1 for every input.
int GetEncodingAndCP(const unsigned char* lpSrc, long bufSize, int& /*ConversionType*/, unsigned& codepage_by_font,
                     int /*iConversionType*/)
{
    codepage_by_font = static_cast<unsigned>(GuessOrLatin1(lpSrc, bufSize));
    return 1;
}

int DetectEncodingType(const unsigned char* lpSrc, int len) { return GuessOrLatin1(lpSrc, len); }

// The zero bytes need not be adjacent. Latin text in UTF-16 therefore gives ENC_BINARY as well,
// since its fourth character brings the fourth zero.
int DetectBinary(const unsigned char* lpSrc, int len)
{
    if (!lpSrc || len <= kMinDetectSample)
        return ENC_NONE;
    int zeros = 0;
    for (int i = 0; i < len; ++i)
        if (lpSrc[i] == 0 && ++zeros >= kBinaryZeroCount)
            return ENC_BINARY;
    return ENC_NONE;
}

int DetectUTF16(const unsigned char* /*lpSrc*/, int /*len*/) { return 0; }

wxString GetAutodetectTypeDesc(unsigned short ushType)
{
    switch (ushType) {
    case 1: return wxGetTranslation(wxT("Text"));
    case 2: return wxGetTranslation(wxT("Binary"));
    case 4: return wxGetTranslation(wxT("Directory"));
    case 5: return wxT("Archive");
    default: return wxGetTranslation(wxT("Unknown"));
    }
}

bool IsCRCRLFSequence(const char* pcszTestBuffer, unsigned long ulBufferLength, int iUnicodeType)
{
    if (!pcszTestBuffer || ulBufferLength == 0)
        return false;
    const unsigned char* b = reinterpret_cast<const unsigned char*>(pcszTestBuffer);
    if (iUnicodeType == 3)
        return ulBufferLength > 5 && b[0] == 0x0D && b[1] == 0 && b[2] == 0x0D && b[3] == 0 && b[4] == 0x0A &&
               b[5] == 0;
    if (iUnicodeType == 4)
        return ulBufferLength > 5 && b[0] == 0x0D && b[1] == 0 && b[2] == 0x0D && b[3] == 0 && b[4] == 0x0A;
    return ulBufferLength > 2 && b[0] == 0x0D && b[1] == 0x0D && b[2] == 0x0A;
}

// Scans backwards and stops at the first byte that is neither a terminator nor zero. Skipping
// zeros makes wide text work: for 'a' 0 CR 0 LF 0 both flags are set.
unsigned char GetLEType(const char* psLine, unsigned uiLineLength)
{
    if (!psLine || static_cast<int>(uiLineLength) <= 0)
        return 0;
    unsigned char flags = 0;
    for (unsigned i = uiLineLength; i-- > 0;) {
        char c = psLine[i];
        if (c == '\n')
            flags |= kLineTermLF;
        else if (c == '\r')
            flags |= kLineTermCR;
        else if (c != 0)
            break;
    }
    return flags;
}


namespace {

// Counts in the half-open range from..to, cut to the text. For "a\r\nb" over 0 to 4 the result is
// 1, or 2 with macType, where CR and LF each count.
template <typename Char> long CountLines(const Char* text, long length, long from, long to, bool macType)
{
    if (!text || from >= length || from >= to)
        return 0;
    long end = std::min(to, length);
    long count = 0;
    for (long i = std::max(from, 0L); i < end; ++i)
        if (text[i] == Char('\n') || (macType && text[i] == Char('\r')))
            ++count;
    return count;
}

} // namespace

long VD_GetLinesCountA(const char* psLines, long lLength, long lFrom, long lTo, bool bMacType)
{
    return CountLines(psLines, lLength, lFrom, lTo, bMacType);
}

long VD_GetLinesCountW(const wchar_t* psLines, long lLength, long lFrom, long lTo, bool bMacType)
{
    return CountLines(psLines, lLength, lFrom, lTo, bMacType);
}

} // namespace korta_util
