// bench-git status REPO | blame FILE: the status of a repository into the status cache, or the blame of a
// file parsed into records, as the Git core does them; prints the seconds that took and the count of entries
// or records (the blame's repository is put in the status cache first, as a Git session finds it).
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include <wx/init.h>
#include <wx/string.h>

#include "git/GitBlame.h"
#include "git/GitStatusCode.h"
#include "git/GitWrapper.h"

int main(int argc, char** argv)
{
    if (argc != 3 || (std::strcmp(argv[1], "status") != 0 && std::strcmp(argv[1], "blame") != 0)) {
        std::fprintf(stderr, "usage: bench-git status REPO | blame FILE\n");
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
