// vdTextCompareSession: a compare session joined with its text controller: the session owns a CTextModes and
// is that controller's frame for everything that needs no window. The session frame adds the windows; headless
// sessions (tests, tools) use it as it stands, with no views.
#pragma once

#include <memory>

#include "session/CompareSession.h"
#include "text/TextSessionFrame.h"
#include "text/TextSessionWindows.h"

class CTextModes;
struct stSendMessageParams;

class vdTextCompareSession : public vdCompareSession, public vdTextSessionFrame {
public:
    vdTextCompareSession();
    ~vdTextCompareSession() override;

    // The session's text controller, null outside text and Git sessions.
    CTextModes* GetTextModes() const;
    // A Git session made for Git's diff tool is no conflict session: it has no merged text for Git to save.
    void ClearGitConflictMode();
    // The view set-up after a compare ran: the controller's InitAll on the window thread.
    void InitAllAfterCompare();
    // The report of the result (text or HTML) to the pending output file, written at once or, with bUseThread
    // and a window to hear of its end, on the session's report worker; no dialog.
    bool SaveResult(int nShowID, bool bUseThread, bool bHtml, bool bAskFileName) override;
    // Runs a set-up that the controller asked for from a worker; marks the record processed.
    void RunInitAll(stSendMessageParams& params);
    // A merge undo record marks its pair as having merges to undo; a new step joins the general undo.
    void MergeUndoRecorded(unsigned char frame, bool newStep) override;

    // ---- vdTextSessionFrame: the session ----
    vdSessionDetails* GetSessionDetails() override { return vdCompareSession::GetSessionDetails(); }
    vd::TextSessionContext* GetTextContext() override { return this; }
    vd::stTextFrameState& TextState() override { return m_textState; }
    void EndTextEditing() override { m_textState.m_bEditing = false; }
    int GetSessionId() const override { return vdCompareSession::GetSessionId(); }
    int GetCompareMode() const override { return vdCompareSession::GetCompareMode(); }
    bool IsGitMode(int bNotInDiffMode) const override { return vdCompareSession::IsGitMode(bNotInDiffMode); }
    bool IsInProgress() const override { return vdCompareSession::IsInProgress(); }
    void SetInProgress(bool bSet, bool bDisableGo, bool bCheckOnClose) override;
    int FrameToLoad() const override { return vdCompareSession::FrameToLoad(); }
    void SetFrameToLoad(int pane) override { m_nFrameToLoad = pane; }

    // ---- vdTextSessionFrame: windows, handed to the view registered as the session's windows; a session
    // without one has no windows and its window operations do nothing (TextCompareSessionWindows.cpp) ----
    void SetTextWindows(vd::TextSessionWindows* windows) { m_pTextWindows = windows; }
    vd::TextListView* GetList(vd::TextList which) override;
    vd::TextScrollBarView* GetScrollBar(int bar) override;
    vd::TextScaleMapView* GetScaleMap(bool bLeft) override;
    vd::TextRelPaneView* GetRelPane(int which) override;
    vd::TextPaneFrameView* GetPaneFrame(int pane) override;
    vd::GitReviewBar* GetReviewBar() override;
    void SwitchFrames(unsigned char pane) override;
    void LayoutFrame(bool bForce) override;
    void PostInvalidateFrame(int flags) override;
    double GetControlCharWidth() override;
    void SetCodePage(int pane, const korta_util::CVD_CPData& cpData, bool bUpdate) override;
    void UpdateTxtScrollBars(bool bOnSize) override;
    void LoadDropHere(int pane) override;
    void UnloadDropHere(int pane) override;
    void ShowTextInPane(int pane) override;
    void EnableSplitButtons(bool bEnable, bool bLeftToRight, bool bCell) override;
    void ResetWrapLongLinesData() override;
    void SplitOnWrappedBlocks(int bCallFromThread, int bSetColumnWidth, int bLight) override;
    int GetWrappedAllCount(unsigned char pane) override;
    int GetWrappedDiffAndFakeCount(unsigned char pane) override;
    int GetWrappedMatchCount(unsigned char pane) override;
    int GetWrappedItemByLine(int nLine, unsigned char pane) override;
    int GetWrappedVirtLineNumByDiffAndFakeNum(unsigned char pane, int n, int bLineInItem, int bBottom) override;
    int GetWrappedVirtLineNumByMatchNum(unsigned char pane, int n, int bLineInItem, int bBottom) override;
    int GetWrappedDiffAndFakeNumByVirtLineNum(unsigned char pane, int nVirtLine) override;
    int GetWrappedMatchNumByVirtLineNum(unsigned char pane, int nVirtLine) override;
    unsigned int GetWrappedMatchNumByVirtLineNum(unsigned char pane, int nVirtLine) const override;
    unsigned int GetWrappedDiffAndFakeNumByVirtLineNum(unsigned char pane, int nVirtLine) const override;
    int GetWrappedBlockBorder(int nItem, unsigned char pane, int bLineInItem, vd::stWrappedBlock* pBlock) override;
    void SetMergedBlock(const stMergedBlockMark& mark) override;
    void ResetMergedBlocks() override;
    void ResetMergedBlocksInto(int pane) override;
    void ChopMergedBlock(int viewMode) override;
    stEditCaret EditCaret() override;
    void PlaceEditCaret(const stEditCaret& caret) override;
    void RestoreTypedCaret() override;

    // ---- vdTextSessionFrame: frame operations, which do nothing without windows ----
    using vdCompareSession::SetGoBtnState;
    void SetGoBtnState(int state) override { SetGoBtnState(state, false); }
    void UpdateTabCaption() override {}
    void SetGoStateOnClose() override { vdCompareSession::SetGoStateOnClose(); }
    void ResetNames(unsigned char btFileNum, int bClose) override { vdCompareSession::ResetNames(btFileNum, bClose); }
    bool CompareOnClose() const override { return m_bCompareOnClose.load() != 0; }
    bool RunCompareWorker(stCompareParams* params) override { return RunCompareJob(params); }
    int GetFilePahts() override { return 1; }
    int InsertString(int, int, const std::wstring&) override { return 0; }
    void ResetHistory(int) override {}
    bool ClearHistory(int, const std::wstring&) override { return false; }
    void ShowFileError(const std::wstring&, const std::wstring&) override {}
    bool ChooseFile(int, std::wstring&, std::wstring&) override { return false; }
    // From a worker: the set-up runs on the window thread and this returns when it ran, or when the session
    // is stopped or closed meanwhile.
    void SendInitAll(stSendMessageParams& params) override;
    // The compare reads the points from the session, the views from the frame's record: both take them.
    void SetAlignmentPoints(int left, int central, int right) override;
    bool same_eval(int bMapped1, int bMapped2, int bInUse1, int bInUse2, long len1, long len2, bool* pbSame,
                   bool* pbNothing, bool* pbCannotOpen) override;

protected:
    std::unique_ptr<vdTextCompareTarget> CreateTextModes(int bThreeWay) override;
    // Frees the controller while this session can still answer it.
    void CloseTextSession();

private:
    vd::stTextFrameState m_textState;
    vd::TextSessionWindows* m_pTextWindows = nullptr;
};
