// Stepping rules shared by the fills of aligned rows: when a table moves to its next real line, and how the
// two pairs of a three-way compare agree on the middle file.
#pragma once

#include <cstdint>

#include "model/RowKinds.h"

namespace vd {

// Whether a block's missing-line list names the line.
inline bool MissingListHolds(const int* list, int count, int line)
{
    for (int i = 0; list && i < count; ++i)
        if (list[i] == line)
            return true;
    return false;
}

// Where a line's block comes in its pair's list of blocks, from the block number its line record holds: the
// lines after the last block hold none and come last.
inline std::uint64_t BlockOrder(std::uint32_t resultNumber)
{
    return resultNumber == 0 ? UINT64_MAX : resultNumber;
}

inline bool IsLeftTable(unsigned char t)
{
    return t == 0 || t == 2;
}

// Whether a table moves to its next real line after a row of this type and kind.
inline bool MovesOn(unsigned char table, unsigned char type, char kind)
{
    if (IsLeftTable(table))
        return kind == VD_KIND_NONE || (kind == VD_KIND_ADDED_OPPOSITE && type == VD_ROW_MATCH) ||
               ((kind == VD_KIND_CHANGED || kind == VD_KIND_DELETED) && type == VD_ROW_DIFF);
    return kind == VD_KIND_NONE || ((kind == VD_KIND_ADDED || kind == VD_KIND_CHANGED) && type == VD_ROW_DIFF) ||
           (kind == VD_KIND_DELETED_OPPOSITE && type == VD_ROW_MATCH);
}

// Tables 1 and 2 both show the middle file, so they must show the same rows: a placeholder or gap one
// pair puts beside the middle file is mirrored into the other pair (table order: 0, 1 | 2, 3).
inline void ReconcileMiddleRows(unsigned char (&type)[4], char (&kind)[4])
{
    auto set = [&](int t, unsigned char rowType, char rowKind) {
        type[t] = rowType;
        kind[t] = rowKind;
    };
    const unsigned char t12 = type[1], t23 = type[2];
    if (t12 > VD_ROW_DIFF) {
        if (t12 <= VD_ROW_LAST_DIFF_FAKED && (kind[1] == VD_KIND_CHANGED || kind[1] == VD_KIND_DELETED_OPPOSITE)) {
            if (!(type[0] != VD_ROW_PLACEHOLDER_LEFT && t23 == VD_ROW_PLACEHOLDER_LEFT)) {
                set(2, VD_ROW_PLACEHOLDER_LEFT, VD_KIND_CHANGED);
                set(3, VD_ROW_PLACEHOLDER_RIGHT, VD_KIND_CHANGED);
            }
        } else if (t12 > VD_ROW_LAST_DIFF_FAKED) {
            set(2, VD_ROW_GAP_LEFT, VD_KIND_GAP_LEFT);
            set(3, VD_ROW_GAP_RIGHT, VD_KIND_GAP_RIGHT);
        }
    } else if (t23 > VD_ROW_DIFF) {
        if (t23 <= VD_ROW_LAST_DIFF_FAKED && (kind[2] == VD_KIND_ADDED_OPPOSITE || kind[2] == VD_KIND_CHANGED)) {
            set(0, VD_ROW_PLACEHOLDER_LEFT, VD_KIND_CHANGED);
            set(1, VD_ROW_PLACEHOLDER_RIGHT, VD_KIND_CHANGED);
        } else if (t23 > VD_ROW_LAST_DIFF_FAKED) {
            set(0, VD_ROW_GAP_LEFT, VD_KIND_GAP_LEFT);
            set(1, VD_ROW_GAP_RIGHT, VD_KIND_GAP_RIGHT);
        }
    }
}

// The same where, under relation lines, a side may keep its line beside the other side's added or deleted lines
// without a row (`stay`). A middle file that keeps its line so in one pair keeps it in the other pair too, with
// that pair's other file, as aligned rows put both on placeholders there; otherwise a side the mirroring gives a
// placeholder or gap shows that row. So the middle file's two tables keep row for row: they did not, where one
// kept its line and the other went on or showed a placeholder.
inline void ReconcileMiddleRows(unsigned char (&type)[4], char (&kind)[4], bool (&stay)[4])
{
    if (stay[1] != stay[2]) {
        const int other = stay[1] ? 2 : 0;
        stay[other] = stay[other + 1] = true;
        return;
    }
    if (stay[1])
        return;
    const unsigned char typeBefore[4] = {type[0], type[1], type[2], type[3]};
    const char kindBefore[4] = {kind[0], kind[1], kind[2], kind[3]};
    ReconcileMiddleRows(type, kind);
    for (int t = 0; t < 4; ++t)
        if (type[t] != typeBefore[t] || kind[t] != kindBefore[t])
            stay[t] = false;
}

} // namespace vd
