// Changed defaults reaching an open session: each mode takes its own settings and leaves the others.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "FakeFrameLink.h"
#include "config/Config.h"
#include "folders/DirModes.h"
#include "folders/FolderResult.h"
#include "folders/RemoteSideFetch.h"
#include "foundation/compare/CompareMode.h"
#include "session/OpenSessionDefaults.h"
#include "session/SessionDetails.h"
#include "table/TableIgnoreOptions.h"
#include "support/TempDir.h"

namespace {

std::unique_ptr<vdConfig> ChangedDefaults()
{
    auto c = vdConfig::FromTexts("", "");
    c->SetTabStopValue(9);
    c->SetDecimalOffset(true);
    c->SetIgnoreColumns("B");
    c->SetIgnoreCaseInTableCompare(true);
    c->SetFolderComparisonMethod(2);
    c->SetIgnoreFoldersFileTypes("*.o");
    c->SetSyncCopyDates(true);
    c->SetTMSDblclkWord(true);
    c->SetDiffBlockSizeInFile(33);
    c->SetDisplayColumnRuler(false);
    return c;
}

TEST(OpenSessionDefaults, EachModeTakesItsOwnSettingsAndEveryModeTheSharedOnes)
{
    const auto c = ChangedDefaults();
    const struct {
        int mode;
        bool tabStop, decimalOffset, tableIgnore, folder, sync, ruler;
    } cases[] = {
        {VD_MODE_TEXT, true, false, false, false, false, true},
        {VD_MODE_TEXT_3WAY, true, false, false, false, false, true},
        {VD_MODE_GIT, true, false, false, false, false, true},
        {VD_MODE_TABLE, true, false, true, false, false, false},
        {VD_MODE_BINARY_FAST, false, true, false, false, false, false},
        {VD_MODE_BINARY_SMART, false, true, false, false, false, false},
        {VD_MODE_FOLDER, false, false, false, true, false, false},
        {VD_MODE_FOLDER_3WAY, false, false, false, true, false, false},
        {VD_MODE_FOLDER_SYNC, false, false, false, false, true, false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.mode);
        vdSessionDetails d(k.mode, nullptr);
        d.m_nTabLength = 2;
        d.m_stTableIgnoreOptions.m_vwsColumnsNamesLeft.push_back(L"id");
        const OpenSessionDefaultsTaken taken = TakeOpenSessionDefaults(*c, d, k.mode);
        EXPECT_EQ(d.m_nTabLength == 9, k.tabStop);
        EXPECT_EQ(d.m_bDecimalOffset, k.decimalOffset);
        EXPECT_EQ(d.m_stTableIgnoreOptions.m_sIgnoreColumns == "B", k.tableIgnore);
        EXPECT_EQ(d.m_stTableIgnoreOptions.m_bIgnoreCase, k.tableIgnore);
        if (!k.ruler) {
            EXPECT_EQ(taken.ignoreOptionsChanged, k.tableIgnore) << "only table ignore options were changed";
        }
        EXPECT_EQ(d.m_stTableIgnoreOptions.m_vwsColumnsNamesLeft.size(), 1u) << "column names are the session's";
        EXPECT_EQ(d.GetFMSCompareMethod() == 2, k.folder);
        EXPECT_EQ(d.GetDirCompIgnoreFilter(-1) == L"*.o", k.folder);
        EXPECT_EQ(d.m_bSyncCopyDates == 1, k.sync);
        EXPECT_EQ(taken.followsColumnRuler, k.ruler);
        EXPECT_FALSE(taken.showColumnRuler);
        // Every mode.
        EXPECT_EQ(d.m_bTMSDblclkWord, 1);
        EXPECT_EQ(d.m_iDiffBlockSizeInFile, 33);
        EXPECT_FALSE(taken.parsingChanged);
    }
}

TEST(OpenSessionDefaults, TextIgnoreOptionsReplaceTheSessionsAndOnlyFlagsOrCountsAskForACompare)
{
    auto c = vdConfig::FromTexts("", "");
    vdSessionDetails d(VD_MODE_TEXT, nullptr);
    TakeOpenSessionDefaults(*c, d, VD_MODE_TEXT);
    d.m_stTMSIgnoreOptions.m_vsIgnoreContains.push_back(stTxtIgnoreRule{});
    EXPECT_FALSE(TakeOpenSessionDefaults(*c, d, VD_MODE_TEXT).ignoreOptionsChanged)
        << "a rule list alone is replaced without a new compare";
    EXPECT_TRUE(d.m_stTMSIgnoreOptions.m_vsIgnoreContains.empty());

    for (const auto& change : std::vector<std::function<void(vdConfig&)>>{
             [](vdConfig& s) { s.SetIgnoreBlankLinesInText(!s.IgnoreBlankLinesInText()); },
             [](vdConfig& s) { s.SetIgnoreCaseInTextCompare(!s.IgnoreCaseInTextCompare()); },
             [](vdConfig& s) { s.SetIgnoreFirstNoOfLines(s.IgnoreFirstNoOfLines() + 1); },
             [](vdConfig& s) { s.SetIgnoreLastNoOfLines(s.IgnoreLastNoOfLines() + 1); }}) {
        change(*c);
        EXPECT_TRUE(TakeOpenSessionDefaults(*c, d, VD_MODE_TEXT).ignoreOptionsChanged);
        EXPECT_FALSE(TakeOpenSessionDefaults(*c, d, VD_MODE_TEXT).ignoreOptionsChanged) << "taken once";
    }
}

TEST(OpenSessionDefaults, AChangedParsingSwitchIsToldOnce)
{
    auto c = vdConfig::FromTexts("", "");
    vdSessionDetails d(VD_MODE_TABLE, nullptr);
    EXPECT_FALSE(TakeOpenSessionDefaults(*c, d, VD_MODE_TABLE).parsingChanged);
    c->SetDisablePDFParsing(true);
    EXPECT_TRUE(TakeOpenSessionDefaults(*c, d, VD_MODE_TABLE).parsingChanged);
    EXPECT_TRUE(d.IsForbiddenParsing(vdSessionDetails::GetNonTXTType(L"a.pdf")));
    EXPECT_FALSE(TakeOpenSessionDefaults(*c, d, VD_MODE_TABLE).parsingChanged);
}

// A folder session whose second side is on a server: the side's fetch waits until the test lets it go, so the
// test acts while a compare is known to run, and then hands the compare a local copy.
class HeldRemoteFolderSession : public FakeFrameLink {
public:
    HeldRemoteFolderSession()
    {
        dir.write("a/f", "1");
        dir.write("b/f", "2");
        record.InitDirModes();
        dm = record.GetDirModes();
        dm->m_remoteSideFetch = [this](int, vdRemoteSideFetch& fetch) {
            std::unique_lock<std::mutex> lock(m);
            reached = true;
            cv.notify_all();
            cv.wait(lock, [this] { return open; });
            fetch.request.localFolder = wxString::FromUTF8((dir / "b").string() + "/");
            return true;
        };
        EXPECT_EQ(dm->LoadFileDir(wxString::FromUTF8((dir / "a").string()), 1, false, true, false), 1);
        EXPECT_EQ(dm->LoadFileDir("ftp://srv/b/", 2, false, true, false), 1);
    }
    ~HeldRemoteFolderSession() override
    {
        Open();
        dm->WaitForCompare();
    }
    vdOwnedController<CDirModes> CreateDirModes(int b3Way, int bSync) override
    {
        return vdOwnController(new CDirModes(this, b3Way, bSync));
    }
    // Starts a whole compare and waits until it is held at the remote side.
    bool StartHeld()
    {
        {
            std::lock_guard<std::mutex> lock(m);
            reached = open = false;
        }
        if (!dm->Compare(0, 0, false))
            return false;
        std::unique_lock<std::mutex> lock(m);
        return cv.wait_for(lock, std::chrono::seconds(60), [this] { return reached; }) && dm->IsInProgress();
    }
    void Open()
    {
        std::lock_guard<std::mutex> lock(m);
        open = true;
        cv.notify_all();
    }

    vdtest::TempDir dir;
    vdSessionDetails record{VD_MODE_FOLDER, this};
    CDirModes* dm = nullptr;

private:
    std::mutex m;
    std::condition_variable cv;
    bool reached = false, open = false;
};

// Changed folder defaults ask the next compare to judge every row afresh, even when they come while a compare
// runs, whose end would otherwise clear the request; a session never compared is not asked (its first compare
// may be the one made early at the program's start).
TEST(OpenSessionDefaults, ChangedFolderDefaultsReachTheNextCompareEvenWhileOneRuns)
{
    auto c = vdConfig::FromTexts("", "");
    HeldRemoteFolderSession s;

    TakeOpenSessionDefaults(*c, s.record, VD_MODE_FOLDER);
    ASSERT_TRUE(s.StartHeld());
    EXPECT_EQ(s.dm->GetDirResult()->GetReCompare(), 0) << "nothing had been compared";
    TakeOpenSessionDefaults(*c, s.record, VD_MODE_FOLDER);
    s.Open();
    EXPECT_EQ(s.dm->WaitForCompare(), 1);
    ASSERT_NE(s.dm->GetDirResult()->GetRootItem(), nullptr);

    ASSERT_TRUE(s.StartHeld());
    EXPECT_EQ(s.dm->GetDirResult()->GetReCompare(), 1) << "defaults taken during the last compare were lost";
    s.Open();
    EXPECT_EQ(s.dm->WaitForCompare(), 1);

    TakeOpenSessionDefaults(*c, s.record, VD_MODE_FOLDER);
    EXPECT_EQ(s.dm->GetDirResult()->GetReCompare(), 1) << "an idle session is asked at once";
}

} // namespace
