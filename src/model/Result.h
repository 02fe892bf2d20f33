// The chain of difference blocks of one compare, with a cursor, an index by number and Git merge upkeep.
#pragma once

#include <wx/defs.h>

#include "model/ChangeInfo.h"

namespace vd {
class CompareSettings;
class SessionContext;
}

struct stHLWords;
class CResult;

// The difference blocks of a result and the lines of each side they hold. Alignment gaps ('f', 'g': lines
// the ignore options set opposite nothing) are no difference.
struct stDifferenceCounts {
    int blocks = 0;
    long long lines1 = 0;
    long long lines2 = 0;
};
stDifferenceCounts CountDifferences(const CResult* result);

class CResult {
public:
    explicit CResult(vd::SessionContext* pParentSession);
    // Blocks placed by these settings; its release shows progress in the session, when there is one.
    CResult(const vd::CompareSettings& settings, vd::SessionContext* session);
    virtual ~CResult();
    CResult(const CResult&) = delete;
    CResult& operator=(const CResult&) = delete;

    // Adopting and handing out chains.
    void SetList(ChangeInfoInterface* pFirst, ChangeInfoInterface* pLast);
    void ImportList(ChangeInfoInterface* pFirst, ChangeInfoInterface* pLast) { SetList(pFirst, pLast); }
    void ExportList(ChangeInfoInterface*& pFirst, ChangeInfoInterface*& pLast) const;
    void ForgetList();
    void ExportListAndForget(ChangeInfoInterface*& pFirst, ChangeInfoInterface*& pLast);
    void SetAdditional(int v) { Additional = v; }
    int GetAdditional() const { return Additional; }
    void SetNotEnoughMemory(bool b);
    void ResetIsNotEnoughMemory() { SetNotEnoughMemory(false); }

    // Filling.
    bool AddNodeToCurrent(stChangeInfoTemp& chiNode, char** ppBallastBuffer);
    // The compare that fills the result says the mode it runs in; blocks are then placed by that mode, not by
    // one the session switched to meanwhile. Without it the session's mode of the moment is read.
    void TakeCompareMode(int iCompareMode) { m_iFillingMode = iCompareMode; }
    wxInt64 GetCounter() const { return counter; }

    // Cursor and reading.
    bool Reset();
    bool ResetToEnd();
    ChangeInfoInterface* GetCurrent() const { return Current; }
    ChangeInfoInterface* GetCurrentResult() const { return Current; }
    bool GetCurrentResult(stChangeInfoTemp& chi) const;
    ChangeInfoInterface* GetNextResult();
    ChangeInfoInterface* GetPrevResult();
    bool GetNextResult(stChangeInfoTemp& chi, stChangeInfoTemp* pChiNext);
    bool GetPrevResult(stChangeInfoTemp& chi);
    ChangeInfoInterface* MoveToNext(bool bTestMatchFaked = false, bool* pbFakedMatchingLeft = nullptr,
                                    bool* pbFakedMatchingRight = nullptr, bool bGetGitConflict = false);
    ChangeInfoInterface* MoveToPrev(bool bTestMatchFaked = false, bool* pbFakedMatchingLeft = nullptr,
                                    bool* pbFakedMatchingRight = nullptr, bool bGetGitConflict = false);
    ChangeInfoInterface* GetList(bool bGet_D = false, bool bGetGitConflict = false) const;
    ChangeInfoInterface* GetListEnd(bool bGet_D = false, bool bGetGitConflict = false) const;
    void RestoreCurrent(const ChangeInfoInterface* pChiiCurrent);
    ChangeInfoInterface* GetResultByNum(int nResultNumber, int* pnMissingLinesLeft = nullptr,
                                        int* pnMissingLinesRight = nullptr) const;
    void UpdateAuxTable();

    // Git merge bookkeeping (text blocks only).
    void SetAddedRealGitLines();
    void UpdateGitMerge(int iResultNumToUpdateFrom, int iRealLineFrom, int iRealLineCount, bool bAdd,
                        unsigned int uiFlags);
    void UpdateGitAcceptAll(bool bAdd, bool bUpdateA);
    void ResetGitMerge();
    int GetPrevRealLineFromGitLine(int iLine, unsigned char ucFrameNum) const;
    int GetNextRealLineFromGitLine(int iLine, unsigned char ucFrameNum) const;
    void GetGitResultsToUpdate(int iRealLine, int& iResNumFrom, int& iResNumTo) const;
    int GetLastResNumForLine(int iLine, bool bLeft, int& iNewLineTo) const;

    // Single-line results over word items (the blocks count items of the lists).
    // A result over a partial list (words only or separators only) comes to positions of the full list.
    void UpdateHLPositions(const stHLWords& hlWordL, const stHLWords& hlWordR);
    // Fills this empty result with one-item blocks from a word result and a separator result over the
    // full lists, marking the items they cover; both inputs are cleared.
    void CombineHLResults(CResult& resultWords, CResult& resultNonWords, stHLWords& hlWordsL, stHLWords& hlWordsR,
                          const char* psLeftLine, const char* psRightLine);

    // Releasing.
    void Clear(bool bShowProgress, bool bForbidProgress);
    void BackwardClear(bool bShowProgress, bool bCheckMemory);

    // Whether a block is a Git conflict that neither side has been taken for yet.
    static bool IsGitConflict(const ChangeInfoInterface* p);

    wxInt64 m_i64CommonBeginLen = 0;
    wxInt64 m_i64CommonEndLen = 0;
    bool m_bNotEnoughMemory = false;
    unsigned int m_uiAddedRealGitLines = 0;

private:
    void ResetMemoryBookkeeping();

    ChangeInfoInterface* List = nullptr;
    ChangeInfoInterface* Current = nullptr;
    ChangeInfoInterface* End = nullptr;
    ChangeInfoInterface* List_D = nullptr;
    ChangeInfoInterface* End_D = nullptr;
    wxInt64 counter = 0;
    int Additional = 0;
    const vd::CompareSettings* m_settings = nullptr;
    vd::SessionContext* m_pParentSession = nullptr; // for progress; null without a window
    int m_iResultMode = 3;
    int m_iFillingMode = -1; // the mode of the compare filling the result; -1 none said
    ChangeInfoInterface** m_pAuxTable = nullptr;
    wxInt64 m_iAuxTableSize = 0;
    wxInt64 m_i64LatestAvailMemory = -1;
    wxInt64 m_i64MemoryTest = 0;
    wxInt64 m_i64MemoryTestPrev = 0;
    int m_iSizeToSub = 8;
};
