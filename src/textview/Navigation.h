// CNavigation: the difference navigator of one compare session. It keeps where the current difference block
// lies on each side of each file pair, where the next search starts and which pane and line are active, and
// moves a text session to the next or previous block.
#pragma once

#include <optional>

#include "foundation/compare/CompareMode.h"
#include "foundation/compare/ViewMode.h"
#include "model/ChangeInfo.h"

class CResult;
class NavigationHost;

namespace vd {

class CNavigation {
public:
    explicit CNavigation(NavigationHost* pParentSession);
    virtual ~CNavigation() = default;

    // After a save, a merge restore or a load the next search does not resume at the old block.
    void ResetLast();

    // ---- positions of a pair (view mode 1 pair 1-2, 2 pair 2-3, 3 pair 1-3; others store nothing, read -1) ----
    void SetDiffPos1(long long nPos, int nViewMode);
    void SetDiffPos2(long long nPos, int nViewMode);
    void SetDiffEnd1(long long nPos, int nViewMode);
    void SetDiffEnd2(long long nPos, int nViewMode);
    long long GetDiffPos1(int nViewMode) const;
    long long GetDiffPos2(int nViewMode) const;
    long long GetDiffEnd1(int nViewMode) const;
    long long GetDiffEnd2(int nViewMode) const;

    // ---- where the next search starts ----
    void SetFirstNext(bool bEnable) { m_bFirst_next = bEnable; }
    // nAll 1 sets only the pair 1-2 flag, 2 only the pair 2-3 flag, anything else both.
    void SetFirstNext3Mode(bool bFirst12, bool bFirst23, int nAll);
    bool GetFirstNext3Mode(int nViewMode) const
    {
        return nViewMode == VD_VIEW_PAIR23 ? m_bFirst_next23 : m_bFirst_next12;
    }
    void SetClick(bool bEnable) { m_bClick = bEnable; }
    bool GetClick() const { return m_bClick; }
    void SetClick3Mode(bool bClick);
    bool GetClick3Mode() const;

    // ---- session context ----
    void SetViewMode(int nViewMode) { m_nViewMode = nViewMode; }
    int GetViewMode() const { return m_nViewMode; }
    void SetCompareMode(int nMode) { m_nCompareMode = nMode; }
    int GetComparemMode() const { return m_nCompareMode; }
    // In a Git session pane 3 is the Git view's own; the active view stays 1 or 2.
    void SetActiveView(int nNumber);
    int GetActiveView() const { return m_nActiveView; }
    int GetActiveViewGit() const { return m_nActiveViewGit; }
    void SetActiveLine(int nNumber) { m_nActiveLine = nNumber; }
    int GetActiveLine() const { return m_nActiveLine; }
    // A null list keeps the stored one.
    void SetResults(CResult* res1, CResult* res2);

    // ---- merge flags the navigator carries for its controller ----
    void SetMergeLeftRight(bool bLeftRight12, bool bLeftRight23);
    void SetMergeRightLeft(bool bRightLeft12, bool bRightLeft23);
    void SetMergeLeftRightBeforeAfter(bool bBefore12, bool bBefore23, bool bAfter12, bool bAfter23);
    void SetMergeRightLeftBeforeAfter(bool bBefore12, bool bBefore23, bool bAfter12, bool bAfter23);
    // The pair 1-2 pointers are always written; a null pair 2-3 pointer is skipped.
    void GetMergeLeftRight(bool* bLeftRight12, bool* bLeftRight23) const;
    void GetMergeRightLeft(bool* bRightLeft12, bool* bRightLeft23) const;
    void GetMergeLeftRightBeforeAfter(bool* bBefore12, bool* bBefore23, bool* bAfter12, bool* bAfter23) const;
    void GetMergeRightLeftBeforeAfter(bool* bBefore12, bool* bBefore23, bool* bAfter12, bool* bAfter23) const;

    // ---- availability of the commands, passed on to the session ----
    void EnableGotoNext(bool bEnable);
    void EnableGotoPrev(bool bEnable);
    bool GetGotoNext() const { return m_bGotoNext; }
    bool GetGotoPrev() const { return m_bGotoPrev; }

    // The virtual line at which a text block starting at real line nFrom of table btFile is shown; bTriple
    // when that line matches and the next one is a placeholder. 0 without text data.
    int GetValidVirtualLineText(unsigned char btFile, int nFrom, bool& bTriple, int* pnLastFoundItem);

    // Moves a text session to the next or previous difference block of the current pair.
    void GoNextText(bool bConflict, bool bDelayed, bool bAfterMerge);
    void GoPrevText(bool bConflict);
    // Moves a binary session to the next or previous differing block and scrolls both hex views to it.
    void GoNext();
    void GoPrev();

private:
    // The pair being navigated and its panes and tables, from the view mode and the active view.
    struct stPairContext;
    bool PairContext(stPairContext& p);
    // The virtual line (1-based) of the current block's start on the active side, wrap-converted.
    int BlockPlace(const stPairContext& p, const stChangeInfoTemp& chi);
    // A 1-based row of the active pane as the wrapped pane shows it.
    int WrappedPlace(const stPairContext& p, int place);
    // The row (1-based) of the active side a block stands at: its first line there, for a block without lines
    // there the line it follows, and the first line's row for one before the side's first line.
    int ActiveSidePlace(const stPairContext& p, const stChangeInfoTemp& chi);
    // After a merge the block is found again by the lines of one side of the pair: whether by the second's.
    bool RefindBySecondSide(const stPairContext& p);
    // Whether a block of the list a merge rebuilt stands at or after the merged one (found by the side bySecond
    // says): Next takes the first such block, Previous the last one before them.
    bool AtOrAfterMerged(bool bySecond, const stChangeInfoTemp& chi) const;
    // Keeps the lines and kind of the block taken, which a merge of it finds its place by.
    void KeepLast(const stChangeInfoTemp& chi);
    // Positions of the block on one side: false when the side is left at 1 (next, first block at line 0).
    void SidePositions(unsigned char table, long long from, long long to, int& pos, int& end);
    // Scrolls and selects the block in the panes and moves the views that follow.
    void ShowBlock(const stPairContext& p, const stChangeInfoTemp& chi, int show1, int show2, int old1, int old2);
    // The row a search from the user's place starts at (none without a place): the active pane's first (next) or last
    // (previous) selected row, or with the Git pane active in the first pair the row of its selected Git line.
    std::optional<int> SearchStartRow(const stPairContext& p, CResult& result, bool bNext);
    struct stSidePositions {
        int pos1, end1, pos2, end2;
    };
    // Stores the landing block's positions, marking only the sides that have lines, and shows it; a faked gap
    // side shows where the other side does.
    void MarkAndShowBlock(const stPairContext& p, stChangeInfoTemp chi, stSidePositions at, bool fakedLeft,
                          bool fakedRight, int old1, int old2);
    void EndOfList(CResult* result, bool bNext, bool bShowMessage, bool bDisable);
    // Binary navigation: the result when the session can be navigated; the block's positions (unchanged sides
    // cleared unless clicked); the commands' availability from the result's current node.
    CResult* BinaryResult();
    void SetBinaryPositions(const ChangeInfoInterface& block, long long old1, long long old2);
    // The offset a binary view of side 0 or 1 is brought to for the block: its marked start, or where the block
    // stands on a side without its bytes; -1 when the view stays.
    long long ScrollPlace(const ChangeInfoInterface& block, int side) const;
    void SetBinaryAvailability(CResult* result);

    NavigationHost* m_pParentSession;
    bool m_bMergeRightToLeftAfter23_Enabled = false;
    bool m_bMergeRightToLeftAfter12_Enabled = false;
    bool m_bMergeLeftToRightAfter23_Enabled = false;
    bool m_bMergeLeftToRightAfter12_Enabled = false;
    bool m_bMergeRightToLeftBefore23_Enabled = false;
    bool m_bMergeRightToLeftBefore12_Enabled = false;
    bool m_bMergeLeftToRightBefore23_Enabled = false;
    bool m_bMergeLeftToRightBefore12_Enabled = false;
    bool m_bMergeRightToLeft23_Enabled = false;
    bool m_bMergeRightToLeft12_Enabled = false;
    bool m_bMergeLeftToRight23_Enabled = false;
    bool m_bMergeLeftToRight12_Enabled = false;
    CResult* m_Result23 = nullptr;
    CResult* m_Result12 = nullptr;
    int m_nCompareMode = VD_MODE_FOLDER;
    int m_nViewMode = VD_VIEW_PAIR12;
    bool m_bClick = false;
    bool m_bClick12 = false;
    bool m_bClick23 = false;
    long long m_nDiffPos2_12 = -1, m_nDiffPos2_13 = -1, m_nDiffPos2_23 = -1;
    long long m_nDiffPos1_12 = -1, m_nDiffPos1_13 = -1, m_nDiffPos1_23 = -1;
    long long m_nDiffEnd2_12 = -1, m_nDiffEnd2_13 = -1, m_nDiffEnd2_23 = -1;
    long long m_nDiffEnd1_12 = -1, m_nDiffEnd1_13 = -1, m_nDiffEnd1_23 = -1;
    bool m_bGotoNext = false;
    bool m_bGotoPrev = false;
    bool m_bFirst_next = true;
    bool m_bFirst_next12 = true;
    bool m_bFirst_next23 = true;
    int m_nActiveView = 1;
    int m_nActiveViewGit = 1;
    int m_nActiveLine = -1;
    int ci_From0_last = -1;
    int ci_From1_last = -1;
    char ci_Chr_last = 0;
    stChangeInfoTemp m_ChiTemp;
};

} // namespace vd
