// What each cell of a compared pair looks like: the shade of every cell of both sides after a real compare,
// and the span of changed characters inside a changed cell.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <wx/string.h>

#include "table/TableCellLook.h"
#include "TablePairFixture.h"
#include "table/TableWrapper.h"

namespace {


// One letter a cell, one line a virtual row: '.' match, 'r' equal cell of a changed row, 'C' changed cell,
// '1' one-sided, '_' placeholder.
std::string Shades(const CTableWrapper& w, int side)
{
    vd::CChangedCellIndex index;
    index.Build(w.GetChangedCells(), side);
    std::string out;
    for (int r = 1; r <= w.GetVirtualRowCount(); ++r) {
        for (int c = 0; c < w.GetVirtualColumnCount(); ++c)
            out += ".rC1_"[vd::ChooseTableCellShade(vd::CellKindsAt(w, index, side, r, c))];
        out += '\n';
    }
    return out;
}

TEST(TableCellLook, EveryCellOfAComparedPairGetsItsShade)
{
    CTableWrapper w;
    // Row 2 changes one cell, row 3 is only on the left, the "6,fig" row only on the right, and the fourth
    // column only on the right.
    ASSERT_TRUE(vdtest::CompareTablePair(w, "1,apple,red\n2,pear,green\n3,kiwi,brown\n5,lime,green\n",
                                         "1,apple,red,x\n2,plum,green,y\n5,lime,green,z\n6,fig,purple,w\n"));

    EXPECT_EQ(Shades(w, 0), "..._\n"
                            "rCr_\n"
                            "111_\n"
                            "..._\n"
                            "____\n");
    EXPECT_EQ(Shades(w, 1), "...1\n"
                            "rCr1\n"
                            "____\n"
                            "...1\n"
                            "1111\n");
}

TEST(TableCellLook, ChangedCharactersLieBetweenTheCommonStartAndEnd)
{
    struct Case {
        const wchar_t *own, *other;
        std::size_t begin, end;
    } cases[] = {
        {L"pear", L"plum", 1, 4},
        {L"plum", L"pear", 1, 4},
        {L"2026-01-05", L"2026-11-05", 5, 6},
        {L"same", L"same", 4, 4},
        {L"abc", L"abxc", 2, 2},   // a deletion on this side: nothing of its own to mark
        {L"abxc", L"abc", 2, 3},   // an insertion: the inserted character
        {L"", L"word", 0, 0},
        {L"aaa", L"aa", 2, 3},     // repeats: the common start is taken first
    };
    for (const Case& c : cases) {
        const vd::stCharSpan got = vd::ChangedCharacters(c.own, c.other);
        EXPECT_EQ(got.begin, c.begin) << wxString(c.own);
        EXPECT_EQ(got.end, c.end) << wxString(c.own);
    }
}

TEST(TableCellLook, TheChangedCellIndexFindsCellsListedInAnyOrder)
{
    // Side 1's rows and columns need not follow side 0's order (moved columns, rows aligned by hand), and a
    // cell may be listed twice.
    const std::vector<stTableCellDiff> cells = {
        {7, 2, 3, 1}, {2, 9, 1, 4}, {7, 2, 1, 5}, {2, 9, 1, 4}, {40000, 3, 2, 2},
    };
    struct Case {
        int side;
        std::vector<std::pair<long long, long long>> in, out;
    } cases[] = {
        {0, {{7, 3}, {2, 1}, {7, 1}, {40000, 2}}, {{7, 2}, {2, 3}, {3, 1}, {40000, 3}, {1, 7}}},
        {1, {{2, 1}, {9, 4}, {2, 5}, {3, 2}}, {{2, 3}, {9, 1}, {1, 2}, {4, 9}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        vd::CChangedCellIndex index;
        index.Build(cells, c.side);
        EXPECT_EQ(index.Size(), 4u) << "a cell listed twice counts once";
        for (const auto& [row, column] : c.in)
            EXPECT_TRUE(index.Contains(row, column)) << row << "," << column;
        for (const auto& [row, column] : c.out)
            EXPECT_FALSE(index.Contains(row, column)) << row << "," << column;
    }
}

} // namespace
