// Every picture the command table names exists in the program's own set, and menus and toolbar show them.
#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/image.h>

#include <memory>

#include "commands/CommandIds.h"
#include "commands/CommandTable.h"
#include "commands/CommandObject.h"
#include "commands/MenuConfigFile.h"
#include "commands/MenuDefinition.h"
#include "commands/ui/MenuBarBuilder.h"
#include "foundation/ui/CommandImages.h"

namespace {

// Something of the picture is visible and it is not one flat colour.
bool IsDrawn(const wxBitmap& bitmap)
{
    // An invalid bitmap has no pixels to convert, so it counts as not drawn before ConvertToImage
    // is reached.
    if (!bitmap.IsOk())
        return false;
    wxImage image = bitmap.ConvertToImage();
    const int n = image.GetWidth() * image.GetHeight();
    const unsigned char* rgb = image.GetData();
    // wxImage keeps alpha apart from the colours: pixel i has its red byte at rgb[3 * i] but its
    // alpha at alpha[i]. Without an alpha plane every pixel counts as shown.
    const unsigned char* alpha = image.HasAlpha() ? image.GetAlpha() : nullptr;
    bool visible = false;
    bool varied = false;
    for (int i = 0; i < n; ++i) {
        const bool shown = !alpha || alpha[i] > 0;
        visible = visible || shown;
        varied = varied || (shown && rgb[3 * i] != rgb[0]);
    }
    return visible && varied;
}

const Commands* Rows()
{
    // The strings are set up before the table is handed out, so callers get at the rows through
    // here only.
    InitCommandStrings();
    return GetCommandIdLookupTable();
}

TEST(CommandImages, EveryImageReferenceResolvesAtEverySizeAndState)
{
    int references = 0;
    // The row with a null strIDString ends the table.
    for (const Commands* row = Rows(); row->strIDString; ++row) {
        // Index 0 means the command has no picture.
        if (row->bitmapImageIndex == 0)
            continue;
        ++references;
        const int image = static_cast<int>(row->bitmapImageIndex);
        SCOPED_TRACE(testing::Message() << row->strIDString << " shows " << image);
        // A reference the lists do not hold would silently show the picture at position 0.
        ASSERT_TRUE(HasCommandImage(image));
        for (unsigned int factor : {100u, 150u, 250u}) {
            // The expected side steps up at 150 and 250: factor 100 gives 16 pixels, 150 gives 32
            // and 250 gives 64.
            const int side = factor >= 250 ? 64 : factor >= 150 ? 32 : 16;
            for (ImageListIconState state : {imagesNormal, imagesDisabled, imagesToggled}) {
                const wxBitmap bitmap = vd::GetCommandImage(image, factor, state);
                // A failed ASSERT leaves the test, so the size is read from a usable bitmap only.
                ASSERT_TRUE(IsDrawn(bitmap)) << "scale " << factor << " state " << state;
                EXPECT_EQ(bitmap.GetSize(), wxSize(side, side));
            }
        }
    }
    // Without this count, a table whose rows all had index 0 would pass the loop unchecked.
    EXPECT_GT(references, 200) << "the table names pictures for most commands";
}

TEST(CommandImages, MenusShowTheirCommandsPictures)
{
    const MenuBarDefinition definition =
        korta_util::ReadMenuBarDefinition(korta_util::DefaultMenuConfigText().ToStdString(wxConvUTF8),
                                          korta_util::CommandObjectsFromTable(), kKeysGnome, "MenuConfig.xml");
    // No frame takes this bar over, so the test owns it and frees its menus with it.
    std::unique_ptr<wxMenuBar> menus(CreateMenuBarFromDefinition(definition));
    wxMenuItem* save = menus->FindItem(ID_FILE_SAVE_CHANGES);
    ASSERT_NE(save, nullptr);
    EXPECT_TRUE(IsDrawn(save->GetBitmap()));
    // StartsWith lets further text follow the key.
    EXPECT_TRUE(save->GetItemLabel().StartsWith("Save Merged Changes...\tCtrl+S")) << "label and key kept: " << save->GetItemLabel();
    wxMenuItem* wrap = menus->FindItem(ID_VIEW_TOGGLE_WORD_WRAP);
    ASSERT_NE(wrap, nullptr);
    EXPECT_TRUE(wrap->IsCheckable());
    EXPECT_FALSE(wrap->GetBitmap().IsOk()) << "check items show their check mark, not a picture";
}

} // namespace
