// Bytes of a table encoding to UTF-32 wide characters and back, through ICU's UTF-16 converters.
#include "foundation/encoding/UnicodeConverter.h"

#include <algorithm>
#include <vector>

#include <unicode/ucnv.h>

#include "foundation/encoding/DirectDecoding.h"
#include "foundation/encoding/EncodingTable.h"

namespace {

// ICU works in UTF-16; each thread keeps one scratch buffer that only grows, so converting a
// file in pieces does not allocate per piece.
std::vector<UChar>& Utf16Scratch(std::size_t units)
{
    thread_local std::vector<UChar> scratch;
    if (scratch.size() < units)
        scratch.resize(units);
    return scratch;
}

// The caller's converter when it holds one; else a new one, stored in the handle when there is one.
UConverter* Acquire(unsigned codePage, UConverter** handle)
{
    if (handle && *handle)
        return *handle;
    UConverter* conv = OpenEncodingConverter(codePage);
    if (handle)
        *handle = conv;
    return conv;
}

void ReleaseLocal(UConverter* conv, UConverter** handle)
{
    if (!handle && conv)
        ucnv_close(conv);
}

bool IsScalar(wchar_t c)
{
    auto v = static_cast<std::uint32_t>(c);
    return v <= 0x10FFFF && (v < 0xD800 || v > 0xDFFF);
}

// UTF-8 and UTF-16 are written directly: they have no state and no substitution for scalar
// values, so the result is the converter's, without the round through ICU's buffers.
// Each returns the bytes written, 0 when the destination is too small or a value is no scalar.
int EncodeUtf8Direct(const wchar_t* src, int count, unsigned char* out, const unsigned char* end)
{
    unsigned char* const start = out;
    for (int i = 0; i < count; ++i) {
        auto v = static_cast<std::uint32_t>(src[i]);
        if (v < 0x80 && out < end) {
            *out++ = static_cast<unsigned char>(v);
            continue;
        }
        if (!IsScalar(src[i]))
            return 0;
        int need = v < 0x80 ? 1 : v < 0x800 ? 2 : v < 0x10000 ? 3 : 4;
        if (end - out < need)
            return 0;
        if (need == 1) {
            *out++ = static_cast<unsigned char>(v);
        } else if (need == 2) {
            *out++ = static_cast<unsigned char>(0xC0 | (v >> 6));
            *out++ = static_cast<unsigned char>(0x80 | (v & 0x3F));
        } else if (need == 3) {
            *out++ = static_cast<unsigned char>(0xE0 | (v >> 12));
            *out++ = static_cast<unsigned char>(0x80 | ((v >> 6) & 0x3F));
            *out++ = static_cast<unsigned char>(0x80 | (v & 0x3F));
        } else {
            *out++ = static_cast<unsigned char>(0xF0 | (v >> 18));
            *out++ = static_cast<unsigned char>(0x80 | ((v >> 12) & 0x3F));
            *out++ = static_cast<unsigned char>(0x80 | ((v >> 6) & 0x3F));
            *out++ = static_cast<unsigned char>(0x80 | (v & 0x3F));
        }
    }
    return static_cast<int>(out - start);
}

template <bool BigEndian> int EncodeUtf16Direct(const wchar_t* src, int count, unsigned char* out, const unsigned char* end)
{
    unsigned char* const start = out;
    auto put = [&out](std::uint32_t u) {
        out[BigEndian ? 1 : 0] = static_cast<unsigned char>(u & 0xFF);
        out[BigEndian ? 0 : 1] = static_cast<unsigned char>(u >> 8);
        out += 2;
    };
    for (int i = 0; i < count; ++i) {
        auto v = static_cast<std::uint32_t>(src[i]);
        if (v < 0xD800 && end - out >= 2) {
            put(v);
            continue;
        }
        if (!IsScalar(src[i]))
            return 0;
        int need = v <= 0xFFFF ? 2 : 4;
        if (end - out < need)
            return 0;
        if (need == 2) {
            put(v);
        } else {
            put(U16_LEAD(v));
            put(U16_TRAIL(v));
        }
    }
    return static_cast<int>(out - start);
}

int EncodeUnicodeDirect(unsigned codePage, const wchar_t* src, int count, char* dest, int capacity)
{
    auto* out = reinterpret_cast<unsigned char*>(dest);
    const unsigned char* end = out + capacity;
    if (codePage == ENC_UTF8)
        return EncodeUtf8Direct(src, count, out, end);
    if (codePage == ENC_UTF16BE)
        return EncodeUtf16Direct<true>(src, count, out, end);
    return EncodeUtf16Direct<false>(src, count, out, end);
}

bool IsDirectlyEncoded(unsigned codePage)
{
    return codePage == ENC_UTF8 || codePage == ENC_UTF16LE || codePage == ENC_UTF16BE;
}

// ICU decodes the bytes and appends the characters at out[count]; false on an ICU error or when
// the characters do not fit. Unless flushed, a character cut at the end (or one a converter holds
// back to see what follows, as ISCII does) stays in the converter's state for the next piece.
bool IcuDecode(UConverter* conv, const char* src, int n, wchar_t* out, int capacity, int& count, bool flush = false)
{
    // Twice the room in UTF-16 units, so supplementary characters that fit the UTF-32 destination
    // never overflow the intermediate buffer.
    std::size_t units = static_cast<std::size_t>(capacity - count) * 2;
    std::vector<UChar>& buffer = Utf16Scratch(units + 1);
    UChar* target = buffer.data();
    const char* source = src;
    UErrorCode err = U_ZERO_ERROR;
    ucnv_toUnicode(conv, &target, buffer.data() + units, &source, src + n, nullptr, flush, &err);
    if (U_FAILURE(err))
        return false;
    for (const UChar* p = buffer.data(); p < target; ++p) {
        if (count == capacity)
            return false;
        char32_t c = *p;
        if (U16_IS_LEAD(c) && p + 1 < target && U16_IS_TRAIL(p[1])) {
            c = U16_GET_SUPPLEMENTARY(c, p[1]);
            ++p;
        }
        out[count++] = static_cast<wchar_t>(c);
    }
    return true;
}

bool HasPendingInput(UConverter* conv)
{
    UErrorCode err = U_ZERO_ERROR;
    return ucnv_toUCountPending(conv, &err) != 0 || U_FAILURE(err);
}

// Bytes ICU takes at a time where the direct decoder stopped (an invalid or unmapped byte): enough
// to get past it and resynchronise, few enough to return to the direct decoder soon.
constexpr int kIcuStep = 16;

// Runs of certain characters go through the direct decoder; ICU takes everything else, and since
// its results do not depend on how the input is cut, the whole equals ICU's result on the whole.
bool DecodeAll(unsigned codePage, UConverter* conv, const char* src, int n, wchar_t* out, int capacity, int& count)
{
    const vd::conv::DirectDecoder* direct = vd::conv::DirectDecoder::For(codePage, conv);
    if (!direct)
        return IcuDecode(conv, src, n, out, capacity, count);
    const auto* bytes = reinterpret_cast<const unsigned char*>(src);
    int pos = 0;
    while (pos < n) {
        // A character begun in an earlier piece or step is completed by ICU, a byte at a time.
        while (pos < n && HasPendingInput(conv)) {
            if (!IcuDecode(conv, src + pos, 1, out, capacity, count))
                return false;
            ++pos;
        }
        std::size_t written = 0;
        pos += static_cast<int>(direct->Decode(bytes + pos, static_cast<std::size_t>(n - pos), out + count,
                                               static_cast<std::size_t>(capacity - count), written));
        count += static_cast<int>(written);
        if (pos == n)
            break;
        int step = count == capacity ? n - pos : std::min(kIcuStep, n - pos);
        if (!IcuDecode(conv, src + pos, step, out, capacity, count))
            return false;
        pos += step;
    }
    return true;
}

} // namespace

int vdUnicodeConverter::vdMultiByteToWideCharConv(unsigned CodePage, unsigned long /*dwFlags*/,
                                                  const char* lpMultiByteStr, int cbMultiByte, wchar_t* lpWideCharStr,
                                                  int cchWideChar, UConverter** ppICUConverter,
                                                  bool /*bOEM_EBCDIC_Mode*/)
{
    if (!lpMultiByteStr || cbMultiByte <= 0 || !lpWideCharStr || cchWideChar <= 0)
        return 0;
    UConverter* conv = Acquire(CodePage, ppICUConverter);
    if (!conv)
        return 0;
    int count = 0;
    bool ok = DecodeAll(CodePage, conv, lpMultiByteStr, cbMultiByte, lpWideCharStr, cchWideChar, count);
    // A converter of this call sees the whole text: what it still holds is the text's end.
    if (ok && !ppICUConverter)
        ok = IcuDecode(conv, lpMultiByteStr + cbMultiByte, 0, lpWideCharStr, cchWideChar, count, true);
    ReleaseLocal(conv, ppICUConverter);
    return ok ? count : 0; // a failure is never a partial count
}

int vdUnicodeConverter::vdWideCharToMultiByteConv(unsigned CodePage, unsigned long /*dwFlags*/,
                                                  const wchar_t* lpWideCharStr, int cchWideChar, char* lpMultiByteStr,
                                                  int cbMultiByte, const char* /*lpDefaultChar*/,
                                                  int* /*lpUsedDefaultChar*/, bool /*bUseOSFunctions*/,
                                                  UConverter** ppICUConverter, bool /*bOEM_EBCDIC_Mode*/)
{
    if (!lpWideCharStr || cchWideChar <= 0 || !lpMultiByteStr || cbMultiByte <= 0)
        return 0;
    if (IsDirectlyEncoded(CodePage))
        return EncodeUnicodeDirect(CodePage, lpWideCharStr, cchWideChar, lpMultiByteStr, cbMultiByte);
    std::vector<UChar>& buffer = Utf16Scratch(static_cast<std::size_t>(cchWideChar) * 2);
    std::size_t units = 0;
    for (int i = 0; i < cchWideChar; ++i) {
        wchar_t c = lpWideCharStr[i];
        if (!IsScalar(c))
            return 0;
        auto v = static_cast<std::uint32_t>(c);
        if (v <= 0xFFFF) {
            buffer[units++] = static_cast<UChar>(v);
        } else {
            buffer[units++] = U16_LEAD(v);
            buffer[units++] = U16_TRAIL(v);
        }
    }
    UConverter* conv = Acquire(CodePage, ppICUConverter);
    if (!conv)
        return 0;
    const UChar* source = buffer.data();
    char* target = lpMultiByteStr;
    UErrorCode err = U_ZERO_ERROR;
    // A converter of this call sees the whole text, so it is flushed: a stateful encoding then
    // ends in its initial shift state. A kept converter is flushed by its owner at the end.
    bool wholeText = ppICUConverter == nullptr;
    ucnv_fromUnicode(conv, &target, lpMultiByteStr + cbMultiByte, &source, buffer.data() + units, nullptr, wholeText,
                     &err);
    ReleaseLocal(conv, ppICUConverter);
    if (U_FAILURE(err))
        return 0;
    return static_cast<int>(target - lpMultiByteStr);
}

int vdUnicodeConverter::FlushToWideChar(UConverter** ppICUConverter, wchar_t* lpWideCharStr, int cchWideChar)
{
    if (!ppICUConverter || !*ppICUConverter || !lpWideCharStr || cchWideChar <= 0)
        return 0;
    int count = 0;
    static const char kNothing = 0;
    if (!IcuDecode(*ppICUConverter, &kNothing, 0, lpWideCharStr, cchWideChar, count, true))
        return -1;
    return count;
}

void vdUnicodeConverter::CloseConverter(UConverter** ppICUConverter)
{
    if (ppICUConverter && *ppICUConverter) {
        ucnv_close(*ppICUConverter);
        *ppICUConverter = nullptr;
    }
}

int vdUnicodeConverter::VDEncodingToFontCP(unsigned encoding)
{
    return korta_util::FontEncodingOfId(encoding, false);
}

namespace korta_util {

bool ScopedConverter::Open(unsigned encoding)
{
    vdUnicodeConverter::CloseConverter(&conv_);
    conv_ = OpenEncodingConverter(encoding);
    return conv_ != nullptr;
}

int vdMultiByteToWideChar(unsigned CodePage, unsigned long dwFlags, const char* lpMultiByteStr, int cbMultiByte,
                          wchar_t* lpWideCharStr, int cchWideChar, UConverter** ppICUConverter, bool bOEM_EBCDIC_Mode)
{
    return vdUnicodeConverter::vdMultiByteToWideCharConv(CodePage, dwFlags, lpMultiByteStr, cbMultiByte, lpWideCharStr,
                                                         cchWideChar, ppICUConverter, bOEM_EBCDIC_Mode);
}

int vdWideCharToMultiByte(unsigned CodePage, unsigned long dwFlags, const wchar_t* lpWideCharStr, int cchWideChar,
                          char* lpMultiByteStr, int cbMultiByte, const char* lpDefaultChar, int* lpUsedDefaultChar,
                          bool bUseOSFunctions, UConverter** ppICUConverter, bool bOEM_EBCDIC_Mode)
{
    return vdUnicodeConverter::vdWideCharToMultiByteConv(CodePage, dwFlags, lpWideCharStr, cchWideChar, lpMultiByteStr,
                                                         cbMultiByte, lpDefaultChar, lpUsedDefaultChar,
                                                         bUseOSFunctions, ppICUConverter, bOEM_EBCDIC_Mode);
}

} // namespace korta_util
