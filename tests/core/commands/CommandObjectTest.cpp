// The shared command record: its text form both ways and the maps filled from the command table.
#include "commands/CommandObject.h"

#include <gtest/gtest.h>

#include "commands/CommandTable.h"

using namespace korta_util;

namespace {

TEST(CommandObject, TextFormBothWays)
{
    const CommandObject open("Open First", "ID_FILE_OPEN_FIRST", "30001", "Ctrl+L:Ctrl+L:Ctrl+L:Ctrl+L:Cmd+L", "::::",
                             "Normal", "Open first file in compare frame", "File", "30001", "");
    EXPECT_EQ(CommandObjectToString(open), "Open First|ID_FILE_OPEN_FIRST|30001|Ctrl+L:Ctrl+L:Ctrl+L:Ctrl+L:Cmd+L|"
                                           "::::|Normal|Open first file in compare frame|File|30001|");
    EXPECT_EQ(StringToCommandObject(CommandObjectToString(open)), open);

    CommandObject full = open;
    full.strCustomLabel = "My &Open";
    EXPECT_EQ(StringToCommandObject(CommandObjectToString(full)), full);

    // Fewer pieces leave the remaining members empty; empty pieces between bars stay empty members.
    const CommandObject shortOne = StringToCommandObject("Label||30002");
    EXPECT_EQ(shortOne.strLabel, "Label");
    EXPECT_EQ(shortOne.strIDName, "");
    EXPECT_EQ(shortOne.strID, "30002");
    EXPECT_EQ(shortOne.strCustomLabel, "");
    EXPECT_EQ(CommandNumber(shortOne), 30002);
    EXPECT_EQ(CommandNumber(CommandObject{}), 0);
    // Pieces past the last member are left out, not joined to it; an empty text gives an empty record.
    EXPECT_EQ(StringToCommandObject("a|b|c|d|e|f|g|h|i|j|extra|more").strCustomLabel, "j");
    EXPECT_EQ(StringToCommandObject("a|b|c|d|e|f|g|h|i|").strCustomLabel, "");
    EXPECT_EQ(StringToCommandObject(""), CommandObject{});
}

TEST(CommandObject, MapHoldsEveryTableRowByName)
{
    const CommandObjectMap map = CommandObjectsFromTable();
    std::size_t rows = 0;
    for (const Commands* row = GetCommandIdLookupTable(); row->strIDString; ++row)
        ++rows;
    EXPECT_EQ(map.size(), rows);
    ASSERT_TRUE(map.count("ID_FILE_OPEN_FIRST"));
    const CommandObject open = StringToCommandObject(map.at("ID_FILE_OPEN_FIRST"));
    EXPECT_EQ(open.strID, "30001");
    EXPECT_EQ(open.strShortcutKey, "Ctrl+L:Ctrl+L:Ctrl+L:Ctrl+L:Cmd+L");
    EXPECT_EQ(open.strCommandGroup, "File");
    ASSERT_TRUE(map.count("ID_VIEW_DIFFERENCES"));
    EXPECT_FALSE(StringToCommandObject(map.at("ID_VIEW_DIFFERENCES")).strCustomLabel.empty());
    for (const auto& [name, text] : map)
        EXPECT_EQ(StringToCommandObject(text).strIDName, name);
}

} // namespace
