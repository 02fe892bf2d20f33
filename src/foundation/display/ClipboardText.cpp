// UTF-8 conversion and line splitting of pasted text.
#include "foundation/display/ClipboardText.h"

#include "foundation/encoding/WideNarrowConversion.h"

namespace vd {

std::string ClipboardTextToUtf8(const wxString& text)
{
    std::string utf8 = korta_util::uni_to_cstr_New_STL_S(text, true);
    // Without a zero byte find returns npos, and substr then keeps the whole string.
    return utf8.substr(0, utf8.find('\0'));
}

void SplitNonEmptyLines(const std::string& bytes, std::vector<std::string>& lines)
{
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < bytes.size()) {
        char c = bytes[i];
        if (c != '\r' && c != '\n') {
            ++i;
            continue;
        }
        if (i > start)
            lines.emplace_back(bytes, start, i - start);
        // For "a\r\n\nb" the CR at 1 moves start to 3; the LF there finds i equal to start and
        // adds nothing, leaving "a" and "b".
        i += (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ? 2 : 1;
        start = i;
    }
    // The last line may lack a terminator.
    if (bytes.size() > start)
        lines.emplace_back(bytes, start, bytes.size() - start);
}

} // namespace vd
