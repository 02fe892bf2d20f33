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

// Each takes its block, a condition and a mutex, and is detached. The mutex stays the starter's.
// The first four own their condition and delete it with themselves.

class vdxCompareFolderThread : public wxThread {
public:
    vdxCompareFolderThread(VD_DIR_COMPARE_PARAMS_NEW block, wxCondition* condition, wxMutex* mutex);
    ~vdxCompareFolderThread() override;
    void SetMDIChildIndex(vd::SessionContext* child) { m_pChild = child; }

protected:
    ExitCode Entry() override;
    void OnExit() override {}

private:
    wxCondition* m_condition;
    wxMutex* m_mutex;
    VD_DIR_COMPARE_PARAMS_NEW m_pDirCompareParamNew;
    vd::SessionContext* m_pChild = nullptr;
};

class vdxDirNestedCompareThread : public wxThread {
public:
    vdxDirNestedCompareThread(VD_COMPARE_PARAMS block, wxCondition* condition, wxMutex* mutex);
    ~vdxDirNestedCompareThread() override;

protected:
    ExitCode Entry() override;
    void OnExit() override {}

private:
    wxCondition* m_condition;
    wxMutex* m_mutex;
    VD_COMPARE_PARAMS m_stCompareParam;
};

class vdxStartCompareThread : public wxThread {
public:
    vdxStartCompareThread(VD_COMPARE_PARAMS block, wxCondition* condition, wxMutex* mutex);
    ~vdxStartCompareThread() override;
    void SetMDIChildIndex(vd::SessionContext* child) { m_pChild = child; }

protected:
    ExitCode Entry() override;
    void OnExit() override {}

private:
    wxCondition* m_condition;
    wxMutex* m_mutex;
    VD_COMPARE_PARAMS m_stCompareParam;
    vd::SessionContext* m_pChild = nullptr;
};

class vdxSubFolderScanThread : public wxThread {
public:
    vdxSubFolderScanThread(VD_DIR_SCAN_PARAMS block, wxCondition* condition, wxMutex* mutex);
    ~vdxSubFolderScanThread() override;

protected:
    ExitCode Entry() override;
    void OnExit() override {}

private:
    wxCondition* m_Condition;
    wxMutex* m_Mutex;
    VD_DIR_SCAN_PARAMS m_pDirScanParam;
};

// Neither frees its block nor deletes its condition.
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
