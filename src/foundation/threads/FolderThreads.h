// The small thread classes of folder compare, scan and synchronisation runs.
#pragma once

#include <wx/thread.h>

namespace vd {
class SessionContext;
}

// Blocks of the folder compare engine; their fields belong to it.
struct stDirCompareParamsNew;
struct stCompareParams;
struct stDirScanParams;
// Block of a folder merge, synchronisation or delete run.
struct stDirMergeParams {
    void* pSession = nullptr;
    void* pMergeData = nullptr;
    int iMergeMode = 0; // 0 merge, 1 synchronise, 2 delete
};
using VD_DIR_COMPARE_PARAMS_NEW = stDirCompareParamsNew*;
using VD_COMPARE_PARAMS = stCompareParams*;
using VD_DIR_SCAN_PARAMS = stDirScanParams*;
using VD_DIR_MERGE_PARAMS = stDirMergeParams*;

namespace vd {

// What the folder threads run, filled at start-up by the folder compare and synchronisation. Every
// body frees its block; an empty entry runs nothing.
struct FolderThreadBodies {
    void (*compareFolder)(stDirCompareParamsNew*) = nullptr;
    void (*nestedCompare)(stCompareParams*) = nullptr;
    void (*compareStart)(stCompareParams*, bool bDeleteParams) = nullptr;
    void (*subFolderScan)(stDirScanParams*) = nullptr;
    void (*dirMerge)(stDirMergeParams*) = nullptr;
    void (*syncFolders)(stDirMergeParams*) = nullptr;
    void (*deleteFolders)(stDirMergeParams*) = nullptr;
    // The session a compare or scan block names, for its cursor state.
    SessionContext* (*compareSession)(stDirCompareParamsNew*) = nullptr;
    SessionContext* (*scanSession)(stDirScanParams*) = nullptr;
    // Free a block whose thread was deleted before it ran.
    void (*freeCompareBlock)(stDirCompareParamsNew*) = nullptr;
    void (*freeCompareParams)(stCompareParams*) = nullptr;
    void (*freeScanBlock)(stDirScanParams*) = nullptr;
};
void SetFolderThreadBodies(const FolderThreadBodies& bodies);

} // namespace vd

namespace vd {
// Which body a folder block thread runs and the steps around it (FolderThreads.cpp).
enum class FolderThreadKind { CompareFolder, NestedCompare, StartCompare, SubFolderScan };
} // namespace vd

// A detached thread that hands its block to the body of its kind. It owns the condition it is given and deletes
// it with itself, and the block until Entry hands it over (the nested compare's starter keeps its block); the
// mutex stays the starter's.
template <class Block, vd::FolderThreadKind Kind>
class vdxFolderBlockThread : public wxThread {
public:
    vdxFolderBlockThread(Block* block, wxCondition* condition, wxMutex* mutex)
        : wxThread(wxTHREAD_DETACHED), m_condition(condition), m_mutex(mutex), m_block(block)
    {
    }
    ~vdxFolderBlockThread() override;
    void SetMDIChildIndex(vd::SessionContext* child) { m_pChild = child; }

protected:
    ExitCode Entry() override;
    void OnExit() override {}

private:
    wxCondition* m_condition;
    wxMutex* m_mutex;
    Block* m_block;
    vd::SessionContext* m_pChild = nullptr;
};

using vdxCompareFolderThread = vdxFolderBlockThread<stDirCompareParamsNew, vd::FolderThreadKind::CompareFolder>;
using vdxDirNestedCompareThread = vdxFolderBlockThread<stCompareParams, vd::FolderThreadKind::NestedCompare>;
using vdxStartCompareThread = vdxFolderBlockThread<stCompareParams, vd::FolderThreadKind::StartCompare>;
using vdxSubFolderScanThread = vdxFolderBlockThread<stDirScanParams, vd::FolderThreadKind::SubFolderScan>;
extern template class vdxFolderBlockThread<stDirCompareParamsNew, vd::FolderThreadKind::CompareFolder>;
extern template class vdxFolderBlockThread<stCompareParams, vd::FolderThreadKind::NestedCompare>;
extern template class vdxFolderBlockThread<stCompareParams, vd::FolderThreadKind::StartCompare>;
extern template class vdxFolderBlockThread<stDirScanParams, vd::FolderThreadKind::SubFolderScan>;

// The merge, synchronisation and delete thread frees neither its block nor its condition.
class vdxSyncFoldersThread : public wxThread {
public:
    vdxSyncFoldersThread(VD_DIR_MERGE_PARAMS block, wxCondition* condition, wxMutex* mutex);

protected:
    ExitCode Entry() override;
    void OnExit() override {}

private:
    wxCondition* m_Condition;
    wxMutex* m_Mutex;
    VD_DIR_MERGE_PARAMS m_pDirMergeParams;
};
