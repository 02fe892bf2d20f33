// The horizontal scroll offset of a pane in a line: how many shown columns, tab spaces and UTF-8 continuation
// bytes lie in the part of the line scrolled out of view on the left.
#pragma once

#include <string>

namespace vd {

// Continuation bytes inside the scrolled-out part and the byte index of the first one (-1 when none).
struct stUTF8OffsetData {
    unsigned uiUTF8Offset = 0;
    int iUTF8StartPos = -1;
};

struct stScrollOffsets {
    unsigned offsetInChars = 0;   // shown columns scrolled out
    unsigned addedTabSpaces = 0;  // spaces tab expansion added among them
    stUTF8OffsetData utf8;
};

// Walks the line's bytes until `position` shown columns are made (tabs to their stops, whitespace and NUL one
// column each, a UTF-8 sequence one column when it converts). `prefix` receives the shown form of the scrolled-
// out part (whitespace marks when showTabs) for measuring its width. Returns false when the line ends before the
// position: the column count then stays unknown, while the tab and UTF-8 counts cover the whole line.
bool WalkScrollOffset(const char* line, int length, int position, int tabLength, bool showTabs, std::wstring& prefix,
                      stScrollOffsets& out);

} // namespace vd
