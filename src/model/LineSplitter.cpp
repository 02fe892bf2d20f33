// Splitting source bytes into UTF-8 lines: UTF-8, UTF-16 and code-page input.
#include "model/LineSplitter.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "foundation/encoding/DirectDecoding.h"
#include "foundation/encoding/EncodingTable.h"
#include "foundation/encoding/UnicodeConverter.h"

namespace {

constexpr int kConvUtf8 = 2;
constexpr int kConvUtf16LE = 3;
constexpr int kConvUtf16BE = 4;

const unsigned char kMarkBytes[3] = {0xEF, 0xBB, 0xBF};

bool IsControlByte(unsigned char b) { return b == '\n' || b == '\r' || b == '\t' || b == 0x0C; }

// Where the run of ordinary bytes from i ends: words of eight bytes none of which lies below the highest
// control byte are passed over whole, the rest byte by byte.
std::size_t RunEnd(const unsigned char* data, std::size_t i, std::size_t n)
{
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
    constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
    constexpr std::uint64_t kBound = 0x0E; // above '\t', '\n', 0x0C and '\r'
    for (;;) {
        for (; i + 8 <= n; i += 8) {
            std::uint64_t w;
            std::memcpy(&w, data + i, 8);
            if (((w - kOnes * kBound) & ~w & kHighBits) != 0)
                break; // some byte lies below the bound
        }
        const std::size_t stop = std::min(n, i + 8);
        while (i < stop && !IsControlByte(data[i]))
            ++i;
        if (i < stop || i >= n)
            return i;
    }
}

// UTF-8 input is copied: runs of ordinary bytes in one go, control bytes one by one.
void FeedUtf8(LineSplitter& splitter, const unsigned char* data, std::size_t n)
{
    std::size_t i = 0;
    while (i < n) {
        const std::size_t j = RunEnd(data, i, n);
        if (j > i)
            splitter.Run(reinterpret_cast<const char*>(data + i), j - i);
        if (j < n) {
            const char c = static_cast<char>(data[j]);
            splitter.Unit(data[j], &c, 1);
        }
        i = j + 1;
    }
}

// UTF-16 input: code units; a surrogate pair makes one character.
class Utf16Feeder {
public:
    explicit Utf16Feeder(bool bigEndian) : m_big(bigEndian) {}
    void Feed(LineSplitter& splitter, const unsigned char* data, std::size_t n)
    {
        for (std::size_t i = 0; i < n; ++i) {
            m_bytes[m_have++] = data[i];
            if (m_have < 2)
                continue;
            m_have = 0;
            const UChar unit = m_big ? static_cast<UChar>((m_bytes[0] << 8) | m_bytes[1])
                                     : static_cast<UChar>((m_bytes[1] << 8) | m_bytes[0]);
            Unit(splitter, unit);
        }
    }

    // A lead surrogate the file ends on has no trail to pair with.
    void Finish(LineSplitter& splitter)
    {
        if (m_lead)
            Replace(splitter);
        m_lead = 0;
    }

    // Whether some unit had no partner and was shown as the replacement character.
    bool Replaced() const { return m_replaced; }

private:
    // An unpaired surrogate shows as the replacement character, so the bytes are seen to be wrong rather
    // than vanishing from the line.
    static constexpr UChar32 kReplacement = 0xFFFD;

    void Unit(LineSplitter& splitter, UChar unit)
    {
        if (U16_IS_TRAIL(unit) && m_lead) {
            Emit(splitter, U16_GET_SUPPLEMENTARY(m_lead, unit));
            m_lead = 0;
            return;
        }
        if (m_lead)
            Replace(splitter);
        m_lead = 0;
        if (U16_IS_LEAD(unit)) {
            m_lead = unit;
            return;
        }
        if (U16_IS_TRAIL(unit))
            Replace(splitter);
        else
            Emit(splitter, unit);
    }

    void Replace(LineSplitter& splitter)
    {
        m_replaced = true;
        Emit(splitter, kReplacement);
    }

    void Emit(LineSplitter& splitter, UChar32 cp)
    {
        if (cp == 0xFEFF)
            return; // byte-order marks are not text
        char out[4];
        int32_t o = 0;
        UBool err = false;
        U8_APPEND(reinterpret_cast<uint8_t*>(out), o, 4, cp, err);
        if (err)
            return;
        splitter.Unit(cp < 0x100 ? static_cast<int>(cp) : -1, out, o);
    }

    bool m_big;
    unsigned char m_bytes[2] = {};
    int m_have = 0;
    UChar m_lead = 0;
    bool m_replaced = false;
};

// Code-page input: decoded piece by piece through one converter kept for the whole file, so a character
// cut between blocks and the shift state of a stateful code page (ISO-2022, mixed EBCDIC) carry over; the
// characters go on as UTF-8, which decides the control characters, so a trail byte never ends a line.
class CodePageFeeder {
public:
    bool Open(unsigned codePage)
    {
        m_codePage = codePage;
        // Room for the replacement character Finish may give before any piece came.
        m_wide.resize(kMinWide);
        m_utf8.resize(4 * kMinWide);
        if (!m_conv.Open(codePage))
            return false;
        const vd::conv::DirectDecoder* direct = vd::conv::DirectDecoder::For(codePage, m_conv.get());
        m_keepsAscii = direct && direct->KeepsAscii();
        UErrorCode err = U_ZERO_ERROR;
        ucnv_setToUCallBack(m_conv.get(), &CodePageFeeder::NoteSubstitution, &m_substituted, nullptr, nullptr, &err);
        return U_SUCCESS(err);
    }

    void Feed(LineSplitter& splitter, const unsigned char* data, std::size_t n)
    {
        while (n > 0) {
            // Where the page keeps ASCII and no character is begun, a long run of ASCII bytes is already
            // its own UTF-8: it skips decoding and encoding again, most of the work for most files.
            if (m_keepsAscii && !Pending()) {
                const std::size_t run = AsciiRun(data, n);
                if (run >= kAsciiRun || run == n) {
                    FeedUtf8(splitter, data, run);
                    data += run;
                    n -= run;
                    continue;
                }
            }
            const std::size_t piece = m_keepsAscii ? BeforeAsciiRun(data, std::min(n, kPiece)) : std::min(n, kPiece);
            // Sized by the piece, not the largest one: a small file does not clear megabytes first.
            // A byte gives at most two characters; a character at most four UTF-8 bytes.
            if (m_wide.size() < 2 * piece + kMinWide) {
                m_wide.resize(2 * piece + kMinWide);
                m_utf8.resize(4 * m_wide.size());
            }
            const int count = korta_util::vdMultiByteToWideChar(m_codePage, 0, reinterpret_cast<const char*>(data),
                                                                static_cast<int>(piece), m_wide.data(),
                                                                static_cast<int>(m_wide.size()), &m_conv);
            Emit(splitter, count);
            data += piece;
            n -= piece;
        }
    }

    // The converter gives up what it still holds: a character held back to see what follows (ISCII),
    // or one cut by the end of the file, shown as the replacement character rather than dropped.
    void Finish(LineSplitter& splitter)
    {
        const int count = vdUnicodeConverter::FlushToWideChar(&m_conv, m_wide.data(), static_cast<int>(m_wide.size()));
        if (count < 0) {
            m_wide[0] = 0xFFFD;
            m_substituted = true;
            Emit(splitter, 1);
            return;
        }
        Emit(splitter, count);
    }

    // Whether some bytes had no character in the code page (and were shown as replacement characters).
    bool Substituted() const { return m_substituted; }
    // Whether something read was shown as the replacement character: bytes without a character or a value
    // that is no Unicode scalar.
    bool Replaced() const { return m_substituted || m_notScalar; }

private:
    // Byte-order marks are not text; a value that is no Unicode scalar (which UTF-8 cannot hold) is shown
    // as the replacement character rather than failing the whole piece.
    void Emit(LineSplitter& splitter, int count)
    {
        int kept = 0;
        for (int i = 0; i < count; ++i) {
            const auto c = static_cast<std::uint32_t>(m_wide[static_cast<std::size_t>(i)]);
            if (c == 0xFEFF)
                continue;
            const bool scalar = c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
            m_notScalar = m_notScalar || !scalar;
            m_wide[static_cast<std::size_t>(kept++)] = scalar ? static_cast<wchar_t>(c) : wchar_t{0xFFFD};
        }
        if (kept == 0)
            return;
        const int bytes = korta_util::vdWideCharToMultiByte(ENC_UTF8, 0, m_wide.data(), kept, m_utf8.data(),
                                                            static_cast<int>(m_utf8.size()));
        FeedUtf8(splitter, reinterpret_cast<const unsigned char*>(m_utf8.data()), static_cast<std::size_t>(bytes));
    }

    // Bytes without a character become the replacement character (never the page's own substitute, which
    // may be a control character), and the loss is noted: such a text would not save back to the file's bytes.
    static void NoteSubstitution(const void* context, UConverterToUnicodeArgs* args, const char*, int32_t,
                                 UConverterCallbackReason reason, UErrorCode* err)
    {
        if (reason > UCNV_IRREGULAR)
            return;
        *static_cast<bool*>(const_cast<void*>(context)) = true;
        static const UChar kReplacement = 0xFFFD;
        *err = U_ZERO_ERROR;
        ucnv_cbToUWriteUChars(args, &kReplacement, 1, 0, err);
    }

    // Bytes from the start that are ASCII other than NUL.
    static std::size_t AsciiRun(const unsigned char* data, std::size_t n)
    {
        std::size_t i = 0;
        while (i < n && data[i] != 0 && data[i] < 0x80)
            ++i;
        return i;
    }
    // How many bytes from the start, one at least, go to the converter: up to the next run of kAsciiRun
    // ASCII bytes, or all n.
    static std::size_t BeforeAsciiRun(const unsigned char* data, std::size_t n)
    {
        std::size_t ascii = 0;
        for (std::size_t i = 1; i < n; ++i) {
            ascii = data[i] != 0 && data[i] < 0x80 ? ascii + 1 : 0;
            if (ascii == kAsciiRun)
                return i + 1 - kAsciiRun;
        }
        return n;
    }
    // Whether the converter holds the start of a character, which the next bytes complete.
    bool Pending() const
    {
        UErrorCode err = U_ZERO_ERROR;
        return ucnv_toUCountPending(m_conv.get(), &err) != 0 || U_FAILURE(err);
    }

    static constexpr std::size_t kPiece = 65536;
    // Shorter runs of ASCII between other characters go through the converter with them: a call for
    // each would cost more than it saves.
    static constexpr std::size_t kAsciiRun = 32;
    // Characters a flushed partial character may add to a piece's.
    static constexpr std::size_t kMinWide = 16;
    bool m_keepsAscii = false;
    bool m_substituted = false;
    bool m_notScalar = false;
    unsigned m_codePage = 0;
    korta_util::ScopedConverter m_conv;
    std::vector<wchar_t> m_wide;
    std::vector<char> m_utf8;
};

} // namespace

int SplitSource(ByteSource& source, const stSourceEncoding& enc, LineSplitter& splitter, stSplitOutcome& out)
{
    out = stSplitOutcome();
    const int type = enc.iConversionType;
    const bool isCodePage = type != kConvUtf8 && type != kConvUtf16LE && type != kConvUtf16BE;
    CodePageFeeder codePage;
    if (isCodePage && !codePage.Open(enc.codePage))
        return -1;

    const unsigned char* data = nullptr;
    std::size_t length = 0;
    if (!source.Next(data, length))
        return source.Failed() ? -1 : 1;

    Utf16Feeder utf16(type == kConvUtf16BE);
    bool markDecided = false;
    int markMatched = 0;
    do {
        out.total += length;
        splitter.SawInput();
        if (type == kConvUtf8) {
            // The byte-order mark may arrive split over blocks: match it byte by byte first.
            while (!markDecided && length > 0) {
                if (*data != kMarkBytes[markMatched]) {
                    markDecided = true;
                    FeedUtf8(splitter, kMarkBytes, static_cast<std::size_t>(markMatched));
                    break;
                }
                ++data;
                --length;
                if (++markMatched == 3) {
                    markDecided = true;
                    out.markFound = true;
                }
            }
            FeedUtf8(splitter, data, length);
        } else if (type == kConvUtf16LE || type == kConvUtf16BE) {
            utf16.Feed(splitter, data, length);
        } else {
            codePage.Feed(splitter, data, length);
        }
    } while (source.Next(data, length));
    if (source.Failed())
        return -1;
    if (type == kConvUtf8 && !markDecided)
        FeedUtf8(splitter, kMarkBytes, static_cast<std::size_t>(markMatched));
    if (isCodePage)
        codePage.Finish(splitter);
    else if (type != kConvUtf8)
        utf16.Finish(splitter);
    // UTF-16 comes in pairs of bytes; an odd length is not such a file.
    if ((type == kConvUtf16LE || type == kConvUtf16BE) && (out.total % 2) != 0)
        return -1;
    splitter.Finish();
    out.bytesLost = isCodePage && codePage.Substituted();
    out.replaced = isCodePage ? codePage.Replaced() : utf16.Replaced();
    return 0;
}
