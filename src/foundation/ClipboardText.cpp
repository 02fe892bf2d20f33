// UTF-8 conversion and line splitting of pasted text.
#include "foundation/ClipboardText.h"

#include <cstring>

namespace vd {

std::string ClipboardTextToUtf8(const wxString& text)
{
    // provisional until the code-page conversion lands: the toolkit's own UTF-8 conversion
    wxScopedCharBuffer utf8 = text.utf8_str();
    if (!utf8.data())
        return std::string();
    return std::string(utf8.data(), strnlen(utf8.data(), utf8.length()));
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
        i += (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ? 2 : 1;
        start = i;
    }
    if (bytes.size() > start)
        lines.emplace_back(bytes, start, bytes.size() - start);
}

} // namespace vd
