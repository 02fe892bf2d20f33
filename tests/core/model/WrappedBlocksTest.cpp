// Wrapped rows: cutting one line at a pane's width, padding the panes to equal heights, and the lookups.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "model/WrappedBlocks.h"

namespace {

// A width every pane font could have: a tab is five cells (tab length 4, plus one), a CJK ideograph two, any
// other character one; one cell is 10 pixels.
double CellWidth(const char* utf8, int bytes)
{
    if (bytes == 1 && utf8[0] == '\t')
        return 50;
    const auto lead = static_cast<unsigned char>(utf8[0]);
    return bytes == 3 && lead >= 0xE4 && lead <= 0xE9 ? 20 : 10;
}

vd::stWrapLine TextLine(const std::string& text, int kind = 0)
{
    vd::stWrapLine l;
    l.exists = l.hasItem = true;
    l.kind = kind;
    l.text = text.c_str();
    l.length = static_cast<int>(text.size());
    return l;
}

using Ranges = std::vector<std::pair<int, int>>;

Ranges RowsOf(const std::string& text, double limit)
{
    std::vector<vd::stWrappedBlock> rows;
    vd::SplitLineOnBlocks(rows, 1, TextLine(text), limit, CellWidth, false, false);
    Ranges out;
    for (const auto& r : rows)
        out.emplace_back(r.nStartPos, r.nEndPos);
    return out;
}

TEST(WrappedBlocksTest, CutsALineAtThePaneWidth)
{
    const std::string cjk = "\xE4\xB8\xAD\xE6\x96\x87\xE5\xAD\x97"; // three ideographs, 3 bytes each
    struct Case {
        const char* name;
        std::string text;
        double limit;
        Ranges rows;
    } cases[] = {
        {"short line stays whole", "abc", 100, {{0, 3}}},
        {"exact fit stays on one row", "abcde", 50, {{0, 5}}},
        {"one more character closes the row and leaves an empty continuation", "abcdef", 50, {{0, 6}, {6, 6}}},
        {"long line in three rows", "abcdefghijkl", 40, {{0, 5}, {5, 10}, {10, 12}}},
        {"a tab counts five cells", "a\tbcdef", 60, {{0, 3}, {3, 7}}},
        {"wide characters are never split", cjk + "x", 30, {{0, 6}, {6, 10}}},
        {"no width: a row per character", "abc", 0, {{0, 1}, {1, 2}, {2, 3}, {3, 3}}},
        // A row that started inside a grapheme would put a press at its start before the grapheme's base.
        {"the mark of the letter that crosses stays with it", "abe\xCC\x81" "cd", 25, {{0, 5}, {5, 7}}},
        {"an emoji keeps its skin tone", "a\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD" "b", 15, {{0, 9}, {9, 10}}},
        {"no width: a row per grapheme", "e\xCC\x81" "\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7", 0, {{0, 3}, {3, 11}, {11, 11}}},
        {"empty line is one row", "", 100, {{0, 0}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RowsOf(c.text, c.limit), c.rows) << c.name;
}

TEST(WrappedBlocksTest, RowsOfOneLineCarryContinuationAndBlockMarks)
{
    std::vector<vd::stWrappedBlock> rows;
    const std::string text = "abcdefghijkl";
    EXPECT_EQ(vd::SplitLineOnBlocks(rows, 7, TextLine(text, 1), 40, CellWidth, true, true), 3);
    ASSERT_EQ(rows.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(rows[i].nItem, i);
        EXPECT_EQ(rows[i].nLineNum, 6u);
        EXPECT_EQ(rows[i].iDiffNew, 1);
        EXPECT_EQ(rows[i].bSoft, i > 0);
        EXPECT_FALSE(rows[i].bFaked);
    }
    EXPECT_FALSE(rows[0].bLastItem);
    EXPECT_TRUE(rows[2].bLastItem);
    EXPECT_FALSE(rows[2].bFirstItem) << "the block start belongs to the first row only";

    // A placeholder opposite a one-sided line is one row without text and never ends a block.
    rows.clear();
    vd::stWrapLine placeholder;
    placeholder.exists = placeholder.hasItem = true;
    placeholder.kind = 2;
    EXPECT_EQ(vd::SplitLineOnBlocks(rows, 3, placeholder, 40, CellWidth, false, true), 1);
    EXPECT_EQ(rows[0].nEndPos, 0);
    EXPECT_FALSE(rows[0].bLastItem);
}

// Two tables of three lines each; line 2 of table 0 is long.
struct TwoTables {
    std::vector<std::string> left{"same", std::string(25, 'x'), "tail"};
    std::vector<std::string> right{"same", "short", "tail"};
    int kinds[3] = {0, 1, 0};

    vd::stWrapInput Input(bool relationLines)
    {
        vd::stWrapInput in;
        in.tables[0] = in.tables[1] = true;
        in.virtCount[0] = in.virtCount[1] = 3;
        in.limit[0] = in.limit[1] = 100; // ten cells
        in.relationLines = relationLines;
        in.width = CellWidth;
        in.line = [this](int table, int index) {
            const auto& lines = table == 0 ? left : right;
            return TextLine(lines[static_cast<std::size_t>(index - 1)], kinds[index - 1]);
        };
        return in;
    }
};

TEST(WrappedBlocksTest, PanesArePaddedSoEveryLineIsEquallyTall)
{
    TwoTables t;
    vd::CWrappedRows rows;
    ASSERT_EQ(rows.Split(t.Input(false)), vd::CWrappedRows::SPLIT_DONE);
    // 25 cells at ten per row: rows of 11, 11 and 3 characters.
    EXPECT_EQ(rows.AllCount(1), 5);
    EXPECT_EQ(rows.AllCount(2), 5);
    EXPECT_EQ(rows.RowsOfLine(1, 1), 3);
    EXPECT_EQ(rows.RowsOfLine(2, 1), 3);
    const vd::stWrappedBlock* pad1 = rows.Row(2, 2);
    const vd::stWrappedBlock* pad2 = rows.Row(2, 3);
    ASSERT_TRUE(pad1 && pad2);
    EXPECT_TRUE(pad1->bFaked);
    EXPECT_FALSE(pad1->bSoft);
    EXPECT_TRUE(pad2->bSoft);
    EXPECT_EQ(pad1->iDiffNew, 1);
    EXPECT_EQ(pad1->nLineNum, 1u);
    // The line after the long one starts on the same row in both panes.
    EXPECT_EQ(rows.ItemByLine(2, 1), 4);
    EXPECT_EQ(rows.ItemByLine(2, 2), 4);
    // Rows by class: lines 0 and 2 match, line 1's three rows (text or padding) are the other class.
    EXPECT_EQ(rows.MatchCount(2), 2);
    EXPECT_EQ(rows.DiffAndFakeCount(2), 3);
    EXPECT_EQ(rows.ShownRow(2, 1, 1), rows.Row(2, 2));
    EXPECT_EQ(rows.ShownRow(1, 1, 2)->nLineNum, 2u);
    EXPECT_EQ(rows.MatchNumByVirtLine(1, 2), 2);
    EXPECT_EQ(rows.DiffAndFakeNumByVirtLine(1, 1), 1);
    EXPECT_EQ(rows.VirtLineNumByDiffAndFakeNum(1, 2, true, true), 1);
    EXPECT_EQ(rows.VirtLineNumByMatchNum(1, 1, false, false), 4);
}

TEST(WrappedBlocksTest, RelationLinesKeepEachPanesOwnRows)
{
    TwoTables t;
    vd::CWrappedRows rows;
    ASSERT_EQ(rows.Split(t.Input(true)), vd::CWrappedRows::SPLIT_DONE);
    EXPECT_EQ(rows.AllCount(1), 5);
    EXPECT_EQ(rows.AllCount(2), 3);
    EXPECT_EQ(rows.ItemByLine(2, 2), 2);
}

TEST(WrappedBlocksTest, LookupsAnswerFailureOutsideTheirRange)
{
    TwoTables t;
    vd::CWrappedRows rows;
    ASSERT_EQ(rows.Split(t.Input(false)), vd::CWrappedRows::SPLIT_DONE);
    int size = 0;
    EXPECT_EQ(rows.ListAndSize(4, size), nullptr);
    EXPECT_EQ(size, -1);
    EXPECT_NE(rows.ListAndSize(1, size), nullptr);
    EXPECT_EQ(size, 5);
    EXPECT_EQ(rows.BlockIndex(1, 5, false), -1);
    EXPECT_EQ(rows.BlockIndex(1, 3, true), -1) << "three lines only";
    EXPECT_EQ(rows.BlockIndex(1, -1, false), -1);
    EXPECT_EQ(rows.Row(3, 0), nullptr);
    EXPECT_EQ(rows.AllCount(0), 0);
    EXPECT_EQ(rows.VirtLineNumByMatchNum(1, 2, true, true), -1);
    EXPECT_EQ(rows.MatchNumByVirtLine(1, 9), 2) << "no row has the line: all match rows";
}

TEST(WrappedBlocksTest, AShortageOfMemoryKeepsNoRows)
{
    TwoTables t;
    vd::CWrappedRows rows;
    vd::stWrapInput in = t.Input(false);
    ASSERT_EQ(rows.Split(in), vd::CWrappedRows::SPLIT_DONE);
    int asked = 0;
    in.enoughMemory = [&asked](long long bytes) {
        ++asked;
        EXPECT_GE(bytes, 4LL * 1024 * 1024);
        return false;
    };
    EXPECT_EQ(rows.Split(in), vd::CWrappedRows::SPLIT_NO_MEMORY);
    EXPECT_GT(asked, 0);
    EXPECT_TRUE(rows.Empty());
    EXPECT_EQ(rows.AllCount(1), 0);

    vd::stWrapInput none;
    EXPECT_EQ(rows.Split(none), vd::CWrappedRows::SPLIT_NOTHING);
}

TEST(WrappedBlocksTest, ThreeWayMiddlePaneTakesTheDifferingPairsState)
{
    std::string line = "abc";
    vd::stWrapInput in;
    for (int t = 0; t < 4; ++t) {
        in.tables[t] = true;
        in.virtCount[t] = 1;
        in.limit[t] = 100;
    }
    in.compareMode = 4;
    in.width = CellWidth;
    in.line = [&](int table, int) { return TextLine(line, table >= 2 ? 1 : 0); };
    vd::CWrappedRows rows;
    ASSERT_EQ(rows.Split(in), vd::CWrappedRows::SPLIT_DONE);
    ASSERT_NE(rows.Row(2, 0), nullptr);
    EXPECT_EQ(rows.Row(2, 0)->iDiffNew, 1);
    EXPECT_EQ(rows.Row(1, 0)->iDiffNew, 0);
    EXPECT_EQ(rows.Row(3, 0)->iDiffNew, 1);
}

} // namespace

TEST(WrappedBlocksTest, ProgressRunsThroughTheLinesThenTheRows)
{
    TwoTables t;
    vd::stWrapInput in = t.Input(false);
    std::vector<std::tuple<int, long long, long long>> told;
    in.progress = [&told](int phase, long long done, long long total) { told.emplace_back(phase, done, total); };
    vd::CWrappedRows rows;
    ASSERT_EQ(rows.Split(in), vd::CWrappedRows::SPLIT_DONE);
    ASSERT_FALSE(told.empty());
    // The lines in order, each at most once, out of the three lines of the longer table.
    long long lastLine = 0;
    std::size_t i = 0;
    for (; i < told.size() && std::get<0>(told[i]) == vd::WRAP_ALIGN; ++i) {
        EXPECT_EQ(std::get<2>(told[i]), 3);
        EXPECT_GT(std::get<1>(told[i]), lastLine);
        lastLine = std::get<1>(told[i]);
    }
    EXPECT_EQ(lastLine, 3) << "every line was aligned";
    // Then the rows of both panes, from none to all of them, never back.
    const long long allRows = rows.AllCount(1) + rows.AllCount(2);
    ASSERT_LT(i, told.size());
    EXPECT_EQ(std::get<1>(told[i]), 0);
    long long lastRow = 0;
    for (; i < told.size(); ++i) {
        EXPECT_EQ(std::get<0>(told[i]), vd::WRAP_FORMAT);
        EXPECT_EQ(std::get<2>(told[i]), allRows);
        EXPECT_GE(std::get<1>(told[i]), lastRow);
        lastRow = std::get<1>(told[i]);
    }
    EXPECT_EQ(lastRow, allRows);
}
