// The intra-line difference ranges of one pair of lines: a chain of change_info_hl nodes with a cursor.
#pragma once

#include <wx/defs.h>

#include "model/HLData.h"

using PVD_CHANGE_INFO_HL = change_info_hl*;

namespace hl {
inline char getChr(const change_info_hl& c) { return static_cast<char>(c.chrResNumber & 0xFF); }
inline void setChr(change_info_hl& c, char chr)
{
    c.chrResNumber = (c.chrResNumber & ~0xFFu) | static_cast<unsigned char>(chr);
}
inline std::uint32_t getResNum(const change_info_hl& c) { return c.chrResNumber >> 8; }
inline void setResNum(change_info_hl& c, std::uint32_t n) { c.chrResNumber = (n << 8) | (c.chrResNumber & 0xFF); }
inline bool IsEmpty(const change_info_hl& c) { return !c.From0 && !c.To0 && !c.From1 && !c.To1; }
} // namespace hl

class CHighlightResult {
public:
    CHighlightResult(int iMode, int bTextLite) : m_iMode(iMode), m_bTextLite(bTextLite) {}
    // Frees nothing: whoever filled the list frees it with Clear or hands it on.
    virtual ~CHighlightResult() = default;
    CHighlightResult(const CHighlightResult&) = delete;
    CHighlightResult& operator=(const CHighlightResult&) = delete;

    void Clear();
    void ResetIsNotEnoughMemory();
    bool IsNotEnoughMemory() const { return m_bNotEnoughMemory; }
    unsigned long GetCounter() const { return counter; }

    bool Reset();
    change_info_hl* GetCurrent() const { return Current; }
    change_info_hl* GetList() const { return List; }
    change_info_hl* MoveToNext(unsigned char bTestMatchFaked);
    void ImportList(change_info_hl* list, change_info_hl* end);
    void ExportListAndForget(change_info_hl*& list, change_info_hl*& end);
    void ForgetList();
    void SetEnd(change_info_hl* pEnd);

    // Appends a copy of the node after the cursor, its positions moved out of the trimmed middle part;
    // false (the ballast freed) when no node could be allocated.
    bool AddNodeToCurrent(const change_info_hl* pNode, char** ppBallastBuffer);
    // Links a chain after the cursor, taking its nodes over; false for null.
    bool AddNodesToCurrent(change_info_hl* pNode);

    bool GetCurrentResult(change_info_hl& chi, bool bSkipEmpty);
    bool GetNextResult(change_info_hl& chi, bool bSkipEmpty);
    bool GetPrevResult(change_info_hl& chi, bool bSkipEmpty);
    bool GetLastResult(change_info_hl& chi, bool bSkipEmpty);
    void GetResultByNum(change_info_hl& chi, int nResultNumber, int iGetAnotherIfEmpty);

    wxInt64 m_i64CommonBeginLen = 0;
    wxInt64 m_i64CommonEndLen = 0;
    bool m_bNotEnoughMemory = false;

private:
    // The modes whose line comparer trims the common ends of lines, so positions come back shifted.
    bool Trims() const;

    change_info_hl* List = nullptr;
    change_info_hl* Current = nullptr;
    change_info_hl* End = nullptr;
    unsigned long counter = 0;
    int m_iMode = 0;
    int m_bTextLite = 0;
};
