// The table controller's data: the sides' files, the sheets of spreadsheet inputs, the headless load and
// compare, the block counts of a result, and the merge engine with its undo.
#include "table/TableMode.h"

#include <algorithm>

#include <wx/intl.h>

#include "foundation/compare/PaneNumbers.h"
#include "foundation/files/TextFile.h"
#include "model/Result.h"
#include "model/UndoRedo.h"
#include "table/TableIgnoreOptions.h"
#include "table/TableMerge.h"
#include "table/TableRemoteSides.h"

CTableMode::CTableMode(vd::SessionContext* pFrame) : m_TableWrapper(pFrame), m_pFrame(pFrame) {}

CTableMode::~CTableMode() = default;

// Puts a fresh file object behind a side numbered 1 or 2; the table data itself is read later by
// LoadTable or LoadTables. An empty path leaves the side with no file object and its m_bFirst or
// m_bSecond flag false.
void CTableMode::SetInputFile(int side, const std::wstring& path)
{
    if (side != 1 && side != 2)
        return;
    std::unique_ptr<CTextFile>& file = side == 1 ? m_pF1 : m_pF2;
    // The old object goes before the new one is made, and with an empty path none follows, so the
    // pointer ends up null and the flag set from it false.
    file.reset();
    (side == 1 ? m_sFileName1 : m_sFileName2) = path;
    if (!path.empty())
        file = std::make_unique<CTextFile>(m_pFrame, static_cast<unsigned char>(vd::ZeroBasedOf(side)),
                                           static_cast<unsigned char>(side), path.c_str(), 1);
    (side == 1 ? m_bFirst : m_bSecond) = file != nullptr;
    m_TableWrapper.ResetConvertToUTF8(static_cast<unsigned char>(vd::ZeroBasedOf(side)));
}

// Gives the side a file object without a path, so the pointer tests of Calculate_m_bSame12_etc
// pass, while the loaded flag of 0 makes Compare stop with kErrorNotLoaded.
void CTableMode::SetEmptySide(int side)
{
    if (side != 1 && side != 2)
        return;
    (side == 1 ? m_pF1 : m_pF2) = std::make_unique<CTextFile>(
        m_pFrame, static_cast<unsigned char>(vd::ZeroBasedOf(side)), static_cast<unsigned char>(side), L"", 1);
    (side == 1 ? m_bFirstLoaded : m_bSecondLoaded) = 0;
    if (korta::TableData* table = m_TableWrapper.GetTableData(vd::ZeroBasedOf(side))) {
        table->Clear();
        table->SetConvertToUTF8(0); // nothing left to read
    }
}

// Replaces the side's sheets and the name list derived from them. The selected name is left alone;
// if the new sheets lack it, LoadSheet picks another.
void CTableMode::LoadSheets(int n, const XlsSheetMap& sheets)
{
    (n == 2 ? m_mSheets2 : m_mSheets1) = sheets;
    korta_util::GetSheetNamesFromMap(sheets, n == 2 ? m_vwsSheetNames2 : m_vwsSheetNames1);
}

bool CTableMode::SelectSheet(int n, const std::wstring& name)
{
    const XlsSheetMap& sheets = n == 2 ? m_mSheets2 : m_mSheets1;
    // The number is checked here because the reference above falls back to side 1 for anything but
    // 2. An unknown sheet name leaves the selection as it was.
    if ((n != 1 && n != 2) || sheets.find(name) == sheets.end())
        return false;
    (n == 2 ? m_sSelectedSheet2 : m_sSelectedSheet1) = name;
    return true;
}

// Turns a spreadsheet side into a plain file side: with its sheets gone, LoadSheet returns false
// for it. Only the name changes; no file object is made here.
void CTableMode::TakeSavedSheetFile(int side, const std::wstring& path)
{
    if (side != 1 && side != 2)
        return;
    (side == 2 ? m_mSheets2 : m_mSheets1).clear();
    (side == 2 ? m_vwsSheetNames2 : m_vwsSheetNames1).clear();
    (side == 2 ? m_sSelectedSheet2 : m_sSelectedSheet1).clear();
    (side == 2 ? m_sFileName2 : m_sFileName1) = path;
}

// Chooses a sheet and makes its file the side's input, without reading the table. False means the
// side has no sheets.
bool CTableMode::LoadSheet(int n, bool /*bReload*/)
{
    const XlsSheetMap& sheets = n == 2 ? m_mSheets2 : m_mSheets1;
    if (sheets.empty())
        return false;
    std::wstring& selected = n == 2 ? m_sSelectedSheet2 : m_sSelectedSheet1;
    auto chosen = sheets.find(selected);
    // Order of choice: the selected name if the map has it, else the first sheet marked active,
    // else the first in the map. An empty selection normally takes the second or third way.
    if (chosen == sheets.end()) {
        chosen = sheets.begin();
        for (auto it = sheets.begin(); it != sheets.end(); ++it)
            if (it->second.bActive) {
                chosen = it;
                break;
            }
    }
    // Written back so that the selection names the sheet really used, even after a fallback.
    selected = chosen->first;
    SetInputFile(n, chosen->second.sPath);
    return true;
}

int CTableMode::LoadTable(int side, const std::wstring& path, wchar_t delimiter, int firstRowMode)
{
    if (side != 1 && side != 2)
        return korta::kLoadNoFile;
    SetInputFile(side, path);
    const CTextFile* file = side == 1 ? m_pF1.get() : m_pF2.get();
    korta::stLoadTableParams tlp;
    tlp.wsOriginalName = path;
    tlp.wsRealName = path;
    tlp.wcDelimiterSymbol = delimiter;
    // Only the lowest bit reaches the loader, while SideRead keeps the whole value: a mode of 3
    // loads as 1 and is remembered as 3.
    tlp.iFirstRowMode = firstRowMode & 1;
    tlp.wcQuoteSymbol = korta::kDelimitedTextQuote;
    const int result = m_TableWrapper.LoadWithoutPrompt(vd::ZeroBasedOf(side), file, tlp);
    SideRead(side, result == 0, delimiter, firstRowMode);
    // An empty path fails to load too, but it means a side left blank, not a file that could not
    // be opened.
    m_bCannotOpen = result != 0 && !path.empty();
    return result;
}

std::array<int, 2> CTableMode::LoadTables(const std::array<std::wstring, 2>& paths,
                                          const std::array<wchar_t, 2>& delimiters,
                                          const std::array<int, 2>& firstRowModes)
{
    std::array<korta::stLoadTableParams, 2> tlp;
    for (std::size_t s = 0; s < 2; ++s) {
        SetInputFile(static_cast<int>(s) + 1, paths[s]);
        tlp[s].wsOriginalName = tlp[s].wsRealName = paths[s];
        tlp[s].wcDelimiterSymbol = delimiters[s];
        tlp[s].iFirstRowMode = firstRowModes[s] & 1;
        tlp[s].wcQuoteSymbol = korta::kDelimitedTextQuote;
    }
    // The file pointers are taken only now, after SetInputFile has replaced both objects in the
    // loop above.
    const std::array<int, 2> result = m_TableWrapper.LoadBothWithoutPrompt({m_pF1.get(), m_pF2.get()}, tlp);
    for (std::size_t s = 0; s < 2; ++s)
        SideRead(static_cast<int>(s) + 1, result[s] == 0, delimiters[s], firstRowModes[s]);
    // As after LoadTable of side 1, then side 2.
    m_bCannotOpen = result[1] != 0 && !paths[1].empty();
    return result;
}

// Common end of both load paths, run after a failed load as well: the flag then becomes 0, and the
// undo state and hidden rows of the old table are still dropped.
void CTableMode::SideRead(int side, bool bLoaded, wchar_t delimiter, int firstRowMode)
{
    if (side != 1 && side != 2)
        return;
    (side == 1 ? m_bFirstLoaded : m_bSecondLoaded) = bLoaded ? 1 : 0;
    m_loadDelimiter[vd::ZeroBasedOf(side)] = delimiter;
    m_loadFirstRowMode[vd::ZeroBasedOf(side)] = firstRowMode;
    // Merges made on the old table cannot be taken back on the new one.
    InitUndoRedo();
    m_nLR_Undo = m_nRL_Undo = 0;
    m_hiddenRows.Clear();
}

bool CTableMode::Compare(const stTableIgnoreOptions* pIgnore, int* pError)
{
    int ignored = 0;
    // Lets the rest of the method write an error without testing for a null pError.
    int& error = pError ? *pError : ignored;
    error = 0;
    m_bCompareNothing = !m_pF1 || !m_pF2 || !m_bFirstLoaded || !m_bSecondLoaded;
    if (m_bCompareNothing) {
        error = CTableWrapper::kErrorNotLoaded;
        return false;
    }
    // The new results are built in locals and moved into the members only after the compare
    // succeeds, so a failed compare leaves the previous results in place.
    auto rows = std::make_unique<CResult>(m_TableWrapper.Session());
    auto columns = std::make_unique<CResult>(m_TableWrapper.Session());
    m_TableWrapper.SetIgnoreOptions(pIgnore);
    if (!m_TableWrapper.Compare(0, 1, rows.get(), columns.get(), &error, false))
        return false;
    rows->Reset();
    columns->Reset();
    m_pResultRow = std::move(rows);
    m_pResultCol = std::move(columns);
    bool noMemory = false;
    if (!m_TableWrapper.InitWithChangedCells(m_pResultRow.get(), m_pResultCol.get(), noMemory))
        return false;
    // Calculate_m_bSame12_etc reads these counts to recognise two empty tables, so they must be
    // set before it is called.
    m_LineCnt1 = static_cast<int>(m_TableWrapper.GetRealRowCount(0));
    m_LineCnt2 = static_cast<int>(m_TableWrapper.GetRealRowCount(1));
    CountBlocks3Mode(false);
    Calculate_m_bSame12_etc();
    return true;
}

void CTableMode::CountBlocks3Mode(bool bNoCompareOnLoad)
{
    // The walk below adds to the counters, so they start from zero; a missing result then leaves
    // its figures at zero.
    m_counts = stTableBlockCounts();
    auto walk = [](CResult* result, int& blocks, long long& left, long long& right) {
        if (!result)
            return;
        stChangeInfoTemp b;
        result->Reset();
        while (result->GetNextResult(b, nullptr)) {
            if (b.chr == 'f' || b.chr == 'g' || !b.chr)
                continue;
            ++blocks;
            // Bounds are inclusive, hence the + 1. A 'c' block counts on both sides: rows 3 to 5
            // against row 7 add 3 on the left and 1 on the right. 'd' counts on the left only, 'a'
            // on the right only.
            if (b.chr == 'c' || b.chr == 'd')
                left += b.To0 - b.From0 + 1;
            if (b.chr == 'c' || b.chr == 'a')
                right += b.To1 - b.From1 + 1;
        }
        result->Reset();
    };
    walk(m_pResultRow.get(), m_counts.rowBlocks, m_counts.rows1, m_counts.rows2);
    walk(m_pResultCol.get(), m_counts.columnBlocks, m_counts.columns1, m_counts.columns2);
    if (bNoCompareOnLoad)
        return;
    auto number = [](bool known, long long n) { return known ? wxString::Format("%lld", n) : wxString("N/A"); };
    // A side without a name shows as an empty table, which is no file to count: its figures are "N/A". The text
    // is made for a lone table too, so that the figures of an earlier compare do not stand for it.
    const bool first = m_pF1 != nullptr && !m_sFileName1.empty(), second = m_pF2 != nullptr && !m_sFileName2.empty();
    // The block counts depend on both sides but follow side 2's state: with side 2 unnamed they
    // show "N/A", while side 1's row and column figures still appear.
    m_sStatusStatistics = _("Pair [ 1 - 2 ] - ") + number(second, m_counts.rowBlocks) + _(" Row block(s) diff   ") +
                          number(second, m_counts.columnBlocks) + _(" Column block(s) diff   ") +
                          number(first, m_counts.rows1) + " : " + number(second, m_counts.rows2) +
                          _(" Row(s) diff ") + number(first, m_counts.columns1) + " : " +
                          number(second, m_counts.columns2) + _(" Columns(s) diff");
}

void CTableMode::Calculate_m_bSame12_etc()
{
    m_bCompareNothing = !m_pF1 || !m_pF2;
    if (m_bCompareNothing) {
        m_bSame = false;
        return;
    }
    // Two empty tables are equal. This has to come before the virtual row test, which would
    // otherwise leave them reported as different.
    if (m_LineCnt1 == 0 && m_LineCnt2 == 0) {
        m_bSame = true;
        return;
    }
    m_bSame = false;
    if (m_TableWrapper.GetVirtualRowCount() <= 0 || !m_pResultRow)
        return;
    m_bSame = true;
    stChangeInfoTemp b;
    m_pResultRow->Reset();
    while (m_pResultRow->GetNextResult(b, nullptr))
        if (b.chr == 'a' || b.chr == 'c' || b.chr == 'd') {
            m_bSame = false;
            break;
        }
    // The loop may have stopped at the first difference, so the result is rewound for its next
    // reader.
    m_pResultRow->Reset();
}

CUndoRedo& CTableMode::GetUndoRedo()
{
    if (!m_pUndoRedo)
        m_pUndoRedo = std::make_unique<CUndoRedo>(m_TableWrapper.Session());
    return *m_pUndoRedo;
}

// Made on first use, together with the undo store if needed. The merge object keeps a reference to
// that store, so the store must not be replaced while the merge object lives.
CTableMerge& CTableMode::GetMerge()
{
    if (!m_pMerge3Mode12)
        m_pMerge3Mode12 = std::make_unique<CTableMerge>(m_TableWrapper, GetUndoRedo());
    return *m_pMerge3Mode12;
}

// Takes back the newest undo block, which may hold several records, one record at a time from the
// newest. False when nothing was merged or no block is left.
bool CTableMode::UndoMerge()
{
    if (!m_pUndoRedo || !m_pMerge3Mode12)
        return false;
    // Read once before the loop, since each pass removes a record and a later call would no longer
    // describe this block.
    const int records = m_pUndoRedo->GetLastBlockIDCount();
    if (records <= 0)
        return false;
    for (int i = 0; i < records; ++i) {
        int left = 0, right = 0;
        unsigned char frame = 0, operation = 0;
        const stUndoRedoData& newest = m_pUndoRedo->Records().back();
        // Settled before MakeUndoRedo, which takes the record away and ends the use of `newest`.
        // The frame test also keeps the index into m_editBlocks within its two sides.
        const bool edit = newest.st_btFrame <= 1 && m_editBlocks[newest.st_btFrame].count(newest.uiBlockID) != 0;
        if (!m_pMerge3Mode12->MakeUndoRedo(left, right, frame, operation))
            break;
        // An in-place edit taken back was never counted as a merge.
        if (edit)
            continue;
        // The frame is the side that was changed: 0 means a merge from right to left, 1 from left
        // to right. The count never drops below zero.
        int& count = frame == 0 ? m_nRL_Undo : m_nLR_Undo;
        count = std::max(count - 1, 0);
    }
    m_pMerge3Mode12->SetUndoDone(true);
    // The flag stays set while merges in either direction remain; in-place edits do not count,
    // though their records still keep m_bEditUndo set.
    m_pMerge3Mode12->SetToOrigin(m_nRL_Undo > 0 || m_nLR_Undo > 0);
    m_bEditUndo = !m_pUndoRedo->Records().empty();
    return true;
}

bool CTableMode::SaveTable(int side, const std::wstring& path, std::wstring* pError)
{
    if (side != 1 && side != 2)
        return false;
    const bool saved = m_TableWrapper.FromUTF8_Convertor(vd::ZeroBasedOf(side), path, pError);
    // Only a successful save clears the flag. The member is tested directly because GetMerge would
    // create a merge object just to clear it.
    if (saved && m_pMerge3Mode12)
        m_pMerge3Mode12->SetToOrigin(false);
    return saved;
}
