// Fuzzes the one-character converters the working-copy readers use: text of any encoding fed one piece at
// a time through kept converters, and UTF-8 written back one character at a time, never stall, never
// write more than a character's room, and give well-formed UTF-8.
#include "FuzzSupport.h"

#include "foundation/encoding/EncodingTable.h"
#include "foundation/encoding/SymbolConversion.h"
#include "foundation/encoding/UnicodeConverter.h"
#include "foundation/encoding/Utf8Codec.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <vector>

namespace {

// The readers keep a few zero bytes after the text, so a look at the bytes after a character stops there.
constexpr std::size_t kZeroTail = 4;
// UTF-8 bytes one piece of input can give: a piece of up to 4 bytes is at most 4 characters of 4 bytes.
constexpr std::size_t kUtf8PerPiece = 16 * 4;
// Bytes one character takes at most in any encoding, escapes of stateful ones included.
constexpr std::size_t kBytesPerChar = 16;

// Conversion types: code page, UTF-16LE, UTF-16BE, OEM and EBCDIC code pages.
constexpr int kTypes[] = {1, 3, 4, 5, 6};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    vdfuzz::InitToolkit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    const int type = kTypes[in.ConsumeIntegralInRange<std::size_t>(0, std::size(kTypes) - 1)];
    const unsigned codePage = in.ConsumeIntegralInRange<unsigned>(0, kEncodingIdCount);
    const bool testMark = in.ConsumeBool();
    const std::uint8_t pieceSeed = in.ConsumeIntegral<std::uint8_t>();
    std::vector<unsigned char> text = in.ConsumeRemainingBytes<unsigned char>();
    const std::size_t n = text.size();
    text.resize(n + kZeroTail, 0);

    std::vector<unsigned char> utf8(n * kUtf8PerPiece + kUtf8PerPiece);
    unsigned char* to = utf8.data();
    const unsigned char* from = text.data();
    const unsigned char* const end = text.data() + n;
    UConverter* source = nullptr;
    UConverter* unused = nullptr;
    for (std::size_t k = 0; from < end; ++k) {
        int piece = 1 + static_cast<int>((pieceSeed >> (k % 8)) & 3);
        piece = std::min<int>(piece, static_cast<int>(end - from));
        const unsigned char* before = from;
        unsigned char* const start = to;
        const int written =
            korta_util::Convert1Symbol(from, to, type, piece, codePage, testMark && k == 0, &source, &unused);
        if (written < 0)
            break;
        VDFUZZ_CHECK(from > before);
        VDFUZZ_CHECK(to - start == written && static_cast<std::size_t>(written) <= kUtf8PerPiece);
    }
    vdUnicodeConverter::CloseConverter(&source);
    const std::string decoded(reinterpret_cast<const char*>(utf8.data()), static_cast<std::size_t>(to - utf8.data()));
    std::wstring check;
    VDFUZZ_CHECK(vd::DecodeUtf8Strict(decoded, check));

    // Back one UTF-8 character at a time; any bytes, so malformed ones are read as they come.
    std::vector<unsigned char> out(n * kBytesPerChar + kBytesPerChar);
    unsigned char* back = out.data();
    UConverter* target = nullptr;
    from = text.data();
    while (from < end) {
        const unsigned char* before = from;
        unsigned char* const start = back;
        int symbolSize = 1;
        const int written = korta_util::Convert1SymbolFromUTF8(from, back, type, &symbolSize, codePage, &target);
        if (written < 0 && from == before)
            break;
        VDFUZZ_CHECK(from > before);
        VDFUZZ_CHECK(written < 0 || (back - start == written && static_cast<std::size_t>(written) <= kBytesPerChar));
        if (written < 0)
            back = start;
    }
    const int room = static_cast<int>(out.data() + out.size() - back);
    korta_util::FlushSymbolConverter(&target, back, room);
    vdUnicodeConverter::CloseConverter(&target);
    return 0;
}
