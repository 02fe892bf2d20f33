/*
 * Keeps one cursor per side into the result's list of change blocks and moves it only forward, so
 * a side's whole run of queries walks the list about once; without a result no line stands alone.
 */
#include "reports/LoneLines.h"

#include "model/Result.h"
#include "model/RowKinds.h"

LoneLines::LoneLines(const CResult* result) : m_left(result ? result->GetList() : nullptr), m_right(m_left) {}

bool LoneLines::Holds(const ChangeInfoInterface*& cursor, int line, bool left)
{
    const auto from = [left](const ChangeInfoInterface* p) { return left ? p->From0() : p->From1(); };
    const auto to = [left](const ChangeInfoInterface* p) { return left ? p->To0() : p->To1(); };
    while (cursor && to(cursor) < line)
        cursor = cursor->Next();
    // Looks ahead with a copy, because the block under the cursor may also cover the next line
    // asked.
    for (const ChangeInfoInterface* p = cursor; p && from(p) <= line; p = p->Next())
        if (p->Chr() == (left ? VD_KIND_GAP_LEFT : VD_KIND_GAP_RIGHT) && to(p) >= line)
            return true;
    return false;
}
