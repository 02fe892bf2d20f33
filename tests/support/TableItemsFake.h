// A two-sided table for the row and column pairing: each cell's text with its delimiter, row by row (row 0
// is the header row), and rows edited in place.
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engines/DiffTableItems.h"

namespace vdtest {

class TableItemsFake : public DiffTableItems {
public:
    struct Side {
        std::vector<std::vector<std::string>> cells; // cells[row][column]
        bool firstRowMode = false;
        std::map<int, std::string> edited;           // row -> its text after an edit in place
    };

    bool GetRowData(unsigned char side, int row, std::string& text) const override
    {
        if (side > 1 || row < 0 || row >= static_cast<int>(sides[side].cells.size()))
            return false;
        const auto edit = sides[side].edited.find(row);
        if (edit != sides[side].edited.end()) {
            text = edit->second;
            return true;
        }
        text.clear();
        for (const std::string& cell : sides[side].cells[static_cast<std::size_t>(row)])
            text += cell;
        return true;
    }
    bool GetColumnTextA(unsigned char side, int column, int iStartRow, int iEndRow, std::string& text) const override
    {
        if (side > 1 || column < 0)
            return false;
        const Side& s = sides[side];
        const int last = static_cast<int>(s.cells.size()) - 1;
        const int from = iStartRow < 1 ? (s.firstRowMode ? 0 : 1) : iStartRow;
        const int to = iEndRow == 0 && s.firstRowMode ? 0 : iEndRow < 1 || iEndRow > last ? last : iEndRow;
        text.clear();
        for (int r = from; r <= to; ++r) {
            const auto& row = s.cells[static_cast<std::size_t>(r)];
            if (column < static_cast<int>(row.size()))
                text += row[static_cast<std::size_t>(column)];
        }
        return true;
    }
    bool GetFirstRowMode(unsigned char side) const override { return side <= 1 && sides[side].firstRowMode; }
    bool IgnoreCase() const override { return ignoreCase; }
    // Row 0 is the header slot: rows are 1 to the last, columns as wide as the widest row.
    int GetItemCount(unsigned char side, bool bColumns) const override
    {
        if (side > 1 || sides[side].cells.empty())
            return 0;
        if (!bColumns)
            return static_cast<int>(sides[side].cells.size()) - 1;
        std::size_t widest = 0;
        for (const auto& row : sides[side].cells)
            widest = std::max(widest, row.size());
        return static_cast<int>(widest);
    }
    bool GetItemText(unsigned char side, bool bColumns, int item, std::string& text) const override
    {
        return bColumns ? GetColumnTextA(side, item, -1, -1, text) : GetRowData(side, item, text);
    }
    bool IsItemIgnored(unsigned char, bool, int) const override { return false; }

    Side sides[2];
    bool ignoreCase = false;
};

// A side of one-cell rows 1, 2, ... with the given texts and no header.
inline TableItemsFake::Side RowsOf(const std::vector<std::string>& texts)
{
    TableItemsFake::Side s;
    s.cells.emplace_back();
    for (const std::string& t : texts)
        s.cells.push_back({t});
    return s;
}

} // namespace vdtest
