// The key-mapping and menu files at start-up: written on a first start, the user's key mapping kept later, and
// both written anew when broken, of another program version or of another file number; a settled home left as it is.
#include <gtest/gtest.h>

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/AppPathRoutines.h"
#include "app/CommandLineRun.h"
#include "app/DefinitionFiles.h"
#include "app/StartCommandTables.h"
#include "commands/CommandTable.h"
#include "commands/MenuDefinition.h"
#include "foundation/files/UserFolders.h"
#include "support/ConfigHome.h"
#include "support/FileSizeLimit.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace vdtest {
namespace {

namespace fs = std::filesystem;

// The tests run CheckDefinitionFiles on the key-mapping and menu files of a ConfigHome and compare
// the files on disk, the stored numbers, the returned notices and the parsed contents handed out
// through its optional pointers. Each test calls InitCommandStrings and lets one check write the
// built-in files, whose text later steps edit and put back. The read-ahead tests derive from this
// fixture and hold a check fed by DefinitionFilesAhead against one that reads in place, both
// boiled down to a CheckOutcome.
class DefinitionFiles : public ConfigHome {
protected:
    // The path is asked for on every call and not stored, so it follows the user folder in force
    // at that moment; the test that moves HOME depends on this.
    fs::path CommandsFile() const { return korta_util::GetCommandsXmlPath().ToStdString(); }
    fs::path MenusFile() const { return korta_util::GetMenuConfigXmlPath().ToStdString(); }
};

// The attribute of the first element below the root whose Name is name, "" when there is none.
std::string AttributeOf(const fs::path& file, const std::string& name, const char* attribute)
{
    // A file that is missing or not well-formed gives a null document and so "", which makes the
    // caller's comparison fail instead of crashing the test. XML_PARSE_NONET keeps libxml2 from
    // fetching anything over the network.
    xmlDoc* doc = xmlReadFile(file.c_str(), nullptr, XML_PARSE_NONET);
    if (!doc)
        return {};
    std::string found;
    // Only direct children of the root are looked at, and the search ends at the first non-empty
    // value. An element with the right Name but an empty or absent attribute therefore does not
    // stop it.
    for (xmlNode* n = xmlDocGetRootElement(doc)->children; n && found.empty(); n = n->next) {
        // The line breaks between elements are text nodes in libxml2's tree and carry no
        // attributes.
        if (n->type != XML_ELEMENT_NODE)
            continue;
        // xmlGetProp returns a copy that the caller owns, or null without the attribute, so key is
        // freed on every pass and value once it has been copied into found.
        xmlChar* key = xmlGetProp(n, reinterpret_cast<const xmlChar*>("Name"));
        if (key && name == reinterpret_cast<const char*>(key)) {
            xmlChar* value = xmlGetProp(n, reinterpret_cast<const xmlChar*>(attribute));
            found = value ? reinterpret_cast<const char*>(value) : "";
            xmlFree(value);
        }
        xmlFree(key);
    }
    xmlFreeDoc(doc);
    return found;
}

TEST_F(DefinitionFiles, AFirstStartWritesBothFilesFromTheProgram)
{
    InitCommandStrings();
    CheckDefinitionFiles(Config());
    // Two separate marks decide later whether a file is kept: the file number stored in the
    // configuration, checked here, and the program version written in the file itself, checked
    // next.
    EXPECT_EQ(Config().CommandsVersion(), kCommandsFileVersion);
    EXPECT_EQ(Config().MenuVersion(), kMenuFileVersion);
    ASSERT_TRUE(CheckXMLStatus(CommandsFile().string())) << "the key mapping carries the program's version";
    EXPECT_EQ(AttributeOf(CommandsFile(), "ID_FILE_OPEN_FIRST", "ID"), "30001");
    EXPECT_EQ(AttributeOf(CommandsFile(), "ID_FILE_OPEN_FIRST", "ShortcutKey"), "Ctrl+L:Ctrl+L:Ctrl+L:Ctrl+L:Cmd+L");
    // libxml2 resolves the entity, so the label reads "E&xit" here while the raw bytes below hold
    // "E&amp;xit".
    EXPECT_EQ(AttributeOf(CommandsFile(), "ID_FILE_EXIT", "Label"), "E&xit");
    // Nothing but ASCII on disk: the "&" is an entity.
    const std::string bytes = readBytes(CommandsFile());
    EXPECT_NE(bytes.find("encoding=\"ASCII\""), std::string::npos);
    EXPECT_NE(bytes.find("E&amp;xit"), std::string::npos);
    // Every row of the table is one element, in table order.
    std::size_t rows = 0;
    // The table has no count; a row whose strIDString is null ends it.
    for (const Commands* row = GetCommandIdLookupTable(); row->strIDString; ++row)
        ++rows;
    std::size_t elements = 0;
    // Searching on from at + 1 steps past the match just counted. A closing tag would begin with
    // "</" and so is not counted.
    for (std::size_t at = bytes.find("<CommandItem"); at != std::string::npos; at = bytes.find("<CommandItem", at + 1))
        ++elements;
    EXPECT_EQ(elements, rows);

    const std::string menus = readBytes(MenusFile());
    // rfind with position 0 can match only at the very start, so this is a starts-with test that
    // does not scan the rest of the text.
    EXPECT_EQ(menus.rfind(std::string("<?xml version=\"1.0\"?>\n<VDX_MENU_TOOL version=\"") + kVdxVersion + "\">\n", 0), 0u)
        << "the built-in menus carry the program's version, so the start-up check keeps them";
    EXPECT_NE(menus.find("\n<CommandItem IDName =\"ID_SESSION_NEW_SESSION_TEXT_MODE\" />\n"), std::string::npos);
    // Parsed only to prove that the text is well-formed; libxml2 takes the length as an int, hence
    // the cast.
    xmlDoc* doc = xmlReadMemory(menus.data(), static_cast<int>(menus.size()), nullptr, nullptr, XML_PARSE_NONET);
    ASSERT_NE(doc, nullptr) << "the menu definition is well-formed XML";
    xmlFreeDoc(doc);
}

TEST_F(DefinitionFiles, TheKeyMappingIsKeptUntilItIsBrokenOrOfAnotherVersion)
{
    InitCommandStrings();
    CheckDefinitionFiles(Config());
    std::string changed = readBytes(CommandsFile());
    const std::string stock = "Ctrl+L:Ctrl+L:Ctrl+L:Ctrl+L:Cmd+L";
    // The value has five fields split by colons; the new one fills the first and leaves four
    // empty. The first match must belong to ID_FILE_OPEN_FIRST, which the later AttributeOf check
    // confirms. Were the stock text not found, replace would throw std::out_of_range and fail the
    // test.
    changed.replace(changed.find(stock), stock.size(), "Ctrl+Q::::");
    TempDir scratch;
    const auto write = [&](const std::string& text) {
        // The check has already written the target, and copy_file reports an error for an existing
        // file unless overwrite_existing is given.
        fs::copy_file(scratch.write("f", text), CommandsFile(), fs::copy_options::overwrite_existing);
    };
    write(changed);
    // A menu file of the program's version stays, the user's edits with it.
    TempDir other;
    std::string menus = readBytes(MenusFile());
    // 18 is the length of "ID_FILE_OPEN_FIRST"; the new name is just as long, so the file changes
    // in content but not in size.
    menus.replace(menus.find("ID_FILE_OPEN_FIRST"), 18, "ID_FILE_OPEN_THIRD");
    fs::copy_file(other.write("default", menus), MenusFile(), fs::copy_options::overwrite_existing);
    CommandsFileContents kept;
    EXPECT_TRUE(CheckDefinitionFiles(Config(), &kept).empty());
    EXPECT_EQ(AttributeOf(CommandsFile(), "ID_FILE_OPEN_FIRST", "ShortcutKey"), "Ctrl+Q::::") << "the user's key kept";
    EXPECT_EQ(readBytes(MenusFile()), menus) << "the user's menus kept";
    // The kept key mapping is handed on as parsed, the user's key in it.
    ASSERT_TRUE(kept.read && kept.wellFormed);
    EXPECT_EQ(kept.version, kVdxVersion);
    const auto first = std::find_if(kept.items.begin(), kept.items.end(),
                                    [](const CommandsFileItem& item) { return item.name == "ID_FILE_OPEN_FIRST"; });
    ASSERT_NE(first, kept.items.end());
    EXPECT_EQ(first->shortcutKey, "Ctrl+Q::::");
    // Comparing with a direct read of the same file shows that the contents handed on are complete
    // and not just the one entry looked up above.
    EXPECT_EQ(kept.items.size(), korta_util::ReadCommandsFile(CommandsFile().string()).items.size());
    // An empty menu bar under the program's version is kept too: the version and well-formed XML
    // decide, not how much the menus hold.
    const std::string own = std::string("<VDX_MENU_TOOL version=\"") + kVdxVersion + "\"><MenuBar/></VDX_MENU_TOOL>";
    fs::copy_file(other.write("own", own), MenusFile(), fs::copy_options::overwrite_existing);
    CheckDefinitionFiles(Config());
    EXPECT_EQ(readBytes(MenusFile()), own);

    // Each row breaks one condition and leaves the others met as far as it can: the first changes
    // only the version in the text, the third only the stored number, with the very text that was
    // kept above. Either one alone must bring the stock keys back.
    const struct {
        const char* name;
        std::string text;
        int storedNumber;
    } rows[] = {
        {"another program version", [&] {
             std::string s = changed;
             // Both version strings are 10 characters long, so nothing else in the file moves.
             s.replace(s.find("21.00.0.18"), 10, "20.00.0.01");
             return s;
         }(), kCommandsFileVersion},
        {"not XML", "garbage", kCommandsFileVersion},
        {"another file number", changed, 2203},
    };
    for (const auto& row : rows) {
        write(row.text);
        // Set on every pass, because the check before it has put the stored number back to
        // kCommandsFileVersion.
        Config().SetCommandsVersion(row.storedNumber);
        // Declared inside the loop so that nothing handed on in an earlier pass can be mistaken
        // for this one's.
        CommandsFileContents replaced;
        CheckDefinitionFiles(Config(), &replaced);
        EXPECT_EQ(AttributeOf(CommandsFile(), "ID_FILE_OPEN_FIRST", "ShortcutKey"), stock) << row.name;
        EXPECT_EQ(Config().CommandsVersion(), kCommandsFileVersion) << row.name;
        EXPECT_FALSE(replaced.read) << row.name << ": a file written anew is the loader's to read";
    }
    // The loop leaves the stored number at kCommandsFileVersion, so the absence of the file is the
    // only reason left to write it.
    fs::remove(CommandsFile());
    CheckDefinitionFiles(Config());
    EXPECT_EQ(AttributeOf(CommandsFile(), "ID_FILE_OPEN_FIRST", "ShortcutKey"), stock) << "a missing file";
}

TEST_F(DefinitionFiles, ASettledHomeIsLeftAsItIsAndTheOlderBuiltInMenusAreUpgraded)
{
    InitCommandStrings();
    CheckDefinitionFiles(Config());
    // Dated well back, so that a rewrite shows however coarse the file system's clock.
    const auto past = fs::last_write_time(MenusFile()) - std::chrono::hours(24);
    // The date is set after the first check has written the files and before the second runs; any
    // write by the second would move it to the present.
    fs::last_write_time(MenusFile(), past);
    fs::last_write_time(CommandsFile(), past);
    const std::string menus = readBytes(MenusFile());
    const std::string commands = readBytes(CommandsFile());
    EXPECT_TRUE(CheckDefinitionFiles(Config()).empty());
    EXPECT_EQ(fs::last_write_time(MenusFile()), past) << "the built-in menus are not written again";
    EXPECT_EQ(fs::last_write_time(CommandsFile()), past);
    EXPECT_EQ(readBytes(MenusFile()), menus);
    EXPECT_EQ(readBytes(CommandsFile()), commands);

    // Earlier releases wrote the same menus under an older number: the file is brought up to date, and as it was
    // no user's, nothing is kept aside or told.
    std::string older = menus;
    // The first match is the version attribute of the root element, as only the XML declaration
    // with its "1.0" stands before it. The lengths differ, so the length to replace is taken from
    // kVdxVersion.
    older.replace(older.find(kVdxVersion), std::string(kVdxVersion).size(), "9.0.0.28");
    TempDir scratch;
    fs::copy_file(scratch.write("m", older), MenusFile(), fs::copy_options::overwrite_existing);
    EXPECT_TRUE(CheckDefinitionFiles(Config()).empty());
    EXPECT_EQ(readBytes(MenusFile()), menus);
    EXPECT_FALSE(fs::exists(MenusFile().string() + ".old"));
    // Edited under the older number, it is the user's: kept aside, told, and the current menus written.
    older.replace(older.find("ID_FILE_OPEN_FIRST"), 18, "ID_FILE_OPEN_THIRD");
    fs::copy_file(scratch.write("edited", older), MenusFile(), fs::copy_options::overwrite_existing);
    const std::vector<wxString> notices = CheckDefinitionFiles(Config());
    // ASSERT and not EXPECT, since notices[0] is read next and would be out of range in an empty
    // vector.
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_TRUE(notices[0].Contains("MenuConfig.xml.old"));
    // The copy aside is the replaced file byte for byte, its older version number included.
    EXPECT_EQ(readBytes(MenusFile().string() + ".old"), older);
    EXPECT_EQ(readBytes(MenusFile()), menus);
}

// Every entry of the menus, depth first, as "kind label id".
std::vector<std::string> Flattened(const std::vector<MenuEntry>& entries)
{
    std::vector<std::string> lines;
    for (const MenuEntry& e : entries) {
        // The label is converted as UTF-8 so that characters outside ASCII survive whatever the
        // locale is.
        lines.push_back(std::to_string(e.kind) + " " + e.label.ToStdString(wxConvUTF8) + " " + e.idName.ToStdString());
        // A menu's own line comes before those of its children, so comparing two lists compares
        // the entries and their order at every level in one go.
        const std::vector<std::string> below = Flattened(e.children);
        lines.insert(lines.end(), below.begin(), below.end());
    }
    return lines;
}

TEST_F(DefinitionFiles, AKeptMenuFileIsHandedOnAsParsedAndNoOtherIs)
{
    InitCommandStrings();
    CheckDefinitionFiles(Config());
    // One map serves both readings below, so a difference between the two bars can come only from
    // where the menus were read.
    const CommandObjectMap map = korta_util::CommandObjectsFromTable();
    std::string edited = readBytes(MenusFile());
    edited.replace(edited.find("ID_FILE_OPEN_FIRST"), 18, "ID_FILE_OPEN_THIRD");
    std::string older = edited;
    older.replace(older.find(kVdxVersion), std::string(kVdxVersion).size(), "9.0.0.28");
    // Half of the text ends before the root element is closed, so it cannot be well-formed
    // although its version is the current one.
    const std::string damaged = edited.substr(0, edited.size() / 2);
    struct Row {
        const char* name;
        std::string text;
        bool kept;
    };
    const Row rows[] = {
        {"the user's menus of this version", edited, true},
        {"the user's menus of an older version", older, false},
        {"a damaged file", damaged, false},
        {"a file without a root element", "<?xml version=\"1.0\"?>\n", false},
    };
    TempDir scratch;
    for (const Row& row : rows) {
        fs::copy_file(scratch.write("m", row.text), MenusFile(), fs::copy_options::overwrite_existing);
        ParsedMenuFile handed;
        CheckDefinitionFiles(Config(), nullptr, &handed);
        EXPECT_EQ(handed.doc != nullptr, row.kept) << row.name;
        // Both sides are bools: a kept file must still equal the row's text, and any other must
        // have been replaced by something else.
        EXPECT_EQ(readBytes(MenusFile()) == row.text, row.kept) << row.name << ": a file handed on is left as it is";
        if (!handed.doc)
            continue;
        // The bar made of what was handed on is the one made of the file read again, the user's edit in it.
        const MenuBarDefinition fromCheck = korta_util::ReadMenuBarDefinition(handed, map, 0, "m");
        const MenuBarDefinition fromFile = korta_util::ReadMenuBarFile(MenusFile().string(), map, 0);
        EXPECT_EQ(fromCheck.result, fromFile.result) << row.name;
        EXPECT_EQ(fromCheck.notices.size(), fromFile.notices.size()) << row.name;
        const std::vector<std::string> entries = Flattened(fromCheck.menus);
        // Only the row that is kept gets here; the others have no document to build a bar from.
        EXPECT_EQ(entries, Flattened(fromFile.menus)) << row.name;
        EXPECT_EQ(std::count_if(entries.begin(), entries.end(),
                                [](const std::string& e) { return e.find("ID_FILE_OPEN_THIRD") != std::string::npos; }),
                  2)
            << row.name << ": the user's item beside the built-in one";
    }
}

TEST_F(DefinitionFiles, AReplacedUserFileIsKeptAsideAndTold)
{
    InitCommandStrings();
    EXPECT_TRUE(CheckDefinitionFiles(Config()).empty()) << "a first start has nothing to keep";
    EXPECT_FALSE(fs::exists(CommandsFile().string() + ".old"));
    EXPECT_TRUE(CheckDefinitionFiles(Config()).empty()) << "the stock menus rewritten are not the user's";
    EXPECT_FALSE(fs::exists(MenusFile().string() + ".old"));
    // A run killed before its clean exit stored no number: the built-in file it wrote is not the user's either.
    Config().SetCommandsVersion(0);
    // The number 0 alone causes the rewrite, as another file number does, but the text on disk is
    // still the built-in one, so there is nothing of the user's to keep aside.
    EXPECT_TRUE(CheckDefinitionFiles(Config()).empty()) << "the built-in keys rewritten are not the user's";
    EXPECT_FALSE(fs::exists(CommandsFile().string() + ".old"));

    TempDir scratch;
    // The version is the current one, so it is the cut-off element that makes this file broken.
    // The menus in the next line lack the root's closing tag and carry another version as well.
    const std::string brokenKeys = "<COMMANDS version=\"21.00.0.18\"><CommandItem Name=\"ID_FILE_OPEN_FIRST\"";
    const std::string ownMenus = "<VDX_MENU_TOOL version=\"1.0\"><MenuBar><Menu Label=\"Mine\"/></MenuBar>";
    fs::copy_file(scratch.write("c", brokenKeys), CommandsFile(), fs::copy_options::overwrite_existing);
    fs::copy_file(scratch.write("m", ownMenus), MenusFile(), fs::copy_options::overwrite_existing);
    const std::vector<wxString> notices = CheckDefinitionFiles(Config());
    EXPECT_EQ(readBytes(CommandsFile().string() + ".old"), brokenKeys);
    EXPECT_EQ(readBytes(MenusFile().string() + ".old"), ownMenus);
    EXPECT_EQ(AttributeOf(CommandsFile(), "ID_FILE_OPEN_FIRST", "ID"), "30001") << "written anew";
    // The order is fixed: the key mapping is told before the menus, and the two lines below index
    // by it.
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_TRUE(notices[0].Contains("commands.xml.old"));
    EXPECT_TRUE(notices[1].Contains("MenuConfig.xml.old"));
}

TEST_F(DefinitionFiles, ADamagedFileStaysWhenTheDiskTakesNeitherItsCopyNorTheNewFile)
{
    // The damaged file is the user's only copy until its copy aside and the new file are both written.
    InitCommandStrings();
    CheckDefinitionFiles(Config());
    TempDir scratch;
    const std::string brokenKeys = "<COMMANDS version=\"21.00.0.18\"><CommandItem Name=\"ID_FILE_OPEN_FIRST\"";
    const std::string brokenMenus = "<VDX_MENU_TOOL version=\"1.0\"><MenuBar><Menu Label=\"Mine\"";
    // The damaged files must be in place before the size limit takes hold, as the limit would hit
    // these copies too.
    fs::copy_file(scratch.write("c", brokenKeys), CommandsFile(), fs::copy_options::overwrite_existing);
    fs::copy_file(scratch.write("m", brokenMenus), MenusFile(), fs::copy_options::overwrite_existing);
    {
        // 16 is less than the length of either damaged text and of the built-in files, so neither
        // a copy aside nor a new file can be written whole. The block ends the limit before the
        // files are read back and the next check needs room.
        FileSizeLimit full(16);
        EXPECT_TRUE(CheckDefinitionFiles(Config()).empty()) << "nothing kept aside is told";
    }
    EXPECT_EQ(readBytes(CommandsFile()), brokenKeys);
    EXPECT_EQ(readBytes(MenusFile()), brokenMenus);
    // With room again the next start keeps them aside and writes them anew.
    EXPECT_EQ(CheckDefinitionFiles(Config()).size(), 2u);
    EXPECT_EQ(readBytes(CommandsFile().string() + ".old"), brokenKeys);
    EXPECT_EQ(readBytes(MenusFile().string() + ".old"), brokenMenus);
    EXPECT_EQ(AttributeOf(CommandsFile(), "ID_FILE_OPEN_FIRST", "ID"), "30001");
}

// All a check leaves behind: what it told, the files and the numbers it stored, and what it handed on.
struct CheckOutcome {
    // Lists are held as text so that two outcomes compare with a plain == and a failure prints
    // what differs.
    std::vector<std::string> notices;
    std::string commands, menus, commandsAside, menusAside;
    int commandsNumber = 0, menuNumber = 0;
    bool commandsHanded = false;
    std::vector<std::string> handedItems;
    bool menusHanded = false;
    std::vector<std::string> handedMenuBar;
    // The frame's first command maps, accelerators and load notices.
    CommandObjectMap menuMap;
    std::vector<std::string> accelerators;
    std::vector<std::string> loadNotices;
};

void TakeTables(CheckOutcome& o, const CommandTables& tables)
{
    // Kept apart from Outcome because the two sides get their tables by different routes: one from
    // LoadCommandsXML called directly, the other from StartCommandTables.
    o.menuMap = tables.menuMap;
    // Each accelerator becomes "flags keyCode command", in the order of the list, so a changed
    // order counts as a difference too.
    for (const AccelKey& key : tables.load.accelerators)
        o.accelerators.push_back(std::to_string(key.flags) + " " + std::to_string(key.keyCode) + " " +
                                 std::to_string(key.command));
    for (const wxString& n : tables.load.notices)
        o.loadNotices.push_back(n.ToStdString(wxConvUTF8));
}

class DefinitionFilesReadAhead : public DefinitionFiles {
protected:
    // Reads the files and the stored numbers as they are at the call, so it has to run after the
    // check it describes and before the next prepare() resets them.
    CheckOutcome Outcome(const std::vector<wxString>& notices, const CommandsFileContents& commands,
                         const ParsedMenuFile& menus)
    {
        CheckOutcome o;
        for (const wxString& n : notices)
            o.notices.push_back(n.ToStdString(wxConvUTF8));
        o.commands = readBytes(CommandsFile());
        o.menus = readBytes(MenusFile());
        o.commandsAside = readBytes(CommandsFile().string() + ".old");
        o.menusAside = readBytes(MenusFile().string() + ".old");
        o.commandsNumber = Config().CommandsVersion();
        o.menuNumber = Config().MenuVersion();
        o.commandsHanded = commands.read;
        for (const CommandsFileItem& item : commands.items)
            o.handedItems.push_back(
                (item.name + " " + item.shortcutKey + " " + item.customLabel).ToStdString(wxConvUTF8));
        o.menusHanded = menus.doc != nullptr;
        // Without a document there is no bar to build, and handedMenuBar stays empty.
        if (menus.doc)
            o.handedMenuBar = Flattened(
                korta_util::ReadMenuBarDefinition(menus, korta_util::CommandObjectsFromTable(), 0, "m").menus);
        return o;
    }
};

// The files read on a worker and taken later make the very check of the files read where it runs, for the
// built-in files, the user's edits, broken files and missing ones.
TEST_F(DefinitionFilesReadAhead, GivesTheSameCheckAsTheFilesReadInPlace)
{
    InitCommandStrings();
    CheckDefinitionFiles(Config());
    const std::string builtInKeys = readBytes(CommandsFile());
    const std::string builtInMenus = readBytes(MenusFile());
    std::string editedKeys = builtInKeys;
    const std::string stock = "Ctrl+L:Ctrl+L:Ctrl+L:Ctrl+L:Cmd+L";
    editedKeys.replace(editedKeys.find(stock), stock.size(), "Ctrl+Q::::");
    std::string editedMenus = builtInMenus;
    editedMenus.replace(editedMenus.find("ID_FILE_OPEN_FIRST"), 18, "ID_FILE_OPEN_THIRD");
    // An empty optional stands for a file that is not there, whereas the "empty files" row uses an
    // empty string for a file that exists with no bytes in it.
    const std::optional<std::string> missing;
    const struct {
        const char* name;
        std::optional<std::string> commands, menus;
    } rows[] = {
        {"the built-in files", builtInKeys, builtInMenus},
        {"the user's edited files", editedKeys, editedMenus},
        {"broken files", editedKeys.substr(0, editedKeys.size() / 2), editedMenus.substr(0, editedMenus.size() / 3)},
        {"missing files", missing, missing},
        {"empty files", std::string(), std::string()},
    };
    TempDir scratch;
    const auto place = [&](const std::optional<std::string>& text, const fs::path& file) {
        // A copy set aside by an earlier run would otherwise show up in this run's outcome.
        // fs::remove just returns false when there is no such file.
        fs::remove(file.string() + ".old");
        if (text)
            fs::copy_file(scratch.write("f", *text), file, fs::copy_options::overwrite_existing);
        else
            fs::remove(file);
    };
    for (const auto& row : rows) {
        // Runs before each of the two checks of a row, because a check may rewrite the files and
        // the stored numbers; both must start from the same state to be comparable.
        const auto prepare = [&] {
            place(row.commands, CommandsFile());
            place(row.menus, MenusFile());
            // With the current numbers stored, only the text of the files can give the check a
            // reason to replace them.
            Config().SetCommandsVersion(kCommandsFileVersion);
            Config().SetMenuVersion(kMenuFileVersion);
        };
        prepare();
        CommandsFileContents inPlaceCommands;
        ParsedMenuFile inPlaceMenus;
        const std::vector<wxString> inPlaceNotices = CheckDefinitionFiles(Config(), &inPlaceCommands, &inPlaceMenus);
        CheckOutcome inPlace = Outcome(inPlaceNotices, inPlaceCommands, inPlaceMenus);
        // The maps as the frame made them of the file read anew.
        CommandTables fresh;
        // The map must be filled before the next line passes it to LoadCommandsXML. The 0 there is
        // the same key scheme as given to tables.Begin and tables.Take below.
        fresh.menuMap = korta_util::CommandObjectsFromTable();
        fresh.load = korta_util::LoadCommandsXML(CommandsFile().string(), 0, kVdxVersion, fresh.menuMap);
        TakeTables(inPlace, fresh);

        prepare();
        DefinitionFilesAhead ahead;
        // The row's files have to be in place by now, since the reading starts here; Take passes
        // what was read to the check further down.
        ahead.Begin();
        CommandsFileContents aheadCommands;
        ParsedMenuFile aheadMenus;
        const std::vector<wxString> aheadNotices =
            CheckDefinitionFiles(Config(), ahead.Take(), &aheadCommands, &aheadMenus);
        CheckOutcome read = Outcome(aheadNotices, aheadCommands, aheadMenus);
        StartCommandTables tables;
        // Set only when the check kept the key mapping. After a rewrite it stays empty, and the
        // tables are made from the file at the path instead, so the rows cover both ways.
        std::optional<CommandsFileContents> handed;
        if (aheadCommands.read)
            handed = aheadCommands;
        tables.Begin(std::move(handed), korta_util::GetCommandsXmlPath(), 0);
        const std::optional<CommandTables> made = tables.Take(korta_util::GetCommandsXmlPath(), 0);
        ASSERT_TRUE(made) << row.name;
        TakeTables(read, *made);
        // The first Take gave the tables away, so a second with the very same path and scheme gets
        // nothing.
        EXPECT_FALSE(tables.Take(korta_util::GetCommandsXmlPath(), 0)) << row.name << ": handed over once";

        EXPECT_EQ(read.notices, inPlace.notices) << row.name;
        EXPECT_EQ(read.commands, inPlace.commands) << row.name;
        EXPECT_EQ(read.menus, inPlace.menus) << row.name;
        EXPECT_EQ(read.commandsAside, inPlace.commandsAside) << row.name;
        EXPECT_EQ(read.menusAside, inPlace.menusAside) << row.name;
        EXPECT_EQ(read.commandsNumber, inPlace.commandsNumber) << row.name;
        EXPECT_EQ(read.menuNumber, inPlace.menuNumber) << row.name;
        EXPECT_EQ(read.commandsHanded, inPlace.commandsHanded) << row.name;
        EXPECT_EQ(read.handedItems, inPlace.handedItems) << row.name;
        EXPECT_EQ(read.menusHanded, inPlace.menusHanded) << row.name;
        EXPECT_EQ(read.handedMenuBar, inPlace.handedMenuBar) << row.name;
        EXPECT_EQ(read.menuMap, inPlace.menuMap) << row.name;
        EXPECT_EQ(read.accelerators, inPlace.accelerators) << row.name;
        EXPECT_EQ(read.loadNotices, inPlace.loadNotices) << row.name;
    }
    // The rows are told apart: the user's edits are kept and handed on, broken files are kept aside and told.
    {
        // The loop proves only that both ways agree, which they would even if neither did
        // anything. Here the result itself is pinned down, with sound keys beside broken menus so
        // that the two files are seen to be judged separately.
        place(editedKeys, CommandsFile());
        place(editedMenus.substr(0, editedMenus.size() / 3), MenusFile());
        DefinitionFilesAhead ahead;
        ahead.Begin();
        CommandsFileContents handed;
        const std::vector<wxString> notices = CheckDefinitionFiles(Config(), ahead.Take(), &handed, nullptr);
        // One notice and not two, because the edited keys are well-formed and of the current
        // version and number.
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_TRUE(notices[0].Contains("MenuConfig.xml.old"));
        EXPECT_TRUE(handed.read && handed.wellFormed);
        EXPECT_EQ(readBytes(CommandsFile()), editedKeys);
    }
}

// Maps made in another key scheme or of another file are not the frame's: it makes its own.
TEST_F(DefinitionFilesReadAhead, CommandMapsOfAnotherSchemeOrFileAreNotTaken)
{
    InitCommandStrings();
    CheckDefinitionFiles(Config());
    const wxString path = korta_util::GetCommandsXmlPath();
    StartCommandTables scheme;
    // The path is the same in Begin and Take, so the scheme, 1 against 0, is the only reason to
    // refuse.
    scheme.Begin(std::nullopt, path, 1);
    EXPECT_FALSE(scheme.Take(path, 0));
    StartCommandTables file;
    file.Begin(std::nullopt, path, 0);
    // The opposite case: the scheme agrees and only the path differs.
    EXPECT_FALSE(file.Take(path + ".other", 0));
    StartCommandTables never;
    // Take without a Begin gives an empty result rather than waiting for one.
    EXPECT_FALSE(never.Take(path, 0));
    StartCommandTables same;
    // The counterpart to the refusals: scheme 1 asked for on both sides is handed over, so it was
    // the mismatch above that was refused and not the scheme.
    same.Begin(std::nullopt, path, 1);
    const std::optional<CommandTables> made = same.Take(path, 1);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->keyMapMode, 1);
    EXPECT_FALSE(made->load.accelerators.empty()) << "the file's keys in the scheme asked for";
}

// Files read before the user folder moved are not the ones to check: the folder of the check is read instead.
TEST_F(DefinitionFilesReadAhead, AReadOfAnotherFolderIsNotTaken)
{
    InitCommandStrings();
    CheckDefinitionFiles(Config());
    DefinitionFilesAhead ahead;
    ahead.Begin();
    TempDir otherHome;
    // The move has to fall between Begin and Take. Locals are destroyed in reverse order, so the
    // variable is dealt with before otherHome goes.
    ScopedEnv moved("HOME", otherHome.path().string());
    // Only the folder is made, so a read of it finds no file; contents from the old home would
    // show up as existing files below.
    fs::create_directories(fs::path(CommandsFile()).parent_path());
    const DefinitionFilesRead read = ahead.Take();
    // The result names the folder it was read from, which shows that Take read again and did not
    // just drop the first read.
    EXPECT_EQ(read.commandsPath, korta_util::GetCommandsXmlPath());
    EXPECT_FALSE(read.commandsExist) << "the new folder holds no files yet";
    EXPECT_FALSE(read.menusExist);
    EXPECT_FALSE(read.commands.read);
    EXPECT_EQ(read.menus.doc, nullptr);
}

} // namespace
} // namespace vdtest
