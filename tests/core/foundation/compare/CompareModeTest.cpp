// The compare modes' predicates, over every mode and the numbers around them.
#include <gtest/gtest.h>

#include "foundation/compare/CompareMode.h"

using namespace korta_util;

// Runs a table of mode numbers through six predicates, so that a row gives the full classification
// of one mode, then checks the second argument of IsTSModes on its own. A mode falls into at most
// one of the folder, text, binary, table and git groups, while Is3WayMode cuts across the folder
// and text ones. The numbers 0 and 10 belong to no group.
TEST(CompareMode, Predicates)
{
    // Columns: IsDSModes, IsTSModes(any), IsBSModes, IsTableMode, IsGitMode, Is3WayMode.
    struct Row {
        int mode;
        bool ds, ts, bs, table, git, threeWay;
    } rows[] = {
        {0, false, false, false, false, false, false},
        {VD_MODE_FOLDER, true, false, false, false, false, false},
        {VD_MODE_FOLDER_3WAY, true, false, false, false, false, true},
        {VD_MODE_TEXT, false, true, false, false, false, false},
        {VD_MODE_TEXT_3WAY, false, true, false, false, false, true},
        {VD_MODE_BINARY_FAST, false, false, true, false, false, false},
        {VD_MODE_BINARY_SMART, false, false, true, false, false, false},
        {VD_MODE_FOLDER_SYNC, true, false, false, false, false, false},
        {VD_MODE_TABLE, false, false, false, true, false, false},
        {VD_MODE_GIT, false, false, false, false, true, false},
        {10, false, false, false, false, false, false},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(IsDSModes(r.mode), r.ds) << r.mode;
        EXPECT_EQ(IsTSModes(r.mode, 0), r.ts) << r.mode;
        EXPECT_EQ(IsBSModes(r.mode), r.bs) << r.mode;
        EXPECT_EQ(IsTableMode(r.mode), r.table) << r.mode;
        EXPECT_EQ(IsGitMode(r.mode), r.git) << r.mode;
        EXPECT_EQ(Is3WayMode(r.mode), r.threeWay) << r.mode;
    }
    // The second argument narrows the match: 1 takes the two-way text mode and refuses the 3-way
    // one, 2 does the reverse. A value such as 7 does not exclude VD_MODE_TEXT.
    EXPECT_TRUE(IsTSModes(VD_MODE_TEXT, 1));
    EXPECT_FALSE(IsTSModes(VD_MODE_TEXT_3WAY, 1));
    EXPECT_TRUE(IsTSModes(VD_MODE_TEXT_3WAY, 2));
    EXPECT_FALSE(IsTSModes(VD_MODE_TEXT, 2));
    EXPECT_TRUE(IsTSModes(VD_MODE_TEXT, 7));
}

