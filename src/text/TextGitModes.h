// CTextGitModes: what a text session's controller does for Git sessions, which the controller owns: a conflict
// session's file loaded, a version session's selectors and versions, a review's two versions and its bar, the
// sides of conflict blocks taken into the merged text and that text saved and staged, and the blame of the panes.
#pragma once

#include <string>
#include <vector>

#include "foundation/compare/BlameRecords.h"

namespace vd {
class GitVersionSelectors;
}
class CTextModes;
class vdSessionDetails;
struct stGitSearchData;
struct stGitCheckBoxData;
struct stGitVersionsRequest;
struct stConflictToResultItem;

class CTextGitModes {
public:
    explicit CTextGitModes(CTextModes& tm) : m_tm(tm) {}
    CTextGitModes(const CTextGitModes&) = delete;
    CTextGitModes& operator=(const CTextGitModes&) = delete;

    // Makes the session the Git conflict session of a file (TextGitModesLoad.cpp): the path, or with
    // bUseOpenDialog the file chosen for pane ucFrameNum. A file without conflicts is loaded only when the user
    // says so (not asked at start-up). Compares with bCompare or at start-up, else waits for the go tool.
    // -1 without a session, else 0.
    int LoadGitFile(unsigned char ucFrameNum, const std::wstring& sPath, bool bUseOpenDialog, bool bCompare,
                    bool bOnStartUp);
    // A version session's Open: a file chosen inside the repository becomes the file combo's choice; one outside
    // is refused with a message. 0.
    int ChooseVersionFile(unsigned char ucFrameNum, vd::GitVersionSelectors& selectors);

    // ---- Git version sessions (TextGitModesVersions.cpp) ----
    // A Git selector changed (its combo id): a commit loads both panes' versions, a branch is recorded, a file or
    // a repository closes what is loaded and sets the panes' selectors up again.
    void GitComboboxSelChange(unsigned uiComboId);
    // Asks a worker for the versions both panes select, after a change of the commit combo uiId.
    void StartTryToLoadCommitFilesThread(int iComboNum, unsigned int uiId);
    // The worker's answer, on the main thread: the versions loaded into the panes and compared.
    void FinishTryToLoadCommitFiles(const stGitVersionsRequest& answer);
    // A Git review: the record's wsCommit1_ and wsCommit2_ are the two versions' files (temporary, removed with the
    // session), wsFilePath_ the reviewed file; both are loaded into panes 1 and 2 and compared.
    // The review bar then shows the reviewed file (with bUpdateStatic, kept by the record) or, in a review session,
    // "(branch vs. working version)" and the file the record keeps.
    void GitInitReviewCompare(const stGitSearchData* pGitVersion, bool bUpdateStatic);
    void ShowReviewCaption(vdSessionDetails& d, const std::wstring& wsFilePath, bool bUpdateStatic);
    // Repaints the review bar.
    void UpdateGitStatic();
    void TryToCloseCommitFilesOnGitFileComboChange(int iComboId, const std::wstring& wsBranch1, std::wstring wsBranch2,
                                                   const std::wstring& wsCommit1, std::wstring wsCommit2,
                                                   bool bKeepBranchesAndCommits, bool bAllowCloseAll);
    // A pane's information line: in a version session the file, its branch and its commit; else its file name.
    std::wstring GetGitDiffInfo(int iFrameNum);

    // ---- Git conflict blocks ----
    // Takes pane 1's (left to right) or pane 2's side of a Git block into the merged text of pane 3, or takes it
    // out again when the box says it is in, then brings the block's place in the merged text up to date.
    void MergeLeftToRightGit(stGitCheckBoxData& gitCheckBoxData, int merge_mode);
    void MergeRightToLeftGit(stGitCheckBoxData& gitCheckBoxData, int merge_mode);
    // Whether side A (pane 1) or B (pane 2) of the Git block is in the merged text.
    bool IsGitSideMerged(unsigned int uiResultNum, bool bSideA) const;
    // One step of taking side A (pane 1) or B (pane 2) of every conflict of a Git conflict session: the first
    // conflict that does not hold exactly that side gives the other side back, or takes that side in. Each step
    // brings the merged text up to date on the session's worker, so the next step waits for its end; the steps
    // after the first (bFirstStep false) belong to the same command and are undone with it. False when no step
    // started: every conflict holds the side, or the session cannot take one now.
    bool TakeGitSideForAllStep(bool bSideA, bool bFirstStep);
    // Undo of a Git conflict session: the sides the newest command took in or out (a box click, or every step
    // of a take-all) are put back as they were, each side where it stood in its block. Every toggle brings the
    // merged text up to date on the session's worker, so the toggles after the first wait for
    // ContinueGitUndo. False when nothing is left to take back or the session cannot take a side now.
    bool UndoLastGitTake();
    // After an update of the merged text: the next toggle of the undo under way; false when none is left. A
    // stopped update (bStopped) ends the undo where it stands.
    bool ContinueGitUndo(bool bStopped = false);
    // Whether a take is left to undo, and no update of the merged text is under way.
    bool CanUndoGitTake() const;
    // The merged text was built again from Git's files, its blocks numbered anew: no side taken is left to take
    // back, and the takes' records leave the merge undo store with them.
    void ForgetGitTakes();
    // Writes the merged text of a Git conflict session to the session's result file and the file Git merges
    // into, after the question when bAsk; false when not saved (declined, or a write failed and was told).
    bool SaveGitResult(bool bAsk);
    // After the merged file of a single-file Git session was copied: stages it so git counts it resolved (with
    // Git integration on) and tells the Git panes. Returns bExit; false when nothing was copied. A stage git
    // refuses is told.
    bool StageAndCommitGitChanges(bool bCopied, bool bExit);
    // Whether a save of the merged file stages it: a single-file Git session with Git integration on.
    bool WillStageGitResult() const;
    // The conflicts of a Git conflict session that have no side taken, in file order, as a save writes them back
    // with their markers; true when there is one.
    bool GetConflictsToAddToResult(std::vector<stConflictToResultItem>& vConflictsToAdd);
    // The conflicts of a Git conflict session that have no side taken yet; 0 in any other session.
    int GetGitConflitsCount() const;
    // The conflict part of the statistics line of a Git session ("; 2 Git Conflict(s)"): a diff or version
    // session counts its blocks, a conflict session its open conflicts; empty outside Git sessions.
    std::wstring GetGitConflictsSummary() const;
    // Blame of a Git session's file (TextGitModesBlame.cpp). What the blame worker asks of the Git core for each
    // pane: the session's file and the revision a pane shows (empty: the working file); false outside a Git
    // session or without a file.
    bool GetGitBlameRequest(stGitBlameRequest& request) const;
    // Fills pane ucFrameNum's (0 or 1) blame data from the parsed blame: each Git block keeps, under its first
    // line, the entries of that line (an entry serves one changed block only). Main thread.
    void InitGitBlameWrapper(unsigned char ucFrameNum, const wchar_t* pwcszPath, std::vector<stBlameLogItem> vBlameLog);
    // "hash|author|commit message" of the block a changed row belongs to, as blamed for the pane (ucFileNum 0 or
    // 1); empty for an equal row or a block without blame.
    std::wstring GetGitModeToolTipText(int nLineNum, unsigned char ucFileNum);
    // The question before the merged text is saved: wxID_YES, wxID_NO or wxID_CANCEL. In a session Git started
    // (not one opened from the program's panes) *pbCloseRequested tells, after Yes or No, whether the program is to
    // close once the merge is dealt with: always when it is the only session, else as the user ticked.
    int AskGitSaveQuestion(bool* pbCloseRequested = nullptr);
    // Asks the main frame to close the sessions once a Git merge is dealt with (not from an application close
    // already under way).
    void RequestCloseAfterGitMerge(bool bOnAppClosing);

private:
    // What the version worker is to write, from the selectors; false when one of them cannot tell.
    bool MakeGitVersionsRequest(unsigned uiComboId, stGitVersionsRequest& request);
    // How a toggle stands in the undo steps: a command of its own, a later step of the command before it, or
    // none (a toggle an undo makes).
    enum class TakeStep { NewCommand, SameCommand, Unrecorded };
    // Toggles the side; true when the merged text changed and its update started.
    bool MergeGitSide(bool bLeftToRight, stGitCheckBoxData& box, int merge_mode,
                      TakeStep step = TakeStep::NewCommand);
    // Toggles the side of the block as its box would, as part of an undo.
    bool ToggleForUndo(unsigned resultNum, bool sideA);
    // Takes the merge undo store's newest records back while they belong to the step or a later one. A take's
    // records stay there only while the take is left to undo, and an undo's toggles leave none: the store holds
    // the steps still to take back, however often sides are taken and taken back.
    void DropMergeUndoFrom(unsigned uiStep);

    // The controller owns the component, so it outlives it.
    CTextModes& m_tm;
    // The sides taken in or out, oldest first, by block number and side (A: pane 1), for Undo to take back.
    struct GitTake {
        unsigned resultNum;
        bool sideA;
        // A side given back that stood before the other side, which stayed: Undo puts it back in front.
        bool stoodFirst;
        // A later step of the command before it (a take-all): undone with that command.
        bool sameCommand;
        // The step number its records in the merge undo store have.
        unsigned undoStep;
    };
    std::vector<GitTake> m_takes;
    // The toggles the undo under way has still to make, the next one last.
    struct GitToggle {
        unsigned resultNum;
        bool sideA;
    };
    std::vector<GitToggle> m_undoToggles;
};
