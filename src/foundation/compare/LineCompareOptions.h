// What a line compare reads of its session, taken once when the compare's engine is made: a compare running on a
// worker never reads options the user may change in the window meanwhile, and the engines call nothing back in the
// session for them.
#pragma once

#include <optional>
#include <vector>

#include "foundation/compare/TextIgnoreOptions.h"

// Which 0-based byte columns the session's column ranges leave out of the compare.
struct stColumnsLeftOut {
    std::vector<unsigned char> marks; // 1: the column is left out
    bool beyond = false;              // every column past the marks, and a negative one

    bool LeftOut(int column) const
    {
        return column >= 0 && static_cast<std::size_t>(column) < marks.size() ? marks[column] != 0 : beyond;
    }
};

struct stLineCompareOptions {
    int compareMode = -1;
    bool hasDetails = false;
    bool lite = false;                        // light text mode
    std::optional<stTMSIgnoreOptions> ignore; // none while the session has no details
    int aligned[3] = {0, 0, 0};               // the 1-based line aligned by hand in pane 0, 1 and 2; 0 when none
    bool columnRanges = false;                // column ranges are switched on
    stColumnsLeftOut columns;
    int diffBlockSizeInFile = -1;             // the session's pairing limit for changed blocks; negative: none
    std::optional<int> diffBlockSizeInLine;   // the configured part size of paired lines; none: the engines' own
    bool byteToByteForHighlighting = false;   // changed lines are compared character by character at once
};
