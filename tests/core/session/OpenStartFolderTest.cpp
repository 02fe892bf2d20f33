// Where a pane's Open dialog starts: its path, the last used one, the folder of another pane's file, or home.
#include <gtest/gtest.h>

#include "session/OpenStartFolder.h"

TEST(OpenStartFolder, ThePanesPathTheLastUsedOneOrHome)
{
    const std::wstring home = L"/home/u/", first = L"/work/a/", last = L"/last/x.txt", shown = L"/shown/y.txt";
    struct Case {
        const char* name;
        int pane;
        bool atPanePath;
        std::wstring shown, pane1Start, lastUsed, expected;
    } cases[] = {
        {"at the pane's path: the shown path wins", 1, true, shown, first, last, shown},
        {"an empty pane 2 follows pane 1's start", 2, true, L"", first, last, first},
        {"an empty pane 1 or 3 starts at home", 3, true, L"", first, last, home},
        {"pane 2 without pane 1's start starts at home", 2, true, L"", L"", last, home},
        {"at the last used path, over the shown one", 2, false, shown, first, last, last},
        {"no last used path: the shown one", 1, false, shown, first, L"", shown},
        {"neither: home, even with pane 1's start", 2, false, L"", first, L"", home},
        {"no such pane: no start folder", 4, true, shown, first, last, L""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(vd::OpenStartFolder(c.pane, c.atPanePath, c.shown, c.pane1Start, c.lastUsed, home), c.expected)
            << c.name;
}

TEST(OpenStartFolder, APaneThatWouldStartAtHomeStartsBesideTheOtherPanesFile)
{
    const std::wstring home = L"/home/u/", other = L"/work/src/b.cpp";
    struct Case {
        const char* name;
        int pane;
        bool atPanePath;
        std::wstring shown, lastUsed, expected;
    } cases[] = {
        {"Open First, nothing used before", 1, false, L"", L"", L"/work/src/"},
        {"Open First at the pane's path, none shown", 1, true, L"", L"", L"/work/src/"},
        {"a last used path still wins", 1, false, L"", L"/last/x.txt", L"/last/x.txt"},
        {"the pane's own path still wins", 3, true, L"/shown/y.txt", L"", L"/shown/y.txt"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(vd::OpenStartFolder(c.pane, c.atPanePath, c.shown, L"", c.lastUsed, home, other), c.expected)
            << c.name;
    EXPECT_EQ(vd::OpenStartFolder(1, false, L"", L"", L"", home, L"b.cpp"), home) << "a bare name has no folder";
}
