// The aligned rows of a text front's tables as one text: what tests compare between the in-memory and the
// large-file tables of the same compare.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>

#include "model/MainTextWrapper.h"

namespace vdtest {

// Per table its row, difference and match counts, then per row its type, letter, real line, the row found back
// from that line, the four map answers and the text.
inline std::string TableRows(CMainTextWrapper& front, std::initializer_list<unsigned char> tables)
{
    std::string out;
    for (unsigned char t : tables) {
        const int rows = static_cast<int>(front.GetVirtCount(t));
        out += "table " + std::to_string(t) + ": " + std::to_string(rows) + " rows, " +
               std::to_string(front.GetDiffCount(t)) + " diff, " + std::to_string(front.GetMatchCount(t)) + " match\n";
        // Rows count from 1; row 0 is no row of the view, and the two kinds of table mark it differently.
        for (int v = 1; v <= rows + 1; ++v) {
            unsigned length = 0;
            const char* text = front.GetLine(t, v, 0, &length);
            // A placeholder's packed row data exists only in the in-memory tables.
            const int real = std::max(front.GetRealLineNum(t, v, false, false), 0);
            out += std::to_string(v) + " type " + std::to_string(front.GetDiff(t, v, 0, 0)) + " '" +
                   std::string(1, front.GetSymb(t, v, 0) ? front.GetSymb(t, v, 0) : '-') + "' real " +
                   std::to_string(real) + " back " +
                   std::to_string(real ? front.GetVirtualLineNum(t, real, nullptr, 0) : 0) + " diff# " +
                   std::to_string(front.GetDiffAndFakeNumByVirtLineNum(t, v)) + " match# " +
                   std::to_string(front.GetMatchNumByVirtLineNum(t, v)) + " byDiff " +
                   std::to_string(front.GetVirtLineNumByDiffAndFakeNum(t, v)) + " byMatch " +
                   std::to_string(front.GetVirtLineNumByMatchNum(t, v)) + " [" +
                   (text ? std::string(text, length) : "none") + "]\n";
        }
    }
    return out;
}

} // namespace vdtest
