// CTextSaving: what a text session's controller does with the files of its panes once merges or edits changed
// them, which the controller owns: a pane written back (the save command, Save As, a server's file through its
// local copy), the questions before changes not yet saved could be lost, and the panes' files closed or read
// again (the refresh, another code page) once those questions were answered.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace korta_util {
class CVD_CPData;
}
class CTextModes;
struct stConflictToResultItem;

class CTextSaving {
public:
    explicit CTextSaving(CTextModes& tm) : m_tm(tm) {}
    CTextSaving(const CTextSaving&) = delete;
    CTextSaving& operator=(const CTextSaving&) = delete;

    // The answers of the save questions, as SaveMerging, CloseFile and SaveFileAs hand them out.
    enum : int { kAnswerYes = 2, kAnswerNo = 8, kAnswerCancel = 16 };

    // ---- saving (TextSaving.cpp) ----
    // Writes pane btFrameNum under sTarget in the pane's own encoding and line ends; sName takes the name
    // written. Nonzero only when the write succeeded; a failure answers 16 (Cancel) in both results and
    // leaves merges, undo and the file on disk as they were.
    int SaveFileAs(std::wstring& sName, const std::wstring& sTarget, unsigned char btFrameNum, int& iMsgBoxRet,
                   int* pnResult, bool bResetMerging, bool bResetFTP, bool bIgnoreFTPSaving);
    // A name chosen for pane `pane` that holds another file is taken only when the user agrees to replace it.
    bool MayReplaceChosenFile(int pane, const std::wstring& target);
    // A pane's file taken out of an archive that nothing writes back any more (its folder session closed) would
    // lose a save: the user is told and offered another name. True with target unchanged for any other file, or
    // with the name chosen; false when the save is to stop.
    bool NameBesideAbandonedCopy(int pane, std::wstring& target);
    // Save As of the active pane: a name from the frame's dialog, the replace question, the write; 1 when
    // the pane now has the chosen name. A server's pane goes to the frame's remote Save As, its changes
    // written to its local copy first; 0, as its answer comes later.
    int SaveActivePaneAs();
    // Whether a server's pane is as it was when Save As wrote its local copy: the remote dialog answers later,
    // and only an unchanged pane may be read back from where the copy went. Clears what was recorded.
    bool TakeRemoteCopyUnchanged(int pane);
    // The pane's merges and edits are forgotten (saved, given up or read again): its merge state and undo go,
    // with nothing asked.
    void ForgetPaneChanges(int pane);
    int OnUpdateMSave();
    int OnUpdateSavers();
    // Whether a print or preview can run: 1 to 3 that pane's file, 4 the result of pair 1-2, 5 of pair 2-3.
    int OnUpdatePrintPreview(int nType);
    // The save command: the "Save files" dialog, then each pane ticked there written under its name, and
    // a compare of what was saved.
    void OnMSave(int bSaveAsFTP);
    // True when the read-only file is not to be written; *pbNo 1 when the user declined.
    int SkipReadOnly3Mode(const wchar_t* lpFilePath, int* pbNo);
    // Writes a pane's table to target in the pane's encoding; conflicts, when given, go in with their markers
    // (a Git conflict session's merged text). True when written.
    bool WritePane(int pane, unsigned char table, const std::wstring& target,
                   const std::vector<stConflictToResultItem>* conflicts = nullptr);

    // ---- save prompts (TextSavingPrompt.cpp; answers: 2 Yes, 8 No or nothing asked, 16 Cancel or a failed
    // save) ----
    // Asks about pane ucFrameNum and saves it on Yes; nonzero when the prompt was handled.
    int SaveMerging(unsigned char ucFrameNum, int bExit, int* nResult, int bEditOnly, int bEditToFile,
                    int iGitSpecialCompareMode, bool bOnClose, bool bOnAppClosing);
    // Asks about every changed pane in turn: 1 when the caller may go on, 0 when the user cancelled.
    int TryToSaveFiles(bool bTestAbsent, bool bCompareAfterSave, bool bOnClose, int iCloseMode, bool bOnAppClosing);
    // The server's files among the panes with merges or edits not saved: bit 1 pane 1, 2 pane 2, 4 pane 3.
    int NeedToSaveFTPMergedFiles();
    // Asks about pane btFrameNum when it is a server's changed file, and on Yes writes its local copy and sends
    // it: 1 when the server holds it, 0 otherwise. bCancelled is set on Cancel and when the upload failed (its
    // merges kept, the user told), so that the close does not go on and lose them. A No drops nothing yet:
    // TryToSaveFiles drops it with the local panes' answers, and not at all at the program's exit (a later
    // session's Cancel may still keep the program open).
    int TryToSaveMergedFTPFiles(unsigned char btFrameNum, bool& bCancelled);

    // ---- code-page change and refresh (TextSavingRefresh.cpp) ----
    // Reads pane nButton's file again in the encoding cpDataNew and compares again; pending merges of the
    // pair are offered for saving first (Cancel stops, No gives them up). With bResWrapper an unchanged
    // encoding reads nothing again.
    void ChangeCodePage(int nButton, const korta_util::CVD_CPData& cpDataNew, int bResWrapper);
    // Refresh: the names typed into the path boxes, every file read from disk again, a full compare; merges
    // and edits not saved are asked about first.
    void OnRefreshTMS();
    // Pane `pane` is read from its file again (another program changed it): its merges, edits and their undo
    // go, so that nothing is taken back over the text read anew; the other panes keep theirs.
    void DropReadPane(int pane);

    // ---- closing files (TextSavingClose.cpp) ----
    // Closes the file of pane bFileNum: 1 closed, 16 the save question was cancelled, 8 with bSave and
    // bExit when the pane was emptied after No (or nothing to ask), 0 nothing done.
    int CloseFile(unsigned char bFileNum, int bSave, int bCompare, int bDir, int bExit, int bResetNames);
    // Closes the file of every pane after one round of save questions; a Cancel there closes nothing.
    // False when cancelled or nothing was done.
    bool CloseFiles(int bFullClear, int bChangeModes, int bHideControls, int bResetNames, bool bClearFlags);

private:
    // The undo-frames bits of the in-place edits of line-table files 0 to 3.
    enum : unsigned char { kEditedFile0 = 1, kEditedFile1 = 2, kEditedFile2 = 4, kEditedFile3 = 8 };

    void RestoreReadOnlyMode();
    // Before files are read again (the active pair's, or with bAllPairs every pane's): their merges and
    // edits are saved (Yes) or given up and read again from disk (No); false when the user cancelled or a
    // save was not made.
    bool SaveOrDropMerges(bool bAllPairs);
    void DropPairMerges(int viewMode);
    // The refresh opens every named file anew (the names typed into the path boxes were taken before, by the
    // session frame, which checks them).
    void ReopenInputs();
    // Whether pane `pane` holds merges or edits to ask about (edits alone make bEditToFile 1).
    bool PaneNeedsSaveQuestion(int pane, int bEditOnly, int& bEditToFile);
    // The save question of a pane: 2 Yes, 8 No, 16 Cancel (offered with bExit).
    int AskSaveQuestion(int pane, int bExit, int bEditToFile);
    // Yes saves the pane, Yes and No then drop its merge state; 16 when the save was not made.
    int ActOnSaveAnswer(int pane, int answer, int bEditOnly, int bEditToFile);
    // Writes the pane's text to target (SaveFileAs with its answer and result); the pane then shows that file.
    bool SavePaneTextAs(int pane, const std::wstring& target, int& answer, int& result);
    // Whether the pane shows a remote file compared through a local copy.
    bool IsRemotePane(int pane) const;
    // Writes a remote pane's text to its local copy; false when it could not.
    bool WriteRemoteCopy(int pane);
    // Writes a remote pane's text to its local copy and uploads it; false, the user told why, when either failed.
    bool SaveRemotePane(int pane);
    // The restore question for a pane whose file was deleted from disk: 0 declined, 1 not asked, 2
    // restored, 16 the restoring save failed.
    int AskToRestoreDeleted(int pane);

    // The controller owns the component, so it outlives it.
    CTextModes& m_tm;
    // The pane's merge counters and undo depths when Save As wrote its local copy, one per pane.
    using ChangeStamp = std::array<long long, 8>;
    ChangeStamp PaneChangeStamp() const;
    std::array<std::optional<ChangeStamp>, 3> m_remoteCopyStamps;
    // The servers' files answered No before the local panes are asked (pane bits): their merges go only once
    // every pane is answered, so that a Cancel on a local pane keeps them.
    int m_remoteHeldNo = 0;
    // A read-only file the user agreed to overwrite gets only its owner's write bit for the write; its
    // mode is put back afterwards.
    std::string m_sReadOnlyWidened;
    unsigned m_uiReadOnlyMode = 0;
};
