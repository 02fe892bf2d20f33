// The columns of one folder result pane: which exist where, which are shown or locked, their stored widths and
// the "|"-separated layout text a session keeps them in.
#pragma once

#include <cstdint>
#include <vector>

#include <wx/string.h>

// Column ids.
enum : std::uint32_t {
    kColName = 1,
    kColSize = 2,
    kColDate = 3,
    kColCRC = 4,
    kColAction = 5,
    kColType = 6,
    kColStatus = 7,
};

// Column state flags.
inline constexpr std::uint32_t kColShown = 0x01;
inline constexpr std::uint32_t kColExcluded = 0x08;
inline constexpr std::uint32_t kColLocked = 0x10;

struct stDirTreeColumnData {
    std::uint32_t uiID = 0;
    std::uint32_t uiState = 0;
    int iWidth = -1; // -1 or 0: none stored yet
    int iNum = -1;   // position in the control; -1: not created
    int iAlignment = 0;
};

class CFolderColumns {
public:
    // The default set of pane 1..3 of a session in compare mode 1 (folder), 2 (three-way) or 7 (sync).
    CFolderColumns(int iCompareMode, int iPane);

    const std::vector<stDirTreeColumnData>& Columns() const { return m_lstColumns; }
    stDirTreeColumnData* Find(std::uint32_t uiID);
    const stDirTreeColumnData* Find(std::uint32_t uiID) const;
    // The column at a position in the control, or null.
    stDirTreeColumnData* AtPosition(int iPos);

    // Shown and not excluded.
    bool IsColOn(std::uint32_t uiID) const;
    // Columns shown (or all with bAll) and not excluded.
    int GetColSepCount(bool bAll) const;
    // bIndex false: the position of the id, -1 for a missing or hidden column; true: the id at the position, 0
    // when none.
    int GetColPos(int iColIDOrIndex, bool bIndex) const;

    wxString SaveColumnsData() const;
    // Reads a layout text: state and width per known id; an empty text changes nothing. True when read.
    bool ReadColumnsData(const wxString& sText);

    // Sets or clears the shown flag; false for a missing or excluded column.
    bool SetShown(std::uint32_t uiID, bool bShow);
    bool ToggleShown(std::uint32_t uiID);
    // Toggles the lock of the column at a position.
    void ToggleLocked(int iPos);
    void ResetLocked(int iPos);
    // Stores a width for the column at a position unless it is locked (then *pbLocked is set); the id of the
    // column stored, 0 when none or locked.
    std::uint32_t SetWidthInList(int iPos, int iWidth, bool* pbLocked);
    // A width the user gave a column (a header drag, here or in a pane kept in step) stays through the layouts
    // that fit the other columns to their texts and the pane; kept for the pane's life, not in the layout text.
    void MarkUserSized(std::uint32_t uiID);
    bool IsUserSized(std::uint32_t uiID) const;

    // The header text of a column id for pane iPane.
    static wxString HeaderText(std::uint32_t uiID, int iPane);
    // How a column's values align: sizes right, dates as the "Date Time Alignment" setting says (1 centred,
    // 2 right, any other value left), checksums centred, the rest left (0).
    static int Alignment(std::uint32_t uiID, int iDateTimeAlignment);

private:
    std::vector<stDirTreeColumnData> m_lstColumns;
    std::uint32_t m_userSized = 0; // a bit per column id
};
