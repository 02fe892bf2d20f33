// The main frame's host of the session notebook: new and defined sessions, the tab on top, renamed, saved and
// closed, the tabs' menus, pictures, double clicks and place, and each session's close.
#pragma once

#include <list>
#include <memory>
#include <vector>

#include <wx/string.h>

#include "app/ui/MainFrameComponent.h"

struct stNewSessionRequest;
class vdOpenSession;
class wxAuiMDIChildFrame;
class wxAuiNotebookEvent;
class wxMouseEvent;
class wxUpdateUIEvent;
class wxWindow;

class MainFrameSessionNotebook : public MainFrameComponent {
public:
    using MainFrameComponent::MainFrameComponent;

    // The session window the program uses: a notebook page holding a session frame.
    static wxAuiMDIChildFrame* MakeSessionPage(VeldaneXFrame* frame, const stNewSessionRequest& request);
    wxAuiMDIChildFrame* GetSessionWindow(const vdOpenSession* session) const;
    void GetOpenSessionList(std::list<vdOpenSession*>& sessionListOut) const;
    std::list<wxString> GetAllOpenSessionsSettings() const;
    // Opens a new session of the mode as the start page's links and the menus do; nothing from 10 open tabs.
    void SendOpenSessionEvent(int nMode, int iSpecialCompareMode);
    // The new-session command a mode is opened with, carrying what its handler reads.
    static wxCommandEvent OpenSessionCommand(int nMode, int iSpecialCompareMode);
    // A new- or define-session command that reached the application object: run by the frame's own handler; an id
    // that is neither opens a new text session.
    void RunSessionCommand(wxCommandEvent& event);
    // Whether the id is one of the new- or define-session commands.
    static bool IsSessionCommand(int id);
    // The delayed start of the open Git sessions: their text panes take their Git state.
    void DelayedInitialization();
    void CloseSessionByNum(int iNum, int* pnResult, bool bActivateSession);
    // Closes the session of the tab at iNum after its save prompts.
    void CloseSessionAt(int iNum);
    void CompleteSessionClosing(vdOpenSession* pSessionToClose);
    void OnNextSessionTab(wxCommandEvent& event);
    void OnPreviousSessionTab(wxCommandEvent& event);
    // The picture of the mode's command on the page's tab.
    // The mode's picture on the page's tab; with a Git overlay (0 or more) that drawn over it.
    void SetSessionTabImage(const wxWindow* page, int iMode, int iGitOverlay = -1);
    // The session notebook's style with its tabs at the top or at the bottom.
    static long SessionNotebookStyle(bool bTabsOnTop);
    // The session tabs go to the bottom when the settings say so.
    void PlaceSessionTabs();
    // A new session tab as asked, with its picture; 0 when refused at the tab limit or not built.
    int OpenSessionTab(const stNewSessionRequest& request, vdOpenSession** ppSession);
    int PageIndexOf(const wxWindow* page) const;
    // Commands and events.
    void OnNewSessionCommand(wxCommandEvent& event);
    // Defines a new saved session of the command's kind in the properties dialog.
    void OnDefineSessionCommand(wxCommandEvent& event);
    // The properties dialog on the active session.
    void OnSessionProperties(wxCommandEvent& event);
    void OnUpdateAlwaysEnabled(wxUpdateUIEvent& event);
    void OnNotebookPageChanged(wxAuiNotebookEvent& event);
    void OnNotebookPageClose(wxAuiNotebookEvent& event);
    // A double click on a session's tab closes the session on top (MainFrameTabDoubleClick.cpp); beside the
    // tabs (no selection) it does nothing.
    void BindTabDoubleClick();
    void WatchTabControls();
    void OnTabControlDoubleClick(wxMouseEvent& event);
    void OnNotebookBackgroundDblClick(wxAuiNotebookEvent& event);
    void OnRenameSession(wxCommandEvent& event);
    void OnSaveActiveSession(wxCommandEvent& event);
    void OnGroupAndSaveAll(wxCommandEvent& event);
    void OnCloseActiveSession(wxCommandEvent& event);
    void OnCloseAllSessions(wxCommandEvent& event);
    void OnCloseAllExceptThis(wxCommandEvent& event);
    void OnCloseSession(wxCommandEvent& event);
    // Closing one session: its save prompt (text, Git or table), history, files; false when the user refused.
    // Every close asks: no close path drops unsaved work unasked.
    bool CloseOneSession(vdOpenSession* session);
    // Frees the session and its window, once its worker (if one runs) has stopped.
    void ReleaseSession(vdOpenSession* session);
    // A session an outside program started this run for ends the run when it closes, with the status it leaves;
    // called while the session still holds its record.
    void EndOutsideToolRun(vdOpenSession* session);
    // Closes the sessions from the last tab to the first (keeping the active one when asked); false at the
    // first that refused.
    bool CloseSessionsFromLast(bool bKeepActive);

private:
    wxDECLARE_EVENT_TABLE();
};
