// The repositories pane's list on real repositories: rows sorted by name, a repository reported again keeps one
// row and the branch chosen on it; the selected repository shows its local and all branches as git lists them,
// the checked-out one marked, and a branch picked there goes to the branch browser; the buttons ask the main
// frame for what they name; hiding the selected repository selects the one above; dark and light screenshots.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include <wx/frame.h>
#include <wx/sizer.h>

#include "config/Config.h"
#include "foundation/services/AppServices.h"
#include "foundation/services/MessageParams.h"
#include "foundation/services/MessageSink.h"
#include "foundation/services/ProgramEvents.h"
#include "foundation/services/UiScale.h"
#include "foundation/ui/WindowMessageSink.h"
#include "git/GitScanMessages.h"
#include "git/ui/GitPanes.h"
#include "git/ui/GitRepositoriesListCtrl.h"
#include "support/CountedGit.h"
#include "support/GitPaneTest.h"
#include "support/GitTestRepo.h"
#include "support/PumpUntil.h"
#include "support/Screenshot.h"
#include "widgets/ui/VDStatic.h"
#include "themes/ThemeLibrary.h"
#include "themes/ui/ThemableControl.h"
#include "widgets/ui/BmpProvider.h"

namespace {

using vdtest::PumpUntil;
using Area = CVDGitListSelectedItem;
using List = CVDGitRepositoriesListCtrl;

// What reaches a window as a posted request: its flags and the strings it carries.
class Requests : public wxEvtHandler {
public:
    // Each type gets its own handler, and the lambda keeps its copy of the type because the loop
    // variable is gone when a request arrives. The type decides how the untyped client data is
    // read, so a type added to a list must carry the payload that its branch below expects.
    explicit Requests(std::vector<wxEventType> types)
    {
        for (wxEventType type : types)
            Bind(wxEventTypeTag<wxCommandEvent>(type), [this, type](wxCommandEvent& event) {
                if (type == vdxWM_GIT_UPDATE_REPOSITORIES) { // its own record: the scan flags and the paths
                    // The unique_ptr takes the record over and frees it when the handler returns.
                    // Clearing the client data then keeps the event from pointing at freed memory.
                    const std::unique_ptr<stGitUpdateRepositories> update(
                        static_cast<stGitUpdateRepositories*>(event.GetClientData()));
                    event.SetClientData(nullptr);
                    received.push_back({type, update ? std::uint64_t(update->iScanFlags_) : 0, {}});
                    return;
                }
                // Any other type in the lists arrives with this general record, owned in the same
                // way. Its wParam is kept as the flags, and a null record counts as flags 0 with
                // no strings.
                const std::unique_ptr<stPostMessageParams> record(
                    static_cast<stPostMessageParams*>(event.GetClientData()));
                event.SetClientData(nullptr);
                Received r{type, record ? record->wParam : 0, {}};
                if (record && record->lParam) {
                    // lParam holds a heap pointer stored as an integer, and nothing in it says
                    // what it points to. These two types carry a vector of strings, the others a
                    // single wxString. Taking the wrong branch would read and delete the object as
                    // the wrong class.
                    if (type == vdxWM_GIT_SET_BRANCH_BROWSER_PATH || type == vdxWM_GIT_ON_RP_COMPARE_VERSIONS_BTN) {
                        std::unique_ptr<std::vector<std::wstring>> strings(
                            reinterpret_cast<std::vector<std::wstring>*>(static_cast<std::uintptr_t>(record->lParam)));
                        r.strings = *strings;
                    } else {
                        // The single text becomes a vector of one element, so a test can compare a
                        // folder request and a branch request in the same way.
                        std::unique_ptr<wxString> text(
                            reinterpret_cast<wxString*>(static_cast<std::uintptr_t>(record->lParam)));
                        r.strings = {text->ToStdWstring()};
                    }
                }
                received.push_back(r);
            });
    }
    // For the update request, flags holds the scan flags of its record; for the others it holds
    // wParam. Without a payload in lParam the strings stay empty.
    struct Received {
        wxEventType type;
        std::uint64_t flags;
        std::vector<std::wstring> strings;
    };
    std::vector<Received> received;
};

class GitRepositoriesList : public testing::Test {
protected:
    void SetUp() override
    {
        // Built here and not with the fixture, so that TearDown can end it at a chosen moment,
        // after the window is gone.
        env_.emplace(&mainFrame_);
        vdConfig::Instance()->SetGRepColumns("");
        // The wrapper gets only a pointer, so the fixture keeps the list of excluded folders and
        // the hiding test can look into it directly.
        repo_.wrapper.m_pExcludedFolders = &excluded_;

        // alpha: a clone of a bare origin with a second branch; beta: a repository of its own.
        ASSERT_EQ(vdtest::Git(origin_.path(), {"init", "-q", "--bare"}), 0);
        // Both branches are pushed to this remote, which gives the tree of all branches its
        // remotes/origin/main and remotes/origin/feature entries. The push names main, so the test
        // repository has to start on a branch of that name.
        ASSERT_EQ(repo_.Git({"remote", "add", "origin", origin_.path().string()}), 0);
        repo_.Write("a.txt", "a\n");
        repo_.Commit("first");
        ASSERT_EQ(repo_.Git({"branch", "feature"}), 0);
        ASSERT_EQ(repo_.Git({"push", "-q", "origin", "main", "feature"}), 0);
        ASSERT_EQ(repo_.Git({"fetch", "-q", "origin"}), 0);
        // No branch name is given, so beta's branch depends on the git configuration of the
        // machine. For that reason a test should not expect a certain name there.
        ASSERT_EQ(vdtest::Git(beta_.path(), {"init", "-q"}), 0);
        beta_.write("b.txt", "b\n");
        ASSERT_EQ(vdtest::Git(beta_.path(), {"add", "-A"}), 0);
        ASSERT_EQ(vdtest::Git(beta_.path(), {"commit", "-qm", "b"}), 0);

        // The frame is a plain pointer because wxWidgets deletes top-level windows itself. The
        // pane is its child and goes with it.
        frame_ = new wxFrame(nullptr, wxID_ANY, "repositories", wxPoint(0, 0), wxSize(460, 520));
        frame_->SetSizer(new wxBoxSizer(wxVERTICAL));
        pane_ = new CVD_WS_GitRepositoriesPane(frame_, wxID_ANY);
        frame_->GetSizer()->Add(pane_, 1, wxEXPAND);
        frame_->Show();
        frame_->Layout();
        // Both are set before the first repository is reported: reporting one into an empty list
        // selects it, which reads its branches through the wrapper and sends the chosen one to the
        // branch browser.
        pane_->SetGitCore(&repo_.wrapper);
        pane_->SetBranchBrowser(&branchBrowser_);
        list_ = pane_->GetRepositoriesList();
        ASSERT_NE(list_, nullptr);
    }
    void TearDown() override
    {
        // Destroy only schedules the deletion of a top-level window; the idle pass carries it out.
        // Resetting the environment before that would take it away under a window that still
        // exists.
        frame_->Destroy();
        wxTheApp->ProcessIdle();
        env_.reset();
    }
    static void Pump() { vdtest::PumpQueued(); }
    void Paint() { vdtest::PaintNow(list_); }
    void Report(const std::wstring& name, const std::wstring& path, int icon = 6)
    {
        stGitListItem item;
        item.wsName_ = name;
        item.wsFullPath_ = path;
        item.iRepositoryIconNum_ = icon;
        // The row is added or updated at once, but the requests that follow from it are posted.
        // Pumping lets them reach the recorders before the test reads what was received.
        pane_->AddOrUpdateRepository(item);
        Pump();
    }
    std::vector<std::wstring> Names() const
    {
        std::vector<std::wstring> names;
        stGitListItem row;
        // GetItem returns false for an index past the last row, and that ends the loop; an empty
        // list gives an empty vector.
        for (int i = 0; list_->GetItem(i, row); ++i)
            names.push_back(row.wsName_);
        return names;
    }
    void Mouse(wxEventType type, const wxPoint& at) { vdtest::SendMouse(list_, type, at); }
    void Click(const wxPoint& at)
    {
        // Press and release land on the same point, as in a real click. The queue is then emptied
        // and the list painted, so the next step reads its rectangles from a list drawn in its new
        // state.
        Mouse(wxEVT_LEFT_DOWN, at);
        Mouse(wxEVT_LEFT_UP, at);
        Pump();
        Paint();
    }
    static wxPoint Middle(const tagRECTVDX& r)
    {
        // The edges are added first and halved as integers: a left of 10 and a right of 21 give
        // 15, which still lies inside.
        return {static_cast<int>(r.left + r.right) / 2, static_cast<int>(r.top + r.bottom) / 2};
    }
    wxPoint Button(int id) const
    {
        for (const auto& b : list_->SelectedArea().Buttons())
            if (b.iId_ == id)
                return Middle(b.rctBtn_);
        // An unknown button fails the test with its id, yet the function returns the point (0, 0)
        // and the caller goes on with it.
        ADD_FAILURE() << id;
        return {};
    }
    // The result points into the area's own vector and holds only until that vector is filled
    // again. After a click or a refresh the branch has to be looked up anew. A name that is not
    // listed gives null.
    const stBranchTreeItem* Branch(unsigned tree, const std::wstring& name) const
    {
        for (const stBranchTreeItem& b : list_->SelectedArea().Branches(tree).vAddedBranches_)
            if (b.wsName_ == name)
                return &b;
        return nullptr;
    }
    std::vector<std::wstring> BranchNames(unsigned tree) const
    {
        std::vector<std::wstring> names;
        for (const stBranchTreeItem& b : list_->SelectedArea().Branches(tree).vAddedBranches_)
            names.push_back(b.wsName_);
        return names;
    }

    vdtest::TestRepo repo_; // alpha
    vdtest::TempDir origin_, beta_;
    vdxStringList excluded_;
    Requests branchBrowser_{{vdxWM_GIT_SET_BRANCH_BROWSER_PATH}};
    // Only the types listed here are recorded; a request of another type would pass unnoticed. The
    // recorder is declared before env_, which is built on its address, and members are destroyed
    // in reverse order.
    Requests mainFrame_{{vdxWM_GIT_ON_RP_COMPARE_VERSIONS_BTN, vdxWM_GIT_ON_RP_RESOLVE_OPEN_DIR_BTN,
                         vdxWM_GIT_ON_RP_RESOLVE_CONFLICTS_BTN, vdxWM_GIT_UPDATE_REPOSITORIES}};
    std::optional<vdtest::GitPaneEnvironment> env_;
    wxFrame* frame_ = nullptr;
    CVD_WS_GitRepositoriesPane* pane_ = nullptr;
    List* list_ = nullptr;
};

TEST_F(GitRepositoriesList, RowsSortByNameAndAReportedRepositoryKeepsItsRowAndChosenBranch)
{
    const std::wstring alpha = repo_.Root(), beta = vdtest::TestRepo::Wide(beta_.path().string());
    // Beta comes first on purpose: it starts at row 0, moves to 1 with the first alpha and to 2
    // with the second, so the selection has to follow the repository and not the row number.
    Report(L"beta", beta);
    EXPECT_EQ(list_->GetSelectedItemRow(), 0) << "the first repository is selected";
    Report(L"alpha", alpha);
    // Same name but another path, so this is a second repository with a row of its own. The path
    // need not exist for that.
    Report(L"alpha", L"/elsewhere/alpha");
    EXPECT_EQ(Names(), (std::vector<std::wstring>{L"alpha", L"alpha", L"beta"}));
    EXPECT_EQ(pane_->GetRepositoryPaths()[0], alpha) << "equal names keep their order of arrival";
    EXPECT_EQ(list_->GetSelectedItemRow(), 2) << "rows inserted above keep beta selected";
    EXPECT_EQ(pane_->GetCountLabel()->GetLabelText(), "3 Git repositories found on system");

    stGitListItem row;
    ASSERT_TRUE(list_->GetItem(0, row));
    // GetItem filled a copy, so the chosen branch counts only once SetItem has written the row
    // back. The report that follows carries no branch, only a new icon: the icon must be taken
    // over and the branch kept.
    row.wsSelectedActiveBranch_ = L"feature";
    list_->SetItem(0, row);
    Report(L"alpha", alpha, List::kConflictIcon);
    EXPECT_EQ(list_->RowsCount(), 3);
    ASSERT_TRUE(list_->GetItem(0, row));
    EXPECT_EQ(row.wsSelectedActiveBranch_, L"feature");
    EXPECT_EQ(row.iRepositoryIconNum_, List::kConflictIcon);

    // A search pass drops what it did not report again.
    list_->ResetAllItems();
    ASSERT_TRUE(list_->GetItem(1, row));
    // Row 1 is marked by hand as if a search had reported it again. Rows 0 and 2 stay unmarked
    // after the reset, so exactly those two have to go.
    row.bUpdated_ = true;
    list_->SetItem(1, row);
    list_->RemoveNotUpdatedItems();
    EXPECT_EQ(pane_->GetRepositoryPaths(), std::vector<std::wstring>{L"/elsewhere/alpha"});
}

TEST_F(GitRepositoriesList, TheSelectedRepositoryShowsItsBranchesAndAPickedOneGoesToTheBranchBrowser)
{
    const std::wstring alpha = repo_.Root();
    Report(L"alpha", alpha);
    Paint();
    ASSERT_EQ(list_->GetSelectedItemRow(), 0);
    EXPECT_EQ(BranchNames(Area::kLocalBranches), (std::vector<std::wstring>{L"feature", L"main"}));
    const stBranchTreeItem* main = Branch(Area::kLocalBranches, L"main");
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->bCheckedOut_ && main->bActive_ && main->bSelected_);
    EXPECT_FALSE(Branch(Area::kLocalBranches, L"feature")->bCheckedOut_);
    // Only membership is checked in this tree, because the list of all branches may hold further
    // entries, such as the local ones.
    const std::vector<std::wstring> all = BranchNames(Area::kOriginBranches);
    for (const wchar_t* name : {L"remotes/origin/main", L"remotes/origin/feature"})
        EXPECT_NE(std::find(all.begin(), all.end(), name), all.end()) << wxString(name);
    EXPECT_EQ(list_->SelectedArea().Branches(Area::kLocalBranches).wsHeader_, L"Local branches (2)");
    ASSERT_FALSE(branchBrowser_.received.empty());
    // The request carries the repository path first and the branch name second; the flags travel
    // apart from them in wParam.
    EXPECT_EQ(branchBrowser_.received.back().strings, (std::vector<std::wstring>{alpha, L"main"}));
    EXPECT_EQ(branchBrowser_.received.back().flags, static_cast<std::uint64_t>(List::kBranchCheckedOut));
    ASSERT_TRUE(list_->SelectedArea().Branches(Area::kLocalBranches).bExpanded_) << "the active branch's tree opens";

    // A branch picked by name in the tree goes to the branch browser, read afresh and not as the checked-out one.
    const int rowsBefore = list_->SelectedArea().m_iRowsCount;
    Click(Middle(Branch(Area::kLocalBranches, L"feature")->rctText_));
    EXPECT_TRUE(Branch(Area::kLocalBranches, L"feature")->bSelected_);
    EXPECT_FALSE(Branch(Area::kLocalBranches, L"main")->bSelected_);
    ASSERT_FALSE(branchBrowser_.received.empty());
    EXPECT_EQ(branchBrowser_.received.back().strings, (std::vector<std::wstring>{alpha, L"feature"}));
    EXPECT_EQ(branchBrowser_.received.back().flags, static_cast<std::uint64_t>(List::kBranchIgnoreCached));

    // The box collapses the tree: the area loses its branch lines.
    Click(Middle(list_->SelectedArea().Branches(Area::kLocalBranches).rctPlusMinus_));
    EXPECT_FALSE(list_->SelectedArea().Branches(Area::kLocalBranches).bExpanded_);
    // Two local branches were shown, so two lines go. The header line stays and can open the tree
    // again.
    EXPECT_EQ(list_->SelectedArea().m_iRowsCount, rowsBefore - 2);
}

// A branch without a commit is listed by git nowhere: the local header names the one the repository is on and
// says it has no commits yet, in a new repository, in a clone of an empty one (whose branch has an upstream that
// is gone) and on an orphan branch beside committed ones; once it has a commit it is listed like any other. A
// detached HEAD is on no branch, and its header is plain. Learning which costs no status run (seconds in a large
// repository).
TEST_F(GitRepositoriesList, ABranchWithoutACommitIsNamedInTheLocalHeader)
{
    // Read anew at each call, because the header changes with the repository and with its commits.
    const auto header = [this] { return list_->SelectedArea().Branches(Area::kLocalBranches).wsHeader_; };
    // Counts the git runs that go through the wrapper, by subcommand. Commands the test starts
    // itself with vdtest::Git are not counted, which is why the status run below leaves the count
    // at 0.
    const vdtest::CountedGit runs(repo_.wrapper);
    struct Row {
        const char* name;
        bool cloned;
    };
    for (const Row& row : {Row{"new repository", false}, Row{"clone of an empty repository", true}}) {
        SCOPED_TRACE(row.name);
        vdtest::TempDir fresh, empty;
        if (row.cloned) {
            // The branch name is given outright, so the expected header does not depend on the
            // default branch configured on the machine.
            ASSERT_EQ(vdtest::Git(empty.path(), {"init", "-q", "--bare", "-b", "trunk"}), 0);
            ASSERT_EQ(vdtest::Git(fresh.path(), {"clone", "-q", empty.path().string(), "."}), 0);
            std::string status;
            ASSERT_EQ(vdtest::Git(fresh.path(), {"status", "-sb"}, &status), 0);
            // Makes sure that the case is the intended one: the branch has an upstream by name
            // although origin has no such branch yet.
            ASSERT_NE(status.find("...origin/trunk"), std::string::npos) << status;
        } else {
            ASSERT_EQ(vdtest::Git(fresh.path(), {"init", "-q", "-b", "trunk"}), 0);
        }
        Report(L"fresh", vdtest::TestRepo::Wide(fresh.path().string()));
        EXPECT_EQ(header(), L"Local branches (0): trunk has no commits yet");
        EXPECT_TRUE(BranchNames(Area::kLocalBranches).empty());
        EXPECT_EQ(runs.Of("status"), 0);
        // Reset followed by removal, with no report between them, empties the list. The next round
        // then selects its repository as the first one, and no row is left for a folder that is
        // deleted at the end of this round.
        list_->ResetAllItems();
        list_->RemoveNotUpdatedItems();
    }

    ASSERT_EQ(repo_.Git({"checkout", "-q", "--detach"}), 0);
    Report(L"alpha", repo_.Root());
    EXPECT_EQ(header(), L"Local branches (3)") << "git lists the detached HEAD beside the two branches";
    // Gives the zero for status its meaning: had the list read its branches past the counter, that
    // count would be 0 as well.
    EXPECT_GT(runs.Of("branch"), 0) << "the branches were read through the counted git";
    EXPECT_EQ(runs.Of("status"), 0);
    list_->ResetAllItems();
    list_->RemoveNotUpdatedItems();
    ASSERT_EQ(repo_.Git({"checkout", "-q", "main"}), 0);

    // The status cached before the switch names the branch left.
    ASSERT_EQ(repo_.wrapper.InvokeGitStatus(repo_.Root(), nullptr), 1);
    // The new branch has no commit while feature and main keep theirs, so the count stays at 2. A
    // name taken from the cached status would be main, which has commits, and the header would
    // miss loose.
    ASSERT_EQ(repo_.Git({"checkout", "-q", "--orphan", "loose"}), 0);
    Report(L"alpha", repo_.Root());
    EXPECT_EQ(header(), L"Local branches (2): loose has no commits yet");
    EXPECT_EQ(BranchNames(Area::kLocalBranches), (std::vector<std::wstring>{L"feature", L"main"}));

    repo_.Commit("loose");
    // The commit was made behind the list's back. This reads the branches of the selected
    // repository again without a new report, and the count goes from 2 to 3.
    list_->RefreshActiveBranch();
    EXPECT_EQ(header(), L"Local branches (3)");
    const stBranchTreeItem* loose = Branch(Area::kLocalBranches, L"loose");
    ASSERT_NE(loose, nullptr);
    EXPECT_TRUE(loose->bCheckedOut_);
}

TEST_F(GitRepositoriesList, TheButtonsAskTheMainFrameAndHidingSelectsTheRepositoryAbove)
{
    const std::wstring alpha = repo_.Root(), beta = vdtest::TestRepo::Wide(beta_.path().string());
    Report(L"alpha", alpha);
    Report(L"beta", beta);
    Paint();
    // Select beta by its row, under alpha's area.
    const int h = list_->GetItemHeight();
    const int m = korta_util::Scale(Area::kGitCtrlMargin);
    // Above beta lie the margin, alpha's own line and the lines of alpha's area. With a margin of
    // 4, lines of 20 and 8 area lines, y is 4 + 20 * 9 + 10 = 194, the middle of beta's line.
    Click({40, m + h * (1 + list_->SelectedArea().m_iRowsCount) + h / 2});
    ASSERT_EQ(list_->GetSelectedItemRow(), 1);
    mainFrame_.received.clear();
    struct Case {
        int button;
        wxEventType type;
    };
    for (const Case& c : {Case{Area::kIdOpenFolder, vdxWM_GIT_ON_RP_RESOLVE_OPEN_DIR_BTN},
                          Case{Area::kIdDiffVersions, vdxWM_GIT_ON_RP_COMPARE_VERSIONS_BTN}}) {
        mainFrame_.received.clear();
        Click(Button(c.button));
        // Every press also has the conflicts pane follow the selected repository.
        std::vector<Requests::Received> asked;
        // Whatever the press sends has to name beta, the follow-up for the conflicts pane
        // included. That follow-up is then left out, so exactly one request must remain for the
        // button itself.
        for (const auto& r : mainFrame_.received) {
            EXPECT_EQ(r.strings, std::vector<std::wstring>{beta});
            if (r.type != vdxWM_GIT_ON_RP_RESOLVE_CONFLICTS_BTN)
                asked.push_back(r);
        }
        ASSERT_EQ(asked.size(), 1u) << c.button;
        EXPECT_EQ(asked[0].type, c.type);
    }
    // Resolve conflicts only for a repository that has them.
    EXPECT_TRUE(std::any_of(list_->SelectedArea().Buttons().begin(), list_->SelectedArea().Buttons().end(),
                            [](const auto& b) { return b.iId_ == Area::kIdResolveConflicts && !b.bEnabled_; }));

    mainFrame_.received.clear();
    wxCommandEvent hide(wxEVT_MENU, List::ID_GIT_HIDE_REPOSITORY);
    // The command goes straight to the list as the menu would send it, so no popup has to be
    // opened.
    list_->ProcessWindowEvent(hide);
    Pump();
    // The known list drops what lies under the hidden folder.
    EXPECT_TRUE(std::any_of(mainFrame_.received.begin(), mainFrame_.received.end(), [](const Requests::Received& r) {
        return r.type == vdxWM_GIT_UPDATE_REPOSITORIES && (r.flags & vdgit::scan::kUpdateHiddenPaths);
    }));
    EXPECT_EQ(pane_->GetRepositoryPaths(), std::vector<std::wstring>{alpha});
    EXPECT_EQ(list_->GetSelectedItemRow(), 0);
    // The list wrote into excluded_ through the pointer that SetUp gave the wrapper.
    EXPECT_NE(std::find(excluded_.begin(), excluded_.end(), wxString(beta)), excluded_.end())
        << "later searches pass it over";
    EXPECT_EQ(branchBrowser_.received.back().strings, (std::vector<std::wstring>{alpha, L"main"}))
        << "the repository above shows its branch";
}

TEST_F(GitRepositoriesList, LongNamesAndTheBranchTreeInTheDarkAndTheLightTheme)
{
    Report(L"alpha", repo_.Root());
    // This path does not exist; the row is there for its long name and its conflict icon. Alpha
    // was reported first and stays selected, so the area measured below is the one with real
    // branches.
    Report(L"a repository with a rather long name", L"/somewhere/deep/down/a repository with a rather long name",
           List::kConflictIcon);
    Report(L"beta", vdtest::TestRepo::Wide(beta_.path().string()), 7);
    frame_->SetSize(wxSize(340, 520));
    vdtest::InDarkAndLight(frame_, "git-repositories-list", [&](const char* name) {
        Paint();
        // The area covers the repository's own line and the lines below it: with lines of 20 and 8
        // area lines it must be 180 high, in both themes. It is the same sum that decides where
        // the next row starts.
        const tagRECTVDX& area = list_->SelectedArea().m_rctSelectedAreaRect;
        EXPECT_EQ(area.bottom - area.top, list_->GetItemHeight() * (1 + list_->SelectedArea().m_iRowsCount)) << name;
    });
}

} // namespace
