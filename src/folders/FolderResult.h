// The builder of a folder compare result: lists the sides on workers while a compare thread pairs and compares
// what they have listed into the session's result list.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_set>

#include <wx/string.h>

#include <vector>

#include "folders/FolderRecords.h"
#include "folders/FolderResultList.h"
#include "folders/FolderScan.h"
#include "folders/ListedTree.h"
#include "folders/NameFilters.h"

class vdFolderSession;
namespace vd {
class FilePairVerdicts;
}

using PVD_FMS_DATA = directory_file_data*;
using PVD_FMS_RDATA = directory_result_file_data*;

// CompareNames bits: side waits, side alone, side paired (side 1, 2, 3 in each group).
inline constexpr std::uint32_t kNameWait1 = 0x001;
inline constexpr std::uint32_t kNameAlone1 = 0x008;
inline constexpr std::uint32_t kNamePaired1 = 0x040;

// One build of a folder result: what GetDirResult is asked to compare and how.
struct FolderBuildRequest {
    // The sides' folders, each ending with "/"; an empty one is not compared (the third outside three-way).
    wxString paths[3];
    // Only the result kept from the last build is shown again; nothing is listed.
    bool resultOnly = false;
    // A nested build: the folders under parentItem are compared again, the rest of the result stays.
    bool nested = false;
    PVD_FMS_RDATA parentItem = nullptr;
    // Files compared by checksum (crcMode not 0) and the integrity check the listings run with it.
    int crcMode = 0;
    int integrityMode = 0;
    // The rows are made but no file is compared until asked ("no compare on load").
    bool noCompareOnLoad = false;
    // Bit 0: "Display root directories" (the rows of the folders leading to the compared ones).
    unsigned char auxFlags = 0;
    // The listing workers' leftovers stay in their heaps at the end, until TrimDeferredHeaps: a window that shows
    // the result hands them back once it has painted it, before it makes the rest of its rows.
    bool deferHeapTrim = false;
};

// One level of the compare pass: the sides' scan nodes of the folder, which sides have it, the row it goes under,
// and (for the top level) the root row's paths, names and relative paths.
struct FolderPassLevel {
    bool firstCall = false;
    PVD_FMS_DATA roots[3] = {nullptr, nullptr, nullptr};
    bool exists[3] = {false, false, false};
    PVD_FMS_RDATA parentRow = nullptr;
    // The pass runs in a nested build (under a row kept from the build before).
    bool nested = false;
    unsigned char crcMode = 0;
    unsigned char auxFlags = 0;
    const wchar_t* paths[3] = {nullptr, nullptr, nullptr};
    const wchar_t* rootNames[3] = {nullptr, nullptr, nullptr};
    const wchar_t* rootRelPaths[3] = {nullptr, nullptr, nullptr};
    bool createNewRoot = false;
};

class CDirResultNew {
public:
    explicit CDirResultNew(vdFolderSession* pParentSession);
    virtual ~CDirResultNew();
    CDirResultNew(const CDirResultNew&) = delete;
    CDirResultNew& operator=(const CDirResultNew&) = delete;
    // The built result now answers to another session: its settings, side flags and stop flag are read from
    // there. Only once no compare of it runs and its workers are joined.
    void AnswerTo(vdFolderSession* pSession);
    // A build whose threads cannot start tells nobody: a compare whose failure leaves the session to compare
    // by itself, which tells the user then (and may run before there is anyone to tell).
    void KeepQuietOnNoThread() { m_bQuietOnNoThread = true; }

    // Starts the sides' listings (each on workers of its own) and the compare thread, which compares each
    // folder as soon as every side has listed it; paths of folders end with "/".
    // bCompareStarted tells that a compare thread was started. 0 when a thread was started, or when the build
    // was refused or stopped.
    int GetDirResult(const FolderBuildRequest& request, bool& bCompareStarted);
    // Waits for the compare thread of the last build; its result: 1 compared to the end, 0 stopped or failed,
    // -1 when no compare ran.
    int WaitForCompare();
    // Why the last build's compare thread ended by an exception (its result is then 0); empty when it did not.
    // Read once WaitForCompare has returned.
    const std::string& CompareFailure() const { return m_sCompareFailure; }
    bool IsCompareRunning() const { return m_bCompareRunning.load(); }

    static std::uint32_t CompareNames(const wchar_t* ptszPath1, const wchar_t* ptszPath2, const wchar_t* ptszPath3,
                                      unsigned char btLoaded);
    // Fills the row's sides from the nodes the pairing took for it, which are alike by name: the row keeps one
    // copy of the name for all of them.
    static void FillDirFileItemWithData(int bFill1, int bFill2, int bFill3, directory_file_data* pTempItem1,
                                        directory_file_data* pTempItem2, directory_file_data* pTempItem3,
                                        directory_result_file_data* pDirFileData);
    int FillTreeItemWithData(int bFolder, directory_result_file_data* pFileData,
                             directory_result_file_data*& pLastInsertedItem, int bUpdate, int bClearAll);
    void UpdateTreeItemData(directory_result_file_data* pFileData, int bJustUpdate, int bClearAll, int bFillData);

    // With "Display root directories" on, the rows of the folders that lead from the file-system root to the
    // compared folders, one row per depth; the deepest, or null (then outNames and outRelPaths hold the short
    // "../" names). Consumes *pbCreateNewRoot with the first insertion.
    PVD_FMS_RDATA AddRootsToResult(int* pbCreateNewRoot, const wxString paths[3], const bool set[3],
                                   wxString outNames[3], wxString outRelPaths[3], unsigned char btAuxFlags);
    // Releases a scan tree and nulls the pointer (and the side's root when it was one). While the sides are
    // still listed it waits for each folder's listing first; a folder a stop left unlisted is released once
    // the listing workers have ended.
    void ClearRoot(PVD_FMS_DATA& pStart);
    PVD_FMS_RDATA GetRootItem() const { return m_pDirDataList ? m_pDirDataList->GetFirstFolderItem() : nullptr; }
    CDirResultNewList* GetList() const { return m_pDirDataList.get(); }
    void ResetVisible();
    void SetReCompare(int value) { m_bReCompare = value; }
    // After a build asked with deferHeapTrim has ended: hands the heaps' free room back, once; true when it did.
    bool TrimDeferredHeaps();
    int GetReCompare() const { return m_bReCompare; }
    void FlipFrames(int left, int right);
    // Rows placed so far by the pass, for progress.
    std::uint64_t ProgressPosition() const { return m_nProgress.load(std::memory_order_relaxed); }

    // The compare pass over one level (the top level with firstCall); 1 when compared to its end.
    int CompareFolders(const FolderPassLevel& level, PVD_FMS_RDATA& pLastInsertedItem, int& bContainsHidden);

    // ---- what the window's validation of a finished build reads and does (FolderExpansion.cpp) ----
    // With bExpand the row opens; every folder row below it closes and every file row below it is shown.
    void ResetExpanded(PVD_FMS_RDATA pStart, bool bExpand);
    // The last build: the folder row it compared under (null for a whole build) and whether it was nested.
    PVD_FMS_RDATA GetBuildParentItem() const { return m_pParentItem; }
    bool IsNestedBuild() const { return m_bParentExist != 0; }

    // The next build takes side 1..3 from these entries (a remote folder's listing) instead of listing its path.
    void SetListedSide(int side, std::vector<vd::ListedEntry> entries);
    // The next build's scan of side 1..3 (a remote folder's download) marks these files, by their paths in
    // bytes, as timed to the day alone.
    void SetDateOnlyFiles(int side, std::unordered_set<std::string> files);
    void ForgetListedSides();

    int m_bRemoveThird = 0;
    std::uint64_t m_nResultItemsCount = 0;
    std::uint64_t m_nAddedFoldersCount = 0;
    std::uint32_t m_nAddedHere = 0;

private:
    // After a build over a kept result: what this scan did not refill is checked on disk, and rows gone from
    // every side leave the list; then the folder rows are derived again from what stays.
    void BringListUpToDate(PVD_FMS_RDATA pNestedRow);
    // The build's end only clears the refilled sides, without checking what was not refilled.
    bool EndReadsNoRefills() const { return (m_bCreateNewRoot && !m_bGetResultOnly) || !m_bSearchRemoved; }
    bool Stopped() const;
    void StartSubFolderScanThread(const wxString& ptsFolder, int side, int btIntegrity);
    // A side that is an archive, or a folder inside one, is listed from the archive on a worker; false for a
    // side that is none.
    bool StartArchiveListingThread(const wxString& sSidePath, int side);
    // A side given its entries (SetListedSide) is made from them at once; false for a side that has none.
    bool TakeListedSide(const wxString& sSidePath, int side);
    // The compare goes into a scan folder only once it is listed; false when stopped first.
    bool WaitListed(PVD_FMS_DATA pFolder);
    // Joins the listing workers and releases the scan trees with what a stop left behind.
    void EndScans();
    // Runs a side's listing on its worker; one that throws stops the build and leaves why for its end.
    template <class Listing>
    void ListUnlessItFails(const char* name, Listing&& listing);
    // After the listing workers are joined: a listing's failure becomes the build's, unless it has its own.
    void TakeScanFailure();
    // Ends a build whose compare did not run to its end (no thread for it, or it threw) as a stopped one: the
    // session counts it as running no longer, and the next build starts afresh.
    void EndUnfinishedCompare();
    bool IsIgnored(const wchar_t* name, bool bFolder, const wxString& fullPath) const;
    void JoinWorkers();

    PVD_FMS_DATA m_pRoot1 = nullptr, m_pRoot2 = nullptr, m_pRoot3 = nullptr;
    std::atomic<unsigned char> m_btScanning[3] = {0, 0, 0};
    std::thread m_scanThreads[3];
    // The compare walks the scan trees while the workers list them (m_bScansLive until they are joined).
    vd::CScanListed m_listed;
    bool m_bScansLive = false;
    // A thread of this build could not start and the user was told.
    bool m_bToldNoThread = false;
    bool m_bQuietOnNoThread = false;
    void TellNoThread();
    std::vector<PVD_FMS_DATA> m_vUnlistedFolders;
    std::vector<vd::ListedEntry> m_listedSides[3];
    bool m_bListedSide[3] = {false, false, false};
    std::shared_ptr<const std::unordered_set<std::string>> m_dateOnlyFiles[3];
    // A compare by content: the pairs of the folder being compared, read ahead on workers.
    vd::FilePairVerdicts* m_pReadAhead = nullptr;
    std::thread m_compareThread;
    std::atomic<bool> m_bCompareRunning{false};
    std::atomic<int> m_iCompareResult{-1};
    std::string m_sCompareFailure;
    // The first listing worker's failure, until the build's end takes it.
    std::mutex m_scanFailureLock;
    std::string m_sScanFailure;
    std::atomic<std::uint64_t> m_nProgress{0};
    std::unique_ptr<CDirResultNewList> m_pDirDataList;
    vdFolderSession* m_pParentSession;
    int m_bShouldSearchForIgnored = 0;
    int m_bShouldSearchForHidden = 0;
    bool m_bFMSNoCompareOnLoad = false;
    wxString m_sDirCompMatchFilter;
    int m_bRecursive = 0;
    int m_bReCompare = 0;
    // Set by the compare thread at its end; taken by the window thread, maybe while the next build runs.
    std::atomic<bool> m_bHeapTrimDue{false};
    int m_bCreateNewRoot = 1;
    int m_bSearchRemoved = 1;
    int m_bGetResultOnly = 0;
    int m_bParentExist = 0;
    PVD_FMS_RDATA m_pParentItem = nullptr;
    wxString m_tszPathToExtract1, m_tszPathToExtract2, m_tszPathToExtract3;
    int m_bReNumberStarted = 0;
    wxString m_sDirCompIgnoreFilter;
    int m_nDirCompIgnoreLength = 0;
    int m_iUseFullIgnorePath = -1;
    std::unique_ptr<korta_util::CNameFilters> m_pFilters;
};
