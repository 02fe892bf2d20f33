// Intra-line highlight ranges of compared line pairs: the editable vector and the flat array painters read.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

// One highlight range of a line pair, a node of a chain. An empty range has From one above To.
struct change_info_hl {
    change_info_hl* next = nullptr;
    change_info_hl* prev = nullptr;
    int From0 = 0;
    int To0 = 0;
    int From1 = 0;
    int To1 = 0;
    std::uint32_t chrResNumber = 0; // low byte: kind 'a', 'c' or 'd'; upper 24 bits: the range's number
    std::uint16_t ushCellL = 0;     // table cells of the range (table compare)
    std::uint16_t ushCellR = 0;
};

// The highlight entry of one line pair; whoever holds the entry owns its chain.
struct stHLdata {
    change_info_hl* pChI = nullptr;
    std::uint32_t nLineL = 0;
    std::uint32_t nLineR = 0;
    std::uint32_t nBlockCounter = 0;
    std::uint32_t uiHLState = 0; // bit 0: updated in the current refill
};
using VD_HL_DATA = stHLdata;

namespace korta_util {

// The highlight store of one view. Entries live either in the vector (while a refill edits them)
// or in the flat array (while painters look lines up), never in both.
class CVDHLData {
public:
    using iterator = std::vector<stHLdata>::iterator;
    static constexpr std::uint32_t kUpdated = 0x1;

    CVDHLData() = default;
    ~CVDHLData();
    CVDHLData(const CVDHLData&) = delete;
    CVDHLData& operator=(const CVDHLData&) = delete;

    // Frees a chain node by node.
    static void ClearHLItem(change_info_hl* pChiHead);
    // Frees every vector entry's chain and empties the vector.
    void ClearVector();
    // Frees the flat entries' chains, the flat array and both line maps; sizes become 0.
    void ClearPointersArray();
    void ClearHLList();

    // Clears the updated bit of every vector entry.
    void ResetUpdated();
    // From *pIter (or the start) marks the first entry of these two lines as updated; false when none.
    bool UpdateHLDataState(unsigned int nLineL, unsigned int nLineR, iterator* pIter);
    // Drops (and frees) the entries not marked updated, keeping the order of the rest.
    void RemoveNotUpdated();
    // Moves the vector's entries, chains included, into a new flat array.
    void FillPointersArray();
    // Moves the flat array's entries back into the vector and releases the array and maps.
    void FillVector();

    // Adds an entry or replaces the one of the same two lines; the store takes over the entry's
    // chain. In append mode the entry goes to the end as it is; otherwise it is kept ordered by
    // line and marked updated. When pIter is given the walk starts there and *pIter is left on
    // the added or replaced entry.
    void AddHLData(VD_HL_DATA& stNewHLItem, iterator* pIter, bool bAppendMode);

    // Moves the line numbers of one side (btLeft 1: left) by nValue, up or down: every entry whose line is
    // at least nUpdateFrom and every entry after the first such one; a number below nValue is not lowered.
    // The entries end in the flat array.
    void UpdateHLLinesNew(std::uint32_t nUpdateFrom, std::uint32_t nValue, unsigned char btLeft, bool bPlus);
    // Drops (and frees) the entries whose line on one side (btLeft 1: left) is nLine; true when one went.
    bool RemoveHLLine(std::uint32_t nLine, unsigned char btLeft);
    // Drops (and frees) the entries `gone` picks, keeping the order of the rest, in whichever form the table is.
    template <typename Pick>
    void RemoveHLEntries(Pick gone);

    // Entries in the flat array when it holds any, else in the vector.
    unsigned int GetSize() const;
    // Binary search of the flat array by left (btLeft non-zero) or right line number.
    bool GetHLData(int iLine, unsigned char btLeft, stHLdata& stHLItem) const;

    std::vector<stHLdata> m_vHLData;
    stHLdata* m_pHLData = nullptr;
    std::uint32_t m_iHLDataSize = 0;
    std::uint32_t* m_puiLMap = nullptr;
    std::uint32_t* m_puiRMap = nullptr;
    std::uint32_t m_uiLSize = 0;
    std::uint32_t m_uiRSize = 0;
};

template <typename Pick>
void CVDHLData::RemoveHLEntries(Pick gone)
{
    const bool flat = m_pHLData && m_iHLDataSize > 0;
    if (flat)
        FillVector();
    auto kept = std::stable_partition(m_vHLData.begin(), m_vHLData.end(),
                                      [&](const stHLdata& e) { return !gone(e); });
    for (auto it = kept; it != m_vHLData.end(); ++it)
        ClearHLItem(it->pChI);
    m_vHLData.erase(kept, m_vHLData.end());
    if (flat)
        FillPointersArray();
}

} // namespace korta_util
