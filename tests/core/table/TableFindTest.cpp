// Finding text in the active side of a table session and going to a row and column: what is selected, in
// which cell, and where a search or a jump stops.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/ScopedLocale.h"
#include "support/TempDir.h"
#include "table/TableMode.h"

namespace {

struct Found {
    int line, cell, start, end;
};

class TableFind : public ::testing::Test {
protected:
    void Load(const std::string& left, const std::string& right)
    {
        ASSERT_EQ(tm.LoadTable(1, dir.write("l.csv", left).wstring()), 0);
        ASSERT_EQ(tm.LoadTable(2, dir.write("r.csv", right).wstring()), 0);
        ASSERT_TRUE(tm.Compare());
    }
    Found Selected() const
    {
        const stTableSelection::Text& t = tm.m_selection.text;
        return {t.line, t.cell, t.startPos, t.endPos};
    }
    vdtest::TempDir dir;
    CTableMode tm{nullptr};
};

TEST_F(TableFind, FindsForwardsAndBackwardsFromTheSelectionWithoutWrappingAround)
{
    const std::string table = "k,v\nabc,x abc\nconcatenate,cat\n\xC3\xA9t\xC3\xA9,ABC\n";
    Load(table, table);
    tm.m_nActiveView = 2;
    ASSERT_TRUE(tm.FindNext("abc", true, false, true));
    EXPECT_EQ(Selected().line, 1);
    EXPECT_EQ(Selected().cell, 0);
    // From a selection inside a row: the next occurrence in the same row comes first.
    ASSERT_TRUE(tm.FindNext("abc", true, false, true));
    EXPECT_EQ(Selected().line, 1);
    EXPECT_EQ(Selected().cell, 1);
    EXPECT_EQ(Selected().start, 2);
    EXPECT_EQ(Selected().end, 5);
    // Case: only a case-blind search finds ABC.
    EXPECT_FALSE(tm.FindNext("abc", true, false, true)) << "there is no later abc in that case";
    tm.m_selection.rows[1] = {0};
    EXPECT_FALSE(tm.FindNext(wxString::FromUTF8("t\xC3\xA9,a"), false, false, true))
        << "a match across cells is refused";
    // Positions count characters, not bytes.
    tm.m_selection.rows[1] = {0};
    ASSERT_TRUE(tm.FindNext(wxString::FromUTF8("t\xC3\xA9"), true, false, true));
    EXPECT_EQ(Selected().line, 3);
    EXPECT_EQ(Selected().start, 1);
    EXPECT_EQ(Selected().end, 3);
    tm.m_selection.text = stTableSelection::Text();
    tm.m_selection.rows[1] = {2};
    ASSERT_TRUE(tm.FindNext("abc", false, false, true));
    EXPECT_EQ(Selected().line, 3);
    EXPECT_EQ(Selected().cell, 1);
    EXPECT_EQ(Selected().start, 0);
    // Backwards from there: the last occurrence before the selection.
    ASSERT_TRUE(tm.FindNext("abc", true, false, false));
    EXPECT_EQ(Selected().line, 1);
    EXPECT_EQ(Selected().cell, 1) << "the last one in the row comes first backwards";
    EXPECT_EQ(tm.m_selection.activeLine, 1);
}

// Ignoring case means the same in a Turkish locale, whose i upper-cases to a dotted capital. A dotless i is found
// as a capital I; a dotted capital I is no i.
TEST_F(TableFind, IgnoringCaseFindsTheSameUnderATurkishLocale)
{
    const vdtest::ScopedLocale turkish(LC_CTYPE, "tr_TR.UTF-8");
    ASSERT_TRUE(turkish) << "tr_TR.UTF-8 missing: run scripts/setup";
    const std::string table = "k,v\nx,OPEN FILE\ny,to ISTANBUL\n";
    Load(table, table);
    tm.m_nActiveView = 1;
    ASSERT_TRUE(tm.FindNext("file", false, false, true));
    EXPECT_EQ(Selected().line, 1);
    EXPECT_EQ(Selected().cell, 1);
    EXPECT_EQ(Selected().start, 5);
    EXPECT_EQ(Selected().end, 9);
    ASSERT_TRUE(tm.FindNext(wxString::FromUTF8("\xC4\xB1stanbul"), false, false, true));
    EXPECT_EQ(Selected().line, 2);
    EXPECT_EQ(Selected().cell, 1);
    EXPECT_EQ(Selected().start, 3);
    EXPECT_EQ(Selected().end, 11);
    tm.m_selection = stTableSelection();
    EXPECT_FALSE(tm.FindNext(wxString::FromUTF8("f\xC4\xB0le"), false, false, true));
}

// Case folds one character for one: a Kelvin sign (three bytes in UTF-8) is found as k, and a cell after it keeps
// its columns.
TEST_F(TableFind, IgnoringCaseFindsFoldedCharactersAtTheirColumns)
{
    const std::string table = "n,v\n5 \xE2\x84\xAA,STRA\xE1\xBA\x9E" "E\n";
    Load(table, table);
    tm.m_nActiveView = 1;
    ASSERT_TRUE(tm.FindNext("k", false, false, true));
    EXPECT_EQ(Selected().line, 1);
    EXPECT_EQ(Selected().cell, 0);
    EXPECT_EQ(Selected().start, 2);
    EXPECT_EQ(Selected().end, 3);
    ASSERT_TRUE(tm.FindNext(wxString::FromUTF8("a\xC3\x9F" "e"), false, false, true));
    EXPECT_EQ(Selected().line, 1);
    EXPECT_EQ(Selected().cell, 1);
    EXPECT_EQ(Selected().start, 3);
    EXPECT_EQ(Selected().end, 6);
    tm.m_selection = stTableSelection();
    EXPECT_FALSE(tm.FindNext("k", true, false, true)) << "matching case, the sign is no k";
}

TEST_F(TableFind, WholeWordsStandAloneOrNotAtAll)
{
    Load("k\nconcatenate cat\ncat\n", "k\nconcatenate cat\ncat\n");
    tm.m_nActiveView = 1;
    // The first cat of row 1 is inside a word: that row is given up though a later cat there would stand.
    ASSERT_TRUE(tm.FindNext("cat", true, true, true));
    EXPECT_EQ(Selected().line, 2);
    EXPECT_EQ(Selected().start, 0) << "a word at the very start of a row stands";
}

TEST_F(TableFind, OnlyTheActiveSideIsSearchedAndPlaceholdersNeverMatch)
{
    Load("k\nleft only\nboth\n", "k\nboth\n");
    tm.m_nActiveView = 2;
    EXPECT_FALSE(tm.FindNext("left", false, false, true));
    tm.m_nActiveView = 1;
    EXPECT_TRUE(tm.FindNext("left", false, false, true));
    tm.m_nActiveView = 0;
    EXPECT_FALSE(tm.FindNext("both", false, false, true)) << "no active side";
}

TEST_F(TableFind, GoingToARowAndColumn)
{
    Load("k,v\n1,a\n2,b\n3,c\n", "k,v\n1,a\n2,b\n3,c\n");
    tm.m_nActiveView = 1;
    struct Case {
        const char* name;
        unsigned line;
        int column;
        std::wstring letters;
        int gridRow;
        int cellColumn; // -1: the row is selected instead
    };
    const Case cases[] = {
        {"row and column", 3, 2, L"", 2, 1},
        {"a column by its letters", 2, 0, L"b", 1, 1},
        {"letters that name no column select the row", 2, 0, L"b2", 1, -1},
        {"past the end: the last row", 99, 0, L"", 3, -1},
    };
    for (const Case& c : cases) {
        tm.m_selection = stTableSelection();
        ASSERT_TRUE(tm.SetPosLineCol(c.line, c.column, c.letters, true, -1)) << c.name;
        EXPECT_EQ(tm.m_selection.activeLine, c.gridRow) << c.name;
        if (c.cellColumn >= 0) {
            EXPECT_EQ(tm.m_selection.activeCell[0].nCol, c.cellColumn) << c.name;
            EXPECT_TRUE(tm.m_selection.rows[0].empty()) << c.name;
        } else {
            EXPECT_EQ(tm.m_selection.rows[0], std::vector<int>{c.gridRow}) << c.name;
        }
    }
}

// Real rows count from 1; side 1 lacks the row "2,b", so its grid shows a placeholder (real row 0) there.
TEST_F(TableFind, GoingToRowZeroGoesToTheFirstRowNotToAPlaceholder)
{
    Load("k,v\n1,a\n3,c\n", "k,v\n1,a\n2,b\n3,c\n");
    tm.m_nActiveView = 1;
    ASSERT_EQ(tm.m_TableWrapper.GetRealRowNum(0, 3), 0) << "the placeholder the row-0 entry must not reach";
    tm.m_selection = stTableSelection();
    ASSERT_TRUE(tm.SetPosLineCol(0, 0, L"", true, -1));
    EXPECT_EQ(tm.m_selection.activeLine, 0);
    EXPECT_EQ(tm.m_selection.rows[0], std::vector<int>{0});
}

TEST_F(TableFind, ASideGetsBackTheSelectionItHadWhenTheUserLeftIt)
{
    Load("k\na\nb\n", "k\na\nb\n");
    tm.m_selection.text = {1, 2, 0, 0, 1};
    tm.SetRestoreSelection();
    tm.m_selection.text = {2, 1, 0, 0, 1};
    tm.RestoreSelection(1);
    EXPECT_EQ(tm.m_nActiveView, 1);
    EXPECT_EQ(tm.m_selection.activeLine, 2);
    EXPECT_EQ(tm.m_selection.text.frame, 1);
    // Already on that side: nothing changes.
    tm.m_selection.activeLine = 0;
    tm.RestoreSelection(1);
    EXPECT_EQ(tm.m_selection.activeLine, 0);
}

} // namespace

namespace {

TEST_F(TableFind, RowToolTipsSayWhatEachSideHas)
{
    Load("k\nsame\nleft only\nold\n", "k\nsame\nnew\n");
    std::vector<std::string> tips;
    for (int row = 0; row < tm.m_TableWrapper.GetVirtualRowCount(); ++row) {
        const int t = tm.m_TableWrapper.GetDiff(0, row + 1), o = tm.m_TableWrapper.GetDiff(1, row + 1);
        const std::string tip = tm.GetToolTipText(row, 1).ToStdString();
        if (t == 0 && o == 0) {
            EXPECT_EQ(tip, "First - Identical, Second - Identical") << row;
        } else if (t == 1 && o == 1) {
            EXPECT_EQ(tip, "First - Different, Second - Different") << row;
        } else if (t == 1 && o >= 2 && o <= 4) {
            EXPECT_EQ(tip, "First - Present, Second - Absent") << row;
        } else if (o == 1 && t >= 2 && t <= 4) {
            EXPECT_EQ(tip, "First - Absent, Second - Present") << row;
        }
        tips.push_back(tip);
    }
    EXPECT_NE(std::find(tips.begin(), tips.end(), "First - Identical, Second - Identical"), tips.end());
    EXPECT_NE(std::find(tips.begin(), tips.end(), "First - Present, Second - Absent"), tips.end())
        << "the pair has a row only the left holds";
    EXPECT_TRUE(tm.GetToolTipText(0, 0).empty()) << "no grid";
    EXPECT_EQ(tm.GetStatusBarSet(), 0);
    tm.m_bSame = true;
    tm.m_bCannotOpen = true;
    EXPECT_EQ(tm.GetStatusBarSet(), 5);
    tm.m_bCompareNothing = true;
    EXPECT_EQ(tm.GetStatusBarSet(), 17) << "nothing to compare stands in place of equal";
}

TEST_F(TableFind, ColumnTitlesSkipEmptyOnesAndAreAppended)
{
    std::vector<std::wstring> titles{L"x"};
    tm.GetColumnHeaders(titles, 1);
    EXPECT_EQ(titles, std::vector<std::wstring>{L"x"}) << "without windows there are none";
    int asked = 0;
    tm.m_columnTitlesHook = [&](int side) {
        asked = side;
        return std::vector<std::wstring>{L"id", L"", L"name"};
    };
    tm.GetColumnHeaders(titles, 2);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(titles, (std::vector<std::wstring>{L"x", L"id", L"name"}));
    tm.GetColumnHeaders(titles, 7);
    EXPECT_EQ(asked, 1) << "any other frame number reads side 1";
    EXPECT_EQ(titles.size(), 5u);
}

} // namespace
