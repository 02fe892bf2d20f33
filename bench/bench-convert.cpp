// Converts a file between two table encodings in 64 KiB pieces with kept converters, the way the
// readers stream a large file, and prints the throughput and peak memory.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <vector>

#include <unicode/ucnv.h>

#include "foundation/encoding/EncodingTable.h"
#include "foundation/encoding/UnicodeConverter.h"

namespace {

// Piece size: large enough that per-call costs vanish, small enough that the buffers stay in cache.
constexpr std::size_t kPiece = 64 * 1024;
// More bytes than any encoding of the table takes for one character: a piece this long that gives
// no character is a failed conversion, not a character still being read.
constexpr int kMaxPendingBytes = 16;

unsigned ParseEncoding(const char* text)
{
    char* end = nullptr;
    long id = std::strtol(text, &end, 10);
    if (end && *end == 0)
        return static_cast<unsigned>(id);
    return GetEncodingIdFromCommonName(wxString::FromUTF8(text));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::cerr << "usage: bench-convert FROM TO INPUT OUTPUT (encodings by common name or id)\n";
        return 2;
    }
    unsigned from = ParseEncoding(argv[1]);
    unsigned to = ParseEncoding(argv[2]);
    if (from == ENC_NONE || to == ENC_NONE) {
        std::cerr << "unknown encoding\n";
        return 2;
    }
    std::ifstream in(argv[3], std::ios::binary);
    std::ofstream out(argv[4], std::ios::binary);
    if (!in || !out) {
        std::cerr << "cannot open the files\n";
        return 2;
    }
    std::vector<char> bytes(kPiece);
    std::vector<wchar_t> wide(kPiece + 8);
    std::vector<char> encoded(kPiece * 4 + 64);
    UConverter* decoder = nullptr;
    UConverter* encoder = nullptr;
    std::size_t total = 0;
    auto start = std::chrono::steady_clock::now();
    while (in) {
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        auto got = static_cast<int>(in.gcount());
        if (got <= 0)
            break;
        total += static_cast<std::size_t>(got);
        int chars = vdUnicodeConverter::vdMultiByteToWideCharConv(from, 0, bytes.data(), got, wide.data(),
                                                                  static_cast<int>(wide.size()), &decoder);
        if (chars == 0) {
            if (got > kMaxPendingBytes) {
                std::cerr << "conversion failed\n";
                return 1;
            }
            continue; // a short last piece that only starts a character
        }
        int written = vdUnicodeConverter::vdWideCharToMultiByteConv(to, 0, wide.data(), chars, encoded.data(),
                                                                    static_cast<int>(encoded.size()), nullptr,
                                                                    nullptr, false, &encoder);
        if (written == 0) {
            std::cerr << "conversion failed\n";
            return 1;
        }
        out.write(encoded.data(), written);
    }
    vdUnicodeConverter::CloseConverter(&decoder);
    vdUnicodeConverter::CloseConverter(&encoder);
    out.close();
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("bytes %zu seconds %.3f MB/s %.1f peak_rss_kb %ld\n", total, seconds,
                static_cast<double>(total) / 1e6 / seconds, usage.ru_maxrss);
    return 0;
}
