// CTableMode: copying rows, columns and the active cell of the active side as text, and cutting, deleting and
// pasting them as merges into that side, so that each change can be undone.
#include "table/TableMode.h"

#include <algorithm>

#include "foundation/display/ClipboardText.h"
#include "model/Merge3Mode.h"
#include "table/TableData.h"

namespace {

constexpr int kDone = 0, kNotDone = -1;

} // namespace

bool CTableMode::PutOnClipboard(const std::string& utf8)
{
    if (m_putClipboardHook)
        return m_putClipboardHook(utf8);
    m_sClipboard = utf8;
    return true;
}

bool CTableMode::ReadClipboard(std::string& utf8)
{
    if (m_readClipboardHook)
        return m_readClipboardHook(utf8) && !utf8.empty();
    utf8 = m_sClipboard;
    return !utf8.empty();
}

int CTableMode::ActiveFile() const { return m_nActiveView == 2 ? 1 : m_nActiveView == 1 ? 0 : -1; }

bool CTableMode::GetEditCell(CELLCOORD& cell, unsigned char& btFileNum) const
{
    const int file = ActiveFile();
    if (file < 0)
        return false;
    btFileNum = static_cast<unsigned char>(file);
    const CELLCOORD& active = m_selection.activeCell[file];
    if (active.nCol < 0 || active.nRow < 0 || !m_TableWrapper.IsInited())
        return false;
    cell.nRow = m_TableWrapper.GetRealRowNum(file, active.nRow + 1);
    cell.nCol = m_TableWrapper.GetRealColumnNum(file, active.nCol);
    cell.bReal = true;
    return true;
}

int CTableMode::CopyRow()
{
    const int file = ActiveFile();
    const korta::TableData* table = file < 0 ? nullptr : m_TableWrapper.GetTableData(file);
    if (!table || m_selection.rows[file].empty() || !m_TableWrapper.IsInited())
        return kNotDone;
    std::string copied;
    for (int n : m_selection.rows[file]) {
        if (n < 0 || n >= m_TableWrapper.GetVirtualRowCount())
            return kNotDone; // a row outside the table: nothing reaches the clipboard, so a cut deletes nothing
        const int real = m_TableWrapper.GetRealRowNum(file, n + 1);
        // A placeholder stands for a row only the other side has.
        if (const korta::TableRow* row = real > 0 ? table->GetRow(real) : nullptr)
            copied += row->Current();
    }
    if (copied.empty())
        return kNotDone;
    if (!PutOnClipboard(copied))
        return kNotDone;
    return kDone;
}

bool CTableMode::GetActiveSideText(std::string& text) const
{
    text.clear();
    const int file = ActiveFile();
    const korta::TableData* table = file < 0 ? nullptr : m_TableWrapper.GetTableData(file);
    if (!table || !m_TableWrapper.IsInited() || IsCompareRunning())
        return false;
    for (int v = 1; v <= m_TableWrapper.GetVirtualRowCount(); ++v) {
        const int real = m_TableWrapper.GetRealRowNum(file, v);
        if (const korta::TableRow* row = real > 0 ? table->GetRow(real) : nullptr)
            text += row->Current();
    }
    return true;
}

int CTableMode::CopyColumn()
{
    const int file = ActiveFile();
    const korta::TableData* table = file < 0 ? nullptr : m_TableWrapper.GetTableData(file);
    if (!table || m_selection.columns[file].empty() || !m_TableWrapper.IsInited())
        return kNotDone;
    std::vector<int> columns = m_selection.columns[file];
    std::sort(columns.begin(), columns.end());
    std::string copied;
    bool any = false;
    for (int c : columns) {
        const int real = c < 0 ? -1 : m_TableWrapper.GetRealColumnNum(file, c);
        // Unlike a placeholder row, a placeholder column ends the copy: the columns would not line up.
        if (real < 0)
            return kNotDone;
        std::string text;
        for (int r = table->HasHeaderRow() ? 0 : 1; r <= table->GetRowCount(); ++r) {
            const korta::TableRow* row = table->GetRow(r);
            std::string cell;
            if (!row || !table->GetCellTextA(r, real, cell))
                continue;
            text += cell;
            const bool lastOfUnendedRow = real + 1 >= static_cast<int>(row->cells.size()) && row->TerminatorLength() == 0;
            if (!lastOfUnendedRow)
                text += table->Delimiter();
        }
        if (text.empty())
            continue;
        if (any)
            copied += '\n';
        copied += text;
        any = true;
    }
    if (!any)
        return kNotDone;
    if (!PutOnClipboard(copied))
        return kNotDone;
    return kDone;
}

int CTableMode::CopyCell()
{
    CELLCOORD cell;
    unsigned char file = 0;
    const korta::TableData* table = GetEditCell(cell, file) ? m_TableWrapper.GetTableData(file) : nullptr;
    std::string text;
    if (!table || !table->GetCellTextA(cell.nRow, cell.nCol, text))
        return kNotDone;
    if (!PutOnClipboard(text))
        return kNotDone;
    return kDone;
}

int CTableMode::CutRow() { return CopyRow() == kDone ? DeleteRow() : kNotDone; }

int CTableMode::CutColumn() { return CopyColumn() == kDone ? DeleteColumn() : kNotDone; }

int CTableMode::CutCell() { return CopyCell() == kDone ? DeleteCell() : kNotDone; }

int CTableMode::DeleteRow()
{
    if (m_nActiveView == 1)
        MergeRowRightToLeft(VD_MERGE_DELETE);
    else if (m_nActiveView == 2)
        MergeRowLeftToRight(VD_MERGE_DELETE);
    return kDone;
}

int CTableMode::DeleteColumn()
{
    if (m_nActiveView == 1)
        MergeColumnRightToLeft(VD_MERGE_DELETE);
    else if (m_nActiveView == 2)
        MergeColumnLeftToRight(VD_MERGE_DELETE);
    return kDone;
}

int CTableMode::DeleteCell()
{
    CELLCOORD cell;
    unsigned char file = 0;
    if (!GetEditCell(cell, file))
        return kNotDone;
    file == 0 ? MergeCellRightToLeft(true, std::string()) : MergeCellLeftToRight(true, std::string());
    return kDone;
}

int CTableMode::PasteRow(int iPasteMode) { return PasteLines(true, iPasteMode); }

int CTableMode::PasteColumn(int iPasteMode) { return PasteLines(false, iPasteMode); }

int CTableMode::PasteLines(bool bRows, int iPasteMode)
{
    std::string text;
    std::vector<std::string> lines;
    if (!ReadClipboard(text))
        return kNotDone;
    const korta::TableData* table =
        m_nActiveView == 1 || m_nActiveView == 2 ? m_TableWrapper.GetTableData(m_nActiveView - 1) : nullptr;
    if (bRows && table) {
        // Rows as the side reads them: a quoted cell's line break stays in its row. Blank lines paste nothing.
        // Each row ends as the side's own rows do, so a row pasted last does not take the file's last line end.
        const std::string end = table->UsualLineEnd();
        for (std::string& line : table->SplitLines(text)) {
            const std::size_t n = line.size();
            line.resize(n >= 2 && line[n - 2] == '\r' && line[n - 1] == '\n' ? n - 2
                        : n >= 1 && (line[n - 1] == '\n' || line[n - 1] == '\r') ? n - 1
                                                                                : n);
            if (!line.empty())
                lines.push_back(std::move(line) + end);
        }
    } else {
        vd::SplitNonEmptyLines(text, lines);
    }
    if (lines.empty())
        return kNotDone;
    if (m_nActiveView == 1 || m_nActiveView == 2)
        MergeLines(m_nActiveView == 2, bRows, iPasteMode, true, lines, false);
    return kNotDone;
}

int CTableMode::PasteCell()
{
    CELLCOORD cell;
    unsigned char file = 0;
    std::string text;
    if (GetEditCell(cell, file) && ReadClipboard(text))
        file == 0 ? MergeCellRightToLeft(true, text) : MergeCellLeftToRight(true, text);
    return kNotDone;
}

int CTableMode::CopySelector()
{
    switch (m_selection.kind) {
    case kTableSelectRow: return CopyRow();
    case kTableSelectColumn: return CopyColumn();
    case kTableSelectCell: return CopyCell();
    default: return kNotDone;
    }
}

int CTableMode::CutSelector()
{
    switch (m_selection.kind) {
    case kTableSelectRow: return CutRow();
    case kTableSelectColumn: return CutColumn();
    case kTableSelectCell: return CutCell();
    default: return kNotDone;
    }
}

int CTableMode::DeleteSelector()
{
    switch (m_selection.kind) {
    case kTableSelectRow: return DeleteRow();
    case kTableSelectColumn: return DeleteColumn();
    case kTableSelectCell: return DeleteCell();
    default: return kNotDone;
    }
}

int CTableMode::PasteSelector(int iPasteMode)
{
    switch (m_selection.kind) {
    case kTableSelectRow: return PasteRow(iPasteMode);
    case kTableSelectColumn: return PasteColumn(iPasteMode);
    case kTableSelectCell: return PasteCell();
    default: return kNotDone;
    }
}

bool CTableMode::GetPasteEnabled(bool bContextMenu) const
{
    if (!bContextMenu)
        return true;
    return GetFileName(m_nActiveView == 2 ? 2 : 1).empty() || m_selection.activeLine >= 0;
}

bool CTableMode::CanDeleteLine() const
{
    if (m_nActiveView != 1 && m_nActiveView != 2)
        return false;
    return !GetFileName(m_nActiveView).empty() && m_selection.activeLine >= 0;
}
