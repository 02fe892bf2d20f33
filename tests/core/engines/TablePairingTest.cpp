// Pairing of table rows and columns inside a changed block: which items the block lists as unpaired.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engines/Diff.h"
#include "model/IgnoreRulesBetween.h"
#include "model/Result.h"
#include "support/StubSession.h"
#include "support/TableItemsFake.h"

namespace {

using vdtest::RowsOf;
using vdtest::TableItemsFake;
using Side = TableItemsFake::Side;

std::string List(const int* items, int count)
{
    std::string out;
    for (int i = 0; i < count; ++i)
        out += (i ? " " : "") + std::to_string(items[i]);
    return "{" + out + "}";
}

// The block's lists after pairing ("left" names the right items the left side lacks), or "whole" when the
// block was not paired.
std::string Pair(const TableItemsFake* table, int mode, int window, int from0, int to0, int from1, int to1,
                 bool bySweep = false, int part = 512)
{
    StubSession session(VD_MODE_TABLE);
    CResult result(&session);
    CDiff diff(&session, vd::TextCompareRequestOf(&session));
    diff.SetDiffBlockSizes(window, part);
    diff.SetTableLikenessBySweep(bySweep);
    diff.SetTableItems(table);
    stChangeInfoTemp node;
    node.From0 = from0;
    node.To0 = to0;
    node.From1 = from1;
    node.To1 = to1;
    node.chr = 'c';
    mpIgnoreRulesBetween none;
    if (!diff.BlockByLCS(node, nullptr, 0, 1, &result, mode, none, none))
        return result.GetList() ? "whole, yet a block was added" : "whole";
    ChangeInfoInterface* block = result.GetList();
    if (!block)
        return "paired, yet no block was added";
    stChangeInfoTemp chi;
    block->SetDataToChi(chi);
    return "left " + List(chi.pciMissingLeftLine, chi.iMissingLeftLine) + " right " +
           List(chi.pciMissingRightLine, chi.iMissingRightLine);
}

TableItemsFake Table(Side left, Side right, bool ignoreCase = false)
{
    TableItemsFake t;
    t.sides[0] = std::move(left);
    t.sides[1] = std::move(right);
    t.ignoreCase = ignoreCase;
    return t;
}

Side Edited(Side s, int row, const std::string& text)
{
    s.edited[row] = text;
    return s;
}

// Columns of one-cell-per-row texts, given column by column; a header row when headers are given.
Side ColumnsOf(const std::vector<std::vector<std::string>>& columns, const std::vector<std::string>& headers = {})
{
    Side s;
    s.firstRowMode = !headers.empty();
    s.cells.push_back(headers);
    for (std::size_t r = 0; !columns.empty() && r < columns[0].size(); ++r) {
        s.cells.emplace_back();
        for (const auto& column : columns)
            s.cells.back().push_back(column[r]);
    }
    return s;
}

TEST(TablePairing, RowsAndColumnsOfAChangedBlock)
{
    struct Case {
        const char* name;
        TableItemsFake table;
        int mode;
        int window;
        int from0, to0, from1, to1;
        std::string lists;
    };
    const Case cases[] = {
        {"rows: the best pair first, then the best left", Table(RowsOf({"a", "b"}), RowsOf({"x", "b"})), 1, 20, 1,
         2, 1, 2, "left {} right {}"},
        {"rows: a crossing tie goes to the first left row", Table(RowsOf({"abc", "zzz"}), RowsOf({"zzz", "abc"})),
         1, 20, 1, 2, 1, 2, "left {1} right {}"},
        {"rows: a row paired further down leaves the left row above unpaired",
         Table(RowsOf({"abc", "mmm"}), RowsOf({"mmm", "qqq"})), 1, 20, 1, 2, 1, 2, "left {} right {1}"},
        {"rows: the edited text of a row is what is measured",
         Table(Edited(RowsOf({"abc", "mmm"}), 2, "qqq"), RowsOf({"mmm", "qqq"})), 1, 20, 1, 2, 1, 2,
         "left {} right {}"},
        {"rows: letters differing in case are different", Table(RowsOf({"ABC", "x"}), RowsOf({"y", "abc"})), 1, 20,
         1, 2, 1, 2, "left {} right {}"},
        {"rows: ignoring case", Table(RowsOf({"ABC", "x"}), RowsOf({"y", "abc"}), true), 1, 20, 1, 2, 1, 2,
         "left {1} right {}"},
        {"rows: ignoring case beyond ASCII", Table(RowsOf({"ΣΟΦΙΑ", "x"}), RowsOf({"y", "σοφια"}), true), 1,
         20, 1, 2, 1, 2, "left {1} right {}"},
        {"rows: a window of two right rows", Table(RowsOf({"q"}), RowsOf({"a", "b", "q"})), 1, 2, 1, 1, 1, 3,
         "left {} right {}"},
        {"rows: window 1 reaches the whole block", Table(RowsOf({"q"}), RowsOf({"a", "b", "q"})), 1, 1, 1, 1, 1, 3,
         "left {1 2} right {}"},
        {"rows: window 0 switches pairing off", Table(RowsOf({"q"}), RowsOf({"a", "b", "q"})), 1, 0, 1, 1, 1, 3,
         "whole"},
        {"rows: a first row without text pairs nothing and lists nothing",
         Table(RowsOf({"", "abc"}), RowsOf({"abc", "x"})), 1, 20, 1, 2, 1, 2, "left {} right {}"},
        {"rows: no right row with text pairs nothing", Table(RowsOf({"abc", "x"}), RowsOf({"", "abc"})), 1, 20, 1,
         2, 1, 2, "left {} right {}"},
        {"rows beyond the table measure as empty", Table(RowsOf({"x", "abc"}), RowsOf({"abc"})), 1, 20, 1, 2, 1, 3,
         "left {} right {1}"},
        {"columns: measured by their first rows",
         Table(ColumnsOf({{"a,", "c,"}, {"b,", "d,"}}), ColumnsOf({{"x,", "y,"}, {"a,", "c,"}, {"b,", "d,"}})), 2, 20,
         0, 1, 0, 2, "left {0} right {}"},
        {"columns: the header row alone where a side has one",
         Table(ColumnsOf({{"a,"}, {"b,"}}, {"p,", "q,"}), ColumnsOf({{"a,"}, {"b,"}, {"zz,"}}, {"x,", "p,", "q,"})), 2,
         20, 0, 1, 0, 2, "left {0} right {}"},
        {"columns: without headers the same body pairs in order",
         Table(ColumnsOf({{"a,"}, {"b,"}}), ColumnsOf({{"a,"}, {"b,"}, {"zz,"}})), 2, 20, 0, 1, 0, 2,
         "left {} right {}"},
        {"columns: an empty pairing reads as columns 0 and 0",
         Table(ColumnsOf({{"", ""}, {"x", "y"}}), ColumnsOf({{"a,", "a,"}, {"b,", "b,"}, {"c,", "c,"}, {"x", "y"}})), 2,
         20, 0, 1, 2, 3, "left {2 3} right {}"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Pair(&c.table, c.mode, c.window, c.from0, c.to0, c.from1, c.to1), c.lists) << c.name;
}

// Random tables with changed cells, rows put in, taken out and swapped, paired as one changed block: likeness
// counted by the sweep alone pairs exactly the rows and columns the whole comparer's counts pair.
TEST(TablePairing, CountedLikenessPairsWhatTheComparerPairs)
{
    std::mt19937 rng(1229);
    const std::vector<std::string> words = {"", "a", "ab", "abc", "x1", "x2", "0.5", "12,5", "long text here",
                                            std::string(70, 'q'), std::string(130, 'r')};
    auto cell = [&] { return words[rng() % words.size()] + ","; };
    for (int round = 0; round < 60; ++round) {
        const int rows = 1 + static_cast<int>(rng() % 12), columns = 1 + static_cast<int>(rng() % 6);
        Side left;
        left.cells.emplace_back();
        for (int r = 0; r < rows; ++r) {
            left.cells.emplace_back();
            for (int c = 0; c < columns; ++c)
                left.cells.back().push_back(cell());
        }
        Side right = left;
        for (int e = 0; e < 4; ++e) {
            auto& body = right.cells;
            const std::size_t at = 1 + rng() % (body.size() - 1);
            switch (rng() % 4) {
            case 0: body[at][rng() % body[at].size()] = cell(); break;
            case 1: body.insert(body.begin() + static_cast<long>(at), body[at]), body[at][0] = cell(); break;
            case 2:
                if (body.size() > 2)
                    body.erase(body.begin() + static_cast<long>(at));
                break;
            default: std::swap(body[at], body[1 + rng() % (body.size() - 1)]); break;
            }
        }
        const TableItemsFake table = Table(left, right, round % 5 == 0);
        const int n0 = static_cast<int>(left.cells.size()) - 1, n1 = static_cast<int>(right.cells.size()) - 1;
        for (const int window : {20, 3, 1})
            for (const int part : {512, 40}) {
                const std::string name = "round " + std::to_string(round) + ", window " + std::to_string(window) +
                                         ", parts of " + std::to_string(part);
                EXPECT_EQ(Pair(&table, 1, window, 1, n0, 1, n1, false, part),
                          Pair(&table, 1, window, 1, n0, 1, n1, true, part))
                    << "rows, " << name;
                EXPECT_EQ(Pair(&table, 2, window, 0, columns - 1, 0, columns - 1, false, part),
                          Pair(&table, 2, window, 0, columns - 1, 0, columns - 1, true, part))
                    << "columns, " << name;
                // Blocks of one row or column a side.
                for (int k = 0; k < 3; ++k) {
                    const int l = 1 + static_cast<int>(rng() % n0), r = 1 + static_cast<int>(rng() % n1);
                    EXPECT_EQ(Pair(&table, 1, window, l, l, r, r, false, part),
                              Pair(&table, 1, window, l, l, r, r, true, part))
                        << "row " << l << " against " << r << ", " << name;
                    const int c0 = static_cast<int>(rng() % columns), c1 = static_cast<int>(rng() % columns);
                    EXPECT_EQ(Pair(&table, 2, window, c0, c0, c1, c1, false, part),
                              Pair(&table, 2, window, c0, c0, c1, c1, true, part))
                        << "column " << c0 << " against " << c1 << ", " << name;
                }
            }
    }
}

// Rows and columns of random short cells share about half their text with unrelated ones, so many pairs lie
// near the line below which a pair is not kept (and is then not counted at all): blocks of such items, edited
// copies among them, pair as the whole comparer's counts pair them.
TEST(TablePairing, ItemsNearHalfAlikePairAsTheComparerPairsThem)
{
    std::mt19937 rng(2026);
    const std::string letters = "abcdefghijklmnopqrstuvwxyz0123456789";
    auto cell = [&] {
        std::string c(3 + rng() % 7, ' ');
        for (char& ch : c)
            ch = letters[rng() % letters.size()];
        return c + ",";
    };
    auto row = [&](int columns) {
        std::vector<std::string> r;
        for (int c = 0; c < columns; ++c)
            r.push_back(cell());
        return r;
    };
    int unpaired = 0;
    for (int round = 0; round < 80; ++round) {
        const int columns = 1 + static_cast<int>(rng() % 8);
        const int n0 = 2 + static_cast<int>(rng() % 6), n1 = 2 + static_cast<int>(rng() % 6);
        Side left, right;
        left.cells.emplace_back();
        right.cells.emplace_back();
        for (int r = 0; r < n0; ++r)
            left.cells.push_back(row(columns));
        for (int r = 0; r < n1; ++r) {
            // Edited copies of left rows, or rows of their own.
            right.cells.push_back(rng() % 2 ? left.cells[1 + rng() % n0] : row(columns));
            right.cells.back()[rng() % columns] = cell();
        }
        const TableItemsFake table = Table(left, right);
        const std::string name = "round " + std::to_string(round);
        for (const int part : {512, 16}) {
            const std::string rows = Pair(&table, 1, 20, 1, n0, 1, n1, false, part);
            EXPECT_EQ(rows, Pair(&table, 1, 20, 1, n0, 1, n1, true, part)) << "rows, " << name;
            EXPECT_EQ(Pair(&table, 2, 20, 0, columns - 1, 0, columns - 1, false, part),
                      Pair(&table, 2, 20, 0, columns - 1, 0, columns - 1, true, part))
                << "columns, " << name;
            unpaired += rows != "left {} right {}" ? 1 : 0;
        }
    }
    EXPECT_GT(unpaired, 40) << "blocks with items left unpaired";
}

// A whole row pass reads and measures all its changed blocks at once, on several threads: each block it writes
// lists exactly what pairing that block alone lists. Tables large enough that the measuring takes threads.
TEST(TablePairing, APassMeasuredAheadListsWhatEachBlockPairedAloneLists)
{
    std::mt19937 rng(54);
    const std::vector<std::string> words = {"", "a", "ab", "abc", "x1", "x2", "0.5", "long text here", "caf\xc3\xa9",
                                            std::string(90, 'q')};
    auto cell = [&] { return words[rng() % words.size()] + ","; };
    for (int round = 0; round < 4; ++round) {
        Side left;
        left.cells.emplace_back();
        for (int r = 0; r < 1000; ++r) {
            left.cells.emplace_back();
            for (int c = 0; c < 5; ++c)
                left.cells.back().push_back(cell());
        }
        // Runs of changed rows, some with a row put in or taken out, so blocks of several rows a side.
        Side right = left;
        for (std::size_t at = 2; at + 6 < right.cells.size(); at += 8 + rng() % 10) {
            const std::size_t run = 1 + rng() % 4;
            for (std::size_t k = 0; k < run; ++k)
                right.cells[at + k][rng() % 5] = cell();
            if (rng() % 3 == 0)
                right.cells.insert(right.cells.begin() + static_cast<long>(at), {cell(), cell()});
            else if (rng() % 3 == 0)
                right.cells.erase(right.cells.begin() + static_cast<long>(at + run));
        }
        const TableItemsFake table = Table(left, right, round % 3 == 0);
        for (const int window : {20, 2}) {
            SCOPED_TRACE("round " + std::to_string(round) + ", window " + std::to_string(window));
            StubSession session(VD_MODE_TABLE);
            CResult rows(&session);
            CDiff diff(&session, vd::TextCompareRequestOf(&session));
            diff.SetDiffBlockSizes(window, 512);
            diff.SetTableItems(&table);
            diff.m_pLineTable0 = diff.m_pLineTable1 = nullptr;
            diff.m_pResultRow = &rows;
            ASSERT_EQ(diff.TestTables(0, 1), 0);
            int paired = 0;
            for (const ChangeInfoInterface* block = rows.GetList(); block; block = block->Next()) {
                stChangeInfoTemp chi;
                block->SetDataToChi(chi);
                if (chi.chr != 'c' || (chi.To0 <= chi.From0 && chi.To1 <= chi.From1))
                    continue;
                const std::string lists = "left " + List(chi.pciMissingLeftLine, chi.iMissingLeftLine) + " right " +
                                          List(chi.pciMissingRightLine, chi.iMissingRightLine);
                EXPECT_EQ(lists, Pair(&table, 1, window, static_cast<int>(chi.From0), static_cast<int>(chi.To0),
                                      static_cast<int>(chi.From1), static_cast<int>(chi.To1)))
                    << "rows " << chi.From0 << "-" << chi.To0 << " against " << chi.From1 << "-" << chi.To1;
                ++paired;
            }
            EXPECT_GT(paired, 50) << "the tables make blocks enough to measure on threads";
        }
    }
}

TEST(TablePairing, WithoutATableNothingIsPaired)
{
    EXPECT_EQ(Pair(nullptr, 1, 20, 1, 2, 1, 2), "whole");
    EXPECT_EQ(Pair(nullptr, 2, 20, 0, 1, 0, 1), "whole");
}

// The row pass's blocks, as "chr From0-To0/From1-To1 lists" one after the other.
std::string RowBlocks(const DiffTableItems& table, bool classesAhead = true)
{
    StubSession session(VD_MODE_TABLE);
    CResult rows(&session);
    CDiff diff(&session, vd::TextCompareRequestOf(&session));
    diff.SetTableItems(&table);
    diff.SetTableClassesAhead(classesAhead);
    diff.m_pLineTable0 = diff.m_pLineTable1 = nullptr;
    diff.m_pResultRow = &rows;
    if (diff.TestTables(0, 1) != 0)
        return "failed";
    std::string out;
    for (const ChangeInfoInterface* block = rows.GetList(); block; block = block->Next()) {
        stChangeInfoTemp chi;
        block->SetDataToChi(chi);
        out += std::string(1, chi.chr) + " " + std::to_string(chi.From0) + "-" + std::to_string(chi.To0) + "/" +
               std::to_string(chi.From1) + "-" + std::to_string(chi.To1) + " " +
               List(chi.pciMissingLeftLine, chi.iMissingLeftLine) + List(chi.pciMissingRightLine, chi.iMissingRightLine) +
               "\n";
    }
    return out;
}

// The same tables, but every row hashes alike: the classes must be told apart by the rows' texts alone.
struct CollidingRows : TableItemsFake {
    bool GetRowHashes(unsigned char side, std::vector<std::uint64_t>& hashes) const override
    {
        hashes.assign(static_cast<std::size_t>(GetItemCount(side, false)), 42);
        return true;
    }
};

// Rows whose hashes collide are classed by their texts: the blocks are those of hashes that do not collide,
// with rows repeated on a side, shared by both, and a side of rows all its own (so many classes that the class
// index grows while every one sits in the same run of slots).
TEST(TablePairing, RowsWhoseHashesCollideAreClassedByTheirTexts)
{
    std::mt19937 rng(7);
    auto text = [&](int spread) { return "r" + std::to_string(rng() % static_cast<unsigned>(spread)) + "\n"; };
    for (const int spread : {5, 60, 100000}) {
        std::vector<std::string> left, right;
        for (int r = 0; r < 300; ++r)
            left.push_back(text(spread));
        right = left;
        for (std::size_t at = 3; at + 4 < right.size(); at += 7 + rng() % 9)
            right[at] = text(spread);
        if (spread == 100000)
            for (std::string& t : right)
                t = "own " + t;
        SCOPED_TRACE("spread " + std::to_string(spread));
        const TableItemsFake plain = Table(RowsOf(left), RowsOf(right));
        CollidingRows colliding;
        colliding.sides[0] = plain.sides[0];
        colliding.sides[1] = plain.sides[1];
        const std::string expected = RowBlocks(plain);
        EXPECT_NE(expected, "");
        EXPECT_EQ(RowBlocks(colliding), expected);
    }
}

// Hashes of few values, the same for the same text: each one shared by many rows of other texts.
struct FewHashes : TableItemsFake {
    bool GetRowHashes(unsigned char side, std::vector<std::uint64_t>& hashes) const override
    {
        hashes.clear();
        for (int r = 1; r <= GetItemCount(side, false); ++r) {
            std::string text;
            GetRowData(side, r, text);
            hashes.push_back(std::hash<std::string>()(text) % 61);
        }
        return true;
    }
};

// A second side long enough that its classes among the first side's are searched on threads first: rows
// repeated on both sides, rows of the second side's own repeated further down it, rows moved; the blocks are
// those of classing every row in turn, with hashes that collide or not.
TEST(TablePairing, ClassesSearchedAheadAreTheClassesOfEachRowInTurn)
{
    std::mt19937 rng(29);
    auto text = [&](const char* kind, int spread) {
        return std::string(kind) + std::to_string(rng() % static_cast<unsigned>(spread)) + "\n";
    };
    std::vector<std::string> left, right;
    for (int r = 0; r < 6000; ++r)
        left.push_back(text("r", 4000));
    right = left;
    for (std::size_t at = 5; at + 40 < right.size(); at += 5 + rng() % 30) {
        switch (rng() % 3) {
        case 0: right[at] = text("own", 50); break;
        case 1: std::swap(right[at], right[at + 1 + rng() % 30]); break;
        default: right.insert(right.begin() + static_cast<long>(at), text("r", 4000)); break;
        }
    }
    const TableItemsFake plain = Table(RowsOf(left), RowsOf(right));
    FewHashes colliding;
    colliding.sides[0] = plain.sides[0];
    colliding.sides[1] = plain.sides[1];
    const std::string expected = RowBlocks(plain, false);
    EXPECT_GT(std::count(expected.begin(), expected.end(), '\n'), 300);
    EXPECT_EQ(RowBlocks(plain), expected);
    EXPECT_EQ(RowBlocks(colliding), expected);
    EXPECT_EQ(RowBlocks(colliding, false), expected);
}

} // namespace
