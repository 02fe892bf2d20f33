// Closing a Git pane while its worker walks a large repository (or searches its folders for repositories): the pane's end stops the worker and waits for it,
// so no worker outlives the pane and the close takes well under a second.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>

#include <wx/frame.h>

#include "foundation/services/AppServices.h"
#include "foundation/services/MessageSink.h"
#include "foundation/ui/WindowMessageSink.h"
#include "git/GitScanMessages.h"
#include "git/ui/GitPanes.h"
#include "git/ui/GitTreeCtrl.h"
#include "support/GitTestRepo.h"
#include "support/PumpUntil.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFolders = 400;
constexpr int kFilesPerFolder = 25;
constexpr auto kCloseLimit = std::chrono::seconds(1);

class GitPanesQuit : public testing::Test {
protected:
    void SetUp() override
    {
        app_.m_bHasMainWindow = true;
        vd::InstallAppServices(&app_);
        vd::InstallMessageSink(&vd::TheWindowMessageSink());
        // 10,000 committed files, all of one folder's files in conflict-free state: the walk has to visit them.
        for (int d = 0; d < kFolders; ++d) {
            const fs::path folder = repo_.dir / ("part " + std::to_string(d / 20)) / ("dir " + std::to_string(d));
            fs::create_directories(folder);
            for (int f = 0; f < kFilesPerFolder; ++f)
                std::ofstream(folder / ("file " + std::to_string(f) + ".txt")) << d << " " << f << "\n";
        }
        repo_.Commit("many");
        frame_ = new wxFrame(nullptr, wxID_ANY, "panes", wxPoint(0, 0), wxSize(300, 300));
        frame_->Show();
    }
    void TearDown() override
    {
        frame_->Destroy();
        wxTheApp->ProcessIdle();
        vd::InstallMessageSink(nullptr);
        vd::InstallAppServices(nullptr);
    }

    vd::AppServices app_;
    vdtest::TestRepo repo_;
    wxFrame* frame_ = nullptr;
};

TEST_F(GitPanesQuit, ClosingAPaneMidScanStopsItsWorkerAtOnce)
{
    struct Case {
        const char* name;
        std::function<CVD_GitPane*()> start;
    };
    const Case cases[] = {
        {"conflicts",
         [&]() -> CVD_GitPane* {
             auto* pane = new CVD_WS_GitConflictsPane(frame_, wxID_ANY);
             pane->SetGitCore(&repo_.wrapper);
             EXPECT_TRUE(pane->StartSearchConflictsThread(repo_.Root(), 0));
             return pane;
         }},
        {"branch browser",
         [&]() -> CVD_GitPane* {
             auto* pane = new CVD_BranchBrowserPane(frame_, wxID_ANY);
             pane->SetGitCore(&repo_.wrapper);
             pane->OnSetBranchBrowserPath(CVD_BranchBrowserPane::kActiveBranch, {repo_.Root(), L"main"});
             return pane;
         }},
        {"repositories",
         [&]() -> CVD_GitPane* {
             auto* pane = new CVD_WS_GitRepositoriesPane(frame_, wxID_ANY);
             pane->SetGitCore(&repo_.wrapper);
             EXPECT_TRUE(pane->StartSearchRepositoriesThread(repo_.wrapper, repo_.Root(),
                                                             vdgit::scan::kAddThisPath));
             return pane;
         }},
    };
    const auto threads = [] {
        int n = 0;
        std::error_code failed;
        for (fs::directory_iterator it("/proc/self/task", failed), end; !failed && it != end; ++it)
            ++n;
        return n;
    };
    for (const Case& c : cases) {
        const int before = threads();
        CVD_GitPane* pane = c.start();
        ASSERT_TRUE(pane->IsScanningRunning()) << c.name << ": the worker runs";
        const auto begin = std::chrono::steady_clock::now();
        delete pane;
        const auto took = std::chrono::steady_clock::now() - begin;
        EXPECT_LT(took, kCloseLimit) << c.name;
        EXPECT_TRUE(vdtest::PumpUntil([&] { return threads() <= before; }, std::chrono::seconds(5)))
            << c.name << ": no worker left, " << threads() << " threads for " << before;
        // What the stopped worker had handed on is dropped with the pane; the loop runs on without it.
        EXPECT_TRUE(vdtest::PumpUntil([] { return !wxTheApp->Pending(); }, std::chrono::seconds(5))) << c.name;
    }
}

} // namespace
