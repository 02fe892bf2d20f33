// What every fuzz target shares: the toolkit's base library set up once, and reading fuzz bytes as text.
#include "FuzzSupport.h"

#include "foundation/encoding/Utf8Codec.h"

#include <wx/debug.h>
#include <wx/init.h>

#include <cstdio>
#include <cstdlib>
#include <system_error>
#include <vector>

namespace vdfuzz {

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

std::filesystem::path ScratchFolder(const std::string& name)
{
    namespace fs = std::filesystem;
    static std::vector<fs::path> made;
    const fs::path root = fs::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
    std::string pattern = (root / ("vdfuzz-" + name + "-XXXXXX")).string();
    if (!::mkdtemp(pattern.data()))
        Fail("no scratch folder");
    if (made.empty())
        std::atexit([] {
            std::error_code ignored;
            for (const fs::path& folder : made)
                fs::remove_all(folder, ignored);
        });
    made.emplace_back(pattern);
    return made.back();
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
    lines.push_back(text.substr(start));
    return lines;
}

void Fail(const char* what)
{
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

} // namespace vdfuzz
