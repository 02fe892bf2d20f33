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
    std::uintmax_t written = 0;
    const std::string inside = fs::canonical(folder).string() + "/";
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        VDFUZZ_CHECK(!entry.is_symlink());
        VDFUZZ_CHECK(fs::canonical(entry.path()).string().rfind(inside, 0) == 0);
        if (entry.is_regular_file())
            written += entry.file_size();
    }
    VDFUZZ_CHECK(written <= vd::doc::kMaxUnpackedBytes);
    return 0;
}
