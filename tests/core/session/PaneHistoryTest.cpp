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

} // namespace
