// Fuzzes unpacking a zip archive: any bytes either unpack or are refused, and whatever is written stays inside the
// folder and within the size limit.
#include "FuzzSupport.h"

#include <filesystem>

#include <wx/mstream.h>

#include "table/ZipXml.h"

namespace {
std::filesystem::path g_root;
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    vdfuzz::InitToolkit();
    g_root = vdfuzz::ScratchFolder("zip-unpack");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    namespace fs = std::filesystem;
    const fs::path folder = g_root / "out";
    fs::remove_all(folder);
    fs::create_directories(folder);
    wxMemoryInputStream in(data, size);
    vd::doc::UnpackZip(in, wxString(folder.string()));
    vdfuzz::CheckUnpacked(folder, vd::doc::kMaxUnpackedBytes);
    return 0;
}
