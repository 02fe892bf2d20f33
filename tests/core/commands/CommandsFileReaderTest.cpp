// commands.xml over the command maps: the written file gives the table's keys, the user's labels and keys win, and
// a missing, damaged, foreign or unknown-naming file still gives keys, with a notice.
#include "commands/CommandsFileReader.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "commands/CommandsXMLWriter.h"
#include "support/TempDir.h"

using namespace korta_util;

namespace {

constexpr const char* kVersion = "21.00.0.18";
constexpr int kCtrl = 2, kShift = 4;

struct Maps {
    CommandObjectMap menu = CommandObjectsFromTable();
    CommandObject Menu(const char* name) const { return StringToCommandObject(menu.at(name)); }
};

std::string Item(const char* name, const char* keys, const char* customLabel = nullptr)
{
    std::string item = std::string("  <CommandItem Name=\"") + name + "\" ShortcutKey=\"" + keys + "\"";
    if (customLabel)
        item += std::string(" CustomLabel=\"") + customLabel + "\"";
    return item + "/>\n";
}

std::string File(const std::string& items, const char* version = kVersion)
{
    return std::string("<?xml version=\"1.0\"?>\n<COMMANDS version=\"") + version + "\">\n" + items + "</COMMANDS>\n";
}

// The accelerators of one command id, in list order.
std::vector<AccelKey> For(const CommandsFileLoad& load, int id)
{
    std::vector<AccelKey> keys;
    for (const AccelKey& k : load.accelerators)
        if (k.command == id)
            keys.push_back(k);
    return keys;
}

bool Told(const CommandsFileLoad& load, const char* words)
{
    return std::any_of(load.notices.begin(), load.notices.end(), [&](const wxString& n) { return n.Contains(words); });
}

TEST(CommandsFileReader, WrittenFileGivesTheTableKeys)
{
    vdtest::TempDir dir;
    const wxString path = (dir / "commands.xml").string();
    ASSERT_TRUE(vdxCommandsXMLWriter::WriteXMLFromStructs(kVersion, path));
    Maps maps;
    const CommandsFileLoad load = LoadCommandsXML(path, 0, kVersion, maps.menu);
    EXPECT_TRUE(load.read);
    EXPECT_FALSE(load.damaged);
    EXPECT_TRUE(load.notices.empty()) << load.notices.front();
    EXPECT_EQ(For(load, 30001), (std::vector<AccelKey>{{kCtrl, 'L', 30001}}));
    EXPECT_EQ(For(load, 30038), (std::vector<AccelKey>{{kCtrl | kShift, 'L', 30038}}));
    // Every command with a key in the first scheme, once each.
    std::size_t withKeys = 0;
    for (const auto& [name, text] : maps.menu) {
        std::list<AccelKey> one;
        AddShortCutToAccelList(0, one, StringToCommandObject(text).strShortcutKey, 1);
        withKeys += one.size();
    }
    EXPECT_EQ(load.accelerators.size(), withKeys);
    EXPECT_EQ(maps.Menu("ID_VIEW_DIFFERENCES").strCustomLabel, "Just &Differences");
}

TEST(CommandsFileReader, UserLabelsAndKeysWin)
{
    vdtest::TempDir dir;
    Maps maps;
    // An earlier load set a label that this file no longer carries.
    CommandObject find = maps.Menu("ID_EDIT_FIND");
    find.strCustomLabel = "Old";
    maps.menu["ID_EDIT_FIND"] = CommandObjectToString(find);
    const std::string items = Item("ID_FILE_OPEN_FIRST", "Ctrl+Shift+K::::Cmd+K", "Fetch &amp;Left") +
                              Item("ID_EDIT_FIND", "F9::::") + Item("ID_FILE_OPEN_SECOND", "", "Right &amp;One") +
                              Item("ID_FILE_OPEN_THIRD", "F9::::");
    const wxString path = dir.write("commands.xml", File(items)).string();
    const CommandsFileLoad load = LoadCommandsXML(path, 0, kVersion, maps.menu);
    EXPECT_TRUE(load.notices.empty());
    EXPECT_EQ(maps.Menu("ID_FILE_OPEN_FIRST").strCustomLabel, "Fetch &Left");
    EXPECT_EQ(maps.Menu("ID_FILE_OPEN_FIRST").strShortcutKey, "Ctrl+Shift+K::::Cmd+K");
    EXPECT_EQ(maps.Menu("ID_EDIT_FIND").strCustomLabel, "");
    EXPECT_EQ(maps.Menu("ID_FILE_OPEN_SECOND").strCustomLabel, "Right &One");
    EXPECT_EQ(For(load, 30001), (std::vector<AccelKey>{{kCtrl | kShift, 'K', 30001}}));
    EXPECT_TRUE(For(load, 30002).empty());
    // The same key for two commands: both stay, in file order.
    ASSERT_EQ(load.accelerators.size(), 3u);
    EXPECT_EQ(std::next(load.accelerators.begin())->command, 30021);
    EXPECT_EQ(load.accelerators.back().command, 30003);
    EXPECT_EQ(load.accelerators.back().keyCode, WXK_F9);
    // In the fifth scheme only the first item has a key.
    Maps fifth;
    const CommandsFileLoad mac = LoadCommandsXML(path, 4, kVersion, fifth.menu);
    EXPECT_EQ(mac.accelerators, (std::list<AccelKey>{{kCtrl, 'K', 30001}}));
}

TEST(CommandsFileReader, BadFilesStillGiveKeysAndSaySo)
{
    vdtest::TempDir dir;
    const std::string good = Item("ID_FILE_OPEN_FIRST", "F9::::") + Item("ID_FILE_OPEN_SECOND", "F10::::");
    const std::string whole = File(good);
    const struct {
        const char* name;
        const char* file;    // null: no file at all
        std::string bytes;
        const char* notice;
        bool damaged;
        int openFirstKey;    // the key ID_FILE_OPEN_FIRST ends up with
        int openSecondKey;
    } cases[] = {
        {"missing", nullptr, "", "is missing", true, 'L', 'O'},
        {"not XML", "c1.xml", "this is no markup at all", "could not be read", true, 'L', 'O'},
        {"empty", "c2.xml", "", "could not be read", true, 'L', 'O'},
        // Cut inside the second item: the first item's key is read, the second command keeps the table's.
        {"truncated", "c3.xml", whole.substr(0, whole.find("ID_FILE_OPEN_SECOND") - 10), "is damaged", true, WXK_F9, 'O'},
        {"another version", "c4.xml", File(good, "9.0.0.28"), "another version", false, WXK_F9, WXK_F10},
        {"unknown command", "c5.xml", File(Item("ID_NO_SUCH_COMMAND", "F11::::") + good), "ID_NO_SUCH_COMMAND", false,
         WXK_F9, WXK_F10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const wxString path = c.file ? wxString(dir.write(c.file, c.bytes).string()) : wxString((dir / "none.xml").string());
        Maps maps;
        const CommandsFileLoad load = LoadCommandsXML(path, 0, kVersion, maps.menu);
        EXPECT_TRUE(Told(load, c.notice)) << (load.notices.empty() ? wxString("no notice") : load.notices.front());
        EXPECT_EQ(load.damaged, c.damaged);
        const std::vector<AccelKey> first = For(load, 30001);
        const std::vector<AccelKey> second = For(load, 30002);
        ASSERT_EQ(first.size(), 1u);
        ASSERT_EQ(second.size(), 1u);
        EXPECT_EQ(first.front().keyCode, c.openFirstKey);
        EXPECT_EQ(second.front().keyCode, c.openSecondKey);
        EXPECT_TRUE(For(load, 0).empty());
    }
}

} // namespace
