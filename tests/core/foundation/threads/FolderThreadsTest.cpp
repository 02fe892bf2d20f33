// Folder thread classes: which body runs, the cursor states around it, and what each frees.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/StubSession.h"
#include "foundation/threads/FolderThreads.h"

// The engine's blocks, as far as these tests need them.
struct stDirCompareParamsNew {
    // Defined at global scope, where the thread classes expect the type. Another definition with
    // different members linked into the same program would break the one-definition rule.
    vd::SessionContext* pSession = nullptr;
};
struct stDirScanParams {
    vd::SessionContext* pSession = nullptr;
};
struct stCompareParams {};

namespace {

// Global because the functions in Bodies capture nothing, so the log and the counter must be
// reachable without an object. SetUp resets both.
std::vector<std::string> g_log;
int g_freed = 0;

class LoggingSession : public StubSession {
public:
    void SendCursorStateEvt(int state) override { g_log.push_back("cursor " + std::to_string(state)); }
};

vd::FolderThreadBodies Bodies()
{
    vd::FolderThreadBodies b;
    // This body and the scan and start bodies delete their block as part of running. The free
    // functions further down also count, so g_freed shows only blocks given back by the thread
    // classes.
    b.compareFolder = [](stDirCompareParamsNew* p) { g_log.push_back("compare"); delete p; };
    b.subFolderScan = [](stDirScanParams* p) { g_log.push_back("scan"); delete p; };
    b.compareStart = [](stCompareParams* p, bool freeIt) {
        // The flag only chooses the log text; the block is deleted either way.
        g_log.push_back(freeIt ? "start, freeing" : "start");
        delete p;
    };
    // The merge, sync and delete bodies leave the block alone, since the test that uses them keeps
    // it on the stack.
    b.dirMerge = [](stDirMergeParams*) { g_log.push_back("merge"); };
    b.syncFolders = [](stDirMergeParams*) { g_log.push_back("sync"); };
    b.deleteFolders = [](stDirMergeParams*) { g_log.push_back("delete"); };
    // The threads reach the session through these two functions and need not know the layout of
    // the blocks.
    b.compareSession = [](stDirCompareParamsNew* p) { return p->pSession; };
    b.scanSession = [](stDirScanParams* p) { return p->pSession; };
    b.freeCompareBlock = [](stDirCompareParamsNew* p) { ++g_freed; delete p; };
    b.freeCompareParams = [](stCompareParams* p) { ++g_freed; delete p; };
    b.freeScanBlock = [](stDirScanParams* p) { ++g_freed; delete p; };
    return b;
}

// Runs a thread's Entry on the calling thread, so its steps can be checked in order.
template <class Thread>
struct Direct : Thread {
    using Thread::Thread;
    // Entry is protected in wxThread, so the call has to come from a derived class. The this-> is
    // required because the base is a template parameter and its members are not looked up
    // otherwise.
    void RunEntry() { this->Entry(); }
};

class FolderThreadsTest : public testing::Test {
protected:
    void SetUp() override
    {
        g_log.clear();
        g_freed = 0;
        vd::SetFolderThreadBodies(Bodies());
    }
    void TearDown() override { vd::SetFolderThreadBodies({}); }
};

TEST_F(FolderThreadsTest, ScanAndCompareAreWrappedInBusyCursorStates)
{
    LoggingSession session;
    wxMutex mutex;
    {
        // The condition is handed over with new and not deleted here, while the mutex stays with
        // the test. The inner scope ends the thread object before the checks, so anything its
        // destructor freed would be counted.
        Direct<vdxSubFolderScanThread> scan(new stDirScanParams{&session}, new wxCondition(mutex), &mutex);
        scan.RunEntry();
    }
    {
        // Null is accepted for the condition and the mutex when no starter is waiting.
        Direct<vdxCompareFolderThread> compare(new stDirCompareParamsNew{&session}, nullptr, nullptr);
        compare.RunEntry();
    }
    EXPECT_EQ(g_log, (std::vector<std::string>{"cursor 1", "scan", "cursor 0", "cursor 1", "compare", "cursor 0"}));
    EXPECT_EQ(g_freed, 0); // the bodies freed their blocks; the threads freed nothing more
}

TEST_F(FolderThreadsTest, StartCompareTellsItsBodyToFreeTheBlock)
{
    Direct<vdxStartCompareThread> start(new stCompareParams, nullptr, nullptr);
    start.RunEntry();
    EXPECT_EQ(g_log, std::vector<std::string>{"start, freeing"});
}

TEST_F(FolderThreadsTest, ThreadsDeletedBeforeTheyRanFreeTheirBlocksOnce)
{
    wxMutex mutex; // always the starter's
    // The body never runs and so cannot free the block; the destructor has to do it. One call for
    // each of the three threads gives 3, and the empty log shows that no body or cursor state was
    // touched.
    delete new vdxCompareFolderThread(new stDirCompareParamsNew, new wxCondition(mutex), &mutex);
    delete new vdxStartCompareThread(new stCompareParams, new wxCondition(mutex), &mutex);
    delete new vdxSubFolderScanThread(new stDirScanParams, new wxCondition(mutex), &mutex);
    EXPECT_EQ(g_freed, 3);
    EXPECT_TRUE(g_log.empty());
}

TEST_F(FolderThreadsTest, SyncRunsTheBodyOfItsMode)
{
    // 0, 1 and 2 each select one body; values on either side, -1 and 3, run nothing.
    const std::pair<int, std::vector<std::string>> cases[] = {
        {0, {"merge"}}, {1, {"sync"}}, {2, {"delete"}}, {3, {}}, {-1, {}}};
    for (const auto& [mode, ran] : cases) {
        g_log.clear();
        // On the stack, so the thread must not free it, unlike the blocks of the other threads.
        stDirMergeParams block;
        block.iMergeMode = mode;
        Direct<vdxSyncFoldersThread> sync(&block, nullptr, nullptr);
        sync.RunEntry();
        EXPECT_EQ(g_log, ran) << mode;
    }
    // A null block is passed over without running a body.
    Direct<vdxSyncFoldersThread> none(nullptr, nullptr, nullptr);
    none.RunEntry();
    EXPECT_TRUE(g_log.empty());
}

} // namespace
