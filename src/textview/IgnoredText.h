// Which characters of a pane row the compare leaves out: byte columns outside the session's column ranges and
// text between ignore markers. The painters give them the matching background.
#pragma once

#include <functional>
#include <vector>

#include "model/IgnoreRulesBetween.h"

namespace vd {

// What decides the ignored characters of one row.
struct stIgnoredRowInput {
    const char* line = nullptr; // the whole line's UTF-8 text
    int lineBytes = 0;
    int rowStartByte = 0;       // the row shows the line from this byte (a wrapped row) ...
    int rowStartChar = 0;       // ... which is this character
    int rowChars = 0;           // characters the row shows
    // Whether the compare leaves out a 0-based byte column of the line; empty when no ranges are set.
    std::function<bool(int)> columnIgnored;
    const mpIgnoreRulesBetween* between = nullptr; // the file's ignore-between regions, null when none
    int realLine = 0;                               // 1-based line of the file
};

// Marks each of the row's characters: 1 when the compare leaves it out. False when none is.
bool MarkIgnoredChars(const stIgnoredRowInput& in, std::vector<unsigned char>& ignored);

} // namespace vd
