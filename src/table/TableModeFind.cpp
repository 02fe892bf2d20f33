// CTableMode: finding a text in the rows of the active side, from the selection on, and selecting the
// occurrence in its cell.
#include "table/TableMode.h"

#include <cwctype>

#include <wx/string.h>

#include "foundation/text/CaseFold.h"
#include "table/TableData.h"

namespace {

// A row's text as wide characters, with where each cell starts in it.
struct WideRow {
    std::wstring text;
    std::vector<std::size_t> cellStart; // one more than cells: the end of the last
};

WideRow Widen(const korta::TableRow& row)
{
    WideRow out;
    const std::string_view bytes = row.Current();
    for (std::size_t c = 0; c < row.cells.size(); ++c) {
        out.cellStart.push_back(out.text.size());
        const std::size_t from = row.cells.Pos(c);
        const std::size_t length = korta::TableData::CellLength(row, c, true);
        out.text += wxString::FromUTF8(bytes.data() + from, length).ToStdWstring();
    }
    out.cellStart.push_back(out.text.size());
    return out;
}

// The cell that holds the characters first..last; -1 when they run across cells.
int CellOf(const WideRow& row, std::size_t first, std::size_t last)
{
    for (std::size_t c = 0; c + 1 < row.cellStart.size(); ++c)
        if (first >= row.cellStart[c] && first < row.cellStart[c + 1])
            return last < row.cellStart[c + 1] ? static_cast<int>(c) : -1;
    return -1;
}

} // namespace

bool CTableMode::isalnum_2(wchar_t c)
{
    return std::iswdigit(static_cast<wint_t>(c)) ||
           !(std::iswcntrl(static_cast<wint_t>(c)) || std::iswpunct(static_cast<wint_t>(c)) ||
             std::iswspace(static_cast<wint_t>(c)));
}

bool CTableMode::FindNext(const wxString& text, bool i_case, bool whole_word, bool down)
{
    const int file = ActiveFile();
    const korta::TableData* table = file < 0 ? nullptr : m_TableWrapper.GetTableData(file);
    if (!table || !m_TableWrapper.IsInited() || text.empty())
        return false;
    const int count = m_TableWrapper.GetVirtualRowCount();
    const std::vector<int>& selected = m_selection.rows[file];
    const int start = std::clamp(selected.empty() ? 0 : selected.back(), 0, count);
    // Where the selection in the cell ends (down) or starts (up), as a position in its row.
    std::size_t offset = 0;
    bool haveOffset = false;
    {
        stTableSelection::Text& sel = m_selection.text;
        if (sel.cell >= 0 && sel.line >= 0 && sel.line < count) {
            const int real = m_TableWrapper.GetRealRowNum(file, sel.line + 1);
            if (const korta::TableRow* row = real > 0 ? table->GetRow(real) : nullptr) {
                const WideRow wide = Widen(*row);
                if (static_cast<std::size_t>(sel.cell) + 1 < wide.cellStart.size()) {
                    offset = wide.cellStart[static_cast<std::size_t>(sel.cell)] +
                             static_cast<std::size_t>(std::max(down ? sel.endPos : sel.startPos, 0));
                    haveOffset = sel.line == start;
                }
            }
        }
        sel = stTableSelection::Text();
    }
    std::wstring needle = text.ToStdWstring();
    if (!i_case)
        needle = vd::FoldCase(std::move(needle));
    bool first = true;
    for (int j = start; down ? j <= count : j >= 0; j += down ? 1 : -1) {
        const bool firstRow = first;
        first = false;
        if (j >= count || m_TableWrapper.GetDiff(file, j + 1) > 1)
            continue;
        const int real = m_TableWrapper.GetRealRowNum(file, j + 1);
        const korta::TableRow* row = real > 0 ? table->GetRow(real) : nullptr;
        if (!row)
            continue;
        const WideRow wide = Widen(*row);
        std::wstring hay = i_case ? wide.text : vd::FoldCase(wide.text);
        std::size_t shift = 0;
        if (firstRow && haveOffset && offset <= hay.size()) {
            if (down) {
                hay.erase(0, offset);
                shift = offset;
            } else {
                hay.resize(offset);
            }
        }
        const std::size_t at = down ? hay.find(needle) : hay.rfind(needle);
        if (at == std::wstring::npos)
            continue;
        if (whole_word) {
            const bool before = at > 0 && isalnum_2(hay[at - 1]);
            const bool after = at + needle.size() < hay.size() && isalnum_2(hay[at + needle.size()]);
            if (before || after)
                continue;
        }
        const std::size_t firstChar = at + shift, lastChar = firstChar + needle.size() - 1;
        const int cell = CellOf(wide, firstChar, lastChar);
        if (cell < 0)
            return false;
        const int cellStart = static_cast<int>(wide.cellStart[static_cast<std::size_t>(cell)]);
        m_selection.text = {file + 1, j, cell, static_cast<int>(firstChar) - cellStart,
                            static_cast<int>(lastChar) + 1 - cellStart};
        m_selection.activeLine = j;
        m_selection.rows[file] = {j};
        m_selection.activeCell[file] = CELLCOORD{cell, j, false};
        UpdateTableMergeButtons();
        return true;
    }
    return false;
}
