// Fuzzes the SSH readers: fingerprints of key-scan output and the host of a clone command, whose host
// never keeps a user name, a port or a path.
#include "FuzzSupport.h"

#include "foundation/text/StringList.h"
#include "git/SshHosts.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    vdfuzz::InitToolkit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::wstring text = vdfuzz::TextOf(std::string(reinterpret_cast<const char*>(data), size)).ToStdWstring();
    const std::wstring prints = vdgit::GetFingerprint(text);
    VDFUZZ_CHECK(prints.empty() || prints.front() != L' ');

    // Each line one argument, as a caller's argument vector; no SSH configuration is read.
    CStringListW args{L"clone"};
    for (const std::wstring& line : vdfuzz::WideLinesOf(data, size))
        args.push_back(line);
    std::wstring original;
    const std::wstring host = vdgit::GetGitCloneSSHHost(L"", args, nullptr, &original);
    VDFUZZ_CHECK(host.find_first_of(L":/@") == std::wstring::npos);
    VDFUZZ_CHECK(host.empty() || host == original);
    return 0;
}
