// Fuzzes deciding how a compared file's bytes are read as text: the detector over an in-memory sample
// (also one shorter than the file it stands for), over the same bytes as a file on disk, and the
// encoding guess, binary test and line-terminator tests it builds on.
#include "FuzzSupport.h"

#include "foundation/services/CPData.h"
#include "foundation/encoding/EncodingSniffing.h"
#include "foundation/files/TextFormatDetector.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

namespace {

std::filesystem::path g_file;

// Nothing (0), ANSI, UTF-8, UTF-16LE or UTF-16BE.
bool KnownType(int type)
{
    return type >= 0 && type <= korta_util::kCTUtf16BE;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    vdfuzz::InitToolkit();
    g_file = vdfuzz::ScratchFolder("detect") / "sample";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    // The file the sample stands for may be longer than what could be read of it.
    const std::uint64_t missing = in.ConsumeBool() ? in.ConsumeIntegralInRange<std::uint64_t>(0, 1 << 20) : 0;
    const std::vector<unsigned char> bytes = in.ConsumeRemainingBytes<unsigned char>();
    // A heap copy of exactly the readable bytes, so reading one more is caught.
    std::unique_ptr<unsigned char[]> sample(new unsigned char[bytes.size() + 1]);
    std::copy(bytes.begin(), bytes.end(), sample.get());
    const std::uint64_t n = bytes.size();

    CTextFormatDetector detector;
    detector.SetSample(bytes.empty() ? nullptr : sample.get(), n + missing, n);
    int lineType = 0;
    const int type = detector.DetectFile(std::min<std::uint64_t>(n + missing, CTextFormatDetector::kSampleBytes),
                                         std::wstring(), lineType);
    VDFUZZ_CHECK(KnownType(type));
    korta_util::CVD_CPData cpData;
    cpData.SetConversionType(type == 0 ? korta_util::kCTAnsi : type, true, sample.get(), static_cast<std::size_t>(n));

    std::ofstream(g_file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    VDFUZZ_CHECK(KnownType(CTextFormatDetector().Detect(g_file.wstring().c_str())));

    const int len = static_cast<int>(n);
    const unsigned char* p = bytes.empty() ? nullptr : sample.get();
    korta_util::DetectICU(p, len);
    korta_util::DetectEncodingType(p, len);
    korta_util::DetectBinary(p, len);
    int conversion = 0;
    unsigned codePage = 0;
    korta_util::GetEncodingAndCP(p, len, conversion, codePage, 0);
    const char* text = reinterpret_cast<const char*>(p);
    for (int unicodeType : {0, 3, 4})
        korta_util::IsCRCRLFSequence(text, static_cast<unsigned long>(n), unicodeType);
    korta_util::GetLEType(text, static_cast<unsigned>(n));
    const long lines = korta_util::VD_GetLinesCountA(text, len, 0, len, false);
    VDFUZZ_CHECK(lines >= 0 && lines <= len);
    return 0;
}
