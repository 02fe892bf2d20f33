// Formatting a UTF-8 line into the characters a text pane shows.
#include "textview/DisplayLine.h"

#include <algorithm>

#include "model/LineHelpers.h"
#include "model/WrappedBlocks.h"

namespace vd {

void CDisplayLine::Format(const char* utf8, int length, const stDisplayOptions& o, int maxDisplay)
{
    m_text.clear();
    m_start.clear();
    const auto* p = reinterpret_cast<const unsigned char*>(utf8);
    int i = 0;
    // The limit is tested before each source character, not inside one, so a tab that begins below
    // maxDisplay is still expanded whole and may pass it.
    while (p && i < length && (maxDisplay < 0 || static_cast<int>(m_text.size()) < maxDisplay)) {
        // Recorded before anything is appended, so a terminator that shows no mark still counts as
        // a source character of zero width.
        m_start.push_back(static_cast<int>(m_text.size()));
        unsigned char b = p[i];
        if (b == '\t') {
            int column = static_cast<int>(m_text.size());
            int w = korta_util::GetTabSpacesCount(o.tabLength, column);
            m_text.push_back(o.showTabs ? kTabMark : L' ');
            // The first shown character of a tab carries the mark and the rest are spaces: a width
            // of 3 gives one mark and two spaces.
            m_text.append(static_cast<std::size_t>(std::max(w - 1, 0)), L' ');
            ++i;
        } else if (b == ' ') {
            m_text.push_back(o.showTabs ? kSpaceMark : L' ');
            ++i;
        } else if (b == 0) {
            m_text.push_back(o.showTabs ? kNulMark : L' ');
            ++i;
        } else if (b == '\r' || b == '\n') {
            // The terminator ends the text: one mark when shown, CR LF drawn as one.
            bool crlf = b == '\r' && i + 1 < length && p[i + 1] == '\n';
            if (o.showLT) {
                if (crlf)
                    m_text.push_back(o.endLineType == 1 ? kCrOnlyMark : kCrLfMark);
                else if (b == '\r')
                    m_text.push_back(o.endLineType == 1 ? kCrOnlyMark : kCrLfMark);
                else if (o.endLineType == 0)
                    m_text.push_back(kLfOnlyMark);
            }
            break;
        } else {
            int used = 1;
            m_text.push_back(static_cast<wchar_t>(DecodeUtf8Char(p + i, length - i, used)));
            i += used;
        }
    }
    // The closing entry is the shown length; SourceCount subtracts it, and SourceAt needs it to
    // recognise an index past the end.
    m_start.push_back(static_cast<int>(m_text.size()));
}

int CDisplayLine::DisplayStart(int sourceIndex) const
{
    if (sourceIndex < 0)
        return 0;
    if (sourceIndex >= static_cast<int>(m_start.size()))
        return static_cast<int>(m_text.size());
    return m_start[static_cast<std::size_t>(sourceIndex)];
}

// Finds the last start that is not beyond the index. With starts 0, 1, 4, 5, index 2 gives source
// 1, the tab covering 1 to 3, and index 5 gives 3, which is SourceCount().
int CDisplayLine::SourceAt(int displayIndex) const
{
    auto it = std::upper_bound(m_start.begin(), m_start.end(), displayIndex);
    int index = static_cast<int>(it - m_start.begin()) - 1;
    return std::clamp(index, 0, SourceCount());
}

} // namespace vd
