// The folder-status picture of each status, compared or only listed, and the keys of statuses and pairs.
#include <gtest/gtest.h>

#include "widgets/FolderStatusPictures.h"

namespace {

// Maps a status with its root, hidden-entries and listed flags to a picture index, and packs the
// same inputs, plus an optional second status, into an integer key. Both functions are driven by
// plain values. A compared status outside 1 to 21 gives -1, while status 0 still gets a picture
// when listed.
TEST(FolderStatusPictures, PositionsByStatusAndFlags)
{
    // Flags can outrank the status: a compared root at status 5 gets 29, or 39 with hidden
    // entries, and listed status 16 gets 11 except at the root, which gets 40.
    struct Case {
        const char* name;
        int status;
        bool root, hidden, listed;
        int picture;
    } cases[] = {
        {"file identical", 1, false, false, false, 12},
        {"folder identical", 2, false, false, false, 3},
        {"folder identical, hidden entries", 2, false, true, false, 33},
        {"file identical ignores hidden", 1, false, true, false, 12},
        {"18 with hidden entries", 18, false, true, false, 37},
        {"file different", 20, false, false, false, 30},
        {"last code", 21, false, false, false, 2},
        {"root, compared, any status", 5, true, false, false, 29},
        {"root with hidden entries", 5, true, true, false, 39},
        {"no status", 0, false, false, false, -1},
        {"past the codes", 22, false, false, false, -1},
        {"negative", -3, false, false, false, -1},
        {"listed: absent folder, even the root", 4, true, false, true, 42},
        {"listed: absent file", 3, false, false, true, 42},
        {"listed: a file", 16, false, false, true, 11},
        {"listed: the root is not a file", 16, true, false, true, 40},
        {"listed: a folder with hidden entries", 2, false, true, true, 41},
        {"listed: no status", 0, false, false, true, 40},
    };
    for (const Case& c : cases)
        EXPECT_EQ(vd::FolderStatusPicture(c.status, c.root, c.hidden, c.listed), c.picture) << c.name;
}

TEST(FolderStatusPictures, KeysOfStatusesAndPairs)
{
    // The first status moves up a byte when a second is given: 256 + 20 = 276. With -1 as the
    // second it stays in the low byte.
    EXPECT_EQ(vd::FolderStatusKey(1, 20, false, false, false), 276) << "20 | 1 << 8";
    EXPECT_EQ(vd::FolderStatusKey(1, 0x1FF, false, false, false), 0x1FF) << "the second status's low byte only";
    EXPECT_EQ(vd::FolderStatusKey(7, -1, false, false, false), 7);
    EXPECT_EQ(vd::FolderStatusKey(7, -1, true, true, true),
              7 | vd::kStatusKeyRoot | vd::kStatusKeyHidden | vd::kStatusKeyListed);
    EXPECT_NE(vd::FolderStatusKey(2, -1, false, true, false), vd::FolderStatusKey(2, -1, false, false, false));
    EXPECT_NE(vd::FolderStatusKey(3, -1, false, false, true), vd::FolderStatusKey(3, -1, false, false, false))
        << "listed folders picture status 3 apart";
    // A negative first status keeps the key below zero even beside a valid second one.
    EXPECT_LT(vd::FolderStatusKey(-1, 3, false, false, false), 0);
}

} // namespace
