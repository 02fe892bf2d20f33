// Menu item removal and the clipboard calls on the real toolkit.
#include <gtest/gtest.h>

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/menu.h>

#include "model/ui/ClipboardCalls.h"
#include "model/ui/MenuRemoval.h"

using namespace korta_util;

// Removes menu items by id, by pointer and all at once, then takes the clipboard through one open,
// clear and close round. The last argument of the removal call decides ownership: given a place to
// store it, the item comes back detached and alive for the test to delete; given null, it is
// destroyed.
TEST(MenuRemoval, ByIdFromASubmenu)
{
    wxMenu menu;
    menu.Append(10, "Top");
    auto* sub = new wxMenu;
    sub->Append(20, "Inner");
    sub->Append(21, "Other");
    menu.AppendSubMenu(sub, "Sub");

    wxMenuItem* handed = nullptr;
    KORTA_RemoveMenu(&menu, 20, &handed);
    ASSERT_NE(handed, nullptr);
    EXPECT_EQ(handed->GetId(), 20);
    // FindItem also searches submenus, so null here means the item has left sub, not just the top
    // level.
    EXPECT_EQ(menu.FindItem(20), nullptr);
    EXPECT_EQ(sub->GetMenuItemCount(), 1u);
    delete handed; // handed over: the caller owns it

    KORTA_RemoveMenu(&menu, 10, nullptr); // deleted here
    EXPECT_EQ(menu.FindItem(10), nullptr);
    KORTA_RemoveMenu(&menu, 999, &handed); // unknown id: nothing happens
    KORTA_RemoveMenu(nullptr, 21, nullptr);
    EXPECT_NE(menu.FindItem(21), nullptr);
}

TEST(MenuRemoval, ByItemAndAll)
{
    wxMenu menu;
    wxMenuItem* a = menu.Append(1, "A");
    menu.AppendCheckItem(2, "Check")->Check(true);
    menu.AppendRadioItem(3, "Radio");
    menu.AppendRadioItem(4, "Radio 2");
    wxMenuItem* handed = nullptr;
    KORTA_RemoveMenu(&menu, a, &handed);
    EXPECT_EQ(handed, a);
    // Four items were appended and one was taken out, which leaves 3.
    EXPECT_EQ(menu.GetMenuItemCount(), 3u);
    delete handed;
    KORTA_RemoveMenu(&menu, static_cast<wxMenuItem*>(nullptr), &handed);

    KORTA_RemoveMenuItems(&menu);
    EXPECT_EQ(menu.GetMenuItemCount(), 0u);
    // The emptied menu takes new items as usual.
    menu.AppendRadioItem(5, "Fresh");
    EXPECT_EQ(menu.GetMenuItemCount(), 1u);
    KORTA_RemoveMenuItems(nullptr);
}

TEST(Clipboard, OpenClearClose)
{
    ASSERT_TRUE(OpenClipboard());
    // The clipboard must be open for SetData, and it takes ownership of the data object, so
    // nothing is deleted here.
    wxTheClipboard->SetData(new wxTextDataObject("copied"));
    EXPECT_TRUE(wxTheClipboard->IsSupported(wxDF_UNICODETEXT));
    ClearClipboard();
    EXPECT_FALSE(wxTheClipboard->IsSupported(wxDF_UNICODETEXT));
    CloseClipboard();
    EXPECT_FALSE(wxTheClipboard->IsOpened());
}
