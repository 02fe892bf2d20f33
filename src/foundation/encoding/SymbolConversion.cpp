// One-character conversion to and from UTF-8 with converters kept across characters.
#include "foundation/encoding/SymbolConversion.h"

#include <array>
#include <atomic>
#include <mutex>

#include <unicode/ucnv.h>
#include <unicode/utf16.h>

#include "foundation/encoding/EncodingTable.h"
#include "foundation/encoding/WideNarrowConversion.h"
#include "foundation/encoding/UnicodeConverter.h"

namespace korta_util {

namespace {

// Old callers name the "ANSI" page by these Windows numbers.
constexpr unsigned kWindowsAnsiCp = 65535;
constexpr unsigned kWindowsUtf7Cp = 65000;
// UTF-16 units that one piece of at most a few bytes can produce.
constexpr int kMaxUnitsPerPiece = 16;
// Bytes one character can take in any table encoding, escapes of stateful ones included.
constexpr int kMaxBytesPerChar = 16;
constexpr char32_t kReplacement = 0xFFFD;

// Turns the caller's number into a table id: the two Windows numbers become whatever AnsiCodePage
// gives, and ids 0 to 3, which have no converter, become UTF-8.
unsigned SourceEncoding(unsigned codepage_by_font)
{
    if (codepage_by_font == kWindowsAnsiCp || codepage_by_font == kWindowsUtf7Cp)
        return AnsiCodePage();
    if (codepage_by_font < ENC_UTF8)
        return ENC_UTF8;
    return codepage_by_font;
}

// The length follows from the value: U+20AC lies below 0x10000, so it becomes E2 82 AC and 3 is
// returned. Neither the value nor the room at out is checked, so the caller provides up to four
// free bytes.
int PutUtf8(char32_t c, unsigned char*& out)
{
    if (c < 0x80) {
        *out++ = static_cast<unsigned char>(c);
        return 1;
    }
    if (c < 0x800) {
        *out++ = static_cast<unsigned char>(0xC0 | (c >> 6));
        *out++ = static_cast<unsigned char>(0x80 | (c & 0x3F));
        return 2;
    }
    if (c < 0x10000) {
        *out++ = static_cast<unsigned char>(0xE0 | (c >> 12));
        *out++ = static_cast<unsigned char>(0x80 | ((c >> 6) & 0x3F));
        *out++ = static_cast<unsigned char>(0x80 | (c & 0x3F));
        return 3;
    }
    *out++ = static_cast<unsigned char>(0xF0 | (c >> 18));
    *out++ = static_cast<unsigned char>(0x80 | ((c >> 12) & 0x3F));
    *out++ = static_cast<unsigned char>(0x80 | ((c >> 6) & 0x3F));
    *out++ = static_cast<unsigned char>(0x80 | (c & 0x3F));
    return 4;
}

// 0xFFFE is the mark read with its two bytes swapped.
bool IsByteOrderMark(char32_t c) { return c == 0xFEFF || c == 0xFFFE; }

// Writes a character unless it is a byte order mark; returns the bytes written.
int EmitChar(char32_t c, unsigned char*& buf_to)
{
    return IsByteOrderMark(c) ? 0 : PutUtf8(c, buf_to);
}

// Reads one UTF-16 character without an ICU converter. Malformed surrogates give -1 and leave both
// pointers where they were. A lead unit makes it read the following two bytes as well, so these
// must be readable.
int ConvertUtf16Unit(const unsigned char*& buf_from, unsigned char*& buf_to, int ConversionType, bool bTestBOM)
{
    const unsigned char* p = buf_from;
    std::size_t step = 2;
    if (bTestBOM && p[0] == 0xFF && p[1] == 0xFE && p[2] == 0x00)
        step = 3;
    else if (bTestBOM && p[0] == 0xFE && p[1] == 0xFF && p[2] == 0x00)
        step = ConversionType == 4 ? 2 : 3;
    // Builds the unit low byte first, whatever the host's order, then swaps it for type 4
    // (big-endian): bytes 00 41 give 0x4100, swapped to 0x0041.
    auto unit = [&](const unsigned char* q) {
        char16_t u = static_cast<char16_t>(q[0] | (q[1] << 8));
        return ConversionType == 4 ? static_cast<char16_t>(ReverseByteOrderWORD(u)) : u;
    };
    char32_t c = unit(p);
    if (U16_IS_TRAIL(c))
        return -1;
    if (U16_IS_LEAD(c)) {
        // A supplementary character is one pair of units; a lone half is malformed.
        char16_t trail = unit(p + 2);
        if (!U16_IS_TRAIL(trail))
            return -1;
        c = U16_GET_SUPPLEMENTARY(c, trail);
        step = 4;
    }
    buf_from += step;
    return EmitChar(c, buf_to);
}

// Decodes a sequence whose length is already chosen; false means the bytes do not form a scalar
// value, and c may then hold a partial result.
bool DecodeUtf8(const unsigned char* p, int size, char32_t& c)
{
    static constexpr char32_t kMinForLength[] = {0, 0, 0x80, 0x800, 0x10000, 0x200000, 0x4000000};
    if (size == 1) {
        c = p[0];
        return p[0] < 0x80;
    }
    if (size < 2 || size > 6)
        return false;
    // The mask keeps the payload bits of the lead byte: for size 3 it is 0x0F, so E2 82 AC starts
    // as 2, grows to 0x82 and ends as 0x20AC.
    c = p[0] & (0x7F >> size);
    for (int i = 1; i < size; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return false;
        c = (c << 6) | (p[i] & 0x3F);
    }
    // The minimum rejects overlong forms: C0 80 decodes to 0, below the 0x80 that two bytes must
    // reach. Surrogates and values past 0x10FFFF are refused too.
    return c >= kMinForLength[size] && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

// Atomic, so that installing a provider and reading it may happen on different threads.
std::atomic<FontEncodingProvider> g_fontEncodingProvider{nullptr};

} // namespace

// Types 3 and 4 are decoded by hand as UTF-16; every other type goes through ICU to UTF-16 units,
// which are then written as UTF-8. Only the ICU path uses src_symbol_size, and it advances the
// source by exactly that many bytes.
int Convert1Symbol(const unsigned char*& buf_from, unsigned char*& buf_to, int ConversionType, int& src_symbol_size,
                   unsigned codepage_by_font, bool bTestBOM, UConverter** ppICUNonUTF8converter,
                   UConverter** /*ppICUUTF8Converter*/)
{
    if (!buf_from)
        return 0;
    if (ConversionType == 3 || ConversionType == 4)
        return ConvertUtf16Unit(buf_from, buf_to, ConversionType, bTestBOM);

    UConverter* conv = ppICUNonUTF8converter ? *ppICUNonUTF8converter : nullptr;
    // An empty handle is filled on the first call and reused afterwards, so codepage_by_font
    // matters only while the handle is empty.
    if (!conv) {
        conv = OpenEncodingConverter(SourceEncoding(codepage_by_font));
        if (!conv)
            return -1;
        if (ppICUNonUTF8converter)
            *ppICUNonUTF8converter = conv;
    }
    std::array<UChar, kMaxUnitsPerPiece> units{};
    UChar* target = units.data();
    const char* source = reinterpret_cast<const char*>(buf_from);
    UErrorCode err = U_ZERO_ERROR;
    // Never flushed: a lead byte or a shift sequence stays in the converter's state until the
    // bytes that complete the character arrive with the next call.
    ucnv_toUnicode(conv, &target, units.data() + units.size(), &source, source + src_symbol_size, nullptr, false,
                   &err);
    // Without a handle the converter lives for this call only, and an incomplete character held in
    // it is lost.
    if (!ppICUNonUTF8converter)
        ucnv_close(conv);
    if (U_FAILURE(err))
        return -1;
    // The bytes count as consumed even when they complete no character; the converter holds them
    // and 0 is returned.
    buf_from += src_symbol_size;
    int written = 0;
    for (const UChar* u = units.data(); u < target; ++u) {
        char32_t c = *u;
        if (U16_IS_LEAD(c) && u + 1 < target && U16_IS_TRAIL(u[1]))
            c = U16_GET_SUPPLEMENTARY(c, *++u);
        written += EmitChar(c, buf_to);
    }
    return written;
}

int Convert1SymbolFromUTF8(const unsigned char*& buf_from, unsigned char*& buf_to, int ConversionType,
                           int* pSrcSymbolSize, unsigned codepage_by_font, UConverter** ppICUConverter)
{
    if (!buf_from)
        return -1;
    int size = Detect1UTF8SymbolSize(buf_from);
    // Detection knows lengths 1 to 3 only, so for F0 9F 98 80 the caller's size of 4 is used.
    // Without a caller's size such input fails.
    if (size == 0)
        size = pSrcSymbolSize ? *pSrcSymbolSize : 0;
    else if (pSrcSymbolSize)
        *pSrcSymbolSize = size;
    if (size <= 0)
        return -1;
    char32_t c = 0;
    // A malformed sequence is replaced by U+FFFD and skipped as a whole, so the caller's loop
    // keeps moving forward.
    if (!DecodeUtf8(buf_from, size, c))
        c = kReplacement;
    buf_from += size;

    if (ConversionType == 3 || ConversionType == 4) {
        std::array<char16_t, 2> units{};
        int count = 1;
        // U+1F600 becomes the pair D83D DE00, four bytes in all.
        if (c > 0xFFFF) {
            units = {static_cast<char16_t>(U16_LEAD(c)), static_cast<char16_t>(U16_TRAIL(c))};
            count = 2;
        } else {
            units[0] = static_cast<char16_t>(c);
        }
        for (int i = 0; i < count; ++i) {
            char16_t u = units[static_cast<std::size_t>(i)];
            unsigned char lo = static_cast<unsigned char>(u & 0xFF), hi = static_cast<unsigned char>(u >> 8);
            *buf_to++ = ConversionType == 3 ? lo : hi;
            *buf_to++ = ConversionType == 3 ? hi : lo;
        }
        return count * 2;
    }
    wchar_t wide = static_cast<wchar_t>(c);
    std::array<char, kMaxBytesPerChar> bytes{};
    int count = vdUnicodeConverter::vdWideCharToMultiByteConv(SourceEncoding(codepage_by_font), 0, &wide, 1,
                                                              bytes.data(), static_cast<int>(bytes.size()), nullptr,
                                                              nullptr, false, ppICUConverter);
    // The bytes go through a local array, so a failure leaves buf_to untouched, though buf_from
    // has already passed the character.
    if (count <= 0)
        return -1;
    std::copy(bytes.begin(), bytes.begin() + count, buf_to);
    buf_to += count;
    return count;
}

// Call it after the last character and before the converter is closed; the handle stays open. Zero
// is also returned when ICU fails, for example for lack of room, and buf_to then does not move.
int FlushSymbolConverter(UConverter** ppICUConverter, unsigned char*& buf_to, int iRoom)
{
    if (!ppICUConverter || !*ppICUConverter || !buf_to || iRoom <= 0)
        return 0;
    char* target = reinterpret_cast<char*>(buf_to);
    const UChar* source = nullptr;
    UErrorCode err = U_ZERO_ERROR;
    // The source is empty and the flush flag is set, so ICU writes only what its state still owes,
    // such as the escape back to ASCII in ISO-2022-JP.
    ucnv_fromUnicode(*ppICUConverter, &target, target + iRoom, &source, source, nullptr, true, &err);
    if (U_FAILURE(err))
        return 0;
    int written = static_cast<int>(target - reinterpret_cast<char*>(buf_to));
    buf_to += written;
    return written;
}

// Tests only the bit patterns of lead and continuation bytes, so the overlong C0 80 gives 2 here
// and is rejected later by DecodeUtf8.
int Detect1UTF8SymbolSize(const unsigned char* p)
{
    if (!p)
        return 0;
    if (p[0] < 0x80)
        return 1;
    auto cont = [](unsigned char b) { return (b & 0xC0) == 0x80; };
    if ((p[0] & 0xE0) == 0xC0)
        return cont(p[1]) ? 2 : 0;
    // The second test runs only if the first succeeds, so a terminating zero stops the reading
    // before the byte behind it.
    if ((p[0] & 0xF0) == 0xE0)
        return cont(p[1]) && cont(p[2]) ? 3 : 0;
    return 0;
}

unsigned short ReverseByteOrderWORD(unsigned short w)
{
    return static_cast<unsigned short>((w >> 8) | (w << 8));
}

// The answers are computed once, under call_once, and then read without a lock. Numbers outside
// the table, such as 65535, give false.
bool IsDBCSCodePage(unsigned codePage)
{
    static std::once_flag once;
    static std::array<bool, kEncodingIdCount> multiByte{};
    std::call_once(once, [] {
        // Starting after UTF-32BE leaves ids 0 to 8 false, so the Unicode encodings do not count
        // as multi-byte here.
        for (int id = ENC_UTF32BE + 1; id < kEncodingIdCount; ++id)
            multiByte[static_cast<std::size_t>(id)] = GetMaxCharSize(static_cast<vdFileEncoding>(id)) > 1;
    });
    return codePage < multiByte.size() && multiByte[codePage];
}

void InstallFontEncodingProvider(FontEncodingProvider provider) { g_fontEncodingProvider.store(provider); }

int GetCodePageByFont(unsigned /*default_cp*/, bool* pbSpecialCase)
{
    // The Japanese, simplified Chinese, traditional Chinese and Johab font encodings.
    static constexpr int kSpecialFontEncodings[] = {27, 28, 30, 40};
    FontEncodingProvider provider = g_fontEncodingProvider.load();
    int encoding = provider ? provider() : 0;
    // The flag is only ever raised, so the caller must set it to false beforehand. With no
    // provider installed the encoding is 0, which matches none of these.
    for (int special : kSpecialFontEncodings)
        if (encoding == special && pbSpecialCase)
            *pbSpecialCase = true;
    return encoding;
}

} // namespace korta_util
