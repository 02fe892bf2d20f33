// bench-foldersync A B [--right-to-left] [--method size-date|content]: compares two trees, then merges the whole
// tree from A to B (or B to A) with the folder executor, as the merge command does: every file that differs or is
// missing on the target is copied through a staged file, older-over-newer allowed. Times of the compare and the
// merge and the counts go to standard error. Exit 0 when the run completed, 2 on an error.
// bench-foldersync A B --plan "RULE SET": compares, then times the sync preparation by a built-in rule set
// (actions of every row, statistics, the room check and the executor's lists) without running it.
// The start sweeps what a killed earlier run left (set VD_STAGE_JOURNAL to the journal folder).
#include <sys/resource.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <wx/init.h>

#include "folders/DirModes.h"
#include "folders/FolderOpExecutor.h"
#include "folders/FolderOpModesHost.h"
#include "folders/FolderOpStage.h"
#include "folders/FolderResult.h"

namespace {

bool IsFolder(const char* path)
{
    struct stat st {};
    return ::stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

int Usage()
{
    std::fprintf(stderr, "usage: bench-foldersync A B [--right-to-left] [--method size-date|content]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    wxInitializer init;
    std::string paths[2];
    int count = 0;
    bool rightToLeft = false;
    std::string method = "size-date";
    std::string plan;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--right-to-left"))
            rightToLeft = true;
        else if (!std::strcmp(argv[i], "--method") && i + 1 < argc)
            method = argv[++i];
        else if (!std::strcmp(argv[i], "--plan") && i + 1 < argc)
            plan = argv[++i];
        else if (argv[i][0] == '-' && argv[i][1] == '-')
            return Usage();
        else if (count < 2)
            paths[count++] = argv[i];
        else
            return Usage();
    }
    if (count < 2 || (method != "size-date" && method != "content"))
        return Usage();
    for (std::string& p : paths) {
        if (!IsFolder(p.c_str())) {
            std::fprintf(stderr, "bench-foldersync: %s: not a folder\n", p.c_str());
            return 2;
        }
        if (p.back() != '/')
            p += '/';
    }
    if (const char* journal = std::getenv("VD_STAGE_JOURNAL"))
        vd::folderop::SetStageJournalFolder(journal);
    const auto start = std::chrono::steady_clock::now();
    const int swept = vd::folderop::SweepAfterKilledRuns();

    CDirModes modes(nullptr, 0, plan.empty() ? 0 : 1);
    modes.Session().View().SetRecursy(1);
    modes.Session().View().SetFMSCompareMode(method == "content" ? kFMSFull : kFMSBasic);
    modes.SetSidePath(1, wxString::FromUTF8(paths[0]));
    modes.SetSidePath(2, wxString::FromUTF8(paths[1]));
    if (!modes.Compare(0, 0, false) || modes.WaitForCompare() != 1) {
        std::fprintf(stderr, "bench-foldersync: the compare did not finish\n");
        return 2;
    }
    const auto compared = std::chrono::steady_clock::now();
    const auto seconds = [](auto from, auto to) { return std::chrono::duration<double>(to - from).count(); };
    vdDirModesOpHost host(modes);
    if (!plan.empty()) {
        CVD_RulesList::ResetRulesToDefault(modes.m_lstRules, 0);
        modes.m_sCurrentRule = wxString::FromUTF8(plan);
        const stRules* found = nullptr;
        modes.SetActions(1, modes.GetDirResult()->GetRootItem(), found);
        const auto acted = std::chrono::steady_clock::now();
        std::unique_ptr<CDirMergeD3M> sync = modes.PrepareSynchronization(&host);
        const auto prepared = std::chrono::steady_clock::now();
        if (!found || !sync) {
            std::fprintf(stderr, "bench-foldersync: no rule set \"%s\" or no room\n", plan.c_str());
            return 2;
        }
        std::size_t deletes = 0, copies = 0;
        for (DeleteData* d = sync->m_pDeleteList; d; d = d->pNext)
            ++deletes;
        for (MergeData* c = sync->m_pMergeList; c; c = c->pNext_)
            ++copies;
        std::fprintf(stderr,
                     "bench-foldersync: compare %.3f s; sync preparation %.3f s (actions %.3f s, statistics and lists "
                     "%.3f s): %zu deletions, %zu copies, %llu bytes to the right, %llu to the left\n",
                     seconds(start, compared), seconds(compared, prepared), seconds(compared, acted),
                     seconds(acted, prepared), deletes, copies, sync->m_ullTotalCopyToRight,
                     sync->m_ullTotalCopyToLeft);
        return 0;
    }
    std::unique_ptr<CDirMergeD3M> merge =
        modes.PrepareMerge(&host, 1, !rightToLeft, {modes.GetDirResult()->GetRootItem()});
    merge->prompt_newer = 0;
    const auto queued = std::chrono::steady_clock::now();
    int updated = 0;
    const int merged = merge->merge(merge->m_ullTotalSize, updated, nullptr);
    const auto done = std::chrono::steady_clock::now();

    const MergeSyncInfo& s = merge->m_stMergeStatInfo;
    if (!merge->m_sMergeStatErrors.empty())
        std::fprintf(stderr, "%s\n", merge->m_sMergeStatErrors.utf8_string().c_str());
    struct rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    std::fprintf(stderr,
                 "bench-foldersync: %d leftovers swept; compare %.3f s, queue %.3f s, merge %.3f s; %u files and %u "
                 "folders copied, %llu bytes; peak %ld KiB\n",
                 swept, seconds(start, compared), seconds(compared, queued), seconds(queued, done), s.uiFilesCopied,
                 s.uiFoldersCopied, static_cast<unsigned long long>(merge->m_ullTotalSize), usage.ru_maxrss);
    return merged || !merge->m_pMergeList ? 0 : 2;
}
