// vdMDIChildFrame: the window of one compare session, a page of the main frame's session notebook.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <wx/arrstr.h>
#include <wx/font.h>
#include <wx/panel.h>
#include <wx/string.h>

#include "foundation/text/StringList.h"
#include "model/MergedBlocks.h"
#include "session/SessionSetup.h"
#include "sessionframe/ui/SessionCodePages.h"
#include "sessionframe/ui/SessionDiffChars.h"
#include "sessionframe/ui/SessionFrameEvents.h"
#include "sessionframe/ui/SessionGoTool.h"
#include "sessionframe/ui/SessionInputs.h"
#include "sessionframe/ui/SessionPaneJump.h"
#include "sessionframe/ui/SessionPathBoxes.h"
#include "sessionframe/ui/SessionView.h"
#include "sessionframe/ui/git/GitView.h"
#include "sessionframe/ui/text/TextSplitButtons.h"
#include "sessionframe/ui/text/TextView.h"
#include "text/BookmarkList.h"
#include "text/TextCompareSession.h"
#include "themes/ui/KortaPanel.h"
#include "textview/ListRecords.h"
#include "textview/TextRow.h"
#include "textview/ui/InPlaceEdit.h"
#include "textview/ui/RelPane.h"
#include "textview/ui/TextPaneSession.h"
#include "textview/ui/UniDraw.h"
#include "textview/ui/TextSideViewSession.h"

class wxAuiToolBar;
namespace vd {
struct TextSettingsChange;
}
class wxSizer;
class wxCommandEvent;
struct stRCFromThread;
class wxStaticText;
class wxUpdateUIEvent;
class vdxTextCompareFrm;
class vdGitView;
class CDirModes;
class vdxComboBox;

class vdMDIChildFrame : public kortaThemes::kortaPanel,
                        public vdTextCompareSession,
                        public vdSessionSetup {
public:
    // The folder and binary controllers the record asks for.
    vdOwnedController<CDirModes> CreateDirModes(int b3Way, int bSync) override;
    vdOwnedController<CBinModes> CreateBinModes(int iKind) override;
    // A new session of a compare mode, without inputs.
    vdMDIChildFrame(int theme_index, wxWindow* parent, const wxString& title, int& index, int eCompareMode,
                    unsigned int uiGitCreationFlags, int iStatusIcon, bool bNoGUI, bool bOnStartup);
    // A session on given inputs.
    vdMDIChildFrame(int theme_index, wxWindow* parent, const wxString& title, int& index, int eCompareMode,
                    unsigned int uiGitCreationFlags, bool bForceToCompare, wxString strFile1, wxString strFile2,
                    wxString strFile3, bool launchedInternally, bool bNoGUI, bool bOnStartup);
    // A session rebuilt from the first fields of its session settings string (UUID; name; compare mode).
    vdMDIChildFrame(int theme_index, wxWindow* parent, const wxString& title, int& index, bool bForceToCompare,
                    wxString strProp, bool launchedInternally, bool bNoGUI, bool bOnStartup);
    ~vdMDIChildFrame() override;

    // ---- the views of the compare modes (MDIChildFrameControllers.cpp) ----
    // The view serving iMode, null before the session first served that mode or while the mode's windows are
    // still the frame's own.
    vdSessionView* ViewOfMode(int iMode) const;
    // The view of the session's mode.
    vdSessionView* ActiveView() const { return ViewOfMode(GetCompareMode()); }
    // The view of type T; null before it is made.
    template <class T>
    T* GetView() const
    {
        for (const std::unique_ptr<vdSessionView>& view : m_views)
            if (auto* typed = dynamic_cast<T*>(view.get()))
                return typed;
        return nullptr;
    }
    // The view of type T, made on first use: one without its windows answers as a session without them.
    template <class T>
    T& View() const
    {
        if (T* made = GetView<T>())
            return *made;
        m_views.push_back(std::make_unique<T>(const_cast<vdMDIChildFrame&>(*this)));
        return static_cast<T&>(*m_views.back());
    }
    // The view's windows in place of the other layouts.
    void ShowView(vdSessionView& view);
    // Every view's panes that painted nothing while the session was busy paint now.
    void RepaintViewsPaintedWhileBusy() const
    {
        for (const std::unique_ptr<vdSessionView>& view : m_views)
            view->RepaintPaintedWhileBusy();
    }
    // The text layout's view: made with the frame, since the text controller asks for its windows from any
    // thread; a Git session's windows are the text layout's too.
    vdTextView& TextView() const { return *m_pTextView; }
    // The view the commands every mode is asked go to: the one of the session's mode, the text view for a Git
    // session (its windows are the text layout's); null before the mode's view is made.
    vdSessionView* CommandView() const;

    // Set-up chain.
    void Init(bool bForceToCompare, unsigned int uiGitCreationFlags, bool bNoGUI, bool bOnStartup);
    void CommonInit2(bool bForceToCompare, unsigned int uiGitCreationFlags, bool bNoGUI, bool bOnStartup);
    int InitInstance(unsigned char btPart, int bIgnoreFileSearch, int bForceCompare, int bReadSessionIni,
                     bool bOnStartup, bool bNonGitReviewDiffMode);
    int Init_VDSession_Instance();
    void UpdateFrame(bool bOnStartup);
    // After the chain, for a session opened at program start (bOnStartUp) or for a drop or a Git request: adds the
    // Git kind iSpecialMode asks for (pwcszVersionCompareFile is the reviewed or version file), runs the set-up
    // stages again with the controller's first update, and compares at once only when bResolveGitConflictMode asks
    // for it and the session waits for nothing from Git; otherwise the go tool waits. Needs the main frame.
    void InitSession(bool bResolveGitConflictMode, int iSpecialMode, const wchar_t* pwcszVersionCompareFile,
                     bool bOnStartUp, bool bNonGitReviewDiffMode);
    // Once the session's controls exist: asks the application for the Git panes' delayed set-up when the
    // session owes it (NeedsGitDelayedInitialization). bSet has no effect.
    void SetAllCtrlsInited(bool bSet, bool bTestDelayedInit);
    // ---- view modes (MDIChildFrameViewModes.cpp) ----
    // Panes side by side (true) or one above the other; kept per kind of mode in the record (text, table and
    // Git share one flag, three-way text and binary sessions have their own). Folder sessions are always side
    // by side and store nothing.
    bool GetVerticalMode() const;
    void SetVerticalMode(bool bVertical);
    // Lays the panes out one above the other (ViewHorizontal) or side by side, with pane nFrameNum enlarged when
    // bIsMaximized; bForceToResetVHMode rebuilds the layout even when the orientation stays.
    void ViewHorizontal(bool bIsMaximized, int nFrameNum, bool bForceToResetVHMode);
    void ViewVertical(bool bIsMaximized, int nFrameNum, bool bForceToResetVHMode);
    // Stores a show filter in the record: iShowMode for text, Git, folder and binary sessions, iTableShowMode
    // (negative: unchanged) for table sessions.
    void SetShowMode(int iShowMode, int iTableShowMode);
    // Switches the relation lines of a text or Git session on or off, remembers the choice for new sessions
    // and compares again; other sessions are only asked to resize.
    int ChangeRelationStateMode();
    // The record of this text session was edited in place: its switches and display settings reach the views,
    // without becoming the defaults of new sessions as the menu's switches do.
    void ApplyEditedTextSettings(const vd::TextSettingsChange& change);
    // The record's input of the slot, as edited in place (folder and table sessions), goes to the path box of
    // the view, the box's history and the file names the next compare reads (SessionPathHistory.cpp).
    void ShowEditedInput(int slot);
    // OK and Run of the session properties: the files the panes name become the session's inputs, the old
    // result is let go and the compare runs again; its summary reaches the Output pane.
    void RunEditedSession();

    // Go tool, busy state and cursor.
    using vdTextCompareSession::SetGoBtnState;
    void SetGoBtnState(int iState, bool bIgnoreForSync) override;
    void SetCursorState(int iState);
    void enable_but(int arg, bool bSetNames) override;

    // The compare run and its result.
    void Compare(int bNoCompareOnLoad);
    // Queues a compare of the text controller on this session (any thread); bJustReFill asks for the rows
    // to be laid out again rather than a new compare.
    int SendTMSCompareEvent(int bTestSave, int bJustReFill, bool bEncodingChanged, bool bTMSNoCompareOnLoad);
    // The session's summary for the Output pane, as the last compare left it.
    wxString UpdateOutputWindow(int iErrorType) const;
    // Writes that summary to the Output pane again.
    void RefreshOutputWindow();
    // From any thread: asks the main frame to run this session's refresh (bRefresh) or to compare it again in
    // iMode; nothing without a main frame. Returns 0.
    int SendRefresh(bool bRefresh, int iMode, int bTestRescan, int bReFill);
    // The main frame's handling of such a request, on the window thread: modes 3 and 4 through the text
    // controller (bReFill lays the rows out again without a new compare), the folder and table modes through
    // their compare; other modes nothing.
    void RunRefreshRequest(const stRCFromThread& request);
    // The next compare builds its lists and intra-line marks anew.
    void ResetResultOutput();
    // The status bar pulses while a document is converted to text and says "Complete" after.
    void SetProgressMarquee(bool bOn);
    // Stops a running compare, waits for its worker and frees the session's data; the window stays.
    void CloseSession();
    // Before a text session goes: asks about each pane from iStage on that shows a server's changed file, in
    // pane order, each one written and sent before the next is asked. False, with *pbCancelled set, when the
    // user cancelled or an upload failed: the session then stays, its unsent changes kept. A pane answered No
    // keeps its changes until the local panes are answered (CTextSaving::TryToSaveFiles).
    bool SaveMergedFTPFilesChain(int iStage, bool* pbCancelled);
    // Before a table session's sides are read again whole or go: asks about the changes not yet saved of
    // `sides` (bit 1 side 1, bit 2 side 2), a server's file written and sent first. False when the user
    // cancelled or a save or upload failed: the changes are kept. True outside table sessions.
    bool SettleTableChanges(unsigned char sides = 3, bool bOnAppClosing = false) override;

    // Tab caption and title.
    void UpdateTabCaption(bool bUseSessionName);
    void SetSessionTitle(const wxString& strTitle, bool bSetAsSessionName);
    // The last compare's error, shown in the session in place of a result; empty when there is none.
    wxString GetErrorNotice() const;

    // The command line's requests (vdSessionSetup).
    vdSessionDetails* GetSessionDetails() override { return vdCompareSession::GetSessionDetails(); }
    int GetCompareMode() const override { return vdCompareSession::GetCompareMode(); }
    int GetShowMode() const override;
    int GetSessionId() const override { return vdCompareSession::GetSessionId(); }
    // The main frame shows this session on top, so the status bar tells of it. None is on top while the tab on
    // top holds no finished session: a session behind another tab, or one still being built, writes nothing
    // there; its tab coming to the front tells its fields.
    bool IsOnTop() const;
    void ProcessFrameCommand(int iCommandId, bool bQueued) override;
    void ChangeMode(int iMode) override;
    void ResetTMSIgnoreOptions() override;
    void ChangeViewMode(bool bHorizontal) override;
    void SetFMSCompareMode(int iMethod) override;
    void SetRecursy(bool bRecursive) override;
    void SetShowMode(int iMode) override;
    void SetAddressText(int iPane, const std::wstring& wsText) override;
    void ShowFileError(const std::wstring& wsPath, const std::wstring& wsReason) override;
    void ShowLeftOutInput(const std::wstring& wsPath, const std::wstring& wsWhy) override;
    void UpdateTabCaption() override { UpdateTabCaption(false); }
    bool GitVersionSelection(std::wstring& file, std::wstring& repository) const override;
    void AddSingleFileGitModeSession(const std::wstring& wsPath, bool bNoGUI, bool bGitDiffMode) override;
    void InitReadOnlyMerge() override;
    void ClearGitModeOnCreate() override { ClearGitConflictMode(); }
    // The record's request to serve as a Git session.
    void OpenGitMode(unsigned int uiGitCreationFlags) override;
    // A Git version session's selectors, the Git view's; null in other sessions.
    vd::GitVersionSelectors* GetGitSelectors() override;
    void CompareInputs() override { Compare(0); }
    // The active pane of a text or table session (1-3); 0 for other modes or without a controller. A two-sided
    // session's stale third pane is set back to its second.
    int GetActiveFrame();
    // Moving the focus, and a click, to the pane to load.
    vdSessionPaneJump& PaneJump() const { return *m_paneJump; }
    // The main frame lays its panes out again.
    void PostUpdateSize();
    // A file read with mixed line terminators: the main frame asks the user (from any thread), or applies the
    // answer kept from before.
    bool ShowInconsistentLineEndingsDialog(const std::wstring& name, int& mode, std::uint64_t crlf, std::uint64_t cr,
                                           std::uint64_t lf) override;

    // ---- the line worked on, kept across a reload or a save (MDIChildFrameFocusLine.cpp) ----
    // Without bSet: the active pane, its pair, the line table it shows and the 1-based real line of the pair's
    // active line, when there is one. -1 for an active pane that does not exist, else 1.
    int ResetFlipFocus(bool bSet, unsigned char* pnOldFrame, int* pnRealLine, int* pnFrame, int* pnViewMode);
    void RememberFocus() override;
    // The undo command's enabling: merges of the pair or edits to take back, in a compared text session whose
    // panes show every line.
    bool IsEditUndoEnabled();
    // Clipboard text pasted into an empty pane becomes its file (MDIChildFramePasteFile.cpp): 1 when pasted, 0
    // for a pane with a file, an empty clipboard or a snippet that could not be written. Pane and view mode not
    // positive: the active pane and view.
    int PasteIntoFile(int iActiveFrame, int iActiveView);
    // Shows, selects and focuses the row of a line (1-based) and column of the active pane's file.
    bool GoToLine(unsigned nLine, int nCol);
    // ---- the sibling text editor (MDIChildFrameSiblingEditor.cpp) ----
    // Hands the session's file names, in slot order, to the main frame's sibling editor.
    void OpenFileInHV();
    void OnDoubleClickOpen(int pane, bool bOnRow);
    // The go-to command: asks for "line column" over parent, starting from the entry stored last; on OK the
    // session (when there is one) goes there and the entry is stored for the next time.
    static void GoToLineColumn(wxWindow* parent, vdMDIChildFrame* session);
    // Reads a go-to entry (line, column and, in table sessions, a column name) and goes there when it holds a
    // line. Always 1.
    int TestDataForErrorsFromLineCol(const wxString& sEditIn);
    // A line (from 1) and column (from 1, < 1 for none) of the active pane; a table session may name the column.
    bool SetPosLineCol(unsigned nLine, int nCol, const std::wstring& sColumn);
    CBookmarkList m_BookmarksList;
    // The pane numbers bookmarks carry for the pane positions 1, 2, 3.
    int m_nFirst = 1, m_nSecond = 2, m_nThird = 3;
    // The pane a press last chose (1 to 3); 0 before the first.
    unsigned m_uSelectedTextFrameNum = 0;

    // ---- difference navigation and merging reached from the commands (MDIChildFrameNavigate.cpp,
    // MDIChildFrameMerge.cpp) ----
    void OnPGGoNext(wxCommandEvent& event);
    void OnPGGoPrev(wxCommandEvent& event);
    void OnGoNext(bool bAfterMerge);
    void OnGoPrev();
    bool GetGoNextEnabled();
    bool GetGoPrevEnabled();
    // After a displayed compare: moves to the first (or next) difference when the settings ask for it.
    void TestOnNavigate(int bOnStart, int bAfterMerge);
    bool ShiftDown() const override;
    // The next and previous changed-characters commands.
    vdSessionDiffChars& DiffChars() const { return *m_diffChars; }
    // The whole source file of the current pair replaces its target (text sessions); false when nothing was taken.
    bool AcceptAll(bool bLeftToRight);
    void InvokeMergeLeftToRight(int nPair);
    void InvokeMergeRightToLeft(int nPair);
    // A text merge of the active pair: the block itself (position 0), or placed before (1) or after (2) the
    // opposite block; lines instead of blocks in line-merge mode.
    void MergeText(bool bLeftToRight, int nPosition);
    bool IsMergeEnabled(bool bLeftToRight, int nPosition);
    void EditMergeUndo();
    void UndoAllMerges();
    // The show filter, the flip and closing every input, as CommandView() answers them.
    void ShowTextLines(int iShowMode);
    bool IsShowFilterEnabled(int iFilterId, bool& bChecked);
    bool FlipFrames();
    bool CanFlipFrames();
    void CloseAll(bool bAllowGitClosing);

    // Save As of the active pane, and the dialogs of saving (the text controller asks for these through
    // vdTextSessionFrame).
    void OnFileSaveAs() override;
    bool ChooseFile(int pane, std::wstring& folder, std::wstring& path) override;
    bool ChooseFilesToSave(vd::stSaveFilesChoice& choice) override;
    bool ChooseSaveName(int pane, std::wstring& path) override;
    // Save As of a pane that shows a server's file, for every mode: the remote Save As dialog opens on the
    // pane's account and folder with the file's name and sends the pane's local copy where the user chooses,
    // asking before it replaces a file. It answers only a save that arrived, as vdxEVT_FTP_SAVE_RESPONSE, which
    // TakeRemoteSaveAs follows; a cancelled or failed one leaves the pane as it was.
    bool SaveRemoteFileAs(int pane) override;
    // The pane's local copy now is the server's file at url (of account): the pane names it.
    // `sent` is the local file the upload read: the one dialog may have been taken over by another pane or
    // window meanwhile, whose name the answer then bears.
    void TakeRemoteSaveAs(int pane, const std::wstring& url, const std::wstring& account, const std::wstring& sent);

    // Two panes exchanged their files: the bookmarks follow (MDIChildFrameFlip.cpp).
    void FlipPaneOrder(unsigned char btLeft, unsigned char btRight, unsigned char nDir) override;

    // The go tool: go, stop and refresh, and the keys it takes.
    vdSessionGoTool& GoTool() const { return *m_goTool; }

    // The path boxes and their histories; the text controller's history requests are handed to them.
    vdSessionPathBoxes& PathBoxes() const { return *m_pathBoxes; }
    int InsertString(int pane, int at, const std::wstring& s) override { return PathBoxes().InsertString(pane, at, s); }
    void InsertStringTail(int pane, const std::wstring& s) override { PathBoxes().InsertStringTail(pane, s); }
    void ResetHistory(int pane) override { PathBoxes().ResetHistory(pane); }
    void ReadHistory() override { PathBoxes().ReadHistory(); }
    void WriteHistory() override { PathBoxes().WriteHistory(); }
    // Whether the File menu's Close and Close All Files find anything to close, whatever the mode: the session is
    // open, no compare or load runs, and one of its panes names an input.
    bool HasInputsToClose();
    bool ClearHistory(int pane, const std::wstring& path) override { return PathBoxes().ClearHistory(pane, path); }

    // The panes' inputs: paths confirmed in the path boxes, the notices of refused ones, names set outside the
    // load path; the record's and the text controller's requests are handed to them.
    vdSessionInputs& Inputs() const { return *m_inputs; }
    int GetFilePahts() override { return Inputs().GetFilePahts(); }
    void ClearPaneName(int slot) override { Inputs().ClearPaneName(slot); }

    // ---- the session turned into another compare mode in place (MDIChildFrameReopen.cpp) ----
    // Closes the old mode's files (after the save questions), keeps their names and the title, and builds the
    // panes of the new mode for them. 1 when the session now runs in iNewMode; 0 when it stays as it was: a
    // save question was cancelled, a compare runs, or a mode whose panes cannot be built here was asked for
    // (only text and three-way text sessions switch so far).
    int TryToReOpenSession(int iNewMode, int iOldMode, unsigned int uiGitCreationFlags);
    // Builds the panes of the record's mode again and gives them m_strFile1..3; the session waits uncompared.
    void ReInit(int iPrevMode, unsigned int uiGitCreationFlags);
    // Closes the text files after the save questions and hands back the panes' names (the third only with
    // b3Mode); false when a question was cancelled, and then nothing is closed.
    using vdTextCompareSession::CloseTextSession;
    bool CloseTextSession(bool b3Mode, wxString* psFileName1, wxString* psFileName2, wxString* psFileName3);
    // The names become the record's slots 1 to 3, each non-empty one marked as given; an empty third name
    // leaves slot 3 alone.
    void SetFileNames(const wxString& sName1, const wxString& sName2, const wxString& sName3);
    // The caption of the session's tab.
    wxString GetSessionTitle() const;

    // The text panes' code-page combos.
    vdSessionCodePages& CodePages() const { return *m_codePages; }

    // Hides the windows of every mode layout but pKept's (folder, table and text layouts share the frame).
    void HideOtherLayouts(const wxSizer* pKept);
    // Deletes the mode layouts the frame does not hold now: the frame deletes only the one it holds.
    void DeleteHiddenLayouts();
    // A compare's result has been shown: the summary to the Output pane when asked, the cursor back.
    void MarkResultShown(bool bWriteSummary);
    // The session's notice line says what went wrong with the last compare; empty text hides it.
    void ShowNotice(const wxString& text);
    // A compare of any mode runs: a view's own worker counts beside the session's.
    bool IsCompareRunning() const;
    // A folder session's runs report their progress to its sync row (the folder view's).
    bool IsFolderSyncRunning() const override;
    // Stops the compare of any mode.
    void StopCompare();
    // What the table controller's review works through, the table view's.
    vdTableReviewFrame* TableReviewFrame() override;

    // ---- files changed on disk (MDIChildFrameChanges.cpp) ----
    // The changed-file question, asked with the main window as its parent.
    int AskToReloadChangedFile(int side, const std::wstring& path) override;
    // Compares the session again, reading the reloaded files.
    void RefreshAfterReload(bool bOnceCommandEnds = false) override;

    // Text pane 1, 2 or 3 of the text layout; null for another number or a pane the session has not made.
    vdxTextCompareFrm* TextPane(int pane) const { return TextView().TextPane(pane); }
    // The line under the panes that tells what went wrong with the last compare.
    wxStaticText* m_pErrorNotice = nullptr;

    bool m_bNoParentOnCreate = false;
    bool m_bNoGUI = false;
    int m_nIndex = 0;
    int m_iGitStatusIcon = -1;
    int m_btComboFocus = 0;

private:
    // Both orientation switches: the pane proportions, the text layout, the go tool and cursor.
    void SwitchOrientation(bool bVertical, bool bIsMaximized, int nFrameNum, bool bForceToResetVHMode);

    // Binds the navigation handlers of the pane address-bar tools (MDIChildFrameNavigate.cpp).
    void BindNavigationCommands();
    // Places the frame: a page of its parent when that is a notebook, else a plain child.
    void CreateEx(wxWindow* parent, const wxString& title, bool bNoGUI);
    void StoreGitCreationFlags(unsigned int uiGitCreationFlags);
    void FillInputs(bool bOnStartup);
    // The path boxes of the panes show the inputs an edit of the record named anew.
    void ShowEditedInputs();
    void ForEachGoToolBar(const std::function<void(wxAuiToolBar*)>& f) const;
    // Binds the commands of the pane lists: bookmarks, find, go to and copy.
    void BindPaneListCommands();
    void OnGoToLineCommand(wxCommandEvent& event);

    // The rows of the frame's table for the go tool's and the workers' events and the jump requests: the event
    // and pane jump components answer them, after the handlers bound at run time as before.
    void OfferToEvents(wxEvent& event);
    const std::unique_ptr<vdSessionFrameEvents> m_events = std::make_unique<vdSessionFrameEvents>(*this);
    const std::unique_ptr<vdSessionPathBoxes> m_pathBoxes = std::make_unique<vdSessionPathBoxes>(*this);
    const std::unique_ptr<vdSessionGoTool> m_goTool = std::make_unique<vdSessionGoTool>(*this);
    const std::unique_ptr<vdSessionPaneJump> m_paneJump = std::make_unique<vdSessionPaneJump>(*this);
    const std::unique_ptr<vdSessionInputs> m_inputs = std::make_unique<vdSessionInputs>(*this);
    const std::unique_ptr<vdSessionDiffChars> m_diffChars = std::make_unique<vdSessionDiffChars>(*this);
    const std::unique_ptr<vdSessionCodePages> m_codePages = std::make_unique<vdSessionCodePages>(*this);

    // The views made so far; one of a mode the session left keeps its windows, hidden. Made on first use, also
    // by queries.
    mutable std::vector<std::unique_ptr<vdSessionView>> m_views;
    vdTextView* const m_pTextView = &View<vdTextView>();
    // Made with the frame as well: the text controller asks for the version selectors from its workers.
    vdGitView* const m_pGitView = &View<vdGitView>();
    // The view of the session's mode while the session is open, for the navigation commands; else null.
    vdSessionView* NavigationView() const;

    wxDECLARE_EVENT_TABLE();
};
