// A compare whose job throws on its worker: the session ends the compare naming the exception, and the job's
// block does not outlive the worker.
#include <gtest/gtest.h>

#include <filesystem>
#include <new>
#include <stdexcept>
#include <string>

#include "foundation/compare/CompareMode.h"
#include "foundation/threads/CompareParams.h"
#include "foundation/threads/Thread.h"
#include "session/CompareJob.h"
#include "table/TableMode.h"
#include "support/LeakCheck.h"
#include "HeadlessCompareSession.h"

namespace {

TEST_F(CompareJob, AJobThatThrowsEndsTheCompareAndFreesItsBlock)
{
    HeadlessSession& s = Session(VD_MODE_TEXT);
    s.GetSessionDetails()->SetFileName(1, File("a.txt", "one\ntwo\n"));
    s.GetSessionDetails()->SetFileName(2, File("b.txt", "one\n2\n"));
    // The view set-up is the last step of the text path, after the inputs were read and compared.
    s.onInitAll = [](HeadlessSession&) { throw std::logic_error("row past the end"); };
    ASSERT_TRUE(s.StartCompare());
    s.JoinCompareThread();
    EXPECT_TRUE(s.completed);
    EXPECT_FALSE(s.IsCompareRunning());
    EXPECT_TRUE(s.m_bCompareAborted);
    EXPECT_EQ(s.m_sCompareError, L"The comparison stopped on an internal error: std::logic_error: row past the end");
    EXPECT_FALSE(vdtest::LeaksFound()) << "the job's block leaked when it threw";
}

// An input whose read throws on its reader ends the compare once every reader is done, naming the exception; the
// reader's block is freed once, by the reader.
TEST_F(CompareJob, AReadThatThrowsEndsTheCompareNamingWhy)
{
    HeadlessSession& s = Session(VD_MODE_TEXT);
    s.GetSessionDetails()->SetFileName(1, File("a.txt", "one\ntwo\n"));
    s.GetSessionDetails()->SetFileName(2, File("b.txt", "one\n2\n"));
    s.onRead = [](int pane) {
        if (pane == 2)
            throw std::out_of_range("byte past the end");
    };
    ASSERT_TRUE(s.StartCompare());
    s.JoinCompareThread();
    EXPECT_FALSE(s.Readers().empty()) << "no input was read through the session";
    EXPECT_TRUE(s.completed);
    EXPECT_FALSE(s.IsCompareRunning());
    EXPECT_EQ(s.m_sCompareError, L"The comparison stopped on an internal error: std::out_of_range: byte past the end");
    EXPECT_FALSE(vdtest::LeaksFound());
}

// Of two readers that fail at once, the one out of memory is what the user hears of: the memory notice says
// what to do, an internal error does not. The reader that threw is no input that failed to load.
TEST_F(CompareJob, AReaderOutOfMemoryOutranksAReaderThatThrew)
{
    HeadlessSession& s = Session(VD_MODE_TEXT);
    s.GetSessionDetails()->SetFileName(1, File("a.txt", "one\ntwo\n"));
    s.GetSessionDetails()->SetFileName(2, File("b.txt", "one\n2\n"));
    s.onRead = [](int pane) {
        if (pane == 1)
            throw std::out_of_range("byte past the end");
        throw std::bad_alloc();
    };
    ASSERT_TRUE(s.StartCompare());
    s.JoinCompareThread();
    EXPECT_TRUE(s.completed);
    EXPECT_FALSE(s.IsCompareRunning());
    EXPECT_EQ(s.m_sCompareError, L"Unfortunately, the files you're comparing exceed the available memory. The "
                                 L"comparison will be aborted.");
    EXPECT_EQ(s.GetSessionDetails()->m_nUnloadedInputs & 1u, 0u) << "the input that threw counts as unloaded";
    EXPECT_FALSE(vdtest::LeaksFound());
}

// A table compare that throws ends as the text one does: failed, naming the exception, the grids free to read again
// and the tables it read closed, its block freed.
TEST_F(CompareJob, ATableCompareThatThrowsEndsAsFailedAndClosesItsTables)
{
    HeadlessSession& s = Session(VD_MODE_TABLE);
    s.GetSessionDetails()->SetFileName(1, File("a.csv", "id,name\n1,one\n2,two\n"));
    s.GetSessionDetails()->SetFileName(2, File("b.csv", "id,name\n1,one\n2,zwei\n"));
    s.onInitAll = [](HeadlessSession& session) {
        session.m_bCriticalSection = 1; // as the grids' exchange holds it
        throw std::out_of_range("cell past the end");
    };
    ASSERT_TRUE(s.StartCompare());
    s.JoinCompareThread();
    EXPECT_TRUE(s.completed);
    EXPECT_FALSE(s.IsCompareRunning());
    EXPECT_TRUE(s.m_bCompareAborted);
    EXPECT_EQ(s.m_sCompareError, L"The comparison stopped on an internal error: std::out_of_range: cell past the end");
    EXPECT_EQ(s.m_bCriticalSection, 0) << "the grids would refuse to read the data";
    EXPECT_FALSE(s.GetSessionDetails()->GetTableMode()->m_TableWrapper.IsInited()) << "the failed compare's tables";
    EXPECT_FALSE(vdtest::LeaksFound());
}

// A throw while the views are kept from reading (the exchange of the results) ends the compare as a failure does:
// the views may read again, and the large-file tables and their temporary files are gone.
TEST_F(CompareJob, AThrowWhileTheViewsWaitLetsThemReadAgainAndLeavesNoTables)
{
    InstalledApp installed;
    HeadlessSession& s = Session(VD_MODE_TEXT);
    vdSessionDetails& d = *s.GetSessionDetails();
    const std::filesystem::path folder = LargeFilePair(s);
    s.onInitAll = [](HeadlessSession& session) {
        session.m_bCriticalSection = 1; // as the exchange holds it
        throw std::out_of_range("row past the end");
    };
    ASSERT_TRUE(s.StartCompare());
    s.JoinCompareThread();
    EXPECT_TRUE(d.m_bTMLargeFile) << "the pair must take the large-file route";
    EXPECT_TRUE(s.completed);
    EXPECT_FALSE(s.IsCompareRunning());
    EXPECT_TRUE(s.m_bCompareAborted);
    EXPECT_EQ(s.m_sCompareError, L"The comparison stopped on an internal error: std::out_of_range: row past the end");
    EXPECT_EQ(s.m_bCriticalSection, 0) << "the views would refuse to read the data";
    EXPECT_FALSE(s.m_bForbidStatusUpdate);
    EXPECT_EQ(FilesIn(folder), 0) << "the tables' temporary files of the failed compare";
    EXPECT_FALSE(vdtest::LeaksFound());
}

// A compare worker whose session took another mode (binary, folder) before the worker got to it runs no compare and
// reports nothing, but the block its job would have freed goes with it.
TEST_F(CompareJob, AWorkerWhoseSessionLeftTheTextModesFreesItsBlock)
{
    RegisterCompareJob();
    for (const int mode : {VD_MODE_BINARY_FAST, VD_MODE_FOLDER}) {
        SCOPED_TRACE(mode);
        HeadlessSession& s = Session(VD_MODE_TEXT);
        auto* params = new stCompareParams;
        params->pSession = &s;
        s.GetSessionDetails()->SetCompareMode(mode);
        vdxThread worker(wxTHREAD_JOINABLE, params, 1);
        worker.SetMDIChildIndex(&s);
        ASSERT_EQ(worker.Create(), wxTHREAD_NO_ERROR);
        ASSERT_EQ(worker.Run(), wxTHREAD_NO_ERROR);
        worker.Wait();
        s.GetSessionDetails()->SetCompareMode(VD_MODE_TEXT);
        EXPECT_FALSE(s.completed) << "a compare of another mode reported its end";
        EXPECT_FALSE(vdtest::LeaksFound()) << "the block of a compare that did not run leaked";
    }
}

} // namespace
