// The light refill: the rows of every table rebuilt from the line tables as they stand after an edit,
// without comparing again.
#include "model/Text3ModeResultWrapper.h"

#include <algorithm>

#include "foundation/compare/CompareMode.h"
#include "foundation/services/SessionContext.h"
#include "model/RowKinds.h"
#include "model/RowStepping.h"

namespace {

// One table's place in the walk.
struct TableCursor {
    LineTableItem* current = nullptr;
    LineTableItem* previous = nullptr;
    LineTableItem* head = nullptr;
    unsigned int real = 1;
    bool returned = false;

    void StepOn()
    {
        ++real;
        previous = current;
        current = current->pNext;
        returned = false;
    }
    // Keeps the previous line for the next row; its line number goes back with it. There is nothing to
    // go back to before the first line, nor twice in a row.
    void StepBack()
    {
        if (previous == head || previous == current)
            return;
        current = previous;
        --real;
        returned = true;
    }
};

// Side a's line belongs to an earlier block than side b's: b steps back to wait, or a skips ahead.
void CatchUp(TableCursor& a, TableCursor& b)
{
    const auto rA = a.current->dwResultNumber;
    const auto rB = b.current->dwResultNumber;
    if (!a.current->pNext) {
        b.StepBack();
        return;
    }
    const auto rN = a.current->pNext->dwResultNumber;
    if (rN > rB)
        return;
    if (rN < rB && b.previous->dwResultNumber != 0 && !(a.current->cSymb == VD_KIND_NONE && rA == rN)) {
        b.StepBack();
        return;
    }
    if (rA == rN || a.returned) {
        // The line stays counted where it was; the side only skips ahead to its next line.
        a.returned = false;
        a.previous = a.current;
        a.current = a.current->pNext;
    }
}

// Brings the two sides of a pair back into step when their lines' block numbers show that one side ran
// ahead of the other (an edit moved lines in or out of a block).
void Resynchronise(TableCursor& left, TableCursor& right)
{
    if (!left.current || !right.current || !left.previous || !right.previous)
        return;
    const auto rL = left.current->dwResultNumber;
    const auto rR = right.current->dwResultNumber;
    if (rL != 0 && rL < rR)
        CatchUp(left, right);
    else if (rR != 0 && rR < rL)
        CatchUp(right, left);
}

} // namespace

int CText3ModeResultWrapper::FillLineTableNewLite(unsigned int added)
{
    if (!IsValidParent(true, false))
        return 0;
    vd::SessionContext* s = m_pParentSession;
    for (unsigned char t = 0; t < 4; ++t)
        UpdateRealLineCount(t);

    const bool first = s->IsFileNameSet(1) != 0;
    const bool second = s->IsFileNameSet(2) != 0;
    const bool third = s->IsFileNameSet(3) != 0;
    bool takes[4] = {first, second, second && m_b3Mode && (third || !first), third};
    const bool walkLeft = takes[0] || takes[1];
    const bool walkRight = m_b3Mode && (second || third) && (takes[2] || takes[3]);
    const bool RL = s->RelationLinesMode();
    const bool threeWay = s->GetCompareMode() == VD_MODE_TEXT_3WAY;

    TableCursor cursor[4];
    unsigned int rows[4] = {};
    for (unsigned char t = 0; t < 4; ++t) {
        cursor[t].head = cursor[t].previous = m_aLineTable[t];
        cursor[t].current = m_aLineTable[t] ? m_aLineTable[t]->pNext : nullptr;
        // A table with lines but no first record has nothing to show; an empty one takes part, as in a compare.
        if (!cursor[t].current && m_aRealLineCount[t] != 0)
            takes[t] = false;
    }

    ResetMaps(-1, 0, 0);
    ResetVirtualCounters(-1);
    const unsigned int capacity = (first ? m_aRealLineCount[0] : 0) +
                                  (second ? std::max(m_aRealLineCount[1], m_aRealLineCount[2]) : 0) +
                                  (third ? m_aRealLineCount[3] : 0);
    for (unsigned char t = 0; t < 4; ++t) {
        if (!takes[t])
            continue;
        CreateVirtToRealTable(t, nullptr, static_cast<int>(capacity) + 1);
        m_aVirtualLineCount[t] = capacity;
    }

    bool anyLines = false;
    for (unsigned char t = 0; t < 4; ++t)
        anyLines = anyLines || m_aRealLineCount[t] != 0;

    for (unsigned int row = 0; anyLines;) {
        stVirtualRowPair left, right;
        if (walkLeft && first && second)
            left = GetVirtualLineTypeLite(cursor[0].current, cursor[1].current, static_cast<int>(cursor[0].real),
                                          static_cast<int>(cursor[1].real), 0, 1, cursor[0].returned,
                                          cursor[1].returned);
        if (walkRight && second && third)
            right = GetVirtualLineTypeLite(cursor[2].current, cursor[3].current, static_cast<int>(cursor[2].real),
                                           static_cast<int>(cursor[3].real), 2, 3, cursor[2].returned,
                                           cursor[3].returned);
        unsigned char type[4] = {left.typeL, left.typeR, right.typeL, right.typeR};
        char kind[4] = {left.kindL, left.kindR, right.kindL, right.kindR};
        const bool faked[4] = {left.alignedFakedL, left.alignedFakedR, right.alignedFakedL, right.alignedFakedR};
        if (first && second && third)
            vd::ReconcileMiddleRows(type, kind);

        for (unsigned char t = 0; t < 4; ++t) {
            if (!takes[t])
                continue;
            // An empty table's rows are all placeholders opposite the other side's lines, as a compare made them.
            AddLineToVirtualTable(t, cursor[t].real, cursor[t].current, rows[t], type[t], kind[t], 0, false,
                                  m_aRealLineCount[t] != 0, added, faked[t], RL, threeWay, 0, 0, 0);
            SetCounters(t, type[t], kind[t], RL);
            if (cursor[t].current && vd::MovesOn(t, type[t], kind[t]))
                cursor[t].StepOn();
        }
        if (takes[0] && takes[1])
            Resynchronise(cursor[0], cursor[1]);
        if (takes[2] && takes[3])
            Resynchronise(cursor[2], cursor[3]);

        ++row;
        bool linesLeft = false;
        for (unsigned char t = 0; t < 4; ++t)
            linesLeft = linesLeft || (takes[t] && cursor[t].real <= m_aRealLineCount[t]);
        if (row > capacity || !linesLeft)
            break;
    }

    for (unsigned char t = 0; t < 4; ++t) {
        if (takes[t])
            CreateMapsNew(t, static_cast<int>(rows[t]), static_cast<int>(capacity), nullptr,
                          static_cast<int>(capacity), -1);
        else
            m_aVirtualLineCount[t] = 0;
    }
    return 1;
}
