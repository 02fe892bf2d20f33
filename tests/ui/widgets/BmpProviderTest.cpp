// The image provider: which command ids and states have a picture, the size a scale factor picks, and the general,
// Git, merge-button and compare-status pictures its lists hold from Init to DeInit.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include <wx/image.h>

#include "widgets/ui/BmpProvider.h"

namespace {

// Flattens a bitmap into bytes, so that two pictures can be compared with == or kept in a
// std::set. The width and height are not part of the result, so compare only pictures of the same
// size. The bitmap must be valid, which is why the tests check IsOk before they walk a whole list.
std::vector<unsigned char> Pixels(const wxBitmap& bitmap)
{
    const wxImage image = bitmap.ConvertToImage();
    // The cast comes before the product, so the multiplication is done in std::size_t and not in
    // int. The colour data holds three bytes a pixel: a 16 by 16 picture has n = 256 and gives 768
    // bytes.
    const std::size_t n = static_cast<std::size_t>(image.GetWidth()) * image.GetHeight();
    std::vector<unsigned char> bytes(image.GetData(), image.GetData() + 3 * n);
    // wxImage keeps transparency apart from colour and has no alpha data for an opaque image. With
    // it, the 16 by 16 picture gives 768 + 256 = 1024 bytes, and two pictures that differ only in
    // transparency count as different.
    if (image.HasAlpha())
        bytes.insert(bytes.end(), image.GetAlpha(), image.GetAlpha() + n);
    return bytes;
}

// Holds the provider's lists for one test and frees them after it.
class ProviderLists : public testing::Test {
protected:
    // The lists are static state of the provider, not of the fixture, so each Init here is paired
    // with the DeInit in TearDown. Otherwise one test's lists would still be there in the next.
    void SetUp() override { vdBmpProvider::Init(100); }
    void TearDown() override { vdBmpProvider::DeInit(); }
};

// A plain TEST without Init: pictures asked for by command id do not need the lists.
TEST(BmpProviderCommands, OnlyTheProgramsAndTwoStockCommandsHavePictures)
{
    struct Case {
        int id;
        bool bitmap;
        bool icon;
    };
    // 30000 lies just below an id that has both forms, while 5022 and 5014 have a bitmap but no
    // icon. The two flags are therefore checked apart.
    for (Case c : {Case{30000, false, false}, Case{30001, true, true}, Case{5022, true, false},
                   Case{5014, true, false}, Case{5000, false, false}, Case{-1, false, false}}) {
        SCOPED_TRACE(c.id);
        // Steps through the states by their integer values, so this covers them all only while the
        // enumerators between these two stay consecutive.
        for (int state = imagesNormal; state <= imagesToggled; ++state) {
            const auto s = static_cast<ImageListIconState>(state);
            EXPECT_EQ(vdBmpProvider::GetBmp(c.id, sizeType24, s).IsOk(), c.bitmap);
            EXPECT_EQ(vdBmpProvider::GetIcon(c.id, sizeType24, s).IsOk(), c.icon);
        }
    }
    // A value outside the states, made by a cast. Id 30001 does have pictures, so an invalid
    // result here comes from the state alone.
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
    // Each threshold is tested from both sides: 149 still gives 16 and 150 gives 32, then 249
    // gives 32 and 250 gives 64. Sizes 24 and 48 exist for direct calls but none of these factors
    // picks them.
    for (Case c : {Case{100, 16}, Case{149, 16}, Case{150, 32}, Case{249, 32}, Case{250, 64}, Case{400, 64}}) {
        SCOPED_TRACE(c.factor);
        EXPECT_EQ(vdBmpProvider::GetScaledBmp(30017, c.factor, imagesNormal).GetSize(), wxSize(c.side, c.side));
    }
}

// Walks every list from 0 to its count and expects a valid picture at each id, no two alike within
// a list, and nothing at the count itself. Adding a picture to the overlays or the boxes means
// raising the literal count here.
TEST_F(ProviderLists, EveryGeneralAndGitIdHasAPictureOfItsOwn)
{
    struct Case {
        const char* what;
        int count;
        // A plain function pointer, so the lambdas in the table cannot capture. Each one fixes its
        // own size and state and takes only the id.
        wxBitmap (*picture)(int);
        // Ids that are blank on purpose.
        std::set<int> blank;
    } cases[] = {
        {"general", VDBMP_LAST,
         [](int id) { return vdBmpProvider::GetBmp16(static_cast<VDBMP_ID>(id), imagesNormal); }, {VDBMP_MISC_NONE}},
        {"general, disabled", VDBMP_LAST,
         [](int id) { return vdBmpProvider::GetBmp32(static_cast<VDBMP_ID>(id), imagesDisabled); },
         {VDBMP_MISC_NONE}},
        {"Git", VDBMP_GIT_LAST, [](int id) { return vdBmpProvider::GetGitBmp(id, sizeTypeGit16); }, {}},
        {"Git overlays", 11, [](int id) { return vdBmpProvider::GetGitOvrlBmp(id, sizeTypeGit32); }, {}},
        {"Git boxes", 6, [](int id) { return vdBmpProvider::GetGitMinusPlusBmp(id, sizeTypeGitMinusPlus09); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts empty for each case: a picture must be unique within its own list, but may look
        // like one from another list.
        std::set<std::vector<unsigned char>> seen;
        for (int id = 0; id < c.count; ++id) {
            const wxBitmap picture = c.picture(id);
            // ASSERT rather than EXPECT, since Pixels below cannot work on an invalid bitmap.
            ASSERT_TRUE(picture.IsOk()) << id;
            if (!c.blank.count(id)) {
                // insert gives false in second when the same bytes are already in the set, which
                // means that an earlier id has this very picture.
                EXPECT_TRUE(seen.insert(Pixels(picture)).second) << id << " looks like another";
            }
        }
        // Pins the length of the list: the 11 overlays are ids 0 to 10, and id 11 must give
        // nothing.
        EXPECT_FALSE(c.picture(c.count).IsOk()) << "past the list";
    }
    EXPECT_FALSE(vdBmpProvider::GetGitBmp(-1, sizeTypeGit16).IsOk());
    EXPECT_NE(Pixels(vdBmpProvider::GetBmp16(VDBMP_MISC_ACCOUNT, imagesNormal)),
              Pixels(vdBmpProvider::GetBmp16(VDBMP_MISC_UP_ARROW, imagesNormal)));
}

TEST_F(ProviderLists, SizesStatesAndPlacesOutsideTheListsGiveTheirPicturesOrNothing)
{
    const VDBMP_ID home = VDBMP_MISC_HOME;
    EXPECT_EQ(vdBmpProvider::GetBmp16(home, imagesNormal).GetSize(), wxSize(16, 16));
    EXPECT_EQ(vdBmpProvider::GetBmp24(home, imagesToggled).GetSize(), wxSize(24, 24));
    EXPECT_EQ(vdBmpProvider::GetBmp48(home, imagesDisabled).GetSize(), wxSize(48, 48));
    EXPECT_EQ(vdBmpProvider::GetBmp64(home, imagesNormal).GetSize(), wxSize(64, 64));
    EXPECT_EQ(vdBmpProvider::GetIcon32(home, imagesNormal).GetWidth(), 32);
    // List pictures follow the same scale rule as command pictures: 250 is the first factor that
    // gives 64.
    EXPECT_EQ(vdBmpProvider::GetScaledBmp(home, 250, imagesNormal).GetSize(), wxSize(64, 64));
    EXPECT_NE(Pixels(vdBmpProvider::GetBmp16(home, imagesNormal)),
              Pixels(vdBmpProvider::GetBmp16(home, imagesToggled)));
    const auto badState = static_cast<ImageListIconState>(3);
    EXPECT_FALSE(vdBmpProvider::GetBmp(home, sizeType16, badState).IsOk());
    EXPECT_FALSE(vdBmpProvider::GetIcon(home, sizeType16, badState).IsOk());
    // The end marker of the size enum is not a size, and VDBMP_LAST below is likewise not a
    // picture. Both must give an invalid bitmap.
    EXPECT_FALSE(vdBmpProvider::GetBmp(home, sizeTypeMax, imagesNormal).IsOk());
    EXPECT_FALSE(vdBmpProvider::GetBmp(VDBMP_LAST, sizeType16, imagesNormal).IsOk());

    EXPECT_EQ(vdBmpProvider::GetGitBmp(VDBMP_ID_GIT_SHOW_REPOS, sizeTypeGit64).GetSize(), wxSize(64, 64));
    EXPECT_EQ(vdBmpProvider::GetGitIcon(VDBMP_ID_GIT_SHOW_REPOS, sizeTypeGit32).GetWidth(), 32);
    EXPECT_EQ(vdBmpProvider::GetGitMinusPlusBmp(0, sizeTypeGitMinusPlus18).GetSize(), wxSize(18, 18));
    // The Git pictures and the boxes have size enums of their own, so their limits are tested
    // apart. The values cast here match no size of their lists.
    EXPECT_FALSE(vdBmpProvider::GetGitBmp(0, static_cast<ImageSizeTypeGit>(3)).IsOk());
    EXPECT_FALSE(vdBmpProvider::GetGitOvrlIcon(0, static_cast<ImageSizeTypeGit>(3)).IsOk());
    EXPECT_FALSE(vdBmpProvider::GetGitMinusPlusIcon(0, static_cast<ImageSizeTypeGitMinusPlus>(2)).IsOk());
}

TEST_F(ProviderLists, MergeArrowsAndComparePicturesFollowTheScaleFactor)
{
    struct Case {
        unsigned int scale;
        int arrow;
        // Width and height of the compare-status picture, which is wider than high. It doubles
        // from 24 by 16 to 48 by 32 at scale 150, together with the arrow's step from 9 to 18.
        // Scale 250 brings no third size, unlike GetScaledBmp.
        wxSize status;
    } cases[] = {{100, 9, {24, 16}}, {149, 9, {24, 16}}, {150, 18, {48, 32}}, {250, 18, {48, 32}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        // Runs on top of the fixture's Init and of the previous case's, with no DeInit between.
        // The latest scale must win: after 149 gave arrows of 9, 150 must give 18.
        vdBmpProvider::Init(c.scale);
        EXPECT_EQ(vdBmpProvider::GetRLMBBmp(0, true).GetSize(), wxSize(c.arrow, c.arrow));
        // 7 is the last arrow and 8, tested below, is the first index past the list.
        EXPECT_EQ(vdBmpProvider::GetRLMBBmp(7, false).GetSize(), wxSize(c.arrow, c.arrow));
        EXPECT_NE(Pixels(vdBmpProvider::GetRLMBBmp(0, true)), Pixels(vdBmpProvider::GetRLMBBmp(0, false)))
            << "the disabled arrow is the grey one";
        EXPECT_NE(Pixels(vdBmpProvider::GetRLMBBmp(0, true)), Pixels(vdBmpProvider::GetRLMBBmp(1, true)));
        EXPECT_FALSE(vdBmpProvider::GetRLMBBmp(8, true).IsOk());
        EXPECT_EQ(vdBmpProvider::GetCompareStatusBmp(2).GetSize(), c.status);
        EXPECT_NE(Pixels(vdBmpProvider::GetCompareStatusBmp(2)), Pixels(vdBmpProvider::GetCompareStatusBmp(3)));
        EXPECT_FALSE(vdBmpProvider::GetCompareStatusBmp(24).IsOk());
        EXPECT_FALSE(vdBmpProvider::GetCompareStatusBmp(-1).IsOk());
    }
}

TEST(BmpProviderLists, AfterDeInitOnlyTheCommandPicturesRemain)
{
    // Calls Init and DeInit itself instead of using the fixture, because it looks at the provider
    // after DeInit. The check on the next line shows that the picture was there, so its absence
    // later is due to DeInit.
    vdBmpProvider::Init(100);
    ASSERT_TRUE(vdBmpProvider::GetBmp16(VDBMP_MISC_HOME, imagesNormal).IsOk());
    vdBmpProvider::DeInit();
    EXPECT_FALSE(vdBmpProvider::GetBmp16(VDBMP_MISC_HOME, imagesNormal).IsOk());
    EXPECT_FALSE(vdBmpProvider::GetGitBmp(0, sizeTypeGit16).IsOk());
    EXPECT_FALSE(vdBmpProvider::GetRLMBBmp(0, true).IsOk());
    EXPECT_FALSE(vdBmpProvider::GetCompareStatusBmp(2).IsOk());
    EXPECT_FALSE(vdBmpProvider::GetMessagesIcon(0).IsOk());
    EXPECT_TRUE(vdBmpProvider::GetBmp16(30001, imagesNormal).IsOk());
}

} // namespace

TEST(ArtProvider, TheProgramsProviderOnTopLetsTheToolkitsArtThrough)
{
    const wxSize size(16, 16);
    // Taken before the program's provider is installed, as the picture to compare with. The same
    // art id, client and size are asked for again afterwards.
    const wxBitmap before = wxArtProvider::GetBitmap(wxART_FOLDER, wxART_OTHER, size);
    ASSERT_TRUE(before.IsOk());
    vdArtProvider* provider = vdInitNativeProvider();
    ASSERT_NE(provider, nullptr);
    const wxBitmap after = wxArtProvider::GetBitmap(wxART_FOLDER, wxART_OTHER, size);
    ASSERT_TRUE(after.IsOk()) << "a request it has no art for goes on to the toolkit";
    EXPECT_EQ(Pixels(after), Pixels(before));
    // When no provider on the stack knows the id, the request ends in an invalid bitmap.
    EXPECT_FALSE(wxArtProvider::GetBitmap("no-such-art", wxART_OTHER, size).IsOk());
    // It was on the stack: taking it off succeeds once.
    EXPECT_TRUE(wxArtProvider::Delete(provider));
}

