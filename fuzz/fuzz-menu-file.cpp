// Fuzzes the menu file reader with file text: any bytes give a menu bar (the built-in menus where the text gives
// none) whose command items all name commands of the table, and anything taken from the built-in menus is told.
#include "FuzzSupport.h"

#include "commands/MenuDefinition.h"

#include <wx/log.h>

#include <cstdint>
#include <functional>
#include <string>

namespace {

void CheckEntries(const std::vector<MenuEntry>& entries, const CommandObjectMap& table)
{
    for (const MenuEntry& e : entries) {
        if (e.kind == MenuEntry::kCommand) {
            VDFUZZ_CHECK(table.count(e.idName) == 1);
            VDFUZZ_CHECK(e.commandId != 0);
            VDFUZZ_CHECK(e.itemKind == MenuEntry::kNormal || e.imageNumber == 0);
        }
        VDFUZZ_CHECK(e.kind == MenuEntry::kSubmenu || e.children.empty());
        CheckEntries(e.children, table);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    vdfuzz::InitToolkit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const wxLogNull quiet;
    static const CommandObjectMap table = korta_util::CommandObjectsFromTable();
    const std::string text(reinterpret_cast<const char*>(data), size);
    const MenuBarDefinition bar = korta_util::ReadMenuBarDefinition(text, table, 0, "MenuConfig.xml");
    VDFUZZ_CHECK(!bar.menus.empty());
    VDFUZZ_CHECK(bar.result >= 0 && bar.result <= 2);
    VDFUZZ_CHECK(bar.defaultMenusUsed.empty() || !bar.notices.empty());
    CheckEntries(bar.menus, table);
    return 0;
}
