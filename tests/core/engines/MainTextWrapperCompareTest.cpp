// The text data front's compare driver on the real line diff engine: blocks reach the result and the rows.
#include <gtest/gtest.h>

#include <string>

#include "engines/Diff.h"
#include "engines/DiffNotation.h"
#include "engines/LineCompareEngines.h"
#include "model/Result.h"
#include "support/TestFrontSession.h"

namespace {

std::string Blocks(CResult& result)
{
    std::string out;
    for (ChangeInfoInterface* p = result.GetList(); p; p = p->Next())
        out += (out.empty() ? "" : " ") + FormatNormalBlock(p);
    return out;
}

} // namespace

TEST(MainTextWrapperCompare, ComparesAndFillsRows)
{
    TestFrontSession s(vd::MakeTextCompareEngines());
    ASSERT_EQ(s.Load(0, "one\ntwo\nthree\n"), 0);
    ASSERT_EQ(s.Load(1, "one\n2\nthree\nfour\n"), 0);
    CResult result(&s);
    int error = 0;
    ASSERT_EQ(s.front.Compare(0, 1, &result, &error, 0, nullptr, false, 0), 1);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(Blocks(result), "2c2 3a4");
    ASSERT_EQ(s.front.Init(&result, nullptr, nullptr, nullptr, nullptr, false, false), 1);
    EXPECT_EQ(s.front.GetSymb(1, 4, 1), 'a');
    EXPECT_EQ(s.front.GetDiff(0, 2, 1, 0), 1);
    EXPECT_EQ(s.front.GetDiff(0, 1, 1, 0), 0);
}

TEST(MainTextWrapperCompare, RefusedAndSkippedCompares)
{
    struct Case {
        const char* name;
        bool engines;
        bool load;
        std::string a, b;
        int frameToLoad;
        int expected;
        int error;
    };
    const Case cases[] = {
        {"no tables", true, false, "", "", -1, 0, 0},
        {"no engines", false, true, "a\n", "b\n", -1, 0, -1},
        {"pane loading", true, true, "a\n", "b\n", 0, 1, 0},
    };
    for (const Case& c : cases) {
        TestFrontSession s(c.engines ? vd::MakeTextCompareEngines() : nullptr);
        if (c.load) {
            ASSERT_EQ(s.Load(0, c.a), 0);
            ASSERT_EQ(s.Load(1, c.b), 0);
        }
        s.frameToLoad = c.frameToLoad;
        CResult result(&s);
        int error = 0;
        EXPECT_EQ(s.front.Compare(0, 1, &result, &error, 0, nullptr, false, 0), c.expected) << c.name;
        EXPECT_EQ(error, c.error) << c.name;
        EXPECT_EQ(result.GetList(), nullptr) << c.name;
    }
}

TEST(MainTextWrapperCompare, UpdateTextResultDataAlwaysDeclines)
{
    TestFrontSession s;
    CResult r12(&s);
    stChangeInfoTemp a, b;
    a.chr = b.chr = 'c';
    a.From0 = a.To0 = a.From1 = a.To1 = 1;
    b.From0 = b.To0 = b.From1 = b.To1 = 3;
    ASSERT_TRUE(r12.AddNodeToCurrent(a, nullptr));
    ASSERT_TRUE(r12.AddNodeToCurrent(b, nullptr));
    r12.ResetToEnd();
    ChangeInfoInterface* end = r12.GetCurrent();
    stUpdateTextResult update;
    update.lFromL_ = 7;
    EXPECT_EQ(s.front.GetUpdateTextResultData(update, 2, 1, 2, &r12, nullptr), -1);
    EXPECT_EQ(r12.GetCurrent(), end) << "a pair 23 request leaves pair 12 alone";
    EXPECT_EQ(s.front.GetUpdateTextResultData(update, 1, -1, 2, &r12, nullptr), -1);
    EXPECT_EQ(r12.GetCurrent(), end) << "a negative range resets nothing";
    EXPECT_EQ(s.front.GetUpdateTextResultData(update, 1, 1, 2, &r12, nullptr), -1);
    EXPECT_EQ(r12.GetCurrent(), r12.GetList()) << "the affected result is back at its first block";
    EXPECT_EQ(update.lFromL_, 7);
}

// An empty input has no line table: it is compared as a side without lines, every line of the other side
// inserted or deleted, and only two empty inputs give no difference.
TEST(MainTextWrapperCompare, AnEmptySideIsASideWithoutLines)
{
    struct Case {
        const char* name;
        std::string a, b;
        int expected;
        std::string blocks;
    };
    const Case cases[] = {
        {"both empty", "", "", 0, ""},
        {"empty against one line", "", "x\n", 1, "0a1,2"},
        {"one line against empty", "x\n", "", 1, "1,2d0"},
        {"empty against no final terminator", "", "one", 1, "0a1"},
        {"no final terminator against empty", "one", "", 1, "1d0"},
        {"empty against three lines", "", "one\ntwo\nthree\n", 1, "0a1,4"},
    };
    for (const Case& c : cases) {
        TestFrontSession s(vd::MakeTextCompareEngines());
        ASSERT_EQ(s.Load(0, c.a), 0) << c.name;
        ASSERT_EQ(s.Load(1, c.b), 0) << c.name;
        CResult result(&s);
        int error = 0;
        EXPECT_EQ(s.front.Compare(0, 1, &result, &error, 0, nullptr, false, 0), c.expected) << c.name;
        EXPECT_EQ(error, 0) << c.name;
        EXPECT_EQ(Blocks(result), c.blocks) << c.name;
    }
}
