// A Git version session in the real main frame with a real repository: the repository bar names the repository
// and the file, each pane's bar lists the branches and the file's versions, the panes start on the branch tip
// and the working tree, and another branch or commit picked in a pane's combos is loaded and compared.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include <wx/aui/auibar.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/uiaction.h>

#include "SessionPageFixture.h"
#include "app/ui/MainFrameSessionNotebook.h"
#include "app/ui/MainFrameGitBlame.h"
#include "app/ui/MainFrameGitPanes.h"
#include "app/ui/ProgramGit.h"
#include "app/ui/VeldaneXApp.h"
#include "commands/CommandIds.h"
#include "config/Config.h"
#include "foundation/display/ColourMath.h"
#include "foundation/services/PostedParams.h"
#include "foundation/services/ProgramEvents.h"
#include "foundation/threads/Thread.h"
#include "foundation/ui/ToolkitColours.h"
#include "foundation/ui/WindowMessages.h"
#include "git/GitWrapper.h"
#include "git/ui/GitPanes.h"
#include "foundation/compare/GitModeBits.h"
#include "foundation/compare/CompareMode.h"
#include "sessionframe/ui/git/GitRepositoryBar.h"
#include "sessionframe/ui/git/GitVersionCombos.h"
#include "sessionframe/ui/git/GitVersionSession.h"
#include "sessionframe/ui/TextCompareFrm.h"
#include "support/GitRepo.h"
#include "support/PumpUntil.h"
#include "support/ModalAnswers.h"
#include "support/TypeIntoFileChooser.h"
#include "support/RecordingPrompt.h"
#include "support/Screenshot.h"
#include "support/TempDir.h"
#include "themes/ThemeLibrary.h"
#include "themes/ui/KortaComboBox.h"
#include "widgets/ui/AddressToolBar.h"
#include "widgets/ui/VdxComboBox.h"

namespace vdtest {
namespace {

constexpr int kBlameThreadType = 21; // the worker that blames a session's file after each compare

std::string ReadAll(const std::wstring& path)
{
    std::ifstream in(wxString(path).utf8_string(), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Picks an entry as the user does: the selection, then the toolkit's selection event.
void Pick(wxComboBox* combo, int index)
{
    combo->SetSelection(index);
    wxCommandEvent event(wxEVT_COMBOBOX, combo->GetId());
    event.SetEventObject(combo);
    event.SetInt(index);
    combo->GetEventHandler()->ProcessEvent(event);
}

class GitVersionSession : public SessionPageTest {
protected:
    void SetUp() override
    {
        // As in the program: the Git workers and the file listing run only while the main window exists.
        services_.m_bHasMainWindow = true;
        ASSERT_EQ(Git(repo_, {"init", "-q"}), 0);
        repo_.write("f.txt", "one\ntwo\nthree\n");
        repo_.write("g.txt", "other file\n");
        ASSERT_EQ(Git(repo_, {"add", "."}), 0);
        ASSERT_EQ(Git(repo_, {"commit", "-qm", "first"}), 0);
        ASSERT_EQ(Git(repo_, {"checkout", "-qb", "other"}), 0);
        repo_.write("f.txt", "one on other\ntwo\nthree\n");
        ASSERT_EQ(Git(repo_, {"commit", "-qam", "on other"}), 0);
        ASSERT_EQ(Git(repo_, {"checkout", "-q", "main"}), 0);
        repo_.write("f.txt", "one\ntwo\nthree\nfour\n");
        ASSERT_EQ(Git(repo_, {"commit", "-qam", "second"}), 0);
        // What the user works on: the last line changed, not staged.
        repo_.write("f.txt", "one\ntwo\nthree changed\nfour\n");
    }

    std::string Show(const std::string& revision)
    {
        std::string out;
        EXPECT_EQ(Git(repo_, {"show", revision + ":f.txt"}, &out), 0);
        return out;
    }
    std::string Hash(const std::string& revision)
    {
        std::string out;
        Git(repo_, {"rev-parse", revision}, &out);
        while (!out.empty() && (out.back() == '\n' || out.back() == '\r'))
            out.pop_back();
        return out;
    }

    // A version session of the file, opened as the main frame opens one for a Git pane's request.
    vdMDIChildFrame* OpenVersions(const std::string& file)
    {
        StartFrame();
        vdOpenSession* opened = nullptr;
        frame_->NewSessionMode(VD_MODE_GIT, -1, VD_GIT_CREATE_VERSIONS, &opened, -1);
        auto* page = dynamic_cast<vdSessionPage*>(opened);
        if (!page)
            return nullptr;
        page_ = page;
        vdMDIChildFrame* s = page->GetSessionFrame();
        s->InitSession(false, VD_GIT_SPECIAL_VERSIONS, wxString::FromUTF8(file).wc_str(), false, false);
        return s;
    }

    // Both panes hold the versions the session record names and their compare is shown.
    bool ShowsVersions(vdMDIChildFrame* s, const std::string& hash1, const std::string& commit2)
    {
        return PumpUntil([&] {
            const vdSessionDetails* d = s->GetSessionDetails();
            return d->Git().GetVCCommit(1) == wxString::FromUTF8(hash1).ToStdWstring() &&
                   d->Git().GetVCCommit(2) == wxString::FromUTF8(commit2).ToStdWstring() && !page_->IsInProgress() &&
                   !page_->IsCompareRunning(false, false) && !d->m_bCompareNothing;
        });
    }

    TempDir repo_;
    vdSessionPage* page_ = nullptr;
};

TEST_F(GitVersionSession, TheFileIsComparedAgainstHeadAndThenAgainstAnotherBranchPickedInTheCombos)
{
    const std::string file = (repo_ / "f.txt").string();
    vdMDIChildFrame* s = OpenVersions(file);
    ASSERT_NE(s, nullptr);
    vdGitVersionSession* git = s->View<vdGitView>().GetGitVersionSession();
    ASSERT_NE(git, nullptr);
    const vdSessionDetails* d = s->GetSessionDetails();

    // The panes start on the current branch: its tip on the left, the working tree on the right.
    ASSERT_TRUE(ShowsVersions(s, Hash("HEAD"), "Working tree")) << wxString(d->Git().GetVCCommit(1)).utf8_string();
    EXPECT_EQ(ReadAll(d->GetFileName(1)), Show("HEAD"));
    EXPECT_EQ(ReadAll(d->GetFileName(2)), "one\ntwo\nthree changed\nfour\n");
    EXPECT_EQ(d->m_nNumBlocks, 1);
    // A version session has no conflicts to resolve: its statistics count blocks and lines, no conflicts.
    const auto summaryEnds = [s](const std::wstring& tail) {
        const std::wstring line = s->TextState().m_sStatistics;
        return line.size() >= tail.size() && line.compare(line.size() - tail.size(), tail.size(), tail) == 0;
    };
    EXPECT_TRUE(summaryEnds(L"1 Block(s) diff   1 : 1 Line(s) diff"))
        << wxString(s->TextState().m_sStatistics).utf8_string();
    EXPECT_EQ(d->Git().GetVCBranch(1), L"main");
    EXPECT_EQ(d->Git().GetVCBranch(2), L"main");
    // Blame follows the versions shown: the tip's changed line was written by the first commit.
    CTextModes& tm = *s->GetTextModes();
    const auto tipOfLeftRows = [&tm] {
        for (int row = 0; row < 5; ++row)
            if (std::wstring tip = tm.GetToolTiptext(row, 0); !tip.empty())
                return tip;
        return std::wstring();
    };
    ASSERT_TRUE(PumpUntil([&] { return !tipOfLeftRows().empty(); })) << "no blame came";
    // (The root commit is shown as a boundary: '^' and one character less of its hash.)
    const wxString tip = tipOfLeftRows();
    EXPECT_TRUE(tip.Contains(Hash("HEAD~1").substr(0, 7)) && tip.EndsWith("|first")) << tip.utf8_string();
    // The working tree blames the working file: the changed line is nobody's commit yet.
    std::wstring working;
    for (int row = 0; row < 5 && working.empty(); ++row)
        working = tm.GetToolTiptext(row, 1);
    EXPECT_NE(working.find(L"Not Committed Yet"), std::wstring::npos) << wxString(working).utf8_string();

    // The repository bar names the repository and the file; the other tracked file is offered too.
    vdGitRepositoryBar* bar = git->RepositoryBar();
    EXPECT_EQ(wxString(bar->GetVersionComboText(vd::kGitRepositoryCombo, -1)).utf8_string(), repo_.path().string());
    EXPECT_EQ(bar->GetVersionComboText(vd::kGitFileCombo, 2), L"f.txt");
    EXPECT_EQ(bar->FileCombo()->GetCount(), 2u);
    EXPECT_TRUE(bar->IsCloseEnabled());

    // Pane 2 lists the working tree, the branch tip, the separator and the older commit; both branches are listed.
    wxComboBox* commits2 = git->Combos(2)->CommitCombo();
    ASSERT_EQ(commits2->GetCount(), 4u);
    EXPECT_EQ(commits2->GetString(0), "Working tree");
    EXPECT_TRUE(commits2->GetString(1).StartsWith("Branch tip : " + Hash("HEAD").substr(0, 7)))
        << commits2->GetString(1).utf8_string();
    EXPECT_TRUE(commits2->GetString(2).StartsWith("---"));
    EXPECT_TRUE(commits2->GetString(3).EndsWith(" - first"));
    wxComboBox* branches1 = git->Combos(1)->BranchCombo();
    const int other = branches1->FindString("other");
    ASSERT_GE(other, 0);
    EXPECT_GE(branches1->FindString("main"), 0);

    // The separator cannot be taken: the pane stays on what it showed and nothing is loaded.
    const std::wstring shown2 = d->GetFileName(2);
    Pick(commits2, 2);
    Pump();
    EXPECT_EQ(commits2->GetSelection(), 0);
    EXPECT_EQ(d->GetFileName(2), shown2);

    // Another branch picked on the left: its tip is loaded and compared with the working tree.
    Pick(branches1, other);
    ASSERT_TRUE(ShowsVersions(s, Hash("other"), "Working tree"));
    EXPECT_EQ(ReadAll(d->GetFileName(1)), Show("other"));
    EXPECT_EQ(ReadAll(d->GetFileName(2)), "one\ntwo\nthree changed\nfour\n");
    EXPECT_EQ(d->Git().GetVCBranch(1), L"other");
    EXPECT_EQ(d->m_nNumBlocks, 2) << "the first line and the end differ";
    EXPECT_TRUE(summaryEnds(L" Line(s) diff")) << wxString(s->TextState().m_sStatistics).utf8_string();
    EXPECT_NE(s->TextState().m_sStatistics.find(L"2 Block(s) diff"), std::wstring::npos);
    // The other branch offers no working tree: its list starts at its tip.
    EXPECT_TRUE(git->Combos(1)->CommitCombo()->GetString(0).StartsWith("Branch tip : "))
        << git->Combos(1)->CommitCombo()->GetString(0).utf8_string();

    // An older commit on the right: the first commit against the other branch's tip.
    Pick(commits2, 3);
    ASSERT_TRUE(ShowsVersions(s, Hash("other"), Hash("HEAD~1")));
    EXPECT_EQ(ReadAll(d->GetFileName(2)), Show("HEAD~1"));
    EXPECT_EQ(d->m_nNumBlocks, 1);
    // The information line of a pane names the file, its branch and its commit.
    const std::wstring info = s->GetTextModes()->Git().GetGitDiffInfo(2);
    EXPECT_NE(info.find(L"Branch: main; Commit: "), std::wstring::npos) << wxString(info).utf8_string();
    EXPECT_NE(info.find(L" - first)"), std::wstring::npos) << wxString(info).utf8_string();
}

// Blame follows the branch a pane is switched to: the other branch's changed first line names its own commit.
// The repository bar's Close empties both panes; it comes back only once the next versions are compared and
// blamed, not as soon as they are asked for.
TEST_F(GitVersionSession, BlameFollowsTheBranchPickedAndCloseReturnsAfterTheBlame)
{
    vdMDIChildFrame* s = OpenVersions((repo_ / "f.txt").string());
    ASSERT_NE(s, nullptr);
    vdGitVersionSession* git = s->View<vdGitView>().GetGitVersionSession();
    ASSERT_NE(git, nullptr);
    ASSERT_TRUE(ShowsVersions(s, Hash("HEAD"), "Working tree"));
    CTextModes& tm = *s->GetTextModes();
    const auto tipOf = [&tm](unsigned char pane, const std::string& subject) {
        for (int row = 0; row < 6; ++row)
            if (const wxString tip = tm.GetToolTiptext(row, pane); tip.EndsWith("|" + subject))
                return tip;
        return wxString();
    };
    ASSERT_TRUE(PumpUntil([&] { return !tipOf(0, "first").empty(); })) << "no blame came";

    Pick(git->Combos(1)->BranchCombo(), git->Combos(1)->BranchCombo()->FindString("other"));
    ASSERT_TRUE(ShowsVersions(s, Hash("other"), "Working tree"));
    ASSERT_TRUE(PumpUntil([&] { return !tipOf(0, "on other").empty(); }))
        << "the other branch's first line is blamed on the working tree";
    EXPECT_TRUE(tipOf(0, "on other").StartsWith(Hash("other").substr(0, 7))) << tipOf(0, "on other").utf8_string();

    vdGitRepositoryBar* bar = git->RepositoryBar();
    ASSERT_TRUE(bar->IsCloseEnabled());
    bar->OnAddressTool(vd::addressbar::kGitCloseTool);
    Pump();
    EXPECT_FALSE(bar->IsCloseEnabled());
    const vdSessionDetails* d = s->GetSessionDetails();
    EXPECT_FALSE(d->IsFileNameSet(1));
    EXPECT_FALSE(d->IsFileNameSet(2));

    // The older commit on the right, compared with the other branch's tip while no blame can come: the
    // versions are shown, yet Close waits.
    struct BlameWithheld {
        BlameWithheld() { vd::SetThreadBody(kBlameThreadType, nullptr); }
        ~BlameWithheld() { InstallGitBlameWorker(); }
    };
    {
        const BlameWithheld withheld;
        Pick(git->Combos(2)->CommitCombo(), 3);
        ASSERT_TRUE(ShowsVersions(s, Hash("other"), Hash("HEAD~1")));
        EXPECT_TRUE(d->IsFileNameSet(1) && d->IsFileNameSet(2));
        EXPECT_FALSE(bar->IsCloseEnabled()) << "Close came before the blame";
    }
    // The next versions are blamed: Close is back.
    Pick(git->Combos(2)->CommitCombo(), 0);
    ASSERT_TRUE(ShowsVersions(s, Hash("other"), "Working tree"));
    EXPECT_TRUE(PumpUntil([&] { return bar->IsCloseEnabled(); }));
    EXPECT_FALSE(tipOf(0, "on other").empty());
}

// Each pane's bar is the version kind from the start: its branch and commit combos and no path box; keys typed
// into the branch combo (Enter, Tab) find no path to load and leave the versions shown.
TEST_F(GitVersionSession, ThePaneBarsHoldTheVersionCombosAndNoPathBox)
{
    vdMDIChildFrame* s = OpenVersions((repo_ / "f.txt").string());
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(ShowsVersions(s, Hash("HEAD"), "Working tree"));
    vdGitVersionSession* git = s->View<vdGitView>().GetGitVersionSession();
    for (int pane = 1; pane <= 2; ++pane) {
        SCOPED_TRACE(pane);
        vdxTextCompareFrm* frame = s->TextPane(pane);
        EXPECT_EQ(frame->GetFileCombo(), nullptr);
        EXPECT_EQ(frame->GetCodePageCombo(), nullptr);
        EXPECT_EQ(frame->GetAddressBar()->GetGitComboBranch(), git->Combos(pane)->BranchCombo());
        EXPECT_EQ(frame->GetAddressBar()->GetGitComboCommit(), git->Combos(pane)->CommitCombo());
        EXPECT_TRUE(git->Combos(pane)->BranchCombo()->IsShownOnScreen());
    }
    TakeScreenshot("git-version-pane-bars");
    const vdSessionDetails* d = s->GetSessionDetails();
    const std::wstring left = d->GetFileName(1), right = d->GetFileName(2);
    wxComboBox* branches = git->Combos(1)->BranchCombo();
    branches->SetFocus();
    ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() && branches->IsDescendant(wxWindow::FindFocus()); }));
    wxUIActionSimulator keys;
    keys.Char(WXK_RETURN);
    keys.Char(WXK_TAB);
    Pump();
    EXPECT_EQ(d->GetFileName(1), left);
    EXPECT_EQ(d->GetFileName(2), right);
    EXPECT_EQ(branches->GetStringSelection(), "main");
}

// A Git pane's request to compare a file's versions, through the main frame as the pane makes it: the session opens
// on that file (its command line leaves the file out), the tip of the branch against the working tree.
TEST_F(GitVersionSession, APanesVersionsRequestOpensTheSessionOnTheFile)
{
    StartFrame();
    const std::string file = (repo_ / "f.txt").string();
    frame_->GitPanes().TryToAddSessionFromDragAndDrop(wxString::FromUTF8(file), true,
                                           VD_GIT_PANE_DIFF | VD_GIT_PANE_DIFF_VARIANT_A | VD_GIT_PANE_DIFF_VARIANT_B);
    Pump();
    page_ = dynamic_cast<vdSessionPage*>(frame_->GetActiveSession());
    ASSERT_NE(page_, nullptr);
    vdMDIChildFrame* s = page_->GetSessionFrame();
    ASSERT_NE(s->View<vdGitView>().GetGitVersionSession(), nullptr);
    EXPECT_TRUE(ShowsVersions(s, Hash("HEAD"), "Working tree"));
    EXPECT_EQ(ReadAll(s->GetSessionDetails()->GetFileName(1)), Show("HEAD"));
    EXPECT_EQ(s->GetSessionDetails()->m_nNumBlocks, 1);
}

// The Diff versions requests of the Git panes as the main frame gets them: the conflicts list names the repository
// and the file, the repositories list only the repository. Each opens a version session on what it names; a request
// without a path opens nothing.
TEST_F(GitVersionSession, TheGitPanesDiffVersionsRequestsOpenAVersionSessionOnWhatTheyName)
{
    // With Git integration on, as the Git panes are.
    struct GitOn {
        GitOn() { ProgramGit().m_bGit = true; }
        ~GitOn() { ProgramGit().m_bGit = false; }
    } gitOn;
    StartFrame();
    const std::wstring root = wxString::FromUTF8(repo_.path().string()).ToStdWstring();
    const std::wstring file = wxString::FromUTF8((repo_ / "f.txt").string()).ToStdWstring();
    const auto request = [this](std::vector<std::wstring> paths) {
        ASSERT_TRUE(vd::PostParamsToMainFrame(vdxWM_GIT_ON_RP_COMPARE_VERSIONS_BTN, 0,
                                              new std::vector<std::wstring>(std::move(paths))));
        Pump();
    };
    for (const std::vector<std::wstring>& none : {std::vector<std::wstring>{}, std::vector<std::wstring>{L""}})
        request(none);
    ASSERT_EQ(frame_->GetNotebook()->GetPageCount(), 0u) << "nothing named, nothing opened";

    request({root, file});
    ASSERT_EQ(frame_->GetNotebook()->GetPageCount(), 1u);
    page_ = Page(0);
    vdMDIChildFrame* s = page_->GetSessionFrame();
    ASSERT_NE(s->View<vdGitView>().GetGitVersionSession(), nullptr);
    EXPECT_TRUE(ShowsVersions(s, Hash("HEAD"), "Working tree"));
    EXPECT_EQ(ReadAll(s->GetSessionDetails()->GetFileName(1)), Show("HEAD"));
    EXPECT_EQ(s->GetSessionDetails()->Git().GetGitCreationFlags() & VD_GIT_CREATE_FROM_PANE, VD_GIT_CREATE_FROM_PANE);
    // The tab names the file and its repository, never the temporary version file.
    const std::wstring caption = L"f.txt : " + repo_.path().filename().wstring();
    EXPECT_TRUE(PumpUntil([&] { return page_->GetTitle().ToStdWstring() == caption; })) << page_->GetTitle();
    // Its tab shows the file's Git state: changed in the working tree.
    constexpr int kOverlayChanged = 3;
    EXPECT_TRUE(PumpUntil([&] { return s->View<vdGitView>().GetGitSessionIcon() == kOverlayChanged; }))
        << s->View<vdGitView>().GetGitSessionIcon();
    // Another file picked in its file combo: the tab follows, to that file's state (committed, unchanged).
    vdGitRepositoryBar* bar = s->View<vdGitView>().GetGitVersionSession()->RepositoryBar();
    const int other = bar->FileCombo()->FindString("g.txt");
    ASSERT_GE(other, 0);
    Pick(bar->FileCombo(), other);
    EXPECT_TRUE(PumpUntil([&] {
        const int icon = s->View<vdGitView>().GetGitSessionIcon();
        return icon >= 0 && icon != kOverlayChanged;
    })) << s->View<vdGitView>().GetGitSessionIcon();

    request({root});
    ASSERT_EQ(frame_->GetNotebook()->GetPageCount(), 2u);
    page_ = Page(1);
    s = page_->GetSessionFrame();
    vdGitVersionSession* versions = s->View<vdGitView>().GetGitVersionSession();
    ASSERT_NE(versions, nullptr);
    EXPECT_EQ(versions->RepositoryBar()->GetVersionComboText(vd::kGitRepositoryCombo, -1), root);
    EXPECT_EQ(s->GetSessionDetails()->Git().GetVCRepositoryPath(), root);
    EXPECT_EQ(page_->GetTitle(), "Git diff versions") << "no file chosen yet";
}

// The repository combo lists the session's repository and those the program knows; when a search changed the
// known ones, the combo follows them but keeps the repository the session works on.
TEST_F(GitVersionSession, TheRepositoryComboFollowsTheKnownRepositoriesAndKeepsItsOwn)
{
    CGitRepositoriesList& known = ProgramGit().m_gitRepositories;
    known.ResetList();
    const auto know = [&known](const wchar_t* path) {
        stGitListItem item;
        item.wsFullPath_ = path;
        known.AddItem(item);
    };
    know(L"/srv/other");
    vdMDIChildFrame* s = OpenVersions((repo_ / "f.txt").string());
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->View<vdGitView>().GetGitVersionSession(), nullptr);
    vdGitRepositoryBar* bar = s->View<vdGitView>().GetGitVersionSession()->RepositoryBar();
    const std::wstring own = bar->GetVersionComboText(vd::kGitRepositoryCombo, -1);
    ASSERT_FALSE(own.empty());
    EXPECT_EQ(bar->Repositories(), (std::vector<std::wstring>{own, L"/srv/other"}));

    known.ResetList();
    know(L"/srv/third");
    korta_util::PostMessage(frame_, vdxWM_GIT_UPDATE_REP_COMBOBOXES, 0, 0);
    EXPECT_TRUE(PumpUntil([&] { return bar->Repositories() == std::vector<std::wstring>{own, L"/srv/third"}; }));
    EXPECT_EQ(bar->GetVersionComboText(vd::kGitRepositoryCombo, -1), own);
    EXPECT_EQ(bar->RepositoryCombo()->GetCount(), 2u);
    known.ResetList();
}

// A commit made on disk after the session opened: refreshing the selectors lists it and the new file, keeps each
// pane's branch and version and the chosen file, and loads nothing.
TEST_F(GitVersionSession, RefreshedSelectorsListWhatWasCommittedMeanwhileAndKeepTheChoices)
{
    vdMDIChildFrame* s = OpenVersions((repo_ / "f.txt").string());
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(ShowsVersions(s, Hash("HEAD"), "Working tree"));
    vdGitVersionSession* git = s->View<vdGitView>().GetGitVersionSession();
    const vdSessionDetails* d = s->GetSessionDetails();
    const std::wstring left = d->GetFileName(1);
    const wxString rightShown = git->Combos(2)->CommitCombo()->GetStringSelection();
    const auto commitTexts = [&](int pane) {
        std::vector<wxString> texts;
        for (unsigned i = 0; i < git->Combos(pane)->CommitCombo()->GetCount(); ++i)
            texts.push_back(git->Combos(pane)->CommitCombo()->GetString(i));
        return texts;
    };
    const std::size_t before = commitTexts(1).size();

    repo_.write("h.txt", "new file\n");
    ASSERT_EQ(Git(repo_, {"add", "h.txt", "f.txt"}), 0);
    ASSERT_EQ(Git(repo_, {"commit", "-qm", "third"}), 0);
    git->UpdateGitCombos();
    vdGitRepositoryBar* bar = git->RepositoryBar();
    // The file list comes from a worker.
    EXPECT_TRUE(PumpUntil([&] { return bar->FileCombo()->FindString("h.txt") != wxNOT_FOUND; }));
    Pump();

    const std::vector<wxString> after = commitTexts(1);
    EXPECT_EQ(after.size(), before + 1);
    EXPECT_TRUE(std::any_of(after.begin(), after.end(), [](const wxString& t) { return t.EndsWith(" - third"); }));
    EXPECT_EQ(git->Combos(1)->BranchCombo()->GetStringSelection(), "main");
    EXPECT_EQ(git->Combos(2)->BranchCombo()->GetStringSelection(), "main");
    EXPECT_EQ(git->Combos(2)->CommitCombo()->GetStringSelection(), rightShown);
    EXPECT_EQ(bar->FileCombo()->GetStringSelection(), "f.txt");
    EXPECT_EQ(d->GetFileName(1), left) << "nothing is loaded by a refresh";
}

// The repositories pane's Refresh command, and the main frame's Refresh Active Repository command of the same
// number, reach the active version session: its selectors list what was committed since.
TEST_F(GitVersionSession, TheRepositoriesPanesRefreshRelistsTheActiveSessionsSelectors)
{
    for (const bool fromFrame : {false, true}) {
        SCOPED_TRACE(fromFrame ? "the main frame's command" : "the pane's menu");
        DestroyFrame();
        const std::string file = fromFrame ? "h2.txt" : "h1.txt", subject = "refreshed " + file;
        vdMDIChildFrame* s = OpenVersions((repo_ / "f.txt").string());
        ASSERT_NE(s, nullptr);
        ASSERT_TRUE(ShowsVersions(s, Hash("HEAD"), "Working tree"));
        vdGitVersionSession* git = s->View<vdGitView>().GetGitVersionSession();
        // The commit changes the file the session compares, so that it is one of the file's commits.
        repo_.write(file, "new file\n");
        repo_.write("f.txt", "one\ntwo\nthree changed in " + file + "\nfour\n");
        ASSERT_EQ(Git(repo_, {"add", file, "f.txt"}), 0);
        ASSERT_EQ(Git(repo_, {"commit", "-qm", subject}), 0);

        auto* pane = dynamic_cast<CVD_WS_GitRepositoriesPane*>(frame_->GitPanes().GetGitRepositoriesPane());
        ASSERT_NE(pane, nullptr);
        wxCommandEvent refresh(wxEVT_MENU, CVD_WS_GitRepositoriesPane::kRefreshMenuId);
        wxWindow* target = fromFrame ? static_cast<wxWindow*>(frame_) : pane;
        refresh.SetEventObject(target);
        target->GetEventHandler()->ProcessEvent(refresh);
        EXPECT_TRUE(PumpUntil([&] { return git->RepositoryBar()->FileCombo()->FindString(file) != wxNOT_FOUND; }));
        auto* commits = git->Combos(1)->CommitCombo();
        bool listed = false;
        for (unsigned i = 0; i < commits->GetCount(); ++i)
            listed = listed || commits->GetString(i).EndsWith(" - " + subject);
        EXPECT_TRUE(listed);
        EXPECT_EQ(git->RepositoryBar()->FileCombo()->GetStringSelection(), "f.txt");
    }
}

// What a repository search reports: a repository reported twice stays one entry with the newer record, the start
// mark changes nothing, the end mark keeps what this pass refreshed; a record to select with a file to compare
// chooses its repository, lists its files at once with that file selected, and reports both choices.
TEST_F(GitVersionSession, SearchReportsKeepOneEntryPerRepositoryAndSelectTheOneAskedFor)
{
    TempDir second;
    ASSERT_EQ(Git(second, {"init", "-q"}), 0);
    second.write("s1.txt", "s1\n");
    second.write("sub/s2.txt", "s2\n");
    second.write("loose.txt", "not added yet\n");
    ASSERT_EQ(Git(second, {"add", "s1.txt", "sub/s2.txt"}), 0);
    ASSERT_EQ(Git(second, {"commit", "-qm", "s"}), 0);
    const std::wstring secondPath = wxString::FromUTF8(second.path().string()).ToStdWstring();

    vdMDIChildFrame* s = OpenVersions((repo_ / "f.txt").string());
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(ShowsVersions(s, Hash("HEAD"), "Working tree"));
    vdGitRepositoryBar* bar = s->View<vdGitView>().GetGitVersionSession()->RepositoryBar();
    const std::wstring own = bar->GetVersionComboText(vd::kGitRepositoryCombo, -1);

    stGitListItem reported;
    reported.wsFullPath_ = secondPath;
    reported.wsName_ = L"first name";
    bar->OnGitAddRepositoryDataToList(4, nullptr);
    bar->OnGitAddRepositoryDataToList(0, &reported);
    reported.wsName_ = L"second name";
    bar->OnGitAddRepositoryDataToList(0, &reported);
    bar->OnGitAddRepositoryDataToList(2, nullptr);
    EXPECT_EQ(bar->Repositories(), (std::vector<std::wstring>{own, secondPath}));
    EXPECT_EQ(bar->RepositoryCombo()->GetCount(), 2u);
    EXPECT_EQ(bar->GetVersionComboText(vd::kGitRepositoryCombo, -1), own) << "a plain report selects nothing";

    reported.iSelectThisPath_ = 1;
    reported.wsFileToCompareVersions_ = secondPath + L"/sub/s2.txt";
    bar->OnGitAddRepositoryDataToList(0, &reported);
    EXPECT_EQ(bar->GetVersionComboText(vd::kGitRepositoryCombo, -1), secondPath);
    // Listed at once: the files of the work tree in path order, folders walked, .git not entered; the file not
    // added yet is in no revision and is not offered.
    std::vector<wxString> files;
    for (unsigned i = 0; i < bar->FileCombo()->GetCount(); ++i)
        files.push_back(bar->FileCombo()->GetString(i));
    EXPECT_EQ(files, (std::vector<wxString>{"s1.txt", "sub/s2.txt"}));
    EXPECT_EQ(bar->GetVersionComboText(vd::kGitFileCombo, 2), L"sub/s2.txt");
    EXPECT_EQ(bar->GetVersionComboText(vd::kGitFileCombo, -1), secondPath + L"/sub/s2.txt");
    EXPECT_TRUE(bar->IsGitFileComboEnabled());
    // Both choices reach the session, which closes the versions of the other repository's file.
    EXPECT_TRUE(PumpUntil([&] { return s->GetSessionDetails()->Git().GetVCFileName() == secondPath + L"/sub/s2.txt"; }));
    EXPECT_EQ(s->GetSessionDetails()->Git().GetVCRepositoryPath(), secondPath);
    EXPECT_EQ(s->View<vdGitView>().GetGitVersionSession()->Combos(1)->BranchCombo()->GetStringSelection(), "main");
}

// With Git on, the bar's first search lists the repositories the program knows; a repository the user picks
// then gets its files from a worker: until they are in, the file combo is empty and disabled and the Close tool
// waits. A file list that arrives for a repository no longer chosen is not put in.
TEST_F(GitVersionSession, APickedRepositoryGetsItsFilesFromAWorkerWhileTheFileComboWaits)
{
    TempDir second;
    ASSERT_EQ(Git(second, {"init", "-q"}), 0);
    second.write("only.txt", "x\n");
    ASSERT_EQ(Git(second, {"add", "only.txt"}), 0);
    ASSERT_EQ(Git(second, {"commit", "-qm", "s"}), 0);
    const std::wstring secondPath = wxString::FromUTF8(second.path().string()).ToStdWstring();
    CGitRepositoriesList& known = ProgramGit().m_gitRepositories;
    known.ResetList();
    vdConfig::Instance()->SetGit(true);
    struct Restore {
        ~Restore()
        {
            vdConfig::Instance()->SetGit(false);
            ProgramGit().m_gitRepositories.ResetList();
        }
    } restore;

    vdMDIChildFrame* s = OpenVersions((repo_ / "f.txt").string());
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(ShowsVersions(s, Hash("HEAD"), "Working tree"));
    vdGitRepositoryBar* bar = s->View<vdGitView>().GetGitVersionSession()->RepositoryBar();
    // Close comes with the blame, which may still be on its worker once the versions show.
    EXPECT_TRUE(PumpUntil([&] { return bar->IsCloseEnabled(); }));
    stGitListItem item;
    item.wsFullPath_ = secondPath;
    item.wsName_ = second.path().filename().wstring();
    known.AddItem(item);
    bar->DelayedInitialization();
    ASSERT_TRUE(PumpUntil([&] { return bar->RepositoryCombo()->GetCount() == 2 && !bar->IsScanningRunning(); }));
    EXPECT_EQ(bar->Repositories()[1], secondPath);

    Pick(bar->RepositoryCombo(), 1);
    EXPECT_FALSE(bar->IsGitFileComboEnabled());
    EXPECT_FALSE(bar->IsOpenEnabled());
    EXPECT_EQ(bar->FileCombo()->GetCount(), 0u);
    EXPECT_FALSE(bar->FileCombo()->IsEnabled());
    EXPECT_FALSE(bar->IsCloseEnabled());
    ASSERT_TRUE(PumpUntil([&] { return bar->IsGitFileComboEnabled(); }));
    EXPECT_TRUE(bar->IsOpenEnabled());
    EXPECT_EQ(bar->FileCombo()->GetCount(), 1u);
    EXPECT_EQ(bar->FileCombo()->GetString(0), "only.txt");
    EXPECT_EQ(bar->GetVersionComboText(vd::kGitFileCombo, -1), L"") << "nothing chosen for the user";
    EXPECT_TRUE(bar->FileCombo()->IsEnabled());

    // A late list of the first repository's files changes nothing now.
    stGitListItem header, stale;
    stale.wsFullPath_ = wxString::FromUTF8((repo_ / "f.txt").string()).ToStdWstring();
    stale.wsRelativePath_ = L"f.txt";
    bar->OnGitUpdateFileComboWithFiles({header, stale});
    EXPECT_EQ(bar->FileCombo()->GetCount(), 1u);
    EXPECT_EQ(bar->FileCombo()->GetString(0), "only.txt");

    // The file picked then has its versions compared and blamed, and Close can close them.
    Pick(bar->FileCombo(), 0);
    const vdSessionDetails* d = s->GetSessionDetails();
    ASSERT_TRUE(PumpUntil([&] {
        return d->Git().GetVCFileName().find(L"only.txt") != std::wstring::npos && bar->IsCloseEnabled();
    })) << wxString(d->Git().GetVCFileName()).utf8_string() << (bar->IsCloseEnabled() ? " Close on" : " Close off");
}

// A session closed while its bar's search still runs closes; the search's later reports reach nothing.
TEST_F(GitVersionSession, ASessionClosedWhileItsBarSearchesClosesAndHearsNothingMore)
{
    vdConfig::Instance()->SetGit(true);
    struct Restore {
        ~Restore() { vdConfig::Instance()->SetGit(false); }
    } restore;
    vdMDIChildFrame* s = OpenVersions((repo_ / "f.txt").string());
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(ShowsVersions(s, Hash("HEAD"), "Working tree"));
    s->View<vdGitView>().GetGitVersionSession()->RepositoryBar()->DelayedInitialization();
    const int before = frame_->GetSessionsCount();
    frame_->SessionNotebook().CloseSessionByNum(before - 1, nullptr, true);
    page_ = nullptr;
    EXPECT_TRUE(PumpUntil([&] { return frame_->GetSessionsCount() == before - 1; }));
    Pump();
}

// The Open tool takes a file picked in the real chooser: one inside the repository becomes the file combo's
// choice, as if picked there; one outside is refused with a message and changes nothing.
TEST_F(GitVersionSession, TheOpenToolTakesAFileOfTheRepositoryAndRefusesOneOutside)
{
    TempDir outside;
    const std::string stray = outside.write("stray.txt", "x\n").string();
    vdMDIChildFrame* s = OpenVersions((repo_ / "f.txt").string());
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(ShowsVersions(s, Hash("HEAD"), "Working tree"));
    vdGitRepositoryBar* bar = s->View<vdGitView>().GetGitVersionSession()->RepositoryBar();
    const vdSessionDetails* d = s->GetSessionDetails();
    ASSERT_TRUE(bar->IsOpenEnabled());
    wxAuiToolBar* tools = nullptr;
    for (wxWindow* child : bar->GetChildren())
        if (auto* found = dynamic_cast<wxAuiToolBar*>(child))
            tools = found;
    ASSERT_NE(tools, nullptr);
    const auto open = [tools] {
        wxCommandEvent click(wxEVT_TOOL, 26127);
        click.SetEventObject(tools);
        tools->GetEventHandler()->ProcessEvent(click);
    };
    const std::wstring before = d->Git().GetVCFileName();

    {
        RecordingPrompt prompt;
        TypeIntoFileChooser chooser(wxString::FromUTF8(stray));
        open();
        ASSERT_TRUE(PumpUntil([&] { return prompt.asked == 1; }));
        EXPECT_EQ(chooser.shown, 1);
        EXPECT_EQ(prompt.message, L"You cannot select any files which are outside of the selected repository.");
        Pump();
        EXPECT_EQ(bar->FileCombo()->GetStringSelection(), "f.txt");
        EXPECT_EQ(d->Git().GetVCFileName(), before);
    }
    {
        const std::wstring wanted = wxString::FromUTF8((repo_ / "g.txt").string()).ToStdWstring();
        TypeIntoFileChooser chooser(wanted);
        open();
        EXPECT_TRUE(PumpUntil([&] { return d->Git().GetVCFileName() == wanted; }));
        EXPECT_EQ(bar->FileCombo()->GetStringSelection(), "g.txt");
    }
}

// The repository bar follows the theme: its labels read on its ground in a dark and in a light theme (a plain
// panel left them black on the dark ground).
TEST_F(GitVersionSession, TheRepositoryBarsLabelsReadOnItsGroundInDarkAndLightThemes)
{
    vdMDIChildFrame* s = OpenVersions((repo_ / "f.txt").string());
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(ShowsVersions(s, Hash("HEAD"), "Working tree"));
    vdGitRepositoryBar* bar = s->View<vdGitView>().GetGitVersionSession()->RepositoryBar();
    for (const char* theme : {kortaThemes::ThemeLibrary::MIDNIGHT, kortaThemes::ThemeLibrary::MODERN_LIGHT}) {
        SCOPED_TRACE(theme);
        SwitchTheme(theme);
        Pump();
        // The tab's picture, with the file's Git state over it, is for a person to look at.
        TakeScreenshot(std::string("git-version-session-") + theme);
        int labels = 0;
        for (wxWindow* child : bar->GetChildren())
            if (auto* label = dynamic_cast<wxStaticText*>(child)) {
                ++labels;
                EXPECT_GE(vd::ContrastRatio(vd::ToRgb(label->GetForegroundColour()),
                                            vd::ToRgb(bar->GetBackgroundColour())),
                          4.5)
                    << label->GetLabel();
            }
        EXPECT_EQ(labels, 2);
    }
}

// Opened from Session > New Session, a version session has no file yet: its repository bar, where the user names
// one, shows at once above the panes' bars (it was made only for a session opened on a file).
TEST_F(GitVersionSession, OneOpenedFromTheMenuShowsItsRepositoryBarAboveThePanesBars)
{
    StartFrame();
    Command(KORTA_NEW_GITMODE_V);
    page_ = dynamic_cast<vdSessionPage*>(frame_->GetActiveSession());
    ASSERT_NE(page_, nullptr);
    vdMDIChildFrame* s = page_->GetSessionFrame();
    ASSERT_TRUE(s->IsGitVersionMode());
    vdGitVersionSession* git = s->View<vdGitView>().GetGitVersionSession();
    ASSERT_NE(git, nullptr) << "no repository bar was made";
    vdGitRepositoryBar* bar = git->RepositoryBar();
    s->Layout();
    Pump();
    for (wxWindow* shown : {static_cast<wxWindow*>(bar), static_cast<wxWindow*>(bar->RepositoryCombo()),
                            static_cast<wxWindow*>(bar->FileCombo())})
        EXPECT_TRUE(shown->IsShownOnScreen());
    EXPECT_GT(bar->GetSize().GetHeight(), 0);
    for (int pane = 1; pane <= 2; ++pane) {
        SCOPED_TRACE(pane);
        const wxRect paneBar = s->TextPane(pane)->GetAddressBar()->GetScreenRect();
        EXPECT_LE(bar->GetScreenRect().GetBottom(), paneBar.GetTop()) << "the bars overlap";
        EXPECT_TRUE(git->Combos(pane)->BranchCombo()->IsShownOnScreen());
    }
}

// A session opened from Session > New Session in a home that knows no repository: Open starts the chooser at the
// root (it did nothing without a repository chosen); a file in no repository is told and changes nothing; a file
// inside one names its repository, found upward from the file, and its versions are loaded.
TEST_F(GitVersionSession, OpenWithoutARepositoryStartsAtTheRootAndTakesThePickedFilesRepository)
{
    ProgramGit().m_gitRepositories.ResetList();
    StartFrame();
    Command(KORTA_NEW_GITMODE_V);
    page_ = dynamic_cast<vdSessionPage*>(frame_->GetActiveSession());
    ASSERT_NE(page_, nullptr);
    vdMDIChildFrame* s = page_->GetSessionFrame();
    vdGitVersionSession* git = s->View<vdGitView>().GetGitVersionSession();
    ASSERT_NE(git, nullptr);
    vdGitRepositoryBar* bar = git->RepositoryBar();
    const vdSessionDetails* d = s->GetSessionDetails();
    Pump();
    ASSERT_EQ(bar->RepositoryCombo()->GetCount(), 0u) << "the home knows a repository";
    ASSERT_TRUE(bar->IsOpenEnabled());
    const auto open = [bar] { bar->OnAddressTool(vd::addressbar::kGitOpenTool); };
    const auto unchanged = [&](const char* step) {
        EXPECT_EQ(bar->RepositoryCombo()->GetCount(), 0u) << step;
        EXPECT_TRUE(bar->GetVersionComboText(vd::kGitRepositoryCombo, -1).empty()) << step;
        EXPECT_TRUE(d->Git().GetVCFileName().empty()) << step;
        EXPECT_TRUE(d->GetFileName(1).empty()) << step;
        EXPECT_TRUE(d->GetFileName(2).empty()) << step;
    };
    {
        wxString folder;
        ModalAnswers cancel(wxID_CANCEL, [&folder](wxDialog* dialog) {
            if (auto* files = dynamic_cast<wxFileDialog*>(dialog))
                folder = files->GetDirectory();
        });
        open();
        ASSERT_EQ(cancel.shown, 1) << "Open showed no chooser";
        EXPECT_EQ(folder, "/");
        Pump();
        unchanged("cancelled");
    }
    {
        TempDir outside;
        const std::string stray = outside.write("stray.txt", "x\n").string();
        RecordingPrompt prompt;
        TypeIntoFileChooser chooser(wxString::FromUTF8(stray));
        open();
        ASSERT_TRUE(PumpUntil([&] { return prompt.asked == 1; }));
        EXPECT_EQ(chooser.shown, 1);
        EXPECT_NE(prompt.message.find(L"is not in a Git work tree"), std::wstring::npos) << prompt.message;
        Pump();
        unchanged("a file in no repository");
    }
    {
        TypeIntoFileChooser chooser(wxString::FromUTF8((repo_ / "f.txt").string()));
        open();
        ASSERT_TRUE(ShowsVersions(s, Hash("HEAD"), "Working tree"));
        EXPECT_EQ(chooser.shown, 1);
        EXPECT_EQ(wxFileName::DirName(bar->GetVersionComboText(vd::kGitRepositoryCombo, -1)).GetPath(),
                  wxFileName::DirName(wxString::FromUTF8(repo_.path().string())).GetPath());
        EXPECT_EQ(bar->FileCombo()->GetStringSelection(), "f.txt");
        EXPECT_EQ(ReadAll(d->GetFileName(2)), "one\ntwo\nthree changed\nfour\n");
    }
    // For a person to look at: the session as the pick left it, in a dark and in a light theme.
    for (const char* theme : {kortaThemes::ThemeLibrary::MIDNIGHT, kortaThemes::ThemeLibrary::MODERN_LIGHT}) {
        SwitchTheme(theme);
        Pump();
        TakeScreenshot(std::string("git-version-opened-without-repository-") + theme);
    }
}

TEST_F(GitVersionSession, AStagedFileOffersItsStagedVersion)
{
    ASSERT_EQ(Git(repo_, {"add", "f.txt"}), 0);
    repo_.write("f.txt", "one\ntwo\nthree changed again\nfour\n");
    vdMDIChildFrame* s = OpenVersions((repo_ / "f.txt").string());
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(ShowsVersions(s, Hash("HEAD"), "Working tree"));
    wxComboBox* commits2 = s->View<vdGitView>().GetGitVersionSession()->Combos(2)->CommitCombo();
    ASSERT_GE(commits2->GetCount(), 2u);
    EXPECT_EQ(commits2->GetString(1), "Index/staged");
    Pick(commits2, 1);
    ASSERT_TRUE(ShowsVersions(s, Hash("HEAD"), "Index/staged"));
    EXPECT_EQ(ReadAll(s->GetSessionDetails()->GetFileName(2)), "one\ntwo\nthree changed\nfour\n");
}

// A version session kept as a saved session, or left open at exit, and opened again once its own session (and
// with it the temporary files of its versions) has gone: it shows again the repository, the file and each pane's
// branch and commit it was on. A branch deleted since is replaced by the current branch and its default version;
// the other pane keeps what it kept.
TEST_F(GitVersionSession, ASavedVersionSessionReopensOnTheVersionsItShowed)
{
    vdMDIChildFrame* s = OpenVersions((repo_ / "f.txt").string());
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(ShowsVersions(s, Hash("HEAD"), "Working tree"));
    vdGitVersionSession* git = s->View<vdGitView>().GetGitVersionSession();
    Pick(git->Combos(1)->BranchCombo(), git->Combos(1)->BranchCombo()->FindString("other"));
    ASSERT_TRUE(ShowsVersions(s, Hash("other"), "Working tree"));
    Pick(git->Combos(2)->CommitCombo(), 3);
    ASSERT_TRUE(ShowsVersions(s, Hash("other"), Hash("HEAD~1")));
    const wxString saved = page_->GetSettings(false);
    const std::wstring shown1 = s->GetSessionDetails()->GetFileName(1);

    const auto closeAll = [this] {
        while (frame_->GetSessionsCount() > 0)
            frame_->SessionNotebook().CloseSessionByNum(0, nullptr, true);
        page_ = nullptr;
        ASSERT_TRUE(PumpUntil([this] { return frame_->GetSessionsCount() == 0; }));
    };
    closeAll();
    ASSERT_FALSE(wxFileName::FileExists(shown1)) << "the version files outlived their session";

    const std::wstring repository = wxString::FromUTF8(repo_.path().string()).ToStdWstring();
    const auto reopened = [&](const char* branch1, const std::string& hash1) {
        ASSERT_EQ(frame_->GetSessionsCount(), 1);
        page_ = Page(0);
        vdMDIChildFrame* r = page_->GetSessionFrame();
        ASSERT_TRUE(r->IsGitVersionMode());
        vdGitVersionSession* versions = r->View<vdGitView>().GetGitVersionSession();
        ASSERT_NE(versions, nullptr);
        ASSERT_TRUE(ShowsVersions(r, hash1, Hash("HEAD~1")))
            << wxString(r->GetSessionDetails()->Git().GetVCCommit(1)).utf8_string() << " / "
            << wxString(r->GetSessionDetails()->Git().GetVCCommit(2)).utf8_string()
            << (r->GetSessionDetails()->m_bCompareNothing ? ", nothing compared" : "");
        const vdSessionDetails* d = r->GetSessionDetails();
        EXPECT_EQ(ReadAll(d->GetFileName(1)), Show(hash1));
        EXPECT_EQ(ReadAll(d->GetFileName(2)), Show("HEAD~1"));
        EXPECT_EQ(versions->RepositoryBar()->GetVersionComboText(vd::kGitRepositoryCombo, -1), repository);
        EXPECT_EQ(versions->RepositoryBar()->FileCombo()->GetStringSelection(), "f.txt");
        EXPECT_EQ(versions->Combos(1)->BranchCombo()->GetStringSelection(), branch1);
        EXPECT_EQ(versions->Combos(2)->BranchCombo()->GetStringSelection(), "main");
        EXPECT_EQ(d->Git().GetVCBranch(1), wxString::FromUTF8(branch1).ToStdWstring());
        EXPECT_EQ(page_->GetTitle().ToStdWstring(), L"f.txt : " + repo_.path().filename().wstring());
    };
    {
        SCOPED_TRACE("loaded as a saved session");
        RecordingPrompt prompt;
        ASSERT_TRUE(frame_->LoadSavedSession(saved));
        reopened("other", Hash("other"));
        EXPECT_EQ(prompt.asked, 0) << wxString(prompt.message).utf8_string();
        closeAll();
    }
    {
        SCOPED_TRACE("reopened at start-up");
        RecordingPrompt prompt;
        const bool reload = vdConfig::Instance()->ReloadPreviouslySession();
        vdConfig::Instance()->SetOpenFiles(wxArrayString(1, &saved));
        vdConfig::Instance()->SetReloadPreviouslySession(true);
        DestroyFrame();
        StartFrame();
        vdConfig::Instance()->SetOpenFiles(wxArrayString());
        vdConfig::Instance()->SetReloadPreviouslySession(reload);
        ASSERT_TRUE(RunStartUpCommandLine({}));
        VeldaneXApp::StartStartupSession(frame_);
        reopened("other", Hash("other"));
        EXPECT_EQ(prompt.asked, 0) << wxString(prompt.message).utf8_string();
        closeAll();
    }
    {
        SCOPED_TRACE("its left branch deleted since");
        ASSERT_EQ(Git(repo_, {"branch", "-qD", "other"}), 0);
        ASSERT_TRUE(frame_->LoadSavedSession(saved));
        reopened("main", Hash("HEAD"));
    }
}

TEST_F(GitVersionSession, AFileInNoRepositoryIsRefusedWithAMessageAndNothingIsLoaded)
{
    RecordingPrompt prompt;
    TempDir outside;
    const std::string file = outside.write("loose.txt", "text\n").string();
    vdMDIChildFrame* s = OpenVersions(file);
    ASSERT_NE(s, nullptr);
    Pump();
    EXPECT_EQ(prompt.asked, 1);
    EXPECT_NE(prompt.message.find(L"is not in a Git work tree"), std::wstring::npos);
    EXPECT_EQ(s->View<vdGitView>().GetGitVersionSession()->RepositoryBar()->RepositoryCombo()->GetCount(), 0u);
    EXPECT_TRUE(s->GetSessionDetails()->GetFileName(1).empty());
    EXPECT_TRUE(s->GetSessionDetails()->GetFileName(2).empty());
    EXPECT_EQ(ReadAll(wxString::FromUTF8(file).ToStdWstring()), "text\n");
}

// A file reached through a link to its repository, and one in a linked work tree (whose ".git" is a file), is
// compared as any other: git names the repository by its real path, and it lists the work tree's branches.
TEST_F(GitVersionSession, AFileThroughALinkOrInALinkedWorkTreeShowsItsVersions)
{
    for (const bool workTree : {false, true}) {
        SCOPED_TRACE(workTree ? "a linked work tree" : "through a link");
        RecordingPrompt prompt;
        TempDir outer;
        std::filesystem::path file = outer / "link" / "f.txt";
        std::string working = "one\ntwo\nthree changed\nfour\n";
        if (workTree) {
            ASSERT_EQ(Git(repo_, {"worktree", "add", "-q", "-b", "work", (outer / "linked").string()}), 0);
            file = outer / "linked" / "f.txt";
            working = "one\nin the work tree\n";
            std::ofstream(file, std::ios::binary) << working;
        } else {
            std::filesystem::create_directory_symlink(repo_.path(), outer / "link");
        }
        vdMDIChildFrame* s = OpenVersions(file.string());
        ASSERT_NE(s, nullptr);
        ASSERT_TRUE(ShowsVersions(s, Hash("HEAD"), "Working tree")) << prompt.message;
        const vdSessionDetails* d = s->GetSessionDetails();
        EXPECT_EQ(ReadAll(d->GetFileName(1)), Show("HEAD"));
        EXPECT_EQ(ReadAll(d->GetFileName(2)), working);
        vdGitVersionSession* git = s->View<vdGitView>().GetGitVersionSession();
        EXPECT_EQ(git->RepositoryBar()->GetVersionComboText(vd::kGitFileCombo, 2), L"f.txt");
        EXPECT_GE(git->Combos(1)->BranchCombo()->FindString("other"), 0);
        EXPECT_EQ(prompt.asked, 0) << prompt.message;
        DestroyFrame();
    }
}

} // namespace
} // namespace vdtest
