// The intra-line highlight tables of the text data front: built after each compare, one line pair
// rebuilt after an edit.
#include <wx/intl.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "foundation/compare/CompareMode.h"
#include "foundation/services/Prompt.h"
#include "foundation/threads/ProgressData.h"
#include "foundation/threads/UsableCores.h"
#include "model/HLLinePrep.h"
#include "model/HLWords.h"
#include "model/HighlightRangeHelpers.h"
#include "model/HighlightResult.h"
#include "model/MainTextWrapper.h"
#include "model/Result.h"
#include "model/SeparatorStretches.h"
#include "model/Text3ModeResultWrapper.h"
#include "model/TextSessionContext.h"

namespace {

// Below this many result blocks a fill shows no progress (unless the front's mode always shows it).
constexpr long long kMinBlocksForProgress = 16384;
// The CompareWords answer taken as lack of memory. Any other non-zero answer just means that the
// pair gets no marks.
constexpr int kOutOfMemory = 88;

} // namespace

// What one fill keeps from line pair to line pair.
struct stHLPairWork {
    // Borrowed from the front that runs the fill; the work frees neither the settings nor the
    // session.
    const vd::CompareSettings* settings = nullptr;
    vd::SessionContext* session = nullptr; // null without a window
    std::unique_ptr<vd::IntraLineCompare> compare;
    mpIgnoreRulesBetween betweenL, betweenR;
    unsigned char fileL = 0, fileR = 1;
    // 2 compares words first and goes into characters afterwards; with another value the lines are
    // compared character by character from the start.
    int createMode = 2;
    // With 1 a changed word pair is marked as a whole; with other values its characters are
    // compared. InitHL does not get as far as a fill when the mode is 2.
    int highlightingMode = 1;
    stHLPreparedLine prepL, prepR;
    // The all lists hold words and separators together, the words and seps lists one kind each. An
    // item's number in one list is therefore not its number in another.
    stHLWords allL, wordsL, sepsL, allR, wordsR, sepsR;
    std::string utf8L, utf8R;
    stWordHLArray wholeWordsL, wholeWordsR; // kept for their room, refilled for each pair
};

namespace {

// A range over one item of a prepared line: positions count characters from 1.
void AddItemRange(CHighlightResult& cRes, char kind, const stHLWord* l, const stHLWord* r)
{
    // A null item leaves its side of the node untouched, which is how a deletion or an insertion
    // is told from a change.
    change_info_hl node;
    hl::setChr(node, kind);
    if (l) {
        // Both ends are included: an item that starts at offset 4 and is 3 characters long becomes
        // 5 to 7.
        node.From0 = l->iStartPosOriginal_ + 1;
        node.To0 = l->iStartPosOriginal_ + l->iLengthOriginal_;
    }
    if (r) {
        node.From1 = r->iStartPosOriginal_ + 1;
        node.To1 = r->iStartPosOriginal_ + r->iLengthOriginal_;
    }
    cRes.AddNodeToCurrent(&node, nullptr);
}

// Ends a list made by the word-first compare with a node left at its defaults. Code that walks a
// list has to expect nodes without a range, as AddWordPairRanges does with its IsEmpty test.
void AddClosing(CHighlightResult& cRes)
{
    change_info_hl closing;
    cRes.AddNodeToCurrent(&closing, nullptr);
}

// The characters of a word pair, compared and moved to the words' places in their lines.
bool AddWordPairRanges(stHLPairWork& w, const stHLWord& l, const stHLWord& r, CHighlightResult& cRes)
{
    // The characters are compared into a result of their own, because their positions count from
    // the start of the word and must be shifted before they may join the ranges of the line.
    CHighlightResult scratch(w.settings->GetCompareMode(), w.settings->TextLite());
    // The compare takes both sides in one width, so one wide side is enough to widen the other.
    const bool wide = w.prepL.bUnicode || w.prepR.bUnicode;
    bool ok;
    if (wide) {
        // Narrow characters are copied one to one, so a position found in the widened word is also
        // right for the narrow line.
        auto widen = [](const stHLPreparedLine& p, const stHLWord& item) {
            return p.bUnicode ? p.sW.substr(static_cast<std::size_t>(item.iStartPosOriginal_),
                                            static_cast<std::size_t>(item.iLengthOriginal_))
                              : std::wstring(p.sA.begin() + item.iStartPosOriginal_,
                                             p.sA.begin() + item.iStartPosOriginal_ + item.iLengthOriginal_);
        };
        const std::wstring a = widen(w.prepL, l), b = widen(w.prepR, r);
        ok = w.compare->CompareCharsW(a.c_str(), static_cast<int>(a.size()), b.c_str(), static_cast<int>(b.size()),
                                      scratch, false);
    } else {
        ok = w.compare->CompareCharsA(w.prepL.A() + l.iStartPosOriginal_, l.iLengthOriginal_,
                                      w.prepR.A() + r.iStartPosOriginal_, r.iLengthOriginal_, scratch, false);
    }
    // Lack of memory is handed on to the line's result, where the callers up to the fill look for
    // it and end the whole fill.
    if (scratch.IsNotEnoughMemory()) {
        scratch.Clear();
        cRes.m_bNotEnoughMemory = true;
        return false;
    }
    // Another failure costs just the marks of this word pair: true lets the caller go on with the
    // remaining items of the line.
    if (!ok) {
        scratch.Clear();
        return true;
    }
    for (change_info_hl* p = scratch.GetList(); p; p = p->next) {
        if (hl::IsEmpty(*p))
            continue;
        // The node is copied and its links are cut, so that nothing in the line's list leads into
        // the scratch list, which is cleared below.
        change_info_hl node = *p;
        node.next = node.prev = nullptr;
        // Zero means that the side has no range and has to stay zero. For a word at offset 10,
        // characters 2 to 3 become 12 to 13 in the line.
        for (int* v : {&node.From0, &node.To0})
            if (*v)
                *v += l.iStartPosOriginal_;
        for (int* v : {&node.From1, &node.To1})
            if (*v)
                *v += r.iStartPosOriginal_;
        cRes.AddNodeToCurrent(&node, nullptr);
    }
    scratch.Clear();
    return !cRes.IsNotEnoughMemory();
}

// The item-level result of a word compare as character ranges.
void ItemResultToRanges(stHLPairWork& w, CResult& items, CHighlightResult& cRes)
{
    // The block bounds are item numbers counted from 1 over words and separators together, so they
    // are looked up in the all lists and not in the lists of one kind.
    const stHLWords& L = w.allL;
    const stHLWords& R = w.allR;
    for (ChangeInfoInterface* b = items.GetList(); b && !cRes.IsNotEnoughMemory(); b = b->Next()) {
        const char kind = b->Chr();
        const int f0 = static_cast<int>(b->From0()), t0 = static_cast<int>(b->To0());
        const int f1 = static_cast<int>(b->From1()), t1 = static_cast<int>(b->To1());
        if (kind == 'd' || kind == 'a') {
            const bool left = kind == 'd';
            // Items get a range apiece instead of one range over the block. The test for i above 0
            // covers a block whose side has no items and starts at 0.
            for (int i = left ? f0 : f1; i > 0 && i <= (left ? t0 : t1); ++i)
                if (const stHLWord* item = (left ? L : R).GetWordItem(i))
                    AddItemRange(cRes, kind, left ? item : nullptr, left ? nullptr : item);
            continue;
        }
        if (kind != 'c')
            continue;
        // Unpaired items: the block's left list names right items without a partner, its right list left ones.
        const int* lackL = b->GetArrMissingLeftLine();
        const int* lackR = b->GetArrMissingRightLine();
        // A missing list counts as empty, whatever the block's counter says, so the lists are not
        // read through null.
        const int nLackL = lackL ? b->MissingLeftLine() : 0, nLackR = lackR ? b->MissingRightLine() : 0;
        int takenL = 0, takenR = 0;
        int l = f0, r = f1;
        const int steps = std::max(t0 - f0 + 1, t1 - f1 + 1);
        for (int s = 0; s < steps && !cRes.IsNotEnoughMemory(); ++s) {
            // Null once this side of the block is used up; the branches below then mark what the
            // other side still holds.
            const stHLWord* li = l >= f0 && l <= t0 ? L.GetWordItem(l) : nullptr;
            const stHLWord* ri = r >= f1 && r <= t1 ? R.GetWordItem(r) : nullptr;
            // Just the next entry of the list is looked at, so the lists have to be in ascending
            // order. If right item 5 is next in the list, it is marked as inserted and the left
            // item waits to be paired with right item 6.
            if (ri && takenL < nLackL && lackL[takenL] == r) {
                AddItemRange(cRes, 'a', nullptr, ri);
                ++takenL;
                ++r;
            } else if (li && takenR < nLackR && lackR[takenR] == l) {
                AddItemRange(cRes, 'd', li, nullptr);
                ++takenR;
                ++l;
            } else if (li && ri) {
                // A false answer from AddWordPairRanges means lack of memory, which is by then
                // noted in cRes. Returning without a value is therefore enough for WordFirst to
                // notice it.
                if (w.highlightingMode == 1)
                    AddItemRange(cRes, 'c', li, ri);
                else if (!AddWordPairRanges(w, *li, *ri, cRes))
                    return;
                ++l;
                ++r;
            } else if (li) {
                AddItemRange(cRes, 'd', li, nullptr);
                ++l;
            } else if (ri) {
                AddItemRange(cRes, 'a', nullptr, ri);
                ++r;
            } else {
                break;
            }
        }
        for (; l >= f0 && l <= t0; ++l)
            if (const stHLWord* li = L.GetWordItem(l))
                AddItemRange(cRes, 'd', li, nullptr);
        for (; r >= f1 && r <= t1; ++r)
            if (const stHLWord* ri = R.GetWordItem(r))
                AddItemRange(cRes, 'a', nullptr, ri);
    }
}

// Word-first highlighting of two prepared lines; false when the compares failed.
bool WordFirst(stHLPairWork& w, CHighlightResult& cRes)
{
    const stHLPreparedLine& pl = w.prepL;
    const stHLPreparedLine& pr = w.prepR;
    std::vector<int> none;
    // The narrow pointer is null for a wide line, so that the text is read in the width in which
    // it was prepared. The call splits the line into the three item lists.
    const bool hasL = GetWordsPositions(pl.bUnicode ? nullptr : pl.A(), pl.W(), pl.icLength, pl.wordsPos, w.allL,
                                        w.wordsL, w.sepsL);
    const bool hasR = GetWordsPositions(pr.bUnicode ? nullptr : pr.A(), pr.W(), pr.icLength, pr.wordsPos, w.allR,
                                        w.wordsR, w.sepsR);
    // Two lines without items have nothing to mark. This counts as success with an empty list, so
    // the pair still gets an entry.
    if (!hasL && !hasR)
        return true;
    // With items on one side only there is nothing to compare: that line becomes one range from
    // its first to its last character. A left line of 12 characters gives a deletion from 1 to 12.
    if (hasL != hasR) {
        change_info_hl node;
        hl::setChr(node, hasL ? 'd' : 'a');
        (hasL ? node.From0 : node.From1) = 1;
        (hasL ? node.To0 : node.To1) = hasL ? pl.icLength : pr.icLength;
        cRes.AddNodeToCurrent(&node, nullptr);
        AddClosing(cRes);
        return true;
    }
    // CompareWords reads the lines as UTF-8. The conversion is given the all lists alone, so it
    // has to come before the lists of one kind take over lengths and starts from them.
    GetUTF8StringWithWords(pl.bUnicode ? nullptr : pl.A(), pl.W(), pl.icLength, w.utf8L, w.allL);
    GetUTF8StringWithWords(pr.bUnicode ? nullptr : pr.A(), pr.W(), pr.icLength, w.utf8R, w.allR);
    const stTMSIgnoreOptions* options = w.settings->GetTMSIgnoreOptions();
    CResult items(*w.settings, w.session);
    // When white space is ignored, one compare over words and separators together gives the result
    // directly, and the merge below is not needed.
    if (options && options->m_bIgnoreWSpace) {
        const int r = w.compare->CompareWords(w.utf8L, w.utf8R, w.fileL, w.fileR, w.allL, w.allR, items);
        if (r == kOutOfMemory)
            cRes.m_bNotEnoughMemory = true;
        if (r != 0)
            return false;
    } else {
        // Words are compared with words and separators with separators, then merged over all items.
        w.wordsL.CopyLengthAndStartPos(w.allL.vWords);
        w.wordsR.CopyLengthAndStartPos(w.allR.vWords);
        w.sepsL.CopyLengthAndStartPos(w.allL.vWords);
        w.sepsR.CopyLengthAndStartPos(w.allR.vWords);
        CResult words(*w.settings, w.session), separators(*w.settings, w.session);
        const int rw = w.compare->CompareWords(w.utf8L, w.utf8R, w.fileL, w.fileR, w.wordsL, w.wordsR, words);
        // Separators are compared between the words the lines share: the mark of a word inserted or deleted
        // takes a separator beside it, never one elsewhere that both lines have.
        const int rs = CompareSeparatorsBetweenSharedWords(
            rw == 0 ? &words : nullptr, w.wordsL, w.wordsR, w.sepsL, w.sepsR, w.utf8L, w.utf8R,
            [&w](stHLWords& l, stHLWords& r, CResult& out) {
                return w.compare->CompareWords(w.utf8L, w.utf8R, w.fileL, w.fileR, l, r, out);
            },
            separators);
        // Checked before the general failure test, so that lack of memory is noted even when the
        // other compare went well.
        if (rw == kOutOfMemory || rs == kOutOfMemory) {
            cRes.m_bNotEnoughMemory = true;
            return false;
        }
        // One failed compare is put up with: the marks then come from the other kind of items. The
        // pair is given up only if both failed.
        if (rw != 0 && rs != 0)
            return false;
        // Both results number the items within their own kind. The numbers are brought to places
        // among all items first, because CombineHLResults merges the two over the all lists.
        words.UpdateHLPositions(w.wordsL, w.wordsR);
        separators.UpdateHLPositions(w.sepsL, w.sepsR);
        items.CombineHLResults(words, separators, w.allL, w.allR, nullptr, nullptr);
    }
    ItemResultToRanges(w, items, cRes);
    if (cRes.IsNotEnoughMemory())
        return false;
    AddClosing(cRes);
    return !cRes.IsNotEnoughMemory();
}

// A null record counts as unchanged, so callers may pass on a lookup that found nothing. Both
// lines of a pair have to pass this test before the pair is marked.
bool IsChangedLine(const LineTableItem* item) { return item && item->GetDiff() == 1 && item->cSymb == 'c'; }

// The highlight entry of a line pair just measured, taking over the result's change list.
stHLdata UpdatedEntry(CHighlightResult& cRes, int lineL, int lineR)
{
    // The change list leaves the result and belongs to the entry from here on. The result can be
    // cleared and used for the next pair, and whoever holds the entry has to give it to a table or
    // free its list.
    stHLdata entry;
    change_info_hl* end = nullptr;
    cRes.ExportListAndForget(entry.pChI, end);
    entry.nLineL = static_cast<std::uint32_t>(lineL);
    entry.nLineR = static_cast<std::uint32_t>(lineR);
    entry.nBlockCounter = 1;
    // Marks the entry as made by the current fill, so that RemoveNotUpdated spares it at the end.
    entry.uiHLState = korta_util::CVDHLData::kUpdated;
    return entry;
}

// Line pairs facing each other in the changed blocks of a result, in the result's order: visit(lineL, lineR)
// for each until it answers false.
template <class Visit>
void ForEachFacingPair(CResult* result, Visit visit)
{
    for (ChangeInfoInterface* b = result->GetList(); b; b = b->Next()) {
        // Blocks without a kind or without left lines have no facing pairs. A set kind is not
        // looked at further, so the callers test the records with IsChangedLine.
        if (!b->Chr() || b->To0() - b->From0() + 1 <= 0 || b->From0() <= 0)
            continue;
        const int lackL = b->GetArrMissingLeftLine() ? b->MissingLeftLine() : 0;
        const int lackR = b->GetArrMissingRightLine() ? b->MissingRightLine() : 0;
        const int* listL = b->GetArrMissingLeftLine();   // right lines without a partner
        const int* listR = b->GetArrMissingRightLine();  // left lines without a partner
        int takenL = 0, takenR = 0;
        auto l = static_cast<int>(b->From0()), r = static_cast<int>(b->From1());
        const auto toL = static_cast<int>(b->To0()), toR = static_cast<int>(b->To1());
        const int steps = toL - l + 1 + lackL;
        for (int s = 0; s < steps && l <= toL && r <= toR; ++s) {
            // List entries behind the current line are dropped first. An entry that did not come
            // up as the current line would otherwise block the ones after it.
            while (takenR < lackR && listR[takenR] < l)
                ++takenR;
            while (takenL < lackL && listL[takenL] < r)
                ++takenL;
            if (takenR < lackR && listR[takenR] == l) {
                ++l;
                continue;
            }
            if (takenL < lackL && listL[takenL] == r) {
                ++r;
                continue;
            }
            // A false answer ends the walk over the whole result, not just over this block.
            if (!visit(l++, r++))
                return;
        }
    }
}

// A pair of changed lines to mark, with their records.
struct FacingPair {
    // Real line numbers counted from 1. The records are borrowed from the line tables, so a list
    // of pairs is good only as long as the tables do not change.
    int lineL = 0;
    int lineR = 0;
    PVD_TMS_LINE_TABLE itemL = nullptr;
    PVD_TMS_LINE_TABLE itemR = nullptr;
};

// From this many pairs on they are marked on several threads, each taking chunks of kPairsPerChunk pairs in
// turn: small enough that a stop is seen within a millisecond or so, large enough that handing out is free.
constexpr std::size_t kPairsForMarkingThreads = 2048;
constexpr std::size_t kPairsPerChunk = 256;
constexpr unsigned kMaxMarkingThreads = 8;

// At least one thread even if no core is reported, and at most eight: 16 usable cores give 8.
unsigned MarkingThreads() { return std::max(1u, std::min(kMaxMarkingThreads, vd::UsableCores())); }

enum class MarkOutcome { Completed, Aborted, NoMemory };

// What marking pairs asks of its caller. start readies a thread's own work (false: that thread takes no
// pairs); mark makes the ranges of one pair (false: the pair gets no entry); goOn, asked on the calling thread
// after each of its chunks, reports progress and answers false to stop; take receives the entries in order.
struct PairMarking {
    std::function<bool(stHLPairWork&)> start;
    // Called on several threads at once, so it may write only to the work and the result it is
    // handed.
    std::function<bool(stHLPairWork&, CHighlightResult&, const FacingPair&)> mark;
    std::function<bool(const FacingPair&)> goOn;
    // Called on the calling thread after the helpers have ended, so the table it fills needs no
    // lock. It takes over the entry's change list.
    std::function<void(stHLdata&)> take;
};

// Marks the pairs on `threads` threads, the calling one (with its ready work `own`) among them, and hands the
// entries over in the pairs' order: up to the first pair left unmarked by a stop, all of them when none came.
// An exception on any thread is thrown again here once every thread has ended.
MarkOutcome MarkPairsOnThreads(const std::vector<FacingPair>& pairs, unsigned threads, stHLPairWork& own,
                               const PairMarking& marking)
{
    // A chunk is written by the one thread that drew its number and read after the threads have
    // been joined, which is why it has no lock.
    struct Chunk {
        std::vector<stHLdata> entries;
        bool noMemory = false;
        bool done = false;
    };
    // Rounded up, so that a last short chunk counts too: 2100 pairs give 9 chunks, the last one
    // with 52 pairs.
    const std::size_t count = (pairs.size() + kPairsPerChunk - 1) / kPairsPerChunk;
    // Sized once and not grown later, since the threads hold references to its elements while they
    // work.
    std::vector<Chunk> chunks(count);
    std::atomic<std::size_t> next{0};
    std::atomic<bool> stop{false}, aborted{false};
    std::mutex failedLock;
    std::exception_ptr failed;
    auto run = [&](stHLPairWork* ready) {
        CHighlightResult cRes(own.settings->GetCompareMode(), own.settings->TextLite());
        try {
            stHLPairWork mine;
            // A helper whose work cannot be started leaves before it draws a chunk, so no chunk is
            // lost and the other threads do the marking.
            if (!ready && !marking.start(mine))
                return;
            stHLPairWork& work = ready ? *ready : mine;
            while (!stop) {
                // The atomic step gives a chunk number to one thread only. Chunks are drawn in
                // ascending order, but they may be finished in another order.
                const std::size_t c = next.fetch_add(1);
                if (c >= count)
                    break;
                Chunk& chunk = chunks[c];
                const std::size_t from = c * kPairsPerChunk, to = std::min(pairs.size(), from + kPairsPerChunk);
                chunk.entries.reserve(to - from);
                for (std::size_t i = from; i < to; ++i) {
                    // Frees what a pair without an entry left behind. After a pair with an entry
                    // the list has already moved out, so the entry is not touched.
                    cRes.Clear();
                    if (marking.mark(work, cRes, pairs[i]))
                        chunk.entries.push_back(UpdatedEntry(cRes, pairs[i].lineL, pairs[i].lineR));
                    // Asked whether or not the pair got an entry, because a pair may have failed
                    // for this very reason.
                    if (cRes.IsNotEnoughMemory()) {
                        chunk.noMemory = true;
                        stop = true;
                        break;
                    }
                }
                // Set before goOn is asked: a stop that arrives now leaves this finished chunk
                // valid, and its entries are still handed over.
                chunk.done = !chunk.noMemory;
                // Helpers have no ready work and skip this, so progress is reported from the
                // calling thread alone. The others notice a stop through the flag before they draw
                // their next chunk.
                if (ready && !marking.goOn(pairs[to - 1])) {
                    aborted = true;
                    stop = true;
                }
            }
        } catch (...) {
            // An exception that left a helper's function would end the program. The first one is
            // kept instead for the calling thread, and later ones are dropped.
            const std::lock_guard<std::mutex> lock(failedLock);
            if (!failed)
                failed = std::current_exception();
            stop = true;
        }
        cRes.Clear();
    };
    std::vector<std::thread> helpers;
    // Counting starts at 1 because the calling thread works too, and no more threads are started
    // than there are chunks. With one thread or one chunk the loop does nothing.
    for (unsigned t = 1; t < threads && t < count; ++t) {
        try {
            helpers.emplace_back(run, nullptr);
        } catch (const std::system_error&) {
            break; // the threads started, the calling one among them, do the work
        }
    }
    // The threads use local variables of this function by reference, so all helpers have to be
    // joined before anything below reads the chunks or the function returns.
    run(&own);
    for (std::thread& h : helpers)
        h.join();

    MarkOutcome outcome = aborted ? MarkOutcome::Aborted : MarkOutcome::Completed;
    // Lack of memory outranks a stop by the user, because the caller has to empty the table and
    // ask how to go on.
    for (const Chunk& chunk : chunks)
        if (chunk.noMemory)
            outcome = MarkOutcome::NoMemory;
    // After an exception no entry is handed over; the loop below then just frees the lists.
    bool taking = !failed;
    try {
        for (Chunk& chunk : chunks) {
            for (std::size_t i = 0; taking && i < chunk.entries.size(); ++i) {
                stHLdata entry = chunk.entries[i];
                // The list now belongs to the copy given to take. Without the null the clean-up
                // below would free a list that the table is using.
                chunk.entries[i].pChI = nullptr;
                marking.take(entry);
            }
            // Once a chunk is incomplete nothing after it is taken, even if other threads finished
            // later chunks. If chunk 3 broke off, the entries of chunk 4 are freed, so the table
            // has no gap in its middle.
            taking = taking && chunk.done;
            if (!chunk.done && outcome == MarkOutcome::Completed)
                outcome = MarkOutcome::Aborted;
            for (stHLdata& left : chunk.entries)
                korta_util::CVDHLData::ClearHLItem(left.pChI);
            chunk.entries.clear();
        }
    } catch (...) {
        // When take throws, the lists not yet handed over are freed here, since the entries do not
        // free them on their own.
        for (Chunk& chunk : chunks)
            for (stHLdata& left : chunk.entries)
                korta_util::CVDHLData::ClearHLItem(left.pChI);
        throw;
    }
    if (failed)
        std::rethrow_exception(failed);
    return outcome;
}

} // namespace

// False when the frame is closing, when there is no record or no text, or when the preparation
// fails. Marking threads call this at the same time; the prepared text goes to out, which belongs
// to the caller.
bool CMainTextWrapper::GetStingForLCS(bool bUnicode, PVD_TMS_LINE_TABLE pItem, int iRealLineNum,
                                      const mpIgnoreRulesBetween& ignoreBetween, stHLPreparedLine& out,
                                      bool bForHighLighting)
{
    if (!Usable() || !pItem)
        return false;
    int length = 0;
    const char* text = korta_util::GetERLineFromItem(pItem, m_bLargeFile != 0, &length, nullptr, false);
    return text && korta_util::PrepareHLLine(*m_settings, bUnicode, text, length, iRealLineNum, ignoreBetween,
                                             bForHighLighting, out);
}

// Gives the createMode of a pair's work: 0 for a plain character compare when the settings ask for
// byte-to-byte highlighting, else 2 for words first, also without settings.
int CMainTextWrapper::CreateHLMode() const
{
    return m_settings && m_settings->UseByteToByteForHighlighting() ? 0 : 2;
}

// Used by the fill, by the rebuild after an edit and by HighlightLinesAsShown. Several threads may
// run it at once, so what it keeps between steps lives in work and cRes. True does not promise
// ranges: the list may be empty and the pair still gets an entry.
bool CMainTextWrapper::HighlightPair(stHLPairWork& work, PVD_TMS_LINE_TABLE pItemL, PVD_TMS_LINE_TABLE pItemR,
                                     int iLineL, int iLineR, bool bWholeWordPass, CHighlightResult& cRes)
{
    int lenL = 0, lenR = 0;
    const char* textL = korta_util::GetERLineFromItem(pItemL, m_bLargeFile != 0, &lenL, nullptr, false);
    const char* textR = korta_util::GetERLineFromItem(pItemR, m_bLargeFile != 0, &lenR, nullptr, false);
    if (!textL || !textR)
        return false;
    // Plain ASCII pairs are compared as bytes; anything else by whole characters.
    const bool unicode = !korta_util::IsAsciiText(textL, lenL) || !korta_util::IsAsciiText(textR, lenR);
    // Both lines are prepared in the same width: one character outside ASCII on either side makes
    // both wide.
    if (!GetStingForLCS(unicode, pItemL, iLineL, work.betweenL, work.prepL, true) ||
        !GetStingForLCS(unicode, pItemR, iLineR, work.betweenR, work.prepR, true))
        return false;
    stHLPreparedLine& pl = work.prepL;
    stHLPreparedLine& pr = work.prepR;
    // When columns were blanked on both sides, the lines are compared over their common length
    // only: 80 against 95 characters compares the first 80.
    if (pl.bColumnsBlanked && pr.bColumnsBlanked)
        pl.icLength = pr.icLength = std::min(pl.icLength, pr.icLength);
    // The result is used for pair after pair, so the lengths found for the last pair must not
    // carry over.
    cRes.m_i64CommonBeginLen = cRes.m_i64CommonEndLen = 0;
    bool ok;
    if (work.createMode == 2)
        ok = WordFirst(work, cRes);
    else if (unicode)
        ok = work.compare->CompareCharsW(pl.W(), pl.icLength, pr.W(), pr.icLength, cRes, true);
    else
        ok = work.compare->CompareCharsA(pl.A(), pl.icLength, pr.A(), pr.icLength, cRes, true);
    if (!ok)
        return false;
    const stTMSIgnoreOptions* options = m_settings->GetTMSIgnoreOptions();
    // Still works on the prepared lines and their lengths, so it has to come before the ranges are
    // mapped to the full lines.
    if (!options->m_bIgnoreLineTermDiffs)
        korta_util::UpdateHL_LT(cRes.GetList(), unicode, pl.A(), pr.A(), pl.W(), pr.W(), pl.icLength, pr.icLength);
    // From here on the ranges count characters of the full lines, which is why the whole-word pass
    // below reads the Full texts and not the prepared ones.
    korta_util::MapHLResultToFullLines(cRes, pl, pr);
    // Needs ranges to widen, and is meant for the mode that marks whole words. If one of its steps
    // fails the pair still counts as marked.
    if (bWholeWordPass && work.highlightingMode == 1 && cRes.GetList()) {
        stWordHLArray& arrL = work.wholeWordsL;
        stWordHLArray& arrR = work.wholeWordsR;
        if (CreateWordHLArray(unicode, pl.FullW(), pl.FullA(), pl.FullLength(), arrL) &&
            CreateWordHLArray(unicode, pr.FullW(), pr.FullA(), pr.FullLength(), arrR) &&
            UpdateWordHLArrays(arrL, arrR, cRes))
            GetWordHLArrays(arrL, arrR, cRes);
    }
    return true;
}

int CMainTextWrapper::InitHL(unsigned char file_pair, CResult* pTextResult, bool& bAbortOnNoMemory)
{
    bAbortOnNoMemory = false;
    if (!m_settings || !m_settings->HasSessionDetails())
        return 0;
    if (file_pair != 12 && file_pair != 23)
        return 0;
    // Highlighting is switched off in this mode: success is reported without touching the tables.
    if (m_settings->GetHighlightingMode() == 2)
        return 1;
    // Pair 12 lies in line tables 0 and 1, pair 23 in 2 and 3. FillHLTable picks the highlight
    // table by these two members, so they must be set before it is called.
    m_fL = file_pair == 12 ? 0 : 2;
    m_fR = file_pair == 12 ? 1 : 3;
    // Whether lines are compared as wide characters is settled per line pair: plain ASCII pairs as bytes,
    // everything else by whole characters, so positions always count the characters the views show.
    return FillHLTable(1, pTextResult, bAbortOnNoMemory);
}

int CMainTextWrapper::FillHLTable(int, CResult* pTextResult, bool& bAbortOnNoMemory)
{
    bAbortOnNoMemory = false;
    if (!m_settings || !m_settings->HasSessionDetails())
        return 0;
    // Stays 0 through the early returns below, so a fill that could not start does not count as
    // built.
    m_bHLInited = 0;
    CTextResultWrapper* wrapper = CurrentWrapper();
    if (!pTextResult || !GetInited() || !wrapper)
        return 0;
    korta_util::CVDHLData* table = nullptr;
    int* ignorePrevious = nullptr;
    if (m_fL == 0 && m_fR == 1) {
        table = &m_lstHL12;
        ignorePrevious = &m_bIgnorePreviousHL12;
    } else if (m_fL == 2 && m_fR == 3) {
        table = &m_lstHL23;
        ignorePrevious = &m_bIgnorePreviousHL23;
    } else {
        return 0;
    }
    stHLPairWork work;
    work.settings = m_settings;
    work.session = m_pParentSession;
    work.compare =
        m_engines ? m_engines->StartIntraLine(m_pParentSession, CompareRequest()) : nullptr;
    if (!work.compare)
        return 0;
    work.fileL = m_fL;
    work.fileR = m_fR;
    work.createMode = CreateHLMode();
    work.highlightingMode = m_settings->GetHighlightingMode();
    table->FillVector();
    // Taken once before the first entry goes in, and passed on unchanged with the entries although
    // the table grows meanwhile.
    const bool wasEmpty = table->m_vHLData.empty();
    // Entries of an earlier compare lose their mark here. Those that this fill does not make again
    // are then dropped by RemoveNotUpdated.
    table->ResetUpdated();
    *ignorePrevious = 0;
    // The ignored regions are searched once per fill and side; the helper threads get copies of
    // the result.
    if (const stTMSIgnoreOptions* options = m_settings->GetTMSIgnoreOptions()) {
        wrapper->WrapperCheckIgnoreRulesBetween(m_fL, options->m_vsIgnoreBetween, work.betweenL);
        wrapper->WrapperCheckIgnoreRulesBetween(m_fR, options->m_vsIgnoreBetween, work.betweenR);
    }

    const bool show = GetShowProgress(pTextResult->GetCounter(), kMinBlocksForProgress, 0, true) != 0;
    progressData progress(vd::ProgressIdOf(m_pParentSession), vd::AbortStateOf(m_pParentSession));
    // Progress is reported as the larger line number of a pair, so the longer of the two files
    // sets the total.
    const int total = std::max(GetRealCount(m_fL, false), GetRealCount(m_fR, false));
    progress.SetInitData(static_cast<std::uint64_t>(std::max(total, 0)), _("Creating Highlighting."), show,
                         vd::ProgressForbidden(m_pParentSession));

    korta_util::CVDHLData::iterator* noIter = nullptr;
    enum class Outcome { Completed, Aborted, NoMemory } outcome = Outcome::Completed;
    if (!m_bLargeFile) {
        // The records of the in-memory tables stay put while the compare worker fills, so the pairs are listed
        // first and a long list is marked on several threads; the entries go into the table in the walk's order.
        std::vector<FacingPair> pairs;
        // Listing looks at the records only and compares no text, so it runs through without
        // asking for a stop.
        ForEachFacingPair(pTextResult, [&](int lineL, int lineR) {
            PVD_TMS_LINE_TABLE itemL = GetLineDataOnly(m_fL, lineL, 1, 0);
            PVD_TMS_LINE_TABLE itemR = GetLineDataOnly(m_fR, lineR, 1, 0);
            if (IsChangedLine(itemL) && IsChangedLine(itemR))
                pairs.push_back({lineL, lineR, itemL, itemR});
            return true;
        });
        PairMarking marking;
        // Runs on the helper thread itself. Settings and regions are shared or copied, but the
        // compare is started anew, because the one in work is in use on the calling thread.
        marking.start = [&](stHLPairWork& w) {
            w.settings = work.settings;
            w.session = work.session;
            w.compare = m_engines->StartIntraLine(m_pParentSession, CompareRequest());
            w.fileL = work.fileL;
            w.fileR = work.fileR;
            w.createMode = work.createMode;
            w.highlightingMode = work.highlightingMode;
            w.betweenL = work.betweenL;
            w.betweenR = work.betweenR;
            return w.compare != nullptr;
        };
        marking.mark = [&](stHLPairWork& w, CHighlightResult& res, const FacingPair& p) {
            return HighlightPair(w, p.itemL, p.itemR, p.lineL, p.lineR, true, res);
        };
        marking.goOn = [&](const FacingPair& last) {
            // The calling thread draws its chunks in ascending order, so the line numbers it
            // reports grow even though the helpers' chunks are not reported.
            return progress.setIncrement(static_cast<std::uint64_t>(std::max(last.lineL, last.lineR)),
                                         vd::AbortStateOf(m_pParentSession), false, nullptr);
        };
        marking.take = [&](stHLdata& entry) { table->AddHLData(entry, noIter, wasEmpty); };
        // A list of 2047 pairs is marked on the calling thread alone; from 2048 on helpers join
        // in.
        const unsigned threads = pairs.size() < kPairsForMarkingThreads ? 1u : MarkingThreads();
        const MarkOutcome marked = MarkPairsOnThreads(pairs, threads, work, marking);
        outcome = marked == MarkOutcome::NoMemory  ? Outcome::NoMemory
                  : marked == MarkOutcome::Aborted ? Outcome::Aborted
                                                   : Outcome::Completed;
    } else {
        // Here the records are fetched right before their pair is marked and are not kept in a
        // list, and the fill stays on one thread.
        CHighlightResult cRes(m_settings->GetCompareMode(), m_settings->TextLite());
        ForEachFacingPair(pTextResult, [&](int lineL, int lineR) {
            // Asked before a pair's records are fetched, so a stop takes effect between two pairs
            // and leaves no entry half made.
            if (!progress.setIncrement(static_cast<std::uint64_t>(std::max(lineL, lineR)),
                                       vd::AbortStateOf(m_pParentSession), false, nullptr)) {
                outcome = Outcome::Aborted;
                return false;
            }
            PVD_TMS_LINE_TABLE itemL = GetLineDataOnly(m_fL, lineL, 1, 0);
            PVD_TMS_LINE_TABLE itemR = GetLineDataOnly(m_fR, lineR, 1, 0);
            if (!IsChangedLine(itemL) || !IsChangedLine(itemR))
                return true;
            cRes.Clear();
            if (HighlightPair(work, itemL, itemR, lineL, lineR, true, cRes)) {
                stHLdata entry = UpdatedEntry(cRes, lineL, lineR);
                table->AddHLData(entry, noIter, wasEmpty);
            }
            if (cRes.IsNotEnoughMemory()) {
                outcome = Outcome::NoMemory;
                return false;
            }
            return true;
        });
        cRes.Clear();
    }
    work.compare.reset();

    switch (outcome) {
    case Outcome::Completed:
        // Only a complete fill may do this: after a broken one, a missing mark can also mean that
        // the pair was not reached.
        table->RemoveNotUpdated();
        if (show)
            progress.SetComplete(2);
        m_bHLInited = 1;
        break;
    case Outcome::Aborted:
        if (show) {
            table->ClearHLList();
            progress.SetAborted(5);
        }
        m_bHLInited = 1;
        break;
    case Outcome::NoMemory: {
        m_bHLInited = 0;
        // The entries made so far go, so that the result is not shown with marks on just some of
        // its lines.
        table->ClearHLList();
        const wxString message =
            _("Unfortunately, there is not enough free memory to highlight individual character differences.\n\n"
              "Would you like to view the comparison result with character highlighting disabled?  Otherwise, the "
              "compare will be aborted.");
        const int answer = vd::GetPrompt().MessageBox(message.ToStdWstring(),
                                                      wxGetTranslation("Veldane").ToStdWstring(),
                                                      wxYES_NO | wxICON_EXCLAMATION);
        bAbortOnNoMemory = answer == wxID_NO;
        break;
    }
    }
    // Done after every outcome, since entries may have been added, removed or cleared above.
    table->FillPointersArray();
    return m_bHLInited;
}

void CMainTextWrapper::UpdateMaps(int iLineUpdateHL, int iHLUpdateFile)
{
    if (!Usable())
        return;
    // Set for large-file tables too, although their maps are not rebuilt here: the return follows
    // below.
    m_iCompareMode = VD_MODE_TABLE;
    m_bForceToRefill = true;
    if (m_bLargeFile || !m_pTextWrapper)
        return;
    m_pTextWrapper->UpdateMaps();
    // The entry is made again after the maps, so that it is read from the records as the rebuild
    // leaves them. Callers pass -1 when no line needs it.
    if (iLineUpdateHL > 0 && iHLUpdateFile >= 0)
        UpdateHLTableResult(true, iHLUpdateFile, iLineUpdateHL);
}

bool CMainTextWrapper::LastRefillAroundEditSettled() const
{
    // False after a full rebuild, whatever an earlier walk around an edit had found.
    return m_bRefilledAroundEdit && m_pTextWrapper && m_pTextWrapper->LastRefillSettled();
}

void CMainTextWrapper::RunWaitingFillCheck()
{
    if (m_pTextWrapper)
        m_pTextWrapper->KeepWalkStatesOfFill();
}

bool CMainTextWrapper::FillCheckWaits() const { return m_pTextWrapper && m_pTextWrapper->FillCheckWaits(); }

void CMainTextWrapper::UpdateMapsAroundEdit(unsigned char ucFileNum, int first, int oldCount, int newCount,
                                            int lineMoves)
{
    // Cleared first, so that the early return and the full rebuild both leave it false.
    m_bRefilledAroundEdit = false;
    if (!Usable())
        return;
    // The numbers are tested before the casts, because a negative one would turn into a huge
    // unsigned count. RefillAroundEdit comes last, so it is not run when another condition already
    // rules it out.
    if (m_bRefillAroundEdits && !m_bLargeFile && m_pTextWrapper && first >= 1 && oldCount >= 0 && newCount >= 0 && lineMoves >= 0 &&
        m_pTextWrapper->RefillAroundEdit(ucFileNum, static_cast<unsigned>(first), static_cast<unsigned>(oldCount),
                                         static_cast<unsigned>(newCount), static_cast<unsigned>(lineMoves))) {
        m_iCompareMode = VD_MODE_TABLE;
        m_bForceToRefill = true;
        m_bRefilledAroundEdit = true;
        return;
    }
    // The full rebuild when the rows around the edit could not be done alone; -1 means that no
    // highlight entry is made again.
    UpdateMaps(-1, -1);
}

bool CMainTextWrapper::UpdateHLTableResult(bool, int iFile, int iLine)
{
    if (!m_settings || !m_settings->HasSessionDetails() || !m_engines)
        return false;
    m_bHLInited = 0;
    CTextResultWrapper* wrapper = CurrentWrapper();
    if (!GetInited() || !wrapper || iFile < 0 || iFile > 3)
        return false;
    CHighlightResult existing(m_settings->GetCompareMode(), m_settings->TextLite());
    unsigned int counter = 0;
    int partner = 0;
    // The partner line is taken from the entry the table already has, so a line without an entry
    // ends here.
    if (!GetResultForLines(static_cast<unsigned char>(iFile), &existing, iLine, &counter, 1, &partner) || partner < 1) {
        existing.ForgetList();
        return false;
    }
    // The result only views a chain that the table owns. It has to let go of it, or it would free
    // the table's ranges.
    existing.ForgetList();
    const bool leftSide = iFile == 0 || iFile == 2;
    stHLPairWork work;
    work.settings = m_settings;
    work.session = m_pParentSession;
    work.compare = m_engines->StartIntraLine(m_pParentSession, CompareRequest());
    if (!work.compare)
        return false;
    work.fileL = iFile <= 1 ? 0 : 2;
    work.fileR = iFile <= 1 ? 1 : 3;
    work.createMode = CreateHLMode();
    work.highlightingMode = m_settings->GetHighlightingMode();
    const int lineL = leftSide ? iLine : partner;
    const int lineR = leftSide ? partner : iLine;
    if (const stTMSIgnoreOptions* options = m_settings->GetTMSIgnoreOptions()) {
        wrapper->WrapperCheckIgnoreRulesBetween(work.fileL, options->m_vsIgnoreBetween, work.betweenL);
        wrapper->WrapperCheckIgnoreRulesBetween(work.fileR, options->m_vsIgnoreBetween, work.betweenR);
    }
    PVD_TMS_LINE_TABLE itemL = GetLineDataOnly(work.fileL, lineL, 1, 0);
    PVD_TMS_LINE_TABLE itemR = GetLineDataOnly(work.fileR, lineR, 1, 0);
    // An edit may have made the lines equal or parted them, so both records are tested again
    // before they are compared.
    if (!IsChangedLine(itemL) || !IsChangedLine(itemR))
        return false;
    CHighlightResult cRes(m_settings->GetCompareMode(), m_settings->TextLite());
    // The whole-word pass is left out here, unlike in the fill: the ranges stay as the compare
    // gave them.
    if (!HighlightPair(work, itemL, itemR, lineL, lineR, false, cRes)) {
        cRes.Clear();
        return false;
    }
    korta_util::CVDHLData& table = HLTable(static_cast<unsigned char>(iFile));
    table.FillVector();
    stHLdata entry = UpdatedEntry(cRes, lineL, lineR);
    table.AddHLData(entry, nullptr, table.m_vHLData.empty());
    table.FillPointersArray();
    return true;
}

void CMainTextWrapper::HighlightLinesAsShown(unsigned char ucFileNum, int first, int last)
{
    if (ucFileNum > 3 || first < 1 || last < first || m_bLargeFile || !m_settings ||
        !m_settings->HasSessionDetails() || !m_engines || !GetInited() || !CurrentWrapper())
        return;
    const bool leftSide = ucFileNum == 0 || ucFileNum == 2;
    // The tables of a pair are neighbours: 0 faces 1 and 2 faces 3.
    const unsigned char other = leftSide ? ucFileNum + 1 : ucFileNum - 1;
    stHLPairWork work;
    work.settings = m_settings;
    work.session = m_pParentSession;
    work.compare = m_engines->StartIntraLine(m_pParentSession, CompareRequest());
    if (!work.compare)
        return;
    work.fileL = leftSide ? ucFileNum : other;
    work.fileR = leftSide ? other : ucFileNum;
    work.createMode = CreateHLMode();
    work.highlightingMode = m_settings->GetHighlightingMode();
    if (const stTMSIgnoreOptions* options = m_settings->GetTMSIgnoreOptions()) {
        CurrentWrapper()->WrapperCheckIgnoreRulesBetween(work.fileL, options->m_vsIgnoreBetween, work.betweenL);
        CurrentWrapper()->WrapperCheckIgnoreRulesBetween(work.fileR, options->m_vsIgnoreBetween, work.betweenR);
    }
    // The entries are made first and put in at the end, in one pass over the table.
    std::vector<stHLdata> made;
    std::vector<std::uint32_t> partners;
    CHighlightResult cRes(m_settings->GetCompareMode(), m_settings->TextLite());
    // The caller's range may reach past the end of the file and is cut to its real lines.
    const int lines = std::min(last, GetRealCount(ucFileNum, false));
    for (int line = first; line <= lines; ++line) {
        PVD_TMS_LINE_TABLE item = GetLineDataOnly(ucFileNum, line, 1, 0);
        if (!IsChangedLine(item))
            continue;
        // The line's virtual row leads to the real line shown opposite. A result of 0 or less
        // means that there is no such line, and the line is passed over.
        const int partner = GetRealLineNum(other, static_cast<int>(item->dwVirtualLineNum), false, false);
        PVD_TMS_LINE_TABLE partnerItem = partner > 0 ? GetLineDataOnly(other, partner, 1, 0) : nullptr;
        if (!IsChangedLine(partnerItem))
            continue;
        // The partner's entry with a line no longer opposite it goes too.
        partners.push_back(static_cast<std::uint32_t>(partner));
        // Noted above before the pair is marked, so the partner's old entry goes even if the
        // marking below yields nothing.
        const int lineL = leftSide ? line : partner, lineR = leftSide ? partner : line;
        cRes.Clear();
        if (!HighlightPair(work, leftSide ? item : partnerItem, leftSide ? partnerItem : item, lineL, lineR, true,
                           cRes))
            continue;
        made.push_back(UpdatedEntry(cRes, lineL, lineR));
    }
    korta_util::CVDHLData& table = HLTable(ucFileNum);
    table.FillVector();
    const auto from = static_cast<std::uint32_t>(first), to = static_cast<std::uint32_t>(lines);
    table.RemoveHLEntries([&](const stHLdata& e) {
        const std::uint32_t own = leftSide ? e.nLineL : e.nLineR, opposite = leftSide ? e.nLineR : e.nLineL;
        return (own >= from && own <= to) || std::find(partners.begin(), partners.end(), opposite) != partners.end();
    });
    // Whether the table is empty is asked anew for each entry, because it no longer is after the
    // first. The table takes over the entries' lists, so they are not freed here.
    for (stHLdata& entry : made)
        table.AddHLData(entry, nullptr, table.m_vHLData.empty());
    table.FillPointersArray();
    cRes.Clear();
}
