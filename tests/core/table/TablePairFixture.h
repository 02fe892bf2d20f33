// Loading a side of a table pair from bytes and comparing the pair, as the table tests set them up.
#pragma once

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "model/Result.h"
#include "table/TableWrapper.h"

namespace vdtest {

// A cell of `shortest` to `longest` random lower-case letters.
inline std::string RandomCell(std::mt19937& rng, int shortest, int longest)
{
    std::string c(static_cast<std::size_t>(shortest) + rng() % static_cast<unsigned>(longest - shortest + 1), 'a');
    for (char& ch : c)
        ch = static_cast<char>('a' + rng() % 26);
    return c;
}

inline void LoadTableSide(CTableWrapper& w, int side, const std::string& bytes, int firstRowMode = 0)
{
    korta::stLoadTableParams p;
    p.wsOriginalName = side ? L"right.csv" : L"left.csv";
    p.wcDelimiterSymbol = L',';
    p.iFirstRowMode = firstRowMode;
    p.wcQuoteSymbol = korta::kDelimitedTextQuote; // as the program loads delimited text
    ASSERT_EQ(w.GetTableData(side)->LoadTableDataFromBytes(bytes, p), korta::kLoadOk);
}

// Builds the aligned views and then the changed cells of a compared pair (Init, InitHL), or both in one with the
// cells scanned while the rows are laid out (`scanAlong`, InitWithChangedCells); false when either fails.
inline bool BuildGridTables(CTableWrapper& w, CResult& rows, CResult& columns, bool scanAlong)
{
    bool abort = false;
    if (scanAlong)
        return w.InitWithChangedCells(&rows, &columns, abort) == 1 && !abort;
    if (w.Init(&rows, &columns) != 1)
        return false;
    w.InitHL(0, &rows, &columns, abort);
    return !abort;
}

// Loads both sides, compares them and builds the aligned views and the changed cells; false when any step fails.
inline bool CompareTablePair(CTableWrapper& w, const std::string& left, const std::string& right)
{
    LoadTableSide(w, 0, left);
    LoadTableSide(w, 1, right);
    CResult rows(nullptr), columns(nullptr);
    int error = 0;
    return w.Compare(0, 1, &rows, &columns, &error, false) && BuildGridTables(w, rows, columns, false);
}

// The aligned view of one kind: "1=1" a matching pair, "2~2" a changed pair, "3-" only on the left,
// "+3" only on the right; items joined by `separator`.
inline std::string Layout(const CTableWrapper& w, bool rows, const char* separator = " ")
{
    std::string out;
    const int first = rows ? 1 : 0;
    const int last = rows ? w.GetVirtualRowCount() : w.GetVirtualColumnCount() - 1;
    for (int v = first; v <= last; ++v) {
        const int k0 = rows ? w.GetDiff(0, v) : w.GetColumnDiff(0, v);
        const int k1 = rows ? w.GetDiff(1, v) : w.GetColumnDiff(1, v);
        const int r0 = rows ? w.GetRealRowNum(0, v) : w.GetRealColumnNum(0, v);
        const int r1 = rows ? w.GetRealRowNum(1, v) : w.GetRealColumnNum(1, v);
        const bool real0 = rows ? r0 > 0 : r0 >= 0;
        const bool real1 = rows ? r1 > 0 : r1 >= 0;
        if (!out.empty())
            out += separator;
        if (real0 && real1)
            out += std::to_string(r0) + (k0 == kVirtDiff || k1 == kVirtDiff ? "~" : "=") + std::to_string(r1);
        else if (real0)
            out += std::to_string(r0) + "-";
        else if (real1)
            out += "+" + std::to_string(r1);
        else
            out += "?";
    }
    return out;
}

inline std::string ChangedCells(const CTableWrapper& w, const char* separator = " ")
{
    std::string out;
    for (const stTableCellDiff& c : w.GetChangedCells())
        out += (out.empty() ? "" : separator) + std::to_string(c.row0) + "." + std::to_string(c.column) + "/" +
               std::to_string(c.row1) + "." + std::to_string(c.column1);
    return out;
}

} // namespace vdtest
