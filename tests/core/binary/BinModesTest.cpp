// The binary mode controller against a plain session frame: loading paths into panes and the record, swapping,
// the Git review, whether next and previous difference are enabled, and find moving the hex view.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "binary/BinModes.h"
#include "foundation/compare/CompareMode.h"
#include "support/BinarySessionFake.h"
#include "support/RecordingPrompt.h"
#include "support/TempDir.h"

namespace {

using Frame = vdtest::BinaryFrame;
using Combo = vdtest::Combo;

} // namespace

// Each row gets a fresh frame, so no history or refresh carries over. A compare starts once the
// load leaves both slots filled, unless the frame's manual flag or the call's disableAuto holds it
// back. The last two rows differ from the third by one of these flags each, and either one turns
// kLoadedAndCompared into a plain kLoaded with no refresh.
TEST(BinModes, LoadingAPathFillsThePaneAndComparesOnceBothAreSet)
{
    vdtest::TempDir dir;
    const std::wstring one = dir.write("one.bin", "1111").wstring(), two = dir.write("two.bin", "2222").wstring();
    struct Case {
        const char* name;
        bool manual, loadFirst, disableAuto, firstSetBefore;
        int pane;
        int result;
        // The number is the pane to refresh, -1 standing for both, and the word is what is asked
        // of it.
        const wchar_t* refresh; // null: none
    } const cases[] = {
        {"pane 1 alone", false, false, false, false, 1, CBinModes::kLoaded, nullptr},
        {"pane 1 alone, shown at once", false, true, false, false, 1, CBinModes::kLoaded, L"1 load"},
        {"pane 2 after pane 1", false, false, false, true, 2, CBinModes::kLoadedAndCompared, L"-1 compare"},
        {"on request only", true, false, false, true, 2, CBinModes::kLoaded, nullptr},
        {"automatic compare off", false, false, true, true, 2, CBinModes::kLoaded, nullptr},
    };
    for (const Case& c : cases) {
        Frame frame(VD_MODE_BINARY_FAST);
        frame.manual = c.manual;
        frame.loadFirst = c.loadFirst;
        CBinModes modes(&frame, 0);
        // The slot is written straight into the record and not through LoadFileName, so the counts
        // checked below belong to the one load under test.
        if (c.firstSetBefore)
            frame.record.SetFileName(1, one);
        const std::wstring path = c.pane == 1 ? one : two;
        EXPECT_EQ(modes.LoadFileName(path, c.pane, false, true, c.disableAuto), c.result) << c.name;
        Combo& combo = c.pane == 1 ? frame.combo1 : frame.combo2;
        EXPECT_EQ(combo.text, path) << c.name;
        ASSERT_FALSE(combo.history.empty()) << c.name;
        EXPECT_EQ(combo.history.front(), path) << c.name;
        EXPECT_EQ(frame.record.GetFileName(c.pane), path) << c.name;
        EXPECT_TRUE(frame.record.IsFileNameSet(c.pane)) << c.name;
        // Comparing the whole vector also catches a second refresh, which a look at the last entry
        // would let pass.
        EXPECT_EQ(frame.refreshes, c.refresh ? std::vector<std::wstring>{c.refresh} : std::vector<std::wstring>{})
            << c.name;
        EXPECT_EQ(frame.dropHereRemoved, std::vector<int>{c.pane}) << c.name;
        EXPECT_EQ(frame.goState, 4) << c.name;
        EXPECT_EQ(frame.captions, 1) << c.name;
    }
}

// The alias changes what the combo shows and nothing else. The slot has to keep the real path,
// because the alias text names no file that could be opened.
TEST(BinModes, AnAliasIsShownWhileTheSlotKeepsThePath)
{
    vdtest::TempDir dir;
    const std::wstring one = dir.write("one.bin", "1").wstring();
    Frame frame(VD_MODE_BINARY_SMART);
    frame.record.SetAlias(1, L"firmware, release 3");
    CBinModes modes(&frame, 1);
    EXPECT_EQ(modes.LoadFileName(one, 1, false, true, false), CBinModes::kLoaded);
    EXPECT_EQ(frame.combo1.text, L"firmware, release 3");
    EXPECT_EQ(frame.record.GetFileName(1), one);
}

// All three refusals end in go state 2 with slot 1 unchanged, but only the name whose file is gone
// leads to a question about dropping it. That one costs two history writes; the %EMPTY_FILE% text
// and the pane number 3 cost none.
TEST(BinModes, PathsThatCannotBeLoadedLeaveTheSlotAndSayWhy)
{
    vdtest::TempDir dir;
    const std::wstring kept = dir.write("kept.bin", "k").wstring();
    const std::wstring missing = (dir / "missing.bin").wstring();
    struct Case {
        std::wstring path;
        int pane;
        bool asksToDropIt;
    } const cases[] = {
        {missing, 1, true},
        {L"%EMPTY_FILE%", 1, false},
        {kept, 3, false},
    };
    for (const Case& c : cases) {
        Frame frame(VD_MODE_BINARY_FAST);
        // Slot 1 starts filled so that a refusal which cleared or overwrote it would show.
        frame.record.SetFileName(1, kept);
        CBinModes modes(&frame, 0);
        EXPECT_EQ(modes.LoadFileName(c.path, c.pane, false, true, false), CBinModes::kNotLoaded) << c.path;
        EXPECT_EQ(frame.goState, 2) << c.path;
        EXPECT_EQ(frame.record.GetFileName(1), kept) << c.path;
        EXPECT_TRUE(frame.refreshes.empty()) << c.path;
        EXPECT_EQ(frame.cannotOpen.size(), c.asksToDropIt ? 1u : 0u) << c.path;
        EXPECT_EQ(frame.historyWrites, c.asksToDropIt ? 2 : 0) << c.path;
    }
    // A path a Git review names may not exist yet: it is loaded all the same.
    Frame frame(VD_MODE_BINARY_FAST);
    CBinModes modes(&frame, 0);
    // The name is the one refused in the first row above, now with the third argument true. Slot 1
    // is empty and disableAuto is set, so the result is kLoaded without a compare.
    EXPECT_EQ(modes.LoadFileName(missing, 2, true, false, true), CBinModes::kLoaded);
    EXPECT_EQ(frame.record.GetFileName(2), missing);
}

TEST(BinModes, SwappingExchangesTheSlotsAndComparesOnce)
{
    vdtest::TempDir dir;
    const std::wstring one = dir.write("one.bin", "1").wstring(), two = dir.write("two.bin", "2").wstring();
    Frame frame(VD_MODE_BINARY_FAST);
    frame.record.SetFileName(1, one);
    frame.record.SetFileName(2, two);
    CBinModes modes(&frame, 0);
    // Two slots and two combos change, yet one refresh for both panes must follow: a refresh after
    // each half would compare a file with itself in between.
    modes.FlipFrames();
    EXPECT_EQ(frame.record.GetFileName(1), two);
    EXPECT_EQ(frame.record.GetFileName(2), one);
    EXPECT_EQ(frame.combo1.text, two);
    EXPECT_EQ(frame.combo2.text, one);
    EXPECT_EQ(frame.refreshes, std::vector<std::wstring>{L"-1 compare"});

    // The slots are already exchanged here, so a swap that went through would put the first path
    // back into slot 1 and add a second refresh.
    frame.busy = true;
    modes.FlipFrames();
    EXPECT_EQ(frame.record.GetFileName(1), two) << "a busy session swaps nothing";
    EXPECT_EQ(frame.refreshes.size(), 1u);
}

// Next is enabled while the active row lies before the row where the last block starts, previous
// while it lies after the first block. Rows hold 16 bytes and are counted in the active pane's own
// file, so the same block can give different limits in the two panes.
TEST(BinModes, NextAndPreviousFollowTheActiveRowAgainstTheFirstAndLastBlocks)
{
    vdtest::TempDir dir;
    const std::wstring one = dir.write("one.bin", std::string(200, 'a')).wstring();
    const std::wstring two = dir.write("two.bin", std::string(200, 'b')).wstring();
    Frame frame(VD_MODE_BINARY_SMART);
    CBinModes modes(&frame, 1);
    modes.TestNavigation(5);
    EXPECT_EQ(frame.state.m_bGoToNext, 1) << "without blocks both stay enabled";
    EXPECT_EQ(frame.state.m_bGoToPrevious, 1);

    // Offsets 20 and 30 both divide down to row 1, so previous is off on row 1 and on from row 2.
    // For the second block 100 / 16 gives row 6 in file 1 and 90 / 16 gives row 5 in file 2, which
    // is why next goes off at row 6 in pane 1 but already at row 5 in pane 2.
    frame.AddBlock('c', 20, 30, 20, 30);   // rows 1 of both files
    frame.AddBlock('c', 100, 120, 90, 95); // row 6 of file 1, row 5 of file 2
    // A default node closes the list behind the two blocks. The limits expected below come from
    // the block before it, not from this node.
    stChangeInfoTemp closing;
    frame.record.GetResult()->AddNodeToCurrent(closing, nullptr);
    frame.ShowFiles(one, two);
    struct Case {
        int pane, row, next, previous;
    } const cases[] = {
        {1, 0, 1, 0}, {1, 1, 1, 0}, {1, 2, 1, 1}, {1, 5, 1, 1}, {1, 6, 0, 1}, {1, 11, 0, 1},
        {2, 4, 1, 1}, {2, 5, 0, 1}, {3, 0, 1, 1},
    };
    // The rows share one frame, so the order matters for the last: pane 2 row 5 has just turned
    // next off, and pane 3, which is neither file, must turn it on again.
    for (const Case& c : cases) {
        frame.state.m_nActiveView = c.pane;
        modes.TestNavigation(c.row);
        EXPECT_EQ(frame.state.m_bGoToNext, c.next) << "pane " << c.pane << " row " << c.row;
        EXPECT_EQ(frame.state.m_bGoToPrevious, c.previous) << "pane " << c.pane << " row " << c.row;
    }
}

TEST(BinModes, FindShowsEachMatchAndAClickMovesTheAnchor)
{
    vdtest::TempDir dir;
    std::string bytes(100, '.');
    bytes.replace(0, 2, "MZ");
    bytes.replace(40, 2, "MZ");
    bytes.replace(70, 2, "MZ");
    const std::wstring path = dir.write("find.bin", bytes).wstring();
    Frame frame(VD_MODE_BINARY_FAST);
    // Both panes show the same file, so the offsets found cannot tell which pane was searched; the
    // active view, btFrameNum and the view that moved do.
    frame.ShowFiles(path, path);
    CBinModes modes(&frame, 0);
    vdtest::RecordingPrompt prompt;

    stBinFindParams asked;
    // The text is read as hex bytes: 4D 5A is "MZ", placed at offsets 0, 40 and 70.
    asked.sSearchData = "4D 5A";
    frame.state.m_nActiveView = 2;
    ASSERT_EQ(modes.FindNext(&asked), 1); // the first forward search starts at offset 1
    EXPECT_EQ(modes.m_stBinFindData.btFrameNum, 2);
    EXPECT_EQ(modes.m_stBinFindData.nStartPos, 40u);
    // Offset 40 lies on row 40 / 16 = 2, and the view is centred one row further down.
    EXPECT_EQ(frame.view2.selected, 2);
    EXPECT_EQ(frame.view2.centred, 3);
    // The match covers the two bytes 40 and 41, so 42 is the first offset outside it.
    EXPECT_TRUE(modes.IsSymbolFound(41));
    EXPECT_FALSE(modes.IsSymbolFound(42));
    ASSERT_EQ(modes.FindNext(nullptr), 1);
    EXPECT_EQ(modes.m_stBinFindData.nStartPos, 70u);
    // With a null argument the stored search goes on from the last match. Nothing follows 70, and
    // the search does not wrap round to the match at 0.
    EXPECT_EQ(modes.FindNext(nullptr), 0);
    EXPECT_EQ(prompt.message, L"Search string '4D 5A' not found!");
    EXPECT_EQ(modes.m_stBinFindData.nStartPos, 70u) << "a failed search keeps the last match";

    // A click on row 1 hides the match; the next forward search starts at offset 17.
    modes.SetFoundResultVisible(1, 0, 0);
    EXPECT_FALSE(modes.IsSymbolFound(70));
    // Row 1, column 0 is offset 1 * 16 + 0 = 16. This becomes the new anchor, so the search passes
    // 40 again instead of going on from 70.
    EXPECT_EQ(modes.m_stBinFindData.nEndPos, 16u);
    ASSERT_EQ(modes.FindNext(nullptr), 1);
    EXPECT_EQ(modes.m_stBinFindData.nStartPos, 40u);

    // Backward from before 40 finds the one at 0.
    modes.m_stBinFindData.btUpDown = 0;
    ASSERT_EQ(modes.FindNext(nullptr), 1);
    EXPECT_EQ(modes.m_stBinFindData.nStartPos, 0u);

    // An empty text finds nothing and says nothing; another pane number does nothing at all.
    const int asks = prompt.asked;
    modes.m_stBinFindData.sSearchData.clear();
    EXPECT_EQ(modes.FindNext(nullptr), 0);
    modes.m_stBinFindData.sSearchData = "zz";
    modes.m_stBinFindData.btFrameNum = 3;
    EXPECT_EQ(modes.FindNext(nullptr), 0);
    EXPECT_EQ(prompt.asked, asks);
}

// A match past 32 GiB lies on a row an int cannot number: the view is still sent to that row.
TEST(BinModes, AMatchPastThirtyTwoGibibytesSelectsItsOwnRow)
{
    vdtest::TempDir dir;
    const std::filesystem::path path = dir.path() / "sparse.bin";
    // The match is on row (36 * 2^30 + 64) / 16 = 2415919108, above 2147483647, the largest 32-bit
    // int. At 16 bytes a row that limit is crossed at 32 GiB.
    const std::uint64_t at = (36ull << 30) + 0x40;
    {
        std::ofstream(path).close();
        std::filesystem::resize_file(path, 40ull << 30); // sparse: no disk taken
        // Opening for input and output keeps the file's length; an output stream alone would cut
        // it to nothing. The block's end closes the stream, so the two bytes are written out
        // before the file is shown.
        std::fstream out(path, std::ios::in | std::ios::out | std::ios::binary);
        out.seekp(static_cast<std::streamoff>(at));
        out << "MZ";
    }
    Frame frame(VD_MODE_BINARY_FAST);
    frame.ShowFiles(path.wstring(), path.wstring());
    CBinModes modes(&frame, 0);
    stBinFindParams asked;
    asked.sSearchData = "4D 5A";
    asked.nEndPos = 36ull << 30; // the search goes on from just before the match
    frame.state.m_nActiveView = 1;
    ASSERT_EQ(modes.FindNext(&asked), 1);
    EXPECT_EQ(modes.m_stBinFindData.nStartPos, at);
    // Both rows are compared as 64-bit values, since a row narrowed to int on the way would arrive
    // as a different, negative number.
    EXPECT_EQ(frame.view1.selected, static_cast<std::int64_t>(at / 16));
    EXPECT_EQ(frame.view1.centred, static_cast<std::int64_t>(at / 16 + 1));
}

TEST(BinModes, AGitReviewLoadsBothVersionsAndLabelsTheBar)
{
    vdtest::TempDir dir;
    const std::wstring v1 = dir.write("v1.bin", "1").wstring(), v2 = dir.write("v2.bin", "2").wstring();
    {
        Frame frame(VD_MODE_BINARY_FAST);
        frame.review = true;
        frame.branch = L"main";
        CBinModes modes(&frame, 0);
        const stBinaryReviewRequest request{v1, v2, L"firmware.bin"};
        modes.GitInitReviewCompare(&request, false);
        // Both version files are handed over for deletion, and both panes are closed before the
        // new names count as loaded.
        EXPECT_EQ(frame.toDelete, (std::vector<std::wstring>{v1, v2}));
        EXPECT_EQ(frame.closed, (std::vector<int>{1, 2}));
        EXPECT_EQ(frame.record.GetFileName(1), v1);
        EXPECT_EQ(frame.record.GetFileName(2), v2);
        EXPECT_EQ(frame.bar.indexVsWorking, L"(main vs. working version)");
        EXPECT_EQ(frame.bar.reviewFile, L"firmware.bin");
        EXPECT_EQ(frame.refreshes, std::vector<std::wstring>{L"-1 compare"}) << "the loads start nothing";
    }
    {
        Frame frame(VD_MODE_BINARY_FAST);
        CBinModes modes(&frame, 0);
        vdtest::RecordingPrompt prompt;
        // One empty path is enough to refuse the review. The valid first path must not reach slot
        // 1 either, so no half-loaded pair is left behind.
        const stBinaryReviewRequest request{v1, L"", L"firmware.bin"};
        modes.GitInitReviewCompare(&request, false);
        EXPECT_EQ(prompt.message, L"Veldane cannot start review session!");
        EXPECT_EQ(frame.loadingResets, 1);
        EXPECT_TRUE(frame.refreshes.empty());
        EXPECT_TRUE(frame.record.GetFileName(1).empty());
    }
}

TEST(BinModes, TheFirstSetUpFillsTheCombosFromTheSlots)
{
    vdtest::TempDir dir;
    const std::wstring one = dir.write("one.bin", "1").wstring();
    Frame frame(VD_MODE_BINARY_FAST);
    frame.record.SetFileName(1, one);
    // Slot 2 is empty, so this text has to be cleared: the slots decide what the combos show, not
    // the other way round.
    frame.combo2.text = L"left over";
    CBinModes modes(&frame, 0);
    modes.OnInitialUpdateBM(true);
    EXPECT_EQ(frame.historyReads, 1);
    EXPECT_EQ(frame.combo1.text, one);
    EXPECT_EQ(frame.combo1.history, std::vector<std::wstring>{one});
    EXPECT_TRUE(frame.combo2.text.empty());
    EXPECT_TRUE(frame.combo1.focused);
    EXPECT_EQ(frame.state.m_bFirst, 0);
    EXPECT_EQ(modes.IsInited(), 1);
    // A controller without a frame answers kNotLoaded even for a file that exists, so the frame
    // has to be tested before it is used.
    EXPECT_EQ(CBinModes(nullptr, 0).LoadFileName(one, 1, false, true, false), CBinModes::kNotLoaded);
}
