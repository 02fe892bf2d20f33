// The differences-in-context rows of compared texts: hunks with three matching lines around their differences,
// their headers, the signs of each file's lines and what the show filter leaves out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/DiffInContext.h"
#include "reports/PrintedResultList.h"
#include "support/ComparedTextPair.h"

namespace {

std::string Lines(int from, int to, int changed = -1, int changed2 = -1)
{
    std::string text;
    for (int i = from; i <= to; ++i)
        text += (i == changed || i == changed2 ? "X" : "l") + std::to_string(i) + "\n";
    return text;
}

// A row as text: captions and headers as they read, lines as "sign|pane|line".
std::vector<std::string> Shown(const std::vector<stDicRow>& rows)
{
    std::vector<std::string> out;
    for (const stDicRow& r : rows) {
        if (r.kind == stDicRow::Line)
            out.push_back(r.text.ToStdString() + "|" + std::to_string(r.pane) + "|" + std::to_string(r.line));
        else if (r.kind == stDicRow::Blank)
            out.push_back("");
        else
            out.push_back(r.text.ToStdString());
    }
    return out;
}

TEST(DiffInContext, HunksHoldThreeMatchingLinesAroundTheirDifferencesAndTheShowFilterLeavesRowsOut)
{
    struct Case {
        const char* name;
        std::string left, right;
        int showMode;
        std::vector<std::string> rows;
    };
    const std::string withInsert = Lines(1, 3) + "NEW\n" + Lines(4, 6);
    const Case cases[] = {
        {"one changed line", Lines(1, 12), Lines(1, 12, 6), 0,
         {"", "@@ +3,7 -3,7 @@", "|1|3", "|1|4", "|1|5", "+ |1|6", "- |2|6", "|1|7", "|1|8", "|1|9"}},
        // Five matching lines between two differences: the first hunk ends after three of them.
        {"two hunks", Lines(1, 12), Lines(1, 12, 2, 8), 0,
         {"", "@@ +1,5 -1,5 @@", "|1|1", "+ |1|2", "- |2|2", "|1|3", "|1|4", "|1|5", "", "@@ +6,6 -6,6 @@",
          "|1|6", "|1|7", "+ |1|8", "- |2|8", "|1|9", "|1|10", "|1|11"}},
        // A line only on the right: the left side's count leaves its filler out.
        {"inserted line", Lines(1, 6), withInsert, 0,
         {"", "@@ +1,6 -1,7 @@", "|1|1", "|1|2", "|1|3", "- |2|4", "|1|5", "|1|6", "|1|7"}},
        {"differences only", Lines(1, 6), withInsert, 1, {"", "@@ +1,6 -1,7 @@", "- |2|4"}},
        {"matches only", Lines(1, 6), withInsert, 2,
         {"", "@@ +1,6 -1,7 @@", "|1|1", "|1|2", "|1|3", "|1|5", "|1|6", "|1|7"}},
        {"no differences", Lines(1, 5), Lines(1, 5), 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ComparedTextPair pair(c.left, c.right);
        ASSERT_TRUE(pair.compared);
        stDicInput in;
        in.file1 = in.file2 = true;
        in.showMode = c.showMode;
        EXPECT_EQ(Shown(DiffInContextRows(pair.session.front, in)), c.rows);
    }
}

TEST(DiffInContext, APairWithoutBothFilesHasNoRowsAndHeadersNameSidesWithoutLines)
{
    ComparedTextPair pair(Lines(1, 4), Lines(1, 4, 2));
    ASSERT_TRUE(pair.compared);
    stDicInput in;
    in.file1 = true; // the second input has no name
    EXPECT_TRUE(DiffInContextRows(pair.session.front, in).empty());
    EXPECT_EQ(DiffInContextHeader(1, 4, 0, 2, 0), "@@ +4,2 --- @@"); // the sign, then "--"
    EXPECT_EQ(DiffInContextHeader(2, 0, 7, 0, 3), "@@ --- ~7,3 @@");
}

} // namespace

// The printed result list: every line once, a changed pair's two lines, a line one file has alone on its own
// pane, and dividers framing each run of matching lines in the full view only.
TEST(PrintedResultList, RunsOfMatchingLinesAreFramedAndEachDifferenceIsPrintedFromItsPanes)
{
    struct Case {
        const char* name;
        std::string left, right;
        int showMode;
        std::vector<std::string> rows;
    };
    const std::string withInsert = Lines(1, 2) + "NEW\n" + Lines(3, 4);
    const Case cases[] = {
        {"changed line", Lines(1, 3), Lines(1, 3, 2), 0,
         {"|1|1", "==========", "|1|2", "|2|2", "==========", "|1|3", "|1|4", "=========="}},
        {"inserted line", Lines(1, 4), withInsert, 0,
         {"|1|1", "|1|2", "==========", "|2|3", "==========", "|1|4", "|1|5", "|1|6", "=========="}},
        {"deleted line", withInsert, Lines(1, 4), 0,
         {"|1|1", "|1|2", "==========", "|1|3", "==========", "|1|4", "|1|5", "|1|6", "=========="}},
        {"differences only", Lines(1, 3), Lines(1, 3, 2), 1, {"|1|2", "|2|2"}},
        {"matches only", Lines(1, 3), Lines(1, 3, 2), 2, {"|1|1", "|1|3", "|1|4"}},
        {"identical", Lines(1, 2), Lines(1, 2), 0, {"|1|1", "|1|2", "|1|3", "=========="}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ComparedTextPair pair(c.left, c.right);
        ASSERT_TRUE(pair.compared);
        stDicInput in;
        in.file1 = in.file2 = true;
        in.showMode = c.showMode;
        EXPECT_EQ(Shown(ResultListRows(pair.session.front, in)), c.rows);
    }
    ComparedTextPair pair(Lines(1, 2), Lines(1, 2, 1));
    stDicInput alone;
    alone.file1 = true;
    EXPECT_TRUE(ResultListRows(pair.session.front, alone).empty()) << "a pair needs both files";
}
