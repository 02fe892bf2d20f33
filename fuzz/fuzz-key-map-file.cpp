// Fuzzes reading the user's key-mapping file and saving key changes into it: any bytes read as some
// entries, and a key added and saved reads back after the entries that were there, and taken off again
// leaves them as they were, so a foreign or damaged file never loses or changes the user's other keys.
#include "FuzzSupport.h"

#include "commands/KeyMapEntries.h"

#include <wx/log.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

fs::path g_file;

std::vector<wxString> Read()
{
    std::vector<wxString> entries;
    korta_util::ReadKeyEntries(g_file.string(), entries);
    return entries;
}

korta_util::KeyEntry Added()
{
    return {"Fuzz Key", "vdFuzzKey", "Ctrl+Shift+F11::::", "A key the fuzzer adds", "Fuzz", korta_util::kKeyEntryAdded};
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    vdfuzz::InitToolkit();
    g_file = vdfuzz::ScratchFolder("key-map-file") / "commands.xml";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::ofstream(g_file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    const wxLogNull quiet;
    const std::vector<wxString> before = Read();

    std::vector<wxString> entries = before;
    entries.push_back(korta_util::JoinKeyEntry(Added()));
    VDFUZZ_CHECK(korta_util::SaveKeyEntries(g_file.string(), entries, "1.0", false));
    korta_util::KeyEntry settled = Added();
    settled.operation.clear();
    std::vector<wxString> expected = before;
    expected.push_back(korta_util::JoinKeyEntry(settled));
    VDFUZZ_CHECK(entries == expected);
    const std::vector<wxString> saved = Read();
    // A file that did not parse whole is written anew with the entries read up to its damage.
    VDFUZZ_CHECK(saved == expected);

    korta_util::KeyEntry removed = settled;
    removed.operation = korta_util::kKeyEntryRemoved;
    entries.back() = korta_util::JoinKeyEntry(removed);
    VDFUZZ_CHECK(korta_util::SaveKeyEntries(g_file.string(), entries, "1.0", false));
    VDFUZZ_CHECK(entries == before);
    VDFUZZ_CHECK(Read() == before);
    return 0;
}
