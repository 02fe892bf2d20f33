// The record's folder options as a folder compare takes them into its controller.
#include <gtest/gtest.h>

#include "folders/DirModes.h"
#include "foundation/compare/CompareMode.h"
#include "session/FolderCompareOptions.h"
#include "session/SessionDetails.h"
#include "support/ConfigHome.h"

namespace {

using FolderCompareOptions = vdtest::ConfigHome;

// Each mode takes its own method and recursion flag; the other mode's flag and the options the controller's views
// own (status bar, column widths, result only) stay as the controller had them.
TEST_F(FolderCompareOptions, ACompareTakesTheRecordsOptionsWithItsModesOwnMethodAndRecursion)
{
    // The mode the record is made with, then the method and the two recursion flags expected in
    // the controller after the take.
    struct Case {
        int mode;
        int method;
        int recursy, recursyD3M;
    };
    // The record holds recursion 1 and the controller starts with 7 in both flags, so an expected
    // 1 marks the flag the mode takes and a 7 the one it must leave alone.
    const Case cases[] = {
        {VD_MODE_FOLDER, kFMSFull, 1, 7},
        {VD_MODE_FOLDER_3WAY, kFMSFull, 7, 1},
        {VD_MODE_FOLDER_SYNC, kFMSSmart, 1, 7},
    };
    for (const Case& c : cases) {
        vdSessionDetails d(c.mode, nullptr);
        d.SetUseShortRoot(true, -1);
        d.SetUseCRC(1, -1);
        d.SetCRCMethodOnly(2, -1);
        d.SetCRCConfirmed(1, -1);
        d.SetDirCompIgnoreFilter(L"*.o", -1);
        d.SetDirCompMatchFilter(L"*.c", -1);
        d.SetTextModeCompareResultInDirMode(1, -1);
        d.SetFilterDirHide(6, -1);
        d.SetIgnoreTimestampDifferences(1, -1);
        d.SetIgnoreIdentical(1, -1);
        // The two methods differ on purpose: if the sync mode took the folder method, or the
        // reverse, the method check would fail.
        d.SetFMSCompareMethod(kFMSFull);
        d.SetSMSCompareMethod(kFMSSmart);
        d.SetRecursy(1, -1);
        // These three must not reach the controller, so they differ from what it is expected to
        // keep: 5 here against 3 there, and 1 against 0 for the other two.
        d.SetStsDispl(5, -1);
        d.SetSyncColWidth(1, -1);
        d.SetResultOnly(1, -1);

        CDirModes dm(nullptr, c.mode == VD_MODE_FOLDER_3WAY, c.mode == VD_MODE_FOLDER_SYNC);
        stFolderSettings& s = dm.Session().Settings();
        // Seeded before the take, since values set afterwards would hide what the take wrote. The
        // 7 differs from the record's 1, so an untouched flag can be told from a copied one.
        s.m_bRecursy = s.m_bRecursyD3M = 7;
        s.m_iFMSStsDispl = 3;
        TakeFolderOptions(d, dm);

        // The cases have no names, so the mode number tells in a failure message which round it
        // came from.
        SCOPED_TRACE(c.mode);
        EXPECT_TRUE(s.m_bFMS_DisplayRootDir);
        EXPECT_EQ(s.m_bUseCRC, 1);
        EXPECT_EQ(s.m_iCRCMethodOnly, 2);
        EXPECT_EQ(s.m_bCRCConfirmed, 1);
        EXPECT_EQ(s.m_sDirCompIgnoreFilter, "*.o");
        EXPECT_EQ(s.m_sDirCompMatchFilter, "*.c");
        EXPECT_EQ(s.m_bTextModeCompareResultInDirMode, 1);
        EXPECT_EQ(s.m_nFilterDirHide, 6);
        EXPECT_EQ(s.m_bFMS_IgnoreTimestampDifferences, 1);
        EXPECT_EQ(s.m_bFMS_IgnoreIdentical, 1);
        EXPECT_EQ(s.m_iFMSCompareMode, c.method);
        EXPECT_EQ(s.m_bRecursy, c.recursy);
        EXPECT_EQ(s.m_bRecursyD3M, c.recursyD3M);
        EXPECT_EQ(s.m_iFMSStsDispl, 3);
        EXPECT_EQ(s.m_bFMSSyncColWidth, 0);
        EXPECT_EQ(s.m_bGetResultOnly, 0);
    }
}

} // namespace
