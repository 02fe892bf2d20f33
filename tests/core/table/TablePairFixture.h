// Loading a side of a table pair from bytes and comparing the pair, as the table tests set them up.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "model/Result.h"
#include "table/TableWrapper.h"

namespace vdtest {

inline void LoadTableSide(CTableWrapper& w, int side, const std::string& bytes, int firstRowMode = 0)
{
    korta::stLoadTableParams p;
    p.wsOriginalName = side ? L"right.csv" : L"left.csv";
    p.wcDelimiterSymbol = L',';
    p.iFirstRowMode = firstRowMode;
    ASSERT_EQ(w.GetTableData(side)->LoadTableDataFromBytes(bytes, p), korta::kLoadOk);
}

// Loads both sides, compares them and builds the aligned views and the changed cells; false when any step fails.
inline bool CompareTablePair(CTableWrapper& w, const std::string& left, const std::string& right)
{
    LoadTableSide(w, 0, left);
    LoadTableSide(w, 1, right);
    CResult rows(nullptr), columns(nullptr);
    int error = 0;
    if (!w.Compare(0, 1, &rows, &columns, &error, false) || w.Init(&rows, &columns) != 1)
        return false;
    bool abort = false;
    w.InitHL(0, &rows, &columns, abort);
    return !abort;
}

} // namespace vdtest
