// The menus carry the command table's keys as the keys the user presses: the keypad's plus and minus too.
#include <gtest/gtest.h>
#include <wx/frame.h>

#include <memory>

#include "commands/CommandIds.h"
#include "commands/CommandTable.h"
#include "commands/CommandObject.h"
#include "commands/MenuConfigFile.h"
#include "commands/MenuDefinition.h"
#include "commands/ui/MenuBarBuilder.h"

namespace {

TEST(MenuKeys, KeypadKeysOfTheTableAreTheToolkitsKeypadKeys)
{
    struct Row {
        int id;
        int key;
    };
    // Each command is paired with the keypad code, which differs from the code of the plain '+' or
    // '-' character.
    const Row rows[] = {{ID_FONT_PLUS, WXK_NUMPAD_ADD}, {ID_FONT_MINUS, WXK_NUMPAD_SUBTRACT}};
    const MenuBarDefinition definition =
        korta_util::ReadMenuBarDefinition(korta_util::DefaultMenuConfigText().ToStdString(wxConvUTF8),
                                          korta_util::CommandObjectsFromTable(), kKeysGnome, "MenuConfig.xml");
    // The bar is never given to a frame, so the pointer here frees it.
    std::unique_ptr<wxMenuBar> menus(CreateMenuBarFromDefinition(definition));
    for (const Row& row : rows) {
        wxMenuItem* item = menus->FindItem(row.id);
        ASSERT_NE(item, nullptr) << row.id;
        // GetAccel hands over a new entry that the caller must delete, or null when the label
        // holds no key; hence the owning pointer and the check before use.
        std::unique_ptr<wxAcceleratorEntry> accel(item->GetAccel());
        ASSERT_NE(accel, nullptr) << item->GetItemLabel();
        EXPECT_EQ(accel->GetKeyCode(), row.key) << item->GetItemLabel();
        // Compared for equality, so Ctrl together with another modifier fails too.
        EXPECT_EQ(accel->GetFlags(), wxACCEL_CTRL) << item->GetItemLabel();
    }
}

} // namespace
