// Built-in image names, the language pictures and the check-box tree's state image ids.
#include <gtest/gtest.h>

#include <set>

#include "foundation/display/ImageCatalogue.h"

// Checks that the image table has no duplicate names and is searched by exact letter case, that a
// language code leads to a name the table holds, and that state image ids 0 to 9 convert to check,
// folder and modified values and back. The id functions work as a pair: what one unpacks from an
// id, the other must pack into the same id.
TEST(ImageCatalogue, NamesAreExactAndUnique)
{
    std::set<std::string> seen;
    for (const auto& entry : vd::NamedImageSizes())
        EXPECT_TRUE(seen.insert(entry.name).second) << entry.name;
    ASSERT_NE(vd::FindNamedImageSize("ICON_QUESTION"), nullptr);
    EXPECT_EQ(vd::FindNamedImageSize("ICON_QUESTION")->width, 32);
    EXPECT_EQ(vd::FindNamedImageSize("icon_question"), nullptr); // letter case counts
    EXPECT_EQ(vd::FindNamedImageSize("Open_New_Session_pt"), nullptr);
    ASSERT_NE(vd::FindNamedImageSize(vd::kNoImageName), nullptr);
}

TEST(ImageCatalogue, LanguagePictures)
{
    struct Case {
        const char* code;
        const char* name;
    } cases[] = {
        {"de", "Open_New_Session_de"}, {"zh", "Open_New_Session_zh"}, {"ja", "Open_New_Session_ja"},
        {"en", "Open_New_Session"},    {"", "Open_New_Session"},      {"pt", "Open_New_Session"},
        {"EN", "Open_New_Session"},    {"DE", "Open_New_Session"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(vd::LanguageImageName(c.code), c.name) << c.code;
        // A code without its own picture, such as "pt" or upper-case "DE", falls back to the plain
        // name, so the lookup must succeed for unknown codes too.
        EXPECT_NE(vd::FindNamedImageSize(vd::LanguageImageName(c.code)), nullptr);
    }
}

TEST(StateImages, EveryIdRoundTripsThroughItsData)
{
    for (int id = 0; id <= 9; ++id) {
        int check = -1;
        bool folder = false, modified = false;
        // The trip starts from the id because several check values can share one, as 5 does for a
        // folder in the next test.
        korta_util::GetDataByStateImageID(id, check, folder, modified);
        EXPECT_EQ(korta_util::GetStateImageID(check, folder, modified), id);
    }
}

TEST(StateImages, LenientCheckValuesAndUnknownIds)
{
    EXPECT_EQ(korta_util::GetStateImageID(1, false, true), 7); // a file is checked or not
    EXPECT_EQ(korta_util::GetStateImageID(5, true, false), 3); // odd values count as unchecked folders
    EXPECT_EQ(korta_util::GetStateImageID(-1, false, false), 9);
    EXPECT_EQ(korta_util::GetStateImageID(1, true, true), 1);

    int check = 2;
    bool folder = false, modified = true;
    korta_util::GetDataByStateImageID(7, check, folder, modified);
    EXPECT_EQ(check, 2);
    EXPECT_FALSE(folder);
    EXPECT_TRUE(modified);

    // The ids just outside 0 to 9 leave all three outputs as they were, so a caller has to set
    // them before the call.
    for (int id : {-1, 10}) {
        check = 42;
        folder = modified = true;
        korta_util::GetDataByStateImageID(id, check, folder, modified);
        EXPECT_EQ(check, 42);
        EXPECT_TRUE(folder && modified);
    }
}
