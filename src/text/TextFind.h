// Finding a text in one line of a pane: case folding, whole words, and where a repeated search goes on.
#pragma once

#include <string>

namespace vd {

// A word character for the whole-word search: not a control, punctuation or blank character; digits are.
int isalnum_2(int c);

struct stFindMatch {
    int first = -1; // first character of the match
    int last = -1;  // its last character
};

// Searches `line` for `text`. Down, the first match that starts at or after `startCol`; up, the last match
// that ends before `startCol`; a negative startCol searches the whole line. With wholeWord every occurrence
// is tried in turn until one stands between non-word characters of the line (or its ends). Without
// matchCase both sides are compared upper-cased. False when there is none or the text is empty.
bool FindInLine(const std::wstring& line, const std::wstring& text, bool matchCase, bool wholeWord, bool down,
                int startCol, stFindMatch& out);

} // namespace vd
