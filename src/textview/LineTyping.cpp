// A key typed in a text pane applied to the lines it reaches.
#include "textview/LineTyping.h"

#include <algorithm>

#include "textview/TextSelection.h"

namespace vd {

bool TypeIntoLine(std::string_view line, int start, int end, LineTypingKey key, std::string_view typed,
                  stLineTyping& out)
{
    const int count = CharCount(line);
    const int lo = std::min(start, end), hi = std::max(start, end);
    start = std::clamp(lo, 0, count);
    end = std::clamp(hi, start, count);
    if (start == end) {
        if (key == TYPE_BACKSPACE) {
            if (start == 0)
                return false;
            --start;
        } else if (key == TYPE_DELETE) {
            if (end == count)
                return false;
            ++end;
        }
    }
    if (key == TYPE_CHAR && typed.empty() && start == end)
        return false;
    const std::size_t from = ByteOfChar(line, start), to = ByteOfChar(line, end);
    out.text.assign(line.substr(0, from));
    if (key == TYPE_CHAR)
        out.text.append(typed);
    out.text.append(line.substr(to));
    out.caret = start + (key == TYPE_CHAR ? CharCount(typed) : 0);
    return true;
}

bool TypeIntoLines(const std::vector<stTypedLine>& lines, int startLine, int start, int endLine, int end,
                   LineTypingKey key, std::string_view typed, stLinesTyping& out)
{
    const int count = static_cast<int>(lines.size());
    if (startLine < 0 || endLine >= count || startLine > endLine)
        return false;
    const stTypedLine& a = lines[static_cast<std::size_t>(startLine)];
    const stTypedLine& b = lines[static_cast<std::size_t>(endLine)];
    const int lengthA = CharCount(a.text);
    start = std::clamp(start, 0, lengthA);
    end = std::clamp(end, 0, CharCount(b.text));
    if (startLine == endLine && end < start)
        std::swap(start, end);
    const bool collapsed = startLine == endLine && start == end;
    out = stLinesTyping();
    out.first = startLine;
    out.last = endLine;
    auto whole = [](const stTypedLine& l) { return std::string(l.text) + std::string(l.terminator); };
    // With nothing selected, Backspace at a line's start and Delete at its end take the line break out.
    if (collapsed && key == TYPE_BACKSPACE && start == 0) {
        if (startLine == 0)
            return false;
        const stTypedLine& above = lines[static_cast<std::size_t>(startLine - 1)];
        out.first = startLine - 1;
        out.lines.push_back(std::string(above.text) + whole(a));
        out.caret = CharCount(above.text);
        return true;
    }
    if (collapsed && key == TYPE_DELETE && start == lengthA) {
        if (startLine + 1 >= count)
            return false;
        out.last = startLine + 1;
        out.lines.push_back(std::string(a.text) + whole(lines[static_cast<std::size_t>(startLine + 1)]));
        out.caret = start;
        return true;
    }
    if (startLine == endLine && key != TYPE_ENTER) {
        stLineTyping one;
        if (!TypeIntoLine(a.text, start, end, key, typed, one))
            return false;
        out.lines.push_back(one.text + std::string(a.terminator));
        out.caret = one.caret;
        return true;
    }
    const std::string head(a.text.substr(0, ByteOfChar(a.text, start)));
    const std::string tail = std::string(b.text.substr(ByteOfChar(b.text, end))) + std::string(b.terminator);
    if (key == TYPE_ENTER) {
        std::string_view lineBreak = !a.terminator.empty() ? a.terminator : b.terminator;
        for (int i = startLine - 1; lineBreak.empty() && i >= 0; --i)
            lineBreak = lines[static_cast<std::size_t>(i)].terminator;
        out.lines.push_back(head + std::string(lineBreak.empty() ? std::string_view("\n") : lineBreak));
        out.lines.push_back(tail);
        out.caretLine = 1;
        return true;
    }
    out.lines.push_back(head + std::string(key == TYPE_CHAR ? typed : std::string_view()) + tail);
    out.caret = start + (key == TYPE_CHAR ? CharCount(typed) : 0);
    return true;
}

} // namespace vd
