// The worker of a find-duplicates search: runs the scan off the window's thread and hands what it finds to the
// window in batches, one event outstanding at a time, so a search of many groups costs few round trips.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <wx/event.h>

#include "duplicates/DuplicateCriteria.h"
#include "duplicates/DuplicateScan.h"
#include "duplicates/RemoteFolderSource.h"

// What the search found since the window last looked.
struct FDScanBatch {
    struct Match {
        wxString sKey;
        bool bNewGroup = false;
        stDupFileData first; // the group's first file, for a new group only
        stDupFileData file;
    };
    std::vector<Match> matches;
    unsigned uiRange = 0;  // the progress range, once the files are counted (0 before)
    unsigned uiSteps = 0;  // progress steps made so far
    bool bFinished = false;
    bool bCancelled = false;
    DuplicateScanStats stats; // when finished
    wxString sFailure;        // what ended a search that threw (it is then cancelled)
};

// Posted to the window when a batch waits; the window takes it with TakeBatch.
wxDECLARE_EVENT(vdxEVTFD_SET_DATA_PTR, wxThreadEvent);

class vdxFDScanThread : private DuplicateScanEvents {
public:
    // The criteria are copied: the window may change its own while the search runs.
    // Remote search folders are reached through remote, which may be null.
    vdxFDScanThread(wxEvtHandler* pWindow, const vdxDuplicateCriteria& criteria,
                    std::unique_ptr<RemoteFolderSource> remote = nullptr);
    // Cancels a search still running and waits for its thread.
    ~vdxFDScanThread() override;
    vdxFDScanThread(const vdxFDScanThread&) = delete;
    vdxFDScanThread& operator=(const vdxFDScanThread&) = delete;

    void RunIt();
    void DoPause() { m_control.Pause(); }
    void DoResume() { m_control.Resume(); }
    void DoDelete() { m_control.Cancel(); }
    // True once the search has ended, finished or cancelled.
    bool Finished() const { return m_bFinished.load(); }
    // Everything found since the last call; lets the worker post again.
    FDScanBatch TakeBatch();

private:
    void Entry();
    void OnNewGroup(const wxString& sKey, const stDupFileData& first, const stDupFileData& second) override;
    void OnGroupMember(const wxString& sKey, const stDupFileData& file) override;
    void OnRange(unsigned range) override;
    void OnProgressStep() override;
    // Posts the batch event unless one is still waiting; call with m_mutex held.
    void NotifyLocked();

    wxEvtHandler* m_pWindow;
    vdxDuplicateCriteria m_criteria;
    std::unique_ptr<RemoteFolderSource> m_pRemote;
    DuplicateScanControl m_control;
    std::mutex m_mutex;
    FDScanBatch m_batch;
    bool m_bPosted = false;
    std::atomic<bool> m_bFinished{false};
    std::thread m_thread;
};
