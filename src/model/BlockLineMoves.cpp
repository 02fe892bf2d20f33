#include "model/BlockLineMoves.h"

#include "model/Result.h"

namespace vd {

bool stLineMove::Extend(int at, bool inserted, bool into)
{
    if (into != intoBlock)
        return false;
    if (count > 0 && inserted && at == line + count) {
        ++count;
        return true;
    }
    if (count < 0 && !inserted && (at == line || at == line - 1)) {
        line = at;
        --count;
        return true;
    }
    return false;
}

namespace {

// A range's first line: one taken out passes the role on to the line after it.
long long MovedFrom(long long n, const stLineMove& m)
{
    if (n < 1)
        return n;
    if (m.count > 0)
        return n >= m.line ? n + m.count : n;
    const long long end = m.line - static_cast<long long>(m.count); // the first line kept after the run
    return n >= end ? n + m.count : n >= m.line ? m.line : n;
}

// A range's last line: one taken out passes the role on to the line before it.
long long MovedTo(long long n, const stLineMove& m)
{
    if (n < 1 || m.count > 0)
        return MovedFrom(n, m);
    const long long end = m.line - static_cast<long long>(m.count);
    return n >= end ? n + m.count : n >= m.line ? m.line - 1 : n;
}

// Renumbers a missing-line list; the lines taken out leave it.
template <typename Get, typename Set>
int MovedList(int count, const stLineMove& m, Get get, Set set)
{
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        const int n = get(i);
        const bool gone = m.count < 0 && n >= m.line && n < m.line - m.count;
        if (!gone)
            set(kept++, n < 1 ? n : static_cast<int>(MovedFrom(n, m)));
    }
    return kept;
}

} // namespace

int MovedLine(int n, const stLineMove& move) { return static_cast<int>(MovedFrom(n, move)); }

void MoveBlockLines(CResult* result, int side, const stLineMove& move)
{
    if (!result || move.count == 0 || move.line < 1)
        return;
    bool joined = !move.intoBlock || move.count < 0;
    for (ChangeInfoInterface* b = result->GetList(); b; b = b->Next()) {
        const wxInt64 oldFrom = side == 0 ? b->From0() : b->From1(), oldTo = side == 0 ? b->To0() : b->To1();
        wxInt64 from = MovedFrom(oldFrom, move);
        wxInt64 to = MovedTo(oldTo, move);
        if (!joined && oldFrom >= 1 && oldFrom <= move.line && move.line <= oldTo + 1) {
            joined = true;
            from = oldFrom;
            to = oldTo + move.count;
        }
        // The right list names the side-0 lines that have no partner on side 1, the left list the side-1 ones.
        const bool right = side == 0;
        const int kept = MovedList(
            right ? b->MissingRightLine() : b->MissingLeftLine(), move,
            [&](int i) { return right ? b->ArrMissingRightLine(i) : b->ArrMissingLeftLine(i); },
            [&](int i, int v) { right ? b->SetArrMissingRightLine(i, v) : b->SetArrMissingLeftLine(i, v); });
        if (right) {
            b->SetFrom0(from);
            b->SetTo0(to);
            b->SetMissingRightLine(kept);
        } else {
            b->SetFrom1(from);
            b->SetTo1(to);
            b->SetMissingLeftLine(kept);
        }
    }
}

} // namespace vd
