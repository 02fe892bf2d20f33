// Two tables compared by rows and columns: the pairing of the aligned view, the changed cells, and the table
// ignore options reaching the compare.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "model/Result.h"
#include "TablePairFixture.h"
#include "engines/DiffTableItems.h"
#include "table/TableWrapper.h"

namespace {

using vdtest::ChangedCells;
using vdtest::Layout;
using vdtest::LoadTableSide;

struct Compared {
    bool ok = false;
    std::string rows, columns, cells;
};

// Compares and builds the grid tables: the maps and then the cells (Init, InitHL), or the cells scanned while the
// rows are laid out (`scanAlong`, InitWithChangedCells).
Compared Compare(CTableWrapper& w, bool scanAlong = false)
{
    Compared c;
    CResult rows(nullptr), columns(nullptr);
    int error = 0;
    c.ok = w.Compare(0, 1, &rows, &columns, &error, false) != 0;
    EXPECT_EQ(error, 0);
    EXPECT_TRUE(vdtest::BuildGridTables(w, rows, columns, scanAlong));
    c.rows = Layout(w, true);
    c.columns = Layout(w, false);
    c.cells = ChangedCells(w);
    return c;
}

TEST(TableCompare, SmallPairsGiveTheExpectedPairingAndCellMarks)
{
    struct Case {
        const char* name;
        std::string left, right;
        int firstRowMode;
        std::string rows, columns, cells;
    };
    const Case cases[] = {
        {"equal tables", "id,v\n1,a\n", "id,v\n1,a\n", 0, "1=1 2=2", "0=0 1=1", ""},
        {"one changed cell", "id,v\n1,x\n2,y\n", "id,v\n1,x\n2,z\n", 0, "1=1 2=2 3~3", "0=0 1~1", "3.2/3.2"},
        {"two changed cells of one row", "a,b,c\n1,2,3\n", "a,b,c\n1,7,8\n", 0, "1=1 2~2", "0=0 1~1 2~2",
         "2.2/2.2 2.3/2.3"},
        {"inserted row", "k\n1\n3\n", "k\n1\n2\n3\n", 0, "1=1 2=2 +3 3=4", "0~0", ""},
        {"deleted row", "k\n1\n2\n3\n", "k\n1\n3\n", 0, "1=1 2=2 3- 4=3", "0~0", ""},
        {"moved row: one deleted, one inserted", "k\nr1\nr2\nr3\n", "k\nr2\nr3\nr1\n", 0, "1=1 2- 3=2 4=3 +4",
         "0~0", ""},
        // Rows are paired again on the columns both sides have: they differ only where a shared cell does.
        {"inserted column", "a,b\n1,2\n", "a,x,b\n1,9,2\n", 0, "1=1 2=2", "0=0 +1 1=2", ""},
        {"deleted column", "a,x,b\n1,9,2\n", "a,b\n1,2\n", 0, "1=1 2=2", "0=0 1- 2=1", ""},
        {"moved column", "a,b,c\n1,2,3\n", "b,c,a\n2,3,1\n", 0, "1=1 2=2", "0- 1=0 2=1 +2", ""},
        {"inserted column and a changed cell", "a,b\n1,2\n3,4\n", "a,x,b\n1,9,2\n3,9,5\n", 0, "1=1 2=2 3~3",
         "0=0 +1 1~2", "3.2/3.3"},
        {"inserted column and an inserted row", "a,b\n1,2\n3,4\n", "a,x,b\n1,9,2\n5,9,6\n3,9,4\n", 0,
         "1=1 2=2 +3 3=4", "0~0 +1 1~2", ""},
        {"duplicated row", "k\nx\nx\ny\n", "k\nx\ny\n", 0, "1=1 2=2 3- 4=3", "0~0", ""},
        {"empty left table", "", "a,b\n", 0, "+1", "+0 +1", ""},
        {"empty right table", "a\n", "", 0, "1-", "0-", ""},
        {"one column", "a\nb\nc\n", "a\nc\n", 0, "1=1 2- 3=2", "0~0", ""},
        {"header only against header and a row", "id,v\n", "id,v\n1,2\n", 1, "+1", "0~0 1~1", ""},
        {"header rows that differ", "id,v\n1,2\n", "id,w\n1,2\n", 1, "1=1", "0=0 1~1", ""},
        // Cells that only join alike are not the same row or column.
        {"a row's text moved across the delimiter", "k,v\na,bc\n", "k,v\nab,c\n", 0, "1=1 2~2", "0~0 1~1",
         "2.1/2.1 2.2/2.2"},
        {"a column's text moved across a row end", "k,v\nab,1\nc,2\n", "k,v\na,1\nbc,2\n", 0, "1=1 2~2 3~3",
         "0~0 1=1", "2.1/2.1 3.1/3.1"},
        {"a cell holding the cells' own separator", "k,v\na\\|b,c\n", "k,v\na,b\\|c\n", 0, "1=1 2~2",
         "0~0 1~1", "2.1/2.1 2.2/2.2"},
        // The grid shows a row that ends early and one that ends in empty cells alike; an empty cell inside a
        // row still counts.
        {"a short row against one ending in empty cells", "a,b,c\n1,2\n", "a,b,c\n1,2,\n", 0, "1=1 2=2",
         "0=0 1=1 2=2", ""},
        {"an empty cell inside a row", "a,b,c\n1,,3\n", "a,b,c\n1,3\n", 0, "1=1 2~2", "0=0 1~1 2~2",
         "2.2/2.2 2.3/2.3"},
        {"a column a short row does not reach, text below it", "a,b,c\n1\n2,x,y\n", "a,b,c\n1,,\n2,x,y\n", 0,
         "1=1 2=2 3=3", "0=0 1=1 2=2", ""},
        // A quoted cell holds the separator; its quotes stay in the text compared.
        {"quoted cells holding the separator", "id,v\n1,\"a,b\"\n2,\"c\"\n", "id,v\n1,\"a,b\"\n2,\"c,d\"\n", 0,
         "1=1 2=2 3~3", "0=0 1~1", "3.2/3.2"},
    };
    for (const Case& c : cases) {
        CTableWrapper w;
        LoadTableSide(w, 0, c.left, c.firstRowMode);
        LoadTableSide(w, 1, c.right, c.firstRowMode);
        const Compared got = Compare(w);
        EXPECT_TRUE(got.ok) << c.name;
        EXPECT_EQ(got.rows, c.rows) << c.name;
        EXPECT_EQ(got.columns, c.columns) << c.name;
        EXPECT_EQ(got.cells, c.cells) << c.name;
    }
}

TEST(TableCompare, IgnoreOptionsReachTheCompare)
{
    struct Case {
        const char* name;
        std::string left, right;
        stTableIgnoreOptions options;
        std::string rows, cells;
    };
    auto with = [](const char* columns, const char* rows, const char* cells, bool ignoreCase) {
        stTableIgnoreOptions o;
        o.m_sIgnoreColumns = columns;
        o.m_sIgnoreRows = rows;
        o.m_sIgnoreCellsContaining = wxString::FromUTF8(cells);
        o.m_bIgnoreCase = ignoreCase;
        return o;
    };
    const Case cases[] = {
        {"case counts", "k,v\n1,Abc\n", "k,v\n1,aBC\n", with("", "", "", false), "1=1 2~2", "2.2/2.2"},
        {"case ignored", "k,v\n1,Abc\n", "k,v\n1,aBC\n", with("", "", "", true), "1=1 2=2", ""},
        {"case ignored beyond ASCII", "k\n\xC3\x84\n", "k\n\xC3\xA4\n", with("", "", "", true), "1=1 2=2", ""},
        // Case is folded as Unicode folds it for caseless matching, not a character at a time: a word's final
        // sigma, a dotted capital I against i and a combining dot, a sharp s against "SS".
        {"case ignored: final sigma", "k\n\xCE\xA3\xCE\x91\xCE\xA3\n", "k\n\xCF\x83\xCE\xB1\xCF\x82\n",
         with("", "", "", true), "1=1 2=2", ""},
        {"case ignored: dotted capital I", "k\n\xC4\xB0x\n", "k\ni\xCC\x87x\n", with("", "", "", true),
         "1=1 2=2", ""},
        {"case ignored: sharp s", "k\nSTRASSE\n", "k\nstra\xC3\x9F" "e\n", with("", "", "", true), "1=1 2=2", ""},
        {"case ignored: dotless i stays apart from I", "k\nI\n", "k\n\xC4\xB1\n", with("", "", "", true),
         "1=1 2~2", "2.1/2.1"},
        {"cells containing a text, case ignored beyond ASCII", "k,v\n1,\xCE\xA3-old\n", "k,v\n1,\xCF\x82-new\n",
         with("", "", "\xCF\x83-", true), "1=1 2=2", ""},
        {"an ignored column", "k,v\n1,a\n", "k,v\n1,b\n", with("B", "", "", false), "1=1 2=2", ""},
        {"cells containing a text", "k,v\n1,x-old\n", "k,v\n1,x-new\n", with("", "", "x-", false), "1=1 2=2", ""},
        {"cells containing a text, case ignored", "k,v\n1,X-old\n", "k,v\n1,x-new\n", with("", "", "x-", true),
         "1=1 2=2", ""},
        {"only one cell holds the text: it counts as empty", "k,v\n1,x\n", "k,v\n1,y\n",
         with("", "", "x", false), "1=1 2~2", "2.2/2.2"},
    };
    for (const Case& c : cases) {
        CTableWrapper w;
        LoadTableSide(w, 0, c.left);
        LoadTableSide(w, 1, c.right);
        w.SetIgnoreOptions(&c.options);
        const Compared got = Compare(w);
        EXPECT_EQ(got.rows, c.rows) << c.name;
        EXPECT_EQ(got.cells, c.cells) << c.name;
    }

    // An ignored row takes no part in the pairing: the rows around it pair up all the same.
    CTableWrapper w;
    LoadTableSide(w, 0, "k\n1\nold\n3\n");
    LoadTableSide(w, 1, "k\n1\nnew\n3\n");
    const stTableIgnoreOptions rows = with("", "3", "", false);
    w.SetIgnoreOptions(&rows);
    const Compared got = Compare(w);
    EXPECT_EQ(got.rows.substr(0, 7), "1=1 2=2");
    EXPECT_EQ(got.rows.substr(got.rows.size() - 3), "4=4");
    EXPECT_EQ(w.CountDifferences().rowsChanged, 0) << got.rows;
}

// The passes take two items for the same without building their texts only when the cells the texts would be
// made of are the same; anything else is left to the texts.
TEST(TableCompare, ItemsAreKnownAlikeOnlyByTheCellsTheirTextsAreMadeOf)
{
    struct Case {
        const char* name;
        std::string left, right;
        wchar_t leftDelimiter, rightDelimiter;
        int leftItem, rightItem;
        bool alike;
        bool columns = false;
    };
    const Case cases[] = {
        {"the same column", "k,v\n1,2\n", "k,v\n1,2\n", L',', L',', 1, 1, true, true},
        {"a moved column", "a,b\n1,2\n", "b,a\n2,1\n", L',', L',', 0, 1, true, true},
        {"a column of the same cells and one more empty one", "a,b\n1,2\n3,\n", "a,b\n1,2\n", L',', L',', 1, 1,
         true, true},
        {"a short row against an empty cell", "a,b\n1\n3,4\n", "a,b\n1,\n3,4\n", L',', L',', 1, 1, true, true},
        {"an empty cell before the end counts", "a,b\n1,\n3,4\n", "a,b\n3,4\n", L',', L',', 1, 1, false, true},
        {"one cell apart", "k,v\n1,2\n", "k,v\n1,3\n", L',', L',', 1, 1, false, true},
        {"a column that is not there", "k,v\n1,2\n", "k,v\n1,2\n", L',', L',', 1, 2, false, true},
        {"the same row", "k,v\n1,2\n", "k,v\n1,2\n", L',', L',', 2, 2, true},
        {"other rows of the same bytes", "k,v\n1,2\n", "k,v\nx,y\n1,2\n", L',', L',', 2, 3, true},
        {"CR LF against LF", "k,v\r\n1,2\r\n", "k,v\n1,2\n", L',', L',', 2, 2, true},
        {"a last row without its line end", "k,v\n1,2", "k,v\n1,2\n", L',', L',', 2, 2, true},
        {"one byte apart", "k,v\n1,2\n", "k,v\n1,3\n", L',', L',', 2, 2, false},
        {"the same bytes cut at other delimiters", "k\na;b,c\n", "k\na;b,c\n", L',', L';', 2, 2, false},
        {"the same cells at other delimiters", "k\na,b\n", "k\na;b\n", L',', L';', 2, 2, true},
        {"a short row against one ending in empty cells", "a,b,c\n1,2\n", "a,b,c\n1,2,\n", L',', L',', 2, 2, true},
        {"an empty cell inside a row counts", "a,b,c\n1,,2\n", "a,b,c\n1,2\n", L',', L',', 2, 2, false},
        {"quoted cells of the same bytes at other delimiters", "k\n\"a;b\",c\n", "k\n\"a;b\",c\n", L',', L';', 2,
         2, false},
        {"a row that is not there", "k,v\n1,2\n", "k,v\n1,2\n", L',', L',', 2, 5, false},
    };
    for (const Case& c : cases) {
        CTableWrapper w;
        for (int side = 0; side < 2; ++side) {
            korta::stLoadTableParams p;
            p.wsOriginalName = side ? L"right.csv" : L"left.csv";
            p.wcDelimiterSymbol = side ? c.rightDelimiter : c.leftDelimiter;
            p.wcQuoteSymbol = korta::kDelimitedTextQuote;
            ASSERT_EQ(w.GetTableData(side)->LoadTableDataFromBytes(side ? c.right : c.left, p), korta::kLoadOk)
                << c.name;
        }
        EXPECT_EQ(w.ItemsKnownAlike(0, c.columns, c.leftItem, 1, c.rightItem), c.alike) << c.name;
        EXPECT_EQ(w.ItemsKnownAlike(1, c.columns, c.rightItem, 0, c.leftItem), c.alike) << c.name << ", the other way";
        if (c.alike) {
            // What it stands for: the texts the pass would build are the same.
            std::string a, b;
            ASSERT_TRUE(w.GetItemText(0, c.columns, c.leftItem, a));
            ASSERT_TRUE(w.GetItemText(1, c.columns, c.rightItem, b));
            EXPECT_EQ(a.substr(0, a.find_first_of("\r\n")), b.substr(0, b.find_first_of("\r\n"))) << c.name;
        }
    }
}

// Items hashed straight from their cells hash as the texts built from them do, so a side hashed either way
// finds the other side's alike items.
TEST(TableCompare, ItemsHashedFromTheirCellsHashAsTheirTexts)
{
    struct Case {
        const char* name;
        std::string text;
        int firstRowMode;
        const char* ignoreCells;
    };
    // Long tables: each column's bytes fill the pieces they are hashed in many times over, cells longer than a
    // piece, rows hashed otherwise (a backslash, a quoted line break) among plain ones, a last row without its
    // line end, and so many columns that each one's piece is small.
    std::mt19937 rng(54);
    const auto cellOf = [&](std::size_t length) {
        std::string c(length, 'a');
        for (char& ch : c)
            ch = static_cast<char>('a' + rng() % 26);
        return c;
    };
    const auto table = [&](int rows, int columns, std::size_t longest) {
        std::string text;
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c) {
                const unsigned pick = rng() % 40;
                text += c ? "," : "";
                text += pick == 0   ? cellOf(600)
                        : pick == 1 ? "x\\y"
                        : pick == 2 ? "\"p\nq\""
                                    : cellOf(rng() % (longest + 1));
            }
            if (r + 1 < rows)
                text += r % 3 ? "\n" : "\r\n";
        }
        return text;
    };
    const std::string longTable = table(400, 5, 40), wideTable = table(30, 1500, 12);
    const std::string ragged = table(200, 3, 9) + "\n1\n";
    const Case cases[] = {
        {"plain cells", "k,v\n1,2\n3,4\n", 0, ""},
        {"a header row", "k,v\n1,2\n", 1, ""},
        {"backslashes and the cells' own separator", "k,v\na\\|b,c\\\n\\,\\\\\n", 0, ""},
        {"a quoted line break", "k,v\n\"a\r\nb\",c\n\"x\ny\",z\n", 0, ""},
        {"ragged rows and empty cells", "a,b,c\n1\n,,\n1,,3\n,2\n", 0, ""},
        {"bytes beyond ASCII", "k\ncaf\xC3\xA9\n", 0, ""},
        {"cells holding the ignored text", "k,v\n1,x-old\n2,y\n", 0, "x-"},
        {"a long table", longTable, 0, ""},
        {"a wide table", wideTable, 1, ""},
        {"a long table ending in a short row", ragged, 0, ""},
        {"a long table with cells holding the ignored text", longTable, 0, "ab"},
    };
    const auto textHash = [](std::string text) {
        text.erase(std::remove_if(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }),
                   text.end());
        return TableTextHash(text);
    };
    for (const Case& c : cases) {
        CTableWrapper w;
        LoadTableSide(w, 0, c.text, c.firstRowMode);
        LoadTableSide(w, 1, c.text, c.firstRowMode);
        stTableIgnoreOptions options;
        options.m_sIgnoreCellsContaining = c.ignoreCells;
        w.SetIgnoreOptions(&options);
        Compare(w); // the options take effect with a compare
        std::vector<std::uint64_t> rows, columns;
        ASSERT_TRUE(w.GetRowHashes(0, rows)) << c.name;
        ASSERT_EQ(static_cast<int>(rows.size()), w.GetItemCount(0, false)) << c.name;
        for (int r = 1; r <= static_cast<int>(rows.size()); ++r) {
            std::string text;
            ASSERT_TRUE(w.GetItemText(0, false, r, text));
            EXPECT_EQ(rows[static_cast<std::size_t>(r - 1)], textHash(text)) << c.name << ", row " << r;
        }
        if (!*c.ignoreCells) {
            ASSERT_TRUE(w.GetColumnHashes(0, columns)) << c.name;
            ASSERT_GE(static_cast<int>(columns.size()), w.GetItemCount(0, true)) << c.name;
            for (int k = 0; k < w.GetItemCount(0, true); ++k) {
                std::string text;
                ASSERT_TRUE(w.GetItemText(0, true, k, text));
                EXPECT_EQ(columns[static_cast<std::size_t>(k)], textHash(text)) << c.name << ", column " << k;
            }
        }
    }
    // Lowered letters are hashed from the built texts.
    CTableWrapper w;
    LoadTableSide(w, 0, "k\nA\n");
    LoadTableSide(w, 1, "k\na\n");
    stTableIgnoreOptions lowered;
    lowered.m_bIgnoreCase = true;
    w.SetIgnoreOptions(&lowered);
    EXPECT_EQ(Compare(w).rows, "1=1 2=2");
    std::vector<std::uint64_t> hashes;
    EXPECT_FALSE(w.GetRowHashes(0, hashes));
}

// A table long enough that its changed cells are looked for on several threads, each in a stretch of rows:
// they come in row order, none lost or twice at the stretches' borders, with the row numbers of a side that lost
// a row shifted after it.
TEST(TableCompare, ChangedCellsOfALongTableComeInRowOrder)
{
    std::mt19937 rng(1229);
    const auto cell = [&] { return vdtest::RandomCell(rng, 4, 8); };
    constexpr int kRows = 30000, kDeleted = 10005;
    std::string left, right, expected;
    for (int r = 1; r <= kRows; ++r) {
        const std::string cells[3] = {cell(), cell(), cell()};
        left += cells[0] + "," + cells[1] + "," + cells[2] + "\n";
        if (r == kDeleted)
            continue;
        std::string changed[3] = {cells[0], cells[1], cells[2]};
        // Every tenth row changes one or two cells, and runs of rows around each quarter of the table (where the
        // stretches meet) one each.
        const bool nearQuarter = std::abs((r + kRows / 8) % (kRows / 4) - kRows / 8) <= 3;
        if (r % 10 == 3 || nearQuarter) {
            const int c = static_cast<int>(rng() % 3);
            changed[c] = "x" + cell();
            const int other = r % 20 == 3 && !nearQuarter ? (c + 1) % 3 : c;
            changed[other] = "y" + cell();
            const int r1 = r > kDeleted ? r - 1 : r;
            for (int k = 0; k < 3; ++k)
                if (k == c || k == other)
                    expected += (expected.empty() ? "" : " ") + std::to_string(r) + "." + std::to_string(k + 1) + "/" +
                                std::to_string(r1) + "." + std::to_string(k + 1);
        }
        right += changed[0] + "," + changed[1] + "," + changed[2] + "\n";
    }
    // After the lay-out, and while the rows are laid out (chunks of rows handed on as they come).
    for (const bool scanAlong : {false, true}) {
        CTableWrapper w;
        LoadTableSide(w, 0, left);
        LoadTableSide(w, 1, right);
        const Compared got = Compare(w, scanAlong);
        ASSERT_TRUE(got.ok);
        EXPECT_EQ(got.cells, expected) << (scanAlong ? "scanned along" : "scanned after");
        EXPECT_EQ(w.CountDifferences().rowsDeleted, 1);
    }
}

// A chunk of rows with too many changed cells to keep aside while counting them scans its rows again to write
// them, beside chunks that keep theirs: the cells still come once each, in row order.
TEST(TableCompare, ChangedCellsOfAStretchWithManyComeInRowOrder)
{
    std::mt19937 rng(1230);
    const auto cell = [&] { return vdtest::RandomCell(rng, 3, 6); };
    // The first rows change 14 of their 16 cells: more in each of the first chunks than a chunk keeps aside.
    constexpr int kRows = 20000, kColumns = 16, kDense = 6000;
    std::vector<stTableCellDiff> expected;
    std::string left, right;
    for (int r = 1; r <= kRows; ++r) {
        std::string l, rt;
        const int sparse = r % 9 == 4 ? static_cast<int>(rng() % kColumns) : -1;
        for (int c = 0; c < kColumns; ++c) {
            const std::string text = cell();
            const bool changed = r <= kDense ? c != 0 && c != kColumns / 2 : c == sparse;
            l += (c ? "," : "") + text;
            rt += (c ? "," : "") + (changed ? "x" + text : text);
            if (changed)
                expected.push_back({static_cast<std::uint32_t>(r), static_cast<std::uint32_t>(r),
                                    static_cast<std::uint32_t>(c + 1), static_cast<std::uint32_t>(c + 1)});
        }
        left += l + "\n";
        right += rt + "\n";
    }
    for (const bool scanAlong : {false, true}) {
        CTableWrapper w;
        LoadTableSide(w, 0, left);
        LoadTableSide(w, 1, right);
        ASSERT_TRUE(Compare(w, scanAlong).ok);
        const std::vector<stTableCellDiff>& got = w.GetChangedCells();
        ASSERT_EQ(got.size(), expected.size()) << (scanAlong ? "scanned along" : "scanned after");
        for (std::size_t i = 0; i < got.size(); ++i)
            ASSERT_TRUE(got[i].row0 == expected[i].row0 && got[i].row1 == expected[i].row1 &&
                        got[i].column == expected[i].column && got[i].column1 == expected[i].column1)
                << "cell " << i << ": " << got[i].row0 << "." << got[i].column << "/" << got[i].row1 << "."
                << got[i].column1 << (scanAlong ? ", scanned along" : "");
    }
}

TEST(TableCompare, CountsAndFailures)
{
    CTableWrapper w;
    LoadTableSide(w, 0, "a,b,c\n1,2,3\n4,5,6\n");
    LoadTableSide(w, 1, "a,c\n1,3\n4,9\n7,8\n");
    const Compared got = Compare(w);
    ASSERT_TRUE(got.ok);
    const stTableDiffCounts n = w.CountDifferences();
    EXPECT_EQ(n.rowsInserted, 1) << got.rows;
    EXPECT_EQ(n.rowsDeleted, 0) << got.rows;
    EXPECT_EQ(n.columnsDeleted, 1) << got.columns;
    EXPECT_EQ(n.columnsInserted, 0) << got.columns;
    EXPECT_EQ(n.cells, 1u) << got.cells;

    CTableWrapper unloaded;
    CResult rows(nullptr), columns(nullptr);
    int error = 0;
    EXPECT_EQ(unloaded.Compare(0, 1, &rows, &columns, &error, false), 0);
    EXPECT_EQ(error, CTableWrapper::kErrorNotLoaded);
    EXPECT_EQ(w.Compare(0, 2, &rows, &columns, &error, false), 0) << "a bad side";
    EXPECT_EQ(w.GetDiff(2, 1), 2);
}

} // namespace
