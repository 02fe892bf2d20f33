// The row, column, hidden-marker and map menus of a table grid, as items the grid turns into its menus: built
// anew at every right click from what holds at that moment.
#pragma once

#include <string>
#include <vector>

// Item ids, the grid's and header's own.
enum : int {
    kTableMenuScaledMap = 1,
    kTableMenuCopyColumns = 12670,
    kTableMenuPasteColumnsOver = 12671,
    kTableMenuDeleteColumns = 12672,
    kTableMenuUnhideColumns = 12673,
    kTableMenuUnhideRows = 12674,
    kTableMenuHideRows = 12675,
    kTableMenuUnhideAllRows = 12676,
    kTableMenuCutRows = 12677,
    kTableMenuCopyRows = 12678,
    kTableMenuPasteRowsOver = 12679,
    kTableMenuDeleteRows = 12680,
    kTableMenuPasteColumnsBefore = 12681,
    kTableMenuPasteColumnsAfter = 12682,
    kTableMenuPasteRowsBefore = 12683,
    kTableMenuPasteRowsAfter = 12684,
    kTableMenuHideColumns = 12695,
    kTableMenuUnhideAllColumns = 12696,
    kTableMenuCutColumns = 12697,
    kTableMenuSubmenu = -1, // an entry that only holds a submenu; the toolkit gives it an id
};

// Which command's image an item shows.
enum class TableMenuImage { None, Cut, Copy, Paste, Delete };

struct stTableMenuItem {
    int id = kTableMenuSubmenu;
    std::wstring label; // translated
    TableMenuImage image = TableMenuImage::None;
    bool enabled = true;
    std::vector<stTableMenuItem> submenu;
};

// What the menus depend on, for rows or for columns.
struct stTableMenuFacts {
    bool faked = false;            // the item clicked is a placeholder: nothing of it to cut, copy or delete
    bool clipboardHasText = false;
    int hidden[2] = {0, 0};        // hidden rows (columns) of each side
    int virtualCount[2] = {0, 0};  // virtual rows (columns) of each side
    bool showOnlyDifferent = false; // the show filter's only-different bit for rows (columns)
};

std::vector<stTableMenuItem> BuildRowContextMenu(const stTableMenuFacts& facts);
std::vector<stTableMenuItem> BuildColumnContextMenu(const stTableMenuFacts& facts);
// The marker values the click found (positive: a hidden run beside the marker); empty when neither is.
std::vector<stTableMenuItem> BuildHiddenMarkerMenu(int hiddenColumnsValue, int hiddenRowsValue);
std::vector<stTableMenuItem> BuildMapGridMenu();
