// Fuzzes extracting zip archives through the archive side's reader: any bytes either extract or are refused, an
// encrypted member is tried with a fixed password, and whatever is written stays inside the unpack folder, holds
// no link and keeps to the size limit.
#include "FuzzSupport.h"

#include <filesystem>
#include <fstream>

#include "archives/UnzipZip.h"

namespace {
std::filesystem::path g_root;
constexpr ExtractionLimits kLimits{4, 1 << 20};
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    vdfuzz::InitToolkit();
    g_root = vdfuzz::ScratchFolder("zip-members");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    namespace fs = std::filesystem;
    const fs::path archive = g_root / "in.zip";
    std::ofstream(archive, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    const fs::path folder = g_root / "out";
    fs::remove_all(folder);
    fs::create_directories(folder);
    CUnzipZip zip(1, false);
    zip.SetLimits(kLimits);
    wxString into(folder.string());
    zip.Unzip("password", wxString(archive.string()).wc_str(), &into, 0, wxString());
    zip.CloseUnzip();
    vdfuzz::CheckUnpacked(folder, size * kLimits.expansion + kLimits.freeBytes);
    return 0;
}
