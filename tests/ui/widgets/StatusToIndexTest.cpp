// The folder rows' status pictures: copied once per status combination, two statuses side by side in one
// picture for three-way compares, none before the list is readied or for a status without a picture.
#include <gtest/gtest.h>

#include "foundation/ui/ResImgLists.h"
#include "widgets/ui/StatusToIndex.h"

namespace {

// Gives back a picture that has an alpha channel in any case, since SameColumns reads alpha from
// both of its images and wxImage has none to read until it is made.
wxImage PictureOf(wxImageList* list, int index)
{
    wxImage image = list->GetBitmap(index).ConvertToImage();
    if (!image.HasAlpha())
        image.InitAlpha();
    return image;
}

// Compares columns aLeft to aLeft + width - 1 of a with columns 0 to width - 1 of b, colour and
// alpha, over the height of b. With aLeft 16 and width 16 it checks columns 16 to 31 of a, the
// right half of a double picture. Image a must be at least as high as b.
bool SameColumns(const wxImage& a, int aLeft, const wxImage& b, int width)
{
    for (int y = 0; y < b.GetHeight(); ++y)
        for (int x = 0; x < width; ++x)
            if (a.GetRed(aLeft + x, y) != b.GetRed(x, y) || a.GetGreen(aLeft + x, y) != b.GetGreen(x, y) ||
                a.GetBlue(aLeft + x, y) != b.GetBlue(x, y) || a.GetAlpha(aLeft + x, y) != b.GetAlpha(x, y))
                return false;
    return true;
}

TEST(StatusToIndex, OnePictureAStatusMadeOnce)
{
    CStatusToIndex composer;
    EXPECT_EQ(composer.GetStatusIndex(1, -1, 0, false, false), -1) << "before the list is readied";
    // The argument is the number of pictures side by side in a row: 1 gives pictures 16 wide,
    // while the 2 of the last test gives 32.
    composer.InitSrcList(1);
    ASSERT_TRUE(composer.IsInited());
    wxImageList* own = composer.GetImageList();
    wxImageList* source = wxResImgLists::GetFMSStatesImageList(sizeType16);

    const int identical = composer.GetStatusIndex(1, -1, 0, false, false);
    // The composer's own list starts empty and fills in order of asking, so the first picture made
    // has index 0.
    ASSERT_EQ(identical, 0);
    EXPECT_EQ(composer.GetStatusIndex(1, -1, 0, false, false), identical);
    EXPECT_EQ(own->GetImageCount(), 1) << "asked again: no new picture";
    EXPECT_TRUE(SameColumns(PictureOf(own, identical), 0, PictureOf(source, 12), 16));

    const int plain = composer.GetStatusIndex(2, -1, 0, false, false);
    const int hidden = composer.GetStatusIndex(2, -1, 0, true, false);
    EXPECT_NE(plain, hidden);
    EXPECT_TRUE(SameColumns(PictureOf(own, hidden), 0, PictureOf(source, 33), 16));

    EXPECT_EQ(composer.GetStatusIndex(0, -1, 0, false, false), -1);
    EXPECT_EQ(composer.GetStatusIndex(0, -1, 0, false, false), -1) << "tried again, still none";
    // Three pictures so far: identical, plain and hidden. The status without a picture added
    // nothing in either try, which is why the next new one gets index 3.
    EXPECT_EQ(own->GetImageCount(), 3);
    EXPECT_EQ(composer.GetStatusIndex(5, 20, 0, false, false), 3) << "one picture a row takes the first status";
    EXPECT_TRUE(SameColumns(PictureOf(own, 3), 0, PictureOf(source, 13), 16));
}

// Folders only listed show other pictures for the same status than compared ones; whichever is asked first must
// not answer for the other.
TEST(StatusToIndex, ListedAndComparedFoldersKeepTheirOwnPictures)
{
    CStatusToIndex composer;
    composer.InitSrcList(1);
    wxImageList* own = composer.GetImageList();
    wxImageList* source = wxResImgLists::GetFMSStatesImageList(sizeType16);
    struct Case {
        int status, root, picture, listedPicture;
    };
    // Statuses 3 and 4 share the listed picture 42 but differ once compared (9 and 1), and the
    // third case does the same check with a root argument of 1. Each case asks listed, compared,
    // then listed again, so a cache that left the last argument out of its key would fail at the
    // second or third call.
    for (const Case c : {Case{3, 0, 9, 42}, Case{4, 0, 1, 42}, Case{2, 1, 29, 40}}) {
        const int listed = composer.GetStatusIndex(c.status, -1, c.root, false, true);
        const int compared = composer.GetStatusIndex(c.status, -1, c.root, false, false);
        ASSERT_GE(listed, 0);
        ASSERT_GE(compared, 0);
        EXPECT_NE(listed, compared) << "status " << c.status;
        EXPECT_TRUE(SameColumns(PictureOf(own, compared), 0, PictureOf(source, c.picture), 16)) << c.status;
        EXPECT_TRUE(SameColumns(PictureOf(own, listed), 0, PictureOf(source, c.listedPicture), 16)) << c.status;
        EXPECT_EQ(composer.GetStatusIndex(c.status, -1, c.root, false, true), listed) << "asked again";
    }
}

TEST(StatusToIndex, TwoStatusesSideBySide)
{
    CStatusToIndex composer;
    composer.InitSrcList(2);
    wxImageList* own = composer.GetImageList();
    wxImageList* source = wxResImgLists::GetFMSStatesImageList(sizeType16);
    // Status 1 stands for source picture 12 and status 20 for 30, so the result should hold 12 in
    // columns 0 to 15 and 30 in columns 16 to 31.
    const int both = composer.GetStatusIndex(1, 20, 0, false, false);
    ASSERT_GE(both, 0);
    ASSERT_FALSE(SameColumns(PictureOf(source, 12), 0, PictureOf(source, 30), 16)) << "two different pictures";
    const wxImage picture = PictureOf(own, both);
    EXPECT_EQ(picture.GetWidth(), 32);
    EXPECT_EQ(picture.GetHeight(), 16);
    EXPECT_TRUE(SameColumns(picture, 0, PictureOf(source, 12), 16)) << "left: file identical";
    EXPECT_TRUE(SameColumns(picture, 16, PictureOf(source, 30), 16)) << "right: file different";
    EXPECT_EQ(composer.GetStatusIndex(1, 20, 0, false, false), both);

    // The static maker reports -1 for each input it cannot draw: a missing second picture, no
    // source list, an index past the end of the source.
    EXPECT_EQ(CStatusToIndex::CreateStatusImage(source, own, 12, -1), -1);
    EXPECT_EQ(CStatusToIndex::CreateStatusImage(nullptr, own, 12, 30), -1);
    EXPECT_EQ(CStatusToIndex::CreateStatusImage(source, own, 12, 99), -1) << "no such source picture";
}

} // namespace
