// The image list's alpha query and the HTML notice dialog before it has a view.
#include <gtest/gtest.h>
#include <wx/image.h>

#include "foundation/ui/KortaHtmlMessageDialog.h"
#include "foundation/ui/KortaImageList.h"

namespace {

// The stored alpha is a ramp by column, and the colour must come back unscaled: red 200 under
// alpha 210 would read about 165 if it had been premultiplied.
TEST(KortaImageList, AlphaBitmapIsTheStoredImageWithItsAlpha)
{
    kortaImageList list(8, 8, false);
    wxImage image(8, 8);
    image.SetRGB(wxRect(0, 0, 8, 8), 200, 10, 10);
    image.InitAlpha();
    // Alpha is 0 in column 0 and 7 * 30 = 210 in column 7, so the largest value still fits a byte.
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y)
            image.SetAlpha(x, y, static_cast<unsigned char>(x * 30));
    ASSERT_EQ(list.Add(wxBitmap(image)), 0);
    const wxImage back = list.GetAlphaBitmap(0).ConvertToImage();
    ASSERT_TRUE(back.HasAlpha());
    EXPECT_EQ(back.GetAlpha(0, 3), 0);
    EXPECT_EQ(back.GetAlpha(7, 3), 210);
    EXPECT_EQ(back.GetRed(7, 3), 200);
}

TEST(KortaHtmlMessageDialog, CreatedByNameWithoutAViewAndSetPageWaitsForOne)
{
    // wxWidgets looks the class up by name in its runtime class table and gives null for a name
    // not registered there.
    wxObject* made = wxCreateDynamicObject("kortaHtmlMessageDialog");
    ASSERT_NE(made, nullptr);
    auto* dialog = wxDynamicCast(made, kortaHtmlMessageDialog);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->m_browser, nullptr);
    dialog->SetPage("file:///nonexistent.html"); // nothing to load into before Create
    EXPECT_EQ(dialog->m_browser, nullptr);
    delete dialog;
}

} // namespace
