// Fuzzes remote paths and the names a server sends: splitting into fixed buffers never overruns them,
// and a remote file's place in the local mirror never leads out of the mirror's base folder.
#include "FuzzSupport.h"

#include "foundation/paths/RemotePath.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <filesystem>
#include <memory>

namespace {

namespace fs = std::filesystem;

fs::path g_base;

bool Inside(const fs::path& base, const fs::path& path)
{
    const fs::path rel = path.lexically_normal().lexically_relative(base.lexically_normal());
    return !rel.empty() && *rel.begin() != ".." && !rel.is_absolute();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    vdfuzz::InitToolkit();
    g_base = vdfuzz::ScratchFolder("mirror") / "base";
    fs::create_directories(g_base);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    const bool fromServer = in.ConsumeBool();
    const bool folder = in.ConsumeBool();
    const int driveRoom = in.ConsumeIntegralInRange(0, 64);
    const int pathRoom = in.ConsumeIntegralInRange(0, 256);
    const wxString relative = vdfuzz::TextOf(in.ConsumeRandomLengthString(64));
    const wxString remote = vdfuzz::TextOf(in.ConsumeRemainingBytesAsString());
    const std::wstring wide = remote.ToStdWstring();

    std::unique_ptr<wchar_t[]> drive(new wchar_t[static_cast<std::size_t>(driveRoom)]);
    std::unique_ptr<wchar_t[]> path(new wchar_t[static_cast<std::size_t>(pathRoom)]);
    korta_util::KORTA_FTPSplitPath(wide.c_str(), drive.get(), driveRoom, path.get(), pathRoom);

    bool unc = false;
    korta_util::IsFTPFile(wide.c_str(), &unc);
    korta_util::IsFTPServerOnlyPath(remote);
    int updated = 0, root = 0;
    korta_util::GetFTPParent(wide.c_str(), updated, root);
    wxString dragged;
    unsigned char mode = 0;
    korta_util::IsFTPStringDaD(wide.c_str(), dragged, mode);
    wxString cleaned = remote;
    korta_util::RemoveFTPTrashFromPath(cleaned);

    wxString local = g_base.string();
    korta_util::UpdateFTPPath(wide.c_str(), &local, relative, fromServer, folder, "/");
    if (!local.empty())
        VDFUZZ_CHECK(Inside(g_base, fs::path(local.utf8_string())));
    // Folders made for the mirror stay inside its base; the next input starts from an empty one.
    for (const auto& entry : fs::directory_iterator(g_base.parent_path()))
        VDFUZZ_CHECK(entry.path() == g_base);
    fs::remove_all(g_base);
    fs::create_directories(g_base);
    return 0;
}
