// vdBinaryView: the view of a binary session: its two panes and their layout, the run of a compare on its
// worker and its completion, and what the binary controller, the hex views and the navigator ask of the frame.
// The frame owns one and creates it when the session first turns binary.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "binary/BinaryCompareRun.h"
#include "binary/BinarySessionFrame.h"
#include "binary/BinaryViewHost.h"
#include "sessionframe/ui/SessionView.h"
#include "textview/NavigationHost.h"

class vdMDIChildFrame;
class vdxBinaryCompareFrm;
class vdxThread;
class wxDC;
struct stBinaryPrintPlace;
class wxAuiToolBar;
class vdGitReviewBar;
class wxBoxSizer;
namespace vd {
class CNavigation;
}

class vdBinaryView final : public vdSessionView,
                           public vdBinarySessionFrame,
                           public vdBinaryRunFrame,
                           public vdBinaryViewHost,
                           public NavigationHost {
public:
    explicit vdBinaryView(vdMDIChildFrame& frame);
    ~vdBinaryView() override;
    vdBinaryView(const vdBinaryView&) = delete;
    vdBinaryView& operator=(const vdBinaryView&) = delete;

    // ---- vdSessionView ----
    bool ServesMode(int iMode) const override;
    // The panes in place of the other layouts, their path boxes showing the record's names.
    void ShowLayout() override;
    wxSizer* Sizer() const override;
    std::vector<wxAuiToolBar*> GoToolBars() const override;
    vdxComboBox* PathBox(int pane) const override;
    // The path loads into the pane.
    int OnEnterPath(int pane, bool bIgnoreExisting, bool bCombo, bool bIgnoreAbsent) override;
    bool SetAddressText(int pane, const std::wstring& text) override;
    bool LoadRemoteInput(int pane, const std::wstring& url) override;
    void ShowRemoteSaveAs(int pane, const std::wstring& url) override;
    bool CloseFiles(std::wstring names[3]) override;
    // The File menu's Close All Files: both panes close their files as their Close tools do; the session stays.
    // Close is left to each pane's own Close tool.
    bool CloseAllFiles() override;
    bool CanCloseFiles() override;
    bool CanCloseActiveFile() override { return false; }
    void TabInPathCombo(int pane) override;
    void CompareOwn(bool bNoCompareOnLoad) override { OnBinaryRefresh(-1, bNoCompareOnLoad); }

    // ---- layout ----
    // Builds the panes and the go tool once, or shows them again; the frame's sizer becomes the binary one.
    void CreateBinaryCompareFrm();
    // Panes side by side (bVertical) or one above the other.
    void ChangeBMSViewMode(bool bVertical);
    // A review session shows the review bar in place of the panes' path boxes; true when anything changed.
    bool ShowBinaryReviewBar();
    wxAuiToolBar* GoToolBar() const { return m_toolbarGoButtonBMS; }
    vdxBinaryCompareFrm* Pane(int pane) const;
    // The name pane 1 or 2 shows; empty without the pane.
    std::wstring GetPaneFileName(int pane) const;
    // The session's binary controller's first update: names and history into the path boxes.
    void InitialUpdate();
    // Prints row `row` of pane 1 or 2 into dc through that pane's hex view; false without the view or row.
    bool DrawItemBM_Print(unsigned char btMode, int pane, std::int64_t row, const stBinaryPrintPlace& place,
                          wxDC& dc);

    // ---- the run ----
    void BinaryCompare(bool bNoCompareOnLoad);
    // The worker's end, on the main thread: the files and rows go to the record, the views and the summary follow.
    void DisplayResult() override;
    void StopBinaryCompare();
    void StopCompare() override { StopBinaryCompare(); }
    void EndWorker() override;
    bool IsRunning() const override { return m_bBinaryComparisonRunning; }
    // Closes the panes' files and the record's binary data; the two names are handed out first.
    int CloseBinarySession(std::wstring* psFileName1, std::wstring* psFileName2);
    // Next and previous difference.
    void GoNext() override;
    void GoPrev() override;
    bool CanGoNext() const override;
    bool CanGoPrev() const override;
    // The worker's body, on the worker.
    void RunOnWorker(bool bNoCompareOnLoad);

    // ---- vdBinarySessionFrame ----
    stBinaryFrameState& BinaryState() override { return m_state; }
    vdBinaryPathCombo* GetPathCombo(int pane) override;
    vdBinaryHexView* GetHexView(int pane) override;
    vdBinaryReviewBar* GetReviewBar() override;
    vdxBinaryFile* GetBinaryFile(int pane) override;
    vdxBinaryResultWrapper* GetBinaryResultWrapper() override;
    void OnBinaryRefresh(int nFrameNum, bool bNoCompareOnLoad) override;
    void SetGoBtnState(int iState) override;
    void UnloadDropHere(int pane) override;
    void UpdateTabCaption(bool bFull) override;
    int InsertString(int pane, int nIndex, const std::wstring& text) override;
    bool ClearHistory(int pane, const std::wstring& path) override;
    void WriteHistory(bool bApp) override;
    void ReadHistory() override;
    void FlipNames() override;
    void SetFileNameToDelete(const std::wstring& path) override;
    void ClosePaneFile(int pane) override;
    int ActivePane() override { return GetActiveView(); }
    void ClosePane(int pane) override { ClosePaneFile(pane); }
    // Save As of the active pane: its file copied under a name the user chooses, which the pane then shows;
    // false when nothing was copied.
    bool SaveActivePaneAs();
    void PaneClosed(int pane) override;
    bool FilesInUse() const override;
    void OpenRemoteFile(int pane) override;
    std::wstring OpenStartFolder(int pane, const std::wstring& shown) override;
    void RememberOpenedPaths() override;
    void ResetLoadingSession() override;
    bool IsNonGitGitReviewMode() const override;
    std::wstring ActiveBranchName() const override;
    bool ManualFileCompare() const override;
    bool LoadFileBeforeCompare() const override;
    void WarnFolderInFilePane() override;

    // ---- vdBinaryRunFrame (called on the worker) ----
    stBinaryRunState& RunState() override { return m_run; }
    void SendSetGoStateMessage(int iState) override;
    bool FetchRemote(int pane, const std::wstring& remote, std::wstring& local, std::wstring& error) override;
    void ShowFileName(int pane, const std::wstring& path) override;
    void AskSmartCompare() override;
    void SetPaneFileName(int pane, const std::wstring& name) override;
    void EnableAddressBars() override;

    // ---- vdBinaryViewHost ----
    vdxBinaryResultWrapper* GetRowSource() override;
    int GetCompareMode() const override;
    bool IsFilePreview() const override;
    int AddressBase() const override;
    bool ShowLineNumbers() const override { return true; }
    void GetNavigatedBlock(int side, long long& pos, long long& end) const override;
    // Where the difference walked to starts in each file and how long it is there; empty without a compare to walk.
    std::wstring NavigatedBlockText() const;
    bool IsSymbolFound(std::uint64_t offset) const override;
    int GetActiveView() const override { return m_state.m_nActiveView; }
    void OnRowClicked(int pane, std::int64_t row) override;
    bool SyncVerticalScroll() const override;
    bool SyncHorizontalScroll() const override;
    const kortaThemes::Theme* CurrentTheme() const override;

    // ---- NavigationHost: a binary session has hex views, no text panes ----
    bool HasSessionRecord() override;
    bool IsGitMode(int) override { return false; }
    bool RelationLinesMode() override { return false; }
    bool WrapLongLines() override { return false; }
    bool ShiftDown() override { return false; }
    CMainTextWrapper* GetTextData() override { return nullptr; }
    bool AfterMergePending() override { return false; }
    void ClearAfterMerge() override {}
    int AfterMergeSourceSide() override { return -1; }
    bool HasPane(int) override { return false; }
    long long GetFirstSelectedItem(int) override { return -1; }
    long long GetLastSelectedItem(int) override { return -1; }
    void SelectSingleLine(int, int) override {}
    void EnsureVisible(int, int) override {}
    void RedrawRow(int, int) override {}
    void RedrawPane(int) override {}
    void ScrollPaneTo(int, int) override {}
    int GetTopIndex(int) override { return 0; }
    void RedrawPageBounds(int) override {}
    void MapsFollowPane(int, int) override {}
    void RedrawBottomLines() override {}
    bool UseVSyncScroll() override { return true; }
    int GetBottomLine(int) override { return 0; }
    void SetBottomLine(int, int, bool) override {}
    void enableGotoNext(bool bEnable) override { m_state.m_bGoToNext = bEnable; }
    void enableGotoPrev(bool bEnable) override { m_state.m_bGoToPrevious = bEnable; }
    bool HasBinaryPane(int pane) override;
    CResult* GetBinaryResult() override;
    long long GetBinSelectedItem(int pane) override;
    long long GetBinCtrlTopIndex(int pane) override;
    int GetBinCtrlCountPerPage(int pane) override;
    void BinEnsureVisibleCenter(int pane, long long row, bool bSelect) override;
    void BinRefresh(int pane) override;
    int GetWrappedBlockBorder(int, int, int) override { return -1; }

private:
    // The text is the pane's unread name of m_sShownUnread, which still names no file.
    bool ShowsUnreadName(int pane, const std::wstring& text) const;
    vdSessionDetails* Record() const;
    // Shows the rows of the last run in both views.
    void ShowRows();
    void ClearViews(int nFrameNum);
    // Drops the counts and the difference walk of the last compare and tells the status bar.
    void ForgetCompareShown();

    vdMDIChildFrame& m_frame;
    vdxBinaryCompareFrm* m_pBinCompareFrm1 = nullptr;
    vdxBinaryCompareFrm* m_pBinCompareFrm2 = nullptr;
    wxBoxSizer* m_pBMSSizer = nullptr;
    wxBoxSizer* m_pPaneSizer = nullptr;
    wxAuiToolBar* m_toolbarGoButtonBMS = nullptr;
    // The review bar above the panes, shown in a Git review session.
    vdGitReviewBar* m_pAddressBarReviewBMS = nullptr;

    stBinaryFrameState m_state;
    stBinaryRunState m_run;
    // A name each pane's box shows that could not be read when it was given (the user was told then). Until it
    // names a file it keeps its pane empty and holds back neither the other pane's file nor a refresh.
    std::wstring m_sShownUnread[2];
    stBinaryRunFiles m_files;
    stBinaryCompareOutcome m_outcome;
    bool m_bLoadOnly = false;
    bool m_bBinaryComparisonRunning = false;
    std::unique_ptr<vdxThread> m_thread;
    std::unique_ptr<vd::CNavigation> m_pBinNavigation;

    // The smart-compare question's hand-shake between the worker and the main thread.
    std::mutex m_askLock;
    std::condition_variable m_asked;
    bool m_bAnswered = false;
    bool m_bClosing = false;
};
