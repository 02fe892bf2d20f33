// CTableWrapper: the two tables of a table session (side 0 left, side 1 right), their load and save, the row and
// column compare through the diff engine, the aligned virtual rows and columns built from its blocks, and the
// changed cells of the pairs.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engines/DiffTableItems.h"
#include "foundation/text/StringList.h"
#include "model/ChangeInfo.h"
#include "model/TextCompareRequest.h"
#include "table/HeadlessTableSession.h"
#include "table/TableData.h"
#include "table/TableIgnoreOptions.h"

class ChangedRowFeed;
class CResult;
class CTextFile;

namespace vd {
class SessionContext;
}

// A cell that differs between a pair of rows in a pair of columns: 1-based real rows and 1-based real columns.
// Kept by the hundred thousand on large tables: 32 bits each, as the tables number their rows and columns.
struct stTableCellDiff {
    std::uint32_t row0 = 0;
    std::uint32_t row1 = 0;
    std::uint32_t column = 0;  // side 0's column
    std::uint32_t column1 = 0; // side 1's column
};

// What a compare found, counted by virtual items: inserted (only side 1), deleted (only side 0), paired but
// different, and the changed cells.
struct stTableDiffCounts {
    int rowsInserted = 0, rowsDeleted = 0, rowsChanged = 0;
    int columnsInserted = 0, columnsDeleted = 0, columnsChanged = 0;
    std::size_t cells = 0;
};

class CTableWrapper : public DiffTableItems {
public:
    using Row = std::vector<std::wstring>;
    using Table = std::vector<Row>;

    // Engine error codes.
    static constexpr int kErrorOutOfMemory = 88;
    static constexpr int kErrorNotLoaded = 1;

    // Without a session the wrapper compares in a headless one of its own.
    explicit CTableWrapper(vd::SessionContext* pSession = nullptr);
    ~CTableWrapper() override;
    CTableWrapper(const CTableWrapper&) = delete;
    CTableWrapper& operator=(const CTableWrapper&) = delete;

    // The session the compare runs in: the frame's, or the wrapper's headless one.
    vd::SessionContext* Session() const { return m_pSession; }
    korta::TableData* GetTableData(int side);
    const korta::TableData* GetTableData(int side) const;
    // The separator side 0 or 1 was read with; empty before the first compare or for a side read without one.
    std::wstring ReadSeparator(int side) const;

    // Reads side 0 or 1 from its file: 0 on success, a load code of the table otherwise (-1 for a bad side).
    int UTF8_Convertor(int side, const CTextFile* pFile, korta::stLoadTableParams& tlp);
    // The same where nobody can be asked for a separator: a text without any is read as one column.
    int LoadWithoutPrompt(int side, const CTextFile* pFile, korta::stLoadTableParams& tlp);
    // LoadWithoutPrompt of sides 0 and 1 at once, each read on its own thread; a side without a file gives
    // kLoadNoFile.
    std::array<int, 2> LoadBothWithoutPrompt(const std::array<const CTextFile*, 2>& files,
                                             std::array<korta::stLoadTableParams, 2>& tlp);
    // LoadWithoutPrompt with the file's own names, the separator found, no header row.
    int UTF8_Convertor(int side, const CTextFile* pFile);
    // Writes side 0 or 1 to a file in its own encoding; false with the reason when it could not.
    bool FromUTF8_Convertor(int side, const std::wstring& destination, std::wstring* pError = nullptr);
    bool GetConvertToUTF8(int side) const;
    void ResetConvertToUTF8(unsigned char ucFileNum);
    void SetFST(bool bFirst, bool bSecond);
    std::size_t GetRealRowCount(int side) const;
    int GetRealColumnCount(int side) const;
    // The ignore options the next compare applies; null for none. The compare keeps a copy, with the column names of
    // the loaded tables: a change made meanwhile waits for the next compare.
    void SetIgnoreOptions(const stTableIgnoreOptions* pOptions);
    // The same, and the owner's options get the column names too (a session record keeps them).
    void SetIgnoreOptions(stTableIgnoreOptions& options);
    // The line engine's options for the table passes where the wrapper's session is not the one to give them
    // (a compare made before its session exists); without them the passes take the session's own.
    void SetLineCompareOptions(const stLineCompareOptions& options) { m_lineOptions = options; }
    // The column names of side n: its header cells in first-row mode, else "A", "B", ...
    void GetAvailableColumns(int side, CStringListW& names) const;

    // Compares side `left` with side `right` into a row list and a column list: non-zero on success; 0 with
    // *pError set when a side holds no rows (kErrorNotLoaded), memory ran out (kErrorOutOfMemory) or the
    // compare was stopped (-1).
    int Compare(int left, int right, CResult* pRows, CResult* pColumns, int* pError, bool bNoMemoryForLarge);
    // Builds the virtual rows and columns of both sides from the lists: 1 when built.
    int Init(CResult* pRows, CResult* pColumns, const CTextFile* pF1 = nullptr, const CTextFile* pF2 = nullptr);
    // Collects the changed cells of every pair of changed rows and columns. bAbortOnNoMemory is raised when
    // they do not fit.
    void InitHL(int iMode, CResult* pRows, CResult* pColumns, bool& bAbortOnNoMemory);
    // Init and then InitHL in one: from kItemsForSideThreads rows on, the changed cells are scanned on other
    // threads while the rows are still being laid out (the same maps and cells as the two calls).
    int InitWithChangedCells(CResult* pRows, CResult* pColumns, bool& bAbortOnNoMemory);
    void CloseAllTableData();
    // Rows or columns of both sides together from which Init lays each side out on a thread of its own, and
    // InitWithChangedCells scans the cells beside the lay-out (the same maps and cells either way).
    static constexpr int kItemsForSideThreads = 20000;
    void SetSideThreadsFrom(int items) { m_sideThreadsFrom = items; }
    // Takes the tables another wrapper loaded and compared with options equal to `options`, in the state its
    // Compare (and Init and InitHL, when it ran them) left them, as if this wrapper had done the same: the options
    // get the tables' column names and become this wrapper's; `from` gets this wrapper's old tables.
    void TakeComparedTables(CTableWrapper& from, stTableIgnoreOptions* options);
    void ResetMaps(int side, bool bRemoveAll, int iMode);

    // Views of the last build: virtual kinds (kVirt*) of side 0 or 1, 2 for a bad side.
    int GetDiff(int side, int virtRow) const;
    int GetColumnDiff(int side, int virtColumn) const;
    int GetRealRowNum(int side, int virtRow) const;
    int GetRealColumnNum(int side, int virtColumn) const;
    int GetVirtualRowCount() const;
    int GetVirtualColumnCount() const;
    stTableDiffCounts CountDifferences() const;

    // The grid's snapshot of a side: every line's cells (the header row first when there is one).
    Table GetTable(int side) const;
    const std::vector<stTableCellDiff>& GetChangedCells() const { return m_changedCells; }
    bool IsInited() const { return m_bInited; }

    // What the diff engine reads (DiffTableItems).
    bool GetRowData(unsigned char side, int row, std::string& text) const override;
    bool GetRowView(unsigned char side, int row, std::string_view& text) const override;
    bool GetColumnTextA(unsigned char side, int column, int iStartRow, int iEndRow, std::string& text) const override;
    bool GetFirstRowMode(unsigned char side) const override;
    bool IgnoreCase() const override;
    int GetItemCount(unsigned char side, bool bColumns) const override;
    bool GetItemText(unsigned char side, bool bColumns, int item, std::string& text) const override;
    bool IsItemIgnored(unsigned char side, bool bColumns, int item) const override;
    bool GetColumnHashes(unsigned char side, std::vector<std::uint64_t>& hashes) const override;
    bool GetRowHashes(unsigned char side, std::vector<std::uint64_t>& hashes) const override;
    // Items of the same cells, as their texts are built from them.
    bool ItemsKnownAlike(unsigned char sideA, bool bColumns, int itemA, unsigned char sideB, int itemB) const override;

private:
    // Reads the ignore options into the per-side sets and the cell text.
    void PrepareIgnore();
    // Leaves the columns the column list found on one side only out of the row texts (their cells stay out
    // of a second row pass); false when there are none, or no column pairs up at all.
    bool SetUnpairedColumnsAside(CResult* pColumns);
    // Lays one kind (rows or columns) of both sides out from its blocks; a row lay-out hands its pairs of
    // changed rows to `feed` as it finds them.
    void FillTable(bool bRows, CResult* pResult, ChangedRowFeed* feed = nullptr);
    // The pairs of real columns (side 0's, side 1's) that can hold changed cells, in virtual order.
    std::vector<std::pair<int, int>> ChangedColumnPairs() const;
    // Counts and then writes the changed cells of the feed's rows in `columns` on up to `scanners` threads, the
    // calling one once `first` (when given) has run; false when memory ran out or they were too many.
    bool ScanChangedCells(ChangedRowFeed& feed, const std::vector<std::pair<int, int>>& columns, unsigned scanners,
                          const std::function<void()>& first);
    // The kinds and symbols of the two items at L and R under block b; `before` is the number before the
    // first item (0 for rows, -1 for columns).
    static void ItemKinds(const stChangeInfoTemp* b, long long before, long long L, long long R, unsigned kind[2],
                          char symb[2], bool aligned[2]);
    bool CellsDiffer(std::string_view a, std::string_view b) const;
    // The rows of side 0 and side 1 the user aligned by hand (real, from 1); false unless both are set and
    // within their tables.
    bool RowAnchors(int& row0, int& row1) const;
    // The row pass in three runs: the rows before the anchors, the anchor rows, the rows after them; the
    // blocks of each are put in pRows at their places. 0, or the engine's code.
    int CompareRowsAroundAnchors(unsigned char left, unsigned char right, CResult* pRows, int row0, int row1);

    // Stands in for a missing session frame, so the compare's measuring and stop tests have a session.
    HeadlessTableSession m_headless;
    vd::SessionContext* m_pSession;
    std::array<korta::TableData, 2> m_tables;
    std::optional<stTableIgnoreOptions> m_ignore;
    std::optional<stLineCompareOptions> m_lineOptions;
    // What the table passes hand the line engine.
    vd::stTextCompareRequest LineCompareRequest() const;
    mutable std::array<korta::TableIgnoreItems, 2> m_ignoreColumns, m_ignoreRows;
    // m_ignoreColumns as a mask the row pass reads; RefreshColumnMasks after each change of m_ignoreColumns.
    std::array<std::vector<char>, 2> m_skipColumns;
    void RefreshColumnMasks();
    std::array<korta::TableIgnoreItems, 2> m_userIgnoreColumns; // the option's own, while columns are set aside
    korta::stIgnoreCellData m_ignoreCell;
    std::vector<stTableCellDiff> m_changedCells;
    bool m_bFirst = false, m_bSecond = false;
    bool m_bInited = false;
    int m_sideThreadsFrom = kItemsForSideThreads;
};
