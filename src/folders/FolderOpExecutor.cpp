// The folder operation executor: construction, pane pairs, the two queues, statistics, and the compared roots
// that bound every write and delete.
#include "folders/FolderOpExecutor.h"

#include <sys/stat.h>

#include <climits>
#include <cstdlib>

#include <wx/intl.h>

#include "folders/FolderMergeUndo.h"
#include "folders/FolderOpStage.h"
#include "foundation/compare/PaneNumbers.h"
#include "foundation/paths/NativePath.h"

namespace {

// The real form of the deepest existing folder on the way to a path, and whether the rest of the way is plain
// names (no "." or ".."), so a folder still to be made cannot lead elsewhere.
bool ResolveExisting(const std::string& path, std::string& real)
{
    // Trailing slashes go first so that the later rfind finds a real name; a lone "/" is kept.
    std::string head = path;
    while (head.size() > 1 && head.back() == '/')
        head.pop_back();
    std::string tail;
    for (;;) {
        // Each failed lookup moves one name from head to tail. With only /a/b existing and being a
        // link to /data/b, "/a/b/new/x" collects "/x", then "/new/x", and ends as "/data/b/new/x".
        // The buffer comes from realpath's own malloc, hence the free.
        if (char* r = ::realpath(head.c_str(), nullptr)) {
            real = r;
            std::free(r);
            break;
        }
        const std::size_t slash = head.rfind('/');
        // Gives up on a relative path with no slash left and on a missing entry directly under
        // "/". The output is written only on success, so a caller's empty cache stays empty after
        // a failure.
        if (slash == std::string::npos || slash == 0)
            return false;
        const std::string name = head.substr(slash + 1);
        if (name == "." || name == "..")
            return false;
        tail = "/" + name + tail;
        head = head.substr(0, slash);
    }
    real += tail;
    return true;
}

// Links a queued record behind the caller's cursor (or the tail) and moves the cursor to it.
template <class T, T* T::*Next>
void LinkQueued(T*& head, T* rec, T** ppLast)
{
    // The head is tested before the cursor, so a cursor left over from before a reset is not
    // followed by the first add to the emptied list.
    if (!head) {
        head = rec;
    } else if (ppLast && *ppLast) {
        // With A, B, C queued and the cursor on A, a new X gives A, X, B, C and the cursor moves
        // to X, so a run of adds keeps its order.
        rec->*Next = (*ppLast)->*Next;
        (*ppLast)->*Next = rec;
    } else {
        // Without a cursor the whole list is walked on each add, so long queues are cheaper to
        // fill with one.
        T* last = head;
        while (last->*Next)
            last = last->*Next;
        last->*Next = rec;
    }
    if (ppLast)
        *ppLast = rec;
}

// True only strictly below the root: the root itself fails the size test. The separator test keeps
// "/a/bc" out of "/a/b"; a root of "/" already ends in its separator.
bool IsUnder(const std::string& root, const std::string& path)
{
    return path.size() > root.size() && path.compare(0, root.size(), root) == 0 &&
           (root == "/" || path[root.size()] == '/');
}

void AppendLine(wxString& lines, const wxString& line)
{
    if (!lines.empty())
        lines += "\n";
    lines += line;
}

} // namespace

CDirMergeD3M::CDirMergeD3M(vdFolderOpHost* pParentSession, int nPair, int bSyncMode, int iSendToPFX,
                           int iMGXOpenMode)
    : m_nPair(nPair), m_pParentSession(pParentSession), m_bSyncMode(bSyncMode), m_iSendToPFX(iSendToPFX),
      m_iMGXOpenMode(iMGXOpenMode)
{
    SetLeftRight(nPair);
}

CDirMergeD3M::~CDirMergeD3M()
{
    ResetMergeData();
    ResetDeleteData();
}

// The sides are zero-based indexes, so users of pane numbers add 1. A number outside 1 to 3 leaves
// the sides and flags unchanged, and m_nPair is not touched in either case.
void CDirMergeD3M::SetLeftRight(int nPair)
{
    struct PairRow {
        int left, right, dir1, dir2, dir3;
    };
    static constexpr PairRow kPairs[3] = {{0, 1, 1, 1, 0}, {1, 2, 0, 1, 1}, {0, 2, 1, 0, 1}};
    if (nPair < 1 || nPair > 3)
        return;
    const PairRow& p = kPairs[nPair - 1];
    m_nLeft = p.left;
    m_nRight = p.right;
    m_bDir1 = p.dir1;
    m_bDir2 = p.dir2;
    m_bDir3 = p.dir3;
}

// Frees the records but not the rows their pItem_ points to. The next pointer is read before the
// delete, since it lies in the freed record.
void CDirMergeD3M::ResetMergeData()
{
    while (m_pMergeList) {
        MergeData* next = m_pMergeList->pNext_;
        delete m_pMergeList;
        m_pMergeList = next;
    }
}

void CDirMergeD3M::ResetDeleteData()
{
    while (m_pDeleteList) {
        DeleteData* next = m_pDeleteList->pNext;
        delete m_pDeleteList;
        m_pDeleteList = next;
    }
}

void CDirMergeD3M::ResetStatInfo()
{
    m_stMergeStatInfo = MergeSyncInfo();
    m_sMergeStatErrors.clear();
    m_sNotices.clear();
    m_uiErrors = 0;
}

void CDirMergeD3M::SetRoots(const wxString& s1, const wxString& s2, const wxString& s3)
{
    m_sRoots[0] = s1;
    m_sRoots[1] = s2;
    m_sRoots[2] = s3;
    // The resolved paths belong to the former roots; left in place, IsInsideRoot would go on
    // judging paths against the old folders.
    for (std::string& r : m_sRootReal)
        r.clear();
    m_sLastFolder.clear();
    m_sLastFolderReal.clear();
}

bool CDirMergeD3M::IsInsideRoot(int pane, const wxString& sPath) const
{
    if (pane < 1 || pane > 3 || sPath.empty())
        return false;
    const wxString rootText = LocalRootOf(pane);
    if (rootText.empty())
        return false;
    // Resolved on first use and kept; a failed attempt is repeated by the next call.
    std::string& root = m_sRootReal[vd::ZeroBasedOf(pane)];
    if (root.empty() && !ResolveExisting(korta_util::PathToNative(rootText), root))
        return false;
    std::string item;
    // The item itself is not resolved: a link in its place is the item, never what it points to.
    std::string native = korta_util::PathToNative(sPath);
    while (native.size() > 1 && native.back() == '/')
        native.pop_back();
    const std::size_t slash = native.rfind('/');
    if (slash == std::string::npos)
        return false;
    // An item called "." or ".." would name another folder than the one resolved below, so it is
    // refused.
    const std::string name = native.substr(slash + 1);
    if (name.empty() || name == "." || name == "..")
        return false;
    const std::string folder = slash == 0 ? std::string("/") : native.substr(0, slash);
    // The remembered folder depends on the path alone, not on the pane, so PaneOfPath resolves it
    // once for its three tests.
    if (folder == m_sLastFolder && !m_sLastFolderReal.empty()) {
        item = m_sLastFolderReal;
    } else {
        if (!ResolveExisting(folder, item))
            return false;
        m_sLastFolder = folder;
        m_sLastFolderReal = item;
    }
    // The name is put back on the resolved folder. With root /data/left and "sub" in it a link to
    // /other, "/data/left/sub/a.txt" becomes "/other/a.txt" and is rejected.
    item += (item == "/" ? "" : "/") + name;
    return IsUnder(root, item);
}

// The lowest pane number wins when compared folders nest or coincide; 0 means the path is in none.
int CDirMergeD3M::PaneOfPath(const wxString& sPath) const
{
    for (int pane = 1; pane <= 3; ++pane)
        if (IsInsideRoot(pane, sPath))
            return pane;
    return 0;
}

void CDirMergeD3M::AddError(const wxString& sText)
{
    AppendLine(m_sMergeStatErrors, sText);
    ++m_uiErrors;
}

void CDirMergeD3M::TellJournalTrouble()
{
    if (const wxString notice = vd::folderop::TakeJournalNotice(); !notice.empty())
        AppendLine(m_sNotices, notice);
}

void CDirMergeD3M::AddDataToMergeList(const wxString& sLeftPath, const wxString& sRightPath, wxString sLeftName,
                                      wxString sRightName, directory_result_file_data* pItem, int bLeftToRight,
                                      const int& iUpdateResult, MergeData** ppLastAddedItem, unsigned char btSyncMode)
{
    if (!pItem)
        return;
    auto* rec = new MergeData;
    rec->sLeftPath_ = sLeftPath;
    rec->sRightPath_ = sRightPath;
    // The direction is stored on the executor and not in the record, so it is that of the last
    // item queued.
    m_bLeftToRight = bLeftToRight;
    // For pair 2 the sides are 1 and 2, so left to right gives panes 2 and 3, and right to left 3
    // and 2.
    const int from = (bLeftToRight ? m_nLeft : m_nRight) + 1;
    const int to = (bLeftToRight ? m_nRight : m_nLeft) + 1;
    korta_util::SetDimOnMergingBitForAll(from, to, pItem, true);
    // For pair 3 names are not taken from the row, so the caller has to pass at least one.
    if (m_nPair != 3) {
        const wchar_t* names[3] = {pItem->ptsFileName1, pItem->ptsFileName2, pItem->ptsFileName3};
        if (sLeftName.empty() && names[m_nLeft])
            sLeftName = names[m_nLeft];
        if (sRightName.empty() && names[m_nRight])
            sRightName = names[m_nRight];
    }
    // True when exactly one name is empty, as for an item present on one side: "a.txt" and ""
    // become "a.txt" twice. Two empty names stay empty.
    if (sLeftName.empty() != sRightName.empty()) {
        if (sLeftName.empty())
            sLeftName = sRightName;
        else
            sRightName = sLeftName;
    }
    rec->sLeftName_ = sLeftName;
    rec->sRightName_ = sRightName;
    // Status and actions are copied as they are at queuing time, but the row itself is only
    // pointed to and has to outlive the record.
    rec->dwType_ = pItem->dwStatus;
    rec->btSyncMode_ = btSyncMode;
    rec->btActionLeft_ = pItem->btActionLeft;
    rec->btActionRight_ = pItem->btActionRight;
    rec->pItem_ = pItem;
    rec->iUpdateResult_ = iUpdateResult;
    LinkQueued<MergeData, &MergeData::pNext_>(m_pMergeList, rec, ppLastAddedItem);
}

void CDirMergeD3M::AddDataToDeleteList(const wxString& sFirstPath, const wxString& sSecondPath,
                                       const wxChar* ptcszThirdPath, int iFTP1, int iFTP2, int iFTP3,
                                       directory_result_file_data* pItem, DeleteData** ppLastAddedItem,
                                       unsigned char btSyncMode)
{
    if (!pItem)
        return;
    auto* rec = new DeleteData;
    rec->sFirstPath = sFirstPath;
    rec->sSecondPath = sSecondPath;
    rec->sThirdPath = ptcszThirdPath ? wxString(ptcszThirdPath) : wxString();
    rec->sFileName1 = pItem->ptsFileName1 ? wxString(pItem->ptsFileName1) : wxString();
    rec->sFileName2 = pItem->ptsFileName2 ? wxString(pItem->ptsFileName2) : wxString();
    rec->sFileName3 = pItem->ptsFileName3 ? wxString(pItem->ptsFileName3) : wxString();
    rec->iFTP1 = iFTP1;
    rec->iFTP2 = iFTP2;
    rec->iFTP3 = iFTP3;
    rec->dwType = pItem->dwStatus;
    // Only the parent row is kept, not the item, whose names and status are copied above; the
    // record therefore does not need the deleted item's row to survive.
    rec->pParent = pItem->pParent;
    rec->btSyncMode = btSyncMode;
    rec->btActionLeft = pItem->btActionLeft;
    rec->btActionRight = pItem->btActionRight;
    LinkQueued<DeleteData, &DeleteData::pNext>(m_pDeleteList, rec, ppLastAddedItem);
}

void CDirMergeD3M::AddDMSUndoRedoItem(wxString sFrom, wxString sTo, bool bCurrentLR)
{
    if (!m_pParentSession)
        return;
    stDMSUndoRedo rec;
    vdSetUndoPath(rec.wcszDSTFileName, sTo);
    vdSetUndoPath(rec.wcszSRCFileName, sFrom);
    // Frames are pane numbers: pair 3 with bCurrentLR false records source 3 and destination 1.
    rec.btSRCFrame = static_cast<unsigned char>((bCurrentLR ? m_nLeft : m_nRight) + 1);
    rec.btDSTFrame = static_cast<unsigned char>((bCurrentLR ? m_nRight : m_nLeft) + 1);
    m_pParentSession->AddUndoRecord(rec);
}
