// The toolbar file: written lines, toolbars read back by name and id through the command map, the older form,
// the version, and files that are locked, foreign, damaged or hand-edited.
#include "commands/ToolbarCfgFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>

#include "support/KnownFileClock.h"
#include "support/ReadOnlyFolder.h"
#include "support/TempDir.h"

namespace {

// Turns a command's image number into its bitmap index: 30001 becomes 1. Numbers below 30000 would
// wrap to a huge unsigned value. It is handed over as a callback, both to Initialize and to
// CToolbarCfgFile.
std::size_t Position(int image) { return static_cast<std::size_t>(image - 30000); }

const CommandObjectMap& Commands()
{
    // Built on the first call and kept until the program ends, so the tests can pass the map's
    // address to a CToolbarCfgFile without caring about its lifetime.
    static const CommandObjectMap map = korta_util::CommandObjectsFromTable();
    return map;
}

// Builds an item from the same command table the reader looks names up in, so that written and
// read-back toolbars can be compared.
CToolbarItem Command(const char* name)
{
    CToolbarItem item;
    item.m_commandObject = korta_util::StringToCommandObject(Commands().at(name));
    item.Initialize(&Position);
    return item;
}

// A separator has no command object; the m_seperator flag is what marks it, and it is written as
// <Separator/>.
CToolbarItem Separator()
{
    CToolbarItem item;
    item.m_displayLabel = "Separator";
    item.m_seperator = true;
    return item;
}

// Reduces a toolbar to its command names in order, with "-" for a separator, so a failed
// comparison shows the whole sequence.
std::vector<std::string> Names(const CToolbar& bar)
{
    std::vector<std::string> names;
    for (const CToolbarItem& item : bar.m_toolbarItems)
        names.push_back(item.m_seperator ? "-" : item.m_commandObject.strIDName.ToStdString());
    return names;
}

TEST(ToolbarCfgFile, WrittenAndReadBack)
{
    vdtest::TempDir dir;
    const wxString path = (dir / "ToolConfig.xml").string();
    ToolbarDataMap map;
    map[0].m_toolbarName = "Main";
    map[0].SetToolbarID("fixed-main-id");
    // This flag and the mode below are set away from their defaults on purpose. The file does not
    // hold them, so they come back as false and -1.
    map[0].m_hidden = true;
    map[0].m_iLastUpdatedMode = 3;
    map[0].m_toolbarItems = {Command("ID_FILE_OPEN_FIRST"), Separator(), Command("ID_FILE_EXIT")};
    // Key 5 leaves a gap after 0. Keys are not stored: the reader numbers the toolbars in file
    // order, and this one returns under key 1. The name holds the characters that need escaping in
    // an attribute.
    map[5].m_toolbarName = "R&D <\"tools\">";
    map[5].m_toolbarItems = {Command("ID_EDIT_FIND")};
    ASSERT_TRUE(CToolbarCfgFile(path).SaveToolbarsToFile(map));
    const std::string bytes = vdtest::readBytes(dir / "ToolConfig.xml");
    // 50 is the length of the two pieces: 22 for the XML declaration with its line break and 28
    // for the root tag.
    EXPECT_EQ(bytes.substr(0, 50), "<?xml version=\"1.0\"?>\n<VDX_MENU_TOOL version=\"18\">");
    // Spacing is compared byte for byte, including the blanks around "=" and those before line
    // breaks, so a tidier writer would fail here.
    EXPECT_NE(bytes.find("\n<ToolBarName Label=\"Main\">\n<ToolbarID IDValue = \"fixed-main-id\" /> \n"
                         "<CommandItem IDName =\"ID_FILE_OPEN_FIRST\" /> \n<Separator/>\n"),
              std::string::npos);
    EXPECT_NE(bytes.find("Label=\"R&amp;D &lt;&quot;tools&quot;&gt;\""), std::string::npos);
    // The last 45 bytes are 16 for the toolbar's closing line, 11 for </ToolBar> and 18 for the
    // root's closing line.
    EXPECT_EQ(bytes.substr(bytes.size() - 45), "</ToolBarName> \n</ToolBar>\n</VDX_MENU_TOOL> \n");

    // Read through a command map that has lost one of the commands.
    CommandObjectMap fewer = Commands();
    // The file still names ID_FILE_EXIT, but the map no longer knows it. The item is dropped
    // without a notice and the rest of the toolbar is kept.
    fewer.erase("ID_FILE_EXIT");
    CToolbarCfgFile file(path, &fewer, &Position);
    ToolbarDataMap back;
    // An entry from before the load, which has to be gone afterwards: loading replaces the map and
    // does not add to it.
    back[7].m_toolbarName = "stale";
    ASSERT_TRUE(file.LoadToolbarsFromFile(back));
    EXPECT_TRUE(file.Notices().empty());
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].m_toolbarName, "Main");
    EXPECT_EQ(back[0].GetToolbarID(), "fixed-main-id");
    EXPECT_FALSE(back[0].m_hidden);
    EXPECT_EQ(back[0].m_iLastUpdatedMode, -1);
    EXPECT_EQ(Names(back[0]), (std::vector<std::string>{"ID_FILE_OPEN_FIRST", "-"}));
    // Label and image index come from the command map, since the file holds just the command's
    // name. The image number 30001 gives index 1 through Position.
    EXPECT_EQ(back[0].m_toolbarItems[0].m_displayLabel, "Open First");
    EXPECT_EQ(back[0].m_toolbarItems[0].m_bitmapImageIndex, 1u);
    EXPECT_EQ(back[1].m_toolbarName, "R&D <\"tools\">");
    // No id was set for this toolbar, so this compares the one it was given by itself: it must
    // survive writing and reading.
    EXPECT_EQ(back[1].GetToolbarID(), map[5].GetToolbarID());

    unsigned version = 0;
    EXPECT_TRUE(file.GetToolbarVersionInFile(version));
    EXPECT_EQ(version, TOOLBARCONFIGVERSION);
}

TEST(ToolbarCfgFile, EmptyMapAndHandMadeFiles)
{
    vdtest::TempDir dir;
    const wxString empty = (dir / "empty.xml").string();
    ASSERT_TRUE(CToolbarCfgFile(empty).SaveToolbarsToFile({}));
    // With no toolbars the file is still complete, and loading it succeeds with an empty map. That
    // differs from a failed load.
    EXPECT_EQ(vdtest::readBytes(dir / "empty.xml"),
              "<?xml version=\"1.0\"?>\n<VDX_MENU_TOOL version=\"18\">\n \n<ToolBar>\n</ToolBar>\n</VDX_MENU_TOOL> \n");
    ToolbarDataMap map;
    EXPECT_TRUE(CToolbarCfgFile(empty, &Commands(), &Position).LoadToolbarsFromFile(map));
    EXPECT_TRUE(map.empty());

    // Each oddity has its own outcome. Unknown elements and the unknown command are skipped, a
    // second "Main" is dropped, and toolbars with an empty or absent label are left out. "Bare"
    // has a name but no items and is kept, so two toolbars remain.
    const std::string hand = "<?xml version=\"1.0\"?>\n<VDX_MENU_TOOL version=\"17\">\n<ToolBar>\n"
                             "<ToolBarName Label=\"Main\">\n<Other/>\n<ToolbarID IDValue=\"\"/>\n"
                             "<CommandItem IDName=\"ID_NO_SUCH\"/>\n<CommandItem IDName=\"ID_EDIT_FIND\"/>\n"
                             "</ToolBarName>\n<ToolBarName Label=\"Main\">\n<CommandItem IDName=\"ID_FILE_EXIT\"/>\n"
                             "</ToolBarName>\n<Stray/>\n<ToolBarName Label=\"\">\n<CommandItem IDName=\"ID_EDIT_FIND\"/>\n"
                             "</ToolBarName>\n<ToolBarName/>\n<ToolBarName Label=\"Bare\"/>\n</ToolBar>\n</VDX_MENU_TOOL>\n";
    const wxString path = dir.write("hand.xml", hand).string();
    CToolbarCfgFile file(path, &Commands(), &Position);
    ASSERT_TRUE(file.LoadToolbarsFromFile(map));
    ASSERT_EQ(map.size(), 2u);
    EXPECT_EQ(map[0].m_toolbarName, "Main");
    // The first "Main" wins whole: ID_FILE_EXIT from the second one is not merged into it.
    EXPECT_EQ(Names(map[0]), (std::vector<std::string>{"ID_EDIT_FIND"}));
    // An empty id in the file is replaced by a new one of 36 characters, the length of a GUID in
    // text form.
    EXPECT_EQ(map[0].GetToolbarID().length(), 36u);
    EXPECT_EQ(map[1].m_toolbarName, "Bare") << "a toolbar without a name cannot be shown, listed or chosen";
    EXPECT_TRUE(map[1].m_toolbarItems.empty());

    const struct {
        const char* root;
        bool read;
        unsigned version;
    } versions[] = {{"<VDX_MENU_TOOL version=\"18\"/>", true, 18},
                    {"<VDX_MENU_TOOL version=\"17\"/>", true, 17},
                    {"<VDX_MENU_TOOL version=\"9.0.0.28\"/>", true, 0},
                    {"<VDX_MENU_TOOL/>", true, 0},
                    {"<OTHER version=\"18\"/>", false, 99}};
    for (const auto& v : versions) {
        SCOPED_TRACE(v.root);
        // No root tag yields 99, so finding it afterwards shows that the failed query left the
        // caller's value alone.
        unsigned version = 99;
        EXPECT_EQ(CToolbarCfgFile(dir.write("v.xml", v.root).string()).GetToolbarVersionInFile(version), v.read);
        EXPECT_EQ(version, v.version);
    }
}

// Each start saves the toolbars it built; the file is written only when they are not the ones it holds.
TEST(ToolbarCfgFile, TheSameToolbarsLeaveTheFileAsItIs)
{
    namespace fs = std::filesystem;
    vdtest::TempDir dir;
    const fs::path file = dir / "ToolConfig.xml";
    ToolbarDataMap map;
    map[0].m_toolbarName = "Main";
    map[0].m_toolbarItems = {Command("ID_FILE_OPEN_FIRST"), Separator()};
    ASSERT_TRUE(CToolbarCfgFile(file.string()).SaveToolbarsToFile(map));
    const std::string first = vdtest::readBytes(file);
    // Moves the file's time back by 365 days. Without that, a rewrite within the same clock tick
    // could leave the time equal and go unnoticed.
    const fs::file_time_type old = fs::last_write_time(file) - std::chrono::hours(24 * 365);
    fs::last_write_time(file, old);

    // The same map object is saved again, so the toolbar's id, which is part of the file, is equal
    // too. Success is returned although nothing is written.
    ASSERT_TRUE(CToolbarCfgFile(file.string()).SaveToolbarsToFile(map));
    EXPECT_EQ(fs::last_write_time(file), old) << "the same toolbars were written again";
    EXPECT_EQ(vdtest::readBytes(file), first);

    map[0].m_toolbarItems.push_back(Command("ID_FILE_EXIT"));
    ASSERT_TRUE(CToolbarCfgFile(file.string()).SaveToolbarsToFile(map));
    // Guards the check above: a real change must still reach the file, and writing it moves the
    // time away from last year's.
    EXPECT_NE(fs::last_write_time(file), old);
    ToolbarDataMap back;
    ASSERT_TRUE(CToolbarCfgFile(file.string(), &Commands(), &Position).LoadToolbarsFromFile(back));
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(Names(back[0]), (std::vector<std::string>{"ID_FILE_OPEN_FIRST", "-", "ID_FILE_EXIT"}));
}

TEST(ToolbarCfgFile, OlderFormAndTheBuiltInToolbars)
{
    vdtest::TempDir dir;
    const wxString path = (dir / "ToolConfig.xml").string();
    // Writes the built-in toolbars to the path; the older reader must be able to take them in.
    ASSERT_TRUE(korta_util::WriteToolConfigXml(path));
    ToolbarDataMap map;
    CToolbarCfgFile file(path, &Commands(), &Position);
    ASSERT_TRUE(file.LoadToolbarsFromFile_v2Format(map));
    ASSERT_EQ(map.size(), 3u);
    EXPECT_EQ(map[0].m_toolbarName, "Main");
    EXPECT_EQ(map[1].m_toolbarName, "Merge");
    EXPECT_EQ(map[2].m_toolbarName, "Display");
    EXPECT_EQ(map[0].m_toolbarItems.size(), 22u);
    EXPECT_EQ(map[1].m_toolbarItems.size(), 15u);
    EXPECT_EQ(map[2].m_toolbarItems.size(), 12u);
    EXPECT_EQ(Names(map[1]).front(), "ID_EDIT_NEXT_DIFFERENCE");
    EXPECT_EQ(Names(map[2]).back(), "ID_WINDOW_SYNCHORNIZED_VERTICAL_SCROLL");
    // The older reader does not take ids: a file with them keeps fresh ones.
    ToolbarDataMap withIds;
    withIds[0].m_toolbarName = "Main";
    withIds[0].SetToolbarID("kept");
    ASSERT_TRUE(CToolbarCfgFile(path).SaveToolbarsToFile(withIds));
    // The file object read this path before it was rewritten, so it also has to notice the new
    // contents.
    ASSERT_TRUE(file.LoadToolbarsFromFile_v2Format(map));
    EXPECT_NE(map[0].GetToolbarID(), "kept");
    // The same bytes through the newer reader do give the stored id, so the id was in the file and
    // only the older reader passed it by.
    ASSERT_TRUE(file.LoadToolbarsFromFile(map));
    EXPECT_EQ(map[0].GetToolbarID(), "kept");
}

TEST(ToolbarCfgFile, LockedForeignAndDamagedFiles)
{
    vdtest::TempDir dir;
    ToolbarDataMap one;
    one[0].m_toolbarName = "Main";
    one[0].m_toolbarItems = {Command("ID_EDIT_FIND"), Command("ID_FILE_OPEN_FIRST")};
    // A second toolbar after the cutting point: the damaged file gives one toolbar and the whole
    // file two, which the size checks below rely on.
    one[1].m_toolbarName = "Second";
    const wxString path = (dir / "ToolConfig.xml").string();
    ASSERT_TRUE(CToolbarCfgFile(path).SaveToolbarsToFile(one));
    const std::string whole = vdtest::readBytes(dir / "ToolConfig.xml");

    // Cut inside the second item: the toolbar keeps its first item, and the damage is told.
    const wxString cut = dir.write("cut.xml", whole.substr(0, whole.find("ID_FILE_OPEN_FIRST"))).string();
    CToolbarCfgFile damaged(cut, &Commands(), &Position);
    ToolbarDataMap map;
    // Damage is no failure: the load returns true with what could be read, and a notice reports
    // the rest.
    ASSERT_TRUE(damaged.LoadToolbarsFromFile(map));
    ASSERT_EQ(map.size(), 1u);
    EXPECT_EQ(Names(map[0]), (std::vector<std::string>{"ID_EDIT_FIND"}));
    ASSERT_EQ(damaged.Notices().size(), 1u);
    EXPECT_TRUE(damaged.Notices()[0].Contains("damaged"));

    // A start asks the version and then loads: a file that has settled is parsed once, so its damage is told
    // once. A file changed within a coarse clock's tick may be rewritten unseen by its stamp: it is parsed again.
    const korta_util::FileStamp cutStamp = korta_util::FileStampOf(cut);
    vdtest::KnownFileClock clock;
    const struct {
        const char* when;
        std::int64_t sinceChange;
        // Each parse of the damaged file adds one notice, so the number of notices counts the
        // parses.
        std::size_t parses;
    } starts[] = {{"changed just now", 1'000'000'000, 2}, {"settled", 3'000'000'000, 1}};
    for (const auto& s : starts) {
        SCOPED_TRACE(s.when);
        // Places the clock relative to the later of the stamp's two times, because either one can
        // make the file count as freshly changed.
        clock.now = std::max(cutStamp.modified, cutStamp.changed) + s.sinceChange;
        // A new object per round starts with no notices and no earlier parse, so the count belongs
        // to this round alone.
        CToolbarCfgFile started(cut, &Commands(), &Position);
        unsigned startVersion = 0;
        ASSERT_TRUE(started.GetToolbarVersionInFile(startVersion));
        ASSERT_TRUE(started.LoadToolbarsFromFile(map));
        EXPECT_EQ(map.size(), 1u);
        EXPECT_EQ(started.Notices().size(), s.parses);
    }
    // A file changed between the two is read as it is now.
    CToolbarCfgFile started(cut, &Commands(), &Position);
    // The clock still stands at the settled time of the last round, where the first parse would be
    // reused. Only noticing the rewritten file leads to two toolbars.
    unsigned startVersion = 0;
    ASSERT_TRUE(started.GetToolbarVersionInFile(startVersion));
    dir.write("cut.xml", whole);
    ASSERT_TRUE(started.LoadToolbarsFromFile(map));
    EXPECT_EQ(map.size(), 2u) << "the contents parsed before were taken for the new ones";

    const struct {
        const char* name;
        std::string bytes;
        const char* notice;
    } refused[] = {
        {"not XML", "no markup", "Failed to parse toolbar data file."},
        {"another root", "<?xml version=\"1.0\"?><MENUS/>", "Cannot parse toolbar data file. Incorrect content."},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.name);
        CToolbarCfgFile file(dir.write("bad.xml", r.bytes).string(), &Commands(), &Position);
        // Filled beforehand to show that a refused file empties the caller's map, unlike a file
        // that does not exist.
        ToolbarDataMap kept = one;
        EXPECT_FALSE(file.LoadToolbarsFromFile(kept));
        EXPECT_TRUE(kept.empty());
        ASSERT_FALSE(file.Notices().empty());
        // Compares the first notice only; further ones may follow it.
        EXPECT_EQ(file.Notices()[0], r.notice);
    }

    // A file that may be read but not written is read (the user's toolbars are not lost) and never replaced.
    ASSERT_TRUE(vdtest::ReadOnly(dir / "ToolConfig.xml", true));
    CToolbarCfgFile locked(path, &Commands(), &Position);
    ToolbarDataMap read;
    // Starts at a value other than the file's version, so the check below proves that the version
    // was read.
    unsigned version = 7;
    EXPECT_TRUE(locked.GetToolbarVersionInFile(version));
    EXPECT_EQ(version, TOOLBARCONFIGVERSION);
    ASSERT_TRUE(locked.LoadToolbarsFromFile(read));
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(Names(read[0]), (std::vector<std::string>{"ID_EDIT_FIND", "ID_FILE_OPEN_FIRST"}));
    EXPECT_TRUE(locked.IsReadable());
    EXPECT_FALSE(locked.IsReady());
    // An empty map differs from the file's two toolbars, so this save really needs to write and
    // cannot succeed by finding nothing changed.
    ToolbarDataMap other;
    EXPECT_FALSE(locked.SaveToolbarsToFile(other));
    EXPECT_EQ(vdtest::readBytes(dir / "ToolConfig.xml"), whole);
    // The refused save shows only in its return value; it leaves no notice.
    EXPECT_TRUE(locked.Notices().empty());
    // Makes the file writable again before the temporary folder goes, since Windows refuses to
    // delete a read-only file.
    ASSERT_TRUE(vdtest::ReadOnly(dir / "ToolConfig.xml", false));

    // With no file at all the load fails but leaves the map as it was, so the caller keeps its two
    // toolbars.
    ToolbarDataMap absent = one;
    EXPECT_FALSE(CToolbarCfgFile((dir / "none.xml").string()).LoadToolbarsFromFile(absent));
    EXPECT_EQ(absent.size(), 2u);
}

} // namespace
