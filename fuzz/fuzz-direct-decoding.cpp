// Fuzzes the decoders that bypass ICU for characters whose result is certain: over any bytes of any
// encoding, the run they decode is exactly what ICU makes of the same bytes.
#include "FuzzSupport.h"

#include "foundation/encoding/DirectDecoding.h"
#include "foundation/encoding/EncodingTable.h"
#include "foundation/encoding/UnicodeConverter.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <unicode/ucnv.h>
#include <unicode/utf16.h>

#include <memory>
#include <vector>

namespace {

// ICU's reading of the bytes as UTF-32, from a fresh converter, flushed at the end.
std::wstring IcuReading(unsigned encoding, const unsigned char* src, std::size_t n)
{
    korta_util::ScopedConverter conv;
    if (!conv.Open(encoding))
        vdfuzz::Fail("a converter that opened once does not open again");
    std::vector<UChar> units(2 * n + 16);
    UChar* target = units.data();
    const char* source = reinterpret_cast<const char*>(src);
    UErrorCode err = U_ZERO_ERROR;
    ucnv_toUnicode(conv.get(), &target, units.data() + units.size(), &source, source + n, nullptr, true, &err);
    VDFUZZ_CHECK(U_SUCCESS(err));
    std::wstring out;
    for (const UChar* u = units.data(); u < target; ++u) {
        char32_t c = *u;
        if (U16_IS_LEAD(c) && u + 1 < target && U16_IS_TRAIL(u[1]))
            c = U16_GET_SUPPLEMENTARY(c, *++u);
        out.push_back(static_cast<wchar_t>(c));
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    vdfuzz::InitToolkit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    const unsigned encoding = in.ConsumeIntegralInRange<unsigned>(ENC_BINARY, kEncodingIdCount - 1);
    const std::size_t room = in.ConsumeIntegralInRange<std::size_t>(0, 256);
    const std::vector<unsigned char> bytes = in.ConsumeRemainingBytes<unsigned char>();

    korta_util::ScopedConverter conv;
    if (!conv.Open(encoding))
        return 0;
    const vd::conv::DirectDecoder* decoder = vd::conv::DirectDecoder::For(encoding, conv.get());
    if (!decoder)
        return 0;
    // Exact-size heap buffers, so a read or write one past the end is caught.
    std::unique_ptr<unsigned char[]> src(new unsigned char[bytes.size()]);
    std::copy(bytes.begin(), bytes.end(), src.get());
    std::unique_ptr<wchar_t[]> out(new wchar_t[room]);
    std::size_t written = 0;
    const std::size_t consumed = decoder->Decode(src.get(), bytes.size(), out.get(), room, written);
    VDFUZZ_CHECK(consumed <= bytes.size());
    VDFUZZ_CHECK(written <= room);
    VDFUZZ_CHECK(std::wstring(out.get(), written) == IcuReading(encoding, src.get(), consumed));
    return 0;
}
