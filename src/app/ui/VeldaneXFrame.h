// The main frame: the notebook of compare sessions and the components that make up the rest of the window.
#pragma once

#include <atomic>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <unordered_set>
#include <vector>

#include <wx/aui/aui.h>
#include <wx/aui/tabmdi.h>
#include <wx/cmndata.h>
#include <wx/timer.h>

#include "app/SessionOpener.h"
#include "app/ui/ToolbarManager.h"
#include "commands/CommandObject.h"
#include "commands/ShortcutKeys.h"
#include "commands/ui/LateMenuItems.h"
#include "commands/ui/ModeMenus.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/display/RectVdx.h"
#include "foundation/text/StringList.h"
#include "foundation/ui/DefaultLookCache.h"
#include "foundation/services/MessageParams.h"
#include "foundation/ui/ResImgLists.h"
#include "panes/ui/FilePreviewHost.h"
#include "panes/ui/LegendHost.h"
#include "session/SavedSessionsHost.h"
#include "widgets/ui/VdxAuiManager.h"

class wxGauge;
struct CommandsFileLoad;
class wxStaticBitmap;
class wxStatusBar;
class vdOpenSession;
class vdMDIChildFrame;
class vdSessionSetup;
class vdxComboBox;
class vdxFindDlg;
namespace vd {
struct CommandStateInputs;
}
class wxMenu;
class wxTreeEvent;
class wxListEvent;
struct directory_result_file_data;
struct stKORTASendMessageParams;
class MainFrameSessionHost;
class MainFramePrint;
class MainFrameStatusBar;
class MainFrameSessionNotebook;
class MainFrameMenus;
class MainFrameViewCommands;
class MainFrameEditCommands;
class MainFrameFolderCommands;
class MainFrameGitPanes;
class MainFrameRemote;
class MainFrameNetManager;
class MainFrameToolCommands;
class MainFrameSessionCommands;
class MainFrameWorkerRequests;
class MainFrameSettings;
class MainFrameStartPage;
class MainFrameFileLoads;
class MainFrameDockedPanes;
class MainFrameClosing;
class CCmdLineProcessor;
class CFileExtensions;
struct _STATUSINFO_;

// One open session as handed to the saved-sessions tree.
struct stSessionProp_Instances;

// What a new session tab is made from: its mode and title, or the stored form of a session reopened.
struct stNewSessionRequest {
    int iMode = VD_MODE_TEXT;
    wxString sTitle;
    unsigned uiGitCreationFlags = 0;
    int iStatusIcon = -1;
    int iSpecialTitleId = -1;
    wxString sSessionString; // not empty: the session is rebuilt from its stored form
    bool bOnStartup = false;
};

class VeldaneXFrame : public vdDefaultLookCache<wxAuiMDIParentFrame>,
                      public SessionOpener,
                      public vdSavedSessionsHost,
                      public LegendHost,
                      public FilePreviewHost {
    // The components are parts of the frame: they work on its state as its own members did.
    friend class MainFramePrint;
    friend class MainFrameStatusBar;
    friend class MainFrameSessionNotebook;
    friend class MainFrameMenus;
    friend class MainFrameViewCommands;
    friend class MainFrameEditCommands;
    friend class MainFrameFolderCommands;
    friend class MainFrameGitPanes;
    friend class MainFrameRemote;
    friend class MainFrameToolCommands;
    friend class MainFrameSessionCommands;
    friend class MainFrameSettings;
    friend class MainFrameStartPage;
    friend class MainFrameFileLoads;
    friend class MainFrameDockedPanes;
    friend class MainFrameClosing;

public:
    // Builds the window of a new session as a page of the frame's notebook; null when none could be made.
    using SessionMaker = std::function<wxAuiMDIChildFrame*(VeldaneXFrame*, const stNewSessionRequest&)>;

    // The one main frame; the first call creates it (title "Veldane", window id 6000).
    static VeldaneXFrame* GetInstance();
    // The frame if it exists, without creating it.
    static VeldaneXFrame* Existing();
    // Who builds session windows; set before the frame reopens the last sessions.
    static void SetSessionMaker(SessionMaker maker);

    ~VeldaneXFrame() override;

    // ---- the frame's components, each answering its own event rows
    MainFramePrint& Print() const { return *m_print; }
    MainFrameStatusBar& StatusBar() const { return *m_statusBar; }
    MainFrameSessionNotebook& SessionNotebook() const { return *m_sessionNotebook; }
    MainFrameMenus& Menus() const { return *m_menus; }
    MainFrameViewCommands& ViewCommands() const { return *m_viewCommands; }
    MainFrameEditCommands& EditCommands() const { return *m_editCommands; }
    MainFrameFolderCommands& FolderCommands() const { return *m_folderCommands; }
    MainFrameGitPanes& GitPanes() const { return *m_gitPanes; }
    MainFrameRemote& Remote() const { return *m_remote; }
    MainFrameNetManager& NetManagerHost() const { return *m_netManager; }
    MainFrameToolCommands& ToolCommands() const { return *m_toolCommands; }
    MainFrameSessionCommands& SessionCommands() const { return *m_sessionCommands; }
    MainFrameWorkerRequests& WorkerRequests() const { return *m_workerRequests; }
    MainFrameSettings& Settings() const { return *m_settings; }
    MainFrameStartPage& StartPage() const { return *m_startPage; }
    MainFrameFileLoads& FileLoads() const { return *m_fileLoads; }
    MainFrameDockedPanes& DockedPanes() const { return *m_dockedPanes; }
    MainFrameClosing& Closing() const { return *m_closing; }

    // ---- sessions and notebook
    // A new empty session of the mode as the last tab; 0 when refused at the tab limit, else 1 (0 when it
    // could not be built). The new session goes to *ppSession when asked.
    int NewSessionMode(int iNewMode, int iSpeccialTitleId, unsigned uiGitCreationFlags, vdOpenSession** ppSession,
                       int iStatusIcon);
    vdOpenSession* GetActiveSession() const override;
    // The session shown at notebook position iPage, null for another kind of page or none.
    vdOpenSession* GetSessionAt(int iPage) const override;
    // Safe from any thread: the lookup is guarded against tabs opening and closing.
    vdOpenSession* GetSessionById(int iSessionId) const;
    int GetSessionsCount() const override;
    std::list<stSessionProp_Instances> GetAllOpenSessionsProp_Instance() override;
    // SessionOpener: the command line and other invocations open real sessions here.
    vdSessionSetup* NewSessionMode(int iMode) override;
    int OpenSessionCount() const override { return GetSessionsCount(); }
    // Opens the saved group of that name, or the saved session of that name, from the sessions tree; false
    // when nothing is saved under the name. Sessions stop at 10 open tabs, with the limit notice.
    bool LoadSessionsByName(const wxString& sName, bool* pOpenedOne) override;
    bool StartOpenSessions() override;
    // Opens one saved session from its stored form; false for an empty string or at 10 open tabs.
    bool LoadSavedSession(const wxString& sSessionString, wxString* psLoaded = nullptr,
                          bool bCompare = false) override;
    bool CloseAllSessionsForLoad() override;
    vdSessionSetup* KeepFirstSessionFor(int iMode) override;
    // The caret blinks from now on, column widths are no longer restored, and the target's first path box takes
    // the focus (MainFrameStartupSession.cpp).
    void StartupSessionDone(vdSessionSetup* target) override;
    void StartHandedOverCompare(vdSessionSetup* target) override;
    void StartHandedOverTopCompare() override;

    // ---- status bar
    int StatusIconIndex() const { return m_nPrevStatusIndex; }
    // The status-bar gauge (range 100), created the first time one is shown; null before.
    wxGauge* wndProgressCtrl_ = nullptr;

    // The context menu of a session tab; the caller owns it.
    wxMenu* CreateTabMenu() const;
    // The session of the tab a menu was asked on goes on top.
    void SelectTabForMenu(int iTab);

    // ---- requests from worker threads (the requests themselves: WorkerRequests())
    // Asks on the main thread whether a file that mixes line terminators is to be normalised, unless the kept
    // answer says not to ask; 5103 (Yes) or another answer, with the terminator kind (0 CR LF, 1 CR, 2 LF) in
    // iSelection. Safe from any thread; workers ask one at a time.
    int ShowInconsistentLineEndingsDialog(const wxString& sFilePath, int& iSelection, int iCRLF, int iCR, int iLF);

    // ---- closing (the close itself: Closing())
    // No frame, or a close of the program was asked for and has not been refused.
    static bool IsVDxClosed();

    // ---- panes
    vdxAuiManager* GetAuiManager() const { return m_auiManager; }
    // FilePreviewHost: the docked panes' own (DockedPanes()).
    void SetFilePreviewAutoHide(bool bChecked) override;
    void HideFilePreviewPane() override;
    void SetFilePreviewMinWidth(int iMinWidth) override;

    // Every open sync session but the one named takes the program's rule sets (MainFrameSyncRules.cpp).
    void UpdateSessionsWithGlobalRules(int iSessionIDToIgnore);

    // The session frame of the notebook's selected page; null without one.
    vdMDIChildFrame* GetActiveSessionFrame() const;
    // Every open session with its record, the last tab first.
    void ForEachSessionFromLast(const std::function<void(vdMDIChildFrame&)>& visit) const;
    // The catch-all update handler: the command-state rules over the active session.
    void OnUpdateDefaultCommand(wxUpdateUIEvent& event);
    void FillCommandStateInputs(vd::CommandStateInputs& in) const;

    // The program-wide extension list, which tells what dropped files compare as; without one their bytes do.
    void SetFileExtensions(CFileExtensions* pExtensions) { m_pExtensions = pExtensions; }

    // ---- the menu items held back while a result is pending
    bool MenuItemsMade() const { return m_lateMenuItems.Made(); }
    // A session compares or waits to show its result.
    bool AnyResultPending() const;
    // A result still pending this long after the first paint no longer holds the items back.
    void HoldMenuItemsBackAtMost(std::chrono::milliseconds limit) { m_lateMenuItems.SetHoldBackLimit(limit); }
    const CommandObjectMap& MenuCommandObjects() const { return m_mapMenuCommandObject; }
    // The toolbar manager: the docked toolbars from the user's toolbar file; null before the frame made it.
    CToolbarManager* GetToolbarManager() const { return m_toolbarManager.get(); }

    // ---- folder show filters and the legend pane (MainFrameLegend.cpp) ----
    LegendSessionState GetLegendSessionState() const override;
    // The active folder session's hide filter, else the program-wide default.
    int GetHideFilter() const override;
    // Toggles hide bits (cleared when all are set, else all set) in the active folder session and the
    // program-wide default, or in the default alone without a session; nothing for another kind of session or
    // while the session is busy. With bUpdateFolderLegend the legend's folder page follows at once.
    void ChangeFMSFiltering(int iFilterIdToChange, bool bRenumberTreeItems, bool bUpdateFolderLegend);
    void ToggleFolderShowItemState(int iFilterId) override { ChangeFMSFiltering(iFilterId, true, false); }
    wxEvtHandler* GetCommandTarget() override { return GetEventHandler(); }

    // True while the frame is the active window, as its last activation event said.
    bool IsActiveForCommands() const { return m_bActiveForCommands; }
    // Size changes of the frame (bAppWndResize) or of its session area (MainFrameWindowEvents.cpp): the start page
    // follows, and the session on top lays its panes out again; with bTestMax a maximised pane is maximised anew.
    void OnSizeEvent(bool bAppWndResize, bool bTestMax);
    // The enabled state of the toggle between text and browser view of text pane iTestFrame (1..3); bChecked says
    // whether that pane shows its browser view.
    bool UpdateBrowserView(bool& bChecked, int iTestFrame);
    bool ToggleBrowserView(int iFrameNum);

    // Start-up has finished; the start page shows only from then on.
    void SetAppStarted() { m_bAppStarted = true; }

    bool m_bCmdCallOneInstance = false;
    wxTimer m_CursorTimer;
    wxArrayString m_openChildMDIFrameArray;

    // The size of the memory held in reserve from construction, so that a run out of memory still has room to
    // tell the user and close cleanly.
    static constexpr std::size_t kMainBallastSize = 0x500000;
    // The reserve block; released early when memory runs out, else with the frame.
    std::unique_ptr<char[]> m_pcMainBallastBuffer;

private:

    VeldaneXFrame(const wxString& title, int winid);
    void Init();
    void CreateMainStatusBar();
    // The bar's own size event: moves the compare icon to the bar's new width.
    void OnStatusBarSize(wxSizeEvent& event);
    // The program's picture as the window's icon, larger on scaled screens.
    void SetFrameIcon();
    void BindHandlers();
    void BindOutputAndTabMenus();
    void OnMenuCommand(wxCommandEvent& event);
    void OnNotebookTabRightUp(wxAuiNotebookEvent& event);
    void OnAbout(wxCommandEvent& event);
    void ReopenLastSessions();
    // The main window's placement at start and kept while it moves and resizes (MainFramePlacement.cpp).
    void PlaceWindow();
    void BindPlacementHandlers();
    void OnPlacementChanged(wxEvent& event);
    wxAuiMDIChildFrame* MakeSession(const stNewSessionRequest& request);
    // Hands the session on top to the application services (null for none or a closed one).
    void SyncActiveSession();

    // Files changed on disk: the active session checks its files when the frame comes to the front or its
    // tab is chosen (MainFrameFileChanges.cpp).
    void BindFileChangeHandlers();
    void OnActivate(wxActivateEvent& event);
    void OnChangeFileDetection(wxCommandEvent& event);
    void OnFrameSize(wxSizeEvent& event);
    // Help and the sibling products' notices (MainFrameRoutedCommands.cpp).
    void BindRoutedSessionCommands();
    // Window events of the frame (MainFrameWindowEvents.cpp).
    void BindWindowEvents();
    void OnSizeClientWindow(wxSizeEvent& event);
    void RelayoutActiveSession();
    void OnToggleBrowserView(wxCommandEvent& event);
    void OnUpdateBrowserView(wxUpdateUIEvent& event);

    static VeldaneXFrame* pInstance;

    // The commands as the menus and the toolbars both show them: the table with the commands file read over it.
    CommandObjectMap m_mapMenuCommandObject;
    LateMenuItems m_lateMenuItems;
    std::unique_ptr<CToolbarManager> m_toolbarManager;

    vdxAuiManager* m_auiManager = nullptr;
    wxTimer m_waitingToolbarsTimer;
    std::unique_ptr<MainFrameSessionHost> m_sessionHost;
    // Made once the frame's window exists, before the sessions that may reach servers; goes after them.
    std::unique_ptr<MainFrameNetManager> m_netManager;
    std::unique_ptr<MainFramePrint> m_print;
    std::unique_ptr<MainFrameStatusBar> m_statusBar;
    std::unique_ptr<MainFrameSessionNotebook> m_sessionNotebook;
    std::unique_ptr<MainFrameMenus> m_menus;
    std::unique_ptr<MainFrameViewCommands> m_viewCommands;
    std::unique_ptr<MainFrameEditCommands> m_editCommands;
    std::unique_ptr<MainFrameFolderCommands> m_folderCommands;
    std::unique_ptr<MainFrameGitPanes> m_gitPanes;
    std::unique_ptr<MainFrameRemote> m_remote;
    std::unique_ptr<MainFrameToolCommands> m_toolCommands;
    std::unique_ptr<MainFrameSessionCommands> m_sessionCommands;
    std::unique_ptr<MainFrameWorkerRequests> m_workerRequests;
    std::unique_ptr<MainFrameSettings> m_settings;
    std::unique_ptr<MainFrameStartPage> m_startPage;
    std::unique_ptr<MainFrameFileLoads> m_fileLoads;
    std::unique_ptr<MainFrameDockedPanes> m_dockedPanes;
    std::unique_ptr<MainFrameClosing> m_closing;
    // The components in the order they are offered each event, ahead of the frame's own rows; emptied when
    // the frame goes.
    std::vector<wxEvtHandler*> m_components;
    void MakeComponents();
    // The first row of the frame's table for each kind of event the components answer: run-time bindings
    // still come first, and what no component takes goes on to the frame's own rows.
    void OfferToComponents(wxEvent& event);

    // Status bar.
    wxStatusBar* m_pStatusBar = nullptr;
    wxStaticBitmap* m_statbmp = nullptr;
    int m_nPrevStatusIndex = -1;
    RECT_VDX m_rctPreviousPaneRect{};
    const vdOpenSession* m_pPreviousSessionOnRect = nullptr;
    int m_prevPaneWidth1 = 0;

    // Sessions.
    bool m_bAppStartsFirstTime = true;
    // Guards the page list against a lookup by id from a worker while tabs open and close.
    mutable std::recursive_mutex m_pagesLock;

    bool m_bAppStarted = false;
    CFileExtensions* m_pExtensions = nullptr;

    // The kept answer of the line-endings question: bit 0 ask, bit 1 Yes, the kind from bit 2.
    std::atomic<int> m_iAlwaysShowInconsistentLEDialog{1};
    // Workers ask the line-endings question one at a time, each after the answer before it was kept.
    std::mutex m_lineEndingsQuestionLock;
    bool m_bActiveForCommands = false;
    // A re-layout of the session on top is queued for the end of a burst of size events.
    bool m_bSessionRelayoutQueued = false;
    bool m_bRelayoutTestsMax = false;
    bool m_bRelayoutChecksStartPage = false;
    // What the session on top was last laid out for: a size event that changes none of it (the window system
    // confirms the same size once more) lays nothing out again.
    struct SessionLayout {
        const void* session = nullptr;
        wxSize size;
        bool testsMax = false;
        int mode = 0;
        int maximised = 0;
        bool vertical = false;
        bool operator==(const SessionLayout&) const = default;
    };
    SessionLayout m_lastSessionLayout;
    // The sessions that have been on top for a re-layout at least once (a closed one's address may come back:
    // the new session at it is then laid out as before).
    std::unordered_set<const void*> m_sessionsMet;

    // The frame's command rows (MainFrameEventTable.cpp); the two catch-all update and menu rows stand last.
public:
    // Commands are handled by the frame's own rows and are not first offered to the active session page, as
    // the toolkit's MDI parent would: every handler finds the session it acts on itself.
    bool ProcessEvent(wxEvent& event) override;
    wxDECLARE_EVENT_TABLE();
};
