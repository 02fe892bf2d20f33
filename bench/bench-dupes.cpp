// bench-dupes [--name] [--size] [--date] [--content] [--hidden] DIR...: a headless find-duplicates search. One
// block per group: its key, then one path a line, a blank line after; a summary on standard error with the time,
// the peak memory and what the walk left out. Content alone when no criterion is named. Exit 0, 2 on bad use.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstring>

#include <wx/init.h>

#include "duplicates/DuplicateCriteria.h"
#include "duplicates/DuplicateScan.h"

int main(int argc, char** argv)
{
    wxInitializer init;
    vdxDuplicateCriteria criteria;
    criteria.m_bIgnoreHiddenFiles = 1;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--name"))
            criteria.m_bFileName = 1;
        else if (!std::strcmp(argv[i], "--size"))
            criteria.m_bFileSize = 1;
        else if (!std::strcmp(argv[i], "--date"))
            criteria.m_bFileDate = criteria.m_bModifiedDate = 1;
        else if (!std::strcmp(argv[i], "--content"))
            criteria.m_bFileContent = 1;
        else if (!std::strcmp(argv[i], "--hidden"))
            criteria.m_bIgnoreHiddenFiles = 0;
        else if (argv[i][0] == '-') {
            std::fprintf(stderr, "usage: bench-dupes [--name] [--size] [--date] [--content] [--hidden] DIR...\n");
            return 2;
        } else
            criteria.m_sSearchFolderPaths.Add(wxString(argv[i], *wxConvFileName));
    }
    if (criteria.m_sSearchFolderPaths.empty())
        return 2;
    if (!criteria.m_bFileName && !criteria.m_bFileSize && !criteria.m_bFileContent)
        criteria.m_bFileContent = 1;
    // Zero-byte files are left out, as the window does by default and as peers do when asked to.
    criteria.m_bIgnoreZeroByte = 1;

    const auto start = std::chrono::steady_clock::now();
    DuplicateScanControl control;
    DuplicateScan scan(criteria, control);
    scan.Run();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::size_t groups = 0, files = 0;
    for (const auto& [key, members] : scan.Matcher().Groups()) {
        ++groups;
        files += members.size();
        std::printf("%s\n", static_cast<const char*>(key.utf8_str()));
        for (const stDupFileData& f : members)
            std::printf("%s\n", static_cast<const char*>(f.sFilePath.fn_str()));
        std::printf("\n");
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const DuplicateScanStats& s = scan.Stats();
    std::fprintf(stderr,
                 "bench-dupes: %.3f s, peak %ld KB, %llu files searched, %zu groups of %zu files, %llu reached "
                 "again, %llu not regular, %llu unreadable, %llu folders unreadable\n",
                 seconds, usage.ru_maxrss, static_cast<unsigned long long>(s.filesFound), groups, files,
                 static_cast<unsigned long long>(s.sameFileAgain), static_cast<unsigned long long>(s.notRegularFiles),
                 static_cast<unsigned long long>(s.unreadableFiles),
                 static_cast<unsigned long long>(s.unreadableFolders));
    return 0;
}
