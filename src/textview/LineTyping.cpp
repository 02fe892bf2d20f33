// A key typed in a text pane applied to the lines it reaches, and a dragged selection dropped elsewhere.
#include "textview/LineTyping.h"

#include <algorithm>

#include "textview/TextSelection.h"

namespace vd {

namespace {

// A selection's end inside a grapheme takes the whole grapheme: an edit never leaves part of one behind.
int GraphemeEnd(std::string_view line, int pos)
{
    // A position on a boundary stays; one inside a grapheme moves to the next boundary, so in a
    // two-character grapheme at 0, position 1 becomes 2.
    return GraphemePos(line, pos, 0) == pos ? pos : GraphemePos(line, pos, 1);
}

} // namespace

// Both ends are put on grapheme boundaries, an empty selection is widened by the neighbour that
// Backspace or Delete removes, and then the bytes between the ends give way to the typed text.
// Enter has no branch here; TypeIntoLines handles it itself.
bool TypeIntoLine(std::string_view line, int start, int end, LineTypingKey key, std::string_view typed,
                  stLineTyping& out)
{
    const int count = CharCount(line);
    const int lo = std::min(start, end), hi = std::max(start, end);
    start = GraphemePos(line, lo, 0);
    // A bare caret must stay empty: rounding its end up would turn a caret inside a grapheme into
    // a selection.
    end = lo == hi ? start : GraphemeEnd(line, std::clamp(hi, start, count));
    if (start == end) {
        if (key == TYPE_BACKSPACE) {
            if (start == 0)
                return false;
            // For abc with the caret at 2 the range becomes [1, 2), which leaves ac and the caret
            // at 1.
            start = GraphemePos(line, start, -1);
        } else if (key == TYPE_DELETE) {
            if (end == count)
                return false;
            end = GraphemePos(line, end, 1);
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

// Joins at a line's edge come first, then edits within one line go to TypeIntoLine; what remains,
// Enter or a selection over several lines, is built from the head of the first line and the tail
// of the last. The result is reset on the way, so read it only after true.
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
    // Decided before rounding, so that one selected character inside a grapheme counts as a
    // selection and takes the whole grapheme.
    const bool collapsed = startLine == endLine && start == end;
    start = GraphemePos(a.text, start, 0);
    end = collapsed ? start : GraphemeEnd(b.text, end);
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
        // The break of the line above is what goes: ab and cd become abcd with cd's own
        // terminator, and the caret stands at 2.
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
        // Walks up to the nearest line that has a terminator, so the new break takes the form used
        // above it.
        for (int i = startLine - 1; lineBreak.empty() && i >= 0; --i)
            lineBreak = lines[static_cast<std::size_t>(i)].terminator;
        out.lines.push_back(head + std::string(lineBreak.empty() ? std::string_view("\n") : lineBreak));
        // Splitting abcd at 2 gives ab with the break and cd with the old terminator, or none if
        // it had none; the caret stands at position 0 of cd.
        out.lines.push_back(tail);
        out.caretLine = 1;
        return true;
    }
    // Typing x over the selection from position 1 of ab to position 1 of cd gives axd, with the
    // caret at 2.
    out.lines.push_back(head + std::string(key == TYPE_CHAR ? typed : std::string_view()) + tail);
    out.caret = start + (key == TYPE_CHAR ? CharCount(typed) : 0);
    return true;
}

bool MoveTextInLines(const std::vector<stTypedLine>& lines, int startLine, int start, int endLine, int end, int dropLine,
                     int dropPos, stLinesTyping& out)
{
    const int count = static_cast<int>(lines.size());
    if (startLine < 0 || endLine >= count || startLine > endLine || dropLine < 0 || dropLine >= count)
        return false;
    // The lines as one text, so that a move over line breaks is a cut and an insert of bytes.
    std::string all;
    std::vector<std::size_t> lineStart;
    for (const stTypedLine& l : lines) {
        lineStart.push_back(all.size());
        all.append(l.text).append(l.terminator);
    }
    // The moved text and the drop point are whole graphemes apart from the rest.
    auto offset = [&](int line, int pos, bool up) {
        const stTypedLine& l = lines[static_cast<std::size_t>(line)];
        pos = std::clamp(pos, 0, CharCount(l.text));
        pos = up ? GraphemeEnd(l.text, pos) : GraphemePos(l.text, pos, 0);
        return lineStart[static_cast<std::size_t>(line)] + ByteOfChar(l.text, pos);
    };
    if (endLine == startLine && end < start)
        std::swap(start, end);
    std::size_t s = offset(startLine, start, false), e = offset(endLine, end, true);
    if (e < s)
        std::swap(s, e);
    std::size_t q = offset(dropLine, dropPos, false);
    // Both ends count as inside, since a drop there would put the text back where it was; after
    // this q lies outside the cut.
    if (s == e || (q >= s && q <= e))
        return false;
    const std::string moved = all.substr(s, e - s);
    all.erase(s, e - s);
    // The cut pulls later offsets back: moving [1, 3) of abcdef to 5 leaves adef with q at 3,
    // which gives adebcf.
    if (q > e)
        q -= e - s;
    all.insert(q, moved);

    // Split again at the breaks the text holds; the caret's line is the one holding byte q. A last line without a
    // break stays one, empty or not.
    std::vector<std::string> result;
    int caretLine = 0, caret = 0;
    for (std::size_t at = 0; at < all.size();) {
        const std::size_t brk = all.find_first_of("\r\n", at);
        const std::size_t textEnd = brk == std::string::npos ? all.size() : brk;
        const std::size_t next = brk == std::string::npos ? textEnd : brk + (all.compare(brk, 2, "\r\n") == 0 ? 2 : 1);
        // A q at textEnd still belongs to this line, as when the moved text begins with a line
        // break.
        if (q >= at && q <= textEnd) {
            caretLine = static_cast<int>(result.size());
            caret = CharCount(std::string_view(all).substr(at, q - at));
        }
        result.push_back(all.substr(at, next - at));
        at = next;
    }
    // With lines a and b, moving a's break behind b gives ab with a break; the empty line added
    // here keeps the last line unterminated.
    if (lines.back().terminator.empty() && (all.back() == '\n' || all.back() == '\r'))
        result.emplace_back();

    // Lines the move left as they were stay out of the write.
    std::size_t first = 0, lastIn = lines.size(), lastOut = result.size();
    auto same = [&](std::size_t in, std::size_t outIndex) {
        const stTypedLine& l = lines[in];
        return result[outIndex].size() == l.text.size() + l.terminator.size() &&
               result[outIndex].compare(0, l.text.size(), l.text) == 0 &&
               result[outIndex].compare(l.text.size(), std::string::npos, l.terminator) == 0;
    };
    // Trimming stops at the caret's line, so that line is among those written and the relative
    // caretLine below cannot turn negative.
    while (first < lastIn && first < lastOut && static_cast<int>(first) < caretLine && same(first, first))
        ++first;
    // Compared from the ends, as the move may have changed the number of lines; at least one line
    // stays on each side.
    while (lastIn > first + 1 && lastOut > first + 1 && static_cast<int>(lastOut) - 1 > caretLine &&
           same(lastIn - 1, lastOut - 1)) {
        --lastIn;
        --lastOut;
    }
    // Moving the first a of aaa to position 2 gives the same text again.
    if (lastIn == first + 1 && lastOut == first + 1 && same(first, first))
        return false;
    out = stLinesTyping();
    out.first = static_cast<int>(first);
    out.last = static_cast<int>(lastIn) - 1;
    out.lines.assign(result.begin() + static_cast<std::ptrdiff_t>(first),
                     result.begin() + static_cast<std::ptrdiff_t>(lastOut));
    out.caretLine = caretLine - static_cast<int>(first);
    out.caret = caret;
    return true;
}

} // namespace vd
