// The tables of a table session: loading and saving the sides, the row and column compare through the diff
// engine, the aligned virtual rows and columns laid out from its blocks, and the changed cells of the pairs.
#include "table/TableWrapper.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <new>
#include <string_view>
#include <system_error>
#include <thread>

#include <wx/string.h>

#include "engines/Diff.h"
#include "foundation/encoding/Utf8Codec.h"
#include "foundation/files/TextFile.h"
#include "foundation/text/CaseFold.h"
#include "foundation/threads/StartersLocale.h"
#include "model/Result.h"
#include "table/ChangedRowFeed.h"

namespace {

// Sides index m_tables and the two-element ignore lists, so the methods below cast a side to
// std::size_t only after this has passed it.
bool ValidSide(int side) { return side == 0 || side == 1; }

// The steps after which side 1's lay-out tells a changed rows' feed how far it is.
constexpr int kFeedSteps = 1024;

// Tells whether item n stands in one of a block's lists of unpaired lines. A null list holds
// nothing. The search is linear, and the lay-out asks it for up to two lists at each step inside a
// block.
bool Listed(const int* list, int count, long long n)
{
    return list && std::find(list, list + count, static_cast<int>(n)) != list + count;
}

// Without anyone to ask, a text with no candidate separator is a table of one column.
int LoadOrOneColumn(korta::TableData& table, const CTextFile* pFile, korta::stLoadTableParams& tlp)
{
    // The first try uses the caller's parameters as they are. A result other than
    // kLoadNoDelimiter, success or failure, is final.
    const int result = table.LoadTableDataFromFile(pFile, tlp);
    if (result != korta::kLoadNoDelimiter)
        return result;
    // The comma is written into the caller's tlp, so after the second try the caller can see which
    // separator was set.
    tlp.wcDelimiterSymbol = L',';
    return table.LoadTableDataFromFile(pFile, tlp);
}

} // namespace

// A null session is replaced by m_headless, so m_pSession can be handed to the engines without a
// null check.
CTableWrapper::CTableWrapper(vd::SessionContext* pSession) : m_pSession(pSession ? pSession : &m_headless) {}

CTableWrapper::~CTableWrapper() = default;

// Keeps a copy of the options, or none when the pointer is null. The ignore lists that the compare
// reads are not rebuilt here: PrepareIgnore does that at the next Compare.
void CTableWrapper::SetIgnoreOptions(const stTableIgnoreOptions* pOptions)
{
    m_ignore.reset();
    if (!pOptions)
        return;
    m_ignore = *pOptions;
    // The names come from the tables as they stand now and replace those in the caller's options,
    // so the tables need to be loaded before this call.
    GetAvailableColumns(0, m_ignore->m_vwsColumnsNamesLeft);
    GetAvailableColumns(1, m_ignore->m_vwsColumnsNamesRight);
}

void CTableWrapper::SetIgnoreOptions(stTableIgnoreOptions& options)
{
    // The pointer overload does the work. Its argument is not null, so m_ignore is set afterwards
    // and can be dereferenced for the two name lists handed back to the caller.
    SetIgnoreOptions(&std::as_const(options));
    options.m_vwsColumnsNamesLeft = m_ignore->m_vwsColumnsNamesLeft;
    options.m_vwsColumnsNamesRight = m_ignore->m_vwsColumnsNamesRight;
}

// The session's settings, with their options replaced as a whole by m_lineOptions when those were
// set for this wrapper.
vd::stTextCompareRequest CTableWrapper::LineCompareRequest() const
{
    vd::stTextCompareRequest request = vd::TextCompareRequestOf(m_pSession);
    if (m_lineOptions)
        request.options = *m_lineOptions;
    return request;
}

// Null for a side other than 0 or 1; the methods taking an unchecked side rely on this instead of
// testing the range themselves.
korta::TableData* CTableWrapper::GetTableData(int side)
{
    return ValidSide(side) ? &m_tables[static_cast<std::size_t>(side)] : nullptr;
}

const korta::TableData* CTableWrapper::GetTableData(int side) const
{
    return ValidSide(side) ? &m_tables[static_cast<std::size_t>(side)] : nullptr;
}

std::wstring CTableWrapper::ReadSeparator(int side) const
{
    stDelimComment record;
    const korta::TableData* data = GetTableData(side);
    // Empty until Init has succeeded. Loading and Compare both clear m_bInited, so a separator
    // read between Compare and the next Init is empty too.
    if (!m_bInited || !data || !data->GetDelimiterData(record, 0, nullptr) || !record.ucLength)
        return {};
    return vd::DecodeUtf8Lenient(reinterpret_cast<const char*>(record.ucSymbol), record.ucLength);
}

int CTableWrapper::UTF8_Convertor(int side, const CTextFile* pFile, korta::stLoadTableParams& tlp)
{
    if (!ValidSide(side))
        return -1;
    // The maps and changed cells belong to the table about to be replaced, so they are given up
    // before loading, whether or not the load succeeds. Unlike LoadWithoutPrompt, this passes
    // kLoadNoDelimiter on, so that the caller can choose a separator and try again.
    m_bInited = false;
    m_changedCells.clear();
    return m_tables[static_cast<std::size_t>(side)].LoadTableDataFromFile(pFile, tlp);
}

int CTableWrapper::LoadWithoutPrompt(int side, const CTextFile* pFile, korta::stLoadTableParams& tlp)
{
    if (!ValidSide(side))
        return -1;
    // Both fields describe the pair of tables, so loading one side makes them stale for the other
    // as well.
    m_bInited = false;
    m_changedCells.clear();
    return LoadOrOneColumn(m_tables[static_cast<std::size_t>(side)], pFile, tlp);
}

std::array<int, 2> CTableWrapper::LoadBothWithoutPrompt(const std::array<const CTextFile*, 2>& files,
                                                        std::array<korta::stLoadTableParams, 2>& tlp)
{
    m_bInited = false;
    m_changedCells.clear();
    std::array<int, 2> result{korta::kLoadNoFile, korta::kLoadNoFile};
    // Each thread touches its own side's table only, and nothing may leave a thread.
    const auto load = [&](std::size_t s) {
        // An exception leaving the second thread's function would end the program. Each side's
        // failure becomes its result code instead, so one side can fail while the other loads.
        try {
            result[s] = LoadOrOneColumn(m_tables[s], files[s], tlp[s]);
        } catch (const std::bad_alloc&) {
            result[s] = kErrorOutOfMemory;
        } catch (...) {
            result[s] = -2;
        }
    };
    // A second thread takes side 1 unless this one, done with side 0, finds it not taken yet (a thread started
    // on a busy machine may wait long for its first turn).
    std::atomic<std::size_t> nextSide{0};
    const auto work = [&] {
        // fetch_add hands each side to exactly one thread. If this thread has loaded side 0 before
        // the second one starts, it draws 1 as well; the second then draws 2 and ends at once.
        for (std::size_t s; (s = nextSide.fetch_add(1)) < 2;)
            load(s);
    };
    std::thread second;
    try {
        // Should the thread not start, the call to work below draws 0 and then 1 and so loads both
        // sides itself.
        second = std::thread(vd::InStartersLocale(work));
    } catch (const std::system_error&) {
        // No thread to be had: one side after the other.
    }
    work();
    // The join comes before result is returned, since the second thread writes into it and into
    // tlp through references.
    if (second.joinable())
        second.join();
    return result;
}

int CTableWrapper::UTF8_Convertor(int side, const CTextFile* pFile)
{
    // A null file is turned away before anything is cleared, so the table loaded earlier and its
    // maps stay as they were.
    if (!pFile)
        return korta::kLoadNoFile;
    korta::stLoadTableParams tlp;
    tlp.wsOriginalName = pFile->GetFilePath();
    tlp.wsRealName = pFile->GetFilePathNew(-1);
    tlp.wcQuoteSymbol = korta::kDelimitedTextQuote;
    return LoadWithoutPrompt(side, pFile, tlp);
}

bool CTableWrapper::FromUTF8_Convertor(int side, const std::wstring& destination, std::wstring* pError)
{
    // A bad side returns false without touching pError; messages come from the table's own saving.
    if (!ValidSide(side))
        return false;
    korta::stSaveTableParams tsp;
    tsp.wsDestinationName = destination;
    return m_tables[static_cast<std::size_t>(side)].SaveTableDataToFile(tsp, pError);
}

// While this is true for either side, Compare stops with kErrorNotLoaded and Init returns 0. A
// side out of range answers false.
bool CTableWrapper::GetConvertToUTF8(int side) const
{
    return ValidSide(side) && m_tables[static_cast<std::size_t>(side)].GetConvertToUTF8() != 0;
}

void CTableWrapper::ResetConvertToUTF8(unsigned char ucFileNum)
{
    // The number is unsigned, so the upper bound alone keeps the index within the two tables.
    if (ucFileNum <= 1)
        m_tables[ucFileNum].SetConvertToUTF8(1);
}

void CTableWrapper::SetFST(bool bFirst, bool bSecond)
{
    m_bFirst = bFirst;
    m_bSecond = bSecond;
}

std::size_t CTableWrapper::GetRealRowCount(int side) const
{
    return ValidSide(side) ? static_cast<std::size_t>(m_tables[static_cast<std::size_t>(side)].GetRowCount()) : 0;
}

int CTableWrapper::GetRealColumnCount(int side) const
{
    return ValidSide(side) ? m_tables[static_cast<std::size_t>(side)].GetColumnCount() : 0;
}

// Lists the column names of one side: the header row's cells, or names made from the 1-based
// column number when there is no header. A bad side leaves the list as it was.
void CTableWrapper::GetAvailableColumns(int side, CStringListW& names) const
{
    if (!ValidSide(side))
        return;
    names.clear();
    const korta::TableData& t = m_tables[static_cast<std::size_t>(side)];
    for (int c = 0; c < t.GetColumnCount(); ++c) {
        wxString name;
        if (t.HasHeaderRow()) {
            std::string cell;
            if (t.GetCellTextA(0, c, cell))
                name = wxString::FromUTF8(cell.data(), cell.size());
        } else {
            korta_util::GetTableColumnName(c + 1, name);
        }
        // Nameless columns are left out, so a place in the list is not a column number. Header
        // cells id, empty, price give two names, and price stands at index 1 although its column
        // is 2.
        if (!name.empty())
            names.push_back(name.ToStdWstring());
    }
}

// Turns the options into the lists and the text the item readers use. Everything is emptied first,
// so that a compare without options does not keep the ignore lists of the one before.
void CTableWrapper::PrepareIgnore()
{
    for (int s = 0; s < 2; ++s) {
        m_ignoreColumns[static_cast<std::size_t>(s)].clear();
        m_ignoreRows[static_cast<std::size_t>(s)].clear();
    }
    m_ignoreCell.psData.clear();
    if (!m_ignore)
        return;
    const std::string cell = m_ignore->m_sIgnoreCellsContaining.utf8_string();
    // Under a case-blind compare the ignored text is folded once here; GetItemText folds each cell
    // in the same way before searching for it.
    m_ignoreCell.psData = m_ignore->m_bIgnoreCase ? vd::FoldCaseUtf8(cell) : cell;
    for (int s = 0; s < 2; ++s) {
        const korta::TableData& t = m_tables[static_cast<std::size_t>(s)];
        CStringListW header;
        if (t.HasHeaderRow())
            for (int c = 0; c < t.GetColumnCount(); ++c) {
                std::string text;
                t.GetCellTextA(0, c, text);
                // Empty header cells are kept here, unlike in GetAvailableColumns, so an index in
                // this list is the real column number. A cell that cannot be read leaves its text
                // empty and still takes its place.
                header.push_back(wxString::FromUTF8(text.data(), text.size()).ToStdWstring());
            }
        const CStringListW& names = s == 0 ? m_ignore->m_vwsColumnsNamesLeft : m_ignore->m_vwsColumnsNamesRight;
        if (!m_ignore->m_sIgnoreColumns.empty())
            korta_util::GetTableIgnoreItems(m_ignore->m_sIgnoreColumns.wc_str(),
                                            m_ignoreColumns[static_cast<std::size_t>(s)], true, &names,
                                            header.empty() ? nullptr : &header);
        if (!m_ignore->m_sIgnoreRows.empty())
            korta_util::GetTableIgnoreItems(m_ignore->m_sIgnoreRows.wc_str(), m_ignoreRows[static_cast<std::size_t>(s)],
                                            false, nullptr, nullptr);
    }
}

// Spreads each side's ignored columns into one byte per real column, which row reads test by index
// instead of searching the list. Call it after each change of m_ignoreColumns, or rows are still
// read with the old mask. With four columns and the entries 1 and 7 set, the mask is 0, 1, 0, 0:
// an entry beyond the table is dropped.
void CTableWrapper::RefreshColumnMasks()
{
    for (std::size_t s = 0; s < 2; ++s) {
        std::vector<char>& mask = m_skipColumns[s];
        mask.assign(static_cast<std::size_t>(std::max(GetRealColumnCount(static_cast<int>(s)), 0)), 0);
        for (const auto& [column, ignored] : m_ignoreColumns[s])
            if (ignored && column >= 0 && static_cast<std::size_t>(column) < mask.size())
                mask[static_cast<std::size_t>(column)] = 1;
    }
}

// Adds the columns without a partner to the ignored ones for the row compare and tells whether it
// did. Compare saves the user's lists beforehand and puts them back afterwards.
bool CTableWrapper::SetUnpairedColumnsAside(CResult* pColumns)
{
    // The column layout tells which columns face a placeholder, the trailing ones of a changed block too.
    FillTable(false, pColumns);
    std::array<std::vector<int>, 2> unpaired;
    const TableViewMap& left = m_tables[0].ColumnMap();
    const TableViewMap& right = m_tables[1].ColumnMap();
    for (int v = 0; v < left.VirtualCount(); ++v) {
        // Real columns count from 0, so a real number below 0 is the mark of a side without a
        // column here. Both maps have the same virtual count, because each lay-out step adds an
        // item to both sides.
        const int c0 = left.RealOf(v), c1 = right.RealOf(v);
        if (c0 >= 0 && c1 < 0)
            unpaired[0].push_back(c0);
        else if (c1 >= 0 && c0 < 0)
            unpaired[1].push_back(c1);
    }
    const bool any = !unpaired[0].empty() || !unpaired[1].empty();
    // Each side must keep at least one column, or its rows would have no text left to be paired
    // by. With 3 columns on the left and 4 on the right, one of them unpaired, the tests are 0 < 3
    // and 1 < 4 and the column is set aside. With both columns of a two-column side unpaired, 2 <
    // 2 fails and nothing is changed.
    const bool shared = static_cast<int>(unpaired[0].size()) < GetRealColumnCount(0) &&
                        static_cast<int>(unpaired[1].size()) < GetRealColumnCount(1);
    if (!any || !shared)
        return false;
    for (std::size_t s = 0; s < 2; ++s)
        for (int c : unpaired[s])
            m_ignoreColumns[s][c] = true;
    // GetItemText and ItemsKnownAlike read rows through the masks, so the new entries have no
    // effect on them before this.
    RefreshColumnMasks();
    return true;
}

// Compares the columns first, when pColumns is given, then the rows, and leaves the difference
// blocks in the two results. Returns 1, or 0 with the reason in *pError. The aligned maps are not
// ready after this: m_bInited stays false until Init lays them out from the same results.
int CTableWrapper::Compare(int left, int right, CResult* pRows, CResult* pColumns, int* pError,
                           bool /*bNoMemoryForLarge*/)
{
    int ignored = 0;
    // Without a place for the error the reference is bound to a local, so the code below can write
    // it unconditionally.
    int& error = pError ? *pError : ignored;
    error = 0;
    m_bInited = false;
    m_changedCells.clear();
    if (!ValidSide(left) || !ValidSide(right) || !pRows || GetConvertToUTF8(left) || GetConvertToUTF8(right)) {
        error = kErrorNotLoaded;
        return 0;
    }
    try {
        PrepareIgnore();
        RefreshColumnMasks();
        // SetUnpairedColumnsAside adds entries of its own to m_ignoreColumns; this copy is what
        // takes them out again.
        m_userIgnoreColumns = m_ignoreColumns;
        const auto l = static_cast<unsigned char>(left), r = static_cast<unsigned char>(right);
        // The column pass reads no row result: it goes first, so that the rows are compared once. Columns
        // that only one side has would make every row differ; the rows are paired on the columns the two
        // sides share, so an inserted column does not hide which rows were inserted.
        int result = 0;
        if (pColumns) {
            CDiff columns(m_pSession, LineCompareRequest());
            // The engine reads its items back through this object, with GetItemCount, GetItemText
            // and the like, so the ignore lists and masks have to be ready before it runs.
            columns.SetTableItems(this);
            columns.m_pLineTable0 = columns.m_pLineTable1 = nullptr;
            columns.m_pResultCol = pColumns;
            result = columns.TestTableColumns(l, r);
        }
        // A failed column compare skips the rows: its result would be no sound ground for choosing
        // the shared columns.
        if (result == 0) {
            if (pColumns)
                SetUnpairedColumnsAside(pColumns);
            int anchor0 = -1, anchor1 = -1;
            if (RowAnchors(anchor0, anchor1)) {
                result = CompareRowsAroundAnchors(l, r, pRows, anchor0, anchor1);
            } else {
                CDiff rowsEngine(m_pSession, LineCompareRequest());
                rowsEngine.SetTableItems(this);
                rowsEngine.m_pLineTable0 = rowsEngine.m_pLineTable1 = nullptr;
                rowsEngine.m_pResultRow = pRows;
                result = rowsEngine.TestTables(l, r);
            }
        }
        // Put back before the result is looked at, so that an error code from either engine also
        // leaves the user's own columns in force.
        m_ignoreColumns = m_userIgnoreColumns;
        RefreshColumnMasks();
        if (result != 0) {
            error = result;
            return 0;
        }
    } catch (const std::bad_alloc&) {
        error = kErrorOutOfMemory;
        return 0;
    }
    return 1;
}

// Decides what the next virtual item is on each side, given the block b not yet passed and the
// next real numbers L and R. Symbol 0 with kind match means an ordinary pair, which is also the
// answer without a block. FillTable moves L and R on by these symbols and kinds, so a change here
// must be matched there.
void CTableWrapper::ItemKinds(const stChangeInfoTemp* b, long long before, long long L, long long R, unsigned kind[2],
                              char symb[2], bool aligned[2])
{
    kind[0] = kind[1] = kVirtMatch;
    symb[0] = symb[1] = 0;
    aligned[0] = aligned[1] = false;
    if (!b)
        return;
    const bool rightMissing = Listed(b->pciMissingRightLine, b->iMissingRightLine, L);
    // A step gives way to one side at a time: when L is listed as having no partner, R is not
    // looked up, so the lists never put placeholders on both sides of one step.
    const bool leftMissing = !rightMissing && Listed(b->pciMissingLeftLine, b->iMissingLeftLine, R);
    auto set = [&](int s, unsigned k, char c, bool a = false) {
        kind[s] = k;
        symb[s] = c;
        aligned[s] = a;
    };
    // In the block, From0 to To0 are the left side's numbers and From1 to To1 the right's. Where a
    // side has no items of its own in an added or deleted block, its range names the item before
    // the place.
    switch (b->chr) {
    case 'a':
        // Take an added block with left 2 to 2 and right 3 to 4. At L 2, R 2 the left row is still
        // a match and both move on. At L 3 the left is past its range and gets placeholders while
        // R goes through 3 and 4. With a left range of 0 to 0, row 1 is already past it, so the
        // placeholders come first.
        if (L >= b->From0)
            set(0, L > b->To0 ? kVirtFakedLeft : kVirtMatch, 'b');
        if (R >= b->From1 && R <= b->To1)
            set(1, kVirtDiff, 'a');
        break;
    case 'c':
        // Outside its range a side is normally still matching, but a partner listed as unpaired
        // needs a placeholder opposite it even here.
        if (L < b->From0) {
            if (leftMissing)
                set(0, kVirtFakedLeft, 'c', true);
        } else if (L <= b->To0) {
            // With left 2 to 3, right 2 to 4 and no lists, the steps are 2 and 2, 3 and 3, then a
            // placeholder facing 4. With left 2 listed as unpaired, 2 faces an aligned placeholder
            // first, then 3 faces 2, and the right rows 3 and 4 face placeholders.
            leftMissing ? set(0, kVirtFakedLeft, 'c', true) : set(0, kVirtDiff, 'c');
        } else {
            set(0, kVirtFakedLeft, 'c');
        }
        if (R < b->From1) {
            if (rightMissing)
                set(1, kVirtFakedRight, 'c', true);
        } else if (R <= b->To1) {
            rightMissing ? set(1, kVirtFakedRight, 'c', true) : set(1, kVirtDiff, 'c');
        } else {
            set(1, kVirtFakedRight, 'c');
        }
        break;
    case 'd':
        // The mirror of an added block: with left 3 to 4 and right 2 to 2, the pair 2 and 2 still
        // matches, then R waits at 3 behind placeholders while L goes through 3 and 4.
        if (L >= b->From0 && L <= b->To0)
            set(0, kVirtDiff, 'd');
        if (R >= b->From1 && R <= b->To1)
            set(1, b->From1 == before && b->To1 == before && R == before ? kVirtFakedRight : kVirtMatch, 'e');
        else if (R > b->To1)
            set(1, kVirtFakedRight, 'e');
        break;
    case 'f':
        // Left items of a match facing gaps on the right: the left keeps symbol 0 and moves on,
        // while R, already past its range, stands still. Case 'g' is the same with the sides
        // exchanged.
        if (R >= b->From1 && R > b->To1)
            set(1, kVirtGapRight, 'g');
        break;
    case 'g':
        if (L >= b->From0 && L > b->To0)
            set(0, kVirtGapLeft, 'f');
        break;
    default: break;
    }
}

// Lays out the virtual rows (real numbers from 1) or columns (from 0) of both tables by walking
// two positions, L and R, through the blocks of pResult. Each step adds one item to each side,
// real or placeholder, which keeps the sides aligned. A null pResult gives matches throughout. A
// feed, when given, gets the pairs of changed rows while the walk goes on.
void CTableWrapper::FillTable(bool bRows, CResult* pResult, ChangedRowFeed* feed)
{
    const int first = bRows ? 1 : 0;
    int count[2];
    for (int s = 0; s < 2; ++s) {
        const korta::TableData& t = m_tables[static_cast<std::size_t>(s)];
        count[s] = bRows ? t.GetRowCount() : t.GetColumnCount();
    }
    // The most items needed when no item finds a partner: 5 and 3 rows need 8. The map gets one
    // more place because virtual rows count from 1. The count set here is provisional and is
    // replaced by the number of items laid out.
    const int size = count[0] + count[1];
    for (korta::TableData& t : m_tables) {
        TableViewMap& map = bRows ? t.RowMap() : t.ColumnMap();
        map.Reset();
        map.ResetCounters();
        map.Create(size + 1);
        map.SetVirtualCount(size);
    }
    // The blocks read once, so that each side can be laid out from them on a thread of its own.
    const ChangeInfoInterface* keep = pResult ? pResult->GetCurrent() : nullptr;
    std::vector<const ChangeInfoInterface*> blocks;
    if (pResult) {
        blocks.reserve(static_cast<std::size_t>(std::max<wxInt64>(pResult->GetCounter(), 0)));
        pResult->Reset();
        while (const ChangeInfoInterface* block = pResult->GetNextResult())
            blocks.push_back(block);
    }
    // Lays side `side` out (both when -1) and builds its maps; the blocks it read, as the list's cursor counts.
    const auto lay = [&](int side) {
        std::size_t next = 0;
        const auto read = [&](stChangeInfoTemp& block) {
            // The read that finds no block is counted too, as it is also a call that moves the
            // list's cursor.
            ++next;
            if (next > blocks.size())
                return false;
            // The block is copied into this walk's own variable, so two walks can stand at
            // different blocks.
            blocks[next - 1]->SetDataToChi(block);
            return true;
        };
        stChangeInfoTemp block;
        bool have = read(block);
        long long L = first, R = first;
        int virt[2] = {0, 0};
        for (int steps = 0; size > 0;) {
            unsigned kind[2];
            char symb[2];
            bool aligned[2];
            // Both sides' kinds are worked out even when one side is being written: the other
            // side's decide how L and R move. So the two threads take the same steps and agree on
            // the virtual numbers without exchanging anything.
            ItemKinds(have ? &block : nullptr, first - 1, L, R, kind, symb, aligned);
            const long long at[2] = {L, R};
            for (int s = 0; s < 2; ++s) {
                if (side >= 0 && s != side)
                    continue;
                stAddVirtTableItem item;
                item.nRealNum = static_cast<int>(at[s]);
                item.btVirtualType = static_cast<std::uint8_t>(kind[s]);
                item.cType = symb[s];
                item.nResultNumber = have ? block.nResultNumber : 0;
                item.bSetResultNumber = true;
                item.bAlignedFaked = aligned[s];
                // True when the other side has a real item in this step, since match and different
                // are the two lowest kinds and the placeholders and gaps lie above them.
                item.bPairExists = kind[1 - s] <= kVirtDiff;
                korta::TableData& t = m_tables[static_cast<std::size_t>(s)];
                if (bRows)
                    t.AddVirtRowItem(virt[s], item);
                else
                    t.AddVirtColumnItem(virt[s], item);
                (bRows ? t.RowMap() : t.ColumnMap()).CountType(kind[s]);
            }
            if (feed) {
                // A pair of changed rows, as InitHL finds them in the maps; side 1 tells how far it is.
                if (side <= 0 && kind[0] == kVirtDiff && kind[1] == kVirtDiff && L >= 1 && L <= count[0] && R >= 1 &&
                    R <= count[1])
                    feed->Add(static_cast<std::uint32_t>(L), static_cast<std::uint32_t>(R), steps);
                // With 1024 steps to a report, the first comes at steps 1023 and says 1024, the
                // number of items laid out so far.
                if (side == 1 && (steps + 1) % kFeedSteps == 0)
                    feed->Laid(steps + 1);
            }
            // L moves on when the left showed a real item and stays when it showed a placeholder
            // or gap, so that the same item is offered again at the next step. Symbols 'c' and 'b'
            // stand for both cases, which is why the kind is tested with them.
            if (symb[0] == 0 || ((symb[0] == 'c' || symb[0] == 'd') && kind[0] == kVirtDiff) ||
                (symb[0] == 'b' && kind[0] == kVirtMatch))
                ++L;
            // The same rule for the right side, with its own symbols: 'a' and 'c' for a
            // difference, 'e' for a match next to deleted items.
            if (symb[1] == 0 || ((symb[1] == 'a' || symb[1] == 'c') && kind[1] == kVirtDiff) ||
                (symb[1] == 'e' && kind[1] == kVirtMatch))
                ++R;
            if (have && block.chr) {
                // A gap block is over once the side with the real items is through its range, as
                // the other side stands still. The other kinds need both sides past their ends.
                // With left 2 to 3 and right 2 to 4, L 4 and R 4 is not enough; R has to reach 5.
                const bool passed = block.chr == 'g'   ? block.To1 < R
                                    : block.chr == 'f' ? block.To0 < L
                                                       : block.To0 < L && block.To1 < R;
                if (passed)
                    have = read(block);
            }
            // Both positions are past the last real number: with 5 rows L must exceed 5, with 5
            // columns it must exceed 4.
            const bool done = L > first + count[0] - 1 && R > first + count[1] - 1;
            // The step count ends the walk even if the blocks hold L and R back so that they never
            // reach the ends.
            if (++steps > size || done)
                break;
        }
        // The rows' records are written: the scan may read them while the maps are built.
        if (feed)
            feed->Done(side);
        // Every step lays an item out on both sides: each side's count is the steps'.
        for (int s = 0; s < 2; ++s) {
            if (side >= 0 && s != side)
                continue;
            korta::TableData& t = m_tables[static_cast<std::size_t>(s)];
            TableViewMap& map = bRows ? t.RowMap() : t.ColumnMap();
            // The true count takes the place of the upper bound before the maps are built, so that
            // they do not take in the unused places at the end.
            map.SetVirtualCount(virt[s]);
            if (bRows)
                t.CreateRowMaps();
            else
                t.CreateColumnMaps();
        }
        return next;
    };
    std::size_t reads = 0;
    // Small tables are laid out in a single walk for both sides, which saves starting a thread.
    if (size < m_sideThreadsFrom) {
        reads = lay(-1);
    } else {
        std::exception_ptr failed;
        std::thread other;
        try {
            other = std::thread(vd::InStartersLocale([&] {
                try {
                    lay(1);
                } catch (...) {
                    // Kept for the calling thread, which rethrows it after the join; a failure on
                    // the other thread so reaches Init or Compare as if it had happened here.
                    failed = std::current_exception();
                }
            }));
        } catch (const std::system_error&) {
            lay(1); // no thread to be had: laid out here
        }
        try {
            reads = lay(0);
        } catch (...) {
            // The other thread uses this call's local variables, and destroying a joinable
            // std::thread ends the program, so it is waited for before the exception goes on.
            if (other.joinable())
                other.join();
            throw;
        }
        if (other.joinable())
            other.join();
        // Read after the join, when the other thread can no longer write it.
        if (failed)
            std::rethrow_exception(failed);
    }
    // The list's cursor is left where the lay-out's reading left it, unless it stood on a block before.
    if (pResult) {
        pResult->Reset();
        // Repeats as many reads as the walk made. Side 0's number will do when two threads ran, as
        // both walks pass the same blocks.
        for (std::size_t r = 0; r < reads; ++r)
            pResult->GetNextResult();
        pResult->RestoreCurrent(keep);
    }
}

// Makes the virtual rows and columns ready from the results of a Compare and returns 1, or 0 when
// a table still has its conversion mark or memory runs out. The two files are not used.
int CTableWrapper::Init(CResult* pRows, CResult* pColumns, const CTextFile*, const CTextFile*)
{
    m_bInited = false;
    if (GetConvertToUTF8(0) || GetConvertToUTF8(1))
        return 0;
    try {
        FillTable(true, pRows);
        // Lays the columns out anew, in place of the lay-out Compare may have made to find the
        // unpaired ones.
        FillTable(false, pColumns);
    } catch (const std::bad_alloc&) {
        return 0;
    }
    // Set once both lay-outs are complete, so a failure in either leaves the wrapper not ready.
    m_bInited = true;
    return 1;
}

void CTableWrapper::CloseAllTableData()
{
    for (korta::TableData& t : m_tables)
        t.Clear();
    m_changedCells.clear();
    m_bInited = false;
}

// Resets the maps of one side, or of both when side is negative. The changed cells go in either
// case, as they belong to pairs of rows. With bRemoveAll, Init has to run again.
void CTableWrapper::ResetMaps(int side, bool bRemoveAll, int iMode)
{
    for (int s = 0; s < 2; ++s)
        if (side < 0 || side == s)
            m_tables[static_cast<std::size_t>(s)].ResetMaps(bRemoveAll, iMode);
    m_changedCells.clear();
    if (bRemoveAll)
        m_bInited = false;
}

int CTableWrapper::GetDiff(int side, int virtRow) const
{
    // The 2 for a bad side equals kVirtFakedLeft, so a caller sees a placeholder there and not a
    // match.
    return ValidSide(side) ? static_cast<int>(m_tables[static_cast<std::size_t>(side)].RowMap().TypeOf(virtRow)) : 2;
}

int CTableWrapper::GetColumnDiff(int side, int virtColumn) const
{
    return ValidSide(side) ? static_cast<int>(m_tables[static_cast<std::size_t>(side)].ColumnMap().TypeOf(virtColumn))
                           : 2;
}

int CTableWrapper::GetRealRowNum(int side, int virtRow) const
{
    return ValidSide(side) ? m_tables[static_cast<std::size_t>(side)].RowMap().RealOf(virtRow) : -1;
}

int CTableWrapper::GetRealColumnNum(int side, int virtColumn) const
{
    // Column 0 is a real column, so a caller tests for 0 or more here, whereas real rows start at
    // 1.
    return ValidSide(side) ? m_tables[static_cast<std::size_t>(side)].ColumnMap().RealOf(virtColumn) : -1;
}

// Side 0 speaks for both sides, as the lay-out gives them the same number of items.
int CTableWrapper::GetVirtualRowCount() const { return m_tables[0].RowMap().VirtualCount(); }

int CTableWrapper::GetVirtualColumnCount() const { return m_tables[0].ColumnMap().VirtualCount(); }

// Counts the differences from the aligned maps, so it needs the lay-out of Init; the cells are the
// size of m_changedCells as it stands.
stTableDiffCounts CTableWrapper::CountDifferences() const
{
    stTableDiffCounts n;
    auto count = [](const TableViewMap& a, const TableViewMap& b, int first, int last, int& inserted, int& deleted,
                    int& changed) {
        for (int v = first; v <= last; ++v) {
            // A difference on both sides is a change, on the left alone a deletion, on the right
            // alone an insertion. A changed block of 2 left rows against 3 right ones, paired in
            // order, counts as 2 changed and 1 inserted. Matches facing gaps count as nothing.
            const unsigned k0 = a.TypeOf(v), k1 = b.TypeOf(v);
            if (k0 == kVirtDiff && k1 == kVirtDiff)
                ++changed;
            else if (k0 == kVirtDiff)
                ++deleted;
            else if (k1 == kVirtDiff)
                ++inserted;
        }
    };
    const korta::TableData& a = m_tables[0];
    const korta::TableData& b = m_tables[1];
    // Virtual rows run from 1 to the count, virtual columns from 0 to one less.
    count(a.RowMap(), b.RowMap(), 1, a.RowMap().VirtualCount(), n.rowsInserted, n.rowsDeleted, n.rowsChanged);
    count(a.ColumnMap(), b.ColumnMap(), 0, a.ColumnMap().VirtualCount() - 1, n.columnsInserted, n.columnsDeleted,
          n.columnsChanged);
    n.cells = m_changedCells.size();
    return n;
}

CTableWrapper::Table CTableWrapper::GetTable(int side) const
{
    Table table;
    if (!ValidSide(side))
        return table;
    const korta::TableData& t = m_tables[static_cast<std::size_t>(side)];
    // Real rows count from 1 and the header, when there is one, is row 0, so it becomes the first
    // row of the result.
    for (int r = t.HasHeaderRow() ? 0 : 1; r <= t.GetRowCount(); ++r) {
        korta::RowColDataA cells;
        t.GetRowA(CELLCOORD{0, r, true}, cells);
        Row row;
        for (const std::string& cell : cells.cellList_)
            row.push_back(wxString::FromUTF8(cell.data(), cell.size()).ToStdWstring());
        table.push_back(std::move(row));
    }
    return table;
}

bool CTableWrapper::GetRowData(unsigned char side, int row, std::string& text) const
{
    std::string_view view;
    // On failure text keeps what it held.
    if (!GetRowView(side, row, view))
        return false;
    text = view;
    return true;
}

bool CTableWrapper::GetRowView(unsigned char side, int row, std::string_view& text) const
{
    const korta::TableData* t = GetTableData(side);
    // Row 0, the header, is refused here, as the compare does not treat it as an item.
    const korta::TableRow* r = t && row >= 1 ? t->GetRow(row) : nullptr;
    if (!r)
        return false;
    // No copy is made: the view is good only while the table keeps this row's text unchanged.
    // GetRowData is there for a caller that needs to keep it.
    text = r->Current();
    return true;
}

bool CTableWrapper::GetColumnTextA(unsigned char side, int column, int iStartRow, int iEndRow, std::string& text) const
{
    const korta::TableData* t = GetTableData(side);
    return t && t->GetColumnTextA(CELLCOORD{column, 0, true}, &text, iStartRow, iEndRow, nullptr, false, nullptr,
                                  nullptr, true);
}

bool CTableWrapper::GetFirstRowMode(unsigned char side) const
{
    const korta::TableData* t = GetTableData(side);
    return t && t->HasHeaderRow();
}

bool CTableWrapper::IgnoreCase() const { return m_ignore && m_ignore->m_bIgnoreCase; }

int CTableWrapper::GetItemCount(unsigned char side, bool bColumns) const
{
    const korta::TableData* t = GetTableData(side);
    return !t ? 0 : bColumns ? t->GetColumnCount() : t->GetRowCount();
}

// Gives the text by which a row or column is compared, built from the cells that no ignore setting
// leaves out. False means that the table could not give the item or, for a column, that no cell
// was found.
bool CTableWrapper::GetItemText(unsigned char side, bool bColumns, int item, std::string& text) const
{
    const korta::TableData* t = GetTableData(side);
    // This also guards the lists below, which are indexed by side without a check of their own.
    if (!t)
        return false;
    const korta::stIgnoreCellData* cell = m_ignoreCell.psData.empty() ? nullptr : &m_ignoreCell;
    // A case-blind compare tests lowered cells for the (lowered) ignore text; the item texts keep their case.
    const std::string& folded = m_ignoreCell.psData;
    // In a case-blind compare the table is given no ignored text and keep does the filtering. For
    // the setting Foo, folded holds foo; a cell xFOOx folds to xfoox, contains it and is left out.
    // The cells that stay are added in their own case.
    const bool lowered = cell && IgnoreCase();
    const auto keep = [&](std::string_view c) {
        return !lowered || vd::FoldCaseUtf8(c).find(folded) == std::string::npos;
    };
    if (bColumns) {
        // The cells are read where they stand: a column's text is long and its cells many.
        const korta::TableIgnoreItems* rows = m_ignoreRows[side].empty() ? nullptr : &m_ignoreRows[side];
        TableItemParts parts;
        bool any = false;
        if (!t->GetColumnCells(item, rows, lowered ? nullptr : cell, [&](std::string_view c) {
                if (keep(c))
                    parts.Add(text, c);
            }, any))
            return false;
        // A case-blind read with the ignored text tells no rows apart from none, as the cell list it stands for.
        return lowered || any;
    }
    // Rows are many and each reads every column's entry: the ignored columns are read from a mask.
    TableItemParts parts;
    return t->GetRowCells(item, m_skipColumns[side], lowered ? nullptr : cell, [&](std::string_view c) {
        if (keep(c))
            parts.Add(text, c);
    });
}

// A shortcut for the compare: true means the two items have the same cells and their texts need
// not be built. False means no more than that this is not known, so the texts have to decide.
bool CTableWrapper::ItemsKnownAlike(unsigned char sideA, bool bColumns, int itemA, unsigned char sideB,
                                    int itemB) const
{
    if (!ValidSide(sideA) || !ValidSide(sideB))
        return false;
    const korta::TableData& ta = m_tables[sideA];
    const korta::TableData& tb = m_tables[sideB];
    // Column texts are long: their cells are compared where no ignore list or ignored text leaves some out.
    if (bColumns)
        return m_ignoreCell.psData.empty() && m_ignoreRows[sideA].empty() && m_ignoreRows[sideB].empty() &&
               ta.SameColumnCells(itemA, tb, itemB);
    // A row's text is the cells GetItemText takes, one after the other: the same cells (empty ones at the end
    // not counting) make the same text, whatever each side leaves out or cuts at. Lowered cells holding the
    // ignored text are told apart by the texts.
    const korta::stIgnoreCellData* cell = m_ignoreCell.psData.empty() ? nullptr : &m_ignoreCell;
    if (cell && IgnoreCase())
        return false;
    // Asked for every row that hashes alike: the lists are kept between calls rather than made each time.
    thread_local std::vector<std::string_view> cellsA, cellsB;
    // The views left from the call before may point to text that is gone, so they are dropped
    // before anything reads them. Clearing keeps the lists' memory for reuse.
    cellsA.clear();
    cellsB.clear();
    const auto collect = [](std::vector<std::string_view>& out) {
        return [&out](std::string_view c) { out.push_back(c); };
    };
    if (!ta.GetRowCells(itemA, m_skipColumns[sideA], cell, collect(cellsA)) ||
        !tb.GetRowCells(itemB, m_skipColumns[sideB], cell, collect(cellsB)))
        return false;
    const auto filled = [](const std::vector<std::string_view>& c) {
        std::size_t n = c.size();
        // Empty cells at the end are not counted: a, b, empty has 2 filled cells and equals a, b.
        // An empty cell in the middle still counts.
        while (n > 0 && c[n - 1].empty())
            --n;
        return n;
    };
    const std::size_t n = filled(cellsA);
    // The counts are compared first, so that std::equal does not run past the end of cellsB.
    return n == filled(cellsB) && std::equal(cellsA.begin(), cellsA.begin() + static_cast<long>(n), cellsB.begin());
}

// Reads the lists as they stand, so during the row pass of Compare the columns set aside there
// count as ignored too.
bool CTableWrapper::IsItemIgnored(unsigned char side, bool bColumns, int item) const
{
    if (side > 1)
        return false;
    const korta::TableIgnoreItems& set = bColumns ? m_ignoreColumns[side] : m_ignoreRows[side];
    const auto found = set.find(item);
    // An entry can be present with the value false, which means not ignored, so finding it is not
    // enough.
    return found != set.end() && found->second;
}
