// What a key typed in a text pane does to the file's lines: a character replaces the selected characters,
// Backspace and Delete remove them or the character beside the caret, joining lines at a line's edge, and Enter
// splits the line; and what dropping dragged characters elsewhere does to them. Positions count characters.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vd {

enum LineTypingKey { TYPE_CHAR = 0, TYPE_BACKSPACE = 1, TYPE_DELETE = 2, TYPE_ENTER = 3 };

struct stLineTyping {
    std::string text; // the line after the key, terminator excluded
    int caret = 0;    // the caret's position in it
};

// The line `line` (terminator excluded) with the characters [start, end) selected (start == end: none) and a key.
// `typed` is the UTF-8 text of a typed character. False when the key changes nothing: Backspace at the line's start
// or Delete at its end with nothing selected (joining lines is not a one-line edit).
bool TypeIntoLine(std::string_view line, int start, int end, LineTypingKey key, std::string_view typed,
                  stLineTyping& out);

// One line of the file as an edit reads it.
struct stTypedLine {
    std::string_view text;       // terminator excluded
    std::string_view terminator; // as the file has it; empty on a last line without one
};

struct stLinesTyping {
    int first = 0, last = 0;        // the lines replaced, indexes into the lines given
    std::vector<std::string> lines; // what replaces them, terminators included
    int caretLine = 0;              // the caret's line among `lines`
    int caret = 0;                  // its position there
};

// A key over the selection from position `start` of lines[startLine] to position `end` of lines[endLine]
// (startLine <= endLine; lines between them are dropped with the selection). `lines` holds the file's lines in
// order; the one before startLine and the one after endLine, when given, are what Backspace at the line's start
// and Delete at its end join with. Enter breaks the line with its own terminator, or on a last line without one
// with the terminator of the line above (LF when there is none). False when the key changes nothing.
bool TypeIntoLines(const std::vector<stTypedLine>& lines, int startLine, int start, int endLine, int end,
                   LineTypingKey key, std::string_view typed, stLinesTyping& out);

// Moves the characters from position `start` of lines[startLine] to position `end` of lines[endLine] (line breaks
// between them included) to position `dropPos` of lines[dropLine], as the drop of a dragged selection does. `lines`
// are consecutive lines of the file and hold every line from the selection to the drop point. `out` replaces the
// lines that changed; the caret stands at the start of the moved characters. False when nothing would change:
// nothing selected, or a drop within the selection or at either of its ends.
bool MoveTextInLines(const std::vector<stTypedLine>& lines, int startLine, int start, int endLine, int end, int dropLine,
                     int dropPos, stLinesTyping& out);

} // namespace vd
