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

// The steps of every folder thread that runs one block: the busy cursor of the block's session (when the kind
// names one) around the body, the starter's condition signalled after it (when given), and the block freed here
// when no body is set to take it. The body owns the block from then on.
template <class Block>
void RunBlock(Block*& block, void (*body)(Block*), void (*freeBlock)(Block*),
              vd::SessionContext* (*sessionOf)(Block*), wxCondition* signal)
{
    vd::SessionContext* session = sessionOf ? sessionOf(block) : nullptr;
    CursorState(session, 1);
    if (body)
        body(block);
    else if (freeBlock)
        freeBlock(block);
    Signal(signal);
    CursorState(session, 0);
    block = nullptr;
}

// A thread deleted before it ran still owns its block.
template <class Block>
void FreeUnrun(Block* block, void (*freeBlock)(Block*))
{
    if (block && freeBlock)
        freeBlock(block);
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
    FreeUnrun(m_pDirCompareParamNew, g_bodies.freeCompareBlock);
    delete m_condition;
}

wxThread::ExitCode vdxCompareFolderThread::Entry()
{
    RunBlock(m_pDirCompareParamNew, g_bodies.compareFolder, g_bodies.freeCompareBlock, g_bodies.compareSession,
             m_condition);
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
    // The starter keeps the block: nothing frees it here.
    RunBlock<stCompareParams>(m_stCompareParam, g_bodies.nestedCompare, nullptr, nullptr, m_condition);
    return nullptr;
}

vdxStartCompareThread::vdxStartCompareThread(VD_COMPARE_PARAMS block, wxCondition* condition, wxMutex* mutex)
    : wxThread(wxTHREAD_DETACHED), m_condition(condition), m_mutex(mutex), m_stCompareParam(block)
{
}

vdxStartCompareThread::~vdxStartCompareThread()
{
    FreeUnrun(m_stCompareParam, g_bodies.freeCompareParams);
    delete m_condition;
}

wxThread::ExitCode vdxStartCompareThread::Entry()
{
    // The body is told to free the block.
    void (*body)(stCompareParams*) = nullptr;
    if (g_bodies.compareStart)
        body = [](stCompareParams* block) { g_bodies.compareStart(block, true); };
    RunBlock<stCompareParams>(m_stCompareParam, body, g_bodies.freeCompareParams, nullptr, nullptr);
    return nullptr;
}

vdxSubFolderScanThread::vdxSubFolderScanThread(VD_DIR_SCAN_PARAMS block, wxCondition* condition, wxMutex* mutex)
    : wxThread(wxTHREAD_DETACHED), m_Condition(condition), m_Mutex(mutex), m_pDirScanParam(block)
{
}

vdxSubFolderScanThread::~vdxSubFolderScanThread()
{
    FreeUnrun(m_pDirScanParam, g_bodies.freeScanBlock);
    delete m_Condition;
}

wxThread::ExitCode vdxSubFolderScanThread::Entry()
{
    // The scan's starter waits for no signal.
    RunBlock<stDirScanParams>(m_pDirScanParam, g_bodies.subFolderScan, g_bodies.freeScanBlock, g_bodies.scanSession,
                              nullptr);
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
