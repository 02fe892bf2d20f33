// Entry steps and ownership of the folder thread classes.
#include "foundation/threads/FolderThreads.h"

#include "foundation/services/SessionContext.h"

namespace {

vd::FolderThreadBodies g_bodies;

void CursorState(vd::SessionContext* session, int state)
{
    if (session)
        session->SendCursorStateEvt(state);
}

void Signal(wxCondition* condition)
{
    if (condition)
        condition->Signal();
}

} // namespace

namespace vd {
void SetFolderThreadBodies(const FolderThreadBodies& bodies) { g_bodies = bodies; }
} // namespace vd

vdxCompareFolderThread::vdxCompareFolderThread(VD_DIR_COMPARE_PARAMS_NEW block, wxCondition* condition,
                                               wxMutex* mutex)
    : wxThread(wxTHREAD_DETACHED), m_condition(condition), m_mutex(mutex), m_pDirCompareParamNew(block)
{
}

vdxCompareFolderThread::~vdxCompareFolderThread()
{
    if (m_pDirCompareParamNew && g_bodies.freeCompareBlock)
        g_bodies.freeCompareBlock(m_pDirCompareParamNew);
    delete m_condition;
}

wxThread::ExitCode vdxCompareFolderThread::Entry()
{
    vd::SessionContext* session =
        g_bodies.compareSession ? g_bodies.compareSession(m_pDirCompareParamNew) : nullptr;
    CursorState(session, 1);
    if (g_bodies.compareFolder)
        g_bodies.compareFolder(m_pDirCompareParamNew);
    else if (g_bodies.freeCompareBlock)
        g_bodies.freeCompareBlock(m_pDirCompareParamNew);
    Signal(m_condition);
    CursorState(session, 0);
    m_pDirCompareParamNew = nullptr;
    return nullptr;
}

vdxDirNestedCompareThread::vdxDirNestedCompareThread(VD_COMPARE_PARAMS block, wxCondition* condition,
                                                     wxMutex* mutex)
    : wxThread(wxTHREAD_DETACHED), m_condition(condition), m_mutex(mutex), m_stCompareParam(block)
{
}

vdxDirNestedCompareThread::~vdxDirNestedCompareThread() { delete m_condition; }

wxThread::ExitCode vdxDirNestedCompareThread::Entry()
{
    if (g_bodies.nestedCompare)
        g_bodies.nestedCompare(m_stCompareParam);
    Signal(m_condition);
    return nullptr;
}

vdxStartCompareThread::vdxStartCompareThread(VD_COMPARE_PARAMS block, wxCondition* condition, wxMutex* mutex)
    : wxThread(wxTHREAD_DETACHED), m_condition(condition), m_mutex(mutex), m_stCompareParam(block)
{
}

vdxStartCompareThread::~vdxStartCompareThread()
{
    if (m_stCompareParam && g_bodies.freeCompareParams)
        g_bodies.freeCompareParams(m_stCompareParam);
    delete m_condition;
}

wxThread::ExitCode vdxStartCompareThread::Entry()
{
    if (g_bodies.compareStart)
        g_bodies.compareStart(m_stCompareParam, true);
    else if (g_bodies.freeCompareParams)
        g_bodies.freeCompareParams(m_stCompareParam);
    m_stCompareParam = nullptr;
    return nullptr;
}

vdxSubFolderScanThread::vdxSubFolderScanThread(VD_DIR_SCAN_PARAMS block, wxCondition* condition, wxMutex* mutex)
    : wxThread(wxTHREAD_DETACHED), m_Condition(condition), m_Mutex(mutex), m_pDirScanParam(block)
{
}

vdxSubFolderScanThread::~vdxSubFolderScanThread()
{
    if (m_pDirScanParam && g_bodies.freeScanBlock)
        g_bodies.freeScanBlock(m_pDirScanParam);
    delete m_Condition;
}

wxThread::ExitCode vdxSubFolderScanThread::Entry()
{
    vd::SessionContext* session = g_bodies.scanSession ? g_bodies.scanSession(m_pDirScanParam) : nullptr;
    CursorState(session, 1);
    if (g_bodies.subFolderScan)
        g_bodies.subFolderScan(m_pDirScanParam);
    else if (g_bodies.freeScanBlock)
        g_bodies.freeScanBlock(m_pDirScanParam);
    CursorState(session, 0);
    m_pDirScanParam = nullptr;
    return nullptr;
}

vdxSyncFoldersThread::vdxSyncFoldersThread(VD_DIR_MERGE_PARAMS block, wxCondition* condition, wxMutex* mutex)
    : wxThread(wxTHREAD_DETACHED), m_Condition(condition), m_Mutex(mutex), m_pDirMergeParams(block)
{
}

wxThread::ExitCode vdxSyncFoldersThread::Entry()
{
    if (!m_pDirMergeParams)
        return nullptr;
    void (*body)(stDirMergeParams*) = nullptr;
    switch (m_pDirMergeParams->iMergeMode) {
    case 0: body = g_bodies.dirMerge; break;
    case 1: body = g_bodies.syncFolders; break;
    case 2: body = g_bodies.deleteFolders; break;
    default: break;
    }
    if (body)
        body(m_pDirMergeParams);
    return nullptr;
}
