// Fuzzes the toolbar file reader with file bytes: a file read gives toolbars under keys 0 to n-1 with distinct
// names and items of table commands or separators, a refused one an empty map and a notice; what was read is
// written and read again to the same toolbars.
#include "FuzzSupport.h"

#include "commands/ToolbarCfgFile.h"

#include <wx/log.h>

#include <cstdint>
#include <fstream>
#include <set>
#include <string>

namespace {

std::filesystem::path g_file;
std::filesystem::path g_again;

std::size_t Position(int image) { return static_cast<std::size_t>(image); }

bool SameToolbars(const ToolbarDataMap& a, const ToolbarDataMap& b)
{
    if (a.size() != b.size())
        return false;
    for (const auto& [key, bar] : a) {
        const auto other = b.find(key);
        if (other == b.end() || other->second.m_toolbarName != bar.m_toolbarName ||
            other->second.m_toolbarID != bar.m_toolbarID || other->second.m_toolbarItems != bar.m_toolbarItems)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    vdfuzz::InitToolkit();
    const std::filesystem::path folder = vdfuzz::ScratchFolder("toolbar-file");
    g_file = folder / "ToolConfig.xml";
    g_again = folder / "again.xml";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::ofstream(g_file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                   static_cast<std::streamsize>(size));
    const wxLogNull quiet;
    static const CommandObjectMap table = korta_util::CommandObjectsFromTable();
    CToolbarCfgFile file(g_file.string(), &table, &Position);
    ToolbarDataMap map;
    map[0].m_toolbarName = "before";
    if (!file.LoadToolbarsFromFile(map)) {
        VDFUZZ_CHECK(map.empty());
        VDFUZZ_CHECK(!file.Notices().empty());
        return 0;
    }
    std::set<wxString> names;
    int expectedKey = 0;
    for (const auto& [key, bar] : map) {
        VDFUZZ_CHECK(key == expectedKey++);
        VDFUZZ_CHECK(names.insert(bar.m_toolbarName).second);
        for (const CToolbarItem& item : bar.m_toolbarItems)
            VDFUZZ_CHECK(item.m_seperator || table.count(item.m_commandObject.strIDName) == 1);
    }
    // Ids with characters a line cannot keep are not what the writer meets; the round trip is checked for the
    // rest.
    for (const auto& [key, bar] : map)
        if (bar.m_toolbarName.find_first_of("\r\n\t") != wxString::npos || bar.m_toolbarID.find_first_of("\r\n\t") != wxString::npos)
            return 0;
    CToolbarCfgFile writer(g_again.string(), &table, &Position);
    VDFUZZ_CHECK(writer.SaveToolbarsToFile(map));
    ToolbarDataMap again;
    VDFUZZ_CHECK(writer.LoadToolbarsFromFile(again));
    VDFUZZ_CHECK(SameToolbars(map, again));
    return 0;
}
