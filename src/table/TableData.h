// korta::TableData: one side's table of a table compare: the lines of a delimited text as UTF-8 rows cut into
// cells by byte offsets, the column records, the view maps of the last compare, loading, saving and edits.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/CellCoord.h"
#include "table/Delimiters.h"
#include "table/TableViewMap.h"

class CTextFile;

namespace korta {

// Terminator and edit bits of TableRow::ucRowDataNew.
constexpr std::uint8_t kRowEndsCR = 0x80;
constexpr std::uint8_t kRowEndsLF = 0x40;
constexpr std::uint8_t kRowEdited = 0x10;
// Bits of ucReserved (rows and columns).
constexpr std::uint8_t kKeepCursor = 0x08;
// A row that had no terminator got one because another row came after it; it loses it again when it is last.
constexpr std::uint8_t kTerminatorLent = 0x01;
constexpr std::uint8_t kHasCounterpart = 0x04;
constexpr std::uint8_t kRowZeroSlot = 0x02;
// The largest row text and the most cells of a row.
constexpr std::size_t kMaxRowLength = 0xFFFF;
constexpr std::size_t kMaxCells = 0xFFFF;

// Blocks of cell lists cut out of larger pieces, freed all at once: a loaded table holds one list a row, and a
// heap block each would cost as much again in the allocator's own bookkeeping.
class CellArena {
public:
    // A block of at least `bytes`, at an even address.
    unsigned char* Take(std::size_t bytes);

private:
    std::vector<std::unique_ptr<unsigned char[]>> m_pieces;
    unsigned char* m_next = nullptr;
    std::size_t m_left = 0;
};

// The cells of a row: each one's offset in the row text, and the cells an edit marked. The count and the list's
// form are kept here, the offsets (a byte each when the row is shorter than 256 bytes) and the marks in one block;
// a loaded row's block lives in its table's arena, any other in a heap block of its own. A copy always owns its
// block. Packed into 11 bytes, so that it fills what the row record around it would leave as padding.
class [[gnu::packed]] CellList {
public:
    CellList() = default;
    CellList(const CellList& o) { *this = o; }
    CellList& operator=(const CellList& o);
    CellList(CellList&& o) noexcept : m_bits(o.m_bits), m_count(o.m_count), m_form(o.m_form) { o.Forget(); }
    CellList& operator=(CellList&& o) noexcept;
    ~CellList() { Release(); }

    std::size_t size() const { return m_count; }
    bool empty() const { return m_count == 0; }
    unsigned Pos(std::size_t i) const
    {
        const unsigned char* d = Block();
        if (m_form & kWide)
            return static_cast<unsigned>(d[2 * i]) | (static_cast<unsigned>(d[2 * i + 1]) << 8);
        return d[i];
    }
    bool Edited(std::size_t i) const
    {
        if (!(m_form & kMarks) || i >= m_count)
            return false;
        return ((Block()[OffsetBytes() + i / 8] >> (i % 8)) & 1u) != 0;
    }
    void SetEdited(std::size_t i, bool edited);
    // Takes the offsets (at most kMaxCells) into a block of its own, or into `arena` when given; no cell is
    // marked.
    void Assign(const std::vector<std::uint16_t>& positions, CellArena* arena = nullptr);
    void clear() { Release(); }

private:
    static constexpr std::uint8_t kWide = 0x01, kMarks = 0x02;
    // The low bit of the address tells a block in an arena (which the list must not free) from its own.
    static constexpr std::uintptr_t kInArena = 1;
    unsigned char* Block() const { return reinterpret_cast<unsigned char*>(m_bits & ~kInArena); }
    std::size_t OffsetBytes() const { return std::size_t{m_count} * ((m_form & kWide) ? 2u : 1u); }
    std::size_t BlockBytes() const { return OffsetBytes() + ((m_form & kMarks) ? (m_count + 7u) / 8u : 0u); }
    void Release();
    void Forget()
    {
        m_bits = 0;
        m_count = 0;
        m_form = 0;
    }

    std::uintptr_t m_bits = 0;
    std::uint16_t m_count = 0;
    std::uint8_t m_form = 0; // kWide, kMarks
};

// A row's text: a stretch of the text its side was loaded from (shared by all rows, so a loaded table holds its
// file's text once), or a string of the row's own once an edit changes it, and the pending edit's text when there
// is one. Packed into 11 bytes, so that the row record around it stays small (a loaded table holds one a line);
// stretches are no longer than a row may be. The pending edit lives with the row's own string: few rows have one.
class [[gnu::packed]] RowText {
public:
    RowText() = default;
    RowText(const RowText& o) { *this = o; }
    RowText& operator=(const RowText& o)
    {
        if (this != &o) {
            if (o.m_owned) {
                Assign(o.Owned()->text);
                if (const std::string* edit = o.Edit())
                    SetEdit(*edit);
                else
                    DropEdit();
            } else {
                DropEdit();
                Refer(o.View());
            }
        }
        return *this;
    }
    RowText(RowText&& o) noexcept : m_data(o.m_data), m_size(o.m_size), m_owned(o.m_owned) { o.Forget(); }
    RowText& operator=(RowText&& o) noexcept
    {
        if (this != &o) {
            Drop();
            m_data = o.m_data;
            m_size = o.m_size;
            m_owned = o.m_owned;
            o.Forget();
        }
        return *this;
    }
    ~RowText() { Drop(); }

    std::string_view View() const
    {
        if (m_owned)
            return Owned()->text;
        return {m_data, m_size};
    }
    std::size_t size() const { return View().size(); }
    bool empty() const { return View().empty(); }
    // Shows a stretch of a text that outlives the row; a stretch longer than a row may be is copied, and so is
    // one given to a row with a pending edit (which stays).
    void Refer(std::string_view shared)
    {
        if (shared.size() > kMaxShared || Edit()) {
            Assign(std::string(shared));
            return;
        }
        Drop();
        m_data = shared.data();
        m_size = static_cast<std::uint16_t>(shared.size());
    }
    // The row's own text; a pending edit stays.
    void Assign(std::string text)
    {
        if (m_owned) {
            Owned()->text = std::move(text);
            return;
        }
        m_data = reinterpret_cast<const char*>(new OwnedRow{std::move(text), nullptr});
        m_size = 0;
        m_owned = true;
    }
    // The text to change in place: the row's own, copied from the shared text first when it has none.
    std::string& Own()
    {
        if (!m_owned)
            Assign(std::string(m_data, m_size));
        return Owned()->text;
    }

    // The pending edit's text, or null.
    const std::string* Edit() const { return m_owned ? Owned()->edit.get() : nullptr; }
    std::string* Edit() { return m_owned ? Owned()->edit.get() : nullptr; }
    void SetEdit(std::string text)
    {
        Own();
        Owned()->edit = std::make_unique<std::string>(std::move(text));
    }
    void DropEdit()
    {
        if (m_owned)
            Owned()->edit.reset();
    }

private:
    struct OwnedRow {
        std::string text;
        std::unique_ptr<std::string> edit;
    };
    // An owned text is a record of the row's own, which m_data then points at.
    OwnedRow* Owned() const { return reinterpret_cast<OwnedRow*>(const_cast<char*>(m_data)); }
    void Drop()
    {
        if (m_owned)
            delete Owned();
        Forget();
    }
    void Forget()
    {
        m_data = nullptr;
        m_size = 0;
        m_owned = false;
    }

    static constexpr std::size_t kMaxShared = 0xFFFF;
    const char* m_data = nullptr;
    std::uint16_t m_size = 0;
    bool m_owned = false;
};

struct TableRow {
    std::uint8_t ucDiff = 0;       // 0 matching, 1 different, 2 the row-0 slot
    char cSymb = 0;
    std::uint8_t ucRowDataNew = 0; // kRowEndsCR, kRowEndsLF, kRowEdited
    std::uint8_t ucReserved = 0;   // kKeepCursor, kHasCounterpart, kRowZeroSlot
    // The length of the delimiter after each cell but the last.
    std::uint8_t ucDelimiterLength = 0;
    // A loaded table holds one of these a line: keep it small (its members are packed, so it has no padding;
    // the row's virtual number is kept by the table, from the first compare on).
    RowText text;       // UTF-8 with its own terminator, and the pending edit's text when kRowEdited is set
    CellList cells;

    bool HasEdit() const { return text.Edit() != nullptr; }
    std::uint16_t CellsCount() const { return static_cast<std::uint16_t>(cells.size()); }
    unsigned DelimiterLength(std::size_t cell) const { return cell + 1 < cells.size() ? ucDelimiterLength : 0u; }
    // The text reads use: the pending edit's when there is one.
    std::string_view Current() const
    {
        const std::string* edit = text.Edit();
        return edit ? std::string_view(*edit) : text.View();
    }
    // The current text to change in place (the row then keeps a text of its own).
    std::string& CurrentToChange()
    {
        std::string* edit = text.Edit();
        return edit ? *edit : text.Own();
    }
    unsigned TerminatorLength() const
    {
        return ((ucRowDataNew & kRowEndsCR) ? 1u : 0u) + ((ucRowDataNew & kRowEndsLF) ? 1u : 0u);
    }
};

// Two loaded sides of 100,000 rows hold 200,000 of these.
static_assert(sizeof(TableRow) <= 27, "a row record grew");

struct TableColumn {
    std::uint8_t ucDiff = 0;
    char cSymb = 0;
    std::uint8_t ucColumnData = 0;
    std::uint8_t ucReserved = 0;
    std::uint64_t ulResultNumber = 0;
    std::uint64_t ulVirtualNum = 0;
    std::uint64_t ulMaxLength = 0;
    std::uint64_t ulMaxRowNum = 0;
    std::uint64_t ulMaxCellLengthPixels = 0;
    std::int32_t iColRealNum = 0;
    std::uint64_t ulTotalColLength = 0;
};

// Cells of a row or a column; bRow_ tells which.
struct RowColDataA {
    std::vector<std::string> cellList_;
    bool bRow_ = true;
};

// A substring that makes a cell drop out of row and column texts.
struct stIgnoreCellData {
    std::string psData;
    int iLength() const { return static_cast<int>(psData.size()); }
};
using TableIgnoreItems = std::map<int, bool>;

// Conversion types of a load, as the encoding table knows them.
enum TableEncodingType { kEncAnsi = 1, kEncUtf8 = 2, kEncUtf16LE = 3, kEncUtf16BE = 4 };

struct stLoadTableParams {
    std::wstring wsOriginalName;
    std::wstring wsRealName;
    int iNonTXTFile = 0;           // 0x02: a spreadsheet (TAB when no delimiter is given)
    int iEncodingType = 0;         // out
    unsigned uiCodePage = 0;       // in: 0 detects; out: the encoding used
    wchar_t wcQuoteSymbol = 0;
    wchar_t wcCommentSymbol = 0;
    wchar_t wcDelimiterSymbol = 0; // 0 finds it
    int iFirstRowMode = 0;         // bit 0: the first line is a header row
    long long iLongLine = 0;       // out: the line that was too long, for -48
};

// The quote of delimited text: a cell that starts with it may hold the delimiter, line breaks and (doubled)
// the quote itself. A spreadsheet's sheet text quotes the cells that need it in the same way.
inline constexpr wchar_t kDelimitedTextQuote = L'"';

struct stSaveTableParams {
    std::wstring wsDestinationName;
    int iNormalizeLineEndingsMode = -1;
};

// An in-place edit of a row's text.
struct stSetGetEditedData {
    int index = 0;
    bool bReal = true;
    std::uint8_t btEdited = 0;
    std::string pStr;
};

// Load results.
constexpr int kLoadOk = 0;
constexpr int kLoadNoConverter = -1;
constexpr int kLoadNoFile = -41;
constexpr int kLoadOddUtf16 = -42;
constexpr int kLoadNoDelimiter = -44;
constexpr int kLoadBadSymbol = -45;
constexpr int kLoadLineTooLong = -48;

class TableData {
public:
    TableData();

    // Loading and saving (TableFile.cpp).
    int LoadTableDataFromFile(const CTextFile* pFile, stLoadTableParams& tlp);
    int LoadTableDataFromBytes(const std::string& bytes, stLoadTableParams& tlp);
    // The same, the rows keeping their texts in the given bytes themselves where no conversion is needed.
    int LoadTableDataFromBytes(std::string&& bytes, stLoadTableParams& tlp);
    // The table as its file would hold it, in the side's encoding; false when a character cannot be written.
    bool SaveToBytes(std::string& out) const;
    // Writes the table over the destination through a side file beside it; false when it is read-only, the
    // table has no data rows or writing fails (the destination is then left as it was).
    bool SaveTableDataToFile(const stSaveTableParams& tsp, std::wstring* pError = nullptr);
    static const char* LoadErrorText(int code);

    bool GetDelimiterData(stDelimComment& delimData, int iType, const wchar_t* pwsFileName) const;
    bool SetDelimiterData(const stDelimComment& delimData, int iType);
    int GetFirstRowMode() const { return m_iFirstRowMode; }
    void SetFirstRowMode(int mode) { m_iFirstRowMode = mode; }
    bool HasHeaderRow() const { return (m_iFirstRowMode & 1) != 0; }
    int GetColumnCount() const { return static_cast<int>(m_Columns.size()); }
    int GetRowCount() const { return m_Rows.empty() ? 0 : static_cast<int>(m_Rows.size()) - 1; }
    int GetVirtualRowCount() const { return m_rowMap.VirtualCount(); }
    int GetVirtualColumnCount() const { return m_colMap.VirtualCount(); }
    std::uint8_t GetByteOrderMark() const { return m_ucByteOrderMark; }
    void SetByteOrderMark(std::uint8_t b) { m_ucByteOrderMark = b; }
    std::uint8_t GetConvertToUTF8() const { return m_ucConvertToUTF8; }
    void SetConvertToUTF8(std::uint8_t b) { m_ucConvertToUTF8 = b; }
    std::uint64_t GetTotalLength() const { return m_ui64TotalLength; }
    unsigned GetCodePage() const { return m_uiCodePage; }
    void SetCodePage(unsigned cp) { m_uiCodePage = cp; }
    const std::string& Delimiter() const { return m_delimiter; }
    const std::string& Quote() const { return m_quote; }
    void Clear();

    // Rows: element r of the rows (0 the row-0 slot), null beyond them.
    const TableRow* GetRow(int r) const;
    // The line end the table's rows were read with (the first row's that has one), "" when none has one.
    std::string UsualLineEnd() const;
    const TableColumn* GetColumn(int c) const;
    TableColumn* ColumnRecord(int c);
    TableRow* RowRecord(int r);
    // Real numbers of a coordinate: its own when real, else through the visible numbering.
    int GetRealRowNumber(const CELLCOORD& coord, int* piNeighborHidden = nullptr) const;
    int GetRealColNumber(const CELLCOORD& coord, int* piNeighborHidden = nullptr) const;
    int GetVirtualRowNumber(const CELLCOORD& coord) const;
    int GetVirtualColNumber(const CELLCOORD& coord) const;

    // A cell's length in the row text, with or without the delimiter after it.
    // In line: the cell walks of hashing and comparing call it for every cell of both tables.
    [[gnu::always_inline]] static unsigned CellLength(const TableRow& row, std::size_t cell, bool withDelimiter);
    // Cell ushCell of real row ulRow (edited text when edited); false when the row has no such cell.
    bool GetCellTextA(int ulRow, int ushCell, std::string& sText) const;
    // The same cell where the row keeps it, valid until the row changes.
    bool GetCellView(int ulRow, int ushCell, std::string_view& text) const;
    // The cells of a row without delimiters (header and data rows alike).
    bool GetRowA(const CELLCOORD& coord, RowColDataA& out) const;
    // Row text: cells iStartCell to iEndCell (negative: all), cells flagged in pIgnoreItems or holding the
    // ignored substring left out; a plain whole-row request gives the text with its terminator as one cell.
    bool GetRowTextA(const CELLCOORD& coord, std::string* psText, int iStartCell, int iEndCell, RowColDataA* pRowData,
                     bool bAddCrLfAsDelimiter, TableIgnoreItems* pIgnoreItems, const stIgnoreCellData* pIgnoredCell,
                     bool bAddCellDelimiter) const;
    // Column text: cell c of rows iStartRow to iEndRow (header row included in first-row mode).
    bool GetColumnTextA(const CELLCOORD& coord, std::string* psText, int iStartRow, int iEndRow,
                        RowColDataA* pCollData, bool bAddCrLfAsDelimiter, TableIgnoreItems* pIgnoreItems,
                        const stIgnoreCellData* pIgnoredCell, bool bAddCellDelimiter) const;
    bool GetColumnA(const CELLCOORD& coord, RowColDataA& out) const;
    // Whether real column c of this table and real column oc of `other` hold the same cells top to bottom, as
    // GetColumnTextA lists them without ignore lists, empty cells at the end of either not counting; false
    // when either has no such column or no rows.
    bool SameColumnCells(int c, const TableData& other, int oc) const;
    // Real row `row`'s cells as GetRowTextA takes a whole row's, the cells `skip` marks left out, each handed to
    // `part`; false when there is no such row. Unlike an ignore list, the mask is only read.
    template <class Part>
    bool GetRowCells(int row, const std::vector<char>& skip, const stIgnoreCellData* pIgnoredCell, Part&& part) const;
    // Real column c's cells top to bottom as GetColumnTextA lists them whole (rows `rows` marks left out, cells
    // holding the ignored substring left out, an empty cell where a row does not reach), each handed to `part`;
    // `any` tells whether a row took part. False when there is no such column. Unlike an ignore list, `rows` is
    // only read.
    template <class Part>
    bool GetColumnCells(int c, const TableIgnoreItems* rows, const stIgnoreCellData* pIgnoredCell, Part&& part,
                        bool& any) const;
    // Every column's cells as GetColumnTextA lists them whole (no ignore lists), in one walk over the rows: `row`
    // (cells, adds, text, readable) takes each row's cell of every column, an empty one where the row does not
    // reach the column, adds[c] false for a cell that would reach past the row's text (it adds nothing); `text`
    // is the row's text without its terminator, and the row's bytes up to `readable` may be read. False when the
    // table has no rows a column takes.
    template <class Row>
    bool ForEachColumnRow(Row&& row) const;

    // Edits (TableEdits.cpp).
    bool AppendRow(const RowColDataA& cells);
    bool InsertRow(const CELLCOORD& coord, const RowColDataA& cells);
    // Inserts a raw line before real row uiRealRowNum: its own terminator is kept when it carries one.
    bool InsertRowToTable(int uiRealRowNum, bool bReal, const std::string& line, const std::string& srcDelim);
    bool ReplaceRow(const CELLCOORD& coord, const RowColDataA& cells);
    bool RemoveRow(const CELLCOORD& coord, bool bStickCursor);
    // Inserts a row whose text is given whole (its cells cut at this table's delimiter) before real row
    // realRow (one past the last appends): merges and their undo, which must put back exactly what they took.
    bool InsertRowText(int realRow, const std::string& text);
    // Cuts a text into its lines at CR LF, LF or a lone CR, each line with its terminator; a line break inside a
    // quoted cell stays in its line, as the loader reads rows (bRows: no longer than a row; else a column's cells
    // in one line, of any length).
    std::vector<std::string> SplitLines(const std::string& text, bool bRows = true) const;
    bool AppendColumn(const RowColDataA& cells);
    bool InsertColumn(const CELLCOORD& coord, const RowColDataA& cells);
    bool InsertColumnToTableAsString(int uiRealColNum, bool bReal, const std::string& column,
                                     const std::string& inDelim);
    bool ReplaceColumn(const CELLCOORD& coord, const RowColDataA& cells);
    bool RemoveColumn(const CELLCOORD& coord, bool bStickCursor);
    // Replaces a cell of a real row; a row shorter than the table is given empty cells up to it first.
    bool ReplaceCell(const CELLCOORD& coord, const std::string& cell, int iSetEditedState);
    // Cuts real row r back to its first `count` cells: the undo of a cell put past the end of a short row.
    bool KeepCells(int r, std::size_t count);
    // Gives real row r (0: the header row) exactly these cells again: the undo of a column merge over a row
    // shorter than its table, where a column's line cannot tell a cell the row lacked from an empty one.
    bool SetCells(int r, const std::vector<std::string>& cells);
    void SetEditedRow(const stSetGetEditedData& data);
    void SaveAndValidateChanges();

    // View maps (TableViewMap).
    TableViewMap& RowMap() { return m_rowMap; }
    TableViewMap& ColumnMap() { return m_colMap; }
    const TableViewMap& RowMap() const { return m_rowMap; }
    const TableViewMap& ColumnMap() const { return m_colMap; }
    void ResetMaps(bool bRemoveAll, int iResetMode);
    // Adds the next virtual row or column, marking the real item it shows.
    void AddVirtRowItem(int& nVirtRowNum, const stAddVirtTableItem& item);
    void AddVirtColumnItem(int& nVirtColNum, const stAddVirtTableItem& item);
    // Builds the derived maps; the virtual number carrying the keep-cursor mark, or -1.
    int CreateRowMaps();
    int CreateColumnMaps();

private:
    friend class TableFileCodec;
    // Cuts the row's text (a UTF-8 line, terminator included) into cells; false when the row is too long.
    bool CutLine(TableRow& row, std::uint8_t terminator, long long rowNumber, bool quoteAware,
                 CellArena* arena = nullptr);
    void AddColumnStats(std::size_t index, std::uint64_t length, long long rowNumber);
    // A column's first cell: its record.
    void AddColumn(std::size_t index, std::uint64_t length, long long rowNumber);
    // Rebuilds a row's text from cells joined by the delimiter, keeping its terminator; false when too long. A
    // column's longest cell then records the row's virtual number.
    bool FormRow(TableRow& row, const std::vector<std::string>& cells, std::uint32_t virtualNumber);
    TableRow NewRow() const;
    // The rows a column edit visits: the header row in first-row mode, then the data rows.
    int FirstColumnRow() const { return HasHeaderRow() ? 0 : 1; }
    // A row of the file: the row-0 slot is one only as the header row.
    bool IsFileRow(const TableRow& row, int r) const;
    // A file row with cells, which a column edit changes.
    bool IsColumnRow(const TableRow& row, int r) const;
    // Puts a column edit's cell into row r as its cell c (c = the column count: appended); false when the row
    // takes none. A row that stops before the column is given empty cells up to it, as a cell put there is, but
    // an empty cell leaves it as short as it was; a row that lost its every cell to column removals counts as
    // stopping before it, so a table left without columns takes them again.
    bool PutColumnCell(int r, std::size_t c, const std::string& cell);
    // Appends cell `at` of a row to a text and a cell list; false when the row has no such cell or the ignored
    // substring leaves it out.
    bool AppendCell(const TableRow& row, std::size_t at, std::string* psText, RowColDataA* pCells,
                    bool bAddCrLfAsDelimiter, const stIgnoreCellData* pIgnoredCell, bool bAddCellDelimiter) const;
    std::vector<std::string> CellsOf(const TableRow& row) const;
    void RenumberColumns();
    // Only the last row may lack a terminator: one before others borrows the table's, the last returns it.
    void KeepRowsApart();

    // Each row's virtual number, once a compare made the row maps: empty before, and rows past its end have 0.
    // Kept apart from the row records, so that the records are smaller while a compare pairs them.
    std::vector<std::uint32_t> m_rowVirtual;
    std::uint32_t RowVirtual(std::size_t r) const { return r < m_rowVirtual.size() ? m_rowVirtual[r] : 0; }
    void SetRowVirtual(std::size_t r, std::uint32_t v);
    // Row r was put in (with virtual number v) or taken out of the records: the numbers move along.
    void RowVirtualInserted(std::size_t r, std::uint32_t v);
    void RowVirtualErased(std::size_t r);

    // The loaded rows' cell lists. Shared, so a copy of the table (whose rows own their lists) stays cheap.
    std::shared_ptr<CellArena> m_cellArena;
    std::vector<TableRow> m_Rows;
    // The text the rows were loaded from, which rows without their own text show stretches of. Shared, so a
    // copy of the table keeps it as long as any rows show it.
    std::shared_ptr<const std::string> m_loadedText;
    std::vector<std::uint16_t> m_cutCells; // CutLine's offsets, kept between rows
    // The first bytes of the delimiter, the quote (when quotes count) and the comment, which CutLine stops at;
    // made again when the symbols they are made of change.
    const std::array<bool, 256>& CutBytes(bool quotes);
    std::array<bool, 256> m_cutBytes{};
    std::uint32_t m_cutBytesKey = ~0u; // the symbols' first bytes, each with a bit telling it is there
    std::vector<TableColumn> m_Columns;
    TableViewMap m_rowMap{TableViewMap::kRows};
    TableViewMap m_colMap{TableViewMap::kColumns};
    std::uint8_t m_ucConvertToUTF8 = 1;
    std::uint64_t m_ui64TotalLength = 0;
    std::uint8_t m_ucByteOrderMark = 0;
    int m_iFirstRowMode = 0;
    unsigned m_uiCodePage = 0;
    int m_iEncodingType = kEncUtf8;
    std::string m_delimiter, m_comment, m_quote; // UTF-8 symbols, empty for none
    std::wstring m_wsTempName, m_wsRealName;
};

[[gnu::always_inline]] inline unsigned TableData::CellLength(const TableRow& row, std::size_t cell, bool withDelimiter)
{
    if (cell >= row.cells.size())
        return 0;
    const unsigned start = row.cells.Pos(cell);
    long end;
    if (cell + 1 < row.cells.size())
        end = row.cells.Pos(cell + 1);
    else
        end = static_cast<long>(row.Current().size()) - static_cast<long>(row.TerminatorLength());
    const long withDelim = std::max<long>(end - static_cast<long>(start), 0);
    if (withDelimiter)
        return static_cast<unsigned>(withDelim);
    const long d = row.DelimiterLength(cell);
    return static_cast<unsigned>(withDelim < d ? withDelim : withDelim - d);
}

template <class Part>
bool TableData::GetRowCells(int row, const std::vector<char>& skip, const stIgnoreCellData* pIgnoredCell,
                            Part&& part) const
{
    const TableRow* r = GetRow(GetRealRowNumber(CELLCOORD{0, row, true}));
    if (!r)
        return false;
    const std::string_view text = r->Current();
    const int end = std::min(GetColumnCount(), static_cast<int>(r->cells.size()));
    for (int i = 0; i < end; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (at < skip.size() && skip[at])
            continue;
        // The cells AppendCell would append, as it measures them.
        const unsigned pos = r->cells.Pos(at);
        const unsigned bare = CellLength(*r, at, false);
        if (pos + bare > text.size())
            continue;
        const std::string_view cell(text.data() + pos, bare);
        if (pIgnoredCell && pIgnoredCell->iLength() > 0 && cell.find(pIgnoredCell->psData) != std::string_view::npos)
            continue;
        part(cell);
    }
    return true;
}

template <class Part>
bool TableData::GetColumnCells(int c, const TableIgnoreItems* rows, const stIgnoreCellData* pIgnoredCell, Part&& part,
                               bool& any) const
{
    any = false;
    if (c < 0 || c >= GetColumnCount())
        return false;
    const auto at = static_cast<std::size_t>(c);
    const bool filter = pIgnoredCell && pIgnoredCell->iLength() > 0;
    for (int r = FirstColumnRow(); r <= GetRowCount(); ++r) {
        if (rows) {
            const auto listed = rows->find(r);
            if (listed != rows->end() && listed->second)
                continue;
        }
        if (r == 0 && !HasHeaderRow())
            continue;
        any = true;
        const TableRow& row = m_Rows[static_cast<std::size_t>(r)];
        if (at >= row.cells.size()) {
            part(std::string_view());
            continue;
        }
        // The cells AppendCell would list, as it measures them.
        const std::string_view text = row.Current();
        const unsigned pos = row.cells.Pos(at);
        const unsigned bare = CellLength(row, at, false);
        if (pos + bare > text.size())
            continue;
        const std::string_view cell(text.data() + pos, bare);
        if (filter && cell.find(pIgnoredCell->psData) != std::string_view::npos)
            continue;
        part(cell);
    }
    return true;
}

template <class Row>
bool TableData::ForEachColumnRow(Row&& fold) const
{
    const std::size_t columns = m_Columns.size();
    std::vector<std::string_view> cells(columns);
    std::vector<char> adds(columns);
    bool any = false;
    for (int r = FirstColumnRow(); r <= GetRowCount(); ++r) {
        if (r == 0 && !HasHeaderRow())
            continue;
        any = true;
        const TableRow& row = m_Rows[static_cast<std::size_t>(r)];
        const std::string_view text = row.Current();
        const std::size_t reached = std::min(columns, row.cells.size());
        for (std::size_t c = 0; c < reached; ++c) {
            const unsigned pos = row.cells.Pos(c);
            const unsigned bare = CellLength(row, c, false);
            // As AppendCell: a cell that would reach past its row's text adds nothing.
            adds[c] = pos + bare <= text.size();
            cells[c] = adds[c] ? std::string_view(text.data() + pos, bare) : std::string_view();
        }
        // The columns a short row does not reach get an empty cell, as in GetColumnTextA's cells.
        std::fill(cells.begin() + static_cast<std::ptrdiff_t>(reached), cells.end(), std::string_view());
        std::fill(adds.begin() + static_cast<std::ptrdiff_t>(reached), adds.end(), 1);
        const std::size_t terminator = std::min<std::size_t>(row.TerminatorLength(), text.size());
        fold(cells.data(), adds.data(), text.substr(0, text.size() - terminator), text.data() + text.size());
    }
    return any;
}

} // namespace korta
