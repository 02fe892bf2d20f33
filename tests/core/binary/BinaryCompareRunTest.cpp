// A binary run on its worker against a plain frame: what is opened, shown and compared, the question before a
// long smart compare and its answers, files that must be read windowed, and files that cannot be read.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "binary/BinaryCompareRun.h"
#include "binary/HeadlessBinaryCompare.h"
#include "foundation/paths/NativePath.h"
#include "engines/BinaryFile.h"
#include "foundation/compare/CompareMode.h"
#include "model/Result.h"
#include "session/SessionDetails.h"
#include "session/SessionFrameLink.h"
#include "support/GoldenFile.h"
#include "support/StubSession.h"
#include "support/TempDir.h"

namespace {

// Plays both roles a run needs, the session's link and the run's frame, and writes down each call
// so that tests can check order and number. The session is declared before the record, result and
// comparator because members are built in declaration order and those three are given its address.
class Frame : public vdSessionFrameLink, public vdBinaryRunFrame {
public:
    explicit Frame(int mode)
        : session(mode), record(mode, this), result(&session),
          comparator(&session, vd::LineCompareOptionsOf(&session), false)
    {
    }

    vdSessionDetails* GetSessionDetails() override { return &record; }
    bool IsInProgress() const override { return false; }

    stBinaryRunState& RunState() override { return state; }
    void SendSetGoStateMessage(int s) override { goStates.push_back(s); }
    // Every fetch fails, so a remote name can never become a local file in this frame.
    bool FetchRemote(int, const std::wstring&, std::wstring&, std::wstring&) override { return false; }
    void ShowFileName(int pane, const std::wstring& path) override
    {
        shown.push_back(std::to_wstring(pane) + L" " + path);
    }
    // Stands in for the dialog. The hook runs before the answer is stored, so a test can change
    // the files while the question is open. An answer of 1 is yes and 2 is no; with "do not ask
    // again" the confirm state becomes 0 for a remembered yes or 2 for a remembered no, while 1
    // means ask.
    void AskSmartCompare() override
    {
        ++asked;
        if (whileAsked)
            whileAsked();
        state.m_nBMSDlgReturnValue = answer;
        if (doNotAskAgain)
            state.m_iShowBMSConfirm = answer == 2 ? 2 : 0;
    }
    void SetPaneFileName(int pane, const std::wstring&) override { named.push_back(pane); }
    void EnableAddressBars() override { ++barsEnabled; }
    void ResetLoadingSession() override { ++loadingResets; }

    // Each call makes a new run, but state, files and record belong to the frame, so a second call
    // meets what the first one left, such as the large file flag. The outcome is copied because
    // the run object ends with this method.
    int Run(bool loadOnly = false)
    {
        vdBinaryCompareRun run(&session, this, &record, files, &comparator, &result);
        const int answered = run.Run(loadOnly);
        outcome = run.Outcome();
        return answered;
    }
    // The difference blocks as "kind first-side-range second-side-range", one a line.
    std::string BlockLines()
    {
        // The list ends at a null pointer or at a node whose kind is zero, so a closing node is
        // not printed as a block. Blocks() stops by the same rule, and the two must stay in step.
        std::string lines;
        for (ChangeInfoInterface* p = result.GetList(); p && p->Chr(); p = p->Next())
            lines += std::string(1, p->Chr()) + " " + std::to_string(p->From0()) + "-" + std::to_string(p->To0()) +
                     " " + std::to_string(p->From1()) + "-" + std::to_string(p->To1()) + "\n";
        return lines;
    }
    std::size_t Blocks()
    {
        std::size_t n = 0;
        for (ChangeInfoInterface* p = result.GetList(); p && p->Chr(); p = p->Next())
            ++n;
        return n;
    }

    StubSession session;
    vdSessionDetails record;
    CResult result;
    CBinaryComparator comparator;
    stBinaryRunState state;
    stBinaryRunFiles files;
    stBinaryCompareOutcome outcome;
    std::vector<int> goStates, named;
    std::vector<std::wstring> shown;
    int asked = 0, answer = 1, barsEnabled = 0, loadingResets = 0;
    bool doNotAskAgain = false;
    std::function<void()> whileAsked;
};

// Creates an empty file and then stretches it. The new bytes read as zeros, and on file systems
// with sparse files they take almost no disk space.
std::wstring Sparse(const vdtest::TempDir& dir, const std::string& name, std::uint64_t size)
{
    const auto path = dir / name;
    std::ofstream(path).close();
    std::filesystem::resize_file(path, size);
    return path.wstring();
}

} // namespace

TEST(BinaryCompareRun, BothFilesAreOpenedShownAndCompared)
{
    vdtest::TempDir dir;
    // The contents differ only at offset 3, d against X, so both modes must report exactly one
    // block.
    const std::wstring one = dir.write("one.bin", "abcdefgh").wstring(), two = dir.write("two.bin", "abcXefgh").wstring();
    for (const int mode : {VD_MODE_BINARY_FAST, VD_MODE_BINARY_SMART}) {
        Frame frame(mode);
        frame.record.SetFileName(1, one);
        frame.record.SetFileName(2, two);
        EXPECT_EQ(frame.Run(), 1) << mode;
        EXPECT_EQ(frame.shown, (std::vector<std::wstring>{L"1 " + one, L"2 " + two}));
        EXPECT_EQ(frame.named, (std::vector<int>{1, 2}));
        // The order is part of the check: 8 comes at the start of the run and 4 at its successful
        // end, with nothing between them.
        EXPECT_EQ(frame.goStates, (std::vector<int>{8, 4}));
        EXPECT_TRUE(frame.outcome.compared);
        EXPECT_FALSE(frame.outcome.same);
        EXPECT_EQ(frame.Blocks(), 1u) << mode;
        EXPECT_TRUE(frame.state.m_bFirstCompareDone);
        EXPECT_EQ(frame.asked, 0);
    }
}

// An empty file beside one with bytes, as a side git names the null device for, each named beyond ASCII: both are
// opened and compared, in either mode.
TEST(BinaryCompareRun, AnEmptyFileAndNamesBeyondAsciiAreCompared)
{
    vdtest::TempDir dir;
    // Reads the path's bytes as UTF-8 whatever the locale is, so the accented letters reach the
    // slot as single wide characters.
    auto wide = [](const std::filesystem::path& p) { return wxString::FromUTF8(p.string()).ToStdWstring(); };
    const std::wstring empty = wide(dir.write("vide \xc3\xa9.bin", "")), full = wide(dir.write("\xc3\xa9t\xc3\xa9.bin", "\x89PNG"));
    for (const int mode : {VD_MODE_BINARY_FAST, VD_MODE_BINARY_SMART}) {
        Frame frame(mode);
        frame.record.SetFileName(1, empty);
        frame.record.SetFileName(2, full);
        ASSERT_EQ(frame.Run(), 1) << mode;
        EXPECT_EQ(frame.named, (std::vector<int>{1, 2})) << mode;
        EXPECT_TRUE(frame.outcome.compared) << mode;
        EXPECT_FALSE(frame.outcome.same) << mode;
        // No bytes make no row, while the four bytes of the other file make one: a partly filled
        // row counts as a full one.
        EXPECT_EQ(frame.outcome.rows1, 0) << mode;
        EXPECT_EQ(frame.outcome.rows2, 1) << mode;
    }
}

TEST(BinaryCompareRun, OnePaneIsShownWithoutACompareAndNoFileEndsTheRun)
{
    vdtest::TempDir dir;
    const std::wstring one = dir.write("one.bin", "abcdefgh").wstring();
    {
        Frame frame(VD_MODE_BINARY_SMART);
        frame.record.SetFileName(1, one);
        // A single file counts as a successful run although nothing was compared; compareNothing
        // is what tells this from a run that found no differences.
        EXPECT_EQ(frame.Run(), 1);
        EXPECT_EQ(frame.shown, std::vector<std::wstring>{L"1 " + one});
        EXPECT_TRUE(frame.outcome.compareNothing);
        EXPECT_EQ(frame.Blocks(), 0u);
        // Code that goes through both files can rely on an object in each place, but has to ask
        // is_mapped() before it reads bytes from one.
        ASSERT_TRUE(frame.files.file[1]) << "an empty slot gets a placeholder";
        EXPECT_FALSE(frame.files.file[1]->is_mapped());
    }
    {
        // Names whose files went away since the refresh: nothing is opened or compared.
        Frame frame(VD_MODE_BINARY_FAST);
        frame.record.SetFileName(1, (dir / "gone1").wstring());
        frame.record.SetFileName(2, (dir / "gone2").wstring());
        EXPECT_EQ(frame.Run(), 0);
        EXPECT_TRUE(frame.shown.empty());
        // The run stops after its opening state 8 and sends no closing one. The loading session is
        // reset instead, and m_bFirstCompareDone stays false, so the next run still counts as the
        // first.
        EXPECT_EQ(frame.goStates, std::vector<int>{8});
        EXPECT_EQ(frame.loadingResets, 1);
        EXPECT_FALSE(frame.state.m_bFirstCompareDone);
    }
}

TEST(BinaryCompareRun, ALongSmartCompareAsksFirstAndFollowsTheAnswer)
{
    vdtest::TempDir dir;
    const std::wstring small = dir.write("small.bin", std::string(10, 's')).wstring();
    // 87041 is one byte above the largest size that is compared without asking, and the medium
    // file below sits exactly on that limit.
    const std::wstring large = dir.write("large.bin", std::string(87041, 'l')).wstring();
    const std::wstring medium = dir.write("medium.bin", std::string(87040, 'm')).wstring();
    struct Case {
        const char* name;
        std::wstring second;
        int showBits;
        int answer;
        bool doNotAskAgain;
        bool loadOnly;
        int asked;
        int result;
        // The state expected after the run. It changes only when the answer came with "do not ask
        // again": 1 becomes 2 for the remembered no, and a plain yes or no leaves it at 1.
        int showBitsAfter;
    } const cases[] = {
        {"yes", large, 1, 1, false, false, 1, 1, 1},
        {"no", large, 1, 2, false, false, 1, 0, 1},
        {"no, do not ask again", large, 1, 2, true, false, 1, 0, 2},
        {"remembered no", large, 2, 1, false, false, 0, 0, 2},
        {"yes remembered", large, 0, 2, false, false, 0, 1, 0},
        {"medium is not asked", medium, 1, 2, false, false, 0, 1, 1},
        {"loading alone is not asked", large, 1, 2, false, true, 0, 1, 1},
    };
    // Where no question is expected, the prepared answer is the opposite of the expected result.
    // The remembered no has a yes waiting and the remembered yes a no, so a run that asked after
    // all would fail on its result as well as on the count.
    for (const Case& c : cases) {
        Frame frame(VD_MODE_BINARY_SMART);
        frame.state.m_iShowBMSConfirm = c.showBits;
        frame.answer = c.answer;
        frame.doNotAskAgain = c.doNotAskAgain;
        frame.record.SetFileName(1, small);
        frame.record.SetFileName(2, c.second);
        EXPECT_EQ(frame.Run(c.loadOnly), c.result) << c.name;
        EXPECT_EQ(frame.asked, c.asked) << c.name;
        EXPECT_EQ(frame.state.m_iShowBMSConfirm, c.showBitsAfter) << c.name;
        // A refused compare still has to finish in order: marked completed, abort state back at 0,
        // address bars enabled once and 2 as the last go state. Otherwise the session would look
        // as if it were still running.
        if (c.result == 0) {
            EXPECT_EQ(frame.goStates.back(), 2) << c.name;
            EXPECT_TRUE(frame.state.m_bComparisonCompleted) << c.name;
            EXPECT_EQ(frame.state.m_bSessionAbortState, 0) << c.name;
            EXPECT_EQ(frame.barsEnabled, 1) << c.name;
            EXPECT_FALSE(frame.state.m_bFirstCompareDone) << c.name;
        } else {
            EXPECT_EQ(frame.goStates.back(), 4) << c.name;
        }
    }
}

TEST(BinaryCompareRun, OnceOneFileIsReadWindowedBothAreAndFastRunsKeepIt)
{
    vdtest::TempDir dir;
    const std::wstring small = dir.write("small.bin", "0123456789").wstring();
    // 300 MiB is more than a fast run maps in one piece, so this file forces windowed reading.
    const std::wstring big = Sparse(dir, "big.bin", 300ull << 20);
    Frame frame(VD_MODE_BINARY_FAST);
    frame.record.SetFileName(1, small);
    frame.record.SetFileName(2, big);
    ASSERT_EQ(frame.Run(), 1);
    EXPECT_EQ(frame.state.m_bBMFLargeFile, 1);
    // One windowed file switches its partner over too, even one of ten bytes, so the compare never
    // has a whole file on one side and a windowed one on the other.
    EXPECT_FALSE(frame.files.file[0]->IsEntirelyMapped()) << "the small file follows the big one";
    EXPECT_FALSE(frame.files.file[1]->IsEntirelyMapped());
    EXPECT_TRUE(frame.outcome.compared);
    EXPECT_EQ(frame.outcome.rows1, 1);
    // 300 * 1048576 / 16 gives 19660800 rows, with no remainder; the ten bytes of the small file
    // round up to one row.
    EXPECT_EQ(frame.outcome.rows2, (300ll << 20) / 16);
    // The next fast run opens both windowed at once, even a pair that would fit whole.
    frame.record.SetFileName(2, small);
    // Slot 1 still holds the small file, so both sides now name the same ten bytes. The large file
    // flag left by the first run is the only reason for windows here.
    ASSERT_EQ(frame.Run(), 1);
    EXPECT_FALSE(frame.files.file[0]->IsEntirelyMapped());
    EXPECT_FALSE(frame.files.file[1]->IsEntirelyMapped());
    EXPECT_TRUE(frame.outcome.same);

    // A smart run starts whole again.
    Frame smart(VD_MODE_BINARY_SMART);
    // The flag is set by hand as if a fast run had left it. The smart run must clear it before
    // opening, or its files would be read in windows.
    smart.state.m_bBMFLargeFile = 1;
    smart.record.SetFileName(1, small);
    smart.record.SetFileName(2, small);
    ASSERT_EQ(smart.Run(), 1);
    EXPECT_EQ(smart.state.m_bBMFLargeFile, 0);
    EXPECT_TRUE(smart.files.file[0]->IsEntirelyMapped());
}

TEST(BinaryCompareRun, AFileThatCannotBeReadEndsTheRunAsFailed)
{
    vdtest::TempDir dir;
    const std::wstring one = dir.write("one.bin", "abc").wstring();
    std::wstring unreadable;
    // Permission bits do not stop root from reading, so the locked file only serves for other
    // users. Root needs a file that fails for another reason, and the test is skipped where there
    // is none.
    if (::geteuid() != 0) {
        unreadable = dir.write("locked.bin", "abc").wstring();
        ::chmod(std::filesystem::path(unreadable).c_str(), 0);
    } else if (std::filesystem::is_regular_file("/sys/kernel/profiling")) {
        unreadable = L"/sys/kernel/profiling"; // a file the kernel serves but will not map
    } else {
        GTEST_SKIP() << "no file here that its owner cannot read";
    }
    Frame frame(VD_MODE_BINARY_FAST);
    frame.record.SetFileName(1, one);
    frame.record.SetFileName(2, unreadable);
    EXPECT_EQ(frame.Run(), 0);
    // A failed open is marked in m_bBinSessionAborted, while m_bSessionAbortState goes back to 0.
    // The rest of the ending matches a refused question: completed, bars enabled once, last go
    // state 2.
    EXPECT_TRUE(frame.state.m_bBinSessionAborted);
    EXPECT_TRUE(frame.state.m_bComparisonCompleted);
    EXPECT_EQ(frame.state.m_bSessionAbortState, 0);
    EXPECT_EQ(frame.barsEnabled, 1);
    EXPECT_EQ(frame.goStates.back(), 2);
    EXPECT_FALSE(frame.state.m_bFirstCompareDone);
}

// A run the user stopped is no file that could not be opened, whichever way its comparer gave up; a comparer
// that gave up by itself failed on its files.
TEST(BinaryCompareRun, AStoppedRunIsToldApartFromAFailedOne)
{
    // Calls StoreBinaryRun directly with made-up outcomes, so no file or timing is involved.
    // cannotOpen holds only when nothing was compared and no stop was pressed; compareNothing
    // follows from the missing compare alone.
    struct Row {
        const char* name;
        bool stopPressed, compared;
        const wchar_t* error;
        bool cannotOpen, compareNothing;
    } rows[] = {
        {"stopped while the comparer ran", true, false, L"", false, true},
        {"stopped as the comparer finished", true, true, L"", false, false},
        {"the comparer gave up", false, false, L"", true, true},
        {"the comparer said why", false, false, L"Out of memory", true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Frame frame(VD_MODE_BINARY_SMART);
        // This flag is the only sign of the user's stop, since outcome.aborted is also set when
        // the comparer gives up by itself.
        frame.record.m_bSessionProgressAborted = row.stopPressed;
        stBinaryCompareOutcome outcome;
        outcome.compared = row.compared;
        outcome.aborted = !row.compared;
        outcome.error = row.error;
        outcome.rows1 = outcome.rows2 = 10;
        StoreBinaryRun(frame.record, frame.files, outcome, false, true);
        EXPECT_EQ(frame.record.m_bCannotOpen, row.cannotOpen);
        EXPECT_EQ(frame.record.m_bCompareNothing, row.compareNothing);
        // The flag ends up true in the last two rows as well, where it began false. The store
        // therefore has to read it as the user's stop before setting it, or a failed run would
        // pass for a stopped one.
        EXPECT_TRUE(frame.record.m_bSessionProgressAborted);
    }
}

// A windowless run starts clear of a Stop left from an earlier run: a file it cannot open is told so.
TEST(BinaryCompareRun, AWindowlessRunIsNotStoppedByAnEarlierStop)
{
    vdtest::TempDir dir;
    const std::wstring one = dir.write("one.bin", "abc").wstring();
    const std::wstring remote = L"sftp://127.0.0.1/gone.bin"; // fetched only by sessions in a window
    Frame frame(VD_MODE_BINARY_FAST);
    frame.record.SetFileName(1, one);
    frame.record.SetFileName(2, remote);
    // The leftover stop. If the run did not clear it, the failed open would be stored as a stop
    // and m_bCannotOpen would stay false, as the table of the test before shows.
    frame.record.m_bSessionProgressAborted = true;
    const stBinaryCompareOutcome outcome = CompareBinaryHere(&frame.session, frame.record);
    EXPECT_EQ(outcome.unopened, remote);
    EXPECT_FALSE(outcome.compared);
    EXPECT_TRUE(frame.record.m_bCannotOpen);
}

TEST(BinaryCompareRun, TheRefreshNamesWhatToLoadAndWhatIsMissing)
{
    vdtest::TempDir dir;
    const std::wstring one = dir.write("one.bin", "1").wstring();
    const std::wstring gone1 = (dir / "gone1").wstring(), gone2 = (dir / "gone2").wstring();
    // -1 asks for both panes, otherwise the number is the pane that has a name. Two empty names
    // also give 2, so that answer alone does not prove that pane 2 is filled.
    EXPECT_EQ(BinaryPanesToLoad(one, one), -1);
    EXPECT_EQ(BinaryPanesToLoad(one, L""), 1);
    EXPECT_EQ(BinaryPanesToLoad(L"", one), 2);
    EXPECT_EQ(BinaryPanesToLoad(L"", L""), 2);
    using Names = std::vector<std::wstring>;
    EXPECT_EQ(BinaryMissingNames(one, gone2), Names{gone2});
    EXPECT_EQ(BinaryMissingNames(gone1, gone2), (Names{gone1, gone2}));
    // An empty name is an unused slot, not a missing file, and is left out of the list.
    EXPECT_EQ(BinaryMissingNames(L"", one), Names{});
    EXPECT_EQ(BinaryMissingNames(L"sftp://host/data.bin", L""), Names{}) << "a remote name counts as present";
    // Names beyond ASCII are judged as any other, the missing one named, never an error.
    auto wide = [](const std::filesystem::path& p) { return wxString::FromUTF8(p.string()).ToStdWstring(); };
    const std::wstring accented = wide(dir.write("caf\xc3\xa9.bin", "1"));
    const std::wstring goneAccented = wide(dir / "\xc3\xa9t\xc3\xa9.bin");
    // Makes sure the name really holds one wide accented letter; had the conversion failed, the
    // checks after it would prove nothing about such names.
    ASSERT_NE(accented.find(L"caf\u00e9"), std::wstring::npos);
    EXPECT_EQ(BinaryMissingNames(accented, goneAccented), Names{goneAccented});
    EXPECT_FALSE(korta_util::IsRegularFileAt(dir.path().wstring())) << "a folder is no file";
    // The sizes are judged one by one and not as a sum: 87040 and 10 add up to more than 87040 and
    // are still Medium, and twice 76800 is still Small. A single byte more on one side makes the
    // pair Large.
    EXPECT_EQ(BinaryRunSizeClass(87041, 10), BinaryRunClass::Large);
    EXPECT_EQ(BinaryRunSizeClass(87040, 10), BinaryRunClass::Medium);
    EXPECT_EQ(BinaryRunSizeClass(76800, 76800), BinaryRunClass::Small);
}

TEST(BinaryCompareRun, AFileCutWhileTheQuestionIsAskedIsNotCompared)
{
    vdtest::TempDir dir;
    const std::wstring small = dir.write("small.bin", "0123456789").wstring();
    const std::wstring large = dir.write("large.bin", std::string(200000, 'l')).wstring();
    Frame frame(VD_MODE_BINARY_SMART);
    frame.record.SetFileName(1, small);
    frame.record.SetFileName(2, large);
    // The file shrinks from 200000 to 100 bytes after it was opened and measured. The default
    // answer is yes, so the run would go on with the old size and read past the new end; it has to
    // check the size again after the question and end as failed.
    frame.whileAsked = [&] { std::filesystem::resize_file(std::filesystem::path(large), 100); };
    EXPECT_EQ(frame.Run(), 0);
    EXPECT_EQ(frame.asked, 1);
    EXPECT_TRUE(frame.state.m_bBinSessionAborted);
    EXPECT_EQ(frame.goStates.back(), 2);
    EXPECT_FALSE(frame.state.m_bFirstCompareDone);
}

// Each case in tests/golden/binary/<case>/ (first.bin, second.bin): the difference blocks of the fast and of the
// smart compare equal the reviewed fast.txt and smart.txt beside them.
TEST(BinaryCompareRun, EachGoldenCasesBlocksEqualTheReviewedBlocks)
{
    const std::vector<std::filesystem::path> cases = vdtest::GoldenCases("binary");
    // Without this check an empty or misplaced folder would let the test pass with no case run.
    ASSERT_FALSE(cases.empty());
    for (const std::filesystem::path& dir : cases) {
        SCOPED_TRACE(dir.filename().string());
        for (const auto& [mode, expected] : {std::pair{VD_MODE_BINARY_FAST, "fast.txt"},
                                             std::pair{VD_MODE_BINARY_SMART, "smart.txt"}}) {
            // Each mode gets its own frame, so blocks from the fast run cannot end up in the smart
            // run's text.
            Frame frame(mode);
            frame.record.SetFileName(1, (dir / "first.bin").wstring());
            frame.record.SetFileName(2, (dir / "second.bin").wstring());
            ASSERT_EQ(frame.Run(), 1) << expected;
            EXPECT_TRUE(frame.outcome.compared) << expected;
            vdtest::ExpectGolden(dir / expected, frame.BlockLines());
        }
    }
}
