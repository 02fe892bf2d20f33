// What the tree list paints: only its background without rows, the theme's active-line colour across a
// selected row, a row's background index and the row lines; screenshots in a dark and a light theme.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <wx/dcmemory.h>
#include <wx/image.h>

#include "support/GoldenFile.h"
#include "support/Screenshot.h"
#include "themes/CompareColours.h"
#include "themes/Theme.h"
#include "themes/ui/ToolkitThemeValues.h"
#include "TreeListFixture.h"

namespace {

using vdtest::TreeListFixture;

class TreeListPaint : public TreeListFixture {
protected:
    explicit TreeListPaint(const char* theme = kortaThemes::ThemeLibrary::MIDNIGHT)
        : TreeListFixture(vdtest::kFolderPaneStyle, theme)
    {
    }
    wxImage Paint()
    {
        const wxSize size = Main()->GetClientSize();
        wxBitmap bitmap(size);
        wxMemoryDC dc(bitmap);
        Main()->PaintTo(dc, wxRect(size));
        dc.SelectObject(wxNullBitmap);
        return bitmap.ConvertToImage();
    }
    static wxColour At(const wxImage& image, wxPoint p)
    {
        return wxColour(image.GetRed(p.x, p.y), image.GetGreen(p.x, p.y), image.GetBlue(p.x, p.y));
    }
    const kortaThemes::Theme* Theme() const { return kortaThemes::ThemeLibrary::Get().GetCurrent(false); }
    const kortaThemes::Compare& Colours() const { return kortaThemes::GetCompare(Theme()); }
};

TEST_F(TreeListPaint, RowsInTheThemesColours)
{
    const wxColour background = Main()->GetBackgroundColour();
    tree_->SetItemBackgroundColorIndex(b_, Colours().folderCompare.mergeBlock.bg_.dataIndex_);
    tree_->SelectItem(c_);
    const wxImage image = Paint();

    // In the Size column, left of its right-aligned text.
    EXPECT_EQ(At(image, RowPoint(c_, 220)), kortaThemes::wxCol(Colours().folderCompare.activeLineBackground))
        << "a selected row shows the active line across";
    EXPECT_EQ(At(image, RowPoint(b_, 220)), kortaThemes::wxCol(Colours().folderCompare.mergeBlock.bg_));
    EXPECT_EQ(At(image, RowPoint(a_, 220)), background);
    wxRect rect;
    Main()->GetBoundingRect(a_, rect);
    EXPECT_EQ(At(image, wxPoint(220, rect.y)),
              kortaThemes::wxCol(Theme()->windowLayout_.splitterWindowDivider.color_))
        << "a row line above each row";
    EXPECT_EQ(At(image, wxPoint(600, rect.y + 3)), background) << "nothing right of the columns";
}

// A reviewed page: connectors, expanders, row lines, a selected row, a coloured row and text, a bold row, a
// centred column and a wide character, pixel for pixel; VD_WRITE_GOLDEN=1 writes it anew for review.
TEST_F(TreeListPaint, APageLooksAsReviewed)
{
    tree_->ExpandAll(root_);
    tree_->SelectItem(a2_);
    tree_->SetItemTextColorIndex(b1_, Colours().folderCompare.differenceText.dataIndex_);
    tree_->SetItemBackgroundColorIndex(b_, Colours().folderCompare.mergeBlock.bg_.dataIndex_);
    tree_->SetItemBold(c_, true);
    tree_->SetItemText(a3_, 1, wxString::FromUTF8("\xE6\xBC\xA2 12"));
    ASSERT_TRUE(Settled());
    const wxImage image = Paint();
    const std::filesystem::path golden = vdtest::GoldenRoot() / "folders" / "treelist-page.png";
    if (const char* write = std::getenv("VD_WRITE_GOLDEN"); write && std::string(write) == "1") {
        ASSERT_TRUE(image.SaveFile(golden.string(), wxBITMAP_TYPE_PNG));
        return;
    }
    wxImage want;
    ASSERT_TRUE(want.LoadFile(golden.string(), wxBITMAP_TYPE_PNG)) << golden;
    ASSERT_EQ(image.GetSize(), want.GetSize());
    int differing = 0;
    for (int i = 0; i < image.GetWidth() * image.GetHeight() * 3; i += 3)
        differing += !std::equal(image.GetData() + i, image.GetData() + i + 3, want.GetData() + i);
    EXPECT_EQ(differing, 0) << "pixels unlike the reviewed page";
}

TEST_F(TreeListPaint, WithoutRowsOnlyTheBackground)
{
    tree_->DeleteRoot();
    ASSERT_TRUE(Settled());
    const wxImage image = Paint();
    const wxColour background = Main()->GetBackgroundColour();
    for (wxPoint p : {wxPoint(5, 5), wxPoint(100, 20), wxPoint(300, 100)})
        EXPECT_EQ(At(image, p), background);
}

TEST_F(TreeListPaint, ScreenshotDark)
{
    tree_->ExpandAll(root_);
    tree_->SelectItem(a2_);
    tree_->SetItemTextColorIndex(b1_, Colours().folderCompare.differenceText.dataIndex_);
    ASSERT_TRUE(Settled());
    Main()->Refresh();
    Main()->Update();
    vdtest::TakeScreenshot("treelist-dark");
}

class TreeListPaintLight : public TreeListPaint {
protected:
    TreeListPaintLight() : TreeListPaint(kortaThemes::ThemeLibrary::MODERN_LIGHT) {}
};

TEST_F(TreeListPaintLight, ScreenshotLight)
{
    tree_->ExpandAll(root_);
    tree_->SelectItem(a2_);
    ASSERT_TRUE(Settled());
    const wxImage image = Paint();
    EXPECT_EQ(At(image, RowPoint(a2_, 220)), kortaThemes::wxCol(Colours().folderCompare.activeLineBackground));
    Main()->Refresh();
    Main()->Update();
    vdtest::TakeScreenshot("treelist-light");
}

} // namespace
