// bench-folder A B [C] [--method size-date|content|checksum|text]: a headless folder compare of two or three
// trees. One line per file row, "STATE<TAB>relative/path", STATE "=" same, "!" different, "<" only in the
// first, ">" only in the second, "?" a side that could not be read; three trees give one letter per pair of
// neighbouring sides (first-second, second-third; "-" where neither has it). A summary line follows; time and
// peak memory go to standard error. Exit 0 all the same, 1 something differs, 2 an error.
// bench-folder A B --stop-after SECONDS [--method ...]: asks the compare to stop once it has run that long and
// tells on standard error how long the stop took and whether a worker was left; no rows are printed.
#include <sys/resource.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include <wx/init.h>

#include "folders/FileHash.h"
#include "folders/FilePairText.h"
#include "folders/FolderResult.h"
#include "folders/FolderRowListing.h"
#include "folders/FolderRowSides.h"
#include "folders/FolderSession.h"
#include "foundation/system/HeapThresholds.h"

namespace {

bool IsFolder(const char* path)
{
    struct stat st {};
    return ::stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

int Usage()
{
    std::fprintf(stderr, "usage: bench-folder A B [C] [--method size-date|content|checksum|text]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    vd::FixHeapThresholds();
    wxInitializer init;
    std::string paths[3];
    int count = 0;
    std::string method = "content";
    double stopAfter = -1;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--method") && i + 1 < argc)
            method = argv[++i];
        else if (!std::strcmp(argv[i], "--stop-after") && i + 1 < argc)
            stopAfter = std::atof(argv[++i]);
        else if (argv[i][0] == '-' && argv[i][1] == '-')
            return Usage();
        else if (count < 3)
            paths[count++] = argv[i];
        else
            return Usage();
    }
    if (count < 2)
        return Usage();
    for (int i = 0; i < count; ++i) {
        if (!IsFolder(paths[i].c_str())) {
            std::fprintf(stderr, "bench-folder: %s: not a folder\n", paths[i].c_str());
            return 2;
        }
        if (paths[i].back() != '/')
            paths[i] += '/';
    }
    vdFolderSession session(count == 3 ? 2 : 1);
    for (int side = 1; side <= count; ++side)
        session.SetFileNameSet(side, true);
    CFolderSettingsView view = session.View();
    view.SetRecursy(1);
    int crcMode = 0, integrity = 0;
    if (method == "size-date") {
        view.SetFMSCompareMode(kFMSBasic);
    } else if (method == "content") {
        view.SetFMSCompareMode(kFMSFull);
    } else if (method == "checksum") {
        view.SetFMSCompareMode(kFMSFull);
        crcMode = 1;
        integrity = kHashCRC32;
    } else if (method == "text") {
        view.SetFMSCompareMode(kFMSSmart);
        vd::UsePlainTextCompare(session);
    } else {
        return Usage();
    }
    const auto start = std::chrono::steady_clock::now();
    CDirResultNew builder(&session);
    bool started = false;
    builder.GetDirResult({.paths = {wxString::FromUTF8(paths[0]), wxString::FromUTF8(paths[1]),
                                    count == 3 ? wxString::FromUTF8(paths[2]) : wxString()},
                          .crcMode = crcMode,
                          .integrityMode = integrity},
                         started);
    const auto scanned = std::chrono::steady_clock::now();
    if (stopAfter >= 0 && started) {
        while (builder.IsCompareRunning() &&
               std::chrono::duration<double>(std::chrono::steady_clock::now() - scanned).count() < stopAfter)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const bool running = builder.IsCompareRunning();
        const auto asked = std::chrono::steady_clock::now();
        session.RequestStop();
        const int stopped = builder.WaitForCompare();
        const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - asked).count();
        std::fprintf(stderr, "bench-folder: stop asked %s, compare ended %.3f s later with result %d, %d workers left\n",
                     running ? "while comparing" : "after the end", took, stopped,
                     session.m_nFMSThreadsCounter.load() + (builder.IsCompareRunning() ? 1 : 0));
        return running && stopped == 0 ? 0 : 2;
    }
    const int result = started ? builder.WaitForCompare() : 0;
    const auto compared = std::chrono::steady_clock::now();
    const directory_result_file_data* root = builder.GetRootItem();
    if (result != 1 || !root) {
        std::fprintf(stderr, "bench-folder: the compare did not finish\n");
        return 2;
    }
    vd::stRowCounts c;
    for (int side = 1; side <= count; ++side)
        if (vd::folderrow::Error(root, side)) {
            std::fprintf(stderr, "bench-folder: %s could not be read\n", paths[side - 1].c_str());
            ++c.errors;
        }
    // Written out a block at a time: the listing is the bench's, not the compare's memory.
    std::string out;
    out.reserve(2 * vd::kRowLinesBlock);
    const auto write = [](std::string& text) {
        std::fwrite(text.data(), 1, text.size(), stdout);
        text.clear();
    };
    vd::AppendFileRowLines(root, count == 3, c, out, write);
    write(out);
    std::printf("%llu same, %llu different, %llu only in first, %llu only in second, %llu errors\n",
                static_cast<unsigned long long>(c.same), static_cast<unsigned long long>(c.different),
                static_cast<unsigned long long>(c.first), static_cast<unsigned long long>(c.second),
                static_cast<unsigned long long>(c.errors));
    struct rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](auto from, auto to) { return std::chrono::duration<double>(to - from).count(); };
    std::fprintf(stderr, "bench-folder: scan %.3f s, compare %.3f s, rows out %.3f s, peak %ld KiB\n",
                 seconds(start, scanned), seconds(scanned, compared), seconds(compared, std::chrono::steady_clock::now()),
                 usage.ru_maxrss);
    if (c.errors)
        return 2;
    return c.different || c.first || c.second ? 1 : 0;
}
