// The Git side panes are made on first use: a text session's start makes none of them, the View menu makes them
// and the pane shown works as one made at start, and a frame that never made them stores their place in the
// layout as it found it.
#include "GitFrameFixture.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/ui/MainFrameDockedPanes.h"
#include "app/ui/MainFrameGitPanes.h"
#include "app/ui/MainFrameMenus.h"
#include "commands/CommandIds.h"
#include "git/ui/GitPanes.h"
#include "git/ui/GitRepositoriesListCtrl.h"
#include "support/GitRepo.h"
#include "support/TempDir.h"

namespace vdtest {
namespace {

const char* const kGitPaneNames[] = {"Repositories", "Branch browser", "Conflicts"};

class GitPanesOnFirstUse : public GitFrameTest {
protected:
    bool AnyPaneMade() const
    {
        const MainFrameGitPanes& panes = frame_->GitPanes();
        return panes.RepositoriesPaneIfMade() || panes.BranchBrowserPaneIfMade() || panes.ConflictsPaneIfMade();
    }
    // A text session on two small files, compared.
    void StartTextSession()
    {
        const std::string a = dir_.write("a.txt", "one\ntwo\nthree\n").string();
        const std::string b = dir_.write("b.txt", "one\n2\nthree\n").string();
        vdSessionPage* page = nullptr;
        ASSERT_NE(OpenCompared({a, b}, page), nullptr);
    }
    // The layout's part that describes the pane, as the docking manager writes it.
    static wxString PaneEntry(const wxString& layout, const wxString& name)
    {
        for (const wxString& part : wxSplit(layout, '|', '\0'))
            if (part.StartsWith("name=" + name + ";"))
                return part;
        return {};
    }
    TempDir dir_;
};

TEST_F(GitPanesOnFirstUse, ATextSessionMakesNoneAndTheViewMenuMakesAPaneThatWorks)
{
    StartTextSession();
    // Neither the start's delayed step nor the menus' update requests of the Git commands make them.
    frame_->GitPanes().GitPanesDelayedInitialization();
    EXPECT_TRUE(Enabled(ID_GIT_REFRESH_ACTIVE_REPOSITORY)) << "offered while the pane can be made";
    EXPECT_TRUE(Enabled(ID_VIEW_GIT_REPOSITORIES));
    EXPECT_FALSE(Enabled(ID_GIT_FILE_DIFF)) << "no Git pane row to act on";
    Pump();
    EXPECT_FALSE(AnyPaneMade());
    for (const char* name : kGitPaneNames)
        EXPECT_FALSE(frame_->DockedPanes().IsVDDockWndVisible(name)) << name;

    // A repository below the home, where the pane's Refresh searches.
    const std::filesystem::path repo = std::filesystem::path(std::getenv("HOME")) / "work" / "alpha";
    std::filesystem::create_directories(repo);
    ASSERT_EQ(Git(repo, {"init", "-q", "-b", "main"}), 0);
    CommitFiles(repo, {{"f.txt", "f\n"}}, "f");

    Command(ID_VIEW_GIT_REPOSITORIES);
    auto* pane = dynamic_cast<CVD_WS_GitRepositoriesPane*>(frame_->GitPanes().RepositoriesPaneIfMade());
    ASSERT_NE(pane, nullptr) << "made by its switch";
    EXPECT_NE(frame_->GitPanes().BranchBrowserPaneIfMade(), nullptr) << "made with it";
    EXPECT_NE(frame_->GitPanes().ConflictsPaneIfMade(), nullptr) << "made with it";
    EXPECT_TRUE(frame_->DockedPanes().IsVDDockWndVisible("Repositories"));
    EXPECT_FALSE(frame_->DockedPanes().IsVDDockWndVisible("Conflicts")) << "the others stay hidden";
    ASSERT_TRUE(PumpUntil([&] { return pane->IsShownOnScreen() && !pane->IsScanningRunning(); }));
    EXPECT_GE(pane->GetSize().x, 100) << "at the side panes' size";
    EXPECT_TRUE(pane->IsDelayInited()) << "the delayed step, run before it was made, reached it";

    // Wired as one made at start: its Refresh searches through the program's Git core and lists the repository.
    wxCommandEvent refresh(wxEVT_BUTTON, CVD_WS_GitRepositoriesPane::kRefreshButtonId);
    wxWindow* button = pane->FindWindow(CVD_WS_GitRepositoriesPane::kRefreshButtonId);
    ASSERT_NE(button, nullptr);
    refresh.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(refresh);
    EXPECT_TRUE(PumpUntil([&] {
        return !pane->IsScanningRunning() && pane->GetRepositoryPaths() == std::vector<std::wstring>{repo.wstring()};
    })) << pane->GetRepositoryPaths().size();
    // The focus in it makes it the Git pane the file commands act on.
    wxWindow* list = pane->GetRepositoriesList();
    list->SetFocus();
    ASSERT_TRUE(PumpUntil([list] { return wxWindow::FindFocus() == list; }));
    EXPECT_EQ(frame_->GitPanes().LastFocusedGitPane(), pane->GetId());

    // Its switch hides it again; the pane stays made.
    Command(ID_VIEW_GIT_REPOSITORIES);
    EXPECT_FALSE(frame_->DockedPanes().IsVDDockWndVisible("Repositories"));
    EXPECT_EQ(frame_->GitPanes().RepositoriesPaneIfMade(), pane);
}

TEST_F(GitPanesOnFirstUse, AFrameThatNeverMadeThemStoresTheirLayoutAsItWasStored)
{
    // A layout from a run that showed the panes, moved and sized one, and hid them all again.
    vdxAuiManager* aui = frame_->GetAuiManager();
    for (int id : {ID_VIEW_GIT_REPOSITORIES, ID_VIEW_GIT_BROWSER, ID_VIEW_GIT_CONFLICTS})
        Command(id);
    aui->GetPane("Branch browser").Row(2).BestSize(310, 520);
    aui->Update();
    for (int id : {ID_VIEW_GIT_REPOSITORIES, ID_VIEW_GIT_BROWSER, ID_VIEW_GIT_CONFLICTS})
        Command(id);
    const wxString stored = frame_->Menus().SavedLayout();
    for (const char* name : kGitPaneNames)
        ASSERT_FALSE(PaneEntry(stored, name).empty()) << name;
    DestroyFrame();
    vdConfig::Instance()->SetframesPerNew(stored);

    StartFrame();
    StartTextSession();
    EXPECT_FALSE(AnyPaneMade());
    frame_->Close(false);
    ASSERT_TRUE(PumpUntil([] { return VeldaneXFrame::Existing() == nullptr; }));
    frame_ = nullptr;
    const wxString again = vdConfig::Instance()->framesPerNew();
    for (const char* name : kGitPaneNames)
        EXPECT_EQ(PaneEntry(again, name), PaneEntry(stored, name)) << name;
}

} // namespace
} // namespace vdtest
