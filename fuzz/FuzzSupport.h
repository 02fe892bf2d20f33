// What every fuzz target shares: the toolkit's base library set up once, and reading fuzz bytes as text.
#pragma once

#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace vdfuzz {

// Initialises the toolkit's base library once per process and makes its failed assertions findings;
// call from LLVMFuzzerInitialize.
void InitToolkit();

// A fresh folder of this process for files a target writes, in memory where the system has a memory file
// system (files synced to disk would slow a round down many times); removed when the process ends, also
// on a finding.
std::filesystem::path ScratchFolder(const std::string& name);

// Points HOME and TMPDIR at a fresh scratch folder and opens the settings store there once, so that targets
// reading settings pay the store's start-up once per process rather than once per input.
void InitSettingsStore(const std::string& name);

// The bytes as UTF-8 text, malformed sequences replaced, so that any input reaches the parser as text.
wxString TextOf(const std::string& bytes);

// The bytes as UTF-8 text cut at every "\n", the piece after the last one included.
std::vector<std::wstring> WideLinesOf(const std::uint8_t* data, std::size_t size);

// Aborts with the message, so the fuzzer records the input that broke a property of the parser.
[[noreturn]] void Fail(const char* what);

// Checks what an unpacking left in `folder`: no link, nothing outside it, and at most `maxBytes` in its files.
void CheckUnpacked(const std::filesystem::path& folder, std::uintmax_t maxBytes);

} // namespace vdfuzz

// Checks a property every input must keep; a broken one is a finding like a crash.

#define VDFUZZ_CHECK(cond)                                                                                   \
    do {                                                                                                     \
        if (!(cond))                                                                                         \
            ::vdfuzz::Fail(#cond);                                                                           \
    } while (0)
