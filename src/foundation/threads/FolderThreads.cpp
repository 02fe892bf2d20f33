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

namespace {

// What a kind runs: its body; what frees its block when no body is set, and when the thread is deleted before
// it ran (none where the starter keeps the block); the session whose cursor shows the run; whether the
// starter's condition is signalled after it.
template <class Block>
struct BlockSteps {
    void (*body)(Block*);
    void (*freeBlock)(Block*);
    vd::SessionContext* (*sessionOf)(Block*);
    bool signals;
};

template <class Block, vd::FolderThreadKind Kind>
BlockSteps<Block> StepsOf();

template <>
BlockSteps<stDirCompareParamsNew> StepsOf<stDirCompareParamsNew, vd::FolderThreadKind::CompareFolder>()
{
    return {g_bodies.compareFolder, g_bodies.freeCompareBlock, g_bodies.compareSession, true};
}

template <>
BlockSteps<stCompareParams> StepsOf<stCompareParams, vd::FolderThreadKind::NestedCompare>()
{
    return {g_bodies.nestedCompare, nullptr, nullptr, true};
}

template <>
BlockSteps<stCompareParams> StepsOf<stCompareParams, vd::FolderThreadKind::StartCompare>()
{
    // The body is told to free the block.
    void (*body)(stCompareParams*) = nullptr;
    if (g_bodies.compareStart)
        body = [](stCompareParams* block) { g_bodies.compareStart(block, true); };
    return {body, g_bodies.freeCompareParams, nullptr, false};
}

template <>
BlockSteps<stDirScanParams> StepsOf<stDirScanParams, vd::FolderThreadKind::SubFolderScan>()
{
    // The scan's starter waits for no signal.
    return {g_bodies.subFolderScan, g_bodies.freeScanBlock, g_bodies.scanSession, false};
}

} // namespace

template <class Block, vd::FolderThreadKind Kind>
vdxFolderBlockThread<Block, Kind>::~vdxFolderBlockThread()
{
    FreeUnrun(m_block, StepsOf<Block, Kind>().freeBlock);
    delete m_condition;
}

template <class Block, vd::FolderThreadKind Kind>
wxThread::ExitCode vdxFolderBlockThread<Block, Kind>::Entry()
{
    const BlockSteps<Block> steps = StepsOf<Block, Kind>();
    RunBlock(m_block, steps.body, steps.freeBlock, steps.sessionOf, steps.signals ? m_condition : nullptr);
    return nullptr;
}

template class vdxFolderBlockThread<stDirCompareParamsNew, vd::FolderThreadKind::CompareFolder>;
template class vdxFolderBlockThread<stCompareParams, vd::FolderThreadKind::NestedCompare>;
template class vdxFolderBlockThread<stCompareParams, vd::FolderThreadKind::StartCompare>;
template class vdxFolderBlockThread<stDirScanParams, vd::FolderThreadKind::SubFolderScan>;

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
