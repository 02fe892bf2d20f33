// The column descriptions of a themed column header, kept apart from the toolkit's columns: addressing, the
// shown, denied and locked states, numbering of the shown columns, widths, and the saved text form.
#pragma once

#include <string>
#include <vector>

namespace vd {

// State bits of a column.
enum HeaderColumnState : unsigned { HEADER_COL_SHOWN = 1, HEADER_COL_DENIED = 8, HEADER_COL_LOCKED = 0x10 };

struct stHeaderData {
    std::wstring wsName;
    int iWidth = 0;      // 0 or less: no width stored
    unsigned uiID = 0;   // lookups by id compare its low byte only
    int iNum = -1;       // place among the shown columns, -1 when not shown
    unsigned uiState = 0;
};

inline bool IsHeaderColumnVisible(const stHeaderData& d)
{
    return (d.uiState & HEADER_COL_SHOWN) && !(d.uiState & HEADER_COL_DENIED);
}

class CHeaderColumns {
public:
    // iUseNumber: 0 the first entry, a positive number the entry of that index, a negative one the first entry
    // whose id matches; null when there is none.
    stHeaderData* Find(unsigned char btColID, int iUseNumber);
    const stHeaderData* Find(unsigned char btColID, int iUseNumber) const;
    // The entry shown at place nPos; null when none.
    stHeaderData* FindShown(int nPos);

    void Add(const stHeaderData& d) { m_lstColumns.push_back(d); }
    void Clear() { m_lstColumns.clear(); }
    const std::vector<stHeaderData>& Columns() const { return m_lstColumns; }

    // A copy of the addressed entry (empty when none); false when the list is empty or the entry is missing.
    bool GetColumnData(unsigned char btColID, stHeaderData& ColumnData, int iUseNumber) const;
    void SetColumnData(unsigned char btColID, const stHeaderData& ColumnData, int iUseNumber);
    // Numbers the visible entries 0, 1, 2... in order, the others -1; the new number of the entry with the id.
    int RenumberColumns(unsigned char btColID);
    // The sum of the non-negative widths of the visible entries.
    unsigned SetFrameWidth() const;
    // Width of a visible entry (the default when it stores none and a positive default is given), 0 when the
    // entry is not visible; its place goes to piPos.
    int GetColumnWidthByID(unsigned char btColID, int* pnDefLength, int* piPos) const;

    // "id|state|width|" for every entry in order.
    std::wstring SaveColumnsData() const;
    // Applies saved states and widths to the entries with their ids; malformed tokens are skipped.
    void ReadColumnsData(const std::wstring& sData);

    std::wstring GetColumnHeader(unsigned char btColID) const;
    bool IsColOn(unsigned char btColID) const;
    bool IsDenied(unsigned char btColID) const;
    bool IsFrameOn() const;
    // The entries not denied that are shown (or all such with bForceToRestoreAll).
    void GetColSepCount(unsigned short& nCount, bool bForceToRestoreAll) const;
    // Whether an entry before the one with the id is visible; whether that one is goes to bIsVisibleCurrent.
    bool IsVisibleBefore(unsigned char btColID, bool& bIsVisibleCurrent) const;
    void LockColumn(unsigned char btColID);
    void ResetLocked(int iPos);
    // bIndex false: the place of the entry with id `value`; true: the id of the entry at place `value`; 0: none.
    int GetColPos(int value, bool bIndex) const;

private:
    std::vector<stHeaderData> m_lstColumns;
};

} // namespace vd
