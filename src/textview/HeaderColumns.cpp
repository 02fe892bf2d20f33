// The column descriptions of a themed column header.
#include "textview/HeaderColumns.h"

#include <wx/string.h>

#include "foundation/text/NumberFormat.h"

namespace vd {
namespace {

// Keeps an ordered list of column descriptions and answers questions about them by id, index or
// place among the shown columns. A lookup by id takes the first entry whose low byte matches, so
// 0x102 answers to 2. Places are stored in the entries and do not follow a change of visibility by
// themselves: after ReadColumnsData or SetColumnData, RenumberColumns has to run before FindShown,
// GetColPos or the place from GetColumnWidthByID reflects it.
bool SameId(unsigned a, unsigned char b) { return (a & 0xFF) == b; }

} // namespace

stHeaderData* CHeaderColumns::Find(unsigned char btColID, int iUseNumber)
{
    return const_cast<stHeaderData*>(static_cast<const CHeaderColumns*>(this)->Find(btColID, iUseNumber));
}

const stHeaderData* CHeaderColumns::Find(unsigned char btColID, int iUseNumber) const
{
    if (m_lstColumns.empty())
        return nullptr;
    // An index wins over the id, which is then not looked at; an index past the end gives null
    // instead of falling back to the id.
    if (iUseNumber >= 0)
        return static_cast<std::size_t>(iUseNumber) < m_lstColumns.size() ? &m_lstColumns[static_cast<std::size_t>(iUseNumber)]
                                                                         : nullptr;
    for (const stHeaderData& d : m_lstColumns)
        if (SameId(d.uiID, btColID))
            return &d;
    return nullptr;
}

stHeaderData* CHeaderColumns::FindShown(int nPos)
{
    for (stHeaderData& d : m_lstColumns)
        if (d.iNum == nPos)
            return &d;
    return nullptr;
}

bool CHeaderColumns::GetColumnData(unsigned char btColID, stHeaderData& ColumnData, int iUseNumber) const
{
    ColumnData = stHeaderData();
    // A default entry carries -1, the mark of a hidden column; a failed lookup leaves place 0
    // instead.
    ColumnData.iNum = 0;
    const stHeaderData* d = Find(btColID, iUseNumber);
    if (!d)
        return false;
    ColumnData = *d;
    return true;
}

void CHeaderColumns::SetColumnData(unsigned char btColID, const stHeaderData& ColumnData, int iUseNumber)
{
    // The whole entry is replaced, its id and place included, so later lookups go by the new id.
    // Nothing happens when the entry is missing.
    if (stHeaderData* d = Find(btColID, iUseNumber))
        *d = ColumnData;
}

int CHeaderColumns::RenumberColumns(unsigned char btColID)
{
    int next = 0, found = -1;
    for (stHeaderData& d : m_lstColumns) {
        // Visible, denied, visible become 0, -1, 1: a hidden entry uses up no number.
        d.iNum = IsHeaderColumnVisible(d) ? next++ : -1;
        // A hidden match leaves found at -1, so a later entry with the same low byte can still
        // supply the number.
        if (found < 0 && SameId(d.uiID, btColID))
            found = d.iNum;
    }
    return found;
}

unsigned CHeaderColumns::SetFrameWidth() const
{
    unsigned sum = 0;
    for (const stHeaderData& d : m_lstColumns)
        if (IsHeaderColumnVisible(d) && d.iWidth >= 0)
            sum += static_cast<unsigned>(d.iWidth);
    return sum;
}

int CHeaderColumns::GetColumnWidthByID(unsigned char btColID, int* pnDefLength, int* piPos) const
{
    const stHeaderData* d = Find(btColID, -1);
    if (!d || !IsHeaderColumnVisible(*d))
        return 0;
    if (piPos)
        *piPos = d->iNum;
    if (d->iWidth <= 0 && pnDefLength && *pnDefLength > 0)
        return *pnDefLength;
    return d->iWidth;
}

std::wstring CHeaderColumns::SaveColumnsData() const
{
    std::wstring out;
    // An entry with id 2, shown and locked (1 + 16), and width 80 is written as 2|17|80|.
    for (const stHeaderData& d : m_lstColumns)
        out += std::to_wstring(d.uiID) + L"|" + std::to_wstring(d.uiState) + L"|" + std::to_wstring(d.iWidth) + L"|";
    return out;
}

void CHeaderColumns::ReadColumnsData(const std::wstring& sData)
{
    std::size_t pos = 0;
    // The next token up to a separator; false when none follows.
    auto token = [&](int& value) {
        const std::size_t bar = sData.find(L'|', pos);
        if (bar == std::wstring::npos)
            return false;
        value = korta_util::KORTA_Str2Int(wxString(sData.substr(pos, bar - pos)));
        pos = bar + 1;
        return true;
    };
    while (pos < sData.size()) {
        int id = 0, state = 0;
        if (!token(id))
            break;
        // Just this token is dropped and the next one is tried as an id: -1|2|1|80| still sets
        // entry 2 to state 1 and width 80.
        if (id < 0)
            continue;
        if (!token(state))
            break;
        if (state < 0)
            continue;
        // The width runs to the next separator or to the end of the text.
        const std::size_t bar = sData.find(L'|', pos);
        const std::wstring width = sData.substr(pos, bar == std::wstring::npos ? std::wstring::npos : bar - pos);
        // The position moves on before the lookup, so the width of an unknown id is consumed too
        // and the next id is read from the right token.
        pos = bar == std::wstring::npos ? sData.size() : bar + 1;
        if (stHeaderData* d = Find(static_cast<unsigned char>(id), -1)) {
            d->uiState = static_cast<unsigned>(state);
            d->iWidth = korta_util::KORTA_Str2Int(wxString(width));
        }
    }
}

std::wstring CHeaderColumns::GetColumnHeader(unsigned char btColID) const
{
    const stHeaderData* d = Find(btColID, -1);
    return d ? d->wsName : std::wstring();
}

bool CHeaderColumns::IsColOn(unsigned char btColID) const
{
    const stHeaderData* d = Find(btColID, -1);
    return d && IsHeaderColumnVisible(*d);
}

bool CHeaderColumns::IsDenied(unsigned char btColID) const
{
    const stHeaderData* d = Find(btColID, -1);
    return d && (d->uiState & HEADER_COL_DENIED);
}

bool CHeaderColumns::IsFrameOn() const
{
    for (const stHeaderData& d : m_lstColumns)
        if (IsHeaderColumnVisible(d))
            return true;
    return false;
}

void CHeaderColumns::GetColSepCount(unsigned short& nCount, bool bForceToRestoreAll) const
{
    nCount = 0;
    // States 1, 0 and 9 count as 1, or as 2 when forced, since the denied third one is left out
    // both ways.
    for (const stHeaderData& d : m_lstColumns)
        if (!(d.uiState & HEADER_COL_DENIED) && ((d.uiState & HEADER_COL_SHOWN) || bForceToRestoreAll))
            ++nCount;
}

bool CHeaderColumns::IsVisibleBefore(unsigned char btColID, bool& bIsVisibleCurrent) const
{
    bIsVisibleCurrent = false;
    bool before = false;
    for (const stHeaderData& d : m_lstColumns) {
        if (SameId(d.uiID, btColID)) {
            bIsVisibleCurrent = IsHeaderColumnVisible(d);
            return before;
        }
        before = before || IsHeaderColumnVisible(d);
    }
    return false;
}

void CHeaderColumns::LockColumn(unsigned char btColID)
{
    // Flips the bit, so a second call unlocks the column again; ResetLocked clears it whatever it
    // was.
    if (stHeaderData* d = Find(btColID, -1))
        d->uiState ^= HEADER_COL_LOCKED;
}

void CHeaderColumns::ResetLocked(int iPos)
{
    if (stHeaderData* d = FindShown(iPos))
        d->uiState &= ~static_cast<unsigned>(HEADER_COL_LOCKED);
}

int CHeaderColumns::GetColPos(int value, bool bIndex) const
{
    for (const stHeaderData& d : m_lstColumns) {
        // A hidden entry gives -1 here, while 0 stands both for the first place and for no match.
        if (!bIndex && SameId(d.uiID, static_cast<unsigned char>(value)))
            return d.iNum;
        if (bIndex && d.iNum == value)
            return static_cast<int>(d.uiID);
    }
    return 0;
}

} // namespace vd
