// The text ignore flags as a stored session keeps them in one number, and the codes the line compare gives the
// lines it leaves out.
#pragma once

// Bits of a stored text session's ignore field; a stored table session keeps its case flag as the same bit.
enum IgnoreFlagBits : int {
    VD_IGNORE_BLANK_LINES = 1,
    VD_IGNORE_WHITE_SPACE = 2,
    VD_IGNORE_CASE = 4,
    VD_IGNORE_LINE_TERMINATORS = 8,
};

// What the line compare's ignored lists hold for a line.
enum LineIgnoreCode : unsigned char {
    VD_LINE_NOT_IGNORED = 0,
    VD_LINE_IGNORED = 1,       // a whole-line rule or an ignore-between region takes the line
    VD_LINE_IGNORED_BLANK = 2, // a blank line, while blank lines are ignored
};
