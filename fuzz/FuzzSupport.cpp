// What every fuzz target shares: the toolkit's base library set up once, and reading fuzz bytes as text.
#include "FuzzSupport.h"

#include "config/Config.h"
#include "foundation/encoding/Utf8Codec.h"

#include <sanitizer/common_interface_defs.h>
#include <wx/debug.h>
#include <wx/init.h>

#include <cstdio>
#include <cstdlib>
#include <system_error>
#include <vector>

namespace vdfuzz {

// Prepares the process a fuzz target runs in and gives targets text and property checks. Each
// scratch folder made is recorded in one shared list, which normal exit, a sanitizer's death
// callback and a failed check all use to delete the folders. The settings store gets its home from
// such a folder. Failed checks, including toolkit assertions once the handler is set, end in one
// function that prints, cleans up and aborts.
void InitToolkit()
{
    static wxInitializer init;
    if (!init.IsOk())
        Fail("the toolkit's base library did not initialise");
    // A failed toolkit assertion is a finding: in the program it stops the user with a dialog.
    wxSetAssertHandler([](const wxString& file, int line, const wxString& func, const wxString& cond,
                          const wxString& msg) {
        std::fprintf(stderr, "toolkit assertion at %s:%d in %s: %s %s\n", file.utf8_str().data(), line,
                     func.utf8_str().data(), cond.utf8_str().data(), msg.utf8_str().data());
        Fail("toolkit assertion");
    });
}

namespace {

std::vector<std::filesystem::path> g_scratch;

void RemoveScratch()
{
    // Errors go into a code nobody reads, so one folder that cannot be deleted neither throws nor
    // keeps the rest. A second run is harmless, as a missing folder is no error.
    std::error_code ignored;
    for (const std::filesystem::path& folder : g_scratch)
        std::filesystem::remove_all(folder, ignored);
}

} // namespace

std::filesystem::path ScratchFolder(const std::string& name)
{
    namespace fs = std::filesystem;
    std::vector<fs::path>& made = g_scratch;
    const fs::path root = fs::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
    std::string pattern = (root / ("vdfuzz-" + name + "-XXXXXX")).string();
    // mkdtemp replaces the six X in place, so from here the pattern holds the real path.
    if (!::mkdtemp(pattern.data()))
        Fail("no scratch folder");
    // The list is empty only before the first folder, so the handlers are registered once.
    if (made.empty()) {
        std::atexit(RemoveScratch);
        __sanitizer_set_death_callback(RemoveScratch); // a sanitizer report ends the process without them
    }
    made.emplace_back(pattern);
    return made.back();
}

void InitSettingsStore(const std::string& name)
{
    const std::filesystem::path scratch = ScratchFolder(name);
    const std::filesystem::path home = scratch / "home", tmp = scratch / "tmp";
    std::filesystem::create_directories(home);
    std::filesystem::create_directories(tmp);
    ::setenv("HOME", home.c_str(), 1);
    ::setenv("TMPDIR", tmp.c_str(), 1);
    ::unsetenv("VDXROOT");
    vdConfig::SetupPaths("", "");
    vdConfig::Instance();
}

wxString TextOf(const std::string& bytes)
{
    return wxString(vd::DecodeUtf8Lenient(bytes.data(), bytes.size()));
}

std::vector<std::wstring> WideLinesOf(const std::uint8_t* data, std::size_t size)
{
    const std::wstring text = vd::DecodeUtf8Lenient(reinterpret_cast<const char*>(data), size);
    std::vector<std::wstring> lines;
    std::size_t start = 0;
    for (std::size_t nl; (nl = text.find(L'\n', start)) != std::wstring::npos; start = nl + 1)
        lines.push_back(text.substr(start, nl - start));
    // Text without a newline still gives one line: "a\nb\n" gives "a", "b" and "", and empty input
    // gives a single "".
    lines.push_back(text.substr(start));
    return lines;
}

void CheckUnpacked(const std::filesystem::path& folder, std::uintmax_t maxBytes)
{
    namespace fs = std::filesystem;
    std::uintmax_t written = 0;
    // The closing slash keeps a sibling out: for /tmp/out, the path /tmp/out2/x does not match
    // "/tmp/out/".
    const std::string inside = fs::canonical(folder).string() + "/";
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // Tested before canonical, which would resolve the link and hide it.
        VDFUZZ_CHECK(!entry.is_symlink());
        VDFUZZ_CHECK(fs::canonical(entry.path()).string().rfind(inside, 0) == 0);
        if (entry.is_regular_file())
            written += entry.file_size();
    }
    VDFUZZ_CHECK(written <= maxBytes);
}

void Fail(const char* what)
{
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    RemoveScratch(); // abort skips the exit handlers, and a long run breaks many inputs
    std::abort();
}

} // namespace vdfuzz
