// Merging picked columns through the controller in both directions, checked byte for byte against the compared
// view: a picked column is the source's, its cells in the destination rows they stand opposite, every other
// column stays the destination's; and undo gives back the file as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "model/Merge3Mode.h"
#include "table/TableMode.h"
#include "TableModeSession.h"
#include "support/FileSizeLimit.h"

namespace {

using Session = vdtest::TableModeSession;
using CsvRows = std::vector<std::vector<std::string>>;

// The rows of a comma-separated text without quotes, each ended by "\n" but perhaps the last.
CsvRows SplitCsv(const std::string& text)
{
    CsvRows rows;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> row(1);
        for (const char c : line)
            if (c == ',')
                row.emplace_back();
            else
                row.back().push_back(c);
        rows.push_back(row);
    }
    return rows;
}

bool IsColumnPlaceholder(int kind) { return kind >= 2; }

// A cell of the split text; empty where its row stops short.
std::string CellAt(const CsvRows& rows, int line, int column)
{
    const auto& row = rows[static_cast<std::size_t>(line)];
    return static_cast<std::size_t>(column) < row.size() ? row[static_cast<std::size_t>(column)] : std::string();
}

// What the destination's file holds after the picked grid columns were merged into it, read off the compared
// view before the merge.
std::string ExpectedAfterColumnMerge(const CTableWrapper& w, const std::string& sourceText,
                                     const std::string& destinationText, bool leftToRight,
                                     const std::vector<int>& picks)
{
    const int src = leftToRight ? 0 : 1, dst = 1 - src;
    const korta::TableData& srcTable = *w.GetTableData(src);
    const korta::TableData& dstTable = *w.GetTableData(dst);
    const CsvRows source = SplitCsv(sourceText), destination = SplitCsv(destinationText);
    // The lines of the file: the header row first in first-row mode; real row r is line r - 1 without one.
    auto line = [](const korta::TableData& t, int row) { return t.HasHeaderRow() ? row : row - 1; };
    std::vector<std::string> out(destination.size());
    for (int r = dstTable.HasHeaderRow() ? 0 : 1; r <= dstTable.GetRowCount(); ++r) {
        // The source row opposite: the header opposite the header, a data row opposite in the grid.
        int opposite = r == 0 ? (srcTable.HasHeaderRow() ? 0 : -1) : -1;
        for (int v = 1; r > 0 && v <= w.GetVirtualRowCount(); ++v)
            if (w.GetRealRowNum(dst, v) == r && w.GetRealRowNum(src, v) > 0)
                opposite = w.GetRealRowNum(src, v);
        std::string& text = out[static_cast<std::size_t>(line(dstTable, r))];
        bool first = true;
        for (int v = 0; v < w.GetVirtualColumnCount(); ++v) {
            const bool picked = std::find(picks.begin(), picks.end(), v) != picks.end();
            std::string cell;
            if (picked && !IsColumnPlaceholder(w.GetColumnDiff(src, v))) {
                if (opposite >= 0)
                    cell = CellAt(source, line(srcTable, opposite), w.GetRealColumnNum(src, v));
            } else if (!IsColumnPlaceholder(w.GetColumnDiff(dst, v))) {
                cell = CellAt(destination, line(dstTable, r), w.GetRealColumnNum(dst, v));
            } else {
                continue;
            }
            text += (first ? "" : ",") + cell;
            first = false;
        }
    }
    std::string file;
    for (const std::string& text : out)
        file += text + "\n";
    // A file without a line end after its last row keeps ending so.
    if (!destinationText.empty() && destinationText.back() != '\n')
        file.pop_back();
    return file;
}

struct ColumnMergeOutcome {
    std::string expected, merged, undone, source;
};

// Picks the grid columns in both grids, merges them from the source and undoes the merge; each file as saved.
ColumnMergeOutcome MergePickedColumns(Session& s, bool leftToRight, const std::vector<int>& picks)
{
    ColumnMergeOutcome o;
    const int destination = leftToRight ? 2 : 1;
    const std::string& sourceText = leftToRight ? s.leftText : s.rightText;
    const std::string& destinationText = leftToRight ? s.rightText : s.leftText;
    o.expected = ExpectedAfterColumnMerge(s.tm.m_TableWrapper, sourceText, destinationText, leftToRight, picks);
    s.SelectColumns(picks);
    leftToRight ? s.tm.MergeLeftToRight_LineModeSelector(VD_MERGE_REPLACE, true)
                : s.tm.MergeRightToLeft_LineModeSelector(VD_MERGE_REPLACE, true);
    o.merged = s.Saved(destination);
    o.source = s.Saved(3 - destination);
    EXPECT_TRUE(s.tm.UndoMerge());
    o.undone = s.Saved(destination);
    return o;
}

TEST(TableColumnMerge, PickedColumnsReplaceAndJoinTheDestinationsAndUndoRestoresIt)
{
    struct Case {
        const char* name;
        std::string left, right;
        bool leftToRight;
        std::vector<int> picks;
        std::string merged; // the destination's file after the merge
        int firstRowMode = 0;
        bool ragged = false; // rows of other lengths, which the model of the view does not read
    };
    const Case cases[] = {
        // A table of one column keeps its rows while its only column goes out for the source's.
        {"into a one-column table, its column and one beside it", "a\n0a\n", "a,c,e,f\n0a,1c,0e,0f\n", false,
         {0, 1}, "a,c\n0a,1c\n"},
        {"into a one-column table, columns around its own", "b\n1b\n", "b,c,d,e,f\n1b,1c,0d,1e,0f\n", false,
         {0, 1, 4}, "b,c,f\n1b,1c,0f\n"},
        {"from a wide table over a one-column one", "a,b,d,e\n1a,0b,1d,1e\n", "b\n1b\n", true, {1, 2},
         "b,d\n0b,1d\n"},
        {"the only column of both, the last row without a line end", "v\n1\n2", "w\n1\n3", true, {0}, "v\n1\n2"},
        {"the only column of both under header rows", "id\n1\n2\n", "name\n1\n3\n", false, {0}, "name\n1\n3\n", 3},
        // Cells go to the rows they stand opposite: the destination's first row has no partner and gets an
        // empty cell, the source's last has none and brings nothing.
        {"rows that stand opposite other numbers", "b,e,f\n1b,1e,1f\n", "a,b,c\n0a,1b,0c\n", true, {2},
         "a,b,\n0a,1b,e\n"},
        {"a destination row the source lacks", "k,v\n1,a\n3,c\n", "k,v\n1,x\n2,y\n3,z\n", true, {1},
         "k,v\n1,a\n2,\n3,c\n"},
        // A short row's cell goes into its column, and undo gives each row back its own cell or none.
        {"over the last cell of a short row", "k,v,w\n1,X,p\n2,Y,q\n", "k,v,w\n1,a\n2,b,c\n", true, {1},
         "k,v,w\n1,X\n2,Y,c\n", 0, true},
        {"over an empty last cell of a short row", "k,v,w\n1,X,p\n2,Y,q\n", "k,v,w\n1,\n2,b,c\n", true, {1},
         "k,v,w\n1,X\n2,Y,c\n", 0, true},
        {"over a short row without the cell", "k,v,w\n1,X,p\n2,Y,q\n", "k,v,w\n1\n2,b,c\n", true, {1},
         "k,v,w\n1,X\n2,Y,c\n", 0, true},
        {"from a short row", "k,v,w\n1,X,p\n2,Y,q\n", "k,v,w\n1\n2,b,c\n", false, {1}, "k,v,w\n1,,p\n2,b,q\n",
         0, true},
        // A row that stops before the replaced last column takes no empty cell for it; a whole row does.
        {"over the last column, which a row lacks", "k,v,w,z\n1,X,p\n2,Y,q,r\n3,Z,s,t\n",
         "k,v,w,z\n1,a,b\n2,c,d,\n3,e,f,u\n", false, {3}, "k,v,w,z\n1,X,p\n2,Y,q,\n3,Z,s,u\n", 0, true},
    };
    for (const Case& c : cases) {
        Session s(c.left, c.right, c.firstRowMode);
        const ColumnMergeOutcome o = MergePickedColumns(s, c.leftToRight, c.picks);
        EXPECT_EQ(o.merged, c.merged) << c.name;
        if (!c.ragged) {
            EXPECT_EQ(o.merged, o.expected) << c.name << ": the view's model disagrees";
        }
        EXPECT_EQ(o.source, c.leftToRight ? c.left : c.right) << c.name << ": the source changed";
        EXPECT_EQ(o.undone, c.leftToRight ? c.right : c.left) << c.name << ": undo gave back other bytes";
    }
}

TEST(TableColumnMerge, MergesInTurnAreUndoneOneByOne)
{
    // Each step merges the picked grid columns and leaves both files as given; undo then walks back.
    struct Step {
        bool leftToRight;
        std::vector<int> picks;
        std::string left, right;
    };
    struct Case {
        const char* name;
        std::string left, right;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"two merges into one side, over a short row", "k,v,w\n1,a,b\n2,c,d\n", "k,v,w\n1,X\n2,Z,W\n",
         {{true, {1}, "k,v,w\n1,a,b\n2,c,d\n", "k,v,w\n1,a\n2,c,W\n"},
          {true, {2}, "k,v,w\n1,a,b\n2,c,d\n", "k,v,w\n1,a,b\n2,c,d\n"}}},
        {"both ways over the same columns", "k,v,w\n1,a,p\n2,b\n", "k,v,w\n1,X,q\n2,Y,r\n",
         {{true, {1}, "k,v,w\n1,a,p\n2,b\n", "k,v,w\n1,a,q\n2,b,r\n"},
          {false, {1, 2}, "k,v,w\n1,a,q\n2,b,r\n", "k,v,w\n1,a,q\n2,b,r\n"},
          {true, {2}, "k,v,w\n1,a,q\n2,b,r\n", "k,v,w\n1,a,q\n2,b,r\n"}}},
    };
    for (const Case& c : cases) {
        Session s(c.left, c.right);
        for (const Step& step : c.steps) {
            s.SelectColumns(step.picks);
            step.leftToRight ? s.tm.MergeLeftToRight_LineModeSelector(VD_MERGE_REPLACE, true)
                             : s.tm.MergeRightToLeft_LineModeSelector(VD_MERGE_REPLACE, true);
            EXPECT_EQ(s.Saved(1), step.left) << c.name;
            EXPECT_EQ(s.Saved(2), step.right) << c.name;
        }
        for (std::size_t n = c.steps.size(); n > 0; --n) {
            ASSERT_TRUE(s.tm.UndoMerge()) << c.name;
            const std::string& left = n > 1 ? c.steps[n - 2].left : c.left;
            const std::string& right = n > 1 ? c.steps[n - 2].right : c.right;
            EXPECT_EQ(s.Saved(1), left) << c.name << ": undo of step " << n;
            EXPECT_EQ(s.Saved(2), right) << c.name << ": undo of step " << n;
        }
        EXPECT_FALSE(s.tm.UndoMerge()) << c.name << ": an undo left over";
    }
}

TEST(TableColumnMerge, UndoAfterARecordFailedGivesShortRowsTheirOwnCells)
{
    // The right lacks v, so the first picked column goes in without replacing anything and its record needs no
    // bytes; w's replaced cells cannot reach the full disk, so its change is taken back unrecorded.
    Session s("k,v,w\n1,a,p\n2,b,q\n", "k,w\n1\n2,Q\n");
    s.SelectColumns({1, 2});
    {
        vdtest::FileSizeLimit full(0);
        s.tm.MergeLeftToRight_LineModeSelector(VD_MERGE_REPLACE, true);
    }
    ASSERT_TRUE(s.tm.UndoMerge());
    // The short row is given back as it was, not with cells of the column taken out, and w kept its cells.
    EXPECT_EQ(s.Saved(2), "k,w\n1\n2,Q\n");
    EXPECT_FALSE(s.tm.UndoMerge());
}

// A random header set of the six names, each cell naming its column, with one to three data rows; ragged ones
// stop after a random cell and have empty cells.
std::string RandomHeaderTable(std::mt19937& rnd, bool ragged)
{
    static const char* const names[] = {"a", "b", "c", "d", "e", "f"};
    std::vector<std::string> header;
    for (const char* name : names)
        if (rnd() % 3)
            header.push_back(name);
    if (header.empty())
        header.push_back(names[rnd() % 6]);
    std::string text;
    for (std::size_t i = 0; i < header.size(); ++i)
        text += (i ? "," : "") + header[i];
    text += "\n";
    for (unsigned row = 1 + rnd() % 3; row > 0; --row) {
        const std::size_t cells = ragged ? 1 + rnd() % header.size() : header.size();
        for (std::size_t i = 0; i < cells; ++i)
            text += (i ? "," : "") +
                    (ragged && rnd() % 4 == 0 ? std::string() : std::to_string(rnd() % 2) + header[i]);
        text += "\n";
    }
    return text;
}

TEST(TableColumnMerge, RandomPicksMatchTheComparedViewAndUndoRestoresTheFile)
{
    std::mt19937 rnd(11);
    int merged = 0;
    for (int n = 0; n < 200; ++n) {
        // Where rows are ragged only undo is checked: the view does not tell where a short row's cells go.
        const bool ragged = n / 4 % 2 == 1;
        const std::string left = RandomHeaderTable(rnd, ragged), right = RandomHeaderTable(rnd, ragged);
        const int firstRowMode = n % 4; // header rows on neither side, the left, the right, both
        for (const bool leftToRight : {true, false}) {
            Session s(left, right, firstRowMode);
            const CTableWrapper& w = s.tm.m_TableWrapper;
            std::vector<int> picks;
            for (int v = 0; v < w.GetVirtualColumnCount(); ++v)
                if (!IsColumnPlaceholder(w.GetColumnDiff(leftToRight ? 0 : 1, v)) && rnd() % 2)
                    picks.push_back(v);
            if (picks.empty())
                continue;
            const std::string name = std::string(leftToRight ? "left to right" : "right to left") +
                                     ", header rows " + std::to_string(firstRowMode) + ", picks " +
                                     testing::PrintToString(picks) + ", left " + testing::PrintToString(left) +
                                     ", right " + testing::PrintToString(right);
            const ColumnMergeOutcome o = MergePickedColumns(s, leftToRight, picks);
            ++merged;
            if (!ragged) {
                EXPECT_EQ(o.merged, o.expected) << name;
            }
            EXPECT_EQ(o.source, leftToRight ? left : right) << name << ": the source changed";
            EXPECT_EQ(o.undone, leftToRight ? right : left) << name << ": undo gave back other bytes";
        }
    }
    EXPECT_GT(merged, 300) << "too few sweeps merged anything to stand for the random picks";
}

} // namespace
