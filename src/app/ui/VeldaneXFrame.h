// The main frame: the notebook of compare sessions, the docked panes, the start page and the status bar.
#pragma once

#include <atomic>
#include <functional>
#include <future>
#include <list>
#include <map>
#include <memory>
#include <mutex>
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
class Configuration;
class dlgFileExtensions;
class vdSessionSetup;
class vdxComboBox;
class vdxFindDlg;
class vdxOutputPane;
namespace vd {
struct CommandStateInputs;
}
class wxMenu;
class wxHtmlHelpController;
class wxTreeEvent;
class wxListEvent;
struct OUTWINSTRUCT;
struct directory_result_file_data;
struct stKORTASendMessageParams;
struct stTMSIgnoreOptions;
class MainFrameSessionHost;
class MainFramePrint;
class MainFrameGitPanes;
class MainFrameRemote;
class MainFrameToolCommands;
class vdPlacesPanel;
class vdxSessionTreeCtrl;
class FilePreviewNB;
class LegendAndFiltersNB;
class vdDeferredPane;
class CVD_GitPane;
class CVD_WS_GitConflictsPane;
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

class hvManageThemesFrameVDX;

class VeldaneXFrame : public vdDefaultLookCache<wxAuiMDIParentFrame>,
                      public SessionOpener,
                      public vdSavedSessionsHost,
                      public LegendHost,
                      public FilePreviewHost {
    // The components are parts of the frame: they work on its state as its own members did.
    friend class MainFramePrint;
    friend class MainFrameGitPanes;
    friend class MainFrameRemote;
    friend class MainFrameToolCommands;

public:
    // Builds the window of a new session as a page of the frame's notebook; null when none could be made.
    using SessionMaker = std::function<wxAuiMDIChildFrame*(VeldaneXFrame*, const stNewSessionRequest&)>;

    // The one main frame; the first call creates it (title "Veldane", window id 6000).
    static VeldaneXFrame* GetInstance();
    // The frame if it exists, without creating it.
    static VeldaneXFrame* Existing();
    // Who builds session windows; set before the frame reopens the last sessions.
    static void SetSessionMaker(SessionMaker maker);
    // The session window the program uses: a notebook page holding a session frame.
    static wxAuiMDIChildFrame* MakeSessionPage(VeldaneXFrame* frame, const stNewSessionRequest& request);

    ~VeldaneXFrame() override;

    // ---- the frame's components, each answering its own event rows
    MainFramePrint& Print() const { return *m_print; }
    MainFrameGitPanes& GitPanes() const { return *m_gitPanes; }
    MainFrameRemote& Remote() const { return *m_remote; }
    MainFrameToolCommands& ToolCommands() const { return *m_toolCommands; }

    // ---- sessions and notebook
    // A new empty session of the mode as the last tab; 0 when refused at the tab limit, else 1 (0 when it
    // could not be built). The new session goes to *ppSession when asked.
    int NewSessionMode(int iNewMode, int iSpeccialTitleId, unsigned uiGitCreationFlags, vdOpenSession** ppSession,
                       int iStatusIcon);
    vdOpenSession* GetActiveSession() const override;
    // The session shown at notebook position iPage, null for another kind of page or none.
    vdOpenSession* GetSessionAt(int iPage) const override;
    wxAuiMDIChildFrame* GetSessionWindow(const vdOpenSession* session) const;
    // Safe from any thread: the lookup is guarded against tabs opening and closing.
    vdOpenSession* GetSessionById(int iSessionId) const;
    int GetSessionsCount() const override;
    void GetOpenSessionList(std::list<vdOpenSession*>& sessionListOut) const;
    std::list<stSessionProp_Instances> GetAllOpenSessionsProp_Instance() override;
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
    // SessionOpener: the command line and other invocations open real sessions here.
    vdSessionSetup* NewSessionMode(int iMode) override;
    int OpenSessionCount() const override { return GetSessionsCount(); }
    // Opens the saved group of that name, or the saved session of that name, from the sessions tree; false
    // when nothing is saved under the name. Sessions stop at 10 open tabs, with the limit notice.
    bool LoadSessionsByName(const wxString& sName) override;
    bool StartOpenSessions() override;
    // Opens one saved session from its stored form; false for an empty string or at 10 open tabs.
    bool LoadSavedSession(const wxString& sSessionString, wxString* psLoaded = nullptr) override;
    bool CloseAllSessionsForLoad() override;
    vdSessionSetup* KeepFirstSessionFor(int iMode) override;
    // The caret blinks from now on, column widths are no longer restored, and the target's first path box takes
    // the focus (MainFrameStartupSession.cpp).
    void StartupSessionDone(vdSessionSetup* target) override;

    // ---- start page
    void ShowNewSessionOption(bool bVal, bool bOnSize);
    void CheckNewSessionOption();
    bool IsNewSessionOptionShown() const { return m_bShowNewSessionOption; }
    // Whether a navigation of the start page to this address may go on; a known link opens its session.
    bool OnStartPageNavigation(const wxString& sUrl);

    // ---- status bar
    void UpdateStatusBar(int bForceToUpdate, bool bOnClosing);
    void SetStatusWidthOnMode(int iMode, bool bProgress);
    void ClearStatusBar();
    // Sets one field of the status bar (nothing for a field it does not have); with bUpdate also redraws it.
    void SetPaneText(int nStatusBarField, const wxString& text, int bUpdate);
    void MoveStatusBarIcon();
    int StatusIconIndex() const { return m_nPrevStatusIndex; }
    void OnWriteToStatusBar(wxCommandEvent& event);
    void OnDMSSFProgressUpdate(wxCommandEvent& event);
    void HideProgressGauge();
    // The status-bar gauge (range 100), created the first time one is shown; null before.
    wxGauge* wndProgressCtrl_ = nullptr;

    // ---- output pane
    vdxOutputPane* GetOutputPane() const { return m_pOutputPane; }
    void ClearOutputWindow(bool bAll);
    // Writes the text to the output list (MainFrameOutputMenus.cpp): the pane is shown first when the setting
    // says always, and the list then shows its newest row, or its first while "Scroll Output" is off.
    void WriteToOutput(const wxString& text, OUTWINSTRUCT* outwinstruct, bool bJustAddString);
    // A text posted for the output list (UseOutputWnd): Git command output (8) and Git results (10) are
    // written, other kinds dropped; the posted copy is freed in every case.
    void OnSetOutputData(wxCommandEvent& event);
    // Puts every row of the output list on the clipboard.
    bool OnOutputWinCopy();
    // The context menus of the output lists and of a session tab; the caller owns them.
    wxMenu* CreateOutputMenu() const;
    wxMenu* CreateTabMenu() const;
    // The session of the tab a menu was asked on goes on top.
    void SelectTabForMenu(int iTab);

    // ---- requests from worker threads
    // Runs the numbered request on the main thread and waits for it; the low 32 bits of its iRet, 0 for an
    // unknown number or no record.
    int VDX_SendMessage(unsigned long long iMessageID, stSendMessageParams* pMessageData);
    // Shows the product message box from any thread and returns its answer.
    static int StartVDxMessageBoxExThread(const wchar_t* ptszMessageText, unsigned uiMessageID,
                                          unsigned* puiSavedValue, unsigned uiMessageType, unsigned uiIconType,
                                          const wchar_t* ptcszPartToReplace, const wchar_t* ptszValueToInsert,
                                          int bAbortBtn, const wchar_t* uiAuxCheckStringId, bool bDoNowShowAgain);
    // Body of the threaded message box worker: hands a ready record to the main thread and waits.
    static int VDxMessageBoxExThreadNew(void* pThreadParams);
    static void OnMessageBoxThreadWrapper(stSendMessageParams* pMSGData);
    // Asks on the main thread whether a file that mixes line terminators is to be normalised, unless the kept
    // answer says not to ask; 5103 (Yes) or another answer, with the terminator kind (0 CR LF, 1 CR, 2 LF) in
    // iSelection. Safe from any thread; workers ask one at a time.
    int ShowInconsistentLineEndingsDialog(const wxString& sFilePath, int& iSelection, int iCRLF, int iCR, int iLF);
    // The notices that the sibling file finder or secure-delete product is not installed.
    void ShowIPM_PF();
    void ShowIPM_MG();

    // ---- closing
    bool TryToCloseApplication(bool bFromOnCloseWnd);
    bool OnClose(bool bFromOnCloseWnd) { return TryToCloseApplication(bFromOnCloseWnd); }
    void CloseSessionByNum(int iNum, int* pnResult, bool bActivateSession);
    void CompleteSessionClosing(vdOpenSession* pSessionToClose);
    static bool IsVDxClosed();
    // Queues a close of the main frame, which closes the program the way the window's close button does.
    void VDxPostCloseEvent();

    // ---- panes
    vdxAuiManager* GetAuiManager() const { return m_auiManager; }
    // The places and saved sessions notebook and its pages, made on the first call when not yet shown.
    wxAuiNotebook* GetWorkspaceNotebook() const;
    vdxSessionTreeCtrl* GetSessionTree() const;
    // Whether the places and saved sessions notebook has been made (it is when first shown or asked for).
    bool HasWorkspaceNotebook() const { return m_noteBook != nullptr; }
    wxWindow* GetStartPage() const { return m_pNewSessionOptionBrowser; }
    const wxString& GetStartPageAddress() const { return m_sNewSessionOptionPage; }
    // Whether the named docked pane is on screen: it has a window and is not hidden.
    bool IsVDDockWndVisible(const wxString& wsPaneName) const;
    // Shows (bChecked, docked again when it was auto-hidden) or hides the named docked pane; with
    // bAutoHideProlonged an auto-hidden pane slides out for 2500 ms and a docked one is flipped between shown and
    // hidden. The output pane's state is kept as the "always display" setting. False only for an empty name.
    bool EditMainOnBarCheck(const wxString& wsPaneName, bool bAutoHideProlonged, bool bChecked);
    // Slides an auto-hidden pane out of its side bar and keeps it out for iMilliSec, wherever the mouse is.
    void ShowAutoHideProlonged(const wxString& sPaneName, int iMilliSec);
    // Shows a file's text in the preview pane (null clears it). An auto-hidden pane, or any pane when bForceShow
    // is set, is brought out first when the auto-show setting is on; otherwise the text changes only while the
    // pane is on screen with a width.
    void SetPreviewText(const wchar_t* pwsFilePath, bool bForceShow);
    // The auto-show setting of the preview pane, kept in the configuration too.
    void SetFilePreviewAutoHide(bool bChecked) override;
    void HideFilePreviewPane() override;
    void SetFilePreviewMinWidth(int iMinWidth) override;
    bool GetFilePreviewAutoHide() const { return m_bAutoShowPreview; }
    // The preview pane's notebook, made on the first call when not yet shown.
    FilePreviewNB* GetFilePreviewPane() const;
    // Whether the preview's notebook has been made (it is when first shown or asked for).
    bool HasFilePreviewPane() const { return m_pFilePreviewFrameNB != nullptr; }

    // ---- the new-session and mode popups of the toolbars (MainFrameNewSessionPopups.cpp) ----
    enum class SessionPopup { kNewSession, kTextModes, kBinaryModes, kFolderModes };
    // The popup's items: each a normal item with its mode's picture, issuing its command when picked; the
    // caller owns it.
    static wxMenu* MakeSessionPopup(SessionPopup which);
    // Shows the popup at the pointer until it closes.
    void ShowSessionPopup(SessionPopup which);
    // The new-session, text-modes and binary-modes tools: their popup at the pointer.
    void OnSessionPopupTool(wxCommandEvent& event);
    // The folder-sync tool: a folder session turns into a synchronisation and back, any other session (but Git)
    // opens a new synchronisation session.
    void OnNewFolderSyncSessionPopUp(wxCommandEvent& event);
    // ---- the right-click menu of the compare views (MainFrameContextMenu.cpp) ----
    // The menu of the session on top (btFromTo: the caller's direction and bookmark bits, pItem the folder row
    // under the pointer), or the new-session menu with no session or when only that is asked for (then as one
    // submenu); null when the session takes no commands now.
    std::unique_ptr<wxMenu> MakeContextMenu(int bExtended, unsigned char btFromTo, const directory_result_file_data* pItem,
                                            bool bShowNewSessionsMenuOnly);
    // Pops the menu up at the screen point until it closes.
    void ShowContextMenu(const wxPoint& point, int bExtended, unsigned char btFromTo, unsigned char btFlags,
                         int bConverted, directory_result_file_data* pItem, bool bShowNewSessionsMenuOnly);
    void OnRightClick(wxMouseEvent& event);
    // The session's menu for a right click on a table grid's cell: the bookmark item follows the active row of
    // the grid's side (it has a bookmark, or may get one). Null for another window or without a table session.
    std::unique_ptr<wxMenu> MakeTableCellMenu(const wxWindow* grid);
    void OnTableCellMenu(wxContextMenuEvent& event);
    void OnNBRMouseUp(wxMouseEvent& event);
    void BindTabStripRightClick();
    void BindContextMenus();
    // ---- the folder result trees' row and column menus (MainFrameFolderMenus.cpp) ----
    // The session menu for a tree's right click, with the row's sides; handled is false when the tree is none of
    // the active folder session's (or a pane waits for a file to load), and the menu null when its side has no
    // folder.
    std::unique_ptr<wxMenu> MakeFolderRowMenu(const wxTreeEvent& event, bool& handled);
    void OnFolderTreeItemMenu(wxTreeEvent& event);
    void OnFolderColumnRightClick(wxListEvent& event);
    // The column chooser of pane nFrameId of the folder session on top (btLocked 1: the clicked column is
    // locked); null without a session.
    std::unique_ptr<wxMenu> MakeTreeColumnMenu(int nFrameId, unsigned int btLocked);
    void ShowTreeColumnShowHideContextMenu(int nFrameId, unsigned int btLocked);
    // A column chooser item: shows or hides its column, locks the header menu's column, or sorts by a pair's
    // status; false for another id or without a folder session.
    // Locks or frees the width of the column whose header menu the pane opened last.
    void LockFolderColumn(int pane);
    // ---- the drop-down menus of toolbar buttons (MainFrameToolbarPopups.cpp) ----
    // The differences (or matches) filters of a table session; null for another session or one busy comparing.
    std::unique_ptr<wxMenu> MakeTBFilterMenu(bool matching);
    // The three places of a table session's row or column merge in one direction; null as above.
    std::unique_ptr<wxMenu> MakeRCMergeMenu(bool row, bool leftToRight);
    // The browser-view toggles of a text session's panes; null for another session or with no name set.
    std::unique_ptr<wxMenu> MakeBrowserViewMenu();
    void PopUpToolbarMenu(std::unique_ptr<wxMenu> menu);
    // The differences or matches button: a table session's filter menu, else the filter at once.
    void OnShowFilterTB(bool matching);
    void OnShowDiffTB(wxCommandEvent& event);
    void OnShowMatchTB(wxCommandEvent& event);
    void OnTBRowMergeLeftToRight(wxCommandEvent& event);
    void OnTBRowMergeRightToLeft(wxCommandEvent& event);
    void OnTBColumnMergeLeftToRight(wxCommandEvent& event);
    void OnTBColumnMergeRightToLeft(wxCommandEvent& event);
    void OnToggleBrowserViewTBar(wxCommandEvent& event);

    // ---- the menus that follow the session on top (MainFrameModeMenus.cpp) ----
    // The Merge menu for the session on top: out of the bar for binary and Git sessions, its pair items for the
    // pane pair worked in.
    void LoadMergeMenu();
    // Every open sync session but the one named takes the program's rule sets (MainFrameSyncRules.cpp).
    void UpdateSessionsWithGlobalRules(int iSessionIDToIgnore);
    // Every mode menu for the session on top, then the View menu and the accelerators.
    void VDxUpdateAppMenuBar();
    // The Mode menu marks the compare mode (1 to 9, 0 none), the legend turns to it, and the menus follow it.
    void UpdateCompareModePage(const int& index, bool bGitDiffMode);
    // UpdateCompareModePage with the mode of the session on top; nothing without one.
    void UpdateActiveSessionMenus();

    // ---- edit, navigation and merge commands routed to the active session (MainFrameEditCommands.cpp) ----
    // The session frame of the notebook's selected page; null without one.
    vdMDIChildFrame* GetActiveSessionFrame() const;
    // Whether a show-filter bit can be changed in the active session, and whether all its bits are set.
    bool GetFMSFilteringState(int iFilterBit, bool& bChecked) const;
    // No open session runs folder threads, whose results a changed ignore rule or show filter would cut across.
    bool CanChangeIgnore() const;
    // Stops the active session's compare; true when a compare other than a binary one was asked to stop.
    bool ForceToStopCompare(bool bClearBuffer);
    void OnStop(vdMDIChildFrame* pSession);
    void MergeLeftToRight();
    void MergeRightToLeft();
    void MergeLeftToRightBefore();
    void MergeLeftToRightAfter();
    void MergeRightToLeftBefore();
    void MergeRightToLeftAfter();
    void OnNextDifference(wxCommandEvent& event);
    void OnPreviousDifference(wxCommandEvent& event);
    void OnNextDifferenceCharacters(wxCommandEvent& event);
    void OnPreviousDifferenceCharacters(wxCommandEvent& event);
    void OnFirstToSecond(wxCommandEvent& event);
    void OnSecondToFirst(wxCommandEvent& event);
    void OnFirstToSecondBefore(wxCommandEvent& event);
    void OnFirstToSecondAfter(wxCommandEvent& event);
    void OnSecondFirstToBefore(wxCommandEvent& event);
    void OnSecondFirstToAfter(wxCommandEvent& event);
    void OnLineModeMerge(wxCommandEvent& event);
    // ---- three-way pairs, whole sides and the merge switches (MainFrameMergeCommands.cpp) ----
    void OnSecondToThird(wxCommandEvent& event);
    void OnThirdToSecond(wxCommandEvent& event);
    void OnFirstToThird(wxCommandEvent& event);
    void OnAcceptAllFirstToScond(wxCommandEvent& event);
    void OnAcceptAllFirstToThird(wxCommandEvent& event);
    void OnAcceptAllSecondToFirst(wxCommandEvent& event);
    void OnAcceptAllSecondToThird(wxCommandEvent& event);
    void OnAcceptAllThirdToFirst(wxCommandEvent& event);
    void OnAcceptAllThirdToSecond(wxCommandEvent& event);
    // The folder accept-all of a direction (0..5) after the archive check of its target pane.
    void AcceptAllFolders(int iDirection, int iTarget);
    void OnDeleteFileFolderSelected(wxCommandEvent& event);
    void OnSetFilter(wxCommandEvent& event);
    void OnThirdToFirst(wxCommandEvent& event);
    void OnAcceptAllFromLeftFrame(wxCommandEvent& event);
    void OnAcceptAllFromRightFrame(wxCommandEvent& event);
    void OnTakeAllFrom(wxCommandEvent& event);
    void OnPromptOnMerge(wxCommandEvent& event);
    void OnTableMerge(wxCommandEvent& event);
    void OnRefreshAfterMerge(wxCommandEvent& event);
    void OnShowMergeButtonsOnSplitter(wxCommandEvent& event);
    void OnUndo(wxCommandEvent& event);
    void OnUndoAllChanges(wxCommandEvent& event);
    void OnStopCompare(wxCommandEvent& event);
    void OnAll(wxCommandEvent& event);
    void OnDifferences(wxCommandEvent& event);
    void OnMatching(wxCommandEvent& event);
    // ---- layout, line numbers, offsets, maps, highlighting and row/column filters (MainFrameViewCommands.cpp) ----
    // ---- quick ignore switches and session tabs (MainFrameSessionCommands.cpp) ----
    void OnFileIgnoreBlankLines(wxCommandEvent& event);
    void OnFileIgnoreWhitespace(wxCommandEvent& event);
    void OnFileIgnoreCase(wxCommandEvent& event);
    void OnIgnoreLineTerminators(wxCommandEvent& event);
    void OnNextSessionTab(wxCommandEvent& event);
    void OnPreviousSessionTab(wxCommandEvent& event);
    // Asks for a file and writes the active text session's plain-text report into it; a failure is told.
    void OnSaveResult(wxCommandEvent& event);
    void OnSaveHTMLResult(wxCommandEvent& event);
    // The save dialog, then the active text session's plain-text or HTML report to the file chosen.
    void SaveActiveResult(bool bHtml, const wxString& title, const wxString& name, const wxString& types);
    void OnToggleWordWrap(wxCommandEvent& event);
    void OnVerticalLayout(wxCommandEvent& event);
    void OnHorizontalLayout(wxCommandEvent& event);
    void OnLineNumbers(wxCommandEvent& event);
    void OnDecimalOffset(wxCommandEvent& event);
    // The number base of offsets in binary views: 10 when the active binary session shows decimal offsets.
    int GetDecimalOffset() const;
    void OnRelationalLinesMode(wxCommandEvent& event);
    void OnScaledScrollable(wxCommandEvent& event);
    void OnCharHLM(wxCommandEvent& event);
    void OnWordHLM(wxCommandEvent& event);
    void OnLineHLM(wxCommandEvent& event);
    void OnCenterOnDifferences(wxCommandEvent& event);
    void OnSynchronize(wxCommandEvent& event);
    void OnSynchornizedHorizontalScroll(wxCommandEvent& event);
    void OnSynchornizedBottomScroll(wxCommandEvent& event);
    void OnUpdateSynchronizedHorizontalScroll(wxUpdateUIEvent& event);
    void OnUpdateSynchronizedBottomScroll(wxUpdateUIEvent& event);
    void OnShowDiffRow(wxCommandEvent& event);
    void OnShowDiffColumn(wxCommandEvent& event);
    void OnShowMatchRow(wxCommandEvent& event);
    void OnShowMatchColumn(wxCommandEvent& event);
    // The Differences and Matching filters of the active session; tables take iRowOrColumn (1 rows, 2 columns).
    void ShowDiff(int bCompare, int iRowOrColumn);
    void ShowMatch(int bCompare, int iRowOrColumn);
    // Checks the view-mode item of index 1 (All), 2 (Differences) or 3 (Matching) and unchecks the others.
    void UpdateViewModePage(const int& index);
    // The enabled and checked states of the commands above; any other id is passed on.
    // The catch-all update handler: the command-state rules over the active session.
    void OnUpdateDefaultCommand(wxUpdateUIEvent& event);
    void FillCommandStateInputs(vd::CommandStateInputs& in) const;

    // ---- find, go to, copy, bookmarks and Save As routed to the active session (MainFramePaneCommands.cpp) ----
    void OnPaneCommand(wxCommandEvent& event);
    void OnUpdatePaneCommand(wxUpdateUIEvent& event);
    // Cut, paste and select-all for the path box of the session on top that has the focus (none: passed on).
    void OnPathBoxCommand(wxCommandEvent& event);
    // That path box, or null.
    vdxComboBox* FocusedPathBox() const;
    void OnUpdatePathBoxCommand(wxUpdateUIEvent& event);
    // The text session on top when it takes Cut (or Paste, by id) in its active pane, else null.
    vdMDIChildFrame* ClipboardSession(int id) const;
    // Cut, copy, paste or delete (ID_EDIT_DELETE_LINE_SELECTED) in a table session on top: whether it can be
    // done, or (bRun) done; false outside table sessions.
    bool TableEditCommand(int id, bool bRun) const;
    void OnTableDeleteCommand(wxCommandEvent& event);

    // ---- the find dialog (MainFrameFind.cpp) ----
    // Opens the modeless find dialog for a text, Git or table session on top, unless one is open already.
    void OnEditFind(wxCommandEvent& event);
    void OnUpdateEditFind(wxUpdateUIEvent& event);
    // The dialog asked to be closed: it is destroyed and the Find command can open a new one.
    void OnFindClose(wxCommandEvent& event);
    // The session on top when it is one the find dialog searches, else null.
    vdMDIChildFrame* FindTargetSession() const;
    // The open find dialog, null when none.
    vdxFindDlg* m_pFindDlg = nullptr;

    // ---- column ranges of the session on top (MainFrameColumnRanges.cpp) ----
    // Asks for the ranges of the command's kind, or switches that kind off when it is the one in force.
    void OnColumnRanges(wxCommandEvent& event);

    // ---- dropped files and folders (MainFrameDrops.cpp) ----
    // A path dropped on pane iFrame (1..3) of the active session, for the compare mode the drop asks for: it
    // loads into that pane when the session has it. False when no session could take it (none, a mode that
    // loads nothing, or a Git version compare).
    bool LoadDroppedItem(int iFrame, int iMode, const wxString& sPath);
    // Drops on panes are refused while the active session compares Git versions.
    bool AcceptsDrops() const;
    // Up to three items dropped on the window outside the panes open a new session that compares them.
    bool OpenDroppedItems(const wxArrayString& names);
    // The program-wide extension list, which tells what dropped files compare as; without one their bytes do.
    void SetFileExtensions(CFileExtensions* pExtensions) { m_pExtensions = pExtensions; }

    // ---- a path picked in a browsing pane (MainFrameLoadFiles.cpp) ----
    // Loads the path into pane frameNum (1..3) of the session on top. iIsDir: 1 a folder, 0 a file, negative to
    // find out (an archive then goes to the session's loader either way), 2 or more to load without the check.
    // A folder for a file session or a file for a folder session is refused with a warning.
    void LoadFileToFrame(int frameNum, const wxString& path, const wxString& accountId, int iIsDir);
    // A new two-way (three-way) session on top with the path in its first pane: a folder compare for a folder,
    // a text compare for a file the extension list calls text, else a fast binary compare (which the three-way
    // form opens empty). Refused with a notice from 10 open sessions; the new session, or null.
    vdMDIChildFrame* LoadFileToNewSession(const wxString& path, bool isDir, const wxString& accountId);
    vdMDIChildFrame* LoadFileToNew3WaySession(const wxString& path, bool isDir, const wxString& accountId);
    // The picture of the mode's command on the page's tab.
    void SetSessionTabImage(const wxWindow* page, int iMode);

    // ---- settings, themes and fonts reaching the open sessions (MainFrameSettings.cpp) ----
    // The options' OK and Apply: with bIsModified, stores the settings (the menus made again with bMenuModified);
    // a display setting that changed since the last commit (line numbers, scroll map, whitespace, line
    // terminators, tab length) reaches every open session, and a changed differences indicator re-measures the
    // columns of every text session; then the frame lays itself out again.
    void ComittConfigurationChanges(bool bIsModified, bool bMenuModified);
    // The menu bar and accelerators from the user's files (MainFrameUserMenus.cpp): the command maps from the
    // table, commands.xml over them, then MenuConfig.xml; what was wrong with the files goes to the output pane.
    void InitToolbarAndMenuCommandTables();
    void LoadCommandsXML();
    // The first maps and load: the application's made beside the start when it has them.
    void LoadStartCommandTables();
    void TakeCommandsLoad(const wxString& path, CommandsFileLoad load);
    // The bar goes up with its menus' titles; their items are made when first needed (LateMenuItems): at the first
    // idle time after a paint that finds no session waiting for its result, or at once when asked for.
    int CreateMenuBar();
    void ResetMenuBar();
    // The menu bar with its items made: every reader and editor of the items takes the bar from here.
    wxMenuBar* MenuBarWithItems();
    bool MenuItemsMade() const { return m_lateMenuItems.Made(); }
    // A session compares or waits to show its result.
    bool AnyResultPending() const;
    // A result still pending this long after the first paint no longer holds the items back.
    void HoldMenuItemsBackAtMost(std::chrono::milliseconds limit) { m_lateMenuItems.SetHoldBackLimit(limit); }
    void VDxSetAccelTable(const std::list<AccelKey>& lstAccel);
    // Writes the notices gathered while the output pane did not exist yet.
    void WriteStartNotices();
    const CommandObjectMap& MenuCommandObjects() const { return m_mapMenuCommandObject; }
    // Every open session whose mode shares compareModeIn's font (binary, table, or text and Git) takes its font
    // again.
    void ApplyFontChangeToOpenSessions(int compareModeIn);
    // Themed controls paint again, the docking manager lays out, the legend and preview panes take the theme's
    // colours and font, the sessions take their fonts.
    void ApplyNewTheme();
    // The legend pane's swatches and the file preview's text follow the current theme.
    void UpdateLAFPreviewColorsAndFonts();
    // Every text and Git session lays its lines out again, showing or hiding its active-line lists as the
    // application's copy of the setting says; the argument is not looked at.
    void UpdateAdditionalFrames(bool bShow);
    // Every text session shows or hides its splitter merge buttons as the setting now says.
    void UpdateMergeButtons();
    // The state of the backup, Unicode-result, progress and active-line toggles: enabled for an open text
    // session (active lines: or Git session) whose result is ready (progress: and not busy), checked from the
    // application's copies. False for other ids.
    // ---- the View menu's themes and toolbars (MainFrameViewMenu.cpp) ----
    // The View menu follows the frame: "&Toolbars" lists the docked toolbars (disabled when there are none),
    // and "Themes" the library's themes. Nothing without the View menu or its "&Toolbars" item. Before the
    // menu items are made, done right after they are.
    void LoadViewMenu();
    void FillViewMenu();
    // Fills the menu with one check item per docked toolbar, 30790 on, checked while the toolbar shows.
    void AddToolbarMenu(wxMenu* menu);
    // The names of the docked toolbars, in docking order.
    std::vector<wxString> GetToolbarNames() const;
    // The "&Toolbars" submenu of the View menu; null when the bar, the menu or the item is missing.
    wxMenu* FindToolbarsMenu();
    // The toolbars' picture size class (the setting ToolbarMode): small or large pictures.
    static constexpr int kSmallToolbarMode = SMALL_MODE;
    static constexpr int kLargeToolbarMode = LARGE_MODE;
    // The picture size of a display mode at a UI scale (percent): 16 or, large, 32 pixels; twice that from 150 %.
    static ImageSizeType ToolbarImageSize(int iDisplayMode, unsigned uiScale);
    // Makes the toolbar manager and its toolbars from the user's toolbar file (or the built-in toolbars).
    void CreateToolbarManager();
    // After the saved docking layout: the toolbars' pane settings and visibility, as the layout says.
    void ApplySavedToolbarLayout();
    // The toolbars hidden at the start are made a moment after the first idle time that follows a toolbar's
    // first paint (with no toolbar shown, the first idle time) and finds no session waiting for its result.
    void MakeWaitingToolbarsAfterFirstPaint();
    void OnToolbarFirstPaint(wxPaintEvent& event);
    void OnIdleMakeWaitingToolbars(wxIdleEvent& event);
    void OnWaitingToolbarsTimer(wxTimerEvent& event);
    static constexpr int kWaitingToolbarsDelayMs = 100;
    // The docking manager's layout text, every toolbar in it.
    wxString SavedLayout();
    // The menu a right-click on a docked toolbar opens: customise, the picture sizes, hide this toolbar, show all.
    // Null without toolbar manager; the caller owns it.
    wxMenu* MakeToolbarContextMenu(const wxString& toolbarName) const;
    void OnToolRightClick(wxAuiToolBarEvent& event);
    // Hides the toolbar the context menu names in its item's help text.
    void OnHideToolbar(wxCommandEvent& event);
    static constexpr int kCustomizeToolbarId = 15350;
    // Item kFirstThemeId + i stands for the library's theme i; the ids end the list at 21 themes. Item
    // kFirstToolbarId + i shows or hides the frame's toolbar i; eleven ids.
    static constexpr int kFirstThemeId = 30287;
    static constexpr int kLastThemeId = 30307;
    static constexpr int kFirstToolbarId = 30790;
    static constexpr int kLastToolbarId = 30800;
    // Opens the toolbar customisation on a copy of the toolbars; an OK that changed them saves and rebuilds them.
    void OnCustomizeToolbar(wxCommandEvent& event);
    // The options dialog's customisation: over a copy of the toolbars in use, kept until the dialog writes.
    void LinkToolbarCustomization(std::function<bool(wxWindow*)>& customize, std::function<bool()>& apply);
    // The toolbar manager: the docked toolbars from the user's toolbar file; null before the frame made it.
    CToolbarManager* GetToolbarManager() const { return m_toolbarManager.get(); }
    // False without toolbars, or when one of them is hidden.
    bool AllToolbarsShown() const;
    void ShowAllToolbars(bool bShow);
    void OnShowAllToolbars(wxCommandEvent& event);
    void OnUpdateShowAllToolBars(wxUpdateUIEvent& event);
    // Stores the picture size class or the label choice (ToolbarButtonsState), rebuilds the toolbars and moves
    // the submenu's check to the choice.
    void SetToolbarDisplayMode(int iDisplayMode);
    void SetToolbarButtonsState(int iButtonsState);
    void UpdateLargeSmallButtonsMenu(int iDisplayMode);
    void UpdateIconsTextMenu(int iButtonsState);
    // The "Themes" submenu lists the library's themes again, at most 21, as check items 30287 on, the current
    // one checked; nothing without the View menu or its submenu. Before the menu items are made, done right after.
    void AddThemesToMenuBar();
    void FillThemesMenu();
    // Checked for the theme item of the current theme (item 30287 + its place in the library); always true.
    bool GetThemeMenuItemState(bool& bChecked, int iMenuId);
    void OnUpdateUITheme(wxUpdateUIEvent& event);
    // The font commands: the current theme's compare font of the active session's kind (binary, table, or text
    // and Git) one point smaller for ID_FONT_MINUS, else larger; applied everywhere and written to the theme's
    // file. False when nothing changed (no session or theme, a size at its end) or the file was not written.
    bool IncreaseDecreaseFont(int cmd);

    // ---- folder show filters and the legend pane (MainFrameLegend.cpp) ----
    // The legend pane, made on the first call when it has not been shown yet.
    LegendAndFiltersNB* GetLegendPane() const;
    LegendSessionState GetLegendSessionState() const override;
    // The active folder session's hide filter, else the program-wide default.
    int GetHideFilter() const override;
    // Toggles hide bits (cleared when all are set, else all set) in the active folder session and the
    // program-wide default, or in the default alone without a session; nothing for another kind of session or
    // while the session is busy. With bUpdateFolderLegend the legend's folder page follows at once.
    void ChangeFMSFiltering(int iFilterIdToChange, bool bRenumberTreeItems, bool bUpdateFolderLegend);
    void ToggleFolderShowItemState(int iFilterId) override { ChangeFMSFiltering(iFilterId, true, false); }
    void UpdateFolderLegend();
    wxEvtHandler* GetCommandTarget() override { return GetEventHandler(); }

    // ---- the options dialog (MainFrameOptionsDialog.cpp) ----
    // Shows the options dialog for the active session, at page iPageToSet when it is 0 or more, else at the page
    // asked for last (-1 until one was: the dialog's own remembered page). Made on first use and kept; modeless.
    void ShowConfigurations(int iPageToSet);
    // Git asked for its settings (posted with a parameter block, which is freed here): the Git page opens.
    void OnShowGitSettings(wxCommandEvent& event);
    // The kept options dialog; null before the first opening.
    Configuration* GetPreferencesDialog() const { return m_preferencesDlg; }
    // Shows the file extension lists window, made on first use and kept, over the active session.
    void OnSpecifyExtensions(wxCommandEvent& event);
    dlgFileExtensions* GetFileExtensionsDialog() const { return m_pFileExtensionsDlg; }

    // ---- remote files, Git switches, find duplicates, pages and the sibling products (MainFrameToolCommands.cpp) ----
    // ---- RAR and PDF requests of workers (MainFrameRequests.cpp) ----
    void OnUseRarArchive(wxCommandEvent& event);
    // Converts the PDF file sAux1 to the text file sAux2: the result in bAux1, the error code in iRet.
    void OnConvertPDF(wxCommandEvent& event);
    void OnUpdateToolbarSize(wxUpdateUIEvent& event);
    void OnUpdateToolbarButtons(wxUpdateUIEvent& event);
    void OnUpdateNewModeSessionPopup(wxUpdateUIEvent& event);
    void OnUpdateNewFolderSyncSessionPopup(wxUpdateUIEvent& event);
    // The synchronisation popups that take a folder of the session on top.
    void OnUpdateNewFolderSyncSessionFrom(wxUpdateUIEvent& event);
    void OnUpdateShowFileInBrowser(wxUpdateUIEvent& event);
    void OnUpdateToggleBrowserTBar(wxUpdateUIEvent& event);
    // The font size commands: any session but a folder one.
    void OnUpdateIfView(wxUpdateUIEvent& event);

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
    vdPlacesPanel* GetPlacesPanel() const;
    // The theme manager window, shown or hidden; null before the first Manage Themes.
    hvManageThemesFrameVDX* GetThemeManager() const { return manageThemesFrame_; }

    bool m_bCmdCallOneInstance = false;
    wxTimer m_CursorTimer;
    wxArrayString m_openChildMDIFrameArray;

    // Whether the sibling products are installed: the editor, the studio, this program, the secure-delete tool.
    // Taken once, at the first idle time after start-up when no session compares (OnIdleFinishStartUp).
    bool m_bHVAvailable_ = false;
    bool m_bCVAvailable_ = false;
    bool m_bVDAvailable_ = false;
    bool m_bMGAvailable_ = false;
    struct InstalledApps {
        bool hv = false, cv = false, vd = false, mg = false;
    };
    // Each answer runs `which` and waits for it: looked up on a thread of its own from the frame's construction,
    // so the first idle time, which can come before a compare's first paint, only takes the answers.
    static InstalledApps LookUpInstalledApps();
    std::future<InstalledApps> m_installedAppsLookup;
    // What start-up leaves until the first compare shows: the look for the sibling programs.
    void OnIdleFinishStartUp(wxIdleEvent& event);
    // The user-interface language's id and the system's locales of that language, as the start page asks them.
    int GetVDLangId() const { return m_iVDLangId; }
    const vdxStringList& GetVDSystemLocales() const { return m_wsVDSystemLocales; }
    // The size of the memory held in reserve from construction, so that a run out of memory still has room to
    // tell the user and close cleanly.
    static constexpr std::size_t kMainBallastSize = 0x500000;
    // The reserve block; released early when memory runs out, else with the frame.
    std::unique_ptr<char[]> m_pcMainBallastBuffer;
    // The session notebook's style with its tabs at the top or at the bottom.
    static long SessionNotebookStyle(bool bTabsOnTop);

    // ---- merge, delete and secure-delete availability of folder rows (MainFrameMergeAvailability.cpp) ----
    // The selected folder row may go from side nStatus + 1 (0..2) into pane iDestFrame (1..3): it lives on that
    // side and the target is no RAR archive. With no row selected, the row picked last answers.
    bool UpdateMergeCmd(int nStatus, int iDestFrame);
    // Selected folder rows may be deleted: not when both two-way sides are RAR archives, unless a three-way
    // session has a plain third side.
    bool UpdateDeleteCmd();
    // The right-click menu's merge directions of a folder session (the controller keeps them); with an update
    // request, also its answer.
    void UpdateMergeLeftToRight(wxUpdateUIEvent* pCmdUI);
    void UpdateMergeRightToLeft(wxUpdateUIEvent* pCmdUI);
    // The selection (or the active pane's file) may go to the sibling secure-delete product: it is installed and
    // the session on top offers something to hand over.
    bool GetUpdateSecureDeleteFOFState(int iMode);
    // The session's half of that answer: idle and ready, a folder session with a row picked under a parent row,
    // or a text, binary or table session whose active pane has a file and may be written.
    bool SecureDeleteSelectionState() const;

    // ---- folder view commands: result-tree columns, sort, explore, expand, compare method (MainFrameFolderView.cpp) ----
    void OnHideFirstFileName(wxCommandEvent& event);
    void OnHideFirstSize(wxCommandEvent& event);
    void OnHideFirstDate(wxCommandEvent& event);
    void OnHideFirstCRC(wxCommandEvent& event);
    void OnHideFirstAction(wxCommandEvent& event);
    void OnHideFirstType(wxCommandEvent& event);
    void OnHideSecondFileName(wxCommandEvent& event);
    void OnHideSecondSize(wxCommandEvent& event);
    void OnHideSecondDate(wxCommandEvent& event);
    void OnHideSecondCRC(wxCommandEvent& event);
    void OnHideSecondAction(wxCommandEvent& event);
    void OnHideSecondType(wxCommandEvent& event);
    void OnHideThirdFileName(wxCommandEvent& event);
    void OnHideThirdSize(wxCommandEvent& event);
    void OnHideThirdDate(wxCommandEvent& event);
    void OnHideThirdCRC(wxCommandEvent& event);
    void OnHideThirdType(wxCommandEvent& event);
    void OnStatus12(wxCommandEvent& event);
    void OnStatus23(wxCommandEvent& event);
    // A synchronisation of two sides of the folder session on top in a new tab: the sides' folders, or with
    // bSelectItem those of the selected row; false when nothing opened.
    bool CreateSyncSession(unsigned char btLeft, unsigned char btRight, int bSelectItem);
    // The path side btFrame gives such a synchronisation: empty when a selected row is not on that side, the
    // empty-side placeholder when the side has nothing. Always 0.
    int SF_SelectFileName(unsigned char btFrame, wxString& sName, int bSelectItem);
    void OnSyncFTS(wxCommandEvent& event);
    void OnSyncSTF(wxCommandEvent& event);
    void OnSyncFTT(wxCommandEvent& event);
    void OnSyncTTF(wxCommandEvent& event);
    void OnSyncSTT(wxCommandEvent& event);
    void OnSyncTTS(wxCommandEvent& event);
    void OnSyncFTS_Select(wxCommandEvent& event);
    void OnSyncSTF_Select(wxCommandEvent& event);
    void OnSyncFTT_Select(wxCommandEvent& event);
    void OnSyncTTF_Select(wxCommandEvent& event);
    void OnSyncSTT_Select(wxCommandEvent& event);
    void OnSyncTTS_Select(wxCommandEvent& event);
    // "Run in Veldane": the rows picked for frames 1 to 3 compared in a new session.
    void OnRunVeldane(wxCommandEvent& event);
    void OnLockWidthFirst(wxCommandEvent& event);
    void OnLockWidthSecond(wxCommandEvent& event);
    void OnLockWidthThird(wxCommandEvent& event);
    // Shows or hides a column of a pane's result tree; the checksum column shows only once checksums were made.
    void ShowFolderColumn(int pane, unsigned int column, bool bShow);
    void OnSortByFileName(wxCommandEvent& event);
    void OnSortBySize(wxCommandEvent& event);
    void OnSortByDate(wxCommandEvent& event);
    void OnSortByType(wxCommandEvent& event);
    void OnSortByStatus12(wxCommandEvent& event);
    void OnSortByStatus23(wxCommandEvent& event);
    void SortFolderPane(int pane, unsigned int column);
    void OnExpoloreFirstFolder(wxCommandEvent& event);
    void OnExpoloreSecondFolder(wxCommandEvent& event);
    void OnExpoloreThirdFolder(wxCommandEvent& event);
    // Opens the folder of the pane's path in the desktop's file manager; nothing for a folder that is gone.
    void ExploreFolder(int pane);
    // Compares the folder session on top with its sub-folders and opens every row.
    void OnExpandAllItems(wxCommandEvent& event);
    // Turns the recursion of the folder session on top round; the next compare takes it.
    void OnRecursiveFolderCompare(wxCommandEvent& event);
    // Closes every folder row of the folder session on top; other sessions: nothing.
    void OnCollapseAllItems(wxCommandEvent& event);
    // The sync action (1 copy left to right, 2 copy right to left, 3 delete, 4 none) of the first selected row, on
    // the side of the pane it was picked in.
    void ChangeSyncItemAction(unsigned char btAction);
    void OnSyncActCopyLR(wxCommandEvent& event);
    void OnSyncActCopyRL(wxCommandEvent& event);
    void OnSyncActDelete(wxCommandEvent& event);
    void OnSyncActNone(wxCommandEvent& event);
    void OnBasicSizeAndDate(wxCommandEvent& event);
    void OnFullFolderCompare(wxCommandEvent& event);
    void OnSmartFolderCompare(wxCommandEvent& event);
    void OnIgnoreTimeStampDifference(wxCommandEvent& event);

    // ---- pending files and manual alignment of the text context menu (MainFramePendingFiles.cpp) ----
    void OnLoadFirstFile1(wxCommandEvent& event);
    void OnLoadFirstFile2(wxCommandEvent& event);
    void OnLoadFirstFile3(wxCommandEvent& event);
    void OnLoadSecondFile1(wxCommandEvent& event);
    void OnLoadSecondFile2(wxCommandEvent& event);
    void OnLoadSecondFile3(wxCommandEvent& event);
    void OnLoadThirdFile1(wxCommandEvent& event);
    void OnLoadThirdFile2(wxCommandEvent& event);
    void OnLoadThirdFile3(wxCommandEvent& event);
    // The candidate offered for side `candidate` becomes pane `pane`'s pick, and the candidate is used up.
    void PickPendingFile(int pane, int candidate);
    void OnAlignManually(wxCommandEvent& event);
    void OnResetAlignment(wxCommandEvent& event);

private:

    VeldaneXFrame(const wxString& title, int winid);
    void Init();
    void UpdateMergeDirection(wxUpdateUIEvent* pCmdUI, bool bLeftToRight);
    void LoadWorkspaceWindow();
    wxWindow* MakeWorkspaceNotebook(wxWindow* parent);
    void CreateOutputPane();
    wxWindow* MakeLegendPane(wxWindow* parent);
    wxWindow* MakeFilePreviewPane(wxWindow* parent);
    void CreateSidePanes();
    void SetStartPageAddress();
    void CreateStartPage();
    void CreateMainStatusBar();
    // The places, output and legend panes start in their side bars, as the preview does; a stored layout says
    // otherwise.
    void AutoHideSidePanes();
    // The session tabs go to the bottom when the settings say so.
    void PlaceSessionTabs();
    // The program's picture as the window's icon, larger on scaled screens.
    void SetFrameIcon();
    void BindHandlers();
    // The View menu's word-wrap switch for the session of the selected tab (MainFrameWordWrap.cpp).
    void OnUpdateToggleWordWrap(wxUpdateUIEvent& event);
    void BindDropTargets();
    // The View menu's switches of the docked panes (MainFrameDockedPanes.cpp).
    void BindDockedPaneCommands();
    void OnDockedPaneCommand(wxCommandEvent& event);
    void OnUpdateDockedPaneCommand(wxUpdateUIEvent& event);
    void OnPaneClose(wxAuiManagerEvent& event);
    void OnProlongShowAutoHidePane(wxCommandEvent& event);
    void BindOutputAndTabMenus();
    void OnMenuCommand(wxCommandEvent& event);
    void OnNotebookTabRightUp(wxAuiNotebookEvent& event);
    void OnAbout(wxCommandEvent& event);
    void RelayoutEmptyFrame();
    // The active session when it can take the pane commands now; null otherwise.
    vdMDIChildFrame* PaneCommandSession() const;
    void ReopenLastSessions();
    // The main window's placement at start and kept while it moves and resizes (MainFramePlacement.cpp).
    void PlaceWindow();
    void BindPlacementHandlers();
    void OnPlacementChanged(wxEvent& event);
    wxAuiMDIChildFrame* MakeSession(const stNewSessionRequest& request);
    // A new session tab as asked, with its picture; 0 when refused at the tab limit or not built.
    int OpenSessionTab(const stNewSessionRequest& request, vdOpenSession** ppSession);
    void BindLoadFileHandlers();
    void BindSettingsHandlers();
    void OnEditPreferences(wxCommandEvent& event);
    // A theme item: its theme becomes current, is applied, kept for the next start, and checked in the menu.
    void OnChooseTheme(wxCommandEvent& event);
    // Opens the theme manager: a shown one is raised; a hidden one is replaced by a new one on its category.
    void OnChooseManageThemes(wxCommandEvent& event);
    void BindToolbarCommands();
    // The toolbar picture sizes and the label choices of the View menu and the toolbar menu.
    void OnToolbarSize(wxCommandEvent& event);
    void OnToolbarButtons(wxCommandEvent& event);
    // The font commands: one point larger or smaller.
    void OnFontSize(wxCommandEvent& event);
    // A toolbar item: its toolbar shows or hides; the item's check follows the toolbar.
    void OnShowHideToolbar(wxCommandEvent& event);
    void OnUpdateToolbarsMenu(wxUpdateUIEvent& event);
    void OnShowProgress(wxCommandEvent& event);
    void OnSaveResultInUnicode(wxCommandEvent& event);
    void OnCreateAndBackupFiles(wxCommandEvent& event);
    // View > Active line window in a table session: its bottom grids show or go.
    void ShowTableActiveLines(vdMDIChildFrame& s, bool bShow);
    // The View menu's active-line lists: the setting is kept; a text or Git session on top shows or hides its
    // lists, and so does every other such session.
    void OnActiveLineWindow(wxCommandEvent& event);
    // The display settings as committed last; a commit passes on only those that changed since.
    struct stDisplaySettings {
        bool lineNumbers = true, scrollMap = true, tabs = false, lineTerminators = false;
        int tabLength = 0;
    };
    static stDisplaySettings CurrentDisplaySettings();
    void ForEachSessionFromLast(const std::function<void(vdMDIChildFrame&)>& visit) const;
    void OnPlacesLoad(wxCommandEvent& event);
    vdMDIChildFrame* OpenSessionForPath(const wxString& path, bool isDir, bool b3Way);
    // Binary sessions keep their inputs by name: paths go to the panes from firstPane (at most pane 2).
    static void GiveBinarySessionFiles(vdSessionSetup& setup, const std::vector<wxString>& paths, int firstPane);
    // A new tab of the request's mode on its paths, compared at once (a folder row opened as a compare).
    bool OpenFolderRowSession(const stKORTASendMessageParams& request);
    // The request a folder row posts to be opened as a compare of its own.
    void OnStartNewSessionFromFMS(wxCommandEvent& event);
    int PageIndexOf(const wxWindow* page) const;
    // Hands the session on top to the application services (null for none or a closed one).
    void SyncActiveSession();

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
    // Files changed on disk: the active session checks its files when the frame comes to the front or its
    // tab is chosen (MainFrameFileChanges.cpp).
    void BindFileChangeHandlers();
    void OnActivate(wxActivateEvent& event);
    void OnChangeFileDetection(wxCommandEvent& event);
    // Maximising a pane of the active session and restoring it (MainFramePanes.cpp).
    void OnMaximizePane(wxCommandEvent& event);
    void OnUpdateMaximizePane(wxUpdateUIEvent& event);
    // File > Open First, Second and Third in the active session (MainFrameOpenFiles.cpp).
    void OnOpenFile(wxCommandEvent& event);
    void OnUpdateOpenFile(wxUpdateUIEvent& event);
    // File > Favorites for the active session (MainFrameFavorites.cpp).
    void OnFileFavorites(wxCommandEvent& event);
    // Saving the active text session's changes (MainFrameSave.cpp).
    void OnSaveChanges(wxCommandEvent& event);
    void OnUpdateSaveChanges(wxUpdateUIEvent& event);
    // Switching the active pane and flipping panes of the active text session (MainFrameFlip.cpp).
    // Sets one text ignore option of the active text or Git session; the compare waits for the go button.
    void SetTextIgnoreOption(int stTMSIgnoreOptions::*option, bool bOn);
    // Highlighting by character (0), word (1) or line (2) in the active text or Git session.
    void ChangeHighlighting(int iMode);
    // A show filter can act now: a session not comparing, no folder worker running (bTablesOnly: a table session).
    bool TakesRowColumnFilter(bool bTablesOnly) const;
    void OnFilterDMSameFiles(wxCommandEvent& event);
    void OnFilterDMDifferentFiles(wxCommandEvent& event);
    void OnFilterDMCommonFiles(wxCommandEvent& event);
    void OnFilterDMUniqueFiles(wxCommandEvent& event);
    void OnFilterDMSameFolders(wxCommandEvent& event);
    void OnFilterDMDifferentFolders(wxCommandEvent& event);
    void OnFilterDMCommonFolders(wxCommandEvent& event);
    void OnFilterDMUniqueFolders(wxCommandEvent& event);
    void OnFilterDMMarkFiles(wxCommandEvent& event);
    void OnFilterDMResetMarkFiles(wxCommandEvent& event);
    void OnFilterDMHideMarkedFiles(wxCommandEvent& event);
    void OnFilterDMShowHiddenFiles(wxCommandEvent& event);
    void OnFlipFrames(wxCommandEvent& event);
    void OnUpdateFlipFrames(wxUpdateUIEvent& event);
    void OnSwitchPanes(wxCommandEvent& event);
    // The Refresh and Go commands: the active session compares its files again (MainFrameRefresh.cpp).
    void OnRefreshCmd(wxCommandEvent& event);
    void OnUpdateRefresh(wxUpdateUIEvent& event);
    // The Mode menu: the active session turned into another compare mode in its own tab
    // (MainFrameModeSwitch.cpp).
    void OnTextModeCommand(wxCommandEvent& event);
    void OnUpdateTextModeCommand(wxUpdateUIEvent& event);
    // Mode > Binary (fast) and Binary (smart): the active text or binary session compares its two files as bytes.
    void OnBinaryModeCommand(wxCommandEvent& event);
    void OnUpdateBinaryModeCommand(wxUpdateUIEvent& event);
    // The switch to text (b3Way false) or three-way text: the session re-opens in the target mode and its panes
    // load the names it kept, uncompared; the first path box takes the focus.
    void OnTextMode(bool b3Way, bool bGitMode, unsigned int uiGitCreationFlags);
    // Mode > Folder Compare and 3-Way Folder Compare, and the folder-modes popup's items.
    void OnFolderModeCommand(wxCommandEvent& event);
    // The switch to a folder (b3Way false) or three-way folder session; a synchronisation counts as a folder
    // session. The first folder pane's path box takes the focus.
    void OnDirMode(bool b3Way);
    // Closing the files of the active text session, which stays open (MainFrameCloseFiles.cpp).
    void OnFileClose(wxCommandEvent& event);
    void OnCloseAllFiles(wxCommandEvent& event);
    void OnUpdateCloseFiles(wxUpdateUIEvent& event);
    void OnCloseActiveSession(wxCommandEvent& event);
    void OnCloseAllSessions(wxCommandEvent& event);
    void OnCloseAllExceptThis(wxCommandEvent& event);
    void OnExit(wxCommandEvent& event);
    void OnCloseSession(wxCommandEvent& event);
    void OnCloseOnGitAccept(wxCommandEvent& event);
    void OnCloseWindow(wxCloseEvent& event);
    void OnWMUpdateStatusBar(wxCommandEvent& event);
    void OnUpdateStatusBarUI(wxUpdateUIEvent& event);
    void OnFrameSize(wxSizeEvent& event);
    void OnMessageBoxThread(wxCommandEvent& event);
    // The main thread's side of worker requests (MainFrameRequests.cpp).
    void OnShowInconsistentDialog(wxCommandEvent& event);
    void OnGetFieldSeparator(wxCommandEvent& event);
    // Help and the sibling products' notices (MainFrameRoutedCommands.cpp).
    void BindRoutedSessionCommands();
    // Window events of the frame (MainFrameWindowEvents.cpp).
    void BindWindowEvents();
    void OnSizeClientWindow(wxSizeEvent& event);
    void RelayoutActiveSession();
    void OnToggleBrowserView(wxCommandEvent& event);
    void OnUpdateBrowserView(wxUpdateUIEvent& event);

    // Closing one session: its save prompt (when asked), history, files; false when the user refused.
    bool CloseOneSession(vdOpenSession* session, bool bAskText, bool bAskGit, bool bAskTables);
    // Frees the session and its window, once its worker (if one runs) has stopped.
    void ReleaseSession(vdOpenSession* session);
    // A session an outside program started this run for ends the run when it closes, with the status it leaves;
    // called while the session still holds its record.
    void EndOutsideToolRun(vdOpenSession* session);
    // Set once a session git started (as its merge or diff tool) was open in this run.
    bool m_bOutsideToolRun = false;
    // Closes the sessions from the last tab to the first (keeping the active one when asked); false at the
    // first that refused.
    bool CloseSessionsFromLast(bool bKeepActive, bool bAskTables);
    // The sessions' part of the application close: every prompt first, then the sessions to reopen are
    // recorded and the sessions close. False when one refused or work still runs (bBusy).
    bool CloseSessionsForExit(bool& bBusy, bool bRecordForReopen);
    void StoreLastSessions(const std::vector<vdOpenSession*>& sessions,
                           const std::map<vdOpenSession*, wxString>& recorded);
    void ResumeAfterCancelledClose();
    void StoreLayoutAndSettings();
    void ShowEmptyFrame();
    bool AnySessionBusy() const;
    void OnCloseWaitTick();
    // Makes the places tree once no session compares or waits to show its result (MainFramePlaces.cpp).
    void OnIdleMakePlacesTree(wxIdleEvent& event);
    void OnPlacesTreeTimer(wxTimerEvent& event);
    // Status bar helpers.
    wxString StatusTextForSession(vdOpenSession* session, int& iIcon);
    void SetPaneIconFromIndex(int iIndex);

    static VeldaneXFrame* pInstance;

    CommandObjectMap m_mapMenuCommandObject;
    CommandObjectMap m_mapToolCommandObject;
    std::list<AccelKey> m_lstAccel;
    std::vector<wxString> m_vecMenuIndexes;
    ModeMenus m_modeMenus;
    LateMenuItems m_lateMenuItems;
    std::unique_ptr<CToolbarManager> m_toolbarManager;
    std::vector<wxString> m_pendingNotices;

    vdxAuiManager* m_auiManager = nullptr;
    // The places and saved sessions pane's docked stand-in, and its notebook once first shown or asked for.
    vdDeferredPane* m_pWorkspacePane = nullptr;
    wxAuiNotebook* m_noteBook = nullptr;
    vdPlacesPanel* m_pPlacesView = nullptr;
    wxTimer m_placesTreeTimer;
    // The places tree's time has come: a notebook made after it makes the tree with it.
    bool m_bPlacesTreeDue = false;
    wxTimer m_waitingToolbarsTimer;
    vdxSessionTreeCtrl* m_pSessionTree = nullptr;
    vdxOutputPane* m_pOutputPane = nullptr;
    std::unique_ptr<MainFrameSessionHost> m_sessionHost;
    std::unique_ptr<MainFramePrint> m_print;
    std::unique_ptr<MainFrameGitPanes> m_gitPanes;
    std::unique_ptr<MainFrameRemote> m_remote;
    std::unique_ptr<MainFrameToolCommands> m_toolCommands;
    // The components in the order they are offered each event, ahead of the frame's own rows; emptied when
    // the frame starts to go.
    std::vector<wxEvtHandler*> m_components;
    void MakeComponents();
    // The file preview's docked stand-in, and the preview once it is first shown or asked for.
    vdDeferredPane* m_pFilePreviewPane = nullptr;
    FilePreviewNB* m_pFilePreviewFrameNB = nullptr;
    // The legend's docked stand-in, and the legend once it is first shown or asked for.
    vdDeferredPane* m_pLegendPane = nullptr;
    LegendAndFiltersNB* m_pLegendAndFiltersNB = nullptr;
    // The compare mode whose page the menus last asked the legend for before it was made.
    int m_iLegendModeAsked = -1;
    // At most one; a child of this frame, hidden rather than destroyed when it closes.
    hvManageThemesFrameVDX* manageThemesFrame_ = nullptr;
    bool m_bAutoShowPreview = false;
    stDisplaySettings m_committedDisplay;
    // Each write to the output list shows its newest row.
    bool m_bIsScrollOutChecked = true;

    // Start page.
    bool m_bShowNewSessionOption = false;
    wxWindow* m_pNewSessionOptionBrowser = nullptr;
    bool m_bStartPageTried = false;
    wxString m_sNewSessionOptionPage;
    wxRect m_rctNewSessionPrev;
    int m_iVDLangId = 0;
    vdxStringList m_wsVDSystemLocales;

    // Status bar.
    wxStatusBar* m_pStatusBar = nullptr;
    wxStaticBitmap* m_statbmp = nullptr;
    int m_piPrevStatusWidths[5] = {0, 0, 0, 0, 0};
    int m_bFirstStatusUpdate = 1;
    const vdOpenSession* m_pPreviousSessionOnUpdate = nullptr;
    int m_nPrevStatusIndex = -1;
    wxString m_sScanningPath;
    RECT_VDX m_rctPreviousPaneRect{};
    const vdOpenSession* m_pPreviousSessionOnRect = nullptr;
    int m_prevPaneWidth1 = 0;

    // Sessions.
    // The options page asked for last; -1 while none was.
    int m_nLastActivePage = -1;
    Configuration* m_preferencesDlg = nullptr;
    dlgFileExtensions* m_pFileExtensionsDlg = nullptr;
    bool m_bAppStartsFirstTime = true;
    bool m_toolbarsPainted = false;
    // Guards the page list against a lookup by id from a worker while tabs open and close.
    mutable std::recursive_mutex m_pagesLock;

    // Closing.
    bool delayedClose_ = false;
    bool exitNow_ = false;
    bool m_bCloseByButton = false;
    bool m_bWinCloseClicked = false;
    bool m_bClosingVDx = false;
    bool m_bCompleteExit = false;
    bool m_bGitClosingStarted = false;

    bool m_bAppStarted = false;
    CFileExtensions* m_pExtensions = nullptr;
    class CloseWaits;
    std::unique_ptr<CloseWaits> m_closeWaits;

    // RAR extractions handed to the main thread run one at a time.
    std::mutex m_rarExtractLock;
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

    // The frame's command rows (MainFrameEventTable.cpp); the two catch-all update and menu rows stand last.
public:
    // Commands are handled by the frame's own rows and are not first offered to the active session page, as
    // the toolkit's MDI parent would: every handler finds the session it acts on itself.
    bool ProcessEvent(wxEvent& event) override;
    bool TryBefore(wxEvent& event) override;
    wxDECLARE_EVENT_TABLE();
};
