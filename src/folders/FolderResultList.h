// The result rows of one folder session as a tree: insertion and merging, file identity, the root cache,
// visible numbering and show filter with the stamp of the rows shown, folder states from their children, the
// update pass and side swaps.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include <wx/file.h>
#include <wx/string.h>

#include "folders/FolderRecords.h"
#include "folders/ShownRowsStamp.h"

class vdFolderSession;
class CDirResultNew;


// One entry of the cache of built result roots.
struct stDirsList {
    directory_result_file_data* pItem = nullptr;
    stDirsList* pNext = nullptr;
    int bShortRoot = 0;
};

namespace vd {
class FilePairVerdicts;

// What a renumbering notes of every row below its start while the rows are at hand, so that no caller walks a
// large result again for it.
struct RenumberTally {
    // The sides a row's verdict is read against (vd::LoadedSides).
    bool loaded[3] = {false, false, false};
    // The rows left visible, as GetVisibleCount counts them after.
    std::uint64_t visible = 0;
    // A row is listed but not compared (vd::AnyRowNotCompared's answer for the start).
    bool notCompared = false;
};
}

class CDirResultNewList {
public:
    CDirResultNewList(vdFolderSession* pParentSession, CDirResultNew* pBuilder = nullptr);
    ~CDirResultNewList();
    CDirResultNewList(const CDirResultNewList&) = delete;
    CDirResultNewList& operator=(const CDirResultNewList&) = delete;
    // The rows now belong to another session (a result built beside it and handed over); not while it compares.
    void AnswerTo(vdFolderSession* pSession) { m_pParentSession = pSession; }

    // Inserting rows.
    int InsertFolderItem(directory_result_file_data*& pParent, directory_result_file_data*& pLastAddedItem,
                         directory_result_file_data* pDirDataToAdd, directory_result_file_data*& pLastInsertedItem,
                         bool& bFolderWasAdded, std::uint64_t nAddedItemsCount, int bCreateNewRoot, int bTempRoot);
    int InsertFileItem(directory_result_file_data*& ai_pListToAddTo, directory_result_file_data* pFileDataToAdd,
                       directory_result_file_data* pParent, directory_result_file_data*& ai_pLastAdded,
                       bool& bFileWasAdded, int bCompareFiles, directory_result_file_data*& pLastInsertedItem,
                       unsigned char btCRCMode, bool bFMSNoCompareOnLoad, void* pProgress,
                       directory_result_file_data* pAppendTail = nullptr);
    void RemoveFilesFromList(unsigned char btFile, directory_result_file_data* ai_pListToRemoveFrom);

    // File identity.
    std::uint64_t CompareFiles(directory_result_file_data* pDirData, directory_result_file_data* pFileData, bool b1,
                               bool b2, bool b3, unsigned char btCRCMode, bool& bIdentical, bool bFMSNoCompareOnLoad,
                               void* pProgress);
    int Identical(directory_result_file_data* pDirData, directory_result_file_data* pFileData,
                  unsigned char& btExcluded, unsigned char btNum1, unsigned char btNum2, unsigned char btCRCMode,
                  void* pProgress);
    // The method the pair of sides btNum1 and btNum2 is compared by: sizes and times where one is an archive's.
    int PairMethod(unsigned char btNum1, unsigned char btNum2) const;
    // Under the smart method, detects the row's type from its middle side (else the first it has) and marks it on
    // the row; the type, or -1 when not detected.
    int MarkRowType(const directory_result_file_data* pDirData, directory_result_file_data* pFileData,
                    unsigned char btNum1, unsigned char btNum2);
    // 0 identical; 3, 4 short reads; 5 not open; 6 sizes differ (or both empty); 8 no memory; 10 bytes differ;
    // 11 stopped.
    int IsFilesIdentical(wxFile& hFile0, wxFile& hFile1, std::uint64_t ui64FileSize0, std::uint64_t ui64FileSize1,
                         void* pProgress, int* pIFDSpecialRet);

    // Releasing rows.
    void CleanFilesList(directory_result_file_data*& pFilesList);
    void CleanFolderList(directory_result_file_data*& pItemToPass, bool bJustCurrentItem);
    int RemoveFolderFromList(directory_result_file_data*& pFolderToRemove, directory_result_file_data*& pPrevFolder);
    void RemoveFolders();

    // Swapping sides (1, 2), (1, 3) or (2, 3).
    void FlipDirFileData(unsigned char btLeft, unsigned char btRight, directory_result_file_data* pFileDirData);
    void FlipFolderData(unsigned char btLeft, unsigned char btRight, directory_result_file_data* pStartItem,
                        bool bFirstCall);

    // Roots, show filter and numbering.
    directory_result_file_data* FindResultRoot(const wchar_t* ptcszPath1, const wchar_t* ptcszPath2,
                                               const wchar_t* ptcszPath3);
    int GetDirResultFromList(const wchar_t* ptszPath1, const wchar_t* ptszPath2, const wchar_t* ptszPath3,
                             directory_result_file_data*& pDirData, bool bFirstCall);
    // pTally, when given, gains what it notes of the rows below pStart. The subtrees of one level may be numbered
    // on up to `workers` threads (the caller's included): the first of eight folders or more that pStart or lone
    // folders below it lead to. The rows end the same either way.
    directory_result_file_data* ReNumber(directory_result_file_data* pStart, std::uint32_t& nCounter,
                                         bool& bContainsHidden, bool bCompareIsRunning,
                                         directory_result_file_data* pPrevVisibleItem, int iRemoveHiddenAndMarked,
                                         vd::RenumberTally* pTally = nullptr, unsigned workers = 1);
    int FilterDisplayFoldersAndFiles(const directory_result_file_data* pItem) const;
    // Whether the user hid the row by hand: a folder by its own path, a file by its folder's (pParent) and its
    // name, on the first side that has them.
    bool HiddenByUser(const directory_result_file_data* pItem, const directory_result_file_data* pParent,
                      bool bFolder) const;
    // Whether the match filter sMatch (the view's) leaves the file row out.
    bool HiddenByMatch(const directory_result_file_data* pItem, const wxString& sMatch) const;
    // Whether the display filter may hide any row at all: with none set (the usual case) no row need be asked.
    bool FiltersShownRows() const;
    void ResetVisible(directory_result_file_data* pStart);
    void GetVisibleCount(const directory_result_file_data* pStart, std::uint64_t& nCount) const;
    void ShowChild(directory_result_file_data* pStart, bool bShow);

    // Which rows are shown, as of now (vd::ShownRowsStamp).
    vd::ShownRowsStamp GetShownStamp() const
    {
        return {m_nListSerial, m_nShownChanges.load(std::memory_order_acquire)};
    }
    // Every writer of the rows' shown bit (kRowVisible) or of their links calls it once its writes are done,
    // the compare's worker too: a count taken between a write and its note would stand.
    void NoteShownChanged() { m_nShownChanges.fetch_add(1, std::memory_order_release); }
    // Notes the change as the writer's scope ends, whichever way it returns.
    class ShownWrites {
    public:
        explicit ShownWrites(CDirResultNewList& list) : m_list(list) {}
        ~ShownWrites() { m_list.NoteShownChanged(); }
        ShownWrites(const ShownWrites&) = delete;
        ShownWrites& operator=(const ShownWrites&) = delete;

    private:
        CDirResultNewList& m_list;
    };

    // Folder states and the update pass.
    std::uint64_t CompareFoldersInList(directory_result_file_data* pParent, bool bRecursive, bool bJustCompare,
                                       bool bFillData, bool bForceToUpdateItem);
    std::uint64_t UpdateParentsInList(directory_result_file_data* pParent, bool bRecursive, bool bJustCompare,
                                      bool bFillData, bool bForceToUpdateItem);
    int UpdateResultList(directory_result_file_data* pParent, bool bFirstCall, bool bRemoveThird,
                         bool bShouldSearchForIgnored, bool bGetResultOnly, bool bFTP1, bool bFTP2, bool bFTP3);
    // Clears the refilled sides below the root; no walk when no row can hold any.
    void ClearUpdated(directory_result_file_data* pParent);
    // Whether insertions mark the sides they refill: a pass whose end never reads them back (a new root,
    // nothing to search for removed rows) leaves them unmarked, and its end then has nothing to clear.
    void MarkRefills(bool bMark) { m_bMarkRefills.store(bMark, std::memory_order_relaxed); }
    static bool IsFileExist(const wchar_t* tcszPath);
    static bool IsDirExist(const wchar_t* tcszPath);

    directory_result_file_data* SetRootItem(directory_result_file_data* pNewRoot);
    directory_result_file_data* GetFirstFolderItem() const { return m_pDirDataList; }
    void SetReComapre(int ai_bSet) { m_bReCompare = ai_bSet; }
    std::uint64_t GetFoldersCount(const directory_result_file_data* pStartItem) const;
    void SetShouldSearchForHidden(int bSet) { m_bShouldSearchForHidden = bSet; }

    // The full path of a side's file of a row (the folder row's side path and the row's name for the side, or
    // the first name it has).
    static wxString SideFilePath(const directory_result_file_data* pDirData, const directory_result_file_data* pFileData,
                                 int side);
    // A folder path and a name joined in the system's bytes, as the byte compare opens them.
    static std::string SideNativePath(const wchar_t* ptsDir, const wchar_t* ptsName);
    // Verdicts of file pairs worked out ahead for the pass running, or none; the builder owns them.
    void SetPairVerdicts(vd::FilePairVerdicts* pVerdicts) { m_pPairVerdicts = pVerdicts; }


private:
    // The sides' bits (bit 0 for side 1) as refilled sides (btInsertUpdated), or none while refills go unmarked.
    unsigned char Refilled(std::uint64_t sides);
    void ClearRefilledBelow(directory_result_file_data* pParent);
    std::uint64_t DeriveFolder(directory_result_file_data* pParent, bool bRecursive, bool bDescend,
                               bool bForceToUpdateItem);
    bool IsLoaded(int side) const;
    void Refresh(directory_result_file_data* pRow);
    void Fill(directory_result_file_data* pRow, directory_result_file_data*& pLastInsertedItem);
    void ReleaseTree(directory_result_file_data* pRoot);

    vdFolderSession* m_pParentSession;
    CDirResultNew* m_pBuilder;
    int m_bRecursive = 0;
    int m_bReCompare = 0;
    directory_result_file_data* m_pDirDataList = nullptr;
    stDirsList* m_pLastParent = nullptr;
    stDirsList* m_pParentsList = nullptr;
    int m_bShouldSearchForHidden = 0;
    std::vector<unsigned char> m_vCompareBuffer; // the byte compare's two blocks, kept for the pass
    vd::FilePairVerdicts* m_pPairVerdicts = nullptr;
    // Atomic: a row may be inserted from another thread than the pass's.
    std::atomic<bool> m_bMarkRefills{true};
    std::atomic<bool> m_bRefillsOnRows{false}; // some row may hold refilled sides that ClearUpdated has not cleared
    const std::uint64_t m_nListSerial;
    std::atomic<std::uint64_t> m_nShownChanges{1};
};

namespace korta_util {

// Detaches a row from the visible chain.
void UnlinkVisible(directory_result_file_data* pData);

} // namespace korta_util
