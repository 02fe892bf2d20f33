// vdCompareSession: the display-free half of a compare session frame: its record, text controller, compare
// state, the predicates of its mode and the requests its compare worker makes of the window side.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <wx/event.h>

#include "model/TextSessionContext.h"
#include "session/FilesToLoad.h"
#include "session/SessionDetails.h"
#include "session/SessionFrameLink.h"
#include "session/TextCompareTarget.h"

class vdxThread;
struct stCompareParams;

// Go-button states.
enum GoButtonState : int {
    VD_GO_NOT_USABLE = 1,
    VD_GO_READY = 2,
    VD_GO_REFRESH = 4,
    VD_GO_ABORT = 8,
};
// Commands whose images the go tool shows: start, refresh, stop.
inline constexpr int kGoImageGo = 30046;
inline constexpr int kGoImageRefresh = 30045;
inline constexpr int kGoImageStop = 30183;

class vdCompareSession : public vd::TextSessionContext, public vdSessionFrameLink {
public:
    vdCompareSession();
    ~vdCompareSession() override;
    vdCompareSession(const vdCompareSession&) = delete;
    vdCompareSession& operator=(const vdCompareSession&) = delete;

    // Record and data. The record is created by the frame's constructors; these free it, once.
    vdSessionDetails* GetSessionDetails() override { return m_pSessionDetails.get(); }
    const vdSessionDetails* Details() const { return m_pSessionDetails.get(); }
    // The text controller serving the session: the current text controller of a text session, the Git one of
    // a Git session; null in other modes and without a record.
    vdTextCompareTarget* GetTextMode() const
    {
        return m_pSessionDetails ? m_pSessionDetails->GetTMSGitMode() : nullptr;
    }
    // Takes a new session's defaults from the configuration store into its record.
    void CommonInit1();
    // A read-only merge: the first file is copied to the record's m_sFileNameRO, which the session then
    // works on (the first file's name is kept there). False, with a message, when that cannot be done.
    bool SetUpReadOnlyMerge();
    // Has the record make the controllers of the session's mode (once) and makes those of the mode current:
    // the two-way or three-way text controller, the Git, table, binary or folder ones; with no record nothing.
    void InitModes();
    // Whether the controller the session's compare works with is there.
    bool HasModeController() const;
    // Frees what the session holds: its text controller, its record, its temporary files (each only once).
    void DeleteSessionData();

    // Mode predicates; without a record they answer false, null or -1.
    int GetCompareMode() const override;
    void SetCompareMode(int iMode);
    bool Is3WayOrGitMode() const;
    bool IsTSModes(int iKind) const;
    bool IsGitMode(int bReturnFalseIfGitDiffMode) const override;
    bool IsTSOrGitMode(int iKind) const;
    bool IsGitReviewMode() const;
    bool IsGitDiffMode() const;
    bool IsGitVersionMode() const override;
    bool IsGitConflictMode() const override;
    bool IsSingleFileGitMode() const override;
    // False only for a Git conflict session that a Git tool started rather than the program's own start-up.
    bool IsGitDelayedInitializationEnabled() const;
    // Whether a session that has set its controls up still owes the Git panes their delayed set-up: asked
    // (bTestDelayedInit), not a Git review session, and not one whose own delayed set-up is enabled.
    bool NeedsGitDelayedInitialization(bool bTestDelayedInit) const;
    int GetGitCaptionFlags() const;

    // The session seam of the engine code.
    int GetSessionId() const override;
    bool HasSessionDetails() const override { return m_pSessionDetails != nullptr; }
    int SessionAbortState() const override { return m_bSessionAbortState.load(); }
    bool ForbidAnyProgresses() const override { return m_bForbidAnyProgresses.load(); }
    void SetProgressTemp(int i) override { m_bProgressTemp = i; }
    void RegisterTempFile(const std::wstring& path) override;
    // Temporary files are made only in the session's own private folder.
    bool CreateEmptyTempFile(std::wstring& fileName, int bStoreName) override;
    // The same, its name ending in the extension (".htm"), and registered with the session.
    bool CreateEmptyTempFileWithExtension(std::wstring& fileName, const std::wstring& extension);
    // No backup of the file git merges into while git's merge tool runs: git holds its own copy of it.
    int CreateBackUp(const wchar_t* path) override;
    wxEvtHandler* SessionEventHandler() const override { return m_pEventHandler.load(); }
    void SendCursorStateEvt(int iState) override;
    const stTMSIgnoreOptions* GetTMSIgnoreOptions() const override;
    int GetTextAligned(int pane) const override;
    // The column ranges of the record: whether either switch is on with a list of columns, and whether a 0-based
    // byte column is left out of the compare by them.
    int IsTextCompareIgnore() const override;
    bool GetTextCompareIgnoreLite(int pos) const override;
    stColumnsLeftOut GetColumnsLeftOut() const override;
    // At the start of each compare: a switch whose ranges are to reset after use stays on for the compare in
    // which it was first seen and is switched off at the start of the next one.
    void ResetSwitchTextCompareIgnore();
    int GetDiffBlockSizeInFile() const override;
    std::optional<int> GetDiffBlockSizeInLine() const override;
    bool RelationLinesMode() const override;
    int IsFileNameSet(int file) const override;
    bool InCriticalSection() const override { return m_bCriticalSection.load() != 0; }
    void SetCriticalSection(bool raised) override { m_bCriticalSection = raised ? 1 : 0; }
    CTextResultWrapper* GetTextResultWrapper() const override;
    CResult* GetPairResult(bool secondPair) const override;
    CUndoRedo* GetMergeUndoStore() const override;
    int GetHighlightingMode() const override;
    bool UseByteToByteForHighlighting() const override;
    int ConvertMergedLineEndings() const override;
    std::wstring GetFileName(int file) const override;
    int FrameToLoad() const override { return m_nFrameToLoad; }
    CTextFile* GetTextDocument(unsigned char frame) const override;
    CTextFile* GetGitBaseDocument() const override
    {
        vdTextCompareTarget* text = GetTextMode();
        return text ? text->GetGitBaseDocument() : nullptr;
    }
    bool WrapLongLines() const override;
    korta_util::CVD_CPData* GetCPData(int file) override;
    bool IsSnippetsTempFile(int file) const override;
    std::string GetGitMarker(int kind) const override;
    std::string GetGitBaseSection(unsigned long long ullTimeId) const override;

    // The record's side of the frame.
    vd::SessionContext* GetSessionContext() override { return this; }
    void SetObjectFile(int slot, const std::wstring& text) override;
    void SetColumnsData(int slot, const std::wstring& text) override;
    bool IsInProgress() const override { return in_progress.load(); }
    bool IsToolbarEnabledOnCompare() const override { return m_bEnToolbarOnComp != 0; }
    void ResetPaneOrder() override;

    // The last used paths of a compare mode, where the panes' open dialogs start (LastUsedPaths.cpp). Reading
    // a mode of two panes empties the third output; a mode without them (Git) leaves all three as they were.
    // Storing leaves a setting alone for an empty path.
    static void GetLastUsedPaths(wxString& getLastPath1, wxString& getLastPath2, wxString& getLastPath3,
                                 int compareMode);
    static void SetLastUsedPaths(const wxString& saveLastPath1, const wxString& saveLastPath2,
                                 const wxString& saveLastPath3, int compareMode);

    // The go tool's image (a command id) and tooltip for a state (2 when none is given), and whether the tool
    // is usable; with piState the state as shown is written back.
    bool GetPlayGoImageAndToolTip(int& iImageId, int* piState, std::wstring* psTipId);
    // A session left without inputs shows a go tool that cannot be used.
    void SetGoStateOnClose();

    // Requests to the window side, from any thread: they only queue events.
    void SendSetGoStateMessage(int iState, bool bIgnoreSync, bool bAsSendMessage);
    virtual void SetInProgress(bool bSet, bool bDisableGo, bool bCheckOnClose);
    void CompareWorkerFailed(const std::wstring& why) override;
    // What the session says of a compare that stopped on an exception, described by why.
    static std::wstring InternalCompareError(const std::wstring& why);
    // Queues an event of the type and waits until the handler of that very event has run. The wait ends early,
    // with false, when the session is stopped or closed meanwhile, or when no handler takes the event.
    bool PostAndWait(wxEventType type, void* pRecord = nullptr, void (*deleter)(void*) = nullptr);
    // Tells the host that the session's loading ended; a hidden session tells nothing.
    void TellLoadingEnded() const;
    // Ends a compare that failed or was stopped: busy state off, buttons back, the parameter block freed.
    // bExtended also marks the session fully set up (a failure after its set-up finished).
    int CompleteFailedComparison(bool bGUI, bool bDeleteParams, stCompareParams** ppThreadParams, int bCloseSession,
                                 int bComUnInit, int bExtended, int bStopped);
    // An in-place edit a failed compare leaves behind ends with it.
    virtual void EndTextEditing() {}
    // Stores the go state and shows it on the session's go tools (the window side draws it).
    virtual void SetGoBtnState(int iState, bool /*bIgnoreForSync*/) { m_iGoButtonState = iState; }
    // Whether the session's compare commands are offered after its compare.
    void DisEnToolBar(int bEnable) { m_bEnToolbarOnComp = bEnable; }
    // The mode controller enables its buttons; nothing until a controller is there.
    virtual void enable_but(int /*arg*/, bool /*bSetNames*/) {}
    // Whether the session has been asked to stop (by the user or by closing).
    bool IsStopRequested() const;
    // Writes the report of the compare result to the pending output file (m_sOutputFile of the record, used
    // once); nShowID is the show filter, negative for the session's own. False when nothing was written, with
    // why in m_sReportError. A session without a report writer writes nothing.
    virtual bool SaveResult(int nShowID, bool bUseThread, bool bHtml, bool bAskFileName);
    std::wstring m_sReportError;
    // Writes a report on a worker of its own while the session is busy, so that its stop reaches a long one.
    // Once it ends the window's thread makes the session idle again and tells a failure (m_sReportError). False
    // when the session is busy, closed or without a window to hear of the end.
    bool StartReportWorker(std::function<bool()> write);
    // Waits for the report worker; closing the session does this before its data go.
    void JoinReportWorker();
    bool IsReportRunning() const { return m_reportWorker.joinable(); }

    // The compare run: starts the compare job on a worker of type 1 (text, three-way text, table and Git sessions).
    bool StartCompare(int bNoCompareOnLoad = 0);
    // Before a new compare starts: the compare job is known to the workers, an earlier stop request and its
    // error are forgotten.
    void PrepareNewCompare();
    // Runs a compare the text controller prepared on the session's own worker, which closing the session
    // waits for; true when it runs (the worker then owns the parameters), false when the session cannot.
    bool RunCompareJob(stCompareParams* params);
    // Asks the running compare to stop.
    void StopCompare();
    // Waits for the compare worker to end and frees it; called when its result arrives and when the session closes.
    void JoinCompareThread();
    // Whether the completion report of the compare worker with this serial (0: not known) is the session's own:
    // a worker that ended before a newer compare started may report after it, and the newer one, still running,
    // reports for itself.
    bool IsReportOfCurrentCompare(int serial) const;
    bool IsCompareRunning() const;
    // How many times the session has turned busy: a worker that winds down after a newer compare made the session
    // busy again leaves that compare's state alone.
    unsigned BusyStarts() const { return m_uBusyStarts.load(); }

    // ---- files changed on disk (ChangeDetect.cpp) ----
    // Records (bOpen, or bDirModes) or checks the modification times of the inputs; a changed file is offered
    // for reload, and with bRefresh the session compares again after a reload. False without a record.
    int DateFilesOnRefresh(int bDirModes, int bOpen, int bRefresh, int bForceToUpdate) override;
    // The check run when the session comes to the front: only while detection is switched on, not held
    // off, and the session is idle.
    bool CheckActiveSessionDates();
    // The file whose time is watched for side 1..3: a converted document's own file, else the input
    // without a trailing '/'; empty when the side holds no input.
    std::wstring GetWatchedPath(int side) const;
    // The side 1..3 whose watched file, or whose working file (a converted document's text), is the one at
    // path, 0 for none.
    int InputSideOf(const std::wstring& path) const;
    // Stores the current time and size of every existing input.
    void StoreWatchedTimes();
    // The same for side 1..3 alone, as the session itself writes that side's file under a new name.
    void RecordWatchedTime(int side);
    // Before the session writes over an input's own file: when another program changed it since the session read
    // or saved it, the user is asked as when the session comes to the front. Yes or All read it again instead (the
    // session's changes to it go), No or None let the write go on, a question closed unanswered stops it and is
    // asked again next time. True when the write may go on; a path that is no input's, and a file gone from
    // disk, are written without a question.
    bool MayWriteOverInput(const std::wstring& path) override;
    void RecordInputTime(const std::wstring& path) override;
    void BeginSaveCommand() override;
    void EndSaveCommand() override;
    // Records the inputs' times as a compare reads their files, as opening a text file does, so that another
    // program's later change is asked about; nothing while a check that may ask is under way.
    void RecordTimesOnRead();
    // The changed-file prompt's answers and what each leaves in the session: Yes and No clear m_bAll, All and
    // None set it and store every input's current time. The result ends the prompt: wxID_OK reloads.
    enum class ChangedFileAnswer { Yes, No, All, None };
    int AnswerChangedFilePrompt(ChangedFileAnswer answer);
    // Set while the session closes its files: it is then never asked about changes on disk.
    bool m_bSkipDateFilesOnRefresh = false;
    // The inputs' loaders record the times as each opens its file, all at once.
    std::mutex m_recordTimesLock;
    // The prompt's last answer covered every input (All or None).
    int m_bAll = 0;
    // Per side: a save over another program's change was not answered, so the next save asks again.
    bool m_bWriteUnconfirmed[3] = {};
    // The save commands under way, the sides they read again (bit 0 side 1), and whether a compare is owed.
    int m_nSaveCommands = 0;
    unsigned m_uReadAgainBySave = 0;
    bool m_bRefreshAfterSave = false;

    // Files offered for and picked into the panes before they are loaded.
    stFilesToLoad m_stFilesToLoad;
    // Pane btFile's candidate (bCandidate) and selection (bSelected) are forgotten; any other number forgets the
    // pick under way.
    void ResetFileToLoad(int bSelected, int bCandidate, unsigned char btFile)
    {
        m_stFilesToLoad.Reset(bSelected, bCandidate, btFile);
    }
    // Slot btFileNum (0: every slot) that holds a converted document's text shows the document's name again;
    // with bClose the slot is emptied and its pane shows no name.
    void ResetNames(unsigned char btFileNum, int bClose);
    // The pane of a slot just emptied shows no name; a session without windows has nothing to clear.
    virtual void ClearPaneName(int /*slot*/) {}
    // What a Git version session's repository bar has selected, for the tab caption: false without a bar; with
    // one, the file's path inside the repository and the repository's name, both empty while none is selected.
    virtual bool GitVersionSelection(std::wstring& /*file*/, std::wstring& /*repository*/) const { return false; }

    // State shared with the compare worker.
    std::atomic<bool> in_progress{false};
    // The result on show is the session's last compare's: cleared as a compare starts, set once the window has
    // shown that compare's result (a worker that has ended may not have been shown yet).
    std::atomic<bool> m_bComparisonCompleted{false};
    std::atomic<int> m_bSessionClosed{0};
    std::atomic<int> m_bSessionAbortState{0};
    // Set when the session stops for good: a worker waiting for a server's file gives up, as the window thread
    // that would take the answer is about to join it.
    std::atomic<bool> m_bRemoteWaitsEnd{false};
    std::atomic<bool> m_bCompareAborted{false};
    bool m_bAllInited = false; // set once the session's set-up is complete, also by a failure after it
    std::atomic<bool> m_bFirstCompareDone{true};
    std::atomic<bool> m_bForbidAnyProgresses{false};
    // A session no window shows (a folder report's pair compare): the end of its compares is not the end of the
    // loading the branch browser waits for.
    std::atomic<bool> m_bHiddenSession{false};
    // A Git take-one-side compare wrote the kept side over the conflicted file (cleared as each compare starts).
    std::atomic<bool> m_bKeptSideSaved{false};
    std::atomic<bool> m_bForbidStatusUpdate{false};
    std::atomic<int> m_bCriticalSection{0};
    std::atomic<int> m_bCompareOnClose{0};
    std::atomic<bool> m_bLoadOnly{false};
    std::atomic<int> m_bEnToolbarOnComp{1};
    std::atomic<int> m_bProgressTemp{0};
    std::atomic<int> m_nTextAlignedLeft{-1}, m_nTextAlignedCentral{-1}, m_nTextAlignedRight{-1};
    // Bit 0 (compare ranges) and bit 1 (ignore ranges): a switch that resets after use was seen on.
    unsigned char m_btResetSwitchTextCompareIgnore = 0;
    // The last error a compare met, shown in place of a result; empty after a compare that ran.
    std::wstring m_sCompareError;
    // The inputs the last compare found it could not read (as named, and why), told the user with its result.
    std::vector<std::pair<std::wstring, std::wstring>> m_lstUnreadableInputs;
    // Bytes of memory the large-file decision weighs the inputs against; 0 takes the machine's available
    // memory. Tests and benchmarks set a figure to choose the mode.
    std::atomic<std::uint64_t> m_ui64DecisionMemory{0};

    // Window-side state the predicates and the go button read.
    int m_iGoButtonState = VD_GO_NOT_USABLE;
    bool m_bDisableAbortOperation = false;
    int m_nFMSThreadsCounter = 0;
    unsigned char m_btDownloadingState = 0;
    // The pane a load is aimed at (1 to 3), -1 none; the text controller reaches it through FrameToLoad().
    int m_nFrameToLoad = -1;
    int m_nFirst = 1, m_nSecond = 2, m_nThird = 3;
    int m_bUpdateTabCaption = 1;
    bool m_bDisplayColumnRuler = false;
    std::wstring m_strUUID;
    std::wstring m_strFile1, m_strFile2, m_strFile3;
    std::wstring m_sColumnsData1, m_sColumnsData2, m_sColumnsData3;
    std::wstring m_sStatistics;

protected:
    // The handler the session's events go to; the window sets it to itself.
    void SetSessionEventHandler(wxEvtHandler* handler) { m_pEventHandler = handler; }
    // Removes the recorded temporary files, those queued for the session of the id (none for a negative id)
    // and the private folder, if empty.
    void DeleteTempFiles(int iSessionId);
    // Asks whether to reload a side whose file changed on disk: wxID_OK reloads, wxID_CANCEL keeps the view
    // (and sets m_bAll for All and None), wxID_CLOSE: the question was closed unanswered. Without a window
    // nothing is reloaded.
    virtual int AskToReloadChangedFile(int side, const std::wstring& path);
    // Compares again after a reload; the window side runs its compare. A command that asked (a save) ends
    // first with bOnceCommandEnds: it would otherwise end the busy state of the compare it started.
    virtual void RefreshAfterReload(bool /*bOnceCommandEnds*/ = false) {}
    // Asks about the table changes not yet saved of `sides` (bit 1 side 1, bit 2 side 2) before other sides are
    // read again; false when the user cancelled or a save failed. Without a window nothing is asked. At the
    // program's exit a side answered No keeps its changes (the table controller's TryToSaveTables).
    virtual bool SettleTableChanges(unsigned char /*sides*/ = 3, bool /*bOnAppClosing*/ = false) { return true; }

    std::unique_ptr<vdSessionDetails> m_pSessionDetails;

private:
    std::atomic<wxEvtHandler*> m_pEventHandler{nullptr};
    std::unique_ptr<vdxThread> m_pCompareThread;
    std::thread m_reportWorker;
    // On the window's thread after the report worker's write.
    void ReportWorkerEnded(bool written);
    // Workers that had ended their compare, but not yet handed its end over, when a newer compare took the
    // session: joined once they have gone, or when the session closes.
    std::vector<std::unique_ptr<vdxThread>> m_lstWindingDown;
    std::atomic<unsigned> m_uBusyStarts{0};
    // A new compare takes the session's worker: one that has ended is joined (its report, not shown yet, is then
    // outdated); false while the earlier worker still runs.
    bool TakeBackEndedWorker();
    std::vector<std::wstring> m_lstTempFiles;
    // Marks a side's working copies stale and lets go of its file, so that the next compare reads it anew.
    void ReloadChangedSide(int side);
    // Whether Git sessions (and binary ones opened for Git) keep their times without asking.
    bool IsGitLikeForChanges() const;
    std::wstring m_sPrivateTempDir;
    // The prefix of a temporary file in the session's private folder, the folder made on first use; empty when it
    // cannot be made.
    std::wstring PrivateTempPrefix();
};
