// Differential fuzzing of the settings store's INI document against the toolkit's INI object: the same
// bytes read by both, then the same reads, writes and deletes; any difference in an answer, the tree or
// the saved text is a finding.
#include "FuzzSupport.h"

#include "IniDifferential.h"

#include <wx/log.h>

#include <cstdio>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    vdfuzz::InitToolkit();
    return 0;
}

// Two length bytes (little-endian) give the text's length; the text; then the ops.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const std::size_t length = std::min<std::size_t>(data[0] | (data[1] << 8), size - 2);
    const std::string text(reinterpret_cast<const char*>(data) + 2, length);
    const std::string_view ops(reinterpret_cast<const char*>(data) + 2 + length, size - 2 - length);
    const wxLogNull quiet; // both readers report malformed lines to the log
    const std::string difference = vdtest::IniDifference(text, vdtest::IniOpsFromBytes(ops));
    if (!difference.empty())
        std::fprintf(stderr, "difference: %s\n", difference.c_str());
    VDFUZZ_CHECK(difference.empty());
    return 0;
}
