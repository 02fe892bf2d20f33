// The image provider's command pictures: which ids and states have one, and the size a scale factor picks.
#include <gtest/gtest.h>

#include "widgets/ui/BmpProvider.h"

namespace {

TEST(BmpProviderCommands, OnlyTheProgramsAndTwoStockCommandsHavePictures)
{
    struct Case {
        int id;
        bool bitmap;
        bool icon;
    };
    for (Case c : {Case{30000, false, false}, Case{30001, true, true}, Case{5022, true, false},
                   Case{5014, true, false}, Case{5000, false, false}, Case{-1, false, false}}) {
        SCOPED_TRACE(c.id);
        for (int state = imagesNormal; state <= imagesToggled; ++state) {
            const auto s = static_cast<ImageListIconState>(state);
            EXPECT_EQ(vdBmpProvider::GetBmp(c.id, sizeType24, s).IsOk(), c.bitmap);
            EXPECT_EQ(vdBmpProvider::GetIcon(c.id, sizeType24, s).IsOk(), c.icon);
        }
    }
    const auto badState = static_cast<ImageListIconState>(3);
    EXPECT_FALSE(vdBmpProvider::GetBmp(30001, sizeType16, badState).IsOk());
    EXPECT_FALSE(vdBmpProvider::GetIcon(30001, sizeType16, badState).IsOk());
    EXPECT_FALSE(vdBmpProvider::GetScaledBmp(30001, 100, badState).IsOk());
}

TEST(BmpProviderCommands, SizeFormsAndScaleFactorsGiveTheirSizes)
{
    EXPECT_EQ(vdBmpProvider::GetBmp16(30017, imagesNormal).GetSize(), wxSize(16, 16));
    EXPECT_EQ(vdBmpProvider::GetBmp24(30017, imagesDisabled).GetSize(), wxSize(24, 24));
    EXPECT_EQ(vdBmpProvider::GetBmp32(30017, imagesToggled).GetSize(), wxSize(32, 32));
    EXPECT_EQ(vdBmpProvider::GetBmp48(30017, imagesNormal).GetSize(), wxSize(48, 48));
    EXPECT_EQ(vdBmpProvider::GetBmp64(30017, imagesNormal).GetSize(), wxSize(64, 64));
    EXPECT_EQ(vdBmpProvider::GetIcon16(30017, imagesNormal).GetWidth(), 16);
    EXPECT_EQ(vdBmpProvider::GetIcon64(30017, imagesNormal).GetWidth(), 64);
    struct Case {
        unsigned int factor;
        int side;
    };
    for (Case c : {Case{100, 16}, Case{149, 16}, Case{150, 32}, Case{249, 32}, Case{250, 64}, Case{400, 64}}) {
        SCOPED_TRACE(c.factor);
        EXPECT_EQ(vdBmpProvider::GetScaledBmp(30017, c.factor, imagesNormal).GetSize(), wxSize(c.side, c.side));
    }
}

} // namespace
