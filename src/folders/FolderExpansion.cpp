// The expand-all pass over the result rows and the reset of a folder's rows to one open level.
#include "folders/FolderExpansion.h"

#include <algorithm>
#include <vector>

#include "folders/FolderResult.h"
#include "folders/FolderResultList.h"
#include "foundation/threads/RunOnThreads.h"
#include "foundation/threads/UsableCores.h"

namespace {

namespace fs = vd::folderstatus;
using fs::kRowExpanded;
using fs::kRowVisible;

// The rows that lead from the file-system root to the compared folders: a pass goes through them as if they
// were not there.
bool IsRootPath(const directory_result_file_data* r)
{
    return (r->btAuxFlags & fs::kSummary) == fs::kSummaryRootPath || (r->btAuxFlags & fs::kRootRow);
}

// The user opened or closed the row, or an earlier pass set it.
bool SetBefore(const directory_result_file_data* r) { return (r->btUpdated & fs::kStateKept) != 0; }

void Set(directory_result_file_data* r, unsigned char bits, unsigned& result)
{
    r->btItemState |= bits;
    result |= bits;
}

void Clear(directory_result_file_data* r, unsigned char bits) { r->btItemState &= static_cast<unsigned char>(~bits); }

// Every folder row below pStart closes, at any depth, except those a kept state protects.
void CloseFoldersBelow(directory_result_file_data* pStart, bool bKeep)
{
    for (directory_result_file_data* g = pStart->pFirstFolder; g; g = g->pNextItem) {
        if (!(bKeep && SetBefore(g)))
            Clear(g, kRowExpanded);
        CloseFoldersBelow(g, bKeep);
    }
}

// Every file row below pStart is shown, at any depth.
void ShowFilesBelow(directory_result_file_data* pStart)
{
    for (directory_result_file_data* g = pStart->pFirstFolder; g; g = g->pNextItem)
        ShowFilesBelow(g);
    for (directory_result_file_data* x = pStart->pFirstFile; x; x = x->pNextItem)
        x->btItemState |= kRowVisible;
}

// The recursive pass of each folder's subtree, spread over workers: each subtree's rows are written by the one
// worker that took it, and the pass of a subtree reads nothing outside it but its own folder, set already.
// Returns the bits each subtree's pass set, in the folders' order.
std::vector<unsigned> ExpandSubtrees(const std::vector<directory_result_file_data*>& folders,
                                     const vd::stExpandAllFlags& flags)
{
    vd::stExpandAllFlags inner = flags;
    inner.workers = 1;
    std::vector<unsigned> below(folders.size(), 0);
    vd::RunPiecesOnThreads(folders.size(), flags.workers,
                           [&](std::size_t i) { below[i] = vd::ExpandAllRows(folders[i], folders[i], inner); });
    return below;
}

// A worker per this many result rows: starting one then costs little beside its walk.
constexpr std::uint64_t kRowsPerWorker = 16384;
// The walks are bound by reading rows from memory; more workers than this gain nothing.
constexpr unsigned kMaxRowWorkers = 8;
// A level of fewer folders than this is walked on one thread.
constexpr std::size_t kMinSpreadFolders = 8;

} // namespace

namespace vd {

unsigned RowWalkWorkers(std::uint64_t rows)
{
    const std::uint64_t byRows = std::max<std::uint64_t>(1, rows / kRowsPerWorker);
    return static_cast<unsigned>(std::min<std::uint64_t>(byRows, std::min(kMaxRowWorkers, vd::UsableCores())));
}

bool SpreadsItsFolders(const directory_result_file_data* pFolder)
{
    std::size_t n = kMinSpreadFolders;
    for (const directory_result_file_data* f = pFolder->pFirstFolder; f && n > 0; f = f->pNextItem)
        --n;
    return n == 0;
}

unsigned ExpandAllRows(directory_result_file_data* pParent, directory_result_file_data* pItem,
                       const stExpandAllFlags& flags)
{
    if (!pItem)
        return 0;
    const bool keep = flags.bKeepPreviousExpandState;
    const bool parentVisible = !pParent || (pParent->btItemState & kRowVisible);
    const bool parentExpanded = pParent && (pParent->btItemState & kRowExpanded);
    const bool top = !pParent || IsRootPath(pParent);
    unsigned result = 0;
    auto noteSet = [&] {
        if (!keep)
            pItem->btUpdated |= fs::kStateKept;
    };
    // A recursive pass of a wide level sets each folder first and walks their subtrees afterwards, together.
    const bool spread = flags.bRecursive && flags.workers > 1 && SpreadsItsFolders(pItem);
    std::vector<directory_result_file_data*> subtrees;
    for (directory_result_file_data* f = pItem->pFirstFolder; f; f = f->pNextItem) {
        f->pPrevVisibleItem = f->pNextVisibleItem = nullptr;
        // Shown or not.
        if (top) {
            if ((f->btAuxFlags & fs::kSummary) == fs::kSummaryRootPath ||
                (flags.bExpand &&
                 (f->btAuxFlags & (fs::kSummaryDifferent | fs::kSummaryIdentical | fs::kPresentNotCompared))))
                Set(f, flags.bRecursive ? kRowVisible | kRowExpanded : kRowVisible, result);
            else if (flags.bApplyToAllItems)
                Clear(f, kRowVisible);
            else
                Set(f, kRowVisible, result);
        } else if ((f->btAuxFlags & fs::kSummary) == fs::kSummaryTopBit || (parentExpanded && flags.bExpand)) {
            if (parentVisible)
                Set(f, kRowVisible, result);
        } else if (!(keep && SetBefore(f))) {
            Clear(f, kRowVisible);
        }
        noteSet();
        // Open or not.
        if (!SetBefore(f) || !keep) {
            if (top && flags.bExpand) {
                Set(f, flags.bRecursive ? kRowExpanded : kRowVisible, result);
            } else if (top) {
                if (!flags.bApplyToAllItems)
                    Set(f, kRowVisible, result);
                Clear(f, kRowExpanded);
            } else if (parentExpanded && flags.bExpand) {
                Set(f, kRowExpanded, result);
            } else {
                Clear(f, kRowExpanded);
            }
            noteSet();
        }
        if (!flags.bRecursive && !IsRootPath(f)) {
            CloseFoldersBelow(flags.bShortRoot ? pItem : f, keep);
            continue;
        }
        if (spread) {
            subtrees.push_back(f);
            continue;
        }
        const unsigned below = ExpandAllRows(f, f, flags);
        Set(f, static_cast<unsigned char>(below), result);
    }
    if (spread) {
        const std::vector<unsigned> below = ExpandSubtrees(subtrees, flags);
        for (std::size_t i = 0; i < subtrees.size(); ++i)
            Set(subtrees[i], static_cast<unsigned char>(below[i]), result);
    }
    for (directory_result_file_data* x = pItem->pFirstFile; x; x = x->pNextItem) {
        x->pPrevVisibleItem = x->pNextVisibleItem = nullptr;
        if (top && !flags.bExpand) {
            Clear(x, kRowVisible | kRowExpanded);
            if (!flags.bApplyToAllItems && parentVisible)
                Set(x, kRowVisible, result);
        } else if (top && flags.bRecursive) {
            Set(x, parentVisible ? kRowVisible | kRowExpanded : kRowExpanded, result);
        } else if (top) {
            if (parentVisible)
                Set(x, kRowVisible, result);
        } else if (!parentExpanded) {
            Clear(x, kRowVisible | kRowExpanded);
        } else if (flags.bExpand && parentVisible) {
            Set(x, kRowVisible | kRowExpanded, result);
        } else {
            Clear(x, kRowVisible);
            Set(x, kRowExpanded, result);
        }
        noteSet();
    }
    return result;
}

} // namespace vd

void CDirResultNew::ResetExpanded(PVD_FMS_RDATA pStart, bool bExpand)
{
    if (!pStart)
        return;
    const CDirResultNewList::ShownWrites shownWrites(*m_pDirDataList);
    if (bExpand)
        pStart->btItemState |= fs::kRowExpanded;
    CloseFoldersBelow(pStart, false);
    ShowFilesBelow(pStart);
}
