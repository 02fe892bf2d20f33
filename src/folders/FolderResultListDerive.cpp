// Folder states derived from their children, and the update pass that strips sides gone from disk.
#include <wx/filefn.h>

#include "folders/FolderResultList.h"
#include "folders/FolderRowSides.h"
#include "folders/FolderSession.h"
#include "folders/FolderState.h"
#include "foundation/compare/PaneNumbers.h"

namespace fs = vd::folderstatus;
using namespace vd::folderrow;

// Rebuilds the row's counters, sizes and status from its direct children, returning the new
// status. A missing session or row, a stopped session or a busy row returns 0 and leaves the row's
// old values standing. bDescend lets child folders be derived first: all the way down with
// bRecursive, otherwise one level for expanded ones.
std::uint64_t CDirResultNewList::DeriveFolder(directory_result_file_data* pParent, bool bRecursive, bool bDescend,
                                              bool bForceToUpdateItem)
{
    if (!m_pParentSession || !pParent || m_pParentSession->IsStopped() || (pParent->btAuxFlags & fs::kRowBusy))
        return 0;
    directory_result_file_data* r = pParent;
    // Counters and sizes are accumulated below, so both start from zero; without this a second
    // derive would add to the first one's totals.
    if (NumFilesSlot(r))
        std::fill(NumFilesSlot(r), NumFilesSlot(r) + fs::kNumFilesCount, 0);
    r->file1_filesize = r->file2_filesize = r->file3_filesize = 0;
    // The next line keeps just the three side bits, so the hidden bit is carried over separately
    // and put back into the final status.
    const std::uint64_t hidden = r->dwStatus & fs::kHoldsHidden;
    r->dwStatus &= 0x7;
    // One bit per loaded side, bit 0 for side 1: with sides 1 and 3 loaded this is 5.
    std::uint64_t loaded = 0;
    for (int side = 1; side <= 3; ++side)
        if (IsLoaded(side))
            loaded |= std::uint64_t(1) << vd::ZeroBasedOf(side);
    const bool rootPath = r->btAuxFlags & fs::kRootRow;
    const bool recursiveSetting = m_pParentSession->View().GetRecursy();
    // A reference to the row's own slot, so an array allocated here stays with the row.
    int*& counters = NumFilesSlot(r);
    if (!counters)
        counters = new int[fs::kNumFilesCount]();
    auto addSizes = [&](const directory_result_file_data* c) {
        for (int side = 1; side <= 3; ++side)
            Size(r, side) += Size(c, side);
    };
    for (directory_result_file_data* f = r->pFirstFolder; f; f = f->pNextItem) {
        // Deriving the child cuts its status down to the side bits, which would lose the mark; it
        // is saved here and restored at the end of the step.
        const std::uint64_t mark = f->dwStatus & fs::kMarked;
        if (bDescend && bRecursive) {
            DeriveFolder(f, true, true, bForceToUpdateItem);
        } else if (bDescend && (f->btItemState & fs::kRowExpanded)) {
            DeriveFolder(f, false, false, bForceToUpdateItem);
        } else {
            // The child is not derived here: its existing counters are folded into its status, and
            // the OR can add bits but clears none.
            f->dwStatus |= korta_util::CreateFolderStatus(&NumFilesSlot(f), f->dwStatus,
                                                          !f->pFirstFile && !f->pFirstFolder,
                                                          m_pParentSession->GetSyncMode());
            Refresh(f);
        }
        // What lies inside the child goes in for a root row too; the child itself and its sizes
        // are counted for other rows alone.
        if (NumFiles(f))
            korta_util::CopyNumFiles(NumFiles(f), counters);
        if (!rootPath) {
            korta_util::CreateNumFiles(0, f->dwStatus, counters, loaded, recursiveSetting);
            // A folder row with any scan trouble (unreadable, vanished, a looping link, a name that is not
            // UTF-8) was not gone into: what it holds was not compared.
            if (recursiveSetting && (Error(f, 1) || Error(f, 2) || Error(f, 3)))
                korta_util::CountUnreadFolder(f->dwStatus, counters, loaded);
            addSizes(f);
        }
        f->dwStatus = (f->dwStatus & ~fs::kMarked) | mark;
    }
    for (directory_result_file_data* f = r->pFirstFile; f; f = f->pNextItem) {
        const std::uint64_t mark = f->dwStatus & fs::kMarked;
        // The mark is taken off while the row is counted and put back after; the folder bit and
        // bit 31 stay cleared.
        f->dwStatus &= ~(fs::kFolder | fs::kMarked | (std::uint64_t(1) << 31));
        if (!rootPath) {
            korta_util::CreateNumFiles(1, f->dwStatus, counters, loaded, recursiveSetting);
            addSizes(f);
        }
        f->dwStatus |= mark;
        if (bForceToUpdateItem)
            Refresh(f);
    }
    std::uint64_t base = r->dwStatus & 0x7;
    // A root row's base status comes from the loaded sides, not from its own bits: sides 1 and 2
    // loaded give 3, and side 3 adds 4 in a three-way session alone.
    if (rootPath) {
        base = (IsLoaded(1) ? 1 : 0) | (IsLoaded(2) ? 2 : 0) | (IsLoaded(3) && m_pParentSession->IsThreeWay() ? 4 : 0);
    }
    const std::uint64_t status = korta_util::CreateFolderStatus(&counters, base, !r->pFirstFile && !r->pFirstFolder,
                                                                m_pParentSession->GetSyncMode()) |
                                 (r->dwStatus & 0x7) | hidden;
    r->dwStatus = status;
    Refresh(r);
    return status;
}

std::uint64_t CDirResultNewList::CompareFoldersInList(directory_result_file_data* pParent, bool bRecursive,
                                                      bool /*bJustCompare*/, bool /*bFillData*/,
                                                      bool bForceToUpdateItem)
{
    // Even without bRecursive this descends, so expanded child folders are derived again from
    // their own children before the row is.
    return DeriveFolder(pParent, bRecursive, true, bForceToUpdateItem);
}

std::uint64_t CDirResultNewList::UpdateParentsInList(directory_result_file_data* pParent, bool bRecursive,
                                                     bool /*bJustCompare*/, bool /*bFillData*/,
                                                     bool bForceToUpdateItem)
{
    // The row comes first and then its ancestors from the nearest up, since each parent reads the
    // status and counters its child has just been given. The returned status is that of pParent,
    // not of the topmost row.
    std::uint64_t status = DeriveFolder(pParent, false, false, bForceToUpdateItem);
    if (bRecursive)
        for (directory_result_file_data* up = pParent ? pParent->pParent : nullptr; up; up = up->pParent)
            DeriveFolder(up, false, false, bForceToUpdateItem);
    return status;
}

void CDirResultNewList::ClearUpdated(directory_result_file_data* pParent)
{
    if (!pParent || !m_bRefillsOnRows.load(std::memory_order_relaxed))
        return;
    // Only a walk of the whole tree leaves no row with refilled sides.
    if (pParent == m_pDirDataList && !pParent->pNextItem)
        m_bRefillsOnRows.store(false, std::memory_order_relaxed);
    ClearRefilledBelow(pParent);
}

void CDirResultNewList::ClearRefilledBelow(directory_result_file_data* pParent)
{
    // pParent must not be null here. Its own siblings are not visited, just what hangs below it.
    pParent->btInsertUpdated &= static_cast<unsigned char>(~fs::kSidesRefilled);
    for (directory_result_file_data* f = pParent->pFirstFolder; f; f = f->pNextItem)
        ClearRefilledBelow(f);
    for (directory_result_file_data* f = pParent->pFirstFile; f; f = f->pNextItem)
        f->btInsertUpdated &= static_cast<unsigned char>(~fs::kSidesRefilled);
}

bool CDirResultNewList::IsFileExist(const wchar_t* tcszPath) { return tcszPath && wxFileExists(tcszPath); }

bool CDirResultNewList::IsDirExist(const wchar_t* tcszPath)
{
    if (!tcszPath || !*tcszPath)
        return false;
    wxString path(tcszPath);
    if (wxDirExists(path.EndsWith("/") ? path : path + "/"))
        return true;
    // The second try is without trailing slashes; a lone "/" is left as it is, so the path never
    // becomes empty.
    while (path.size() > 1 && path.EndsWith("/"))
        path.RemoveLast();
    return wxDirExists(path);
}

// Returns 1 when the folder has no side left and the caller has to take the row out, 0 when it
// stays. bGetResultOnly checks refilled sides on disk as well and refreshes the rows that change.
int CDirResultNewList::UpdateResultList(directory_result_file_data* pParent, bool bFirstCall, bool bRemoveThird,
                                        bool bShouldSearchForIgnored, bool bGetResultOnly, bool /*bFTP1*/,
                                        bool /*bFTP2*/, bool /*bFTP3*/)
{
    const ShownWrites shownWrites(*this);
    if (!pParent || !m_pParentSession)
        return 0;
    directory_result_file_data* P = pParent;
    bool changed = false;
    bool sideExists[3];
    // An archive's members are no paths on disk: what its listing gave stays until it is listed again.
    const unsigned char archiveSides = m_pParentSession->ArchiveSides();
    const auto onDisk = [archiveSides](int side) { return !(archiveSides & vd::PaneBitOf(side)); };
    for (int side = 1; side <= 3; ++side) {
        // Refilled sides sit in bits 3 to 5 of btInsertUpdated, so side 1 is tested with 8 and
        // side 3 with 32. Such a side skips the disk check unless bGetResultOnly is set.
        const bool refilled = P->btInsertUpdated & (1u << (2 + side));
        bool exists = Exists(P, side);
        if (!(refilled && !bGetResultOnly) && exists) {
            if (!Dir(P, side) || !*Dir(P, side) || !IsLoaded(side) || (P->btAuxFlags & fs::kSyncIdentical))
                exists = false;
            else
                exists = !onDisk(side) || IsDirExist(Dir(P, side));
        }
        if (bRemoveThird && side == 3)
            exists = false;
        sideExists[vd::ZeroBasedOf(side)] = exists;
        if (!exists && Exists(P, side)) {
            RemoveFilesFromList(static_cast<unsigned char>(side), P->pFirstFile);
            P->dwStatus &= ~(std::uint64_t(1) << vd::ZeroBasedOf(side));
            P->btInsertUpdated &= static_cast<unsigned char>(~vd::PaneBitOf(side));
            changed = true;
        }
    }
    // No side is left, so the children are not walked: the whole row is the caller's to remove.
    if (!(P->dwStatus & 0x7))
        return 1;
    if (changed && bGetResultOnly)
        Refresh(P);
    // Cleared only now, because the side loop above still had to read these bits.
    P->btInsertUpdated &= static_cast<unsigned char>(~fs::kSidesRefilled);
    directory_result_file_data* prev = nullptr;
    for (directory_result_file_data* f = P->pFirstFolder; f;) {
        if (!UpdateResultList(f, false, bRemoveThird, bShouldSearchForIgnored, bGetResultOnly, false, false, false)) {
            prev = f;
            f = f->pNextItem;
            continue;
        }
        // Both the head test and the next pointer are taken before the removal, which receives f
        // by reference and may leave it unusable.
        const bool first = f == P->pFirstFolder;
        directory_result_file_data* next = f->pNextItem;
        // A failed removal ends the pass for this folder, with its remaining folders and all its
        // file rows unchecked.
        if (RemoveFolderFromList(f, prev))
            return 0;
        if (first)
            P->pFirstFolder = next;
        f = next;
    }
    directory_result_file_data* prevFile = nullptr;
    for (directory_result_file_data* f = P->pFirstFile; f;) {
        directory_result_file_data* next = f->pNextItem;
        // A row without a name on any side has no file to look for and is kept untouched.
        if (!(f->ptsFileName1 && *f->ptsFileName1) && !(f->ptsFileName2 && *f->ptsFileName2) &&
            !(f->ptsFileName3 && *f->ptsFileName3)) {
            prevFile = f;
            f = next;
            continue;
        }
        bool lost = false;
        for (int side = 1; side <= 3; ++side) {
            if (!Exists(f, side) || !Dir(P, side) || ((f->btInsertUpdated & (1u << (2 + side))) && !bGetResultOnly))
                continue;
            const wxString path = SideFilePath(P, f, side);
            // A side stays only if it is loaded, its folder still exists and its file is found;
            // for an archive's side the disk is not asked.
            const bool keep = IsLoaded(side) && sideExists[vd::ZeroBasedOf(side)] &&
                              !(f->btAuxFlags & fs::kSyncIdentical) && (!onDisk(side) || IsFileExist(path.wc_str())) &&
                              !(bRemoveThird && side == 3);
            if (keep)
                continue;
            Size(f, side) = 0;
            Time(f, side) = wxDateTime();
            SetDateOnly(f, side, false);
            SetLinkItself(f, side, false);
            // Gathers the lost side's bit from each group of three, plus bits 30 and 31. For side
            // 2 these are bits 1, 4, 7, 10, 13, 16, 19, 22 and 28; bits 24 to 26 are spared.
            std::uint64_t mask = std::uint64_t(3) << 30;
            for (int group = 0; group < 30; group += 3)
                if (group != 24) // folder, file-row and hidden bits are not per side
                    mask |= std::uint64_t(1) << (group + vd::ZeroBasedOf(side));
            f->dwStatus &= ~mask;
            lost = true;
        }
        if ((f->dwStatus & 0x7) && !(f->btAuxFlags & fs::kSyncIdentical)) {
            // The folders above are derived again from P upwards while f is still linked, so each
            // one reads an up-to-date child. Without bGetResultOnly neither the row nor its
            // folders are brought up to date here.
            if (lost && bGetResultOnly) {
                Refresh(f);
                for (directory_result_file_data* up = P; up; up = up->pParent)
                    CompareFoldersInList(up, false, false, false, false);
            }
            f->btInsertUpdated &= static_cast<unsigned char>(~fs::kSidesRefilled);
            prevFile = f;
        } else {
            // The row leaves the visible chain and then its folder's list before it is freed, so
            // neither keeps a dangling pointer. prevFile does not move, as it now precedes next.
            korta_util::UnlinkVisible(f);
            (prevFile ? prevFile->pNextItem : P->pFirstFile) = next;
            korta_util::FreeDirFileData(f);
        }
        f = next;
    }
    (void)bFirstCall;
    return 0;
}
