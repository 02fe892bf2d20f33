// A file a real git merge left with conflict markers, opened from the command line as git's merge tool
// would open it: the session compares at once and shows the two sides with one block per conflict.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>

#include <wx/aui/auibar.h>

#include "SessionPageFixture.h"
#include "app/ui/MainFrameSessionNotebook.h"
#include "commands/CommandIds.h"
#include "config/Config.h"
#include "foundation/services/AppServices.h"
#include "foundation/compare/CompareMode.h"
#include "model/ChangeInfo.h"
#include "model/MainTextWrapper.h"
#include "model/Result.h"
#include "model/TextResultWrapper.h"
#include "session/GitPathKind.h"
#include "sessionframe/ui/TextCompareFrm.h"
#include "widgets/ui/AddressToolBar.h"
#include "support/FileSizeLimit.h"
#include "git/GitProcess.h"
#include "support/GitRepo.h"
#include "support/RecordingPrompt.h"
#include "support/ScopedEnv.h"
#include "support/Screenshot.h"
#include "textview/BlockBorders.h"
#include "textview/GitArea.h"
#include "textview/GitCheckBox.h"
#include "textview/ui/ListCtrlText3Ex.h"

namespace vdtest {
namespace {

class GitConflictSession : public SessionPageTest {
protected:
    // Two changes far enough apart to stay two conflicts.
    static GitConflict TwoConflicts(const TempDir& repo, const std::string& style = "merge")
    {
        return MakeGitConflict(repo, "one\ntwo\nthree\nfour\nfive\nsix\nseven\n",
                               "one\ntwo main\nthree\nfour\nfive\nsix\nseven main\n",
                               "one\nTWO side\nthree\nfour\nfive\nsix\nSEVEN side\nEIGHT side\n", style);
    }
    GitConflict Conflict() { return TwoConflicts(repo_); }
    // The rows a pane shows, read as the painter reads them.
    static std::vector<std::string> Rows(vdMDIChildFrame* s, int pane)
    {
        std::vector<std::string> rows;
        const int count = s->TextView().GetPaneList(pane) ? s->TextView().GetPaneList(pane)->GetItemCount(false) : 0;
        for (int row = 0; row < count; ++row)
            rows.push_back(Held(s, pane, row));
        return rows;
    }
    // Opens the conflicted file as start-up does and waits for its compare; null when it did not end.
    vdSessionPage* OpenConflicted(const std::string& path)
    {
        StartFrame();
        if (!RunCommandLine({"-gitc", path}))
            return nullptr;
        VeldaneXApp::StartStartupSession(frame_);
        vdSessionPage* page = frame_->GetNotebook()->GetPageCount() == 1 ? Page(0) : nullptr;
        return page && WaitForCompare(page) ? page : nullptr;
    }

    // The result numbers of the session's blocks, in file order.
    static std::vector<unsigned> BlockNumbers(CTextModes& tm)
    {
        std::vector<unsigned> numbers;
        for (const ChangeInfoInterface* b = tm.GetResult12() ? tm.GetResult12()->GetList() : nullptr; b; b = b->Next())
            numbers.push_back(static_cast<unsigned>(b->ResultNumber()));
        return numbers;
    }
    // The two conflicts' file opened, compared, with its two blocks in `blocks`; null when any of it failed.
    vdSessionPage* OpenTwoConflicts(std::vector<unsigned>& blocks)
    {
        Conflict();
        vdSessionPage* page = OpenConflicted((repo_ / "f.txt").string());
        blocks = page ? BlockNumbers(*page->GetSessionFrame()->GetTextModes()) : std::vector<unsigned>{};
        return blocks.size() == 2 ? page : nullptr;
    }
    // Opens the conflicted file with Git integration on, takes their side of its one conflict and answers the
    // save's question Yes; whether the save went through, that question the only one asked.
    bool SaveTheirSideStaged(const std::string& path)
    {
        vdSessionPage* page = OpenConflicted(path);
        if (!page)
            return false;
        vdConfig::Instance()->SetGit(true);
        CTextModes& tm = *page->GetSessionFrame()->GetTextModes();
        if (BlockNumbers(tm).size() != 1 || !Take(page, BlockNumbers(tm).at(0), false))
            return false;
        RecordingPrompt yes(wxID_YES);
        const bool saved = tm.Git().SaveGitResult(true);
        EXPECT_EQ(yes.asked, 1) << yes.message;
        return saved && yes.asked == 1;
    }
    // Ticks (or clears) the box of a block's side, as a click on it does, and waits for the update to end.
    bool Take(vdSessionPage* page, unsigned block, bool sideA)
    {
        CTextModes& tm = *page->GetSessionFrame()->GetTextModes();
        stGitCheckBoxData box;
        box.uiResultNum_ = block;
        box.bMerged_ = tm.Git().IsGitSideMerged(block, sideA);
        // The box of a painted block carries the block's time id, which a side taken is known by.
        const ChangeInfoInterface* found = tm.GetResult12() ? tm.GetResult12()->GetResultByNum(int(block)) : nullptr;
        box.ullTimeId_ = found && found->GitChange() ? found->GitChange()->ullTimeId_ : 0;
        if (sideA)
            tm.Git().MergeLeftToRightGit(box, 0);
        else
            tm.Git().MergeRightToLeftGit(box, 0);
        return WaitForCompare(page);
    }

    // Where conflict `index` (0 for the first) stands in a conflicted file: its start marker, its divider, its
    // end marker and the end of that marker's line; false when there is no such conflict.
    struct ConflictSpan {
        std::size_t from = 0, divider = 0, end = 0, to = 0;
    };
    static bool FindConflict(const std::string& file, std::size_t index, ConflictSpan& span)
    {
        std::size_t at = 0;
        for (std::size_t k = 0; k <= index; ++k) {
            span.from = file.find("<<<<<<< ", at);
            span.divider = file.find("=======\n", span.from);
            span.end = file.find(">>>>>>> ", span.divider);
            span.to = span.end == std::string::npos ? span.end : file.find('\n', span.end);
            if (span.from == std::string::npos || span.to == std::string::npos)
                return false;
            at = span.to;
        }
        return true;
    }
    // The conflicted file with conflict `index` (markers and both parts) replaced by `text`.
    static std::string WithConflictAs(const std::string& file, std::size_t index, const std::string& text)
    {
        ConflictSpan span;
        if (!FindConflict(file, index, span))
            return "<no such conflict in the file>";
        return file.substr(0, span.from) + text + file.substr(span.to + 1);
    }
    static std::string WithFirstConflictAs(const std::string& file, const std::string& text)
    {
        return WithConflictAs(file, 0, text);
    }
    // The lines one side of conflict `index` holds between its markers.
    static std::string ConflictSide(const std::string& file, std::size_t index, bool ours)
    {
        ConflictSpan span;
        if (!FindConflict(file, index, span))
            return "<no such conflict in the file>";
        const std::size_t first = file.find('\n', ours ? span.from : span.divider) + 1;
        return file.substr(first, (ours ? span.divider : span.end) - first);
    }
    static std::size_t ConflictCount(const std::string& file)
    {
        std::size_t n = 0;
        for (ConflictSpan span; FindConflict(file, n, span);)
            ++n;
        return n;
    }
    // Opens a conflict as git's merge tool does: its three versions, each in a file of its own, and the merged
    // file git left in the work tree; waits for the compare, null when it did not end.
    vdSessionPage* OpenAsMergeTool(const TempDir& repo, const GitConflict& c)
    {
        repo.write("f_LOCAL.txt", c.ours);
        repo.write("f_REMOTE.txt", c.theirs);
        repo.write("f_BASE.txt", c.base);
        StartFrame();
        if (!RunCommandLine({"-gitm", (repo / "f_LOCAL.txt").string(), (repo / "f_REMOTE.txt").string(),
                             (repo / "f_BASE.txt").string(), (repo / "f.txt").string(), "-title1", "LOCAL", "-title2",
                             "REMOTE"}))
            return nullptr;
        VeldaneXApp::StartStartupSession(frame_);
        vdSessionPage* page = frame_->GetNotebook()->GetPageCount() == 1 ? Page(0) : nullptr;
        return page && WaitForCompare(page) ? page : nullptr;
    }
    // Paints a pane now, as the screen would, so that its list holds the boxes of what it shows.
    static CListCtrlText3Ex* Painted(vdMDIChildFrame* s, int pane)
    {
        CListCtrlText3Ex* list = s->TextView().GetPaneList(pane);
        if (!list)
            return nullptr;
        list->Refresh(false);
        list->Update();
        Pump();
        return list;
    }
    // A press and release at a point of a pane, as the mouse gives them.
    static void ClickAt(CListCtrlText3Ex* list, wxPoint point)
    {
        for (wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP}) {
            wxMouseEvent press(type);
            press.m_x = point.x;
            press.m_y = point.y;
            press.m_leftDown = type == wxEVT_LEFT_DOWN;
            press.SetEventObject(list);
            list->ProcessWindowEvent(press);
            Pump();
        }
    }
    static wxPoint Centre(const stGitCheckBoxData& box)
    {
        return wxPoint(static_cast<int>(box.rctBorders_.left + box.rctBorders_.right) / 2,
                       static_cast<int>(box.rctBorders_.top + box.rctBorders_.bottom) / 2);
    }

    // A command given to a window, as its tool, menu or key gives it; whether the window offers it.
    static void RunCommand(wxWindow* target, int id)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(target);
        target->GetEventHandler()->ProcessEvent(event);
        Pump();
    }
    static bool Offered(wxWindow* target, int id)
    {
        wxUpdateUIEvent event(id);
        event.SetEventObject(target);
        target->GetEventHandler()->ProcessEvent(event);
        return event.GetSetEnabled() && event.GetEnabled();
    }
    void StepAndTakeAllThroughTheFrame(int takeAll, bool sideA, const char* gitSide);

    TempDir repo_;
};

TEST_F(GitConflictSession, ACommandLineConflictComparesAtOnceWithTheSidesSideBySide)
{
    const GitConflict c = Conflict();
    const std::string path = (repo_ / "f.txt").string();
    vdSessionPage* page = OpenConflicted(path);
    ASSERT_NE(page, nullptr);
    vdMDIChildFrame* s = page->GetSessionFrame();
    const vdSessionDetails& d = *s->GetSessionDetails();
    EXPECT_EQ(d.GetCompareMode(), VD_MODE_GIT);
    EXPECT_TRUE(s->m_sCompareError.empty()) << wxString(s->m_sCompareError).utf8_str();
    EXPECT_EQ(d.m_nNumBlocks, 2);
    EXPECT_FALSE(d.m_bSame);
    // Each pane holds git's own version of its side, aligned row by row against the other.
    EXPECT_EQ(readBytes(d.GetFileName(1)), c.ours);
    EXPECT_EQ(readBytes(d.GetFileName(2)), c.theirs);
    const std::vector<std::string> left = Rows(s, 1), right = Rows(s, 2);
    ASSERT_GE(left.size(), 8u);
    EXPECT_EQ(left[1], "two main");
    EXPECT_EQ(right[1], "TWO side");
    EXPECT_EQ(left[2], "three");
    EXPECT_EQ(right[2], "three");
    EXPECT_EQ(left[6], "seven main");
    EXPECT_EQ(right[6], "SEVEN side");
    EXPECT_EQ(right[7], "EIGHT side");
    // The merged pane starts from the lines both sides keep (and the empty row after the last line); no side
    // is in it until the user takes one.
    EXPECT_EQ(Rows(s, 3), (std::vector<std::string>{"one", "three", "four", "five", "six", ""}));
    // No drop invitation covers a pane the conflict fills.
    for (int pane = 1; pane <= 3; ++pane)
        EXPECT_NE(s->TextView().DropHere().GetBrowserMode(pane), 4) << "pane " << pane;
    // Opening the file changes nothing on disk.
    EXPECT_EQ(readBytes(repo_ / "f.txt"), c.file);
    TakeScreenshot("git-conflict-session");
}

// With the panes one above the other, the first pane's bar carries the conflict tools in place of the changed-character
// ones; side by side, no pane bar carries tools.
TEST_F(GitConflictSession, TheFirstPaneBarCarriesTheConflictToolsOneAboveTheOther)
{
    Conflict();
    vdSessionPage* page = OpenConflicted((repo_ / "f.txt").string());
    ASSERT_NE(page, nullptr);
    vdMDIChildFrame* s = page->GetSessionFrame();
    const auto ids = [](vdxTextCompareFrm* pane) {
        std::vector<int> tools;
        wxAuiToolBar* bar = pane->GetPaneTools();
        for (size_t i = 0; bar && i < bar->GetToolCount(); ++i)
            tools.push_back(bar->FindToolByIndex(static_cast<int>(i))->GetId());
        // A layout change takes the other tools off and puts them back; the conflict tools stay where they are.
        std::sort(tools.begin(), tools.end());
        return tools;
    };
    s->ViewHorizontal(false, 0, false);
    Pump();
    ASSERT_FALSE(s->GetVerticalMode());
    EXPECT_EQ(ids(s->TextView().m_pTxtCompareFrm1), (std::vector<int>{11036, 11037, 11303, 11304, 11305}));
    EXPECT_EQ(ids(s->TextView().m_pTxtCompareFrm2), (std::vector<int>{11303, 11304, 11305}));
}

// A conflict's sides come from Git: no pane bar offers a file from a server in their place, while Open and Close
// are still there.
TEST_F(GitConflictSession, NoPaneBarOffersAFileFromAServer)
{
    Conflict();
    vdSessionPage* page = OpenConflicted((repo_ / "f.txt").string());
    ASSERT_NE(page, nullptr);
    vdMDIChildFrame* s = page->GetSessionFrame();
    int bars = 0;
    for (int n = 1; n <= 3; ++n) {
        vdxTextCompareFrm* pane = s->TextPane(n);
        if (!pane || !pane->GetAddressBar())
            continue;
        SCOPED_TRACE(n);
        ++bars;
        EXPECT_EQ(pane->GetAddressBar()->FindToolStrip(vd::addressbar::kRemoteOpenTool), nullptr);
        EXPECT_NE(pane->GetAddressBar()->FindToolStrip(vd::addressbar::kOpenTool), nullptr);
    }
    EXPECT_GE(bars, 2) << "the conflict's sides have their bars";
}

TEST_F(GitConflictSession, TheConflictCommandsStepFromConflictToConflictAndAreOfferedWhereOneLies)
{
    Conflict();
    vdSessionPage* page = OpenConflicted((repo_ / "f.txt").string());
    ASSERT_NE(page, nullptr);
    vdMDIChildFrame* s = page->GetSessionFrame();
    constexpr int kNext = 11036, kPrev = 11037;
    const auto command = [&](int id) { RunCommand(s, id); };
    const auto offered = [&](int id) { return Offered(s, id); };
    const auto row = [&] { return s->TextView().GetPaneList(1)->GetLastSelectedItem(); };
    // The compare leaves the first pane clicked on its top row, above the first conflict: nothing lies before it.
    ASSERT_EQ(row(), 0);
    EXPECT_FALSE(offered(kPrev));
    command(kNext);
    ASSERT_EQ(row(), 1) << "the first conflict";
    EXPECT_FALSE(offered(kPrev));
    EXPECT_TRUE(offered(kNext));
    command(kNext);
    EXPECT_EQ(row(), 6) << "the second conflict";
    EXPECT_TRUE(offered(kPrev));
    EXPECT_FALSE(offered(kNext));
    command(kPrev);
    EXPECT_EQ(row(), 1);
}

TEST_F(GitConflictSession, TakenSidesAreWhatTheSaveWritesOverTheConflictedFile)
{
    struct Case {
        const char* name;
        bool first, second; // the side taken in each conflict: true ours (pane 1), false theirs
    };
    for (const Case& c : {Case{"ours everywhere", true, true}, Case{"theirs everywhere", false, false},
                          Case{"ours, then theirs", true, false}}) {
        SCOPED_TRACE(c.name);
        TempDir repo;
        const GitConflict conflict = TwoConflicts(repo);
        vdSessionPage* page = OpenConflicted((repo / "f.txt").string());
        ASSERT_NE(page, nullptr);
        CTextModes& tm = *page->GetSessionFrame()->GetTextModes();
        const std::vector<unsigned> blocks = BlockNumbers(tm);
        ASSERT_EQ(blocks.size(), 2u);
        ASSERT_TRUE(Take(page, blocks[0], c.first));
        EXPECT_TRUE(tm.Git().IsGitSideMerged(blocks[0], c.first));
        EXPECT_FALSE(tm.Git().IsGitSideMerged(blocks[0], !c.first));
        ASSERT_TRUE(Take(page, blocks[1], c.second));
        // Nothing is written before the save.
        EXPECT_EQ(readBytes(repo / "f.txt"), conflict.file);
        {
            RecordingPrompt yes(wxID_YES);
            tm.Saving().OnMSave(0);
            EXPECT_EQ(yes.asked, 1);
            EXPECT_EQ(yes.message.find(L"unresolved"), std::wstring::npos) << "every conflict has a side taken";
        }
        std::string expected = "one\n";
        expected += c.first ? "two main\n" : "TWO side\n";
        expected += "three\nfour\nfive\nsix\n";
        expected += c.second ? "seven main\n" : "SEVEN side\nEIGHT side\n";
        EXPECT_EQ(readBytes(repo / "f.txt"), expected);
        // One side everywhere is what git gives when it resolves every conflict to that side.
        if (c.first == c.second) {
            EXPECT_EQ(readBytes(repo / "f.txt"), GitMergeFile(repo, conflict.ours, conflict.base, conflict.theirs,
                                                             c.first ? "--ours" : "--theirs"));
        }
        if (c.first != c.second)
            TakeScreenshot("git-conflict-taken");
        DestroyFrame();
    }
}

// The main frame's conflict commands (a menu, a key or a toolbar the user set up) act on the active Git session:
// next and previous step over the conflicts, and take all (command `takeAll`) leaves every conflict with that side
// alone, also the one that held the other side; the save then writes what git gives for that side everywhere.
void GitConflictSession::StepAndTakeAllThroughTheFrame(int takeAll, bool sideA, const char* gitSide)
{
    const GitConflict conflict = Conflict();
    vdSessionPage* page = OpenConflicted((repo_ / "f.txt").string());
    ASSERT_NE(page, nullptr);
    vdMDIChildFrame* s = page->GetSessionFrame();
    CTextModes& tm = *s->GetTextModes();
    const std::vector<unsigned> blocks = BlockNumbers(tm);
    ASSERT_EQ(blocks.size(), 2u);
    const auto command = [&](int id) { RunCommand(frame_, id); };
    const auto offered = [&](int id) { return Offered(frame_, id); };
    const auto row = [&] { return s->TextView().GetPaneList(1)->GetLastSelectedItem(); };
    ASSERT_EQ(row(), 0);
    EXPECT_FALSE(offered(ID_GO_PREV_CONFLICT));
    ASSERT_TRUE(offered(ID_GO_NEXT_CONFLICT));
    command(ID_GO_NEXT_CONFLICT);
    EXPECT_EQ(row(), 1) << "the first conflict";
    command(ID_GO_NEXT_CONFLICT);
    EXPECT_EQ(row(), 6) << "the second conflict";
    EXPECT_FALSE(offered(ID_GO_NEXT_CONFLICT));
    command(ID_GO_PREV_CONFLICT);
    EXPECT_EQ(row(), 1);

    // The second conflict holds the other side first: the take-all gives it back.
    ASSERT_TRUE(Take(page, blocks[1], !sideA));
    EXPECT_TRUE(offered(ID_TAKE_ALL_FROM));
    ASSERT_TRUE(offered(takeAll));
    command(takeAll);
    const auto holdsOnly = [&](unsigned block) {
        return tm.Git().IsGitSideMerged(block, sideA) && !tm.Git().IsGitSideMerged(block, !sideA);
    };
    ASSERT_TRUE(PumpUntil([&] { return holdsOnly(blocks[0]) && holdsOnly(blocks[1]) && !s->IsInProgress(); }));
    ASSERT_TRUE(WaitForCompare(page));
    EXPECT_EQ(tm.Git().GetGitConflitsCount(), 0);
    // Nothing is left to take: the command starts nothing.
    command(takeAll);
    EXPECT_FALSE(s->IsInProgress());
    EXPECT_EQ(readBytes(repo_ / "f.txt"), conflict.file) << "nothing is written before the save";
    {
        RecordingPrompt yes(wxID_YES);
        tm.Saving().OnMSave(0);
    }
    EXPECT_EQ(readBytes(repo_ / "f.txt"), GitMergeFile(repo_, conflict.ours, conflict.base, conflict.theirs, gitSide));
}

TEST_F(GitConflictSession, TheMainFramesCommandsStepAndTakeAllFromLocal)
{
    StepAndTakeAllThroughTheFrame(ID_TAKE_ALL_FROM_LOCAL, true, "--ours");
}

TEST_F(GitConflictSession, TheMainFramesCommandsStepAndTakeAllFromRemote)
{
    StepAndTakeAllThroughTheFrame(ID_TAKE_ALL_FROM_REMOTE, false, "--theirs");
}

// The statistics line ends with the conflicts still open: a side taken closes its conflict, taken back it is open
// again.
TEST_F(GitConflictSession, TheStatisticsLineCountsTheConflictsStillOpen)
{
    std::vector<unsigned> blocks;
    vdSessionPage* page = OpenTwoConflicts(blocks);
    ASSERT_NE(page, nullptr);
    vdMDIChildFrame* s = page->GetSessionFrame();
    CTextModes& tm = *s->GetTextModes();
    const auto summary = [&] {
        const std::wstring line = s->TextState().m_sStatistics;
        const std::size_t at = line.find(L"; ");
        return at == std::wstring::npos ? std::wstring() : line.substr(at);
    };
    EXPECT_EQ(summary(), L"; 2 Git Conflict(s)");
    ASSERT_TRUE(Take(page, blocks[0], true));
    EXPECT_EQ(summary(), L"; 1 Git Conflict(s)");
    ASSERT_TRUE(Take(page, blocks[1], false));
    EXPECT_EQ(summary(), L"; 0 Git Conflict(s)");
    std::vector<stConflictToResultItem> open;
    EXPECT_FALSE(tm.Git().GetConflictsToAddToResult(open)) << "nothing is left to write back between markers";
    ASSERT_TRUE(Take(page, blocks[0], true));
    EXPECT_EQ(summary(), L"; 1 Git Conflict(s)") << "taken back, the conflict is open again";
    EXPECT_EQ(tm.Git().GetGitConflitsCount(), 1);
}

TEST_F(GitConflictSession, ASideTakenAndTakenBackLeavesTheMergedTextAsItWasAndADeclinedSaveWritesNothing)
{
    const GitConflict c = Conflict();
    vdSessionPage* page = OpenConflicted((repo_ / "f.txt").string());
    ASSERT_NE(page, nullptr);
    vdMDIChildFrame* s = page->GetSessionFrame();
    CTextModes& tm = *s->GetTextModes();
    const std::vector<std::string> before = Rows(s, 3);
    const unsigned block = BlockNumbers(tm).at(1);
    ASSERT_TRUE(Take(page, block, false));
    EXPECT_NE(Rows(s, 3), before);
    ASSERT_TRUE(Take(page, block, false));
    EXPECT_FALSE(tm.Git().IsGitSideMerged(block, false));
    EXPECT_EQ(Rows(s, 3), before);
    {
        RecordingPrompt no(wxID_NO);
        tm.Saving().OnMSave(0);
    }
    EXPECT_EQ(readBytes(repo_ / "f.txt"), c.file);
}

// A save the disk refuses is told, and the conflicted file stays as git left it: the conflict is not resolved.
TEST_F(GitConflictSession, ASaveThatCannotBeWrittenIsToldAndLeavesTheConflictedFile)
{
    const GitConflict c = Conflict();
    vdSessionPage* page = OpenConflicted((repo_ / "f.txt").string());
    ASSERT_NE(page, nullptr);
    CTextModes& tm = *page->GetSessionFrame()->GetTextModes();
    ASSERT_TRUE(Take(page, BlockNumbers(tm).at(0), true));
    RecordingPrompt yes(wxID_YES);
    bool saved = true;
    {
        FileSizeLimit full(8);
        saved = tm.Git().SaveGitResult(true);
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(yes.asked, 2) << "the question, then the failure";
    EXPECT_NE(yes.message.find(L"Cannot write to destination file"), std::wstring::npos) << yes.message;
    EXPECT_EQ(readBytes(repo_ / "f.txt"), c.file);
}

// What git's index says of f.txt: "UU" while its conflict is open, "M " once the merged file is staged.
std::string IndexState(const std::filesystem::path& repo)
{
    const vdgit::ProcessResult run =
        vdgit::RunProcess({"git", "status", "--porcelain", "--", "f.txt"}, repo.string(), {});
    return run.exitCode == 0 ? run.out.substr(0, 2) : "<git status failed>";
}

std::string IndexState(const TempDir& repo)
{
    return IndexState(repo.path());
}

// "Yes, mark resolved and stage file" does what it says: the saved file is staged and git counts the conflict
// resolved. With Git integration off, or answered No, git's index is left as the merge left it.
TEST_F(GitConflictSession, AYesWithGitIntegrationOnStagesTheSavedFile)
{
    const struct {
        const char* name;
        bool git;
        int answer;
        const char* state;
    } cases[] = {
        {"integration on, Yes", true, wxID_YES, "M "},
        {"integration off, Yes", false, wxID_YES, "UU"},
        {"integration on, No", true, wxID_NO, "UU"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        TempDir repo;
        const GitConflict c = TwoConflicts(repo);
        ASSERT_EQ(IndexState(repo), "UU");
        vdSessionPage* page = OpenConflicted((repo / "f.txt").string());
        ASSERT_NE(page, nullptr);
        page->GetSessionFrame()->GetSessionDetails()->SetLoadedFromKorta(true);
        vdConfig::Instance()->SetGit(k.git);
        CTextModes& tm = *page->GetSessionFrame()->GetTextModes();
        const std::vector<unsigned> blocks = BlockNumbers(tm);
        ASSERT_EQ(blocks.size(), 2u);
        ASSERT_TRUE(Take(page, blocks[0], true));
        ASSERT_TRUE(Take(page, blocks[1], false));
        {
            RecordingPrompt answer(k.answer);
            EXPECT_EQ(tm.Git().SaveGitResult(true), k.answer == wxID_YES);
            EXPECT_EQ(answer.asked, 1) << answer.message;
        }
        EXPECT_EQ(IndexState(repo), k.state);
        EXPECT_EQ(readBytes(repo / "f.txt"), k.answer == wxID_YES
                                                 ? "one\ntwo main\nthree\nfour\nfive\nsix\nSEVEN side\nEIGHT side\n"
                                                 : c.file);
        DestroyFrame();
    }
}

// The stage finds the file's repository however the user reached it: through a symbolic link to the
// repository, below a folder whose name has blanks and non-ASCII letters, and in a linked work tree whose
// ".git" is a file.
TEST_F(GitConflictSession, TheStageFindsTheRepositoryHoweverItsPathIsReached)
{
    enum class Way { Link, OddFolder, LinkedWorkTree };
    const struct {
        const char* name;
        Way way;
    } cases[] = {
        {"through a link", Way::Link},
        {"below a folder with blanks and umlauts", Way::OddFolder},
        {"in a linked work tree", Way::LinkedWorkTree},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        TempDir outer;
        std::filesystem::path repo = outer / "r\xc3\xa9po with blanks";
        std::filesystem::create_directories(repo);
        ASSERT_EQ(Git(repo, {"init", "-q"}), 0);
        const auto commit = [&](const std::filesystem::path& where, const std::string& text, const std::string& m) {
            std::ofstream(where / "f.txt", std::ios::binary) << text;
            ASSERT_EQ(Git(where, {"commit", "-qam", m}), 0);
        };
        std::ofstream(repo / "f.txt", std::ios::binary) << "one\ntwo\nthree\n";
        ASSERT_EQ(Git(repo, {"add", "f.txt"}), 0);
        ASSERT_EQ(Git(repo, {"commit", "-qm", "base"}), 0);
        ASSERT_EQ(Git(repo, {"branch", "theirs"}), 0);
        std::filesystem::path work = repo;
        if (k.way == Way::LinkedWorkTree) {
            work = outer / "linked";
            ASSERT_EQ(Git(repo, {"worktree", "add", "-q", "-b", "side", work.string()}), 0);
        }
        commit(work, "one\ntwo ours\nthree\n", "ours");
        // Their side is committed in the main work tree, which the merge then takes from in `work`.
        ASSERT_EQ(Git(repo, {"checkout", "-q", "theirs"}), 0);
        commit(repo, "one\ntwo theirs\nthree\n", "theirs");
        if (k.way != Way::LinkedWorkTree) {
            ASSERT_EQ(Git(repo, {"checkout", "-q", "main"}), 0);
        }
        ASSERT_NE(Git(work, {"merge", "-q", "theirs"}), 0);
        std::filesystem::path opened = work / "f.txt";
        if (k.way == Way::Link) {
            std::filesystem::create_directory_symlink(repo, outer / "link");
            opened = outer / "link" / "f.txt";
        }
        ASSERT_EQ(IndexState(work), "UU");
        EXPECT_TRUE(SaveTheirSideStaged(opened.string()));
        EXPECT_EQ(IndexState(work), "M ");
        EXPECT_EQ(readBytes(work / "f.txt"), "one\ntwo theirs\nthree\n");
        DestroyFrame();
    }
}

// A Yes that promises a stage git cannot make says why and writes nothing: the file stays as git left it.
TEST_F(GitConflictSession, AYesGitCannotStageSaysWhyAndWritesNothing)
{
    const struct {
        const char* name;
        bool repository; // the conflicted file lies in a repository
        bool gitOnPath;
        const wchar_t* reason;
        const char* fakeGit = nullptr; // what a program named git on the search path says to --version
    } cases[] = {
        {"no git on the search path", true, false, L"Git was not found."},
        {"a file in no repository", false, true, L"is not in a Git work tree."},
        {"another program named git", true, false, L"does not answer as git does: \"garbage 1.0\"", "garbage 1.0"},
        // Its answer is shown escaped, not written into the box as it came.
        {"another git answering a control character", true, false, L"does not answer as git does: \"gar\\x1Bbage\"",
         "gar\x1b" "bage"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        TempDir repo, plain, noGit;
        const GitConflict c = TwoConflicts(repo);
        const TempDir& where = k.repository ? repo : plain;
        where.write("f.txt", c.file);
        vdSessionPage* page = OpenConflicted((where / "f.txt").string());
        ASSERT_NE(page, nullptr);
        vdConfig::Instance()->SetGit(true);
        vdConfig::Instance()->SetGitPath(wxString());
        CTextModes& tm = *page->GetSessionFrame()->GetTextModes();
        ASSERT_TRUE(Take(page, BlockNumbers(tm).at(0), true));
        {
            std::optional<ScopedEnv> path;
            if (!k.gitOnPath)
                path.emplace("PATH", noGit.path().string());
            if (k.fakeGit) {
                const auto fake = noGit.write("git", std::string("#!/bin/sh\necho '") + k.fakeGit + "'\n");
                std::filesystem::permissions(fake, std::filesystem::perms(0755));
            }
            RecordingPrompt yes(wxID_YES);
            EXPECT_FALSE(tm.Git().SaveGitResult(true));
            ASSERT_EQ(yes.asked, 2) << "the question, then why nothing was saved";
            EXPECT_NE(yes.message.find(k.reason), std::wstring::npos) << yes.message;
        }
        EXPECT_EQ(readBytes(where / "f.txt"), c.file);
        if (k.repository) {
            EXPECT_EQ(IndexState(repo), "UU");
        }
        DestroyFrame();
    }
}

// A conflict a rebase stopped on is resolved as any other: the save stages the file, and the rebase stays where
// the user left it, to be continued by them.
TEST_F(GitConflictSession, AConflictOfARebaseInProgressIsStagedAndTheRebaseLeftToTheUser)
{
    ASSERT_EQ(Git(repo_, {"init", "-q"}), 0);
    repo_.write("f.txt", "one\ntwo\nthree\n");
    ASSERT_EQ(Git(repo_, {"add", "f.txt"}), 0);
    ASSERT_EQ(Git(repo_, {"commit", "-qm", "base"}), 0);
    ASSERT_EQ(Git(repo_, {"checkout", "-qb", "topic"}), 0);
    repo_.write("f.txt", "one\ntwo topic\nthree\n");
    ASSERT_EQ(Git(repo_, {"commit", "-qam", "topic"}), 0);
    ASSERT_EQ(Git(repo_, {"checkout", "-q", "main"}), 0);
    repo_.write("f.txt", "one\ntwo main\nthree\n");
    ASSERT_EQ(Git(repo_, {"commit", "-qam", "main"}), 0);
    ASSERT_EQ(Git(repo_, {"checkout", "-q", "topic"}), 0);
    ASSERT_NE(Git(repo_, {"rebase", "main"}), 0) << "the rebase stops on the conflict";
    const std::string head = readBytes(repo_ / ".git/HEAD");
    ASSERT_TRUE(SaveTheirSideStaged((repo_ / "f.txt").string()));
    EXPECT_EQ(IndexState(repo_), "M ");
    EXPECT_TRUE(std::filesystem::exists(repo_ / ".git/rebase-merge")) << "still rebasing";
    EXPECT_EQ(readBytes(repo_ / ".git/HEAD"), head);
}

// A conflict session asked for a file with no conflict in it, outside any repository, says there is nothing to
// resolve: No opens no Git session on it, Yes opens it as asked; the file is not touched either way.
TEST_F(GitConflictSession, AFileWithoutConflictsSaysThereIsNothingToResolve)
{
    for (const int answer : {wxID_NO, wxID_YES}) {
        SCOPED_TRACE(answer == wxID_NO ? "No" : "Yes");
        TempDir plain;
        plain.write("f.txt", "one\ntwo\n");
        StartFrame();
        RecordingPrompt prompt(answer);
        ASSERT_TRUE(RunCommandLine({"-gitc", (plain / "f.txt").string()}));
        VeldaneXApp::StartStartupSession(frame_);
        Pump();
        ASSERT_EQ(prompt.asked, 1);
        EXPECT_EQ(prompt.message, L"The selected file is not in a conflict state. There will be no conflicts to "
                                  L"resolve if proceeding.");
        ASSERT_EQ(frame_->GetNotebook()->GetPageCount(), 1u);
        const vdSessionDetails& d = *Page(0)->GetSessionFrame()->GetSessionDetails();
        EXPECT_EQ(d.Git().GetGitSingleFileMode(), answer == wxID_YES);
        EXPECT_EQ(d.Git().GetGitFilePath(vd::GitPathKind::ResultCommandLine).empty(), answer == wxID_NO);
        EXPECT_EQ(readBytes(plain / "f.txt"), "one\ntwo\n");
        DestroyFrame();
    }
}

// A conflict whose file both sides of the merge deleted has no text to resolve: opening it says so, where it said the
// file might be locked or unavailable, and leaves the file and the conflict as they were.
TEST_F(GitConflictSession, AConflictWhoseFileBothSidesDeletedSaysThereIsNoFile)
{
    TempDir repo;
    ASSERT_EQ(Git(repo, {"init", "-q", "-b", "main"}), 0);
    CommitFiles(repo, {{"ren.txt", "renamed\nbase\n"}}, "base");
    ASSERT_EQ(Git(repo, {"checkout", "-qb", "theirs"}), 0);
    ASSERT_EQ(Git(repo, {"mv", "ren.txt", "ren-theirs.txt"}), 0);
    ASSERT_EQ(Git(repo, {"commit", "-qm", "theirs"}), 0);
    ASSERT_EQ(Git(repo, {"checkout", "-q", "main"}), 0);
    ASSERT_EQ(Git(repo, {"mv", "ren.txt", "ren-ours.txt"}), 0);
    ASSERT_EQ(Git(repo, {"commit", "-qm", "ours"}), 0);
    ASSERT_NE(Git(repo, {"merge", "-q", "theirs"}), 0);
    std::string before;
    ASSERT_EQ(Git(repo, {"ls-files", "-u", "--", "ren.txt"}, &before), 0);
    ASSERT_FALSE(before.empty());

    StartFrame();
    RecordingPrompt prompt(wxID_OK);
    ASSERT_TRUE(RunCommandLine({"-gitc", (repo / "ren.txt").string()}));
    VeldaneXApp::StartStartupSession(frame_);
    ASSERT_TRUE(Settle());
    ASSERT_EQ(prompt.asked, 1);
    EXPECT_EQ(prompt.message, L"There is no file " + wxString::FromUTF8((repo / "ren.txt").string()).ToStdWstring() +
                                  L" to resolve: it is not in the working tree. A conflict over a file that both "
                                  L"sides of a merge deleted leaves none.");
    ASSERT_EQ(frame_->GetNotebook()->GetPageCount(), 1u);
    vdMDIChildFrame* s = Page(0)->GetSessionFrame();
    EXPECT_FALSE(s->GetSessionDetails()->Git().GetGitSingleFileMode());
    EXPECT_FALSE(s->GetSessionDetails()->m_bCannotOpen) << wxString(s->m_sCompareError).utf8_str();
    EXPECT_FALSE(std::filesystem::exists(repo / "ren.txt"));
    std::string after;
    ASSERT_EQ(Git(repo, {"ls-files", "-u", "--", "ren.txt"}, &after), 0);
    EXPECT_EQ(after, before);
}

// The save question's buttons say what each answer does to the conflict. Unless the program runs as Git's merge
// tool with its Git integration on, no answer is remembered: the do-not-show-again box is not offered and Cancel,
// which changes nothing, is the default.
TEST_F(GitConflictSession, TheSaveQuestionsButtonsSayWhatEachAnswerDoes)
{
    const GitConflict c = Conflict();
    vdSessionPage* page = OpenConflicted((repo_ / "f.txt").string());
    ASSERT_NE(page, nullptr);
    CTextModes& tm = *page->GetSessionFrame()->GetTextModes();
    ASSERT_TRUE(Take(page, BlockNumbers(tm).at(0), true));
    const struct {
        bool loadedFromKorta, git;
        const wchar_t *yes, *no, *question;
    } cases[] = {
        {false, false, L"Yes, save and close", L"   No   ",
         L"Git is told that the merge is not finished.\nAre you sure you wish to save your merge changes"},
        {true, false, L"Yes, mark resolved", L"No, leave file unresolved", L"all conflicts in this file as resolved?"},
        {false, true, L"Yes, mark resolved and stage file", L"No, leave file unresolved",
         L"Git is told that the merge is not finished.\nVeldane was launched via Git mergetool. Would you like "
         L"Veldane to save merge changes to the result file?"},
        {true, true, L"Yes, mark resolved and stage file", L"No, leave file unresolved",
         L"all conflicts in this file as resolved and stage it for commit?"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.loadedFromKorta ? "opened from the program" : "opened from git's command line") +
                     (k.git ? ", Git integration on" : ""));
        page->GetSessionFrame()->GetSessionDetails()->SetLoadedFromKorta(k.loadedFromKorta);
        vdConfig::Instance()->SetGit(k.git);
        RecordingPrompt cancel(wxID_CANCEL);
        EXPECT_FALSE(tm.Git().SaveGitResult(true));
        ASSERT_EQ(cancel.asked, 1);
        EXPECT_NE(cancel.message.find(k.question), std::wstring::npos) << cancel.message;
        auto record = [&](unsigned id) {
            for (const stMessageBoxBtnData& b : cancel.buttons)
                if (b.uiBtnId_ == id)
                    return b;
            return stMessageBoxBtnData();
        };
        const bool remembered = k.git && !k.loadedFromKorta;
        EXPECT_TRUE(record(kMsgIdYncYes).bShow_);
        EXPECT_EQ(record(kMsgIdYncYes).pwcszBtnTextId_, k.yes);
        EXPECT_EQ(record(kMsgIdYncNo).pwcszBtnTextId_, k.no);
        EXPECT_TRUE(record(kMsgIdYncCancel).bShow_);
        EXPECT_TRUE(record(kMsgIdYncCancel).pwcszBtnTextId_.empty()) << "Cancel keeps its own label";
        EXPECT_EQ(record(kMsgIdYncCancel).bDefPushButton_, !remembered);
        EXPECT_FALSE(record(kMsgIdYncYes).bDefPushButton_);
        // The box's own do-not-show-again check box stays only where the answer may be remembered.
        EXPECT_EQ(record(kMsgIdDoNotShowAgain).uiBtnId_, remembered ? 0u : static_cast<unsigned>(kMsgIdDoNotShowAgain));
        EXPECT_FALSE(record(kMsgIdDoNotShowAgain).bShow_);
    }
    EXPECT_EQ(readBytes(repo_ / "f.txt"), c.file) << "Cancel wrote nothing";
}

// As Git's merge tool the program closes its sessions once the merge is saved: at once when the merge is its only
// session, else when the user ticks "Close Veldane to complete merge". An answer kept with "do not show again" is
// taken without asking, and the kept answer is stored.
TEST_F(GitConflictSession, AsGitsMergeToolASavedMergeClosesTheProgramAndTheAnswerMayBeKept)
{
    const GitConflict c = Conflict();
    vdConfig::Instance()->SetGit(true);
    vdSessionPage* page = OpenConflicted((repo_ / "f.txt").string());
    ASSERT_NE(page, nullptr);
    CTextModes& tm = *page->GetSessionFrame()->GetTextModes();
    ASSERT_TRUE(Take(page, BlockNumbers(tm).at(0), true));
    vdOpenSession* other = nullptr;
    frame_->NewSessionMode(3, -1, 0, &other, -1);
    ASSERT_NE(other, nullptr);
    frame_->GetNotebook()->SetSelection(0);
    Pump();
    {
        SCOPED_TRACE("another session open, the box left unticked");
        RecordingPrompt yes(wxID_YES);
        yes.savedOut = 1;
        ASSERT_TRUE(tm.Git().SaveGitResult(true));
        EXPECT_EQ(yes.auxLabel, L"Close Veldane to complete merge");
        EXPECT_EQ(yes.savedIn, 1u) << "the stored show-or-answer value";
        Pump();
        ASSERT_EQ(frame_->GetNotebook()->GetPageCount(), 2u) << "nothing closes";
    }
    EXPECT_EQ(readBytes(repo_ / "f.txt"), WithFirstConflictAs(c.file, "two main\n"));
    {
        SCOPED_TRACE("an answer kept earlier");
        vdConfig::Instance()->SetShowGitStageConfirmDlg(kMsgResultYes << 1);
        ASSERT_TRUE(Take(page, BlockNumbers(tm).at(0), true));
        RecordingPrompt none(wxID_CANCEL);
        EXPECT_TRUE(tm.Git().SaveGitResult(true)) << "saved as the kept Yes says";
        EXPECT_EQ(none.asked, 0);
        Pump();
        ASSERT_EQ(frame_->GetNotebook()->GetPageCount(), 2u) << "unasked, the box to close was not ticked";
        vdConfig::Instance()->SetShowGitStageConfirmDlg(1);
    }
    EXPECT_EQ(readBytes(repo_ / "f.txt"), c.file) << "the side taken back: the conflict as git wrote it";
    ASSERT_TRUE(Take(page, BlockNumbers(tm).at(0), true));
    frame_->SessionNotebook().CloseSessionByNum(1, nullptr, true);
    Pump();
    ASSERT_EQ(frame_->GetNotebook()->GetPageCount(), 1u);
    {
        SCOPED_TRACE("the only session, Yes kept with do-not-show-again");
        RecordingPrompt yes(wxID_YES);
        yes.savedOut = kMsgResultYes << 1; // shown no more, the answer Yes
        ASSERT_TRUE(tm.Git().SaveGitResult(true));
        EXPECT_TRUE(yes.auxLabel.empty()) << "alone, the program closes without being asked";
        EXPECT_EQ(vdConfig::Instance()->ShowGitStageConfirmDlg(), kMsgResultYes << 1);
        EXPECT_TRUE(PumpUntil([] { return VeldaneXFrame::Existing() == nullptr; }))
            << "the merge is done: its session closes, and with it the program git started";
        frame_ = nullptr;
    }
}

// As git's merge tool the session's tab says so, and its save leaves no backup beside the file git merges into:
// git keeps its own copy of that file. A conflicted file opened by itself keeps its caption and the backup the
// user asked for.
TEST_F(GitConflictSession, AsGitsMergeToolTheTabSaysSoAndTheSaveLeavesNoBackupOfGitsFile)
{
    vd::AppServices* app = vd::GetAppServices();
    ASSERT_NE(app, nullptr);
    struct Case {
        const char* name;
        bool mergeTool;
        const char* caption;
        bool backup;
    };
    const Case cases[] = {{"git's merge tool", true, "Git Mergetool", false},
                          {"a conflicted file opened", false, "Git resolve conflicts", true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TempDir repo;
        const GitConflict c = TwoConflicts(repo);
        vdSessionPage* page = nullptr;
        if (k.mergeTool) {
            page = OpenAsMergeTool(repo, c);
        } else {
            StartFrame();
            ASSERT_TRUE(RunCommandLine({"-gitc", (repo / "f.txt").string()}));
            VeldaneXApp::StartStartupSession(frame_);
            page = frame_->GetNotebook()->GetPageCount() == 1 ? Page(0) : nullptr;
            page = page && WaitForCompare(page) ? page : nullptr;
        }
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(frame_->GetNotebook()->GetPageText(0).utf8_string(), k.caption);
        app->m_bBackupCopy = 1;
        app->m_sBackupPath.clear();
        CTextModes& tm = *page->GetSessionFrame()->GetTextModes();
        const std::vector<unsigned> blocks = BlockNumbers(tm);
        ASSERT_EQ(blocks.size(), 2u);
        ASSERT_TRUE(Take(page, blocks[0], true));
        {
            RecordingPrompt yes(wxID_YES);
            ASSERT_TRUE(tm.Git().SaveGitResult(true));
        }
        EXPECT_EQ(readBytes(repo / "f.txt"), WithFirstConflictAs(c.file, "two main\n"));
        EXPECT_EQ(std::filesystem::exists(repo / "f.txt.bak"), k.backup);
        DestroyFrame();
    }
}

// The program git starts for one conflict is not the user's workspace: closing it leaves the sessions the user's
// last own run will reopen, and its "Last Sessions" group, as they were.
TEST_F(GitConflictSession, ARunGitStartedLeavesTheUsersSessionsToReopenAndLastSessions)
{
    const wxArrayString reopen(1, std::vector<wxString>{"mine;Mine;3;/a;/b;"}.data());
    const wxArrayString tree(1, std::vector<wxString>{"Last Sessions^mine;Mine;3;/a;/b;"}.data());
    vdConfig::Instance()->SetOpenFiles(reopen);
    vdConfig::Instance()->SetSessionProperty(tree);
    vdConfig::Instance()->SetReloadPreviouslySession(false);
    ASSERT_NE(OpenAsMergeTool(repo_, Conflict()), nullptr);
    frame_->Close(false);
    ASSERT_TRUE(PumpUntil([] { return VeldaneXFrame::Existing() == nullptr; }));
    frame_ = nullptr;
    EXPECT_EQ(vdConfig::Instance()->OpenFiles(), reopen);
    EXPECT_EQ(vdConfig::Instance()->SessionProperty(), tree);
}

// Closing the window with a side taken but not saved asks first: Cancel keeps everything open, Yes saves the merged
// text and closes. Nothing taken, nothing is asked.
TEST_F(GitConflictSession, ClosingWithTakenSidesAsksAndSavesOnYes)
{
    const GitConflict c = Conflict();
    vdSessionPage* page = OpenConflicted((repo_ / "f.txt").string());
    ASSERT_NE(page, nullptr);
    CTextModes& tm = *page->GetSessionFrame()->GetTextModes();
    {
        RecordingPrompt none(wxID_CANCEL);
        EXPECT_TRUE(page->TryToSaveFiles(false));
        EXPECT_EQ(none.asked, 0);
    }
    ASSERT_TRUE(Take(page, BlockNumbers(tm).at(0), true));
    {
        RecordingPrompt cancel(wxID_CANCEL);
        frame_->Close(false);
        Pump();
        EXPECT_EQ(cancel.asked, 1);
        EXPECT_NE(cancel.message.find(L"There are still unresolved conflicts in this file!"), std::wstring::npos)
            << "the second conflict has no side taken";
        ASSERT_NE(VeldaneXFrame::Existing(), nullptr) << "a cancelled close keeps the window";
        EXPECT_EQ(readBytes(repo_ / "f.txt"), c.file);
    }
    {
        RecordingPrompt yes(wxID_YES);
        frame_->Close(false);
        EXPECT_TRUE(PumpUntil([] { return VeldaneXFrame::Existing() == nullptr; }));
        EXPECT_EQ(yes.asked, 1);
    }
    if (!VeldaneXFrame::Existing())
        frame_ = nullptr;
    // The conflict left open is written back as git wrote it.
    EXPECT_EQ(readBytes(repo_ / "f.txt"), WithFirstConflictAs(c.file, "two main\n"));
}

// At the program's exit a conflict answered No with "Close Veldane to complete merge" ticked asks for no close of
// its own: a Cancel in a later session keeps the program open, asked once, and nothing closes afterwards.
TEST_F(GitConflictSession, ACancelledExitIsNotStartedAgainByTheCloseToCompleteTheMerge)
{
    const GitConflict c = Conflict();
    vdSessionPage* page = OpenConflicted((repo_ / "f.txt").string());
    ASSERT_NE(page, nullptr);
    CTextModes& tm = *page->GetSessionFrame()->GetTextModes();
    ASSERT_TRUE(Take(page, BlockNumbers(tm).at(0), true));
    vdSessionPage* later = nullptr;
    CTextModes* text = OpenCompared({Write("exit-l.txt", "1\n2\n"), Write("exit-r.txt", "1\nX\n")}, later);
    ASSERT_NE(text, nullptr);
    MergeFirst(*text, 1, true);
    ASSERT_EQ(frame_->GetNotebook()->GetPageCount(), 2u);
    {
        RecordingPrompt prompt(std::deque<int>{wxID_NO}, wxID_CANCEL);
        prompt.auxTick = true;
        frame_->Close(false);
        Pump();
        EXPECT_EQ(prompt.auxLabel, L"Close Veldane to complete merge");
        EXPECT_EQ(prompt.asked, 2) << "each session asked once: " << prompt.message;
    }
    RecordingPrompt no(wxID_NO);
    Pump();
    EXPECT_EQ(no.asked, 0) << no.message;
    ASSERT_EQ(VeldaneXFrame::Existing(), frame_) << "the program goes on";
    EXPECT_EQ(frame_->GetNotebook()->GetPageCount(), 2u);
    EXPECT_TRUE(tm.m_bGitResultChanged) << "the side taken is kept";
    EXPECT_EQ(text->MergeUndo().GetLRUndo(1), 1);
    EXPECT_EQ(readBytes(repo_ / "f.txt"), c.file);
}

// Conflicts saved without a side taken stay in the file, markers and all their parts, as git wrote them, in each
// conflict style (the three-part ones with the base between the sides): a save with nothing taken gives the
// conflicted file back byte for byte.
TEST_F(GitConflictSession, ConflictsLeftOpenAreSavedBackAsGitWroteThem)
{
    struct Case {
        std::string style, name;
        int taken; // the conflict whose side (ours) is taken; -1 none
    };
    std::vector<Case> cases;
    for (const char* style : {"merge", "diff3", "zdiff3"})
        for (const auto& [name, taken] : {std::pair{"nothing taken", -1}, std::pair{"the first taken", 0}})
            cases.push_back({style, name, taken});
    for (const Case& k : cases) {
        SCOPED_TRACE(k.style + ", " + k.name);
        TempDir repo;
        const GitConflict c = TwoConflicts(repo, k.style);
        if (k.style != "merge") {
            ASSERT_NE(c.file.find("\n||||||| "), std::string::npos) << c.file;
        }
        vdSessionPage* page = OpenConflicted((repo / "f.txt").string());
        ASSERT_NE(page, nullptr);
        CTextModes& tm = *page->GetSessionFrame()->GetTextModes();
        if (k.taken >= 0) {
            ASSERT_TRUE(Take(page, BlockNumbers(tm).at(static_cast<std::size_t>(k.taken)), true));
        }
        std::vector<stConflictToResultItem> open;
        EXPECT_EQ(tm.Git().GetConflictsToAddToResult(open), true);
        EXPECT_EQ(open.size(), k.taken >= 0 ? 1u : 2u);
        RecordingPrompt yes(wxID_YES);
        ASSERT_TRUE(tm.Git().SaveGitResult(true));
        EXPECT_NE(yes.message.find(L"unresolved"), std::wstring::npos);
        EXPECT_EQ(readBytes(repo / "f.txt"), k.taken >= 0 ? WithFirstConflictAs(c.file, "two main\n") : c.file);
        DestroyFrame();
    }
}

// Three versions as a real source file goes through a merge: changes on both sides that git left as conflicts,
// changes on one side and a line both sides added alike, which git merged by itself.
struct MergeToolCase {
    const char* name;
    std::string base, ours, theirs;
};

std::vector<MergeToolCase> MergeToolCases()
{
    std::string base, ours, theirs;
    // Conflicts closer than four lines apart git joins into one: these stay three.
    for (int i = 1; i <= 20; ++i) {
        const std::string line = "line " + std::to_string(i);
        base += line + "\n";
        const bool both = i == 3 || i == 9 || i == 15;
        ours += both ? line + " ours\n" : line + "\n";
        theirs += both ? line + " theirs\n" : i == 12 ? line + " theirs only\n" : line + "\n";
    }
    ours += "added alike\n";
    theirs += "added alike\n";
    const std::string source = "#include <string>\n\nint Add(int a, int b)\n{\n    return a + b;\n}\n\n"
                               "int Scale(int v)\n{\n    return v * 2;\n}\n\nstd::string Name()\n{\n"
                               "    return \"base\";\n}\n\nint Count()\n{\n    return 3;\n}\n";
    std::string sourceOurs = source, sourceTheirs = source;
    const auto change = [](std::string& text, const std::string& from, const std::string& to) {
        text.replace(text.find(from), from.size(), to);
    };
    change(sourceOurs, "return a + b;", "return b + a; // ours");
    change(sourceTheirs, "return a + b;", "const int sum = a + b;\n    return sum;");
    change(sourceOurs, "#include <string>\n", "#include <string>\n#include <vector>\n");
    change(sourceTheirs, "return v * 2;", "return v << 1;");
    change(sourceOurs, "return \"base\";", "return \"ours\";");
    change(sourceTheirs, "return \"base\";", "return \"theirs\";");
    change(sourceOurs, "return 3;", "return 4;");
    change(sourceTheirs, "return 3;", "return 5;\n    // theirs");
    return {{"three conflicts, a one-sided change and a line added alike", base, ours, theirs},
            {"a source file changed on both sides", source, sourceOurs, sourceTheirs}};
}

// As git's merge tool the session resolves the conflicts git left in its merged file and nothing else: saved with
// nothing taken it gives git's file back byte for byte, a side taken replaces exactly its conflict, and what git
// merged cleanly stays merged.
TEST_F(GitConflictSession, AsGitsMergeToolTheSaveKeepsWhatGitMergedAndReplacesOnlyTheConflictsTaken)
{
    for (const MergeToolCase& k : MergeToolCases()) {
        SCOPED_TRACE(k.name);
        TempDir repo;
        const GitConflict c = MakeGitConflict(repo, k.base, k.ours, k.theirs);
        const std::size_t conflicts = ConflictCount(c.file);
        ASSERT_GE(conflicts, 2u);
        // -1: nothing taken; else the conflict whose side is taken, ours or theirs.
        std::vector<std::pair<int, bool>> takes{{-1, true}};
        for (std::size_t n = 0; n < conflicts; ++n)
            takes.emplace_back(static_cast<int>(n), true);
        takes.emplace_back(static_cast<int>(conflicts) - 1, false);
        for (const auto& [taken, ours] : takes) {
            SCOPED_TRACE(taken < 0 ? std::string("nothing taken")
                                   : "conflict " + std::to_string(taken) + (ours ? ", ours" : ", theirs"));
            repo.write("f.txt", c.file);
            vdSessionPage* page = OpenAsMergeTool(repo, c);
            ASSERT_NE(page, nullptr);
            CTextModes& tm = *page->GetSessionFrame()->GetTextModes();
            const std::vector<unsigned> blocks = BlockNumbers(tm);
            ASSERT_EQ(blocks.size(), conflicts) << "one block a conflict git left";
            std::string expected = c.file;
            if (taken >= 0) {
                ASSERT_TRUE(Take(page, blocks[static_cast<std::size_t>(taken)], ours));
                expected = WithConflictAs(c.file, static_cast<std::size_t>(taken),
                                          ConflictSide(c.file, static_cast<std::size_t>(taken), ours));
            }
            {
                RecordingPrompt yes(wxID_YES);
                ASSERT_TRUE(tm.Git().SaveGitResult(true));
            }
            EXPECT_EQ(readBytes(repo / "f.txt"), expected);
            DestroyFrame();
        }
    }
}

// The check box beside each conflict: drawn at the middle of the block's rows at the right end of the gutter;
// a click on pane 1's box takes its side into the merged pane and a second click takes it out; pane 2's box does
// the same for its side.
TEST_F(GitConflictSession, ACheckBoxClickTakesItsSideIntoTheMergedPaneAndASecondClickTakesItOut)
{
    std::vector<unsigned> blocks;
    vdSessionPage* page = OpenTwoConflicts(blocks);
    ASSERT_NE(page, nullptr);
    vdMDIChildFrame* s = page->GetSessionFrame();
    CTextModes& tm = *s->GetTextModes();
    const std::vector<std::string> before = Rows(s, 3);

    CListCtrlText3Ex* left = Painted(s, 1);
    ASSERT_NE(left, nullptr);
    ASSERT_EQ(left->GitCheckBoxes().size(), 2u) << "one box a conflict";
    const stGitCheckBoxData first = left->GitCheckBoxes()[0];
    EXPECT_EQ(first.uiResultNum_, blocks[0]);
    EXPECT_FALSE(first.bMerged_);
    // The first conflict is row 1 of pane 1: its box is centred on that row, in the middle of the Git area, which
    // is the right half of the indicator column.
    const int h = left->GetItemHeight(), ruler = left->GetRulerHeight();
    const int gutter = left->GetColumnWidth(0) + left->GetColumnWidth(1);
    const int areaWidth = left->GetColumnWidth(1) / 2;
    ASSERT_GT(areaWidth, 0);
    EXPECT_EQ(first.rctBorders_.top, ruler + h + h / 2 - vd::kGitBoxSize / 2);
    EXPECT_EQ(first.rctBorders_.left, gutter - areaWidth + (areaWidth - vd::kGitBoxSize) / 2);
    stGitCheckBoxData hit;
    EXPECT_EQ(left->IsCursorOverGitCheckBox(Centre(first), &hit), blocks[0]);
    EXPECT_EQ(left->IsCursorOverGitCheckBox(wxPoint(static_cast<int>(first.rctBorders_.right),
                                                    static_cast<int>(first.rctBorders_.bottom)), nullptr),
              blocks[0]);
    EXPECT_EQ(left->IsCursorOverGitCheckBox(wxPoint(left->TextLeft() + 4, static_cast<int>(first.rctBorders_.top)),
                                            nullptr),
              0u)
        << "the text beside the box is no box";

    ClickAt(left, Centre(first));
    ASSERT_TRUE(WaitForCompare(page));
    EXPECT_TRUE(tm.Git().IsGitSideMerged(blocks[0], true));
    EXPECT_EQ(Rows(s, 3), (std::vector<std::string>{"one", "two main", "three", "four", "five", "six", ""}));
    left = Painted(s, 1);
    ASSERT_FALSE(left->GitCheckBoxes().empty());
    EXPECT_TRUE(left->GitCheckBoxes()[0].bMerged_) << "the box is ticked now";
    // The merged pane closes the one line taken with a border of its own; the lines around it are not such a part.
    ASSERT_NE(s->TextView().GetPaneState(), nullptr);
    EXPECT_TRUE(vd::IsOneLineGitResult(*s->TextView().GetPaneState(), 2));
    EXPECT_FALSE(vd::IsOneLineGitResult(*s->TextView().GetPaneState(), 1));
    EXPECT_FALSE(vd::IsOneLineGitResult(*s->TextView().GetPaneState(), 3));

    ClickAt(left, Centre(left->GitCheckBoxes()[0]));
    ASSERT_TRUE(WaitForCompare(page));
    EXPECT_FALSE(tm.Git().IsGitSideMerged(blocks[0], true));
    EXPECT_EQ(Rows(s, 3), before);
    EXPECT_FALSE(Painted(s, 1)->GitCheckBoxes()[0].bMerged_);

    // Pane 2's box of the second conflict, whose side has two lines there.
    CListCtrlText3Ex* right = Painted(s, 2);
    ASSERT_EQ(right->GitCheckBoxes().size(), 2u);
    const stGitCheckBoxData second = right->GitCheckBoxes()[1];
    EXPECT_EQ(second.uiResultNum_, blocks[1]);
    EXPECT_EQ(second.rctBorders_.top, ruler + 6 * h + h - vd::kGitBoxSize / 2) << "centred on rows 6 and 7";
    ClickAt(right, Centre(second));
    ASSERT_TRUE(WaitForCompare(page));
    EXPECT_TRUE(tm.Git().IsGitSideMerged(blocks[1], false));
    EXPECT_EQ(Rows(s, 3),
              (std::vector<std::string>{"one", "three", "four", "five", "six", "SEVEN side", "EIGHT side", ""}));
    TakeScreenshot("git-conflict-check-boxes");
    // The merged pane has no Git area.
    EXPECT_TRUE(Painted(s, 3)->GitCheckBoxes().empty());
}

// With only the differences shown the panes draw no boxes and a click where a box was merges nothing.
TEST_F(GitConflictSession, NoCheckBoxesWhileOnlyDifferencesAreShown)
{
    Conflict();
    vdSessionPage* page = OpenConflicted((repo_ / "f.txt").string());
    ASSERT_NE(page, nullptr);
    vdMDIChildFrame* s = page->GetSessionFrame();
    CTextModes& tm = *s->GetTextModes();
    ASSERT_EQ(Painted(s, 1)->GitCheckBoxes().size(), 2u);
    const wxPoint where = Centre(s->TextView().GetPaneList(1)->GitCheckBoxes()[0]);
    const std::vector<std::string> before = Rows(s, 3);
    s->ShowTextLines(1);
    ASSERT_TRUE(WaitForCompare(page));
    ASSERT_EQ(s->GetSessionDetails()->GetTextShowMode(), 1);
    for (int pane : {1, 2})
        EXPECT_TRUE(Painted(s, pane)->GitCheckBoxes().empty()) << pane;
    ClickAt(s->TextView().GetPaneList(1), where);
    ASSERT_TRUE(WaitForCompare(page));
    EXPECT_FALSE(tm.Git().IsGitSideMerged(BlockNumbers(tm).at(0), true));
    s->ShowTextLines(0);
    ASSERT_TRUE(WaitForCompare(page));
    EXPECT_EQ(Rows(s, 3), before);
    EXPECT_EQ(Painted(s, 1)->GitCheckBoxes().size(), 2u) << "all rows shown again: the boxes are back";
}

// With long lines wrapped, a block's bracket runs over every row of its lines: the box of a conflict whose side
// ends on a long line sits in the middle of all the rows that side's lines take, the long line's last row too.
TEST_F(GitConflictSession, WrappedLinesKeepTheBoxInTheMiddleOfTheBlocksRows)
{
    const std::string longLine(90, 'x');
    MakeGitConflict(repo_, "one\ntwo\nthree\n", "one\ntwo main\nthree\n", "one\nSTART side\n" + longLine + "\nthree\n");
    vdSessionPage* page = OpenConflicted((repo_ / "f.txt").string());
    ASSERT_NE(page, nullptr);
    vdMDIChildFrame* s = page->GetSessionFrame();
    s->TextView().OnToggleWordWrap();
    Pump();
    ASSERT_TRUE(WaitForCompare(page));
    ASSERT_TRUE(s->TextView().WrapsLongLines());
    CListCtrlText3Ex* right = Painted(s, 2);
    ASSERT_NE(right, nullptr);
    // The rows of the conflict's lines (0-based lines 1 and 2) in pane 2.
    int first = -1, rows = 0;
    for (int row = 0; row < right->GetItemCount(false); ++row)
        if (const int line = s->TextView().LineOfRow(2, row); line == 1 || line == 2) {
            first = first < 0 ? row : first;
            ++rows;
        }
    ASSERT_GT(rows, 2) << "the long line wraps";
    ASSERT_LE(first + rows, right->GetCountPerPage()) << "the block fits the page";
    ASSERT_EQ(right->GitCheckBoxes().size(), 1u);
    const int h = right->GetItemHeight();
    EXPECT_EQ(right->GitCheckBoxes()[0].rctBorders_.top,
              right->GetRulerHeight() + first * h + rows * h / 2 - vd::kGitBoxSize / 2);
    ClickAt(right, Centre(right->GitCheckBoxes()[0]));
    ASSERT_TRUE(WaitForCompare(page));
    EXPECT_TRUE(s->GetTextModes()->Git().IsGitSideMerged(BlockNumbers(*s->GetTextModes()).at(0), false));
}

// The merged pane holds the result's lines: no key moves the caret off its line or would split or join lines
// there, while the side panes take the same keys as any pane.
TEST_F(GitConflictSession, TheMergedPaneRefusesTheKeysThatWouldLeaveSplitOrJoinItsLines)
{
    Conflict();
    vdSessionPage* page = OpenConflicted((repo_ / "f.txt").string());
    ASSERT_NE(page, nullptr);
    vdMDIChildFrame* s = page->GetSessionFrame();
    CListCtrlText3Ex* merged = s->TextView().GetPaneList(3);
    ASSERT_NE(merged, nullptr);
    EXPECT_TRUE(merged->IsGitResultCtrl());
    EXPECT_FALSE(s->TextView().GetPaneList(1)->IsGitResultCtrl());
    // Up moves the caret in pane 1 but not in the merged pane.
    for (int pane : {1, 3}) {
        CListCtrlText3Ex* list = s->TextView().GetPaneList(pane);
        s->TextView().CalcSelection(pane, 2, 0, 1, 0);
        wxKeyEvent up(wxEVT_KEY_DOWN);
        up.m_keyCode = WXK_UP;
        up.SetEventObject(list);
        list->GetEventHandler()->ProcessEvent(up);
        Pump();
        int row = -1, column = -1;
        ASSERT_TRUE(s->TextView().GetCaret(pane, row, column)) << pane;
        EXPECT_EQ(row, pane == 1 ? 1 : 2) << pane;
    }
    struct Case {
        const char* name;
        int row, column; // the caret in the merged pane: row 0 is "one"
        int code;
        bool allowed;
    } cases[] = {
        {"Enter in the middle of a line", 0, 1, WXK_RETURN, false},
        {"Backspace at the line's start", 0, 0, WXK_BACK, false},
        {"Backspace inside the line", 0, 1, WXK_BACK, true},
        {"Delete at the line's end", 0, 3, WXK_DELETE, false},
        {"Delete inside the line", 0, 2, WXK_DELETE, true},
        {"Right at the line's end", 0, 3, WXK_RIGHT, false},
        {"Page Down", 1, 0, WXK_PAGEDOWN, false},
        {"a character", 1, 0, 'x', true},
    };
    for (const Case& c : cases) {
        s->TextView().CalcSelection(3, c.row, c.column, 1, 0);
        EXPECT_EQ(merged->CheckAvailableEditingKeys(static_cast<unsigned>(c.code), 0), c.allowed) << c.name;
        EXPECT_TRUE(s->TextView().GetPaneList(1)->CheckAvailableEditingKeys(static_cast<unsigned>(c.code), 0))
            << c.name;
    }
}

} // namespace
} // namespace vdtest
