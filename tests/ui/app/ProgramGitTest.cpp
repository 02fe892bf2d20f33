// The program's one Git core in the real main frame, with the real git and a private home: the first-run
// question its event asks, the panes the answer arranges, the excluded folders it fills and stores, the options
// dialog's Exclude button and Git switch, the options saved when the frame closes, and its stops when no thread
// can start.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <thread>
#include <utility>

#include <wx/aui/framemanager.h>
#include <wx/dirdlg.h>
#include <wx/stdpaths.h>
#include <wx/textctrl.h>

#include "OptionsDialogFixture.h"
#include "app/ui/MainFrameGitPanes.h"
#include "app/PathHistory.h"
#include "app/ui/MainFrameGitBarWorkers.h"
#include "app/ui/ProgramGit.h"
#include "commands/CommandIds.h"
#include "foundation/compare/GitModeBits.h"
#include "foundation/paths/PathHelpers.h"
#include "foundation/files/UserFolders.h"
#include "foundation/services/MessageSink.h"
#include "foundation/services/ProgramEvents.h"
#include "foundation/system/SiblingPrograms.h"
#include "foundation/ui/WindowMessages.h"
#include "git/GitProcess.h"
#include "git/GitWrapper.h"
#include "git/ui/GitDetected.h"
#include "git/ui/GitExcludeFoldersDlg.h"
#include "git/ResolvedGitFile.h"
#include "git/ui/GitPanes.h"
#include "git/ui/GitRepositoriesListCtrl.h"
#include "git/ui/GitTreeCtrl.h"
#include "git/GitScanMessages.h"
#include "git/GitScanTarget.h"
#include "git/GitText.h"
#include "support/GitRepo.h"
#include "support/ModalAnswers.h"
#include "support/ModalClicks.h"
#include "support/ModalScript.h"
#include "support/ScopedEnv.h"
#include "support/RecordingPrompt.h"
#include "support/ThreadsCannotStart.h"
#include "support/TempHome.h"
#include "widgets/ui/VDStatic.h"
#include "widgets/ui/VdxAuiManager.h"

namespace vdtest {
namespace {

// Made before the frame and its settings store, so that both (and git's global configuration) live in it.
struct PrivateHome {
    TempHome home;
};

class ProgramGitCore : public PrivateHome, public OptionsDialogTest {
protected:
    void SetUp() override
    {
        OptionsDialogTest::SetUp();
        services_.m_bHasMainWindow = true;
        frame_->GitPanes().SetGitWithWindows(true);
        CGitWrapper& git = ProgramGit();
        git.m_sProgramPath = L"/usr/bin/vdx";
        git.m_gitRepositories.ResetList();
    }
    void TearDown() override
    {
        // The core lives as long as the process: what one test set must not reach the next.
        CGitWrapper& git = ProgramGit();
        git.m_bGit = git.m_bGitFirstDetect = git.m_bRunInitialScanning = false;
        git.m_bGitDefDiff = git.m_bGitDefMerge = false;
        git.m_sGitName.clear();
        git.m_sGitEmail.clear();
        git.SetGitFolder(L"", nullptr);
        git.m_gitRepositories.ResetList();
        git.m_gitRepositories.m_bPreloadedIconsFound = false;
    }

    static std::string GlobalConfig(const std::string& key)
    {
        return vdgit::RunProcess({"git", "config", "--global", "--get", key}, "", {}).out;
    }
    wxString Home() const { return korta_util::AddRemoveSlashes(korta_util::GetHomeDirectory(-1), 1, 0); }
    wxAuiPaneInfo& Pane(const wxString& name) { return frame_->GetAuiManager()->GetPane(name); }
    bool Docked(const wxString& name) { return Pane(name).IsShown() && !vdxAuiManager::IsAutoHide(Pane(name)); }
    bool AutoHidden(const wxString& name) { return vdxAuiManager::IsAutoHide(Pane(name)); }
    bool Hidden(const wxString& name) { return !Pane(name).IsShown() && !vdxAuiManager::IsAutoHide(Pane(name)); }
    void PostFirstRun() { korta_util::PostMessage(frame_, vdxWM_GIT_FIRSTRUN, 0, 0); }
    // The excluded folders as the next start reads them back from the settings.
    static vdxStringList StoredExcluded()
    {
        CPathHistory history(*vdConfig::Instance());
        vdxStringList stored;
        history.ReadHistoryBlock(3, &stored, "m_slGitExcluded");
        return stored;
    }
    static wxArrayString UsrBin()
    {
        wxArrayString folders;
        folders.Add("/usr/bin");
        return folders;
    }
    static std::string ReadFile(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static bool Known(CGitWrapper& git, std::wstring path)
    {
        mapRepositories::iterator found;
        return git.m_gitRepositories.FindItem(path, found, true);
    }
};

// Each answer: the integration, the user's identity in git's global configuration, the panes around the sessions,
// the default excluded folder, and the question not asked again.
TEST_F(ProgramGitCore, TheFirstRunQuestionComesWithItsEventAndTheAnswerArrangesTheProgram)
{
    struct Case {
        const char* name;
        const char* detectedName; // in the global configuration before the start; null: none
        const wchar_t* typedName;  // typed into the dialog; null: left as it came
        int button;
        bool gitOn;
        std::string userName; // in the global configuration afterwards
        bool repositoriesDocked;
        bool branchesDocked, branchesAutoHidden;
        std::string tool; // git's merge and diff tool afterwards
    };
    const Case cases[] = {
        {"No: Git stays off and git's configuration as it was", "Ann Example", nullptr, CGitDetected::kNoId, false,
         "Ann Example\n", false, false, false, ""},
        {"Yes with the detected name: an existing user", "Ann Example", nullptr, CGitDetected::kYesId, true,
         "Ann Example\n", true, false, true, "veldane\n"},
        {"Yes with a name typed: a new user", nullptr, L"Bo New", CGitDetected::kYesId, true, "Bo New\n", true, true,
         false, "veldane\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DestroyFrame();
        vdConfig::Cleanup();
        TempHome home;
        vdConfig::SetupPaths("", "");
        StartFrame();
        frame_->GitPanes().SetGitWithWindows(true);
        if (c.detectedName) {
            ASSERT_EQ(vdgit::RunProcess({"git", "config", "--global", "user.name", c.detectedName}, "", {}).exitCode,
                      0);
        }
        CGitWrapper& git = ProgramGit();
        git.m_gitRepositories.ResetList();
        git.m_bGit = false;
        git.SetGitFolder(L"", nullptr);
        git.m_sGitName.clear();
        git.LoadGitOptions(true);
        ASSERT_TRUE(git.m_bGitFirstDetect) << "git is on this machine's path";
        ASSERT_TRUE(vdConfig::Instance()->HistoryGitExcludePath().IsEmpty());
        // A repository in the home folder, which the first scan after a Yes walks.
        const std::filesystem::path mine = home.home().path() / "projects" / "mine";
        std::filesystem::create_directories(mine);
        ASSERT_EQ(Git(mine, {"init", "-q"}), 0);

        int shown = 0;
        {
            ModalScript answer([&](wxDialog* dialog) {
                ++shown;
                if (c.typedName)
                    dynamic_cast<wxTextCtrl*>(dialog->FindWindow(CGitDetected::kUserNameId))->SetValue(c.typedName);
                wxCommandEvent click(wxEVT_BUTTON, c.button);
                click.SetEventObject(dialog->FindWindow(c.button));
                dialog->GetEventHandler()->ProcessEvent(click);
            });
            PostFirstRun();
            ASSERT_TRUE(PumpUntil([&] { return shown == 1 && !git.m_bGitFirstDetect; }));
            Pump();
        }
        EXPECT_EQ(git.m_bGit, c.gitOn);
        EXPECT_EQ(vdConfig::Instance()->Git(), c.gitOn);
        EXPECT_FALSE(vdConfig::Instance()->GitPathFirstRun());
        EXPECT_EQ(GlobalConfig("user.name"), c.userName);
        EXPECT_EQ(GlobalConfig("merge.tool"), c.tool);
        EXPECT_EQ(GlobalConfig("diff.tool"), c.tool);

        EXPECT_TRUE(Hidden(_("Conflicts")));
        EXPECT_TRUE(AutoHidden(_("Places & Sessions")));
        EXPECT_TRUE(AutoHidden(_("Legend & Filters")));
        EXPECT_EQ(Docked(_("Repositories")), c.repositoriesDocked);
        EXPECT_EQ(Hidden(_("Repositories")), !c.repositoriesDocked);
        EXPECT_EQ(Docked(_("Branch browser")), c.branchesDocked);
        EXPECT_EQ(AutoHidden(_("Branch browser")), c.branchesAutoHidden);
        if (c.branchesDocked) {
            EXPECT_EQ(Pane(_("Branch browser")).dock_row, 1);
        }
        // The arrangement is in the settings files at once: a run that ends without closing its frame comes
        // back with it. Read from the files, not the live store, and put over a layout with the panes hidden.
        {
            std::string main, vol;
            for (const auto& entry :
                 std::filesystem::directory_iterator(vdConfig::Instance()->ConfigPath(false).ToStdString())) {
                const std::string path = entry.path().string();
                if (path.size() > 4 && path.compare(path.size() - 4, 4, "_vol") == 0) {
                    vol = ReadFile(path);
                    main = ReadFile(path.substr(0, path.size() - 4));
                }
            }
            const wxString stored = vdConfig::FromTexts(main, vol)->framesPerNew();
            ASSERT_FALSE(stored.empty());
            for (const wxString& name : {_("Repositories"), _("Branch browser")}) {
                if (AutoHidden(name))
                    frame_->GetAuiManager()->SetAutoHide(name, false);
                Pane(name).Hide();
            }
            frame_->GetAuiManager()->Update();
            frame_->GetAuiManager()->LoadPerspective(stored, true);
            EXPECT_EQ(Docked(_("Repositories")), c.repositoriesDocked);
            EXPECT_EQ(Docked(_("Branch browser")), c.branchesDocked);
            EXPECT_EQ(AutoHidden(_("Branch browser")), c.branchesAutoHidden);
        }

        // Yes starts the first repository scan: the home folder's repository is listed.
        auto* pane = dynamic_cast<CVD_WS_GitRepositoriesPane*>(frame_->GitPanes().GetGitRepositoriesPane());
        ASSERT_NE(pane, nullptr);
        const std::vector<std::wstring> listed =
            c.gitOn ? std::vector<std::wstring>{vdgit::FromBytes(mine.string())} : std::vector<std::wstring>{};
        EXPECT_TRUE(PumpUntil([&] { return !pane->IsScanningRunning() && pane->GetRepositoryPaths() == listed; }))
            << pane->GetRepositoryPaths().size() << " rows";

        // The list of excluded folders starts with the default, in the frame's history and stored.
        const vdxStringList expected{Home() + ".local/share"};
        ASSERT_NE(git.m_pExcludedFolders, nullptr);
        EXPECT_EQ(*git.m_pExcludedFolders, expected);
        EXPECT_EQ(StoredExcluded(), expected);

        // Asked once: the event again shows nothing, and the next start does not look for git.
        {
            ModalClicks none(CGitDetected::kNoId);
            PostFirstRun();
            Pump();
            EXPECT_EQ(none.shown, 0);
        }
        git.SetGitFolder(L"", nullptr);
        git.LoadGitOptions(true);
        EXPECT_FALSE(git.m_bGitFirstDetect);
        DestroyFrame();
        vdConfig::Cleanup();
    }
}

// A change confirmed in the Exclude dialog is the program's at once and stored; the next Apply saves the Git
// options (here seen as the tool entries written) though no other setting of the page changed. A cancelled
// dialog changes nothing, and an Apply without changes saves nothing.
TEST_F(ProgramGitCore, TheOptionsExcludeButtonEditsTheProgramsListAndMakesApplySave)
{
    CGitWrapper& git = ProgramGit();
    ASSERT_NE(git.m_pExcludedFolders, nullptr);
    *git.m_pExcludedFolders = vdxStringList{"/srv/mirror"};
    config_->SetGit(true);
    config_->SetGitDefMerge(true);
    config_->SetGitPath("/usr/bin");
    config_->SetFoundGitPaths(UsrBin());
    ASSERT_EQ(GlobalConfig("merge.tool"), "");

    Configuration& dialog = Open(Configuration::kPageGitIntegration);
    ASSERT_NE(dialog.m_pGitExcludeFoldersBtn, nullptr);
    EXPECT_TRUE(dialog.m_pGitExcludeFoldersBtn->IsEnabled());
    EXPECT_EQ(dialog.m_lstExcludeFolders, (vdxStringList{"/srv/mirror"}));
    {
        int listed = -1;
        ModalScript cancel([&](wxDialog* d) {
            listed = static_cast<int>(dynamic_cast<CVDGitExcludeFoldersDlg*>(d)->GetList()->GetCount());
            ClickButton(d, CVDGitExcludeFoldersDlg::kAddDefaultId);
            ClickButton(d, CVDGitExcludeFoldersDlg::kCancelId);
        });
        Press(dialog.m_pGitExcludeFoldersBtn);
        EXPECT_EQ(cancel.shown, 1);
        EXPECT_EQ(listed, 1);
    }
    EXPECT_EQ(*git.m_pExcludedFolders, (vdxStringList{"/srv/mirror"}));
    EXPECT_FALSE(dialog.m_bExcludeListChanged);
    Click(wxID_APPLY);
    EXPECT_EQ(GlobalConfig("merge.tool"), "") << "nothing changed: nothing saved";

    const vdxStringList edited{"/srv/mirror", Home() + ".local/share"};
    {
        ModalScript ok([&](wxDialog* d) {
            ClickButton(d, CVDGitExcludeFoldersDlg::kAddDefaultId);
            ClickButton(d, CVDGitExcludeFoldersDlg::kOkId);
        });
        Press(dialog.m_pGitExcludeFoldersBtn);
        EXPECT_EQ(ok.shown, 1);
    }
    EXPECT_EQ(*git.m_pExcludedFolders, edited);
    EXPECT_EQ(StoredExcluded(), edited);
    EXPECT_EQ(dialog.m_lstExcludeFolders, edited);
    EXPECT_TRUE(dialog.m_bExcludeListChanged);
    EXPECT_TRUE(dialog.IsApplyEnabled());
    Click(wxID_APPLY);
    EXPECT_EQ(GlobalConfig("merge.tool"), "veldane\n");
    EXPECT_TRUE(git.m_bGitDefMerge);
    EXPECT_FALSE(dialog.m_bExcludeListChanged) << "the edit was written";

    // The user then names another tool by hand, against the program's own switch: OKs that change nothing, in the
    // same showing of the dialog or the next, leave the file as the user wrote it.
    const std::string gitconfig = Home().ToStdString() + ".gitconfig";
    const std::string mixed = "[merge]\n\ttool = mine\n\n[mergetool \"veldane\"]\n\tcmd = /my/wrap \"$MERGED\"\n"
                              "[VD]\n\tdefdiffmerge = yes\n";
    {
        std::ofstream out(gitconfig, std::ios::binary | std::ios::trunc);
        out << mixed;
    }
    Click(wxID_APPLY);
    EXPECT_EQ(ReadFile(gitconfig), mixed);
    Click(wxID_OK);
    Open(Configuration::kPageGitIntegration);
    Click(wxID_OK);
    EXPECT_EQ(ReadFile(gitconfig), mixed);
}

// Git switched on in the options: the core takes the stored settings, and with the repositories and conflicts
// panes both hidden the two come back docked; switched off again, they stay where the user has them.
TEST_F(ProgramGitCore, SwitchingGitOnInTheOptionsReachesTheCoreAndBringsTheGitPanesBack)
{
    config_->SetGit(false);
    config_->SetGitPath("/usr/bin");
    config_->SetFoundGitPaths(UsrBin());
    ASSERT_TRUE(Hidden(_("Repositories")));
    ASSERT_TRUE(Hidden(_("Conflicts")));

    Configuration& dialog = Open(Configuration::kPageGitIntegration);
    dialog.m_pGitEnableGitCheck->SetValue(true);
    wxCommandEvent checked(wxEVT_CHECKBOX, dialog.m_pGitEnableGitCheck->GetId());
    checked.SetEventObject(dialog.m_pGitEnableGitCheck);
    checked.SetInt(1);
    dialog.m_pGitEnableGitCheck->GetEventHandler()->ProcessEvent(checked);
    Pump();
    Click(wxID_APPLY);
    EXPECT_TRUE(ProgramGit().m_bGit);
    EXPECT_EQ(ProgramGit().GitFolder(), L"/usr/bin");
    EXPECT_TRUE(Docked(_("Repositories")));
    EXPECT_TRUE(Docked(_("Conflicts")));

    // With one of the two still on screen, switching Git off and on again leaves the panes as the user has them.
    Pane(_("Conflicts")).Hide();
    frame_->GetAuiManager()->Update();
    for (const bool on : {false, true}) {
        dialog.m_pGitEnableGitCheck->SetValue(on);
        dialog.m_pGitEnableGitCheck->GetEventHandler()->ProcessEvent(checked);
        Pump();
        Click(wxID_APPLY);
        EXPECT_EQ(ProgramGit().m_bGit, on);
    }
    EXPECT_TRUE(Docked(_("Repositories")));
    EXPECT_TRUE(Hidden(_("Conflicts")));
}

// The Git menu's file commands work on a file selected in a Git pane: with none they are disabled and do nothing.
// Add Repository shows the repositories pane and asks for a folder; a cancelled chooser searches nothing and keeps
// the folder last added. All of them need Git on.
TEST_F(ProgramGitCore, TheGitMenusRepositoryAndFileCommandsAnswerWhenChosen)
{
    const auto enabled = [this](int id) {
        wxUpdateUIEvent update(id);
        update.SetEventObject(frame_);
        frame_->ProcessWindowEvent(update);
        return update.GetEnabled();
    };
    const auto choose = [this](int id) {
        wxCommandEvent command(wxEVT_MENU, id);
        command.SetEventObject(frame_);
        frame_->ProcessWindowEvent(command);
    };
    const int files[] = {ID_GIT_FILE_BLAME, ID_GIT_FILE_VERSION_COMPARE, ID_GIT_FILE_DIFF,
                         ID_GIT_FILE_RESOLVE_CONFLICTS};
    config_->SetGit(false);
    for (const int id : files)
        EXPECT_FALSE(enabled(id)) << id;
    EXPECT_FALSE(enabled(ID_GIT_REPOSITORY_ADD));
    // Refreshing the active repository, like the repositories pane's own Refresh, needs only the pane.
    EXPECT_TRUE(enabled(ID_GIT_REFRESH_ACTIVE_REPOSITORY));
    config_->SetGit(true);
    ProgramGit().m_bGit = true;
    EXPECT_TRUE(enabled(ID_GIT_REPOSITORY_ADD));
    for (const int id : files) {
        EXPECT_FALSE(enabled(id)) << "no file selected in a Git pane: " << id;
        RecordingPrompt told(wxID_OK);
        choose(id);
        EXPECT_EQ(told.asked, 0) << id;
        EXPECT_EQ(frame_->GetNotebook()->GetPageCount(), 0u) << id;
    }

    const std::filesystem::path start = home.home().path() / "work";
    std::filesystem::create_directories(start);
    config_->SetInitPathGitRepo(wxString::FromUTF8(start.string()));
    ASSERT_TRUE(Hidden(_("Repositories")));
    wxString title;
    {
        ModalAnswers cancel(wxID_CANCEL, [&](wxDialog* dialog) {
            auto* chooser = wxDynamicCast(dialog, wxDirDialog);
            ASSERT_NE(chooser, nullptr);
            title = chooser->GetMessage();
        });
        choose(ID_GIT_REPOSITORY_ADD);
        EXPECT_EQ(cancel.shown, 1);
    }
    EXPECT_EQ(title, "Open folder with repositories");
    EXPECT_TRUE(Docked(_("Repositories")));
    EXPECT_EQ(config_->InitPathGitRepo(), wxString::FromUTF8(start.string()));
    auto* pane = dynamic_cast<CVD_WS_GitRepositoriesPane*>(frame_->GitPanes().GetGitRepositoriesPane());
    ASSERT_NE(pane, nullptr);
    EXPECT_FALSE(pane->IsScanningRunning());
    EXPECT_TRUE(pane->GetRepositoryPaths().empty());

    // Hide is offered while a repository is selected in the pane, and takes that one off the list.
    EXPECT_FALSE(enabled(ID_GIT_REPOSITORY_HIDE));
    std::vector<std::wstring> listed;
    for (const char* name : {"one", "two"}) {
        std::filesystem::create_directories(start / name);
        ASSERT_EQ(Git(start / name, {"init", "-q"}), 0);
        stGitListItem item;
        item.wsFullPath_ = CGitWrapper::gitpath(vdgit::FromBytes((start / name).string()));
        item.wsName_ = vdgit::FromBytes(name);
        pane->AddOrUpdateRepository(item);
        listed.push_back(item.wsFullPath_);
    }
    ASSERT_EQ(pane->GetRepositoryPaths(), listed);
    pane->GetRepositoriesList()->SelectLine(1);
    EXPECT_TRUE(enabled(ID_GIT_REPOSITORY_HIDE));
    // From the pane's side bar Hide closes it rather than leave it there.
    ASSERT_TRUE(frame_->GetAuiManager()->SetAutoHide(_("Repositories"), true));
    ASSERT_TRUE(AutoHidden(_("Repositories")));
    choose(ID_GIT_REPOSITORY_HIDE);
    EXPECT_TRUE(Hidden(_("Repositories")));
    EXPECT_TRUE(PumpUntil([&] {
        return !pane->IsScanningRunning() && pane->GetRepositoryPaths() == std::vector<std::wstring>{listed[0]};
    })) << pane->GetRepositoryPaths().size() << " rows";
    config_->SetGit(false);
    EXPECT_FALSE(enabled(ID_GIT_REPOSITORY_HIDE)) << "Git off";
    config_->SetGit(true);
}

// The Git menu's Refresh Repository and Refresh Branch dock their pane and read again what it shows: a repository
// known only to the saved list, a file committed since the branch was shown.
TEST_F(ProgramGitCore, TheRefreshMenusRepositoryAndBranchItemsReadTheirPaneAgain)
{
    const auto choose = [this](int id) {
        wxCommandEvent command(wxEVT_MENU, id);
        command.SetEventObject(frame_);
        frame_->ProcessWindowEvent(command);
    };
    TempDir repo;
    ASSERT_EQ(Git(repo, {"init", "-q"}), 0);
    CommitFiles(repo, {{"keep.txt", "main\n"}}, "main");
    const std::wstring root = CGitWrapper::gitpath(vdgit::FromBytes(repo.path().string()));
    config_->SetGit(true);
    CGitWrapper& git = ProgramGit();
    git.m_bGit = true;
    git.m_bGitAutoScanRepositories = false;

    auto* browser = dynamic_cast<CVD_BranchBrowserPane*>(frame_->GitPanes().GetGitBranchBrowserPane());
    ASSERT_NE(browser, nullptr);
    browser->OnSetBranchBrowserPath(CVD_BranchBrowserPane::kActiveBranch, {root, L"main"});
    ASSERT_TRUE(PumpUntil([&] { return !browser->IsScanningRunning() && browser->GetShownPaths().size() == 3; }));
    CommitFiles(repo, {{"later.txt", "x\n"}}, "later");
    ASSERT_TRUE(Hidden(_("Branch browser")));
    choose(ID_GIT_REPOSITORY_REFRESH_BRANCH);
    EXPECT_TRUE(Docked(_("Branch browser")));
    EXPECT_TRUE(PumpUntil([&] {
        return !browser->IsScanningRunning() &&
               browser->GetShownPaths() ==
                   std::vector<std::wstring>{root, L" Branch: ", root + L"/keep.txt", root + L"/later.txt"};
    })) << browser->GetShownPaths().size() << " rows";

    stGitListItem item;
    item.wsFullPath_ = root;
    item.wsName_ = L"saved";
    git.m_gitRepositories.AddItem(item);
    auto* repositories = dynamic_cast<CVD_WS_GitRepositoriesPane*>(frame_->GitPanes().GetGitRepositoriesPane());
    ASSERT_NE(repositories, nullptr);
    ASSERT_TRUE(repositories->GetRepositoryPaths().empty());
    ASSERT_TRUE(Hidden(_("Repositories")));
    choose(ID_GIT_REPOSITORY_REFRESH_REPOSITORY);
    EXPECT_TRUE(Docked(_("Repositories")));
    EXPECT_TRUE(PumpUntil([&] {
        return !repositories->IsScanningRunning() && repositories->GetRepositoryPaths().size() == 1;
    }));
}

// Each refresh of the repositories pane, its own button as the Git menu's Refresh Repository, reads the state of
// every listed repository again: git changed it behind the program's back, the repository lies outside the home
// folder the disk walk searches, and what the list holds is the clean state a previous run stored.
TEST_F(ProgramGitCore, EachRepositoriesRefreshReadsTheListedRepositorysStateAgain)
{
    TempDir repo;
    ASSERT_EQ(Git(repo, {"init", "-q"}), 0);
    CommitFiles(repo, {{"a.txt", "base\n"}}, "base");
    ASSERT_EQ(Git(repo, {"checkout", "-qb", "theirs"}), 0);
    CommitFiles(repo, {{"a.txt", "theirs\n"}}, "theirs");
    ASSERT_EQ(Git(repo, {"checkout", "-q", "main"}), 0);
    CommitFiles(repo, {{"a.txt", "ours\n"}}, "ours");
    const std::wstring root = CGitWrapper::gitpath(vdgit::FromBytes(repo.path().string()));
    config_->SetGit(true);
    CGitWrapper& git = ProgramGit();
    git.m_bGit = true;
    git.m_bGitAutoScanRepositories = false;
    stGitListItem stored;
    stored.wsFullPath_ = root;
    stored.wsName_ = L"repo";
    stored.iRepositoryIconNum_ = 6;
    git.m_gitRepositories.AddItem(stored);
    git.m_gitRepositories.SaveList(false);
    git.m_gitRepositories.ResetList(); // as a new start finds it: read from the file

    auto* pane = dynamic_cast<CVD_WS_GitRepositoriesPane*>(frame_->GitPanes().GetGitRepositoriesPane());
    ASSERT_NE(pane, nullptr);
    CVDGitRepositoriesListCtrl* list = pane->GetRepositoriesList();
    const auto pressButton = [pane] {
        wxCommandEvent click(wxEVT_BUTTON, CVD_WS_GitRepositoriesPane::kRefreshButtonId);
        pane->ProcessWindowEvent(click);
    };
    const auto chooseMenu = [this] {
        wxCommandEvent command(wxEVT_MENU, ID_GIT_REPOSITORY_REFRESH_REPOSITORY);
        command.SetEventObject(frame_);
        frame_->ProcessWindowEvent(command);
    };
    // The row's icon and whether its Resolve conflicts button is enabled, as the pane paints them.
    const auto shown = [list](int& icon, bool& resolvable) {
        stGitListItem row;
        if (list->RowsCount() != 1 || !list->GetItem(0, row))
            return false;
        list->Refresh();
        list->Update();
        icon = row.iRepositoryIconNum_;
        for (const auto& button : list->SelectedArea().Buttons())
            if (button.iId_ == CVDGitListSelectedItem::kIdResolveConflicts)
                resolvable = button.bEnabled_;
        return true;
    };
    const auto refreshShows = [&](const std::function<void()>& refresh, int wantedIcon, bool wantedResolvable) {
        refresh();
        int icon = -1;
        bool resolvable = !wantedResolvable;
        const bool reached = PumpUntil([&] {
            return !pane->IsScanningRunning() && shown(icon, resolvable) && icon == wantedIcon &&
                   resolvable == wantedResolvable;
        });
        EXPECT_TRUE(reached) << "icon " << icon << ", resolve conflicts " << (resolvable ? "on" : "off");
        return reached;
    };

    ASSERT_TRUE(refreshShows(chooseMenu, 6, false)) << "the stored state";
    EXPECT_NE(Git(repo, {"merge", "-q", "theirs"}), 0);
    EXPECT_TRUE(refreshShows(pressButton, CVDGitRepositoriesListCtrl::kConflictIcon, true)) << "conflicted";
    ASSERT_EQ(Git(repo, {"merge", "--abort"}), 0);
    EXPECT_TRUE(refreshShows(chooseMenu, 6, false)) << "clean again";
    repo.write("a.txt", "changed\n");
    EXPECT_TRUE(refreshShows(pressButton, 7, false)) << "dirty";
}

// The Git panes' switches, in the View menu and the Git menu alike: checked exactly while the pane is on screen,
// each click hides a shown pane or docks a hidden one; with Git off they are disabled and unchecked.
TEST_F(ProgramGitCore, EachGitPaneSwitchIsCheckedWhileItsPaneShowsAndTogglesIt)
{
    struct Switch {
        int view, git;
        const char* pane;
    };
    const Switch switches[] = {{ID_VIEW_GIT_REPOSITORIES, ID_GIT_SHOW_REPOS, "Repositories"},
                               {ID_VIEW_GIT_CONFLICTS, ID_GIT_SHOW_CONFLICTS, "Conflicts"},
                               {ID_VIEW_GIT_BROWSER, ID_GIT_SHOW_BRANCHES, "Branch browser"}};
    const auto state = [this](int id) {
        wxUpdateUIEvent update(id);
        update.SetEventObject(frame_);
        frame_->ProcessWindowEvent(update);
        return std::make_pair(update.GetEnabled(), update.GetChecked());
    };
    const auto click = [this](int id) {
        wxCommandEvent command(wxEVT_MENU, id);
        command.SetEventObject(frame_);
        frame_->ProcessWindowEvent(command);
        Pump();
    };
    config_->SetGit(true);
    for (const Switch& s : switches) {
        SCOPED_TRACE(s.pane);
        const wxString name = wxGetTranslation(s.pane);
        ASSERT_TRUE(Hidden(name));
        for (const int id : {s.view, s.git})
            EXPECT_EQ(state(id), std::make_pair(true, false));
        click(s.view);
        EXPECT_TRUE(Docked(name));
        for (const int id : {s.view, s.git})
            EXPECT_EQ(state(id), std::make_pair(true, true));
        click(s.git);
        EXPECT_TRUE(Hidden(name));
        EXPECT_EQ(state(s.view), std::make_pair(true, false));
    }
    // Shown while Git is switched off: the switch says neither, and a click leaves the pane hidden.
    click(ID_VIEW_GIT_REPOSITORIES);
    config_->SetGit(false);
    EXPECT_EQ(state(ID_VIEW_GIT_REPOSITORIES), std::make_pair(false, false));
    click(ID_VIEW_GIT_REPOSITORIES);
    EXPECT_TRUE(Hidden(_("Repositories")));
}

// The frame's close saves the core's options into the settings.
TEST_F(ProgramGitCore, TheFramesCloseSavesTheGitOptions)
{
    CGitWrapper& git = ProgramGit();
    git.m_bGitReviewMode = false;
    git.m_sGitEmail = L"ann@example.org";
    ASSERT_TRUE(config_->GitReviewMode());
    frame_->Close(true);
    Pump();
    frame_ = nullptr;
    EXPECT_FALSE(vdConfig::Instance()->GitReviewMode());
    EXPECT_EQ(vdConfig::Instance()->GitEmail(), L"ann@example.org");
    git.m_bGitReviewMode = true;
}

// A search of a folder through the repositories pane: the rows are the repositories of the tree, none nested in
// another, none below an excluded folder; the known repositories take them too. A folder excluded afterwards takes
// its rows out of the pane and its repositories out of the known list.
TEST_F(ProgramGitCore, TheRepositoriesPaneListsWhatASearchFindsAndDropsWhatIsExcludedLater)
{
    namespace fs = std::filesystem;
    TempDir tree;
    const auto makeRepo = [](const fs::path& folder) {
        fs::create_directories(folder);
        ASSERT_EQ(Git(folder, {"init", "-q"}), 0);
        std::ofstream(folder / "f.txt") << "one\n";
        ASSERT_EQ(Git(folder, {"add", "-A"}), 0);
        ASSERT_EQ(Git(folder, {"commit", "-qm", "first"}), 0);
    };
    const fs::path root = tree.path();
    makeRepo(root / "a" / "r1");
    makeRepo(root / "a" / "r1" / "sub" / "nested");
    makeRepo(root / "b" / "with space" / "r2");
    makeRepo(root / "ex" / "r3");
    const auto w = [](const fs::path& p) { return vdgit::FromBytes(p.string()); };

    CGitWrapper& git = ProgramGit();
    git.m_bGit = true;
    ASSERT_NE(git.m_pExcludedFolders, nullptr);
    *git.m_pExcludedFolders = vdxStringList{wxString(w(root / "ex"))};
    auto* pane = dynamic_cast<CVD_WS_GitRepositoriesPane*>(frame_->GitPanes().GetGitRepositoriesPane());
    ASSERT_NE(pane, nullptr);
    ASSERT_EQ(git.m_pRepositoriesTarget, &pane->ScanTarget());

    ASSERT_TRUE(pane->StartSearchRepositoriesThread(git, w(root), 0));
    const std::vector<std::wstring> found{w(root / "a" / "r1"), w(root / "b" / "with space" / "r2")};
    ASSERT_TRUE(PumpUntil([&] { return !pane->IsScanningRunning() && pane->GetRepositoryPaths() == found; }))
        << pane->GetRepositoryPaths().size() << " rows";
    mapRepositories known;
    ASSERT_TRUE(PumpUntil([&] {
        known.clear();
        git.m_gitRepositories.CopyList(known);
        return known.size() == found.size();
    }));
    for (const std::wstring& path : found)
        EXPECT_TRUE(Known(git, path)) << wxString(path);

    ASSERT_TRUE(git.ApplyExludedChanges(vdxStringList{wxString(w(root / "ex")), wxString(w(root / "b"))}));
    const std::vector<std::wstring> left{w(root / "a" / "r1")};
    EXPECT_TRUE(PumpUntil([&] { return pane->GetRepositoryPaths() == left; }));
    EXPECT_FALSE(Known(git, w(root / "b" / "with space" / "r2")));
    EXPECT_TRUE(Known(git, w(root / "a" / "r1")));

    // Git switched off in the options empties the pane.
    config_->SetGit(true);
    config_->SetGitPath("/usr/bin");
    config_->SetFoundGitPaths(UsrBin());
    Configuration& dialog = Open(Configuration::kPageGitIntegration);
    dialog.m_pGitEnableGitCheck->SetValue(false);
    wxCommandEvent unchecked(wxEVT_CHECKBOX, dialog.m_pGitEnableGitCheck->GetId());
    unchecked.SetEventObject(dialog.m_pGitEnableGitCheck);
    dialog.m_pGitEnableGitCheck->GetEventHandler()->ProcessEvent(unchecked);
    Click(wxID_APPLY);
    EXPECT_FALSE(git.m_bGit);
    EXPECT_TRUE(pane->GetRepositoryPaths().empty());
}

// The known repositories are saved, and the repositories pane's first search after the window shows lists them
// from the saved list alone while automatic scanning is off.
TEST_F(ProgramGitCore, ThePanesFirstSearchListsTheSavedRepositories)
{
    TempDir repo;
    ASSERT_EQ(Git(repo, {"init", "-q"}), 0);
    const std::wstring path = CGitWrapper::gitpath(vdgit::FromBytes(repo.path().string()));
    CGitWrapper& git = ProgramGit();
    git.m_bGit = true;
    git.m_bGitAutoScanRepositories = false;
    stGitListItem item;
    item.wsFullPath_ = path;
    item.wsName_ = L"saved";
    git.m_gitRepositories.AddItem(item);
    git.m_gitRepositories.SaveList(false);
    git.m_gitRepositories.ResetList();
    git.m_gitRepositories.m_bLoaded = false;

    auto* pane = dynamic_cast<CVD_WS_GitRepositoriesPane*>(frame_->GitPanes().GetGitRepositoriesPane());
    ASSERT_NE(pane, nullptr);
    ASSERT_TRUE(pane->GetRepositoryPaths().empty());
    frame_->GitPanes().GitPanesDelayedInitialization();
    EXPECT_TRUE(PumpUntil([&] { return !pane->IsScanningRunning() && pane->GetRepositoryPaths().size() == 1; }));
    ASSERT_EQ(pane->GetRepositoryPaths().size(), 1u);
    EXPECT_EQ(CGitWrapper::gitpath(pane->GetRepositoryPaths()[0]), path);
}

// When the system gives no thread, the Git panes' stops and the end of a repository bar's workers run on the
// caller's thread instead of ending the program; a search still running is stopped by the time they return.
TEST_F(ProgramGitCore, GitStopsWithNoThreadToBeHadRunOnTheCallersThread)
{
    CGitWrapper& git = ProgramGit();
    auto* repositories = dynamic_cast<CVD_WS_GitRepositoriesPane*>(frame_->GitPanes().GetGitRepositoriesPane());
    auto* branches = dynamic_cast<CVD_BranchBrowserPane*>(frame_->GitPanes().GetGitBranchBrowserPane());
    ASSERT_NE(repositories, nullptr);
    ASSERT_NE(branches, nullptr);
    ASSERT_EQ(git.m_pRepositoriesTarget, &repositories->ScanTarget());
    CGitScanTarget& target = repositories->ScanTarget();
    const struct {
        const char* name;
        std::function<void()> stop;
    } stops[] = {
        {"the pane's stop", [&] { repositories->AbortScanning(); }},
        {"the options' stop", [&] { git.StartStopGitRepAutoScan(0, 0); }},
    };
    for (const auto& c : stops) {
        SCOPED_TRACE(c.name);
        // A worker of the repositories pane, counted in as a search's are, that leaves at the stop.
        target.UseThreadCounter(0);
        std::thread worker([&target] {
            while (!target.IsAborted())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            target.UseThreadCounter(1);
        });
        {
            ThreadsCannotStart noThreads;
            EXPECT_NO_THROW(c.stop());
            EXPECT_FALSE(repositories->IsScanningRunning()) << "stopped by the time the call returns";
        }
        worker.join();
    }
    struct Bar : vd::GitBarReceiver {
        void OnGitAddRepositoryDataToList(int, const stGitListItem*) override {}
        void OnGitUpdateFileComboWithFiles(const std::vector<stGitListItem>&) override {}
    } receiver;
    std::unique_ptr<vd::GitBarWorkers> bar = MakeGitBarWorkers(receiver);
    ThreadsCannotStart noThreads;
    EXPECT_NO_THROW(branches->AbortScanning());
    EXPECT_FALSE(branches->IsScanningRunning());
    bar.reset();
}

// The name Git's tool entries give the program: the one on the search path, else the running executable, never an
// empty word (git would run nothing as its tool); the same whether the start's look-up ran on its own thread or
// the answer is looked up here. The check for the installed products takes the start's answer too: `which`
// runs once for both, as counted by a `which` ahead on the search path that notes each run.
TEST(ProgramToolPath, TheSearchPathsProgramElseTheRunningExecutable)
{
    TempDir bin, tools;
    bin.write("vdx", "#!/bin/sh\n");
    std::filesystem::permissions(bin.path() / "vdx", std::filesystem::perms::owner_all);
    const std::filesystem::path runs = tools / "runs";
    tools.write("which", "#!/bin/sh\necho \"$*\" >> '" + runs.string() + "'\nexec /usr/bin/which \"$@\"\n");
    std::filesystem::permissions(tools.path() / "which", std::filesystem::perms::owner_all);
    const std::wstring running = wxStandardPaths::Get().GetExecutablePath().ToStdWstring();
    const std::wstring onPath = vdgit::FromBytes((bin.path() / "vdx").string());
    for (const auto& [search, expected] : {std::pair{std::string("/nonexistent-folder"), running},
                                           std::pair{bin.path().string(), onPath}}) {
        ScopedEnv path("PATH", tools.path().string() + ":" + search);
        EXPECT_EQ(ProgramToolPath(), expected) << search;
        std::filesystem::remove(runs);
        {
            const ProgramLookup lookup;
            EXPECT_EQ(ProgramToolPath(), expected) << search << ", looked up on a thread";
            wxString found;
            EXPECT_EQ(korta_util::IsVeldaneAvaliable(found, ProgramOnSearchPath()), expected == onPath) << search;
        }
        EXPECT_EQ(readBytes(runs), "-- vdx\n") << search << ": one run of which for all";
    }
}

// The branch browser shows the checked-out branch from the repository itself and a branch that is not checked
// out from a temporary repository of empty files, made without touching the repository; the temporary one goes
// when the browser shows something else and when the program lets the Git core go.
TEST_F(ProgramGitCore, TheBranchBrowserShowsABranchNotCheckedOutFromATemporaryRepositoryAndLetsItGo)
{
    namespace fs = std::filesystem;
    TempDir repo;
    const auto w = [](const fs::path& p) { return vdgit::FromBytes(p.string()); };
    ASSERT_EQ(Git(repo, {"init", "-q"}), 0);
    repo.write("keep.txt", "main\n");
    ASSERT_EQ(Git(repo, {"add", "-A"}), 0);
    ASSERT_EQ(Git(repo, {"commit", "-qm", "main"}), 0);
    ASSERT_EQ(Git(repo, {"checkout", "-qb", "other"}), 0);
    repo.write("docs/read me.md", "x\n");
    ASSERT_EQ(Git(repo, {"add", "-A"}), 0);
    ASSERT_EQ(Git(repo, {"commit", "-qm", "other"}), 0);
    ASSERT_EQ(Git(repo, {"checkout", "-q", "main"}), 0);
    const std::wstring root = CGitWrapper::gitpath(w(repo.path()));

    CGitWrapper& git = ProgramGit();
    git.m_bGit = true;
    auto* pane = dynamic_cast<CVD_BranchBrowserPane*>(frame_->GitPanes().GetGitBranchBrowserPane());
    ASSERT_NE(pane, nullptr);
    pane->OnSetBranchBrowserPath(CVD_BranchBrowserPane::kActiveBranch, {root});
    EXPECT_EQ(pane->GetRecentFlags(), -1) << "a request naming no branch is ignored";

    pane->OnSetBranchBrowserPath(CVD_BranchBrowserPane::kActiveBranch, {root, L"main"});
    const std::vector<std::wstring> mainRows{root, L" Branch: ", root + L"/keep.txt"};
    ASSERT_TRUE(PumpUntil([&] { return !pane->IsScanningRunning() && pane->GetShownPaths() == mainRows; }))
        << pane->GetShownPaths().size() << " rows";
    EXPECT_EQ(pane->GetActiveBranchName(), L"main");
    EXPECT_EQ(pane->GetRecentPath(), root);

    const auto temporaryShown = [&] {
        return !pane->IsScanningRunning() && pane->GetRecentRepositoryName() == root &&
               pane->GetShownPaths().size() == 4;
    };
    pane->OnSetBranchBrowserPath(0, {root, L"other"});
    ASSERT_TRUE(PumpUntil(temporaryShown)) << pane->GetShownPaths().size() << " rows";
    const std::wstring temp = pane->GetRecentPath();
    EXPECT_EQ(pane->GetActiveBranchName(), L"other");
    EXPECT_NE(temp, root);
    EXPECT_TRUE(pane->GetRecentFlags() & vdgit::scan::kTempRepository);
    EXPECT_EQ(pane->GetShownPaths(),
              (std::vector<std::wstring>{temp, L" Branch: ", temp + L"/docs", temp + L"/keep.txt"}));
    const fs::path tempFolder = vdgit::ToBytes(temp);
    EXPECT_EQ(tempFolder.filename(), repo.path().filename());
    EXPECT_EQ(Tree(tempFolder), (std::vector<std::string>{"docs", "docs/read me.md", "keep.txt"}));
    std::string status, head;
    ASSERT_EQ(Git(repo, {"status", "--porcelain"}, &status), 0);
    EXPECT_EQ(status, "");
    ASSERT_EQ(Git(repo, {"rev-parse", "--abbrev-ref", "HEAD"}, &head), 0);
    EXPECT_EQ(head, "main\n");

    pane->OnSetBranchBrowserPath(CVD_BranchBrowserPane::kActiveBranch, {root, L"main"});
    ASSERT_TRUE(PumpUntil([&] { return !pane->IsScanningRunning() && pane->GetShownPaths() == mainRows; }));
    EXPECT_FALSE(fs::exists(tempFolder));
    EXPECT_FALSE(fs::exists(tempFolder.parent_path())) << "the folder made for it goes too";

    pane->OnSetBranchBrowserPath(0, {root, L"other"});
    ASSERT_TRUE(PumpUntil(temporaryShown));
    const fs::path second = vdgit::ToBytes(pane->GetRecentPath());
    ASSERT_TRUE(fs::exists(second));
    pane->SetGitCore(nullptr);
    EXPECT_FALSE(fs::exists(second));
    EXPECT_TRUE(pane->GetShownPaths().empty());
    pane->SetGitCore(&git);
}

// A branch chosen in the repositories pane comes with the refresh flag, so its search hands back the whole tree
// at once: those rows are the branch, checked out or not, also when it was shown before.
TEST_F(ProgramGitCore, TheBranchBrowserShowsTheRowsOfARefreshingSearch)
{
    TempDir repo;
    ASSERT_EQ(Git(repo, {"init", "-q"}), 0);
    repo.write("keep.txt", "main\n");
    ASSERT_EQ(Git(repo, {"add", "-A"}), 0);
    ASSERT_EQ(Git(repo, {"commit", "-qm", "main"}), 0);
    ASSERT_EQ(Git(repo, {"checkout", "-qb", "other"}), 0);
    repo.write("docs/read me.md", "x\n");
    ASSERT_EQ(Git(repo, {"add", "-A"}), 0);
    ASSERT_EQ(Git(repo, {"commit", "-qm", "other"}), 0);
    ASSERT_EQ(Git(repo, {"checkout", "-q", "main"}), 0);
    repo.write("keep.txt", "changed in the work tree\n");
    const std::wstring root = CGitWrapper::gitpath(vdgit::FromBytes(repo.path().string()));

    ProgramGit().m_bGit = true;
    auto* pane = dynamic_cast<CVD_BranchBrowserPane*>(frame_->GitPanes().GetGitBranchBrowserPane());
    ASSERT_NE(pane, nullptr);
    const auto settled = [&](const std::vector<std::wstring>& rows) {
        return PumpUntil([&] { return !pane->IsScanningRunning() && pane->GetShownPaths() == rows; });
    };
    const std::vector<std::wstring> mainRows{root, L" Branch: ", root + L"/keep.txt"};
    pane->OnSetBranchBrowserPath(CVD_BranchBrowserPane::kActiveBranch, {root, L"main"});
    ASSERT_TRUE(settled(mainRows)) << pane->GetShownPaths().size() << " rows";
    pane->OnSetBranchBrowserPath(CVD_BranchBrowserPane::kActiveBranch | CVD_BranchBrowserPane::kRefresh,
                                 {root, L"main"});
    EXPECT_TRUE(settled(mainRows)) << pane->GetShownPaths().size() << " rows";

    pane->OnSetBranchBrowserPath(CVD_BranchBrowserPane::kRefresh, {root, L"other"});
    ASSERT_TRUE(PumpUntil([&] { return !pane->IsScanningRunning() && pane->GetRecentRepositoryName() == root; }));
    const std::wstring temp = pane->GetRecentPath();
    EXPECT_TRUE(settled({temp, L" Branch: ", temp + L"/docs", temp + L"/keep.txt"}))
        << pane->GetShownPaths().size() << " rows";
}

// The conflicts pane lists what git leaves unmerged after a merge, and a file resolved meanwhile leaves at the
// next refresh; the branch browser's conflicted file asks the conflicts pane to open it, as its own rows do.
TEST_F(ProgramGitCore, TheConflictsPaneListsGitsUnmergedFilesAndTheBranchTreeOpensThemThroughIt)
{
    TempDir repo;
    ASSERT_EQ(Git(repo, {"init", "-q"}), 0);
    MakeConflictIn(repo, "c d.txt", "base\n", "ours\n", "theirs\n");
    const auto w = [](const std::filesystem::path& p) { return vdgit::FromBytes(p.string()); };
    const std::wstring root = CGitWrapper::gitpath(w(repo.path()));
    const std::wstring file = root + L"/c d.txt";
    CGitWrapper& git = ProgramGit();
    git.m_bGit = true;
    vdConfig::Instance()->SetGit(true);
    struct GitOff {
        ~GitOff() { vdConfig::Instance()->SetGit(false); }
    } gitOff;

    auto* conflicts = dynamic_cast<CVD_WS_GitConflictsPane*>(frame_->GitPanes().GetGitConflictsPane());
    ASSERT_NE(conflicts, nullptr);
    const auto listed = [conflicts] {
        std::vector<std::wstring> paths;
        for (const wxString& path : conflicts->GetConflictFiles())
            paths.push_back(path.ToStdWstring());
        return paths;
    };
    ASSERT_TRUE(conflicts->StartSearchConflictsThread(root, 0));
    ASSERT_TRUE(PumpUntil([&] { return !conflicts->IsScanningRunning() && listed().size() == 1; }))
        << listed().size();
    EXPECT_EQ(listed(), std::vector<std::wstring>{file});
    EXPECT_EQ(conflicts->GetLastScannedPath(), root);

    std::vector<std::pair<wxString, int>> requests;
    conflicts->SetFileRequestHandler([&](const wxString& path, int mode) { requests.emplace_back(path, mode); });
    auto* branches = dynamic_cast<CVD_BranchBrowserPane*>(frame_->GitPanes().GetGitBranchBrowserPane());
    ASSERT_NE(branches, nullptr);
    branches->OnSetBranchBrowserPath(CVD_BranchBrowserPane::kActiveBranch, {root, L"main"});
    CVD_GitTreeCtrl* tree = branches->GetBranchTree();
    ASSERT_TRUE(PumpUntil([&] { return !branches->IsScanningRunning() && tree->FindItem(L"c d.txt", false) >= 2; }));
    tree->StartCompare(CVD_GitTreeCtrl::kCompareResolve, tree->FindItem(L"c d.txt", false));
    ASSERT_TRUE(PumpUntil([&] { return !requests.empty(); }));
    EXPECT_EQ(requests[0].first, wxString(file));
    EXPECT_EQ(requests[0].second, VD_GIT_PANE_FROM_PANE) << "a merge of the file, asked for from a Git pane";

    // Resolved outside the program: the refresh of the pane's folder lists nothing.
    ASSERT_EQ(Git(repo, {"add", "--", "c d.txt"}), 0);
    frame_->ProcessCommand(ID_GIT_REPOSITORY_REFRESH_CONFLICTS);
    ASSERT_TRUE(PumpUntil([&] { return !conflicts->IsScanningRunning() && listed().empty(); }));
}

// The last conflict resolved, the pane offers to complete the merge: a refusal while git still counts a file
// unmerged is told and commits nothing; once git counts none, the merge is committed with both parents.
TEST_F(ProgramGitCore, CompleteMergeCommitsOnlyOnceGitCountsNothingUnmerged)
{
    TempDir repo;
    ASSERT_EQ(Git(repo, {"init", "-q"}), 0);
    MakeConflictIn(repo, "c d.txt", "base\n", "ours\n", "theirs\n");
    const std::wstring root = CGitWrapper::gitpath(vdgit::FromBytes(repo.path().string()));
    const std::wstring file = root + L"/c d.txt";
    CGitWrapper& git = ProgramGit();
    git.m_bGit = true;
    vdConfig::Instance()->SetGit(true);
    struct GitOff {
        ~GitOff() { vdConfig::Instance()->SetGit(false); }
    } gitOff;
    ScopedEnv an("GIT_AUTHOR_NAME", "Tess Ter"), ae("GIT_AUTHOR_EMAIL", "t@example.org"),
        cn("GIT_COMMITTER_NAME", "Tess Ter"), ce("GIT_COMMITTER_EMAIL", "t@example.org");
    auto* pane = dynamic_cast<CVD_WS_GitConflictsPane*>(frame_->GitPanes().GetGitConflictsPane());
    ASSERT_NE(pane, nullptr);
    ASSERT_TRUE(pane->StartSearchConflictsThread(root, 0));
    ASSERT_TRUE(PumpUntil([&] { return !pane->IsScanningRunning() && pane->GetConflictFiles().size() == 1; }));
    EXPECT_EQ(pane->GetState(), CVD_WS_GitConflictsPane::kStateConflicts);
    EXPECT_FALSE(pane->GetCommitButton()->IsShown());

    // Told resolved before git counts it so: the pane offers the commit, git refuses it.
    auto* record = new stResolvedGitFile;
    record->sPath = file;
    vd::PostToHandler(pane, vdxWM_GIT_CFILE_DELETE_FROM_LIST, 1, vd::PostedRecord::Data(record));
    ASSERT_TRUE(PumpUntil([&] { return pane->GetState() == CVD_WS_GitConflictsPane::kStateAllResolved; }));
    EXPECT_TRUE(pane->GetCommitButton()->IsShown());
    EXPECT_TRUE(pane->GetAllResolvedLabel()->GetLabelText().Contains(repo.path().filename().string()))
        << "the message names the repository";
    std::string head;
    ASSERT_EQ(Git(repo, {"rev-parse", "HEAD"}, &head), 0);
    RecordingPrompt prompt;
    wxCommandEvent click(wxEVT_BUTTON, CVD_WS_GitConflictsPane::kCommitButtonId);
    click.SetEventObject(pane->GetCommitButton());
    pane->GetCommitButton()->ProcessWindowEvent(click);
    EXPECT_EQ(prompt.asked, 1);
    EXPECT_NE(prompt.message.find(L"1 file still has conflicts."), std::wstring::npos) << prompt.message;
    EXPECT_EQ(pane->GetState(), CVD_WS_GitConflictsPane::kStateAllResolved);
    std::string after;
    ASSERT_EQ(Git(repo, {"rev-parse", "HEAD"}, &after), 0);
    EXPECT_EQ(after, head) << "nothing committed";

    repo.write("c d.txt", "merged\n");
    ASSERT_EQ(Git(repo, {"add", "--", "c d.txt"}), 0);
    pane->GetCommitButton()->ProcessWindowEvent(click);
    EXPECT_EQ(prompt.asked, 1) << "nothing to tell";
    EXPECT_EQ(pane->GetState(), CVD_WS_GitConflictsPane::kStateConflicts);
    std::string parents, status;
    ASSERT_EQ(Git(repo, {"log", "-1", "--format=%P"}, &parents), 0);
    EXPECT_EQ(std::count(parents.begin(), parents.end(), ' '), 1) << "two parents: " << parents;
    ASSERT_EQ(Git(repo, {"status", "--porcelain"}, &status), 0);
    EXPECT_EQ(status, "");
}

} // namespace
} // namespace vdtest
