// The worker of a find-duplicates search and its batches.
#include "duplicates/ui/FDScanThread.h"
#include "foundation/threads/MainThreadCalls.h"
#include "foundation/threads/ThreadFailure.h"

#include <optional>
#include <string>

// Runs a DuplicateScan on a thread of its own and gathers its reports in m_batch until the window
// collects them with TakeBatch. Both threads touch the batch and m_bPosted, so m_mutex guards
// them.
wxDEFINE_EVENT(vdxEVTFD_SET_DATA_PTR, wxThreadEvent);

vdxFDScanThread::vdxFDScanThread(wxEvtHandler* pWindow, const vdxDuplicateCriteria& criteria,
                                 std::unique_ptr<RemoteFolderSource> remote)
    : m_pWindow(pWindow), m_criteria(criteria), m_pRemote(std::move(remote))
{
}

vdxFDScanThread::~vdxFDScanThread()
{
    // Cancelled before the join, which would otherwise last for the whole search. The thread uses
    // this object's members, so it must end before they go.
    m_control.Cancel();
    if (m_thread.joinable())
        m_thread.join();
}

void vdxFDScanThread::RunIt()
{
    m_thread = std::thread([this] { Entry(); });
}

void vdxFDScanThread::Entry()
{
    bool completed = false;
    DuplicateScanStats stats;
    // When the scan throws, completed stays false and the batch is marked cancelled, with the
    // stats left at their defaults.
    const std::optional<std::string> failure = vd::FailureOf("find duplicates scan", [&] {
        DuplicateScan scan(m_criteria, m_control, this);
        scan.SetRemoteSource(m_pRemote.get());
        completed = scan.Run();
        stats = scan.Stats();
    });
    std::lock_guard<std::mutex> lock(m_mutex);
    m_batch.bFinished = true;
    m_batch.bCancelled = !completed;
    m_batch.stats = stats;
    if (failure)
        m_batch.sFailure = wxString::FromUTF8(*failure);
    NotifyLocked();
    // Set last, so a window that sees Finished() gets the closing batch from its next TakeBatch.
    m_bFinished = true;
}

FDScanBatch vdxFDScanThread::TakeBatch()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    FDScanBatch taken = std::move(m_batch);
    m_batch = FDScanBatch();
    // The range and the steps are totals, not news: they stay for the next batch.
    m_batch.uiRange = taken.uiRange;
    // After 40 steps are taken, one more step makes the next batch say 41, not 1.
    m_batch.uiSteps = taken.uiSteps;
    m_bPosted = false;
    // The end is repeated in later batches, so a further call still learns of it.
    if (taken.bFinished) {
        m_batch.bFinished = true;
        m_batch.bCancelled = taken.bCancelled;
        m_batch.stats = taken.stats;
        m_batch.sFailure = taken.sFailure;
    }
    return taken;
}

void vdxFDScanThread::NotifyLocked()
{
    if (m_bPosted)
        return;
    // Not queued (the program is exiting): a later batch may try again.
    m_bPosted = vd::QueueOnMainThread(*m_pWindow, new wxThreadEvent(vdxEVTFD_SET_DATA_PTR));
}

void vdxFDScanThread::OnNewGroup(const wxString& sKey, const stDupFileData& first, const stDupFileData& second)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_batch.matches.push_back({sKey.Clone(), true, first, second});
    NotifyLocked();
}

void vdxFDScanThread::OnGroupMember(const wxString& sKey, const stDupFileData& file)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Only the key ties this file to its group; first stays empty.
    m_batch.matches.push_back({sKey.Clone(), false, stDupFileData(), file});
    NotifyLocked();
}

void vdxFDScanThread::OnRange(unsigned range)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_batch.uiRange = range;
    NotifyLocked();
}

void vdxFDScanThread::OnProgressStep()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_batch.uiSteps;
    NotifyLocked();
}
