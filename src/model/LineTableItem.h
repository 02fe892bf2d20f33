// One line of a compared file in a line table, its edited text, and reading the line's current text.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/encoding/LineTerminators.h"

// The edited text of one line.
struct EditedData {
    std::uint64_t dwLineLength = 0;
    char* pStr = nullptr; // owned array, zero-terminated
};

// Line-data bits of btLineDataNew.
constexpr unsigned char kLineInsertedByEdit = 0x01;
constexpr unsigned char kLineChangedByEdit = 0x02;
constexpr unsigned char kLineCounterpartOfInsert = 0x04;
constexpr unsigned char kLineTextIsOwn = 0x08;
constexpr unsigned char kLineEdited = 0x10;

// State bits of btDiffNew.
constexpr unsigned char kDiffTypeMask = 0x07;
constexpr unsigned char kDiffStickCursor = 0x08;
constexpr unsigned char kDiffConflict = 0x10;
// Set only while the check after a compare walks the rows: the record is saved already.
constexpr unsigned char kDiffSavedByCheck = 0x20;

// Git border marks of ucGitFlags (and of a placeholder row's packed number). Table 1 draws with the
// B-side bits, every other table with the A-side bits.
enum GitMarkBits : unsigned char {
    kGitTopA = 0x01,
    kGitBottomA = 0x02,
    kGitTopB = 0x04,
    kGitBottomB = 0x08,
    kGitInBlock = 0x10,     // side borders only
    kGitEmptyA = 0x20,      // the A-side block has no lines of its own and is drawn as a line
    kGitEmptyB = 0x40,
    kGitChangeStart = 0x80, // a Git change begins on this row; it splits blocks
};

// One item per line of every compared file: a million-line pair holds two million of them, so the item stays
// small. A line's tab count is read from its text when asked; table cells live with the table rows.
struct LineTableItem {
    std::uint32_t dwLineLength = 0;   // bytes of psLine, terminator included
    // The row in memory. Large-file windows keep a line's 64-bit working-copy offset beside the item (its
    // texts pass 4 GiB); there an edited line's item holds its real line here.
    std::uint32_t dwVirtualLineNum = 0;
    std::uint32_t dwResultNumber = 0;
    unsigned char btDiffNew = 0;
    char cSymb = 0;
    unsigned char btLineDataNew = 0;
    unsigned char ucGitFlags = 0;
    EditedData* pEdited = nullptr;
    char* psLine = nullptr;           // UTF-8 text with its terminator, followed by a zero byte
    LineTableItem* pNext = nullptr;

    void SetDiff(unsigned char type) { btDiffNew = static_cast<unsigned char>((btDiffNew & ~kDiffTypeMask) | (type & kDiffTypeMask)); }
    unsigned char GetDiff() const { return btDiffNew & kDiffTypeMask; }
    void SetStickCursor(bool b) { btDiffNew = b ? (btDiffNew | kDiffStickCursor) : (btDiffNew & ~kDiffStickCursor); }
    bool GetStickCursor() const { return (btDiffNew & kDiffStickCursor) != 0; }
    void SetConflict(bool b) { btDiffNew = b ? (btDiffNew | kDiffConflict) : (btDiffNew & ~kDiffConflict); }
    bool GetConflict() const { return (btDiffNew & kDiffConflict) != 0; }
};
static_assert(sizeof(LineTableItem) <= 40, "every byte of the item costs two megabytes at a million-line pair");
using PVD_TMS_LINE_TABLE = LineTableItem*;

namespace korta_util {

// The current text of a line and its byte length: the edited text when the line carries one (outside
// large-file mode and unless bit 0x08 says the line's own text counts), else psLine. With
// bCreateNewBuffer a new zero-filled copy of length + 2 bytes owned by the caller (delete[]).
char* GetERLineFromItem(LineTableItem* pItem, bool bLargeMode, int* pnLineLength, int* pbEdited,
                        bool bCreateNewBuffer);
// The current text of a line (outside large-file mode), NUL bytes included; with `edited`, 1 when it is an edit.
std::string CurrentLineText(LineTableItem* pItem, unsigned char* edited = nullptr);

// A deep copy of an edit record (null for null).
EditedData* CopyEditedData(const EditedData* pEdited);
// Frees the text and the record and sets the pointer to null.
void ClearEditedData(EditedData*& pEdited);

} // namespace korta_util
