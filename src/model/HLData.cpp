// Highlight store of a view: refilling the ordered vector, moving entries to and from the flat array, line lookup.
#include "model/HLData.h"

#include <algorithm>

#include "model/RowKinds.h"

namespace korta_util {
namespace {

char Kind(const change_info_hl& range)
{
    return static_cast<char>(range.chrResNumber & 0xFF);
}

// An added range has no text on the left and a deleted one none on the right: the empty side is
// pinned to where the other side's text sits.
void NormaliseRanges(change_info_hl* range)
{
    // Just the side without text is changed. An added range with From1 5 gets From0 5 and To0 4,
    // which reads as empty; at From1 0 there is no position before it, so To0 stays as it was.
    for (; range; range = range->next) {
        if (Kind(*range) == VD_KIND_ADDED) {
            range->From0 = range->From1;
            if (range->From1 > 0)
                range->To0 = range->From1 - 1;
        } else if (Kind(*range) == VD_KIND_DELETED) {
            range->From1 = range->From0;
            if (range->From0 > 0)
                range->To1 = range->From0 - 1;
        }
    }
}

} // namespace

CVDHLData::~CVDHLData()
{
    // No chain is freed twice: FillPointersArray empties the vector when the array takes the
    // chains over, and FillVector nulls the array's pointers before freeing it.
    ClearPointersArray();
    ClearVector();
}

void CVDHLData::ClearHLItem(change_info_hl* pChiHead)
{
    while (pChiHead) {
        // Read before the delete, as the node is gone afterwards.
        change_info_hl* next = pChiHead->next;
        delete pChiHead;
        pChiHead = next;
    }
}

void CVDHLData::ClearVector()
{
    for (stHLdata& entry : m_vHLData)
        ClearHLItem(entry.pChI);
    m_vHLData.clear();
}

void CVDHLData::ClearPointersArray()
{
    for (std::uint32_t i = 0; m_pHLData && i < m_iHLDataSize; ++i)
        ClearHLItem(m_pHLData[i].pChI);
    delete[] m_pHLData;
    delete[] m_puiLMap;
    delete[] m_puiRMap;
    m_pHLData = nullptr;
    m_puiLMap = nullptr;
    m_puiRMap = nullptr;
    m_iHLDataSize = 0;
    m_uiLSize = 0;
    m_uiRSize = 0;
}

void CVDHLData::ClearHLList()
{
    ClearPointersArray();
    ClearVector();
}

void CVDHLData::ResetUpdated()
{
    // Starts a refill: entries that stay without the bit are the ones RemoveNotUpdated frees.
    for (stHLdata& entry : m_vHLData)
        entry.uiHLState &= ~kUpdated;
}

bool CVDHLData::UpdateHLDataState(unsigned int nLineL, unsigned int nLineR, iterator* pIter)
{
    // Searches from *pIter but leaves the caller's iterator where it was.
    for (auto it = pIter ? *pIter : m_vHLData.begin(); it != m_vHLData.end(); ++it) {
        if (it->nLineL == nLineL && it->nLineR == nLineR) {
            it->uiHLState |= kUpdated;
            return true;
        }
    }
    return false;
}

void CVDHLData::RemoveNotUpdated()
{
    // A partition keeps the dropped entries whole at the end, so their chains can still be freed;
    // std::remove_if would leave unspecified values there. Being stable, it also keeps the line
    // order GetHLData searches by.
    auto kept = std::stable_partition(m_vHLData.begin(), m_vHLData.end(),
                                      [](const stHLdata& e) { return (e.uiHLState & kUpdated) != 0; });
    for (auto it = kept; it != m_vHLData.end(); ++it)
        ClearHLItem(it->pChI);
    m_vHLData.erase(kept, m_vHLData.end());
}

void CVDHLData::FillPointersArray()
{
    ClearPointersArray();
    if (m_vHLData.empty())
        return;
    m_pHLData = new stHLdata[m_vHLData.size()];
    // Copies the pointers, not the chains.
    std::copy(m_vHLData.begin(), m_vHLData.end(), m_pHLData);
    m_iHLDataSize = static_cast<std::uint32_t>(m_vHLData.size());
    m_vHLData.clear(); // the chains now belong to the array
}

void CVDHLData::FillVector()
{
    m_vHLData.clear(); // its chains, if any, are the array's too
    for (std::uint32_t i = 0; m_pHLData && i < m_iHLDataSize; ++i) {
        m_vHLData.push_back(m_pHLData[i]);
        // Without this, ClearPointersArray below would free the chains the vector has just taken.
        m_pHLData[i].pChI = nullptr;
    }
    ClearPointersArray();
}

void CVDHLData::AddHLData(VD_HL_DATA& stNewHLItem, iterator* pIter, bool bAppendMode)
{
    NormaliseRanges(stNewHLItem.pChI);
    if (bAppendMode) {
        m_vHLData.push_back(stNewHLItem);
        if (pIter)
            *pIter = m_vHLData.end() - 1;
        return;
    }
    stHLdata added = stNewHLItem;
    // Entries before *pIter are not looked at, so a caller that passes it has to add its pairs in
    // ascending order.
    auto it = pIter ? *pIter : m_vHLData.begin();
    for (; it != m_vHLData.end(); ++it) {
        if (it->nLineL == added.nLineL && it->nLineR == added.nLineR) {
            if (it->pChI != added.pChI) // the same chain handed in again stays alive
                ClearHLItem(it->pChI);
            *it = added; // takes the new entry's state as it is
            break;
        }
        // Both lines must lie beyond the new pair: (5,6) goes in before (8,9), but the walk passes
        // an entry such as (8,6).
        if (it->nLineL > added.nLineL && it->nLineR > added.nLineR) {
            added.uiHLState |= kUpdated;
            it = m_vHLData.insert(it, added);
            break;
        }
    }
    if (it == m_vHLData.end()) {
        added.uiHLState |= kUpdated;
        m_vHLData.push_back(added);
        it = m_vHLData.end() - 1;
    }
    // Insertion may move the storage: leave the caller's iterator on a valid entry.
    if (pIter)
        *pIter = it;
}

void CVDHLData::UpdateHLLinesNew(std::uint32_t nUpdateFrom, std::uint32_t nValue, unsigned char btLeft, bool bPlus)
{
    const bool bLeft = btLeft != 0;
    // Leaves the entries in the form they are in; a real shift of vector entries ends in the flat
    // array.
    if (nValue == 0)
        return;
    const bool flat = m_pHLData && m_iHLDataSize > 0;
    stHLdata* begin = flat ? m_pHLData : m_vHLData.data();
    stHLdata* end = begin + (flat ? m_iHLDataSize : m_vHLData.size());
    bool shifting = false;
    for (stHLdata* e = begin; e != end; ++e) {
        std::uint32_t& line = bLeft ? e->nLineL : e->nLineR;
        shifting = shifting || line >= nUpdateFrom;
        if (!shifting)
            continue;
        if (bPlus)
            line += nValue;
        else if (line >= nValue)
            line -= nValue;
    }
    if (!flat)
        FillPointersArray();
}

bool CVDHLData::RemoveHLLine(std::uint32_t nLine, unsigned char btLeft)
{
    const unsigned int size = GetSize();
    // Works in either form; if the last flat entry goes, the array is freed and GetSize counts the
    // empty vector, 0.
    RemoveHLEntries([&](const stHLdata& e) { return (btLeft ? e.nLineL : e.nLineR) == nLine; });
    return GetSize() != size;
}

unsigned int CVDHLData::GetSize() const
{
    if (m_pHLData && m_iHLDataSize > 0)
        return m_iHLDataSize;
    return static_cast<unsigned int>(m_vHLData.size());
}

bool CVDHLData::GetHLData(int iLine, unsigned char btLeft, stHLdata& stHLItem) const
{
    if (!m_pHLData || m_iHLDataSize == 0 || iLine < 0)
        return false;
    const auto line = static_cast<std::uint32_t>(iLine);
    auto key = [btLeft](const stHLdata& e) { return btLeft ? e.nLineL : e.nLineR; };
    const stHLdata* begin = m_pHLData;
    const stHLdata* end = begin + m_iHLDataSize;
    // Needs the entries ordered by the chosen side; of several with that line, the first is found.
    const stHLdata* hit = std::lower_bound(begin, end, line,
                                           [&key](const stHLdata& e, std::uint32_t l) { return key(e) < l; });
    if (hit == end || key(*hit) != line)
        return false;
    // The copy shares the chain with the store, which still owns it and frees it.
    stHLItem = *hit;
    return true;
}

} // namespace korta_util
