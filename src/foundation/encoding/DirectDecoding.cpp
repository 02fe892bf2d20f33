// Direct decoders: well-formed UTF-8, and code pages of one or two bytes per character through tables that ICU fills once.
#include "foundation/encoding/DirectDecoding.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>

#include <unicode/ucnv.h>
#include <unicode/ucnv_err.h>
#include <unicode/utf16.h>

#include "foundation/encoding/EncodingTable.h"
#include "foundation/encoding/Utf8Codec.h"

namespace vd::conv {

namespace {

constexpr char32_t kNotDirect = 0xFFFFFFFF; // left for ICU
constexpr char32_t kLeadByte = 0xFFFFFFFE;  // starts a two-byte character

// Eight ASCII bytes at once: the common case of text files.
constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;

class Utf8Decoder final : public DirectDecoder {
public:
    bool KeepsAscii() const override { return true; }
    std::size_t Decode(const unsigned char* src, std::size_t n, wchar_t* out, std::size_t room,
                       std::size_t& written) const override
    {
        std::size_t i = 0, w = 0;
        while (i < n && w < room) {
            if (n - i >= 8 && room - w >= 8) {
                std::uint64_t eight;
                std::memcpy(&eight, src + i, 8);
                if ((eight & kHighBits) == 0) {
                    for (int k = 0; k < 8; ++k)
                        out[w + k] = static_cast<wchar_t>(src[i + k]);
                    i += 8;
                    w += 8;
                    continue;
                }
            }
            const unsigned char b = src[i];
            if (b < 0x80) {
                out[w++] = static_cast<wchar_t>(b);
                ++i;
                continue;
            }
            const std::size_t length = WellFormedLength(src + i, n - i);
            if (length == 0)
                break;
            char32_t c = b & (0xFF >> (length + 1));
            for (std::size_t k = 1; k < length; ++k)
                c = (c << 6) | (src[i + k] & 0x3F);
            out[w++] = static_cast<wchar_t>(c);
            i += length;
        }
        written = w;
        return i;
    }

private:
    // Length of the well-formed sequence at p (a byte of 0x80 or above), 0 when it is not one or is cut short.
    static std::size_t WellFormedLength(const unsigned char* p, std::size_t left)
    {
        return vd::StrictUtf8SequenceLength(reinterpret_cast<const char*>(p), left, 0);
    }
};

// One or two bytes per character. Every byte and every lead/trail pair is decoded once by ICU with
// a converter that stops instead of substituting, so only characters with a real mapping go here.
class TableDecoder final : public DirectDecoder {
public:
    explicit TableDecoder(unsigned encoding)
    {
        single_.fill(kNotDirect);
        UErrorCode err = U_ZERO_ERROR;
        UConverter* conv = OpenEncodingConverter(encoding);
        if (!conv)
            return;
        ucnv_setToUCallBack(conv, UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &err);
        if (U_SUCCESS(err)) {
            for (int b = 0; b < 256; ++b) {
                const unsigned char byte = static_cast<unsigned char>(b);
                single_[byte] = Probe(conv, &byte, 1);
            }
            keepsAscii_ = true;
            for (char32_t b = 1; b < 0x80; ++b)
                keepsAscii_ = keepsAscii_ && single_[b] == b;
            for (int lead = 0; lead < 256; ++lead) {
                if (single_[static_cast<std::size_t>(lead)] != kLeadByte)
                    continue;
                auto trails = std::make_unique<std::array<char32_t, 256>>();
                for (int trail = 0; trail < 256; ++trail) {
                    const unsigned char pair[2] = {static_cast<unsigned char>(lead), static_cast<unsigned char>(trail)};
                    const char32_t c = Probe(conv, pair, 2);
                    (*trails)[static_cast<std::size_t>(trail)] = c == kLeadByte ? kNotDirect : c;
                }
                pairs_[static_cast<std::size_t>(lead)] = std::move(trails);
            }
        }
        ucnv_close(conv);
    }

    std::size_t Decode(const unsigned char* src, std::size_t n, wchar_t* out, std::size_t room,
                       std::size_t& written) const override
    {
        std::size_t i = 0, w = 0;
        while (i < n && w < room) {
            char32_t c = single_[src[i]];
            if (c < kLeadByte) {
                out[w++] = static_cast<wchar_t>(c);
                ++i;
                continue;
            }
            if (c != kLeadByte || i + 1 >= n)
                break;
            c = (*pairs_[src[i]])[src[i + 1]];
            if (c == kNotDirect)
                break;
            out[w++] = static_cast<wchar_t>(c);
            i += 2;
        }
        written = w;
        return i;
    }

    bool KeepsAscii() const override { return keepsAscii_; }

private:
    // The one character the bytes decode to on their own; kLeadByte when they only start one.
    static char32_t Probe(UConverter* conv, const unsigned char* bytes, int n)
    {
        ucnv_resetToUnicode(conv);
        UChar units[4];
        UChar* target = units;
        const char* source = reinterpret_cast<const char*>(bytes);
        UErrorCode err = U_ZERO_ERROR;
        ucnv_toUnicode(conv, &target, units + 4, &source, source + n, nullptr, false, &err);
        if (U_FAILURE(err))
            return kNotDirect;
        const int32_t pending = ucnv_toUCountPending(conv, &err);
        const std::ptrdiff_t produced = target - units;
        if (U_FAILURE(err))
            return kNotDirect;
        if (produced == 0 && pending == n)
            return kLeadByte;
        if (pending != 0)
            return kNotDirect;
        if (produced == 1 && !U16_IS_SURROGATE(units[0]))
            return units[0];
        if (produced == 2 && U16_IS_LEAD(units[0]) && U16_IS_TRAIL(units[1]))
            return U16_GET_SUPPLEMENTARY(units[0], units[1]);
        return kNotDirect;
    }

    std::array<char32_t, 256> single_;
    std::array<std::unique_ptr<std::array<char32_t, 256>>, 256> pairs_;
    bool keepsAscii_ = false;
};

// Converter kinds whose characters are one byte, or one byte or a lead/trail pair, with no state.
bool HasTables(UConverter* conv)
{
    switch (ucnv_getType(conv)) {
    case UCNV_SBCS:
    case UCNV_LATIN_1:
    case UCNV_US_ASCII:
        return true;
    case UCNV_DBCS:
    case UCNV_MBCS:
        return ucnv_getMaxCharSize(conv) <= 2;
    default:
        return false;
    }
}

} // namespace

const DirectDecoder* DirectDecoder::For(unsigned encoding, UConverter* conv)
{
    static const Utf8Decoder utf8;
    if (encoding == ENC_UTF8)
        return &utf8;
    if (encoding >= static_cast<unsigned>(kEncodingIdCount) || !conv)
        return nullptr;
    // Tables are built once per encoding, on first use, and shared by every thread.
    static std::array<std::once_flag, kEncodingIdCount> once;
    static std::array<std::unique_ptr<TableDecoder>, kEncodingIdCount> tables;
    std::call_once(once[encoding], [encoding, conv] {
        if (HasTables(conv))
            tables[encoding] = std::make_unique<TableDecoder>(encoding);
    });
    return tables[encoding].get();
}

} // namespace vd::conv
