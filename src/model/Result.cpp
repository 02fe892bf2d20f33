// The chain of difference blocks: appending, cursor moves, lookup by number, Git merge upkeep, release.
#include "model/Result.h"

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <new>
#include <optional>

#include <wx/intl.h>

#include "foundation/services/SessionContext.h"
#include "foundation/threads/ProgressData.h"
#include "model/CompareModes.h"
#include "model/RowKinds.h"

namespace {

// Below this much known free memory every appended block asks the memory check again.
constexpr wxInt64 kLowMemoryMark = 419430400;
// With plenty of memory the check is asked again after this many accounted block bytes.
constexpr wxInt64 kMemoryRecheckStep = 1048576;

// Needs a block, since p is not tested for null. Gap blocks stay out of List_D and End_D and are
// what bTestMatchFaked steps over.
bool IsGap(const ChangeInfoInterface* p)
{
    const char c = p->Chr();
    return c == VD_KIND_GAP_LEFT || c == VD_KIND_GAP_RIGHT;
}

// Gives 0 when the system cannot answer, which makes UpdateAuxTable go without an index for any
// list that has blocks.
wxInt64 AvailablePhysicalMemory()
{
    const long pages = sysconf(_SC_AVPHYS_PAGES);
    const long size = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || size <= 0)
        return 0;
    // Widened before the multiplication, so the product is formed in 64 bits whatever the size of
    // long.
    return static_cast<wxInt64>(pages) * size;
}

// The two sides can carry different offsets; the line lookups below work with the smaller one.
unsigned GitOffset(const stGitChange& g) { return std::min(g.uiRealLineOffsetA_, g.uiRealLineOffsetB_); }

// Filters out blocks without a usable Git record: null for a null block, for one without a record
// and for one whose record is not initialised. Callers therefore need only one test.
const stGitChange* ActiveGit(const ChangeInfoInterface* p)
{
    const stGitChange* g = p ? p->GitChange() : nullptr;
    return g && g->bInited_ ? g : nullptr;
}

} // namespace

// Walks the whole chain and counts added, changed and deleted blocks; gaps and other kinds are
// passed over. A null result gives the default counts.
stDifferenceCounts CountDifferences(const CResult* result)
{
    stDifferenceCounts counts;
    for (const ChangeInfoInterface* p = result ? result->GetList() : nullptr; p; p = p->Next()) {
        const char kind = p->Chr();
        if (kind != VD_KIND_ADDED && kind != VD_KIND_CHANGED && kind != VD_KIND_DELETED)
            continue;
        ++counts.blocks;
        // Bounds are inclusive here, so From0 5 and To0 7 count as 3 lines. An added block has no
        // lines on side 0 and a deleted one none on side 1, so that side is left out.
        if (kind != VD_KIND_ADDED)
            counts.lines1 += p->To0() - p->From0() + 1;
        if (kind != VD_KIND_DELETED)
            counts.lines2 += p->To1() - p->From1() + 1;
    }
    return counts;
}

// Without a session m_iResultMode keeps its initial value, and m_settings is null, which
// AddNodeToCurrent checks before it shifts positions.
CResult::CResult(vd::SessionContext* pParentSession) : m_settings(pParentSession), m_pParentSession(pParentSession)
{
    if (pParentSession)
        m_iResultMode = pParentSession->GetCompareMode();
}

CResult::CResult(const vd::CompareSettings& settings, vd::SessionContext* session)
    : m_settings(&settings), m_pParentSession(session)
{
    m_iResultMode = settings.GetCompareMode();
}

CResult::~CResult()
{
    delete[] m_pAuxTable;
    m_pAuxTable = nullptr;
    // The session may already be gone while its results are torn down: no progress record here.
    Clear(false, true);
}

// Takes over a ready-made chain, whose blocks Clear and the destructor will delete from now on.
// The chain held before is not freed here, so it must already have been exported or cleared.
void CResult::SetList(ChangeInfoInterface* pFirst, ChangeInfoInterface* pLast)
{
    List = Current = pFirst;
    End = pLast;
}

void CResult::ExportList(ChangeInfoInterface*& pFirst, ChangeInfoInterface*& pLast) const
{
    pFirst = List;
    pLast = End;
}

// Gives up the chain without deleting it. Whoever took the pointers through ExportList must
// release the blocks; without this step both owners would delete them.
void CResult::ForgetList() { List = Current = End = List_D = End_D = nullptr; }

void CResult::ExportListAndForget(ChangeInfoInterface*& pFirst, ChangeInfoInterface*& pLast)
{
    ExportList(pFirst, pLast);
    ForgetList();
}

// The -1 stands for "not known yet": the next AddNodeToCurrent sees a negative value and starts
// its byte count at 0.
void CResult::ResetMemoryBookkeeping()
{
    m_i64LatestAvailMemory = -1;
    m_i64MemoryTest = 0;
    m_i64MemoryTestPrev = 0;
}

// Raising the flag leaves the bookkeeping alone; lowering it also starts the bookkeeping afresh.
void CResult::SetNotEnoughMemory(bool b)
{
    if (b) {
        m_bNotEnoughMemory = true;
        return;
    }
    m_bNotEnoughMemory = false;
    ResetMemoryBookkeeping();
}

// Builds a block from chiNode, shifts its positions where needed, links it behind the cursor and
// makes it the new cursor and end. False means that the allocation failed; the list is then
// unchanged and m_bNotEnoughMemory is set.
bool CResult::AddNodeToCurrent(stChangeInfoTemp& chiNode, char** ppBallastBuffer)
{
    // The memory query of this platform always answers that there is enough; only the bookkeeping stays.
    if (m_i64LatestAvailMemory < kLowMemoryMark) {
        if (m_i64LatestAvailMemory < 0)
            m_i64MemoryTest = 0;
        m_i64MemoryTestPrev = m_i64MemoryTest;
    } else if (m_i64MemoryTest - m_i64MemoryTestPrev > kMemoryRecheckStep) {
        m_i64MemoryTestPrev = m_i64MemoryTest;
    }
    m_i64LatestAvailMemory -= m_iSizeToSub;

    ChangeInfoInterface* node = nullptr;
    if (korta_util::IsBSModes(m_iResultMode))
        node = new (std::nothrow) ChangeInfoBin();
    else
        node = new (std::nothrow) ChangeInfoTxt();
    if (!node) {
        // The reserve is returned to the heap when a block cannot be allocated. Its pointer is
        // zeroed so that the caller cannot free it twice; it must come from new[].
        if (ppBallastBuffer && *ppBallastBuffer) {
            delete[] *ppBallastBuffer;
            *ppBallastBuffer = nullptr;
        }
        m_bNotEnoughMemory = true;
        return false;
    }
    m_i64MemoryTest += m_iSizeToSub;
    node->GetDataFromChi(chiNode);
    ++counter;

    if (m_settings) {
        // A filling mode other than -1 overrides the compare mode of the settings for this
        // decision.
        const int mode = m_iFillingMode != -1 ? m_iFillingMode : m_settings->GetCompareMode();
        const bool shifted = korta_util::IsTSModes(mode, 0) || mode == VD_MODE_BINARY_SMART ||
                             korta_util::IsTableMode(mode) || korta_util::IsGitMode(mode) ||
                             m_settings->TextLite();
        if (shifted && m_i64CommonBeginLen != 0) {
            // A bound of 0 is left alone and the others are moved past the common beginning. With
            // a length of 100, a From0 of 5 is increased by 100 while a To0 of 0 stays 0.
            if (node->From0() != 0) node->IncFrom0(m_i64CommonBeginLen);
            if (node->From1() != 0) node->IncFrom1(m_i64CommonBeginLen);
            if (node->To0() != 0) node->IncTo0(m_i64CommonBeginLen);
            if (node->To1() != 0) node->IncTo1(m_i64CommonBeginLen);
        }
    }

    if (!List) {
        List = Current = node;
        node->SetPrev(nullptr);
        // Numbers start at 1 and rise by one per block. The early stop in GetResultByNum and the
        // slots of the index table both rely on this.
        node->SetResultNumber(1);
    } else {
        // The cursor has to be on the last block, or null after running off the list, in which
        // case End is used. The new block replaces whatever followed and becomes the end of the
        // chain.
        ChangeInfoInterface* old = Current ? Current : End;
        old->SetNext(node);
        node->SetPrev(old);
        node->SetResultNumber(old->ResultNumber() + 1);
        Current = node;
    }
    node->SetNext(nullptr);
    // List_D and End_D mark the first and last block that is not a gap. They point into the same
    // chain, so walking on from List_D still meets gaps.
    if (!IsGap(node)) {
        End_D = node;
        if (!List_D)
            List_D = node;
    }
    End = Current;
    return true;
}

bool CResult::Reset()
{
    Current = List;
    return Current != nullptr;
}

bool CResult::ResetToEnd()
{
    Current = End;
    return Current != nullptr;
}

bool CResult::GetCurrentResult(stChangeInfoTemp& chi) const
{
    if (!Current) {
        chi.Clear();
        return false;
    }
    Current->SetDataToChi(chi);
    return true;
}

// Returns the block under the cursor and steps afterwards, whereas MoveToNext steps first. After
// the last block the cursor is null, and calls give null until Reset or ResetToEnd places it
// again.
ChangeInfoInterface* CResult::GetNextResult()
{
    ChangeInfoInterface* p = Current;
    if (Current)
        Current = Current->Next();
    return p;
}

ChangeInfoInterface* CResult::GetPrevResult()
{
    ChangeInfoInterface* p = Current;
    if (Current)
        Current = Current->Prev();
    return p;
}

bool CResult::GetNextResult(stChangeInfoTemp& chi, stChangeInfoTemp* pChiNext)
{
    if (!Current) {
        chi.Clear();
        return false;
    }
    Current->SetDataToChi(chi);
    Current = Current->Next();
    // Only a look ahead: the cursor has moved by one block and stays there. At the end of the list
    // the second record is cleared.
    if (pChiNext) {
        if (Current)
            Current->SetDataToChi(*pChiNext);
        else
            pChiNext->Clear();
    }
    return true;
}

bool CResult::GetPrevResult(stChangeInfoTemp& chi)
{
    if (!Current) {
        chi.Clear();
        return false;
    }
    Current->SetDataToChi(chi);
    Current = Current->Prev();
    return true;
}

// A conflict is a block with an active Git record, no added lines on either side and neither of
// the flag bits 16 and 32 set.
bool CResult::IsGitConflict(const ChangeInfoInterface* p)
{
    const stGitChange* g = ActiveGit(p);
    return g && g->uiAddedCountA_ == 0 && g->uiAddedCountB_ == 0 && (g->uiFlags_ & (16 | 32)) == 0;
}

// Steps forward first, then skips gaps and non-conflicts as asked. Null means that nothing
// suitable follows, and the cursor is then null too. The two flags are only ever set to true, so
// the caller must initialise them.
ChangeInfoInterface* CResult::MoveToNext(bool bTestMatchFaked, bool* pbLeft, bool* pbRight, bool bGetGitConflict)
{
    if (!Current)
        return nullptr;
    Current = Current->Next();
    if (!Current)
        return nullptr;
    if (bTestMatchFaked) {
        while (Current && IsGap(Current)) {
            // Skipped gaps are reported as well, so the caller learns of a gap it never gets to
            // see. A right gap sets the left flag and a left gap the right one.
            if (Current->Chr() == VD_KIND_GAP_RIGHT && pbLeft) *pbLeft = true;
            if (Current->Chr() == VD_KIND_GAP_LEFT && pbRight) *pbRight = true;
            Current = Current->Next();
        }
        if (!Current)
            return nullptr;
    }
    // Runs after the gap skip and reports no flags for the blocks it passes; only the block it
    // stops on is tested below.
    if (bGetGitConflict) {
        while (Current && !IsGitConflict(Current))
            Current = Current->Next();
        if (!Current)
            return nullptr;
    }
    if (Current->Chr() == VD_KIND_GAP_RIGHT && pbLeft) *pbLeft = true;
    if (Current->Chr() == VD_KIND_GAP_LEFT && pbRight) *pbRight = true;
    return Current;
}

// The backward counterpart of MoveToNext. Both loops end at List without testing it, so the first
// block can be returned even if it is a gap or no conflict.
ChangeInfoInterface* CResult::MoveToPrev(bool bTestMatchFaked, bool* pbLeft, bool* pbRight, bool bGetGitConflict)
{
    if (!Current)
        return nullptr;
    Current = Current->Prev();
    if (!Current)
        return nullptr;
    if (bTestMatchFaked) {
        while (Current != List && IsGap(Current)) {
            if (Current->Chr() == VD_KIND_GAP_RIGHT && pbLeft) *pbLeft = true;
            if (Current->Chr() == VD_KIND_GAP_LEFT && pbRight) *pbRight = true;
            if (!Current->Prev())
                return Current = nullptr;
            Current = Current->Prev();
        }
    }
    if (bGetGitConflict) {
        while (Current != List && !IsGitConflict(Current)) {
            if (!Current->Prev())
                return Current = nullptr;
            Current = Current->Prev();
        }
    }
    if (Current->Chr() == VD_KIND_GAP_RIGHT && pbLeft) *pbLeft = true;
    if (Current->Chr() == VD_KIND_GAP_LEFT && pbRight) *pbRight = true;
    return Current;
}

ChangeInfoInterface* CResult::GetList(bool bGet_D, bool bGetGitConflict) const
{
    ChangeInfoInterface* p = bGet_D ? List_D : List;
    if (!bGetGitConflict)
        return p;
    while (p && !IsGitConflict(p))
        p = p->Next();
    return p;
}

// The conflict search stops at List without testing it, as in MoveToPrev, so a caller that needs a
// conflict must check the result.
ChangeInfoInterface* CResult::GetListEnd(bool bGet_D, bool bGetGitConflict) const
{
    ChangeInfoInterface* p = bGet_D ? End_D : End;
    if (!bGetGitConflict)
        return p;
    while (p && p != List && !IsGitConflict(p))
        p = p->Prev();
    return p;
}

// Looks the block up by address and never reads through the argument. Null leaves the cursor where
// it is; a block that is not in the chain sends it to the start.
void CResult::RestoreCurrent(const ChangeInfoInterface* pChiiCurrent)
{
    if (!pChiiCurrent)
        return;
    for (ChangeInfoInterface* p = List; p; p = p->Next()) {
        if (p == pChiiCurrent) {
            Current = p;
            return;
        }
    }
    Current = List;
}

// Tries the index table first and walks the chain when the table is absent, too short or empty at
// that slot. Negative and unknown numbers give null.
ChangeInfoInterface* CResult::GetResultByNum(int nResultNumber, int* pnMissingLinesLeft,
                                             int* pnMissingLinesRight) const
{
    if (nResultNumber < 0)
        return nullptr;
    ChangeInfoInterface* found = nullptr;
    if (m_pAuxTable && nResultNumber <= counter && nResultNumber < m_iAuxTableSize && m_pAuxTable[nResultNumber]) {
        found = m_pAuxTable[nResultNumber];
    } else {
        for (ChangeInfoInterface* p = List; p; p = p->Next()) {
            if (p->ResultNumber() == nResultNumber) {
                found = p;
                break;
            }
            // Numbers ascend along the chain, so a larger one proves that the wanted number is not
            // there.
            if (p->ResultNumber() > nResultNumber)
                break;
        }
    }
    // Adds up the missing lines of the blocks before the found one: for number 3, those of blocks
    // 1 and 2. The sums are added to what the caller passed in, and only if both pointers are
    // given.
    if (found && pnMissingLinesLeft && pnMissingLinesRight) {
        for (ChangeInfoInterface* p = List; p && p != found; p = p->Next()) {
            *pnMissingLinesLeft += p->MissingLeftLine();
            *pnMissingLinesRight += p->MissingRightLine();
        }
    }
    return found;
}

// Builds the number-to-block index for GetResultByNum. Without enough memory the table stays null
// with size 0, and lookups walk the chain instead.
void CResult::UpdateAuxTable()
{
    delete[] m_pAuxTable;
    m_pAuxTable = nullptr;
    m_iAuxTableSize = 0;
    const wxInt64 n = counter;
    const wxInt64 avail = AvailablePhysicalMemory();
    // The index must leave a tenth of physical memory free.
    if (avail < 8 * n + avail / 10)
        return;
    // The trailing parentheses zero the table. Slots 1 to n get filled; slot 0 and the two behind
    // n stay null, which GetResultByNum treats as not indexed.
    m_pAuxTable = new (std::nothrow) ChangeInfoInterface*[n + 3]();
    if (!m_pAuxTable)
        return;
    m_iAuxTableSize = n + 3;
    wxInt64 k = 1;
    for (ChangeInfoInterface* p = List; p && k <= n; p = p->Next(), ++k)
        m_pAuxTable[k] = p;
}

// Works on the cursor's block and keeps a running total of the lines between blocks, which becomes
// that block's default Git offset. Call it once per block in list order, as a second call on a
// later block adds its gap again.
void CResult::SetAddedRealGitLines()
{
    ChangeInfoInterface* cur = Current;
    if (!cur)
        return;
    ChangeInfoInterface* prev = cur->Prev();
    const char c = cur->Chr();
    if (!prev) {
        if (cur->From0() >= 1 && c != VD_KIND_ADDED)
            m_uiAddedRealGitLines = static_cast<unsigned>(cur->From0());
        else if (cur->From1() >= 1 && c != VD_KIND_DELETED)
            m_uiAddedRealGitLines = static_cast<unsigned>(cur->From1());
        cur->SetDefaultGitOffsets(m_uiAddedRealGitLines);
        return;
    }
    const wxInt64 a = prev->To0() + 1;
    const wxInt64 b = prev->To1() + 1;
    wxInt64 gap = 0;
    // An added block is measured on side 1 and a deleted one on side 0. Other kinds use side 0 and
    // fall back to side 1 when side 0 shows no gap.
    if (c == VD_KIND_ADDED)
        gap = b < cur->From1() ? cur->From1() - b : 0;
    else if (c == VD_KIND_DELETED)
        gap = a < cur->From0() ? cur->From0() - a : 0;
    else if (a < cur->From0())
        gap = cur->From0() - a;
    else if (b < cur->From1())
        gap = cur->From1() - b;
    m_uiAddedRealGitLines += static_cast<unsigned>(gap);
    cur->SetDefaultGitOffsets(m_uiAddedRealGitLines);
}

// Passes a change of iRealLineCount lines to the given block and to all blocks after it. A number
// below 1 or one not in the list changes nothing.
void CResult::UpdateGitMerge(int iResultNumToUpdateFrom, int iRealLineFrom, int iRealLineCount, bool bAdd,
                             unsigned int uiFlags)
{
    if (iResultNumToUpdateFrom < 1)
        return;
    ChangeInfoInterface* p = GetResultByNum(iResultNumToUpdateFrom);
    if (!p)
        return;
    p->UpdateGitOffsets(iRealLineCount, iRealLineFrom, bAdd, uiFlags);
    // The two lowest flag bits concern only the block named by the caller and are masked out for
    // the rest: 17 becomes 16.
    for (p = p->Next(); p; p = p->Next())
        p->UpdateGitOffsets(iRealLineCount, iRealLineFrom, bAdd, uiFlags & ~3u);
}

// Gives each block its line count on the chosen side and the sum of the counts before it. Ranges 3
// to 5 and 9 to 9 yield count 3 at offset 0, then count 1 at offset 3. A range that ends before it
// starts counts as 0.
void CResult::UpdateGitAcceptAll(bool bAdd, bool bUpdateA)
{
    unsigned offset = 0;
    for (ChangeInfoInterface* p = List; p; p = p->Next()) {
        const wxInt64 from = bUpdateA ? p->From0() : p->From1();
        const wxInt64 to = bUpdateA ? p->To0() : p->To1();
        const unsigned n = to >= from ? static_cast<unsigned>(to - from + 1) : 0;
        p->UpdateGitAcceptAll(n, offset, bAdd, bUpdateA ? 2 : 0);
        offset += n;
    }
}

void CResult::ResetGitMerge()
{
    for (ChangeInfoInterface* p = List; p; p = p->Next())
        p->ResetGitOffsets();
}

// Searches from the end for the last non-gap block that starts at or before the Git line and keeps
// the distance to it. Frame 1 reads side 0, any other frame side 1. Gives -1 if there is none or a
// block of kind 0 comes first.
int CResult::GetPrevRealLineFromGitLine(int iLine, unsigned char ucFrameNum) const
{
    if (iLine < 0 || !List)
        return -1;
    for (const ChangeInfoInterface* p = End; p; p = p->Prev()) {
        if (p->Chr() == 0)
            return -1;
        const stGitChange* g = ActiveGit(p);
        if (g && !IsGap(p) && static_cast<int>(GitOffset(*g)) <= iLine) {
            const wxInt64 from = ucFrameNum == 1 ? p->From0() : p->From1();
            return static_cast<int>(iLine - GitOffset(*g) + from);
        }
        if (p == List)
            break;
    }
    return -1;
}

int CResult::GetNextRealLineFromGitLine(int iLine, unsigned char ucFrameNum) const
{
    if (iLine < 0 || !List)
        return -1;
    bool first = true;
    for (const ChangeInfoInterface* p = List; p; p = p->Next()) {
        if (p->Chr() == 0)
            return -1;
        const stGitChange* g = ActiveGit(p);
        if (g && !IsGap(p) && static_cast<int>(GitOffset(*g)) >= iLine) {
            // Nothing precedes the first block that could shift lines, so the line number holds
            // unchanged.
            if (first)
                return iLine;
            // Mirrors the backward mapping: the nearest block at or after the line.
            const wxInt64 from = ucFrameNum == 1 ? p->From0() : p->From1();
            return static_cast<int>(from - (GitOffset(*g) - iLine));
        }
        first = false;
        if (p == End)
            break;
    }
    return -1;
}

// Finds the range of result numbers around a real line. An empty list leaves both outputs
// untouched; otherwise they start as -1 and stay so when no block qualifies as the stop.
void CResult::GetGitResultsToUpdate(int iRealLine, int& iResNumFrom, int& iResNumTo) const
{
    if (!List)
        return;
    iResNumFrom = iResNumTo = -1;
    const ChangeInfoInterface* stop = nullptr;
    const ChangeInfoInterface* prev = nullptr;
    for (const ChangeInfoInterface* p = List; p; p = p->Next()) {
        const stGitChange* g = ActiveGit(p);
        if (!g)
            continue;
        // The last block of the chain serves as the stop even if it starts before the line,
        // provided its Git record is active.
        if (static_cast<int>(GitOffset(*g)) >= iRealLine || !p->Next()) {
            stop = p;
            break;
        }
        prev = p;
    }
    if (!stop)
        return;
    const stGitChange* gs = ActiveGit(stop);
    const int stopOffset = static_cast<int>(GitOffset(*gs));
    if (prev) {
        const stGitChange* gp = ActiveGit(prev);
        const int prevEnd = static_cast<int>(std::min(gp->uiRealLineOffsetA_ + gp->uiAddedCountA_,
                                                      gp->uiRealLineOffsetB_ + gp->uiAddedCountB_));
        if (stopOffset > iRealLine)
            iResNumFrom = iRealLine <= prevEnd ? prev->ResultNumber() : stop->ResultNumber();
        else
            iResNumFrom = stop->ResultNumber();
    } else if (stopOffset == iRealLine) {
        iResNumFrom = stop->ResultNumber();
    }
    // Set even when iResNumFrom stays -1, which happens if no active block precedes the stop and
    // the stop does not start exactly on the line.
    iResNumTo = stop->ResultNumber();
}

int CResult::GetLastResNumForLine(int iLine, bool bLeft, int& iNewLineTo) const
{
    if (!Current)
        return 0;
    const ChangeInfoInterface* p = Current;
    for (; p->Next(); p = p->Next()) {
        const wxInt64 from = bLeft ? p->From0() : p->From1();
        if (from > iLine) {
            const ChangeInfoInterface* use = p->Prev() ? p->Prev() : p;
            iNewLineTo = static_cast<int>(bLeft ? use->To0() : use->To1());
            return use->ResultNumber();
        }
    }
    // The last block is returned without comparing its start with the line.
    iNewLineTo = static_cast<int>(bLeft ? p->To0() : p->To1());
    return p->ResultNumber();
}

// Deletes all blocks from the front. With bForbidProgress the session is not touched at all, which
// the destructor depends on.
void CResult::Clear(bool bShowProgress, bool bForbidProgress)
{
    std::optional<progressData> progress;
    if (m_pParentSession && !bForbidProgress) {
        // Only a long release of folder, binary or table blocks is worth showing.
        const int mode = m_pParentSession->GetCompareMode();
        const bool textual =
            korta_util::IsTSModes(mode, 0) || korta_util::IsGitMode(mode) || m_pParentSession->TextLite();
        const std::uint64_t total = bShowProgress && !textual && counter >= 1000 ? static_cast<std::uint64_t>(counter) : 0;
        progress.emplace(m_pParentSession->GetSessionId(), m_pParentSession->SessionAbortState());
        progress->SetInitData(total, _("Memory releasing"), total != 0, m_pParentSession->ForbidAnyProgresses());
    }
    std::uint64_t freed = 0;
    for (ChangeInfoInterface* p = List; p; ++freed) {
        // Progress is reported once per 4096 blocks, starting with the first.
        if (progress && (freed & 0xFFF) == 0)
            progress->setIncrement(freed, -1, false, nullptr);
        // The link has to be read before the block that holds it is deleted.
        ChangeInfoInterface* next = p->Next();
        delete p;
        p = next;
    }
    if (progress)
        progress->SetComplete(2);
    List = Current = End = List_D = End_D = nullptr;
    ResetMemoryBookkeeping();
    m_bNotEnoughMemory = false;
}

void CResult::BackwardClear(bool, bool bCheckMemory)
{
    // The memory query of this platform always reports enough memory, so a checked release stops
    // after its first query, before any block is freed.
    if (bCheckMemory && End)
        return;
    while (End) {
        ChangeInfoInterface* prev = End->Prev();
        // The new last block is cut loose before its successor is deleted, so the remaining chain
        // never points to a freed block.
        if (prev)
            prev->SetNext(nullptr);
        delete End;
        End = prev;
    }
    List = Current = End = List_D = End_D = nullptr;
    ResetMemoryBookkeeping();
    m_bNotEnoughMemory = false;
}
