// The menu definition file: the built-in menus read back whole, the label each command item shows, a user's own
// file followed, and missing, damaged or unknown-naming files falling back to the built-in menus with a notice;
// the file's menu blocks and the lookups made on them.
#include "commands/MenuDefinition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "commands/MenuConfigFile.h"
#include "support/TempDir.h"

using namespace korta_util;

namespace {

// The static is built on the first call and shared by the tests here, so a test that needs a
// different command has to change a copy of the map.
const CommandObjectMap& Table()
{
    static const CommandObjectMap map = CommandObjectsFromTable();
    return map;
}

std::string DefaultText() { return DefaultMenuConfigText().ToStdString(wxConvUTF8); }

// One level of a menu as strings: a separator becomes "-" and a submenu gives its label without
// its children, so a list compared with this has to be checked again one level down.
std::vector<std::string> Labels(const std::vector<MenuEntry>& entries)
{
    std::vector<std::string> labels;
    for (const MenuEntry& e : entries)
        labels.push_back(e.kind == MenuEntry::kSeparator ? "-" : e.label.ToStdString());
    return labels;
}

// Every entry below the menus, depth first.
void Walk(const std::vector<MenuEntry>& entries, const std::function<void(const MenuEntry&)>& visit)
{
    for (const MenuEntry& e : entries) {
        visit(e);
        Walk(e.children, visit);
    }
}

// The first match in walk order wins: once found is set, later entries with the same idName are
// passed over, though the walk still runs to its end. The pointer leads into the caller's vector,
// so that has to outlive it. Null means the command is in no menu.
const MenuEntry* Find(const std::vector<MenuEntry>& menus, const char* idName)
{
    const MenuEntry* found = nullptr;
    Walk(menus, [&](const MenuEntry& e) {
        if (!found && e.idName == idName)
            found = &e;
    });
    return found;
}

// The order counts: tests reach menus by position, such as menus[7] for "&Merge", and GetMenuIndex
// has to give the same 7.
const std::vector<std::string> kDefaultMenus = {"&File", "&Edit", "&View",    "&Session", "&Mode",
                                                "&Git",  "&Options", "&Merge", "&Layout", "&Help"};

TEST(MenuDefinition, BuiltInMenusReadWhole)
{
    const MenuBarDefinition bar = ReadMenuBarDefinition(DefaultText(), Table(), 0, "default");
    EXPECT_EQ(bar.result, 0);
    EXPECT_TRUE(bar.notices.empty());
    EXPECT_TRUE(bar.defaultMenusUsed.empty());
    EXPECT_EQ(Labels(bar.menus), kDefaultMenus);
    std::size_t items = 0;
    // The comparison adds 1 for a command item and 0 for a separator or submenu, so the total
    // covers command items at every depth, and adding or removing one in the built-in file changes
    // it.
    Walk(bar.menus, [&](const MenuEntry& e) { items += e.kind == MenuEntry::kCommand; });
    EXPECT_EQ(items, 180u);
    const std::vector<std::string> file = Labels(bar.menus[0].children);
    // Seven labels are taken because the eighth entry is a submenu, checked by kind and label just
    // below. "Save As...\t" keeps its tab although no key follows it.
    const std::vector<std::string> fileStart(file.begin(), file.begin() + 7);
    EXPECT_EQ(fileStart, (std::vector<std::string>{"Open First\tCtrl+L", "Open Second\tCtrl+O", "Open Third\tCtrl+R",
                                                   "Find Duplicates...\tCtrl+Shift+F", "Save As...\t", "Close All Files\tCtrl+Alt+F",
                                                   "-"}));
    EXPECT_EQ(bar.menus[0].children[7].kind, MenuEntry::kSubmenu);
    EXPECT_EQ(bar.menus[0].children[7].label, "FTP");
    EXPECT_EQ(bar.menus[7].children.front().idName, "ID_MERGE_LINE_MODE_MERGE");
}

TEST(MenuDefinition, ItemLabelKindAndPicture)
{
    // The fourth field of a command holds its default keys and the fifth the configured ones, five
    // colon-separated places each, and mode picks the place. Mode 4 takes "Cmd+L" from
    // "Ctrl+L:Ctrl+L:Ctrl+L:Ctrl+L:Cmd+L", while mode 0 takes the empty first place of
    // "::::Cmd+,", which leaves the label "Prefs" with a bare tab.
    const struct {
        const char* name;
        CommandObject command;
        int mode;
        // An empty place in the configured keys lets the default key through, but NONE there drops
        // the key and the tab with it: "F5::::" with "NONE::::" gives "Go", not "Go\t". The dash
        // replacement applies to the command's own name and not to a custom label.
        const char* label;
        MenuEntry::ItemKind kind;
        // Taken from the ninth field, with an empty one giving 0. Check and radio rows carry a
        // number there and still expect 0.
        int image;
    } cases[] = {
        {"default key", {"Open First", "A", "30001", "Ctrl+L:Ctrl+L:Ctrl+L:Ctrl+L:Cmd+L", "::::", "Normal", "", "", "30001", ""},
         4, "Open First\tCmd+L", MenuEntry::kNormal, 30001},
        {"no key in scheme ends in tab", {"Prefs", "A", "30002", "::::Cmd+,", "", "Normal", "", "", "0", ""}, 0,
         "Prefs\t", MenuEntry::kNormal, 0},
        {"configured key wins", {"Go", "A", "30003", "F5::::", "F6::::", "", "", "", "", ""}, 0, "Go\tF6",
         MenuEntry::kNormal, 0},
        {"configured NONE shows no key", {"Go", "A", "30003", "F5::::", "NONE::::", "", "", "", "", ""}, 0, "Go",
         MenuEntry::kNormal, 0},
        {"check never shows a picture", {"Wrap", "A", "30004", "", "", "Check", "", "", "30004", ""}, 0, "Wrap\t",
         MenuEntry::kCheck, 0},
        {"radio never shows a picture", {"Char", "A", "30005", "", "", "Radio", "", "", "30005", ""}, 0, "Char\t",
         MenuEntry::kRadio, 0},
        {"dashes become arrows", {"Left---Right", "A", "30006", "", "", "", "", "", "", ""}, 0, "Left<-->Right\t",
         MenuEntry::kNormal, 0},
        {"custom label as written", {"Left---Right", "A", "30006", "", "", "", "", "", "", "Mine---x"}, 0,
         "Mine---x\t", MenuEntry::kNormal, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new entry for each row, so a value the call failed to set cannot pass on the strength
        // of the row before.
        MenuEntry entry;
        ASSERT_TRUE(MenuEntryOfCommand(c.command, c.mode, entry));
        EXPECT_EQ(entry.label, c.label);
        EXPECT_EQ(entry.itemKind, c.kind);
        EXPECT_EQ(entry.imageNumber, c.image);
        EXPECT_EQ(entry.commandId, CommandNumber(c.command));
    }
    MenuEntry none;
    // A command without any fields gives no entry, and the caller learns it from the return value.
    EXPECT_FALSE(MenuEntryOfCommand(CommandObject{}, 0, none));
}

TEST(MenuDefinition, UserFileMovesRenamesAndRemoves)
{
    // A copy, because the custom label set below must not reach the map the other tests share.
    CommandObjectMap map = Table();
    // The map holds each command as one string, so changing a field means unpacking it, setting
    // the field and packing it again.
    CommandObject first = StringToCommandObject(map.at("ID_FILE_OPEN_FIRST"));
    first.strCustomLabel = "Left &File";
    map["ID_FILE_OPEN_FIRST"] = CommandObjectToString(first);
    // The file names one command twice and holds a menu without items, neither of which counts as
    // damage. The "&#38;" is the character reference for "&", which is why the labels read back
    // start with "&".
    const std::string user = "<?xml version=\"1.0\"?>\n<VDX_MENU_TOOL version=\"9.0.0.28\">\n<MenuBar>\n"
                             "<Menu Label=\"&#38;Tools\" UID=\"1\">\n<CommandItem IDName =\"ID_EDIT_FIND\" />\n"
                             "<Separator/>\n<CommandItem IDName =\"ID_FILE_OPEN_FIRST\" />\n"
                             "<CommandItem IDName =\"ID_FILE_OPEN_FIRST\" />\n<Menu Label=\"Empty\" UID=\"2\">\n</Menu>\n"
                             "</Menu>\n<Menu Label=\"&#38;Help\" UID=\"3\">\n<CommandItem IDName =\"ID_HELP_ABOUT\" />\n"
                             "</Menu>\n</MenuBar>\n</VDX_MENU_TOOL>\n";
    const MenuBarDefinition bar = ReadMenuBarDefinition(user, map, 0, "user");
    EXPECT_TRUE(bar.notices.empty());
    EXPECT_EQ(Labels(bar.menus), (std::vector<std::string>{"&Tools", "&Help"}));
    // The custom label replaces the text but not the key, hence "Left &File" followed by Ctrl+L.
    // The repeated command stays as two entries in the file's order.
    EXPECT_EQ(Labels(bar.menus[0].children),
              (std::vector<std::string>{"&Find...\tCtrl+F", "-", "Left &File\tCtrl+L", "Left &File\tCtrl+L", "Empty"}));
    EXPECT_EQ(bar.menus[0].children[2].commandId, bar.menus[0].children[3].commandId);
    EXPECT_TRUE(bar.menus[0].children[4].children.empty());
    // A command the user's file leaves out is truly gone: nothing is added from the built-in menus
    // when the file reads without damage.
    EXPECT_EQ(Find(bar.menus, "ID_FILE_EXIT"), nullptr);
}

TEST(MenuDefinition, BadFilesFallBackToTheBuiltInMenus)
{
    const std::string whole = DefaultText();
    // Cut inside the Session menu: File to View are read; Session, where the damage is, comes back whole from the
    // built-in menus, and so do the menus after it.
    const std::string cut = whole.substr(0, whole.find("ID_SESSION_SAVE_ACTIVE_SESSION"));
    // ID_GONE is not in the command table and ID_FILE_EXIT is, so this well-formed file tests a
    // single bad item rather than a bad file.
    const std::string unknown = "<?xml version=\"1.0\"?>\n<VDX_MENU_TOOL>\n<MenuBar>\n<Menu Label=\"&#38;File\">\n"
                                "<CommandItem IDName =\"ID_GONE\" />\n<CommandItem IDName =\"ID_FILE_EXIT\" />\n"
                                "</Menu>\n</MenuBar>\n</VDX_MENU_TOOL>\n";
    const struct {
        const char* name;
        std::string text;
        // In these rows 1 means the text could not be read as a menu file, 2 that it was read but
        // held no menus, and 0 that menus of the file itself are in use, even if some others were
        // filled in.
        int result;
        const char* notice;
        // How many menus came from the built-in file. For the truncated text File, Edit and View
        // are kept, so 10 - 3 = 7 are filled in; an unknown command replaces no menu and counts 0.
        std::size_t fromDefault;
    } cases[] = {
        {"not XML", "just words", 1, "could not be read", 10},
        {"empty", "", 1, "could not be read", 10},
        {"no menu bar", "<VDX_MENU_TOOL/>", 2, "holds no menus", 10},
        {"empty menu bar", "<VDX_MENU_TOOL><MenuBar/></VDX_MENU_TOOL>", 2, "holds no menus", 10},
        {"truncated", cut, 0, "is damaged", 7},
        {"unknown command", unknown, 0, "ID_GONE", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const MenuBarDefinition bar = ReadMenuBarDefinition(c.text, Table(), 0, "MenuConfig.xml");
        EXPECT_EQ(bar.result, c.result);
        EXPECT_EQ(bar.defaultMenusUsed.size(), c.fromDefault);
        // One notice even when seven menus were replaced. It is an ASSERT because the lines below
        // index the first notice.
        ASSERT_EQ(bar.notices.size(), 1u);
        EXPECT_TRUE(bar.notices[0].Contains(c.notice)) << bar.notices[0];
        EXPECT_TRUE(bar.notices[0].Contains("MenuConfig.xml"));
    }
    const MenuBarDefinition damaged = ReadMenuBarDefinition(cut, Table(), 0, "x");
    // The three menus read from the cut file and the seven filled in have to stand in the usual
    // order, with none missing or doubled.
    EXPECT_EQ(Labels(damaged.menus), kDefaultMenus);
    ASSERT_NE(Find(damaged.menus, "ID_SESSION_CLOSE_ALL_SESSIONS"), nullptr);
    EXPECT_NE(Find(damaged.menus, "ID_HELP_ABOUT"), nullptr);
    const MenuBarDefinition gone = ReadMenuBarDefinition(unknown, Table(), 0, "x");
    // The unknown item is dropped alone: its neighbour stays, and the File menu is not swapped for
    // the built-in one, which would show far more than Exit.
    EXPECT_EQ(Labels(gone.menus[0].children), (std::vector<std::string>{"E&xit\t"}));

    vdtest::TempDir dir;
    // The file is never created, so this goes through the path-reading entry point and expects the
    // full built-in bar with a notice of its own.
    const MenuBarDefinition missing = ReadMenuBarFile((dir / "none.xml").string(), Table(), 0);
    EXPECT_EQ(Labels(missing.menus), kDefaultMenus);
    ASSERT_EQ(missing.notices.size(), 1u);
    EXPECT_TRUE(missing.notices[0].Contains("is missing"));
}

TEST(MenuDefinition, MenuBlocksAndLookups)
{
    vdtest::TempDir dir;
    const wxString path = (dir / "MenuConfig.xml").string();
    ASSERT_TRUE(WriteMenuConfigXml(path));
    const std::string written = vdtest::readBytes(dir / "MenuConfig.xml");
    EXPECT_TRUE(written.ends_with("</VDX_MENU_TOOL>\n"));
    std::vector<wxString> blocks;
    FillMenuIndexes(blocks, path);
    ASSERT_EQ(blocks.size(), 10u);
    // A block is the lines of one top-level menu joined with '^', so the part before the first '^'
    // is the opening tag. The text is still raw XML, with the label's mark in its escaped form.
    EXPECT_TRUE(blocks[0].BeforeFirst('^').Contains("Label=\"&#38;File\""));
    EXPECT_TRUE(blocks[0].EndsWith("</Menu>"));
    // The label is looked up without its "&" mark but with its letter case, so "Merge" is found at
    // 7 and "merge" gives -1.
    EXPECT_EQ(GetMenuIndex(blocks, "Merge"), 7);
    EXPECT_EQ(GetMenuIndex(blocks, "merge"), -1);
    EXPECT_TRUE(IsMergeMenuExixtsInMenuCfgXml(path));

    // A self-closing top-level menu stands alone, and one inside a menu under way drops what was gathered, so the
    // lines after it form a block of their own.
    const std::vector<wxString> alone =
        MenuBlocks("<Menu Label=\"A\" UID=\"1\"/>\n<Menu Label=\"B\" UID=\"2\">\n<CommandItem IDName =\"X\" />\n"
                   "<Menu Label=\"C\" UID=\"3\"/>\n<CommandItem IDName =\"Y\" />\n</Menu>\n");
    // A makes a block at once. B's opening tag and item X are gathered, then thrown away when the
    // self-closing C arrives, and Y starts afresh: three blocks, none of them B. The last begins
    // with '^' because no opening tag stood before Y.
    ASSERT_EQ(alone.size(), 3u);
    EXPECT_EQ(alone[0], "<Menu Label=\"A\" UID=\"1\"/>");
    EXPECT_EQ(alone[1], "<Menu Label=\"C\" UID=\"3\"/>");
    EXPECT_EQ(alone[2], "^<CommandItem IDName =\"Y\" />");

    const struct {
        const char* name;
        const char* menus;
        // True needs a top-level menu whose whole label is Merge once the mark is taken off, in
        // either escaped form. A submenu of that name or a label that merely starts with it does
        // not count.
        bool merge;
    } merges[] = {
        {"entity mark", "<Menu Label=\"&#38;Merge\" UID=\"1\">\n</Menu>\n", true},
        {"amp mark", "<Menu Label=\"&amp;Merge\" UID=\"1\">\n</Menu>\n", true},
        {"submenu only", "<Menu Label=\"Tools\" UID=\"1\">\n<Menu Label=\"Merge\" UID=\"2\">\n</Menu>\n</Menu>\n", false},
        {"longer label", "<Menu Label=\"Merge Tools\" UID=\"1\">\n</Menu>\n", false},
    };
    for (const auto& m : merges) {
        SCOPED_TRACE(m.name);
        EXPECT_EQ(IsMergeMenuExixtsInMenuCfgXml(dir.write("m.xml", m.menus).string()), m.merge);
    }
    // A file that does not exist answers false, the same as one without the menu.
    EXPECT_FALSE(IsMergeMenuExixtsInMenuCfgXml((dir / "none.xml").string()));

    // A file about to be replaced is kept beside it, and a copy kept earlier stays: the next takes a free name.
    EXPECT_EQ(KeepUserFileAside((dir / "keep.xml").string(), "first"), (dir / "keep.xml.old").string());
    // The number goes before the first extension and ".old" stays last, counting from 0. The
    // keep.xml file itself is never written here: the copy's content is the text passed in, and
    // the path serves to name it.
    EXPECT_EQ(KeepUserFileAside((dir / "keep.xml").string(), "mine"), (dir / "keep (0).xml.old").string());
    EXPECT_EQ(KeepUserFileAside((dir / "keep.xml").string(), "again"), (dir / "keep (1).xml.old").string());
    EXPECT_EQ(vdtest::readBytes(dir / "keep.xml.old"), "first");
    EXPECT_EQ(vdtest::readBytes(dir / "keep (0).xml.old"), "mine");
    EXPECT_EQ(vdtest::readBytes(dir / "keep (1).xml.old"), "again");
    // An edit's copies go over one copy of their own and leave every damaged file's copy alone.
    for (const char* edited : {"edited", "edited again"}) {
        // With BeforeEdit the name is fixed, so the second round writes over the first and the
        // file holds "edited again" at the end.
        EXPECT_EQ(KeepUserFileAside((dir / "keep.xml").string(), edited, AsideCopy::BeforeEdit),
                  (dir / "keep.xml.bak").string());
        EXPECT_EQ(vdtest::readBytes(dir / "keep.xml.bak"), edited);
    }
    EXPECT_EQ(vdtest::readBytes(dir / "keep.xml.old"), "first");
    EXPECT_EQ(vdtest::readBytes(dir / "keep (1).xml.old"), "again");
    // Two numbered copies exist by now, so (2) would be the next free name; its absence shows that
    // the edits took none.
    EXPECT_FALSE(std::filesystem::exists(dir / "keep (2).xml.old"));
    // An empty text leaves nothing to keep, so no file is made and the returned name is empty.
    EXPECT_EQ(KeepUserFileAside((dir / "none.xml").string(), ""), "");
    EXPECT_FALSE(std::filesystem::exists(dir / "none.xml.old"));
}

} // namespace
