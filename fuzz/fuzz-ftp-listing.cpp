// Fuzzes FTP listing lines in every server syntax: no read or write outside the line or the record, a name
// always terminated within its field, bytes past the line limit never change the verdict, and a name the
// mirror check lets through never leads out of the mirror's folder.
#include "FuzzSupport.h"

#include "net/FtpListingParser.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr int kServerTypes = 16;
constexpr std::size_t kLineLimit = 510;

bool SameEntry(const korta::FTPDirEntry& a, const korta::FTPDirEntry& b)
{
    return std::strcmp(a.fileName, b.fileName) == 0 && a.fileSize == b.fileSize && a.day == b.day &&
           a.month == b.month && a.year == b.year && a.hour == b.hour && a.minute == b.minute &&
           a.second == b.second && a.permissions == b.permissions && a.isDir == b.isDir && a.isLink == b.isLink;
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
    const auto type = static_cast<korta::ServerType>(in.ConsumeIntegralInRange(0, kServerTypes - 1));
    const bool filter = in.ConsumeBool();
    const int nameIndex = in.ConsumeIntegralInRange(-1, 12);
    const int sizeIndex = in.ConsumeIntegralInRange(-1, 12);
    const std::string text = in.ConsumeRemainingBytesAsString();

    korta::FTPListingState state;
    const fs::path base = "/mirror/base";
    std::size_t from = 0;
    for (bool first = true; from <= text.size(); first = false) {
        std::size_t end = text.find('\n', from);
        if (end == std::string::npos)
            end = text.size();
        // Each line in a buffer of its own exact size, so a read past its end is caught.
        const std::string line = text.substr(from, end - from);
        const std::size_t length = std::strlen(line.c_str());
        std::unique_ptr<char[]> exact(new char[length + 1]);
        std::memcpy(exact.get(), line.c_str(), length + 1);
        from = end + 1;

        korta::FTPListingState cutState = state;
        korta::FTPDirEntry di, cut;
        const bool entry =
            korta::ParseLine(state, filter, first, type, nameIndex, sizeIndex, -1, true, &di, exact.get());
        VDFUZZ_CHECK(std::memchr(di.fileName, '\0', sizeof di.fileName) != nullptr);
        VDFUZZ_CHECK(!di.hp || type == korta::ServerTypeHP3000MPE);

        const std::string head = std::string(exact.get()).substr(0, kLineLimit);
        const bool cutEntry =
            korta::ParseLine(cutState, filter, first, type, nameIndex, sizeIndex, -1, true, &cut, head.c_str());
        VDFUZZ_CHECK(entry == cutEntry && SameEntry(di, cut));

        if (korta::IsSafeMirrorName(di.fileName)) {
            const fs::path rel = (base / di.fileName).lexically_normal().lexically_relative(base);
            VDFUZZ_CHECK(!rel.empty() && *rel.begin() != ".." && rel.parent_path().empty());
        }
    }
    return 0;
}
