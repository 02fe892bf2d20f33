// bench-git status REPO | blame FILE | conflicts FOLDER: the status of a repository into the status cache, the
// blame of a file parsed into records, or the conflicts pane's scan of a folder, as the program does them; prints
// the seconds that took and the count of entries, records or conflicts (the blame's repository is put in the
// status cache first, as a Git session finds it). The scan prints the paths it found first, one a line, and its
// figures on the last line.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <wx/init.h>
#include <wx/string.h>

#include "git/GitBlame.h"
#include "git/GitConflictScan.h"
#include "git/GitScanTarget.h"
#include "git/GitText.h"
#include "git/GitStatusCode.h"
#include "git/GitWrapper.h"

int main(int argc, char** argv)
{
    const bool known = argc == 3 && (std::strcmp(argv[1], "status") == 0 || std::strcmp(argv[1], "blame") == 0 ||
                                     std::strcmp(argv[1], "conflicts") == 0);
    if (!known) {
        std::fprintf(stderr, "usage: bench-git status REPO | blame FILE | conflicts FOLDER\n");
        return 2;
    }
    wxInitializer init;
    CGitWrapper git;
    git.m_bGit = true;
    // The program keeps git's folder in its settings (found once, at the first run): it looks nothing up per run,
    // so the lookup is made here before the clock starts.
    git.GetGitFullPath(true, L"git");
    const std::wstring path = wxString(argv[2], wxConvFile).ToStdWstring();
    using Clock = std::chrono::steady_clock;
    const auto seconds = [](Clock::time_point start) {
        return std::chrono::duration<double>(Clock::now() - start).count();
    };
    if (std::strcmp(argv[1], "status") == 0) {
        const Clock::time_point start = Clock::now();
        CStringListW lines;
        if (git.InvokeGitStatus(path, nullptr) != 1 || !git.gitcachefind(path, &lines, nullptr, nullptr, true)) {
            std::fprintf(stderr, "no status for %s\n", argv[2]);
            return 1;
        }
        std::printf("%.3f %zu entries\n", seconds(start), lines.size());
        return 0;
    }
    if (std::strcmp(argv[1], "conflicts") == 0) {
        // The pane's side: the paths as they arrive, printed once the clock has stopped.
        struct Found : CGitScanTarget {
            int AddItem(const stGitListItem& item) override
            {
                paths.push_back(item.wsFullPath_);
                return static_cast<int>(paths.size());
            }
            std::vector<std::wstring> paths;
        } found;
        const Clock::time_point start = Clock::now();
        vdgit::ConflictWalk walk{git, found, L""};
        vdgit::AddConflictFilesToList(walk, CGitWrapper::gitpath(path), 0, L"", true);
        const double took = seconds(start);
        for (const std::wstring& each : found.paths)
            std::printf("%s\n", vdgit::ToBytes(each).c_str());
        std::printf("%.3f %zu conflicts\n", took, found.paths.size());
        return 0;
    }
    tagStatusCode sc;
    git.GitControlled(nullptr, path, &sc, nullptr, nullptr, nullptr, true, false, false, false, false);
    const Clock::time_point start = Clock::now();
    CStringListW lines;
    if (!git.GetGitBlameLog(path, lines, L"")) {
        std::fprintf(stderr, "no blame for %s\n", argv[2]);
        return 1;
    }
    std::vector<stBlameLogItem> items;
    vdgit::ParseGitBlameLog(&lines, items);
    std::printf("%.3f %zu records\n", seconds(start), items.size());
    return 0;
}
