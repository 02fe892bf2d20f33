// Finding cached roots by their paths, the show filter and the numbering of the visible rows.
#include <algorithm>
#include <cwchar>
#include <iterator>
#include <vector>

#include "folders/FolderCompareCoverage.h"
#include "folders/FolderExpansion.h"
#include "folders/FolderResultList.h"
#include "folders/FolderRowSides.h"
#include "folders/FolderSession.h"
#include "folders/NameFilters.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/compare/PaneNumbers.h"
#include "foundation/threads/RunOnThreads.h"

namespace fs = vd::folderstatus;
using namespace vd::folderrow;

namespace {

// A folder result is a tree of rows, searched here by its folders' paths, with row filters that
// decide what is hidden and a walk that numbers the rest. FindResultRoot goes through the cached
// trees and asks GetDirResultFromList for the folder in each. ReNumber settles each folder's rows
// from the visible bits, the user's hidden items, the show filter and the match filter, then
// chains and counts the rows that remain, folders with their subtrees before files. It mostly
// clears visible bits and sets them only for marked rows, so ResetVisible or ShowChild has to set
// them first where rows should return. Wide levels can be spread over threads.
bool Empty(const wchar_t* p) { return !p || !*p; }

// The summaries of a compared row: differs or identical (the root-path mark carries these bits too).
constexpr unsigned char kComparedSummary = fs::kSummaryDifferent | fs::kSummaryIdentical;

// Present everywhere and not compared, whatever the summary's top bit says.
bool PresentNotCompared(unsigned char aux)
{
    // The mask takes in the compared bits, so equality also demands that they are off: a row with
    // both kPresentNotCompared and kSummaryIdentical gives false.
    return (aux & (kComparedSummary | fs::kPresentNotCompared)) == fs::kPresentNotCompared;
}

// Summary values that keep a row numbered: differs, identical, or nothing decided.
bool NumberedSummary(unsigned char aux)
{
    // The last test takes rows with no summary bit at all. What fails is a row whose kSummary
    // holds only bits outside the two compared ones, with kPresentNotCompared off.
    return (aux & kComparedSummary) || PresentNotCompared(aux) || (aux & (fs::kSummary | fs::kPresentNotCompared)) == 0;
}

} // namespace

// Looks at the start row, then at its direct subfolders, then goes down into each subfolder, so a
// match one level down is found before a deeper one. pDirData is both the start and the result: it
// moves to the found row on 1, and on 0 it stays at the start.
int CDirResultNewList::GetDirResultFromList(const wchar_t* ptszPath1, const wchar_t* ptszPath2,
                                            const wchar_t* ptszPath3, directory_result_file_data*& pDirData,
                                            bool bFirstCall)
{
    // Only a first call falls back to the current tree; the recursive calls bring a row of their
    // own.
    if (bFirstCall && !pDirData)
        pDirData = m_pDirDataList;
    if (!pDirData)
        return 0;
    const wchar_t* asked[3] = {ptszPath1, ptszPath2, ptszPath3};
    auto matches = [&](const directory_result_file_data* r) {
        // The root row itself is no answer, but the folders below it are still searched.
        if (r->btAuxFlags & fs::kRootRow)
            return false;
        // All three sides have to agree. A loaded side needs the exact path, letter case and
        // closing slash included; a side that is not loaded matches only when no path, or an empty
        // one, was asked for it.
        for (int side = 1; side <= 3; ++side) {
            const wchar_t* mine = Dir(r, side);
            const wchar_t* want = asked[vd::ZeroBasedOf(side)];
            const bool loaded = IsLoaded(side);
            if (!mine) {
                // A row without a folder on this side fits only a request that names none, whether
                // or not the side is loaded.
                if (!Empty(want))
                    return false;
            } else if (!want) {
                // Null and empty differ here: on a loaded side where the row has a path, null
                // fails at once, and an empty text fails in the compare below unless the row's
                // path is empty too.
                if (loaded)
                    return false;
            } else if (loaded ? std::wcscmp(mine, want) != 0 : !Empty(want)) {
                return false;
            }
        }
        return true;
    };
    if (matches(pDirData))
        return 1;
    for (directory_result_file_data* f = pDirData->pFirstFolder; f; f = f->pNextItem)
        if (matches(f)) {
            pDirData = f;
            return 1;
        }
    for (directory_result_file_data* f = pDirData->pFirstFolder; f; f = f->pNextItem) {
        // The search below gets its own pointer, so a branch without a match leaves pDirData where
        // it was for the next one.
        directory_result_file_data* found = f;
        if (GetDirResultFromList(ptszPath1, ptszPath2, ptszPath3, found, false)) {
            pDirData = found;
            return 1;
        }
    }
    return 0;
}

// Returns the matching folder, which may lie deep inside a cached tree, and makes that tree the
// current one. Null means that no tree has the folder, or that the first tree that has it was
// dropped; the trees after a dropped one are not tried.
directory_result_file_data* CDirResultNewList::FindResultRoot(const wchar_t* ptcszPath1, const wchar_t* ptcszPath2,
                                                              const wchar_t* ptcszPath3)
{
    const ShownWrites shownWrites(*this);
    // The list is singly linked, so the entry before is carried along for the unlinking.
    stDirsList* prev = nullptr;
    for (stDirsList* e = m_pParentsList; e; prev = e, e = e->pNext) {
        if (!e->pItem)
            continue;
        directory_result_file_data* found = e->pItem;
        if (!GetDirResultFromList(ptcszPath1, ptcszPath2, ptcszPath3, found, false))
            continue;
        const int shortRoot = m_pParentSession && m_pParentSession->View().GetUseShortRoot() ? 1 : 0;
        if (shortRoot == e->bShortRoot) {
            // Built under the other display-root setting: its rows no longer fit.
            directory_result_file_data* root = e->pItem;
            (prev ? prev->pNext : m_pParentsList) = e->pNext;
            // The list's end and the current tree may both point at what is about to go. They are
            // moved off first, the end to the entry before, which is null when the list becomes
            // empty.
            if (m_pLastParent == e)
                m_pLastParent = prev;
            if (m_pDirDataList == root)
                m_pDirDataList = nullptr;
            // The entry lets go of its tree before it is deleted; the tree is then cleaned through
            // the pointer saved in root.
            e->pItem = nullptr;
            delete e;
            CleanFolderList(root, true);
            return nullptr;
        }
        // The current tree becomes the entry's root, while the caller gets the folder found within
        // it.
        m_pDirDataList = e->pItem;
        return found;
    }
    return nullptr;
}

bool CDirResultNewList::FiltersShownRows() const
{
    // Every test of a row needs one of these bits.
    if (!m_pParentSession || (m_pParentSession->Settings().m_nFilterDirHide & 0x1FF) == 0)
        return false;
    // Outside these compare modes, or with fewer than two sides loaded, the filter hides nothing
    // whatever its bits say.
    if (!korta_util::IsDSModes(m_pParentSession->GetCompareMode()))
        return false;
    return int(IsLoaded(1)) + int(IsLoaded(2)) + int(IsLoaded(3)) >= 2;
}

// The first side on which the row exists and has its path answers for the whole row; the later
// sides are not asked. A folder is asked by its own path with a null name, a file by its parent's
// path and its own name.
bool CDirResultNewList::HiddenByUser(const directory_result_file_data* pItem,
                                     const directory_result_file_data* pParent, bool bFolder) const
{
    if (!m_bShouldSearchForHidden || !m_pParentSession || !m_pParentSession->IsFileHidden)
        return false;
    // A two-way session does not look at side 3.
    const int sides = m_pParentSession->IsThreeWay() ? 3 : 2;
    for (int side = 1; side <= sides; ++side) {
        const wchar_t* dir = bFolder ? Dir(pItem, side) : (pParent ? Dir(pParent, side) : nullptr);
        if (!dir || !Exists(pItem, side) || (!bFolder && !Name(pItem, side)))
            continue;
        return m_pParentSession->IsFileHidden(side, dir, bFolder ? nullptr : Name(pItem, side));
    }
    return false;
}

bool CDirResultNewList::HiddenByMatch(const directory_result_file_data* r, const wxString& sMatch) const
{
    if (sMatch.empty() || !r->pParent)
        return false;
    // The path comes from the first side where the row exists with both a folder and a name. The
    // name comes from the first side that has one, so the two can be of different sides.
    wxString path;
    for (int side = 1; side <= 3 && path.empty(); ++side)
        if (Exists(r, side) && Dir(r->pParent, side) && Name(r, side))
            path = wxString(Dir(r->pParent, side)) + Name(r, side);
    const wxString name = Name(r, 1) ? Name(r, 1) : Name(r, 2) ? Name(r, 2) : Name(r, 3) ? Name(r, 3) : L"";
    // The filter lowers the name itself, by Unicode's rules.
    return !path.empty() && korta_util::IsIgnoreNameT(wxString(), 0, name.wc_str(), 0, sMatch, -1, path.wc_str());
}

// Returns 1 for a row to hide. Bits 1 to 16 of the setting act on files and bits 32 to 256 on
// folders, each tested against the rows' side codes. Rows with the root-path summary are never
// filtered.
int CDirResultNewList::FilterDisplayFoldersAndFiles(const directory_result_file_data* pItem) const
{
    if (!pItem || (pItem->btAuxFlags & fs::kSummary) == fs::kSummaryRootPath || !FiltersShownRows())
        return 0;
    const int F = m_pParentSession->Settings().m_nFilterDirHide;
    const bool l1 = IsLoaded(1), l2 = IsLoaded(2), l3 = IsLoaded(3);
    const int c1 = pItem->btSt1, c2 = pItem->btSt2, c3 = pItem->btSt3;
    const bool folder = IsFolderRow(pItem);
    // A side that is not loaded has no code of its own; the tests read it as agreeing with its neighbours.
    const int absent = folder ? 4 : 3;
    auto here = [&](int c) { return c != absent && c != 0; };
    // True when neighbouring loaded sides agree on whether the row is there. With sides 1 and 2
    // loaded, file codes 1 and 3 give here and not here, so common is false: bit 16 hides the row
    // and bit 8 does not. Sides 1 and 3 are not compared directly.
    bool common = true;
    if (l1 && l2)
        common &= here(c1) == here(c2);
    if (l2 && l3)
        common &= here(c2) == here(c3);
    auto in = [](int c, int a, int b) { return c == a || c == b; };
    if (!folder) {
        // Hides a file whose loaded sides all have code 1 or 2, and also one missing on a side
        // with such a code beside it. With sides 1 and 2 loaded, codes 1 and 2 are hidden, and so
        // are 3 and 2; codes 3 and 5 are not.
        if (F & 1) {
            const auto same = [&](int c, bool l) { return !l || in(c, 1, 2); };
            const auto gone = [&](int c, bool l) { return l && in(c, 3, 4); };
            if ((gone(c1, l1) && same(c2, l2)) || (gone(c2, l2) && same(c1, l1) && same(c3, l3)) ||
                (gone(c3, l3) && same(c2, l2)) || (same(c1, l1) && same(c2, l2) && same(c3, l3)))
                return 1;
        }
        if (F & 2) {
            const auto diff = [](int c) { return (c >= 5 && c <= 12) || c == 20 || c == 21; };
            // A file missing on one side and differing beside it is kept, so this test must come
            // before the next one. With all sides loaded, codes 3, 5 and 6 return 0 here, though
            // the next test would hide them. The early return also passes over bits 4, 8 and 16.
            if ((c1 == 3 && diff(c2) && l1) || (c2 == 3 && diff(c1) && (diff(c3) || (c1 == 20 && l2))) ||
                (c3 == 3 && diff(c2) && l3))
                return 0;
            if (diff(c2) && (diff(c1) || diff(c3)))
                return 1;
        }
        // Needs two neighbouring sides with the same code, 9 or 10; a pair of 9 and 10 is not
        // hidden by this bit.
        if ((F & 4) && ((c1 == c2 && (c1 == 9 || c1 == 10)) || (c2 == c3 && (c2 == 9 || c2 == 10))))
            return 1;
        if ((F & 8) && common)
            return 1;
        if ((F & 16) && !common)
            return 1;
        return 0;
    }
    // The folder form of the file tests: bit 32 looks for code 2 and bit 64 for code 12, and only
    // code 4 counts as gone. With sides 1 and 2 loaded, codes 2 and 4 are hidden by bit 32, and 2
    // and 12 by neither bit.
    for (int bit : {32, 64}) {
        if (!(F & bit))
            continue;
        const int v = bit == 32 ? 2 : 12;
        const auto is = [&](int c, bool l) { return !l || c == v; };
        const auto gone = [&](int c, bool l) { return l && c == 4; };
        if ((gone(c1, l1) && is(c2, l2)) || (gone(c2, l2) && is(c1, l1) && is(c3, l3)) ||
            (gone(c3, l3) && is(c2, l2)) || (is(c1, l1) && is(c2, l2) && is(c3, l3)))
            return 1;
    }
    if ((F & 128) && common)
        return 1;
    if ((F & 256) && !common)
        return 1;
    return 0;
}

namespace {

// One folder's subtree numbered on its own from 0, its visible rows linked after `head`, a stand-in for the row
// before them that is not known yet.
struct NumberedSubtree {
    // The subtree's first row points back at this member until the join, so the vector's elements
    // must stay where they are from the numbering to the end of the offsets. Its pNextVisibleItem
    // stays null when no row was numbered.
    directory_result_file_data head;
    // The last numbered row, or head itself when there was none.
    directory_result_file_data* last = nullptr;
    std::uint32_t count = 0;
    // The number the first row of the subtree gets in the joined list; added to each of its rows.
    std::uint32_t offset = 0;
    bool hidden = false;
    vd::RenumberTally tally;
};

// Each subtree is read and written by the one worker that took it, and its numbering reads nothing outside it
// but its own folder, settled already, and the session's show settings, which hold still while the window thread
// waits for the workers here.
std::vector<NumberedSubtree> NumberSubtrees(CDirResultNewList& list,
                                            const std::vector<directory_result_file_data*>& folders, bool running,
                                            int iRemoveHiddenAndMarked, const vd::RenumberTally* pTally,
                                            unsigned workers)
{
    std::vector<NumberedSubtree> subtrees(folders.size());
    vd::RunPiecesOnThreads(folders.size(), workers, [&](std::size_t i) {
        NumberedSubtree& subtree = subtrees[i];
        // Each worker counts into a tally of its own, so no counter is shared. The loaded sides
        // are an input of the count and are copied in first.
        if (pTally)
            std::copy(std::begin(pTally->loaded), std::end(pTally->loaded), subtree.tally.loaded);
        subtree.last = list.ReNumber(folders[i], subtree.count, subtree.hidden, running, &subtree.head,
                                     iRemoveHiddenAndMarked, pTally ? &subtree.tally : nullptr);
    });
    return subtrees;
}

// The subtrees' numbers move to where the join put them.
void OffsetSubtrees(const std::vector<NumberedSubtree>& subtrees, unsigned workers)
{
    vd::RunPiecesOnThreads(subtrees.size(), workers, [&](std::size_t i) {
        const NumberedSubtree& subtree = subtrees[i];
        // Nothing was numbered, or the numbers from 0 are right already.
        if (!subtree.count || !subtree.offset)
            return;
        for (directory_result_file_data* r = subtree.head.pNextVisibleItem;; r = r->pNextVisibleItem) {
            r->nItemNum += static_cast<int>(subtree.offset);
            // The stop is at the subtree's own last row, not at a null link: the join has already
            // linked that row to the next subtree's first one, which another worker may be moving.
            if (r == subtree.last)
                break;
        }
    });
}

} // namespace

// Settles and numbers all rows below pStart, not pStart itself, whose visible and expanded bits
// must be final before the call. nCounter is the next free number, and pPrevVisibleItem the row to
// chain on to, or null. The result is the last row numbered, or pPrevVisibleItem unchanged when
// there was none, ready for the next call. bContainsHidden is only ever raised, so the caller
// clears it first.
directory_result_file_data* CDirResultNewList::ReNumber(directory_result_file_data* pStart, std::uint32_t& nCounter,
                                                        bool& bContainsHidden, bool bCompareIsRunning,
                                                        directory_result_file_data* pPrevVisibleItem,
                                                        int iRemoveHiddenAndMarked, vd::RenumberTally* pTally,
                                                        unsigned workers)
{
    const ShownWrites shownWrites(*this);
    if (!pStart)
        return nullptr;
    // A folder's mark is read by settleFolder in the level above and cleared here when the walk
    // enters the folder, so the settling has to come first.
    if (iRemoveHiddenAndMarked & 1)
        pStart->dwStatus &= ~fs::kMarked;
    // Cleared before the walk, so that the end of this call sets it again only for what is hidden
    // now. Without this bit an earlier mark stays.
    if (iRemoveHiddenAndMarked & 2)
        pStart->dwStatus &= ~fs::kHoldsHidden;
    const wxString match = m_pParentSession ? m_pParentSession->View().GetDirCompMatchFilter() : wxString();
    // Asked once a level: the renumbering of a large result asks no row of a filter that hides none.
    const bool filtered = !bCompareIsRunning && FiltersShownRows();
    const bool startVisible = pStart->btItemState & fs::kRowVisible;
    const bool startExpanded = pStart->btItemState & fs::kRowExpanded;
    bool levelHidden = false;
    auto numberRow = [&](directory_result_file_data* r) {
        r->nItemNum = static_cast<int>(nCounter++);
        r->pPrevVisibleItem = pPrevVisibleItem;
        if (pPrevVisibleItem)
            pPrevVisibleItem->pNextVisibleItem = r;
        pPrevVisibleItem = r;
    };
    auto keepsVisible = [](const directory_result_file_data* r) {
        return (r->btAuxFlags & kComparedSummary) || PresentNotCompared(r->btAuxFlags);
    };
    const bool searchHidden = m_bShouldSearchForHidden && m_pParentSession && m_pParentSession->IsFileHidden;
    auto hiddenByUser = [&](const directory_result_file_data* r, bool folder) {
        return HiddenByUser(r, pStart, folder);
    };
    bool lastNumbered = true;
    // Settles a folder row of this level, all but its number: whether it is numbered is returned.
    auto settleFolder = [&](directory_result_file_data* r) {
        // Every row loses its old number and links before any test, so a row that drops out keeps
        // no stale link and the last numbered row ends the chain with null.
        r->nItemNum = -1;
        r->pPrevVisibleItem = r->pNextVisibleItem = nullptr;
        if ((iRemoveHiddenAndMarked & 1) && (r->dwStatus & fs::kMarked)) {
            if (startExpanded)
                r->btItemState |= fs::kRowVisible;
            else if (startVisible)
                r->dwStatus &= ~fs::kMarked;
        }
        if (iRemoveHiddenAndMarked & 2)
            r->dwStatus &= ~fs::kHoldsHidden;
        // Only the user's hidden items raise levelHidden; rows taken out by the show filter or the
        // match filter do not mark their folder as holding hidden ones.
        if (hiddenByUser(r, true)) {
            r->btItemState &= static_cast<unsigned char>(~fs::kRowVisible);
            levelHidden = true;
        } else if (filtered && FilterDisplayFoldersAndFiles(r)) {
            r->btItemState &= static_cast<unsigned char>(~fs::kRowVisible);
        } else if (!(pStart->btItemState & fs::kRowVisible)) {
            if (!(r->btUpdated & fs::kStateKept))
                r->btItemState &= static_cast<unsigned char>(~fs::kRowVisible);
        } else {
            // A folder with files goes by its own visible bit; one without follows the folder
            // settled before it, unless it is being compared. For A with files and visible, B
            // empty, C with files and not visible, D empty: A and B are numbered, C and D are not.
            // The answer depends on the order, so a level's folders are settled one after another,
            // before any thread starts.
            const bool numbered = NumFiles(r) ? (r->btItemState & fs::kRowVisible) != 0
                                                : ((r->btInsertUpdated & fs::kBeingCompared) || lastNumbered);
            lastNumbered = numbered;
            if (numbered)
                return true;
            // A compared row, or one present and not compared, keeps its visible bit as it was
            // although it gets no number.
            if (!keepsVisible(r))
                r->btItemState &= static_cast<unsigned char>(~fs::kRowVisible);
        }
        return false;
    };
    // The user's hidden items and the match filter ask the session and its name tests, which are the window
    // thread's: a level is spread only without them.
    if (workers > 1 && !searchHidden && match.empty() && vd::SpreadsItsFolders(pStart)) {
        std::vector<directory_result_file_data*> folders;
        std::vector<char> numbered;
        // All folders are settled before the workers start, since each worker reads its folder's
        // visible and expanded bits. The numbers wait for the join, as they depend on how many
        // rows the subtrees before them have.
        for (directory_result_file_data* r = pStart->pFirstFolder; r; r = r->pNextItem) {
            folders.push_back(r);
            numbered.push_back(settleFolder(r) ? 1 : 0);
        }
        std::vector<NumberedSubtree> subtrees =
            NumberSubtrees(*this, folders, bCompareIsRunning, iRemoveHiddenAndMarked, pTally, workers);
        // Joined in the folders' order, each subtree's rows come after its folder's, as one walk numbers them.
        for (std::size_t i = 0; i < folders.size(); ++i) {
            if (numbered[i])
                numberRow(folders[i]);
            NumberedSubtree& subtree = subtrees[i];
            if (directory_result_file_data* first = subtree.head.pNextVisibleItem) {
                first->pPrevVisibleItem = pPrevVisibleItem;
                if (pPrevVisibleItem)
                    pPrevVisibleItem->pNextVisibleItem = first;
                // Taken after the folder has its own number. With nCounter at 5, the folder gets 5
                // and the offset is 6; three rows numbered 0 to 2 become 6 to 8, and the next
                // folder gets 9.
                subtree.offset = nCounter;
                nCounter += subtree.count;
                pPrevVisibleItem = subtree.last;
            }
            levelHidden |= subtree.hidden;
            if (pTally) {
                pTally->visible += subtree.tally.visible;
                pTally->notCompared = pTally->notCompared || subtree.tally.notCompared;
            }
        }
        // Runs only after the whole join, when all offsets are known.
        OffsetSubtrees(subtrees, workers);
    } else {
        // Only a lone folder leads on to a level worth spreading: branches each spreading a small wide level of
        // their own would start and join threads many times over for few rows.
        const bool lone = pStart->pFirstFolder && !pStart->pFirstFolder->pNextItem;
        for (directory_result_file_data* r = pStart->pFirstFolder; r; r = r->pNextItem) {
            if (settleFolder(r))
                numberRow(r);
            bool below = false;
            // The walk goes into folders without a number as well: their rows still have to lose
            // old numbers, links and visible bits.
            pPrevVisibleItem = ReNumber(r, nCounter, below, bCompareIsRunning, pPrevVisibleItem,
                                        iRemoveHiddenAndMarked, pTally, lone ? workers : 1);
            levelHidden |= below;
        }
    }
    // Files come after all subfolders and their subtrees, so this is also their order in the
    // numbering.
    for (directory_result_file_data* r = pStart->pFirstFile; r; r = r->pNextItem) {
        r->nItemNum = -1;
        r->pPrevVisibleItem = r->pNextVisibleItem = nullptr;
        if ((iRemoveHiddenAndMarked & 1) && (r->dwStatus & fs::kMarked)) {
            // A marked file becomes visible only in a folder that is both visible and expanded. In
            // a visible folder that is closed, it loses its mark instead.
            if (startExpanded && startVisible)
                r->btItemState |= fs::kRowVisible;
            else if (startVisible)
                r->dwStatus &= ~fs::kMarked;
        }
        if (iRemoveHiddenAndMarked & 2)
            r->dwStatus &= ~fs::kHoldsHidden;
        if (hiddenByUser(r, false)) {
            r->btItemState &= static_cast<unsigned char>(~fs::kRowVisible);
            levelHidden = true;
            continue;
        }
        if (filtered && FilterDisplayFoldersAndFiles(r)) {
            r->btItemState &= static_cast<unsigned char>(~fs::kRowVisible);
            continue;
        }
        // Below a folder that is not visible no file is numbered. A row that ShowChild gave
        // kStateKept still keeps its visible bit for the time the folder is shown again.
        if (!(pStart->btItemState & fs::kRowVisible)) {
            if (!(r->btUpdated & fs::kStateKept))
                r->btItemState &= static_cast<unsigned char>(~fs::kRowVisible);
            continue;
        }
        if (!(r->btItemState & fs::kRowVisible)) {
            if (!keepsVisible(r))
                r->btItemState &= static_cast<unsigned char>(~fs::kRowExpanded);
            continue;
        }
        // While a compare runs, a row whose summary does not keep it numbered stays; once it has
        // ended, such a row loses its visible bit.
        if (!NumberedSummary(r->btAuxFlags) && !bCompareIsRunning) {
            r->btItemState &= static_cast<unsigned char>(~fs::kRowVisible);
            continue;
        }
        if (HiddenByMatch(r, match)) {
            r->btItemState &= static_cast<unsigned char>(~fs::kRowShownOpen);
            continue;
        }
        numberRow(r);
    }
    // The level's rows are settled now (the levels below touch only their own): noted here, while they are at
    // hand, a large result is not walked again for its count or its verdict.
    if (pTally) {
        // Counts visible bits, not numbers, as GetVisibleCount does, so a row that kept its bit
        // without a number is counted. The levels below have already added theirs in their own
        // calls.
        auto note = [pTally](const directory_result_file_data* r) {
            pTally->visible += (r->btItemState & fs::kRowVisible) ? 1 : 0;
            pTally->notCompared = pTally->notCompared || vd::RowNotCompared(r, pTally->loaded);
        };
        for (const directory_result_file_data* r = pStart->pFirstFolder; r; r = r->pNextItem)
            note(r);
        for (const directory_result_file_data* r = pStart->pFirstFile; r; r = r->pNextItem)
            note(r);
    }
    // Handed up through bContainsHidden, one hidden row marks every folder above it, up to the one
    // the walk started from.
    if (levelHidden)
        pStart->dwStatus |= fs::kHoldsHidden;
    bContainsHidden |= levelHidden;
    return pPrevVisibleItem;
}

// Sets the visible bit on everything below pStart, at any depth and whether or not the folders are
// expanded; pStart's own bit is left alone.
void CDirResultNewList::ResetVisible(directory_result_file_data* pStart)
{
    const ShownWrites shownWrites(*this);
    if (!pStart)
        return;
    for (directory_result_file_data* f = pStart->pFirstFolder; f; f = f->pNextItem) {
        f->btItemState |= fs::kRowVisible;
        ResetVisible(f);
    }
    for (directory_result_file_data* f = pStart->pFirstFile; f; f = f->pNextItem)
        f->btItemState |= fs::kRowVisible;
}

// Adds to nCount without clearing it, so the caller sets the start value. pStart itself is not
// counted.
void CDirResultNewList::GetVisibleCount(const directory_result_file_data* pStart, std::uint64_t& nCount) const
{
    if (!pStart)
        return;
    for (const directory_result_file_data* f = pStart->pFirstFolder; f; f = f->pNextItem) {
        nCount += (f->btItemState & fs::kRowVisible) ? 1 : 0;
        GetVisibleCount(f, nCount);
    }
    for (const directory_result_file_data* f = pStart->pFirstFile; f; f = f->pNextItem)
        nCount += (f->btItemState & fs::kRowVisible) ? 1 : 0;
}

// Hides all rows below pStart, or shows those whose parent is shown open. Hiding leaves the
// expanded bits as they are, so a later show opens the same folders again.
void CDirResultNewList::ShowChild(directory_result_file_data* pStart, bool bShow)
{
    const ShownWrites shownWrites(*this);
    if (!pStart)
        return;
    auto apply = [&](directory_result_file_data* r) {
        if (!bShow)
            r->btItemState &= static_cast<unsigned char>(~fs::kRowVisible);
        else if (r->pParent && (r->pParent->btItemState & fs::kRowShownOpen) == fs::kRowShownOpen)
            r->btItemState |= fs::kRowVisible;
        // Tells ReNumber to leave this row's visible bit alone while its folder is not visible.
        r->btUpdated |= fs::kStateKept;
    };
    for (directory_result_file_data* f = pStart->pFirstFolder; f; f = f->pNextItem) {
        // The folder goes before its contents, because showing them reads the state it has just
        // been given.
        apply(f);
        ShowChild(f, bShow);
    }
    for (directory_result_file_data* f = pStart->pFirstFile; f; f = f->pNextItem)
        apply(f);
}
