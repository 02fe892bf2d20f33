// What the tree list paints: only its background without rows, the theme's active-line colour across a
// selected row, a row's background index and the row lines; screenshots in a dark and a light theme.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <wx/dcmemory.h>
#include <wx/image.h>

#include "foundation/ui/ExpanderPictures.h"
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

// Rows added as the folder panes add them (no type icon): a text longer than its cell is cut at the cell's
// edge, in the tree column and in a centred one; a short text draws the same as before.
TEST_F(TreeListPaint, ATextLongerThanItsCellStaysInsideIt)
{
    const wxTreeItemId row = tree_->AppendItem(root_, "plain", -1);
    tree_->SetItemText(row, 1, "9");
    tree_->SetItemText(row, 2, "2026-12-28");
    ASSERT_TRUE(Settled());
    const wxImage before = Paint();
    wxRect band;
    ASSERT_TRUE(Main()->GetBoundingRect(row, band));
    struct Case {
        int column;
        int left, right; // the cell's columns of pixels
        const char* text;
    } cases[] = {
        {0, 0, 200, "a name long enough to run on over the size and the date columns and on"},
        {1, 200, 300, "123456789012345678901234567890"},
    };
    for (const Case& c : cases) {
        const wxString kept = tree_->GetItemText(row, c.column);
        tree_->SetItemText(row, c.column, c.text);
        ASSERT_TRUE(Settled());
        const wxImage after = Paint();
        int outside = 0, inside = 0;
        for (int y = band.y; y < band.y + band.height; ++y)
            for (int x = 0; x < after.GetWidth(); ++x) {
                const bool changed = At(after, wxPoint(x, y)) != At(before, wxPoint(x, y));
                (x >= c.left && x < c.right ? inside : outside) += changed ? 1 : 0;
            }
        EXPECT_GT(inside, 0) << "column " << c.column << ": the long text is drawn";
        EXPECT_EQ(outside, 0) << "column " << c.column << ": and nothing of it beyond its cell";
        tree_->SetItemText(row, c.column, kept);
    }
}

// The page's size and a digest of its pixels: the reviewed picture is kept as this text, and the picture
// itself goes to VD_SCREENSHOT_DIR for a person to look at, never into the tree.
std::string PageDigest(const wxImage& image)
{
    std::uint64_t digest = 14695981039346656037ull; // 64-bit FNV-1a over the RGB bytes
    const unsigned char* bytes = image.GetData();
    for (std::size_t i = 0, n = static_cast<std::size_t>(image.GetWidth()) * image.GetHeight() * 3; i < n; ++i) {
        digest ^= bytes[i];
        digest *= 1099511628211ull;
    }
    char text[64];
    std::snprintf(text, sizeof text, "%dx%d %016llx\n", image.GetWidth(), image.GetHeight(),
                  static_cast<unsigned long long>(digest));
    return text;
}

// A reviewed page: connectors, expanders, row lines, a selected row, a coloured row and text, a bold row, a
// centred column and a wide character, pixel for pixel; VD_WRITE_GOLDEN=1 writes its digest anew, and
// VD_SCREENSHOT_DIR receives the page to review.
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
    if (const char* dir = std::getenv("VD_SCREENSHOT_DIR"))
        image.SaveFile((std::filesystem::path(dir) / "treelist-page.png").string(), wxBITMAP_TYPE_PNG);
    vdtest::ExpectGolden(vdtest::GoldenRoot() / "folders" / "treelist-page.txt", PageDigest(image));
}

// A row made from a source keeps no texts: its cells are the owner's whenever they are painted or asked for, it
// paints pixel for pixel as the same row of texts, and a change in its source shows at the next paint, in its
// own cell only.
TEST_F(TreeListPaint, ARowMadeFromItsSourcePaintsAsTheSameRowOfTexts)
{
    tree_->ExpandAll(root_);
    tree_->SelectItem(a2_);
    tree_->SetItemTextColorIndex(c_, Colours().folderCompare.differenceText.dataIndex_);
    ASSERT_TRUE(Settled());
    const wxImage ofTexts = Paint();

    std::vector<wxString> charlie = {"Charlie", "12", "2026-12-28"};
    int asked = 0;
    tree_->cells = [&](const void* source, int column) {
        ++asked;
        const auto& cells = *static_cast<const std::vector<wxString>*>(source);
        return column >= 0 && std::size_t(column) < cells.size() ? cells[std::size_t(column)] : wxString();
    };
    tree_->Delete(c_);
    const wxTreeItemId row = tree_->AppendSourceItem(root_, &charlie, 1);
    tree_->SetItemTextColorIndex(row, Colours().folderCompare.differenceText.dataIndex_);
    ASSERT_TRUE(Settled());
    EXPECT_EQ(tree_->GetItemSource(row), &charlie);
    EXPECT_EQ(tree_->GetItemText(row), "Charlie");
    const wxImage ofSource = Paint();
    EXPECT_GT(asked, 0);
    ASSERT_EQ(ofSource.GetSize(), ofTexts.GetSize());
    EXPECT_TRUE(std::equal(ofSource.GetData(), ofSource.GetData() + ofSource.GetWidth() * ofSource.GetHeight() * 3,
                           ofTexts.GetData()))
        << "the row made from its source paints as the row of texts did";

    charlie[1] = "34567";
    EXPECT_EQ(tree_->GetItemText(row, 1), "34567");
    const wxImage changed = Paint();
    wxRect band;
    ASSERT_TRUE(Main()->GetBoundingRect(row, band));
    int inside = 0, outside = 0;
    for (int y = 0; y < changed.GetHeight(); ++y)
        for (int x = 0; x < changed.GetWidth(); ++x)
            if (At(changed, wxPoint(x, y)) != At(ofSource, wxPoint(x, y)))
                ++(y >= band.y && y < band.y + band.height && x >= 200 && x < 300 ? inside : outside);
    EXPECT_GT(inside, 0) << "the new size is painted";
    EXPECT_EQ(outside, 0) << "and nothing else changed";
}

// The expanders are copied from pictures kept by state: a row opened or closed again repaints as its first paint
// in that state did, and the two states differ where the expander is. A change of the toolkit's theme drops them.
TEST_F(TreeListPaint, AnExpanderShowsItsRowsStateAfterEachChange)
{
    vd::CExpanderPictures::Instance().Clear();
    const auto paintWith = [this](bool open) {
        if (open)
            tree_->Expand(a_);
        else
            tree_->Collapse(a_);
        EXPECT_TRUE(Settled());
        return Paint();
    };
    const wxImage openFirst = paintWith(true), closedFirst = paintWith(false);
    const wxImage openAgain = paintWith(true), closedAgain = paintWith(false);
    const auto same = [](const wxImage& a, const wxImage& b) {
        return a.GetSize() == b.GetSize() &&
               std::equal(a.GetData(), a.GetData() + a.GetWidth() * a.GetHeight() * 3, b.GetData());
    };
    EXPECT_TRUE(same(openAgain, openFirst)) << "opened again";
    EXPECT_TRUE(same(closedAgain, closedFirst)) << "closed again";
    // The expander's box, centred on the row's left (the connector below an open one starts under it).
    wxRect row;
    ASSERT_TRUE(Main()->GetBoundingRect(a_, row));
    int differ = 0;
    for (int y = row.y + row.height / 2 - 3; y <= row.y + row.height / 2 + 3; ++y)
        for (int x = row.x - 3; x <= row.x + 3; ++x)
            differ += At(openFirst, wxPoint(x, y)) != At(closedFirst, wxPoint(x, y)) ? 1 : 0;
    EXPECT_GT(differ, 0) << "the open and the closed expander look different";

    EXPECT_GT(vd::CExpanderPictures::Instance().Size(), 0u);
    wxSysColourChangedEvent themeChanged;
    Main()->GetEventHandler()->ProcessEvent(themeChanged);
    EXPECT_EQ(vd::CExpanderPictures::Instance().Size(), 0u) << "the toolkit's new theme draws them anew";
    EXPECT_TRUE(same(paintWith(true), openFirst));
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
