// CNavigation: the difference navigator of a text session: where the current block of each pair lies on
// both sides, where the next search starts, and the walk to the next or previous block of the active pair.
#pragma once

#include "model/ChangeInfo.h"

class CResult;
class CTextModes;
class vdTextSessionFrame;

class CNavigation {
public:
    CNavigation(vdTextSessionFrame* pParentSession, CTextModes* pTextModes);
    virtual ~CNavigation() = default;

    // Forgets the block last navigated to, so that the next search after a merge or save starts afresh.
    void ResetLast() { ci_From0_last = ci_From1_last = -1; }

    // Positions of a pair (view mode 1: 1-2, 2: 2-3, 3: 1-3); other view modes store nothing and read -1.
    void SetDiffPos1(int nPos, int nViewMode) { Set(m_nDiffPos1, nPos, nViewMode); }
    void SetDiffPos2(int nPos, int nViewMode) { Set(m_nDiffPos2, nPos, nViewMode); }
    void SetDiffEnd1(int nPos, int nViewMode) { Set(m_nDiffEnd1, nPos, nViewMode); }
    void SetDiffEnd2(int nPos, int nViewMode) { Set(m_nDiffEnd2, nPos, nViewMode); }
    int GetDiffPos1(int nViewMode) const { return Get(m_nDiffPos1, nViewMode); }
    int GetDiffPos2(int nViewMode) const { return Get(m_nDiffPos2, nViewMode); }
    int GetDiffEnd1(int nViewMode) const { return Get(m_nDiffEnd1, nViewMode); }
    int GetDiffEnd2(int nViewMode) const { return Get(m_nDiffEnd2, nViewMode); }

    void SetFirstNext3Mode(bool bFirst12, bool bFirst23, int nAll);
    void SetClick3Mode(bool bClick);
    bool GetClick3Mode() const;

    void SetViewMode(int nViewMode) { m_nViewMode = nViewMode; }
    int GetViewMode() const { return m_nViewMode; }
    void SetCompareMode(int nMode) { m_nCompareMode = nMode; }
    int GetComparemMode() const { return m_nCompareMode; }
    void SetActiveView(int nNumber) { m_nActiveView = nNumber; }
    int GetActiveView() const { return m_nActiveView; }
    void SetActiveLine(int nNumber) { m_nActiveLine = nNumber; }
    int GetActiveLine() const { return m_nActiveLine; }
    // A null list keeps the one stored.
    void SetResults(CResult* res12, CResult* res23);

    // The merge flags the navigator carries for its controller; the walks never change them.
    void SetMergeLeftRight(bool b12, bool b23) { m_bMergeLeftToRight12 = b12, m_bMergeLeftToRight23 = b23; }
    void SetMergeRightLeft(bool b12, bool b23) { m_bMergeRightToLeft12 = b12, m_bMergeRightToLeft23 = b23; }
    void SetMergeLeftRightBeforeAfter(bool before12, bool before23, bool after12, bool after23);
    void SetMergeRightLeftBeforeAfter(bool before12, bool before23, bool after12, bool after23);
    void GetMergeLeftRight(bool* b12, bool* b23) const;
    void GetMergeRightLeft(bool* b12, bool* b23) const;
    void GetMergeLeftRightBeforeAfter(bool* before12, bool* before23, bool* after12, bool* after23) const;
    void GetMergeRightLeftBeforeAfter(bool* before12, bool* before23, bool* after12, bool* after23) const;

    // Where a text block starting at real line nFrom of a table is shown; bTriple: an equal line stands
    // right above a placeholder, so the block is shown one row lower.
    int GetValidVirtualLineText(unsigned char btFile, int nFrom, bool& bTriple, int* pnLastFoundItem);

    // The walk to the next or previous block of the active pair (bConflict: unresolved Git conflicts only).
    void GoNextText(bool bConflict, bool bDelayed, bool bAfterMerge);
    void GoPrevText(bool bConflict);

private:
    struct Walk;
    static void Set(int (&field)[3], int value, int viewMode)
    {
        if (viewMode >= 1 && viewMode <= 3)
            field[viewMode - 1] = value;
    }
    static int Get(const int (&field)[3], int viewMode) { return viewMode >= 1 && viewMode <= 3 ? field[viewMode - 1] : -1; }
    bool Prepare(Walk& w) const;
    void Show(Walk& w, const stChangeInfoTemp& block);
    void EnableGoto(bool bNext, bool bEnable);

    vdTextSessionFrame* m_pParentSession = nullptr;
    CTextModes* m_pTextModes = nullptr;
    bool m_bMergeRightToLeftAfter12 = false, m_bMergeRightToLeftAfter23 = false;
    bool m_bMergeLeftToRightAfter12 = false, m_bMergeLeftToRightAfter23 = false;
    bool m_bMergeRightToLeftBefore12 = false, m_bMergeRightToLeftBefore23 = false;
    bool m_bMergeLeftToRightBefore12 = false, m_bMergeLeftToRightBefore23 = false;
    bool m_bMergeRightToLeft12 = false, m_bMergeRightToLeft23 = false;
    bool m_bMergeLeftToRight12 = false, m_bMergeLeftToRight23 = false;
    CResult* m_Result12 = nullptr;
    CResult* m_Result23 = nullptr;
    int m_nCompareMode = 1;
    int m_nViewMode = 1;
    bool m_bClick12 = false, m_bClick23 = false;
    // Per pair 1-2, 2-3, 1-3.
    int m_nDiffPos1[3] = {-1, -1, -1}, m_nDiffPos2[3] = {-1, -1, -1};
    int m_nDiffEnd1[3] = {-1, -1, -1}, m_nDiffEnd2[3] = {-1, -1, -1};
    bool m_bFirst_next12 = true, m_bFirst_next23 = true;
    int m_nActiveView = 1;
    int m_nActiveLine = -1;
    int ci_From0_last = -1, ci_From1_last = -1;
};
