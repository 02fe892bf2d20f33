// The table compare: the diff engine run twice over two tables, once with their rows as items and once with
// their columns, each item hashed from its cells under the table ignore options.
#include <algorithm>
#include <atomic>
#include <exception>
#include <new>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include <wx/string.h>

#include "engines/Diff.h"
#include "engines/DiffProgress.h"
#include "engines/DiffTableItems.h"
#include "foundation/compare/IgnoreFlags.h"
#include "foundation/services/SessionContext.h"
#include "foundation/text/CaseFold.h"
#include "foundation/system/WorkArray.h"
#include "foundation/threads/StartersLocale.h"
#include "foundation/threads/UsableCores.h"
#include "model/Result.h"

namespace {

constexpr int kOutOfMemory = 88;
constexpr int kStopped = -1;

// The comparable form of an item text: CR and LF left out, case folded when it is ignored.
void Comparable(std::string& text, bool ignoreCase, std::string& out)
{
    const auto lineEnd = [](char c) { return c == '\r' || c == '\n'; };
    // Cell texts hold no line ends and a row's only ones are its terminator: most items are compared as they
    // are, without a copy.
    if (!ignoreCase) {
        const auto first = std::find_if(text.begin(), text.end(), lineEnd);
        if (std::all_of(first, text.end(), lineEnd)) {
            text.erase(first, text.end());
            out.swap(text);
            return;
        }
    }
    out.clear();
    bool ascii = true;
    for (char c : text) {
        if (c == '\r' || c == '\n')
            continue;
        if (static_cast<unsigned char>(c) >= 0x80)
            ascii = false;
        out.push_back(ignoreCase && c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
    }
    if (ignoreCase && !ascii)
        out = vd::FoldCaseUtf8(out);
}

} // namespace

int CDiff::TestTables(unsigned char btLeftFile, unsigned char btRightFile)
{
    return TablePasses(btLeftFile, btRightFile, true);
}

int CDiff::TestTableColumns(unsigned char btLeftFile, unsigned char btRightFile)
{
    return TablePasses(btLeftFile, btRightFile, false);
}

int CDiff::TablePasses(unsigned char btLeftFile, unsigned char btRightFile, bool bRows)
{
    if (!m_pTableItems || !(bRows ? m_pResultRow : m_pResultCol))
        return kStopped;
    m_bNoResultForEqualFiles = 0;
    m_NumOfContextLines = 0;
    m_bUseHeuristic = 0;
    m_bNoDiscards = 0;
    stFileData files[2];
    const unsigned char sides[2] = {btLeftFile, btRightFile};
    int result = 0;
    try {
        for (int s = 0; s < 2; ++s) {
            files[s].m_btFileNum = sides[s];
            files[s].m_nTotalCount = static_cast<unsigned>(std::max(m_pTableItems->GetItemCount(sides[s], false), 0));
        }
        int changes = 0;
        if (bRows)
            result = CompareRows(files, changes, m_pResultRow);
        if (result == 0 && m_pResultCol) {
            for (int s = 0; s < 2; ++s) {
                files[s].m_btFileNum = sides[s];
                files[s].m_pLineTable = nullptr;
                files[s].m_nTotalCount =
                    static_cast<unsigned>(std::max(m_pTableItems->GetItemCount(sides[s], true), 0));
            }
            changes = 0;
            result = CompareColumns(files, changes, m_pResultCol);
        }
    } catch (const std::bad_alloc&) {
        freememory_final();
        result = kOutOfMemory;
    }
    m_iTablePass = 0;
    return TellIfOutOfMemory(result);
}

int CDiff::CompareRows(stFileData* aFiledata, int& changes, CResult* pResult)
{
    m_iTablePass = 1;
    m_nMaxBlockSize = 0;
    const int r = RunCompare(aFiledata, changes, pResult, false);
    return r == 0 || r == kStopped ? r : kOutOfMemory;
}

int CDiff::CompareColumns(stFileData* aFiledata, int& changes, CResult* pResult)
{
    m_iTablePass = 2;
    // The pairing limit of the column pass depends on column blocks alone.
    m_nMaxBlockSize = 0;
    const int r = RunCompare(aFiledata, changes, pResult, false);
    return r == 0 || r == kStopped ? r : kOutOfMemory;
}

int CDiff::HashAllTableItems(stFileData* aFiledata)
{
    for (int s = 0; s < 2; ++s) {
        stFileData& f = aFiledata[s];
        f.m_NumLinesInPrefix = 0;
        f.m_NumLinesInSuffix = 0;
        f.m_LinBufBaseIndex = 0;
        f.m_NumAllocatedLines = static_cast<int>(f.m_nTotalCount);
    }
    if (!MakeIgnoredLists(aFiledata[0].m_NumAllocatedLines, aFiledata[1].m_NumAllocatedLines))
        return kOutOfMemory;
    // Reading and hashing the items is the long part and each side's stands alone: a second thread takes side
    // 1 unless this one, done with side 0, finds it not taken yet (a thread started on a busy machine may wait
    // long for its first turn).
    {
        const int counts[2] = {aFiledata[0].m_NumAllocatedLines, aFiledata[1].m_NumAllocatedLines};
        const unsigned char files[2] = {aFiledata[0].m_btFileNum, aFiledata[1].m_btFileNum};
        std::atomic<int> nextSide{0};
        const auto work = [&] {
            for (int s; (s = nextSide.fetch_add(1)) < 2;)
                m_tableHashes[s] = HashTableSide(files[s], counts[s]);
        };
        // A side read on two threads at once would share its tables' lookup state: one thread then.
        std::thread second;
        try {
            if (files[0] != files[1])
                second = std::thread(vd::InStartersLocale(work));
        } catch (const std::system_error&) {
        }
        work();
        if (second.joinable())
            second.join();
    }
    m_FirstFreeEqvIndex = 1;
    m_tableClasses.Reset(static_cast<std::size_t>(m_nIgnoredListLeftSize) + m_nIgnoredListRightSize);
    m_tableClassSides[0] = &aFiledata[0];
    m_tableClassSides[1] = &aFiledata[1];
    int r = HashTableItems(0, &aFiledata[0]);
    if (r == 0)
        r = HashTableItems(1, &aFiledata[1]);
    m_tableClasses.Release();
    m_tableClassSides[0] = m_tableClassSides[1] = nullptr;
    for (TableHashes& h : m_tableHashes)
        h = TableHashes();
    if (r != 0) {
        freememory_final();
        return r == kStopped ? r : kOutOfMemory;
    }
    aFiledata[0].m_EqvMax = aFiledata[1].m_EqvMax = m_FirstFreeEqvIndex;
    return 0;
}

CDiff::TableHashes CDiff::HashTableSide(unsigned char btFileNum, int count) const
{
    TableHashes out;
    try {
        ReadTableHashes(btFileNum, count, out);
    } catch (const std::bad_alloc&) {
        out = TableHashes();
        out.outOfMemory = true;
    }
    return out;
}

void CDiff::ReadTableHashes(unsigned char btFileNum, int count, TableHashes& out) const
{
    const bool columns = m_iTablePass == 2;
    // Items are hashed straight from their cells when the tables can (columns in one walk over every row); both
    // sides key by TableTextHash either way, so one side may be hashed one way and the other the other.
    {
        std::vector<std::uint64_t> whole;
        if ((columns ? m_pTableItems->GetColumnHashes(btFileNum, whole)
                     : m_pTableItems->GetRowHashes(btFileNum, whole)) &&
            whole.size() >= static_cast<std::size_t>(count)) {
            out.hashes.assign(whole.begin(), whole.begin() + count); // the low halves
            out.readable = count;
            return;
        }
    }
    out.hashes.assign(static_cast<std::size_t>(std::max(count, 0)), 0);
    const bool ignoreCase = m_pTableItems->IgnoreCase();
    std::string text, comparable;
    for (; out.readable < count; ++out.readable) {
        const int item = columns ? out.readable : out.readable + 1;
        text.clear();
        if (!m_pTableItems->GetItemText(btFileNum, columns, item, text))
            break;
        Comparable(text, ignoreCase, comparable);
        out.hashes[static_cast<std::size_t>(out.readable)] = static_cast<std::uint32_t>(TableTextHash(comparable));
    }
}

int CDiff::HashTableItems(unsigned char sideIndex, stFileData* side)
{
    const bool columns = m_iTablePass == 2;
    const int count = side->m_NumAllocatedLines;
    side->EqvStructArray = vd::NewWorkArray<int>(static_cast<std::size_t>(count) + 1);
    if (!side->EqvStructArray)
        return kOutOfMemory;
    unsigned char* ignored = sideIndex == 0 ? m_pbtIgnoredLinesList_Left : m_pbtIgnoredLinesList_Right;
    const bool show = vd::EngineProgressShown(m_pParentSession);
    DiffProgress progress(m_pParentSession, show,
                          sideIndex == 0 ? wxTRANSLATE("Build hash table for left file.")
                                         : wxTRANSLATE("Build hash table for right file."),
                          static_cast<std::uint64_t>(count), true);
    const TableHashes& ahead = m_tableHashes[sideIndex];
    if (ahead.outOfMemory)
        return kOutOfMemory;
    // Most of the second side's items belong to classes of the first: those are looked for on threads first.
    const bool searchedAhead = m_bTableClassesAhead && sideIndex == 1 && m_tableClassSides[0] != nullptr;
    if (searchedAhead)
        FindFirstSideClassesAhead(*side, progress);
    const auto hashOf = [this](std::uint32_t e) {
        return m_tableHashes[TableClassIndex::SideOf(e)].hashes[TableClassIndex::PlaceOf(e)];
    };
    TableClassTexts texts;
    bool codes = false;
    int hashed = 0;
    for (; hashed < count; ++hashed) {
        const int item = columns ? hashed : hashed + 1;
        if (!progress.Step(static_cast<std::uint64_t>(hashed))) {
            progress.SetAborted();
            side->m_NumBufferedLines = side->m_NumValidLines = hashed;
            return kStopped;
        }
        // The side's items end at the first that cannot be read.
        if (hashed >= ahead.readable)
            break;
        const int before = searchedAhead ? side->EqvStructArray[hashed] : 0;
        bool unreadable = false;
        const std::uint32_t found =
            before > 0 ? static_cast<std::uint32_t>(before - 1)
                       : FindTableClass(*side, item, ahead.hashes[static_cast<std::size_t>(hashed)], texts, unreadable);
        if (unreadable)
            break;
        int cls = 0;
        if (found != TableClassIndex::kNone) {
            cls = m_tableClassSides[TableClassIndex::SideOf(found)]->EqvStructArray[TableClassIndex::PlaceOf(found)];
        } else {
            cls = m_FirstFreeEqvIndex++;
            // The entry's class is read back from the side's record: written before the next item looks.
            side->EqvStructArray[hashed] = cls;
            m_tableClasses.Add(TableClassIndex::Entry(sideIndex, static_cast<std::size_t>(hashed)), hashOf);
        }
        side->EqvStructArray[hashed] = cls;
        const bool whole = m_pTableItems->IsItemIgnored(side->m_btFileNum, columns, item);
        if (whole)
            ignored[hashed] = VD_LINE_IGNORED;
        codes = codes || whole;
    }
    progress.SetComplete();
    m_bHasIgnoreCodes = sideIndex == 0 ? codes : m_bHasIgnoreCodes || codes;
    side->m_NumBufferedLines = side->m_NumValidLines = hashed;
    return 0;
}

std::uint32_t CDiff::FindTableClass(const stFileData& side, int item, std::uint64_t hash, TableClassTexts& texts,
                                    bool& unreadable) const
{
    const bool columns = m_iTablePass == 2;
    const bool ignoreCase = m_pTableItems->IgnoreCase();
    const auto hashOf = [this](std::uint32_t e) {
        return m_tableHashes[TableClassIndex::SideOf(e)].hashes[TableClassIndex::PlaceOf(e)];
    };
    bool haveText = false;
    const auto fetch = [&] {
        texts.text.clear();
        if (!m_pTableItems->GetItemText(side.m_btFileNum, columns, item, texts.text))
            return false;
        Comparable(texts.text, ignoreCase, texts.comparable);
        haveText = true;
        return true;
    };
    unreadable = false;
    return m_tableClasses.Find(hash, hashOf, [&](std::uint32_t e) {
        if (unreadable)
            return false;
        const unsigned char otherFile = m_tableClassSides[TableClassIndex::SideOf(e)]->m_btFileNum;
        const int otherItem = static_cast<int>(TableClassIndex::PlaceOf(e)) + (columns ? 0 : 1);
        // Only one class can hold the item's text: the one it is known to share needs no texts built.
        if (m_pTableItems->ItemsKnownAlike(side.m_btFileNum, columns, item, otherFile, otherItem))
            return true;
        if (!haveText && !fetch()) {
            unreadable = true;
            return false;
        }
        texts.other.clear();
        if (!m_pTableItems->GetItemText(otherFile, columns, otherItem, texts.other))
            return false;
        Comparable(texts.other, ignoreCase, texts.otherComparable);
        return texts.otherComparable == texts.comparable;
    });
}

void CDiff::FindFirstSideClassesAhead(stFileData& side, DiffProgress& progress) const
{
    const int count = std::min(side.m_NumAllocatedLines, m_tableHashes[1].readable);
    const bool columns = m_iTablePass == 2;
    // Each item's search stands alone while only the first side's classes are listed; the class a second-side
    // item shares with the first side is the one its turn would find (no class of its own side can hold a text
    // of the first's). Searches that fail or cannot read are left to the item's turn.
    constexpr int kChunk = 1024, kMinItems = 4 * kChunk;
    constexpr unsigned kMaxThreads = 4;
    if (count < kMinItems)
        return;
    std::atomic<int> next{0};
    std::atomic<bool> stop{false};
    const auto work = [&](bool main) {
        TableClassTexts texts;
        for (int from; !stop.load(std::memory_order_relaxed) && (from = next.fetch_add(kChunk)) < count;) {
            // Only this thread may ask the progress whether to go on; a stop leaves the rest to the turns.
            if (main && !progress.TestAborted()) {
                stop = true;
                break;
            }
            try {
                for (int k = from; k < std::min(from + kChunk, count); ++k) {
                    bool unreadable = false;
                    const std::uint32_t e = FindTableClass(side, columns ? k : k + 1,
                                                           m_tableHashes[1].hashes[static_cast<std::size_t>(k)],
                                                           texts, unreadable);
                    side.EqvStructArray[k] = e != TableClassIndex::kNone && !unreadable ? static_cast<int>(e) + 1 : 0;
                }
            } catch (const std::exception&) {
                // Nothing may leave a thread; the items not searched are searched in their turn, where running
                // out of memory is told.
                return;
            }
        }
    };
    const unsigned threads = std::min(kMaxThreads, vd::UsableCores());
    std::vector<std::thread> helpers;
    try {
        for (unsigned t = 1; t < threads; ++t)
            helpers.emplace_back(vd::InStartersLocale([&work] { work(false); }));
    } catch (const std::system_error&) {
        // Fewer threads: the rest is searched here.
    }
    work(true);
    for (std::thread& h : helpers)
        h.join();
}
