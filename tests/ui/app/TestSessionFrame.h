// A session page for main-frame tests: a real notebook page that answers prompts as the test sets, keeps its
// stored form in the session-string layout, and can run a real worker thread that touches the session.
#pragma once

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <wx/aui/tabmdi.h>

#include "app/ui/VeldaneXFrame.h"
#include "foundation/services/SessionContext.h"
#include "session/OpenSession.h"
#include "session/RecordingSession.h"
#include "session/SessionProp.h"

namespace vdtest {

class TestSessionFrame : public wxAuiMDIChildFrame,
                         public vdOpenSession,
                         public RecordingSession,
                         public vd::SessionContext {
public:
    TestSessionFrame(VeldaneXFrame* parent, const stNewSessionRequest& request);
    // Out of line: the frame's vtable and its overrides are then compiled once, not in every test file.
    ~TestSessionFrame() override;

    // Every test session alive, in creation order.
    static std::vector<TestSessionFrame*>& Created();

    // vdOpenSession
    vdSessionSetup* GetSessionSetup() override { return this; }
    void OnRefresh() override { ++m_refreshes; }
    int GetCompareMode() const override { return RecordingSession::GetCompareMode(); }
    int GetSessionId() const override { return RecordingSession::GetSessionId(); }
    bool HasSessionDetails() const override { return !m_dataDeleted; }
    wxString GetSessionTitle() const override { return GetTitle(); }
    void SetSessionTitle(const wxString& sTitle, bool) override { SetTitle(sTitle); }
    wxString GetSettings(bool) override;
    wxString GetSessionUUID() const override { return m_uuid; }
    wxString GetSessionName() const override { return GetTitle(); }
    void UpdateSessionGUID(const wxString& sUUID) override { m_uuid = sUUID; }
    bool HasInputPaths() const override { return !m_files[0].empty() || !m_files[1].empty() || !m_files[2].empty(); }
    bool IsReopenable() const override { return m_reopenable; }
    bool IsSnippetsSession() const override { return false; }
    bool TryToSaveFiles(bool) override
    {
        ++m_savePrompts;
        return m_saveAnswer;
    }
    bool TryToSaveTables(bool) override
    {
        ++m_savePrompts;
        return m_saveAnswer;
    }
    bool IsCompareRunning(bool bStop, bool) override
    {
        if (bStop)
            m_stop = true;
        return m_running.load();
    }
    void WriteHistory(bool) override { ++m_historyWrites; }
    bool CloseSessionAndFiles() override { return m_closeAnswer; }
    void DeleteSessionData() override
    {
        // Freeing the data while the worker still runs is the fault the frame must never make.
        m_deletedWhileRunning = m_deletedWhileRunning || m_running.load();
        m_dataDeleted = true;
    }
    bool IsInProgress() const override { return m_running.load(); }
    wxString GetStatistics() const override { return m_statistics; }
    bool GetCaretPosition(long& nLine, long& nColumn) const override
    {
        nLine = 12;
        nColumn = 5;
        return m_caret;
    }
    wxString GetViewStateText() const override { return m_viewState; }
    bool GetStatusBarSet(unsigned& btSet) const override
    {
        btSet = m_statusSet;
        return m_allIsHere;
    }
    void GetCompareOutcome(bool& bCannotOpen, bool& bCompareNothing, bool& bSame) const override
    {
        bCannotOpen = false;
        bCompareNothing = false;
        bSame = m_same;
    }
    bool IsProgressAborted() const override { return false; }

    // vd::SessionContext
    int SessionAbortState() const override { return 0; }
    void RegisterTempFile(const std::wstring&) override {}

    // A worker that writes into the session until asked to stop, then reports once.
    void StartWorker();
    void StopWorker();

    stNewSessionRequest m_request;
    wxString m_uuid;
    wxString m_files[3];
    bool m_reopenable = true;
    bool m_saveAnswer = true;
    bool m_closeAnswer = true;
    int m_savePrompts = 0;
    int m_historyWrites = 0;
    bool m_dataDeleted = false;
    bool m_deletedWhileRunning = false;
    bool m_caret = false;
    bool m_allIsHere = true;
    unsigned m_statusSet = 0;
    bool m_same = false;
    wxString m_statistics;
    wxString m_viewState;
    std::atomic<bool> m_running{false};
    int m_refreshes = 0;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_holdReport{false};
    std::atomic<long> m_workerSteps{0};

private:
    static int NextId();
    std::thread m_worker;
};

// Makes every session the main frame opens a test session.
inline void UseTestSessions()
{
    VeldaneXFrame::SetSessionMaker(
        [](VeldaneXFrame* frame, const stNewSessionRequest& request) -> wxAuiMDIChildFrame* {
            return new TestSessionFrame(frame, request);
        });
}

} // namespace vdtest
