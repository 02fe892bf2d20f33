// Line pairing inside changed blocks: similarity of each left item to a window of right items, an
// order-keeping choice of best pairs, and the block's lists of items left without a partner.
#include <wx/string.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engines/BinaryComparator.h"
#include "engines/CompareDovrelText.h"
#include "engines/CompareDovrelTextNew.h"
#include "engines/Diff.h"
#include "engines/DiffChunked.h"
#include "engines/DiffProgress.h"
#include "engines/DiffTableItems.h"
#include "foundation/services/SessionContext.h"
#include "model/HLLinePrep.h"
#include "model/HLWords.h"
#include "model/LineTableItem.h"
#include "model/Result.h"

namespace {

// Word items are measured against this many following right items whatever the configured window.
constexpr int kWordWindow = 5;

// Block walks in text mode pair line numbers from 1; the table and word modes also know item 0.
bool Usable(int iTableMode, int pL, int pR) { return iTableMode == 0 ? pL != 0 && pR != 0 : pL >= 0 && pR >= 0; }

} // namespace

// Finds the highest score by a full scan. The comparison is strict, so among equal scores the
// first one met wins. The row comes back through iBestRow and the column as the return value.
int CDiff::GetBestLcsRowCol(const mapMatchLineData& mpTestArray, int& iBestRow)
{
    // Starting at -1 lets a score of 0 win, so items with nothing in common can still become a
    // pair. With no entries left, row and column stay -1, which SelectPairs tests for.
    int bestRow = -1, bestCol = -1, best = -1;
    for (const auto& [row, cols] : mpTestArray)
        for (const auto& [col, s] : cols)
            if (s > best) {
                best = s;
                bestRow = row;
                bestCol = col;
            }
    iBestRow = bestRow;
    return bestCol;
}

// Takes a chosen pair out of play together with every entry that could no longer be paired in
// order. After the pair (5, 8), row 4 keeps only columns below 8 and row 6 only columns above 8.
// BlockByLCS walks both sides forward once and depends on pairs that never cross.
void CDiff::RemoveRowColFromLCSArray(mapMatchLineData& mpTestArray, int iRow, int iCol, int& iColCount)
{
    bool colSeen = false;
    for (auto& [row, cols] : mpTestArray) {
        if (row == iRow)
            continue;
        if (cols.count(iCol))
            colSeen = true;
        for (auto it = cols.begin(); it != cols.end();) {
            const int col = it->first;
            const bool crosses = (row < iRow && col > iCol) || (row > iRow && col < iCol);
            it = col == iCol || crosses ? cols.erase(it) : std::next(it);
        }
    }
    mpTestArray.erase(iRow);
    // The count drops only when another row also held the column. Columns emptied by the crossing
    // rule are not counted here, and rows left without entries stay in the matrix.
    if (colSeen)
        --iColCount;
}

// Greedy choice: the best remaining score is fixed first, then whatever conflicts with it is
// removed. With row 1 {1:5, 2:9} and row 2 {1:8, 2:3}, the pair (1, 2) wins with 9 and row 2 loses
// both entries, so it gets no partner. The matrix is used up by the call.
void CDiff::SelectPairs(mapMatchLineData& matrix, int iColCount, mapPairs& mapResult)
{
    // Each round yields at most one pair, so the smaller side bounds the rounds. The bound also
    // ends the loop when only empty rows remain and no best entry is found.
    int loops = std::min(iColCount, static_cast<int>(matrix.size()));
    while (iColCount > 0 && loops > 0) {
        int row = -1;
        const int col = GetBestLcsRowCol(matrix, row);
        if (row >= 0 && col >= 0) {
            mapResult[row] = col;
            RemoveRowColFromLCSArray(matrix, row, col, iColCount);
        }
        --loops;
        if (matrix.empty())
            return;
    }
    matrix.clear();
}

// Maximises the summed score instead of taking the best single pair first. For row 1 {1:5, 2:6}
// and row 2 {1:0, 2:5} it picks (1, 1) and (2, 2) for 10, where SelectPairs would take (1, 2) for
// 6 and stop there. The matrix is left unchanged.
void CDiff::SelectOrderedPairs(const mapMatchLineData& matrix, mapPairs& mapResult)
{
    std::vector<int> rows, cols;
    for (const auto& [row, line] : matrix) {
        rows.push_back(row);
        for (const auto& entry : line)
            cols.push_back(entry.first);
    }
    // Rows may hold different columns, so the union is sorted and made unique to give the table
    // dense indexes. These indexes must follow item order, or the result could contain crossing
    // pairs.
    std::sort(cols.begin(), cols.end());
    cols.erase(std::unique(cols.begin(), cols.end()), cols.end());
    const std::size_t n = rows.size(), m = cols.size();
    if (!n || !m)
        return;
    // best[i][j]: the largest likeness of order-keeping pairs among the first i rows and j columns.
    std::vector<long long> best((n + 1) * (m + 1), 0);
    auto at = [m](std::size_t i, std::size_t j) { return i * (m + 1) + j; };
    // Indexes are 1-based, as row 0 and column 0 of the table stand for "nothing taken yet". A
    // missing entry and a score of 0 both give -1, so unlike SelectPairs this choice never pairs
    // items that score 0.
    auto weight = [&](std::size_t i, std::size_t j) -> long long {
        const auto& line = matrix.at(rows[i - 1]);
        const auto found = line.find(cols[j - 1]);
        return found != line.end() && found->second > 0 ? found->second : -1;
    };
    for (std::size_t i = 1; i <= n; ++i)
        for (std::size_t j = 1; j <= m; ++j) {
            long long v = std::max(best[at(i - 1, j)], best[at(i, j - 1)]);
            if (const long long w = weight(i, j); w > 0)
                v = std::max(v, best[at(i - 1, j - 1)] + w);
            best[at(i, j)] = v;
        }
    // Walks back from the full table to recover the pairs behind the best sum. A pair is preferred
    // when it explains the value; otherwise the row is dropped if that costs nothing, else the
    // column.
    for (std::size_t i = n, j = m; i > 0 && j > 0;) {
        const long long w = weight(i, j);
        if (w > 0 && best[at(i, j)] == best[at(i - 1, j - 1)] + w) {
            mapResult[rows[i - 1]] = cols[j - 1];
            --i;
            --j;
        } else if (best[at(i, j)] == best[at(i - 1, j)]) {
            --i;
        } else {
            --j;
        }
    }
}

// Parts are taken at the same offsets in both texts. With a part size of 4 and lengths 10 and 7
// they start at 0, 3 and 6. A unit in an overlap can count twice, so the sum ranks candidates and
// is not an exact common length.
long CDiff::ChunkedLCS(const unsigned char* a, int lenA, const unsigned char* b, int lenB, bool bUseBallast)
{
    // The driver picks the comparer by length: lines too long for memory go to the one that spills to files.
    CBinaryComparator driver(m_pParentSession, m_options, false);
    return vd::Chunked(a, lenA, b, lenB, m_iDiffBlockSizeInLine,
                   [&](const unsigned char* x, int nx, const unsigned char* y, int ny) -> long {
                       return driver.CompareLinesLCSA(x, static_cast<std::uint64_t>(nx), y,
                                                      static_cast<std::uint64_t>(ny), m_pLCSTextComparator,
                                                      m_pLCSTextComparatorNew, bUseBallast);
                   });
}

long CDiff::ChunkedLCS(const wchar_t* a, int lenA, const wchar_t* b, int lenB, bool bUseBallast)
{
    CBinaryComparator driver(m_pParentSession, m_options, false);
    return vd::Chunked(a, lenA, b, lenB, m_iDiffBlockSizeInLine, [&](const wchar_t* x, int nx, const wchar_t* y, int ny) -> long {
        return driver.CompareLinesLCSW(x, static_cast<std::uint64_t>(nx), y, static_cast<std::uint64_t>(ny),
                                       m_pLCSTextComparator, m_pLCSTextComparatorNew, bUseBallast);
    });
}

// Both lengths must not exceed the prepared texts, since they are used as given to cut and to
// compare. An empty side scores 0 without running a comparer.
long CDiff::Similarity(const stHLPreparedLine& l, const stHLPreparedLine& r, int lenL, int lenR)
{
    if (lenL <= 0 || lenR <= 0)
        return 0;
    if (!l.bUnicode && !r.bUnicode)
        return ChunkedLCS(reinterpret_cast<const unsigned char*>(l.A()), lenL,
                          reinterpret_cast<const unsigned char*>(r.A()), lenR, true);
    // A plain ASCII line meets a wide one: widen it.
    auto wide = [](const stHLPreparedLine& p, int len) {
        // Widening byte by byte is enough because FillBlockResult prepares a line as narrow only
        // when its text is ASCII.
        return p.bUnicode ? p.sW.substr(0, static_cast<std::size_t>(len)) : std::wstring(p.sA.begin(), p.sA.begin() + len);
    };
    const std::wstring a = wide(l, lenL), b = wide(r, lenR);
    return ChunkedLCS(a.c_str(), lenL, b.c_str(), lenR, true);
}

// Scores the left lines against one window of right lines and lets SelectPairs choose. False means
// that pairing is switched off or progress asked to stop; true may still come with no pairs at
// all.
bool CDiff::FillBlockResult(int nFromL, int nToL, int nFromR, int nToR, mapPairs& mapResult, DiffProgress* pProgress,
                            const mpIgnoreRulesBetween& ignoreRulesBetweenL,
                            const mpIgnoreRulesBetween& ignoreRulesBetweenR)
{
    if (m_iDiffBlockSizeInFile == 0)
        return false;
    const int window = m_iDiffBlockSizeInFile;
    const int wR = window <= 1 ? nToR : std::min(nFromR + window - 1, nToR);
    // The right lines of the window are the same for every left line: prepare them once.
    struct Prepared {
        stHLPreparedLine line;
        bool ok = false;
    };
    auto prepare = [this](LineTableItem* item, int realLine, const mpIgnoreRulesBetween& between, Prepared& out) {
        int len = 0;
        const char* text = item ? korta_util::GetERLineFromItem(item, false, &len, nullptr, false) : nullptr;
        const bool ascii = text && korta_util::IsAsciiText(text, len);
        out.ok = text && korta_util::PrepareHLLine(m_options, !ascii, text, len, realLine, between, true, out.line);
    };
    std::vector<Prepared> right;
    // Lines are requested in ascending order here and in the left loop, because the large-file
    // GetLineTable only moves its cursor forward.
    for (int R = nFromR; R <= wR && R > 0; ++R) {
        LineTableItem* item = GetLineTable(R, true, FilesData[0].m_btFileNum, FilesData[1].m_btFileNum);
        if (!item)
            break;
        // A line without text still gets its slot, since the index in this list is later added to
        // nFromR to recover the line number.
        right.emplace_back();
        prepare(item, R, ignoreRulesBetweenR, right.back());
    }
    mapMatchLineData matrix;
    int iColCount = 0;
    Prepared left;
    // Lines are measured from the first line with text of each side: a block whose first left line has no
    // text is not paired, nor is one whose first right line has none.
    bool leftMade = false;
    for (int L = nFromL; L <= nToL; ++L) {
        if (pProgress) {
            if (!pProgress->Step(static_cast<std::uint64_t>(m_nProgressCounter)))
                return false;
            ++m_nProgressCounter;
        }
        if (L <= 0)
            break;
        LineTableItem* item = GetLineTable(L, false, FilesData[0].m_btFileNum, FilesData[1].m_btFileNum);
        if (!item)
            break;
        prepare(item, L, ignoreRulesBetweenL, left);
        leftMade = leftMade || left.ok;
        if (!leftMade)
            break;
        mapLineLCSLength& row = matrix[L];
        bool rightMade = false;
        for (std::size_t k = 0; k < right.size(); ++k) {
            const Prepared& r = right[k];
            rightMade = rightMade || r.ok;
            if (!rightMade)
                break;
            int lenL = left.ok ? left.line.icLength : 0, lenR = r.ok ? r.line.icLength : 0;
            // Blanked column positions stay in place, so both lines are measured over the same columns.
            if (left.ok && r.ok && left.line.bColumnsBlanked && r.line.bColumnsBlanked)
                lenL = lenR = std::min(lenL, lenR);
            // A line without text scores 0 once the first line with text has been met, which keeps
            // its column in the matrix.
            row[nFromR + static_cast<int>(k)] =
                left.ok && r.ok ? static_cast<int>(Similarity(left.line, r.line, lenL, lenR)) : 0;
        }
        iColCount = std::max(iColCount, static_cast<int>(row.size()));
    }
    SelectPairs(matrix, iColCount, mapResult);
    return true;
}

// The word counterpart of FillBlockResult: numbers are item positions in the two word lists, and
// scores come from the UTF-8 bytes of each item. It needs the line texts and word lists that
// TestLines puts into the file data.
bool CDiff::FillBlockResultLines(int nFromL, int nToL, int nFromR, int nToR, mapPairs& mapResult)
{
    if (m_iDiffBlockSizeInFile == 0)
        return false;
    const auto* wordsL = static_cast<const stHLWords*>(FilesData[0].m_pvWordPos);
    const auto* wordsR = static_cast<const stHLWords*>(FilesData[1].m_pvWordPos);
    const char* textL = FilesData[0].m_pcsHLLine;
    const char* textR = FilesData[1].m_pcsHLLine;
    if (!wordsL || !wordsR || !textL || !textR)
        return false;
    // An item reaching outside its line counts as missing, and the loops below stop at the first
    // such item, so no bytes beyond the line are read.
    auto item = [](const stHLWords& list, const char* text, int len, int n) -> const stHLWord* {
        const stHLWord* w = list.GetWordItem(n);
        if (!w || w->iStartPosUTF8_ < 0 || w->iLengthUTF8_ < 0 || w->iStartPosUTF8_ + w->iLengthUTF8_ > len)
            return nullptr;
        (void)text;
        return w;
    };
    // The end is inclusive: from item 2 of 20 the window covers items 2 to 7.
    const int wR = std::min(nFromR + kWordWindow, nToR);
    mapMatchLineData matrix;
    int iColCount = 0;
    for (int L = nFromL; L <= nToL; ++L) {
        const stHLWord* l = item(*wordsL, textL, FilesData[0].m_iLineLength, L);
        if (!l)
            break;
        mapLineLCSLength& row = matrix[L];
        for (int R = nFromR; R <= wR; ++R) {
            const stHLWord* r = item(*wordsR, textR, FilesData[1].m_iLineLength, R);
            if (!r)
                break;
            int s = 0;
            const auto* a = reinterpret_cast<const unsigned char*>(textL + l->iStartPosUTF8_);
            const auto* b = reinterpret_cast<const unsigned char*>(textR + r->iStartPosUTF8_);
            // Items of different types score 0. For type 2, equal first bytes score the shorter
            // length, so lengths 3 and 5 give 3; other types are compared by content.
            if (l->iType_ != r->iType_)
                s = 0;
            else if (l->iType_ == 2)
                s = l->iLengthUTF8_ > 0 && r->iLengthUTF8_ > 0 && a[0] == b[0] ? std::min(l->iLengthUTF8_, r->iLengthUTF8_) : 0;
            else
                s = static_cast<int>(ChunkedLCS(a, l->iLengthUTF8_, b, r->iLengthUTF8_, false));
            row[R] = s;
        }
        iColCount = std::max(iColCount, static_cast<int>(row.size()));
    }
    SelectPairs(matrix, iColCount, mapResult);
    return true;
}

// Pairs the items of one block, records those without a partner in the node and hands the node to
// the result. The block's From and To stay as they are. When no pairing could be made it returns
// false before touching the node, so BlockToResultGIT can still add the block whole.
bool CDiff::BlockByLCS(stChangeInfoTemp& Node, DiffProgress* pProgress, unsigned char btFile0, unsigned char btFile1,
                       CResult* pResult, int iTableMode, mpIgnoreRulesBetween& ignoreRulesBetweenL,
                       mpIgnoreRulesBetween& ignoreRulesBetweenR)
{
    // TestAborted answers whether the compare may go on.
    if (!pResult || (pProgress && !pProgress->TestAborted()))
        return false;
    const int from0 = static_cast<int>(Node.From0), to0 = static_cast<int>(Node.To0);
    const int from1 = static_cast<int>(Node.From1), to1 = static_cast<int>(Node.To1);
    mapPairs pairs;
    bool filled = false;
    switch (iTableMode) {
    case 1:
        filled = FillBlockResultRow(from0, to0, from1, to1, pairs, btFile0, btFile1, pProgress);
        break;
    case 2:
        filled = FillBlockResultColumn(from0, to0, from1, to1, pairs, btFile0, btFile1, pProgress);
        break;
    case 3:
        filled = FillBlockResultLines(from0, to0, from1, to1, pairs);
        break;
    default:
        filled = FillBlockResult(from0, to0, from1, to1, pairs, pProgress, ignoreRulesBetweenL, ignoreRulesBetweenR);
        break;
    }
    if (!filled)
        return false;

    std::vector<int> unpairedLeft, unpairedRight;
    int eL = from0, eR = from1;
    auto it = pairs.begin();
    int pL = it != pairs.end() ? it->first : 0, pR = it != pairs.end() ? it->second : 0;
    // Walks both sides against the next pair. With left 1 to 3, right 1 to 4 and pairs (1, 1) and
    // (2, 3), right item 2 is listed as unpaired, while left 3 and right 4 end up opposite each
    // other. The walk stops when either side runs out, and the rest of the other side is not
    // listed.
    while (eL <= to0 && eR <= to1) {
        if (!Usable(iTableMode, pL, pR)) {
            for (int l = eL; l <= to0; ++l)
                unpairedLeft.push_back(l);
            for (int r = eR; r <= to1; ++r)
                unpairedRight.push_back(r);
            break;
        }
        if (pL == eL && pR == eR) {
            const int oldL = pL, oldR = pR;
            // After the last pair pL and pR keep their old values. Both cursors are then past
            // them, so the remaining items go through the last branch.
            if (it != pairs.end() && std::next(it) != pairs.end()) {
                ++it;
                pL = it->first;
                pR = it->second;
            }
            eL = oldL + 1;
            eR = oldR + 1;
        } else if (pL == eL) {
            // The left item waits for its partner further on, so the right items before that
            // partner have none.
            unpairedRight.push_back(eR++);
        } else if (pR == eR) {
            unpairedLeft.push_back(eL++);
        } else {
            // Neither item belongs to the next pair, so the two stand opposite each other and
            // neither is listed.
            ++eL;
            ++eR;
        }
    }
    // The node's left list names the right items the left side lacks, and the other way round.
    if (btFile0 == 3 && btFile1 == 2)
        AddMissingLinesToNode(Node, unpairedLeft, unpairedRight);
    else
        AddMissingLinesToNode(Node, unpairedRight, unpairedLeft);
    return pResult->AddNodeToCurrent(Node, nullptr);
}
