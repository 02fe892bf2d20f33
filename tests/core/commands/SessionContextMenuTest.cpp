// The compare views' right-click menus: the text session's (the pair its merge labels name, the pair its enabling
// comes from, what a read-only side leaves out, the edit items under a filter and the one bookmark item), the
// Git, binary, folder and sync sessions' sections, the new-session menu and a folder pane's column chooser.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/SessionContextMenu.h"
#include "foundation/compare/CompareMode.h"

namespace {

using vd::MenuEntryKind;

// The menu as text: items as "label" ("-label" when disabled, "[x]label" checked, "[ ]label" unchecked, a chosen
// path after "@"), separators "|", submenus "label{ ... }".
std::string Shape(const std::vector<vd::stMenuEntry>& entries)
{
    std::string out;
    for (const vd::stMenuEntry& e : entries) {
        // Wide characters are narrowed one by one, which keeps a label intact only while it is
        // plain ASCII, as the labels expected here are.
        const std::string label(e.label.begin(), e.label.end());
        switch (e.kind) {
        case MenuEntryKind::Item:
            // The disabled mark comes before the check mark, so a disabled checked item would read
            // "-[x]label;".
            out += e.enabled ? "" : "-";
            if (e.check)
                out += e.checked ? "[x]" : "[ ]";
            out += label;
            if (!e.chosen.empty())
                out += "@" + std::string(e.chosen.begin(), e.chosen.end());
            // Only items end in ";". Separators and braces do not, so "}|" or "}Accept All{" shows
            // directly whether a separator follows a submenu.
            out += ";";
            break;
        case MenuEntryKind::Separator: out += "|"; break;
        // The list is flat: a submenu is a begin entry, its items and an end entry, which the
        // braces mirror.
        case MenuEntryKind::SubmenuBegin: out += label + "{"; break;
        case MenuEntryKind::SubmenuEnd: out += "}"; break;
        }
    }
    return out;
}

// The kind is tested before the id counts, so a submenu or separator carrying the same number is
// not taken for the item. The pointer leads into the given vector and is good only as long as that
// lives.
const vd::stMenuEntry* Find(const std::vector<vd::stMenuEntry>& entries, int id)
{
    for (const vd::stMenuEntry& e : entries)
        if (e.kind == MenuEntryKind::Item && e.id == id)
            return &e;
    return nullptr;
}

// The starting state for the text tests: both files named and nearly everything allowed, so a test
// can switch off one thing and see its effect alone. The mode is left at the state's default.
vd::stSessionMenuState TwoWay()
{
    vd::stSessionMenuState s;
    s.name1 = s.name2 = true;
    // The first flag allows merging left to right and the second right to left; the third and
    // fourth are the left-to-right merges before and after the block. The table session test below
    // sets them apart.
    s.pair12 = {true, true, true, true, true, true};
    // Bit 0x40 lets the line get a bookmark and 0x80 says it has one. The cases below cover the
    // rest: with both bits the add item is shown, and with neither it is shown disabled.
    s.btFromTo = 0x40;
    s.pasteEnabled = true;
    s.canAlign = true;
    return s;
}

} // namespace

TEST(SessionContextMenu, TwoWaySessionWithBothFiles)
{
    // Everything is enabled but Reset Alignment, because no alignment is set in the starting
    // state.
    EXPECT_EQ(Shape(vd::SessionContextMenuEntries(TwoWay())),
              "Open in Harvik;|Align Manually;-Reset Alignment;|"
              "Merge First To Second;Merge Second to First;|"
              "Advanced Merge{Merge First to Second (Before The Block);Merge First to Second (After The Block);|"
              "Merge Second to First (Before The Block);Merge Second to First (After The Block);}|"
              "Accept All{Accept from Left Frame;Accept from Right Frame;}|"
              "Cut;Copy;Copy frame to Clipboard;Paste;Delete Selected Line;Delete File;Close This File;|"
              "Add line to bookmarks;|Explore First Folder;Explore Second folder;|Refresh;");
}

TEST(SessionContextMenu, CasesThatChangeItems)
{
    // Each change is a lambda without captures, which converts to the plain function pointer in
    // the struct.
    struct Case {
        const char* name;
        void (*change)(vd::stSessionMenuState&);
        int id;
        // Tells the two ways of refusing an action apart: an item that is left out has present
        // false, and one shown greyed has present true with enabled false. Read-only sides leave
        // items out, while a missing name or a refused merge greys them.
        bool present;
        bool enabled;
        // Null in the rows where the item is absent, which the loop never gets to compare.
        const wchar_t* label;
    } cases[] = {
        {"merge disabled by the pair", [](vd::stSessionMenuState& s) { s.pair12.leftToRight = false; },
         vd::kMenuMergeFirstToSecond, true, false, L"Merge First To Second"},
        {"merge needs both names", [](vd::stSessionMenuState& s) { s.name1 = false; }, vd::kMenuMergeSecondToFirst, true,
         false, L"Merge Second to First"},
        {"second/third pair: labels name it, ids stay",
         [](vd::stSessionMenuState& s) {
             s.mode = VD_MODE_TEXT_3WAY, s.name3 = true;
             // View mode 2 puts the second and third panes in the menu. The item keeps the id of
             // the first/second merge while its label names the other pair, so whoever handles the
             // id has to look at the view mode too.
             s.viewMode = 2;
             s.btFromTo = 0x28;
             // The first flag is false while pair12 still allows everything from the starting
             // state, so a disabled item proves that pair23 was asked.
             s.pair23 = {false, true, false, false, false, false};
         },
         vd::kMenuMergeFirstToSecond, true, false, L"Merge Second to Third"},
        {"second/third pair enables from pair 2-3",
         [](vd::stSessionMenuState& s) {
             s.mode = VD_MODE_TEXT_3WAY, s.name3 = true;
             s.viewMode = 2;
             s.btFromTo = 0x28;
             // The same state as the row above, seen through its second flag: merging third to
             // second is allowed, so the item is enabled.
             s.pair23 = {false, true, false, false, false, false};
         },
         vd::kMenuMergeSecondToFirst, true, true, L"Merge Third to Second"},
        {"side 2 read-only: no merge into it", [](vd::stSessionMenuState& s) { s.readOnlySide = 2; },
         vd::kMenuMergeFirstToSecond, false, false, nullptr},
        {"side 2 read-only: no accept from the left", [](vd::stSessionMenuState& s) { s.readOnlySide = 2; },
         vd::kMenuAcceptAllFromLeft, false, false, nullptr},
        {"side 1 read-only: no merge before into it", [](vd::stSessionMenuState& s) { s.readOnlySide = 1; },
         vd::kMenuMergeSecondToFirstBefore, false, false, nullptr},
        {"active view read-only: no paste", [](vd::stSessionMenuState& s) { s.readOnlySide = 1; }, vd::kMenuPaste, false,
         false, nullptr},
        {"active view read-only: close stays", [](vd::stSessionMenuState& s) { s.readOnlySide = 1; },
         vd::kMenuCloseActiveFile, true, true, L"Close This File"},
        {"differences only: no line deletion", [](vd::stSessionMenuState& s) { s.showFilter = 1; },
         vd::kMenuDeleteSelectedLine, false, false, nullptr},
        {"differences only: copy without a name", [](vd::stSessionMenuState& s) { s.showFilter = 1, s.name1 = false; },
         vd::kMenuCopy, true, true, L"Copy"},
        {"no paste allowed", [](vd::stSessionMenuState& s) { s.pasteEnabled = false; }, vd::kMenuPaste, true, false,
         L"Paste"},
        {"line with a bookmark", [](vd::stSessionMenuState& s) { s.btFromTo = 0x80; }, vd::kMenuDeleteBookmark, true,
         true, L"Delete Bookmark"},
        {"both bookmark bits: add wins", [](vd::stSessionMenuState& s) { s.btFromTo = 0xC0; }, vd::kMenuAddBookmark, true,
         true, L"Add line to bookmarks"},
        {"line that may not get one", [](vd::stSessionMenuState& s) { s.btFromTo = 0; }, vd::kMenuAddBookmark, true,
         false, L"Add line to bookmarks"},
        {"no file names: nothing to open in the editor",
         [](vd::stSessionMenuState& s) { s.name1 = s.name2 = false; }, vd::kMenuOpenInHarvik, true, false,
         L"Open in Harvik"},
        {"the third pane's name alone opens it in the editor",
         [](vd::stSessionMenuState& s) {
             // Names 1 and 2 are cleared and pane 3 is made active, so the item is enabled by the
             // active pane's name alone. The next row is the reverse: name 2 is still there, but
             // the active pane has none.
             s.name1 = s.name2 = false;
             s.mode = VD_MODE_TEXT_3WAY;
             s.name3 = true;
             s.activeView = 3;
         },
         vd::kMenuOpenInHarvik, true, true, L"Open in Harvik"},
        {"the active pane without a name: nothing to open", [](vd::stSessionMenuState& s) { s.name1 = false; },
         vd::kMenuOpenInHarvik, true, false, L"Open in Harvik"},
        {"active view read-only: no cut", [](vd::stSessionMenuState& s) { s.readOnlySide = 1; }, vd::kMenuCut, false,
         false, nullptr},
        {"active view read-only: no file deletion", [](vd::stSessionMenuState& s) { s.readOnlySide = 1; },
         vd::kMenuDeleteFileFolder, false, false, nullptr},
        {"the other side read-only: its pane may be cut", [](vd::stSessionMenuState& s) { s.readOnlySide = 2; },
         vd::kMenuCut, true, true, L"Cut"},
        {"no second name: nothing to explore there", [](vd::stSessionMenuState& s) { s.name2 = false; },
         vd::kMenuExploreSecond, true, false, L"Explore Second folder"},
        {"a running compare: no refresh", [](vd::stSessionMenuState& s) { s.inProgress = true; }, vd::kMenuRefresh,
         true, false, L"Refresh"},
        {"two-way: no third folder", [](vd::stSessionMenuState&) {}, vd::kMenuExploreThird, false, false, nullptr},
        {"alignment anchors set", [](vd::stSessionMenuState& s) { s.alignmentSet = true; }, vd::kMenuResetAlignment, true,
         true, L"Reset Alignment"},
    };
    for (const Case& c : cases) {
        // A new starting state for each row, so changes do not add up from one row to the next.
        vd::stSessionMenuState s = TwoWay();
        c.change(s);
        // Kept in a variable because e points into it.
        const std::vector<vd::stMenuEntry> entries = vd::SessionContextMenuEntries(s);
        const vd::stMenuEntry* e = Find(entries, c.id);
        // An ASSERT, so a mismatch ends the test here, and the message names the row.
        ASSERT_EQ(e != nullptr, c.present) << c.name;
        if (!e)
            continue;
        EXPECT_EQ(e->enabled, c.enabled) << c.name;
        EXPECT_EQ(e->label, c.label) << c.name;
    }
    // With side 1 read-only the advanced submenu ends after its separator and no separator follows it.
    vd::stSessionMenuState s = TwoWay();
    s.readOnlySide = 1;
    const std::string shape = Shape(vd::SessionContextMenuEntries(s));
    // The merges into side 1 are gone but the separator before them stays, so "|}" is the expected
    // end of the submenu and not a slip in the text.
    EXPECT_NE(shape.find("(After The Block);|}Accept All{"), std::string::npos) << shape;
}

namespace {

std::string ShapeOf(const vd::stSessionMenuState& s) { return Shape(vd::SessionContextMenuEntries(s)); }

// A folder row right-clicked in a pane, as the folder tree reports it.
vd::stSessionMenuState FolderRow(int mode, int pane, unsigned sides, bool folder)
{
    // The sides are a bit mask, 1, 2 and 4 for the first, second and third side, so 0x3 is a row
    // found on sides 1 and 2 and 0x7 one found on all three.
    vd::stSessionMenuState s;
    s.mode = mode;
    s.name1 = s.name2 = true;
    // The third name exists just in the three-way folder mode.
    s.name3 = mode == VD_MODE_FOLDER_3WAY;
    s.activeView = pane;
    s.hasRow = true;
    s.rowSides = sides;
    s.rowIsFolder = folder;
    s.rowIsFile = !folder;
    // The two high bits are set for any row, and each side where the row exists adds two bits of
    // its own: sides 0x3 gives 0xC0 + 0x03 + 0x0C = 0xCF, and 0x7 gives 0xFF.
    s.btFromTo = 0xC0 | (sides & 1 ? 0x03 : 0) | (sides & 2 ? 0x0C : 0) | (sides & 4 ? 0x30 : 0);
    s.folderLeftToRight = s.folderRightToLeft = true;
    return s;
}

// Cuts from the label to the first closing brace, which is enough while the submenu holds no other
// submenu. A menu without it gives an empty string, so a test can expect "" for a submenu that
// must be absent.
std::string SubmenuOf(const std::string& shape, const std::string& label)
{
    const std::size_t at = shape.find(label + "{");
    if (at == std::string::npos)
        return {};
    return shape.substr(at, shape.find('}', at) - at + 1);
}

} // namespace

TEST(SessionContextMenu, GitAndBinarySessionsKeepToTheirSections)
{
    vd::stSessionMenuState git = TwoWay();
    git.mode = VD_MODE_GIT;
    // The merge, paste and bookmark flags are still set from the starting state, so the short menu
    // shows that the mode leaves those sections out whatever the flags say.
    EXPECT_EQ(ShapeOf(git), "Open in Harvik;|Copy;Copy frame to Clipboard;|Refresh;");
    // The result view of a Git session takes edits and accepts.
    git.name3 = true;
    // The menu grows only for the pane that is right-clicked: here that is the third, and its file
    // needs a name as well.
    git.activeView = 3;
    const std::string third = ShapeOf(git);
    EXPECT_NE(third.find("Accept All{Accept from Left Frame;Accept from Right Frame;}|Cut;Copy;"), std::string::npos)
        << third;
    // Even in the result view the line deletion stays out, though cutting is allowed.
    EXPECT_EQ(third.find("Delete Selected Line"), std::string::npos) << third;

    vd::stSessionMenuState binary = TwoWay();
    binary.mode = VD_MODE_BINARY_SMART;
    EXPECT_EQ(ShapeOf(binary), "Delete File;|Explore First Folder;Explore Second folder;|Refresh;");
}

TEST(SessionContextMenu, ATableSessionNamesTheFirstPairAndTakesItsRowMerges)
{
    vd::stSessionMenuState table = TwoWay();
    table.mode = VD_MODE_TABLE;
    table.viewMode = VD_VIEW_PAIR23; // no such pair in a table: the labels stay
    // First to second is allowed, second to first is not, the merge before the block is not and
    // the one after it is. The expected text follows the flags in that order.
    table.pair12 = {true, false, false, true, false, false};
    const std::string shape = ShapeOf(table);
    EXPECT_NE(shape.find("Merge First To Second;-Merge Second to First;|Advanced Merge{"
                         "-Merge First to Second (Before The Block);Merge First to Second (After The Block);"),
              std::string::npos)
        << shape;
    // The bookmark item is the last of its section, so the text also shows that no further item
    // comes before the explore items.
    EXPECT_NE(shape.find("Add line to bookmarks;|Explore First Folder;"), std::string::npos) << shape;
}

TEST(SessionContextMenu, NewSessionMenuAloneOrAsOneSubmenu)
{
    const std::string modes = "Text Mode;3-Way Text Mode;|Binary (fast) Mode;Binary (smart) Mode;|Folder Mode;"
                              "3-Way Folder Mode;|Table Mode;|Git resolve conflicts;Git diff versions;";
    // The argument only decides whether the same items are wrapped in a submenu, so both forms are
    // checked against one string.
    EXPECT_EQ(Shape(vd::NewSessionMenuEntries(false)), modes);
    EXPECT_EQ(Shape(vd::NewSessionMenuEntries(true)), "&New Session{" + modes + "}");
    const std::vector<vd::stMenuEntry> entries = vd::NewSessionMenuEntries(false);
    EXPECT_EQ(entries[0].id, 30055);
    EXPECT_EQ(entries[0].image, 30075);
    // The list ends in an item and not in a separator, so back() is the last mode offered.
    EXPECT_EQ(entries.back().id, 30848);
}

TEST(SessionContextMenu, FolderSessionSections)
{
    // A file row on both sides of a two-way folder session, right-clicked in pane 1.
    EXPECT_EQ(ShapeOf(FolderRow(VD_MODE_FOLDER, 1, 0x3, false)),
              "Open in Harvik;|Merge First To Second;Merge Second to First;|"
              "Accept All{Accept from First To Second;Accept from Second To First;}|"
              "-Mark;-Reset Marked;-Hide Marked;-Show Hidden;|-Delete Selected file(s)/folder(s)...;|"
              "Explore First Folder;Explore Second folder;|Expand All Items;Collapse All Items;|"
              "Load First File{Load In First Frame ;Load In Second Frame ;}"
              "Load Second File{Load In First Frame ;Load In Second Frame ;}|Refresh;");

    // Empty space of a pane: merges shown but off, no row items, no load submenus but the third.
    vd::stSessionMenuState empty = FolderRow(VD_MODE_FOLDER_3WAY, 2, 0, false);
    // Both flags have to go: a click on empty space has no row, and the helper had marked the row
    // as a file.
    empty.hasRow = empty.rowIsFile = false;
    const std::string space = ShapeOf(empty);
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // menu begins with the disabled merges, with no editor item or separator before them.
    EXPECT_EQ(space.rfind("-Merge First To Second;-Merge Second to First;|-Merge Second to Third;", 0), 0u) << space;
    // Accept All works on the whole comparison and not on a row, so it stays enabled when no row
    // was hit.
    EXPECT_NE(space.find("Accept All{Accept from First To Second;"), std::string::npos) << space;
    EXPECT_EQ(space.find("Load First File"), std::string::npos) << space;
    EXPECT_EQ(space.find("Load Second File"), std::string::npos) << space;
    EXPECT_NE(space.find("|Load Third File{Load In First Frame ;Load In Second Frame ;Load in Third Frame ;}"),
              std::string::npos)
        << space;
    // Without a row there are no sides to synchronise between.
    EXPECT_EQ(space.find("Sync Folders"), std::string::npos) << space;

    // A folder present on all three sides, in pane 2: the select set of pane 2's directions.
    const std::vector<vd::stMenuEntry> all = vd::SessionContextMenuEntries(FolderRow(VD_MODE_FOLDER_3WAY, 2, 0x7, true));
    EXPECT_EQ(SubmenuOf(Shape(all), "Sync Folders..."), "Sync Folders...{Synchronize 2 to 1;Synchronize 2 to 3;}");
    // These are the numbers for selected rows. They lie 12 above those of the whole-folder set
    // tested further down, such as 31206 + 12 = 31218, so finding 31206 here would mean that the
    // wrong set was used.
    ASSERT_NE(Find(all, 31218), nullptr);
    ASSERT_NE(Find(all, 31221), nullptr);
    EXPECT_EQ(Find(all, 31206), nullptr);
    EXPECT_EQ(Find(all, vd::kMenuOpenRowInHarvik), nullptr) << "a folder row has nothing for the editor";
    // When the editor item is left out, the separator after it has to go too, or the menu would
    // open with a line.
    EXPECT_EQ(Shape(all).rfind("Merge First To Second;", 0), 0u) << "no separator stands for the editor item";

    // The same folder on sides 1 and 2 only, in pane 3: nothing to synchronise there.
    EXPECT_EQ(ShapeOf(FolderRow(VD_MODE_FOLDER_3WAY, 3, 0x3, true)).find("Sync Folders"), std::string::npos);
    // A two-way session offers one plain item, its id by pane.
    EXPECT_NE(Find(vd::SessionContextMenuEntries(FolderRow(VD_MODE_FOLDER, 1, 0x3, true)), 31217), nullptr);
    // Copying goes from the clicked pane to the other one, so pane 1 gets 31217 and pane 2 gets
    // 31218.
    EXPECT_NE(Find(vd::SessionContextMenuEntries(FolderRow(VD_MODE_FOLDER, 2, 0x3, true)), 31218), nullptr);

    // Rows chosen for frame 2 only: a checked item with the chosen path, and the run item.
    vd::stSessionMenuState chosen = FolderRow(VD_MODE_FOLDER, 1, 0x3, false);
    // The array counts from 0, so index 1 is the second frame.
    chosen.chosen[1] = L"/data/b.txt";
    EXPECT_EQ(SubmenuOf(ShapeOf(chosen), "Load First File"),
              "Load First File{Load In First Frame ;[x]Load In Second Frame @/data/b.txt;Run in Veldane;}");
    const std::vector<vd::stMenuEntry> load = vd::SessionContextMenuEntries(chosen);
    // The first frame has nothing chosen and is a plain item with a picture, while the second
    // frame's item has turned into a check item and lost its picture.
    EXPECT_EQ(Find(load, 31082)->image, 30001);
    EXPECT_EQ(Find(load, 31083)->image, -1) << "check items carry no picture";
    EXPECT_EQ(Find(load, 31102)->image, 30221);

    // Marks follow the controller's answers; the short menu ends after them.
    vd::stSessionMenuState marks = FolderRow(VD_MODE_FOLDER, 1, 0x3, false);
    // Mark and Show Hidden are switched on and the other two left off, so the text shows that the
    // four items are enabled separately.
    marks.markEnabled = marks.showHiddenEnabled = true;
    // The long menu is the default, as the checks above rely on. The short form also drops the
    // editor item and the separator between the merges and Accept All.
    marks.extended = false;
    EXPECT_EQ(ShapeOf(marks),
              "Merge First To Second;Merge Second to First;"
              "Accept All{Accept from First To Second;Accept from Second To First;}|"
              "Mark;-Reset Marked;-Hide Marked;Show Hidden;|");
    marks.extended = true;
    // A running job removes the expand and collapse items altogether instead of greying them, even
    // in the long menu.
    marks.inProgress = true;
    EXPECT_EQ(ShapeOf(marks).find("Expand All Items"), std::string::npos) << "no tree items while a job runs";
}

TEST(SessionContextMenu, SyncSessionActionsFollowThePaneAndTheRowsSides)
{
    struct Case {
        // The action depends on whether the row exists in the clicked pane. Sides 0x2 means side 2
        // alone: clicked in pane 1 there is nothing to act on, and in pane 2 the copy points left.
        // With 0x3 and pane 1 it points right.
        int pane;
        unsigned sides;
        const char* action;
    } cases[] = {
        {1, 0x2, ""},
        {2, 0x2, "Action{<-Copy;Delete;None;}"},
        {1, 0x3, "Action{Copy->;Delete;None;}"},
    };
    for (const Case& c : cases) {
        vd::stSessionMenuState s = FolderRow(VD_MODE_FOLDER_SYNC, c.pane, c.sides, false);
        const std::string shape = ShapeOf(s);
        // An empty expected string stands for no Action submenu at all.
        EXPECT_EQ(SubmenuOf(shape, "Action"), c.action) << c.pane << " " << c.sides << ": " << shape;
        EXPECT_EQ(shape.find("Accept All"), std::string::npos) << shape;
        EXPECT_EQ(shape.find("Expand All"), std::string::npos) << shape;
        // The marking items are still there in a sync session, disabled because the state does not
        // allow marking.
        EXPECT_NE(shape.find("-Mark;"), std::string::npos) << shape;
    }
}

TEST(SessionContextMenu, SyncEntriesByPaneAndSides)
{
    // Ids are compared instead of labels, since the whole-folder and selected-row sets differ in
    // their numbers. The last argument is the same side mask as in the folder rows, 7 for all
    // three.
    const auto shape = [](bool threeWay, int pane, bool select, unsigned char exist) {
        std::vector<vd::stMenuEntry> entries;
        vd::AppendSyncEntries(entries, threeWay, pane, select, exist);
        std::string ids;
        for (const vd::stMenuEntry& e : entries)
            ids += e.kind == vd::MenuEntryKind::Separator ? "|" : std::to_string(e.id) + ";";
        return ids;
    };
    // Pane -1 asks for all panes, one section each: pane 1 has 31205 and 31207, pane 2 has 31206
    // and 31209, and pane 3 has 31208 and 31210. The two-way form below keeps one direction per
    // pane and needs no separator.
    EXPECT_EQ(shape(true, -1, false, 7), "31205;31207;|31206;31209;|31208;31210;");
    EXPECT_EQ(shape(false, -1, false, 7), "31205;31206;");
    // The selected-row numbers for pane 3: 31208 + 12 = 31220 and 31210 + 12 = 31222.
    EXPECT_EQ(shape(true, 3, true, 7), "31220;31222;");
    // Pane 1 normally offers two targets. Mask 0x3 has no side 3, so 31207 falls away and 31205 is
    // left.
    EXPECT_EQ(shape(true, 1, false, 0x3), "31205;") << "side 3 missing";
    // Here the missing side is the source itself, so neither direction can be offered.
    EXPECT_EQ(shape(true, 3, false, 0x3), "");
}

TEST(SessionContextMenu, ColumnChooserOfEachPane)
{
    // Columns 1 to 7 of each pane start as shown, and the rows below change only column 7, which
    // holds the status.
    vd::stColumnChooserState s;
    for (auto& pane : s.shown)
        for (int c = 1; c < 8; ++c)
            pane[c] = true;
    struct Case {
        const char* name;
        int mode;
        // The checksum item depends on this flag: the first row sets it and lists CRC, and the
        // rows without it do not.
        bool crc;
        // The first status belongs to pane 1 and the second to pane 2. Pane 2 of a two-way session
        // and pane 3 of a three-way one have no status item of their own, but offer to sort by the
        // neighbouring pane's status when that is hidden.
        bool status12, status23, locked;
        int pane;
        // Empty where the session has no such pane: pane 3 of a two-way session, or pane 4.
        const char* shape;
    } cases[] = {
        {"sync pane 1", VD_MODE_FOLDER_SYNC, true, true, true, false, 1,
         "[x]File/Folder;[x]Size;[x]Modified;[x]Action;[x]CRC;[x]Type;[x]Status 1-2;|[ ]Lock column width;"},
        {"no checksums, status hidden", VD_MODE_FOLDER, false, false, true, false, 1,
         "[x]File/Folder;[x]Size;[x]Date;[x]Type;[ ]Status 1-2;|Sort items using Status 1-2;|[ ]Lock column width;"},
        {"two-way pane 2, pane 1's status hidden", VD_MODE_FOLDER, false, false, true, true, 2,
         "[x]File/Folder;[x]Size;[x]Date;[x]Type;|Sort items using Status 1-2;|[x]Lock column width;"},
        {"three-way pane 2, both shown", VD_MODE_FOLDER_3WAY, false, true, true, false, 2,
         "[x]File/Folder;[x]Size;[x]Date;[x]Type;[x]Status 2-3;|[ ]Lock column width;"},
        {"three-way pane 3, 2-3 hidden", VD_MODE_FOLDER_3WAY, false, true, false, false, 3,
         "[x]File/Folder;[x]Size;[x]Date;[x]Type;|Sort items using Status 2-3;|[ ]Lock column width;"},
        {"pane 3 of a two-way session", VD_MODE_FOLDER, false, true, true, false, 3, ""},
        {"no such pane", VD_MODE_FOLDER_3WAY, false, true, true, false, 4, ""},
    };
    for (const Case& c : cases) {
        // A copy for each row, because the checks after the loop need s with all its columns still
        // shown.
        vd::stColumnChooserState st = s;
        st.mode = c.mode;
        st.crcConfirmed = c.crc;
        // Pane 1 is index 0 in shown, while ColumnChooserEntries counts panes from 1.
        st.shown[0][7] = c.status12;
        st.shown[1][7] = c.status23;
        st.locked = c.locked;
        EXPECT_EQ(Shape(vd::ColumnChooserEntries(st, c.pane)), c.shape) << c.name;
    }
    s.mode = VD_MODE_FOLDER_SYNC;
    const std::vector<vd::stMenuEntry> sync = vd::ColumnChooserEntries(s, 2);
    EXPECT_NE(Find(sync, 808), nullptr) << "Modified is the date column";
    EXPECT_NE(Find(sync, 816), nullptr);
    // Column 2 of pane 1 is the size, and 804 is its item.
    s.shown[0][2] = false;
    // A hidden column keeps its item, since the chooser is where it is switched on again. The list
    // is a temporary, so the found item is read within the same expression.
    EXPECT_FALSE(Find(vd::ColumnChooserEntries(s, 1), 804)->checked) << "a hidden size column is unchecked";
}
