// What the repositories pane shows of its searches in a real main frame: the count label and the list's add-items
// state follow the pane's search workers as they come and go, a search of the known repositories alone says it
// refreshes, and the first search after the window shows stops a search still running before it starts.
#include "GitFrameFixture.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "commands/CommandIds.h"
#include "foundation/files/UserFolders.h"
#include "foundation/services/ProgramEvents.h"
#include "git/GitRepositoriesList.h"
#include "git/GitScanMessages.h"
#include "git/GitScanTarget.h"
#include "git/GitText.h"
#include "git/ui/GitPanes.h"
#include "git/ui/GitRepositoriesListCtrl.h"
#include "support/GitRepo.h"
#include "support/TempDir.h"
#include "widgets/ui/VDStatic.h"

namespace vdtest {
namespace {

class GitRepositoriesSearchState : public GitFrameTest {
protected:
    void SetUp() override
    {
        GitFrameTest::SetUp();
        pane_ = ShownRepositoriesPane();
        ASSERT_NE(pane_, nullptr);
    }
    void TearDown() override
    {
        if (stand_in_.joinable()) {
            pane_->ScanTarget().SetAborted(true);
            stand_in_.join();
        }
        if (pane_)
            PumpUntil([&] { return !pane_->IsScanningRunning(); });
        GitFrameTest::TearDown();
    }
    std::string Label() const { return pane_->GetCountLabel()->GetLabelText().ToStdString(); }
    bool Shows(const std::string& text)
    {
        return PumpUntil([&] { return Label() == text; });
    }
    // A worker counted in as the pane's searches are, that leaves only when it is stopped.
    void StartStandIn()
    {
        CGitScanTarget& target = pane_->ScanTarget();
        target.UseThreadCounter(0);
        stand_in_ = std::thread([&target, this] {
            while (!target.IsAborted())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            stopped_ = true;
            target.UseThreadCounter(1);
        });
    }
    // A real repository in the saved list, which a search of the known repositories lists from the list alone.
    std::wstring SaveKnownRepository()
    {
        ProgramGit().m_gitRepositories.ResetList();
        std::filesystem::create_directories(known_.path() / "saved");
        EXPECT_EQ(Git(known_.path() / "saved", {"init", "-q"}), 0);
        const std::wstring path = CGitWrapper::gitpath(vdgit::FromBytes((known_.path() / "saved").string()));
        stGitListItem item;
        item.wsFullPath_ = path;
        item.wsName_ = L"saved";
        ProgramGit().m_gitRepositories.AddItem(item);
        ProgramGit().m_gitRepositories.SaveList(false);
        ProgramGit().m_gitRepositories.ResetList();
        ProgramGit().m_gitRepositories.m_bLoaded = false;
        return path;
    }

    CVD_WS_GitRepositoriesPane* pane_ = nullptr;
    TempDir known_;
    std::thread stand_in_;
    std::atomic<bool> stopped_{false};
    int follow_ups_ = 0;
};

TEST_F(GitRepositoriesSearchState, TheLabelAndTheListFollowTheSearchWorkers)
{
    CGitScanTarget& target = pane_->ScanTarget();
    CVDGitRepositoriesListCtrl* list = pane_->GetRepositoriesList();
    EXPECT_TRUE(Shows("0 Git repositories found on system"));
    EXPECT_FALSE(list->GetAddItemsState());

    StartStandIn();
    EXPECT_TRUE(Shows("Scanning for repositories (0 found) "));
    EXPECT_TRUE(list->GetAddItemsState());
    target.ClearItems();
    stGitListItem item;
    item.wsFullPath_ = L"/nowhere/one";
    item.wsName_ = L"one";
    target.AddItem(item);
    EXPECT_TRUE(Shows("Scanning for repositories (1 found) "));
    EXPECT_TRUE(list->GetAddItemsState()) << "a report while the worker runs keeps the state";

    target.SetAborted(true);
    stand_in_.join();
    target.SetAborted(false);
    EXPECT_TRUE(Shows("1 Git repositories found on system")) << "the last worker gone: the total";
    EXPECT_FALSE(list->GetAddItemsState());
}

// The known repositories alone, with automatic scanning off, read as a refresh until the search's end report; with
// automatic scanning on the same search counts as any other.
TEST_F(GitRepositoriesSearchState, ASearchOfTheKnownRepositoriesAloneSaysItRefreshes)
{
    SaveKnownRepository();
    for (const bool autoScan : {false, true}) {
        SCOPED_TRACE(autoScan ? "automatic scanning on" : "automatic scanning off");
        ProgramGit().m_bGitAutoScanRepositories = autoScan;
        ASSERT_TRUE(pane_->StartSearchRepositoriesThread(ProgramGit(), L"", vdgit::scan::kJustCopySavedList));
        // The worker's reports reach the window only when it handles its events: nothing has ended here yet.
        pane_->SetRepositoriesLabelText(0, true);
        EXPECT_EQ(Label(), autoScan ? "Scanning for repositories (0 found) " : "Refreshing repositories");
        EXPECT_TRUE(PumpUntil([&] { return !pane_->IsScanningRunning(); }));
        EXPECT_TRUE(Shows("1 Git repositories found on system"));
    }
}

// A search of the home folder keeps what it found: the list file, written once the found repositories reached the
// known list, names the repository a later start lists first.
TEST_F(GitRepositoriesSearchState, AHomeSearchStoresTheRepositoriesItFound)
{
    ProgramGit().m_gitRepositories.ResetList();
    const std::filesystem::path home = korta_util::GetHomeDirectory(-1).fn_str().data();
    const std::filesystem::path repo = home / "work" / "found";
    std::filesystem::create_directories(repo);
    ASSERT_EQ(Git(repo, {"init", "-q"}), 0);
    const std::wstring path = CGitWrapper::gitpath(vdgit::FromBytes(repo.string()));
    const auto stored = [] {
        const std::string bytes = readBytes(vdgit::ToBytes(CGitRepositoriesList::ListFilePath()));
        std::wstring text;
        for (std::size_t i = 0; i + 4 <= bytes.size(); i += 4)
            text += static_cast<wchar_t>(static_cast<unsigned char>(bytes[i]) |
                                         static_cast<unsigned char>(bytes[i + 1]) << 8 |
                                         static_cast<unsigned char>(bytes[i + 2]) << 16);
        return text;
    };
    ASSERT_TRUE(pane_->StartSearchRepositoriesThread(ProgramGit(), L"", 0));
    ASSERT_TRUE(PumpUntil([&] { return !pane_->IsScanningRunning(); }));
    EXPECT_TRUE(PumpUntil([&] { return stored().find(path) != std::wstring::npos; }))
        << "stored: " << wxString(stored()).utf8_string();
}

// The first search goes the way every other search of the pane goes: a search still running is stopped and its
// worker has left before the new one lists the known repositories.
TEST_F(GitRepositoriesSearchState, TheFirstSearchStopsTheRunningOneFirst)
{
    const std::wstring saved = SaveKnownRepository();
    ProgramGit().m_bGitAutoScanRepositories = false;
    StartStandIn();
    frame_->GitPanes().GitPanesDelayedInitialization();
    EXPECT_TRUE(PumpUntil([&] { return stopped_.load(); })) << "the running search was never stopped";
    ASSERT_TRUE(PumpUntil([&] { return !pane_->IsScanningRunning() && pane_->GetRepositoryPaths().size() == 1; }))
        << pane_->GetRepositoryPaths().size() << " rows";
    EXPECT_EQ(CGitWrapper::gitpath(pane_->GetRepositoryPaths()[0]), saved);
    EXPECT_TRUE(Shows("1 Git repositories found on system"));
}

// A search the Git core asks the main frame for (here the restore of paths no longer excluded) is one more
// request of the pane: it too stops the running search before it starts.
TEST_F(GitRepositoriesSearchState, ASearchTheCoreAsksForStopsTheRunningOneFirst)
{
    const std::wstring saved = SaveKnownRepository();
    StartStandIn();
    auto* request = new stGitUpdateRepositories;
    request->wsPaths_ = saved;
    request->iScanFlags_ = vdgit::scan::kUpdateHiddenPaths;
    wxCommandEvent event(vdxWM_GIT_UPDATE_REPOSITORIES);
    event.SetClientData(request);
    frame_->GetEventHandler()->AddPendingEvent(event);
    EXPECT_TRUE(PumpUntil([&] { return stopped_.load(); })) << "the running search was never stopped";
    EXPECT_TRUE(PumpUntil([&] { return !pane_->IsScanningRunning(); }));
}

// Paths to restore asked for while a search runs stop that search; the restore then asks the main frame for a
// full search once it is done, and only then.
TEST_F(GitRepositoriesSearchState, ARestoreThatStopsASearchAsksForAFullSearchAfterwards)
{
    const std::wstring saved = SaveKnownRepository();
    int& followUps = follow_ups_;
    // Ahead of the frame's own handler: the full search asked for afterwards is counted here and not run.
    const auto countFollowUps = [&followUps](wxCommandEvent& event) {
        auto* record = static_cast<stGitUpdateRepositories*>(event.GetClientData());
        if (record && record->iScanFlags_ == 0 && record->wsPaths_.empty()) {
            ++followUps;
            delete record;
            event.SetClientData(nullptr);
            return;
        }
        event.Skip();
    };
    frame_->Bind(wxEventTypeTag<wxCommandEvent>(vdxWM_GIT_UPDATE_REPOSITORIES), countFollowUps);
    struct Case {
        const char* name;
        bool searchRunning;
        int flags;
        bool withPath;
        bool followUp;
    };
    for (const Case& c : {Case{"restore while a search runs", true, vdgit::scan::kUpdateHiddenPaths, true, true},
                          Case{"restore without paths", true, vdgit::scan::kUpdateHiddenPaths, false, false},
                          Case{"added folder while a search runs", true, vdgit::scan::kAddThisPath, true, false},
                          Case{"restore with no search running", false, vdgit::scan::kUpdateHiddenPaths, true,
                               false}}) {
        SCOPED_TRACE(c.name);
        followUps = 0;
        stopped_ = false;
        if (c.searchRunning)
            StartStandIn();
        pane_->StartGitRepositoriesScan(c.withPath ? saved : L"", c.flags);
        if (c.searchRunning) {
            EXPECT_TRUE(PumpUntil([&] { return stopped_.load(); })) << "the running search was never stopped";
            stand_in_.join();
        }
        ASSERT_TRUE(PumpUntil([&] { return !pane_->IsScanningRunning(); }));
        pane_->ScanTarget().SetAborted(false);
        // The search posts its request before it counts itself out: a marker queued now comes after it.
        bool marked = false;
        frame_->CallAfter([&marked] { marked = true; });
        ASSERT_TRUE(PumpUntil([&] { return marked; }));
        EXPECT_EQ(followUps, c.followUp ? 1 : 0);
    }
}

} // namespace
} // namespace vdtest
