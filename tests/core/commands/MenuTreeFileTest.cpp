// The menu customisation's tree over MenuConfig.xml: damaged and hostile files read as the menu bar shows them,
// the tree written back whole and read again by the menu bar and the line readers, the built-in menus merged
// with the user's own, the file replaced whole with the old kept aside, and custom labels reaching commands.xml.
#include "commands/MenuTreeFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "commands/MenuConfigFile.h"
#include "commands/MenuDefinition.h"
#include "support/SmallDisk.h"
#include "support/TempDir.h"

using namespace korta_util;

// A named namespace: the batched build puts the other menu tests' helpers of the same names beside these.
namespace menu_tree_file_test {

using vdtest::TempDir;

namespace {

// Built once and handed out as const, so the label test below copies it before changing a command.
const CommandObjectMap& Table()
{
    static const CommandObjectMap map = CommandObjectsFromTable();
    return map;
}

// Binary mode keeps the bytes as they are on disk, which the comparisons of whole files need. A
// file that cannot be opened reads as an empty string, the same as an empty file.
std::string Read(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void Write(const std::filesystem::path& path, const std::string& bytes)
{
    // The stream is a temporary destroyed at the end of the statement, so the bytes are flushed
    // and the file closed before the next line reads it. An existing file is truncated first.
    std::ofstream(path, std::ios::binary) << bytes;
}

// The menus as lines "depth label" for menus and "depth idName" / "depth -" for items, depth first.
void Outline(const std::vector<MenuEntry>& entries, int depth, std::vector<std::string>& out)
{
    for (const MenuEntry& e : entries) {
        const std::string pad(static_cast<std::size_t>(depth), ' ');
        if (e.kind == MenuEntry::kSubmenu) {
            out.push_back(pad + "[" + e.label.ToStdString(wxConvUTF8) + "]");
            Outline(e.children, depth + 1, out);
        } else {
            out.push_back(pad + (e.kind == MenuEntry::kSeparator ? "-" : e.idName.ToStdString()));
        }
    }
}

// The menu bar's reading of a text, used as the yardstick for the tree. Notices and the result
// code are dropped, so this says what is shown and not whether a fallback took place.
std::vector<std::string> BarOutline(const std::string& fileText)
{
    std::vector<std::string> out;
    Outline(ReadMenuBarDefinition(fileText, Table(), 0, "MenuConfig.xml").menus, 0, out);
    return out;
}

// This has to produce the same lines as the overload for the menu bar, since the two lists are
// compared directly. A menu prints its own heading here, so its items need one more space than its
// pad: a separator in a menu at depth 1 gives "  -", as the other overload gives at depth 2.
void Outline(const MenuTreeNode& menu, int depth, std::vector<std::string>& out)
{
    const std::string pad(static_cast<std::size_t>(depth), ' ');
    // wxGetTranslation returns the label unchanged when no translation is found for it.
    out.push_back(pad + "[" + wxGetTranslation(menu.label).ToStdString(wxConvUTF8) + "]");
    // Read from a file, the n-th submenu entry stands for the n-th submenu.
    std::size_t child = 0;
    // Entries are plain strings holding a command, a separator or a submenu's place, and
    // KindOfMenuEntry tells them apart. Submenu contents are not in the entry but in children,
    // which is why a second counter runs beside this loop.
    for (const wxString& entry : menu.entries) {
        switch (KindOfMenuEntry(entry)) {
        case MenuEntryKind::kSubmenu:
            // A submenu entry with no child left prints nothing instead of reading past the end.
            if (child < menu.children.size())
                Outline(menu.children[child++], depth + 1, out);
            break;
        case MenuEntryKind::kSeparator:
            out.push_back(pad + " -");
            break;
        case MenuEntryKind::kCommand:
            out.push_back(pad + " " + StringToCommandObject(entry).strIDName.ToStdString());
            break;
        }
    }
}

std::vector<std::string> TreeOutline(const std::vector<MenuTreeNode>& menus)
{
    std::vector<std::string> out;
    for (const MenuTreeNode& menu : menus)
        Outline(menu, 0, out);
    return out;
}

// The document is only borrowed: the callers hold it in an XmlDocPtr.
std::vector<MenuTreeNode> TreeOf(xmlDoc* doc)
{
    std::vector<MenuTreeNode> menus;
    ReadMenuTree(doc, Table(), menus);
    return menus;
}

// Each menu holds just the next one, and the single command sits in the innermost. Nested(2) opens
// L0 and L1, writes the command and closes both.
std::string Nested(int depth)
{
    std::string text = "<?xml version=\"1.0\"?><VDX_MENU_TOOL version=\"1\"><MenuBar>";
    for (int i = 0; i < depth; ++i)
        text += "<Menu Label=\"L" + std::to_string(i) + "\" UID=\"U" + std::to_string(i) + "\">";
    text += "<CommandItem IDName=\"ID_FILE_OPEN_FIRST\"/>";
    for (int i = 0; i < depth; ++i)
        text += "</Menu>";
    return text + "</MenuBar></VDX_MENU_TOOL>";
}

// The fields are set by position: label, UID, entries, children. Entries give the order of what
// the menu shows and children the contents of its submenus, so a menu with a submenu needs both.
MenuTreeNode Menu(const char* label, const char* uid, std::vector<wxString> entries,
                  std::vector<MenuTreeNode> children = {})
{
    return MenuTreeNode{label, uid, std::move(entries), std::move(children)};
}

// The table's own string for a command, which is the form a tree entry has; the lookup is by at,
// so a name missing from the table is an error and not an empty entry.
wxString Command(const char* idName) { return Table().at(idName); }

} // namespace

TEST(MenuTreeFile, WhatTheDialogEditsIsWhatTheMenuBarShowsOfAnyFile)
{
    const std::string defaults = DefaultMenuConfigText().ToStdString(wxConvUTF8);
    // The rows below put their menus between head and tail, so those texts are well formed and
    // differ only in the menus.
    const std::string head = "<?xml version=\"1.0\"?><VDX_MENU_TOOL version=\"1\"><MenuBar>";
    const std::string tail = "</MenuBar></VDX_MENU_TOOL>";
    const struct {
        const char* name;
        std::string text;
    } files[] = {
        {"the built-in file", defaults},
        {"empty", ""},
        {"not XML", "this is no menu file\n"},
        {"cut in the middle", defaults.substr(0, defaults.size() / 2)},
        {"cut inside an element", defaults.substr(0, defaults.find("ID_FILE_SAVE_AS") + 5)},
        {"no menu bar", "<?xml version=\"1.0\"?><VDX_MENU_TOOL version=\"1\"/>"},
        {"an empty menu bar", head + tail},
        {"unknown commands", head + "<Menu Label=\"&amp;Mine\" UID=\"A\"><CommandItem IDName=\"ID_NO_SUCH\"/>"
                                    "<CommandItem IDName=\"ID_FILE_OPEN_FIRST\"/><CommandItem/></Menu>" + tail},
        {"duplicate UIDs", head + "<Menu Label=\"One\" UID=\"X\"><Separator/></Menu>"
                                  "<Menu Label=\"Two\" UID=\"X\"><Menu Label=\"Sub\" UID=\"X\"/></Menu>" + tail},
        {"nested 50 deep", Nested(50)},
        {"labels with & < \" and empty",
         head + "<Menu Label=\"R&amp;D &lt;x&gt; &quot;q&quot;\" UID=\"A\"><CommandItem IDName=\"ID_FILE_OPEN_FIRST\"/>"
                "<Menu Label=\"\" UID=\"B\"><Separator/></Menu></Menu><Menu Label=\"\" UID=\"C\"/>" + tail},
        {"non-ASCII labels", head + "<Menu Label=\"Дата&#160;ü\" UID=\"A\"><Separator/></Menu>" + tail},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        // Even the empty text and the plain words have to yield a document, because the fallback
        // to the built-in menus happens before the tree is read. The ASSERT guards the uses of doc
        // below.
        const XmlDocPtr doc = MenuDocumentAsShown(f.text, Table());
        ASSERT_NE(doc, nullptr);
        const std::vector<MenuTreeNode> menus = TreeOf(doc.get());
        // The two readings are compared with each other rather than with a fixed list, so this
        // holds for whatever a damaged file falls back to: the dialog must never offer menus other
        // than those on the bar.
        EXPECT_EQ(TreeOutline(menus), BarOutline(f.text));
        // Written back untouched, the file shows the same menus again, and the line readers find them.
        const std::string written = MenuFileText(doc.get(), menus);
        EXPECT_EQ(BarOutline(written), BarOutline(f.text));
        // The mask tests the top bit directly, so it works whether char is signed or not. A label
        // such as Дата therefore has to be written as character references, and the second reading
        // below shows that it survives.
        EXPECT_TRUE(std::all_of(written.begin(), written.end(), [](char c) { return (c & 0x80) == 0; }))
            << "only ASCII bytes are written";
        const XmlDocPtr again = MenuDocumentAsShown(written, Table());
        EXPECT_EQ(TreeOutline(TreeOf(again.get())), TreeOutline(menus));
        // MenuBlocks goes by lines and not by XML structure, so the count matches only if the
        // written file puts its tags on lines of their own. It covers the self-closing and the
        // empty-labelled menus too.
        EXPECT_EQ(MenuBlocks(wxString::FromUTF8(written)).size(), menus.size());
    }
}

TEST(MenuTreeFile, SubmenusTakeTheirEntriesPlacesInTreeOrderAndTheRestOfTheFileStays)
{
    // The root carries a version, a foreign element and an old menu x, so the checks can tell what
    // is kept (the first two) from what is replaced (the whole MenuBar).
    const std::string text = "<?xml version=\"1.0\"?>\n<VDX_MENU_TOOL version=\"9.9\">\n  <Other keep=\"1\"/>\n"
                             "  <MenuBar><Menu Label=\"x\" UID=\"x\"/></MenuBar>\n</VDX_MENU_TOOL>\n";
    bool wellFormed = false;
    XmlDocPtr doc = ReadXmlRecovering(text, wellFormed);
    const MenuTreeNode x = Menu("&X sub", "UX", {Command("ID_FILE_OPEN_THIRD")});
    const MenuTreeNode y = Menu("Y sub", "UY", {kSeparatorEntry});
    // The two SubmenuEntry strings hold the places of x and y among the commands; the menus
    // themselves are in the children list.
    MenuTreeNode top = Menu("&Top", "UT", {Command("ID_FILE_OPEN_FIRST"), SubmenuEntry("&X sub", "UX"),
                                           Command("ID_FILE_OPEN_SECOND"), SubmenuEntry("Y sub", "UY")},
                            {x, y});
    // The call also changes doc: its old MenuBar gives way to the new one. The later calls in this
    // test reuse the same document, and each replaces the menus of the one before.
    std::string written = MenuFileText(doc.get(), {top, Menu("&Merge", "UM", {})});
    EXPECT_EQ(BarOutline(written), (std::vector<std::string>{"[&Top]", " ID_FILE_OPEN_FIRST", " [&X sub]",
                                                             "  ID_FILE_OPEN_THIRD", " ID_FILE_OPEN_SECOND", " [Y sub]",
                                                             "  -", "[&Merge]"}));
    EXPECT_NE(written.find("<VDX_MENU_TOOL version=\"9.9\">"), std::string::npos);
    EXPECT_NE(written.find("<Other keep=\"1\"/>"), std::string::npos);
    EXPECT_LT(written.find("<Other"), written.find("<MenuBar>")) << "the new menu bar comes last in the root";
    // The tag has to be followed by a line break because the readers that look for the Merge menu
    // work line by line.
    EXPECT_NE(written.find("<Menu Label=\"&amp;Top\" UID=\"UT\">\n"), std::string::npos) << "one element a line";
    const TempDir dir;
    const wxString path = (dir.path() / "m.xml").string();
    Write(path.ToStdString(), written);
    EXPECT_TRUE(IsMergeMenuExixtsInMenuCfgXml(path));

    // A submenu moved in the tree takes the other's place; one whose entry left the list is not written.
    std::swap(top.children[0], top.children[1]);
    // The entries still name X first, but the children now run y, x, and y is written in the first
    // place. Order in children decides, so moving a submenu needs no change to the parent's
    // entries.
    written = MenuFileText(doc.get(), {top});
    EXPECT_EQ(BarOutline(written), (std::vector<std::string>{"[&Top]", " ID_FILE_OPEN_FIRST", " [Y sub]", "  -",
                                                             " ID_FILE_OPEN_SECOND", " [&X sub]", "  ID_FILE_OPEN_THIRD"}));
    // Index 3 is the entry for Y. The children still hold y before x, yet the place that remains
    // goes to x: a child that no entry names is passed over before the places are filled.
    top.entries.erase(top.entries.begin() + 3);
    EXPECT_EQ(BarOutline(MenuFileText(doc.get(), {top})),
              (std::vector<std::string>{"[&Top]", " ID_FILE_OPEN_FIRST", " [&X sub]", "  ID_FILE_OPEN_THIRD",
                                        " ID_FILE_OPEN_SECOND"}));
}

TEST(MenuTreeFile, DefaultsWithTheUsersOwnMenusKeepOnlyMenusTheBuiltInOnesLack)
{
    const XmlDocPtr builtIn = DefaultMenuDocument();
    const std::vector<MenuTreeNode> defaults = TreeOf(builtIn.get());
    ASSERT_FALSE(defaults.empty());
    // The user's file: the first built-in menu in other letter case and emptied, and a menu of the user's own.
    std::vector<MenuTreeNode> mine{Menu("", "", {}), Menu("Mine", "M1", {Command("ID_FILE_OPEN_FIRST")})};
    // Label and UID are both changed in letter case, so this menu has to be recognised as built-in
    // regardless of case. Being empty, it would show up in the outline if it won over the built-in
    // one or were added beside it.
    mine[0].label = defaults[0].label.Upper();
    mine[0].uid = defaults[0].uid.Lower();
    bool wellFormed = false;
    XmlDocPtr user = ReadXmlRecovering("<?xml version=\"1.0\"?><VDX_MENU_TOOL version=\"1\"><MenuBar/></VDX_MENU_TOOL>",
                                       wellFormed);
    // Called for its effect on the document: the user's menus are now in it, and the returned text
    // is not needed.
    MenuFileText(user.get(), mine);
    const XmlDocPtr merged = DefaultMenusWithUserMenus(user.get());
    ASSERT_NE(merged, nullptr);
    // The built-in menus come first and in full, then the user's own menu at the end; mine[0] is
    // left out on purpose.
    std::vector<MenuTreeNode> expected = defaults;
    expected.push_back(mine[1]);
    EXPECT_EQ(TreeOutline(TreeOf(merged.get())), TreeOutline(expected));
    // Without a user document there is nothing to merge, and the answer is null rather than the
    // bare built-in menus.
    EXPECT_EQ(DefaultMenusWithUserMenus(nullptr), nullptr);
}

TEST(MenuTreeFile, TheFileIsReplacedWholeWithTheOldKeptAsideAndAFullDiskKeepsIt)
{
    TempDir dir;
    const std::filesystem::path file = dir.path() / "MenuConfig.xml";
    Write(file, "old menus");
    EXPECT_TRUE(ReplaceUserFile(file.string(), "new menus"));
    EXPECT_EQ(Read(file), "new menus");
    EXPECT_EQ(Read(file.string() + ".bak"), "old menus");
    EXPECT_FALSE(ReplaceUserFile(file.string(), "")) << "an empty text never replaces a menu file";
    EXPECT_EQ(Read(file), "new menus");
    // Each later edit keeps only the version before it, in the one copy, rather than a copy per edit.
    EXPECT_TRUE(ReplaceUserFile(file.string(), "newer menus"));
    // The versions run old, new, newer, newest. After this call the file holds the last and the
    // .bak the one before it; the earlier two are gone.
    EXPECT_TRUE(ReplaceUserFile(file.string(), "newest menus"));
    EXPECT_EQ(Read(file), "newest menus");
    EXPECT_EQ(Read(file.string() + ".bak"), "newer menus");
    // Numbered .old names belong to the copies kept of damaged files, so an edit must not leave
    // one.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "MenuConfig (0).xml.old"));

    // The disk holds 64 KiB and the text below is 200 KiB, so the write has to fail part of the
    // way.
    vdtest::SmallDisk disk(64 * 1024);
    // The skip leaves the test here, after the checks above have already run.
    if (!disk.Mounted())
        GTEST_SKIP() << "a small disk needs root";
    const std::filesystem::path small = disk.path() / "MenuConfig.xml";
    Write(small, "the user's menus");
    // The old menus have to be intact after the failure, so the new text may not go over them
    // before it has been written completely.
    EXPECT_FALSE(ReplaceUserFile(small.string(), std::string(200 * 1024, 'x')));
    EXPECT_EQ(Read(small), "the user's menus");
}

TEST(MenuTreeFile, ChangedCustomLabelsReachEveryElementOfTheirCommandInTheCommandsFile)
{
    CommandObjectMap map = Table();
    CommandObject first = StringToCommandObject(map.at("ID_FILE_OPEN_FIRST"));
    // The map starts with a label for this command, so that clearing it in the tree below counts
    // as a change.
    first.strCustomLabel = "Was mine";
    map["ID_FILE_OPEN_FIRST"] = CommandObjectToString(first);

    CommandObject relabelled = StringToCommandObject(map.at("ID_FILE_OPEN_SECOND"));
    relabelled.strCustomLabel = "Zweite & <b>";
    // In the tree the label is now empty while the map still says "Was mine".
    first.strCustomLabel.clear();
    // ID_FILE_OPEN_THIRD is taken unchanged from the table and must not be reported. The parent's
    // entries do not name "Sub", so the change inside it is found by going through the children.
    const std::vector<MenuTreeNode> menus{
        Menu("&File", "F", {CommandObjectToString(relabelled), Command("ID_FILE_OPEN_THIRD")},
             {Menu("Sub", "S", {CommandObjectToString(first)})})};
    const auto labels = ChangedCustomLabels(menus, map);
    // Pairs of command name and new label, the parent's entries before the submenu's. An empty
    // second half means the label was taken away, which is a change to write and not a missing
    // value.
    EXPECT_EQ(labels, (std::vector<std::pair<wxString, wxString>>{{"ID_FILE_OPEN_SECOND", "Zweite & <b>"},
                                                                  {"ID_FILE_OPEN_FIRST", ""}}));

    TempDir dir;
    const std::filesystem::path commands = dir.path() / "commands.xml";
    // The second command appears twice, once with an empty CustomLabel and once with none, so
    // writing it has to replace an attribute in one place and add it in the other.
    const std::string text = "<?xml version=\"1.0\"?>\n<COMMANDS version=\"1\">\n"
                             "  <CommandItem Name=\"ID_FILE_OPEN_SECOND\" ShortcutKey=\"a\" CustomLabel=\"\"/>\n"
                             "  <CommandItem Name=\"ID_FILE_OPEN_FIRST\" ShortcutKey=\"b\" CustomLabel=\"Was mine\"/>\n"
                             "  <CommandItem Name=\"ID_FILE_OPEN_SECOND\" ShortcutKey=\"c\"/>\n</COMMANDS>\n";
    Write(commands, text);
    ASSERT_TRUE(WriteCustomLabels(commands.string(), labels));
    const std::string after = Read(commands);
    std::size_t seen = 0;
    // The label is searched for in its escaped form, and each search starts one past the last hit
    // so that the loop moves on. Two hits are expected, one per element of the command.
    for (std::size_t at = after.find("CustomLabel=\"Zweite &amp; &lt;b&gt;\""); at != std::string::npos;
         at = after.find("CustomLabel=\"Zweite &amp; &lt;b&gt;\"", at + 1))
        ++seen;
    EXPECT_EQ(seen, 2u) << after;
    // A removed label leaves an empty attribute behind, and the ShortcutKey beside it is
    // untouched.
    EXPECT_NE(after.find("Name=\"ID_FILE_OPEN_FIRST\" ShortcutKey=\"b\" CustomLabel=\"\""), std::string::npos) << after;

    // A damaged or missing commands file is not written over.
    const std::string cut = text.substr(0, text.size() / 2);
    // Half of the text has no closing root tag. The write is refused, and the comparison of bytes
    // shows that the file was not even tidied up.
    Write(commands, cut);
    EXPECT_FALSE(WriteCustomLabels(commands.string(), labels));
    EXPECT_EQ(Read(commands), cut);
    EXPECT_FALSE(WriteCustomLabels((dir.path() / "none.xml").string(), labels));
    // The same missing file gives true here, since with no labels there is nothing that could
    // fail.
    EXPECT_TRUE(WriteCustomLabels((dir.path() / "none.xml").string(), {})) << "nothing to write";
}

} // namespace menu_tree_file_test
