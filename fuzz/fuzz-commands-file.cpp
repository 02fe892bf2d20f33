// Fuzzes the commands file reader with file bytes: any bytes give accelerators only for commands of the table,
// the maps keep their commands and stay alike, and a file that is not read whole keeps the table's keys.
#include "FuzzSupport.h"

#include "commands/CommandsFileReader.h"

#include <wx/log.h>

#include <cstdint>
#include <fstream>
#include <set>
#include <string>

namespace {

std::filesystem::path g_file;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    vdfuzz::InitToolkit();
    g_file = vdfuzz::ScratchFolder("commands-file") / "commands.xml";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::ofstream(g_file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                   static_cast<std::streamsize>(size));
    const wxLogNull quiet;
    static const CommandObjectMap table = korta_util::CommandObjectsFromTable();
    CommandObjectMap menu = table, tool = table;
    const CommandsFileLoad load = korta_util::LoadCommandsXML(g_file.string(), 0, "21.00.0.18", menu, tool);
    VDFUZZ_CHECK(menu == tool);
    VDFUZZ_CHECK(menu.size() == table.size());
    std::set<int> ids;
    for (const auto& [name, text] : menu) {
        VDFUZZ_CHECK(table.count(name) == 1);
        ids.insert(korta_util::CommandNumber(korta_util::StringToCommandObject(text)));
    }
    for (const AccelKey& key : load.accelerators)
        VDFUZZ_CHECK(ids.count(key.command) == 1 && (key.flags || key.keyCode));
    VDFUZZ_CHECK(load.read || load.damaged);
    VDFUZZ_CHECK(!load.damaged || !load.notices.empty());
    return 0;
}
