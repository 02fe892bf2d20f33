// Fuzzes extracting tar-family archives: any bytes as a tar, a tar.gz and a tar.bz2 either extract or are
// refused, and whatever is written stays inside the unpack folder, holds no link and keeps to the size limit.
#include "FuzzSupport.h"

#include <filesystem>
#include <fstream>

#include "archives/TarUntar.h"

namespace {
std::filesystem::path g_root;
// A small limit, so an input that expands far is refused quickly.
constexpr ExtractionLimits kLimits{4, 1 << 20};
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    vdfuzz::InitToolkit();
    g_root = vdfuzz::ScratchFolder("tar-unpack");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    namespace fs = std::filesystem;
    for (const char* name : {"in.tar", "in.tar.gz", "in.tar.bz2"}) {
        const fs::path archive = g_root / name;
        std::ofstream(archive, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        const fs::path folder = g_root / "out";
        fs::remove_all(folder);
        fs::create_directories(folder);
        vdxTarUntar tar(1, false);
        tar.SetLimits(kLimits);
        wxString all;
        tar.UnPackTo(wxString(archive.string()), all, wxString(folder.string()).wc_str(), 0, wxString());
        vdfuzz::CheckUnpacked(folder, size * kLimits.expansion + kLimits.freeBytes + size);
    }
    return 0;
}
