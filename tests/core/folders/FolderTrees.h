// Small folder trees written from a table of entries, and a folder compare run over them that gives its rows.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <functional>
#include <future>
#include <string>
#include <tuple>
#include <vector>

#include "folders/FolderResult.h"
#include "folders/FolderRowListing.h"
#include "folders/FolderScan.h"
#include "folders/FolderSession.h"
#include "folders/ScanNodeSlabs.h"
#include "support/TempDir.h"

namespace vdtest {

// One entry of a tree: a file with its bytes and its modification time as seconds after a fixed base, or a
// folder when the path ends with "/".
struct TreeEntry {
    std::string path;
    std::string bytes;
    int mtime = 0;
};

// A fixed base time, so equal offsets give equal times on both sides.
inline constexpr std::time_t kTreeTimeBase = 1700000000;

inline void WriteTree(const std::filesystem::path& root, const std::vector<TreeEntry>& entries)
{
    std::filesystem::create_directories(root);
    for (const TreeEntry& e : entries) {
        const std::filesystem::path p = root / e.path;
        if (!e.path.empty() && e.path.back() == '/') {
            std::filesystem::create_directories(p);
            continue;
        }
        std::filesystem::create_directories(p.parent_path());
        FILE* f = std::fopen(p.c_str(), "wb");
        if (!f)
            continue;
        std::fwrite(e.bytes.data(), 1, e.bytes.size(), f);
        std::fclose(f);
        const timespec times[2] = {{kTreeTimeBase + e.mtime, 0}, {kTreeTimeBase + e.mtime, 0}};
        ::utimensat(AT_FDCWD, p.c_str(), times, 0);
    }
}

// Runs work on a thread of its own. Work that opens a named pipe waits there until a writer comes, so after a
// long wait each pipe gets a writer that leaves at once: the work ends and the test fails instead of hanging.
// Tells whether that was needed.
template <typename Work>
bool WaitedOnPipes(Work&& work, const std::vector<std::filesystem::path>& pipes)
{
    std::future<void> done = std::async(std::launch::async, std::forward<Work>(work));
    bool waited = false;
    for (auto wait = std::chrono::seconds(30); done.wait_for(wait) != std::future_status::ready;
         wait = std::chrono::seconds(1)) {
        waited = true;
        for (const std::filesystem::path& p : pipes)
            if (const int fd = ::open(p.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC); fd >= 0)
                ::close(fd);
    }
    done.get();
    return waited;
}

// Both folders named, the tree compared with its sub-folders and by content.
inline void NameBothSidesForARecursiveFullCompare(vdFolderSession& session)
{
    session.SetFileNameSet(1, true);
    session.SetFileNameSet(2, true);
    session.View().SetRecursy(1);
    session.View().SetFMSCompareMode(kFMSFull);
}

// One side's scan tree, freed with the holder.
struct ScannedTree {
    directory_file_data* root = nullptr;
    std::uint64_t added = 0;
    ScannedTree() = default;
    ScannedTree(const ScannedTree&) = delete;
    ScannedTree& operator=(const ScannedTree&) = delete;
    ~ScannedTree() { Free(root); }
    static void Free(directory_file_data* n)
    {
        if (!n)
            return;
        for (directory_file_data* chain : {n->pFirstFile, n->pFirstFolder})
            while (chain) {
                directory_file_data* next = chain->pNextItem;
                Free(chain);
                chain = next;
            }
        korta_util::FreeScanDirFileData(n);
    }
};

inline void Scan(ScannedTree& out, const std::filesystem::path& folder, stScanOptions options = {})
{
    CFolderScan scan(options);
    out.added = scan.AddSubFolderToList(out.root, wxString(folder.string() + "/"), true);
}

struct CompareRun {
    int result = -1;
    std::vector<std::string> lines; // "STATE\tpath", sorted
    vd::stRowCounts counts;
    unsigned char rootError[3] = {0, 0, 0}; // the scan trouble of each side's root row
};

// The file rows below a result root as "STATE\tpath", sorted.
inline std::vector<std::string> StateLines(const directory_result_file_data* root)
{
    vd::stRowCounts counts;
    std::vector<std::string> lines;
    for (const vd::stFileRowLine& line : vd::ListFileRows(root, false, counts))
        lines.push_back(line.sState + "\t" + line.sPath);
    std::sort(lines.begin(), lines.end());
    return lines;
}

// Compares two or three sides given as the builder takes them (a folder ends with "/", an archive does not).
inline CompareRun RunSideCompare(const std::vector<wxString>& paths, int method,
                                 const std::function<void(vdFolderSession&)>& setup = {}, int crcMode = 0,
                                 int integrity = 0)
{
    vdFolderSession session(paths.size() == 3 ? 2 : 1);
    for (std::size_t i = 0; i < paths.size(); ++i)
        session.SetFileNameSet(static_cast<int>(i + 1), true);
    session.View().SetRecursy(1);
    session.View().SetFMSCompareMode(method);
    if (setup)
        setup(session);
    const std::uint64_t slabsBefore = vd::LiveScanSlabs();
    CDirResultNew builder(&session);
    wxString p[3];
    for (std::size_t i = 0; i < paths.size(); ++i)
        p[i] = paths[i];
    bool started = false;
    builder.GetDirResult({.paths = {p[0], p[1], p[2]}, .crcMode = crcMode, .integrityMode = integrity}, started);
    CompareRun run;
    run.result = started ? builder.WaitForCompare() : 0;
    EXPECT_EQ(vd::LiveScanSlabs(), slabsBefore) << "the compare gives back every scan node it took";
    EXPECT_EQ(vd::IdleScanSlabs(), 0u) << "and keeps no slab for listings once its own have ended";
    if (const directory_result_file_data* root = builder.GetRootItem()) {
        run.rootError[0] = root->btError1;
        run.rootError[1] = root->btError2;
        run.rootError[2] = root->btError3;
    }
    std::string listed;
    for (const vd::stFileRowLine& line : vd::ListFileRows(builder.GetRootItem(), paths.size() == 3, run.counts)) {
        run.lines.push_back(line.sState + "\t" + line.sPath);
        listed += run.lines.back() + "\n";
    }
    // The bench's listing straight into one text: the same lines in the same order, the same counts.
    std::string appended;
    vd::stRowCounts counted;
    vd::AppendFileRowLines(builder.GetRootItem(), paths.size() == 3, counted, appended);
    EXPECT_EQ(appended, listed);
    EXPECT_EQ(std::tie(counted.same, counted.different, counted.first, counted.second, counted.errors),
              std::tie(run.counts.same, run.counts.different, run.counts.first, run.counts.second, run.counts.errors));
    std::sort(run.lines.begin(), run.lines.end());
    return run;
}

// Compares two or three folders recursively by the method, as the bench tool does.
inline CompareRun RunFolderCompare(const std::vector<std::filesystem::path>& sides, int method,
                                   const std::function<void(vdFolderSession&)>& setup = {}, int crcMode = 0,
                                   int integrity = 0)
{
    std::vector<wxString> paths;
    for (const std::filesystem::path& side : sides)
        paths.push_back(wxString::FromUTF8(side.string() + "/"));
    return RunSideCompare(paths, method, setup, crcMode, integrity);
}

} // namespace vdtest
