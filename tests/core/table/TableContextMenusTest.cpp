// The table grid's row, column and hidden-marker menus: which items there are, in which order, and which are
// enabled, for the situations a right click meets.
#include <gtest/gtest.h>

#include <string>

#include "table/TableContextMenus.h"

namespace {

// "id:label" for each item, "-" after a disabled one; a submenu in brackets.
std::string Describe(const std::vector<stTableMenuItem>& menu)
{
    // Grows item by item in menu order, so one string comparison covers ids, labels, order and
    // enabled state at once.
    std::string out;
    for (const stTableMenuItem& item : menu) {
        if (!out.empty())
            out += " ";
        out += std::to_string(item.id) + ":" + wxString(item.label).ToStdString() + (item.enabled ? "" : "-");
        // The submenu is described by the same function, so its items carry their own marks. With
        // an empty clipboard the parent stays "-1:Paste row(s)" without a mark while its children
        // read "12679:Over-".
        if (!item.submenu.empty())
            out += "[" + Describe(item.submenu) + "]";
    }
    return out;
}

TEST(TableContextMenus, ItemsFollowTheClickedItemTheClipboardAndWhatIsHidden)
{
    // The base situation: text on the clipboard and five rows or columns on each side. Each later
    // variant copies it and changes one field, so a differing menu is down to that field.
    stTableMenuFacts plain;
    plain.clipboardHasText = true;
    plain.virtualCount[0] = plain.virtualCount[1] = 5;
    struct Case {
        const char* name;
        bool columns;
        stTableMenuFacts facts;
        std::string menu;
    };
    stTableMenuFacts faked = plain;
    faked.faked = true;
    stTableMenuFacts emptyClipboard = plain;
    emptyClipboard.clipboardHasText = false;
    stTableMenuFacts oneLeft = plain;
    // Four of the five on side 1 are hidden, which leaves one: the expected menu drops the Hide
    // item and offers Unhide all instead.
    oneLeft.hidden[1] = 4;
    stTableMenuFacts filtered = plain;
    // Nothing is hidden by count here, yet Unhide all rows is expected next to Hide row(s).
    filtered.showOnlyDifferent = true;
    const Case cases[] = {
        {"rows", false, plain,
         "12677:Cut row(s) 12678:Copy row(s) 12680:Delete row(s) -1:Paste row(s)[12679:Over 12683:Before "
         "12684:After] 12675:Hide row(s)"},
        {"a placeholder column", true, faked,
         "12697:Cut column(s)- 12670:Copy column(s)- 12672:Delete column(s)- -1:Paste column(s)[12671:Over "
         "12681:Before 12682:After] 12695:Hide column(s)"},
        {"an empty clipboard", false, emptyClipboard,
         "12677:Cut row(s) 12678:Copy row(s) 12680:Delete row(s) -1:Paste row(s)[12679:Over- 12683:Before- "
         "12684:After-] 12675:Hide row(s)"},
        {"one column left on a side", true, oneLeft,
         "12697:Cut column(s) 12670:Copy column(s) 12672:Delete column(s) -1:Paste column(s)[12671:Over "
         "12681:Before 12682:After] 12696:Unhide all columns"},
        {"only different rows shown, none hidden", false, filtered,
         "12677:Cut row(s) 12678:Copy row(s) 12680:Delete row(s) -1:Paste row(s)[12679:Over 12683:Before "
         "12684:After] 12675:Hide row(s) 12676:Unhide all rows"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Describe(c.columns ? BuildColumnContextMenu(c.facts) : BuildRowContextMenu(c.facts)), c.menu)
            << c.name;
}

TEST(TableContextMenus, AHiddenMarkerOffersWhatItHides)
{
    // The first number counts hidden columns, the second hidden rows. A zero leaves its item out,
    // and columns come before rows.
    EXPECT_EQ(Describe(BuildHiddenMarkerMenu(2, 0)), "12673:Unhide column(s)");
    EXPECT_EQ(Describe(BuildHiddenMarkerMenu(1, 3)), "12673:Unhide column(s) 12674:Unhide row(s)");
    EXPECT_TRUE(BuildHiddenMarkerMenu(0, 0).empty());
    EXPECT_EQ(Describe(BuildMapGridMenu()), "1:Scaled Map");
}

} // namespace
