// The expand-all pass over the result rows and the reset of a folder's rows to one open level.
#include "folders/FolderExpansion.h"

#include "folders/FolderResult.h"

namespace {

namespace fs = vd::folderstatus;
using vd::kRowExpanded;
using vd::kRowVisible;

// The rows that lead from the file-system root to the compared folders: a pass goes through them as if they
// were not there.
bool IsRootPath(const directory_result_file_data* r)
{
    return (r->btAuxFlags & 0x07) == 0x07 || (r->btAuxFlags & fs::kRootRow);
}

// The user opened or closed the row, or an earlier pass set it.
bool SetBefore(const directory_result_file_data* r) { return (r->btUpdated & 0x08) != 0; }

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

} // namespace

namespace vd {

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
            pItem->btUpdated |= 0x08;
    };
    for (directory_result_file_data* f = pItem->pFirstFolder; f; f = f->pNextItem) {
        f->pPrevVisibleItem = f->pNextVisibleItem = nullptr;
        // Shown or not.
        if (top) {
            if ((f->btAuxFlags & 0x07) == 0x07 || (flags.bExpand && (f->btAuxFlags & 0x0B)))
                Set(f, flags.bRecursive ? kRowVisible | kRowExpanded : kRowVisible, result);
            else if (flags.bApplyToAllItems)
                Clear(f, kRowVisible);
            else
                Set(f, kRowVisible, result);
        } else if ((f->btAuxFlags & 0x07) == 0x04 || (parentExpanded && flags.bExpand)) {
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
        const unsigned below = ExpandAllRows(f, f, flags);
        Set(f, static_cast<unsigned char>(below), result);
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
    if (bExpand)
        pStart->btItemState |= vd::kRowExpanded;
    CloseFoldersBelow(pStart, false);
    ShowFilesBelow(pStart);
}
