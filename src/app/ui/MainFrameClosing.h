// The main frame's close: the application's exit sequence, closing every session for it or for a load, what is
// stored on the way out, and the waits for workers and Git scans that stop without blocking the main thread.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include <wx/string.h>

#include "app/ui/MainFrameComponent.h"

class vdOpenSession;
class wxCloseEvent;
class wxCommandEvent;
class wxWindow;

class MainFrameClosing : public MainFrameComponent {
public:
    explicit MainFrameClosing(VeldaneXFrame& frame);
    ~MainFrameClosing() override;

    // A close of the program was asked for and has not been refused.
    bool IsClosing() const { return m_bClosingVDx; }
    // From a menu (bFromOnCloseWnd false) the frame closes as its close button does; after an accepted Git merge
    // result (true) the sessions close and the main window stays. False when a session refused.
    bool TryToCloseApplication(bool bFromOnCloseWnd);
    // Queues a close of the main frame, which closes the program the way the window's close button does.
    void VDxPostCloseEvent();
    // Closes every session, asking about unsaved work; the empty frame shows when all went.
    bool CloseAllSessionsForLoad();
    // The frame as it shows with no session: the output, the status bar cleared and the start page.
    void ShowEmptyFrame();
    // The frame's close event (bound as the frame's window is made): every prompt, the sessions to reopen stored,
    // then the waits for busy sessions and Git scans, and last the layout and settings stored.
    void OnCloseWindow(wxCloseEvent& event);

    // A closed session whose worker still runs: its window goes once the worker has stopped.
    void ReleaseWhenWorkerStops(vdOpenSession* session, wxWindow* window);
    // A session git started (as its merge or diff tool) was open in this run: the exit records no sessions.
    void SetOutsideToolRun() { m_bOutsideToolRun = true; }
    // The close waits for the Git panes' scans to stop.
    bool GitClosingStarted() const { return m_bGitClosingStarted; }
    // The Git panes' scans have stopped: the close is asked for again.
    void FinishGitClosing();
    // Nothing is waited for any more (the frame goes).
    void StopWaits();

private:
    void OnExit(wxCommandEvent& event);
    void OnCloseOnGitAccept(wxCommandEvent& event);
    // The sessions' part of the application close: every prompt first, then the sessions to reopen are
    // recorded and the sessions close. False when one refused or work still runs (bBusy).
    bool CloseSessionsForExit(bool& bBusy, bool bRecordForReopen);
    void StoreLastSessions(const std::vector<vdOpenSession*>& sessions,
                           const std::map<vdOpenSession*, wxString>& recorded);
    void ResumeAfterCancelledClose();
    void StoreLayoutAndSettings();
    bool AnySessionBusy() const;
    void OnCloseWaitTick();

    bool delayedClose_ = false;
    bool exitNow_ = false;
    bool m_bCloseByButton = false;
    bool m_bWinCloseClicked = false;
    bool m_bClosingVDx = false;
    bool m_bCompleteExit = false;
    bool m_bGitClosingStarted = false;
    bool m_bOutsideToolRun = false;
    class CloseWaits;
    std::unique_ptr<CloseWaits> m_closeWaits;

    wxDECLARE_EVENT_TABLE();
};
