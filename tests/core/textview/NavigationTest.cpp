// The difference navigator on real compares: its fresh state, next and previous over the blocks of a pair,
// the ends of the list, clicks, and the pairs of a three-way compare.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "engines/LineCompareEngines.h"
#include "model/Result.h"
#include "support/ComparedTextPair.h"
#include "support/RecordingPrompt.h"
#include "support/StubSession.h"
#include "support/TestFrontSession.h"
#include "textview/Navigation.h"
#include "textview/NavigationHost.h"

namespace {

using vd::CNavigation;

// The session as the navigator sees it: the compare's data, panes that remember their selection and the row
// they were scrolled to, the current lines it was given.
class RecordingHost : public NavigationHost {
public:
    // Panes are numbered from 1 up to panes. The data pointer may be null, as in the binary tests,
    // where the blocks come from the binary result.
    RecordingHost(CMainTextWrapper* data, int panes) : data(data), panes(panes) {}
    bool HasSessionRecord() override { return true; }
    bool IsGitMode(int) override { return false; }
    bool RelationLinesMode() override { return relationLines; }
    bool WrapLongLines() override { return false; }
    bool ShiftDown() override { return false; }
    CMainTextWrapper* GetTextData() override { return data; }
    bool AfterMergePending() override { return afterMerge; }
    void ClearAfterMerge() override { afterMerge = false; }
    int AfterMergeSourceSide() override { return -1; }
    bool HasPane(int pane) override { return pane >= 1 && pane <= panes; }
    // -1 stands for no selection. The count check keeps operator[] from inserting row 0 for a pane
    // that was only asked about, which would also spoil the tests that expect the selection map to
    // be empty.
    long long GetFirstSelectedItem(int pane) override { return selected.count(pane) ? selected[pane] : -1; }
    long long GetLastSelectedItem(int pane) override { return GetFirstSelectedItem(pane); }
    void SelectSingleLine(int pane, int row) override { selected[pane] = row; }
    // EnsureVisible and ScrollPaneTo write the same map, so a test sees where a pane was brought
    // without depending on which of the two calls did it.
    void EnsureVisible(int pane, int row) override { shown[pane] = row; }
    void RedrawRow(int, int) override {}
    void RedrawPane(int) override {}
    void ScrollPaneTo(int pane, int top) override { shown[pane] = top; }
    int GetTopIndex(int pane) override { return shown.count(pane) ? shown[pane] : 0; }
    void RedrawPageBounds(int) override {}
    void MapsFollowPane(int pair, int) override { mapsFollowed = pair; }
    void RedrawBottomLines() override {}
    bool UseVSyncScroll() override { return false; }
    int GetBottomLine(int frame) override { return bottom.count(frame) ? bottom[frame] : -1; }
    void SetBottomLine(int frame, int line, bool) override { bottom[frame] = line; }
    void enableGotoNext(bool b) override { gotoNext = b; }
    void enableGotoPrev(bool b) override { gotoPrev = b; }
    int GetWrappedBlockBorder(int, int, int) override { return -1; }
    // Panes 1 and 2 count as binary only once a test has set the binary result.
    bool HasBinaryPane(int pane) override { return binary && (pane == 1 || pane == 2); }
    CResult* GetBinaryResult() override { return binary; }
    long long GetBinSelectedItem(int pane) override { return selected.count(pane) ? selected[pane] : -1; }
    long long GetBinCtrlTopIndex(int pane) override { return shown.count(pane) ? shown[pane] : 0; }
    int GetBinCtrlCountPerPage(int) override { return rowsPerPage; }
    void BinEnsureVisibleCenter(int pane, long long row, bool) override
    {
        // The view centres the row: its top row moves half a page above it.
        shown[pane] = std::max(row - rowsPerPage / 2, 0LL);
        // centred keeps the row that was asked for and shown the top row that follows from it: row
        // 61 on a page of 20 gives top 51, and a row below 10 gives 0. GetBinCtrlTopIndex reports
        // that top afterwards, so the next step meets a page that has moved.
        centred[pane] = row;
    }
    void BinRefresh(int pane) override { ++refreshed[pane]; }

    // Neither this pointer nor binary is owned; the fixture or test that sets them must keep the
    // objects alive as long as the host is used.
    CMainTextWrapper* data;
    CResult* binary = nullptr;
    int rowsPerPage = 20;
    std::map<int, long long> centred;
    std::map<int, int> refreshed;
    int panes;
    bool relationLines = false;
    bool afterMerge = false;
    // Keyed by pane number. Rows count from 0, while the text navigator's positions count from 1,
    // so position 8 appears here as row 7.
    std::map<int, long long> selected;
    std::map<int, long long> shown;
    std::map<int, int> bottom;
    int mapsFollowed = 0;
    // Both begin as true, so a false seen by a test was set by the navigator.
    bool gotoNext = true, gotoPrev = true;
};

// Every line, the last included, ends with a line feed, so no block arises from a missing
// terminator.
std::string Numbered(int count)
{
    std::string text;
    for (int i = 1; i <= count; ++i)
        text += "line " + std::to_string(i) + "\n";
    return text;
}

// Twenty lines; the right side changes line 3, loses line 8, gains a line after line 14 and changes line 18.
// Aligned rows (1-based): 3 changed, 8 deleted, 15 added, 19 changed.
std::string Right()
{
    std::string text;
    for (int i = 1; i <= 20; ++i) {
        if (i == 8)
            continue;
        text += "line " + std::to_string(i) + (i == 3 || i == 18 ? " changed" : "") + "\n";
        if (i == 14)
            text += "a new line\n";
    }
    return text;
}

// One move and the state expected after it. A position of -1 means the block has no lines on that
// side, a negative shown value is not checked, and a null message demands that no prompt appears.
struct Step {
    const char* name;
    bool next;
    int pos1, pos2;     // the pair's positions afterwards
    int shown1, shown2; // the rows the panes were scrolled to
    const char* message;
};

// The order of the members matters: the host points into the pair's session and the navigator
// points to the host. Each is therefore built after what it uses and destroyed before it.
class Navigator : public testing::Test {
protected:
    Navigator() : pair(Numbered(20), Right()), host(&pair.session.front, 2), nav(&host)
    {
        nav.SetResults(&pair.result, nullptr);
        nav.SetCompareMode(3);
    }
    // All steps run on the same navigator, so each one starts where the step before it ended and
    // the list cannot be reordered freely.
    void Run(const std::vector<Step>& steps)
    {
        for (const Step& s : steps) {
            // Cleared so that a row left by an earlier step cannot pass for a scroll of this one.
            // A pane that is not scrolled then reads as row 0, which no step expects.
            host.shown.clear();
            // Comparing counts and not only texts shows that a step raised exactly one prompt, or
            // none.
            const int asked = prompt.asked;
            if (s.next)
                nav.GoNextText(false, false, false);
            else
                nav.GoPrevText(false);
            EXPECT_EQ(nav.GetDiffPos1(1), s.pos1) << s.name;
            EXPECT_EQ(nav.GetDiffPos2(1), s.pos2) << s.name;
            if (s.shown1 >= 0) {
                EXPECT_EQ(host.shown[1], s.shown1) << s.name;
            }
            if (s.shown2 >= 0) {
                EXPECT_EQ(host.shown[2], s.shown2) << s.name;
            }
            if (s.message) {
                EXPECT_EQ(prompt.asked, asked + 1) << s.name;
                // Widening character by character is enough here because the expected messages are
                // plain ASCII.
                EXPECT_EQ(prompt.message, std::wstring(s.message, s.message + std::strlen(s.message))) << s.name;
                EXPECT_EQ(prompt.caption, L"Veldane") << s.name;
            } else {
                EXPECT_EQ(prompt.asked, asked) << s.name;
            }
        }
    }

    ComparedTextPair pair;
    RecordingHost host;
    CNavigation nav;
    vdtest::RecordingPrompt prompt;
};

// There is no host here, so the test stays with calls that store and return state and makes no
// move.
TEST(NavigatorState, FreshAndStored)
{
    CNavigation nav(nullptr);
    // View modes 0 and 4 lie outside the stored pairs 1 to 3 and must also read as -1.
    for (int vm : {0, 1, 2, 3, 4}) {
        EXPECT_EQ(nav.GetDiffPos1(vm), -1) << vm;
        EXPECT_EQ(nav.GetDiffEnd2(vm), -1) << vm;
    }
    nav.SetDiffPos1(5, 4);
    for (int vm : {1, 2, 3})
        EXPECT_EQ(nav.GetDiffPos1(vm), -1) << "view mode 4 stores nothing";
    // Each view mode has a position of its own: storing 5 for mode 3 leaves mode 1 at -1.
    nav.SetDiffPos1(5, 3);
    EXPECT_EQ(nav.GetDiffPos1(3), 5);
    EXPECT_EQ(nav.GetDiffPos1(1), -1);

    CResult a(nullptr), b(nullptr), c(nullptr);
    nav.SetResults(&a, &b);
    nav.SetResults(nullptr, &c);
    bool lr12 = true, lr23 = true;
    nav.SetMergeLeftRight(false, true);
    // Null is accepted for a flag the caller does not want. lr12 starts as true, so the false must
    // have been written by this call.
    nav.GetMergeLeftRight(&lr12, nullptr);
    EXPECT_FALSE(lr12);
    nav.GetMergeLeftRight(&lr12, &lr23);
    EXPECT_TRUE(lr23);

    nav.SetFirstNext3Mode(false, false, 1);
    EXPECT_FALSE(nav.GetFirstNext3Mode(1));
    EXPECT_TRUE(nav.GetFirstNext3Mode(2)) << "1 sets only pair 1-2";
    // The view mode has to be set first, because the click flag is kept for the pair in view.
    nav.SetViewMode(3);
    nav.SetClick3Mode(true);
    EXPECT_FALSE(nav.GetClick3Mode()) << "no click flag for the pair 1-3";
    nav.SetActiveView(3);
    EXPECT_EQ(nav.GetActiveView(), 3) << "outside Git sessions pane 3 is an active view";
}

TEST_F(Navigator, NextAndPreviousOverTheBlocks)
{
    ASSERT_TRUE(pair.compared);
    // Going past the end reports it and leaves the position at 19, so the following step back goes
    // to 15 and does not stop at 19 again. The deleted and added blocks have a position on one
    // side only, yet both panes scroll to the aligned row.
    Run({
        {"the first next takes the first block", true, 3, 3, 2, 2, nullptr},
        {"a deleted block is marked on the left only, both panes scroll", true, 8, -1, 7, 7, nullptr},
        {"an added block is marked on the right only", true, -1, 15, 14, 14, nullptr},
        {"the last block", true, 19, 19, 18, 18, nullptr},
        {"past the last block", true, 19, 19, -1, -1, "No next difference"},
        {"back from the end", false, -1, 15, 14, 14, nullptr},
        {"back again", false, 8, -1, 7, 7, nullptr},
        {"back to the first block", false, 3, 3, 2, 2, nullptr},
        {"back from the first block wraps to the last", false, 19, 19, 18, 18, nullptr},
    });
    // The last step wrapped backwards onto the last block, so next is off and previous is on. Row
    // 18 below is position 19 counted from 0.
    EXPECT_FALSE(host.gotoNext) << "the next command is off at the end of the list";
    EXPECT_TRUE(host.gotoPrev);
    EXPECT_EQ(host.selected[1], 18) << "the active pane's row is selected";
    EXPECT_EQ(nav.GetActiveLine(), 18);
    EXPECT_EQ(host.bottom[1], 18);
    EXPECT_EQ(host.bottom[2], 18);
    EXPECT_EQ(host.mapsFollowed, 1);
}

TEST_F(Navigator, FirstPreviousTakesTheLastBlock)
{
    ASSERT_TRUE(pair.compared);
    Run({{"the first previous takes the last block", false, 19, 19, 18, 18, nullptr}});
    // The run above began with no selection and went to the last block. With both panes on row 0,
    // a navigator without a position searches upwards from there and finds nothing.
    host.selected = {{1, 0}, {2, 0}};
    CNavigation fresh(&host);
    fresh.SetResults(&pair.result, nullptr);
    const int asked = prompt.asked;
    fresh.GoPrevText(false);
    EXPECT_EQ(prompt.asked, asked + 1) << "both panes on their first row: nothing before";
    EXPECT_EQ(prompt.message, L"No previous difference");
    EXPECT_EQ(fresh.GetDiffPos1(1), -1);
}

TEST_F(Navigator, AfterAMergeTheEndIsSilent)
{
    ASSERT_TRUE(pair.compared);
    // Four moves use up the four blocks, so the next one has nowhere to go. With the third
    // argument true it raises no prompt, but it still switches the next command off and keeps
    // position 19.
    for (int i = 0; i < 4; ++i)
        nav.GoNextText(false, false, false);
    const int asked = prompt.asked;
    nav.GoNextText(false, false, true);
    EXPECT_EQ(prompt.asked, asked);
    EXPECT_FALSE(host.gotoNext);
    EXPECT_EQ(nav.GetDiffPos1(1), 19);
}

TEST_F(Navigator, AClickedRowIsWhereTheSearchStarts)
{
    ASSERT_TRUE(pair.compared);
    // Selected rows count from 0, so row 7 is the deleted block at position 8. From row 8 the next
    // block is the added one at 15, which has no left position and therefore gives -1.
    struct Case {
        const char* name;
        bool next;
        long long selectedRow;
        int pos1;
    } cases[] = {
        {"next from the first row of a block takes that block", true, 7, 8},
        {"next from inside a block takes the one after it", true, 8, -1},
        {"previous from the first row of a block takes the one before it", false, 7, 3},
        {"previous from below the last block takes the last", false, 20, 19},
    };
    for (const Case& c : cases) {
        // A move uses up the click, and a stored position would influence the search, so each case
        // starts with a new navigator.
        CNavigation fresh(&host);
        fresh.SetResults(&pair.result, nullptr);
        // With the first-move flag off, the step starts from the clicked row and not as a first
        // next, which would take the first block.
        fresh.SetFirstNext3Mode(false, false, 3);
        fresh.SetClick3Mode(true);
        host.selected = {{1, c.selectedRow}};
        if (c.next)
            fresh.GoNextText(false, false, false);
        else
            fresh.GoPrevText(false);
        EXPECT_EQ(fresh.GetDiffPos1(1), c.pos1) << c.name;
        EXPECT_FALSE(fresh.GetClick3Mode()) << c.name << ": the click is used up";
    }
}

TEST(NavigatorEnds, EmptyListAndMissingPair)
{
    // Equal texts produce no blocks, so each direction must report its end and switch its own
    // command off.
    ComparedTextPair same(Numbered(5), Numbered(5));
    ASSERT_TRUE(same.compared);
    RecordingHost host(&same.session.front, 2);
    vdtest::RecordingPrompt prompt;
    CNavigation nav(&host);
    nav.SetResults(&same.result, nullptr);
    nav.GoNextText(false, false, false);
    EXPECT_EQ(prompt.message, L"No next difference");
    EXPECT_FALSE(host.gotoNext);
    nav.GoPrevText(false);
    EXPECT_EQ(prompt.message, L"No previous difference");
    EXPECT_FALSE(host.gotoPrev);

    // Pair 2-3 of a two-way compare: nothing happens.
    const int asked = prompt.asked;
    // The second result is null, so this pair has nothing to walk. It stays silent, unlike an
    // empty list, which reports its end. The empty map also shows that the two moves above
    // scrolled no pane.
    nav.SetCompareMode(3);
    nav.SetViewMode(2);
    nav.SetActiveView(2);
    nav.GoNextText(false, false, false);
    EXPECT_EQ(prompt.asked, asked);
    EXPECT_TRUE(host.shown.empty());
}

TEST(NavigatorThreeWay, EachPairWalksItsOwnBlocks)
{
    // File 2 differs from file 1 at line 2 and from file 3 at line 4.
    TestFrontSession session(vd::MakeTextCompareEngines(), 4);
    // Each pair loads two sides of its own, 0 and 1 for pair 1-2, 2 and 3 for pair 2-3, so file 2
    // is loaded twice, as sides 1 and 2. Load returns 0 on success, while Compare and Init below
    // return 1.
    ASSERT_EQ(session.Load(0, "a\nb\nc\nd\n"), 0);
    ASSERT_EQ(session.Load(1, "a\nB\nc\nd\n"), 0);
    ASSERT_EQ(session.Load(2, "a\nB\nc\nd\n"), 0);
    ASSERT_EQ(session.Load(3, "a\nB\nc\nD\n"), 0);
    CResult r12(&session), r23(&session);
    int error = 0;
    ASSERT_EQ(session.front.Compare(0, 1, &r12, &error, 0, nullptr, false, 0), 1);
    ASSERT_EQ(session.front.Compare(2, 3, &r23, &error, 0, nullptr, false, 0), 1);
    ASSERT_EQ(session.front.Init(&r12, &r23, nullptr, nullptr, nullptr, false, false), 1);

    RecordingHost host(&session.front, 3);
    vdtest::RecordingPrompt prompt;
    CNavigation nav(&host);
    nav.SetResults(&r12, &r23);
    nav.SetCompareMode(4);
    struct Case {
        int viewMode, activeView;
        int pos1, pos2;
        int activePane, selectedRow;
    } cases[] = {
        {1, 1, 2, 2, 1, 1},
        {2, 3, 4, 4, 3, 3},
        {2, 1, 4, 4, 0, -1}, // pane 1 is not a pane of pair 2-3: nothing changes
    };
    for (const Case& c : cases) {
        // Only the selection is cleared; the navigator keeps its positions. The third case relies
        // on this: pair 2-3 must still stand at 4, where the second case left it.
        host.selected.clear();
        nav.SetViewMode(c.viewMode);
        nav.SetActiveView(c.activeView);
        nav.GoNextText(false, false, false);
        EXPECT_EQ(nav.GetDiffPos1(c.viewMode), c.pos1) << c.viewMode << "/" << c.activeView;
        EXPECT_EQ(nav.GetDiffPos2(c.viewMode), c.pos2) << c.viewMode << "/" << c.activeView;
        // An active pane of 0 means that the step must select no row at all.
        if (c.activePane) {
            EXPECT_EQ(host.selected[c.activePane], c.selectedRow) << c.viewMode << "/" << c.activeView;
        } else {
            EXPECT_TRUE(host.selected.empty());
        }
    }
    EXPECT_EQ(nav.GetDiffPos1(1), 2) << "pair 1-2 keeps its own block";
    EXPECT_EQ(prompt.asked, 0);
}

// A binary session's navigator over byte blocks: the hex views scroll to each block's row, 16 bytes a row.
class BinaryNavigator : public ::testing::Test {
protected:
    // The host gets no text data; setting its binary result is what makes panes 1 and 2 appear.
    // The session and the result are declared before the host because it keeps the result's
    // address.
    BinaryNavigator() : session(VD_MODE_BINARY_SMART), result(&session), host(nullptr, 2), nav(&host)
    {
        host.binary = &result;
        nav.SetCompareMode(VD_MODE_BINARY_SMART);
        nav.SetViewMode(VD_VIEW_PAIR12);
    }
    // Offsets count from 1 and include both ends, and 0 means no bytes on that side. The navigator
    // reports them counted from 0, so From0 5 becomes position 4 and From0 0 becomes -1.
    void Block(char kind, std::int64_t f0, std::int64_t t0, std::int64_t f1, std::int64_t t1)
    {
        stChangeInfoTemp b;
        b.chr = kind;
        b.From0 = f0, b.To0 = t0, b.From1 = f1, b.To1 = t1;
        result.AddNodeToCurrent(b, nullptr);
    }
    // Adds a default-constructed node as the closing one; call it after the last Block.
    void Close()
    {
        stChangeInfoTemp closing;
        result.AddNodeToCurrent(closing, nullptr);
    }
    // The pair holds int, enough for offsets of a few thousand. The test past 4 GiB calls the
    // getters directly to keep the full width.
    std::pair<int, int> Positions() const { return {nav.GetDiffPos1(VD_VIEW_PAIR12), nav.GetDiffPos2(VD_VIEW_PAIR12)}; }

    StubSession session;
    CResult result;
    RecordingHost host;
    CNavigation nav;
    vdtest::RecordingPrompt prompt;
};

TEST_F(BinaryNavigator, NextAndPreviousWalkTheBlocksAndWrapBackwards)
{
    // The blocks cover three situations: equal offsets, offsets shifted between the sides, and
    // bytes on side 2 alone.
    Block('c', 5, 8, 5, 8);
    Block('c', 1000, 1003, 1010, 1012);
    Block('a', 0, 0, 5000, 5007);
    Close();
    nav.GoNext(); // the first next goes to the first block
    EXPECT_EQ(Positions(), std::make_pair(4, 4));
    EXPECT_FALSE(host.gotoPrev);
    EXPECT_TRUE(host.gotoNext);
    nav.GoNext();
    EXPECT_EQ(Positions(), std::make_pair(999, 1009));
    // Offset 999 lies in row 999 / 16 = 62, and the centring call receives the row above it, 61.
    // Side 2 is worked out from its own offset: 1009 / 16 = 63 gives 62.
    EXPECT_EQ(host.centred[1], 999 / 16 - 1) << "row 62 lies below the page: recentred";
    EXPECT_EQ(host.centred[2], 1009 / 16 - 1);
    nav.GoNext(); // the last block has no bytes on side 1
    EXPECT_EQ(Positions(), std::make_pair(-1, 4999));
    EXPECT_FALSE(host.gotoNext) << "on the last block next is unavailable";
    EXPECT_TRUE(host.gotoPrev);
    nav.GoNext();
    EXPECT_EQ(prompt.message, L"No next difference");

    nav.GoPrev(); // from past the end back to the last block
    EXPECT_EQ(nav.GetDiffPos2(VD_VIEW_PAIR12), -1) << "an unchanged side is cleared";
    nav.GoPrev();
    EXPECT_EQ(Positions(), std::make_pair(999, 1009));
    nav.GoPrev();
    EXPECT_EQ(Positions(), std::make_pair(4, 4));
    EXPECT_FALSE(host.gotoPrev);
    nav.GoPrev(); // previous on the first block wraps to the last one
    EXPECT_EQ(nav.GetDiffPos2(VD_VIEW_PAIR12), 4999);
    EXPECT_FALSE(host.gotoNext);
}

TEST_F(BinaryNavigator, BlocksPastFourGibibytesKeepTheirWholeOffsets)
{
    // Offsets that a 32-bit cut would bring back to the first few KiB of the files.
    // The second lies past 32 GiB, where even the row number no longer fits an int.
    const long long first = (1LL << 32) + 0x1234, second = (9LL << 32) + 0x10;
    Block('c', first + 1, first + 2, first + 1, first + 2);
    // The row of this offset is 2415919105, above the int limit of 2147483647. Side 2 starts 8
    // bytes later, so its position is second + 8 while the row stays the same.
    Block('c', second + 1, second + 1, second + 9, second + 9);
    Close();
    nav.GoNext();
    EXPECT_EQ(nav.GetDiffPos1(VD_VIEW_PAIR12), first);
    EXPECT_EQ(nav.GetDiffEnd2(VD_VIEW_PAIR12), first + 1);
    EXPECT_EQ(host.centred[1], first / 16 - 1);
    nav.GoNext();
    EXPECT_EQ(nav.GetDiffPos2(VD_VIEW_PAIR12), second + 8);
    EXPECT_EQ(host.centred[2], (second + 8) / 16 - 1);
    nav.GoPrev();
    EXPECT_EQ(nav.GetDiffPos1(VD_VIEW_PAIR12), first);
    EXPECT_EQ(host.centred[1], first / 16 - 1);
}

TEST_F(BinaryNavigator, AClickedRowIsWhereTheNextSearchStarts)
{
    Block('c', 5, 8, 5, 8);
    Block('c', 1000, 1003, 1000, 1003);
    Block('c', 3000, 3003, 3000, 3003);
    Close();
    // The blocks start in rows 0, 62 and 187. Here a block in the clicked row is passed over: next
    // from row 62 goes to 2999 and not to 999, and next from row 187 reports the end.
    struct Case {
        int view;
        long long row;
        bool next;
        int expected; // position on side 2, -1: the end was reported
    } const cases[] = {
        {2, 0, true, 999},   {2, 62, true, 2999}, {1, 0, true, 999},   {1, 100, false, 999},
        {2, 200, false, 2999}, {2, 187, true, -1}, {2, 0, false, -1},
    };
    for (const Case& c : cases) {
        // The prompt and the navigator are shared by all cases, so the old message is cleared and
        // the click, which a successful move uses up, is set again.
        prompt.message.clear();
        nav.SetClick(true);
        // The active view decides which pane's selected row the search starts from; the other pane
        // may still hold the row of an earlier case.
        nav.SetActiveView(c.view);
        host.selected[c.view] = c.row;
        if (c.next)
            nav.GoNext();
        else
            nav.GoPrev();
        if (c.expected < 0) {
            EXPECT_FALSE(prompt.message.empty()) << "view " << c.view << " row " << c.row;
        } else {
            EXPECT_EQ(nav.GetDiffPos2(VD_VIEW_PAIR12), c.expected) << "view " << c.view << " row " << c.row;
            EXPECT_FALSE(nav.GetClick());
        }
    }
}

TEST_F(BinaryNavigator, NothingMovesOutsideABinarySessionOrWithoutBlocks)
{
    nav.GoNext();
    EXPECT_EQ(prompt.message, L"No next difference");
    EXPECT_FALSE(host.gotoNext);
    prompt.message.clear();
    Block('c', 1, 1, 1, 1);
    Close();
    // Now there is a block, but the mode is not a binary one. Both moves must return without
    // setting a position or raising a prompt, unlike the empty binary list above, which reports
    // its end.
    nav.SetCompareMode(VD_MODE_TEXT);
    nav.GoNext();
    nav.GoPrev();
    EXPECT_EQ(Positions(), std::make_pair(-1, -1));
    EXPECT_TRUE(prompt.message.empty());
}

} // namespace
