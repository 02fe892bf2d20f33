// The light refill: the rows of every table rebuilt from the line tables as they stand after an edit,
// without comparing again; after an edit it described, only around that edit.
#include "model/Text3ModeResultWrapper.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <unordered_set>

#include "foundation/compare/CompareMode.h"
#include "foundation/services/SessionContext.h"
#include "model/LineHelpers.h"
#include "model/Result.h"
#include "model/RowKinds.h"
#include "model/RowStepping.h"
#include "model/TextSessionContext.h"

namespace {

// Walk states are kept at most this many steps apart: an edit redoes about twice as many rows, and a
// million-row table keeps a few thousand states.
constexpr unsigned int kStateSpacing = 256;

// Passes of the walk over the same rows before they are taken as they stand: one to build them, usually one
// more to find them unchanged. A change can take a pass for each block it moves on through: edits anywhere in
// lines have been seen to need up to 12.
constexpr int kSettlePasses = 16;
// The same for the rows around an edit, which can keep telling of a change where a pass changed nothing.
constexpr int kLocalPasses = 4;

// What a walk writes into a line record and the next walk reads back.
std::uint64_t RecordMark(const LineTableItem& item)
{
    return (static_cast<std::uint64_t>(item.dwVirtualLineNum) << 24) ^ (static_cast<std::uint64_t>(static_cast<unsigned char>(item.cSymb)) << 16) ^
           (static_cast<std::uint64_t>(item.btDiffNew) << 8) ^ item.btLineDataNew;
}

} // namespace

// The fields of a line record a walk marks, kept to be put back: a million-line table saves a million of them.
struct stMarkedRecord {
    LineTableItem* item;
    std::uint32_t row;
    unsigned char diff, kind, data, git;

    static stMarkedRecord Of(LineTableItem* item)
    {
        return {item, item->dwVirtualLineNum, item->btDiffNew, static_cast<unsigned char>(item->cSymb),
                item->btLineDataNew, item->ucGitFlags};
    }
    std::uint64_t Mark() const
    {
        LineTableItem was;
        was.dwVirtualLineNum = row;
        was.btDiffNew = diff;
        was.cSymb = static_cast<char>(kind);
        was.btLineDataNew = data;
        return RecordMark(was);
    }
    void PutBack() const
    {
        item->dwVirtualLineNum = row;
        item->btDiffNew = diff;
        item->cSymb = static_cast<char>(kind);
        item->btLineDataNew = data;
        item->ucGitFlags = git;
    }
};

namespace {

void StepOn(stLiteCursor& c)
{
    ++c.real;
    // A side that skipped a line reads one line ahead of the line its row shows: the skipped line has had its
    // row now, and the side is back in step without moving on.
    if (c.skipped) {
        --c.skipped;
        c.returned = false;
        return;
    }
    c.previous = c.current;
    c.current = c.current->pNext;
    c.returned = false;
    // Once past the line it waited on the side cannot step back to it: forgetting it lets a walk around an
    // edit reach a state of the walk before it, and keep the rows from there, sooner. It saves work only: the
    // rows come out the same without it.
    if (c.previous != c.waitedOn)
        c.waitedOn = nullptr;
}

// Keeps the previous line for the next row; its line number goes back with it. There is nothing to go back
// to before the first line, nor twice in a row, nor twice to one line: pulled back to a line after each step
// past it, a side showed that line on every row to the end of the map and the lines after it were lost.
void StepBack(stLiteCursor& c)
{
    if (c.previous == c.head || c.previous == c.current || c.previous == c.waitedOn)
        return;
    c.waitedOn = c.previous;
    c.current = c.previous;
    --c.real;
    c.returned = true;
}

// Side a's line belongs to an earlier block than side b's: b steps back to wait, or a skips ahead. True
// when a skipped a line it had not shown.
bool CatchUp(stLiteCursor& a, stLiteCursor& b)
{
    const auto rA = a.current->dwResultNumber;
    const auto rB = b.current->dwResultNumber;
    if (!a.current->pNext) {
        StepBack(b);
        return false;
    }
    const auto rN = a.current->pNext->dwResultNumber;
    if (vd::BlockOrder(rN) > vd::BlockOrder(rB))
        return false;
    // A side that waits on a line it has shown moves past it below rather than make the other side wait as
    // well: with both waiting, the other side's next line took the row before the lines this side had left.
    if (vd::BlockOrder(rN) < vd::BlockOrder(rB) && !a.returned && b.previous->dwResultNumber != 0 &&
        !(a.current->cSymb == VD_KIND_NONE && rA == rN)) {
        StepBack(b);
        return false;
    }
    if (rA == rN || a.returned) {
        // A side that stepped back to a line it had shown moves past it again, and counts it again: its
        // count stays the number of its current line. A side that skips a line it has not shown keeps its
        // count, so that the rows still show that line.
        const bool shown = a.returned;
        if (shown)
            ++a.real;
        else
            ++a.skipped;
        a.returned = false;
        a.previous = a.current;
        a.current = a.current->pNext;
        return !shown;
    }
    return false;
}

// Brings the two sides of a pair back into step when their lines' block numbers show that one side ran
// ahead of the other (an edit moved lines in or out of a block).
bool Resynchronise(stLiteCursor& left, stLiteCursor& right)
{
    if (!left.current || !right.current || !left.previous || !right.previous)
        return false;
    const auto rL = left.current->dwResultNumber;
    const auto rR = right.current->dwResultNumber;
    if (rL != 0 && rL < rR)
        return CatchUp(left, right);
    if (rR != 0 && rR < rL)
        return CatchUp(right, left);
    // A side waiting on a line it has shown has waited enough once the other side is past the last block: it
    // moves on, where it used to keep waiting and let the other side's last lines take the rows before its own.
    if (rR == 0 && left.returned && left.current->pNext)
        return CatchUp(left, right);
    if (rL == 0 && right.returned && right.current->pNext)
        return CatchUp(right, left);
    return false;
}

// Whether a row a walk built is the row a table holds: a placeholder the table holds carries the marks of where
// its block starts and ends, which the walk leaves to be put on after it.
bool SameRow(const stNewVirtToRealMap& built, const stNewVirtToRealMap& held)
{
    if (built.btVirtualLineType != held.btVirtualLineType)
        return false;
    if (built.nRealLineNum >= 0 || held.nRealLineNum >= 0)
        return built.nRealLineNum == held.nRealLineNum;
    unsigned char builtType = 0, heldType = 0, marks = 0, flags = 0;
    korta_util::GetDiffFromNegative(built.nRealLineNum, builtType, marks, flags);
    korta_util::GetDiffFromNegative(held.nRealLineNum, heldType, marks, flags);
    return builtType == heldType;
}

bool SameCursor(const stLiteCursor& a, const stLiteCursor& b)
{
    return a.current == b.current && a.previous == b.previous && a.real == b.real && a.skipped == b.skipped &&
           a.returned == b.returned && a.waitedOn == b.waitedOn;
}

} // namespace

struct CText3ModeResultWrapper::LiteWalkSetup {
    bool takes[4] = {};
    bool first = false, second = false, third = false;
    bool walkLeft = false, walkRight = false;
    bool RL = false, threeWay = false;
    stLiteRowRules rules;
    unsigned int capacity = 0;
    bool anyLines = false;
    // A walk that checks the rows a compare left: the fields a walk marks of each line record, as they were
    // before the walk first marked it.
    std::vector<stMarkedRecord>* before = nullptr;
};

unsigned int CText3ModeResultWrapper::LiteCapacity(const LiteWalkSetup& w) const
{
    return (w.first ? m_aRealLineCount[0] : 0) + (w.second ? std::max(m_aRealLineCount[1], m_aRealLineCount[2]) : 0) +
           (w.third ? m_aRealLineCount[3] : 0);
}

CText3ModeResultWrapper::LiteWalkSetup CText3ModeResultWrapper::LiteSetup() const
{
    const vd::CompareSettings* s = m_settings;
    LiteWalkSetup w;
    w.first = s->IsFileNameSet(1) != 0;
    w.second = s->IsFileNameSet(2) != 0;
    w.third = s->IsFileNameSet(3) != 0;
    const bool takes[4] = {w.first, w.second, w.second && m_b3Mode && (w.third || !w.first), w.third};
    w.walkLeft = takes[0] || takes[1];
    w.walkRight = m_b3Mode && (w.second || w.third) && (takes[2] || takes[3]);
    w.rules = LiteRowRules();
    w.RL = w.rules.relationLines;
    w.threeWay = s->GetCompareMode() == VD_MODE_TEXT_3WAY;
    for (unsigned char t = 0; t < 4; ++t) {
        // A table with lines but no first record has nothing to show; an empty one takes part, as in a compare.
        w.takes[t] = takes[t] && !(!(m_aLineTable[t] && m_aLineTable[t]->pNext) && m_aRealLineCount[t] != 0);
        w.anyLines = w.anyLines || m_aRealLineCount[t] != 0;
    }
    w.capacity = LiteCapacity(w);
    return w;
}

bool CText3ModeResultWrapper::LiteStep(const LiteWalkSetup& w, stLiteWalkState& state, const LiteRowSink& row,
                                       std::vector<stLiteRowOrder>* orders)
{
    stLiteCursor* cursor = state.cursor;
    auto typed = [&](unsigned char p) {
        stLiteCursor& l = cursor[2 * p];
        stLiteCursor& r = cursor[2 * p + 1];
        auto typeRow = [&] {
            const stVirtualRowPair row =
                GetVirtualLineTypeLite(w.rules, p == 1, l.current, r.current, static_cast<int>(l.real),
                                       static_cast<int>(r.real), l.returned, r.returned, &state.blocks[p]);
            // Read before this step gives the lines their new rows.
            if (orders && row.byRowOrder)
                orders->push_back({state.step, p,
                                   static_cast<long long>(l.current->dwVirtualLineNum) -
                                       static_cast<long long>(r.current->dwVirtualLineNum)});
            return row;
        };
        // Under relation lines a two-way side that stepped back waits on a line it has shown only until the
        // other side reaches the block of its next line: each side's rows count only its own lines, so the rows
        // cannot end the wait, and a side that waited on was cut off by the bound on steps, its last lines lost.
        if (w.RL && !w.threeWay)
            for (auto [c, other] : {std::pair{&l, &r}, std::pair{&r, &l}})
                if (c->returned && c->current && c->current->pNext && other->current &&
                    vd::BlockOrder(c->current->pNext->dwResultNumber) <= vd::BlockOrder(other->current->dwResultNumber))
                    StepOn(*c);
        const stVirtualRowPair row = typeRow();
        // A side that stepped back waits on a line it has shown. Where it would show that line again, it has
        // waited enough: it moves past the line, and the row is the one of its next line; a three-way table under
        // relation lines showed the line twice. (Two-way relation-line rows laid out so have been seen to differ
        // from a rebuild of every row around later edits; there the line is passed over below, without a row.)
        bool again = false;
        for (stLiteCursor* c : {&l, &r}) {
            const unsigned char shown = c == &l ? row.typeL : row.typeR;
            if ((!w.RL || w.threeWay) && c->returned && c->current && shown <= VD_ROW_DIFF) {
                ++c->real;
                c->previous = c->current;
                c->current = c->current->pNext;
                c->returned = false;
                again = true;
            }
        }
        return again ? typeRow() : row;
    };
    stVirtualRowPair left, right;
    if (w.walkLeft && w.first && w.second)
        left = typed(0);
    if (w.walkRight && w.second && w.third)
        right = typed(1);
    unsigned char type[4] = {left.typeL, left.typeR, right.typeL, right.typeR};
    char kind[4] = {left.kindL, left.kindR, right.kindL, right.kindR};
    const bool faked[4] = {left.alignedFakedL, left.alignedFakedR, right.alignedFakedL, right.alignedFakedR};
    // Under relation lines the fill of a compare keeps a side's line beside the other side's added or deleted
    // lines without a row; a three-way rebuild gave it a placeholder there (two-way ones show none), and so laid
    // out other rows than the compare. The side keeps its line as in the fill.
    bool stay[4] = {};
    if (w.RL && w.threeWay)
        for (unsigned char t = 0; t < 4; ++t)
            if (vd::IsLeftTable(t) ? type[t] == VD_ROW_PLACEHOLDER_LEFT && kind[t] == VD_KIND_ADDED_OPPOSITE
                                   : type[t] == VD_ROW_PLACEHOLDER_RIGHT && kind[t] == VD_KIND_DELETED_OPPOSITE) {
                stay[t] = true;
                type[t] = VD_ROW_MATCH;
                kind[t] = VD_KIND_NONE;
            }
    if (w.first && w.second && w.third)
        vd::ReconcileMiddleRows(type, kind, stay);

    for (unsigned char t = 0; t < 4; ++t) {
        if (!w.takes[t] || stay[t])
            continue;
        stLiteCursor& c = cursor[t];
        const unsigned int count = m_aRealLineCount[t];
        // Past its last line a table only keeps step with the others, as in the fill of a compare: under
        // relation lines a table has no such rows, and elsewhere they are neither matches nor differences.
        const bool pastEnd = c.real > count;
        if (pastEnd && w.RL)
            continue;
        // Under relation lines a two-way table shows each of its lines once: a side that stepped back to wait
        // on a line it has shown, matching or not, moves past it again without showing or counting it twice.
        if (w.RL && !w.threeWay && c.returned && c.current && type[t] <= VD_ROW_DIFF) {
            if (vd::MovesOn(t, type[t], kind[t]))
                StepOn(c);
            continue;
        }
        // A side that skipped a line to get back into step shows that line on this row while it reads the next
        // one: a two-way related-lines table gives the row the skipped line's own type, not the next line's.
        LineTableItem* shownLine = c.current;
        if (w.RL && !w.threeWay && c.skipped && c.previous && c.previous != c.head) {
            shownLine = c.previous;
            type[t] = shownLine->GetDiff();
            kind[t] = shownLine->cSymb;
        }
        const bool gapKind = kind[t] == VD_KIND_GAP_LEFT || kind[t] == VD_KIND_GAP_RIGHT;
        // Relational lines show no gaps and no placeholders but those of moved lines or of a three-way compare.
        const bool shown = !w.RL || ((type[t] <= VD_ROW_DIFF || faked[t] || w.threeWay) && !gapKind);
        if (shown) {
            stNewVirtToRealMap e;
            e.btVirtualLineType = type[t];
            if (shownLine && c.real != 0 && type[t] <= VD_ROW_DIFF && c.real <= count) {
                LineTableItem* item = shownLine;
                auto mark = [&](LineTableItem& it) {
                    it.cSymb = kind[t];
                    it.SetDiff(type[t]);
                    it.btLineDataNew &= static_cast<unsigned char>(~kLineChangedByEdit);
                    it.ucGitFlags = 0;
                    it.dwVirtualLineNum = state.rows[t];
                    it.SetConflict(false);
                    it.SetStickCursor(false);
                };
                if (w.before && !(item->btDiffNew & kDiffSavedByCheck)) {
                    w.before->push_back(stMarkedRecord::Of(item));
                    item->btDiffNew |= kDiffSavedByCheck;
                }
                mark(*item);
                e.nRealLineNum = static_cast<int>(c.real);
            } else {
                // Placeholders and gaps, past a table's last line as well: the two tables of a pair keep row
                // for row, as the fill of a compare keeps them (an empty table's rows are all placeholders).
                e.nRealLineNum = type[t] == VD_ROW_MATCH ? 0 : korta_util::GetNegativeFromDiff(type[t], 0, 0);
            }
            // Rows beyond the map's room are dropped, as the fill of a compare drops them.
            if (state.rows[t] < w.capacity) {
                row(t, e);
                ++state.rows[t];
            }
        }
        if (const int slot = CounterSlot(type[t], kind[t], w.RL); slot >= 0 && (!pastEnd || type[t] != VD_ROW_MATCH))
            ++state.counts[t][slot];
        if (c.current && vd::MovesOn(t, type[t], kind[t]))
            StepOn(c);
    }
    if (w.takes[0] && w.takes[1] && Resynchronise(cursor[0], cursor[1]))
        ++state.resyncs;
    if (w.takes[2] && w.takes[3] && Resynchronise(cursor[2], cursor[3]))
        ++state.resyncs;

    ++state.step;
    bool linesLeft = false;
    for (unsigned char t = 0; t < 4; ++t)
        linesLeft = linesLeft || (w.takes[t] && cursor[t].real <= m_aRealLineCount[t]);
    return state.step <= w.capacity && linesLeft;
}

stLiteWalkState CText3ModeResultWrapper::LiteStart() const
{
    stLiteWalkState state;
    for (unsigned char t = 0; t < 4; ++t) {
        state.cursor[t].head = state.cursor[t].previous = m_aLineTable[t];
        state.cursor[t].current = m_aLineTable[t] ? m_aLineTable[t]->pNext : nullptr;
    }
    return state;
}

bool CText3ModeResultWrapper::RunLiteWalk(const LiteWalkSetup& w, stLiteWalkState& state,
                                          std::vector<stLiteWalkState>& states, const LiteRowSink& row,
                                          const LiteStop& stop, std::vector<stLiteRowOrder>* orders,
                                          std::vector<std::pair<LineTableItem*, LineTableItem>>* touched)
{
    // Whether every table stood on a matching line after the step.
    bool settled = true;
    std::unordered_set<const LineTableItem*> seen;
    auto watch = [&](unsigned char t, const stNewVirtToRealMap& e) {
        settled = settled && e.btVirtualLineType == VD_ROW_MATCH && e.nRealLineNum > 0;
        row(t, e);
    };
    for (bool more = true; more;) {
        unsigned int rowsBefore[4];
        std::copy(std::begin(state.rows), std::end(state.rows), rowsBefore);
        settled = true;
        // Each record once, as it was before the walk: a side that waits beside a longer stretch of the other
        // side's rows stands on a record it may have changed already, and a copy of that would tell of a change
        // at every walk.
        if (touched)
            for (unsigned char t = 0; t < 4; ++t)
                if (LineTableItem* item = w.takes[t] ? state.cursor[t].current : nullptr; item && seen.insert(item).second)
                    touched->emplace_back(item, *item);
        more = LiteStep(w, state, watch, orders);
        for (unsigned char t = 0; t < 4; ++t)
            settled = settled && (!w.takes[t] || (state.rows[t] > rowsBefore[t] && !state.cursor[t].returned &&
                                                  state.cursor[t].skipped == 0));
        if (settled && state.step >= states.back().step + kStateSpacing)
            states.push_back(state);
        if (stop && stop(state, settled))
            return true;
    }
    return false;
}

int CText3ModeResultWrapper::FillLineTableNewLite()
{
    if (!IsValidParent(true, false))
        return 0;
    if (RefillFromBlocks())
        return 1;
    // A row's kind depends on the rows its lines had before (see GetVirtualLineTypeLite), so the rows of one
    // pass after an edit can differ from those of the next pass, and a later edit anywhere would move rows
    // nobody touched. The rows are rebuilt until they stand still, rows that keep no walk states (see
    // LiteFillPass) as well: a three-way pass after a side skipped a line read the old rows' order beside the
    // skip, and its rows showed a matching line of one file beside a differing line of the middle one, which the
    // next rebuild, after any edit, turned into a placeholder and moved every row after it. A pass that leaves
    // the rows and records as it found them has nothing to settle: a rebuild with nothing edited takes one pass.
    // A manual alignment's gaps keep moving from one pass to the next (see LiteFillPass): one pass is run.
    const bool settles = !ManuallyAligned();
    std::uint64_t last = settles ? LiteRowsDigest() : 0;
    for (int pass = 0; pass < kSettlePasses; ++pass) {
        LiteFillPass();
        if (!settles)
            break;
        const std::uint64_t now = LiteRowsDigest();
        if (now == last)
            break;
        last = now;
    }
    return 1;
}

bool CText3ModeResultWrapper::RelatedThreeWayIgnoringBlankLines() const
{
    if (!m_b3Mode || !IsValidParent(true, false) || m_settings->GetCompareMode() != VD_MODE_TEXT_3WAY ||
        !m_settings->RelationLinesMode())
        return false;
    const stTMSIgnoreOptions* options = m_settings->GetTMSIgnoreOptions();
    return options && options->m_bIgnoreBlankLines;
}

std::uint64_t CText3ModeResultWrapper::DescribedLinesDigest(const CResult* r12, const CResult* r23) const
{
    constexpr unsigned char kEditMarks = kLineInsertedByEdit | kLineChangedByEdit | kLineEdited;
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](std::uint64_t v) { h = (h ^ v) * 1099511628211ull; };
    for (unsigned char t = 0; t < 4; ++t) {
        mix(m_aRealLineCount[t]);
        std::uint64_t line = 0;
        for (const LineTableItem* item = m_aLineTable[t] ? m_aLineTable[t]->pNext : nullptr; item; item = item->pNext) {
            ++line;
            if (const unsigned char marks = item->btLineDataNew & kEditMarks)
                mix((line << 8) | marks);
        }
        mix(line);
    }
    // The lines alone can come back as they were while the blocks do not: an edit undone shrinks the block that
    // held its lines, and the edit made again puts them outside any block.
    for (const CResult* result : {r12, r23}) {
        std::uint64_t blocks = 0;
        for (const ChangeInfoInterface* p = result ? result->GetList() : nullptr; p; p = p->Next(), ++blocks) {
            mix(static_cast<unsigned char>(p->Chr()));
            for (const wxInt64 bound : {p->From0(), p->To0(), p->From1(), p->To1()})
                mix(static_cast<std::uint64_t>(bound));
        }
        mix(blocks);
    }
    return h;
}

bool CText3ModeResultWrapper::RefillFromBlocks()
{
    // Under relation lines a three-way table drops the gap rows that ignored blank lines get in a compare, so
    // the rows its lines had tell too little of which side's line came first: LiteFillPass, which reads that
    // order from them, laid out about one small triple in five otherwise than the compare. The blocks tell it,
    // as long as they still describe every line: while every table's lines, the marks of edits on them and every
    // block's lines stand as the compare left them. A line an edit put in or changed carries that edit's mark
    // from the edit on (a compare clears the marks of lines it places, and the digest is taken after it); a save
    // clears those marks, so from a save to the next compare LiteFillPass lays out the rows.
    if (!RelatedThreeWayIgnoringBlankLines() || !m_comparedLines)
        return false;
    const auto* text = dynamic_cast<const vd::TextSessionContext*>(m_pParentSession);
    CResult* results[2] = {text ? text->GetPairResult(false) : nullptr, text ? text->GetPairResult(true) : nullptr};
    if (!results[0] || !results[1])
        return false;
    for (unsigned char t = 0; t < 4; ++t)
        UpdateRealLineCount(t);
    if (DescribedLinesDigest(results[0], results[1]) != *m_comparedLines)
        return false;
    // The walk reads the blocks from the first; where the views stand in them stays as it was.
    const ChangeInfoInterface* current[2] = {results[0]->GetCurrent(), results[1]->GetCurrent()};
    int empty = 1;
    const bool laidOut = FillRowsFromBlocks(results[0], results[1], empty, true) == 0;
    for (int pair = 0; pair < 2; ++pair) {
        if (current[pair])
            results[pair]->RestoreCurrent(current[pair]);
        else
            while (results[pair]->GetNextResult()) {
            }
    }
    // Rows half laid out (no room for a table) are laid out whole again by the rows' own walk.
    if (!laidOut)
        return false;
    m_liteLineMoves = 0;
    return true;
}

bool CText3ModeResultWrapper::ManuallyAligned() const
{
    int AL12, AR12, AL23, AR23;
    AlignedLines(0, 1, AL12, AR12);
    AlignedLines(2, 3, AL23, AR23);
    return (AL12 >= 0 && AR12 >= 0) || (AL23 >= 0 && AR23 >= 0);
}

std::uint64_t CText3ModeResultWrapper::LiteRowsDigest() const
{
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](std::uint64_t v) { h = (h ^ v) * 1099511628211ull; };
    for (unsigned char t = 0; t < 4; ++t) {
        mix(m_aVirtualLineCount[t]);
        for (unsigned int v = 1; m_aVirtToRealMap[t] && v <= m_aVirtualLineCount[t]; ++v) {
            mix(static_cast<std::uint32_t>(m_aVirtToRealMap[t][v].nRealLineNum));
            mix(m_aVirtToRealMap[t][v].btVirtualLineType);
        }
        for (const LineTableItem* item = m_aLineTable[t] ? m_aLineTable[t]->pNext : nullptr; item; item = item->pNext)
            mix(RecordMark(*item));
    }
    return h;
}

void CText3ModeResultWrapper::LiteFillPass()
{
    for (unsigned char t = 0; t < 4; ++t)
        UpdateRealLineCount(t);
    const LiteWalkSetup w = LiteSetup();

    ResetMaps(-1, 0, 0);
    ResetVirtualCounters(-1);
    for (unsigned char t = 0; t < 4; ++t) {
        if (!w.takes[t])
            continue;
        CreateVirtToRealTable(t, nullptr, static_cast<int>(w.capacity) + 1);
        m_aVirtualLineCount[t] = w.capacity;
    }

    stLiteWalkState state = LiteStart();
    std::vector<stLiteWalkState> states{state};
    std::vector<stLiteRowOrder> orders;
    if (w.anyLines)
        RunLiteWalk(w, state, states,
                    [&](unsigned char t, const stNewVirtToRealMap& e) {
                        if (m_aVirtToRealMap[t])
                            m_aVirtToRealMap[t][state.rows[t] + 1] = e;
                    },
                    nullptr, &orders);

    for (unsigned char t = 0; t < 4; ++t) {
        if (w.takes[t])
            CreateMapsNew(t, static_cast<int>(state.rows[t]), static_cast<int>(w.capacity), nullptr,
                          static_cast<int>(w.capacity), -1);
        else
            m_aVirtualLineCount[t] = 0;
        m_aMatchLineCount[t] = state.counts[t][0];
        m_aDiffLineCount[t] = state.counts[t][1];
        m_aDiffFakedLineCount[t] = state.counts[t][2];
        m_aEqualFakedLineCount[t] = state.counts[t][3];
    }
    // The last step may have stopped at the map's room; nothing after it is known. Rows beside the missing
    // lines a block lists depend on line numbers, which follow their lines through edits (BlockLineMoves.h),
    // so they are rebuilt around edits like any others. A manual alignment's gaps keep changing from one
    // rebuild to the next, far from any edit: such sessions rebuild every row. A side that skipped a line is
    // back in step at its next row, but three-way rows laid out after such a skip have been seen to differ
    // from a rebuild of every row around later edits: those sessions rebuild every row.
    if (state.step <= w.capacity && !ManuallyAligned() && (state.resyncs == 0 || !w.threeWay)) {
        m_liteStates = std::move(states);
        m_liteOrders = std::move(orders);
    } else {
        ForgetLiteStates();
    }
    m_liteLineMoves = 0;
}

bool CText3ModeResultWrapper::FillCanKeepWalkStates(const CResult* r12, const CResult* r23) const
{
    if (!IsValidParent(true, false) || (m_pParentSession && m_pParentSession->IsSingleFileGitMode()) ||
        ManuallyAligned())
        return false;
    // The Git borders and conflict marks a fill puts on rows are the compare's alone: a rebuild has none.
    for (const CResult* r : {r12, r23})
        for (const ChangeInfoInterface* b = r ? r->GetList() : nullptr; b; b = b->Next())
            if (const stGitChange* git = b->GitChange(); git && git->bInited_)
                return false;
    return true;
}

void CText3ModeResultWrapper::KeepWalkStatesOfFill()
{
    if (!m_fillCheckWaits)
        return;
    ForgetLiteStates();
    if (!IsValidParent(true, false))
        return;
    LiteWalkSetup w = LiteSetup();
    unsigned int differences = 0;
    if (!w.anyLines)
        return;
    std::size_t lines = 0;
    for (unsigned char t = 0; t < 4; ++t) {
        if (w.takes[t] && (!m_aVirtToRealMap[t] ||
                           m_aLineTableAux[t].size() != static_cast<std::size_t>(m_aRealLineCount[t]) + 1))
            return;
        lines += w.takes[t] ? m_aRealLineCount[t] : 0;
    }
    // Each record is saved once, so the room for every line is enough and the list never grows past it.
    std::vector<stMarkedRecord> before;
    before.reserve(lines);
    w.before = &before;

    stLiteWalkState state = LiteStart();
    std::vector<stLiteWalkState> states{state};
    std::vector<stLiteRowOrder> orders;
    RunLiteWalk(w, state, states,
                [&](unsigned char t, const stNewVirtToRealMap& e) {
                    const unsigned int v = state.rows[t] + 1;
                    if (v > m_aVirtualLineCount[t] || !SameRow(e, m_aVirtToRealMap[t][v]))
                        ++differences;
                },
                [&](const stLiteWalkState&, bool) { return differences != 0; }, &orders);

    // The walk marked the records as a rebuild does, a record a side read ahead of its row more than once:
    // only the marks the walk left at its end tell whether a rebuild keeps them. It left 0-based row numbers
    // and took the block-edge marks off; linked to the compare's rows, the records are compared and then put
    // back as the compare left them.
    for (unsigned char t = 0; t < 4; ++t)
        if (w.takes[t] && m_aVirtualLineCount[t] > 0) {
            LinkRows(t, 1, m_aVirtualLineCount[t]);
            MarkBlockEdges(t, 1, m_aVirtualLineCount[t]);
        }
    for (const stMarkedRecord& was : before) {
        was.item->btDiffNew &= static_cast<unsigned char>(~kDiffSavedByCheck);
        if (RecordMark(*was.item) != was.Mark())
            ++differences;
        was.PutBack();
    }
    const unsigned int* counts[4] = {m_aMatchLineCount, m_aDiffLineCount, m_aDiffFakedLineCount, m_aEqualFakedLineCount};
    bool same = differences == 0 && state.step <= w.capacity && (state.resyncs == 0 || !w.threeWay);
    for (unsigned char t = 0; t < 4 && same; ++t) {
        if (!w.takes[t])
            continue;
        same = state.rows[t] == m_aVirtualLineCount[t];
        for (int k = 0; k < 4; ++k)
            same = same && state.counts[t][k] == counts[k][t];
    }
    if (!same)
        return;
    m_liteStates = std::move(states);
    m_liteOrders = std::move(orders);
}

bool CText3ModeResultWrapper::RefillAroundEdit(unsigned char t, unsigned int first, unsigned int oldCount,
                                               unsigned int newCount, unsigned int lineMoves)
{
    bool changed = false;
    m_liteSettled = false;
    // Those rows are laid out whole, by the blocks once the tables are back to what they describe.
    if (RelatedThreeWayIgnoringBlankLines()) {
        ForgetLiteStates();
        return false;
    }
    // A walk still waiting here would find the edit already made: the tables changed past the functions that
    // run it first, and the rows are rebuilt whole.
    if (m_fillCheckWaits) {
        ForgetLiteStates();
        return false;
    }
    if (!RewalkAroundEdit(t, first, oldCount, newCount, lineMoves, changed))
        return false;
    // As a rebuild of every row does, the rows around the edit are walked again until they stand still; the
    // rows beyond them did not change, so they stand still already.
    for (int pass = 1; pass < kLocalPasses && changed; ++pass)
        if (!RewalkAroundEdit(t, first, newCount, newCount, 0, changed))
            return false;
    m_liteSettled = !changed;
    return true;
}

bool CText3ModeResultWrapper::RewalkAroundEdit(unsigned char t, unsigned int first, unsigned int oldCount,
                                               unsigned int newCount, unsigned int lineMoves, bool& changed)
{
    changed = false;
    if (m_liteStates.empty() || t > 3 || first < 1 || lineMoves != m_liteLineMoves ||
        !IsValidParent(true, false))
        return false;
    // The tables that hold the edited file: a three-way compare holds its middle file twice.
    bool holds[4] = {};
    holds[t] = true;
    if (m_b3Mode && (t == 1 || t == 2))
        holds[1] = holds[2] = m_aLineTable[1] && m_aLineTable[2];
    const long long delta = static_cast<long long>(newCount) - static_cast<long long>(oldCount);

    // The edit must be what the line tables show: the lines before it and after it are the records they were.
    std::vector<LineTableItem*> fresh[4];
    for (unsigned char e = 0; e < 4; ++e) {
        if (!holds[e])
            continue;
        const LineRows& aux = m_aLineTableAux[e];
        const unsigned int count = m_aRealLineCount[e];
        // A table that empties or fills up changes which tables the walk takes.
        if (aux.size() != static_cast<std::size_t>(count) + 1 || aux[0] != m_aLineTable[e] ||
            first - 1 + oldCount > count || !aux[first - 1] || count + delta <= 0 || count == 0)
            return false;
        LineTableItem* p = aux[first - 1]->pNext;
        for (unsigned int i = 0; i < newCount; ++i, p = p->pNext) {
            if (!p)
                return false;
            fresh[e].push_back(p);
        }
        const unsigned int after = first + oldCount;
        if (p != (after <= count ? aux[after] : nullptr) || (after <= count && !p))
            return false;
    }

    LiteWalkSetup w = LiteSetup();
    if (ManuallyAligned())
        return false;
    // The tables of the edited file that the walk takes.
    bool edited[4] = {}, walked = false;
    for (unsigned char e = 0; e < 4; ++e) {
        edited[e] = holds[e] && w.takes[e];
        walked = walked || edited[e];
    }
    if (!walked)
        return false;

    // The last kept state from which the walk reads nothing the edit changed (a step looks one line ahead),
    // and the first after the edit where the old walk read nothing it changed either.
    const LineRows* aux = m_aLineTableAux;
    auto inStep = [&](const stLiteCursor& c, unsigned char e) {
        return c.real < aux[e].size() && c.current == aux[e][c.real] && c.real >= 1 && c.previous == aux[e][c.real - 1];
    };
    std::size_t from = 0;
    for (std::size_t i = m_liteStates.size(); i-- > 1;) {
        bool before = true;
        for (unsigned char e = 0; e < 4 && before; ++e)
            before = !edited[e] || (m_liteStates[i].cursor[e].real + 2 <= first && inStep(m_liteStates[i].cursor[e], e));
        if (before) {
            from = i;
            break;
        }
    }
    std::size_t next = from + 1;
    auto beyond = [&](const stLiteWalkState& s) {
        for (unsigned char e = 0; e < 4; ++e)
            if (edited[e] && (s.cursor[e].real < first + oldCount + 2 || !inStep(s.cursor[e], e)))
                return false;
        return true;
    };
    while (next < m_liteStates.size() && !beyond(m_liteStates[next]))
        ++next;

    // From here on the tables change.
    for (unsigned char e = 0; e < 4; ++e) {
        if (!holds[e])
            continue;
        std::vector<LineTableItem*>& lines = m_aLineTableAux[e].Lines();
        lines.erase(lines.begin() + first, lines.begin() + first + oldCount);
        lines.insert(lines.begin() + first, fresh[e].begin(), fresh[e].end());
        m_aRealLineCount[e] = static_cast<unsigned int>(m_aRealLineCount[e] + delta);
    }
    w.capacity = LiteCapacity(w);

    // The walk from the state before the edit, until it stands where the old walk stood at a kept state.
    stLiteWalkState state = from == 0 ? LiteStart() : m_liteStates[from];
    std::vector<stLiteWalkState> states(m_liteStates.begin(), m_liteStates.begin() + static_cast<long>(from) + 1);
    std::vector<stNewVirtToRealMap> rows[4];
    auto shifted = [&](const stLiteWalkState& old) {
        stLiteWalkState s = old;
        for (unsigned char e = 0; e < 4; ++e)
            if (edited[e])
                s.cursor[e].real = static_cast<unsigned int>(s.cursor[e].real + delta);
        return s;
    };
    // The step that reaches a kept state must have shown matching lines as well, so that the blocks of
    // differing rows end where they ended.
    bool resynced = false;
    const unsigned int resyncsBefore = state.resyncs;
    auto reached = [&](const stLiteWalkState& s, bool settled) {
        // A side that steps back or skips ahead here may do what a rebuild of every row would not.
        if (s.resyncs != resyncsBefore) {
            resynced = true;
            return true;
        }
        if (!settled)
            return false;
        for (; next < m_liteStates.size(); ++next) {
            const stLiteWalkState old = shifted(m_liteStates[next]);
            bool ahead = false, same = true;
            for (unsigned char e = 0; e < 4; ++e) {
                if (!w.takes[e])
                    continue;
                ahead = ahead || s.cursor[e].real > old.cursor[e].real;
                same = same && SameCursor(s.cursor[e], old.cursor[e]);
            }
            if (same)
                return true;
            if (!ahead)
                return false;
        }
        return false;
    };
    std::vector<std::pair<LineTableItem*, LineTableItem>> touched;
    const unsigned int fromStep = states.back().step;
    std::vector<stLiteRowOrder> orders;
    for (const stLiteRowOrder& o : m_liteOrders)
        if (o.step < fromStep)
            orders.push_back(o);
    const bool met =
        RunLiteWalk(w, state, states, [&](unsigned char e, const stNewVirtToRealMap& r) { rows[e].push_back(r); },
                    reached, &orders, &touched);
    const stLiteWalkState* old = met ? &m_liteStates[next] : nullptr;
    // The steps after the rebuilt rows whose rows hung on the order of their lines' rows: where the rows of one
    // side of the pair moved by more than the other's, the order may have turned, and with it those rows.
    bool reordered = false;
    if (old && !resynced)
        for (const stLiteRowOrder& o : m_liteOrders) {
            if (o.step < old->step)
                continue;
            const unsigned char l = static_cast<unsigned char>(2 * o.pair), r = static_cast<unsigned char>(l + 1);
            stLiteRowOrder n = o;
            n.step = o.step - old->step + state.step;
            n.margin += (static_cast<long long>(state.rows[l]) - old->rows[l]) -
                        (static_cast<long long>(state.rows[r]) - old->rows[r]);
            reordered = reordered || (n.margin > 0) != (o.margin > 0) || (n.margin < 0) != (o.margin < 0);
            orders.push_back(n);
        }
    if (resynced || reordered) {
        // The records go back to what the last rebuild left, for the rebuild of every row that follows.
        for (auto it = touched.rbegin(); it != touched.rend(); ++it)
            *it->first = it->second;
        ForgetLiteStates();
        return false;
    }

    for (unsigned char e = 0; e < 4; ++e) {
        if (!w.takes[e])
            continue;
        const unsigned int start = from == 0 ? 0 : m_liteStates[from].rows[e];
        const unsigned int oldTotal = m_aVirtualLineCount[e];
        const unsigned int oldEnd = old ? old->rows[e] : oldTotal;
        const auto made = static_cast<unsigned int>(rows[e].size());
        changed = changed || made != oldEnd - start ||
                  !std::equal(rows[e].begin(), rows[e].end(), m_aVirtToRealMap[e] + start + 1, SameRow);
        const unsigned int total = oldTotal - (oldEnd - start) + made;
        if (total + 2 > m_mapRoom[e]) {
            const unsigned int room = total + total / 8 + 64;
            auto* grown = static_cast<stNewVirtToRealMap*>(std::realloc(m_aVirtToRealMap[e], room * sizeof(stNewVirtToRealMap)));
            if (!grown) {
                ForgetLiteStates();
                return false;
            }
            std::memset(static_cast<void*>(grown + m_mapRoom[e]), 0, (room - m_mapRoom[e]) * sizeof(stNewVirtToRealMap));
            m_aVirtToRealMap[e] = grown;
            m_mapRoom[e] = room;
        }
        stNewVirtToRealMap* vtr = m_aVirtToRealMap[e];
        std::memmove(static_cast<void*>(vtr + start + made + 1), vtr + oldEnd + 1,
                     (oldTotal - oldEnd) * sizeof(stNewVirtToRealMap));
        std::copy(rows[e].begin(), rows[e].end(), vtr + start + 1);
        if (total < oldTotal)
            std::memset(static_cast<void*>(vtr + total + 1), 0, (oldTotal - total) * sizeof(stNewVirtToRealMap));
        if (edited[e] && delta != 0)
            for (unsigned int v = start + made + 1; v <= total; ++v)
                if (vtr[v].nRealLineNum > 0)
                    vtr[v].nRealLineNum = static_cast<int>(vtr[v].nRealLineNum + delta);
        m_aVirtualLineCount[e] = total;
        LinkRows(e, start + 1, start + made);
        // Rows after the new ones keep their line records; the records learn their rows' new numbers.
        LineRows::Reader lines(m_aLineTableAux[e]);
        if (total != oldTotal)
            for (unsigned int v = start + made + 1; v <= total; ++v)
                if (LineTableItem* item = RowLine(e, vtr[v], lines);
                    item && static_cast<unsigned>(vtr[v].nRealLineNum) <= m_aRealLineCount[e]) {
                    item->dwVirtualLineNum = v;
                    item->SetStickCursor(false);
                }
        MarkRowKindsAround(e, start, oldEnd - start, made);
        MarkBlockEdges(e, start + 1, old ? start + made : total);
    }

    // The records as the rows left them: the walk numbers a line's row from 0, the rows' links from 1.
    for (const auto& [item, before] : touched)
        changed = changed || RecordMark(*item) != RecordMark(before);

    // The counts and the kept states after the new rows follow what the old walk had there.
    unsigned int* counters[4] = {m_aMatchLineCount, m_aDiffLineCount, m_aDiffFakedLineCount, m_aEqualFakedLineCount};
    for (unsigned char e = 0; e < 4; ++e)
        for (int k = 0; k < 4; ++k)
            counters[k][e] = old ? counters[k][e] - old->counts[e][k] + state.counts[e][k] : state.counts[e][k];
    if (old) {
        const long long steps = static_cast<long long>(state.step) - old->step;
        long long moved[4], counted[4][4];
        for (unsigned char e = 0; e < 4; ++e) {
            moved[e] = static_cast<long long>(state.rows[e]) - old->rows[e];
            for (int k = 0; k < 4; ++k)
                counted[e][k] = static_cast<long long>(state.counts[e][k]) - old->counts[e][k];
        }
        if (states.back().step != state.step)
            states.push_back(state);
        for (std::size_t i = next + 1; i < m_liteStates.size(); ++i) {
            stLiteWalkState s = shifted(m_liteStates[i]);
            s.step = static_cast<unsigned int>(s.step + steps);
            for (unsigned char e = 0; e < 4; ++e) {
                s.rows[e] = static_cast<unsigned int>(s.rows[e] + moved[e]);
                for (int k = 0; k < 4; ++k)
                    s.counts[e][k] = static_cast<unsigned int>(s.counts[e][k] + counted[e][k]);
            }
            states.push_back(s);
        }
    }
    m_liteStates = std::move(states);
    m_liteOrders = std::move(orders);
    m_liteLineMoves = 0;
    return true;
}
