// Fuzzes the UTF-8 codec: the strict decoder accepts exactly what the lenient one reads without a
// replacement, and what either gives encodes back; the strict encoder refuses only non-characters.
#include "FuzzSupport.h"

#include "foundation/encoding/Utf8Codec.h"

namespace {

bool IsScalar(std::uint32_t c)
{
    return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    std::wstring strict;
    const bool wellFormed = vd::DecodeUtf8Strict(bytes, strict);
    const std::wstring lenient = vd::DecodeUtf8Lenient(bytes.data(), bytes.size());
    for (wchar_t c : lenient)
        VDFUZZ_CHECK(IsScalar(static_cast<std::uint32_t>(c)));
    if (wellFormed) {
        VDFUZZ_CHECK(strict == lenient);
        std::string again;
        VDFUZZ_CHECK(vd::EncodeUtf8Strict(strict, again));
        VDFUZZ_CHECK(again == bytes);
    } else {
        VDFUZZ_CHECK(lenient.find(L'\xFFFD') != std::wstring::npos);
    }
    std::string encoded;
    VDFUZZ_CHECK(vd::EncodeUtf8Strict(lenient, encoded));
    VDFUZZ_CHECK(encoded.size() <= 3 * bytes.size());

    // The same bytes as UTF-32 values: encodable exactly when every value is a scalar value.
    std::wstring wide;
    bool scalars = true;
    for (std::size_t i = 0; i + 4 <= size; i += 4) {
        std::uint32_t c = 0;
        for (int k = 0; k < 4; ++k)
            c |= static_cast<std::uint32_t>(data[i + k]) << (8 * k);
        wide.push_back(static_cast<wchar_t>(c));
        scalars = scalars && IsScalar(c);
    }
    std::string out;
    const bool encodable = vd::EncodeUtf8Strict(wide, out);
    VDFUZZ_CHECK(encodable == scalars);
    if (encodable) {
        std::wstring back;
        VDFUZZ_CHECK(vd::DecodeUtf8Strict(out, back));
        VDFUZZ_CHECK(back == wide);
    }
    return 0;
}
