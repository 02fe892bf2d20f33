// CTableMode: the merge engine's lists of a line-mode merge, built from the rows or columns selected in the two
// grids, and the real rows and columns that grid rows and columns stand for.
#include "table/TableMode.h"

#include "model/Merge3Mode.h"
#include "table/TableMerge.h"

namespace {

constexpr int kListQueued = 0, kListNothingSelected = -1, kListNotReady = -3, kListNoItem = -4;

} // namespace

int CTableMode::GetRowNumMergeFrom(int nControlsLine, unsigned char btFileNum, int& nLineNumber) const
{
    nLineNumber = std::max(m_TableWrapper.GetRealRowNum(btFileNum, nControlsLine + 1), 0);
    return nLineNumber;
}

int CTableMode::GetColumnNumMergeFrom(int nControlsColumn, unsigned char btFileNum, int& nColumnNumber) const
{
    const int real = m_TableWrapper.GetRealColumnNum(btFileNum, nControlsColumn);
    nColumnNumber = real < 0 ? -1 : real;
    return nColumnNumber;
}

int CTableMode::GetRowNumMergeInto(int nControlsLine, unsigned char btFileNum, int& nLineNumber,
                                   unsigned char* pucUpdatedMergeMode) const
{
    if (!m_TableWrapper.IsInited())
        return kListNotReady;
    if (nControlsLine < 0)
        return kListNoItem;
    nLineNumber = -1;
    int result = 0;
    // The nearest real row above stands in for a placeholder: the merge goes after it.
    for (int v = nControlsLine + 1; v >= 1 && result == 0; --v) {
        const int real = m_TableWrapper.GetRealRowNum(btFileNum, v);
        if (real > 0) {
            result = real;
            if (v != nControlsLine + 1 && pucUpdatedMergeMode)
                *pucUpdatedMergeMode = VD_MERGE_INSERT_AFTER;
        }
    }
    // None above: before the first real row below, when the merge may be retyped.
    if (result == 0 && pucUpdatedMergeMode) {
        const int rows = static_cast<int>(m_TableWrapper.GetRealRowCount(btFileNum));
        const int last = m_TableWrapper.GetVirtualRowCount();
        for (int v = nControlsLine + 1; v <= last && result == 0; ++v) {
            const int real = m_TableWrapper.GetRealRowNum(btFileNum, v);
            if (real > 0 && real <= rows) {
                result = real;
                *pucUpdatedMergeMode = VD_MERGE_INSERT_BEFORE;
            }
        }
    }
    nLineNumber = result;
    return result;
}

int CTableMode::GetColumnNumMergeInto(int nControlsColumn, unsigned char btFileNum, int& nColumnNumber,
                                      unsigned char* pucUpdatedMergeMode) const
{
    if (!m_TableWrapper.IsInited())
        return kListNotReady;
    if (nControlsColumn < 0)
        return kListNoItem;
    nColumnNumber = -1;
    int result = -1;
    for (int c = nControlsColumn; c >= 0 && result < 0; --c) {
        const int real = m_TableWrapper.GetRealColumnNum(btFileNum, c);
        if (real >= 0) {
            result = real;
            if (c != nControlsColumn && pucUpdatedMergeMode)
                *pucUpdatedMergeMode = VD_MERGE_INSERT_AFTER;
        }
    }
    if (result < 0 && pucUpdatedMergeMode) {
        const int columns = m_TableWrapper.GetVirtualColumnCount();
        for (int c = nControlsColumn; c < columns && result < 0; ++c) {
            const int real = m_TableWrapper.GetRealColumnNum(btFileNum, c);
            if (real >= 0 && real < m_TableWrapper.GetRealColumnCount(btFileNum)) {
                result = real;
                *pucUpdatedMergeMode = VD_MERGE_INSERT_BEFORE;
            }
        }
    }
    nColumnNumber = result;
    return result;
}

int CTableMode::FillRowMergeList(bool bLeftToRight, CTableMerge* pMerge3Mode, unsigned char btMergeType,
                                 bool bFromEdit, bool bGetPair)
{
    return FillLineMergeList(bLeftToRight, true, pMerge3Mode, btMergeType, bFromEdit, bGetPair);
}

int CTableMode::FillColumnMergeList(bool bLeftToRight, CTableMerge* pMerge3Mode, unsigned char btMergeType,
                                    bool bFromEdit, bool bGetPair)
{
    return FillLineMergeList(bLeftToRight, false, pMerge3Mode, btMergeType, bFromEdit, bGetPair);
}

int CTableMode::FillLineMergeList(bool bLeftToRight, bool bRows, CTableMerge* pMerge3Mode, unsigned char btMergeType,
                                  bool bFromEdit, bool bGetPair)
{
    if (!pMerge3Mode || !m_TableWrapper.IsInited())
        return kListNotReady;
    const unsigned char src = bLeftToRight ? 0 : 1, dst = bLeftToRight ? 1 : 0;
    const std::vector<int>* selected = bRows ? m_selection.rows : m_selection.columns;
    std::vector<int> S = bFromEdit ? std::vector<int>() : selected[src];
    std::vector<int> D = selected[dst];
    if (!S.empty() && D.empty() && bGetPair)
        D = S;
    if (S.empty() && D.empty())
        return kListNothingSelected;
    // A real row counts from 1, a real column from 0.
    const int none = bRows ? 0 : -1;
    auto isReal = [&](int n) { return n > none; };
    auto from = [&](int item) {
        int n = none;
        bRows ? GetRowNumMergeFrom(item, src, n) : GetColumnNumMergeFrom(item, src, n);
        return n;
    };
    auto into = [&](int item, unsigned char* retype) {
        int n = none;
        bRows ? GetRowNumMergeInto(item, dst, n, retype) : GetColumnNumMergeInto(item, dst, n, retype);
        return n;
    };
    bool queued = false;
    auto queue = [&](unsigned char type, int begin, int end, int fromDst, int toDst, int srcItem, int dstItem) {
        const int left = bLeftToRight ? srcItem : dstItem, right = bLeftToRight ? dstItem : srcItem;
        if (bRows)
            pMerge3Mode->AddMergeRows(type, begin, end, fromDst, toDst, left, right);
        else
            pMerge3Mode->AddMergeColumns(type, begin, end, fromDst, toDst, left, right);
        queued = true;
    };
    std::size_t s = 0, d = 0;
    int srcReal = none, dstFrom = none, dstTo = none;
    int lastSrcItem = -1, lastDstItem = -1;
    // How the rest of the source follows the last pair: in after what the pair put there (which the engine
    // finds by the rows it has put in so far), before the pair's row only when the pair went before it.
    unsigned char restType = btMergeType;
    while (s < S.size() || d < D.size()) {
        if (s < S.size() && d < D.size()) {
            srcReal = from(S[s]);
            // A placeholder is never replaced: what goes there is put next to the real row that stands in for
            // it. Replacing that row would lose it, once for each selected placeholder.
            unsigned char pairType = btMergeType;
            dstFrom = dstTo = into(D[d], btMergeType == VD_MERGE_REPLACE ? &pairType : nullptr);
            restType = pairType == VD_MERGE_INSERT_BEFORE ? VD_MERGE_INSERT_BEFORE : VD_MERGE_INSERT_AFTER;
            lastSrcItem = S[s];
            lastDstItem = D[d];
            if (isReal(dstFrom) && isReal(srcReal))
                queue(pairType, srcReal, srcReal, dstFrom, dstTo, S[s], D[d]);
            ++s;
            ++d;
        } else if (s < S.size()) {
            // The rest of the source in runs of neighbouring grid items, to the last destination found.
            const std::size_t first = s;
            while (s + 1 < S.size() && S[s + 1] == S[s] + 1)
                ++s;
            const int begin = from(S[first]), end = from(S[s]);
            const bool atEnd = s + 1 == S.size();
            if (atEnd || (isReal(begin) && isReal(end)))
                queue(restType, begin, end, dstFrom, dstTo, S[first], lastDstItem);
            ++s;
        } else {
            const std::size_t first = d;
            while (d + 1 < D.size() && D[d + 1] == D[d] + 1)
                ++d;
            unsigned char type = btMergeType;
            const bool mayRetype = D.size() == 1 && bFromEdit;
            int low = into(D[first], mayRetype ? &type : nullptr);
            int high = first == d ? low : into(D[d], nullptr);
            if (type == VD_MERGE_INSERT_BEFORE)
                high = low;
            else if (type == VD_MERGE_INSERT_AFTER)
                low = high;
            const bool atEnd = d + 1 == D.size();
            if (atEnd || (isReal(low) && isReal(high)))
                queue(type, srcReal, srcReal, low, high, lastSrcItem, D[first]);
            ++d;
        }
    }
    if (!queued)
        return kListNoItem;
    m_selection.DeselectAll();
    return kListQueued;
}
