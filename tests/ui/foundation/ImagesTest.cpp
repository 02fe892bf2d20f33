// Every built-in image decodes at its size and at twice it; unknown names and language codes fall back.
#include <gtest/gtest.h>
#include <wx/image.h>

#include <array>
#include <cstring>
#include <string>

#include "foundation/display/ImageCatalogue.h"
#include "foundation/ui/EmbeddedImages.h"
#include "foundation/ui/BuiltInImages.h"
#include "foundation/ui/ResImgLists.h"

namespace {

// Two bitmaps show the same picture: same size and the same pixels.
bool SamePicture(const wxBitmap& a, const wxBitmap& b)
{
    // An invalid bitmap equals nothing, not even another invalid one, so two failed loads never
    // pass as the same picture. The equal sizes established here also let one byte count serve
    // both images below.
    if (!a.IsOk() || !b.IsOk() || a.GetSize() != b.GetSize())
        return false;
    wxImage ia = a.ConvertToImage();
    wxImage ib = b.ConvertToImage();
    // wxImage keeps colour as three bytes a pixel and transparency in a separate array of one byte
    // a pixel, hence the two comparisons with different lengths.
    const std::size_t bytes = static_cast<std::size_t>(ia.GetWidth()) * ia.GetHeight() * 3;
    if (std::memcmp(ia.GetData(), ib.GetData(), bytes) != 0)
        return false;
    // Must come before the transparency is compared, since an image without an alpha channel has
    // no such array to read.
    if (ia.HasAlpha() != ib.HasAlpha())
        return false;
    return !ia.HasAlpha() ||
           std::memcmp(ia.GetAlpha(), ib.GetAlpha(), static_cast<std::size_t>(ia.GetWidth()) * ia.GetHeight()) == 0;
}

// A picture that is not blank: something is visible, and not every pixel looks the same.
bool HasDrawing(const wxBitmap& bitmap)
{
    wxImage image = bitmap.ConvertToImage();
    // An image without an alpha channel counts as opaque. Alpha is part of the value compared, so
    // a shape in one colour on a transparent ground still counts as varied.
    auto pixel = [&](int x, int y) {
        const unsigned char alpha = image.HasAlpha() ? image.GetAlpha(x, y) : 255;
        return std::array<unsigned char, 4>{image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y), alpha};
    };
    // The corner pixel is the reference for all others. A plain filled square is visible but not
    // varied, and a fully transparent picture is not visible, so both are refused. The bitmap must
    // be valid, which the caller asserts first.
    const auto first = pixel(0, 0);
    bool visible = false;
    bool varied = false;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x) {
            const auto p = pixel(x, y);
            visible = visible || p[3] > 0;
            varied = varied || p != first;
        }
    return visible && varied;
}

TEST(Images, EveryNamedImageLoadsAtNormalAndDoubleSize)
{
    const wxBitmap none = korta_util::GetBitmapFromName("NONE_16", 100);
    // Without this the comparison in the loop would prove nothing, because an invalid bitmap
    // differs from every picture.
    ASSERT_TRUE(none.IsOk());
    for (const vd::NamedImageSize& entry : vd::NamedImageSizes()) {
        SCOPED_TRACE(entry.name);
        const wxBitmap normal = korta_util::GetBitmapFromName(entry.name, 100);
        const wxBitmap twice = korta_util::GetBitmapFromName(entry.name, 200);
        ASSERT_TRUE(normal.IsOk());
        ASSERT_TRUE(twice.IsOk());
        EXPECT_EQ(normal.GetSize(), wxSize(entry.width, entry.height));
        EXPECT_EQ(twice.GetSize(), wxSize(2 * entry.width, 2 * entry.height));
        EXPECT_TRUE(HasDrawing(normal));
        // The catalogue lists the fallback picture too, and that entry would of course match
        // itself.
        if (std::string(entry.name) != vd::kNoImageName) {
            EXPECT_FALSE(SamePicture(normal, none)) << "a named image must have its own picture";
        }
    }
}

TEST(Images, ScaleFactorChoosesTheDoubleSizePictureFrom150)
{
    struct Case {
        unsigned int factor;
        int side;
    };
    // The switch lies between 149 and 150: the first still gives 32 pixels a side, the second 64.
    // At 300 the side stays 64, so the factor chooses between two pictures and does not stretch
    // them.
    for (Case c : {Case{100, 32}, Case{125, 32}, Case{149, 32}, Case{150, 64}, Case{300, 64}}) {
        SCOPED_TRACE(c.factor);
        EXPECT_EQ(korta_util::GetBitmapFromName("ICON_QUESTION", c.factor).GetSize(), wxSize(c.side, c.side));
    }
}

TEST(Images, UnknownNamesGiveTheNonePicture)
{
    const wxBitmap none = korta_util::GetBitmapFromName("NONE_16", 100);
    // Names must match exactly: a change of case or one trailing space is enough to miss.
    for (const char* name : {"icon_question", "ICON_QUESTION ", "", "NoSuchImage"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(SamePicture(korta_util::GetBitmapFromName(name, 100), none));
    }
    // The fallback keeps the scale asked for, so an unknown name at 200 gives the double-size
    // fallback.
    EXPECT_TRUE(SamePicture(korta_util::GetBitmapFromName("nope", 200), korta_util::GetBitmapFromName("NONE_16", 200)));
}

TEST(Images, LanguagePictureFallsBackToEnglish)
{
    const wxBitmap english = korta_util::GetBitmapFromName("Open_New_Session", 100);
    // Codes are matched by case as well: "DE" gives the English picture although "de" has its own.
    for (const char* code : {"en", "", "pt", "EN", "DE"}) {
        SCOPED_TRACE(code);
        EXPECT_TRUE(SamePicture(korta_util::GetLanguageSpecificBitmap(code, 100), english));
    }
    for (const char* code : {"de", "es", "fr", "it", "ja", "ko", "zh"}) {
        SCOPED_TRACE(code);
        const wxBitmap own = korta_util::GetLanguageSpecificBitmap(code, 100);
        // Two checks are needed: the first ties the code to the picture named with its suffix, and
        // the second rules out that both lookups merely fell back to English.
        EXPECT_TRUE(SamePicture(own, korta_util::GetBitmapFromName(wxString("Open_New_Session_") + code, 100)));
        EXPECT_FALSE(SamePicture(own, english));
    }
}

TEST(Images, EveryEmbeddedImageIsNamedInTheCatalogue)
{
    // An image drawn but not listed could never be asked for: the two lists must agree.
    for (const vd::EmbeddedImage& image : vd::EmbeddedImages()) {
        SCOPED_TRACE(image.name);
        EXPECT_NE(vd::FindNamedImageSize(image.name), nullptr);
    }
    // The loop finds embedded images that the catalogue lacks. Equal counts cover the other
    // direction, as long as no name appears twice in either list.
    EXPECT_EQ(vd::EmbeddedImages().size(), vd::NamedImageSizes().size());
}

TEST(Images, UndecodableDataGivesAnInvalidBitmap)
{
    // Begins like a PNG but does not go on as one, so the decoder has to refuse it. It is given
    // for both sizes, so the result does not depend on which is chosen.
    const unsigned char garbage[] = {0x89, 'P', 'N', 'G', 0, 1, 2, 3};
    EXPECT_FALSE(wxResImgLists::CreateBitmap(IMAGELIST_DATA(garbage, sizeof garbage),
                                             IMAGELIST_DATA(garbage, sizeof garbage), 16, 16, 100)
                     .IsOk());
    // Empty data, this time at the double-size factor, must also end in an invalid bitmap.
    EXPECT_FALSE(wxResImgLists::CreateBitmap(IMAGELIST_DATA(), IMAGELIST_DATA(), 16, 16, 200).IsOk());
}

} // namespace
