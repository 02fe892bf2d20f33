// Fuzzes the reading of git's NUL-separated status output and the status codes condensed from it: any
// bytes split into entries, and every code and kind stays within what git's letters allow.
#include "FuzzSupport.h"

#include "git/GitStatusCode.h"
#include "git/GitStatusOutput.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The toolkit is set up once here, before the first input, and not again for each one.
    vdfuzz::InitToolkit();
    return 0;
}

namespace {

// Lists every kind GitStatus may answer with; a new kind must be added here too, or inputs that
// reach it fail the check.
bool IsKind(int kind)
{
    return kind == GIT_STATUS_OTHER || kind == GIT_STATUS_UNCHANGED || kind == GIT_STATUS_MODIFIED ||
           kind == GIT_STATUS_CONFLICT || kind == GIT_STATUS_ADDED || kind == GIT_STATUS_DELETED ||
           kind == GIT_STATUS_IGNORED;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const CStringListW lines = vdgit::ParseStatusOutput(bytes);
    std::size_t pieces = 0;
    // Counts one piece per NUL, plus a last one that has no NUL after it: "a\0b" gives 2, "a\0"
    // gives 1 and no bytes give 0.
    for (std::size_t at = 0; at < bytes.size(); at = bytes.find('\0', at) == std::string::npos
                                                          ? bytes.size()
                                                          : bytes.find('\0', at) + 1)
        ++pieces;
    VDFUZZ_CHECK(lines.size() <= pieces);

    tagStatusCode whole;
    std::wstring none;
    vdgit::getsc(whole, lines, none, false, true);
    VDFUZZ_CHECK(whole.cRepStatus == ' ' || whole.cRepStatus == 'U');
    VDFUZZ_CHECK(IsKind(vdgit::GitStatus(whole, true)));
    for (const std::wstring& line : lines) {
        // An entry is two status letters, a space and the path, so " M a" is the shortest with a
        // path; substr(3) would throw on fewer than three characters.
        if (line.size() < 4)
            continue;
        // The call may rewrite this text, so a copy is kept to compare lengths.
        std::wstring left = line.substr(3);
        const std::wstring asked = left;
        tagStatusCode sc;
        vdgit::getsc(sc, lines, left, true, false);
        VDFUZZ_CHECK(left.size() == asked.size());
        VDFUZZ_CHECK(sc.cRepStatus == 0);
        VDFUZZ_CHECK(IsKind(vdgit::GitStatus(sc, false)));
    }
    return 0;
}
