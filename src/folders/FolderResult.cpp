// The folder result builder: the build's entry, the side scans on workers, the compare thread and the rows'
// preparation for display.
#include "folders/FolderResult.h"

#include <malloc.h>
#include <sys/stat.h>

#include <cstdlib>
#include <cwchar>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include <wx/arrstr.h>
#include <wx/intl.h>

#include "archives/ArchiveMembers.h"
#include "folders/ArchiveScan.h"
#include "folders/FilePairVerdicts.h"
#include "folders/FolderRowResult.h"
#include "folders/FolderRowSides.h"
#include "folders/FolderScan.h"
#include "folders/FolderSession.h"
#include "foundation/compare/PaneNumbers.h"
#include "foundation/paths/ArchiveKind.h"
#include "foundation/paths/NativePath.h"
#include "foundation/services/Prompt.h"
#include "foundation/threads/StartersLocale.h"
#include "foundation/threads/ThreadFailure.h"
#include "foundation/system/HeapThresholds.h"

namespace fs = vd::folderstatus;
using namespace vd::folderrow;

namespace {

// Unmarks a row, the siblings after it and the folders below them all. Siblings are walked in the
// loop and only levels recurse, so the stack grows with the depth of the tree and not with its
// number of rows. A null row, as for an empty result, does nothing.
void ClearBeingCompared(PVD_FMS_RDATA row)
{
    for (; row; row = row->pNextItem) {
        row->btInsertUpdated &= static_cast<unsigned char>(~fs::kBeingCompared);
        ClearBeingCompared(row->pFirstFolder);
    }
}

// Folders of one side listed at once: listing waits on the kernel's look-ups, which overlap well.
constexpr int kScanWorkersPerSide = 4;
// Workers reading file pairs ahead of a compare by content.
constexpr int kPairWorkers = 4;

// The pointer is left null because FillDirFileItemWithData swaps the slot with a node's text right
// after this: the node must get null back, not freed memory.
void FreeText(wchar_t*& p)
{
    std::free(p);
    p = nullptr;
}

// Trailing slashes are dropped first, so "/a/b//" gives "b". A text without a slash comes back
// whole, and "/" alone gives an empty name.
wxString LastToken(const wxString& path)
{
    wxString p = path;
    while (p.size() > 1 && p.EndsWith("/"))
        p.RemoveLast();
    const int slash = p.Find('/', true);
    return slash == wxNOT_FOUND ? p : p.Mid(slash + 1);
}

} // namespace

CDirResultNew::CDirResultNew(vdFolderSession* pParentSession)
    : m_pDirDataList(std::make_unique<CDirResultNewList>(pParentSession, this)), m_pParentSession(pParentSession)
{
}

// The stop is asked for before the join, or the join would wait for whole listings and the whole
// compare. The rows go only after it, because the compare thread works on them until it ends.
CDirResultNew::~CDirResultNew()
{
    if (m_pParentSession)
        m_pParentSession->RequestStop();
    JoinWorkers();
    m_pDirDataList->RemoveFolders();
    // A result no window took: its rows and the workers' leftovers go back together.
    TrimDeferredHeaps();
}

// The workers are joined before the session changes: the scan options point to the old session's
// stop flag, and the compare thread reads m_pParentSession as it runs.
void CDirResultNew::AnswerTo(vdFolderSession* pSession)
{
    JoinWorkers();
    m_pParentSession = pSession;
    m_pDirDataList->AnswerTo(pSession);
}

void CDirResultNew::JoinWorkers()
{
    // The compare thread joins the listing workers itself: it goes first.
    if (m_compareThread.joinable())
        m_compareThread.join();
    // Also ends listings that have no compare thread. After a compare that ended them itself this
    // finds nothing to do, since joined threads are no longer joinable and cleared roots are null.
    EndScans();
}

void CDirResultNew::EndScans()
{
    for (std::thread& t : m_scanThreads)
        if (t.joinable())
            t.join();
    // This comes after the joins and before the clears. With no scan live WaitListed answers true
    // at once, so ClearRoot frees each tree; if the flag were still set, a stopped session could
    // make ClearRoot put folders back into m_vUnlistedFolders while the loop below walks it.
    m_bScansLive = false;
    ClearRoot(m_pRoot1);
    ClearRoot(m_pRoot2);
    ClearRoot(m_pRoot3);
    for (PVD_FMS_DATA& folder : m_vUnlistedFolders)
        ClearRoot(folder);
    m_vUnlistedFolders.clear();
}

// True means the folder's chains may be read or freed. That holds at once when no scan is live or
// there is no folder; otherwise it waits for the folder's mark, with the session's stop flag
// handed to the wait so that a stop need not sit out the listing.
bool CDirResultNew::WaitListed(PVD_FMS_DATA pFolder)
{
    const std::atomic<bool>* stop = m_pParentSession ? &m_pParentSession->StopFlag() : nullptr;
    return !m_bScansLive || !pFolder || m_listed.Wait(pFolder, stop);
}

// A result without a session counts as stopped, so callers need no null check of their own before
// asking.
bool CDirResultNew::Stopped() const { return !m_pParentSession || m_pParentSession->IsStopped(); }

// Frees a side's folder with everything below it and sets the caller's pointer to null, along with
// any root member that holds the same node. It may block until the folder is listed. When that
// wait fails, the folder is only detached here and kept in m_vUnlistedFolders for EndScans to
// free.
void CDirResultNew::ClearRoot(PVD_FMS_DATA& pStart)
{
    if (!pStart)
        return;
    PVD_FMS_DATA* roots[3] = {&m_pRoot1, &m_pRoot2, &m_pRoot3};
    // Told before the folder is either freed or set aside, so that the read-ahead hears of it on
    // both ways out.
    if (m_pReadAhead)
        m_pReadAhead->Forget(pStart);
    if (!WaitListed(pStart)) {
        // A worker may still write its chains: it is released after the workers end.
        m_vUnlistedFolders.push_back(pStart);
        // pStart can itself be one of the three root members. It is left out here and set to null
        // last, so that the comparisons still see the node's address.
        for (PVD_FMS_DATA* root : roots)
            if (*root == pStart && root != &pStart)
                *root = nullptr;
        pStart = nullptr;
        return;
    }
    // Depth first without recursion on the stack for every level: long chains of one-folder levels stay cheap.
    for (PVD_FMS_DATA f = pStart->pFirstFolder; f;) {
        // The next link is read first, because the call frees the node that holds it.
        PVD_FMS_DATA next = f->pNextItem;
        ClearRoot(f);
        f = next;
    }
    for (PVD_FMS_DATA f = pStart->pFirstFile; f;) {
        PVD_FMS_DATA next = f->pNextItem;
        korta_util::FreeScanDirFileData(f);
        f = next;
    }
    // Freed through a copy, so that pStart keeps the old address for the comparison with the root
    // members below.
    PVD_FMS_DATA node = pStart;
    korta_util::FreeScanDirFileData(node);
    for (PVD_FMS_DATA* root : roots)
        if (*root == pStart && root != &pStart)
            *root = nullptr;
    pStart = nullptr;
}

void CDirResultNew::ResetVisible()
{
    // A call that arrives while the renumbering is under way returns at once instead of starting
    // it again on half-numbered rows.
    if (m_bReNumberStarted)
        return;
    m_bReNumberStarted = 1;
    m_pDirDataList->ResetVisible(GetRootItem());
    m_bReNumberStarted = 0;
}

void CDirResultNew::FlipFrames(int left, int right)
{
    m_pDirDataList->FlipFolderData(static_cast<unsigned char>(left), static_cast<unsigned char>(right), nullptr, true);
}

// Tells for each loaded side what to do with its current name: the smallest name goes into the
// next row, paired when two or more sides have it and alone otherwise, and larger names wait. With
// "a", "b", "a" loaded, alike becomes 1 + 4 = 5, so sides 1 and 3 are paired and side 2 waits. No
// loaded name gives 0. Names are compared by wcscmp, so case counts.
std::uint32_t CDirResultNew::CompareNames(const wchar_t* ptszPath1, const wchar_t* ptszPath2,
                                          const wchar_t* ptszPath3, unsigned char btLoaded)
{
    const wchar_t* names[3] = {ptszPath1, ptszPath2, ptszPath3};
    // One look at each name after the first: the sides alike to the smallest so far are kept as it goes, and
    // a smaller name starts them afresh (no earlier side can equal it, being larger than the smallest before).
    const wchar_t* smallest = nullptr;
    unsigned alike = 0;
    for (int k = 0; k < 3; ++k) {
        if (!(btLoaded & (1u << k)) || !names[k])
            continue;
        // The first loaded name has nothing to be compared with; -1 makes it the smallest so far.
        const int cmp = smallest ? std::wcscmp(names[k], smallest) : -1;
        if (cmp < 0) {
            smallest = names[k];
            alike = 1u << k;
        } else if (cmp == 0) {
            alike |= 1u << k;
        }
    }
    if (!smallest)
        return 0;
    // Taking away the lowest set bit leaves something only when two or more sides are alike: 5 & 4
    // is 4, but 4 & 3 is 0.
    const bool paired = (alike & (alike - 1)) != 0;
    std::uint32_t out = 0;
    for (int k = 0; k < 3; ++k) {
        if (!(btLoaded & (1u << k)) || !names[k])
            continue;
        if (!(alike & (1u << k)))
            out |= kNameWait1 << k;
        else
            out |= (paired ? kNamePaired1 : kNameAlone1) << k;
    }
    return out;
}

// Moves one file's data from the sides' scan nodes into its row. Texts are swapped rather than
// copied, so the row then owns them and the node is left with what the slot held. The filled sides
// must belong to the same file: once one side is named here, the names of the others are taken as
// equal without being compared.
void CDirResultNew::FillDirFileItemWithData(int bFill1, int bFill2, int bFill3, directory_file_data* pTempItem1,
                                            directory_file_data* pTempItem2, directory_file_data* pTempItem3,
                                            directory_result_file_data* pDirFileData)
{
    if (!pDirFileData)
        return;
    pDirFileData->dwStatus |= fs::kFileRow;
    const int fill[3] = {bFill1, bFill2, bFill3};
    directory_file_data* nodes[3] = {pTempItem1, pTempItem2, pTempItem3};
    int named = 0; // a side named here, whose name the other filled sides share without a look
    for (int side = 1; side <= 3; ++side) {
        directory_file_data* node = nodes[vd::ZeroBasedOf(side)];
        if (!fill[vd::ZeroBasedOf(side)] || !node)
            continue;
        vdFindData& d = node->FileData;
        // A name already in the row stays, since other sides may share its text; only the values
        // further down are written anew on each call.
        if (!Name(pDirFileData, side)) {
            // The node keeps its copy of a shared name and frees it with itself.
            if (const int alike = named ? named : SideNamedAlike(pDirFileData, side, d.ptszFileName))
                ShareName(pDirFileData, side, alike);
            else
                std::swap(NameSlot(pDirFileData, side), d.ptszFileName);
            if (!named && Name(pDirFileData, side))
                named = side;
        }
        // The row's checksum text is replaced only when the node brings a different one. Without
        // one in the node, the row keeps what it has.
        if (d.ptszCRC && (!Crc(pDirFileData, side) || std::wcscmp(Crc(pDirFileData, side), d.ptszCRC) != 0)) {
            wchar_t*& crc = CrcSlot(pDirFileData, side);
            FreeText(crc);
            std::swap(crc, d.ptszCRC);
        }
        // Each side sets two bits, side 2 for example bits 1 and 19. AddRootsToResult sets the
        // same pairs for its rows, counting sides from 0.
        pDirFileData->dwStatus |= (std::uint64_t(1) << vd::ZeroBasedOf(side)) | (std::uint64_t(1) << (17 + side));
        Size(pDirFileData, side) = d.nFileSize;
        Time(pDirFileData, side) = d.ftLastWriteTime;
        SetDateOnly(pDirFileData, side, d.bDateOnly);
        SetLinkItself(pDirFileData, side, d.bLink);
        Error(pDirFileData, side) = d.btScanError;
    }
}

// Prepares a new row for display: its open state, its place in the visible chain, its status and,
// in sync mode, whether it is shown at all. Returns 0 only when there is no row or no session.
int CDirResultNew::FillTreeItemWithData(int bFolder, directory_result_file_data* pFileData,
                                        directory_result_file_data*& pLastInsertedItem, int bUpdate, int bClearAll)
{
    if (!pFileData || !m_pParentSession)
        return 0;
    const CDirResultNewList::ShownWrites shownWrites(*m_pDirDataList);
    // A row whose state is kept holds on to the open or hidden state it had before.
    if (!(pFileData->btUpdated & fs::kStateKept))
        pFileData->btItemState |= fs::kRowShownOpen;
    if (bUpdate) {
        // Links the row in behind the last inserted one: with A and C in the chain and A inserted
        // last, B gives A, B, C. The old next link is read before it is overwritten, and the
        // caller's pointer then moves to B so that the next row follows it. With no earlier row,
        // the chain is left alone and this row becomes the last.
        if (pLastInsertedItem && pLastInsertedItem != pFileData) {
            pFileData->pPrevVisibleItem = pLastInsertedItem;
            pFileData->pNextVisibleItem = pLastInsertedItem->pNextVisibleItem;
            if (pLastInsertedItem->pNextVisibleItem)
                pLastInsertedItem->pNextVisibleItem->pPrevVisibleItem = pFileData;
            pLastInsertedItem->pNextVisibleItem = pFileData;
        }
        pFileData->nItemNum = static_cast<int>(m_nAddedHere);
        pLastInsertedItem = pFileData;
    }
    if (bFolder)
        pFileData->btItemState |= fs::kOwnsPaths;
    korta_util::GetDirResultStatusData(pFileData, LoadedSides(*m_pParentSession).data(), true);
    if (bClearAll)
        korta_util::ClearOutPutDirFileData(pFileData);
    // Sync mode hides identical files. The mask takes in kPresentNotCompared too, so a row
    // carrying that bit does not equal kSummaryIdentical and stays shown. Folders and root rows
    // stay as well, and the count is not taken below 1.
    if (m_pParentSession->GetSyncMode() && !bFolder && !(pFileData->btAuxFlags & fs::kRootRow) &&
        (pFileData->btAuxFlags & (fs::kSummary | fs::kPresentNotCompared)) == fs::kSummaryIdentical) {
        pFileData->btItemState &= static_cast<unsigned char>(~fs::kRowShownOpen);
        if (m_nResultItemsCount > 1)
            --m_nResultItemsCount;
    }
    return 1;
}

// Refreshes the status of a row that already has its place; unlike FillTreeItemWithData it leaves
// the visible chain, the item number and the shown state alone. Rows summed up as root path pass
// false as the last argument.
void CDirResultNew::UpdateTreeItemData(directory_result_file_data* pFileData, int /*bJustUpdate*/, int bClearAll,
                                       int /*bFillData*/)
{
    if (!pFileData || !m_pParentSession)
        return;
    korta_util::GetDirResultStatusData(pFileData, LoadedSides(*m_pParentSession).data(),
                                       (pFileData->btAuxFlags & fs::kSummary) != fs::kSummaryRootPath);
    if (bClearAll)
        korta_util::ClearOutPutDirFileData(pFileData);
}

// Without filters nothing is ignored. An empty path is handed on as null, so the filters can tell
// a missing path from a given one.
bool CDirResultNew::IsIgnored(const wchar_t* name, bool bFolder, const wxString& fullPath) const
{
    return m_pFilters && m_pFilters->IsIgnored(name, bFolder, fullPath.empty() ? nullptr : fullPath.wc_str());
}

// Runs a listing on its worker and turns a throw into a stored text, since an exception that left
// the thread's function would end the program. Up to three sides can fail at the same time, hence
// the lock; the first failure is the one kept.
template <class Listing>
void CDirResultNew::ListUnlessItFails(const char* name, Listing&& listing)
{
    std::optional<std::string> failure = vd::FailureOf(name, listing);
    if (!failure)
        return;
    {
        std::lock_guard<std::mutex> hold(m_scanFailureLock);
        if (m_sScanFailure.empty())
            m_sScanFailure = std::move(*failure);
    }
    // The compare waits for folders this listing will never mark: the stop lets it go, and its end takes the
    // failure as its own.
    if (m_pParentSession)
        m_pParentSession->RequestStop();
}

// The compare's own failure goes before a listing's. The listing's text is emptied either way, so
// that the next build does not report it again. Both callers run EndScans first, after which no
// worker can add another failure.
void CDirResultNew::TakeScanFailure()
{
    std::lock_guard<std::mutex> hold(m_scanFailureLock);
    if (m_sCompareFailure.empty())
        m_sCompareFailure = std::move(m_sScanFailure);
    m_sScanFailure.clear();
}

// Makes the side's root node on the caller's thread and lists into it on the side's own thread. An
// empty path, a side outside 1 to 3 or a missing session starts nothing. btIntegrity is passed on
// as it is; the caller gives 0 when no checksums are wanted.
void CDirResultNew::StartSubFolderScanThread(const wxString& ptsFolder, int side, int btIntegrity)
{
    if (ptsFolder.empty() || !m_pParentSession || side < 1 || side > 3)
        return;
    // Set before the thread exists, so the side reads as scanning from the start. Each way out has
    // to clear it: no root, no thread, or the end of the listing.
    m_btScanning[vd::ZeroBasedOf(side)] = 1;
    PVD_FMS_DATA* root = side == 1 ? &m_pRoot1 : side == 2 ? &m_pRoot2 : &m_pRoot3;
    stScanOptions options;
    options.bRecursive = m_bRecursive != 0;
    options.iIntegrity = btIntegrity;
    options.bFollowOutsideLinks = m_pParentSession->Settings().m_bFollowOutsideLinks != 0;
    options.pStop = &m_pParentSession->StopFlag();
    options.nWorkers = kScanWorkersPerSide;
    options.pListed = &m_listed;
    options.pDateOnlyFiles = m_dateOnlyFiles[vd::ZeroBasedOf(side)];
    // The root is made here, so that the compare can start on it at once.
    *root = CFolderScan::MakeRoot(ptsFolder);
    if (!*root) {
        m_btScanning[vd::ZeroBasedOf(side)] = 0;
        return;
    }
    m_bScansLive = true;
    // The node is captured by value. The member it came from can be set to null by ClearRoot while
    // the worker is still listing, and the worker must go on with its own node.
    auto list = [this, node = *root, ptsFolder, side, options] {
        ListUnlessItFails("folder listing", [&] {
            CFolderScan scan(options);
            scan.ListRoot(node, ptsFolder);
        });
        // Stands outside ListUnlessItFails so that a listing that failed clears the flag too.
        m_btScanning[vd::ZeroBasedOf(side)] = 0;
    };
    try {
        m_scanThreads[vd::ZeroBasedOf(side)] = std::thread(vd::InStartersLocale(list));
    } catch (const std::system_error&) {
        // Not listed on the caller's thread, which may be a window's: the user is told, and the side stays
        // empty so that nothing waits for its listing.
        TellNoThread();
        m_listed.Mark(*root);
        m_btScanning[vd::ZeroBasedOf(side)] = 0;
    }
}

// False means that the side is no archive and the caller should list it as a folder. True means
// that the side is dealt with, even when memory for its root ran out and it stays null.
bool CDirResultNew::StartArchiveListingThread(const wxString& sSidePath, int side)
{
    wxString archive, inner;
    if (!m_pParentSession || side < 1 || side > 3 || !vd::SplitArchiveSidePath(sSidePath, archive, inner))
        return false;
    PVD_FMS_DATA* root = side == 1 ? &m_pRoot1 : side == 2 ? &m_pRoot2 : &m_pRoot3;
    wxString name = sSidePath;
    while (name.size() > 1 && name.EndsWith("/"))
        name.RemoveLast();
    *root = new (std::nothrow) directory_file_data{};
    if (!*root)
        return true;
    (*root)->FileData.ptszFileName = DupWideText(name.wc_str());
    (*root)->ptszPath = DupWideText((archive + "/" + inner).wc_str());
    m_btScanning[vd::ZeroBasedOf(side)] = 1;
    m_bScansLive = true;
    const unsigned long kind = korta_util::ArchiveKindOfName(archive);
    vdFolderSession* session = m_pParentSession;
    auto list = [this, node = *root, archive, inner, side, kind, session, recursive = m_bRecursive != 0] {
        ListUnlessItFails("archive listing", [&] {
            stArchiveListing listing;
            // The password the session holds is tried first. If the listing ended up with another
            // one, that is stored only when the listing had no error, so a wrong answer does not
            // replace the stored password.
            wxString password = session->ArchivePassword ? session->ArchivePassword(side) : wxString();
            const wxString before = password;
            ListArchiveMembers(archive, kind, listing, password, session->m_pArchiveAsker);
            if (password != before && listing.sError.empty() && session->SetArchivePassword)
                session->SetArchivePassword(side, password);
            // A side that cannot be read shows its root with the trouble; what was read before a break stays.
            if (!listing.sError.empty())
                node->FileData.btScanError = fs::kScanUnreadable;
            const std::uint64_t added = vd::FillArchiveTree(node, archive, inner, listing.members, recursive);
            // The one added is the root itself: 5 members put into the tree give a count of 6.
            node->dwItemsCount = static_cast<std::uint32_t>(added + 1);
            // Marked last: from here on the compare may read the node, so its error, its tree and
            // its count must already be in place.
            m_listed.Mark(node);
        });
        m_btScanning[vd::ZeroBasedOf(side)] = 0;
    };
    try {
        m_scanThreads[vd::ZeroBasedOf(side)] = std::thread(vd::InStartersLocale(list));
    } catch (const std::system_error&) {
        // As for a folder side: told, and the side stays empty rather than listed on the caller's thread.
        TellNoThread();
        m_listed.Mark(*root);
        m_btScanning[vd::ZeroBasedOf(side)] = 0;
    }
    return true;
}

void CDirResultNew::SetListedSide(int side, std::vector<vd::ListedEntry> entries)
{
    if (side < 1 || side > 3)
        return;
    m_listedSides[vd::ZeroBasedOf(side)] = std::move(entries);
    // A flag of its own, because a side that was listed and found empty must still count as
    // listed.
    m_bListedSide[vd::ZeroBasedOf(side)] = true;
}

void CDirResultNew::SetDateOnlyFiles(int side, std::unordered_set<std::string> files)
{
    if (side < 1 || side > 3)
        return;
    // An empty set is stored as null. The set is const once stored; a later call puts another in
    // its place, so a scan that has the earlier one does not see it change.
    m_dateOnlyFiles[vd::ZeroBasedOf(side)] =
        files.empty() ? nullptr : std::make_shared<const std::unordered_set<std::string>>(std::move(files));
}

void CDirResultNew::ForgetListedSides()
{
    for (int side = 0; side < 3; ++side) {
        m_bListedSide[side] = false;
        m_listedSides[side].clear();
        m_dateOnlyFiles[side].reset();
    }
}

// Builds the side's tree from a listing handed over by SetListedSide, on the caller's thread.
// False means that nothing was handed over and the side must be listed another way; true without a
// root means that memory ran out.
bool CDirResultNew::TakeListedSide(const wxString& sSidePath, int side)
{
    if (side < 1 || side > 3 || !m_bListedSide[vd::ZeroBasedOf(side)])
        return false;
    // Taken back at once, so that one handed-over listing serves one build and a later build lists
    // the side anew.
    m_bListedSide[vd::ZeroBasedOf(side)] = false;
    const std::vector<vd::ListedEntry> entries = std::move(m_listedSides[vd::ZeroBasedOf(side)]);
    m_listedSides[vd::ZeroBasedOf(side)].clear();
    PVD_FMS_DATA* root = side == 1 ? &m_pRoot1 : side == 2 ? &m_pRoot2 : &m_pRoot3;
    *root = new (std::nothrow) directory_file_data{};
    if (!*root)
        return true;
    // Named as the side was given; no path on this disk, so nothing reads its files ahead as local ones.
    (*root)->FileData.ptszFileName = DupWideText(sSidePath.wc_str());
    const std::uint64_t added = vd::FillListedTree(*root, entries, m_bRecursive != 0, wxString());
    (*root)->dwItemsCount = static_cast<std::uint32_t>(added + 1);
    // Needed although no worker lists this side: while another side is still being scanned,
    // WaitListed waits for the mark of any folder it is asked about.
    m_listed.Mark(*root);
    return true;
}

void CDirResultNew::TellNoThread()
{
    // One build asks for several threads; when the system gives none, one notice says so.
    if (m_bToldNoThread || m_bQuietOnNoThread)
        return;
    m_bToldNoThread = true;
    vd::GetPrompt().MessageBox(wxGetTranslation(L"Error in creating main compare thread").ToStdWstring(),
                               wxGetTranslation(L"Veldane").ToStdWstring(), wxOK | wxCENTRE);
}

// Blocks until the compare thread ends, so it must not be called on that thread. The result is -1
// when a build returned without setting one, 0 after a stopped or failed compare, and otherwise
// what CompareFolders gave.
int CDirResultNew::WaitForCompare()
{
    if (m_compareThread.joinable())
        m_compareThread.join();
    return m_iCompareResult.load();
}

// Starts a build and comes back while the compare is still running. The return value is 0 on every
// way out; bCompareStarted tells whether a compare began. The early returns do not write it, so
// the caller must set it to false beforehand.
int CDirResultNew::GetDirResult(const FolderBuildRequest& request, bool& bCompareStarted)
{
    if (!m_pParentSession)
        return 0;
    vdFolderSession& session = *m_pParentSession;
    const int bParentExist = request.nested ? 1 : 0;
    PVD_FMS_RDATA pParentItem = request.parentItem;
    int bGetResultOnly = request.resultOnly ? 1 : 0;
    const int btCRCMode = request.crcMode;
    const int btIntegrityMode = request.integrityMode;
    const bool bFMSNoCompareOnLoad = request.noCompareOnLoad;
    const unsigned char btAuxFlags = request.auxFlags;
    // Checked before the join below, so that a request made during a running compare is turned
    // down instead of blocking the caller until that compare ends.
    if (session.m_nFMSThreadsCounter.load() > 0 || (bParentExist && !pParentItem) || IsCompareRunning())
        return 0;
    // Threads of an earlier build may have finished without being joined. Assigning a new thread
    // over a joinable one would end the program.
    JoinWorkers();
    const bool threeWay = session.IsThreeWay();
    // The third path is emptied for a two-way session, and the loops below skip empty paths.
    wxString paths[3] = {request.paths[0], request.paths[1], threeWay ? request.paths[2] : wxString()};
    CFolderSettingsView view = session.View();
    const wxString ignore = view.GetDirCompIgnoreFilter();
    const wxString match = view.GetDirCompMatchFilter();
    bool anySet = false;
    for (int side = 1; side <= 3; ++side)
        anySet |= session.IsFileNameSet(side);
    m_bShouldSearchForIgnored = !ignore.empty() || (!match.empty() && anySet);
    m_sDirCompMatchFilter = match;
    m_bFMSNoCompareOnLoad = bFMSNoCompareOnLoad;
    m_bShouldSearchForHidden = 0;
    m_bRecursive = view.GetRecursy();
    // A whole build that starts afresh drops all rows, while a nested one drops only what lies
    // below its parent row and leaves the rest of the result standing.
    if (m_bReCompare) {
        if (!bParentExist || !pParentItem) {
            m_pDirDataList->RemoveFolders();
        } else {
            m_pDirDataList->CleanFilesList(pParentItem->pFirstFile);
            m_pDirDataList->CleanFolderList(pParentItem->pFirstFolder, false);
        }
    }
    bool createNewRoot = false;
    // With no root for these paths there is no earlier result to show, so a request for the result
    // only becomes a full build.
    if (!bParentExist && !m_pDirDataList->FindResultRoot(paths[0].wc_str(), paths[1].wc_str(), paths[2].wc_str())) {
        createNewRoot = true;
        view.SetResultOnly(0);
        bGetResultOnly = 0;
    }
    m_nAddedFoldersCount = m_pDirDataList->GetFoldersCount(nullptr);
    m_bRemoveThird = 0;
    m_nAddedHere = 0;
    m_bGetResultOnly = bGetResultOnly;
    m_bParentExist = bParentExist;
    m_bCreateNewRoot = createNewRoot ? 1 : 0;
    m_pParentItem = pParentItem;
    m_bSearchRemoved = m_nResultItemsCount != 0;
    m_tszPathToExtract1 = paths[0];
    m_tszPathToExtract2 = paths[1];
    m_tszPathToExtract3 = paths[2];
    m_nProgress = 0;
    m_iCompareResult = -1;
    m_sCompareFailure.clear();
    // Nothing to compare, or only the present result is wanted: no thread starts and the counter
    // is not touched. With no side named, the root is dropped too.
    if (!anySet || view.GetResultOnly()) {
        if (!anySet)
            m_pDirDataList->SetRootItem(nullptr);
        return 0;
    }
    if (Stopped()) {
        // Stopped before anything was listed: the next build starts afresh.
        m_iCompareResult = 0;
        m_bReCompare = 1;
        return 0;
    }
    // Each increment is met by one decrement, either at the end of the compare or in
    // EndUnfinishedCompare. A path that ran both would let a second build in while another is
    // counted, and one that ran neither would block later builds.
    ++session.m_nFMSThreadsCounter;
    bool noThread = false;
    // From here every way out, a throw included (memory may run out while the roots are added), ends the build,
    // or the counter would hold every later build of the session off.
    try {
        m_bToldNoThread = false;
        m_pDirDataList->SetReComapre(m_bReCompare);
        wxString rootNames[3], rootRelPaths[3];
        const bool set[3] = {session.IsFileNameSet(1) && !paths[0].empty(),
                             session.IsFileNameSet(2) && !paths[1].empty(),
                             threeWay && session.IsFileNameSet(3) && !paths[2].empty()};
        // Handed to AddRootsToResult, which sets it to 0 when it goes on to make the root rows
        // itself. The compare gets the value left here.
        int newRoot = createNewRoot ? 1 : 0;
        PVD_FMS_RDATA rootParent =
            bParentExist ? pParentItem : AddRootsToResult(&newRoot, paths, set, rootNames, rootRelPaths, btAuxFlags);
        if (!bParentExist && rootParent)
            pParentItem = rootParent;
        const bool parentExist = bParentExist != 0;
        // The listing workers' and the compare's heaps are made ready in wide steps while the build runs: growing a
        // page at a time, each step takes the lock on the address space and flushes the other threads' address
        // caches, which stalls every other listing worker and the compare.
        auto wide = std::make_shared<const vd::WideHeapSteps>();
        unsigned char archiveSides = 0;
        for (int side = 1; side <= 3; ++side) {
            if (paths[vd::ZeroBasedOf(side)].empty() || !session.IsFileNameSet(side))
                continue;
            // The order matters: a listing handed over beforehand wins, then the path is tried as
            // an archive, and only what is left is scanned as a folder. A side taken from a
            // handed-over listing sets no archive bit.
            if (TakeListedSide(paths[vd::ZeroBasedOf(side)], side))
                continue;
            if (StartArchiveListingThread(paths[vd::ZeroBasedOf(side)], side)) {
                archiveSides |= static_cast<unsigned char>(vd::PaneBitOf(side));
                continue;
            }
            StartSubFolderScanThread(paths[vd::ZeroBasedOf(side)], side, btCRCMode ? btIntegrityMode : 0);
        }
        session.SetArchiveSides(archiveSides);
        // The compare starts at once and goes into each folder as soon as every side has listed it.
        m_pFilters = m_bShouldSearchForIgnored ? std::make_unique<korta_util::CNameFilters>(
                                                     korta_util::CNameFilters::ForCompare(ignore, match))
                                               : nullptr;
        // Set before the thread exists. A short compare could otherwise end and clear the flag
        // first, and setting it afterwards would leave the result looking busy for good.
        m_bCompareRunning = true;
        bCompareStarted = true;
        const bool exists[3] = {session.IsFileNameSet(1), session.IsFileNameSet(2),
                                threeWay && session.IsFileNameSet(3)};
        // A compare by content reads every pair of equal size: the pairs are read ahead on workers of their own.
        const bool readAhead = !threeWay && !btCRCMode && !bFMSNoCompareOnLoad && !m_bShouldSearchForIgnored &&
                               !archiveSides && view.GetFMSCompareMode() == kFMSFull;
        const bool deferTrim = request.deferHeapTrim;
        m_bHeapTrimDue = false;
        // The thread outlives this call, so the locals are captured by value. heldWide keeps the
        // wide heap steps in force until the compare's own copy of them goes.
        auto compare = [=, this, heldWide = wide] {
            PVD_FMS_RDATA last = pParentItem;
            int hidden = 0;
            std::unique_ptr<vd::FilePairVerdicts> verdicts;
            if (readAhead)
                verdicts = std::make_unique<vd::FilePairVerdicts>(&m_pParentSession->StopFlag(), kPairWorkers);
            m_pReadAhead = verdicts.get();
            m_pDirDataList->SetPairVerdicts(verdicts.get());
            FolderPassLevel top;
            top.firstCall = true;
            top.parentRow = pParentItem;
            top.nested = parentExist;
            top.crcMode = static_cast<unsigned char>(btCRCMode);
            top.auxFlags = btAuxFlags;
            top.createNewRoot = newRoot != 0;
            top.roots[0] = m_pRoot1;
            top.roots[1] = m_pRoot2;
            top.roots[2] = m_pRoot3;
            for (int k = 0; k < 3; ++k) {
                top.exists[k] = exists[k];
                top.paths[k] = paths[k].wc_str();
                top.rootNames[k] = rootNames[k].wc_str();
                top.rootRelPaths[k] = rootRelPaths[k].wc_str();
            }
            const int result = CompareFolders(top, last, hidden);
            // The list and this object hold plain pointers to the read-ahead; both are cleared
            // before it is destroyed. It ends before EndScans frees the nodes.
            m_pDirDataList->SetPairVerdicts(nullptr);
            m_pReadAhead = nullptr;
            verdicts.reset();
            // The failure is taken only after the workers are joined, when none of them can still
            // write one.
            EndScans();
            TakeScanFailure();
            // The listing workers' names of sides paired under another side's name, and their other leftovers,
            // are freed by now but stay in the workers' heaps, where the panes' rows made next are not taken
            // from: handed back, they do not add to the session's peak.
            if (deferTrim)
                m_bHeapTrimDue = true;
            else
                malloc_trim(0);
            if (PVD_FMS_RDATA root = parentExist ? pParentItem : GetRootItem())
                root->btInsertUpdated &= static_cast<unsigned char>(~fs::kBeingCompared);
            // Only a compare that ran to its end brings the list up to date; the rows of a stopped
            // one are left for the fresh start noted below.
            if (result)
                BringListUpToDate(parentExist ? pParentItem : nullptr);
            // A stopped compare leaves rows half compared: the next build starts afresh instead of updating them;
            // only a whole build that ended makes them whole again.
            if (!result)
                m_bReCompare = 1;
            else if (!parentExist)
                m_bReCompare = 0;
            m_pDirDataList->SetReComapre(0);
            // The result is stored first, then the session's counter goes down, and the running
            // flag is cleared last, once everything the next build or a waiting caller looks at is
            // settled.
            m_iCompareResult = result;
            --m_pParentSession->m_nFMSThreadsCounter;
            m_bCompareRunning = false;
        };
        auto guarded = [this, compare] {
            if (std::optional<std::string> failure = vd::FailureOf("folder compare", compare)) {
                // Stored before EndUnfinishedCompare, whose TakeScanFailure fills the text only
                // when it is empty. The compare's own failure is therefore the one that stays.
                m_sCompareFailure = std::move(*failure);
                // The read-ahead went with the compare's frame.
                m_pDirDataList->SetPairVerdicts(nullptr);
                m_pReadAhead = nullptr;
                EndUnfinishedCompare();
            }
        };
        // Caught here on its own, so that a system without a free thread leads to a notice, while
        // any other throw goes to the outer handler and on to the caller.
        try {
            m_compareThread = std::thread(vd::InStartersLocale(guarded));
        } catch (const std::system_error&) {
            noThread = true;
        }
    } catch (...) {
        // The flag may already be true when the throw comes, so it is taken back before the caller
        // sees the exception.
        bCompareStarted = false;
        EndUnfinishedCompare();
        throw;
    }
    if (noThread) {
        // Nothing is compared on the caller's thread.
        bCompareStarted = false;
        EndUnfinishedCompare();
        TellNoThread();
    }
    return 0;
}

// Brings the result back to rest after a build that threw or got no compare thread. It runs on the
// compare thread or on the builder's, and returns only when the listings have ended. The result
// becomes 0, and m_bReCompare makes the next build start afresh.
void CDirResultNew::EndUnfinishedCompare()
{
    EndScans();
    TakeScanFailure();
    // A compare that threw left the folders it was in marked; while marked, they read as still being compared.
    ClearBeingCompared(GetRootItem());
    m_pFilters.reset();
    m_iCompareResult = 0;
    m_bReCompare = 1;
    m_pDirDataList->SetReComapre(0);
    --m_pParentSession->m_nFMSThreadsCounter;
    m_bCompareRunning = false;
}

// The exchange reads and clears the mark in one step, so of two callers at once only one trims.
// Returns whether this call did.
bool CDirResultNew::TrimDeferredHeaps()
{
    if (!m_bHeapTrimDue.exchange(false))
        return false;
    malloc_trim(0);
    return true;
}

// Settles the rows after a finished compare. When the compare's end needs no refill, clearing the
// updated marks is enough; otherwise the list is updated first and the folders are compared from
// the updated rows. A null pNestedRow means the whole result.
void CDirResultNew::BringListUpToDate(PVD_FMS_RDATA pNestedRow)
{
    PVD_FMS_RDATA root = GetRootItem();
    if (EndReadsNoRefills()) {
        m_pDirDataList->ClearUpdated(root);
        return;
    }
    PVD_FMS_RDATA start = pNestedRow ? pNestedRow : root;
    if (!start)
        return;
    m_pDirDataList->UpdateResultList(start, true, m_bRemoveThird != 0, m_bShouldSearchForIgnored != 0,
                                     m_bGetResultOnly != 0, false, false, false);
    if (pNestedRow) {
        // The nested folder is settled before its parents, because theirs take in what was found
        // below them.
        m_pDirDataList->CompareFoldersInList(pNestedRow, true, false, false, true);
        if (pNestedRow->pParent)
            m_pDirDataList->UpdateParentsInList(pNestedRow->pParent, true, false, false, false);
    } else if ((root = GetRootItem())) {
        m_pDirDataList->CompareFoldersInList(root, true, false, false, false);
    }
}

// Adds one row for each folder level above the compared folders and returns the deepest, under
// which the compare puts its own. For "/a/b/c" and "/a/d" the rows are "/", then "a" on both
// sides, then "b" beside "d"; the names given out are "c" and "d", and both relative paths are
// "a/b/". Null means that no rows were made or the first could not be placed.
PVD_FMS_RDATA CDirResultNew::AddRootsToResult(int* pbCreateNewRoot, const wxString paths[3], const bool set[3],
                                              wxString outNames[3], wxString outRelPaths[3], unsigned char btAuxFlags)
{
    if (!m_pParentSession || !(set[0] || set[1] || set[2]))
        return nullptr;
    std::vector<wxString> tokens[3];
    for (int k = 0; k < 3; ++k)
        if (set[k]) {
            // Escape character 0 turns escaping off, so a backslash in a folder name is kept as an
            // ordinary character.
            const wxArrayString parts = wxSplit(paths[k], '/', 0);
            tokens[k].assign(parts.begin(), parts.end());
        }
    // *pbCreateNewRoot keeps its value on this way out, which tells the compare that the root row
    // is still to be made.
    if (!m_pParentSession->View().GetUseShortRoot()) {
        // No rows: the compare's root row is named "../" and the compared folder's name.
        for (int k = 0; k < 3; ++k)
            if (set[k]) {
                outNames[k] = "../" + LastToken(paths[k]);
                outRelPaths[k] = "../" + paths[k];
            }
        return nullptr;
    }
    const int createNewRoot = pbCreateNewRoot ? *pbCreateNewRoot : 0;
    if (pbCreateNewRoot)
        *pbCreateNewRoot = 0;
    std::size_t at[3] = {0, 0, 0};
    bool active[3] = {false, false, false};
    bool anyToken = false;
    for (int k = 0; k < 3; ++k) {
        if (!set[k])
            continue;
        // A leading slash makes the first token empty: "/a/b" splits into "", "a", "b" and is read
        // from index 1, while "a/b" is read from index 0.
        if (!tokens[k].empty() && tokens[k][0].empty() && tokens[k].size() > 1)
            at[k] = 1;
        anyToken |= at[k] < tokens[k].size() && !tokens[k][at[k]].empty();
    }
    if (!anyToken) {
        for (int k = 0; k < 3; ++k)
            if (set[k])
                outNames[k] = outRelPaths[k] = paths[k];
        return nullptr;
    }
    CDirResultNewList& list = *m_pDirDataList;
    PVD_FMS_RDATA last = nullptr;
    // Puts a row in place and returns the row that now stands there. at goes in as the parent and
    // comes back as the placed or already present row; unchanged or null means that it failed. The
    // row passed in must not be used afterwards, since it is freed when it was not inserted.
    auto insert = [&](PVD_FMS_RDATA row, PVD_FMS_RDATA parent, int newRoot) -> PVD_FMS_RDATA {
        PVD_FMS_RDATA at = parent;
        PVD_FMS_RDATA lastAdded = nullptr;
        PVD_FMS_RDATA lastInserted = nullptr;
        bool added = false;
        const int inserted = list.InsertFolderItem(at, lastAdded, row, lastInserted, added, m_nAddedFoldersCount,
                                                   newRoot, 0);
        if (!inserted) {
            // A row was already there: it gets copies of the names it lacks, because the new row
            // and its texts are freed next.
            if (at && at != parent)
                for (int side = 1; side <= 3; ++side)
                    if (!Name(at, side) && Name(row, side))
                        NameSlot(at, side) = DupWideText(Name(row, side));
            korta_util::FreeDirFileData(row);
        } else {
            ++m_nResultItemsCount;
            ++m_nAddedFoldersCount;
            ++m_nAddedHere;
        }
        if (!at || at == parent)
            return nullptr;
        at->btAuxFlags |= fs::kSummaryRootPath | fs::kRootRow;
        if (btAuxFlags & 1)
            at->btUpdated &= static_cast<unsigned char>(~fs::kStateKept);
        return at;
    };
    // The file-system root, named "/" on every side.
    PVD_FMS_RDATA row = nullptr;
    bool fresh = true;
    if (!korta_util::InitDirFileData(row, fresh, true))
        return nullptr;
    for (int k = 0; k < 3; ++k) {
        if (!set[k])
            continue;
        NameSlot(row, k + 1) = DupWideText(L"/");
        DirSlot(row, k + 1) = DupWideText(L"/");
        row->dwStatus |= (std::uint64_t(1) << k) | (std::uint64_t(1) << (18 + k));
        // A side with no folder above its compared one ends at this row and is marked as such;
        // only the other sides go on into the loop.
        if (at[k] >= tokens[k].size() || tokens[k][at[k]].empty())
            row->btItemState |= static_cast<unsigned char>(fs::kRootPathMark1 << k);
        else
            active[k] = true;
        if (active[k])
            row->btInsertUpdated |= static_cast<unsigned char>(1u << k);
    }
    // Empty rather than "/", so the relative paths below begin with a folder name, as in "a/b/".
    RelPathSlot(row) = DupWideText(L"");
    row->btAuxFlags |= fs::kRootRow;
    last = insert(row, nullptr, createNewRoot);
    if (!last)
        return nullptr;
    // One row per depth while a side still has folders above its compared one.
    for (;;) {
        row = nullptr;
        fresh = true;
        if (!korta_util::InitDirFileData(row, fresh, true))
            return last;
        bool any = false;
        int highest = -1;
        wxString token[3];
        for (int k = 0; k < 3; ++k) {
            if (!set[k])
                continue;
            if (!active[k]) {
                row->btItemState |= static_cast<unsigned char>(fs::kRootPathMark1 << k);
                continue;
            }
            token[k] = tokens[k][at[k]];
            NameSlot(row, k + 1) = DupWideText(token[k].wc_str());
            ++at[k];
            // The side's last token is the compared folder itself, so it goes out as a name and
            // the side ends here. "/a/b/" splits with an empty token at the end, which ends the
            // side at "b" just as "/a/b" does.
            if (at[k] >= tokens[k].size() || tokens[k][at[k]].empty()) {
                outNames[k] = token[k];
                outRelPaths[k] = RelPath(last) ? wxString(RelPath(last)) : wxString();
                row->btItemState |= static_cast<unsigned char>(fs::kRootPathMark1 << k);
                active[k] = false;
                continue;
            }
            any = true;
            highest = k;
        }
        // Each remaining side reached its compared folder at this depth, so the row holds nothing
        // to add and is freed with the names given to it.
        if (!any) {
            korta_util::FreeDirFileData(row);
            break;
        }
        for (int k = 0; k < 3; ++k) {
            if (!set[k])
                continue;
            const wxString parentPath = Dir(last, k + 1) ? wxString(Dir(last, k + 1)) : wxString();
            // A side that has ended repeats its parent's folder, so "/a/d" keeps "/a/" in the row
            // where "/a/b/c" has "/a/b/".
            DirSlot(row, k + 1) = DupWideText((active[k] ? parentPath + token[k] + "/" : parentPath).wc_str());
            if (active[k]) {
                row->dwStatus |= (std::uint64_t(1) << k) | (std::uint64_t(1) << (18 + k));
                row->btInsertUpdated |= static_cast<unsigned char>(1u << k);
            }
        }
        // When the names differ, the highest-numbered side still going gives the relative path.
        // highest is valid here, because the loop was left above when no side was active.
        RelPathSlot(row) = DupWideText(
            (wxString(RelPath(last) ? RelPath(last) : L"") + token[highest] + "/").wc_str());
        row->btAuxFlags |= fs::kRootRow;
        PVD_FMS_RDATA placed = insert(row, last, 0);
        if (!placed)
            break;
        last = placed;
    }
    // Written over the values set in the loop: a side that ended early must name the same deepest
    // row as the others, since the compared folders meet in one row below it.
    for (int k = 0; k < 3; ++k)
        if (set[k])
            outRelPaths[k] = RelPath(last) ? wxString(RelPath(last)) : wxString();
    return last;
}
