// CTableWrapper: the two tables of a table session as rows of cells, read from delimited text, compared into a
// row list and a column list, and the changed cells of the rows that pair up.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "foundation/text/StringList.h"

class CResult;
class CTextFile;

// A cell that differs between two paired rows: 1-based rows of each side and the 1-based column.
struct stTableCellDiff {
    std::size_t row0 = 0;
    std::size_t row1 = 0;
    std::size_t column = 0;
};

class CTableWrapper {
public:
    using Row = std::vector<std::wstring>;
    using Table = std::vector<Row>;

    // Engine error codes.
    static constexpr int kErrorOutOfMemory = 88;
    static constexpr int kErrorNotLoaded = 1;

    // Rows of table side 0 or 1; 0 for other sides.
    std::size_t GetRealRowCount(int side) const;
    // Which sides hold a file.
    void SetFST(bool bFirst, bool bSecond);
    // True while side 0 or 1 is still to be read from its file (after a reset and before its first read).
    bool GetConvertToUTF8(int side) const;
    // Marks side 0 or 1 to be read again; other values are ignored.
    void ResetConvertToUTF8(unsigned char ucFileNum);
    // Reads side 0 or 1 from the file's working copy (UTF-8, its delimiter guessed from the text): 0 on success,
    // -1 when the file cannot be read; the side then holds no table.
    int UTF8_Convertor(int side, const CTextFile* pFile);
    // The column names of side n: its first row's cells.
    void GetAvailableColumns(int side, CStringListW& names) const;
    // Compares side `left` with side `right` into a row list and a column list: non-zero on success; 0 with
    // *pError set when a side holds no table (kErrorNotLoaded) or memory ran out (kErrorOutOfMemory).
    int Compare(int left, int right, CResult* pRows, CResult* pColumns, int* pError, bool bNoMemoryForLarge);
    // Sets the grid's tables up from the lists: 0 when a file or a side's table is missing.
    int Init(CResult* pRows, CResult* pColumns, const CTextFile* pF1, const CTextFile* pF2);
    // Collects the changed cells of every changed row pair. bAbortOnNoMemory is raised when they do not fit.
    void InitHL(int iMode, CResult* pRows, CResult* pColumns, bool& bAbortOnNoMemory);
    void CloseAllTableData();

    const Table& GetTable(int side) const { return m_tables.at(static_cast<std::size_t>(side)); }
    const std::vector<stTableCellDiff>& GetChangedCells() const { return m_changedCells; }
    bool IsInited() const { return m_bInited; }

    // Splits delimited text into rows of cells (double quotes enclose cells, "" is a quote inside them); a
    // delimiter of 0 is guessed from the text, and a comma serves when nothing can be guessed.
    static Table ParseDelimited(const std::string& utf8, wchar_t delimiter);

private:
    std::array<Table, 2> m_tables;
    std::array<bool, 2> m_bLoaded{};
    std::array<bool, 2> m_bConvert{true, true};
    std::array<bool, 2> m_bSet{};
    std::vector<stTableCellDiff> m_changedCells;
    bool m_bInited = false;
};
