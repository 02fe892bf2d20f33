// What the text controller needs of its session frame: the session record, the frame's text state, its
// windows and the few operations that belong to the frame. The session frame implements it; tests use
// a plain one.
#pragma once

#include <string>

#include "foundation/display/RectVdx.h"
#include "model/LineHelpers.h"
#include "model/WrappedBlocks.h"
#include "text/EditUndoList.h"
#include "text/TextViews.h"

class vdSessionDetails;
struct stCompareParams;
struct stSendMessageParams;
namespace vd {
class GitReviewBar;
class GitVersionSelectors;
class TextSessionContext;
struct stSaveFilesChoice;
}

namespace vd {

// Windows of a text session, by the frame ids of the lists.
enum class TextList { Pane1, Pane2, Pane3, BottomTop, BottomBottom, MapLeft, MapRight };

// The frame's state that the text controller reads and writes. The frame owns one.
struct stTextFrameState {
    bool m_bOnPaste = false;
    int m_bNavigateAfterStartOnCompare = 0;
    int m_bNavigateAfterMergeOnCompare = 0;
    bool m_bAfterMerge = false;        // the next navigation finds its block again after a merge
    int m_nAfterMergeSourceSide = -1;  // the pair's side (0 left, 1 right) that merge read from; -1 neither
    int m_bSaveFileSecond = 0;         // pane 2 was saved by a save command
    bool m_bEditing = false;           // a line is being edited in place
    bool m_bEditingOrMerging = false;
    int m_bEnToolbarOnComp = 1;        // the compare commands are enabled for the session
    int m_bFirstAlignedCompareCall = 0;
    int m_nTextAlignedLeft = -1, m_nTextAlignedCentral = -1, m_nTextAlignedRight = -1;
    std::wstring m_sStatistics;
    int m_nActiveLine = -1;
    int m_bGoToNext = 0, m_bGoToPrevious = 0;
    bool m_bGoToNextConflict = false, m_bGoToPreviousConflict = false;
    bool m_b1stURLLoaded = false, m_b2ndURLLoaded = false, m_b3rdURLLoaded = false;
    bool m_bCompareAborted = false;
    bool m_bPrintTexResOnPrinter = false;
    long m_lRelPaneWidth = 0;
    int m_iDiffMapRowHeight = 2;       // pixels of one map row
    tagRECTVDX m_List_BT_rect, m_List_BB_rect;
    // Page frames of the maps; the _L frames only in relation-lines mode.
    tagRECTVDX list3_page_bounds_rect3ModeLeft, list3_page_bounds_rect3ModeLeft_L;
    tagRECTVDX list3_page_bounds_rect3ModeRight, list3_page_bounds_rect3ModeRight_L;
    korta_util::CWordSelection m_stWordSelection;

    void SetActiveLine(int nLine) { m_nActiveLine = nLine; }
    int GetActiveLine() const { return m_nActiveLine; }
    // Switching a go-to command off also switches off its conflict variant.
    void enableGotoNext(int enable)
    {
        m_bGoToNext = enable;
        if (!enable)
            m_bGoToNextConflict = false;
    }
    void enableGotoPrev(int enable)
    {
        m_bGoToPrevious = enable;
        if (!enable)
            m_bGoToPreviousConflict = false;
    }
};

} // namespace vd

class vdTextSessionFrame {
public:
    virtual ~vdTextSessionFrame() = default;

    // ---- the session ----
    virtual vdSessionDetails* GetSessionDetails() = 0;
    // The session as the text data front and the compared files see it.
    virtual vd::TextSessionContext* GetTextContext() = 0;
    virtual vd::stTextFrameState& TextState() = 0;
    virtual int GetSessionId() const = 0;
    // Compare mode 1..9, -1 without a record.
    virtual int GetCompareMode() const = 0;
    virtual bool IsGitMode(int bNotInDiffMode) const = 0;
    virtual bool IsInProgress() const = 0;
    virtual void SetInProgress(bool bSet, bool bDisableGo, bool bCheckOnClose) = 0;
    // The pane a load is aimed at (1 to 3; -1 none). The session frame keeps it once, for every mode.
    virtual int FrameToLoad() const = 0;
    virtual void SetFrameToLoad(int pane) = 0;
    // The main frame is closing: nothing new is started.
    virtual bool IsClosing() const { return false; }
    // The Shift key is held now (a Git merge session then navigates its conflicts only).
    virtual bool ShiftDown() const { return false; }

    // ---- windows (null when the frame has not made them) ----
    virtual vd::TextListView* GetList(vd::TextList which) = 0;
    // 1..3 the pane bars, 4 the bar under the bottom line views.
    virtual vd::TextScrollBarView* GetScrollBar(int bar) = 0;
    virtual vd::TextScaleMapView* GetScaleMap(bool bLeft) = 0;
    // 1 the pane 1-2 links, 2 the pane 2-3 links, 3 the Git links.
    virtual vd::TextRelPaneView* GetRelPane(int which) = 0;
    virtual vd::TextPaneFrameView* GetPaneFrame(int pane) = 0;
    // The session becomes the single-file Git session of the file (its conflicts, or git's diff of it).
    virtual void AddSingleFileGitModeSession(const std::wstring& /*wsPath*/, bool /*bNoGUI*/, bool /*bGitDiffMode*/) {}
    // Compares the session's inputs as its go tool does (a Git conflict session splits its file into the sides).
    virtual void CompareInputs() {}
    // The Git selectors of a version session; null in other sessions.
    virtual vd::GitVersionSelectors* GetGitSelectors() { return nullptr; }
    // The review bar of a Git review session; null without one.
    virtual vd::GitReviewBar* GetReviewBar() { return nullptr; }

    // ---- frame operations ----
    virtual void SetGoBtnState(int state) = 0;
    // Makes pane 1..3 the focused pane of the frame.
    virtual void SwitchFrames(unsigned char pane) = 0;
    virtual void UpdateTabCaption() = 0;
    virtual void UnloadDropHere(int pane) = 0;
    // The pane lost its file: it invites a drop again.
    virtual void LoadDropHere(int /*pane*/) {}
    // A closed pane's slot: a converted document's slot shows the document's name again, and with bClose is
    // emptied with its path box (0: every pane).
    virtual void ResetNames(unsigned char /*btFileNum*/, int /*bClose*/) {}
    // The pane shows its text list (not a web page).
    virtual void ShowTextInPane(int pane) = 0;
    virtual void ResetMergedBlocks() {}
    // Only the marks of the merges into pane `pane`.
    virtual void ResetMergedBlocksInto(int /*pane*/) {}
    // ---- closing a pane's file (TextSavingClose.cpp) ----
    // The go button follows a close: with no input left the session cannot compare.
    virtual void SetGoStateOnClose() {}
    // A compare has shown the session's files: closing one of them compares what is left.
    virtual bool CompareOnClose() const { return false; }
    // Two panes exchanged their files (nDir 1 panes 1-2, 3 panes 1-3, 2 panes 2-3): the frame's own
    // per-pane state, such as bookmarks, follows.
    virtual void FlipPaneOrder(unsigned char /*btLeft*/, unsigned char /*btRight*/, unsigned char /*nDir*/) {}
    // Collects the files' paths before a compare; 0 when it cannot.
    virtual int GetFilePahts() = 0;
    virtual void ResetWrapLongLinesData() {}
    virtual void UpdateTxtScrollBars(bool) {}
    // Lays the frame's windows out now; with bForce the inner window is resized to force one pass.
    virtual void LayoutFrame(bool bForce) = 0;
    virtual void PostInvalidateFrame(int flags) = 0;
    virtual void RememberFocus() {}
    // The compare after a key typed in a pane has shown the panes: the caret goes back on the edited line.
    virtual void RestoreTypedCaret() {}
    // The merge buttons between the panes follow a merge command of one direction; bCell keeps the before and
    // after buttons off.
    virtual void EnableSplitButtons(bool bEnable, bool bLeftToRight, bool bCell) = 0;
    // Removes a trailing "/" from the names of the slots in the bit mask that carry the wildcard marker.
    virtual void TestNamesOnInitialUpdate(int) {}
    // The average character width of the text lists' font in pixels (7 when no list can measure).
    virtual double GetControlCharWidth() = 0;
    // The glyph width cache of the application is emptied after a font change.
    virtual void ClearGlyphWidthCache() {}

    // Path histories: the entry goes to the top of the pane's list (or its tail); the histories are read
    // and written; a path that names nothing is offered for removal (true when removed).
    virtual int InsertString(int pane, int index, const std::wstring& text) = 0;
    virtual void InsertStringTail(int, const std::wstring&) {}
    virtual void ResetHistory(int pane) = 0;
    virtual void ReadHistory() {}
    virtual void WriteHistory() {}
    virtual bool ClearHistory(int pane, const std::wstring& path) = 0;
    // The file error dialog for a path that cannot be opened, with the system's reason.
    virtual void ShowFileError(const std::wstring& path, const std::wstring& reason) = 0;
    // The open-file dialog of a pane starting in folder: true with the chosen path.
    virtual bool ChooseFile(int pane, std::wstring& folder, std::wstring& path) = 0;

    // The product message box with its "do not show again" box: the toolkit's answer (wxID_YES...), and
    // whether the user ticked the box. Without a window the headless prompt answers and nothing is ticked.
    virtual int MessageBoxEx(const std::wstring& text, long style, bool& bDoNotShowAgain);

    // Saving: the "Save files" dialog (true on OK, with the choice filled in), the save-as name of a pane
    // (true with the chosen path), the Save As of a pane that shows a server's file (true when the remote Save
    // As dialog opened; the pane hears later whether its local copy arrived) and the Save As command of the
    // active pane. Without a window nothing is chosen, which callers take as Cancel.
    virtual bool ChooseFilesToSave(vd::stSaveFilesChoice& /*choice*/) { return false; }
    virtual bool ChooseSaveName(int /*pane*/, std::wstring& /*path*/) { return false; }
    virtual bool SaveRemoteFileAs(int /*pane*/) { return false; }
    virtual void OnFileSaveAs() {}

    // Edits: the caret an edit step starts from, and the caret put where an undone or redone step leaves it;
    // the merged-block marks of a pair are shortened after an undo.
    virtual stEditCaret EditCaret() { return {}; }
    virtual void PlaceEditCaret(const stEditCaret& /*caret*/) {}
    virtual void ChopMergedBlock(int /*viewMode*/) {}

    // Manual alignment points of panes 1 to 3 (real lines, -1 none), for the views and for the compare.
    virtual void SetAlignmentPoints(int left, int central, int right)
    {
        vd::stTextFrameState& s = TextState();
        s.m_nTextAlignedLeft = left;
        s.m_nTextAlignedCentral = central;
        s.m_nTextAlignedRight = right;
    }

    // Runs the compare on the session's own worker, which closing the session waits for; true when it runs
    // (the worker then owns the parameters). A frame without one answers false and the controller starts its
    // own worker.
    virtual bool RunCompareWorker(stCompareParams* /*params*/) { return false; }
    // The worker's view set-up: runs the controller's InitAll on the main thread and returns when it ran.
    virtual void SendInitAll(stSendMessageParams& params) = 0;

    // Pair flags decided from files that are not in use, empty or not openable; true when it decided.
    virtual bool same_eval(int bMapped1, int bMapped2, int bInUse1, int bInUse2, long len1, long len2, bool* pbSame,
                           bool* pbNothing, bool* pbCannotOpen) = 0;

    // ---- wrapped long lines (no wrapped data: -1 and 0 answers) ----
    virtual int GetWrappedAllCount(unsigned char) { return 0; }
    virtual int GetWrappedDiffAndFakeCount(unsigned char) { return 0; }
    virtual int GetWrappedMatchCount(unsigned char) { return 0; }
    virtual int GetWrappedItemByLine(int, unsigned char) { return -1; }
    virtual int GetWrappedVirtLineNumByDiffAndFakeNum(unsigned char, int, int, int) { return -1; }
    virtual int GetWrappedVirtLineNumByMatchNum(unsigned char, int, int, int) { return -1; }
    virtual int GetWrappedDiffAndFakeNumByVirtLineNum(unsigned char, int) { return -1; }
    virtual int GetWrappedMatchNumByVirtLineNum(unsigned char, int) { return -1; }
    virtual int GetWrappedBlockBorder(int, unsigned char, int, vd::stWrappedBlock*) { return -1; }
    virtual void SplitOnWrappedBlocks(int, int, int) {}
};
