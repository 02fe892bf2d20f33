// Folder compare records: scan nodes, result rows, the per-folder counter table and the merge-dim marks.
#pragma once

#include <cstdint>
#include <memory>

#include <wx/datetime.h>
#include <wx/string.h>

// Find data of one scanned item; the texts are malloc'ed and released with free.
struct vdFindData {
    wxDateTime ftLastWriteTime;
    std::uint64_t nFileSize = 0;
    wchar_t* ptszFileName = nullptr;
    wchar_t* ptszCRC = nullptr;
    // Why the entry could not be taken as it is (vd::folderstatus::kScan...), 0 when it could.
    unsigned char btScanError = 0;
    // A listing gave the day of ftLastWriteTime and not its time.
    bool bDateOnly = false;
    // Listed as the link it is, not followed: its size and content are its target text.
    bool bLink = false;
};
using VD_WIN32_FIND_DATA = vdFindData;

// One node of a scan tree: a folder keeps its files and its sub-folders in two name-sorted chains.
struct directory_file_data {
    wchar_t* ptszPath = nullptr;
    vdFindData FileData;
    directory_file_data* pFirstFile = nullptr;
    directory_file_data* pFirstFolder = nullptr;
    directory_file_data* pNextItem = nullptr;
    directory_file_data* pParent = nullptr;
    std::uint32_t dwItemsCount = 0;
    // Made by a listing in one of its slabs (vd::CScanNodeCursor) rather than with new.
    unsigned char btInSlab = 0;
    // A folder's chains are complete (or it is not listed at all): a compare that walks the tree while it is
    // being listed waits for it (vd::CScanListed). Written and read through atomic references only.
    unsigned char btListed = 0;
};

// Status bits of a result row (per side: bit n for side 1, n + 1 for side 2, n + 2 for side 3).
namespace vd::folderstatus {
inline constexpr std::uint64_t kPresent1 = 1u << 0;
inline constexpr int kNewer = 3;
inline constexpr int kOlder = 6;
inline constexpr int kIdentical = 9;
inline constexpr int kDifferent = 12;
inline constexpr int kSameTimeContentDiff = 15;
inline constexpr int kNoVerdict = 18;
inline constexpr int kPermissions = 21;
inline constexpr int kFolderBit = 24;
inline constexpr int kContentDiff = 27;
inline constexpr std::uint64_t kFolder = std::uint64_t(1) << kFolderBit;
// Side alone (file) or holding one-sided items (folder); a file row filled from a scan; a folder row holding
// hidden rows; the user's mark.
inline constexpr int kAlone = 21;
inline constexpr std::uint64_t kFileRow = std::uint64_t(1) << 25;
inline constexpr std::uint64_t kHoldsHidden = std::uint64_t(1) << 26;
inline constexpr std::uint64_t kMarked = std::uint64_t(1) << 30;
// Scan troubles of one side of an entry; the row shows them and its content is not compared.
inline constexpr unsigned char kScanUnreadable = 1;   // the folder or file could not be opened or read
inline constexpr unsigned char kScanLinkLoop = 2;     // a link leads back into a folder it lies in
inline constexpr unsigned char kScanVanished = 4;     // listed, then gone before it could be read
inline constexpr unsigned char kScanChanged = 5;      // changed while it was read
inline constexpr unsigned char kScanBadName = 6;      // a name that is not valid UTF-8
inline constexpr unsigned char kScanDanglingLink = 7; // a link whose target does not exist
inline constexpr unsigned char kScanNotRegular = 8;   // a pipe, socket or device: no content to read or compare
// Counters of a folder row: files in 0..29, folders in 30..59.
inline constexpr int kNumFilesCount = 60;
inline constexpr int kFolderCounters = 30;
// btItemState: shown in the pane; shown open; the root-path mark of side 1 (side 2, 3 shift left), on the rows
// that lead to the compared folders; a folder row, which owns its folder paths.
inline constexpr unsigned char kRowVisible = 0x01;
inline constexpr unsigned char kRowExpanded = 0x02;
inline constexpr unsigned char kRowShownOpen = kRowVisible | kRowExpanded;
inline constexpr unsigned char kRootPathMark1 = 0x10;
inline constexpr unsigned char kOwnsPaths = 0x80;
// btInsertUpdated: the sides received at insertion (bit 0 for side 1); the same sides refilled in this pass,
// kRefilledShift higher; a compare of the folder runs (it is not opened meanwhile).
inline constexpr unsigned char kSidesReceived = 0x07;
inline constexpr int kRefilledShift = 3;
inline constexpr unsigned char kSidesRefilled = kSidesReceived << kRefilledShift;
inline constexpr unsigned char kBeingCompared = 0x40;
// btUpdated: the shown and open bits were set by the user or an expand-all pass, and later passes keep them; the
// merge-dim code (korta_util::SetDimOnMergingBitForItem) in the three bits from kMergeDimShift.
inline constexpr unsigned char kStateKept = 0x08;
inline constexpr int kMergeDimShift = 4;
inline constexpr unsigned char kMergeDimCodes = 0x07;
// btAuxFlags: the row's summary (korta_util::GetDirResultStatusData) in the low three bits: 0 matched but not all
// identical, different, identical, or the mark of the rows that lead to the compared folders, which no summary
// replaces.
inline constexpr unsigned char kSummary = 0x07;
inline constexpr unsigned char kSummaryDifferent = 1;
inline constexpr unsigned char kSummaryIdentical = 2;
inline constexpr unsigned char kSummaryRootPath = 7;
// The summary's top bit, which of the stored summaries only the root-path mark carries.
inline constexpr unsigned char kSummaryTopBit = 0x04;
// Beside the summary: present on every loaded side, not compared.
inline constexpr unsigned char kPresentNotCompared = 0x08;
// A root row; texts to be rebuilt rather than taken from the caches.
inline constexpr unsigned char kRootRow = 0x10;
inline constexpr unsigned char kNoCachedTexts = 0x20;
// The same bit: a worker is changing the row (a second writer waits, the derivation skips it).
inline constexpr unsigned char kRowBusy = kNoCachedTexts;
// A file row was inserted or updated under this folder in the current pass.
inline constexpr unsigned char kFileUnderFolder = 0x40;
// A file row a sync re-compare found identical; the next update pass removes it.
inline constexpr unsigned char kSyncIdentical = 0x80;
} // namespace vd::folderstatus

// What few rows carry: the checksums of a compare by checksum, and the type text the folder windows show while
// the type column is on. A large compare's rows mostly never get either, so these live beside the row, made on
// first write (vd::folderrow's ...Slot accessors) and freed with it. Sizes and times are made as their cells
// are painted, not kept.
struct stRowExtras {
    wchar_t* ptszCRC[3] = {nullptr, nullptr, nullptr}; // owned (malloc'ed)
    // A shared text from the application's caches: never freed through a row.
    const wchar_t* ptsType = nullptr;
};

// What only folder rows carry: the side paths (each ending with "/"), the path relative to the compared
// folders and the counters of their children. A file row reads its folder row's (vd::folderrow::Dir), so a
// compare of a large tree keeps one set a folder rather than one a file.
struct stFolderRowData {
    wchar_t* ptsDir[3] = {nullptr, nullptr, nullptr};
    wchar_t* ptsRelPath = nullptr;
    int* pnNumFiles = nullptr; // array new, kNumFilesCount entries
};

// One row of a folder compare result, up to three sides side by side. Fields are ordered by size within their
// groups so that the record has no padding: a compare of a large tree holds one per file.
struct directory_result_file_data {
    // What the walks over every row read and set (the links, the status, the numbering, the shown and open bits)
    // fill the record's first 64 bytes, and what a fill reads of every row comes next (the names, the kept texts,
    // the status codes): a walk of a large result, whose rows are far out of the caches, reads one or two cache
    // lines a row rather than three or four. Times and sizes, read as their cells are painted, come last.
    directory_result_file_data* pParent = nullptr;
    directory_result_file_data* pNextItem = nullptr;
    directory_result_file_data* pFirstFile = nullptr;
    directory_result_file_data* pFirstFolder = nullptr;
    directory_result_file_data* pPrevVisibleItem = nullptr;
    directory_result_file_data* pNextVisibleItem = nullptr;
    std::uint64_t dwStatus = 0;
    int nItemNum = -1;
    unsigned char btItemState = 0;
    // Sides received at insertion (bits 0-2), sides refilled in this pass (3-5), being compared (6).
    unsigned char btInsertUpdated = 0;
    unsigned char btUpdated = 0;
    unsigned char btAuxFlags = 0;
    wchar_t* ptsFileName1 = nullptr;
    wchar_t* ptsFileName2 = nullptr;
    wchar_t* ptsFileName3 = nullptr;
    // The number of the row's kept status texts (vd::folderrow::StatusText); 0 until the row has any, which
    // is what a row not compared yet shows. Held here rather than in the extras: every shown row has them.
    std::uint32_t nStatusTexts = 0;
    std::int16_t nIconFileNormal = 0; // an image-list index; -1 none; a fresh row is all zero
    unsigned char btSt1 = 0, btSt2 = 0, btSt3 = 0;
    unsigned char btAutodetect = 0;
    // Scan trouble per side (vd::folderstatus::kScan...); a row with one is shown with it, not compared.
    unsigned char btError1 = 0, btError2 = 0, btError3 = 0;
    unsigned char btActionsFlag = 0, btActionLeft = 0, btActionRight = 0;
    // Sides (bits 0-2) whose time a listing gave as the day alone.
    unsigned char btDateOnlySides = 0;
    // Sides (bits 0-2) that the scan listed as links of their own rather than followed.
    unsigned char btLinkSides = 0;
    // Made for folder rows (their strings owned when btItemState has kOwnsPaths); file rows have none.
    std::unique_ptr<stFolderRowData> pFolderData;
    std::unique_ptr<stRowExtras> pExtras;
    // Modification times (0 where absent) and sizes per side; a folder row's sizes sum its direct rows.
    wxDateTime file1_modified, file2_modified, file3_modified;
    std::uint64_t file1_filesize = 0, file2_filesize = 0, file3_filesize = 0;
};

namespace korta_util {

// Recycling: a new zeroed record when the tree kept the previous one (or none is held), else the held one
// emptied. 1, or 0 when no memory.
int InitDirFileData(directory_result_file_data*& pData, bool& bWasAdded, bool bForFolder);
int InitScanDirFileData(directory_file_data*& pData, bool& bWasAdded, bool bFolder);
void ClearDirFileData(directory_result_file_data* pData);
void ClearOutPutDirFileData(directory_result_file_data* pData);
void ClearDirFindData(vdFindData& data);
// Frees a scan node that the tree did not keep (its texts and the node).
void FreeScanDirFileData(directory_file_data*& pData);
// Frees a result row that the tree did not keep.
void FreeDirFileData(directory_result_file_data*& pData);

// Links a scanned node into its folder's name-sorted chain; 0 when it merged into an existing node.
int InsertItemToList(directory_file_data*& ai_pListToAddTo, directory_file_data*& pFileDataToAdd,
                     directory_file_data* pParent, directory_file_data*& ai_pLastAdded, bool& bFileWasAdded,
                     bool bAsFolder, bool& bAlreadyExists);

// Counts one child row into its parent's table (dwExists: loaded sides 1, 2, 4).
void CreateNumFiles(int bFile, std::uint64_t dwStatus, int* pNumFilesDst, std::uint64_t dwExists, bool bRecursive);
void CopyNumFiles(const int* pNumFilesSrc, int* pNumFilesDst);
// Counts a child folder whose contents could not be read into its parent's table as a folder not compared, as a
// session that is not recursive counts every folder it did not go into: a recursive one would count it nowhere.
void CountUnreadFolder(std::uint64_t dwStatus, int* pNumFilesDst, std::uint64_t dwExists);

double GetFMSParentsCount(unsigned char ucFrameNum, const directory_result_file_data* pData);

int SetDimOnMergingBitForItem(int iFrameFrom, int iFrameTo, directory_result_file_data* pData, bool bSet);
int SetDimOnMergingBitForAll(int iFrameFrom, int iFrameTo, directory_result_file_data* pData, bool bSet);
int GetDimOnMergingFrom(int iFrameTo, const directory_result_file_data* pData);

void AddRelPathToInitialPath(wxString& sDstPath, const wxString& sSrcPath, const wxString& sSrcPathPairNum,
                             const wxString& sSrcPathPairLR, const wchar_t* ptsRelPath, bool bDir, bool bUseShortRoot);

} // namespace korta_util
