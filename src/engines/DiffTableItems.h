// What the row and column pairing of a table compare reads from the table it compares.
#pragma once

#include <string>

class DiffTableItems {
public:
    virtual ~DiffTableItems() = default;
    // The row's current text, real numbering: the edited text when the row was edited in place, else the
    // text as loaded. False when the side has no such row.
    virtual bool GetRowData(unsigned char side, int row, std::string& text) const = 0;
    // The column's cells of rows iStartRow to iEndRow, each with its delimiter, real column numbers. A start
    // below 1 means row 0 when the side is in first-row mode, else row 1; an end below 1 or beyond the row
    // count means the last row, but an end of 0 in first-row mode means the header row alone.
    virtual bool GetColumnTextA(unsigned char side, int column, int iStartRow, int iEndRow,
                                std::string& text) const = 0;
    // The side's row 0 is a header row.
    virtual bool GetFirstRowMode(unsigned char side) const = 0;
    // The table compare ignores case: texts are measured with their letters lowered.
    virtual bool IgnoreCase() const = 0;
};
