// The stored form of folder, three-way folder, folder-sync, table and binary sessions: every field set to a
// value other than its default comes back, texts holding the separators included; strings of the unescaped
// form read by position.
#include <gtest/gtest.h>

#include "FakeFrameLink.h"
#include "foundation/compare/CompareMode.h"
#include "session/SessionSettings.h"
#include "session/SessionString.h"
#include "support/ConfigHome.h"

namespace {

using SessionLayouts = vdtest::ConfigHome;
namespace ss = vd::session_string;

const std::wstring kName = L"name; with ^ and | \u00fcml";

stSessionSettingsSource Source(std::wstring* uuid)
{
    stSessionSettingsSource src;
    src.pFrameUUID = uuid;
    src.paneFiles = {L"/a;b/left \u00e9", L"/c/right^", L"/d/th|ird"};
    src.columnsData = {L"|1;2", L"|3^4", L"|5"};
    return src;
}

void FillFolder(vdSessionDetails& d)
{
    d.SetFMSCompareMethod(2);
    d.SetTextModeCompareResultInDirMode(1, -1);
    d.SetRecursy(1, -1);
    d.SetDirCompIgnoreFilter(L"*.o;bin/obj;*.tmp", -1);
    d.SetIgnoreTimestampDifferences(1, -1);
    d.SetFilterDirHide(6, -1);
    d.SetUseShortRoot(true, -1);
    d.m_bOnReplaceNewerFile = true;
    d.m_bRefreshAfterMerge = true;
    d.m_stTMSIgnoreOptions.m_bIgnoreWSpace = 1;
    d.m_stTMSIgnoreOptions.m_bIgnoreLineTermDiffs = 1;
    d.m_stTMSIgnoreOptions.m_nIgnoreFromBegin = 2;
    d.m_stTMSIgnoreOptions.m_nIgnoreTillEnd = 5;
    d.m_sHide = {L"/x|/y;z|", L"/q^|", L"/third|"};
    d.SetUseCRC(1, -1);
}

void FillTable(vdSessionDetails& d)
{
    d.m_stTableIgnoreOptions.m_bIgnoreCase = true;
    d.m_stTableIgnoreOptions.m_sIgnoreRows = "1;3^5";
    d.m_stTableIgnoreOptions.m_sIgnoreColumns = "A|C";
    d.m_stTableIgnoreOptions.m_sIgnoreCellsContaining = "n/a; %";
    d.SetTableShowMode(2, true, true);
    d.m_wsActiveSheetName1 = L"Sheet; one";
    d.m_wsActiveSheetName2 = L"\u00dcbersicht^";
    d.m_wcTableDelimiterSymbol1 = L";";
    d.m_wcTableDelimiterSymbol2 = L"|";
    d.m_iFirstRowMode1 = 1;
    d.m_iFirstRowMode2 = 2;
    d.m_bShowEmptyLines = true;
    d.m_bShowLT = 1;
    d.m_nTabLength = 3;
    d.m_bShowLineNumTXT = 0;
    d.m_bVertical = false;
}

void FillBinary(vdSessionDetails& d)
{
    d.m_bDecimalOffset = true;
    d.m_bShowLineNumBIN = false;
    d.SetBinShowMode(3);
    d.m_bBinVertical = false;
}

TEST_F(SessionLayouts, EverySessionKindSurvivesARoundTrip)
{
    struct Row {
        int mode;
        size_t fields; // with the UUID
        void (*fill)(vdSessionDetails&);
    };
    const Row rows[] = {{1, 35, FillFolder}, {2, 36, FillFolder}, {7, 35, FillFolder},
                        {8, 22, FillTable},  {5, 9, FillBinary},  {6, 9, FillBinary}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.mode);
        FakeFrameLink frame;
        vdSessionDetails original(row.mode, &frame);
        original.SetSessionName(kName);
        row.fill(original);
        std::wstring uuid;
        const std::wstring stored = GetSessionSettings(&original, Source(&uuid));
        ASSERT_EQ(ss::Split(stored).size(), row.fields);

        FakeFrameLink otherFrame;
        vdSessionDetails read(row.mode, &otherFrame);
        read.StringToSession(stored, -1);
        EXPECT_EQ(read.GetSessionUUID(), uuid);
        EXPECT_EQ(read.GetSessionName(), kName);
        EXPECT_EQ(read.GetCompareMode(), row.mode);
        EXPECT_EQ(read.GetFirstObject(), L"/a;b/left \u00e9");
        EXPECT_EQ(read.GetSecondObject(), L"/c/right^");
        if (row.mode == VD_MODE_FOLDER_3WAY) {
            EXPECT_EQ(read.GetThirdObject(), L"/d/th|ird");
        }
        if (row.fill == FillFolder) {
            EXPECT_EQ(read.GetDirCompIgnoreFilter(-1), L"*.o;bin/obj;*.tmp");
            EXPECT_EQ(read.GetSMSCompareMethod(), 2);
            EXPECT_EQ(read.m_sHide[1], L"/q^|");
            EXPECT_EQ(otherFrame.columnsData[0], L"|1;2");
            EXPECT_EQ(otherFrame.columnsData[2], row.mode == VD_MODE_FOLDER_3WAY ? L"|5" : L"");
        }
        if (row.fill == FillTable) {
            EXPECT_EQ(read.m_wcTableDelimiterSymbol1, L";");
            EXPECT_EQ(read.m_stTableIgnoreOptions.m_sIgnoreRows, "1;3^5");
            EXPECT_EQ(read.m_wsActiveSheetName2, L"\u00dcbersicht^");
        }
        // Writing what was read gives the same string: no field was lost or moved.
        std::wstring again = uuid;
        stSessionSettingsSource src = Source(&again);
        src.paneFiles = {read.GetFirstObject(), read.GetSecondObject(), read.GetThirdObject()};
        src.columnsData = {otherFrame.columnsData[0], otherFrame.columnsData[1], otherFrame.columnsData[2]};
        EXPECT_EQ(GetSessionSettings(&read, src), stored);
    }
}

TEST_F(SessionLayouts, UnescapedStringsReadByPosition)
{
    // Type 2: the folder compare method is field 7; the filter's "/" stood for ";".
    const std::wstring folder3 = L"F-3;Three;2;/l;/r;/b;2;true;TRUE;*.o/*.a;false;4;1;false;true;false;0;true;false;"
                                 L"true;false;;;;;3;1;4;/h1|;/h2|;/h3|;|c1;|c2;|c3;2;1";
    ASSERT_EQ(ss::Split(folder3).size(), 36u);
    FakeFrameLink frame;
    vdSessionDetails d(2, &frame);
    d.StringToSession(folder3, -1);
    EXPECT_EQ(d.GetThirdObject(), L"/b");
    EXPECT_EQ(d.GetFMSCompareMethod(), 2);
    EXPECT_EQ(d.GetRecursy(-1), 1);
    EXPECT_EQ(d.GetDirCompIgnoreFilter(-1), L"*.o;*.a");
    EXPECT_EQ(d.GetFilterDirHide(-1), 4);
    EXPECT_FALSE(d.GetUseShortRoot(-1)); // "1" is not true
    EXPECT_TRUE(d.m_bOnReplaceNewerFile);
    EXPECT_EQ(d.m_stTMSIgnoreOptions.m_bIgnoreBlankLines, 1);
    EXPECT_EQ(d.m_stTMSIgnoreOptions.m_nIgnoreTillEnd, 1);
    EXPECT_EQ(d.m_sHide[2], L"/h3|");
    EXPECT_EQ(frame.columnsData[2], L"|c3");
    EXPECT_EQ(d.GetUseCRC(-1), 1);

    // Table: field 6 of 12 holds the ignore-case bit; a show filter of 0 leaves the record's own.
    vdSessionDetails t(8, &frame);
    t.SetTableShowMode(2, true, true);
    t.StringToSession(L"T-1;Tab;8;/t1.csv;/t2.csv;12;1;A;x;0;S1;S2;,;\t;1;0;0;4;false;;;1", -1);
    EXPECT_TRUE(t.m_stTableIgnoreOptions.m_bIgnoreCase);
    EXPECT_EQ(t.GetTableShowMode(-1), 2);
    EXPECT_EQ(t.m_wcTableDelimiterSymbol2, L"\t");
    EXPECT_EQ(t.m_nTabLength, 4);
    EXPECT_EQ(t.m_bShowLineNumTXT, 0);
    EXPECT_TRUE(t.m_bVertical);
    t.StringToSession(L"T-1;Tab;8;;;3", -1);
    EXPECT_FALSE(t.m_stTableIgnoreOptions.m_bIgnoreCase);

    // Binary ending after the paths: decimal offsets and the offset column on, side by side off.
    vdSessionDetails b(5, &frame);
    b.m_bDecimalOffset = false;
    b.StringToSession(L"B-1;Bin;6;/b1;/b2", -1);
    EXPECT_EQ(b.GetCompareMode(), 6);
    EXPECT_TRUE(b.m_bDecimalOffset);
    EXPECT_TRUE(b.m_bShowLineNumBIN);
    EXPECT_EQ(b.GetBinShowMode(), 0);
    EXPECT_FALSE(b.m_bBinVertical);
    b.StringToSession(L"B-1;Bin;6;/b1;/b2;false;false;1;2", -1);
    EXPECT_FALSE(b.m_bBinVertical); // only 1 is side by side
    EXPECT_FALSE(b.m_bDecimalOffset);
}

} // namespace
