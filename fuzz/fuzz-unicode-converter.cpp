// Fuzzes converting bytes of any encoding to wide characters and back, whole and in pieces through a
// kept converter, into output buffers of any size: counts stay within the buffer, a full buffer fails
// rather than writing past it, and a stream in pieces, flushed at its end, reads as the same text as one call.
#include "FuzzSupport.h"

#include "foundation/encoding/EncodingTable.h"
#include "foundation/encoding/UnicodeConverter.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// Characters a byte can give at most, with room for a flushed partial character.
constexpr int kWidePerByte = 2;
constexpr int kWideSlack = 16;
// Bytes a wide character takes at most in any table encoding, shifts of stateful ones included.
constexpr int kBytesPerWide = 16;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    vdfuzz::InitToolkit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    const unsigned encoding = in.ConsumeIntegralInRange<unsigned>(0, kEncodingIdCount);
    const int room = in.ConsumeIntegralInRange(0, 512);
    const std::size_t cut = in.ConsumeIntegralInRange<std::size_t>(0, 64);
    const std::vector<unsigned char> bytes = in.ConsumeRemainingBytes<unsigned char>();
    const int n = static_cast<int>(bytes.size());
    const char* src = reinterpret_cast<const char*>(bytes.data());

    // A buffer of any size: never written past.
    std::unique_ptr<wchar_t[]> small(new wchar_t[static_cast<std::size_t>(room)]);
    const int fitted = vdUnicodeConverter::vdMultiByteToWideCharConv(encoding, 0, src, n, small.get(), room);
    VDFUZZ_CHECK(fitted >= 0 && fitted <= room);

    // Room enough: the whole text, and the same text in two pieces through one kept converter.
    const int wideRoom = kWidePerByte * n + kWideSlack;
    std::vector<wchar_t> whole(static_cast<std::size_t>(wideRoom));
    const int count = vdUnicodeConverter::vdMultiByteToWideCharConv(encoding, 0, src, n, whole.data(), wideRoom);
    VDFUZZ_CHECK(count >= 0 && count <= wideRoom);
    if (fitted > 0)
        VDFUZZ_CHECK(std::wstring(small.get(), fitted) == std::wstring(whole.data(), count));

    if (count > 0) {
        std::unique_ptr<char[]> narrow(new char[static_cast<std::size_t>(room)]);
        const int written =
            vdUnicodeConverter::vdWideCharToMultiByteConv(encoding, 0, whole.data(), count, narrow.get(), room);
        VDFUZZ_CHECK(written >= 0 && written <= room);
        const int narrowRoom = kBytesPerWide * count + kWideSlack;
        std::vector<char> back(static_cast<std::size_t>(narrowRoom));
        const int full = vdUnicodeConverter::vdWideCharToMultiByteConv(encoding, 0, whole.data(), count,
                                                                       back.data(), narrowRoom);
        VDFUZZ_CHECK(full >= 0 && full <= narrowRoom);
    }

    UConverter* kept = nullptr;
    const int first = std::min(static_cast<int>(cut), n);
    std::vector<wchar_t> pieces(static_cast<std::size_t>(wideRoom));
    const int a = vdUnicodeConverter::vdMultiByteToWideCharConv(encoding, 0, src, first, pieces.data(), wideRoom,
                                                                &kept);
    const int b = vdUnicodeConverter::vdMultiByteToWideCharConv(encoding, 0, src + first, n - first,
                                                                pieces.data() + a, wideRoom - a, &kept);
    VDFUZZ_CHECK(a >= 0 && b >= 0 && a + b <= wideRoom);
    // One rule for a character cut at the end of the text: it comes out, as the replacement character, when
    // the text ends. The whole form ends its text itself; a stream in pieces ends when its owner flushes.
    const int rest = vdUnicodeConverter::FlushToWideChar(&kept, pieces.data() + a + b, wideRoom - a - b);
    vdUnicodeConverter::CloseConverter(&kept);
    VDFUZZ_CHECK(kept == nullptr);
    VDFUZZ_CHECK(rest >= 0 && a + b + rest <= wideRoom);
    // A failed call gives 0 characters, so only a whole form that read something is compared.
    if (count > 0)
        VDFUZZ_CHECK(std::wstring(pieces.data(), static_cast<std::size_t>(a + b + rest)) ==
                     std::wstring(whole.data(), static_cast<std::size_t>(count)));
    return 0;
}
