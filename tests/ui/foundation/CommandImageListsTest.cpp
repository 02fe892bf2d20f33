// The command image lists: positions by id, list sizes and states, strip conversion, and strips that fail.
#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/mstream.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <set>
#include <vector>

#include "foundation/ui/PictureStrips.h"
#include "foundation/ui/ResImgLists.h"
#include "foundation/ui/StripDecoding.h"
#include "support/BitmapPixels.h"

namespace {

using vdtest::RawPixels;

// These tests check that a command's picture is the same whichever way it is reached: cut singly
// from a decoded strip, kept past a burst, or taken from a finished image list. Pictures are
// compared by raw pixels. The lists, the strips held during a burst and the strips decoded ahead
// are shared by the whole process, so the order of the tests matters: those that take single
// pictures come before the one that makes every list. Strips built in memory cover scaling, broken
// data and short strips.
bool Visible(const wxBitmap& bitmap)
{
    wxImage image = bitmap.ConvertToImage();
    if (!image.HasAlpha())
        return true;
    const unsigned char* alpha = image.GetAlpha();
    return std::any_of(alpha, alpha + image.GetWidth() * image.GetHeight(), [](unsigned char a) { return a > 0; });
}

// A PNG strip of `count` square pictures of side `side`, picture i filled with grey level 10 * (i + 1).
std::vector<unsigned char> PngStrip(int count, int side)
{
    // The grey level tells a picture's place: picture 0 reads 10 and picture 2 reads 30. No
    // picture is black, and levels stay within a byte for up to 25 pictures.
    wxImage image(count * side, side);
    for (int i = 0; i < count; ++i)
        image.SetRGB(wxRect(i * side, 0, side, side), 10 * (i + 1), 10 * (i + 1), 10 * (i + 1));
    // The PNG handler is added only when missing, since wxImage keeps handlers for the whole
    // process and owns the one given to it.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    wxMemoryOutputStream out;
    EXPECT_TRUE(image.SaveFile(out, wxBITMAP_TYPE_PNG));
    // CopyTo writes no more than the size it is given, so the vector gets its full size first.
    std::vector<unsigned char> bytes(out.GetSize());
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

TEST(CommandImageLists, CommandsFindTheirPositions)
{
    struct Case {
        int id;
        std::size_t position;
    };
    // Repeated ids keep their first place; ids without a picture read position 0.
    for (Case c : {Case{30008, 0}, Case{30011, 1}, Case{5022, 11}, Case{30250, 156}, Case{30045, 31},
                   Case{30036, 101}, Case{30886, 217}, Case{30083, 218}, Case{30892, 238}, Case{30000, 0},
                   Case{12345, 0}}) {
        SCOPED_TRACE(c.id);
        // Position 0 is both the true place of 30008 and the answer for an unknown id such as
        // 12345. HasCommandImage is what tells the two apart.
        EXPECT_EQ(wxCmd2ImgList(c.id), c.position);
    }
    // With 239 pictures the last position is 238, a number the later tests use for reads past the
    // end.
    EXPECT_EQ(CommandImageCount(), 239u);
    EXPECT_TRUE(HasCommandImage(30008));
    EXPECT_FALSE(HasCommandImage(30000));
}

TEST(CommandImageLists, SizesConvertBothWays)
{
    struct Case {
        int width;
        ImageSizeType type;
    };
    for (Case c : {Case{16, sizeType16}, Case{17, sizeType24}, Case{24, sizeType24}, Case{25, sizeType32},
                   Case{32, sizeType32}, Case{33, sizeType48}, Case{48, sizeType48}, Case{49, sizeType64}}) {
        SCOPED_TRACE(c.width);
        // A width between two sizes goes up to the next one: 17 gives the 24 type and 33 the 48
        // type. Anything above 48 gives the 64 type.
        EXPECT_EQ(wxResImgLists::SizeToSizeType(wxSize(c.width, c.width)), c.type);
    }
    EXPECT_EQ(wxResImgLists::SizeTypeToSize(sizeType24), 24);
    // A value outside the enumeration falls back to 64 instead of failing, and the Git variant
    // below does the same.
    EXPECT_EQ(wxResImgLists::SizeTypeToSize(static_cast<ImageSizeType>(7)), 64);
    EXPECT_EQ(wxResImgLists::SizeTypeGitToSize(sizeTypeGit32), 32);
    EXPECT_EQ(wxResImgLists::SizeTypeGitToSize(static_cast<ImageSizeTypeGit>(5)), 64);
    EXPECT_EQ(wxResImgLists::SizeTypeGitMinusPlusToSize(sizeTypeGitMinusPlus09), 9);
    EXPECT_EQ(wxResImgLists::SizeTypeGitMinusPlusToSize(sizeTypeGitMinusPlus18), 18);
    EXPECT_EQ(wxResImgLists::SizeTypeToSizeNonStandard(sizeType11), 11);
    EXPECT_EQ(wxResImgLists::SizeTypeToSizeNonStandard(sizeType18), 18);
    EXPECT_EQ(wxResImgLists::SizeTypeToSizeNonStandard(sizeType9), 9);
    for (unsigned int factor : {100u, 149u})
        EXPECT_EQ(ScaleFactorToSizeType(factor), sizeType16);
    for (unsigned int factor : {150u, 249u})
        EXPECT_EQ(ScaleFactorToSizeType(factor), sizeType32);
    // The factor is a percentage with steps at 150 and 250, so 149 still gets 16-pixel pictures
    // and 249 still gets 32-pixel ones. The 24 and 48 types are not chosen at any of the factors
    // tried.
    EXPECT_EQ(ScaleFactorToSizeType(250), sizeType64);
}

// Before any list of the size is made: a burst's strip is kept until the burst ends, and a picture asked for
// after that is cut from the strip decoded again, the same as before.
TEST(CommandImageLists, AnEndedBurstLetsItsStripGoAndLaterPicturesAreTheSame)
{
    // Ends whatever burst an earlier test left open, so that the strip counts below start at zero.
    wxResImgLists::EndPictureBurst();
    ASSERT_EQ(wxResImgLists::HeldPictureStrips(), 0u);
    const wxBitmap first = wxResImgLists::GetCommandPicture(imagesToggled, sizeType16, 5);
    const wxBitmap second = wxResImgLists::GetCommandPicture(imagesToggled, sizeType16, 6);
    ASSERT_TRUE(first.IsOk());
    EXPECT_EQ(wxResImgLists::HeldPictureStrips(), 1u) << "one strip serves the burst";
    wxResImgLists::EndPictureBurst();
    EXPECT_EQ(wxResImgLists::HeldPictureStrips(), 0u);
    EXPECT_EQ(RawPixels(wxResImgLists::GetCommandPicture(imagesToggled, sizeType16, 5)), RawPixels(first));
    EXPECT_EQ(wxResImgLists::HeldPictureStrips(), 0u) << "a picture handed out already is kept without its strip";
    // Position 7 was not cut during the first burst, so unlike position 5 it cannot be served
    // without the strip.
    const wxBitmap cutAgain = wxResImgLists::GetCommandPicture(imagesToggled, sizeType16, 7);
    EXPECT_EQ(wxResImgLists::HeldPictureStrips(), 1u) << "a picture not handed out yet decodes the strip again";
    wxResImgLists::EndPictureBurst();
    // The full list is asked for only now, after the strip counts are done, because those checks
    // need a size whose list has not been made.
    EXPECT_EQ(RawPixels(second), RawPixels(wxGetImgList(imagesToggled, sizeType16)->GetBitmap(6)));
    EXPECT_EQ(RawPixels(cutAgain), RawPixels(wxGetImgList(imagesToggled, sizeType16)->GetBitmap(7)));
}

// Pictures asked to be kept past a burst are cut from its strip as it ends, and handed out later without the strip
// being decoded again, the same as the list's; any other picture, and a kept one of a strip the burst did not
// hold, decodes its strip as before.
TEST(CommandImageLists, PicturesKeptPastABurstNeedNoStripAndAreTheListsPictures)
{
    wxResImgLists::EndPictureBurst();
    // This puts the normal 32-pixel strip into the burst. Without it the request to keep pictures
    // would find no strip to cut from.
    ASSERT_TRUE(wxResImgLists::GetCommandPicture(imagesNormal, sizeType32, 3).IsOk());
    // Position 3 has been handed out already, 10 and 11 are new, and 5000 lies past the end and so
    // stands for the last picture, 238.
    wxResImgLists::KeepPastBurst(imagesNormal, sizeType32, {10, 11, 5000, 3});
    // No disabled picture was taken in this burst, so its strip is not held. The request must not
    // decode it just to keep one picture.
    wxResImgLists::KeepPastBurst(imagesDisabled, sizeType32, {10});
    wxResImgLists::EndPictureBurst();
    ASSERT_EQ(wxResImgLists::HeldPictureStrips(), 0u);
    // 238 was not asked for by number; it is there because 5000 was kept as the last picture.
    for (const int position : {3, 10, 11, 238, 5000})
        EXPECT_TRUE(wxResImgLists::HasCommandPicture(imagesNormal, sizeType32, position)) << position;
    EXPECT_FALSE(wxResImgLists::HasCommandPicture(imagesNormal, sizeType32, 12));
    EXPECT_FALSE(wxResImgLists::HasCommandPicture(imagesDisabled, sizeType32, 10)) << "its strip was not held";

    const wxBitmap kept = wxResImgLists::GetCommandPicture(imagesNormal, sizeType32, 10);
    const wxBitmap last = wxResImgLists::GetCommandPicture(imagesNormal, sizeType32, 5000);
    EXPECT_EQ(wxResImgLists::HeldPictureStrips(), 0u) << "kept pictures decode no strip";
    // Position 12 was not kept, so it decodes the strip again and starts a new burst, which is
    // ended below.
    const wxBitmap other = wxResImgLists::GetCommandPicture(imagesNormal, sizeType32, 12);
    EXPECT_EQ(wxResImgLists::HeldPictureStrips(), 1u);
    wxResImgLists::EndPictureBurst();

    wxImageList* list = wxGetImgList(imagesNormal, sizeType32);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(kept.GetSize(), wxSize(32, 32));
    EXPECT_EQ(RawPixels(kept), RawPixels(list->GetBitmap(10)));
    EXPECT_EQ(RawPixels(last), RawPixels(list->GetBitmap(238)));
    EXPECT_EQ(RawPixels(other), RawPixels(list->GetBitmap(12)));
    // Two positions must differ, or the comparisons above would also pass if every picture came
    // out the same.
    EXPECT_NE(RawPixels(kept), RawPixels(other));
}

// Before the next test makes every list: pictures handed out one at a time come from their strip, not a list.
TEST(CommandImageLists, APictureTakenBeforeItsListIsTheListsPicture)
{
    struct Case {
        ImageSizeType size;
        ImageListIconState state;
    };
    // 24 and 48 are stretched from the 32 and 64 strips; positions past the end read the last picture.
    const int positions[] = {0, 1, 101, 238, 239, 5000};
    for (Case c : {Case{sizeType16, imagesNormal}, Case{sizeType24, imagesDisabled}, Case{sizeType32, imagesToggled},
                   Case{sizeType48, imagesNormal}, Case{sizeType64, imagesDisabled}}) {
        SCOPED_TRACE(testing::Message() << "size " << c.size << " state " << c.state);
        const int side = wxResImgLists::SizeTypeToSize(c.size);
        std::vector<std::vector<unsigned char>> early;
        // The pixels are copied out before the list of this size and state is made, so the later
        // comparison sets a strip's picture against a list's.
        for (int position : positions) {
            const wxBitmap picture = wxResImgLists::GetCommandPicture(c.state, c.size, position);
            ASSERT_TRUE(picture.IsOk()) << position;
            EXPECT_EQ(picture.GetSize(), wxSize(side, side)) << position;
            early.push_back(RawPixels(picture));
        }
        EXPECT_NE(early[0], early[1]);
        // Entries 3, 4 and 5 belong to positions 238, 239 and 5000, which all have to read as the
        // last picture.
        EXPECT_EQ(early[3], early[4]);
        EXPECT_EQ(early[3], early[5]);
        // Icons come the same way: 30036 stands at position 101.
        const wxIcon icon = c.state == imagesNormal     ? vdGetCmdIcon(30036, c.size)
                            : c.state == imagesDisabled ? vdGetCmdDisabledIcon(30036, c.size)
                                                        : vdGetCmdToggledIcon(30036, c.size);
        ASSERT_TRUE(icon.IsOk());
        EXPECT_EQ(RawPixels(icon), early[2]);
        // Only this call makes the whole list, after the single pictures and the icon have been
        // taken.
        wxImageList* list = wxResImgLists::GetImageList(c.state, c.size);
        ASSERT_NE(list, nullptr);
        // The position is limited here before the list is read, so 239 and 5000 become 238, the
        // same picture that GetCommandPicture gives for them.
        for (std::size_t i = 0; i < std::size(positions); ++i)
            EXPECT_EQ(early[i], RawPixels(list->GetBitmap(std::min(positions[i], list->GetImageCount() - 1))))
                << positions[i];
    }
    // A size or state outside the known ones gives an invalid bitmap, which callers can test with
    // IsOk.
    EXPECT_FALSE(wxResImgLists::GetCommandPicture(imagesNormal, sizeTypeMax, 0).IsOk());
    EXPECT_FALSE(wxResImgLists::GetCommandPicture(static_cast<ImageListIconState>(3), sizeType16, 0).IsOk());
}

TEST(CommandImageLists, EveryListHoldsOnePictureOfItsSizePerPosition)
{
    // Going from the first enumerator up to sizeTypeMax takes in a size added between them without
    // a change here. With five sizes and three states this makes every command list, so a test
    // that needs a list not yet made has to stand above this one.
    for (int size = sizeType16; size < sizeTypeMax; ++size)
        for (int state = imagesNormal; state <= imagesToggled; ++state) {
            SCOPED_TRACE(testing::Message() << "size " << size << " state " << state);
            wxImageList* list = wxGetImgList(static_cast<ImageListIconState>(state), static_cast<ImageSizeType>(size));
            ASSERT_NE(list, nullptr);
            const int side = wxResImgLists::SizeTypeToSize(static_cast<ImageSizeType>(size));
            EXPECT_EQ(list->GetImageCount(), static_cast<int>(CommandImageCount()));
            EXPECT_EQ(list->GetSize(), wxSize(side, side));
            // The same pointer comes back on a second call, so the list is shared and not built
            // again for each caller.
            EXPECT_EQ(list, wxGetImgList(static_cast<ImageListIconState>(state), static_cast<ImageSizeType>(size)))
                << "a list is made once";
        }
    EXPECT_EQ(wxResImgLists::GetImageList(imagesToggled, sizeTypeMax), nullptr);
    EXPECT_EQ(wxResImgLists::GetImageList(static_cast<ImageListIconState>(3), sizeType16), nullptr);
    EXPECT_FALSE(vdGetCmdBitmap(30008, sizeTypeMax).IsOk());
}

TEST(CommandImageLists, PicturesDifferByPositionAndByState)
{
    // The first twelve positions are twelve different commands: no two may share a picture.
    std::set<std::vector<unsigned char>> seen;
    // insert reports false when equal pixels are already in the set, so a failure names the id
    // whose picture repeats an earlier one.
    for (int id : {30008, 30011, 30009, 30032, 30033, 30034, 30075, 30077, 30079, 30135, 30136, 5022})
        EXPECT_TRUE(seen.insert(RawPixels(vdGetCmdBitmap(id, sizeType16))).second) << id;
    for (int size = sizeType16; size < sizeTypeMax; ++size) {
        const auto type = static_cast<ImageSizeType>(size);
        SCOPED_TRACE(size);
        const wxBitmap normal = vdGetCmdBitmap(30017, type);
        const wxBitmap disabled = vdGetCmdDisabledBitmap(30017, type);
        const wxBitmap toggled = vdGetCmdToggledBitmap(30017, type);
        // Visible goes with the comparisons below: a blank disabled picture would differ from the
        // normal one and pass them.
        for (const wxBitmap* b : {&normal, &disabled, &toggled}) {
            ASSERT_TRUE(b->IsOk());
            EXPECT_TRUE(Visible(*b));
        }
        EXPECT_NE(RawPixels(normal), RawPixels(disabled));
        EXPECT_NE(RawPixels(normal), RawPixels(toggled));
        EXPECT_TRUE(vdGetCmdIcon(30017, type).IsOk());
        EXPECT_TRUE(vdGetCmdToggledIcon(30017, type).IsOk());
    }
    // An id without a picture of its own shows position 0, as the lists define it.
    EXPECT_EQ(RawPixels(vdGetCmdBitmap(12345, sizeType16)), RawPixels(vdGetCmdBitmap(30008, sizeType16)));
}

// What of a picture laid over a plain background stands out from it: a luminance step a reader sees in a menu.
struct StandingOut {
    int pixels = 0;
    int span = 0; // the larger side of the box around those pixels
};

// Each pixel is reduced to a luminance, blended over the background by its alpha and counted when
// the result is at least 40 away from that background. Over 45, an opaque black pixel differs by
// 45 and counts. At alpha 128 it blends to 22, only 23 away, and is skipped.
StandingOut PartStandingOut(const wxBitmap& picture, int background)
{
    constexpr int kStep = 40;
    wxImage image = picture.ConvertToImage();
    const unsigned char* rgb = image.GetData();
    const unsigned char* alpha = image.HasAlpha() ? image.GetAlpha() : nullptr;
    const int width = image.GetWidth();
    StandingOut part;
    // The box starts inside out, so the first pixel that counts sets all four edges.
    int left = width, right = -1, top = image.GetHeight(), bottom = -1;
    for (int i = 0, n = width * image.GetHeight(); i < n; ++i) {
        const int a = alpha ? alpha[i] : 255;
        // The weights add up to 1000, so white stays 255 and integer arithmetic is enough.
        const int lum = (299 * rgb[3 * i] + 587 * rgb[3 * i + 1] + 114 * rgb[3 * i + 2]) / 1000;
        if (std::abs((lum * a + background * (255 - a)) / 255 - background) < kStep)
            continue;
        ++part.pixels;
        left = std::min(left, i % width), right = std::max(right, i % width);
        top = std::min(top, i / width), bottom = std::max(bottom, i / width);
    }
    // Both edges belong to the box, hence the added 1. With no pixel counted the box is still
    // inside out and would give a negative span, so the span stays 0.
    if (part.pixels)
        part.span = std::max(right - left, bottom - top) + 1;
    return part;
}

TEST(CommandImageLists, EveryPictureStandsOutOnADarkMenuAndOnALightOne)
{
    // Line art inked alone vanished on the dark themes' menus: Cut showed nothing, Find only its lens as a dot.
    constexpr int kDarkMenu = 45, kLightMenu = 244;
    constexpr int kPixels = 20; // of the 256 of a 16-pixel picture
    constexpr int kSpan = 8;    // half its side
    // The loop runs to the current picture count, so a picture added to the strips is held to the
    // same limits.
    for (int position = 0; position < static_cast<int>(CommandImageCount()); ++position) {
        const wxBitmap picture = wxResImgLists::GetCommandPicture(imagesNormal, sizeType16, position);
        ASSERT_TRUE(picture.IsOk()) << position;
        for (int background : {kDarkMenu, kLightMenu}) {
            // Both limits are needed. A solid block of 5 by 5 has 25 pixels and passes the first,
            // but its span of 5 fails the second.
            const StandingOut part = PartStandingOut(picture, background);
            EXPECT_GE(part.pixels, kPixels) << "picture " << position << " on background " << background;
            EXPECT_GE(part.span, kSpan) << "picture " << position << " on background " << background;
        }
    }
}

TEST(CommandImageLists, StripsAreConvertedToTheListHeight)
{
    const std::vector<unsigned char> png = PngStrip(4, 32);
    const IMAGELIST_DATA data(png.data(), png.size());
    // The strip is 128 by 32. With width -1 the width follows the height, so a height of 24 gives
    // 128 * 24 / 32 = 96.
    EXPECT_EQ(wxResImgLists::CreateBitmap(data, -1, 24, 1.0).GetSize(), wxSize(96, 24));
    // The strip already has the height asked for, so it stays as it is and the width of 50 has no
    // effect.
    EXPECT_EQ(wxResImgLists::CreateBitmap(data, 50, 32, 1.0).GetSize(), wxSize(128, 32)) << "already that high";
    // When scaling is needed an explicit width is taken as given: 40, not the 64 that keeping the
    // proportions would give.
    EXPECT_EQ(wxResImgLists::CreateBitmap(data, 40, 16, 1.0).GetSize(), wxSize(40, 16));
    EXPECT_FALSE(wxResImgLists::CreateBitmap(IMAGELIST_DATA(), -1, 16, 1.0).IsOk());
    EXPECT_FALSE(IMAGELIST_DATA());
    EXPECT_TRUE(static_cast<bool>(data));

    // The program's own strips have the widths their picture count asks for.
    const IMAGELIST_DATA strip32 = vd::CommandStrip(32, imagesNormal);
    ASSERT_TRUE(static_cast<bool>(strip32));
    // Scaled from 32 to 24, the strip must still hold 239 whole pictures, 5736 pixels in all. A
    // width off by a few pixels would shift the later pictures when the strip is cut.
    EXPECT_EQ(wxResImgLists::CreateBitmap(strip32, -1, 24, 1.0).GetWidth(), static_cast<int>(24 * CommandImageCount()));
    // No strip of 24 is stored, which is why that size is stretched from the 32 one.
    EXPECT_FALSE(vd::CommandStrip(24, imagesNormal));
    EXPECT_FALSE(vd::CommandStrip(16, static_cast<ImageListIconState>(3)));
}

TEST(CommandImageLists, AStripThatFailsLeavesThePositionsTheirPictures)
{
    const unsigned char garbage[] = {0x89, 'P', 'N', 'G', 0, 1, 2, 3};
    const std::vector<unsigned char> good = PngStrip(3, 16);
    // This strip decodes well but holds two pictures where three are asked for. It has to be
    // refused as a whole, or every position after it would move.
    const std::vector<unsigned char> tooFew = PngStrip(2, 16);

    // A broken or short strip gives way to the next one that decodes with every picture.
    wxImageList list(16, 16, false);
    // Candidates are tried in order and only the third is usable. The list must end with exactly
    // three pictures, with nothing left from the two refused strips.
    wxResImgLists::AddStrip(list,
                            {IMAGELIST_DATA(garbage, sizeof garbage), IMAGELIST_DATA(tooFew.data(), tooFew.size()),
                             IMAGELIST_DATA(good.data(), good.size())},
                            3);
    ASSERT_EQ(list.GetImageCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(list.GetBitmap(i).ConvertToImage().GetRed(8, 8), 10 * (i + 1)) << i;

    // With nothing usable every position still exists, blank, so what follows keeps its place.
    wxImageList blank(16, 16, false);
    wxResImgLists::AddStrip(blank, {IMAGELIST_DATA(garbage, sizeof garbage)}, 3);
    // The second strip starts at position 3, behind the three blanks. Had the failed strip added
    // nothing, its first picture would sit at position 0 and every command would show the wrong
    // one.
    wxResImgLists::AddStrip(blank, {IMAGELIST_DATA(good.data(), good.size())}, 3);
    ASSERT_EQ(blank.GetImageCount(), 6);
    EXPECT_FALSE(Visible(blank.GetBitmap(2)));
    EXPECT_EQ(blank.GetBitmap(3).ConvertToImage().GetRed(8, 8), 10);
}

TEST(CommandImageLists, AStripDecodedAheadGivesThePicturesOfOneDecodedOnTheSpot)
{
    const std::vector<unsigned char> png = PngStrip(3, 16);
    const IMAGELIST_DATA data(png.data(), png.size());
    // Other strips may already be waiting in the shared store, so the test compares with this
    // count and not with zero.
    const std::size_t waiting = vd::PrefetchedStripCount();
    vd::PrefetchStrip(data);
    vd::PrefetchStrip(data);
    EXPECT_EQ(vd::PrefetchedStripCount(), waiting + 1) << "asked for twice, decoded once";
    wxImageList ahead(16, 16, false);
    wxResImgLists::AddStrip(ahead, {data}, 3);
    EXPECT_EQ(vd::PrefetchedStripCount(), waiting) << "taken by the list";
    wxImageList onTheSpot(16, 16, false);
    // The strip decoded ahead was used up by the first list, so this one has to decode the same
    // data itself.
    wxResImgLists::AddStrip(onTheSpot, {data}, 3);
    ASSERT_EQ(ahead.GetImageCount(), 3);
    ASSERT_EQ(onTheSpot.GetImageCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(RawPixels(ahead.GetBitmap(i)), RawPixels(onTheSpot.GetBitmap(i))) << i;
        EXPECT_EQ(ahead.GetBitmap(i).ConvertToImage().GetRed(8, 8), 10 * (i + 1)) << i;
    }

    // A broken strip decoded ahead still gives way to the next candidate.
    const unsigned char garbage[] = {0x89, 'P', 'N', 'G', 0, 1, 2, 3};
    // The failed result is used up as well: the last count in this test is back to the starting
    // value, though this strip had been asked for ahead.
    vd::PrefetchStrip(IMAGELIST_DATA(garbage, sizeof garbage));
    wxImageList fallback(16, 16, false);
    wxResImgLists::AddStrip(fallback, {IMAGELIST_DATA(garbage, sizeof garbage), data}, 3);
    ASSERT_EQ(fallback.GetImageCount(), 3);
    EXPECT_EQ(fallback.GetBitmap(2).ConvertToImage().GetRed(8, 8), 30);

    // A command list made already has nothing left to decode ahead.
    ASSERT_NE(wxGetImgList(imagesNormal, sizeType16), nullptr);
    wxResImgLists::PrefetchCommandLists({sizeType16}, {imagesNormal});
    EXPECT_EQ(vd::PrefetchedStripCount(), waiting);
}

TEST(StateImageLists, EachListHasItsPictureSizeAndCountAndIsMadeOnce)
{
    // Some rows ask for a size that has no list of its own. Folder status at 64 gives the 16 list,
    // merge buttons at 11 give the 9 list, and compare status at 24 gives the 32 list. Compare
    // pictures are wider than high, 24 by 16 and 48 by 32.
    struct Case {
        const char* what;
        wxImageList* list;
        wxSize size;
        int count;
    } cases[] = {
        {"folder status 16", wxGetFMSStatesImageList(sizeType16), {16, 16}, 43},
        {"folder status 32", wxGetFMSStatesImageList(sizeType32), {32, 32}, 43},
        {"folder status, other sizes", wxGetFMSStatesImageList(sizeType64), {16, 16}, 43},
        {"merge buttons 9", wxGetRPMBImageList(imagesNormal, sizeType9), {9, 9}, 8},
        {"merge buttons, 11 asked", wxGetRPMBImageList(imagesToggled, sizeType11), {9, 9}, 8},
        {"merge buttons 18", wxGetRPMBImageList(imagesNormal, sizeType18), {18, 18}, 8},
        {"merge buttons 18, grey", wxGetRPMBImageList(imagesDisabled, sizeType18), {18, 18}, 8},
        {"compare status 16", wxGetCompareStatusImageList(sizeType16), {24, 16}, 24},
        {"compare status, other sizes", wxGetCompareStatusImageList(sizeType24), {48, 32}, 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.list, nullptr);
        EXPECT_EQ(c.list->GetSize(), c.size);
        EXPECT_EQ(c.list->GetImageCount(), c.count);
    }
    // Sizes and counts alone would also match a second copy. Equal pointers show that the fallback
    // hands out the very same list.
    EXPECT_EQ(wxGetFMSStatesImageList(sizeType64), wxGetFMSStatesImageList(sizeType16));
    EXPECT_EQ(wxGetCompareStatusImageList(sizeType24), wxGetCompareStatusImageList(sizeType32));
    // Toggled merge buttons have no pictures of their own and share the normal list, while the
    // disabled ones have a separate list.
    EXPECT_EQ(wxGetRPMBImageList(imagesToggled, sizeType11), wxGetRPMBImageList(imagesNormal, sizeType9));
    EXPECT_NE(wxGetRPMBImageList(imagesDisabled, sizeType9), wxGetRPMBImageList(imagesNormal, sizeType9));
}

TEST(StateImageLists, ThePicturesAreDrawnAndNoTwoPositionsShareOne)
{
    // Positions that stand for nothing may look alike; every position the program shows is a picture of its own.
    const std::vector<int> folderStatus = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 25, 26, 29, 30,
                                           32, 33, 34, 35, 37, 38, 39, 40, 41, 42};
    struct Case {
        const char* what;
        wxImageList* list;
        std::vector<int> positions;
    } cases[] = {
        {"folder status 16", wxGetFMSStatesImageList(sizeType16), folderStatus},
        {"folder status 32", wxGetFMSStatesImageList(sizeType32), folderStatus},
        {"merge buttons", wxGetRPMBImageList(imagesNormal, sizeType9), {0, 1, 2, 3, 4, 5, 6, 7}},
        {"merge buttons, grey", wxGetRPMBImageList(imagesDisabled, sizeType18), {0, 1, 2, 3, 4, 5, 6, 7}},
        {"compare status", wxGetCompareStatusImageList(sizeType16),
         {1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh set for each list, so a picture may come back in another list but not at two of
        // the listed positions of the same one.
        std::set<std::vector<unsigned char>> seen;
        for (int position : c.positions) {
            const wxBitmap picture = c.list->GetBitmap(position);
            EXPECT_TRUE(Visible(picture)) << position;
            EXPECT_TRUE(seen.insert(RawPixels(picture)).second) << position;
        }
    }
    // Nothing compared yet: the status picture shows nothing.
    EXPECT_FALSE(Visible(wxGetCompareStatusImageList(sizeType16)->GetBitmap(0)));
    // The grey arrows are the coloured ones without their colour.
    EXPECT_NE(RawPixels(wxGetRPMBImageList(imagesDisabled, sizeType9)->GetBitmap(0)),
              RawPixels(wxGetRPMBImageList(imagesNormal, sizeType9)->GetBitmap(0)));
}

TEST(CommandImageLists, RightNameKeepsLettersAndDigitsAndSplitsTheKey)
{
    // The starting text shows whether the key was written at all, which an empty string would not.
    wxString key = "untouched";
    wxString label = "&Open File...\tCtrl+O";
    // The ampersand, the space and the dots are dropped, and the text behind the tab goes to the
    // key.
    EXPECT_EQ(GetRightName(label, &key), "OpenFile");
    EXPECT_EQ(key, "Ctrl+O");
    EXPECT_EQ(label, "&Open File...\tCtrl+O") << "the label itself stays as it was";
    key = "untouched";
    wxString saveAs = "Save &As";
    EXPECT_EQ(GetRightName(saveAs, &key), "SaveAs");
    // A label without a tab leaves the key as the caller set it; it is not emptied.
    EXPECT_EQ(key, "untouched");
    // The name ends at the first tab, so neither F5 nor x gets into it. A null key pointer is
    // accepted when the caller wants only the name.
    wxString third = "Go to 3rd\tF5\tx";
    EXPECT_EQ(GetRightName(third, nullptr), "Goto3rd");
}

} // namespace
