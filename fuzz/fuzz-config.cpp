// Fuzzes the settings store reading its two INI files: any bytes load, and what the store writes back
// reads in again as the same files (no setting lost or changed by a second round).
#include "FuzzSupport.h"

#include "config/Config.h"

#include <wx/log.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

fs::path g_home;
fs::path g_tmp;
fs::path g_mainFile;
fs::path g_volatileFile;

void Put(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string Get(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Leaves the user folder empty and the temporary root without the run folders of earlier rounds.
void Clear()
{
    for (const fs::path& folder : {g_mainFile.parent_path(), g_tmp})
        for (const auto& entry : fs::directory_iterator(folder))
            fs::remove_all(entry.path());
}

// One store's life over the files as they are; returns the two files it leaves behind.
std::pair<std::string, std::string> Round()
{
    vdConfig::Instance();
    vdConfig::Cleanup();
    return {Get(g_mainFile), Get(g_volatileFile)};
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    vdfuzz::InitToolkit();
    const fs::path scratch = vdfuzz::ScratchFolder("config");
    g_home = scratch / "home";
    g_tmp = scratch / "tmp";
    fs::create_directories(g_home);
    fs::create_directories(g_tmp);
    ::setenv("HOME", g_home.c_str(), 1);
    ::setenv("TMPDIR", g_tmp.c_str(), 1);
    ::unsetenv("VDXROOT");
    vdConfig::SetupPaths("", "");
    const fs::path folder = g_home / ".korta" / "vdx";
    g_mainFile = folder / "vdx.conf";
    g_volatileFile = folder / "vdx.conf_vol";
    if (!fs::is_directory(folder))
        vdfuzz::Fail("the store made no user folder");
    return 0;
}

// The main file's bytes, then optionally a zero byte and the volatile file's; without the zero byte
// both files get the same bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t zero = input.find('\0');
    Clear();
    Put(g_mainFile, input.substr(0, zero));
    Put(g_volatileFile, zero == std::string::npos ? input : input.substr(zero + 1));
    const wxLogNull quiet; // a malformed line is reported to the log, which would drown the fuzzer's output
    const auto first = Round();
    const auto second = Round();
    VDFUZZ_CHECK(first.first == second.first);
    VDFUZZ_CHECK(first.second == second.second);
    return 0;
}
