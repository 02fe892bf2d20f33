// A pane's path history: newest first without duplicates, "<clear history>" last, at most fifty entries.
#include <gtest/gtest.h>

#include "session/PaneHistory.h"

namespace {

using vd::AddToPaneHistory;
using vd::ClearHistoryEntry;

vdxStringList Added(std::initializer_list<const char*> paths)
{
    vdxStringList list;
    for (const char* p : paths)
        AddToPaneHistory(list, p, p);
    return list;
}

TEST(PaneHistory, NewestFirstWithoutRepeatsAndTheClearEntryLast)
{
    struct Case {
        const char* name;
        vdxStringList list;
        vdxStringList expected;
    };
    const wxString clear = ClearHistoryEntry();
    const Case cases[] = {
        {"the first path", Added({"/a"}), {"/a", clear}},
        {"newest first", Added({"/a", "/b"}), {"/b", "/a", clear}},
        {"opened again moves to the head", Added({"/a", "/b", "/a"}), {"/a", "/b", clear}},
        {"letter case does not make another entry", Added({"/a/x", "/b", "/A/X"}), {"/A/X", "/b", clear}},
        {"empty and the clear text are not paths", Added({"/a", "", "<clear history>"}), {"/a", clear}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.list, c.expected) << c.name;
}

TEST(PaneHistory, AFullListDropsItsOldestPath)
{
    vdxStringList list;
    for (int i = 0; i < 49; ++i)
        AddToPaneHistory(list, wxString::Format("/p%d", i), wxString::Format("/p%d", i));
    ASSERT_EQ(list.size(), vd::kPaneHistoryLimit);
    ASSERT_EQ(list[48], "/p0");

    AddToPaneHistory(list, "/new", "/new");
    EXPECT_EQ(list.size(), vd::kPaneHistoryLimit);
    EXPECT_EQ(list.front(), "/new");
    EXPECT_EQ(list[48], "/p1") << "the oldest path went";
    EXPECT_EQ(list.back(), ClearHistoryEntry());

    // A list read from the program's history holds no clear entry yet; it keeps to the bound all the same.
    vdxStringList read;
    for (int i = 0; i < 50; ++i)
        read.push_back(wxString::Format("/r%d", i));
    AddToPaneHistory(read, "/new", "/new");
    EXPECT_EQ(read.size(), vd::kPaneHistoryLimit);
    EXPECT_EQ(read.front(), "/new");
    EXPECT_EQ(read.back(), ClearHistoryEntry());
}

TEST(PaneHistory, AResolvedNameIsWhatTheListKeeps)
{
    vdxStringList list;
    EXPECT_TRUE(AddToPaneHistory(list, "/tmp/copy-of-remote.txt", "sftp://host/remote.txt"));
    EXPECT_EQ(list.front(), "sftp://host/remote.txt");
    EXPECT_TRUE(vd::RemoveFromPaneHistory(list, "SFTP://host/remote.txt"));
    EXPECT_FALSE(vd::RemoveFromPaneHistory(list, "/not/listed"));
}

TEST(PaneHistory, OnlyAListOfExactlyTheBoundLosesItsTail)
{
    struct Case {
        const char* name;
        std::size_t size;
        bool marker; // "<clear history>" last
        std::size_t expectedSize;
        const char* expectedLastPath;
    };
    const Case cases[] = {
        {"one short of the bound", 49, true, 49, "/p47"},
        {"one over the bound", 51, true, 51, "/p49"},
        {"at the bound: the oldest path goes, the clear entry stays", 50, true, 49, "/p47"},
        {"at the bound without the clear entry", 50, false, 49, "/p48"},
    };
    for (const Case& c : cases) {
        vdxStringList list;
        for (std::size_t i = 0; i + (c.marker ? 1 : 0) < c.size; ++i)
            list.push_back(wxString::Format("/p%zu", i));
        if (c.marker)
            list.push_back(ClearHistoryEntry());
        vd::RemoveHistoryTail(list);
        EXPECT_EQ(list.size(), c.expectedSize) << c.name;
        EXPECT_EQ(list.back() == ClearHistoryEntry(), c.marker) << c.name;
        EXPECT_EQ(list[c.marker ? list.size() - 2 : list.size() - 1], c.expectedLastPath) << c.name;
    }
}

TEST(PaneHistory, ANameIsFoundWithOrWithoutItsTrailingSlash)
{
    const vdxStringList files = {"/a/file.txt", "/b/", ClearHistoryEntry()};
    const vdxStringList folders = {"/src/one", "/src/two/", ClearHistoryEntry()};
    struct Case {
        const char* name;
        const vdxStringList* list;
        const char* wanted;
        bool bDir;
        int index;
        const char* foundAs;
    };
    const Case cases[] = {
        {"a file as it stands", &files, "/a/file.txt", false, 0, "/a/file.txt"},
        {"a file typed with a slash", &files, "/a/file.txt/", false, 0, "/a/file.txt"},
        {"letter case counts", &files, "/A/file.txt", false, -1, "/A/file.txt"},
        {"a file does not gain a slash", &files, "/b", false, -1, "/b"},
        {"a folder listed without its slash", &folders, "/src/one/", true, 0, "/src/one"},
        {"a folder listed with its slash", &folders, "/src/two", true, 1, "/src/two/"},
        {"a folder not listed is looked up last with a slash", &folders, "/src/three", true, -1, "/src/three/"},
        {"an empty name", &folders, "", true, -1, ""},
    };
    for (const Case& c : cases) {
        const vd::stHistoryMatch m = vd::FindInPaneHistory(*c.list, c.wanted, c.bDir);
        EXPECT_EQ(m.index, c.index) << c.name;
        EXPECT_EQ(m.name, c.foundAs) << c.name;
    }
}

} // namespace
