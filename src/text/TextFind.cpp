// Finding a text in one line of a pane.
#include "text/TextFind.h"

#include <cwctype>

#include "foundation/text/CaseFold.h"

namespace vd {

int isalnum_2(int c)
{
    if (c >= '0' && c <= '9')
        return 1;
    const auto w = static_cast<std::wint_t>(c);
    return std::iswcntrl(w) || std::iswpunct(w) || std::iswspace(w) ? 0 : 1;
}

namespace {

// The match at `pos` stands alone: the characters next to it in the line are no word characters.
bool IsWholeWord(const std::wstring& line, std::size_t pos, std::size_t length)
{
    const bool before = pos == 0 || !isalnum_2(line[pos - 1]);
    const bool after = pos + length >= line.size() || !isalnum_2(line[pos + length]);
    return before && after;
}

} // namespace

bool FindInLine(const std::wstring& line, const std::wstring& text, bool matchCase, bool wholeWord, bool down,
                int startCol, stFindMatch& out)
{
    if (text.empty() || text.size() > line.size())
        return false;
    // Down from a start column, matches begin at it or after; up, they end before it.
    const std::wstring hay = matchCase ? line : FoldCase(line);
    const std::wstring needle = matchCase ? text : FoldCase(text);
    const bool limited = startCol >= 0 && static_cast<std::size_t>(startCol) < line.size();
    if (down) {
        // A previous match that ended the line leaves nothing more in it.
        if (startCol >= 0 && !limited)
            return false;
        std::size_t from = limited ? static_cast<std::size_t>(startCol) : 0;
        for (std::size_t pos = hay.find(needle, from); pos != std::wstring::npos; pos = hay.find(needle, pos + 1)) {
            if (!wholeWord || IsWholeWord(hay, pos, needle.size())) {
                out.first = static_cast<int>(pos);
                out.last = static_cast<int>(pos + needle.size() - 1);
                return true;
            }
        }
        return false;
    }
    // Up: the match must end before the start column.
    const std::size_t end = limited ? static_cast<std::size_t>(startCol) : hay.size();
    if (end < needle.size())
        return false;
    for (std::size_t pos = end - needle.size();; --pos) {
        pos = hay.rfind(needle, pos);
        if (pos == std::wstring::npos)
            return false;
        if (!wholeWord || IsWholeWord(hay, pos, needle.size())) {
            out.first = static_cast<int>(pos);
            out.last = static_cast<int>(pos + needle.size() - 1);
            return true;
        }
        if (pos == 0)
            return false;
    }
}

} // namespace vd
