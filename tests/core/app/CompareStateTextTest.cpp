// The status bar's compare-state text and icon for every state a controller reports.
#include <gtest/gtest.h>

#include "app/CompareStateText.h"

namespace {

TEST(CompareStateText, TextAndTableStatesGiveTheirWordsAndIcons)
{
    struct Row {
        unsigned set;
        const char* twoWay;
        int twoWayIcon;
        const char* threeWay;
        int threeWayIcon;
    };
    const Row rows[] = {
        {0, "Different", 2, "Different / Different", 12},  {1, "Cannot Open", 1, "Cannot Open / Different", 8},
        {2, "Different", 2, "Different / Cannot Open", 11}, {3, "Cannot Open", 1, "Cannot Open / Cannot Open", 7},
        {4, "Match", 3, "Match / Different", 16},           {6, "Match", 3, "Match / Cannot Open", 15},
        {8, "Different", 2, "Different / Match", 13},       {9, "Cannot Open", 1, "Cannot Open / Match", 9},
        {12, "Match", 3, "Match / Match", 17},              {16, "Nothing", 4, "Nothing / Different", 20},
        {18, "Nothing", 4, "Nothing / Cannot Open", 19},    {24, "Nothing", 4, "Nothing / Match", 21},
        {32, "Different", 2, "Different / Nothing", 14},    {33, "Cannot Open", 1, "Cannot Open / Nothing", 10},
        {36, "Match", 3, "Match / Nothing", 18},            {48, "Nothing", 4, "Nothing / Nothing", 22},
        {7, "Different", 2, "Different / Different", 12}, // not a reported state: read as 0
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.set);
        wxString text;
        EXPECT_EQ(CompareStateFromSet(3, r.set, true, false, text), r.twoWayIcon);
        EXPECT_EQ(text, r.twoWay);
        EXPECT_EQ(CompareStateFromSet(8, r.set, true, false, text), r.twoWayIcon);
        EXPECT_EQ(CompareStateFromSet(4, r.set, true, false, text), r.threeWayIcon);
        EXPECT_EQ(text, r.threeWay);
    }
}

TEST(CompareStateText, MissingDataAndAbortedProgressReadAsNothingOrInterrupted)
{
    wxString text;
    EXPECT_EQ(CompareStateFromSet(3, 12, false, false, text), 4);
    EXPECT_EQ(text, "Nothing");
    EXPECT_EQ(CompareStateFromSet(4, 0, false, true, text), 22);
    EXPECT_EQ(text, "Comparison interrupted / Comparison interrupted");
    EXPECT_EQ(CompareStateFromSet(4, 18, true, true, text), 19);
    EXPECT_EQ(text, "Comparison interrupted / Cannot Open");
}

TEST(CompareStateText, BinaryAndFolderOutcomes)
{
    struct Row {
        stCompareOutcome outcome;
        const char* text;
        int icon;
    };
    const Row rows[] = {
        {{true, true, true, false}, "Cannot Open File(s)", 1},
        {{false, true, false, false}, "Nothing to compare", 4},
        {{false, true, false, true}, "Comparison interrupted", 4},
        {{false, false, true, false}, "Matching", 3},
        {{false, false, false, false}, "Different", 2},
        // Nothing differed among rows that were not all compared: no match is claimed.
        {{false, false, true, false, true}, "Sub-folders not compared", 4},
        {{false, false, false, false, true}, "Different", 2},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        wxString text;
        EXPECT_EQ(CompareStateFromOutcome(r.outcome, text), r.icon);
        EXPECT_EQ(text, r.text);
    }
}

} // namespace
