// The column set of a folder result pane and its layout text.
#include "folders/FolderColumns.h"
#include "foundation/compare/CompareMode.h"

#include <wx/intl.h>
#include <wx/tokenzr.h>

namespace {

// The toolkit's alignment flags, as the tree-list control reads them.
constexpr int kAlignLeft = 0, kAlignRight = 0x200, kAlignCentre = 0x900;
// The "Date Time Alignment" values.
constexpr int kDateCentred = 1, kDateRight = 2;

// The whole token must be a number: "12" gives 12, while "" and "12x" give false, and value is
// then not to be used.
bool Readable(const wxString& token, long& value) { return !token.empty() && token.ToLong(&value); }

} // namespace

// Positions run without gaps over the columns that exist. Folder mode, pane 1: name to CRC take 0
// to 3, action 4, type 5, status 6. Three-way, pane 2: no action, type 4, status 5. A column that
// does not exist here keeps its entry with position -1, so Find still returns it and callers have
// to test iNum. CRC, type and status begin hidden, which does not cost them their position.
CFolderColumns::CFolderColumns(int iCompareMode, int iPane)
{
    const bool action = iCompareMode == VD_MODE_FOLDER || iCompareMode == VD_MODE_FOLDER_SYNC;
    const bool status = iPane == 1 || (iPane == 2 && iCompareMode == VD_MODE_FOLDER_3WAY);
    const int typePos = action ? 5 : 4;
    m_lstColumns = {
        {kColName, kColShown, -1, 0, 0},
        {kColSize, kColShown, -1, 1, kAlignRight},
        {kColDate, kColShown, -1, 2, kAlignLeft},
        {kColCRC, 0, -1, 3, kAlignCentre},
        {kColAction, action ? kColShown : 0u, -1, action ? 4 : -1, 0},
        {kColType, 0, -1, typePos, 0},
        {kColStatus, 0, -1, status ? typePos + 1 : -1, 0},
    };
}

stDirTreeColumnData* CFolderColumns::Find(std::uint32_t uiID)
{
    for (stDirTreeColumnData& c : m_lstColumns)
        if (c.uiID == uiID)
            return &c;
    return nullptr;
}

const stDirTreeColumnData* CFolderColumns::Find(std::uint32_t uiID) const
{
    return const_cast<CFolderColumns*>(this)->Find(uiID);
}

stDirTreeColumnData* CFolderColumns::AtPosition(int iPos)
{
    // Columns not created all hold -1, so a search for -1 would hand one of them out.
    if (iPos < 0)
        return nullptr;
    for (stDirTreeColumnData& c : m_lstColumns)
        if (c.iNum == iPos)
            return &c;
    return nullptr;
}

bool CFolderColumns::IsColOn(std::uint32_t uiID) const
{
    const stDirTreeColumnData* c = Find(uiID);
    return c && c->iNum >= 0 && (c->uiState & kColShown) && !(c->uiState & kColExcluded);
}

int CFolderColumns::GetColSepCount(bool bAll) const
{
    int count = 0;
    for (const stDirTreeColumnData& c : m_lstColumns)
        if (c.iNum >= 0 && !(c.uiState & kColExcluded) && (bAll || (c.uiState & kColShown)))
            ++count;
    return count;
}

int CFolderColumns::GetColPos(int iColIDOrIndex, bool bIndex) const
{
    // Both directions share one scan. Folder mode, pane 1: position 4 gives id 5, and id 5 gives
    // position 4. The shown flag plays no part, so the hidden CRC column still answers 3.
    for (const stDirTreeColumnData& c : m_lstColumns) {
        if (bIndex && c.iNum == iColIDOrIndex && c.iNum >= 0)
            return static_cast<int>(c.uiID);
        if (!bIndex && static_cast<int>(c.uiID) == iColIDOrIndex)
            return c.iNum < 0 ? -1 : c.iNum;
    }
    // Ids start at 1, so 0 tells a missing id; position 0 is the first column, so a missing one is -1.
    return bIndex ? 0 : -1;
}

wxString CFolderColumns::SaveColumnsData() const
{
    wxString text;
    for (const stDirTreeColumnData& c : m_lstColumns) {
        if (!text.empty())
            text += "|";
        // Three numbers per column, hidden ones included, in list order: by default the text
        // begins with "1|1|-1" for the name. Positions are left out, since the constructor derives
        // them from mode and pane.
        text += wxString::Format("%u|%u|%d", c.uiID, c.uiState, c.iWidth);
    }
    return text;
}

bool CFolderColumns::ReadColumnsData(const wxString& sText)
{
    if (sText.empty())
        return false;
    // An empty id is skipped, so a text that begins with "|" reads the same as one without it.
    wxStringTokenizer tokens(sText, "|");
    while (tokens.HasMoreTokens()) {
        long id = 0;
        if (!Readable(tokens.GetNextToken(), id) || !tokens.HasMoreTokens())
            continue;
        long state = 0;
        if (!Readable(tokens.GetNextToken(), state))
            continue;
        long width = 0;
        // A missing or unreadable width becomes 0, which counts as none stored.
        if (tokens.HasMoreTokens() && !tokens.GetNextToken().ToLong(&width))
            width = 0;
        // An unknown id is dropped after its state and width were consumed, so the next group
        // starts at its own id. The state replaces all flags at once, lock and exclusion included.
        // iNum is untouched: a text saved in another mode can mark the action column shown, yet it
        // stays off where its position is -1.
        if (stDirTreeColumnData* c = Find(static_cast<std::uint32_t>(id))) {
            c->uiState = static_cast<std::uint32_t>(state);
            c->iWidth = static_cast<int>(width);
        }
    }
    return true;
}

bool CFolderColumns::SetShown(std::uint32_t uiID, bool bShow)
{
    stDirTreeColumnData* c = Find(uiID);
    if (!c || c->iNum < 0 || (c->uiState & kColExcluded))
        return false;
    c->uiState = bShow ? (c->uiState | kColShown) : (c->uiState & ~kColShown);
    return true;
}

bool CFolderColumns::ToggleShown(std::uint32_t uiID)
{
    const stDirTreeColumnData* c = Find(uiID);
    return c && SetShown(uiID, !(c->uiState & kColShown));
}

void CFolderColumns::ToggleLocked(int iPos)
{
    if (stDirTreeColumnData* c = AtPosition(iPos))
        c->uiState ^= kColLocked;
}

void CFolderColumns::ResetLocked(int iPos)
{
    if (stDirTreeColumnData* c = AtPosition(iPos))
        c->uiState &= ~kColLocked;
}

std::uint32_t CFolderColumns::SetWidthInList(int iPos, int iWidth, bool* pbLocked)
{
    stDirTreeColumnData* c = AtPosition(iPos);
    if (!c)
        return 0;
    // The lock holds only for callers that pass pbLocked; with null the width is stored
    // regardless. The flag is set but not cleared here, so the caller starts it at false.
    if ((c->uiState & kColLocked) && pbLocked) {
        *pbLocked = true;
        return 0;
    }
    c->iWidth = iWidth;
    return c->uiID;
}

void CFolderColumns::MarkUserSized(std::uint32_t uiID)
{
    // Find lets only ids 1 to 7 through, which keeps the shift within the 32 bits; the date
    // column, id 3, becomes 0x08.
    if (Find(uiID))
        m_userSized |= 1u << uiID;
}

bool CFolderColumns::IsUserSized(std::uint32_t uiID) const { return Find(uiID) && (m_userSized & (1u << uiID)); }

wxString CFolderColumns::HeaderText(std::uint32_t uiID, int iPane)
{
    switch (uiID) {
    case kColSize: return wxGetTranslation("Size");
    case kColDate: return wxGetTranslation("Date");
    case kColCRC: return "CRC";
    case kColAction: return wxGetTranslation("Action");
    case kColType: return wxGetTranslation("Type");
    case kColStatus:
        return iPane == 1 ? wxGetTranslation("Status 1-2") : iPane == 2 ? wxGetTranslation("Status 2-3")
                                                                         : wxGetTranslation("Status");
    // The name column lands here too, as does an unknown id.
    default: return wxGetTranslation("File/Folder");
    }
}

int CFolderColumns::Alignment(std::uint32_t uiID, int iDateTimeAlignment)
{
    switch (uiID) {
    case kColSize: return kAlignRight;
    case kColDate:
        return iDateTimeAlignment == kDateCentred ? kAlignCentre
               : iDateTimeAlignment == kDateRight ? kAlignRight
                                                  : kAlignLeft;
    case kColCRC: return kAlignCentre;
    default: return kAlignLeft;
    }
}
