// What the binary mode controller needs of its session frame: the panes' path combos, hex views and files, the
// review bar, the frame's navigation state and the few operations that belong to the frame. The session
// frame implements it beside vdSessionFrameLink; tests use a plain one.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/services/GitReview.h"

class vdxBinaryFile;
class vdxBinaryResultWrapper;

// One pane's path combo: the full path behind its shown text and the pane's path history below it (entries are
// added through the session frame, which keeps that history).
class vdBinaryPathCombo {
public:
    virtual ~vdBinaryPathCombo() = default;
    virtual std::wstring GetWindowText() const = 0;
    // Sets the full path and the shown (shortened) text without telling the pane.
    virtual void SetWindowText(const std::wstring& text) = 0;
    virtual std::wstring GetLBText(int nIndex) const = 0;
    virtual int GetCurSel() const = 0;
    virtual int SetCurSel(int nSelect) = 0;
    virtual bool SetEditSel(int nStartChar, int nEndChar) = 0;
    // Empties the combo and the frame's history of that pane.
    virtual void ResetContent() = 0;
    virtual void SetFocus() = 0;
};

// One pane's hex view, as find moves it.
class vdBinaryHexView {
public:
    virtual ~vdBinaryHexView() = default;
    virtual void SelectLine(std::int64_t nLine) = 0;
    virtual void EnsureVisibleCenter(std::int64_t nLine) = 0;
    // Repaints without erasing.
    virtual void RefreshRows() = 0;
};

// The review address bar of a binary Git review: the one every review session has.
using vdBinaryReviewBar = vd::GitReviewBar;

// The frame's state the controller reads and writes; the frame owns one.
struct stBinaryFrameState {
    int m_nActiveView = 1;  // the active pane, 1 or 2
    std::int64_t m_nActiveLine = 0; // its active row
    int m_bClickedAfterLast = 0;
    int m_bClickedBeforeFirst = 0;
    int m_bGoToNext = 1;
    int m_bGoToPrevious = 1;
    int m_bFirst = 1;       // the session has not been set up yet
};

class vdBinarySessionFrame {
public:
    virtual ~vdBinarySessionFrame() = default;

    virtual stBinaryFrameState& BinaryState() = 0;
    // Pane 1 or 2's windows; null when the pane or the window is missing.
    virtual vdBinaryPathCombo* GetPathCombo(int pane) = 0;
    virtual vdBinaryHexView* GetHexView(int pane) = 0;
    virtual vdBinaryReviewBar* GetReviewBar() = 0;
    // The files the panes show and the rows built from them (owned by the session record).
    virtual vdxBinaryFile* GetBinaryFile(int pane) = 0;
    virtual vdxBinaryResultWrapper* GetBinaryResultWrapper() = 0;

    // The binary compare run: -1 both panes, 1 or 2 that pane alone (shown without a compare when asked).
    virtual void OnBinaryRefresh(int nFrameNum, bool bNoCompareOnLoad) = 0;
    // 2 not compared, 4 finished, 8 running.
    virtual void SetGoBtnState(int iState) = 0;
    virtual void UnloadDropHere(int pane) = 0;
    virtual void UpdateTabCaption(bool bFull) = 0;
    // Puts a path into the pane's path history (the session's, as text panes use) at nIndex (0 the top), an
    // equal entry removed first, and shows it in the pane's combo; the index, or -1.
    virtual int InsertString(int pane, int nIndex, const std::wstring& text) = 0;
    // The cannot-open prompt offering to drop the path from the pane's history; true when it changed.
    virtual bool ClearHistory(int pane, const std::wstring& path) = 0;
    // The session's path history (and with bApp the application's) written back, or read into the combos.
    virtual void WriteHistory(bool bApp) = 0;
    virtual void ReadHistory() = 0;
    // Exchanges everything the record holds about slots 1 and 2.
    virtual void FlipNames() = 0;
    // A file to delete when the session closes.
    virtual void SetFileNameToDelete(const std::wstring& path) = 0;
    // A compare or another long operation of the session reads the panes' files: they stay as they are.
    virtual bool FilesInUse() const = 0;
    // The pane closes the file it shows.
    virtual void ClosePaneFile(int pane) = 0;
    // A pane's Close tool emptied it: the go tool follows the session's names, the pane invites a drop.
    virtual void PaneClosed(int pane) = 0;
    // A pane's Open from FTP tool: the remote Open dialog for the pane; the file chosen there is loaded later.
    virtual void OpenRemoteFile(int pane) = 0;
    // Where a pane's Open dialog starts, the name the pane shows given; after a file was chosen there, the
    // session's names become the last used ones.
    virtual std::wstring OpenStartFolder(int pane, const std::wstring& shown) = 0;
    virtual void RememberOpenedPaths() = 0;
    virtual void ResetLoadingSession() = 0;
    virtual bool IsNonGitGitReviewMode() const = 0;
    // The branch the main frame's branch browser shows; empty without one.
    virtual std::wstring ActiveBranchName() const = 0;
    // Settings the controller follows: files compared only on request; a file loaded alone is shown at once.
    virtual bool ManualFileCompare() const = 0;
    virtual bool LoadFileBeforeCompare() const = 0;
    // The warning that a folder (or nothing that exists) was given to a pane that takes files.
    virtual void WarnFolderInFilePane() = 0;
};
