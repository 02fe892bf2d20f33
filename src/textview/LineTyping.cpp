// A key typed in a text pane applied to the caret's line.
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

} // namespace vd
