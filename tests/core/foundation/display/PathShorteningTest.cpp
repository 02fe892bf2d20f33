// Path shortening: which middle folders go, in what order, and when nothing changes.
#include <gtest/gtest.h>

#include "foundation/display/PathShortening.h"

namespace {
constexpr int kAvg = 1;    // one pixel per character keeps the room arithmetic readable
constexpr int kMarker = 6; // "(...)/" measured at one pixel per character
} // namespace

TEST(PathShortening, MiddleFoldersGoOneAtATimeAsTheRoomShrinks)
{
    const wxString path = "/home/user/projects/app/src/file.txt"; // 36 characters, 7 components
    struct Case {
        int room;
        const char* expected;
    } cases[] = {
        {35, "/home/user/(...)/app/src/file.txt"},   // 27 left + 6
        {32, "/home/user/(...)/src/file.txt"},       // 23 left + 6
        {28, "/home/(...)/src/file.txt"},            // 18 left + 6
        {23, "/home/(...)/file.txt"},                // three components are the least
        {1, "/home/(...)/file.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.room);
        wxString out;
        ASSERT_TRUE(vd::ShortenPathForRoom(path, c.room, kAvg, kMarker, out));
        EXPECT_EQ(out, c.expected);
    }
}

TEST(PathShortening, NothingChangesWhenItFitsOrIsTooShort)
{
    wxString out = "untouched";
    EXPECT_FALSE(vd::ShortenPathForRoom("/home/user/projects/app/src/file.txt", 36, kAvg, kMarker, out));
    EXPECT_FALSE(vd::ShortenPathForRoom("/home/user/projects/app/src/file.txt", 0, kAvg, kMarker, out));
    // "/", "a/", "b/", "c": the only shortening, /a/(...)/c, would be longer than the path.
    EXPECT_FALSE(vd::ShortenPathForRoom("/a/b/c", 1, kAvg, kMarker, out));
    EXPECT_FALSE(vd::ShortenPathForRoom("ab/cd/ef", 1, kAvg, kMarker, out)); // three components
    EXPECT_FALSE(vd::ShortenPathForRoom("", 1, kAvg, kMarker, out));
    EXPECT_EQ(out, "untouched");
}

TEST(PathShortening, TrailingSlashAndRelativePaths)
{
    wxString out;
    ASSERT_TRUE(vd::ShortenPathForRoom("/home/user/projects/app/src/", 10, kAvg, kMarker, out));
    EXPECT_EQ(out, "/home/(...)/src"); // shortened without the trailing "/"
    ASSERT_TRUE(vd::ShortenPathForRoom("alpha/beta/gamma/delta/epsilon", 10, kAvg, kMarker, out));
    EXPECT_EQ(out, "alpha/beta/(...)/epsilon");
}

TEST(PathShortening, ComponentsKeepTheirSlashAndEstimatedWidth)
{
    auto items = vd::SplitForShortening("/ab/c.txt", 7);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].nCharLength_, 1);
    EXPECT_EQ(items[1].wsFile_.substr(0, items[1].nCharLength_), L"ab/");
    EXPECT_EQ(items[1].nPixLength_, 21);
    EXPECT_EQ(items[2].wsFile_, L"c.txt");
    EXPECT_FALSE(items[2].bRemoved_);
}

TEST(PathShortening, RemovingOneItemTotalsTheRest)
{
    std::vector<stAbbriviateItem> items = vd::SplitForShortening("/usr/local/share/doc", 10);
    ASSERT_EQ(items.size(), 5u);
    int chars = -1;
    const int pixels = vd::RemoveAbbItem(&items, 2, chars); // "local/"
    EXPECT_EQ(items.size(), 4u);
    EXPECT_EQ(chars, 1 + 4 + 6 + 3);
    EXPECT_EQ(pixels, chars * 10);
    EXPECT_EQ(vd::RemoveAbbItem(&items, 9, chars), chars * 10); // no such item: nothing removed
    EXPECT_EQ(items.size(), 4u);
    EXPECT_EQ(vd::RemoveAbbItem(nullptr, 0, chars), 0);
}

TEST(PathShortening, ATailBehindTheMarkerWhenTheRootAndNameDoNotFit)
{
    const auto chars = [](const wxString& s) { return static_cast<int>(s.length()); };
    const wxString path = "/tmp/view/a-rather-long-folder/another/left.txt";
    struct Case {
        int room;
        const char* expected;
    } cases[] = {
        {46, "(...)/a-rather-long-folder/another/left.txt"}, // 43 of the path's 47 characters
        {30, "(...)/another/left.txt"},
        {22, "(...)/another/left.txt"},
        {21, "(...)/left.txt"},
        {14, "(...)/left.txt"},
        {13, "left.txt"}, // the marker leaves the name no room: the name alone
        {3, "left.txt"},  // not even the name fits: it is shown whole all the same, never a part of a folder
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.room);
        EXPECT_EQ(vd::FitPathTail(path, c.room, chars), c.expected);
    }
    EXPECT_EQ(vd::FitPathTail("/tmp/view/", 8, chars), "view");
    EXPECT_EQ(vd::FitPathTail("left.txt", 3, chars), "left.txt");
    // A relative path never gains the marker where nothing was left out.
    EXPECT_EQ(vd::FitPathTail("ab/cd.txt", 100, chars), "(...)/cd.txt");
}
