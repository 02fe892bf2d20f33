// bench-gitpanes: the Git panes on large trees, under a display, each in a frame of its own as the main frame holds
// them. Prints one line a figure, "<what> <value>":
//   bench-gitpanes branches REPO      the branch browser of the checked-out branch: branches_painted_s (request to
//                                     the first rows painted), then its folders opened by the tree's own expander
//                                     (every folder of the top level, and the folders below the first ten of them):
//                                     rows, page_scroll_ms and page_repaint_ms (medians), bytes_per_row (heap the
//                                     rows take) and name_bytes_per_row (what their names alone take)
//   bench-gitpanes repositories ROOT  the repositories pane's search of a folder: repositories_s to the last row,
//                                     then the rows found
//   bench-gitpanes quit REPO ROOT     the three panes scanning (conflicts and branch browser of REPO, repositories
//                                     of ROOT), then their frame closed: scanning_at_close (panes still scanning),
//                                     quit_ms, and threads_left once it is gone
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/sizer.h>

#include "config/Config.h"
#include "foundation/paths/NativePath.h"
#include "foundation/services/AppServices.h"
#include "foundation/services/MessageSink.h"
#include "foundation/ui/WindowMessageSink.h"
#include "git/GitBranchesList.h"
#include "git/GitScanMessages.h"
#include "git/GitScanTarget.h"
#include "git/GitText.h"
#include "git/GitWrapper.h"
#include "git/ui/GitPanes.h"
#include "git/ui/GitTreeCtrl.h"
#include "themes/ThemeLibrary.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kSamples = 30;
constexpr int kDeepParents = 10; // top-level folders whose folders are opened too

double Ms(Clock::time_point from) { return std::chrono::duration<double, std::milli>(Clock::now() - from).count(); }

// Blocks in use, those the allocator maps on their own (a long list's array) included.
std::size_t HeapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

int Threads()
{
    int n = 0;
    std::error_code failed;
    for (std::filesystem::directory_iterator it("/proc/self/task", failed), end; !failed && it != end; ++it)
        ++n;
    return n;
}

void Pump()
{
    wxTheApp->ProcessPendingEvents();
    wxTheApp->Yield(true);
}

template <class Done>
bool PumpUntil(Done done)
{
    const auto deadline = Clock::now() + std::chrono::minutes(10);
    while (!done()) {
        if (Clock::now() > deadline)
            return false;
        Pump();
    }
    Pump();
    return true;
}

void Print(const char* what, double value)
{
    std::printf("%s %.3f\n", what, value);
    std::fflush(stdout);
}

class BenchApp : public wxApp {
public:
    bool OnInit() override
    {
        if (argc < 3) {
            std::fprintf(stderr, "usage: bench-gitpanes branches REPO | repositories ROOT | quit REPO ROOT\n");
            return false;
        }
        mode_ = argv[1].ToStdString();
        first_ = CGitWrapper::gitpath(vdgit::FromBytes(argv[2].ToStdString(*wxConvFileName)));
        if (argc > 3)
            second_ = CGitWrapper::gitpath(vdgit::FromBytes(argv[3].ToStdString(*wxConvFileName)));
        korta_util::UseBytewiseFileNames();
        vdConfig::SetupPaths("", "");
        kortaThemes::ThemeLibrary::Init(kortaThemes::Theme::MODE_VDX);
        kortaThemes::ThemeLibrary::Get().LoadDefaultThemes(kortaThemes::ThemeLibrary::MIDNIGHT);
        services_.m_bHasMainWindow = true;
        vd::InstallAppServices(&services_);
        vd::InstallMessageSink(&vd::TheWindowMessageSink());
        git_.m_bGit = true;
        git_.GetGitFullPath(true, L"git");
        frame_ = new wxFrame(nullptr, wxID_ANY, "bench-gitpanes", wxPoint(0, 0), wxSize(900, 800));
        frame_->SetSizer(new wxBoxSizer(wxHORIZONTAL));
        frame_->Show();
        CallAfter([this] {
            if (mode_ == "branches")
                Branches();
            else if (mode_ == "repositories")
                Repositories();
            else if (mode_ == "quit" && !second_.empty())
                Quit();
            else
                std::fprintf(stderr, "unknown mode %s\n", mode_.c_str());
            if (frame_)
                frame_->Destroy();
            ExitMainLoop();
        });
        return true;
    }
    int OnExit() override
    {
        vd::InstallMessageSink(nullptr);
        vd::InstallAppServices(nullptr);
        return wxApp::OnExit();
    }

private:
    template <class Pane>
    Pane* Add(Pane* pane)
    {
        frame_->GetSizer()->Add(pane, 1, wxEXPAND);
        frame_->Layout();
        return pane;
    }
    CVD_BranchBrowserPane* StartBranches()
    {
        auto* pane = Add(new CVD_BranchBrowserPane(frame_, wxID_ANY));
        pane->SetGitCore(&git_);
        pane->OnSetBranchBrowserPath(CVD_BranchBrowserPane::kActiveBranch, {first_, L"main"});
        return pane;
    }
    CVD_WS_GitRepositoriesPane* StartRepositories(const std::wstring& root)
    {
        auto* pane = Add(new CVD_WS_GitRepositoriesPane(frame_, wxID_ANY));
        pane->SetGitCore(&git_);
        pane->StartSearchRepositoriesThread(git_, root, vdgit::scan::kAddThisPath);
        return pane;
    }

    void Branches()
    {
        const auto start = Clock::now();
        CVD_BranchBrowserPane* pane = StartBranches();
        CVD_GitTreeCtrl* tree = pane->GetBranchTree();
        if (!PumpUntil([&] { return !pane->IsScanningRunning() && tree->GetCount() > 1; }))
            return;
        tree->Update();
        Print("branches_painted_s", Ms(start) / 1000.0);

        // Opened as a user opens them, one at a time: a second request would stop the first.
        const std::size_t heap0 = HeapInUse();
        const int rows0 = tree->GetCount();
        const auto openFolders = [&](const std::wstring& under) {
            std::vector<std::wstring> folders;
            stGitListItem row;
            for (int i = 0; tree->GetDrawingItem(i, row); ++i) {
                const bool below = row.wsFullPath_.size() > under.size() + 1 &&
                                   row.wsFullPath_.compare(0, under.size() + 1, under + L"/") == 0 &&
                                   row.wsFullPath_.find(L'/', under.size() + 1) == std::wstring::npos;
                if (below && (row.iDrawingState_ & CGitBranchesList::kExpandable))
                    folders.push_back(row.wsFullPath_);
            }
            for (const std::wstring& folder : folders) {
                tree->TryToExpnadCollapseItem(tree->FindItem(folder.c_str(), true), nullptr, true);
                PumpUntil([&] { return !pane->IsScanningRunning(); });
            }
            return folders;
        };
        const std::vector<std::wstring> top = openFolders(first_);
        for (std::size_t i = 0; i < top.size() && i < static_cast<std::size_t>(kDeepParents); ++i)
            openFolders(top[i]);
        const int rows = tree->GetCount();
        const double heapRows = static_cast<double>(HeapInUse() - heap0);
        Print("rows", rows);

        std::vector<double> scroll, repaint;
        for (int i = 0; i < kSamples; ++i) {
            const auto t = Clock::now();
            tree->OnVScrollAux(3, 0, false);
            tree->Update();
            scroll.push_back(Ms(t));
        }
        for (int i = 0; i < kSamples; ++i) {
            const auto t = Clock::now();
            tree->Refresh();
            tree->Update();
            repaint.push_back(Ms(t));
        }
        Print("page_scroll_ms", Median(scroll));
        Print("page_repaint_ms", Median(repaint));
        const int added = std::max(1, rows - rows0);
        Print("bytes_per_row", heapRows / added);
        // The names as the rows hold them, alone: a name and a full path each.
        std::vector<std::wstring> names;
        names.reserve(static_cast<std::size_t>(2 * rows));
        const std::size_t heapNames = HeapInUse(); // the strings' own blocks, not the array holding them
        stGitListItem row;
        for (int i = rows0; tree->GetDrawingItem(i, row); ++i) {
            names.push_back(row.wsName_);
            names.push_back(row.wsFullPath_);
        }
        Print("name_bytes_per_row", static_cast<double>(HeapInUse() - heapNames) / added);
    }

    void Repositories()
    {
        const auto start = Clock::now();
        CVD_WS_GitRepositoriesPane* pane = StartRepositories(first_);
        if (!PumpUntil([&] { return !pane->IsScanningRunning(); }))
            return;
        Print("repositories_s", Ms(start) / 1000.0);
        Print("repositories", static_cast<double>(pane->GetRepositoryPaths().size()));
    }

    void Quit()
    {
        const int before = Threads();
        auto* conflicts = Add(new CVD_WS_GitConflictsPane(frame_, wxID_ANY));
        conflicts->SetGitCore(&git_);
        conflicts->StartSearchConflictsThread(first_, 0);
        CVD_BranchBrowserPane* branches = StartBranches();
        CVD_WS_GitRepositoriesPane* repositories = StartRepositories(second_);
        // How many of them still scan when the close comes (a short search may be done already).
        Pump();
        Print("scanning_at_close", static_cast<double>(conflicts->IsScanningRunning() + branches->IsScanningRunning() +
                                                       repositories->IsScanningRunning()));
        const auto start = Clock::now();
        frame_->Destroy();
        frame_ = nullptr;
        PumpUntil([] { return wxTopLevelWindows.IsEmpty(); });
        Print("quit_ms", Ms(start));
        PumpUntil([&] { return Threads() <= before || Ms(start) > 5000; });
        Print("threads_left", std::max(0, Threads() - before));
    }

    std::string mode_;
    std::wstring first_, second_;
    vd::AppServices services_;
    CGitWrapper git_;
    wxFrame* frame_ = nullptr;
};

} // namespace

wxIMPLEMENT_APP_NO_MAIN(BenchApp);

int main(int argc, char** argv)
{
    return wxEntry(argc, argv);
}
