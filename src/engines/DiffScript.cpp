// The line diff engine's core: discarding confusing lines, the middle-snake search, boundary shifting
// and the change script.
#include "engines/Diff.h"

#include <wx/intl.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <limits>
#include <new>

#include "engines/DiffProgress.h"
#include "engines/MemoryToDisk.h"
#include "foundation/compare/IgnoreFlags.h"
#include "foundation/services/SessionContext.h"
#include "model/Result.h"

namespace {

// Finds which lines differ and turns them into a linked list of changes; the changed flags of both
// files carry the state from stage to stage. ConfusingLinesDiscarding sets them for lines without
// a useful match and lists the rest as survivors. CompareData searches the survivors alone,
// splitting the range again and again, and flags those left unmatched. BoundsCorrection slides
// runs of flags along equal lines to face changes of the other side, and BuildResult reads the
// flags into AddChange records. The order matters, since each stage works on flags left by the one
// before.
constexpr int kOutOfMemory = 88;
constexpr int kStopped = -1;
// Changes are carved from blocks that double from kFirstChangeBlockSize records to kChangeBlockSize: the compare
// of a line's words makes a few changes, and a block is cleared whole when it is made.
constexpr std::size_t kFirstChangeBlockSize = 16;
constexpr std::size_t kChangeBlockSize = 1024;

// How many lines from the first of both flag arrays are unchanged on both sides, at least one and at most
// `room` (the first line of each is unchanged): most of a long file, passed over eight lines at a time.
int UnchangedRun(const char* ch0, const char* ch1, int room)
{
    int k = 1;
    for (; k + 8 <= room; k += 8) {
        std::uint64_t w0, w1;
        std::memcpy(&w0, ch0 + k, 8);
        std::memcpy(&w1, ch1 + k, 8);
        if ((w0 | w1) != 0)
            break;
    }
    while (k < room && !ch0[k] && !ch1[k])
        ++k;
    return k;
}

} // namespace

stChange* CDiff::AddChange(int line0, int line1, int deleted, int inserted, unsigned char btFakedEqualLeft,
                           unsigned char btFakedEqualRight, stChange* old)
{
    if (m_changeBlocks.empty() || m_changeBlockUsed == m_changeBlockSize) {
        m_changeBlockSize =
            m_changeBlocks.empty() ? kFirstChangeBlockSize : std::min(m_changeBlockSize * 2, kChangeBlockSize);
        // Growing the list moves only the owning pointers, so links to records in earlier blocks
        // stay valid.
        m_changeBlocks.emplace_back(new stChange[m_changeBlockSize]);
        m_changeBlockUsed = 0;
    }
    stChange* c = &m_changeBlocks.back()[m_changeBlockUsed++];
    c->line0 = line0;
    c->line1 = line1;
    c->deleted = deleted;
    c->inserted = inserted;
    c->btFakedEqualLeft = btFakedEqualLeft;
    c->btFakedEqualRight = btFakedEqualRight;
    c->link = nullptr;
    if (old)
        old->link = c;
    m_nDiffBlockCount += deleted;
    m_nMaxBlockSize = std::max({m_nMaxBlockSize, deleted, inserted});
    return c;
}

// Marks are 0 for keep, 1 for discard and 2 for a provisional discard, which survives just where a
// run that starts with a 1 has enough firm marks around it. Cancelled marks become 0, so those
// lines go back into the search.
void CDiff::PruneDiscardRuns(char* marks, int end)
{
    for (int i = 0; i < end; ++i) {
        if (marks[i] == 2) {
            marks[i] = 0; // a provisional mark outside a run
            continue;
        }
        if (marks[i] == 0)
            continue;
        int j = i;
        int provisional = 0;
        for (; j < end && marks[j] != 0; ++j)
            if (marks[j] == 2)
                ++provisional;
        while (j > i && marks[j - 1] == 2) {
            marks[--j] = 0;
            --provisional;
        }
        const int length = j - i;
        // With more than a quarter provisional, all of them are cancelled: 3 of 10 fail since 12 >
        // 10, while 2 of 10 pass with 8.
        if (provisional * 4 > length) {
            for (int k = i; k < j; ++k)
                if (marks[k] == 2)
                    marks[k] = 0;
        } else {
            // Grows roughly as the square root of length / 4, plus one: a length of 64 gives t =
            // 16, then 4 and 1, doubling twice to 4, so minimum ends at 5.
            int minimum = 1;
            for (int t = length / 4; (t >>= 2) > 0;)
                minimum <<= 1;
            ++minimum;
            // Cancel whole sub-runs of at least `minimum` provisional marks.
            for (int k = 0, consec = 0; k < length; ++k) {
                // With minimum 5 and a sub-run at 5 to 9, the fifth mark sets k to 4 and the
                // loop's increment makes it 5. consec keeps its 5, so the second pass counts from
                // 6 and takes the clearing branch.
                if (marks[i + k] != 2)
                    consec = 0;
                else if (minimum == ++consec)
                    k -= consec; // step back to the sub-run's start and clear it from there
                else if (minimum < consec)
                    marks[i + k] = 0;
            }
            // Trim provisional marks from both ends until three real discards in a row.
            for (int k = 0, consec = 0; k < length; ++k) {
                if (k >= 8 && marks[i + k] == 1)
                    break;
                if (marks[i + k] == 2) {
                    consec = 0;
                    marks[i + k] = 0;
                } else if (marks[i + k] == 0) {
                    consec = 0;
                } else if (++consec == 3) {
                    break;
                }
            }
            const int last = i + length - 1;
            for (int k = 0, consec = 0; k < length; ++k) {
                if (k >= 8 && marks[last - k] == 1)
                    break;
                if (marks[last - k] == 2) {
                    consec = 0;
                    marks[last - k] = 0;
                } else if (marks[last - k] == 0) {
                    consec = 0;
                } else if (++consec == 3) {
                    break;
                }
            }
        }
        i += length - 1;
    }
}

// Returns 0 when done, kOutOfMemory when an allocation fails and kStopped on a stop; after the
// last two the flags are not ready for the search. The flags must be zero on entry, because the
// marking loop writes just 1 and 2 and leaves other lines as they are.
int CDiff::ConfusingLinesDiscarding(stFileData* aFiledata, bool bHLLinesCompareMode)
{
    const int eqvMax = std::max(aFiledata[0].m_EqvMax, 1);
    const int end0 = aFiledata[0].m_NumBufferedLines;
    const int end1 = aFiledata[1].m_NumBufferedLines;
    // A class's count only matters up to the "many" bound below (at most 20480 for any line count), so
    // counts stop at the 16-bit ceiling.
    using Count = std::uint16_t;
    constexpr Count kCountCeiling = std::numeric_limits<Count>::max();
    vd::WorkArrayPtr<Count> counts(vd::NewWorkArray<Count>(2 * static_cast<std::size_t>(eqvMax)));
    if (!counts)
        return kOutOfMemory;
    Count* count[2] = {counts.get(), counts.get() + eqvMax};
    // Kept in a register: the flag stores below may alias any member, which would be read again each line.
    DiffLineStore* const store = m_pLineStore;
    const auto classAt = [store](const int* eqv, int s, int i) { return store ? store->Class(s, i) : eqv[i]; };
    for (int s = 0; s < 2; ++s) {
        const int* eqv = aFiledata[s].EqvStructArray;
        for (int i = 0, n = aFiledata[s].m_NumBufferedLines; i < n; ++i) {
            Count& c = count[s][classAt(eqv, s, i)];
            c = c == kCountCeiling ? c : static_cast<Count>(c + 1);
        }
    }

    const bool show = !bHLLinesCompareMode && vd::EngineProgressShown(m_pParentSession);
    DiffProgress progress(m_pParentSession, show, wxTRANSLATE("Marking unique lines"), 0, !m_bWordMode);
    // The marks are made in the changed flags, which discarded lines end up setting anyway.
    char* sideMarks[2] = {aFiledata[0].ChangedFlagArray, aFiledata[1].ChangedFlagArray};
    for (int s = 0; s < 2; ++s) {
        const int end = aFiledata[s].m_NumBufferedLines;
        const int* eqv = aFiledata[s].EqvStructArray;
        const Count* other = count[1 - s];
        // The bound doubles as the file grows fourfold: 10000 lines give t = 156, then 39, 9 and
        // 2, three doublings, so a class must occur more than 40 times on the other side to be
        // marked provisionally.
        int many = 5;
        for (int t = end / 64; (t >>= 2) > 0;)
            many *= 2;
        char* m = sideMarks[s];
        for (int i = 0; i < end; ++i) {
            if (!bHLLinesCompareMode && !progress.Step(static_cast<std::uint64_t>(i))) {
                progress.SetAborted();
                return kStopped;
            }
            const int cls = classAt(eqv, s, i);
            // Class 0 gets no mark, so such lines stay in the search.
            if (cls == 0)
                continue;
            const int nmatch = other[cls];
            if (nmatch == 0)
                m[i] = 1;
            else if (nmatch > many)
                m[i] = 2;
        }
    }
    PruneDiscardRuns(sideMarks[0], end0);
    PruneDiscardRuns(sideMarks[1], end1);
    counts.reset();

    // One allocation for the classes of the kept lines of both sides, side 0 first, and a map of which lines
    // they are per side. With a line store both go there.
    if (!m_pLineStore) {
        m_pKeptLines = vd::NewWorkArray<int>(static_cast<std::size_t>(end0) + end1 + 1);
        if (!m_pKeptLines || !m_survivors[0].Reset(end0) || !m_survivors[1].Reset(end1))
            return kOutOfMemory;
    }
    int* base = m_pKeptLines;
    const bool noDiscards = m_bNoDiscards;
    for (int s = 0; s < 2; ++s) {
        stFileData& f = aFiledata[s];
        const int end = f.m_NumBufferedLines;
        f.NonDiscardEqStArr = store ? nullptr : base;
        if (!store)
            base += end;
        int* kept = f.NonDiscardEqStArr;
        const int* eqv = f.EqvStructArray;
        char* flags = f.ChangedFlagArray; // the marks, which become the changed flags
        SurvivorMap& survivors = m_survivors[s];
        int count = 0;
        for (int i = 0; i < end; ++i) {
            // A kept line's flag goes back to 0, and CompareRange sets it again if the search
            // finds no partner. With m_bNoDiscards each line is kept, whatever its mark.
            if (noDiscards || flags[i] == 0) {
                flags[i] = 0;
                const int cls = classAt(eqv, s, i);
                if (store) {
                    store->PutSurvivorClass(s, count, cls);
                    store->PutSurvivor(s, count, i);
                } else {
                    kept[count] = cls;
                    survivors.Add(i);
                }
                ++count;
            } else {
                // A provisional 2 that survived pruning becomes a plain 1.
                flags[i] = 1;
            }
        }
        f.m_NumNonDiscardLines = count;
    }
    progress.SetComplete();
    return 0;
}

// Offers the same X and Y calls as StoredSeq, so one template serves both sources and CompareData
// picks between them once rather than at each line.
struct CDiff::MemorySeq {
    const int* x;
    const int* y;
    int X(int i) const { return x[i]; }
    int Y(int i) const { return y[i]; }
};

// Reads the survivors' classes from the line store a cached block at a time; a block that cannot be read
// gives zeros, and the store reports the failure when the compare ends.
class CDiff::StoredSeq {
public:
    explicit StoredSeq(DiffLineStore& store) : m_store(store) {}
    int X(int i) { return At(0, i); }
    int Y(int i) { return At(1, i); }

private:
    struct View {
        const unsigned char* bytes = nullptr;
        int first = 0;
        int count = 0;
    };
    int At(int side, int i)
    {
        View& v = m_views[side];
        // The unsigned cast tests both ends at once: with first 10 and count 5, index 7 gives -3,
        // which wraps to a huge value. The starting count of 0 makes the first read load a block.
        if (static_cast<unsigned>(i - v.first) >= static_cast<unsigned>(v.count)) {
            v.bytes = m_store.SurvivorClasses(side, i, v.first, v.count);
            if (!v.bytes)
                return 0;
        }
        return static_cast<int>(SlotValue(v.bytes + 4 * static_cast<std::size_t>(i - v.first)));
    }
    DiffLineStore& m_store;
    View m_views[2];
};

bool CDiff::CompareData(int xoff, int xlim, int yoff, int ylim, int minimal, DiffProgress* pProgress)
{
    if (m_pLineStore) {
        StoredSeq seq(*m_pLineStore);
        return CompareRange(seq, xoff, xlim, yoff, ylim, minimal, pProgress);
    }
    MemorySeq seq{XVector, YVector};
    return CompareRange(seq, xoff, xlim, yoff, ylim, minimal, pProgress);
}

// Flags the differences between survivors xoff to xlim and yoff to ylim, limits excluded. Equal
// ends are trimmed first: for classes 1, 2, 3 against 1, 3 that leaves the 2 alone on side 0, and
// it is flagged without a search. False means a stop, and the flags are then incomplete.
template <class Seq>
bool CDiff::CompareRange(Seq& seq, int xoff, int xlim, int yoff, int ylim, int minimal, DiffProgress* pProgress)
{
    if (pProgress && !pProgress->Step(static_cast<std::uint64_t>(xoff != xlim ? xoff : yoff)))
        return false;
    while (xoff < xlim && yoff < ylim && seq.X(xoff) == seq.Y(yoff)) {
        ++xoff;
        ++yoff;
    }
    while (xlim > xoff && ylim > yoff && seq.X(xlim - 1) == seq.Y(ylim - 1)) {
        --xlim;
        --ylim;
    }
    if (xoff == xlim) {
        char* changed = FilesData[1].ChangedFlagArray;
        while (yoff < ylim)
            changed[SurvivorAt(1, yoff++)] = 1;
        return true;
    }
    if (yoff == ylim) {
        char* changed = FilesData[0].ChangedFlagArray;
        while (xoff < xlim)
            changed[SurvivorAt(0, xoff++)] = 1;
        return true;
    }
    stPart part;
    CalculateDiagonal(seq, xoff, xlim, yoff, ylim, minimal, &part);
    if (!CompareRange(seq, xoff, part.xmid, yoff, part.ymid, part.lo_minimal, pProgress))
        return false;
    return CompareRange(seq, part.xmid, xlim, part.ymid, ylim, part.hi_minimal, pProgress);
}

// Searches from both corners at once, one more edit per round, until the two fronts meet. On
// diagonal d = x - y, fd holds the furthest x reached going forward and bd the smallest going
// back. Diagonals can be negative and the sentinels lie one beyond the range, so both arrays must
// accept indices dmin - 1 to dmax + 1.
template <class Seq>
int CDiff::CalculateDiagonal(Seq& seq, int xoff, int xlim, int yoff, int ylim, int minimal, stPart* part)
{
    int* const fd = FDiagonal;
    int* const bd = BDiagonal;
    const int dmin = xoff - ylim;
    const int dmax = xlim - yoff;
    const int fmid = xoff - yoff;
    const int bmid = xlim - ylim;
    int fmin = fmid, fmax = fmid;
    int bmin = bmid, bmax = bmid;
    // The parity of the length difference tells which pass can detect the meeting: lengths 5 and 2
    // are odd and the forward pass tests, with 5 and 3 the backward pass does.
    const bool odd = ((fmid - bmid) & 1) != 0;
    fd[fmid] = xoff;
    bd[bmid] = xlim;

    for (int c = 1;; ++c) {
        // Each round widens the front by one diagonal per end; at the edge of the box it shrinks
        // instead, which keeps the parity that the step of 2 relies on. The -1 written just
        // outside loses against a real x.
        if (fmin > dmin)
            fd[--fmin - 1] = -1;
        else
            ++fmin;
        if (fmax < dmax)
            fd[++fmax + 1] = -1;
        else
            --fmax;
        for (int d = fmax; d >= fmin; d -= 2) {
            const int tlo = fd[d - 1];
            const int thi = fd[d + 1];
            // Coming from d - 1 skips an X line, from d + 1 a Y line; the further start wins, and
            // equal lines are then followed at no cost.
            int x = tlo >= thi ? tlo + 1 : thi;
            int y = x - d;
            while (x < xlim && y < ylim && seq.X(x) == seq.Y(y)) {
                ++x;
                ++y;
            }
            fd[d] = x;
            if (odd && bmin <= d && d <= bmax && bd[d] <= x) {
                part->xmid = x;
                part->ymid = y;
                // The fronts met, so the split lies on a shortest path, and both halves are
                // searched without the cutoff.
                part->lo_minimal = part->hi_minimal = 1;
                return 2 * c - 1;
            }
        }

        if (bmin > dmin)
            bd[--bmin - 1] = INT_MAX;
        else
            ++bmin;
        if (bmax < dmax)
            bd[++bmax + 1] = INT_MAX;
        else
            --bmax;
        for (int d = bmax; d >= bmin; d -= 2) {
            const int tlo = bd[d - 1];
            const int thi = bd[d + 1];
            int x = tlo < thi ? tlo : thi - 1;
            int y = x - d;
            while (x > xoff && y > yoff && seq.X(x - 1) == seq.Y(y - 1)) {
                --x;
                --y;
            }
            bd[d] = x;
            if (!odd && fmin <= d && d <= fmax && x <= fd[d]) {
                part->xmid = x;
                part->ymid = y;
                part->lo_minimal = part->hi_minimal = 1;
                return 2 * c;
            }
        }

        // m_bTooExpens is compared as a number of rounds; a range marked minimal ignores it and
        // goes on until the fronts meet.
        if (minimal || c < m_bTooExpens)
            continue;

        // Too expensive: divide at the furthest-reaching point found so far.
        int fxybest = -1, fxbest = 0;
        for (int d = fmax; d >= fmin; d -= 2) {
            // A front can lie outside the box, so the point is pulled back along its own diagonal:
            // with d = 2, xlim = 10 and ylim = 5, x = 9 gives y = 7 and becomes (7, 5).
            int x = std::min(fd[d], xlim);
            int y = x - d;
            if (ylim < y) {
                x = ylim + d;
                y = ylim;
            }
            if (fxybest < x + y) {
                fxybest = x + y;
                fxbest = x;
            }
        }
        int bxybest = INT_MAX, bxbest = 0;
        for (int d = bmax; d >= bmin; d -= 2) {
            int x = std::max(xoff, bd[d]);
            int y = x - d;
            if (y < yoff) {
                x = yoff + d;
                y = yoff;
            }
            if (x + y < bxybest) {
                bxybest = x + y;
                bxbest = x;
            }
        }
        // The front that covered more lines wins. In a box of 100 by 100 from 0, fxybest 60 and
        // bxybest 150 compare as 50 < 60, so the forward point is taken. The covered part is then
        // searched without the cutoff, while the other part may be cut again.
        if ((xlim + ylim) - bxybest < fxybest - (xoff + yoff)) {
            part->xmid = fxbest;
            part->ymid = fxybest - fxbest;
            part->lo_minimal = 1;
            part->hi_minimal = 0;
        } else {
            part->xmid = bxbest;
            part->ymid = bxybest - bxbest;
            part->lo_minimal = 0;
            part->hi_minimal = 1;
        }
        return 2 * c - 1;
    }
}

// Moves runs of changed flags, first in file 0 and then in file 1, without altering how many lines
// are flagged. The inner scans have no bound checks, so each flag array needs a readable 0 before
// its first line and after its last. Returns 0 on a stop and 1 when done.
int CDiff::BoundsCorrection(stFileData* aFiledata, bool bHLCompareMode)
{
    const bool show = !bHLCompareMode && vd::EngineProgressShown(m_pParentSession);
    DiffProgress progress(m_pParentSession, show, wxTRANSLATE("Bounds correction"),
                          static_cast<std::uint64_t>(aFiledata[0].m_NumBufferedLines) + aFiledata[1].m_NumBufferedLines,
                          !m_bWordMode);
    std::uint64_t runs = 0;
    for (int f = 0; f < 2; ++f) {
        char* changed = aFiledata[f].ChangedFlagArray;
        const char* other = aFiledata[1 - f].ChangedFlagArray;
        const int* classes = aFiledata[f].EqvStructArray;
        auto equivs = [&](int pos) { return ClassAt(classes, f, pos); };
        const int iEnd = aFiledata[f].m_NumBufferedLines;
        int i = 0, j = 0;
        for (;;) {
            // j follows the partner of line i: flagged lines of the other side are skipped, then
            // the partner itself.
            while (i < iEnd && !changed[i]) {
                while (other[j++])
                    ;
                ++i;
            }
            if (i == iEnd)
                break;
            if (!bHLCompareMode && !progress.Step(++runs)) {
                progress.SetAborted();
                return 0;
            }
            int start = i;
            while (changed[++i])
                ;
            while (other[j])
                ++j;
            int runlength, corresponding;
            do {
                runlength = i - start;
                // Move the run up while the line before it equals its last line.
                while (start > 0 && equivs(start - 1) == equivs(i - 1)) {
                    // One line joins at the top and one leaves at the bottom. Touching an earlier
                    // run merges the two, which is why the outer loop repeats until the length
                    // holds.
                    changed[--start] = 1;
                    changed[--i] = 0;
                    while (changed[start - 1])
                        --start;
                    while (other[--j])
                        ;
                }
                corresponding = other[j - 1] ? i : iEnd;
                // Then down as far as it goes, remembering where it last faced a change of the other side.
                while (i != iEnd && equivs(start) == equivs(i)) {
                    changed[start++] = 0;
                    changed[i++] = 1;
                    while (changed[i])
                        ++i;
                    while (other[++j])
                        corresponding = i;
                }
            } while (runlength != i - start);
            // Goes back up to the last place that faced a change, so BuildResult can make one
            // replacement instead of a separate deletion and insertion. If corresponding is still
            // iEnd, nothing moves.
            while (corresponding < i) {
                changed[--start] = 1;
                changed[--i] = 0;
                while (other[--j])
                    ;
            }
        }
    }
    progress.SetComplete();
    return 1;
}

// Makes one change of the runs starting at line0 and line1, either of which may be empty. origLeft
// and origRight are the ignore codes from before IgnoredRun, which may have reset them since.
void CDiff::PlainRun(int line0, int line1, unsigned char origLeft, unsigned char origRight, int& i0, int& i1,
                     stChange*& last)
{
    const stFileData& f0 = FilesData[0];
    const stFileData& f1 = FilesData[1];
    const int len0 = f0.m_NumBufferedLines;
    const int len1 = f1.m_NumBufferedLines;
    const char* ch0 = f0.ChangedFlagArray;
    const char* ch1 = f1.ChangedFlagArray;
    const bool codes = HasIgnoreLists();

    int pos = line0;
    if (pos < len0 && ch0[pos]) {
        ++pos;
        while (pos < len0 && ch0[pos] && (!codes || IgnoreAt(0, pos) == VD_LINE_NOT_IGNORED))
            ++pos;
    }
    int off = line1;
    if (off < len1 && ch1[off]) {
        ++off;
        while (off < len1 && ch1[off] && (!codes || IgnoreAt(1, off) == VD_LINE_NOT_IGNORED))
            ++off;
    }
    int deleted = pos - line0;
    int inserted = off - line1;
    const bool left = line0 < len0 && ch0[line0] && (origLeft == 1 || origLeft == 2);
    const bool right = line1 < len1 && ch1[line1] && (origRight == 1 || origRight == 2);
    if ((left && deleted > inserted) || (right && inserted > deleted)) {
        // The flags cross sides: a marked line on side 1 sets btFakedEqualLeft, which
        // GetLineLetter turns into VD_KIND_GAP_RIGHT.
        last = AddChange(line0, line1, 0, 0, right, left, last);
        if (left && deleted > 0)
            --deleted;
        if (right && inserted > 0)
            --inserted;
    }
    last = AddChange(line0, line1, deleted, inserted, 0, 0, last);
    i0 = pos + 1;
    i1 = off + 1;
}

// A run whose walk meets lines that the ignore options mark; handled is false when none was met.
stChange* CDiff::IgnoredRun(int& i0, int& i1, stChange* last, const int len0, const int len1, bool& handled)
{
    char* ch0 = FilesData[0].ChangedFlagArray;
    char* ch1 = FilesData[1].ChangedFlagArray;
    auto code0 = [this](int x) { return IgnoreAt(0, x); };
    auto code1 = [this](int x) { return IgnoreAt(1, x); };
    const int line0 = i0;
    const int line1 = i1;
    auto changed0 = [&](int x) { return x < len0 && ch0[x] != 0; };
    auto changed1 = [&](int x) { return x < len1 && ch1[x] != 0; };
    // Lines the blank rule turned into ordinary changed lines although the facing line is ignored.
    int ordinary0 = -1, ordinary1 = -1;
    auto ignored0 = [&](int x) { return changed0(x) && code0(x) != VD_LINE_NOT_IGNORED && x != ordinary0; };
    auto ignored1 = [&](int x) { return changed1(x) && code1(x) != VD_LINE_NOT_IGNORED && x != ordinary1; };
    auto blank0 = [&](int x) { return changed0(x) && code0(x) == VD_LINE_IGNORED_BLANK && x != ordinary0; };
    auto blank1 = [&](int x) { return changed1(x) && code1(x) == VD_LINE_IGNORED_BLANK && x != ordinary1; };

    int a = line0, b = line1;
    bool stop0 = false, stop1 = false, met0 = false, met1 = false;
    for (;;) {
        // A blank line facing a changed non-blank line, at the end of its own run, is an ordinary change.
        if (blank0(a) && changed1(b) && !blank1(b) && !changed0(a + 1)) {
            // Against an ignored line the blank one counts as ordinary for this walk only and
            // keeps its code; otherwise the code itself is cleared, and later reads see that.
            if (ignored1(b))
                ordinary0 = a;
            else
                SetIgnoreAt(0, a, VD_LINE_NOT_IGNORED);
        }
        if (blank1(b) && changed0(a) && !blank0(a) && !changed1(b + 1)) {
            if (ignored0(a))
                ordinary1 = b;
            else
                SetIgnoreAt(1, b, VD_LINE_NOT_IGNORED);
        }
        met0 = ignored0(a);
        met1 = ignored1(b);
        if (met0 || met1)
            break;
        // A side that ran out waits on its first unchanged line while the other goes on.
        stop0 = stop0 || !changed0(a);
        stop1 = stop1 || !changed1(b);
        if (stop0 && stop1)
            break;
        if (!stop0)
            ++a;
        if (!stop1)
            ++b;
    }
    if (!met0 && !met1) {
        handled = false;
        return last;
    }
    handled = true;
    int tot0 = a - line0 + 1;
    int tot1 = b - line1 + 1;
    if (met0 && !met1)
        tot1 = tot0;
    else if (met1 && !met0)
        tot0 = tot1;
    const int n = std::min(tot0, tot1) - 1;
    int part0 = 0, part1 = 0;
    if (n > 0 && changed0(line0))
        while (part0 < n && changed0(line0 + part0))
            ++part0;
    if (n > 0 && changed1(line1))
        while (part1 < n && changed1(line1 + part1))
            ++part1;
    int pos = line0 + part0;
    int off = line1 + part1;
    const unsigned char ig0 = ignored0(a) ? 1 : 0;
    const unsigned char ig1 = ignored1(b) ? 1 : 0;
    if (pos > line0 || off > line1)
        last = AddChange(line0, line1, pos - line0, off - line1, ig1, ig0, last);
    // In that example the empty change lies at 13 and 21. Two ignored lines face each other and
    // need no gap.
    if (!(ig0 && ig1))
        last = AddChange(pos + ig0, off + ig1, 0, 0, ig1, ig0, last);
    // The side without an ignored line has used up nothing here, so the + 1 below is cancelled for
    // it: the example resumes at 13 and 21.
    if (ig1 && !ig0)
        --pos;
    if (ig0 && !ig1)
        --off;
    i0 = pos + 1;
    i1 = off + 1;
    return last;
}

stChange* CDiff::BuildResult(stFileData* aFiledata, bool bHLLinesCompareMode)
{
    // Tells a stop from a compare without changes, as both return null.
    m_bStoppedInBuild = false;
    const int len0 = aFiledata[0].m_NumBufferedLines;
    const int len1 = aFiledata[1].m_NumBufferedLines;
    const char* ch0 = aFiledata[0].ChangedFlagArray;
    const char* ch1 = aFiledata[1].ChangedFlagArray;
    const bool show = !bHLLinesCompareMode && vd::EngineProgressShown(m_pParentSession);
    DiffProgress progress(m_pParentSession, show, wxTRANSLATE("Creating result, please wait..."),
                          static_cast<std::uint64_t>(std::max(len0, len1)), !m_bWordMode);
    const bool ignoredLines = !bHLLinesCompareMode && m_bHasIgnoreCodes && HasIgnoreLists();

    stChange* last = nullptr;
    int i0 = 0, i1 = 0;
    while (i0 <= len0 || i1 <= len1) {
        if (!bHLLinesCompareMode && !progress.Step(static_cast<std::uint64_t>(std::max(i0, i1)))) {
            progress.SetAborted();
            if (m_pResultRow) m_pResultRow->Clear(true, false);
            if (m_pResultCol) m_pResultCol->Clear(true, false);
            m_bStoppedInBuild = true;
            return nullptr;
        }
        const bool c0 = i0 < len0 && ch0[i0];
        const bool c1 = i1 < len1 && ch1[i1];
        if (!c0 && !c1) {
            const int same = UnchangedRun(ch0 + i0, ch1 + i1, std::min(len0 - i0, len1 - i1));
            i0 += same;
            i1 += same;
            continue;
        }
        // A change may start past one side's end (lines added or removed there).
        const int line0 = std::clamp(i0, 0, len0);
        const int line1 = std::clamp(i1, 0, len1);
        i0 = line0;
        i1 = line1;
        unsigned char orig0 = 0, orig1 = 0;
        bool handled = false;
        if (ignoredLines && (line0 < len0 || line1 < len1)) {
            // Read before IgnoredRun, which can clear the codes that PlainRun still needs.
            orig0 = line0 < len0 ? IgnoreAt(0, line0) : 0;
            orig1 = line1 < len1 ? IgnoreAt(1, line1) : 0;
            last = IgnoredRun(i0, i1, last, len0, len1, handled);
        }
        if (!handled)
            PlainRun(line0, line1, orig0, orig1, i0, i1, last);
    }
    progress.SetComplete();
    // The first record made heads the list, since AddChange links each later one to its
    // predecessor.
    return m_changeBlocks.empty() ? nullptr : m_changeBlocks.front().get();
}
