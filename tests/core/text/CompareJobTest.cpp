// The compare job of a session and its text controller, on real files and the real engines: results and
// intra-line tables in the controller, failures, stop and close while it waits.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <map>
#include <mutex>
#include <new>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "foundation/compare/CompareMode.h"
#include "foundation/services/AppServices.h"
#include "foundation/files/TempFiles.h"
#include "foundation/files/TextFile.h"
#include "foundation/services/MessageParams.h"
#include "foundation/services/MessageSink.h"
#include "foundation/services/ProgramEvents.h"
#include "foundation/services/StatusInfo.h"
#include "model/MainTextWrapper.h"
#include "model/Result.h"
#include "model/TextCompareEngines.h"
#include "session/CompareJob.h"
#include "session/ConvertJob.h"
#include "session/DiffInfo.h"
#include "support/ConfigHome.h"
#include "support/FileSizeLimit.h"
#include "support/RecordingPrompt.h"
#include "support/TableRows.h"
#include "text/TextCompareSession.h"
#include "text/TextModes.h"
#include "HeadlessCompareSession.h"

namespace {

// Runs whole compares on small real files and then checks the returned code, the session's flags
// and error text, the details record and the controller's lists and tables. Most tests name the
// inputs, call Run and look at the outcome; a few use StartCompare and have to join the worker
// before they look. The hooks onStatus and onInitAll let a test step in at a chosen progress text
// or at the point where the job waits for its window. A failed or stopped run must never leave a
// verdict behind.
TEST_F(CompareJob, TwoWayCompareFillsTheResultAndTheSummary)
{
    HeadlessSession& s = Session(VD_MODE_TEXT);
    s.GetSessionDetails()->SetFileName(1, File("a.txt", "one\ntwo\nthree\n"));
    s.GetSessionDetails()->SetFileName(2, File("b.txt", "one\n2\nthree\nfour\n"));
    ASSERT_EQ(Run(s), VD_COMPARE_DONE);
    const vdSessionDetails& d = *s.Details();
    EXPECT_FALSE(d.m_bSame);
    EXPECT_FALSE(d.m_bCompareNothing);
    // One block for the changed second line and one for the added fourth.
    EXPECT_EQ(d.m_nNumBlocks, 2);
    // Line ends count: 4 + 4 + 6 = 14 bytes here, and 4 + 2 + 6 + 5 = 17 for the other file.
    EXPECT_EQ(d.m_i64NumBytes1, 14);
    EXPECT_EQ(d.m_i64NumBytes2, 17);
    EXPECT_TRUE(s.m_sCompareError.empty());
    EXPECT_FALSE(s.in_progress);
    EXPECT_FALSE(s.m_bCompareAborted);
    // The lists and tables are the controller's, and its view set-up ran on them.
    CTextModes& tm = *s.GetTextModes();
    ASSERT_NE(tm.GetResult12(), nullptr);
    EXPECT_NE(tm.GetResult12()->GetList(), nullptr);
    EXPECT_EQ(tm.GetDocument(1)->GetFilePath(), d.GetFileName(1));
    unsigned char table = 0;
    // Both ways must lead to the same table object, not to two tables with equal content.
    EXPECT_EQ(s.GetTextResultWrapper(), tm.GetMTW()->GetTextData(table, false, false));
    EXPECT_EQ(s.GetPairResult(false), tm.GetResult12());
    EXPECT_EQ(tm.m_LineCnt1, 4) << "3 lines and the empty one after the last terminator";
    EXPECT_FALSE(tm.m_bSame12);
    // The changed pair "two" / "2" got its intra-line ranges.
    EXPECT_EQ(tm.GetMTW()->HLTable(0).GetSize(), 1u);
    EXPECT_TRUE(s.Saw(vdxEVT_INIT_ALL));
    EXPECT_TRUE(s.Saw(vdxEVT_TEXT_REFRESH));
    // The whole sequence is compared, order included: abort is offered while the job runs, and
    // refresh replaces it once the result stands.
    EXPECT_EQ(s.GoStates(), (std::vector<int>{VD_GO_ABORT, VD_GO_REFRESH}));
}

TEST_F(CompareJob, ColumnRangesDecideTheCompareAndRangesThatResetAreUsedOnce)
{
    struct Case {
        const char* name;
        bool compareRanges; // columns 1-4 compared only; else columns 5-9 ignored
        bool resets;
        std::vector<bool> sameInTurn;
    };
    // The files differ only in "apple" against "APPLE", columns 5 to 9. Ignoring those columns or
    // comparing only 1 to 4 makes them the same; once a range has been reset, the next compare
    // sees the difference.
    const Case cases[] = {
        {"ignored columns stay on", false, false, {true, true, true}},
        {"ignored columns reset after use", false, true, {true, false, false}},
        {"compared columns reset after use", true, true, {true, false}},
    };
    for (const Case& c : cases) {
        HeadlessSession& s = Session(VD_MODE_TEXT);
        vdSessionDetails& d = *s.GetSessionDetails();
        d.SetFileName(1, File("a.txt", "id1 apple\nid2 pear\n"));
        d.SetFileName(2, File("b.txt", "id1 APPLE\nid2 pear\n"));
        stCompareIgnoreRanges& r = d.m_CompareIgnoreData;
        (c.compareRanges ? r.nC_From1 : r.nI_From1) = c.compareRanges ? 1 : 5;
        (c.compareRanges ? r.nC_To1 : r.nI_To1) = c.compareRanges ? 4 : 9;
        d.ReadTextCompIgnor();
        (c.compareRanges ? d.m_bResetCompareColumnRanges : d.m_bResetIgnoreColumnRanges) = c.resets;
        // The same session is run again without setting anything anew, since a reset can show only
        // from the second compare on.
        for (std::size_t i = 0; i < c.sameInTurn.size(); ++i) {
            ASSERT_EQ(Run(s), VD_COMPARE_DONE) << c.name;
            EXPECT_EQ(s.Details()->m_bSame, c.sameInTurn[i]) << c.name << ", compare " << i + 1;
        }
    }
}

TEST_F(CompareJob, IdenticalFilesAreTheSame)
{
    struct Case {
        const char* name;
        const char* text1;
        const char* text2;
        const wchar_t* beginsWith; // an ignore rule, or null
    };
    for (const Case& c : {Case{"same text", "same\n", "same\n", nullptr}, Case{"both empty", "", "", nullptr},
                          // The lines the rule ignores are gaps of the result, not differences.
                          Case{"equal but for ignored lines", "a\n// one\nc\n", "a\n// two\nc\n", L"//"}}) {
        HeadlessSession& s = Session(VD_MODE_TEXT);
        vdSessionDetails& d = *s.GetSessionDetails();
        if (c.beginsWith) {
            // The rule holds its prefix twice, wide and in UTF-8, and the length counts the UTF-8
            // bytes: 2 for "//", but more than the number of characters for a prefix outside
            // ASCII.
            stTxtIgnoreRule rule;
            rule.wsFrom = c.beginsWith;
            rule.sFrom = wxString(c.beginsWith).utf8_string();
            rule.iLengthFrom = static_cast<int>(rule.sFrom.size());
            d.m_stTMSIgnoreOptions.m_vsIgnoreBeginsWith.push_back(rule);
        }
        d.SetFileName(1, File("a.txt", c.text1));
        d.SetFileName(2, File("b.txt", c.text2));
        ASSERT_EQ(Run(s), VD_COMPARE_DONE) << c.name;
        EXPECT_TRUE(s.Details()->m_bSame) << c.name;
        EXPECT_FALSE(s.m_bCompareAborted) << c.name;
        const std::wstring summary = GetDiffInfoString(s, true);
        EXPECT_NE(summary.find(L"The files are identical"), std::wstring::npos) << c.name;
        // The verdict alone is not enough: the counts beside it must be zero as well, including
        // the case whose ignored lines differ.
        EXPECT_NE(summary.find(L"   0 Block(s) diff   0 : 0 Line(s) diff"), std::wstring::npos)
            << c.name << "\n" << wxString(summary).utf8_string();
    }
}

// Shared by two tests: one gets it from an engine's error code, the other from writes that really
// fail.
const wchar_t* const kDiskRefused = L"The temporary files of the comparison could not be written or read: the disk may "
                                   L"be full or the temporary folder not writable. The comparison was aborted.";

// Engines whose every line compare ends with one error code.
class FailingEngines : public vd::TextCompareEngines {
public:
    explicit FailingEngines(int code) : code_(code) {}
    // Leaves the job untouched and only returns the code, so whatever the compare then reports
    // follows from that code alone.
    int CompareTables(const vd::stLineCompareJob&) override { return code_; }

private:
    int code_;
};

TEST_F(CompareJob, AnEngineErrorEndsTheCompareWithItsMessageNeverAVerdict)
{
    struct Case {
        int code;
        int result;
        const wchar_t* error;
    };
    // An ordinary code is quoted in the message, negative or positive. Two have a meaning of their
    // own: 88 gives the out-of-memory result, and the disk failure keeps the general failed result
    // but has its own text.
    const Case cases[] = {
        {-1, VD_COMPARE_FAILED, L"The files could not be compared (error -1)."},
        {-39, VD_COMPARE_FAILED, L"The files could not be compared (error -39)."},
        {7, VD_COMPARE_FAILED, L"The files could not be compared (error 7)."},
        {88, VD_COMPARE_OUT_OF_MEMORY,
         L"Unfortunately, the files you're comparing exceed the available memory. The comparison will be aborted."},
        {vd::kEngineDiskFailure, VD_COMPARE_FAILED, kDiskRefused},
    };
    for (const int mode : {VD_MODE_TEXT, VD_MODE_TEXT_3WAY}) {
        for (const Case& c : cases) {
            HeadlessSession& s = Session(mode);
            vdSessionDetails& d = *s.GetSessionDetails();
            // The same text on every side: a run that went on as if compared would call them identical.
            for (int n = 1; n <= (mode == VD_MODE_TEXT_3WAY ? 3 : 2); ++n)
                d.SetFileName(n, File(("in" + std::to_string(n) + ".txt").c_str(), "same\n"));
            // The wrapper takes ownership of the engines. They are put in after the session is
            // made and before Run, which then uses them in place of the real ones.
            s.GetTextModes()->GetMTW()->SetEngines(std::make_unique<FailingEngines>(c.code));
            EXPECT_EQ(Run(s), c.result) << mode << " " << c.code;
            EXPECT_EQ(s.m_sCompareError, c.error) << mode << " " << c.code;
            EXPECT_TRUE(s.m_bCompareAborted) << mode << " " << c.code;
            EXPECT_FALSE(s.in_progress) << mode << " " << c.code;
            EXPECT_FALSE(s.Saw(vdxEVT_INIT_ALL)) << "no result is set up: " << mode << " " << c.code;
            EXPECT_FALSE(d.m_bSame) << "the record says the inputs match: " << mode << " " << c.code;
            const std::wstring summary = GetDiffInfoString(s, true);
            EXPECT_NE(summary.find(c.error), std::wstring::npos) << mode << " " << c.code;
            EXPECT_EQ(summary.find(L"identical"), std::wstring::npos) << mode << " " << c.code;
            const std::vector<int> states = s.GoStates();
            ASSERT_FALSE(states.empty()) << mode << " " << c.code;
            // Earlier states may vary, but the last must be ready, so the user can start another
            // compare after the failure.
            EXPECT_EQ(states.back(), VD_GO_READY) << mode << " " << c.code;
        }
    }
}

TEST_F(CompareJob, AnInputThatCannotBeReadIsAnErrorNeverIdentical)
{
    struct Case {
        const char* name;
        bool folder; // a folder where a file should be; otherwise a file that is not there
    };
    for (const Case& c : {Case{"missing", false}, Case{"folder", true}}) {
        HeadlessSession& s = Session(VD_MODE_TEXT);
        s.GetSessionDetails()->SetFileName(1, File("a.txt", "text\n"));
        // The folder variant does exist at its path, so a check for existence alone would not
        // catch it; the attempt to read has to fail.
        const auto second = home_.path() / (c.folder ? "dir" : "gone.txt");
        if (c.folder)
            std::filesystem::create_directory(second);
        s.GetSessionDetails()->SetFileName(2, second.wstring());
        EXPECT_EQ(Run(s), VD_COMPARE_FAILED) << c.name;
        EXPECT_EQ(s.m_sCompareError, L"Cannot load the file for comparison. It might be locked or unavailable.")
            << c.name;
        EXPECT_TRUE(s.m_bCompareAborted) << c.name;
        EXPECT_TRUE(s.Details()->m_bCannotOpen) << c.name;
        // This flag goes together with a false m_bSame: an unread input means nothing was
        // compared, not that nothing differed.
        EXPECT_TRUE(s.Details()->m_bCompareNothing) << c.name;
        EXPECT_FALSE(s.Details()->m_bSame) << c.name;
        EXPECT_FALSE(s.in_progress) << c.name;
        EXPECT_FALSE(s.Saw(vdxEVT_INIT_ALL)) << c.name;
        const std::vector<int> states = s.GoStates();
        ASSERT_FALSE(states.empty()) << c.name;
        EXPECT_EQ(states.back(), VD_GO_READY) << c.name;
    }
}

TEST_F(CompareJob, ALargeFileCompareTheDiskRefusesSaysSoAndGivesNoVerdict)
{
    // Too many lines for the memory figure below: the tables go to temporary files.
    std::string a, b;
    // The second file differs where i leaves 7 when divided by 100: 7, 107 and so on up to 1207.
    // That is 13 lines far apart from each other, hence the 13 blocks expected below.
    for (int i = 0; i < 1300; ++i) {
        a += "line " + std::to_string(i) + "\n";
        b += "line " + std::to_string(i % 100 == 7 ? -i : i) + "\n";
    }
    const std::wstring fileA = File("large1.txt", a);
    const std::wstring fileB = File("large2.txt", b);
    // A path below a regular file cannot be created as a folder, whatever rights the test runs
    // with.
    const auto notAFolder = home_.path() / "plain.txt";
    File("plain.txt", "a file, not a folder\n");
    struct Case {
        const char* name;
        bool noFolder;   // the temporary folder lies under a regular file
        bool fullDisk;   // writes beyond a few KiB fail as on a full disk
        int result;
        const wchar_t* error;
    };
    const Case cases[] = {
        {"disk fine", false, false, VD_COMPARE_DONE, L""},
        {"no temporary folder", true, false, VD_COMPARE_FAILED, L"Cannot create temporary files for the comparison."},
        {"full disk", false, true, VD_COMPARE_FAILED, kDiskRefused},
    };
    for (const Case& c : cases) {
        HeadlessSession& s = Session(VD_MODE_TEXT);
        vdSessionDetails& d = *s.GetSessionDetails();
        d.SetFileName(1, fileA);
        d.SetFileName(2, fileB);
        // Takes the place of the machine's memory in the choice of route, so a pair of a few
        // kilobytes is handled like one too large to hold.
        s.m_ui64DecisionMemory = 400000;
        if (c.noFolder)
            s.tempFolder = notAFolder / "tmp";
        int result = 0;
        {
            // The limit lives only in this block around Run. It is lifted before the checks, so
            // that it cannot affect anything the test itself writes.
            std::optional<vdtest::FileSizeLimit> full;
            if (c.fullDisk)
                full.emplace(4096);
            result = Run(s);
        }
        EXPECT_EQ(result, c.result) << c.name;
        EXPECT_EQ(s.m_sCompareError, c.error) << c.name;
        const std::wstring summary = GetDiffInfoString(s, true);
        if (c.result == VD_COMPARE_DONE) {
            EXPECT_TRUE(d.m_bTMLargeFile) << "the pair must take the large-file route";
            EXPECT_EQ(d.m_nNumBlocks, 13) << c.name;
            // The checks that follow are about a failure and would not hold for the row that
            // succeeds.
            continue;
        }
        EXPECT_TRUE(s.m_bCompareAborted) << c.name;
        EXPECT_FALSE(d.m_bCannotOpen) << "the inputs are fine: " << c.name;
        EXPECT_FALSE(s.Saw(vdxEVT_INIT_ALL)) << c.name;
        EXPECT_NE(summary.find(c.error), std::wstring::npos) << c.name;
        // Besides a false verdict, the summary must not blame a user's stop or an unreadable
        // input, since neither was the cause.
        for (const wchar_t* verdict : {L"identical", L"Line(s) match", L"interrupted", L"Cannot Open"})
            EXPECT_EQ(summary.find(verdict), std::wstring::npos) << c.name << ": " << wxString(verdict);
    }
}

TEST_F(CompareJob, AStopWhileTheLargeFileMapsAreBuiltEndsAtOnceLeavesNoFilesAndTheSessionComparesAgain)
{
    InstalledApp installed;
    HeadlessSession& s = Session(VD_MODE_TEXT);
    installed.app.SetActiveSession(&s); // progress is shown for the session on top
    vdSessionDetails& d = *s.GetSessionDetails();
    const std::filesystem::path folder = LargeFilePair(s);
    // Copies the path, so it can still be called after the session has been destroyed. The next
    // lambda holds a reference to the session and cannot.
    const auto files = [folder] { return FilesIn(folder); };
    // Lists the map-building steps in the order first seen. The text is cut at its first full
    // stop, so repeated progress reports of one step count once.
    const auto mapCaptions = [&s] {
        std::vector<std::wstring> seen;
        for (const std::wstring& text : s.statuses)
            if (text.rfind(L"Create additional maps", 0) == 0 &&
                std::find(seen.begin(), seen.end(), text.substr(0, text.find(L'.'))) == seen.end())
                seen.push_back(text.substr(0, text.find(L'.')));
        return seen;
    };
    // The user presses stop as the maps of the first file are begun.
    s.onStatus = [](HeadlessSession& session, const std::wstring& text) {
        if (text.rfind(L"Create additional maps for first file.", 0) == 0)
            session.StopCompare();
    };

    // A stop gives the general failed result; only the error text tells it from a real failure.
    EXPECT_EQ(Run(s), VD_COMPARE_FAILED);
    EXPECT_TRUE(d.m_bTMLargeFile) << "the pair must take the large-file route";
    EXPECT_EQ(s.m_sCompareError, L"Comparison interrupted");
    EXPECT_FALSE(d.m_bCannotOpen) << "a stop is no input that failed to load";
    EXPECT_FALSE(s.Saw(vdxEVT_INIT_ALL));
    EXPECT_FALSE(s.in_progress);
    EXPECT_EQ(mapCaptions(), std::vector<std::wstring>{L"Create additional maps for first file"})
        << "no further map is built after the stop";
    EXPECT_EQ(files(), 0) << "swap, map and working-copy files of the stopped compare";

    // The hook has to go first, or it would stop the second run at the same step.
    s.onStatus = nullptr;
    // Emptied so that the captions counted below belong to the second run alone, which must build
    // the maps of both files.
    s.statuses.clear();
    s.PrepareNewCompare();
    ASSERT_EQ(Run(s), VD_COMPARE_DONE);
    EXPECT_TRUE(s.m_sCompareError.empty()) << wxString(s.m_sCompareError);
    EXPECT_TRUE(d.m_bTMLargeFile);
    EXPECT_EQ(d.m_nNumBlocks, 20);
    EXPECT_EQ(mapCaptions().size(), 2u);
    EXPECT_GE(files(), 20) << "the tables of the shown result stay until the session closes";
    // The application must let go of its pointer before the session is destroyed on the next line.
    // From there on s refers to a dead object, and only the file count is used.
    installed.app.SetActiveSession(nullptr);
    session_.reset();
    EXPECT_EQ(files(), 0);
}

// The step at which the next allocation of a compare fails, and whether it has; the compare's own workers
// look at them, so they are shared.
std::mutex g_failLock;
// Only the start of a progress text is compared with it, so a caption that goes on with a file
// name or a figure still matches.
std::wstring g_failAt;
// Set at the first failure and not cleared until the next case, which makes the failure happen
// once per case.
bool g_failed = false;

// Throws from inside the progress report, as if an allocation had failed at that step. The flag is
// set before the throw, so later reports, such as those made while the compare is given up or by
// another worker, pass through. The lock guard releases the mutex as the exception leaves.
void FailAllocationAt(HeadlessSession&, const std::wstring& text)
{
    std::lock_guard<std::mutex> lock(g_failLock);
    if (!g_failed && text.rfind(g_failAt, 0) == 0) {
        g_failed = true;
        throw std::bad_alloc();
    }
}

TEST_F(CompareJob, MemoryRunningOutAnywhereGivesTheCompareUpWithTheNoticeLeavingNoFilesAndNoVerdict)
{
    const auto [a, b] = TwentyChanges();
    InstalledApp installed;
    vdtest::RecordingPrompt prompt;
    const std::wstring left = File("short1.txt", a), right = File("short2.txt", b);
    struct Case {
        const char* name;
        std::uint64_t memory; // 0: the machine's, which holds the pair in memory
        const wchar_t* step;  // the progress text at which an allocation fails
    };
    // The memory figure picks the route and the caption picks the moment, so the same failure is
    // tried in different stages and storage forms. A row depends on its caption matching the start
    // of the text the compare reports.
    const Case cases[] = {
        {"reading an input, in memory", 0, L"Converting file \""},
        {"reading an input, large-file", 2500000, L"Converting file \""},
        {"filling the line tables", 0, L"Fill line tables for files."},
        {"hashing, large-file", 2500000, L"Build hash table for left file."},
        {"hashing, file-backed", 1000000, L"Build hash table for right file."},
        {"building the maps, large-file", 2500000, L"Create additional maps for second file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessSession& s = Session(VD_MODE_TEXT);
        installed.app.SetActiveSession(&s); // progress is shown for the session on top
        vdSessionDetails& d = *s.GetSessionDetails();
        d.SetFileName(1, left);
        d.SetFileName(2, right);
        s.m_ui64DecisionMemory = c.memory;
        const std::filesystem::path folder = home_.path() / "short-temp";
        std::filesystem::create_directories(folder);
        s.tempFolder = folder;
        const auto files = [folder] {
            return std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator());
        };
        {
            // The block ends before Run on purpose: the hook takes the same mutex during the
            // compare, and holding it here would block the job forever.
            std::lock_guard<std::mutex> lock(g_failLock);
            g_failAt = c.step;
            g_failed = false;
        }
        s.onStatus = &FailAllocationAt;
        // The recorder lives across the cases, so it is emptied to make the count of one hold for
        // each case.
        prompt.messages.clear();

        EXPECT_EQ(Run(s), VD_COMPARE_OUT_OF_MEMORY);
        {
            std::lock_guard<std::mutex> lock(g_failLock);
            // Without this, a caption that no longer matches would let the compare run through
            // without any failure being tried.
            ASSERT_TRUE(g_failed) << "the compare never reached the step";
        }
        EXPECT_EQ(s.m_sCompareError, L"Unfortunately, the files you're comparing exceed the available memory. The "
                                     L"comparison will be aborted.");
        ASSERT_EQ(prompt.messages.size(), 1u) << "one notice";
        EXPECT_NE(prompt.messages[0].find(L"memory"), std::wstring::npos) << wxString(prompt.messages[0]);
        EXPECT_FALSE(s.Saw(vdxEVT_INIT_ALL)) << "no result is set up";
        EXPECT_TRUE(s.m_bCompareAborted);
        EXPECT_FALSE(s.in_progress);
        // This flag and the counter below must be back at rest although the exception left the job
        // midway.
        EXPECT_FALSE(s.m_bForbidStatusUpdate);
        EXPECT_EQ(s.m_bCriticalSection, 0);
        ASSERT_FALSE(s.GoStates().empty());
        EXPECT_EQ(s.GoStates().back(), VD_GO_READY);
        EXPECT_EQ(GetDiffInfoString(s, true).find(L"identical"), std::wstring::npos);
        EXPECT_EQ(files(), 0) << "the given-up compare's temporary files";

        // Memory enough again: the session compares as before.
        s.onStatus = nullptr;
        s.PrepareNewCompare();
        ASSERT_EQ(Run(s), VD_COMPARE_DONE) << wxString(s.m_sCompareError);
        EXPECT_TRUE(s.m_sCompareError.empty());
        EXPECT_EQ(d.m_nNumBlocks, 20);
        // Ties the route to the case: every row with a memory figure must have taken the
        // large-file way, and the rows with zero must not.
        EXPECT_EQ(d.m_bTMLargeFile != 0, c.memory != 0);
        installed.app.SetActiveSession(nullptr);
        session_.reset();
        // The folder is shared by the cases, so being empty here is also what the next case's
        // count starts from.
        EXPECT_EQ(files(), 0);
    }
}

TEST_F(CompareJob, AThreeWayCompareTooLargeForMemoryGivesTheRowsOfTheInMemoryCompare)
{
    // 1300 lines across three windows of the large-file tables; each outer file changes, drops and adds lines
    // of its own, and some lines change in both.
    const auto text = [](int file) {
        std::string t;
        for (int i = 1; i <= 1300; ++i) {
            if ((file == 1 && i % 89 == 0) || (file == 3 && i % 101 == 0))
                continue;
            if ((file == 1 && i % 151 == 0) || (file == 3 && i % 173 == 0))
                t += "added by " + std::to_string(file) + " before " + std::to_string(i) + "\n";
            t += "line " + std::to_string(i);
            if ((file == 1 && i % 37 == 0) || (file == 3 && i % 41 == 0) || (file != 2 && i % 300 == 0))
                t += " changed in " + std::to_string(file);
            t += "\n";
        }
        return t;
    };
    const std::wstring names[3] = {File("three1.txt", text(1)), File("three2.txt", text(2)),
                                   File("three3.txt", text(3))};
    std::string rows[2];
    int blocks[2] = {};
    for (int large = 0; large < 2; ++large) {
        HeadlessSession& s = Session(VD_MODE_TEXT_3WAY);
        vdSessionDetails& d = *s.GetSessionDetails();
        for (int n = 1; n <= 3; ++n)
            d.SetFileName(n, names[n - 1]);
        // The in-memory run decides by the machine's memory, which holds these files easily.
        s.m_ui64DecisionMemory = large ? 500000 : 0;
        ASSERT_EQ(Run(s), VD_COMPARE_DONE) << wxString(s.m_sCompareError);
        // Asserted, since two runs by the same route would agree without proving anything.
        ASSERT_EQ(d.m_bT3MLargeFile != 0, large == 1);
        ASSERT_EQ(s.GetTextModes()->GetMTW()->IsLargeFile(), large == 1);
        // Taken as text now, because the next pass asks for another session and the tables belong
        // to this one.
        rows[large] = vdtest::TableRows(*s.GetTextModes()->GetMTW(), {0, 1, 2, 3});
        blocks[large] = d.m_nNumBlocks;
    }
    // A lower bound that keeps the comparison meaningful: two results with no blocks would agree
    // as well.
    EXPECT_GT(blocks[0], 40);
    EXPECT_EQ(blocks[1], blocks[0]);
    // Line by line, so a failure names the first row that differs.
    std::istringstream memory(rows[0]), large(rows[1]);
    std::string a, b;
    int line = 0;
    while (std::getline(memory, a)) {
        ++line;
        ASSERT_TRUE(std::getline(large, b)) << "large-file rows end at line " << line;
        ASSERT_EQ(b, a) << "line " << line;
    }
    // The loop ends with the in-memory rows, so surplus rows on the large-file side have to be
    // looked for separately.
    EXPECT_FALSE(std::getline(large, b)) << "large-file rows go on: " << b;
    // Four tables were written out and each spans 1300 lines or more, so fewer than 5200 would
    // mean that rows are missing from both sides alike.
    EXPECT_GT(line, 4 * 1300);
}

TEST_F(CompareJob, ARenamedInputIsReadAgainAndAMissingOneNeverComparesTheOldFile)
{
    HeadlessSession& s = Session(VD_MODE_TEXT);
    vdSessionDetails& d = *s.GetSessionDetails();
    d.SetFileName(1, File("a.txt", "same\n"));
    d.SetFileName(2, File("b.txt", "same\n"));
    ASSERT_EQ(Run(s), VD_COMPARE_DONE);
    EXPECT_TRUE(d.m_bSame);

    d.SetFileName(2, File("c.txt", "other\n"));
    ASSERT_EQ(Run(s), VD_COMPARE_DONE);
    EXPECT_EQ(s.GetTextModes()->GetDocument(2)->GetFilePath(), d.GetFileName(2));
    EXPECT_FALSE(d.m_bSame);

    d.SetFileName(2, (home_.path() / "gone.txt").wstring());
    EXPECT_EQ(Run(s), VD_COMPARE_FAILED);
    // The controller must not keep the document of c.txt; a later step could otherwise compare
    // text that is no longer an input.
    EXPECT_EQ(s.GetTextModes()->GetDocument(2), nullptr);
    EXPECT_TRUE(d.m_bCannotOpen);
}

TEST_F(CompareJob, ThreeWayListOfInputsTwoAndThreeReadsInputTwoOnTheLeft)
{
    HeadlessSession& s = Session(VD_MODE_TEXT_3WAY);
    vdSessionDetails& d = *s.GetSessionDetails();
    d.SetFileName(1, File("1.txt", "a\nb\n"));
    d.SetFileName(2, File("2.txt", "a\nb\n"));
    d.SetFileName(3, File("3.txt", "a\nb\nc\n"));
    ASSERT_EQ(Run(s), VD_COMPARE_DONE);
    // Inputs 1 and 2 are equal, so their list is empty and the one block belongs to the second
    // pair.
    EXPECT_EQ(s.GetTextModes()->GetResult12()->GetList(), nullptr);
    const ChangeInfoInterface* block = s.GetTextModes()->GetResult23()->GetList();
    ASSERT_NE(block, nullptr);
    // Input 3 adds a line; seen from input 2 it is a line input 2 lacks: the engine's 'd' becomes 'a'.
    EXPECT_EQ(block->Chr(), 'a');
    EXPECT_EQ(block->From1(), 3);
    EXPECT_EQ(block->Next(), nullptr);
}

// The inputs are read into their working copies side by side, each on a worker of its own, and the compare
// goes on once every one of them has ended.
TEST_F(CompareJob, EachInputIsReadOnAWorkerOfItsOwn)
{
    HeadlessSession& s = Session(VD_MODE_TEXT_3WAY);
    vdSessionDetails& d = *s.GetSessionDetails();
    d.SetFileName(1, File("1.txt", "a\nb\n"));
    d.SetFileName(2, File("2.txt", "a\nB\n"));
    d.SetFileName(3, File("3.txt", "a\nb\nc\n"));
    ASSERT_EQ(Run(s), VD_COMPARE_DONE);
    std::set<std::thread::id> workers;
    // Each pane maps to the ids of the threads that read it; a single id means the input was not
    // handed from one worker to another.
    for (const auto& [pane, ids] : s.Readers()) {
        EXPECT_EQ(ids.size(), 1u) << "pane " << pane << " read by one worker";
        workers.insert(ids.begin(), ids.end());
    }
    // Threads alive at the same time have different ids, so three readers working side by side
    // leave three entries in the set.
    EXPECT_EQ(workers.size(), 3u) << "one worker per input";
    EXPECT_EQ(workers.count(std::this_thread::get_id()), 0u) << "none of them the job's own thread";
    EXPECT_NE(s.GetTextModes()->GetResult12()->GetList(), nullptr);
    EXPECT_NE(s.GetTextModes()->GetResult23()->GetList(), nullptr);
}

// One worker's block: what it says through the job's words, and a session being closed left as it is.
TEST_F(CompareJob, AConversionWorkerReportsThroughItsWordsAndLeavesAClosingSessionAlone)
{
    // No block and a block without a session are both accepted and count as success, with nothing
    // converted.
    EXPECT_EQ(ConvertThread(nullptr), 0);
    EXPECT_EQ(ConvertThread(new stConvertParams), 0); // no session: the block is freed

    struct Case {
        const char* name;
        bool closing;
        bool fileGone;
        int counter;
        bool converted;
    };
    const Case cases[] = {
        {"converts", false, false, 0, true},
        {"file gone since it was named", false, true, -1, false},
        {"session closing", true, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessSession& s = Session(VD_MODE_TEXT);
        const std::wstring path = File("in.txt", "one\ntwo\n");
        s.GetSessionDetails()->SetFileName(1, path);
        s.GetTextModes()->SetInputFile(1, path);
        CMainTextWrapper& mtw = *s.GetTextModes()->GetMTW();
        ASSERT_TRUE(mtw.CreateWrapper(0, 0));
        // Nonzero means that this table still waits for conversion. It must be so beforehand, or
        // the zero checked at the end would prove nothing.
        ASSERT_NE(mtw.GetConvertToUTF8(0, false), 0);
        if (c.fileGone)
            std::filesystem::remove(path);
        s.m_bSessionClosed = c.closing ? 1 : 0;

        std::atomic<int> status{kConvertRunning};
        // Neither 0 nor -1, so either value found afterwards was written by the worker.
        std::atomic<int> counter{99};
        // The call takes the block over and frees it, so p is not used afterwards; the outcome is
        // read through the two atomics, which outlive the call.
        auto* p = new stConvertParams;
        p->btFileNum = 1;
        p->btTables[0] = 0;
        p->nTables = 1;
        p->pnThreadsCounter = &counter;
        p->pnThreadStatus = &status;
        p->pSession = &s;
        p->pTextFile = s.GetTextModes()->GetDocument(1);
        EXPECT_EQ(ConvertThread(p), c.counter);
        // Done is reported for success, failure and a closing session alike. It says that the
        // worker has ended; the counter says whether it failed.
        EXPECT_EQ(status.load(), kConvertDone);
        EXPECT_EQ(counter.load(), c.counter);
        // A closing session gives counter 0 like a success, yet its table is still unconverted, so
        // only this check tells the two apart.
        EXPECT_EQ(mtw.GetConvertToUTF8(0, false) == 0, c.converted);
        s.m_bSessionClosed = 0;
    }
}

TEST_F(CompareJob, EntryChecks)
{
    EXPECT_EQ(compare(nullptr, true), VD_COMPARE_DONE);
    EXPECT_EQ(compare(new stCompareParams, true), VD_COMPARE_DONE); // no session: the block is freed

    HeadlessSession& idle = Session(VD_MODE_TEXT);
    auto* params = new stCompareParams;
    params->pSession = &idle;
    // The job is called directly on a session for which no compare was begun, and it refuses to
    // run.
    EXPECT_EQ(compare(params, true), VD_COMPARE_NOT_IN_PROGRESS);

    HeadlessSession& closed = Session(VD_MODE_TEXT);
    closed.m_bSessionClosed = 1;
    EXPECT_EQ(Run(closed), VD_COMPARE_DONE);
    // The result is the same as for a finished compare, so this flag is what shows that a closed
    // session was not compared.
    EXPECT_TRUE(closed.m_bCompareAborted);
}

TEST_F(CompareJob, WithoutUserInterfaceNoBusyStateIsPosted)
{
    HeadlessSession& s = Session(VD_MODE_TEXT);
    s.GetSessionDetails()->SetFileName(1, File("a.txt", "x\n"));
    s.GetSessionDetails()->SetFileName(2, File("b.txt", "y\n"));
    // With 2 as its second argument the run still completes, but the cursor, button and state
    // events that accompany a run with a user interface are left out.
    ASSERT_EQ(Run(s, 2), VD_COMPARE_DONE);
    EXPECT_FALSE(s.Saw(vdxEVT_CURSOR_STATE));
    EXPECT_FALSE(s.Saw(vdxEVT_ENABLE_BUT));
    EXPECT_TRUE(s.GoStates().empty());
}

TEST_F(CompareJob, StopOrCloseWhileTheJobWaitsForTheWindowEndsIt)
{
    struct Case {
        const char* name;
        // A plain function pointer, so the hooks below cannot capture and work only on the session
        // passed to them.
        void (*onInitAll)(HeadlessSession&);
    };
    const Case cases[] = {
        {"stop", [](HeadlessSession& s) { s.StopCompare(); }},
        {"close", [](HeadlessSession& s) { s.m_bSessionClosed = 1; }},
    };
    for (const Case& c : cases) {
        HeadlessSession& s = Session(VD_MODE_TEXT);
        s.GetSessionDetails()->SetFileName(1, File("a.txt", "x\n"));
        s.GetSessionDetails()->SetFileName(2, File("b.txt", "y\n"));
        s.onInitAll = c.onInitAll; // the window never answers; it stops or closes the session instead
        // Nobody answers the wait, so the job has to notice the stop or the closed mark by itself;
        // otherwise this call would not return.
        EXPECT_EQ(Run(s), VD_COMPARE_FAILED) << c.name;
        EXPECT_EQ(s.m_sCompareError, L"Comparison interrupted") << c.name;
        EXPECT_FALSE(s.in_progress) << c.name;
    }
}

TEST_F(CompareJob, WorkerRunsTheJobAndReportsItsEnd)
{
    HeadlessSession& s = Session(VD_MODE_TEXT);
    s.GetSessionDetails()->SetFileName(1, File("a.txt", "x\n"));
    s.GetSessionDetails()->SetFileName(2, File("b.txt", "y\n"));
    ASSERT_TRUE(s.StartCompare());
    EXPECT_FALSE(s.StartCompare()); // one compare at a time
    // The result may be read only after the join; before that the worker could still be writing
    // it.
    s.JoinCompareThread();
    EXPECT_TRUE(s.completed);
    EXPECT_FALSE(s.Details()->m_bSame);
    EXPECT_FALSE(s.IsCompareRunning());
}

TEST_F(CompareJob, ClosingDuringACompareEndsTheWorker)
{
    HeadlessSession& s = Session(VD_MODE_TEXT);
    s.GetSessionDetails()->SetFileName(1, File("a.txt", "x\n"));
    s.GetSessionDetails()->SetFileName(2, File("b.txt", "y\n"));
    s.onInitAll = [](HeadlessSession&) {}; // the window is gone and never answers
    ASSERT_TRUE(s.StartCompare());
    // Gives the worker time to get under way before the close. The checks below do not depend on
    // how far it has come.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // What the window does when it closes: mark the session, stop it, wait for its worker.
    s.m_bSessionClosed = 1;
    s.StopCompare();
    // Joined before the session is destroyed at the end of the test, as the worker uses the
    // session until it returns.
    s.JoinCompareThread();
    EXPECT_FALSE(s.IsCompareRunning());
    EXPECT_TRUE(s.completed); // the worker ended and reported
    EXPECT_TRUE(s.m_bCompareAborted);
    session_.reset();
}

} // namespace
