// The folder compare pass: the sides' scan trees walked level by level, names paired, filtered, turned into
// rows of the result list and compared; scan nodes released as they are consumed.
#include <cstdlib>
#include <cwchar>

#include "folders/FilePairVerdicts.h"
#include "folders/FolderResult.h"
#include "folders/FolderRowSides.h"
#include "folders/FolderScan.h"
#include "folders/FolderSession.h"
#include "folders/FolderState.h"
#include "folders/NameFilters.h"
#include "foundation/compare/PaneNumbers.h"

namespace fs = vd::folderstatus;
using namespace vd::folderrow;

namespace {

// The result is a fresh copy that the caller owns and releases with std::free. A null a or b
// counts as empty, but c must not be null: "src/", "lib" and "/" give "src/lib/".
wchar_t* Join(const wchar_t* a, const wchar_t* b, const wchar_t* c = L"")
{
    const wxString s = wxString(a ? a : L"") + (b ? b : L"") + c;
    return DupWideText(s.wc_str());
}

// The level's current node of each side, and which sides the pairing takes.
struct Step {
    // node is each side's next unread entry, null once its list has run out; a side not taken
    // keeps its node for the next step. With bits at 0 no row is made.
    PVD_FMS_DATA node[3] = {nullptr, nullptr, nullptr};
    bool taken[3] = {false, false, false};
    std::uint32_t bits = 0;
};

} // namespace

// Each call fills one folder level: files first, then folders, and in a recursive pass each
// folder's own level before its next sibling. The scan lists are merged like sorted lists and
// emptied on the way, so they cannot be read again afterwards. Returns 1 when the level was
// finished, 0 when it was stopped or could not be set up; a 0 from below stops the levels above as
// well. Rows placed before a stop stay in the list.
int CDirResultNew::CompareFolders(const FolderPassLevel& r, PVD_FMS_RDATA& pLastInsertedItem, int& bContainsHidden)
{
    if (!m_pParentSession)
        return 0;
    CDirResultNewList& list = *m_pDirDataList;
    // Rows are marked with the sides they refill only for an end that reads the marks back; otherwise the end
    // would walk every row to clear what nobody reads. Marking is back on once the whole pass has returned.
    struct RefillMarks {
        // Null unless this is the first call, so nested levels leave the marking alone. A
        // destructor switches it back because the function returns from many places.
        CDirResultNewList* list;
        ~RefillMarks()
        {
            if (list)
                list->MarkRefills(true);
        }
    } refillMarks{r.firstCall ? &list : nullptr};
    if (r.firstCall)
        list.MarkRefills(!EndReadsNoRefills());
    const PVD_FMS_DATA* roots = r.roots;
    const bool* loaded = r.exists;
    // The sides are listed while the pass goes: it waits for this level on every side.
    for (int k = 0; k < 3; ++k)
        if (loaded[k] && !WaitListed(roots[k]))
            return 0;
    // A folder's row took its node's trouble when the level above was listed, which may be before the folder's own
    // listing found it unreadable or its entries unknown: once listed, the row takes what the listing found, or
    // what lies below would look alone on the other side.
    if (r.parentRow && (!r.firstCall || r.nested))
        for (int side = 1; side <= 3; ++side)
            if (const PVD_FMS_DATA folder = loaded[vd::ZeroBasedOf(side)] ? roots[vd::ZeroBasedOf(side)] : nullptr;
                folder && folder->FileData.btScanError)
                Error(r.parentRow, side) = folder->FileData.btScanError;
    // The row whose children this call fills. A first call exchanges it below for the compared
    // folders' own row, unless it is nested under a given parent row.
    PVD_FMS_RDATA level = r.parentRow;
    if (r.firstCall) {
        const wxString ignore = korta_util::LowerForFilters(m_pParentSession->View().GetDirCompIgnoreFilter());
        m_sDirCompIgnoreFilter = ignore;
        m_nDirCompIgnoreLength = static_cast<int>(ignore.length());
        m_iUseFullIgnorePath = korta_util::FirstPathCharPosition(ignore);
        if (!(r.nested && r.parentRow)) {
            PVD_FMS_RDATA row = nullptr;
            bool added = true;
            if (!korta_util::InitDirFileData(row, added, true))
                return 0;
            const wchar_t* const* paths = r.paths;
            const wchar_t* const* names = r.rootNames;
            const wchar_t* const* rels = r.rootRelPaths;
            for (int side = 1; side <= 3; ++side) {
                if (!loaded[vd::ZeroBasedOf(side)])
                    continue;
                if (const PVD_FMS_DATA root = roots[vd::ZeroBasedOf(side)]) {
                    Time(row, side) = root->FileData.ftLastWriteTime;
                    Error(row, side) = root->FileData.btScanError;
                }
                if (!RelPath(row))
                    RelPathSlot(row) = r.createNewRoot ? DupWideText(L"")
                                                       : Join(rels[vd::ZeroBasedOf(side)],
                                                              names[vd::ZeroBasedOf(side)], L"/");
                NameSlot(row, side) = DupWideText(names[vd::ZeroBasedOf(side)] ? names[vd::ZeroBasedOf(side)] : L"");
            }
            for (int side = 1; side <= 3; ++side) {
                if (!Name(row, side))
                    NameSlot(row, side) = DupWideText(L"");
                if (paths[vd::ZeroBasedOf(side)] && *paths[vd::ZeroBasedOf(side)])
                    DirSlot(row, side) = DupWideText(paths[vd::ZeroBasedOf(side)]);
            }
            // Under a parent row (the folders leading to the compared ones) the path goes on from the parent's.
            if (r.parentRow)
                for (int side = 3; side >= 1; --side)
                    if (Name(row, side) && *Name(row, side)) {
                        // The slot owns its text, so the old path is freed first. The highest side
                        // with a name supplies the new one: parent "a/" and name "b" give "a/b/".
                        std::free(RelPathSlot(row));
                        RelPathSlot(row) = Join(RelPath(r.parentRow), Name(row, side), L"/");
                        break;
                    }
            if (!RelPath(row))
                RelPathSlot(row) = DupWideText(L"");
            for (int side = 1; side <= 3; ++side)
                if (loaded[vd::ZeroBasedOf(side)]) {
                    // Bits 0 to 2 say on which sides the row exists: sides 1 and 3 give 0x5.
                    row->dwStatus |= std::uint64_t(1) << vd::ZeroBasedOf(side);
                    row->btInsertUpdated |= static_cast<unsigned char>(vd::PaneBitOf(side));
                }
            PVD_FMS_RDATA parent = r.parentRow;
            PVD_FMS_RDATA lastAdded = nullptr;
            bool folderAdded = false;
            // parent goes in as the place to insert and is read afterwards as the row that now
            // stands in the list, either this one or one already there. When nothing was inserted,
            // the new row is still owned here and is freed.
            const int inserted = list.InsertFolderItem(parent, lastAdded, row, pLastInsertedItem, folderAdded,
                                                       m_nAddedFoldersCount, r.createNewRoot, 1);
            if (!inserted)
                korta_util::FreeDirFileData(row);
            if (!parent)
                return 0;
            parent->btAuxFlags |= fs::kSummaryRootPath;
            if (r.auxFlags & 1)
                parent->btUpdated &= static_cast<unsigned char>(~fs::kStateKept);
            level = parent;
            if (inserted) {
                ++m_nResultItemsCount;
                ++m_nAddedFoldersCount;
                ++m_nAddedHere;
            }
        }
        if (!level)
            return 0;
        level->btInsertUpdated |= fs::kBeingCompared;
    }
    if (!level)
        return 0;
    bool levelHidden = false;
    bool placed = false;
    PVD_FMS_RDATA pending = nullptr;
    bool pendingAdded = true;
    // A row made but not placed holds the names it took from the scan nodes: freed however the pass ends, a
    // throw from a file compare included.
    struct PendingRow {
        PVD_FMS_RDATA& row;
        bool& added;
        ~PendingRow()
        {
            if (!added)
                korta_util::FreeDirFileData(row);
        }
    } const pendingRow{pending, pendingAdded};
    auto firstTaken = [](const Step& s) {
        for (int k = 0; k < 3; ++k)
            if (s.taken[k] && s.node[k])
                return k;
        return -1;
    };
    auto pair = [&](Step& s) {
        unsigned char present = 0;
        for (int k = 0; k < 3; ++k)
            if (s.node[k])
                present |= static_cast<unsigned char>(1u << k);
        // A merge step: a side whose name comes later gets its wait bit and is not taken. With "a"
        // on side 1 and "b" on side 2, this step takes only "a", and "b" stays for the next one.
        // This relies on each side's list being in the order CompareNames uses; otherwise equal
        // names would miss each other and become separate rows.
        s.bits = CompareNames(s.node[0] ? s.node[0]->FileData.ptszFileName : nullptr,
                              s.node[1] ? s.node[1]->FileData.ptszFileName : nullptr,
                              s.node[2] ? s.node[2]->FileData.ptszFileName : nullptr, present);
        for (int k = 0; k < 3; ++k) {
            s.taken[k] = s.node[k] && !(s.bits & (kNameWait1 << k));
            // Counted per side, so a pair adds 2. Relaxed order is enough for a plain counter that
            // publishes no other data.
            if (s.taken[k] && loaded[k])
                m_nProgress.fetch_add(1, std::memory_order_relaxed);
        }
    };
    auto excluded = [&](const Step& s, bool folder) {
        if (!m_bShouldSearchForIgnored)
            return false;
        // Below 1 the filter is matched against bare names, and the first taken side stands for
        // the whole row.
        if (m_iUseFullIgnorePath < 1) {
            const int k = firstTaken(s);
            return k >= 0 && IsIgnored(s.node[k]->FileData.ptszFileName, folder, wxString());
        }
        // Full paths differ from side to side, so the taken sides are tried in turn and one match
        // leaves the whole row out.
        for (int k = 0; k < 3; ++k) {
            if (!s.taken[k] || !s.node[k])
                continue;
            wxString full;
            if (folder && Dir(level, k + 1))
                full = wxString(Dir(level, k + 1)) + s.node[k]->FileData.ptszFileName;
            else if (s.node[k]->ptszPath)
                full = s.node[k]->ptszPath;
            // A folder's path may end with "/": "/x/b/" is matched as "/x/b". A lone "/" is kept.
            while (full.size() > 1 && full.EndsWith("/"))
                full.RemoveLast();
            if (IsIgnored(s.node[k]->FileData.ptszFileName, folder, full))
                return true;
        }
        return false;
    };
    // A stop leaves the loops through this flag instead of a return, so that EndFolder still runs
    // and a folder cut short below still has its scan nodes released.
    bool stopped = false;
    // Files. While the level's list was empty at the start and every row went behind the last one, the rows
    // are in name order and the next one is placed behind the tail without a walk of the list.
    PVD_FMS_RDATA appendTail = nullptr;
    bool appendOnly = level->pFirstFile == nullptr;
    Step s;
    for (int k = 0; k < 3; ++k)
        s.node[k] = loaded[k] && roots[k] ? roots[k]->pFirstFile : nullptr;
    // Reading ahead serves sides 1 and 2 only, and is told of the folder before the loop takes its
    // file lists apart.
    if (m_pReadAhead && loaded[0] && loaded[1])
        m_pReadAhead->BeginFolder(roots[0], roots[1], m_bRecursive != 0);
    while (s.node[0] || s.node[1] || s.node[2]) {
        if (Stopped()) {
            stopped = true;
            break;
        }
        pair(s);
        // With an excluded name or bits at 0 no row is made, but the taken nodes are still
        // released below, so the loop moves on.
        if (!excluded(s, false) && s.bits) {
            if (!korta_util::InitDirFileData(pending, pendingAdded, false)) {
                stopped = true;
                break;
            }
            FillDirFileItemWithData(s.taken[0], s.taken[1], s.taken[2], s.node[0], s.node[1], s.node[2], pending);
            PVD_FMS_RDATA lastFile = nullptr;
            const int inserted = list.InsertFileItem(level->pFirstFile, pending, level, lastFile, pendingAdded, 1,
                                                     pLastInsertedItem, r.crcMode, m_bFMSNoCompareOnLoad, nullptr,
                                                     appendOnly ? appendTail : nullptr);
            // Once a row merges or lands before another, the flag stays off for the rest of the
            // level and no tail is passed any more.
            appendOnly = appendOnly && inserted && lastFile && !lastFile->pNextItem;
            appendTail = appendOnly ? lastFile : nullptr;
            if (inserted) {
                ++m_nResultItemsCount;
                ++m_nAddedHere;
            }
            placed = true;
        }
        for (int k = 0; k < 3; ++k) {
            if (!s.taken[k] || !s.node[k])
                continue;
            PVD_FMS_DATA next = s.node[k]->pNextItem;
            // The head moves on before the node is freed, so the root does not point at released
            // memory if the pass ends here.
            roots[k]->pFirstFile = next;
            korta_util::FreeScanDirFileData(s.node[k]);
            s.node[k] = next;
        }
    }
    // Ended before the folders, since each recursion begins its own level on the same read-ahead;
    // a stopped file loop comes through here too.
    if (m_pReadAhead)
        m_pReadAhead->EndFolder();
    // Folders.
    for (int k = 0; k < 3; ++k)
        s.node[k] = loaded[k] && roots[k] ? roots[k]->pFirstFolder : nullptr;
    while (!stopped && (s.node[0] || s.node[1] || s.node[2])) {
        if (Stopped()) {
            stopped = true;
            break;
        }
        pair(s);
        if (!excluded(s, true) && s.bits) {
            if (!korta_util::InitDirFileData(pending, pendingAdded, true)) {
                stopped = true;
                break;
            }
            FillDirFileItemWithData(s.taken[0], s.taken[1], s.taken[2], s.node[0], s.node[1], s.node[2], pending);
            PVD_FMS_RDATA row = pending;
            row->btAutodetect = 4;
            const wchar_t* name = nullptr;
            for (int side = 3; side >= 1 && !name; --side)
                if (s.taken[vd::ZeroBasedOf(side)] && Name(row, side))
                    name = Name(row, side);
            RelPathSlot(row) = name ? Join(RelPath(level), name, L"/") : DupWideText(RelPath(level));
            // An archive side's compared path names the archive file, without the "/" a folder's path ends with.
            for (int side = 1; side <= 3; ++side)
                if (loaded[vd::ZeroBasedOf(side)] && Name(row, side) && Dir(level, side)) {
                    const wxString dir = Dir(level, side);
                    // Both "/x/a.zip" and "/x/a.zip/" with the name "sub" give "/x/a.zip/sub/".
                    // The path has to be in place before the recursion, which builds the paths of
                    // the folders below from it.
                    DirSlot(row, side) = Join(dir.empty() || dir.EndsWith("/") ? dir.wc_str() : (dir + "/").wc_str(),
                                              Name(row, side), L"/");
                }
            row->btItemState &= static_cast<unsigned char>(~fs::kRowExpanded);
            row->dwStatus &= 0x7;
            row->btInsertUpdated = static_cast<unsigned char>(row->dwStatus & fs::kSidesReceived);
            PVD_FMS_RDATA parent = level;
            PVD_FMS_RDATA lastAdded = nullptr;
            bool folderAdded = false;
            const int inserted = list.InsertFolderItem(parent, lastAdded, row, pLastInsertedItem, folderAdded,
                                                       m_nAddedFoldersCount, 0, 0);
            if (inserted) {
                // The list owns the row from here on, so the guard must not free it.
                pendingAdded = true;
                ++m_nResultItemsCount;
                ++m_nAddedFoldersCount;
                ++m_nAddedHere;
            }
            PVD_FMS_RDATA held = parent; // the inserted row, or the twin it merged into
            if (r.auxFlags & 1)
                held->btUpdated &= static_cast<unsigned char>(~fs::kStateKept);
            placed = true;
            if (m_bRecursive) {
                held->btInsertUpdated |= fs::kBeingCompared;
                PVD_FMS_DATA below[3] = {nullptr, nullptr, nullptr};
                int sub[3] = {0, 0, 0};
                for (int k = 0; k < 3; ++k) {
                    below[k] = s.taken[k] ? s.node[k] : nullptr;
                    sub[k] = s.taken[k] && Exists(held, k + 1) ? 1 : 0;
                }
                int hidden = 0;
                FolderPassLevel inner;
                inner.parentRow = held;
                inner.nested = r.nested;
                inner.crcMode = r.crcMode;
                inner.auxFlags = r.auxFlags;
                for (int k = 0; k < 3; ++k) {
                    inner.roots[k] = below[k];
                    inner.exists[k] = sub[k] != 0;
                }
                const int done = CompareFolders(inner, pLastInsertedItem, hidden);
                held->btInsertUpdated &= static_cast<unsigned char>(~fs::kBeingCompared);
                levelHidden |= hidden != 0;
                if (!done) {
                    stopped = true;
                } else {
                    if (held->btAuxFlags & fs::kRootRow)
                        held->btAuxFlags |= fs::kFileUnderFolder;
                    // Each level hands the flag one step up after its subfolder's call returns, so
                    // it climbs to the top along with the returning calls.
                    if ((held->btAuxFlags & fs::kFileUnderFolder) && held->pParent)
                        held->pParent->btAuxFlags |= fs::kFileUnderFolder;
                    // In sync mode a folder without the flag is taken out again. A level that
                    // placed no row sets the flag on its folder at its end, so an empty folder
                    // stays; a twin that was merged into was there before and stays too.
                    if (m_pParentSession->GetSyncMode() && !(held->btAuxFlags & fs::kFileUnderFolder) &&
                        held->pParent && inserted) {
                        PVD_FMS_RDATA prev = nullptr;
                        // The list is singly linked, so the predecessor is found from the head;
                        // none means held is the head itself.
                        for (PVD_FMS_RDATA f = level->pFirstFolder; f && f != held; f = f->pNextItem)
                            prev = f;
                        (prev ? prev->pNextItem : level->pFirstFolder) = held->pNextItem;
                        // Cut from its siblings first, so the cleaning below reaches only this
                        // folder. The three counts then go back by the one each gained at its
                        // insertion.
                        held->pNextItem = nullptr;
                        if (pLastInsertedItem == held)
                            pLastInsertedItem = level;
                        list.CleanFolderList(held, true);
                        --m_nResultItemsCount;
                        --m_nAddedFoldersCount;
                        --m_nAddedHere;
                    }
                }
            }
        }
        for (int k = 0; k < 3; ++k) {
            if (!s.taken[k] || !s.node[k])
                continue;
            PVD_FMS_DATA next = s.node[k]->pNextItem;
            roots[k]->pFirstFolder = next;
            // Released only now because the recursion read its lists through this node. Unlinking
            // it first keeps the following siblings, still to be walked, out of the release.
            s.node[k]->pNextItem = nullptr;
            ClearRoot(s.node[k]);
            s.node[k] = next;
        }
        if (stopped)
            break;
    }
    if (stopped) {
        if (levelHidden)
            level->dwStatus |= fs::kHoldsHidden;
        return 0;
    }
    // Children first: the counter table is filled from them, then the level's own bits follow from it.
    if (!placed && r.parentRow)
        r.parentRow->btAuxFlags |= fs::kFileUnderFolder;
    list.CompareFoldersInList(level, false, true, false, false);
    if (levelHidden)
        level->dwStatus |= fs::kHoldsHidden;
    else
        level->dwStatus &= ~fs::kHoldsHidden;
    bContainsHidden |= levelHidden ? 1 : 0;
    // A stop may arrive during the last step, after the loops' own checks; the first call looks
    // once more so that a pass cut short there does not report 1.
    if (r.firstCall && Stopped())
        return 0;
    return 1;
}
