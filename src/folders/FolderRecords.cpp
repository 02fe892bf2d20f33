// Folder compare records: recycling, clearing, sorted insertion, counters, depth and merge-dim marks.
#include "folders/FolderRecords.h"

#include <array>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <memory>
#include <mutex>
#include <new>

#include "folders/FolderRowSides.h"
#include "folders/ResultRowChunks.h"
#include "folders/ScanNodeSlabs.h"
#include "foundation/compare/PaneNumbers.h"
#include "foundation/paths/PathHelpers.h"

namespace korta_util {

namespace fs = vd::folderstatus;

namespace {

void FreeText(wchar_t*& p)
{
    // Nulling the pointer afterwards makes a second call on the same field harmless, because free
    // accepts null.
    std::free(p);
    p = nullptr;
}

const wchar_t* OrEmpty(const wchar_t* p) { return p ? p : L""; }

bool Bit(std::uint64_t status, int bit) { return (status >> bit) & 1u; }

// The merge-dim code of a direction, as kept in bits 4-6 of btUpdated.
unsigned char DimCode(int iFrameFrom, int iFrameTo)
{
    // Each ordered pair of sides has its own code: 1 to 2 is 1, 2 to 1 is 2, 2 to 3 is 3, 3 to 2
    // is 4, 1 to 3 is 5 and 3 to 1 is 6. GetDimOnMergingFrom decodes the same table, so the two
    // must change together.
    if (iFrameFrom == 2)
        return iFrameTo == 3 ? 3 : 2;
    if (iFrameFrom == 3)
        return iFrameTo == 2 ? 4 : 6;
    return iFrameTo == 3 ? 5 : 1;
}

// Entry k of a block for one child; p/l: present on and loaded sides 1..3.
bool Counts(int k, std::uint64_t s, const bool p[4], const bool l[4], bool folderRow, bool bRecursive)
{
    const bool p2with13 = p[2] && (p[1] || p[3]);
    // Entries 0 to 2 and 12 to 14 also need the loaded sides, since an absent item counts only
    // where its side was loaded. With sides 1 and 2 loaded, a file on side 1 alone counts in 0 and
    // 13, and one on side 2 alone in 1 and 12.
    switch (k) {
    case 0: return l[1] && l[2] && !p[2];
    case 1: return (l[1] && l[2] && !p[1]) || (l[2] && l[3] && !p[3]);
    case 2: return l[2] && l[3] && !p[2];
    case 12:
        return (Bit(s, 12) && p[1] && p[2]) || (l[1] && l[2] && !p[1] && p[2]) ||
               (Bit(s, 13) && p2with13 && !Bit(s, 12));
    case 13:
        return (Bit(s, 12) && p[1] && p[2] && !Bit(s, 13)) || (Bit(s, 13) && p2with13) ||
               (!(Bit(s, 13) && p[2]) && l[2] && (l[1] || l[3]) && !p[2] && (p[1] || p[3])) ||
               (Bit(s, 14) && p[2] && p[3] && !Bit(s, 13));
    case 14:
        return (Bit(s, 13) && p2with13 && !Bit(s, 14)) || (Bit(s, 14) && p[2] && p[3]) || (l[2] && l[3] && !p[3] && p[2]);
    // A file without a verdict (a dangling link, a pipe, trouble while read) counts always; a folder's own
    // only where its files are not counted below it.
    case 18: return Bit(s, 18) && p[1] && p[2] && !(folderRow && bRecursive);
    case 19: return Bit(s, 19) && p2with13 && !(folderRow && bRecursive);
    case 20: return Bit(s, 20) && p[2] && p[3] && !(folderRow && bRecursive);
    // These status bits are row flags and not verdicts, so the default branch must not count them.
    case 24:
    case 25:
    case 26: return false;
    default: return Bit(s, k); // newer, older, identical, same time, permissions, content
    }
}

// Extras left holding nothing go, so a row keeps them only while it has checksums or shown texts.
void DropEmptyExtras(directory_result_file_data* pData)
{
    const stRowExtras* e = pData->pExtras.get();
    if (!e)
        return;
    for (int k = 0; k < 3; ++k)
        if (e->ptszCRC[k])
            return;
    if (!e->ptsType)
        pData->pExtras.reset();
}

} // namespace

void ClearDirFindData(vdFindData& data)
{
    FreeText(data.ptszFileName);
    FreeText(data.ptszCRC);
}

void ClearDirFileData(directory_result_file_data* pData)
{
    if (!pData)
        return;
    // Sides may share one name: each distinct one is freed once.
    if (pData->ptsFileName3 == pData->ptsFileName1 || pData->ptsFileName3 == pData->ptsFileName2)
        pData->ptsFileName3 = nullptr;
    // Only the duplicate pointer is dropped; the text itself is freed once below through the side
    // that still holds it. Two null names also compare equal, which changes nothing.
    if (pData->ptsFileName2 == pData->ptsFileName1)
        pData->ptsFileName2 = nullptr;
    for (wchar_t** p : {&pData->ptsFileName1, &pData->ptsFileName2, &pData->ptsFileName3})
        FreeText(*p);
    if (pData->pExtras)
        for (wchar_t*& p : pData->pExtras->ptszCRC)
            FreeText(p);
    // The type text is not touched here, so extras that still show one survive until
    // ClearOutPutDirFileData drops it.
    DropEmptyExtras(pData);
    pData->pPrevVisibleItem = pData->pNextVisibleItem = nullptr;
    if (stFolderRowData* d = pData->pFolderData.get()) {
        delete[] d->pnNumFiles;
        // The counter table is freed for every row that has folder data, but the paths only under
        // this flag. The flag must therefore still be set when the row is cleared.
        if (pData->btItemState & fs::kOwnsPaths) {
            for (wchar_t*& p : d->ptsDir)
                FreeText(p);
            FreeText(d->ptsRelPath);
        }
        pData->pFolderData.reset();
    }
}

void ClearOutPutDirFileData(directory_result_file_data* pData)
{
    if (!pData)
        return;
    pData->nStatusTexts = 0;
    if (stRowExtras* e = pData->pExtras.get()) {
        // The text belongs to a shared cache, so the pointer is forgotten and not freed. Once it
        // is null, extras without checksums can go.
        e->ptsType = nullptr;
        DropEmptyExtras(pData);
    }
    pData->nIconFileNormal = -1;
    pData->btActionLeft = pData->btActionRight = pData->btActionsFlag = 0;
}

int InitDirFileData(directory_result_file_data*& pData, bool& bWasAdded, bool bForFolder)
{
    // When the previous row was added, the tree holds it, so the pointer is simply overwritten and
    // the old row is not emptied. If no row can be made, pData is null and bWasAdded keeps its
    // value.
    if (bWasAdded || !pData) {
        pData = vd::NewResultRow();
        if (!pData)
            return 0;
    } else {
        // The texts must be released before the row is overwritten with a fresh one, because its
        // raw pointers would otherwise be lost without being freed.
        ClearDirFileData(pData);
        ClearOutPutDirFileData(pData);
        *pData = directory_result_file_data{};
    }
    if (bForFolder) {
        // Setting the flag at creation lets ClearDirFileData free whatever paths the row receives
        // later.
        pData->btItemState |= fs::kOwnsPaths;
        pData->dwStatus |= fs::kFolder;
        pData->btAutodetect = 4;
    }
    bWasAdded = false;
    return 1;
}

void FreeDirFileData(directory_result_file_data*& pData)
{
    // The names, checksums and folder data hang on raw pointers, so they are released before the
    // row's own storage is given back.
    ClearDirFileData(pData);
    ClearOutPutDirFileData(pData);
    vd::FreeResultRow(pData);
    pData = nullptr;
}

int InitScanDirFileData(directory_file_data*& pData, bool& bWasAdded, bool /*bFolder*/)
{
    if (!bWasAdded && pData) {
        FreeText(pData->ptszPath);
        ClearDirFindData(pData->FileData);
        // The slab mark describes where the node's memory came from, so it has to outlive the
        // reset. Without it FreeScanDirFileData would call delete on a node that new never made.
        const unsigned char inSlab = pData->btInSlab;
        *pData = directory_file_data{};
        pData->btInSlab = inSlab;
    } else {
        pData = new (std::nothrow) directory_file_data{};
        if (!pData)
            return 0;
    }
    bWasAdded = false;
    return 1;
}

void FreeScanDirFileData(directory_file_data*& pData)
{
    if (pData) {
        FreeText(pData->ptszPath);
        ClearDirFindData(pData->FileData);
        // A slab node goes back through its slab and any other through delete; the node's texts
        // are freed the same way for both.
        if (pData->btInSlab)
            vd::ReleaseSlabNode(pData);
        else
            delete pData;
    }
    pData = nullptr;
}

int InsertItemToList(directory_file_data*& ai_pListToAddTo, directory_file_data*& pFileDataToAdd,
                     directory_file_data* pParent, directory_file_data*& ai_pLastAdded, bool& bFileWasAdded,
                     bool bAsFolder, bool& bAlreadyExists)
{
    bFileWasAdded = false;
    bAlreadyExists = false;
    if (!pFileDataToAdd)
        return 0;
    // Without a parent or a list there is no chain to search: the node itself becomes the list,
    // and later calls hang files and folders below it.
    if (!pParent || !ai_pListToAddTo) {
        pFileDataToAdd->pParent = pParent;
        ai_pListToAddTo = pFileDataToAdd;
        ai_pLastAdded = pFileDataToAdd;
        bFileWasAdded = true;
        return 1;
    }
    directory_file_data*& head = bAsFolder ? ai_pListToAddTo->pFirstFolder : ai_pListToAddTo->pFirstFile;
    const wchar_t* name = OrEmpty(pFileDataToAdd->FileData.ptszFileName);
    directory_file_data* prev = nullptr;
    for (directory_file_data* node = head; node; prev = node, node = node->pNextItem) {
        // The order is that of wcscmp, so case matters: "B" sorts before "a", and "A" and "a" are
        // two separate items.
        const int cmp = std::wcscmp(OrEmpty(node->FileData.ptszFileName), name);
        if (cmp == 0) {
            vdFindData& held = node->FileData;
            vdFindData& fresh = pFileDataToAdd->FileData;
            held.ftLastWriteTime = fresh.ftLastWriteTime;
            held.bDateOnly = fresh.bDateOnly;
            held.bLink = fresh.bLink;
            held.nFileSize = fresh.nFileSize;
            // Swapping gives the held node the fresh texts and leaves the old ones in
            // pFileDataToAdd, which the caller still owns. Each text keeps exactly one owner, and
            // the unused node can be recycled by InitScanDirFileData or freed.
            std::swap(held.ptszFileName, fresh.ptszFileName);
            std::swap(held.ptszCRC, fresh.ptszCRC);
            ai_pLastAdded = node;
            bAlreadyExists = true;
            return 0;
        }
        // The chain is sorted, so the first greater name ends the search with prev as the
        // insertion point. Adding "b" to "a", "c" stops at "c" and links after "a"; a null prev
        // means the new node becomes the head.
        if (cmp > 0)
            break;
    }
    if (prev) {
        pFileDataToAdd->pNextItem = prev->pNextItem;
        prev->pNextItem = pFileDataToAdd;
    } else {
        pFileDataToAdd->pNextItem = head;
        head = pFileDataToAdd;
    }
    ai_pLastAdded = pFileDataToAdd;
    bFileWasAdded = true;
    return 1;
}

void CreateNumFiles(int bFile, std::uint64_t dwStatus, int* pNumFilesDst, std::uint64_t dwExists, bool bRecursive)
{
    if (!pNumFilesDst)
        return;
    // The entries a child counts into depend only on its low status bits and the loaded sides, and the rows of
    // one folder mostly share them: the last few answers are kept per thread.
    const std::uint64_t key = (dwStatus & ((std::uint64_t(1) << fs::kFolderCounters) - 1)) |
                              (dwExists & 0x7) << 32 | std::uint64_t(bFile == 0) << 35 |
                              std::uint64_t(bRecursive) << 36 | std::uint64_t(1) << 37;
    struct Answer {
        std::uint64_t key = 0;
        std::uint32_t entries = 0;
    };
    // Bit 37 is set in every key, so an unused slot with key 0 can't match. Two keys that fall on
    // the same slot replace each other, which costs a recount and no accuracy.
    thread_local Answer kept[16];
    Answer& slot = kept[(key ^ key >> 7 ^ key >> 32) & 15];
    if (slot.key != key) {
        const bool p[4] = {false, Bit(dwStatus, 0), Bit(dwStatus, 1), Bit(dwStatus, 2)};
        const bool l[4] = {false, Bit(dwExists, 0), Bit(dwExists, 1), Bit(dwExists, 2)};
        std::uint32_t entries = 0;
        for (int k = 0; k < fs::kFolderCounters; ++k)
            if (Counts(k, dwStatus, p, l, bFile == 0, bRecursive))
                entries |= std::uint32_t(1) << k;
        slot = {key, entries};
    }
    // The folder bit of the status picks the block, while bFile only affects entries 18 to 20.
    int* block = pNumFilesDst + (Bit(dwStatus, fs::kFolderBit) ? fs::kFolderCounters : 0);
    // Each pass counts the lowest set bit and then clears it. Entries 0 and 13 give 0x2001, so
    // block[0] and block[13] go up by one and the loop ends.
    for (std::uint32_t left = slot.entries; left; left &= left - 1)
        ++block[__builtin_ctz(left)];
}

void CountUnreadFolder(std::uint64_t dwStatus, int* pNumFilesDst, std::uint64_t dwExists)
{
    if (!pNumFilesDst)
        return;
    const bool p[4] = {false, Bit(dwStatus, 0), Bit(dwStatus, 1), Bit(dwStatus, 2)};
    const bool l[4] = {false, Bit(dwExists, 0), Bit(dwExists, 1), Bit(dwExists, 2)};
    // Passing folderRow true and bRecursive false lets Counts accept the three no-verdict entries.
    // They land in the folder half, so pair 1-2 goes to 30 + 18 = 48.
    for (int k = fs::kNoVerdict; k < fs::kNoVerdict + 3; ++k)
        if (Counts(k, dwStatus, p, l, true, false))
            ++pNumFilesDst[fs::kFolderCounters + k];
}

void CopyNumFiles(const int* pNumFilesSrc, int* pNumFilesDst)
{
    if (!pNumFilesSrc || !pNumFilesDst)
        return;
    // The source is added to what the target already holds, so a target meant to equal the source
    // must start at zero.
    for (int k = 0; k < fs::kNumFilesCount; ++k)
        pNumFilesDst[k] += pNumFilesSrc[k];
}

double GetFMSParentsCount(unsigned char ucFrameNum, const directory_result_file_data* pData)
{
    if (ucFrameNum < 1 || ucFrameNum > 3 || !pData)
        return 1;
    const unsigned char mark = fs::kRootPathMark1 << vd::ZeroBasedOf(ucFrameNum);
    double depth = 1;
    const directory_result_file_data* top = nullptr;
    for (const directory_result_file_data* a = pData->pParent; a; a = a->pParent) {
        // Ancestors carrying this side's mark add nothing, except that a marked topmost one adds a
        // single level below. A row in an unmarked folder under a marked top row gets 1 + 1 + 1 =
        // 3.
        if (!(a->btItemState & mark))
            depth += 1;
        top = a;
    }
    if (top && (top->btItemState & mark))
        depth += 1;
    return depth;
}

int SetDimOnMergingBitForItem(int iFrameFrom, int iFrameTo, directory_result_file_data* pData, bool bSet)
{
    if (!pData)
        return 1;
    // The code moves into bits 4 to 6, so 3 to 2 (code 4) becomes 0x40 and the low four bits of
    // btUpdated stay as they are.
    const unsigned char bits = static_cast<unsigned char>(DimCode(iFrameFrom, iFrameTo) << fs::kMergeDimShift);
    if (!bSet) {
        pData->btUpdated &= static_cast<unsigned char>(~bits);
        return 1;
    }
    // 0 tells the caller that nothing changed, and SetDimOnMergingBitForAll then leaves the
    // children alone. Clearing returns 1 even if no bit was set.
    if ((pData->btUpdated & bits) == bits)
        return 0;
    pData->btUpdated |= bits;
    return 1;
}

int SetDimOnMergingBitForAll(int iFrameFrom, int iFrameTo, directory_result_file_data* pData, bool bSet)
{
    const int result = SetDimOnMergingBitForItem(iFrameFrom, iFrameTo, pData, bSet);
    if (!pData || !result || !(pData->dwStatus & fs::kFolder) || (pData->btAuxFlags & fs::kRootRow))
        return result;
    // Only the direct children are marked, not the rows below them, and their results don't affect
    // the returned value, which is the folder's own.
    for (directory_result_file_data* chain : {pData->pFirstFolder, pData->pFirstFile})
        for (directory_result_file_data* child = chain; child; child = child->pNextItem)
            SetDimOnMergingBitForItem(iFrameFrom, iFrameTo, child, bSet);
    return result;
}

int GetDimOnMergingFrom(int iFrameTo, const directory_result_file_data* pData)
{
    if (!pData)
        return -1;
    // The answer is the source side only if the stored code leads to iFrameTo. Code 4 gives 3 when
    // asked for side 2, and -1 when asked for side 1 or 3.
    const int code = (pData->btUpdated >> fs::kMergeDimShift) & fs::kMergeDimCodes;
    if (iFrameTo == 2)
        return code == 4 ? 3 : code == 1 ? 1 : -1;
    if (iFrameTo == 3)
        return code == 3 ? 2 : code == 5 ? 1 : -1;
    return code == 2 ? 2 : code == 6 ? 3 : -1;
}

void AddRelPathToInitialPath(wxString& sDstPath, const wxString& sSrcPath, const wxString& sSrcPathPairNum,
                             const wxString& sSrcPathPairLR, const wchar_t* ptsRelPath, bool bDir, bool bUseShortRoot)
{
    sDstPath = AddRemoveSlashes(sSrcPath, 1, 0);
    if (bUseShortRoot) {
        // With the short root the two pair paths are ignored, and a null or empty relative path
        // leaves the source path alone as the result.
        if (!ptsRelPath || !*ptsRelPath)
            return;
        wxString rel = ptsRelPath;
        if (bDir) {
            if (rel.EndsWith("/"))
                rel.RemoveLast();
            const int backslash = rel.Find('\\', true);
            if (backslash != wxNOT_FOUND)
                rel.Truncate(backslash);
        }
        sDstPath = AddRemoveSlashes(sDstPath + rel, 1, 0);
        return;
    }
    // Only the length of sSrcPathPairNum is used, so sSrcPathPairLR has to begin with that path.
    // "/a" and "/a/b" leave "/b", and the leading slash is then dropped before joining.
    wxString rel = sSrcPathPairLR.Mid(sSrcPathPairNum.length());
    if (rel.StartsWith("/"))
        rel.Remove(0, 1);
    sDstPath = AddRemoveSlashes(sDstPath + rel, 1, 0);
}

} // namespace korta_util

namespace vd::folderrow {

namespace {

wchar_t*& NameField(directory_result_file_data* r, int side)
{
    // Any side other than 1 or 2 means side 3. The pointer may be shared with another side, so
    // code that frees or replaces a name should go through NameSlot.
    return side == 1 ? r->ptsFileName1 : side == 2 ? r->ptsFileName2 : r->ptsFileName3;
}

} // namespace

wchar_t*& NameSlot(directory_result_file_data* r, int side)
{
    // The returned slot is never shared, so the caller can free or replace its text without
    // harming another side. If sides 1 and 2 share "a.txt", asking for side 2 gives it a copy and
    // side 1 keeps the original.
    wchar_t*& mine = NameField(r, side);
    if (mine)
        for (int other = 1; other <= 3; ++other)
            if (other != side && NameField(r, other) == mine) {
                const std::size_t bytes = (std::wcslen(mine) + 1) * sizeof(wchar_t);
                if (auto* copy = static_cast<wchar_t*>(std::malloc(bytes))) {
                    std::memcpy(copy, mine, bytes);
                    mine = copy;
                } else {
                    mine = nullptr; // no memory: the side loses its name rather than freeing another side's
                }
                break;
            }
    return mine;
}

void ShareName(directory_result_file_data* r, int side, int from)
{
    // The name this side held before is not freed here, so it must be null or still held by
    // another side. ClearDirFileData later frees the shared text once.
    NameField(r, side) = NameField(r, from);
}

namespace {

struct StatusTextSet {
    std::wstring pair12, pair23, pair13;
};

// Every set given to a row, for the program's life: a row keeps its set's number. The sets are few (one for each
// kind of row the compare tells apart) and are read for every row painted or measured, so a read takes no lock:
// a set is written once, into a block that never moves, before the count that makes it readable.
struct StatusTextTable {
    static constexpr std::size_t kBlock = 256;
    static constexpr std::size_t kBlocks = 256;
    std::mutex lock; // the writers'
    std::array<std::unique_ptr<StatusTextSet[]>, kBlocks> blocks;
    std::atomic<std::uint32_t> count{0};

    const StatusTextSet& At(std::uint32_t i) const { return blocks[i / kBlock][i % kBlock]; }
};

StatusTextTable& StatusTexts()
{
    static StatusTextTable table;
    return table;
}

} // namespace

std::uint32_t KeepStatusTexts(const std::wstring& pair12, const std::wstring& pair23, const std::wstring& pair13)
{
    StatusTextTable& table = StatusTexts();
    std::lock_guard<std::mutex> lock(table.lock);
    // A relaxed read is enough because the count changes only under the lock held here.
    const std::uint32_t count = table.count.load(std::memory_order_relaxed);
    for (std::uint32_t i = 0; i < count; ++i) {
        const StatusTextSet& set = table.At(i);
        // Equal sets share one number, which keeps the table small. The number is the index plus
        // one, so that 0 can mean no texts.
        if (set.pair12 == pair12 && set.pair23 == pair23 && set.pair13 == pair13)
            return i + 1;
    }
    if (count >= StatusTextTable::kBlock * StatusTextTable::kBlocks)
        return 0; // a row without a kept set shows no status text
    // With 300 sets kept, the next goes to block 1, slot 44, and gets number 301. A block is made
    // when its first set arrives, and if that throws, the count has not moved.
    std::unique_ptr<StatusTextSet[]>& block = table.blocks[count / StatusTextTable::kBlock];
    if (!block)
        block = std::make_unique<StatusTextSet[]>(StatusTextTable::kBlock);
    block[count % StatusTextTable::kBlock] = {pair12, pair23, pair13};
    // The release store comes after the set is written and pairs with the acquire load in
    // StatusText, so a reader that sees the new count also sees the finished set.
    table.count.store(count + 1, std::memory_order_release);
    return count + 1;
}

void SetStatusTexts(directory_result_file_data* r, const std::wstring& pair12, const std::wstring& pair23,
                    const std::wstring& pair13)
{
    r->nStatusTexts = KeepStatusTexts(pair12, pair23, pair13);
}

const wchar_t* StatusText(const directory_result_file_data* r, int pair)
{
    if (!r || r->nStatusTexts == 0)
        return nullptr;
    const StatusTextTable& table = StatusTexts();
    if (r->nStatusTexts > table.count.load(std::memory_order_acquire))
        return nullptr;
    const StatusTextSet& set = table.At(r->nStatusTexts - 1);
    // The pointer stays valid after the return because a kept set is not changed or moved. Any
    // pair other than 12 or 23 reads the text of pair 13.
    return (pair == 12 ? set.pair12 : pair == 23 ? set.pair23 : set.pair13).c_str();
}

std::wstring StatusLine(const directory_result_file_data* r)
{
    const wchar_t* pair12 = r ? StatusText(r, 12) : nullptr;
    const wchar_t* pair23 = r ? StatusText(r, 23) : nullptr;
    // The text of pair 13 is left out, and a row without kept texts gives an empty string.
    return pair12 && pair23 ? std::wstring(pair12) + L" " + pair23 : std::wstring();
}

int SideNamedAlike(const directory_result_file_data* r, int side, const wchar_t* name)
{
    if (!name)
        return 0;
    // The lowest matching side wins, and the exact, case-sensitive match makes its number fit as
    // the source side for ShareName.
    for (int other = 1; other <= 3; ++other)
        if (other != side && Name(r, other) && std::wcscmp(Name(r, other), name) == 0)
            return other;
    return 0;
}

} // namespace vd::folderrow
