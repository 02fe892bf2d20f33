// The folder result list: row insertion and merging, the root cache, releasing rows and swapping sides.
#include "folders/FolderResultList.h"

#include <chrono>
#include <cstdlib>
#include <cwchar>
#include <new>
#include <thread>
#include <utility>

#include "folders/FolderResult.h"
#include "folders/FolderRowResult.h"
#include "folders/FolderRowSides.h"
#include "folders/FolderScan.h"
#include "folders/FolderSession.h"
#include "foundation/compare/PaneNumbers.h"

namespace fs = vd::folderstatus;
using namespace vd::folderrow;

namespace {

// Tells one list's shown stamps from another's, a list made where a freed one was included.
std::uint64_t NextListSerial()
{
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

// A second writer of a busy row waits this long once, then goes on.
constexpr auto kBusyRowWait = std::chrono::milliseconds(1000);

void FreeText(wchar_t*& p)
{
    std::free(p);
    p = nullptr;
}

const wchar_t* FirstName(const directory_result_file_data* r)
{
    for (int side = 1; side <= 3; ++side)
        if (Name(r, side))
            return Name(r, side);
    return nullptr;
}

// The order of two rows in a sibling list: by the first side on which both have a name, else by first names.
// Sets bComparable false when either row has no name at all.
int CompareRowNames(const directory_result_file_data* listed, const directory_result_file_data* fresh,
                    bool& bComparable)
{
    bComparable = true;
    for (int side = 1; side <= 3; ++side)
        if (Name(listed, side) && Name(fresh, side))
            return std::wcscmp(Name(listed, side), Name(fresh, side));
    const wchar_t* a = FirstName(listed);
    const wchar_t* b = FirstName(fresh);
    if (!a || !b) {
        bComparable = false;
        return 0;
    }
    return std::wcscmp(a, b);
}

bool SamePath(const wchar_t* listed, const wchar_t* fresh)
{
    if (!listed && !fresh)
        return true;
    if (!listed)
        return fresh && !*fresh;
    return fresh && std::wcscmp(listed, fresh) == 0;
}

bool SamePaths(const directory_result_file_data* a, const directory_result_file_data* b)
{
    return SamePath(Dir(a, 1), Dir(b, 1)) && SamePath(Dir(a, 2), Dir(b, 2)) && SamePath(Dir(a, 3), Dir(b, 3));
}

void LaterTimes(directory_result_file_data* twin, const directory_result_file_data* fresh)
{
    for (int side = 1; side <= 3; ++side)
        if (Millis(Time(fresh, side)) > Millis(Time(twin, side)))
            Time(twin, side) = Time(fresh, side);
}

// Bits of one side in every per-side group of the status.
std::uint64_t SideMask(int side)
{
    std::uint64_t mask = 0;
    for (int group = 0; group < 24; group += 3)
        mask |= std::uint64_t(1) << (group + vd::ZeroBasedOf(side));
    for (int group = 27; group < 30; group += 3)
        mask |= std::uint64_t(1) << (group + vd::ZeroBasedOf(side));
    return mask;
}

// Exchanges bits i and j of v: a side's flags follow the side when two panes trade places.
template <typename T>
void SwapBits(T& v, int i, int j)
{
    const T bi = static_cast<T>((v >> i) & 1u), bj = static_cast<T>((v >> j) & 1u);
    v = static_cast<T>(v & ~((T(1) << i) | (T(1) << j)));
    v = static_cast<T>(v | (bj << i) | (bi << j));
}

} // namespace

unsigned char CDirResultNewList::Refilled(std::uint64_t sides)
{
    if (!m_bMarkRefills.load(std::memory_order_relaxed))
        return 0;
    // Written once, not at every row: the listing workers insert at once and would share its cache line.
    if (!m_bRefillsOnRows.load(std::memory_order_relaxed))
        m_bRefillsOnRows.store(true, std::memory_order_relaxed);
    return static_cast<unsigned char>((sides & fs::kSidesReceived) << fs::kRefilledShift);
}

namespace korta_util {

void UnlinkVisible(directory_result_file_data* pData)
{
    if (!pData)
        return;
    if (pData->pPrevVisibleItem)
        pData->pPrevVisibleItem->pNextVisibleItem = pData->pNextVisibleItem;
    if (pData->pNextVisibleItem)
        pData->pNextVisibleItem->pPrevVisibleItem = pData->pPrevVisibleItem;
    pData->pPrevVisibleItem = pData->pNextVisibleItem = nullptr;
}

} // namespace korta_util

CDirResultNewList::CDirResultNewList(vdFolderSession* pParentSession, CDirResultNew* pBuilder)
    : m_pParentSession(pParentSession), m_pBuilder(pBuilder), m_nListSerial(NextListSerial())
{
    if (m_pParentSession)
        m_bRecursive = m_pParentSession->View().GetRecursy();
}

CDirResultNewList::~CDirResultNewList() { RemoveFolders(); }

bool CDirResultNewList::IsLoaded(int side) const
{
    return m_pParentSession ? m_pParentSession->IsFileNameSet(side) : true;
}

void CDirResultNewList::Refresh(directory_result_file_data* pRow)
{
    if (!pRow || !m_pParentSession)
        return;
    const bool loaded[3] = {IsLoaded(1), IsLoaded(2), IsLoaded(3) && m_pParentSession->IsThreeWay()};
    korta_util::GetDirResultStatusData(pRow, loaded, true);
}

void CDirResultNewList::Fill(directory_result_file_data* pRow, directory_result_file_data*& pLastInsertedItem)
{
    const ShownWrites shownWrites(*this);
    if (!pRow || !m_pParentSession)
        return;
    if (m_pBuilder) {
        m_pBuilder->FillTreeItemWithData(IsFolderRow(pRow), pRow, pLastInsertedItem, 0, 0);
        return;
    }
    if (!(pRow->btUpdated & fs::kStateKept))
        pRow->btItemState |= fs::kRowShownOpen;
    Refresh(pRow);
}

int CDirResultNewList::InsertFolderItem(directory_result_file_data*& pParent, directory_result_file_data*& pLastAddedItem,
                                        directory_result_file_data* pDirDataToAdd,
                                        directory_result_file_data*& pLastInsertedItem, bool& bFolderWasAdded,
                                        std::uint64_t /*nAddedItemsCount*/, int bCreateNewRoot, int bTempRoot)
{
    const ShownWrites shownWrites(*this);
    bFolderWasAdded = false;
    if (!pDirDataToAdd || !m_pParentSession)
        return 0;
    directory_result_file_data* row = pDirDataToAdd;
    row->btItemState |= fs::kOwnsPaths;
    row->dwStatus |= fs::kFolder;
    row->btAutodetect = 4;
    auto mergeInto = [&](directory_result_file_data* twin, bool onlyMissingPaths) {
        for (int side = 1; side <= 3; ++side) {
            if (!(row->btInsertUpdated & vd::PaneBitOf(side)))
                continue;
            if (onlyMissingPaths && Dir(twin, side))
                continue;
            twin->btInsertUpdated |= static_cast<unsigned char>(vd::PaneBitOf(side));
            FreeText(DirSlot(twin, side));
            DirSlot(twin, side) = DupWideText(Dir(row, side));
        }
        if (onlyMissingPaths)
            twin->btInsertUpdated |= Refilled(row->btInsertUpdated);
        twin->dwStatus |= row->dwStatus;
        if (bTempRoot) {
            for (int side = 1; side <= 3; ++side)
                if (!Name(twin, side) && Name(row, side))
                    NameSlot(twin, side) = DupWideText(Name(row, side));
            if (twin->pParent)
                twin->pParent->btAuxFlags |= fs::kRootRow;
        }
        LaterTimes(twin, row);
        row->btInsertUpdated = static_cast<unsigned char>(
            (row->btInsertUpdated & (fs::kSidesReceived | fs::kSidesRefilled)) | Refilled(row->btInsertUpdated));
        pParent = twin;
        Refresh(twin);
    };
    if (pParent) {
        directory_result_file_data* after = nullptr;
        for (directory_result_file_data* listed = pParent->pFirstFolder; listed; listed = listed->pNextItem) {
            bool twin = false;
            if ((listed->btAuxFlags & fs::kSummary) == fs::kSummaryRootPath) {
                twin = SamePaths(listed, row);
            } else {
                bool comparable = false;
                const int cmp = CompareRowNames(listed, row, comparable);
                if (!comparable)
                    break;
                twin = cmp == 0;
                if (cmp < 0)
                    after = listed;
            }
            if (twin) {
                mergeInto(listed, false);
                return 0;
            }
        }
        for (int side = 1; side <= 3; ++side)
            if (Dir(row, side))
                row->btInsertUpdated |= static_cast<unsigned char>(vd::PaneBitOf(side));
        row->btInsertUpdated |= Refilled(row->btInsertUpdated);
        if (after) {
            row->pNextItem = after->pNextItem;
            after->pNextItem = row;
        } else {
            row->pNextItem = pParent->pFirstFolder;
            pParent->pFirstFolder = row;
        }
        row->pParent = pParent;
    } else {
        for (int side = 1; side <= 3; ++side)
            if (Dir(row, side))
                row->btInsertUpdated |= static_cast<unsigned char>(vd::PaneBitOf(side));
        row->btInsertUpdated |= Refilled(row->btInsertUpdated);
        const int shortRoot = m_pParentSession->View().GetUseShortRoot() ? 0 : 1;
        if (bCreateNewRoot) {
            auto* entry = new (std::nothrow) stDirsList{};
            if (!entry) {
                RemoveFolders();
                return 0;
            }
            entry->pItem = row;
            entry->bShortRoot = shortRoot;
            if (m_pLastParent)
                m_pLastParent->pNext = entry;
            else
                m_pParentsList = entry;
            m_pLastParent = entry;
            m_pDirDataList = row;
        } else {
            if (m_pDirDataList) {
                bool common = false;
                for (int side = 1; side <= 3; ++side)
                    common |= Name(m_pDirDataList, side) && Name(row, side);
                if (common && SamePaths(m_pDirDataList, row)) {
                    mergeInto(m_pDirDataList, true);
                    return 0;
                }
                ReleaseTree(m_pDirDataList);
            }
            m_pDirDataList = row;
            stDirsList* free = m_pParentsList;
            while (free && free->pItem)
                free = free->pNext;
            // Without a free entry the root gets one of its own: a root the cache does not hold would be lost
            // when another cached root is shown.
            if (!free) {
                free = new (std::nothrow) stDirsList{};
                if (!free) {
                    m_pDirDataList = nullptr;
                    RemoveFolders();
                    return 0;
                }
                (m_pLastParent ? m_pLastParent->pNext : m_pParentsList) = free;
                m_pLastParent = free;
            }
            free->pItem = row;
            free->bShortRoot = shortRoot;
        }
        row->pParent = nullptr;
    }
    pParent = row;
    pLastAddedItem = row;
    Fill(row, pLastInsertedItem);
    if (bTempRoot && row->pParent)
        row->pParent->btAuxFlags |= fs::kRootRow;
    bFolderWasAdded = true;
    return 1;
}

// Releases a root tree and the cache entry that holds it (the first entry stays, emptied).
void CDirResultNewList::ReleaseTree(directory_result_file_data* pRoot)
{
    const ShownWrites shownWrites(*this);
    stDirsList* prev = nullptr;
    for (stDirsList* e = m_pParentsList; e; prev = e, e = e->pNext) {
        if (e->pItem != pRoot)
            continue;
        if (e == m_pParentsList) {
            e->pItem = nullptr;
        } else {
            prev->pNext = e->pNext;
            if (m_pLastParent == e)
                m_pLastParent = prev;
            delete e;
        }
        break;
    }
    if (m_pDirDataList == pRoot)
        m_pDirDataList = nullptr;
    directory_result_file_data* p = pRoot;
    CleanFolderList(p, true);
}

int CDirResultNewList::InsertFileItem(directory_result_file_data*& ai_pListToAddTo,
                                      directory_result_file_data* pFileDataToAdd, directory_result_file_data* pParent,
                                      directory_result_file_data*& ai_pLastAdded, bool& bFileWasAdded,
                                      int bCompareFiles, directory_result_file_data*& pLastInsertedItem,
                                      unsigned char btCRCMode, bool bFMSNoCompareOnLoad, void* pProgress,
                                      directory_result_file_data* pAppendTail)
{
    const ShownWrites shownWrites(*this);
    bFileWasAdded = false;
    if (!pParent || !pFileDataToAdd || !m_pParentSession || IsFolderRow(pFileDataToAdd))
        return 0;
    directory_result_file_data* row = pFileDataToAdd;
    // Compares the sides present (or marks them not compared) and adds the verdict to the row's status.
    auto decide = [&](directory_result_file_data* target, bool present[3], int need) {
        int count = 0;
        for (int side = 1; side <= 3; ++side) {
            present[vd::ZeroBasedOf(side)] = Dir(pParent, side) && Exists(target, side);
            count += present[vd::ZeroBasedOf(side)] ? 1 : 0;
        }
        if (bCompareFiles && count >= need) {
            target->dwStatus &= ~(std::uint64_t(0x7) << 18 | std::uint64_t(3) << 30);
            bool identical = false;
            target->dwStatus |= CompareFiles(pParent, target, present[0], present[1], present[2], btCRCMode,
                                             identical, bFMSNoCompareOnLoad, pProgress);
            return identical;
        }
        for (int side = 1; side <= 3; ++side)
            if (present[vd::ZeroBasedOf(side)])
                target->dwStatus |= std::uint64_t(1) << (17 + side);
        return false;
    };
    // A file row reads its paths from its folder row: nothing of them is copied.
    auto commonEnd = [&](directory_result_file_data* r, bool inserted) {
        if (inserted) {
            Fill(r, pLastInsertedItem);
        } else if (r->nItemNum < 0) {
            Fill(r, pLastInsertedItem);
        } else {
            Refresh(r);
        }
        return inserted ? 1 : 0;
    };
    directory_result_file_data* after = nullptr;
    directory_result_file_data* twin = nullptr;
    // A list the caller has only appended to, in name order: every row in it sorts before the tail, so a row
    // that sorts after the tail goes behind it, as the walk below would find, without walking the list.
    bool behindTail = false;
    if (pAppendTail && !pAppendTail->pNextItem) {
        const int cmp = CompareRowNames(pAppendTail, row, behindTail);
        behindTail = behindTail && cmp < 0;
    }
    if (behindTail)
        after = pAppendTail;
    for (directory_result_file_data* listed = behindTail ? nullptr : ai_pListToAddTo; listed;
         listed = listed->pNextItem) {
        bool comparable = false;
        const int cmp = CompareRowNames(listed, row, comparable);
        if (!comparable)
            break;
        if (cmp == 0) {
            twin = listed;
            break;
        }
        if (cmp < 0)
            after = listed;
    }
    if (!twin) {
        row->btInsertUpdated |= Refilled(row->dwStatus);
        bool present[3];
        decide(row, present, ai_pListToAddTo ? 2 : 1);
        if (after) {
            row->pNextItem = after->pNextItem;
            after->pNextItem = row;
        } else {
            row->pNextItem = ai_pListToAddTo;
            ai_pListToAddTo = row;
        }
        row->pParent = pParent;
        pParent->btAuxFlags |= fs::kFileUnderFolder;
        ai_pLastAdded = row;
        bFileWasAdded = true;
        return commonEnd(row, true);
    }
    if (twin->btAuxFlags & fs::kRowBusy)
        std::this_thread::sleep_for(kBusyRowWait);
    twin->btAuxFlags |= fs::kRowBusy;
    twin->btInsertUpdated |= Refilled(row->dwStatus);
    std::uint64_t working = twin->dwStatus;
    bool folderBit = false;
    if (twin->dwStatus & fs::kFolder) {
        if (twin->btAutodetect == 4) {
            working &= ((std::uint64_t(1) << 21) - 1) | fs::kFolder | fs::kFileRow;
            folderBit = true;
            if (working == fs::kFolder)
                twin->dwStatus = row->dwStatus | fs::kFolder;
        } else if (twin->btAutodetect == 5) {
            twin->dwStatus &= ~(fs::kFolder | std::uint64_t(3) << 30);
        }
    }
    bool changed = false, disappeared = false;
    for (int side = 1; side <= 3; ++side) {
        const bool had = Exists(twin, side);
        if (!Exists(row, side)) {
            disappeared |= had;
            continue;
        }
        bool same = had && Size(twin, side) == Size(row, side) && Millis(Time(twin, side)) == Millis(Time(row, side));
        if (same && !changed && Crc(twin, side) && Crc(row, side))
            same = std::wcscmp(Crc(twin, side), Crc(row, side)) == 0;
        changed |= !same;
    }
    if (!m_bReCompare && !changed && !(disappeared && m_pParentSession->IsThreeWay())) {
        if (folderBit)
            twin->dwStatus = working | row->dwStatus;
        else if (twin->dwStatus == 0 || disappeared)
            twin->dwStatus = row->dwStatus;
        Refresh(twin);
        twin->btAuxFlags &= static_cast<unsigned char>(~fs::kRowBusy);
        ai_pLastAdded = twin;
        return 0;
    }
    twin->btAutodetect = row->btAutodetect;
    for (int side = 1; side <= 3; ++side) {
        if (!Dir(pParent, side) || !Exists(row, side))
            continue;
        Size(twin, side) = Size(row, side);
        Time(twin, side) = Time(row, side);
        SetLinkItself(twin, side, LinkItself(row, side));
        Error(twin, side) = Error(row, side);
        FreeText(NameSlot(twin, side));
        NameSlot(twin, side) = DupWideText(Name(row, side));
        if (Crc(twin, side) || Crc(row, side)) {
            FreeText(CrcSlot(twin, side));
            CrcSlot(twin, side) = DupWideText(Crc(row, side));
        }
    }
    const std::uint64_t before = twin->dwStatus;
    twin->dwStatus = (working & 0x7) | row->dwStatus;
    bool present[3];
    const bool identical = decide(twin, present, 2);
    if (!bCompareFiles)
        twin->dwStatus |= before & ~SideMask(1) & ~SideMask(2) & ~SideMask(3);
    if (m_pParentSession->GetSyncMode() && identical) {
        twin->dwStatus = before; // the next update pass removes the row
        twin->btAuxFlags |= fs::kSyncIdentical;
    } else {
        pParent->btAuxFlags |= fs::kFileUnderFolder;
    }
    twin->btAuxFlags &= static_cast<unsigned char>(~fs::kRowBusy);
    ai_pLastAdded = twin;
    return commonEnd(twin, false);
}

void CDirResultNewList::RemoveFilesFromList(unsigned char btFile, directory_result_file_data* ai_pListToRemoveFrom)
{
    if (btFile < 1 || btFile > 3)
        return;
    static const std::uint64_t kKeep[3] = {0x37db61b6, 0x2fb6d16d, 0x1f6db0db};
    for (directory_result_file_data* r = ai_pListToRemoveFrom; r; r = r->pNextItem) {
        r->btItemState &= static_cast<unsigned char>(~fs::kRowExpanded);
        r->dwStatus &= kKeep[btFile - 1];
        Code(r, btFile) = 3;
        Size(r, btFile) = 0;
        Time(r, btFile) = wxDateTime();
        SetDateOnly(r, btFile, false);
        SetLinkItself(r, btFile, false);
        Refresh(r);
    }
}

void CDirResultNewList::CleanFilesList(directory_result_file_data*& pFilesList)
{
    const ShownWrites shownWrites(*this);
    while (pFilesList) {
        directory_result_file_data* next = pFilesList->pNextItem;
        korta_util::UnlinkVisible(pFilesList);
        korta_util::FreeDirFileData(pFilesList);
        pFilesList = next;
    }
}

void CDirResultNewList::CleanFolderList(directory_result_file_data*& pItemToPass, bool bJustCurrentItem)
{
    const ShownWrites shownWrites(*this);
    while (pItemToPass) {
        directory_result_file_data* next = pItemToPass->pNextItem;
        korta_util::UnlinkVisible(pItemToPass);
        CleanFolderList(pItemToPass->pFirstFolder, false);
        CleanFilesList(pItemToPass->pFirstFile);
        if (m_pParentsList && m_pParentsList->pItem == pItemToPass)
            m_pParentsList->pItem = nullptr;
        korta_util::FreeDirFileData(pItemToPass);
        pItemToPass = next;
        if (bJustCurrentItem)
            return;
    }
}

int CDirResultNewList::RemoveFolderFromList(directory_result_file_data*& pFolderToRemove,
                                            directory_result_file_data*& pPrevFolder)
{
    const ShownWrites shownWrites(*this);
    if (!pFolderToRemove)
        return 0;
    if (pFolderToRemove == m_pDirDataList && m_pParentSession) {
        stDirsList* prev = nullptr;
        for (stDirsList* e = m_pParentsList; e; prev = e, e = e->pNext) {
            if (e->pItem != pFolderToRemove)
                continue;
            (prev ? prev->pNext : m_pParentsList) = e->pNext;
            if (m_pLastParent == e)
                m_pLastParent = prev;
            directory_result_file_data* root = e->pItem;
            e->pItem = nullptr;
            CleanFolderList(root, true);
            m_pDirDataList = nullptr;
            delete e;
            pFolderToRemove = nullptr;
            return 1;
        }
        return 0;
    }
    directory_result_file_data* next = pFolderToRemove->pNextItem;
    if (pPrevFolder)
        pPrevFolder->pNextItem = next;
    korta_util::UnlinkVisible(pFolderToRemove);
    pFolderToRemove->pNextItem = nullptr;
    CleanFolderList(pFolderToRemove, true);
    pFolderToRemove = next;
    return 0;
}

void CDirResultNewList::RemoveFolders()
{
    const ShownWrites shownWrites(*this);
    while (m_pParentsList) {
        stDirsList* e = m_pParentsList;
        m_pParentsList = e->pNext;
        CleanFolderList(e->pItem, true);
        delete e;
    }
    m_pLastParent = nullptr;
    m_pDirDataList = nullptr;
}

void CDirResultNewList::FlipDirFileData(unsigned char btLeft, unsigned char btRight,
                                        directory_result_file_data* r)
{
    if (!r || btLeft == btRight || btLeft < 1 || btRight < 1 || btLeft > 3 || btRight > 3)
        return;
    const int a = btLeft, b = btRight;
    // A file row's paths are its folder row's, swapped with it.
    if (IsFolderRow(r) && (r->btItemState & fs::kOwnsPaths))
        std::swap(DirSlot(r, a), DirSlot(r, b));
    std::swap(NameSlot(r, a), NameSlot(r, b));
    std::swap(Size(r, a), Size(r, b));
    std::swap(Time(r, a), Time(r, b));
    std::swap(Code(r, a), Code(r, b));
    std::swap(Error(r, a), Error(r, b));
    // What a side is (a link of its own, a time alone) goes with it.
    SwapBits(r->btLinkSides, a - 1, b - 1);
    SwapBits(r->btDateOnlySides, a - 1, b - 1);
    std::uint64_t s = r->dwStatus;
    for (int base = 0; base < 24; base += 3)
        SwapBits(s, base + a - 1, base + b - 1);
    SwapBits(s, 27 + a - 1, 27 + b - 1);
    s &= ~(fs::kHoldsHidden | fs::kMarked);
    r->dwStatus = s;
    SwapBits(r->btItemState, 3 + a, 3 + b);
}

void CDirResultNewList::FlipFolderData(unsigned char btLeft, unsigned char btRight,
                                       directory_result_file_data* pStartItem, bool bFirstCall)
{
    if (bFirstCall && !pStartItem)
        pStartItem = m_pDirDataList;
    if (!pStartItem)
        return;
    if (bFirstCall)
        FlipDirFileData(btLeft, btRight, pStartItem);
    for (directory_result_file_data* f = pStartItem->pFirstFolder; f; f = f->pNextItem) {
        FlipDirFileData(btLeft, btRight, f);
        FlipFolderData(btLeft, btRight, f, false);
    }
    for (directory_result_file_data* f = pStartItem->pFirstFile; f; f = f->pNextItem)
        FlipDirFileData(btLeft, btRight, f);
}

directory_result_file_data* CDirResultNewList::SetRootItem(directory_result_file_data* pNewRoot)
{
    const ShownWrites shownWrites(*this);
    std::swap(m_pDirDataList, pNewRoot);
    return pNewRoot;
}

std::uint64_t CDirResultNewList::GetFoldersCount(const directory_result_file_data* pStartItem) const
{
    if (!pStartItem)
        pStartItem = m_pDirDataList;
    std::uint64_t n = 0;
    for (const directory_result_file_data* f = pStartItem; f; f = f->pNextItem)
        n += 1 + (f->pFirstFolder ? GetFoldersCount(f->pFirstFolder) : 0);
    return n;
}
