// The tables of a table session: reading delimited text, the row and column compare, the changed cells.
#include "table/TableWrapper.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <new>
#include <unordered_map>

#include <wx/filename.h>
#include <wx/string.h>

#include "engines/LcsBlocks.h"
#include "engines/LcsSweep.h"
#include "foundation/files/TextFile.h"
#include "model/Result.h"
#include "table/Delimiters.h"

namespace {

// Bytes of the start of a file that decide its delimiter.
constexpr int kDelimiterSample = 4096;
// Changed cells kept for the grid's highlighting; past this the highlighting is given up.
constexpr std::size_t kMaxChangedCells = std::size_t{1} << 22;
// Joins the cells of a row into the key rows are matched by; it never occurs in cell text read from a file.
constexpr wchar_t kCellJoin = L'\x1f';

bool ValidSide(int side) { return side == 0 || side == 1; }

std::wstring RowKey(const CTableWrapper::Row& row)
{
    std::wstring key;
    for (const std::wstring& cell : row) {
        key += cell;
        key += kCellJoin;
    }
    return key;
}

// Maps each key to a small number so that the common-subsequence sweep sees symbols.
class SymbolTable {
public:
    std::uint32_t Of(const std::wstring& key)
    {
        auto found = m_ids.emplace(key, static_cast<std::uint32_t>(m_ids.size()));
        return found.first->second;
    }
    std::uint32_t Size() const { return static_cast<std::uint32_t>(m_ids.size()); }

private:
    std::unordered_map<std::wstring, std::uint32_t> m_ids;
};

// Difference blocks of two key sequences into result; false when the sweep or the list gave up.
bool CompareKeys(const std::vector<std::wstring>& left, const std::vector<std::wstring>& right, CResult& result)
{
    SymbolTable symbols;
    std::vector<std::uint32_t> a, b;
    a.reserve(left.size());
    b.reserve(right.size());
    for (const std::wstring& key : left)
        a.push_back(symbols.Of(key));
    for (const std::wstring& key : right)
        b.push_back(symbols.Of(key));
    // The sweep wants its shorter sequence first.
    const bool swapped = a.size() > b.size();
    const std::vector<std::uint32_t>& shorter = swapped ? b : a;
    const std::vector<std::uint32_t>& longer = swapped ? a : b;
    std::vector<vd::lcs::Pair> pairs;
    if (!shorter.empty()) {
        const auto always = [](std::int64_t) { return true; };
        const vd::lcs::Outcome outcome =
            vd::lcs::Subsequence(shorter.data(), static_cast<std::int32_t>(shorter.size()), longer.data(),
                                 static_cast<std::int32_t>(longer.size()), symbols.Size(), pairs, always, always);
        if (outcome != vd::lcs::Outcome::Done)
            return false;
    }
    return vd::lcs::WriteGapBlocks(pairs, static_cast<std::int64_t>(shorter.size()),
                                   static_cast<std::int64_t>(longer.size()), swapped,
                                   [&result](stChangeInfoTemp& block) {
                                       return result.AddNodeToCurrent(block, nullptr);
                                   });
}

std::vector<std::wstring> RowKeys(const CTableWrapper::Table& table)
{
    std::vector<std::wstring> keys;
    keys.reserve(table.size());
    for (const CTableWrapper::Row& row : table)
        keys.push_back(RowKey(row));
    return keys;
}

} // namespace

CTableWrapper::Table CTableWrapper::ParseDelimited(const std::string& utf8, wchar_t delimiter)
{
    std::string text = utf8;
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0)
        text.erase(0, 3);
    if (!delimiter) {
        const int sample = static_cast<int>(std::min<std::size_t>(text.size(), kDelimiterSample));
        const unsigned char guess =
            korta_util::GetPossibleDelimiter(reinterpret_cast<const unsigned char*>(text.data()), sample, false);
        delimiter = guess ? static_cast<wchar_t>(guess) : L',';
    }
    const std::wstring wide = wxString::FromUTF8(text.data(), text.size()).ToStdWstring();
    Table table;
    Row row;
    std::wstring cell;
    bool quoted = false;
    bool rowOpen = false;
    for (std::size_t i = 0; i < wide.size(); ++i) {
        const wchar_t c = wide[i];
        rowOpen = true;
        if (quoted) {
            if (c == L'"' && i + 1 < wide.size() && wide[i + 1] == L'"') {
                cell += L'"';
                ++i;
            } else if (c == L'"') {
                quoted = false;
            } else {
                cell += c;
            }
            continue;
        }
        if (c == L'"' && cell.empty()) {
            quoted = true;
        } else if (c == delimiter) {
            row.push_back(std::move(cell));
            cell.clear();
        } else if (c == L'\r' || c == L'\n') {
            if (c == L'\r' && i + 1 < wide.size() && wide[i + 1] == L'\n')
                ++i;
            row.push_back(std::move(cell));
            cell.clear();
            table.push_back(std::move(row));
            row.clear();
            rowOpen = false;
        } else {
            cell += c;
        }
    }
    if (rowOpen) {
        row.push_back(std::move(cell));
        table.push_back(std::move(row));
    }
    return table;
}

std::size_t CTableWrapper::GetRealRowCount(int side) const
{
    return ValidSide(side) ? m_tables[static_cast<std::size_t>(side)].size() : 0;
}

void CTableWrapper::SetFST(bool bFirst, bool bSecond)
{
    m_bSet = {bFirst, bSecond};
}

bool CTableWrapper::GetConvertToUTF8(int side) const
{
    return ValidSide(side) && m_bConvert[static_cast<std::size_t>(side)];
}

void CTableWrapper::ResetConvertToUTF8(unsigned char ucFileNum)
{
    if (ucFileNum <= 1)
        m_bConvert[ucFileNum] = true;
}

int CTableWrapper::UTF8_Convertor(int side, const CTextFile* pFile)
{
    if (!ValidSide(side))
        return -1;
    const auto i = static_cast<std::size_t>(side);
    m_tables[i].clear();
    m_bLoaded[i] = false;
    m_bInited = false;
    if (!pFile)
        return -1;
    const std::wstring path = pFile->GetFilePathNew(-1);
    if (!wxFileName::FileExists(path) || !wxFileName::IsFileReadable(path))
        return -1;
    std::ifstream in(wxString(path).fn_str(), std::ios::binary);
    if (!in)
        return -1;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return -1;
    m_tables[i] = ParseDelimited(bytes, 0);
    m_bLoaded[i] = true;
    m_bConvert[i] = false;
    return 0;
}

void CTableWrapper::GetAvailableColumns(int side, CStringListW& names) const
{
    names.clear();
    if (!ValidSide(side) || m_tables[static_cast<std::size_t>(side)].empty())
        return;
    names = m_tables[static_cast<std::size_t>(side)].front();
}

int CTableWrapper::Compare(int left, int right, CResult* pRows, CResult* pColumns, int* pError,
                           bool /*bNoMemoryForLarge*/)
{
    int ignored = 0;
    int& error = pError ? *pError : ignored;
    error = 0;
    if (!ValidSide(left) || !ValidSide(right) || !pRows || !pColumns ||
        !m_bLoaded[static_cast<std::size_t>(left)] || !m_bLoaded[static_cast<std::size_t>(right)]) {
        error = kErrorNotLoaded;
        return 0;
    }
    try {
        const Table& a = m_tables[static_cast<std::size_t>(left)];
        const Table& b = m_tables[static_cast<std::size_t>(right)];
        if (!CompareKeys(RowKeys(a), RowKeys(b), *pRows))
            return 0;
        // Columns are matched by their names, the cells of the first row.
        const Row none;
        if (!CompareKeys(a.empty() ? none : a.front(), b.empty() ? none : b.front(), *pColumns))
            return 0;
    } catch (const std::bad_alloc&) {
        error = kErrorOutOfMemory;
        return 0;
    }
    return 1;
}

int CTableWrapper::Init(CResult* pRows, CResult* pColumns, const CTextFile* pF1, const CTextFile* pF2)
{
    m_bInited = pRows && pColumns && pF1 && pF2 && m_bLoaded[0] && m_bLoaded[1];
    return m_bInited ? 1 : 0;
}

void CTableWrapper::InitHL(int /*iMode*/, CResult* pRows, CResult* /*pColumns*/, bool& bAbortOnNoMemory)
{
    bAbortOnNoMemory = false;
    m_changedCells.clear();
    if (!pRows || !m_bInited)
        return;
    const ChangeInfoInterface* keep = pRows->GetCurrent();
    pRows->Reset();
    stChangeInfoTemp block;
    while (pRows->GetNextResult(block, nullptr)) {
        if (block.chr != 'c')
            continue;
        // Rows of a changed block pair up in order; the longer side's extra rows have no partner.
        const std::int64_t pairs = std::min(block.To0 - block.From0, block.To1 - block.From1) + 1;
        for (std::int64_t k = 0; k < pairs; ++k) {
            const auto r0 = static_cast<std::size_t>(block.From0 + k);
            const auto r1 = static_cast<std::size_t>(block.From1 + k);
            const Row& a = m_tables[0][r0 - 1];
            const Row& b = m_tables[1][r1 - 1];
            for (std::size_t c = 0; c < std::max(a.size(), b.size()); ++c) {
                if (c < a.size() && c < b.size() && a[c] == b[c])
                    continue;
                if (m_changedCells.size() >= kMaxChangedCells) {
                    bAbortOnNoMemory = true;
                    m_changedCells.clear();
                    pRows->RestoreCurrent(keep);
                    return;
                }
                m_changedCells.push_back({r0, r1, c + 1});
            }
        }
    }
    pRows->RestoreCurrent(keep);
}

void CTableWrapper::CloseAllTableData()
{
    for (Table& table : m_tables)
        table.clear();
    m_bLoaded = {};
    m_bConvert = {true, true};
    m_changedCells.clear();
    m_bInited = false;
}
