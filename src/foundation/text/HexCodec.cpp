// Hex text form of texts and UUID generation.
#include "foundation/text/HexCodec.h"

#include <cstdint>
#include <fstream>
#include <random>
#include <sys/stat.h>

#include "foundation/text/FindStringBytes.h"
#include "foundation/encoding/Utf8Codec.h"

namespace korta {
namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";
// The kernel hands out a fresh random UUID on every read of this file.
constexpr const char* kKernelUuidSource = "/proc/sys/kernel/random/uuid";

int HexValue(wchar_t c)
{
    const int value = korta_util::TcharToHex(c);
    return value < 0 ? 0 : value; // any other character decodes as 0, without error
}

std::wstring Upper(const std::string& ascii)
{
    std::wstring out;
    out.reserve(ascii.size());
    for (char c : ascii)
        out.push_back((c >= 'a' && c <= 'z') ? static_cast<wchar_t>(c - 'a' + 'A') : static_cast<wchar_t>(static_cast<unsigned char>(c)));
    return out;
}

} // namespace

std::wstring ToHexString(const std::wstring& text)
{
    std::string bytes;
    if (!vd::EncodeUtf8Strict(text, bytes))
        bytes.clear();
    std::wstring out;
    out.reserve(bytes.size() * 2);
    for (unsigned char b : bytes) {
        if (b == 0)
            break;
        out.push_back(static_cast<wchar_t>(kHexDigits[b >> 4]));
        out.push_back(static_cast<wchar_t>(kHexDigits[b & 0x0F]));
    }
    return out;
}

namespace {

// Characters above 7-bit ASCII count as non-digits, hence 0.
int DigitValue(wchar_t c)
{
    return HexValue(static_cast<std::uint32_t>(c) > 0x7F ? L'_' : c);
}

int DigitValue(char c)
{
    return HexValue(static_cast<unsigned char>(c) > 0x7F ? L'_' : static_cast<wchar_t>(c));
}

template <typename Text>
std::wstring DecodeHex(const Text& hex)
{
    std::string bytes;
    bytes.reserve(hex.size() / 2);
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<char>((DigitValue(hex[i]) << 4) | DigitValue(hex[i + 1])));
    const std::size_t nul = bytes.find('\0');
    if (nul != std::string::npos)
        bytes.resize(nul);
    std::wstring text;
    if (!vd::DecodeUtf8Strict(bytes, text))
        return {};
    return text;
}

} // namespace

std::wstring FromHexString(const std::wstring& hex)
{
    return DecodeHex(hex);
}

std::wstring FromHexAscii(std::string_view hex)
{
    return DecodeHex(hex);
}

namespace detail {

std::wstring RandomUUID()
{
    thread_local std::mt19937_64 engine{[] {
        std::random_device rd;
        std::seed_seq seq{rd(), rd(), rd(), rd(), rd(), rd(), rd(), rd()};
        return std::mt19937_64(seq);
    }()};
    std::uint8_t b[16];
    for (int i = 0; i < 16; i += 8) {
        const std::uint64_t v = engine();
        for (int k = 0; k < 8; ++k)
            b[i + k] = static_cast<std::uint8_t>(v >> (8 * k));
    }
    b[6] = static_cast<std::uint8_t>((b[6] & 0x0F) | 0x40); // version 4
    b[8] = static_cast<std::uint8_t>((b[8] & 0x3F) | 0x80); // RFC 4122 variant
    std::wstring out;
    out.reserve(36);
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            out.push_back(L'-');
        out.push_back(static_cast<wchar_t>(kHexDigits[b[i] >> 4]));
        out.push_back(static_cast<wchar_t>(kHexDigits[b[i] & 0x0F]));
    }
    return out;
}

std::wstring GenerateUUIDFrom(const char* sourcePath)
{
    std::string line;
    struct stat st {};
    if (sourcePath && ::stat(sourcePath, &st) == 0) {
        std::ifstream in(sourcePath);
        if (in)
            std::getline(in, line);
    }
    // Ids of sessions, registered threads and temporary folders must never collide on "".
    if (line.empty())
        return RandomUUID();
    return Upper(line);
}

} // namespace detail

std::wstring GenerateUUID()
{
    return detail::GenerateUUIDFrom(kKernelUuidSource);
}

} // namespace korta

namespace korta_util {

wxString ToHexString(const wxString& str)
{
    return wxString(korta::ToHexString(str.ToStdWstring()));
}

wxString FromHexString(const wxString& hex)
{
    return wxString(korta::FromHexString(hex.ToStdWstring()));
}

} // namespace korta_util
