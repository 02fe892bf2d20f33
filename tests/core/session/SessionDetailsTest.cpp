// The session record: defaults, identity, mode predicates, binary reset and the Git state accessors.
#include <gtest/gtest.h>

#include "FakeFrameLink.h"
#include "support/TempDir.h"
#include "engines/BinaryResultWrapper.h"
#include "engines/BinaryFile.h"
#include "engines/BinaryComparator.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/paths/ArchiveKind.h"
#include "foundation/services/AppServices.h"
#include "model/Result.h"
#include "support/ConfigHome.h"

namespace {

using SessionDetails = vdtest::ConfigHome;

TEST_F(SessionDetails, StartsWithTheDocumentedDefaults)
{
    Config().SetDiffBlockSizeInFile(33);
    Config().SetIgnoreFoldersFileTypes(wxS("*.o;*.tmp"));
    const vdSessionDetails d(VD_MODE_TEXT_3WAY, nullptr);
    EXPECT_EQ(d.GetCompareMode(), VD_MODE_TEXT_3WAY);
    EXPECT_FALSE(d.IsDSModes());
    EXPECT_FALSE(d.IsBSModes());
    EXPECT_EQ(d.m_iDiffBlockSizeInFile, 33);
    EXPECT_EQ(d.GetDirCompIgnoreFilter(VD_MODE_FOLDER), L"*.o;*.tmp");
    EXPECT_EQ(d.m_nTabLength, 2);
    EXPECT_EQ(d.m_iHighlightingMode, 1);
    EXPECT_FALSE(d.GetDisableHL());
    EXPECT_TRUE(d.m_bVertical && d.m_bVertical3Mode && d.m_bBinVertical && d.m_bTableAutoResize);
    EXPECT_TRUE(d.m_bSame);
    EXPECT_TRUE(d.m_bCompareNothing);
    EXPECT_FALSE(d.m_bCannotOpen);
    EXPECT_EQ(d.m_bShowMaps, 1);
    EXPECT_EQ(d.m_bUseCompressed, 1);
    EXPECT_EQ(d.m_bShowLineNumTXT, 1);
    EXPECT_TRUE(d.m_bPrintColor);
    EXPECT_FALSE(d.IsFileNameSet(1) || d.IsFileNameSet(2) || d.IsFileNameSet(3));
    EXPECT_EQ(d.GetResult(), nullptr);
    EXPECT_FALSE(d.IsLaunchedFromInternalAction());
}

TEST_F(SessionDetails, EveryRecordHasItsOwnSessionId)
{
    const vdSessionDetails a(VD_MODE_TEXT, nullptr);
    const vdSessionDetails b(VD_MODE_TEXT, nullptr);
    EXPECT_NE(a.GetSessionID(), b.GetSessionID());
    EXPECT_NE(a.GetSessionID(), 0);
}

TEST_F(SessionDetails, ObjectConstructorKeepsTheObjectsAndCount)
{
    const vdSessionDetails d(nullptr, L"/a", L"/b", L"/c", VD_MODE_FOLDER_3WAY, 3);
    EXPECT_EQ(d.GetFirstObject(), L"/a");
    EXPECT_EQ(d.GetThirdObject(), L"/c");
    EXPECT_EQ(d.GetCompareObjectCount(), 3);
    EXPECT_TRUE(d.IsDSModes());
}

TEST_F(SessionDetails, GitStartFolderFallsBackToTheApplicationFolder)
{
    {
        const vdSessionDetails noApp(VD_MODE_GIT, nullptr);
        EXPECT_EQ(noApp.m_sInitDirGit, L"");
    }
    vd::AppServices app;
    app.m_szAppDir = L"/opt/vdx/bin";
    vd::InstallAppServices(&app);
    const vdSessionDetails fromApp(VD_MODE_GIT, nullptr);
    EXPECT_EQ(fromApp.m_sInitDirGit, L"/opt/vdx/bin");
    Config().SetInitPathGit(wxS("/srv/repos"));
    const vdSessionDetails configured(VD_MODE_GIT, nullptr);
    EXPECT_EQ(configured.m_sInitDirGit, L"/srv/repos");
    vd::InstallAppServices(nullptr);
}

TEST_F(SessionDetails, ResetBinaryMakesAFreshChangeListAndClearsTheSummary)
{
    vdSessionDetails d(VD_MODE_BINARY_FAST, nullptr);
    d.m_strResult = L"3 differences";
    d.m_nNumBlocks = 3;
    d.m_i64NumBytes1 = 10;
    d.m_nNumLines2 = 4;
    d.ResetBinary();
    CResult* first = d.GetResult();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(d.m_strResult, L"");
    EXPECT_EQ(d.m_nNumBlocks, 0);
    EXPECT_EQ(d.m_i64NumBytes1, 0);
    EXPECT_EQ(d.m_nNumLines2, 0);
    d.ResetBinary();
    EXPECT_NE(d.GetResult(), nullptr);
}

// The record owns the two binary files and the rows built over them: a reset drops both and keeps the
// comparator, and the wrapper is made once and set up again with each call's flag.
TEST_F(SessionDetails, BinaryFilesAndTheirWrapperGoWithAResetTheComparatorStays)
{
    vdtest::TempDir dir;
    vdSessionDetails d(VD_MODE_BINARY_FAST, nullptr);
    d.SetBinaryComparator(std::make_unique<CBinaryComparator>(nullptr, stLineCompareOptions(), false));
    CBinaryComparator* comparator = d.GetBinaryComparator();
    d.ResetBinary();
    for (int pane : {1, 2}) {
        const std::wstring path = dir.write("side" + std::to_string(pane) + ".bin", "\x01\x02\x03").wstring();
        d.SetBinaryFile(pane, std::make_unique<vdxBinaryFile>(nullptr, static_cast<unsigned char>(pane),
                                                              path.c_str(), 0));
    }
    ASSERT_NE(d.GetBinaryFile(1), nullptr);
    ASSERT_NE(d.GetBinaryFile(2), nullptr);
    EXPECT_EQ(d.GetBinaryFile(3), nullptr);
    d.InitBinaryResultWrapper(false);
    vdxBinaryResultWrapper* wrapper = d.GetBinaryResultWrapper();
    ASSERT_NE(wrapper, nullptr);
    EXPECT_FALSE(wrapper->GetAlwaysMatching());
    d.InitBinaryResultWrapper(true);
    EXPECT_EQ(d.GetBinaryResultWrapper(), wrapper) << "the wrapper made first is set up again";
    EXPECT_TRUE(wrapper->GetAlwaysMatching());
    d.ResetBinary();
    EXPECT_EQ(d.GetBinaryFile(1), nullptr);
    EXPECT_EQ(d.GetBinaryFile(2), nullptr);
    EXPECT_EQ(d.GetBinaryResultWrapper(), nullptr);
    EXPECT_NE(d.GetResult(), nullptr);
    EXPECT_EQ(d.GetBinaryComparator(), comparator);
}

TEST_F(SessionDetails, ArchiveOpenedWhenAnySlotHoldsAnArchiveType)
{
    vdSessionDetails d(VD_MODE_FOLDER, nullptr);
    EXPECT_FALSE(d.IsArchiveOpened());
    d.m_iArcType[2] = korta_util::VD_ARCHIVE_TAR;
    EXPECT_TRUE(d.IsArchiveOpened());
}

TEST_F(SessionDetails, GitFilePathsByKind)
{
    // Each kind keeps a path of its own; a number the settings carry outside the kinds reads the result.
    vdSessionDetails d(VD_MODE_GIT, nullptr);
    for (int kind = 1; kind <= 12; ++kind)
        d.Git().SetGitFilePath(static_cast<vd::GitPathKind>(kind), L"kind" + std::to_wstring(kind));
    for (int kind = 1; kind <= 12; ++kind)
        EXPECT_EQ(d.Git().GetGitFilePath(static_cast<vd::GitPathKind>(kind)), L"kind" + std::to_wstring(kind)) << kind;
    for (int outside : {0, 13, -1})
        EXPECT_EQ(d.Git().GetGitFilePath(static_cast<vd::GitPathKind>(outside)), L"kind4") << outside;
}

TEST_F(SessionDetails, GitFetchedMarksAndMarkers)
{
    vdSessionDetails d(VD_MODE_GIT, nullptr);
    for (int kind : {1, 2, 3, 4, 5}) {
        d.Git().SetGitFileGotten(static_cast<vd::GitPathKind>(kind), true);
        EXPECT_EQ(d.Git().GetGitFileGotten(static_cast<vd::GitPathKind>(kind)), kind == 1 || kind == 2 || kind == 4) << kind;
    }
    d.Git().SetGitMarker(1, ">>>>>>> theirs");
    d.Git().SetGitMarker(2, "<<<<<<< ours");
    d.Git().SetGitMarker(3, "=======");
    d.Git().SetGitMarker(2, nullptr);
    d.Git().SetGitMarker(4, "ignored");
    std::string text = "old";
    d.Git().GetGitMarker(2, text);
    EXPECT_EQ(text, "<<<<<<< ours");
    d.Git().GetGitMarker(3, text);
    EXPECT_EQ(text, "=======");
    d.Git().GetGitMarker(0, text);
    EXPECT_EQ(text, "");
}

TEST_F(SessionDetails, GitDiffModeAskedForAPaneSessionNeedsBothFlags)
{
    vdSessionDetails d(VD_MODE_GIT, nullptr);
    d.Git().SetGitDiffMode(true);
    EXPECT_TRUE(d.Git().GetGitDiffMode(false));
    EXPECT_FALSE(d.Git().GetGitDiffMode(true));
    d.Git().SetGitStartedFromPane(true);
    EXPECT_TRUE(d.Git().GetGitDiffMode(true));
    d.Git().SetVCBranch(1, L"main");
    d.Git().SetVCBranch(2, L"topic");
    d.Git().SetVCCommit(2, L"abc123");
    EXPECT_EQ(d.Git().GetVCBranch(1), L"main");
    EXPECT_EQ(d.Git().GetVCBranch(2), L"topic");
    EXPECT_EQ(d.Git().GetVCCommit(2), L"abc123");
    EXPECT_EQ(d.Git().GetVCCommit(1), L"");
}

TEST_F(SessionDetails, SwitchToGitModeGoesThroughAReadyFrameOnly)
{
    struct Case {
        const char* name;
        int mode;
        bool busy;
        bool toolbarOnCompare;
        bool switches;
    };
    const Case cases[] = {
        {"two-way text", VD_MODE_TEXT, false, true, true},
        {"already Git", VD_MODE_GIT, false, true, false},
        {"busy", VD_MODE_TEXT, true, true, false},
        {"toolbar off while comparing", VD_MODE_TEXT, false, false, false},
    };
    for (const Case& c : cases) {
        FakeFrameLink frame;
        frame.busy = c.busy;
        frame.toolbarOnCompare = c.toolbarOnCompare;
        vdSessionDetails d(c.mode, &frame);
        d.SwitchToGitMode(false, 4);
        const std::vector<std::wstring> expected =
            c.switches ? std::vector<std::wstring>{L"pane order", L"git 4"} : std::vector<std::wstring>{};
        EXPECT_EQ(frame.requests, expected) << c.name;
        EXPECT_EQ(d.GetCompareMode(), c.mode) << c.name;
        EXPECT_EQ(d.Git().GetGitCreationFlags(), 0u) << c.name;
    }
    vdSessionDetails orphan(VD_MODE_TEXT, nullptr);
    orphan.SwitchToGitMode(false, 4); // no frame: nothing to switch
    EXPECT_EQ(orphan.GetCompareMode(), VD_MODE_TEXT);
}

} // namespace
