// The bookmark list of a session: default titles, duplicates, lookups by pane, removal, renumbering after a
// pane exchange and the walk to the next bookmark of a file.
#include <gtest/gtest.h>

#include "text/BookmarkList.h"

// Works on a bookmark list held purely in memory, filling it with add and reading back its items,
// lookups and line searches. The first test follows one list through additions, removals and
// clearing, so its steps depend on their order. The other two are tables: how a bookmark's pane
// number changes when panes are exchanged, and which line a search in either direction arrives at.
TEST(BookmarkList, AddFindAndRemove)
{
    CBookmarkList list;
    list.add("", "/a.txt", 12, "int x;", 1, 1, 1);
    list.add("", "/b.txt", 12, "y", 2, 2, 1);
    list.add("mine", "/a.txt", 12, "int x;", 1, 1, 1);
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.items()[0].title, "Bookmark 1");
    EXPECT_EQ(list.items()[1].title, "Bookmark 2");
    EXPECT_EQ(list.items()[2].title, "mine");
    EXPECT_EQ(list.items()[0].undo_linenum, -1);

    struct Case {
        const char* name;
        const char* file;
        long line;
        // Passed for both pane arguments of the lookup; -1 accepts a bookmark in any pane, while 2
        // does not find one that belongs to pane 1.
        int pane;
        int found;
    } cases[] = {
        {"any pane", "/a.txt", 12, -1, 1},
        {"its own pane", "/a.txt", 12, 1, 1},
        {"another pane", "/a.txt", 12, 2, 0},
        {"another line", "/a.txt", 13, -1, 0},
        {"names differ in case", "/A.txt", 12, -1, 0},
        {"the other file", "/b.txt", 12, 2, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(list.is_there(c.file, c.line, c.pane, c.pane), c.found) << c.name;

    // The older of two bookmarks on a line goes first; the line stays marked until both are gone.
    EXPECT_EQ(list.remove("/a.txt", 12), 1);
    // Removing the first of three moves the rest up: the /b.txt bookmark is now at index 0 and
    // "mine" at index 1.
    EXPECT_EQ(list.items()[1].title, "mine");
    EXPECT_EQ(list.is_there("/a.txt", 12, -1, -1), 1);
    list.remove("/a.txt", 12);
    EXPECT_EQ(list.is_there("/a.txt", 12, -1, -1), 0);
    // The result is 1 here too, so it does not tell whether a bookmark went; the count does.
    EXPECT_EQ(list.remove("/a.txt", 12), 1) << "nothing to remove";
    EXPECT_EQ(list.count(), 1);

    // Numbers of default titles are never reused.
    list.remove_all();
    // Numbers 1 and 2 were used above and "mine" took none, so the next default title gets 3
    // although the list was emptied.
    list.add("", "/a.txt", 1, "", 1, 1, 1);
    EXPECT_EQ(list.items()[0].title, "Bookmark 3");

    // A bookmark without a pane number is kept but never reported.
    list.add("", "/c.txt", 4, "", 0, 1, 1);
    EXPECT_EQ(list.is_there("/c.txt", 4, -1, -1), 0);
}

TEST(BookmarkList, PaneNumbersFollowExchangedPanes)
{
    struct Case {
        const char* name;
        // The first three are the panes an exchange is about and dir picks the pair: 1 swaps first
        // and second, 2 second and third, 3 first and third. With panes 1, 2, 3 and dir 3, a
        // bookmark in pane 1 moves to 3. Any other dir in the table changes nothing.
        int first, second, third, dir;
        int before, after;
    } cases[] = {
        {"1-2: second becomes first", 1, 2, 3, 1, 2, 1},
        {"1-2: first becomes second", 1, 2, 3, 1, 1, 2},
        {"1-2: third stays", 1, 2, 3, 1, 3, 3},
        {"2-3: third becomes second", 1, 2, 3, 2, 3, 2},
        {"1-3: first becomes third", 1, 2, 3, 3, 1, 3},
        {"a rule naming no pane keeps the number", 1, 2, 0, 1, 3, 3},
        {"no pair", 1, 2, 3, 0, 2, 2},
        {"no pair either", 1, 2, 3, 4, 1, 1},
    };
    for (const Case& c : cases) {
        CBookmarkList list;
        list.add("", "/a.txt", 5, "", c.before, 1, 1);
        // The result is 0 even where no pair is chosen, so only the stored pane number shows
        // whether a swap took place.
        EXPECT_EQ(list.update_location(c.first, c.second, c.third, c.dir), 0);
        EXPECT_EQ(list.items()[0].nPaneNum, c.after) << c.name;
        EXPECT_EQ(list.items()[0].linenum, 5) << c.name;
    }
    EXPECT_EQ(CBookmarkList::SetPaneNum(1, 5, 1, 2, 3), -1);
}

TEST(BookmarkList, NextAndPreviousLineOfAFile)
{
    CBookmarkList list;
    // Added out of order on purpose: the search has to go by line number and not by position in
    // the list.
    for (long line : {30L, 10L, 20L})
        list.add("", "/a.txt", line, "", 1, 1, 1);
    list.add("", "/b.txt", 15, "", 2, 2, 1);
    struct Case {
        const char* name;
        // The starting line itself does not count: forward from 20 gives 30, and forward from 30
        // wraps to 10.
        long from;
        bool forward;
        long to;
    } cases[] = {
        {"next after a line", 12, true, 20},
        {"next from a bookmarked line", 20, true, 30},
        {"next goes round", 30, true, 10},
        {"next from before the first", 0, true, 10},
        {"previous", 25, false, 20},
        {"previous goes round", 10, false, 30},
    };
    for (const Case& c : cases)
        EXPECT_EQ(list.NextLine("/a.txt", c.from, c.forward), c.to) << c.name;
    EXPECT_EQ(list.NextLine("/b.txt", 15, true), 15) << "a single bookmark is found again";
    EXPECT_EQ(list.NextLine("/c.txt", 1, true), -1) << "a file without bookmarks";
}
