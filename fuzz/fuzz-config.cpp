// Fuzzes the settings store reading its two INI files: any bytes load, and what the store writes back
// reads in again as the same files (no setting lost or changed by a second round). The store is made over
// the files' texts, which it reads and writes exactly as it does the files on disk, so an input costs no
// file system work.
#include "FuzzSupport.h"

#include "config/Config.h"

#include <wx/log.h>

#include <string>
#include <utility>

namespace {

std::pair<std::string, std::string> Round(const std::string& mainText, const std::string& volatileText)
{
    return vdConfig::FromTexts(mainText, volatileText)->SavedTexts();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    vdfuzz::InitToolkit();
    return 0;
}

// The main file's bytes, then optionally a zero byte and the volatile file's; without the zero byte
// both files get the same bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t zero = input.find('\0');
    const wxLogNull quiet; // a malformed line is reported to the log, which would drown the fuzzer's output
    const auto first = Round(input.substr(0, zero), zero == std::string::npos ? input : input.substr(zero + 1));
    const auto second = Round(first.first, first.second);
    VDFUZZ_CHECK(first.first == second.first);
    VDFUZZ_CHECK(first.second == second.second);
    return 0;
}
