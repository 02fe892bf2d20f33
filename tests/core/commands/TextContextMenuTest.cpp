// The text session's context menu: the pair its merge labels name, the pair its enabling comes from, what a
// read-only side leaves out, the edit items under a filter and the one bookmark item.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/TextContextMenu.h"

namespace {

using vd::MenuEntryKind;

// The menu as text: items as "label" ("-label" when disabled), separators "|", submenus "label{ ... }".
std::string Shape(const std::vector<vd::stMenuEntry>& entries)
{
    // Flattens the entries in order, so one string comparison checks labels, enabling, separators
    // and nesting together. A submenu's content stands between its begin and end entries.
    std::string out;
    for (const vd::stMenuEntry& e : entries) {
        // Copies the wide label character by character into a narrow string, which keeps the text
        // intact only for plain ASCII labels such as the ones compared here.
        const std::string label(e.label.begin(), e.label.end());
        switch (e.kind) {
        case MenuEntryKind::Item: out += (e.enabled ? "" : "-") + label + ";"; break;
        case MenuEntryKind::Separator: out += "|"; break;
        case MenuEntryKind::SubmenuBegin: out += label + "{"; break;
        case MenuEntryKind::SubmenuEnd: out += "}"; break;
        }
    }
    return out;
}

// Looks at entries of kind Item only, so a separator or submenu entry is not returned even if its
// id is equal. The pointer refers into the given vector and must not outlive it; nullptr means the
// menu has no such item.
const vd::stMenuEntry* Find(const std::vector<vd::stMenuEntry>& entries, int id)
{
    for (const vd::stMenuEntry& e : entries)
        if (e.kind == MenuEntryKind::Item && e.id == id)
            return &e;
    return nullptr;
}

// The starting state that every case changes: two named files, all six flags of pair 1-2 on,
// pasting and aligning allowed. Fields not set here keep their defaults, and the expected menus
// count on them: no alignment set, no read-only side, no filter, and side 1 as the active view.
vd::stTextMenuState TwoWay()
{
    vd::stTextMenuState s;
    s.name1 = s.name2 = true;
    s.pair12 = {true, true, true, true, true, true};
    // The 0x40 bit is what enables the "Add line to bookmarks" item. 0x80 alone turns that item
    // into "Delete Bookmark", and with both bits (0xC0) adding wins.
    s.btFromTo = 0x40;
    s.pasteEnabled = true;
    s.canAlign = true;
    return s;
}

} // namespace

TEST(TextContextMenu, TwoWaySessionWithBothFiles)
{
    // The whole menu is compared, so a new item, a moved separator or a changed letter case in a
    // label fails here. "Reset Alignment" is the one disabled item, since no alignment is set.
    EXPECT_EQ(Shape(vd::TextContextMenuEntries(TwoWay())),
              "Open in Harvik;|Align Manually;-Reset Alignment;|"
              "Merge First To Second;Merge Second to First;|"
              "Advanced Merge{Merge First to Second (Before The Block);Merge First to Second (After The Block);|"
              "Merge Second to First (Before The Block);Merge Second to First (After The Block);}|"
              "Accept All{Accept from Left Frame;Accept from Right Frame;}|"
              "Copy;Copy frame to Clipboard;Paste;Delete Selected Line;Close This File;|"
              "Add line to bookmarks;|Refresh;");
}

TEST(TextContextMenu, CasesThatChangeItems)
{
    struct Case {
        const char* name;
        // A plain function pointer: the lambdas in the table convert to it only as long as they
        // capture nothing.
        void (*change)(vd::stTextMenuState&);
        // Ids belong to the position in the menu, not to the files named: with pair 2-3 shown,
        // kMenuMergeFirstToSecond carries the label "Merge Second to Third".
        int id;
        // Separates an item left out of the menu from one shown disabled. For a left-out item,
        // enabled and label are not compared.
        bool present;
        bool enabled;
        const wchar_t* label;
    } cases[] = {
        {"merge disabled by the pair", [](vd::stTextMenuState& s) { s.pair12.leftToRight = false; },
         vd::kMenuMergeFirstToSecond, true, false, L"Merge First To Second"},
        {"merge needs both names", [](vd::stTextMenuState& s) { s.name1 = false; }, vd::kMenuMergeSecondToFirst, true,
         false, L"Merge Second to First"},
        {"second/third pair: labels name it, ids stay",
         [](vd::stTextMenuState& s) {
             s.threeWay = s.name3 = true;
             s.viewMode = 2;
             s.btFromTo = 0x28;
             // Pair 2-3 gets flags that differ from pair 1-2, which is all true. The item can be
             // disabled here only if its enabling comes from pair 2-3.
             s.pair23 = {false, true, false, false, false, false};
         },
         vd::kMenuMergeFirstToSecond, true, false, L"Merge Second to Third"},
        {"second/third pair enables from pair 2-3",
         [](vd::stTextMenuState& s) {
             s.threeWay = s.name3 = true;
             s.viewMode = 2;
             s.btFromTo = 0x28;
             // Same state as in the row above, seen from the opposite direction: the second flag
             // is true, so merging third to second stays enabled while second to third does not.
             s.pair23 = {false, true, false, false, false, false};
         },
         vd::kMenuMergeSecondToFirst, true, true, L"Merge Third to Second"},
        {"side 2 read-only: no merge into it", [](vd::stTextMenuState& s) { s.readOnlySide = 2; },
         vd::kMenuMergeFirstToSecond, false, false, nullptr},
        {"side 2 read-only: no accept from the left", [](vd::stTextMenuState& s) { s.readOnlySide = 2; },
         vd::kMenuAcceptAllFromLeft, false, false, nullptr},
        {"side 1 read-only: no merge before into it", [](vd::stTextMenuState& s) { s.readOnlySide = 1; },
         vd::kMenuMergeSecondToFirstBefore, false, false, nullptr},
        {"active view read-only: no paste", [](vd::stTextMenuState& s) { s.readOnlySide = 1; }, vd::kMenuPaste, false,
         false, nullptr},
        {"active view read-only: close stays", [](vd::stTextMenuState& s) { s.readOnlySide = 1; },
         vd::kMenuCloseActiveFile, true, true, L"Close This File"},
        {"differences only: no line deletion", [](vd::stTextMenuState& s) { s.showFilter = 1; },
         vd::kMenuDeleteSelectedLine, false, false, nullptr},
        {"differences only: copy without a name", [](vd::stTextMenuState& s) { s.showFilter = 1, s.name1 = false; },
         vd::kMenuCopy, true, true, L"Copy"},
        {"no paste allowed", [](vd::stTextMenuState& s) { s.pasteEnabled = false; }, vd::kMenuPaste, true, false,
         L"Paste"},
        {"line with a bookmark", [](vd::stTextMenuState& s) { s.btFromTo = 0x80; }, vd::kMenuDeleteBookmark, true,
         true, L"Delete Bookmark"},
        {"both bookmark bits: add wins", [](vd::stTextMenuState& s) { s.btFromTo = 0xC0; }, vd::kMenuAddBookmark, true,
         true, L"Add line to bookmarks"},
        {"line that may not get one", [](vd::stTextMenuState& s) { s.btFromTo = 0; }, vd::kMenuAddBookmark, true,
         false, L"Add line to bookmarks"},
        {"no file names: nothing to open in the editor",
         [](vd::stTextMenuState& s) { s.name1 = s.name2 = false; }, vd::kMenuOpenInHarvik, true, false,
         L"Open in Harvik"},
        {"third name alone opens in the editor",
         [](vd::stTextMenuState& s) { s.name1 = s.name2 = false, s.threeWay = s.name3 = true; },
         vd::kMenuOpenInHarvik, true, true, L"Open in Harvik"},
        {"alignment anchors set", [](vd::stTextMenuState& s) { s.alignmentSet = true; }, vd::kMenuResetAlignment, true,
         true, L"Reset Alignment"},
    };
    for (const Case& c : cases) {
        // Each case gets its own state, so a change made by one row cannot reach the next.
        vd::stTextMenuState s = TwoWay();
        c.change(s);
        const std::vector<vd::stMenuEntry> entries = vd::TextContextMenuEntries(s);
        const vd::stMenuEntry* e = Find(entries, c.id);
        // Checks presence first and ends the test on a mismatch, so a missing item that should be
        // there is never dereferenced below.
        ASSERT_EQ(e != nullptr, c.present) << c.name;
        // Rows that expect no item end here. Their label is nullptr, which must not reach the
        // label comparison.
        if (!e)
            continue;
        EXPECT_EQ(e->enabled, c.enabled) << c.name;
        EXPECT_EQ(e->label, c.label) << c.name;
    }
    // With side 1 read-only the advanced submenu ends after its separator and no separator follows it.
    vd::stTextMenuState s = TwoWay();
    s.readOnlySide = 1;
    const std::string shape = Shape(vd::TextContextMenuEntries(s));
    // Both merges into side 1 are gone from the submenu, but the separator before them stays,
    // giving ";|}". "Accept All" then follows at once, where the two-way menu has "}|" between
    // them.
    EXPECT_NE(shape.find("(After The Block);|}Accept All{"), std::string::npos) << shape;
}
