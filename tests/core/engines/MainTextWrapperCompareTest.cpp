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

// "real/type" per row of a table; real 0 is a placeholder.
std::string Rows(TestFrontSession& s, unsigned char table)
{
    std::string out;
    for (unsigned v = 1; v <= s.front.GetVirtCount(table); ++v) {
        unsigned char type = 0;
        unsigned int real = 0;
        s.front.GetLineData(table, static_cast<int>(v), 0, 0, &type, &real, nullptr, false, 0, nullptr);
        out += (out.empty() ? "" : " ") + std::to_string(real) + "/" + std::to_string(type);
    }
    return out;
}

std::string List(const int* lines, int count)
{
    std::string out;
    for (int i = 0; i < count; ++i)
        out += (out.empty() ? "" : ",") + std::to_string(lines[i]);
    return out;
}

// Loads both texts and compares them: the front's answer.
int LoadAndCompare(TestFrontSession& s, const std::string& a, const std::string& b, CResult& result, int& error)
{
    EXPECT_EQ(s.Load(0, a), 0);
    EXPECT_EQ(s.Load(1, b), 0);
    error = 0;
    return s.front.Compare(0, 1, &result, &error, 0, nullptr, false, 0);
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
        CResult result(&s);
        int error = 0;
        EXPECT_EQ(LoadAndCompare(s, c.a, c.b, result, error), c.expected) << c.name;
        EXPECT_EQ(error, 0) << c.name;
        EXPECT_EQ(Blocks(result), c.blocks) << c.name;
    }
}

// Lines of a changed block are paired by their likeness from the first line with text of each side: when the
// block's first left (or right) line has no text at all (the empty line after a final terminator), nothing is
// paired, and the block shows its left lines against placeholders, then its right lines.
TEST(MainTextWrapperCompare, AChangedBlockWhoseFirstLineHasNoTextIsNotPaired)
{
    struct Case {
        const char* name;
        std::string a, b;
        std::string block;
        std::string leftLacks, rightLacks; // right lines the left has no partner for, and left lines likewise
        std::string rowsL, rowsR;
    };
    const Case cases[] = {
        {"first left line without text", "a\n", "a\nx\ny", "2c2,3", "2,3", "2", "1/0 2/1 0/2 0/2", "1/0 0/3 2/1 3/1"},
        {"first right line without text", "a\nx\ny", "a\n", "2,3c2", "2", "2,3", "1/0 2/1 3/1 0/2", "1/0 0/3 0/3 2/1"},
        {"lines with text pair", "a\nq\n", "a\nx\ny", "2,3c2,3", "", "", "1/0 2/1 3/1", "1/0 2/1 3/1"},
    };
    for (const Case& c : cases) {
        TestFrontSession s(vd::MakeTextCompareEngines());
        CResult result(&s);
        int error = 0;
        ASSERT_EQ(LoadAndCompare(s, c.a, c.b, result, error), 1) << c.name;
        ASSERT_EQ(Blocks(result), c.block) << c.name;
        stChangeInfoTemp chi;
        result.GetList()->SetDataToChi(chi);
        EXPECT_EQ(List(chi.pciMissingLeftLine, chi.iMissingLeftLine), c.leftLacks) << c.name;
        EXPECT_EQ(List(chi.pciMissingRightLine, chi.iMissingRightLine), c.rightLacks) << c.name;
        ASSERT_EQ(s.front.Init(&result, nullptr, nullptr, nullptr, nullptr, false, false), 1) << c.name;
        EXPECT_EQ(Rows(s, 0), c.rowsL) << c.name;
        EXPECT_EQ(Rows(s, 1), c.rowsR) << c.name;
    }
}
