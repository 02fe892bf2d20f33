// The scrolled-out part of a line, column by column.
#include "textview/ScrollOffset.h"

#include <algorithm>

#include "foundation/encoding/Utf8Codec.h"
#include "foundation/encoding/Utf8Symbols.h"
#include "model/LineHelpers.h"

namespace vd {

// Rebuilds the shown form of the line's start character by character until enough columns exist,
// so prefix and the counts describe the same stretch of bytes. The prefix, tab and UTF-8 results
// are reset before the line is tested, so a null or empty line leaves them empty. offsetInChars is
// written only on success and must not be read after false.
bool WalkScrollOffset(const char* line, int length, int position, int tabLength, bool showTabs, std::wstring& prefix,
                      stScrollOffsets& out)
{
    out.addedTabSpaces = 0;
    out.utf8 = stUTF8OffsetData{};
    prefix.clear();
    if (!line || length <= 0)
        return false;
    const wchar_t tabGlyph = showTabs ? 0x00BB : L' ', spaceGlyph = showTabs ? 0x00B7 : L' ',
                  nulGlyph = showTabs ? 0x00A4 : L' ';
    const auto* p = reinterpret_cast<const unsigned char*>(line);
    int columns = 0;
    int i = 0;
    while (i < length) {
        const unsigned char b = p[i];
        if (b == '\t') {
            int w = korta_util::GetTabSpacesCount(tabLength, columns);
            // A tab that straddles the position ends the walk exactly there.
            int take = std::min(std::max(w, 1), std::max(position - columns, 1));
            prefix.push_back(tabGlyph);
            prefix.append(static_cast<std::size_t>(take - 1), L' ');
            out.addedTabSpaces += static_cast<unsigned>(take - 1);
            columns += take;
            ++i;
        } else if (b == ' ' || b == 0) {
            prefix.push_back(b == ' ' ? spaceGlyph : nulGlyph);
            ++columns;
            ++i;
        } else {
            // The cut to the remaining bytes keeps a sequence broken off at the line's end from
            // being read past it.
            int size = std::min(korta_util::GetUTF8CharCount(b), length - i);
            for (int k = 1; k < size; ++k) {
                if (out.utf8.iUTF8StartPos < 0)
                    out.utf8.iUTF8StartPos = i + k;
                ++out.utf8.uiUTF8Offset;
            }
            std::wstring ch = DecodeUtf8Lenient(line + i, static_cast<std::size_t>(size));
            // A sequence that decodes to nothing makes no column, but its continuation bytes are
            // already counted and it is still stepped over.
            if (!ch.empty()) {
                prefix.push_back(ch[0]);
                ++columns;
            }
            i += size;
        }
        if (columns >= position) {
            out.offsetInChars = static_cast<unsigned>(columns);
            return true;
        }
    }
    return false;
}

} // namespace vd
