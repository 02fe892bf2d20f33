// What a key typed in a text pane does to the caret's line: a character replaces the selected characters,
// Backspace and Delete remove them or the character beside the caret. Positions count characters.
#pragma once

#include <string>
#include <string_view>

namespace vd {

enum LineTypingKey { TYPE_CHAR = 0, TYPE_BACKSPACE = 1, TYPE_DELETE = 2 };

struct stLineTyping {
    std::string text; // the line after the key, terminator excluded
    int caret = 0;    // the caret's position in it
};

// The line `line` (terminator excluded) with the characters [start, end) selected (start == end: none) and a key.
// `typed` is the UTF-8 text of a typed character. False when the key changes nothing: Backspace at the line's start
// or Delete at its end with nothing selected (joining lines is not a one-line edit).
bool TypeIntoLine(std::string_view line, int start, int end, LineTypingKey key, std::string_view typed,
                  stLineTyping& out);

} // namespace vd
