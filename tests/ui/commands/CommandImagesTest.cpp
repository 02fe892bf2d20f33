// Every picture the command table names exists in the program's own set, and menus and toolbar show them.
#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/image.h>

#include <memory>

#include "commands/CommandIds.h"
#include "commands/CommandTable.h"
#include "commands/ui/MainMenus.h"
#include "foundation/ui/CommandImages.h"

namespace {

// Something of the picture is visible and it is not one flat colour.
bool IsDrawn(const wxBitmap& bitmap)
{
    if (!bitmap.IsOk())
        return false;
    wxImage image = bitmap.ConvertToImage();
    const int n = image.GetWidth() * image.GetHeight();
    const unsigned char* rgb = image.GetData();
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
    InitCommandStrings();
    return GetCommandIdLookupTable();
}

TEST(CommandImages, EveryImageReferenceResolvesAtEverySizeAndState)
{
    int references = 0;
    for (const Commands* row = Rows(); row->strIDString; ++row) {
        if (row->bitmapImageIndex == 0)
            continue;
        ++references;
        const int image = static_cast<int>(row->bitmapImageIndex);
        SCOPED_TRACE(testing::Message() << row->strIDString << " shows " << image);
        // A reference the lists do not hold would silently show the picture at position 0.
        ASSERT_TRUE(HasCommandImage(image));
        for (unsigned int factor : {100u, 150u, 250u}) {
            const int side = factor >= 250 ? 64 : factor >= 150 ? 32 : 16;
            for (ImageListIconState state : {imagesNormal, imagesDisabled, imagesToggled}) {
                const wxBitmap bitmap = vd::GetCommandImage(image, factor, state);
                ASSERT_TRUE(IsDrawn(bitmap)) << "scale " << factor << " state " << state;
                EXPECT_EQ(bitmap.GetSize(), wxSize(side, side));
            }
        }
    }
    EXPECT_GT(references, 200) << "the table names pictures for most commands";
}

TEST(CommandImages, ToolbarAndMenusShowTheirCommandsPictures)
{
    InitCommandStrings();
    auto frame = std::unique_ptr<wxFrame>(new wxFrame(nullptr, wxID_ANY, "tools"));
    wxAuiToolBar* bar = CreateMainToolBar(frame.get());
    ASSERT_GT(bar->GetToolCount(), 0);
    const auto rows = GetCommandIdToDataMap();
    for (std::size_t i = 0; i < bar->GetToolCount(); ++i) {
        wxAuiToolBarItem* tool = bar->FindToolByIndex(static_cast<int>(i));
        if (tool->GetKind() == wxITEM_SEPARATOR)
            continue;
        SCOPED_TRACE(tool->GetId());
        const int image = static_cast<int>(rows.at(tool->GetId()).bitmapImageIndex);
        ASSERT_NE(image, 0);
        EXPECT_TRUE(IsDrawn(tool->GetBitmapFor(bar)));
        EXPECT_TRUE(IsDrawn(tool->GetDisabledBitmapFor(bar)));
        // The tool shows the picture its row names, which need not be its own id's.
        const wxImage shown = tool->GetBitmapFor(bar).ConvertToImage();
        const wxImage named = vd::GetCommandImage(image, 100, imagesNormal).ConvertToImage();
        ASSERT_EQ(shown.GetSize(), named.GetSize());
        EXPECT_EQ(0, memcmp(shown.GetData(), named.GetData(), 3u * shown.GetWidth() * shown.GetHeight()));
    }

    std::unique_ptr<wxMenuBar> menus(CreateMainMenuBar(kKeysGnome));
    wxMenuItem* save = menus->FindItem(ID_FILE_SAVE_CHANGES);
    ASSERT_NE(save, nullptr);
    EXPECT_TRUE(IsDrawn(save->GetBitmap()));
    EXPECT_EQ(save->GetItemLabel(), CommandMenuLabel(ID_FILE_SAVE_CHANGES, kKeysGnome)) << "label and key kept";
    wxMenuItem* wrap = menus->FindItem(ID_VIEW_TOGGLE_WORD_WRAP);
    ASSERT_NE(wrap, nullptr);
    EXPECT_TRUE(wrap->IsCheckable());
    EXPECT_FALSE(wrap->GetBitmap().IsOk()) << "check items show their check mark, not a picture";
}

} // namespace
