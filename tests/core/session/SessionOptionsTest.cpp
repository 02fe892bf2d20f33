// The record's per-mode options: folder options behind their mode guard, show filters and table sides.
#include <gtest/gtest.h>

#include "foundation/compare/CompareMode.h"
#include "session/SessionDetails.h"
#include "support/ConfigHome.h"

namespace {

using SessionOptions = vdtest::ConfigHome;

TEST_F(SessionOptions, FolderOptionsAnswerFallbacksOutsideFolderModes)
{
    vdSessionDetails text(VD_MODE_TEXT, nullptr);
    text.SetStsDispl(5, VD_MODE_FOLDER);
    text.SetSyncColWidth(0, VD_MODE_FOLDER);
    text.SetRememberColumnsWidths(0, VD_MODE_FOLDER);
    text.SetCRCMethodOnly(1, VD_MODE_FOLDER);
    text.SetDirCompIgnoreFilter(L"*.bak", VD_MODE_FOLDER);

    struct Case {
        int modeArgument;
        int stsDispl, syncColWidth, rememberWidths, crcOnly;
        const wchar_t* ignoreFilter;
    };
    const Case cases[] = {
        {-1, 2, 1, 1, -1, L"*.svn"},
        {VD_MODE_TABLE, 2, 1, 1, -1, L"*.svn"},
        {VD_MODE_FOLDER, 5, 0, 0, 1, L"*.bak"},
        {VD_MODE_FOLDER_SYNC, 5, 0, 0, 1, L"*.bak"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(text.GetStsDispl(c.modeArgument), c.stsDispl) << c.modeArgument;
        EXPECT_EQ(text.GetSyncColWidth(c.modeArgument), c.syncColWidth) << c.modeArgument;
        EXPECT_EQ(text.GetRememberColumnsWidths(c.modeArgument), c.rememberWidths) << c.modeArgument;
        EXPECT_EQ(text.GetCRCMethodOnly(c.modeArgument), c.crcOnly) << c.modeArgument;
        EXPECT_EQ(text.GetDirCompIgnoreFilter(c.modeArgument), c.ignoreFilter) << c.modeArgument;
    }
}

TEST_F(SessionOptions, FolderSettersChangeNothingOutsideTheGuard)
{
    vdSessionDetails table(VD_MODE_TABLE, nullptr);
    table.SetUseCRC(1, -1);
    EXPECT_EQ(table.GetUseCRC(VD_MODE_FOLDER), 0);
    table.SetUseCRC(1, VD_MODE_FOLDER_SYNC);
    EXPECT_EQ(table.GetUseCRC(VD_MODE_FOLDER), 1);
    table.SetFilterDirHideEx(6, true, VD_MODE_FOLDER);
    table.SetFilterDirHideEx(2, false, VD_MODE_FOLDER);
    table.SetFilterDirHideEx(1, true, -1);
    EXPECT_EQ(table.GetFilterDirHide(VD_MODE_FOLDER), 4);
}

TEST_F(SessionOptions, RecursionFlagFollowsTheFolderKind)
{
    struct Case {
        int ownMode;
        int argument;
        int expected; // 1 the two-way flag's value, 2 the three-way flag's, 0 the fallback
    };
    const Case cases[] = {
        {VD_MODE_FOLDER_SYNC, VD_MODE_FOLDER_3WAY, 2}, {VD_MODE_FOLDER_SYNC, -1, 1}, {VD_MODE_FOLDER_3WAY, VD_MODE_FOLDER, 1},
        {VD_MODE_FOLDER_3WAY, -1, 2},                  {VD_MODE_TEXT, -1, 0},         {VD_MODE_TEXT, VD_MODE_FOLDER_SYNC, 1},
    };
    for (const Case& c : cases) {
        vdSessionDetails d(c.ownMode, nullptr);
        d.SetRecursy(1, VD_MODE_FOLDER);      // the two-way flag holds 1
        d.SetRecursy(2, VD_MODE_FOLDER_3WAY); // the three-way flag holds 2
        EXPECT_EQ(d.GetRecursy(c.argument), c.expected) << c.ownMode << " " << c.argument;
    }
}

TEST_F(SessionOptions, StoredFolderTextsSetTheirFlagsInFolderSessionsOnly)
{
    vdSessionDetails folder(VD_MODE_FOLDER, nullptr);
    folder.SetRecursiveCompareFlag(L"TRUE");
    EXPECT_EQ(folder.GetRecursy(-1), 1);
    folder.SetRecursiveCompareFlag(L"yes");
    EXPECT_EQ(folder.GetRecursy(-1), 0);
    vdSessionDetails three(VD_MODE_FOLDER_3WAY, nullptr);
    three.SetRecursiveCompareFlag(L"true");
    EXPECT_EQ(three.GetRecursy(-1), 1);
    vdSessionDetails binary(VD_MODE_BINARY_FAST, nullptr);
    binary.SetRecursiveCompareFlag(L"true");
    binary.SetTextModeInResult(L"true");
    EXPECT_EQ(binary.GetRecursy(VD_MODE_FOLDER), 0);
    EXPECT_EQ(binary.GetTextModeCompareResultInDirMode(VD_MODE_FOLDER), 0);
    folder.SetIgnoreTimeStampDifferences(L"True");
    EXPECT_EQ(folder.GetIgnoreTimestampDifferences(-1), 1);
}

TEST_F(SessionOptions, TableShowFilterTurnsOffTheOppositeBits)
{
    struct Case {
        int start;
        int filter;
        bool set;
        bool reset;
        int expected;
    };
    const Case cases[] = {
        {1, 4, true, false, 4},  {5, 1, false, false, 4}, {12, 3, true, false, 3}, {3, 12, true, false, 12},
        {2, 8, true, false, 8},  {8, 2, true, false, 2},  {5, 0, true, true, 0},   {5, -1, true, true, 5},
        {1, 6, true, false, 7},  {15, 2, true, true, 2},
    };
    for (const Case& c : cases) {
        vdSessionDetails d(VD_MODE_TABLE, nullptr);
        d.SetTableShowMode(c.start, true, true);
        d.SetTableShowMode(c.filter, c.set, c.reset);
        EXPECT_EQ(d.GetTableShowMode(-1), c.expected) << c.start << " " << c.filter;
    }
    vdSessionDetails d(VD_MODE_TABLE, nullptr);
    d.SetTableShowMode(1, true, false);
    EXPECT_FALSE(d.TestTableShowMode(3));
    EXPECT_TRUE(d.TestTableShowMode(1));
    EXPECT_FALSE(d.TestTableShowMode(-1));
    EXPECT_EQ(d.GetTableShowMode(3), 1);
}

TEST_F(SessionOptions, TableSidesAreOneAndTwoOnly)
{
    vdSessionDetails d(VD_MODE_TABLE, nullptr);
    d.SetDelimiter(1, L';');
    EXPECT_EQ(d.GetDelimiter(1), L';');
    EXPECT_EQ(d.GetDelimiter(2), L'\0');
    EXPECT_EQ(d.GetDelimiter(3), L'\0');
    d.SetFirstRowMode(2, 1);
    d.SetFirstRowMode(3, 1);
    EXPECT_EQ(d.GetFirstRowMode(2), 1);
    EXPECT_EQ(d.GetFirstRowMode(3), 0);
    d.SetSheetName(1, L"Sheet1");
    std::wstring name = L"unchanged";
    d.GetSheetName(3, name);
    EXPECT_EQ(name, L"unchanged");
    d.GetSheetName(1, name);
    EXPECT_EQ(name, L"Sheet1");
    EXPECT_EQ(d.GetSheetName(3), nullptr);
    EXPECT_STREQ(d.GetSheetName(1), L"Sheet1");
}

} // namespace
