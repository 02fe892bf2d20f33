// The row, column, hidden-marker and map menus of a table grid, as items the grid turns into its menus.
#include "table/TableContextMenus.h"

#include <wx/intl.h>

namespace {

// The label is the English message and is looked up at each call, so the menu follows the language
// in force when it is built; without a translation the English text shows.
stTableMenuItem Item(int id, const char* label, TableMenuImage image = TableMenuImage::None, bool enabled = true)
{
    stTableMenuItem item;
    item.id = id;
    item.label = wxGetTranslation(label).ToStdWstring();
    item.image = image;
    item.enabled = enabled;
    return item;
}

// A side shows exactly one row (column) when all but one of its virtual items are hidden: hiding more would
// leave nothing.
bool OneVisibleLeft(const stTableMenuFacts& f)
{
    // With 10 virtual rows and 9 hidden, 10 == 9 + 1 holds; one side in that state is enough.
    return f.virtualCount[0] == f.hidden[0] + 1 || f.virtualCount[1] == f.hidden[1] + 1;
}

// The items rows and columns share, with their own ids and labels.
struct KindLabels {
    // Both callers fill this by position, so their lists must keep this order: eight ids, then six
    // labels. Two ids swapped would still compile and give an item the other's command.
    int cut, copy, del, over, before, after, hide, unhideAll;
    const char *cutLabel, *copyLabel, *deleteLabel, *pasteLabel, *hideLabel, *unhideAllLabel;
};

// Commands that do not apply to the clicked item stay in the menu greyed out, while hiding and
// unhiding are left out altogether when they have no use.
std::vector<stTableMenuItem> Build(const stTableMenuFacts& f, const KindLabels& k)
{
    std::vector<stTableMenuItem> menu;
    menu.push_back(Item(k.cut, k.cutLabel, TableMenuImage::Cut, !f.faked));
    menu.push_back(Item(k.copy, k.copyLabel, TableMenuImage::Copy, !f.faked));
    menu.push_back(Item(k.del, k.deleteLabel, TableMenuImage::Delete, !f.faked));
    // The entry itself stays enabled even with no text on the clipboard; only its three choices
    // are greyed. Their labels are the same for rows and columns, so KindLabels carries just their
    // ids.
    stTableMenuItem paste = Item(kTableMenuSubmenu, k.pasteLabel);
    paste.submenu = {Item(k.over, "Over", TableMenuImage::Paste, f.clipboardHasText),
                     Item(k.before, "Before", TableMenuImage::None, f.clipboardHasText),
                     Item(k.after, "After", TableMenuImage::None, f.clipboardHasText)};
    menu.push_back(paste);
    if (!OneVisibleLeft(f))
        menu.push_back(Item(k.hide, k.hideLabel));
    // The only-different filter brings the item in even when both hidden counts are 0.
    if (f.showOnlyDifferent || f.hidden[0] > 0 || f.hidden[1] > 0)
        menu.push_back(Item(k.unhideAll, k.unhideAllLabel));
    return menu;
}

} // namespace

std::vector<stTableMenuItem> BuildRowContextMenu(const stTableMenuFacts& facts)
{
    return Build(facts, {kTableMenuCutRows, kTableMenuCopyRows, kTableMenuDeleteRows, kTableMenuPasteRowsOver,
                         kTableMenuPasteRowsBefore, kTableMenuPasteRowsAfter, kTableMenuHideRows,
                         kTableMenuUnhideAllRows, "Cut row(s)", "Copy row(s)", "Delete row(s)", "Paste row(s)",
                         "Hide row(s)", "Unhide all rows"});
}

std::vector<stTableMenuItem> BuildColumnContextMenu(const stTableMenuFacts& facts)
{
    return Build(facts, {kTableMenuCutColumns, kTableMenuCopyColumns, kTableMenuDeleteColumns,
                         kTableMenuPasteColumnsOver, kTableMenuPasteColumnsBefore, kTableMenuPasteColumnsAfter,
                         kTableMenuHideColumns, kTableMenuUnhideAllColumns, "Cut column(s)", "Copy column(s)",
                         "Delete column(s)", "Paste column(s)", "Hide column(s)", "Unhide all columns"});
}

std::vector<stTableMenuItem> BuildHiddenMarkerMenu(int hiddenColumnsValue, int hiddenRowsValue)
{
    std::vector<stTableMenuItem> menu;
    // The two tests are independent, so a click between a hidden column run and a hidden row run
    // offers both, columns first.
    if (hiddenColumnsValue > 0)
        menu.push_back(Item(kTableMenuUnhideColumns, "Unhide column(s)"));
    if (hiddenRowsValue > 0)
        menu.push_back(Item(kTableMenuUnhideRows, "Unhide row(s)"));
    return menu;
}

std::vector<stTableMenuItem> BuildMapGridMenu() { return {Item(kTableMenuScaledMap, "Scaled Map")}; }
