// commands.xml over the command maps: the written file gives the table's keys, the user's labels and keys win, and
// a missing, damaged, foreign or unknown-naming file still gives keys, with a notice.
#include "commands/CommandsFileReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "commands/CommandsXMLWriter.h"
#include "commands/RecoveringXml.h"
#include "foundation/text/XmlNodeHelpers.h"
#include "support/TestDirs.h"
#include "support/TempDir.h"

using namespace korta_util;

namespace {

// Writes small commands files into a temporary directory, loads them over a map made from the
// built-in table, and checks what comes back: the accelerator list, the notices, the damage flag,
// and the labels and keys left in the map. LoadCommandsXML changes the map it is given, so a test
// that loads more than one file builds a new Maps for each load. The last test holds
// ReadCommandsText against a plain walk over the whole libxml2 tree of the same bytes, which
// serves as the expected result.
constexpr const char* kVersion = "21.00.0.18";
constexpr int kCtrl = 2, kShift = 4;

// The map holds each command in its text form and Menu decodes a copy, so a changed CommandObject
// takes effect only once it is encoded and stored back. A name that is not in the table throws
// from at().
struct Maps {
    CommandObjectMap menu = CommandObjectsFromTable();
    CommandObject Menu(const char* name) const { return StringToCommandObject(menu.at(name)); }
};

// The arguments go into the markup as they are, so a caller escapes them itself, as in "Fetch
// &amp;Left". A null customLabel leaves the attribute out altogether, which is not the same input
// as an empty one.
std::string Item(const char* name, const char* keys, const char* customLabel = nullptr)
{
    std::string item = std::string("  <CommandItem Name=\"") + name + "\" ShortcutKey=\"" + keys + "\"";
    if (customLabel)
        item += std::string(" CustomLabel=\"") + customLabel + "\"";
    return item + "/>\n";
}

// The version defaults to the one the tests load with, so a notice about another version comes up
// only where a test passes a different one.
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

// Looks for a part of a notice, with case, so the tests pin the telling words and not the whole
// sentence.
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
    // Scheme 0 is the first field of a composite key. The version is the one just written, so the
    // load has no reason for a notice.
    const CommandsFileLoad load = LoadCommandsXML(path, 0, kVersion, maps.menu);
    EXPECT_TRUE(load.read);
    EXPECT_FALSE(load.damaged);
    // The streamed front() is evaluated only when the check fails, which is when the list has an
    // element.
    EXPECT_TRUE(load.notices.empty()) << load.notices.front();
    EXPECT_EQ(For(load, 30001), (std::vector<AccelKey>{{kCtrl, 'L', 30001}}));
    EXPECT_EQ(For(load, 30038), (std::vector<AccelKey>{{kCtrl | kShift, 'L', 30038}}));
    // Every command with a key in the first scheme, once each.
    std::size_t withKeys = 0;
    // The expected number is worked out from the map and not written down, so it follows the
    // table. The command id 1 is a filler, since only the length of the list is used.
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
    // The stale label makes the check on ID_EDIT_FIND mean something: its item below has no
    // CustomLabel, and the load must clear the label and not leave "Old" standing.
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
    // The table has a key for this command, as the next test shows, but the item's empty
    // ShortcutKey takes it away.
    EXPECT_TRUE(For(load, 30002).empty());
    // The same key for two commands: both stay, in file order.
    ASSERT_EQ(load.accelerators.size(), 3u);
    EXPECT_EQ(std::next(load.accelerators.begin())->command, 30021);
    EXPECT_EQ(load.accelerators.back().command, 30003);
    EXPECT_EQ(load.accelerators.back().keyCode, WXK_F9);
    // In the fifth scheme only the first item has a key.
    Maps fifth;
    // Scheme 4 takes the fifth field: "Ctrl+Shift+K::::Cmd+K" splits into Ctrl+Shift+K, three
    // empty fields and Cmd+K, while "F9::::" ends in an empty one. Cmd is expected as the Ctrl
    // modifier.
    const CommandsFileLoad mac = LoadCommandsXML(path, 4, kVersion, fifth.menu);
    EXPECT_EQ(mac.accelerators, (std::list<AccelKey>{{kCtrl, 'K', 30001}}));
}

TEST(CommandsFileReader, BadFilesStillGiveKeysAndSaySo)
{
    vdtest::TempDir dir;
    const std::string good = Item("ID_FILE_OPEN_FIRST", "F9::::") + Item("ID_FILE_OPEN_SECOND", "F10::::");
    // Basis of the truncated case. Going back 10 characters from the second item's name ends the
    // text after "CommandI", in the middle of the tag name, so no part of that item's attributes
    // is left to read.
    const std::string whole = File(good);
    const struct {
        const char* name;
        const char* file;    // null: no file at all
        std::string bytes;
        const char* notice;
        bool damaged;
        int openFirstKey;    // the key ID_FILE_OPEN_FIRST ends up with
        // 'L' and 'O' are the table's keys for the two commands and F9 and F10 the file's, so the
        // pair tells for each command which source won.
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
        // The name none.xml is not among those written in this directory, so the path leads to no
        // file.
        const wxString path = c.file ? wxString(dir.write(c.file, c.bytes).string()) : wxString((dir / "none.xml").string());
        Maps maps;
        const CommandsFileLoad load = LoadCommandsXML(path, 0, kVersion, maps.menu);
        EXPECT_TRUE(Told(load, c.notice)) << (load.notices.empty() ? wxString("no notice") : load.notices.front());
        EXPECT_EQ(load.damaged, c.damaged);
        const std::vector<AccelKey> first = For(load, 30001);
        const std::vector<AccelKey> second = For(load, 30002);
        // Exactly one key each: a key from the file and the table's fallback must not both be
        // listed. It also guards the front() calls below.
        ASSERT_EQ(first.size(), 1u);
        ASSERT_EQ(second.size(), 1u);
        EXPECT_EQ(first.front().keyCode, c.openFirstKey);
        EXPECT_EQ(second.front().keyCode, c.openSecondKey);
        // A name that no command has must not slip into the list as an accelerator for id 0.
        EXPECT_TRUE(For(load, 0).empty());
    }
}

// The file as a whole tree read it, element by element under the root: what the reader must give for any bytes.
CommandsFileContents ReadAsWholeTree(const std::string& bytes)
{
    CommandsFileContents contents;
    contents.exists = true;
    // Recovery mode can return a tree even for broken input, so being well formed is reported
    // apart from having a tree.
    const XmlDocPtr doc = ReadXmlRecovering(bytes, contents.wellFormed);
    xmlNode* root = doc ? xmlDocGetRootElement(doc.get()) : nullptr;
    // Without a root there is nothing to read: read keeps its default and the text counts as not
    // well formed, whatever the parser said.
    if (!root) {
        contents.wellFormed = false;
        return contents;
    }
    const auto attribute = [](xmlNode* node, const char* name) { return wxString(KORTA_xmlGetProp(node, name, false)); };
    contents.read = true;
    contents.rootName = wxString::FromUTF8(reinterpret_cast<const char*>(root->name));
    contents.version = attribute(root, "version");
    // Takes the root's direct children alone, so an element nested in an item adds no entry. Text,
    // comments, CDATA and processing instructions fail the type test. The element's name is not
    // looked at, so any child element counts as an item.
    for (xmlNode* node = root->children; node; node = node->next)
        if (node->type == XML_ELEMENT_NODE)
            contents.items.push_back({attribute(node, "Name"), attribute(node, "Label"), attribute(node, "ShortcutKey"),
                                      attribute(node, "CustomLabel"), attribute(node, "Description"),
                                      attribute(node, "Group")});
    return contents;
}

void ExpectAsWholeTree(const std::string& bytes)
{
    const CommandsFileContents expected = ReadAsWholeTree(bytes);
    const CommandsFileContents read = ReadCommandsText(bytes);
    EXPECT_EQ(read.exists, expected.exists);
    EXPECT_EQ(read.read, expected.read);
    EXPECT_EQ(read.wellFormed, expected.wellFormed);
    EXPECT_EQ(read.rootName, expected.rootName);
    EXPECT_EQ(read.version, expected.version);
    // Equal sizes are needed before expected.items is indexed below. A failed assertion leaves
    // just this function, so the caller goes on with its next case.
    ASSERT_EQ(read.items.size(), expected.items.size());
    for (std::size_t i = 0; i < read.items.size(); ++i) {
        SCOPED_TRACE(i);
        const CommandsFileItem& a = read.items[i];
        const CommandsFileItem& b = expected.items[i];
        EXPECT_EQ(a.name, b.name);
        EXPECT_EQ(a.label, b.label);
        EXPECT_EQ(a.shortcutKey, b.shortcutKey);
        EXPECT_EQ(a.customLabel, b.customLabel);
        EXPECT_EQ(a.description, b.description);
        EXPECT_EQ(a.group, b.group);
    }
}

TEST(CommandsFileReader, ReadsWhatAWholeTreeOfTheBytesHolds)
{
    const std::string written = vdxCommandsXMLWriter::BuiltInText(kVersion);
    const std::string two = Item("ID_FILE_OPEN_FIRST", "F9::::", "First") + Item("ID_FILE_OPEN_SECOND", "F10::::");
    // 300 open elements exceed libxml2's usual limit of 256. ID_A stands before them as a direct
    // child of the root, while ID_DEEP lies inside the nest.
    std::string deep = "<COMMANDS version=\"1\">" + Item("ID_A", "F1");
    for (int i = 0; i < 300; ++i)
        deep += "<n>";
    deep += Item("ID_DEEP", "F2");
    // Three things a reader could miss by looking at start tags alone: an entity used in attribute
    // values, an entity whose replacement is an element, and an attribute that has its value from
    // the declaration.
    const std::string dtd = "<?xml version=\"1.0\"?>\n<!DOCTYPE COMMANDS [\n"
                            "<!ENTITY key \"Ctrl+K\">\n<!ENTITY item '<CommandItem Name=\"ID_FROM_ENTITY\"/>'>\n"
                            "<!ATTLIST CommandItem Group CDATA \"Defaulted\">\n]>\n";
    const struct {
        const char* name;
        // A std::string, since the bytes may hold zeros: the UTF-16 case gives its length of 10
        // because a plain literal would end at the first zero.
        std::string bytes;
    } cases[] = {
        {"the written file", written},
        {"truncated in an item", written.substr(0, written.size() / 2)},
        {"truncated in a value", File(two).substr(0, File(two).find("F10") + 1)},
        {"no markup", "this is no markup at all"},
        {"empty", ""},
        {"a root alone", "<COMMANDS version=\"7\"/>"},
        {"a root never closed", "<COMMANDS version=\"7\">" + two},
        {"text, comments and sections between items",
         File("text <!-- a comment -->" + Item("ID_A", "F1") + "<![CDATA[<CommandItem Name=\"ID_NOT\"/>]]>" +
              "<?pi data?>" + Item("ID_B", "F2"))},
        {"items with children", File("<CommandItem Name=\"ID_A\"><CommandItem Name=\"ID_INNER\"/>text</CommandItem>" +
                                     Item("ID_B", "F2"))},
        {"mismatched end tags", File("<CommandItem Name=\"ID_A\"><x></y></CommandItem>" + Item("ID_B", "F2"))},
        // A start tag the parser cannot end is taken back by the parser itself, with no end of it told.
        {"an item's start tag left open", File("<CommandItem Name=\"ID_A\"Label=\"x\"/>" + Item("ID_B", "F2"))},
        {"a start tag left open within an item",
         File("<CommandItem Name=\"ID_A\"><x a=\"1\"b=\"2\"/></CommandItem>" + Item("ID_B", "F2"))},
        {"the root's start tag left open", "<COMMANDS version=\"1\"x=\"2\">" + two + "</COMMANDS>"},
        {"nested past the parser's depth", deep},
        {"duplicate and namespaced attributes",
         File("<CommandItem Name=\"ID_A\" Name=\"ID_B\"/><CommandItem xmlns:k=\"urn:k\" k:Name=\"ID_C\" Label=\"L\"/>")},
        {"character and entity references", File("<CommandItem Name=\"ID_&amp;&#65;&#x42;\" Label=\"a&lt;b\"/>")},
        {"entities and defaults of a document type",
         dtd + "<COMMANDS version=\"&key;\">&item;<CommandItem Name=\"ID_A\" ShortcutKey=\"&key;\"/>&item;</COMMANDS>"},
        {"an undeclared entity", File("<CommandItem Name=\"&nope;\"/>" + Item("ID_B", "F2"))},
        {"another root after the first", File(two) + "<COMMANDS version=\"2\">" + Item("ID_C", "F3") + "</COMMANDS>"},
        {"another root name", "<KEYS version=\"3\">" + two + "</KEYS>"},
        {"UTF-16 with its mark", std::string("\xff\xfe<\0C\0/\0>\0", 10)},
        {"bytes that are no UTF-8", File("<CommandItem Name=\"ID_\xe9\xff\"/>" + Item("ID_B", "F2"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectAsWholeTree(c.bytes);
    }
    // And the fuzzer's seeds of the file.
    std::size_t seeds = 0;
    for (const auto& seed : std::filesystem::directory_iterator(std::filesystem::path(vdtest::SourceDir()) /
                                                                 "fuzz/corpus/commands-file")) {
        SCOPED_TRACE(seed.path().filename().string());
        std::ifstream in(seed.path(), std::ios::binary);
        // The empty braces make the end-of-stream iterator, so the string takes the file's bytes
        // up to its end.
        ExpectAsWholeTree({std::istreambuf_iterator<char>(in), {}});
        ++seeds;
    }
    // With an empty seed directory the loop above would pass without comparing anything.
    EXPECT_GT(seeds, 0u);
    // The cases say something only while the whole tree still finds these.
    EXPECT_GT(ReadAsWholeTree(written).items.size(), 300u);
    // No item here writes a Group, so the value can come only from the ATTLIST default.
    EXPECT_EQ(ReadAsWholeTree(dtd + "<COMMANDS>&item;<CommandItem Name=\"ID_A\"/></COMMANDS>").items.at(0).group,
              "Defaulted");
}

} // namespace
