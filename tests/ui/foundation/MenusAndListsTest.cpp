// Encoding menus, menu items with command images, and list rows and columns fitted to their text.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/panel.h>

#include <memory>

#include "foundation/encoding/EncodingList.h"
#include "foundation/encoding/EncodingTable.h"
#include "foundation/ui/CommandImages.h"
#include "foundation/ui/EncodingMenus.h"
#include "foundation/ui/ListControls.h"
#include "foundation/ui/MenuItems.h"

namespace {

// Checks menu and list helpers by building real wxWidgets menus and a report list, then reading
// their state back through the toolkit. The encoding tests go through the submenus and count item
// ids. The menu item tests install a drawing function that paints the image id and the enabled
// state into pixel colours, so a picture's origin can be read from one pixel. The list tests share
// a fixture that puts the list in a shown frame, because its measurements are compared with text
// extents and row heights. InstalledImages must be alive while items are appended, as it supplies
// their pictures.
TEST(EncodingMenus, ApplicationArrayGivesSixSubmenusOfCheckItems)
{
    std::vector<stEncodingData> encodings;
    CreateEncodingsArray(encodings, 19797, 19999);
    wxMenu menu;
    CreateEncodingsMenu(&menu, encodings);
    ASSERT_EQ(menu.GetMenuItemCount(), 6u);
    const char* groups[] = {"Unicode", "Western", "East/Central European", "East Asian", "South Asian", "Middle Eastern"};
    const size_t sizes[] = {5, 59, 31, 29, 19, 20};
    // The ids run on from one submenu to the next without restarting. The six sizes add up to 163,
    // so ids 19797 to 19959 are used and the counter ends at 19960.
    int nextId = 19797;
    for (size_t g = 0; g < 6; ++g) {
        wxMenuItem* group = menu.FindItemByPosition(g);
        ASSERT_TRUE(group->IsSubMenu());
        EXPECT_EQ(group->GetItemLabelText(), groups[g]);
        wxMenu* sub = group->GetSubMenu();
        ASSERT_EQ(sub->GetMenuItemCount(), sizes[g]);
        for (wxMenuItem* item : sub->GetMenuItems()) {
            EXPECT_TRUE(item->IsCheckable());
            EXPECT_EQ(item->GetId(), nextId++);
        }
    }
    // FindItem on the top menu also searches its submenus, so the first id is found inside the
    // first group.
    EXPECT_EQ(menu.FindItem(19797)->GetItemLabelText(), GetEncodingLabel(ENC_UTF8));
    EXPECT_EQ(nextId, 19960);
}

TEST(EncodingMenus, ArrayGroupsAreRunsOfEqualLabelsIgnoringCase)
{
    // Only neighbours are compared: the labels Western, WESTERN, Unicode, western give runs of 2,
    // 1 and 1, hence three submenus, two of them for the same label apart from case.
    std::vector<stEncodingData> encodings(3);
    encodings[0] = {L"A", ENC_UTF8, 10, L"Western", L"A"};
    encodings[1] = {L"B", ENC_UTF8, 11, L"WESTERN", L"B"};
    encodings[2] = {L"C", ENC_UTF8, 12, L"Unicode", L"C"};
    encodings.push_back({L"D", ENC_UTF8, 13, L"western", L"D"}); // not adjacent: a second submenu
    wxMenu menu;
    CreateEncodingsMenu(&menu, encodings);
    ASSERT_EQ(menu.GetMenuItemCount(), 3u);
    EXPECT_EQ(menu.FindItemByPosition(0)->GetSubMenu()->GetMenuItemCount(), 2u);
    EXPECT_EQ(menu.FindItemByPosition(1)->GetSubMenu()->GetMenuItemCount(), 1u);
    EXPECT_EQ(menu.FindItemByPosition(2)->GetSubMenu()->GetMenuItemCount(), 1u);

    // An empty array is valid input and leaves the menu without items.
    std::vector<stEncodingData> none;
    wxMenu empty;
    CreateEncodingsMenu(&empty, none);
    EXPECT_EQ(empty.GetMenuItemCount(), 0u);
}

TEST(EncodingMenus, TableMenuUsesPlainItemsWithIdsOffsetByTheEncodingId)
{
    wxMenu menu;
    // Here 1000 is a base to which each row's encoding id is added, whereas the array form carries
    // complete ids in its rows.
    CreateEncodingsMenu(&menu, 1000);
    ASSERT_EQ(menu.GetMenuItemCount(), 6u);
    wxMenuItem* utf8 = menu.FindItem(1000 + ENC_UTF8);
    ASSERT_NE(utf8, nullptr);
    EXPECT_FALSE(utf8->IsCheckable());
    EXPECT_EQ(utf8->GetItemLabelText(), GetEncodingLabel(ENC_UTF8));
    size_t items = 0;
    for (wxMenuItem* group : menu.GetMenuItems())
        items += group->GetSubMenu()->GetMenuItemCount();
    // The same total as the submenu sizes of the application array: 5 + 59 + 31 + 29 + 19 + 20.
    EXPECT_EQ(items, 163u); // the ungrouped rows appear nowhere
}

// Command images for the menu tests: a 16-pixel square whose colour tells the id and the state.
wxBitmap FakeCommandImage(int id, unsigned int, ImageListIconState state)
{
    // Red holds the low byte of the id, so ids must stay below 256 to be told apart. Green is 200
    // for the disabled state and 0 otherwise.
    wxImage image(16, 16);
    image.SetRGB(wxRect(0, 0, 16, 16), static_cast<unsigned char>(id), state == imagesDisabled ? 200 : 0, 0);
    return wxBitmap(image);
}

// Installs the fake source for one scope and clears it on leaving, even when an ASSERT returns
// early, so that no later test draws with it.
struct InstalledImages {
    InstalledImages() { vd::InstallCommandImageSource(&FakeCommandImage); }
    ~InstalledImages() { vd::InstallCommandImageSource(nullptr); }
};

// The green channel of an item's picture: 0 for the normal state, 200 for the disabled one, -1 without one.
int ImageState(wxMenuItem* item)
{
    // The square has one colour throughout, so any pixel inside it would do; the bitmap is tested
    // first because an item without a picture has nothing to convert.
    wxBitmap bitmap = item->GetBitmap();
    if (!bitmap.IsOk())
        return -1;
    return bitmap.ConvertToImage().GetGreen(4, 4);
}

TEST(MenuItems, AppendMenuItemKindsStatesAndImages)
{
    InstalledImages images;
    wxMenu menu;
    bool checked = true;
    bool unchecked = false;
    korta_util::KORTA_AppendMenuItem(&menu, 100, "Plain", 100, true, 7, nullptr);
    korta_util::KORTA_AppendMenuItem(&menu, 101, "Off", 100, false, 7, nullptr);
    // A non-null last argument makes the item checkable and its value gives the tick. Such items
    // get no picture although image 7 is passed, so the table below expects -1 for 102 and 103.
    korta_util::KORTA_AppendMenuItem(&menu, 102, "Checked off", 100, false, 7, &checked);
    korta_util::KORTA_AppendMenuItem(&menu, 103, "Unchecked on", 100, true, 7, &unchecked);
    korta_util::KORTA_AppendMenuItem(&menu, 104, "No image", 100, true, -1, nullptr);
    // A null menu is tolerated and nothing is added, which is why the final count is 5 after six
    // calls.
    korta_util::KORTA_AppendMenuItem(nullptr, 105, "Nowhere", 100, true, 7, nullptr);

    struct Case {
        int id;
        bool enabled;
        bool checkable;
        bool checked;
        int imageState;
    };
    // The columns are id, enabled, checkable, checked and image state. Item 101 is disabled and so
    // expects green 200, while 104 passes image -1 and expects no picture.
    for (Case c : {Case{100, true, false, false, 0}, Case{101, false, false, false, 200},
                   Case{102, false, true, true, -1}, Case{103, true, true, false, -1},
                   Case{104, true, false, false, -1}}) {
        SCOPED_TRACE(c.id);
        wxMenuItem* item = menu.FindItem(c.id);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(menu.IsEnabled(c.id), c.enabled);
        EXPECT_EQ(item->IsCheckable(), c.checkable);
        // The tick is asked for only on checkable items, since the toolkit does not allow the
        // question for plain ones.
        if (c.checkable) {
            EXPECT_EQ(menu.IsChecked(c.id), c.checked);
        }
        EXPECT_EQ(ImageState(item), c.imageState);
        EXPECT_TRUE(item->GetHelp().empty());
    }
    EXPECT_EQ(menu.GetMenuItemCount(), 5u);
}

TEST(MenuItems, AppendBitmapMenuTakesTheSpecialImageOrTheCommandsOwn)
{
    InstalledImages images;
    wxMenu menu;
    // A last argument of -1 falls back to the command's own id, giving red 40; the next call
    // passes 90 and gives red 90 despite its id 41.
    korta_util::AppendBitmapMenu(menu, 40, L"Own image", 100, wxITEM_NORMAL, -1);
    korta_util::AppendBitmapMenu(menu, 41, L"Special image", 100, wxITEM_NORMAL, 90);
    korta_util::AppendBitmapMenu(menu, 42, L"Check", 100, wxITEM_CHECK, 90);
    // Items with an empty or null label are not appended, so five calls leave three items.
    korta_util::AppendBitmapMenu(menu, 43, L"", 100, wxITEM_NORMAL, -1);
    korta_util::AppendBitmapMenu(menu, 44, nullptr, 100, wxITEM_NORMAL, -1);
    ASSERT_EQ(menu.GetMenuItemCount(), 3u);
    EXPECT_EQ(menu.FindItem(40)->GetBitmap().ConvertToImage().GetRed(1, 1), 40);
    EXPECT_EQ(menu.FindItem(41)->GetBitmap().ConvertToImage().GetRed(1, 1), 90);
    EXPECT_FALSE(menu.FindItem(42)->GetBitmap().IsOk());
    EXPECT_TRUE(menu.FindItem(42)->IsCheckable());
}

// Gives each test a new report list with three columns of 30 pixels, narrow enough for a longer
// text to force a change of width.
class ListControls : public testing::Test {
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "lists", wxDefaultPosition, wxSize(500, 400));
        auto* panel = new wxPanel(frame); // a frame would stretch a sole child list to its own size
        list = new wxListCtrl(panel, wxID_ANY, wxDefaultPosition, wxSize(300, 300), wxLC_REPORT);
        for (int c = 0; c < 3; ++c)
            list->AppendColumn(wxString::Format("c%d", c), wxLIST_FORMAT_LEFT, 30);
        frame->Show();
        // Handles the pending events of the newly shown frame before a test measures the list.
        wxTheApp->Yield(true);
    }
    // Destroying the frame takes the panel and the list with it, so neither is deleted separately.
    void TearDown() override { frame->Destroy(); }

    wxFrame* frame = nullptr;
    wxListCtrl* list = nullptr;
};

TEST_F(ListControls, InsertWidensANarrowColumnAndIgnoresMissingColumns)
{
    const wxString wide = "a label much wider than thirty pixels";
    korta_util::InsertListItemEx(*list, 0, 0, wide);
    ASSERT_EQ(list->GetItemCount(), 1);
    EXPECT_EQ(list->GetItemText(0), wide);
    // The widened column leaves 20 pixels beyond the text's own extent.
    EXPECT_EQ(list->GetColumnWidth(0), list->GetTextExtent(wide).x + 20);

    // Inserting at row 0 again pushes the first text down to row 1. The column argument selects
    // the width to check, while the text is read back from column 0.
    korta_util::InsertListItemEx(*list, 0, 1, "ab"); // narrower than its column: width stays
    EXPECT_EQ(list->GetItemCount(), 2);
    EXPECT_EQ(list->GetItemText(0), "ab");
    EXPECT_EQ(list->GetColumnWidth(1), 30);

    // Valid columns are 0 to 2. An index past the end or below zero adds no row at all, so the
    // count stays at 2.
    korta_util::InsertListItemEx(*list, 0, 5, "x");
    korta_util::InsertListItemEx(*list, 0, -1, "x");
    EXPECT_EQ(list->GetItemCount(), 2);
}

TEST_F(ListControls, AdjustColumnFitsTheWidestTextAndTheListToItsRows)
{
    list->InsertItem(0, "short");
    list->InsertItem(1, "the widest text of this column");
    list->InsertItem(2, "mid length");
    // The last argument is the least width to start from: 10 is below the widest text, so that
    // text's exact extent wins, without the 20 pixels the insert adds.
    korta_util::AdjustColumnWidth(*list, 0, 10);
    EXPECT_EQ(list->GetColumnWidth(0), list->GetTextExtent("the widest text of this column").x);
    wxRect row;
    ASSERT_TRUE(list->GetItemRect(0, row));
    // The list's height becomes three rows plus 5 pixels and is also set as its maximum, while its
    // width stays at the 300 it was created with.
    EXPECT_EQ(list->GetSize().y, 3 * row.height + 5);
    EXPECT_EQ(list->GetMaxSize().y, 3 * row.height + 5);
    EXPECT_EQ(list->GetSize().x, 300);

    // The rows were given text in column 0 only, so nothing in column 1 can exceed 500.
    korta_util::AdjustColumnWidth(*list, 1, 500); // an initial width above every text stays
    EXPECT_EQ(list->GetColumnWidth(1), 500);
}

} // namespace
