// Fuzzes the reading of git's branch lines for the branch combos: every name is one git could take back (no
// blanks, no control characters, no leading '-'), no more names than lines, the current branch is among them,
// and the names read again as plain branch lines give themselves.
#include "FuzzSupport.h"

#include "text/GitCommitEntries.h"

#include <algorithm>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    vdfuzz::InitToolkit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::wstring> lines = vdfuzz::WideLinesOf(data, size);
    const std::wstring before = L"\x1f before";
    std::wstring active = before;
    const std::vector<std::wstring> names = vd::BranchNames(lines, active);
    VDFUZZ_CHECK(names.size() <= lines.size());
    for (const std::wstring& name : names) {
        VDFUZZ_CHECK(!name.empty() && name[0] != L'-');
        VDFUZZ_CHECK(std::none_of(name.begin(), name.end(), [](wchar_t c) { return c <= L' ' || c == 0x7f; }));
    }
    VDFUZZ_CHECK(active == before || std::find(names.begin(), names.end(), active) != names.end());

    std::vector<std::wstring> again;
    for (const std::wstring& name : names)
        again.push_back(L"  " + name);
    std::wstring none = before;
    VDFUZZ_CHECK(vd::BranchNames(again, none) == names);
    VDFUZZ_CHECK(none == before);
    return 0;
}
