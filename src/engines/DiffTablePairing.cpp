// Pairing inside the changed blocks of a table pass: every left item is measured against a window of right items
// and the order-keeping pairs of the largest summed likeness are chosen. A pass reads all its blocks first and
// measures them at once on several threads, since no block's likeness depends on another's.
#include <algorithm>
#include <atomic>
#include <list>
#include <exception>
#include <memory>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include <wx/string.h>

#include "engines/BinaryComparator.h"
#include "engines/CompareDovrelText.h"
#include "engines/Diff.h"
#include "engines/DiffChunked.h"
#include "engines/DiffProgress.h"
#include "engines/DiffTableItems.h"
#include "engines/LcsBitVector.h"
#include "foundation/text/CaseFold.h"
#include "foundation/threads/StartersLocale.h"
#include "foundation/threads/UsableCores.h"

namespace {

// Most threads the measuring takes, and the fewest pairs worth starting any for.
constexpr unsigned kMaxMeasureThreads = 8;
constexpr std::size_t kPairsForThreads = 256;

// A table item's text made ready for measuring; false when it has no text (it then measures as length 0).
bool PrepareTableText(std::string& text, bool ignoreCase)
{
    if (text.empty())
        return false;
    // Folded in full, as the comparing of the items folds them: letters beyond ASCII differing in case alone
    // make the same pair.
    if (ignoreCase)
        vd::FoldCaseUtf8InPlace(text);
    return true;
}

bool IsAscii(std::string_view s, int len)
{
    return std::all_of(s.begin(), s.begin() + len, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Items that share less than half of the shorter text are no pair: a column put in where another was taken out
// stands apart from it.
int Kept(long likeness, int lenL, int lenR)
{
    return 2 * likeness >= std::min(lenL, lenR) ? static_cast<int>(likeness) : 0;
}

} // namespace

bool CDiff::FetchTableItem(int iTableMode, unsigned char btFile0, unsigned char btFile1, bool bRight, int item,
                           std::string& text) const
{
    const unsigned char side = bRight ? btFile1 : btFile0;
    if (iTableMode == 1)
        return m_pTableItems->GetRowData(side, item, text);
    // Columns are told apart by their first rows, or by the header alone where a side has one.
    const bool header = m_pTableItems->GetFirstRowMode(side);
    return m_pTableItems->GetColumnTextA(side, item, header ? 0 : m_iFirstRow, header ? 0 : m_iLastRow, text);
}

CDiff::TableBlockTexts CDiff::ReadTableBlock(int iTableMode, int nFromL, int nToL, int nFromR, int nToR,
                                             unsigned char btFile0, unsigned char btFile1) const
{
    TableBlockTexts b;
    b.toL = nToL;
    b.toR = nToR;
    const int lowest = iTableMode == 1 ? 1 : 0;
    const int window = m_iDiffBlockSizeInFile;
    const int wR = window <= 1 ? nToR : std::min(nFromR + window - 1, nToR);
    const bool ignoreCase = m_pTableItems->IgnoreCase();
    const auto read = [&](bool bRight, int item, std::vector<std::string_view>& texts, std::vector<int>& lens) {
        // Rows measured as they stand are looked at where the tables keep them: a pass reads many.
        std::string_view view;
        if (iTableMode == 1 && !ignoreCase && m_pTableItems->GetRowView(bRight ? btFile1 : btFile0, item, view)) {
            lens.push_back(static_cast<int>(view.size()));
            texts.push_back(view);
            return;
        }
        std::string text;
        if (!FetchTableItem(iTableMode, btFile0, btFile1, bRight, item, text) || !PrepareTableText(text, ignoreCase))
            text.clear();
        lens.push_back(static_cast<int>(text.size()));
        b.owned.push_back(std::move(text));
        texts.push_back(b.owned.back());
    };
    // Items are measured from the first item with text of each side: a block whose first left item has none is
    // not paired, nor one whose first right item has none.
    const auto readRun = [&](bool bRight, int from, int to, std::vector<std::string_view>& texts,
                             std::vector<int>& lens) {
        if (from > to || from < lowest)
            return false;
        for (int item = from; item <= to; ++item) {
            read(bRight, item, texts, lens);
            if (lens.front() == 0)
                return false;
        }
        return true;
    };
    b.leftMade = readRun(false, nFromL, nToL, b.left, b.lenL);
    b.rightMade = b.leftMade && readRun(true, nFromR, wR, b.right, b.lenR);
    return b;
}

long CDiff::CountedTableLikeness(CCompareDovrelText& counter, const vd::lcs::ChunkedByteLcs& bound,
                                 std::string_view l, std::string_view r, bool bOrThrow) const
{
    const int lenL = static_cast<int>(l.size()), lenR = static_cast<int>(r.size());
    if (lenL <= 0 || lenR <= 0)
        return 0;
    // Texts beyond ASCII are measured by whole characters, and parts long enough for the spilling comparer go to
    // the driver, as does the cross-check.
    const int part = m_iDiffBlockSizeInLine;
    const bool spills = std::max(lenL, lenR) > CBinaryComparator::kSpillingLineLimit &&
                        (part <= 0 || part > CBinaryComparator::kSpillingLineLimit);
    if (m_bTableLikenessBySweep || spills || !IsAscii(l, lenL) || !IsAscii(r, lenR))
        return kLikenessLater;
    const auto* a = reinterpret_cast<const unsigned char*>(l.data());
    const auto* b = reinterpret_cast<const unsigned char*>(r.data());
    // The count below never exceeds the longest common subsequence, which is much cheaper to find: a pair that
    // cannot share half the shorter text is not kept whatever its count, so it is not counted.
    if (2 * bound.With(b, lenR) < std::min(lenL, lenR))
        return 0;
    return vd::Chunked(a, lenL, b, lenR, part, [&](const unsigned char* x, int nx, const unsigned char* y, int ny) {
        counter.ResetLinesData();
        counter.SetResult(nullptr);
        return static_cast<long>(bOrThrow ? counter.CountLinesLCSAOrThrow(x, nx, y, ny)
                                          : counter.CountLinesLCSA(x, nx, y, ny));
    });
}

long CDiff::TableSimilarity(std::string_view l, std::string_view r)
{
    if (l.empty() || r.empty())
        return 0;
    if (!m_pLCSTextComparator)
        m_pLCSTextComparator = new CCompareDovrelText(m_pParentSession, m_options, false);
    const int lenL = static_cast<int>(l.size()), lenR = static_cast<int>(r.size());
    vd::lcs::ChunkedByteLcs bound;
    bound.Assign(reinterpret_cast<const unsigned char*>(l.data()), lenL, m_iDiffBlockSizeInLine);
    if (const long counted = CountedTableLikeness(*m_pLCSTextComparator, bound, l, r, false);
        counted != kLikenessLater)
        return counted;
    if (IsAscii(l, lenL) && IsAscii(r, lenR))
        return ChunkedLCS(reinterpret_cast<const unsigned char*>(l.data()), lenL,
                          reinterpret_cast<const unsigned char*>(r.data()), lenR, false);
    const std::wstring a = wxString::FromUTF8(l.data(), l.size()).ToStdWstring();
    const std::wstring b = wxString::FromUTF8(r.data(), r.size()).ToStdWstring();
    return ChunkedLCS(a.c_str(), static_cast<int>(a.size()), b.c_str(), static_cast<int>(b.size()), false);
}

bool CDiff::FillTableBlock(int iTableMode, int nFromL, int nToL, int nFromR, int nToR, mapPairs& mapResult,
                           unsigned char btFile0, unsigned char btFile1, DiffProgress* pProgress)
{
    if (m_iDiffBlockSizeInFile == 0 || !m_pTableItems)
        return false;
    TableBlockTexts read;
    const TableBlockTexts* block = nullptr;
    const auto ahead = m_tableBlocksAhead.find({nFromL, nFromR});
    if (ahead != m_tableBlocksAhead.end() && ahead->second.toL == nToL && ahead->second.toR == nToR) {
        block = &ahead->second;
    } else {
        read = ReadTableBlock(iTableMode, nFromL, nToL, nFromR, nToR, btFile0, btFile1);
        block = &read;
    }
    const int lowest = iTableMode == 1 ? 1 : 0;
    mapMatchLineData matrix;
    for (int L = nFromL; L <= nToL; ++L) {
        if (pProgress) {
            if (!pProgress->Step(static_cast<std::uint64_t>(m_nProgressCounter)))
                return false;
            ++m_nProgressCounter;
        }
        if (L < lowest || !block->leftMade)
            break;
        const std::size_t i = static_cast<std::size_t>(L - nFromL);
        mapLineLCSLength& row = matrix[L];
        // The window's items are measured only from its first with text on.
        const std::size_t right = block->rightMade ? block->lenR.size() : 0;
        for (std::size_t k = 0; k < right; ++k) {
            if (pProgress && !pProgress->TestAborted())
                return false;
            const int lenL = block->lenL[i], lenR = block->lenR[k];
            long likeness = block->likeness.empty() ? kLikenessLater : block->likeness[i * right + k];
            if (likeness == kLikenessLater)
                likeness = TableSimilarity(block->left[i], block->right[k]);
            row[nFromR + static_cast<int>(k)] = Kept(likeness, lenL, lenR);
        }
    }
    SelectOrderedPairs(matrix, mapResult);
    return true;
}

bool CDiff::FillBlockResultRow(int nFromL, int nToL, int nFromR, int nToR, mapPairs& mapResult, unsigned char btFile0,
                               unsigned char btFile1, DiffProgress* pProgress)
{
    return FillTableBlock(1, nFromL, nToL, nFromR, nToR, mapResult, btFile0, btFile1, pProgress);
}

bool CDiff::FillBlockResultColumn(int nFromL, int nToL, int nFromR, int nToR, mapPairs& mapResult,
                                  unsigned char btFile0, unsigned char btFile1, DiffProgress* pProgress)
{
    return FillTableBlock(2, nFromL, nToL, nFromR, nToR, mapResult, btFile0, btFile1, pProgress);
}

void CDiff::PairTableBlocksAhead(stChange* script, int iTableMode, DiffProgress* pProgress)
{
    m_tableBlocksAhead.clear();
    if (m_iDiffBlockSizeInFile == 0 || !m_pTableItems)
        return;
    const unsigned char file0 = FilesData[0].m_btFileNum, file1 = FilesData[1].m_btFileNum;
    // The changes as FillResultEx hands them on, one at a time.
    for (stChange* c = script; c;) {
        stChange* next = c->link;
        c->link = nullptr;
        stChangeInfoTemp node;
        int deletes = 0;
        const bool block = BlockNode(c, iTableMode, node, deletes) && PairsBlock(node);
        c->link = next;
        if (block) {
            const int fromL = static_cast<int>(node.From0), fromR = static_cast<int>(node.From1);
            m_tableBlocksAhead.emplace(std::make_pair(fromL, fromR),
                                       ReadTableBlock(iTableMode, fromL, static_cast<int>(node.To0), fromR,
                                                      static_cast<int>(node.To1), file0, file1));
        }
        c = next;
    }
    MeasureTableBlocksAhead(pProgress);
}

void CDiff::MeasureTableBlocksAhead(DiffProgress* pProgress)
{
    // One task a left item of a block: its likeness to each item of the block's window.
    struct Task {
        TableBlockTexts* block;
        std::size_t left;
    };
    std::vector<Task> tasks;
    std::size_t pairs = 0;
    for (auto& [key, b] : m_tableBlocksAhead) {
        if (!b.leftMade || !b.rightMade)
            continue;
        b.likeness.assign(b.left.size() * b.right.size(), kLikenessLater);
        for (std::size_t i = 0; i < b.left.size(); ++i)
            tasks.push_back({&b, i});
        pairs += b.likeness.size();
    }
    if (tasks.empty())
        return;
    const unsigned cores = vd::UsableCores();
    const unsigned threads = pairs < kPairsForThreads
                                 ? 1u
                                 : static_cast<unsigned>(std::min<std::size_t>({cores, kMaxMeasureThreads, tasks.size()}));
    // Each thread its own counter, made here: a counter takes the session's options when it is made.
    std::vector<std::unique_ptr<CCompareDovrelText>> counters;
    for (unsigned t = 0; t < threads; ++t)
        counters.push_back(std::make_unique<CCompareDovrelText>(m_pParentSession, m_options, false));
    std::atomic<std::size_t> nextTask{0};
    std::atomic<bool> stop{false};
    const auto work = [&](CCompareDovrelText& counter, bool main) {
        vd::lcs::ChunkedByteLcs bound;
        for (std::size_t t; !stop.load(std::memory_order_relaxed) && (t = nextTask++) < tasks.size();) {
            // Only this thread may ask the progress whether to go on.
            if (main && pProgress && !pProgress->TestAborted()) {
                stop = true;
                break;
            }
            TableBlockTexts& b = *tasks[t].block;
            const std::size_t i = tasks[t].left;
            bound.Assign(reinterpret_cast<const unsigned char*>(b.left[i].data()), static_cast<int>(b.left[i].size()),
                         m_iDiffBlockSizeInLine);
            for (std::size_t k = 0; k < b.right.size(); ++k) {
                long v = kLikenessLater;
                try {
                    v = CountedTableLikeness(counter, bound, b.left[i], b.right[k], true);
                } catch (const std::exception&) {
                    // Measured again when the block is paired, where running out of memory is told.
                }
                b.likeness[i * b.right.size() + k] = v;
            }
        }
    };
    std::vector<std::thread> helpers;
    try {
        for (unsigned t = 1; t < threads; ++t)
            helpers.emplace_back(vd::InStartersLocale([&work, &counter = *counters[t]] { work(counter, false); }));
    } catch (const std::system_error&) {
        // Fewer threads: the rest is measured here.
    }
    work(*counters[0], true);
    for (std::thread& h : helpers)
        h.join();
    // Texts are kept only where a pair waits to be measured.
    for (auto& [key, b] : m_tableBlocksAhead)
        if (std::find(b.likeness.begin(), b.likeness.end(), kLikenessLater) == b.likeness.end()) {
            decltype(b.left)().swap(b.left);
            decltype(b.right)().swap(b.right);
            decltype(b.owned)().swap(b.owned);
        }
}
